/*
 * Turns the time spent running into a force that drives a slide along x and fades as it goes.
 * Begin fixes direction and force and gives up if a wall is near; Exec moves, strikes and pays the
 * charge during SLIDE, then plays a stopping clip in STOP until the state becomes END. The run
 * time is read from a static of the walk state, so it has to be still unreset when the shove
 * begins.
 */
#include "game/heroes/quab/attacks/CharacterAttack_SHOVE.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/heroes/quab/CharacterState_WALK_QUAB.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// Missing stats read as zero charge, which ends the slide after its first frame.
float Charge(Character* c) { return c && c->stats ? c->stats->specialAttackCharge : 0.0f; }

}  // namespace

void CharacterAttack_SHOVE::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    _shoveState = SHOVE_STATE::SLIDE;
    _stopTime = 0.0f;
    // The clamp gives even a hero who has not run at all MIN_FORCE.
    _force = std::clamp(CharacterState_WALK_QUAB::lastRunTime * FORCE_PER_RUN_SECOND, MIN_FORCE, MAX_FORCE);
    Character* c = character();
    CharacterState* s = c ? c->currentState() : nullptr;
    // Only x is kept, along with its size: an input of 0.5 slides half as fast as 1. Writing it
    // back to the input first makes SyncDirection turn him along the slide.
    _direction = {s ? s->inputState().moveVector.x : 0.0f, 0, 0};
    if (s) {
        s->inputState().moveVector = _direction;
        s->inputState().lookVector = _direction;
        s->SyncDirection();
    }
    if (IsComputer(c)) {
        _direction = _direction.Normalized() * 1.166f;
        _force = MAX_FORCE;
    }
    // Tested once the direction is final but before clip, smoke and sound start, so a blocked
    // shove shows none of them.
    if (CheckWalls()) {
        eng::Log::Info(" SHOVE -> WALLS -> END");
        End();
        return;
    }
    eng::Log::Info((s ? eng::Registry::TypeName(*s) : std::string("none")) + " false");
    _animationGroup = GetAnimation();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        d->SetAnimationClipName(_animationGroup, animationClipName_attack, true);
        d->PlayAnimation(_animationGroup, 12.0f, 0.0f);
    }
    _oppositeCharacters.clear();
    if (c && LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        const eng::Vec3 ahead = c->GetPosition() + c->direction().Normalized() * 2.0f;
        for (const eng::Ref<Character>& r : lm->GetCharactersInArea(lm->GetOppositeCharacters(c), ahead, 0.5f, 1 << 20))
            _oppositeCharacters.push_back(r);
    }
    if (smoke) smoke->Play();
    recordHitsInfos = true;
    _hittedCharacters.clear();
    _hittedDamageable.clear();
    points = 2.0f;
    _defaultPushMulForceOnOtherCollider = 10.0f;
    if (!sfxSlide.empty() && c) AudioManager::PlayEvent(sfxSlide, c->GetPosition());
    _alreadySubtractedCharge = false;
}

// Looks 2 units ahead and reports a wall if the nearest nav mesh point differs in x or z. From x =
// 10 facing right it asks for 12; a mesh ending at 11.5 gives 11.5 back, hence a wall. The
// comparison is exact, so a point on the mesh has to come back unchanged. A breakable item hit by
// the ray within 3 units does not count as a wall, which lets him slide into it.
bool CharacterAttack_SHOVE::CheckWalls() {
    Character* c = character();
    if (!c) return false;
    const eng::Vec3 d = _direction.Normalized();
    const eng::Vec3 p = c->GetPosition() + d * 2.0f;
    const eng::Vec3 q = Utils::GetNavMeshPoint(p, 10.0f);
    if (d.SqrLength() > 0.0f &&
        eng::Physics::Raycast(c->GetPosition() + eng::Vec3{0, 1, 0}, d, 3.0f, ZotCONSTS::Get().RAYCAST_BREAKABLEITEM))
        return false;
    return q.x != p.x || q.z != p.z;
}

void CharacterAttack_SHOVE::Exec() {
    Character* c = character();
    if (!c || _state == STATE::END) return;
    const float dt = Game::deltaTime();
    CharacterDrawer* d = c->drawer.Get();
    if (_shoveState == SHOVE_STATE::SLIDE) {
        c->Move(_direction * (dt * (_force + 2.0f)));
        // Takes off a share of the force, at most all of it, so a long frame cannot turn it
        // negative. From 4 with frames of 0.1 s it goes 3.2, 2.56, 2.048, 1.638, and the fourth
        // frame falls under the limit of 2 that ends the slide.
        _force -= _force * std::clamp(2.0f * dt, 0.0f, 1.0f);
        if (!targetAreas.empty()) targetAreas[0].pushRange = {2.0f * _force, 2.0f * _force};
        // Read before the attack, which may change the charge itself. The cost is taken from this
        // earlier value, once per shove: 80 with 30 needed leaves 50, and 20 leaves 0, which also
        // stops the slide below.
        const float chargeBefore = Charge(c);
        PerformAttack(true, nullptr);
        if (_hitted && !_alreadySubtractedCharge) {
            eng::Log::Warning(" SHOVE HIT SUBTRACT MANA");
            if (c->stats) c->stats->specialAttackCharge = std::clamp(chargeBefore - specialChargeNeeded, 0.0f, 100.0f);
            _alreadySubtractedCharge = true;
        }
        if (!targetAreas.empty()) {
            targetAreas[0].UpdateWorldPosition(c, false);
            PerformAttackOnOtherColliders(&targetAreas[0], 1.0f, 10.0f);
        }
        const bool clipOver = !d || !d->IsAnimationPlaying(_animationGroup);
        if (CheckWalls() || _force <= 2.0f || clipOver || Charge(c) <= 0.0f) {
            _stopTime = 0.0f;
            // Without a hit clip nothing is started in the CUSTOM slot, so STOP can end on the
            // next frame instead of lasting STOP_TIME.
            if (d && !animationClipName_hit.empty()) {
                d->SetAnimationClipName(CharacterAnimation::CUSTOM, animationClipName_hit, true);
                d->PlayAnimation(CharacterAnimation::CUSTOM, 8.0f, 0.0f);
            }
            _shoveState = SHOVE_STATE::STOP;
            eng::Log::Info(" SHOVE -> STOP");
        }
        return;
    }
    _stopTime += dt;
    if (_stopTime > STOP_TIME || !d || !d->IsAnimationPlaying(CharacterAnimation::CUSTOM)) _state = STATE::END;
}

void CharacterAttack_SHOVE::End() {
    // Also reached from Begin's wall exit, before this shove has started any smoke.
    if (smoke) smoke->Stop();
    CharacterAttack::End();
}

static const auto kReg = eng::Register<CharacterAttack_SHOVE, CharacterAttack>("CharacterAttack_SHOVE")
                             .Field("smoke", &CharacterAttack_SHOVE::smoke)
                             .Field("sfxSlide", &CharacterAttack_SHOVE::sfxSlide);

}  // namespace zot
