/*
 * Scans compiled scenes for survival frogs whose BG_List is too short for an endless run and
 * returns one line of text per offending frog. The library overload compiles each scene in turn
 * and hands the blueprint to the scene overload, which inspects the stored field values without
 * creating a world. Both build their text from chunkListLine.
 */
#include "game/survival/chunk_list_check.h"

#include <exception>
#include <variant>

#include "engine/core/blueprint.h"
#include "engine/data/asset_library.h"
#include "game/survival/Frg_Surv.h"

namespace lilyhop {

std::string chunkListLine(const std::string& sceneName, std::size_t size) {
    return "scene " + sceneName + ": Frg_Surv: BG_List holds " + std::to_string(size) +
           " chunk templates; the endless run needs more than " +
           std::to_string(Frg_Surv::kOpeningChunks);
}

std::vector<std::string> chunkListProblems(const engine::Blueprint& scene,
                                           const std::string& sceneName) {
    std::vector<std::string> problems;
    for (const engine::BlueprintNode& node : scene.nodes) {
        for (const engine::BlueprintComponent& c : node.components) {
            // A component without a resolved type is skipped, since its name could not be
            // compared.
            if (!c.type || c.type->name != Frg_Surv::kTypeName) continue;
            bool stage = false;
            // Zero stands until a BG_List value is met, so a frog whose blueprint stores no such
            // field is reported as holding 0.
            std::size_t chunks = 0;
            for (const engine::FieldValue& v : c.values) {
                if (!v.field) continue;
                if (v.field->name == "BG_List") chunks = v.items.size();
                // An isStgs that is empty or holds something other than a bool leaves stage false,
                // so the frog is treated as endless.
                if (v.field->name == "isStgs" && !v.items.empty())
                    if (const bool* b = std::get_if<bool>(&v.items.front())) stage = *b;
            }
            // Decided only after all values are read, because isStgs may come after BG_List. With
            // 15 opening chunks, a list of 15 is reported and one of 16 passes.
            if (!stage && chunks <= static_cast<std::size_t>(Frg_Surv::kOpeningChunks))
                problems.push_back(chunkListLine(sceneName, chunks));
        }
    }
    return problems;
}

std::vector<std::string> chunkListProblems(engine::AssetLibrary& library) {
    std::vector<std::string> problems;
    for (const std::string& name : library.sceneNames()) {
        try {
            // Compilation comes before the first push_back, so a scene that fails to compile adds
            // no lines and the loop goes on to the next name.
            for (std::string& p : chunkListProblems(*library.compileScene(name), name))
                problems.push_back(std::move(p));
        } catch (const std::exception&) {
            // a scene that does not compile is reported by the compile check
        }
    }
    return problems;
}

}  // namespace lilyhop
