/*
 * Converts the board table to and from its JSON text and ranks new scores. parseBoardText() checks
 * the document from the outside in, through boardError() for each board and entryError() for each
 * score, and the first problem fails the whole text. The checks on a list match what addReport()
 * builds: sorted highest first, no longer than kLocalBoardKept and no longer than the report
 * count.
 */
#include "engine/services/local_board_format.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

using json = nlohmann::json;

// True for an empty string as well; isBoardDate() checks the length first.
bool digits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Why `entry` is not a board entry, or empty.
std::string entryError(const json& entry, BoardEntry& out) {
    if (!entry.is_object()) return "is not an object";
    for (const auto& [key, value] : entry.items())
        if (key != "score" && key != "date") return "has an unknown member \"" + key + "\"";
    auto score = entry.find("score");
    if (score == entry.end() || !score->is_number_integer()) return "has no whole-number score";
    // Non-negative numbers are parsed as unsigned, so a value over INT64_MAX would wrap to a
    // negative score when read as int64_t.
    if (score->is_number_unsigned() && score->get<std::uint64_t>() > INT64_MAX)
        return "has a score beyond the 64-bit range";
    auto date = entry.find("date");
    if (date == entry.end() || !date->is_string() || !isBoardDate(date->get<std::string>()))
        return "has no date of the form YYYY-MM-DD";
    out.score = score->get<std::int64_t>();
    out.date = date->get<std::string>();
    return {};
}

std::string boardError(const json& board, BoardRecord& out) {
    if (!board.is_object()) return "is not an object";
    for (const auto& [key, value] : board.items())
        if (key != "reports" && key != "top") return "has an unknown member \"" + key + "\"";
    auto reports = board.find("reports");
    if (reports == board.end() || !reports->is_number_integer() ||
        reports->get<std::int64_t>() < 0 ||
        (reports->is_number_unsigned() && reports->get<std::uint64_t>() > INT64_MAX))
        return "has no report count of 0 or more";
    auto top = board.find("top");
    if (top == board.end() || !top->is_array()) return "has no list of top scores";
    if (top->size() > kLocalBoardKept)
        return "lists " + std::to_string(top->size()) + " scores, more than " +
               std::to_string(kLocalBoardKept);
    out.reports = reports->get<std::int64_t>();
    // Each kept score was also counted as a report, so addReport() cannot produce a longer list
    // than the count.
    if (static_cast<std::int64_t>(top->size()) > out.reports)
        return "lists more scores than reports";
    for (std::size_t i = 0; i < top->size(); ++i) {
        BoardEntry e;
        if (auto err = entryError((*top)[i], e); !err.empty())
            return "score " + std::to_string(i + 1) + " " + err;
        // Equal neighbours pass. The order matters because addReport() runs a binary search on
        // this list.
        if (!out.top.empty() && e.score > out.top.back().score)
            return "score " + std::to_string(i + 1) + " is higher than the one before it";
        out.top.push_back(std::move(e));
    }
    return {};
}

}  // namespace

bool isBoardDate(std::string_view d) {
    // Length and dashes come first, so the fixed positions read below exist.
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    if (!digits(d.substr(0, 4)) || !digits(d.substr(5, 2)) || !digits(d.substr(8, 2))) return false;
    const int month = (d[5] - '0') * 10 + (d[6] - '0');
    const int day = (d[8] - '0') * 10 + (d[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

ParsedBoards parseBoardText(std::string_view text) {
    ParsedBoards out;
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        out.error = "not valid JSON";
        return out;
    }
    if (!doc.is_object()) {
        out.error = "not a JSON object";
        return out;
    }
    for (const auto& [key, value] : doc.items()) {
        if (key != "boards") {
            out.error = "unknown member \"" + key + "\"";
            return out;
        }
    }
    auto boards = doc.find("boards");
    if (boards == doc.end() || !boards->is_object()) {
        out.error = "no \"boards\" object";
        return out;
    }
    for (const auto& [id, board] : boards->items()) {
        BoardRecord record;
        if (auto err = boardError(board, record); !err.empty()) {
            // Boards read before the bad one are dropped, so an error never comes with a partial
            // table.
            out.boards.clear();
            out.error = "board \"" + id + "\" " + err;
            return out;
        }
        out.boards.emplace(id, std::move(record));
    }
    return out;
}

std::string formatBoardText(const BoardTable& boards) {
    json doc = json::object();
    json& all = doc["boards"] = json::object();
    for (const auto& [id, record] : boards) {
        json top = json::array();
        for (const auto& e : record.top) top.push_back({{"score", e.score}, {"date", e.date}});
        all[id] = {{"reports", record.reports}, {"top", std::move(top)}};
    }
    try {
        // dump() throws on text that is not valid UTF-8; that becomes std::invalid_argument, which
        // LocalBoard::save() catches and treats as a failed write.
        return doc.dump(2) + "\n";
    } catch (const json::type_error&) {
        throw std::invalid_argument("a board id is not valid UTF-8");
    }
}

bool addReport(BoardRecord& record, std::int64_t score, std::string date) {
    // Counted before ranking, so a score too low to be kept still adds to the report count.
    ++record.reports;
    // Finds the first entry lower than score, so a tie goes after the older ones: 70 added to 90,
    // 70, 50 gets index 2 and gives 90, 70, 70, 50.
    auto at = std::upper_bound(record.top.begin(), record.top.end(), score,
                               [](std::int64_t s, const BoardEntry& e) { return s > e.score; });
    // An insertion point past the last kept place means a full board whose scores are all at least
    // as high.
    if (at - record.top.begin() >= static_cast<std::ptrdiff_t>(kLocalBoardKept)) return false;
    record.top.insert(at, BoardEntry{score, std::move(date)});
    // The list was full before the insertion, so its last and lowest entry drops out.
    if (record.top.size() > kLocalBoardKept) record.top.pop_back();
    return true;
}

}  // namespace engine
