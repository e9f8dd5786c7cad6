// Pools of effect copies played frame by frame, the timed pooled object, the preloader, the two
// single-instance bases and the list shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolPreloader.h"
#include "game/pools/ShuffleList.h"
#include "game/pools/Singleton.h"
#include "game/pools/TimePoolable.h"
#include "support/EngineFixture.h"

namespace {

using zot::PoolManager;
using zot::TimePoolable;

constexpr const char* kFX = "FXs/TEST_TimedFX";  // a TimePoolable root, maxTime 0.5

// Both helpers ask PoolManager::instance() on every call and keep nothing themselves, so they go
// on working in a test that destroys the manager and gets a new one.
class Pools : public test::EngineFixture {
protected:
    static TimePoolable* Get(const char* path) { return PoolManager::instance()->Get<TimePoolable>(path); }
    // Returned by reference, so setting enabled on the result changes the very pool that the next
    // Get draws from.
    static PoolManager::Pool<TimePoolable>& FxPool() { return PoolManager::instance()->GetPool<TimePoolable>(); }
};

// Frames of 1/8 s: exact in binary, so lifetimes land on known frames.
constexpr float kEighth = 0.125f;

TEST_F(Pools, ALiveCopyIsNeverHandedOutTwiceAndAResterIsReusedFirst) {
    TimePoolable* a = Get(kFX);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(eng::World::FindByName("_POOL"), nullptr);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(a->maxTime, 0.5f) << "the template's lifetime";
    EXPECT_NE(a->gameObject()->name().find("TEST_TimedFX"), std::string::npos);

    Step(2, kEighth);
    // The first copy has run 2 frames here, so nothing is resting and the pool has to make a
    // second one.
    TimePoolable* b = Get(kFX);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a) << "the first copy is still live";

    // a has lived 0.75 s after 6 frames and gone back; b is still out.
    Step(4, kEighth);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // Pulled two frames after the first copy, this one has run only 4 of its 6 frames.
    EXPECT_TRUE(b->gameObject()->activeSelf());
    TimePoolable* c = Get(kFX);
    EXPECT_EQ(c, a) << "the resting copy comes back";
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // Reuse has to reset the clock. With the old time left in place, the copy would already be
    // past its lifetime and would switch off again on its next frame.
    EXPECT_FLOAT_EQ(a->time, 0.0f);
    // Both earlier copies are live again at this point, so this pull makes a third instance.
    TimePoolable* d = Get(kFX);
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);

    auto elements = FxPool().GetElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->ID, kFX);
    // Four pulls gave three instances, because the third pull reused the first copy. The item is
    // identified by the path it was asked for.
    EXPECT_EQ(elements[0]->InstanceCount(), 3u);

    // A destroyed copy is skipped (and kept in the list); one that is about to be destroyed too.
    Step(8, kEighth);
    ASSERT_FALSE(a->gameObject()->activeSelf());
    ASSERT_FALSE(b->gameObject()->activeSelf());
    // The raw pointers can't be used to ask whether a copy still exists once it is destroyed. A
    // Ref can: it compares equal to null when its target is gone.
    eng::Ref<TimePoolable> ra = a, rb = b;
    eng::Destroy(a->gameObject());
    Step(1, kEighth);
    EXPECT_EQ(ra, nullptr);
    // No Step follows this Destroy, so the copy is marked but not yet removed when the next Get
    // runs. Handing it out would give the caller an object that vanishes at the end of the frame.
    eng::Destroy(b->gameObject());
    TimePoolable* e = Get(kFX);
    EXPECT_NE(e, rb.Get());
    EXPECT_EQ(e, d) << "first resting copy in creation order that will still be there";
    // Still three: the dead entries keep their places, and the pull reused an existing copy
    // instead of adding a fourth.
    EXPECT_EQ(elements[0]->InstanceCount(), 3u);
}

