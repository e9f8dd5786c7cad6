/*
 * Start clears destroyOnDeath on each listed character that still exists; empty entries are
 * skipped, and later additions to the list aren't touched.
 */
#include "game/enemies/waves/EnemiesCantDieScript.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"

namespace zot {

void EnemiesCantDieScript::Start() {
    for (auto& e : enemies)
        if (e != nullptr) e->destroyOnDeath = false;
}

static const auto kRegCantDie = eng::Register<EnemiesCantDieScript, eng::Component>("EnemiesCantDieScript")
                                    .Field("enemies", &EnemiesCantDieScript::enemies);

}  // namespace zot
