/*
 * Carries a character from one door to another as a timed routine: freeze him, open the door, fade
 * him out and walk him in, move him to the exit, walk him out, fade him in and release him. Both
 * portals share the steps in the portal namespace, and Begin of each starts its own static
 * EnterDoorCoroutine. The routines hold references and test them again after their waits, since
 * the portal, the character or the exit door may be gone by then. PortalItem can copy itself in
 * Initialize to make a way back, while PortalDoorItem picks an exit by character and counts who is
 * passing.
 */
#include "game/items/devices/portals/PortalItem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/props/Placement.h"

namespace zot {

namespace portal {
namespace {

// A missing character or commander gives null, so callers have a single test to make.
IInput* InputOf(Character* c) {
    CharacterCommander* commander = c ? c->commander.Get() : nullptr;
    return commander ? commander->input() : nullptr;
}

void SetInput(Character* c, bool on) {
    if (IInput* in = InputOf(c)) in->SetActive(on);
}

void SetCameraClamp(Character* c, bool on) {
    if (auto* clamp = c ? c->GetComponent<ClampInCameraArea>() : nullptr) clamp->SetEnabled(on);
}

}  // namespace

void FallbackCharacterStateToIdle(Character* character) {
    // The cast also fails on a null current state, so such a character is left alone too.
    if (!character || !dynamic_cast<CharacterState_THROW*>(character->currentState())) return;
    if (CharacterStateMachine* m = character->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
}

void Freeze(Character* c) {
    if (!c) return;
    SetInput(c, false);
    if (CharacterInteractions* i = c->interactions.Get()) {
        i->lookInAir = false;
        i->DropAllItems(1.0f);
    }
    SetCameraClamp(c, false);
    FallbackCharacterStateToIdle(c);
    // From here the tween in WalkTo moves the transform, not the agent; Release switches the agent
    // on again.
    c->ToggleNavMeshAgent(false);
}

void Release(Character* c) {
    if (!c) return;
    SetInput(c, true);
    // Idle is set from whatever state the character is in, while Freeze only breaks off a throw.
    // The items dropped in Freeze are not given back.
    if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
    c->ToggleNavMeshAgent(true);
    SetCameraClamp(c, true);
}

eng::Routine WalkTo(eng::Ref<Character> character, eng::Vec3 target) {
    Character* c = character.Get();
    if (!c) co_return;
    // Shared with the tween's callback, which may still run after this routine has ended, for
    // instance because the character is gone. A plain local captured by reference would dangle by
    // then.
    auto arrived = std::make_shared<bool>(false);
    eng::Tweens::Move(c->transform(), target, 1.0f).OnComplete([arrived] { *arrived = true; });
    // The character walks on the spot while the tween carries it: its input says "right" all the way.
    while (!*arrived && character) {
        // Repeated on each pass, so an input switched on or a vector written elsewhere in between
        // is overwritten the next time round.
        if (IInput* in = InputOf(character.Get())) {
            in->SetActive(false);
            in->state().moveVector = {1, 0, 0};
            in->state().lookVector = {1, 0, 0};
        }
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
    }
}

}  // namespace portal

namespace {

// Plays a door clip and waits the half second the door takes; without a door there is nothing to wait for.
eng::Routine DoorClip(eng::Ref<eng::SpriteAnimator> animator, std::string clip) {
    eng::SpriteAnimator* a = animator.Get();
    if (!a) co_return;
    a->Play(clip, 0.0f, 0.0f);
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.5f);
}

bool IsAgileHero(const Character* c) {
    // The existence test comes first, so instance() is not called without a level manager; in that
    // case nobody counts as the agile hero.
    return c && LevelManager::exists() && c == LevelManager::instance()->orvanel.Get();
}

}  // namespace

// ---- the portal with its own destinations ----

void PortalItem::Initialize() {
    InteractiveItem::Initialize();
    if (!Bidirectional) return;
    // The copies are made from this portal as it stands, so they must not build ways back of their own.
    Bidirectional = false;
    // One start point serves both ways back as their targetQuab, and it marks where this portal
    // stands at this moment.
    eng::GameObject* start = eng::GameObject::Create("_startPoint");
    start->transform()->SetPosition(transform()->position());
    PortalItem* back = MakeReturnPortal(targetQuab.Get(), start->transform());
    // The copy's animator is the door at the far end, so a passage from here plays this portal's
    // clip names on it. Without an animator on the copy, the destination door fields keep what
    // they were given.
    if (back && back->animator) {
        animatorTargetQuab = back->animator;
        animOpenTargetQuab = animOpen;
        animCloseTargetQuab = animClose;
    }
    // Without a first way back nothing holds the start point, so it is destroyed. The second way
    // back is built only if the first one was, even when targetOrvanel is set.
    if (!back) eng::Destroy(start);
    if (!targetOrvanel || !back) return;
    PortalItem* backOrvanel = MakeReturnPortal(targetOrvanel.Get(), start->transform());
    if (backOrvanel && backOrvanel->animator) {
        animatorTargetOrvanel = backOrvanel->animator;
        animOpenTargetOrvanel = animOpen;
        animCloseTargetOrvanel = animClose;
    }
}

PortalItem* PortalItem::MakeReturnPortal(eng::Transform* at, eng::Transform* startPoint) {
    if (!at) return nullptr;
    eng::GameObject* copy = eng::Instantiate(gameObject(), at->position(), transform()->rotation());
    auto* back = copy ? copy->GetComponent<PortalItem>() : nullptr;
    if (!back) return nullptr;
    copy->SetName(gameObject()->name() + EXIT_SUFFIX);
    // The start point hangs under the first way back; the second leads to it as well.
    if (!startPoint->parent()) startPoint->SetParent(copy->transform(), true);
    // The copy brought along this portal's own targetQuab, so it has to be replaced; otherwise the
    // first copy would lead to the very spot where it stands. This portal's door in turn becomes
    // the destination door of the copy.
    back->targetQuab = startPoint;
    back->animatorTargetQuab = animator;
    back->animOpenTargetQuab = animOpen;
    back->animCloseTargetQuab = animClose;
    return back;
}

bool PortalItem::CanInteract(Character* character) {
    // The flag lifts the base class's conditions for GOOD characters only; a null character or
    // another faction still has to meet them.
    if (_forceCanInteractByPlayers && character && character->faction == Character::Faction::GOOD) return true;
    return InteractiveItem::CanInteract(character);
}

void PortalItem::Begin() {
    InteractiveItem::Begin();
    Character* c = _interactingCharacter.Get();
    if (!c) return;
    // The agile hero without a target of his own goes where the others go. Only the position is
    // handed to the routine, so a target that moves later does not shift a passage already under
    // way.
    eng::Transform* to = IsAgileHero(c) && targetOrvanel ? targetOrvanel.Get() : targetQuab.Get();
    if (!to) return;
    // On the game controller, like the door portal's: a portal switched off mid-passage must not leave the
    // character faded out with its input off.
    Game::RoutineHost(this)->StartRoutine(
        EnterDoorCoroutine(eng::Ref<PortalItem>(this), eng::Ref<Character>(c), to->position()));
}

eng::Routine PortalItem::EnterDoorCoroutine(eng::Ref<PortalItem> self, eng::Ref<Character> character,
                                            eng::Vec3 destination) {
    if (!character) co_return;
    character->ToggleNavMeshAgent(true);
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.01f);
    if (!self || !character) co_return;
    portal::Freeze(character.Get());
    co_await DoorClip(self->animator, self->animOpen);
    if (!self || !character) co_return;

