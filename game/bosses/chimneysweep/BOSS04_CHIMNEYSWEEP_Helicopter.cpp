/*
 * Flies the helicopter through a chain of phase objects, with one current phase updated per frame.
 * Passes from above lead to a hover at the side, enough damage there leads to charges, and the
 * charges lead back to the passes; StartPreEndCutscene breaks in with the crash. Phases steer the
 * shared body, facing, colliders and rider clips through the helicopter, and ChangePhase is the
 * one way between them. Thrown food is released by the rider's frame events, not at the moment the
 * throw begins. Tweens and routines can outlive a phase or the helicopter, so they check a life
 * token or reference before touching either.
 */
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Helicopter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEmitter.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Food.h"
#include "game/bosses/chimneysweep/BossFight_BOSS04_CHIMNEYSWEEP.h"
#include "game/bosses/chimneysweep/ExplosiveHotDog.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/StateDump.h"
#include "game/pools/PoolManager.h"

namespace zot {
namespace {

using Self = BOSS04_CHIMNEYSWEEP_Helicopter;
using Pause = Game::WaitForSecondsWithPause;

eng::Vec3 PositionOf(const eng::Ref<eng::Transform>& t, const eng::Vec3& fallback) {
    return t ? t->position() : fallback;
}

// The x halfway between the two heroes, or that of the one who exists, or zero with neither. The
// side phases use it to tell left from right.
float MidX() {
    Character* q = Quab();
    Character* o = Orvanel();
    if (q && o) return (q->GetPosition().x + o->GetPosition().x) * 0.5f;
    if (q) return q->GetPosition().x;
    return o ? o->GetPosition().x : 0.0f;
}

// Covers a share of the remaining gap, clamped so that a long frame cannot overshoot. Called each
// frame with dt * 0.5 it eases in: about half the distance is gone after 1.4 s, and the target is
// approached but not quite reached, hence the arrival distances in the phases.
eng::Vec3 Toward(const eng::Vec3& from, const eng::Vec3& to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace

// Begins with a plain Phase, which only counts time, so Update and the event handler have
// something to call before the first real phase is started.
Self::BOSS04_CHIMNEYSWEEP_Helicopter() : _currentPhase(std::make_unique<Phase>(this)) {}
Self::~BOSS04_CHIMNEYSWEEP_Helicopter() = default;

void Self::Start() {
    if (eng::SpriteAnimator* rider = charChimneySweepAnimator.Get())
        _riderToken = rider->onFrameEvent.Add(this, &Self::hOnCharChimneyAnimationEvent);
}

void Self::OnDestroy() {
    if (eng::SpriteAnimator* rider = charChimneySweepAnimator.Get(); rider && _riderToken)
        rider->onFrameEvent.Remove(_riderToken);
    _riderToken = 0;
}

void Self::hOnCharChimneyAnimationEvent(eng::SpriteAnimator*, const eng::SpriteClip* clip, int frame) {
    // The frame number is checked against the clip before it is used as an index, and the event
    // goes to whichever phase is current when it fires.
    if (!clip || frame < 0 || frame >= clip->frameCount() || !_currentPhase) return;
    _currentPhase->hOnCharChimneyAnimationEvent(clip->frames[static_cast<std::size_t>(frame)].eventText);
}

void Self::ShowIn(PlayerView& view) {
    using Move = PlayerView::Craft::Move;
    // Translates the phase, and its inner state where it has one, into a kind of movement for the
    // view. A phase that matches none of the cases leaves the move at its default.
    Phase* phase = currentPhase();
    if (!phase) return;  // parked, out of the fight
    PlayerView::Craft c;
    c.name = gameObject()->name();
    c.position = BodyPosition();
    if (auto* side = dynamic_cast<Phase_DROP_FROM_SIDE*>(phase))
        c.move = side->_state == Phase_DROP_FROM_SIDE::STATE::STAY_AND_DROP ? Move::HOVERS : Move::FLIES;
    else if (auto* charge = dynamic_cast<Phase_FASTCHARGE*>(phase))
        c.move = charge->_state == Phase_FASTCHARGE::STATE::REACH_TARGET   ? Move::FLIES
                 : charge->_state == Phase_FASTCHARGE::STATE::CHARGE_INTRO ? Move::WINDS_UP
                                                                           : Move::CHARGES;
    else if (dynamic_cast<Phase_DROP_FROM_TOP*>(phase)) c.move = Move::PASSES;
    else if (dynamic_cast<Phase_ENDING*>(phase)) c.move = Move::FALLS;
    const eng::Collider* edge = damagerCollider.Get();
    // Reports the collider's actual state rather than guessing from the phase, so the wind-up of a
    // charge shows as harmless.
    c.hurts = edge && edge->enabled();
    view.crafts.push_back(std::move(c));
}

eng::Vec3 Self::BodyPosition() const {
    const eng::GameObject* body = helicopterGO.Get();
    return body ? body->transform()->position() : transform()->position();
}

void Self::SetBodyPosition(const eng::Vec3& p) {
    // Without a body object all movement is dropped, while BodyPosition falls back to this
    // component's own place.
    if (eng::GameObject* body = helicopterGO.Get()) body->transform()->SetPosition(p);
}

void Self::MoveBody(const eng::Vec3& by) { SetBodyPosition(BodyPosition() + by); }

float Self::ShadowAlpha(float heightAboveShadow, float distanceFromCentre) {
    if (distanceFromCentre > 10.0f) return 0.0f;
    // Strength drops with height but not below about 0.13, then fades with distance from the
    // centre. At 5 m up and 5 m out it is 0.5 less a third, about 0.33. Beyond 10 m out there is
    // no shadow at all.
    const float v = 1.0f - std::clamp(heightAboveShadow * 0.1f, 0.0f, 0.8666f);
    return v - v * std::min(distanceFromCentre * 0.0666f, 1.0f);
}

void Self::Update() {
    // Phases replaced since the last frame are destroyed here, at a point where none of their
    // methods is still running.
    _retired.clear();
    if (_currentPhase) _currentPhase->Update();
    eng::SpriteRendererBase* s = shadow.Get();
    if (!s) return;
    const eng::Vec3 body = BodyPosition();
    eng::Transform* st = s->transform();
    // The shadow follows after the phase has moved the body and keeps its own height, which then
    // serves as the floor for the strength.
    st->SetPosition({body.x, st->position().y, body.z});
    const BossFight_BOSS04_CHIMNEYSWEEP* fight = BossFight_BOSS04_CHIMNEYSWEEP::instance.Get();
    // With no fight centre the shadow's own position stands in, which makes the distance zero and
    // leaves only the fade by height.
    const eng::Vec3 c = fight && fight->center ? fight->center->position() : st->position();
    const float d = std::hypot(st->position().x - c.x, st->position().z - c.z);
    const float v = ShadowAlpha(body.y - st->position().y, d);
    s->SetColor(eng::Color{v, v, v, v});
}

void Self::ChangePhase(std::unique_ptr<Phase> phase) {
    if (_currentPhase) {
        _currentPhase->End();
        // Phases call ChangePhase from inside their own Update, so destroying the old one here
        // would delete the object whose method is still on the stack. It is kept until the next
        // Update instead.
        _retired.push_back(std::move(_currentPhase));
    }
    // The new phase is already current when its Begin runs, and the old one has had its End by
    // then. An empty pointer leaves the helicopter without a phase.
    _currentPhase = std::move(phase);
    if (_currentPhase) _currentPhase->Begin();
}

void Self::StartPhaseDropFromTop() { ChangePhase(std::make_unique<Phase_DROP_FROM_TOP>(this)); }

void Self::StartPreEndCutscene() { ChangePhase(std::make_unique<Phase_ENDING>(this)); }

void Self::SetDirection(float s) {
    if (s != _side) {
        eng::Log::Info("CHANGE DIR" + std::to_string(s) + "------------------------------------ TURN " +
                       (_turning ? "True" : "False"));
        // Stored before the turn starts, because TurnCR reads the side only when its intro clip is
        // over. A change made during the intro is therefore picked up by the turn already under
        // way, and no second one is started.
        _side = s;
        if (!_turning)
            if (Game* game = Game::existing()) game->StartRoutine(TurnCR(this));
    }
    _side = s;
}

void Self::PlayAnimation(const std::string& clip) {
    // Helicopter and hot dog thrower get the same clip together; the chimney sweep riding along
    // has clips of his own.
    for (eng::SpriteAnimator* a : {helicopterAnimator.Get(), charHotDogAnimator.Get()})
        if (a) a->Play(clip);
}

void Self::PlayCharChimneyAnimation(const std::string& clip) {
    // Once he is falling, FallAnimationCR plays his clips straight on the animator, and this test
    // keeps turns and phases from replacing them.
    if (charChimneySweepFalling) return;
    if (eng::SpriteAnimator* a = charChimneySweepAnimator.Get()) a->Play(clip);
}

void Self::PlayCharChimneyIdleAnimation(const std::string& clip) {
    if (charChimneySweepFalling) return;
    // Remembered so that TurnCR can return him to the right idle after its own clips have replaced
    // it.
    _charChimneyIdleAnimName = clip;
    PlayCharChimneyAnimation(clip);
}

eng::Routine Self::TurnCR(eng::Ref<Self> self) {
    if (!self) co_return;
    // Blocks further turns until the outro is over. Both waits end when the animator stops
    // playing, so the two turn clips must not loop, or the turn would never finish.
    self->_turning = true;
    self->PlayAnimation("helicopter_turn_intro");
    self->PlayCharChimneyAnimation("ns_turn_intro");
    while (self && self->helicopterAnimator && self->helicopterAnimator->isPlaying()) co_await eng::NextFrame;
    if (!self) co_return;
    if (eng::SpriteAnimator* a = self->helicopterAnimator.Get()) {
        // The flip comes between intro and outro. The thrower copies the scale so that he keeps
        // facing the same way as the machine.
        a->transform()->SetLocalScale({self->_side, 1.0f, 1.0f});
        if (eng::SpriteAnimator* thrower = self->charHotDogAnimator.Get())
            thrower->transform()->SetLocalScale(a->transform()->localScale());
    }
    self->PlayAnimation("helicopter_turn_outro");
    self->PlayCharChimneyAnimation("ns_turn_outro");
    while (self && self->helicopterAnimator && self->helicopterAnimator->isPlaying()) co_await eng::NextFrame;
    if (!self) co_return;
    self->_turning = false;
    self->PlayAnimation("helicopter_fly");
    self->PlayCharChimneyIdleAnimation(self->_charChimneyIdleAnimName);
}

void Self::ToggleEngineSfx(bool enabled) {
    SoundEmitter_Environment* e = sfxEmitter.Get();
    if (!e) return;
    if (enabled) e->Play();
    else e->Stop(true);
}

void Self::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    eng::Log::Info("PEHPEHPEH COLLIDER: " + other->gameObject()->name());
    Character* c = other->gameObject()->GetComponent<Character>();
    // Blocking or being ignorable spares a character entirely: neither hit nor sound.
    if (!c || c->IsIgnorable() || (c->stats && c->stats->IsBlocking())) return;
    CharacterState* s = c->currentState();
    if (!s) return;
    // The hit goes straight to the character's current state and pushes along the way the
    // helicopter faces, with a strength of 4.
    s->ProcessHit(this, eng::Vec3::right() * 4.0f * _side, DamagerHitType::ENVIRONMENTAL);
    AudioManager::PlayEvent("event:/Boss/Chimney/ElicopterHIT", transform()->position());
}

void Self::ExplosionHit() {
    // Explosions cost health only while the helicopter hovers at the side. In the other phases
    // they are ignored, without a flash or a log line.
    if (!dynamic_cast<Phase_DROP_FROM_SIDE*>(_currentPhase.get())) return;
    // Nothing is decided here; the side phase compares the health with its starting value in its
    // next Update.
    hp -= explosionHitDMG;
    if (Game* game = Game::existing()) game->StartRoutine(WhiteFlashDo(this));
    eng::Log::Info("HELICOPTER HP = " + std::to_string(hp));
    StateDump::NoteMilestone("helicopter hit");
}

eng::Routine Self::WhiteFlashDo(eng::Ref<Self> self) {
    // Looks the material up afresh on each call, giving null once any link in the chain is gone.
    // Capturing the reference parameter is valid across the waits because it lives in the
    // coroutine's frame.
    auto material = [&self]() -> eng::Material* {
        eng::SpriteAnimator* a = self ? self->helicopterAnimator.Get() : nullptr;
        eng::Renderer* r = a ? a->gameObject()->GetComponent<eng::Renderer>() : nullptr;
        return r ? r->material() : nullptr;
    };
    if (eng::Material* m = material()) {
        // The shader is set before the property is tested, as the property belongs to the shader
        // in use. Only the flash value is taken back afterwards; the shader stays.
        m->SetShader(eng::Shader::Resolve("Zot/CharacterBase_LIT"));
        if (m->HasProperty("_WhiteFlash")) m->SetFloat("_WhiteFlash", 1.0f);
    }
    co_await Game::StopOnPause{};
    co_await eng::Seconds(0.1f);
    if (eng::Material* m = material(); m && m->HasProperty("_WhiteFlash")) m->SetFloat("_WhiteFlash", 0.0f);
}

// Phases that override this call it first, so _phaseTime keeps counting in them too.
void Self::Phase::Update() { _phaseTime += eng::Time::Delta(); }

// ---- passes over the heroes, dropping food ----

void Self::Phase_DROP_FROM_TOP::Begin() {
    Self* h = _helicopter;
    // The tween may finish after this phase has been replaced and destroyed. The weak pointer lets
    // its callback find that out before it writes to the phase.
    std::weak_ptr<void> alive = _life;
    if (eng::GameObject* body = h->helicopterGO.Get(); body && h->flyMainTarget)
        eng::Tweens::Move(body->transform(), h->flyMainTarget->position(), 2.0f).OnComplete([this, alive] {
            if (!alive.expired()) _moveMode = MOVE_MODE::MOVE;
        });
    else _moveMode = MOVE_MODE::MOVE;
    h->PlayCharChimneyIdleAnimation("ns_idle_down");
}

eng::Vec3 Self::Phase_DROP_FROM_TOP::TargetPoint() const {
    Character* q = Quab();
    Character* o = Orvanel();
    auto pos = [](Character* c) { return c ? c->GetPosition() : eng::Vec3{}; };
    // A single target is given up for the other hero when he is missing or ignorable. If there is
    // no other, an ignorable hero is still followed; with no hero at all the result is the origin.
    switch (_targetMode) {
        case TARGET_MODE::QUAB: return pos(q && !q->IsIgnorable() ? q : (o ? o : q));
        case TARGET_MODE::ORVANEL: return pos(o && !o->IsIgnorable() ? o : (q ? q : o));
        case TARGET_MODE::BOTH:
        default:
            if (q && o) return (q->GetPosition() + o->GetPosition()) * 0.5f;
            return pos(q ? q : o);
    }
}

void Self::Phase_DROP_FROM_TOP::DropHotDog() {
    PoolManager* pm = PoolManager::instance();
    if (auto* dog = pm ? pm->Get<BOSS04_CHIMNEYSWEEP_HotDog>("HelicopterHotDog") : nullptr) dog->Drop(_helicopter);
}

void Self::Phase_DROP_FROM_TOP::ThrowMayo() {
    // Starts the throw only. The bottle leaves at the rider's next frame event, when the handler
    // sees the flag set here.
    _helicopter->PlayCharChimneyAnimation("ns_throwV");
    _dropMayo = true;
}

void Self::Phase_DROP_FROM_TOP::Update() {
    Phase::Update();
    Self* h = _helicopter;
    const float dt = eng::Time::Delta();
    if (_moveMode == MOVE_MODE::IDLE) return;
    if (_moveMode == MOVE_MODE::MOVE) {
        const eng::Vec3 t = TargetPoint();
        _targetTime += dt;
        if (_targetTime > _targetMaxTime) {
            _targetTime = 0.0f;
            // The upper bound is exclusive, as the indexing of sideTargets with the same call
            // relies on. The next choice thus comes after 1 or 2 s, and the mode below is one of
            // the first three values.
            _targetMaxTime = static_cast<float>(eng::Random::Int(1, 3));
            _targetMode = static_cast<TARGET_MODE>(eng::Random::Int(0, 3));
        }
        const float now = static_cast<float>(eng::Time::Now());
        const float fly = h->flyMainTarget ? h->flyMainTarget->position().y : h->BodyPosition().y;
        // Height swings by 1 m around the flying height, and the goal below adds another 1.5 m in
        // the same rhythm, one swing in about 3.1 s. The body only eases after that goal, so its
        // real swing is smaller.
        const float height = fly + std::cos(2.0f * now);
        const eng::Vec3 body = h->BodyPosition();
        // Kept beyond this frame: the drop run drifts in the direction of its x, so the craft
        // carries on the way it was flying.
        _lastDir = {t.x - body.x, height - body.y, t.z - body.z};
        h->SetDirection(_lastDir.x >= 0.0f ? 1.0f : -1.0f);
        _lastPos = body;
        const eng::Vec3 next = Toward(body, {t.x, height + 1.5f * std::cos(2.0f * now), t.z}, dt * 0.5f);
        h->SetBodyPosition(next);
        // Leans against the movement of this frame: a step of 0.1 m to the right asks for about -2
        // degrees. The angle is eased in, not set at once.
        const eng::Quat tilt = eng::Quat::Euler(0.0f, 0.0f, 20.0f * std::sin(_lastPos.x - next.x));
        if (eng::SpriteAnimator* a = h->helicopterAnimator.Get()) {
            eng::Transform* at = a->transform();
            at->SetLocalRotation(eng::Quat::Lerp(at->localRotation(), tilt, 2.0f * dt));
            if (eng::SpriteAnimator* thrower = h->charHotDogAnimator.Get())
                thrower->transform()->SetLocalRotation(at->localRotation());
        }
        // A run starts only over a single hero, within 4 m of him on the ground plane. While both
        // are targeted the craft just follows their midpoint until a new choice falls on one of
        // them.
        if (_targetMode != TARGET_MODE::BOTH && std::hypot(next.x - t.x, next.z - t.z) < 4.0f)
            _moveMode = MOVE_MODE::DROP;
        return;
    }
    // DROP
    const eng::Vec3 body = h->BodyPosition();
    Character* q = Quab();
    // The nav mesh is tested at floor level, since the craft itself is far above it. Quab's height
    // is used whichever hero is targeted.
    const float groundY = q ? q->GetPosition().y : (h->ground ? h->ground->position().y : 0.0f);
    if (!Utils::IsOnNavMesh({body.x, groundY, body.z}, 2.0f)) {
        // Off the roof the run is abandoned: its drops are forgotten and it does not count towards
        // the change of food.
        _dropCount = 0;
        _moveMode = MOVE_MODE::MOVE;
        return;
    }
    _dropTime += dt;
    BULLET_MODE mode = _bulletMode;
    if (mode == BULLET_MODE::BOTH)
        mode = _dropCount % static_cast<int>(h->dropFromTopModeChangeCount) == 0 ? BULLET_MODE::HOT_DOG
                                                                                 : BULLET_MODE::MAYO;
    if (mode == BULLET_MODE::HOT_DOG && _dropTime > h->dropHromTopCooldownTime_hotDog) {
        DropHotDog();
        _dropTime = 0.0f;
        ++_dropCount;
    } else if (mode == BULLET_MODE::MAYO && _dropTime > h->dropHromTopCooldownTime_mayo) {
        ThrowMayo();
        _dropTime = 0.0f;
        // Counted at the start of the throw, not when the bottle leaves, so a run can end with a
        // bottle still in the rider's hand.
        ++_dropCount;
    }
    // During the run the craft drifts at about 7.7 m/s and climbs slowly, which spreads the drops
    // along a line.
    h->MoveBody(eng::Vec3::right() * (_lastDir.x >= 0.0f ? 1.0f : -1.0f) * dt * 7.666f + eng::Vec3::up() * dt * 0.666f);
    const int n = static_cast<int>(h->dropFromTopModeChangeCount);
    if (_dropCount < n) return;
    // Aiming at both sends the craft away from the hero, so the next run has to wait for a new
    // choice of target.
    _targetMode = TARGET_MODE::BOTH;
    _moveMode = MOVE_MODE::MOVE;
    _dropCount = 0;
    const int p = ++_phaseCount;
    // The same count sets the drops per run and the runs per kind of food. With 3, and the test
    // made after a run ends, runs 1 to 4 use the starting food, 5 to 7 mayonnaise, 8 to 10 the
    // mix, and then the side phase follows.
    if (p > n) _bulletMode = p > 2 * n ? BULLET_MODE::BOTH : BULLET_MODE::MAYO;
    if (p > 3 * n) {
        _bulletMode = BULLET_MODE::HOT_DOG;
        h->ChangePhase(std::make_unique<Phase_DROP_FROM_SIDE>(h));
    }
}

void Self::Phase_DROP_FROM_TOP::hOnCharChimneyAnimationEvent(const std::string&) {
    // The event's text is not looked at, so the flag is what keeps events of other clips from
    // releasing a bottle.
    if (!_dropMayo) return;
    PoolManager* pm = PoolManager::instance();
    if (auto* mayo = pm ? pm->Get<BOSS04_CHIMNEYSWEEP_Mayo>("HelicopterMayo") : nullptr) mayo->Drop(_helicopter);
    // Cleared even when the pool gave nothing, so a failed throw is dropped rather than repeated
    // at a later event.
    _dropMayo = false;
}

// ---- a hover at the side, throwing explosive hot dogs ----

void Self::Phase_DROP_FROM_SIDE::Begin() {
    Self* h = _helicopter;
    if (!h->sideTargets.empty())
        _target =
            h->sideTargets[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(h->sideTargets.size())))];
    const float tx = _target ? _target->position().x : h->BodyPosition().x;
    // Faces outwards, towards the hover point: a point to the right of the heroes' middle gives 1.
    // The charge phase uses the opposite sign.
    h->side = tx >= MidX() ? 1.0f : -1.0f;
    h->SetDirection(h->side);
    // Damage is measured from here, so losses from an earlier visit to this phase do not count
    // again.
    _startHP = h->hp;
    h->PlayCharChimneyIdleAnimation("ns_idle");
    _hintTime = 0.0f;
}

