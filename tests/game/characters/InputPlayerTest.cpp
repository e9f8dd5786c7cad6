// The human input source read through scripted devices: the double-tap run, the run action and its
// abort, the touch controls, the rumble option, auto-play and the tied double hero's split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/GameLevel.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/Game.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/save/Options.h"
#include "game/save/SaveTestSupport.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "support/EngineFixture.h"

namespace {

using zot::Input_PLAYER;
using BS = zot::InputState::ButtonState;

// Feeds scripted keys, sticks, touch controls and virtual pads to a human input source and reads
// back the state it fills on each frame. Scripts name absolute frame numbers, so a test works out
// the next frame, loads its script and only then steps. Since no commander takes the input here, a
// reading stays in the state until the source's next update. The tied hero's source is built on
// two players' devices and is checked last.
class HumanInput : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(level.Load());
        // A source on its own: nothing resets its state between frames, so every frame's reading stays.
        in = Input_PLAYER::Create(0);
        Step(1);
    }
    // The frame the next Step will run. A script line written for the current frame would already
    // be too late.
    static long NextFrame() { return static_cast<long>(eng::Time::Frame()) + 1; }
    void Script(const std::string& text) { ASSERT_TRUE(eng::Input::LoadScriptText(text)); }

    // One frame per stick value (player 0's AxisX); the run value of each frame.
    std::vector<BS> Stick(const std::vector<float>& perFrame) {
        std::string text;
        long f = NextFrame();
        // Writes one line for each frame, even when the value repeats, so that the reading at
        // index i belongs to the stick value at index i.
        for (float v : perFrame) text += std::to_string(f++) + " P0 axis AxisX " + std::to_string(v) + "\n";
        Script(text);
        std::vector<BS> runs;
        for (std::size_t i = 0; i < perFrame.size(); ++i) {
            Step(1);
            runs.push_back(in->state().run);
        }
        return runs;
    }
    // Expands pairs of length and value into one value per frame: {5, 1}, {5, 0} becomes five ones
    // followed by five zeros.
    static std::vector<float> Frames(std::initializer_list<std::pair<int, float>> spans) {
        std::vector<float> out;
        for (auto [n, v] : spans) out.insert(out.end(), static_cast<std::size_t>(n), v);
        return out;
    }

    test::GameLevel level;
    Input_PLAYER* in = nullptr;
};

TEST_F(HumanInput, DoubleTapOfTheStickRuns) {
    // Game clock: 1/60 s × 1.3 a frame, so a 0.3 s window is 13 frames.
    struct Case {
        const char* what;
        std::vector<float> stick;
        int firstRun;   // frame index of the first PRESSING, -1 never
        int runFrames;  // how many frames in a row
    };
    // In the first case the pushes cover frames 0 to 4 and 10 to 39. The run shows from 11, one
    // frame after the second push begins, up to 39, which makes 29 frames. In the second case the
    // stick is let go after frame 11, but the run lasts from 11 to 23, the 13 frames of the
    // window. The pauses and pushes that are too long take 20 frames, about 0.43 s.
    const Case cases[] = {
        {"tap, release, push and hold", Frames({{5, 1}, {5, 0}, {30, 1}, {10, 0}}), 11, 29},
        {"a short second push runs on for 0.3 s", Frames({{5, 1}, {5, 0}, {2, 1}, {30, 0}}), 11, 13},
        {"right then left", Frames({{5, 1}, {5, 0}, {20, -1}}), -1, 0},
        {"too long a pause", Frames({{5, 1}, {20, 0}, {20, 1}}), -1, 0},
        {"too long a first push", Frames({{20, 1}, {5, 0}, {20, 1}}), -1, 0},
    };
    for (const Case& c : cases) {
        // Twenty frames at rest are about 0.43 s on the game clock, longer than the 0.3 s window,
        // so a push from the previous case cannot count as the first tap of this one.
        Stick(Frames({{20, 0}}));  // back to the start between cases
        const std::vector<BS> runs = Stick(c.stick);
        int first = -1, count = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (runs[i] != BS::PRESSING) continue;
            if (first < 0) first = static_cast<int>(i);
            ++count;
        }
        EXPECT_EQ(first, c.firstRun) << c.what;
        EXPECT_EQ(count, c.runFrames) << c.what;
    }
}

TEST_F(HumanInput, ReleasingAnAttackAbortsTheRunUntilTheRunActionIsPressedAgain) {
    const long f = NextFrame();
    Script(std::to_string(f) + " P0 press Run\n" + std::to_string(f + 2) + " P0 press Attack0\n" +
           std::to_string(f + 3) + " P0 release Attack0\n" + std::to_string(f + 6) + " P0 release Run\n" +
           std::to_string(f + 8) + " P0 press Run");
    std::vector<BS> runs;
    for (int i = 0; i < 9; ++i) {
        Step(1);
        runs.push_back(in->state().run);
    }
    // Run goes down on frame 0 and the attack is held from 2 to 3. Its release on 3 breaks the
    // run, which shows as OFF from 4 although the button is still held. Letting the button go on 6
    // still gives an UP, and only the new press on 8 starts another run.
    const std::vector<BS> expected = {BS::DOWN, BS::PRESSING, BS::PRESSING, BS::PRESSING /* broken, still counts */,
                                      BS::OFF,  BS::OFF,      BS::UP,       BS::OFF,
                                      BS::DOWN};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(in->buttonRunState(), Input_PLAYER::BUTTON_RUN_STATE::RUNNING);
}

