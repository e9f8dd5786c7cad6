// The player's view the game publishes for the playthrough bot: a blow's phases as the attack itself sets
// them, the characters and the HUD of a small level as a player sees them, the car chase's car, street and
// skills, and the trails the state dump keeps: logic items, boss phases, what drove the heroes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/office/CharacterState_BOSSLITTLEITALY.h"
#include "game/bosses/office/ElevatorDoor.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/rules/QuabRules.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/devtools/PlayerView.h"
#include "game/devtools/StateDump.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/items/devices/CrankItem.h"
#include "game/items/devices/LadderItem.h"
#include "game/items/devices/portals/PortalItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Alarm.h"
#include "game/levels/setpieces/theater/LVL08_THEATER_Cranks.h"
#include "game/props/Placement.h"
#include "game/save/GameConfig.h"
#include "game/ui/hud/aim/HUDThrowAim.h"
#include "game/vehicles/chase/ChaseSkillIcon.h"
#include "game/vehicles/chase/Chase_Cadillac.h"
#include "support/DirectLevelRun.h"
#include "support/EngineFixture.h"
#include "support/LevelTestHelpers.h"

namespace {

using zot::PlayerView;

const PlayerView::Figure* Named(const PlayerView& v, const std::string& name) {
    for (const PlayerView::Figure& f : v.figures)
        if (f.name == name) return &f;
    return nullptr;
}

class ViewOfABlow : public test::CombatLevel {
protected:
    void SetUp() override {
        test::CombatLevel::SetUp();
        zot::PlayerManager::Leave(0);
        zot::PlayerManager::Leave(1);
        Build();
        enemy = Enemy(quab->GetPosition() + eng::Vec3{1.5f, 0, 0});
        ASSERT_NE(enemy, nullptr);
    }
    const PlayerView::Figure* Quab(const PlayerView& v) {
        for (const PlayerView::Figure& f : v.figures)
            if (f.id == quab->InstanceId()) return &f;
        return nullptr;
    }
    zot::Character* enemy = nullptr;
};

// The phases come in their order, each for some frames, and the blow's reach is known while it can land.
TEST_F(ViewOfABlow, ABlowWindsUpGoesLiveRecoversAndEnds) {
    zot::CharacterAttack* punch = AttackNamed(quab, "Punch1");
    ASSERT_NE(punch, nullptr);
    EXPECT_EQ(Quab(PlayerView::Read())->blow, PlayerView::Blow::NONE);
    StartAttack(quab, punch);
    std::vector<PlayerView::Blow> seen;
    for (int frame = 0; frame < 120; ++frame) {
        const PlayerView v = PlayerView::Read();
        const PlayerView::Figure* q = Quab(v);
        ASSERT_NE(q, nullptr);
        if (seen.empty() || seen.back() != q->blow) seen.push_back(q->blow);
        if (q->blow == PlayerView::Blow::WINDING_UP || q->blow == PlayerView::Blow::LIVE) {
            EXPECT_GT(q->blowReach, 0.5f) << "frame " << frame;
            EXPECT_GT(q->blowDepth, 0.0f) << "frame " << frame;
        } else {
            EXPECT_EQ(q->blowReach, 0.0f) << "frame " << frame;
        }
        if (seen.size() > 1 && q->blow == PlayerView::Blow::NONE) break;
        Step(1);
    }
    // A blow without a hit or a miss clip ends as its attack clip does: it recovers within that frame.
    seen.erase(std::remove(seen.begin(), seen.end(), PlayerView::Blow::RECOVERING), seen.end());
    const std::vector<PlayerView::Blow> expected = {PlayerView::Blow::NONE, PlayerView::Blow::WINDING_UP,
                                                    PlayerView::Blow::LIVE, PlayerView::Blow::NONE};
    EXPECT_EQ(seen, expected);
    EXPECT_LT(enemy->stats->health, enemy->stats->maxHealth) << "and it landed";
}

TEST_F(ViewOfABlow, TheFightersAreSeenWithTheirKindHealthAndFacing) {
    enemy->stats->health = 40.0f;
    const PlayerView v = PlayerView::Read();
    const PlayerView::Figure* q = Quab(v);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->kind, PlayerView::Kind::HERO);
    EXPECT_EQ(q->player, 0) << "his commander reads the first player's keys";
    quab->SetDirection(eng::Vec3{0.2f, 0, 1}.Normalized());
    const PlayerView upTheStreet = PlayerView::Read();
    EXPECT_GT(Quab(upTheStreet)->heading.z, 0.9f) << "his last steps went up the street";
    EXPECT_EQ(Quab(upTheStreet)->facing, 1.0f);
    const auto e =
        std::find_if(v.figures.begin(), v.figures.end(), [&](const auto& f) { return f.id == enemy->InstanceId(); });
    ASSERT_NE(e, v.figures.end());
    EXPECT_EQ(e->kind, PlayerView::Kind::ENEMY);
    EXPECT_FLOAT_EQ(e->health, 40.0f);
    EXPECT_FLOAT_EQ(e->Share(), 40.0f / e->maxHealth);
    EXPECT_FALSE(e->down);
    EXPECT_NEAR(e->position.x, quab->GetPosition().x + 1.5f, 1e-3f);

