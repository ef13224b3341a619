#include "engine/prefs/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

std::string systemError(std::string_view what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// Closes a descriptor on scope exit unless released.
class FdCloser {
  public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::filesystem::path folderOf(const std::filesystem::path& file) {
    auto folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

SmallFileRead readSmallFile(const std::filesystem::path& file) {
    SmallFileRead out;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return out;  // Missing
        out.status = SmallFileRead::Status::Failed;
        out.error = systemError("cannot open", file, errno);
        return out;
    }
    FdCloser closer(fd);
    out.status = SmallFileRead::Status::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = systemError("cannot inspect", file, errno);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.error = file.string() + " is not a regular file";
        return out;
    }
    if (static_cast<std::size_t>(st.st_size) > kMaxSmallFileBytes) {
        out.error = file.string() + " is " + std::to_string(st.st_size) +
                    " bytes, more than the limit of " + std::to_string(kMaxSmallFileBytes);
        return out;
    }
    std::string contents;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.error = systemError("cannot read", file, errno);
            return out;
        }
        if (n == 0) break;
        contents.append(buffer, static_cast<std::size_t>(n));
        if (contents.size() > kMaxSmallFileBytes) {  // grew while we read
            out.error = file.string() + " is more than the limit of " +
                        std::to_string(kMaxSmallFileBytes) + " bytes";
            return out;
        }
    }
    out.status = SmallFileRead::Status::Ok;
    out.contents = std::move(contents);
    return out;
}

std::string syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return systemError("cannot open folder", folder, errno);
    FdCloser closer(fd);
    // Some file systems cannot fsync a folder (EINVAL); their renames are as
    // durable as they get, so that is not an error.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return systemError("cannot sync folder", folder, errno);
    return {};
}

std::string createFoldersDurably(const std::filesystem::path& folder) {
    // Collect the missing folders from the deepest up, then create them top down.
    std::vector<std::filesystem::path> missing;
    for (auto p = folder; !p.empty();) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return p.string() + " exists and is not a folder";
            break;
        }
        if (errno != ENOENT && errno != ENOTDIR) return systemError("cannot inspect", p, errno);
        missing.push_back(p);
        auto parent = p.parent_path();
        if (parent == p) break;
        p = parent;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST)
            return systemError("cannot create folder", *it, errno);
        if (auto err = syncFolder(folderOf(*it)); !err.empty()) return err;
    }
    return {};
}

std::string writeFileDurably(const std::filesystem::path& file, std::string_view contents) {
    const auto folder = folderOf(file);
    if (auto err = createFoldersDurably(folder); !err.empty()) return err;

    std::string name = (folder / file.filename()).string() + ".tmp-XXXXXX";
    std::vector<char> tmpl(name.begin(), name.end());
    tmpl.push_back('\0');
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return systemError("cannot create a temporary file", name, errno);
    const std::filesystem::path tmp(tmpl.data());
    FdCloser closer(fd);

    auto fail = [&](std::string_view what, const std::filesystem::path& path) {
        std::string err = systemError(what, path, errno);
        ::unlink(tmp.c_str());
        return err;
    };
    if (!writeAll(fd, contents)) return fail("cannot write", tmp);
    if (::fsync(fd) != 0) return fail("cannot sync", tmp);
    if (::close(closer.release()) != 0) return fail("cannot close", tmp);
    if (::rename(tmp.c_str(), file.c_str()) != 0) return fail("cannot rename over", file);
    return syncFolder(folder);
}

}  // namespace engine
