// Key names, binding queries and keyboard remapping.
#include "InputTestSupport.h"

#include <algorithm>

using namespace eng;

namespace test {
namespace {

// Checks key names and numbers, queries that list an action's bindings, replacing bindings, and
// loading input settings that contain mistakes. Queries fill a vector owned by the caller, and a
// record from it can be handed back to the map it came from to choose the binding to replace.
// Scripted key lines take effect only when Frame reaches their number, so Script comes before the
// Frame calls and frames are played in order. The loading tests set the input system up again from
// text and then look at both the logged messages and what is left to use.
TEST(KeyCodeTest, NumberingAndNames) {
    // A key has two names: one equal to its enumerator and one for display. They differ for keys
    // such as Return, which is displayed as "Enter".
    struct Row {
        KeyCode code;
        int number;
        const char* saved;
        const char* prompt;
    };
    const Row rows[] = {
        {KeyCode::Backspace, 8, "Backspace", "Backspace"},
        {KeyCode::Return, 13, "Return", "Enter"},
        {KeyCode::Escape, 27, "Escape", "Escape"},
        {KeyCode::Space, 32, "Space", "Space"},
        {KeyCode::Alpha1, 49, "Alpha1", "1"},
        {KeyCode::A, 97, "A", "A"},
        {KeyCode::Z, 122, "Z", "Z"},
        {KeyCode::Keypad1, 257, "Keypad1", "Keypad 1"},
        {KeyCode::UpArrow, 273, "UpArrow", "Up Arrow"},
        {KeyCode::LeftArrow, 276, "LeftArrow", "Left Arrow"},
        {KeyCode::F1, 282, "F1", "F1"},
        {KeyCode::RightShift, 303, "RightShift", "Right Shift"},
        {KeyCode::LeftShift, 304, "LeftShift", "Left Shift"},
        {KeyCode::LeftControl, 306, "LeftControl", "Left Control"},
        {KeyCode::LeftAlt, 308, "LeftAlt", "Left Alt"},
    };
    for (const auto& r : rows) {
        // The number is pinned as well as the names, so inserting or reordering enumerators shows
        // up here.
        EXPECT_EQ(static_cast<int>(r.code), r.number) << r.saved;
        EXPECT_EQ(KeyCodeName(r.code), r.saved);
        EXPECT_EQ(KeyElementName(r.code), r.prompt);
        EXPECT_EQ(KeyCodeFromName(r.saved), r.code);
        // Lookup takes either name, so "Enter" and "Return" both give KeyCode::Return.
        EXPECT_EQ(KeyCodeFromName(r.prompt), r.code);
        // Round trip through the scancode: two listed keys sharing one scancode could not both
        // come back as themselves.
        EXPECT_EQ(KeyCodeFromScancode(ScancodeFromKeyCode(r.code)), r.code) << r.saved;
    }
    // Left and right modifiers are different keys.
    EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_LSHIFT), KeyCode::LeftShift);
    EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_RSHIFT), KeyCode::RightShift);
    EXPECT_EQ(KeyCodeFromName("NotAKey"), KeyCode::None);
    // A code without a name still gets a readable text built from its number, while an unknown
    // name turns into None.
    EXPECT_EQ(KeyElementName(static_cast<KeyCode>(200)), "Key 200");
}

TEST_F(InputTest, BindingsOfAnActionAreSortedByIndexAndDescribed) {
    InputPlayer* p = Input::Player(0);
    std::vector<ActionBinding> out{ActionBinding{}};  // cleared first
    // With false, bindings in switched-off maps are listed too, which is why mapEnabled can be
    // false below; with true they are left out.
    p->BindingsOf(Input::ActionId("Menu_Abort"), Input::KeyboardController(), false, out);
    ASSERT_EQ(out.size(), 2u);
    // The order is part of the contract: the checks below, and callers that take the first entry,
    // depend on it.
    EXPECT_LT(out[0].index, out[1].index);
    EXPECT_EQ(out[0].elementName, "H");
    EXPECT_EQ(out[1].keyCode, KeyCode::Escape);
    EXPECT_EQ(out[0].mapCategoryId, 2);
    EXPECT_FALSE(out[0].mapEnabled);
    p->BindingsOf(Input::ActionId("Menu_Abort"), Input::KeyboardController(), true, out);
    EXPECT_TRUE(out.empty());  // the menu maps are off

    // This overload takes a kind of controller instead of one particular controller.
    p->BindingsOf(Input::ActionId("AxisX"), ControllerType::Keyboard, true, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].elementName, "D");
    // Each key drives one direction of the axis, so one action has two records, and only the pole
    // tells D from A.
    EXPECT_EQ(out[0].pole, Pole::Positive);
    EXPECT_EQ(out[0].elementType, ElementType::Axis);  // a key on an axis action
    EXPECT_EQ(out[1].elementName, "A");
    EXPECT_EQ(out[1].pole, Pole::Negative);

    // Asks for the default binding by controller kind and ids, without going through a player or
    // one of its maps.
    EXPECT_EQ(Input::DefaultElementName("keyboard", 1, 1, Input::ActionId("AxisX"), Pole::Positive), "Right Arrow");
    EXPECT_EQ(Input::DefaultElementName("gamepad", 1, 0, Input::ActionId("Grab"), Pole::Positive), "Y");
    EXPECT_EQ(Input::DefaultElementName("gamepad", 1, 1, Input::ActionId("Grab"), Pole::Positive), "");
}

