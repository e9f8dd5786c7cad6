#include "tests/support/playthrough/PlaythroughDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/nav/Nav.h"

namespace playthrough {

// ---- the generator ----

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

bool Rng::Chance(float p) { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24) < p; }

std::vector<StrategyMaker>& RegisteredStrategies() {
    static std::vector<StrategyMaker> makers;
    return makers;
}

// ---- what is on screen: the player's view ----

namespace {

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// Beyond the reach a heavy one's blow has by its own hit spheres, a step either fighter may take before it
// lands.
constexpr float kDangerSlack = 0.3f;
constexpr float kCrushingShare = 0.15f;  // a blow taking this share of a hero's health is guarded, whoever strikes

using Figure = zot::PlayerView::Figure;

// A hero in one of these cannot take orders until it is over.
bool Helpless(const Figure& f) { return f.helpless || f.health <= 0.0f; }

// A vehicle at whose wheel (or in whose passenger seat) players sit, as the hero of their seats: a level
// driven in vehicles has no heroes on foot. What a hero rides (a horse) is his own seat's.
bool PlayersAtTheWheel(const zot::PlayerView::Mount& vehicle) {
    return vehicle.rider.empty() && (vehicle.player >= 0 || vehicle.passenger >= 0);
}

Figure AtTheWheel(const zot::PlayerView::Mount& vehicle) {
    Figure f;
    f.kind = zot::PlayerView::Kind::HERO;
    f.playerHero = true;
    f.name = vehicle.name;
    f.position = vehicle.position;
    f.radius = 0.0f;
    f.state = vehicle.computerDriven ? "computer-driven" : "driving";
    f.health = f.maxHealth = 1.0f;
    f.inView = true;
    return f;
}

// The heroes the players play, on foot or tied together, and the vehicles they sit in.
std::vector<Figure> HeroesInView(const zot::PlayerView& v) {
    std::vector<Figure> heroes;
    for (const Figure& f : v.figures)
        if (f.playerHero) heroes.push_back(f);
    for (const zot::PlayerView::Mount& vehicle : v.mounts)
        if (PlayersAtTheWheel(vehicle)) heroes.push_back(AtTheWheel(vehicle));
    return heroes;
}

// The human seats and the heroes they play: a player's own hero; with the heroes tied together every human
// seat plays the pair (one walks it, the other fights with it); in a vehicle, the one at its wheel and the
// one beside him.
struct SeatInView {
    int playerId = 0;
    Figure hero;
};

std::vector<SeatInView> SeatsInView(const zot::PlayerView& v) {
    std::vector<SeatInView> seats;
    for (const Figure& f : v.figures)
        if (f.playerHero && !f.tied && f.player >= 0) seats.push_back({f.player, f});
    for (const Figure& f : v.figures)
        if (f.playerHero && f.tied)
            for (const int id : {f.player, f.otherPlayer})
                if (id >= 0) seats.push_back({id, f});
    for (const zot::PlayerView::Mount& vehicle : v.mounts) {
        if (!PlayersAtTheWheel(vehicle)) continue;
        for (const int id : {vehicle.player, vehicle.passenger})
            if (id >= 0 &&
                std::none_of(seats.begin(), seats.end(), [id](const SeatInView& t) { return t.playerId == id; }))
                seats.push_back({id, AtTheWheel(vehicle)});
    }
    return seats;
}

// The hero a seat plays, as the view shows him.
const Figure* SeatHero(const std::vector<SeatInView>& seats, const Seat& seat) {
    for (const SeatInView& t : seats)
        if (t.playerId == seat.playerId && t.hero.name == seat.hero.name) return &t.hero;
    return nullptr;
}

// Whether the blow an enemy is swinging can still land on a fighter standing at `at` with `radius`, judged
// as the attack judges it: each of its hit spheres reaches from the striker himself (a target close in
// front) and from where the sphere sits ahead of him (a target farther along the street, depth scaled),
// the target's body radius added. A blow whose hit moment has passed shows no spheres.
bool BlowCanLand(const zot::PlayerView& v, const Figure& e, const eng::Vec3& at, float radius) {
    if (e.hitSpheres.empty()) return false;
    const float dx = at.x - e.position.x, dz = at.z - e.position.z;
    if (Sign(dx) != e.facing) return false;  // behind him
    for (const Figure::HitSphere& sphere : e.hitSpheres) {
        const float reach = sphere.radius + radius + kDangerSlack;
        if (std::hypot(dx, dz) < reach) return true;
        const float ax = dx - e.facing * sphere.point.x, az = (dz - sphere.point.z) * v.hitDepthScale;
        if (std::hypot(ax, az) < reach) return true;
    }
    return false;
}

// A blow that would take a large share of the hero's health at once: a player never trades it, whoever
// strikes it.
bool Crushing(const Figure& e, const Figure& hero) {
    return hero.maxHealth > 0.0f && e.hardestHit >= kCrushingShare * hero.maxHealth;
}

// A blow about to land on the hero from a summoner his fight keeps on his feet, or one that would take a
// large share of his health: guarded, whatever else his seat's play has in hand. The first blow that can
// land and is never traded (those of a heavy one too) is the one he answers.
bool HardBlowComing(const zot::PlayerView& v, const Figure& hero) {
    if (Helpless(hero) || hero.carrying) return false;
    const auto from = std::find_if(v.figures.begin(), v.figures.end(), [&](const Figure& e) {
        return InTheFight(e) && BlowCanLand(v, e, hero.position, hero.radius) &&
               (e.heavy || e.keptUp || Crushing(e, hero));
    });
    return from != v.figures.end() && (from->keptUp || Crushing(*from, hero));
}

// A figure's state for an account: the attack move's blow named, so that a stall's printout names the blow
// that never ends.
std::string StateOf(const Figure& f) {
    return f.state + (f.swinging ? "/swing" : "") + (f.blowName.empty() ? "" : " " + f.blowName);
}

// The alien's mood and the way it faces (its shield takes the blows from there), for an account of the run.
std::string MoodOf(const Figure& f) {
    switch (f.mood) {
        case zot::PlayerView::Mood::NONE: return "";
        case zot::PlayerView::Mood::CALM: return f.facing > 0.0f ? " calm facing right" : " calm facing left";
        case zot::PlayerView::Mood::RAGING: return " raging";
        case zot::PlayerView::Mood::SPENT: return " spent";
    }
    return "";
}

// A figure as a strategy sees it.
Fighter Seen(const Figure& f) {
    Fighter seen;
    seen.name = f.name;
    seen.position = f.position;
    seen.state = StateOf(f);
    seen.health = f.health;
    seen.maxHealth = f.maxHealth;
    seen.facing = f.facing;
    seen.swinging = f.swinging;
    seen.carrying = f.carrying;
    return seen;
}

// The way one faces and where his blow stands, for an account of a fight: which blows a guard met.
std::string StanceOf(const Figure& f) {
    std::string out = f.facing > 0.0f ? " facing right" : " facing left";
    switch (f.blow) {
        case zot::PlayerView::Blow::NONE: break;
        case zot::PlayerView::Blow::WINDING_UP: out += ", winding up"; break;
        case zot::PlayerView::Blow::LIVE: out += f.blowLanded ? ", landed" : ", live"; break;
        case zot::PlayerView::Blow::RECOVERING: out += ", recovering"; break;
    }
    return out;
}

}  // namespace

