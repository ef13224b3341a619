#pragma once
// Static state records that the game wants to show in headless dumps: each is
// a name and a function that writes the record's fields as JSON.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

void registerStateRecord(std::string name, std::function<nlohmann::json()> dump);
nlohmann::json dumpStateRecords();

}  // namespace engine
