// A beer mug of the beer contest table: it empties by sips and, once empty, refills by itself while its
// pouring animation plays; sips asked for while it pours are ignored.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class SlicedSprite;
class SpriteAnimator;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MGBeerBoccale : public eng::Component {
public:
    eng::Ref<eng::SlicedSprite> livelloBirra;  // the beer; its height is the level
    eng::Ref<eng::ToolkitSprite> schiuma;      // the foam on top
    eng::Ref<eng::SpriteAnimator> spillata;    // the pouring, shown while refilling
    std::string player = "Quab";               // suffix of the pouring clip
    int sorsiTotali = 4;
    int sorsiRimanenti = 4;
    bool D_bevuta = false;  // request: one sip
    float startYbirra = 0.0f;
    eng::Vec3 startSchiuma;
    bool SPILLANDO = false;
    float velocitaSpillatura = 0.4f;  // full mugs per second
    float livelloSpillatura = 0.0f;
    int numeroBoccali = 0;
    std::string soundSpillatrice;

    void Awake() override;
    void Update() override;
    void Initialize();
    void Bevi();
    void SetLivello(float livello);

private:
    void StartPouring();
};

}  // namespace zot