void Self::Phase_DROP_FROM_SIDE::Update() {
    Phase::Update();
    Self* h = _helicopter;
    const float dt = eng::Time::Delta();
    _hintTime += dt;
    // The hint comes once, 4 s in. The large negative value puts a second showing more than 1000 s
    // away.
    if (BossFight_BOSS04_CHIMNEYSWEEP* f = BossFight_BOSS04_CHIMNEYSWEEP::instance.Get(); f && _hintTime > 4.0f) {
        if (BossFightPhase* p = f->currentPhase()) p->ShowHint();
        _hintTime = -1000.0f;
    }
    const eng::Vec3 target = PositionOf(_target, h->BodyPosition());
    if (_state == STATE::REACH_TARGET) {
        h->SetBodyPosition(Toward(h->BodyPosition(), target, dt * 0.5f));
        if ((h->BodyPosition() - target).Length() < 0.5f) {
            _state = STATE::STAY_AND_DROP;
            // Starts the cooldown 2 s ahead, so the first throw comes sooner than the others: with
            // a cooldown of 5 s, after 3 s.
            _dropTime = 2.0f;
        }
    } else {
        _dropTime += dt;
        if (_dropTime > h->dropFromSideCooldownTime) {
            _dropTime = 0.0f;
            if (eng::SpriteAnimator* rider = h->charChimneySweepAnimator.Get())
                rider->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
            h->PlayCharChimneyAnimation("ns_throwH");
            _dropMayo = true;
        }
        const float now = static_cast<float>(eng::Time::Now());
        h->SetBodyPosition(
            Toward(h->BodyPosition(), target + eng::Vec3::up() * 1.5f * std::cos(2.0f * now), dt * 1.5f));
    }
    // More than 50 health must be lost: at 25 a hit, two hits reach exactly 50 and change nothing,
    // and the third ends the phase.
    if (h->hp < _startHP - 50.0f) {
        if (eng::SpriteAnimator* rider = h->charChimneySweepAnimator.Get())
            rider->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        h->ChangePhase(std::make_unique<Phase_FASTCHARGE>(h));
    }
}

