/*
 * Moves one box through its states. TakeInHand gives it to a boat, Shoot launches it, TargetHit
 * counts an impact, and touching the water runs Splash_CR, which ends in SetFloatState. The
 * methods coordinate through the state field, while the body switches between kinematic and
 * dynamic and the collider between trigger and solid. Update notes when a throw has really begun
 * to move, which the water contact depends on, and lays ripples while the box is under. The shadow
 * component copies the result in LateUpdate.
 */
#include "game/minigames/airboats/MGAirboats_BulletBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/minigames/airboats/MGAirboats.h"
#include "game/minigames/airboats/MGAirboats_Airboat.h"
#include "game/minigames/airboats/MGAirboats_Presentation.h"
#include "game/minigames/base/Minigame.h"

namespace zot {

namespace {
using BS = MGAirboats_BulletBox::AirboatsBulletState;
const eng::Vec3 kBoxScale{0.74925f, 0.9165f, 0.9165f};
// Two thirds of kBoxScale on each axis (0.74925 * 2/3 = 0.4995, 0.9165 * 2/3 = 0.611), so the dip
// shrinks the picture without distorting it.
const eng::Vec3 kDippedScale{0.4995f, 0.611f, 0.611f};
const eng::Quat kLyingFlat = eng::Quat::Euler(90, 0, 90);
}  // namespace

void MGAirboats_BulletBox::Start() {
    myRigidbody = gameObject()->GetComponent<eng::RigidBody>();
    myCollider = gameObject()->GetComponent<eng::Collider>();
}

void MGAirboats_BulletBox::PlayAt(const std::string& sfx) {
    AudioManager::PlayEvent(sfx, transform()->position(), 1.0f).Release();
}

// Hides both pictures while the box is carried; Shoot shows boxSprite again. Parent, body and
// collider are not touched here.
void MGAirboats_BulletBox::TakeInHand(MGAirboats_Airboat* boat) {
    myAirboat = boat;
    state = BS::IN_HAND;
    SetActive(floatingSpriteContainer, false);
    SetActive(boxSprite.Get(), false);
    PlayAt(sfxPickUp);
}

// The length of direction counts as well as its heading, since it is not normalised here: a length
// of 10 gives an impulse of 8.666.
void MGAirboats_BulletBox::Shoot(const eng::Vec3& direction) {
    state = BS::FLYING;
    const MGAirboats* game = MGAirboats::instance.Get();
    transform()->SetParent(game ? game->transform() : nullptr, true);
    if (eng::RigidBody* body = myRigidbody.Get()) {
        // A kinematic body ignores impulses, so it becomes dynamic before AddForce. Clearing the
        // velocity keeps old motion out of the throw.
        body->SetKinematic(false);
        body->SetVelocity({});
    }
    if (eng::Collider* c = myCollider.Get()) {
        // The collider must be solid for the water to be reported through OnCollisionEnter, as a
        // trigger gives no collision contacts.
        c->SetTrigger(false);
        c->SetEnabled(true);
    }
    if (eng::RigidBody* body = myRigidbody.Get()) body->AddForce(direction * SHOT_POWER, eng::ForceMode::Impulse);
    shooter = myAirboat;
    // Until Update sees the box moving, a water contact right at the launch is ignored.
    isFlyStarted = false;
    SetActive(boxSprite.Get(), true);
    PlayAt(sfxShot);
}

// With hp at 2 a hit leaves 1 and the box plays on; with hp at 1 it reaches 0, and the box is
// switched off as BROKEN.
void MGAirboats_BulletBox::TargetHit() {
    hp -= 1;
    if (hp <= 0) {
        state = BS::BROKEN;
        gameObject()->SetActive(false);
        PlayAt(sfxCrash);
        return;
    }
    // EXPLODING still counts as Airborne, so a box that has struck a boat can go on to splash and
    // float again.
    if (state == BS::FLYING) state = BS::EXPLODING;
    PlayAt(sfxHit);
}

// Stops the box where it is and holds it there as a kinematic body. The trigger collider lets
// boats overlap it instead of bumping into it.
void MGAirboats_BulletBox::SetFloatState() {
    if (eng::RigidBody* body = myRigidbody.Get()) {
        body->SetVelocity({});
        body->SetKinematic(true);
    }
    state = BS::FLOATING;
    if (eng::Collider* c = myCollider.Get()) c->SetTrigger(true);
    SetFloatGfx(true);
}

void MGAirboats_BulletBox::SetFloatGfx(bool floating) {
    SetActive(floatingSpriteContainer, floating);
    SetActive(boxSprite.Get(), !floating);
}

void MGAirboats_BulletBox::SetUnderWaterGfx(bool under) {
    if (eng::ToolkitSprite* s = boxSprite.Get()) s->SetColor(under ? underWaterColor : eng::Color::white());
}

void MGAirboats_BulletBox::SetFlyingGfx(bool flying) { SetActive(boxSprite.Get(), flying); }

void MGAirboats_BulletBox::Update() {
    const Minigame* m = Minigame::currentMinigame.Get();
    if (m && m->IsPaused()) return;
    const eng::RigidBody* body = myRigidbody.Get();
    if (!body) return;
    // Once set, this stays true until the next Shoot, even if the box slows down again.
    if (Airborne() && body->speed() > 0.1f) isFlyStarted = true;
    if (state == BS::UNDERWATER) {
        // Adds up distance, not time: at speed 2 with 0.1 s frames each frame adds 0.2, so the
        // default 0.666 is passed on the fourth frame, at 0.8.
        wwCounter += body->speed() * eng::Time::Delta();
        if (wwCounter > wwFrequency) {
            // The ripple goes one unit behind the box, against its direction of travel.
            if (MGAirboats_WaterRipples* pool = MGAirboats_WaterRipples::instance.Get())
                pool->GetOne(transform()->position() - body->velocity().Normalized());
            wwCounter = 0;
        }
    }
}

void MGAirboats_BulletBox::OnCollisionEnter(const eng::Collision& c) {
    // The UNDERWATER test keeps a second contact from starting another Splash_CR while one is
    // still running.
    if (!c.collider || c.collider != waterCollider.Get() || !isFlyStarted || state == BS::UNDERWATER) return;
    StartRoutine(Splash_CR());
    PlayAt(sfxSplash);
}

// Runs for about 0.73 s in three waits. The box may be destroyed during a wait, so self is tested
// after each one before a member is touched.
eng::Routine MGAirboats_BulletBox::Splash_CR() {
    eng::Ref<MGAirboats_BulletBox> self(this);
    PlaySplashAnimation();
    auto halve = [this] {
        if (eng::RigidBody* body = myRigidbody.Get()) body->SetVelocity(body->velocity() * 0.5f);
    };
    // Together with the later call this leaves a quarter of the speed, other forces aside: 8
    // becomes 4, then 2. SetFloatState then stops the rest.
    halve();
    // Set before the first wait, so that further water contacts are refused and Update starts
    // laying ripples at once.
    state = BS::UNDERWATER;
    SetUnderWaterGfx(true);
    co_await eng::Seconds(0.0666f);
    if (self == nullptr) co_return;
    transform()->SetRotation(kLyingFlat);
    eng::ToolkitSprite* pic = boxSprite.Get();
    if (pic) {
        pic->transform()->SetLocalScale(kBoxScale);
        // Slightly shorter than the 0.333 s wait that follows, so the shrinking ends before the
        // tween back to full size begins.
        eng::Tweens::Scale(pic->transform(), kDippedScale, 0.332f);
    }
    co_await eng::Seconds(0.333f);
    if (self == nullptr) co_return;
    if (pic) eng::Tweens::Scale(pic->transform(), kBoxScale, 0.332f);
    halve();
    co_await eng::Seconds(0.333f);
    if (self == nullptr) co_return;
    SetUnderWaterGfx(false);
    // The body stays dynamic during the waits and may have turned, so it is laid flat again before
    // it is frozen.
    transform()->SetRotation(kLyingFlat);
    if (pic) pic->transform()->SetLocalScale(eng::Vec3::one() * 1.222f);
    SetFloatState();
}

void MGAirboats_BulletBox::PlaySplashAnimation() {
    // A hide still pending from an earlier splash would switch this one off too soon.
    StopRoutine(_stopSplash);
    eng::SpriteAnimator* bot = waterSplashBot.Get();
    eng::SpriteAnimator* top = waterSplashTop.Get();
    eng::ToolkitSprite* pic = boxSprite.Get();
    if (bot && pic) {
        // Moves the parent of the lower splash when it has one, so whatever hangs under that
        // parent comes along.
        eng::Transform* holder = bot->transform()->parent() ? bot->transform()->parent() : bot->transform();
        holder->SetParent(pic->transform()->parent(), true);
        _splashPos = pic->transform()->position() + eng::Vec3::forward() * 0.9666f;
        holder->SetPosition(_splashPos);
    }
    for (eng::SpriteAnimator* a : {top, bot})
        if (a) {
            a->gameObject()->SetActive(true);
            a->PlayOnce();
        }
    _stopSplash = StartRoutine(StopSplash_CR());
}

eng::Routine MGAirboats_BulletBox::StopSplash_CR() {
    co_await eng::Seconds(0.666f);
    StopSplashAnimation();
}

void MGAirboats_BulletBox::StopSplashAnimation() {
    SetActive(waterSplashTop.Get(), false);
    SetActive(waterSplashBot.Get(), false);
}

// Takes x and z from the box but keeps the shadow's own height: a box at (3, 4, 5) and a shadow at
// height 0.2 give (3, 0.2, 5).
void MGAirboats_BulletBox_Shadow::LateUpdate() {
    eng::ToolkitSprite* shadow = mySpriteRenderer.Get();
    const eng::ToolkitSprite* pic = myBoxGfx.Get();
    const MGAirboats_BulletBox* box = myBox.Get();
    if (!shadow || !box) return;
    const bool shown = pic && pic->gameObject()->activeInHierarchy() && pic->enabled() && pic->color().a > 0.9f;
    shadow->SetEnabled(shown);
    if (!shown) return;
    // A sprite id is only meaningful within its own collection, so it is copied only when both
    // sprites share one.
    if (pic->spriteId() != shadow->spriteId() && pic->collection() == shadow->collection())
        shadow->SetSprite(pic->spriteId());
    const eng::Vec3 b = box->transform()->position();
    myPos = {b.x, shadow->transform()->position().y, b.z};
    shadow->transform()->SetPosition(myPos);
}

// The comma expression makes the registration run while statics are initialised; the bool itself
// only serves as a place to hang it.
static const bool kEnums =
    (eng::RegisterEnum<BS>("MGAirboats_BulletBox.AirboatsBulletState", {{"FLOATING", BS::FLOATING},
                                                                        {"IN_HAND", BS::IN_HAND},
                                                                        {"FLYING", BS::FLYING},
                                                                        {"EXPLODING", BS::EXPLODING},
                                                                        {"BROKEN", BS::BROKEN},
                                                                        {"UNDERWATER", BS::UNDERWATER}}),
     true);

static const auto kReg = eng::Register<MGAirboats_BulletBox, eng::Component>("MGAirboats_BulletBox")
                             .Field("state", &MGAirboats_BulletBox::state)
                             .Field("hp", &MGAirboats_BulletBox::hp)
                             .Field("floatingSpriteContainer", &MGAirboats_BulletBox::floatingSpriteContainer)
                             .Field("boxSprite", &MGAirboats_BulletBox::boxSprite)
                             .Field("underWaterColor", &MGAirboats_BulletBox::underWaterColor)
                             .Field("waterSplashTop", &MGAirboats_BulletBox::waterSplashTop)
                             .Field("waterSplashBot", &MGAirboats_BulletBox::waterSplashBot)
                             .Field("waterCollider", &MGAirboats_BulletBox::waterCollider);

static const auto kRegShadow = eng::Register<MGAirboats_BulletBox_Shadow, eng::Component>("MGAirboats_BulletBox_Shadow")
                                   .Field("mySpriteRenderer", &MGAirboats_BulletBox_Shadow::mySpriteRenderer)
                                   .Field("myBoxGfx", &MGAirboats_BulletBox_Shadow::myBoxGfx)
                                   .Field("myBox", &MGAirboats_BulletBox_Shadow::myBox);

}  // namespace zot
