/*
 * Carries a climber through a high element: approach, jump, then either a swinging hang or a hang
 * on a wall, and from there up, down or over to another element. Update is a state machine whose
 * phases mostly wait for the clip in the JUMP slot to finish before they move the character and
 * start the next clip. UpdateHanging does the swinging hang, where stick and buttons decide the
 * next phase. The character's transform holds the logical place while the drawer's local offset
 * shifts only the picture, so every way out has to bring that offset back to zero.
 */
#include "game/characters/states/movement/CharacterState_CLIMB_H.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/runtime/RayCastManager.h"
#include "game/ui/hud/HUDTextBalloon.h"
#include "game/ui/prompts/HUDSwingHint.h"
#include "game/ui/prompts/HintManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
constexpr const char* kJumpDownSound = "event:/Characters/Orvanel/Foley/Jump_Down";
constexpr const char* kSwingHintTemplate = "Prefabs/HUDSwingHint";

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

}  // namespace

// The place in each swing clip that shows the climber hanging straight down. SetSwingFrame adds
// the swing's offset to it, so a clip with another middle pose needs its own entry.
const std::map<std::string, float>& CharacterState_CLIMB::ClimbTypeH::MidFrames() {
    static const std::map<std::string, float> frames{
        {"climb_loop_R-", 0.25f}, {"climb_loop_R+", 0.25f}, {"climb_loop_RR-", 0.42f}, {"climb_loop_RR+", 0.42f},
        {"climb_loop_L-", 0.35f}, {"climb_loop_L+", 0.35f}, {"climb_loop_LL-", 0.42f}, {"climb_loop_LL+", 0.42f},
    };
    return frames;
}

// A clip that is not in the table starts from 0.
float CharacterState_CLIMB::ClimbTypeH::MidFrame(const std::string& clip) {
    auto it = MidFrames().find(clip);
    return it != MidFrames().end() ? it->second : 0.0f;
}

// Builds the clip name from the facing, doubled for a strong swing, and the direction of travel:
// facing right, strong and swinging back gives "climb_loop_RR-". The strength is remembered as
// well, because it sets how far the swing goes back and whether letting go is a drop or a fling. A
// strong swing covers wider angles, so each unit of angle moves its clip half as far.
void CharacterState_CLIMB::ClimbTypeH::SyncSwingAnim(bool strong) {
    _swingingOrAttacking = strong;
    _frameMul = strong ? 0.1f : 0.2f;
    const std::string d = _direction >= 0.0f ? "R" : "L";
    const std::string s = _swingDir > 0.0f ? "+" : "-";
    _swingCurrentAnim = "climb_loop_" + (strong ? d + d : d) + s;
    if (_parentState) _parentState->PlayAnimationByName(CharacterAnimation::JUMP, _swingCurrentAnim, 0.0f);
}

void CharacterState_CLIMB::ClimbTypeH::CreateHint() {
    // UpdateHanging asks on every swinging frame, so an existing prompt has to end the call here.
    if (!HintManager::toggle || _hint.Get()) return;
    auto t = eng::Resources::Load<eng::Template>(kSwingHintTemplate);
    eng::GameObject* go = t ? eng::Instantiate(t) : nullptr;
    HUDSwingHint* hint = go ? go->GetComponent<HUDSwingHint>() : nullptr;
    if (!hint) {
        eng::Log::Error(std::string("The swing prompt template has no prompt: ") + kSwingHintTemplate);
        // An instance without the component would otherwise stay in the scene with nobody holding
        // it.
        if (go) eng::Destroy(go);
        return;
    }
    _hint = hint;
    // The prompt speaks to whoever plays the agile hero, the one hero who swings.
    Player* player = PlayerManager::GetPlayerByCharacter(Player::CHARACTER::ORVANEL);
    ClimbableElement* element = _parentState ? _parentState->_climbableElement.Get() : nullptr;
    hint->Initialize(player ? player->ID : 0, element ? element->transform() : nullptr, character());
}

