#pragma once
// The input action descriptions the game ships, loaded once by the asset
// layer (GameAssets reads assets/input/NAME.json at start-up) and shared by
// name: every component that needs its own actions builds an independent
// asset from the shared description, without parsing the file again. The
// table is one per process (the files are), safe to use from several threads.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/input_action_asset.h"

namespace engine {

// Parses every NAME.json file of `folder` once and registers it under NAME
// (replacing an earlier one of that name). Throws std::runtime_error naming
// the file and the bad element.
void loadInputActionsFolder(const std::filesystem::path& folder);

// Registers a description under `name` (tests; loaders).
void registerInputActions(std::string name, std::shared_ptr<const InputActionSource> source);

// The description registered under `name`, or nullptr.
std::shared_ptr<const InputActionSource> findInputActions(std::string_view name);

}  // namespace engine
