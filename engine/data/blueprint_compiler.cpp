/*
 * Compiles the parsed JSON of a scene or template into a flat list of blueprint nodes, refusing
 * unknown keys and bad values with errors that say where they are. Entries are compiled depth
 * first: plain objects, tile grids that expand into objects, and template instances that copy the
 * nodes of a cached blueprint and then override them. A parent stands before its children in the
 * list, and a parallel list holds the path of each node; edits, overrides and the bounds check
 * depend on both. References between objects are only noted on the way and are resolved by path
 * once all nodes exist.
 */
#include "engine/data/blueprint_compiler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/data/asset_library.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Gives a value as short text for error messages. Invalid UTF-8 is replaced, because the default
// handler of dump() would throw its own exception while a LoadError is being put together.
std::string shown(const json& v) {
    // Files are refused beyond kMaxJsonNesting before they get here, so this
    // recursive printer is bounded.
    std::string s = v.dump(-1, ' ', false, json::error_handler_t::replace);
    // The cut leaves 57 bytes plus three dots, so the text is never longer than 60 bytes.
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

// %g keeps limits readable: 1000 is printed as "1000" and 0.5 as "0.5", where std::to_string would
// add zeros up to six decimals.
std::string shownLimit(double limit) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", limit);
    return text;
}

// A JSON number as a float, refused unless it is finite and within ±limit
// (a double beyond the float range would be undefined behaviour to convert).
float number(const json& v, const LoadContext& where, const char* what,
             double limit = kMaxFieldFloat) {
    if (!v.is_number())
        throw LoadError(where, std::string("expected ") + what + ", got " + shown(v));
    // The value is read as a double first, so the range can be judged before anything is narrowed
    // to float. The limit itself is accepted on both sides.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > limit)
        throw LoadError(where, std::string(what) + ": " + shown(v) + " is outside -" +
                                   shownLimit(limit) + " .. " + shownLimit(limit));
    return static_cast<float>(d);
}

// The caller chooses what a missing z means: 0 for positions and rotations, 1 for scales, so that
// a scale of [2, 2] becomes (2, 2, 1) and does not flatten the object.
Vec3 readVec(const json& v, const LoadContext& where, const char* what, float defaultZ,
             double limit = kMaxFieldFloat) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        throw LoadError(where,
                        std::string(what) + ": expected [x, y] or [x, y, z], got " + shown(v));
    Vec3 r{number(v[0], where, what, limit), number(v[1], where, what, limit), defaultZ};
    if (v.size() == 3) r.z = number(v[2], where, what, limit);
    return r;
}

// A whole JSON number that fits an int; anything else is refused.
int wholeNumber(const json& v, const LoadContext& where, const std::string& problem) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // The JSON library stores a whole number without a minus sign as unsigned and also answers
    // true to is_number_integer() for it, so the unsigned case has to be tested first. Comparing
    // as uint64 keeps values above the int64 range from wrapping.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax))
            return static_cast<int>(v.get<std::uint64_t>());
    } else if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= kMin && i <= kMax) return static_cast<int>(i);
    } else if (v.is_number_float()) {
        // A number written with a point or an exponent is accepted when it is whole: 5.0 and 1e3
        // give 5 and 1000. 5.5 is refused with the caller's message, while 3e9 is whole but too
        // large and falls through to the range message below.
        const double d = v.get<double>();
        if (std::isfinite(d) && std::floor(d) == d && d >= kMin && d <= kMax)
            return static_cast<int>(d);
        if (!std::isfinite(d) || std::floor(d) != d) throw LoadError(where, problem);
    } else {
        throw LoadError(where, problem);
    }
    // Reached only by whole numbers that do not fit, so the message speaks of the range and not of
    // the type.
    throw LoadError(where, shown(v) + " is outside the int range " + std::to_string(kMin) + " .. " +
                               std::to_string(kMax));
}

// Returns -1 for a character that is no hex digit, which readColor uses to spot a bad string.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color readColor(const json& v, const LoadContext& where) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, so the seven-character form is opaque. "#ff8000" fills the first
            // three channels with 255/255, 128/255 and 0/255, which is 1, about 0.502 and 0.
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
            // i steps over the '#' and then by pairs of digits while k counts channels. A bad
            // digit only clears ok; the string then falls through to the general colour error at
            // the end.
            for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
                int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
                if (hi < 0 || lo < 0) ok = false;
                ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {ch[0], ch[1], ch[2], ch[3]};
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        Color c;
        float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
        for (std::size_t i = 0; i < v.size(); ++i) {
            const float x = number(v[i], where, "colour");
            if (x < 0 || x > 1)
                throw LoadError(where, "colour: channel " + shown(v[i]) + " is outside 0 .. 1");
            *channels[i] = x;
        }
        return c;
    }
    throw LoadError(where,
                    "expected colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + shown(v));
}

// '/' separates the parts of a path, so a name that held one could not be told apart from a parent
// and its child.
bool validObjectName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos;
}

// Objects at the top have no parent path and get their bare name, without a leading '/'.
std::string childPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// A tile's coordinate as it appears in a generated name: "-4", "2.5".
std::string shownCoordinate(double v) {
    char text[32];
    // Nine significant digits hide the rounding of a computed coordinate: 0.1 * 3 is a little
    // above 0.3 as a double but is printed as "0.3".
    std::snprintf(text, sizeof text, "%.9g", v == 0 ? 0.0 : v);  // no "-0"
    return text;
}

