#pragma once
// The content check of the endless run's chunk list: a survival frog that is
// not a stage's (Frg_Surv without isStgs) needs more than the 15 opening
// chunk templates in its BG_List, or the run cannot continue past its end.
// The frog refuses such a list at its start with one line; `--check-assets`
// refuses the scene with the same reason, so such content never ships.
#include <string>
#include <vector>

namespace engine {
class AssetLibrary;
struct Blueprint;
}  // namespace engine

namespace lilyhop {

// One line per endless frog of the blueprint whose chunk list is too short
// ("scene NAME: Frg_Surv: BG_List holds N chunk templates; ...").
std::vector<std::string> chunkListProblems(const engine::Blueprint& scene,
                                           const std::string& sceneName);

// The same over every scene of the library that compiles.
std::vector<std::string> chunkListProblems(engine::AssetLibrary& library);

// The line the frog and the check write for a list of `size` templates.
std::string chunkListLine(const std::string& sceneName, std::size_t size);

}  // namespace lilyhop
