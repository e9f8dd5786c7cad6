/*
 * Runs a self-renewing release cycle over a fixed pool of balls. Start builds the pool and calls
 * Pick, which throws the idle balls and schedules ResetRetriever, and that calls Pick again until
 * StopBowlingAlley cancels it. A ball's throwing flag is what the two classes share: Throw sets
 * it, ResetBall clears it at the end of the roll, and Pick passes over a ball while it is set.
 * Hits are handled by the ball itself, from its trigger, while its tween carries it along.
 */
#include "game/levels/setpieces/bowling/BowlingAlley.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Utils.h"
#include "game/save/Options.h"

namespace zot {

// ---- BowlingBall ----

void BowlingBall::Awake() {
    // Without a loop event the instance stays invalid, so each later use tests IsValid first. The
    // sound is only created here; Throw starts it.
    if (sfxLoop.empty()) return;
    _evtLoop = eng::Audio::GetEvent(sfxLoop).CreateInstance();
    AudioManager::Follow(_evtLoop, transform());
}

// The sound instance is kept from throw to throw, so this is the one place that releases it. The
// roll is killed first, so no tween goes on moving the transform of a ball that is going away.
void BowlingBall::OnDestroy() {
    _roll.Kill();
    if (!_evtLoop.IsValid()) return;
    _evtLoop.Stop(eng::AudioStopMode::Immediate);
    _evtLoop.Release();
}

eng::Vec3 BowlingBall::GetPosition() { return transform()->position(); }

void BowlingBall::Throw(const eng::Vec3& start, const eng::Vec3& end, float speed) {
    throwing = true;
    gameObject()->SetActive(true);
    transform()->SetPosition(start + _offset);
    // The flag records that the search was made, not that it succeeded: a ball without an animator
    // is not searched again at each throw.
    if (!_animatorLooked) {
        _animatorLooked = true;
        _animator = GetComponentInChildren<eng::SpriteAnimator>(true);
    }
    if (eng::SpriteAnimator* a = _animator.Get()) a->Play("bowlingball_rolling");
    _roll.Kill();
    // A lane laid out backwards would give a negative time: it ends the roll at once instead.
    const float time = speed > 0.0f ? (end.x - start.x) / speed : 0.0f;
    // The callback holds a Ref and not a bare this, so a ball destroyed before its roll completes
    // is found to be null and left alone.
    eng::Ref<BowlingBall> self(this);
    // Time comes from the x distance alone: a lane 20 units long at speed 8 takes 2.5 s. Both ends
    // get _offset, so the ball keeps its height above the lane line.
    _roll = eng::Tweens::Move(transform(), end + _offset, time > 0.0f ? time : 0.0f).OnComplete([self] {
        if (BowlingBall* b = self.Get()) b->ResetBall();
    });
    if (_evtLoop.IsValid()) {
        // Speed is given as the share above the slowest: 8 gives 0 and 9 gives 0.125.
        _evtLoop.SetParameter("Speed", (speed - static_cast<float>(Min)) / static_cast<float>(Min));
        _evtLoop.Start();
    }
}

// Puts the ball back in the pool: inactive and with throwing cleared, it can be chosen by the next
// Pick. The loop is stopped but not released, as the next throw starts the same instance.
void BowlingBall::ResetBall() {
    if (eng::SpriteAnimator* a = _animator.Get()) a->Play("bowlingball_picked");
    gameObject()->SetActive(false);
    throwing = false;
    if (_evtLoop.IsValid()) _evtLoop.Stop(eng::AudioStopMode::AllowFadeout);
}

void BowlingBall::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    eng::GameObject* go = other->gameObject();
    // A collider may sit on a child object, so the object that owns the rigid body is the one
    // searched for components.
    if (eng::RigidBody* body = other->attachedBody()) go = body->gameObject();
    if (Character* c = go->GetComponent<Character>()) {
        // Every path for a character returns, so a character is never also treated as a damageable
        // or a pickable item below.
        if (c->IsIgnorable()) return;
        // The computer's partner is never bowled over: only a person's hero pays for standing in a lane.
        if (c->faction == Character::Faction::GOOD && !IsHuman(c)) return;
        if (!c->commander) return;
        c->commander->ProcessHit(this, {1.0f, 0.0f, 0.0f}, DamagerHitType::STANDARD);
        AudioManager::PlayEvent("event:/Characters/Quab/Actions/Punch", transform()->position());
        return;
    }
    if (auto* damageable = go->GetComponent<IDamageableItem>()) {
        // The null character tells the target that no character struck it; the bowling pins rely
        // on this to accept a ball at once.
        damageable->ApplyDamage(damage, {1.0f, 0.0f, 0.0f}, nullptr);
        return;
    }
    if (auto* pickable = go->GetComponent<IPickableItem>()) pickable->Drop({333.0f, 1.0f, 111.0f});
}

// ---- BowlingAlley ----

float BowlingAlley::GetDifficultyDamage() {
    Options* o = Options::instance();
    // Without an Options instance the index is taken as 1, which gives the default 10.
    switch (o ? o->difficultyIndex() : 1) {
        case 0: return 6.0f;
        case 2: return 12.0f;
        default: return 10.0f;
    }
}

