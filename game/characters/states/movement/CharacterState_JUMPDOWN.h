// A computer-driven fighter hopping down from a raised surface to the ground beside it, when it stands
// a little above both heroes. The hop is a tween; the state only waits for it and goes back to idle.
#pragma once

#include <string>

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class Character;

class CharacterState_JUMPDOWN : public CharacterState {
public:
    static constexpr float DURATION = 0.666f;
    // The drop below the surface that counts as a place to hop down to: more than the first, less than the
    // second.
    static constexpr float MIN_DROP = 0.0666f;
    static constexpr float MAX_DROP = 5.0f;

    // Called each idle frame: hops the character down when it may and can; true when it did.
    static bool ListenCanJumpDown(Character* character, const std::string& animName);
    // Only while it stands between 0.1 and 3 above both heroes; tries the right side first, then the left.
    static bool CanJumpDown(Character* character, eng::Vec3& landPosition);
    static bool SampleNavMeshAhead(Character* character, const eng::Vec3& dir, eng::Vec3& landPosition);

    void SetLandingPosition(const eng::Vec3& landPosition, const std::string& animName);

    void Update() override;
    void End() override;
};

}  // namespace zot
