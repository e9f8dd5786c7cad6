// The bot's general play from a player's view: each frame it reads only what the game publishes of the
// screen (zot::PlayerView) and decides the keys of one human seat by goals, each scored from the view:
// survive (step out of what rolls at him, meet a ride with a blow, guard a blow winding up within reach,
// eat when hurt), revive the partner, answer a prompt over one's own hero, fight (the target chosen by
// threat and reach, charged blows at one who parries plain ones, thrown bodies into the rest), use what the
// level offers or the arrow points at, and go on the way the arrow shows, up or down a ladder where the
// floor ends. Seated at a contest's lane, he gives each input lit there once.
// The goal held keeps a bonus over the others (hysteresis), so the play does not flip between two of them
// from frame to frame. Walking goes along the navigation mesh's own paths, corner by corner.
//
// It includes no header of the game but the view's: a change inside the game reaches it only through
// what a player would see change.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

// An enemy on screen still in the fight: on his feet (or kept on them by his fight at no health left), in
// no one's hands and no one left to beat (OutOfTheFight). The driver's account of a run and the help for a
// partner down both ask it.
bool InTheFight(const zot::PlayerView::Figure& e);

// Within reach of the partner knocked out to help him up. Each press of the help moves the helper to the
// spot the game helps from, which for the heavy hero lies a shade farther off than the hand's reach.
bool BesideThePartner(const zot::PlayerView::Figure& hero, const zot::PlayerView::Figure& partner);

// A guard stops the blows of one the hero faces only: a player turns to the blow he blocks, his guard let go
// for the turn. True when `hero` has his back to `striker`'s blow and no guard of his meets another blow
// coming at his face, which the turn would let through: the guard is to come down and the stick go toward
// the striker. False: guard where he faces.
bool TurnsToTheBlow(const zot::PlayerView& view, const zot::PlayerView::Figure& hero,
                    const zot::PlayerView::Figure& striker);

// A guard stops a blow whose striker's way on the floor (depth and all) goes against the hero's or at right
// angles to it. Strikers often come slanting in depth, or one from either side in depth, so a hero who faces
// the way his last steps went is struck through his guard. The stick turns the heavy hero whose guard is up
// without moving him: the way that meets the blows of all `strikers` best, along the street first, goes into
// `keys` when it meets them better than the way he faces. (The agile hero's guard is a dodge that meets
// every blow while it lasts, and the stick moves him in it.)
void TurnTheGuard(const zot::PlayerView::Figure& hero, const std::vector<const zot::PlayerView::Figure*>& strikers,
                  Keys& keys);

// The power-up in the hero's slot (its button shown on his panel) fired when the fight goes badly: once
// he is down to a third of his health or so with a foe on his feet near, pressed every so often until his
// slot is empty.
void FireThePowerupInNeed(const zot::PlayerView& v, const zot::PlayerView::Figure& hero, int player, long frame,
                          Keys& keys);

class ViewPlay {
public:
    enum class Goal {
        NONE,
        GUARD,
        EAT,
        REVIVE,
        PROMPT,
        THROW,
        FIGHT,
        DEVICE,
        GO_ON,
        BACK_OFF,
        USE,
        LANE,
        CLIMB,
        STEP_OUT,
        POWERUP
    };

    explicit ViewPlay(std::uint64_t seed) : rng_(seed ^ 0x71E3u) {}

    // The keys of input player `player` for the coming frame.
    void Decide(const zot::PlayerView& view, int player, long frame, Keys& keys);
    // What the seat's play is trying, for the account of a run.
    std::string Doing(int player) const;
    // Between two foes on their feet who face him close by on either side along the street, a guard stops
    // the blows of the one he faces only, and the other strikes his back at will: he steps out round the
    // nearer foe on the side with fewer of them, in depth, until all of them are on one side of him (true:
    // `keys` are the step). Decide takes the step first; the driver asks it for a seat another play has.
    bool StepOutFromBetween(const zot::PlayerView& view, int player, long frame, Keys& keys);
    // Whether the seat's play goes to get its knocked-out partner up now, before a level's business: not
    // while an enemy on his feet stands near, whom it fights first, nor for a badly hurt hero among enemies.
    // The driver leaves a seat a set piece's strategy has to that strategy rather than claim it for a help
    // that would not come.
    bool GoesForThePartner(const zot::PlayerView& view, int player, long frame) const;
    // Forgets every seat (a level loaded again).
    void Forget() { seats_.clear(); }

