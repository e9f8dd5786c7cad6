/*
 * Runs one boat through a frame: the weights on board are summed into a balance, which tilts the
 * hull and slides the piles, and after that the losses, the distance and the random events are
 * worked out. The order inside Update matters, since later steps read what earlier ones wrote. The
 * danger timer closes a loop across frames: the sign step at the end advances it, and the next
 * frame's loss step reads it. The minigame singleton decides whether the boat runs and is told
 * when it arrives or is empty.
 */
#include "game/minigames/bananaboat/Bananaboat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/bananaboat/BananaboatBanana.h"
#include "game/minigames/bananaboat/BananaboatEffects.h"
#include "game/minigames/bananaboat/BananaboatObstacle.h"
#include "game/minigames/bananaboat/BananaboatWeight.h"
#include "game/minigames/bananaboat/MGBananaboat.h"
#include "game/minigames/bananaboat/MGBananaboat_Player.h"
#include "game/save/Options.h"

namespace zot {

namespace {
// Ignores null and anything already listed. A weight listed twice would be summed twice into the
// balance.
template <class T>
void AddOnce(std::vector<eng::Ref<T>>& list, T* item) {
    if (!item) return;
    for (const auto& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveFrom(std::vector<eng::Ref<T>>& list, T* item) {
    list.erase(std::remove_if(list.begin(), list.end(), [item](const eng::Ref<T>& r) { return r.Get() == item; }),
               list.end());
}

bool MinigameRunning() {
    const MGBananaboat* m = MGBananaboat::instance.Get();
    return m && m->isStarted && !m->isEnded;
}

}  // namespace

// ---- queries ----

float Bananaboat::ClampedBalance() const { return MinigameRunning() ? std::clamp(balance, -1.0f, 1.0f) : 0.0f; }

// In degrees. With the default limit of 2.666, a balance of 0.5 gives 1.333 and anything from 1 up
// gives 2.666.
float Bananaboat::zRotation() const { return std::clamp(ClampedBalance() * maxZRotation, -maxZRotation, maxZRotation); }

bool Bananaboat::isOnlyCPUs() const {
    const MGBananaboat* m = MGBananaboat::instance.Get();
    if (!m || !m->IsPartyGame || myPlayers.size() < 2) return false;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* p = dynamic_cast<const MGBananaboat_Player*>(myPlayers[i].Get());
        if (!p || !p->isAI) return false;
    }
    return true;
}

// Averages the piles' lean, positive to the left: piles at 1, 1 and -0.5 give 0.5. With no piles
// it is 0.
float Bananaboat::BananasBalance() {
    float sum = 0.0f;
    int n = 0;
    for (const auto& r : BaNanaList)
        if (const BananaboatBanana* b = r.Get()) {
            sum += b->bananaBalance();
            ++n;
        }
    _bananasBalance = n > 0 ? sum / static_cast<float>(n) : 0.0f;
    return _bananasBalance;
}

// Takes a world x, and both ends are excluded: a boat of length 38 at x 10 covers -9 to 29.
// ClampLocalXInsideBoat works in the boat's own space instead.
bool Bananaboat::IsXInsideBoat(float x) const {
    const float bx = transform()->position().x;
    return bx - boatLenght / 2 < x && x < bx + boatLenght / 2;
}

float Bananaboat::ClampLocalXInsideBoat(float x) const { return std::clamp(x, -boatLenght / 2, boatLenght / 2); }

// The sign flips so that left is positive: at length 38, x -19 gives 1 and x 9.5 gives -0.5.
// Nothing is clamped here, and the length must not be 0.
float Bananaboat::BalanceFromPosition(float x) const { return x / (-boatLenght / 2); }

void Bananaboat::AddWeight(BananaboatWeight* w) { AddOnce(Weights, w); }
void Bananaboat::RemoveWeight(BananaboatWeight* w) { RemoveFrom(Weights, w); }
void Bananaboat::AddObstacle(BananaboatObstacle* o) { AddOnce(Obstacles, o); }
void Bananaboat::RemoveObstacle(BananaboatObstacle* o) { RemoveFrom(Obstacles, o); }

// ---- the boat's life ----

void Bananaboat::Start() {
    // Counts the piles that have listed themselves in their Awake. The result is also the full
    // load that later percentages and the achievement are measured against.
    totalBananas = 0;
    for (const auto& r : BaNanaList)
        if (const BananaboatBanana* b = r.Get()) totalBananas += b->bananaQuantity;
    startingBananas = totalBananas;
    if (const Options* o = Options::instance()) difficulty = o->difficultyIndex();
    if (BananaboatDanger* tpl = dangerSignalTemplate.Get()) {
        const float y = transform()->position().y;
        for (int side = 0; side < 2; ++side) {
            eng::GameObject* copy = eng::Instantiate(tpl->gameObject(), tpl->transform()->parent());
            if (!copy) continue;
            copy->transform()->SetPosition(eng::Vec3(side == 0 ? -23.0f : 25.0f, y, 0));
            (side == 0 ? leftDangerSign : rightDangerSign) = copy->GetComponent<BananaboatDanger>();
        }
    }
}

void Bananaboat::TiltToward(float z) {
    const eng::Vec3 e = transform()->eulerAngles();
    const eng::Quat target = eng::Quat::Euler(e.x, e.y, z);
    // The frame time is the blend factor, so the hull eases in: at 60 frames a second it closes a
    // sixtieth of the remaining angle each frame, about 63 percent after one second.
    transform()->SetRotation(eng::Quat::Nlerp(transform()->rotation(), target, eng::Time::Delta()));
}

void Bananaboat::Update() {
    if (MGBananaboat::PauseTest()) return;
    if (!MinigameRunning()) {
        TiltToward(0.0f);
        for (auto& r : BaNanaList)
            if (BananaboatBanana* b = r.Get()) b->SetBananaEmission(0);
        return;
    }
    float sum = 0.0f;
    const auto weights = Weights;  // a weight may leave while it is asked
    for (auto& r : weights)
        if (BananaboatWeight* w = r.Get()) sum += w->UpdateWeight();
    // Kept unclamped: the loss thresholds compare this raw value, while the tilt and the piles use
    // the clamped one.
    balance = sum;
    TiltToward(zRotation());
    const float clamped = ClampedBalance();
    for (auto& r : BaNanaList)
        if (BananaboatBanana* b = r.Get()) b->UpdateBaNanaPos(clamped);
    // The computer seats read the piles' lean: keep it fresh every frame.
    BananasBalance();
    UpdateBananaQuantity();
    UpdateDistance();
    UpdateSfortunometro();
    UpdateOnlyCPUsBoat();
    UpdateBananaSign();
}

void Bananaboat::UpdateBananaQuantity() {
    const bool cpus = isOnlyCPUs();
    const float f = cpus ? 0.666f : 1.0f;
    const float g = cpus ? 1.666f : 1.0f;
    totalBananas = 0;
    for (auto& r : BaNanaList) {
        BananaboatBanana* b = r.Get();
        if (!b) continue;
        if (b->CanLooseBanana() && std::fabs(balance) > looseBananasThreashold * f) {
            // While the danger timer is still short of the safe time no banana is lost here, which
            // leaves the crew a moment to rebalance.
            if (dangerTimer >= dangerSafeTime) b->UpdateBananaParticle(g * zRotation());
        } else {
            b->SetBananaEmission(0);
            b->SetBananaEmissionDirection(0);
        }
        totalBananas += b->bananaQuantity;
    }
    // Also reached by a boat with no piles listed. The minigame is told again on each running
    // frame that the total stays at 0.
    if (totalBananas <= 0) {
        haveLostAllBananas = true;
        totalBananas = 0;
        if (MGBananaboat* m = MGBananaboat::instance.Get()) m->OnBoatLoseAllBananas(this);
        for (auto& r : BaNanaList)
            if (BananaboatBanana* b = r.Get()) {
                b->SetBananaEmission(0);
                b->SetBananaEmissionDirection(0);
            }
    }
}

void Bananaboat::UpdateDistance() {
    totalDistance -= eng::Time::Delta() * boatSpeed;
    if (totalDistance > 0.0f) return;
    totalDistance = 0.0f;
    isArrived = true;
    if (MGBananaboat* m = MGBananaboat::instance.Get()) m->OnBoatArrived(this);
    // Asked once: the boat goes on arriving every frame until the minigame ends.
    if (!_achievementAsked && totalBananas + 6 >= startingBananas) {
        _achievementAsked = true;
        Achievements::UnlockAchievement("ACHIEVEMENT_23");
    }
}

void Bananaboat::UpdateSfortunometro() {
    nextUnluckyEventTimer -= eng::Time::Delta();
    if (nextUnluckyEventTimer < 0.0f) {
        TriggerUnluckyEvent();
        // This draw replaces the one TriggerUnluckyEvent has just made, so an event started here
        // takes two interval draws. With boatLuck 2 the gap is 13.3 to 19.3 seconds: a larger
        // value means fewer events.
        nextUnluckyEventTimer = eng::Random::Float(6.666f, 9.666f) * boatLuck;
    }
    UpdateWave();
}

void Bananaboat::TriggerUnluckyEvent() {
    if (eng::Random::Int(0, 2) == 1) TriggerLeftUnluckyEvent();
    else TriggerRightUnluckyEvent();
    nextUnluckyEventTimer = eng::Random::Float(6.666f, 9.666f) * boatLuck;
}

void Bananaboat::TriggerFrom(std::vector<eng::Ref<BananaboatWeight>>& list) {
    if (list.empty()) return;
    // The index is valid because Int leaves out its upper bound. If the drawn obstacle is already
    // active, this event passes without another draw.
    BananaboatWeight* w = list[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(list.size())))].Get();
    if (w && !w->gameObject()->activeSelf()) w->gameObject()->SetActive(true);
}