    enemy->stats->health = 0.0f;
    const PlayerView after = PlayerView::Read();
    const auto dead = std::find_if(after.figures.begin(), after.figures.end(),
                                   [&](const auto& f) { return f.id == enemy->InstanceId(); });
    ASSERT_NE(dead, after.figures.end());
    EXPECT_TRUE(dead->down);
    EXPECT_TRUE(dead->helpless);

    // One who cannot die is on his feet at no health until his state lays him down.
    enemy->stats->cantDie = true;
    const PlayerView held = PlayerView::Read();
    const auto up = std::find_if(held.figures.begin(), held.figures.end(),
                                 [&](const auto& f) { return f.id == enemy->InstanceId(); });
    ASSERT_NE(up, held.figures.end());
    EXPECT_FALSE(up->down);
    EXPECT_FALSE(up->helpless);
    EXPECT_FALSE(up->lying);

    // Laid down, he lies whatever his health: a beaten boss at no health is on his feet until then.
    ASSERT_NE(enemy->stateMachine->ChangeState<zot::CharacterState_STUNNED>(), nullptr);
    const PlayerView floored = PlayerView::Read();
    const auto lies = std::find_if(floored.figures.begin(), floored.figures.end(),
                                   [&](const auto& f) { return f.id == enemy->InstanceId(); });
    ASSERT_NE(lies, floored.figures.end());
    EXPECT_TRUE(lies->lying);
    EXPECT_TRUE(lies->down);
}

// A cutscene holds one (a summoner laid out where his fight left him): every blow passes him over, and he
// is seen so; out of it he can be hurt again.
TEST_F(ViewOfABlow, OneACutsceneHoldsIsSeenUnharmable) {
    const auto seen = [&] {
        const PlayerView v = PlayerView::Read();
        const auto e = std::find_if(v.figures.begin(), v.figures.end(),
                                    [&](const auto& f) { return f.id == enemy->InstanceId(); });
        return e != v.figures.end() && e->invulnerable;
    };
    EXPECT_FALSE(seen());
    ASSERT_NE(enemy->stateMachine->ChangeState<zot::CharacterState_CUTSCENE>(), nullptr);
    Step(1);
    EXPECT_TRUE(seen());
    const float health = enemy->stats->health;
    StartAttack(quab, AttackNamed(quab, "Punch1"));
    Step(40);
    EXPECT_FLOAT_EQ(enemy->stats->health, health) << "no blow harmed him";
    ASSERT_NE(enemy->stateMachine->ChangeState<zot::CharacterState_IDLE>(), nullptr);
    Step(1);
    EXPECT_FALSE(seen());
}

// His guard shows while a block is under way; a hero pinned between two blockers has none up.
TEST_F(ViewOfABlow, AHeroWhoseGuardIsUpIsSeenGuarding) {
    EXPECT_FALSE(Quab(PlayerView::Read())->guarding);
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>(), nullptr);
    EXPECT_TRUE(Quab(PlayerView::Read())->guarding);
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_BLOCKED>(), nullptr);
    EXPECT_FALSE(Quab(PlayerView::Read())->guarding);
}

// The blow is not landed while it winds up; once it has met the enemy it is, for the rest of its swing.
TEST_F(ViewOfABlow, ABlowThatMetItsMarkIsSeenLandedForTheRestOfItsSwing) {
    StartAttack(quab, AttackNamed(quab, "Punch1"));
    bool landedBeforeTheHit = false, landedAfter = false;
    for (int frame = 0; frame < 120 && !landedAfter; ++frame) {
        const PlayerView v = PlayerView::Read();
        const PlayerView::Figure* q = Quab(v);
        ASSERT_NE(q, nullptr);
        const bool hit = enemy->stats->health < enemy->stats->maxHealth;
        if (!hit && q->blowLanded) landedBeforeTheHit = true;
        if (hit && q->blow != PlayerView::Blow::NONE) landedAfter = q->blowLanded;
        if (hit && q->blow == PlayerView::Blow::NONE) break;
        Step(1);
    }
    EXPECT_FALSE(landedBeforeTheHit);
    EXPECT_TRUE(landedAfter) << "the punch landed and its swing went on";
}

// The punched enemy staggers on his feet for a few frames, helpless and reeling; once he lies, he reels no
// longer.
TEST_F(ViewOfABlow, OneStaggeredByABlowIsSeenReelingOnHisFeet) {
    const auto seen = [&]() {
        const PlayerView v = PlayerView::Read();
        const auto e = std::find_if(v.figures.begin(), v.figures.end(),
                                    [&](const auto& f) { return f.id == enemy->InstanceId(); });
        return e == v.figures.end() ? PlayerView::Figure{} : *e;
    };
    EXPECT_FALSE(seen().reeling);
    StartAttack(quab, AttackNamed(quab, "Punch1"));
    ASSERT_TRUE(StepUntil([&] { return seen().reeling; }, 60)) << "the punch staggers him";
    EXPECT_TRUE(seen().helpless);
    EXPECT_FALSE(seen().down);
    enemy->stats->health = 0.0f;
    Step(2);
    EXPECT_TRUE(seen().down);
    EXPECT_FALSE(seen().reeling) << "lying is no stagger";
}