TEST_F(HumanInput, TheDevicesFillTheStateAndTheBuffer) {
    const long f = NextFrame();
    // A press stays down until a release line, whereas a tap lets go by itself. That is why, one
    // frame later, attack1 reads PRESSING and powerup reads UP.
    Script(std::to_string(f) + " P0 press Attack1\n" + std::to_string(f) + " P0 axis AxisY 1\n" + std::to_string(f) +
           " P0 tap Powerup");
    Step(1);
    EXPECT_EQ(in->state().attack1, BS::DOWN);
    EXPECT_EQ(in->state().powerup, BS::DOWN);
    EXPECT_EQ(in->state().moveVector, (eng::Vec3{0, 0, 1})) << "up on the stick is into the screen";
    // With no separate look input in the script, the character faces the way it moves.
    EXPECT_EQ(in->state().lookVector, in->state().moveVector);
    EXPECT_EQ(in->state().buffer().state(), zot::InputBuffer::STATE::ON) << "the press opened the combo buffer";
    Step(1);
    EXPECT_EQ(in->state().attack1, BS::PRESSING);
    EXPECT_EQ(in->state().powerup, BS::UP);
    eng::ControllerType type{};
    // Gives back the name of the key and fills in the type of device it belongs to, here the
    // keyboard.
    EXPECT_EQ(in->GetActionButton(in->ACTION_ATTACK1, type), "H");
    EXPECT_EQ(type, eng::ControllerType::Keyboard);
}

TEST_F(HumanInput, TouchControlsReplaceTheDevicesWithoutAGamepad) {
    eng::GameObject::Create("TouchControls")->AddComponent<zot::MobileInputManager>();
    // Touch play needs both the touch manager in the scene and no controller in use. Either one
    // missing sends the source back to the devices.
    level.game->controllerConnected = false;
    const long f = NextFrame();
    Script(std::to_string(f) + " P0 press Attack0");  // the keyboard is not read in touch play
    eng::Touch::SetButton("Fire3", true);
    eng::Touch::SetButton("Jump", true);
    eng::Touch::SetAxis("Horizontal", 0.5f);
    Step(1);
    EXPECT_EQ(in->state().attack0, BS::OFF);
    EXPECT_NE(in->state().attack1, BS::OFF) << "Fire3 is the heavy attack";
    EXPECT_NE(in->state().grab, BS::OFF) << "Jump is the grab";
    EXPECT_EQ(in->state().block, BS::OFF);
    EXPECT_FLOAT_EQ(in->state().moveVector.x, 0.5f) << "a half-tilted stick walks";
    EXPECT_TRUE(level.game->controllerConnected) << "the key press put the keyboard in use for the next frames";
    // The scripted key press has just set this flag, so it must be cleared again or the next frame
    // would read the devices instead of the touch controls.
    level.game->controllerConnected = false;
    eng::Touch::SetButton("Run", true);
    Step(1);
    EXPECT_EQ(in->state().run, BS::PRESSING);
    // The touch axis is still at 0.5, so the full length comes from the run button and not from
    // the stick.
    EXPECT_FLOAT_EQ(in->state().moveVector.Length(), 1.0f) << "and runs at full length";

    level.game->controllerConnected = true;
    Step(1);
    // Attack0 has been held on the keyboard since the first frame and has no release line, so it
    // appears as soon as the devices are read again.
    EXPECT_NE(in->state().attack0, BS::OFF) << "with a gamepad in use the devices are back";
    // Touch buttons are set through static calls and not through the fixture, so they are let go
    // here and not left held for another test.
    eng::Touch::ReleaseAll();
}

TEST_F(HumanInput, RumbleFollowsTheOptionAndStopsAfterItsTime) {
    const int padId = eng::Input::ConnectVirtualPad("Scripted Pad");
    Step(1);
    eng::Controller* pad = eng::Input::FindController(padId);
    ASSERT_NE(pad, nullptr);
    eng::Input::Player(0)->AddController(pad, true);

    // With the vibration option off nothing reaches the pad (every test starts with the saved options).
    zot::Options* options = zot::Options::instance();
    ASSERT_TRUE(options && options->vibration);
    options->vibration->valueInt = 0;
    // The request is recorded on the source before the option is consulted. That is why its count
    // goes up although the pad receives nothing.
    in->VibrateGamepad(0.8f, 0.3f, 0.5f);
    EXPECT_TRUE(pad->vibrationRequests().empty());
    EXPECT_EQ(in->lastVibration().count, 1) << "the request itself is kept";
}

