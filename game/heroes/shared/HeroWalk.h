// The heroes' walk phases, shared by both heroes' walk states: a walk that eases into a run while the run
// button is held, with transition clips between walk and run and a skidding turn when a running hero
// reverses; plus the eased movement step and the nudge that keeps the two heroes off one depth line.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/Vector.h"

namespace zot {

class Character;
class CharacterState;

struct HeroWalk {
    enum class STATE : std::int32_t { WALK = 0, WALK_TO_RUN = 1, RUN = 2, RUN_TO_WALK = 3, RUN_FLIP = 4 };
    using DefaultAnim = std::string (*)(Character*, const eng::Vec3&);

    STATE _state = STATE::WALK;
    eng::Vec3 _walkDirection{1, 0, 0};
    eng::Vec3 _runFlipVector{0, 0, 0};
    float _speed = 1.0f;
    bool _isAI = false;
    float _moveTime = 0.0f;

    // Walk entry: the walk clip for the stick, facing, speeds. Look-always-right mode faces +x.
    void Begin(CharacterState& s, DefaultAnim defaultAnim);
    // The look-always-right switch between the forward and backward clip, then one phase step for the
    // sheared stick `v`. True when the hero stopped (stick released in WALK). `lastRunTime` grows in RUN.
    bool StepPhases(CharacterState& s, const eng::Vec3& v, DefaultAnim defaultAnim, bool flipInLookRightMode,
                    bool dontRun, float* lastRunTime);
    // Eases the direction toward `v`, faces it (humans), halves depth and steps onto the mesh.
    void MoveStep(CharacterState& s, const eng::Vec3& v, bool applyEndPoint);
    // The computer hero looks where he walks.
    void AimComputerLook(CharacterState& s);

    static bool LookRightMode(Character* c);
    static void FaceRight(CharacterState& s);
    // The ground point under `c`, cast from 5 above; the tag of the ground hit is kept as the ground he
    // walks on, which his footsteps sound of.
    static eng::Vec3 ProbeGround(Character* c);
    // Nudges `self` 0.1 in depth when he stands on `other`'s depth line within the given reach.
    static void SeparateFrom(Character* self, Character* other, float dxLimit, float dyLimit);
};

}  // namespace zot
