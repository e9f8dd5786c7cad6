// What a player sees of a running level, published for programs that play it (the playthrough bot) beside
// the state dump: the characters on screen with their kind, health and facing and where their blow stands
// (as the attack itself says), a held mind and the alien's mood, a hanging hero's swing and a run with the
// ball, the prompts with the world points they float over and the rows of buttons pressed in turn, the "go
// on" arrow, the pickups and food in view, the doors in view and where they lead, the arrows over things to
// use, what each device asks of its user (where to stand, what to press or strike, whether it is done, which
// other it is worked with), the things to carry and who holds them, the blocks and benches moved by hand and
// the outlines they go into, the lifts and their levers, the ladders, the edges to climb or hang from, the
// see-saws, an aimed throw's guide, what flies above the heroes, the bombs, what charges along the street,
// what rolls or rides at the heroes along the floor, the floors a thing is to be thrown onto, what takes in
// a body thrown into it, the patches of floor that hurt, a contest's lanes with the input lit in each, a
// throw battle's two sides, the heroes' sights in a shoot-out, what the heroes ride or drive in a chase or a
// race (with its speed and heading, its lap and place), the road it drives along as drawn, what stands or
// drives on that road in its way, a vehicle's skills with their ready lights, a game of hammering buttons,
// throwers rising out of holes, the button that gives a game up, the camera's bounds and which of its edges
// hold, the boss bar with its hint line, the balloon fight's stands and bunches, and whether a card or a
// cutscene holds the play. It is plain data: one who reads it needs no other header of the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"

namespace zot {

struct PlayerView {
    // Where a character's blow stands; see CharacterAttack::BLOW.
    enum class Blow { NONE, WINDING_UP, LIVE, RECOVERING };
    enum class Kind { HERO, ENEMY, NEUTRAL };
    // The mood one with a mind of his own shows (the alien): at ease, his shield parrying blows from in
    // front; raging, glowing and sparking, parrying every blow and slapping all round; spent, sagging, when
    // every blow tells. NONE for all who show no such moods.
    enum class Mood { NONE, CALM, RAGING, SPENT };

    struct Figure {
        // The character's own serial: his while he lives and never another's after, as an address would be
        // once his memory went to someone new. 0 for none.
        std::uint64_t id = 0;
        std::string name;  // the object's name ("Quab", a wave enemy's template name)
        Kind kind = Kind::ENEMY;
        int player = -1;       // a hero's input player; -1 when the computer drives him
        int otherPlayer = -1;  // the heroes tied together are one figure that both players drive
        eng::Vec3 position;
        float radius = 0.5f;  // his body on the floor
        float health = 0.0f;
        float maxHealth = 0.0f;
        float facing = 1.0f;  // +1 right, -1 left
        // The way he faces on the floor, x along the street and z in depth (unit length): one whose last
        // steps went up or down the street faces that way, and his blow goes with him.
        eng::Vec3 heading{1.0f, 0.0f, 0.0f};
        Blow blow = Blow::NONE;
        // How far in front of him (along the street) and to either side in depth the blow under way
        // reaches, its hit spheres and a victim's body counted; 0 without a blow.
        float blowReach = 0.0f;
        float blowDepth = 0.0f;
        // The blow under way has met its mark or a guard: what is left of its swing is follow-through.
        bool blowLanded = false;
        bool heavy = false;  // muscled or fat: the heroes' blows do not knock him down
        // No blow harms him now (the alien too while it works a power, its shield up).
        bool invulnerable = false;
        bool down = false;        // lying on the floor (knocked down, stunned, knocked out)
        bool knockedOut = false;  // a hero out until his partner gets him up
        // His body lies on the floor (stunned, knocked out, dead), whatever his health says: a beaten boss
        // his fight keeps at no health walks and strikes on his feet.
        bool lying = false;
        bool helpless = false;  // hit, thrown, held, in a cutscene or coming in: takes no orders
        // Staggered by a blow, still on his feet (one way of being helpless): a hero strikes back out of it,
        // as an attack press cuts his stagger short.
        bool reeling = false;
        bool carrying = false;  // something in his hands
        bool climbing = false;  // on a ladder, going up or down it
        // Hanging by his hands from a climbable's edge (see Climbable); from one that swings, `swing` is the
        // way he swings now (+1 right, -1 left), 0 otherwise.
        bool hanging = false;
        float swing = 0.0f;
        // A run carries him along (the football run): he goes on by himself and the stick only steers him;
        // `hasTheBall` while he carries the ball a kick sends on to his partner.
        bool running = false;
        bool hasTheBall = false;
        // The device his hands are on now (its object name: a lever he steers, a panel he works, the strong
        // box a robber empties, the elevator door whose button he pushes), whether or not the view lists it
        // among the things to use; "" for none.
        std::string working;
        // His guard is up: a block or a dodge under way. A guard goes up on a press of the button, and a
        // dodge is over in a moment however long the button is held.
        bool guarding = false;
        bool held = false;    // in someone's hands
        bool inView = false;  // inside the camera's view (a player knows only of those)
        bool tied = false;    // the two heroes tied together: this one figure is both
        // A psychic enemy holds his mind (his look and his portrait show it): he fights his own side, with
        // feeble blows, until he is freed, by the row of buttons over him or when the hold runs out.
        bool mindHeld = false;
        Mood mood = Mood::NONE;
        std::string state;  // the state's class name, for an account of the run only

