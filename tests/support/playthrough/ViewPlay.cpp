#include "tests/support/playthrough/ViewPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/nav/Nav.h"
#include "tests/support/playthrough/OutOfTheFight.h"

namespace playthrough {

namespace {

using View = zot::PlayerView;
using Figure = zot::PlayerView::Figure;

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }
float Flat(const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::string Where(const eng::Vec3& p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f,%.1f", p.x, p.z);
    return text;
}

// How a player weighs what he sees: the goal held keeps this much over any other.
constexpr float kHoldBonus = 0.15f;
// Striking distance along the street and the slack either way, and in depth.
constexpr float kStrikeX = 1.0f;
constexpr float kNearest = 0.45f;
constexpr float kFarthest = 1.6f;
constexpr float kFarthestHeldBack = 2.2f;  // held back by a crowd or an edge: as far as a blow carries
constexpr float kStrikeZ = 0.3f;
constexpr float kGuardSlack = 0.4f;  // a step either fighter may take before the blow lands
// The share of plain enemies' blows guarded by a hero at full health, and by one near the end of it.
constexpr float kGuardShare = 0.45f;
constexpr float kGuardShareHurt = 0.9f;
constexpr float kHungry = 0.45f;  // share of full health below which a hero goes for food
constexpr float kReachFood = 0.4f;
constexpr long kFoodFrames = 300;  // walking to food this long without getting there: given up
// Inside the 3 units (height counted) a partner helps from, and beyond the 2.4 and a little that each press
// of the heavy hero's help sets him back to: a reach short of it walked him in again before every press.
constexpr float kReviveReach = 2.7f;
constexpr long kReviveFrames = 600;  // pressing and walking this long without getting him up: given up
constexpr long kReviveRest = 600;    // ... for this long, to be tried again from where the fight has gone
constexpr long kHelpLeaks = 60;      // a revive's progress is mostly gone this long after the last press
// A prompt over his own hero that has not gone after this long of its taps asks for something else (a
// press held, a partner's part): it is left alone for a while.
constexpr long kPromptFrames = 480;
constexpr long kPromptRest = 600;
// ... and one that asks while the hero is free to move and an enemy stands in view (a lesson's offer to
// kick what lies at his feet) is left sooner: the fight goes first.
constexpr long kPromptFramesInAFight = 90;
constexpr float kSafeX = 4.0f;  // an enemy farther along the street gives time to help
// The enemy fought who went down is kept this long while another stands (frames).
constexpr long kDownKept = 150;
constexpr float kOffTheFloor = 1.5f;  // farther than this from the walkable floor, no hero gets to him
constexpr float kRunFrom = 6.0f;      // the way left at which a player runs
constexpr long kCarryFrames = 20;
// A spell of guarding against one striker that goes on this long (a heavy one swings again as soon as his
// blow is over) sends the hero round to the striker's back for a while: guarding alone never wins a fight.
constexpr long kGuardSpell = 75;
constexpr long kSpellGap = 40;  // guards this close together are one spell
constexpr long kFlankFrames = 150;
constexpr float kBackToBack = 3.0f;  // another hero this near a heavy one holds one side of him
// Blows in a row that reach an enemy and take none of his health: he parries plain blows. He is then met
// with charged ones (the button held this long), for as long as he holds what he parries with, or this
// long at most.
// A blow that takes this share of a hero's full health or more marks its striker as a hard hitter.
constexpr float kHardHit = 0.12f;
constexpr int kParried = 3;
constexpr int kChargedFutile = 3;  // charged blows after those that took nothing either: no blow harms him
constexpr int kChargeFrames = 50;
constexpr long kParrierMemory = 1800;
// A body stops this far inside an edge of the view that holds.
constexpr float kEdgeSlack = 0.2f;
constexpr float kStepAway = 2.0f;     // a step that takes a hero out of his free hand's reach of a thing
constexpr long kStepAwayFrames = 90;  // stepping away this long without the offer going: given up ...
constexpr long kStepAwayRest = 600;   // ... for this long
// A hero with a body overhead who has pressed this long on end to turn to the crowd and still faces away
// (something in the game holds his look) throws the way he faces.
constexpr long kThrowTurnFrames = 30;
// Block held this long with his guard never up (the tied heroes have none): no guard of his is worth trying
// for a long while.
constexpr long kGuardNeverUp = 40;
constexpr long kNoGuardFrames = 1800;
// How far in front of a reeling hero an enemy stands at hand: as far as a blow carries, and in depth.
constexpr float kAtHandX = 2.2f;
constexpr float kAtHandZ = 0.4f;
// Other enemies this near the one struck, along the street and in depth, stand at the hero's back when he
// strikes from their side; the side taken away from them is kept this long.
constexpr float kCrowdNear = 0.5f;
constexpr float kCrowdX = 4.0f;
constexpr float kCrowdZ = 1.5f;
constexpr long kUncrowdedFrames = 45;
// Badly hurt (this share of full health or less), with a partner on his feet in view this much sounder, a
// hero backs off behind him from an enemy near, out of the enemy's reach, for this long at most and then not
// again for a while: the enemy who comes after him meets the partner first.
constexpr float kBadlyHurt = 0.3f;
constexpr float kSounder = 0.25f;
constexpr float kBehindThePartner = 2.0f;
constexpr long kBackOffFrames = 420;
constexpr long kBackOffRest = 600;

// On his feet, whatever his health shows: one a fight keeps from dying walks and strikes with none left.
bool Standing(const Figure& f) { return !f.down && !f.held; }
// Lying but not beaten: a body to pick up and throw.
bool Lying(const Figure& f) {
    return f.health > 0.0f && f.down && !f.held && f.state.find("DEAD") == std::string::npos;
}

// One of the two heroes (a player's or the computer partner's), not a friend the heroes escort: only a hero
// fights beside the other, gets up again with his help, and is someone to back off behind.
bool OneOfTheHeroes(const Figure& f) {
    return f.kind == View::Kind::HERO && (f.player >= 0 || f.name == "Quab" || f.name == "Orvanel");
}

// His hands on a block pushed from a grip (one a single hero moves): the grip holds him until the grab
// button, held a moment, is let go.
bool HoldsABlock(const View& v, const Figure& hero) {
    return std::any_of(v.movables.begin(), v.movables.end(), [&](const View::Movable& m) {
        return !m.byTwo && std::find(m.holders.begin(), m.holders.end(), hero.id) != m.holders.end();
    });
}

// His shield up against `hero`: raging he parries every blow, at ease those from in front of him. Blows
// there take nothing, and the ones beside him who can be hurt are fought first.
bool ShieldedFrom(const Figure& e, const Figure& hero) {
    if (e.mood == View::Mood::RAGING) return true;
    return e.mood == View::Mood::CALM && Sign(hero.position.x - e.position.x) == e.facing;
}

const Figure* HeroOf(const View& v, int player) {
    const Figure* found = nullptr;
    for (const Figure& f : v.figures)
        if (f.kind == View::Kind::HERO && (f.player == player || f.otherPlayer == player)) found = &f;
    return found;
}

const Figure* FigureOf(const View& v, std::uint64_t id) {
    for (const Figure& f : v.figures)
        if (f.id == id) return &f;
    return nullptr;
}

// Beyond an edge of the view that holds (a locked fight's ground ends there): no hero gets within reach.
bool PastAHeldEdge(const View::Camera& cam, const eng::Vec3& p) {
    if (!cam.known) return false;
    return (cam.heldRight && p.x > cam.maxX - cam.edgeMargin + kReachFood) ||
           (cam.heldLeft && p.x < cam.minX + cam.edgeMargin - kReachFood);
}

bool OnTheFloor(const Figure& e) {
    const auto hit = eng::Nav::SamplePosition(e.position, kOffTheFloor * 2.0f);
    return hit && Flat(hit->position, e.position) <= kOffTheFloor;
}

// One who rides at the heroes (a biker on his bike): met in his line as he comes, not fought as a man on foot.
bool Rides(const View& v, const Figure& f) {
    return std::any_of(v.hazards.begin(), v.hazards.end(), [&](const View::Hazard& h) { return h.figure == f.id; });
}

// The enemies a player would fight: standing (or lying, to be thrown) in view, on floor he can get to.
std::vector<const Figure*> Foes(const View& v) {
    std::vector<const Figure*> out;
    for (const Figure& f : v.figures)
        if (f.kind == View::Kind::ENEMY && f.inView && (Standing(f) || Lying(f)) && OnTheFloor(f) && !Rides(v, f))
            out.push_back(&f);
    return out;
}

// The blow `e` winds up (or has live) can land on `hero` where he stands.
bool Threatens(const Figure& e, const Figure& hero) {
    if (e.blow != View::Blow::WINDING_UP && e.blow != View::Blow::LIVE) return false;
    if (e.blowLanded) return false;  // it met its mark or a guard: the rest of his swing is follow-through
    const float dx = hero.position.x - e.position.x, dz = hero.position.z - e.position.z;
    if (std::fabs(dx) > 0.3f && Sign(dx) != e.facing) return false;  // behind him
    return std::fabs(dx) <= e.blowReach + hero.radius + kGuardSlack &&
           std::fabs(dz) <= e.blowDepth + hero.radius + kGuardSlack;
}

// A door in view whose far door lies on the way on (`dx` along the street), on floor that no walk from `at`
// reaches: the way on goes through it. The nearest of them, or null.
const View::Door* DoorOn(const View& v, const eng::Vec3& at, float dx) {
    constexpr float kAhead = 2.0f;  // a far door this much farther on than the hero leads on
    if (dx == 0.0f) return nullptr;
    const View::Door* best = nullptr;
    for (const View::Door& d : v.doors) {
        if ((d.leadsTo.x - at.x) * Sign(dx) < kAhead) continue;
        const auto beyond = eng::Nav::SamplePosition(d.leadsTo, 3.0f);
        eng::NavPath path;
        if (beyond && eng::Nav::CalculatePath(at, beyond->position, path) &&
            path.status == eng::NavPathStatus::Complete)
            continue;  // the floor goes there: the street leads on
        if (!best || Flat(d.position, at) < Flat(best->position, at)) best = &d;
    }
    return best;
}

}  // namespace

const char* ViewPlay::Name(Goal g) {
    switch (g) {
        case Goal::NONE: return "nothing";
        case Goal::GUARD: return "guard";
        case Goal::EAT: return "eat";
        case Goal::REVIVE: return "revive the partner";
        case Goal::PROMPT: return "answer the prompt";
        case Goal::THROW: return "throw";
        case Goal::FIGHT: return "fight";
        case Goal::DEVICE: return "use the device";
        case Goal::GO_ON: return "go on";
        case Goal::BACK_OFF: return "back off";
        case Goal::USE: return "use what the level offers";
        case Goal::LANE: return "play the lane";
        case Goal::CLIMB: return "climb";
        case Goal::STEP_OUT: return "step out from between two foes";
        case Goal::POWERUP: return "take the power-up";
    }
    return "?";
}

std::string ViewPlay::Doing(int player) const {
    const auto it = seats_.find(player);
    return it == seats_.end() ? std::string() : it->second.doing;
}

bool ViewPlay::WalkTo(Seat& m, const Figure& hero, const eng::Vec3& goal, float arrive, long frame, Keys& keys) {
    const eng::Vec3 at = hero.position;
    if (Flat(at, goal) < arrive) return true;
    // A goal off the floor (a wall's foot, beyond an edge) is walked to where the floor comes nearest it.
    eng::Vec3 to = goal;
    if (const auto on = eng::Nav::SamplePosition(goal, 3.0f)) to = on->position;
    const bool pushedInPlace = frame - m.stillSince > 40;
    if (Flat(to, m.wayTo) > 0.5f || frame - m.wayAt > 30 || m.corners.empty() || pushedInPlace) {
        m.wayTo = to;
        m.wayAt = frame;
        m.corners.clear();
        m.corner = 0;
        eng::NavPath path;
        if (eng::Nav::CalculatePath(at, to, path) && path.corners.size() > 1) {
            m.corners.assign(path.corners.begin() + 1, path.corners.end());
        } else {
            m.corners.push_back(to);  // off the mesh (in the air, on a device): straight on
        }
    }
    while (m.corner + 1 < m.corners.size() && Flat(at, m.corners[m.corner]) < 0.3f) ++m.corner;
    const eng::Vec3 next = m.corners[m.corner];
    float dx = next.x - at.x, dz = next.z - at.z;
    const float length = std::hypot(dx, dz);
    if (length < 1e-3f) return Flat(at, goal) < arrive;
    const float speed = std::min(1.0f, std::max(0.35f, length * 2.0f));
    dx = dx / length * speed;
    dz = dz / length * speed;
    keys.x = std::fabs(dx) < 0.05f ? 0.0f : dx;
    keys.z = std::fabs(dz) < 0.05f ? 0.0f : dz;
    // Pushed in place for a while: a new path was asked for above; a step in depth frees the hero from a
    // crowd or a prop's corner the mesh does not know.
    if (pushedInPlace && frame >= m.sideStepUntil) {
        m.sideStepUntil = frame + 20;
        m.sideStepZ = rng_.Chance(0.5f) ? 1.0f : -1.0f;
        m.stillSince = frame;
    }
    if (frame < m.sideStepUntil) keys.z = m.sideStepZ;
    float left = 0.0f;
    eng::Vec3 from = at;
    for (std::size_t i = m.corner; i < m.corners.size(); ++i) {
        left += Flat(from, m.corners[i]);
        from = m.corners[i];
    }
    keys.run = left > kRunFrom && std::fabs(keys.x) > 0.5f;
    return false;
}

const Figure* ViewPlay::Target(Seat& m, const View& v, const Figure& hero, int player, long frame) {
    const std::vector<const Figure*> foes = Foes(v);
    if (foes.empty()) return nullptr;
    // The one fought who went down is kept for a while (to be picked up or struck as he gets up); one who
    // stays down longer (a fight keeps him lying, with nothing to pick up) is left for those on their feet.
    const Figure* fought = FigureOf(v, m.target);
    if (!fought || Standing(*fought)) m.targetDownSince = -1;
    else if (m.targetDownSince < 0) m.targetDownSince = frame;
    const bool keptDownTooLong = m.targetDownSince >= 0 && frame - m.targetDownSince > kDownKept;
    // One no blow harms now is fought only when no one else is left: one the view shows so, one whose
    // shield is up against the hero, one whom charged blows too left whole (an enemy busy at a machine,
    // say), and one on his feet whose health bar is empty (his fight keeps him up: no blow takes more, and
    // his men are the ones to beat).
    const auto unhurt = [&](const Figure& e) {
        return e.invulnerable || Unharmed(m, e) || ShieldedFrom(e, hero) ||
               (Standing(e) && e.maxHealth > 0.0f && e.health <= 0.0f);
    };
    const bool anyHarmed = std::any_of(foes.begin(), foes.end(), [&](const Figure* f) { return !unhurt(*f); });
    // ... and of those left, one lying is fought only when no one else stands.
    const auto left = [&](const Figure& e) { return !unhurt(e) || !anyHarmed; };
    const bool anyStanding =
        std::any_of(foes.begin(), foes.end(), [&](const Figure* f) { return left(*f) && Standing(*f); });
    const auto cost = [&](const Figure& e) {
        float c = std::fabs(e.position.x - hero.position.x) + 2.0f * std::fabs(e.position.z - hero.position.z);
        if (Threatens(e, hero)) c -= 2.0f;  // the one about to strike first
        if (!Standing(e)) c += 4.0f;
        if (Parries(m, e) && foes.size() > 1) c += 8.0f;  // the others first, who can be hurt
        for (const auto& [id, other] : seats_)
            if (id != player && other.target == e.id && foes.size() > 1) c += 6.0f;
        return c;
    };
    const Figure* best = nullptr;
    float bestCost = 1e9f;
    const Figure* held = nullptr;
    for (const Figure* e : foes) {
        if (!left(*e)) continue;
        if (!Standing(*e) && anyStanding && (e->id != m.target || keptDownTooLong)) continue;
        if (e->id == m.target) held = e;
        const float c = cost(*e);
        if (c < bestCost) {
            bestCost = c;
            best = e;
        }
    }
    // The enemy fought is kept unless another is clearly the better one.
    if (held && cost(*held) <= bestCost + 3.0f) best = held;
    m.target = best ? best->id : 0;
    return best;
}

namespace {

// Back to back: a heavy one faces one hero at a time, so two who strike him from one side both guard for
// good. Another hero on his feet on this hero's side of him, and nearer him (or as near, and the first
// player), holds that side: this one takes the other.
bool Covered(const View& v, const Figure& hero, const Figure& e) {
    const eng::Vec3 at = hero.position;
    const float side = Sign(at.x - e.position.x);
    for (const Figure& h : v.figures) {
        if (h.kind != View::Kind::HERO || h.id == hero.id || !Standing(h)) continue;
        if (Flat(h.position, e.position) > kBackToBack || Sign(h.position.x - e.position.x) != side) continue;
        const float mine = std::fabs(at.x - e.position.x), theirs = std::fabs(h.position.x - e.position.x);
        const bool nearer = mine < theirs - 0.1f || (mine <= theirs + 0.1f && (h.player < 0 || hero.player < h.player));
        if (!nearer) return true;
    }
    return false;
}

}  // namespace

float ViewPlay::StrikeSide(Seat& m, const View& v, const Figure& hero, const Figure& e, long frame) {
    const eng::Vec3 at = hero.position;
    const float own = Sign(at.x - e.position.x);
    float side = own;
    const bool flanking = m.flankOf == e.id && frame < m.flankUntil;
    if (flanking) {
        side = m.flankSide;  // round to his back
    } else if (e.heavy) {
        // The side taken against a heavy one is kept; of two heroes on one side of him, one goes round.
        if (m.strikeSideOf == e.id && m.strikeSide != 0.0f) side = m.strikeSide;
        if (side == own && Covered(v, hero, e)) side = -side;
    }
    // Walled off on that side (the enemy backs onto a barrier): from the other.
    // ... or onto an edge of the view that holds (a locked fight's ground ends there).
    const View::Camera& cam = v.camera;
    const auto open = [&](float s) {
        const float spot = e.position.x + s * kStrikeX;
        if (cam.known && s > 0.0f && cam.heldRight && spot > cam.maxX - cam.edgeMargin - kEdgeSlack) return false;
        if (cam.known && s < 0.0f && cam.heldLeft && spot < cam.minX + cam.edgeMargin + kEdgeSlack) return false;
        return !eng::Nav::Raycast(e.position, {spot, e.position.y, e.position.z}).blocked;
    };
    if (!flanking && !e.heavy) side = Uncrowded(m, v, e, side, frame);
    if (!open(side) && open(-side)) side = -side;
    m.strikeSideOf = e.heavy || flanking ? e.id : 0;
    m.strikeSide = side;
    return side;
}

float ViewPlay::Uncrowded(Seat& m, const View& v, const Figure& e, float side, long frame) {
    if (m.uncrowdedOf == e.id && frame < m.uncrowdedUntil) return m.uncrowdedSide;
    // The others on his feet beyond him on side `s`: where the hero would have them at his back.
    const auto behind = [&](float s) {
        int n = 0;
        for (const Figure* o : Foes(v)) {
            const float dx = o->position.x - e.position.x;
            if (o->id != e.id && Standing(*o) && Sign(dx) == s && std::fabs(dx) > kCrowdNear &&
                std::fabs(dx) < kCrowdX && std::fabs(o->position.z - e.position.z) < kCrowdZ)
                ++n;
        }
        return n;
    };
    if (behind(-side) < behind(side)) side = -side;
    m.uncrowdedOf = e.id;
    m.uncrowdedSide = side;
    m.uncrowdedUntil = frame + kUncrowdedFrames;
    return side;
}

bool ViewPlay::GuardPress(Seat& m, const Figure& hero, long frame) {
    // A press in the middle of his own blow would be lost: the guard goes up once it is over. A guard comes
    // down by itself (the agile hero's duck in a moment, the heavy hero's after two seconds) and rises again
    // only on a new press: one that is down is pressed anew, the button let go for a frame first.
    if (hero.blow != View::Blow::NONE) return false;
    const bool press = hero.guarding || m.guardPressed != frame - 1;
    if (press) m.guardPressed = frame;
    return press;
}

bool ViewPlay::StrikeBackOutOfAHit(Seat& m, const View& v, const Figure& hero, long frame, Keys& keys) {
    // An attack press cuts a stagger short: with an enemy on his feet at hand in front of him a player
    // strikes back, or the crowd's next blow lands before he is free and keeps him reeling into the one after.
    if (!hero.reeling || hero.carrying || v.cutscene) return false;
    const Figure* atHand = nullptr;
    for (const Figure* e : Foes(v)) {
        const float dx = e->position.x - hero.position.x;
        if (Standing(*e) && !e->invulnerable && Sign(dx) == hero.facing && std::fabs(dx) < kAtHandX &&
            std::fabs(e->position.z - hero.position.z) < kAtHandZ)
            atHand = e;
    }
    if (!atHand) return false;
    m.doing = "strike back out of a hit at " + atHand->name;
    m.planStart = -1;
    keys.attack0 = frame % 4 < 2;
    return true;
}

const Figure* ViewPlay::PartnerToBackOffBehind(Seat& m, const View& v, const Figure& hero, long frame,
                                               const Figure** from) const {
    if (hero.Share() > kBadlyHurt || frame < m.backOffGivenUpUntil) return nullptr;
    // Backed off, he stays back while the enemy is still about, or he would walk up to him again at once.
    const float about = m.goal == Goal::BACK_OFF ? 2.0f * kSafeX : kSafeX;
    const Figure* near = nullptr;
    for (const Figure* e : Foes(v))
        if (Standing(*e) && std::fabs(e->position.x - hero.position.x) < about &&
            (!near || Flat(e->position, hero.position) < Flat(near->position, hero.position)))
            near = e;
    if (!near) return nullptr;
    for (const Figure& h : v.figures)
        if (OneOfTheHeroes(h) && h.id != hero.id && Standing(h) && !h.knockedOut &&
            h.Share() >= hero.Share() + kSounder && h.inView) {
            *from = near;
            return &h;
        }
    return nullptr;
}

void ViewPlay::BackOff(Seat& m, const Figure& hero, const Figure& partner, const Figure& from, long frame, Keys& keys) {
    // Round behind the partner, on his side away from the enemy: the enemy meets him first.
    if (m.backOffSince < 0) m.backOffSince = frame;
    const float away = Sign(partner.position.x - from.position.x);
    const eng::Vec3 spot{partner.position.x + away * kBehindThePartner, partner.position.y, partner.position.z};
    m.doing = "back off behind " + partner.name + " from " + from.name;
    if (WalkTo(m, hero, spot, 0.4f, frame, keys) && hero.facing != -away) keys.x = -away * 0.5f;
}

void ViewPlay::Fight(Seat& m, const View& v, const Figure& hero, const Figure& e, long frame, Keys& keys) {
    const eng::Vec3 at = hero.position;
    const float side = StrikeSide(m, v, hero, e, frame);  // the side of him the hero strikes from
    const float reachX = std::fabs(e.position.x - at.x);
    const float farthest = frame - m.stillSince > 15 ? kFarthestHeldBack : kFarthest;
    const bool inReach = reachX > kNearest && reachX < farthest && std::fabs(e.position.z - at.z) < kStrikeZ &&
                         Sign(at.x - e.position.x) == side;
    m.doing = std::string(inReach ? "strike " : "walk up to strike ") + e.name + " at " + Where(e.position);
    if (!inReach) {
        eng::Vec3 to{e.position.x + side * kStrikeX, e.position.y, e.position.z};
        // To his other side close by: round him in depth, not through him.
        if (Sign(at.x - e.position.x) != side && reachX < 2.5f) {
            float dz = std::fabs(at.z - e.position.z) > 0.1f ? Sign(at.z - e.position.z) : 1.0f;
            const auto clear = [&](float s) {
                return !eng::Nav::Raycast(e.position, {e.position.x, e.position.y, e.position.z + s * 1.5f}).blocked;
            };
            if (!clear(dz) && clear(-dz)) dz = -dz;
            to = {e.position.x + side * 0.3f, e.position.y, e.position.z + dz * 1.5f};
            m.doing = "go round " + e.name + " to strike him from his other side";
        }
        WalkTo(m, hero, to, 0.2f, frame, keys);
        return;
    }
    if (hero.facing != -side) {  // a touch of the stick turns him to face the enemy
        keys.x = -side * 0.5f;
        return;
    }
    if (frame < m.restUntil) return;
    const int pick = rng_.Below(100);
    m.plan.clear();
    m.struckOf = e.id;
    m.struckHealth = e.health;
    if (Parries(m, e) && Standing(e)) {
        m.doing = "charge a blow at " + e.name + ", who parries plain ones";
        m.plan.push_back({0, kChargeFrames, false, true, false});
        m.planLength = kChargeFrames + 30;
    } else if (Lying(e) && pick < 40) {
        m.plan.push_back({0, 2, false, false, true});
        m.planLength = 24;
    } else if (pick < 70) {
        const int hits = 3 + rng_.Below(2);
        for (int i = 0; i < hits; ++i) m.plan.push_back({i * 8, 2, true, false, false});
        m.planLength = hits * 8 + 4;
    } else if (pick < 85) {
        m.plan.push_back({0, 3, false, true, false});
        m.planLength = 30;
    } else {
        m.plan.push_back({0, 2, true, false, false});
        m.plan.push_back({8, 2, true, false, false});
        m.plan.push_back({16, 3, false, true, false});
        m.planLength = 40;
    }
    m.planStart = frame;
    m.struckUntil = frame + m.planLength + 1;
}

bool ViewPlay::Parries(const Seat& m, const Figure& e) {
    const auto it = m.parriers.find(e.id);
    return it != m.parriers.end() && it->second.futile >= kParried;
}

bool ViewPlay::Unharmed(const Seat& m, const Figure& e) {
    const auto it = m.parriers.find(e.id);
    return it != m.parriers.end() && it->second.futile >= kParried + kChargedFutile;
}

bool BesideThePartner(const Figure& hero, const Figure& partner) {
    const eng::Vec3 d = partner.position - hero.position;
    return std::hypot(d.x, d.y, d.z) < kReviveReach;
}

// A partner knocked out is got up once no enemy on his feet is near to come at him, with nothing in the
// hands (the grab would throw it), and for as long as it gets anywhere. An enemy no blow harms who swings
// at no one (busy at a machine, say) does not come for the heroes while he stands so, and striking him gets
// nowhere: he is no danger to the help. Once the presses have begun to tell, an enemy getting up or coming
// near does not break them off: the help already given leaks away within a second or so. Only a blow
// coming at the hero does.
bool ViewPlay::GetsThePartnerUp(const Seat& m, const View& v, const Figure& hero, long frame) {
    const Figure* partner = nullptr;
    for (const Figure& f : v.figures)
        if (OneOfTheHeroes(f) && f.id != hero.id) partner = &f;
    if (!partner || !partner->knockedOut || hero.carrying || frame < m.reviveGivenUpUntil) return false;
    const std::vector<const Figure*> foes = Foes(v);
    const bool threat =
        std::any_of(foes.begin(), foes.end(), [&](const Figure* e) { return Standing(*e) && Threatens(*e, hero); });
    if (BesideThePartner(hero, *partner) && frame - m.lastHelp <= kHelpLeaks && !threat) return true;
    return std::none_of(foes.begin(), foes.end(), [&](const Figure* e) {
        const bool idleAndUnharmed = e->blow == View::Blow::NONE && (e->invulnerable || Unharmed(m, *e));
        return Standing(*e) && std::fabs(e->position.x - hero.position.x) < kSafeX && !idleAndUnharmed;
    });
}

bool TurnsToTheBlow(const View& v, const Figure& hero, const Figure& striker) {
    if (hero.facing != striker.facing) return false;
    if (!hero.guarding) return true;
    return std::none_of(v.figures.begin(), v.figures.end(), [&](const Figure& e) {
        return e.kind == View::Kind::ENEMY && e.inView && Standing(e) && e.facing != hero.facing && Threatens(e, hero);
    });
}

void TurnTheGuard(const Figure& hero, const std::vector<const Figure*>& strikers, Keys& keys) {
    if (!hero.guarding || hero.name == "Orvanel" || strikers.empty()) return;
    // How far the worst met of them strikes along the way `h` (above 0: through the guard).
    const auto worst = [&](const eng::Vec3& h) {
        float w = -1.0f;
        for (const Figure* e : strikers) w = std::max(w, eng::Vec3::Dot(h, e->heading));
        return w;
    };
    constexpr float kSlant = 0.7071f;
    const eng::Vec3 ways[] = {
        {1, 0, 0}, {-1, 0, 0}, {kSlant, 0, kSlant}, {kSlant, 0, -kSlant}, {-kSlant, 0, kSlant}, {-kSlant, 0, -kSlant}};
    const eng::Vec3* best = &ways[0];
    for (const eng::Vec3& h : ways)
        if (worst(h) < worst(*best) - 0.05f) best = &h;
    const float now = worst(hero.heading);
    if (now <= -0.05f || worst(*best) >= now - 0.05f) return;
    keys.x = best->x;
    keys.z = best->z;
}

bool InTheFight(const Figure& e) {
    return e.kind == View::Kind::ENEMY && e.inView && (e.health > 0.0f || e.keptUp) && !e.held &&
           e.state.find("DEAD") == std::string::npos && !OutOfTheFight(e.state);
}

// The partner knocked out goes before anything a level's strategy would have the hero do, when the play
// would go to him now. The blows that land on a hero helping his partner up do not break his help off, so a
// hero still sound goes to him whoever stands about once the way is clear; a badly hurt one only with no
// enemy on his feet near, or the help would floor him too. A hero dug in at his spot keeps it.
bool ViewPlay::GoesForThePartner(const View& v, int player, long frame) const {
    const Figure* hero = HeroOf(v, player);
    if (!hero || hero->dugIn || hero->helpless || hero->health <= 0.0f) return false;
    const bool sound = hero->maxHealth > 0.0f && hero->health >= kBadlyHurt * hero->maxHealth;
    const bool enemyNear = std::any_of(v.figures.begin(), v.figures.end(), [&](const Figure& e) {
        return InTheFight(e) && !e.lying && std::fabs(e.position.x - hero->position.x) < kSafeX;
    });
    if (!sound && enemyNear) return false;
    const auto it = seats_.find(player);
    return GetsThePartnerUp(it != seats_.end() ? it->second : Seat{}, v, *hero, frame);
}

void ViewPlay::WatchTheBlow(Seat& m, const View& v, long frame) {
    for (auto it = m.parriers.begin(); it != m.parriers.end();) {
        const Figure* e = FigureOf(v, it->first);
        const bool changed = !e || e->carrying != it->second.carrying || frame - it->second.since > kParrierMemory;
        it = changed ? m.parriers.erase(it) : std::next(it);
    }
    if (!m.struckOf || frame < m.struckUntil) return;
    const Figure* e = FigureOf(v, m.struckOf);
    m.struckOf = 0;
    if (!e || e->invulnerable || e->down) return;
    const bool harmed = e->health < m.struckHealth - 1e-3f;
    auto it = m.parriers.find(e->id);
    if (harmed) {
        // A plain blow that tells: he parries no longer. A charged one: only those are worth it.
        if (it != m.parriers.end() && it->second.futile < kParried) m.parriers.erase(it);
        else if (it != m.parriers.end()) it->second.futile = kParried;
        return;
    }
    if (it == m.parriers.end()) it = m.parriers.emplace(e->id, Seat::Parrier{0, e->carrying, frame}).first;
    ++it->second.futile;
}

bool ViewPlay::StepAwayFromTheGrabsOffer(Seat& m, const View& v, const Figure& hero, int player, long frame,
                                         Keys& keys) {
    // With a hand free and something else in its reach, the game offers to take that (its grab prompt
    // floats over it), and a press of grab would take it rather than throw what he holds: he steps away
    // from it until the offer goes, to open floor beside him. An offer that stays however he steps (the
    // thing comes with him, or walls hem him in) is given up for a while: he throws as he stands.
    const View::Prompt* offer = nullptr;
    for (const View::Prompt& p : v.prompts)
        if (p.player == player && p.action == "Grab" && p.over != hero.id) offer = &p;
    if (!offer || frame < m.stepAwayGivenUpUntil) {
        m.stepAwaySince = -1;
        return false;
    }
    if (m.stepAwaySince < 0) m.stepAwaySince = frame;
    if (frame - m.stepAwaySince > kStepAwayFrames) {
        m.stepAwayGivenUpUntil = frame + kStepAwayRest;
        m.stepAwaySince = -1;
        return false;
    }
    const eng::Vec3 at = hero.position;
    const bool arrived = Flat(at, m.stepAwayTo) < 0.3f;
    if (m.stepAwaySince == frame || arrived) {
        // Away from the thing along the street first, then the other way, then in depth.
        const float side = std::fabs(at.x - offer->position.x) > 0.05f ? Sign(at.x - offer->position.x) : hero.facing;
        const eng::Vec3 spots[] = {{at.x + side * kStepAway, at.y, at.z},
                                   {at.x - side * kStepAway, at.y, at.z},
                                   {at.x, at.y, at.z + kStepAway},
                                   {at.x, at.y, at.z - kStepAway}};
        const View::Camera& cam = v.camera;
        const auto open = [&](const eng::Vec3& spot) {
            if (cam.known && ((cam.heldRight && spot.x > cam.maxX - cam.edgeMargin) ||
                              (cam.heldLeft && spot.x < cam.minX + cam.edgeMargin)))
                return false;
            return !eng::Nav::Raycast(at, spot).blocked;
        };
        m.stepAwayTo = spots[0];
        for (const eng::Vec3& spot : spots)
            if (open(spot)) {
                m.stepAwayTo = spot;
                break;
            }
    }
    m.doing = "step away from what lies at his feet before he throws";
    WalkTo(m, hero, m.stepAwayTo, 0.2f, frame, keys);
    return true;
}

void ViewPlay::TapThePrompt(Seat& m, long frame, Keys& keys) {
    // A prompt over his own hero asks for taps of its button: out of the scrum, the counter, the
    // way down.
    m.doing = "tap " + m.ownPrompt + " as the prompt asks";
    if (m.ownPrompt == "Block") keys.block = frame % 12 == 0;
    else if (m.ownPrompt == "Attack0") keys.attack0 = frame % 8 < 2;
    else if (m.ownPrompt == "Attack1") keys.attack1 = frame % 8 < 2;
    else if (m.ownPrompt == "Grab") keys.grab = frame % 8 < 2;
}

bool ViewPlay::OneDecisionForTwoSeats(const View& v, int player, long frame, Keys& keys) {
    // Two players on one figure (the tied heroes): the game takes one's stick and the other's buttons, so
    // both seats send what one player would, the lower seat's decision. Played apart, the two would walk
    // to one enemy and strike at another.
    const Figure* me = HeroOf(v, player);
    if (leading_ || !me || me->player < 0 || me->otherPlayer < 0) return false;
    const int lead = std::min(me->player, me->otherPlayer);
    Seat& l = SeatOf(lead);
    if (l.keysAt != frame) {
        leading_ = true;
        Keys decided;
        Decide(v, lead, frame, decided);
        leading_ = false;
        l.keysAt = frame;
        l.keys = decided;
    }
    keys = l.keys;
    if (player != lead) SeatOf(player).doing = l.doing;
    return true;
}

void ViewPlay::WatchTheGuard(Seat& m, const Figure& hero, long frame, bool pressed) {
    // A spell of block held, from its first frame: did the guard go up at all?
    if (!pressed || hero.helpless) {
        m.guardPressSince = -1;
        return;
    }
    if (m.guardPressSince < 0 || m.guardPressLast != frame - 1) {
        m.guardPressSince = frame;
        m.guardWentUp = false;
    }
    m.guardPressLast = frame;
    m.guardWentUp |= hero.guarding;
    if (!m.guardWentUp && frame - m.guardPressSince > kGuardNeverUp) {
        m.noGuardOf = hero.id;
        m.noGuardUntil = frame + kNoGuardFrames;
        m.guardPressSince = -1;
    }
}

namespace {

// Using what the level offers: the street's slack in arriving where its user stands and the step short of a
// button struck; the frames a press is watched before another; how long standing there with no prompt up
// before pressing anyway; the frames spent on one that never answers before it is given up, and for how
// long; how far above or below his floor a device is out of his reach.
constexpr float kAtTheDevice = 0.3f;
constexpr float kStrikeDeviceX = 1.0f;
constexpr float kBackOff = 1.0f;
constexpr long kTurnFrames = 20;  // a touch of the stick that has not turned him by then will not
constexpr long kWatchTheDevice = 45;
constexpr long kMashEvery = 8;
constexpr long kUnprompted = 60;
constexpr long kDeviceFrames = 600;
constexpr long kDeviceRest = 900;
constexpr float kDeviceFloor = 1.0f;

eng::Vec3 UsedFrom(const View::Affordance& a) { return a.atPoint ? a.standAt : a.position; }

}  // namespace

const View::Affordance* ViewPlay::DeviceToUse(Seat& m, const View& v, const Figure& hero, long frame) const {
    const auto offered = [&](const View::Affordance& a) {
        if (a.done || !a.inView || (a.user && a.user != hero.id)) return false;
        // One in his hands is his until it lets him go: while it has him it takes nobody, him included.
        if (a.user == hero.id) return true;
        if (std::find(a.takes.begin(), a.takes.end(), hero.id) == a.takes.end()) return false;
        if (auto g = m.use.givenUpUntil.find(a.name); g != m.use.givenUpUntil.end() && frame < g->second) return false;
        const eng::Vec3 from = UsedFrom(a);
        return std::fabs(from.y - hero.position.y) < kDeviceFloor && !PastAHeldEdge(v.camera, from);
    };
    // One whose use moves the level on is left until nothing else in view asks for a hero (a player works
    // what the level shows him before he leaves it).
    const bool othersAsk = std::any_of(v.affordances.begin(), v.affordances.end(), [&](const View::Affordance& a) {
        const auto g = m.use.givenUpUntil.find(a.name);
        return !a.leadsOn && !a.done && a.inView && !a.takes.empty() &&
               std::fabs(UsedFrom(a).y - hero.position.y) < kDeviceFloor &&
               (g == m.use.givenUpUntil.end() || frame >= g->second);
    });
    const View::Affordance* best = nullptr;
    for (const View::Affordance& a : v.affordances) {
        if (!offered(a) || (a.leadsOn && othersAsk)) continue;
        if (a.name == m.use.name) return &a;
        // One pressed is left to another player's hero that it takes and who stands nearer; a zone to stand
        // in takes them all.
        const float mine = Flat(UsedFrom(a), hero.position);
        const bool nearerOne = std::any_of(v.figures.begin(), v.figures.end(), [&](const Figure& f) {
            return f.kind == View::Kind::HERO && f.id != hero.id && f.player >= 0 && Standing(f) &&
                   std::find(a.takes.begin(), a.takes.end(), f.id) != a.takes.end() &&
                   Flat(UsedFrom(a), f.position) < mine;
        });
        if ((!nearerOne || a.action.empty()) && (!best || mine < Flat(UsedFrom(*best), hero.position))) best = &a;
    }
    return best;
}

bool ViewPlay::OffersItsPrompt(const View& v, const View::Affordance& a, int player) {
    // A device's prompt floats over the device itself.
    constexpr float kOverIt = 0.5f;
    return std::any_of(v.prompts.begin(), v.prompts.end(), [&](const View::Prompt& p) {
        return p.player == player && p.action == a.action && !p.over && Flat(p.position, a.position) < kOverIt;
    });
}

bool ViewPlay::WalkUpToTheDevice(Seat& m, const Figure& hero, const View::Affordance& a, long frame, Keys& keys) {
    // There facing away from it, a touch of the stick turns him to it. Pressed against one struck (he came
    // from its other side, or slid up to it) the touch may not turn him: then he backs off a step and walks
    // in again, facing it as he arrives. One that answers only a blow from one side he backs off from at
    // once.
    const float face = a.atPoint ? a.face : -m.use.side;
    const float out = kStrikeDeviceX + (m.use.backingOff ? kBackOff : 0.0f);
    const eng::Vec3 spot =
        a.atPoint ? a.standAt : eng::Vec3{a.position.x + m.use.side * out, a.position.y, a.position.z};
    if (!WalkTo(m, hero, spot, kAtTheDevice, frame, keys)) {
        m.use.thereSince = -1;
        return false;
    }
    if (m.use.backingOff) {
        m.use.backingOff = false;
        return false;
    }
    if (face != 0.0f && hero.facing != face) {
        if (m.use.turnSince < 0) m.use.turnSince = frame;
        const bool unturned = !a.atPoint && (a.strikeSide != 0.0f || frame - m.use.turnSince > kTurnFrames);
        if (unturned) {
            m.use.backingOff = true;
            m.use.turnSince = -1;
        } else {
            keys.x = face * 0.3f;
        }
        return false;
    }
    m.use.turnSince = -1;
    return true;
}

void ViewPlay::UseTheDevice(Seat& m, const View& v, const Figure& hero, int player, const View::Affordance& a,
                            long frame, Keys& keys) {
    if (m.use.name != a.name) {
        m.use.name = a.name;
        m.use.frames = 0;
        m.use.thereSince = -1;
        m.use.backingOff = false;
        m.use.turnSince = -1;
        m.use.side = a.strikeSide != 0.0f ? a.strikeSide : Sign(hero.position.x - a.position.x);
    }
    if (a.user == hero.id) {
        m.doing = "busy at " + a.name;  // hands off until it lets him go
        return;
    }
    // Standing in a zone is waiting for the others, not a use that fails to answer: only the walk there counts.
    if ((m.use.thereSince < 0 || !a.action.empty()) && ++m.use.frames > kDeviceFrames) {
        m.use.givenUpUntil[a.name] = frame + kDeviceRest;
        m.use.name.clear();
        return;
    }
    m.doing = a.action.empty() ? "use " + a.name + " (stand in it)" : "use " + a.name + " (" + a.action + ")";
    // Facing it as its user does, with its own prompt up for him, he presses from where he stands: the
    // prompt is the game's word that a press takes it, and the game walks him to its point. A touch of the
    // stick that turns him to it at its spot may step him off that spot again, and off again each time he
    // walks back.
    const bool offeredHere =
        a.atPoint && !a.action.empty() && (a.face == 0.0f || hero.facing == a.face) && OffersItsPrompt(v, a, player);
    if (!offeredHere && !WalkUpToTheDevice(m, hero, a, frame, keys)) return;
    if (m.use.thereSince < 0) m.use.thereSince = frame;
    if (a.action.empty()) return;
    if (!a.together.empty()) {
        PressOnTheBeat(m, v, a, frame, keys);
        return;
    }
    const bool prompted = std::any_of(v.prompts.begin(), v.prompts.end(), [&](const View::Prompt& p) {
        return p.player == player && p.action == a.action && p.over != hero.id;
    });
    const long every = a.press == View::Affordance::Press::MASH ? kMashEvery : kWatchTheDevice;
    if ((!prompted && frame - m.use.thereSince < kUnprompted) || frame - m.use.lastPress < every) return;
    m.use.lastPress = frame;
    if (a.action == "Attack0") keys.attack0 = true;
    else if (a.action == "Attack1") keys.attack1 = true;
    else keys.grab = true;
}

void ViewPlay::PressOnTheBeat(Seat& m, const View& v, const View::Affordance& a, long frame, Keys& keys) {
    // A press opens a short window in which the device counts as worked; on a beat this long the presses
    // of two players fall in each other's windows.
    constexpr long kBeat = 12;
    constexpr float kAtIt = 0.6f;
    m.doing = "use " + a.name + " (" + a.action + ") in time with " + a.together;
    const auto other = std::find_if(v.affordances.begin(), v.affordances.end(),
                                    [&](const View::Affordance& o) { return o.name == a.together; });
    const bool manned = other != v.affordances.end() &&
                        (other->user || std::any_of(v.figures.begin(), v.figures.end(), [&](const Figure& f) {
                             return f.kind == View::Kind::HERO && Flat(f.position, UsedFrom(*other)) < kAtIt;
                         }));
    if (manned) m.use.frames = 0;  // waiting on nobody: no failure to answer
    if (frame % kBeat != 0) return;
    m.use.lastPress = frame;
    if (a.action == "Attack0") keys.attack0 = true;
    else if (a.action == "Attack1") keys.attack1 = true;
    else keys.grab = true;
}

namespace {

// What rolls or rides at a hero: a ride a blow stops is met once it is this near along the street, struck
// at once it comes this near (as often as a blow can be pressed), from as far off his line in depth; what
// would reach him within this many seconds is stepped out of, this far out of its line, the side kept this
// long; and how far the floor is looked along either side.
constexpr float kMeetARide = 8.0f;
constexpr float kStrikeARide = 4.0f;
constexpr float kStrikeARideZ = 1.5f;
constexpr long kRideBlowEvery = 12;
constexpr float kSeeItComing = 1.2f;
constexpr float kOutOfTheWay = 0.6f;
constexpr long kOutOfTheWayFrames = 30;
constexpr float kLookAside = 4.0f;
constexpr long kWaitForARide = 600;  // frames a ride out of view is waited for before he goes on

}  // namespace

bool ViewPlay::KeepOutOfAHazardsWay(Seat& m, const View& v, const Figure& hero, long frame, Keys& keys) {
    const eng::Vec3 at = hero.position;
    const View::Hazard* ride = nullptr;
    for (const View::Hazard& h : v.hazards)
        if (h.blowStops && h.inView && std::fabs(h.position.x - at.x) < kMeetARide &&
            (!ride || Flat(h.position, at) < Flat(ride->position, at)))
            ride = &h;
    if (ride) {
        // Into its line, facing it; a hero mid-blow is not run over, and the blow that reaches it stops it.
        const float dx = ride->position.x - at.x, dz = ride->position.z - at.z;
        const float toIt = Sign(dx);
        const bool coming = ride->way.x * toIt < 0.0f;
        m.doing = "meet " + ride->name + " in its line";
        m.rideAwaySince = -1;
        if (std::fabs(dz) > ride->depth) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
        if (hero.facing != toIt) {
            keys.x = 0.3f * toIt;
            return true;
        }
        if (coming && std::fabs(dx) < kStrikeARide && std::fabs(dz) < kStrikeARideZ &&
            frame - m.lastRideBlow >= kRideBlowEvery) {
            m.lastRideBlow = frame;
            keys.attack0 = true;
        }
        return true;
    }
    // Along its way from its middle to him, and across it.
    const auto ahead = [&](const View::Hazard& h) {
        return (at.x - h.position.x) * h.way.x + (at.z - h.position.z) * h.way.z;
    };
    const auto across = [&](const View::Hazard& h) {
        return (at.z - h.position.z) * h.way.x - (at.x - h.position.x) * h.way.z;
    };
    const View::Hazard* coming = nullptr;
    for (const View::Hazard& h : v.hazards) {
        if (h.blowStops || !h.inView) continue;
        const float body = h.reach + hero.radius, d = ahead(h);
        if (d < -body || d > body + h.speed * kSeeItComing) continue;
        if (std::fabs(across(h)) > h.depth + hero.radius + kOutOfTheWay) continue;
        if (!coming || ahead(h) < ahead(*coming)) coming = &h;
    }
    if (!coming) {
        m.outOfTheWayUntil = -1;
        return false;
    }
    // Square to its way, to the side with more floor (the side he is on, at a draw), kept while it comes.
    const eng::Vec3 side{-coming->way.z, 0.0f, coming->way.x};
    if (frame >= m.outOfTheWayUntil) {
        const auto floor = [&](float s) {
            const eng::Vec3 to{at.x + side.x * s * kLookAside, at.y, at.z + side.z * s * kLookAside};
            return eng::Nav::Raycast(at, to).distance;
        };
        const float own = across(*coming) < 0.0f ? -1.0f : 1.0f;
        m.outOfTheWaySide = floor(-own) > floor(own) + 0.5f ? -own : own;
    }
    m.outOfTheWayUntil = frame + kOutOfTheWayFrames;
    m.doing = "step out of the way of " + coming->name;
    keys.x = side.x * m.outOfTheWaySide;
    keys.z = side.z * m.outOfTheWaySide;
    keys.run = true;
    return true;
}

bool ViewPlay::RegroupWithAPartnerWhoHoldsTheView(Seat& m, const View& v, const Figure& hero, float way, long frame,
                                                  Keys& keys) {
    // At an edge, how near counts; how long he walks back, and how near the partner is near enough.
    constexpr float kAtTheEdge = 0.6f;
    constexpr long kRegroupFrames = 240;
    constexpr float kTogether = 4.0f;
    const View::Camera& cam = v.camera;
    if (!cam.known) return false;
    const auto atEdge = [&](float x, float side) {
        return side > 0.0f ? x >= cam.maxX - cam.edgeMargin - kAtTheEdge : x <= cam.minX + cam.edgeMargin + kAtTheEdge;
    };
    const Figure* partner = nullptr;
    for (const Figure& f : v.figures)
        if (f.kind == View::Kind::HERO && f.id != hero.id && !f.knockedOut) partner = &f;
    const bool heldByTheArea = way > 0.0f ? cam.heldRight : cam.heldLeft;
    if (frame >= m.regroupUntil && partner && !heldByTheArea && atEdge(hero.position.x, way) &&
        atEdge(partner->position.x, -way))
        m.regroupUntil = frame + kRegroupFrames;
    if (frame >= m.regroupUntil || !partner) return false;
    if (std::fabs(partner->position.x - hero.position.x) < kTogether) {
        m.regroupUntil = -1;
        return false;
    }
    m.doing = "back to " + partner->name + ", who holds the view at its other edge";
    keys.x = -way;
    return true;
}

bool ViewPlay::PlayTheLane(Seat& m, const View& v, int player, long frame, Keys& keys) {
    // A player's eye: a frame or two from the symbol's lighting to his press.
    constexpr int kReaction = 3;
    const auto lane =
        std::find_if(v.lanes.begin(), v.lanes.end(), [&](const View::Lane& l) { return l.player == player; });
    if (lane == v.lanes.end()) return false;
    m.goal = Goal::LANE;
    m.planStart = -1;
    if (!lane->open || lane->lit.empty()) {
        m.doing = lane->open ? "watch the lane" : "wait for the lane";
        return true;
    }
    if (lane->symbol != m.litSymbol) {
        m.litSymbol = lane->symbol;
        m.answerAt = frame + rng_.Below(kReaction);
    }
    m.doing = "give " + lane->lit + " in the lane";
    if (lane->symbol == m.answered || frame < m.answerAt) return true;
    m.answered = lane->symbol;
    const std::string& in = lane->lit;
    if (in == "Up") keys.z = 1.0f;
    else if (in == "Down") keys.z = -1.0f;
    else if (in == "Right") keys.x = 1.0f;
    else if (in == "Left") keys.x = -1.0f;
    else if (in == "Attack0") keys.attack0 = true;
    else if (in == "Attack1") keys.attack1 = true;
    else if (in == "Block") keys.block = true;
    return true;
}

bool ViewPlay::Climb(Seat& m, const View& v, const Figure& hero, Keys& keys) {
    if (!hero.climbing) {
        m.ladder.clear();
        return false;
    }
    // The way is decided as he gets on: up from the foot, down from the top.
    const auto on = std::find_if(v.ladders.begin(), v.ladders.end(), [&](const View::Ladder& l) {
        return std::find(l.climbers.begin(), l.climbers.end(), hero.id) != l.climbers.end();
    });
    const std::string name = on != v.ladders.end() ? on->name : std::string("a ladder");
    if (m.ladder != name) {
        m.ladder = name;
        if (on != v.ladders.end())
            m.climbUp = std::fabs(hero.position.y - on->foot.y) <= std::fabs(hero.position.y - on->top.y);
    }
    m.goal = Goal::CLIMB;
    m.planStart = -1;
    m.doing = std::string("climb ") + (m.climbUp ? "up " : "down ") + name;
    keys.z = m.climbUp ? 1.0f : -1.0f;
    return true;
}

bool ViewPlay::TakeTheLadderOn(Seat& m, const View& v, const Figure& hero, float way, long frame, Keys& keys) {
    // How much farther on the far end's floor must lead; how near its end he presses, and how often.
    constexpr float kFarther = 2.0f;
    constexpr float kAtTheLadder = 0.25f;
    constexpr long kGrabEvery = 30;
    constexpr float kOutOfSight = 12.0f;  // how far a view that says nothing of its bounds shows
    if (v.ladders.empty()) return false;
    const eng::Vec3 at = hero.position;
    // How far the floor under `p` goes the way on, straight along the street.
    const auto reach = [&](const eng::Vec3& p) {
        return eng::Nav::Raycast(p, {p.x + way * 1000.0f, p.y, p.z}).position.x * way;
    };
    const View::Camera& cam = v.camera;
    const float edge = cam.known ? (way > 0.0f ? cam.maxX : cam.minX) * way : at.x * way + kOutOfSight;
    const float mine = reach(at);
    if (mine >= edge) return false;  // the floor goes on out of sight
    const auto walks = [&](const eng::Vec3& to) {
        const auto onTheFloor = eng::Nav::SamplePosition(to, 1.0f);
        eng::NavPath path;
        return onTheFloor && eng::Nav::CalculatePath(at, onTheFloor->position, path) &&
               path.status == eng::NavPathStatus::Complete;
    };
    const View::Ladder* best = nullptr;
    eng::Vec3 from;
    bool up = true;
    for (const View::Ladder& l : v.ladders) {
        if (!l.inView) continue;
        for (const bool fromFoot : {true, false}) {
            const eng::Vec3 near = fromFoot ? l.foot : l.top, far = fromFoot ? l.top : l.foot;
            if (reach(far) < mine + kFarther || !walks(near) || walks(far)) continue;
            if (!best || Flat(near, at) < Flat(from, at)) {
                best = &l;
                from = near;
                up = fromFoot;
            }
        }
    }
    if (!best) return false;
    m.doing = "take " + best->name + (up ? " up" : " down") + " from " + Where(from);
    if (WalkTo(m, hero, from, kAtTheLadder, frame, keys) && frame - m.lastLadderGrab >= kGrabEvery) {
        m.lastLadderGrab = frame;
        keys.grab = true;
    }
    return true;
}

namespace {

// Between two foes: the nearest on each side of the hero along the street within a blow's reach of him and
// in his line in depth, on his feet and facing him. The step out ends beyond the one gone round along the
// street and to his side in depth; one not done in a while is given up, and after one none comes for a
// while (the foes come on again, and he fights them from where he stands now).
constexpr float kHemX = 2.2f;
constexpr float kHemZ = 0.8f;
constexpr float kRoundPast = 1.2f;
constexpr float kRoundDepth = 1.4f;
constexpr long kStepOutFrames = 75;
constexpr long kStepOutRest = 90;

bool Hems(const Figure& e, const Figure& hero) {
    const float dx = e.position.x - hero.position.x;
    return Standing(e) && std::fabs(dx) > 0.05f && std::fabs(dx) < kHemX &&
           std::fabs(e.position.z - hero.position.z) < kHemZ && e.facing == -Sign(dx);
}

// Where a hero between two foes steps out to: round the nearer of them on the side with fewer foes about
// (of two sides as crowded, round the one with no blow under way, else the nearer one), to the side of him
// in depth with the more room from the others, on the floor and inside the view. Nothing when he stands
// between no two, or no such spot is open.
bool WayOutFromBetween(const View& v, const Figure& hero, eng::Vec3& out) {
    const Figure* nearest[2] = {nullptr, nullptr};  // left, right
    int crowd[2] = {0, 0};
    const std::vector<const Figure*> foes = Foes(v);
    for (const Figure* e : foes) {
        if (!Standing(*e)) continue;
        const float dx = e->position.x - hero.position.x;
        const int side = dx < 0.0f ? 0 : 1;
        if (std::fabs(dx) < kCrowdX && std::fabs(e->position.z - hero.position.z) < kCrowdZ) ++crowd[side];
        if (Hems(*e, hero) &&
            (!nearest[side] || std::fabs(dx) < std::fabs(nearest[side]->position.x - hero.position.x)))
            nearest[side] = e;
    }
    if (!nearest[0] || !nearest[1]) return false;
    int round = crowd[0] < crowd[1] ? 0 : 1;
    if (crowd[0] == crowd[1]) {
        const bool busy[2] = {nearest[0]->blow != View::Blow::NONE, nearest[1]->blow != View::Blow::NONE};
        if (busy[0] != busy[1]) round = busy[0] ? 1 : 0;
        else
            round = std::fabs(nearest[0]->position.x - hero.position.x) <=
                            std::fabs(nearest[1]->position.x - hero.position.x)
                        ? 0
                        : 1;
    }
    const Figure& r = *nearest[round];
    const float side = round == 1 ? 1.0f : -1.0f;
    const View::Camera& cam = v.camera;
    float bestRoom = -1.0f;
    for (const float dz : {1.0f, -1.0f}) {
        const eng::Vec3 spot{r.position.x + side * kRoundPast, r.position.y, r.position.z + dz * kRoundDepth};
        if (cam.known &&
            (spot.x > cam.maxX - cam.edgeMargin - kEdgeSlack || spot.x < cam.minX + cam.edgeMargin + kEdgeSlack))
            continue;
        const auto on = eng::Nav::SamplePosition(spot, 1.0f);
        if (!on || Flat(on->position, spot) > 0.3f) continue;
        float room = 1e9f;
        for (const Figure* e : foes)
            if (Standing(*e)) room = std::min(room, Flat(e->position, spot));
        if (room > bestRoom) {
            bestRoom = room;
            out = spot;
        }
    }
    return bestRoom >= 0.0f;
}

// The use button of the power-up in his slot, shown on his panel while he holds one: it asks for no press
// now, it says a press fires it.
bool PowerupPrompt(const View::Prompt& p) { return p.action == "Powerup"; }

// A power-up is kept for a fight that goes badly and fired in it: once he is down to this share of his full
// health with a foe on his feet this near along the street, pressed every so many frames until his slot is
// empty (the button is read only while he is free to act).
constexpr float kPowerupWhenHurt = 0.35f;
constexpr float kPowerupFoeNear = 6.0f;
constexpr long kPowerupEvery = 12;
constexpr float kPowerupAtHand = 6.0f;

}  // namespace

void FireThePowerupInNeed(const View& v, const Figure& hero, int player, long frame, Keys& keys) {
    const bool holds = std::any_of(v.prompts.begin(), v.prompts.end(), [&](const View::Prompt& p) {
        return PowerupPrompt(p) && p.player == player && p.over == hero.id;
    });
    if (!holds || hero.helpless || v.cutscene || hero.Share() > kPowerupWhenHurt) return;
    const std::vector<const Figure*> foes = Foes(v);
    const bool foeNear = std::any_of(foes.begin(), foes.end(), [&](const Figure* e) {
        return Standing(*e) && std::fabs(e->position.x - hero.position.x) < kPowerupFoeNear;
    });
    if (foeNear) keys.powerup = frame % kPowerupEvery < 2;
}

const View::Powerup* ViewPlay::PowerupToTake(const Seat& m, const View& v, const Figure& hero) const {
    const auto takes = [](const View::Powerup& p, const Figure& f) {
        return std::find(p.takes.begin(), p.takes.end(), f.id) != p.takes.end();
    };
    const View::Powerup* best = nullptr;
    for (const View::Powerup& p : v.powerups) {
        const bool givenUp = std::any_of(m.givenUp.begin(), m.givenUp.end(),
                                         [&](const eng::Vec3& u) { return Flat(u, p.position) < 0.3f; });
        if (!takes(p, hero) || givenUp || PastAHeldEdge(v.camera, p.position)) continue;
        const float mine = Flat(p.position, hero.position);
        const bool nearerOne = std::any_of(v.figures.begin(), v.figures.end(), [&](const Figure& f) {
            return f.kind == View::Kind::HERO && f.id != hero.id && f.player >= 0 && Standing(f) && takes(p, f) &&
                   Flat(p.position, f.position) < mine;
        });
        if (!nearerOne && (!best || mine < Flat(best->position, hero.position))) best = &p;
    }
    return best;
}

void ViewPlay::TakeFromTheFloor(Seat& m, const Figure& hero, const eng::Vec3& at, long frame, Keys& keys) {
    const bool there = WalkTo(m, hero, at, kReachFood, frame, keys);
    if (there && frame - m.lastGrab > 30) {
        m.lastGrab = frame;
        keys.grab = true;
    }
    // Timed over the frames spent walking to it: blows in between break the walk off, not the count, so a
    // thing that no walk reaches is given up however often the hero is hit on the way.
    if (Flat(m.foodAt, at) > 0.3f) {
        m.foodAt = at;
        m.foodFrames = 0;
    }
    if (!there && ++m.foodFrames > kFoodFrames) m.givenUp.push_back(at);
}

bool ViewPlay::StepOutFromBetween(const View& v, int player, long frame, Keys& keys) {
    Seat& m = SeatOf(player);
    const Figure* me = HeroOf(v, player);
    // Not while he cannot move or has something else on hand: what he carries, a prompt over him (the
    // scrum's taps), a partner he is helping up.
    const bool promptOver = std::any_of(v.prompts.begin(), v.prompts.end(), [&](const View::Prompt& p) {
        return me && p.over == me->id && !PowerupPrompt(p);
    });
    if (!me || me->helpless || me->carrying || v.cutscene || promptOver || frame - m.lastHelp <= kHelpLeaks) {
        m.stepOutUntil = -1;
        return false;
    }
    const Figure& hero = *me;
    if (frame >= m.stepOutUntil) {
        eng::Vec3 to;
        if (frame < m.stepOutRestUntil || !WayOutFromBetween(v, hero, to)) return false;
        m.stepOutTo = to;
        m.stepOutUntil = frame + kStepOutFrames;
        m.stepOutRestUntil = m.stepOutUntil + kStepOutRest;
    }
    if (WalkTo(m, hero, m.stepOutTo, 0.3f, frame, keys)) {
        m.stepOutUntil = -1;
        m.stepOutRestUntil = frame + kStepOutRest;
        return false;
    }
    m.doing = "step out from between two foes to " + Where(m.stepOutTo);
    if (m.goal != Goal::STEP_OUT) {
        m.goal = Goal::STEP_OUT;
        m.goalSince = frame;
        m.planStart = -1;  // a combo under way is broken off
    }
    return true;
}

bool ViewPlay::HoldAsThePromptAsks(Seat& m, const View& v, const Figure& hero, int player, long frame, Keys& keys) {
    constexpr float kFramesASecond = 60.0f;
    constexpr long kLetGo = 30;  // frames the button stays up after a hold
    if (m.holdUntil < frame && frame >= m.holdRestUntil)
        for (const View::Prompt& p : v.prompts)
            if (p.holdFor > 0.0f && p.player == player && p.over == hero.id) {
                m.holding = p.action;
                m.holdUntil = frame + static_cast<long>(p.holdFor * kFramesASecond);
                m.holdRestUntil = m.holdUntil + kLetGo;
            }
    if (frame >= m.holdRestUntil) return false;
    m.goal = Goal::PROMPT;
    if (frame >= m.holdUntil) {
        m.doing = "let go of " + m.holding + " after the hold";  // not tapped either: a tap is a new hold
        return true;
    }
    m.doing = "hold " + m.holding + " as the prompt asks";
    if (m.holding == "Attack0") keys.attack0 = true;
    else if (m.holding == "Attack1") keys.attack1 = true;
    else if (m.holding == "Block") keys.block = true;
    else if (m.holding == "Grab") keys.grab = true;
    return true;
}

bool ViewPlay::CloseTheCard(Seat& m, const View& v, long frame, Keys& keys) {
    constexpr long kReadFor = 60;
    if (!v.cardOpen) {
        m.cardSince = -1;
        return false;
    }
    if (m.cardSince < 0) m.cardSince = frame;
    m.doing = "read the card, then close it";
    m.goal = Goal::NONE;
    keys.attack0 = frame - m.cardSince > kReadFor && frame % 2 == 0;
    return true;
}

void ViewPlay::Decide(const View& v, int player, long frame, Keys& keys) {
    if (OneDecisionForTwoSeats(v, player, frame, keys)) return;
    Seat& m = SeatOf(player);
    if (PlayTheLane(m, v, player, frame, keys)) return;
    if (CloseTheCard(m, v, frame, keys)) return;
    const Figure* me = HeroOf(v, player);
    if (!me) {
        m.doing = "no hero of his on screen";
        return;
    }
    const Figure& hero = *me;
    if (HoldAsThePromptAsks(m, v, hero, player, frame, keys)) return;
    const eng::Vec3 at = hero.position;
    WatchTheBlow(m, v, frame);
    // A blow that took much: whose it was is the nearest enemy whose blow was just live.
    if (m.lastHealth - hero.health >= kHardHit * hero.maxHealth) {
        const Figure* striker = nullptr;
        for (const Figure& e : v.figures)
            if (e.kind == View::Kind::ENEMY && e.blow != View::Blow::NONE && e.blow != View::Blow::WINDING_UP &&
                (!striker || Flat(e.position, at) < Flat(striker->position, at)))
                striker = &e;
        if (striker && std::find(m.hardHitters.begin(), m.hardHitters.end(), striker->id) == m.hardHitters.end())
            m.hardHitters.push_back(striker->id);
    }
    m.lastHealth = hero.health;
    if (hero.reeling) m.struckOf = 0;  // his blow was broken off by a hit: it tells nothing of a parry
    if (Flat(at, m.lastAt) > 0.05f) {
        m.lastAt = at;
        m.stillSince = frame;
    }
    FireThePowerupInNeed(v, hero, player, frame, keys);
    for (const View::Prompt& p : v.prompts)
        if (p.player == player && p.over == hero.id && !PowerupPrompt(p)) {
            m.ownPrompt = p.action;
            m.ownPromptAt = frame;
        }
    constexpr long kBlink = 20;
    const bool asked = frame - m.ownPromptAt <= kBlink;
    if (!asked || frame < m.promptGivenUpUntil) m.promptSince = -1;  // counted while it is answered
    else if (m.promptSince < 0) m.promptSince = frame;
    // Dug in among them (the heavy hero's scrum, his guard up and the prompt over him asking for it) he
    // cannot move: the taps it asks for are his only way out, however long they take and however hurt he is.
    const bool dugIn = asked && hero.guarding && m.ownPrompt == "Block";
    const bool fightOn =
        !hero.helpless && !dugIn && std::any_of(v.figures.begin(), v.figures.end(), [](const Figure& f) {
            return f.kind == View::Kind::ENEMY && f.inView && Standing(f);
        });
    const long patience = fightOn ? kPromptFramesInAFight : kPromptFrames;
    if (m.promptSince >= 0 && frame - m.promptSince > patience) {
        m.promptGivenUpUntil = frame + kPromptRest;
        m.promptSince = -1;
    }
    const bool answering = asked && frame >= m.promptGivenUpUntil;
    // A prompt over his own hero asks for taps of its button even while he cannot move: a lesson stops
    // him until its button is pressed.
    if ((hero.helpless || dugIn) && !v.cutscene && answering) {
        m.goal = Goal::PROMPT;
        TapThePrompt(m, frame, keys);
        return;
    }
    // His block caught a blow and holds the striker (the heavy hero's counter): he strikes back at once, the
    // moment being short, whatever prompt shows over him (a partner down beside him takes its place).
    if (hero.countering && !v.cutscene) {
        m.doing = "strike back out of the counter";
        keys.attack0 = frame % 4 < 2;
        return;
    }
    if (StrikeBackOutOfAHit(m, v, hero, frame, keys)) return;
    if (hero.helpless || v.cutscene) {
        m.doing = v.cutscene ? "watch the cutscene" : "helpless (" + hero.state + ")";
        m.planStart = -1;
        m.goal = Goal::NONE;
        return;
    }
    // A block taken up by a press meant for a blow (its grip beside the enemy he swung at): the fight's
    // play never pushes one, and while he holds it he neither strikes nor guards, blows wearing him down
    // and the one striking them left standing. He lets go of it; a level's play pushes the blocks it needs.
    if (HoldsABlock(v, hero)) {
        m.doing = "let go of the block";
        m.planStart = -1;
        m.goal = Goal::NONE;
        keys.grab = frame % 40 < 20;
        return;
    }
    if (Climb(m, v, hero, keys)) return;
    if (KeepOutOfAHazardsWay(m, v, hero, frame, keys)) {
        m.planStart = -1;
        m.goal = Goal::NONE;
        return;
    }
    if (StepOutFromBetween(v, player, frame, keys)) return;
    const Figure* partner = nullptr;
    for (const Figure& f : v.figures)
        if (OneOfTheHeroes(f) && f.id != hero.id) partner = &f;
    const std::vector<const Figure*> foes = Foes(v);

    // ---- what each goal is worth now ----
    std::map<Goal, float> worth;
    const Figure* threat = nullptr;
    for (const Figure* e : foes)
        if (Standing(*e) && Threatens(*e, hero) && (!threat || Flat(e->position, at) < Flat(threat->position, at)))
            threat = e;
    if (threat && !hero.carrying) {
        // A heavy one's blow is always guarded: the hero's blows do not break it; so is one's who parries
        // them, as the hero's blows go to the others while he does, and a hard hitter's. Another's is guarded
        // now and then, decided once per blow; most of the time the hero hits first, which breaks it.
        // The more hurt the hero, the more of them he guards: one who has little left to lose plays safe.
        if (m.guardedBlowOf != threat->id) {
            m.guardedBlowOf = threat->id;
            const float hurt = std::clamp(1.0f - hero.Share(), 0.0f, 1.0f);
            const bool hard = std::find(m.hardHitters.begin(), m.hardHitters.end(), threat->id) != m.hardHitters.end();
            m.guarding = threat->heavy || hard || Parries(m, *threat) ||
                         rng_.Chance(kGuardShare + (kGuardShareHurt - kGuardShare) * hurt);
        }
        // Guarding one blow after another for long, or beside a partner who holds that side of a heavy
        // one: round to his back, where none of them lands.
        bool flanking = m.flankOf == threat->id && frame < m.flankUntil;
        const bool longSpell =
            m.spellOf == threat->id && frame - m.spellLast <= kSpellGap && frame - m.spellSince > kGuardSpell;
        if (!flanking && (longSpell || (threat->heavy && Covered(v, hero, *threat)))) {
            m.flankOf = threat->id;
            m.flankUntil = frame + kFlankFrames;
            m.flankSide = -threat->facing;
            m.spellOf = 0;
            flanking = true;
        }
        const bool noGuard = m.noGuardOf == hero.id && frame < m.noGuardUntil;
        if (m.guarding && !flanking && !noGuard) worth[Goal::GUARD] = threat->heavy ? 1.0f : 0.9f;
    } else {
        m.guardedBlowOf = 0;
    }
    if (answering) worth[Goal::PROMPT] = 0.95f;
    const View::Pickup* food = nullptr;
    if (hero.Share() < kHungry)
        for (const View::Pickup& p : v.pickups) {
            const bool givenUp = std::any_of(m.givenUp.begin(), m.givenUp.end(),
                                             [&](const eng::Vec3& u) { return Flat(u, p.position) < 0.3f; });
            if (p.food && !givenUp && !PastAHeldEdge(v.camera, p.position) &&
                (!food || Flat(p.position, at) < Flat(food->position, at)))
                food = &p;
        }
    if (food) worth[Goal::EAT] = 0.7f + (kHungry - hero.Share());
    if (!partner || !partner->knockedOut) m.reviveSince = -1;
    if (m.goal == Goal::REVIVE && m.reviveSince >= 0 && frame - m.reviveSince > kReviveFrames) {
        m.reviveGivenUpUntil = frame + kReviveRest;
        m.reviveSince = -1;
    }
    const bool besidePartner = partner && BesideThePartner(hero, *partner);
    if (GetsThePartnerUp(m, v, hero, frame)) worth[Goal::REVIVE] = 0.8f;
    if (!hero.carrying) m.carrySince = -1;
    else if (m.carrySince < 0) m.carrySince = frame;
    // Worth it after a moment's walk, and for as long as the throw's press lasts: a goal dropped breaks off
    // its press, and a press broken off after a frame throws nothing.
    const bool throwing = m.goal == Goal::THROW && m.planStart >= 0;
    if (hero.carrying && (frame - m.carrySince > kCarryFrames || throwing)) worth[Goal::THROW] = 0.75f;
    const Figure* target = Target(m, v, hero, player, frame);
    if (target) worth[Goal::FIGHT] = 0.6f;
    const Figure* backOffFrom = nullptr;
    const Figure* shield = food ? nullptr : PartnerToBackOffBehind(m, v, hero, frame, &backOffFrom);
    if (!shield) m.backOffSince = -1;
    if (shield && m.backOffSince >= 0 && frame - m.backOffSince > kBackOffFrames) {
        m.backOffGivenUpUntil = frame + kBackOffRest;
        m.backOffSince = -1;
        shield = nullptr;
    }
    if (shield) worth[Goal::BACK_OFF] = 0.85f;
    const View::Affordance* device = DeviceToUse(m, v, hero, frame);
    if (device) worth[Goal::USE] = 0.55f;
    else m.use.name.clear();
    if (v.arrow.visible && v.arrow.atPoint) worth[Goal::DEVICE] = 0.5f;
    // A power-up for him is taken on the way, and before the fight when it lies a few steps off and no blow
    // is coming: fired when the fight goes badly, it is worth more than the blows he would strike meanwhile.
    const View::Powerup* powerup = PowerupToTake(m, v, hero);
    if (powerup) worth[Goal::POWERUP] = !threat && Flat(powerup->position, at) < kPowerupAtHand ? 0.65f : 0.3f;
    worth[Goal::GO_ON] = 0.2f;

    // ---- the goal held, unless another is clearly worth more ----
    Goal best = Goal::GO_ON;
    float bestScore = -1.0f;
    for (const auto& [g, s] : worth) {
        const float held = g == m.goal ? s + kHoldBonus : s;
        if (held > bestScore) {
            bestScore = held;
            best = g;
        }
    }
    if (best != m.goal) {
        m.goal = best;
        m.goalSince = frame;
        m.planStart = -1;  // a combo under way is broken off for a new goal
    }

    // A combo or a throw under way runs to its end while the goal stands.
    if (m.planStart >= 0) {
        const int t = static_cast<int>(frame - m.planStart);
        if (t >= m.planLength) {
            m.planStart = -1;
            m.restUntil = frame + 2 + rng_.Below(6);
        } else {
            for (const Press& p : m.plan) {
                if (t < p.at || t >= p.at + p.frames) continue;
                keys.attack0 |= p.attack0;
                keys.attack1 |= p.attack1;
                keys.grab |= p.grab;
            }
            return;
        }
    }

    switch (m.goal) {
        case Goal::GUARD: {
            m.doing = "guard against " + threat->name;
            if (m.spellOf != threat->id || frame - m.spellLast > kSpellGap) {
                m.spellOf = threat->id;
                m.spellSince = frame;
            }
            m.spellLast = frame;
            // Dug in among them (the heavy hero's scrum), the prompt over him asks for taps of the guard
            // button: with enough of them he bursts out.
            if (answering && m.ownPrompt == "Block") {
                TapThePrompt(m, frame, keys);
                return;
            }
            // A guard stops blows from in front only: the hero faces the striker first (face to face with
            // him, also when the two have come so close that one is nearly on the other), then guards.
            // A guard already up against another blow at his face is kept.
            const bool turns = TurnsToTheBlow(v, hero, *threat);
            if (turns) keys.x = -threat->facing * 0.5f;
            else keys.block = GuardPress(m, hero, frame);
            // The button let go a frame to raise a guard anew is no end of the spell of guarding; only a
            // guard meant (face to face, no blow of his own under way) counts.
            WatchTheGuard(m, hero, frame, !turns && hero.blow == View::Blow::NONE);
            return;
        }
        case Goal::PROMPT: TapThePrompt(m, frame, keys); return;
        case Goal::EAT: {
            m.doing = "go for food at " + Where(food->position);
            TakeFromTheFloor(m, hero, food->position, frame, keys);
            return;
        }
        case Goal::REVIVE: {
            m.doing = "revive " + partner->name;
            if (m.reviveSince < 0) m.reviveSince = frame;
            const eng::Vec3 p = partner->position;
            if (besidePartner) {
                keys.grab = (frame / 3) % 2 == 0;
                m.lastHelp = frame;
                return;
            }
            WalkTo(m, hero, {p.x + Sign(at.x - p.x) * 1.0f, p.y, p.z}, 0.3f, frame, keys);
            return;
        }
        case Goal::THROW: {
            // Into the crowd: facing the nearest enemy on his feet, or on for want of one.
            const Figure* nearest = nullptr;
            for (const Figure* e : foes)
                if (Standing(*e) &&
                    (!nearest || std::fabs(e->position.x - at.x) < std::fabs(nearest->position.x - at.x)))
                    nearest = e;
            const float towards = nearest ? Sign(nearest->position.x - at.x) : hero.facing;
            m.doing = "throw what he carries" + (nearest ? " at " + nearest->name : std::string());
            if (StepAwayFromTheGrabsOffer(m, v, hero, player, frame, keys)) return;
            if (hero.facing != towards) {
                // A spell of pressing that lapsed (he did something else meanwhile) starts over.
                if (m.throwTurnSince < 0 || m.throwTurnLast != frame - 1) m.throwTurnSince = frame;
                m.throwTurnLast = frame;
                if (frame - m.throwTurnSince < kThrowTurnFrames) {
                    keys.x = towards * 0.5f;
                    return;
                }
            }
            m.throwTurnSince = -1;
            m.plan = {{0, 8, false, false, true}};
            m.planLength = 20;
            m.planStart = frame;
            m.carrySince = frame + 60;  // the throw takes its time
            return;
        }
        case Goal::POWERUP:
            m.doing = "take the power-up at " + Where(powerup->position);
            TakeFromTheFloor(m, hero, powerup->position, frame, keys);
            return;
        case Goal::FIGHT: Fight(m, v, hero, *target, frame, keys); return;
        case Goal::BACK_OFF: BackOff(m, hero, *shield, *backOffFrom, frame, keys); return;
        case Goal::USE: UseTheDevice(m, v, hero, player, *device, frame, keys); return;
        case Goal::DEVICE: {
            m.doing = "use the device at " + Where(v.arrow.point);
            if (!WalkTo(m, hero, v.arrow.point, 0.6f, frame, keys)) return;
            std::string action = "Grab";
            for (const View::Prompt& p : v.prompts)
                if (p.player == player && !p.over && Flat(p.position, v.arrow.point) < 3.0f) action = p.action;
            if (action == "Attack0") keys.attack0 = frame % 10 < 2;
            else if (action == "Block") keys.block = frame % 10 < 2;
            else keys.grab = frame % 10 < 2;
            return;
        }
        case Goal::GO_ON:
        case Goal::STEP_OUT:  // taken before the goals are weighed, as the lane and the ladder are
        case Goal::LANE:
        case Goal::CLIMB:
        case Goal::NONE: break;
    }

    // On the way the arrow shows; with no arrow up, on along the street.
    float dx = 4.0f, dz = 0.0f;
    if (v.arrow.visible && v.arrow.direction == "LEFT") dx = -4.0f;
    if (v.arrow.visible && v.arrow.direction == "UP") dx = 0.0f, dz = 3.0f;
    if (v.arrow.visible && v.arrow.direction == "DOWN") dx = 0.0f, dz = -3.0f;
    // Where the floor goes no farther that way and a door leads on, through the door: into it, and a press.
    if (const View::Door* door = DoorOn(v, at, dx)) {
        m.doing = "go on through the door at " + Where(door->position);
        const auto on = eng::Nav::SamplePosition(door->position, 3.0f);
        if (WalkTo(m, hero, on ? on->position : door->position, 0.3f, frame, keys)) keys.grab = frame % 10 < 2;
        return;
    }
    // A ride still about, far off or gone out of view (its engine is heard), turns and comes back: he waits
    // for it where he stands rather than going after it, for a while.
    const auto away =
        std::find_if(v.hazards.begin(), v.hazards.end(), [](const View::Hazard& h) { return h.blowStops; });
    if (away == v.hazards.end()) m.rideAwaySince = -1;
    else if (m.rideAwaySince < 0) m.rideAwaySince = frame;
    if (away != v.hazards.end() && frame - m.rideAwaySince < kWaitForARide) {
        m.doing = "wait for " + away->name + " to come";
        return;
    }
    if (dx != 0.0f && TakeTheLadderOn(m, v, hero, Sign(dx), frame, keys)) return;
    m.doing =
        std::string("go on ") + (v.arrow.visible ? "as the arrow points, " + v.arrow.direction : "along the street");
    if (dx != 0.0f && RegroupWithAPartnerWhoHoldsTheView(m, v, hero, Sign(dx), frame, keys)) return;
    // Held in place with a prompt up for him: he tries what the game offers (a crate to break, a ledge).
    if (frame - m.stillSince > 60)
        for (const View::Prompt& p : v.prompts)
            if (p.player == player && !p.over) {
                m.doing += ", pressing " + p.action + " as the prompt asks";
                if (p.action == "Attack0") keys.attack0 = frame % 10 < 2;
                else if (p.action == "Grab") keys.grab = frame % 10 < 2;
                return;
            }
    WalkTo(m, hero, {at.x + dx, at.y, at.z + dz}, 0.3f, frame, keys);
}

}  // namespace playthrough
