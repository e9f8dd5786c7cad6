// Localized texts in a running scene: every bound text follows a language switch, button placeholders
// follow the device player 0 uses (and a controller-dependent text notices the change), the minigame
// patcher, interface fades on both clocks, the value bar and the font substitution per language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/ContentPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "engine/text/UI.h"
#include "game/GameLevel.h"
#include "game/localization/Localization.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/localization/LocalizationFontsManager.h"
#include "game/ui/localization/LocalizeMinigameTextMeshPatcher.h"
#include "game/ui/localization/LocalizeTextMesh.h"
#include "game/ui/localization/UILocalization.h"
#include "game/ui/menu/UIShow.h"
#include "game/ui/menu/Zot2UIBar.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "support/EngineFixture.h"

namespace {

using zot::Localization;
using zot::LocalizeTextMesh;
using zot::UILocalization;
using CT = UILocalization::CONTROLLERTYPE;

// Builds the markup for a sprite called by name. Glyphs called by index are written out in full in
// the tests.
std::string Tag(const std::string& name) { return "<sprite name=\"" + name + "\">"; }

// HELLO contains another sentence and NAME contains colour markup, so one text exercises both
// expansions. SOLO exists only here.
const char* kEnglish = R"(<LocalizationDictionary>
  <Sentence ID="HELLO">Hello {NAME}</Sentence>
  <Sentence ID="NAME">#FF0000Quab##</Sentence>
  <Sentence ID="SOLO">one player</Sentence>
  <Sentence ID="PROMPT">Hit [ATK_BTN]</Sentence>
</LocalizationDictionary>)";
// NAME has no colour here, so a colour tag left over from the English text would show after a
// switch.
const char* kItalian = R"(<LocalizationDictionary>
  <Sentence ID="HELLO">Ciao {NAME}</Sentence>
  <Sentence ID="NAME">Quab</Sentence>
  <Sentence ID="PROMPT">Colpisci [ATK_BTN]</Sentence>
</LocalizationDictionary>)";

// Actions of the interface prompts, with one keyboard, mouse and pad map each.
const char* kService = R"({"actions": [
  {"name": "AttackStandard"}, {"name": "AttackHeavy"}, {"name": "Jump"}, {"name": "Fire"}, {"name": "Magic"},
  {"name": "Heal"}, {"name": "MoveX", "type": "axis"}, {"name": "MoveY", "type": "axis"}]})";
// Moving left has two keys, A and LeftArrow, and the tests expect the later one to be shown. MoveY
// has no key at all, which leaves the up prompt empty.
const char* kKeyboard = R"({"type": "keyboard", "maps": [{"category": "Default", "layout": "Default", "bindings": [
  {"action": "AttackStandard", "element": "G"}, {"action": "Jump", "element": "Space"},
  {"action": "Fire", "element": "LeftShift"}, {"action": "Heal", "element": "Keypad3"},
  {"action": "MoveX", "element": "A", "pole": "negative"}, {"action": "MoveX", "element": "LeftArrow", "pole": "negative"},
  {"action": "MoveX", "element": "D", "pole": "positive"}]}]})";
// The attack is on the mouse as well as on G, yet the prompt is expected to show the keyboard's
// key.
const char* kMouse = R"({"type": "mouse", "maps": [{"category": "Default", "layout": "Default", "bindings": [
  {"action": "AttackStandard", "element": "Left Mouse Button"}]}]})";
// Heal is left unbound on purpose for the check that its glyph name then keeps its earlier value.
const char* kGamepad = R"({"type": "gamepad", "maps": [{"category": "Default", "layout": "Default", "bindings": [
  {"action": "AttackStandard", "element": "Y"}, {"action": "Jump", "element": "B"}]}]})";

