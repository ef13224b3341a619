#pragma once
// The player's account with an online board service, kept in
// "online-board.json" beside the preferences (in memory when they are):
//
//   {"player": "<32 lowercase hex>", "secret": "<64 lowercase hex>",
//    "name": "Ada", "server": "http://127.0.0.1:8080", "nameOnBoard": "Ada"}
//
// Every member is optional. The player id (128 random bits) and the secret
// (256 random bits) are drawn from std::random_device, never from the
// game's seeded generator, the first time a post or a board read needs them,
// and written at once. The secret is sent only in the Authorization header
// of writes; it is never logged (a file that cannot be parsed is set aside
// with a reason that quotes none of it). The file is written by PlayerFile
// (player_file.h) with mode 0600.
//
// `name` is the display name (isBoardPlayerName); `server` the board address
// (board_address.h), none meaning the local board only; `nameOnBoard` the
// name that board last took (a different `name` is sent to it). A bad name or
// address in the file is dropped with a log line; a bad id or secret makes a
// fresh pair (the old one could never be used).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/player_file.h"
#include "engine/services/board_address.h"

namespace engine {

// 1-16 characters of A-Z a-z 0-9 space _ - . with no space at either end.
bool isBoardPlayerName(std::string_view name);

// `bytes` random bytes from std::random_device as lowercase hex.
std::string randomHex(std::size_t bytes);

class BoardAccount {
  public:
    // An account in memory only.
    BoardAccount();
    // Reads `file` (missing: an empty account).
    explicit BoardAccount(std::filesystem::path file);

    // The player id and secret, made (and saved) on first use.
    const std::string& playerId();
    const std::string& secret();
    bool hasPlayer() const { return !id_.empty(); }

    const std::string& name() const { return name_; }
    // How the board shows the player: the name, else "FROG-" and the id's
    // first four characters.
    std::string displayName();
    // Sets and saves the name; returns a problem (nothing changed) or "".
    std::string setName(const std::string& name);

    // The name the board at server() last took ("" when none): when it is
    // not name(), the name is sent to it.
    const std::string& nameOnBoard() const { return nameOnBoard_; }
    void setNameOnBoard(const std::string& name);

    const std::optional<BoardAddress>& server() const { return server_; }
    // Sets and saves the board address (nullopt: none); another board has
    // not taken the name yet.
    void setServer(std::optional<BoardAddress> server);

    static std::filesystem::path fileBeside(const std::filesystem::path& prefsFile);

  private:
    void load();
    void save();
    void makePlayer();

    std::string id_, secret_, name_, nameOnBoard_;
    std::optional<BoardAddress> server_;
    std::string serverText_;  // as written in the file
    std::optional<PlayerFile> store_;
};

}  // namespace engine