// The reference is cleared at once, so CreateHint can make a new prompt in the same frame.
void CharacterState_CLIMB::ClimbTypeH::DestroyHint() {
    if (HUDSwingHint* hint = _hint.Get()) eng::Destroy(hint->gameObject());
    _hint = nullptr;
}

// Reached from the climb state's End, so the prompt also goes when something else ends the state
// in the middle of a swing.
void CharacterState_CLIMB::ClimbTypeH::End() { DestroyHint(); }

void CharacterState_CLIMB::ClimbTypeH::SetSwingFrame(float extra) {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr)
        d->SetAnimationFrame(CharacterAnimation::JUMP, extra + MidFrame(_swingCurrentAnim), true);
}

void CharacterState_CLIMB::ClimbTypeH::PlayJumpDownSound() const {
    AudioManager::PlayEvent(kJumpDownSound, _characterWorldPos);
}

// Without a ray cast manager the point itself is projected onto the nav mesh.
eng::Vec3 CharacterState_CLIMB::ClimbTypeH::NavGroundBelow(const eng::Vec3& p, float dist) const {
    RayCastManager* rays = LevelManager::exists() ? LevelManager::instance()->rayCastManager() : nullptr;
    return Utils::GetNavMeshPoint(rays ? rays->GetGroundPointFromPosition(p) : p, dist);
}

void CharacterState_CLIMB::ClimbTypeH::TweenDrawerY(float y, float duration) const {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) eng::Tweens::LocalMoveY(d->transform(), y, duration);
}

void CharacterState_CLIMB::ClimbTypeH::SetDrawerLocal(const eng::Vec3& p) const {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        // A height tween still running on the drawer would overwrite the position set below.
        eng::TweenSystem::KillFor(static_cast<const eng::Object*>(d->transform()));
        d->transform()->SetLocalPosition(p);
    }
}

