// The roof fight played where fighting the nearest enemy is not enough: in the helicopter phase the
// explosive hot dogs the sweep throws down are the only thing that hurts the helicopter. A player carrying
// one throws it back, from far enough off that its blast at the helicopter does not reach him; otherwise
// the player nearest a hot dog lying on the roof runs over and picks it up before its fuse runs out; and a
// player standing where food is about to land steps out from under its shadow, as the partner does. While
// the helicopter hovers at the side its body hurts whoever it touches, and a hot dog going off at it hurts
// whoever stands below: a player keeps clear of it, leaves the hot dogs that land under it, and fights a
// henchman at his side before he goes for one. While it winds up for a charge and charges across, every
// player who carries nothing holds block, and so does one standing in its body's way while it flies to
// where it charges from or to where it hovers: the body hurts whoever it touches, and a block holds it off.
// Everything else, the chimneys, the sweep on the roof and the henchmen, is the driver's general play.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Helicopter.h"
#include "game/bosses/chimneysweep/BossFight_BOSS04_CHIMNEYSWEEP.h"
#include "game/bosses/chimneysweep/ExplosiveHotDog.h"
#include "game/characters/Character.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "tests/support/playthrough/FindComponents.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using Fight = zot::BossFight_BOSS04_CHIMNEYSWEEP;

constexpr int kHelicopterPhase = 1;
constexpr float kArrive = 0.35f;
constexpr float kFuseLeft = 1.5f;  // a hot dog this near its end is left to go off
constexpr float kGoFor = 9.0f;     // a hot dog lying this close is worth the run
constexpr float kStepOff = 1.6f;   // out of its reach
constexpr float kBlast = 3.5f;     // clear of its explosion
// Clear of the hovering helicopter along the roof: beyond its body's half width and a hot dog's blast
// radius at its centre, with a step to spare.
constexpr float kClearOfHover = 5.0f;
constexpr float kThrowFuse = 3.5f;  // with less fuse left a carried hot dog is thrown from where he stands
constexpr float kBusyX = 2.5f;      // a henchman this near is fought first
constexpr float kBusyZ = 0.8f;
constexpr float kBodyLane = 2.0f;  // a hero this near the body's line in depth is in its way

using Heli = zot::BOSS04_CHIMNEYSWEEP_Helicopter;

Fight* HelicopterFight() {
    Fight* f = Fight::instance.Get();
    return f && f->isRunning() && f->currentPhaseID() == kHelicopterPhase ? f : nullptr;
}

