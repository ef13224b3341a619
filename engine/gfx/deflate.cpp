/*
 * Turns a byte span into a zlib stream, either by copying it into stored blocks or by coding
 * literals and back-references with the fixed Huffman tables. The tables are built at compile time
 * with their bits already reversed, so a symbol goes straight into the bit writer. For the
 * compressed form, one pass over the input looks up earlier positions with the same three-byte
 * hash, emits a match or a literal, and then records the positions it consumed. The bit writer and
 * the header code append to the same vector, so the bits must be flushed to a whole byte before
 * the checksum follows.
 */
#include "engine/gfx/deflate.h"

#include <algorithm>
#include <array>

#include "engine/gfx/checksums.h"

namespace engine {
namespace {

// Writes bits least-significant first, as deflate packs them.
class BitWriter {
  public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    // Bits above count must be 0, since they would be ORed into whatever is written next. Fewer
    // than 8 bits remain pending after each call, so the 64-bit accumulator has ample room for the
    // next code.
    void put(std::uint32_t bits, int count) {
        acc_ |= static_cast<std::uint64_t>(bits) << used_;
        used_ += count;
        while (used_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(acc_));
            acc_ >>= 8;
            used_ -= 8;
        }
    }
    // Pads with zero bits; without this call the last partial byte would stay in acc_ and never
    // reach the output.
    void flushToByte() {
        if (used_ > 0) put(0, 8 - used_);
    }

