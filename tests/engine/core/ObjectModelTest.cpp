// Life-cycle rules of objects and components: hook order, activation cascade, destruction, handles.
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

// Where the hooks write. It is global because components are made by AddComponent<T>() without
// arguments, and it is null outside an ObjectModel test, which makes Trace do nothing.
std::vector<std::string>* g_trace = nullptr;

void Trace(const std::string& s) {
    if (g_trace) g_trace->push_back(s);
}

// Writes each hook with its object's name into one shared list, so a single comparison checks the
// order across objects. The updates counter still tells how many frames ran after the trace has
// been cleared.
class Recorder : public eng::Component {
public:
    void Awake() override { Trace("Awake " + name()); }
    void OnEnable() override { Trace("OnEnable " + name()); }
    void Start() override { Trace("Start " + name()); }
    void Update() override {
        ++updates;
        Trace("Update " + name());
    }
    void OnDisable() override { Trace("OnDisable " + name()); }
    void OnDestroy() override { Trace("OnDestroy " + name()); }
    int updates = 0;
};

class Ordered : public eng::Component {
public:
    void Update() override { Trace("Ordered " + name()); }
};

const auto regRecorder = eng::Register<Recorder, eng::Component>("Recorder");
// The negative order puts Ordered ahead of Recorder, which is registered without one, whichever
// object was created first.
const auto regOrdered = eng::Register<Ordered, eng::Component>("Ordered").Order(-10);

class ObjectModel : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_trace = &trace;
    }
    void TearDown() override {
        // Cleared before the base teardown, so hooks fired while the world is taken down are not
        // recorded.
        g_trace = nullptr;
        EngineFixture::TearDown();
    }
    std::vector<std::string> trace;
};

TEST_F(ObjectModel, BatchRunsEveryAwakeBeforeAnyOnEnableAndStartBeforeFirstUpdate) {
    eng::World::BeginActivationBatch();
    auto* a = eng::GameObject::Create("A");
    a->AddComponent<Recorder>();
    auto* b = eng::GameObject::Create("B", a->transform());
    b->AddComponent<Recorder>();
    auto* hidden = eng::GameObject::Create("Hidden", a->transform());
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    // Inside the batch even active objects have run no hook; outside one, AddComponent runs Awake
    // and OnEnable at once.
    EXPECT_TRUE(trace.empty());
    eng::World::EndActivationBatch();
    // Hidden is absent because it was inactive when the batch ended. Its Awake waits for the first
    // activation, further down, and then runs immediately with OnEnable.
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake A", "Awake B", "OnEnable A", "OnEnable B"}));
    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"Start A", "Start B", "Update A", "Update B"}));
    trace.clear();
    hidden->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake Hidden", "OnEnable Hidden"}));
}

TEST_F(ObjectModel, ComponentAddedDuringUpdateStartsNextFrame) {
    class Adder : public eng::Component {
    public:
        void Update() override {
            // The guard keeps this to one Recorder however many frames run. It is added in the
            // middle of a frame, so Awake and OnEnable come at once while Start and Update wait
            // for the next Step.
            if (!added) added = gameObject()->AddComponent<Recorder>();
        }
        Recorder* added = nullptr;
    };
    auto* go = eng::GameObject::Create("X");
    auto* adder = go->AddComponent<Adder>();
    Step();
    ASSERT_NE(adder->added, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake X", "OnEnable X"}));
    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"Start X", "Update X"}));
}

TEST_F(ObjectModel, ExecutionOrderThenCreationOrder) {
    auto* a = eng::GameObject::Create("a");
    a->AddComponent<Recorder>();
    auto* b = eng::GameObject::Create("b");
    b->AddComponent<Ordered>();
    auto* c = eng::GameObject::Create("c");
    c->AddComponent<Ordered>();
    Step();
    // The first frame's trace also holds Awake, OnEnable and Start lines; dropping it leaves the
    // second frame as pure Update order. Object a was created first yet comes last, and b and c,
    // equal in order, keep their creation order.
    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"Ordered b", "Ordered c", "Update a"}));
}

