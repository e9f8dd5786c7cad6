// Scene and template files: fields and references arriving from JSON, wake order, template instances and
// copies of live objects, prototypes, the checker's pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "SceneTestSupport.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

using namespace eng;
using scenetest::Area;
using scenetest::Facing;
using scenetest::Journal;
using scenetest::Probe;
using scenetest::Receiver;

namespace {

class SceneLoad : public scenetest::SceneTest {};

GameObject* Find(std::string_view path) {
    for (Scene* s : World::Scenes())
        for (GameObject* r : s->roots()) {
            const std::size_t slash = path.find('/');
            if (r->name() != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return r;
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
    return nullptr;
}

TEST_F(SceneLoad, FieldsAndCrossReferencesArriveFromJson) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("FIELDS"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "FIELDS");

    GameObject* game = Find("_GAME");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->tag(), "GameController");
    EXPECT_EQ(game->layer(), 3);
    GameObject* hero = Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->transform()->localPosition() == Vec3(1, 2, 3));
    EXPECT_NEAR(hero->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(hero->transform()->localScale() == Vec3(2, 2, 2));

    auto* p = hero->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->count, 7);
    EXPECT_TRUE(p->open);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->facing, Facing::LEFT);
    EXPECT_TRUE(p->offset == Vec2(1, 2));
    EXPECT_TRUE(p->pos == Vec3(1, 2, 3));
    EXPECT_NEAR(p->rot.eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
    EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p->curve.Evaluate(0.5f), 5.0f);
    EXPECT_EQ(p->curve.postWrapMode(), WrapMode::Loop);
    EXPECT_NEAR(p->gradient.Evaluate(1.0f).b, 1.0f, 1e-5f);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->areas.size(), 2u);
    EXPECT_TRUE(p->areas[0].size == Vec3(2, 2, 2));
    EXPECT_EQ(p->areas[0].anchor.Get(), game);
    EXPECT_EQ(p->areas[1].label, "b");
    EXPECT_TRUE(p->areas[1].size == Vec3(1, 1, 1));  // not in the file: the default stays
    EXPECT_EQ(p->area.anchor.Get(), Find("Hero/Weapon"));

    // References, including one to an object created after the field was read.
    EXPECT_EQ(p->target.Get(), Find("_GAME/BeatEmUp"));
    GameObject* sidekick = Find("Sidekick");
    ASSERT_NE(sidekick, nullptr);
    EXPECT_EQ(p->partner.Get(), sidekick->GetComponent<Probe>());
    EXPECT_EQ(p->targetTransform.Get(), Find("Hero/Weapon")->transform());
    ASSERT_EQ(p->targets.size(), 2u);
    EXPECT_EQ(p->targets[1].Get(), sidekick);
    EXPECT_EQ(p->prefab.path(), "HUD/x");
    EXPECT_TRUE(p->targetAtAwake);

    // The scene event reaches the receiver with the event's own argument.
    p->onOpen.Raise(42);
    EXPECT_EQ(Find("_GAME/BeatEmUp")->GetComponent<Receiver>()->got, (std::vector<std::string>{"int 42"}));

    // Inactive object and disabled component: loaded, not woken; a bad value leaves the rest loading.
    EXPECT_FALSE(sidekick->activeSelf());
    auto* sp = sidekick->GetComponent<Probe>();
    EXPECT_FALSE(sp->enabled());
    EXPECT_FALSE(sp->awoken());
    EXPECT_EQ(sp->count, 1);
    EXPECT_EQ(sp->facing, Facing::RIGHT);  // enum by number
    EXPECT_FLOAT_EQ(sp->speed, 0.0f);

    // One line each for the unknown class, the unknown field and the bad value.
    EXPECT_EQ(CountLogged("unknown class \"NoSuchClass\""), 1);
    EXPECT_EQ(CountLogged("Unknown field \"bogus\""), 1);
    EXPECT_EQ(CountLogged("Bad value for field \"speed\""), 1);
    EXPECT_EQ(hero->components().size(), 2u);  // transform and the probe
}

TEST_F(SceneLoad, EveryAwakeOfALoadRunsBeforeAnyOnEnable) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("ORDER"));
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Awake:A", "Awake:B", "Awake:C", "OnEnable:A", "OnEnable:B", "OnEnable:C"}));
    EXPECT_TRUE(Find("A")->GetComponent<Probe>()->targetAtAwake);
}