// Sets "[child/path/]Component.field" to `value` on an object entry: on a
// template instance it joins the instance's "set"; on a plain object it
// replaces the field of the first component of that type.
void setOnEntry(json& obj, const std::string& key, const json& value, const LoadContext& where) {
    // For an instance the key is only stored. inlineTemplate checks and applies it once the
    // template's nodes exist, and a value already in "set" under the same key is replaced.
    if (obj.contains("template")) {
        json& set = obj["set"];
        if (set.is_null()) set = json::object();
        if (!set.is_object())
            throw LoadError(where, "set: expected { \"Component.field\": value }");
        set[key] = value;
        return;
    }
    // The key is split at its last '/' and then at the first dot after it, so object names in the
    // path may contain dots. "Body/Eye/Type.field" gives sub "Body/Eye" and compField
    // "Type.field".
    const auto slash = key.rfind('/');
    const std::string sub = slash == std::string::npos ? "" : key.substr(0, slash);
    const std::string compField = slash == std::string::npos ? key : key.substr(slash + 1);
    const auto dot = compField.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == compField.size())
        throw LoadError(where,
                        "tiles: variant key \"" + key + "\" is not [child/path/]Component.field");
    // Walks down the path one name at a time: for "Body/Eye" first part is "Body", then from moves
    // to 5 and part is "Eye". The tile is still raw JSON here, so only children written in the
    // entry itself are found, not those that a nested template would bring.
    json* target = &obj;
    for (std::size_t from = 0; !sub.empty() && from <= sub.size();) {
        const auto next = sub.find('/', from);
        const std::string part = sub.substr(from, next == std::string::npos ? next : next - from);
        json* found = nullptr;
        if (auto kids = target->find("children"); kids != target->end() && kids->is_array())
            for (auto& k : *kids)
                if (k.is_object() && k.value("name", json()) == part) found = &k;
        if (!found)
            throw LoadError(where,
                            "tiles: variant key \"" + key + "\": the tile has no child " + sub);
        target = found;
        if (next == std::string::npos) break;
        from = next + 1;
    }
    const std::string type = compField.substr(0, dot);
    if (auto comps = target->find("components"); comps != target->end() && comps->is_array())
        for (auto& c : *comps)
            if (c.is_object() && c.value("type", json()) == type) {
                // This writes into the tile's JSON. Whether the field exists and the value fits is
                // checked later, when compileComponent reads the entry.
                c[compField.substr(dot + 1)] = value;
                return;
            }
    throw LoadError(where, "tiles: variant key \"" + key + "\": the tile has no " + type);
}

}  // namespace

// Keeps references to the library and to the blueprint being filled, so both must outlive the
// compiler.
BlueprintCompiler::BlueprintCompiler(AssetLibrary& library, std::string file, Blueprint& out)
    : library_(library), file_(std::move(file)), out_(out) {
    out_.sourceFile = file_;
}

void BlueprintCompiler::compileScene(const json& doc) {
    LoadContext where{file_};
    if (!doc.is_object()) throw LoadError(where, "expected a JSON object at the top");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") throw LoadError(where, "unknown key \"" + it.key() + "\"");
    auto objs = doc.find("objects");
    if (objs == doc.end() || !objs->is_array())
        throw LoadError(where, "expected \"objects\": [ ... ]");
    // Entries at the top have parent -1, an empty parent path and depth 1. An empty list is
    // accepted and gives a blueprint without nodes.
    for (const json& o : *objs) compileEntry(o, -1, "", 1);
    // Both closing steps need the finished list. A reference may name an object that comes later
    // in the file, and edits may still rename or move nodes until the last entry is done.
    checkWorldBounds();
    resolveReferences();
}

void BlueprintCompiler::compileTemplate(const json& doc) {
    LoadContext where{file_};
    if (!doc.is_object()) throw LoadError(where, "expected a JSON object at the top");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "object") throw LoadError(where, "unknown key \"" + it.key() + "\"");
    auto obj = doc.find("object");
    if (obj == doc.end() || !obj->is_object())
        throw LoadError(where, "expected \"object\": { ... }");
    // The root is compiled with compileObject and not compileEntry, so a tile grid cannot be the
    // root. Thus a template has exactly one root, at node 0, which inlineTemplate relies on.
    compileObject(*obj, -1, "", 1);
    checkWorldBounds();
    resolveReferences();
}

// Writes only the keys that are present. On a template instance or an edited node the other
// properties therefore keep the values copied from the template. "name", "components", "children"
// and the instance keys are merely allowed here; the callers handle them.
void BlueprintCompiler::readObjectKeys(const json& obj, BlueprintNode& node,
                                       const LoadContext& where, bool isInstance) {
    static constexpr const char* kPlain[] = {"name",     "tag",   "active",     "position",
                                             "rotation", "scale", "components", "children"};
    // Unknown keys are refused, so a misspelt "postion" is an error and not an object left at its
    // default place. An instance may also carry "template", "set" and "edit".
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& k = it.key();
        bool known = std::find(std::begin(kPlain), std::end(kPlain), k) != std::end(kPlain) ||
                     (isInstance && (k == "template" || k == "set" || k == "edit"));
        if (!known) throw LoadError(where, "unknown key \"" + k + "\"");
    }
    if (auto t = obj.find("tag"); t != obj.end()) {
        if (!t->is_string()) throw LoadError(where, "tag: expected a string, got " + shown(*t));
        node.tag = t->get<std::string>();
    }
    if (auto a = obj.find("active"); a != obj.end()) {
        if (!a->is_boolean())
            throw LoadError(where, "active: expected true or false, got " + shown(*a));
        node.active = a->get<bool>();
    }
    if (auto p = obj.find("position"); p != obj.end())
        node.position = readVec(*p, where, "position", 0, kMaxPosition);
    if (auto r = obj.find("rotation"); r != obj.end()) {
        // A single number is a turn about z, the short form for flat scenes: 90 is the same as [0,
        // 0, 90].
        if (r->is_number()) {
            node.euler = {0, 0, number(*r, where, "rotation", kMaxRotation)};
        } else {
            node.euler = readVec(*r, where, "rotation", 0, kMaxRotation);
        }
    }
    if (auto s = obj.find("scale"); s != obj.end())
        node.scale = readVec(*s, where, "scale", 1, kMaxScale);
}

