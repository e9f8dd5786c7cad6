// Button prompts: the look each device gives an action, the key caps and the four movement arrows of
// the keyboard prompts, the touch buttons, the spacing of prompt rows, and the HUD arrow's delayed show.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "game/GameLevel.h"
#include "game/core/Game.h"
#include "game/localization/Localization.h"
#include "game/ui/hud/HUDArrowDirection.h"
#include "game/ui/prompts/GamepadButtonIcon.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "game/ui/prompts/HintManager.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "support/EngineFixture.h"

namespace {

using zot::PromptLook;
using S = PromptLook::Sprite;
using CT = eng::ControllerType;

// AxisX and AxisY are bound to the arrow keys in the map below, MoveX to D and Keypad4, so one
// setup covers both looks an axis prompt can take. The names here are the ones the map's bindings
// refer to.
const char* kService = R"({"actions": [
  {"name": "AxisX", "type": "axis"}, {"name": "AxisY", "type": "axis"}, {"name": "MoveX", "type": "axis"},
  {"name": "Attack0"}, {"name": "Jump"}, {"name": "Run"}]})";
const char* kKeyboard = R"({"type": "keyboard", "maps": [{"category": "Default", "layout": "Default", "bindings": [
  {"action": "AxisX", "element": "RightArrow", "pole": "positive"},
  {"action": "AxisX", "element": "LeftArrow", "pole": "negative"},
  {"action": "AxisY", "element": "UpArrow", "pole": "positive"},
  {"action": "AxisY", "element": "DownArrow", "pole": "negative"},
  {"action": "MoveX", "element": "D", "pole": "positive"}, {"action": "MoveX", "element": "Keypad4", "pole": "negative"},
  {"action": "Attack0", "element": "E"}, {"action": "Jump", "element": "Space"}, {"action": "Run", "element": "LeftShift"}]}]})";

class HUDPrompts : public test::EngineFixture {
protected:
    // Input is reached through static calls, so its bindings would outlive the test. Shutting it
    // down last clears them, also for tests that never called Keyboard().
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Input::Shutdown();
    }
    // A failed ASSERT in a helper leaves only the helper. The test goes on without bindings, so
    // look at this failure first when several follow it.
    void Keyboard() { ASSERT_TRUE(eng::Input::InitializeFromText(kService, {{"keyboard", kKeyboard}})); }

    // The animator comes back without a clip library. The tests give it one with SetLibrary while
    // the prompt's object is still inactive.
    eng::SpriteAnimator* Cap(const char* name, eng::Transform* parent) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetParent(parent);
        go->AddComponent<eng::ToolkitSprite>();
        return go->AddComponent<eng::SpriteAnimator>();
    }
    // The arrow, when asked for, is the label's first child. ArrowAngle finds it by that index, so
    // another child must not be added before it.
    eng::TextMesh* Label(const char* name, eng::Transform* parent, bool withArrow) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetParent(parent);
        if (withArrow) eng::GameObject::Create("Arrow")->transform()->SetParent(go->transform());
        return go->AddComponent<eng::TextMesh>();
    }
    // A null animator or one with no clip gives an empty string, so a missing clip fails the
    // comparison and doesn't crash the test.
    static std::string Clip(eng::SpriteAnimator* a) {
        return a && a->currentClip() ? a->currentClip()->name : std::string();
    }
    // Turns the x axis by the arrow's local rotation and reads its angle in whole degrees: an
    // arrow pointing down gives (0, -1), which is -90, and comes back as 270. A hidden arrow gives
    // -1, which no visible arrow can return. The label must have been made with an arrow.
    static float ArrowAngle(eng::TextMesh* t) {
        eng::Transform* arrow = t->transform()->GetChild(0);
        if (!arrow->gameObject()->activeInHierarchy()) return -1.0f;
        const eng::Vec3 right = arrow->localRotation() * eng::Vec3{1, 0, 0};
        float deg = std::atan2(right.y, right.x) * 180.0f / 3.14159265f;
        // Only angles below -0.5 are moved up by 360. A right arrow at -0.01 through rounding
        // error therefore stays 0 and doesn't become 360.
        return std::round(deg < -0.5f ? deg + 360.0f : deg);
    }
    // A library with the clip names prompts play.
    static eng::LibraryPtr PromptClips() {
        // The clips carry a name and no frames, which is enough because the tests compare names
        // only. Each call builds a new library, so no two caps share one.
        auto lib = std::make_shared<eng::AnimationLibrary>("prompts");
        for (const char* n : {"keybSmall", "keybLong", "cabSmall", "Generic"}) {
            eng::SpriteClip c;
            c.name = n;
            lib->AddClip(c);
        }
        return lib;
    }
};

