/*
 * Runs a drag frame by frame from LateUpdate: Drag puts the hero at his hold offset plus a step,
 * sets the block from him, undoes or bends the step when a corner probe fails, and shifts the
 * riders by what is left. Begin records the offset and both positions, and each drag frame stores
 * the positions again, since the next one goes back to them. Release, a blow the hero cannot
 * absorb, someone on the block, or a hero who left his interaction state all lead to
 * EndCharacterInteraction.
 */
#include "game/items/devices/DraggableItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/math/VectorText.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundEmitter.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/devices/DraggableItemCorner.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// In depth the block moves at three quarters of the speed along x: the ground is foreshortened.
constexpr float kDepthFactor = 0.75f;
// Units per game second. The summed slide is normalized before this is applied, so two blocked
// corners do not slide the block faster than one.
constexpr float kSlideSpeed = 2.0f;
// A press shorter than this keeps the drag going: the press that took hold is often still released late.
constexpr float kMinDragTime = 1.0f;

// Begin shifts the sprite to a local z of -0.7 and End returns it to 0, which is taken as its
// resting depth.
void MoveMainSpriteZ(Character* c, float z) {
    if (!c || !c->drawer) return;
    if (eng::ToolkitSprite* s = c->drawer->GetMainSprite()) eng::Tweens::LocalMoveZ(s->transform(), z, 0.15f);
}

}  // namespace

// One character can take hold, the one LevelManager keeps in quab; exists() is tested first
// because instance() is used right after.
bool DraggableItem::CanInteract(Character* character) {
    if (_disableInteractions || !character || !LevelManager::exists()) return false;
    return LevelManager::instance()->quab.Get() == character;
}

void DraggableItem::Begin() {
    InteractiveItem::Begin();
    eng::Log::Info("BEGIN", this);
    Character* hero = _interactingCharacter.Get();
    _interactionTime = 0.0f;
    _lastPosition = transform()->position();
    if (!hero) return;
    // With the hero at (3, 0, 1) and the block at (1, 0, 1) the offset is (2, 0, 0); Drag later
    // finds the block again as hero minus offset.
    _offsetFromCharacter = hero->GetPosition() - _lastPosition;
    MoveMainSpriteZ(hero, -0.7f);
    _lastCharacterPosition = hero->GetPosition();
    if (eng::Transform* o = obstaclesContainer.Get()) o->SetLocalScale({0.75f, 1, 1});
}

// Has to run while _interactingCharacter is still set, or the hero's sprite keeps its shifted
// depth.
void DraggableItem::End() {
    MoveMainSpriteZ(_interactingCharacter.Get(), 0.0f);
    if (eng::Transform* o = obstaclesContainer.Get()) o->SetLocalScale({1, 1, 1});
}

// While he drags, a blow costs one point of health whatever the attack is: 5 becomes 4. The
// effects are played even for a character without stats.
void DraggableItem::DelegateProcessAttacked(Character* attackedCharacter, CharacterAttack* attack) {
    if (!attackedCharacter || attackedCharacter->IsIgnorable()) return;
    CharacterStats* s = attackedCharacter->stats.Get();
    // A scratch that would leave him no health: he lets go, and his interaction state hands him the blow
    // as anyone takes it. Otherwise an enemy striking on could never put a hero down who holds on.
    if (s && !s->isInvulnerable() && s->health <= 1.0f && user() == attackedCharacter) {
        EndCharacterInteraction();
        return;
    }
    CharacterState::PlayAttackFXs(attackedCharacter, attack);
    if (s) s->ApplyDamage(1.0f, nullptr);
}

// A character goes into both lists, other objects into _childElements alone. Adding twice must
// have no effect, because Drag would shift a rider listed twice by double the distance.
void DraggableItem::AddChildElement(eng::GameObject* element) {
    if (!element) return;
    if (Character* c = element->GetComponent<Character>()) {
        const bool listed = std::any_of(_childCharacters.begin(), _childCharacters.end(),
                                        [&](const eng::Ref<Character>& r) { return r.Get() == c; });
        if (!listed) _childCharacters.emplace_back(c);
    }
    const bool listed = std::any_of(_childElements.begin(), _childElements.end(),
                                    [&](const eng::Ref<eng::GameObject>& r) { return r.Get() == element; });
    if (!listed) _childElements.emplace_back(element);
}

void DraggableItem::RemoveChildElement(eng::GameObject* element) {
    if (!element) return;
    Character* c = element->GetComponent<Character>();
    // Entries whose object is gone are dropped along the way. Without a Character on the element c
    // is null, which matches nothing but such empty entries.
    std::erase_if(_childCharacters, [&](const eng::Ref<Character>& r) { return !r || r.Get() == c; });
    std::erase_if(_childElements, [&](const eng::Ref<eng::GameObject>& r) { return !r || r.Get() == element; });
}

