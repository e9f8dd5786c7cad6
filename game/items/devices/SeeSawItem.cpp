/*
 * Runs a see-saw that one hero hammers to throw whoever stands at the far end. Two states work
 * side by side: swingState says which end is down or moving, _state how far the hammering has
 * come. Begin starts the charge, Update strikes and throws when the charge clip ends, then settles
 * the board when the hit clip ends, and SyncSwing makes the other end usable. ProcessFriendAI
 * steers a computer-controlled hero into either role.
 */
#include "game/items/devices/SeeSawItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_PICKED.h"
#include "game/combat/states/CharacterState_PICKEDUP.h"
#include "game/core/Utils.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/devices/JumpableElement.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

// Accepts null, so a board may be set up without one of its end colliders.
void EnableCollider(eng::Collider* c, bool on) {
    if (c) c->SetEnabled(on);
}

// Without a LevelManager nobody counts as a hero, and null never does. CanInteract then refuses
// every character.
bool IsHeavyHero(const Character* c) {
    return LevelManager::exists() && c && c == LevelManager::instance()->quab.Get();
}
bool IsAgileHero(const Character* c) {
    return LevelManager::exists() && c && c == LevelManager::instance()->orvanel.Get();
}

// Characters that are held, held up or guarding are not thrown by the board.
bool SafeFromTheBoard(Character* c) {
    CharacterState* s = c->currentState();
    return dynamic_cast<CharacterState_BLOCK*>(s) || dynamic_cast<CharacterState_PICKED*>(s) ||
           dynamic_cast<CharacterState_PICKEDUP*>(s);
}

}  // namespace

// Hits on good characters go out under this helper instead of the board itself, but still report
// the board's position. If the board is gone, the origin is returned.
eng::Vec3 SeeSawItem::FriendlyFireDamager::GetPosition() {
    SeeSawItem* p = _parent.Get();
    return p ? p->transform()->position() : eng::Vec3{};
}

SeeSawItem::SeeSawItem() = default;
// Defined here, where the types held by the unique_ptr members are complete, as their destruction
// requires.
SeeSawItem::~SeeSawItem() = default;

// JumpCharacters hands out a raw pointer to this helper, while the board keeps ownership.
void SeeSawItem::Initialize() {
    InteractiveItem::Initialize();
    _friendlyFireDamager = std::make_unique<FriendlyFireDamager>(this);
}

// With no character given, the base class decides. Otherwise the board must be enabled and idle,
// and only the two heroes qualify.
bool SeeSawItem::CanInteract(Character* character) {
    if (!enabled()) return false;
    if (!character) return InteractiveItem::CanInteract(character);
    if (_interacting) return false;
    return IsHeavyHero(character) || IsAgileHero(character);
}

// Exactly one end is usable at rest: RIGHT enables the right point and collider and disables the
// left ones. Mid-swing nothing changes, so the ends stay as they were until the board settles.
void SeeSawItem::SyncSwing() {
    const bool right = swingState == SWING_STATE::RIGHT;
    if (!right && swingState != SWING_STATE::LEFT) return;
    SetActive(interactionRight, right);
    EnableCollider(colliderRight.Get(), right);
    SetActive(interactionLeft, !right);
    EnableCollider(colliderLeft.Get(), !right);
    // The partner waits to be thrown at the end opposite the usable one.
    SetActive(aiTargetLeft, right);
    SetActive(aiTargetRight, !right);
}

void SeeSawItem::PlayBoard(const std::string& clip) {
    if (eng::SpriteAnimator* a = animator.Get(); a && !clip.empty()) a->Play(clip);
}

// Puts the board to a side without any hammering: ends and clip change, but nobody is thrown.
void SeeSawItem::SetSwingState(SWING_STATE state) {
    swingState = state;
    SyncSwing();
    PlayBoard(state == SWING_STATE::RIGHT ? swingToRightAnimName : swingToLeftAnimName);
}

// Moves the hint 4 units towards the usable end: a base x of 1 becomes 5 for RIGHT and -3 for
// LEFT. During a swing the plain base offset applies.
eng::Vec3 SeeSawItem::GetHintOffset() const {
    const eng::Vec3 base = InteractiveItem::GetHintOffset();
    if (swingState == SWING_STATE::RIGHT) return base + eng::Vec3{4, 0, 0};
    if (swingState == SWING_STATE::LEFT) return base - eng::Vec3{4, 0, 0};
    return base;
}

