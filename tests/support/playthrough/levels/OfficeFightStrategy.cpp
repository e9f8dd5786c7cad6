// The office fight played as a player plays it where fighting the nearest enemy is not enough. A summoner
// knocked down stays down until his last men are beaten, so the players go for his men, not for him; so they
// do once he is below a fifth of his health, which is all the fight asks of them before it floors him, and
// one on his feet so beaten with no man of his about is kept away from, so that he calls the next. While
// the boss loots the strong boxes, one player keeps near him so that he keeps leaving his box for another
// (of two players the one with the agile hero: the heavy hero's block and counter meet the summoners),
// hitting him while no one else comes at the guard and fighting whoever does where he stands; the other
// players fight the summons as usual, and in the last seconds of the looting the guard helps clear them too,
// since the phase ends only once they are down. Away from the boss the guard goes back to him before he
// fights whoever comes at him: by an elevator the summoners and their men keep coming, and the boss empties
// a box far off meanwhile. In the escape the boss makes his runs for an elevator no hero stands by, and
// calls it for some seconds before the car comes: so the heavy hero waits by Tellumo's door, and the boss
// always runs for Fornaxi's: the agile hero waits beside the table the boss hides under, on that side, and
// strikes him as he comes out (before she has seen where he hides, on his way to that door, out of its reach,
// going to strike him once he calls); a player alone with his hero waits by the hiding place too, and helps
// the computer's hero against a summoner at him there. A partner knocked out in the looting or the escape is
// got up at once. No one runs after the boss on his way: he outruns every hero, and one who comes near the door
// he runs for sends him back under cover with no hit counted. The rest of the fight is the driver's general
// play, but for one thing: in the summoners' phases the agile hero lifts every man of theirs knocked down near
// him: no blow touches him while he lifts, and the lift ends in the slap that finishes the man.
//
// In the looting the heavy hero between a summoner and another foe takes the two at once, both attack buttons
// held, and bangs their heads together: each is knocked down, and a summoner so floored lies until the fight
// lifts him at his turn, his blows and his men stopped meanwhile. The escape sees the same move, the boss
// aside: floored, he is no hit that counts.
//
// A summoner on his feet close in front of a hero is met as a player meets a hard
// hitter whose blow winds up in a blink: no blow of the hero's own begun while the summoner stands ready,
// the guard up the moment his blow winds up and kept up while a second may follow (however long it has been
// up, and turned to meet every summoner about), and blows struck only in the
// moment after his blow or two, while he rests, or while he reels from a hit. His men are fought as usual.
// The hero who goes for the boss calling an elevator runs to him and guards no blow: a summoner at his back
// would hold him up at every blow until the car came.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/ViewPlay.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Figure = View::Figure;

// The fight's four phases as its bar shows them, the first 0: Fornaxi's men, Tellumo's, the looting, the
// escape.
constexpr int kLootingPhase = 2;
constexpr int kEscapePhase = 3;
constexpr float kStrikeX = 1.6f;  // close enough along the street to land a punch
constexpr float kStrikeZ = 0.5f;
constexpr float kBodyGap = 0.3f;       // ... or this far beyond where the boss's body and his meet
constexpr float kWaitZ = 12.8f;        // the depth a hero keeps away from a spent summoner at
constexpr float kComingAt = 3.0f;      // an enemy this close is fought where the hero waits
constexpr float kHelpClearAt = 0.12f;  // the looting's piece of the bar below which the guard helps clear
constexpr float kHungry = 0.3f;        // share of full health below which food in view comes first
// The heavy hero between two foes, one in front of him and one at his back, each this far from him along the
// street and in depth, takes them both at once with both attack buttons held and bangs their heads together:
// each is knocked down, whatever his fight keeps him from otherwise. A summoner so floored in the looting lies
// until his turn comes (and from the last stretch of it on, for good), calls no man meanwhile and strikes no
// blow: the move the looting is won with. It takes no foe reeling from a hit or with his guard up.
constexpr float kBangNear = 0.5f;
constexpr float kBangFar = 2.2f;
constexpr float kBangDepth = 0.8f;
// The two buttons are held this many frames at most (the bang goes off on the second, both held), then let go
// for this many before they are held again: a hold that took no one would hold the hero in his wind-up.
constexpr long kBangHold = 10;
constexpr long kBangRest = 40;
constexpr float kBangWalk = 2.5f;  // the farthest he steps to stand between two foes for the bang
// The boss minds a hero within a few steps of him while he loots (he leaves his box when one stays there a
// moment); a guard this close to him stays minded as he fights whoever comes at him.
constexpr float kMinded = 4.5f;
constexpr float kKeepAway = 5.0f;      // out of a spent summoner's reach along the street
constexpr float kMindFront = 3.5f;     // a player alone minds the boss at his box from this far in front of him
constexpr float kArrivedFront = 0.8f;  // ... standing once this near the spot
// Below this share of his health, once his last men are called, the fight floors the summoner of the
// first two phases and moves on.
constexpr float kBeatenShare = 0.2f;
// A summoner this near a hero (on the floor, and in depth) can land a blow on him before a guard raised at
// its first sight goes up; he swings a second blow within this many frames of the first one's end, and
// rests until this many frames after it. A spell of guarding against one summoner that goes on this long
// opens a strike, for the length of a rest.
constexpr float kMeetAt = 3.0f;
constexpr float kMeetDepth = 2.0f;
constexpr long kSecondBlow = 12;
constexpr long kRestsUntil = 42;
constexpr long kGuardedLong = 150;
// The escape's two elevators, their doors at the back wall; the boss calls one standing in front of it, and
// makes no run for one a hero stands near (and turns back from one a hero comes near while he runs). He calls
// for a good few seconds before the car comes: he is struck there, not on his way.
// Where the heroes wait in the escape: one by the right-hand door, which keeps the boss from it, so that he
// always runs for the left-hand one, and the other beside the boss's hiding place on that door's side, ready
// to strike him as he comes out; before the hiding place is known, on the way to that door, out of its reach,
// ready to strike him as he calls: these far along the street and in depth from the spot each door is called
// from. A foe that
// comes at a hero waiting is fought this near his spot, no farther: the one by the door would let it free, the
// other would bar the far door too, and the boss would make no run at all. A player alone with his hero waits
// beside the boss's hiding place instead, between it and the doors, and strikes him as he comes out from under
// the table: barring one door he would have the whole office to cross every time, and the boss runs faster
// than he does; once he is out, every hit sends him back and counts.
constexpr float kKeeperAlong = -2.0f;  // from the right-hand door's calling spot
constexpr float kKeeperDepth = -0.7f;
constexpr float kStrikerAlong = 8.0f;  // from the left-hand door's
constexpr float kStrikerDepth = -3.2f;
constexpr float kAloneDepth = -2.7f;      // halfway between the two, before the hiding place is known
constexpr float kBesideTheHiding = 1.3f;  // along the street from the boss under his table
constexpr float kHold = 2.0f;
constexpr float kHelpWithin = 5.0f;  // a summoner at the computer's hero this near the spot is struck from behind
// In the summoners' phases the agile hero lifts a man of theirs knocked down within this many steps of him
// (his lift ends in the slap that finishes a man, and no blow touches him while he lifts): the men fall one
// by one faster that way than under a rain of blows, each of which gives theirs a chance. The lift is taken up
// once the hero stands this close to the body, the one who gets up then fought as before.
constexpr float kLiftFrom = 4.0f;
constexpr float kLiftReach = 1.4f;
constexpr float kLiftDepth = 0.6f;