// Localization and input keep their state in statics that outlive a test. SetUp therefore starts
// from an empty dictionary, loads two small languages and selects the English one, and TearDown
// clears it all again.
class LocalizedTextTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Localization::Empty();
        // The slot source decides who counts as a human player. One left from another test would
        // change which buttons are shown.
        Localization::slotSource = nullptr;
        ASSERT_TRUE(Localization::LoadDictionary("en_t", kEnglish));
        ASSERT_TRUE(Localization::LoadDictionary("it_t", kItalian));
        ASSERT_TRUE(Localization::SetLanguage("en_t"));
    }
    void TearDown() override {
        // The base teardown comes first. The dictionaries, the slot source and the input system
        // that the scene's texts use are cleared only after it.
        EngineFixture::TearDown();
        eng::Time::SetScale(1.0f);
        Localization::slotSource = nullptr;
        Localization::Empty();
        eng::Input::Shutdown();
    }
    // An object with a text of type T and a binding to `id`, started.
    template <class T>
    std::pair<T*, LocalizeTextMesh*> Bound(const char* id, bool parse = false, bool upper = false) {
        // The text is added before the binding, because a binding that finds no text beside it
        // removes itself. The fields are filled in before the first step, when the binding starts
        // and reads them.
        eng::GameObject* go = eng::GameObject::Create(id);
        T* text = go->AddComponent<T>();
        auto* loc = go->AddComponent<LocalizeTextMesh>();
        loc->sentenceID = id;
        loc->parseTags = parse;
        loc->textToUpper = upper;
        return {text, loc};
    }
    // The assertion in here ends only this helper, not the test that called it.
    void InputWithPrompts() {
        ASSERT_TRUE(eng::Input::InitializeFromText(
            kService, {{"keyboard", kKeyboard}, {"mouse", kMouse}, {"gamepad", kGamepad}}));
    }
    // Makes a device the last one player 0 used.
    void Use(const std::string& line) {
        // The leading 0 is the script's own time for the event. The step that follows lets the
        // input system play it, so the device counts as used when this returns.
        eng::Input::LoadScriptText("0 " + line + "\n", "test");
        Step(1);
    }
};

TEST_F(LocalizedTextTest, ALanguageSwitchRefreshesEveryLivingText) {
    // With parsing and capitals both on, the words are raised but the markup is not: the colour
    // tag must stay in lower case to work.
    auto [ui, uiLoc] = Bound<eng::UIText>("HELLO", true, true);
    auto [rich, richLoc] = Bound<eng::RichTextMesh>("HELLO", true);
    auto [toolkit, toolkitLoc] = Bound<eng::TextMesh2D>("HELLO", true);  // markup is for rich texts only
    auto [plain, plainLoc] = Bound<eng::TextMesh>("NAME");
    eng::GameObject* prompt = eng::GameObject::Create("prompt");
    auto* promptText = prompt->AddComponent<eng::UIText>();
    prompt->AddComponent<UILocalization>()->TextID = "PROMPT";
    // Has a binding but no text component.
    eng::GameObject* bare = eng::GameObject::Create("bare");
    bare->AddComponent<LocalizeTextMesh>()->sentenceID = "HELLO";
    Step(1);

    EXPECT_EQ(ui->text(), "HELLO <color=#FF0000>QUAB</color>");
    EXPECT_EQ(rich->text(), "Hello <color=#FF0000>Quab</color>");
    EXPECT_EQ(toolkit->text(), "Hello {NAME}");
    EXPECT_EQ(plain->text(), "#FF0000Quab##");
    EXPECT_EQ(promptText->text(), "Hit [ATK_BTN]") << "not controller dependent: placeholders stay";
    // Without a text to drive the binding leaves, and nothing listens for it.
    EXPECT_EQ(bare->GetComponent<LocalizeTextMesh>(), nullptr);
    // One listener each for ui, rich, toolkit, plain and the prompt. The bare object's binding has
    // left the list.
    EXPECT_EQ(Localization::OnLanguageChanged().size(), 5u);
    // A plain mesh makes sure the scene has a fonts manager.
    EXPECT_EQ(CountLogged("ADD LocalizationFontsManager in scene!"), 1);
    ASSERT_NE(eng::World::FindFirst<zot::LocalizationFontsManager>(), nullptr);

    // The switch calls the listeners directly, so all the texts are checked without a step.
    ASSERT_TRUE(Localization::SetLanguage("it_t"));
    EXPECT_EQ(ui->text(), "CIAO QUAB");
    EXPECT_EQ(rich->text(), "Ciao Quab");
    EXPECT_EQ(toolkit->text(), "Ciao {NAME}");
    EXPECT_EQ(plain->text(), "Quab");
    EXPECT_EQ(promptText->text(), "Colpisci [ATK_BTN]");

    // A destroyed text stops listening; the others go on.
    eng::Destroy(ui->gameObject());
    // The destroyed object leaves the listener list by the end of this step, which takes the count
    // from five to four.
    Step(1);
    EXPECT_EQ(Localization::OnLanguageChanged().size(), 4u);
    ASSERT_TRUE(Localization::SetLanguage("en_t"));
    EXPECT_EQ(rich->text(), "Hello <color=#FF0000>Quab</color>");
    EXPECT_EQ(promptText->text(), "Hit [ATK_BTN]");
    EXPECT_EQ(CountLogged("ADD LocalizationFontsManager in scene!"), 1) << "found, not made again";
}