        // One of the two heroes the players play (their portraits on the HUD), or the two tied as one; no
        // friend the heroes walk beside.
        bool playerHero = false;
        // A summoner his fight keeps from dying: with men still to call up he stands and strikes at no
        // health left, and is down only once he lies or is gone.
        bool keptUp = false;
        // The heavy hero dug in among the enemies about him (his scrum): only the taps its prompt asks for
        // get him out.
        bool dugIn = false;
        // His block caught a blow and holds its striker a moment, the two of them still (the heavy hero's
        // counter): a press of an attack button then strikes back before the moment passes, whatever prompt
        // shows over him meanwhile.
        bool countering = false;
        // His attack move: under way (begun, its swing not yet over), the blow it runs (its name, for an
        // account), and while that blow's hit is still to come its hit spheres, each where it sits ahead of
        // him (x along his facing, z in depth) with its radius, and the hardest hit one of them does at his
        // strength. Empty spheres: no hit to come.
        struct HitSphere {
            eng::Vec3 point;
            float radius = 0.0f;
        };
        bool swinging = false;
        std::string blowName;
        std::vector<HitSphere> hitSpheres;
        float hardestHit = 0.0f;

        float Share() const { return maxHealth > 0.0f ? health / maxHealth : 1.0f; }
    };

    // A button prompt floating over something: its action ("Attack0", "Grab", "Block") and the point of
    // the world it floats over; `player` is the input player it asks (-1 for a computer-driven hero's).
    struct Prompt {
        std::string action;
        eng::Vec3 position;
        std::uint64_t over = 0;  // the id of the Figure it floats over, when it floats over a character
        int player = -1;
        // It asks for its button held, not tapped (a charge to build up): held about this many seconds, then
        // let go; 0 for one answered by taps.
        float holdFor = 0.0f;
    };

    // A row of buttons floating over a character, pressed one after the other (the row that frees a hero
    // whose mind is held): the buttons still to press as shown, the next first.
    struct ButtonRow {
        std::vector<std::string> actions;
        std::uint64_t over = 0;  // the Figure it floats over
        int player = -1;         // the input player it asks
    };

    struct Pickup {
        eng::Vec3 position;
        bool food = false;
    };

    // A power-up lying in view, taken with the grab button: where it lies and the heroes it is for (the speed
    // one is the agile hero's, the strength one the heavy hero's), none of them one whose slot is full
    // already (its icon on his panel shows it): taking it would drop the one he holds.
    struct Powerup {
        eng::Vec3 position;
        std::vector<std::uint64_t> takes;
    };

    // A door a hero walks into to come out of another (a door portal) in view: where he stands to go in,
    // and the door he comes out of.
    struct Door {
        eng::Vec3 position;
        eng::Vec3 leadsTo;
    };

    // An elevator's door at the back of a room: where its caller stands to call the car, and whether the car
    // is there (the door open) or on its way.
    struct CarDoor {
        std::string name;  // its object's name
        eng::Vec3 position;
        eng::Vec3 callFrom;
        bool open = false;
        bool coming = false;
        bool inView = false;
    };

