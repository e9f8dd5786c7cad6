// Four seats of the party taken by two players on the keyboard (one per layout) and two game controllers
// that SDL itself reports (virtual joysticks): each joins, takes its own hero and confirms it, and a
// chain of two rounds of the choir plays to the final results, from where the first player goes back to
// the main menu.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/party/PartyGameManager.h"
#include "support/DirectLevelRun.h"
#include "support/HeldKey.h"
#include "support/PartyLoads.h"

namespace {

using CH = zot::Player::CHARACTER;
using KM = zot::Player::KEYBOARDMAP;

class PartyFourSeats : public test::DirectLevelRun {
protected:
    PartyFourSeats() : DirectLevelRun("zot-party-seats") {}
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
        DirectLevelRun::SetUp();
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SEQUENCE;
    }
    void TearDown() override {
        for (int index : pads) SDL_JoystickDetachVirtual(index);
        zot::PartyGameManager::DestroyInstance();
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SINGLE;
        DirectLevelRun::TearDown();
        eng::Input::Shutdown();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    }
    // Frames the way the game runs them: SDL's events first, then the world.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            SDL_JoystickUpdate();
            SDL_Event e;
            while (SDL_PollEvent(&e)) eng::Input::HandleEvent(e);
            eng::World::Frame(0.02f);
        }
    }
    void Tap(SDL_Scancode key) {
        test::HoldKey(true, key);
        Run(2);
        test::HoldKey(false, key);
        Run(8);
    }
    void PadA(int pad) {
        SDL_Joystick* js =
            SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(pads[static_cast<std::size_t>(pad)]));
        ASSERT_NE(js, nullptr) << SDL_GetError();
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, 1);
        Run(2);
        SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, 0);
        Run(8);
    }
    // Pads SDL reports as game controllers, then the join screen; true when all is up.
    bool AttachPadsAndOpen(int count) {
        static const char* names[] = {"Party Pad One", "Party Pad Two", "Party Pad Three"};
        for (int i = 0; i < count; ++i) {
            SDL_VirtualJoystickDesc desc{};
            desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            desc.name = names[i];
            const int index = SDL_JoystickAttachVirtualEx(&desc);
            if (index < 0) return false;
            pads.push_back(index);
        }
        if (!eng::SceneManager::LoadScene("MG_PARTYGAME")) return false;
        Run(10);
        return eng::SceneManager::ActiveSceneName() == "MG_PARTYGAME";
    }
    // The two keyboard layouts and the first two pads join, in seat order.
    void FillTheSeats() {
        Tap(SDL_SCANCODE_G);     // the default layout's key: the first seat
        Tap(SDL_SCANCODE_KP_1);  // the alternative layout's: the second
        PadA(0);
        PadA(1);
    }
    std::vector<int> pads;
};

TEST_F(PartyFourSeats, TwoKeyboardsAndTwoPadsPlayTheChainToTheMenu) {
    ASSERT_TRUE(AttachPadsAndOpen(2)) << SDL_GetError();
    FillTheSeats();

    const std::array<CH, 4> heroes{CH::QUAB, CH::ORVANEL, CH::QUAB_ALT, CH::ORVANEL_ALT};
    for (int s = 0; s < 4; ++s) {
        const zot::Player& p = zot::PlayerManager::player(s);
        EXPECT_TRUE(p.isHuman()) << s;
        EXPECT_EQ(p.character, heroes[static_cast<std::size_t>(s)]) << s;
    }
    EXPECT_EQ(zot::PlayerManager::player(0).keyboardMap, KM::DEFAULT);
    EXPECT_EQ(zot::PlayerManager::player(1).keyboardMap, KM::ALTERNATIVE);
    for (int s = 2; s < 4; ++s) {
        eng::Controller* c = zot::PlayerManager::player(s).inputController();
        ASSERT_NE(c, nullptr) << s;
        EXPECT_EQ(c->type(), eng::ControllerType::Joystick) << s;
    }

    // Four people who never touch a stick would sit at the eating contest or before the race's first wall
    // for ever (and stand on the banana boat's deck to its end), the shuffle would deal them random time-out
    // votes, and the wall ball's match takes its two and a half minutes. The choir ends with its song
    // whoever steps, and four who never step share the first place: this party plays two rounds of it.
    for (auto* m : eng::World::FindAll<zot::PartyGameManager>(true)) {
        auto& list = m->partyameSceneList;
        ASSERT_NE(std::find(list.begin(), list.end(), "MG_CHORUS"), list.end()) << "the choir is in the chain";
        list.assign(2, "MG_CHORUS");
        m->minigameChainLenght = static_cast<int>(list.size());
    }
    // Everybody confirms; the countdown starts the chain.
    Tap(SDL_SCANCODE_G);
    Tap(SDL_SCANCODE_KP_1);
    PadA(0);
    PadA(1);
    Run(250);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MG_CHORUS");

    // A key held through the chain answers every tutorial card; the results move on by themselves. A
    // round lasts no longer than its song.
    test::HoldKey(true, SDL_SCANCODE_X);
    for (int i = 0; i < 300 && eng::SceneManager::ActiveSceneName() != "MG_PARTYGAME_RESULTS"; ++i) Run(50);
    test::HoldKey(false, SDL_SCANCODE_X);
    EXPECT_EQ(test::PartyLoads(infos), (std::vector<std::string>{"MG_CHORUS", "MG_CHORUS", "MG_PARTYGAME_RESULTS"}));
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
    // Two rounds of four points each for everybody (nobody stepped: all share the first place).
    for (int s = 0; s < 4; ++s) EXPECT_EQ(zot::PlayerManager::player(s).score, 8) << s;

    Run(400);                             // the counting and the winner's trophy
    test::HoldKey(true, SDL_SCANCODE_H);  // the first player's back
    Run(120);
    test::HoldKey(false, SDL_SCANCODE_H);
    Run(10);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MENU");
}

// With the four seats taken, a fifth pad's press joins nobody: every seat keeps its device.
TEST_F(PartyFourSeats, AFifthDeviceTakesNoSeatFromThoseWhoSit) {
    ASSERT_TRUE(AttachPadsAndOpen(3)) << SDL_GetError();
    FillTheSeats();
    std::array<int, 4> devices{};
    for (int s = 0; s < 4; ++s) {
        ASSERT_TRUE(zot::PlayerManager::player(s).isHuman()) << s;
        devices[static_cast<std::size_t>(s)] = zot::PlayerManager::player(s).inputControllerId;
    }
    PadA(2);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(zot::PlayerManager::player(s).inputControllerId, devices[static_cast<std::size_t>(s)]) << s;
    EXPECT_EQ(zot::PlayerManager::player(0).keyboardMap, KM::DEFAULT);
    EXPECT_EQ(zot::PlayerManager::player(1).keyboardMap, KM::ALTERNATIVE);
}

}  // namespace
