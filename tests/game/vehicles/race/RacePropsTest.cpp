// The race's drawing and its track props: the car atlas's cells and their texture offsets, the display
// quad's grid, the spectators by their stand's side and their bobbing loop, the oil's sprays; and, in the
// race scene, the rough sand's steering lock and the crates that shake when a buggy hits them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/vehicles/race/CarController.h"
#include "game/vehicles/race/DuneBuggedGroundMaterial.h"
#include "game/vehicles/race/DuneBuggedObstacle_Oil.h"
#include "game/vehicles/race/DuneBugged_CarAtlas.h"
#include "game/vehicles/race/DuneBugged_CarAtlasManager.h"
#include "game/vehicles/race/DuneBugged_Crowd.h"
#include "game/vehicles/race/DunebuggedObstacle.h"
#include "support/DirectLevelRun.h"
#include "support/EngineFixture.h"

namespace {

using zot::DuneBugged_Crowd;

// The engine without a level: these tests build the few objects they need by hand and call the
// components directly.
class RaceProps : public test::EngineFixture {};

// Adds six models to one atlas and checks what each gets: an index in the order of adding, a quad
// of its own showing its part of the picture, and a place in the grid where the model stands.
TEST_F(RaceProps, FiveCellsToARowFromTheTopOfTheSharedPicture) {
    auto* atlas = eng::GameObject::Create("CarAtlas")->AddComponent<zot::DuneBugged_CarAtlasManager>();
    eng::GameObject* tpl = eng::GameObject::Create("CarQuad");
    auto* r = tpl->AddComponent<eng::MeshRenderer>();
    r->SetMaterial(eng::Material::Create("Sprite/Default"));
    // The template is switched off, so the check below that a car's quad is active shows that Add
    // turns it on.
    tpl->SetActive(false);
    atlas->quadTemplate = eng::Ref<eng::GameObject>(tpl);
    // Texture offsets count from the bottom, so the first row starts one cell's height below 1: 1
    // - 256/720 is about 0.644, and the second row lies at about 0.289.
    const float top = 1.0f - 256.0f / 720.0f;
    const struct {
        float u, v, x, y;
    } cells[] = {{0.0f, top, -25.6f, 11.6f}, {0.2f, top, -12.8f, 11.6f}, {0.4f, top, 0.0f, 11.6f},
                 {0.6f, top, 12.8f, 11.6f},  {0.8f, top, 25.6f, 11.6f},  {0.0f, top - 256.0f / 720.0f, -25.6f, -1.2f}};
    // Five models fill the first row; the sixth, index 5, wraps to column 0 of the second, back at
    // x -25.6 and 12.8 lower, from 11.6 to -1.2.
    for (int i = 0; i < 6; ++i) {
        eng::GameObject* buggy = eng::GameObject::Create("Buggy");
        eng::GameObject* model = eng::GameObject::Create("Model", buggy->transform());
        auto* car = model->AddComponent<zot::DuneBugged_CarAtlas>();
        EXPECT_EQ(atlas->Add(car), i);
        ASSERT_NE(car->quad.Get(), nullptr);
        EXPECT_TRUE(car->quad->activeSelf());
        const eng::Vec2 uv = car->quad->GetComponent<eng::Renderer>()->material()->GetTextureOffset("_MainTex");
        EXPECT_NEAR(uv.x, cells[i].u, 1e-4f) << "cell " << i;
        EXPECT_NEAR(uv.y, cells[i].v, 1e-4f) << "cell " << i;
        // The model began as its buggy's child. Once it has no parent this is its place in the
        // world, and it no longer follows the buggy.
        const eng::Vec3 at = model->transform()->position();
        EXPECT_NEAR(at.x, cells[i].x, 1e-4f) << "cell " << i;
        EXPECT_NEAR(at.y, cells[i].y, 1e-4f) << "cell " << i;
        EXPECT_EQ(model->transform()->parent(), nullptr) << "the model left its buggy";
    }
    // The quads stand on a grid of a tenth of a unit.
    const eng::Vec3 q = zot::DuneBugged_CarAtlas::Snapped({1.27f, 0.04f, -3.33f});
    // Snapping goes down to the next tenth: rounding would make 1.27 into 1.3, and cutting off the
    // digits would make -3.33 into -3.3 instead of -3.4.
    EXPECT_FLOAT_EQ(q.x, 1.2f);
    EXPECT_FLOAT_EQ(q.y, 0.0f);
    EXPECT_FLOAT_EQ(q.z, -3.4f);
}

TEST_F(RaceProps, SpectatorsAreDrawnByTheirStandsSide) {
    // The side must be set before Initialize, which chooses the frame names and the seating by it.
    const auto spectator = [](DuneBugged_Crowd::DuneBugged_Crowd_Side side) {
        auto* c = eng::GameObject::Create("Fan")->AddComponent<DuneBugged_Crowd>();
        c->side = side;
        c->Initialize();
        return c;
    };
    // Sex and variant are drawn at random, so twenty seeds try many mixes, and a failing one can
    // be repeated. The checks hold for whichever was drawn.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        eng::Random::Seed(seed);
        DuneBugged_Crowd* back = spectator(DuneBugged_Crowd::DuneBugged_Crowd_Side::BACK);
        EXPECT_FALSE(back->canSit);
        EXPECT_FALSE(back->isSitting);
        EXPECT_EQ(back->bodyAnimation[0].rfind("lvl_racetrack_crowdC0", 0), 0u) << back->bodyAnimation[0];
        EXPECT_EQ(back->legsAnimation[0].rfind("lvl_racetrack_legs_standC0", 0), 0u) << back->legsAnimation[0];
        EXPECT_EQ(back->legsAnimation[0].back() == '5', !back->isMale) << "women's legs are the fifth";
        DuneBugged_Crowd* seated = spectator(DuneBugged_Crowd::DuneBugged_Crowd_Side::DIAGONAL);
        EXPECT_TRUE(seated->isSitting);
        // The character right after the prefix is the body's variant. Men have 1 to 4 and women 4
        // or 5, so a 4 may be either.
        const char v = seated->bodyAnimation[0][std::string("lvl_racetrack_crowd_A0").size()];
        EXPECT_TRUE(seated->isMale ? (v >= '1' && v <= '4') : (v == '4' || v == '5')) << seated->bodyAnimation[0];
        EXPECT_EQ(seated->legsAnimation[1].rfind("lvl_racetrack_crowd_legs_sit_A0", 0), 0u);
        EXPECT_FLOAT_EQ(seated->standingOffset.x, 1.1f);
        // The body's loop: up and back down, the first and last frames alike.
        EXPECT_EQ(seated->bodyAnimation[1], seated->bodyAnimation[3]);
        // With frames 1 and 3 alike as well, the five names mirror around frame 2: 0, 1, 2, 1, 0.
        EXPECT_EQ(seated->bodyAnimation[0], seated->bodyAnimation[4]);
    }
    DuneBugged_Crowd* front = spectator(DuneBugged_Crowd::DuneBugged_Crowd_Side::FRONT);
    EXPECT_TRUE(front->bodyAnimation[0].empty()) << "a FRONT spectator is left as the scene made him";
    // Nothing is checked after this call; it only has to return with the names empty.
    front->UpdateBodyAnimation();  // no names to show: nothing happens
}

