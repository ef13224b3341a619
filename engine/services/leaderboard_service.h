#pragma once
// The leaderboard service as the game uses it: sign the player in, post a
// score to a board, show the service's own leaderboard screen. Each platform
// has one client behind this interface (the desktop's is a local board kept
// in a file, local_board.h; Android's is planned in docs/android.md).
//
// How the game reaches it: the platform's client is leaderboardClient() of
// the session (each session has its own, session_services.h); the game
// builds a configuration, initialises the client with it and activates it,
// after which socialPlatform() of that session is that client and every later
// call goes through it.
//
// Completion callbacks are called once per request, never inside the call
// that made the request, always on the game thread, in a later frame
// (leaderboard_completions.h). They may outlive the scene that asked, so they
// must not hold on to scene objects.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Session;

// Client options. The game changes none of them: a client takes its defaults
// from a value built by buildConfiguration().
struct LeaderboardConfig {
    // Shows the platform's own "signed in" and "score posted" notices.
    bool platformPopups = true;
};

// Called once with whether the request succeeded.
using LeaderboardCallback = std::function<void(bool ok)>;

class LeaderboardService {
  public:
    virtual ~LeaderboardService() = default;

    // A configuration with all defaults.
    virtual LeaderboardConfig buildConfiguration() const = 0;
    // Sets the client up with `config`.
    virtual void initialize(const LeaderboardConfig& config) = 0;
    // Makes this client the social platform of its session: socialPlatform() returns it.
    virtual void activate() = 0;
    // Signs the local user in; `done(true)` on success, `done(false)` on failure.
    virtual void authenticate(LeaderboardCallback done) = 0;
    // True once a sign-in has succeeded.
    virtual bool isAuthenticated() const = 0;
    // Posts `score` to the board `boardId`; `done` tells whether it was kept.
    virtual void reportScore(std::int64_t score, const std::string& boardId,
                             LeaderboardCallback done) = 0;
    // Opens the service's leaderboard screen over the game.
    virtual void showLeaderboard() = 0;
};

// The session's client. Until one is set, a built-in in-memory local board
// of the session, so code under test never writes a player's real board by
// accident.
LeaderboardService& leaderboardClient(Session& session);
// Sets the platform's client; nullptr restores the built-in one. The caller
// keeps `client` alive and resets this before destroying it. Setting another
// client ends an activation of the old one.
void setLeaderboardClient(Session& session, LeaderboardService* client);

// The activated client, or nullptr before any activation.
LeaderboardService* socialPlatform(Session& session);
// Used by clients' activate(); nullptr ends the activation.
void setSocialPlatform(Session& session, LeaderboardService* client);

}  // namespace engine