    static const char* Name(Goal g);

private:
    struct Press {
        int at, frames;
        bool attack0, attack1, grab;
    };
    struct Seat {
        Goal goal = Goal::NONE;
        float score = 0.0f;
        long goalSince = 0;
        std::uint64_t target = 0;   // the enemy fought, kept while he is worth it
        long targetDownSince = -1;  // ... the first frame he has lain since, or -1 while he stands
        std::vector<Press> plan;    // a combo or a throw under way
        int planLength = 0;
        long planStart = -1;
        long restUntil = 0;
        std::uint64_t guardedBlowOf = 0;  // the striker whose blow a guard was decided for
        bool guarding = false;
        // A spell of guarding against one striker (a heavy one's blows follow each other with hardly a
        // gap): its first and last frames. A spell gone on too long sends the hero round to his back.
        std::uint64_t spellOf = 0;
        long spellSince = -1;
        long spellLast = -1000;
        std::uint64_t flankOf = 0;  // the striker whose back the hero is going round to
        long flankUntil = 0;
        float flankSide = 0.0f;   // the side of him that was his back then
        float strikeSide = 0.0f;  // the side of the target he strikes from, kept while it holds
        std::uint64_t strikeSideOf = 0;
        // Reviving: since when he has tried, and until when he has given it up (a partner who lies where
        // no hero gets him up).
        long reviveSince = -1;
        long reviveGivenUpUntil = 0;
        long lastHelp = -1000;  // the last frame he pressed to help, beside him
        // Blows that reach an enemy and take none of his health (something in his hands parries them):
        // after a few he is left to the last and met with charged blows, until what he holds changes.
        // The blow watched: whom it was for, his health as it began, and when it is over.
        std::uint64_t struckOf = 0;
        float struckHealth = 0.0f;
        long struckUntil = 0;
        struct Parrier {
            int futile = 0;         // blows in a row that took nothing
            bool carrying = false;  // what he held as they did
            long since = 0;
        };
        std::map<std::uint64_t, Parrier> parriers;
        // Enemies one of whose blows took a good part of the hero's health: every blow of theirs is
        // guarded. The hero's health a frame ago tells what a blow took.
        std::vector<std::uint64_t> hardHitters;
        float lastHealth = -1.0f;
        // The way being walked: the goal point and the path's corners to it.
        eng::Vec3 wayTo;
        std::vector<eng::Vec3> corners;
        std::size_t corner = 0;
        long wayAt = -1000;
        // The hero held in place while pushing: a side-step in depth for a moment.
        eng::Vec3 lastAt;
        long stillSince = 0;
        long sideStepUntil = 0;
        float sideStepZ = 0.0f;
        std::vector<eng::Vec3> givenUp;  // food (or a power-up) the hero could not reach
        eng::Vec3 foodAt;                // the food (or power-up) walked to, and for how many frames
        long foodFrames = 0;
        long carrySince = -1;
        long lastGrab = -1000;
        // The prompt last seen over his own hero: a blinking one (the scrum's) is still asking between two
        // blinks.
        std::string ownPrompt;
        long ownPromptAt = -1000;
        long promptSince = -1;        // answering it since, without its going
        long promptGivenUpUntil = 0;  // a prompt no taps send away is left alone until then
        // Stepping away from the grab's offer of another thing: since when, to where, and until when it is
        // given up.
        long stepAwaySince = -1;
        eng::Vec3 stepAwayTo;
        long stepAwayGivenUpUntil = 0;
        long throwTurnSince = -1;  // pressing to turn to the crowd with a body overhead, since then,
        long throwTurnLast = -1;   // and last on this frame
        // Block held without his guard going up: since when, and whether it went up meanwhile. A hero whose
        // guard never goes up has none (noGuardOf) for a while.
        long guardPressSince = -1;
        long guardPressLast = -1;
        bool guardWentUp = false;
        std::uint64_t noGuardOf = 0;
        long noGuardUntil = 0;
        // The keys decided for this seat's figure at frame keysAt, for another seat playing it too.
        Keys keys;
        long keysAt = -1;
        // Backing off behind a sounder partner, badly hurt: since when, and until when it is given up (a foe
        // who waits where he stands for the heroes to come on is no one to wait out).
        long backOffSince = -1;
        long backOffGivenUpUntil = 0;
        // The last frame the guard button was pressed: a guard come down by itself is pressed anew.
        long guardPressed = -1000;
        // The side of a crowded enemy he strikes from, where the others are not at his back; kept a while.
        std::uint64_t uncrowdedOf = 0;
        float uncrowdedSide = 0.0f;
        long uncrowdedUntil = 0;
        // What the level offers to use (a lever, a panel, a button to strike) that he goes to: its name, the
        // frames spent on it, his last press and the frame he first stood there; the side of one struck he
        // strikes from, and whether he is backing off from it; and those given up, until when.
        struct DeviceUse {
            std::string name;
            long frames = 0;
            long lastPress = -1000;
            long thereSince = -1;
            float side = 0.0f;
            bool backingOff = false;  // from one struck, to walk up to it again facing it
            long turnSince = -1;      // turning to it there since
            std::map<std::string, long> givenUpUntil;
        } use;
        // Stepping out from between two foes: to where, until when at most, and no new step until when.
        eng::Vec3 stepOutTo;
        long stepOutUntil = -1;
        long stepOutRestUntil = 0;
        // Walking back to a partner who stands at the far edge of the view and holds it there: until when.
        long regroupUntil = -1;
        // The ladder he is on and the way he goes on it, decided as he got on.
        std::string ladder;
        bool climbUp = true;
        long lastLadderGrab = -1000;
        // At a contest's lane: the symbol seen lit last, the frame he answers it on, and the one answered.
        std::uint64_t litSymbol = 0;
        long answerAt = 0;
        std::uint64_t answered = 0;
        // Out of the way of what rolls at him: the side of its line he steps to, and until when it is kept;
        // the last blow he met a ride with.
        float outOfTheWaySide = 0.0f;
        long outOfTheWayUntil = -1;
        long lastRideBlow = -1000;
        long rideAwaySince = -1;  // a ride out of view, waited for since
        // A prompt over his own hero that asks its button held: the button, until when it is held, and no
        // new hold before when (the prompt shown again after a hold that missed is a new ask).
        std::string holding;
        long holdUntil = -1;
        long holdRestUntil = 0;
        long cardSince = -1;  // a card the level holds the play with, read since
        std::string doing;
    };

