// The bowling level with the heavy hero played by the computer and the agile hero by a player who stands
// still, begun at the checkpoint past the lanes as a retry begins it: no opening cutscene holds the heroes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Main.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"

namespace test {

class BowlingHeroesFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zot::Main::StartDirect();
        using P = zot::Player;
        zot::PlayerManager::Join(0, P::CONTROLLER::CPU, P::CHARACTER::QUAB);
        zot::PlayerManager::Join(1, P::CONTROLLER::HUMAN, P::CHARACTER::ORVANEL);
        zot::LevelLogic::currentCheckpoint = "TR_CHECKPOINT_01";
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL07_BOWLING"));
        Step(5);
        auto* lm = zot::LevelManager::instance();
        quab = lm->quab.Get();
        orvanel = lm->orvanel.Get();
        ASSERT_TRUE(quab && orvanel);
        Step(60);
        ASSERT_TRUE(orvanel->commander->isHuman());
        ASSERT_FALSE(quab->commander->isHuman()) << "the heavy hero is the computer's";
    }
    void TearDown() override {
        zot::LevelLogic::currentCheckpoint = "TR_START";
        EngineFixture::TearDown();
    }
    // Frames with the fights' enemies kept out of the way.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            for (zot::Character* c : eng::World::FindAll<zot::Character>())
                if (c->faction == zot::Character::Faction::EVIL) c->gameObject()->SetActive(false);
            Step();
        }
    }

    zot::Character* quab = nullptr;
    zot::Character* orvanel = nullptr;
};

}  // namespace test
