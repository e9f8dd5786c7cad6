// The clone fight played where fighting the nearest enemy is not enough: the black widow is beaten only by
// tying balloon bunches to her, which takes a bunch from a stand and a block of her kick face to face. A
// player without a bunch walks to the nearest stand and takes one; a player with one walks up in front of
// her, turns to her and holds block while she kicks; a man at his elbow he beats first, and a partner down he
// gets up, for the general play would strike at her and be drawn into her dance. Food when hurt is the
// general play's. In Druvex's phase blows on him are only pushes while either of his summoners stands: the
// general play leaves him be, a sound player with no man at his elbow goes for the nearest summoner in the
// fight and throws him when he is down, and against that crowd a player eats early and blocks the heavy blows
// of Druvex and the summoners. Everything else, the siege, the clones and the men of Druvex's crowd, is the
// driver's general play.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bosses/clone/BalloonSpawner.h"
#include "game/bosses/clone/BossFight_BOSS06_CLONES.h"
#include "game/bosses/clone/CharacterAttack_BLACKWIDOW_KICK.h"
#include "game/bosses/clone/CharacterState_BLACKWIDOW.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/camera/CameraArea.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "game/levels/runtime/LevelManager.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using Fight = zot::BossFight_BOSS06_CLONES;

constexpr int kWidowPhase = 1;
constexpr int kDruvexPhase = 3;
constexpr float kSoundShare = 0.35f;  // below this share of his health a hero eats first
constexpr float kElbowX = 3.0f;       // a man this near is fought first
constexpr float kElbowZ = 1.5f;
constexpr float kStrikeAt = 1.2f;  // how far in front of an enemy the hero strikes from
constexpr float kArrive = 0.35f;
constexpr float kSpotX = 0.4f;  // how near the spot to strike a man from the hero must stand
constexpr float kSpotZ = 0.3f;
constexpr float kFaceOff = 2.5f;   // in front of her, inside the reach of her kick's block
constexpr float kEatBelow = 0.6f;  // among Druvex's crowd a hero eats below this share of his health
constexpr float kReachFood = 0.4f;
constexpr float kHeavyReachX = 3.5f;  // a heavy blow started this near is blocked
constexpr float kHeavyReachZ = 0.8f;
constexpr float kApart = 7.0f;  // among Druvex's crowd a hero farther than this from his partner joins him

Fight* WidowFight() {
    Fight* f = Fight::instance.Get();
    if (!f || !f->isRunning() || f->currentPhaseID() != kWidowPhase) return nullptr;
    zot::BossFightPhase* p = f->currentPhase();
    zot::Character* widow = f->blackWidow.Get();
    if (!p || p->cutsceneIsRunning() || !widow) return nullptr;
    return dynamic_cast<zot::CharacterState_FLY_BACKWIDOW*>(widow->currentState()) ? nullptr : f;
}

// The hero's counter still holding her: it pins her where she stood, even when the bunch it tied carries
// her off, until the hero strikes.
bool HoldsWithTheCounter(zot::Character* hero) {
    auto* held = hero ? dynamic_cast<zot::CharacterState_ATTACK0*>(hero->currentState()) : nullptr;
    return held && dynamic_cast<zot::CharacterAttack_BLOCKED_FIST*>(held->currentAttack());
}

bool InTheWidowPhase() {
    Fight* f = Fight::instance.Get();
    return f && f->isRunning() && f->currentPhaseID() == kWidowPhase;
}

// Within the stretch the camera's centre keeps to after the entrances (anywhere without one): the middle of
// the fight, not its ends, where the men come in and the summoners wait on the mezzanine.
bool InTheArena(const eng::Vec3& at) {
    Fight* f = Fight::instance.Get();
    const zot::CameraArea* arena = f ? f->cameraArea2X.Get() : nullptr;
    return !arena || (at.x >= std::min(arena->topLeftDown.x, arena->bottomRightUp.x) &&
                      at.x <= std::max(arena->topLeftDown.x, arena->bottomRightUp.x));
}

