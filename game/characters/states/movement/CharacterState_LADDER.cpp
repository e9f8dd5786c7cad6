/*
 * Runs a climb as a small state machine driven from Update. Begin has to come before SetLadder,
 * which reads the _isQuab flag set there and picks the way in: a character near the foot starts
 * climbing at once, while one near the roof plays a short entry and then descends by itself for
 * about as long. While climbing, the stick winds a paused clip forwards or backwards, and the
 * position jumps when that clip wraps. Ways out go through Exit, and End gives back what the state
 * borrowed: the nav mesh agent, the capsule's shape and the place on the ladder.
 */
#include "game/characters/states/movement/CharacterState_LADDER.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/StateDump.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/devices/LadderItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/Options.h"

namespace zot {
namespace {

// Registers a callback that zeroes the shared collider centre. Zero is the mark for "not taken
// yet", so the next Begin reads it afresh.
const bool kReset = (eng::Statics::Register([] { CharacterState_LADDER::ResetColliderBase(); }), true);

}  // namespace

void CharacterState_LADDER::Begin() {
    eng::Log::Info("BEGIN LADDER");
    CharacterState::Begin();
    Character* c = character();
    if (!c) return;
    _isQuab = LevelManager::exists() && c == LevelManager::instance()->quab.Get();
    _collider = c->GetComponent<eng::CapsuleCollider>();
    if (eng::CapsuleCollider* col = _collider.Get()) {
        // Read once and then shared, because UpdateClimb moves the centre: taking it again from a
        // capsule still raised by a climb would turn the raised value into the base. The height is
        // kept per state object instead.
        if (_colliderBaseCenterY == 0.0f) _colliderBaseCenterY = col->center().y;
        _colliderBaseH = col->height();
        col->SetHeight(3.0f);
    }
}

void CharacterState_LADDER::SetLadder(LadderItem* ladder) {
    _ladder = ladder;
    Character* c = character();
    if (!ladder || !c) return;
    const float y = c->GetPosition().y;
    const eng::Vec3 foot = ladder->FootPoint();
    const eng::Vec3 roof = ladder->RoofPoint();
    // The nearer end decides, and a tie goes to the roof. With the foot at 0 and the roof at 10, a
    // character at 4 is 6 from the roof and 4 from the foot, so FLOOR; at 5 it is ROOF.
    _mode = std::fabs(y - roof.y) <= std::fabs(y - foot.y) ? MODE::ROOF : MODE::FLOOR;
    eng::Log::Info(std::string("LADDER MODE = ") + (_mode == MODE::ROOF ? "ROOF" : "FLOOR"));
    StateDump::NoteMilestone(_mode == MODE::ROOF ? "ladder: roof" : "ladder: floor");
    if (_mode == MODE::ROOF) {
        eng::Vec3 p = c->GetPosition();
        p.z = ladder->transform()->position().z;
        c->transform()->SetPosition(p);
        PlayAnimationByName(CharacterAnimation::IDLE, _isQuab ? "stunned_dead" : "stunned", 0.0f);
        _state = STATE::ENTER_UP;
    } else {
        // Starts a tenth of a segment up, 0.23, and _isQuab adds 0.4. The depth tween runs on for
        // 0.4 seconds while the climb is already under way.
        SwitchToClimb(eng::Vec3::up() * (OFFSETY * 0.1f));
        if (_isQuab) c->Move(eng::Vec3::up() * 0.4f);
        eng::Tweens::MoveZ(c->transform(), foot.z, 0.4f);
    }
    ladder->AddCharacter(c);
}

// Hands the clip over to UpdateClimb: it is paused at frame 0 and from then on shows whatever time
// _frame holds. The nav mesh agent goes off before the move, because the climb leaves the walkable
// ground.
void CharacterState_LADDER::SwitchToClimb(const eng::Vec3& offset, float) {
    Character* c = character();
    if (!c) return;
    PlayAnimationByName(CharacterAnimation::IDLE, "ladder_up", 0.0f);
    CharacterDrawer* d = c->drawer.Get();
    if (d) d->PauseAnimation();
    _frame = 0.0f;
    if (d) d->SetAnimationFrame(CharacterAnimation::IDLE, 0.0f, true);
    c->ToggleNavMeshAgent(false);
    c->Move(offset);
    _state = STATE::CLIMB;
}

eng::Vec3 CharacterState_LADDER::ExitSide() const {
    LadderItem* l = _ladder.Get();
    return l && l->exitDirection == LadderItem::EXIT_DIR::LEFT ? eng::Vec3::left() : eng::Vec3::right();
}

void CharacterState_LADDER::PullDepth(float z) {
    Character* c = character();
    eng::Vec3 p = c->GetPosition();
    // Covers a share of the remaining distance each call. At 0.02 seconds a frame that is a fifth,
    // so a gap of 1 becomes 0.8; the clamp makes a frame of 0.1 seconds or longer land exactly on
    // `z` instead of overshooting. The character must exist, which the callers have checked.
    p.z += (z - p.z) * std::clamp(Game::deltaTime() * 10.0f, 0.0f, 1.0f);
    c->transform()->SetPosition(p);
}

void CharacterState_LADDER::Update() {
    Character* c = character();
    LadderItem* ladder = _ladder.Get();
    if (!c || !ladder) {
        // The ladder went away under the climber: stand where it is.
        if (c) Exit();
        return;
    }
    const float dt = Game::deltaTime();
    switch (_state) {
        // UpdateClimb calls the base update itself; falling through to the one below would run it
        // twice in a frame.
        case STATE::CLIMB: UpdateClimb(); return;
        case STATE::EXIT_UP: {
            _exitUpTime += dt;
            if (_exitUpTime > 0.75f) PullDepth(ladder->RoofPoint().z);
            CharacterDrawer* d = c->drawer.Get();
            // The end of the exit clip is the signal to leave, and without a drawer there is
            // nothing to wait for. ExitUp left the position well below the roof, so the height is
            // set to the roof's before the sideways hop.
            if (!d || !d->IsAnimationPlaying(CharacterAnimation::IDLE)) {
                c->ToggleNavMeshAgent(false);
                const eng::Vec3 roof = ladder->RoofPoint();
                eng::Vec3 p = c->GetPosition();
                p.y = roof.y;
                c->transform()->SetPosition(p);
                c->Move(ExitSide() * (_isQuab ? 0.5f : 2.0f));
                const eng::Vec3 e = Utils::GetNavMeshPoint({c->GetPosition().x, roof.y, roof.z}, 10.0f);
                // The climber is idle by the time the hop lands: it must not reach back into this state.
                eng::Ref<Character> who(c);
                eng::Tweens::Move(c->transform(), e, 0.25f).OnComplete([who, e] {
                    if (Character* ch = who.Get()) {
                        ch->transform()->SetPosition(e);
                        ch->ToggleNavMeshAgent(true);
                    }
                });
                Exit();
                return;
            }
            break;
        }
        case STATE::ENTER_UP:
            _enterTime += dt;
            // _enterTime is deliberately not cleared here: the 0.35 seconds or so gathered during
            // the entry are what UpdateClimb spends on the automatic descent.
            if (_enterTime > 0.35f) SwitchToClimb(eng::Vec3::down() * OFFSETY);
            break;
    }
    CharacterState::Update();
}

void CharacterState_LADDER::UpdateClimb() {
    Character* c = character();
    LadderItem* ladder = _ladder.Get();
    CharacterDrawer* d = c->drawer.Get();
    const float dt = Game::deltaTime();
    const float v = _inputState.moveVector.z;
    const auto frameIndex = [&] { return d ? d->SetAnimationFrame(CharacterAnimation::IDLE, _frame, true) : 0; };

    // Up is refused while _enterTime is above zero, so the stick cannot fight the automatic
    // descent.
    if (v > 0.0f && _enterTime <= 0.0f && !IsBlockedByOtherCharacters(v)) {
        _frame += dt;
        const int i = frameIndex();
        // The position stands still between wraps, so the frame index supplies the height gained
        // within the segment. At frame 4 that is 4 * 0.125 * 2.3 = 1.15; with 3.45 for the body, a
        // climber at 10 has its head at 14.6 and leaves if the roof is at 14.5.
        const float head = c->GetPosition().y + static_cast<float>(i) * 0.125f * OFFSETY + (_isQuab ? 3.105f : 3.45f);
        if (head >= ladder->RoofPoint().y) {
            c->Move(eng::Vec3::down() * (_isQuab ? 0.0f : 0.575f));
            ExitUp();
            return;
        }
        // A frame index usually lasts several updates. Acting on its change alone lifts the
        // climber once per wrap, not on every update spent at frame 0.
        if (i != lastFrameI) {
            // Wrapped to the first frame: one rung segment higher.
            if (i == 0) c->Move(eng::Vec3::up() * OFFSETY);
            lastFrameI = i;
        }
        _movedUp = true;
    }

    const bool human = c->commander && c->commander->isHuman();
    // A human who stepped on at the foot gets a moment before down can take him off again.
    const bool downAllowed = !human || _mode == MODE::ROOF || _movedUp || _stateTime >= 0.5f;
    // Moves down by the stick, or without it while _enterTime is above zero. Ordinary descents
    // push _enterTime below zero, which changes nothing, as the tests only compare it with zero. A
    // blocked climber spends none of it and so stays locked out of climbing up.
    if (((v < 0.0f && downAllowed) || _enterTime > 0.0f) && !IsBlockedByOtherCharacters(v) && !IsBlockedExit()) {
        _enterTime -= dt;
        _frame -= dt;
        const int i = frameIndex();
        if (i != lastFrameI) {
            // Wrapped backwards to the last frame: one rung segment lower.
            if (i == 7) {
                c->Move(eng::Vec3::down() * OFFSETY);
                // Tested just after a drop, the one moment the position gets lower here. Exit
                // comes first, then the height is corrected, and the return keeps the depth pull
                // and the capsule tracking below away from a character that is leaving.
                if (c->GetPosition().y <= ladder->transform()->position().y) {
                    Exit();
                    ClampOnFloor();
                    CharacterState::Update();
                    return;
                }
            }
            lastFrameI = i;
        }
    }

    PullDepth(ladder->FootPoint().z);

    // The position moves in jumps of 2.3, so the capsule takes its height from the body's mid
    // point. With that point 3 above the position and a base centre of 1.5, the centre becomes
    // 6.5.
    if (eng::CapsuleCollider* col = _collider.Get()) {
        CharacterInteractions* in = c->interactions.Get();
        eng::Transform* mid = in ? in->midPoint() : nullptr;
        const float midH = mid ? mid->position().y - c->GetPosition().y : 0.0f;
        eng::Vec3 center = col->center();
        center.y = midH + _colliderBaseCenterY + 2.0f;
        col->SetCenter(center);
    }

    // The flag makes the two clip events take turns, so resting on a frame that carries an event
    // does not repeat its sound on every update.
    if (d && ((d->HasEvent("LADDER0") && !_ladderSfx) || (d->HasEvent("LADDER1") && _ladderSfx))) {
        AudioManager::PlayEvent("event:/Objects/Generic/WalkUpStair", c->GetPosition());
        eng::Log::Info("LADDER SFX");
        _ladderSfx = !_ladderSfx;
    }
    CharacterState::Update();
}

void CharacterState_LADDER::ExitUp() {
    Character* c = character();
    LadderItem* ladder = _ladder.Get();
    if (!c || !ladder) return;
    ForceDirection(ExitSide());
    CharacterDrawer* d = c->drawer.Get();
    // Undoes the pause from SwitchToClimb, so that the exit clip plays by itself and Update can
    // wait for its end.
    if (d) d->ResumeAnimation();
    PlayAnimationByName(CharacterAnimation::IDLE, "ladder_exit", 0.0f);
    _exitUpTime = 0.0f;
    eng::Vec3 p = c->GetPosition();
    p.y = ladder->RoofPoint().y - (_isQuab ? 4.9f : 5.45f);
    c->transform()->SetPosition(p);
    _state = STATE::EXIT_UP;
}

void CharacterState_LADDER::Exit() {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        d->ResumeAnimation();
        // The ladder clips were played under the IDLE animation, so its clip name is put back
        // before the idle state takes over.
        d->SetAnimationClipName(CharacterAnimation::IDLE, "idle", false);
    }
    ChangeState<CharacterState_IDLE>();
}

