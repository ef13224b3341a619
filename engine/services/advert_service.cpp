/*
 * Holds one advert service per session, built lazily as the desktop advert.
 */
#include "engine/services/advert_service.h"

#include "engine/core/session.h"
#include "engine/services/advert_desktop.h"
#include "engine/services/session_services.h"

namespace engine {

AdvertService& advertService(Session& session) {
    auto& slot = session.services().advert;
    if (!slot) slot = std::make_unique<DesktopAdvert>();
    return *slot;
}

void setAdvertService(Session& session, std::unique_ptr<AdvertService> service) {
    // Destroys the service held before, so references taken from advertService() end here.
    session.services().advert = std::move(service);
}

}  // namespace engine