void Bananaboat::TriggerLeftUnluckyEvent() { TriggerFrom(leftObstacles); }
void Bananaboat::TriggerRightUnluckyEvent() { TriggerFrom(rightObstcles); }

void Bananaboat::UpdateWave() {
    _tWave -= eng::Time::Delta();
    if (_tWave > 0.0f) return;
    if (BananaboatWeight_Wave* w = bigWave.Get()) {
        // The wave crosses 80 units in 2.666 seconds and the shortest wait is 6.666, so one
        // crossing is over before the next reset puts it back at 40.
        w->transform()->SetPosition(eng::Vec3(40, 0, 0));
        eng::Tweens::MoveX(w->transform(), -40.0f, 2.666f).SetEase(eng::Ease::Linear);
    }
    _tWave = eng::Random::Float(6.666f, 12.666f);
}

void Bananaboat::UpdateOnlyCPUsBoat() {
    if (!isOnlyCPUs()) return;
    onlyCPUsTimer += eng::Time::Delta();
    // Higher difficulties wait longer: 6.666 seconds at 0, 8.666 at 2, with the default
    // onlyCPUsTime.
    if (onlyCPUsTimer < onlyCPUsTime + static_cast<float>(difficulty)) return;
    onlyCPUsTimer = 0.0f;
    totalBananas = 0;
    for (auto& r : BaNanaList)
        if (BananaboatBanana* b = r.Get()) {
            b->ForceUpdateBananaParticle(onlyCPUsTime * 2.666f * static_cast<float>(3 - difficulty));
            totalBananas += b->bananaQuantity;
        }
}

