/*
 * Brings an enemy to this object's position, after plugging in its folder's "Main" chart when
 * setupAI is set. Without a commander only the move happens.
 */
#include "game/enemies/waves/EnemySpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/CharacterCommander.h"

namespace zot {

// A name without a slash is kept whole, since find then gives npos: "Boss" becomes "Boss/Main".
std::string MainChartOf(const std::string& templateName) {
    return templateName.substr(0, templateName.find('/')) + "/Main";
}

void EnemySpawner::Spawn(eng::GameObject* enemy) {
    if (!enemy) return;
    if (setupAI) {
        if (auto* cpu = enemy->GetComponentInChildren<CharacterCommander_CPU>(true))
            cpu->PlugAI(MainChartOf(cpu->AI_FC_TemplateName));
    }
    enemy->transform()->SetPosition(transform()->position());
}

static const auto kRegSpawner = eng::Register<EnemySpawner, eng::Component>("EnemySpawner")
                                    .Field("setupAI", &EnemySpawner::setupAI)
                                    .Method("Spawn", &EnemySpawner::Spawn);

}  // namespace zot
