// Scene switching as the frame sees it: synchronous loads at the end of the frame, asynchronous loads with
// activation held at 0.9, objects kept across loads, the scene list.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

using namespace eng;
using scenetest::Journal;

namespace {

// Requests a load from inside Update and notes what the frame looked like right after the call.
class Loader : public Component {
public:
    std::string next;
    bool requested = false;
    // Kept outside the object: it is gone once the load is applied.
    static inline std::string sceneAfterCall;
    static inline bool aliveAfterCall = false;
    void Update() override {
        if (requested) return;
        requested = true;
        SceneManager::LoadScene(next);
        sceneAfterCall = SceneManager::ActiveSceneName();
        aliveAfterCall = gameObject()->IsAlive() && !gameObject()->IsDestroyPending();
    }
};
const auto regLoader = Register<Loader, Component>("ST_Loader").Field("next", &Loader::next);

class SceneManagerTest : public scenetest::SceneTest {};

TEST_F(SceneManagerTest, SynchronousLoadRequestedInUpdateCompletesAtFrameEnd) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("C"));
    std::vector<std::string> loaded, unloaded;
    SceneManager::OnSceneLoaded().Add([&](const std::string& n) { loaded.push_back(n); });
    SceneManager::OnSceneUnloaded().Add([&](const std::string& n) { unloaded.push_back(n); });
    Loader* l = World::FindFirst<Loader>();
    ASSERT_NE(l, nullptr);
    Ref<Loader> ref(l);
    Step(1);
    // Inside the call nothing changed; by the end of the frame the switch happened.
    EXPECT_EQ(Loader::sceneAfterCall, "C");
    EXPECT_TRUE(Loader::aliveAfterCall);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(loaded, (std::vector<std::string>{"B"}));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"C"}));
    // Woken at the switch; Start comes in the next frame's Start pass.
    GameObject* inB = World::FindByName("InB");
    ASSERT_NE(inB, nullptr);
    EXPECT_TRUE(inB->GetComponent<scenetest::Probe>()->awoken());
    EXPECT_FALSE(inB->GetComponent<scenetest::Probe>()->started());
    Step(1);
    EXPECT_TRUE(inB->GetComponent<scenetest::Probe>()->started());
}

TEST_F(SceneManagerTest, LastRequestOfAFrameWinsAndUnknownNamesAreRefused) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    EXPECT_TRUE(SceneManager::LoadScene("B"));
    EXPECT_TRUE(SceneManager::LoadScene("ORDER"));
    EXPECT_FALSE(SceneManager::LoadScene("NOPE"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("NOPE"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene("../scenes/A"));
    EXPECT_EQ(CountLogged("\"NOPE\" is not in the build's scene list"), 2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    Step(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ORDER");
    EXPECT_EQ(World::FindByName("InB"), nullptr);
    const auto names = SceneManager::SceneNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "FIELDS"), names.end());
}

TEST_F(SceneManagerTest, KeptObjectsPersistAndOldObjectsSeeTheUnload) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    GameObject* keeper = GameObject::Create("Keeper");
    auto* kp = keeper->AddComponent<scenetest::Probe>();
    KeepAcrossLoads(keeper);
    Journal().clear();
    SceneManager::LoadScene("B");
    Step(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(World::FindByName("Keeper"), keeper);
    EXPECT_TRUE(kp->isActiveAndEnabled());
    EXPECT_EQ(World::FindByName("InA"), nullptr);
    // The old scene's OnDestroy ran with IsUnloading true, before the new scene woke.
    ASSERT_GE(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0], "Unload:InA");
    EXPECT_EQ(Journal()[1], "Awake:InB");
}

Routine AwaitLoad(std::shared_ptr<AsyncLoad> op, bool* finished) {
    co_await *op;
    *finished = true;
}

class Waiter : public Component {};

TEST_F(SceneManagerTest, AsyncLoadHoldsAtPointNineUntilActivationIsAllowed) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    GameObject* keep = GameObject::Create("RoutineHost");
    KeepAcrossLoads(keep);
    auto* host = keep->AddComponent<Waiter>();

    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    op->allowActivation = false;
    bool finished = false;
    host->StartRoutine(AwaitLoad(op, &finished));
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);

    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Step(1);
        seen.push_back(op->progress());
        EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
        EXPECT_FALSE(op->isDone());
    }
    // Climbing, then held at exactly 0.9.
    EXPECT_LT(seen[0], 0.9f);
    EXPECT_GT(seen[1], seen[0]);
    for (std::size_t i = 2; i < seen.size(); ++i) EXPECT_EQ(seen[i], 0.9f) << "frame " << i;

    op->allowActivation = true;
    Step(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_FALSE(finished);  // the routine resumes in the next routine pass
    Step(1);
    EXPECT_TRUE(finished);
}

}  // namespace
