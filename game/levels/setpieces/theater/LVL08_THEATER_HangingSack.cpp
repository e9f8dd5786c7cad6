/*
 * Runs each sack through a loop of timed coroutines: Fall starts FallCR, which ends in Hit, HitCR
 * books Lift, and LiftCR books the next Fall. The state field gates the steps, so a call that
 * comes at the wrong moment is dropped. Trigger contacts during FALL are passed to the character's
 * current state, and a hit on a human also tells the manager, which keeps the achievement flag for
 * its group. The shadow is worked out separately, each frame, from the sack's present height.
 */
#include "game/levels/setpieces/theater/LVL08_THEATER_HangingSack.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/core/Game.h"
#include "game/core/platform/Achievements.h"

namespace zot {
namespace {

using SACK = LVL08_THEATER_HangingSack::SACK_STATE;

// Set in Awake and cleared in OnDestroy; it owns nothing.
LVL08_THEATER_SacksManager* gRegistered = nullptr;

// The sequences run on the game controller, so a sack whose stretch of the level is switched off still
// lands and goes back up.
eng::Routine FallCR(eng::Ref<LVL08_THEATER_HangingSack> self) {
    LVL08_THEATER_HangingSack* s = self.Get();
    if (!s) co_return;
    s->state = SACK::FALL;
    s->PlayClip(s->fallAnim);
    // With the defaults this is 14 / 6, about 2.33 seconds. The floor of 0.01 keeps a zero or
    // negative speed from dividing by zero or giving a negative time.
    const float t = s->hangHeight / std::max(s->fallSpeed, 0.01f);
    // The previous tween is stopped first, so that two of them never pull the same height in
    // different directions.
    s->_tween.Kill();
    // InQuad starts slowly and speeds up, so fallSpeed is the average over the drop and not the
    // speed at a given moment.
    s->_tween = eng::Tweens::LocalMoveY(s->transform(), 0.0f, t).SetEase(eng::Ease::InQuad);
    AudioManager::PlayOneShot("event:/Levels/08_Theatre/CS/SackSnap", s->gameObject());
    co_await eng::Seconds(t);
    // The sack may have been destroyed during the wait, so the reference is asked again instead of
    // using the old pointer.
    if (LVL08_THEATER_HangingSack* again = self.Get()) again->Hit();
}

eng::Routine HitCR(eng::Ref<LVL08_THEATER_HangingSack> self) {
    LVL08_THEATER_HangingSack* s = self.Get();
    if (!s) co_return;
    s->PlayClip(s->hitAnim);
    AudioManager::PlayOneShot("event:/Objects/Generic/SackFall", s->gameObject());
    // The state is still FALL during this second, so OnTriggerEnter goes on accepting contacts
    // until it turns HIT.
    co_await eng::Seconds(1.0f);
    s = self.Get();
    if (!s) co_return;
    // HIT must be set before Lift comes due, since Lift refuses any other state. The sack lies for
    // 1 + 2 = 3 seconds in all.
    s->state = SACK::HIT;
    s->Invoke("Lift", 2.0f);
}

eng::Routine LiftCR(eng::Ref<LVL08_THEATER_HangingSack> self) {
    LVL08_THEATER_HangingSack* s = self.Get();
    if (!s) co_return;
    s->state = SACK::LIFT;
    s->PlayClip(s->liftAnim);
    // By default 14 / 4 = 3.5 seconds, slower than the fall.
    const float t = s->hangHeight / std::max(s->liftSpeed, 0.01f);
    s->_tween.Kill();
    s->_tween = eng::Tweens::LocalMoveY(s->transform(), s->hangHeight, t).SetEase(eng::Ease::InSine);
    co_await eng::Seconds(t);
    s = self.Get();
    if (!s) co_return;
    // Fall accepts only IDLE, so the state is reset before the next drop is booked, with a newly
    // drawn wait.
    s->state = SACK::IDLE;
    s->Invoke("Fall", eng::Random::Float(s->timeRange.x, s->timeRange.y));
}

}  // namespace

void LVL08_THEATER_HangingSack::Start() {
    // This replaces the whole local position, x and z included, so where the sack hangs sideways
    // is set by its parent.
    transform()->SetLocalPosition(eng::Vec3::up() * hangHeight);
    ScheduleFall();
}

void LVL08_THEATER_HangingSack::ScheduleFall() { Invoke("Fall", eng::Random::Float(timeRange.x, timeRange.y)); }

// An empty clip name leaves the current animation running.
void LVL08_THEATER_HangingSack::PlayClip(const std::string& clip) {
    if (eng::SpriteAnimator* a = AnimatorSack.Get(); a && !clip.empty()) a->Play(clip);
}

void LVL08_THEATER_HangingSack::Fall() {
    // An inactive sack returns without booking another Fall, which ends its loop. SetActive(true)
    // after that only sets the flag; Fall has to be called again to restart it.
    if (!_isActive || state != SACK_STATE::IDLE) return;
    Game::RoutineHost(this)->StartRoutine(FallCR(eng::Ref<LVL08_THEATER_HangingSack>(this)));
}

// Unlike Fall and Lift this tests no state; FallCR calls it when the drop time is up.
void LVL08_THEATER_HangingSack::Hit() {
    Game::RoutineHost(this)->StartRoutine(HitCR(eng::Ref<LVL08_THEATER_HangingSack>(this)));
}

void LVL08_THEATER_HangingSack::Lift() {
    if (state != SACK_STATE::HIT) return;
    Game::RoutineHost(this)->StartRoutine(LiftCR(eng::Ref<LVL08_THEATER_HangingSack>(this)));
}

void LVL08_THEATER_HangingSack::Update() {
    eng::SpriteRendererBase* shadow = Shadow.Get();
    if (!shadow) return;
    // Height as a share of hangHeight: 1 when hanging, 0 on the floor. A hangHeight of 0 counts as
    // being on the floor and avoids the division.
    const float h = hangHeight != 0.0f ? transform()->localPosition().y / hangHeight : 0.0f;
    // Used for both alpha and scale: 0.5 at the top, 0.75 at 7 of 14 units, 1 on the floor. The
    // alpha in _shadowColor is therefore overridden.
    const float f = 1.0f - 0.5f * h;
    eng::Color c = _shadowColor;
    c.a = f;
    shadow->SetColor(c);
    shadow->transform()->SetLocalScale({f, f, f});
}

void LVL08_THEATER_HangingSack::OnTriggerEnter(eng::Collider* other) {
    if (state != SACK_STATE::FALL || !other) return;
    Character* c = other->gameObject()->GetComponent<Character>();
    if (!c) return;
    CharacterState* s = c->currentState();
    // A character in the INTERACT state is left alone, and such a contact does not cost the
    // achievement either.
    if (!s || dynamic_cast<CharacterState_INTERACT*>(s)) return;
    eng::Vec3 push = GetPosition() - c->GetPosition();
    // The vector runs from the character towards the sack and is stretched to length 3. Nearly
    // equal positions give a zero vector, as there is no direction to normalise.
    push = push.Length() < 0.00001f ? eng::Vec3{} : push.Normalized() * 3.0f;
    // The sack passes itself as the damager; the amount can be read through GetDamageValue.
    s->ProcessHit(this, push, DamagerHitType::HEAVY);
    // Hits on a computer-driven character do not count against the achievement.
    if (c->commander && c->commander->isHuman())
        if (LVL08_THEATER_SacksManager* m = LVL08_THEATER_SacksManager::instance()) m->HitDelivered();
}

eng::Vec3 LVL08_THEATER_HangingSack::GetPosition() { return transform()->position(); }

// The search result is not stored, so each call made while no manager is registered searches the
// scene again.
LVL08_THEATER_SacksManager* LVL08_THEATER_SacksManager::instance() {
    if (gRegistered) return gRegistered;
    return eng::World::FindFirst<LVL08_THEATER_SacksManager>();
}

void LVL08_THEATER_SacksManager::Awake() { gRegistered = this; }

void LVL08_THEATER_SacksManager::OnDestroy() {
    // Only the registered manager clears the pointer, so destroying an older one does not drop a
    // newer one that has replaced it.
    if (gRegistered == this) gRegistered = nullptr;
}

void LVL08_THEATER_SacksManager::EndSacksSection() {
    // SetActive only lowers a flag that Fall reads, so sequences already running carry on to the
    // end.
    for (const auto& ref : sacks)
        if (LVL08_THEATER_HangingSack* s = ref.Get()) s->SetActive(false);
    // Judged at once, with the hits delivered up to this moment.
    CheckAchievement();
}

void LVL08_THEATER_SacksManager::CheckAchievement() {
    if (!_achievement) return;
    eng::Log::Error(" SACKS ACHIEVEMENT ");
    Achievements::UnlockAchievement("ACHIEVEMENT_11");
}

using SS = LVL08_THEATER_HangingSack::SACK_STATE;
// RegisterEnum is called for its effect; the comma expression yields true so that the call can
// initialise a static at load time.
static const bool kRegState =
    (eng::RegisterEnum<SS>("LVL08_THEATER_HangingSack.SACK_STATE",
                           {{"IDLE", SS::IDLE}, {"FALL", SS::FALL}, {"HIT", SS::HIT}, {"LIFT", SS::LIFT}}),
     true);
// Fall and Lift are registered under the same names that Invoke is given above. The state and
// _isActive are not registered as fields and start from their defaults.
static const auto kReg = eng::Register<LVL08_THEATER_HangingSack, eng::Component>("LVL08_THEATER_HangingSack")
                             .Field("AnimatorSack", &LVL08_THEATER_HangingSack::AnimatorSack)
                             .Field("Shadow", &LVL08_THEATER_HangingSack::Shadow)
                             .Field("fallAnim", &LVL08_THEATER_HangingSack::fallAnim)
                             .Field("liftAnim", &LVL08_THEATER_HangingSack::liftAnim)
                             .Field("hitAnim", &LVL08_THEATER_HangingSack::hitAnim)
                             .Field("_shadowColor", &LVL08_THEATER_HangingSack::_shadowColor)
                             .Field("hangHeight", &LVL08_THEATER_HangingSack::hangHeight)
                             .Field("fallSpeed", &LVL08_THEATER_HangingSack::fallSpeed)
                             .Field("liftSpeed", &LVL08_THEATER_HangingSack::liftSpeed)
                             .Field("timeRange", &LVL08_THEATER_HangingSack::timeRange)
                             .Field("damage", &LVL08_THEATER_HangingSack::damage)
                             .Method("SetActive", &LVL08_THEATER_HangingSack::SetActive)
                             .Method("Fall", &LVL08_THEATER_HangingSack::Fall)
                             .Method("Hit", &LVL08_THEATER_HangingSack::Hit)
                             .Method("Lift", &LVL08_THEATER_HangingSack::Lift);
static const auto kRegManager = eng::Register<LVL08_THEATER_SacksManager, eng::Component>("LVL08_THEATER_SacksManager")
                                    .Field("sacks", &LVL08_THEATER_SacksManager::sacks)
                                    .Method("EndSacksSection", &LVL08_THEATER_SacksManager::EndSacksSection)
                                    .Method("CheckAchievement", &LVL08_THEATER_SacksManager::CheckAchievement)
                                    .Method("HitDelivered", &LVL08_THEATER_SacksManager::HitDelivered);

}  // namespace zot
