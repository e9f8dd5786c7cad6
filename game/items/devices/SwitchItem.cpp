/*
 * Runs a single use of a switch from press to release. Begin starts the timer that will end the
 * use, then flips the state if the switch is a toggle, raises the matching event, and shows the
 * clip and sound. When the timer runs out it calls EndCharacterInteraction, which hands over to
 * the base item. The pendulum adds a punch and a delayed swing to that same sequence. Both
 * routines hold the switch by reference and look it up again after waiting, because it may be gone
 * by then.
 */
#include "game/items/devices/SwitchItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/fx/ZotGFXS.h"

namespace zot {
namespace {

// The end of a use and the pendulum's swing run on the game controller: a switch switched off mid-use
// still ends it, so its user is never left waiting in the interaction state.
eng::Routine EndInteractionCoroutine(eng::Ref<SwitchItem> self, float seconds) {
    co_await eng::Seconds(seconds);
    if (SwitchItem* s = self.Get()) s->EndCharacterInteraction();
}

eng::Routine RotateTweenCR(eng::Ref<SwitchItem_Pendulum> self) {
    co_await eng::Seconds(0.3f);
    SwitchItem_Pendulum* p = self.Get();
    if (!p) co_return;
    // With the default 0.5 s use, the swing runs from 0.3 s to 0.8 s, past the end of the use. A
    // swing left from the previous use is stopped first, so two tweens never turn the pivot
    // together.
    if (p->_tween) p->_tween.Kill();
    if (eng::Transform* b = p->buttonPosition.Get()) ZotGFXS::CreateHitFX(b->position());
    if (eng::Transform* pivot = p->pivot.Get())
        p->_tween = eng::Tweens::PunchRotation(pivot, {0, 0, 10}, p->TimeBetweenInteractions, 6, 1.0f)
                        .SetEase(eng::Ease::OutQuint);
}

}  // namespace

void SwitchItem::PlayClip(const std::string& clip) {
    if (eng::SpriteAnimator* a = switchAnimator.Get(); a && !clip.empty()) a->Play(clip);
}

void SwitchItem::Initialize() {
    InteractiveItem::Initialize();
    // Only the on position is shown at the start, and no event is raised for it.
    if (IsON) PlayClip(animSwitchOn);
}

bool SwitchItem::CanInteract(Character* character) {
    if (!enabled()) return false;
    // With AiInteraction set, a running use refuses everyone, human players included.
    if (AiInteraction) return !_interacting;
    return character && dynamic_cast<CharacterCommander_PLAYER*>(character->commander.Get()) != nullptr;
}

void SwitchItem::Begin() {
    InteractiveItem::Begin();
    Game::RoutineHost(this)->StartRoutine(EndInteractionCoroutine(eng::Ref<SwitchItem>(this), TimeBetweenInteractions));
    if (IsToggle) {
        const bool wasOn = IsON;
        // Flipped before the event is raised, so handlers that read IsON see the new position.
        IsON = !IsON;
        if (wasOn) {
            OnSwitchOff.Raise();
        } else {
            OnSwitchOn.Raise();
        }
        // IsON is read again here: if a handler has just called Sync, the clip follows the
        // position it set.
        PlayClip(IsON ? animSwitchOn : animSwitchOff);
    } else {
        // A plain switch leaves IsON alone and never raises OnSwitchOff.
        OnSwitchOn.Raise();
        PlayClip(animSwitchOn);
    }
    if (!switchSound.empty()) AudioManager::PlayOneShot(switchSound);
}

void SwitchItem::EndCharacterInteraction() { FinishInteraction(!IsToggle); }

// The next use of a toggle starts from the position set here: after Sync(true), it raises
// OnSwitchOff. A plain switch stores the value but shows no clip.
void SwitchItem::Sync(bool isOn) {
    IsON = isOn;
    if (IsToggle) PlayClip(isOn ? animSwitchOn : animSwitchOff);
}

void SwitchItem::SetInteractive(bool toggle) { SetEnabled(toggle); }

void SwitchItem::OnTriggerStay(eng::Collider* other) { OnTriggerEnter(other); }

void SwitchItem_Pendulum::Begin() {
    // The event fires here, as the punch starts, about 0.3 s before the flash and the swing.
    SwitchItem::Begin();
    if (Character* c = interactingCharacter())
        if (CharacterDrawer* d = c->drawer.Get()) {
            d->StopAnimation();
            d->PlayAnimation(CharacterAnimation::ATTACK0, 0.0f, 0.0f);
        }
    Game::RoutineHost(this)->StartRoutine(RotateTweenCR(eng::Ref<SwitchItem_Pendulum>(this)));
}

static const auto kReg = eng::Register<SwitchItem, InteractiveItem>("SwitchItem")
                             .Field("IsON", &SwitchItem::IsON)
                             .Field("IsToggle", &SwitchItem::IsToggle)
                             .Field("AiInteraction", &SwitchItem::AiInteraction)
                             .Field("TimeBetweenInteractions", &SwitchItem::TimeBetweenInteractions)
                             .Field("switchAnimator", &SwitchItem::switchAnimator)
                             .Field("animSwitchOn", &SwitchItem::animSwitchOn)
                             .Field("animSwitchOff", &SwitchItem::animSwitchOff)
                             .Field("switchSound", &SwitchItem::switchSound)
                             .Field("OnSwitchOn", &SwitchItem::OnSwitchOn)
                             .Field("OnSwitchOff", &SwitchItem::OnSwitchOff)
                             .Method("Sync", &SwitchItem::Sync)
                             .Method("SetInteractive", &SwitchItem::SetInteractive);
static const auto kRegPendulum = eng::Register<SwitchItem_Pendulum, SwitchItem>("SwitchItem_Pendulum")
                                     .Field("pivot", &SwitchItem_Pendulum::pivot)
                                     .Field("buttonPosition", &SwitchItem_Pendulum::buttonPosition);

}  // namespace zot