TEST_F(SceneLoad, TemplateInstancesAreIndependentAndReferenceIntoThemselves) {
    auto t = Resources::Load<Template>("Pair");
    ASSERT_NE(t, nullptr);
    World::CreateScene("Test");
    GameObject* a = Instantiate(t, Vec3(1, 0, 0), Quat::identity());
    GameObject* b = Instantiate(t);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Pair(Clone)");
    EXPECT_TRUE(a->transform()->position() == Vec3(1, 0, 0));

    for (GameObject* root : {a, b}) {
        Probe* left = root->transform()->Find("Left")->gameObject()->GetComponent<Probe>();
        GameObject* right = root->transform()->Find("Right")->gameObject();
        EXPECT_EQ(left->target.Get(), root);
        EXPECT_EQ(left->partner.Get(), right->GetComponent<Probe>());
        EXPECT_EQ(left->targets[1].Get(), right);
        EXPECT_EQ(left->area.anchor.Get(), right);
        EXPECT_TRUE(left->awoken());
        left->onOpen.Raise(0);
        EXPECT_EQ(right->GetComponent<Receiver>()->got, (std::vector<std::string>{"object Left"}));
    }
    // Independent: changing one copy leaves the other alone.
    a->GetComponent<Probe>()->count = 99;
    EXPECT_EQ(b->GetComponent<Probe>()->count, 2);
    // All of a's Awakes ran before its OnEnables, inside the call.
    EXPECT_EQ(Journal()[0], "Awake:Pair(Clone)");
    EXPECT_EQ(Journal()[3], "OnEnable:Pair(Clone)");
}

TEST_F(SceneLoad, TemplateInstanceInASceneTakesOverridesAndExtraChildren) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("INSTANCES"));
    GameObject* pair = Find("PairA");
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->transform()->position() == Vec3(5, 0, 0));
    Probe* left = Find("PairA/Left")->GetComponent<Probe>();
    EXPECT_FLOAT_EQ(left->speed, 9.0f);
    ASSERT_EQ(left->targets.size(), 1u);
    EXPECT_EQ(left->targets[0].Get(), Find("Other"));                            // override: path from the scene
    EXPECT_EQ(left->partner.Get(), Find("PairA/Right")->GetComponent<Probe>());  // template: from its root
    EXPECT_NE(Find("PairA/Extra"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneLoad, TemplateVariantOverridesResolveFromTheVariantsRoot) {
    World::CreateScene("Test");
    GameObject* v = Instantiate(Resources::Load<Template>("PairVariant"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->name(), "Variant(Clone)");
    Probe* right = v->transform()->Find("Right")->gameObject()->GetComponent<Probe>();
    EXPECT_EQ(right->label, "variant");
    EXPECT_EQ(right->target.Get(), v->transform()->Find("Left")->gameObject());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SceneLoad, CopyOfALiveObjectTakesCurrentValuesAndRemapsInternalReferences) {
    World::CreateScene("Test");
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = Instantiate(Resources::Load<Template>("Pair"), Vec3(2, 0, 0), Quat::identity());
    Probe* left = root->transform()->Find("Left")->gameObject()->GetComponent<Probe>();
    left->speed = 7.5f;
    left->targets.push_back(Ref<GameObject>(outside));
    root->transform()->Find("Right")->gameObject()->SetActive(false);

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Pair(Clone)(Clone)");
    EXPECT_TRUE(copy->transform()->position() == Vec3(2, 0, 0));
    Probe* cl = copy->transform()->Find("Left")->gameObject()->GetComponent<Probe>();
    GameObject* cr = copy->transform()->Find("Right")->gameObject();
    EXPECT_FLOAT_EQ(cl->speed, 7.5f);
    EXPECT_FALSE(cr->activeSelf());
    EXPECT_EQ(cl->target.Get(), copy);
    EXPECT_EQ(cl->partner.Get(), cr->GetComponent<Probe>());
    ASSERT_EQ(cl->targets.size(), 3u);
    EXPECT_EQ(cl->targets[2].Get(), outside);  // outside the copy: stays
    // Scene event target and constant object argument point into the copy too.
    ASSERT_EQ(cl->onOpen.calls.size(), 1u);
    EXPECT_EQ(cl->onOpen.calls[0].target.Get(), cr->GetComponent<Receiver>());
    EXPECT_EQ(std::get<Ref<Object>>(cl->onOpen.calls[0].constant).Get(), cl->gameObject());

    // Copy of a component returns the copy's matching component.
    Probe* single = Instantiate(left);
    ASSERT_NE(single, nullptr);
    EXPECT_NE(single, left);
    EXPECT_FLOAT_EQ(single->speed, 7.5f);
    EXPECT_EQ(single->gameObject()->name(), "Left(Clone)");
}

TEST_F(SceneLoad, PrototypeReadsTemplateDataWithoutHooks) {
    auto t = Resources::Load<Template>("HUD/x");
    ASSERT_NE(t, nullptr);
    const Probe* p = t->Prototype<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->label, "marker");
    EXPECT_FLOAT_EQ(p->speed, 4.0f);
    EXPECT_EQ(t->Prototype<Probe>(), p);  // built once
    EXPECT_EQ(t->Prototype<Receiver>(), nullptr);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(SceneLoad, CheckerCountsUnknownClassesFieldsAndBrokenReferencesWithoutWaking) {
    const Json doc = Json::parse(R"({"objects": [
        {"name": "A", "components": [{"class": "ST_Probe", "fields": {"target": "/Nowhere", "nope": 1, "prefab": "NoSuch/Template"}},
                                     {"class": "Missing"}]},
        {"template": "HUD/x"},
        {"template": "NoSuch/Template"}]})");
    EXPECT_EQ(SceneLoader::Check(doc, "inline", false), 5);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(World::ObjectCount(), 0u);
    EXPECT_EQ(SceneLoader::Check(Json::parse(R"({"objects": [{"name": "Fine"}]})"), "fine", false), 0);
}

}  // namespace

