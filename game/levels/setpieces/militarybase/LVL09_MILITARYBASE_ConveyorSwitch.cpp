/*
 * Flips a lever between two belt lists and runs the chosen belts for a limited time. A use goes
 * through Begin, which ends the interaction at once, applies a list through ActivateConveyor and
 * starts TimedRunCR on the Game. That routine holds _isActivating while its clock runs, so
 * CanInteract refuses a second use, and then stops the belts. statusOn is not flipped back at the
 * end, so the next use takes the other list.
 */
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_ConveyorSwitch.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"

namespace zot {

using Switch = LVL09_MILITARYBASE_ConveyorSwitch;

bool Switch::CanInteract(Character*) { return !_isActivating && !IsInteracting(); }

void Switch::Begin() {
    InteractiveItem::Begin();
    Character* c = interactingCharacter();
    EndCharacterInteraction();
    // A user turned away here leaves lever and belts untouched, though the interaction has already
    // ended. With OnlyPlayers off, a use without a character still goes on; it just has nobody to
    // animate.
    if (OnlyPlayers && (!c || c->faction != Character::Faction::GOOD)) return;
    ActivateConveyor();
    if (Game* g = Game::existing()) g->StartRoutine(TimedRunCR(this));
    if (c) {
        if (CharacterState* s = c->currentState()) s->PlayAnimationByName(CharacterAnimation::CUSTOM, "attackA", 0.0f);
        _lastUser = c;
        Invoke("PlayIdleAfterAttack", kIdleAfter);
    }
}

void Switch::PlayIdleAfterAttack() {
    // The user may be gone when this delayed call comes, so character and drawer are both looked
    // up again.
    if (Character* c = _lastUser.Get())
        if (CharacterDrawer* d = c->drawer.Get()) d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

// The state before the flip picks the list: from statusOn false, the call sets it true, plays
// animSwitchOn and applies conveyorsOn. The next call does the reverse with conveyorsOff.
void Switch::ActivateConveyor() {
    const bool wasOn = statusOn;
    statusOn = !statusOn;
    const auto& list = wasOn ? conveyorsOff : conveyorsOn;
    if (eng::SpriteAnimator* a = switchAnimator.Get()) {
        const std::string& clip = wasOn ? animSwitchOff : animSwitchOn;
        if (!clip.empty()) a->Play(clip);
    }
    if (!leverSound.empty()) AudioManager::PlayOneShot(leverSound, gameObject());
    for (const LVL_HARBOR_SwitchConveyor& e : list)
        if (ConveyorBelt* b = e.conveyorBelt.Get()) {
            b->IsEnabled = e.enable;
            b->direction = e.direction;
        }
}

eng::Routine Switch::TimedRunCR(eng::Ref<Switch> self) {
    self->_isActivating = true;
    float t = 0.0f;
    while (self && t < self->timer) {
        co_await eng::NextFrame;
        // Paused frames add nothing, so the belts get their full timer of play, 3 seconds by
        // default.
        if (!Game::isPaused()) t += eng::Time::Delta();
    }
    if (!self) co_return;
    self->_isActivating = false;
    // statusOn was flipped when the run began, so it now names the list that was applied.
    for (const LVL_HARBOR_SwitchConveyor& e : self->statusOn ? self->conveyorsOn : self->conveyorsOff)
        if (ConveyorBelt* b = e.conveyorBelt.Get()) b->IsEnabled = false;
}

void Switch::OnTriggerStay(eng::Collider* other) {
    if (colliderMeaning == COLLIDER_MEANING::AREA) EnterArea(other);
}

using Rec = LVL_HARBOR_SwitchConveyor;
static const auto kRegRec = eng::RegisterRecord<Rec>("LVL_HARBOR_SwitchConveyor")
                                .Field("conveyorBelt", &Rec::conveyorBelt)
                                .Field("direction", &Rec::direction)
                                .Field("enable", &Rec::enable);
static const auto kReg = eng::Register<Switch, InteractiveItem>("LVL09_MILITARYBASE_ConveyorSwitch")
                             .Field("switchAnimator", &Switch::switchAnimator)
                             .Field("statusOn", &Switch::statusOn)
                             .Field("OnlyPlayers", &Switch::OnlyPlayers)
                             .Field("animSwitchOn", &Switch::animSwitchOn)
                             .Field("animSwitchOff", &Switch::animSwitchOff)
                             .Field("timer", &Switch::timer)
                             .Field("conveyorsOn", &Switch::conveyorsOn)
                             .Field("conveyorsOff", &Switch::conveyorsOff)
                             .Field("leverSound", &Switch::leverSound)
                             .Method("ActivateConveyor", &Switch::ActivateConveyor)
                             .Method("PlayIdleAfterAttack", &Switch::PlayIdleAfterAttack);

}  // namespace zot