    if (CharacterDrawer* d = character->drawer.Get()) d->FadeOut();
    co_await portal::WalkTo(character, character->GetPosition() + self->offsetInOut);
    if (!self || !character) co_return;
    // Played directly and not through DoorClip, so nothing waits for it and the entrance closes
    // while the destination door opens.
    if (eng::SpriteAnimator* a = self->animator.Get()) a->Play(self->animClose, 0.0f, 0.0f);

    // Chosen once for the rest of the passage, so the door that is opened is also the one that is
    // closed.
    const bool ownDoor = IsAgileHero(character.Get()) && self->targetOrvanel && self->animatorTargetOrvanel;
    const eng::Ref<eng::SpriteAnimator> door = ownDoor ? self->animatorTargetOrvanel : self->animatorTargetQuab;
    co_await DoorClip(door, ownDoor ? self->animOpenTargetOrvanel : self->animOpenTargetQuab);
    if (!self || !character) co_return;

    // For a destination at z 4 and an offset of 2, the way out ends at z 3.5 and the character is
    // placed at z 5.5, behind the door, then walks the 2 units back out.
    const eng::Vec3 out = destination + eng::Vec3{0, 0, -0.5f};
    character->transform()->SetPosition(out + self->offsetInOut);
    co_await portal::WalkTo(character, out);
    if (!self || !character) co_return;
    // Starts only when the walk out is over, so the fade-in runs along with the closing door.
    if (CharacterDrawer* d = character->drawer.Get()) d->FadeIn();
    co_await DoorClip(door, ownDoor ? self->animCloseTargetOrvanel : self->animCloseTargetQuab);
    if (!self || !character) co_return;