TEST_F(InputTest, RebindingTakesEffectAndIsFoundByTheElementQuery) {
    InputPlayer* p = Input::Player(0);
    ControllerMap* map = p->KeyboardMap("BeatEmUp", "Default");
    ASSERT_NE(map, nullptr);
    const int attack = Input::ActionId("Attack0");
    const int axisX = Input::ActionId("AxisX");
    EXPECT_TRUE(map->IsKeyBound(KeyCode::G));
    // K has to be free at the start, otherwise finding it later would not prove that the
    // replacement put it there.
    EXPECT_FALSE(map->IsKeyBound(KeyCode::K));

    ASSERT_TRUE(map->ReplaceBinding(attack, Pole::Positive, KeyAssignment{KeyCode::K}));
    // The pole picks which of the axis's two keys is replaced, so the positive one is left alone.
    // The assignment repeats element type and pole because the new key has to push the axis
    // towards -1.
    ASSERT_TRUE(map->ReplaceBinding(axisX, Pole::Negative,
                                    KeyAssignment{KeyCode::LeftArrow, ElementType::Axis, Pole::Negative}));
    // No key is released, so in frame 3 G and K are still held; the later checks depend on that.
    Script("1 key G down\n2 key K down\n3 key LeftArrow down\n");
    Frame(0);
    Frame(1);
    // G is physically down in this frame, so the silence comes from the map and not from the
    // device.
    EXPECT_FALSE(p->GetButton(attack));  // the old key no longer attacks
    Frame(2);
    EXPECT_TRUE(p->GetButtonDown(attack));
    Frame(3);
    EXPECT_FLOAT_EQ(p->GetAxis(axisX), -1.0f);

    std::vector<ActionBinding> found;
    p->BindingsOf(attack, Input::KeyboardController(), true, found);
    // Exactly one record: the replacement took the old binding's place and did not add a second
    // key to the action.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].keyCode, KeyCode::K);
    EXPECT_EQ(found[0].elementName, "K");
    EXPECT_TRUE(map->IsKeyBound(KeyCode::K));
    // The second argument names an action to ignore, so giving an action the key it already has
    // does not count as a conflict.
    EXPECT_FALSE(map->IsKeyBound(KeyCode::K, attack));  // bound, but only to the action being rebound
    // The map's button list shows the new names; the second player's map is untouched.
    std::vector<ActionBinding> all;
    map->Bindings(all);
    // Compares the display name with its space, not the enumerator name "LeftArrow".
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const auto& b) { return b.elementName == "Left Arrow"; }));
    EXPECT_TRUE(Input::Player(1)->KeyboardMap("BeatEmUp", "Alternative")->IsKeyBound(KeyCode::Keypad1));

    // Replacing through a query record, and refusals.
    EXPECT_EQ(map->FirstKeyDown(), KeyCode::LeftArrow);
    // The record found above stands for the K binding, so no action or pole has to be given.
    ASSERT_TRUE(map->ReplaceBinding(found[0], KeyAssignment{KeyCode::Alpha1}));
    EXPECT_FALSE(map->ReplaceBinding(found[0], KeyAssignment{KeyCode::None}));
    // B is an ordinary key, but the record was read from player 0's map, and player 1's map has no
    // such binding to replace.
    EXPECT_FALSE(
        Input::Player(1)->KeyboardMap("BeatEmUp", "Alternative")->ReplaceBinding(found[0], KeyAssignment{KeyCode::B}));
}