bool Named(const Figure& f, const char* name) { return f.name == name; }
bool Summoner(const Figure& f) { return Named(f, "Fornaxi") || Named(f, "Tellumo"); }
bool OfTheFight(const Figure& f) { return Named(f, "Boss") || Named(f, "Fornaxi") || Named(f, "Tellumo"); }

// The phase under way while the office's bar shows, else -1.
int PhaseOf(const View& v) {
    if (!v.boss.visible || v.cutscene || !SeenNamed(v.figures, std::string("Boss"))) return -1;
    return v.boss.current;
}

// The boss out in the office: not at his desk, not under a table, not held by a cutscene. Under a table
// or at his desk no blow harms him; a blow that staggers him or floors him leaves him out.
bool BossOut(const View& v) {
    const Figure* boss = SeenNamed(v.figures, std::string("Boss"));
    if (!boss || boss->invulnerable) return false;
    return !boss->helpless || boss->reeling || boss->lying;
}

// The summoner of the phase under way once he is beaten as far as the fight asks: below a fifth of his
// health the fight floors him for good as soon as his last men are called, and the blows that take more
// from him meanwhile only hold up the men he is to call; or lying knocked down. None in the other phases.
const Figure* BeatenSummoner(const View& v) {
    const int phase = PhaseOf(v);
    if (phase < 0 || phase > 1) return nullptr;
    const Figure* summoner = SeenNamed(v.figures, std::string(phase == 0 ? "Fornaxi" : "Tellumo"));
    if (!summoner) return nullptr;
    if (summoner->lying || (summoner->maxHealth > 0.0f && summoner->health < kBeatenShare * summoner->maxHealth))
        return summoner;
    return nullptr;
}

// In the summoners' phases, once the summoner is beaten (see BeatenSummoner), the man of his nearest to
// `at`; none while the summoner still has to be beaten (then he is the one to strike) or once his men are
// all down.
const Figure* LastManStanding(const View& v, const eng::Vec3& at) {
    if (!BeatenSummoner(v)) return nullptr;
    const Figure* best = nullptr;
    for (const Figure& f : v.figures) {
        if (f.kind != View::Kind::ENEMY || OfTheFight(f) || f.down || f.held || f.health <= 0.0f) continue;
        if (!best || (f.position - at).Length() < (best->position - at).Length()) best = &f;
    }
    return best;
}

// In the summoners' phases, the man of theirs knocked down nearest the agile hero within kLiftFrom, for him to
// lift (see kLiftFrom), while he is free to: none for the heavy hero, whose lift only carries a man.
const Figure* ManToLift(const View& v, const Figure& hero) {
    const int phase = PhaseOf(v);
    if (phase < 0 || phase > 1 || !Named(hero, "Orvanel") || hero.helpless || hero.carrying || hero.down || hero.held)
        return nullptr;
    const Figure* best = nullptr;
    float bestD = kLiftFrom;
    for (const Figure& f : v.figures) {
        if (f.kind != View::Kind::ENEMY || OfTheFight(f) || !f.down || f.held || f.health <= 0.0f || !f.inView)
            continue;
        if (const float d = std::hypot(f.position.x - hero.position.x, f.position.z - hero.position.z); d < bestD)
            bestD = d, best = &f;
    }
    return best;
}

// In the summoners' phases, the summoner beaten (see BeatenSummoner) but on his feet, and none of his men
// on their feet in view: a blow that staggers him holds up the man he is to call next, so the players keep
// out of his reach until that man comes.
const Figure* SpentSummoner(const View& v) {
    const Figure* summoner = BeatenSummoner(v);
    if (!summoner || summoner->lying || summoner->down) return nullptr;
    for (const Figure& f : v.figures)
        if (f.kind == View::Kind::ENEMY && !OfTheFight(f) && f.inView && !f.down && !f.held) return nullptr;
    return summoner;
}

