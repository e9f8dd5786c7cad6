// Timed self-destruction, with and without the game controller, and the two hierarchy behaviours,
// played frame by frame.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLevel.h"
#include "game/core/Game.h"
#include "game/props/ObjectLifetime.h"
#include "support/EngineFixture.h"

namespace {

using namespace zot;
// Gives objects a lifetime component, plays some frames and asks through eng::Ref handles, which
// read null once the object is gone, whether each one still exists. Lifetime works without a
// loaded level, while LifetimeLevel loads one first so that a game controller is present. A step
// is a hundredth of a second, so frame counts read directly as hundredths.
constexpr float kDt = 0.01f;

class Lifetime : public test::EngineFixture {};

TEST_F(Lifetime, SelfDestructionWithoutAGameControllerUsesEngineTime) {
    eng::GameObject* go = eng::GameObject::Create("timed");
    go->AddComponent<SelfDestruction>()->timer = 1.0f;
    eng::Ref<eng::GameObject> ref(go);
    // 0.9 s is short of the 1 s timer and the next 20 frames bring it to 1.1 s; the slack on both
    // sides absorbs the starting frame and rounding.
    Step(90, kDt);
    EXPECT_NE(ref.Get(), nullptr);
    Step(20, kDt);
    EXPECT_EQ(ref.Get(), nullptr);
}

class LifetimeLevel : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // A fatal failure during set-up keeps the test body from running, so the tests can rely on
        // a loaded level.
        ASSERT_TRUE(level.Load());
    }
    test::GameLevel level;
};

TEST_F(LifetimeLevel, SelfDestructionHoldsWhilePausedAndOutlivesItsObjectBeingSwitchedOff) {
    Game* game = Game::instance();
    eng::GameObject* go = eng::GameObject::Create("timed");
    go->AddComponent<SelfDestruction>()->timer = 1.0f;
    eng::Ref<eng::GameObject> ref(go);
    // The component needs a frame to begin its wait before its object is switched off.
    Step(1, kDt);
    go->SetActive(false);  // the wait runs on the controller, not here
    game->Pause();
    ASSERT_TRUE(Game::isPaused());
    // Three seconds, three times the timer, would be more than enough to destroy the object if
    // paused time counted.
    Step(300, kDt);
    EXPECT_NE(ref.Get(), nullptr) << "paused time does not count";
    game->Resume();
    Step(90, kDt);
    EXPECT_NE(ref.Get(), nullptr);
    Step(30, kDt);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(Lifetime, PutOnRootKeepsTheWorldPosition) {
    eng::GameObject* parent = eng::GameObject::Create("parent");
    parent->transform()->SetPosition({3, 1, 0});
    // The batch holds back waking until the parent and local position are set; the component then
    // detaches the child at world x 3 + 1 = 4.
    eng::World::BeginActivationBatch();
    eng::GameObject* child = eng::GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});
    child->AddComponent<PutOnRootOnAwake>();
    eng::World::EndActivationBatch();
    EXPECT_EQ(child->transform()->parent(), nullptr);
    const eng::Vec3 p = child->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 4.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
}

TEST_F(LifetimeLevel, DontMakeMeDestroyOnloadSurvivesTheNextLevelLoad) {
    eng::GameObject* keep = eng::GameObject::Create("keep");
    keep->AddComponent<DontMakeMeDestroyOnload>();
    eng::GameObject* gone = eng::GameObject::Create("gone");
    eng::Ref<eng::GameObject> k(keep), g(gone);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TESTBED"));
    Step(1, kDt);
    EXPECT_NE(k.Get(), nullptr);
    EXPECT_EQ(g.Get(), nullptr);
}

TEST_F(Lifetime, AnEventBoundToDestroyGOTakesAwayItsOwnObjectOnly) {
    eng::GameObject* doomed = eng::GameObject::Create("doomed");
    eng::GameObject* child = eng::GameObject::Create("child", doomed->transform());
    eng::GameObject* bystander = eng::GameObject::Create("bystander");
    doomed->AddComponent<GODestroyer>();
    bystander->AddComponent<GODestroyer>();
    eng::Ref<eng::GameObject> doomedRef(doomed), childRef(child), bystanderRef(bystander);
    // As content binds it: the object as target, the method by name.
    eng::SceneEvent<> onFinished;
    onFinished.AddPersistentCall(doomed, "DestroyGO");
    onFinished.Invoke();
    // The destruction is checked after a frame, and the child has to go along with its parent.
    Step(1, kDt);
    EXPECT_EQ(doomedRef.Get(), nullptr);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_NE(bystanderRef.Get(), nullptr);
}

}  // namespace
