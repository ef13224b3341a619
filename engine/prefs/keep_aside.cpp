#include "engine/prefs/keep_aside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/prefs/durable_file.h"

namespace engine {
namespace {

// Gives up after this many taken names rather than looping forever.
constexpr int kMaxSuffix = 9999;

bool nameTaken(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

std::string failure(const std::filesystem::path& file, const std::filesystem::path& to, int err) {
    return "cannot move " + file.string() + " to " + to.string() + ": " + std::strerror(err);
}

}  // namespace

std::string localTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

KeptAside keepAside(const std::filesystem::path& file, std::string_view stamp) {
    const std::string base = file.string() + ".corrupt-" + std::string(stamp);
    KeptAside out;
    // Only a regular file is ours to move: never a folder, a device or a link.
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        out.error = "cannot move " + file.string() + " aside: " + std::strerror(errno);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.error = "cannot move " + file.string() + " aside: it is not a regular file";
        return out;
    }
    for (int n = 0; n <= kMaxSuffix; ++n) {
        const std::filesystem::path to = n == 0 ? base : base + "-" + std::to_string(n);
        if (::link(file.c_str(), to.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) {
                out.error = failure(file, to, errno);
                ::unlink(to.c_str());  // back to how it was
                return out;
            }
        } else if (errno == EEXIST) {
            continue;
        } else if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) {
            // No hard links here (some file systems, or a folder): check, then rename.
            if (nameTaken(to)) continue;
            if (::rename(file.c_str(), to.c_str()) != 0) {
                out.error = failure(file, to, errno);
                return out;
            }
        } else {
            out.error = failure(file, to, errno);
            return out;
        }
        out.keptAs = to;
        (void)syncFolder(folderOf(file));  // best effort: a lost move is redone next start
        return out;
    }
    out.error = "cannot move " + file.string() + " aside: names up to " + base + "-" +
                std::to_string(kMaxSuffix) + " are all taken";
    return out;
}

}  // namespace engine
