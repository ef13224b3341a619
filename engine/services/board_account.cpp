/*
 * Holds an online board identity and its settings in memory and mirrors them to a JSON file when
 * there is a store. Loading accepts the id and secret only together, while the names and the
 * server address are checked separately, so one bad member does not cost the rest. The setters
 * save at once, but only when a value really changes. The id and secret are made on first use by
 * whichever call needs them.
 */
#include "engine/services/board_account.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/log.h"

namespace engine {
namespace {

bool isLowerHex(const std::string& s, std::size_t length) {
    if (s.size() != length) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Gives an empty string both for a missing key and for a value that is not a string, so load()
// treats the two alike.
std::string member(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool isBoardPlayerName(std::string_view name) {
    // The empty test comes first because front() and back() need at least one character.
    if (name.empty() || name.size() > 16 || name.front() == ' ' || name.back() == ' ') return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string randomHex(std::size_t bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string out;
    out.reserve(bytes * 2);
    // Each word yields up to eight digits, lowest four bits first: 16 bytes need 32 digits, so
    // four words are drawn.
    while (out.size() < bytes * 2) {
        unsigned int word = source();  // 32 bits
        for (int i = 0; i < 8 && out.size() < bytes * 2; ++i, word >>= 4)
            out.push_back(kDigits[word & 0xf]);
    }
    return out;
}

BoardAccount::BoardAccount() = default;

BoardAccount::BoardAccount(std::filesystem::path file) {
    store_.emplace(std::move(file),
                   PlayerFileWords{"online board", "the online board account",
                                   "the online board account is kept in memory for this run",
                                   "a new player id is made when the board is next used"});
    load();
}

std::filesystem::path BoardAccount::fileBeside(const std::filesystem::path& prefsFile) {
    return folderOf(prefsFile) / "online-board.json";
}

void BoardAccount::load() {
    const auto read = store_->read(64 * 1024);
    if (read.status != PlayerFile::Read::Status::Ok) return;
    // The parser's own message quotes the text, which holds the secret.
    const nlohmann::json j = nlohmann::json::parse(read.contents, nullptr, false, true);
    // Parsing without exceptions turns broken text into a discarded value, which is not an object,
    // so it ends here just like a JSON array.
    if (!j.is_object()) return store_->keepUnusable("it is not a JSON object");
    const std::string id = member(j, "player"), secret = member(j, "secret");
    if (isLowerHex(id, 32) && isLowerHex(secret, 64)) {
        id_ = id;
        secret_ = secret;
    } else if (!id.empty() || !secret.empty()) {
        // The line names the file but never the values, since one of them may be the secret.
        logEngine("online board: the player id or secret in " + store_->file().string() +
                  " is not of the right form; a new player is made when the board is next used");
    }
    if (std::string name = member(j, "name"); isBoardPlayerName(name)) {
        name_ = name;
    } else if (!name.empty()) {
        logEngine("online board: the display name in " + store_->file().string() +
                  " is not 1-16 characters of letters, digits, space, _ - .; it is not used");
    }
    if (std::string name = member(j, "nameOnBoard"); isBoardPlayerName(name)) nameOnBoard_ = name;
    if (std::string server = member(j, "server"); !server.empty()) {
        std::string problem;
        if (auto address = parseBoardAddress(server, &problem)) {
            server_ = address;
            serverText_ = server;
        } else {
            logEngine("online board: " + problem + " (in " + store_->file().string() +
                      "); only the local board is used");
        }
    }
}

void BoardAccount::save() {
    if (!store_ || store_->inMemoryOnly()) return;
    nlohmann::json j = nlohmann::json::object();
    if (!id_.empty()) {
        j["player"] = id_;
        j["secret"] = secret_;
    }
    if (!name_.empty()) j["name"] = name_;
    // The kept spelling is empty after setServer(), and then the address is written in its full
    // form.
    if (server_) j["server"] = serverText_.empty() ? server_->text() : serverText_;
    if (!nameOnBoard_.empty()) j["nameOnBoard"] = nameOnBoard_;
    store_->write(j.dump(2) + "\n");  // a failure is logged by the store
}

void BoardAccount::makePlayer() {
    // Testing the id alone is enough, because load() and this method set both values or neither.
    if (!id_.empty()) return;
    id_ = randomHex(16);
    secret_ = randomHex(32);
    save();
}

const std::string& BoardAccount::playerId() {
    makePlayer();
    return id_;
}

const std::string& BoardAccount::secret() {
    makePlayer();
    return secret_;
}

std::string BoardAccount::displayName() {
    // May create and save a player as a side effect when no name is set; an id starting "3fa9"
    // gives "FROG-3fa9".
    return name_.empty() ? "FROG-" + playerId().substr(0, 4) : name_;
}

std::string BoardAccount::setName(const std::string& name) {
    if (!isBoardPlayerName(name))
        return "a display name is 1-16 characters of letters, digits, space, _ - . with no space "
               "at either end";
    if (name == name_) return {};
    name_ = name;
    save();
    return {};
}

void BoardAccount::setServer(std::optional<BoardAddress> server) {
    if (server == server_) return;
    server_ = std::move(server);
    // The old spelling belongs to the old address and would be saved in place of the new one.
    serverText_.clear();
    nameOnBoard_.clear();
    save();
}

void BoardAccount::setNameOnBoard(const std::string& name) {
    if (name == nameOnBoard_) return;
    nameOnBoard_ = name;
    save();
}

}  // namespace engine
