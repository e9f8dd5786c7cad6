// Applying the keyboard players' chosen keys to the input maps, resetting them to the initial keys of
// the run, conflicts between the two players and the shown key names.
#include "game/save/SaveTestSupport.h"

#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "game/save/KeyboardRemap.h"

using eng::Input;
using eng::KeyCode;
using eng::Pole;
using zot::KeyboardRemap;

namespace {

// Checks that key codes written into the remap document's fields reach the live keyboard maps
// through Apply, and that a reset puts the initial keys back. The fixture builds fresh input maps
// for each test before it fetches the shared KeyboardRemap. Tests then change a keyCodeInt, call
// Apply and read the map itself through Bound, so that document and map are compared as two
// separate states. Conflict checks need no Apply, since they look at the document's fields alone.
class KeyboardRemapTest : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // Maps left by an earlier test are dropped first, because a key remapped there would
        // otherwise be taken for an initial key here. A failed assertion in SetUp keeps the test
        // body from running, so the bodies may use remap without a null check.
        Input::Shutdown();
        ASSERT_TRUE(Input::Initialize());
        StartManager();
        remap = KeyboardRemap::instance();
        ASSERT_TRUE(remap);
    }
    void TearDown() override {
        Input::Shutdown();
        SaveFixture::TearDown();
    }
    // The key bound in a player's keyboard map to an action's pole (0 when none).
    static int Bound(int player, const char* category, const char* action, Pole pole = Pole::Positive) {
        // Player 0 is read from the "Default" layout and any other index from "Alternative", so
        // the same action can show a different key for each player.
        eng::ControllerMap* map = Input::Player(player)->KeyboardMap(category, player == 0 ? "Default" : "Alternative");
        if (!map) return 0;
        const int id = map->FindBinding(Input::ActionId(action), pole);
        const eng::Binding* b = id < 0 ? nullptr : map->FindBindingById(id);
        return b ? b->elementIndex : 0;
    }
    KeyboardRemap* remap = nullptr;
};

TEST_F(KeyboardRemapTest, ApplyBindsBothCategoriesAndResetRestoresTheInitialKeys) {
    remap->player1.attack0.keyCodeInt = static_cast<int>(KeyCode::K);
    remap->player1.moveLeft.keyCodeInt = static_cast<int>(KeyCode::Q);
    // Only keyCodeInt was set by hand; action, axis and type, checked further down, are filled in
    // by Apply.
    remap->Apply(0, false);
    for (const char* category : {"BeatEmUp", "BananaBoat"}) {
        EXPECT_EQ(Bound(0, category, "Attack0"), static_cast<int>(KeyCode::K)) << category;
        EXPECT_EQ(Bound(0, category, "AxisX", Pole::Negative), static_cast<int>(KeyCode::Q)) << category;
        // Moving left to Q rebinds only the negative pole of AxisX; the positive pole of the same
        // action keeps D.
        EXPECT_EQ(Bound(0, category, "AxisX", Pole::Positive), static_cast<int>(KeyCode::D)) << category;
    }
    EXPECT_EQ(remap->player1.attack0.action, "Attack0");
    EXPECT_EQ(remap->player1.moveLeft.axis, Pole::Negative);
    EXPECT_EQ(remap->player1.moveLeft.type, eng::ElementType::Axis);
    EXPECT_EQ(remap->GetCurrentKeyName(0, remap->player1.attack0), "K");
    EXPECT_EQ(remap->GetCurrentKeyName(0, remap->player1.moveLeft), "Q");
    // The remembered key is filed under player, action and pole, joined by underscores, and still
    // says G although the map now holds K.
    EXPECT_EQ(KeyboardRemap::originalMapping().at("0_Attack0_Positive"), static_cast<int>(KeyCode::G));

    // A second remap does not move the remembered initial key.
    remap->player1.attack0.keyCodeInt = static_cast<int>(KeyCode::L);
    remap->Apply(0, false);
    EXPECT_EQ(Bound(0, "BeatEmUp", "Attack0"), static_cast<int>(KeyCode::L));

    // The reset must skip both K and L and go back to G. It also writes G into the document,
    // otherwise the next plain Apply would bind L again.
    remap->Apply(0, true);
    EXPECT_EQ(Bound(0, "BeatEmUp", "Attack0"), static_cast<int>(KeyCode::G));
    EXPECT_EQ(Bound(0, "BananaBoat", "AxisX", Pole::Negative), static_cast<int>(KeyCode::A));
    EXPECT_EQ(remap->player1.attack0.keyCodeInt, static_cast<int>(KeyCode::G)) << "the key takes the initial code";
    EXPECT_EQ(remap->player1.moveLeft.keyCodeInt, static_cast<int>(KeyCode::A));
}

