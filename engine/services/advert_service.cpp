/*
 * Holds the single active advert service in one slot and builds the desktop house advert when a
 * service is asked for while the slot is empty.
 */
#include "engine/services/advert_service.h"

#include "engine/services/advert_desktop.h"

namespace engine {

namespace {
std::unique_ptr<AdvertService>& slot() {
    static std::unique_ptr<AdvertService> active;
    return active;
}
}  // namespace

AdvertService& advertService() {
    if (!slot()) slot() = std::make_unique<DesktopAdvert>();
    return *slot();
}

void setAdvertService(std::unique_ptr<AdvertService> service) {
    slot() = std::move(service);
}

}  // namespace engine
