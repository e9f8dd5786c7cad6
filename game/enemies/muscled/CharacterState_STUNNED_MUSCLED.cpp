#include "game/enemies/muscled/CharacterState_STUNNED_MUSCLED.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/states/ReactionSteps.h"

namespace zot {
namespace {
constexpr auto DEAD = CharacterAnimation::DEAD;
constexpr float STANDUP_STEP = 3.0f;
// How far inside the picture's edge the step ends: the heroes are held in the picture by as much, and
// from there they still reach him.
constexpr float STANDUP_EDGE_MARGIN = 1.5f;

// Where along x the stand-up step from `from` by `step` ends: the whole step, shortened where it would
// leave the picture (never longer, never the other way).
float StandUpStepEndX(const eng::Vec3& from, float step) {
    const float lo = std::min(from.x, from.x + step), hi = std::max(from.x, from.x + step);
    float x = from.x + step;
    CameraManager* cm = CameraManager::existing();
    const eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    if (!cam) return x;
    const eng::Vec3 vp = cam->WorldToViewportPoint(from);
    const float left = cam->ViewportToWorldPoint({0.0f, vp.y, vp.z}).x + STANDUP_EDGE_MARGIN;
    const float right = cam->ViewportToWorldPoint({1.0f, vp.y, vp.z}).x - STANDUP_EDGE_MARGIN;
    if (left <= right) x = std::clamp(x, left, right);
    return std::clamp(x, lo, hi);
}
}  // namespace

void CharacterState_STUNNED_MUSCLED::Update() {
    CharacterState::Update();
    _stunnedTime += eng::Time::Delta();
    Character* c = character();
    if (_stunnedTime > DOWN_TIME && c) {
        if (!_standingUp) {
            // The stand-up clip starts a step back from where the body lies, but neither out of the
            // picture the fight is seen in nor off the floor it is on (beyond either edge the step ends
            // there), nor into a wall behind him.
            const float side = c->direction().x >= 0.0f ? 1.0f : -1.0f;
            const eng::Vec3 from = c->GetPosition();
            eng::Vec3 to = from;
            to.x = StandUpStepEndX(to, -STANDUP_STEP * side);
            c->PlaceOnNavMesh(from + reaction::ClearStep(c, to - from), 10.0f);
            PlayAnimationByName(DEAD, "standup", 0.0f);
            _standingUp = true;
        } else if (CharacterDrawer* d = c->drawer.Get(); !d || !d->IsAnimationPlaying(DEAD)) {
            ChangeState<CharacterState_IDLE>();
            return;
        }
    }
    DieOnThirdKnockDown();
}

static const auto kReg =
    eng::Register<CharacterState_STUNNED_MUSCLED, CharacterState_STUNNED>("CharacterState_STUNNED_MUSCLED");

}  // namespace zot