// His blow under way can land on `hero` where he stands.
bool Threatens(const Figure& e, const Figure& hero) {
    if ((e.blow != View::Blow::WINDING_UP && e.blow != View::Blow::LIVE) || e.blowLanded) return false;
    const float dx = hero.position.x - e.position.x;
    if (std::fabs(dx) > 0.3f && (dx > 0.0f ? 1.0f : -1.0f) != e.facing) return false;
    return std::fabs(dx) <= e.blowReach + hero.radius + 0.3f &&
           std::fabs(hero.position.z - e.position.z) <= e.blowDepth + hero.radius + 0.3f;
}

// An enemy on his feet, the boss aside, nearest to `at` within kComingAt.
const Figure* Nearest(const View& v, const eng::Vec3& at) {
    const Figure* best = nullptr;
    float bestD = kComingAt;
    for (const Figure& f : v.figures) {
        if (f.kind != View::Kind::ENEMY || Named(f, "Boss") || f.down || !f.inView) continue;
        if (const float d = (f.position - at).Length(); d < bestD) bestD = d, best = &f;
    }
    return best;
}

// The summoner on his feet nearest to `hero`, close in front of him: one whose blow can reach him.
const Figure* SummonerAtHand(const View& v, const Figure& hero) {
    const Figure* best = nullptr;
    for (const Figure& f : v.figures) {
        if (!Summoner(f) || f.lying || f.down || f.held || !f.inView || f.invulnerable) continue;
        const float dx = hero.position.x - f.position.x, dz = hero.position.z - f.position.z;
        if (std::hypot(dx, dz) > kMeetAt || std::fabs(dz) > kMeetDepth) continue;
        if (std::fabs(dx) > 0.3f && (dx > 0.0f ? 1.0f : -1.0f) != f.facing) continue;  // his back to the hero
        if (!best || std::fabs(dx) < std::fabs(hero.position.x - best->position.x)) best = &f;
    }
    return best;
}

// The summoner on his feet whose blow on its way can land on `hero`, the nearest of them: the one the guard
// meets first, whichever summoner the hero had his eye on. Two of them about take turns, and the second's
// blow comes while the first rests. One whose health bar is empty is left out, as the guard leaves him (see
// SummonerToGuard): his blow is the general play's to guard.
const Figure* BlowComing(const View& v, const Figure& hero) {
    const Figure* best = nullptr;
    for (const Figure& f : v.figures) {
        if (!Summoner(f) || f.lying || f.down || f.held || !f.inView || f.health <= 0.0f || !Threatens(f, hero))
            continue;
        if (!best || std::fabs(hero.position.x - f.position.x) < std::fabs(hero.position.x - best->position.x))
            best = &f;
    }
    return best;
}

// The summoners on their feet near enough to `hero` to strike him, whichever way they face: a guard is to
// meet them all.
std::vector<const Figure*> SummonersAbout(const View& v, const Figure& hero) {
    std::vector<const Figure*> out;
    for (const Figure& f : v.figures) {
        if (!Summoner(f) || f.lying || f.down || f.held || !f.inView) continue;
        const float dx = f.position.x - hero.position.x, dz = f.position.z - hero.position.z;
        if (std::hypot(dx, dz) <= kMeetAt && std::fabs(dz) <= kMeetDepth) out.push_back(&f);
    }
    return out;
}

// A foe the heavy hero's two-handed bang takes: on his feet, free, not reeling nor guarding. The boss is one
// too, out of his hiding places: knocked down, he loots nothing while he lies, nor do the emptied boxes end
// the fight meanwhile.
bool TakenByTheBang(const View& v, const Figure& f) {
    // In the escape the boss knocked down is no hit that counts: only one that staggers him sends him back.
    if (Named(f, "Boss") && PhaseOf(v) == kEscapePhase) return false;
    return f.kind == View::Kind::ENEMY && f.inView && !f.down && !f.lying && !f.held && !f.reeling && !f.guarding &&
           !f.invulnerable && f.health > 0.0f;
}

// The heavy hero free to strike in the looting or the escape, where the bang is worth it. In the escape a
// summoner floored gets up after a few seconds, which are the boss's to be run after.
bool CanBang(const View& v, const Figure& hero) {
    const int phase = PhaseOf(v);
    return (phase == kLootingPhase || phase == kEscapePhase) && Named(hero, "Quab") && !hero.helpless &&
           !hero.carrying && !hero.down && !hero.held;
}

// The heavy hero free to bang (see CanBang) with a foe the bang takes in front of him and another at his back,
// a summoner among them (see kBangNear).
bool BothAtHand(const View& v, const Figure& hero) {
    if (!CanBang(v, hero)) return false;
    bool front = false, back = false, summoner = false;
    for (const Figure& f : v.figures) {
        if (!TakenByTheBang(v, f)) continue;
        const float along = (f.position.x - hero.position.x) * hero.facing;
        if (std::fabs(f.position.z - hero.position.z) > kBangDepth || std::fabs(along) < kBangNear ||
            std::fabs(along) > kBangFar)
            continue;
        (along > 0.0f ? front : back) = true;
        summoner = summoner || Summoner(f);
    }
    return front && back && summoner;
}

