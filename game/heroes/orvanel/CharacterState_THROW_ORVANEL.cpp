/*
 * Picks one throw object in Begin, passes each update to it, and lets it end the state through
 * BackToIdle once the THROW clip is over. Items leave the hands on the clip's HIT event, not when
 * the throw starts. The aimed throw adds two holding phases before its clip and owns a guide
 * object, which it has to destroy on release or when interrupted. The state owns the throw object
 * and keeps it past its own End, because that End can be reached from inside the object's Update.
 */
#include "game/heroes/orvanel/CharacterState_THROW_ORVANEL.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterHand.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/rules/OrvanelRules.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/enemies/thrower/EnemyThrower.h"
#include "game/heroes/orvanel/OrvanelStateSupport.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/level/village/LVL01_VILLAGE_ThrowTutorial.h"
#include "game/ui/hud/aim/HUDThrowAim.h"

namespace zot {
namespace {

using Anim = CharacterAnimation::Animation;
using BS = InputState::ButtonState;
using S = CharacterState_THROW_ORVANEL;

// The enemy to toss up: close, in front, facing him and able to take the hold.
Character* EnemyToTossUp(Character* hero) {
    // Takes the first enemy in the list that passes the tests below, which need not be the
    // nearest. Null means a forward throw.
    if (!hero || !LevelManager::exists()) return nullptr;
    LevelManager* lm = LevelManager::instance();
    const auto near = lm->GetCharactersInArea(lm->GetCommandersByFaction(Character::Faction::EVIL), hero->GetPosition(),
                                              2.0f, std::numeric_limits<int>::max(), nullptr, false, false, 1.0f);
    const eng::Vec3 facing = hero->direction().Normalized();
    for (const auto& ref : near) {
        Character* e = ref.Get();
        if (!e || e->IsIgnorable()) continue;
        if (!e->stats || !e->stats->HasTag(CharacterStats::TAGS::CAN_RECEIVE_AUTOFIST)) continue;
        // The dot of two unit vectors is the cosine of the angle between them, so above 0.5 means
        // less than 60 degrees off his facing.
        if (eng::Vec3::Dot((e->GetPosition() - hero->GetPosition()).Normalized(), facing) <= 0.5f) continue;
        // A negative dot means the two face against each other; an enemy standing side-on gives 0
        // and is passed over.
        if (eng::Vec3::Dot(e->direction().Normalized(), facing) >= 0.0f) continue;
        return e;
    }
    return nullptr;
}

}  // namespace

// ---- throw types ----

Character* S::ThrowType::hero() const { return _parentState ? _parentState->character() : nullptr; }

// Clips go on the THROW animation because ClipEnded watches that one; on another, the throw would
// count as over at once.
void S::ThrowType::Play(const char* clip, float fps) {
    if (_parentState) _parentState->PlayAnimationByName(Anim::THROW, clip, fps);
}

// A missing hero or drawer counts as ended, so the state cannot wait for a clip that will never
// play.
bool S::ThrowType::ClipEnded() const {
    Character* c = hero();
    return !c || !c->drawer || !c->drawer->IsAnimationPlaying(Anim::THROW);
}

bool S::ThrowType::HasEvent(const char* name) const {
    Character* c = hero();
    return c && c->drawer && c->drawer->HasEvent(name);
}

void S::ThrowType::PlayThrowClip() {
    Character* c = hero();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    const bool pushOnly = i && i->IsHandFree(0) && !i->IsHandFree(1);
    Play(pushOnly ? "push" : "throw", 20.0f);
}

// An object that is not a Character becomes null here; the toss still plays, without touching an
// enemy.
S::VerticalType::VerticalType(eng::Object* other) : _otherCharacter(dynamic_cast<Character*>(other)) {}

void S::VerticalType::Begin(S* parentState) {
    // The base Begin comes first because it stores the parent state: before that, Play does
    // nothing and hero() is null. The other throw types keep the same order.
    ThrowType::Begin(parentState);
    Play("throw_up", 0.0f);
    Character* c = hero();
    Character* e = _otherCharacter.Get();
    if (e && e->interactions) e->interactions->lookInAir = true;
    SET_NEXT_ATTACK_FOR::Set(c, e, "HeavySlap_IK", 2.0f);
}

void S::VerticalType::Update() {
    _parentState->SyncDirection();
    Character* c = hero();
    if (HasEvent("HIT") && c) {
        if (c->interactions) c->interactions->ThrowBothItemsInAir();
        // The idle clip is renamed while the throw still plays, so the new name is in place before
        // BackToIdle enters idle.
        if (c->drawer) c->drawer->SetAnimationClipName(Anim::IDLE, "idle_catch", true);
    }
    if (ClipEnded()) _parentState->BackToIdle();
}

void S::HorizontalType::Begin(S* parentState) {
    ThrowType::Begin(parentState);
    PlayThrowClip();
}

void S::HorizontalType::Update() {
    _parentState->SyncDirection();
    Character* c = hero();
    if (HasEvent("HIT") && c && c->interactions) c->interactions->ThrowFirstItem(3.0f, eng::Vec3{});
    if (ClipEnded()) _parentState->BackToIdle();
}

void S::HorizontalType_WithCharge::Begin(S* parentState) {
    ThrowType::Begin(parentState);
    Play("throw_aim", 20.0f);
    _prechargeTime = 0.0f;
    _state = STATE::PRECHARGE;
    // A computer hero has no button to let go, so he skips both holding phases and throws without
    // a guide.
    if (!IsHuman(hero())) Throw();
}

// Either button coming up ends the hold, even if the other is still down.
bool S::HorizontalType_WithCharge::ButtonReleased() const {
    const InputState& in = _parentState->inputState();
    return in.grab == BS::UP || in.attack0 == BS::UP;
}

// Creates the guide and gives it a first aim. On failure _hud stays null, which the later phases
// accept.
void S::HorizontalType_WithCharge::MakeGuide() {
    Character* c = hero();
    if (!c) return;
    eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(HUDThrowAim::TEMPLATE));
    HUDThrowAim* guide = go ? go->GetComponent<HUDThrowAim>() : nullptr;
    if (!guide) {
        // Without its guide the throw still goes, straight ahead.
        eng::Log::Error(std::string("THROW: no aiming guide in ") + HUDThrowAim::TEMPLATE);
        if (go) eng::Destroy(go);
        return;
    }
    if (Game::exists()) Game::instance()->AddToBeatEmUp(go->transform());
    _hud = guide;
    guide->SetCharacter(c);
    // The nearest enemy on screen, else straight ahead.
    Character* best = nullptr;
    // Also the limit of the search: an enemy 230 or more away is not aimed at. The comparison is
    // strict, so of two at the same distance the first in the list stays.
    float bestDistance = 230.0f;
    if (LevelManager::exists())
        for (const auto& cmd : LevelManager::instance()->GetCommandersByFaction(Character::Faction::EVIL)) {
            Character* e = cmd ? cmd->character() : nullptr;
            if (!e || !e->IsInView() || e->IsIgnorable()) continue;
            const float d = (e->GetPosition() - c->GetPosition()).Length();
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
            }
        }
    // In the village's throw lesson the throwers are no characters: the one that rose last is the aim.
    EnemyThrower* thrower = nullptr;
    if (!best && dynamic_cast<LVL01_VILLAGE_ThrowTutorial*>(LMinigame::current()))
        if (EnemyThrower* last = EnemyThrower::lastInstance.Get(); last && last->enemyDrawer != nullptr) thrower = last;
    if (best) {
        // The guide starts 3 above the enemy's position and is given the enemy itself as its
        // target.
        guide->SetStartPositionOnBegin(best->GetPosition() + eng::Vec3::up() * 3.0f);
        guide->KeepTargetEnemy(best);
    } else if (thrower) {
        guide->SetStartPositionOnBegin(thrower->enemyDrawer->transform()->position() + eng::Vec3::up() * 3.0f);
        guide->KeepTargetEnemy(thrower);
    } else {
        // With nobody to aim at, the guide starts 10 ahead of him along his facing.
        guide->SetStartPositionOnBegin(c->GetPosition() + c->direction().Normalized() * 10.0f);
    }
}

