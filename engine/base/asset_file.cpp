/*
 * Reads asset files whole and lists the ones in a folder, handing failures back as values: a read
 * reports an error that names the file, a listing comes back empty or cut short.
 */
#include "engine/base/asset_file.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

namespace engine {

AssetFileRead readAssetFile(const std::filesystem::path& file) {
    AssetFileRead out;
    // A path the file system does not know passes this check and goes on to SDL, which may still
    // find it in a package.
    std::error_code ec;
    // A folder, a pipe or a device is never an asset (and a pipe would block).
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        out.error = file.string() + ": not a regular file";
        return out;
    }
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) {
        out.error = file.string() + ": cannot be read";
        return out;
    }
    // A negative size means unknown; it passes the limit here, and the check in the loop takes
    // over.
    const Sint64 size = SDL_RWsize(rw);
    if (size > static_cast<Sint64>(kMaxAssetFileBytes)) {
        SDL_RWclose(rw);
        out.error =
            file.string() + ": larger than " + std::to_string(kMaxAssetFileBytes) + " bytes";
        return out;
    }
    // The size is a hint (some streams cannot tell it); read to the end.
    out.bytes.reserve(size > 0 ? static_cast<std::size_t>(size) : 0);
    char buffer[1 << 14];
    for (;;) {
        const std::size_t got = SDL_RWread(rw, buffer, 1, sizeof buffer);
        if (got == 0) break;
        out.bytes.append(buffer, got);
        if (out.bytes.size() > kMaxAssetFileBytes) {
            SDL_RWclose(rw);
            out.bytes.clear();
            out.error =
                file.string() + ": larger than " + std::to_string(kMaxAssetFileBytes) + " bytes";
            return out;
        }
    }
    SDL_RWclose(rw);
    out.ok = true;
    return out;
}

std::vector<std::filesystem::path> listAssetFiles(const std::filesystem::path& folder,
                                                  const std::string& extension) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // A separate error code, so that an entry whose type cannot be read is skipped without
        // ending the loop, which stops once ec is set.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && it->path().extension() == extension)
            out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
