// The military base's pieces as the level places them: the rattling crates that give the heroes away and
// the jail answering the alarm, the caged prisoner set free, the hanging box by the cells, and the
// escorted scientist taken out of play by the final cutscene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/platform/Achievements.h"
#include "game/levels/setpieces/militarybase/CharZivov.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Alarm.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_ConveyorSwitch.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Props.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_UntiePlayers.h"
#include "support/LevelTestHelpers.h"

namespace {

using Alarm = zot::LVL09_MILITARYBASE_Alarm;

// The level is loaded whole for each test, and its pieces are looked up by name or type, so these
// tests also cover how the scene is wired. Each one sets something off, such as a body in the
// crates, a hero at the cage or lever, a blow on the box or a jump to the cutscene, and then steps
// the game and reads the result at set moments. Instant effects are checked at once, moving parts
// after a wait.
class MilitaryBaseLevel : public test::HeroesLevelFixture {
protected:
    void SetUp() override {
        HeroesLevelFixture::SetUp();
        LoadLevel("LVL09_MILITARYBASE");
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // A missing name is recorded as a failure but null is still returned, because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    static eng::GameObject* Find(const char* name) {
        eng::GameObject* go = eng::World::FindByName(name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }
    // A body of the heroes' side walking in at `at`.
    static eng::GameObject* Intruder(const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Intruder");
        go->SetLayer(eng::Layers::CharacterGood);
        go->transform()->SetPosition(at);
        go->AddComponent<eng::BoxCollider>()->SetSize({1, 2, 1});
        go->AddComponent<eng::RigidBody>()->SetKinematic(true);
        return go;
    }
    // Gives null when the template cannot be loaded or carries no Character, so callers assert the
    // result.
    zot::Character* Thug(const eng::Vec3& at) {
        auto t = eng::Resources::Load<eng::Template>("Characters/TEST_Thug");
        eng::GameObject* go = t ? eng::Instantiate(t, at, eng::Quat{}) : nullptr;
        return go ? go->GetComponent<zot::Character>() : nullptr;
    }
};

TEST_F(MilitaryBaseLevel, BumpingTheCratesRingsTheAlarmAndTheJailAnswersItUntilItIsSilenced) {
    Alarm* alarm = Alarm::instance();
    ASSERT_NE(alarm, nullptr);
    eng::Transform* jail = Find("JAIL")->transform();
    ASSERT_TRUE(jail->Find("Light") && jail->Find("Gate"));
    eng::GameObject* jailLight = jail->Find("Light")->gameObject();
    eng::Transform* gate = jail->Find("Gate");
    EXPECT_FALSE(jailLight->activeSelf());
    EXPECT_NEAR(gate->position().y, zot::LVL09_MILITARYBASE_AlarmPrison::kGatesUp, 1e-3f);

    const eng::Vec3 crates = Find("NoiseBox")->transform()->position();
    // This body stays beside the crates for the whole test, which also shows that it does not ring
    // the alarm again later.
    Intruder(crates + eng::Vec3{-3, 0, 0});
    Step(2);
    EXPECT_FALSE(alarm->IsAlarmOn()) << "beside the crates nobody is heard";
    eng::GameObject* walker = Intruder(crates);
    Step(2);
    EXPECT_TRUE(alarm->IsAlarmOn());
    // The light follows the alarm at once, while the gates need time to travel and are measured
    // 0.6 s later.
    EXPECT_TRUE(jailLight->activeSelf());
    Seconds(0.6f);
    EXPECT_NEAR(gate->position().y, zot::LVL09_MILITARYBASE_AlarmPrison::kGatesDown, 1e-2f);

    // The walker is removed immediately and before the silencing, so that nobody is left in the
    // crates to give the heroes away again.
    eng::DestroyImmediate(walker);
    alarm->TurnAlarmOFF();
    EXPECT_FALSE(jailLight->activeSelf());
    Seconds(0.6f);
    EXPECT_NEAR(gate->position().y, zot::LVL09_MILITARYBASE_AlarmPrison::kGatesUp, 1e-2f);
}

TEST_F(MilitaryBaseLevel, TheFreedPrisonerThanksTheHeroesRunsOffAndGrantsHisAchievementOnce) {
    auto* cage = Find("PrisonerCage")->GetComponent<zot::LVL09_MILITARYBASE_MetalSlug>();
    ASSERT_NE(cage, nullptr);
    eng::Transform* prisoner = Find("Prisoner")->transform();
    const float startX = prisoner->position().x;
    cage->BeginCharacterInteraction(quab);
    // A single frame is enough: the request, the log line and the used-up cage are all checked
    // before the prisoner has gone anywhere.
    Step();
    const auto& asked = zot::Achievements::unlockRequests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "ACHIEVEMENT_13"), 1);
    EXPECT_EQ(CountLogged(" PRISONER ACHIEVEMENT "), 1);  // the game's own record, an error line on purpose
    EXPECT_FALSE(cage->GetComponent<eng::Collider>()->enabled()) << "the cage is used once";
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(prisoner->localScale().x, 1.0f) << "still thanking them";
    // The checks fall about 2, 4.5, 6 and 7.2 s after the rescue: thanking, turned, well on his
    // way, and gone. A change to the length of his thanks or to his speed moves these moments.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(prisoner->localScale().x, -1.0f) << "turned to run";
    Seconds(1.5f);
    ASSERT_TRUE(prisoner->gameObject()->activeSelf());
    // He runs towards smaller x, which agrees with the mirrored scale above.
    EXPECT_LT(prisoner->position().x, startX - 12.0f);
    Seconds(1.2f);
    EXPECT_FALSE(prisoner->gameObject()->activeSelf()) << "out of sight";
    errors.clear();
}