int BlueprintCompiler::compileObject(const json& obj, int parent, const std::string& parentPath,
                                     int depth) {
    // The name is not known yet, so errors up to that point show "?" below the parent.
    LoadContext where{file_, parentPath.empty() ? "" : parentPath + "/?"};
    // Checked before going any deeper, so this limit also bounds the recursion through
    // compileChildren and compileEntry.
    if (depth > kMaxObjectNesting)
        throw LoadError(where, "children nested more than " + std::to_string(kMaxObjectNesting) +
                                   " levels deep");
    if (!obj.is_object()) throw LoadError(where, "expected an object entry, got " + shown(obj));
    // An entry with "template" takes another route, in which the name is optional because the
    // template's root has one.
    if (obj.contains("template")) return inlineTemplate(obj, parent, parentPath, depth);

    auto n = obj.find("name");
    if (n == obj.end() || !n->is_string() || !validObjectName(n->get<std::string>()))
        throw LoadError(where, "every object needs a \"name\" without '/'");
    std::string path = childPath(parentPath, n->get<std::string>());
    where.objectPath = path;

    // The count is checked before the node is added, so the list never grows beyond kMaxObjects.
    checkObjectCount(1, where);
    // From here on the node is addressed by index. Compiling children appends to out_.nodes, which
    // may move the storage, so a reference held across that would dangle.
    int index = static_cast<int>(out_.nodes.size());
    out_.nodes.emplace_back();
    // paths_ runs parallel to out_.nodes: entry i is the path of node i. Code that adds, renames
    // or moves nodes has to keep the two in step.
    paths_.push_back(path);
    out_.nodes[index].name = n->get<std::string>();
    out_.nodes[index].parent = parent;
    readObjectKeys(obj, out_.nodes[index], where, false);

    if (auto comps = obj.find("components"); comps != obj.end()) {
        if (!comps->is_array()) throw LoadError(where, "components: expected a list");
        for (const json& c : *comps) compileComponent(c, index, where);
    }
    compileChildren(obj, index, path, where, depth);
    return index;
}

void BlueprintCompiler::compileChildren(const json& obj, int node, const std::string& path,
                                        const LoadContext& where, int depth) {
    auto kids = obj.find("children");
    if (kids == obj.end()) return;
    if (!kids->is_array()) throw LoadError(where, "children: expected a list");
    // Children are appended after their parent, which gives the order of parent before child that
    // the rest of the compiler counts on.
    for (const json& k : *kids) compileEntry(k, node, path, depth + 1);
}

void BlueprintCompiler::compileEntry(const json& entry, int parent, const std::string& parentPath,
                                     int depth) {
    // A tile grid may stand wherever an object entry may in a list. It expands into siblings at
    // this same depth and adds no group object of its own.
    if (entry.is_object() && entry.contains("tiles")) {
        compileTiles(entry, parent, parentPath, depth);
    } else {
        compileObject(entry, parent, parentPath, depth);
    }
}

void BlueprintCompiler::compileComponent(const json& comp, int node, const LoadContext& objWhere) {
    LoadContext where = objWhere;
    if (!comp.is_object())
        throw LoadError(where, "component entry: expected an object, got " + shown(comp));
    auto t = comp.find("type");
    if (t == comp.end() || !t->is_string())
        throw LoadError(where, "component entry without \"type\"");
    std::string typeName = t->get<std::string>();
    where.component = typeName;
    const ComponentType* type = componentRegistry().find(typeName);
    if (!type) throw LoadError(where, "unknown component type");

    BlueprintNode& n = out_.nodes[node];
    BlueprintComponent bc;
    bc.type = type;
    // The component is added before its fields are read, because setField finds it by node and
    // component index. An entry always adds a component; it never merges with one of the same
    // type.
    n.components.push_back(std::move(bc));
    int componentIndex = static_cast<int>(n.components.size()) - 1;
    // The JSON library keeps the keys of an object sorted, so fields are stored in alphabetical
    // order and not in the order of the file.
    for (auto it = comp.begin(); it != comp.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (key == "enabled") {
            if (!it->is_boolean()) throw LoadError(where, "enabled: expected true or false");
            out_.nodes[node].components[componentIndex].enabled = it->get<bool>();
            continue;
        }
        const FieldInfo* f = type->findField(key);
        LoadContext fieldWhere = where;
        fieldWhere.field = key;
        if (!f) throw LoadError(fieldWhere, "unknown field");
        setField(node, componentIndex, *f, *it, fieldWhere);
    }
}

// Sets one field of a component, replacing the value if the field already has one. That happens
// when an override hits a field that the template or an added object had set. A replacement covers
// the whole value: a list is exchanged, not extended.
void BlueprintCompiler::setField(int node, int componentIndex, const FieldInfo& field,
                                 const json& value, const LoadContext& where) {
    auto& values = out_.nodes[node].components[componentIndex].values;
    // Fields are matched by the address of their FieldInfo, so only the fields the file or
    // template sets take an entry in values.
    auto existing = std::find_if(values.begin(), values.end(),
                                 [&](const FieldValue& v) { return v.field == &field; });
    int valueIndex;
    if (existing != values.end()) {
        valueIndex = static_cast<int>(existing - values.begin());
        // Drop references pending for the value being replaced.
        std::erase_if(pending_, [&](const PendingRef& p) {
            // Without this the old reference would be resolved at the end and written over the new
            // value, or into an item that a shorter list no longer has.
            return p.node == node && p.component == componentIndex && p.value == valueIndex;
        });
    } else {
        values.push_back({&field, {}});
        valueIndex = static_cast<int>(values.size()) - 1;
    }
    std::vector<FieldScalar> items;
    if (field.isList) {
        if (!value.is_array())
            throw LoadError(where, std::string("expected a list of ") + fieldKindName(field.kind) +
                                       ", got " + shown(value));
        // The position in the list is passed along, so that a pending reference knows which item
        // to fill in. An empty list is accepted and leaves the field with no items.
        for (std::size_t i = 0; i < value.size(); ++i)
            items.push_back(parseScalar(value[i], field, where, node, componentIndex, valueIndex,
                                        static_cast<int>(i)));
    } else {
        items.push_back(parseScalar(value, field, where, node, componentIndex, valueIndex, 0));
    }
    out_.nodes[node].components[componentIndex].values[valueIndex].items = std::move(items);
}

