/*
 * Runs the meal as an intro clip, a repeated loop and a getting-up clip that leads to idle. Update
 * moves through the clips and counts the time eaten, Stop asks for the ending, and SetSteak brings
 * the steak to the lion or cuts the meal short.
 */
#include "game/bosses/poacher/CharacterState_EATING_LION.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/poacher/LionClips.h"
#include "game/characters/Character.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Utils.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

void CharacterState_EATING_LION::Begin() {
    CharacterState::Begin();
    PlayCustomClip(character(), "eat_intro");
}

void CharacterState_EATING_LION::Update() {
    CharacterState::Update();
    if (_stopping) {
        // The state changes only once the getting-up clip has finished, so that clip is seen
        // whole.
        if (!IsCustomClipPlaying(character())) ChangeState<CharacterState_IDLE>();
        return;
    }
    if (!IsCustomClipPlaying(character())) PlayCustomClip(character(), "eat_loop");
    _time += eng::Time::Delta();
}

void CharacterState_EATING_LION::Stop() {
    // A call that comes too early is dropped, not remembered, so the caller has to ask again after
    // five seconds.
    if (_time < MIN_MEAL || _stopping) return;
    _stopping = true;
    PlayCustomClip(character(), "eat_up");
}

void CharacterState_EATING_LION::SetSteak(PickableItem* item) {
    if (!item) return;
    using STATE = PickableItem::STATE;
    if (item->state == STATE::PICKED || item->state == STATE::DROPPING) {
        // Someone has it already: the meal is over before it began.
        _time = MIN_MEAL + 1.0f;
        // The line above sets the time to 6, past the minimum of 5, or this call would be ignored.
        Stop();
        return;
    }
    Character* c = character();
    if (!c || !c->drawer) return;
    eng::Vec3 hand = c->GetPosition();
    c->drawer->GetHandPosition(0, hand);
    const eng::Vec3 to = Utils::GetNavMeshPoint(hand - eng::Vec3{0.0f, 0.5f, 0.0f}, 10.0f);
    eng::Tweens::Move(item->transform(), to, 0.5f).SetOwner(eng::Ref<eng::Object>(item->transform()));
}

static const auto kRegEat = eng::Register<CharacterState_EATING_LION, CharacterState>("CharacterState_EATING_LION");

}  // namespace zot
