/*
 * Raises, lowers and slams a hook by tweening its height from coroutines, and steers it in x and z
 * from Update. TakeHook, LeaveHook and AttackHook test flags and the current height, then start a
 * routine that sets canMove to false and holds a busy flag through its timed waits. Of these
 * routines only TakeCR sets canMove to true again, so a lowered hook must be raised before it can
 * be steered or lowered once more. With EnableAI, Update steps AIst from searching to travelling,
 * and MoveToTargetCR sets it back to searching after the drop and the raise.
 */
#include "game/items/devices/CrateCrane.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"

namespace zot {
namespace {

// The routines run on Game rather than on the crane, so the crane can be gone when a wait ends:
// that is why they take a Ref and test it again before touching the crane. With no Game nothing
// starts and the flags stay as they were.
void StartOnGame(eng::Routine routine) {
    if (Game* game = Game::existing()) game->StartRoutine(std::move(routine));
}

void SetShadow(eng::GameObject* shadow, float x, float y, float z) {
    if (shadow) shadow->transform()->SetPosition({x, y, z});
}

}  // namespace

eng::Vec3 CrateCrane::GetPosition() { return transform()->position(); }

// An empty clip name leaves the current animation as it is.
void CrateCrane::PlayHook(const std::string& clip) {
    if (eng::SpriteAnimator* a = animatorHook.Get(); a && !clip.empty()) a->Play(clip);
}

void CrateCrane::TakeHook() {
    if (_taking) return;
    // Heights are compared exactly, because the tweens aim at leaveHeight and takeHeight
    // themselves; a hook anywhere between is refused unless takeAlwaysIgnoringHeight is set.
    if (GetPosition().y != leaveHeight && !takeAlwaysIgnoringHeight) return;
    StartOnGame(TakeCR(eng::Ref<CrateCrane>(this)));
    if (!sfxTake.empty()) AudioManager::PlayOneShot(sfxTake, gameObject());
}

void CrateCrane::LeaveHook() {
    if (_leaving || !canMove) return;
    if (GetPosition().y != takeHeight) return;
    StartOnGame(LeaveCR(eng::Ref<CrateCrane>(this)));
    if (!sfxLeave.empty()) AudioManager::PlayOneShot(sfxLeave, gameObject());
}

// There is no height test here: canMove already stands for a hook that has finished its raise.
void CrateCrane::AttackHook() {
    if (_leaving || !canMove || !isDamager) return;
    StartOnGame(HitCR(eng::Ref<CrateCrane>(this)));
    if (!sfxHit.empty()) AudioManager::PlayOneShot(sfxHit, gameObject());
}

void CrateCrane::Move(const eng::Vec3& dir) {
    movedir = dir;
    if (audioEvent.IsValid() && dir.Length() > 0.0f) audioEvent.SetPaused(false);
}

void CrateCrane::Start() {
    movedir = {};
    if (auto* obstacle = gameObject()->GetComponent<eng::NavObstacle>()) obstacle->SetEnabled(enableNavMeshOstacle);
    const int layer = eng::Physics::LayerIndex(isGround ? "Ground" : "Default");
    if (layer >= 0) gameObject()->SetLayer(layer);
    if (!sfxMove.empty()) {
        audioEvent = AudioManager::PlayEvent(sfxMove, GetPosition());
        // The loop starts paused; Move lets it sound and Update pauses it again on a frame without
        // steering.
        if (audioEvent.IsValid()) audioEvent.SetPaused(true);
    }
}

void CrateCrane::Update() {
    if (!canMove || movedir.Length() == 0.0f) {
        if (audioEvent.IsValid()) audioEvent.SetPaused(true);
    } else {
        const float d = Game::deltaTime();
        const eng::Vec3 p = GetPosition();
        float x = p.x + movedir.x * d * speedMove;
        float z = p.z + movedir.z * d * speedMove;
        if (minArea && maxArea) {
            const eng::Vec3 lo = minArea->position(), hi = maxArea->position();
            // The two markers may stand at either end of an axis: corners at x 5 and -5 still give
            // the range -5 to 5. std::clamp needs a low bound that is not above the high one.
            x = std::clamp(x, std::min(lo.x, hi.x), std::max(lo.x, hi.x));
            z = std::clamp(z, std::min(lo.z, hi.z), std::max(lo.z, hi.z));
        }
        transform()->SetPosition({x, p.y + movedir.y * d * speedMove, z});
        // The shadow takes x and z from the hook but stays at leaveHeight, however high the hook
        // hangs.
        SetShadow(shadow.Get(), x, leaveHeight, z);
        movedir = {};
    }
    if (!EnableAI) return;
    if (AIst == AIstate::SEARCH_TARGET) {
        SearchTarget();
    } else if (AIst == AIstate::MOVE_TO_TARGET) {
        // Set before the routine starts, so that the next Update does not start a second one.
        AIst = AIstate::MOVING;
        StartOnGame(MoveToTargetCR(eng::Ref<CrateCrane>(this)));
    }
}

// A crane switched off mid-move is put where the move was going: the hook then stands at one of its two
// heights, or it would refuse to be raised or lowered ever again.
void CrateCrane::OnDisable() { eng::TweenSystem::FinishFor(transform()); }

void CrateCrane::OnTriggerEnter(eng::Collider* other) {
    if (!isDamager || !_hitting || !other) return;
    Character* c = other->gameObject()->GetComponent<Character>();
    if (!c) return;
    CharacterState* state = c->currentState();
    if (!state || dynamic_cast<CharacterState_INTERACT*>(state)) return;
    if (ignoreEnemies && c->faction == Character::Faction::EVIL) return;
    const eng::Vec3 push = (GetPosition() - c->GetPosition()).Normalized() * HIT_PUSH;
    state->ProcessHit(this, push, DamagerHitType::HEAVY);
    OnHitCharacter.Raise(c);
}

// Picks the nearest target inside the area and stores its position, not the target, so the crane
// goes to where it stood when chosen. The distance includes the height: from a hook at 10, targets
// on the floor at 0 and 3 or 4 units aside measure about 10.4 and 10.8, so their order stays the
// same.
void CrateCrane::SearchTarget() {
    AIst = AIstate::MOVING;
    if (GetPosition().y == leaveHeight) TakeHook();
    if (!minArea || !maxArea) return;
    const eng::Vec3 lo = minArea->position(), hi = maxArea->position();
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const auto& ref : AItargets) {
        eng::GameObject* go = ref.Get();
        if (!go) continue;
        if (Character* c = go->GetComponent<Character>()) {
            CharacterCommander* commander = c->commander.Get();
            // Characters run by a CPU commander are never chosen, nor are player ones with no
            // health left; objects without a Character go straight on to the area test.
            if (dynamic_cast<CharacterCommander_CPU*>(commander)) continue;
            if (dynamic_cast<CharacterCommander_PLAYER*>(commander) && c->stats && c->stats->health <= 0.0f) continue;
        }
        const eng::Vec3 p = go->transform()->position();
        // A target on the border does not count, and minArea has to be the corner with the smaller
        // x and z for anything to lie inside.
        if (!(p.x > lo.x && p.x < hi.x && p.z > lo.z && p.z < hi.z)) continue;
        const float d = (p - GetPosition()).Length();
        if (d < best) {
            best = d;
            currentAITarget = p;
            found = true;
        }
    }
    if (found) AIst = AIstate::MOVE_TO_TARGET;
}

