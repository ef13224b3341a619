#pragma once
// State records that the game wants to show in headless dumps: each is a name
// and a function that writes the record's fields, read from a session, as
// JSON. Registered once at program start, before any world exists (a table of
// what the program is made of, read-only afterwards).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/session.h"

namespace engine {

void registerStateRecord(std::string name, std::function<nlohmann::json(Session&)> dump);
nlohmann::json dumpStateRecords(Session& session);

}  // namespace engine
