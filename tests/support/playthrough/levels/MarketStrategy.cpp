// LVL02_MARKET's set pieces played as players play them, between the fights the driver plays by itself:
//  - the push box: the heavy hero walks behind it, takes hold and pushes (or pulls) it onto its outline,
//    which snaps it into place; the other hero waits out of the way;
//  - the charged-attack lesson: a press closes its card, then the player of the hero it picked holds the
//    heavy button well past the start of the charge and lets go in good time, and the blow launches
//    the captain;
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
//    the roof the driver's own play walks on to the exit.
// A hero knocked out once no enemy is in view is got up again before anything else; a hero who walks
// into the fish hall's front corner steps out along the street round it. Each piece is done once the
// level shows it done; the driver's own play takes over again then, and a retried level plays them all
// again. The strategy prints one line per piece passed, for the test to read.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/devtools/PlayerView.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/LadderItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/tutorials/LVL02_MARKET_Tutorial01.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL02_MARKET";
constexpr long kPatience = 45;          // frames between two presses of the same button
constexpr long kThrowHeld = 8;          // frames the grab button is held to throw what is in the hands,
constexpr long kThrowLetGo = 12;        // and let go after for the throw to fly
constexpr long kPartnerPatience = 600;  // how long the hammerer waits for a partner that does not come
constexpr float kUp = 3.5f;             // a hero this high is on the gallery
constexpr float kFightNear = 14.0f;     // enemies nearer than this along the street are fought first
constexpr float kBenchGoalX = 85.0f;    // the bench is carried this far before it is put down
constexpr float kRoof = 3.5f;           // a hero this high is on the warehouse roof
constexpr long kReviveFor = 60 * 20;    // how long a knocked-out hero is gone to before the driver's play goes on
constexpr long kReadFor = 60;           // frames a card is read before a button closes it
constexpr float kChargeFor = 1.2f;      // seconds the heavy button is held in the charged-attack lesson
constexpr float kWallX = 45.3f;         // the fish hall's wall stands here, its front face at z 1
constexpr float kOnTheOutline = 0.08f;  // along each axis, a box this near its outline is not pushed on

