// The office fight played as a player plays it where fighting the nearest enemy is not enough. A summoner
// knocked down stays down until his last men are beaten, so the players go for his men, not for him. While
// the boss loots the strong boxes, one player stays on him, hitting him and standing by him so that he keeps
// leaving his box for another; the other players fight the summons as usual, and in the last seconds of
// the looting the guard helps clear them too, since the phase ends only once they are down. Away from the
// boss the guard goes back to him before he fights whoever comes at him: by an elevator the summoners and
// their men keep coming, and the boss empties a box far off meanwhile. When the boss has left his hiding
// place for an elevator, every player runs after him and hits him on his way. While he hides, the players
// wait between the two elevators, out of their way, and fight only the men who come at them: a hero by an
// elevator keeps the boss from trying it. The rest of the fight is the driver's general play.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/bosses/office/BossFight_BOSS02_CHINATOWN.h"
#include "game/bosses/office/CharacterState_BOSSLITTLEITALY.h"
#include "game/bosses/office/CharacterState_UNDERTABLE.h"
#include "game/characters/Character.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_PICKED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using Fight = zot::BossFight_BOSS02_CHINATOWN;

constexpr int kLootingPhase = 2;
constexpr int kEscapePhase = 3;
constexpr float kStrikeX = 1.6f;  // close enough along the street to land a punch
constexpr float kStrikeZ = 0.5f;
constexpr float kWaitX = 994.0f;  // between the elevators, farther than the boss's caution from both
constexpr float kWaitZ = 12.8f;
constexpr float kComingAt = 3.0f;      // an enemy this close is fought where the hero waits
constexpr float kHelpClearAt = 0.12f;  // the share of the looting's time left when the guard helps clear
constexpr float kHungry = 0.3f;        // share of full health below which food in view comes first
// The boss minds a hero closer than his caution while he loots; a guard this close to him stays inside it
// as he fights a man who comes at him.
constexpr float kOnTheBoss = 0.5f * zot::CharacterState_TAKEMONEY_BOSSLITTLEITALY::NEAR_DISTANCE;

Fight* RunningFight() {
    Fight* f = Fight::instance.Get();
    return f && f->isRunning() && f->enabled() ? f : nullptr;
}

// The boss out in the office: not at his desk, not under a table, not held by a cutscene.
bool BossOut(Fight* f) {
    zot::Character* boss = f ? f->boss.Get() : nullptr;
    if (!boss || !boss->gameObject()->activeInHierarchy()) return false;
    zot::CharacterState* s = boss->currentState();
    return !dynamic_cast<zot::CharacterState_UNDERTABLE*>(s) && !dynamic_cast<zot::CharacterState_CUTSCENE*>(s);
}

// The boss at a strong box, taking its money.
bool AtABox(Fight* f) {
    zot::Character* boss = f ? f->boss.Get() : nullptr;
    return boss && dynamic_cast<zot::CharacterState_TAKEMONEY_BOSSLITTLEITALY*>(boss->currentState());
}

// In the summoners' phases, the man of the knocked-down summoner nearest to `at`; none while the summoner
// stands (then he is the one to beat) or once his men are all down.
zot::Character* LastManStanding(Fight* f, const eng::Vec3& at) {
    if (!f || f->currentPhaseID() > 1) return nullptr;
    zot::Character* summoner = f->currentPhaseID() == 0 ? f->fornaxi.Get() : f->tellumo.Get();
    auto* stats = summoner ? dynamic_cast<zot::CharacterStats_SUMMONER*>(summoner->stats.Get()) : nullptr;
    if (!stats || !dynamic_cast<zot::CharacterState_STUNNED*>(summoner->currentState())) return nullptr;
    zot::Character* best = nullptr;
    for (auto& list : stats->enemiesLists)
        for (const auto& e : list.GetSpawnedEnemies()) {
            zot::Character* c = e.Get();
            if (!c || !c->stats || c->stats->IsDead() || !c->gameObject()->activeInHierarchy()) continue;
            if (dynamic_cast<zot::CharacterState_PICKED*>(c->currentState())) continue;  // in a hero's hands
            if (!best || (c->GetPosition() - at).Length() < (best->GetPosition() - at).Length()) best = c;
        }
    return best;
}

class OfficeFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "office fight"; }

    bool Applies(const Situation& s) const override {
        if (s.gameState != "BEATEMUP") return false;
        Fight* f = RunningFight();
        if (!f) return false;
        if (f->currentPhaseID() == kLootingPhase || f->currentPhaseID() == kEscapePhase) return true;
        return !s.heroes.empty() && LastManStanding(f, s.heroes.front().position) != nullptr;
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        Fight* f = RunningFight();
        // A hero worn down goes for the food in view, as a player would, before the fight's errands.
        if (Hungry(s, seat)) return false;
        // A man in his hands is thrown by the general play (into the others, as it throws).
        if (f && f->currentPhaseID() <= 1)
            return !seat.hero.carrying && LastManStanding(f, seat.hero.position) != nullptr;
        if (f && f->currentPhaseID() == kEscapePhase) return true;
        if (!f || !BossOut(f)) return false;
        // While the boss loots, a man or a summoner on his feet close to the hero on the boss is fought by
        // the general play (it guards his blows and strikes back) before the hero goes back to the boss; but
        // not while the boss stands at a box taking its money (each box he empties undisturbed brings his
        // escape nearer, and the men can be fought once he has been driven off it), and not by a hero away from
        // the boss: he goes to him first, as the boss keeps looting as long as no hero is near him.
        if (f->currentPhaseID() == kLootingPhase && ComingAt(s, seat.hero.position) && !AtABox(f) &&
            OnTheBoss(f, seat.hero))
            return false;
        auto* looting = dynamic_cast<Fight::Phase3*>(f->currentPhase());
        if (looting && looting->_phaseTime < kHelpClearAt * looting->_phaseMaxTime) return false;
        return !s.seats.empty() && seat.playerId == s.seats.front().playerId;
    }

    // Close enough to the boss to fight a man beside him and still be minded by him.
    static bool OnTheBoss(Fight* f, const Fighter& hero) {
        zot::Character* boss = f ? f->boss.Get() : nullptr;
        if (!boss) return false;
        const eng::Vec3 d = boss->GetPosition() - hero.position;
        return std::hypot(d.x, d.z) < kOnTheBoss;
    }

    static bool Hungry(const Situation& s, const Seat& seat) {
        if (seat.hero.maxHealth <= 0.0f || seat.hero.health >= kHungry * seat.hero.maxHealth) return false;
        for (const Pickup& p : s.pickups)
            if (p.food) return true;
        return false;
    }

    // The nearest standing enemy closer than kComingAt, the boss and his summoners aside.
    static zot::Character* Nearest(const Situation& s, const eng::Vec3& at) {
        Fight* f = RunningFight();
        zot::Character* best = nullptr;
        float bestD = kComingAt;
        for (const Fighter& e : s.enemies) {
            if (!f || e.character == f->boss.Get()) continue;
            const float d = (e.position - at).Length();
            if (d < bestD) {
                bestD = d;
                best = e.character;
            }
        }
        return best;
    }

    // An enemy on his feet, the boss aside, closer to `at` than kComingAt.
    static bool ComingAt(const Situation& s, const eng::Vec3& at) {
        Fight* f = RunningFight();
        for (const Fighter& e : s.enemies)
            if (f && e.character != f->boss.Get() && !e.Down() && e.state.find("STUNNED") == std::string::npos &&
                (e.position - at).Length() < kComingAt)
                return true;
        return false;
    }

    static void Walk(const eng::Vec3& at, const eng::Vec3& to, Keys& keys) {
        const float dx = to.x - at.x, dz = to.z - at.z;
        if (std::fabs(dx) > 0.4f) keys.x = std::fmax(-1.0f, std::fmin(1.0f, dx * 2.0f));
        if (std::fabs(dz) > 0.4f) keys.z = std::fmax(-1.0f, std::fmin(1.0f, dz * 2.0f));
    }

    void Decide(const Situation& s, const Seat& seat, Rng& rng, Keys& keys) override {
        Fight* f = RunningFight();
        const eng::Vec3 at = seat.hero.position;
        zot::Character* who = f && f->currentPhaseID() <= 1 ? LastManStanding(f, at) : (f ? f->boss.Get() : nullptr);
        if (f && f->currentPhaseID() == kEscapePhase && !BossOut(f)) who = Nearest(s, at);
        if (!who) {
            Walk(at, {kWaitX + (seat.playerId % 2 == 0 ? -1.5f : 1.5f), 0.0f, kWaitZ}, keys);
            return;
        }
        const eng::Vec3 target = who->transform()->position();
        // Punch him from whichever side the hero already stands on.
        const float side = at.x <= target.x ? -1.0f : 1.0f;
        const float dx = target.x + side * 1.2f - at.x;
        const float dz = target.z - at.z;
        if (std::fabs(dx) > 0.3f) keys.x = std::fmax(-1.0f, std::fmin(1.0f, dx * 2.0f));
        if (std::fabs(dz) > 0.3f) keys.z = std::fmax(-1.0f, std::fmin(1.0f, dz * 2.0f));
        keys.run = std::fabs(dx) > 6.0f;
        const bool close = std::fabs(target.x - at.x) < kStrikeX && std::fabs(dz) < kStrikeZ;
        if (!close) return;
        // Face him first, then punch with a press every few frames, the way a player taps the button.
        if ((target.x - at.x) * seat.hero.facing < 0.0f) {
            keys.x = target.x > at.x ? 0.3f : -0.3f;
            return;
        }
        keys.attack0 = (s.frame + rng.Below(2)) % 8 < 3;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<OfficeFightStrategy>(); });

}  // namespace
}  // namespace playthrough
