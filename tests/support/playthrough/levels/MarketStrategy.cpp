// LVL02_MARKET's set pieces played as players play them, read from what a player sees, between the fights
// the view play plays by itself (the charged-attack lesson among them: its card and its prompt to hold):
//  - the push box: the heavy hero walks behind it, takes hold and pushes (or pulls) it onto its outline,
//    which snaps it into place; the other hero waits out of the way;
//  - the see-saw: the agile hero (or the computer partner, by the board's own partner hook) stands on the
//    raised right end, the heavy hero takes the lowered left end and hammers it, and the board throws
//    the agile hero up the fish hall's wall; a partner that never comes is not waited for past a while;
//  - the bench: the heavy hero takes its left end, the agile hero (or the computer partner, by the bench's
//    own partner hook) its right end, and they carry it on a few steps along the street;
//  - the lifts: the heroes step onto the yellow lift, the heavy hero pulls its lever, they ride up to the
//    gallery (the puzzle blocks the levers and raises the blue lift), walk along it onto the end lift and
//    the heavy hero pulls its lever to ride down;
//  - the warehouse: the agile hero breaks the crate wall, climbs the short ladder and hits the activator
//    on the roof, which lets the long ladder down (beside the computer partner the partner's own route
//    does all that); the heavy hero waits behind the crates until then and climbs the long ladder; on
//    the roof the view play walks on to the exit.
// A piece is the heroes' business while its thing is in view and not yet done, and no fight or lesson is
// under way; a hero knocked out is left to the view play, which gets him up. Each piece is done once the view shows it
// done, and a retried level plays them all again. The strategy prints one line per piece passed, for the
// test to read.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;
using Figure = View::Figure;

constexpr const char* kScene = "LVL02_MARKET";
constexpr long kPatience = 45;          // frames between two presses of the same button
constexpr long kThrowHeld = 8;          // frames the grab button is held to throw what is in the hands,
constexpr long kThrowLetGo = 12;        // and let go after for the throw to fly
constexpr long kPartnerPatience = 600;  // how long the hammerer waits for a partner that does not come
constexpr float kFightNear = 14.0f;     // enemies nearer than this along the street are fought first
constexpr float kBenchCarry = 3.0f;     // the bench is carried this far on before it is put down
constexpr float kOnTheFloor = 0.5f;     // a hero's feet this near a floor's height stand on it
constexpr float kOnTheOutline = 0.08f;  // along each axis, a box this near its outline is not pushed on
constexpr float kNearTheCrates = 8.5f;  // the heavy hero this near the warehouse's crates begins the climb
// Where the agile hero waits while the box is pushed: this far behind its grip, and across the street from
// its line.
constexpr float kBoxWaitBehind = 4.5f;
constexpr float kBoxWaitAcross = 3.5f;

bool IsQuab(const Figure& f) { return f.name == "Quab"; }

const Figure* Hero(const View& v, bool quab) {
    for (const Figure& f : v.figures)
        if (f.kind == View::Kind::HERO && !f.tied && IsQuab(f) == quab) return &f;
    return nullptr;
}

const View::Affordance* Device(const View& v, const char* name) { return SeenNamed(v.affordances, name); }
bool Held(const View::Movable* m) { return m && !m->holders.empty(); }
bool Holds(const View::Movable* m, const Figure& hero) {
    return m && std::find(m->holders.begin(), m->holders.end(), hero.id) != m->holders.end();
}

// The stick towards a point on the ground; true when the hero stands there.
bool WalkTo(const Figure& hero, float x, float z, Keys& keys, float slack = 0.15f) {
    const float dx = x - hero.position.x, dz = z - hero.position.z;
    if (std::fabs(dx) <= slack && std::fabs(dz) <= slack) return true;
    // A light touch of the stick does not walk: near the spot the hero still walks at half speed.
    const auto axis = [slack](float d) {
        return std::fabs(d) <= slack ? 0.0f : std::copysign(std::clamp(std::fabs(d) * 2.0f, 0.5f, 1.0f), d);
    };
    keys.x = axis(dx);
    keys.z = axis(dz);
    return false;
}