TEST_F(LocalizedTextTest, ButtonsOfASpecificPlayerOrOfEveryHuman) {
    // Loaded under the language already in use, so TIP can be found without another SetLanguage.
    ASSERT_TRUE(Localization::LoadDictionary("en_t", R"(<LocalizationDictionary>
        <Sentence ID="TIP">Press [Attack0]</Sentence></LocalizationDictionary>)"));
    // Two humans and no pad: the first plays on the keyboard he holds.
    Localization::slotSource = [] {
        // Slots are numbered from 0, while the player glyphs count from 1: slot 1 shows as P2.
        std::array<zot::LocalizationSlot, 4> s;
        for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)].id = i;
        s[0].human = s[1].human = true;
        return s;
    };
    // Lists the button of every human in turn, each followed by that player's glyph. The other
    // text below names one player and shows only his button.
    auto [all, allLoc] = Bound<eng::UIText>("TIP", true);
    allLoc->showPlayerIconsOnButtons = true;
    auto [one, oneLoc] = Bound<eng::UIText>("TIP", true);
    oneLoc->useSpecificPlayer = true;
    oneLoc->playerID = 1;
    Step(1);
    // The keyboard serves the second player too, on its other keys.
    EXPECT_EQ(all->text(), "Press " + Tag("G") + Tag("P1") + Tag("Keypad 1") + Tag("P2"));
    // Bracketed action names give the raw element name, such as G or Keypad 1. The interface
    // prompts in the other tests use key sprites such as keyG instead.
    EXPECT_EQ(one->text(), "Press " + Tag("Keypad 1"));
    // Without it the second player has no device at all and gets the touch look.
    eng::Input::Player(1)->RemoveController(eng::Input::KeyboardController());
    // Both texts are rebuilt by hand, so the checks do not depend on anything noticing the missing
    // device.
    allLoc->UpdateText();
    oneLoc->UpdateText();
    EXPECT_EQ(all->text(), "Press " + Tag("G") + Tag("P1") + Tag("Green") + Tag("P2"));
    EXPECT_EQ(one->text(), "Press " + Tag("Green"));
}

