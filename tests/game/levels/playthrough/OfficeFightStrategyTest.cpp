// The office fight's strategy meets the summoners' blows from the player's view alone: a picture of the
// office with the fight's bar up, the boss at his desk, a hero and a summoner swinging at him.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "game/devtools/PlayerView.h"
#include "tests/game/levels/playthrough/FromTheView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace {

using playthrough::Keys;
using View = zot::PlayerView;

View::Figure Figure(const char* name, View::Kind kind, float x, float z, float facing, const eng::Vec3& heading) {
    View::Figure f = fromtheview::Seen(name, kind, x, z);
    f.health = f.maxHealth = 300.0f;
    f.facing = facing;
    f.heading = heading.Normalized();
    return f;
}

std::unique_ptr<playthrough::PlaythroughStrategy> OfficeStrategy() { return fromtheview::MadeStrategy("office fight"); }

// The computer's hero lying knocked out at (x, z), for the player's hero to get up.
View::Figure PartnerKnockedOut(float x, float z) {
    View::Figure partner = Figure("Orvanel", View::Kind::HERO, x, z, 1.0f, {1.0f, 0.0f, 0.0f});
    partner.id = 7;
    partner.player = -1;
    partner.playerHero = false;
    partner.health = 0.0f;
    partner.knockedOut = partner.down = true;
    return partner;
}

// The situation a strategy is asked about: the view at `frame`, one player seated.
playthrough::Situation At(const View& view, long frame) { return fromtheview::OneSeat(view, frame); }

// The escape's two elevator doors at the back wall, Fornaxi's on the left, Tellumo's on the right.
void WithTheDoors(View& view) {
    for (const auto& [name, x] : {std::pair{"FornaxiElevator", 984.0f}, std::pair{"TellumoElevator", 1004.0f}}) {
        View::CarDoor door;
        door.name = name;
        door.position = {x, 0.0f, 20.0f};
        door.callFrom = {x, 0.0f, 18.2f};
        door.inView = true;
        view.carDoors.push_back(door);
    }
}

// The office in the fight's first phase, its bar up; the figures are each test's.
View FirstPhase() {
    View view;
    view.scene = "LVL05_CHINATOWN";
    view.gameState = "BEATEMUP";
    view.boss.visible = true;
    view.boss.current = 0;
    view.boss.pieces = {1.0f, 1.0f, 1.0f, 1.0f};
    return view;
}

// Fornaxi comes at the heavy hero slanting down the floor from deeper in, while the hero's last steps took
// him down the floor too: the two face opposite ways along the street, but a guard stops the blow only when
// their ways on the floor, depth and all, meet. The guard goes up at once, and once up the stick turns the
// hero where he stands to meet Fornaxi's way; then it is held and left alone.
TEST(OfficeFightFromTheView, ASummonerComingInDepthIsMetByAGuardThatTurnsToHim) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    View view = FirstPhase();
    view.figures = {Figure("Quab", View::Kind::HERO, 990.0f, 14.0f, 1.0f, {0.2f, 0.0f, -1.0f}),
                    Figure("Fornaxi", View::Kind::ENEMY, 990.3f, 15.0f, -1.0f, {-0.3f, 0.0f, -1.0f}),
                    Figure("Boss", View::Kind::ENEMY, 994.0f, 14.5f, -1.0f, {-1.0f, 0.0f, 0.0f})};
    View::Figure& fornaxi = view.figures[1];
    fornaxi.blow = View::Blow::WINDING_UP;
    fornaxi.blowReach = 1.6f;
    fornaxi.blowDepth = 1.2f;
    view.figures[2].invulnerable = true;
    View::Figure& hero = view.figures[0];
    playthrough::Rng rng{1};
    const auto decide = [&](long frame) {
        const playthrough::Situation s = At(view, frame);
        strategy->Observe(s);
        Keys keys;
        EXPECT_TRUE(strategy->Applies(s) && strategy->MeetsHardBlows(s, s.seats.front())) << "frame " << frame;
        strategy->Decide(s, s.seats.front(), rng, keys);
        return keys;
    };
    const Keys first = decide(0);
    EXPECT_TRUE(first.block) << "the guard waits for a turn while the blow comes";
    EXPECT_EQ(first.x, 0.0f) << "a step with the guard still down";
    hero.guarding = true;
    const Keys turned = decide(1);
    EXPECT_TRUE(turned.block);
    const eng::Vec3 way{turned.x, 0.0f, turned.z};
    ASSERT_GT(way.Length(), 0.0f) << "the guard is left facing away from his way";
    EXPECT_LE(eng::Vec3::Dot(way.Normalized(), fornaxi.heading), 0.0f);
    hero.heading = way.Normalized();
    const Keys held = decide(2);
    EXPECT_TRUE(held.block);
    EXPECT_EQ(held.x, 0.0f);
    EXPECT_EQ(held.z, 0.0f);
}