// Step takes real time, while the copy ages by scaled time. At scale 1 a frame adds 0.25 s, so
// frame 5 starts at 1.0, which is not past maxTime, and frame 6 starts at 1.25 and ends it. At
// scale 0.5 a frame adds 0.125 s, so frame 9 starts at 1.0 and frame 10 at 1.125.
TEST_F(Pools, TimedCopyGoesBackOnTheFirstFrameThatStartsPastItsLifetime) {
    struct Case {
        float timeScale;
        int lastLiveFrame;  // maxTime 1 at frames of 0.25 s real time
    };
    for (Case c : {Case{1.0f, 5}, Case{0.5f, 9}}) {
        eng::Time::SetScale(c.timeScale);
        TimePoolable* fx = Get(kFX);
        ASSERT_NE(fx, nullptr);
        // Set once per case, outside the rounds. The second round expects the same timing, so a
        // reused copy must keep its own maxTime and have only its time reset.
        fx->maxTime = 1.0f;
        for (int round = 0; round < 2; ++round) {
            Step(c.lastLiveFrame, 0.25f);
            EXPECT_TRUE(fx->gameObject()->activeSelf()) << "scale " << c.timeScale << " round " << round;
            Step(1, 0.25f);
            EXPECT_FALSE(fx->gameObject()->activeSelf()) << "scale " << c.timeScale << " round " << round;
            // Pulled again, its life starts over.
            ASSERT_EQ(Get(kFX), fx);
            EXPECT_FLOAT_EQ(fx->time, 0.0f);
        }
        // The last round ended by pulling the copy again. Running it out here leaves it at rest,
        // so the next case starts with nothing live.
        Step(c.lastLiveFrame + 1, 0.25f);
    }
    // The scale is static state and the last case leaves it at 0.5.
    eng::Time::SetScale(1.0f);
}

TEST_F(Pools, MissingTemplateIsReportedAndRetriedAndAWrongTemplateGivesNothing) {
    EXPECT_EQ(Get("FXs/NoSuchFX"), nullptr);
    // One failed pull logs two messages: the template lookup reports the missing resource, then
    // the pull reports that it has no item.
    EXPECT_EQ(CountLogged("[POOL of TimePoolable]template 'FXs/NoSuchFX' is not among the resources"), 1);
    EXPECT_EQ(CountLogged("[POOL of TimePoolable]item 'FXs/NoSuchFX' not found in pool of TimePoolable"), 1);
    EXPECT_TRUE(FxPool().GetElements().empty()) << "no item for a template that is not there";
    EXPECT_EQ(Get("FXs/NoSuchFX"), nullptr);
    EXPECT_EQ(CountLogged("[POOL of TimePoolable]item 'FXs/NoSuchFX' not found"), 2) << "tried again";

    // The pooled component sits on a child, not on the root: nothing is handed out, no copy is kept.
    const std::size_t objects = eng::World::ObjectCount();
    EXPECT_EQ(Get("FXs/TEST_NotPooled"), nullptr);
    EXPECT_EQ(CountLogged("template 'FXs/TEST_NotPooled' has no TimePoolable"), 1);
    // Destruction takes effect during a frame, so the count is compared only after one has run.
    Step();
    EXPECT_EQ(eng::World::ObjectCount(), objects);
    auto elements = FxPool().GetElements();
    ASSERT_EQ(elements.size(), 1u);
    // Unlike the missing template, this one exists, so its item is recorded, but with no instances
    // in it.
    EXPECT_EQ(elements[0]->InstanceCount(), 0u);
}

TEST_F(Pools, SwitchedOffPoolMakesAFreshCopyEveryTimeAndKeepsNoRecord) {
    FxPool().enabled = false;
    TimePoolable* a = Get(kFX);
    ASSERT_NE(a, nullptr);
    // Eight frames are more than the six a copy lives, so it is at rest and a pool that was
    // switched on would hand it out again.
    Step(8, kEighth);
    ASSERT_FALSE(a->gameObject()->activeSelf());
    TimePoolable* b = Get(kFX);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_TRUE(FxPool().GetElements().empty());
    EXPECT_EQ(Get("FXs/NoSuchFX"), nullptr);
    // A missing template is still reported when pooling is off, although no item is ever looked
    // up.
    EXPECT_EQ(CountLogged("[POOL of TimePoolable]template 'FXs/NoSuchFX' is not among the resources"), 1);
}

TEST_F(Pools, ManagerLivesOnPoolObjectAndANewOneStartsEmpty) {
    // One placed in the scene is found by its object's name.
    eng::GameObject* placed = eng::GameObject::Create("_POOL");
    eng::Ref<eng::GameObject> placedRef = placed;
    auto* own = placed->AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::instance(), own);
    ASSERT_NE(Get(kFX), nullptr);
    // Pools are kept per component type, so one pull of a TimePoolable creates one pool.
    EXPECT_EQ(own->pools.size(), 1u);

    eng::Destroy(placed);
    // The destroyed manager goes away during this frame. The next instance() call must then build
    // a new object rather than answer with the old one.
    Step();
    PoolManager* fresh = PoolManager::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(placedRef, nullptr);
    EXPECT_EQ(fresh->gameObject()->name(), "_POOL");
    EXPECT_TRUE(fresh->pools.empty());

    // An object of that name without a manager gets one.
    eng::Destroy(fresh->gameObject());
    Step();
    eng::GameObject* bare = eng::GameObject::Create("_POOL");
    PoolManager* added = PoolManager::instance();
    ASSERT_NE(added, nullptr);
    // The manager is added to the object already bearing the name; a second _POOL object is not
    // created.
    EXPECT_EQ(added->gameObject(), bare);
}