// Ends are synchronised first, so they match swingState even if it came straight from the
// settings. The blow itself is left to Update.
void SeeSawItem::Begin() {
    InteractiveItem::Begin();
    SyncSwing();
    Character* c = Hammerer();
    if (!c) return;
    CharacterDrawer* d = c->drawer.Get();
    if (d) d->StopAnimation();
    // At the left end the hero turns to +x and at the right end to -x, which is towards the other
    // end.
    if (CharacterState* s = c->currentState())
        s->ForceDirection(swingState == SWING_STATE::LEFT ? eng::Vec3{1, 0, 0} : eng::Vec3{-1, 0, 0});
    if (d) {
        // The charge clip is put into the ATTACK1 slot, and Update watches that slot to know when
        // the charge is over. The hit later uses ATTACK1_HIT the same way.
        d->SetAnimationClipName(CharacterAnimation::ATTACK1,
                                IsHeavyHero(c) ? "hammerFist_L_charge" : "hammerFist_charge", true);
        d->PlayAnimation(CharacterAnimation::ATTACK1, 0.0f, 0.0f);
    }
    _state = STATE::FIST;
}

// Cancels a charge that has not struck yet. A swing already under way is left alone, so that
// Update can still bring the board to rest.
void SeeSawItem::End() {
    if (_state == STATE::FIST) _state = STATE::DEFAULT;
}

// Steps from FIST to SWINGING to DEFAULT, each step waiting for the hammering hero's clip. If the
// hero or his drawer is gone there is no clip to wait for and the step is taken at once, so the
// board does not stay stuck halfway.
void SeeSawItem::Update() {
    Character* c = Hammerer();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (_state == STATE::SWINGING) {
        if (d && d->IsAnimationPlaying(CharacterAnimation::ATTACK1_HIT)) return;
        EndCharacterInteraction();
        // The moving state becomes its resting side, and only then does SyncSwing run, since it
        // ignores moving states.
        swingState = swingState == SWING_STATE::SWINGING_TO_RIGHT ? SWING_STATE::RIGHT : SWING_STATE::LEFT;
        _state = STATE::DEFAULT;
        SyncSwing();
        return;
    }
    if (_state != STATE::FIST) return;
    if (d && d->IsAnimationPlaying(CharacterAnimation::ATTACK1)) return;
    if (d) {
        d->SetAnimationClipName(CharacterAnimation::ATTACK1_HIT, IsHeavyHero(c) ? "hammerFist_L_hit" : "hammerFist_hit",
                                true);
        d->PlayAnimation(CharacterAnimation::ATTACK1_HIT, 0.0f, 0.0f);
    }
    _state = STATE::SWINGING;
    // Hammering the left end throws from the right one: LEFT becomes SWINGING_TO_RIGHT, and the
    // characters around interactionRight go up. In the other branch it is the left end that
    // throws.
    if (swingState == SWING_STATE::LEFT) {
        swingState = SWING_STATE::SWINGING_TO_RIGHT;
        if (eng::Transform* t = interactionRight.Get()) JumpCharacters(t->position());
        PlayBoard(swingToRightAnimName);
    } else {
        swingState = SWING_STATE::SWINGING_TO_LEFT;
        if (eng::Transform* t = interactionLeft.Get()) JumpCharacters(t->position());
        PlayBoard(swingToLeftAnimName);
    }
    if (d) {
        eng::Vec3 hand;
        d->GetHandPosition(1, hand);
        ZotGFXS::CreateHitFX(hand);
    }
    AudioManager::PlayEvent("event:/Objects/Generic/Trampoline", transform()->position(), 1.0f);
    AudioManager::PlayEvent("event:/Characters/Quab/Specials/Hammerfist", transform()->position(), 1.0f);
}

// Runs for as long as a collider stays inside, so a character who remains in the area is offered
// to EnterArea again and again.
void SeeSawItem::OnTriggerStay(eng::Collider* other) {
    if (colliderMeaning == COLLIDER_MEANING::AREA) EnterArea(other);
}