// Converts one JSON value to the kind the field declares. The node, component, value and item
// indices are needed only for references to objects, which are noted here and filled in by
// resolveReferences.
FieldScalar BlueprintCompiler::parseScalar(const json& v, const FieldInfo& field,
                                           const LoadContext& where, int node, int component,
                                           int valueIndex, int item) {
    auto expect = [&](bool ok) {
        if (!ok)
            throw LoadError(
                where, std::string("expected ") + fieldKindName(field.kind) + ", got " + shown(v));
    };
    // For the kinds that refer to something by name, null stands for no reference. Any other value
    // that is not a string is refused.
    auto nameOrNone = [&]() -> std::string {
        if (v.is_null()) return "";
        expect(v.is_string());
        return v.get<std::string>();
    };
    switch (field.kind) {
        case FieldKind::Bool:
            expect(v.is_boolean());
            return v.get<bool>();
        case FieldKind::Int:
            return wholeNumber(v, where, std::string("expected int, got ") + shown(v));
        case FieldKind::Float:
            expect(v.is_number());
            return number(v, where, "float");
        case FieldKind::String:
            expect(v.is_string());
            return v.get<std::string>();
        case FieldKind::Vec2: {
            // A Vec2 must have exactly two numbers. A Vec3 field is more lenient, since readVec
            // also takes two and sets z to 0.
            expect(v.is_array() && v.size() == 2);
            return Vec2{number(v[0], where, "2D vector"), number(v[1], where, "2D vector")};
        }
        case FieldKind::Vec3:
            expect(v.is_array());
            return readVec(v, where, "3D vector", 0);
        case FieldKind::Color:
            return readColor(v, where);
        case FieldKind::Object:
        case FieldKind::Component: {
            std::string path = nameOrNone();
            // The target may not be compiled yet, so only its path and the slot to fill are
            // stored. The default NodeIndex returned below holds the place until then; if no path
            // is given, it stays.
            if (!path.empty()) pending_.push_back({node, component, valueIndex, item, path, where});
            return NodeIndex{};
        }
        case FieldKind::Template: {
            std::string name = nameOrNone();
            TemplateRef ref{name, nullptr};
            if (name.empty()) return ref;
            if (!AssetLibrary::isValidName(name))
                throw LoadError(where, "bad template name \"" + name + "\"");
            try {
                // This compiles the template on first use. A template that names itself in such a
                // field, directly or through others, is refused as a cycle, because it is still on
                // the library's stack.
                ref.blueprint = library_.templateForRef(name);
            } catch (const LoadError& e) {  // name the field that refers to it, too
                throw LoadError(where, "template \"" + name + "\": " + e.what());
            }
            return ref;
        }
        case FieldKind::Sprite: {
            std::string name = nameOrNone();
            SpriteRef ref{name, nullptr};
            if (name.empty()) return ref;
            // When no lookup is set the sprite stays null, so any name ends in the error below.
            // Sounds work the same way.
            if (library_.lookup().sprite) ref.sprite = library_.lookup().sprite(name);
            if (!ref.sprite) throw LoadError(where, "no sprite named \"" + name + "\"");
            return ref;
        }
        case FieldKind::Sound: {
            std::string name = nameOrNone();
            SoundRef ref{name, nullptr};
            if (name.empty()) return ref;
            if (library_.lookup().sound) ref.clip = library_.lookup().sound(name);
            if (!ref.clip) throw LoadError(where, "no sound named \"" + name + "\"");
            return ref;
        }
    }
    // Reached only for a field kind that no case above handles.
    throw LoadError(where, "unsupported field kind");
}