// Takes three seconds, one for the grip and two for the rise, and _taking turns away further calls
// meanwhile. canMove comes back last, so steering cannot begin with the hook halfway up.
eng::Routine CrateCrane::TakeCR(eng::Ref<CrateCrane> self) {
    if (!self) co_return;
    self->canMove = false;
    self->_taking = true;
    self->PlayHook(self->takeAnim);
    co_await eng::Seconds(TAKE_DELAY);
    if (!self) co_return;
    eng::Tweens::MoveY(self->transform(), self->takeHeight, TAKE_DURATION);
    co_await eng::Seconds(TAKE_DURATION);
    if (!self) co_return;
    self->_taking = false;
    self->canMove = true;
}

eng::Routine CrateCrane::LeaveCR(eng::Ref<CrateCrane> self) {
    if (!self) co_return;
    self->canMove = false;
    self->_leaving = true;
    // A speedLeave of 2 gives one second and 4 gives half a second; the lower limit of 0.001
    // avoids a division by zero.
    const float duration = 2.0f / std::max(self->speedLeave, 0.001f);
    eng::Tweens::MoveY(self->transform(), self->leaveHeight, duration);
    co_await eng::Seconds(duration);
    if (!self) co_return;
    self->PlayHook(self->leaveAnim);
    co_await eng::Seconds(1.0f);
    // canMove stays false: the hook is down and has to be raised first.
    if (self) self->_leaving = false;
}

