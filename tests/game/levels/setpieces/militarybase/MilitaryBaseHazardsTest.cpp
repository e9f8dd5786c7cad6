// The military base's hazards: electric cubes (one hit per touch, discharges that ignore contacts, the
// synchronised sinking, the manager's fixed count) and the conveyor switch's two lists and timed runs.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_ConveyorSwitch.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_ElectricCubes.h"
#include "tests/game/characters/CharacterFixture.h"
#include "tests/support/SpriteClips.h"

namespace {

using Cube = zot::LVL09_MILITARYBASE_ElectricCube;
using State = Cube::CUBE_STATE;

// Cubes are built with short, known clips and timers so that their phases can be checked against
// the clock. A cube goes from a warning through rising, shocking and sinking to its cooldown, and
// the manager test lets several cubes run through that cycle while it watches them move between
// two lists. The conveyor test needs no cubes and works a switch with two belts. Time passes only
// through Step, at 60 frames a second.
class MilitaryBaseHazards : public test::CharacterLevel {
protected:
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // A cube at x whose clips last: raise 0.5 s, discharge 1 s, descend 0.5 s.
    Cube* MakeCube(float x) {
        eng::GameObject* go = eng::GameObject::Create("Cube");
        go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<eng::RigidBody>()->SetKinematic(true);  // the damager's contacts come to the cube
        auto* cube = go->AddComponent<Cube>();
        // Clips here run at ten frames a second, so 5, 10 and 5 frames give the lengths named
        // above.
        cube->cube = test::AnimatorWithClips(go, {{"raise", 5}, {"discharge", 10}, {"descend", 5}, {"active", 4}});
        cube->raiseAnim = "raise";
        cube->dischargeAnim = "discharge";
        cube->descendAnim = "descend";
        cube->activeAnim = "active";
        cube->activationTime = 0.5f;
        cube->damagerTime = 2.0f;
        cube->cooldownTime = 1.0f;
        eng::GameObject* zap = eng::GameObject::Create("Damager", go->transform());
        auto* box = zap->AddComponent<eng::BoxCollider>();
        box->SetSize({1, 2, 1});
        box->SetTrigger(true);
        cube->damagerCollider = box;
        cube->obstacle = eng::GameObject::Create("Obstacle", go->transform());
        // Activated last, once the clips, timers, damager and obstacle are in place.
        go->SetActive(true);
        return cube;
    }
};

TEST_F(MilitaryBaseHazards, ACubeRisesShocksOnceADischargeAndSinks) {
    struct Case {
        bool syncHit;
        // The discharge lasts 1 s. Without syncHit the remaining second of the shock follows it, 1
        // + 1 = 2 s. With syncHit the discharge runs inside the shock time, which leaves 1 s.
        float downAfterTouch;  // seconds from the touch (1 s into the 2 s shock) to the sinking
    };
    for (const Case c : {Case{false, 2.0f}, Case{true, 1.0f}}) {
        Cube* cube = MakeCube(0);
        cube->syncHit = c.syncHit;
        zot::Character* thug = Thug({5, 0, 0});
        Step(2);
        // From here the warning takes 0.5 s and the rise another 0.5 s. The check at 0.6 s
        // therefore falls in the rise and the one at 1.1 s in the shock.
        cube->SetActivation();
        EXPECT_FALSE(cube->obstacle->activeSelf()) << "only a warning at first";
        Seconds(0.6f);
        EXPECT_TRUE(cube->obstacle->activeSelf());
        EXPECT_EQ(cube->_state, State::ACTIVATION) << "rising";
        Seconds(0.5f);
        ASSERT_EQ(cube->_state, State::DAMAGER);
        Seconds(0.9f);
        const float hp = thug->stats->health;
        // Moved in from x = 5, well outside the damager, which reaches half a unit to each side.
        thug->transform()->SetPosition({0, 0, 0});
        Step(2);
        EXPECT_EQ(cube->_state, State::HIT);
        EXPECT_LT(thug->stats->health, hp) << "shocked";
        const float after = thug->stats->health;
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(thug->stats->health, after) << "the discharge ignores further contacts";
        thug->transform()->SetPosition({5, 0, 0});
        int frames = 0;
        // The limit of 600 frames makes a cube that does not sink fail the check below instead of
        // hanging the test.
        while (cube->_state != State::DEACTIVATION && frames < 600) {
            Step(1);
            ++frames;
        }
        // The 0.55 s stands for the time already spent since the touch: two frames plus half a
        // second.
        EXPECT_NEAR(frames / 60.0f + 0.55f, c.downAfterTouch, 0.1f) << "sync " << c.syncHit;
        Seconds(0.6f);
        EXPECT_EQ(cube->_state, State::COOLDOWN);
        EXPECT_FALSE(cube->obstacle->activeSelf());
        // The next case puts its cube on the same spot, so both objects must be gone first.
        eng::Destroy(cube->gameObject());
        eng::Destroy(thug->gameObject());
        Step(1);
    }
}

TEST_F(MilitaryBaseHazards, TheManagerKeepsItsCountRunningAndSyncsWithoutRandomDelay) {
    struct Case {
        int cubes, max;
        int running;
    };
    // Four cubes with a limit of two leave two waiting. Two cubes with a limit of three all run,
    // since the limit cannot be filled.
    for (const Case c : {Case{4, 2, 2}, Case{2, 3, 2}}) {
        eng::GameObject* go = eng::GameObject::Create("Cubes");
        go->SetActive(false);
        auto* m = go->AddComponent<zot::LVL09_MILITARYBASE_ElectricCubesManager>();
        m->maxCubes = c.max;
        // Ten units apart, the cubes cannot touch one another's damagers. They are handed over
        // before the manager is activated.
        for (int i = 0; i < c.cubes; ++i) m->electricCubes.emplace_back(MakeCube(float(10 * i)));
        go->SetActive(true);
        Step(2);
        EXPECT_EQ(int(m->currentCubes.size()), c.running);
        for (const auto& cube : m->electricCubes) EXPECT_EQ(cube->_state, State::COOLDOWN) << "the rest wait";
        for (const auto& cube : m->currentCubes) EXPECT_TRUE(cube->syncHit);
        // One cycle is 0.5 + 0.5 + 2 + 0.5 + 1 = 4.5 s, not counting any wait between turns.
        Seconds(8);  // a whole cycle and more: freed cubes are taken up again
        EXPECT_EQ(int(m->currentCubes.size()), c.running);
        // A cube is in one list or the other, so the sum shows that none was lost or entered twice
        // while changing over.
        EXPECT_EQ(int(m->currentCubes.size() + m->electricCubes.size()), c.cubes);
        eng::Destroy(go);
        // The manager's lists are still read here, so these loops must come before the Step that
        // follows.
        for (const auto& cube : m->currentCubes) eng::Destroy(cube->gameObject());
        for (const auto& cube : m->electricCubes) eng::Destroy(cube->gameObject());
        Step(1);
    }
}

TEST_F(MilitaryBaseHazards, TheSwitchAppliesItsOnListThenItsOffListAndStopsEachAfterItsTimer) {
    using Dir = zot::ConveyorBelt::ConveyorBeltDirection;
    auto* a = eng::GameObject::Create("BeltA")->AddComponent<zot::ConveyorBelt>();
    auto* b = eng::GameObject::Create("BeltB")->AddComponent<zot::ConveyorBelt>();
    // Both belts start stopped, so that any movement later is the switch's doing.
    a->IsEnabled = b->IsEnabled = false;
    auto* sw = eng::GameObject::Create("Switch")->AddComponent<zot::LVL09_MILITARYBASE_ConveyorSwitch>();
    sw->timer = 1.0f;
    sw->conveyorsOn = {{a, Dir::RIGHT, true}, {b, Dir::FORWARD, true}};
    // Belt b is left out on purpose: the second use must not start it again.
    sw->conveyorsOff = {{a, Dir::LEFT, true}};
    zot::Character* hero = Hero({-2, 0, 0});
    zot::Character* thug = Thug({-3, 0, 0});
    Step(2);

    // The call is made without asking CanInteract first, so the switch itself has to turn the
    // enemy away.
    sw->BeginCharacterInteraction(thug);
    EXPECT_FALSE(sw->statusOn) << "not for enemies";
    EXPECT_FALSE(sw->IsInteracting());

    sw->BeginCharacterInteraction(hero);
    EXPECT_TRUE(sw->statusOn);
    EXPECT_TRUE(a->IsEnabled && b->IsEnabled);
    EXPECT_EQ(a->direction, Dir::RIGHT);
    EXPECT_EQ(b->direction, Dir::FORWARD);
    EXPECT_FALSE(sw->CanInteract(hero)) << "while running";
    // Just past the 1 s timer, which both stops the belts and frees the switch for its next use.
    Seconds(1.1f);
    EXPECT_FALSE(a->IsEnabled || b->IsEnabled);
    ASSERT_TRUE(sw->CanInteract(hero));

    sw->BeginCharacterInteraction(hero);
    EXPECT_FALSE(sw->statusOn);
    EXPECT_TRUE(a->IsEnabled);
    EXPECT_EQ(a->direction, Dir::LEFT);
    EXPECT_FALSE(b->IsEnabled);
    Seconds(1.1f);
    EXPECT_FALSE(a->IsEnabled);
}

}  // namespace