    struct Arrow {
        bool visible = false;
        std::string direction;  // "LEFT", "RIGHT", "UP", "DOWN"
        bool atPoint = false;   // it floats over a point of the world (a device to use) ...
        eng::Vec3 point;        // ... this one
    };

    struct Camera {
        bool known = false;
        float minX = 0.0f, maxX = 0.0f;  // the walkable street the view shows, left to right edge
        // The view goes no farther that way: the camera's area holds it there (a fight's locked ground),
        // so that edge is a wall no hero walks past.
        bool heldLeft = false, heldRight = false;
        // How far inside an edge a hero's body stops.
        float edgeMargin = 0.0f;
    };

    // Something of the level a hero uses, as the device itself tells it: a lever or a panel worked from
    // where its user stands, a button struck, the walk-in zone of a game that waits for its heroes. It is
    // listed while it stands in the level, `done` once it has answered and asks nothing more (a lever
    // thrown, a panel used, a button that takes one blow struck, the game begun).
    struct Affordance {
        enum class Press { TAP, MASH };  // one press, then watch it answer; or presses until it does
        std::string name;                // the device's object name
        eng::Vec3 position;              // the device
        // Its user stands at `standAt` facing `face` (+1 right, -1 left) ...
        bool atPoint = false;
        eng::Vec3 standAt;
        float face = 0.0f;
        // ... or, for one struck, anywhere along the street nearer than this to it, facing it; `body` is the
        // middle of what a blow has to reach. One that answers only a blow from one side of it (a door
        // swung open, a cart knocked along its rail) is struck from that side: +1 its right, -1 its left;
        // 0 for either.
        float strikeFrom = 0.0f;
        eng::Vec3 body;
        float strikeSide = 0.0f;
        std::string action;  // the button its hint row shows: "Grab", "Attack0", "Attack1"; "" to stand there
        Press press = Press::TAP;
        // The device it works with (its name): it answers only while both are worked at once, so their two
        // users press together, on the same beat; "" for one worked alone.
        std::string together;
        std::vector<std::uint64_t> takes;  // the heroes (Figure ids) it takes as its user now
        std::uint64_t user = 0;            // the one using it now; 0 while idle
        bool leadsOn = false;              // its use moves the level on (a panel that ends it, say)
        bool done = false;
        bool inView = false;
    };

    // A thing a hero picks up to carry, throw or swing (a box, a stick), food aside: lying on the floor, on
    // its way through the air or in someone's hands.
    struct Carriable {
        enum class Shape { SMALL_BOX, BIG_BOX, STICK, PAN, TWO_HANDS };
        std::string name;  // its object's name
        Shape shape = Shape::SMALL_BOX;
        eng::Vec3 position;
        std::uint64_t heldBy = 0;  // the Figure whose hands hold it; 0 for none
        bool lying = false;        // not held nor on its way: where a hero picks it up
        bool inView = false;
    };

    // The guide of an aimed throw or swing while it shows: whose aim it is and where on the floor (or on
    // whom) it lands. The player steers it with the move stick.
    struct Aim {
        bool visible = false;
        std::uint64_t user = 0;  // the Figure aiming
        bool steerable = false;  // the stick moves it
        eng::Vec3 lands;
    };

    // A thing the heroes move with their hands from where they take hold of it: a block pushed or pulled
    // from its grip, a bench carried by both heroes at once from its two ends. While the level shows the
    // outline a block is to go into, `place` is that outline; a bench with marks on the floor to be put down
    // on has them as its `place`.
    struct Movable {
        std::string name;  // its object's name
        eng::Vec3 position;
        std::vector<eng::Vec3> grips;        // where a hero stands to take hold, in the device's own order
        std::vector<std::uint64_t> holders;  // the heroes (Figure ids) holding it now
        bool byTwo = false;                  // it moves only while two heroes hold it
        bool toPlace = false;                // an outline waits for it ...
        eng::Vec3 place;                     // ... here
        bool inView = false;
    };