namespace {

// A chain of `levels` objects, each the only child of the one before; built with a loop so the test
// itself does not recurse.
Json Chain(int levels, Json root = Json{{"name", "Deep"}}) {
    Json* at = &root;
    for (int i = 1; i < levels; ++i) {
        (*at)["children"] = Json::array({Json{{"name", "Deep"}}});
        at = &(*at)["children"][0];
    }
    return root;
}

std::size_t DepthBelow(GameObject* go) {
    std::size_t n = 1;
    for (Transform* t = go->transform(); !t->children().empty(); t = t->children().front()) ++n;
    return n;
}

// Nesting past the limit is cut there with one error naming the file, however it is reached.
TEST_F(SceneLoad, NestingPastTheLimitIsCutWithOneError) {
    struct Case {
        const char* name;
        std::function<Json()> root;  // made per case: copying a deep document would itself recurse
        bool cut;
    };
    const std::vector<Case> cases = {
        {"just fits", [] { return Chain(256); }, false},
        {"one too many", [] { return Chain(257); }, true},
        {"tens of thousands", [] { return Chain(30000); }, true},
        {"under a template instance",
         [] {
             Json instance = Chain(2, Json{{"template", "HUD/x"}});
             instance["children"][0] = Chain(20000);
             return instance;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        auto token = Log::Subscribe(
            [&](const std::string& m, const std::string&, LogType t) {
                if (t == LogType::Error) errors.push_back(m);
            },
            true);
        Scene* scene = World::CreateScene(c.name);
        Json doc = Json::object();
        doc["objects"] = Json::array();
        doc["objects"].push_back(c.root());
        const int problems = SceneLoader::LoadInto(scene, doc, "deep.json");
        Log::Unsubscribe(token);
        ASSERT_EQ(scene->roots().size(), 1u);
        EXPECT_EQ(DepthBelow(scene->roots().front()), 256u);
        EXPECT_EQ(problems, c.cut ? 1 : 0);
        ASSERT_EQ(errors.size(), c.cut ? 1u : 0u);
        if (c.cut) {
            EXPECT_NE(errors[0].find("deep.json"), std::string::npos) << errors[0];
        }
    }
}

}  // namespace

namespace {

// Template files written for one case, in a content folder of their own.
class TemplateSets : public scenetest::SceneTest {
protected:
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder.path() / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A template that places each of `placed` `times` times.
    void Place(const std::string& path, const std::vector<std::string>& placed, int times) {
        Json kids = Json::array();
        for (const std::string& p : placed)
            for (int i = 0; i < times; ++i) kids.push_back(Json{{"template", p}});
        Write(path, Json{{"root", Json{{"name", path}, {"children", kids}}}}.dump());
    }
    int LoadPlacing(const std::string& path) {
        eng::Application::SetDataPath(folder.path());
        Json doc{{"objects", Json::array({Json{{"template", path}}})}};
        return SceneLoader::LoadInto(World::CreateScene("Sets"), doc, "sets.json");
    }
    platformtest::TempFolder folder;
};

TEST_F(TemplateSets, SixteenSmallFilesPlacingEachOtherStopAtTheObjectCapInsteadOfTakingAllMemory) {
    // Each file places the next four times: 4^16 objects asked for, from about 2 KB of text.
    for (int i = 0; i < 16; ++i)
        Place("Fan/T" + std::to_string(i),
              i < 15 ? std::vector<std::string>{"Fan/T" + std::to_string(i + 1)} : std::vector<std::string>{}, 4);
    // The shipped cap is a million; a smaller one shows the same cut without making a million objects.
    SceneLoader::SetMaxObjectsPerLoad(5000);
    const int problems = LoadPlacing("Fan/T0");
    EXPECT_EQ(problems, 1);
    EXPECT_EQ(World::ObjectCount(), 5000u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the load would make more than 5000 objects"), std::string::npos) << errors[0];
}

TEST_F(TemplateSets, ComponentsAreCappedPerObjectAndPerLoadWithTheFileNamed) {
    // A leaf of 400 components placed by templates under the object cap asked for 26 million components
    // in all; the same shape smaller: the per-object cap cuts the leaf, the per-load cap the whole.
    Json comps = Json::array();
    for (int i = 0; i < 400; ++i) comps.push_back(Json{{"class", "ST_Probe"}});
    Write("Heavy/Leaf", Json{{"root", Json{{"name", "Leaf"}, {"components", comps}}}}.dump());
    Place("Heavy/Top", {"Heavy/Leaf"}, 100);
    // Twice the object cap is the component cap: 2000 here.
    SceneLoader::SetMaxObjectsPerLoad(1000);
    LoadPlacing("Heavy/Top");
    std::size_t made = 0, biggest = 0;
    for (GameObject* r : World::ActiveScene()->roots())
        for (eng::Transform* leaf : r->transform()->children()) {
            const std::size_t n = leaf->gameObject()->components().size() - 1;  // the transform left out
            made += n;
            biggest = std::max(biggest, n);
        }
    EXPECT_EQ(biggest, 63u) << "64 an object, its transform included";
    EXPECT_EQ(made, 2000u);
    EXPECT_GE(CountLogged("template Heavy/Leaf: /Heavy/Top/Leaf lists 400 components, more than the 64"), 1);
    EXPECT_EQ(CountLogged("template Heavy/Leaf: the load would make more than 2000 components"), 1);
}

TEST_F(TemplateSets, DeepNestingIsToldApartFromATemplateThatContainsItself) {
    struct Case {
        int files;  // Chain/T0 places Chain/T1 ... the last places nothing, or T0 again
        bool backToFirst;
        const char* problem;
    };
    const Case cases[] = {
        {16, false, nullptr},
        {20, false, "template \"Chain/T16\" is placed 17 templates deep, deeper than templates may nest"},
        {3, true, "template \"Chain/T0\" contains itself"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.files);
        for (int i = 0; i < k.files; ++i) {
            const bool last = i + 1 == k.files;
            Place("Chain/T" + std::to_string(i), {last ? std::string("Chain/T0") : "Chain/T" + std::to_string(i + 1)},
                  last && !k.backToFirst ? 0 : 1);
        }
        warnings.clear();
        const int problems = LoadPlacing("Chain/T0");
        EXPECT_EQ(problems, k.problem ? 1 : 0);
        if (k.problem) {
            EXPECT_EQ(CountLogged(k.problem), 1);
        }
        World::ResetForTests();
        std::filesystem::remove_all(folder.path() / "resources");
    }
}

}  // namespace
