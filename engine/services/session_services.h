#pragma once
// The platform services of a session (Session::services()): the advert
// service in use and the game identifier the scene's AdvertSetup gave. Each
// session has its own, so a replay check or a second run never shows or sets
// up another's adverts.
#include <memory>
#include <string>

#include "engine/services/advert_service.h"

namespace engine {

struct SessionServices {
    std::unique_ptr<AdvertService> advert;  // made (the desktop house advert) on first use
    std::string advertGameId = "lilyhop";
};

}  // namespace engine