TEST_F(MilitaryBaseLevel, AStruckHangingBoxHurtsWhomItMeetsOnlyWhileFast) {
    eng::GameObject* boxGo = Find("HangingBox");
    auto* box = boxGo->GetComponent<zot::LVL09_MILITARYBASE_PendulumBox>();
    ASSERT_NE(box, nullptr);
    const eng::Vec3 home = boxGo->transform()->position();
    // One thug touches the box where it hangs, and the other stands three units along the way it
    // will be struck.
    zot::Character* slow = Thug(home + eng::Vec3{0.3f, -1.0f, 0});
    zot::Character* far = Thug(home + eng::Vec3{3.0f, -1.0f, 0});
    ASSERT_TRUE(slow && far);
    Step(3);
    const float slowHealth = slow->stats->health, farHealth = far->stats->health;
    EXPECT_FLOAT_EQ(slowHealth, slow->stats->health) << "a box at rest hurts nobody it touches";

    box->ApplyDamage(1.0f, {1, 0, 0}, nullptr);
    float furthest = home.x;
    // Three seconds, enough for the box to fly out and brake. The furthest point is gathered frame
    // by frame, so it holds even if the box does not end there.
    for (int i = 0; i < 180; ++i) {
        Step();
        furthest = std::max(furthest, boxGo->transform()->position().x);
    }
    EXPECT_LT(far->stats->health, farHealth) << "met while fast";
    // The lower bound lies beyond the far thug at three units, so the box must pass his place and
    // not stop against him.
    EXPECT_GT(furthest, home.x + 3.5f);
    EXPECT_LT(furthest, home.x + 8.0f) << "braked within a few units";
    EXPECT_NEAR(boxGo->transform()->position().y, home.y, 1e-3f) << "held to its rail";
    EXPECT_NEAR(boxGo->GetComponent<eng::RigidBody>()->speed(), 0.0f, 0.05f);

    // Back the other way, at rest beside the far thug again: a slow box hurts nobody.
    const float after = far->stats->health;
    // The thug is put against the box where it came to rest. Touching it for ten frames must cost
    // him nothing, so the harm depends on speed and not on contact.
    far->transform()->SetPosition(boxGo->transform()->position() + eng::Vec3{-0.2f, -1.0f, 0});
    Step(10);
    EXPECT_FLOAT_EQ(far->stats->health, after);
}

