// Follows in the late update, after the character has moved for the frame.
#include "game/levels/cutscenes/TalkToCharacter.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace zot {

void TalkToCharacter::LateUpdate() {
    if (character != nullptr) transform()->SetPosition(character->position() + offset);
}

static const auto kRegTalk = eng::Register<TalkToCharacter, eng::Component>("TalkToCharacter")
                                 .Field("character", &TalkToCharacter::character)
                                 .Field("offset", &TalkToCharacter::offset);

}  // namespace zot
