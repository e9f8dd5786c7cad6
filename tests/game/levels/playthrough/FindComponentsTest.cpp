// The driver's own look over the world finds the components the engine's FindAll and FindFirst find, in the
// same order, whatever order the classes are first asked about in: the driver's choices, and so every seeded
// run, depend on that order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/FindComponents.h"

namespace {

class Base : public eng::Component {};
class Derived : public Base {};
class Other : public eng::Component {};

const auto regBase = eng::Register<Base, eng::Component>("FindComponentsTest_Base");
const auto regDerived = eng::Register<Derived, Base>("FindComponentsTest_Derived");
const auto regOther = eng::Register<Other, eng::Component>("FindComponentsTest_Other");

class FindComponents : public test::EngineFixture {
protected:
    template <class T>
    static void SameAsTheEngine() {
        for (bool inactive : {false, true}) {
            EXPECT_EQ(playthrough::FindAll<T>(inactive), eng::World::FindAll<T>(inactive)) << inactive;
            EXPECT_EQ(playthrough::FindFirst<T>(inactive), eng::World::FindFirst<T>(inactive)) << inactive;
        }
    }
};

TEST_F(FindComponents, FindTheEnginesComponentsInItsOrder) {
    auto* a = eng::GameObject::Create("A");
    a->AddComponent<Other>();
    a->AddComponent<Derived>();
    auto* b = eng::GameObject::Create("B", a->transform());
    b->AddComponent<Base>();
    b->AddComponent<Other>();
    auto* hidden = eng::GameObject::Create("Hidden", b->transform());
    hidden->AddComponent<Derived>();
    hidden->SetActive(false);
    auto* c = eng::GameObject::Create("C");
    c->AddComponent<Base>()->SetEnabled(false);
    c->AddComponent<Derived>();
    auto* gone = eng::GameObject::Create("Gone");
    eng::World::Destroy(gone->AddComponent<Base>());
    Step();

    // Asked in one order, then again in another: the classes' answers are kept between asks.
    SameAsTheEngine<Base>();
    SameAsTheEngine<Derived>();
    SameAsTheEngine<Other>();
    SameAsTheEngine<Other>();
    SameAsTheEngine<Base>();
    EXPECT_EQ(playthrough::FindAll<Base>().size(), 3u) << "on A, B and C, the disabled one and the hidden left out";
    EXPECT_EQ(playthrough::FindAll<Base>(true).size(), 5u);
    EXPECT_EQ(playthrough::FindFirst<Base>(), a->GetComponent<Derived>());
}

}  // namespace
