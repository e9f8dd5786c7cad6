// Render components configured from content fields, the way scenes and templates set them up.
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/render/Effects.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "support/RenderFixture.h"

namespace {

// Every test here drives components through eng::Registry, eng::LoadFields or a template instead
// of calling setters, so what is checked is the path from JSON text to working component. The
// fixture base supplies the frame stepping, pixel reads and the collected warnings and errors that
// the tests use.
class FieldTest : public test::RenderFixture {
protected:
    // Creates T on `go` the way the scene loader does: by class name, fields loaded, then added.
    template <class T>
    T* Load(eng::GameObject* go, const char* className, const char* json) {
        // The new component is owned by this local until AddComponent takes it over. Loading the
        // fields before that hand-over means that whatever the component does on being added
        // already sees the configured values rather than its defaults.
        auto made = eng::Registry::Create<eng::Component>(className);
        EXPECT_TRUE(made) << className;
        // EXPECT_TRUE records a failure but carries on, and gtest's ASSERT macros cannot be used
        // in a function that returns a value, so this explicit return is what keeps a null
        // component from being dereferenced below.
        if (!made) return nullptr;
        eng::LoadContext ctx;
        // LoadFields returns the number of problems it met, so 0 means that each field in the JSON
        // was accepted.
        EXPECT_EQ(eng::LoadFields(*made, *eng::Registry::Find(className), eng::Json::parse(json), ctx), 0) << json;
        // The cast gives null when className names a type that is not a T, which is why callers
        // assert on the result before using it. The returned pointer does not own the component.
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
    // With an orthographic size of 1.2 the camera sees only y from -1.2 to 1.2, so lowering the
    // hero by 7.4 brings a point about 7.4 units above its origin, the head, to the screen centre.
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
    // The clip and the pixel are checked only after a frame has run, since the animator is asked
    // to start by itself and nothing here calls play.
    Step();
    ASSERT_TRUE(a->currentClip());
    EXPECT_EQ(a->currentClip()->name, "idle") << "the library's default clip";
    // The camera clears to black, whose blue is 0, so a value above 100 has to come from the
    // sprite.
    EXPECT_GT(int(At(0, 0).b), 100) << "the head is drawn at the screen centre";
}

TEST_F(FieldTest, AFrameSetByCodeBeforeTheFirstAwakeWinsOverTheNamedOne) {
    // An object that starts switched off: content names a frame, code picks another before it wakes.
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "set by name" : "set by id");
        auto* slot = eng::GameObject::Create("slot");
        // Switching the object off has to come before Load; otherwise the sprite would wake as it
        // is added and there would be no gap in which code could choose a frame.
        slot->SetActive(false);
        auto* s = Load<eng::ToolkitSprite>(slot, "ToolkitSprite",
                                           R"({"collection": "placeholder_hero", "spriteName": "punch_04"})");
        ASSERT_TRUE(s && s->collection());
        const int named = s->collection()->FindId("punch_04");
        // Picks an id that is sure to differ from the named one: if the name resolves to 0 the
        // choice is 1, and if it resolves to 5 the choice is 0. Were the two equal, the check
        // after waking could not tell which one won.
        const int chosen = named == 0 ? 1 : 0;
        ASSERT_GE(named, 0);
        if (byName) ASSERT_TRUE(s->SetSprite(s->collection()->GetFrame(chosen)->name));
        else s->SetSprite(chosen);
        // Activation is the first awake, the moment at which the name from content could overwrite
        // the frame chosen above.
        slot->SetActive(true);
        EXPECT_EQ(s->spriteId(), chosen);
    }
    // Nothing set by code: the named frame is taken when it wakes.
    auto* slot = eng::GameObject::Create("slot");
    // The counterpart to the loop: without it, a sprite that ignored its named frame altogether
    // would still pass.
    slot->SetActive(false);
    auto* s = Load<eng::ToolkitSprite>(slot, "ToolkitSprite",
                                       R"({"collection": "placeholder_hero", "spriteName": "punch_04"})");
    ASSERT_TRUE(s);
    slot->SetActive(true);
    EXPECT_EQ(s->CurrentSpriteName(), "punch_04");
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
    // This component is never added to an object, so `made` keeps ownership and the fields are
    // read back through a plain cast.
    int problems = eng::LoadFields(*made, *eng::Registry::Find("Light"),
                                   eng::Json::parse(R"({"type": "Sideways", "range": 53})"), ctx);
    EXPECT_EQ(problems, 1);
    EXPECT_FLOAT_EQ(dynamic_cast<eng::Light*>(made.get())->range, 53);
    // The bad value was deliberate, so whatever it reported is dropped here instead of being left
    // in the fixture's lists.
    warnings.clear();
    errors.clear();
}