TEST_F(LocalizedTextTest, PlaceholdersFollowTheDeviceType) {
    InputWithPrompts();
    // Runs many placeholders through one conversion. The last is no known button and must come out
    // unchanged, brackets included.
    const std::string text =
        "[ATK_BTN] [JUMP_BTN] [HEAL_BTN] [LEFT_BTN] [RIGHT_BTN] [HORIZONTAL_BTN] [RANGED_BTN] "
        "[RANGED_BTN2] [OK_BTN] [RESTORE_MAPPING] [UP_BTN] [ALL_DIRECTIONS] [NOT_A_BUTTON]";
    Use("key G down");
    EXPECT_EQ(UILocalization::GetControllerType(), CT::KEYBOARD);
    // In the order of the text above. The up prompt has no key bound and becomes an empty string,
    // which leaves two spaces in a row before the four direction keys.
    const std::string keys = Tag("keyG") + " " + Tag("Space1") + Tag("Space2") + " " + Tag("3") + " " +
                             Tag("LeftArrow") + " " + Tag("keyD") + " " + Tag("LeftArrow") + Tag("keyD") + " " +
                             Tag("Left Mouse Button") + " " + Tag("keyLeftShift") + " " + Tag("Space1") +
                             Tag("Space2") + " " + Tag("Backspace") + " " + " " + Tag("keyW") + Tag("keyA") +
                             Tag("keyS") + Tag("keyD") + " [NOT_A_BUTTON]";
    EXPECT_EQ(UILocalization::ConvertTextToIcons(text), keys);
    Use("mouse 0 down");
    EXPECT_EQ(UILocalization::GetControllerType(), CT::MOUSE);
    EXPECT_EQ(UILocalization::ConvertTextToIcons(text), keys) << "the mouse plays with the keyboard";

    // A pad: the glyph names come from its own bindings, so a remapped attack shows its button.
    Use("pad 0 connect Xbox One Controller");
    // Connecting a pad is followed by a press, as the look follows the device last used.
    Use("pad 0 button A down");
    EXPECT_EQ(UILocalization::GetControllerType(), CT::XBOX);
    // Directions come as numbered sprites here. The restore prompt has no pad glyph and turns into
    // nothing, hence the two spaces after A.
    const std::string pad = Tag("Y") + " " + Tag("B") + " " + Tag("Left Shoulder") + " <sprite index=22> " +
                            "<sprite index=21> <sprite index=25> " + Tag("Right Trigger") + " " + Tag("Right Trigger") +
                            " " + Tag("A") + "  <sprite index=19> " + Tag("Left Stick") + " [NOT_A_BUTTON]";
    EXPECT_EQ(UILocalization::ConvertTextToIcons(text), pad);
    // The names are static and hold what the last conversion found, so they can be read back after
    // it.
    EXPECT_EQ(UILocalization::ATK_BTN, "Y");
    EXPECT_EQ(UILocalization::HEAL_BTN, "Left Shoulder") << "no binding: the name stays";

    // The first pad is taken away before the second arrives, so only one pad can decide the look.
    Use("pad 0 disconnect");
    Use("pad 1 connect Sony DualShock 4");
    Use("pad 1 button Cross down");
    EXPECT_EQ(UILocalization::GetControllerType(), CT::PS);
    // The same gamepad map serves both pads: the bindings Y and B come out as Triangle and Circle,
    // the buttons in the same places on this pad.
    EXPECT_EQ(UILocalization::ConvertTextToIcons("[ATK_BTN][JUMP_BTN]"), Tag("Triangle") + Tag("Circle"));
}

TEST_F(LocalizedTextTest, KeyNamesBecomeKeySprites) {
    struct Row {
        const char* code;
        std::string tag;
    };
    // Digits lose their Alpha or Keypad prefix, and left and right modifiers share one picture.
    // Wide keys are drawn as two sprites side by side. Spaces around a name are trimmed, and an
    // empty name or a prefix with no digit after it gives no tag.
    const Row rows[] = {
        {"G", Tag("keyG")},
        {"Alpha7", Tag("7")},
        {"Keypad1", Tag("1")},
        {"LeftAlt", Tag("Alt")},
        {"RightAlt", Tag("Alt")},
        {"LeftControl", Tag("Ctrl1") + Tag("Ctrl2")},
        {"RightShift", Tag("Shift1") + Tag("Shift2")},
        {"Space", Tag("Space1") + Tag("Space2")},
        {"Return", Tag("Return1") + Tag("Return2")},
        {"Escape", Tag("Escape")},
        {"", ""},
        {"  Tab ", Tag("Tab")},
        {"Alpha", ""},
    };
    // The key name is printed on failure, as all rows go through the same line.
    for (const Row& r : rows) EXPECT_EQ(UILocalization::KeyCodeToSprite(r.code), r.tag) << r.code;
}

TEST_F(LocalizedTextTest, AControllerDependentTextNoticesANewDeviceWithinItsPollingTime) {
    InputWithPrompts();
    // The keyboard is in use before the text exists, so its first translation already has a device
    // to follow.
    Use("key G down");
    eng::GameObject* go = eng::GameObject::Create("prompt");
    auto* text = go->AddComponent<eng::UIText>();
    // Off while the binding is added and set up. Otherwise it could be enabled before its
    // sentence, its device flag and its polling time are in place.
    go->SetActive(false);
    auto* loc = go->AddComponent<UILocalization>();
    loc->TextID = "PROMPT";
    loc->ControllerDependent = true;
    loc->pollingTime = 2.0f;
    go->SetActive(true);
    Step(1);
    EXPECT_EQ(text->text(), "Hit " + Tag("keyG"));

    // The same device: nothing is translated again (the marker survives several periods).
    text->SetText("marker");
    // Five seconds hold two whole polling periods of 2 s, so a needless translation would have
    // overwritten the marker.
    Step(60 * 5);
    EXPECT_EQ(text->text(), "marker");

    Use("pad 0 connect Xbox One Controller");
    Use("pad 0 button A down");
    // One full period and two steps more, which is enough wherever in its period the poll stood
    // when the pad was used.
    Step(60 * 2 + 2);
    EXPECT_EQ(text->text(), "Hit " + Tag("Y"));
    EXPECT_EQ(loc->lastControllerType(), CT::XBOX);

    // Switched off and on again, it polls afresh.
    go->SetActive(false);
    go->SetActive(true);
    // Written after the object is switched on again, because enabling it may translate the text.
    // From here on only a change of device should replace the marker.
    text->SetText("marker");
    Step(60 * 5);
    EXPECT_EQ(text->text(), "marker");
    Use("key Space down");
    Step(60 * 2 + 2);
    // Space was pressed, but the sentence asks for the attack, so the key shown is G.
    EXPECT_EQ(text->text(), "Hit " + Tag("keyG"));
}

