// An inscription typed out as if by hand: when its object comes on it types the Italian text of the
// inscription, whatever the language, shows the confirm prompt once enough has been typed, and ends on a
// key press (not in its first two seconds), telling its listeners.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class TextMesh;
}  // namespace eng

namespace zot {

class LumrandText : public eng::Component {
public:
    using EMPTY = eng::Event<>;

    eng::Ref<eng::TextMesh> text;
    eng::Ref<eng::GameObject> confirmButton;  // may be missing; shown from the 51st character on
    EMPTY OnEnd;
    float time = 0.0f;  // seconds since the component began counting; never reset

    void OnEnable() override;
    void Update() override;
    void End();

private:
    eng::Routine TypeRoutine();
};

}  // namespace zot
