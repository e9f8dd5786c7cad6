// The keyboard-remap screen built in code over the shipped bindings: the two columns, the modal that
// takes the next key, the refusal of a key the other player holds, and the reset.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "game/localization/Localization.h"
#include "game/save/KeyboardRemap.h"
#include "game/save/SaveTestSupport.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/options/KeyboardRemapScreen.h"

namespace {

using namespace zot;
using eng::KeyCode;

// A null parent leaves the new object at the root of the scene, as for the camera and the screen's
// own root.
eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* go = eng::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Wires the screen by hand on top of the save fixture, whose store Stored() reads. The tests share
// the path Button() to find a row, ConfirmDown() to open the modal, then Press() to feed it a key.
class RemapScreen : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // Input is global state, so it is shut down first and started again: keys or script lines
        // left from earlier play cannot reach this test.
        eng::Input::Shutdown();
        ASSERT_TRUE(eng::Input::Initialize());
        Localization::Empty();
        StartManager();
        eng::GameObject* cam = Child(nullptr, "Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
        GUIManager::instance();
        remap = KeyboardRemap::instance();
        remap->Apply(0, false);
        remap->Apply(1, false);

        eng::GameObject* root = Child(nullptr, "KeyboardRemap");
        // The root stays inactive until the columns, modal and prefabs below are assigned.
        // Activating it earlier would let the screen run with null references.
        root->SetActive(false);
        screen = root->AddComponent<KeyboardRemapScreen>();
        keys = Child(root, "Keys");
        screen->player1 = Child(keys, "Player1")->transform();
        screen->player2 = Child(keys, "Player2")->transform();
        modalScreen = Child(root, "Modal");
        eng::GameObject* key = Child(modalScreen, "Key");
        modal = key->AddComponent<KeyboardRemapModal>();
        modal->textMesh = key->AddComponent<eng::TextMesh>();
        modal->labelTextMesh = Child(modalScreen, "Caption")->AddComponent<eng::TextMesh>();
        eng::GameObject* error = Child(modalScreen, "Error");
        modal->errorText = error->AddComponent<eng::TextMesh>();
        // Starts hidden, so finding it active later proves that a refusal showed it.
        error->SetActive(false);
        modalScreen->SetActive(false);
        screen->remapModal = modal;
        eng::GameObject* button = Child(root, "ButtonPrefab");
        // The templates hang under the root, not under a column, so they do not add to the child
        // counts the tests check.
        button->SetActive(false);
        auto* b = button->AddComponent<KeyboardRemapButton>();
        b->textMesh = button->AddComponent<eng::TextMesh>();
        screen->buttonPrefab = b;
        eng::GameObject* caption = Child(root, "ActionPrefab");
        caption->SetActive(false);
        Child(caption, "Text")->AddComponent<eng::TextMesh>();
        screen->actionPrefab = caption;
        root->SetActive(true);
        // One frame for the screen to fill remapButtonList, which the tests read straight away.
        Step();
    }
    void TearDown() override {
        eng::Input::Shutdown();
        Localization::Empty();
        SaveFixture::TearDown();
    }
    // Both columns use the same labels, such as attack0, so the player is part of the match.
    // Answers null when there is no such button; only the hero switch check expects that, and the
    // other callers use the result unchecked.
    KeyboardRemapButton* Button(int player, const std::string& label) {
        for (const auto& r : screen->remapButtonList)
            if (r->playerID == player && r->label == label) return r.Get();
        return nullptr;
    }
    // Script lines are tied to frame numbers. At frame 7 this loads "8 key H down" and "9 key H
    // up", and the two steps play both, so the key is up again before the next call.
    void Press(const char* key) {
        const std::int64_t at = eng::Time::Frame() + 1;
        ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(at) + " key " + key + " down\n" + std::to_string(at + 1) +
                                               " key " + key + " up"));
        Step(2);
    }
    static std::string Text(const GUIButton* b) { return b->textMesh->text(); }
    // Parses the saved text into a separate object, so a check on it proves the change was written
    // out and not just made in the live remap.
    std::unique_ptr<KeyboardRemap> Stored() {
        return Serializer::FromString<KeyboardRemap>(store.GetString(KeyboardRemap::FILE_NAME));
    }

    KeyboardRemap* remap = nullptr;
    KeyboardRemapScreen* screen = nullptr;
    KeyboardRemapModal* modal = nullptr;
    eng::GameObject* keys = nullptr;
    eng::GameObject* modalScreen = nullptr;
};

