// The wave file and the enemy default-values file: read, written, read again must write the same text.
// Then the hordes of the read file are built into a small level, as the enemy manager builds them when
// a level starts: one group object for each of the file's first groups (every third also a door
// minigame), every enemy a copy of one small character template. The chains behind the groups are
// walked the ways the level walks them (the enemies left, the debug read-out, killing them all) and a
// few frames run: a file whose names or links would close a chain into a circle must end in an error,
// never in a hang.
#include "FuzzSupport.h"

#include <cstdlib>

#include "engine/core/ContentPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/enemies/waves/EnemyLevelInfo.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/Minigame_Doors.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"
#include "game/levels/runtime/LevelManager.h"

namespace {

constexpr std::size_t kMaxGroups = 8;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f = fuzz::ScratchFolder("enemy_waves");
        std::filesystem::create_directories(f / "resources" / "Fuzz");
        fuzz::WriteFile(f / "resources" / "Fuzz" / "Enemy.json",
                        R"({"root": {"name": "FuzzEnemy", "components": [{"class": "Character",
                           "fields": {"ignoreNavmesh": true}}]}})");
        return f;
    }();
    return folder;
}

void BuildLevel(const zot::EnemyLevelInfo& info) {
    eng::ContentPath::SetRoot(Folder());
    std::vector<zot::LEnemyGroup*> groups;
    for (std::size_t i = 0; i < info.EnemyGroups.size() && i < kMaxGroups; ++i) {
        eng::GameObject* go = eng::GameObject::Create(info.EnemyGroups[i].Name);
        if (eng::World::FindByName(info.EnemyGroups[i].Name) != go) continue;  // a name taken before
        if (i == 0) eng::GameObject::Create("SP", go->transform())->AddComponent<zot::LEnemyGroupHordeSpawner>();
        groups.push_back(go->AddComponent<zot::LEnemyGroup>());
        if (i % 3 == 2) go->AddComponent<zot::Minigame_Doors>();
    }
    eng::GameObject* managerGo = eng::GameObject::Create("_ENEMYMANAGER");
    auto* manager = managerGo->AddComponent<zot::EnemyManager>();
    manager->SetEnabled(false);  // builds what it is handed, not a scene's own file
    manager->prefabs.resize(zot::EnemyInfo::ENEMY_TYPE_COUNT);
    manager->prefabs[0].mainPrefab = eng::TemplateRef("Fuzz/Enemy");
    manager->Build(info);
    for (zot::LEnemyGroup* g : groups) {
        int count = 0;
        zot::LevelManager::CountEnemiesInHorde(g->nextHorde.Get(), count);
        g->DebugInfo();
    }
    for (int frame = 0; frame < 3; ++frame) eng::World::Frame(0.1f);
    for (zot::LEnemyGroup* g : groups) g->KillAll();
    eng::World::Frame(0.1f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    zot::EnemyFileErrors errors;
    if (auto info = zot::EnemyTool::ParseLevelInfo(text, "EnemyLevel/FUZZ", &errors)) {
        const std::string written = zot::EnemyTool::ToText(*info);
        zot::EnemyFileErrors again;
        auto back = zot::EnemyTool::ParseLevelInfo(written, "EnemyLevel/FUZZ", &again);
        if (!back || !again.empty() || !(*back == *info) || zot::EnemyTool::ToText(*back) != written) std::abort();
        BuildLevel(*info);
        eng::World::ResetForTests();
    }
    if (auto config = zot::EnemyTool::ParseConfig(text, "EnemyLevel/EnemyConfig", &errors)) {
        const std::string written = zot::EnemyTool::ToText(*config);
        auto back = zot::EnemyTool::ParseConfig(written, "EnemyLevel/EnemyConfig");
        if (!back || zot::EnemyTool::ToText(*back) != written) std::abort();
    }
    return 0;
}
