// Footstep sounds, puffs and rumble.
#include "game/audio/FootStepPlayer.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/audio/SoundEmitter.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/fx/FootStepFX.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/pools/PoolManager.h"

namespace zot {

// Tags are compared whole and case-sensitively. The numbers are sent as the "Surface" parameter,
// so they have to agree with the sound event.
int FootStepPlayer::GetSurfaceIndexFromGroundTag(std::string_view groundTag) {
    if (groundTag == "Ground_GRAVEL") return 1;
    if (groundTag == "Ground_ASPHALT") return 2;
    if (groundTag == "Ground_WOOD") return 3;
    if (groundTag == "Ground_CARPET") return 4;
    return 0;
}

// Seconds, not strength. Distance 0 gives 10 / 20 = 0.5, distance 4 gives 6 / 20 = 0.3, and 10 or
// more gives 0 because the clamp stops the difference from going negative.
float FootStepPlayer::RumbleSeconds(float distance) { return std::clamp(10.0f - distance, 0.0f, 10.0f) / 20.0f; }

void FootStepPlayer::Start() {
    // A character set beforehand is kept; the search only fills an empty reference.
    if (character == nullptr) character = GetComponentInParent<Character>();
}

void FootStepPlayer::Update() {
    Character* c = character.Get();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    // Asked in this order so a frame with both feet plays the right one (each ask consumes its event).
    if (d->HasEvent("STEP0")) PlayFootstepSFX(true);
    else if (d->HasEvent("STEP1")) PlayFootstepSFX(false);
}

// Sound, puff and rumble are separate steps, so a missing emitter, drawer or pool skips only its
// own part. Without a character nothing happens at all.
void FootStepPlayer::PlayFootstepSFX(bool rightFoot) {
    Character* c = character.Get();
    if (!c) return;
    if (SoundEmitter* e = soundEmitter.Get()) {
        const CharacterInteractions* in = c->interactions.Get();
        // Both parameters are set before Play so that this step, not the next one, uses them.
        // Without an interactions component the tag is empty, which gives surface 0.
        e->SetParameter("Surface", float(GetSurfaceIndexFromGroundTag(in ? in->groundTag : std::string_view())));
        bool running = false;
        if (CharacterCommander* cmd = c->commander.Get())
            if (IInput* input = cmd->input()) running = input->state().run == InputState::ButtonState::PRESSING;
        // 2 is sent only while the run button is held; a character with no commander or no input
        // counts as walking, 1.
        e->SetParameter("PlayerMovement", running ? 2.0f : 1.0f);
        e->Play();
    }
    if (CharacterDrawer* d = c->drawer.Get()) {
        eng::Vec3 world;
        auto point = d->GetPointOfCurrentFrame(rightFoot ? "FootStepR" : "FootStepL", world);
        // A frame point at exactly (0, 0) is treated like a missing one and gets no puff; either
        // coordinate being non-zero is enough.
        if (point && (point->point.x != 0.0f || point->point.y != 0.0f)) {
            PoolManager* pools = PoolManager::instance();
            if (FootStepFX* fx = pools ? pools->Get<FootStepFX>(kPuffPool) : nullptr) {
                const float r = eng::Random::Float(0.4f, 1.0f);
                // Facing right or straight ahead (x >= 0) mirrors the puff by a negative x scale.
                // With r = 0.5 the scale is (-0.05, 0.05, 0.05) that way and (0.05, 0.05, 0.05)
                // the other way.
                const float s = c->direction().x >= 0.0f ? -1.0f : 1.0f;
                fx->transform()->SetLocalScale({0.1f * r * s, 0.1f * r, 0.1f * r});
                fx->transform()->SetPosition({world.x, world.y, world.z - 0.4f});
            }
        }
    }
    if (gamepadVibrationOnStep) {
        // The search through the world is done per step, and only with the flag on. Either hero
        // may be missing, since VibratePlayerCharacter accepts null.
        if (LevelManager* lm = eng::World::FindFirst<LevelManager>()) {
            VibratePlayerCharacter(lm->quab.Get());
            VibratePlayerCharacter(lm->orvanel.Get());
        }
    }
}

void FootStepPlayer::VibratePlayerCharacter(Character* hero) {
    if (!hero) return;
    CharacterCommander* cmd = hero->commander.Get();
    auto* human = cmd ? dynamic_cast<Input_PLAYER*>(cmd->input()) : nullptr;
    if (!human) return;
    // Measured from this component's object, not from the foot point used for the puff. Only the
    // duration depends on the distance; the first two arguments of VibrateGamepad are the same for
    // every step.
    const float d = eng::Vec3::Distance(transform()->position(), hero->transform()->position());
    human->VibrateGamepad(6.0f, 6.0f, RumbleSeconds(d));
}

void FootStepCutscenePlayer::Update() {
    CharacterDrawer* d = drawer.Get();
    if (!d) return;
    // Done each frame, not just on steps, so this object is already at the drawer when a step
    // sounds.
    transform()->SetPosition(d->transform()->position());
    // Asking consumes an event, so another component polling the same drawer would miss it. If
    // both steps fall in one frame, the second is not asked for and one sound plays.
    const bool step = d->HasEvent("STEP0") || d->HasEvent("STEP1");
    if (step)
        if (SoundEmitter* e = soundEmitter.Get()) e->Play();
}

static const auto kRegFoot = eng::Register<FootStepPlayer, eng::Component>("FootStepPlayer")
                                 .Field("soundEmitter", &FootStepPlayer::soundEmitter)
                                 .Field("character", &FootStepPlayer::character)
                                 .Field("gamepadVibrationOnStep", &FootStepPlayer::gamepadVibrationOnStep);
static const auto kRegCut = eng::Register<FootStepCutscenePlayer, eng::Component>("FootStepCutscenePlayer")
                                .Field("soundEmitter", &FootStepCutscenePlayer::soundEmitter)
                                .Field("drawer", &FootStepCutscenePlayer::drawer);

}  // namespace zot
