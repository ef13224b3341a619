#pragma once
// Whole-file reads and crash-safe whole-file writes for small files (POSIX).
//
// writeFileDurably replaces a file so that a crash or kill at any moment leaves
// either the old or the new contents on disk, never a mix: it writes a
// temporary file "<name>.tmp-XXXXXX" in the same folder, fsyncs it, renames it
// over the target and fsyncs the folder. A process killed mid-write may leave
// that temporary file behind; it is never read back, and
// removeStaleTempFiles clears such leftovers. The writer holds an exclusive
// flock on its temporary file until the rename is done, which is how a
// leftover is told from a file another process is writing right now.
//
// Only regular files are ever read, replaced or renamed: a folder, named
// pipe, socket or device node at the path is refused without being opened
// for reading (a pipe would block) and without being moved.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Files larger than this are refused by readSmallFile unless the caller
// sets its own limit (bytes).
inline constexpr std::size_t kMaxSmallFileBytes = 4 * 1024 * 1024;

struct SmallFileRead {
    enum class Status {
        Ok,          // `contents` holds the whole file
        Missing,     // no file at that path
        Failed,      // the file exists but could not be read; `error` says why
        NotRegular,  // something other than a regular file is there; `error` says what
    };
    Status status = Status::Missing;
    std::string contents;
    std::string error;
};

// Reads a whole regular file of at most `maxBytes`. Symbolic links are
// followed.
SmallFileRead readSmallFile(const std::filesystem::path& file,
                            std::size_t maxBytes = kMaxSmallFileBytes);

// Replaces `file` with `contents` durably (see above), creating missing parent
// folders first (mode 0755). The new file has mode 0600. Returns an empty
// string on success, else a message naming the path and the system error; on
// failure the old file is untouched and no temporary file is left. Refuses
// (and leaves alone) anything at `file` that is not a regular file; a
// symbolic link is replaced itself, so pass resolveSymlinks(file) to write
// through one.
std::string writeFileDurably(const std::filesystem::path& file, std::string_view contents);

// Creates `folder` and any missing parents, fsyncing each parent so the new
// entries survive a crash. Returns an empty string on success, else the error.
std::string createFoldersDurably(const std::filesystem::path& folder);

// fsyncs a folder so renames and new entries in it are on disk. Returns an
// empty string on success, else the error.
std::string syncFolder(const std::filesystem::path& folder);

// `file` with every symbolic link in its last component followed (relative
// targets are read against the link's folder), so writes land on the file a
// link names instead of replacing the link. A dangling link resolves to the
// path it names. Fills `error` and returns `file` for a loop of links.
std::filesystem::path resolveSymlinks(const std::filesystem::path& file, std::string& error);

// Removes the temporary files "<name>.tmp-XXXXXX" that killed writers left
// next to `file`: only regular files of exactly that pattern, and only those
// no live writer holds locked. Returns how many were removed.
int removeStaleTempFiles(const std::filesystem::path& file);

// What kind of thing sits at `path` ("a folder", "a named pipe", ...), for
// messages; follows symbolic links.
std::string describeFileType(const std::filesystem::path& path);

// The folder holding `file` ("." for a bare file name).
std::filesystem::path folderOf(const std::filesystem::path& file);

}  // namespace engine
