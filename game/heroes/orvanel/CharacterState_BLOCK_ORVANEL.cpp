/*
 * Picks one defensive move for the hero and runs it: an arm guard, dodges, a vault over a reeling
 * enemy, a front roll or batting a flying item back. Update selects a move when none is set,
 * begins it and then drives it each frame until the move itself changes the character's state. The
 * moves live in a Types component on the hero's object, so they can be set up before a block
 * starts and must reset themselves for the next use. Many moves leave through BackToIdle, which
 * turns a held attack button into a following attack. Incoming damage is offered to the current
 * move first.
 */
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/ZotVARS.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/aim/HUDThrowAim.h"

namespace zot {
namespace {

using Anim = CharacterAnimation::Animation;
using BS = InputState::ButtonState;
using S = CharacterState_BLOCK_ORVANEL;

bool Alive(Character* c) { return c && c->gameObject() && c->gameObject()->activeInHierarchy(); }

// Turns about and hands the new facing to the block's input, so the next state starts facing that way.
void TurnAbout(S* parent, Character* c) {
    eng::Vec3 d = c->direction();
    d.x = -d.x;
    c->SetDirection(d);
    parent->inputState().moveVector = d;
    parent->inputState().lookVector = d;
}

}  // namespace

// ---- type helpers ----

Character* S::BlockType::hero() const { return _parentState ? _parentState->character() : nullptr; }

bool S::BlockType::ClipEnded() const {
    Character* c = hero();
    // Play puts each clip in the BLOCK slot, and this asks whether that slot still plays. A
    // missing hero or drawer counts as ended, so a move waiting for its clip cannot get stuck.
    return !c || !c->drawer || !c->drawer->IsAnimationPlaying(Anim::BLOCK);
}

void S::BlockType::Play(const std::string& clip, float fps) {
    if (_parentState) _parentState->PlayAnimationByName(Anim::BLOCK, clip, fps);
}

void S::BlockType::Sound(const char* path) const {
    Character* c = hero();
    AudioManager::PlayEvent(path, c ? c->GetPosition() : eng::Vec3{}, 1.0f);
}

float S::BlockType::FacingSign() const {
    Character* c = hero();
    // A facing with x at 0, or no hero at all, counts as right.
    return c && c->direction().x < 0.0f ? -1.0f : 1.0f;
}

// ---- simple types ----

void S::ArmBlock::Begin(S* parentState) {
    BlockType::Begin(parentState);
    _state = STATE::INTRO;
    Play(_animSuffix + "_intro", 0.0f);
}

void S::ArmBlock::Update() {
    switch (_state) {
        case STATE::INTRO:
            if (ClipEnded()) {
                Play(_animSuffix + "_loop", 0.0f);
                _state = STATE::LOOP;
            }
            break;
        case STATE::LOOP:
            // Read only in the loop: letting go during the intro still plays the intro to its end
            // and leaves on the following frame.
            if (_parentState->inputState().block != BS::PRESSING) {
                Play(_animSuffix + "_outro", 0.0f);
                _state = STATE::OUTRO;
            }
            break;
        case STATE::OUTRO:
            if (ClipEnded()) {
                // Reset before leaving, because the same object serves the next block.
                _state = STATE::INTRO;
                _parentState->BackToIdle();
                // The state has been left, so the direction must not be synced any more.
                return;
            }
            break;
    }
    _parentState->SyncDirection();
}

bool S::ArmBlock::IsBlocking(CharacterAttack* attack) {
    Character* c = hero();
    Character* attacker = attack ? attack->character() : nullptr;
    if (!c || !attacker) return true;
    // Compares facings, not positions. Hero facing right and attacker facing left gives -1, which
    // is blocked; both facing right gives 1, a blow from behind that gets through. Attacks at a
    // right angle (0) and attacks without a known attacker are blocked too.
    return eng::Vec3::Dot(c->direction().Normalized(), attacker->direction().Normalized()) <= 0.0f;
}

void S::DodgeDown::Begin(S* parentState) {
    BlockType::Begin(parentState);
    _state = STATE::INTRO;
    Play(_animSuffix + "_intro", 18.0f);
}

void S::DodgeDown::Update() {
    switch (_state) {
        case STATE::INTRO:
            if (ClipEnded()) {
                Play(_animSuffix + "_loop", 18.0f);
                _downTime = 0.0f;
                _state = STATE::LOOP;
                Sound("event:/Characters/Orvanel/Foley/Jump_Special");
            }
            break;
        case STATE::LOOP:
            _downTime += eng::Time::Delta();
            // The duck is short even with the button held: it ends once 0.2 seconds have passed,
            // or sooner on release.
            if (_downTime > 0.2f || _parentState->inputState().block != BS::PRESSING) {
                Play(_animSuffix + "_outro", 18.0f);
                _state = STATE::OUTRO;
            }
            break;
        case STATE::OUTRO:
            if (ClipEnded()) {
                _state = STATE::INTRO;
                _parentState->BackToIdle();
            }
            break;
    }
}

void S::DodgeBack::Begin(S* parentState) {
    BlockType::Begin(parentState);
    _state = STATE::INTRO;
    Play(Clip(), Fps());
    _introTime = 0.0f;
}

void S::DodgeBack::Travel(float dt) {
    // Moves against the held direction at 2 * 8 = 16 units a second: holding right carries him
    // left. The input is read again each frame, so he can be steered on the way.
    const eng::Vec3 n = _parentState->inputState().moveVector.Normalized();
    if (Character* c = hero()) c->Move(eng::Vec3{-2.0f * n.x, -2.0f * n.y, 0.0f} * 8.0f * dt);
}

void S::StepUp::Travel(float dt) {
    // Goes along the depth axis at 24 units a second, whatever his facing or input.
    if (Character* c = hero()) c->Move(eng::Vec3::forward() * 24.0f * dt);
}

void S::StepDown::Travel(float dt) {
    if (Character* c = hero()) c->Move(eng::Vec3::back() * 24.0f * dt);
}

void S::DodgeBack::Update() {
    Character* c = hero();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    const float dt = eng::Time::Delta();
    switch (_state) {
        case STATE::INTRO:
            _introTime += dt;
            // The clip's "MOVE" event starts the travel; the time limit does so when the event
            // never comes.
            if ((d && d->HasEvent("MOVE")) || _introTime > 1.666f) {
                _state = STATE::LOOP;
                Sound(LoopSound());
            }
            break;
        case STATE::LOOP:
            Travel(dt);
            // Without a drawer no "STOP" would ever come, and a clip that has ended sends none: either
            // would carry him on for good.
            if (!d || d->HasEvent("STOP") || ClipEnded()) _state = STATE::OUTRO;
            break;
        case STATE::OUTRO:
            // The travel is over, but he stays in the block until the clip has played out.
            if (ClipEnded()) {
                _state = STATE::INTRO;
                _parentState->BackToIdle();
            }
            break;
    }
}

// ---- horse ----

void S::Horse::Begin(S* parentState) {
    BlockType::Begin(parentState);
    _state = STATE::INTRO;
    Character* t = target.Get();
    // Remembered so that Update can hold the enemy on this spot while he runs up. Without a target
    // the value is not used, as Update gives up first.
    _targetPosition = t ? t->GetPosition() : eng::Vec3{};
    _reachPointTime = 0.0f;
    _lastTarget = target;
}

void S::Horse::End() {
    // Gives up the vault. The flags then go back to true, so what SetNextBlockType_HORSE switched
    // off does not carry over from here to the next vault.
    if (_parentState) _parentState->ChangeState<CharacterState_IDLE>();
    _lastTarget = target;
    blockTargetInPosition = true;
    attackAfterDodge = true;
    _state = STATE::INTRO;
}

void S::Horse::Update() {
    Character* c = hero();
    Character* t = target.Get();
    // Checked each frame, because the enemy may vanish during the run or the jump.
    if (!c || !Alive(t)) {
        End();
        return;
    }
    if (blockTargetInPosition) t->transform()->SetPosition(_targetPosition);
    const float dt = eng::Time::Delta();
    if (_state == STATE::INTRO) {
        Play("run", 12.0f);
        eng::Vec3 d = t->GetPosition() - c->GetPosition();
        // Height is left out, so a target on a step or in the air neither slows the run nor delays
        // the jump.
        d.y = 0.0f;
        const float dist = d.Length();
        const float speed = c->stats ? c->stats->runSpeedValue() : 10.0f;
        c->Move(d.Normalized() * speed * dt);
        // The distance was measured before this frame's move, so the jump may start from slightly
        // nearer than 1 unit.
        if (dist < 1.0f) {
            Play("jumpHorse", 12.0f);
            _state = STATE::LOOP;
            Sound("event:/Characters/Orvanel/Foley/FoleyOnHorse");
        }
        if (CameraManager* cam = CameraManager::instance()) {
            const float vx = cam->WorldToViewportPoint(t->GetPosition()).x;
            // Viewport x runs from 0 to 1 across the screen: he does not chase an enemy who is out
            // of view to the left or right.
            if (vx < 0.0f || vx > 1.0f) {
                End();
                return;
            }
        }
        // The run-up lasts about half a second; at the fallback speed of 10 that reaches some 5
        // units. A target farther off or running away is given up.
        if (_reachPointTime > 0.5f) {
            End();
            return;
        }
        _reachPointTime += dt;
    } else if (_state == STATE::LOOP && ClipEnded()) {
        // Reset here because this way out does not pass through End.
        _state = STATE::INTRO;
        c->Move(eng::Vec3::right() * FacingSign() * 3.0f);  // he lands beyond it
        if (!attackAfterDodge || !c->attacks) {
            _parentState->ChangeState<CharacterState_IDLE>();
            return;
        }
        // After landing he has the enemy at his back, so he turns before the attack state starts
        // and takes over the facing.
        TurnAbout(_parentState, c);
        c->attacks->ChooseSetAndAttack(CharacterAttack::GROUP::ATTACK0);
        // With instant kills on, the attack just chosen is replaced by "Kick_IK", and the kick is
        // bound to the enemy he vaulted over.
        const bool ik = c->attacks->instaKillsEnabled;
        if (ik) {
            c->attacks->SetAttack("Kick_IK");
            c->attacks->ForceNextAttackByName("Kick_IK");
        }
        auto* attack = _parentState->ChangeState<CharacterState_ATTACK0>();
        if (!attack) return;
        if (ik) attack->ForceTargets({t});
        // Last, so that the attack begins with its forced target already set.
        attack->BeginAttack();
    }
}

// ---- front roll ----

void S::DodgeFront::Begin(S* parentState) {
    BlockType::Begin(parentState);
    _state = STATE::INTRO;
    Play("dodge_front", 18.0f);
    _time = 0.0f;
    if (Character* c = hero(); c && c->navMeshAgent()) {
        // The radius is saved first because Update puts it back once the clip has ended.
        _originalRadius = c->navMeshAgent()->radius();
        c->navMeshAgent()->SetRadius(0.01f);  // through the crowd
    }
    Sound("event:/Characters/Orvanel/Foley/FoleyOnHorse");
}

void S::DodgeFront::Update() {
    Character* c = hero();
    if (!c) return;
    const float dt = eng::Time::Delta();
    if (!ClipEnded()) {
        _time += dt;
        // The speed is 12 * sin²(4t), and nothing moves before 0.3 seconds. It peaks at 12 units a
        // second near 0.39 seconds and is back to 0 near 0.79, so the roll swells and fades
        // without a jolt.
        const float s = std::sin(4.0f * _time);
        if (_time > 0.3f) c->Move(eng::Vec3::right() * FacingSign() * 12.0f * s * s * dt);
        return;
    }
    // Back to full width before the last step and before a following attack.
    if (c->navMeshAgent()) c->navMeshAgent()->SetRadius(_originalRadius);
    // The same 2.4 units that SelectBestBlockType tests ahead of him before it picks dodgeF.
    c->Move(eng::Vec3::right() * FacingSign() * 2.4f);
    TurnAbout(_parentState, c);
    _state = STATE::INTRO;
    bool someoneNear = false;
    // He strikes on his own only when automatic attacks are allowed and an opponent is within 2
    // units of where he ended up. He has already turned about, so he faces those he rolled past.
    if (Director::exists() && !Director::instance()->disableAutoAttacks && LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        someoneNear = !lm->GetCharactersInArea(lm->GetOppositeCharacters(c), c->GetPosition(), 2.0f, 100).empty();
    }
    if (!someoneNear || !c->attacks) {
        _parentState->BackToIdle();
        return;
    }
    c->attacks->ChooseSetAndAttack(CharacterAttack::GROUP::ATTACK0);
    if (auto* attack = _parentState->ChangeState<CharacterState_ATTACK0>()) attack->BeginAttack();
}

// ---- baseball ----

void S::BaseBall::Begin(S* parentState) {
    BlockType::Begin(parentState);
    _state = STATE::INTRO;
    _batted = false;
    Play("baseball", 24.0f);
    PickableItem* item = pickableToBounceBack.Get();
    eng::RigidBody* body = item ? item->gameObject()->GetComponent<eng::RigidBody>() : nullptr;
    _pickableRigidBody = body;
    // Saved before the body is frozen: the direction and speed of the return both come from it.
    _pickableOriginalVelocity = body ? body->velocity() : eng::Vec3{};
    if (body) body->SetKinematic(true);  // it hangs in the air while he swings
    eng::Log::Info("ORIGINAL VELOCITY = " + std::to_string(_pickableOriginalVelocity.x) + "," +
                   std::to_string(_pickableOriginalVelocity.y) + "," + std::to_string(_pickableOriginalVelocity.z));
    // Update eases the game down to a twentieth of its speed, which gives the player time to aim.
    _timeScaleTarget = 0.05f;
    Character* c = hero();
    // Back where it came from, unless someone gave a target to aim at.
    _aim = _pickableOriginalVelocity.Normalized() * -1.0f;
    if (eng::GameObject* t = autoaimTarget.Get(); t && c) {
        // Aims one unit above the target's position and one unit back from it, measured from the
        // item and not from the hero.
        const eng::Vec3 at = t->transform()->position() + eng::Vec3::back() + eng::Vec3::up();
        const eng::Vec3 from = item ? item->GetPosition() : c->GetPosition();
        _aim = (at - from).Normalized();
    }
    // The guide starts where the item came from, or on the given target; a locked swing cannot be steered.
    if (eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(HUDThrowAim::TEMPLATE))) {
        if (Game::exists()) Game::instance()->AddToBeatEmUp(go->transform());
        _hud = go;
        if (HUDThrowAim* guide = go->GetComponent<HUDThrowAim>(); guide && c) {
            guide->showCrossair = true;
            guide->SetCharacter(c);
            // A resting item has no direction to normalize; the guide then starts at the hero
            // himself.
            const eng::Vec3 back =
                _pickableOriginalVelocity.Length() > 0.00001f ? _pickableOriginalVelocity.Normalized() : eng::Vec3{};
            // Goes 30 units against the flight: an item flying left at (-6, 0, 0) puts the start
            // 30 units to his right.
            guide->SetStartPositionOnBegin(c->GetPosition() - back * 30.0f);
            if (eng::GameObject* t = autoaimTarget.Get())
                guide->SetStartPositionOnBegin(t->transform()->position() + eng::Vec3::back() + eng::Vec3::up());
            if (lockTarget) {
                guide->enableRaycastFromCameraToGrounds = false;
                guide->locked = true;
            }
            guide->SetSpeed(1.0f);
        }
    }
    // Target and lock hold for one swing. Both are already stored in the aim and the guide, and
    // clearing them leaves the next swing free.
    autoaimTarget = nullptr;
    lockTarget = false;
}

