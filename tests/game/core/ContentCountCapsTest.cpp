// Counts content gives components that size an allocation or a loop: a number far past any level's
// (2e9 rope iterations, 1e8 rope points, 1e7 jump samples) loads as the cap, with a problem naming the
// file and the field, instead of stalling the frame or taking all memory.
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/platform/Json.h"
#include "engine/scene/SceneLoader.h"
#include "support/EngineFixture.h"

namespace {

class ContentCountCaps : public test::EngineFixture {};

TEST_F(ContentCountCaps, HugeCountsLoadAsTheirCapWithTheFileAndFieldNamed) {
    struct Case {
        const char* cls;
        const char* field;
        double asked;
        int cap;
    };
    const Case cases[] = {
        {"RingRope", "iterations", 2e9, 200},
        {"RingRope", "nPoints", 1e8, 200},
        {"JumpableElement", "samplesCount", 1e7, 100},
        {"SensorCone", "nSegments", 1e6, 256},
        {"LVL09_MILITARYBASE_ElectricCubesManager", "maxCubes", 2e9, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        eng::World::ResetForTests();
        eng::Json fields = eng::Json::object();
        fields[c.field] = static_cast<long long>(c.asked);
        // Inactive: only the loading is under test, nothing wakes.
        const eng::Json doc{
            {"objects", eng::Json::array({eng::Json{
                            {"name", "Asks"},
                            {"active", false},
                            {"components", eng::Json::array({eng::Json{{"class", c.cls}, {"fields", fields}}})}}})}};
        eng::Scene* scene = eng::World::CreateScene("Caps");
        EXPECT_EQ(eng::SceneLoader::LoadInto(scene, doc, "caps.json"), 1);
        eng::GameObject* go = scene->roots().at(0);
        ASSERT_EQ(go->components().size(), 2u);
        EXPECT_EQ(eng::FieldOf(*go->components()[1], c.field).Get<int>(), c.cap);
        EXPECT_EQ(CountLogged(std::string("caps.json: /Asks ") + c.cls + "." + c.field + " is " +
                              std::to_string(static_cast<long long>(c.asked)) + ", more than the " +
                              std::to_string(c.cap) + " it may be"),
                  1);
    }
    // A value at the cap is no problem.
    eng::World::ResetForTests();
    const eng::Json atCap = eng::Json::parse(R"({"objects": [{"name": "Fine", "active": false,
        "components": [{"class": "RingRope", "fields": {"iterations": 200, "nPoints": 20}}]}]})");
    EXPECT_EQ(eng::SceneLoader::LoadInto(eng::World::CreateScene("Fine"), atCap, "fine.json"), 0);
}

}  // namespace
