// The heroes' own states on both heroes of a level: knock-out and revive, the short stun, the standing
// clip, the two walks' phases and the scripted jump and fall.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_FALL.h"
#include "game/characters/states/movement/CharacterState_JUMP.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/fx/ExplosionFX.h"
#include "game/heroes/orvanel/CharacterState_IDLE_ORVANEL.h"
#include "game/heroes/orvanel/CharacterState_WALK_ORVANEL.h"
#include "game/heroes/quab/CharacterState_WALK_QUAB.h"
#include "game/heroes/shared/CharacterState_IDLE_PLAYER.h"
#include "game/heroes/shared/CharacterState_NARCOTIZED_PLAYER.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/heroes/shared/CharacterState_SUICIDE.h"
#include "game/items/pickables/PickableItem.h"
#include "game/ui/hud/HUDTextBalloon.h"
#include "support/ScriptedPad.h"

namespace {

using BS = zot::InputState::ButtonState;
using zot::Character;
using KO = zot::CharacterState_STUNNED_PLAYER;
using test::Pad;

// Puts both heroes on a level where nobody plays, each with a commander that has no brain and a
// pad the test writes to. A test asks for a base state with ChangeState, receives the hero's own
// class in its place, runs frames with Step() and then reads the state's phase or counters, or the
// hero's position and health. KnockOut() brings a hero to the point where he can be revived, and
// Hold() drives the walks through the pads. Frames stand for time, 60 to the second.
class HeroStates : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        // Nobody plays: a hero at no health is not a lost game here.
        for (int id : {0, 1}) Slot(id).controller = zot::Player::CONTROLLER::CPU;
        // Computer commanders without a brain, each driven by a pad the test holds.
        for (Character* c : {quab, orvanel}) {
            c->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
            Step(1);
            pads[c] = test::PlugPad(c);
        }
        Step(1);
    }
    template <class T>
    static T* Is(Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
    // Floors `c` at no health and waits until he lies knocked out.
    KO* KnockOut(Character* c) {
        // Health goes to zero before the stun is entered, so the state finds a hero who is out and
        // not just floored.
        c->stats->health = 0.0f;
        c->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        for (int i = 0; i < 240; ++i) {
            KO* ko = Is<KO>(c);
            // Null means he has already left the knock-out, and waiting longer would not help. If
            // four seconds pass without DEAD the state is still returned, so a test that needs the
            // phase checks it.
            if (!ko || ko->phase() == KO::STATE::DEAD) return ko;
            Step(1);
        }
        return Is<KO>(c);
    }
    // The pad is written again before every frame, and he looks where he moves. Meant for the two
    // heroes only: `pads[c]` adds a null pad for anyone else, which the next line would follow.
    void Hold(Character* c, eng::Vec3 move, BS run, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            zot::InputState& s = pads[c]->state();
            s.moveVector = move;
            s.lookVector = move;
            s.run = run;
            Step(1);
        }
    }
    std::map<Character*, Pad*> pads;
};

TEST_F(HeroStates, BothHeroesMapTheirStatesToTheirOwnClasses) {
    struct Case {
        Character* hero;
        const char* idle;
        const char* walk;
    } cases[] = {{quab, "CharacterState_IDLE_QUAB", "CharacterState_WALK_QUAB"},
                 {orvanel, "CharacterState_IDLE_ORVANEL", "CharacterState_WALK_ORVANEL"}};
    // Standing and walking differ for each hero, while both share one knock-out class, which is
    // why KnockOut() can serve either.
    for (const Case& c : cases) {
        auto* m = c.hero->stateMachine.Get();
        EXPECT_EQ(m->GetOverrideType<zot::CharacterState_IDLE>()->name, c.idle);
        EXPECT_EQ(m->GetOverrideType<zot::CharacterState_WALK>()->name, c.walk);
        EXPECT_EQ(m->GetOverrideType<zot::CharacterState_STUNNED>()->name, "CharacterState_STUNNED_PLAYER");
    }
}

