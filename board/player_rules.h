#pragma once
// The board's rules for what players send and how it is kept: ids, secrets
// and display names, the salted digest kept in place of a secret, the ISO
// week of the weekly boards, and the sorted-set member that orders ties.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace board {

bool validPlayerId(std::string_view id);  // 32 lowercase hex characters
bool validSecret(std::string_view s);     // 64 lowercase hex characters
// 1-16 characters of A-Z a-z 0-9 space _ - ., no space at either end.
bool validName(std::string_view name);
// How a player without a name shows: "FROG-" and the first 4 characters of the id.
std::string defaultName(std::string_view id);

// What is kept of a secret: "<salt hex>:<SHA-256 of salt and secret, hex>".
// Secrets are 256 random bits, so one salted hash is enough (no stretching).
std::string secretRecord(std::string_view secret);
bool secretMatches(std::string_view record, std::string_view secret);  // constant time

// "2027-W01": the ISO week (UTC) holding `t`.
std::string isoWeek(std::chrono::system_clock::time_point t);

// The sorted-set member of a player's best entry: sets with equal scores
// order members by their bytes, and boards are read from the top down, so a
// member leads with the complement of the acceptance sequence number: the
// earlier accepted run sorts higher among equal scores.
std::string rankMember(std::uint64_t acceptSeq, std::string_view player);
std::string playerOfMember(std::string_view member);

}  // namespace board
