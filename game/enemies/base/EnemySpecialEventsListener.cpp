/*
 * Caches the Character of its own game object through a delayed call by name, so character() gives
 * null until Initialize has run.
 */
#include "game/enemies/base/EnemySpecialEventsListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"

namespace zot {

void EnemySpecialEventsListener::Start() { Invoke("Initialize", 0.1f); }

void EnemySpecialEventsListener::Initialize() { _character = gameObject()->GetComponent<Character>(); }

// This name must match the string passed to Invoke in Start.
static const auto kReg = eng::Register<EnemySpecialEventsListener, eng::Component>("EnemySpecialEventsListener")
                             .Method("Initialize", &EnemySpecialEventsListener::Initialize);

}  // namespace zot