// Where the heavy hero stands to take two foes with the bang, a summoner among them, when it is a step or two
// off: between two such foes on the floor, along the street far enough apart for one to stand at either side
// of him and near enough for both to be in his reach, and close in depth. False for none.
bool BangSpot(const View& v, const Figure& hero, eng::Vec3& spot) {
    if (!CanBang(v, hero)) return false;
    float best = kBangWalk;
    for (const Figure& a : v.figures) {
        if (!Summoner(a) || !TakenByTheBang(v, a)) continue;
        for (const Figure& b : v.figures) {
            if (&a == &b || !TakenByTheBang(v, b)) continue;
            const float gap = std::fabs(a.position.x - b.position.x);
            if (gap < 2.0f * kBangNear + 0.4f || gap > 2.0f * kBangFar - 0.4f ||
                std::fabs(a.position.z - b.position.z) > kBangDepth)
                continue;
            const eng::Vec3 mid = (a.position + b.position) * 0.5f;
            if (const float d = std::hypot(mid.x - hero.position.x, mid.z - hero.position.z); d < best) {
                best = d;
                spot = mid;
            }
        }
    }
    return best < kBangWalk;
}

// The summoner on his feet nearest to `hero` who stands at the partner the computer plays, facing him, near
// enough to strike him; none while a summoner stands so at `hero` himself. The computer's hero meets the
// summoners' blows poorly; a player's partner holds his own, at his own spot.
const Figure* OnThePartner(const View& v, const Figure& hero) {
    if (SummonerAtHand(v, hero)) return nullptr;
    const Figure* best = nullptr;
    for (const Figure& h : v.figures) {
        if (h.kind != View::Kind::HERO || h.id == hero.id || h.knockedOut || h.player >= 0) continue;
        const Figure* s = SummonerAtHand(v, h);
        if (s && (!best || (s->position - hero.position).Length() < (best->position - hero.position).Length()))
            best = s;
    }
    return best;
}

// In the escape, the boss out of cover and on his feet, not reeling: a hit now counts. One already hit goes back
// under cover, and is left to: a second blow would floor him, and the floored boss, beaten where he lies, never
// gets there, while the fight ends only with him under it.
bool BossToStrike(const View& v) {
    if (PhaseOf(v) != kEscapePhase || !BossOut(v)) return false;
    const Figure* boss = SeenNamed(v.figures, std::string("Boss"));
    return boss && !boss->reeling && !boss->lying && !boss->down;
}

// In the escape, the boss out of cover with his hand on an elevator's button, calling it; none otherwise.
const Figure* BossCalling(const View& v) {
    if (PhaseOf(v) != kEscapePhase || !BossOut(v)) return nullptr;
    const Figure* boss = SeenNamed(v.figures, std::string("Boss"));
    for (const View::CarDoor& door : v.carDoors)
        if (boss->working == door.name) return boss;
    return nullptr;
}

// Where `hero` waits in the escape while the boss hides or runs: by the right-hand door the heavy hero, whose
// block holds as long as the summoners pound at him there, and the agile one beside the boss's hiding place
// (`hiding`, where he was last seen under his table) on the left-hand door's side, on the way to that door
// before it is known; a player alone beside the hiding place on the doors' middle side, halfway between the
// doors before it is known. At the hero himself while the view shows no two doors.
eng::Vec3 EscapeSpot(const Situation& s, const Figure& hero, const eng::Vec3* hiding) {
    const View& v = *s.view;
    if (v.carDoors.size() < 2) return hero.position;
    const auto [left, right] =
        std::minmax_element(v.carDoors.begin(), v.carDoors.end(),
                            [](const View::CarDoor& a, const View::CarDoor& b) { return a.callFrom.x < b.callFrom.x; });
    if (s.seats.size() < 2) {
        const eng::Vec3 mid = (left->callFrom + right->callFrom) * 0.5f;
        if (!hiding) return {mid.x, 0.0f, mid.z + kAloneDepth};
        const float side = mid.x < hiding->x ? -1.0f : 1.0f;
        return {hiding->x + side * kBesideTheHiding, 0.0f, hiding->z};
    }
    if (Named(hero, "Quab")) return right->callFrom + eng::Vec3{kKeeperAlong, 0.0f, kKeeperDepth};
    if (hiding) return {hiding->x - kBesideTheHiding, 0.0f, hiding->z};
    return left->callFrom + eng::Vec3{kStrikerAlong, 0.0f, kStrikerDepth};
}

// In the looting and the escape, the partner `hero` has lying knocked out: none otherwise. He is got up
// whoever stands about, a summoner's blow on its way guarded first: the summoners cannot be beaten there and
// keep calling men, so the driver's help for a partner, which waits for the foes near to be down, would leave
// him lying for the rest of the fight, both summoners on the one hero left.
const Figure* PartnerDown(const View& v, const Figure& hero) {
    if (PhaseOf(v) < kLootingPhase) return nullptr;
    for (const Figure& h : v.figures)
        if (h.kind == View::Kind::HERO && h.id != hero.id && h.knockedOut) return &h;
    return nullptr;
}

class OfficeFightStrategy : public PlaythroughStrategy {
public:
    // Both buttons held for the bang now (see kBangHold).
    bool Bangs(const View& v, const Figure& hero, long frame) const {
        const auto since = bangSince_.find(hero.id);
        return since != bangSince_.end() && frame - since->second < kBangHold && BothAtHand(v, hero);
    }

    std::string name() const override { return "office fight"; }

    void LevelBegunAgain() override {
        bangSince_.clear();
        blowSeen_.clear();
        guardSince_.clear();
        guardPressed_.clear();
        striker_ = 0;
        hidingKnown_ = false;
    }