// Fornaxi's first phase, his men still coming: once he is below a fifth of his health the fight floors him
// by itself as soon as his last man is called, so the hero leaves him be and goes for the man of his who
// stands; before that, the summoner is the general play's to fight.
TEST(OfficeFightFromTheView, ABeatenSummonerIsLeftForHisMen) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    struct Case {
        float health;
        bool taken;
    };
    for (const Case c : {Case{40.0f, true}, Case{59.0f, true}, Case{61.0f, false}, Case{150.0f, false}}) {
        View view = FirstPhase();
        // The hero between the two: Fornaxi a few steps to his right, out of his reach, his man 4 to his left.
        view.figures = {Figure("Quab", View::Kind::HERO, 990.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Fornaxi", View::Kind::ENEMY, 993.5f, 14.0f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                        Figure("ENEMY_OFFICE_THUG", View::Kind::ENEMY, 986.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 1000.0f, 14.5f, -1.0f, {-1.0f, 0.0f, 0.0f})};
        view.figures[1].health = c.health;
        view.figures[2].health = view.figures[2].maxHealth = 100.0f;
        view.figures[3].invulnerable = true;
        const playthrough::Situation s = At(view, 100);
        strategy->Observe(s);
        const bool taken = strategy->Applies(s) && strategy->TakesSeat(s, s.seats.front());
        EXPECT_EQ(taken, c.taken) << "Fornaxi at " << c.health;
        if (!taken || !c.taken) continue;
        Keys keys;
        playthrough::Rng rng{1};
        strategy->Decide(s, s.seats.front(), rng, keys);
        EXPECT_LT(keys.x, 0.0f) << "Fornaxi at " << c.health << ": the hero does not go for the man";
        EXPECT_FALSE(keys.attack0 || keys.attack1) << "Fornaxi at " << c.health << ": a blow at the summoner";
    }
}

// In the summoners' phases the agile hero lifts a man of theirs knocked down near him, which finishes the man
// and keeps every blow off the hero meanwhile: he walks up to the body, and beside it he taps grab. The heavy
// hero, whose lift only carries a man, leaves the body to the general play, and so does either hero a man who
// has got up again.
TEST(OfficeFightFromTheView, TheAgileHeroLiftsAManKnockedDownInTheSummonersPhases) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    struct Case {
        const char* hero;
        float manX;  // the hero at 990
        bool down;
        bool taken;
    };
    for (const Case c : {Case{"Orvanel", 993.0f, true, true}, Case{"Orvanel", 990.9f, true, true},
                         Case{"Quab", 990.9f, true, false}, Case{"Orvanel", 990.9f, false, false}}) {
        View view = FirstPhase();
        view.figures = {Figure(c.hero, View::Kind::HERO, 990.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("ENEMY_OFFICE_THUG", View::Kind::ENEMY, c.manX, 14.2f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                        Figure("Fornaxi", View::Kind::ENEMY, 1000.0f, 18.0f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 1004.0f, 14.5f, -1.0f, {-1.0f, 0.0f, 0.0f})};
        view.figures[1].health = view.figures[1].maxHealth = 100.0f;
        view.figures[1].down = view.figures[1].lying = c.down;
        view.figures[3].invulnerable = true;
        const std::string what = std::string(c.hero) + " with the man at " + std::to_string(c.manX);
        bool grabbed = false;
        for (long frame = 100; frame < 106; ++frame) {
            const playthrough::Situation s = At(view, frame);
            strategy->Observe(s);
            const bool taken = strategy->Applies(s) && strategy->TakesSeat(s, s.seats.front());
            ASSERT_EQ(taken, c.taken) << what;
            if (!taken) break;
            Keys keys;
            playthrough::Rng rng{1};
            strategy->Decide(s, s.seats.front(), rng, keys);
            EXPECT_FALSE(keys.attack0 || keys.attack1) << what;
            if (c.manX > 992.0f) EXPECT_GT(keys.x, 0.0f) << what << ": he does not walk up to the body";
            grabbed = grabbed || keys.grab;
        }
        if (c.taken) EXPECT_EQ(grabbed, c.manX < 992.0f) << what;
    }
}

// While the boss loots, a hero within his notice keeps him leaving his box for another however he stands,
// so a man who comes at that hero is fought where he stands (the general play's, which guards and strikes
// back), the boss at his box or not; a hero far off goes to the boss first, past the man.
TEST(OfficeFightFromTheView, InTheLootingAManAtTheGuardNearTheBossIsFoughtWhereHeStands) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    struct Case {
        float heroX;  // the boss at 1000, at his box
        bool taken;
    };
    for (const Case c : {Case{996.5f, false}, Case{992.0f, true}}) {
        View view = FirstPhase();
        view.boss.current = 2;
        view.figures = {Figure("Quab", View::Kind::HERO, c.heroX, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("ENEMY_OFFICE_THUG", View::Kind::ENEMY, c.heroX - 1.5f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 1000.0f, 14.5f, 1.0f, {1.0f, 0.0f, 0.0f})};
        view.figures[2].working = "StrongBox1";
        const playthrough::Situation s = At(view, 100);
        strategy->Observe(s);
        ASSERT_TRUE(strategy->Applies(s));
        EXPECT_EQ(strategy->TakesSeat(s, s.seats.front()), c.taken) << "the hero at " << c.heroX;
        if (!c.taken) continue;
        Keys keys;
        playthrough::Rng rng{1};
        strategy->Decide(s, s.seats.front(), rng, keys);
        EXPECT_GT(keys.x, 0.0f) << "the hero far off does not go to the boss";
    }
}

// With two players in the looting, the agile hero is the one who keeps by the boss at his box: the heavy hero's
// block and counter meet the summoners' blows among their men, and his seat is the general play's there. A
// player alone keeps by the boss whichever hero he has.
TEST(OfficeFightFromTheView, InTheLootingTheAgileHeroOfTwoPlayersKeepsByTheBoss) {
    struct Case {
        const char* what;
        bool twoPlayers;
        int seat;  // the player asked
        bool taken;
    };
    for (const Case c : {Case{"two players, the heavy hero", true, 0, false},
                         Case{"two players, the agile hero", true, 1, true}, Case{"one player", false, 0, true}}) {
        const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
        ASSERT_NE(strategy, nullptr);
        View view = FirstPhase();
        view.boss.current = 2;
        view.figures = {Figure("Quab", View::Kind::HERO, 990.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Orvanel", View::Kind::HERO, 989.0f, 15.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 1000.0f, 14.5f, 1.0f, {1.0f, 0.0f, 0.0f})};
        view.figures[1].id = 7;
        view.figures[1].player = c.twoPlayers ? 1 : -1;
        view.figures[2].working = "StrongBox1";
        playthrough::Situation s = At(view, 100);
        if (c.twoPlayers) s.seats.push_back(playthrough::Seat{1, {}});
        strategy->Observe(s);
        ASSERT_TRUE(strategy->Applies(s)) << c.what;
        const playthrough::Seat& seat = s.seats[c.seat];
        EXPECT_EQ(strategy->TakesSeat(s, seat), c.taken) << c.what;
        if (!c.taken) continue;
        Keys keys;
        playthrough::Rng rng{1};
        strategy->Decide(s, seat, rng, keys);
        EXPECT_GT(keys.x, 0.0f) << c.what << ": not to the boss";
    }
}

// A man lifted up in the looting or the escape is left to the general play, which throws him: carried about
// while the guard beats at the boss with him, he stays alive, and the looting ends only once the men are down.
TEST(OfficeFightFromTheView, AManInTheHeroesHandsIsLeftToTheGeneralPlayInEveryPhase) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    for (const int phase : {0, 1, 2, 3}) {
        View view = FirstPhase();
        view.boss.current = phase;
        view.figures = {Figure("Quab", View::Kind::HERO, 996.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 1000.0f, 14.5f, 1.0f, {1.0f, 0.0f, 0.0f})};
        view.figures[0].carrying = true;
        view.figures[1].working = "StrongBox1";
        const playthrough::Situation s = At(view, 100);
        strategy->Observe(s);
        EXPECT_FALSE(strategy->Applies(s) && strategy->TakesSeat(s, s.seats.front())) << "phase " << phase;
    }
}

// Fornaxi's blow comes at the heavy hero with a prompt over him (his scrum's, or the strikes the foe he holds
// asks for): the general play, which taps what a prompt over his own hero asks, takes the seat from the guard
// that would hold the block. With no prompt the guard keeps the seat.
TEST(OfficeFightFromTheView, APromptOverTheHeroIsLeftToTheGeneralPlay) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    for (const bool prompted : {false, true}) {
        View view = FirstPhase();
        view.figures = {Figure("Quab", View::Kind::HERO, 990.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Fornaxi", View::Kind::ENEMY, 991.2f, 14.0f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 996.0f, 14.5f, -1.0f, {-1.0f, 0.0f, 0.0f})};
        view.figures[2].invulnerable = true;
        view.figures[0].guarding = true;
        view.figures[1].blow = View::Blow::WINDING_UP;
        view.figures[1].blowReach = 1.6f;
        view.figures[1].blowDepth = 1.2f;
        if (prompted) view.prompts.push_back(View::Prompt{"Block", {990.0f, 3.0f, 14.0f}, view.figures[0].id, 0});
        const playthrough::Situation s = At(view, 100);
        strategy->Observe(s);
        EXPECT_EQ(strategy->TakesSeat(s, s.seats.front()), !prompted) << (prompted ? "prompted" : "no prompt");
    }
}

// The heavy hero's guard against a summoner is kept up through his blows and the moment after each, however
// long it has been up: one let go just after a blow is still coming down when his second lands. It is let go
// once he rests.
TEST(OfficeFightFromTheView, ABlockHeldLongIsKeptUpInTheMomentAfterABlowAndLetGoOnceHeRests) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    View view = FirstPhase();
    view.figures = {Figure("Quab", View::Kind::HERO, 990.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                    Figure("Fornaxi", View::Kind::ENEMY, 991.2f, 14.0f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                    Figure("Boss", View::Kind::ENEMY, 1000.0f, 14.5f, -1.0f, {-1.0f, 0.0f, 0.0f})};
    View::Figure& hero = view.figures[0];
    View::Figure& fornaxi = view.figures[1];
    fornaxi.blowReach = 1.6f;
    fornaxi.blowDepth = 1.2f;
    view.figures[2].invulnerable = true;
    hero.guarding = true;
    playthrough::Rng rng{1};
    // His blows come one after another for a good while, each met by the guard held since the first frame;
    // then none.
    for (long f = 0; f <= 120; ++f) {
        fornaxi.blow = f < 96 && f % 10 < 6 ? View::Blow::WINDING_UP : View::Blow::NONE;
        const playthrough::Situation s = At(view, f);
        strategy->Observe(s);
        Keys keys;
        if (strategy->Applies(s) && strategy->TakesSeat(s, s.seats.front()))
            strategy->Decide(s, s.seats.front(), rng, keys);
        if (f < 100) EXPECT_TRUE(keys.block) << "frame " << f << ": let go as his blows come or just after one";
        if (f >= 110) EXPECT_FALSE(keys.block) << "frame " << f << ": held on while he rests";
    }
}

// In the looting, the heavy hero with a summoner in front of him and a foe at his back holds both attack
// buttons: the move that takes the two at once knocks each down, and a summoner floored so lies until his
// turn comes. Not for a foe out of reach, one reeling from a hit, a hero with no summoner between his foes,
// the agile hero (who has no such move), nor in a summoners' phase, where the fight gets a floored summoner up
// again at once; and the buttons are let go after a short hold that took no one, the hero stepping out then.
TEST(OfficeFightFromTheView, InTheLootingTheHeavyHeroBetweenASummonerAndAFoeTakesThemBoth) {
    struct Case {
        const char* what;
        const char* hero;
        const char* behind;
        float behindX;  // the hero at 990 facing right, Fornaxi at 991.4
        bool reeling;
        int phase;
        bool bangs;
    };
    for (const Case c : {Case{"a man at his back", "Quab", "ENEMY_OFFICE_THUG", 988.6f, false, 2, true},
                         Case{"in the escape", "Quab", "ENEMY_OFFICE_THUG", 988.6f, false, 3, true},
                         Case{"the boss at his back in the escape", "Quab", "Boss", 988.6f, false, 3, false},
                         Case{"Tellumo at his back", "Quab", "Tellumo", 988.8f, false, 2, true},
                         Case{"the man out of reach", "Quab", "ENEMY_OFFICE_THUG", 987.0f, false, 2, false},
                         Case{"the man reeling", "Quab", "ENEMY_OFFICE_THUG", 988.6f, true, 2, false},
                         Case{"the agile hero", "Orvanel", "ENEMY_OFFICE_THUG", 988.6f, false, 2, false},
                         Case{"Fornaxi's phase", "Quab", "ENEMY_OFFICE_THUG", 988.6f, false, 0, false}}) {
        const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
        ASSERT_NE(strategy, nullptr);
        View view = FirstPhase();
        view.boss.current = c.phase;
        view.figures = {Figure(c.hero, View::Kind::HERO, 990.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Fornaxi", View::Kind::ENEMY, 991.4f, 14.2f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                        Figure(c.behind, View::Kind::ENEMY, c.behindX, 13.8f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 1000.0f, 14.5f, -1.0f, {-1.0f, 0.0f, 0.0f})};
        view.figures[2].reeling = c.reeling;
        view.figures[3].invulnerable = true;
        playthrough::Rng rng{1};
        const auto both = [&](long frame) {
            const playthrough::Situation s = At(view, frame);
            strategy->Observe(s);
            Keys keys;
            if (strategy->Applies(s) && strategy->TakesSeat(s, s.seats.front()))
                strategy->Decide(s, s.seats.front(), rng, keys);
            return keys.attack0 && keys.attack1 && strategy->StaysBetween(s, s.seats.front());
        };
        EXPECT_EQ(both(100), c.bangs) << c.what;
        EXPECT_EQ(both(101), c.bangs) << c.what << ": the buttons are let go before the move goes off";
        if (c.bangs) EXPECT_FALSE(both(130)) << c.what << ": held on though the move took no one";
    }
}

// A step off the spot between Fornaxi and a man, where the bang would take both, the heavy hero steps there
// first while Fornaxi is not swinging; with Fornaxi's blow on its way he guards it instead, and in the moment
// after one, when a second may follow, he stands ready for it.
TEST(OfficeFightFromTheView, InTheLootingTheHeavyHeroStepsBetweenASummonerAndAFoe) {
    struct Case {
        const char* what;
        long blowEnded;  // the last frame Fornaxi's blow was under way, -1 for none seen
        bool coming;
        bool steps;
    };
    for (const Case c :
         {Case{"no blow of his seen", -1, false, true}, Case{"his blow on its way", -1, true, false},
          Case{"a moment after his blow", 95, false, false}, Case{"resting after his blow", 80, false, true}}) {
        const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
        ASSERT_NE(strategy, nullptr);
        View view = FirstPhase();
        view.boss.current = 2;
        view.figures = {Figure("Quab", View::Kind::HERO, 989.4f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Fornaxi", View::Kind::ENEMY, 992.0f, 14.0f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                        Figure("ENEMY_OFFICE_THUG", View::Kind::ENEMY, 989.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 1000.0f, 14.5f, -1.0f, {-1.0f, 0.0f, 0.0f})};
        View::Figure& fornaxi = view.figures[1];
        fornaxi.blowReach = 3.0f;
        fornaxi.blowDepth = 1.2f;
        view.figures[3].invulnerable = true;
        if (c.blowEnded >= 0) {
            fornaxi.blow = View::Blow::LIVE;
            fornaxi.blowLanded = true;
            strategy->Observe(At(view, c.blowEnded));
            fornaxi.blow = View::Blow::NONE;
            fornaxi.blowLanded = false;
        }
        if (c.coming) fornaxi.blow = View::Blow::WINDING_UP;
        const playthrough::Situation s = At(view, 100);
        strategy->Observe(s);
        ASSERT_TRUE(strategy->Applies(s) && strategy->TakesSeat(s, s.seats.front())) << c.what;
        Keys keys;
        playthrough::Rng rng{1};
        strategy->Decide(s, s.seats.front(), rng, keys);
        EXPECT_FALSE(keys.attack0 || keys.attack1) << c.what;
        EXPECT_EQ(keys.block, c.coming) << c.what;
        EXPECT_EQ(keys.x > 0.0f, c.steps) << c.what;
    }
}

// The heavy hero's guard is up with Fornaxi close in front of him, swinging no blow, and Tellumo at his back
// (too far for the bang), who swung one a moment ago: the guard stays up for Tellumo's second blow, whichever summoner is the nearer,
// and comes down once Tellumo rests too.
TEST(OfficeFightFromTheView, AGuardIsKeptUpForTheSecondBlowOfEitherSummoner) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    View view = FirstPhase();
    view.boss.current = 2;
    view.figures = {Figure("Quab", View::Kind::HERO, 990.0f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                    Figure("Fornaxi", View::Kind::ENEMY, 991.2f, 14.0f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                    Figure("Tellumo", View::Kind::ENEMY, 987.6f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                    Figure("Boss", View::Kind::ENEMY, 1000.0f, 14.5f, -1.0f, {-1.0f, 0.0f, 0.0f})};
    view.figures[0].guarding = true;
    View::Figure& tellumo = view.figures[2];
    tellumo.blowReach = 1.6f;
    tellumo.blowDepth = 1.2f;
    view.figures[3].invulnerable = true;
    tellumo.blow = View::Blow::LIVE;
    tellumo.blowLanded = true;
    strategy->Observe(At(view, 95));
    tellumo.blow = View::Blow::NONE;
    tellumo.blowLanded = false;
    for (const long frame : {100L, 120L}) {
        const playthrough::Situation s = At(view, frame);
        strategy->Observe(s);
        Keys keys;
        playthrough::Rng rng{1};
        if (strategy->Applies(s) && strategy->TakesSeat(s, s.seats.front()))
            strategy->Decide(s, s.seats.front(), rng, keys);
        EXPECT_EQ(keys.block, frame == 100L) << "frame " << frame;
    }
}

// In the escape the heavy hero waits by Tellumo's door, so that the boss runs for Fornaxi's, and the agile hero
// beside the table the boss hides under, on Fornaxi's side, once she has seen him there (before, on his way to
// that door, out of its reach). No one goes after the boss on his way (coming near the door he runs for sends
// him back with no hit counted); once he calls at the door, the hero nearest him goes to strike him.
TEST(OfficeFightFromTheView, InTheEscapeOneHeroBarsTellumosDoorAndTheOtherWaitsByTheBossesTable) {
    struct Case {
        const char* what;
        float quabX, quabZ, orvanelX, orvanelZ;
        float bossX, bossZ;
        bool hiding;
        const char* calling;            // the door whose button the boss pushes, "" for none
        float quabStick, orvanelStick;  // the way each goes along the street: -1 left, 0 stays, +1 right
    };
    for (const Case c :
         {Case{"the boss hiding", 995.0f, 15.0f, 992.0f, 15.5f, 996.5f, 12.4f, true, "", 1.0f, 1.0f},
          Case{"the boss on his way", 1002.0f, 17.5f, 992.0f, 15.0f, 989.5f, 16.0f, false, "", 0.0f, 0.0f},
          Case{"the boss calling", 1002.0f, 17.5f, 992.0f, 15.0f, 984.0f, 18.2f, false, "FornaxiElevator", 0.0f,
               -1.0f}}) {
        const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
        ASSERT_NE(strategy, nullptr);
        View view = FirstPhase();
        view.boss.current = 3;
        view.figures = {Figure("Quab", View::Kind::HERO, c.quabX, c.quabZ, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Orvanel", View::Kind::HERO, c.orvanelX, c.orvanelZ, -1.0f, {-1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, c.bossX, c.bossZ, -1.0f, {-1.0f, 0.0f, 0.0f})};
        view.figures[1].id = 7;
        view.figures[1].player = 1;
        view.figures[2].invulnerable = c.hiding;
        view.figures[2].working = c.calling;
        WithTheDoors(view);
        playthrough::Situation s = At(view, 100);
        s.seats.push_back(playthrough::Seat{1, {}});
        strategy->Observe(s);
        ASSERT_TRUE(strategy->Applies(s)) << c.what;
        playthrough::Rng rng{1};
        for (const playthrough::Seat& seat : s.seats) {
            ASSERT_TRUE(strategy->TakesSeat(s, seat)) << c.what;
            Keys keys;
            strategy->Decide(s, seat, rng, keys);
            const float want = seat.playerId == 0 ? c.quabStick : c.orvanelStick;
            const char* who = seat.playerId == 0 ? "Quab" : "Orvanel";
            if (want == 0.0f) EXPECT_EQ(keys.x, 0.0f) << c.what << ": " << who << " moves";
            else EXPECT_GT(keys.x * want, 0.0f) << c.what << ": " << who << " goes the wrong way";
        }
    }
}

// A player alone with his hero in the escape waits beside the boss's hiding place, on the doors' middle
// side of it, once he has seen the boss under his table; and the moment the boss is out of cover within his
// reach he strikes him, whatever summoner's blow comes meanwhile: the boss is gone in a blink.
TEST(OfficeFightFromTheView, InTheEscapeAPlayerAloneWaitsByTheHidingPlaceAndStrikesTheBossComingOut) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    View view = FirstPhase();
    view.boss.current = 3;
    view.figures = {Figure("Quab", View::Kind::HERO, 990.0f, 15.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                    Figure("Boss", View::Kind::ENEMY, 996.5f, 12.4f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                    Figure("Tellumo", View::Kind::ENEMY, 993.0f, 12.4f, -1.0f, {-1.0f, 0.0f, 0.0f})};
    view.figures[1].invulnerable = true;
    WithTheDoors(view);
    playthrough::Rng rng{1};
    const auto decide = [&](long frame) {
        const playthrough::Situation s = At(view, frame);
        strategy->Observe(s);
        Keys keys;
        if (strategy->Applies(s) && strategy->TakesSeat(s, s.seats.front()))
            strategy->Decide(s, s.seats.front(), rng, keys);
        return keys;
    };
    const Keys waiting = decide(100);
    EXPECT_GT(waiting.x, 0.0f) << "to the hiding place";
    EXPECT_LT(waiting.z, 0.0f);
    // At his spot beside it, the boss coming out and Tellumo's blow on its way to the hero.
    View::Figure& hero = view.figures[0];
    hero.position = {995.2f, 0.0f, 12.4f};
    view.figures[1].invulnerable = false;
    view.figures[1].position = {996.4f, 0.0f, 12.5f};
    View::Figure& tellumo = view.figures[2];
    tellumo.position = {996.2f, 0.0f, 12.4f};
    tellumo.blow = View::Blow::WINDING_UP;
    tellumo.blowReach = 1.6f;
    tellumo.blowDepth = 1.2f;
    bool struck = false;
    for (long frame = 101; frame < 109; ++frame) {
        const Keys out = decide(frame);
        EXPECT_FALSE(out.block) << "guarded the summoner's blow at frame " << frame;
        struck = struck || out.attack0;
    }
    EXPECT_TRUE(struck) << "never struck the boss";
}

// The boss calling a car in the escape is struck first, however hurt the hero, whatever food lies in view and
// with the partner knocked out: the car takes him away, and with him the fight. A hero worn down eats only
// once no boss calls; the partner is the office's play to get up all the same.
TEST(OfficeFightFromTheView, InTheEscapeTheBossCallingIsStruckBeforeTheFoodIsEaten) {
    for (const bool calling : {true, false}) {
        SCOPED_TRACE(calling ? "the boss calling" : "the boss hiding");
        const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
        ASSERT_NE(strategy, nullptr);
        View view = FirstPhase();
        view.boss.current = 3;
        view.figures = {Figure("Quab", View::Kind::HERO, 990.0f, 15.0f, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, calling ? 1004.0f : 996.5f, calling ? 18.2f : 12.4f, 1.0f,
                               {1.0f, 0.0f, 0.0f}),
                        PartnerKnockedOut(988.0f, 14.0f)};
        view.figures[0].health = 20.0f;
        view.figures[0].maxHealth = 120.0f;
        view.figures[1].invulnerable = !calling;
        if (calling) view.figures[1].working = "TellumoElevator";
        WithTheDoors(view);
        View::Pickup apple;
        apple.position = {980.0f, 0.0f, 14.0f};
        apple.food = true;
        view.pickups.push_back(apple);
        const playthrough::Situation s = At(view, 100);
        strategy->Observe(s);
        ASSERT_TRUE(strategy->Applies(s));
        EXPECT_TRUE(strategy->GetsThePartnerUp(s, s.seats.front())) << "left to the driver's help for the partner";
        if (!calling) {
            EXPECT_FALSE(strategy->TakesSeat(s, s.seats.front())) << "the food is the general play's to fetch";
            continue;
        }
        ASSERT_TRUE(strategy->TakesSeat(s, s.seats.front()));
        playthrough::Rng rng{1};
        Keys keys;
        strategy->Decide(s, s.seats.front(), rng, keys);
        EXPECT_GT(keys.x, 0.0f) << "to the boss, away from the apple";
        EXPECT_TRUE(keys.run);
    }
}

// In the looting and the escape a partner knocked out is got up with a summoner about, his blow not yet on its
// way: the summoners cannot be beaten there, and would keep the driver's help away for good. The hero walks to
// him, and beside him presses the help, and is not stepped out from between the summoner and another foe
// meanwhile; a summoner's blow coming is guarded first.
TEST(OfficeFightFromTheView, APartnerDownIsGotUpWithTheSummonersAbout) {
    struct Case {
        const char* what;
        int phase;
        float heroX;
        bool blowComing;
        float stickX;  // the way he walks along the street, 0 for none
        bool helps;    // the help button pressed at some frame
        bool guards;
    };
    for (const Case c : {Case{"away from him", 3, 995.0f, false, -1.0f, false, false},
                         Case{"in the looting, away from him", 2, 995.0f, false, -1.0f, false, false},
                         Case{"beside him", 3, 990.4f, false, 0.0f, true, false},
                         Case{"beside him, a blow coming", 3, 990.4f, true, 0.0f, false, true}}) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
        ASSERT_NE(strategy, nullptr);
        View view = FirstPhase();
        view.boss.current = c.phase;
        view.figures = {Figure("Quab", View::Kind::HERO, c.heroX, 14.0f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 996.5f, 12.4f, -1.0f, {-1.0f, 0.0f, 0.0f}),
                        PartnerKnockedOut(988.0f, 14.0f),
                        Figure("Tellumo", View::Kind::ENEMY, c.heroX - 1.2f, 14.0f, 1.0f, {1.0f, 0.0f, 0.0f})};
        view.figures[0].maxHealth = 120.0f;
        view.figures[1].invulnerable = true;
        View::Figure& tellumo = view.figures[3];
        tellumo.id = 9;
        if (c.blowComing) {
            tellumo.blow = View::Blow::WINDING_UP;
            tellumo.blowReach = 1.6f;
            tellumo.blowDepth = 1.2f;
        }
        WithTheDoors(view);
        playthrough::Rng rng{1};
        bool helped = false, guarded = false;
        float stick = 0.0f;
        for (long frame = 100; frame < 106; ++frame) {
            const playthrough::Situation s = At(view, frame);
            strategy->Observe(s);
            ASSERT_TRUE(strategy->Applies(s));
            EXPECT_TRUE(strategy->GetsThePartnerUp(s, s.seats.front()));
            ASSERT_TRUE(strategy->TakesSeat(s, s.seats.front()));
            Keys keys;
            strategy->Decide(s, s.seats.front(), rng, keys);
            helped = helped || keys.grab;
            if (keys.grab) EXPECT_TRUE(strategy->StaysBetween(s, s.seats.front())) << "stepped out of the help";
            guarded = guarded || keys.block;
            if (frame == 100) stick = keys.x;
        }
        EXPECT_EQ(stick > 0.0f ? 1.0f : stick < 0.0f ? -1.0f : 0.0f, c.stickX);
        EXPECT_EQ(helped, c.helps);
        EXPECT_EQ(guarded, c.guards);
    }
}

// A player alone minds the boss at his box from a few steps in front of him, and stands there: no blow for the
// boss, who leaves the box all the same, and the floor open behind the hero for the summoners coming at him.
TEST(OfficeFightFromTheView, InTheLootingAPlayerAloneMindsTheBossFromInFrontOfHisBox) {
    struct Case {
        const char* what;
        float heroX, heroZ;
        float stickX, stickZ;  // the way he goes: the sign along the street and in depth, 0 for none
    };
    for (const Case c : {Case{"beside the boss at the wall", 999.0f, 18.5f, 1.0f, -1.0f},
                         Case{"at his spot", 1000.0f, 15.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
        ASSERT_NE(strategy, nullptr);
        View view = FirstPhase();
        view.boss.current = 2;
        view.figures = {Figure("Quab", View::Kind::HERO, c.heroX, c.heroZ, 1.0f, {1.0f, 0.0f, 0.0f}),
                        Figure("Boss", View::Kind::ENEMY, 1000.0f, 18.5f, 1.0f, {1.0f, 0.0f, 0.0f})};
        view.figures[1].working = "StrongBox1";
        const playthrough::Situation s = At(view, 100);
        strategy->Observe(s);
        ASSERT_TRUE(strategy->Applies(s));
        ASSERT_TRUE(strategy->TakesSeat(s, s.seats.front()));
        Keys keys;
        playthrough::Rng rng{1};
        strategy->Decide(s, s.seats.front(), rng, keys);
        EXPECT_FALSE(keys.attack0) << "struck the boss";
        EXPECT_EQ(keys.x > 0.0f ? 1.0f : keys.x < 0.0f ? -1.0f : 0.0f, c.stickX);
        EXPECT_EQ(keys.z > 0.0f ? 1.0f : keys.z < 0.0f ? -1.0f : 0.0f, c.stickZ);
    }
}

}  // namespace