TEST_F(HeroStates, NinePressesBesideAKnockedOutHeroReviveHimWithHalfHisHealth) {
    // Two away is close enough to help; a later test shows that 3.5 is not.
    orvanel->transform()->SetPosition(quab->GetPosition() + eng::Vec3{2, 0, 0});
    KO* ko = KnockOut(quab);
    ASSERT_NE(ko, nullptr);
    EXPECT_EQ(ko->phase(), KO::STATE::DEAD);
    EXPECT_EQ(ko->suffix(), "") << "the heavy hero's clips carry no direction";
    EXPECT_EQ(quab->stats->stunnedCount, 1);
    ASSERT_TRUE(ko->friendHint()) << "an arrow shows the partner where to go";
    EXPECT_EQ(ko->friendHint()->stunnedCharacter.Get(), quab);
    EXPECT_EQ(ko->friendHint()->target.Get(), quab->transform());
    // Kept apart from the state because the state is gone by the time the arrow is checked; the
    // reference turns false once the arrow is destroyed.
    eng::Ref<zot::HUDStunnedFriendHint> arrow = ko->friendHint();

    // All presses in one frame: nothing leaks away between them.
    for (int press = 1; press <= 8; ++press) ASSERT_TRUE(ko->AddResCount(orvanel));
    EXPECT_FLOAT_EQ(quab->stats->health, 0.0f) << "eight presses are not enough";
    // The ninth press crosses the limit and gives the health back at once: with a maximum of 100
    // he would have 50.
    ASSERT_TRUE(ko->AddResCount(orvanel));
    EXPECT_FLOAT_EQ(quab->stats->health, quab->stats->maxHealth * 0.5f) << "down for the first time";
    EXPECT_EQ(quab->stats->resQTY, 1);
    // Health returns with the press but getting up takes time, so he has a second for it.
    Step(60);
    EXPECT_EQ(Is<KO>(quab), nullptr) << "revived, he gets up whether or not the partner has a helping blow";
    EXPECT_FALSE(arrow) << "the arrow goes with the knock-out";
}

TEST_F(HeroStates, ARevivedHeroWhosePartnersHelpingBlowIsCutShortGetsUpByHimself) {
    orvanel->transform()->SetPosition(quab->GetPosition() + eng::Vec3{2, 0, 0});
    KO* ko = KnockOut(quab);
    ASSERT_NE(ko, nullptr);
    for (int press = 1; press <= 9; ++press) ASSERT_TRUE(ko->AddResCount(orvanel));
    // He has health again but may still be lying down; what follows takes away the partner who
    // would have helped him up.
    ASSERT_GT(quab->stats->health, 0.0f);
    // A blow knocks the partner out of his helping swing before it lands, as an enemy beside them would.
    orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    Step(1);
    orvanel->stats->health = 0.0f;
    // Four seconds, long enough for him to give up on the helping blow and rise by himself.
    Step(240);
    EXPECT_EQ(Is<KO>(quab), nullptr) << "with health again he does not lie there for good";
    EXPECT_GT(quab->stats->health, 0.0f);
}

TEST_F(HeroStates, APressFromAfarIsNotCountedAndProgressLeaksAway) {
    orvanel->transform()->SetPosition(quab->GetPosition() + eng::Vec3{3.5f, 0, 0});
    KO* ko = KnockOut(quab);
    ASSERT_NE(ko, nullptr);
    const float before = ko->resCounter();
    // A refused press returns false and must leave the counter exactly as it was.
    EXPECT_FALSE(ko->AddResCount(orvanel));
    EXPECT_FLOAT_EQ(ko->resCounter(), before);

    orvanel->transform()->SetPosition(quab->GetPosition() + eng::Vec3{1, 0, 0});
    // Six presses stay below the nine that revive, so he is still down while the counter runs
    // back.
    for (int press = 0; press < 6; ++press) ko->AddResCount(orvanel);
    const float pressed = ko->resCounter();
    Step(60);
    // More than a fifth must be gone after one second, so that rounding or a single frame's loss
    // cannot pass.
    EXPECT_LT(ko->resCounter(), pressed * 0.8f) << "a slow partner loses progress";
}

