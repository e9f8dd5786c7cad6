// A party chain played in process: the party scene's menus driven by keys as the window brings them in,
// the first seat joined on the keyboard, and the chain cut to the minigames a test names. Frames run at
// 0.02 s with the window's events read before each.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/party/PartyGameManager.h"
#include "support/DirectLevelRun.h"
#include "support/HeldKey.h"

namespace test {

class PartyChainRun : public DirectLevelRun {
protected:
    explicit PartyChainRun(std::string folderName) : DirectLevelRun(std::move(folderName)) {}
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        DirectLevelRun::SetUp();
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SEQUENCE;
    }
    void TearDown() override {
        ReleaseKeys();
        zot::PartyGameManager::DestroyInstance();
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SINGLE;
        DirectLevelRun::TearDown();
        eng::Input::Shutdown();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) eng::Input::HandleEvent(e);
        eng::World::Frame(0.02f);
    }
    void Tap(SDL_Scancode key) {
        HoldKey(true, key);
        Run(2);
        HoldKey(false, key);
        Run(8);
    }
    // A key a driver holds, pressed or let go only when that changes it.
    void Key(SDL_Scancode k, bool down) {
        const bool held = std::find(keys.begin(), keys.end(), k) != keys.end();
        if (down == held) return;
        HoldKey(down, k);
        if (down) keys.push_back(k);
        else keys.erase(std::find(keys.begin(), keys.end(), k));
    }
    void ReleaseKeys() {
        for (SDL_Scancode k : std::vector<SDL_Scancode>(keys)) Key(k, false);
    }
    std::vector<SDL_Scancode> keys;  // held by the driver

    // From the party scene: the first seat joins on the keyboard and takes its hero, the chain holds only
    // `scene`, and the countdown leads into it. False (with a failure) when it did not come up.
    bool JoinAndStart(const std::string& scene) {
        infos.clear();
        if (!eng::SceneManager::LoadScene("MG_PARTYGAME")) return false;
        Run(10);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME");
        Tap(SDL_SCANCODE_G);  // the first seat joins on the keyboard
        for (auto* m : eng::World::FindAll<zot::PartyGameManager>(true)) {
            m->partyameSceneList = {scene};
            m->minigameChainLenght = 1;
        }
        Tap(SDL_SCANCODE_G);  // and takes its hero; the countdown starts the chain
        Run(250);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), scene);
        return eng::SceneManager::ActiveSceneName() == scene;
    }
};

}  // namespace test
