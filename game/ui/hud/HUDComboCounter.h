// The "COMBO X" label of the HUD: the co-operative ping-pong move writes its multiplier here; above 1 the
// label pops in, holds for a second and fades out.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/text/TextMesh.h"

namespace zot {

class HUDComboCounter : public eng::Component {
public:
    static inline eng::Color _orangeColor{1.0f, 0.6f, 0.0f, 1.0f};  // the label's colour in the scene, once started
    eng::Ref<eng::TextMesh> text;
    bool _state = false;  // popping and holding, else fading (informational)

    // "COMBO X2", "COMBO X2.5".
    static std::string Label(float x);
    void SetMultiplier(float x);
    void Show();
    void Hide();

    void Start() override;

private:
    eng::Routine Effect();
    eng::RoutineHandle routine_{};
};

}  // namespace zot