// A knocked-out hero lies where his partner can walk up to him. Carried off the walkable floor while he
// lies there (a belt, a crane, the picture's edge, with his agent off since a climb or a carry), he is
// put back on its nearest point.
TEST_F(HeroStates, AKnockedOutHeroCarriedOffTheWalkableFloorLiesBackOnIt) {
    eng::GameObject* ground = eng::GameObject::Create("Walkable");
    ground->transform()->SetPosition({0, -0.5f, 0});
    // The slab is 20 by 1 by 10 with its centre half a unit down: its top lies at height 0 and it
    // reaches from -5 to 5 in depth.
    ground->AddComponent<eng::NavMeshSource>()->size = {20, 1, 10};
    // The old mesh data is dropped before the build, so that the new slab counts in it.
    eng::Nav::InvalidateAll();
    ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
    // With the agent off, nothing but the knock-out itself is left to bring him back to the floor.
    quab->ToggleNavMeshAgent(false);
    KO* ko = KnockOut(quab);
    ASSERT_NE(ko, nullptr);
    ASSERT_EQ(ko->phase(), KO::STATE::DEAD);
    const float x = quab->GetPosition().x;
    quab->transform()->SetPosition({x, 0, 9});  // 4 beyond the floor's back edge
    Step(2);
    const eng::Vec3 p = quab->GetPosition();
    EXPECT_LE(p.z, 5.0f);
    // The nearest point of a straight back edge lies directly in front of him, so only his depth
    // changes, from 9 to 5 or less.
    EXPECT_NEAR(p.x, x, 0.1f);
    EXPECT_TRUE(zot::Utils::IsOnNavMesh(p, 0.1f)) << p.x << ", " << p.y << ", " << p.z;
    EXPECT_NE(Is<KO>(quab), nullptr) << "still lying there";
}

TEST_F(HeroStates, TheHelpClipFollowsTheCounter) {
    // The pairs mark where the clip changes: exactly 1 still gives the first one, while exactly 3
    // already gives the third.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.0f, 0}, {1.5f, 1}, {2.5f, 1}, {3.0f, 2}, {4.5f, 2}};
    for (const auto& [counter, index] : cases) EXPECT_EQ(KO::HelpClipIndex(counter), index) << counter;
}

TEST_F(HeroStates, AComputerHeroRevivesHimselfAboutTwoSecondsAfterLyingDown) {
    // Switched on before he goes down, since without a partner's presses it is what lets him rise.
    lm->canCPUAutoRes = true;
    KO* ko = KnockOut(quab);
    ASSERT_NE(ko, nullptr);
    // KnockOut() returns when he is lying, so the time counts from there: 100 frames are 1.67 s,
    // and 40 more make 2.33 s, either side of the two seconds.
    Step(100);
    EXPECT_NE(Is<KO>(quab), nullptr) << "still down after 1.7 s";
    Step(40);
    EXPECT_NE(Is<zot::CharacterState_IDLE>(quab), nullptr);
    EXPECT_FLOAT_EQ(quab->stats->health, quab->stats->maxHealth * 0.5f);
}

