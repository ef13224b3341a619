#pragma once
// The desktop advertising service: a house advert for the game's other modes,
// drawn in the game as a full-screen card over the current scene. The player
// closes it with its button, or with Escape or Enter (the button is selected
// when the card opens, so Enter presses it and nothing underneath).
//
// Settings (both editor fields of AdvertSetup, so each scene may set them):
// the game identifier, kept for the log-free record of what was initialised,
// and whether an advert is ready (default: ready).
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/services/advert_service.h"

namespace engine {

class DesktopAdvert : public AdvertService {
  public:
    void initialise(const std::string& gameId) override {
        gameId_ = gameId;
        initialised_ = true;
    }
    bool isReady() const override { return ready_; }
    // Builds the card in the world.
    void show(World& world) override;

    void setReady(bool ready) { ready_ = ready; }
    const std::string& gameId() const { return gameId_; }
    bool initialised() const { return initialised_; }
    int shown() const { return shown_; }

  private:
    std::string gameId_;
    bool initialised_ = false;
    bool ready_ = true;
    int shown_ = 0;
};

// The card: a panel of the selection (UiSelection::openPanel) from the moment
// it shows, with its CLOSE button selected and as its back button. So one
// input closes it and does nothing else: Enter or the pad's south press
// CLOSE, the back input (Escape, the system back key, a pad's Start or Back)
// presses CLOSE too, and nothing under the card (the pause dialog, a panel's
// buttons) hears either. Closing hands the keys back to the panel below.
class AdvertCard : public Component {
  public:
    static constexpr const char* kTypeName = "AdvertCard";
    static void describe(TypeBuilder<AdvertCard>& t) { t.method("Close", &AdvertCard::Close); }
    void Close();
};

// Scene settings of the desktop advert: applied when the object is created.
class AdvertSetup : public Component {
  public:
    static constexpr const char* kTypeName = "AdvertSetup";
    static void describe(TypeBuilder<AdvertSetup>& t) {
        t.field("gameId", &AdvertSetup::gameId);
        t.field("advertReady", &AdvertSetup::advertReady);
    }
    std::string gameId = "lilyhop";
    bool advertReady = true;
    void onCreate() override;
};

// The game identifier the session's last AdvertSetup set ("lilyhop" before any).
const std::string& advertGameId(Session& session);

// Registers AdvertCard and AdvertSetup.
void registerAdvertComponents();

}  // namespace engine