void Self::Phase_DROP_FROM_SIDE::End() {
    BossFight_BOSS04_CHIMNEYSWEEP* f = BossFight_BOSS04_CHIMNEYSWEEP::instance.Get();
    if (f && f->currentPhase())
        if (HUDBossFightBar* bar = f->bar()) bar->HideHint();
}

void Self::Phase_DROP_FROM_SIDE::hOnCharChimneyAnimationEvent(const std::string&) {
    if (!_dropMayo) return;
    // Cleared before anything can fail, so a missing template costs this throw and is not tried
    // again at the next event.
    _dropMayo = false;
    Self* h = _helicopter;
    auto t = h->explosiveHotDogTemplate.Get();
    const eng::Vec3 at = PositionOf(h->hotDogSpawnFromSidePosition, h->BodyPosition());
    eng::GameObject* go = t ? eng::Instantiate(t, at, eng::Quat::identity()) : nullptr;
    if (!go) return;
    go->SetActive(true);
    if (Game* game = Game::existing()) game->AddToBeatEmUp(go->transform());
    auto* dog = go->GetComponent<ExplosiveHotDog>();
    BossFight_BOSS04_CHIMNEYSWEEP* f = BossFight_BOSS04_CHIMNEYSWEEP::instance.Get();
    if (!dog || !f) return;
    Character* target = f->GetRandomPlayerTarget();
    // Aim and throwing mode are set before Throw, which itself gets a zero vector. With no player
    // to aim at, the release point serves as the target.
    dog->targetPosition = target ? target->GetPosition() : at;
    dog->useStandardThrow = false;
    dog->Throw(eng::Vec3{});
    AudioManager::PlayEvent("event:/Boss/Chimney/MayoDeploy", h->transform()->position());
}