// A heavy blow from a striker whose drawing still faces away from the hero (caught mid-turn, or stood on
// top of him): the hero turns to the one who struck him and is knocked away from him, not into him. Knocked
// into him at the picture's edge, which holds a hero in, he was held there for blow after blow.
TEST_F(HeroStates, AHeavyBlowKnocksEachHeroAwayFromItsStrikerWhicheverWayTheStrikerIsDrawn) {
    for (Character* hero : {quab, orvanel}) {
        SCOPED_TRACE(hero->gameObject()->name());
        Character* other = hero == quab ? orvanel : quab;
        // The partner is moved well out of the way, so that only the thug can push the hero or
        // turn him.
        other->transform()->SetPosition(hero->GetPosition() + eng::Vec3{20, 0, 0});
        Character* thug = Spawn("Characters/ENEMY_BASE", hero->GetPosition() + eng::Vec3{-1.5f, 0, 0});
        ASSERT_NE(thug, nullptr);
        thug->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        // The thug stands on the hero's left and both face left. A knock that followed the thug's
        // drawing would send the hero left, into him.
        thug->SetDirection({-1, 0, 0});  // drawn facing away from the hero on his right
        hero->SetDirection({-1, 0, 0});
        Step(2);
        ASSERT_LT(thug->drawer->side(), 0.0f);
        zot::CharacterAttack* punch = thug->attacks->GetByName("Punch");
        ASSERT_TRUE(punch && !punch->targetAreas.empty());
        // A copy, so raising its damage leaves the thug's own attack as it was. It stays alive to
        // the end of the pass, as the state is given its address.
        zot::CharacterAttack::AttackArea area = punch->targetAreas[0];
        area.damage = 2.0f;  // a heavy blow, short of a knock-down
        // Positive, about 1.5, because the hero is on the right; being knocked away makes it
        // larger, and being pulled in makes it smaller.
        const float before = hero->GetPosition().x - thug->GetPosition().x;
        auto* hit =
            dynamic_cast<zot::CharacterState_HITTED*>(hero->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        ASSERT_NE(hit, nullptr);
        // The state is entered first and told about the blow afterwards, so direction and push are
        // settled here and not by ChangeState.
        hit->Initialize(punch, &area);
        if (hero == quab) EXPECT_LT(hero->direction().x, 0.0f) << "turned to the striker on his left";
        // The knock plays out over several frames, so the distance is compared only once he stands
        // again.
        for (int i = 0; i < 120 && !Is<zot::CharacterState_IDLE>(hero); ++i) Step(1);
        ASSERT_NE(Is<zot::CharacterState_IDLE>(hero), nullptr);
        EXPECT_GT(hero->GetPosition().x - thug->GetPosition().x, before + 0.01f) << "knocked away from him";
        eng::DestroyImmediate(thug->gameObject());
        Step(1);
    }
}

TEST_F(HeroStates, TheAgileHerosFallClipSaysWhereTheBlowCameFrom) {
    orvanel->SetDirection({1, 0, 0});
    // He faces right, so a push of +3 runs with his facing and gives "Front", while -3 runs
    // against it and gives "Back". No push counts as "Front".
    const std::pair<eng::Vec3, const char*> cases[] = {
        {{3, 0, 0}, "Front"}, {{-3, 0, 0}, "Back"}, {{0, 0, 0}, "Front"}};
    for (const auto& [push, suffix] : cases) {
        // Entered anew for every push, so no suffix is left from the case before.
        auto* ko = dynamic_cast<KO*>(orvanel->stateMachine->ChangeState<zot::CharacterState_STUNNED>());
        ASSERT_NE(ko, nullptr);
        ko->AddPushForce(push, -1.0f);
        EXPECT_EQ(ko->suffix(), suffix);
        // The clip's name is "stunned" with the suffix behind it, for example "stunnedBack".
        EXPECT_EQ(orvanel->drawer->GetAnimationClipName(zot::CharacterAnimation::DEAD, ""),
                  std::string("stunned") + suffix);
    }
}

TEST_F(HeroStates, ALivingHeroFlooredByABlowStandsUpByHimself) {
    auto* ko = dynamic_cast<KO*>(quab->stateMachine->ChangeState<zot::CharacterState_STUNNED>());
    ASSERT_NE(ko, nullptr);
    // No blow was dealt here, so the test itself states that this fall is not a knock-out.
    ko->goingToDie = false;
    bool up = false;
    for (int i = 0; i < 240 && !up; ++i) {
        Step(1);
        up = Is<zot::CharacterState_IDLE>(quab) != nullptr;
    }
    EXPECT_TRUE(up);
    EXPECT_FLOAT_EQ(quab->stats->health, quab->stats->maxHealth)
        << "a fall that is not a knock-out heals nothing and costs nothing";
}

TEST_F(HeroStates, TheShortStunStandsUpOnItsSecondUpdateAndTheNextStunIsAKnockOut) {
    // The override replaces the class used for the next stun and is not put back by the test.
    ASSERT_TRUE(quab->stateMachine->SetOverride("CharacterState_STUNNED", "CharacterState_NARCOTIZED_PLAYER"));
    ASSERT_NE(dynamic_cast<zot::CharacterState_NARCOTIZED_PLAYER*>(
                  quab->stateMachine->ChangeState<zot::CharacterState_STUNNED>()),
              nullptr);
    // Two frames are the whole stun: he is standing after the second update.
    Step(2);
    EXPECT_NE(Is<zot::CharacterState_IDLE>(quab), nullptr);
    // The knock-out class answers again, so the short stun serves once and hands the mapping back
    // by itself.
    EXPECT_NE(dynamic_cast<KO*>(quab->stateMachine->ChangeState<zot::CharacterState_STUNNED>()), nullptr);
}

// The short stun takes the blow's push like any knock-down, always at its own decay.
TEST_F(HeroStates, TheShortStunTakesThePushOfTheBlowAtSpeedFive) {
    ASSERT_TRUE(quab->stateMachine->SetOverride("CharacterState_STUNNED", "CharacterState_NARCOTIZED_PLAYER"));
    auto* stun = dynamic_cast<zot::CharacterState_NARCOTIZED_PLAYER*>(
        quab->stateMachine->ChangeState<zot::CharacterState_STUNNED>());
    ASSERT_NE(stun, nullptr);
    // The push is added through the base type, so it must reach the short stun's own handling even
    // from a caller that knows only CharacterState_STUNNED.
    zot::CharacterState_STUNNED* asStun = stun;
    asStun->AddPushForce({2, 0, 0}, -1.0f);
    test::ExpectVec3(asStun->pushVector(), {2, 0, 0});
    // The second argument above was -1, yet the speed reads 5: the value passed in does not count
    // here.
    EXPECT_FLOAT_EQ(asStun->speed(), 5.0f);
}

// The self-destruct gag cries out in a balloon over the hero before he floats off.
TEST_F(HeroStates, TheSelfDestructCriesOutInABalloonForASecond) {
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_SUICIDE>(), nullptr);
    // After 0.4 s the balloon is up and its one second has not run out.
    Step(24);
    zot::HUDTextBalloon* cry = nullptr;
    // Other balloons may be on the level, so the one aimed at this hero is picked out.
    for (zot::HUDTextBalloon* b : eng::World::FindAll<zot::HUDTextBalloon>())
        if (b->targetGameElement.Get() == quab) cry = b;
    ASSERT_NE(cry, nullptr);
    EXPECT_FLOAT_EQ(cry->duration, 1.0f);
    EXPECT_TRUE(cry->eventName.empty()) << "no voice";
}