    // Noted as the frames go: when each summoner's blow was last under way, since when each seated hero has
    // guarded against the summoner at hand, and since when he has held both buttons for the bang.
    void Observe(const Situation& s) override {
        if (s.gameState != "BEATEMUP" || !s.view) return;
        const View& v = *s.view;
        NoteTheStriker(s);
        for (const Seat& seat : s.seats)
            if (const Figure* me = SeatedHero(v, seat)) {
                const auto since = bangSince_.find(me->id);
                const bool resting = since != bangSince_.end() && s.frame - since->second < kBangHold + kBangRest;
                if (!resting && BothAtHand(v, *me)) bangSince_.insert_or_assign(me->id, s.frame);
            }
        for (const Figure& f : v.figures)
            if (Summoner(f) && f.blow != View::Blow::NONE) blowSeen_[f.id] = s.frame;
        // The boss under his table in the escape: no blow harms him there.
        if (const Figure* boss = SeenNamed(v.figures, std::string("Boss"));
            boss && PhaseOf(v) == kEscapePhase && boss->invulnerable && !boss->helpless) {
            hiding_ = boss->position;
            hidingKnown_ = true;
        }
        for (const Seat& seat : s.seats)
            if (const Figure* me = SeatedHero(v, seat)) {
                NoteGuardSpell(v, *me, s.frame);
            }
    }

    // In the escape, the seated hero nearest to the boss calling an elevator goes to strike him, able to (on
    // his feet, free); none while the boss hides or runs.
    void NoteTheStriker(const Situation& s) {
        striker_ = 0;
        const Figure* boss = BossCalling(*s.view);
        if (!boss) return;
        float best = 0.0f;
        for (const Seat& seat : s.seats) {
            const Figure* me = SeatedHero(*s.view, seat);
            if (!me || me->down || me->held || me->knockedOut) continue;
            const float d = std::hypot(boss->position.x - me->position.x, boss->position.z - me->position.z);
            if (!striker_ || d < best) best = d, striker_ = me->id;
        }
    }

    // The hero who goes to strike the boss calling a car gets a partner down up only after: the car takes the
    // boss away, and the fight with him. The driver's help for the partner, which goes first otherwise, waits.
    // The rest of the looting and the escape the office's play gets him up itself (see PartnerDown).
    bool GetsThePartnerUp(const Situation& s, const Seat& seat) const override {
        const Figure* me = s.view ? SeatedHero(*s.view, seat) : nullptr;
        return me && ((striker_ != 0 && me->id == striker_) || PartnerDown(*s.view, *me));
    }

    bool Free(const Figure& hero) const { return !hero.helpless && !hero.carrying && !hero.down; }

    // The partner down (see PartnerDown) that `hero` goes to get up now: he is free to, and not the one to
    // strike the boss calling a car.
    const Figure* PartnerToGetUp(const View& v, const Figure& hero) const {
        return hero.id != striker_ && Free(hero) ? PartnerDown(v, hero) : nullptr;
    }

    // The summoners' blows are met in every phase, the escape's too, by all but the one who goes to strike the
    // boss as he calls, and one with the boss out of cover at hand: guarding the blows of a summoner at his
    // back, he would never reach him, and the boss out at hand is gone in a blink.
    bool CanGuard(const View& v, const Figure& hero) const {
        const int phase = PhaseOf(v);
        return phase >= 0 && !(phase == kEscapePhase && (hero.id == striker_ || BossAtHand(v, hero))) && Free(hero);
    }

    // In the escape, the boss out of cover within reach of `hero`: a hit sends him back and counts, and the
    // moment passes in a blink, as he runs faster than any hero.
    static bool BossAtHand(const View& v, const Figure& hero) {
        const Figure* boss = SeenNamed(v.figures, std::string("Boss"));
        return boss && BossOut(v) && AtHand(hero, *boss);
    }

    // The summoner at hand that `hero` would guard against, his rests aside. One whose health bar is empty is
    // kept away from while no man of his stands, and his men are fought first while one does (see
    // SpentSummoner).
    const Figure* SummonerToGuard(const View& v, const Figure& hero) const {
        if (!CanGuard(v, hero)) return nullptr;
        const Figure* s = SummonerAtHand(v, hero);
        if (!s || s->reeling || s->helpless || s->health <= 0.0f) return nullptr;
        return s;
    }

    long SinceHisBlow(const Figure& summoner, long frame) const {
        const auto seen = blowSeen_.find(summoner.id);
        return seen == blowSeen_.end() ? 1000000 : frame - seen->second;
    }

    // The summoner about `hero` (see SummonersAbout) but `other` who swung a blow a moment ago, so that a second
    // may follow: the nearest of them; none once they all rest.
    const Figure* JustSwung(const View& v, const Figure& hero, long frame, const Figure& other) const {
        const Figure* best = nullptr;
        for (const Figure* f : SummonersAbout(v, hero)) {
            if (f->id == other.id || f->reeling || f->helpless || f->health <= 0.0f ||
                SinceHisBlow(*f, frame) >= kSecondBlow)
                continue;
            if (!best || std::fabs(hero.position.x - f->position.x) < std::fabs(hero.position.x - best->position.x))
                best = f;
        }
        return best;
    }

    bool Resting(const Figure& summoner, long frame) const {
        const long since = SinceHisBlow(summoner, frame);
        return since >= kSecondBlow && since <= kRestsUntil;
    }

    // A spell of guarding begins when a hero first guards against a summoner, and again once the strike
    // after a long spell has had its time; it ends when no summoner is at hand.
    void NoteGuardSpell(const View& v, const Figure& hero, long frame) {
        if (!CanGuard(v, hero)) return;
        if (!SummonerAtHand(v, hero)) {
            guardSince_.erase(hero.id);
            return;
        }
        const Figure* s = SummonerToGuard(v, hero);
        if (!s || Resting(*s, frame)) return;
        const auto spell = guardSince_.find(hero.id);
        if (spell == guardSince_.end() || spell->second.first != s->id ||
            frame - spell->second.second > kGuardedLong + kRestsUntil)
            guardSince_.insert_or_assign(hero.id, std::make_pair(s->id, frame));
    }