TEST_F(KeyboardRemapTest, AnUnassignedKeyLeavesTheMapAloneAlsoInAReset) {
    remap->player1.block.keyCodeInt = -1;
    // The plain pass runs first, then the reset. The second one shows that a reset does not fill
    // the -1 with the initial code J, although it does rewrite assigned keys.
    for (bool reset : {false, true}) {
        remap->Apply(0, reset);
        EXPECT_EQ(Bound(0, "BeatEmUp", "Block"), static_cast<int>(KeyCode::J)) << reset;
        EXPECT_EQ(remap->player1.block.keyCodeInt, -1) << reset;
        EXPECT_EQ(remap->player1.block.action, "Block") << "still recorded for the remap screen";
    }
}

TEST_F(KeyboardRemapTest, TheSecondPlayerUsesPlayer2AndTheAlternativeLayout) {
    Input::Player(1)->AddController(Input::KeyboardController(), false);
    remap->player2.attack0.keyCodeInt = static_cast<int>(KeyCode::P);
    // This K is set but never applied: Apply(1) must not carry player 0's pending change along,
    // which the check for G below proves.
    remap->player1.attack0.keyCodeInt = static_cast<int>(KeyCode::K);
    remap->Apply(1, false);
    EXPECT_EQ(Bound(1, "BeatEmUp", "Attack0"), static_cast<int>(KeyCode::P));
    EXPECT_EQ(Bound(1, "BananaBoat", "Attack0"), static_cast<int>(KeyCode::P));
    EXPECT_EQ(Bound(0, "BeatEmUp", "Attack0"), static_cast<int>(KeyCode::G)) << "player 0 untouched";
    remap->Apply(1, true);
    // The initial key is remembered per player, so the reset gives Keypad1 here and not player 0's
    // G.
    EXPECT_EQ(Bound(1, "BeatEmUp", "Attack0"), static_cast<int>(KeyCode::Keypad1));

    // A player without keyboard maps, or none at all, is simply left alone.
    remap->Apply(2, false);
    remap->Apply(42, false);
    EXPECT_EQ(remap->GetCurrentKeyName(42, remap->player2.attack0), "");
}

TEST_F(KeyboardRemapTest, ConflictsAreWithTheOtherPlayersKeysOnly) {
    remap->player1.attack0.keyCodeInt = static_cast<int>(KeyCode::K);
    remap->player2.attack0.keyCodeInt = static_cast<int>(KeyCode::P);
    struct Case {
        KeyCode code;
        int player;
        bool conflict;
    };
    // In the last two rows G is free because player1.attack0 has just moved from G to K, while D
    // is still Player1's key for the positive AxisX.
    const Case cases[] = {
        {KeyCode::P, 0, true},         // player 0 against Player2
        {KeyCode::K, 0, false},        // its own key
        {KeyCode::K, 1, true},         // player 1 against Player1
        {KeyCode::P, 1, false},        // used only by player 1 itself
        {KeyCode::Keypad2, 3, false},  // any other player compares with Player1
        {KeyCode::G, 3, false},       {KeyCode::D, 3, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(remap->CheckConflicts(static_cast<int>(c.code), c.player), c.conflict)
            << static_cast<int>(c.code) << " player " << c.player;
    EXPECT_TRUE(remap->player1.ContainsKey(static_cast<int>(KeyCode::LeftShift)));
}

TEST_F(KeyboardRemapTest, ASavedKeyOfBothPlayersOrNoKeyAtAllGoesBackToItsDefault) {
    // K for two actions of player 1 (allowed: the screen takes the same player's keys) and for Run of
    // player 2; a code past every key; a code below -1.
    store.SetString("KEYBOARDREMAP", R"(<KeyboardRemap version="1">
  <Player1><Attack0>107</Attack0><Block>107</Block><Grab>99999</Grab></Player1>
  <Player2><Run>107</Run><Attack0>112</Attack0><Block>-7</Block></Player2>
</KeyboardRemap>)");
    // SetUp has already created an instance, so the order matters: store the text, start the
    // manager, drop the old instance, and only then fetch the new one, which reads the stored
    // keys. The pointer in remap has to be replaced as well.
    StartManager();
    KeyboardRemap::Empty();
    remap = KeyboardRemap::instance();
    ASSERT_TRUE(remap);
    EXPECT_EQ(remap->player1.attack0.keyCodeInt, 107);
    EXPECT_EQ(remap->player1.block.keyCodeInt, 107);
    EXPECT_EQ(remap->player1.grab.keyCodeInt, -1);
    EXPECT_EQ(remap->player2.run.keyCodeInt, -1) << "player 1 keeps the shared key";
    EXPECT_EQ(remap->player2.attack0.keyCodeInt, 112);
    EXPECT_EQ(remap->player2.block.keyCodeInt, -1);
    // The three are Grab with 99999, Run with the 107 that player 1 holds, and Block with -7. The
    // 107 used twice within player 1 is not reported.
    EXPECT_EQ(CountLogged("its default key"), 3);
    // With Run back at -1, Player2 no longer holds 107, so player 0 has no conflict left.
    EXPECT_FALSE(remap->CheckConflicts(107, 0));
}

}  // namespace