bool Fighter::Attacking() const { return swinging; }

float StrikeSide(const eng::Vec3& hero, const eng::Vec3& enemy, float reach) {
    const float own = Sign(hero.x - enemy.x);
    const auto open = [&](float side) {
        return !eng::Nav::Raycast(enemy, {enemy.x + side * reach, enemy.y, enemy.z}).blocked;
    };
    return !open(own) && open(-own) ? -own : own;
}

PlaythroughDriver::PlaythroughDriver(std::uint64_t seed) : rng_(seed ^ 0x5EEDu), viewPlay_(seed) {
    for (const StrategyMaker& make : RegisteredStrategies())
        if (auto s = make()) strategies_.push_back(std::move(s));
}

PlaythroughDriver::~PlaythroughDriver() {
    if (quiet_.since >= 0) std::printf("%s%s\n", linePrefix_.c_str(), QuietestStretch().c_str());
}

void PrintTo(PlaythroughDriver::Outcome outcome, std::ostream* out) {
    using Outcome = PlaythroughDriver::Outcome;
    switch (outcome) {
        case Outcome::Playing: *out << "Playing"; return;
        case Outcome::LevelComplete: *out << "LevelComplete"; return;
        case Outcome::GameOver: *out << "GameOver"; return;
        case Outcome::Stalled: *out << "Stalled"; return;
    }
    *out << static_cast<int>(outcome);
}

