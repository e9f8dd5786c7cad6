// The button prompt floating above a human rhythm-maze player: the attack button's glyph on an ordinary
// beat, the four-direction symbol with its selectable arrows on a move beat; it punches on a success
// and on a failure and then switches off until the next beat's refresh.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MGChorusPlayer;
class MG_Multiplayer_Arrow;

class MGChorusButton : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> allDirs, allDirsON;
    eng::Ref<MG_Multiplayer_Arrow> upDir, downDir, rightDir, leftDir;
    eng::Ref<eng::TextMesh> button;
    float timePreDestroy = 0.25f;
    eng::Ref<MGChorusPlayer> _player;
    eng::Ref<eng::ToolkitSprite> successSprite, failSprite;

    void Init(MGChorusPlayer* player);
    void SetInput(const std::string& actionName, float delay);
    void ClearDirectionArrow();
    void SelectArrow(eng::Vec2 direction);
    void HideArrows();
    void ShowArrows();
    void ButtonSuccess();
    void ButtonFailed();
    void ButtonOff();
    bool IsOff() const;
    void Success(int obj, std::function<void(int)> done);
    void Failed(int obj, std::function<void(int)> done);

private:
    eng::Routine FadeDirCR(float delay);
    eng::Routine Destroy(int obj, std::function<void(int)> done);
    eng::RoutineHandle _fade;
};

}  // namespace zot
