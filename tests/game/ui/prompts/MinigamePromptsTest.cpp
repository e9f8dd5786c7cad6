// The minigame and skill prompts: key caps sized by the key's name on both the party hint and the skill
// icon, the swapped confirm and abort buttons, the left stick chosen for a two-stick axis, and the
// slap-burst prompt on a touch screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/GameLevel.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/fx/ZotGFXS.h"
#include "game/ui/prompts/HUDButtonMG.h"
#include "game/ui/prompts/HUDPlayerSkillButton.h"
#include "game/ui/prompts/MGButtonHint.h"
#include "support/EngineFixture.h"

namespace {

// AxisX is the one action declared as an axis; the rest are buttons. The keyboard and gamepad maps
// below bind elements by these names, so an action renamed here has to be renamed in them as well.
const char* kService =
    R"({"actions": [{"name": "AxisX", "type": "axis"}, {"name": "Attack0"}, {"name": "Attack1"}, {"name": "Block"},
  {"name": "Menu_Confirm"}, {"name": "Menu_Abort"}]})";
// The key names carry the cases: "F1" has two characters and takes the small cap, "Tab" has three
// and takes the long one, and "Keypad 2" is the name that has to be shortened. AxisX has no key
// here, so only a pad can answer for it.
const char* kKeyboard = R"({"type": "keyboard", "maps": [{"category": "Default", "layout": "Default", "bindings": [
  {"action": "Attack0", "element": "F1"}, {"action": "Attack1", "element": "Keypad 2"}, {"action": "Block", "element": "Tab"},
  {"action": "Menu_Confirm", "element": "Return"}, {"action": "Menu_Abort", "element": "Escape"}]}]})";
// The right stick stands before the left one, so a lookup that simply took the first binding of
// AxisX would answer "Right Stick X" and fail the two-stick test.
const char* kGamepad = R"({"type": "gamepad", "maps": [{"category": "Default", "layout": "Default", "bindings": [
  {"action": "AxisX", "element": "Right Stick X", "type": "axis"},
  {"action": "AxisX", "element": "Left Stick X", "type": "axis"}, {"action": "Attack0", "element": "A"}]}]})";

class MinigamePrompts : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(eng::Input::InitializeFromText(kService, {{"keyboard", kKeyboard}, {"gamepad", kGamepad}}));
        ASSERT_TRUE(level.Load());
        // The prompts take a false value as touch play. With true, a test starts on key names and
        // clears the flag itself when it wants the touch look.
        level.game->controllerConnected = true;
    }
    // The swap flag is static and outlives the fixture. Left set, it would turn Menu_Confirm into
    // Menu_Abort for the hints of later tests.
    void TearDown() override {
        zot::Main::invertedConfirmAbortButton = false;
        EngineFixture::TearDown();
        eng::Input::Shutdown();
    }
    // Hangs a sprite and an animator under the prompt, with a library made on the spot. The clips
    // have names and empty frames but no pictures, as the tests read only which clip was chosen
    // and which frame it stands on.
    static eng::SpriteAnimator* Animator(const char* name, eng::Transform* parent) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetParent(parent);
        go->AddComponent<eng::ToolkitSprite>();
        auto* a = go->AddComponent<eng::SpriteAnimator>();
        auto lib = std::make_shared<eng::AnimationLibrary>("prompts");
        // Prompts pick their clips by name from this list, so a test that expects another clip has
        // to add its name here.
        for (const char* n : {"keybSmall", "keybLong", "cabSmall", "Generic", "key_big", "xbONE_A", "xbONE_A_big",
                              "xbONE_X_big", "xbONE_Left Stick X", "xbONE_Right Stick X"}) {
            eng::SpriteClip c;
            c.name = n;
            // Two frames let a pressed icon be told from a resting one: SetPressed is expected to
            // stand on frame 1.
            c.frames.resize(2);
            lib->AddClip(c);
        }
        a->SetLibrary(lib);
        return a;
    }
    // A missing animator and an animator without a clip both give an empty string, so a prompt
    // that chose nothing fails a comparison instead of dereferencing null.
    static std::string Clip(const eng::Ref<eng::SpriteAnimator>& a) {
        return a.Get() && a->currentClip() ? a->currentClip()->name : std::string();
    }
    // The object stays inactive until the animators, the action and the label are in place,
    // because activation is when a prompt first acts on its fields: the swapped-button test below
    // sees actionID rewritten by it.
    template <class T>
    T* Make(const char* name, const char* action = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        T* p = go->AddComponent<T>();
        p->gamepadButton = Animator("Pad", go->transform());
        p->keyboardButton = Animator("Key", go->transform());
        // Prompt types with an actionID also call their label keyboardTextMesh; the others call it
        // keyboardText and take their action elsewhere. For those the action argument is dropped
        // without notice.
        if constexpr (requires { p->actionID; }) {
            p->actionID = action ? action : "";
            eng::GameObject* t = eng::GameObject::Create("Label");
            t->transform()->SetParent(go->transform());
            p->keyboardTextMesh = t->AddComponent<eng::TextMesh>();
        } else {
            eng::GameObject* t = eng::GameObject::Create("Label");
            t->transform()->SetParent(go->transform());
            p->keyboardText = t->AddComponent<eng::TextMesh>();
        }
        go->SetActive(true);
        return p;
    }
    test::GameLevel level;
};