  private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t acc_ = 0;
    int used_ = 0;
};

// A Huffman code ready to write: bits already reversed, since Huffman codes
// are sent most-significant bit first inside the LSB-first stream.
struct Code {
    std::uint16_t bits = 0;
    std::uint8_t length = 0;
};

// Mirrors the low n bits: v = 6 (110) with n = 3 gives 3 (011).
constexpr std::uint32_t reverseBits(std::uint32_t v, int n) {
    std::uint32_t r = 0;
    for (int i = 0; i < n; ++i) r |= ((v >> i) & 1u) << (n - 1 - i);
    return r;
}

// The fixed literal/length code of RFC 1951 section 3.2.6.
constexpr std::array<Code, 288> makeFixedLiteralCodes() {
    std::array<Code, 288> codes{};
    for (int s = 0; s < 288; ++s) {
        std::uint32_t code = 0;
        int len = 0;
        // Codes run on consecutively within each range. Symbol 65 gets 0x30 + 65 = 0x71 in 8 bits,
        // stored reversed as 0x8E. Symbols 286 and 287 fill out the code but putMatch stops at
        // 285.
        if (s < 144) {
            code = 0x30 + s, len = 8;
        } else if (s < 256) {
            code = 0x190 + (s - 144), len = 9;
        } else if (s < 280) {
            code = s - 256, len = 7;
        } else {
            code = 0xC0 + (s - 280), len = 8;
        }
        codes[s] = {static_cast<std::uint16_t>(reverseBits(code, len)),
                    static_cast<std::uint8_t>(len)};
    }
    return codes;
}
constexpr auto kLiteralCodes = makeFixedLiteralCodes();

// A match length is sent as an index into this table plus (length - base) in kLengthExtra bits.
// Length 258 has its own last entry with no extra bits.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                     4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                     9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Index into kLengthBase for each match length 3..258.
constexpr std::array<std::uint8_t, 259> makeLengthIndex() {
    std::array<std::uint8_t, 259> index{};
    int code = 0;
    for (int len = 3; len <= 258; ++len) {
        while (code + 1 < 29 && kLengthBase[code + 1] <= len) ++code;
        index[len] = static_cast<std::uint8_t>(code);
    }
    return index;
}
constexpr auto kLengthIndex = makeLengthIndex();

// Finds the last base not above dist, which must be 1..32768. For dist 10 the first larger base is
// 13 at index 7, so the result is 6 (base 9).
int distanceIndex(int dist) {
    auto it = std::upper_bound(kDistBase.begin(), kDistBase.end(), dist);
    return static_cast<int>(it - kDistBase.begin()) - 1;
}

void putSymbol(BitWriter& w, int symbol) {
    w.put(kLiteralCodes[symbol].bits, kLiteralCodes[symbol].length);
}

// Length 20 at distance 10 is sent as symbol 269 with 2 extra bits holding 20 - 19 = 1, then
// distance code 6 with 2 extra bits holding 10 - 9 = 1. Extra bits are plain numbers and so are
// not reversed.
void putMatch(BitWriter& w, int length, int dist) {
    const int li = kLengthIndex[length];
    putSymbol(w, 257 + li);
    w.put(length - kLengthBase[li], kLengthExtra[li]);
    const int di = distanceIndex(dist);
    w.put(reverseBits(di, 5), 5);  // fixed distance codes are plain 5-bit numbers
    w.put(dist - kDistBase[di], kDistExtra[di]);
}

// Must stay a power of two, because positions are masked with kWindow - 1 to index prev.
constexpr int kWindow = 32768;
constexpr int kMinMatch = 3, kMaxMatch = 258;
constexpr int kHashBits = 15;
constexpr int kMaxChain = 32;  // match candidates tried per position: speed over ratio

// Reads three bytes, so callers check that they exist. Different triples can share a hash, which
// is why candidates are compared byte by byte.
std::uint32_t hash3(const std::uint8_t* p) {
    const std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
}

void writeFixedBlock(BitWriter& w, std::span<const std::uint8_t> data) {
    w.put(1, 1);  // final block
    w.put(1, 2);  // type 01: fixed Huffman
    const int n = static_cast<int>(data.size());
    const std::uint8_t* p = data.data();
    // head holds the newest position for each hash, and prev links a position to the one before it
    // with the same hash; -1 ends a chain.
    std::vector<int> head(1u << kHashBits, -1);
    std::vector<int> prev(kWindow, -1);
    auto insert = [&](int pos) {
        if (pos + kMinMatch > n) return;
        const std::uint32_t h = hash3(p + pos);
        prev[pos & (kWindow - 1)] = head[h];
        head[h] = pos;
    };
    int pos = 0;
    while (pos < n) {
        int bestLen = 0, bestDist = 0;
        if (pos + kMinMatch <= n) {
            const int maxLen = std::min(kMaxMatch, n - pos);
            int cand = head[hash3(p + pos)];
            for (int chain = 0; cand >= 0 && pos - cand <= kWindow && chain < kMaxChain; ++chain) {
                // A candidate that differs at bestLen cannot beat the current best, so it skips
                // the full comparison. The read stays in range because the search stops once
                // bestLen reaches maxLen.
                if (p[cand + bestLen] == p[pos + bestLen]) {
                    // The candidate may run past pos into the bytes being matched. For "aaaaa",
                    // the first byte is a literal and the other four become one match at distance
                    // 1.
                    int len = 0;
                    while (len < maxLen && p[cand + len] == p[pos + len]) ++len;
                    if (len > bestLen) {
                        bestLen = len;
                        bestDist = pos - cand;
                        if (len == maxLen) break;
                    }
                }
                const int next = prev[cand & (kWindow - 1)];
                if (next >= cand) break;  // slot reused by a newer position
                cand = next;
            }
        }
        if (bestLen >= kMinMatch) {
            putMatch(w, bestLen, bestDist);
            // Positions inside the match are recorded too, so later matches can start there. This
            // comes after the search, so a position never finds itself.
            for (int i = 0; i < bestLen; ++i) insert(pos + i);
            pos += bestLen;
        } else {
            putSymbol(w, p[pos]);
            insert(pos);
            ++pos;
        }
    }
    putSymbol(w, 256);  // end of block
    w.flushToByte();
}

void writeStoredBlocks(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> data) {
    std::size_t pos = 0;
    // Runs at least once, so empty input still gets a final block of length 0. An input of 70000
    // bytes gives blocks of 65535 and 4465.
    do {
        const std::size_t len = std::min<std::size_t>(65535, data.size() - pos);
        const bool last = pos + len == data.size();
        out.push_back(last ? 1 : 0);  // BFINAL, type 00, then pad to the byte
        out.push_back(static_cast<std::uint8_t>(len));
        out.push_back(static_cast<std::uint8_t>(len >> 8));
        // The length is followed by its one's complement, low byte first, as the format requires.
        out.push_back(static_cast<std::uint8_t>(~len));
        out.push_back(static_cast<std::uint8_t>(~len >> 8));
        out.insert(out.end(), data.begin() + pos, data.begin() + pos + len);
        pos += len;
    } while (pos < data.size());
}

}  // namespace

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data, DeflateMode mode) {
    std::vector<std::uint8_t> out;
    // The stored size is 2 header bytes, 4 checksum bytes and 5 per block, so this reserve covers
    // it; the other figure is only a guess and the vector can grow.
    out.reserve(mode == DeflateMode::Stored ? data.size() + data.size() / 65535 * 5 + 11
                                            : data.size() / 4 + 64);
    out.push_back(0x78);  // deflate, 32 KiB window
    out.push_back(0x01);  // no preset dictionary; header checksum makes 0x7801 % 31 == 0
    if (mode == DeflateMode::Stored) {
        writeStoredBlocks(out, data);
    } else {
        BitWriter w(out);
        writeFixedBlock(w, data);
    }
    // Taken over the uncompressed input, not over the bytes in out.
    const std::uint32_t a = adler32(data);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(a >> shift));
    return out;
}

}  // namespace engine