TEST_F(HUDPrompts, EachDeviceGivesItsOwnLook) {
    struct Row {
        bool touch, cab;
        CT type;
        const char* button;
        const char* action;
        S sprite;
        const char* clip;
        bool tint;
        eng::Color color;
        // Tells a label that is left alone from one that is set to nothing. The gamepad rows
        // expect false and the touch rows true, though both have an empty label text.
        bool setsLabel;
        const char* label;
    } rows[] = {
        {false, false, CT::Joystick, "A", "Attack0", S::GAMEPAD, "xbONE_A", false, {}, false, ""},
        {false, false, CT::Joystick, "Right Shoulder", "Run", S::GAMEPAD, "xbONE_Right Shoulder", false, {}, false, ""},
        {false, false, CT::Keyboard, "Space", "Attack0", S::KEY, "keybLong", false, {}, true, "Space"},
        {false, false, CT::Keyboard, "E", "Attack0", S::KEY, "keybSmall", false, {}, true, "E"},
        {false, false, CT::Keyboard, "F1", "Attack0", S::KEY, "keybSmall", false, {}, true, "F1"},
        // Long key names are cut to what fits a cap.
        {false, false, CT::Keyboard, "Keypad 1", "Attack0", S::KEY, "keybLong", false, {}, true, "Num1"},
        {false, false, CT::Keyboard, "Left Shift", "Run", S::KEY, "keybLong", false, {}, true, "Shift"},
        {false, false, CT::Mouse, "Left Mouse Button", "Attack0", S::UNCHANGED, "", false, {}, false, ""},
        {true, false, CT::Keyboard, "E", "Attack0", S::KEY, "cabSmall", true, zot::Game::GetMobileColor("ATTACK0"),
         true, ""},
        {true, false, CT::Joystick, "A", "Attack1", S::KEY, "cabSmall", true, zot::Game::GetMobileColor("ATTACK1"),
         true, ""},
        {true, true, CT::Keyboard, "E", "", S::KEY, "cabSmall", false, {}, true, ""},  // touch wins over the cabinet
        {false, true, CT::Joystick, "A", "Grab", S::KEY, "cabSmall", true, zot::Game::GetActionCabBtn("Grab", 0).first,
         true, "3"},
    };
    // The trace names the button, the action and the mode, so a failing row can be found in the
    // table without counting.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.button) + " / " + r.action + (r.touch ? " touch" : "") + (r.cab ? " cab" : ""));
        const PromptLook look = zot::ChooseLook(r.touch, r.cab, r.type, r.button, r.action, 0);
        EXPECT_EQ(look.sprite, r.sprite);
        EXPECT_EQ(look.clip, r.clip);
        EXPECT_EQ(look.tint, r.tint);
        // Rows without a tint hold a default colour that means nothing, so the colour is compared
        // only where a tint is expected.
        if (r.tint) {
            EXPECT_EQ(look.color, r.color);
        }
        EXPECT_EQ(look.setLabel, r.setsLabel);
        EXPECT_EQ(look.label, r.label);
    }
    // The table takes its expected colours from the same function the look may use, so a changed
    // palette would pass there. This check pins one colour to fixed numbers.
    EXPECT_EQ(zot::Game::GetMobileColor("ATTACK0"), (eng::Color{119 / 255.0f, 229 / 255.0f, 121 / 255.0f, 1.0f}))
        << "the touch attack button is green";
}

