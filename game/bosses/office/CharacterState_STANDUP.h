// Bringing a character back into the office fight: it plays its stand-up clip, held like a cutscene, and
// is standing again when the clip ends.
#pragma once

#include "game/characters/states/CharacterState_CUTSCENE.h"

namespace zot {

class CharacterState_STANDUP : public CharacterState_CUTSCENE {
public:
    void Begin() override;
    void Update() override;
};

}  // namespace zot