// Places a copy of a template below parent and applies the instance's own keys in a fixed order:
// plain keys of the root, "edit", "set", added components, added children. Returns the index of
// the copied root.
int BlueprintCompiler::inlineTemplate(const json& obj, int parent, const std::string& parentPath,
                                      int depth) {
    LoadContext where{file_, parentPath};
    const json& t = obj["template"];
    if (!t.is_string())
        throw LoadError(where, "template: expected a template name, got " + shown(t));
    std::string name = t.get<std::string>();
    if (!AssetLibrary::isValidName(name))
        throw LoadError(where, "bad template name \"" + name + "\"");
    // A name on the stack belongs to a template that is still being compiled, so including it
    // could never end. Testing here gives a message at the place of the instance.
    if (std::find(library_.inlining_.begin(), library_.inlining_.end(), name) !=
        library_.inlining_.end())
        throw LoadError(where, "template \"" + name + "\" includes itself");
    const Blueprint* found = nullptr;
    try {
        found = &library_.templ(name);
    } catch (const LoadError& e) {
        throw LoadError(where, "template \"" + name + "\": " + e.what());
    }
    const Blueprint& tb = *found;
    if (tb.nodes.empty()) throw LoadError(where, "template \"" + name + "\" is empty");

    // The instance keeps the root name of the template unless it gives its own. Two instances
    // without a name below one parent share a path, and a reference to that path is then refused
    // as ambiguous.
    std::string rootName = tb.nodes[0].name;
    if (auto n = obj.find("name"); n != obj.end()) {
        if (!n->is_string() || !validObjectName(n->get<std::string>()))
            throw LoadError(where, "name: expected a name without '/'");
        rootName = n->get<std::string>();
    }
    std::string rootPath = childPath(parentPath, rootName);
    where.objectPath = rootPath;

    // The whole template is counted at once, so an instance that does not fit is refused before
    // any node is copied.
    checkObjectCount(tb.nodes.size(), where);
    // Copy the template's nodes, shifting their node indices.
    int offset = static_cast<int>(out_.nodes.size());
    for (std::size_t i = 0; i < tb.nodes.size(); ++i) {
        BlueprintNode copy = tb.nodes[i];
        // With offset 10, a template node whose parent is 0 gets parent 10, and a reference to
        // node 3 becomes 13. The template's root has parent -1 and is hung below the instance's
        // parent. Negative references mean no target and must not be shifted.
        copy.parent = copy.parent < 0 ? parent : copy.parent + offset;
        for (auto& c : copy.components)
            for (auto& v : c.values)
                for (auto& item : v.items)
                    if (auto* ni = std::get_if<NodeIndex>(&item); ni && ni->index >= 0)
                        ni->index += offset;
        out_.nodes.push_back(std::move(copy));
        if (i == 0) {
            paths_.push_back(rootPath);
        } else {
            // The parent's path was pushed earlier in this loop, as parents come first in the
            // template too. Building on it carries the instance's root name down to all
            // descendants.
            paths_.push_back(paths_[offset + tb.nodes[i].parent] + "/" + tb.nodes[i].name);
        }
    }
    out_.nodes[offset].name = rootName;
    // Overrides only the properties of the root that the instance writes, such as its position,
    // and leaves the rest of the copy as the template has it.
    readObjectKeys(obj, out_.nodes[offset], where, true);
    // Edits run before "set", so keys in "set" have to use the new names. After an edit renames
    // "Eye" to "Lamp", the key is "Lamp/Type.field".
    if (auto edit = obj.find("edit"); edit != obj.end())
        applyEdits(*edit, offset, rootPath, name, where, depth);

    // Overrides: "Child/Path/Type.field" (no path = the instance root).
    if (auto set = obj.find("set"); set != obj.end()) {
        if (!set->is_object())
            throw LoadError(where, "set: expected { \"Component.field\": value }");
        for (auto it = set->begin(); it != set->end(); ++it) {
            const std::string& key = it.key();
            LoadContext w = where;
            auto slash = key.rfind('/');
            std::string sub = slash == std::string::npos ? "" : key.substr(0, slash);
            std::string compField = slash == std::string::npos ? key : key.substr(slash + 1);
            auto dot = compField.find('.');
            if (dot == std::string::npos)
                throw LoadError(w, "set: key \"" + key + "\" is not Component.field");
            // Under an instance "Level/Door", the key "Handle/Type.field" looks for the path
            // "Level/Door/Handle", and "Type.field" for "Level/Door" itself.
            std::string target = sub.empty() ? rootPath : rootPath + "/" + sub;
            w.objectPath = target;
            w.component = compField.substr(0, dot);
            w.field = compField.substr(dot + 1);
            int node = -1;
            // The nodes of this instance are the last in the list at this moment, so searching
            // from offset to the end covers them, with objects added by "after", and no earlier
            // part of the file.
            for (int i = offset; i < static_cast<int>(out_.nodes.size()); ++i)
                if (paths_[i] == target) node = i;
            if (node < 0) throw LoadError(w, "set: no such object in template \"" + name + "\"");
            auto& comps = out_.nodes[node].components;
            int ci = -1;
            // With several components of one type on the object, the first is the one that "set"
            // changes.
            for (int k = 0; k < static_cast<int>(comps.size()); ++k)
                if (comps[k].type->name == w.component) {
                    ci = k;
                    break;
                }
            if (ci < 0) throw LoadError(w, "set: the object has no such component");
            const FieldInfo* f = comps[ci].type->findField(w.field);
            if (!f) throw LoadError(w, "unknown field");
            setField(node, ci, *f, *it, w);
        }
    }
    // These join the components the template already has. They come after "set" has run, so no key
    // in "set" can address them.
    if (auto comps = obj.find("components"); comps != obj.end()) {
        if (!comps->is_array()) throw LoadError(where, "components: expected a list");
        for (const json& c : *comps) compileComponent(c, offset, where);
    }
    compileChildren(obj, offset, rootPath, where, depth);
    return offset;
}