void PlaythroughDriver::AddStrategy(std::unique_ptr<PlaythroughStrategy> strategy) {
    if (strategy) strategies_.insert(strategies_.begin(), std::move(strategy));
}

std::string PlaythroughDriver::Doing(int playerId) const {
    const auto it = doing_.find(playerId);
    return it != doing_.end() ? it->second : viewPlay_.Doing(playerId);
}

// What a player sees, read once for the frame, and the situation the strategies are given of it: the human
// seats and the heroes they play (on foot, tied together or at a vehicle's wheel), the enemies still in the
// fight on screen, the food and things lying about, the prompts and the card.
void PlaythroughDriver::Read(long frame) {
    view_ = zot::PlayerView::Read();
    Situation s;
    s.frame = frame;
    s.view = &view_;
    s.scene = view_.scene;
    s.gameState = view_.gameState;
    s.itemName = view_.levelItem;
    for (const SeatInView& seat : SeatsInView(view_)) s.seats.push_back({seat.playerId, Seen(seat.hero)});
    for (const Figure& hero : HeroesInView(view_)) s.heroes.push_back(Seen(hero));
    for (Figure& e : view_.figures) {
        if (!InTheFight(e)) continue;
        const Fighter f = Seen(e);
        // The general play reads the view: there one the set piece keeps from harm (a boss whose men still
        // stand) is one no blow harms now, fought only when no one else is left.
        if (std::any_of(strategies_.begin(), strategies_.end(), [&](const auto& st) { return st->Spares(view_, f); }))
            e.invulnerable = true;
        s.enemies.push_back(f);
    }
    for (const zot::PlayerView::Pickup& p : view_.pickups) s.pickups.push_back({p.position, p.food});
    for (const zot::PlayerView::Prompt& p : view_.prompts) s.prompts.push_back(p.action);
    s.cardOpen = view_.hudCard;
    s.switchCardOpen = view_.cardAsksSwitch;
    situation_ = std::move(s);
}

void PlaythroughDriver::Send(const std::string& lines) {
    if (!lines.empty()) eng::Input::LoadScriptText(lines, "playthrough");
}

// Lines stamped 0 run at the next frame's start, like any line whose frame has passed.
void PlaythroughDriver::Press(int playerId, const Keys& wanted) {
    Keys& was = sent_[playerId];
    // With the cheats on (the god-mode runs), a button let go while the heavy blow is held is a developer
    // chord: Block skips the level, Grab kills every enemy. A player means neither, so the heavy blow is
    // let go with it.
    Keys keys = wanted;
    if (view_.cheats && ((was.block && !keys.block) || (was.grab && !keys.grab))) keys.attack1 = false;
    std::ostringstream out;
    const std::string p = "0 P" + std::to_string(playerId) + " ";
    auto axis = [&](const char* action, float now, float before) {
        if (std::fabs(now - before) > 1e-3f) out << p << "axis " << action << ' ' << now << '\n';
    };
    auto button = [&](const char* action, bool now, bool before) {
        if (now != before) out << p << (now ? "press " : "release ") << action << '\n';
    };
    axis("AxisX", keys.x, was.x);
    axis("AxisY", keys.z, was.z);
    axis("SteeringY0", keys.steer, was.steer);
    axis("AcceleratorY0", keys.accel, was.accel);
    axis("SteeringX", keys.raceSteer, was.raceSteer);
    axis("AcceleratorY", keys.throttle, was.throttle);
    button("Attack0", keys.attack0, was.attack0);
    button("Attack1", keys.attack1, was.attack1);
    button("Block", keys.block, was.block);
    button("Grab", keys.grab, was.grab);
    button("Run", keys.run, was.run);
    button("Switch", keys.switchHero, was.switchHero);
    button("Powerup", keys.powerup, was.powerup);
    was = keys;
    Send(out.str());
}