// ---- charges across the roof ----

void Self::Phase_FASTCHARGE::Begin() {
    Self* h = _helicopter;
    _targetIndex = h->sideTargets.empty() ? 0 : eng::Random::Int(0, static_cast<int>(h->sideTargets.size()));
    Setup(_targetIndex);
    // The collider is on during the approach, off during the wind-up and on again for the charge,
    // so flying to the starting point can already hurt.
    if (eng::Collider* c = h->damagerCollider.Get()) c->SetEnabled(true);
}

void Self::Phase_FASTCHARGE::Setup(int index) {
    Self* h = _helicopter;
    // An index outside the list leaves the target empty. The body's own position is then used,
    // which counts as reached in the next Update.
    _target = index >= 0 && index < static_cast<int>(h->sideTargets.size())
                  ? h->sideTargets[static_cast<std::size_t>(index)]
                  : eng::Ref<eng::Transform>{};
    const float tx = _target ? _target->position().x : h->BodyPosition().x;
    // Points from the starting place back across the heroes: starting on the right gives -1, a
    // charge to the left.
    h->side = tx >= MidX() ? -1.0f : 1.0f;
    h->SetDirection(h->side);
}

void Self::Phase_FASTCHARGE::Update() {
    Phase::Update();
    Self* h = _helicopter;
    const float dt = eng::Time::Delta();
    switch (_state) {
        case STATE::REACH_TARGET: {
            const eng::Vec3 target = PositionOf(_target, h->BodyPosition());
            h->SetBodyPosition(Toward(h->BodyPosition(), target, dt * 0.5f));
            if ((h->BodyPosition() - target).Length() < 2.0f) {
                _state = STATE::CHARGE_INTRO;
                _chargeTime = 0.0f;
                if (eng::Collider* c = h->damagerCollider.Get()) c->SetEnabled(false);
                AudioManager::PlayEvent("event:/Boss/Chimney/ElicopterCharge", h->transform()->position());
            }
            break;
        }
        case STATE::CHARGE_INTRO:
            _chargeTime += dt;
            // Backs away from the charge direction for the first second, about 2.5 m in all, then
            // swings forwards in the next as the sine changes sign.
            h->MoveBody(eng::Vec3::left() * h->side * dt * 4.0f * std::sin(_chargeTime * std::numbers::pi_v<float>));
            if (_chargeTime > h->chooChargeTime) {
                _state = STATE::CHOO_CHOO;
                // From here the timer serves as the speed factor of the charge and no longer
                // counts time.
                _chargeTime = 3.0f;
                if (eng::Collider* c = h->damagerCollider.Get()) c->SetEnabled(true);
                AudioManager::PlayEvent("event:/Boss/Chimney/ElicopterAttack", h->transform()->position());
            }
            break;
        case STATE::CHOO_CHOO:
            // The charge begins at 60 m/s and fades as the factor decays towards zero. Reaching
            // 0.1 takes about 3.4 s and some 58 m. The craft sinks throughout, fastest at the
            // start with 8 m/s; the next approach lifts it again.
            h->MoveBody(eng::Vec3::right() * h->side * dt * 20.0f * _chargeTime +
                        eng::Vec3::down() * 2.0f * dt * std::fabs(_chargeTime * 1.5f - 0.5f));
            _chargeTime += (0.0f - _chargeTime) * std::clamp(dt, 0.0f, 1.0f);
            // The factor only approaches zero, so a small threshold has to end the charge.
            if (_chargeTime <= 0.1f) {
                _state = STATE::REACH_TARGET;
                ++chooCount;
                if (static_cast<float>(chooCount) < h->chooMaxCount) {
                    // Alternates between the first two side points, so one charge roughly starts
                    // where the last one was heading. With a maximum of 3 and a start at 1 the
                    // order is 1, 0, 1.
                    _targetIndex = _targetIndex == 0 ? 1 : 0;
                    Setup(_targetIndex);
                } else {
                    h->ChangePhase(std::make_unique<Phase_DROP_FROM_TOP>(h));
                }
            }
            break;
    }
}