TEST_F(HUDPrompts, ArrowKeysShowFourTurnedArrowsAndOtherKeysTheirCaps) {
    Keyboard();
    eng::GameObject* go = eng::GameObject::Create("Axis");
    // The object stays inactive until all its caps and labels are assigned, so the component is
    // not activated with empty references.
    go->SetActive(false);
    auto* axis = go->AddComponent<zot::KeyboardAxisIcon>();
    eng::Transform* root = go->transform();
    eng::SpriteAnimator* caps[4] = {Cap("R", root), Cap("L", root), Cap("U", root), Cap("D", root)};
    // Caps, labels and the expected angles below all use the order right, left, up, down. Changing
    // it in one array means changing it in all three.
    eng::TextMesh* names[4] = {Label("TR", root, true), Label("TL", root, true), Label("TU", root, true),
                               Label("TD", root, true)};
    for (eng::SpriteAnimator* c : caps) c->SetLibrary(PromptClips());
    axis->buttonR = caps[0], axis->buttonL = caps[1], axis->buttonU = caps[2], axis->buttonD = caps[3];
    axis->buttonTextR = names[0], axis->buttonTextL = names[1], axis->buttonTextU = names[2],
    axis->buttonTextD = names[3];
    go->SetActive(true);
    Step(1);

    axis->Initialize(0);
    const float angles[4] = {0, 180, 90, 270};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Either a disabled text or an inactive object passes here, but ArrowAngle returns -1
        // under an inactive label. Together the two checks require the label object to stay active
        // with only its text component disabled.
        EXPECT_FALSE(names[i]->enabled() && names[i]->gameObject()->activeInHierarchy())
            << "no key name beside an arrow";
        EXPECT_EQ(ArrowAngle(names[i]), angles[i]);
    }

    // A pair bound to letter and keypad keys shows caps sized by the name.
    axis->actionX = "MoveX";
    // These slots held arrows a moment ago, so the calls also test the way back: the text has to
    // be enabled again and the arrow hidden.
    axis->SetAxis(0, "MoveX", eng::Pole::Positive, caps[0], names[0]);
    axis->SetAxis(0, "MoveX", eng::Pole::Negative, caps[1], names[1]);
    EXPECT_EQ(names[0]->text(), "D");
    EXPECT_TRUE(names[0]->enabled()) << "the name shows again where an arrow was";
    EXPECT_EQ(Clip(caps[0]), "keybSmall");
    EXPECT_EQ(ArrowAngle(names[0]), -1.0f) << "arrow hidden";
    // The axis prompt shows the keypad key's full name, while the look table above expects Keypad
    // 1 to be cut to Num1.
    EXPECT_EQ(names[1]->text(), "Keypad 4");
    EXPECT_EQ(Clip(caps[1]), "keybLong");
}

TEST_F(HUDPrompts, KeyboardPromptsBecomeTouchButtonsInTouchPlay) {
    Keyboard();
    test::GameLevel level;
    ASSERT_TRUE(level.Load());
    // Builds a prompt inactive, wires it and then activates it, so the look it takes depends on
    // the input mode at the moment of the call. That is why Run is made only after touch play has
    // begun.
    auto make = [&](const char* action) {
        eng::GameObject* go = eng::GameObject::Create(action);
        go->SetActive(false);
        auto* icon = go->AddComponent<zot::KeyboardButtonIcon>();
        icon->actionID = action;
        icon->button = Cap("Cap", go->transform());
        icon->button->SetLibrary(PromptClips());
        icon->buttonText = Label("Name", go->transform(), false);
        go->SetActive(true);
        return icon;
    };
    zot::KeyboardButtonIcon* jump = make("Jump");
    zot::KeyboardButtonIcon* attack = make("Attack0");
    // Nobody calls Initialize for these two prompts. Activation and one frame must be enough to
    // give them their keyboard look.
    Step(1);
    EXPECT_EQ(Clip(jump->button.Get()), "keybLong");
    EXPECT_EQ(jump->buttonText->text(), "Space");
    EXPECT_EQ(Clip(attack->button.Get()), "keybSmall");
    EXPECT_EQ(attack->buttonText->text(), "E");

    eng::GameObject::Create("TouchControls")->AddComponent<zot::MobileInputManager>();
    // Set before TouchPlay is asserted, so that a connected controller can't decide the mode.
    level.game->controllerConnected = false;
    ASSERT_TRUE(zot::Game::TouchPlay());
    zot::KeyboardButtonIcon* run = make("Run");
    // This prompt was built with a keyboard look, so it is initialized again to pick up touch
    // play. Run needs no such call.
    attack->Initialize(0);
    Step(1);
    EXPECT_EQ(Clip(attack->button.Get()), "cabSmall");
    EXPECT_EQ(attack->button->gameObject()->GetComponent<eng::ToolkitSprite>()->color(),
              zot::Game::GetMobileColor("Attack0"));
    EXPECT_EQ(attack->buttonText->text(), "") << "a touch button carries no key name";
    // Run is drawn differently from Attack0: its cap sprite is disabled, and the localized action
    // name in size 16 stands alone.
    EXPECT_FALSE(run->button->gameObject()->GetComponent<eng::ToolkitSprite>()->enabled()) << "no cap for Run";
    EXPECT_EQ(run->buttonText->text(), zot::Localization::MobileAction("Run"));
    EXPECT_EQ(run->buttonText->fontSize(), 16);
}

