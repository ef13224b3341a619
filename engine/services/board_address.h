#pragma once
// The address of an online board service, as the player gives it:
// "http://HOST[:PORT]" or "https://HOST[:PORT]", with at most one "/" after
// it and nothing else (no user, path, query or fragment). HOST is a DNS name
// (letters, digits and '-' in dot-separated labels of 1-63 characters, at
// most 253 in all), an IPv4 address or a bracketed IPv6 address; PORT is
// 1..65535 and defaults to 80 / 443. The address is only ever handed to the
// HTTP client as these parts, never to a shell.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct BoardAddress {
    bool https = false;
    std::string host;  // as given; an IPv6 address keeps its brackets
    int port = 80;

    // "http://host:port", the form the HTTP client takes.
    std::string text() const;
    friend bool operator==(const BoardAddress&, const BoardAddress&) = default;
};

// The address `text` names, or nothing with `problem` saying why.
std::optional<BoardAddress> parseBoardAddress(std::string_view text,
                                              std::string* problem = nullptr);

}  // namespace engine
