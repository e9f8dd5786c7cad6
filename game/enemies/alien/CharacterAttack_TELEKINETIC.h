// The alien's telekinesis: it lifts up to five items lying near it, circles them over its head for five
// seconds while an aim marker warns the hero it picked, then hurls them one by one, a quarter of a second
// apart, at where that hero stood when the throw began.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class Character;
class HUDThrowAim;
class PickableItem;
class SoundEmitter;

class CharacterAttack_TELEKINETIC : public CharacterAttack {
public:
    enum class PHASE : std::int32_t { PICK = 0, THROW = 1 };

    static constexpr float POWER_COOLDOWN = 3.0f;  // pause-aware seconds before any alien lifts again
    static constexpr float THROW_INTERVAL = 0.25f;
    static constexpr float THROW_SPEED = 10.0f;
    static constexpr float AIM_HEIGHT = 1.5f;  // items fly at this height above the hero's feet
    // The circle: an ellipse this wide and deep, this high over the alien.
    static constexpr float CIRCLE_HEIGHT = 8.0f;
    static constexpr float CIRCLE_WIDTH = 3.0f;
    static constexpr float CIRCLE_DEPTH = 1.666f;

    static inline bool isRunning = false;
    static inline bool cooldown = false;

    int maxPickableItems = 5;
    std::vector<eng::Ref<PickableItem>> _pickableItems;  // held, in lifting order
    PHASE _phase = PHASE::PICK;
    float _phaseTime = 0.0f;  // in THROW: since the last throw
    float _preThrowTime = 5.0f;
    float _showHudTime = 0.0f;
    eng::Ref<Character> _attackTarget;
    eng::Vec3 _targetPosition{0, 0, 0};
    eng::Ref<HUDThrowAim> _hud;
    eng::Ref<SoundEmitter> sfx;
    float _t = 0.0f;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;
    void OnDisable() override;

    // The level's lying items around the area (registration order, at most `maxItems`, never an enemy's
    // weapon); lifts them when `pick`. True when any was found.
    static bool CollectPickables(Character* character, AttackArea* area, int maxItems,
                                 std::vector<eng::Ref<PickableItem>>* list, bool pick);
    static bool IsTargetIgnorable(Character* target);
    // Where item `index` of `count` goes on the circle around `center` for the base angle (radians).
    static eng::Vec3 CirclePoint(const eng::Vec3& center, float baseAngle, int index, int count);
    void RoteatePickedItems(float lerpSpeed, bool clearPos);
    void SetUpHud();
    static eng::Routine TelekinesisCooldown();

private:
    void DestroyHud();
    bool _ended = true;
};

}  // namespace zot