TEST_F(InputTest, FirstKeyDownOfAMapAndRawPolling) {
    ControllerMap* alt = Input::Player(1)->KeyboardMap("BeatEmUp", "Alternative");
    ControllerMap* def = Input::Player(0)->KeyboardMap("BeatEmUp", "Default");
    Script("1 key Keypad2 down\n1 key F5 down\n2 key F5 up\n");
    Frame(0);
    Frame(1);
    EXPECT_EQ(alt->FirstKeyDown(), KeyCode::Keypad2);  // read even though player 1 has no keyboard
    // Two keys went down in this frame, yet neither belongs to this map: FirstKeyDown reports only
    // keys its own map binds.
    EXPECT_EQ(def->FirstKeyDown(), KeyCode::None);
    std::vector<KeyCode> held;
    Keyboard::KeysHeld(held);
    // Vector equality compares order as well, so Keypad2 has to come before F5.
    EXPECT_EQ(held, (std::vector<KeyCode>{KeyCode::Keypad2, KeyCode::F5}));
    Frame(2);
    EXPECT_TRUE(Keyboard::GetKeyUp(KeyCode::F5));
    EXPECT_TRUE(Keyboard::GetKey(KeyCode::Keypad2));
    // Still held but no longer new: GetKeyDown is true only in the frame of the press, GetKey
    // until the release.
    EXPECT_FALSE(Keyboard::GetKeyDown(KeyCode::Keypad2));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(InputTest, BrokenContentIsLoggedAndSkipped) {
    // The second "Fire" repeats a name and costs one warning; the first stays in use. No
    // categories or layouts are declared here, yet "Default" can be used for both below.
    const std::string service =
        R"({"actions": [{"name": "Fire"}, {"name": "Move", "type": "axis"}, {"name": "Fire"}]})";
    // Of the five binding entries only Space for Fire and RightArrow for Move are usable. The
    // others fail on an unknown action, an unknown key and an entry that is not an object.
    const std::string keyboard = R"({"type": "keyboard", "maps": [
        {"category": "Default", "layout": "Default", "bindings": [
            {"action": "Fire", "element": "Space"},
            {"action": "Nope", "element": "Space"},
            {"action": "Fire", "element": "NoSuchKey"},
            {"action": "Move", "element": "RightArrow"},
            42]},
        {"category": "Nowhere", "layout": "Default", "bindings": []}]})";
    // The result is false because something was refused, not because nothing was loaded: the good
    // map is in use afterwards.
    EXPECT_FALSE(Input::InitializeFromText(
        service, {{"keyboard", keyboard}, {"gamepad", "{not json"}, {"toaster", R"({"type": "toaster"})"}}));
    EXPECT_EQ(errors.size(), 2u);    // the broken file and the unknown kind
    // Counted out: 1 + 3 + 1. Mistakes inside a readable file are warnings, while a file that
    // cannot be used at all is an error.
    EXPECT_EQ(warnings.size(), 5u);  // duplicate action, three bad bindings, unknown category
    ControllerMap* m = Input::Player(0)->KeyboardMap("Default", "Default");
    ASSERT_NE(m, nullptr);
    // Each bad binding drops out alone and does not take the map around it along.
    EXPECT_EQ(m->bindings().size(), 2u);
    // What survived still works.
    Script("1 key Space down\n1 key RightArrow down\n");
    Frame(0);
    Frame(1);
    EXPECT_TRUE(Input::Player(0)->GetButtonDown("Fire"));
    EXPECT_FLOAT_EQ(Input::Player(0)->GetAxis("Move"), 1.0f);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Values of the right kind but outside what the service has are taken into range, or left out, and said.
TEST_F(InputTest, OutOfRangeCountsAndPlayersAreSaid) {
    struct Case {
        std::string service;
        const char* warning;
        std::size_t players;
        bool player0HasKeyboard;
    };
    // Only a fragment: each case adds the braces around it and the field under test.
    const std::string fire = R"("actions": [{"name": "Fire"}])";
    // A count is moved to the nearest end of the range, so -1 gives 1 player and 99 gives 16. A
    // player number is not moved: 99 is dropped, the keyboard list is then empty, and player 0
    // gets no keyboard instead of falling back to the default. With no count given there are four
    // players.
    const Case cases[] = {
        {"{" + fire + R"(, "players": {"count": -1}})",
         "Input: players count -1 in input service text is outside 1..16; 1 is used", 1, true},
        {"{" + fire + R"(, "players": {"count": 99}})", "players count 99", 16, true},
        {"{" + fire + R"(, "assignment": {"keyboard": [99]}})",
         "Input: assignment keyboard names player 99 in input service text, but there are players 0..3; left out", 4,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // Messages pile up over the loop, and a match left from an earlier case would spoil the
        // count.
        warnings.clear();
        Input::InitializeFromText(c.service, {});
        // Exactly one match, so a warning that is missing and one that is repeated both fail.
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&](const std::string& w) { return w.find(c.warning) != std::string::npos; }),
                  1);
        EXPECT_EQ(Input::Players().size(), c.players);
        ASSERT_NE(Input::Player(0), nullptr);
        EXPECT_EQ(Input::Player(0)->hasKeyboard(), c.player0HasKeyboard);
    }
}

