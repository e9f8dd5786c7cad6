// The tied two-hero stretch: the pair character hides and carries both heroes, shares its health with
// them, double-kicks with an enemy on each side, walks in short steps, and Split gives the heroes back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/HeroesLevel.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/rules/QuabRules.h"
#include "game/devtools/Cheats.h"
#include "game/devtools/PlayerView.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/props/Placement.h"
#include "game/ui/hud/HUDPlayer.h"
#include "support/ScriptedPad.h"

namespace {

using BS = zot::InputState::ButtonState;
using test::Pad;
using zot::Character;
using zot::DoubleCharactersManager;

class TiedPlayers : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        for (int id : {0, 1}) Slot(id).controller = zot::Player::CONTROLLER::CPU;
    }
    // The pair enters at `at` and takes over once its start-up frames are over.
    Character* Tie(const eng::Vec3& at = {0, 0, 0}) {
        tied = Spawn("Characters/TIED_PLAYERS", at);
        if (!tied) return nullptr;
        tied->gameObject()->SetName("TiedPlayers");
        Step(3);
        manager = tied->GetComponent<DoubleCharactersManager>();
        return tied;
    }
    // The pair's buttons come from a pad the test holds.
    Pad* TakeOverInput() { return test::PlugPad(tied); }
    // The source is emptied every frame once the state took its copy: held input is written each frame.
    void Hold(Pad* pad, eng::Vec3 move, int frames, eng::Vec3 look = {}) {
        for (int i = 0; i < frames; ++i) {
            pad->state().moveVector = move;
            pad->state().lookVector = look.SqrLength() > 0.0f ? look : move;
            Step(1);
        }
    }
    Character* Enemy(const eng::Vec3& at) {
        Character* e = Spawn("Characters/ENEMY_BASE", at);
        if (e) e->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        return e;
    }
    bool RuleListed() const {
        for (const auto& r : zot::Director::instance()->rules())
            if (dynamic_cast<DoubleCharactersManager::TIED_DOUBLE_KICK*>(r.get())) return true;
        return false;
    }
    Character* tied = nullptr;
    DoubleCharactersManager* manager = nullptr;
};

TEST_F(TiedPlayers, TyingHidesTheHeroesInsideThePairAndSharesItsHealth) {
    ASSERT_NE(Tie({3, 0, 1}), nullptr);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(DoubleCharactersManager::instance(), manager);
    EXPECT_TRUE(manager->started());
    for (Character* hero : {quab, orvanel}) {
        EXPECT_FALSE(hero->gameObject()->activeSelf()) << hero->gameObject()->name();
        EXPECT_EQ(hero->transform()->parent(), tied->transform());
        EXPECT_NEAR(eng::Vec3::Distance(hero->GetPosition(), tied->GetPosition()), 0.0f, 1e-4f);
    }
    EXPECT_TRUE(RuleListed());
    // A player sees one hero on screen: the pair, tied.
    std::vector<std::string> heroes;
    for (const zot::PlayerView::Figure& f : zot::PlayerView::Read().figures)
        if (f.kind == zot::PlayerView::Kind::HERO) heroes.push_back(f.name + (f.tied ? " tied" : ""));
    EXPECT_EQ(heroes, std::vector<std::string>{"TiedPlayers tied"});

    // Whatever writes a hero's health meanwhile, the pair's health wins the next frame.
    tied->stats->health = 42.0f;
    quab->stats->health = 7.0f;
    orvanel->stats->health = 100.0f;
    Step(1);
    EXPECT_FLOAT_EQ(quab->stats->health, 42.0f);
    EXPECT_FLOAT_EQ(orvanel->stats->health, 42.0f);
}