// A game camera drawing into a named picture, a screen camera in the right half
// of the display showing it on a quad: all of it from content, the way a level
// sets up its two cameras.
TEST_F(FieldTest, CamerasDrawIntoNamedPicturesThatMaterialsShow) {
    // Masks are bit sets over layers: 16 is 1 << 4, so GameCamera looks at layer 4 alone, while
    // ScreenCamera's mask of 1 takes layer 0, where Screen sits. Trail and Splash are on layer 2,
    // bit value 4, which neither mask contains, so they test loading without disturbing the pixels
    // checked later. Nothing drawable is on layer 4, so GameView ends up holding just the green
    // clear colour.
    eng::Template rig("test/rig", eng::Json::parse(R"({
      "name": "Rig",
      "children": [
        {"name": "GameCamera", "layer": 4, "transform": {"position": [0, 0, -10]},
         "components": [{"class": "Camera", "fields": {
            "targetTexture": {"name": "GameView", "width": 16, "height": 16}, "orthographicSize": 8,
            "cullingMask": 16, "depth": -5, "backgroundColor": "#00FF00"}}]},
        {"name": "ScreenCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"class": "Camera", "fields": {
            "rect": [0.5, 0, 0.5, 1], "orthographicSize": 24, "cullingMask": 1, "backgroundColor": "#000000"}}]},
        {"name": "Screen",
         "components": [{"class": "MeshRenderer", "fields": {
            "mesh": {"quad": [8, 8]},
            "material": {"shader": "Sprite/Default", "values": {"_MainTex": {"renderTexture": "GameView"}}}}}]},
        {"name": "Trail", "layer": 2,
         "components": [{"class": "LineStrip", "fields": {"positions": [[-1, 0, 0], [1, 0, 0], [1, 1, 0]]}}]},
        {"name": "Floor"},
        {"name": "Splash", "layer": 2,
         "components": [{"class": "ParticleSystem", "fields": {
            "collision": {"enabled": true, "type": "Planes", "planes": ["Floor"], "bounce": 0.5},
            "texture": {"renderTexture": "GameView"}, "textureRect": {"width": 8, "height": 8}}}]}
      ]})"));
    eng::GameObject* root = eng::Instantiate(rig);
    ASSERT_TRUE(root);
    // Empty lists show that the references by name, to GameView and to Floor, were resolved while
    // the rig was being built.
    EXPECT_TRUE(errors.empty() && warnings.empty()) << (warnings.empty() ? "" : warnings[0]);
    auto* game = root->transform()->Find("GameCamera")->gameObject()->GetComponent<eng::Camera>();
    auto* screen = root->transform()->Find("ScreenCamera")->gameObject()->GetComponent<eng::Camera>();
    ASSERT_TRUE(game && screen);
    auto picture = eng::RenderTexture::FindNamed("GameView");
    ASSERT_TRUE(picture);
    // Compares identity, not contents: camera, material and particle system must all hold the one
    // picture registered under this name, or the quad would show something the camera never drew
    // into.
    EXPECT_EQ(game->targetTexture(), picture);
    EXPECT_EQ(picture->width(), 16) << "the size the camera declared";
    EXPECT_EQ(screen->rect().x, 0.5f);
    EXPECT_EQ(screen->pixelWidth(), W / 2);
    auto* quad = root->transform()->Find("Screen")->gameObject()->GetComponent<eng::MeshRenderer>();
    EXPECT_EQ(quad->sharedMaterial()->mainTexture(), picture) << "the same picture, by name";
    EXPECT_EQ(root->transform()->Find("Trail")->gameObject()->GetComponent<eng::LineStrip>()->positionCount(), 3);
    auto* splash = root->transform()->Find("Splash")->gameObject()->GetComponent<eng::ParticleSystem>();
    // Asserted rather than expected, because the next line indexes element 0.
    ASSERT_EQ(splash->collision.planes.size(), 1u);
    EXPECT_EQ(splash->collision.planes[0].Get(), root->transform()->Find("Floor"));
    EXPECT_EQ(splash->texture, picture);
    EXPECT_EQ(splash->textureRect.height, 8.0f);
    Step();
    // The screen camera's half: 1 unit per pixel, centred on pixel column 48.
    EXPECT_TRUE(test::Near(Px(48, 24), eng::Color32(0, 255, 0))) << test::Describe(Px(48, 24));
    // The quad is 8 units wide, so at this scale it covers about columns 44 to 52. Column 58 lies
    // 10 units right of centre, beyond its edge, and shows the screen camera's black background.
    EXPECT_TRUE(test::Near(Px(58, 24), eng::Color32(0, 0, 0))) << test::Describe(Px(58, 24));

    // A copy of a live object shares the very material and mesh; a copied camera
    // draws into the same picture.
    eng::GameObject* copy = eng::Instantiate(quad->gameObject());
    auto* copied = copy->GetComponent<eng::MeshRenderer>();
    EXPECT_EQ(copied->sharedMaterial(), quad->sharedMaterial());
    EXPECT_EQ(copied->mesh, quad->mesh);
    EXPECT_EQ(eng::Instantiate(game->gameObject())->GetComponent<eng::Camera>()->targetTexture(), picture);
}