// Values of the wrong kind: each is one error naming the file and the field, the entry holding it is
// left out, and the rest of the file still loads.
TEST_F(InputTest, WrongKindsRefuseTheirEntry) {
    // Shared by most cases, so fireBound shows whether the damage stayed within the faulty entry
    // or reached this map.
    const std::string goodMap = R"({"category": "Default", "layout": "Default",
                                    "bindings": [{"action": "Fire", "element": "Space"}]})";
    struct Case {
        const char* name;
        std::string service;
        std::string keyboard;
        const char* field;
        bool fireBound;  // whether the good keyboard map still binds Fire
    };
    const std::string fire = R"({"name": "Fire"})";
    // What is lost depends on which entry holds the bad value. A bad category id drops only that
    // category, and the valid one after it keeps the map working. With "actions" as an object
    // there is no Fire at all, so the good map has nothing to bind. A bad "element" or "invert"
    // drops its binding, and a bad "type" the whole keyboard file.
    const std::vector<Case> cases = {
        {"category id as text", R"({"categories": [{"id": "one", "name": "Default"}, {"id": 0, "name": "Default"}],
            "actions": [)" + fire + "]}",
         R"({"type": "keyboard", "maps": [)" + goodMap + "]}", "\"id\"", true},
        {"player count as text", R"({"actions": [)" + fire + R"(], "players": {"count": "four"}})",
         R"({"type": "keyboard", "maps": [)" + goodMap + "]}", "\"count\"", true},
        {"action name as number", R"({"actions": [{"name": 7}, )" + fire + "]}",
         R"({"type": "keyboard", "maps": [)" + goodMap + "]}", "\"name\"", true},
        {"actions as object", R"({"actions": {"name": "Fire"}})", R"({"type": "keyboard", "maps": [)" + goodMap + "]}",
         "\"actions\"", false},
        {"assignment entry as text", R"({"actions": [)" + fire + R"(], "assignment": {"keyboard": ["0"]}})",
         R"({"type": "keyboard", "maps": [)" + goodMap + "]}", "\"keyboard\"", true},
        {"map category as number", R"({"actions": [)" + fire + "]}",
         R"({"type": "keyboard", "maps": [{"category": 1, "layout": "Default", "bindings": []}, )" + goodMap + "]}",
         "\"category\"", true},
        {"map type as number", R"({"actions": [)" + fire + "]}", R"({"type": 3, "maps": []})", "\"type\"", false},
        {"binding element as number", R"({"actions": [)" + fire + "]}",
         R"({"type": "keyboard", "maps": [{"category": "Default", "layout": "Default",
             "bindings": [{"action": "Fire", "element": 32}]}]})",
         "\"element\"", false},
        {"invert as text", R"({"actions": [)" + fire + "]}",
         R"({"type": "keyboard", "maps": [{"category": "Default", "layout": "Default",
             "bindings": [{"action": "Fire", "element": "Space", "invert": "yes"}]}]})",
         "\"invert\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // Every case returns false, including those in which Fire still ends up bound.
        EXPECT_FALSE(Input::InitializeFromText(c.service, {{"keyboard.json", c.keyboard}}));
        // Has to stop the test here, because errors.front() is read further down.
        ASSERT_FALSE(errors.empty());
        // One and the same message has to name both the field and its source. The field is
        // searched with its quotes, so "id" cannot match inside a longer word.
        const bool named = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.field) != std::string::npos &&
                   (e.find("keyboard.json") != std::string::npos || e.find("input service") != std::string::npos);
        });
        EXPECT_TRUE(named) << errors.front();
        // Players have to exist even after a faulty settings text, and the next line uses the
        // pointer.
        ASSERT_NE(Input::Player(0), nullptr);
        ControllerMap* m = Input::Player(0)->KeyboardMap("Default", "Default");
        // A missing map and a map without bindings both count as "not bound", since the cases do
        // not say which of the two is left.
        EXPECT_EQ(m != nullptr && !m->bindings().empty(), c.fireBound);
    }
}

}  // namespace
}  // namespace test