float Distance(const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The helicopter hovering at the side, throwing: where its body is; null at any other time.
const zot::BOSS04_CHIMNEYSWEEP_Helicopter* Hovering(Fight* f) {
    const zot::BOSS04_CHIMNEYSWEEP_Helicopter* h = f ? f->helicopter.Get() : nullptr;
    return h && dynamic_cast<zot::BOSS04_CHIMNEYSWEEP_Helicopter::Phase_DROP_FROM_SIDE*>(h->currentPhase()) ? h
                                                                                                            : nullptr;
}

// Under the hovering helicopter, or near enough that a hot dog going off at it reaches: the way out is
// towards the middle of the roof, away from the side it hovers at.
bool NearHover(Fight* f, const eng::Vec3& at, float& away) {
    const zot::BOSS04_CHIMNEYSWEEP_Helicopter* h = Hovering(f);
    if (!h) return false;
    const float dx = at.x - h->BodyPosition().x;
    away = h->side > 0.0f ? -1.0f : 1.0f;
    return std::fabs(dx) < kClearOfHover;
}

// The helicopter winding up for a charge or charging: its body sweeps the roof end to end.
bool Charging(Fight* f) {
    const Heli* h = f ? f->helicopter.Get() : nullptr;
    const auto* charge = h ? dynamic_cast<const Heli::Phase_FASTCHARGE*>(h->currentPhase()) : nullptr;
    return charge && charge->_state != Heli::Phase_FASTCHARGE::STATE::REACH_TARGET;
}

// The body flying over the roof to where it charges from or hovers, its edge live, with the hero in its way.
bool InTheBodysWay(Fight* f, const eng::Vec3& at) {
    const Heli* h = f ? f->helicopter.Get() : nullptr;
    const eng::Collider* edge = h ? h->damagerCollider.Get() : nullptr;
    if (!edge || !edge->enabled()) return false;
    const auto* side = dynamic_cast<const Heli::Phase_DROP_FROM_SIDE*>(h->currentPhase());
    const bool flying = dynamic_cast<const Heli::Phase_FASTCHARGE*>(h->currentPhase()) ||
                        (side && side->_state == Heli::Phase_DROP_FROM_SIDE::STATE::REACH_TARGET);
    const eng::Vec3 body = h->BodyPosition();
    return flying && std::fabs(at.x - body.x) < kClearOfHover && std::fabs(at.z - body.z) < kBodyLane;
}

// A hot dog lying still on the roof, free to be picked up.
bool Lying(const zot::ExplosiveHotDog* dog) {
    using S = zot::PickableItem::STATE;
    return dog && !dog->exploded() && dog->gameObject()->activeInHierarchy() && !dog->picker() &&
           (dog->state == S::DEFAULT || dog->state == S::PICKABLE) && dog->timer() > kFuseLeft + 1.0f;
}

bool OfferedTo(zot::ExplosiveHotDog* dog, zot::Character* hero) {
    zot::PickablesManager* pm =
        zot::LevelManager::exists() ? zot::LevelManager::instance()->pickablesManager() : nullptr;
    if (!pm) return false;
    const auto candidates = pm->GetCharactersThatCanPickMe(dog);
    return std::any_of(candidates.begin(), candidates.end(),
                       [hero](const eng::Ref<zot::Character>& c) { return c.Get() == hero; });
}

zot::ExplosiveHotDog* Carried(zot::Character* hero) {
    for (zot::ExplosiveHotDog* dog : playthrough::FindAll<zot::ExplosiveHotDog>())
        if (dog->picker() == hero && !dog->exploded()) return dog;
    return nullptr;
}

zot::ExplosiveHotDog* NearestLying(const eng::Vec3& at) {
    zot::ExplosiveHotDog* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    float away = 0.0f;
    for (zot::ExplosiveHotDog* dog : playthrough::FindAll<zot::ExplosiveHotDog>())
        if (Lying(dog) && !NearHover(HelicopterFight(), dog->GetPosition(), away))
            if (const float d = Distance(dog->GetPosition(), at); d < bestD) {
                bestD = d;
                best = dog;
            }
    return best;
}

// Where to step when something is coming down on the hero's cell of the roof, or a hot dog nobody holds is
// about to go off next to him; false when neither.
bool UnderFood(Fight* f, const eng::Vec3& at, eng::Vec3& to) {
    for (zot::ExplosiveHotDog* dog : playthrough::FindAll<zot::ExplosiveHotDog>()) {
        if (dog->exploded() || dog->picker() || dog->timer() > kFuseLeft) continue;
        const eng::Vec3 d = dog->GetPosition();
        if (Distance(at, d) > kBlast) continue;
        to = d + eng::Vec3{at.x < d.x ? -kBlast - 1.0f : kBlast + 1.0f, 0.0f, 0.0f};
        return true;
    }
    bool bad = false;
    to = f->GetNearestFreeCell(at, bad);
    return bad && Distance(at, to) > 0.5f;
}

class RoofFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "roof fight"; }

    bool Applies(const Situation& s) const override {
        if (s.gameState != "BEATEMUP" || !HelicopterFight()) return false;
        return std::any_of(s.seats.begin(), s.seats.end(),
                           [&](const Seat& seat) { return JobOf(s, seat) != Job::None; });
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override { return JobOf(s, seat) != Job::None; }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        // A fresh press each time: the one that picked it up may still be held.
        const bool press = (s.frame / 3) % 2 == 0;
        const eng::Vec3 at = seat.hero.position;
        float away = 0.0f;
        switch (JobOf(s, seat)) {
            case Job::Throw:
                if (zot::ExplosiveHotDog* dog = Carried(seat.hero.character);
                    dog && dog->timer() > kThrowFuse && NearHover(HelicopterFight(), at, away)) {
                    keys.x = away;
                    return;
                }
                keys.grab = press;
                return;
            case Job::Block: keys.block = true; return;
            case Job::StepOff:
                if (eng::Vec3 free; UnderFood(HelicopterFight(), at, free)) Walk(at, free, keys);
                return;
            case Job::ClearOfHover:
                NearHover(HelicopterFight(), at, away);
                keys.x = away;
                return;
            case Job::Fetch: break;
            case Job::None: return;
        }
        zot::ExplosiveHotDog* dog = NearestLying(at);
        if (!dog) return;
        const eng::Vec3 to = dog->GetPosition();
        // It is offered to a hero walking onto it: one that was already standing there when it landed
        // steps off and back on. Someone else on it leaves it offered, but not to him.
        const bool offered = dog->state == zot::PickableItem::STATE::PICKABLE && OfferedTo(dog, seat.hero.character);
        if (!offered && Distance(at, to) < kStepOff) {
            Walk(at, to + eng::Vec3{at.x < to.x ? -kStepOff - 0.5f : kStepOff + 0.5f, 0.0f, 0.0f}, keys);
            return;
        }
        Walk(at, to, keys);
        if (offered) keys.grab = press;
    }

    static void Walk(const eng::Vec3& at, const eng::Vec3& to, Keys& keys) {
        const float dx = to.x - at.x, dz = to.z - at.z;
        keys.run = std::fabs(dx) > 3.0f;
        if (std::fabs(dx) > kArrive) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
        if (std::fabs(dz) > kArrive) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
    }

private:
    enum class Job { None, Throw, Block, StepOff, ClearOfHover, Fetch };

    // What a seat does in the helicopter phase, most pressing first; None leaves it to the general play.
    static Job JobOf(const Situation& s, const Seat& seat) {
        const eng::Vec3 at = seat.hero.position;
        Fight* f = HelicopterFight();
        if (Carried(seat.hero.character)) return Job::Throw;
        if ((Charging(f) && !seat.hero.carrying) || InTheBodysWay(f, at)) return Job::Block;
        eng::Vec3 to;
        if (UnderFood(f, at, to)) return Job::StepOff;
        float away = 0.0f;
        if (NearHover(f, at, away)) return Job::ClearOfHover;
        const bool busy = std::any_of(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
            return !e.Down() && e.state.find("STUNNED") == std::string::npos &&
                   std::fabs(e.position.x - at.x) < kBusyX && std::fabs(e.position.z - at.z) < kBusyZ;
        });
        if (busy) return Job::None;
        zot::ExplosiveHotDog* dog = NearestLying(at);
        return dog && Distance(at, dog->GetPosition()) < kGoFor ? Job::Fetch : Job::None;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<RoofFightStrategy>(); });

}  // namespace
}  // namespace playthrough
