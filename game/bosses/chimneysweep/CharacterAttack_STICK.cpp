/*
 * Runs a stick swing whose hits follow the drawn animation. Begin starts the clip and resets the
 * swing's state; Exec then opens and closes the hitting window on the clip's BEGIN and END events
 * and, while it is open, turns the current sprite's stick angle into _dirAttack before performing
 * the attack. CustomCharacterFilter measures targets against that direction.
 */
#include "game/bosses/chimneysweep/CharacterAttack_STICK.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/chimneysweep/CharacterStats_CHIMNEYSWEEP.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/GameStats.h"
#include "game/fx/ZotGFXS.h"

namespace zot {

void CharacterAttack_STICK::Begin(bool dontAddCharge) {
    _inflictDamageAlsoIfTargetAlreadyHit = true;
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        d->SetAnimationClipName(_animationGroup, animationClipName_attack, true);
        d->PlayAnimation(_animationGroup, 12.0f, 0.0f);
    }
    // Nothing is struck until the clip raises BEGIN, even if the last swing was cut off before its
    // END.
    _attackFrames = false;
    // Until a frame shows where the stick points, it points where he faces.
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr)
        _dirAttack = eng::Vec3::right() * (d->side() < 0.0f ? -1.0f : 1.0f);
    recordHitsInfos = true;
    _hittedCharacters.clear();
    _hittedDamageable.clear();
    if (c && c->interactions) c->interactions->attackInputsDownToConcatenate = false;
}

// Looks up the stick's point and angle under the name of the sprite now shown. On false, point is
// left untouched and Exec keeps the previous _dirAttack.
bool CharacterAttack_STICK::GetStickRotation(SpriteAnimationFramePoint& point) const {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    const std::string name = d ? d->GetCurrentSpriteName() : std::string{};
    if (name.empty()) return false;
    SpriteAnimatorFrameTracker* tracker = SpriteAnimatorFrameTracker::instance();
    if (!tracker->HasLibrary("Stick")) return false;
    point = tracker->GetPoint("Stick", name);
    return true;
}

eng::Vec3 CharacterAttack_STICK::StickDirection(const eng::Vec2& pixel, float angle, float side, float radius) {
    const float sx = side < 0.0f ? -1.0f : 1.0f;
    // Pixel (128, 200) is the local origin and pixel y grows downwards: (138, 190) becomes (10,
    // 10) facing right and (-10, 10) facing left, before the division to metres.
    const eng::Vec3 origin =
        eng::Vec3{sx * (pixel.x - 128.0f), 200.0f - pixel.y, 0.0f} / CameraManager::PIXELS_PER_METERS;
    // Angles mirror with the side: 270 gives 0 degrees, pointing right, when he faces right, and
    // 540, pointing left, when he faces left. Angle 0 gives 270, pointing down, on both sides.
    const float a = ((side < 0.0f ? angle : -angle) + 270.0f) * std::numbers::pi_v<float> / 180.0f;
    const eng::Vec3 tip = origin + (eng::Vec3::right() * std::cos(a) + eng::Vec3::up() * std::sin(a) +
                                    eng::Vec3::forward() * 0.333f * std::sin(a)) *
                                       radius;
    return (tip - origin).Normalized();
}

void CharacterAttack_STICK::Exec() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!c) {
        _state = STATE::END;
        return;
    }
    if (_state == STATE::ATTACK) {
        if (d && d->HasEvent("BEGIN")) _attackFrames = true;
        // Tested after BEGIN, so a frame that carries both events leaves the window closed.
        if (d && d->HasEvent("END")) _attackFrames = false;
        if (!d || !d->IsAnimationPlaying(_animationGroup)) End();
    }
    if (!_attackFrames || targetAreas.empty()) return;
    AttackArea& area = targetAreas[0];
    area.UpdateWorldPosition(c, false);
    if (SpriteAnimationFramePoint p; GetStickRotation(p))
        _dirAttack = StickDirection(p.point, p.angle, d ? d->side() : 1.0f, area.radius);
    PerformAttack(true, nullptr);
    PerformAttackOnOtherColliders(&area, 2.0f, 10.0f);
}

// Only what lies along the stick is struck: a target behind its swing is not, even inside the area.
bool CharacterAttack_STICK::CustomCharacterFilter(Character* target) {
    Character* c = character();
    if (!c || !target) return false;
    // The cosine of the angle between stick and target: 1 straight along it, 0.5 at 60 degrees
    // off, 0 at right angles, negative behind.
    const float dot = eng::Vec3::Dot((target->GetPosition() - c->GetPosition()).Normalized(), _dirAttack);
    eng::Log::Info("DOT = " + std::to_string(dot));
    if (dot < CONE_DOT) return false;
    return CharacterAttack::CustomCharacterFilter(target);
}

// Adds a parry effect and a sound when showParryFxOnAttacked is set; the damage passes unchanged
// to the base class, whose result is returned.
float CharacterAttack_STICK::FilterAttackDamage(CharacterAttack* attack, AttackArea* area, float damage) {
    if (showParryFxOnAttacked) {
        ZotGFXS::CreateAttackParryFX(attack, "FXs/ParryFX");  // the effects pool keeps templates by path
        if (Character* c = character())
            AudioManager::PlayOneShot("event:/Characters/Enemies/GenericSfx/Hit", c->gameObject());
    }
    return CharacterAttack::FilterAttackDamage(attack, area, damage);
}

static const auto kRegStick = eng::Register<CharacterAttack_STICK, CharacterAttack>("CharacterAttack_STICK")
                                  .Field("showParryFxOnAttacked", &CharacterAttack_STICK::showParryFxOnAttacked);

}  // namespace zot