// A ladder is seen with its foot and its top; a hero who gets on it is seen climbing, among those on it and
// with his hands on it, until he is off it.
TEST_F(ViewOfABlow, ALadderIsSeenWithItsEndsAndWhoIsOnIt) {
    const eng::Vec3 at = quab->GetPosition();
    eng::GameObject* go = eng::GameObject::Create("LADDER");
    go->SetActive(false);
    go->transform()->SetPosition(at);
    auto* ladder = go->AddComponent<zot::LadderItem>();
    eng::GameObject* foot = eng::GameObject::Create("Foot", go->transform());
    eng::GameObject* roof = eng::GameObject::Create("Roof", go->transform());
    roof->transform()->SetLocalPosition({0, 4, 1});
    ladder->interactionPoints.emplace_back(foot->transform());
    ladder->roof = roof->transform();
    go->SetActive(true);
    Step(1);
    const auto seen = [] {
        const PlayerView v = PlayerView::Read();
        return v.ladders.size() == 1 ? v.ladders.front() : PlayerView::Ladder{};
    };
    EXPECT_EQ(seen().name, "LADDER");
    EXPECT_NEAR(seen().foot.y, at.y, 1e-4f);
    EXPECT_NEAR(seen().top.y, at.y + 4.0f, 1e-4f);
    EXPECT_NEAR(seen().top.z, at.z + 1.0f, 1e-4f);
    EXPECT_TRUE(seen().climbers.empty());
    EXPECT_FALSE(Quab(PlayerView::Read())->climbing);
    ladder->BeginCharacterInteraction(quab);
    Step(1);
    EXPECT_TRUE(Quab(PlayerView::Read())->climbing);
    EXPECT_EQ(seen().climbers, std::vector<std::uint64_t>{quab->InstanceId()});
    EXPECT_EQ(Quab(PlayerView::Read())->working, "LADDER");
    // Off it at its top, he is still the last who took it: his hands are on it no more.
    ladder->RemoveCharacter(quab);
    EXPECT_EQ(Quab(PlayerView::Read())->working, "");
}

// The logic test level: a start trigger, a checkpoint and the end, with the heroes and a camera.
// An attack move shows its blow by name while it runs, and its hit spheres with the hardest hit they do at
// the striker's strength only until the hit moment: a blow that has struck can land no more.
TEST_F(ViewOfABlow, AnAttackMoveShowsItsHitSpheresUntilItsHitMoment) {
    zot::CharacterAttack* punch = AttackNamed(quab, "Punch1");
    ASSERT_NE(punch, nullptr);
    const PlayerView before = PlayerView::Read();
    const PlayerView::Figure* idle = Quab(before);
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(!idle->swinging && idle->hitSpheres.empty() && idle->blowName.empty());
    StartAttack(quab, punch);
    float hardest = 0.0f;
    for (const zot::CharacterAttack::AttackArea& area : punch->targetAreas)
        hardest = std::max(hardest, area.GetDamage(punch) * quab->stats->currentDamageValue());
    bool spheresSeen = false, spheresAfterTheHit = false;
    for (int frame = 0; frame < 120 && !punch->_performed; ++frame) {
        const PlayerView v = PlayerView::Read();
        const PlayerView::Figure* q = Quab(v);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->blowName, punch->gameObject()->name());
        if (!q->hitSpheres.empty()) {
            spheresSeen = true;
            EXPECT_TRUE(q->swinging) << "frame " << frame;
            EXPECT_EQ(q->hitSpheres.size(), punch->targetAreas.size());
            EXPECT_FLOAT_EQ(q->hitSpheres.front().radius, punch->targetAreas.front().radius);
            EXPECT_FLOAT_EQ(q->hardestHit, hardest);
        }
        Step(1);
    }
    ASSERT_TRUE(punch->_performed) << "the punch struck";
    for (int frame = 0; frame < 30 && punch->isRunning(); ++frame) {
        if (!Quab(PlayerView::Read())->hitSpheres.empty()) spheresAfterTheHit = true;
        Step(1);
    }
    EXPECT_TRUE(spheresSeen);
    EXPECT_GT(hardest, 0.0f);
    EXPECT_FALSE(spheresAfterTheHit);
}

// The heroes the players play are told from everyone else; a summoner his fight keeps from dying is seen
// kept up (no one else who cannot die is); the heavy hero dug in among the enemies is seen so, not in a
// plain guard.
TEST_F(ViewOfABlow, ThePlayersHeroesAKeptUpSummonerAndTheScrumAreSeen) {
    zot::Character* summoner = Spawn("Characters/TEST_Summoner", quab->GetPosition() + eng::Vec3{-2.0f, 0, 0});
    ASSERT_NE(summoner, nullptr);
    Step(1);
    struct Case {
        zot::Character* who;
        bool cantDie;
        bool keptUp;
    };
    for (const Case& c : {Case{summoner, true, true}, Case{summoner, false, false}, Case{enemy, true, false}}) {
        c.who->stats->cantDie = c.cantDie;
        const PlayerView v = PlayerView::Read();
        const PlayerView::Figure* f = Named(v, c.who->gameObject()->name());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->keptUp, c.keptUp) << f->name << (c.cantDie ? " who cannot die" : "");
        EXPECT_FALSE(f->playerHero) << f->name;
    }
    EXPECT_TRUE(Quab(PlayerView::Read())->playerHero);
    EXPECT_TRUE(Named(PlayerView::Read(), orvanel->gameObject()->name())->playerHero);

    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>(), nullptr);
    EXPECT_FALSE(Quab(PlayerView::Read())->dugIn) << "a plain guard";
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_IDLE>(), nullptr);
    zot::QUAB_SCRUM_RULE::cooldown = 0.0f;
    zot::CharacterState_BLOCK_QUAB::force_Scrum = true;
    auto* block =
        dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    zot::CharacterState_BLOCK_QUAB::force_Scrum = false;
    ASSERT_TRUE(block && block->currentBlock() == &zot::CharacterState_BLOCK_QUAB::scrum());
    EXPECT_TRUE(Quab(PlayerView::Read())->dugIn);
}

