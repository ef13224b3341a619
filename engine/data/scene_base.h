#pragma once
// Scenes built on a base scene, so that what a family of scenes shares is
// written once. A scene file may name a base scene and fill its slots:
//
//   {"base": "Arcade_Stage",
//    "set": {"GameManager/AppManager.nxtStgeString": "Arcade_Stage3"},
//    "slots": {"lanes": [OBJECT, ...], "hazards": [OBJECT, ...]}}
//
// The result is the base's object list with each slot marker
// {"slot": "lanes"} replaced by the scene's objects for that slot (nothing
// for a slot the scene leaves empty), then the scene's "set" overrides
// applied: "path/of/object/Component.field" sets that field of the first
// component of that type on the object at that path. A base may itself have
// a base. Objects keep the order of the base, so a scene built this way
// compiles to the same tree as the same objects written out in full.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// Reads the base scene `name`'s JSON and sets `label` to its file label for
// messages (throws LoadError when it cannot).
using SceneFileReader = std::function<nlohmann::json(const std::string& name, std::string& label)>;

// How many bases deep a scene may go: a longer chain is refused (and a cycle
// is reported as one before that).
constexpr int kMaxSceneBaseDepth = 8;

// The document of `label` with its base resolved and slot markers removed
// ({"objects": [...]} only). Throws LoadError naming the file and the bad
// key: an unknown base, a cycle of bases, a slot the base lacks, an override
// whose object, component or field the objects do not have.
nlohmann::json resolveSceneBase(const nlohmann::json& doc, const std::string& label,
                                const SceneFileReader& readScene);

}  // namespace engine