// Druvex's phase after his entrance: his summoners still standing, and of them those in the middle of the
// fight. One waiting behind his crowd on the mezzanine comes down once it thins; walked up to there, he would
// leave the partner alone among the men.
std::vector<zot::Character*> SummonersStanding(bool inTheArenaOnly) {
    Fight* f = Fight::instance.Get();
    if (!f || !f->isRunning() || f->currentPhaseID() != kDruvexPhase) return {};
    zot::BossFightPhase* p = f->currentPhase();
    if (!p || p->cutsceneIsRunning()) return {};
    std::vector<zot::Character*> out;
    for (zot::Character* c : {f->fornaxi.Get(), f->tellumo.Get()}) {
        if (!c || !c->gameObject()->activeInHierarchy() || !c->stats || c->stats->IsDead()) continue;
        if (!inTheArenaOnly || InTheArena(c->GetPosition())) out.push_back(c);
    }
    return out;
}

bool ASummonerStands() { return !SummonersStanding(false).empty(); }

// The nearest summoner in the arena.
zot::Character* SummonerToBeat(const eng::Vec3& at) {
    zot::Character* best = nullptr;
    for (zot::Character* c : SummonersStanding(true))
        if (!best || std::fabs(c->GetPosition().x - at.x) < std::fabs(best->GetPosition().x - at.x)) best = c;
    return best;
}

// The nearest of the men who stand within reach of the hero, none of the fight's named ones.
const Fighter* ManAtTheElbow(const Situation& s, const eng::Vec3& at) {
    Fight* f = Fight::instance.Get();
    const Fighter* best = nullptr;
    for (const Fighter& e : s.enemies) {
        const bool named = f && (e.character == f->blackWidow.Get() || e.character == f->druvex.Get() ||
                                 e.character == f->fornaxi.Get() || e.character == f->tellumo.Get());
        if (named || std::fabs(e.position.x - at.x) >= kElbowX || std::fabs(e.position.z - at.z) >= kElbowZ) continue;
        if (!best || std::fabs(e.position.x - at.x) < std::fabs(best->position.x - at.x)) best = &e;
    }
    return best;
}

const Fighter* PartnerDown(const Situation& s, const Fighter& hero) {
    for (const Fighter& other : s.heroes)
        if (other.character != hero.character && other.health <= 0.0f) return &other;
    return nullptr;
}

bool HoldsBunch(zot::Character* hero) {
    zot::CharacterInteractions* i = hero ? hero->interactions.Get() : nullptr;
    return i && dynamic_cast<zot::PickableItem_BALLOON*>(i->GetFirstItemInHands()) != nullptr;
}

zot::BalloonSpawner* NearestStand(Fight* f, const eng::Vec3& at) {
    zot::BalloonSpawner* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (const auto& ref : f->balloonSpawners)
        if (zot::BalloonSpawner* s = ref.Get(); s && s->enabled())
            if (const float d = std::hypot(s->transform()->position().x - at.x, s->transform()->position().z - at.z);
                d < bestD) {
                bestD = d;
                best = s;
            }
    return best;
}

void Walk(const eng::Vec3& at, const eng::Vec3& to, Keys& keys, float arrive = kArrive) {
    const float dx = to.x - at.x, dz = to.z - at.z;
    keys.run = std::fabs(dx) > 4.0f;
    if (std::fabs(dx) > arrive) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
    if (std::fabs(dz) > arrive) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
}

// Her kick, in the moments it may still be blocked.
bool Kicking(zot::Character* widow) {
    auto* s = widow ? dynamic_cast<zot::CharacterState_ATTACK0*>(widow->currentState()) : nullptr;
    auto* kick = s ? dynamic_cast<zot::CharacterAttack_BLACKWIDOW_KICK*>(s->currentAttack()) : nullptr;
    return kick && kick->_time < zot::CharacterAttack_BLACKWIDOW_KICK::BLOCK_WINDOW;
}

