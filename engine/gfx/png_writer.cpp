#include "engine/gfx/png_writer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/gfx/checksums.h"

namespace engine {
namespace {

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char type[4],
              std::span<const std::uint8_t> data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putU32(out, crc32(std::span(out).subspan(typeAt)));  // CRC covers type and data
}

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Writes the filter byte and filtered bytes of one row. prev is the row above
// (all zero for the first row); bpp is 4 bytes per RGBA pixel.
void filterRow(const std::uint8_t* row, const std::uint8_t* prev, std::size_t n,
               std::vector<std::uint8_t>& scratch, std::vector<std::uint8_t>& out) {
    constexpr std::size_t bpp = 4;
    std::size_t bestCost = SIZE_MAX;
    int bestType = 0;
    for (int type = 0; type <= 4; ++type) {
        std::size_t cost = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0, b = prev[i],
                      c = i >= bpp ? prev[i - bpp] : 0;
            int pred = 0;
            switch (type) {
                case 1:
                    pred = a;
                    break;
                case 2:
                    pred = b;
                    break;
                case 3:
                    pred = (a + b) / 2;
                    break;
                case 4:
                    pred = paeth(a, b, c);
                    break;
                default:
                    break;
            }
            const auto v = static_cast<std::uint8_t>(row[i] - pred);
            scratch[type * n + i] = v;
            cost += v < 128 ? v : 256 - v;  // residues near zero compress best
        }
        if (cost < bestCost) bestCost = cost, bestType = type;
    }
    out.push_back(static_cast<std::uint8_t>(bestType));
    const std::uint8_t* best = scratch.data() + bestType * n;
    out.insert(out.end(), best, best + n);
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image, DeflateMode mode) {
    if (image.empty()) {
        throw std::invalid_argument("encodePng: image is empty (" + std::to_string(image.width()) +
                                    "x" + std::to_string(image.height()) + ")");
    }
    const auto w = static_cast<std::uint32_t>(image.width());
    const auto h = static_cast<std::uint32_t>(image.height());
    const std::size_t rowBytes = std::size_t{w} * 4;

    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * h);
    std::vector<std::uint8_t> scratch(rowBytes * 5), zeros(rowBytes, 0);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.pixels().data());
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint8_t* row = bytes + y * rowBytes;
        filterRow(row, y == 0 ? zeros.data() : row - rowBytes, rowBytes, scratch, raw);
    }

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    putU32(ihdr, w);
    putU32(ihdr, h);
    ihdr.insert(ihdr.end(),
                {8, 6, 0, 0, 0});  // depth 8, RGBA, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", ihdr);
    putChunk(out, "IDAT", zlibCompress(raw, mode));
    putChunk(out, "IEND", {});
    return out;
}

bool writePng(const Image& image, const std::filesystem::path& path, std::string* error,
              DeflateMode mode) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "writePng: " + path.string() + ": " + why;
        return false;
    };
    std::vector<std::uint8_t> bytes;
    try {
        bytes = encodePng(image, mode);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return fail(std::string("cannot open for writing: ") + std::strerror(errno));
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) return fail("write failed");
    return true;
}

}  // namespace engine
