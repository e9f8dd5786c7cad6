/*
 * Runs the bounce in three steps: Update leans the drawer back in PRE, checks for victims while
 * the jump runs in FLYING, and waits for the last clip in ENDING before going idle. Bounce starts
 * a tween whose callbacks do the rest: OnJumpUpdate makes the landing smoke, and the completion
 * callback moves the state on to ENDING. HitOnTheWay works beside that tween and shares
 * _alreadyHittedTheTarget with it, which decides the landing clip. Begin clears the victims and
 * the flags, so each bounce starts fresh.
 */
#include "game/enemies/ringbrawler/CharacterState_BOUNCE_CADDORO.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Utils.h"
#include "game/enemies/ringbrawler/CharacterStats_CADDORO.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace zot {
namespace {

constexpr auto CUSTOM = CharacterAnimation::CUSTOM;
constexpr const char* kImpactSfx = "event:/Characters/Orvanel/Specials/DoubleHammerfist";

// The tween outlives nothing but its brawler: its callbacks find the bounce through him, so a brawler who
// left the state (or the level) in mid-air is simply no longer steered.
CharacterState_BOUNCE_CADDORO* BounceOf(const eng::Ref<Character>& c) {
    return c ? dynamic_cast<CharacterState_BOUNCE_CADDORO*>(c->currentState()) : nullptr;
}

}  // namespace

void CharacterState_BOUNCE_CADDORO::Begin() {
    CharacterState::Begin();
    _state = STATE::PRE;
    _bouncing = false;
    _hitted.clear();
    _otherCharacters.clear();
    _preTime = 0.0f;
    _alreadyHittedTheTarget = false;
    _jump = {};
    Character* c = character();
    _stats = CharacterStats_CADDORO::Get(c);
    // May end up empty, for foreign stats as well as for a missing target; PRE then gives up the
    // bounce on its first update.
    _bounceTarget = _stats && _stats->bouncOnRingTarget ? _stats->bouncOnRingTarget : eng::Ref<eng::Transform>{};
    PlayAnimationByName(CUSTOM, "bounce_pre", 0.0f);
    if (CharacterStats* s = c ? c->stats.Get() : nullptr)
        s->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_AVOID;
}

void CharacterState_BOUNCE_CADDORO::Update() {
    Character* c = character();
    if (!c) return;
    CharacterDrawer* d = c->drawer.Get();
    switch (_state) {
        case STATE::PRE: {
            if (!_bounceTarget) {
                // A ring without a landing point: there is nowhere to be flung, so he just stands up.
                ChangeState<CharacterState_IDLE>();
                return;
            }
            // The lean ends once _preTime passes 1, so the factor 2.333 makes it last about 0.43
            // seconds.
            _preTime += eng::Time::Delta() * 2.333f;
            const eng::Vec3 back = (_bounceTarget->position() - c->GetPosition()).Normalized() * -1.0f;
            // Half a sine wave carries the drawer away from the target and back: about 1.41 units
            // out at _preTime 0.25, the full 2 units at 0.5, and home again at 1. The character's
            // own position is left alone, so the jump is measured from where he really stands.
            if (d) d->transform()->SetLocalPosition(back * (2.0f * std::sin(_preTime * 3.14159265f)));
            if (_preTime > 1.0f) {
                // The last frame overshoots 1, where the sine has gone slightly negative, so the
                // leftover offset is cleared before the jump.
                if (d) d->transform()->SetLocalPosition({});
                Bounce();
                PlayAnimationByName(CUSTOM, "bounce", 0.0f);
                _state = STATE::FLYING;
            }
            break;
        }
        case STATE::FLYING:
            HitOnTheWay(c);
            // A jump cut short (its tween killed from elsewhere) lands where it is.
            if (_state == STATE::FLYING && !_jump.IsActive()) _state = STATE::ENDING;
            break;
        case STATE::ENDING:
            // The clip awaited is whichever CUSTOM one played last: the bounce, the hit or the
            // fall. Without a drawer there is nothing to wait for.
            if (!d || !d->IsAnimationPlaying(CUSTOM)) {
                ChangeState<CharacterState_IDLE>();
                return;
            }
            break;
    }
    CharacterState::Update();
}