// The heroes' own director rules look for them by name; hidden inside the pair they are simply not there.
// A level (or a checkpoint) that starts with the heroes tied puts the pair at its start, the heroes inside
// it; and the heroes' camera clamps are on again once they stand there.
TEST_F(TiedPlayers, ALevelStartingTiedPutsThePairAtItsStartAndTheClampsBackOn) {
    ASSERT_NE(Tie({3, 0, 1}), nullptr);
    auto* clamp = quab->GetComponent<zot::ClampInCameraArea>();
    ASSERT_NE(clamp, nullptr);
    clamp->SetEnabled(false);  // as a portal or a cutscene can leave it
    eng::GameObject* start = eng::GameObject::Create("TR_LEVELSTART");
    start->transform()->SetPosition({40, 0, 2});
    start->AddComponent<zot::LTrigger>();
    zot::LevelLogic::currentCheckpoint = "TR_LEVELSTART";
    eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
    Step();
    ASSERT_NE(zot::LevelLogic::Instance(), nullptr);
    test::ExpectVec3(tied->GetPosition(), {40, 0, 2}, 1e-3f);
    EXPECT_FLOAT_EQ(quab->transform()->position().x, 40.0f) << "inside the pair";
    EXPECT_TRUE(clamp->enabled());
    zot::LevelLogic::currentCheckpoint = "TR_START";
}

// God mode while tied fills the pair, whose health the heroes take every frame.
TEST_F(TiedPlayers, GodModeFillsThePairTheHeroesTakeTheirHealthFrom) {
    ASSERT_NE(Tie(), nullptr);
    zot::Cheats::enabled = true;
    const std::int64_t f = eng::Time::Frame();
    std::string script;
    int k = 1;
    for (const char* line : {" key C down", " key G down", " key G up", " key C up"})
        script += std::to_string(f + k++) + line + "\n";
    ASSERT_TRUE(eng::Input::LoadScriptText(script));
    Step(k + 1);
    zot::Cheats::enabled = false;
    EXPECT_EQ(tied->stats->health, 100000.0f);
    EXPECT_EQ(tied->stats->maxHealth, 100000.0f);
    EXPECT_EQ(quab->stats->health, 100000.0f);
    EXPECT_EQ(orvanel->stats->health, 100000.0f);
}

TEST_F(TiedPlayers, TheHeroesRulesFindNobodyWhileTiedAndSayNothingOfIt) {
    zot::QUAB_DOUBLEHAMMER_RULE rule;
    ASSERT_NE(Tie({3, 0, 1}), nullptr);
    EXPECT_FALSE(rule.CheckConditions());
    EXPECT_EQ(CountLogged("G.O. NOT FOUND"), 0);
}

TEST_F(TiedPlayers, SplitGivesTheHeroesBackWhereThePairStoodAndRetiresIt) {
    ASSERT_NE(Tie(), nullptr);
    Pad* pad = TakeOverInput();
    Hold(pad, {1, 0, 0}, 20);
    Step(1);
    const eng::Vec3 at = tied->GetPosition();
    ASSERT_GT(at.x, 0.5f) << "the pair walked";
    lm->canSwitchCharacters = false;
    lm->canPlayerJoinOrLeave = false;

    manager->Split();
    EXPECT_EQ(DoubleCharactersManager::instance(), nullptr);
    EXPECT_FALSE(tied->gameObject()->activeSelf());
    EXPECT_FALSE(pad->active()) << "the pair's input goes quiet";
    EXPECT_TRUE(lm->canSwitchCharacters);
    EXPECT_TRUE(lm->canPlayerJoinOrLeave);
    EXPECT_FALSE(RuleListed());
    for (Character* hero : {quab, orvanel}) {
        EXPECT_TRUE(hero->gameObject()->activeSelf());
        EXPECT_TRUE(hero->drawer->gameObject()->activeInHierarchy());
        EXPECT_NE(hero->transform()->parent(), tied->transform());
        EXPECT_NEAR(eng::Vec3::Distance(hero->GetPosition(), at), 0.0f, 1e-3f);
    }
    Step(5);
    EXPECT_TRUE(lm->HasCommander(quab->commander.Get())) << "back in the level's registry";
}

