/*
 * Judges a link by a chain of checks and returns the first reason for refusal, or an empty string.
 * linkProblem tests the length and the bytes before it looks at the scheme, so webProblem, which
 * takes a web address apart, sees only printable ASCII. A store link is then judged by its package
 * name alone.
 */
#include "engine/services/url_link.h"

namespace engine {
namespace {

bool hostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

bool packageChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.';
}

// Why the web address after "scheme://" is not one, or empty.
std::string webProblem(std::string_view rest) {
    // Without a delimiter, end is npos and the host is the whole rest. For "host:8080/x", end is 4
    // and the host is "host".
    const std::size_t end = rest.find_first_of("/?#:");
    const std::string_view host = rest.substr(0, end);
    if (host.empty()) return "it names no host";
    // '@' is refused here too, so a user name in front of the host does not pass.
    for (char c : host)
        if (!hostChar(c))
            return "its host holds a character other than letters, digits, '-' and '.'";
    if (host.front() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos)
        return "its host is not a host name";
    if (end != std::string_view::npos && rest[end] == ':') {
        // The port ends where a path, query or fragment begins: "8080/x" is cut to "8080".
        std::string_view port = rest.substr(end + 1);
        port = port.substr(0, port.find_first_of("/?#"));
        if (port.empty() || port.size() > 5) return "its port is not a number";
        for (char c : port)
            if (c < '0' || c > '9') return "its port is not a number";
    }
    return {};
}

}  // namespace

std::string linkProblem(std::string_view url) {
    if (url.empty()) return "it is empty";
    if (url.size() > kMaxLinkLength)
        return "it is longer than " + std::to_string(kMaxLinkLength) + " characters";
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f)
            return "it holds a space, a control character or a non-ASCII byte";
        if (c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>')
            return "it holds a quote, a backslash or an angle bracket";
    }
    for (std::string_view scheme : {"https://", "http://"})
        if (url.starts_with(scheme)) return webProblem(url.substr(scheme.size()));
    constexpr std::string_view kStore = "market://details?id=";
    if (url.starts_with(kStore)) {
        const std::string_view id = url.substr(kStore.size());
        if (id.empty()) return "it names no package";
        // '&' is not accepted, so no second query parameter can follow the package name.
        for (char c : id)
            if (!packageChar(c))
                return "its package name holds a character other than letters, digits, '_' and '.'";
        return {};
    }
    return "it is neither an http(s) address nor a store link (market://details?id=...)";
}

}  // namespace engine