// May be called repeatedly: HIT and End both reach it, and the cleared reference makes the second
// call do nothing.
void S::HorizontalType_WithCharge::DestroyGuide() {
    if (HUDThrowAim* guide = _hud.Get()) eng::Destroy(guide->gameObject());
    _hud = nullptr;
}

// The new clip replaces "throw_aim". ClipEnded is asked in the THROW phase alone, so the aiming
// clip may run out during a long hold without ending the state.
void S::HorizontalType_WithCharge::Throw() {
    PlayThrowClip();
    _state = STATE::THROW;
}

void S::HorizontalType_WithCharge::Update() {
    Character* c = hero();
    if (!c) return;
    switch (_state) {
        case STATE::PRECHARGE:
            // The time is tested before this frame's delta is added. At 0.08 a frame the sums are
            // 0.08, 0.16 and 0.24, so the fourth update makes the guide. A button released in that
            // same frame still throws, now with the guide.
            if (_prechargeTime > PRECHARGE_TIME) {
                MakeGuide();
                _state = STATE::CHARGE;
            }
            _prechargeTime += eng::Time::Delta();
            if (ButtonReleased()) Throw();
            break;
        case STATE::CHARGE:
            if (HUDThrowAim* guide = _hud.Get()) {
                const eng::Vec3 line = (guide->endTarget - guide->startTarget).Normalized();
                // A guide whose start and end coincide gives a zero line, which must not become
                // his direction.
                if (line.Length() > 0.0f) c->SetDirection(line);
            }
            if (ButtonReleased()) Throw();
            break;
        case STATE::THROW:
            if (HasEvent("HIT") && c->interactions) {
                CharacterInteractions* i = c->interactions.Get();
                if (HUDThrowAim* guide = _hud.Get()) {
                    if (CharacterHand* hand = i->GetHandWithItemToThrow()) {
                        eng::Vec3 from;
                        eng::Vec3 dir = guide->worldVector * 500.0f;
                        // Aims from the hand rather than the body, so the line passes through the
                        // target. A hand at (0, 2, 0) and a target at (3, 2, 4) differ by (3, 0,
                        // 4), length 5, which gives (300, 0, 400). When the hand's position is not
                        // known, the guide's own vector stands.
                        if (c->drawer && c->drawer->GetHandPosition(hand->index(), from))
                            dir = (guide->worldTarget - from).Normalized() * 500.0f;
                        i->ThrowFirstItem(dir, 3.0f);
                    }
                } else {
                    i->ThrowFirstItem(3.0f, eng::Vec3{});
                }
                // Destroyed here and not on release, because the throw just above still reads its
                // target.
                DestroyGuide();
            }
            if (ClipEnded()) _parentState->BackToIdle();
            break;
    }
}