// The prompt art has a clip for every name a prompt may ask for: each gamepad element small, each
// button big as well, the key caps and the cabinet's button and stick.
TEST_F(MinigamePrompts, ThePromptArtHoldsEveryClipAPromptCanAskFor) {
    auto art = eng::AnimationLibrary::Load("hud_prompts");
    ASSERT_NE(art, nullptr);
    std::vector<std::string> wanted{"Generic", "keybSmall", "keybLong", "key_big", "cabSmall", "cabJoystick"};
    for (const char* button :
         {"A", "B", "X", "Y", "Back", "Guide", "Start", "Left Stick Button", "Right Stick Button", "Left Shoulder",
          "Right Shoulder", "Left Trigger", "Right Trigger", "D-Pad Up", "D-Pad Down", "D-Pad Left", "D-Pad Right"}) {
        // A button needs two clips, the plain name and the same name with "_big" added; the
        // sticks' axes below need only the plain one.
        wanted.push_back(zot::ZotGFXS::GetButtonAnimationName(button));
        wanted.push_back(zot::ZotGFXS::GetButtonAnimationName(button) + "_big");
    }
    for (const char* axis : {"Left Stick X", "Left Stick Y", "Right Stick X", "Right Stick Y"})
        wanted.push_back(zot::ZotGFXS::GetButtonAnimationName(axis));
    for (const std::string& clip : wanted) EXPECT_NE(art->GetClipByName(clip), nullptr) << clip;
}

TEST_F(MinigamePrompts, KeyCapsAreSizedByTheKeysName) {
    auto* hint = Make<zot::MGButtonHint>("Hint", "Attack0");
    auto* skill = Make<zot::HUDPlayerSkillButton>("Skill");
    Step(1);
    hint->Show();
    skill->Show(eng::Input::Player(0), "Attack0");
    EXPECT_EQ(Clip(hint->keyboardButton), "keybSmall") << "F1";
    EXPECT_EQ(Clip(skill->keyboardButton), "keybSmall");
    EXPECT_EQ(hint->keyboardTextMesh->text(), "F1");
    // A changed actionID shows only after the next Show, so the hint is shown again for the new
    // key.
    hint->actionID = "Block";
    hint->Show();
    skill->Show(eng::Input::Player(0), "Block");
    EXPECT_EQ(Clip(hint->keyboardButton), "keybLong") << "Tab";
    EXPECT_EQ(Clip(skill->keyboardButton), "keybLong");
    EXPECT_FALSE(skill->keyboardButton->isPlaying()) << "the skill icon stands still";
    skill->SetPressed();
    // Since the icon does not play, the pressed look has to be set as a frame: 1 is the second of
    // the two.
    EXPECT_EQ(skill->keyboardButton->currentFrame(), 1);

    // Touch play: a coloured touch button without a key name.
    level.game->controllerConnected = false;
    // The same hint last showed "Tab" on a long cap, so this also proves that the old label is
    // cleared and the cap replaced.
    hint->Show();
    EXPECT_EQ(Clip(hint->keyboardButton), "cabSmall");
    EXPECT_EQ(hint->keyboardTextMesh->text(), "");
    EXPECT_EQ(hint->keyboardButton->gameObject()->GetComponent<eng::ToolkitSprite>()->color(),
              zot::Game::GetMobileColor("Block"));
}