// One character to play while tied: the HUD shows the first player's panel only, and both again once split.
TEST_F(TiedPlayers, WhileTiedOnlyTheFirstPlayersPanelShows) {
    zot::HUDCharacter* panels[2];
    for (int id : {0, 1}) {
        eng::GameObject* go = eng::GameObject::Create("HUDPlayer" + std::to_string(id));
        auto* hud = go->AddComponent<zot::HUDPlayer>();
        hud->playerID = id;
        panels[id] = eng::GameObject::Create("Panel", go->transform())->AddComponent<zot::HUDCharacter>();
        hud->hudCharacter = panels[id];
    }
    Step(1);
    ASSERT_NE(Tie(), nullptr);
    Step(1);
    EXPECT_TRUE(panels[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panels[1]->gameObject()->activeSelf()) << "the second player has nothing to play";
    manager->Split();
    Step(1);
    EXPECT_TRUE(panels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(panels[1]->gameObject()->activeSelf());
}

TEST_F(TiedPlayers, AnAttackPressWithAnEnemyOnEachSideIsTheDoubleKick) {
    struct Case {
        const char* name;
        std::vector<eng::Vec3> enemies;
        bool kicks;
    } cases[] = {
        {"one each side", {{1.8f, 0, 0}, {-1.8f, 0, 0}}, true},
        {"one side only", {{1.8f, 0, 0}}, false},
    };
    ASSERT_NE(Tie(), nullptr);
    Pad* pad = TakeOverInput();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Character*> enemies;
        for (const eng::Vec3& p : c.enemies) enemies.push_back(Enemy(p));
        tied->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Step(2);
        pad->state().attack0 = BS::DOWN;
        Step(1);
        pad->state().attack0 = BS::OFF;
        auto* attacking = dynamic_cast<zot::CharacterState_ATTACK0*>(tied->currentState());
        zot::CharacterAttack* current = attacking ? attacking->currentAttack() : nullptr;
        const bool kicked = current && current->gameObject()->name() == "Kick_Double";
        EXPECT_EQ(kicked, c.kicks);
        if (kicked) {
            EXPECT_FALSE(attacking->canListenCombos) << "the double kick takes no combo presses";
        }
        for (Character* e : enemies) eng::DestroyImmediate(e->gameObject());
        Step(60);
    }
}

TEST_F(TiedPlayers, ThePairShufflesHalfAsFastAgainstItsFacingAndNeverStridesFar) {
    ASSERT_NE(Tie(), nullptr);
    Pad* pad = TakeOverInput();
    // Facing right throughout; the first frames turn the stand into the walk.
    auto stepX = [&](float moveX) {
        Hold(pad, {moveX, 0, 0}, 3, {1, 0, 0});
        const float before = tied->GetPosition().x;
        Hold(pad, {moveX, 0, 0}, 1, {1, 0, 0});
        return tied->GetPosition().x - before;
    };
    const float forward = stepX(1.0f);
    const float backward = stepX(-1.0f);
    ASSERT_GT(forward, 0.0f);
    EXPECT_NEAR(-backward, forward * 0.5f, 1e-3f);
    tied->stats->walkSpeed = 1000.0f;
    EXPECT_NEAR(stepX(1.0f), 0.3f, 1e-3f);
}

TEST_F(TiedPlayers, TheDoubleCommanderTakesTheHumansSlotAloneAndTheHeavyHerosWithTwo) {
    using C = zot::Player::CONTROLLER;
    using H = zot::Player::CHARACTER;
    struct Case {
        const char* name;
        C c0, c1;
        H h0, h1;
        int slot;
    } cases[] = {
        {"alone on slot 1", C::CPU, C::HUMAN, H::QUAB, H::ORVANEL, 1},
        {"alone on slot 0", C::HUMAN, C::CPU, H::ORVANEL, H::QUAB, 0},
        {"two, heavy hero on slot 1", C::HUMAN, C::HUMAN, H::ORVANEL, H::QUAB, 1},
        {"nobody matches", C::CPU, C::CPU, H::ORVANEL, H::ORVANEL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot(0).controller = c.c0;
        Slot(1).controller = c.c1;
        Slot(0).character = c.h0;
        Slot(1).character = c.h1;
        Character* pair = Spawn("Characters/TIED_PLAYERS", {});
        ASSERT_NE(pair, nullptr);
        Step(1);
        auto* in = dynamic_cast<zot::Input_PLAYER_DOUBLE*>(pair->commander->input());
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(in->playerID, c.slot);
        eng::DestroyImmediate(pair->gameObject());
        Step(1);
    }
}

}  // namespace