void S::BaseBall::Clear() {
    _state = STATE::INTRO;
    _timeScaleTarget = ZotVARS::timeScaleBase;
    // Set at once instead of eased, because Update no longer runs to bring the time scale back.
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    if (eng::GameObject* hud = _hud.Get()) eng::Destroy(hud);
    _hud = nullptr;
    // A swing cut short before the hit would leave the item hanging where it was.
    if (!_batted)
        if (eng::RigidBody* body = _pickableRigidBody.Get(); body && body->isKinematic()) {
            body->SetKinematic(false);
            body->SetVelocity(_pickableOriginalVelocity);
        }
    // With the body and the guide forgotten, a second call only sets the time scale again. That
    // matters because both End and the state's own End call this.
    _pickableRigidBody = nullptr;
}

void S::BaseBall::End() {
    if (_parentState) _parentState->ChangeState<CharacterState_IDLE>();
    Clear();
}

void S::BaseBall::Update() {
    // Eases the time scale by unscaled time, so slow motion does not slow its own easing. At 1/60
    // second the step is a third of the gap: from 1 towards 0.05 the first frame gives about 0.68.
    const float scale = eng::Time::Scale();
    eng::Time::SetScale(scale +
                        (_timeScaleTarget - scale) * std::clamp(eng::Time::UnscaledDelta() * 20.0f, 0.0f, 1.0f));
    PickableItem* item = pickableToBounceBack.Get();
    Character* c = hero();
    // Before the hit a vanished item ends the swing; after it the item may break or disappear
    // while the clip plays on.
    if ((!item && !_batted) || !c) {
        End();
        return;
    }
    if (_state == STATE::INTRO) {
        eng::RigidBody* body = _pickableRigidBody.Get();
        // Keeps the item from drifting, so that only the pull below moves it towards the middle of
        // his body, where the bat meets it.
        if (body) body->SetVelocity(eng::Vec3{0, 0, 0});
        const eng::Vec3 mid = c->drawer ? c->drawer->GetMidPoint() : c->GetPosition();
        const eng::Vec3 p = item->GetPosition();
        item->transform()->SetPosition(p + (mid - p) * std::clamp(eng::Time::Delta() * 6.66f, 0.0f, 1.0f));
        if (c->drawer && c->drawer->HasEvent("HIT")) {
            // It goes back as fast as it came, but at least at 1: 12 stays 12, while 0.4 becomes
            // 1.
            const float speed = std::max(_pickableOriginalVelocity.Length(), 1.0f);
            // The guide has the last word: the player may have steered it during the slow motion.
            if (eng::GameObject* go = _hud.Get())
                if (HUDThrowAim* guide = go->GetComponent<HUDThrowAim>(); guide && guide->worldVector.Length() > 0.0f)
                    _aim = guide->worldVector;
            item->OverridePhysics(true, _aim);
            // The item now counts as thrown by him, and CheckBaseBallConditions will not offer it
            // to him again.
            item->dropper = c;
            item->state = PickableItem::STATE::DROPPING;
            // Marked as batted: it hits with the bat's damage, and only a batted item gets through to
            // the captain's henchman at the crane lever.
            item->bouncedBack = true;
            if (body) {
                body->SetKinematic(false);
                body->SetVelocity(_aim * speed);
            }
            // From here on Clear leaves the body alone; otherwise it could send the item off with
            // its old velocity.
            _batted = true;
            AudioManager::PlayEvent("event:/Items/Hits/Metal/Pan_Hit", c->GetPosition(), 1.0f);
            _state = STATE::OUTRO;
            // Time eases back to normal while the rest of the swing plays.
            _timeScaleTarget = ZotVARS::timeScaleBase;
            AudioManager::PlayEvent("event:/Characters/Enemies/GenericSfx/Whooshes", c->GetPosition(), 1.0f);
        } else if (ClipEnded()) {
            // The swing is over and no "HIT" came: the item flies on, time runs again.
            End();
        }
    } else if (_state == STATE::OUTRO && ClipEnded()) {
        End();
    }
}

