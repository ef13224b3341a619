/*
 * Reads small files with a size limit and replaces files so that a crash leaves the old contents
 * or the new, not a mix. A write goes to a temporary file in the target's folder, which is synced
 * and renamed over the target; syncing the folder then makes the rename last. The writer holds a
 * flock on its temporary file, and removeStaleTempFiles tries the same lock to tell leftovers from
 * files in use. Writing refuses a symbolic link, so a path that may be one has to go through
 * resolveSymlinks first. System failures come back as text, empty on success.
 */
#include "engine/prefs/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// The error number is a parameter because building these strings could change errno.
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
    // Hands the descriptor over, so the caller can close it and see the result without a second
    // close here.
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

// write may take only part of the data: if it takes 4096 of 10000 bytes, the loop goes on with the
// other 5904. On false, errno still holds the reason.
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

const char* typeName(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

// Has to match the ending writeFileDurably gives its temporary files, or leftovers would not be
// recognised.
constexpr const char* kTempMarker = ".tmp-";
constexpr std::size_t kTempSuffixLength = 6;  // mkostemp's XXXXXX

// For base "prefs.json", "prefs.json.tmp-aB3xY9" matches: 10 + 5 + 6 = 21 characters. Checking the
// length first keeps the cuts below in range.
bool isTempNameOf(std::string_view entry, std::string_view base) {
    if (entry.size() != base.size() + std::string_view(kTempMarker).size() + kTempSuffixLength)
        return false;
    if (entry.substr(0, base.size()) != base) return false;
    entry.remove_prefix(base.size());
    if (entry.substr(0, 5) != kTempMarker) return false;
    entry.remove_prefix(5);
    for (char c : entry)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

}  // namespace

std::string describeFileType(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
    return typeName(st.st_mode);
}

std::filesystem::path resolveSymlinks(const std::filesystem::path& file, std::string& error) {
    constexpr int kMaxLinks = 40;  // as the kernel's own limit
    std::filesystem::path p = file;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat st {};
        // A path that does not exist ends the walk too, so a dangling link resolves to the file it
        // names, which a write can then create.
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        // The link's size is its target's length, but some file systems report 0. The extra byte
        // shows whether the target was cut: a full buffer means it may be longer.
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return p;  // changed under us
        std::filesystem::path next(std::string(target.data(), static_cast<std::size_t>(n)));
        // A relative target counts from the link's own folder: /a/cfg pointing to data/cfg gives
        // /a/data/cfg.
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    // The path returned with this error is the unresolved one, so callers have to check the error;
    // it is not touched on success.
    error = file.string() + ": too many levels of symbolic links";
    return file;
}

int removeStaleTempFiles(const std::filesystem::path& file) {
    const auto folder = folderOf(file);
    const std::string base = file.filename().string();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (dirent* entry = ::readdir(dir)) {
        if (!isTempNameOf(entry->d_name, base)) continue;
        const auto path = folder / entry->d_name;
        // O_NOFOLLOW | O_NONBLOCK: never follow a planted link, never block on a pipe.
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        FdCloser closer(fd);
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // The kernel drops a flock once its holder's descriptors are closed, even by a crash, so a
        // dead writer's file does not stay locked.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) continue;  // a live writer's file
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    // A failed sync is ignored: at worst a crash brings the names back, and a later call removes
    // them.
    if (removed) (void)syncFolder(folder);
    return removed;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    auto folder = file.parent_path();
    // A bare name such as "prefs.json" has an empty parent, which opendir and open would not
    // accept.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

SmallFileRead readSmallFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // Returned as constructed, this stands for a missing file; the other outcomes set the status.
    SmallFileRead out;
    // Look before opening: opening a named pipe for reading blocks until a
    // writer comes, and opening a device can have effects of its own.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        // Missing (or a dangling link, or a path through a file that a
        // write will report)
        if (errno == ENOENT || errno == ENOTDIR) return out;
        out.status = SmallFileRead::Status::Failed;
        out.error = systemError("cannot inspect", file, errno);
        return out;
    }
    auto notRegular = [&] {
        out.status = SmallFileRead::Status::NotRegular;
        out.error = file.string() + " is " + typeName(st.st_mode) + ", not a regular file";
        return out;
    };
    if (!S_ISREG(st.st_mode)) return notRegular();
    // O_NONBLOCK in case the file was swapped for a pipe since the look.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return out;
        out.status = SmallFileRead::Status::Failed;
        out.error = systemError("cannot open", file, errno);
        return out;
    }
    FdCloser closer(fd);
    // Set ahead for the early returns below; only reaching the end of the file turns it into Ok.
    out.status = SmallFileRead::Status::Failed;
    if (::fstat(fd, &st) != 0) {
        out.error = systemError("cannot inspect", file, errno);
        return out;
    }
    // Checks the file actually opened, since the path may have named another one at the first
    // look.
    if (!S_ISREG(st.st_mode)) return notRegular();
    (void)::fcntl(fd, F_SETFL, 0);  // back to blocking reads for a regular file
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        out.error = file.string() + " is " + std::to_string(st.st_size) +
                    " bytes, more than the limit of " + std::to_string(maxBytes);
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
        // With a limit of 10000, one full read of 8192 passes and a second makes 16384 and fails,
        // so at most one buffer beyond the limit is held.
        if (contents.size() > maxBytes) {  // grew while we read
            out.error =
                file.string() + " is more than the limit of " + std::to_string(maxBytes) + " bytes";
            return out;
        }
    }
    out.status = SmallFileRead::Status::Ok;
    out.contents = std::move(contents);
    return out;
}