// ---- preloader ----

TEST_F(Pools, PreloaderRecordsItsChildrenByNameAndOnlyTheFirstStays) {
    // The preloader is added before its children exist. The batch holds activation back until the
    // hierarchy is complete, so the children are there when the preloader records them.
    eng::World::BeginActivationBatch();
    eng::GameObject* holder = eng::GameObject::Create("Preloaded");
    holder->AddComponent<zot::PoolPreloader>();
    eng::GameObject* first = eng::GameObject::Create("Dust", holder->transform());
    eng::GameObject* second = eng::GameObject::Create("Dust", holder->transform());
    eng::GameObject* splash = eng::GameObject::Create("Splash", holder->transform());
    eng::GameObject::Create("Deep", splash->transform());
    eng::World::EndActivationBatch();
    (void)first;

    EXPECT_EQ(zot::PoolPreloader::Instance()->gameObject(), holder);
    EXPECT_EQ(holder->scene(), eng::World::KeptScene());
    EXPECT_EQ(zot::PoolPreloader::Load("Dust"), second) << "a later child of the same name replaces";
    EXPECT_EQ(zot::PoolPreloader::Load("Splash"), splash);
    EXPECT_EQ(zot::PoolPreloader::Load("Deep"), nullptr) << "direct children only";
    EXPECT_EQ(zot::PoolPreloader::Load("Nothing"), nullptr);

    eng::GameObject* other = eng::GameObject::Create("Preloaded2");
    eng::Ref<eng::GameObject> otherRef = other;
    other->AddComponent<zot::PoolPreloader>();
    // The later preloader takes its whole object with it, and that removal needs a frame to
    // happen.
    Step();
    EXPECT_EQ(otherRef, nullptr);
    EXPECT_EQ(zot::PoolPreloader::Instance()->gameObject(), holder);

    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TESTBED"));
    EXPECT_EQ(zot::PoolPreloader::Load("Splash"), splash) << "kept across loads";
}

// ---- single-instance bases ----

class SoundBank : public zot::Singleton<SoundBank> {
public:
    void Awake() override { ++awakes; }
    // Static, so it counts across all instances and outlives a single test; a test that reads it
    // sets it to zero first.
    static inline int awakes = 0;
};
class Leaderboard : public zot::Singleton<Leaderboard> {};

class Toolkit : public zot::ComponentSingleton<Toolkit> {};

// The registered names are what the singletons use in object names and log messages, as in
// "TEST_SoundBank (Singleton)" and "TEST_Toolkit Instance". The constants exist only so that
// registration runs during static initialization.
const auto kRegSoundBank = eng::Register<SoundBank, eng::Component>("TEST_SoundBank");
const auto kRegLeaderboard = eng::Register<Leaderboard, eng::Component>("TEST_Leaderboard");
const auto kRegToolkit = eng::Register<Toolkit, eng::Component>("TEST_Toolkit");

using SingleInstances = test::EngineFixture;

TEST_F(SingleInstances, SingletonIsFoundOrMadeAndKeptAcrossLoads) {
    SoundBank::awakes = 0;
    SoundBank* made = SoundBank::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "TEST_SoundBank (Singleton)");
    EXPECT_EQ(made->gameObject()->scene(), eng::World::KeptScene());
    EXPECT_EQ(SoundBank::Instance(), made);
    // Two calls to Instance gave one Awake, so the second call found the first object and built
    // nothing.
    EXPECT_EQ(SoundBank::awakes, 1);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TESTBED"));
    EXPECT_EQ(SoundBank::Instance(), made);

    // One already in the scene is taken as it is, and stays with its scene.
    eng::GameObject* board = eng::GameObject::Create("Board");
    auto* placed = board->AddComponent<Leaderboard>();
    EXPECT_EQ(Leaderboard::Instance(), placed);
    // Only an instance made on demand is moved to the kept scene. One that was placed by hand is
    // left where it is and will go when its scene is unloaded.
    EXPECT_EQ(board->scene(), eng::World::ActiveScene());
}