// A hero whose mind is held shows it, with the row of buttons that frees him over him, the next first, as
// the row shows them; a computer partner held has the look and no row. The alien shows its mood, and
// between two phases of its fight, or while it works a power, no blow harms it.
TEST_F(ViewOfABlow, AHeldMindItsFreeingRowAndTheAliensMoodAreSeen) {
    zot::Character* alien = Spawn("Characters/ENEMY_ALIEN_BOTH", quab->GetPosition() + eng::Vec3{-2, 0, 0});
    ASSERT_NE(alien, nullptr);
    alien->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    Step(3);
    const auto figure = [](const PlayerView& v, zot::Character* c) {
        const auto f = std::find_if(v.figures.begin(), v.figures.end(),
                                    [&](const PlayerView::Figure& x) { return x.id == c->InstanceId(); });
        return f == v.figures.end() ? nullptr : &*f;
    };
    {
        const PlayerView v = PlayerView::Read();
        EXPECT_FALSE(figure(v, quab)->mindHeld);
        EXPECT_EQ(figure(v, quab)->mood, PlayerView::Mood::NONE);
        EXPECT_EQ(figure(v, enemy)->mood, PlayerView::Mood::NONE) << "a plain enemy shows no mood";
        EXPECT_TRUE(v.rows.empty());
    }
    zot::CharacterInteractions* q = quab->interactions.Get();
    zot::CharacterInteractions* o = orvanel->interactions.Get();
    q->previousInputPlayer = 0;
    q->psychicControlled = true;
    q->psychicUnlockSequence = {"Attack1", "Grab", "Attack1"};
    o->psychicControlled = true;  // a computer partner: no row frees him
    Step(3);                      // the hint manager's refresh
    {
        const PlayerView v = PlayerView::Read();
        EXPECT_TRUE(figure(v, quab)->mindHeld);
        EXPECT_TRUE(figure(v, orvanel)->mindHeld);
        ASSERT_EQ(v.rows.size(), 1u);
        EXPECT_EQ(v.rows[0].over, quab->InstanceId());
        EXPECT_EQ(v.rows[0].player, 0);
        EXPECT_EQ(v.rows[0].actions, (std::vector<std::string>{"Attack1", "Grab", "Attack1"}));
    }
    q->psychicUnlockSequence.erase(q->psychicUnlockSequence.begin());  // the first one pressed
    Step(3);
    EXPECT_EQ(PlayerView::Read().rows.at(0).actions, (std::vector<std::string>{"Grab", "Attack1"}));
    q->psychicControlled = o->psychicControlled = false;
    q->psychicUnlockSequence.clear();
    Step(3);
    EXPECT_TRUE(PlayerView::Read().rows.empty());

    using MS = zot::CharacterStats_ALIEN::MENTAL_STATE;
    struct Case {
        MS state;
        bool interPhase;
        PlayerView::Mood mood;
        bool invulnerable;
    };
    zot::CharacterStats_ALIEN* mind = zot::CharacterStats_ALIEN::Get(alien);
    ASSERT_NE(mind, nullptr);
    for (const Case& c :
         {Case{MS::DEFAULT, false, PlayerView::Mood::CALM, false},
          Case{MS::MAD, false, PlayerView::Mood::RAGING, false}, Case{MS::RESET, false, PlayerView::Mood::SPENT, false},
          Case{MS::RESET, true, PlayerView::Mood::SPENT, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state) * 2 + c.interPhase);
        mind->mentalState = c.state;
        mind->interPhase = c.interPhase;
        const PlayerView v = PlayerView::Read();
        EXPECT_EQ(figure(v, alien)->mood, c.mood);
        EXPECT_EQ(figure(v, alien)->invulnerable, c.invulnerable);
    }
    // At ease it parries only blows from in front, but while it works a power its shield takes them all.
    mind->mentalState = MS::DEFAULT;
    mind->interPhase = false;
    for (const auto& [move, shielded] : {std::pair{"SlapL", false}, std::pair{"Psychic", true}}) {
        SCOPED_TRACE(move);
        zot::CharacterAttack* attack = nullptr;  // of any of its sets: the powers have sets of their own
        for (zot::CharacterAttack* a : alien->attacks->allAttacks())
            if (a->gameObject()->name() == move) attack = a;
        ASSERT_NE(attack, nullptr);
        alien->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        StartAttack(alien, attack);
        Step(1);
        const PlayerView v = PlayerView::Read();
        EXPECT_EQ(figure(v, alien)->mood, PlayerView::Mood::CALM);
        EXPECT_EQ(figure(v, alien)->invulnerable, shielded);
    }
}

