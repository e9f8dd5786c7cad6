// How players get through the crane phase of the captain fight, read from what they see: the captain beaten
// (his bar empty) and Jospar at the crane lever. The agile hero takes the stick and the heavy hero the box
// the crane brings; they line up on Jospar's depth, the agile hero on the left facing right and the heavy
// hero a few steps to his right facing him; the heavy hero throws, and the agile hero bats the box past him,
// steering the swing's aim onto Jospar; beside the computer's agile hero, the heavy hero stands where that
// hero's script takes its partner and throws from there. A partner knocked out is got up first; henchmen
// left over from the batting are the general play's. A hero the computer plays is left to the fight's own
// scripts.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Figure = View::Figure;
using Thing = View::Carriable;

constexpr float kBatFromJospar = 14.0f;        // how far left of Jospar the agile hero bats
constexpr float kThrowGap = 7.0f;              // how far right of him the heavy hero throws from
constexpr float kCpuBatterFromJospar = 28.0f;  // the computer's agile hero bats from farther off
constexpr float kCpuGap = 20.0f;               // as far from his partner as its script keeps him
constexpr float kLaneZ = 3.0f;                 // the lane keeps inside the crane's reach in depth
constexpr float kAnswerCaptainX = 5.0f;        // the captain this near is answered before anything else
constexpr float kAnswerCaptainZ = 2.0f;
constexpr int kChargeFrames = 24;  // the throw is held about as long as the computer holds it
constexpr int kThrowWait = 90;     // frames the throw is given to leave the hands before another
constexpr long kStillFrames = 6;   // a partner who has not moved for this long stands still

// The crane phase as it shows: the captain's bar piece empty, and Jospar, whom no blow harmed while the
// captain fought, standing open to a blow.
bool CranePhase(const View& v, const Figure* jospar) {
    if (!v.boss.visible || v.boss.pieces.size() < 2 || v.boss.pieces.front() > 0.0f || v.cutscene) return false;
    return jospar && !jospar->lying && !jospar->invulnerable && jospar->health > 0.0f;
}

// The hero's own thing for the batting: the stick he holds, or the nearest lying in view.
const Thing* ThingFor(const View& v, const Figure& me, bool stick) {
    const Thing* best = nullptr;
    float bestD = 1e9f;
    for (const Thing& t : v.carriables) {
        if ((t.shape == Thing::Shape::STICK) != stick) continue;
        if (t.heldBy == me.id) return &t;
        if (!t.inView || (t.heldBy != 0 && !t.lying)) continue;
        const float d = std::fabs(t.position.x - me.position.x) + std::fabs(t.position.z - me.position.z);
        if (d < bestD) bestD = d, best = &t;
    }
    return best;
}

bool Holds(const View& v, const Figure& who) {
    return std::any_of(v.carriables.begin(), v.carriables.end(), [&](const Thing& t) { return t.heldBy == who.id; });
}

// The stick towards `to`; true once within `slack` of it.
bool WalkTo(Keys& keys, const eng::Vec3& at, const eng::Vec3& to, float slack) {
    const float dx = to.x - at.x, dz = to.z - at.z;
    if (std::fabs(dx) <= slack && std::fabs(dz) <= slack * 0.5f) return true;
    keys.x = std::fabs(dx) > slack * 0.5f ? std::clamp(dx * 2.0f, -1.0f, 1.0f) : 0.0f;
    keys.z = std::fabs(dz) > slack * 0.25f ? std::clamp(dz * 2.0f, -1.0f, 1.0f) : 0.0f;
    return false;
}

class CaptainFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "captain crane"; }

    void Observe(const Situation& s) override {
        if (!s.view) return;
        Watch(*s.view, s.frame);
        if (s.gameState == "BEATEMUP") NoteJospar(*s.view);
    }

    bool Applies(const Situation& s) const override {
        if (!s.view || s.gameState != "BEATEMUP" || !CranePhase(*s.view, Jospar())) return false;
        // Leftover henchmen are the general play's.
        return std::none_of(s.view->figures.begin(), s.view->figures.end(), [](const Figure& f) {
            return f.kind == View::Kind::ENEMY && f.inView && !f.down && f.name != "Jospar" && f.name != "Captain";
        });
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (!s.view) return;
        const View& v = *s.view;
        const Figure* meP = SeatedHero(v, seat);
        const Figure* jospar = Jospar();
        if (!meP || !jospar) return;
        const Figure& me = *meP;
        const eng::Vec3 at = me.position;
        const bool tap = s.frame % 2 == 0;  // a button pressed on every other frame makes fresh presses
        Memory& m = memory_[seat.playerId];

        // The throw: held while it charges, then let go, and given its time to leave the hands.
        if (m.charge > 0) {
            ++m.charge;
            keys.grab = m.charge <= kChargeFrames;
            if (m.charge > kChargeFrames + kThrowWait || (m.charge > kChargeFrames && !Holds(v, me))) m.charge = 0;
            return;
        }
        // A blow struck beside the crane lever takes it when Jospar is off it, and while a hero holds it no
        // landing brings a stick or a box: the lever is let go, as its prompt asks, with the grab button.
        if (!me.working.empty()) {
            keys.grab = tap;
            return;
        }
        // The swing's slow motion: the aim steered onto Jospar.
        if (v.aim.visible && v.aim.user == me.id) {
            if (v.aim.steerable) {
                keys.x = std::clamp((jospar->position.x - v.aim.lands.x) * 0.5f, -1.0f, 1.0f);
                keys.z = std::clamp((jospar->position.z - v.aim.lands.z) * 0.5f, -1.0f, 1.0f);
            }
            return;
        }
        if (me.health <= 0.0f) return;

        const bool agile = me.name == "Orvanel";
        const Figure* partner = SeenNamed(v.figures, agile ? "Quab" : "Orvanel");
        // A partner knocked out is got up first: the grab button beside him, again and again.
        if (partner && partner->knockedOut) {
            const eng::Vec3 p = partner->position;
            if (WalkTo(keys, at, p + eng::Vec3{at.x < p.x ? -1.5f : 1.5f, 0, 0}, 0.6f)) keys.grab = tap;
            return;
        }
        // The captain back on his feet comes for the heroes, and the general play does not see him (the
        // view shows him beaten): one blow floors him again for a good while, so he is answered first.
        if (const Figure* captain = SeenNamed(v.figures, "Captain"); captain && !captain->lying) {
            const eng::Vec3 c = captain->position;
            if (std::fabs(c.x - at.x) < kAnswerCaptainX && std::fabs(c.z - at.z) < kAnswerCaptainZ) {
                Strike(keys, me, c, s.frame);
                return;
            }
        }
        const Thing* mine = ThingFor(v, me, agile);
        // Whatever else is in his hands (the other hero's thing, a box) goes first.
        if (me.carrying && !(mine && mine->heldBy == me.id)) {
            keys.grab = tap;
            return;
        }
        const eng::Vec3 j = jospar->position;
        const eng::Vec3 batAt{j.x - kBatFromJospar, 0, std::clamp(j.z, -kLaneZ, kLaneZ)};
        const bool partnerHuman = partner && partner->player >= 0;
        const eng::Vec3 throwAt = partnerHuman ? batAt + eng::Vec3{kThrowGap, 0, 0}
                                               : eng::Vec3{j.x - kCpuBatterFromJospar + kCpuGap, 0, batAt.z};
        // The crane's next landing brings it, and the crane comes down only where it reaches: he waits at his
        // spot in its lane.
        if (!mine) {
            StandFacing(keys, m, me, at, agile ? batAt : throwAt, agile ? 1.0f : -1.0f);
            return;
        }
        if (mine->heldBy != me.id) {
            if (!mine->lying) return;
            if (WalkTo(keys, at, mine->position, 0.6f)) keys.grab = tap;
            return;
        }

        if (agile) {
            if (!StandFacing(keys, m, me, at, batAt, 1.0f)) return;
            // The box on its way to him: the prompt asks for the guard, which swings the stick.
            keys.block = std::any_of(v.prompts.begin(), v.prompts.end(),
                                     [&](const View::Prompt& p) { return p.action == "Block" && p.over == me.id; });
            return;
        }
        // The heavy hero throws once his partner stands still at the plate with the stick, facing him along
        // the same line: a player's partner at the plate he took, the computer's a long way off, where its
        // script takes it.
        if (!StandFacing(keys, m, me, at, throwAt, -1.0f)) return;
        const Thing* stick = partner ? ThingFor(v, *partner, true) : nullptr;
        if (!stick || stick->heldBy != partner->id) return;
        const eng::Vec3 p = partner->position;
        const bool still = s.frame - stillSince_[partner->id] >= kStillFrames && partner->blow == View::Blow::NONE &&
                           !partner->helpless;
        if (!still || p.x > at.x - kThrowGap + 1.0f || std::fabs(p.z - at.z) > 1.5f || partner->facing < 0.0f) return;
        m.charge = 1;
        keys.grab = true;
    }