// It is not enough that he is in an interaction state: it must be with this item. A null hero
// gives false.
bool DraggableItem::StillDragging(Character* hero) const {
    auto* s = hero ? dynamic_cast<CharacterState_INTERACT*>(hero->currentState()) : nullptr;
    return s && s->GetInteractiveItem() == this;
}

void DraggableItem::StopDrag_SomeoneIsOverMe() {
    // Locked before the interaction ends, so he cannot take hold again at once;
    // CanDrag_SomeoneIsNoMoreOverMe unlocks it.
    _disableInteractions = true;
    EndCharacterInteraction();
}

void DraggableItem::ForcePositionAndEndInteraction(const eng::Vec3& localPosition, const eng::Vec3& characterPosition) {
    transform()->SetLocalPosition(localPosition);
    // The given position is local to the parent, so the world position is read back. Both
    // remembered positions have to be replaced, or a following Drag would return hero and block to
    // the old place.
    _lastPosition = transform()->position();
    _lastCharacterPosition = characterPosition;
    End();
}

void DraggableItem::ToggleNavMeshAgents(bool toggle) {
    for (const auto& ref : _childCharacters)
        if (Character* c = ref.Get()) c->ToggleNavMeshAgent(toggle);
}

void DraggableItem::LateUpdate() {
    Character* hero = _interactingCharacter.Get();
    if (_interacting && !StillDragging(hero)) {
        // Whatever took him out of the drag (a knock-out, a cutscene), the block lets go of him: else it
        // would pin him to it and refuse everybody else.
        EndCharacterInteraction();
        // Clearing hero skips Drag and lets the hidden object come back in this same frame.
        hero = nullptr;
    }
    if (_interacting && hero) {
        Drag(hero);
        return;
    }
    if (eng::GameObject* o = disableObjectOnDrag.Get(); o && !o->activeSelf()) o->SetActive(true);
}

// For an axis-aligned edge there is no slide. For a diagonal one the two directions along it are
// compared with the step on its larger axis: normal (-0.6, 0, 0.8) gives (-0.8, 0, -0.6) and (0.8,
// 0, 0.6), and a step towards positive x picks the second.
eng::Vec3 DraggableItem::SlideFor(DraggableItemCorner* corner, const eng::Vec3& step) const {
    const eng::Vec3 from = corner->transform()->position();
    const eng::NavTrace trace = eng::Nav::Raycast(from, from + step);
    if (!trace.blocked) return eng::Vec3{} - corner->baseVector.Normalized();
    const eng::Vec3 n = trace.normal;
    if (n.x == 0.0f || n.z == 0.0f) return {};
    const eng::Vec3 t1 = eng::Vec3::Cross(n, {0, 1, 0});
    const eng::Vec3 t2 = eng::Vec3::Cross(n, {0, -1, 0});
    const bool alongX = std::fabs(step.x) > std::fabs(step.z);
    const auto onAxis = [alongX](const eng::Vec3& v) { return alongX ? v.x : v.z; };
    if (onAxis(t1) * onAxis(step) > 0.0f) return t1;
    if (onAxis(t2) * onAxis(step) > 0.0f) return t2;
    return {};
}