    // Whether `hero` keeps his guard up against the summoner at hand now: not while the summoner reels
    // from a hit or rests after his blows, nor for a while after a long spell of guarding against him
    // (a strike, for as long as he would rest: guarding alone never beats him, and a hero alone beside
    // his partner down would guard for ever).
    const Figure* GuardAgainst(const View& v, const Figure& hero, long frame) const {
        if (!CanGuard(v, hero)) return nullptr;
        if (const Figure* coming = BlowComing(v, hero)) return coming;
        const Figure* s = SummonerToGuard(v, hero);
        if (!s) return nullptr;
        // A blow of his on its way is met whatever the rest and the spell say: it lands in a blink.
        if (Threatens(*s, hero)) return s;
        // So is the second blow that may follow one just swung by another summoner about: two of them take
        // turns. (His own second blow is met by the guard kept up through the moment after his first.)
        if (const Figure* swung = JustSwung(v, hero, frame, *s)) return swung;
        if (Resting(*s, frame)) return nullptr;
        const auto spell = guardSince_.find(hero.id);
        if (spell != guardSince_.end() && frame - spell->second.second > kGuardedLong) return nullptr;
        return s;
    }

    // The summoner's blow is guarded here, facing him, whoever else is about: his blows are the ones that
    // tell.
    bool MeetsHardBlows(const Situation& s, const Seat& seat) const override {
        if (s.gameState != "BEATEMUP" || !s.view) return false;
        const Figure* me = SeatedHero(*s.view, seat);
        return me && (Bangs(*s.view, *me, s.frame) || GuardAgainst(*s.view, *me, s.frame));
    }

    // Between a summoner and another foe the heavy hero bangs their heads together rather than step out, the
    // agile hero by a man knocked down lifts him where he stands, and a hero helping his partner up goes on.
    bool StaysBetween(const Situation& s, const Seat& seat) const override {
        if (s.gameState != "BEATEMUP" || !s.view) return false;
        const Figure* me = SeatedHero(*s.view, seat);
        if (const Figure* partner = me ? PartnerToGetUp(*s.view, *me) : nullptr;
            partner && BesideThePartner(*me, *partner))
            return true;
        return me && (Bangs(*s.view, *me, s.frame) || ManToLift(*s.view, *me));
    }

    bool Applies(const Situation& s) const override {
        if (s.gameState != "BEATEMUP" || !s.view) return false;
        for (const Seat& seat : s.seats)
            if (const Figure* me = SeatedHero(*s.view, seat); me && GuardAgainst(*s.view, *me, s.frame)) return true;
        const int phase = PhaseOf(*s.view);
        if (phase == kLootingPhase || phase == kEscapePhase) return true;
        if (SpentSummoner(*s.view)) return true;
        for (const Seat& seat : s.seats)
            if (const Figure* me = SeatedHero(*s.view, seat); me && ManToLift(*s.view, *me)) return true;
        for (const Seat& seat : s.seats)
            if (const Figure* me = SeatedHero(*s.view, seat); me && LastManStanding(*s.view, me->position)) return true;
        return false;
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        if (!s.view) return false;
        const View& v = *s.view;
        const Figure* me = SeatedHero(v, seat);
        if (!me) return false;
        if (Bangs(v, *me, s.frame)) return true;
        // A prompt over his own hero (the taps out of his scrum, the strikes his held foe asks for) is the
        // general play's to answer, at once. (His counter the driver hands it already.)
        if (PromptOver(v, *me, seat.playerId)) return false;
        // A hero worn down goes for the food in view, as a player would, before the fight's errands and his
        // guard, unless a summoner's blow is on its way to him, or he is the one to strike the boss calling a
        // car: the car takes the boss away for good, and the fight with him.
        const Figure* guarded = GuardAgainst(v, *me, s.frame);
        const bool threatened = guarded && Threatens(*guarded, *me);
        if (!threatened && ManToLift(v, *me)) return true;
        if (Hungry(v, *me) && !threatened && me->id != striker_) return false;
        if (guarded) return true;
        if (PartnerToGetUp(v, *me)) return true;
        if (eng::Vec3 spot; !threatened && BangSpot(v, *me, spot)) return true;
        const int phase = PhaseOf(v);
        // A man in his hands is thrown by the general play (into the others, as it throws), in every phase: one
        // carried about in the looting is a man alive, and the looting ends only once they are all down.
        if (phase >= 0 && me->carrying) return false;
        // Out of a spent summoner's reach; a blow of his already coming is guarded by the general play.
        if (const Figure* spent = SpentSummoner(v)) return !Threatens(*spent, *me);
        if (phase >= 0 && phase <= 1) return LastManStanding(v, me->position) != nullptr;
        if (phase == kEscapePhase) return true;
        if (phase != kLootingPhase || !BossOut(v)) return false;
        // While the boss loots, a man or a summoner on his feet close to a hero the boss minds is fought by the
        // general play (it guards his blows and strikes back) where the hero stands: the boss leaves a box
        // whenever a hero stays near him a moment, struck or not. A hero away from the boss goes to him first,
        // as the boss keeps looting as long as no hero is near him.
        if (Nearest(v, me->position) && MindedBy(v, *me)) return false;
        // In the looting's last seconds the guard helps clear the men too: the phase ends only once they are
        // down.
        if (static_cast<int>(v.boss.pieces.size()) > phase && v.boss.pieces[phase] < kHelpClearAt) return false;
        // The guard is the agile hero when a player has her: the heavy hero's block and counter meet the
        // summoners' blows among their men; alone, a player's hero is the guard.
        if (s.seats.size() >= 2) return Named(*me, "Orvanel");
        return !s.seats.empty() && seat.playerId == s.seats.front().playerId;
    }

