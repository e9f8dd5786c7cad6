#include "game/characters/CharacterSlot.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace zot {

eng::Vec3 CharacterSlot::GetPosition() const { return transform()->position(); }

static const auto kRegSlot = eng::Register<CharacterSlot, eng::Component>("CharacterSlot");
static const auto kRegMgr = eng::Register<CharacterSlotsManager, CharacterComponent>("CharacterSlotsManager");

}  // namespace zot
