/*
 * Encodes an image to PNG bytes in memory, then optionally writes them to disk. encodePng reports
 * failure by throwing; writePng catches those exceptions and turns them, like its own file errors,
 * into false plus a message.
 */
#include "engine/gfx/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine {

std::vector<std::uint8_t> encodePng(const Image& image) {
    if (image.width() <= 0 || image.height() <= 0) {
        throw std::invalid_argument("cannot encode an empty image (" +
                                    std::to_string(image.width()) + "x" +
                                    std::to_string(image.height()) + ")");
    }
    // libpng's simplified API writes straight from our RGBA8 rows; the first
    // call with no buffer asks how large the file will be.
    png_image png;
    // Zeroing clears the fields not set below, including the opaque pointer, which libpng requires
    // to be null at the start.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    static_assert(sizeof(Rgba8) == 4, "pixels are packed RGBA8");
    const void* pixels = image.pixels().data();
    png_alloc_size_t size = 0;
    // A row stride of 0 tells libpng that rows are tightly packed, as Image stores them.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr)) {
        throw std::runtime_error(std::string("libpng: ") + png.message);
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels, 0, nullptr)) {
        throw std::runtime_error(std::string("libpng: ") + png.message);
    }
    out.resize(size);
    return out;
}

bool writePng(const Image& image, const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "writePng: " + path.string() + ": " + why;
        return false;
    };
    std::vector<std::uint8_t> bytes;
    try {
        // Encoding comes before the file is opened, since opening truncates: an empty image leaves
        // an existing file untouched.
        bytes = encodePng(image);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return fail(std::string("cannot open for writing: ") + std::strerror(errno));
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a late error such as a full disk shows only in the test
    // after it.
    file.close();
    if (!file) return fail("write failed");
    return true;
}

}  // namespace engine
