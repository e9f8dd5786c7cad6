// A widget that shows the button a player presses for an action, drawn for the player's device (a pad's
// face button or a keyboard key with its label), through the states idle, pressed, success and failure;
// it removes itself a moment after success or failure. Whoever places it drives it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/input/InputMap.h"

namespace eng {
class Controller;
class GameObject;
class TextMesh;
}  // namespace eng

namespace zot {

class MGButtonUI : public eng::Component {
public:
    enum class UIBTNSTATE : int { IDLE = 0, PRESSED = 1, OK = 2, KO = 3, DESTROY = 4 };
    using Objects = std::vector<eng::Ref<eng::GameObject>>;

    UIBTNSTATE _state = UIBTNSTATE::IDLE;
    Objects xb_X, xb_Y, xb_A, xb_B;                       // by state index
    Objects ps_Cross, ps_Square, ps_Circle, ps_Triangle;  // by state index
    Objects kb;                                           // keyboard key frames, by state index
    Objects up, down, left, right;                        // only ever hidden
    Objects allDirs;
    std::vector<eng::Ref<eng::TextMesh>> btn_txt;  // key labels, by state index
    Objects empty;
    int IdController = 0;
    std::string btnIdentifier;
    float timePreDestroy = 0.25f;
    eng::Vec3 moveDir;
    eng::Controller* activeController = nullptr;
    std::optional<eng::ActionBinding> aem;
    std::string actionName;

    void SetInput(const std::string& _actionName, int _IdController);
    void UpdateController();
    void ChangeState(int state);
    void Press();
    // Each ends the widget: it shows its glyph, goes after `timePreDestroy` and then hands `obj` to the
    // callback. The first of the two wins; the other is ignored, so the callback runs once.
    void Success(eng::GameObject* obj, std::function<void(eng::GameObject*)> callback);
    void Failed(eng::GameObject* obj, std::function<void(eng::GameObject*)> callback);
    void Reset();

private:
    bool OnKeyboard() const;
    const Objects* GlyphsFor(const std::string& element) const;
    eng::Routine Remove(eng::Ref<eng::GameObject> obj, std::function<void(eng::GameObject*)> callback);
};

}  // namespace zot