class ViewOfALevel : public test::EngineFixture {
protected:
    void Load() {
        test::ListLogicLevel();
        zot::StateDump::StartCountingErrors();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_LOGIC"));
        Step(2);
        lm = zot::LevelManager::instance();
        ASSERT_NE(lm, nullptr);
    }
    void TearDown() override {
        zot::StateDump::StopCountingErrors();
        test::EngineFixture::TearDown();
    }
    void MoveQuabTo(float x) {
        auto p = lm->quab->transform()->position();
        p.x = x;
        lm->quab->transform()->SetPosition(p);
    }
    zot::LevelManager* lm = nullptr;
};

TEST_F(ViewOfALevel, ShowsTheLevelTheHeroesAndTheCamera) {
    Load();
    const PlayerView v = PlayerView::Read();
    EXPECT_EQ(v.scene, "LVL_LOGIC");
    EXPECT_EQ(v.levelItem, "TR_START");
    const PlayerView::Figure* quab = Named(v, "Quab");
    const PlayerView::Figure* orvanel = Named(v, "Orvanel");
    ASSERT_NE(quab, nullptr);
    ASSERT_NE(orvanel, nullptr);
    EXPECT_EQ(quab->kind, PlayerView::Kind::HERO);
    EXPECT_FLOAT_EQ(quab->position.x, lm->quab->transform()->position().x);
    ASSERT_TRUE(v.camera.known);
    EXPECT_LT(v.camera.minX, quab->position.x);
    EXPECT_GT(v.camera.maxX, quab->position.x);
    EXPECT_FALSE(v.boss.visible);
    EXPECT_FALSE(v.cardOpen);
}

// A fight's camera area whose right bound the camera stands at: the view's right edge holds (no hero walks
// past it), its left one does not; a hero's body stops the heroes' half width inside an edge. Without an
// area neither holds.
TEST_F(ViewOfALevel, TellsWhichEdgeOfTheViewHoldsAndHowFarInsideItAHeroStops) {
    Load();
    zot::CameraManager* camera = zot::CameraManager::existing();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->gameCameraHandler(), nullptr);
    EXPECT_FALSE(PlayerView::Read().camera.heldRight);
    const float x = camera->gameCameraHandler()->position().x;
    auto* area = eng::GameObject::Create("AREA_FIGHT")->AddComponent<zot::CameraArea>();
    area->topLeftDown = {x - 10.0f, 0.0f, -4.0f};
    area->bottomRightUp = {x, 0.0f, 4.0f};
    area->UpdateMinMax();
    camera->SetArea(area);
    const PlayerView v = PlayerView::Read();
    EXPECT_TRUE(v.camera.heldRight);
    EXPECT_FALSE(v.camera.heldLeft);
    // The heroes' drawn bodies reach farther than the clamp's margin.
    float body = 0.0f;
    for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
        body = std::max(body, hero->GetComponent<zot::ClampInCameraArea>()->BodyHalfWidth());
    EXPECT_GT(body, 0.02f * (v.camera.maxX - v.camera.minX));
    EXPECT_FLOAT_EQ(v.camera.edgeMargin, body);
}

// A door portal in view is seen with where a hero goes in and the door every hero comes out of; one out of
// view, or with no exit shared by every hero, is not.
TEST_F(ViewOfALevel, ShowsTheDoorsInViewAndWhereTheyLead) {
    Load();
    const eng::Vec3 at = lm->quab->GetPosition();
    const auto door = [](const char* name, const eng::Vec3& p) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(p);
        return go->AddComponent<zot::AnimatedDoor>();
    };
    const auto portal = [&](const eng::Vec3& p, zot::AnimatedDoor* exit, bool shared) {
        eng::GameObject* go = eng::GameObject::Create("PortalDoor");
        go->transform()->SetPosition(p);
        auto* item = go->AddComponent<zot::PortalDoorItem>();
        item->enterDoor = door("In", p + eng::Vec3{0, 0, 1});
        item->exitDoors.push_back(
            {shared ? eng::Ref<zot::Character>() : eng::Ref<zot::Character>(lm->quab.Get()), exit});
    };
    zot::AnimatedDoor* upstairs = door("Upstairs", at + eng::Vec3{40, 0, 0});
    portal(at + eng::Vec3{2, 0, 1}, upstairs, true);
    portal(at + eng::Vec3{-2, 0, 1}, upstairs, false);
    portal(at + eng::Vec3{200, 0, 1}, upstairs, true);
    Step();
    const PlayerView v = PlayerView::Read();
    ASSERT_EQ(v.doors.size(), 1u);
    EXPECT_NEAR(v.doors[0].position.x, at.x + 2.0f, 1e-3f);
    EXPECT_NEAR(v.doors[0].leadsTo.x, at.x + 40.0f, 1e-3f);
}