// Facing right along the street, not into its depth: a fight may leave a hero facing straight up or down
// the street (his facing side still reads right then), and a device on his right, found by a look ahead of
// him, shows him no prompt.
bool FacesRight(const Figure& hero) {
    return hero.heading.x > 0.0f && std::fabs(hero.heading.z) < 0.5f * hero.heading.x;
}

// Onto a spot facing right, as a player steps up to a device on his right: from the left of the spot he
// walks into it; from anywhere else he first walks past it to the left. True once he stands there.
bool StepUpFacingRight(const Figure& hero, float x, float z, Keys& keys) {
    constexpr float kHalf = 0.25f;
    const float dz = z - hero.position.z;
    if (std::fabs(dz) > kHalf) {
        keys.z = dz > 0 ? 1.0f : -1.0f;
        return false;
    }
    const float at = hero.position.x;
    if (at >= x - kHalf && at <= x + kHalf && FacesRight(hero)) return true;
    keys.x = at < x - kHalf ? 1.0f : -1.0f;
    return false;
}

// On the floor the top of a ladder leads onto (the warehouse roof), off the ladder.
bool AtTheTopOf(const Figure& hero, const View::Ladder& ladder) {
    return !hero.climbing && hero.position.y > ladder.top.y - kOnTheFloor;
}

class MarketStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "market"; }

    // What the street shows done and begun, once a frame, where the pieces are played: not in a fight, nor
    // while the lesson holds its charge.
    void Observe(const Situation& s) override {
        if (s.scene != kScene || !s.view) return;
        inTheMarket_ = true;
        const View& v = *s.view;
        if (v.gameState != "BEATEMUP" || v.cardOpen || v.cutscene) return;
        NoteTheLesson(v, s.frame);
        if (LessonUnderWay()) return;
        const Figure* quab = Hero(v, true);
        if (!quab || FightNear(v, *quab)) return;
        Update(v, s.frame);
        if (AHeroKnockedOut(v)) return;
        // Once begun, the box and the climb stay begun (below).
        const Piece piece = Current(v);
        if (piece == Piece::Box) boxBegun_ = true;
        if (piece == Piece::Climb) climbBegun_ = true;
    }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene || !s.view) return false;
        const View& v = *s.view;
        if (v.gameState != "BEATEMUP" || v.cardOpen || v.cutscene) return false;
        if (LessonUnderWay()) return false;
        const Figure* quab = Hero(v, true);
        if (!quab || FightNear(v, *quab)) return false;
        // A hero to get up again goes before any piece: the view play revives him.
        if (AHeroKnockedOut(v)) return false;
        const Piece piece = Current(v);
        // A body in a player's hero's hands (a thug picked up, one in each hand) is the fight's, not a
        // piece's: the view play throws it, and the fight ends. Only the box and the bench are carried for a
        // piece; at the see-saw, with no fight near, what was taken up instead of the board is thrown away by
        // the piece. What the computer's partner picks up is his own business.
        if (piece != Piece::Box && piece != Piece::Bench && piece != Piece::SeeSaw)
            for (const Figure& f : v.figures)
                if (f.kind == View::Kind::HERO && f.player >= 0 && f.carrying) return false;
        return piece != Piece::None;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const View& v = *s.view;
        const Figure* me = SeatedHero(v, seat);
        if (!me || !Hero(v, true)) return;
        const Piece piece = Current(v);
        // The box still held once the heavy hero has pushed it on past its own stretch is let go of, as a
        // player would; held, it would keep him from every piece after it.
        if (piece != Piece::Box && IsQuab(*me) && Held(SeenNamed(v.movables, "PUSHBOX"))) {
            PressGrab(v, s.frame, keys);
            return;
        }
        switch (piece) {
            case Piece::Box: PushBox(v, *me, s.frame, keys); break;
            case Piece::SeeSaw: SeeSaw(v, seat, *me, s.frame, keys); break;
            case Piece::Bench: Bench(v, *me, s.frame, keys); break;
            case Piece::Lifts: Lifts(v, *me, s.frame, keys); break;
            case Piece::Climb: Climb(v, *me, s.frame, keys); break;
            case Piece::None: break;
        }
    }

    void LevelBegunAgain() override {
        if (!inTheMarket_) return;
        boxDone_ = boxBegun_ = sawDone_ = benchDone_ = liftsDone_ = climbDone_ = climbBegun_ = wentUp_ = false;
        lessonAsked_ = lessonDone_ = atLongLadder_ = sawGaveUp_ = false;
        lessonStep_.clear();
        benchFrom_ = 0.0f;
        benchSeen_ = false;
        waitingSince_ = -1;
        lastPress_ = -1000;
        throwHeldUntil_.clear();
        std::printf("zot_playthrough: market: the level begins again\n");
        std::fflush(stdout);
    }