// ---- the crash ----

Self::Phase_ENDING::~Phase_ENDING() = default;

void Self::Phase_ENDING::Begin() {
    Self* h = _helicopter;
    _radialExplosionTemplate = eng::TemplateRef("RadialExplosion");
    if (Game* game = Game::existing()) {
        // The handle is kept so that the fall routine can stop the explosions at the end. That
        // routine gets the phase as a bare pointer, with the life token to tell whether it may
        // still be used.
        _explosionsCR = game->StartRoutine(ExplosionsCR(h));
        game->StartRoutine(FallAnimationCR(h, this, _life));
    }
    h->SetDirection(-h->direction());
}

void Self::Phase_ENDING::Update() {
    Phase::Update();
    Self* h = _helicopter;
    const float dt = eng::Time::Delta();
    // Flies at 20 m/s in the facing direction while sinking at 4 m/s.
    h->MoveBody((eng::Vec3::right() * h->direction() + eng::Vec3::down() * 0.2f) * dt * 20.0f);
    if (eng::SpriteAnimator* a = h->helicopterAnimator.Get()) {
        eng::Transform* at = a->transform();
        at->SetLocalRotation(
            eng::Quat::Lerp(at->localRotation(), eng::Quat::Euler(0, 0, h->direction() * 10.0f), 2.0f * dt));
        if (eng::SpriteAnimator* thrower = h->charHotDogAnimator.Get())
            thrower->transform()->SetLocalRotation(at->localRotation());
    }
    // After the first second the facing follows a cosine: it turns left at about 1.05 s, right at
    // 3.14 s, and then changes every 2.1 s, so the craft swerves from side to side as it goes
    // down.
    if (_phaseTime > 1.0f) h->SetDirection(std::cos(_phaseTime * 1.5f) > 0.0f ? 1.0f : -1.0f);
}