template <class T>
T* Find(const char* name) {
    eng::GameObject* go = eng::World::FindByName(name);
    return go ? go->GetComponent<T>() : nullptr;
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The stick towards a point on the ground; true when the hero stands there.
bool WalkTo(const Fighter& hero, float x, float z, Keys& keys, float slack = 0.15f) {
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
bool FacesRight(const Fighter& hero) {
    if (!hero.character) return hero.facing > 0.0f;
    const eng::Vec3 d = hero.character->direction();
    return d.x > 0.0f && std::fabs(d.z) < 0.5f * d.x;
}

// Onto a spot facing right, as a player steps up to a device on his right: from the left of the spot he
// walks into it; from anywhere else he first walks past it to the left. True once he stands there.
bool StepUpFacingRight(const Fighter& hero, float x, float z, Keys& keys) {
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

bool IsQuab(const Fighter& f) { return f.character && f.character->gameObject()->name() == "Quab"; }

using View = zot::PlayerView;

// The box, the bench and the lifts as the view shows them; null when not there.
const View::Movable* Movable(const Situation& s, const char* name) {
    return s.view ? SeenNamed(s.view->movables, name) : nullptr;
}
const View::Lift* Lift(const Situation& s, const char* name) {
    return s.view ? SeenNamed(s.view->lifts, name) : nullptr;
}
bool Held(const View::Movable* m) { return m && !m->holders.empty(); }

const Fighter* Hero(const Situation& s, bool quab) {
    for (const Fighter& f : s.heroes)
        if (IsQuab(f) == quab) return &f;
    return nullptr;
}

class MarketStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "market"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene || s.gameState != "BEATEMUP" || s.cardOpen) return false;
        NoticeARetry();
        // The captain of the lesson stands in view, but he is no fight.
        if (RunningLesson(s)) return true;
        const Fighter* quab = Hero(s, true);
        if (!quab) return false;
        // The standing enemies of the next fight show from afar; only those near are a fight.
        for (const Fighter& e : s.enemies)
            if (std::fabs(e.position.x - quab->position.x) < kFightNear) return false;
        Update(s);
        if (Fallen(s)) return true;
        for (const Seat& seat : s.seats)
            if (AtTheFishHallCorner(seat.hero)) return true;
        const Piece piece = Current(quab->position.x);
        // A body in a hero's hands (a thug picked up, one in each hand) is the fight's, not a piece's: the
        // general play throws it, and the fight ends. Only the box and the bench are carried for a piece; at
        // the see-saw, with no fight near, what was taken up instead of the board is thrown away by the piece.
        if (piece != Piece::Box && piece != Piece::Bench && piece != Piece::SeeSaw)
            for (const Seat& seat : s.seats)
                if (seat.hero.carrying) return false;
        return piece != Piece::None;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const Fighter* quab = Hero(s, true);
        if (!quab) return;
        if (const ChargedLesson* lesson = RunningLesson(s)) return Lesson(s, *lesson, seat, keys);
        if (const Fighter* down = Fallen(s)) return GetUp(s, seat, *down, keys);
        if (AtTheFishHallCorner(seat.hero)) return RoundTheCorner(seat.hero, keys);
        const Piece piece = Current(quab->position.x);
        // The box still held once the heavy hero has pushed it on past its own stretch is let go of, as a
        // player would; held, it would keep him from every piece after it.
        if (piece != Piece::Box && IsQuab(seat.hero)) {
            if (Held(Movable(s, "PUSHBOX"))) {
                PressGrab(s, keys);
                return;
            }
        }
        switch (piece) {
            case Piece::Box: PushBox(s, seat, keys); break;
            case Piece::SeeSaw: SeeSaw(s, seat, keys); break;
            case Piece::Bench: Bench(s, seat, keys); break;
            case Piece::Lifts: Lifts(s, seat, keys); break;
            case Piece::Climb: Climb(s, seat, keys); break;
            case Piece::None: break;
        }
    }

private:
    enum class Piece { None, Box, SeeSaw, Bench, Lifts, Climb };

    // Where the heavy hero has to be for each piece to be his business.
    Piece Current(float quabX) const {
        // Once begun, the box stays his business however far back he goes to its grip: a fight may have
        // pushed the box back over the line where it began, and the step back would hand him to the general
        // play, which walks him on again, frame after frame.
        if (!boxDone_ && (boxBegun_ || quabX > 16.0f) && quabX < 34.0f) {
            boxBegun_ = true;
            return Piece::Box;
        }
        if (!sawDone_ && quabX > 30.0f && quabX < 52.0f) return Piece::SeeSaw;
        if (!benchDone_ && quabX > 77.0f && quabX < 89.0f) return Piece::Bench;
        if (!liftsDone_ && quabX > 84.0f && quabX < 116.0f) return Piece::Lifts;
        if (!climbDone_ && quabX > 130.0f) return Piece::Climb;
        return Piece::None;
    }

    // A retried level is a new scene: its pieces wait to be played again.
    void NoticeARetry() const {
        zot::LevelLogic* logic = zot::LevelLogic::Instance();
        if (!logic || logic == level_.Get()) return;
        if (seenALevel_) {
            boxDone_ = boxBegun_ = sawDone_ = benchDone_ = liftsDone_ = climbDone_ = wentUp_ = lessonDone_ = false;
            atLongLadder_ = false;
            std::printf("zot_playthrough: market: the level begins again\n");
        }
        seenALevel_ = true;
        level_ = logic;
    }

    // Past the see-saw, walking on along the back of the street runs into the wall's front corner, and
    // the stick straight on only pushes against it.
    bool AtTheFishHallCorner(const Fighter& h) const {
        return sawDone_ && h.position.y < 1.0f && h.position.z > 0.1f && h.position.x > kWallX - 1.5f &&
               h.position.x < kWallX + 0.7f;
    }

    static void RoundTheCorner(const Fighter& h, Keys& keys) {
        keys.x = 1.0f;
        keys.z = h.position.z > 0.1f ? -1.0f : 0.0f;
    }

    // A hero knocked out once the street is clear, while his partner has not been at it for long: the
    // square lies close to the exit, and walking on there ends the level with him still down.
    const Fighter* Fallen(const Situation& s) const {
        if (!s.enemies.empty()) {
            downSince_ = -1;
            return nullptr;
        }
        for (const Fighter& h : s.heroes) {
            if (h.health > 0.0f || !Has(h.state, "STUNNED_PLAYER")) continue;
            if (downSince_ < 0) downSince_ = s.frame;
            return s.frame - downSince_ < kReviveFor ? &h : nullptr;
        }
        downSince_ = -1;
        return nullptr;
    }

    // Beside him, the grab button again and again, as the partner's help takes it.
    static void GetUp(const Situation& s, const Seat& seat, const Fighter& down, Keys& keys) {
        if (seat.hero.character == down.character) return;
        const float side = seat.hero.position.x < down.position.x ? -1.0f : 1.0f;
        if (!WalkTo(seat.hero, down.position.x + side, down.position.z, keys, 0.3f)) return;
        keys.grab = (s.frame / 3) % 2 == 0;
    }

    using ChargedLesson = zot::LVL02_MARKET_Tutorial01;

    const ChargedLesson* RunningLesson(const Situation& s) const {
        auto* lesson = Find<ChargedLesson>("TUTORIAL01_CHARGEDATTACK");
        if (!lesson || !lesson->gameObject()->activeInHierarchy()) return nullptr;
        if (lesson->_state == ChargedLesson::TUTORIAL_STATE::LAUNCH_CAPTAIN && !lessonDone_)
            Done(lessonDone_, "charged-attack lesson launched the captain", s.frame);
        return lesson->ended() ? nullptr : lesson;
    }

    // The card goes at any button once it has been read; the charge is held from the lesson's own count,
    // so a hold that went wrong is simply held again once the prompt is back.
    void Lesson(const Situation& s, const ChargedLesson& lesson, const Seat& seat, Keys& keys) {
        using TS = ChargedLesson::TUTORIAL_STATE;
        if (lesson._state == TS::CS_MOVEQO) cardSince_ = -1;  // a retried level shows the card anew
        if (lesson._state == TS::SHOW_PANEL) {
            if (cardSince_ < 0) {
                cardSince_ = s.frame;
                std::printf("zot_playthrough: market: charged-attack card up at frame %ld\n", s.frame);
                std::fflush(stdout);
            }
            if (seat.playerId == s.seats.front().playerId && s.frame - cardSince_ > kReadFor)
                keys.attack0 = s.frame % 2 == 0;
        }
        if (lesson._state == TS::HIT_QO && seat.hero.character == lesson._tutorialCharacter.Get())
            keys.attack1 = lesson._t < kChargeFor;
    }

    // The level's own account of each piece.
    void Update(const Situation& s) const {
        if (!boxDone_) {
            const View::Movable* box = Movable(s, "PUSHBOX");
            if (!box || !box->toPlace) Done(boxDone_, "push box placed on its outline", s.frame);
        }
        if (!sawDone_) {
            const Fighter* orvanel = Hero(s, false);
            if (orvanel && Has(orvanel->state, "CLIMB"))
                Done(sawDone_, "see-saw threw the agile hero up the wall", s.frame);
            if (sawGaveUp_) Done(sawDone_, "see-saw hammered without the partner on it", s.frame);
        }
        if (!benchDone_) {
            const View::Movable* bench = Movable(s, "BENCH");
            if (!bench || (bench->position.x >= kBenchGoalX && !Held(bench)))
                Done(benchDone_, "bench carried by both heroes", s.frame);
        }
        const Fighter* quab = Hero(s, true);
        if (!climbDone_ && quab && quab->position.x > 130.0f &&
            std::all_of(s.heroes.begin(), s.heroes.end(), [](const Fighter& f) { return f.position.y > kRoof; }))
            Done(climbDone_, "both heroes climbed onto the warehouse roof", s.frame);
        if (!liftsDone_) {
            const View::Lift* yellow = Lift(s, "LIFT_YELLOW");
            const View::Lift* end = Lift(s, "LIFT_END");
            if (yellow && yellow->up && !yellow->moving) wentUp_ = true;
            if (wentUp_ && end && !end->up && !end->moving)
                Done(liftsDone_, "lifts ridden up to the gallery and down again", s.frame);
        }
    }

    static bool Standing(eng::Component* c) {
        auto* body = c ? c->GetComponent<eng::Collider>() : nullptr;
        return body && body->enabled() && c->gameObject()->activeInHierarchy();
    }

    static void Done(bool& flag, const char* what, long frame) {
        flag = true;
        std::printf("zot_playthrough: market: %s at frame %ld\n", what, frame);
        std::fflush(stdout);
    }

    // A press of the grab button once its prompt is up, no oftener than a player would.
    bool PressGrab(const Situation& s, Keys& keys) {
        const bool offered = std::find(s.prompts.begin(), s.prompts.end(), "Grab") != s.prompts.end();
        if (!offered || s.frame - lastPress_ < kPatience) return false;
        lastPress_ = s.frame;
        keys.grab = true;
        return true;
    }

    void PushBox(const Situation& s, const Seat& seat, Keys& keys) {
        const View::Movable* box = Movable(s, "PUSHBOX");
        if (!box) return;
        if (!IsQuab(seat.hero)) {
            WalkTo(seat.hero, 18.0f, -2.0f, keys);  // out of the box's way
            return;
        }
        if (Held(box)) {
            keys.grab = true;  // held for the whole push
            // Onto the outline, wherever it lies from the box: a fight beside it may have pushed the box off
            // the outline's line, or on past it, and straight on it would only miss it.
            if (!box->toPlace) {
                keys.x = 1.0f;
                return;
            }
            const eng::Vec3 d = box->place - box->position;
            const auto axis = [](float v) { return std::fabs(v) < kOnTheOutline ? 0.0f : std::copysign(1.0f, v); };
            keys.x = axis(d.x);
            keys.z = axis(d.z);
            return;
        }
        if (box->grips.empty()) return;
        const eng::Vec3 p = *std::min_element(box->grips.begin(), box->grips.end(), [&](const auto& a, const auto& b) {
            return (a - seat.hero.position).Length() < (b - seat.hero.position).Length();
        });
        if (StepUpFacingRight(seat.hero, p.x - 0.2f, p.z, keys)) PressGrab(s, keys);
    }

    void SeeSaw(const Situation& s, const Seat& seat, Keys& keys) {
        const View::SeeSaw* saw = s.view ? SeenNamed(s.view->seesaws, "SEESAW") : nullptr;
        if (!saw) return;
        const Fighter* orvanel = Hero(s, false);
        const eng::Vec3 thrown = saw->launchFrom;
        // The grab button takes up a thing lying at his feet before it works a device: one taken up by
        // mistake there (a stick left by the entrance fight) is thrown away behind him, the grab button held
        // for the throw and let go for it to fly, and the board is taken after.
        long& heldUntil = throwHeldUntil_[seat.playerId];
        if (seat.hero.carrying || s.frame < heldUntil + kThrowLetGo) {
            if (s.frame < heldUntil) {
                keys.grab = true;
            } else if (s.frame >= heldUntil + kThrowLetGo) {
                if (seat.hero.facing > 0.0f) {
                    keys.x = -0.5f;
                } else {
                    heldUntil = s.frame + kThrowHeld;
                    keys.grab = true;
                }
            }
            return;
        }
        if (!IsQuab(seat.hero)) {
            WalkTo(seat.hero, thrown.x, thrown.z, keys, 0.15f);
            return;
        }
        if (saw->user != 0 || Has(seat.hero.state, "INTERACT")) return;
        const eng::Vec3 end = saw->hammerAt;
        if (!StepUpFacingRight(seat.hero, end.x, end.z, keys)) return;
        if (waitingSince_ < 0) waitingSince_ = s.frame;
        const bool partnerOn = orvanel && std::fabs(orvanel->position.x - thrown.x) < 0.5f &&
                               std::fabs(orvanel->position.z - thrown.z) < 0.5f;
        const bool gaveUp = s.frame - waitingSince_ > kPartnerPatience;
        if (!partnerOn && !gaveUp) return;
        if (PressGrab(s, keys) && !partnerOn) sawGaveUp_ = true;
    }

    void Bench(const Situation& s, const Seat& seat, Keys& keys) {
        const View::Movable* bench = Movable(s, "BENCH");
        if (!bench) return;
        const float x = bench->position.x;
        if (Has(seat.hero.state, "COOPITEM")) {
            if (bench->holders.size() < 2) return;  // waits for the other end to be taken
            if (x < kBenchGoalX) {
                keys.x = 1.0f;
            } else if (IsQuab(seat.hero) && s.frame - lastPress_ >= kPatience) {
                lastPress_ = s.frame;  // far enough: put it down (no prompt shows while carrying)
                keys.grab = true;
            }
            return;
        }
        if (Has(seat.hero.state, "INTERACT") || x >= kBenchGoalX || bench->grips.size() < 2) return;
        // The heavy hero takes the left end, the other the right one.
        const bool left = IsQuab(seat.hero);
        const auto byX = [](const eng::Vec3& a, const eng::Vec3& b) { return a.x < b.x; };
        const eng::Vec3 p = left ? *std::min_element(bench->grips.begin(), bench->grips.end(), byX)
                                 : *std::max_element(bench->grips.begin(), bench->grips.end(), byX);
        if (!WalkTo(seat.hero, p.x + (left ? -0.2f : 0.2f), p.z, keys)) return;
        PressGrab(s, keys);
    }

    // A blow at whatever is on the hero's right once he stands there facing it.
    bool Hit(const Situation& s, const Seat& seat, float x, float z, Keys& keys) {
        if (!StepUpFacingRight(seat.hero, x, z, keys)) return false;
        if (s.frame - lastPress_ < kPatience / 2) return true;
        lastPress_ = s.frame;
        keys.attack0 = true;
        return true;
    }

    void Climb(const Situation& s, const Seat& seat, Keys& keys) {
        const Fighter& me = seat.hero;
        if (Has(me.state, "LADDER")) {
            keys.z = 1.0f;  // up, the stick's up
            return;
        }
        if (Has(me.state, "INTERACT") || Has(me.state, "ATTACK")) return;
        auto* crates = Find<zot::ActivatorByAttack>("CLIMB_CRATES");
        auto* activator = Find<zot::ActivatorByAttack_TelescopingLadder>("LADDER_ACTIVATOR");
        auto* shortLadder = Find<zot::LadderItem>("SHORT_LADDER");
        auto* longLadder = Find<zot::LadderItem>("LONG_LADDER");
        if (!crates) return;  // until the square fight is won
        const bool up = me.position.y > kRoof;
        const bool longOpen = longLadder && Standing(longLadder);  // it is found once it is down
        if (!IsQuab(me)) {
            if (up) {
                if (activator && Standing(activator)) {
                    const eng::Vec3 a = activator->transform()->position();
                    Hit(s, seat, a.x - 1.1f, a.z, keys);
                }
                return;  // on the roof: waits for the heavy hero
            }
            // Not up without the heavy hero on his feet: from the roof there is no getting him up again.
            const Fighter* quab = Hero(s, true);
            if (!quab || quab->Down() || !s.enemies.empty()) return;
            const eng::Vec3 c = crates->transform()->position();
            if (Standing(crates)) {
                Hit(s, seat, c.x - 1.2f, -1.0f, keys);
                return;
            }
            if (!shortLadder) return;
            if (WalkTo(me, shortLadder->transform()->position().x, -1.0f, keys, 0.3f)) PressGrab(s, keys);
            return;
        }
        if (up) return;
        const eng::Vec3 c = crates->transform()->position();
        if (!longOpen) {
            WalkTo(me, c.x - 2.5f, -1.5f, keys, 0.3f);  // behind the crates, out of the agile hero's way
            return;
        }
        // Into its area from short of it, as a player walks up to it once it is down.
        const float ladderX = longLadder->transform()->position().x;
        if (!atLongLadder_) {
            atLongLadder_ = WalkTo(me, ladderX - 2.2f, -1.0f, keys, 0.3f);
            return;
        }
        if (WalkTo(me, ladderX, -1.0f, keys, 0.3f)) PressGrab(s, keys);
    }

    void Lifts(const Situation& s, const Seat& seat, Keys& keys) {
        const View::Lift* yellow = Lift(s, "LIFT_YELLOW");
        const View::Lift* end = Lift(s, "LIFT_END");
        if (!yellow || !end) return;
        if (Has(seat.hero.state, "INTERACT")) return;
        const bool up = seat.hero.position.y > kUp;
        if (!wentUp_ || !up) {
            if (yellow->moving || yellow->up) return;  // riding
            Ride(s, seat, *yellow, keys);
            return;
        }
        if (end->moving || !end->up) return;
        Ride(s, seat, *end, keys);
    }

    // Both heroes step onto the lift; the heavy hero works its lever once everyone a player has is on.
    void Ride(const Situation& s, const Seat& seat, const View::Lift& lift, Keys& keys) {
        const eng::Vec3 deck = lift.deck;
        if (!lift.hasLever) return;
        if (!IsQuab(seat.hero)) {
            WalkTo(seat.hero, deck.x - 1.4f, deck.z - 1.0f, keys, 0.15f);  // clear of the heavy hero
            return;
        }
        const eng::Vec3 p = lift.leverStandAt;
        if (!StepUpFacingRight(seat.hero, p.x - 0.2f, p.z, keys)) return;
        for (const Seat& other : s.seats) {
            if (IsQuab(other.hero)) continue;
            const eng::Vec3 o = other.hero.position;
            if (std::fabs(o.x - deck.x) > 1.8f || std::fabs(o.z - deck.z) > 1.3f || std::fabs(o.y - deck.y) > 0.5f)
                return;  // a player still on his way
        }
        PressGrab(s, keys);
    }

    mutable eng::Ref<zot::LevelLogic> level_;
    mutable bool seenALevel_ = false;
    mutable bool lessonDone_ = false;
    long cardSince_ = -1;
    mutable bool boxBegun_ = false;
    mutable bool boxDone_ = false, sawDone_ = false, benchDone_ = false, liftsDone_ = false, climbDone_ = false;
    mutable bool wentUp_ = false;
    bool sawGaveUp_ = false;
    mutable bool atLongLadder_ = false;
    mutable long downSince_ = -1;
    long waitingSince_ = -1;
    long lastPress_ = -1000;
    std::map<int, long> throwHeldUntil_;  // by player: the grab held to throw away what he took up, until
};

const StrategyRegistration kRegistration([] { return std::make_unique<MarketStrategy>(); });

}  // namespace
}  // namespace playthrough