// ---- the state ----

S::Types* S::TypesOf(Character* character) {
    if (!character || !character->gameObject()) return nullptr;
    eng::GameObject* go = character->gameObject();
    // The component is made on first use and then kept, so settings written before a block are
    // still there when the block starts.
    if (Types* t = go->GetComponent<Types>()) return t;
    return go->AddComponent<Types>();
}

void S::SetNextBlockType_HORSE(Character* hero, Character* target) {
    Types* t = TypesOf(hero);
    if (!t) return;
    // Takes effect at the next selection and is used once. This vault leaves the enemy free to
    // move and ends in idle instead of an attack.
    t->_forceNextBlockType = &t->horse;
    t->horse.target = target;
    t->horse.blockTargetInPosition = false;
    t->horse.attackAfterDodge = false;
}

void S::SetNextBlockType_HORSE(Character* target) {
    if (!LevelManager::exists()) return;
    SetNextBlockType_HORSE(LevelManager::instance()->orvanel.Get(), target);
}

bool S::CheckBaseBallConditions(Character* character, PickableItem*& item) {
    // Cleared first, so the caller has no item whenever the answer is false.
    item = nullptr;
    if (!character || !character->interactions) return false;
    auto* held = dynamic_cast<PickableItem*>(character->interactions->GetFirstItemInHands());
    // Only a stick held as the first item in his hands will do as a bat.
    if (!held || held->type != PickableItem::Type::STICK) return false;
    const float sign = character->direction().x >= 0.0f ? 1.0f : -1.0f;
    const eng::Vec3 origin = character->GetPosition() + eng::Vec3::up() * 2.0f;
    std::vector<eng::RaycastHit> hits;
    // Sweeps a sphere of radius 3.5 for 15 units the way he faces, starting 2 units above his
    // position.
    eng::Physics::SphereCastAll(hits, origin, 3.5f, eng::Vec3::right() * sign, 15.0f);
    const bool isOrvanel = LevelManager::exists() && LevelManager::instance()->orvanel.Get() == character;
    const float side = character->drawer ? character->drawer->side() : sign;
    for (const eng::RaycastHit& hit : hits) {
        eng::GameObject* go = hit.gameObject();
        if (!go || !go->CompareTag(ZotCONSTS::TAG_PICKABLEITEM)) continue;
        auto* p = go->GetComponent<PickableItem>();
        if (!p || p->state != PickableItem::STATE::DROPPING) continue;
        // The field is looked up by name, and an item without it counts as not batted yet. Batted
        // items are skipped, so they are not sent to and fro.
        if (eng::FieldView f = eng::FieldOf(*p, "bouncedBack"); f && f.Get<bool>().value_or(false)) continue;
        Character* dropper = p->dropper.Get();
        // The level's own orvanel does not bat items thrown by the EVIL faction; another character
        // with this state may.
        if (isOrvanel && dropper && dropper->faction == Character::Faction::EVIL) continue;
        auto* body = go->GetComponent<eng::RigidBody>();
        const eng::Vec3 v = body ? body->velocity() : eng::Vec3{};
        // Negative means the item is coming at him: facing right (1), an item flying left gives -1
        // and one flying away gives 1.
        const float dot = eng::Vec3::Dot(v.Normalized(), eng::Vec3::right() * side);
        eng::Log::Info("BASEBALL DOT:" + std::to_string(dot) + " | " + go->name() + "  " + std::to_string(v.Length()) +
                       "   " + (dropper ? dropper->gameObject()->name() : std::string("none")));
        // His own items, items nobody threw and those not approaching are left out.
        if (dropper == character || !dropper || dot >= 0.0f) continue;
        // Slow items are ignored. The first hit that passes every test wins, even if another one
        // is nearer.
        if (v.Length() > 2.0f) {
            item = p;
            return true;
        }
    }
    return false;
}