eng::Routine CrateCrane::HitCR(eng::Ref<CrateCrane> self) {
    if (!self) co_return;
    self->canMove = false;
    // _leaving makes LeaveHook and AttackHook refuse, and MoveToTargetCR wait, while the slam
    // runs.
    self->_leaving = true;
    self->_hitting = true;
    eng::Tweens::MoveY(self->transform(), self->leaveHeight, SLAM_DURATION);
    co_await eng::Seconds(SLAM_DURATION);
    if (!self) co_return;
    if (eng::ParticleSystem* p = self->hitParticle.Get()) p->Play();
    if (eng::PlainSprite* crack = self->hitBreak.Get()) crack->SetColor({1, 1, 1, 0.25f});
    self->PlayHook(self->hitAnim);
    self->OnHit.Raise();
    co_await eng::Seconds(SLAM_SETTLE);
    if (!self) co_return;
    if (eng::PlainSprite* crack = self->hitBreak.Get()) {
        // The fade lasts two seconds and outlives this routine, so its callbacks hold their own
        // Ref and cope with a sprite that is gone.
        eng::Ref<eng::PlainSprite> ref(crack);
        const eng::Ref<eng::Object> target(crack);
        eng::Tweens::Alpha(
            target,
            [ref] {
                return ref ? ref->color() : eng::Color{1, 1, 1, 0};
            },
            [ref](const eng::Color& c) {
                if (ref) ref->SetColor(c);
            },
            0.0f, 2.0f);
    }
    self->_leaving = false;
    self->_hitting = false;
    // The slam was aimed at leaveHeight, so the height test in TakeHook passes and the crane rises
    // by itself.
    self->TakeHook();
}

eng::Routine CrateCrane::MoveToTargetCR(eng::Ref<CrateCrane> self) {
    // The travel waits for a raise or lowering in progress, since the drop at its end needs
    // canMove.
    while (self && (self->_taking || self->_leaving)) {
        co_await eng::EndOfFrame;
        co_await Game::StopOnPause{};
    }
    if (!self) co_return;
    // The length includes the difference in height, so the hook crosses the floor more slowly than
    // speedMove: from height 10 to a target at height 0 and 7.5 units aside it is 12.5, which
    // takes 6.25 seconds at speed 2. One linear duration for both axes keeps the path straight and
    // the shadow below the hook.
    const float duration = (self->GetPosition() - self->currentAITarget).Length() / std::max(self->speedMove, 0.001f);
    if (self->audioEvent.IsValid()) self->audioEvent.SetPaused(true);
    eng::Tweens::MoveX(self->transform(), self->currentAITarget.x, duration).SetEase(eng::Ease::Linear);
    eng::Tweens::MoveZ(self->transform(), self->currentAITarget.z, duration).SetEase(eng::Ease::Linear);
    if (eng::GameObject* s = self->shadow.Get()) {
        eng::Tweens::MoveX(s->transform(), self->currentAITarget.x, duration).SetEase(eng::Ease::Linear);
        eng::Tweens::MoveZ(s->transform(), self->currentAITarget.z, duration).SetEase(eng::Ease::Linear);
    }
    co_await eng::Seconds(duration);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (self->audioEvent.IsValid()) self->audioEvent.SetPaused(false);
    if (self->isDamager) self->AttackHook();
    else self->LeaveHook();
    co_await eng::Seconds(2.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    // After a slam, HitCR began the raise about 0.55 seconds in, so _taking turns this call away;
    // after LeaveHook this call is what asks for the raise.
    self->TakeHook();
    co_await eng::Seconds(2.0f);
    co_await Game::StopOnPause{};
    if (self) self->AIst = AIstate::SEARCH_TARGET;
}

// Set-up fields are registered; running state such as canMove, AIst and the busy flags is not, and
// begins with the defaults in the class.
static const auto kReg = eng::Register<CrateCrane, eng::Component>("CrateCrane")
                             .Field("animatorHook", &CrateCrane::animatorHook)
                             .Field("shadow", &CrateCrane::shadow)
                             .Field("takeAnim", &CrateCrane::takeAnim)
                             .Field("leaveAnim", &CrateCrane::leaveAnim)
                             .Field("hitAnim", &CrateCrane::hitAnim)
                             .Field("takeHeight", &CrateCrane::takeHeight)
                             .Field("leaveHeight", &CrateCrane::leaveHeight)
                             .Field("takeAlwaysIgnoringHeight", &CrateCrane::takeAlwaysIgnoringHeight)
                             .Field("speedMove", &CrateCrane::speedMove)
                             .Field("speedLeave", &CrateCrane::speedLeave)
                             .Field("minArea", &CrateCrane::minArea)
                             .Field("maxArea", &CrateCrane::maxArea)
                             .Field("enableNavMeshOstacle", &CrateCrane::enableNavMeshOstacle)
                             .Field("isGround", &CrateCrane::isGround)
                             .Field("isDamager", &CrateCrane::isDamager)
                             .Field("damage", &CrateCrane::damage)
                             .Field("hitParticle", &CrateCrane::hitParticle)
                             .Field("hitBreak", &CrateCrane::hitBreak)
                             .Field("sfxTake", &CrateCrane::sfxTake)
                             .Field("sfxLeave", &CrateCrane::sfxLeave)
                             .Field("sfxHit", &CrateCrane::sfxHit)
                             .Field("sfxMove", &CrateCrane::sfxMove)
                             .Field("EnableAI", &CrateCrane::EnableAI)
                             .Field("AItargets", &CrateCrane::AItargets)
                             .Field("ignoreEnemies", &CrateCrane::ignoreEnemies);

}  // namespace zot
