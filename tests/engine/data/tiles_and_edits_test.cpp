// Two ways a file says more with less: a "tiles" entry that makes a grid of
// copies of one object, and an instance's "edit" that moves, renames or adds
// to the objects inside a template. Each must compile to exactly the tree
// the same objects written out in full give, and refuse bad values naming
// the file, the object and the value.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "engine/core/component.h"
#include "engine/data/asset_library.h"

using namespace engine;

namespace {

// Gives the scenes one field of each kind that treeOf can print: a number, a string, a single
// reference and a list of references. The JSON below reaches them by type and field name, as in
// "Probe.speed", so renaming either here breaks the scene texts.
class Probe : public Component {
  public:
    static constexpr const char* kTypeName = "Probe";
    static void describe(TypeBuilder<Probe>& t) {
        t.field("speed", &Probe::speed);
        t.field("label", &Probe::label);
        t.field("buddy", &Probe::buddy);
        t.field("others", &Probe::others);
    }
    float speed = 0;
    std::string label;
    ObjectRef buddy;
    std::vector<ObjectRef> others;
};

// Names, parents, transforms and field values of every node, in order.
std::string treeOf(const Blueprint& bp) {
    // Two trees count as equal when this text is equal, so a property has to be printed here
    // before the tests can compare it; of the scale that is x alone. Parents and references come
    // out as node numbers, which makes the order of the nodes part of the comparison.
    std::ostringstream out;
    for (std::size_t i = 0; i < bp.nodes.size(); ++i) {
        const auto& n = bp.nodes[i];
        out << i << ' ' << n.name << " parent=" << n.parent << " active=" << n.active
            << " pos=" << n.position.x << ',' << n.position.y << ',' << n.position.z
            << " scale=" << n.scale.x << '\n';
        for (const auto& c : n.components) {
            out << "  " << c.type->name;
            for (const auto& v : c.values) {
                out << ' ' << v.field->name << '=';
                for (const auto& item : v.items) {
                    // An item holds one alternative of a variant, and get_if gives null for the
                    // others, so at most one of these lines prints. The '#' keeps a reference to
                    // node 3 ("#3;") apart from the number 3 ("3;").
                    if (auto* f = std::get_if<float>(&item)) out << *f << ';';
                    if (auto* s = std::get_if<std::string>(&item)) out << *s << ';';
                    if (auto* r = std::get_if<NodeIndex>(&item)) out << '#' << r->index << ';';
                }
            }
            out << '\n';
        }
    }
    return out.str();
}

// gtest builds a new fixture for each test, so no test sees what another one loaded. Probe has to
// be registered before the first compile, because the scenes name it as a component type. The
// templates "Car" and "Panel" are used but not defined in the scene texts; they have to come from
// the library's asset folder.
class TilesAndEditsTest : public ::testing::Test {
  protected:
    void SetUp() override { registerComponent<Probe>(); }
    // For texts that must compile: a refusal throws out of here and fails the calling test.
    std::string tree(const std::string& text) {
        return treeOf(*library.compileSceneText(text, "test.json"));
    }
    // For texts that must be refused. One that compiles gives "accepted", which contains none of
    // the expected messages, so the check fails and shows that word. Only LoadError is caught;
    // another kind of exception escapes and fails the test.
    std::string errorOf(const std::string& text) {
        try {
            library.compileSceneText(text, "test.json");
        } catch (const LoadError& e) {
            return e.what();
        }
        return "accepted";
    }
    AssetLibrary library{LILYHOP_TEST_FIXTURES "/assets", {}};
};

TEST_F(TilesAndEditsTest, TilesCompileToTheObjectsWrittenOut) {
    // Three columns by two rows, a checkerboard of two variants, row names
    // of their own, a reference from outside to one tile.
    const std::string tiled = R"({"objects": [
      {"name": "Water", "children": [
        {"tiles": {"name": "W{x}_{row}", "columns": 3, "rows": 2, "at": [-1, 0.5, -20],
                   "step": [1, 2.5], "rowNames": ["lo", "hi"],
                   "object": {"tag": "Tile", "components": [{"type": "Probe", "speed": 1, "label": "a"}]},
                   "variants": [{"Probe.label": "even"}, {"Probe.label": "odd", "Probe.speed": 2}],
                   "layout": "checker"}}]},
      {"name": "Spotter", "components": [{"type": "Probe", "buddy": "Water/W0_hi"}]}]})";
    // Writes one tile in full. The position text holds x and y, as in "-1, 3", and z is -20 for
    // all, since a tile step has no z.
    auto tile = [](const char* name, const char* pos, const char* label, int speed) {
        return std::string(R"({"name": ")") + name + R"(", "tag": "Tile", "position": [)" + pos +
               R"(, -20], "components": [{"type": "Probe", "speed": )" + std::to_string(speed) +
               R"(, "label": ")" + label + R"("}]})";
    };
    // Tiles come row by row with the column running fastest. Column x is -1 + col * 1, giving -1,
    // 0, 1; row y is 0.5 + row * 2.5, giving 0.5 and 3. The checkerboard takes variant (col + row)
    // % 2, so "lo" reads even, odd, even and "hi" starts with odd. The even variant leaves speed
    // out and keeps the object's 1, while the odd one overrides it with 2.
    const std::string written =
        R"({"objects": [{"name": "Water", "children": [)" + tile("W-1_lo", "-1, 0.5", "even", 1) +
        "," + tile("W0_lo", "0, 0.5", "odd", 2) + "," + tile("W1_lo", "1, 0.5", "even", 1) + "," +
        tile("W-1_hi", "-1, 3", "odd", 2) + "," + tile("W0_hi", "0, 3", "even", 1) + "," +
        tile("W1_hi", "1, 3", "odd", 2) + R"(]},
      {"name": "Spotter", "components": [{"type": "Probe", "buddy": "Water/W0_hi"}]}]})";
    EXPECT_EQ(tree(tiled), tree(written));

    // A template instance as the tile, a layout grid, a single row whose y
    // step does not matter, names from the column index.
    const std::string cars = R"({"objects": [{"tiles": {
        "name": "Car{col}", "columns": 3, "at": [2, 1], "step": [-2, 0],
        "object": {"template": "Car", "set": {"Probe.speed": 7}},
        "variants": [{}, {"Wheel/Probe.label": "spare"}], "layout": ["010"]}}]})";
    // Without "rows" there is one row, so y stays 1 and x runs 2, 0, -2. The layout "010" gives
    // variant 1 to the middle car alone, and the empty variant 0 changes nothing. A variant adds
    // to the instance's own "set" instead of replacing it: Car1 keeps speed 7 and gains the
    // wheel's label.
    const std::string carsWritten = R"({"objects": [
      {"template": "Car", "name": "Car0", "position": [2, 1], "set": {"Probe.speed": 7}},
      {"template": "Car", "name": "Car1", "position": [0, 1], "set": {"Probe.speed": 7, "Wheel/Probe.label": "spare"}},
      {"template": "Car", "name": "Car2", "position": [-2, 1], "set": {"Probe.speed": 7}}]})";
    EXPECT_EQ(tree(cars), tree(carsWritten));
}