bool S::isInEnemyHitState(Character* character) {
    return character && dynamic_cast<CharacterState_HITTED_ENEMY*>(character->currentState()) != nullptr;
}

bool S::isReelingFromHit90(Character* character) {
    auto* hit = character ? dynamic_cast<CharacterState_HITTED_ENEMY*>(character->currentState()) : nullptr;
    // Narrower than isInEnemyHitState: the hit being played must be a Hit90.
    return hit && dynamic_cast<CharacterState_HITTED_ENEMY::Hit90*>(hit->currentHit()) != nullptr;
}

bool S::Has90HittedOnSlots(const std::vector<CharacterSlot*>&, Character*& target) {
    target = nullptr;
    Character* c = character();
    if (!c) return false;
    std::vector<eng::Collider*> found;
    // A sphere of radius 2 centred 2 units ahead reaches from his own position to 4 units in front
    // of him.
    eng::Physics::OverlapSphere(found, c->GetPosition() + c->direction() * 2.0f, 2.0f);
    for (eng::Collider* col : found) {
        Character* other = col ? col->gameObject()->GetComponentInParent<Character>() : nullptr;
        if (!other || other == c || !isInEnemyHitState(other)) continue;
        target = other;
        // The first other character found in an enemy hit state decides the answer. `target` is
        // set to it even when the result is false, so callers must go by the return value.
        return isReelingFromHit90(other);
    }
    return false;
}

