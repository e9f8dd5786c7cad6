/*
 * Holds three independent pieces of level machinery that react to hits and calls by name. The
 * platform goes from up to side to end, each punch playing a clip and a delayed call then swapping
 * the clip's object for a still one. The gatekeeper glows its eyes after an activation and counts
 * activations in a static counter shared by its instances. The switch flips two lists of objects
 * between opposite states.
 */
#include "game/levels/setpieces/bowling/LVL07_BOWLING_Switches.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/core/Utils.h"
#include "game/core/platform/Achievements.h"
#include "game/levels/cutscenes/MultilanguageCS.h"

namespace zot {

// ---- LVL07_BOWLING_RotatingPlatform ----

void LVL07_BOWLING_RotatingPlatform::Start() {
    // The standing state is set first and SIDE is laid over it, so SetSidePlatform has to come
    // last.
    SetActive(activatorUp, true);
    SetActive(activatorDown, false);
    SetActive(endPlatform, false);
    SetActive(sidePlatform, false);
    if (startingPos == START_STATE::SIDE) SetSidePlatform();
}

// The swap to the side platform waits for kDownTime so that the clip can be seen. With an empty
// clip name nothing plays, but the swap still follows.
void LVL07_BOWLING_RotatingPlatform::PunchDown() {
    if (eng::SpriteAnimator* a = platformAnimator.Get(); a && !punchDown.empty()) a->Play(punchDown);
    Invoke("SetSidePlatform", kDownTime);
    AudioManager::PlayEvent("event:/Items/Hits/Metal/Big", transform()->position());
    AudioManager::PlayEvent("event:/Objects/Generic/StairFall", transform()->position());
}

// Serves both as the starting pose for SIDE and as the end of PunchDown. It exchanges the
// activators, so the upper one gives way to the lower one.
void LVL07_BOWLING_RotatingPlatform::SetSidePlatform() {
    SetActive(sidePlatform, true);
    if (platformAnimator) SetActive(platformAnimator->gameObject(), false);
    SetActive(activatorUp, false);
    SetActive(activatorDown, true);
    SetActive(navMeshObstacle, true);
}

void LVL07_BOWLING_RotatingPlatform::PunchUp(Character* hitCharacter) {
    if (eng::SpriteAnimator* a = platformAnimator.Get()) {
        // SetSidePlatform switched this object off, so it is switched on again before its position
        // and clip are set.
        a->gameObject()->SetActive(true);
        if (targetAnimPos) a->transform()->SetPosition(targetAnimPos->position());
        const float pivot = activatorDown ? activatorDown->transform()->position().x : transform()->position().x;
        // The side is judged against the lower activator, or this object if there is none. With
        // the pivot at x 50, a hitter at 52 plays punchRight; one at 50 or less, or no hitter,
        // plays punchLeft.
        const bool fromRight = hitCharacter && hitCharacter->transform()->position().x > pivot;
        a->Play(fromRight ? punchRight : punchLeft);
    }
    // The still platform goes at once because the animated picture now stands in for it; the end
    // platform appears after kUpTime.
    SetActive(sidePlatform, false);
    Invoke("SetEndPlatform", kUpTime);
    AudioManager::PlayEvent("event:/Items/Hits/Metal/Big", transform()->position());
    AudioManager::PlayEvent("event:/Veichles/Elicopter/Door_Slide", transform()->position());
}

// With the upper activator already off since the side state, this leaves neither one on, and the
// sequence ends here.
void LVL07_BOWLING_RotatingPlatform::SetEndPlatform() {
    SetActive(endPlatform, true);
    if (platformAnimator) SetActive(platformAnimator->gameObject(), false);
    SetActive(activatorDown, false);
}

// ---- LVL07_BOWLING_KeymasterGatekeeper ----

void LVL07_BOWLING_KeymasterGatekeeper::Activate(Character* character) {
    ActivatorByAttack::Activate(character);
    // Each activation gets its own routine, and the count goes up at the end of the glow, not at
    // the hit.
    StartRoutine(EyesCR(this, character));
}

// The counter is static and would outlive the object, so it is cleared for the next time the level
// is played.
void LVL07_BOWLING_KeymasterGatekeeper::OnDestroy() { activationCounter = 0; }

eng::Routine LVL07_BOWLING_KeymasterGatekeeper::EyesCR(eng::Ref<LVL07_BOWLING_KeymasterGatekeeper> self,
                                                       eng::Ref<Character> character) {
    float t = 0.0f;
    while (self && t < self->glowTime) {
        co_await eng::EndOfFrame;
        if (!self) co_return;
        t += eng::Time::Delta();
        if (eng::SpriteRendererBase* eyes = self->redEyes.Get()) {
            eng::Color c = eyes->color();
            // The curve is read at the share of the glow time gone by: 0.5 seconds into a glow of
            // 2 reads it at 0.25. Only the alpha changes, held within 0 to 1, and the last value
            // read stays on the eyes.
            c.a = std::clamp(self->glowCurve.Evaluate(self->glowTime > 0.0f ? t / self->glowTime : 1.0f), 0.0f, 1.0f);
            eyes->SetColor(c);
        }
    }
    // A gatekeeper destroyed during the glow leaves here, so that activation plays no remark and
    // is not counted.
    if (!self) co_return;
    if (activationCounter == 0) {
        Character* c = character.Get();
        MultilanguageCutsceneSelector* remark = nullptr;
        // The test of c comes first because a lost character and an absent hero are both null and
        // would otherwise match.
        if (c && c == Orvanel()) remark = self->OrvanelCutscenes.Get();
        else if (c && c == Quab()) remark = self->QuabCutscenes.Get();
        if (remark) remark->PlayCutscene();
    }
    // The old value is compared and then raised: the first activation compares 0, the second
    // compares 1 and unlocks, and the third compares 2 and does nothing more.
    if (activationCounter++ == 1) {
        eng::Log::Error(" ACHIEVEMENT EASTER EGG ");
        Achievements::UnlockAchievement("ACHIEVEMENT_09");
    }
}

// ---- LVL07_BOWLING_GOSwitch ----

void LVL07_BOWLING_GOSwitch::SwitchOffObjects() {
    // Off comes before on, so an object named in both lists ends up on.
    for (const auto& o : ObjectsToSwitchOff) SetActive(o, false);
    for (const auto& o : ObjectsToSwitchOn) SetActive(o, true);
}

// Sets the state that SwitchOffObjects later reverses. The order of the lists is the same, so an
// object in both ends up off here.
void LVL07_BOWLING_GOSwitch::SetStartSwitchObjects() {
    for (const auto& o : ObjectsToSwitchOff) SetActive(o, true);
    for (const auto& o : ObjectsToSwitchOn) SetActive(o, false);
}

using Platform = LVL07_BOWLING_RotatingPlatform;
static const bool kRegStart = (eng::RegisterEnum<Platform::START_STATE>(
                                   "LVL07_BOWLING_RotatingPlatform.START_STATE",
                                   {{"UP", Platform::START_STATE::UP}, {"SIDE", Platform::START_STATE::SIDE}}),
                               true);
// SetSidePlatform and SetEndPlatform are also called through Invoke by these names, so the strings
// there and here have to agree.
static const auto kRegPlatform = eng::Register<Platform, eng::Component>("LVL07_BOWLING_RotatingPlatform")
                                     .Field("startingPos", &Platform::startingPos)
                                     .Field("platformAnimator", &Platform::platformAnimator)
                                     .Field("targetAnimPos", &Platform::targetAnimPos)
                                     .Field("punchDown", &Platform::punchDown)
                                     .Field("punchLeft", &Platform::punchLeft)
                                     .Field("punchRight", &Platform::punchRight)
                                     .Field("activatorUp", &Platform::activatorUp)
                                     .Field("activatorDown", &Platform::activatorDown)
                                     .Field("sidePlatform", &Platform::sidePlatform)
                                     .Field("endPlatform", &Platform::endPlatform)
                                     .Field("navMeshObstacle", &Platform::navMeshObstacle)
                                     .Method("PunchDown", &Platform::PunchDown)
                                     .Method("PunchUp", &Platform::PunchUp)
                                     .Method("SetSidePlatform", &Platform::SetSidePlatform)
                                     .Method("SetEndPlatform", &Platform::SetEndPlatform);

using Gatekeeper = LVL07_BOWLING_KeymasterGatekeeper;
// A second reset of the counter, handed to the engine's list of statics, which does not depend on
// a gatekeeper being destroyed.
static const bool kStatics = (eng::Statics::Register([] { Gatekeeper::activationCounter = 0; }), true);
static const auto kRegGatekeeper =
    eng::Register<Gatekeeper, ActivatorByAttackCounter>("LVL07_BOWLING_KeymasterGatekeeper")
        .Field("redEyes", &Gatekeeper::redEyes)
        .Field("glowCurve", &Gatekeeper::glowCurve)
        .Field("glowTime", &Gatekeeper::glowTime)
        .Field("QuabCutscenes", &Gatekeeper::QuabCutscenes)
        .Field("OrvanelCutscenes", &Gatekeeper::OrvanelCutscenes);

using Switch = LVL07_BOWLING_GOSwitch;
// Both directions are offered by name, so level data can set the starting state as well as flip
// it.
static const auto kRegSwitch = eng::Register<Switch, eng::Component>("LVL07_BOWLING_GOSwitch")
                                   .Field("ObjectsToSwitchOff", &Switch::ObjectsToSwitchOff)
                                   .Field("ObjectsToSwitchOn", &Switch::ObjectsToSwitchOn)
                                   .Method("SwitchOffObjects", &Switch::SwitchOffObjects)
                                   .Method("SetStartSwitchObjects", &Switch::SetStartSwitchObjects);

}  // namespace zot