eng::Routine Self::Phase_ENDING::ExplosionsCR(eng::Ref<Self> heli) {
    auto t = eng::TemplateRef("RadialExplosion").Get();
    // Goes on until the helicopter is switched off or destroyed, or until FallAnimationCR stops
    // it.
    while (heli && heli->gameObject()->activeInHierarchy()) {
        const eng::Vec3 c = PositionOf(heli->center, heli->BodyPosition());
        const eng::Vec3 at = c + eng::Vec3::right() * static_cast<float>(eng::Random::Int(-2, 2)) +
                             eng::Vec3::up() * static_cast<float>(eng::Random::Int(-1, 3)) + eng::Vec3::back();
        if (t)
            if (eng::GameObject* go = eng::Instantiate(t, at, eng::Quat::identity())) go->SetActive(true);
        co_await eng::Seconds(eng::Random::Float(0.2f, 0.5f));
        if (!heli) co_return;
        // The sound follows the pause, so the helicopter is tested first and its position read
        // again.
        AudioManager::PlayEvent("event:/Boss/Chimney/HotDogExplode", PositionOf(heli->center, heli->BodyPosition()));
    }
}

eng::Routine Self::Phase_ENDING::FallAnimationCR(eng::Ref<Self> heli, Phase_ENDING* self, std::weak_ptr<void> life) {
    eng::Transform* rider =
        heli && heli->charChimneySweepAnimator ? heli->charChimneySweepAnimator->transform() : nullptr;
    if (rider) rider->SetLocalScale({1.0f, 1.0f, 1.0f});
    co_await Pause(1.0f);
    if (!heli) co_return;
    // A reference of its own, tested at each use, because the rider may disappear during the waits
    // independently of the helicopter.
    eng::Ref<eng::SpriteAnimator> riderAnim = heli->charChimneySweepAnimator;
    if (eng::SpriteAnimator* a = riderAnim.Get()) {
        if (Game* game = Game::existing()) game->AddToBeatEmUp(a->transform());
        // Clears the tilt he had from riding, so that he falls and stands upright.
        a->transform()->SetRotation(eng::Quat::identity());
    }
    // Set before the first falling clip, since from now on the turns started by Update must leave
    // his animation alone.
    heli->charChimneySweepFalling = true;
    if (eng::SpriteAnimator* a = riderAnim.Get()) a->Play("ns_fall_intro");
    if (eng::SpriteRendererBase* s = heli->shadow.Get()) s->gameObject()->SetActive(false);
    // If the scene has no such marker he falls on the spot, and the clips run on as usual.
    if (eng::GameObject* mark = eng::World::FindByName("cs07_startChimneySweep"); mark && riderAnim)
        eng::Tweens::Jump(riderAnim->transform(), mark->transform()->position(), 1.0f, 2, 1.0f);
    for (const auto& [clip, wait] : {std::pair{"ns_fall_outro", 0.66f}, std::pair{"ns_standUp", 0.66f},
                                     std::pair{"ns_idle_aching", 0.66f}, std::pair{"", 2.66f}}) {
        // Each wait comes before its clip, giving the previous one time to play. The last entry
        // has no clip and only holds the aching pose for 2.66 s, so he is hidden about 4.6 s after
        // the fall begins.
        co_await Pause(wait);
        if (!heli) co_return;
        if (*clip)
            if (eng::SpriteAnimator* a = riderAnim.Get()) a->Play(clip);
    }
    if (eng::SpriteAnimator* a = riderAnim.Get()) a->gameObject()->SetActive(false);
    if (eng::Transform* handler = CameraServices::gameCameraHandler()) eng::Tweens::LocalMoveY(handler, 146.9f, 2.0f);
    heli->ToggleEngineSfx(false);
    // The phase pointer may be read only while the token lives. If the phase is gone, the
    // explosions end with the helicopter instead.
    if (!life.expired() && self->_explosionsCR)
        if (Game* game = Game::existing()) game->StopRoutine(self->_explosionsCR);
}