// Expands a grid into columns x rows object entries, row by row, and compiles each like an entry
// written by hand. All settings are checked first, so the loop at the end only has to build names,
// positions and variants.
void BlueprintCompiler::compileTiles(const json& entry, int parent, const std::string& parentPath,
                                     int depth) {
    LoadContext where{file_, parentPath.empty() ? "" : parentPath + "/?"};
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (it.key() != "tiles") throw LoadError(where, "unknown key \"" + it.key() + "\"");
    const json& t = entry["tiles"];
    if (!t.is_object()) throw LoadError(where, "tiles: expected { \"name\": ..., ... }");
    static constexpr const char* kKeys[] = {"name",     "columns",     "rows",     "at",
                                            "step",     "columnNames", "rowNames", "object",
                                            "variants", "layout"};
    for (auto it = t.begin(); it != t.end(); ++it)
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
            throw LoadError(where, "tiles: unknown key \"" + it.key() + "\"");
    auto n = t.find("name");
    if (n == t.end() || !n->is_string() || n->get<std::string>().empty())
        throw LoadError(where, "tiles: needs a \"name\" such as \"Water{x}_{y}\"");
    const std::string pattern = n->get<std::string>();
    where.objectPath = childPath(parentPath, pattern);

    // A missing "columns" or "rows" counts as 1, so a single row needs only "columns". Zero and
    // negative numbers are refused.
    auto count = [&](const char* key) {
        auto c = t.find(key);
        if (c == t.end()) return 1;
        const std::string what = std::string("tiles: ") + key;
        const int v = wholeNumber(*c, where, what + ": expected a whole number, got " + shown(*c));
        if (v < 1) throw LoadError(where, what + ": " + shown(*c) + " is below 1");
        if (v > kMaxTiles)
            throw LoadError(where,
                            what + ": " + shown(*c) + " is more than " + std::to_string(kMaxTiles));
        return v;
    };
    const int columns = count("columns"), rows = count("rows");
    // The product is taken in long long, so that it is compared with the limit before it could
    // wrap in an int.
    if (static_cast<long long>(columns) * rows > kMaxTiles)
        throw LoadError(where, "tiles: " + std::to_string(columns) + " x " + std::to_string(rows) +
                                   " tiles are more than " + std::to_string(kMaxTiles));
    // Read as doubles, so a tile's position is the number its column and row
    // make, as if it were written in the file.
    double at[3] = {0, 0, 0}, step[2] = {1, 1};
    if (auto a = t.find("at"); a != t.end()) {
        // readVec is called only for its checks of shape and range. Its float result is dropped,
        // and the doubles are read again from the JSON.
        readVec(*a, where, "tiles: at", 0, kMaxPosition);
        for (std::size_t i = 0; i < a->size(); ++i) at[i] = (*a)[i].get<double>();
    }
    if (auto st = t.find("step"); st != t.end()) {
        if (!st->is_array() || st->size() != 2)
            throw LoadError(where, "tiles: step: expected [x, y], got " + shown(*st));
        readVec(*st, where, "tiles: step", 0, kMaxPosition);
        step[0] = (*st)[0].get<double>();
        step[1] = (*st)[1].get<double>();
    }
    // A step of 0 is allowed along an axis with a single row or column, where it is only ever
    // multiplied by 0.
    if (columns > 1 && step[0] == 0)
        throw LoadError(where, "tiles: step: an x step of 0 puts every column in one place");
    if (rows > 1 && step[1] == 0)
        throw LoadError(where, "tiles: step: a y step of 0 puts every row in one place");

    // Provides the texts for {col} and {row}. Without a list they are the indices "0", "1" and so
    // on; a list must name every column or row, so its length has to match.
    auto labels = [&](const char* key, int size) {
        std::vector<std::string> out;
        auto l = t.find(key);
        if (l == t.end()) {
            for (int i = 0; i < size; ++i) out.push_back(std::to_string(i));
            return out;
        }
        const std::string what = std::string("tiles: ") + key;
        if (!l->is_array() || static_cast<int>(l->size()) != size)
            throw LoadError(where, what + ": expected a list of " + std::to_string(size) +
                                       " names, got " + shown(*l));
        for (const json& s : *l) {
            if (!s.is_string()) throw LoadError(where, what + ": " + shown(s) + " is not a name");
            out.push_back(s.get<std::string>());
        }
        return out;
    };
    const auto columnNames = labels("columnNames", columns);
    const auto rowNames = labels("rowNames", rows);

    auto o = t.find("object");
    if (o == t.end() || !o->is_object())
        throw LoadError(where, "tiles: needs the \"object\" each tile is a copy of");
    // Both keys are written into each copy below, so a value given here would be silently lost. It
    // is refused instead.
    for (const char* key : {"name", "position"})
        if (o->contains(key))
            throw LoadError(where, std::string("tiles: object: the tiles give each tile its ") +
                                       key + "; leave \"" + key + "\" out");

    // Variants: override maps ("[child/path/]Component.field": value), and
    // the layout that says which tile takes which.
    std::vector<const json*> variants;
    if (auto v = t.find("variants"); v != t.end()) {
        // A layout row picks a variant with one character per tile, so ten variants, 0 to 9, are
        // the most it can express.
        if (!v->is_array() || v->empty() || v->size() > 10)
            throw LoadError(where, "tiles: variants: expected a list of 1 to 10 override maps");
        for (const json& m : *v) {
            if (!m.is_object())
                throw LoadError(where,
                                "tiles: variants: expected { \"Component.field\": value }, "
                                "got " +
                                    shown(m));
            // The pointers refer into the entry's JSON, which is not changed while the tiles are
            // built.
            variants.push_back(&m);
        }
    }
    auto layout = t.find("layout");
    // The two sides differ exactly when one of the keys is present without the other: variants
    // would have no choice made among them, or the layout nothing to choose from.
    if (variants.empty() != (layout == t.end()))
        throw LoadError(where, "tiles: \"variants\" and \"layout\" go together");
    std::vector<std::string> grid;  // one string of variant digits per row
    bool checker = false;
    if (layout != t.end()) {
        if (layout->is_string() && layout->get<std::string>() == "checker") {
            checker = true;
        } else {
            // One string is needed for each row and one digit for each column. The first string
            // belongs to the row at the start position, so with a positive y step it describes the
            // row with the smallest y.
            if (!layout->is_array() || static_cast<int>(layout->size()) != rows)
                throw LoadError(where, "tiles: layout: expected \"checker\" or " +
                                           std::to_string(rows) + " rows of variant digits");
            for (std::size_t r = 0; r < layout->size(); ++r) {
                const json& line = (*layout)[r];
                const std::string text = line.is_string() ? line.get<std::string>() : "";
                // The highest digit allowed depends on the list: with three variants '0', '1' and
                // '2' pass and '3' is reported.
                const auto bad = std::find_if(text.begin(), text.end(), [&](char c) {
                    return c < '0' || c >= static_cast<char>('0' + variants.size());
                });
                if (!line.is_string() || static_cast<int>(text.size()) != columns ||
                    bad != text.end())
                    throw LoadError(where, "tiles: layout: row " + std::to_string(r) + " " +
                                               shown(line) + " is not " + std::to_string(columns) +
                                               " digits 0 .. " +
                                               std::to_string(variants.size() - 1));
                grid.push_back(text);
            }
        }
    }

    std::vector<std::string> names;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // Multiplying from the start, instead of adding the step each time, keeps rounding
            // errors from piling up along a row. With a start of -4 and a step of 4 the columns
            // lie at -4, 0, 4.
            const double x = at[0] + step[0] * col, y = at[1] + step[1] * row;
            std::string name;
            for (std::size_t i = 0; i < pattern.size(); ++i) {
                if (pattern[i] != '{') {
                    name += pattern[i];
                    continue;
                }
                // Without a closing brace, key stays empty and ends in the error below, so close
                // is a real position whenever it is assigned to i. For the pattern "Water{x}_{y}"
                // at (-4, 2.5) the result is "Water-4_2.5".
                const auto close = pattern.find('}', i);
                const std::string key =
                    close == std::string::npos ? "" : pattern.substr(i + 1, close - i - 1);
                if (key == "x")
                    name += shownCoordinate(x);
                else if (key == "y")
                    name += shownCoordinate(y);
                else if (key == "col")
                    name += columnNames[static_cast<std::size_t>(col)];
                else if (key == "row")
                    name += rowNames[static_cast<std::size_t>(row)];
                else
                    throw LoadError(where, "tiles: name: \"" + pattern.substr(i) +
                                               "\": only {x}, {y}, {col} and {row} are filled in");
                i = close;
            }
            // The check is on the finished name, since a column or row label may bring in a '/'.
            if (!validObjectName(name))
                throw LoadError(where, "tiles: name: \"" + name + "\" is not a name without '/'");
            // Siblings with equal names would share a path and could not be referred to. This
            // happens when the pattern leaves out a varying axis, such as "Water{x}" with two
            // rows, or when a label is repeated.
            if (std::find(names.begin(), names.end(), name) != names.end())
                throw LoadError(where, "tiles: name: two tiles would both be \"" + name +
                                           "\" (use {x}, {y}, {col} or {row})");
            names.push_back(name);

            // Each tile gets its own copy of the JSON, so the overrides of one variant do not leak
            // into the next tile.
            json tile = *o;
            tile["name"] = name;
            // The position is written back as JSON doubles and read by readObjectKeys. That is
            // where a tile that lies beyond the position limit is refused, even if the start and
            // step are within it.
            tile["position"] = json::array({x, y, at[2]});
            if (!variants.empty()) {
                // The checker pattern goes by col + row: with two variants neighbours alternate,
                // so (0,0) takes 0, (1,0) takes 1 and (1,1) takes 0 again. With three variants it
                // forms diagonal stripes. Otherwise the digit in the grid is the index.
                const std::size_t pick =
                    checker
                        ? static_cast<std::size_t>(col + row) % variants.size()
                        : static_cast<std::size_t>(
                              grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] -
                              '0');
                LoadContext w = where;
                w.objectPath = childPath(parentPath, name);
                for (auto it = variants[pick]->begin(); it != variants[pick]->end(); ++it)
                    setOnEntry(tile, it.key(), *it, w);
            }
            compileObject(tile, parent, parentPath, depth);
        }
    }
}