void CharacterState_BOUNCE_CADDORO::HitOnTheWay(Character* me) {
    if (!LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    const auto found =
        lm->GetCharactersInArea(lm->GetAllCharacters(me), me->GetPosition(), 2.0f, 3, me, false, false, 1.0f);
    _otherCharacters.assign(found.begin(), found.end());
    CharacterAttack* hitAttack = me->attacks ? me->attacks->GetByName("BounceHit") : nullptr;
    for (const eng::Ref<Character>& ref : found) {
        Character* other = ref.Get();
        if (!other || other->faction != Character::Faction::EVIL) continue;
        bool already = false;
        // This runs on every flying update, so a character who stays within reach is found again
        // and again; the list lets each be hit once per bounce.
        for (const auto& h : _hitted) already = already || h.Get() == other;
        if (already) continue;
        _hitted.push_back(ref);
        _alreadyHittedTheTarget = true;
        // Without an attack named "BounceHit" no damage is dealt, but the sound, the clip and the
        // balloon still follow.
        if (hitAttack && other->commander) other->commander->ProcessAttacked(hitAttack);
        AudioManager::PlayEvent(kImpactSfx, other->GetPosition());
        PlayAnimationByName(CUSTOM, "bounce_hit", 0.0f);
        // One roll picks both the text and the voice, so the two match.
        const bool first = eng::Random::Int(0, 100) < 50;
        HUDTextBalloon::ShowMessage(first ? "GENERIC_01" : "GENERIC_03", me, {0, 4.666f, 0},
                                    first ? "event:/Characters/Enemies/EnemieBase/Grunts/GENERIC_01"
                                          : "event:/Characters/Enemies/EnemieBase/Grunts/GENERIC_03",
                                    false);
    }
}

void CharacterState_BOUNCE_CADDORO::Bounce() {
    Character* c = character();
    if (!c || !_bounceTarget) return;
    const eng::Vec3 from = c->GetPosition();
    // The direction is normalized, so the jump is 3.666 units long whatever the distance: a target
    // 10 units away is not reached, one 2 units away is passed by 1.666. The result is then taken
    // to the navigation mesh.
    const eng::Vec3 landing =
        Utils::GetNavMeshPoint(from + (_bounceTarget->position() - from).Normalized() * 3.666f, 10.0f);
    // Must be set before the tween starts, because OnJumpUpdate measures the height from it.
    _takeOffHeight = from.y;
    eng::Ref<Character> self(c);
    _jump = eng::Tweens::Jump(c->transform(), landing, 0.666f, 1, 0.666f, false)
                .OnUpdate([self] {
                    if (auto* b = BounceOf(self)) b->OnJumpUpdate();
                })
                .OnComplete([self] {
                    auto* b = BounceOf(self);
                    if (!b) return;
                    // With nobody hit he falls over on landing; otherwise the "bounce_hit" clip
                    // started in HitOnTheWay is left to finish.
                    if (!b->_alreadyHittedTheTarget) b->PlayAnimationByName(CUSTOM, "hitHigh", 0.0f);
                    b->_state = STATE::ENDING;
                });
}

void CharacterState_BOUNCE_CADDORO::OnJumpUpdate() {
    Character* c = character();
    if (!c) return;
    const float height = c->GetPosition().y - _takeOffHeight;
    if (!_bouncing) {
        // Two thresholds keep the start of the jump from counting as a landing. For heights 0.1,
        // 0.4, 0.2 and 0.1, the first is ignored, 0.4 arms the check, 0.2 is still too high and
        // the last 0.1 makes the smoke.
        _bouncing = height > 0.333f;
        return;
    }
    if (height >= 0.111f) return;
    if (auto t = eng::Resources::Load<eng::Template>("FXs/SmokeOnFloorFX_Big"))
        eng::Instantiate(t, c->GetPosition(), eng::Quat{});
    AudioManager::PlayEvent(kImpactSfx, c->GetPosition());
    // Disarmed again, so the remaining low frames of the jump make no second cloud.
    _bouncing = false;
}

void CharacterState_BOUNCE_CADDORO::End() {
    // A brawler pulled out of the air (a scripted change, a cutscene) lands where he is.
    if (_jump) _jump.Kill();
    // The avoid mark outlasts the state; the corner walk in EnemyCaddoro_FSM replaces it.
    if (Character* c = character())
        if (CharacterStats* s = c->stats.Get()) s->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_AVOID;
    CharacterState::End();
}

static const auto kReg = eng::Register<CharacterState_BOUNCE_CADDORO, CharacterState>("CharacterState_BOUNCE_CADDORO");

}  // namespace zot
