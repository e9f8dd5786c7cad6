// The office fight played from what a player sees, where fighting the nearest enemy is not enough. The fight
// is the one whose bar has four pieces with the boss, Fornaxi and Tellumo on screen; its phase is read off
// the bar (each piece empties as its phase ends). A summoner knocked down stays down until his
// last men are beaten, so the players go for his men, not for him. While the boss loots the strong boxes,
// one player stays on him, hitting him and standing by him so that he keeps leaving his box for another (a
// man who comes at him is fought first; the summoners, whom the fight keeps on their feet, are not); the
// other players fight the summons as usual, and once the bar's piece shows little time left the one on the
// boss helps clear them too, since the phase ends only once they are down. When the boss has left his hiding
// place, every player runs after him and hits him on his way. While he hides (no blow harms him there), the
// players wait a little way off from his table, out of the elevators' way, and fight only the men who come at
// them: a hero by an elevator keeps the boss from trying it. The rest of the fight is the general play.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Figure = zot::PlayerView::Figure;

constexpr int kPhases = 4;
constexpr int kLootingPhase = 2;
constexpr int kEscapePhase = 3;
constexpr float kStrikeX = 1.6f;  // close enough along the street to land a punch
constexpr float kStrikeZ = 0.5f;
// Where the players wait while the boss hides: this far to the left of his hiding place, one a little to
// either side of it and a little in front, between the elevators and farther than his caution from both.
constexpr float kWaitLeftOfTheBoss = 2.5f;
constexpr float kWaitApart = 1.5f;
constexpr float kWaitInFront = 0.4f;
constexpr float kComingAt = 3.0f;      // an enemy this close is fought where the hero waits
constexpr float kHelpClearAt = 0.12f;  // the looting's piece of the bar below which the guard helps clear
constexpr float kHungry = 0.3f;        // share of full health below which food in view comes first

const Figure* Named(const View& v, const char* name) {
    for (const Figure& f : v.figures)
        if (f.name == name) return &f;
    return nullptr;
}

// The office fight's phase as its bar shows it, or -1 when the bar on screen is not the office fight's.
int Phase(const View* v) {
    if (!v || !v->boss.visible || v->boss.pieces.size() != kPhases) return -1;
    if (!Named(*v, "Boss") || !Named(*v, "Fornaxi") || !Named(*v, "Tellumo")) return -1;
    const std::vector<float>& piece = v->boss.pieces;
    if (piece[0] > 0.0f) return 0;
    // The looting's piece stays full until its phase begins, and empties only as it ends.
    if (piece[1] > 0.0f || piece[kLootingPhase] >= 1.0f) return 1;
    return piece[kLootingPhase] > 0.0f ? kLootingPhase : kEscapePhase;
}

// The boss out in the office: in view and open to blows (under a table none harms him), and not held by a
// cutscene (a blow that staggers him or knocks him down leaves him out).
const Figure* BossOut(const View& v) {
    const Figure* boss = Named(v, "Boss");
    if (!boss || !boss->inView || boss->invulnerable || v.cutscene) return nullptr;
    return !boss->helpless || boss->reeling || boss->down ? boss : nullptr;
}

bool OneOfTheFight(const Figure& f) { return f.name == "Boss" || f.name == "Fornaxi" || f.name == "Tellumo"; }

bool OnHisFeet(const Figure& e) { return e.kind == View::Kind::ENEMY && e.inView && !e.down && !e.held; }

// In the summoners' phases, the man nearest to `at` while that phase's summoner lies knocked down; none while
// the summoner stands (then he is the one to beat) or once his men are all down.
const Figure* LastManStanding(const View& v, int phase, const eng::Vec3& at) {
    if (phase < 0 || phase > 1) return nullptr;
    const Figure* summoner = Named(v, phase == 0 ? "Fornaxi" : "Tellumo");
    if (!summoner || !summoner->down) return nullptr;
    const Figure* best = nullptr;
    for (const Figure& e : v.figures)
        if (OnHisFeet(e) && !OneOfTheFight(e) && (!best || (e.position - at).Length() < (best->position - at).Length()))
            best = &e;
    return best;
}