void CharacterState_CLIMB::ClimbTypeH::Update() {
    CharacterState_CLIMB* s = _parentState;
    Character* c = character();
    ClimbableElement* element = s ? s->_climbableElement.Get() : nullptr;
    if (!s || !c) return;
    if (!element) {
        // The element went away under the climber: nothing left to hang from.
        SetDrawerLocal(eng::Vec3::zero());
        Exit();
        return;
    }
    CharacterInteractions* interactions = c->interactions.Get();
    const float dt = Game::deltaTime();
    const eng::Vec3 q = element->SideVector();
    switch (_state) {
        case State::MOVE_TO_JUMP_POINT: {
            s->ForceDirection(q);
            const eng::Vec3 p = c->GetPosition();
            const eng::Vec3 to = s->_climbFloorPoint - p;
            const float h = to.Length();
            CharacterStats* stats = c->stats.Get();
            const float step = (stats ? stats->walkSpeedValue() : 0.0f) * dt;
            // Capping the step at the remaining distance keeps the approach from overshooting.
            if (h > 1e-5f) c->Move(to * (std::min(step, h) / h));
            // With the floor point at x = 2, a character at x = 3 facing right has to move left,
            // so it steps backwards. The position is the one from before this frame's move.
            const bool back = Sign(p.x - s->_climbFloorPoint.x) == Sign(c->direction().x);
            s->PlayAnimationByName(CharacterAnimation::WALK, back ? "walkback" : "walk", 0.0f);
            // An element that needs no approach is taken on the first frame, from any distance.
            if (h < dt + 0.1f || element->dontNeedToMoveOnInteractionPoint) {
                // Read before the character is put on the floor point, so the edge is the one
                // nearest to where it really stood.
                eng::Vec3 e = element->GetNearestEdgePoint(c->GetPosition());
                // Makes room for the jump clip on a left element. JUMP_BEGIN takes 0.72 of it
                // back, which leaves the hang 0.1 beside the edge.
                if (element->isLeft) e.x += 0.82f;
                PutOn(s->_climbFloorPoint);
                eng::Tweens::MoveX(c->transform(), e.x, 0.5f);
                s->PlayAnimationByName(CharacterAnimation::JUMP,
                                       element->canSwing ? "climb_jump" : "climb_wall_jump_preloop", 0.0f);
                if (interactions) interactions->SetCurrentClimbableElementGround(element);
                element->FireOnGrounded();
                // Only the picture is raised or lowered to meet the element. An `_extraH` of 1.5
                // puts the drawer at -1.5 for a swing and at 0.5 for a wall.
                if (_extraH > 0.0f) TweenDrawerY(element->canSwing ? _extraH - 3.0f : _extraH - 1.0f, 0.25f);
                _state = element->canSwing ? State::JUMP_BEGIN : State::JUMP_WALL_PRELOOP;
                PlayJumpDownSound();
                // Leaves before the timer below, so an approach that has arrived cannot time out.
                return;
            }
            _time += dt;
            if (_time > MAX_APPROACH_TIME) Exit();
            return;
        }
        case State::JUMP_BEGIN: {
            if (JumpPlaying()) return;
            // An element that rose while we jumped is out of reach.
            if (element->transform()->position().y > s->_originalClimbambleY + 0.2f) {
                s->PlayAnimationByName(CharacterAnimation::JUMP, "climb_abort", 0.0f);
                // JUMP_ABORT needs this height to tell whether the climber has sunk below the
                // floor.
                _groundPoint = NavGroundBelow(c->GetPosition() + element->landingOffset, 0.1f);
                _state = State::JUMP_ABORT;
                return;
            }
            s->ForceDirection(eng::Vec3::right());
            if (element->canSwing) s->PlayAnimationByName(CharacterAnimation::JUMP, _swingCurrentAnim, 0.0f);
            SyncSwingAnim(false);
            SetSwingFrame(0.0f);
            c->ToggleNavMeshAgent(false);
            // Kept relative to the element, so that step 9 of the hang can carry the climber along
            // when the element moves up or down.
            _characterWorldPos = c->GetPosition() - element->transform()->position();
            _state = State::JUMP_LOOP;
            if (element->isLeft) {
                // The tween towards the edge must be gone before the shift, or it would pull the
                // character back.
                eng::TweenSystem::KillFor(static_cast<const eng::Object*>(c->transform()));
                c->Move({-0.72f, 0, 0});
            }
            return;
        }
        case State::JUMP_LOOP: UpdateHanging(); return;
        case State::SWING_JUMP_CLIMB: {
            c->ToggleNavMeshAgent(false);
            if (JumpPlaying()) return;
            // The new element starts with a small swing at angle zero, going forward; the old
            // angle could lie beyond an end of the new swing.
            _swingForce = 0.0f;
            _swingDir = 1.0f;
            _swingAmp = 1.0f;
            _swingAng = 0.0f;
            _swingAngSmooth = 0.0f;
            s->_climbFloorPoint = NavGroundBelow(element->GetNearestFloorPoint(c->GetPosition()), 10.0f);
            eng::Vec3 p = c->GetPosition();
            // Only x goes to the new edge here. The height follows on the next hanging frame from
            // the offset kept since the first jump.
            p.x = element->GetNearestEdgePoint(p).x;
            PutOn(p);
            if (element->canSwing) s->PlayAnimationByName(CharacterAnimation::JUMP, _swingCurrentAnim, 0.0f);
            SyncSwingAnim(false);
            SetSwingFrame(0.0f);
            _state = State::JUMP_LOOP;
            return;
        }
        case State::JUMP_CLIMB:
            if (JumpPlaying()) return;
            c->ToggleNavMeshAgent(false);
            // The character goes up to the roof point and the drawer's offset goes to zero in the
            // same frame; doing only one of them would show a jump in height.
            PutOn(s->_climbRoofPoint);
            SetDrawerLocal(eng::Vec3::zero());
            s->PlayAnimationByName(CharacterAnimation::JUMP, "standup", 0.0f);
            _state = State::STAND_UP;
            return;
        case State::STAND_UP:
            if (JumpPlaying()) return;
            c->ToggleNavMeshAgent(false);
            PutOn(s->_climbRoofPoint);
            Exit();
            return;
        case State::JUMP_ABORT:
            if (JumpPlaying()) return;
            // Without a mesh agent to settle it the climber would stay sunk under the floor it dropped to.
            if (!c->navMeshAgent() && c->GetPosition().y < _groundPoint.y) {
                // The falling tween aims 0.4 below the ground and would pull the climber down
                // again after the correction.
                eng::TweenSystem::KillFor(static_cast<const eng::Object*>(c->transform()));
                eng::Vec3 p = c->GetPosition();
                p.y = _groundPoint.y;
                PutOn(p);
            }
            SetDrawerLocal(eng::Vec3::zero());
            Exit();
            return;
        case State::FALL_RIGHT: {
            if (JumpPlaying()) return;
            s->ForceDirection(q);
            c->ToggleNavMeshAgent(false);
            // Brings the character to where the fling clip has shown it: three units along the
            // side.
            c->Move(q * 3.0f);
            s->PlayAnimationByName(CharacterAnimation::JUMP, "climb_abort", 0.0f);
            _groundPoint = NavGroundBelow(c->GetPosition(), 0.1f);
            const eng::Vec3 p = c->GetPosition();
            // Aims below the ground on purpose, since FALLING_RIGHT recognises the end of the fall
            // by depth.
            eng::Tweens::Move(c->transform(), {p.x + q.x, _groundPoint.y - 0.4f, p.z}, 0.5f);
            _state = State::FALLING_RIGHT;
            return;
        }
        case State::FALLING_RIGHT:
            s->ForceDirection(q);
            c->ToggleNavMeshAgent(false);
            // With the ground at 0 the tween ends at -0.4 and this passes just below -0.39. The
            // two numbers belong together: a tween that stopped higher would leave the climber in
            // this phase for good. JUMP_ABORT then waits for the clip and clears the offset.
            if (c->GetPosition().y < _groundPoint.y - 0.39f) _state = State::JUMP_ABORT;
            return;
        case State::JUMP_WALL_PRELOOP:
            if (JumpPlaying()) return;
            s->PlayAnimationByName(CharacterAnimation::JUMP, "climb_wall_jump_loop", 0.0f);
            // A climber carried over from a swing did not pass through the approach, so this is
            // where the new wall first learns of him.
            if (interactions) interactions->SetCurrentClimbableElementGround(element);
            element->FireOnGrounded();
            _state = State::JUMP_WALL_LOOP;
            c->ToggleNavMeshAgent(false);
            return;
        case State::JUMP_WALL_LOOP: {
            const eng::Vec3 move = s->_inputState.moveVector;
            // A computer climber's chart may never push the stick up while he hangs on a wall: an element
            // that climbs such climbers up does it here as it does for a hang.
            const bool human = c->commander && c->commander->isHuman();
            const bool up = move.z > 0.5f || (element->aiAutoClimbUp && !human);
            // Tested before the fall, so on an element that drops climbers by itself a climb up
            // asked for in the same frame wins.
            if (!s->_climbUp && up && element->canClimbup) {
                s->PlayAnimationByName(CharacterAnimation::JUMP, "climb_wall_jump_outro", 0.0f);
                c->ToggleNavMeshAgent(false);
                _state = State::JUMP_WALL_OUTRO;
                if (CharacterDrawer* d = c->drawer.Get()) {
                    eng::Tweens::LocalMoveX(d->transform(), 0.35f, 0.25f);
                    // Added to the present height, because the drawer is already offset while
                    // hanging. JUMP_WALL_OUTRO clears both tweens and offset.
                    eng::Tweens::LocalMoveY(d->transform(), d->transform()->localPosition().y + 0.35f, 0.25f);
                }
                return;
            }
            // Dropping needs the stick almost fully down, while half way is enough to go up.
            // `canFall` limits only the stick; `autoFall` drops the climber without any input.
            if ((element->canFall && move.z < -0.95f) || element->autoFall) {
                s->PlayAnimationByName(CharacterAnimation::JUMP, "climb_abort", 0.0f);
                _groundPoint = NavGroundBelow(c->GetPosition() + eng::Vec3::up(), 0.1f);
                _state = State::JUMP_ABORT;
                if (_extraH > 0.0f) {
                    // Also stops a height tween that is still running, so the new one starts from
                    // -1.
                    SetDrawerLocal({0, -1, 0});
                    TweenDrawerY(0.0f, 0.25f);
                }
                if (element->showTextBalloon)
                    if (LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr)
                        HUDTextBalloon::ShowMessage_AUDIOTABLE("CS03_CUBA_21", lm->orvanel.Get(),
                                                               eng::Vec3::up() * 4.666f, "event:/Voice/Orvanel_VOX",
                                                               "ORVANEL/CS03_CUBA_21");
            }
            return;
        }
        case State::JUMP_WALL_OUTRO:
            if (JumpPlaying()) return;
            c->ToggleNavMeshAgent(false);
            PutOn(s->_climbRoofPoint);
            Exit();
            SetDrawerLocal(eng::Vec3::zero());
            return;
        case State::JUMP_WALL_FROM_SWING:
            c->ToggleNavMeshAgent(false);
            if (JumpPlaying()) return;
            // The character is about to be put on the floor below the wall, so the picture is
            // raised to stay up at the wall.
            SetDrawerLocal({0, 2.5f, 0});
            s->PlayAnimationByName(CharacterAnimation::JUMP, "climb_wall_jump_preloop", 0.0f);
            s->_climbFloorPoint = NavGroundBelow(element->GetNearestFloorPoint(c->GetPosition()), 10.0f);
            PutOn(s->_climbFloorPoint);
            _state = State::JUMP_WALL_PRELOOP;
            return;
        case State::SWING_JUMP_FALL: return;
    }
}