TEST_F(HUDPrompts, RowsSpaceTheirPromptsByZoom) {
    using zot::HUDButtonCombo;
    // Prompt i sits at minus the second argument plus i times the third: -0.5, then -0.5 + 1.1 =
    // 0.6, then -0.5 + 2.2 = 1.7. The vectors are compared exactly, so arithmetic that rounds
    // differently can fail here.
    EXPECT_EQ(HUDButtonCombo::RowOffsets(3, 0.5f, 1.1f), (std::vector<float>{-0.5f, 0.6f, 1.7f})) << "combo, zoomed in";
    EXPECT_EQ(HUDButtonCombo::RowOffsets(3, 1.0f, 2.25f), (std::vector<float>{-1.0f, 1.25f, 3.5f})) << "combo, wide";
    EXPECT_EQ(HUDButtonCombo::RowOffsets(3, 0.0f, 2.25f), (std::vector<float>{0.0f, 2.25f, 4.5f})) << "psychic, wide";

    // A two-action row on a three-prompt row hides the third; in a sequence only the first animates.
    eng::GameObject* target = eng::GameObject::Create("Target");
    target->transform()->SetPosition({10, 0, 0});
    eng::GameObject* go = eng::GameObject::Create("Row");
    auto* row = go->AddComponent<HUDButtonCombo>();
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* h = eng::GameObject::Create("Hint");
        h->transform()->SetParent(go->transform());
        row->hints.emplace_back(h->AddComponent<zot::HUDButtonHint>());
    }
    Step(1);
    row->Show(nullptr, target->transform(), {"Attack0", "Attack1"}, {}, true);
    EXPECT_TRUE(row->hints[0]->visible());
    EXPECT_TRUE(row->hints[1]->visible());
    EXPECT_FALSE(row->hints[2]->visible());
    EXPECT_FALSE(row->hints[0]->stopAnimation);
    EXPECT_TRUE(row->hints[1]->stopAnimation);
    EXPECT_EQ(row->hints[1]->actionName, "Attack1");
    // The second prompt of the wide combo row: -1.0 + 2.25 = 1.25. The hidden third prompt doesn't
    // change the spacing of the others.
    EXPECT_FLOAT_EQ(row->hints[1]->_offset.x, 1.25f);

    // The followed element vanishing takes the prompt with it.
    eng::World::Destroy(target);
    // The prompt has to be gone within two frames. The row's reference then reads as null and
    // doesn't dangle.
    Step(2);
    EXPECT_EQ(row->hints[0].Get(), nullptr);
}

TEST_F(HUDPrompts, TheArrowShowsHalfASecondAfterShowAndAHideCancelsIt) {
    eng::GameObject* go = eng::GameObject::Create("Arrow");
    go->AddComponent<eng::ToolkitSprite>()->SetEnabled(false);
    auto* arrow = go->AddComponent<zot::HUDArrowDirection>();
    Step(1);
    ASSERT_EQ(zot::HUDArrowDirection::Instance(), arrow);
    arrow->Show(false);
    // The checks at 0.45 and 0.52 seconds lie on both sides of the half second, so small errors
    // from adding up 0.01 steps can't tip the result.
    Step(45, 0.01f);
    EXPECT_FALSE(arrow->IsVisible()) << "0.45 s";
    Step(7, 0.01f);
    EXPECT_TRUE(arrow->IsVisible()) << "0.52 s";

    arrow->Hide();
    arrow->Show(true);
    // The hide comes 0.3 seconds into the delay. The full second that follows would reveal a
    // delayed show that had survived it.
    Step(30, 0.01f);
    arrow->Hide();
    Step(100, 0.01f);
    EXPECT_FALSE(arrow->IsVisible()) << "hidden before its time, it never shows";

    // With hints switched off it neither shows nor stays shown.
    arrow->Show(false);
    Step(60, 0.01f);
    ASSERT_TRUE(arrow->IsVisible());
    // The switch is static and would stay off for later tests, so it is turned back on at the end.
    // The ASSERT stands before this line, so its failure can't leave the switch off.
    zot::HintManager::toggle = false;
    arrow->Show(false);
    Step(2, 0.01f);
    // The object itself is deactivated, not only its sprite, which is why this looks at activeSelf
    // and not at IsVisible.
    EXPECT_FALSE(go->activeSelf()) << "switched off at the next physics step";
    zot::HintManager::toggle = true;
}

}  // namespace