// The nearest man on his feet closer than kComingAt: not the boss, and not a summoner, whom the fight keeps
// on his feet from the looting on (his blows are guarded as they come).
const Figure* ComingAt(const View& v, const eng::Vec3& at) {
    const Figure* best = nullptr;
    float bestD = kComingAt;
    for (const Figure& e : v.figures) {
        if (!OnHisFeet(e) || OneOfTheFight(e)) continue;
        const float d = (e.position - at).Length();
        if (d < bestD) {
            bestD = d;
            best = &e;
        }
    }
    return best;
}

const Figure* HeroOf(const View& v, int player) {
    for (const Figure& f : v.figures)
        if (f.kind == View::Kind::HERO && (f.player == player || f.otherPlayer == player)) return &f;
    return nullptr;
}

class OfficeFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "office fight"; }

    bool Applies(const Situation& s) const override {
        if (!s.view || s.gameState != "BEATEMUP" || s.seats.empty()) return false;
        const int phase = Phase(s.view);
        if (phase == kLootingPhase || phase == kEscapePhase) return true;
        const Figure* hero = HeroOf(*s.view, s.seats.front().playerId);
        return hero && LastManStanding(*s.view, phase, hero->position) != nullptr;
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        if (!s.view) return false;
        const View& v = *s.view;
        const Figure* hero = HeroOf(v, seat.playerId);
        // A hero worn down goes for the food in view, as a player would, before the fight's errands.
        if (!hero || Hungry(v, *hero)) return false;
        const int phase = Phase(s.view);
        // A man in his hands is thrown by the general play (into the others, as it throws).
        if (phase <= 1) return !hero->carrying && LastManStanding(v, phase, hero->position) != nullptr;
        if (phase == kEscapePhase) return true;
        if (!BossOut(v)) return false;
        // While the boss loots, a man or a summoner on his feet close to the hero on the boss is fought by
        // the general play (it guards his blows and strikes back) before the hero goes back to the boss;
        // so are the summons once the bar shows the looting nearly over.
        if (ComingAt(v, hero->position)) return false;
        if (v.boss.pieces[kLootingPhase] < kHelpClearAt) return false;
        return seat.playerId == s.seats.front().playerId;
    }

    static bool Hungry(const View& v, const Figure& hero) {
        if (hero.Share() >= kHungry) return false;
        for (const View::Pickup& p : v.pickups)
            if (p.food) return true;
        return false;
    }

    void Decide(const Situation& s, const Seat& seat, Rng& rng, Keys& keys) override {
        if (!s.view) return;
        const View& v = *s.view;
        const Figure* hero = HeroOf(v, seat.playerId);
        if (!hero) return;
        const eng::Vec3 at = hero->position;
        const int phase = Phase(s.view);
        const Figure* who = phase <= 1 ? LastManStanding(v, phase, at) : BossOut(v);
        if (phase == kEscapePhase && !who) who = ComingAt(v, at);
        if (!who) {
            const Figure* boss = Named(v, "Boss");
            if (boss)
                Toward(at,
                       {boss->position.x - kWaitLeftOfTheBoss + (seat.playerId % 2 == 0 ? -kWaitApart : kWaitApart),
                        at.y, boss->position.z + kWaitInFront},
                       keys, 0.4f);
            return;
        }
        const eng::Vec3 target = who->position;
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
        if ((target.x - at.x) * hero->facing < 0.0f) {
            keys.x = target.x > at.x ? 0.3f : -0.3f;
            return;
        }
        keys.attack0 = (s.frame + rng.Below(2)) % 8 < 3;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<OfficeFightStrategy>(); });

}  // namespace
}  // namespace playthrough