    // A platform that rides between a low and a high end, and the lever on it or beside it that sends it.
    struct Lift {
        std::string name;                          // its object's name
        eng::Vec3 deck;                            // the middle of its platform's floor
        float halfWidth = 0.0f, halfDepth = 0.0f;  // how far the floor reaches from there along the street and in depth
        bool up = false;                           // at its high end, or on its way there
        bool moving = false;                       // on its way
        bool hasLever = false;
        eng::Vec3 leverStandAt;       // where the lever's user stands, the one nearest the deck
        float leverFace = 0.0f;       // facing the lever from there (+1 right, -1 left)
        std::uint64_t leverUser = 0;  // the one at the lever now; 0 while none
        bool inView = false;
    };

    // A ladder from a floor below to one above: where a hero stands at its foot and at its top to take it
    // (with a press of grab), and who is on it now.
    struct Ladder {
        std::string name;  // its object's name
        eng::Vec3 foot;
        eng::Vec3 top;
        std::vector<std::uint64_t> climbers;  // the Figure ids on it
        bool inView = false;
    };

    // An edge a hero who can climb takes with a press of grab from the floor on its near side (left of it):
    // a step he climbs onto, a bar or a beam he hangs from. Hung from one that `swings`, he swings with the
    // stick, and a press of grab at the outer end of a swing carries him on to the next one along; one he
    // `climbsOver` he gets up on with the stick up; down on the stick lets him drop, unless it `holds` him.
    struct Climbable {
        std::string name;  // its object's name
        eng::Vec3 edge;    // the middle of its edge
        eng::Vec3 from;    // the spot on its near side he takes it from (at the edge's height: the floor is under it)
        eng::Vec3 top;     // where he stands once up on it
        bool swings = false;
        bool climbsOver = false;
        bool holds = false;
        std::vector<std::uint64_t> climbers;  // the Figure ids on it now, getting up, hanging or letting go
        bool inView = false;
    };

    // One hero's lane in a contest of inputs (the beer contest): symbols slide down it, and the input a
    // symbol asks for counts while the symbol lies lit inside the lane's marked area. `lit` is that input
    // ("Left", "Right", "Up", "Down" for the stick; "Attack0", "Attack1", "Block"), "" while no symbol is
    // lit there; `symbol` tells one lit symbol from the next that asks the same.
    struct Lane {
        std::uint64_t hero = 0;  // the Figure whose lane it is
        int player = -1;         // the input player it asks; -1 for a lane the computer plays
        bool open = false;       // it takes inputs now (not while the hero drinks)
        std::string lit;
        std::uint64_t symbol = 0;
    };

    // A see-saw board: where a hero stands to bring his fist down on its raised end, facing it, and where
    // one stands on its far end to be thrown up.
    struct SeeSaw {
        std::string name;  // its object's name
        eng::Vec3 position;
        eng::Vec3 hammerAt;
        float hammerFace = 1.0f;  // +1 right, -1 left
        eng::Vec3 launchFrom;
        std::uint64_t user = 0;  // the one working it now; 0 while none
        int thrownUp = 0;        // the heroes it has thrown up onto the climb over its far end so far
        bool inView = false;
    };

    // Something in the air whose body hurts whoever it touches (the roof fight's helicopter), and what it
    // is seen doing: flying to a place, passing over the heroes, hovering where it stays, winding up for a
    // charge, charging, or coming down at its end.
    struct Craft {
        enum class Move { FLIES, PASSES, HOVERS, WINDS_UP, CHARGES, FALLS };
        std::string name;
        eng::Vec3 position;  // its body
        Move move = Move::FLIES;
        bool hurts = false;  // its body hurts whoever it touches now
    };

    // Something with its fuse burning that goes off where it is (a bomb): lying free to take, or in a
    // character's hands.
    struct Bomb {
        eng::Vec3 position;
        float fuse = 0.0f;          // seconds left before it goes off
        float blast = 0.0f;         // how far round it its blast hurts
        bool lying = false;         // on the floor, free to be taken
        std::uint64_t carrier = 0;  // the Figure whose hands hold it; 0 for none
    };

