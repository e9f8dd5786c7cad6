// The theatre's stage elevator worked by two cranks in rhythm, the pulley whose heavier side goes down, and
// the sandbags that drop from the fly loft.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/core/platform/Achievements.h"
#include "game/items/devices/CrankItem.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/levels/setpieces/theater/LVL08_THEATER_Cranks.h"
#include "game/levels/setpieces/theater/LVL08_THEATER_HangingSack.h"
#include "game/levels/setpieces/theater/LVL08_THEATER_Pulley.h"
#include "support/SpriteClips.h"

namespace {

using zot::ElevatorItem;

// Sets up lifts, cranks, a pulley and sandbags and follows them in frames, sixty to the second.
// The crank test presses two cranks and the pulley test sets two weights, and both judge the
// result by the height of the decks. TheaterSacks, further down, adds a sack builder and follows
// the wait, fall, floor and lift cycle, then what a touch does to a character. The step counts are
// derived from the times and speeds given to the builders, so the two must be changed together.
class TheaterSetPieces : public test::CharacterLevel {
protected:
    // A lift whose deck goes between y 2 and y 0 in a second.
    ElevatorItem* Lift(const char* name, float x, bool up) {
        eng::GameObject* go = eng::GameObject::Create(name);
        // Kept inactive while the deck, the end markers and the times are filled in, so nothing
        // that runs on activation sees a half-built lift.
        go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        auto* lift = go->AddComponent<ElevatorItem>();
        lift->platform = eng::GameObject::Create("Deck", go->transform())->transform();
        lift->targetDown = eng::GameObject::Create("Down", go->transform())->transform();
        lift->targetUp = eng::GameObject::Create("Up", go->transform())->transform();
        lift->targetUp->SetLocalPosition({0, 2, 0});
        lift->isUp_ = up;
        lift->moveTime = 1.0f;
        go->SetActive(true);
        // Comes last because it relies on the markers and isUp_: the deck is to rest at y 2 when
        // up and at y 0 when down.
        lift->SetIdle();
        return lift;
    }
    zot::CrankItem* Crank(float x) {
        eng::GameObject* go = eng::GameObject::Create("Crank");
        go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<eng::BoxCollider>()->SetSize({0.6f, 3, 0.6f});
        auto* c = go->AddComponent<zot::CrankItem>();
        c->crankAnimator = test::AnimatorWithClips(go, {{"turn", 30, eng::ClipWrapMode::Loop}});
        go->SetActive(true);
        return c;
    }
    // This is world height. It equals the marker heights because lifts are placed at y 0.
    static float Y(ElevatorItem* lift) { return lift->platform->position().y; }
};

TEST_F(TheaterSetPieces, TheStageGoesDownOnlyWhileBothHeroesTurnTogetherAndACrankTurnedAloneJams) {
    zot::Character* a = Hero({-5, 0, 0});
    zot::Character* b = Hero({5, 0, 0});
    Step(2);
    zot::CrankItem* l = Crank(-3);
    zot::CrankItem* r = Crank(3);
    ElevatorItem* stage = Lift("Stage", 0, true);
    eng::GameObject* chainGo = eng::GameObject::Create("Chain");
    eng::SpriteAnimator* chain = test::AnimatorWithClips(chainGo, {{"roll", 8, eng::ClipWrapMode::Loop}});
    auto* cranks = eng::GameObject::Create("Cranks")->AddComponent<zot::LVL08_THEATER_Cranks>();
    cranks->crankL = l;
    cranks->crankR = r;
    cranks->elevator = stage;
    cranks->animatedChains.emplace_back(chain);

    l->BeginCharacterInteraction(a);
    Step(10);
    EXPECT_FLOAT_EQ(Y(stage), 2.0f) << "one crank alone moves nothing";
    EXPECT_TRUE(l->crankAnimator->isPaused()) << "and jams once past its window";
    // Half a second passes so that the jam from the lone press is over before the paired presses
    // begin.
    Step(30);

    // Each pair of presses in rhythm lowers the stage for the length of a step (0.3 s).
    l->BeginCharacterInteraction(a);
    // No frame passes between the two presses, which makes them as closely in rhythm as they can
    // be.
    r->BeginCharacterInteraction(b);
    Step(2);
    EXPECT_EQ(stage->state, ElevatorItem::STATE::MOVING);
    EXPECT_TRUE(chain->isPlaying());
    Step(28);
    // The deck covers 2 units in a second, so 0.3 s at an even pace takes it from 2 to about 1.4.
    // The 30 frames since the presses outlast that step, and the bounds leave room for an uneven
    // pace.
    const float afterOnePair = Y(stage);
    EXPECT_LT(afterOnePair, 1.8f);
    EXPECT_GT(afterOnePair, 1.0f);
    Step(30);
    EXPECT_FLOAT_EQ(Y(stage), afterOnePair) << "nobody turns: the stage waits";
    EXPECT_TRUE(chain->isPaused());

    // About 1.4 units remain at roughly 0.6 a pair, so three pairs should do. The limit of six
    // keeps the loop finite if the stage never arrives.
    for (int pair = 0; pair < 6 && cranks->enabled(); ++pair) {
        l->BeginCharacterInteraction(a);
        r->BeginCharacterInteraction(b);
        Step(30);
    }
    Step(2);
    EXPECT_FLOAT_EQ(Y(stage), 0.0f);
    EXPECT_FALSE(cranks->enabled()) << "down: done for good";
    // One crank is checked by its component and the other by its collider, so both ways of putting
    // a crank out of use are covered.
    EXPECT_FALSE(l->enabled());
    EXPECT_FALSE(r->GetComponent<eng::Collider>()->enabled());
}

TEST_F(TheaterSetPieces, ThePulleysHeavierSideGoesDownAfterAMomentAndAChangeOfHeartCancelsTheSwing) {
    struct Case {
        const char* what;
        float a0, b0;    // weights set first
        float a1, b1;    // and a tenth of a second later
        bool aGoesDown;  // at the end
        bool moved;
    };
    // A weight of 1 is enough to swing and 0.5 is not. Two of the cases change their weights
    // within the delay, so the outcome has to follow the later values.
    const Case cases[] = {
        {"A loaded", 1, 0, 1, 0, true, true},
        {"B outweighs A within the delay", 1, 0, 1, 2, false, true},
        {"equal weights", 1, 1, 1, 1, false, false},
        {"too light", 0.5f, 0, 0.5f, 0, false, false},
        {"A unloaded within the delay", 1, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lifts start the opposite way round from the pulley's rest position, A down and B up,
        // so that the effect of SetUpPulley is visible.
        ElevatorItem* a = Lift("A", 0, false);
        ElevatorItem* b = Lift("B", 4, true);
        auto* pulley = eng::GameObject::Create("Pulley")->AddComponent<zot::LVL08_THEATER_Pulley>();
        pulley->platformA = a;
        pulley->platformB = b;
        pulley->SetCurrentAWeight(1);
        Step(30);
        EXPECT_FLOAT_EQ(Y(a), 0.0f) << "not set up yet";
        // The weight is taken off again before the set-up, or it would count as a load from the
        // start.
        pulley->SetCurrentAWeight(0);
        pulley->SetUpPulley();
        // Read without a step in between: the set-up places both decks at once and does not let
        // them travel.
        EXPECT_FLOAT_EQ(Y(a), 2.0f) << "A up, B down";
        EXPECT_FLOAT_EQ(Y(b), 0.0f);

        pulley->SetCurrentAWeight(c.a0);
        pulley->SetCurrentBWeight(c.b0);
        // Six frames are a tenth of a second, inside the pulley's delay. The 120 frames that
        // follow cover the rest of the delay and the one-second ride.
        Step(6);
        pulley->SetCurrentAWeight(c.a1);
        pulley->SetCurrentBWeight(c.b1);
        Step(120);
        if (!c.moved) {
            EXPECT_FLOAT_EQ(Y(a), 2.0f);
            EXPECT_FLOAT_EQ(Y(b), 0.0f);
        } else {
            // B is already down at rest, so when B wins the heights are the same as before: A at 2
            // and B at 0.
            EXPECT_FLOAT_EQ(Y(a), c.aGoesDown ? 0.0f : 2.0f);
            EXPECT_FLOAT_EQ(Y(b), c.aGoesDown ? 2.0f : 0.0f);
        }
        eng::Destroy(a->gameObject());
        eng::Destroy(b->gameObject());
        eng::Destroy(pulley->gameObject());
        // A frame for the destruction to go through before the next case builds its own lifts and
        // pulley.
        Step();
    }
}

}  // namespace

namespace {

using Sack = zot::LVL08_THEATER_HangingSack;

class TheaterSacks : public TheaterSetPieces {
protected:
    // A sack hanging 3 units up that falls in half a second, a second after it is placed.
    Sack* HangSack(float x) {
        // The sack moves in its parent's space, so the rig marks the floor and hangHeight is a
        // local height above it.
        eng::GameObject* rig = eng::GameObject::Create("Rig");
        rig->transform()->SetPosition({x, 0, 0});
        eng::GameObject* go = eng::GameObject::Create("Sack", rig->transform());
        go->SetActive(false);
        auto* s = go->AddComponent<Sack>();
        s->hangHeight = 3.0f;
        // With 3 units to cover, 6 a second gives a fall of half a second and 3 a second gives a
        // lift of one second.
        s->fallSpeed = 6.0f;
        s->liftSpeed = 3.0f;
        // Equal ends leave nothing to chance: the wait is exactly one second.
        s->timeRange = {1.0f, 1.0f};
        go->SetActive(true);
        return s;
    }
    // The cast yields null for a character in another state, and null converts to false.
    static bool Idle(zot::Character* c) { return dynamic_cast<zot::CharacterState_IDLE*>(c->currentState()); }
    // Calls the handler directly, so the result depends on the state set by the test and not on
    // when physics notices an overlap.
    static void Touch(Sack* s, zot::Character* c) { s->OnTriggerEnter(c->GetComponent<eng::Collider>()); }
};

TEST_F(TheaterSacks, ASackFallsLiesLiftsAndFallsAgainUntilItsSectionEnds) {
    Sack* s = HangSack(0);
    Step();
    EXPECT_FLOAT_EQ(s->transform()->localPosition().y, 3.0f);
    // 59 frames have passed here and 62 after the next wait, which brackets the fall's start at
    // 60.
    Step(58);
    EXPECT_EQ(s->state, Sack::SACK_STATE::IDLE) << "a second's wait";
    Step(3);
    EXPECT_EQ(s->state, Sack::SACK_STATE::FALL);
    Step(30);
    EXPECT_NEAR(s->transform()->localPosition().y, 0.0f, 1e-3f) << "half a second down";
    Step(60);
    EXPECT_EQ(s->state, Sack::SACK_STATE::HIT) << "a second on the floor";
    // Going up takes 60 frames, so a sack still in LIFT here left the floor within the last second
    // of this wait.
    Step(120);
    EXPECT_EQ(s->state, Sack::SACK_STATE::LIFT) << "two seconds later it goes up";
    Step(62);
    EXPECT_EQ(s->state, Sack::SACK_STATE::IDLE);
    EXPECT_NEAR(s->transform()->localPosition().y, 3.0f, 1e-3f);

    auto* manager = eng::GameObject::Create("Sacks")->AddComponent<zot::LVL08_THEATER_SacksManager>();
    manager->sacks.emplace_back(s);
    manager->EndSacksSection();
    // Three seconds are ample: a sack still switched on would have waited one second, fallen, and
    // now be on the floor.
    Step(180);
    EXPECT_EQ(s->state, Sack::SACK_STATE::IDLE) << "switched off, it stays up";
    const auto& unlocked = zot::Achievements::unlockRequests();
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "ACHIEVEMENT_11"), unlocked.end());
}