// In Druvex's phase, a hero below a sound share of his health with food in view: the nearest of it.
const Pickup* FoodAmongTheCrowd(const Situation& s, const Fighter& hero) {
    if (!ASummonerStands() || hero.maxHealth <= 0.0f || hero.health >= kEatBelow * hero.maxHealth) return nullptr;
    const Pickup* best = nullptr;
    for (const Pickup& p : s.pickups)
        if (p.food && InTheArena(p.position) &&
            (!best || (p.position - hero.position).Length() < (best->position - hero.position).Length()))
            best = &p;
    return best;
}

// In Druvex's phase, the blow of Druvex or a summoner coming at the hero from in front: theirs are the
// heaviest of the crowd's, and Druvex's cannot be answered with harm. A player blocks them.
const Fighter* HeavyBlowComing(const Situation& s, const Fighter& hero) {
    Fight* f = Fight::instance.Get();
    if (!f || !ASummonerStands()) return nullptr;
    for (const Fighter& e : s.enemies) {
        const bool heavy =
            e.character == f->druvex.Get() || e.character == f->fornaxi.Get() || e.character == f->tellumo.Get();
        const float dx = hero.position.x - e.position.x;
        if (heavy && e.Attacking() && std::fabs(dx) < kHeavyReachX &&
            std::fabs(hero.position.z - e.position.z) < kHeavyReachZ && (dx < 0.0f ? -1.0f : 1.0f) == e.facing)
            return &e;
    }
    return nullptr;
}

// In Druvex's phase, the other hero on his feet but far along the floor: apart, each would have half the
// crowd on him alone; a player fights beside his partner.
const Fighter* PartnerFarOff(const Situation& s, const Fighter& hero) {
    if (!ASummonerStands()) return nullptr;
    for (const Fighter& other : s.heroes)
        if (other.character != hero.character && other.health > 0.0f &&
            std::fabs(other.position.x - hero.position.x) > kApart)
            return &other;
    return nullptr;
}

class CloneFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "clone fight"; }

    // A card on screen stops play: the driver answers it.
    bool Applies(const Situation& s) const override {
        if (s.gameState != "BEATEMUP" || s.cardOpen) return false;
        if (WidowFight()) return true;
        zot::LevelManager* lm = zot::LevelManager::exists() ? zot::LevelManager::instance() : nullptr;
        if (InTheWidowPhase() && lm && (HoldsWithTheCounter(lm->quab.Get()) || HoldsWithTheCounter(lm->orvanel.Get())))
            return true;
        return ASummonerStands();
    }

    // A man at the hero's elbow, a partner down, one in his hands, or food in view when he is hurt, is the
    // general play's; so is all of Druvex's phase but a heavy blow to block, the food and the way to a
    // summoner.
    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        const Fighter& h = seat.hero;
        if (HoldsWithTheCounter(h.character)) return true;
        const bool hurt = h.maxHealth > 0.0f && h.health < kSoundShare * h.maxHealth;
        if (hurt && std::any_of(s.pickups.begin(), s.pickups.end(), [](const Pickup& p) { return p.food; }))
            return false;
        // In her phase the general play would strike at her and be drawn into her dance: the strategy
        // beats the man at the hero's elbow itself and gets a partner who is down up.
        if (InTheWidowPhase()) return true;
        if (h.carrying) return false;
        if (HeavyBlowComing(s, h)) return true;
        // Among Druvex's crowd the blows come from every side: a player eats while there is food, long
        // before he is down to his last strength.
        if (FoodAmongTheCrowd(s, h)) return true;
        if (ManAtTheElbow(s, h.position) || PartnerDown(s, h)) return false;
        if (PartnerFarOff(s, h)) return true;
        return !hurt && SummonerToBeat(h.position);
    }

    // Druvex takes no harm while a summoner of his stands: blows on him are wasted.
    bool Spares(const Fighter& enemy) const override {
        Fight* f = Fight::instance.Get();
        return f && enemy.character == f->druvex.Get() && ASummonerStands();
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        zot::Character* hero = seat.hero.character;
        // Holding her with the counter: punch her out of it, or both would stand there for good.
        if (HoldsWithTheCounter(hero)) {
            keys.attack0 = (s.frame / 4) % 2 == 0;
            return;
        }
        const eng::Vec3 at = seat.hero.position;
        if (const Fighter* blow = HeavyBlowComing(s, seat.hero)) {
            // Face him (a touch of the stick), then block.
            const float toward = blow->position.x < at.x ? -1.0f : 1.0f;
            if (seat.hero.facing != toward) keys.x = toward * 0.5f;
            else keys.block = true;
            return;
        }
        if (const Pickup* food = FoodAmongTheCrowd(s, seat.hero)) {
            if (Toward(at, food->position, keys, kReachFood)) keys.grab = (s.frame / 4) % 2 == 0;
            return;
        }
        if (const Fighter* partner = PartnerFarOff(s, seat.hero)) {
            Walk(at, partner->position, keys);
            return;
        }
        if (!InTheWidowPhase()) {
            if (zot::Character* summoner = SummonerToBeat(at)) GoFor(summoner, seat, s.frame, keys);
            return;
        }
        if (const Fighter* man = ManAtTheElbow(s, at)) {
            GoFor(man->character, seat, s.frame, keys);
            return;
        }
        if (const Fighter* down = PartnerDown(s, seat.hero)) {
            const eng::Vec3 p = down->position;
            if (Toward(at, {p.x + (at.x < p.x ? -1.0f : 1.0f), 0.0f, p.z}, keys, 0.6f))
                keys.grab = (s.frame / 3) % 2 == 0;
            return;
        }
        Fight* f = WidowFight();
        zot::Character* widow = f ? f->blackWidow.Get() : nullptr;
        if (!f || !hero || !widow) return;
        if (!HoldsBunch(hero)) {
            zot::BalloonSpawner* stand = NearestStand(f, at);
            if (!stand) return;
            const eng::Vec3 to = stand->GetNearestInteractionPoint(at);
            Walk(at, to, keys);
            // A fresh press each time: the stand may be busy with the other hero.
            if (std::hypot(to.x - at.x, to.z - at.z) < 1.5f) keys.grab = (s.frame / 4) % 2 == 0;
            return;
        }
        const eng::Vec3 w = widow->GetPosition();
        // Close in on whichever side she is and wait there for her kick: she comes for a hero who stands.
        if (std::hypot(w.x - at.x, w.z - at.z) > kFaceOff || std::fabs(w.z - at.z) > 1.0f) {
            Walk(at, w, keys);
            return;
        }
        // Facing her: a tap of the stick toward her, then block held while she kicks.
        if (seat.hero.facing * (w.x - at.x) < 0.0f) {
            keys.x = w.x > at.x ? 1.0f : -1.0f;
            return;
        }
        keys.block = Kicking(widow);
    }

private:
    // To the enemy's side, face him, and a run of punches.
    static void GoFor(zot::Character* enemy, const Seat& seat, long frame, Keys& keys) {
        const eng::Vec3 at = seat.hero.position, e = enemy->GetPosition();
        const float side = at.x < e.x ? -1.0f : 1.0f;
        const eng::Vec3 spot{e.x + StrikeSide(at, e, kStrikeAt) * kStrikeAt, 0.0f, e.z};
        // Walked on until well inside the spot: short of it by less than a walk's arrival but more than
        // the spot's own slack, the hero would stand there neither walking nor striking for good.
        if (std::fabs(spot.x - at.x) > kSpotX || std::fabs(spot.z - at.z) > kSpotZ) {
            Walk(at, spot, keys, kSpotZ * 0.5f);
            return;
        }
        if (seat.hero.facing != -side) {
            keys.x = -side * 0.5f;
            return;
        }
        // In Druvex's phase one knocked down is taken up, to be thrown into the crowd (the general play
        // throws what the hero carries): the fall hurts him more than the blows he would take lying there.
        auto* state = enemy->currentState();
        if (ASummonerStands() && state && dynamic_cast<zot::CharacterState_STUNNED*>(state))
            keys.grab = (frame / 5) % 2 == 0;
        else keys.attack0 = (frame / 5) % 2 == 0;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<CloneFightStrategy>(); });

}  // namespace
}  // namespace playthrough