    // Something heavy that runs along the street and bowls over whoever is in its way (a bulldozer, a
    // stampeding animal): its body on the floor, the way it goes, and whether its body hurts now.
    struct Charger {
        std::string name;                          // its object's name
        eng::Vec3 position;                        // the middle of its body
        float halfWidth = 0.0f, halfDepth = 0.0f;  // how far its body reaches from there along the street and in depth
        float way = 1.0f;                          // +1 it goes right, -1 left
        float speed = 0.0f;                        // units a second
        bool hurts = false;
        bool inView = false;
    };

    // A floor the level asks a thing to be thrown onto, while it shows where (the hint over the ring the
    // steak is to lure the lion onto): where the floor lies and what is to land there.
    struct Landing {
        std::string thing;   // the object name of the thing asked for, as among the carriables
        eng::Vec3 position;  // the middle of the floor
        float halfWidth = 0.0f, halfDepth = 0.0f;
        bool inView = false;
    };

    // Something that rolls or rides at the heroes along the floor and strikes whoever it reaches on its way
    // (a barrel rolled down the street, a ridden bike): its body, the way it goes and how far its body
    // reaches from its middle along that way and across it, a victim's body not counted. A blow meets one
    // that `blowStops` (a bike's rider comes off at the first, and a hero mid-blow is not run over); the
    // others are stepped out of.
    struct Hazard {
        std::string name;
        eng::Vec3 position;
        eng::Vec3 way{1.0f, 0.0f, 0.0f};  // unit length, on the floor
        float speed = 0.0f;               // along its way, a second
        float reach = 0.0f;
        float depth = 0.0f;
        bool blowStops = false;
        std::uint64_t figure = 0;  // the Figure it is, when it is a character (the bike with its rider)
        bool inView = false;
    };

    // Something that takes in a body thrown into it and hurts it (the stadium turnstile whirls an enemy
    // thrown in and spits him out on its far side): its body on the floor, the side of it a body goes in from
    // (+1 its right, -1 its left, 0 either), and whether it is busy with one now (whirling him).
    struct Trap {
        std::string name;  // its object's name
        eng::Vec3 position;
        float halfWidth = 0.0f, halfDepth = 0.0f;
        float throwFrom = 0.0f;
        bool busy = false;
        bool inView = false;
    };

    // A patch of floor that hurts whoever stands in it: the shadow of something about to land there, or
    // what it left on landing.
    struct Danger {
        eng::Vec3 position;
        float radius = 0.0f;
    };

    // A battle fought with throws alone across the floor (the supermarket's): what lies free on the heroes'
    // side for them to take, the way their throws fly (straight along the street at the depth they are
    // thrown from, into whoever stands there) and the throwers across to hit. The spots the other side's
    // lobs come down on are among the dangers.
    struct ThrowBattle {
        bool on = false;
        float way = 1.0f;                     // the heroes throw this way along the street (+1 right)
        std::vector<eng::Vec3> toTake;        // lying free, the heroes'
        std::vector<std::uint64_t> throwers;  // the Figures to hit
    };

    // A hero's sight in a shoot-out (the train boss's gun): the fire button raises it and it wanders over
    // what it is aimed at; it turns red while it lies on the mark, the moment a shot tells.
    struct Sight {
        std::uint64_t user = 0;  // the Figure whose sight it is
        bool raised = false;
        bool onTheMark = false;  // red: fire now
    };

    // What a player rides or drives in a chase or a race in place of walking (a horse, a motorcycle, a car,
    // a buggy): where it is, whether it runs on the ground (where the jump button takes it up) and the hit
    // points it shows; a vehicle's speed and the way it faces, and in a race the lap it is on and its place.
    struct Mount {
        std::string name;   // its object's name
        std::string rider;  // the name of the hero on it, as his Figure has it
        int player = -1;    // the input player who rides it (a car's driver); -1 for the computer
        // The input player in a car's passenger seat, working its skills (the horn, the nitro); -1 for none.
        // A lone player both drives and rides.
        int passenger = -1;
        eng::Vec3 position;
        bool onTheGround = true;
        float health = 0.0f, maxHealth = 0.0f;  // 0 for one that shows none
        eng::Vec3 heading{0.0f, 0.0f, 1.0f};    // the way it faces on the ground, unit length
        float speed = 0.0f;                     // units a second, along its heading (backwards below 0)
        bool computerDriven = false;            // the computer has the wheel for now (a respawn, the finish)
        // A race's lap counter for it (1 on the first lap, of `laps`) and its place among the racers (1 the
        // leader); 0 outside a race.
        int lap = 0, laps = 0, place = 0;
    };