TEST_F(TheaterSacks, AFallingSackKnocksDownWhoeverIsUnderItButOnlyAHumanHitLosesTheAchievement) {
    struct Case {
        const char* what;
        bool human, interacting, falling;
        bool knocked, achievement;
    };
    // Only the first row costs the achievement: the one hit must be on a human, not busy, by a
    // sack in its fall.
    const Case cases[] = {
        {"a human hero", true, false, true, true, false},
        {"a human hero busy at a device", true, true, true, false, true},
        {"a computer-driven character", false, false, true, true, true},
        {"a sack lying on the floor", true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* manager = eng::GameObject::Create("Sacks")->AddComponent<zot::LVL08_THEATER_SacksManager>();
        zot::Character* who = c.human ? Hero({0, 0, 0}) : Thug({0, 0, 0});
        Sack* s = HangSack(0.5f);
        Step(5);
        // A knock is recognised below by the character having left IDLE, so it has to be there
        // first.
        ASSERT_TRUE(Idle(who));
        if (c.interacting) who->stateMachine->ChangeState<zot::CharacterState_INTERACT>();
        // Setting the state by hand skips the wait and the fall.
        s->state = c.falling ? Sack::SACK_STATE::FALL : Sack::SACK_STATE::HIT;
        Touch(s, who);
        Step();
        // A hero at a device is not idle either, so that row is masked out here and its
        // achievement flag carries the check.
        EXPECT_EQ(!Idle(who) && !c.interacting, c.knocked);
        EXPECT_EQ(manager->_achievement, c.achievement);
        eng::Destroy(who->gameObject());
        // Destroying the rig takes the sack with it.
        eng::Destroy(s->transform()->parent()->gameObject());
        eng::Destroy(manager->gameObject());
        Step();
    }
}

}  // namespace