TEST_F(LocalizedTextTest, ThePatcherPicksTheSentenceForThePlayerCountAndTouchGlyphs) {
    // Supplies the running game whose controllerConnected flag decides touch play.
    test::GameLevel level;
    ASSERT_TRUE(level.Load());
    eng::GameObject::Create("TouchControls")->AddComponent<zot::MobileInputManager>();
    level.game->controllerConnected = false;  // touch play
    // Sets the first n of the four slots to human. The inner function takes its own copy of n,
    // because it is called long after this one has returned.
    auto humans = [](int n) {
        Localization::slotSource = [n] {
            std::array<zot::LocalizationSlot, 4> s;
            for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = {i, i < n, {}, nullptr};
            return s;
        };
    };
    // Builds the object switched off and turns it on last, so the patcher finds its minigame, its
    // target text and its conditions already set.
    auto make = [&](bool party) {
        eng::GameObject* go = eng::GameObject::Create("instructions");
        go->SetActive(false);
        go->AddComponent<eng::RichTextMesh>();
        auto* minigame = go->AddComponent<zot::Minigame>();
        minigame->IsPartyGame = party;
        auto* loc = go->AddComponent<LocalizeTextMesh>();
        loc->sentenceID = "HELLO";
        auto* patch = go->AddComponent<zot::LocalizeMinigameTextMeshPatcher>();
        patch->myMinigame = minigame;
        patch->textMeshToPatch = loc;
        patch->patchWithID = "SOLO";
        // Limits the patch to story play with a single human. Two humans or a party minigame leave
        // the sentence as it was.
        patch->ifStoryMode_1P = true;
        go->SetActive(true);
        return patch;
    };
    humans(1);
    auto* patched = make(false);
    // The player count is read while make() switches the object on. By the time the step runs the
    // source is back to one human, yet this patcher must still have seen two.
    humans(2);
    auto* twoPlayers = make(false);
    humans(1);
    auto* party = make(true);
    Step(1);
    EXPECT_TRUE(patched->patched());
    // The patch changes the sentence the binding shows, not only its own flag.
    EXPECT_EQ(patched->GetComponent<eng::RichTextMesh>()->text(), "one player");
    EXPECT_FALSE(twoPlayers->patched());
    EXPECT_FALSE(party->patched()) << "party minigames keep their text";
    // Parsing is off for these bindings, so the nested sentence stays in braces.
    EXPECT_EQ(party->GetComponent<eng::RichTextMesh>()->text(), "Hello {NAME}");

    // Touch play swaps the glyph in the text there is when the patcher starts.
    eng::GameObject* go = eng::GameObject::Create("touch");
    go->SetActive(false);
    // A text written straight into the mesh, with no binding. Only the glyph's name may change and
    // the words around it must stay.
    go->AddComponent<eng::RichTextMesh>()->SetText("Tap <sprite name=\"Xbox_A\"> now");
    auto* p = go->AddComponent<zot::LocalizeMinigameTextMeshPatcher>();
    // The name to look for in the sprite tag and the one to put in its place: Xbox_A becomes
    // Green.
    p->MobileActionToPatch = "Xbox_A";
    p->MobileActionPatched = "Green";
    go->SetActive(true);
    Step(1);
    EXPECT_EQ(go->GetComponent<eng::RichTextMesh>()->text(), "Tap " + Tag("Green") + " now");
}