TEST_F(MinigamePrompts, SwappedConfirmAndAbortShowTheAbortButton) {
    zot::Main::invertedConfirmAbortButton = true;
    eng::GameObject* go = eng::GameObject::Create("Hint");
    // Built by hand instead of through Make: the swap happens on activation, and looking up a key
    // needs neither animators nor a label.
    go->SetActive(false);
    auto* hint = go->AddComponent<zot::MGButtonHint>();
    hint->actionID = "Menu_Confirm";
    go->SetActive(true);
    EXPECT_EQ(hint->actionID, "Menu_Abort");
    EXPECT_EQ(hint->GetActionButton("Menu_Abort"), "Escape");
}

TEST_F(MinigamePrompts, AnAxisOnBothSticksShowsTheLeftOne) {
    const int id = eng::Input::ConnectVirtualPad("Xbox Scripted Pad");
    Step(1);
    eng::Controller* pad = eng::Input::FindController(id);
    ASSERT_NE(pad, nullptr);
    // The pad is handed to player 0, because the lookup below goes through that player's own
    // controllers.
    eng::Input::Player(0)->AddController(pad, true);
    EXPECT_EQ(zot::MGButtonHint::GetActionButton(eng::Input::Player(0), "AxisX"), "Left Stick X");
    EXPECT_EQ(zot::MGButtonHint::GetActionButton(eng::Input::Player(0), "Attack0"), "A");
}

// A touch screen has no pad, yet the slap-burst prompt draws the pad letters for the touch buttons.
TEST_F(MinigamePrompts, OnATouchScreenTheSlapBurstPromptShowsPadLetters) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_MINIGAMETEST"));
    Step(2);
    // Set after the scene load and before the prompt is made, so the prompt meets touch play from
    // its first frame.
    zot::Game::instance()->controllerConnected = false;
    auto* prompt = Make<zot::HUDButtonMG>("Prompt");
    Step(1);
    ASSERT_NE(prompt->character.Get(), nullptr) << "the heavy hero by default";
    prompt->action = zot::HUDButtonMG::Action::Attack1;
    prompt->Show();
    // Attack1 is drawn as the pad's X in its big form, though no pad was connected in this test.
    EXPECT_EQ(Clip(prompt->gamepadButton), "xbONE_X_big");
    EXPECT_FALSE(prompt->keyboardButton->gameObject()->activeSelf());
    prompt->Hide();
    EXPECT_FALSE(prompt->gamepadButton->gameObject()->activeSelf());
}

// Two slap-burst prompts stand a cap apart: a keypad key is written by its cap name, smaller than a
// two-letter one, or "Keypad 2" in full runs into the next prompt.
TEST_F(MinigamePrompts, TheSlapBurstPromptWritesAKeypadKeyShortAndSmall) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_MINIGAMETEST"));
    Step(2);
    zot::Game::instance()->controllerConnected = true;
    auto* prompt = Make<zot::HUDButtonMG>("Prompt");
    // 20 is the size the prompt has to return to, so it is set before the prompt's first frame.
    prompt->keyboardText->SetFontSize(20);
    Step(1);
    ASSERT_NE(prompt->character.Get(), nullptr);
    prompt->action = zot::HUDButtonMG::Action::Attack0;
    prompt->Show();
    ASSERT_EQ(prompt->keyboardText->text(), "F1");
    EXPECT_EQ(prompt->keyboardText->fontSize(), 20);
    // The order F1, Num2, F1 matters: the shrink for the longer name must start from the
    // template's size and leave no trace on the next short key.
    prompt->action = zot::HUDButtonMG::Action::Attack1;
    prompt->Show();
    EXPECT_EQ(prompt->keyboardText->text(), "Num2");
    EXPECT_LT(prompt->keyboardText->fontSize(), 20);
    prompt->action = zot::HUDButtonMG::Action::Attack0;
    prompt->Show();
    EXPECT_EQ(prompt->keyboardText->fontSize(), 20) << "a short key gets the template's size back";
}

}  // namespace
