/*
 * Runs a spectator on two independent chains of timed calls, each step booking the next by name.
 * One chain steps the body through its frames; the other, only where canSit holds, alternates
 * StandUp and SitDown. Start settles the look first, because the chains read the sprite names that
 * Initialize fills in.
 */
#include "game/vehicles/race/DuneBugged_Crowd.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace zot {
namespace {

using Side = DuneBugged_Crowd::DuneBugged_Crowd_Side;
// Used for the time spent standing as well as seated; even its shortest value outlasts the moves
// and sprite swaps, so these are done before the next change.
float SeatedTime() { return eng::Random::Float(8.6f, 21.3f); }

}  // namespace

void DuneBugged_Crowd::Start() {
    // Fewer than one in five seats stays empty (a value in 0..5 at or under 0.9).
    if (eng::Random::Float(0.0f, 5.0f) <= 0.9f) {
        // Leaving before the first Invoke means an empty seat starts neither chain.
        gameObject()->SetActive(false);
        return;
    }
    // Has to come before the canSit test, since it clears canSit for the BACK stand.
    Initialize();
    if (canSit) {
        Invoke("StandUp", SeatedTime());
        if (isSitting) SetSitDownSprite();
    } else {
        SetStandUpSprite();
    }
    Invoke("UpdateBodyAnimation", eng::Random::Float(0.15f, 0.5f));
}

void DuneBugged_Crowd::Initialize() {
    if (side == Side::FRONT) return;
    standingOffset = {1.1f, 0.18f, 0.0f};
    isMale = eng::Random::Int(0, 7) < 6;
    std::string body, legs, standing;
    if (side == Side::BACK) {
        canSit = false;
        isSitting = false;
        const int v = eng::Random::Int(1, 5);
        body = "lvl_racetrack_crowdC0" + std::to_string(v);
        legs = "C0" + std::to_string(isMale ? v : 5);
        standing = "lvl_racetrack_legs_stand";
    } else {
        isSitting = canSit;
        const int v = isMale ? eng::Random::Int(1, 5) : eng::Random::Int(4, 6);
        body = "lvl_racetrack_crowd_A0" + std::to_string(v);
        // A woman has legs number 5 whichever body is drawn. A man with number 2 gets body
        // "lvl_racetrack_crowd_A02" and standing legs "lvl_racetrack_crowd_legs_stand_A02".
        legs = "_A0" + std::to_string(isMale ? v : 5);
        standing = "lvl_racetrack_crowd_legs_stand";
    }
    bodyAnimation = {body + "_001", body + "_002", body + "_003", body + "_002", body + "_001"};
    legsAnimation = {standing + legs, "lvl_racetrack_crowd_legs_sit" + legs};
}

// Ignoring an empty name is what keeps the scene's sprites on FRONT spectators: their name arrays
// stay empty while the timers still run.
void DuneBugged_Crowd::Show(eng::ToolkitSprite* s, const std::string& name) {
    if (s && !name.empty()) s->SetSprite(name);
}

void DuneBugged_Crowd::UpdateBodyAnimation() {
    if (iBodyAnimationIndex == static_cast<int>(bodyAnimation.size())) {
        // Restarts at 1, not 0, because frames 0 and 4 are the same picture and 4 is already
        // showing. This call changes no sprite; it only adds a pause between loops.
        iBodyAnimationIndex = 1;
        Invoke("UpdateBodyAnimation", eng::Random::Float(0.25f, 0.75f));
        return;
    }
    Show(bodySprite.Get(), bodyAnimation[static_cast<std::size_t>(iBodyAnimationIndex)]);
    ++iBodyAnimationIndex;
    Invoke("UpdateBodyAnimation", eng::Random::Float(0.25f, 0.45f));
}

void DuneBugged_Crowd::StandUp() {
    isSitting = false;
    for (eng::ToolkitSprite* s : {bodySprite.Get(), legsSprite.Get()})
        if (s) eng::Tweens::LocalMove(s->transform(), standingOffset, 0.4f);
    // The legs change halfway through the 0.4 s move; SitDown does likewise, at 0.25 of 0.5 s.
    Invoke("SetStandUpSprite", 0.2f);
    // StandUp and SitDown book each other, so an extra call from elsewhere would start a second
    // chain beside the first.
    Invoke("SitDown", SeatedTime());
}

void DuneBugged_Crowd::SitDown() {
    isSitting = true;
    for (eng::ToolkitSprite* s : {bodySprite.Get(), legsSprite.Get()})
        if (s) eng::Tweens::LocalMove(s->transform(), eng::Vec3{}, 0.5f);
    Invoke("SetSitDownSprite", 0.25f);
    Invoke("StandUp", SeatedTime());
}

void DuneBugged_Crowd::SetStandUpSprite() { Show(legsSprite.Get(), legsAnimation[0]); }
void DuneBugged_Crowd::SetSitDownSprite() { Show(legsSprite.Get(), legsAnimation[1]); }

// The comma expression gives the call a value to store, so the enum is registered during static
// initialisation, ahead of the class below.
static const bool kEnum =
    (eng::RegisterEnum<DuneBugged_Crowd::DuneBugged_Crowd_Side>(
         "DuneBugged_Crowd_Side", {{"DIAGONAL", Side::DIAGONAL}, {"FRONT", Side::FRONT}, {"BACK", Side::BACK}}),
     true);
// The names given to Method are those passed to Invoke above, so renaming a step means changing
// both.
static const auto kReg = eng::Register<DuneBugged_Crowd, eng::Component>("DuneBugged_Crowd")
                             .Field("side", &DuneBugged_Crowd::side)
                             .Field("canSit", &DuneBugged_Crowd::canSit)
                             .Field("bodySprite", &DuneBugged_Crowd::bodySprite)
                             .Field("legsSprite", &DuneBugged_Crowd::legsSprite)
                             .Method("StandUp", &DuneBugged_Crowd::StandUp)
                             .Method("SitDown", &DuneBugged_Crowd::SitDown)
                             .Method("SetStandUpSprite", &DuneBugged_Crowd::SetStandUpSprite)
                             .Method("SetSitDownSprite", &DuneBugged_Crowd::SetSitDownSprite)
                             .Method("UpdateBodyAnimation", &DuneBugged_Crowd::UpdateBodyAnimation);

}  // namespace zot