TEST_F(LocalizedTextTest, FadesRunOneSecondAndHideIgnoresTheTimeScale) {
    eng::GameObject* root = eng::GameObject::Create("prompt");
    auto* image = root->AddComponent<eng::UIImage>();
    // The label and the 3D text sit on a child object, so the checks show that a fade reaches
    // below its own object and covers all three kinds of graphic.
    eng::GameObject* child = eng::GameObject::Create("label", root->transform());
    auto* label = child->AddComponent<eng::UIText>();
    auto* text3D = child->AddComponent<eng::RichTextMesh>();
    auto* show = root->AddComponent<zot::UIShow>();
    Step(1);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f) << "hidden from the start";
    EXPECT_FLOAT_EQ(label->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(text3D->alpha(), 0.0f);

    show->Show();
    // Half of the one-second fade, so the alpha must lie strictly between its ends.
    Step(30);
    EXPECT_GT(label->alpha(), 0.0f);
    EXPECT_LT(label->alpha(), 1.0f);
    // Hiding mid-fade first completes the fade in, then fades out on real time: the pause's zero time
    // scale does not hold it.
    eng::Time::SetScale(0.0f);
    show->Hide();
    // No step has run since Hide, so the jump to full alpha happens inside the call.
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
    Step(30);
    EXPECT_GT(image->alpha(), 0.0f);
    // 30 + 32 = 62 steps, two more than the 60 in a second, so rounding in the step times cannot
    // leave the fade unfinished.
    Step(32);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(label->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(text3D->alpha(), 0.0f);

    // Show does wait for the game clock.
    show->Show();
    // One and a half seconds with the clock stopped. A fade on real time would have finished by
    // now.
    Step(90);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    eng::Time::SetScale(1.0f);
    Step(62);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(text3D->alpha(), 1.0f);

    // Shown whenever it is enabled, when asked to.
    show->ShowOnEnable = true;
    // Hidden first, so that full alpha at the end can only come from the object being enabled.
    show->Hide();
    Step(62);
    root->SetActive(false);
    root->SetActive(true);
    Step(62);
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
}

TEST_F(LocalizedTextTest, TheBarFollowsItsValue) {
    eng::GameObject* go = eng::GameObject::Create("bar");
    auto* rect = go->AddComponent<eng::UIRect>();
    // The height of 24 is there to be kept: a horizontal bar may change only its width.
    rect->SetSize({10, 24});
    auto* image = go->AddComponent<eng::UIImage>();
    auto* bar = go->AddComponent<zot::Zot2UIBar>();
    bar->barImage = image;
    // Runs from red at 0 to green at 1, so the colour shows which value the bar used: half gives
    // 0.5 of each.
    bar->gradient = eng::Gradient({{eng::Color(1, 0, 0, 1), 0.0f}, {eng::Color(0, 1, 0, 1), 1.0f}}, {});
    bar->SetValue(0.5f);
    // Half of the bar's default length gives 200, so the default maximum is 400.
    EXPECT_FLOAT_EQ(rect->size().x, 200.0f);
    EXPECT_FLOAT_EQ(rect->size().y, 24.0f);
    EXPECT_NEAR(image->color().r, 0.5f, 1e-4);
    EXPECT_NEAR(image->color().g, 0.5f, 1e-4);
    bar->vertical = true;
    // The new limits take effect with the next SetValue. The full value then gives a height of 1.0
    // * 100, and the width stays at the 200 it had.
    bar->maxValue = 100;
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(rect->size().x, 200.0f);
    EXPECT_FLOAT_EQ(rect->size().y, 100.0f);
    EXPECT_NEAR(image->color().g, 1.0f, 1e-4);
    // No image: the value is kept, nothing else happens.
    bar->barImage = nullptr;
    // The image must be checked before its colour or size is touched, as a bar without one still
    // has to accept values.
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
}

TEST_F(LocalizedTextTest, FontSettingsSwapFontAndMaterialOfListedPairs) {
    eng::FontPtr latin = eng::Font::Load("DejaVuSans");
    eng::FontPtr cjk = eng::Font::Load("DejaVuSans-Bold");
    if (!latin || !cjk) GTEST_SKIP() << "this machine has no fonts";
    // The space in this name matters: materials are matched by a key with spaces and the instance
    // suffix taken out.
    auto outline = eng::Material::Create("Sprite/Default", "Outline Mat");
    auto outlineCjk = eng::Material::Create("Sprite/Default", "OutlineCJK");
    auto plainCjk = eng::Material::Create("Sprite/Default", "PlainCJK");
    zot::LocalizationFontSettings settings;
    settings.langID = "chn";
    // Each entry reads font, new font, material, new material. The second and third both start
    // from latin with the outline, so they compete for one place.
    settings.fonts = {{latin, cjk, nullptr, plainCjk},
                      {latin, latin, outline, plainCjk},
                      {latin, cjk, outline, outlineCjk}};  // the later entry for the same pair wins
    // Builds the lookup from the list, so it has to follow any change to the entries.
    settings.Initialize();

    eng::GameObject* go = eng::GameObject::Create("title");
    auto* mesh = go->AddComponent<eng::TextMesh>();
    mesh->SetFont(latin);
    mesh->SetSharedMaterial(outline);
    // Asking for the mesh's own material makes a copy under a longer name. Process must still
    // recognise it as the listed outline, and must carry the changed colour over to the
    // replacement.
    mesh->material()->SetColor("_Color", eng::Color(0.2f, 0.4f, 0.6f, 1.0f));  // an " (Instance)" copy
    // True tells the caller that something was swapped. The second call below returns false, as
    // the new pair is not in the list.
    EXPECT_TRUE(settings.Process(mesh));
    EXPECT_EQ(mesh->font(), cjk);
    EXPECT_EQ(mesh->sharedMaterial(), outlineCjk);
    EXPECT_NEAR(mesh->material()->GetColor("_Color").b, 0.6f, 1e-5) << "the colour goes along";

    // Fonts or materials the settings do not list are left alone.
    EXPECT_FALSE(settings.Process(mesh));
    auto other = eng::Material::Create("Sprite/Default", "Other");
    mesh->SetFont(latin);
    mesh->SetSharedMaterial(other);
    // The font is listed but this material is not, and both must match. The entry with a null
    // material does not stand for any material either.
    EXPECT_FALSE(settings.Process(mesh));
    EXPECT_EQ(mesh->font(), latin);
    // The suffix and the space both go: "Outline Mat (Instance)" becomes "OutlineMat".
    EXPECT_EQ(zot::LocalizationFontSettings::MaterialKey("Outline Mat (Instance)"), "OutlineMat");
}

// Every shipped text bound to a sentence that names a control in brackets expands its markup on a rich
// text, so players see the control's glyph, never the action's name.
class ShippedPrompts : public test::EngineFixture {};

TEST_F(ShippedPrompts, TextsNamingAControlShowItsGlyph) {
    eng::Input::Initialize();
    // Uses the game's own dictionary, not the small ones above, since the sentences checked are
    // the shipped ones.
    ASSERT_TRUE(Localization::SetLanguage("eng"));
    std::vector<std::string> scenes;
    for (const auto& e : std::filesystem::directory_iterator(eng::ContentPath::Root() / "scenes"))
        scenes.push_back(e.path().stem().string());
    // A directory lists its files in no fixed order. Sorting makes the scenes load in the same
    // order on each machine.
    std::sort(scenes.begin(), scenes.end());
    int prompts = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // A scene that does not load ends the whole test here, so later scenes are not looked at.
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        for (LocalizeTextMesh* loc : eng::World::FindAll<LocalizeTextMesh>(true)) {
            const std::string sentence = Localization::GetSentence(loc->sentenceID);
            const std::size_t open = sentence.find('[');
            // Only an opening bracket with a closing one somewhere after it counts as naming a
            // control. Other sentences are passed over.
            if (open == std::string::npos || sentence.find(']', open) == std::string::npos) continue;
            ++prompts;
            // May be null if the object carries another kind of text. The check below then fails
            // with the object's name instead of crashing.
            const eng::TextMesh* mesh = loc->gameObject()->GetComponent<eng::TextMesh>();
            EXPECT_TRUE(loc->parseTags) << loc->gameObject()->name() << " " << loc->sentenceID;
            EXPECT_TRUE(mesh && mesh->richText()) << loc->gameObject()->name() << " " << loc->sentenceID;
        }
    }
    // Without this the test would pass when no scene or no prompt was found at all.
    EXPECT_GT(prompts, 0);
}

}  // namespace