// Update has already checked the parent, the character and the element, and this relies on it. The
// order of the steps matters: the kicks may rewrite the stick that the later steps read, and each
// step that starts a new phase returns, so that nothing after it moves the climber again.
void CharacterState_CLIMB::ClimbTypeH::UpdateHanging() {
    CharacterState_CLIMB* s = _parentState;
    Character* c = character();
    ClimbableElement* element = s->_climbableElement.Get();
    CharacterInteractions* interactions = c->interactions.Get();
    InputState& input = s->_inputState;
    const float dt = Game::deltaTime();
    const eng::Vec3 q = element->SideVector();
    const bool human = c->commander && c->commander->isHuman();

    // 1. Kicks at the enemies right below.
    if (LevelManager::exists()) {
        LevelManager* level = LevelManager::instance();
        const auto below = level->GetCharactersInArea(level->GetCommandersByFaction(Character::Faction::EVIL),
                                                      c->GetPosition(), 2.0f, 4, nullptr, false, false, 2.66f);
        const bool pressed = input.attack0 == BS::DOWN || input.attack1 == BS::DOWN;
        // A press kicks at any width of swing; the stick alone does it only when the swing is
        // wide.
        if (!below.empty() && (pressed || (input.moveVector.Length() > 0.5f && _swingAmp > 3.0f))) {
            // Stays above the 3.0 asked for above, so holding the stick goes on kicking while
            // enemies are below.
            _swingAmp = 3.5f;
            CharacterAttackManager* attacks = c->attacks.Get();
            CharacterAttack* kick = attacks ? attacks->GetByName("Kick") : nullptr;
            for (const auto& ref : below) {
                Character* victim = ref.Get();
                if (victim && victim->commander && kick) victim->commander->ProcessAttacked(kick);
            }
            // Counts frames with a kick, not enemies hit: three enemies below add one.
            _attacks += 1;
            // A full pull down meets the test in step 8, so too many rounds make the climber let
            // go where the element allows falling. It also replaces an upward stick before step 7
            // reads it.
            if (_attacks > MAX_KICK_ROUNDS) input.moveVector.z = -1.0f;
        }
    }

    // 2. The swing: holding the stick widens it, letting go lets it settle.
    float strength = _swingAmp;
    if (element->canSwing) {
        const float a0 = _swingAmp;
        const float mx = std::clamp(input.moveVector.x, -1.0f, 1.0f);
        if (mx != 0.0f) {
            // Grows by one unit a second: from 1.5 it takes two seconds to reach 3.5. The
            // direction of the stick makes no difference.
            _swingAmp = std::clamp(a0 + dt, 1.5f, 10.0f);
        } else {
            // Closes a share of the gap to 1.5 on each frame: from 5.5 a frame of 0.1 s gives 5.1.
            // The clamp keeps a very long frame from shooting past 1.5.
            _swingAmp += (1.5f - _swingAmp) * std::clamp(dt, 0.0f, 1.0f);
        }
        // Wider swings also run faster. At a width of 4 the speed is (1 + 2) * 4, about 12 units a
        // second; at 1.5 it is about 3.6.
        _swingAng += (a0 * 0.25f + 2.0f) * _swingDir * dt * _swingAmp;
        if (!element->autoFall) CreateHint();
        strength = _swingAmp;
    }

    // 3. Crossing the middle picks the clip for the swing's strength.
    if (std::floor(_swingAng * _frameMul) == 0.0f) SyncSwingAnim(strength > STRONG_SWING);

    // 4. Reversal at the ends; the backward swing is shorter unless it is a strong one.
    if (_swingDir > 0.0f && _swingAng >= _swingAmp) {
        _swingDir = -1.0f;
        // The strength stays as it was; only the sign at the end of the clip's name changes with
        // the direction.
        SyncSwingAnim(_swingingOrAttacking);
    } else if (_swingDir < 0.0f && _swingAng <= -(_swingAmp * (_swingingOrAttacking ? 1.0f : 0.6f))) {
        // At a width of 2 a weak swing turns at 2 in front and at -1.2 behind, while a strong one
        // goes back as far as it went forward.
        _swingDir = 1.0f;
        SyncSwingAnim(_swingingOrAttacking);
    }

    // 5. The clip frame follows the angle.
    _swingAngSmooth = _swingAng;
    // In "climb_loop_R+" a weak swing at angle 1 shows 0.25 + 0.2 = 0.45. Angles beyond 4 hold the
    // outermost pose, so a very wide swing does not run past the clip.
    SetSwingFrame((strength > STRONG_SWING ? 0.03f : 0.0f) + _frameMul * std::clamp(_swingAng, -4.0f, 4.0f));

    // 6. At the outer end of a swing grab carries the climber over to a further element.
    const bool atOuterEnd = (q.x > 0.0f && _swingAng > 2.3f) || (q.x < 0.0f && _swingAng < -2.3f);
    // Because a weak swing goes back only 0.6 of its width, reaching -2.3 on a left element takes
    // a width of about 3.8 while the swing is weak.
    if (atOuterEnd && interactions) {
        // Moves the search for elements five units out and one up, so both the hints and the test
        // below look ahead of the climber.
        interactions->jumpableOffset = q * 5.0f + eng::Vec3::up();
        interactions->showHints = true;
        // A computer climber may also grab with a plain button press.
        const bool wanted = input.grab == BS::PRESSING || (!human && input.grab == BS::DOWN);
        JumpableElement* found = nullptr;
        if (wanted && interactions->HaveISomeJumpableElementAbove(found, 150.0f)) {
            auto* next = dynamic_cast<ClimbableElement*>(found);
            // The search can also find the element the climber is hanging from, and something
            // jumpable that cannot be climbed.
            if (next && next != element) {
                interactions->showHints = false;
                // Put back by hand, since the phases that follow do not run this method.
                interactions->jumpableOffset = eng::Vec3::zero();
                // Replaces the state's element and points, so the next Update already works with
                // the new element while this procedure object stays.
                s->SetupClimbablePoints(next);
                if (q.x < 0.0f) c->Move({1, 0, 0});
                s->PlayAnimationByName(CharacterAnimation::JUMP,
                                       std::string("climb_jump_") + (q.x > 0.0f ? "R" : "L") + "_climb", 0.0f);
                _state = next->canSwing ? State::SWING_JUMP_CLIMB : State::JUMP_WALL_FROM_SWING;
                // A fresh prompt for the new element.
                DestroyHint();
                CreateHint();
                return;
            }
        }
    } else {
        // Grab flips the climber only away from the outer end, where the same button is for
        // crossing over.
        if (element->canFlip && input.grab == BS::DOWN) _direction = -_direction;
        if (interactions) {
            interactions->jumpableOffset = eng::Vec3::zero();
            interactions->showHints = false;
        }
    }

    // 7. Pulling up onto the element, at the end of a swing clip when it swings.
    const bool climbRequest = input.moveVector.z > 0.5f || (element->aiAutoClimbUp && !human);
    // Kept once asked for: the stick may be released while the swing clip runs on to its end.
    if (climbRequest && element->canClimbup) s->_climbUp = true;
    if (s->_climbUp) {
        CharacterDrawer* d = c->drawer.Get();
        // A swinging climber waits for the clip's "END" so that the pull-up starts from a fitting
        // pose. On an element that does not swing it starts at once.
        if ((d && d->HasEvent("END")) || !element->canSwing) {
            s->PlayAnimationByName(CharacterAnimation::JUMP, "climb_end", 0.0f);
            _state = State::JUMP_CLIMB;
            c->ToggleNavMeshAgent(false);
            if (element->isLeft) {
                // Takes back the shift made on a left element in JUMP_BEGIN.
                c->Move({0.72f, 0, 0});
                s->ForceDirection(eng::Vec3::left());
            }
            return;
        }
    }

    // 8. Letting go: a plain drop, or flung off along the side by a strong swing.
    if ((element->canFall && input.moveVector.z < -0.95f) || element->autoFall) {
        // `forceFall` gives a plain drop even out of a strong swing.
        if (!_swingingOrAttacking || element->forceFall) {
            s->PlayAnimationByName(CharacterAnimation::JUMP, "climb_abort", 0.0f);
            _groundPoint = NavGroundBelow(c->GetPosition() + element->landingOffset, 0.1f);
            const eng::Vec3 p = c->GetPosition();
            // The drop goes one unit out to the side, plus the element's offset, and 0.4 below the
            // ground found above.
            eng::Tweens::Move(c->transform(), {p.x + q.x + element->landingOffset.x, _groundPoint.y - 0.4f, p.z}, 0.5f);
            _state = State::JUMP_ABORT;
        } else {
            c->Move(q * -0.2f);
            s->PlayAnimationByName(CharacterAnimation::JUMP,
                                   std::string("climb_jump_") + (q.x > 0.0f ? "R" : "L") + "_fall", 0.0f);
            _state = State::FALL_RIGHT;
        }
        // Both ways down ease the picture back onto the character during the fall.
        if (_extraH > 0.0f) TweenDrawerY(0.0f, 0.25f);
        PlayJumpDownSound();
        return;
    }

    // 9. The hang follows the element's height.
    eng::Vec3 p = c->GetPosition();
    // Only reached while the climber keeps hanging, so it does not work against the tween of a
    // fall that has just begun.
    p.y = element->transform()->position().y + _characterWorldPos.y;
    PutOn(p);
}

}  // namespace zot