void DraggableItem::Drag(Character* hero) {
    eng::Transform* self = transform();
    // Drops whatever else moved him since the last frame, so that _step alone carries him on.
    if (_lastCharacterPosition != eng::Vec3{}) hero->transform()->SetPosition(_lastCharacterPosition);
    const float dt = Game::deltaTime();
    _interactionTime += dt;

    CharacterState* state = hero->currentState();
    const InputState* input = state ? &state->inputState() : nullptr;
    const eng::Vec3 m = input ? input->moveVector : eng::Vec3{};
    // A walk speed of 4, a frame of 0.02 seconds and speed 0.5 give 0.04: a full push along x
    // moves 0.04 units, along z 0.03. A hero without stats does not move the block.
    const float s = (hero->stats ? hero->stats->walkSpeedValue() : 0.0f) * dt * speed;
    _step = {m.x * s, m.y * s, m.z * kDepthFactor * s};
    const bool moving = _step != eng::Vec3{};
    if (state) {
        // A step against the way he faces is a pull; a step exactly sideways has a dot product of
        // 0 and counts as a push.
        const char* clip = !moving                                           ? "idle_push"
                           : eng::Vec3::Dot(_step, hero->direction()) < 0.0f ? "walk_pull"
                                                                             : "walk_push";
        state->PlayAnimationByName(CharacterAnimation::CUSTOM, clip, 0.0f);
    }

    // The hero stays on the ground at his hold offset; the block follows him by the step.
    eng::Vec3 heroPos = hero->GetPosition();
    const eng::Vec3 hold{self->position().x + _offsetFromCharacter.x, heroPos.y,
                         self->position().z + _offsetFromCharacter.z};
    // The hold point is brought onto the nav mesh in x and z while his height is kept. The block
    // is then set from him, so it shares this correction.
    const eng::Vec3 p = Utils::GetNavMeshPoint(hold, 2.0f);
    heroPos = eng::Vec3{p.x, heroPos.y, p.z} + _step;
    hero->transform()->SetPosition(heroPos);
    self->SetPosition(heroPos - _offsetFromCharacter);

    // A frozen block goes through the same undo as one stopped by a corner.
    bool blocked = !canMove;
    eng::Vec3 slide;
    for (const auto& ref : corners) {
        DraggableItemCorner* corner = ref.Get();
        // Each probe is handed its own direction, so its facing test passes for a non-zero
        // baseVector and corners are checked whichever way the step went. This has to follow the
        // move, as the step is judged by where it led.
        if (!corner || !corner->Raycast(corner->baseVector.Normalized())) continue;
        blocked = true;
        if (!canSlide) continue;
        slide = slide + SlideFor(corner, _step);
        eng::Log::Info("SLIDE 0" + eng::ToText(slide) + " " + corner->gameObject()->name(), this);
    }
    if (blocked) {
        // Without canSlide the hero keeps his step in x and z, but it does not pile up: the next
        // frame starts again from the block plus the offset.
        self->SetPosition(_lastPosition);
        if (canSlide) {
            self->SetPosition(self->position() + slide.Normalized() * (kSlideSpeed * dt));
            hero->transform()->SetPosition(self->position() + _offsetFromCharacter);
        }
    }

    // Measured after the undo and the slide, so riders stay where they are when a step was simply
    // undone.
    const eng::Vec3 moved = self->position() - _lastPosition;
    // The riding characters' agents are off while their transforms are written, and come back on
    // afterwards.
    ToggleNavMeshAgents(false);
    for (const auto& ref : _childElements)
        if (eng::GameObject* rider = ref.Get()) rider->transform()->SetPosition(rider->transform()->position() + moved);
    ToggleNavMeshAgents(true);

    if (eng::BoxCollider* box = clampBoxArea.Get()) {
        const eng::Bounds b = box->bounds();
        eng::Vec3 pos = self->position();
        pos.x = std::clamp(pos.x, b.min().x, b.max().x);
        pos.z = std::clamp(pos.z, b.min().z, b.max().z);
        self->SetPosition(pos);
    }

    // Follows the stick and not the result, so the clip and the sound also run while the block is
    // held back.
    AnimateBlock(moving);

    if (_interactionTime > kMinDragTime && input && input->grab == InputState::ButtonState::UP) {
        eng::Log::Info("END", this);
        EndCharacterInteraction();
        // AnimateBlock is called from Drag alone, so nothing would stop its clip once the drag is
        // over.
        if (eng::SpriteAnimator* a = animSprite.Get(); a && a->IsPlaying(animClipName)) a->Stop();
    }
    if (eng::GameObject* o = disableObjectOnDrag.Get(); o && o->activeSelf()) o->SetActive(false);

    // He was moved through his transform, so his agent is brought to the same place before the
    // positions are stored for the next frame.
    if (eng::NavAgent* agent = hero->navMeshAgent()) agent->Warp(hero->GetPosition());
    _lastPosition = self->position();
    _lastCharacterPosition = hero->GetPosition();
}

void DraggableItem::AnimateBlock(bool moving) {
    eng::SpriteAnimator* a = animSprite.Get();
    if (!a) return;
    SoundEmitter* sfx = sfxEmitter.Get();
    if (moving) {
        // Started only when not yet playing, as this runs each drag frame and would otherwise
        // begin the clip anew.
        if (!a->isPlaying()) a->Play(animClipName);
        if (sfx && !sfx->IsPlaying()) sfx->Play();
    } else {
        if (a->isPlaying()) a->Stop();
        if (sfx && sfx->IsPlaying()) sfx->Stop(true);
    }
}

// The rider lists are not registered as fields; riders come and go through the registered
// AddChildElement and RemoveChildElement.
static const auto kReg = eng::Register<DraggableItem, InteractiveItem>("DraggableItem")
                             .Field("speed", &DraggableItem::speed)
                             .Field("clampBoxArea", &DraggableItem::clampBoxArea)
                             .Field("disableObjectOnDrag", &DraggableItem::disableObjectOnDrag)
                             .Field("corners", &DraggableItem::corners)
                             .Field("canMove", &DraggableItem::canMove)
                             .Field("canSlide", &DraggableItem::canSlide)
                             .Field("animSprite", &DraggableItem::animSprite)
                             .Field("animClipName", &DraggableItem::animClipName)
                             .Field("sfxEmitter", &DraggableItem::sfxEmitter)
                             .Field("obstaclesContainer", &DraggableItem::obstaclesContainer)
                             .Method("StopDrag_SomeoneIsOverMe", &DraggableItem::StopDrag_SomeoneIsOverMe)
                             .Method("CanDrag_SomeoneIsNoMoreOverMe", &DraggableItem::CanDrag_SomeoneIsNoMoreOverMe)
                             .Method("AddChildElement", &DraggableItem::AddChildElement)
                             .Method("RemoveChildElement", &DraggableItem::RemoveChildElement);

}  // namespace zot