bool S::HasAttackedOnSlots(const std::vector<CharacterSlot*>& slots) {
    for (CharacterSlot* s : slots) {
        // Empty slots and slots holding something other than a character are passed over.
        Character* other = s && s->IsFull() ? dynamic_cast<Character*>(s->GetItem()) : nullptr;
        if (other && dynamic_cast<CharacterState_ATTACK0*>(other->currentState())) return true;
    }
    return false;
}

bool S::HasEnemyOnSlots(const std::vector<CharacterSlot*>& slots) {
    for (CharacterSlot* s : slots) {
        Character* other = s && s->IsFull() ? dynamic_cast<Character*>(s->GetItem()) : nullptr;
        if (other && other->faction == Character::Faction::EVIL) return true;
    }
    return false;
}

bool S::SelectBestBlockType() {
    Character* c = character();
    Types* t = TypesOf(c);
    if (!t) return false;
    PickableItem* item = nullptr;
    // Comes before everything else. A forced move is not used up by a bat swing and waits for the
    // next selection.
    if (CheckBaseBallConditions(c, item)) {
        t->baseBall.pickableToBounceBack = item;
        _currentBlock = &t->baseBall;
        return true;
    }
    const eng::Vec3 m = _inputState.moveVector;
    if (t->_forceNextBlockType) {
        _currentBlock = t->_forceNextBlockType;
        // Cleared on use, so the block after this one is chosen by the normal rules again.
        t->_forceNextBlockType = nullptr;
        return true;
    }
    // The fallback, a coin toss between two dodges. It stands when he has no direction held, no
    // grab button pressed and no reeling enemy in front.
    _currentBlock = eng::Random::Int(0, 100) < 50 ? static_cast<BlockType*>(&t->dodgeR) : &t->dodgeL;
    Character* reeling = nullptr;
    if (Has90HittedOnSlots({}, reeling)) {
        t->horse.target = reeling;
        _currentBlock = &t->horse;
    } else if (m.Length() == 0.0f) {
        if (_inputState.grab == BS::PRESSING) _currentBlock = &t->arm0;
    } else if (std::fabs(m.x) > std::fabs(m.z)) {
        // Sideways input wins only when it is stronger than depth: (0.8, 0, 0.3) rolls, while
        // (0.3, 0, 0.8) goes to dodgeU below. A tie counts as depth.
        _currentBlock = &t->dodgeF;
        const float sign = c->direction().x >= 0.0f ? 1.0f : -1.0f;
        const eng::Vec3 p = c->GetPosition();
        // Tests the way he faces, not the way the stick points. With less than 2.4 units of free
        // ground ahead he takes dodgeB instead of rolling into the obstacle.
        if (eng::Nav::Raycast(p, p + eng::Vec3::right() * sign * 2.4f).blocked) _currentBlock = &t->dodgeB;
    } else {
        _currentBlock = m.z > 0.0f ? static_cast<BlockType*>(&t->dodgeU) : &t->dodgeD;
    }
    return true;
}