TEST_F(FieldTest, RectsMeshesAndPicturesRefuseBadValues) {
    // `problems` is the exact count LoadFields must return for the JSON, so a value reported twice
    // fails just as one that slips through does.
    struct Case {
        const char* className;
        const char* json;
        int problems;
    };
    // Each row holds a single mistake. In the second, x is valid and only the width "half" is
    // counted; in the mesh with two vertices the valid indices are 0 and 1, so the triangle's
    // index 2 points past the end.
    const Case cases[] = {
        {"Camera", R"({"rect": [0, 0, 1]})", 1},
        {"Camera", R"({"rect": {"x": 0.25, "width": "half"}})", 1},
        {"Camera", R"({"targetTexture": {"width": 16}})", 1},  // no name
        {"Camera", R"({"targetTexture": {"name": "Big", "width": 99999, "height": 4}})", 1},
        {"MeshRenderer", R"({"mesh": "Cube"})", 1},
        {"MeshRenderer", R"({"mesh": {"vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1, 2]}})", 1},
        {"MeshRenderer", R"({"material": {"values": {"_MainTex": {"renderTexture": 3}}}})", 1},
        {"ParticleSystem", R"({"texture": "no_such_collection"})", 1},
    };
    for (const Case& c : cases) {
        auto made = eng::Registry::Create<eng::Component>(c.className);
        eng::LoadContext ctx;
        EXPECT_EQ(eng::LoadFields(*made, *eng::Registry::Find(c.className), eng::Json::parse(c.json), ctx), c.problems)
            << c.json;
    }
    // Keys left out keep their values.
    auto made = eng::Registry::Create<eng::Component>("Camera");
    eng::LoadContext ctx;
    // The object form of rect changes just the keys it names: x becomes 0.25, while width and
    // height stay at the 1 a new camera starts with.
    EXPECT_EQ(eng::LoadFields(*made, *eng::Registry::Find("Camera"), eng::Json::parse(R"({"rect": {"x": 0.25}})"), ctx),
              0);
    eng::Rect r = dynamic_cast<eng::Camera*>(made.get())->rect();
    EXPECT_EQ(r.x, 0.25f);
    EXPECT_EQ(r.width, 1.0f);
    EXPECT_EQ(r.height, 1.0f);
    warnings.clear();
    errors.clear();
}

}  // namespace