void Bananaboat::UpdateBananaSign() {
    float sum = 0.0f;
    // Each pile counted has slid to the side the boat leans to, so the terms share one sign and
    // cannot cancel. The sum is 0 only when no pile is at its edge or the balance is within the
    // threshold.
    if (std::fabs(balance) > looseBananasThreashold)
        for (auto& r : BaNanaList)
            if (const BananaboatBanana* b = r.Get(); b && b->CanLooseBanana()) sum += b->bananaBalance();
    const bool cpus = isOnlyCPUs();
    auto show = [](BananaboatDanger* s, bool on) {
        // Switches only on a change, because enabling a sign restarts its beeps at full volume.
        if (s && s->gameObject()->activeSelf() != on) s->gameObject()->SetActive(on);
    };
    if (sum < 0.0f) {
        if (!cpus) {
            show(rightDangerSign.Get(), true);
            show(leftDangerSign.Get(), false);
        }
        // The timer runs for computer boats too, though they show no signs, since their losses
        // wait on it as well.
        dangerTimer += eng::Time::Delta();
    } else if (sum > 0.0f) {
        if (!cpus) {
            show(leftDangerSign.Get(), true);
            show(rightDangerSign.Get(), false);
        }
        dangerTimer += eng::Time::Delta();
    } else {
        if (!cpus) {
            show(leftDangerSign.Get(), false);
            show(rightDangerSign.Get(), false);
        }
        // Only a frame with no pile at risk resets the wait; a risk that jumps straight to the
        // other side keeps the time already built up.
        dangerTimer = 0.0f;
    }
}

void BananaboatWater::OnTriggerStay2D(eng::Collider2D* other) {
    Bananaboat* boat = myBoat.Get();
    if (!boat || !other || other->gameObject() != boat->gameObject()) return;
    eng::RigidBody2D* body = other->attachedBody();
    if (!body) return;
    const float y = boat->transform()->position().y;
    // With yOffset 0.666 the push is 8 at height 0 and fades to 0 at height 8; above that it turns
    // negative and presses the boat down.
    body->AddForce(eng::Vec2(0, 1) * (8.666f - (y + yOffset)), eng::ForceMode2D::Force);
}

static const auto kReg = eng::Register<Bananaboat, eng::Component>("Bananaboat")
                             .Field("totalDistance", &Bananaboat::totalDistance)
                             .Field("maxZRotation", &Bananaboat::maxZRotation)
                             .Field("boatLenght", &Bananaboat::boatLenght)
                             .Field("boatSpeed", &Bananaboat::boatSpeed)
                             .Field("bigWave", &Bananaboat::bigWave)
                             .Field("myPlayers", &Bananaboat::myPlayers)
                             .Field("myRigidbody", &Bananaboat::myRigidbody)
                             .Field("dangerSignalTemplate", &Bananaboat::dangerSignalTemplate)
                             .Field("looseBananasThreashold", &Bananaboat::looseBananasThreashold)
                             .Field("dangerSafeTime", &Bananaboat::dangerSafeTime)
                             .Field("onlyCPUsTime", &Bananaboat::onlyCPUsTime)
                             .Field("boatLuck", &Bananaboat::boatLuck)
                             .Field("leftObstacles", &Bananaboat::leftObstacles)
                             .Field("rightObstcles", &Bananaboat::rightObstcles);
static const auto kRegWater = eng::Register<BananaboatWater, eng::Component>("BananaboatWater")
                                  .Field("myBoat", &BananaboatWater::myBoat)
                                  .Field("yOffset", &BananaboatWater::yOffset);

}  // namespace zot
