// A background character: it only stands and plays an idle clip from a random frame, so that a crowd
// of the same character does not move in step.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace zot {

class CharacterDrawer;

class Environment_NPC : public eng::Component {
public:
    enum class NPC_STATE : std::int32_t { IDLE = 0 };
    enum class IDLE_TYPE : std::int32_t { RANDOM = 0, IDLE = 1, IDLE_VARIANT = 2 };

    NPC_STATE state = NPC_STATE::IDLE;
    IDLE_TYPE idle = IDLE_TYPE::IDLE;
    bool runDuringFights = false;      // content keeps it; nothing here reads it
    eng::Ref<CharacterDrawer> drawer;  // the first one on the object or below it when not set

    void Start() override;
    void SetState(NPC_STATE s);
    void PlayIdleAnimation();
    // The clip the idle type asks for, given the clips the drawer has (draws from the shared generator).
    std::string ChooseIdleClip();

private:
    static eng::Routine IdleAtEndOfFrame(eng::Ref<Environment_NPC> self);
    bool HasClip(const std::string& name);
};

}  // namespace zot