private:
    enum class Piece { None, Box, SeeSaw, Bench, Lifts, Climb };

    // The piece whose thing is in view and not done yet, in the street's order.
    Piece Current(const View& v) const {
        // Once begun, the box stays the heavy hero's business however far back he goes to its grip.
        const View::Movable* box = SeenNamed(v.movables, "PUSHBOX");
        if (!boxDone_ && (boxBegun_ || (box && box->inView))) return Piece::Box;
        const View::SeeSaw* saw = SeenNamed(v.seesaws, "SEESAW");
        if (!sawDone_ && saw && saw->inView) return Piece::SeeSaw;
        const View::Movable* bench = SeenNamed(v.movables, "BENCH");
        if (!benchDone_ && bench && bench->inView) return Piece::Bench;
        const View::Lift* yellow = SeenNamed(v.lifts, "LIFT_YELLOW");
        const View::Lift* end = SeenNamed(v.lifts, "LIFT_END");
        if (!liftsDone_ && (wentUp_ || (yellow && yellow->inView) || (end && end->inView))) return Piece::Lifts;
        // The crates to break come into play once the square fight is won; the climb is begun once the heavy
        // hero has come up to them (the view keeps both heroes in it: one gone up ahead of him would hold
        // him back at its edge).
        const View::Affordance* crates = Device(v, "CLIMB_CRATES");
        const Figure* quab = Hero(v, true);
        if (!climbDone_ && (climbBegun_ || (crates && crates->inView && quab &&
                                            std::fabs(quab->position.x - crates->position.x) < kNearTheCrates)))
            return Piece::Climb;
        return Piece::None;
    }

    // The lesson's prompt to hold a charge: the view play holds it, as often as it asks, until the level
    // goes on from the step that asked it (the blow launched the captain).
    void NoteTheLesson(const View& v, long frame) {
        if (lessonDone_) return;
        for (const View::Prompt& p : v.prompts)
            if (p.holdFor > 0.0f && !lessonAsked_) {
                lessonAsked_ = true;
                lessonStep_ = v.levelItem;
            }
        if (lessonAsked_ && v.levelItem != lessonStep_)
            Done(lessonDone_, "charged-attack lesson launched the captain", frame);
    }
    bool LessonUnderWay() const { return lessonAsked_ && !lessonDone_; }

    // The standing enemies of the next fight show from afar; only those near are a fight.
    static bool FightNear(const View& v, const Figure& quab) {
        return std::any_of(v.figures.begin(), v.figures.end(), [&](const Figure& e) {
            return e.kind == View::Kind::ENEMY && e.inView && !e.lying && e.health > 0.0f &&
                   std::fabs(e.position.x - quab.position.x) < kFightNear;
        });
    }
    static bool AHeroKnockedOut(const View& v) {
        return std::any_of(v.figures.begin(), v.figures.end(),
                           [](const Figure& f) { return f.kind == View::Kind::HERO && f.knockedOut; });
    }

    // The view's account of each piece.
    void Update(const View& v, long frame) {
        if (!boxDone_) {
            const View::Movable* box = SeenNamed(v.movables, "PUSHBOX");
            if (!box || !box->toPlace) Done(boxDone_, "push box placed on its outline", frame);
        }
        if (!sawDone_) {
            const View::SeeSaw* saw = SeenNamed(v.seesaws, "SEESAW");
            if (saw && saw->thrownUp > 0) Done(sawDone_, "see-saw threw the agile hero up the wall", frame);
            if (sawGaveUp_) Done(sawDone_, "see-saw hammered without the partner on it", frame);
        }
        if (!benchDone_) {
            const View::Movable* bench = SeenNamed(v.movables, "BENCH");
            if (bench && !benchSeen_) {
                benchSeen_ = true;
                benchFrom_ = bench->position.x;
            }
            if (!bench || (benchSeen_ && bench->position.x >= benchFrom_ + kBenchCarry && !Held(bench)))
                Done(benchDone_, "bench carried by both heroes", frame);
        }
        if (!liftsDone_) {
            const View::Lift* yellow = SeenNamed(v.lifts, "LIFT_YELLOW");
            const View::Lift* end = SeenNamed(v.lifts, "LIFT_END");
            if (yellow && yellow->up && !yellow->moving) wentUp_ = true;
            if (wentUp_ && end && !end->up && !end->moving)
                Done(liftsDone_, "lifts ridden up to the gallery and down again", frame);
        }
        const View::Ladder* longLadder = SeenNamed(v.ladders, "LONG_LADDER");
        if (!climbDone_ && climbBegun_ && longLadder) {
            bool allUp = true;
            for (const Figure& f : v.figures)
                if (f.kind == View::Kind::HERO && !f.tied && !AtTheTopOf(f, *longLadder)) allUp = false;
            if (allUp) Done(climbDone_, "both heroes climbed onto the warehouse roof", frame);
        }
    }

    static void Done(bool& flag, const char* what, long frame) {
        flag = true;
        std::printf("zot_playthrough: market: %s at frame %ld\n", what, frame);
        std::fflush(stdout);
    }

    // A press of the grab button once its prompt is up, no oftener than a player would.
    bool PressGrab(const View& v, long frame, Keys& keys) {
        const bool offered =
            std::any_of(v.prompts.begin(), v.prompts.end(), [](const View::Prompt& p) { return p.action == "Grab"; });
        if (!offered || frame - lastPress_ < kPatience) return false;
        lastPress_ = frame;
        keys.grab = true;
        return true;
    }

    void PushBox(const View& v, const Figure& me, long frame, Keys& keys) {
        const View::Movable* box = SeenNamed(v.movables, "PUSHBOX");
        if (!box || box->grips.empty()) return;
        const eng::Vec3 p = *std::min_element(box->grips.begin(), box->grips.end(), [&](const auto& a, const auto& b) {
            return (a - me.position).Length() < (b - me.position).Length();
        });
        if (!IsQuab(me)) {
            WalkTo(me, p.x - kBoxWaitBehind, box->position.z - kBoxWaitAcross, keys);  // out of the box's way
            return;
        }
        if (Holds(box, me)) {
            keys.grab = true;  // held for the whole push
            // Onto the outline, wherever it lies from the box: a fight beside it may have pushed the box off
            // the outline's line, or on past it, and straight on it would only miss it.
            if (!box->toPlace) {
                keys.x = 1.0f;
                return;
            }
            const eng::Vec3 d = box->place - box->position;
            const auto axis = [](float a) { return std::fabs(a) < kOnTheOutline ? 0.0f : std::copysign(1.0f, a); };
            keys.x = axis(d.x);
            keys.z = axis(d.z);
            return;
        }
        if (StepUpFacingRight(me, p.x - 0.2f, p.z, keys)) PressGrab(v, frame, keys);
    }

    void SeeSaw(const View& v, const Seat& seat, const Figure& me, long frame, Keys& keys) {
        const View::SeeSaw* saw = SeenNamed(v.seesaws, "SEESAW");
        if (!saw) return;
        const Figure* orvanel = Hero(v, false);
        const eng::Vec3 thrown = saw->launchFrom;
        // The grab button takes up a thing lying at his feet before it works a device: one taken up by
        // mistake there (a stick left by the entrance fight) is thrown away behind him, the grab button held
        // for the throw and let go for it to fly, and the board is taken after.
        long& heldUntil = throwHeldUntil_[seat.playerId];
        if (me.carrying || frame < heldUntil + kThrowLetGo) {
            if (frame < heldUntil) {
                keys.grab = true;
            } else if (frame >= heldUntil + kThrowLetGo) {
                if (me.facing > 0.0f) {
                    keys.x = -0.5f;
                } else {
                    heldUntil = frame + kThrowHeld;
                    keys.grab = true;
                }
            }
            return;
        }
        if (!IsQuab(me)) {
            WalkTo(me, thrown.x, thrown.z, keys, 0.15f);
            return;
        }
        if (saw->user != 0 || !me.working.empty()) return;
        const eng::Vec3 end = saw->hammerAt;
        if (!StepUpFacingRight(me, end.x, end.z, keys)) return;
        if (waitingSince_ < 0) waitingSince_ = frame;
        const bool partnerOn = orvanel && std::fabs(orvanel->position.x - thrown.x) < 0.5f &&
                               std::fabs(orvanel->position.z - thrown.z) < 0.5f;
        const bool gaveUp = frame - waitingSince_ > kPartnerPatience;
        if (!partnerOn && !gaveUp) return;
        if (PressGrab(v, frame, keys) && !partnerOn) sawGaveUp_ = true;
    }

    void Bench(const View& v, const Figure& me, long frame, Keys& keys) {
        const View::Movable* bench = SeenNamed(v.movables, "BENCH");
        if (!bench) return;
        const float x = bench->position.x;
        const float goal = benchFrom_ + kBenchCarry;
        if (Holds(bench, me)) {
            if (bench->holders.size() < 2) return;  // waits for the other end to be taken
            if (x < goal) {
                keys.x = 1.0f;
            } else if (IsQuab(me) && frame - lastPress_ >= kPatience) {
                lastPress_ = frame;  // far enough: put it down (no prompt shows while carrying)
                keys.grab = true;
            }
            return;
        }
        if (!me.working.empty() || x >= goal || bench->grips.size() < 2) return;
        // The heavy hero takes the left end, the other the right one.
        const bool left = IsQuab(me);
        const auto byX = [](const eng::Vec3& a, const eng::Vec3& b) { return a.x < b.x; };
        const eng::Vec3 p = left ? *std::min_element(bench->grips.begin(), bench->grips.end(), byX)
                                 : *std::max_element(bench->grips.begin(), bench->grips.end(), byX);
        if (!WalkTo(me, p.x + (left ? -0.2f : 0.2f), p.z, keys)) return;
        PressGrab(v, frame, keys);
    }

    // A blow at whatever is on the hero's right once he stands there facing it.
    bool Hit(const Figure& me, float x, float z, long frame, Keys& keys) {
        if (!StepUpFacingRight(me, x, z, keys)) return false;
        if (frame - lastPress_ < kPatience / 2) return true;
        lastPress_ = frame;
        keys.attack0 = true;
        return true;
    }

    void Climb(const View& v, const Figure& me, long frame, Keys& keys) {
        if (me.climbing) {
            keys.z = 1.0f;  // up, the stick's up
            return;
        }
        if (!me.working.empty() || me.blow != View::Blow::NONE) return;
        const View::Affordance* crates = Device(v, "CLIMB_CRATES");
        const View::Affordance* activator = Device(v, "LADDER_ACTIVATOR");
        const View::Ladder* shortLadder = SeenNamed(v.ladders, "SHORT_LADDER");
        const View::Ladder* longLadder = SeenNamed(v.ladders, "LONG_LADDER");
        if (crates) cratesAt_ = crates->position;  // once broken, they may show no more
        const bool up = shortLadder && AtTheTopOf(me, *shortLadder);
        if (!IsQuab(me)) {
            if (up) {
                if (activator && !activator->done)
                    Hit(me, activator->position.x - 1.1f, activator->position.z, frame, keys);
                return;  // on the roof: waits for the heavy hero
            }
            // Not up without the heavy hero on his feet: from the roof there is no getting him up again.
            const Figure* quab = Hero(v, true);
            if (!quab || quab->down || quab->knockedOut) return;
            if (crates && !crates->done) {
                Hit(me, cratesAt_.x - 1.2f, cratesAt_.z - 1.0f, frame, keys);
                return;
            }
            if (!shortLadder) return;
            if (WalkTo(me, shortLadder->foot.x, shortLadder->foot.z, keys, 0.3f)) PressGrab(v, frame, keys);
            return;
        }
        if (longLadder && AtTheTopOf(me, *longLadder)) return;
        // The long ladder shows once the activator on the roof lets it down.
        if (!longLadder) {
            // Behind the crates, out of the agile hero's way.
            WalkTo(me, cratesAt_.x - 2.5f, cratesAt_.z - 1.5f, keys, 0.3f);
            return;
        }
        // Into its area from short of it, as a player walks up to it once it is down.
        const eng::Vec3 foot = longLadder->foot;
        if (!atLongLadder_) {
            atLongLadder_ = WalkTo(me, foot.x - 2.2f, foot.z, keys, 0.3f);
            return;
        }
        if (WalkTo(me, foot.x, foot.z, keys, 0.3f)) PressGrab(v, frame, keys);
    }

    // On the gallery: off the ground, at the height of the end lift's deck while it stands up there.
    static bool OnTheGallery(const Figure& hero, const View::Lift& end) {
        return end.up && hero.position.y > end.deck.y - kOnTheFloor;
    }

    void Lifts(const View& v, const Figure& me, long frame, Keys& keys) {
        const View::Lift* yellow = SeenNamed(v.lifts, "LIFT_YELLOW");
        const View::Lift* end = SeenNamed(v.lifts, "LIFT_END");
        if (!yellow || !end) return;
        if (!me.working.empty()) return;
        if (!wentUp_ || !OnTheGallery(me, *end)) {
            if (yellow->moving || yellow->up) return;  // riding
            Ride(v, me, *yellow, frame, keys);
            return;
        }
        if (end->moving || !end->up) return;
        Ride(v, me, *end, frame, keys);
    }

    // Both heroes step onto the lift; the heavy hero works its lever once everyone a player has is on.
    void Ride(const View& v, const Figure& me, const View::Lift& lift, long frame, Keys& keys) {
        const eng::Vec3 deck = lift.deck;
        if (!lift.hasLever) return;
        if (!IsQuab(me)) {
            WalkTo(me, deck.x - 1.4f, deck.z - 1.0f, keys, 0.15f);  // clear of the heavy hero
            return;
        }
        const eng::Vec3 p = lift.leverStandAt;
        if (!StepUpFacingRight(me, p.x - 0.2f, p.z, keys)) return;
        for (const Figure& other : v.figures) {
            if (other.kind != View::Kind::HERO || other.tied || other.player < 0 || IsQuab(other)) continue;
            const eng::Vec3 o = other.position;
            if (std::fabs(o.x - deck.x) > 1.8f || std::fabs(o.z - deck.z) > 1.3f || std::fabs(o.y - deck.y) > 0.5f)
                return;  // still on his way
        }
        PressGrab(v, frame, keys);
    }

    bool inTheMarket_ = false;  // the level played is the market
    bool lessonAsked_ = false, lessonDone_ = false;
    std::string lessonStep_;  // the level's step while the lesson asked its hold
    bool boxBegun_ = false, climbBegun_ = false;
    bool boxDone_ = false, sawDone_ = false, benchDone_ = false, liftsDone_ = false, climbDone_ = false;
    bool wentUp_ = false;
    bool benchSeen_ = false;
    float benchFrom_ = 0.0f;  // where the bench stood when it came into view
    eng::Vec3 cratesAt_;      // where the warehouse's crates stood
    bool sawGaveUp_ = false;
    bool atLongLadder_ = false;
    long waitingSince_ = -1;
    long lastPress_ = -1000;
    std::map<int, long> throwHeldUntil_;  // by player: the grab held to throw away what he took up, until
};

const StrategyRegistration kRegistration([] { return std::make_unique<MarketStrategy>(); });

}  // namespace
}  // namespace playthrough