// An elevator's door is seen with the spot it is called from and whether its car is there or on its way; one
// calling it has his hand on its button.
TEST_F(ViewOfALevel, ShowsTheElevatorDoorsAndWhoCallsOne) {
    Load();
    const eng::Vec3 at = lm->quab->GetPosition();
    const auto door = [&](const char* name, float dx, zot::ElevatorDoor::STATE state) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at + eng::Vec3{dx, 0, 6});
        eng::GameObject* point = eng::GameObject::Create("NavPoint");
        point->transform()->SetPosition(at + eng::Vec3{dx, 0, 4});
        auto* d = go->AddComponent<zot::ElevatorDoor>();
        d->navMeshPoint = point->transform();
        d->state = state;
        return d;
    };
    door("LeftDoor", -10.0f, zot::ElevatorDoor::STATE::OPEN);
    zot::ElevatorDoor* right = door("RightDoor", 10.0f, zot::ElevatorDoor::STATE::ARRIVING);
    lm->orvanel->stateMachine->ChangeState<zot::CharacterState_CALL_ELEVATOR>();
    auto* calling = dynamic_cast<zot::CharacterState_CALL_ELEVATOR*>(lm->orvanel->currentState());
    ASSERT_NE(calling, nullptr);
    calling->SetElevator(right);
    const PlayerView v = PlayerView::Read();
    ASSERT_EQ(v.carDoors.size(), 2u);
    for (const PlayerView::CarDoor& d : v.carDoors) {
        const bool left = d.name == "LeftDoor";
        SCOPED_TRACE(d.name);
        EXPECT_NEAR(d.position.x, at.x + (left ? -10.0f : 10.0f), 1e-3f);
        EXPECT_NEAR(d.callFrom.z, at.z + 4.0f, 1e-3f);
        EXPECT_EQ(d.open, left);
        EXPECT_EQ(d.coming, !left);
    }
    EXPECT_EQ(Named(v, "Orvanel")->working, "RightDoor");
    EXPECT_EQ(Named(v, "Quab")->working, "");
}

// A button to strike is listed with the middle of its body a blow has to reach, not while the game offers no
// blow on it, and done once its one hit has switched its body off; an alarm button's arrow is seen among
// the markers while it shows, as the button itself tells the view.
TEST_F(ViewOfALevel, ShowsTheBodyOfAButtonToStrikeAndTheArrowsOverThings) {
    Load();
    const float x = lm->quab->transform()->position().x;
    eng::GameObject* go = eng::GameObject::Create("Device");
    go->transform()->SetPosition({x + 2.0f, 0.0f, 1.0f});
    auto* body = go->AddComponent<eng::BoxCollider>();
    body->SetSize({1, 2, 1});
    body->SetCenter({0, 1, -0.5f});
    auto* device = go->AddComponent<zot::ActivatorByAttack>();
    device->disableAfterActivation = true;
    eng::GameObject* button = eng::GameObject::Create("AlarmButton");
    button->transform()->SetPosition({x - 2.0f, 0.0f, 3.0f});
    auto* alarm = button->AddComponent<zot::LVL09_MILITARYBASE_AlarmButton>();
    eng::GameObject* arrow = eng::GameObject::Create("Arrow");
    arrow->transform()->SetParent(button->transform(), false);
    arrow->transform()->SetLocalPosition({0.0f, 2.6f, 0.0f});
    alarm->HUDArrow = arrow;
    arrow->SetActive(false);
    Step(1);
    const auto struck = [] {
        std::vector<PlayerView::Affordance> out;
        for (const PlayerView::Affordance& a : PlayerView::Read().affordances)
            if (a.strikeFrom > 0.0f) out.push_back(a);
        return out;
    };
    ASSERT_EQ(struck().size(), 1u) << "the device; the button offers no blow while no alarm rings";
    EXPECT_EQ(struck()[0].name, "Device");
    EXPECT_NEAR(struck()[0].body.x, x + 2.0f, 0.01f);
    EXPECT_NEAR(struck()[0].body.y, 1.0f, 0.01f);
    EXPECT_NEAR(struck()[0].body.z, 0.5f, 0.01f);
    EXPECT_FALSE(struck()[0].done);
    EXPECT_TRUE(PlayerView::Read().markers.empty());
    arrow->SetActive(true);
    const PlayerView v = PlayerView::Read();
    ASSERT_EQ(v.markers.size(), 1u);
    EXPECT_NEAR(v.markers[0].x, x - 2.0f, 0.01f);
    EXPECT_NEAR(v.markers[0].y, 2.6f, 0.01f);
    EXPECT_NEAR(v.markers[0].z, 3.0f, 0.01f);
    device->showHint = false;
    EXPECT_TRUE(struck().empty()) << "no blow offered";
    device->showHint = true;
    device->Activate(nullptr);
    ASSERT_EQ(struck().size(), 1u);
    EXPECT_TRUE(struck()[0].done) << "its one hit switched its body off";
}