// The gag ends in a blast where the hero shrank away, and the blow that follows is lethal.
TEST_F(HeroStates, TheSelfDestructEndsInABlastThatFellsTheHero) {
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_SUICIDE>(), nullptr);
    // 150 frames are 2.5 s, between the blast and the blow, so the blast can be found before the
    // hero is felled.
    Step(150);  // cry, float off and shrink: 2 s to the blast, 2.6 s to the blow
    const auto blasts = eng::World::FindAll<zot::ExplosionFX>(true);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_LT((blasts.front()->transform()->position() - quab->GetPosition()).Length(), 1.5f);
    // Brings the count to 3 s, past the lethal blow at 2.6 s.
    Step(30);
    EXPECT_LE(quab->stats->health, 0.0f);
}

// An item batted back at a hero is a heavy blow from whoever batted it (else its thrower): the heavy hero
// turns to him, the agile hero is pushed away from him. A plain item hit is not heavy.
TEST_F(HeroStates, AnItemBattedBackHitsEitherHeroHeavilyFromWhoeverSentIt) {
    // One item serves all six passes, so each pass sets its bounce, picker and dropper again.
    auto* item = eng::GameObject::Create("Can")->AddComponent<zot::PickableItem>();
    struct Case {
        const char* what;
        bool batted;
        float batterAt, throwerAt;  // x offsets from the hero; 0: nobody
        float from;                 // the side the blow comes from; 0: not heavy
    };
    // In the first case the two stand on opposite sides, and the expected side is the batter's: he
    // goes before the thrower. In the second nobody batted, so the thrower behind counts. The
    // third has the same thrower but no bounce, and is not heavy.
    const Case cases[] = {
        {"batted by one in front", true, 3, -3, 1},
        {"thrown from behind, nobody batted", true, 0, -3, -1},
        {"a plain throw", false, 0, -3, 0},
    };
    for (Character* hero : {quab, orvanel}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(hero == quab ? "heavy hero: " : "agile hero: ") + k.what);
            Character* other = hero == quab ? orvanel : quab;
            Character* third = Spawn("Characters/TEST_Thug", {40, 0, 0});
            ASSERT_NE(third, nullptr);
            const eng::Vec3 at = hero->GetPosition();
            // An offset of 0 puts the other hero on the same spot, but he is then not named as
            // picker and so does not count as the sender.
            other->transform()->SetPosition(at + eng::Vec3{k.batterAt, 0, 0});
            third->transform()->SetPosition(at + eng::Vec3{k.throwerAt, 0, 0});
            item->bouncedBack = k.batted;
            item->SetPicker(k.batterAt != 0 ? other : nullptr);
            item->dropper = third;
            // Faces right at the start of each pass, so that a blow from behind has to turn the
            // heavy hero round to -1.
            hero->SetDirection({1, 0, 0});
            auto* hit = dynamic_cast<zot::CharacterState_HITTED*>(
                hero->stateMachine->ChangeState<zot::CharacterState_HITTED>());
            ASSERT_NE(hit, nullptr);
            hit->Initialize(item, {}, zot::DamagerHitType::STANDARD);
            const std::string clip = hero->drawer->GetAnimationClipName(zot::CharacterAnimation::HITTED, "");
            // Compares two truths: the heavy clip must play when a side is expected, and must not
            // play when none is.
            EXPECT_EQ(clip == "heavy_hit", k.from != 0) << clip;
            if (k.from != 0 && hero == quab) {
                EXPECT_NEAR(hero->direction().x, k.from, 1e-3f) << "faces whoever sent it";
            }
            if (k.from != 0 && hero == orvanel) {
                // Away from the sender means the opposite sign. A blow from the right (1) must
                // push below -0.9, one from behind (-1) above 0.9, and both products are then
                // under -0.9.
                EXPECT_LT(hit->pushVector().x * k.from, -0.9f) << "pushed away";
            }
            hero->stateMachine->ChangeState<zot::CharacterState_IDLE>();
            // A new thrower is spawned for each pass, and this one must not stay near the next.
            eng::DestroyImmediate(third->gameObject());
            Step(1);
        }
    }
}