TEST_F(RemapScreen, TheFirstColumnHasTenKeysWithCaptionsTheSecondNineWithoutTheHeroSwitch) {
    int first = 0, second = 0;
    // The conditional picks which counter to raise; any playerID other than 0 counts for the
    // second column.
    for (const auto& b : screen->remapButtonList) (b->playerID == 0 ? first : second) += 1;
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 9);
    EXPECT_EQ(Button(1, "switchPlayer"), nullptr);
    // Ten buttons plus ten captions make 20; the second column has its nine buttons alone.
    EXPECT_EQ(screen->player1->childCount(), 20u);  // a caption beside every button
    EXPECT_EQ(screen->player2->childCount(), 9u);
    EXPECT_EQ(screen->player1->localScale().x, 0.75f);
    EXPECT_EQ(Button(0, "attack0")->transform()->localPosition().y, -200.0f);
    EXPECT_EQ(Text(Button(0, "attack0")), "G");
    EXPECT_EQ(Text(Button(1, "attack0")), "Keypad1");
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), Button(0, "moveRight"));
}

TEST_F(RemapScreen, TheModalTakesAKeyOfItsOwnPlayerAndRefusesOneTheOtherPlayerHolds) {
    KeyboardRemapButton* attack = Button(0, "attack0");
    // The pointer is used again after the modal closes, so the same button object has to survive
    // the change of key.
    attack->ConfirmDown();
    EXPECT_EQ(screen->state, KeyboardRemapScreen::STATE::KEY_MODAL);
    EXPECT_FALSE(keys->activeSelf());
    EXPECT_TRUE(modalScreen->activeSelf());
    EXPECT_EQ(modal->labelTextMesh->text(), "ATTACK");
    EXPECT_EQ(Text(modal), "G");

    // Escape changes nothing; the other player's key is refused with the message; the modal stays.
    Press("Escape");
    EXPECT_EQ(screen->state, KeyboardRemapScreen::STATE::KEY_MODAL);
    // Keypad1 is the second player's attack0.
    Press("Keypad1");
    EXPECT_EQ(screen->state, KeyboardRemapScreen::STATE::KEY_MODAL);
    EXPECT_TRUE(modal->errorText->gameObject()->activeSelf());
    EXPECT_EQ(modal->errorText->text(), "That key is already used by the other player.");
    EXPECT_EQ(remap->player1.attack0.keyCodeInt, static_cast<int>(KeyCode::G));

    // A key the same player uses for another action is taken, saved, and the list is back.
    Press("H");
    EXPECT_EQ(screen->state, KeyboardRemapScreen::STATE::KEY_SELECTION);
    EXPECT_TRUE(keys->activeSelf());
    EXPECT_FALSE(modalScreen->activeSelf());
    EXPECT_EQ(Text(attack), "H");
    EXPECT_EQ(Stored()->player1.attack0.keyCodeInt, static_cast<int>(KeyCode::H));
    // Focus returns to the button that opened the modal.
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), attack);

    // The second player may not take it now either way round.
    Button(1, "grab")->ConfirmDown();
    Press("H");
    EXPECT_EQ(screen->state, KeyboardRemapScreen::STATE::KEY_MODAL);
    // H now belongs to the first player, so grab keeps its old key.
    EXPECT_EQ(remap->player2.grab.keyCodeInt, static_cast<int>(KeyCode::Keypad5));
}

TEST_F(RemapScreen, ResetPutsTheInitialKeysBackOnTheMapsAndTheButtons) {
    Button(0, "attack0")->ConfirmDown();
    Press("K");
    // Stops the test unless K was really taken; with G still bound, the checks after the reset
    // would pass without proving anything.
    ASSERT_EQ(remap->player1.attack0.keyCodeInt, static_cast<int>(KeyCode::K));
    remap->Apply(0, false);
    screen->hOnClickReset();
    EXPECT_EQ(remap->player1.attack0.keyCodeInt, static_cast<int>(KeyCode::G));
    EXPECT_EQ(Text(Button(0, "attack0")), "G");
    EXPECT_EQ(Stored()->player1.attack0.keyCodeInt, static_cast<int>(KeyCode::G));
    EXPECT_EQ(remap->GetCurrentKeyName(0, remap->player1.attack0), "G");
}

}  // namespace
