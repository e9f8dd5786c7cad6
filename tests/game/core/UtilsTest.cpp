// The shared helpers on a small navigation fixture (an L of floors, an island beyond a gap and a raised
// platform up a ramp), plus the pure ones: the overshoot test, the timer text, the missing-object check,
// the link hop, the AI's facing and the version text.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/CameraTestRig.h"
#include "game/HeroesLevel.h"
#include "game/ai/AI.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/core/Utils.h"
#include "game/core/VersionScript.h"
#include "game/enemies/biker/CharacterStats_BIKER.h"
#include "game/props/Placement.h"
#include "support/SpriteClips.h"

namespace {

using eng::Vec3;
using zot::Utils;

// Floor tops at y = 0: floor A x 0..20, z 0..6; floor B x 0..6, z 6..20; the island x 23..30, z 0..6
// (3 units past floor A). The platform (top y = 2, x 10..16, z 12..18) is reached by a ramp from floor B.
class UtilsLevel : public test::CharacterLevel {
protected:
    void SetUp() override {
        test::CharacterLevel::SetUp();
        Box("FloorA", {10, -0.25f, 3}, {20, 0.5f, 6});
        Box("FloorB", {3, -0.25f, 13}, {6, 0.5f, 14});
        Box("Island", {26.5f, -0.25f, 3}, {7, 0.5f, 6});
        Box("Platform", {13, 1, 15}, {6, 2, 6});
        auto* ramp = eng::GameObject::Create("Ramp")->AddComponent<eng::NavMeshSource>();
        ramp->SetMesh({{6, 0, 13}, {10, 2, 13}, {10, 2, 17}, {6, 0, 17}}, {0, 3, 2, 0, 2, 1});
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
    }

    static void Box(const char* name, Vec3 center, Vec3 size) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(center);
        go->AddComponent<eng::NavMeshSource>()->size = size;
    }
};

TEST_F(UtilsLevel, NavMeshPointSamplesWithinTheDistance) {
    struct Case {
        Vec3 at;
        float dist;
        bool found;
        Vec3 want;
    };
    const Case cases[] = {
        {{10, 0.5f, 3}, 1, true, {10, 0, 3}},         // just above floor A
        {{10, 3, 3}, 1, false, {10, 3, 3}},           // too high for 1: the point itself
        {{21.5f, 0, 3}, 0.5f, false, {21.5f, 0, 3}},  // in the gap
        {{21.5f, 0, 3}, 3, true, {19.5f, 0, 3}},      // ... the nearer floor within 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x + c.at.y);
        test::ExpectVec3(Utils::GetNavMeshPoint(c.at, c.dist), c.want, 0.35f);
        EXPECT_EQ(Utils::lastSamplePointResult, c.found);
        EXPECT_EQ(Utils::IsOnNavMesh(c.at, c.dist), c.found);
    }
}

TEST_F(UtilsLevel, NavMeshTraceStopsAtTheEdge) {
    // Towards the island: stopped at floor A's end; along the floor: the target itself.
    const Vec3 stopped = Utils::GetNavMeshPoint({25, 0, 3}, {2, 0, 3}, 10);
    EXPECT_NEAR(stopped.x, 19.5f, 0.35f);
    test::ExpectVec3(Utils::GetNavMeshPoint({15, 0, 3}, {2, 0, 3}, 10), {15, 0, 3}, 1e-4f);
}

