/*
 * Checks the ids and secrets players send, turns a secret into a salted record and compares later
 * secrets with it, and builds the week names and sorted-set members used in Redis keys and boards.
 * The functions share no state. Two pairs must stay in step: secretRecord() with secretMatches(),
 * and rankMember() with playerOfMember(), since the second of each splits at the first colon what
 * the first has joined.
 */
#include "board/player_rules.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/services/board_account.h"

namespace board {
namespace {

bool lowerHex(std::string_view s, std::size_t length) {
    if (s.size() != length) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string hex(const unsigned char* data, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// The salt is hashed as its hex text, not decoded to bytes, so the text stored in the record can
// be fed back unchanged. The context is freed before the throw, so both outcomes release it.
std::string digest(std::string_view salt, std::string_view secret) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
              EVP_DigestUpdate(ctx, salt.data(), salt.size()) == 1 &&
              EVP_DigestUpdate(ctx, secret.data(), secret.size()) == 1 &&
              EVP_DigestFinal_ex(ctx, md, &len) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) throw std::runtime_error("SHA-256 failed");
    return hex(md, len);
}

}  // namespace

bool validPlayerId(std::string_view id) {
    return lowerHex(id, 32);
}

bool validSecret(std::string_view s) {
    return lowerHex(s, 64);
}

bool validName(std::string_view name) {
    return engine::isBoardPlayerName(name);  // the rule the game checks before it sends
}

std::string defaultName(std::string_view id) {
    return "FROG-" + std::string(id.substr(0, 4));
}

std::string secretRecord(std::string_view secret) {
    std::string salt = engine::randomHex(16);
    return salt + ":" + digest(salt, secret);
}

// A record without a colon matches nothing. The lengths are compared first because CRYPTO_memcmp
// reads the same number of bytes from both sides.
bool secretMatches(std::string_view record, std::string_view secret) {
    const auto colon = record.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string want(record.substr(colon + 1));
    const std::string got = digest(record.substr(0, colon), secret);
    return want.size() == got.size() && CRYPTO_memcmp(want.data(), got.data(), got.size()) == 0;
}

std::string isoWeek(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    const sys_days day = floor<days>(t);
    const weekday wd{day};
    // The ISO year is the year of the week's Thursday.
    const sys_days thursday = day - days((wd.iso_encoding() - 1)) + days(3);
    const year_month_day ymd{thursday};
    const sys_days jan1 = sys_days{ymd.year() / January / 1};
    const int week = static_cast<int>((thursday - jan1).count() / 7) + 1;
    char out[24];  // room for any int the compiler can see, not only four-digit years
    std::snprintf(out, sizeof out, "%04d-W%02d", static_cast<int>(ymd.year()), week);
    return out;
}

// Sequence 1 gives fffffffffffffffe and 2 gives fffffffffffffffd. The fixed width of 16 digits
// makes byte order agree with numeric order.
std::string rankMember(std::uint64_t acceptSeq, std::string_view player) {
    char lead[17];
    std::snprintf(lead, sizeof lead, "%016llx",
                  static_cast<unsigned long long>(~std::uint64_t{0} - acceptSeq));
    return std::string(lead) + ":" + std::string(player);
}

std::string playerOfMember(std::string_view member) {
    const auto colon = member.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(member.substr(colon + 1));
}

}  // namespace board