    // The interaction ends before the input comes back, so the character can act again only once
    // the portal has let go of him.
    self->EndCharacterInteraction();
    portal::Release(character.Get());
}

// ---- the portal between animated doors ----

void PortalDoorItem::Start() {
    if (AnimatedDoor* d = enterDoor.Get()) d->transform()->SetParent(transform(), true);
}

AnimatedDoor* PortalDoorItem::GetDoor(Character* character, bool /*enter*/) const {
    // Two passes, so a character's own link wins even when a shared one stands before it: with
    // links "anyone to A, hero to B" the hero gets B and others get A. The first match decides; an
    // own link with an empty door gives null and the shared exit is not tried.
    for (const CharacterDoorLink& link : exitDoors)
        if (character && link.character.Get() == character) return link.door.Get();
    for (const CharacterDoorLink& link : exitDoors)
        if (!link.character) return link.door.Get();
    return nullptr;
}

bool PortalDoorItem::IsSharedExit(const AnimatedDoor* door) const {
    // Goes by the door and not by who uses it: a door that also appears in a character's own link
    // still counts as shared.
    return std::any_of(exitDoors.begin(), exitDoors.end(),
                       [door](const CharacterDoorLink& l) { return !l.character && l.door.Get() == door; });
}

bool PortalDoorItem::CanInteract(Character* character) {
    // The exit is asked, not the entrance, so a portal whose exit is missing or locked refuses at
    // once.
    AnimatedDoor* door = GetDoor(character, true);
    return door && !door->LockedExit();
}

void PortalDoorItem::Begin() {
    InteractiveItem::Begin();
    Character* c = _interactingCharacter.Get();
    AnimatedDoor* exit = GetDoor(c, true);
    // The checks are made again here because Begin does not rely on CanInteract having been
    // called. The interaction has already begun in the base class, so it must be ended before
    // leaving.
    if (!c || !exit || exit->LockedExit()) {
        EndCharacterInteraction();
        return;
    }
    // While this is set, another portal that has this door as its exit refuses to start, as its
    // CanInteract finds the exit locked; End clears it.
    if (AnimatedDoor* d = enterDoor.Get()) d->SetLockedExit(true);
    // Each passage has its own routine, and the handle is that of the latest one only.
    if (Game* game = Game::instance())
        _enterDoorCR = game->StartRoutine(
            EnterDoorCoroutine(eng::Ref<PortalDoorItem>(this), eng::Ref<Character>(c), eng::Ref<AnimatedDoor>(exit)));
}

void PortalDoorItem::End() {
    InteractiveItem::End();
    if (AnimatedDoor* d = enterDoor.Get()) d->SetLockedExit(false);
}

// A character standing in the area keeps the portal as its near device, even after another took it.
void PortalDoorItem::OnTriggerStay(eng::Collider* other) {
    if (colliderMeaning == COLLIDER_MEANING::AREA) EnterArea(other);
}