// Two outcomes: the agile hero is sent into a climb if there is a climbable edge above him, and
// others take an upward environmental hit. The hero is handled completely in his own branch, so he
// never takes the hit, even when no edge is found.
void SeeSawItem::JumpCharacters(const eng::Vec3& centre) {
    if (!LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    const auto found =
        lm->GetCharactersInArea(lm->GetAllCharacters(), centre, kLaunchRadius, 3, nullptr, false, false, 1.0f);
    for (const auto& ref : found) {
        Character* c = ref.Get();
        if (!c) continue;
        if (IsAgileHero(c)) {
            // Whoever stands behind a climbing agile hero is sheltered by him.
            if (c->IsIgnorable() || dynamic_cast<CharacterState_CLIMB*>(c->currentState())) return;
            JumpableElement* element = nullptr;
            CharacterInteractions* i = c->interactions.Get();
            // Fills in element when something is found. A plain jumpable edge is not enough: the
            // cast below lets only climbable ones through.
            if (!i || !i->HaveISomeJumpableElementAbove(element, kClimbSearchPixels)) continue;
            auto* climbable = dynamic_cast<ClimbableElement*>(element);
            if (!climbable) continue;
            c->ToggleNavMeshAgent(false);
            if (CharacterState* s = c->currentState())
                if (auto* climb = s->ChangeState<CharacterState_CLIMB>()) {
                    // The climb state gets its edge right after the change, and _thrownUp counts
                    // only throws where that state was really entered.
                    climb->SetClimbable(climbable);
                    ++_thrownUp;
                }
            continue;
        }
        if (SafeFromTheBoard(c) || c->IsIgnorable()) continue;
        CharacterCommander* commander = c->commander.Get();
        if (!commander) continue;
        // The cast brings both arms to one pointer type. Good characters are hit by the helper,
        // others by the board.
        IDamagerItem* damager =
            c->faction == Character::Faction::GOOD ? _friendlyFireDamager.get() : static_cast<IDamagerItem*>(this);
        commander->ProcessHit(damager, {0, 1, 0}, DamagerHitType::ENVIRONMENTAL);
    }
}

// True means the hero is still busy with the board; false means he has finished or cannot use it
// now. A disabled board and characters other than the two heroes give false.
bool SeeSawItem::ProcessFriendAI(AIContext& context) {
    if (!enabled()) return false;
    Character* c = context.character();
    if (IsAgileHero(c)) return ProcessFriendAI_ORVANEL(context);
    if (IsHeavyHero(c)) return ProcessFriendAI_QUAB(context);
    return false;
}

// Picks the target for the side the board rests on and keeps the walk in moveTo across calls.
// False leaves moveTo empty, so the next call tries again.
bool SeeSawItem::MakeMoveTo(eng::Transform* inRight, eng::Transform* inLeft) {
    eng::Transform* target = nullptr;
    if (swingState == SWING_STATE::RIGHT) target = inRight;
    else if (swingState == SWING_STATE::LEFT) target = inLeft;
    if (!target) return false;  // mid-swing there is nowhere to go yet
    moveTo = std::make_unique<MOVETO_OBJECT>();
    moveTo->maxDist = 0.2f;
    moveTo->SetObject(target->gameObject());
    return true;
}

// The thrown hero walks to the end opposite the usable one: aiTargetLeft while the board rests on
// RIGHT.
bool SeeSawItem::ProcessFriendAI_ORVANEL(AIContext& context) {
    // The other hero is hammering: stay on the spot to be thrown.
    if (_interacting) return true;
    if (!moveTo && !MakeMoveTo(aiTargetLeft.Get(), aiTargetRight.Get())) return false;
    moveTo->Exec(context);
    // The path is checked before the result, so an unreachable spot gives up instead of waiting
    // on.
    if (!moveTo->lastValidPath) return false;
    if (!moveTo->result()) return true;
    // Dropping the finished walk makes the next call choose its target afresh from the board's
    // side at that time.
    moveTo.reset();
    return false;
}

// The hammering hero walks to the usable end, the opposite choice from his partner's:
// interactionRight while the board rests on RIGHT.
bool SeeSawItem::ProcessFriendAI_QUAB(AIContext& context) {
    if (!moveTo && !MakeMoveTo(interactionRight.Get(), interactionLeft.Get())) return false;
    moveTo->Exec(context);
    // Both must hold, the walk finished and the hero next to the target, or the button would be
    // pressed out of reach.
    if (!moveTo->result() || !moveTo->IsNextToTarget()) return true;
    // The interaction is not started here: the attack button is set as pressed in the input state,
    // as if by a player.
    context.inputState.attack1 = BS::DOWN;
    moveTo.reset();
    return false;
}

using SS = SeeSawItem::SWING_STATE;
static const bool kRegSwing =
    (eng::RegisterEnum<SS>("SeeSawItem.SWING_STATE", {{"LEFT", SS::LEFT},
                                                      {"SWINGING_TO_RIGHT", SS::SWINGING_TO_RIGHT},
                                                      {"SWINGING_TO_LEFT", SS::SWINGING_TO_LEFT},
                                                      {"RIGHT", SS::RIGHT}}),
     true);

// swingState is among the settings, so a level can choose the side the board starts on.
static const auto kReg = eng::Register<SeeSawItem, InteractiveItem>("SeeSawItem")
                             .Field("swingState", &SeeSawItem::swingState)
                             .Field("interactionLeft", &SeeSawItem::interactionLeft)
                             .Field("interactionRight", &SeeSawItem::interactionRight)
                             .Field("colliderLeft", &SeeSawItem::colliderLeft)
                             .Field("colliderRight", &SeeSawItem::colliderRight)
                             .Field("aiTargetLeft", &SeeSawItem::aiTargetLeft)
                             .Field("aiTargetRight", &SeeSawItem::aiTargetRight)
                             .Field("animator", &SeeSawItem::animator)
                             .Field("swingToRightAnimName", &SeeSawItem::swingToRightAnimName)
                             .Field("swingToLeftAnimName", &SeeSawItem::swingToLeftAnimName);

}  // namespace zot