// A skippable cutscene is skipped the way the game asks for it: the grab button on a pad, otherwise the
// on-screen skip button.
void PlaythroughDriver::SkipCutscene(long frame) {
    if (!view_.cutscene || !view_.cutsceneSkippable || frame - lastSkipFrame_ < 45) return;
    lastSkipFrame_ = frame;
    if (view_.padConnected) {
        for (const SeatInView& seat : SeatsInView(view_)) Send("0 P" + std::to_string(seat.playerId) + " tap Grab\n");
    } else {
        Send("0 touch 0 down 640 360\n0 touchbutton Skip down\n");
        Send(std::to_string(frame + 2) + " touch 0 up 640 360\n" + std::to_string(frame + 2) +
             " touchbutton Skip up\n");
    }
}

// ---- the stall watch ----

namespace {

// The one-unit square of floor a point stands on.
std::pair<int, int> Square(const eng::Vec3& p) {
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.z))};
}

// How far a fighter stands from the walkable floor, along the street and in depth, as the general play's
// OnTheFloor judges it; negative when no floor is anywhere near.
constexpr float kFloorSearch = 10.0f;
float FromTheFloor(const eng::Vec3& at) {
    const auto hit = eng::Nav::SamplePosition(at, kFloorSearch);
    return hit ? std::hypot(hit->position.x - at.x, hit->position.z - at.z) : -1.0f;
}

// `changes`: how often his state changed in the quiet stretch. A state seen at every sample of a stall may
// be one that never ends, or one of a loop sampled in step with it; the count tells which.
void Account(std::ostream& out, const char* who, const Figure& f, int changes = 0) {
    char numbers[160];
    const float floor = FromTheFloor(f.position);
    std::snprintf(numbers, sizeof numbers, "hp %g/%g at %.2f,%.2f height %.2f, %s %.2f", f.health, f.maxHealth,
                  f.position.x, f.position.z, f.position.y, floor < 0.0f ? "no nav mesh within" : "nav-mesh distance",
                  floor < 0.0f ? kFloorSearch : floor);
    out << who << " " << f.name << ": " << StateOf(f) << ", " << numbers << ", " << changes
        << " state changes in the stretch\n";
}

}  // namespace

// Progress restarts the quiet stretch: another scene, game state or level item, a character come or gone
// or his health changed, or a hero on a square of floor he has not stood on since the last progress of
// another kind. Enemies walking about make none: an enemy pacing where no blow reaches him would otherwise
// hold a stalled run for good. Nor does a hero stepping to and fro over the same few squares.
void PlaythroughDriver::Watch(long frame) {
    const zot::PlayerView& v = view_;
    std::map<std::uint64_t, float> everyone;
    for (const Figure& c : v.figures) {
        everyone[c.id] = c.health;
        std::string& last = quiet_.lastState[c.id];
        if (!last.empty() && last != c.state) ++quiet_.stateChanges[c.id];
        last = c.state;
    }
    bool progress = quiet_.since < 0 || v.scene != quiet_.scene || v.gameState != quiet_.gameState ||
                    v.levelItem != quiet_.item || everyone != quiet_.everyone;
    if (progress) quiet_.ground.clear();
    const std::vector<Figure> heroes = HeroesInView(v);
    for (const Figure& hero : heroes)
        if (quiet_.ground[hero.id].insert(Square(hero.position)).second) progress = true;
    if (progress) {
        quiet_.stateChanges.clear();
        quiet_.since = frame;
        quiet_.play = 0;
        quiet_.scene = v.scene;
        quiet_.gameState = v.gameState;
        quiet_.item = v.levelItem;
        quiet_.everyone = std::move(everyone);
    }
    // What the game holds the play for, it ends by itself: a cutscene, a card, the game-over or pause screen,
    // a contest that sat every hero down (the beer contest's extra time runs on as long as the points stay
    // equal). A hold that never ends is still caught, at kHeldStallFrames.
    const bool seated = !heroes.empty() && std::all_of(heroes.begin(), heroes.end(), [](const Figure& h) {
        return h.state == "CharacterState_MINIGAME";
    });
    const bool held =
        v.cutscene || v.hudCard || seated || v.frozen || v.gameState == "GAMEOVER" || v.gameState == "PAUSE";
    if (!progress && !held) ++quiet_.play;
    quiet_.last = frame;
    if (longest_.since < 0 || quiet_.play > longest_.play) longest_ = quiet_;
    if (quiet_.play >= kStallFrames || frame - quiet_.since >= kHeldStallFrames) {
        outcome_ = Outcome::Stalled;
        endFrame_ = frame;
        stallAccount_ = DescribeStall();
    }
}

