// Small helpers of the tests that load a whole test level: the level logic's current item by name, the
// errors that count (a test level loaded on its own lacks the main scene, and the save says so), and a
// fixture with both heroes bound to scripted pads, and one for a boss fight's test level.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/save/GameConfig.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPad.h"

namespace test {

// The logic test level ("LVL_LOGIC") in the game configuration, with its two checkpoints, so that a
// checkpoint reached there can be saved; once, whatever test asks first.
inline void ListLogicLevel() {
    zot::GameConfig* config = zot::GameConfig::instance();
    ASSERT_NE(config, nullptr);
    if (config->GetLevelBySceneName("LVL_LOGIC")) return;
    zot::GameConfig::Level l;
    l.ID = "LOGIC";
    l.sceneName = "LVL_LOGIC";
    l.checkpoints = {{0, false, "TR_START"}, {1, false, "TR_CHECK"}};
    config->levels.push_back(l);
}

inline std::string CurrentLogicItemName() {
    zot::LevelLogic* logic = zot::LevelLogic::Instance();
    zot::LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
    return item ? item->gameObject()->name() : std::string();
}

// Every error line is the game's: the fixtures give the save what the game's start-up gives it, so even
// a level loaded without the front end has nothing to complain about.
inline int CountGameErrors(const std::vector<std::string>& errors) { return static_cast<int>(errors.size()); }

// A test level loaded by name, its two heroes driven by pads the test writes.
class HeroesLevelFixture : public EngineFixture {
protected:
    void LoadLevel(const char* scene) {
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        Step();
        BindHeroes();
    }
    // `padForPartner` false leaves the agile hero to whatever drives him (the computer partner).
    void BindHeroes(bool padForPartner = true) {
        lm = zot::LevelManager::instance();
        ASSERT_TRUE(lm && lm->quab != nullptr && lm->orvanel != nullptr);
        quab = lm->quab.Get();
        orvanel = lm->orvanel.Get();
        quabPad = PlugPad(quab);
        orvanelPad = padForPartner ? PlugPad(orvanel) : nullptr;
    }

    // Both heroes fall, the game-over screen comes up and its retry loads the level again; false when
    // the game was never over.
    bool DieAndRetry() {
        quab->stats->health = 0.0f;
        orvanel->stats->health = 0.0f;
        zot::Game* game = zot::Game::instance();
        for (int i = 0; i < 900 && !game->IsState<zot::GameState_GAMEOVER>(); ++i) Step();
        if (!game->IsState<zot::GameState_GAMEOVER>()) return false;
        game->Restart();
        Step(2);
        return true;
    }

    zot::LevelManager* lm = nullptr;
    zot::Character* quab = nullptr;
    zot::Character* orvanel = nullptr;
    Pad* quabPad = nullptr;
    Pad* orvanelPad = nullptr;
};

// A boss fight's test level. `humans` sets how many players the level starts with (2, or 1 beside the
// computer partner, who then keeps his own input); -1 leaves the scene's slots as they are and pads both
// heroes.
class BossTestLevelFixture : public HeroesLevelFixture {
protected:
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        HeroesLevelFixture::TearDown();
    }
    void LoadBossLevel(const char* scene, int humans = -1) {
        humans_ = humans;
        zot::PlayerSlotsPreset::humanPlayersOverride = humans;
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        Step();
    }
    // The heroes bound (again, after a retry has loaded the level anew).
    void BindBossLevel() {
        lm = zot::LevelManager::instance();
        ASSERT_TRUE(lm && lm->orvanel != nullptr);
        BindHeroes(humans_ < 0 || zot::IsHuman(lm->orvanel.Get()));
    }
    // The fight component on the scene object `name`; a failed assertion when there is none.
    template <class Fight>
    void FindFight(const char* name, Fight*& fight) {
        eng::GameObject* o = eng::World::FindByName(name);
        fight = o ? o->GetComponent<Fight>() : nullptr;
        ASSERT_NE(fight, nullptr) << name;
    }

private:
    int humans_ = -1;
};

}  // namespace test