// The things a hero carries are seen with their shape, lying until someone's hands hold them; food is not
// among them. An aimed throw's guide is seen with its thrower and where it lands while it shows.
TEST_F(ViewOfALevel, ShowsTheThingsToCarryWhoHoldsThemAndWhereAnAimLands) {
    Load();
    const eng::Vec3 at = lm->quab->GetPosition();
    const auto thing = [&](const char* name, zot::PickableItem::Type type, float dx) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at + eng::Vec3{dx, 0, 0});
        auto* item = go->AddComponent<zot::PickableItem>();
        item->type = type;
        return item;
    };
    zot::PickableItem* stick = thing("Stick", zot::PickableItem::Type::STICK, 2.0f);
    thing("Box", zot::PickableItem::Type::SMALL_BOX, -2.0f);
    eng::GameObject::Create("Apple")->AddComponent<zot::ConsumableItem>();
    Step();
    const auto seen = [](const char* name) {
        const PlayerView v = PlayerView::Read();
        const auto t =
            std::find_if(v.carriables.begin(), v.carriables.end(), [&](const auto& c) { return c.name == name; });
        return t == v.carriables.end() ? std::optional<PlayerView::Carriable>() : std::optional(*t);
    };
    ASSERT_TRUE(seen("Stick") && seen("Box"));
    EXPECT_FALSE(seen("Apple")) << "food is a pickup";
    EXPECT_EQ(seen("Stick")->shape, PlayerView::Carriable::Shape::STICK);
    EXPECT_EQ(seen("Box")->shape, PlayerView::Carriable::Shape::SMALL_BOX);
    EXPECT_NEAR(seen("Stick")->position.x, at.x + 2.0f, 1e-3f);
    EXPECT_TRUE(seen("Stick")->lying);
    EXPECT_EQ(seen("Stick")->heldBy, 0u);
    stick->SetPicker(lm->quab.Get());
    stick->state = zot::PickableItem::STATE::PICKED;
    EXPECT_EQ(seen("Stick")->heldBy, lm->quab->InstanceId());
    EXPECT_FALSE(seen("Stick")->lying);

    EXPECT_FALSE(PlayerView::Read().aim.visible);
    eng::GameObject* go = eng::GameObject::Create("Aim");
    auto* guide = go->AddComponent<zot::HUDThrowAim>();
    guide->character = lm->orvanel.Get();
    guide->rayCastEndTarget = at + eng::Vec3{5, 0, 1};
    const PlayerView v = PlayerView::Read();
    ASSERT_TRUE(v.aim.visible);
    EXPECT_EQ(v.aim.user, lm->orvanel->InstanceId());
    EXPECT_TRUE(v.aim.steerable);
    EXPECT_NEAR(v.aim.lands.x, at.x + 5.0f, 1e-3f);
    guide->locked = true;
    EXPECT_FALSE(PlayerView::Read().aim.steerable);
}

TEST_F(ViewOfALevel, TheDumpKeepsTheLogicItemsPassedAndTheBossPhasesSeen) {
    Load();
    MoveQuabTo(-5.5f);
    Step();
    const eng::Json dump = zot::StateDump::Build(0);
    ASSERT_TRUE(dump["logicItems"].is_array());
    ASSERT_GE(dump["logicItems"].size(), 2u);
    const eng::Json& start = dump["logicItems"][dump["logicItems"].size() - 2];
    const eng::Json& check = dump["logicItems"].back();
    EXPECT_EQ(start.value("name", ""), "TR_START");
    EXPECT_TRUE(start["from"].is_null()) << "the level starts at it";
    EXPECT_EQ(check.value("name", ""), "TR_CHECK");
    EXPECT_EQ(check.value("from", ""), "TR_START");
    EXPECT_GT(check.value("frame", -1L), start.value("frame", -1L)) << "passed when the hero got there, later";

    zot::StateDump::NoteBossPhase("BF_TEST", 2);
    const eng::Json phases = zot::StateDump::Build(0)["bossPhases"];
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0].value("fight", ""), "BF_TEST");
    EXPECT_EQ(phases[0].value("phase", -1), 2);

    // What drives a hero is kept when it changes, not every frame it stays.
    for (const char* source : {"PLAYER:0", "PLAYER:0", "CPU:Player/Main", "PLAYER:0"})
        zot::StateDump::NoteInputSource("TestHero", source);
    zot::StateDump::NoteInputSource("OtherHero", "PLAYER:0");
    std::vector<std::string> sources;
    const eng::Json withSources = zot::StateDump::Build(0);
    for (const eng::Json& i : withSources["inputSources"])
        if (i.value("hero", "") == "TestHero") sources.push_back(i.value("source", ""));
    EXPECT_EQ(sources, (std::vector<std::string>{"PLAYER:0", "CPU:Player/Main", "PLAYER:0"}));

    zot::StateDump::StartCountingErrors();
    const eng::Json fresh = zot::StateDump::Build(0);
    for (const char* trail : {"logicItems", "bossPhases", "inputSources", "milestones", "bossFightEnds"})
        EXPECT_TRUE(fresh[trail].empty()) << trail << ": a new count starts the trail over";
    zot::StateDump::NoteInputSource("OtherHero", "PLAYER:0");
    EXPECT_EQ(zot::StateDump::Build(0)["inputSources"].size(), 1u) << "and what drives the heroes with it";
}