TEST_F(HeroStates, TheStandingClipFollowsAdrenaline) {
    // The change comes at exactly 0.5, as 0.49 still stands in the plain clip.
    const std::pair<float, const char*> cases[] = {{0.0f, "idle"}, {0.49f, "idle"}, {0.5f, "idle_fight"}};
    for (const auto& [adrenaline, clip] : cases) {
        // Set before the state is entered, and the clip is read without a frame in between.
        quab->stats->adrenaline = adrenaline;
        auto* idle = quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        ASSERT_NE(dynamic_cast<zot::CharacterState_IDLE_PLAYER*>(idle), nullptr);
        EXPECT_EQ(quab->drawer->GetAnimationClipName(zot::CharacterAnimation::IDLE, ""), clip) << adrenaline;
    }
}

TEST_F(HeroStates, BothWalksRunThroughTheirTransitionsAndStopOnlyFromWalking) {
    for (Character* hero : {quab, orvanel}) {
        hero->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Step(1);
        Hold(hero, {1, 0, 0}, BS::OFF, 2);
        // The two walks are separate classes, so both are tried and the phase is returned as a
        // number. -1 stands for not walking and matches none of the expected phases.
        auto phase = [&] {
            if (auto* q = Is<zot::CharacterState_WALK_QUAB>(hero)) return static_cast<int>(q->phase());
            if (auto* o = Is<zot::CharacterState_WALK_ORVANEL>(hero)) return static_cast<int>(o->phase());
            return -1;
        };
        using P = zot::HeroWalk::STATE;
        ASSERT_EQ(phase(), static_cast<int>(P::WALK));
        // One frame with run held is enough to start the transition; the thirty after it let its
        // clip finish.
        Hold(hero, {1, 0, 0}, BS::PRESSING);
        EXPECT_EQ(phase(), static_cast<int>(P::WALK_TO_RUN));
        Hold(hero, {1, 0, 0}, BS::PRESSING, 30);
        EXPECT_EQ(phase(), static_cast<int>(P::RUN));
        if (hero == quab) {
            EXPECT_GT(zot::CharacterState_WALK_QUAB::lastRunTime, 0.0f);
        }

        // Reversing with run held skids on the spot, then runs the other way.
        const float x = hero->GetPosition().x;
        Hold(hero, {-1, 0, 0}, BS::PRESSING);
        EXPECT_EQ(phase(), static_cast<int>(P::RUN_FLIP));
        Hold(hero, {-1, 0, 0}, BS::PRESSING, 2);
        EXPECT_FLOAT_EQ(hero->GetPosition().x, x) << "no step while skidding";
        // Half a second ends the skid, and he is running to the left without passing through the
        // walk again.
        Hold(hero, {-1, 0, 0}, BS::PRESSING, 30);
        EXPECT_EQ(phase(), static_cast<int>(P::RUN));
        EXPECT_LT(hero->direction().x, 0.0f);

        // Letting go passes through the run-to-walk clip before he stands.
        Hold(hero, {0, 0, 0}, BS::OFF);
        // Running does not stop dead: with the stick released he is still in the walk state, in
        // its transition down.
        EXPECT_EQ(phase(), static_cast<int>(P::RUN_TO_WALK));
        // The stamp is static and kept only by the heavy hero's walk, so it is compared for him
        // alone, after he stands.
        const float ran = hero == quab ? zot::CharacterState_WALK_QUAB::lastRunTime : 0.0f;
        Hold(hero, {0, 0, 0}, BS::OFF, 40);
        EXPECT_NE(Is<zot::CharacterState_IDLE>(hero), nullptr);
        if (hero == quab) {
            EXPECT_FLOAT_EQ(zot::CharacterState_WALK_QUAB::lastRunTime, ran) << "kept until the next walk";
        }
    }
}