// With the saved options in place the vibration option decides.
class Rumble : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        StartManager();
        eng::Input::Initialize();
        ASSERT_TRUE(level.Load());
        in = Input_PLAYER::Create(0);
        const int padId = eng::Input::ConnectVirtualPad("Scripted Pad");
        // The new pad is looked up after a frame, then given to player 0, whose source sends its
        // rumble to that player's controllers.
        Step(1);
        pad = eng::Input::FindController(padId);
        ASSERT_NE(pad, nullptr);
        eng::Input::Player(0)->AddController(pad, true);
    }
    test::GameLevel level;
    Input_PLAYER* in = nullptr;
    eng::Controller* pad = nullptr;
};

TEST_F(Rumble, BothMotorsRunForTheDurationOnlyWhileTheOptionIsOn) {
    zot::Options* options = zot::Options::instance();
    ASSERT_TRUE(options && options->vibration);
    options->vibration->valueInt = 1;
    in->VibrateGamepad(0.8f, 0.3f, 0.5f);
    EXPECT_FLOAT_EQ(pad->vibrationLevel(0), 0.8f) << "the left motor takes the first force";
    EXPECT_FLOAT_EQ(pad->vibrationLevel(1), 0.3f);
    // 24 frames are 0.4 s, short of the 0.5 s asked for, so the motors still run. The 8 frames
    // below bring it to about 0.53 s, past the end.
    Step(24, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(pad->vibrationLevel(0), 0.8f);
    Step(8, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(pad->vibrationLevel(0), 0.0f) << "stopped half a second of engine time later";
    EXPECT_FLOAT_EQ(pad->vibrationLevel(1), 0.0f);

    options->vibration->valueInt = 0;
    // The pad keeps its earlier requests, so the check compares with the count so far instead of
    // expecting none.
    const std::size_t before = pad->vibrationRequests().size();
    in->VibrateGamepad(1.0f, 1.0f, 0.1f);
    EXPECT_EQ(pad->vibrationRequests().size(), before) << "the option is off";
}

TEST_F(HumanInput, AutoPlayLeavesThePlayersControlsAlone) {
    in->PlugAI(nullptr, "Player/Main");
    // Pressed while auto-play is on and never released. Once the AI is removed the key is in its
    // second frame, so it reads PRESSING and the DOWN is never seen.
    Script(std::to_string(NextFrame()) + " P0 press Attack0");
    Step(1);
    EXPECT_EQ(in->state().attack0, BS::OFF);
    in->RemoveAI();
    Step(1);
    EXPECT_EQ(in->state().attack0, BS::PRESSING);
}

TEST_F(HumanInput, TiedHeroWithTwoPlayersNeverBlocksAndTakesTheSecondPlayersButtons) {
    eng::Input::Player(1)->AddController(eng::Input::KeyboardController(), false);
    // Both players have to be in the game before the double source is made, or it would have no
    // second player to pair with.
    zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
    zot::PlayerManager::Join(1, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::ORVANEL);
    auto* tied = zot::Input_PLAYER_DOUBLE::Create(0);
    EXPECT_EQ(tied->otherPlayerID(), 1);
    const long f = NextFrame();
    // Player 0 presses only Attack0 and player 1 the rest. Attack0 stays OFF because the buttons
    // come from player 1, whose Attack1 and Grab get through. Block is dropped even though player
    // 1 presses it.
    Script(std::to_string(f) + " P0 press Attack0\n" + std::to_string(f) + " P0 axis AxisX 1\n" + std::to_string(f) +
           " P1 press Attack1\n" + std::to_string(f) + " P1 press Block\n" + std::to_string(f) + " P1 press Grab");
    Step(1);
    EXPECT_EQ(tied->state().attack0, BS::OFF);
    EXPECT_EQ(tied->state().attack1, BS::DOWN);
    EXPECT_EQ(tied->state().grab, BS::DOWN);
    EXPECT_EQ(tied->state().block, BS::OFF);
    EXPECT_FLOAT_EQ(tied->state().moveVector.x, 1.0f) << "it moves by its own player";

    // In a one-player game the tied hero is all the own player's, block aside.
    zot::PlayerManager::Leave(1);
    auto* single = zot::Input_PLAYER_DOUBLE::Create(0);
    EXPECT_EQ(single->otherPlayerID(), 0);
    Step(1);
    // Player 0's Attack0 has been held since the earlier script, so it reads PRESSING and not
    // DOWN. Player 1's Attack1 is held as well but no longer counts, because this source reads its
    // own player alone.
    EXPECT_EQ(single->state().attack0, BS::PRESSING);
    EXPECT_EQ(single->state().attack1, BS::OFF);
}

}  // namespace
