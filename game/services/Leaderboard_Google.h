#pragma once
// Leaderboard_Google: signs the player in to the leaderboard service and
// posts survival scores to it.
//
// At start the board this instance names becomes `thisLeaderBoard`, so of
// several instances the one started last decides where posts go; the splash
// instance (`isSplashScreen`) then signs in. Every frame, an instance that
// sees `postScore` clears it and posts: a request made where no instance
// runs waits (the flag is a session record) for the next scene with one, which posts
// the score current at that moment. Posting while signed out drops the
// request. Sign-in and report outcomes go only to the trace and log
// listeners, never to the terminal ("Login Sucess", "Login failed", an empty
// line per finished report; engine::logDetail); nothing retries.
//
// `leaderBoard` is a board id, or the name of a board in the service
// settings (resolved to its id), or empty for the world-ranking board.
// With an online board as the client, every instance's start adds its
// per-frame tick to the world, so runs waiting to be posted go out from the
// splash on. Showing the board uses the activated client, or the platform's client
// when nothing has been activated in this run (a desktop run started past
// the splash), since showing needs no sign-in there.
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/session.h"

namespace lilyhop {

// The session's posting record, kept across scenes.
struct Leaderboard_GoogleRecord {
    // The board posts go to; set at the start of every instance.
    std::string thisLeaderBoard;
    // Request to post the survival score; set at a survival game over,
    // cleared by the instance that serves it.
    bool postScore = false;

    static Leaderboard_GoogleRecord& in(engine::Session& s) {
        return s.record<Leaderboard_GoogleRecord>();
    }
};

class Leaderboard_Google : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Leaderboard_Google";
    static void describe(engine::TypeBuilder<Leaderboard_Google>& t) {
        t.field("leaderBoard", &Leaderboard_Google::leaderBoard);
        t.field("isSplashScreen", &Leaderboard_Google::isSplashScreen);
        t.method("AuthenticateUser", &Leaderboard_Google::AuthenticateUser);
        t.method("GameOver", &Leaderboard_Google::GameOver);
        t.method("OnShowLeaderBoard", &Leaderboard_Google::OnShowLeaderBoard);
    }

    static constexpr const char* kLoginSuccess = "Login Sucess";
    static constexpr const char* kLoginFailed = "Login failed";

    // Editor: the board to post to (see above).
    std::string leaderBoard;
    // Editor: this is the splash screen's instance, which signs in.
    bool isSplashScreen = false;

    // Builds the client configuration, initialises and activates the client,
    // and asks it to sign the player in.
    void AuthenticateUser();
    // Posts the survival score to thisLeaderBoard if the player is signed in.
    void GameOver();
    // Opens the service's leaderboard screen (button).
    void OnShowLeaderBoard();

    void start() override;
    void update(float dt) override;

    // The board id that `leaderBoard` names (see above).
    static std::string resolveBoard(engine::Session& session, const std::string& leaderBoard);
};

// Adds the "Leaderboard_Google" record (postScore, thisLeaderBoard) and, when
// the client is a local board, its boards to headless dumps.
void registerLeaderboardStateRecord();

}  // namespace lilyhop
