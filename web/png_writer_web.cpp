// The browser build saves no pictures (there is no folder the player could
// open them from), so it carries no PNG library: writing one says so.
#include "engine/gfx/png_writer.h"

namespace engine {

std::vector<std::uint8_t> encodePng(const Image&) {
    return {};
}

bool writePng(const Image&, const std::filesystem::path& path, std::string* error) {
    if (error) *error = "pictures are not saved in the browser (" + path.string() + ")";
    return false;
}

}  // namespace engine
