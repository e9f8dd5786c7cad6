/*
 * Runs the airport motorbikes, which ride to and fro around the camera, knock down characters in
 * their way and break up when their hit points run out. Update steps the state: a ride ends once
 * the bike passes its goal, a turn clip plays, the sprite is mirrored, and after an optional pause
 * StartRide picks the next goal. FixedUpdate does the moving, from the direction StartRide left
 * and a speed that eases in and out. The sign of the sprite's x scale is the heading shared by
 * these steps, so the mirroring must come before the next ride starts. Hits reach a bike through
 * separate damage components that forward them to it.
 */
#include "game/levels/setpieces/airport/LVL_AIRPORT_Motorbike.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/fx/FlashDestroyer.h"
#include "game/props/Placement.h"

namespace zot {

namespace {
// The turn clip is both started by TurnStart and polled by Update to learn when the turn is over,
// so both must use this one name.
constexpr const char* kTurnClip = "turn";
constexpr const char* kIdleStopClip = "idleStop";
constexpr const char* kFallClip = "fall";
}  // namespace

eng::Vec3 LVL_AIRPORT_MotorbikeBase::GetPosition() { return transform()->position(); }

void LVL_AIRPORT_MotorbikeBase::OnEnable() {
    // The handle is kept because OnDisable needs it to stop the engine sound.
    motoEngine = AudioManager::PlayEvent(kEngineSound, transform(), 1.0f, true);
}

void LVL_AIRPORT_MotorbikeBase::OnDisable() {
    if (motoEngine.IsValid()) motoEngine.Stop(eng::AudioStopMode::AllowFadeout);
    // Clearing the handle keeps a later disable from stopping a sound that is no longer this
    // bike's.
    motoEngine = {};
}

// Negative means facing towards smaller x. Without a drawer the answer is 1, which the callers
// take as facing towards greater x.
float LVL_AIRPORT_MotorbikeBase::SpriteScaleX() const {
    const CharacterDrawer* d = spriteDrawer.Get();
    return d ? d->transform()->localScale().x : 1.0f;
}

void LVL_AIRPORT_MotorbikeBase::MirrorSprite() {
    CharacterDrawer* d = spriteDrawer.Get();
    if (!d) return;
    const eng::Vec3 s = d->transform()->localScale();
    // Only the sign of x changes, so the sprite's size is kept and two turns restore the first
    // heading.
    m_sprite_scale = {-s.x, s.y, s.z};
    d->transform()->SetLocalScale(m_sprite_scale);
}

void LVL_AIRPORT_MotorbikeBase::FixedUpdate() {
    const float dt = eng::Time::FixedStep();
    // Closes part of the gap to 1.5 times `speed` at each step. With speed 10 and a step of 0.02
    // s, a standing bike gains 15 * 0.02 = 0.3 in the first step. The clamp keeps a long step from
    // overshooting.
    if (Riding()) tSpeed += (1.5f * speed - tSpeed) * eng::Mathf::Clamp(dt, 0.0f, 1.0f);
    else tSpeed += (0.0f - tSpeed) * eng::Mathf::Clamp(3.0f * dt, 0.0f, 1.0f);
    // `moveVector` keeps its value after a ride ends, so the bike coasts on along its last
    // direction while the speed fades, at three times the rate it built up.
    transform()->SetPosition(transform()->position() + moveVector * tSpeed * dt);
}

void LVL_AIRPORT_MotorbikeBase::Update() {
    CharacterDrawer* d = spriteDrawer.Get();
    switch (state) {
        case MotorbikeState::WAIT: {
            // A drawer without a turn clip would never report one playing: its turn counts as over.
            const bool turning = d && d->GetClipByName(kTurnClip) && d->IsCutsceneAnimationIsPlaying(kTurnClip);
            if (turning) {
                // Remembers that the clip was seen running. Until then a clip that is not playing
                // may just not have begun, and must not be taken for a finished turn.
                isTurnAnimationStarted = true;
            } else if (isTurnAnimationStarted || !d || !d->GetClipByName(kTurnClip)) {
                // This branch runs on every frame of the pause, so the flag is needed to mirror
                // the sprite and draw the waiting time once per turn.
                if (!isTurnAnimationFinished) TurnEnd();
                // When TurnEnd has just chosen no pause, the timer equals the current time and the
                // ride starts in this same update.
                if (waitTimer <= static_cast<float>(eng::Time::Now())) StartRide();
            }
            break;
        }
        case MotorbikeState::SX:
            // Only x is compared, and passing the goal is enough; the bike need not hit the point
            // exactly.
            if (transform()->position().x < goalPos.x) state = MotorbikeState::TURN;
            break;
        case MotorbikeState::DX:
            if (transform()->position().x > goalPos.x) state = MotorbikeState::TURN;
            break;
        // Lasts a single update, since TurnStart itself moves the state on to WAIT.
        case MotorbikeState::TURN: TurnStart(); break;
        case MotorbikeState::DESTROYED: break;
    }
}

void LVL_AIRPORT_MotorbikeBase::StartRide() {
    if (CharacterDrawer* d = spriteDrawer.Get()) d->PlayCutsceneAnimation(RideClip());
    const CameraManager* cm = CameraManager::existing();
    const eng::Transform* cam = cm ? cm->gameCameraHandler() : nullptr;
    // Goals are measured from the camera, so the rides follow the view as it scrolls. Without a
    // camera the bike's own x takes its place.
    const float cx = cam ? cam->position().x : transform()->position().x;
    if (SpriteScaleX() < 0.0f) {
        // With the camera at x = 100, a bike facing smaller x gets a goal between 90 and 100, and
        // one facing greater x a goal between 105 and 115. The z range differs by heading as well.
        goalPos = {cx + eng::Random::Float(-10.0f, 0.0f), 0.0f, eng::Random::Float(-2.0f, 6.0f)};
        state = MotorbikeState::SX;
    } else {
        goalPos = {cx + eng::Random::Float(5.0f, 15.0f), 0.0f, eng::Random::Float(-1.0f, 5.0f)};
        state = MotorbikeState::DX;
    }
    // Unit length, so the pace lies in `tSpeed` alone. The direction is fixed for the whole ride.
    moveVector = (goalPos - transform()->position()).Normalized();
    AudioManager::PlayOneShot(kGasSound, gameObject());
}

void LVL_AIRPORT_MotorbikeBase::TurnStart() {
    isTurnAnimationFinished = false;
    eng::Vec3 p = transform()->localPosition();
    const float sx = SpriteScaleX();
    // Shifts the bike onwards in the direction it still faces; the sprite is mirrored later, in
    // TurnEnd.
    if (sx < 0.0f) p.x -= TurnStep();
    else if (sx > 0.0f) p.x += TurnStep();
    transform()->SetLocalPosition(p);
    // Must be cleared for each turn, or WAIT would take the previous turn's clip as proof that
    // this one has already played.
    isTurnAnimationStarted = false;
    if (CharacterDrawer* d = spriteDrawer.Get()) d->PlayCutsceneAnimation(kTurnClip);
    state = MotorbikeState::WAIT;
}

void LVL_AIRPORT_MotorbikeBase::TurnEnd() {
    isTurnAnimationFinished = true;
    TurnEndPlacement();
    const float now = static_cast<float>(eng::Time::Now());
    if (eng::Random::Int(0, 3) != 0) {
        // The timer holds a point in time, not a duration: at 20 s a draw of 2.5 lets the next
        // ride start at 22.5 s. A draw of 0 above skips both the pause and the idle clip.
        waitTimer = now + eng::Random::Float(1.5f, 3.5f);
        if (CharacterDrawer* d = spriteDrawer.Get()) d->PlayCutsceneAnimation(kIdleStopClip);
    } else {
        waitTimer = now;
    }
}

void LVL_AIRPORT_ENEMY_MOTORBIKE::TurnEndPlacement() {
    // Local units: (10, 0, 3) becomes (9.5, 0, 2.1). The next ride aims at a freshly drawn z.
    transform()->SetLocalPosition(transform()->localPosition() + eng::Vec3{-0.5f, 0.0f, -0.9f});
    MirrorSprite();
}

void LVL_AIRPORT_ENEMYFAT_MOTORBIKE::TurnEndPlacement() {
    // Mirrored first, because the shift below reads the new sign: a sprite that went from -1 to 1
    // moves the bike by +1.25 in x.
    MirrorSprite();
    eng::Vec3 p = transform()->localPosition();
    p.x += SpriteScaleX() >= 0.0f ? 1.25f : -1.25f;
    p.z -= 1.65f;
    transform()->SetLocalPosition(p);
}

void LVL_AIRPORT_MotorbikeBase::ShowIn(PlayerView& view) {
    // A wrecked bike is no longer offered as something to strike.
    if (state != MotorbikeState::DESTROYED) ShowToStrike(view, *this);
}

void LVL_AIRPORT_MotorbikeBase::OnTriggerEnter(eng::Collider* other) {
    Character* c = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (!c) return;
    CharacterState* s = c->currentState();
    // Skipping characters that are already in the hit state, or in no state at all, keeps one pass
    // of the bike from striking them again while they reel.
    if (!s || dynamic_cast<CharacterState_HITTED*>(s)) return;  // already reeling
    // A bike that is waiting or turning does no harm, even if it is still coasting.
    if (!Riding()) return;
    // The push has length 3 times that of the ride direction and does not depend on the current
    // speed.
    s->ProcessHit(this, moveVector * 3.0f, DamagerHitType::HEAVY);
    eng::Log::Info("OH NO UNA MOTO HA COLPITO " + c->gameObject()->name());
    AudioManager::PlayOneShot(soundHit, gameObject());
}

void LVL_AIRPORT_MotorbikeBase::ApplyDamage(float damage, const eng::Vec3& /*pushVector*/) {
    hp -= damage;
    // Hit points of exactly 0 still keep the bike going: 10 points and a hit of 10 leave it
    // riding, and the next hit wrecks it. The state test stops the wreck from being run twice.
    if (!(hp < 0.0f) || state == MotorbikeState::DESTROYED) return;
    if (CharacterDrawer* d = spriteDrawer.Get()) {
        // The drawer must leave the bike before the bike is destroyed, or the fall clip would
        // vanish along with it.
        d->transform()->SetParent(nullptr, true);
        d->PlayCutsceneAnimation(kFallClip);
    }
    OnWrecked();
    if (Character* rider = biker.Get()) {
        // The real rider is freed first and then switched on, so he goes on as a character of his
        // own when the bike is gone.
        rider->transform()->SetParent(nullptr, true);
        rider->gameObject()->SetActive(true);
    }
    // Tied to the bike so that it is destroyed with it and does not linger on the detached drawer.
    if (eng::ToolkitSprite* fake = fakeBiler.Get()) fake->transform()->SetParent(transform(), true);
    state = MotorbikeState::DESTROYED;
    eng::Destroy(gameObject());
}

void LVL_AIRPORT_ENEMY_MOTORBIKE::DestroyMotorbike() {
    // The component goes onto the drawer's object, not the bike's, because the drawer is what
    // outlasts the bike. `isPersistant` chooses which of the two it gets.
    CharacterDrawer* d = spriteDrawer.Get();
    if (!d) return;
    if (isPersistant) d->gameObject()->AddComponent<ClampInCameraArea>();
    else d->gameObject()->AddComponent<FlashDestroyer>();
}

// The attacking character is ignored, and so is the whole hit when no bike is linked.
void LVL_AIRPORT_ENEMY_MOTORBIKE_DAMAGE::ApplyDamage(float damage, const eng::Vec3& pushVector, Character*) {
    if (LVL_AIRPORT_ENEMY_MOTORBIKE* m = motorbike.Get()) m->ApplyDamage(damage, pushVector);
}

// Reports where the parent stands rather than this part's own place, which is used only when there
// is no parent.
eng::Vec3 LVL_AIRPORT_ENEMY_MOTORBIKE_DAMAGE::GetPosition() {
    const eng::Transform* p = transform()->parent();
    return p ? p->position() : transform()->position();
}

// Same forwarding as above, for a link of the other bike type.
void LVL_AIRPORT_ENEMYFAT_MOTORBIKE_DAMAGE::ApplyDamage(float damage, const eng::Vec3& pushVector, Character*) {
    if (LVL_AIRPORT_ENEMYFAT_MOTORBIKE* m = motorbike.Get()) m->ApplyDamage(damage, pushVector);
}

eng::Vec3 LVL_AIRPORT_ENEMYFAT_MOTORBIKE_DAMAGE::GetPosition() {
    const eng::Transform* p = transform()->parent();
    return p ? p->position() : transform()->position();
}

using Bike = LVL_AIRPORT_MotorbikeBase;

// The comma expression gives the variable its value of true; its purpose is the registration that
// runs while it is initialised.
static const bool kEnums = (eng::RegisterEnum<Bike::MotorbikeState>("LVL_AIRPORT_MotorbikeBase.MotorbikeState",
                                                                    {{"WAIT", Bike::MotorbikeState::WAIT},
                                                                     {"SX", Bike::MotorbikeState::SX},
                                                                     {"DX", Bike::MotorbikeState::DX},
                                                                     {"TURN", Bike::MotorbikeState::TURN},
                                                                     {"DESTROYED", Bike::MotorbikeState::DESTROYED}}),
                            true);

// Statics within one file are initialised from top to bottom, so the enum is known before the
// `state` field that uses it, and this base before the two bikes that name it as their parent.
static const auto kRegBase = eng::Register<Bike, eng::Component>("LVL_AIRPORT_MotorbikeBase")
                                 .Field("state", &Bike::state)
                                 .Field("spriteDrawer", &Bike::spriteDrawer)
                                 .Field("fakeBiler", &Bike::fakeBiler)
                                 .Field("biker", &Bike::biker)
                                 .Field("speed", &Bike::speed)
                                 .Field("soundHit", &Bike::soundHit)
                                 .Field("hp", &Bike::hp);
static const auto kRegBike = eng::Register<LVL_AIRPORT_ENEMY_MOTORBIKE, Bike>("LVL_AIRPORT_ENEMY_MOTORBIKE")
                                 .Field("isPersistant", &LVL_AIRPORT_ENEMY_MOTORBIKE::isPersistant);
static const auto kRegFat = eng::Register<LVL_AIRPORT_ENEMYFAT_MOTORBIKE, Bike>("LVL_AIRPORT_ENEMYFAT_MOTORBIKE");
// The damage parts are plain components, not bikes, so the `motorbike` field is their link to the
// bike that takes the hits.
static const auto kRegDamage =
    eng::Register<LVL_AIRPORT_ENEMY_MOTORBIKE_DAMAGE, eng::Component>("LVL_AIRPORT_ENEMY_MOTORBIKE_DAMAGE")
        .Field("motorbike", &LVL_AIRPORT_ENEMY_MOTORBIKE_DAMAGE::motorbike);
static const auto kRegFatDamage =
    eng::Register<LVL_AIRPORT_ENEMYFAT_MOTORBIKE_DAMAGE, eng::Component>("LVL_AIRPORT_ENEMYFAT_MOTORBIKE_DAMAGE")
        .Field("motorbike", &LVL_AIRPORT_ENEMYFAT_MOTORBIKE_DAMAGE::motorbike);

}  // namespace zot