// Changes objects inside an instance: first all targets are looked up, then properties and names
// are changed, and finally the objects of "after" are inserted. The phases are separate because
// renaming changes paths and inserting changes indices.
void BlueprintCompiler::applyEdits(const json& edits, int offset, const std::string& rootPath,
                                   const std::string& templateName, const LoadContext& where,
                                   int depth) {
    if (!edits.is_object())
        throw LoadError(where, "edit: expected { \"child/path\": { \"position\": ... } }");
    struct Edit {
        int node;
        const json* changes;
        LoadContext where;
        int depth;
    };
    // Every target is found by its path in the template before any is
    // renamed, so the edits do not depend on one another.
    std::vector<Edit> list;
    // The end is taken before anything is inserted, so the search sees the nodes of the template
    // copy only.
    const int end = static_cast<int>(out_.nodes.size());
    for (auto it = edits.begin(); it != edits.end(); ++it) {
        const std::string& key = it.key();
        LoadContext w = where;
        w.objectPath = rootPath + "/" + key;
        if (key.empty())
            throw LoadError(where, "edit: \"\" names the root; set its keys on the instance");
        int node = -1;
        // The search begins behind the root, which is changed by the instance's own keys instead.
        for (int i = offset + 1; i < end; ++i)
            if (paths_[i] == w.objectPath) node = i;
        if (node < 0)
            throw LoadError(w, "edit: no such object in template \"" + templateName + "\"");
        if (!it->is_object())
            throw LoadError(w, "edit: expected { \"position\": ..., ... }, got " + shown(*it));
        for (auto k = it->begin(); k != it->end(); ++k) {
            // Components and children are not among the keys. Fields are changed through "set",
            // and new objects come in as siblings through "after".
            static constexpr const char* kKeys[] = {"name",     "tag",   "active", "position",
                                                    "rotation", "scale", "after"};
            if (std::find(std::begin(kKeys), std::end(kKeys), k.key()) == std::end(kKeys))
                throw LoadError(w, "edit: unknown key \"" + k.key() + "\"");
        }
        list.push_back(
            {node, &*it, w, depth + 1 + static_cast<int>(std::count(key.begin(), key.end(), '/'))});
    }
    for (auto& e : list) {
        // A copy is stripped for readObjectKeys, which does not know "after". The name is handled
        // here, because renaming also has to update paths.
        json plain = *e.changes;
        plain.erase("after");
        plain.erase("name");
        readObjectKeys(plain, out_.nodes[e.node], e.where, false);
        auto n = e.changes->find("name");
        if (n == e.changes->end()) continue;
        if (!n->is_string() || !validObjectName(n->get<std::string>()))
            throw LoadError(e.where, "edit: name: expected a name without '/', got " + shown(*n));
        const std::string oldPath = paths_[e.node];
        // Built from the parent's present path, so it is right even if an earlier edit has already
        // renamed the parent.
        const std::string newPath =
            childPath(paths_[out_.nodes[e.node].parent], n->get<std::string>());
        out_.nodes[e.node].name = n->get<std::string>();
        // Descendants come later in the list, so the scan can start at the node itself. Renaming
        // "Body" to "Trunk" turns "Door/Body/Eye" into "Door/Trunk/Eye"; the added '/' in the test
        // keeps "Door/Body2" out.
        for (int i = e.node; i < static_cast<int>(paths_.size()); ++i)
            if (paths_[i] == oldPath || paths_[i].starts_with(oldPath + "/"))
                paths_[i] = newPath + paths_[i].substr(oldPath.size());
    }
    // Objects placed after an object of the template become its next
    // siblings: compiled at the end, then moved behind its subtree. The last
    // target goes first, so the earlier targets keep their places.
    std::sort(list.begin(), list.end(),
              [](const Edit& a, const Edit& b) { return a.node > b.node; });
    for (const auto& e : list) {
        auto after = e.changes->find("after");
        if (after == e.changes->end()) continue;
        if (!after->is_array()) throw LoadError(e.where, "edit: after: expected a list of objects");
        const int node = e.node;
        // Finds the first index behind the target's subtree, which is contiguous in the list. It
        // is computed anew for each edit, so objects already inserted deeper in the subtree are
        // counted.
        int stop = node + 1;
        auto inside = [&](int i) {
            // Parents have smaller indices than their children, so once the climb falls below node
            // it can no longer meet it and may stop.
            for (int p = out_.nodes[i].parent; p >= node; p = out_.nodes[p].parent)
                if (p == node) return true;
            return false;
        };
        while (stop < static_cast<int>(out_.nodes.size()) && inside(stop)) ++stop;
        const int parent = out_.nodes[node].parent;
        const int from = static_cast<int>(out_.nodes.size());
        for (const json& o : *after) compileEntry(o, parent, paths_[parent], e.depth);
        // stop lies behind node, and the remaining edits have smaller indices, so their nodes are
        // not shifted by the move.
        moveNodesTo(from, stop);
    }
}

