/*
 * Splits a board address into scheme, host and port, reading from the left after dropping one
 * trailing slash. There is no separate test for paths or queries: such text ends up in the host or
 * the port, whose character checks refuse it. The first problem found ends the parse, and its
 * reason quotes the whole input.
 */
#include "engine/services/board_address.h"

#include <cctype>

namespace engine {
namespace {

// Tracks the length of the current label and the character before. "a..b" and "a." fail on an
// empty label, "-a" on its first character and "a-.b" at the dot. A dotted IPv4 address passes as
// labels of digits.
bool isDnsName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    std::size_t label = 0;
    char prev = '.';
    for (char c : host) {
        if (c == '.') {
            if (label == 0 || prev == '-') return false;
            label = 0;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
            if (label == 0 && c == '-') return false;
            if (++label > 63) return false;
        } else {
            return false;
        }
        prev = c;
    }
    return label > 0 && prev != '-';
}

// Looks at the shape only: "[::1]" has two colons and passes, "[1:2]" has one and fails.
bool isIpv6(std::string_view host) {
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    std::string_view inner = host.substr(1, host.size() - 2);
    if (inner.size() > 45) return false;
    int colons = 0;
    for (char c : inner) {
        if (c == ':')
            ++colons;
        else if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.')
            return false;
    }
    return colons >= 2;
}

}  // namespace

std::string BoardAddress::text() const {
    return std::string(https ? "https://" : "http://") + host + ":" + std::to_string(port);
}

std::optional<BoardAddress> parseBoardAddress(std::string_view text, std::string* problem) {
    auto fail = [&](const std::string& why) -> std::optional<BoardAddress> {
        if (problem) *problem = "board address \"" + std::string(text) + "\" " + why;
        return std::nullopt;
    };
    BoardAddress out;
    std::string_view rest = text;
    if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
        out.https = true;
        out.port = 443;
    } else {
        return fail("must start with http:// or https://");
    }
    // Only one slash goes; a second stays in the host or port and is refused there.
    if (rest.ends_with('/')) rest.remove_suffix(1);
    // The host ends at the port's colon (after a bracketed IPv6 address).
    std::size_t colon = std::string_view::npos;
    // Colons inside the brackets belong to the address, so the port's colon is looked for only
    // right after "]".
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) return fail("has an unclosed [");
        if (close + 1 < rest.size()) {
            if (rest[close + 1] != ':') return fail("may hold only a host and a port");
            colon = close + 1;
        }
    } else {
        colon = rest.find(':');
    }
    // With no port, colon is npos and substr takes all that is left.
    out.host = std::string(rest.substr(0, colon));
    if (!isDnsName(out.host) && !isIpv6(out.host))
        return fail(
            "needs a host name or address (letters, digits, '-', '.'), and nothing after "
            "it but a port");
    if (colon != std::string_view::npos) {
        std::string_view port = rest.substr(colon + 1);
        // Five digits at most keep the value within 99999, so the sum below cannot overflow.
        if (port.empty() || port.size() > 5) return fail("has a bad port");
        int value = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return fail("has a bad port");
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return fail("has a port outside 1..65535");
        out.port = value;
    }
    return out;
}

}  // namespace engine