    static bool PromptOver(const View& v, const Figure& hero, int player) {
        return std::any_of(v.prompts.begin(), v.prompts.end(), [&](const View::Prompt& p) {
            return p.over == hero.id && p.player == player && p.action != "Powerup";
        });
    }

    static bool AtHand(const Figure& hero, const Figure& f) {
        return std::fabs(f.position.x - hero.position.x) < kStrikeX &&
               std::fabs(f.position.z - hero.position.z) < kStrikeZ;
    }

    // The striker against the boss calling a car, their bodies touching: coming at him along the street, the
    // boss's body stops him short of the reach kept for the others, and his punch lands from there. Walking
    // on into him, he would stand there while the car came.
    static bool BodyToBody(const Figure& hero, const Figure& f) {
        return std::fabs(f.position.x - hero.position.x) < hero.radius + f.radius + kBodyGap &&
               std::fabs(f.position.z - hero.position.z) < kStrikeZ;
    }

    // Close enough to the boss to fight a man beside him and still be minded by him.
    static bool MindedBy(const View& v, const Figure& hero) {
        const Figure* boss = SeenNamed(v.figures, std::string("Boss"));
        if (!boss) return false;
        const eng::Vec3 d = boss->position - hero.position;
        return std::hypot(d.x, d.z) < kMinded;
    }

    // A few steps from him along the street, on the side with more floor in view, at the waiting depth;
    // the second player a little farther on.
    static void KeepAway(const View& v, const Figure& hero, const Figure& from, const Seat& seat, Keys& keys) {
        float side = hero.position.x < from.position.x ? -1.0f : 1.0f;
        if (v.camera.known) {
            const float room = side < 0.0f ? from.position.x - v.camera.minX : v.camera.maxX - from.position.x;
            const float other = side < 0.0f ? v.camera.maxX - from.position.x : from.position.x - v.camera.minX;
            if (room < kKeepAway + 1.0f && other > room) side = -side;
        }
        float x = from.position.x + side * (kKeepAway + (seat.playerId % 2 == 0 ? 0.0f : 1.5f));
        if (v.camera.known)
            x = std::clamp(x, v.camera.minX + v.camera.edgeMargin + 0.5f, v.camera.maxX - v.camera.edgeMargin - 0.5f);
        Walk(hero.position, {x, 0.0f, kWaitZ}, keys);
        keys.run = std::fabs(x - hero.position.x) > 3.0f;
    }

    // Stand ready, no blow begun; the guard goes up as his blow winds up (the agile hero's dodge is over in a
    // moment, so it is not raised before) and is kept up while a second blow may follow: pressed anew once it
    // has come down by itself (the button let go a frame), never in the middle of the hero's own blow, where
    // a press is lost. Held, it turns to meet every summoner about. A block is never let go in the moment after
    // a blow, however long it has been up: one let go takes a moment coming down, and a press raises it again
    // only once it is down, by when his second blow has landed.
    void Guard(const View& v, const Figure& hero, const Figure& from, long frame, Keys& keys) {
        const bool coming = (from.blow == View::Blow::WINDING_UP || from.blow == View::Blow::LIVE) && !from.blowLanded;
        const bool justSwung = SinceHisBlow(from, frame) < kSecondBlow;
        if (!coming && !(justSwung && hero.guarding)) return;
        if (hero.blow != View::Blow::NONE) return;
        long& last = guardPressed_[hero.id];
        // The heavy hero's block holds while the button does, for a couple of seconds at most; the agile
        // hero's dodge ends by itself, and the next one goes up on a fresh press the moment it is over.
        const bool holds = !Named(hero, "Orvanel");
        keys.block = (holds && hero.guarding) || (!hero.guarding && last != frame - 1);
        if (!keys.block) return;
        last = frame;
        TurnTheGuard(hero, SummonersAbout(v, hero), keys);
    }

    // Up beside the body on the side he stands, then the grab button tapped: the lift goes up once the body
    // has settled on the floor, and the game walks him to the spot he lifts from.
    static void Lift(const Figure& hero, const Figure& man, long frame, Keys& keys) {
        const float side = hero.position.x < man.position.x ? -1.0f : 1.0f;
        const float dx = man.position.x - hero.position.x, dz = man.position.z - hero.position.z;
        if (std::fabs(dx) < kLiftReach && std::fabs(dz) < kLiftDepth) {
            keys.grab = frame % 6 < 2;
            return;
        }
        Walk(hero.position, {man.position.x + side * 0.8f, 0.0f, man.position.z}, keys);
    }

    static bool Hungry(const View& v, const Figure& hero) {
        if (hero.maxHealth <= 0.0f || hero.health >= kHungry * hero.maxHealth) return false;
        return std::any_of(v.pickups.begin(), v.pickups.end(), [](const View::Pickup& p) { return p.food; });
    }

    static void Walk(const eng::Vec3& at, const eng::Vec3& to, Keys& keys) {
        const float dx = to.x - at.x, dz = to.z - at.z;
        if (std::fabs(dx) > 0.4f) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
        if (std::fabs(dz) > 0.4f) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
    }

    // Walked, run while more than a few steps off.
    static void WalkOrRun(const eng::Vec3& at, const eng::Vec3& to, Keys& keys) {
        Walk(at, to, keys);
        keys.run = std::hypot(to.x - at.x, to.z - at.z) > 3.0f;
    }

