/*
 * Splits a boat's work between two loops that meet in tAxisX and tAxisY: Update fills them from a
 * person or from Update_CPU, and FixedUpdate turns them into force and torque. A hit only lowers
 * hp and redraws the bar; the next running Update finds hp at zero and calls Destroyed, once.
 * myBox links pickup to throw: OnTriggerEnter sets it, Shoot clears it. Start has to come before
 * both loops, because it finds the body and records the water height and the full hit points that
 * later steps measure against. The static rules near the top change no boat.
 */
#include "game/minigames/airboats/MGAirboats_Airboat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/minigames/airboats/MGAirboats.h"
#include "game/minigames/airboats/MGAirboats_BulletBox.h"
#include "game/minigames/airboats/MGAirboats_Presentation.h"
#include "game/minigames/airboats/MGAirboats_SpriteRotation.h"
#include "game/minigames/base/MGPlayerUI.h"
#include "game/save/Options.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMGInput.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"
#include "game/ui/touch/MultiTouchButton.h"

namespace zot {

namespace {
using BS = MGAirboats_BulletBox::AirboatsBulletState;

// False with no current minigame, while it is paused and before it has started. Update and
// FixedUpdate both ask this, so input and forces stop together.
bool Playing() {
    const Minigame* m = Minigame::currentMinigame.Get();
    return m && !m->IsPaused() && m->isStarted;
}

void ShowSprite(const eng::Ref<eng::ToolkitSprite>& s, bool on) { SetActive(s.Get(), on); }
}  // namespace

// ---- the rules ----

float MGAirboats_Airboat::SignedAngleBetweenVector3(const eng::Vec3& a, const eng::Vec3& b) {
    const float lengths = a.Length() * b.Length();
    float theta = 0.0f;
    // A vector of almost no length has no direction, so theta stays 0 instead of being divided by
    // zero.
    if (lengths >= 1e-15f) {
        // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
        const float c = std::clamp(eng::Vec3::Dot(a, b) / lengths, -1.0f, 1.0f);
        theta = std::acos(c) * 180.0f / eng::Mathf::PI;
    }
    // The cross product with up gives a sideways axis, and the side of it on which b lies gives
    // the sign. With a = (1,0,0) the axis is (0,0,1), so b = (0,0,1) returns -90 and b = (0,0,-1)
    // returns 90. Exactly opposite vectors have a dot of 0 and return -180.
    const float s = eng::Vec3::Dot(b, eng::Vec3::Cross(a, eng::Vec3::up())) < 0.0f ? -1.0f : 1.0f;
    return -s * theta;
}

float MGAirboats_Airboat::StartingHp(bool party, int difficulty, int boatId, float current) {
    if (party) return 5;
    const bool heroes = boatId == 0;
    switch (difficulty) {
        case 0: return heroes ? 6.0f : 1.0f;
        case 1: return heroes ? 6.0f : 2.0f;
        case 2: return heroes ? 4.0f : 2.0f;
        default: return current;
    }
}

int MGAirboats_Airboat::HpBarIndex(float hpLeft, float barMaxHp) {
    if (barMaxHp <= 0.0f) return 0;
    // The cast drops the fraction. On a bar of 5, 4 points give 6 - 4.8 = 1.2, picture 1, and 1
    // point gives 4.8, picture 4. Zero points give 6, which the clamp brings back to 5, the last
    // valid picture.
    return std::clamp(static_cast<int>(6.0f - hpLeft * 6.0f / barMaxHp), 0, 5);
}

eng::Color MGAirboats_Airboat::HpBarColor(float ratio) {
    // Green does not fade evenly: it is full above half and drops to the ratio itself at half. A
    // ratio of 0.6 gives red 0.8 and green 1; 0.5 gives red 1 and green 0.5.
    const float green = ratio <= 0.5f ? ratio : 1.0f;
    const float red = ratio > 0.5f ? (1.0f - ratio) * 2.0f : 1.0f;
    return {red, green, 0.0f, 1.0f};
}

eng::Vec3 MGAirboats_Airboat::ThrowDirection(const eng::Vec3& right, float charge) {
    // Only the forward part grows with the charge; the lift stays at about 0.3. No charge gives 1
    // forward, and a charge of 1.666 gives 2.666, so the same lift makes a flatter path.
    return right * (charge + 1.0f) + eng::Vec3::up() / 3.333f;
}

float MGAirboats_Airboat::Thrust(float speed, float axisY) {
    // At the default moveSpeed of 6.666 full throttle gives a force of 1, and full reverse about
    // -0.87.
    if (axisY > 0.1f) return speed * axisY / 6.666f;
    if (axisY < -0.1f) return speed * axisY / 7.666f;
    return 0.0f;
}

float MGAirboats_Airboat::SteerTorque(float torque, float axisX, float speed) {
    if (axisX <= 0.1f && axisX >= -0.1f) return 0.0f;
    // The lower speed bound lets a boat at rest still turn. With the default torque of 16.333 and
    // full steering, the result runs from about 0.41 at speed 1.666 or less to about 0.57 at 2.333
    // or more.
    return std::clamp(axisX, -1.666f, 1.666f) * torque * std::clamp(speed, 1.666f, 2.333f) / 66.66f;
}

// ---- the boat ----

int MGAirboats_Airboat::DrivingSlot() const {
    const Minigame* m = MGAirboats::instance.Get();
    return m && !m->IsPartyGame && id == 0 ? gunnerPlayerID : id;
}

bool MGAirboats_Airboat::DrivenByHuman() const {
    // The clamp keeps the lookup within slots 0 to 3 whatever id the boat carries.
    return PlayerManager::player(std::clamp(DrivingSlot(), 0, 3)).controller == Player::CONTROLLER::HUMAN;
}

// Update reads this stored answer and does not ask the slot again, so this has to be called anew
// when a seat changes between person and computer.
void MGAirboats_Airboat::CheckAndSetIsCPU() { cpuTest = !DrivenByHuman(); }

eng::Vec3 MGAirboats_Airboat::Right() const { return transform()->right(); }

void MGAirboats_Airboat::Start() {
    myRigidbody = gameObject()->GetComponent<eng::RigidBody>();
    if (!myCollider.Get()) {
        // Takes the first solid collider; the triggers on the same object are passed over.
        for (auto* c : gameObject()->GetComponents<eng::Collider>())
            if (!c->isTrigger()) {
                myCollider = c;
                break;
            }
    }
    startingY = transform()->position().y;
    const MGAirboats* game = MGAirboats::instance.Get();
    const bool party = game && game->IsPartyGame;
    const Options* options = Options::instance();
    // Without options the middle difficulty, 1, applies. hp must be set before InitHpBar, which
    // takes it as the full length of the bar.
    hp = StartingHp(party, options ? options->difficultyIndex() : 1, id, hp);
    maxHP = hp;
    InitHpBar();
    CheckAndSetIsCPU();
    if (eng::ToolkitSprite* bar = playerBar.Get()) {
        eng::Color c = ZotCONSTS::Get().PLAYER_COLORS[static_cast<std::size_t>(std::clamp(id, 0, 3))];
        // In a story level only the heroes' boat keeps a player colour; its opponents get white.
        if (!party && id != 0) c = eng::Color::white();
        c.a = party ? 0.5f : 0.75f;
        bar->SetColor(c);
    }
    _engineEventIstance = AudioManager::PlayEvent("event:/Minigames/Airboat/Engine", transform(), 1.0f, false);
    // The engine sound starts at zero here, and Update then feeds it the throttle.
    _engineEventIstance.SetParameter(_engineParam, 0.0f);
    achievementMoveForwardUsed = false;
    Update_CharSprite();
}

void MGAirboats_Airboat::InitHpBar() {
    if (eng::ToolkitSprite* frame = hpBarSprite.Get()) _hpBarStartScale = frame->transform()->localScale();
    hpBarCurrentScale = _hpBarStartScale;
    _hpBarMaxhp = hp;
}

void MGAirboats_Airboat::Update() {
    if (!Playing() || isDestroyed) return;
    // Cleared before the hp test, so a boat that goes out leaves both axes at zero. FixedUpdate
    // does not look at isDestroyed, and with zero axes it only applies the coasting drag.
    tAxisX = tAxisY = 0;
    if (hp <= 0) {
        Destroyed();
        return;
    }
    if (cpuTest) Update_CPU();
    else HumanInput();
    const eng::Vec3 p = transform()->position();
    // Contacts can push the body up or down; this puts it back at its starting height and keeps x
    // and z.
    if (p.y != startingY) {
        transform()->SetPosition({p.x, startingY, p.z});
    }
    Update_CharSprite();
    UpdateWaterRipples();
    // The absolute value makes reversing sound like driving forward. The sound follows the
    // throttle, not the speed.
    _engineEventIstance.SetParameter(_engineParam, std::fabs(tAxisY));
    UpdateLastHpBar();
}

void MGAirboats_Airboat::HumanInput() {
    using BS = InputState::ButtonState;
    MobileMGInput* touch = Minigame::TouchInput();
    const eng::InputPlayer* input = touch ? nullptr : eng::Input::Player(DrivingSlot());
    const bool carrying = myBox.Get() != nullptr;
    BS throwButton = BS::OFF;
    if (touch) {
        // On the touch controls the stick steers, the action button brakes and the grab button drives on.
        const InputState& in = touch->state();
        tAxisX = in.moveVector.x;
        // Grab is tested first, so holding both buttons drives forward.
        tAxisY = in.grab == BS::PRESSING ? 1.0f : in.attack0 == BS::PRESSING ? -1.0f : 0.0f;
        if (in.grab == BS::PRESSING) achievementMoveForwardUsed = true;
        throwButton = in.attack1;
        // The throw button is there only while there is a box to throw. It is found by its name, not by
        // its place in the set, so that a set laid out in another order hides the throw and not the drive.
        if (MobileMultiTouchButtons* set = touch->mobileMultiTouchBtns.Get())
            if (MultiTouchButton* b = set->Find(MobileInputManager::GetMobileAction("Attack1")))
                b->gameObject()->SetActive(carrying);
    } else {
        tAxisX = input ? input->GetAxis("SteeringX") : 0.0f;
        tAxisY = input ? input->GetAxis("AcceleratorY") : 0.0f;
        if (const Options* o = Options::instance(); o && o->invertY && o->invertY->boolValue()) tAxisY = -tAxisY;
        // The press and release edges are tested before the held state, so the frame of a press
        // reads as DOWN and can start a charge.
        if (input)
            throwButton = input->GetButtonDown("Attack1") ? BS::DOWN
                          : input->GetButtonUp("Attack1") ? BS::UP
                          : input->GetButton("Attack1")   ? BS::PRESSING
                                                          : BS::OFF;
    }
    // Tested after the inversion, so it judges the direction the boat is really driven in.
    if (DrivesForward(tAxisY)) achievementMoveForwardUsed = true;
    // One step at most per frame: a press starts the charge, held frames grow it and the release
    // throws. Picking up a box with the button already held starts nothing; that needs a new
    // press. Past MAX_CHARGE the box is thrown without a release.
    if (!isChargingShoot && carrying && throwButton == BS::DOWN) {
        StartCharge();
    } else if (isChargingShoot && carrying && throwButton == BS::UP) {
        Shoot();
    } else if (isChargingShoot && carrying && throwButton == BS::PRESSING) {
        ChargeStep();
        if (chargeTime > MAX_CHARGE) Shoot();
    }
}

void MGAirboats_Airboat::StartCharge() {
    isChargingShoot = true;
    chargeTime = 0;
    SetActive(crosshair, true);
}

void MGAirboats_Airboat::ChargeStep() {
    // Placed before the time is added, so the first step puts the crosshair 1 unit ahead. At a
    // charge of 1.666 it stands about 5.4 ahead.
    if (eng::GameObject* c = crosshair.Get()) c->transform()->SetLocalPosition({CrosshairDistance(chargeTime), 0, 0});
    chargeTime += eng::Time::Delta();
}

void MGAirboats_Airboat::Shoot() {
    isChargingShoot = false;
    // The throw reads chargeTime, so the reset has to come after it. Clearing myBox then lets
    // OnTriggerEnter take the next box.
    if (MGAirboats_BulletBox* box = myBox.Get()) box->Shoot(ThrowDirection(Right(), chargeTime));
    myBox = nullptr;
    chargeTime = 0;
    SetActive(crosshair, false);
}

void MGAirboats_Airboat::FixedUpdate() {
    eng::RigidBody* body = myRigidbody.Get();
    if (!body || !Playing()) return;
    const float thrust = Thrust(moveSpeed, tAxisY);
    if (thrust != 0.0f) {
        body->AddForce(Right() * thrust);
        // Less drag under thrust than when coasting, so a boat slows sooner once the throttle is
        // released.
        body->SetDrag(0.7666f);
    } else {
        body->SetDrag(1.0666f);
    }
    const float turn = SteerTorque(torqueSpeed, tAxisX, body->speed());
    if (turn != 0.0f) body->AddTorque(eng::Vec3::up() * turn);
    // Steering alone triggers this; driving straight ahead leaves the portrait and icon showing.
    if (tAxisX != 0.0f && !firstMovementDone) FirstMovementDone();
}

// Fades out the seat's portrait and icon over 1.666 seconds. The flag is set first, and
// FixedUpdate checks it, so the fade starts once.
void MGAirboats_Airboat::FirstMovementDone() {
    firstMovementDone = true;
    if (MGPlayerUI* ui = myUI.Get()) {
        for (eng::ToolkitSprite* s : {ui->portraitSpriteRenderer.Get(), ui->iconSpriteRenderer.Get()})
            if (s) eng::Tweens::MemberAlpha(s, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor, 0.0f, 1.666f);
    }
}

void MGAirboats_Airboat::Update_CharSprite() {
    MGAirboats_CharacterGfx* crew = characterGfx.Get();
    if (!crew) return;
    // The picture follows myBox alone, so pickup and throw need no call of their own: Update
    // refreshes it each running frame.
    const bool loaded = myBox.Get() != nullptr;
    SetActive(crew->loading.Get(), loaded);
    SetActive(crew->idle.Get(), !loaded);
    SetActive(crew->fire.Get(), false);
}

void MGAirboats_Airboat::OnTriggerEnter(eng::Collider* other) {
    // A boat that already carries a box, or is out, picks up nothing.
    if (!other || myBox.Get() || isDestroyed) return;
    MGAirboats_BulletBox* box = other->gameObject()->GetComponent<MGAirboats_BulletBox>();
    if (!box || box->state != BS::FLOATING) return;
    myBox = box;
    box->TakeInHand(this);
    box->transform()->SetParent(transform(), true);
    box->transform()->SetLocalPosition(eng::Vec3::up() * 1.5f);
    // With its collider off, the carried box does not push against the hull it rides on.
    if (eng::Collider* c = box->myCollider.Get()) c->SetEnabled(false);
}

void MGAirboats_Airboat::OnCollisionEnter(const eng::Collision& c) {
    eng::GameObject* other = c.gameObject;
    if (!other) return;
    MGAirboats_BulletBox* box = other->GetComponent<MGAirboats_BulletBox>();
    // Whoever threw the box, it counts as long as it is still flying. TargetHit is told first,
    // then the boat pays.
    if (box && box->state == BS::FLYING) {
        box->TargetHit();
        // A boat without a bar frame keeps its hit points; the contact ends here.
        if (!hpBarSprite.Get()) return;
        hp = std::max(hp - 1.0f, 0.0f);
        OnHitSuffered();
        if (eng::GameObject* tpl = hitFxTemplate.Get()) {
            if (eng::GameObject* fx =
                    eng::Instantiate(tpl, box->transform()->position(), tpl->transform()->rotation(), nullptr)) {
                // The effect appears where the box struck, then rides along with the boat for its
                // one second.
                fx->transform()->SetParent(transform(), true);
                fx->SetActive(true);
                eng::Destroy(fx, 1.0f);
            }
        }
        UpdateHpBar();
        return;
    }
    if (other->GetComponent<MGAirboats_Airboat>()) {
        AudioManager::PlayEvent(sfxImpact, c.contacts.empty() ? transform()->position() : c.contacts.front().point,
                                c.relativeVelocity.Length())
            .Release();
        return;
    }
    if (other->layer() == WALL_LAYER && enableAntiWallStuck && myRigidbody.Get()) {
        eng::Vec3 n = c.contacts.empty() ? eng::Vec3() : c.contacts.front().normal;
        n = n.Length() > 1e-5f ? n.Normalized() : eng::Vec3();
        const eng::Vec3 v = c.relativeVelocity;
        // Mirrors the contact velocity about the wall's normal. Without a contact point n is zero
        // and d is simply -v.
        const eng::Vec3 d = n * (2.0f * eng::Vec3::Dot(v, n)) - v;
        // The kick grows with the angle between heading and d: 90 degrees give an impulse of about
        // 0.15.
        myRigidbody->AddTorque(eng::Vec3::up() * (SignedAngleBetweenVector3(Right(), d) * 0.001666f),
                               eng::ForceMode::Impulse);
        AudioManager::PlayOneShot(sfxGrassImpact, gameObject());
    }
}

void MGAirboats_Airboat::OnCollisionStay(const eng::Collision& c) {
    MGAirboats_BulletBox* box = c.gameObject ? c.gameObject->GetComponent<MGAirboats_BulletBox>() : nullptr;
    if (!box || box->state != BS::EXPLODING) return;
    eng::RigidBody* body = box->myRigidbody.Get();
    const eng::Vec3 away = box->transform()->position() - transform()->position();
    // Repeats while the contact lasts, pushing the exploding box away from the hull. Centres that
    // coincide give no direction, so they are skipped.
    if (body && away.Length() >= 1e-5f) body->AddForce(away.Normalized() * 0.111f, eng::ForceMode::Impulse);
}

void MGAirboats_Airboat::OnHitSuffered() {
    MGAirboats_SpriteRotation* hull = airboatGfx.Get();
    eng::ToolkitSprite* s = hull ? hull->mySprite.Get() : nullptr;
    if (!s) return;
    s->SetColor({1, 0, 0, 1});
    // A second hit during the fade would leave two tweens writing the same colour, so the running
    // one is ended first. The hull stays red for 0.1 seconds and then fades to white.
    _hitTween.Kill();
    _hitTween = eng::Tweens::Member<eng::Color>(s, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor,
                                                eng::Color::white(), 0.2666f)
                    .SetDelay(0.1f);
    eng::Tweens::ShakePosition(s->transform(), 0.0666f, 0.666f, 1, 90.0f);
}

void MGAirboats_Airboat::UpdateHpBar() {
    eng::ToolkitSprite* frame = hpBarSprite.Get();
    eng::ToolkitSprite* bar = hpBar.Get();
    if (!frame || !frame->gameObject()->activeInHierarchy()) return;
    // At zero the bar, player marker and crosshair are only hidden; Update is what puts the boat
    // out.
    if (hp <= 0) {
        SetActive(frame, false);
        SetActive(bar, false);
        SetActive(playerBar.Get(), false);
        SetActive(crosshair, false);
        return;
    }
    // Three seconds of flicker, counted down by UpdateLastHpBar.
    hpDepletedFxTimer = 3;
    _hpPercentege = hp / _hpBarMaxhp;
    if (!bar) return;
    // Copied before the new picture is set, so the copy still shows the level before the hit while
    // the real bar already shows the new one.
    eng::GameObject* copy = eng::Instantiate(bar->gameObject(), bar->transform()->parent());
    const int index = HpBarIndex(hp, _hpBarMaxhp);
    // Without a game instance the size counts as 0, so the list is not touched; a list that is too
    // short leaves the old picture.
    if (index < static_cast<int>(MGAirboats::instance.Get() ? MGAirboats::instance->HpSpriteList.size() : 0))
        bar->SetSprite(MGAirboats::instance->HpSpriteList[static_cast<std::size_t>(index)]);
    eng::Tweens::ShakePosition(bar->transform(), 0.1f, 0.1f, 1, 90.0f);
    currentHpColor = HpBarColor(_hpPercentege);
    bar->SetColor(currentHpColor);
    if (copy) StartRoutine(HitBarCopy_CR(copy));
}

eng::Routine MGAirboats_Airboat::HitBarCopy_CR(eng::Ref<eng::GameObject> copy) {
    auto* s = copy.Get() ? copy->GetComponent<eng::ToolkitSprite>() : nullptr;
    if (!s) co_return;
    // One step higher in the sorting order draws the copy over the real bar.
    s->SetSortingOrder(s->sortingOrder() + 1);
    eng::Tweens::Member<eng::Color>(s, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor,
                                    eng::Color(1, 0, 0, 1), 0.3666f);
    eng::Tweens::ShakePosition(s->transform(), 0.3666f, 0.4666f, 3, 90.0f);
    co_await eng::Seconds(0.3666f);
    // The copy can be destroyed during the wait, for instance along with its boat, so the
    // reference is tested again after each pause.
    if (copy == nullptr) co_return;
    eng::Tweens::Member<eng::Color>(s, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor,
                                    eng::Color(0, 0, 0, 0), 0.2666f);
    eng::Tweens::Scale(s->transform(), s->transform()->localScale() * 1.2f, 0.2666f);
    co_await eng::Seconds(0.2666f);
    if (copy != nullptr) eng::Destroy(copy.Get());
}

void MGAirboats_Airboat::UpdateLastHpBar() {
    eng::ToolkitSprite* bar = hpBar.Get();
    if (!bar) return;
    // The exact comparison works because StartingHp sets whole numbers and each hit takes one
    // whole point. This branch comes first, so the last point pulses between red and white for as
    // long as it lasts, in place of the flicker.
    if (hp == 1.0f) {
        const float s = std::sin(static_cast<float>(eng::Time::Now()) * 16.666f);
        bar->SetColor({1, s, s, 1});
    } else if (hpDepletedFxTimer > 0) {
        hpDepletedFxTimer -= eng::Time::Delta();
        if (hpDepletedFxTimer <= 0) {
            hpDepletedFxTimer = 0;
            bar->SetColor(currentHpColor);
        } else {
            // Shifts all three channels together by up to half either way, so the bar flickers
            // brighter and darker around its own colour.
            const float w = std::sin((hpDepletedFxTimer + 1.0f) * 6.666f) * 0.5f;
            bar->SetColor({currentHpColor.r + w, currentHpColor.g + w, currentHpColor.b + w, 1});
        }
    }
}

void MGAirboats_Airboat::Destroyed() {
    isDestroyed = true;
    // The position in this list is the order of going out, on which the score depends, so a boat
    // may be added only once. Update's isDestroyed test sees to that.
    if (MGAirboats* game = MGAirboats::instance.Get()) game->AirboatDestroyedList.emplace_back(this);
    ShowSprite(mySmoke, true);
    _engineEventIstance.Stop(eng::AudioStopMode::AllowFadeout);
}

void MGAirboats_Airboat::UpdateWaterRipples() {
    const eng::RigidBody* body = myRigidbody.Get();
    if (!body) return;
    // Adds up distance, not time: at speed 2 and the default wwFrequency of 0.666 a ripple comes
    // about every third of a second, and a boat at rest makes none.
    wwCounter += body->speed() * eng::Time::Delta();
    if (wwCounter <= wwFrequency) return;
    wwCounter = 0;
    if (MGAirboats_WaterRipples* pool = MGAirboats_WaterRipples::instance.Get())
        pool->GetOne(transform()->position() - body->velocity().Normalized());
}

void MGAirboats_Airboat::OnDestroy() {
    // Destroyed lets the sound fade, but here the boat itself is going, so it is cut at once and
    // the instance held since Start is released.
    _engineEventIstance.Stop(eng::AudioStopMode::Immediate);
    _engineEventIstance.Release();
}

// The comma expression exists to run the registration during static initialisation. Initialisers
// in one source file run in order, so the enum is known before the class below registers its
// ai_state field.
static const bool kEnums = (eng::RegisterEnum<MGAirboats_Airboat::AI_rboat>(
                                "MGAirboats_Airboat.AI_rboat", {{"IDLE", MGAirboats_Airboat::AI_rboat::IDLE},
                                                                {"RELOAD", MGAirboats_Airboat::AI_rboat::RELOAD},
                                                                {"FIGHT", MGAirboats_Airboat::AI_rboat::FIGHT},
                                                                {"ESCAPING", MGAirboats_Airboat::AI_rboat::ESCAPING}}),
                            true);

// The strings are keys separate from the member names, so renaming a member does not change its
// key.
static const auto kReg = eng::Register<MGAirboats_Airboat, MGPlayer>("MGAirboats_Airboat")
                             .Field("myUI", &MGAirboats_Airboat::myUI)
                             .Field("crosshair", &MGAirboats_Airboat::crosshair)
                             .Field("hp", &MGAirboats_Airboat::hp)
                             .Field("maxHP", &MGAirboats_Airboat::maxHP)
                             .Field("moveSpeed", &MGAirboats_Airboat::moveSpeed)
                             .Field("torqueSpeed", &MGAirboats_Airboat::torqueSpeed)
                             .Field("hpBarSprite", &MGAirboats_Airboat::hpBarSprite)
                             .Field("hpBar", &MGAirboats_Airboat::hpBar)
                             .Field("playerBar", &MGAirboats_Airboat::playerBar)
                             .Field("mySmoke", &MGAirboats_Airboat::mySmoke)
                             .Field("ai_state", &MGAirboats_Airboat::ai_state)
                             .Field("startAimRange", &MGAirboats_Airboat::startAimRange)
                             .Field("startAimAngle", &MGAirboats_Airboat::startAimAngle)
                             .Field("shootAimCursorDistance", &MGAirboats_Airboat::shootAimCursorDistance)
                             .Field("ai_waitAfterReload", &MGAirboats_Airboat::ai_waitAfterReload)
                             .Field("enableAntiWallStuck", &MGAirboats_Airboat::enableAntiWallStuck)
                             .Field("hitFxTemplate", &MGAirboats_Airboat::hitFxTemplate)
                             .Field("ai_target_airboat", &MGAirboats_Airboat::ai_target_airboat);

}  // namespace zot