    // A stretch of road a vehicle drives along, as it is drawn: a leg of a race's track, straight from one
    // bend to the next, or one lane of a street marked in lanes. `way` is the way the drive goes along it;
    // it reaches `halfLength` from its middle that way and back, and `halfWidth` to either side. A street's
    // lane runs on past both edges of the picture: it is shown from beside the heroes' car, reaching farther
    // than the picture does.
    struct Road {
        std::string name;
        eng::Vec3 position;
        eng::Vec3 way{0.0f, 0.0f, 1.0f};  // unit length, on the ground
        float halfLength = 0.0f, halfWidth = 0.0f;
        bool lane = false;  // a lane of a street, beside the others
        bool inView = false;
    };

    // Something on the road that a vehicle runs into (a car of the traffic, the truck, a cone, a barrier) or
    // drives through and is slowed by (a patch of oil): its body on the ground (how far it reaches from its
    // middle along x and in depth along z) and how it moves.
    struct Obstacle {
        std::string name;
        eng::Vec3 position;
        float halfWidth = 0.0f, halfDepth = 0.0f;
        eng::Vec3 velocity;
        bool vehicle = false;  // a car or a bike, driving
        bool solid = true;     // false for a patch driven through
        bool inView = false;
    };

    // A vehicle's skill shown as an icon with its button on the HUD (the chase's horn, nitro and super horn):
    // the action that works it, the input player who presses it and whether its light says it is ready.
    struct Skill {
        std::string name;  // the icon's object name
        std::string action;
        int player = -1;
        bool ready = false;
    };

    // A game of hammering buttons (a slap burst's brawl) while its power bar shows: the heroes it holds
    // hammer its buttons in turn, each press a slap, until the bar is full.
    struct Hammering {
        bool on = false;
        std::vector<std::uint64_t> heroes;  // the Figures in it now
        std::vector<std::string> buttons;   // pressed in turn ("Attack0", "Attack1")
    };

    // Throwers that rise out of a row of holes to throw at the heroes, hit only by what the heroes throw
    // back (the village's throw lesson), while the game runs: where the holes begin along the street (they
    // lie on to the right of it, and a thrower rising behind a hero throws at his back), the throwers with
    // their bodies out of the floor and what they threw that is still on its way.
    struct Holes {
        struct Thrower {
            eng::Vec3 position;    // its body
            bool up = false;       // out of its hole, where a throw hits it; rising or sinking, nothing does
            bool holding = false;  // a thing in its hand, about to be thrown
            bool inView = false;
        };
        struct Flight {
            eng::Vec3 position;
            eng::Vec3 velocity;  // units a second
        };
        bool on = false;
        float front = 0.0f;
        std::vector<Thrower> throwers;
        std::vector<Flight> incoming;
    };

    struct BossBar {
        bool visible = false;
        std::vector<float> pieces;  // one per phase, 0 empty .. 1 full, in phase order
        std::string hint;           // the hint line under it, as shown; empty when none
        // The piece the hint line speaks of: the phase under way (0 the first); -1 when none is.
        int current = -1;
    };

