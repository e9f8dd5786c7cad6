// The village's throw lesson on a small floor: two holes and the second wave's extra one, waves of one
// and two throwers, knocked down by the heroes' items as they rise. It goes through both waves to its
// end, earns the achievement only when the human's hero was never hurt, and gives back lost health.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/core/platform/Achievements.h"
#include "game/devtools/PlayerView.h"
#include "game/enemies/thrower/EnemyThrower.h"
#include "game/heroes/orvanel/CharacterState_THROW_ORVANEL.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/localization/Localization.h"
#include "game/minigames/level/village/LVL01_VILLAGE_ThrowTutorial.h"
#include "game/ui/hud/HUDHpBar.h"
#include "game/ui/hud/HUDTextBalloon.h"
#include "game/ui/hud/aim/HUDThrowAim.h"
#include "support/ScriptedPad.h"
#include "support/ThrowersLevel.h"

namespace {

using eng::Vec3;
using zot::LVL01_VILLAGE_ThrowTutorial;
using TS = LVL01_VILLAGE_ThrowTutorial::TUTORIAL;

class ThrowTutorial : public test::ThrowersLevel {
protected:
    void SetUp() override {
        ThrowersLevel::SetUp();
        rock = Make("Rock", {0, -40, 0});
        rock->gameObject()->SetLayer(zot::ZotCONSTS::Get().LAYER_PICKABLEITEM_GOOD);

        zot::EnemyThrower* tmpl = NewThrower({0, 0, 0});

        eng::GameObject* go = eng::GameObject::Create("ThrowTutorial");
        go->SetActive(false);
        game = go->AddComponent<LVL01_VILLAGE_ThrowTutorial>();
        game->enemyTemplate = tmpl;
        zot::ThrowTutorial_Difficulty row;
        row.difficulty = 1;
        row.numFirstWaveEnemies = 1;
        row.numSecondWaveEnemies = 2;
        row.postAttackDelay = 0.5f;
        game->difficultyParams = {row};
        for (float x : {10.0f, 14.0f}) game->spawnPoints.push_back(Hole(x));
        game->spawnPointP2 = Hole(18.0f);
        eng::GameObject* bar = eng::GameObject::Create("Bar", go->transform());
        bar->AddComponent<zot::HUDHpBar>();
        game->healthBar = bar;
        go->SetActive(true);
        Step();
    }
    zot::MoleSpawnPoint Hole(float x) {
        zot::MoleSpawnPoint h;
        for (auto* t : {&h.startPos, &h.endPos}) {
            eng::GameObject* p = eng::GameObject::Create("Hole");
            p->transform()->SetPosition({x, t == &h.startPos ? -3.0f : 0.0f, 0});
            *t = p->transform();
        }
        return h;
    }
    // What a player does: whatever thrower stands out of its hole is hit by an item of the heroes.
    void HitWhatStandsUp() {
        for (const auto& r : game->currentEnemies) {
            zot::EnemyThrower* t = r.Get();
            if (!t || t->IsDead() || !t->enemyCollider || !t->enemyCollider->enabled()) continue;
            rock->state = zot::PickableItem::STATE::DROPPING;
            t->OnItemHit(rock);
        }
    }
    // Plays until the game ends or `frames` ran out; records the phases it went through.
    std::vector<TS> Play(int frames, bool hurtHuman) {
        std::vector<TS> phases;
        for (int i = 0; i < frames && game->state == zot::InGameMinigame::MinigameState::RUNNING; ++i) {
            HitWhatStandsUp();
            if (hurtHuman && i == 30) quab->stats->health -= 5.0f;
            Step();
            if (phases.empty() || phases.back() != game->_state) phases.push_back(game->_state);
        }
        return phases;
    }
    static long Grants() {
        const auto& r = zot::Achievements::unlockRequests();
        return std::count(r.begin(), r.end(), LVL01_VILLAGE_ThrowTutorial::ACHIEVEMENT);
    }
    zot::PickableItem* rock = nullptr;
    LVL01_VILLAGE_ThrowTutorial* game = nullptr;
};

TEST_F(ThrowTutorial, BothWavesAreClearedAndAnUnhurtRunEarnsTheAchievement) {
    EXPECT_EQ(game->numFirstWaveEnemies, 1) << "the difficulty row's wave sizes";
    const long before = Grants();
    const float hp = quab->stats->health;
    game->RunMinigame();
    ASSERT_EQ(game->_state, TS::PHASE1);
    const auto phases = Play(60 * 60, false);
    EXPECT_EQ(phases, (std::vector<TS>{TS::PHASE1, TS::TRANSITION, TS::PHASE2}));
    EXPECT_EQ(game->state, zot::InGameMinigame::MinigameState::END);
    EXPECT_EQ(game->currentEnemies.size(), 2u) << "the second wave";
    EXPECT_TRUE(game->_achievement);
    EXPECT_EQ(Grants(), before + 1);
    EXPECT_FLOAT_EQ(quab->stats->health, hp);
}

TEST_F(ThrowTutorial, AHurtHumanLosesTheAchievementButGetsItsHealthBack) {
    zot::PlayerManager::player(0).Bind(zot::PlayerManager::player(0).user, zot::Player::CONTROLLER::HUMAN,
                                       zot::Player::CHARACTER::QUAB);
    Step(2);
    game->Init();
    const long before = Grants();
    const float hp = quab->stats->health;
    game->RunMinigame();
    Play(60 * 60, true);
    EXPECT_EQ(game->state, zot::InGameMinigame::MinigameState::END);
    EXPECT_FALSE(game->_achievement);
    EXPECT_EQ(Grants(), before);
    EXPECT_FLOAT_EQ(quab->stats->health, hp);
}

// The lesson gives back what it cost, but no health a hero gained after the level began (here the
// god-mode cheat's): a god-mode hero left the lesson with the level's first hundred and could lose.
TEST_F(ThrowTutorial, TheEndTakesNoHealthGainedSinceTheLevelBegan) {
    game->Init();
    quab->stats->maxHealth = quab->stats->health = 100000.0f;
    game->RunMinigame();
    Play(60 * 60, true);
    ASSERT_EQ(game->state, zot::InGameMinigame::MinigameState::END);
    EXPECT_FLOAT_EQ(quab->stats->health, 100000.0f) << "as when the lesson began";
}

TEST_F(ThrowTutorial, TwoPlayersHurtBeforeTheGameStillEarnTheAchievement) {
    zot::PlayerManager::player(0).Bind(zot::PlayerManager::player(0).user, zot::Player::CONTROLLER::HUMAN,
                                       zot::Player::CHARACTER::QUAB);
    zot::PlayerManager::player(1).Bind(zot::PlayerManager::player(1).user, zot::Player::CONTROLLER::HUMAN,
                                       zot::Player::CHARACTER::ORVANEL);
    Step(2);
    ASSERT_FALSE(zot::PlayerManager::IsSinglePlayer());
    game->Init();
    quab->stats->health -= 20.0f;  // a fight on the way
    const long before = Grants();
    game->RunMinigame();
    Play(60 * 60, false);
    EXPECT_EQ(game->state, zot::InGameMinigame::MinigameState::END);
    EXPECT_TRUE(game->_achievement);
    EXPECT_EQ(Grants(), before + 1);
}

TEST_F(ThrowTutorial, TheBarRunsFromFullToHalfInTheFirstWaveAndToEmptyInTheSecond) {
    game->RunMinigame();
    auto* bar = game->_healthBar.Get();
    ASSERT_TRUE(bar);
    struct Case {
        TS phase;
        int firstN, secondN, alive;
        float value;
    };
    for (const Case c : {Case{TS::PHASE1, 2, 4, 2, 1.0f}, Case{TS::PHASE1, 2, 4, 1, 0.75f},
                         Case{TS::PHASE2, 2, 4, 3, 0.375f}, Case{TS::PHASE2, 2, 4, 0, 0.0f}}) {
        game->_state = c.phase;
        game->numFirstWaveEnemies = c.firstN;
        game->numSecondWaveEnemies = c.secondN;
        game->currentEnemies.clear();
        game->InitWave(c.alive);
        game->currentHealth = 99.0f;
        game->UpdateHealthBar();
        Step(2);  // the bar acts on a set one set later
        game->UpdateHealthBar();
        EXPECT_NEAR(bar->value(), c.value, 1e-4f) << static_cast<int>(c.phase) << " alive " << c.alive;
    }
}

// The throwers are no characters, so the agile hero's held throw finds no enemy among them; while the
// lesson is the level's minigame the thrower that rose last is the aim, and the aim stays on it as it
// moves. Outside the lesson the same thrower is no aim: the throw goes ten ahead.
TEST_F(ThrowTutorial, TheAgileHerosHeldThrowAimsAtTheThrowerThatRoseLast) {
    using THROW = zot::CharacterState_THROW_ORVANEL;
    zot::EnemyThrower* thrower = NewThrower({6, 0, 0});
    thrower->gameObject()->SetActive(true);
    Step();
    ASSERT_TRUE(thrower->enemyDrawer);
    eng::Transform* body = thrower->enemyDrawer->transform();
    body->SetPosition({6, 0, 0});
    orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
    test::Pad* pad = test::PlugPad(orvanel);
    Step();
    game->FadeOnExecute = false;
    game->HideHUD = false;
    for (const bool inLesson : {false, true}) {
        SCOPED_TRACE(inLesson ? "in the lesson" : "no lesson running");
        if (inLesson) game->Enter();
        ASSERT_EQ(zot::LMinigame::current() == game, inLesson);
        zot::EnemyThrower::lastInstance = thrower;
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->SetDirection(eng::Vec3::right());
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        zot::PickableItem* box = Make("Box", orvanel->GetPosition());
        box->SetPickable();
        ASSERT_TRUE(orvanel->interactions->PutInHand(box));
        pad->state().grab = zot::InputState::ButtonState::PRESSING;
        auto* t = dynamic_cast<THROW*>(orvanel->stateMachine->ChangeState<zot::CharacterState_THROW>());
        ASSERT_NE(t, nullptr);
        auto* aimed = dynamic_cast<THROW::HorizontalType_WithCharge*>(t->currentThrow());
        ASSERT_NE(aimed, nullptr);
        Step(20);
        ASSERT_NE(aimed->_hud, nullptr);
        zot::HUDThrowAim* aim = aimed->_hud.Get();
        if (!inLesson) {
            EXPECT_EQ(aim->targetThrowTutorialEnemy.Get(), nullptr);
            EXPECT_GT((aim->aimTarget - (body->position() + eng::Vec3{0, 3, 0})).Length(), 1.0f);
        } else {
            EXPECT_EQ(aim->targetThrowTutorialEnemy.Get(), thrower);
            test::ExpectVec3(aim->aimTarget, body->position() + eng::Vec3{0, 3, 0}, 1e-3f);
            body->SetPosition({7, 0, 1});
            Step();
            SCOPED_TRACE("it follows the thrower");
            test::ExpectVec3(aim->aimTarget, body->position() + eng::Vec3{0, 3, 0}, 1e-3f);
        }
        pad->state() = zot::InputState{};
        pad->state().grab = zot::InputState::ButtonState::UP;
        for (int i = 0; i < 120 && dynamic_cast<THROW*>(orvanel->currentState()); ++i) Step();
        pad->state() = zot::InputState{};
    }
}

// While the lesson runs the view shows where the holes begin, each thrower whose body is out of its hole,
// whether it stands up to be hit and holds something to throw, and what it threw on its way.
TEST_F(ThrowTutorial, TheViewShowsTheHolesTheThrowersAndWhatTheyThrew) {
    EXPECT_FALSE(zot::PlayerView::Read().holes.on) << "not before it runs";
    game->RunMinigame();
    bool sawUp = false, sawHolding = false, sawIncoming = false;
    for (int i = 0; i < 60 * 20 && !(sawUp && sawHolding && sawIncoming); ++i) {
        Step();
        const zot::PlayerView::Holes holes = zot::PlayerView::Read().holes;
        ASSERT_TRUE(holes.on);
        EXPECT_FLOAT_EQ(holes.front, 10.0f) << "the nearest hole";
        for (const auto& t : holes.throwers) {
            EXPECT_GE(t.position.x, 10.0f - 1e-3f);
            sawUp = sawUp || t.up;
            sawHolding = sawHolding || t.holding;
        }
        for (const auto& box : holes.incoming) {
            sawIncoming = true;
            const auto flying = eng::World::FindAll<zot::PickableItem>();
            const bool thrown = std::any_of(flying.begin(), flying.end(), [&](zot::PickableItem* item) {
                return item->state == zot::PickableItem::STATE::DROPPING && item->dropper.Get() == thug &&
                       (item->GetPosition() - box.position).Length() < 1e-4f;
            });
            EXPECT_TRUE(thrown) << "a thrower's throw on its way";
        }
    }
    EXPECT_TRUE(sawUp);
    EXPECT_TRUE(sawHolding);
    EXPECT_TRUE(sawIncoming) << "a thrower throws at the heroes";
    HitWhatStandsUp();
    Play(60 * 60, false);
    ASSERT_EQ(game->state, zot::InGameMinigame::MinigameState::END);
    EXPECT_FALSE(zot::PlayerView::Read().holes.on) << "nor once it is over";
}

// The second wave's talker rises now and then from the extra hole instead of a thrower, says his line over
// his head and goes down again; an item that hits him sends him back, and he never dies nor holds the
// game open: the game ends when the throwers are down.
TEST_F(ThrowTutorial, TheSecondWavesTalkerRisesSaysHisLineAndIsOnlySentBack) {
    eng::GameObject* go = eng::GameObject::Create("Talker");
    go->SetActive(false);
    auto* talker = go->AddComponent<zot::ThrowTutorialCharacter>();
    talker->templateEnemy = thug;
    talker->pickables.emplace_back(fruit);
    game->npc.emplace_back(talker);
    game->RunMinigame();
    bool rose = false, sentBack = false;
    std::string said;
    for (int i = 0; i < 60 * 120 && game->state == zot::InGameMinigame::MinigameState::RUNNING; ++i) {
        const bool up = talker->enemyCollider && talker->enemyCollider->enabled();
        if (up && game->_state == TS::PHASE2) rose = true;
        for (zot::HUDTextBalloon* b : eng::World::FindAll<zot::HUDTextBalloon>())
            if (b->targetGameElement.Get() == talker && b->text) said = b->text->text();
        if (up && !said.empty() && !sentBack) {
            rock->state = zot::PickableItem::STATE::DROPPING;
            talker->OnItemHit(rock);
            sentBack = true;
            EXPECT_FALSE(talker->IsDead());
        }
        // The throwers go down at once in the first wave, and in the second once the talker was sent back.
        if (game->_state == TS::PHASE1 || sentBack) HitWhatStandsUp();
        Step();
    }
    EXPECT_TRUE(rose) << "the talker never rose";
    EXPECT_EQ(said, zot::Localization::instance().GetSentence(zot::ThrowTutorialCharacter::LINE));
    EXPECT_NE(said, zot::ThrowTutorialCharacter::LINE) << "the line has its text";
    EXPECT_TRUE(sentBack);
    EXPECT_FALSE(talker->IsDead());
    EXPECT_EQ(game->state, zot::InGameMinigame::MinigameState::END);
}

}  // namespace