void CharacterState_LADDER::ClampOnFloor() {
    Character* c = character();
    LadderItem* ladder = _ladder.Get();
    if (!c || !ladder) return;
    const eng::Vec3 foot = ladder->FootPoint();
    // Corrects upwards only: the last drop is a full segment and can end below the foot.
    if (c->GetPosition().y < foot.y) c->transform()->SetPosition(Utils::GetNavMeshPoint(foot, 10.0f));
}

bool CharacterState_LADDER::IsBlockedByOtherCharacters(float v) const {
    LadderItem* ladder = _ladder.Get();
    return ladder && ladder->CheckOtherCharacters(character(), v);
}

// With canExitDown off, the way down is closed from half a unit above the ladder's own position,
// which stops the automatic descent as well.
bool CharacterState_LADDER::IsBlockedExit() const {
    LadderItem* ladder = _ladder.Get();
    Character* c = character();
    if (!ladder || ladder->canExitDown || !c) return false;
    return c->GetPosition().y <= ladder->transform()->position().y + 0.5f;
}

void CharacterState_LADDER::End() {
    eng::Log::Info("END LADDER");
    Character* c = character();
    if (c) c->ToggleNavMeshAgent(true);
    if (LadderItem* ladder = _ladder.Get()) ladder->RemoveCharacter(c);
    if (eng::CapsuleCollider* col = _collider.Get()) {
        // The height goes back to this climber's own value, the centre to the shared base.
        col->SetHeight(_colliderBaseH);
        eng::Vec3 center = col->center();
        center.y = _colliderBaseCenterY;
        col->SetCenter(center);
    }
    CharacterState::End();
}

// Things thrown at a climber hurt, but it holds on.
void CharacterState_LADDER::ProcessHit(IDamagerItem* damager, const eng::Vec3&, DamagerHitType hitType) {
    Character* c = character();
    if (!c || !damager) return;
    const float damage = FilterHitDamage(damager, hitType);
    if (damage <= 0.0f) return;
    // The result is not looked at, so the flash and the hit effect also appear when armour or
    // invulnerability took the hit. No state change follows from here, which is what keeps the
    // climber on the ladder.
    if (CharacterStats* s = c->stats.Get()) s->ApplyDamage(damage, nullptr);
    const Options* o = Options::instance();
    if (o && o->whiteFlash && o->whiteFlash->boolValue())
        if (CharacterDrawer* d = c->drawer.Get()) d->WhiteFlash();
    if (auto* element = dynamic_cast<IGameElement*>(damager)) ZotGFXS::CreateHitFX(element->GetPosition());
}

static const auto kReg = eng::Register<CharacterState_LADDER, CharacterState>("CharacterState_LADDER");

}  // namespace zot
