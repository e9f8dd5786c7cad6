// A party started the way a player starts it, with its chain cut to one minigame: the first seat joins on
// the keyboard and takes its hero, the computer takes the three other seats, and the countdown loads the
// minigame. The minigame's own party tests build on it.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/party/PartyGameManager.h"
#include "support/DirectLevelRun.h"
#include "support/HeldKey.h"
#include "support/PartyLoads.h"

namespace test {

class PartyChainOfOne : public DirectLevelRun {
protected:
    explicit PartyChainOfOne(std::string folderName) : DirectLevelRun(std::move(folderName)) {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SEQUENCE;
    }
    void TearDown() override {
        zot::PartyGameManager::DestroyInstance();
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SINGLE;
        DirectLevelRun::TearDown();
    }
    void Run(int frames) { Step(frames, 0.02f); }
    void Tap(SDL_Scancode key) {
        HoldKey(true, key);
        Run(2);
        HoldKey(false, key);
        Run(8);
    }
    // Joins the first seat, cuts the chain to the minigame (which must be in the party's list) and lets
    // the countdown load it.
    void EnterChainOf(const std::string& scene) {
        ASSERT_TRUE(eng::SceneManager::LoadScene("MG_PARTYGAME"));
        Run(10);
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME");
        Tap(SDL_SCANCODE_G);  // joins the first seat
        for (auto* m : eng::World::FindAll<zot::PartyGameManager>(true)) {
            ASSERT_NE(std::find(m->partyameSceneList.begin(), m->partyameSceneList.end(), scene),
                      m->partyameSceneList.end());
            m->partyameSceneList = {scene};
            m->minigameChainLenght = 1;
        }
        Tap(SDL_SCANCODE_G);  // confirms the hero; the countdown starts the chain
        Run(250);
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), scene);
    }
    std::vector<std::string> PartyLoads() const { return test::PartyLoads(infos); }
};

}  // namespace test
