// The character the heroes escort: its own health bar on the HUD with blinking borders, a hint over it
// that pulses when it is in danger, a hand that points at it, slow regeneration, and the game over 2.66 s
// after it dies. Its three states replace the enemy's idle, dead and stunned ones with its own clips, and a
// switch takes it out of play and back (its navigation and its own component).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/enemies/base/CharacterState_IDLE_ENEMY.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"

namespace eng {
class NavAgent;
class Renderer;
class SpriteRendererBase;
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class HUDHpBar;

class CharZivov : public eng::Component {
public:
    static constexpr float kGameOverDelay = 2.66f;
    static constexpr float kRegeneration = 2.8666f;   // health per second
    static constexpr float kRegenerationGap = 25.0f;  // it heals itself up to this far below its maximum
    static constexpr float kDangerPercent = 33.0f;
    static constexpr float kBlinkHealth = 30.0f;
    static constexpr float kHintScale = 16.0f;

    eng::Ref<Character> character;
    eng::Ref<eng::Transform> hudRoot;
    eng::Ref<HUDHpBar> hpBar;
    eng::Ref<eng::SpriteRendererBase> hpBarBorders;
    bool _dead = false;
    float _deadTime = 0.0f;
    eng::Ref<eng::SpriteRendererBase> hand;
    eng::Ref<eng::Renderer> drawerMainRenderer;
    eng::Ref<eng::TextMesh> hintText;

    void CutsceneZivov(bool toggle);
    void MoveCharZivovTo(eng::Transform* mark);
    void MoveCharZivovIfStartNode(eng::Transform* mark);
    eng::Routine ShowHand(float duration);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static eng::Routine ShowHandCR(eng::Ref<CharZivov> self, float duration);
};

class CharacterState_IDLE_ZIVOV : public CharacterState_IDLE_ENEMY {
public:
    void PlayIdleAnimation() override;
};

class CharacterState_DEAD_ZIVOV : public CharacterState_DEAD {
public:
    static constexpr float kBlinkOutAfter = 4.0f;
    void PlayAnimation() override;
};

class CharacterState_STUNNED_ZIVOV : public CharacterState_STUNNED_ENEMY {
public:
    std::string SelectAnimation(const eng::Vec3& pushVector) override;
};

// Takes the escorted character out of play and back: its navigation agent and its own component.
class LVL09_MILITARYBASE_ToggleNavMeshZivov : public eng::Component {
public:
    eng::Ref<eng::NavAgent> nma;
    eng::Ref<CharZivov> charZivov;
    void ToggleCharZivov(bool enabled);
};

}  // namespace zot
