/*
 * Runs the barman in two modes chosen by `FightMode`. While calm, Update counts idle time and
 * starts GlassesCR, which plays the same clip twice, and hCompleted picks the idle that follows
 * each time. In a fight, Update picks a look clip towards the nearer hero every frame unless
 * `_moving` or `_sliding` holds it back; the walk, the flinch and the slide set those flags. Each
 * routine holds a Ref to him and checks it again after its waits, because he may be destroyed in
 * between.
 */
#include "game/levels/setpieces/filmset/BarmanAI.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/StateDump.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void BarmanAI::Play(const char* clip) {
    if (eng::SpriteAnimator* a = animator.Get()) a->Play(clip);
}

void BarmanAI::DrawTimes() {
    _timeoutNormalPause = eng::Random::Float(minMaxTimeIdle.x, minMaxTimeIdle.y);
    _timeoutNormalPauseGlasses = eng::Random::Float(minMaxTimeGlasses.x, minMaxTimeGlasses.y);
}

void BarmanAI::Start() {
    animator = GetComponent<eng::SpriteAnimator>();
    if (eng::SpriteAnimator* a = animator.Get()) completedToken_ = a->onCompleted.Add(this, &BarmanAI::hCompleted);
    // Heroes touching him are reported only with a trigger and a body on his object.
    if (!GetComponent<eng::BoxCollider>()) gameObject()->AddComponent<eng::BoxCollider>()->SetTrigger(true);
    if (!GetComponent<eng::RigidBody>()) {
        eng::RigidBody* body = gameObject()->AddComponent<eng::RigidBody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    // Heroes already set are kept; the level manager fills in only the missing ones.
    if (LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        if (!quab) quab = lm->quab;
        if (!orvanel) orvanel = lm->orvanel;
    }
    if (Character* q = quab.Get()) quabToken_ = q->events.OnAttackHit.Add(this, &BarmanAI::OnAttack);
    if (Character* o = orvanel.Get()) orvanelToken_ = o->events.OnAttackHit.Add(this, &BarmanAI::OnAttack);
    DrawTimes();
    // The hands stay hidden until WalkToPostCR has brought him to his post.
    SetActive(manine, false);
}

// Takes back what Start subscribed, using the saved tokens, so that the animator and the heroes,
// which may outlive him, do not keep his handlers.
void BarmanAI::OnDestroy() {
    if (eng::SpriteAnimator* a = animator.Get()) a->onCompleted.Remove(completedToken_);
    if (Character* q = quab.Get()) q->events.OnAttackHit.Remove(quabToken_);
    if (Character* o = orvanel.Get()) o->events.OnAttackHit.Remove(orvanelToken_);
}

// With an angle of 1, a `dz` of 0.5 gives "idleFront", exactly 1 already gives "idleLeft", and -3
// gives "idleRight".
const char* BarmanAI::LookClip(float dz, float frontViewAngle) {
    if (std::fabs(dz) < frontViewAngle) return "idleFront";
    return dz > 0.0f ? "idleLeft" : "idleRight";
}

// Without any hero he gets his own position back, so the depth gap in Update is 0 and he looks
// straight ahead.
eng::Vec3 BarmanAI::NearestChar() const {
    const eng::Vec3 me = transform()->position();
    const Character* q = quab.Get();
    const Character* o = orvanel.Get();
    if (!q && !o) return me;
    if (!o) return q->transform()->position();
    if (!q) return o->transform()->position();
    const eng::Vec3 qp = q->transform()->position(), op = o->transform()->position();
    // The heavy hero only when strictly nearer.
    return (qp - me).Length() < (op - me).Length() ? qp : op;
}

void BarmanAI::Update() {
    if (!FightMode) {
        // GlassesCR clears this flag at its end, so the idle count stands still meanwhile and a
        // second routine cannot start on top of the first.
        if (_glasses) return;
        _t += eng::Time::Delta();
        if (_t > _timeoutNormalPause) {
            _glasses = true;
            StartRoutine(GlassesCR(this));
        }
        return;
    }
    // A look clip played now would replace the walk, flinch or slide clip on the very next frame.
    if (_moving || _sliding) return;
    Play(LookClip(NearestChar().z - transform()->position().z, frontViewAngle));
}

// The first "takeTrop" puts the glasses on and the second takes them off. The idle count restarts
// from zero only after the second, with freshly drawn times, so the time spent wearing them does
// not count as idle time.
eng::Routine BarmanAI::GlassesCR(eng::Ref<BarmanAI> self) {
    co_await eng::Seconds(0.1f);
    if (!self) co_return;
    self->Play("takeTrop");
    co_await eng::Seconds(self->_timeoutNormalPauseGlasses);
    if (!self) co_return;
    self->Play("takeTrop");
    self->_glasses = false;
    self->_t = 0.0f;
    self->DrawTimes();
}

void BarmanAI::hCompleted(eng::SpriteAnimator*, const eng::SpriteClip* clip) {
    // In a fight a finished clip hands control back to Update; this is how a flinch ends.
    if (FightMode) {
        _moving = false;
        return;
    }
    if (!clip || clip->name != "takeTrop") return;
    // The flag starts true, so the first finished "takeTrop" leads to "idleGlasses" and the second
    // to "idle", and so on in turn.
    const bool wasSet = _pickTrop;
    _pickTrop = !_pickTrop;
    Play(wasSet ? "idleGlasses" : "idle");
}

void BarmanAI::SwitchToFightMode(bool enable) {
    eng::Log::Info(std::string("Barman: fight mode ") + (enable ? "True" : "False"));
    StateDump::NoteMilestone(enable ? "barman fights" : "barman calms");
    FightMode = enable;
    if (!enable) {
        Play("idle");
        return;
    }
    // Set before the routine starts, so that Update does not turn him towards a hero during the
    // walk.
    _moving = true;
    Play("idle");
    StartRoutine(WalkToPostCR(this));
}

// Goes to entry 3 first and then to entry 0, two seconds each. A spot that yields no transform
// skips its move but keeps its wait, so the hands appear after the same time either way.
eng::Routine BarmanAI::WalkToPostCR(eng::Ref<BarmanAI> self) {
    for (int step = 0; step < 2; ++step) {
        if (!self) co_return;
        if (eng::Transform* to = RefAt(self->positions, step == 0 ? 3 : 0))
            eng::Tweens::Move(self->transform(), to->position(), kWalkSeconds).SetEase(eng::Ease::Linear);
        co_await eng::Seconds(kWalkSeconds);
        co_await Game::StopOnPause{};
        if (!self) co_return;
        if (step == 0) self->Play("idleFront");
    }
    SetActive(self->manine, true);
    self->_moving = false;
}

void BarmanAI::OnAttack(CharacterAttack*, Character*) {
    // A hit during the dip behind the counter leaves him unmoved.
    if (!FightMode || _hiding) return;
    eng::Log::Info("*** Ahia che botta");
    // A draw of 1 lets the hit pass without a flinch; anything higher plays "scared", with
    // `_moving` protecting the clip until hCompleted clears it.
    if (eng::Random::Int(1, 4) >= 2) {
        _moving = true;
        Play("scared");
    }
}

void BarmanAI::OnTriggerStay(eng::Collider* other) {
    if (!FightMode || _sliding || !other) return;
    eng::GameObject* go = other->gameObject();
    const Character* q = quab.Get();
    const Character* o = orvanel.Get();
    // Only the heroes' own objects crowd him; other colliders are ignored.
    if (!((q && go == q->gameObject()) || (o && go == o->gameObject()))) return;
    if (!positions.empty()) {
        Play("move");
        // An empty entry makes him slide to where he already stands, so SlideCR still runs its
        // course and clears `_sliding`.
        eng::Transform* to = RefAt(positions, _currentPos);
        _sliding = true;  // at once: the next stay of the same frame must not start another slide
        StartRoutine(SlideCR(this, to ? to->position() : transform()->position()));
        // Runs 0, 1, 2, 0 and so on; entry 3 belongs to the walk and is never a slide spot.
        _currentPos = (_currentPos + 1) % 3;
    }
    eng::Log::Info("*** E spostati!!!");
}

eng::Routine BarmanAI::SlideCR(eng::Ref<BarmanAI> self, eng::Vec3 to) {
    if (!self) co_return;
    self->_sliding = true;
    eng::Tweens::Move(self->transform(), to, kSlideSeconds).SetEase(eng::Ease::Linear);
    // The rest is counted from the start of the slide: 2 seconds against a move of 1.5, so he
    // stands half a second at the new spot before he can be pushed on again.
    co_await eng::Seconds(kSlideRest);
    if (!self) co_return;
    self->Play("idleFront");
    self->_sliding = false;
}

void BarmanAI::Hide() { StartRoutine(HideCR(this)); }

// Sinks one unit in 0.3 seconds and rises one unit in 2.5. The rise is measured from wherever he
// is after the dip, and `_hiding` covers both parts, 2.8 seconds in all.
eng::Routine BarmanAI::HideCR(eng::Ref<BarmanAI> self) {
    if (!self) co_return;
    self->_hiding = true;
    eng::Transform* t = self->transform();
    eng::Tweens::MoveY(t, t->position().y - 1.0f, 0.3f).SetEase(eng::Ease::InOutFlash);
    co_await eng::Seconds(0.3f);
    if (!self) co_return;
    eng::Tweens::MoveY(t, t->position().y + 1.0f, 2.5f).SetEase(eng::Ease::InOutFlash);
    co_await eng::Seconds(2.5f);
    if (!self) co_return;
    self->_hiding = false;
}

static const auto kRegBarman = eng::Register<BarmanAI, eng::Component>("BarmanAI")
                                   .Field("minMaxTimeIdle", &BarmanAI::minMaxTimeIdle)
                                   .Field("minMaxTimeGlasses", &BarmanAI::minMaxTimeGlasses)
                                   .Field("frontViewAngle", &BarmanAI::frontViewAngle)
                                   .Field("positions", &BarmanAI::positions)
                                   .Field("manine", &BarmanAI::manine)
                                   .Field("FightMode", &BarmanAI::FightMode)
                                   .Method("SwitchToFightMode", &BarmanAI::SwitchToFightMode)
                                   .Method("Hide", &BarmanAI::Hide);

}  // namespace zot
