#pragma once
// Which outside links the game may hand to the system: web pages over http or
// https with a plain host name, and store links of the form
// "market://details?id=<package>". A link is one token of printable ASCII
// with no spaces, quotes, backslashes or angle brackets, at most
// kMaxLinkLength long, so whatever receives it sees a single well-formed
// address and nothing that a command line or a page could read differently.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMaxLinkLength = 2048;

// Empty if `url` may be opened, else why not.
std::string linkProblem(std::string_view url);

}  // namespace engine
