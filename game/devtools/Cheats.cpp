#include "game/devtools/Cheats.h"

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace zot {

bool Cheats::OnUnlockAll() {
    // The switch is tested before any input is read.
    if (!enabled) return false;
    return eng::Keyboard::GetKey(eng::KeyCode::U) && eng::Keyboard::GetKeyDown(eng::KeyCode::N);
}

static const bool kReset = (eng::Statics::Register([] { Cheats::enabled = false; }), true);

}  // namespace zot
