// The hero-switch touch button: its icon shows while the heroes may be swapped and no pad is in use; with
// a pad the commander's icon shows instead.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace eng {
class SpriteRendererBase;
}

namespace zot {

class MobileSwitchCharacter : public eng::Component {
public:
    eng::Ref<eng::GameObject> icon;
    eng::Ref<eng::SpriteRendererBase> commanderIcon;

    // Bound to the touch button.
    void hSwitch();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    eng::Routine IconRoutine();
    eng::RoutineHandle _iconCR{};
};

}  // namespace zot
