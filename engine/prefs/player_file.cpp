/*
 * Keeps one on-disk file behind a load, reject, save cycle. The constructor resolves links once,
 * and reads, moves and writes then use the resolved target. Two flags steer later calls:
 * inMemoryOnly_, once set, makes reads report Missing and writes return an error, while
 * unusableInPlace_ makes a write retry the move before it touches the target. A caller reads
 * first, may reject the contents through keepUnusable, and then writes.
 */
#include "engine/prefs/player_file.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/prefs/keep_aside.h"

namespace engine {

PlayerFile::PlayerFile(std::filesystem::path file, PlayerFileWords words)
    : file_(std::move(file)), words_(std::move(words)) {
    if (!file_.has_filename())
        throw std::invalid_argument(words_.noun + " file path '" + file_.string() +
                                    "' has no file name");
    std::string linkError;
    target_ = resolveSymlinks(file_, linkError);
    if (!linkError.empty()) {
        inMemoryOnly_ = true;
        logEngine(words_.noun + " file " + linkError + "; " + words_.inMemory);
        return;
    }
    // Swept beside the resolved target, because that is the folder write() puts its temporary
    // files in.
    removeStaleTempFiles(target_);  // leftovers of writers killed mid-write
}

void PlayerFile::goInMemory(const std::string& why) {
    inMemoryOnly_ = true;
    logEngine(words_.noun + " path " + file_.string() +
              (target_ != file_ ? " (a link to " + target_.string() + ")" : "") + " is " + why +
              ", not a regular file; it is left alone and " + words_.inMemory);
}

PlayerFile::Read PlayerFile::read(std::size_t maxBytes) {
    Read out;
    if (inMemoryOnly_) return out;
    auto got = readSmallFile(target_, maxBytes);
    switch (got.status) {
        case SmallFileRead::Status::Missing:
            return out;
        case SmallFileRead::Status::NotRegular:
            // The status stays Missing, so the caller starts empty just as it would with no file.
            goInMemory(describeFileType(target_));
            return out;
        case SmallFileRead::Status::Failed:
            // A file over maxBytes lands here too. It is dealt with before returning, so a caller
            // that sees Unusable need not call keepUnusable itself.
            keepUnusable(got.error);
            out.status = Read::Status::Unusable;
            return out;
        case SmallFileRead::Status::Ok:
            break;
    }
    out.status = Read::Status::Ok;
    out.contents = std::move(got.contents);
    return out;
}

void PlayerFile::keepUnusable(const std::string& reason) {
    const std::string what =
        words_.noun + " file " + file_.string() + " is unusable (" + reason + ")";
    // Moves the target rather than the link, so a link stays in place and the next write creates a
    // new file where it points.
    const auto kept = keepAside(target_, localTimestamp());
    if (kept.error.empty()) {
        logEngine(what + "; kept it as " + kept.keptAs.string() + " and " + words_.fresh);
        return;
    }
    // Leave it alone rather than write over what may be a player's scores.
    unusableInPlace_ = true;
    logEngine(what + "; " + kept.error +
              ", so it is left in place and changes are not saved until it can be moved");
}

std::string PlayerFile::write(std::string_view contents) {
    std::string error;
    if (inMemoryOnly_) {
        error = file_.string() + " is not a regular file; " + words_.inMemory;
    } else if (unusableInPlace_) {
        // A successful move falls through to the write below in this same call; a failed one sets
        // the error that skips it.
        const auto kept = keepAside(target_, localTimestamp());
        if (kept.error.empty()) {
            unusableInPlace_ = false;
            logEngine("kept unusable " + words_.noun + " file " + file_.string() + " as " +
                      kept.keptAs.string());
        } else {
            error = kept.error;
        }
    }
    if (error.empty()) error = writeFileDurably(target_, contents);
    if (error.empty()) {
        if (reportedFailure_)
            logEngine("saved " + words_.object + " to " + file_.string() + " again");
        reportedFailure_ = false;
        return {};
    }
    // Three failed writes and then a success log two lines: this one once, and the "again" line
    // above.
    if (!reportedFailure_)
        logEngine("cannot save " + words_.object + " to " + file_.string() + ": " + error +
                  "; changes are kept for this run and saved by the next write that succeeds");
    reportedFailure_ = true;
    return error;
}

}  // namespace engine
