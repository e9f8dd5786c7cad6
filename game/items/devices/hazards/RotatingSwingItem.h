// A playground swing that a hero's blow sets rolling over: it rolls a few times the way the hero faced,
// and while it rolls its two sides strike whoever they reach (its clips' frame events switch the sides).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/items/devices/ActivatorByAttack.h"

namespace eng {
class Collider;
class GameObject;
class SpriteAnimator;
struct SpriteClip;
}  // namespace eng

namespace zot {

class RotatingSwingItem : public ActivatorByAttack, public IDamagerItem {
public:
    static constexpr float ROLL_TIME = 0.666f;  // one roll-over
    static constexpr float STOP_TIME = 1.25f;

    eng::Ref<eng::SpriteAnimator> swingAnimator;
    eng::Ref<eng::GameObject> swingSide;  // the swing at rest
    eng::Ref<eng::GameObject> colliderL;
    eng::Ref<eng::GameObject> colliderR;
    eng::Ref<eng::GameObject> movingObstacle;
    float rollNumber = 2.0f;
    float damage = 1.0f;

    bool rotating() const { return _rotating; }
    bool isRight() const { return _isRight; }

    // A swing set off by a blow that carries nobody rolls to the left, the way a hero facing nowhere would.
    void Activate(Character* character) override;
    void hFrameEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);
    // The zones follow an event text: "L" / "R" name the side, "ON" switches it on, anything else off.
    void ApplyFrameEvent(const std::string& text);
    void StrikeIfCharacter(eng::Collider* other);

    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider* other) override;

private:
    static eng::Routine RollCR(eng::Ref<RotatingSwingItem> self);

    bool _rotating = false;
    bool _isRight = false;
    eng::EventToken _frameToken = 0;
};

}  // namespace zot
