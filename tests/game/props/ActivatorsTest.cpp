// Late activation, cycling displays and enabling components by type, played frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "game/fx/FlashDestroyer.h"
#include "game/props/Activators.h"
#include "support/EngineFixture.h"

namespace {

using namespace zot;
// At this step, frame counts read as hundredths of a second: 48 frames are 0.48 s.
constexpr float kDt = 0.01f;

struct BasePart : eng::Component {};
struct DerivedPart : BasePart {};
// DerivedPart is registered with BasePart as its parent, which tells the engine's type matching
// about the inheritance tested at the end.
const auto kRegBasePart = eng::Register<BasePart, eng::Component>("ActivatorsTestBasePart");
const auto kRegDerivedPart = eng::Register<DerivedPart, BasePart>("ActivatorsTestDerivedPart");

class Activators : public test::EngineFixture {};

TEST_F(Activators, DelayActivatorActivatesWithinTheRangeAndIgnoresAMissingTarget) {
    eng::GameObject* target = eng::GameObject::Create("late");
    target->SetActive(false);
    eng::GameObject* go = eng::GameObject::Create("activator");
    auto* da = go->AddComponent<DelayActivator>();
    da->target = target;
    da->delay = {0.5f, 1.0f};
    // The delay is drawn between 0.5 and 1.0 s, so the checks stand on either side of the range:
    // 0.48 s is before the earliest start and 1.03 s after the latest. They hold for any draw.
    Step(48, kDt);
    EXPECT_FALSE(target->activeSelf());
    Step(55, kDt);
    EXPECT_TRUE(target->activeSelf());

    auto* none = eng::GameObject::Create("none")->AddComponent<DelayActivator>();
    // Equal ends fix the delay at 0.1 s, so the 20 frames below run well past the moment when the
    // absent target would be activated.
    none->delay = {0.1f, 0.1f};
    Step(20, kDt);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Activators, TicTacCyclesAndResumesWhereItStopped) {
    // The batch lets the list and the delay be set before the component starts its cycle.
    eng::World::BeginActivationBatch();
    eng::GameObject* a = eng::GameObject::Create("a");
    eng::GameObject* b = eng::GameObject::Create("b");
    eng::GameObject* c = eng::GameObject::Create("c");
    eng::GameObject* host = eng::GameObject::Create("tictac");
    auto* tt = host->AddComponent<TicTac>();
    tt->objs = {a, b, c};
    tt->delay = 0.5f;
    eng::World::EndActivationBatch();
    // Joins the letters of all visible objects, so a result of one letter also proves that the
    // other two are hidden.
    auto shown = [&] {
        return std::string(a->activeSelf() ? "a" : "") + (b->activeSelf() ? "b" : "") + (c->activeSelf() ? "c" : "");
    };
    Step(1, kDt);
    EXPECT_EQ(shown(), "a");
    // 56 frames have now run, 0.56 s, which covers the change at 0.5 s but not the one at 1.0 s.
    Step(55, kDt);
    EXPECT_EQ(shown(), "b");
    host->SetActive(false);
    // Two seconds would be four changes if the cycle went on running while its object was off.
    Step(200, kDt);
    EXPECT_EQ(shown(), "b") << "the cycle stops with its object";
    host->SetActive(true);
    // Checked without a Step: the next object is shown during activation itself, not after another
    // delay.
    EXPECT_EQ(shown(), "c") << "continues with the next index";
    Step(55, kDt);
    EXPECT_EQ(shown(), "a");

    // One object stays shown; an empty list only waits.
    eng::World::BeginActivationBatch();
    eng::GameObject* solo = eng::GameObject::Create("solo");
    auto* one = eng::GameObject::Create("one")->AddComponent<TicTac>();
    one->objs = {solo};
    one->delay = 0.2f;
    auto* empty = eng::GameObject::Create("empty")->AddComponent<TicTac>();
    empty->delay = 0.2f;
    eng::World::EndActivationBatch();
    // Half a second spans two changes at 0.2 s each, and both must lead back to the same object
    // without hiding it.
    for (int i = 0; i < 5; ++i) {
        Step(10, kDt);
        EXPECT_TRUE(solo->activeSelf());
    }
    EXPECT_EQ(empty->index, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Activators, EnableComponentOfTypeEnablesTheFirstMatchIncludingDerivedTypes) {
    eng::GameObject* model = eng::GameObject::Create("model");
    auto* kind = model->AddComponent<eng::MeshRenderer>();
    // Switched off on purpose: the model only supplies a type, and its own enabled state must not
    // be copied to the targets.
    kind->SetEnabled(false);
    eng::GameObject* t1 = eng::GameObject::Create("t1");
    auto* m1 = t1->AddComponent<eng::MeshRenderer>();
    auto* m1b = t1->AddComponent<eng::MeshRenderer>();
    m1->SetEnabled(false);
    m1b->SetEnabled(false);
    eng::GameObject* t2 = eng::GameObject::Create("t2");  // lacks the component: skipped
    eng::GameObject* t3 = eng::GameObject::Create("t3");
    auto* other = t3->AddComponent<FlashRenderer>();
    other->SetEnabled(false);

    eng::World::BeginActivationBatch();
    eng::GameObject* go = eng::GameObject::Create("enabler");
    auto* e = go->AddComponent<EnableComponentOfType>();
    e->component = kind;
    e->targetObjects = {t1, t2, t3, nullptr};
    // Ending the batch activates the enabler, which does its work on its own, with no explicit
    // call.
    eng::World::EndActivationBatch();
    EXPECT_TRUE(m1->enabled());
    EXPECT_FALSE(m1b->enabled()) << "only the first match";
    EXPECT_FALSE(other->enabled()) << "another type stays off";

    // A base-type model matches derived components; unrelated components before it are passed over.
    eng::GameObject* t4 = eng::GameObject::Create("t4");
    auto* unrelated = t4->AddComponent<FlashDestroyer>();
    auto* derived = t4->AddComponent<DerivedPart>();
    unrelated->SetEnabled(false);
    derived->SetEnabled(false);
    e->component = eng::GameObject::Create("baseModel")->AddComponent<BasePart>();
    e->targetObjects = {t4};
    // The enabler is already active, so the new model and targets are applied by calling the
    // method directly.
    e->EnableComponents();
    EXPECT_FALSE(unrelated->enabled());
    EXPECT_TRUE(derived->enabled());
}
}  // namespace