std::string PlaythroughDriver::DescribeStall() const {
    const zot::PlayerView& v = view_;
    std::ostringstream out;
    out << "stalled: no progress from frame " << quiet_.since << " to frame " << quiet_.last << " (" << quiet_.play
        << " frames of play) in scene \"" << v.scene << "\", game state \"" << v.gameState << "\", level item \""
        << v.levelItem << "\"\n";
    auto changes = [&](const Figure& f) {
        const auto it = quiet_.stateChanges.find(f.id);
        return f.id == 0 || it == quiet_.stateChanges.end() ? 0 : it->second;
    };
    for (const Figure& hero : HeroesInView(v)) Account(out, "hero", hero, changes(hero));
    for (const Figure& enemy : v.figures)
        if (InTheFight(enemy)) Account(out, "enemy", enemy, changes(enemy));
    // The fight's own enemies out of view are still in it.
    for (const std::uint64_t id : v.fightStanding)
        for (const Figure& f : v.figures)
            if (f.id == id && !InTheFight(f)) Account(out, "enemy out of view", f);
    for (const SeatInView& seat : SeatsInView(v))
        out << "player " << seat.playerId << " (" << seat.hero.name << "): " << Doing(seat.playerId) << "\n";
    std::string text = out.str();
    text.pop_back();
    return text;
}

std::string PlaythroughDriver::QuietestStretch() const {
    std::ostringstream out;
    out << "longest quiet stretch " << longest_.play << " frames of play (stall at " << kStallFrames << "), frames "
        << longest_.since << "-" << longest_.last << ", scene \"" << longest_.scene << "\", level item \""
        << longest_.item << "\"";
    return out.str();
}

void PlaythroughDriver::Step(long frame) {
    Read(frame);
    if (outcome_ == Outcome::Playing) Watch(frame);
    // Game over with a retry left: once the screen has typed its words, confirm its first button, Retry,
    // which loads the level again from its checkpoint.
    if (outcome_ == Outcome::Playing && view_.gameState == "GAMEOVER" && retriesLeft_ > 0) {
        if (gameOverSince_ < 0) {
            gameOverSince_ = frame;
            for (auto& [id, keys] : sent_) Press(id, Keys{});
        }
        const long up = frame - gameOverSince_;
        if (up >= 120 && up % 60 == 0) Send("0 P0 tap Menu_Confirm\n");
        return;
    }
    if (gameOverSince_ >= 0) {
        gameOverSince_ = -1;
        --retriesLeft_;
        ++retries_;
        sent_.clear();  // the level is loaded again with every key up
        viewPlay_.Forget();
        for (auto& strategy : strategies_) strategy->LevelBegunAgain();
    }
    if (outcome_ == Outcome::Playing) {
        if (view_.gameState == "LEVELCOMPLETE") outcome_ = Outcome::LevelComplete;
        // A level of its own ends by loading the scene after it straight from play, with no
        // level-complete screen: a level left while in play, for another scene, is done.
        if (!playedScene_.empty() && view_.scene != playedScene_ && playedState_ == "BEATEMUP")
            outcome_ = Outcome::LevelComplete;
        if (view_.gameState == "GAMEOVER") outcome_ = Outcome::GameOver;
        if (outcome_ != Outcome::Playing) endFrame_ = frame;
    }
    if (outcome_ != Outcome::Playing) {
        for (auto& [id, keys] : sent_) Press(id, Keys{});
        return;
    }
    playedScene_ = view_.scene;
    playedState_ = view_.gameState;
    SkipCutscene(frame);
    doing_.clear();
    // A card explains a move and waits for a key held once it has been up a while: the player reads it,
    // then holds the punch it teaches until the card goes. The hero-switch card goes only once the player
    // has taken over the other hero: he presses the switch button it names, anew every other frame.
    if (view_.hudCard) {
        Keys hold;
        if (view_.cardAsksSwitch) hold.switchHero = (frame % 2) == 0;
        else hold.attack0 = true;
        for (const SeatInView& seat : SeatsInView(view_)) {
            doing_[seat.playerId] =
                view_.cardAsksSwitch ? "answer the hero-switch card" : "hold the punch until the card goes";
            Press(seat.playerId, hold);
        }
        return;
    }
    const zot::PlayerView& view = view_;
    const std::vector<SeatInView> seats = SeatsInView(view);
    for (auto& strategy : strategies_) strategy->Observe(situation_);
    for (const Seat& seat : situation_.seats) {
        Keys keys;
        PlaythroughStrategy* chosen = nullptr;
        // A partner to get up goes before the level's own business: the general play revives him, when it
        // would go to him now and no set piece's own play gets him up (where its crowd would keep the general
        // play from him). So does the heavy hero's scrum, which only the taps the general play gives it ends,
        // his counter, which the general play strikes out of before its moment passes, and the guard against a blow about to land from a summoner his fight keeps on his feet, or one that
        // would take a large share of his health.
        // A hero between two foes steps out from between them first, whichever play has his seat: a guard
        // there stops the blows of one of them only. Not for a move of a strategy's that takes both.
        const Figure* hero = SeatHero(seats, seat);
        const bool revives = hero && viewPlay_.GoesForThePartner(view, seat.playerId, frame) &&
                             std::none_of(strategies_.begin(), strategies_.end(),
                                          [&](const auto& s) { return s->GetsThePartnerUp(situation_, seat); });
        const bool unclaimed = !revives && (!hero || (!hero->dugIn && !hero->countering));
        const auto staysBetween = [&] {
            return std::any_of(strategies_.begin(), strategies_.end(),
                               [&](const auto& s) { return s->StaysBetween(situation_, seat); });
        };
        if (unclaimed && !staysBetween() && viewPlay_.StepOutFromBetween(view, seat.playerId, frame, keys)) {
            doing_[seat.playerId] = viewPlay_.Doing(seat.playerId);
            Press(seat.playerId, keys);
            continue;
        }
        // A hard blow coming is the general play's to guard, unless a strategy meets such blows itself.
        const bool strategyMeetsIt = std::any_of(strategies_.begin(), strategies_.end(),
                                                 [&](const auto& s) { return s->MeetsHardBlows(situation_, seat); });
        if (unclaimed && !(hero && HardBlowComing(view, *hero) && !strategyMeetsIt))
            for (auto& s : strategies_)
                if (s->Applies(situation_)) {
                    if (s->TakesSeat(situation_, seat)) chosen = s.get();
                    break;
                }
        if (chosen) {
            chosen->Decide(situation_, seat, rng_, keys);
            doing_[seat.playerId] = "the " + chosen->name() + " strategy's play";
        } else {
            viewPlay_.Decide(view, seat.playerId, frame, keys);
        }
        Press(seat.playerId, keys);
    }
}