// Each walking step reads the ground under the hero, so his footsteps sound of what he walks on.
TEST_F(HeroStates, BothWalksKeepTheTagOfTheGroundUnderfoot) {
    const std::pair<float, const char*> grounds[] = {{-20, "Ground_WOOD"}, {20, "Ground_GRAVEL"}};
    for (const auto& [x, tag] : grounds) {
        eng::GameObject* go = eng::GameObject::Create(tag);
        // The slabs are 20 wide and centred on -20 and 20, so they cover -30 to -10 and 10 to 30
        // without touching, and their tops lie at height 0.
        go->transform()->SetPosition({x, -0.5f, 0});
        // Both are set: the layer marks the slab as ground, and the tag is what the hero should
        // report.
        go->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        go->SetTag(tag);
        go->AddComponent<eng::BoxCollider>()->SetSize({20, 1, 20});
    }
    for (Character* hero : {quab, orvanel}) {
        for (const auto& [x, tag] : grounds) {
            SCOPED_TRACE(std::string(hero == quab ? "heavy hero on " : "agile hero on ") + tag);
            hero->stateMachine->ChangeState<zot::CharacterState_IDLE>();
            // Placed at the slab's middle, where three walking steps cannot take him off it.
            hero->transform()->SetPosition({x, 0, 0});
            Step(1);
            Hold(hero, {1, 0, 0}, BS::OFF, 3);
            EXPECT_EQ(hero->interactions->groundTag, tag);
            // He comes to a stand before he is moved, so no step of this walk is taken on the next
            // ground.
            Hold(hero, {0, 0, 0}, BS::OFF, 30);
        }
    }
}