    struct Choice {
        Goal goal = Goal::NONE;
        float score = 0.0f;
    };

    Seat& SeatOf(int player) { return seats_[player]; }
    // Walks towards `to` along the mesh; true once within `arrive` of it (the stick left alone).
    bool WalkTo(Seat& m, const zot::PlayerView::Figure& hero, const eng::Vec3& to, float arrive, long frame,
                Keys& keys);
    // The power-up in view that is for him and for no nearer player's hero, or null.
    const zot::PlayerView::Powerup* PowerupToTake(const Seat& m, const zot::PlayerView& v,
                                                  const zot::PlayerView::Figure& hero) const;
    // To the thing lying at `at` and a press of grab there.
    void TakeFromTheFloor(Seat& m, const zot::PlayerView::Figure& hero, const eng::Vec3& at, long frame, Keys& keys);
    const zot::PlayerView::Figure* Target(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero,
                                          int player, long frame);
    void TapThePrompt(Seat& m, long frame, Keys& keys);
    // Carrying, with the game's offer to grab something else up: steps out of its reach (true) first.
    bool StepAwayFromTheGrabsOffer(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero, int player,
                                   long frame, Keys& keys);
    void Fight(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero,
               const zot::PlayerView::Figure& target, long frame, Keys& keys);
    // The side of `e` (+1 his right) the hero strikes him from.
    float StrikeSide(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero,
                     const zot::PlayerView::Figure& e, long frame);

    // Reeling from a blow with an enemy at hand in front of him: the attack press that cuts it short.
    bool StrikeBackOutOfAHit(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero, long frame,
                             Keys& keys);
    // Badly hurt with an enemy near and a sounder partner in view: the partner to back off behind, and the
    // enemy he is kept from; null when the hero has no such partner or no reason to.
    const zot::PlayerView::Figure* PartnerToBackOffBehind(Seat& m, const zot::PlayerView& v,
                                                          const zot::PlayerView::Figure& hero, long frame,
                                                          const zot::PlayerView::Figure** from) const;
    void BackOff(Seat& m, const zot::PlayerView::Figure& hero, const zot::PlayerView::Figure& partner,
                 const zot::PlayerView::Figure& from, long frame, Keys& keys);
    // The guard button for a frame of guarding.
    static bool GuardPress(Seat& m, const zot::PlayerView::Figure& hero, long frame);
    // The side of `e` to strike him from so that no other enemy stands at the hero's back: `side` unless
    // the other side has fewer of them.
    static float Uncrowded(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& e, float side, long frame);