// Kept as the game has always had it: once any instance of a class is destroyed, that class answers
// none for the rest of the run, even when its scene is simply unloaded.
TEST_F(SingleInstances, SingletonIsShutDownForTheRestOfTheRunOnceAnyInstanceIsDestroyed) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TESTBED"));
    eng::GameObject::Create("Board")->AddComponent<Leaderboard>();
    // Made on demand and therefore kept, so it survives the load below while the placed
    // Leaderboard does not.
    SoundBank* bank = SoundBank::Instance();
    ASSERT_NE(Leaderboard::Instance(), nullptr);

    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TESTBED"));  // the found one goes with its scene
    EXPECT_TRUE(Leaderboard::shuttingDown());
    EXPECT_EQ(Leaderboard::Instance(), nullptr);
    eng::GameObject::Create("Board")->AddComponent<Leaderboard>();
    EXPECT_EQ(Leaderboard::Instance(), nullptr) << "not even a new one is handed out";
    // One message for each of the two calls that returned null above.
    EXPECT_EQ(CountLogged("[Singleton] Instance 'TEST_Leaderboard' already destroyed. Returning null."), 2);
    EXPECT_EQ(SoundBank::Instance(), bank) << "each class has its own flag";

    // A stray second copy being destroyed is enough too.
    eng::GameObject* stray = eng::GameObject::Create("Stray");
    stray->AddComponent<SoundBank>();
    eng::Destroy(stray);
    Step();
    // The first SoundBank was never destroyed here, yet the class no longer hands it out: the flag
    // belongs to the class, not to the instance.
    EXPECT_EQ(SoundBank::Instance(), nullptr);
}

TEST_F(SingleInstances, ComponentSingletonDuplicateRemovesItsObjectOrOnlyItself) {
    eng::GameObject* first = eng::GameObject::Create("Platform");
    Toolkit* kept = first->AddComponent<Toolkit>();
    EXPECT_EQ(Toolkit::Instance(), kept);
    EXPECT_EQ(first->scene(), eng::World::KeptScene());

    eng::GameObject* dup = eng::GameObject::Create("Duplicate");
    eng::Ref<eng::GameObject> dupRef = dup;
    dup->AddComponent<Toolkit>();
    Step();
    EXPECT_EQ(dupRef, nullptr) << "the whole object goes by default";

    // Off: only the component goes, the object and its other parts stay.
    eng::GameObject* host = eng::GameObject::Create("Host");
    // Added to an inactive object, the component does not wake yet, which leaves time to clear the
    // flag before the duplicate check runs on SetActive(true).
    host->SetActive(false);
    Toolkit* second = host->AddComponent<Toolkit>();
    second->destroyObjectIfDuplicate = false;
    eng::Ref<Toolkit> secondRef = second;
    host->SetActive(true);
    Step();
    eng::Ref<eng::GameObject> hostRef = host;
    EXPECT_NE(hostRef, nullptr);
    EXPECT_EQ(secondRef, nullptr);
    EXPECT_EQ(host->GetComponent<Toolkit>(), nullptr);
    EXPECT_EQ(Toolkit::Instance(), kept);
}

TEST_F(SingleInstances, ComponentSingletonMadeOnDemandWhenNoneExists) {
    Toolkit* made = Toolkit::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "TEST_Toolkit Instance");
    EXPECT_EQ(made->gameObject()->scene(), eng::World::KeptScene());
    EXPECT_EQ(Toolkit::Instance(), made);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TESTBED"));
    EXPECT_EQ(Toolkit::Instance(), made);
}

// ---- shuffle ----

TEST(ShuffleList, ShortListsDrawNothingAndLongerOnesAreUniformPermutations) {
    eng::Random::ResetForTests();
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{7}}) {
        // Comparing the generator's state shows that lists of zero or one element leave later
        // random results in the run unchanged.
        const auto state = eng::Random::state();
        const auto copy = list;
        zot::ShuffleList::Shuffle(list);
        EXPECT_EQ(list, copy);
        EXPECT_EQ(eng::Random::state(), state) << "no number drawn for " << list.size() << " element(s)";
    }

    // Every order of three equally often: an index range one short would never leave an element in
    // place, one too long would skew the counts.
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 6000;
    for (int r = 0; r < kRuns; ++r) {
        std::vector<int> list{0, 1, 2};
        zot::ShuffleList::Shuffle(list);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    // Each order is expected 1000 times with a standard deviation of about 29, so the margin of
    // 150 is roughly five deviations wide.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 150);

    std::vector<std::string> names{"Quab", "Orvanel", "Thug", "Brawler", "Biker"};
    auto sorted = names;
    zot::ShuffleList::Shuffle(names);
    std::sort(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    // Sorting both sides removes the order, so this checks that no element was lost or duplicated.
    EXPECT_EQ(names, sorted);
}

}  // namespace