TEST_F(HeroStates, AComputerHeroWalksAQuarterSecondBeforeAStop) {
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    Hold(quab, {1, 0, 0}, BS::OFF, 1);
    ASSERT_NE(Is<zot::CharacterState_WALK_QUAB>(quab), nullptr);
    // With the first frame this makes 6, or 0.1 s, inside the quarter second, so he walks on
    // though the stick is released. The 20 below bring it to 0.43 s, and he stands.
    Hold(quab, {0, 0, 0}, BS::OFF, 5);
    EXPECT_NE(Is<zot::CharacterState_WALK_QUAB>(quab), nullptr);
    Hold(quab, {0, 0, 0}, BS::OFF, 20);
    EXPECT_NE(Is<zot::CharacterState_IDLE>(quab), nullptr);
}

TEST_F(HeroStates, AJumpWhoseTakeOffIsOutOfReachGivesUpAfterASecond) {
    auto* jump = quab->stateMachine->ChangeState<zot::CharacterState_JUMP>();
    ASSERT_NE(jump, nullptr);
    // The take-off lies 40 away, too far to walk to within the second he has.
    jump->SetJumpPoints(quab->GetPosition() + eng::Vec3{40, 0, 0}, quab->GetPosition() + eng::Vec3{45, 0, 0});
    // Game time runs at timeMul, so one second of it takes 60 / timeMul frames. Stopping two
    // frames short and then running four checks both sides of the limit.
    const int frames = static_cast<int>(1.0f / (zot::Game::timeMul / 60.0f));
    Step(frames - 2);
    EXPECT_NE(Is<zot::CharacterState_JUMP>(quab), nullptr);
    Step(4);
    EXPECT_NE(Is<zot::CharacterState_IDLE>(quab), nullptr);
}

TEST_F(HeroStates, AJumpEndsPastItsLandingPoint) {
    auto* jump = quab->stateMachine->ChangeState<zot::CharacterState_JUMP>();
    ASSERT_NE(jump, nullptr);
    const eng::Vec3 p = quab->GetPosition();
    // The take-off is where he already stands, so the jump needs no run-up.
    jump->SetJumpPoints(p, p + eng::Vec3{4, 0, 0});
    bool done = false;
    for (int i = 0; i < 300 && !done; ++i) {
        Step(1);
        done = Is<zot::CharacterState_IDLE>(quab) != nullptr;
    }
    EXPECT_TRUE(done);
    // The jump ends on a frame that has carried him beyond the landing point, so he is found past
    // it and not exactly on it.
    EXPECT_GT(quab->GetPosition().x, p.x + 4.0f);
}

TEST_F(HeroStates, AFallSpeedsUpAndStandsOnTheGround) {
    quab->transform()->SetPosition({0, 50, 0});
    auto* fall = quab->stateMachine->ChangeState<zot::CharacterState_FALL>();
    ASSERT_NE(fall, nullptr);
    // The ground is given after the fall is entered, 50 below him here.
    fall->SetGround({0, 0, 0});
    // The fall has an opening phase before its loop, and the speed is measured from the loop's
    // first frame.
    for (int i = 0; i < 120 && fall->phase() == zot::CharacterState_FALL::State::INTRO; ++i) Step(1);
    ASSERT_EQ(fall->phase(), zot::CharacterState_FALL::State::LOOP);
    const float dt = zot::Game::timeMul / 60.0f;
    float y = quab->GetPosition().y;
    Step(1);
    // 20 a second over one frame: with timeMul at 1 that is 20 / 60 = 0.33 units.
    EXPECT_NEAR(y - quab->GetPosition().y, 20.0f * dt, 1e-3f) << "twice the fall speed at first";
    bool up = false;
    for (int i = 0; i < 300 && !up; ++i) {
        Step(1);
        up = Is<zot::CharacterState_IDLE>(quab) != nullptr;
    }
    EXPECT_TRUE(up);
    // He must end on the ground's height itself, although his last frame of falling could have
    // carried him below it.
    EXPECT_NEAR(quab->GetPosition().y, 0.0f, 1e-3f);
}

}  // namespace