    // The partner knocked out and the way clear to help him up now.
    static bool GetsThePartnerUp(const Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero,
                                 long frame);

    // He parried enough of this seat's blows that only charged ones are worth it.
    static bool Parries(const Seat& m, const zot::PlayerView::Figure& e);
    // ... and charged ones left him whole too: no blow harms him now.
    static bool Unharmed(const Seat& m, const zot::PlayerView::Figure& e);
    // Counts the blow watched once it is over, and forgets parriers whose hands changed.
    static void WatchTheBlow(Seat& m, const zot::PlayerView& v, long frame);

    // What the level offers this hero to use now: the one he goes to already while it still asks for him,
    // else the nearest on his floor in view that takes him, unless another player's hero is nearer it; one
    // that moves the level on only once nothing else in view asks for a hero.
    const zot::PlayerView::Affordance* DeviceToUse(Seat& m, const zot::PlayerView& v,
                                                   const zot::PlayerView::Figure& hero, long frame) const;
    // Walks to where its user stands, faces it and presses its button (at once, wherever he is, when he faces
    // it with its prompt up), watching it answer between presses; one that does not answer within a while
    // is given up for a while.
    void UseTheDevice(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero, int player,
                      const zot::PlayerView::Affordance& a, long frame, Keys& keys);

    // Its own prompt (over the device, not over a hero) is up for the player.
    static bool OffersItsPrompt(const zot::PlayerView& v, const zot::PlayerView::Affordance& a, int player);
    // Walks to where its user stands and faces it: true once he is there, facing it.
    bool WalkUpToTheDevice(Seat& m, const zot::PlayerView::Figure& hero, const zot::PlayerView::Affordance& a,
                           long frame, Keys& keys);

    // At a device worked together with another (two cranks turned in time): a press on a beat every player
    // keeps, so that two players' presses fall together; the time spent while someone stands at the other
    // is no failure of the device to answer.
    void PressOnTheBeat(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Affordance& a, long frame,
                        Keys& keys);

    // Going on the way `way` (+1 right) with the view held at his edge only by a partner at its other edge
    // (the view keeps both heroes in it): he walks back to him for a while (true).
    bool RegroupWithAPartnerWhoHoldsTheView(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero,
                                            float way, long frame, Keys& keys);

    // Seated at a contest's lane of his own (true): the input lit there, given once per symbol a moment
    // after it lights, the keys let go in between.
    bool PlayTheLane(Seat& m, const zot::PlayerView& v, int player, long frame, Keys& keys);
    // On a ladder (true): on up or down it, the way decided as he got on, whatever goes on around him.
    bool Climb(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero, Keys& keys);
    // Going on the way `way` (+1 right) where his floor ends within sight (true): to the end of a ladder in
    // view whose other end stands on floor that leads farther on, and a press of grab there.
    bool TakeTheLadderOn(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero, float way, long frame,
                         Keys& keys);
    // What rolls or rides at the hero along the floor (true: `keys` are his answer): a ride a blow stops
    // (a bike) near him along the street is met in its line, facing it, with a blow as it comes; anything
    // else coming at him soon is stepped out of, to the side of its line with more floor.
    bool KeepOutOfAHazardsWay(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero, long frame,
                              Keys& keys);

    // A prompt over his own hero that asks for its button held (a charge): held for as long as it says, then
    // let go, whatever goes on around him (true: `keys` are the hold).
    bool HoldAsThePromptAsks(Seat& m, const zot::PlayerView& v, const zot::PlayerView::Figure& hero, int player,
                             long frame, Keys& keys);
    // A card the level holds the play with: read a while, then closed with a press (true).
    bool CloseTheCard(Seat& m, const zot::PlayerView& v, long frame, Keys& keys);

    // Two seats on one figure take one decision (true: `keys` are it).
    bool OneDecisionForTwoSeats(const zot::PlayerView& v, int player, long frame, Keys& keys);
    // Learns from the block held whether the hero's guard goes up at all.
    static void WatchTheGuard(Seat& m, const zot::PlayerView::Figure& hero, long frame, bool pressed);

    Rng rng_;
    std::map<int, Seat> seats_;
    bool leading_ = false;  // deciding for the lead seat of a figure two seats play
};

}  // namespace playthrough