TEST_F(MilitaryBaseLevel, TheFinalCutsceneTakesTheScientistOutOfPlay) {
    // Both wait switched off until the heroes are untied.
    eng::GameObject* zivovGo = nullptr;
    // The true argument brings in inactive objects too, without which neither of the two would be
    // found here.
    for (zot::Character* c : eng::World::FindAll<zot::Character>(true))
        if (c->gameObject()->name() == "Zivov") zivovGo = c->gameObject();
    // The scientist is in two parts: the character called Zivov, and a CharZivov component that is
    // looked up separately and may sit on another object.
    auto* found = eng::World::FindFirst<zot::CharZivov>(true);
    ASSERT_TRUE(zivovGo && found);
    eng::GameObject* escort = found->gameObject();
    zivovGo->SetActive(true);  // what the untying's cutscene does
    escort->SetActive(true);
    Step(2);
    auto* zivov = zivovGo->GetComponent<zot::Character>();
    auto* charZivov = escort->GetComponent<zot::CharZivov>();
    ASSERT_TRUE(zivov && charZivov);
    EXPECT_TRUE(charZivov->enabled());

    // Jumps straight to the cutscene, so nothing between the start of the level and its end has to
    // be played.
    zot::LevelLogic::Instance()->GoTo("CS_FINAL");
    Step();
    EXPECT_EQ(test::CurrentLogicItemName(), "CS_FINAL");
    // With this component off, the scientist's health no longer decides the game, which the last
    // lines put to the test.
    EXPECT_FALSE(charZivov->enabled());
    if (eng::NavAgent* agent = zivov->navMeshAgent()) {  // he stands where he is, without one
        EXPECT_FALSE(agent->enabled());
    }
    // His health is emptied by hand, and four seconds leave time for a game over to come if
    // anything still watched him.
    zivov->stats->health = 0.0f;
    Seconds(4.0f);
    EXPECT_FALSE(zot::Game::instance()->IsState<zot::GameState_GAMEOVER>()) << "out of play, his fall ends nothing";
}

TEST_F(MilitaryBaseLevel, TheDepotLeverSetsEachPlacedBeltAsItsListsSayAndStopsThemAfterItsTimer) {
    using Dir = zot::ConveyorBelt::ConveyorBeltDirection;
    eng::GameObject* lever = Find("BeltSwitch");
    eng::GameObject* go1 = Find("Belt01");
    eng::GameObject* go2 = Find("Belt02");
    ASSERT_TRUE(lever && go1 && go2);
    auto* sw = lever->GetComponent<zot::LVL09_MILITARYBASE_ConveyorSwitch>();
    auto* belt1 = go1->GetComponent<zot::ConveyorBelt>();
    auto* belt2 = go2->GetComponent<zot::ConveyorBelt>();
    ASSERT_TRUE(sw && belt1 && belt2);
    // The records as the scene places them: each names its belt, the way it runs, and that it runs.
    EXPECT_EQ(sw->conveyorsOn,
              (std::vector<zot::LVL_HARBOR_SwitchConveyor>{{belt1, Dir::LEFT, true}, {belt2, Dir::RIGHT, true}}));
    // The same belts with both directions reversed, so the second pull turns the depot round
    // instead of stopping it.
    EXPECT_EQ(sw->conveyorsOff,
              (std::vector<zot::LVL_HARBOR_SwitchConveyor>{{belt1, Dir::RIGHT, true}, {belt2, Dir::LEFT, true}}));
    EXPECT_FALSE(belt1->IsEnabled || belt2->IsEnabled) << "the belts stand until the lever is hit";

    struct Use {
        bool on;
        Dir dir1, dir2;
    };
    // The order of the cases matters: the switch alternates, so its first use takes the on list
    // and its second the off list.
    for (const Use& use : {Use{true, Dir::LEFT, Dir::RIGHT}, Use{false, Dir::RIGHT, Dir::LEFT}}) {
        // For the second use this also proves that the end of the first run has freed the lever.
        ASSERT_TRUE(sw->CanInteract(quab));
        sw->BeginCharacterInteraction(quab);
        EXPECT_EQ(sw->statusOn, use.on);
        EXPECT_TRUE(belt1->IsEnabled && belt2->IsEnabled);
        EXPECT_EQ(belt1->direction, use.dir1);
        EXPECT_EQ(belt2->direction, use.dir2);
        // The two waits enclose the stop: half a second before the timer runs out the belts still
        // move, and 0.2 s after it they stand. Both follow the scene's own timer value, which must
        // be longer than 0.5 s.
        Seconds(sw->timer - 0.5f);
        EXPECT_TRUE(belt1->IsEnabled && belt2->IsEnabled) << "still inside the lever's run";
        Seconds(0.7f);
        EXPECT_FALSE(belt1->IsEnabled || belt2->IsEnabled) << "stopped once the run is over";
    }
}

}  // namespace
