/*
 * Decodes a PNG held in memory into RGBA bytes and throws as soon as a check fails. decodePng
 * walks the chunks, verifies their checksums and joins the IDAT bodies. inflateZlib then expands
 * the joined stream, reading its bits through BitReader. Back in decodePng, the row filters are
 * undone from the top down, since a row may depend on the finished one above.
 */
#include "png_test_reader.h"

#include <cstdlib>
#include <stdexcept>

namespace gfx_test {
namespace {

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error(why);
}

// Bit-at-a-time CRC, deliberately unlike the encoder's table version.
std::uint32_t slowCrc(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) {
        c ^= b;
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied exactly when that bit is set.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::uint32_t slowAdler(std::span<const std::uint8_t> bytes) {
    // Because a starts at 1, empty input gives a checksum of 1, not 0.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : bytes) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::uint32_t be32(const std::uint8_t* p) {
    // The first byte is widened before the shift, since shifting it by 24 as an int could
    // overflow.
    return (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Reads bits from a span it does not own, so the bytes must outlive it. The position is counted in
// bits, starting from the lowest bit of each byte.
class BitReader {
  public:
    explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}
    unsigned bit() {
        if (pos_ / 8 >= data_.size()) fail("deflate data ends early");
        const unsigned b = (data_[pos_ / 8] >> (pos_ % 8)) & 1u;
        ++pos_;
        return b;
    }
    // Asking for 0 bits returns 0, which symbols without extra bits rely on.
    unsigned bits(int n) {  // LSB first, as deflate packs numbers
        unsigned v = 0;
        for (int i = 0; i < n; ++i) v |= bit() << i;
        return v;
    }
    // Rounds up to a whole byte: bit 10 becomes 16, and 16 stays 16.
    void alignToByte() { pos_ = (pos_ + 7) / 8 * 8; }
    std::size_t bytePos() const { return pos_ / 8; }
    void skipBytes(std::size_t n) { pos_ += n * 8; }

  private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Fixed literal/length code, read most-significant bit first.
int readFixedLiteral(BitReader& in) {
    unsigned code = 0;
    for (int len = 1; len <= 9; ++len) {
        code = (code << 1) | in.bit();
        if (len == 7 && code <= 0x17) return 256 + static_cast<int>(code);
        if (len == 8 && code >= 0x30 && code <= 0xBF) return static_cast<int>(code - 0x30);
        if (len == 8 && code >= 0xC0 && code <= 0xC7) return 280 + static_cast<int>(code - 0xC0);
        if (len == 9 && code >= 0x190) return 144 + static_cast<int>(code - 0x190);
    }
    fail("bad fixed Huffman code");
}

void lengthCode(int index, int& base, int& extra) {  // index = symbol - 257
    // The general rule below would give base 259 with 6 extra bits here, but deflate defines this
    // last symbol as exactly 258.
    if (index == 28) {
        base = 258, extra = 0;
        return;
    }
    base = 3;
    // Adds up the sizes of the ranges before this one. Index 8 follows eight single lengths, so
    // its base is 3 + 8 = 11 with 1 extra bit.
    for (int i = 0; i <= index; ++i) {
        extra = i < 8 ? 0 : (i - 4) / 4;
        if (i < index) base += 1 << extra;
    }
}

void distanceCode(int index, int& base, int& extra) {
    base = 1;
    // Same scheme with ranges that grow faster: index 4 has base 5 and 1 extra bit.
    for (int i = 0; i <= index; ++i) {
        extra = i < 4 ? 0 : (i - 2) / 2;
        if (i < index) base += 1 << extra;
    }
}

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    // Ties go to left, then above, then upper left; another order would decode some rows wrongly.
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

std::vector<std::uint8_t> inflateZlib(std::span<const std::uint8_t> s) {
    // Two header bytes plus four checksum bytes; this also keeps size() - 6 below from wrapping
    // round.
    if (s.size() < 6) fail("zlib stream too short");
    if ((s[0] & 0x0F) != 8) fail("zlib method is not deflate");
    if (((s[0] << 8) | s[1]) % 31 != 0) fail("zlib header check fails");
    if (s[1] & 0x20) fail("zlib preset dictionary is not expected");
    // Positions in the reader count from after the header, hence the + 2 when stored bytes are
    // copied straight from s.
    BitReader in(s.subspan(2, s.size() - 6));
    std::vector<std::uint8_t> out;
    bool last = false;
    while (!last) {
        last = in.bit();
        const unsigned type = in.bits(2);
        if (type == 0) {
            in.alignToByte();
            const unsigned len = in.bits(16), nlen = in.bits(16);
            if ((len ^ 0xFFFFu) != nlen) fail("stored block length check fails");
            const std::size_t at = in.bytePos();
            if (at + len > s.size() - 6) fail("stored block runs past the end");
            out.insert(out.end(), s.begin() + 2 + at, s.begin() + 2 + at + len);
            in.skipBytes(len);
        } else if (type == 1) {
            while (true) {
                const int sym = readFixedLiteral(in);
                if (sym < 256) {
                    out.push_back(static_cast<std::uint8_t>(sym));
                    continue;
                }
                if (sym == 256) break;
                // The fixed code can also spell 286 and 287, which have no meaning.
                if (sym > 285) fail("literal/length symbol out of range");
                int base, extra;
                lengthCode(sym - 257, base, extra);
                const int length = base + static_cast<int>(in.bits(extra));
                unsigned dcode = 0;
                // The distance code arrives highest bit first, unlike the extra bits after it.
                for (int i = 0; i < 5; ++i) dcode = (dcode << 1) | in.bit();
                if (dcode > 29) fail("distance symbol out of range");
                distanceCode(static_cast<int>(dcode), base, extra);
                const std::size_t dist = base + in.bits(extra);
                if (dist > out.size() || dist > 32768) fail("distance reaches before the start");
                // Copies byte by byte because the source may overlap the output: distance 1 and
                // length 5 repeat the last byte five times.
                for (int i = 0; i < length; ++i) out.push_back(out[out.size() - dist]);
            }
        } else {
            fail("unexpected deflate block type " + std::to_string(type));
        }
    }
    in.alignToByte();
    if (in.bytePos() != s.size() - 6) fail("bytes left between deflate data and the checksum");
    if (be32(s.data() + s.size() - 4) != slowAdler(out)) fail("Adler-32 mismatch");
    return out;
}

DecodedPng decodePng(std::span<const std::uint8_t> f) {
    static const std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 8 || !std::equal(kSig, kSig + 8, f.begin())) fail("bad PNG signature");
    DecodedPng png;
    std::vector<std::uint8_t> idat;
    std::size_t pos = 8;
    bool ended = false;
    while (!ended) {
        // A chunk has 12 bytes besides its body: length, type and CRC, four each.
        if (pos + 12 > f.size()) fail("chunk header runs past the end");
        const std::uint32_t len = be32(&f[pos]);
        if (pos + 12 + len > f.size()) fail("chunk data runs past the end");
        const std::string type(reinterpret_cast<const char*>(&f[pos + 4]), 4);
        const auto body = f.subspan(pos + 8, len);
        // The CRC covers the type and the body but not the length field.
        if (be32(&f[pos + 8 + len]) != slowCrc(f.subspan(pos + 4, len + 4))) {
            fail("CRC mismatch in chunk " + type);
        }
        png.chunkTypes.push_back(type);
        if (type == "IHDR") {
            if (len != 13) fail("IHDR length");
            png.width = static_cast<int>(be32(&body[0]));
            png.height = static_cast<int>(be32(&body[4]));
            if (body[8] != 8 || body[9] != 6 || body[10] != 0 || body[11] != 0 || body[12] != 0) {
                fail("IHDR is not 8-bit RGBA, deflate, adaptive filter, no interlace");
            }
        } else if (type == "IDAT") {
            idat.insert(idat.end(), body.begin(), body.end());
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + len;
    }
    if (pos != f.size()) fail("bytes after IEND");
    if (png.chunkTypes.empty() || png.chunkTypes.front() != "IHDR") fail("IHDR is not first");

    const std::vector<std::uint8_t> raw = inflateZlib(idat);
    const std::size_t stride = std::size_t(png.width) * 4;
    // Each row carries one filter byte in front of its pixels.
    if (raw.size() != (stride + 1) * png.height) fail("inflated size does not match IHDR");
    png.rgba.resize(stride * png.height);
    for (int y = 0; y < png.height; ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* in = &raw[y * (stride + 1) + 1];
        std::uint8_t* row = &png.rgba[y * stride];
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // Left, above and upper left, taken from decoded bytes four back, one pixel being 4
            // bytes. Neighbours outside the image count as 0.
            const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0,
                      c = (up && i >= 4) ? up[i - 4] : 0;
            int pred = 0;
            switch (filter) {
                case 0:
                    break;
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
                    fail("bad filter type " + std::to_string(filter));
            }
            // The cast wraps the sum modulo 256, as the filters require.
            row[i] = static_cast<std::uint8_t>(in[i] + pred);
        }
    }
    return png;
}

}  // namespace gfx_test
