// Footsteps that follow the walk animation: a sound by ground surface and gait, a sand puff at the
// stepping foot, and a rumble for heroes close to a heavy step. Plus the cutscene version, which only
// follows a drawer and plays its emitter on each step.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class Character;
class CharacterDrawer;
class SoundEmitter;

class FootStepPlayer : public eng::Component {
public:
    static constexpr const char* kPuffPool = "FXs/FootStepFX_Sand";

    eng::Ref<SoundEmitter> soundEmitter;  // none: the puff and rumble still happen
    eng::Ref<Character> character;        // none: the one on our object or above it
    bool gamepadVibrationOnStep = false;

    // The "Surface" value of a ground tag (0 for any tag we have no sound set for).
    static int GetSurfaceIndexFromGroundTag(std::string_view groundTag);

    void Start() override;
    void Update() override;
    // One step of the right foot ("STEP0") or the left one.
    void PlayFootstepSFX(bool rightFoot);
    // Rumbles a human-driven hero's pads, harder the closer the step: 0.5 s at the feet, none from 10 away.
    void VibratePlayerCharacter(Character* hero);
    static float RumbleSeconds(float distance);
};

class FootStepCutscenePlayer : public eng::Component {
public:
    eng::Ref<SoundEmitter> soundEmitter;
    eng::Ref<CharacterDrawer> drawer;
    void Update() override;
};

}  // namespace zot