static const auto kReg = eng::Register<Self, eng::Component>("BOSS04_CHIMNEYSWEEP_Helicopter")
                             .Field("helicopterGO", &Self::helicopterGO)
                             .Field("helicopterAnimator", &Self::helicopterAnimator)
                             .Field("damagerCollider", &Self::damagerCollider)
                             .Field("hotDogSpawnPosition", &Self::hotDogSpawnPosition)
                             .Field("hotDogSpawnFromSidePosition", &Self::hotDogSpawnFromSidePosition)
                             .Field("ground", &Self::ground)
                             .Field("side", &Self::side)
                             .Field("shadow", &Self::shadow)
                             .Field("charHotDogAnimator", &Self::charHotDogAnimator)
                             .Field("charChimneySweepAnimator", &Self::charChimneySweepAnimator)
                             .Field("flyMainTarget", &Self::flyMainTarget)
                             .Field("sideTargets", &Self::sideTargets)
                             .Field("center", &Self::center)
                             .Field("explosiveHotDogTemplate", &Self::explosiveHotDogTemplate)
                             .Field("chooMaxCount", &Self::chooMaxCount)
                             .Field("chooChargeTime", &Self::chooChargeTime)
                             .Field("dropFromSideCooldownTime", &Self::dropFromSideCooldownTime)
                             .Field("dropFromTopModeChangeCount", &Self::dropFromTopModeChangeCount)
                             .Field("dropHromTopCooldownTime_hotDog", &Self::dropHromTopCooldownTime_hotDog)
                             .Field("dropHromTopCooldownTime_mayo", &Self::dropHromTopCooldownTime_mayo)
                             .Field("explosionHitDMG", &Self::explosionHitDMG)
                             .Field("hp", &Self::hp)
                             .Field("sfxEmitter", &Self::sfxEmitter);

}  // namespace zot
