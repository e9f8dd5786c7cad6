// The first scene: the studio logo, then the hero logo, each fading in and out (a held key shortens each),
// then the title scene "MAIN". From here on the screen never goes to sleep.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class Splash : public eng::Component {
public:
    eng::Ref<eng::SpriteRendererBase> ostrel;
    eng::Ref<eng::SpriteRendererBase> quab;
    eng::Ref<eng::GameObject> vemmStandard;

    void Start() override;
    eng::Routine ShowSplashes();
    eng::Routine Fade(eng::Ref<eng::SpriteRendererBase> renderer);
    void ShowVEMM();
};

}  // namespace zot