TEST_F(ObjectModel, DeactivationCascadesAndReactivationGivesOnlyOnEnable) {
    auto* root = eng::GameObject::Create("R");
    root->AddComponent<Recorder>();
    auto* child = eng::GameObject::Create("C", root->transform());
    auto* rec = child->AddComponent<Recorder>();
    Step();
    trace.clear();
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays true while its parent is off, which is why switching the parent
    // on again brings the child back without touching it.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(trace, (std::vector<std::string>{"OnDisable R", "OnDisable C"}));
    Step();
    // Still 1 from the first Step: the frame run while the parent was inactive added nothing.
    EXPECT_EQ(rec->updates, 1);
    trace.clear();
    root->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"OnEnable R", "OnEnable C"}));
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrame) {
    class Killer : public eng::Component {
    public:
        void Update() override {
            if (!victim) return;
            eng::Destroy(victim.Get());
            // 0 means alive and not marked, 1 alive but marked for destruction, 2 already gone.
            // The initial -1 would show that Update never got this far.
            aliveAfterCall = victim != nullptr && !victim->IsDestroyPending() ? 0 : (victim != nullptr ? 1 : 2);
            // Makes later frames return early, so the recorded result is not overwritten.
            victim = nullptr;
        }
        eng::Ref<eng::GameObject> victim;
        int aliveAfterCall = -1;
    };
    auto* v = eng::GameObject::Create("V");
    v->AddComponent<Recorder>();
    eng::Ref<eng::GameObject> ref(v);
    auto* k = eng::GameObject::Create("K")->AddComponent<Killer>();
    k->victim = ref;
    Step();
    EXPECT_EQ(k->aliveAfterCall, 1) << "still alive, marked pending, inside the frame";
    // The frame is over once Step returns, so the reference now reads as null without being reset
    // by the test.
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(trace.back(), "OnDestroy V");
}

TEST_F(ObjectModel, DestroyImmediateRunsHooksAndMissesAtOnce) {
    auto* parent = eng::GameObject::Create("P");
    parent->AddComponent<Recorder>();
    auto* child = eng::GameObject::Create("Ch", parent->transform());
    auto* rec = child->AddComponent<Recorder>();
    eng::Ref<Recorder> ref(rec);
    trace.clear();
    eng::DestroyImmediate(parent);
    EXPECT_EQ(ref, nullptr);
    // Disabling goes from parent to child, destruction from child to parent. There is no Start
    // line, as no frame had run, yet both closing hooks still fire.
    EXPECT_EQ(trace, (std::vector<std::string>{"OnDisable P", "OnDisable Ch", "OnDestroy Ch", "OnDestroy P"}));
    EXPECT_EQ(eng::World::FindByName("P"), nullptr);
    // Runs a frame after the removal, to show that the update loop copes with both objects gone.
    Step();
}

TEST_F(ObjectModel, UsingAMissingReferenceEndsOnlyThatCallback) {
    ExpectMissingRefs();
    class User : public eng::Component {
    public:
        void Update() override {
            ++calls;
            target->SetName("boom");  // target died: this ends the callback here
            ++after;
        }
        eng::Ref<eng::GameObject> target;
        int calls = 0, after = 0;
    };
    auto* dead = eng::GameObject::Create("Dead");
    auto* user = eng::GameObject::Create("U")->AddComponent<User>();
    user->target = dead;
    auto* other = eng::GameObject::Create("O")->AddComponent<Recorder>();
    eng::DestroyImmediate(dead);
    Step(2);
    // Both frames enter Update and leave it at the dead target, so after stays 0. The component is
    // not switched off by the failure, and the Recorder on O still gets its two updates.
    EXPECT_EQ(user->calls, 2);
    EXPECT_EQ(user->after, 0);
    EXPECT_EQ(other->updates, 2);
    EXPECT_EQ(CountLogged("Missing reference"), 2);
}