// Calls the update by hand, with no time passing, and notes the index each call leaves behind. It
// climbs to 5, one past the last frame, 4, and the next call leaves 1, not 0. Code that reads the
// index between calls must expect that 5.
TEST_F(RaceProps, TheBodysLoopShowsEveryFrameOnceThenTheLastFourWithAPause) {
    eng::GameObject* fan = eng::GameObject::Create("Fan");
    auto* c = fan->AddComponent<DuneBugged_Crowd>();
    c->side = DuneBugged_Crowd::DuneBugged_Crowd_Side::BACK;
    c->Initialize();
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) {
        c->UpdateBodyAnimation();
        shown.push_back(c->iBodyAnimationIndex);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
}

// The counts are whole numbers cut down, not rounded: 19.9 still gives no spray. The ground spray
// needs more speed, with none at 45 and one at 50.
TEST(RaceOil, EachWheelSpraysByTheBuggysSpeed) {
    EXPECT_EQ(zot::DuneBuggedObstacle_Oil::SprayCount(45.0f), 2);
    EXPECT_EQ(zot::DuneBuggedObstacle_Oil::GroundSprayCount(45.0f), 0);
    EXPECT_EQ(zot::DuneBuggedObstacle_Oil::GroundSprayCount(50.0f), 1);
    EXPECT_EQ(zot::DuneBuggedObstacle_Oil::SprayCount(19.9f), 0);
}

class RacePropsScene : public test::DirectLevelRun {
protected:
    RacePropsScene() : DirectLevelRun("zot-raceprops") {}
    // The player count is set before the load so that the scene starts with it. The two steps are
    // too few for the models to have moved to their cells.
    void SetUp() override {
        DirectLevelRun::SetUp();
        zot::PlayerSlotsPreset::humanPlayersOverride = 1;
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_DUNEBUGGY"));
        Step(2);
    }
};

