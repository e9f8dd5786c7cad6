// The power-ups as the village places them before the captain's fight: the heavy hero walks onto his
// strength power-up, takes it with the grab key, fires it with the power-up key, his panel's slot shows it
// running over its bar, and his strength comes back when its time is up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/items/powerups/CharacterPowerupManager.h"
#include "game/items/powerups/PowerupItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDPlayer.h"
#include "game/ui/hud/HUDPowerup.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "support/EngineFixture.h"

namespace {

class PowerupsInPlay : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        zot::PlayerSlotsPreset::humanPlayersOverride = 2;  // the keyboard's first player drives the heavy hero
        zot::Main::StartDirect();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL01_VILLAGE"));
        // The level begins at the street's end, past the square, a few steps short of the captain.
        auto* logic = eng::World::FindFirst<zot::LevelLogic>();
        ASSERT_NE(logic, nullptr);
        logic->startNode = zot::LevelLogic::currentCheckpoint = "TR_EXIT";
        Step(5);
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        zot::LevelLogic::currentCheckpoint = "TR_START";
        test::EngineFixture::TearDown();
    }
    // A key of the keyboard's first player, pressed or let go on the coming frame.
    static void Key(const char* key, bool down) {
        ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(eng::Time::Frame() + 1) + " key " + key +
                                               (down ? " down" : " up")));
    }
    void Tap(const char* key) {
        Key(key, true);
        Step(3);
        Key(key, false);
        Step(3);
    }
    static zot::HUDPowerup* SlotOf(zot::Character* hero) {
        for (zot::HUDCharacter_PLAYER* panel : eng::World::FindAll<zot::HUDCharacter_PLAYER>(true))
            if (panel->character.Get() == hero) return panel->powerup.Get();
        return nullptr;
    }
    static void Place(zot::Character* c, const eng::Vec3& at) {
        c->transform()->SetPosition(at);
        if (eng::NavAgent* legs = c->navMeshAgent()) legs->Warp(at);
    }
    static bool Shows(eng::SpriteRendererBase* icon, const char* sprite) {
        auto* s = dynamic_cast<eng::ToolkitSprite*>(icon);
        return s && s->gameObject()->activeInHierarchy() && s->CurrentSpriteName() == sprite;
    }
};

TEST_F(PowerupsInPlay, TheHeavyHeroTakesHisStrengthBeforeTheCaptainFiresItAndItRunsOut) {
    eng::GameObject* go = eng::World::FindByName("POWERUP_STRENGTH_57");
    ASSERT_NE(go, nullptr) << "the village places the heavy hero's power-up before the captain";
    auto* item = go->GetComponent<zot::PowerupItem>();
    ASSERT_NE(item, nullptr);
    eng::Ref<zot::PowerupItem> itemRef = item;
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
    ASSERT_TRUE(quab && orvanel);
    zot::HUDPowerup* slot = SlotOf(quab);
    ASSERT_NE(slot, nullptr) << "the heavy hero's panel has its power-up slot";
    EXPECT_FALSE(item->CanInteract(orvanel)) << "the strength one is not the agile hero's";

    // The heavy hero walks from the street's end up to the power-up, on its line across the street.
    const eng::Vec3 at = go->transform()->position();
    Place(quab, {at.x - 5, 0, at.z});
    Step(30);
    Key("D", true);
    for (int i = 0; i < 600 && quab->transform()->position().x < at.x - 0.3f; ++i) Step();
    Key("D", false);
    Step(10);
    ASSERT_GT(quab->transform()->position().x, at.x - 1.0f) << "he walked up to it";
    const float strength = quab->stats->strength;

    Tap("Y");
    Step(5);
    zot::CharacterPowerupManager& holder = quab->stats->powerups();
    ASSERT_TRUE(dynamic_cast<zot::Powerup_Strength*>(holder.powerup())) << "taken into his slot";
    EXPECT_FALSE(itemRef) << "the item is gone";
    EXPECT_FLOAT_EQ(quab->stats->strength, strength) << "held, not yet running";
    EXPECT_TRUE(Shows(slot->slotPowerupIcon.Get(), "Item_PowerUp_Strenght"));
    ASSERT_TRUE(slot->buttonHint);
    EXPECT_TRUE(slot->buttonHint->gameObject()->activeInHierarchy()) << "with the key that fires it";

    Tap("U");
    ASSERT_TRUE(holder.powerupApplied()) << "the power-up key fires it";
    EXPECT_EQ(holder.powerup(), nullptr);
    EXPECT_FLOAT_EQ(quab->stats->strength, 25.0f);
    EXPECT_FALSE(slot->slotPowerupIcon->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Shows(slot->activePowerupIcon.Get(), "Item_PowerUp_Strenght")) << "the slot shows it running";
    EXPECT_GT(slot->activePowerupBar->value, 0.95f) << "over a full bar";

    // Twenty seconds of game time, which runs at the game's pace.
    const int frames = static_cast<int>(20.0f / zot::Game::timeMul * 60.0f);
    Step(frames / 2);
    EXPECT_NEAR(slot->activePowerupBar->value, 0.5f, 0.05f) << "half its time left";
    EXPECT_FLOAT_EQ(quab->stats->strength, 25.0f);
    Step(frames / 2 + 10);
    EXPECT_EQ(holder.powerupApplied(), nullptr) << "run out";
    EXPECT_FLOAT_EQ(quab->stats->strength, strength) << "his own strength back";
    EXPECT_FALSE(slot->activePowerupIcon->gameObject()->activeInHierarchy());
}

}  // namespace
