/*
 * Keeps a table of dump functions by name and builds one JSON object from it, calling them on the
 * given session in name order.
 */
#include "engine/runtime/state_records.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::function<nlohmann::json(Session&)>>& records() {
    // Made on first use, so registering from another file's static initialiser works.
    static std::map<std::string, std::function<nlohmann::json(Session&)>> r;
    return r;
}
}  // namespace

void registerStateRecord(std::string name, std::function<nlohmann::json(Session&)> dump) {
    // Registering a name again replaces its earlier function.
    records()[std::move(name)] = std::move(dump);
}

nlohmann::json dumpStateRecords(Session& session) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, fn] : records()) out[name] = fn(session);
    return out;
}

}  // namespace engine
