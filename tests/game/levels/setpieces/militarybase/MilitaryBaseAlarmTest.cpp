// The military base's stealth alarm: raising and silencing it once whoever calls, its freeze, the
// achievement lost at the first ring, a zone's waves (only once its logic item runs, never a second
// wave while one lives, another after the cooldown), the button only heroes work, and the detectors:
// the camera's sweep and its blind time, the guard who never fires with his torch hidden, and the
// barrier's plate.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/items/devices/sensors/SensorCone.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Alarm.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_AlarmZone.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Detectors.h"
#include "tests/game/characters/CharacterFixture.h"
#include "tests/support/SpriteClips.h"

namespace {

using Alarm = zot::LVL09_MILITARYBASE_Alarm;

// Each test builds the alarm from scratch and adds just the piece it needs: a zone, a button, a
// camera, a guard or a barrier. Detectors raise the alarm through the physics or their sensor
// cones, while the tests for zones, the button and the barrier call it directly. The pieces answer
// through the alarm's own state and its on and off events, which the fixture counts. Objects with
// fields to fill are mostly created inactive, configured and then activated, so that they start
// with their settings in place.
class MilitaryBaseAlarm : public test::CharacterLevel {
protected:
    // The light starts dark so that a lit one can be put down to the alarm. The two counters count
    // raised events, not calls, which is how a repeated call that changes nothing is told from a
    // second ring.
    void SetUp() override {
        test::CharacterLevel::SetUp();
        eng::GameObject* go = eng::GameObject::Create(Alarm::kObjectName);
        alarm = go->AddComponent<Alarm>();
        light = eng::GameObject::Create("AlarmLight");
        light->SetActive(false);
        alarm->alarmLights = {light};
        alarm->AlarmON.Add([this] { ++ons; });
        alarm->AlarmOFF.Add([this] { ++offs; });
    }
    // Adding 0.5 rounds to the nearest frame, so 1.2 s gives 72 frames even if the float product
    // falls just short of 72.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // A one-ray cone at `at` looking along +z.
    zot::SensorCone* Cone(const eng::Vec3& at, eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("Cone", parent);
        go->transform()->SetPosition(at);
        auto* cone = go->AddComponent<zot::SensorCone>();
        cone->segments = {eng::GameObject::Create("Ray", go->transform())};
        return cone;
    }
    // The layer marks the body as one of the heroes' side, and the collider gives rays and
    // triggers something to meet. Being kinematic, it stays where it is put instead of falling.
    eng::GameObject* Intruder(const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Intruder");
        go->SetLayer(eng::Layers::CharacterGood);
        go->transform()->SetPosition(at);
        go->AddComponent<eng::BoxCollider>()->SetSize({1, 1, 1});
        go->AddComponent<eng::RigidBody>()->SetKinematic(true);
        return go;
    }
    Alarm* alarm = nullptr;
    eng::GameObject* light = nullptr;
    int ons = 0, offs = 0;
};

TEST_F(MilitaryBaseAlarm, RingsOnceSilencesOnceAndFreezesWhenDisabled) {
    alarm->TriggerAlarmON(nullptr);
    alarm->TriggerAlarmON(nullptr);  // a second detector the same frame
    EXPECT_TRUE(alarm->IsAlarmOn());
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(ons, 1);
    alarm->TurnAlarmOFF();
    alarm->TurnAlarmOFF();
    EXPECT_FALSE(alarm->IsAlarmOn());
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(offs, 1);

    // The alarm is off again here, so the lost achievement must come from a remembered ring and
    // not from the present state.
    alarm->CheckAchievement();
    EXPECT_EQ(CountLogged(" ALARM SECTION "), 0) << "silenced at once, still lost";
    errors.clear();

    alarm->DisableAlarm();
    alarm->TriggerAlarmON(nullptr);
    EXPECT_FALSE(alarm->IsAlarmOn());
    EXPECT_EQ(ons, 1);
}

TEST_F(MilitaryBaseAlarm, TheAchievementHoldsWhileNoAlarmHasRung) {
    alarm->CheckAchievement();
    EXPECT_EQ(CountLogged(" ALARM SECTION "), 1);
    errors.clear();  // the line is the game's own record, logged as an error on purpose
}

TEST_F(MilitaryBaseAlarm, AZoneSendsOneWaveAtATimeOnlyOnceItsLogicItemRuns) {
    // Kept inactive until logicItem and the wave are filled in, so the zone finds them when it
    // starts.
    eng::GameObject* go = eng::GameObject::Create("Zone");
    go->SetActive(false);
    auto* item = eng::GameObject::Create("TR_ZONE")->AddComponent<zot::LTrigger>();
    auto* zone = go->AddComponent<zot::LVL09_MILITARYBASE_AlarmZone>();
    zone->logicItem = item;
    zone->enemyWaveTemplate = {eng::TemplateRef("Characters/TEST_Thug"), eng::TemplateRef("Characters/TEST_Thug")};
    zone->waveCooldown = 2.0f;
    go->SetActive(true);
    Step(1);

    alarm->TriggerAlarmON(nullptr);
    Seconds(4);
    EXPECT_TRUE(zone->ActiveEnemyWave.empty()) << "the zone has not begun";
    alarm->TurnAlarmOFF();

    item->LogicEvents.OnExecute.Raise();
    EXPECT_EQ(zone->state, zot::LVL09_MILITARYBASE_AlarmZone::ZONE_STATE::OFF);
    alarm->TriggerAlarmON(nullptr);
    // Long enough for the door to open and both enemies to step out.
    Seconds(4);
    ASSERT_EQ(zone->ActiveEnemyWave.size(), 2u);
    EXPECT_TRUE(zone->_spawnedWave);
    // Kept to tell this wave from a later one, since a replacement would have the same size.
    const eng::Ref<zot::Character> first = zone->ActiveEnemyWave[0];

    // Silenced and raised again while the wave lives: no new one.
    alarm->TurnAlarmOFF();
    alarm->TriggerAlarmON(nullptr);
    Seconds(4);
    EXPECT_EQ(zone->ActiveEnemyWave.size(), 2u);
    EXPECT_EQ(zone->ActiveEnemyWave[0], first);

    // Switching the enemies off stands in for their deaths. The alarm keeps ringing from here on,
    // so the next wave needs no new call. After 2.5 s the list is still empty, and by 4.5 s
    // somebody is out.
    for (const auto& c : zone->ActiveEnemyWave) c->gameObject()->SetActive(false);
    Seconds(1);
    EXPECT_TRUE(zone->ActiveEnemyWave.empty()) << "the dead are swept";
    Seconds(1.5f);
    EXPECT_TRUE(zone->ActiveEnemyWave.empty()) << "not before the cooldown";
    Seconds(2.0f);  // the cooldown, then the door opens and the first one steps out
    // Only the first enemy is required, as the second may still be on its way.
    ASSERT_FALSE(zone->ActiveEnemyWave.empty()) << "a new wave after the cooldown";
    EXPECT_NE(zone->ActiveEnemyWave[0], first);

    item->LogicEvents.OnEnd.Raise();
    EXPECT_EQ(zone->state, zot::LVL09_MILITARYBASE_AlarmZone::ZONE_STATE::COMPLETE);
    // The alarm is cycled because a fresh ring is what would wake a zone that was merely OFF.
    alarm->TurnAlarmOFF();
    alarm->TriggerAlarmON(nullptr);
    EXPECT_EQ(zone->state, zot::LVL09_MILITARYBASE_AlarmZone::ZONE_STATE::COMPLETE) << "done for good";
}

// Silenced and raised again while the door is still opening for the wave: still one wave.
TEST_F(MilitaryBaseAlarm, AnAlarmRaisedAgainWhileTheWaveComesOutSendsNoSecondWave) {
    eng::GameObject* go = eng::GameObject::Create("Zone");
    auto* item = eng::GameObject::Create("TR_ZONE")->AddComponent<zot::LTrigger>();
    go->SetActive(false);
    auto* zone = go->AddComponent<zot::LVL09_MILITARYBASE_AlarmZone>();
    zone->logicItem = item;
    zone->enemyWaveTemplate = {eng::TemplateRef("Characters/TEST_Thug"), eng::TemplateRef("Characters/TEST_Thug")};
    go->SetActive(true);
    Step(1);
    item->LogicEvents.OnExecute.Raise();

    alarm->TriggerAlarmON(nullptr);
    // Half a second in, the wave has been ordered but is not out yet, so a check for living
    // enemies alone would not hold back another. A second wave would show as four enemies below.
    Seconds(0.5f);
    alarm->TurnAlarmOFF();
    alarm->TriggerAlarmON(nullptr);
    Seconds(5);
    EXPECT_EQ(zone->ActiveEnemyWave.size(), 2u);
    EXPECT_TRUE(zone->_spawnedWave);
}

TEST_F(MilitaryBaseAlarm, OnlyAHerosBlowOnTheButtonSilencesTheAlarm) {
    auto* button = eng::GameObject::Create("AlarmButton")->AddComponent<zot::LVL09_MILITARYBASE_AlarmButton>();
    zot::Character* hero = Hero({2, 0, 0});
    zot::Character* thug = Thug({4, 0, 0});
    // Gives the button its first frames before the alarm rings. After that its hint is checked
    // without a step, so it has to change within the alarm's own calls.
    Step(2);
    EXPECT_FALSE(button->showHint);
    alarm->TriggerAlarmON(nullptr);
    EXPECT_TRUE(button->showHint);
    // Two kinds of blow are refused, one from an enemy and one with no character behind it.
    button->ApplyDamage(1, {1, 0, 0}, thug);
    button->ApplyDamage(1, {1, 0, 0}, nullptr);
    EXPECT_TRUE(alarm->IsAlarmOn()) << "computer-driven blows do nothing";
    button->ApplyDamage(1, {1, 0, 0}, hero);
    EXPECT_FALSE(alarm->IsAlarmOn());
    EXPECT_FALSE(button->showHint);
}

TEST_F(MilitaryBaseAlarm, ACameraRaisesTheAlarmAndStaysBlindForItsSafeTimeAfterwards) {
    eng::GameObject* go = eng::GameObject::Create("LaserCam");
    go->SetActive(false);
    auto* cam = go->AddComponent<zot::LVL09_MILITARYBASE_LaserCam>();
    cam->sensor = Cone({0, 0.5f, 0}, go->transform());
    cam->amp = 0.0f;  // no sweep: the ray keeps looking where the intruder stands
    go->SetActive(true);
    // Checked before the first frame, so the safe time must already match the effect's length once
    // the camera is active.
    EXPECT_FLOAT_EQ(cam->safeCooldown, cam->laserOnFxTime);
    eng::GameObject* intruder = Intruder({0, 0.5f, 8});
    Step(2);
    // The intruder has been in view for about 0.53 s here and for about 1.03 s at the next check,
    // so the camera's reaction time must lie between the two.
    Seconds(0.5f);
    EXPECT_FALSE(alarm->IsAlarmOn()) << "the camera takes its moment";
    Seconds(0.5f);
    EXPECT_TRUE(alarm->IsAlarmOn());
    EXPECT_EQ(ons, 1);

    alarm->TurnAlarmOFF();
    Seconds(0.4f);
    EXPECT_FALSE(alarm->IsAlarmOn()) << "blind for its safe time though the intruder stays";
    // The alarm is back no later than 1.6 s after it was silenced, with nobody having moved: the
    // blindness ends by itself.
    Seconds(1.2f);
    EXPECT_TRUE(alarm->IsAlarmOn());
    eng::Destroy(intruder);
}

TEST_F(MilitaryBaseAlarm, TheGuardNeverFiresWithHisTorchHidden) {
    eng::GameObject* go = eng::GameObject::Create("Guard");
    go->SetActive(false);
    auto* guard = go->AddComponent<zot::LVL09_MILITARYBASE_TorchSupervisor>();
    // The guard plays his clips by these names, and the last check compares one of them, so they
    // must match the names in his code.
    guard->enemyLight = test::AnimatorWithClips(
        go, {{"enemyLight_turnBack"}, {"enemyLight_turnFront"}, {"enemyLight_idleLook"}, {"enemyLight_idleBackLook"}});
    guard->sensor = Cone({0, 0.5f, 0}, go->transform());
    guard->idleTime = 1.0f;
    guard->patrolTime = 1.0f;
    go->SetActive(true);
    Step(1);
    EXPECT_FALSE(guard->sensor->gameObject()->activeSelf());
    // Set by hand while the torch is hidden. The guard must look at whether the torch is on and
    // not trust the flag alone.
    guard->sensor->targetFound = true;  // left over from before
    Seconds(0.5f);
    EXPECT_FALSE(alarm->IsAlarmOn());
    // Cleared so that the alarm further down can come only from the ray meeting the intruder.
    guard->sensor->targetFound = false;

    Intruder({0, 0.5f, 8});
    // With an idle time of 1 s, this ends about 1.5 s after his start, half a second into his
    // patrol look.
    Seconds(1.0f);  // he turns round, the torch comes on and sees the intruder
    EXPECT_TRUE(alarm->IsAlarmOn());
    EXPECT_FALSE(guard->sensor->gameObject()->activeSelf()) << "the torch goes off when the alarm rings";
    EXPECT_EQ(guard->enemyLight->currentClip()->name, "enemyLight_idleLook");
}

TEST_F(MilitaryBaseAlarm, ABarrierIsDownWhileAnybodyStandsOnItsPlateAndUpWhileTheAlarmRings) {
    eng::GameObject* plate = eng::GameObject::Create("Plate");
    plate->SetActive(false);
    auto* box = plate->AddComponent<eng::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetTrigger(true);
    plate->AddComponent<eng::RigidBody>()->SetKinematic(true);
    auto* barrier = plate->AddComponent<zot::LVL09_MILITARYBASE_LaserBarrier>();
    barrier->BarrierObstacle = eng::GameObject::Create("Obstacle");
    barrier->buttonCollider = box;
    plate->SetActive(true);
    Step(2);
    ASSERT_TRUE(barrier->_locked);

    // The plate reaches from -1 to 1 in x, so both bodies stand on it together. This is what shows
    // that the first one leaving does not lock the barrier again.
    eng::GameObject* a = Intruder({0, 0, 0});
    eng::GameObject* b = Intruder({0.5f, 0, 0});
    Step(2);
    EXPECT_FALSE(barrier->_locked);
    EXPECT_FALSE(barrier->BarrierObstacle->activeSelf());
    a->transform()->SetPosition({20, 0, 0});
    Step(2);
    EXPECT_FALSE(barrier->BarrierObstacle->activeSelf()) << "one still on the plate";
    b->transform()->SetPosition({30, 0, 0});
    Step(2);
    EXPECT_TRUE(barrier->_locked);
    EXPECT_TRUE(barrier->BarrierObstacle->activeSelf());

    alarm->TriggerAlarmON(nullptr);
    a->transform()->SetPosition({0, 0, 0});
    Step(2);
    // The lock and the obstacle part ways here: _locked goes on following the plate, while the
    // alarm overrides just the obstacle.
    EXPECT_FALSE(barrier->_locked);
    EXPECT_TRUE(barrier->BarrierObstacle->activeSelf()) << "forced up while the alarm rings";
    alarm->TurnAlarmOFF();
    // No step is taken in between, so the barrier drops within the alarm's off event, and it does
    // so because somebody is still on the plate.
    EXPECT_FALSE(barrier->BarrierObstacle->activeSelf()) << "down once it stops";
}

}  // namespace
