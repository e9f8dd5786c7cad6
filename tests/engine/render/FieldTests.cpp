// Render components configured from content fields, the way scenes and templates set them up.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Fields.h"
#include "engine/render/Effects.h"
#include "engine/render/SpriteAnimator.h"

namespace {

// Builds render components from JSON text and checks the values they end up with. Load makes a
// component by class name through the registry, fills its fields, hands it to the game object and
// returns it as the expected type. The first test puts a camera, a sprite and its animator
// together, steps once and reads a pixel back. The second follows nested particle and material
// fields, then counts the problems a bad value causes.
class FieldTest : public test::RenderFixture {
protected:
    // Creates T on `go` the way the scene loader does: by class name, fields loaded, then added.
    template <class T>
    T* Load(eng::GameObject* go, const char* className, const char* json) {
        auto made = eng::Registry::Create<eng::Component>(className);
        EXPECT_TRUE(made) << className;
        // EXPECT_TRUE records a failure and carries on, so this return keeps the dereference below
        // from running on an empty pointer.
        if (!made) return nullptr;
        eng::LoadContext ctx;
        EXPECT_EQ(eng::LoadFields(*made, *eng::Registry::Find(className), eng::Json::parse(json), ctx), 0) << json;
        // The cast gives null when the class registered under className is not a T, which is why
        // callers assert the result before using it. The move leaves made empty, so the caller
        // gets a borrowed pointer.
        return dynamic_cast<T*>(go->AddComponent(std::move(made)));
    }
};

TEST_F(FieldTest, SceneFieldsBuildACameraASpriteAndItsAnimator) {
    auto* camObj = eng::GameObject::Create("cam");
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = Load<eng::Camera>(camObj, "Camera",
                                  R"({"orthographicSize": 1.2, "backgroundColor": "#000000", "clearFlags": "SolidColor",
                                      "cullingMask": 1, "depth": 2})");
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 1.2f);
    EXPECT_EQ(cam->cullingMask(), 1u);

    auto* hero = eng::GameObject::Create("hero");
    hero->transform()->SetPosition({0, -7.4f, 0});
    auto* s = Load<eng::ToolkitSprite>(hero, "ToolkitSprite",
                                       R"({"collection": "placeholder_hero", "spriteName": "punch_04", "flipX": true,
                                           "sortingOrder": 3})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->CurrentSpriteName(), "punch_04") << "the name resolves once the collection is there";
    EXPECT_TRUE(s->flipX());
    EXPECT_EQ(s->sortingOrder(), 3);
    auto* a = Load<eng::SpriteAnimator>(hero, "SpriteAnimator",
                                        R"({"library": "placeholder_hero", "playAutomatically": true})");
    ASSERT_TRUE(a);
    Step();
    ASSERT_TRUE(a->currentClip());
    EXPECT_EQ(a->currentClip()->name, "idle") << "the library's default clip";
    EXPECT_GT(int(At(0, 0).b), 100) << "the head is drawn at the screen centre";
}

TEST_F(FieldTest, MaterialsAndParticleModulesFromContent) {
    auto* go = eng::GameObject::Create("fx");
    auto* ps =
        Load<eng::ParticleSystem>(go, "ParticleSystem",
                                  R"({"main": {"startLifetime": 2, "startColor": "#FF0000", "simulationSpace": "Local"},
                                             "emission": {"rateOverTime": 5},
                                             "shape": {"type": "Circle", "radius": 0.5},
                                             "material": {"shader": "Particles/Additive", "values": {"_TintColor": [1, 0.5, 0, 1]}}})");
    ASSERT_TRUE(ps);
    EXPECT_FLOAT_EQ(ps->main.startLifetime, 2);
    EXPECT_EQ(ps->main.simulationSpace, eng::ParticleSystem::Space::Local);
    EXPECT_EQ(ps->shape.type, eng::ParticleSystem::ShapeType::Circle);
    ASSERT_TRUE(ps->sharedMaterial());
    EXPECT_EQ(ps->sharedMaterial()->shader()->name(), "Particles/Additive");
    EXPECT_EQ(ps->sharedMaterial()->GetColor("_TintColor"), eng::Color(1, 0.5f, 0, 1));

    // A bad value is one problem; the rest of the fields still load.
    auto made = eng::Registry::Create<eng::Component>("Light");
    eng::LoadContext ctx;
    // Called directly because Load expects zero problems. Of the two fields only type is bad, so
    // the count is 1 and range still becomes 53.
    int problems = eng::LoadFields(*made, *eng::Registry::Find("Light"),
                                   eng::Json::parse(R"({"type": "Sideways", "range": 53})"), ctx);
    EXPECT_EQ(problems, 1);
    // This light is never added to a game object, so made still owns it and the pointer is valid
    // only as long as made is.
    EXPECT_FLOAT_EQ(dynamic_cast<eng::Light*>(made.get())->range, 53);
    warnings.clear();
    errors.clear();
}

}  // namespace