// Removes the guide when the state is left before HIT, such as in the middle of aiming.
void S::HorizontalType_WithCharge::End() { DestroyGuide(); }

// ---- the state ----

void S::Begin() {
    CharacterState_THROW::Begin();
    Character* c = character();
    // The toss is tried before asking who controls him, so a person facing a suitable enemy gets
    // no aiming phase.
    if (Character* e = EnemyToTossUp(c)) {
        eng::Log::Info("____________________________________________________________ THROW IN AIR");
        _currentThrow = std::make_unique<VerticalType>(e);
    } else if (IsHuman(c)) {
        _currentThrow = std::make_unique<HorizontalType_WithCharge>();
    } else {
        _currentThrow = std::make_unique<HorizontalType>();
    }
    _currentThrow->Begin(this);
    AudioManager::PlayEvent("event:/Characters/Orvanel/Foley/Whooshes", c ? c->GetPosition() : eng::Vec3{});
}

void S::Update() {
    // The type may end the state; it stays alive until the state's own end.
    if (_currentThrow) _currentThrow->Update();
    // Runs after the throw's update, so a BackToIdle called from there goes by the buttons of the
    // frame before.
    UpdateAttackMemo(_inputState, _attackInsteadOfBackToIdle, _attackInsteadOfBackToIdleGroup);
}

void S::End() {
    // The object is ended but not released: this can run inside its own Update, and freeing it
    // would leave that method running on a dead object. The next Begin replaces it.
    if (_currentThrow) _currentThrow->End();
    CharacterState_THROW::End();
}

// Unlike after a lift, a computer hero gets no automatic attack here; only a queued one follows.
// The memo and group are copied before the state changes.
void S::BackToIdle() {
    Character* c = character();
    const bool attack = _attackInsteadOfBackToIdle;
    const auto group = _attackInsteadOfBackToIdleGroup;
    ChangeState<CharacterState_IDLE>();
    if (!attack || !c || !c->attacks || !c->stateMachine) return;
    c->attacks->ChooseSetAndAttack(group);
    c->stateMachine->ChangeState<CharacterState_ATTACK0>();
}

static const auto kReg =
    eng::Register<CharacterState_THROW_ORVANEL, CharacterState_THROW>("CharacterState_THROW_ORVANEL");

}  // namespace zot