// A fault in the grid itself is reported under the unfilled name, "Back/T{x}_{y}". One that shows
// only once a tile is made is reported under that tile's own name, such as "Back/T0_0".
TEST_F(TilesAndEditsTest, BadTilesAreRefusedNamingTheFileTheObjectAndTheValue) {
    // The text passed in continues the "tiles" object after its name, so it must hold at least one
    // member and end without a comma. The object is left to the caller, which lets one case omit
    // it.
    auto tiles = [](const std::string& inner) {
        return R"({"objects": [{"name": "Back", "children": [{"tiles": {"name": "T{x}_{y}", )" +
               inner + "}}]}]}";
    };
    // The smallest valid object. Cases about other keys append it so that the value under test is
    // the only thing wrong.
    const std::string plain = R"("object": {"components": [{"type": "Probe"}]})";
    // Some limits need two values to trip. 100 columns and 100 rows are each allowed, but their
    // 10000 tiles are not. A y of 99999.5 passes for row 0, and the default step of 1 takes row 1
    // to 100000.5, so the error names the second tile. Layout rows count from 0: "02" is row 1,
    // and its 2 exceeds the last variant, 1. In the nested case both grids have exactly 4096 tiles
    // and pass their own cap, so the cap on the whole file has to stop them.
    const struct {
        std::string json, expected;
    } cases[] = {
        {tiles(R"("columns": -3, )" + plain),
         "test.json: object Back/T{x}_{y}: tiles: columns: -3 is below 1"},
        {tiles(R"("rows": 0, )" + plain), "tiles: rows: 0 is below 1"},
        {tiles(R"("rows": 1.5, )" + plain), "tiles: rows: expected a whole number, got 1.5"},
        {tiles(R"("columns": 100000, )" + plain), "tiles: columns: 100000 is more than 4096"},
        {tiles(R"("columns": 100, "rows": 100, )" + plain),
         "tiles: 100 x 100 tiles are more than 4096"},
        {tiles(R"("columns": 2, "step": [0, 1], )" + plain), "tiles: step: an x step of 0"},
        {tiles(R"("rows": 2, "step": [1, 0], )" + plain), "tiles: step: a y step of 0"},
        {tiles(R"("step": [1], )" + plain), "tiles: step: expected [x, y], got [1]"},
        {tiles(R"("rows": 2, "at": [0, 99999.5], )" + plain),
         "object Back/T0_100000.5: position: 100000.5 is outside"},
        {tiles(R"("colums": 2, )" + plain), "tiles: unknown key \"colums\""},
        {tiles(R"("object": {"name": "X"})"), "leave \"name\" out"},
        {tiles(R"("columns": 2)"), "tiles: needs the \"object\""},
        {tiles(R"("columns": 2, "columnNames": ["a"], )" + plain),
         "columnNames: expected a list of 2 names"},
        {tiles(R"("columns": 2, "variants": [{}], )" + plain),
         "\"variants\" and \"layout\" go together"},
        {tiles(R"("columns": 2, "rows": 2, "variants": [{}, {}], "layout": ["01", "02"], )" +
               plain),
         "tiles: layout: row 1 \"02\" is not 2 digits 0 .. 1"},
        {tiles(R"("variants": [{"Nope.speed": 1}], "layout": "checker", )" + plain),
         "object Back/T0_0: tiles: variant key \"Nope.speed\": the tile has no Nope"},
        {tiles(R"("variants": [{"Probe.speed": "fast"}], "layout": "checker", )" + plain),
         "object Back/T0_0: component Probe: field speed: expected float, got \"fast\""},
        {R"({"objects": [{"tiles": {"name": "Same", "columns": 2, )" + plain + "}}]}",
         "object Same: tiles: name: two tiles would both be \"Same\""},
        {R"({"objects": [{"tiles": {"name": "T{z}", )" + plain + "}}]}",
         "tiles: name: \"{z}\": only {x}, {y}, {col} and {row} are filled in"},
        {R"({"objects": [{"tiles": {"name": "T{x}"}, "name": "X"}]})", "unknown key \"name\""},
        // Tiles of tiles: 4096 x 4096 objects are refused once the file passes the cap.
        {R"({"objects": [{"tiles": {"name": "A{x}_{y}", "columns": 64, "rows": 64, "object": {"children": [
            {"tiles": {"name": "B{x}_{y}", "columns": 64, "rows": 64, "object": {}}}]}}}]})",
         "the file makes more than 100000 objects"},
    };
    for (const auto& c : cases) {
        // A case gives only the part of the message it is about, so the text around it may change
        // freely.
        const std::string message = errorOf(c.json);
        EXPECT_NE(message.find(c.expected), std::string::npos)
            << c.json << "\n  gave: " << message << "\n  wanted: " << c.expected;
    }
}