TEST_F(RacePropsScene, EachBuggyLeavesAShadowOfItsModelOnItsOwnLayer) {
    Step(30);  // the models take their cells 0.2 s in
    eng::GameObject* buggy = eng::World::FindByName("Enemy1");
    ASSERT_NE(buggy, nullptr);
    eng::GameObject* shadow = nullptr;
    // Only the buggy's direct children are searched, so the shadow has to hang right under the
    // buggy. The model itself has left for its cell by then.
    for (eng::Transform* c : buggy->transform()->children())
        if (c->gameObject()->name() == "Model_shadowCaster") shadow = c->gameObject();
    ASSERT_NE(shadow, nullptr);
    // The copy carries no atlas component, so it is not taken for another model in need of a cell.
    EXPECT_EQ(shadow->GetComponent<zot::DuneBugged_CarAtlas>(), nullptr);
    const std::vector<eng::Renderer*> parts = shadow->GetComponentsInChildren<eng::Renderer>(true);
    // An empty list would let the loop below pass without checking a thing.
    ASSERT_FALSE(parts.empty());
    for (eng::Renderer* r : parts) {
        // ShadowsOnly lets a part cast its shadow without being drawn itself, so no second buggy
        // shows on the track.
        EXPECT_EQ(r->shadowCastingMode(), eng::ShadowCasting::ShadowsOnly);
        EXPECT_EQ(r->gameObject()->layer(), buggy->layer()) << "drawn by the race camera, where the buggy is";
    }
    Step();
    EXPECT_LT((shadow->transform()->position() - buggy->transform()->position()).Length(), 1e-3f);
}

TEST_F(RacePropsScene, RoughSandCutsTheSteeringLockWhileTheBottomColliderIsOnIt) {
    eng::GameObject* sand = eng::World::FindByName("RoughSand");
    eng::GameObject* buggy = eng::World::FindByName("Enemy1");
    ASSERT_TRUE(sand && buggy);
    auto* ground = sand->GetComponent<zot::DuneBuggedGroundMaterial>();
    auto* car = buggy->GetComponent<zot::CarController>();
    ASSERT_TRUE(ground && car);
    eng::Collider* bottom = nullptr;
    eng::Collider* body = nullptr;
    for (eng::Collider* c : buggy->GetComponentsInChildren<eng::Collider>()) {
        if (c->gameObject()->name() == "ColliderBottom") bottom = c;
        if (c->gameObject()->name() == "ColliderBody") body = c;
    }
    ASSERT_TRUE(bottom && body);
    // The body goes first, while the lock is still at 45. After the bottom collider it would
    // already be 15, and a cut wrongly made by the body would not show.
    ground->OnTriggerEnter(body);
    EXPECT_FLOAT_EQ(car->m_MaximumSteerAngle, 45.0f) << "only the bottom collider counts";
    ground->OnTriggerEnter(bottom);
    EXPECT_FLOAT_EQ(car->m_MaximumSteerAngle, 15.0f);
    // Leaving must bring back the full 45, or each patch of sand crossed would leave the buggy
    // steering worse.
    ground->OnTriggerExit(bottom);
    EXPECT_FLOAT_EQ(car->m_MaximumSteerAngle, 45.0f);
}

TEST_F(RacePropsScene, ACrateHitByABuggyShakesAndThrowsSplinters) {
    std::vector<zot::DunebuggedObstacle*> crates = eng::World::FindAll<zot::DunebuggedObstacle>();
    ASSERT_EQ(crates.size(), 4u);
    zot::DunebuggedObstacle* crate = crates.front();
    EXPECT_EQ(crate->gameObject()->name(), "Cube") << "the buggies know what they hit by its name";
    ASSERT_TRUE(crate->mySprite.Get() && crate->myParticleSystem.Get());
    const eng::Vec3 rest = crate->mySprite->transform()->localPosition();
    eng::Collision c;
    // The collision is made by hand with only the other object filled in, which is what tells a
    // buggy from anything else.
    c.gameObject = eng::World::FindByName("Enemy1");
    crate->OnCollisionEnter(c);
    // Six steps, a tenth of a second, land in the middle of the shake. By the 46th it must be
    // over, with the sprite exactly at its rest position, so that repeated hits cannot make it
    // drift.
    Step(6);
    EXPECT_GT((crate->mySprite->transform()->localPosition() - rest).Length(), 0.0f) << "shaking";
    EXPECT_GE(crate->myParticleSystem->particleCount(), 10);
    Step(40);
    EXPECT_FLOAT_EQ((crate->mySprite->transform()->localPosition() - rest).Length(), 0.0f) << "and back";
    // Anything else that touches it is no buggy.
    c.gameObject = eng::World::FindByName("Stands");
    // No step runs between the two counts, so a rise could only come from this second call.
    const int before = crate->myParticleSystem->particleCount();
    crate->OnCollisionEnter(c);
    EXPECT_LE(crate->myParticleSystem->particleCount(), before);
}

}  // namespace
