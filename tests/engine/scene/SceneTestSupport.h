// Shared pieces of the scene tests: the fixture content folder next to these sources, the test components
// the fixture files name, and a fixture that points the content root at it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/SceneEvent.h"
#include "engine/scene/Application.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace scenetest {

inline std::filesystem::path ContentDir() { return testpaths::SourceDir() / "engine" / "scene" / "content"; }

enum class Facing { LEFT = -1, RIGHT = 1 };

struct Area {
    eng::Vec3 size{1, 1, 1};
    std::string label;
    eng::Ref<eng::GameObject> anchor;
};

// Hook order of every Probe, shared by the tests: "Awake:name", "OnEnable:name", ...
std::vector<std::string>& Journal();

// Carries one field of every kind content uses.
class Probe : public eng::Component {
public:
    float speed = 0;
    int count = 0;
    bool open = false;
    std::string label;
    Facing facing = Facing::RIGHT;
    eng::Vec2 offset;
    eng::Vec3 pos;
    eng::Quat rot = eng::Quat::identity();
    eng::Color tint = eng::Color::white();
    eng::Curve curve;
    eng::Gradient gradient;
    std::vector<int> numbers;
    std::vector<bool> flags;
    std::vector<Area> areas;
    Area area;
    eng::Ref<eng::GameObject> target;
    eng::Ref<Probe> partner;
    eng::Ref<eng::Transform> targetTransform;
    std::vector<eng::Ref<eng::GameObject>> targets;
    eng::TemplateRef prefab;
    eng::SceneEvent<int> onOpen;

    // What Awake saw: references must already be resolved.
    bool targetAtAwake = false;

    void Awake() override {
        targetAtAwake = target != nullptr;
        Journal().push_back("Awake:" + name());
    }
    void OnEnable() override { Journal().push_back("OnEnable:" + name()); }
    void OnDestroy() override;
};

// Receives scene event calls.
class Receiver : public eng::Component {
public:
    std::vector<std::string> got;
    void Ping() { got.push_back("Ping"); }
    void TakeInt(int v) { got.push_back("int " + std::to_string(v)); }
    void TakeFloat(float v) { got.push_back("float " + std::to_string(v)); }
    void TakeBool(bool v) { got.push_back(v ? "bool true" : "bool false"); }
    void TakeString(std::string v) { got.push_back("string " + v); }
    void TakeObject(eng::GameObject* o) { got.push_back("object " + (o ? o->name() : std::string("none"))); }
    void TakeReceiver(Receiver* o) { got.push_back("receiver " + (o ? o->name() : std::string("none"))); }
};

class SceneTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::Application::SetDataPath(ContentDir());
        Journal().clear();
    }
};

}  // namespace scenetest