bool S::StillCurrent() {
    Character* c = character();
    return c && c->currentState() == this;
}

void S::BackToIdle() {
    // Both values are copied first, because the change to idle ends this state.
    const bool attack = _attackInsteadOfBackToIdle;
    const auto group = _attackInsteadOfBackToIdleGroup;
    Character* c = character();
    ChangeState<CharacterState_IDLE>();
    // The attack is entered from idle, not straight from the block, and only if a button was held.
    if (attack && c && c->attacks && c->stateMachine) {
        c->attacks->ChooseSetAndAttack(group);
        c->stateMachine->ChangeState<CharacterState_ATTACK0>();
    }
}

void S::Begin() {
    CharacterState::Begin();
    if (Character* c = character(); c && c->navMeshAgent()) {
        // Saved for End, which restores it.
        _originalAvoidance = c->navMeshAgent()->avoidancePriority();
        c->navMeshAgent()->SetAvoidancePriority(1);  // others make way
    }
}

void S::Update() {
    CharacterState::Update();
    // The move is chosen on the first Update, not in Begin. Selection finds none only when there
    // is no hero object to carry the moves.
    if (!_currentBlock) {
        SelectBestBlockType();
        if (!_currentBlock) {
            ChangeState<CharacterState_IDLE>();
            return;
        }
        _currentBlock->Begin(this);
    }
    _currentBlock->Update();
    // A move may have switched the character to another state just now; this one must then read no
    // more input.
    if (!StillCurrent()) return;
    // Moves that allow it can be broken off by an attack at once. For the others the button is
    // only remembered.
    if (_currentBlock->canAttack()) {
        ListenAttackInputs();
        return;
    }
    Character* c = character();
    if (!c || !c->commander || !c->commander->isHuman()) return;
    // Judged anew each frame, so a button pressed and let go early in the move does not count.
    // BackToIdle runs inside the move's update above and so sees the value of the frame before.
    // With both buttons held, attack0 wins.
    if (_inputState.attack0 == BS::PRESSING || _inputState.attack1 == BS::PRESSING) {
        _attackInsteadOfBackToIdle = true;
        _attackInsteadOfBackToIdleGroup =
            _inputState.attack0 == BS::PRESSING ? CharacterAttack::GROUP::ATTACK0 : CharacterAttack::GROUP::ATTACK1;
    } else {
        _attackInsteadOfBackToIdle = false;
    }
}