// Two cranks turned in time are seen as devices worked together, each naming the other, by repeated presses
// of the button its hint shows, at its point.
TEST_F(ViewOfALevel, TwoCranksTurnedInTimeAreSeenWorkedTogether) {
    Load();
    const eng::Vec3 at = lm->quab->GetPosition();
    const auto crank = [&](const char* name, float dx) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(at + eng::Vec3{dx, 0, 0});
        go->AddComponent<eng::BoxCollider>()->SetSize({0.6f, 3, 0.6f});
        auto* c = go->AddComponent<zot::CrankItem>();
        eng::GameObject* point = eng::GameObject::Create("Point", go->transform());
        point->transform()->SetLocalPosition({-1, 0, 0});
        c->interactionPoints.emplace_back(point->transform());
        go->SetActive(true);
        return c;
    };
    zot::CrankItem* l = crank("CrankL", 2.0f);
    zot::CrankItem* r = crank("CrankR", 5.0f);
    auto* cranks = eng::GameObject::Create("Cranks")->AddComponent<zot::LVL08_THEATER_Cranks>();
    cranks->crankL = l;
    cranks->crankR = r;
    Step(2);
    const PlayerView v = PlayerView::Read();
    for (const auto& [name, other] : {std::pair{"CrankL", "CrankR"}, std::pair{"CrankR", "CrankL"}}) {
        SCOPED_TRACE(name);
        const auto a = std::find_if(v.affordances.begin(), v.affordances.end(),
                                    [&](const PlayerView::Affordance& x) { return x.name == name; });
        ASSERT_NE(a, v.affordances.end());
        EXPECT_EQ(a->together, other);
        EXPECT_EQ(a->press, PlayerView::Affordance::Press::MASH);
        EXPECT_EQ(a->action, "Grab");
        EXPECT_TRUE(a->atPoint);
        EXPECT_FALSE(a->done);
    }
}

// The car chase as its player sees it: the heroes' car with its seats, speed and heading, the street's four
// lanes, what stands or drives on them (the patch of oil driven through), and the passenger's skill icons
// with their lights.
class ViewOfTheChase : public test::DirectLevelRun {
protected:
    ViewOfTheChase() : DirectLevelRun("zot-chaseview") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        zot::PlayerSlotsPreset::humanPlayersOverride = 1;
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CHASE"));
        eng::GameObject* go = eng::World::FindByName("HornsCar");
        ASSERT_NE(go, nullptr);
        car = go->GetComponent<zot::Chase_Cadillac>();
        ASSERT_NE(car, nullptr);
        Step(60);
    }
    // Puts `name` on the street `ahead` units before the heroes' car in lane `x`.
    void PutAhead(const char* name, float x, float ahead) {
        eng::GameObject* go = eng::World::FindByName(name);
        ASSERT_NE(go, nullptr) << name;
        const eng::Vec3 p = go->transform()->position();
        go->transform()->SetPosition({x, p.y, car->transform()->position().z + ahead});
    }
    static const PlayerView::Obstacle* Obstacle(const PlayerView& v, const std::string& name) {
        for (const PlayerView::Obstacle& o : v.obstacles)
            if (o.name == name) return &o;
        return nullptr;
    }
    zot::Chase_Cadillac* car = nullptr;
};

TEST_F(ViewOfTheChase, ShowsTheCarItsLanesWhatIsOnThemAndTheSkills) {
    PutAhead("Cone00", 7.0f, 10.0f);
    PutAhead("OilPatch0", 15.0f, 12.0f);
    Step(1);
    const PlayerView v = PlayerView::Read();
    ASSERT_EQ(v.mounts.size(), 1u);
    const PlayerView::Mount& m = v.mounts[0];
    EXPECT_EQ(m.name, "HornsCar");
    EXPECT_EQ(m.player, 0);
    EXPECT_EQ(m.passenger, 0) << "a lone player drives and rides";
    EXPECT_NEAR(m.position.z, car->transform()->position().z, 1e-3f);
    EXPECT_GT(m.heading.z, 0.95f) << "it faces up the street";
    EXPECT_GT(m.speed, 1.0f) << "it drives itself through the opening";
    std::vector<float> lanes;
    for (const PlayerView::Road& r : v.road) {
        EXPECT_TRUE(r.lane);
        EXPECT_FLOAT_EQ(r.halfWidth, 2.0f);
        EXPECT_GT(r.way.z, 0.99f);
        lanes.push_back(r.position.x);
    }
    EXPECT_EQ(lanes, (std::vector<float>{7.0f, 11.0f, 15.0f, 19.0f}));
    const PlayerView::Obstacle* cone = Obstacle(v, "Cone00");
    ASSERT_NE(cone, nullptr);
    EXPECT_TRUE(cone->inView);
    EXPECT_TRUE(cone->solid);
    EXPECT_FALSE(cone->vehicle);
    EXPECT_NEAR(cone->halfDepth, 0.4f, 1e-3f);
    const PlayerView::Obstacle* oil = Obstacle(v, "OilPatch0");
    ASSERT_NE(oil, nullptr);
    EXPECT_FALSE(oil->solid) << "driven through, not into";
    const PlayerView::Obstacle* truck = Obstacle(v, "Truck");
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->vehicle);
    EXPECT_NEAR(truck->halfDepth, 4.5f, 0.2f);
    EXPECT_EQ(Obstacle(v, "HornsCar"), nullptr) << "the heroes' car is no obstacle of its own";
    const PlayerView::Obstacle* far = Obstacle(v, "Cone01");
    ASSERT_NE(far, nullptr);
    EXPECT_FALSE(far->inView) << "far up the street";
    // The three icons of the passenger's skills, ready; one in use is not.
    std::vector<std::string> actions;
    for (const PlayerView::Skill& k : v.skills) {
        actions.push_back(k.action);
        EXPECT_EQ(k.player, 0);
        EXPECT_TRUE(k.ready) << k.action;
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"Attack0", "Attack1", "Block"}));
    car->nitroIcon->InUse(true, 3.5f);
    for (const PlayerView::Skill& k : PlayerView::Read().skills) EXPECT_EQ(k.ready, k.action != "Attack1") << k.action;
}

}  // namespace