    // The ballroom fight under its sky of balloons, while it runs (the last boss fight): the part of it
    // under way, who is who among its figures, how the widow and the clones move, the balloon stands and
    // the bunches the heroes carry from them.
    struct BalloonFight {
        // A stand that hands a hero who uses it a fresh bunch: where he stands to use it, whether it is lit
        // (it gives nothing while the widow is away), and the heroes at it now, for whom the grab button
        // works the stand before it lets go of anything held.
        struct Stand {
            eng::Vec3 position;
            std::vector<eng::Vec3> usePoints;
            bool lit = false;
            std::vector<std::uint64_t> heroesAt;
        };
        // A bunch in a hero's hands and the balloons still on it: none once they are tied to her, and an
        // empty bunch ties nothing again.
        struct Bunch {
            std::uint64_t heldBy = 0;
            int balloons = 0;
        };
        bool on = false;
        int phase = -1;         // 0 the siege, 1 the widow, 2 the clones, 3 Druvex and his summoners
        bool entrance = false;  // the part's entrance plays: its fighters come in
        std::uint64_t widow = 0, druvex = 0;
        std::vector<std::uint64_t> clones;
        std::vector<std::uint64_t> summoners;  // those still standing
        bool widowFlies = false;               // her balloons carry her up and out of the fight
        // Her kick's first moments, while her outline blinks white: a block from in front stops it now.
        bool kickBlinks = false;
        std::uint64_t widowHeldBy = 0;          // the hero holding her up; 0 for none
        std::vector<std::uint64_t> countering;  // heroes holding her in the grip of their counter
        std::vector<std::uint64_t> dashing;     // clones on the run or in the dash a run ends in
        // The stretch of floor the camera keeps to once the entrances are over (the middle of the fight,
        // not its ends where the men come in); known=false for none.
        bool arenaKnown = false;
        float arenaMinX = 0.0f, arenaMaxX = 0.0f;
        std::vector<Stand> stands;
        std::vector<Bunch> bunches;
    };

    std::string scene;
    std::string gameState;  // "BEATEMUP", "LEVELCOMPLETE" ...; empty without a game controller
    std::string levelItem;  // the level logic's current item's name
    std::vector<Figure> figures;
    std::vector<Prompt> prompts;
    std::vector<ButtonRow> rows;
    std::vector<Pickup> pickups;
    std::vector<Powerup> powerups;
    std::vector<Door> doors;
    std::vector<CarDoor> carDoors;
    // Arrows the level floats over a thing to use besides the "go on" arrow (the base's alarm button while
    // the alarm rings, a steak to take): the points of the world they point down at.
    std::vector<eng::Vec3> markers;
    std::vector<Affordance> affordances;
    std::vector<Carriable> carriables;
    std::vector<Movable> movables;
    std::vector<Lift> lifts;
    std::vector<Ladder> ladders;
    std::vector<Climbable> climbables;
    std::vector<SeeSaw> seesaws;
    Aim aim;
    std::vector<Craft> crafts;
    std::vector<Bomb> bombs;
    std::vector<Charger> chargers;
    std::vector<Landing> landings;
    std::vector<Hazard> hazards;
    std::vector<Danger> dangers;
    std::vector<Trap> traps;
    std::vector<Lane> lanes;
    ThrowBattle throwBattle;
    std::vector<Sight> sights;
    std::vector<Mount> mounts;
    std::vector<Road> road;
    std::vector<Obstacle> obstacles;
    std::vector<Skill> skills;
    Hammering hammering;
    Holes holes;
    // The button that gives up the game holding the heroes, while it runs and where it offers one (the test
    // minigame's block); "" for none.
    std::string giveUp;
    Arrow arrow;
    Camera camera;
    BossBar boss;
    bool cardOpen = false;        // a tutorial card (or the hero-switch notice) holds the play
    bool cardAsksSwitch = false;  // ... and asks the player to take over the other hero
    bool cutscene = false;        // a cutscene of the level logic plays
    bool cutsceneSkippable = false;
    BalloonFight balloonFight;

    // The game's time stands still (a card about to show, or showing, holds it).
    bool frozen = false;
    // The card that holds the play is the HUD's own (a tutorial card, the hero-switch notice), answered with
    // the punch it teaches held or the switch button it names, not a panel a set piece shows of its own.
    bool hudCard = false;
    // A pad is plugged in: the prompts show its buttons, and a cutscene is skipped with its grab button
    // (without one, with the skip button on the screen).
    bool padConnected = false;
    // The developer's cheats are on (a god-mode run): a button let go while the heavy blow is held is a
    // developer's chord then.
    bool cheats = false;
    // The fight under way (its name as the level calls it; "" for none) and its own enemies still standing
    // (their Figure ids), in view or not.
    std::string fight;
    std::vector<std::uint64_t> fightStanding;
    // How much a step in depth counts against a hit sphere's reach, as the blows' hit pass counts it.
    float hitDepthScale = 1.0f;

    // The level as it stands now; empty outside a level.
    static PlayerView Read();
};

}  // namespace zot