private:
    struct Memory {
        bool rounding = false;  // on the way round to the far side of his spot
        int charge = 0;         // frames the throw has been held; 0 while none is under way
    };

    // Jospar as last seen: off screen he is where the players saw him last, at his lever.
    void NoteJospar(const View& v) {
        const Figure* seen = SeenNamed(v.figures, "Jospar");
        if (!seen) jospar_.reset();
        else if (seen->inView || !jospar_ || jospar_->id != seen->id) jospar_ = *seen;
    }
    const Figure* Jospar() const { return jospar_ ? &*jospar_ : nullptr; }

    // When each figure last moved.
    void Watch(const View& v, long frame) {
        if (frame == watched_) return;
        watched_ = frame;
        for (const Figure& f : v.figures) {
            auto [it, fresh] = lastAt_.try_emplace(f.id, f.position);
            const float dx = f.position.x - it->second.x, dz = f.position.z - it->second.z;
            if (fresh || dx * dx + dz * dz > 0.0004f) {
                it->second = f.position;
                stillSince_[f.id] = frame;
            }
        }
    }

    // Goes up to an enemy at `e` and punches him, press by press, once the hero stands beside him facing
    // him. A hero whose last steps went in depth still faces that way, and his blow goes with him (up the
    // street it is the back jab, which lands behind him): a touch of the stick towards the enemy turns him
    // along the street first.
    static void Strike(Keys& keys, const Figure& me, const eng::Vec3& e, long frame) {
        constexpr float kStrikeX = 1.0f;  // a fist's reach
        const eng::Vec3 at = me.position;
        const float side = at.x < e.x ? -1.0f : 1.0f;
        if (!WalkTo(keys, at, e + eng::Vec3{side * kStrikeX, 0, 0}, 0.35f)) return;
        if (me.facing != -side || std::fabs(me.heading.z) > 0.3f * std::fabs(me.heading.x)) {
            keys.x = -side * 0.5f;
            return;
        }
        keys.attack0 = frame % 8 < 2;
    }

    // Stands a hero on `spot` facing `side` (+1 right): he lines up in depth first, then comes in from the
    // far side so that his last steps turn him the right way, going round again when he walked past it;
    // true once he stands there so.
    static bool StandFacing(Keys& keys, Memory& m, const Figure& me, const eng::Vec3& at, const eng::Vec3& spot,
                            float side) {
        constexpr float kSlack = 0.5f;
        const float dz = spot.z - at.z;
        if (std::fabs(dz) > kSlack * 0.5f) {
            keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
            return false;
        }
        const float ahead = (at.x - spot.x) * side;  // > 0: past the spot on the side he is to face
        if (ahead > kSlack) m.rounding = true;
        if (ahead < -kSlack) m.rounding = false;
        if (m.rounding) keys.x = -side;
        else if (ahead < -kSlack * 0.5f || me.facing != side) keys.x = side;
        return keys.x == 0.0f;
    }

    std::map<int, Memory> memory_;  // per player
    std::map<std::uint64_t, eng::Vec3> lastAt_;
    std::map<std::uint64_t, long> stillSince_;
    long watched_ = -1;
    std::optional<Figure> jospar_;
};

const StrategyRegistration kRegistration([] { return std::make_unique<CaptainFightStrategy>(); });

}  // namespace
}  // namespace playthrough
