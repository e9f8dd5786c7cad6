/*
 * Drives a horse through running, jumping and being hit, and keeps a ground shadow under a sprite
 * that rises. Awake scales the hit points and finds the sprite layers among the child objects;
 * after that the state decides what Update does and whether a jump may begin. A hit goes through
 * HitAnimation, which hands the knock-back to the Game as a routine; that routine moves the horse
 * back, lowers the chase's progress and finally returns the horse to running. The body layer
 * leads: its clip ends the jump and its frame events sound the hooves.
 */
#include "game/minigames/level/western/TrainChaseRiders.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/minigames/level/western/Minigame_TRAINCHASE.h"
#include "game/save/Options.h"

namespace zot::LVL_TRAINCHASE {

namespace {
constexpr const char* kWhinny = "event:/LEVELS/WESTERN/ENVIROMENT/Horse_Whinny";
constexpr const char* kRunSound = "event:/LEVELS/WESTERN/ENVIROMENT/Horse_Run";
constexpr const char* kWalkSound = "event:/LEVELS/WESTERN/ENVIROMENT/Horse_Walk";

// Looks only at direct children and stops at the first with this name. The result is null if there
// is no such child or it carries no animator, so callers test it before use.
eng::SpriteAnimator* ChildAnimator(eng::GameObject* go, const char* name) {
    for (eng::Transform* c : go->transform()->children())
        if (c->gameObject()->name() == name) return c->gameObject()->GetComponent<eng::SpriteAnimator>();
    return nullptr;
}

void SetWhiteFlash(eng::Renderer* r, float v) {
    if (!r) return;
    if (eng::Material* m = r->material()) m->SetFloat("_WhiteFlash", v);
}
}  // namespace

// ---- Horse ----

void Horse::Awake() {
    SetDifficulty();
    eng::GameObject* go = gameObject();
    if (go->transform()->childCount() > 0)
        _horseRenderer = go->transform()->GetChild(0)->gameObject()->GetComponent<eng::Renderer>();
    _horseAnim = ChildAnimator(go, "Horse");
    _mainAnim = ChildAnimator(go, "MainSprite");
    _shadowAnim = ChildAnimator(go, "HorseShadow");
    _sellaAnim = ChildAnimator(go, "Sella");
    if (eng::SpriteAnimator* body = _horseAnim.Get()) {
        // The callback holds a Ref rather than a bare pointer and looks the horse up at each
        // event, so an event that comes after the horse is gone does nothing.
        eng::Ref<Horse> self(this);
        body->onFrameEvent.Add([self](eng::SpriteAnimator* a, const eng::SpriteClip* clip, int frame) {
            if (Horse* h = self.Get(); h && clip) h->hAnimationEvent(a, clip->name, frame);
        });
    }
    _maxhp = hp;
}

// Multiplies the current hit points, so each further call would scale them again. Starting from 5,
// level 0 gives 15, level 1 gives 6.25 and any other level leaves 5. Without Options, level 1 is
// assumed.
void Horse::SetDifficulty() {
    const int level = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    if (level == 0) hp *= 3.0f;
    else if (level == 1) hp *= 1.25f;
    _maxhp = hp;
}

// Starts all four layers in one call so that they change clip together. The shadow shares the
// body's clip names, the saddle has its own, and the rider's are built from the prefix: "wquab"
// with "_horserun" plays "wquab_horserun". A missing layer is skipped.
void Horse::PlaySet(const char* body, const char* saddle, const char* rider, float fps) {
    const std::string riderClip = prefix + rider;
    if (eng::SpriteAnimator* a = _horseAnim.Get()) a->Play(body, 0.0f, fps);
    if (eng::SpriteAnimator* a = _shadowAnim.Get()) a->Play(body, 0.0f, fps);
    if (eng::SpriteAnimator* a = _sellaAnim.Get()) a->Play(saddle, 0.0f, fps);
    if (eng::SpriteAnimator* a = _mainAnim.Get()) a->Play(riderClip, 0.0f, fps);
}

void Horse::Run() {
    state = STATE::RUNNING;
    PlaySet("run", "run_sella", "_horserun");
}
void Horse::Walk() {
    state = STATE::RUNNING;
    PlaySet("walk", "walk_sella", "_horsewalk");
}
void Horse::Idle() {
    state = STATE::RUNNING;
    PlaySet("idleStanding_coda1", "idleStanding_coda1_sella", "_horseidle");
}

void Horse::Jump() {
    // Refuses a second jump in mid-air and any jump during a knock-back. Walking and standing idle
    // also count as RUNNING, so a jump can start from either.
    if (state != STATE::RUNNING) return;
    _jumpTime = 0.0f;
    PlaySet("jump", "jump_sella", "_horsejump", 8.0f);
    state = STATE::JUMPING;
    AudioManager::PlayOneShot(kWhinny, gameObject());
}

void Horse::HitAnimation() {
    state = STATE::HIT;
    hp -= 1.0f;
    // The routine is started on the Game and not on the horse, which is why it carries a Ref and
    // checks it again after its waits.
    if (Game* g = Game::instance()) g->StartRoutine(KnockBack(eng::Ref<Horse>(this)));
}

void Horse::hAnimationEvent(eng::SpriteAnimator* animator, const std::string& clip, int) {
    if (animator != _horseAnim.Get()) return;
    // Matches part of the clip name, so "run" and "walk" sound the hooves while "jump" and
    // "idleStanding_coda1" stay silent.
    if (clip.find("run") != std::string::npos) AudioManager::PlayEvent(kRunSound, transform()->position());
    else if (clip.find("walk") != std::string::npos) AudioManager::PlayEvent(kWalkSound, transform()->position());
}

float Horse::JumpHeightAt(float t) {
    // The sine peaks at t = 0.458 s, giving 4.5, and is back at 0 at about 0.917 s. It then turns
    // negative, and the clamp below holds the horse at ground height until the clip ends.
    float s = std::sin(t * 1.090909f * eng::Mathf::PI);
    s = std::min(s, 1.0f);
    if (s < 0.0f) s = 0.0f;
    return kJumpPeak * s;
}

void Horse::Update() {
    if (state == STATE::JUMPING) {
        jumpHeight = kJumpPeak;
        jumpTime = 1.0f;
        const float h = JumpHeightAt(_jumpTime);
        const eng::Vec3 p = transform()->position();
        transform()->SetPosition({p.x + 0.04f * h, h + kGroundY, p.z});
        _jumpTime += eng::Time::Delta() * jumpTime;
        // The body's clip, not the arc, ends the jump. With no body animator the jump ends on its
        // first frame.
        eng::SpriteAnimator* body = _horseAnim.Get();
        if (!body || !body->IsPlaying("jump")) Run();
    }
    if (eng::ToolkitSprite* bar = hpBar.Get()) {
        // Green and blue both take the remaining share: 3.75 of 6.25 gives 0.6, a light red.
        const float k = BarTint(hp, _maxhp);
        bar->SetColor({1.0f, k, k, 1.0f});
        // Below one hit point the bar blinks, its object switching on or off about every quarter
        // of a second.
        if (hp < 1.0f) {
            flashFRQ += eng::Time::Delta();
            if (flashFRQ > 0.25f) {
                flashFRQ = 0.0f;
                bar->gameObject()->SetActive(!bar->gameObject()->activeSelf());
            }
        }
    }
}

eng::Routine Horse::KnockBack(eng::Ref<Horse> self) {
    if (!self) co_return;
    AudioManager::PlayOneShot(kWhinny, self->gameObject());
    if (self->transform()->childCount() > 0)
        self->_horseRenderer = self->transform()->GetChild(0)->gameObject()->GetComponent<eng::Renderer>();
    // Two white flashes; the last value is 0, so the horse is left in its normal colours. The Ref
    // is tested on every pass because the horse may be destroyed during the wait.
    for (float v : {1.0f, 0.0f, 1.0f, 0.0f}) {
        if (!self) co_return;
        SetWhiteFlash(self->_horseRenderer.Get(), v);
        co_await ZotCONSTS::Get().WAIT_FOR_SECONDS_005;
    }
    if (!self) co_return;
    // Plays the walking clips directly instead of calling Walk, which would set RUNNING and allow
    // a jump in the middle of the knock-back.
    self->PlaySet("walk", "walk_sella", "_horsewalk");
    float elapsed = 0.0f;
    // For about one second the horse slides back at 20 units a second while the chase loses 14 a
    // second, so one hit costs roughly 20 units of ground and 14 of progress. Both use the same
    // frame time and so stay in step at any frame rate.
    while (elapsed < 1.0f) {
        if (!self) co_return;
        const float dt = eng::Time::Delta();
        self->transform()->SetPosition(self->transform()->position() + eng::Vec3{-20.0f * dt, 0, 0});
        elapsed += dt;
        if (Minigame_TRAINCHASE* m = self->minigame.Get()) m->chaseValue -= 14.0f * dt;
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
    }
    // Sets the state back to RUNNING, which lets the horse jump again.
    if (self) self->Run();
}

using HS = Horse::STATE;
static const bool kRegHorseEnum =
    (eng::RegisterEnum<HS>("ZOT.LVL_TRAINCHASE.Horse.STATE",
                           {{"RUNNING", HS::RUNNING}, {"JUMPING", HS::JUMPING}, {"HIT", HS::HIT}}),
     true);
static const auto kRegHorse = eng::Register<Horse, eng::Component>("ZOT.LVL_TRAINCHASE.Horse")
                                  .Field("prefix", &Horse::prefix)
                                  .Field("hp", &Horse::hp)
                                  .Field("hpBar", &Horse::hpBar)
                                  .Field("jumpHeight", &Horse::jumpHeight)
                                  .Field("jumpTime", &Horse::jumpTime)
                                  .Method("Run", &Horse::Run)
                                  .Method("Walk", &Horse::Walk)
                                  .Method("Idle", &Horse::Idle)
                                  .Method("Jump", &Horse::Jump);

}  // namespace zot::LVL_TRAINCHASE

namespace zot {

void HorseShadow::Awake() { localStartingPos = transform()->localPosition(); }

// Takes the parent's height off the starting offset, so the shadow stays down while the parent
// rises. At a height of 4.5 the scale is 0.8875 wide and 0.625 high. Without a parent the shadow
// keeps its starting place at full size.
void HorseShadow::LateUpdate() {
    eng::Transform* parent = transform()->parent();
    const float p = parent ? parent->position().y : 0.0f;
    transform()->SetLocalPosition(localStartingPos - eng::Vec3{0, p, 0});
    transform()->SetLocalScale(ScaleAt(p));
}

static const auto kRegShadow = eng::Register<HorseShadow, eng::Component>("HorseShadow");

}  // namespace zot
