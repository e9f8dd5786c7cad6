// The Cuba street's traffic. Cars drive diagonally across the street in endless passes, each with its own
// colour and, about every other time, a roof; they knock aside whatever they touch. The partner runs to a
// safe point beside the road when a car comes near and otherwise follows its partner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "game/ai/AI.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/core/GameElements.h"

namespace eng {
class Collider;
class GameObject;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class LVL10_CUBA_CubaCar : public eng::Component, public IDamagerItem, public IGameElement {
public:
    eng::Ref<eng::GameObject> topBody;                           // the roof, shown on about half of the passes
    std::vector<eng::Ref<eng::SpriteRendererBase>> bodyToColor;  // tinted with the pass's colour
    std::vector<eng::Color> carColors;                           // at least one when there is a sprite to tint
    eng::Ref<eng::GameObject> moveAnimation;                     // flickers every frame while the car drives
    float initialDelay = 0.0f;                                   // before the first pass only
    float distance = 0.0f;                                       // a pass's length along x and along depth
    float duration = 5.0f;                                       // seconds per pass
    float damage = 3.0f;
    eng::Vec3 _startPos{0, 0, 0};  // every pass starts here
    eng::RoutineHandle _moveCR;
    std::string sfxLoop;  // the engine's loop; none: the car drives silently
    eng::AudioInstance _evtLoop;
    float _t = 0.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider* other) override;

    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

    // The drive sequence runs on the game controller: it goes on while the car itself is switched off.
    static eng::Routine CarMoving(eng::Ref<LVL10_CUBA_CubaCar> self);
    void CarSetUp();
};

class AIScriptDelegate_LVL10_AvoidCars : public AIScriptDelegate {
public:
    static constexpr float kNear = 5.666f;
    static constexpr float kAvoidTime = 1.2f;
    static constexpr float kRetakeBelow = 0.2f;  // a new safe point only once the last is almost over

    std::vector<eng::Ref<LVL10_CUBA_CubaCar>> cars;
    std::unique_ptr<MOVETO_FRIEND> _moveToFriend;
    float _avoidTime = 0.0f;
    eng::Vec3 _safePoint{0, 0, 0};
    eng::Vec3 _moveDir{0, 0, 0};

    bool ProcessAI(AIContext& context) override;
    // The point beside car `c`'s road the hero at `p` runs to: on the far side of the road's line when
    // he stands right of it, back towards the kerb otherwise.
    static eng::Vec3 SafePoint(const eng::Vec3& car, const eng::Vec3& p);
};

}  // namespace zot
