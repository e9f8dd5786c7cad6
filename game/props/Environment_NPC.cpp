// Background characters: idle clips started at a random frame.
#include "game/props/Environment_NPC.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"

namespace zot {

void Environment_NPC::Start() {
    // A drawer already set is kept; the search only fills an empty one.
    if (!drawer) drawer = gameObject()->GetComponentInChildren<CharacterDrawer>();
    SetState(state);
}

// Each call with IDLE starts another routine, so the clip and its first frame are drawn again even
// when the state has not changed.
void Environment_NPC::SetState(NPC_STATE s) {
    state = s;
    if (state != NPC_STATE::IDLE) return;
    // The drawer sets itself up during the frame; the clip goes on once everything has started.
    eng::Component* host = Game::exists() ? static_cast<eng::Component*>(Game::instance()) : this;
    // The controller pointer can still be null after the check, and then the character runs the
    // routine itself.
    if (!host) host = this;
    host->StartRoutine(IdleAtEndOfFrame(eng::Ref<Environment_NPC>(this)));
}

// Static and given a Ref because the routine may run on the controller and outlast the character.
// The Ref is read only after the wait, so a character destroyed meanwhile is simply dropped.
eng::Routine Environment_NPC::IdleAtEndOfFrame(eng::Ref<Environment_NPC> self) {
    co_await eng::EndOfFrame;
    if (Environment_NPC* npc = self.Get()) npc->PlayIdleAnimation();
}

// Also false without a drawer, which makes the choice below fall back to "idle".
bool Environment_NPC::HasClip(const std::string& name) {
    CharacterDrawer* d = drawer.Get();
    return d && d->GetClipByName(name) != nullptr;
}

std::string Environment_NPC::ChooseIdleClip() {
    switch (idle) {
        case IDLE_TYPE::IDLE: return "idle";
        case IDLE_TYPE::IDLE_VARIANT:
            // The order is the preference: "idleBack" wins when the drawer has both. "idle" is
            // returned without a check.
            if (HasClip("idleBack")) return "idleBack";
            if (HasClip("idle_pause")) return "idle_pause";
            return "idle";
        case IDLE_TYPE::RANDOM:
            // With "idleBack" present the odds are half and half. Without it a second number is
            // drawn, so "idle_pause" comes up a quarter of the time and "idle" three quarters. The
            // number of draws therefore depends on the clips, which matters to whatever shares the
            // generator.
            if (eng::Random::Unit() >= 0.5f) return "idle";
            if (HasClip("idleBack")) return "idleBack";
            if (eng::Random::Unit() < 0.5f) return HasClip("idle_pause") ? "idle_pause" : "idle";
            return "idle";
    }
    // Reached only when `idle` holds a value outside the enum.
    return "idle";
}

void Environment_NPC::PlayIdleAnimation() {
    CharacterDrawer* d = drawer.Get();
    if (!d) return;
    // Chosen once and kept: a second call could draw another clip, and the start time would then
    // belong to the wrong one.
    const std::string name = ChooseIdleClip();
    // CUSTOM has to be given its clip name before it is played below.
    d->SetAnimationClipName(CharacterAnimation::CUSTOM, name, false);
    // Start at a whole frame; the drawer takes the start in seconds of the clip.
    float startTime = 0.0f;
    if (const eng::SpriteClip* clip = d->GetClipByName(name); clip && clip->frameCount() > 0) {
        // The upper bound is excluded, so 12 frames give 0 to 11. Frame 7 at 10 frames per second
        // starts at 0.7 seconds. A rate of zero leaves the start at 0 and avoids the division.
        const int frame = eng::Random::Int(0, clip->frameCount());
        if (clip->fps > 0.0f) startTime = float(frame) / clip->fps;
    }
    d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, startTime);
}

// The lambda runs during static initialisation, and the bool exists only to trigger it. Standing
// above the class registration, it registers the enums first.
static const bool kEnumsNPC = [] {
    eng::RegisterEnum<Environment_NPC::NPC_STATE>("Environment_NPC.NPC_STATE",
                                                  {{"IDLE", Environment_NPC::NPC_STATE::IDLE}});
    eng::RegisterEnum<Environment_NPC::IDLE_TYPE>("Environment_NPC.IDLE_TYPE",
                                                  {{"RANDOM", Environment_NPC::IDLE_TYPE::RANDOM},
                                                   {"IDLE", Environment_NPC::IDLE_TYPE::IDLE},
                                                   {"IDLE_VARIANT", Environment_NPC::IDLE_TYPE::IDLE_VARIANT}});
    return true;
}();

static const auto kRegNPC = eng::Register<Environment_NPC, eng::Component>("Environment_NPC")
                                .Field("state", &Environment_NPC::state)
                                .Field("idle", &Environment_NPC::idle)
                                .Field("runDuringFights", &Environment_NPC::runDuringFights)
                                .Field("drawer", &Environment_NPC::drawer)
                                .Method("PlayIdleAnimation", &Environment_NPC::PlayIdleAnimation);

}  // namespace zot