void S::End() {
    CharacterState::End();
    Character* c = character();
    if (c && c->navMeshAgent()) {
        c->navMeshAgent()->SetAvoidancePriority(_originalAvoidance);
        c->navMeshAgent()->SetEnabled(true);
    }
    // A bat swing changes the time scale and freezes an item, and neither may outlast the state,
    // whatever ended it.
    if (Types* t = TypesOf(c); t && _currentBlock == &t->baseBall) t->baseBall.Clear();
}

float S::FilterAttackDamage(CharacterAttack* attack, float damage) {
    // A blocked hit costs nothing and the attack is told who stopped it. Otherwise, or before a
    // move has been chosen, the base decides.
    if (_currentBlock && _currentBlock->IsBlocking(attack)) {
        Character* c = character();
        AudioManager::PlayOneShot("event:/Characters/Quab/Actions/Block", c ? c->gameObject() : nullptr);
        if (attack) attack->BlockedBy(c);
        return 0.0f;
    }
    return CharacterState::FilterAttackDamage(attack, damage);
}

// Types is registered as a component of its own, since TypesOf adds it to the hero's object.
static const auto kRegTypes = eng::Register<S::Types, eng::Component>("CharacterState_BLOCK_ORVANEL.Types");
static const auto kReg = eng::Register<S, CharacterState_BLOCK>("CharacterState_BLOCK_ORVANEL");

}  // namespace zot