// Moves the nodes from index from to the end of the list so that they start at to, and corrects
// every index that points at a shifted node: parents, resolved references and pending ones.
void BlueprintCompiler::moveNodesTo(int from, int to) {
    const int end = static_cast<int>(out_.nodes.size());
    const int moved = end - from;
    // Nothing was added, or the new nodes already stand in the right place.
    if (to >= from || moved == 0) return;
    auto remap = [&](int i) {
        // With ten nodes, from 8 and to 3, the nodes 8 and 9 become 3 and 4, while 3 to 7 become 5
        // to 9. Indices below 3 stay, including the -1 of a node without a parent.
        if (i < to || i >= end) return i;
        return i >= from ? i - (from - to) : i + moved;
    };
    for (auto& node : out_.nodes) {
        node.parent = remap(node.parent);
        for (auto& c : node.components)
            for (auto& v : c.values)
                for (auto& item : v.items)
                    if (auto* ni = std::get_if<NodeIndex>(&item); ni && ni->index >= 0)
                        ni->index = remap(ni->index);
    }
    // The pending references hold the node that owns the field. Left as they were,
    // resolveReferences would write into another object.
    for (auto& p : pending_) p.node = remap(p.node);
    // Both lists are rotated by the same amount, since a node and its path must keep the same
    // index. The order within the moved block and within the shifted one is unchanged.
    std::rotate(out_.nodes.begin() + to, out_.nodes.begin() + from, out_.nodes.end());
    std::rotate(paths_.begin() + to, paths_.begin() + from, paths_.end());
}

void BlueprintCompiler::checkObjectCount(std::size_t adding, const LoadContext& where) const {
    // adding is a whole template's node count when an instance is placed, and 1 for a plain
    // object. Exactly kMaxObjects is still allowed.
    if (out_.nodes.size() + adding > static_cast<std::size_t>(kMaxObjects))
        throw LoadError(where, "the file makes more than " + std::to_string(kMaxObjects) +
                                   " objects (with its templates and tiles)");
}

void BlueprintCompiler::checkWorldBounds() {
    // Each value is within its own limit, but parents multiply: a chain of
    // scales of 1000 overflows a float in 13 levels. Bound what the chain
    // can reach (parents come before their children in the node list).
    struct Reach {
        double scale, extent;  // largest |scale| and |x| + |y| + |z| in world units
    };
    // Filled front to back in one pass, as the entry of a parent is complete before any child
    // reads it. Doubles are used so the products can be compared with the limits before they would
    // overflow a float.
    std::vector<Reach> reach(out_.nodes.size());
    for (std::size_t i = 0; i < out_.nodes.size(); ++i) {
        const BlueprintNode& n = out_.nodes[i];
        const Reach up = n.parent >= 0 ? reach[static_cast<std::size_t>(n.parent)] : Reach{1, 0};
        const double local =
            std::max({std::fabs(n.scale.x), std::fabs(n.scale.y), std::fabs(n.scale.z)});
        const double offset =
            std::fabs(n.position.x) + std::fabs(n.position.y) + std::fabs(n.position.z);
        // A bound, not the exact position: rotation is ignored and the axes are added up. A root
        // at (5, 0, 0) with scale 10 has extent 5; its child at (2, 3, 0) reaches 5 + 10 * 5 = 55.
        // The node's own scale affects only its children's offsets.
        reach[i] = {up.scale * local, up.extent + up.scale * offset};
        const LoadContext where{file_, paths_[i]};
        if (reach[i].scale > kMaxScale)
            throw LoadError(where, "scale: with its parents' scales it reaches " +
                                       shownLimit(reach[i].scale) + ", more than " +
                                       shownLimit(kMaxScale));
        if (reach[i].extent > kMaxWorldExtent)
            throw LoadError(where, "position: with its parents' positions and scales it reaches " +
                                       shownLimit(reach[i].extent) + " world units, more than " +
                                       shownLimit(kMaxWorldExtent));
    }
}

// Runs once, after all nodes have their final place and path, so references have to use the names
// given by edits. References inside an inlined template were resolved when that template was
// compiled and are not looked up here.
void BlueprintCompiler::resolveReferences() {
    // A multimap keeps objects with equal paths side by side. Sharing a path is allowed as long as
    // no reference uses it; a reference that does is refused, because it would be unclear which
    // object is meant.
    std::multimap<std::string, int> byPath;
    for (int i = 0; i < static_cast<int>(paths_.size()); ++i) byPath.emplace(paths_[i], i);
    for (const PendingRef& p : pending_) {
        auto range = byPath.equal_range(p.path);
        if (range.first == range.second)
            throw LoadError(p.where, "no object \"" + p.path + "\" in this file");
        if (std::next(range.first) != range.second)
            throw LoadError(p.where, "more than one object has the path \"" + p.path + "\"");
        FieldValue& v = out_.nodes[p.node].components[p.component].values[p.value];
        int target = range.first->second;
        // A field for a component also stores only the index of the object. The check here makes
        // sure that the object has at least one component the field accepts.
        if (v.field->kind == FieldKind::Component) {
            // The referenced object must carry a component of the declared type.
            bool found = false;
            for (const auto& c : out_.nodes[target].components)
                if (v.field->acceptsType(*c.type)) found = true;
            if (!found)
                throw LoadError(p.where,
                                "object \"" + p.path + "\" has no " + v.field->componentTypeName);
        }
        // Replaces the placeholder left by parseScalar. In a list p.item selects the entry; for a
        // single value it is 0.
        v.items[p.item] = NodeIndex{target};
    }
}

}  // namespace engine