TEST_F(UtilsLevel, FirstPathNodeAndTheSharedPath) {
    bool result = false;
    // Straight along floor A: the end point is the second corner.
    test::ExpectVec3(Utils::GetFirstPathNode(result, {2, 0.3f, 3}, {15, 0, 3}), {15, 0, 3}, 0.05f);
    EXPECT_TRUE(result);
    EXPECT_EQ(Utils::GetLastPathLen(), 2);
    // Round the corner onto floor B: a complete path whose second corner is the inner corner, not the end.
    const Vec3 corner = Utils::GetFirstPathNode(result, {15, 0, 3}, {3, 0, 18});
    EXPECT_TRUE(result);
    EXPECT_GE(Utils::GetLastPathLen(), 3);
    EXPECT_LT(corner.z, 18.0f);
    // The island is out of reach: the end point, false; the shared path now holds the partial path.
    const Vec3 island{26, 0, 3};
    test::ExpectVec3(Utils::GetFirstPathNode(result, {2, 0, 3}, island), island, 1e-4f);
    EXPECT_FALSE(result);
    EXPECT_EQ(Utils::GetLastPath().status, eng::NavPathStatus::Partial);
    // From nowhere near the mesh: no path at all.
    test::ExpectVec3(Utils::GetFirstPathNode(result, {2, 40, 3}, island), island, 1e-4f);
    EXPECT_FALSE(result);
    EXPECT_EQ(Utils::GetLastPathLen(), 0);

    EXPECT_TRUE(Utils::IsValidPath({2, 0, 3}, {13, 2, 15}));  // up the ramp
    EXPECT_FALSE(Utils::IsValidPath({2, 0, 3}, island));
}

TEST_F(UtilsLevel, VerticallyTooFarOnlyWhenHigherAndUnreachable) {
    const Vec3 platform{13, 2, 15};
    struct Case {
        Vec3 a;
        Vec3 b;
        float h;
        bool want;
    };
    const Case cases[] = {
        {platform, {10, 0, 3}, 1, false},  // higher, but the ramp leads down
        {platform, {26, 0, 3}, 1, true},   // higher and the island is out of reach
        {platform, {26, 0, 3}, 2, false},  // exactly h above: not too far
        {{26, 0, 3}, platform, 1, false},  // lower: never too far
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b.x + c.h);
        EXPECT_EQ(Utils::IsVerticallyTooFar(c.a, c.b, c.h), c.want);
    }
}

TEST(UtilsPure, MoveOvershooting) {
    struct Case {
        Vec3 move;
        Vec3 toTarget;
        bool want;
    };
    const Case cases[] = {
        {{1, 0, 0}, {-1, 0, 0}, true},      // opposite
        {{1, 0, 0}, {0, 0, 1}, false},      // perpendicular
        {{1, 0, 0}, {1, 0, 0}, false},      // same way
        {{1, 0, 0}, {-0.9f, 0, 0}, false},  // exactly -0.9 is not below it
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::IsMoveOvershooting(c.move, c.toTarget), c.want) << c.toTarget.x;
}

