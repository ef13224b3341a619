#include "engine/prefs/preferences.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/prefs/durable_file.h"
#include "engine/prefs/keep_aside.h"
#include "engine/prefs/user_data_folder.h"

namespace engine {

Preferences::Preferences() = default;

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_->has_filename())
        throw std::invalid_argument("preferences file path '" + file_->string() +
                                    "' has no file name");
    std::string linkError;
    target_ = resolveSymlinks(*file_, linkError);
    if (!linkError.empty()) {
        inMemoryOnly_ = true;
        logEngine("preferences file " + linkError +
                  "; preferences are kept in memory for this run");
        return;
    }
    load();
}

Preferences::Preferences(Preferences&& other) noexcept {
    *this = std::move(other);
}

Preferences& Preferences::operator=(Preferences&& other) noexcept {
    if (this == &other) return *this;
    table_ = std::exchange(other.table_, {});
    file_ = std::exchange(other.file_, std::nullopt);
    target_ = std::exchange(other.target_, {});
    inMemoryOnly_ = std::exchange(other.inMemoryOnly_, false);
    unsaved_ = std::exchange(other.unsaved_, false);
    reportedSaveFailure_ = std::exchange(other.reportedSaveFailure_, false);
    unreadableFileInPlace_ = std::exchange(other.unreadableFileInPlace_, false);
    return *this;
}

void Preferences::load() {
    removeStaleTempFiles(target_);  // leftovers of writers killed mid-write
    const auto read = readSmallFile(target_);
    switch (read.status) {
        case SmallFileRead::Status::Missing:
            return;
        case SmallFileRead::Status::NotRegular:
            inMemoryOnly_ = true;
            logEngine("preferences path " + file_->string() +
                      (target_ != *file_ ? " (a link to " + target_.string() + ")" : "") + " is " +
                      describeFileType(target_) +
                      ", not a regular file; it is left alone and preferences are kept in memory "
                      "for this run");
            return;
        case SmallFileRead::Status::Failed:
            keepUnreadableFileAside(read.error);
            return;
        case SmallFileRead::Status::Ok:
            break;
    }
    auto parsed = parsePrefsText(read.contents);
    if (!parsed.error.empty()) {
        keepUnreadableFileAside(parsed.error);
        return;
    }
    table_ = std::move(parsed.table);
}

void Preferences::keepUnreadableFileAside(const std::string& reason) {
    const std::string what =
        "preferences file " + file_->string() + " is unusable (" + reason + ")";
    const auto kept = keepAside(target_, localTimestamp());
    if (kept.error.empty()) {
        logEngine(what + "; kept it as " + kept.keptAs.string() +
                  " and started with empty preferences");
        return;
    }
    // Leave the file alone rather than write over what may be a player's scores.
    unreadableFileInPlace_ = true;
    logEngine(what + "; " + kept.error +
              ", so it is left in place and changes are not saved until it can be moved");
}

int Preferences::getInt(std::string_view key) const {
    auto it = table_.find(key);
    return it == table_.end() ? 0 : it->second;
}

void Preferences::setInt(std::string_view key, int value) {
    auto it = table_.find(key);
    if (it == table_.end()) {
        if (!isStorableKey(key))
            throw std::invalid_argument("preference key " + quotedKey(key) + " is not valid UTF-8");
        table_.emplace(std::string(key), value);
    } else if (it->second == value && !unsaved_) {
        return;  // already on disk
    } else {
        it->second = value;
    }
    if (file_ && !inMemoryOnly_) save();
}

void Preferences::save() {
    std::string error;
    if (unreadableFileInPlace_) {
        const auto kept = keepAside(target_, localTimestamp());
        if (kept.error.empty()) {
            unreadableFileInPlace_ = false;
            logEngine("kept unusable preferences file " + file_->string() + " as " +
                      kept.keptAs.string());
        } else {
            error = kept.error;
        }
    }
    if (error.empty()) error = writeFileDurably(target_, formatPrefsText(table_));
    if (error.empty()) {
        unsaved_ = false;
        if (reportedSaveFailure_) logEngine("saved preferences to " + file_->string() + " again");
        reportedSaveFailure_ = false;
        return;
    }
    unsaved_ = true;
    if (!reportedSaveFailure_) {
        logEngine("cannot save preferences to " + file_->string() + ": " + error +
                  "; changes are kept for this run and saved by the next write that succeeds");
        reportedSaveFailure_ = true;
    }
}

std::map<std::string, int> Preferences::all() const {
    return {table_.begin(), table_.end()};
}

std::filesystem::path Preferences::defaultFile() {
    return userDataFolder() / "lilyhop" / "prefs.json";
}

namespace {
Preferences* active = nullptr;

Preferences& builtInPreferences() {
    static Preferences prefs;
    return prefs;
}
}  // namespace

Preferences& activePreferences() {
    return active ? *active : builtInPreferences();
}

void setActivePreferences(Preferences* prefs) {
    active = prefs;
}

}  // namespace engine