TEST_F(TilesAndEditsTest, EditsMoveRenameAndAddToATemplatesObjects) {
    // The template's own references (the root's buddy, the button's label)
    // follow the renamed object and the shifted nodes; the scene refers to
    // the new name and to the inserted object.
    const std::string edited = R"({"objects": [
      {"template": "Panel", "name": "Over", "active": true,
       "edit": {"Title": {"position": [0, 2.5], "after": [
                  {"name": "Line", "components": [{"type": "Probe", "label": "line", "buddy": "Over/Again"}]}]},
                "Retry": {"name": "Again", "scale": [2, 2]},
                "Menu": {"active": false, "after": [{"name": "Tail"}]}},
       "set": {"Again/Label/Probe.label": "once more"}},
      {"name": "Spotter", "components": [{"type": "Probe", "others": ["Over/Line", "Over/Again/Label"]}]}]})";
    // "after" inserts siblings right behind the edited object, giving Title, Line, Again, Menu,
    // Tail. Line pushes the nodes behind it up by one, so the template's references to Again, its
    // Label and Menu must move too, or treeOf prints other numbers. An edit changes just the keys
    // it lists: Again gets a scale but keeps its position [0, -1]. "set" goes by the new name,
    // Again/Label.
    const std::string written = R"({"objects": [
      {"name": "Over", "components": [{"type": "Probe", "buddy": "Over/Again", "others": ["Over/Title", "Over/Menu"]}],
       "children": [
        {"name": "Title", "position": [0, 2.5], "components": [{"type": "Probe", "label": "title"}]},
        {"name": "Line", "components": [{"type": "Probe", "label": "line", "buddy": "Over/Again"}]},
        {"name": "Again", "position": [0, -1], "scale": [2, 2],
         "components": [{"type": "Probe", "label": "retry", "buddy": "Over/Again/Label"}],
         "children": [{"name": "Label", "components": [{"type": "Probe", "label": "once more"}]}]},
        {"name": "Menu", "active": false, "position": [0, -2], "components": [{"type": "Probe", "label": "menu"}]},
        {"name": "Tail"}]},
      {"name": "Spotter", "components": [{"type": "Probe", "others": ["Over/Line", "Over/Again/Label"]}]}]})";
    EXPECT_EQ(tree(edited), tree(written));

    // An instance without a name appears as "Panel" in the paths. A '/' separates the steps of a
    // path, so a name containing one could not be referred to. Once Retry is renamed, "set" no
    // longer finds it under the old name. "after" wants a list even for a single object.
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"objects": [{"template": "Panel", "edit": {"Nope": {"position": [0, 0]}}}]})",
         "test.json: object Panel/Nope: edit: no such object in template \"Panel\""},
        {R"({"objects": [{"template": "Panel", "edit": {"Title": {"components": []}}}]})",
         "object Panel/Title: edit: unknown key \"components\""},
        {R"({"objects": [{"template": "Panel", "edit": {"": {"active": true}}}]})",
         "edit: \"\" names the root"},
        {R"({"objects": [{"template": "Panel", "edit": {"Title": {"name": "A/B"}}}]})",
         "object Panel/Title: edit: name: expected a name without '/'"},
        {R"({"objects": [{"template": "Panel", "edit": {"Title": {"position": [1e9, 0]}}}]})",
         "object Panel/Title: position: 1000000000.0 is outside"},
        {R"({"objects": [{"template": "Panel", "edit": {"Retry": {"name": "Again"}}, "set": {"Retry/Probe.speed": 1}}]})",
         "object Panel/Retry: component Probe: field speed: set: no such object"},
        {R"({"objects": [{"template": "Panel", "edit": {"Title": {"after": {"name": "X"}}}}]})",
         "edit: after: expected a list of objects"},
    };
    for (const auto& c : cases) {
        const std::string message = errorOf(c.json);
        EXPECT_NE(message.find(c.expected), std::string::npos)
            << c.json << "\n  gave: " << message << "\n  wanted: " << c.expected;
    }
}

}  // namespace
