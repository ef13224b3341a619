#pragma once
// The advertising service as the game sees it: initialise it with the game
// identifier, ask whether an advert is ready, show one. Nothing else is used,
// and showing does not wait for the advert to end.
//
// One service is active in a session at a time (advertService(session)); the
// desktop build uses the in-game house advert (advert_desktop.h). Tests put
// in their own.
#include <memory>
#include <string>

namespace engine {

class Session;
class World;

class AdvertService {
  public:
    virtual ~AdvertService() = default;
    virtual void initialise(const std::string& gameId) = 0;
    virtual bool isReady() const = 0;
    // Shows an advert over the scene of `world`.
    virtual void show(World& world) = 0;
};

// The active service; the desktop house advert until another is set.
AdvertService& advertService(Session& session);
// Makes `service` the active one (nullptr: back to the desktop house advert).
void setAdvertService(Session& session, std::unique_ptr<AdvertService> service);

}  // namespace engine