void BowlingAlley::Start() {
    balls.clear();
    const float dmg = GetDifficultyDamage();
    const auto t = bowlingBall.Get();
    const eng::Vec3 at = bowlingBallSocket ? bowlingBallSocket->position() : transform()->position();
    // A negative ballsForLane is raised to 0 before the sum, since cast to size_t it would become
    // a huge count. Two lanes with one ball each make a pool of 2.
    const std::size_t n = bowlingLanes.size() * static_cast<std::size_t>(ballsForLane > 0 ? ballsForLane : 0);
    for (std::size_t i = 0; t && i < n; ++i) {
        eng::GameObject* go = eng::Instantiate(t, at, eng::Quat::identity());
        BowlingBall* ball = go ? go->GetComponent<BowlingBall>() : nullptr;
        // A template without a BowlingBall is destroyed again, so the pool may end up smaller than
        // n but holds no null entry at the start.
        if (!ball) {
            if (go) eng::Destroy(go);
            continue;
        }
        go->SetActive(false);
        ball->damage = dmg;
        balls.emplace_back(ball);
    }
    Pick();
}

void BowlingAlley::Pick() {
    if (eng::SpriteAnimator* a = ballRetriever.Get()) a->Play("bowlingball_retriever_empty");
    // The next round is scheduled before the checks below, so the cycle goes on even when there is
    // no lane or every ball is still rolling.
    Invoke("ResetRetriever", eng::Random::Float(0.6f, 1.0f));
    if (bowlingLanes.empty()) return;
    const eng::Vec3 at = bowlingBallSocket ? bowlingBallSocket->position() : transform()->position();
    std::size_t counted = 0;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        BowlingBall* ball = balls[i].Get();
        if (!ball || ball->throwing) continue;
        // Only idle balls are counted: with two lanes, two of them are let through and the third
        // ends the round. With throwOnTime off, every idle ball is sent at once.
        if (throwOnTime && ++counted > bowlingLanes.size()) break;
        ball->transform()->SetPosition(at);
        const float side = eng::Random::Bool() ? 1.0f : -1.0f;
        // The same offset is added to both ends of the lane, so the ball rolls parallel to the
        // lane line instead of across it.
        const eng::Vec3 offset = eng::Vec3{0.0f, 0.0f, 1.0f} * side * eng::Random::Float(0.0f, ballZOffset);
        // Even balls take lane 0 and odd ones lane 1. With a single lane, index 1 is out of range
        // and falls back to 0; lanes past the second are not used.
        const BowlingLane& lane = bowlingLanes[i % 2 < bowlingLanes.size() ? i % 2 : 0];
        const float speed = static_cast<float>(eng::Random::Int(BowlingBall::Min, BowlingBall::Max));
        if (!lane.start || !lane.end) continue;
        ball->Throw(lane.start->position() + offset, lane.end->position() + offset, speed);
    }
}

void BowlingAlley::ResetRetriever() {
    if (eng::SpriteAnimator* a = ballRetriever.Get()) a->Play("bowlingball_retriever");
    if (!sfxReleaseBall.empty() && enableAudio)
        AudioManager::PlayEvent(sfxReleaseBall,
                                ballRetriever ? ballRetriever->transform()->position() : transform()->position());
    Pick();
}

// Balls already rolling are not touched: they finish their roll and then stay idle, as no further
// Pick is due.
void BowlingAlley::StopBowlingAlley() {
    CancelInvoke("ResetRetriever");
    CancelInvoke("Pick");
}

static const auto kRegLane = eng::RegisterRecord<BowlingAlley::BowlingLane>("BowlingAlley.BowlingLane")
                                 .Field("start", &BowlingAlley::BowlingLane::start)
                                 .Field("end", &BowlingAlley::BowlingLane::end);

static const auto kRegBall = eng::Register<BowlingBall, eng::Component>("BowlingBall")
                                 .Field("damage", &BowlingBall::damage)
                                 .Field("_offset", &BowlingBall::_offset)
                                 .Field("sfxLoop", &BowlingBall::sfxLoop)
                                 .Method("ResetBall", &BowlingBall::ResetBall);

// The pool, balls, is not listed because Start builds it. ResetRetriever and Pick are also the
// strings given to Invoke and CancelInvoke above, so a rename has to be made in both places.
static const auto kRegAlley = eng::Register<BowlingAlley, eng::Component>("BowlingAlley")
                                  .Field("bowlingBall", &BowlingAlley::bowlingBall)
                                  .Field("bowlingBallSocket", &BowlingAlley::bowlingBallSocket)
                                  .Field("ballRetriever", &BowlingAlley::ballRetriever)
                                  .Field("bowlingLanes", &BowlingAlley::bowlingLanes)
                                  .Field("ballsForLane", &BowlingAlley::ballsForLane)
                                  .Field("ballZOffset", &BowlingAlley::ballZOffset)
                                  .Field("throwOnTime", &BowlingAlley::throwOnTime)
                                  .Field("enableAudio", &BowlingAlley::enableAudio)
                                  .Field("sfxReleaseBall", &BowlingAlley::sfxReleaseBall)
                                  .Method("Pick", &BowlingAlley::Pick)
                                  .Method("ResetRetriever", &BowlingAlley::ResetRetriever)
                                  .Method("StopBowlingAlley", &BowlingAlley::StopBowlingAlley)
                                  .Method("ToggleAudio", &BowlingAlley::ToggleAudio);

}  // namespace zot