std::string PlaythroughDriver::WhereItStands() const {
    const zot::PlayerView& v = view_;
    std::ostringstream out;
    if (!stallAccount_.empty()) out << stallAccount_ << "\n";
    out << "frame " << situation_.frame << ", scene \"" << v.scene << "\", game state \"" << v.gameState
        << "\", level item \"" << v.levelItem << "\"";
    if (!v.fight.empty())
        out << "; fight \"" << v.fight << "\" with " << v.fightStanding.size() << " of its own enemies standing";
    std::vector<const Figure*> enemies;
    for (const Figure& e : v.figures)
        if (InTheFight(e)) enemies.push_back(&e);
    out << "; " << enemies.size() << " enemies in view";
    for (const Figure* e : enemies)
        out << " [" << e->name << " " << StateOf(*e) << MoodOf(*e) << StanceOf(*e) << " hp " << e->health << " at "
            << e->position.x << "," << e->position.z << " height " << e->position.y << " heading " << e->heading.x
            << "," << e->heading.z << "]";
    for (const zot::PlayerView::Prompt& p : v.prompts) out << "; prompt \"" << p.action << "\"";
    if (v.hudCard) out << "; a tutorial card is open";
    for (const zot::PlayerView::Pickup& p : v.pickups) out << "; food at " << p.position.x << "," << p.position.z;
    for (const Figure& h : HeroesInView(v))
        out << "; " << h.name << " " << StateOf(h) << (h.mindHeld ? " (mind held)" : "") << StanceOf(h) << " hp "
            << h.health << "/" << h.maxHealth << " at " << h.position.x << "," << h.position.z << " height "
            << h.position.y << " heading " << h.heading.x << "," << h.heading.z;
    for (const SeatInView& seat : SeatsInView(v)) out << "; player " << seat.playerId << " " << Doing(seat.playerId);
    return out.str();
}

}  // namespace playthrough