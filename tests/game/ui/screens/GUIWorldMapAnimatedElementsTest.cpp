// The journey's vehicles on the world map, chosen from the progress and the level being left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/save/GameConfig.h"
#include "game/ui/screens/GUIWorldMapAnimatedElements.h"
#include "support/EngineFixture.h"

namespace {

using zot::GUIWorldMapAnimatedElements;

// Checks which of the nine vehicle pictures are active for a given set of unlocked levels and the
// level being left. The fixture refills the shared GameConfig with six levels and gives the
// component one inactive child object per picture. The test then sets the unlocked flags, hides
// the pictures, calls Choose and compares the names of the active ones with the expected set. One
// config and one map serve all the cases, so flags and pictures must be reset before each call.
class WorldMap : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zot::GameConfig* config = zot::GameConfig::instance();
        // The config is reached through instance(), so levels already in it would mix with these.
        // The test dereferences what GetLevelByID returns, so an id used in a case must be in this
        // list.
        config->levels.clear();
        for (const char* id :
             {"LVL01_VILLAGE", "LVL02_MARKET", "LVL03_ESTATE", "LVL04_CIA", "LVL09_MILITARYBASE", "LVL10_CUBA"}) {
            zot::GameConfig::Level level;
            level.ID = id;
            level.sceneName = id;
            config->levels.push_back(level);
        }
        map = eng::GameObject::Create("WorldMap")->AddComponent<GUIWorldMapAnimatedElements>();
        for (auto [name, field] : Pictures()) {
            eng::GameObject* go = eng::GameObject::Create(name, map->transform());
            go->SetActive(false);
            map->*field = go;
        }
    }
    using Field = eng::Ref<eng::GameObject> GUIWorldMapAnimatedElements::*;
    // Pairs each picture's name with a pointer to the member that holds it, so SetUp, Shown and
    // the reset loop cover the same nine. A picture left out here would get no object and could
    // not show up in a comparison.
    static std::vector<std::pair<const char*, Field>> Pictures() {
        using M = GUIWorldMapAnimatedElements;
        return {{"bananaBoat_static_start", &M::bananaBoat_static_start},
                {"bananaBoat_static_end", &M::bananaBoat_static_end},
                {"bananaBoat_move", &M::bananaBoat_move},
                {"helicopter_static_end", &M::helicopter_static_end},
                {"helicopter_move", &M::helicopter_move},
                {"motorcycles_move", &M::motorcycles_move},
                {"airBoat_static_start", &M::airBoat_static_start},
                {"airBoat_static_end", &M::airBoat_static_end},
                {"airBoat_move", &M::airBoat_move}};
    }
    // Reads each picture's own active flag, whatever its parents' state; a set makes the order of
    // the table irrelevant.
    std::set<std::string> Shown() const {
        std::set<std::string> shown;
        for (auto [name, field] : Pictures())
            if ((map->*field)->activeSelf()) shown.insert(name);
        return shown;
    }

    GUIWorldMapAnimatedElements* map = nullptr;
};

TEST_F(WorldMap, EachLegShowsItsVehicleByTheProgressAndTheLevelLeft) {
    struct Case {
        std::vector<const char*> unlocked;
        const char* current;
        std::set<std::string> shown;
    };
    const Case cases[] = {
        // Fresh progress, seen from the menu: the boats wait at their starts.
        {{"LVL01_VILLAGE"}, "", {"bananaBoat_static_start", "airBoat_static_start"}},
        // Leaving the village before the market opens: the banana boat is on its way.
        {{"LVL01_VILLAGE"}, "LVL01_VILLAGE", {"bananaBoat_move", "airBoat_static_start"}},
        {{"LVL01_VILLAGE", "LVL02_MARKET"}, "LVL01_VILLAGE", {"bananaBoat_static_end", "airBoat_static_start"}},
        // No village yet: no banana boat at all.
        {{}, "", {"airBoat_static_start"}},
        {{"LVL01_VILLAGE", "LVL02_MARKET", "LVL03_ESTATE"},
         "LVL03_ESTATE",
         {"bananaBoat_static_end", "helicopter_move", "airBoat_static_start"}},
        {{"LVL01_VILLAGE", "LVL02_MARKET", "LVL03_ESTATE", "LVL04_CIA"},
         "LVL04_CIA",
         {"bananaBoat_static_end", "helicopter_static_end", "motorcycles_move", "airBoat_static_start"}},
        {{"LVL01_VILLAGE", "LVL09_MILITARYBASE"}, "LVL09_MILITARYBASE", {"bananaBoat_static_start", "airBoat_move"}},
        {{"LVL01_VILLAGE", "LVL10_CUBA"}, "LVL10_CUBA", {"bananaBoat_static_start", "airBoat_static_end"}},
    };
    for (const Case& c : cases) {
        for (zot::GameConfig::Level& l : zot::GameConfig::instance()->levels) l.unlocked = false;
        for (const char* id : c.unlocked) zot::GameConfig::instance()->GetLevelByID(id)->unlocked = true;
        // Without this, a picture left on by the previous case would still count as shown if
        // Choose did not switch it off.
        for (auto [name, field] : Pictures()) (map->*field)->SetActive(false);
        map->Choose(c.current);
        // Whole sets are compared, so an extra picture fails as much as a missing one:
        // bananaBoat_static_start still on beside bananaBoat_move fails the second case.
        EXPECT_EQ(Shown(), c.shown) << "seen from \"" << c.current << "\" with " << c.unlocked.size() << " unlocked";
    }
}

}  // namespace