TEST_F(ObjectModel, RefNeverAliasesAReusedSlot) {
    auto* a = eng::GameObject::Create("a");
    eng::Ref<eng::GameObject> ra(a);
    eng::DestroyImmediate(a);
    // A frame passes before b is created, giving the engine the chance to release a and hand its
    // place to b. The old reference must stay null even then.
    Step();
    auto* b = eng::GameObject::Create("b");
    EXPECT_EQ(ra, nullptr);
    EXPECT_NE(eng::Ref<eng::GameObject>(b), nullptr);
}

TEST_F(ObjectModel, LookupsFollowHierarchyOrderAndSkipInactive) {
    auto* a = eng::GameObject::Create("Same");
    a->SetActive(false);
    auto* root = eng::GameObject::Create("Root");
    auto* b = eng::GameObject::Create("Same", root->transform());
    b->SetTag("Player");
    auto* c1 = eng::GameObject::Create("C1", root->transform());
    c1->AddComponent<Recorder>();
    // The inactive a has the same name and was created first, so a lookup that did not skip
    // inactive objects would return it instead of b.
    EXPECT_EQ(eng::World::FindByName("Same"), b);
    EXPECT_EQ(eng::World::FindByTag("Player"), b);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), c1->GetComponent<Recorder>());
    // The upward search begins at the object itself, so c1 finds its own transform rather than
    // Root's.
    EXPECT_EQ(c1->GetComponentInParent<eng::Transform>(), c1->transform());
    EXPECT_EQ(root->transform()->Find("C1"), c1->transform());
    EXPECT_EQ(root->transform()->Find("Nope"), nullptr);
    EXPECT_EQ(eng::World::FindAll<Recorder>().size(), 1u);
    // A Recorder on an inactive object leaves the default count at 1; passing true includes it and
    // gives 2.
    a->AddComponent<Recorder>();
    EXPECT_EQ(eng::World::FindAll<Recorder>().size(), 1u);
    EXPECT_EQ(eng::World::FindAll<Recorder>(true).size(), 2u);
}

TEST_F(ObjectModel, ParentingKeepsWorldPoseOrLocalValues) {
    auto* p = eng::GameObject::Create("P");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    auto* c = eng::GameObject::Create("C");
    c->transform()->SetPosition({12, 0, 0});
    c->transform()->SetParent(p->transform(), true);
    EXPECT_EQ(c->transform()->position(), eng::Vec3(12, 0, 0));
    // Keeping the world pose means solving for the local one: (12 - 10) / 2 = 1, with the parent
    // at 10 and scaled by 2.
    EXPECT_EQ(c->transform()->localPosition(), eng::Vec3(1, 0, 0));
    auto* d = eng::GameObject::Create("D");
    d->transform()->SetLocalPosition({1, 1, 0});
    d->transform()->SetParent(p->transform(), false);
    // Here the local values are kept and the world position moves: 10 + 1 * 2 = 12 in x and 0 + 1
    // * 2 = 2 in y.
    EXPECT_EQ(d->transform()->position(), eng::Vec3(12, 2, 0));
    p->transform()->SetEulerAngles({0, 0, 90});
    // The local offset (1, 0, 0) scales to (2, 0, 0), turns 90 degrees about z into (0, 2, 0), and
    // is added to the parent's (10, 0, 0).
    EXPECT_EQ(c->transform()->position(), eng::Vec3(10, 2, 0));
    EXPECT_EQ(c->transform()->InverseTransformPoint(c->transform()->position()), eng::Vec3(0, 0, 0));
}

TEST_F(ObjectModel, KeptObjectsSurviveAnUnload) {
    auto* scene = eng::World::CreateScene("Level");
    eng::World::SetActiveScene(scene);
    auto* keep = eng::GameObject::Create("Keep");
    eng::GameObject::Create("Gone")->AddComponent<Recorder>();
    // Has to come before the unload. The pointer comparison at the end shows that the very same
    // object survives, not a copy, while Gone is already unfindable without another frame.
    eng::KeepAcrossLoads(keep);
    eng::World::UnloadScene(scene);
    EXPECT_EQ(eng::World::FindByName("Gone"), nullptr);
    EXPECT_EQ(eng::World::FindByName("Keep"), keep);
}

}  // namespace
