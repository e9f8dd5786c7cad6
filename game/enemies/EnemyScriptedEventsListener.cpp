/*
 * Keeps the Character found on its own object in _character, looked up 0.1 s after Start; until
 * then the field isn't filled by this code.
 */
#include "game/enemies/EnemyScriptedEventsListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"

namespace zot {

void EnemyScriptedEventsListener::Start() { Invoke("Initialize", 0.1f); }

void EnemyScriptedEventsListener::Initialize() { _character = gameObject()->GetComponent<Character>(); }

static const auto kReg = eng::Register<EnemyScriptedEventsListener, eng::Component>("EnemyScriptedEventsListener")
                             .Method("Initialize", &EnemyScriptedEventsListener::Initialize);

}  // namespace zot