// The half-second waits stand in the routine itself, so a passage lasts about 3.5 seconds even
// without an entrance door, unlike in PortalItem.
eng::Routine PortalDoorItem::EnterDoorCoroutine(eng::Ref<PortalDoorItem> self, eng::Ref<Character> character,
                                                eng::Ref<AnimatedDoor> exitDoor) {
    if (!character) co_return;
    character->ToggleNavMeshAgent(true);
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.01f);
    if (!self || !character || !exitDoor) co_return;
    portal::Freeze(character.Get());
    // Counted from the opening to the end of the walk in. If one character starts at 0 seconds and
    // another at 0.7, the count goes to 2; the first leaves at about 1.5 and brings it to 1, so
    // the door stays open until the second leaves at about 2.2.
    self->_enterUsers += 1;
    if (AnimatedDoor* d = self->enterDoor.Get()) d->OpenDoor();
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.5f);
    if (!self || !character || !exitDoor) co_return;

    if (CharacterDrawer* d = character->drawer.Get()) d->FadeOut();
    co_await portal::WalkTo(character, character->GetPosition() + self->offsetInOut);
    if (!self || !character || !exitDoor) co_return;
    self->_enterUsers -= 1;
    if (self->_enterUsers == 0)
        if (AnimatedDoor* d = self->enterDoor.Get()) d->CloseDoor();
    exitDoor->OpenDoor();
    // Kept for the rest of the passage, so the count raised here is lowered again by the same
    // walker even if the links change meanwhile.
    const bool shared = self->IsSharedExit(exitDoor.Get());
    if (shared) self->_exitUsers += 1;
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.5f);
    if (!self || !character || !exitDoor) co_return;

    // The exit's position is read only now, so a door that has moved since Begin is still met
    // where it stands. The walk ends at the navigation mesh point found for this spot, because
    // Release puts the agent back on there.
    const eng::Vec3 out = exitDoor->transform()->position() + eng::Vec3{0, 0, -0.5f};
    character->transform()->SetPosition(out + self->offsetInOut);
    co_await portal::WalkTo(character, Utils::GetNavMeshPoint(out, 10.0f));
    if (!self || !character || !exitDoor) co_return;
    if (CharacterDrawer* d = character->drawer.Get()) d->FadeIn();
    if (shared) self->_exitUsers -= 1;
    if (self->_exitUsers == 0) exitDoor->CloseDoor();
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.5f);
    // The exit door is not tested any more, since nothing below uses it; losing it now must not
    // keep the character frozen.
    if (!self || !character) co_return;

    self->EndCharacterInteraction();
    portal::Release(character.Get());
}

static const auto kRegPortal = eng::Register<PortalItem, InteractiveItem>("PortalItem")
                                   .Field("targetQuab", &PortalItem::targetQuab)
                                   .Field("targetOrvanel", &PortalItem::targetOrvanel)
                                   .Field("Bidirectional", &PortalItem::Bidirectional)
                                   .Field("animator", &PortalItem::animator)
                                   .Field("animOpen", &PortalItem::animOpen)
                                   .Field("animClose", &PortalItem::animClose)
                                   .Field("animatorTargetQuab", &PortalItem::animatorTargetQuab)
                                   .Field("animOpenTargetQuab", &PortalItem::animOpenTargetQuab)
                                   .Field("animCloseTargetQuab", &PortalItem::animCloseTargetQuab)
                                   .Field("animatorTargetOrvanel", &PortalItem::animatorTargetOrvanel)
                                   .Field("animOpenTargetOrvanel", &PortalItem::animOpenTargetOrvanel)
                                   .Field("animCloseTargetOrvanel", &PortalItem::animCloseTargetOrvanel)
                                   .Field("offsetInOut", &PortalItem::offsetInOut)
                                   .Field("_forceCanInteractByPlayers", &PortalItem::_forceCanInteractByPlayers)
                                   .Field("_hintOffset", &PortalItem::_hintOffset);

// Objects like this one are initialised from top to bottom within a file, so the link record is
// registered before PortalDoorItem, which holds a list of them.
static const auto kRegLink = eng::RegisterRecord<CharacterDoorLink>("CharacterDoorLink")
                                 .Field("character", &CharacterDoorLink::character)
                                 .Field("door", &CharacterDoorLink::door);

// The user counts and the routine handle are left out, as they belong to passages under way and
// not to the setup.
static const auto kRegDoor = eng::Register<PortalDoorItem, InteractiveItem>("PortalDoorItem")
                                 .Field("enterDoor", &PortalDoorItem::enterDoor)
                                 .Field("exitDoors", &PortalDoorItem::exitDoors)
                                 .Field("offsetInOut", &PortalDoorItem::offsetInOut);

}  // namespace zot