// A file's name is stored in its folder, so syncing the file alone does not make a creation or
// rename last.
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
    // For a/b/c with only a present, this collects a/b/c, then a/b; the second loop runs backwards
    // and creates a/b first.
    for (auto p = folder; !p.empty();) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return p.string() + " exists and is not a folder";
            break;
        }
        // ENOTDIR means some parent is a file; the walk goes on up until it reaches that file and
        // reports it.
        if (errno != ENOENT && errno != ENOTDIR) return systemError("cannot inspect", p, errno);
        missing.push_back(p);
        auto parent = p.parent_path();
        if (parent == p) break;
        p = parent;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have created the folder since the look.
        if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST)
            return systemError("cannot create folder", *it, errno);
        if (auto err = syncFolder(folderOf(*it)); !err.empty()) return err;
    }
    return {};
}

std::string writeFileDurably(const std::filesystem::path& file, std::string_view contents) {
    const auto folder = folderOf(file);
    if (auto err = createFoldersDurably(folder); !err.empty()) return err;
    // lstat does not follow links, so a link is refused too; the rename would replace the link,
    // not its target. A missing file passes.
    auto refuseNonRegular = [&]() -> std::string {
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return file.string() + " is " + typeName(st.st_mode) +
                   ", not a regular file, and is left alone";
        return {};
    };
    if (auto err = refuseNonRegular(); !err.empty()) return err;

    // In the target's own folder because rename cannot cross file systems.
    std::string name = (folder / file.filename()).string() + ".tmp-XXXXXX";
    std::vector<char> tmpl(name.begin(), name.end());
    tmpl.push_back('\0');
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return systemError("cannot create a temporary file", name, errno);
    const std::filesystem::path tmp(tmpl.data());
    FdCloser closer(fd);
    // Held until the rename is done: marks the file as in use for
    // removeStaleTempFiles in other processes.
    (void)::flock(fd, LOCK_EX);

    auto fail = [&](std::string_view what, const std::filesystem::path& path) {
        // Built before the unlink, which could change errno.
        std::string err = systemError(what, path, errno);
        ::unlink(tmp.c_str());
        return err;
    };
    if (!writeAll(fd, contents)) return fail("cannot write", tmp);
    // Has to come before the rename, or a crash could leave the final name on a file whose data
    // never reached the disk.
    if (::fsync(fd) != 0) return fail("cannot sync", tmp);
    if (auto err = refuseNonRegular(); !err.empty()) {  // appeared while we wrote
        ::unlink(tmp.c_str());
        return err;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) return fail("cannot rename over", file);
    // Closing also drops the lock, by now not needed as the temporary name is gone. For the same
    // reason a failure here has nothing to unlink.
    if (::close(closer.release()) != 0) return systemError("cannot close", tmp, errno);
    // An error from here means the new contents are in place but may not survive a crash.
    return syncFolder(folder);
}

}  // namespace engine