    void Decide(const Situation& s, const Seat& seat, Rng& rng, Keys& keys) override {
        if (!s.view) return;
        const View& v = *s.view;
        const Figure* me = SeatedHero(v, seat);
        if (!me) return;
        const eng::Vec3 at = me->position;
        const int phase = PhaseOf(v);
        // The office's errands keep a badly hurt hero among its fighters: he fires his power-up as the
        // general play would.
        FireThePowerupInNeed(v, *me, seat.playerId, s.frame, keys);
        if (Bangs(v, *me, s.frame)) {
            keys.attack0 = keys.attack1 = true;
            return;
        }
        const Figure* summoner = GuardAgainst(v, *me, s.frame);
        if (const Figure* man = ManToLift(v, *me); man && !(summoner && Threatens(*summoner, *me))) {
            Lift(*me, *man, s.frame, keys);
            return;
        }
        // A partner down is got up, a summoner at hand or not, but for his blow on its way or the moment after
        // one, when a second may follow.
        const bool blowAbout =
            summoner && (Threatens(*summoner, *me) || SinceHisBlow(*summoner, s.frame) < kSecondBlow);
        if (const Figure* partner = PartnerToGetUp(v, *me); partner && !blowAbout) {
            const eng::Vec3 p = partner->position;
            if (BesideThePartner(*me, *partner)) {
                keys.grab = (s.frame / 3) % 2 == 0;
                return;
            }
            // Run while more than a few steps from him (not from the spot beside him he walks to).
            Walk(at, {p.x + (at.x < p.x ? -1.0f : 1.0f), 0.0f, p.z}, keys);
            keys.run = std::hypot(p.x - at.x, p.z - at.z) > 3.0f;
            return;
        }
        // A step or two to stand between a summoner and another foe is taken for the bang, but not with his blow
        // on its way, nor in the moment after one, when a second may follow.
        if (eng::Vec3 spot; !blowAbout && BangSpot(v, *me, spot)) {
            Walk(at, spot, keys);
            return;
        }
        if (summoner) {
            Guard(v, *me, *summoner, s.frame, keys);
            return;
        }
        if (const Figure* spent = SpentSummoner(v)) {
            KeepAway(v, *me, *spent, seat, keys);
            return;
        }
        const Figure* who =
            phase >= 0 && phase <= 1 ? LastManStanding(v, at) : SeenNamed(v.figures, std::string("Boss"));
        if (phase == kEscapePhase && !(who && BossToStrike(v) && (me->id == striker_ || AtHand(*me, *who)))) {
            // Waiting at his spot, fighting whoever comes at him there; the boss is struck only as he passes
            // within reach.
            const eng::Vec3 spot = EscapeSpot(s, *me, hidingKnown_ ? &hiding_ : nullptr);
            who = Nearest(v, at);
            if (who && std::hypot(who->position.x - spot.x, who->position.z - spot.z) > kHold + 1.2f) who = nullptr;
            // With no one at him, he goes to strike a summoner who pounds at his partner near his spot, from
            // behind: farther off, he would be too far from the door the boss runs for.
            if (!who) who = OnThePartner(v, *me);
            if (who && std::hypot(who->position.x - spot.x, who->position.z - spot.z) > kHelpWithin) who = nullptr;
            if (!who) {
                WalkOrRun(at, spot, keys);
                return;
            }
        }
        if (!who) return;
        // Alone in the looting, he minds the boss from a few steps in front of his box rather than at his back
        // against the wall: the boss leaves the box all the same, and the summoners coming at him find him with
        // the floor open behind.
        if (phase == kLootingPhase && s.seats.size() < 2 && Named(*who, "Boss") && BossOut(v)) {
            const eng::Vec3 spot{who->position.x, at.y, who->position.z - kMindFront};
            if (std::hypot(spot.x - at.x, spot.z - at.z) > kArrivedFront) WalkOrRun(at, spot, keys);
            return;
        }
        const eng::Vec3 target = who->position;
        // Punch him from whichever side the hero already stands on; a summoner at the partner from behind.
        float side = at.x <= target.x ? -1.0f : 1.0f;
        if (phase == kEscapePhase && Summoner(*who) && who == OnThePartner(v, *me)) side = -who->facing;
        const float dx = target.x + side * 1.2f - at.x;
        const float dz = target.z - at.z;
        if (std::fabs(dx) > 0.3f) keys.x = std::clamp(dx * 2.0f, -1.0f, 1.0f);
        if (std::fabs(dz) > 0.3f) keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
        keys.run = std::fabs(dx) > (me->id == striker_ ? 2.5f : 6.0f);
        if (!AtHand(*me, *who) && !(me->id == striker_ && BodyToBody(*me, *who))) return;
        // Face him first, then punch with a press every few frames, the way a player taps the button.
        if ((target.x - at.x) * me->facing < 0.0f) {
            keys.x = target.x > at.x ? 0.3f : -0.3f;
            return;
        }
        keys.attack0 = (s.frame + rng.Below(2)) % 8 < 3;
    }

private:
    // Noted as the frames go (in Observe): the last frame each summoner's blow was
    // under way, and for each hero the summoner he guards against with the frame his spell of guarding
    // began, and the frame of his last press of the guard.
    std::map<std::uint64_t, long> blowSeen_;
    std::map<std::uint64_t, std::pair<std::uint64_t, long>> guardSince_;
    std::map<std::uint64_t, long> guardPressed_;
    std::map<std::uint64_t, long> bangSince_;  // the first frame of each seated hero's last hold for the bang
    std::uint64_t striker_ = 0;  // the hero who goes for the boss calling an elevator (see NoteTheStriker)
    eng::Vec3 hiding_;           // where the boss was last seen under his table in the escape
    bool hidingKnown_ = false;
};

const StrategyRegistration kRegistration([] { return std::make_unique<OfficeFightStrategy>(); });

}  // namespace
}  // namespace playthrough
