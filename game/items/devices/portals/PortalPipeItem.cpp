/*
 * Carries the level's agile hero through a pipe as a timed coroutine and, for the yellow pipe,
 * runs a chain of shakes along the pipe's parts at the same time. Begin starts Teleport on the
 * Game object and returns at once, so the trip plays out over later frames and holds the item and
 * the hero through refs. The yellow pipe's Begin runs the base one first, then schedules
 * TransitionFx, which calls itself again from tween callbacks with _counter as its place in the
 * chain.
 */
#include "game/items/devices/portals/PortalPipeItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

bool PortalPipeItem::CanInteract(Character* character) {
    return character && LevelManager::exists() && character == LevelManager::instance()->orvanel.Get();
}

void PortalPipeItem::Begin() {
    InteractiveItem::Begin();
    Character* c = _interactingCharacter.Get();
    if (!c || c->IsIgnorable()) return;
    if (Game* game = Game::instance())
        game->StartRoutine(Teleport(eng::Ref<PortalPipeItem>(this), eng::Ref<Character>(c)));
}

// Both refs come in by value, so the coroutine frame keeps its own copies. Either object can go
// away during a wait, which is why they are tested again, and the drawer fetched again, before the
// next use.
eng::Routine PortalPipeItem::Teleport(eng::Ref<PortalPipeItem> self, eng::Ref<Character> hero) {
    Character* c = hero.Get();
    if (!self || !c) co_return;
    CharacterDrawer* d = c->drawer.Get();
    if (d) {
        d->SetAnimationClipName(CharacterAnimation::CUSTOM, "fall_intro", true);
        d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
        d->FadeOut();
    }
    // The agent stays off while the tween and the direct position writes move the hero, and comes
    // back on only after the last of them.
    c->ToggleNavMeshAgent(false);
    if (eng::Transform* in = self->enterPoint.Get()) eng::Tweens::Move(c->transform(), in->position(), 1.0f);
    co_await eng::Seconds(0.8f);
    if (!self || !hero) co_return;
    d = hero->drawer.Get();
    if (d) d->gameObject()->SetActive(false);
    co_await eng::Seconds(1.0f);
    if (!self || !hero) co_return;
    c = hero.Get();
    d = c->drawer.Get();
    // By now 1.8 seconds have passed, so the 1.0 second move towards the entrance has ended and no
    // longer writes the position.
    if (eng::Transform* out = self->exitPoint.Get()) c->transform()->SetPosition(out->position());
    if (d) {
        d->gameObject()->SetActive(true);
        d->FadeIn();
        d->SetAnimationClipName(CharacterAnimation::CUSTOM, "pipeExit", true);
        d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
    }
    while (hero && hero->drawer && hero->drawer->IsAnimationPlaying(CharacterAnimation::CUSTOM))
        co_await eng::EndOfFrame;
    if (!hero) co_return;
    // The step waits for the exit clip to end: an exit at x = 12 leaves him standing at x = 17.
    // From here on only the hero is needed, so the pipe is no longer tested.
    hero->transform()->SetPosition(hero->GetPosition() + eng::Vec3{EXIT_STEP, 0, 0});
    if (CharacterStateMachine* m = hero->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
    hero->ToggleNavMeshAgent(true);
}

void PortalPipeItem_YellowPipe::Begin() {
    PortalPipeItem::Begin();
    _counter = 0;
    // Six parts get 0.2 seconds each. The empty list is kept out of the division.
    _duration = pipeParts.empty() ? 0.0f : TRIP_SHAKE_TIME / static_cast<float>(pipeParts.size());
    // The delay equals Teleport's first wait, so the first part starts to shake about when the
    // hero is hidden.
    Invoke("TransitionFx", FX_DELAY);
}

void PortalPipeItem_YellowPipe::TransitionFx() {
    // Ends the run on an empty list too, before the index is used or the last part is worked out.
    if (_counter >= static_cast<int>(pipeParts.size())) return;
    eng::GameObject* part = pipeParts[static_cast<std::size_t>(_counter)].Get();
    eng::Transform* t = part ? part->transform() : nullptr;
    const bool last = _counter == static_cast<int>(pipeParts.size()) - 1;
    if (t) eng::Tweens::ShakeRotation(t, _duration, eng::Vec3{0, 0, 2.666f}, 10, 90.0f, true);
    if (last) {
        if (t) eng::Tweens::ShakePosition(t, _duration + 0.2f, eng::Vec3{0.3f, 0.25f, 0}, 10, 90.0f, false, true);
        AudioManager::PlayEvent(LAST_PART_SOUND, transform()->position(), 1.0f);
    } else {
        // The shake's end comes later, so the callback holds a ref and stops the chain if the pipe
        // is gone by then.
        eng::Ref<PortalPipeItem_YellowPipe> self(this);
        auto next = [self] {
            if (!self) return;
            self->_counter += 1;
            self->TransitionFx();
        };
        // A part gone from the scene does not stop the bulge: it moves on to the next one at once.
        if (t)
            eng::Tweens::ShakePosition(t, _duration, eng::Vec3{0.2f, 0.1f, 0}, 10, 90.0f, false, true).OnComplete(next);
        else next();
    }
    AudioManager::PlayEvent(TUBE_SOUND, transform()->position(), 1.0f);
}

static const auto kRegPipe = eng::Register<PortalPipeItem, InteractiveItem>("PortalPipeItem")
                                 .Field("enterPoint", &PortalPipeItem::enterPoint)
                                 .Field("exitPoint", &PortalPipeItem::exitPoint);
static const auto kRegYellow = eng::Register<PortalPipeItem_YellowPipe, PortalPipeItem>("PortalPipeItem_YellowPipe")
                                   .Field("pipeParts", &PortalPipeItem_YellowPipe::pipeParts)
                                   .Method("TransitionFx", &PortalPipeItem_YellowPipe::TransitionFx);

}  // namespace zot