TEST(UtilsPure, TimerText) {
    struct Case {
        float t;
        const char* want;
    };
    const Case cases[] = {
        {0.0f, "0:00.00"}, {59.999f, "0:59.99"}, {75.456f, "1:15.45"}, {600.5f, "10:00.50"}, {-3.0f, "0:00.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::FloatToTimerString(c.t), c.want) << c.t;
}

TEST_F(UtilsLevel, AssertReportsMissingObjects) {
    eng::GameObject* go = eng::GameObject::Create("Companion");
    eng::Ref<eng::GameObject> ref = go;
    EXPECT_FALSE(Utils::Assert(ref, "companion missing"));
    EXPECT_TRUE(Utils::Assert(static_cast<const eng::Object*>(nullptr), "companion missing"));
    eng::World::DestroyImmediate(go);
    EXPECT_TRUE(Utils::Assert(ref, "companion missing"));
    EXPECT_EQ(CountLogged("companion missing"), 2);
    errors.clear();
}

TEST_F(UtilsLevel, JumpOffMeshLinksHopsShortLinksOnly) {
    zot::Character* c = Hero({2, 0, 3});
    ASSERT_NE(c, nullptr);
    Step(2);
    auto makePath = [](std::vector<Vec3> corners) {
        eng::NavPath p;
        p.status = eng::NavPathStatus::Complete;
        p.corners = std::move(corners);
        return p;
    };
    const Vec3 start = c->GetPosition();
    Vec3 target{99, 0, 99};
    Vec3 dist{0, 0, 0};
    // Not a link (corners apart, or the far end too far, or too few corners): nothing moves.
    for (const eng::NavPath& p :
         {makePath({start, {5, 0, 3}, {6, 0, 3}}), makePath({start, start, {6, 0, 3}}), makePath({start, start})}) {
        Utils::JumpOffMeshLinks(p, c, target, dist);
        test::ExpectVec3(target, {99, 0, 99}, 0);
        test::ExpectVec3(c->GetPosition(), start, 1e-4f);
    }
    // Two corners at the spot and a third 1.2 further: two thirds of the way, at the far corner's height.
    const Vec3 far{start.x + 1.2f, 0, start.z};
    Utils::JumpOffMeshLinks(makePath({start, start + Vec3{0.05f, 0, 0}, far}), c, target, dist);
    test::ExpectVec3(target, far, 1e-5f);
    test::ExpectVec3(dist, start - far, 1e-4f);
    EXPECT_NEAR(c->GetPosition().x, start.x + 0.05f + (1.2f - 0.05f) * 0.666f, 0.05f);
}

TEST_F(UtilsLevel, MovementEndPointOnlyForWalkingCharacters) {
    zot::Character* c = Hero({2, 0, 3});
    ASSERT_NE(c, nullptr);
    Step(2);
    Utils::SetCharacterMovementEndPoint(c, {5, 0, 3});  // standing: nothing to set, nothing breaks
    Utils::SetCharacterMovementEndPoint(nullptr, {5, 0, 3});
    auto* walk = c->stateMachine->ChangeState<zot::CharacterState_WALK>();
    ASSERT_NE(walk, nullptr);
    Utils::SetCharacterMovementEndPoint(c, {5, 0, 3});
    test::ExpectVec3(walk->_endPoint, {5, 0, 3}, 0);
}

TEST_F(UtilsLevel, AIDirectionTurnsTheCharacterAndItsPad) {
    zot::Character* c = Hero({2, 0, 3});
    ASSERT_NE(c, nullptr);
    Step(2);
    zot::AIContext context;
    context.commander = c->commander;
    Utils::SetAIDirection(context, {-1, 0, 0});
    test::ExpectVec3(c->direction(), {-1, 0, 0}, 0);
    test::ExpectVec3(context.inputState.lookVector, {-1, 0, 0}, 0);
    // A context without a commander only sets the pad.
    zot::AIContext loose;
    Utils::SetAIDirection(loose, {0, 0, 1});
    test::ExpectVec3(loose.inputState.lookVector, {0, 0, 1}, 0);
}

// Both heroes (the heavy one at x -2), a camera whose view spans about x -16..16, and a floor from x -60
// to 17: beyond the left border there is floor, beyond the right one there is none.
class OffScreenLevel : public test::HeroesLevel {
protected:
    void SetUp() override {
        test::HeroesLevel::SetUp();
        auto* floor = eng::GameObject::Create("Floor");
        floor->transform()->SetPosition({-21.5f, -0.25f, 0});
        floor->AddComponent<eng::NavMeshSource>()->size = {77, 0.5f, 20};
        Build();
        rig.Build({0, 4, 0}, {-1, 0, 0}, {1, 0, 0}, false);
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
        Step();
    }
    test::CameraRig rig;
};

TEST_F(OffScreenLevel, SpawnedEnemiesComeInJustBeyondTheBorderTheyStandBy) {
    zot::CameraManager* cm = rig.manager;
    const float minX = cm->GetCameraBorderMinX();
    const float maxX = cm->GetCameraBorderMaxX();
    ASSERT_LT(minX, -10.0f);
    zot::Character* left = Thug({minX - 20, 0, 0});
    zot::Character* right = Thug({maxX + 20, 0, 0});
    zot::Character* seen = Thug({0, 0, 2});
    ASSERT_TRUE(left && right && seen);
    Step();
    EXPECT_EQ(zot::CharacterStats_BIKER::Get(left), nullptr);

    Utils::TeleportOutsideScreen(left);
    const Vec3 l = left->GetPosition();
    EXPECT_NEAR(l.x, minX - 2.5f, 0.05f);
    EXPECT_GE(l.z, -4.05f);
    EXPECT_LE(l.z, 3.05f);
    EXPECT_NEAR(l.y, 0.0f, 0.3f);
    EXPECT_FALSE(cm->IsInViewPort(l, 0.0f));
    // Beyond the right border there is no floor to stand on: the enemy stays where it was.
    Utils::TeleportOutsideScreen(right);
    test::ExpectVec3(right->GetPosition(), {maxX + 20, 0, 0}, 1e-4f);
    // Already in view: nothing moves.
    Utils::TeleportOutsideScreen(seen);
    test::ExpectVec3(seen->GetPosition(), {0, 0, 2}, 1e-4f);
    Utils::TeleportOutsideScreen(nullptr);
    // A biker rides in on its own: left where it is, even off screen.
    zot::Character* biker = Thug({minX - 20, 0, 1});
    ASSERT_NE(biker, nullptr);
    Step();
    biker->stats = biker->stats->gameObject()->AddComponent<zot::CharacterStats_BIKER>();
    ASSERT_NE(zot::CharacterStats_BIKER::Get(biker), nullptr);
    Utils::TeleportOutsideScreen(biker);
    test::ExpectVec3(biker->GetPosition(), {minX - 20, 0, 1}, 1e-4f);
}

TEST_F(OffScreenLevel, FirstBindingOfAnAction) {
    eng::InputPlayer* p = eng::Input::Player(0);
    ASSERT_NE(p, nullptr);
    const eng::Controller* keyboard = eng::Input::KeyboardController();
    p->ClearMapsOf(keyboard);
    ASSERT_TRUE(p->AddMap(keyboard, "BeatEmUp", "Default", true));
    std::vector<eng::ActionBinding> all;
    p->BindingsOf(eng::Input::ActionId("Attack0"), keyboard, false, all);
    ASSERT_FALSE(all.empty());
    const auto first = Utils::GetFirstIndexElementMapWithAction(*p, keyboard, "Attack0", false);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->actionName, "Attack0");
    for (const eng::ActionBinding& b : all) EXPECT_LE(first->index, b.index);
    EXPECT_FALSE(Utils::GetFirstIndexElementMapWithAction(*p, keyboard, "NoSuchAction", false).has_value());
}

TEST_F(UtilsLevel, VersionText) {
    EXPECT_EQ(zot::VersionUtils::GetVersion(), "0.1.0");  // the resource's line end is not part of it
    eng::GameObject* label = eng::GameObject::Create("Version");
    auto* text = label->AddComponent<eng::TextMesh>();
    label->AddComponent<zot::VersionScript>();
    Step();
    EXPECT_EQ(text->text(), "0.1.0");
}

// The placement components that keep an object on the mesh or send an agent after a target.
TEST_F(UtilsLevel, SnapOnNavMeshAndNMATargetFollowTheMeshAndTheirTarget) {
    struct Case {
        const char* what;
        Vec3 own;
        std::optional<Vec3> target, source;
        float wantX, wantY;
    };
    const Case cases[] = {
        {"no target: its own position comes down onto floor A", {10, 3, 3}, {}, {}, 10, 0},
        {"the nearest point to its target", {0, 0, 0}, Vec3{15, 2, 4}, {}, 15, 0},
        {"traced from the source: stopped at floor A's end", {0, 0, 0}, Vec3{25, 0, 3}, Vec3{2, 0, 3}, 19.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::GameObject* go = eng::GameObject::Create("Snapped");
        go->transform()->SetPosition(c.own);
        auto* snap = go->AddComponent<zot::SnapOnNavMesh>();
        if (c.target) {
            auto* t = eng::GameObject::Create("Target");
            t->transform()->SetPosition(*c.target);
            snap->target = t->transform();
        }
        if (c.source) {
            auto* src = eng::GameObject::Create("Source");
            src->transform()->SetPosition(*c.source);
            snap->navMeshRaycastSource = src->transform();
        }
        Step();
        EXPECT_NEAR(go->transform()->position().x, c.wantX, 0.35f);
        EXPECT_NEAR(go->transform()->position().y, c.wantY, 0.05f);
    }

    // NMATarget: its agent's destination is its target's position, frame after frame.
    eng::GameObject* walker = eng::GameObject::Create("Walker");
    walker->transform()->SetPosition({2, 0, 3});
    auto* agent = walker->AddComponent<eng::NavAgent>();
    auto* goal = eng::GameObject::Create("Goal");
    goal->transform()->SetPosition({15, 0, 3});
    auto* nma = walker->AddComponent<zot::NMATarget>();
    nma->target = goal->transform();
    Step();
    test::ExpectVec3(agent->destination(), {15, 0, 3}, 0.05f);
    goal->transform()->SetPosition({4, 0, 15});
    Step();
    test::ExpectVec3(agent->destination(), {4, 0, 15}, 0.05f);
    nma->target = nullptr;  // without a target the agent keeps the last one
    Step();
    test::ExpectVec3(agent->destination(), {4, 0, 15}, 0.05f);
}

TEST_F(UtilsLevel, MoveAtStartPlacesFacesAndStartsEveryAnimatorBelowIt) {
    auto* spot = eng::GameObject::Create("Spot");
    spot->transform()->SetPosition({15, 0, 4});
    for (bool random : {false, true}) {
        SCOPED_TRACE(random ? "random start" : "at once");
        eng::GameObject* crowd = eng::GameObject::Create("Crowd");
        crowd->transform()->SetPosition({2, 0, 2});
        crowd->AddComponent<eng::ToolkitSprite>()->SetScale({1, 2, 3});
        eng::GameObject* child = eng::GameObject::Create("Child", crowd->transform());
        child->AddComponent<eng::ToolkitSprite>()->SetScale({0.5f, 1, 1});
        eng::SpriteAnimator* anims[] = {test::AnimatorWithClips(crowd, {{"idle", 4, eng::ClipWrapMode::Loop},
                                                                        {"cheer", 4, eng::ClipWrapMode::Loop}}),
                                        test::AnimatorWithClips(child, {{"idle", 4, eng::ClipWrapMode::Loop},
                                                                        {"cheer", 4, eng::ClipWrapMode::Loop}})};
        for (auto* a : anims) a->Play("idle");
        auto* move = crowd->AddComponent<zot::MoveAtStart>();
        move->startPosition = spot->transform();
        move->startDirection = -1.0f;
        move->startAnimation = "cheer";
        move->randomStartAnim = random;
        Step();
        test::ExpectVec3(crowd->transform()->position(), {15, 0, 4}, 1e-4f);
        test::ExpectVec3(crowd->GetComponent<eng::ToolkitSprite>()->scale(), {-1, 2, 3}, 1e-6f);
        test::ExpectVec3(child->GetComponent<eng::ToolkitSprite>()->scale(), {-1, 1, 1}, 1e-6f);
        for (auto* a : anims) EXPECT_EQ(a->IsPlaying("cheer"), !random) << "random: stopped until its delay";
        if (random) {
            for (auto* a : anims) EXPECT_FALSE(a->isPlaying());
            Step(2 * 60 + 2);
            for (auto* a : anims) EXPECT_TRUE(a->IsPlaying("cheer")) << "within two seconds";
        }
    }

    // A character walking the mesh ends at the start spot, not pulled back by its agent.
    zot::Character* thug = Thug({2, 0, 3});
    ASSERT_NE(thug, nullptr);
    auto* move = thug->gameObject()->AddComponent<zot::MoveAtStart>();
    move->startPosition = spot->transform();
    Step(5);
    EXPECT_NEAR(thug->transform()->position().x, 15.0f, 0.3f);
    EXPECT_NEAR(thug->transform()->position().z, 4.0f, 0.3f);
    if (eng::NavAgent* a = thug->navMeshAgent()) {
        EXPECT_TRUE(a->enabled());
    }
}

}  // namespace
