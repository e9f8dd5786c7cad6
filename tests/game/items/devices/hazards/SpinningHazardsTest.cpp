// The spinning hazards: the swing that a blow rolls over the way the hero faced, with its striking sides
// switched by its clips' frame events, and the stadium turnstile that swallows a thrown enemy, spits him
// out on the far side, strikes whoever touches it meanwhile and turns slowly for anybody else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/core/platform/Achievements.h"
#include "game/items/devices/hazards/RotatingSwingItem.h"
#include "game/items/devices/hazards/StadiumTurnstile.h"

namespace {

// The swing and the turnstile are built bare, with empty child objects for the parts they switch
// on and off, and the tests read those parts to see what state the device is in. Blows, frame
// events and touches are direct calls, while rolling and spinning need stepped frames to end.
// Characters are put into the thrown state by hand before they touch the turnstile.
class SpinningHazards : public test::CharacterLevel {
protected:
    static eng::GameObject* Child(eng::GameObject* parent, const char* name) {
        eng::GameObject* go = eng::GameObject::Create(name, parent->transform());
        return go;
    }
    zot::RotatingSwingItem* Swing() {
        eng::GameObject* go = eng::GameObject::Create("Swing");
        // The parts are assigned before the caller's first step, because the swing hides its
        // obstacle by then.
        auto* swing = go->AddComponent<zot::RotatingSwingItem>();
        swing->swingSide = Child(go, "Side");
        swing->colliderL = Child(go, "L");
        swing->colliderR = Child(go, "R");
        swing->movingObstacle = Child(go, "Obstacle");
        return swing;
    }
    zot::StadiumTurnstile* Turnstile() {
        eng::GameObject* go = eng::GameObject::Create("Turnstile");
        go->transform()->SetPosition({10, 0, 0});
        auto* t = go->AddComponent<zot::StadiumTurnstile>();
        t->spitOutPoint = Child(go, "Out")->transform();
        // Set after parenting: the way out lies four units to the left of the turnstile at 10.
        t->spitOutPoint->SetPosition({6, 0, 0});
        return t;
    }
    template <class T>
    static bool In(zot::Character* c) {
        return dynamic_cast<T*>(c->currentState()) != nullptr;
    }
};

TEST_F(SpinningHazards, TheSwingRollsTheWayOfTheFirstBlowAndRestsAgain) {
    zot::Character* hero = Hero({-2, 0, 0});
    Step(2);
    struct Case {
        float facingX;
        bool right;
    };
    // Only a hero facing towards +x rolls it to the right; no facing at all counts as left.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{-1, false}}) {
        zot::RotatingSwingItem* swing = Swing();
        Step();
        EXPECT_FALSE(swing->movingObstacle->activeSelf());
        hero->SetDirection({c.facingX, 0, 0});
        swing->Activate(hero);
        // The hero turns round before the second blow, so a swing that listened to it would change
        // sides.
        hero->SetDirection({-c.facingX, 0, 0});
        swing->Activate(hero);
        EXPECT_EQ(swing->isRight(), c.right) << "a second blow on a rolling swing changes nothing: " << c.facingX;
        EXPECT_FALSE(swing->swingSide->activeSelf());
        EXPECT_TRUE(swing->movingObstacle->activeSelf());
        // A whole use is two rolls with a stop between them, at sixty steps a second. The cast
        // rounds down, so three more frames make sure that it has ended.
        Step(static_cast<int>((2 * zot::RotatingSwingItem::ROLL_TIME + zot::RotatingSwingItem::STOP_TIME) * 60) + 3);
        EXPECT_FALSE(swing->rotating());
        EXPECT_TRUE(swing->swingSide->activeSelf());
        EXPECT_FALSE(swing->movingObstacle->activeSelf());
        eng::Destroy(swing->gameObject());
    }
}

TEST_F(SpinningHazards, TheSwingsFrameEventsSwitchEachStrikingSide) {
    zot::RotatingSwingItem* swing = Swing();
    Step();
    struct Case {
        const char* text;
        bool left, right;
    };
    swing->ApplyFrameEvent("L_ON");
    EXPECT_TRUE(swing->colliderL->activeSelf());
    // Each row starts from what the one before left, so the order matters. R_ON keeps the left
    // side on after L_ON, LR puts both out, the next R_ON brings back the right one alone, and
    // L_OFF leaves that untouched.
    for (const Case c :
         {Case{"R_ON", true, true}, Case{"LR", false, false}, Case{"R_ON", false, true}, Case{"L_OFF", false, true}}) {
        swing->ApplyFrameEvent(c.text);
        EXPECT_EQ(swing->colliderL->activeSelf(), c.left) << c.text;
        EXPECT_EQ(swing->colliderR->activeSelf(), c.right) << c.text;
    }
}

TEST_F(SpinningHazards, TheTurnstileSwallowsAThrownEnemyAndSpitsHimOutOnTheFarSide) {
    zot::StadiumTurnstile* turnstile = Turnstile();
    zot::Character* thug = Thug({10, 0, 0});
    zot::Character* other = Thug({10, 0, 1});
    zot::Character* hero = Hero({12, 0, 0});
    Step(2);
    thug->stateMachine->ChangeState<zot::CharacterState_THROWED>();
    turnstile->Touch(thug);
    EXPECT_TRUE(turnstile->spinning());
    EXPECT_TRUE(In<zot::CharacterState_CUTSCENE>(thug)) << "swallowed";
    // Only his drawing is hidden. The character himself lives on in the cutscene state until he is
    // thrown out.
    EXPECT_FALSE(thug->drawer->gameObject()->activeSelf());
    const auto& unlocked = zot::Achievements::unlockRequests();
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), zot::StadiumTurnstile::ACHIEVEMENT), unlocked.end());

    // A second thrown enemy meanwhile is struck, not swallowed.
    other->stateMachine->ChangeState<zot::CharacterState_THROWED>();
    // Read after he is in the thrown state, so that only the touch lies between the two readings.
    const float hp = other->stats->health;
    turnstile->Touch(other);
    EXPECT_FALSE(In<zot::CharacterState_CUTSCENE>(other));
    EXPECT_LE(other->stats->health, hp);

    // The limit of 200 frames turns a spin that never ends into a failed check instead of a test
    // that hangs.
    for (int i = 0; i < 200 && turnstile->spinning(); ++i) Step();
    EXPECT_FALSE(turnstile->spinning()) << "spat out: ready for the next";
    EXPECT_TRUE(In<zot::CharacterState_THROWED>(thug)) << "thrown out";
    EXPECT_TRUE(thug->drawer->gameObject()->activeSelf());
    // The way out is at 6 and he flies on to the left, so only an upper bound with half a unit to
    // spare can be given.
    EXPECT_LE(thug->GetPosition().x, 6.5f) << "on the far side, flying on to the left";

    // A thrown hero only turns it, as anybody walking in does.
    Step(120);
    hero->stateMachine->ChangeState<zot::CharacterState_THROWED>();
    turnstile->Touch(hero);
    // Passing through is a state of its own: spinning stays false, so it does not stand for a
    // swallowed enemy.
    EXPECT_FALSE(turnstile->spinning());
    EXPECT_TRUE(turnstile->passingThrough());
    // The slow turn ends by its own time, spinSlowTime, with two frames added for the rounding of
    // the cast.
    Step(static_cast<int>(turnstile->spinSlowTime * 60) + 2);
    EXPECT_FALSE(turnstile->passingThrough());
}

}  // namespace
