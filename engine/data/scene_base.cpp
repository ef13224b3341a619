/*
 * Flattens a scene that names a base into one plain object list, working on raw JSON before any
 * blueprint is built. resolveSceneBase starts a recursive walk that reads each base through the
 * caller's reader, resolves that base first, then fills its slot markers and applies the scene's
 * overrides on the way back out. The innermost base therefore supplies the order, and each scene
 * nearer the top edits the result of the one below it. Markers still unfilled survive each level
 * and are dropped only once the outermost scene is done. Bad input ends the walk with a LoadError
 * that starts with a file label.
 */
#include "engine/data/scene_base.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/data/load_error.h"

namespace engine {
namespace {

using nlohmann::json;

bool isSlot(const json& entry) {
    return entry.is_object() && entry.contains("slot");
}

// A member that must be a string, or "" when it is missing or not one (the
// checks below name the file for those).
std::string textMember(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Refuses an object of a slot (or one of its children) whose "name" is there
// but not a string, naming the file, the object and the field.
void checkNames(const json& o, const std::string& where) {
    // Anything that is not an object passes here, since this check is only about names.
    if (!o.is_object()) return;
    if (auto it = o.find("name"); it != o.end() && !it->is_string())
        throw LoadError(where + ": \"name\" must be a string, not " + it->dump());
    if (auto kids = o.find("children"); kids != o.end() && kids->is_array()) {
        const std::string name = textMember(o, "name");
        // Positions count from 1 and the parent's name is added when it has one, so a message can
        // read: slot "lanes" object 2 (Lane1) child 1.
        for (std::size_t i = 0; i < kids->size(); ++i)
            checkNames((*kids)[i], where + (name.empty() ? "" : " (" + name + ")") + " child " +
                                       std::to_string(i + 1));
    }
}

// The object entry at `path` ("A/B/C") among `objects`, or nullptr. A
// template instance on the way stops the walk: it is returned with the part
// of the path inside it in `inside` ("" when the path names the instance).
json* findObject(json& objects, const std::string& path, std::string& inside) {
    json* list = &objects;
    json* found = nullptr;
    std::size_t from = 0;
    inside.clear();
    while (from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string part =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        found = nullptr;
        if (list->is_array()) {
            for (auto& o : *list)
                if (o.is_object() && textMember(o, "name") == part) {
                    // Among siblings of the same name the first one wins.
                    found = &o;
                    break;
                }
        }
        if (!found) return nullptr;
        if (slash == std::string::npos) return found;
        // This comes before the look at "children" because the objects below an instance live in
        // its template, not here. For "A/B/C" with A an instance, A is returned and inside becomes
        // "B/C".
        if (found->contains("template")) {
            inside = path.substr(slash + 1);
            return found;
        }
        if (!found->contains("children")) return nullptr;
        list = &(*found)["children"];
        from = slash + 1;
    }
    return found;
}

// Edits objects in place. A throw may leave earlier overrides applied, which does no harm because
// the list is resolve's own copy and is discarded with it.
void applySet(json& objects, const json& sets, const std::string& label) {
    if (!sets.is_object()) throw LoadError(label + ": \"set\" must be an object");
    for (const auto& [key, value] : sets.items()) {
        const std::size_t dot = key.rfind('.');
        // Searching backwards from the last dot lets object names hold dots.
        // "GameManager/AppManager.nxtStgeString" has its slash at 11 and its dot at 22, giving the
        // path "GameManager", the type "AppManager" and the field "nxtStgeString".
        const std::size_t slash = key.rfind('/', dot);
        if (dot == std::string::npos || slash == std::string::npos || slash == 0 ||
            dot + 1 == key.size())
            throw LoadError(label + ": set \"" + key +
                            "\": expected \"object/path/Component.field\"");
        const std::string path = key.substr(0, slash),
                          type = key.substr(slash + 1, dot - slash - 1),
                          field = key.substr(dot + 1);
        std::string inside;
        json* object = findObject(objects, path, inside);
        if (!object)
            throw LoadError(label + ": set \"" + key + "\": the base has no object " + path);
        // Components are found by their type, so changing it would alter what other overrides
        // match.
        if (field == "type")
            throw LoadError(label + ": set \"" + key + "\": the type cannot be set");
        const auto ownComponent = [&](const json& o) {
            auto list = o.find("components");
            if (list == o.end() || !list->is_array()) return false;
            for (const auto& c : *list)
                if (c.is_object() && textMember(c, "type") == type) return true;
            return false;
        };
        // A component listed on the instance entry itself is edited directly further down; only
        // what must come from the template goes through "set".
        if (object->contains("template") && (!inside.empty() || !ownComponent(*object))) {
            // Into a template instance: the override joins the instance's own
            // "set", which the compiler checks against the template.
            json& instanceSet = (*object)["set"];
            // operator[] has just inserted a null if the key was missing, so a missing "set" and a
            // null one both start as an empty object.
            if (instanceSet.is_null()) instanceSet = json::object();
            if (!instanceSet.is_object())
                throw LoadError(label + ": set \"" + key +
                                "\": the instance's \"set\" is not an object");
            // With inside "B/C" the key becomes "B/C/Type.field", and with none just "Type.field".
            // An entry the instance already had under that key is replaced, so the scene's value
            // wins.
            instanceSet[(inside.empty() ? "" : inside + "/") + type + "." + field] = value;
            continue;
        }
        json* component = nullptr;
        if (object->contains("components") && (*object)["components"].is_array())
            for (auto& c : (*object)["components"])
                if (c.is_object() && textMember(c, "type") == type) {
                    component = &c;
                    break;
                }
        if (!component)
            throw LoadError(label + ": set \"" + key + "\": object " + path + " has no " + type);
        (*component)[field] = value;
    }
}

// chain holds the names of the bases entered so far, outermost first. label names the document at
// hand, while rootLabel names the scene first asked for and is used for faults of the chain as a
// whole.
json resolve(const json& doc, const std::string& label, const std::string& rootLabel,
             const SceneFileReader& readScene, std::vector<std::string>& chain) {
    if (!doc.is_object()) throw LoadError(label + ": a scene must be a JSON object");
    if (!doc.contains("base")) {
        for (const char* key : {"slots", "set"})
            if (doc.contains(key)) throw LoadError(label + ": \"" + key + "\" needs a \"base\"");
        return doc;
    }
    if (doc.contains("objects"))
        throw LoadError(label + ": a scene with a base puts its objects in \"slots\"");
    if (!doc["base"].is_string()) throw LoadError(label + ": \"base\" must be a scene name");
    const std::string baseName = doc["base"].get<std::string>();
    // Tested before the depth limit so a loop is reported as a loop. The first scene's own name is
    // not in chain, so A based on B based on A is caught when B comes up again: "B -> A -> B".
    for (const auto& seen : chain)
        if (seen == baseName) {
            std::string cycle;
            for (const auto& c : chain) cycle += c + " -> ";
            throw LoadError(rootLabel + ": the chain of bases loops: " + cycle + baseName);
        }
    // With a limit of 8, the eighth base is accepted and a ninth is refused.
    if (static_cast<int>(chain.size()) >= kMaxSceneBaseDepth)
        throw LoadError(rootLabel + ": more than " + std::to_string(kMaxSceneBaseDepth) +
                        " bases deep");
    chain.push_back(baseName);
    std::string baseLabel;
    json base;
    // Only the read is wrapped, so errors from deeper levels are not prefixed again at every
    // level.
    try {
        base = readScene(baseName, baseLabel);
    } catch (const LoadError& e) {
        throw LoadError(label + ": base " + baseName + ": " + e.what());
    }
    base = resolve(base, baseLabel, rootLabel, readScene, chain);
    chain.pop_back();

    const json slots = doc.value("slots", json::object());
    if (!slots.is_object()) throw LoadError(label + ": \"slots\" must be an object");
    json objects = json::array();
    std::vector<std::string> filled;
    for (const auto& entry : base.value("objects", json::array())) {
        if (!isSlot(entry)) {
            objects.push_back(entry);
            continue;
        }
        const std::string slot = entry["slot"].is_string() ? entry["slot"].get<std::string>() : "";
        if (auto it = slots.find(slot); it != slots.end()) {
            if (!it->is_array())
                throw LoadError(label + ": slot \"" + slot + "\" must be a list of objects");
            for (std::size_t i = 0; i < it->size(); ++i) {
                checkNames((*it)[i],
                           label + ": slot \"" + slot + "\" object " + std::to_string(i + 1));
                // An entry may itself be a slot marker: it is not expanded in this pass, but a
                // scene built on this one can fill it.
                objects.push_back((*it)[i]);
            }
            // An empty list also counts as filled: the marker goes, and later scenes can no longer
            // use that slot.
            filled.push_back(slot);
        } else {
            objects.push_back(entry);  // left for a scene further down the chain
        }
    }
    for (const auto& [name, _] : slots.items())
        if (std::find(filled.begin(), filled.end(), name) == filled.end())
            throw LoadError(label + ": base " + baseName + " has no slot \"" + name + "\"");
    // Runs after the slots are filled, so overrides can reach the objects this scene has just
    // added.
    if (doc.contains("set")) applySet(objects, doc["set"], label);
    json out = json::object();
    out["objects"] = std::move(objects);
    return out;
}

}  // namespace

json resolveSceneBase(const json& doc, const std::string& label, const SceneFileReader& readScene) {
    std::vector<std::string> chain;
    json out = resolve(doc, label, label, readScene, chain);
    // Slots no scene filled are simply empty.
    if (out.is_object() && out.contains("objects") && out["objects"].is_array()) {
        auto& objects = out["objects"];
        objects.erase(std::remove_if(objects.begin(), objects.end(), isSlot), objects.end());
    }
    return out;
}

}  // namespace engine
