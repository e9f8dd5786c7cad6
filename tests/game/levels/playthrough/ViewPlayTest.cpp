// The play from the player's view against a still picture of a fight on the small play-test level's floor
// (its navigation mesh is the one the play walks on): the heroes are moved as the game moves them, a step
// of a walk per frame the stick is held, and the enemies do what the picture says. Besides, a contest's
// lane, and ladders between floors built for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Main.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/ViewPlay.h"

namespace {

using playthrough::Keys;
using playthrough::ViewPlay;
using View = zot::PlayerView;

class ViewPlayOnTheFloor : public test::EngineFixture {
protected:
    static constexpr float kStep = 0.12f;  // a frame's walk

    void SetUp() override {
        EngineFixture::SetUp();
        zot::Main::StartDirect();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
        Step();  // the level's floor and its navigation mesh
        view.gameState = "BEATEMUP";
    }
    View::Figure& Add(View::Kind kind, int player, float x, float z, float facing) {
        View::Figure f;
        f.id = 0x100 + view.figures.size();
        f.name = kind == View::Kind::HERO ? (player == 1 ? "Orvanel" : "Quab") : "Muscled";
        f.kind = kind;
        f.player = player;
        f.position = {x, 0.0f, z};
        f.health = f.maxHealth = 100.0f;
        f.facing = facing;
        f.inView = true;
        view.figures.push_back(f);
        return view.figures.back();
    }
    // The punch button's prompt over player 0's hero.
    void PunchPromptOver(const View::Figure& hero) {
        View::Prompt p;
        p.action = "Attack0";
        p.position = hero.position;
        p.over = hero.id;
        p.player = 0;
        view.prompts.push_back(p);
    }
    // One frame: each seat decides; a hero the stick is held for walks, unless he blocks or strikes.
    void Frame(ViewPlay& play, long frame, Keys (&keys)[2]) {
        for (int p = 0; p < 2; ++p) {
            keys[p] = {};
            View::Figure* hero = nullptr;
            for (View::Figure& f : view.figures)
                if (f.kind == View::Kind::HERO && f.player == p) hero = &f;
            if (!hero) continue;
            play.Decide(view, p, frame, keys[p]);
            const Keys& k = keys[p];
            if (k.block || k.attack0 || k.attack1 || k.grab) continue;
            hero->position.x += k.x * kStep;
            hero->position.z += k.z * kStep;
            // The camera's clamp: a view that holds keeps a hero's body inside its edge.
            if (view.camera.heldRight)
                hero->position.x = std::fmin(hero->position.x, view.camera.maxX - view.camera.edgeMargin);
            if (k.x != 0.0f) hero->facing = k.x < 0.0f ? -1.0f : 1.0f;
        }
    }
    // Plays up to `frames` frames until player 0 presses `button`: the frame he does, or -1.
    long FirstPress(ViewPlay& play, long frames, bool Keys::*button) {
        Keys keys[2];
        for (long f = 0; f < frames; ++f) {
            Frame(play, f, keys);
            if (keys[0].*button) return f;
        }
        return -1;
    }
    // Plays on while the picture stays as it is (`each` keeps it so each frame): the presses of `button`
    // while the seat is at what `doing` begins, then whether it leaves off for a while and later takes it
    // up again.
    void ExpectLeftOffForAWhile(const std::string& doing, bool Keys::*button, const std::function<void()>& each) {
        ViewPlay play(3);
        Keys keys[2];
        long pressed = 0, leftAt = -1, againAt = -1;
        for (long f = 0; f < 1500 && againAt < 0; ++f) {
            Frame(play, f, keys);
            if (each) each();
            const bool at = play.Doing(0).rfind(doing, 0) == 0;
            if (at && leftAt < 0) pressed += keys[0].*button;
            if (!at && pressed > 0 && leftAt < 0) leftAt = f;
            if (at && leftAt >= 0) againAt = f;
        }
        EXPECT_GT(pressed, 20) << "the hero tried: " << doing;
        EXPECT_GT(leftAt, 300) << "for a while";
        EXPECT_GT(againAt, leftAt + 300) << "then left off, and tried again later";
    }
    View view;
};

// A muscled one swings again as soon as a blow is over, each blow at the nearer of two heroes who both
// came at him from one side: guarding it is all either could do there. One of them goes round to his back
// and strikes him from there, where no blow of his lands.
TEST_F(ViewPlayOnTheFloor, TwoHeroesAtAHeavyOnesUnendingSwingsStrikeHimBackToBack) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    Add(View::Kind::HERO, 1, 7.6f, 0.1f, 1.0f);
    View::Figure& heavy = Add(View::Kind::ENEMY, -1, 9.2f, 0.0f, -1.0f);
    heavy.heavy = true;
    heavy.blowReach = 1.6f;
    heavy.blowDepth = 0.7f;
    const std::size_t heavyAt = view.figures.size() - 1;
    ViewPlay play(3);
    Keys keys[2];
    bool struckFromBehind = false;
    long guarded[2] = {0, 0};
    for (long f = 0; f < 600 && !struckFromBehind; ++f) {
        View::Figure& e = view.figures[heavyAt];
        // He faces the nearer hero, and his blow winds up, lands and winds up again.
        const View::Figure* nearer = nullptr;
        for (const View::Figure& h : view.figures)
            if (h.kind == View::Kind::HERO &&
                (!nearer || std::fabs(h.position.x - e.position.x) < std::fabs(nearer->position.x - e.position.x)))
                nearer = &h;
        e.facing = nearer->position.x < e.position.x ? -1.0f : 1.0f;
        e.blow = f % 30 < 24 ? View::Blow::WINDING_UP : View::Blow::LIVE;
        Frame(play, f, keys);
        for (int p = 0; p < 2; ++p) {
            guarded[p] += keys[p].block;
            const View::Figure& hero = view.figures[static_cast<std::size_t>(p)];
            const bool behind = (hero.position.x - e.position.x) * e.facing < 0.0f;
            if ((keys[p].attack0 || keys[p].attack1) && behind) struckFromBehind = true;
        }
    }
    EXPECT_TRUE(struckFromBehind) << "guarded " << guarded[0] << " and " << guarded[1] << " frames; player 1 "
                                  << play.Doing(1) << " at " << view.figures[1].position.x;
}

// A heavy one who has come so close that he stands nearly on the hero, both facing the same way, swings:
// a guard stops blows from in front only, so the hero turns to face him before he guards. His guard is
// over in a moment however long the button is held (the agile hero's dodge): once it is down while the
// blows keep coming, he lets the button go and presses it again.
TEST_F(ViewPlayOnTheFloor, AGuardFacesTheStrikerAndIsRaisedAgainOnceItIsDown) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    View::Figure& heavy = Add(View::Kind::ENEMY, -1, 8.1f, 0.0f, 1.0f);
    heavy.heavy = true;
    heavy.blowReach = 1.6f;
    heavy.blowDepth = 0.7f;
    heavy.blow = View::Blow::LIVE;
    ViewPlay play(3);
    Keys keys[2];
    long firstGuard = -1, guardDownAt = -1, raisedAgain = -1, guardUntil = -1;
    bool held = false;
    for (long f = 0; f < 60 && raisedAgain < 0; ++f) {
        View::Figure& hero = view.figures[0];
        hero.guarding = f < guardUntil;
        Frame(play, f, keys);
        const bool press = keys[0].block && !held;
        held = keys[0].block;
        if (press && firstGuard < 0) {
            firstGuard = f;
            EXPECT_EQ(hero.facing, -view.figures[1].facing) << "the first guard goes up face to face";
        }
        if (press) guardUntil = f + 18;
        if (firstGuard >= 0 && guardDownAt < 0 && f >= guardUntil) guardDownAt = f;
        if (press && guardDownAt >= 0 && f > guardDownAt) raisedAgain = f;
    }
    EXPECT_GE(firstGuard, 0) << play.Doing(0);
    EXPECT_GE(raisedAgain, 0) << "the guard was down from frame " << guardDownAt << "; " << play.Doing(0);
}

// A player turns to the blow he blocks, his guard let go for the turn (no stick turns the heavy hero in
// it), unless the guard he has up meets another blow at his face: turning would let that one through.
TEST(ViewPlayGuard, TheHeroTurnsToABlowAtHisBackUnlessHisGuardMeetsOneAtHisFace) {
    const auto figure = [](float x, float facing, View::Blow blow) {
        View::Figure f;
        f.kind = View::Kind::ENEMY;
        f.inView = true;
        f.position = {x, 0.0f, 0.0f};
        f.facing = facing;
        f.blow = blow;
        f.blowReach = 1.6f;
        f.blowDepth = 0.7f;
        return f;
    };
    struct Case {
        const char* what;
        bool guarding;
        bool blowInFront;  // one winds up in front of him, facing him
        bool turns;
    };
    const Case cases[] = {
        {"guard up, a blow at his face too: kept", true, true, false},
        {"guard up, the blow behind the only one: turned", true, false, true},
        {"no guard up: turned to the nearer blow", false, true, true},
    };
    for (const Case& c : cases) {
        View view;
        View::Figure hero = figure(8.0f, 1.0f, View::Blow::NONE);
        hero.kind = View::Kind::HERO;
        hero.guarding = c.guarding;
        view.figures.push_back(hero);
        const View::Figure behind = figure(7.2f, 1.0f, View::Blow::WINDING_UP);
        view.figures.push_back(behind);
        view.figures.push_back(figure(9.2f, -1.0f, c.blowInFront ? View::Blow::WINDING_UP : View::Blow::NONE));
        EXPECT_EQ(playthrough::TurnsToTheBlow(view, hero, behind), c.turns) << c.what;
        // Face to face with the striker there is nothing to turn to.
        EXPECT_FALSE(playthrough::TurnsToTheBlow(view, hero, view.figures[2])) << c.what;
    }
}

// A guard held turns where the hero stands to meet every striker's way: two coming at him slanting from above
// and below in depth both go through a guard faced the way his last steps went (slanting too), and both meet
// one faced along the street. A guard that meets them already, one not up and the agile hero's dodge take no
// stick.
TEST(ViewPlayGuard, AHeldGuardTurnsToMeetEveryStrikersWay) {
    const auto striker = [](float hx, float hz) {
        View::Figure f;
        f.kind = View::Kind::ENEMY;
        f.heading = eng::Vec3{hx, 0.0f, hz}.Normalized();
        return f;
    };
    const View::Figure fromBelow = striker(-0.3f, 0.95f), fromAbove = striker(-0.35f, -0.94f);
    struct Case {
        const char* what;
        const char* name;
        bool guarding;
        eng::Vec3 heading;
        float x, z;  // the stick
    };
    const float slant = std::sqrt(0.5f);
    const Case cases[] = {
        {"facing up the street and into depth: turned along the street", "Quab", true, {slant, 0.0f, slant}, 1, 0},
        {"facing along the street already: kept", "Quab", true, {1.0f, 0.0f, 0.0f}, 0, 0},
        {"no guard up: the stick would walk him", "Quab", false, {slant, 0.0f, slant}, 0, 0},
        {"the agile hero's dodge: left alone", "Orvanel", true, {slant, 0.0f, slant}, 0, 0},
    };
    for (const Case& c : cases) {
        View::Figure hero;
        hero.kind = View::Kind::HERO;
        hero.name = c.name;
        hero.guarding = c.guarding;
        hero.heading = c.heading;
        Keys keys;
        playthrough::TurnTheGuard(hero, {&fromBelow, &fromAbove}, keys);
        EXPECT_NEAR(keys.x, c.x, 1e-3f) << c.what;
        EXPECT_NEAR(keys.z, c.z, 1e-3f) << c.what;
    }
}

// A partner who does not get up however the grab button is pressed beside him (he lies where the game
// does not let him be helped) holds the hero only for a while: then he goes on, and tries again later.
TEST_F(ViewPlayOnTheFloor, AReviveThatNeverTakesIsGivenUpForAWhile) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    View::Figure& partner = Add(View::Kind::HERO, -1, 9.0f, 0.0f, -1.0f);
    partner.health = 0.0f;
    partner.down = partner.knockedOut = partner.helpless = true;
    ExpectLeftOffForAWhile("revive", &Keys::grab, [this] {
        view.figures[1].position = {view.figures[0].position.x + 1.0f, 0.0f, 0.0f};  // he lies beside him
    });
}

// A partner being got up, an enemy nearby gets to his feet: the presses go on while he only stands there,
// for the help already given leaks away; a blow of his coming at the hero breaks them off. One who stands
// there before any help is given keeps the hero from beginning it, unless no blow harms him and he swings at
// no one: striking him would get nowhere, and the partner would lie there for good.
TEST_F(ViewPlayOnTheFloor, AReviveUnderWayGoesOnBesideAnEnemyOnHisFeetUntilHisBlowComes) {
    struct Case {
        const char* what;
        bool lyingFirst;  // the enemy lies for the first frames, while the help begins
        View::Blow blow;  // what he does once up
        bool invulnerable;
        bool pressesOn;
    };
    const Case cases[] = {
        {"up and standing there", true, View::Blow::NONE, false, true},
        {"up and winding up a blow at the hero", true, View::Blow::WINDING_UP, false, false},
        {"standing there from the start", false, View::Blow::NONE, false, false},
        // Busy at a machine, whom no blow harms: he comes at no one while he stands so.
        {"standing there from the start, no blow harming him", false, View::Blow::NONE, true, true},
        {"no blow harming him, winding up a blow at the hero", false, View::Blow::WINDING_UP, true, false},
    };
    for (const Case& c : cases) {
        view.figures.clear();
        Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
        View::Figure& partner = Add(View::Kind::HERO, -1, 9.0f, 0.0f, -1.0f);
        partner.health = 0.0f;
        partner.down = partner.knockedOut = partner.helpless = true;
        View::Figure& thug = Add(View::Kind::ENEMY, -1, 9.8f, 0.0f, -1.0f);
        thug.blowReach = 1.2f;
        thug.blowDepth = 0.5f;
        thug.invulnerable = c.invulnerable;
        ViewPlay play(3);
        Keys keys[2];
        long before = 0, after = 0;
        for (long f = 0; f < 90; ++f) {
            View::Figure& e = view.figures[2];
            const bool up = !c.lyingFirst || f >= 40;
            e.down = !up;
            e.blow = up ? c.blow : View::Blow::NONE;
            Frame(play, f, keys);
            (up ? after : before) += keys[0].grab;
        }
        if (c.lyingFirst) EXPECT_GT(before, 0) << c.what << ": the help began";
        if (c.pressesOn) EXPECT_GT(after, 5) << c.what << ": " << play.Doing(0);
        else EXPECT_EQ(after, 0) << c.what << ": " << play.Doing(0);
    }
}

// A prompt over the hero that no taps of its button send away (it asks for a press held, or for the
// partner's part) is answered for a while, then left alone for a while: the hero goes back to the fight.
TEST_F(ViewPlayOnTheFloor, APromptNoTapsSendAwayIsLeftAloneForAWhile) {
    PunchPromptOver(Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f));
    ExpectLeftOffForAWhile("tap Attack0", &Keys::attack0, {});
}

// A prompt that asks its button held (a lesson's charge) is held for as long as it says, through the frames
// it is gone while the charge builds, then let go; shown again after a hold that missed, it is held anew.
TEST_F(ViewPlayOnTheFloor, APromptToHoldIsHeldAsLongAsItSaysThenLetGoAndHeldAnewWhenItShowsAgain) {
    View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    hero.helpless = true;  // the lesson holds him
    PunchPromptOver(hero);
    view.prompts[0].action = "Attack1";
    view.prompts[0].holdFor = 1.5f;
    const View::Prompt ask = view.prompts[0];
    ViewPlay play(3);
    Keys keys[2];
    std::vector<long> holds;  // the frames of each unbroken hold
    bool held = false;
    for (long f = 0; f < 300; ++f) {
        // The prompt goes once the charge is under way, and is back at frame 200 (the hold missed).
        view.prompts.clear();
        if (f < 30 || f >= 200) view.prompts.push_back(ask);
        Frame(play, f, keys);
        EXPECT_FALSE(keys[0].attack0 || keys[0].grab || keys[0].block) << "frame " << f;
        if (keys[0].attack1 && !held) holds.push_back(0);
        if (keys[0].attack1) ++holds.back();
        held = keys[0].attack1;
    }
    ASSERT_EQ(holds.size(), 2u) << "held once, and again once the prompt was back";
    EXPECT_EQ(holds[0], 90) << "1.5 s";
}

// A card the level holds the play with is read a moment, then closed with a press.
TEST_F(ViewPlayOnTheFloor, ACardIsReadThenClosedWithAPress) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    view.cardOpen = true;
    ViewPlay play(3);
    const long firstPress = FirstPress(play, 120, &Keys::attack0);
    ASSERT_GE(firstPress, 0) << "closed";
    EXPECT_GT(firstPress, 30) << "once read";
}

// Such a prompt while an enemy stands in view (a lesson's offer to kick what lies at the hero's feet, which
// stays up for as long as he stands there) is answered a moment only: the fight goes first.
TEST_F(ViewPlayOnTheFloor, APromptThatStaysUpWhileAnEnemyStandsInViewGivesWayToTheFight) {
    Add(View::Kind::ENEMY, -1, 12.0f, 0.0f, -1.0f);
    PunchPromptOver(Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f));
    ViewPlay play(3);
    Keys keys[2];
    long taps = 0, foughtAt = -1;
    for (long f = 0; f < 400 && foughtAt < 0; ++f) {
        Frame(play, f, keys);
        if (play.Doing(0).rfind("tap Attack0", 0) == 0) taps += keys[0].attack0;
        if (play.Doing(0).find("strike Muscled") != std::string::npos) foughtAt = f;
    }
    EXPECT_GT(taps, 5) << "the prompt was answered first";
    EXPECT_GT(foughtAt, 60);
    EXPECT_LT(foughtAt, 150) << "then the hero went for the enemy";
}

// A level's own play may take the seat for a while (a set piece) as the hero walks to food: back in the
// seat, the walk is timed anew, not given up as if it had gone on all the while.
TEST_F(ViewPlayOnTheFloor, AWalkToFoodGoesOnAfterFramesAnotherPlayHadTheSeat) {
    View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    hero.health = 30.0f;
    View::Pickup apple;
    apple.position = {14.0f, 0.0f, 0.0f};
    apple.food = true;
    view.pickups.push_back(apple);
    ViewPlay play(3);
    Keys keys[2];
    for (long f = 0; f < 10; ++f) Frame(play, f, keys);
    ASSERT_EQ(play.Doing(0).rfind("go for food", 0), 0u) << play.Doing(0);
    for (long f = 500; f < 520; ++f) Frame(play, f, keys);
    EXPECT_EQ(play.Doing(0).rfind("go for food", 0), 0u) << play.Doing(0);
    EXPECT_GT(keys[0].x, 0.0f) << "on towards the food";
}

// Food past an edge of the view that holds (a locked fight's ground ends short of it) is none a hero can
// reach: he is not sent to push against the edge for it while the fight goes on round him. Inside the
// edge he goes for it.
TEST_F(ViewPlayOnTheFloor, AHurtHeroGoesForFoodOnlyInsideAnEdgeOfTheViewThatHolds) {
    const struct {
        float foodX;
        bool goes;
    } cases[] = {{9.6f, true}, {11.0f, false}};
    for (const auto& c : cases) {
        view = {};
        view.gameState = "BEATEMUP";
        view.camera.known = true;
        view.camera.minX = 0.0f;
        view.camera.maxX = 10.0f;
        view.camera.heldRight = true;
        view.camera.edgeMargin = 0.5f;
        View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
        hero.health = 20.0f;
        View::Pickup apple;
        apple.position = {c.foodX, 0.0f, 0.0f};
        apple.food = true;
        view.pickups.push_back(apple);
        ViewPlay play(3);
        Keys keys[2];
        for (long f = 0; f < 5; ++f) Frame(play, f, keys);
        EXPECT_EQ(play.Doing(0).rfind("go for food", 0) == 0, c.goes) << "food at " << c.foodX << ": " << play.Doing(0);
    }
}

// An enemy whose stick parries every plain blow (his health never moves) is met, after a few of them, with
// a charged blow: the heavy button held for its charge, where a plain press goes through no guard.
TEST_F(ViewPlayOnTheFloor, AnEnemyWhoParriesPlainBlowsIsMetWithChargedOnes) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    View::Figure& captain = Add(View::Kind::ENEMY, -1, 9.0f, 0.0f, -1.0f);
    captain.carrying = true;
    ViewPlay play(3);
    Keys keys[2];
    long held = 0, longest = 0;
    for (long f = 0; f < 1200 && longest < 30; ++f) {
        Frame(play, f, keys);
        held = keys[0].attack1 ? held + 1 : 0;
        longest = std::max(longest, held);
    }
    EXPECT_GE(longest, 30) << "the heavy button was held at most " << longest << " frames: " << play.Doing(0);
}

// An enemy whom charged blows leave as whole as plain ones (busy at a machine that shields him) is left
// for another who stands farther off, where plain parrying alone would not send the hero; or who lies
// there, to be struck or thrown, though the one left is on his feet.
TEST_F(ViewPlayOnTheFloor, AnEnemyWhomChargedBlowsLeaveWholeIsLeftForAnother) {
    for (const bool lying : {false, true}) {
        view.figures.clear();
        Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
        Add(View::Kind::ENEMY, -1, 9.0f, 0.0f, -1.0f).name = "Busy";
        View::Figure& other = Add(View::Kind::ENEMY, -1, 1.5f, 0.0f, 1.0f);
        other.name = "Other";
        other.down = lying;
        ViewPlay play(3);
        Keys keys[2];
        long held = 0, charged = 0, reachedAt = -1;
        for (long f = 0; f < 1500 && reachedAt < 0; ++f) {
            Frame(play, f, keys);
            held = keys[0].attack1 ? held + 1 : 0;
            if (held == 30) ++charged;
            if (view.figures[0].position.x < 3.0f) reachedAt = f;
        }
        EXPECT_GE(charged, 1) << "charged blows were tried first";
        EXPECT_GE(reachedAt, 0) << (lying ? "lying: " : "standing: ") << play.Doing(0) << " at "
                                << view.figures[0].position.x;
    }
}

// A muscled thug backs onto the right edge of a locked fight's view, where no hero's body gets past: of
// two heroes on his left, the one the other covers would go round to his right, which the edge walls off.
// Both strike him from the open side, and neither walks on the spot against the edge.
TEST_F(ViewPlayOnTheFloor, NoHeroGoesRoundAThugBackedOntoAnEdgeOfTheViewThatHolds) {
    view.camera = {true, -2.0f, 11.5f, false, true, 1.5f};
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    Add(View::Kind::HERO, 1, 7.6f, 0.1f, 1.0f);
    View::Figure& thug = Add(View::Kind::ENEMY, -1, 9.6f, 0.0f, -1.0f);
    thug.heavy = true;
    ViewPlay play(3);
    Keys keys[2];
    long againstTheEdge = 0, strikes = 0;
    for (long f = 0; f < 400; ++f) {
        Frame(play, f, keys);
        for (int p = 0; p < 2; ++p) {
            const View::Figure& hero = view.figures[static_cast<std::size_t>(p)];
            if (hero.position.x >= view.camera.maxX - view.camera.edgeMargin - 0.01f && keys[p].x > 0.0f)
                ++againstTheEdge;
            strikes += keys[p].attack0 || keys[p].attack1;
        }
    }
    EXPECT_EQ(againstTheEdge, 0) << "player 1 " << play.Doing(1);
    EXPECT_GT(strikes, 0);
}

// A summoner whom his fight keeps from dying is on his feet with his health bar empty, and strikes as
// before: he is fought like any other.
TEST_F(ViewPlayOnTheFloor, AnEnemyOnHisFeetWithNoHealthLeftIsFought) {
    Add(View::Kind::HERO, 0, 6.0f, 0.0f, 1.0f);
    View::Figure& held = Add(View::Kind::ENEMY, -1, 9.0f, 0.0f, -1.0f);
    held.health = 0.0f;
    held.blowReach = 1.2f;
    held.blowDepth = 0.5f;
    ViewPlay play(3);
    Keys keys[2];
    long strikes = 0;
    for (long f = 0; f < 300 && strikes == 0; ++f) {
        Frame(play, f, keys);
        strikes += keys[0].attack0 || keys[0].attack1;
    }
    EXPECT_GT(strikes, 0) << play.Doing(0);
}

// ... but while one of his men stands in view, farther off than he does, the man is the one fought: no blow
// takes more from the summoner, and his fight moves on only once his men are beaten.
TEST_F(ViewPlayOnTheFloor, AManIsFoughtBeforeHisSummonerWhoseHealthBarIsEmpty) {
    Add(View::Kind::HERO, 0, 6.0f, 0.0f, 1.0f);
    View::Figure& summoner = Add(View::Kind::ENEMY, -1, 7.5f, 0.0f, -1.0f);
    summoner.name = "Summoner";
    summoner.health = 0.0f;
    Add(View::Kind::ENEMY, -1, 11.0f, 1.0f, -1.0f).name = "Man";
    ViewPlay play(3);
    Keys keys[2];
    for (long f = 0; f < 120; ++f) {
        Frame(play, f, keys);
        ASSERT_EQ(play.Doing(0).find("Summoner"), std::string::npos) << "frame " << f << ": " << play.Doing(0);
    }
    EXPECT_NE(play.Doing(0).find("Man"), std::string::npos) << play.Doing(0);
}

// An alien close in front of the hero with a thug beyond it: its shield takes every blow from in front
// while it is at ease and every blow while it rages, so the thug is the one fought; with its back to the
// hero at ease, the alien is, the nearer of the two.
TEST_F(ViewPlayOnTheFloor, AThugIsFoughtBeforeAnAlienWhoseShieldIsUpAgainstTheHero) {
    struct Case {
        View::Mood mood;
        float alienFacing;
        const char* fought;
    };
    for (const Case c : {Case{View::Mood::CALM, -1.0f, "Thug"}, Case{View::Mood::RAGING, 1.0f, "Thug"},
                         Case{View::Mood::CALM, 1.0f, "Alien"}}) {
        view.figures.clear();
        Add(View::Kind::HERO, 0, 6.0f, 0.0f, 1.0f);
        View::Figure& alien = Add(View::Kind::ENEMY, -1, 7.0f, 0.0f, c.alienFacing);
        alien.name = "Alien";
        alien.mood = c.mood;
        Add(View::Kind::ENEMY, -1, 8.5f, 0.0f, -1.0f).name = "Thug";
        ViewPlay play(3);
        Keys keys[2];
        for (long f = 0; f < 30; ++f) Frame(play, f, keys);
        EXPECT_NE(play.Doing(0).find(c.fought), std::string::npos)
            << "alien facing " << c.alienFacing << ", mood " << static_cast<int>(c.mood) << ": " << play.Doing(0);
    }
}

// The enemy fought goes down and stays down (a summoner his fight keeps lying, with nothing to pick up),
// while another stands a little deeper: the hero leaves the body for the one on his feet.
TEST_F(ViewPlayOnTheFloor, ABodyThatStaysDownIsLeftForAnEnemyOnHisFeet) {
    Add(View::Kind::HERO, 0, 6.0f, 0.0f, 1.0f);
    Add(View::Kind::ENEMY, -1, 7.3f, 0.0f, -1.0f);
    View::Figure& thug = Add(View::Kind::ENEMY, -1, 6.5f, 1.5f, -1.0f);
    thug.name = "Thug";
    ViewPlay play(3);
    Keys keys[2];
    long thugFrom = -1;
    for (long f = 0; f < 900 && thugFrom < 0; ++f) {
        if (f == 60) view.figures[1].down = view.figures[1].helpless = true;
        Frame(play, f, keys);
        if (f < 60) ASSERT_EQ(play.Doing(0).find("Thug"), std::string::npos) << "the nearer one first";
        if (play.Doing(0).find("Thug") != std::string::npos) thugFrom = f;
    }
    EXPECT_GT(thugFrom, 60) << play.Doing(0);
}

// One waiting past the floor's end (behind a barrier that cuts his floor away) is nearer, but no one a hero
// gets to: the hero goes for the one on the floor, who is farther.
TEST_F(ViewPlayOnTheFloor, AHeroGoesForTheEnemyOnTheFloorNotANearerOneOffIt) {
    Add(View::Kind::HERO, 0, 15.0f, 0.0f, 1.0f);
    Add(View::Kind::ENEMY, -1, 22.5f, 0.0f, -1.0f);
    Add(View::Kind::ENEMY, -1, 5.0f, 0.0f, 1.0f);
    ViewPlay play(3);
    Keys keys[2];
    for (long f = 0; f < 120; ++f) Frame(play, f, keys);
    EXPECT_LT(view.figures[0].position.x, 10.0f) << play.Doing(0);
}

// Just inside striking distance and facing away, the hero who turns round steps towards the enemy: he
// strikes from where that leaves him rather than step back out and turn again, walking on the spot for good.
TEST_F(ViewPlayOnTheFloor, AHeroTooCloseToAnEnemyStrikesRatherThanWalkOnTheSpot) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, -1.0f);
    Add(View::Kind::ENEMY, -1, 8.676f, 0.0f, -1.0f);
    ViewPlay play(2);
    EXPECT_GE(FirstPress(play, 300, &Keys::attack0), 0)
        << "hero at " << view.figures[0].position.x << ": " << play.Doing(0);
}

// The heavy hero dug in among them, his guard up, the prompt over him asking for taps of it: he taps on
// until he bursts out, badly hurt and with food in view though he is, for he can go nowhere else.
TEST_F(ViewPlayOnTheFloor, AHeroDugInAmongThemTapsHisGuardOnHoweverHurt) {
    View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    hero.guarding = true;
    hero.health = 15.0f;
    Add(View::Kind::ENEMY, -1, 9.0f, 0.0f, -1.0f);
    Add(View::Kind::ENEMY, -1, 7.0f, 0.0f, 1.0f);
    View::Pickup food;
    food.position = {3.0f, 0.0f, 0.0f};
    food.food = true;
    view.pickups.push_back(food);
    ViewPlay play(3);
    Keys keys[2];
    long taps = 0, lastTap = -1;
    for (long f = 0; f < 300; ++f) {
        view.prompts.clear();
        PunchPromptOver(view.figures[0]);
        view.prompts.back().action = "Block";
        Frame(play, f, keys);
        if (keys[0].block) {
            ++taps;
            lastTap = f;
        }
    }
    EXPECT_GT(lastTap, 250) << play.Doing(0);
    EXPECT_GE(taps, 20);
}

// The heavy hero's block caught a blow and holds the striker in his counter. He is badly hurt, with food in
// view, and his partner lies knocked out beside him, so the game's prompt over him offers to get her up rather
// than to strike: he strikes back out of the counter within a few frames all the same, the moment being short.
TEST_F(ViewPlayOnTheFloor, AHeroInHisCounterStrikesBackWhateverElseCalls) {
    View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    hero.guarding = true;
    hero.countering = true;
    hero.health = 15.0f;
    View::Figure& partner = Add(View::Kind::HERO, -1, 7.0f, 0.0f, 1.0f);
    partner.health = 0.0f;
    partner.down = partner.lying = partner.knockedOut = partner.helpless = true;
    Add(View::Kind::ENEMY, -1, 9.0f, 0.0f, -1.0f);
    PunchPromptOver(view.figures[1]);
    view.prompts.back().action = "Grab";
    View::Pickup food;
    food.position = {3.0f, 0.0f, 0.0f};
    food.food = true;
    view.pickups.push_back(food);
    ViewPlay play(3);
    const long pressed = FirstPress(play, 30, &Keys::attack0);
    EXPECT_GE(pressed, 0) << play.Doing(0);
    EXPECT_LT(pressed, 4);
}

// A hero carrying a body, with a hand free and a beaten enemy at his feet: the game offers to grab that one
// (its prompt floats over him), and a press of grab would take it, not throw what he holds. He steps out of
// its reach first (away from the edge of the view that holds him on this side), and throws once the offer
// has gone.
TEST_F(ViewPlayOnTheFloor, ACarriedBodyIsThrownOnlyOnceTheGrabsOfferOfAnotherHasGone) {
    view.camera = {true, -2.0f, 9.0f, false, true, 1.0f};
    View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    hero.carrying = true;
    View::Figure& beaten = Add(View::Kind::ENEMY, -1, 7.3f, 0.0f, 1.0f);
    beaten.health = 0.0f;
    beaten.down = true;
    const std::uint64_t beatenId = beaten.id;
    ViewPlay play(3);
    Keys keys[2];
    long grabsOffered = 0, thrownAt = -1;
    for (long f = 0; f < 400 && thrownAt < 0; ++f) {
        // The offer is up while the body lies within his free hand's reach.
        const View::Figure& h = view.figures[0];
        const View::Figure& b = view.figures[1];
        view.prompts.clear();
        if (std::hypot(h.position.x - b.position.x, h.position.z - b.position.z) < 1.5f) {
            View::Prompt p;
            p.action = "Grab";
            p.position = b.position;
            p.over = beatenId;
            p.player = 0;
            view.prompts.push_back(p);
        }
        const bool offered = !view.prompts.empty();
        Frame(play, f, keys);
        if (keys[0].grab && offered) ++grabsOffered;
        if (keys[0].grab && !offered) thrownAt = f;
    }
    EXPECT_EQ(grabsOffered, 0) << "no grab while it would take the body at his feet";
    EXPECT_GE(thrownAt, 0) << play.Doing(0) << " at " << view.figures[0].position.x;
}

// An offer that stays however the hero steps (the thing comes with him, or walls hem him in) holds his throw
// only for a while: then he throws as he stands.
TEST_F(ViewPlayOnTheFloor, AGrabsOfferThatStaysHoldsTheThrowOnlyForAWhile) {
    View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    hero.carrying = true;
    View::Prompt p;
    p.action = "Grab";
    p.over = 0x999;
    p.player = 0;
    ViewPlay play(3);
    Keys keys[2];
    long thrownAt = -1;
    for (long f = 0; f < 400 && thrownAt < 0; ++f) {
        p.position = view.figures[0].position;
        view.prompts = {p};
        Frame(play, f, keys);
        if (keys[0].grab) thrownAt = f;
    }
    EXPECT_GT(thrownAt, 60) << "he stepped away first";
    EXPECT_LT(thrownAt, 200) << play.Doing(0);
}

// A hero with a body overhead turns to the crowd before he throws; one whose facing stays away however he
// presses (held on a figure at his very back) throws the way he faces rather than press to turn for ever.
// A spell of pressing cut short (he put the body down a while) counts for nothing the next time.
TEST_F(ViewPlayOnTheFloor, AHeroWhoCannotTurnToTheCrowdThrowsTheWayHeFaces) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, -1.0f);
    Add(View::Kind::ENEMY, -1, 8.1f, -1.8f, -1.0f);
    ViewPlay play(3);
    Keys keys[2];
    long f = 0;
    // A first spell of pressing, cut short: the body put down for a while.
    auto heldBack = [&] {
        view.figures[0].facing = -1.0f;  // his look stays back, on the figure there
        view.figures[0].position.x = 8.0f;
    };
    view.figures[0].carrying = true;
    long firstPresses = 0;
    for (; f < 200 && firstPresses < 10; ++f) {
        Frame(play, f, keys);
        heldBack();
        if (keys[0].x > 0.0f) ++firstPresses;
    }
    ASSERT_EQ(firstPresses, 10) << play.Doing(0);
    view.figures[0].carrying = false;
    for (const long put = f; f < put + 100; ++f) Frame(play, f, keys);
    view.figures[0].carrying = true;
    long turnPresses = 0, thrownAt = -1;
    for (const long start = f; f < start + 400 && thrownAt < 0; ++f) {
        Frame(play, f, keys);
        heldBack();
        if (keys[0].x > 0.0f) ++turnPresses;
        if (keys[0].grab) thrownAt = f - start;
    }
    EXPECT_GE(turnPresses, 20) << "he tried to turn first, afresh";
    EXPECT_GE(thrownAt, 0) << play.Doing(0);
    EXPECT_LT(thrownAt, 120) << play.Doing(0);
}

// The guard is tried, and a hero whose guard goes up keeps it against a heavy one's blow for a while; one
// whose guard never goes up however long the button is held (the tied heroes have none) leaves off trying
// and strikes first.
TEST_F(ViewPlayOnTheFloor, AHeroWhoseGuardNeverGoesUpStrikesInstead) {
    for (const bool guardGoesUp : {true, false}) {
        view.figures.clear();
        Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
        View::Figure& heavy = Add(View::Kind::ENEMY, -1, 9.1f, 0.0f, -1.0f);
        heavy.heavy = true;
        heavy.blow = View::Blow::WINDING_UP;
        heavy.blowReach = 1.6f;
        heavy.blowDepth = 0.7f;
        ViewPlay play(3);
        Keys keys[2];
        long guarded = 0, struckAt = -1;
        for (long f = 0; f < 70 && struckAt < 0; ++f) {
            Frame(play, f, keys);
            view.figures[0].guarding = guardGoesUp && keys[0].block;
            guarded += keys[0].block;
            if (keys[0].attack0 || keys[0].attack1) struckAt = f;
        }
        EXPECT_GT(guarded, 20) << "the guard was tried";
        EXPECT_EQ(struckAt >= 0, !guardGoesUp)
            << (guardGoesUp ? "guarded" : "struck") << " at " << struckAt << ": " << play.Doing(0);
    }
}

// Two players on one figure (the tied heroes): the game walks it by one's stick and strikes by the other's
// buttons. Both seats send the same keys, so the strikes go at the enemy the figure walked up to, whichever
// two enemies stand about.
TEST_F(ViewPlayOnTheFloor, TwoSeatsOnOneFigureSendOneDecision) {
    View::Figure& tied = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    tied.name = "TiedPlayers";
    tied.otherPlayer = 1;
    Add(View::Kind::ENEMY, -1, 11.0f, 0.0f, -1.0f).name = "Right";
    Add(View::Kind::ENEMY, -1, 5.5f, 0.5f, 1.0f).name = "Left";
    ViewPlay play(3);
    long differ = 0, strikes = 0;
    for (long f = 0; f < 300; ++f) {
        Keys keys[2];
        for (int p : {1, 0}) play.Decide(view, p, f, keys[p]);
        const Keys& a = keys[0];
        const Keys& b = keys[1];
        if (a.x != b.x || a.z != b.z || a.attack0 != b.attack0 || a.attack1 != b.attack1 || a.grab != b.grab ||
            a.block != b.block)
            ++differ;
        // Player 0's stick walks it, player 1's buttons strike.
        View::Figure& h = view.figures[0];
        strikes += b.attack0 || b.attack1;
        if (!(b.attack0 || b.attack1 || b.grab)) {
            h.position.x += a.x * kStep;
            h.position.z += a.z * kStep;
            if (a.x != 0.0f) h.facing = a.x < 0.0f ? -1.0f : 1.0f;
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(strikes, 0) << play.Doing(1);
}

// Staggered by a blow with a thug at hand in front of him, the hero presses attack, which cuts the stagger
// short; with the thug at his back, out of reach, or with something in his hands he waits it out.
TEST_F(ViewPlayOnTheFloor, AReelingHeroStrikesBackOutOfTheHitAtAnEnemyInFront) {
    const struct {
        const char* what;
        float thugX;
        bool carrying;
        bool strikes;
    } cases[] = {
        {"at hand in front", 9.2f, false, true},
        {"at his back", 6.8f, false, false},
        {"out of reach", 11.5f, false, false},
        {"something in his hands", 9.2f, true, false},
    };
    for (const auto& c : cases) {
        view.figures.clear();
        View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
        hero.reeling = hero.helpless = true;
        hero.carrying = c.carrying;
        Add(View::Kind::ENEMY, -1, c.thugX, 0.0f, -1.0f);
        ViewPlay play(3);
        Keys keys[2];
        long presses = 0;
        for (long f = 0; f < 12; ++f) {
            Frame(play, f, keys);
            presses += keys[0].attack0;
        }
        EXPECT_EQ(presses > 0, c.strikes) << c.what << ": " << play.Doing(0);
    }
}

// A heavy one swings again as soon as a blow is over: the hero's guard comes down by itself after a while
// however long the button is held, and goes up again only on a new press. Guarding his swings, the hero
// lets go of the button for a frame once his guard is down and presses it anew, for as long as he stays to
// guard (later he goes round to the heavy one's back).
TEST_F(ViewPlayOnTheFloor, AGuardThatCameDownBySelfIsPressedAnew) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    View::Figure& heavy = Add(View::Kind::ENEMY, -1, 9.2f, 0.0f, -1.0f);
    heavy.heavy = true;
    heavy.blowReach = 1.6f;
    heavy.blowDepth = 0.7f;
    heavy.blow = View::Blow::WINDING_UP;
    ViewPlay play(3);
    Keys keys[2];
    bool wasPressed = false;
    long upFor = 0, guardedFrames = 0;
    for (long f = 0; f < 75; ++f) {
        Frame(play, f, keys);
        View::Figure& hero = view.figures[0];
        // The guard goes up on a press and stays while held, for 40 frames at most.
        if (keys[0].block && (!wasPressed || hero.guarding) && upFor < 40) {
            hero.guarding = true;
            ++upFor;
        } else {
            hero.guarding = false;
            upFor = 0;
        }
        wasPressed = keys[0].block;
        guardedFrames += hero.guarding;
    }
    EXPECT_GT(guardedFrames, 65) << play.Doing(0);
}

// A hero who has a thug in front of him and another at his back takes the blows of both: he strikes the
// one he goes for from the side where the other is not, and has them both before him.
TEST_F(ViewPlayOnTheFloor, AHeroBetweenTwoThugsStepsOutToHaveBothOnOneSide) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    Add(View::Kind::ENEMY, -1, 9.4f, 0.0f, -1.0f).name = "Right";
    Add(View::Kind::ENEMY, -1, 6.9f, 0.0f, 1.0f).name = "Left";
    ViewPlay play(3);
    Keys keys[2];
    long outside = 0;
    for (long f = 0; f < 400; ++f) {
        Frame(play, f, keys);
        const float x = view.figures[0].position.x;
        if ((keys[0].attack0 || keys[0].attack1) && (x > 9.4f || x < 6.9f)) ++outside;
        if (keys[0].attack0 || keys[0].attack1)
            EXPECT_TRUE(x > 9.4f || x < 6.9f) << "struck at " << x << " between them: " << play.Doing(0);
    }
    EXPECT_GT(outside, 0) << play.Doing(0) << " at " << view.figures[0].position.x;
}

// Between two strikers who face him and swing on and on, a guard stops the blows of the one he faces only,
// and the other's land on his back: the hero raises none there but steps out at once round one of them, the
// one on the side with fewer of them (of two as crowded, the nearer), until he has them all on one side.
// One at his back who faces away is no striker of his: the hero stays.
TEST_F(ViewPlayOnTheFloor, AHeroBetweenTwoStrikersStepsOutRoundTheSideWithFewerOfThem) {
    const struct Case {
        const char* what;
        std::vector<float> right;  // the strikers on his right, facing left
        float left;                // the one on his left, facing right ...
        float leftFacing;          // ... or away
        float outBeyond;           // the side he steps out to (-1 left, +1 right); 0: he stays
    } cases[] = {
        {"one each side, the left one nearer", {9.3f}, 6.9f, 1.0f, -1.0f},
        {"one each side, the right one nearer", {9.0f}, 6.7f, 1.0f, 1.0f},
        {"two on his right", {9.2f, 10.4f}, 6.7f, 1.0f, -1.0f},
        {"the one on his left facing away", {9.2f}, 6.9f, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        view.figures.clear();
        Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
        for (const float x : c.right) Add(View::Kind::ENEMY, -1, x, 0.0f, -1.0f).heavy = true;
        Add(View::Kind::ENEMY, -1, c.left, 0.0f, c.leftFacing).heavy = true;
        ViewPlay play(3);
        Keys keys[2];
        bool allOnOneSide = false, steppedOut = false;
        long guardedBetween = 0;
        for (long f = 0; f < 60 && !allOnOneSide; ++f) {
            const View::Figure& hero = view.figures[0];
            for (std::size_t i = 1; i < view.figures.size(); ++i) {
                View::Figure& e = view.figures[i];
                e.blowReach = 1.6f;
                e.blowDepth = 0.7f;
                e.blow = f % 30 < 24 ? View::Blow::WINDING_UP : View::Blow::LIVE;
            }
            Frame(play, f, keys);
            guardedBetween += keys[0].block;
            steppedOut |= play.Doing(0).rfind("step out", 0) == 0;
            const auto beyond = [&](const View::Figure& e) {
                return (e.position.x - hero.position.x) * c.outBeyond < 0.0f;
            };
            allOnOneSide = c.outBeyond != 0.0f && std::all_of(view.figures.begin() + 1, view.figures.end(), beyond);
        }
        const View::Figure& hero = view.figures[0];
        if (c.outBeyond == 0.0f) {
            EXPECT_FALSE(steppedOut) << c.what << ": " << play.Doing(0);
        } else {
            EXPECT_EQ(guardedBetween, 0) << c.what;
            EXPECT_TRUE(allOnOneSide) << c.what << ": at " << hero.position.x << "," << hero.position.z << ", "
                                      << play.Doing(0);
        }
    }
}

// A heavy one's blow is guarded while it can still land; once it has met the hero's guard, the rest of his
// long swing is follow-through, and the hero strikes him in it.
TEST_F(ViewPlayOnTheFloor, AHeavyOnesBlowThatMetTheGuardIsAnsweredInItsFollowThrough) {
    for (const bool landed : {false, true}) {
        view.figures.clear();
        Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
        View::Figure& heavy = Add(View::Kind::ENEMY, -1, 9.2f, 0.0f, -1.0f);
        heavy.heavy = true;
        heavy.blow = View::Blow::LIVE;
        heavy.blowReach = 1.6f;
        heavy.blowDepth = 0.7f;
        heavy.blowLanded = landed;
        ViewPlay play(3);
        Keys keys[2];
        long strikes = 0, guards = 0;
        for (long f = 0; f < 20; ++f) {
            Frame(play, f, keys);
            strikes += keys[0].attack0 || keys[0].attack1;
            guards += keys[0].block;
        }
        if (landed) EXPECT_GT(strikes, 0) << "landed: " << play.Doing(0);
        else EXPECT_EQ(strikes, 0) << "still to land: " << play.Doing(0);
        EXPECT_EQ(guards > 0, !landed) << play.Doing(0);
    }
}

// Badly hurt, with no food in view and a sound partner in view, the hero backs off from the thug who comes
// at him behind the partner, on his side away from the thug, and strikes no blow; with the partner as hurt
// as he is, he fights on, and so he does beside a sound friend the heroes escort, who is no fighter.
TEST_F(ViewPlayOnTheFloor, ABadlyHurtHeroBacksOffBehindASounderPartner) {
    struct Case {
        const char* name;
        float health;
        bool backsOff;
    };
    for (const Case c : {Case{"Orvanel", 100.0f, true}, Case{"Orvanel", 30.0f, false}, Case{"Zivov", 100.0f, false}}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.health));
        const float partnerX = 9.0f;
        view.figures.clear();
        View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
        hero.health = 20.0f;
        View::Figure& partner = Add(View::Kind::HERO, -1, partnerX, 0.5f, 1.0f);
        partner.name = c.name;
        partner.health = c.health;
        Add(View::Kind::ENEMY, -1, 10.5f, 0.0f, -1.0f);
        ViewPlay play(3);
        Keys keys[2];
        long strikes = 0;
        for (long f = 0; f < 200; ++f) {
            Frame(play, f, keys);
            strikes += keys[0].attack0 || keys[0].attack1;
        }
        const float x = view.figures[0].position.x;
        if (c.backsOff) {
            EXPECT_EQ(strikes, 0) << play.Doing(0);
            EXPECT_LT(x, partnerX - 1.0f) << "behind the partner: " << play.Doing(0);
        } else {
            EXPECT_GT(strikes, 0) << "no one to back off behind: " << play.Doing(0);
        }
    }
}

}  // namespace

// Going on, a door in view whose far door lies ahead on floor no walk reaches (a roof that lies apart from
// the hall) is the way on: the hero walks into it and presses there. One whose far door the floor reaches,
// or one that leads back, is passed by on the street.
// The use button of a power-up in his slot shows on his panel for as long as he holds it: no tap is asked
// of him there. He fights on, and fires it once the fight has worn him down.
TEST_F(ViewPlayOnTheFloor, APowerupHeldIsFiredOnlyOnceTheFightHasWornHimDown) {
    Add(View::Kind::ENEMY, -1, 11.0f, 0.0f, -1.0f);
    const View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    View::Prompt slot;
    slot.action = "Powerup";
    slot.over = hero.id;
    slot.player = 0;
    view.prompts.push_back(slot);
    ViewPlay play(3);
    Keys keys[2];
    long fired = 0, fought = 0;
    for (long f = 0; f < 200; ++f) {
        Frame(play, f, keys);
        fired += keys[0].powerup;
        fought += play.Doing(0).find("Muscled") != std::string::npos;
    }
    EXPECT_EQ(fired, 0) << "kept while he is sound";
    EXPECT_GT(fought, 150) << "he fought meanwhile, not tapping at his panel: " << play.Doing(0);
    view.figures[1].health = 30.0f;
    EXPECT_GE(FirstPress(play, 30, &Keys::powerup), 0) << "fired once worn down";
}

// A power-up lying a few steps off is taken before the fight; one for the other hero only (the speed one
// is the agile hero's), or one farther off, is left while an enemy is to be fought.
TEST_F(ViewPlayOnTheFloor, APowerupAFewStepsOffAndForHimIsTakenBeforeTheFight) {
    const struct {
        float x;
        bool forHim;
        bool taken;
    } cases[] = {{10.0f, true, true}, {10.0f, false, false}, {1.0f, true, false}};
    for (const auto& c : cases) {
        view.figures.clear();
        view.powerups.clear();
        Add(View::Kind::ENEMY, -1, 16.0f, 0.0f, -1.0f);
        const View::Figure& hero = Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
        view.powerups.push_back({{c.x, 0.0f, 1.0f}, {}});
        if (c.forHim) view.powerups.back().takes.push_back(hero.id);
        ViewPlay play(3);
        Keys keys[2];
        long grabbedAt = -1;
        for (long f = 0; f < 120 && grabbedAt < 0; ++f) {
            Frame(play, f, keys);
            if (keys[0].grab) grabbedAt = f;
        }
        const View::Figure& h = view.figures[1];
        const bool there = std::hypot(h.position.x - c.x, h.position.z - 1.0f) < 0.5f;
        EXPECT_EQ(grabbedAt >= 0 && there, c.taken)
            << "at " << c.x << (c.forHim ? "" : ", not his") << ": " << play.Doing(0);
    }
}

TEST_F(ViewPlayOnTheFloor, TheWayOnGoesThroughADoorOnlyWhereTheFloorDoesNot) {
    struct Case {
        const char* what;
        eng::Vec3 leadsTo;
        bool through;
    };
    const Case cases[] = {
        {"to floor apart, ahead", {40.0f, 0.0f, 0.0f}, true},
        {"along the floor, ahead", {14.0f, 0.0f, 0.0f}, false},
        {"to floor apart, behind", {-40.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        view.figures.clear();
        Add(View::Kind::HERO, 0, 2.0f, 0.0f, 1.0f);
        view.arrow.visible = true;
        view.arrow.direction = "RIGHT";
        view.doors = {{{4.0f, 0.0f, 2.0f}, c.leadsTo}};
        ViewPlay play(3);
        Keys keys[2];
        long pressedAtTheDoor = 0;
        for (long f = 0; f < 200; ++f) {
            Frame(play, f, keys);
            const eng::Vec3 at = view.figures[0].position;
            if (keys[0].grab && std::hypot(at.x - 4.0f, at.z - 2.0f) < 0.5f) ++pressedAtTheDoor;
        }
        if (c.through) {
            EXPECT_GT(pressedAtTheDoor, 5) << c.what << ": " << play.Doing(0);
        } else {
            EXPECT_EQ(pressedAtTheDoor, 0) << c.what;
            EXPECT_GT(view.figures[0].position.x, 10.0f) << c.what << ": on along the street; " << play.Doing(0);
        }
    }
}

// What the level offers to use, as the view tells it: the lever a hero walks to, turns to and pulls.
class ViewPlayAtADevice : public ViewPlayOnTheFloor {
protected:
    View::Affordance& Lever(float standX, float face, const View::Figure& taker) {
        View::Affordance a;
        a.name = "LEVER";
        a.position = {standX + face * 0.8f, 0.0f, 0.0f};
        a.atPoint = true;
        a.standAt = {standX, 0.0f, 0.0f};
        a.face = face;
        a.action = "Grab";
        a.takes = {taker.id};
        a.inView = true;
        view.affordances.push_back(a);
        return view.affordances.back();
    }
    // Its hint row's prompt for player 0, shown while the hero stands by it.
    void OfferWhileBeside(const View::Figure& hero, const View::Affordance& a) {
        view.prompts.clear();
        if (std::fabs(hero.position.x - a.standAt.x) > 0.5f) return;
        View::Prompt p;
        p.action = a.action;
        p.position = a.position;
        p.player = 0;
        view.prompts.push_back(p);
    }
};

// He walks to where its user stands, turns to face it, presses its button once the prompt is up and
// watches it answer before pressing again; once it is done he goes on.
TEST_F(ViewPlayAtADevice, TheHeroWalksToItFacesItPressesAndWatchesUntilItIsDone) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    Lever(11.0f, -1.0f, view.figures[0]);
    ViewPlay play(3);
    Keys keys[2];
    long firstPress = -1, presses = 0;
    for (long f = 0; f < 200; ++f) {
        OfferWhileBeside(view.figures[0], view.affordances[0]);
        Frame(play, f, keys);
        if (!keys[0].grab) continue;
        ++presses;
        if (firstPress < 0) firstPress = f;
        EXPECT_NEAR(view.figures[0].position.x, 11.0f, 0.35f) << "pressed where its user stands";
        EXPECT_EQ(view.figures[0].facing, -1.0f) << "facing it";
    }
    ASSERT_GE(firstPress, 0) << play.Doing(0);
    EXPECT_LE(presses, 1 + (200 - firstPress) / 45) << "each press watched before the next";
    view.affordances[0].done = true;
    view.prompts.clear();  // a device done offers nothing
    for (long f = 200; f < 260; ++f) Frame(play, f, keys);
    EXPECT_EQ(play.Doing(0).rfind("go on", 0), 0u) << play.Doing(0);
    EXPECT_GT(keys[0].x, 0.0f);
}

// The game walks a hero a whole step for any touch of the stick: the touch that turns him to the lever at
// its spot steps him off the spot again. Its prompt up for him (an area device offers it anywhere in the
// area) and facing it, he presses from there; a prompt over another device is no offer of this one.
TEST_F(ViewPlayAtADevice, FacingItWithItsPromptUpHePressesWhereverTheTurnLeftHim) {
    for (const bool overIt : {true, false}) {
        view = {};
        view.gameState = "BEATEMUP";
        View::Figure& hero = Add(View::Kind::HERO, 0, 11.39f, 0.0f, -1.0f);
        const View::Affordance& a = Lever(11.0f, 1.0f, hero);
        View::Prompt p;
        p.action = a.action;
        p.position = overIt ? a.position : eng::Vec3{a.position.x + 8.0f, 0.0f, 0.0f};
        p.player = 0;
        view.prompts.push_back(p);
        ViewPlay play(3);
        long pressedAt = -1;
        for (long f = 0; f < 300 && pressedAt < 0; ++f) {
            Keys keys;
            play.Decide(view, 0, f, keys);
            if (keys.grab) pressedAt = f;
            if (keys.grab || keys.x == 0.0f) continue;
            view.figures[0].position.x += keys.x < 0.0f ? -kStep : kStep;
            view.figures[0].facing = keys.x < 0.0f ? -1.0f : 1.0f;
        }
        if (overIt) {
            EXPECT_GE(pressedAt, 0) << play.Doing(0);
            EXPECT_LT(pressedAt, 10) << "at once";
            EXPECT_EQ(view.figures[0].facing, 1.0f);
        } else {
            EXPECT_TRUE(pressedAt < 0 || pressedAt >= 10) << "pressed at once for a prompt over another device";
        }
    }
}

// A device is left alone while it is not his to use: done, another's in use, not taking him, out of view,
// on another floor, or nearer another player's hero (who goes for it).
TEST_F(ViewPlayAtADevice, ADeviceNotHisToUseNowIsLeftAlone) {
    const struct {
        const char* why;
        std::function<void(View::Affordance&, View&)> make;
        bool player1Goes;
    } cases[] = {
        {"done", [](View::Affordance& a, View&) { a.done = true; }, false},
        {"in the other's use", [](View::Affordance& a, View& v) { a.user = v.figures[1].id; }, false},
        {"taking only the other", [](View::Affordance& a, View& v) { a.takes = {v.figures[1].id}; }, true},
        {"out of view", [](View::Affordance& a, View&) { a.inView = false; }, false},
        {"a floor up", [](View::Affordance& a, View&) { a.standAt.y = 4.0f; }, false},
        {"nearer the other player's hero", [](View::Affordance&, View& v) { v.figures[1].position.x = 10.0f; }, true},
    };
    for (const auto& c : cases) {
        view = {};
        view.gameState = "BEATEMUP";
        Add(View::Kind::HERO, 0, 6.0f, 0.0f, 1.0f);
        Add(View::Kind::HERO, 1, 2.0f, 0.0f, 1.0f);
        View::Affordance& a = Lever(11.0f, -1.0f, view.figures[0]);
        a.takes.push_back(view.figures[1].id);
        c.make(a, view);
        ViewPlay play(3);
        Keys keys[2];
        for (long f = 0; f < 5; ++f) Frame(play, f, keys);
        EXPECT_NE(play.Doing(0).rfind("use LEVER", 0), 0u) << c.why << ": " << play.Doing(0);
        EXPECT_EQ(play.Doing(1).rfind("use LEVER", 0) == 0, c.player1Goes) << c.why << ": " << play.Doing(1);
    }
}

// A button to strike has no point: he strikes it from along the street on his side of it, facing it.
TEST_F(ViewPlayAtADevice, AButtonIsStruckFromHisSideOfItFacingIt) {
    Add(View::Kind::HERO, 0, 14.0f, 0.0f, 1.0f);
    View::Affordance a;
    a.name = "BUTTON";
    a.position = {10.0f, 0.0f, 0.0f};
    a.strikeFrom = 2.0f;
    a.action = "Attack0";
    a.takes = {view.figures[0].id};
    a.inView = true;
    view.affordances.push_back(a);
    ViewPlay play(3);
    const long struck = FirstPress(play, 300, &Keys::attack0);
    ASSERT_GE(struck, 0) << play.Doing(0);
    EXPECT_GT(view.figures[0].position.x, 10.5f);
    EXPECT_LT(view.figures[0].position.x, 10.0f + a.strikeFrom);
    EXPECT_EQ(view.figures[0].facing, -1.0f);
}

// Going to a device holds against a fight that comes on (a player finishes the pull), and a fight under way
// holds against a device that comes into view: each goal keeps its bonus. Once the device is done, the
// enemy is fought.
TEST_F(ViewPlayAtADevice, ADeviceAndAFightEachHoldOnceChosen) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, 1.0f);
    Lever(12.0f, -1.0f, view.figures[0]);
    ViewPlay play(3);
    Keys keys[2];
    for (long f = 0; f < 5; ++f) Frame(play, f, keys);
    ASSERT_EQ(play.Doing(0).rfind("use LEVER", 0), 0u) << play.Doing(0);
    Add(View::Kind::ENEMY, -1, 4.0f, 0.0f, 1.0f);
    for (long f = 5; f < 10; ++f) Frame(play, f, keys);
    EXPECT_EQ(play.Doing(0).rfind("use LEVER", 0), 0u) << "the pull goes on: " << play.Doing(0);
    view.affordances[0].done = true;
    for (long f = 10; f < 15; ++f) Frame(play, f, keys);
    EXPECT_NE(play.Doing(0).find("strike"), std::string::npos) << play.Doing(0);
    view.affordances[0].done = false;
    for (long f = 15; f < 20; ++f) Frame(play, f, keys);
    EXPECT_NE(play.Doing(0).find("strike"), std::string::npos) << "the fight goes on: " << play.Doing(0);
}

// A device that never answers his presses is given up for a while, then tried again.
TEST_F(ViewPlayAtADevice, ADeviceThatNeverAnswersIsGivenUpForAWhile) {
    Add(View::Kind::HERO, 0, 10.8f, 0.0f, -1.0f);
    Lever(11.0f, -1.0f, view.figures[0]);
    ViewPlay play(3);
    Keys keys[2];
    long presses = 0, leftAt = -1, againAt = -1;
    for (long f = 0; f < 2500 && againAt < 0; ++f) {
        OfferWhileBeside(view.figures[0], view.affordances[0]);
        Frame(play, f, keys);
        const bool at = play.Doing(0).rfind("use LEVER", 0) == 0;
        if (at && leftAt < 0) presses += keys[0].grab;
        if (!at && presses > 0 && leftAt < 0) leftAt = f;
        if (at && leftAt >= 0) againAt = f;
    }
    EXPECT_GT(presses, 5) << "he tried";
    EXPECT_GT(leftAt, 300) << "for a while";
    EXPECT_GT(againAt, leftAt + 300) << "then left off, and tried again later";
}

// Two cranks worked only together: each hero walks to his, and their presses fall on the same frames (on a
// press of his own each, the two would answer only by luck). While both stand at them it is no device that
// fails to answer: they keep at it past the while after which one that never answers is given up.
TEST_F(ViewPlayAtADevice, TwoDevicesWorkedTogetherArePressedOnTheSameFramesForAsLongAsItTakes) {
    Add(View::Kind::HERO, 0, 6.0f, 0.0f, 1.0f);
    Add(View::Kind::HERO, 1, 16.5f, 0.0f, -1.0f);  // a few frames farther from his
    for (const auto& [name, other, standX] : {std::tuple{"CRANK_L", "CRANK_R", 9.0f}, {"CRANK_R", "CRANK_L", 12.0f}}) {
        View::Affordance& a = Lever(standX, 1.0f, view.figures[0]);
        a.name = name;
        a.together = other;
        a.press = View::Affordance::Press::MASH;
        a.takes.push_back(view.figures[1].id);
    }
    ViewPlay play(3);
    Keys keys[2];
    long together = 0, alone = 0;
    for (long f = 0; f < 1200; ++f) {
        Frame(play, f, keys);
        if (f < 100) continue;  // both walk up to theirs
        if (keys[0].grab && keys[1].grab) ++together;
        else if (keys[0].grab || keys[1].grab) ++alone;
    }
    EXPECT_EQ(play.Doing(0).rfind("use CRANK_L", 0), 0u) << play.Doing(0);
    EXPECT_EQ(play.Doing(1).rfind("use CRANK_R", 0), 0u) << play.Doing(1);
    EXPECT_GT(together, 50);
    EXPECT_EQ(alone, 0);
}

// A crank turns a step for each press, the hero's hands on it for the step; while it has him it takes
// nobody. He stays at his through each step and presses it again after, rather than leave for the other
// crank, which his partner goes to as he leaves his (the two would swap cranks for as long as they tried).
TEST_F(ViewPlayAtADevice, ADeviceInHisHandsStaysHisThroughTheUseAndAfter) {
    const View::Figure& hero = Add(View::Kind::HERO, 0, 9.0f, 0.0f, 1.0f);
    for (const auto& [name, other, standX] : {std::tuple{"CRANK_L", "CRANK_R", 9.0f}, {"CRANK_R", "CRANK_L", 17.0f}}) {
        View::Affordance& a = Lever(standX, 1.0f, hero);
        a.name = name;
        a.together = other;
    }
    ViewPlay play(3);
    Keys keys[2];
    long steps = 0;
    for (long f = 0; f < 240; ++f) {
        View::Affordance& mine = view.affordances[0];
        if (keys[0].grab) {  // the press turns it a step: his hands on it for a few frames
            mine.user = hero.id;
            mine.takes.clear();
            ++steps;
        } else if (f % 12 == 6) {
            mine.user = 0;
            mine.takes = {hero.id};
        }
        Frame(play, f, keys);
        const std::string doing = play.Doing(0);
        EXPECT_NE(doing.rfind("use CRANK_R", 0), 0u) << f << ": " << doing;
    }
    EXPECT_GT(steps, 10) << "turned again after each step";
}

// The view keeps both heroes in it: going on, a hero held at its edge by a partner at its other edge (not by
// the area, which lets it go on) walks back to him for a while, then goes on again. With the partner near,
// or the edge the area's, he keeps going on.
TEST_F(ViewPlayOnTheFloor, AHeroHeldAtTheViewsEdgeByHisPartnerAtTheOtherWalksBackToHim) {
    const struct {
        float partnerX;
        bool heldByTheArea;
        bool back;
    } cases[] = {{-11.5f, false, true}, {6.0f, false, false}, {-11.5f, true, false}};
    for (const auto& c : cases) {
        view = {};
        view.gameState = "BEATEMUP";
        view.camera.known = true;
        view.camera.minX = -12.0f;
        view.camera.maxX = 10.0f;
        view.camera.edgeMargin = 0.5f;
        view.camera.heldRight = c.heldByTheArea;
        Add(View::Kind::HERO, 0, 9.5f, 0.0f, 1.0f);
        Add(View::Kind::HERO, -1, c.partnerX, 0.0f, -1.0f).name = "Orvanel";
        ViewPlay play(3);
        Keys keys[2];
        play.Decide(view, 0, 0, keys[0]);
        EXPECT_EQ(keys[0].x < 0.0f, c.back) << "partner at " << c.partnerX << ": " << play.Doing(0);
        if (!c.back) continue;
        view.figures[0].position.x = 0.0f;  // the view went back with him: the partner is off its edge
        view.camera.minX = -20.0f;
        view.camera.maxX = 2.0f;
        play.Decide(view, 0, 100, keys[0] = {});
        EXPECT_LT(keys[0].x, 0.0f) << "back he goes while it lasts: " << play.Doing(0);
        play.Decide(view, 0, 400, keys[0] = {});
        EXPECT_GT(keys[0].x, 0.0f) << "then on again: " << play.Doing(0);
    }
}

// Seated at his lane of the contest, a player gives the input lit there once per symbol, soon after it
// lights, and lets the stick go in between: a second push while the same symbol is lit would be judged
// on the next one. Two symbols in a row asking the same push get one each; a lane where the hero drinks
// asks nothing.
TEST_F(ViewPlayOnTheFloor, AtHisLaneAHeroGivesEachLitInputOnce) {
    Add(View::Kind::HERO, 0, 2.0f, 0.0f, 1.0f);
    struct Lit {
        const char* input;
        std::uint64_t symbol;
        bool open;
    };
    // Each shown for 8 frames, then 4 frames with none lit.
    const Lit shown[] = {
        {"Right", 11, true}, {"Right", 12, true}, {"Up", 13, true}, {"Attack0", 14, true}, {"Left", 15, false}};
    ViewPlay play(5);
    long frame = 0;
    for (const Lit& lit : shown) {
        int given = 0, other = 0;
        long firstAt = -1;
        for (int f = 0; f < 12; ++f, ++frame) {
            view.lanes = {{view.figures[0].id, 0, lit.open, f < 8 ? lit.input : "", lit.symbol}};
            Keys k;
            play.Decide(view, 0, frame, k);
            const std::string in = lit.input;
            const bool wanted = (in == "Right" && k.x > 0.5f) || (in == "Left" && k.x < -0.5f) ||
                                (in == "Up" && k.z > 0.5f) || (in == "Attack0" && k.attack0);
            const int pressed = (k.x != 0.0f) + (k.z != 0.0f) + k.attack0 + k.attack1 + k.block + k.grab;
            if (wanted && firstAt < 0) firstAt = f;
            given += wanted;
            other += pressed - wanted;
        }
        EXPECT_EQ(other, 0) << lit.symbol << ": nothing else pressed";
        if (!lit.open) {
            EXPECT_EQ(given, 0) << "a lane that takes no input: " << play.Doing(0);
            continue;
        }
        EXPECT_EQ(given, 1) << lit.symbol << " " << lit.input;
        EXPECT_GE(firstAt, 0);
        EXPECT_LT(firstAt, 3) << lit.symbol << ": soon after it lit";
    }
}

// A street whose floor ends at a raised deck's wall, the deck, and the street on beyond its far end: a
// ladder up from the near street and one down to the far one. The play walks on this floor.
class ViewPlayAtLadders : public test::EngineFixture {
protected:
    static constexpr float kStep = 0.12f;
    static constexpr float kDeck = 4.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        const auto block = [](const char* name, float x0, float x1, float y0, float y1) {
            eng::GameObject* go = eng::GameObject::Create(name);
            go->transform()->SetPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0});
            go->AddComponent<eng::BoxCollider>()->SetSize({x1 - x0, y1 - y0, 10});
            go->AddComponent<eng::NavMeshSource>()->size = {x1 - x0, y1 - y0, 10};
        };
        block("NearStreet", -10, 8, -1, 0);
        block("Deck", 8, 22, -1, kDeck);
        block("FarStreet", 22, 50, -1, 0);
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
        view.gameState = "BEATEMUP";
        view.camera = {true, -5.0f, 30.0f, false, false, 0.5f};
        view.ladders = {{"UP", {7, 0, 0}, {9, kDeck, 0}, {}, true}, {"DOWN", {23, 0, 0}, {21, kDeck, 0}, {}, true}};
        View::Figure hero;
        hero.id = 0x100;
        hero.name = "Quab";
        hero.kind = View::Kind::HERO;
        hero.player = 0;
        hero.health = hero.maxHealth = 100.0f;
        hero.inView = true;
        view.figures = {hero};
    }
    // Plays `frames` frames walking the hero as the stick says; the first point a grab was pressed at.
    std::optional<eng::Vec3> GrabbedAt(ViewPlay& play, int frames) {
        View::Figure& hero = view.figures[0];
        for (long f = 0; f < frames; ++f) {
            Keys k;
            play.Decide(view, 0, f, k);
            if (k.grab) return hero.position;
            hero.position.x += k.x * kStep;
            hero.position.z += k.z * kStep;
        }
        return std::nullopt;
    }
    View view;
};

// Going on where his floor ends within sight, a hero takes the ladder whose other end leads farther on: up
// from the near street, down from the deck, and none where the floor goes on beyond the view or on the
// far street.
TEST_F(ViewPlayAtLadders, WhereTheFloorEndsTheHeroTakesTheLadderThatLeadsOn) {
    const struct {
        const char* where;
        eng::Vec3 at;
        float viewMaxX;
        std::optional<eng::Vec3> grab;
    } cases[] = {
        {"near street", {2, 0, 1}, 30.0f, eng::Vec3{7, 0, 0}},
        {"near street, its end out of sight", {-8, 0, 1}, 6.0f, std::nullopt},
        {"deck", {12, kDeck, 1}, 30.0f, eng::Vec3{21, kDeck, 0}},
        {"far street, its end in sight", {26, 0, 1}, 60.0f, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        view.figures[0].position = c.at;
        view.camera.maxX = c.viewMaxX;
        ViewPlay play(3);
        const std::optional<eng::Vec3> at = GrabbedAt(play, 150);
        ASSERT_EQ(at.has_value(), c.grab.has_value()) << play.Doing(0);
        if (at) EXPECT_LT(std::hypot(at->x - c.grab->x, at->z - c.grab->z), 0.3f) << play.Doing(0);
    }
}

// On a ladder he climbs the way he got on it, up from the foot and down from the top, for as long as he is
// on it, whatever the height he has reached.
TEST_F(ViewPlayAtLadders, OnALadderTheHeroClimbsTheWayHeGotOn) {
    for (const bool fromFoot : {true, false}) {
        View::Figure& hero = view.figures[0];
        hero.position = fromFoot ? eng::Vec3{7, 0, 0} : eng::Vec3{21, kDeck, 0};
        hero.climbing = true;
        view.ladders[fromFoot ? 0 : 1].climbers = {hero.id};
        ViewPlay play(3);
        for (long f = 0; f < 40; ++f) {
            Keys k;
            play.Decide(view, 0, f, k);
            ASSERT_EQ(k.z, fromFoot ? 1.0f : -1.0f) << f << ": " << play.Doing(0);
            hero.position.y += k.z * 0.15f;  // past the middle by the end
        }
        view.ladders[0].climbers.clear();
        view.ladders[1].climbers.clear();
    }
}

// What rolls along the floor at the heroes, moved each frame as the view would show it.
class ViewPlayBeforeAHazard : public ViewPlayOnTheFloor {
protected:
    View::Hazard& Rolling(float x, float z, float way, float speed) {
        View::Hazard h;
        h.name = "Barrel";
        h.position = {x, 0.0f, z};
        h.way = {way, 0.0f, 0.0f};
        h.speed = speed;
        h.reach = h.depth = 1.1f;
        h.inView = true;
        view.hazards.push_back(h);
        return view.hazards.back();
    }
    void RollOn() {
        for (View::Hazard& h : view.hazards) {
            h.position = h.position + h.way * (h.speed / 60.0f);
            for (View::Figure& f : view.figures)
                if (f.id == h.figure) f.position = h.position;
        }
    }
};

// A barrel rolling at a hero in its line: he steps out of it, square to its way, towards the side with
// more floor (the floor ends a little past either lane), and stands clear as it passes him. One rolling away
// from him, or still far off, is no reason to step aside.
TEST_F(ViewPlayBeforeAHazard, AHeroStepsOutOfABarrelsLineToTheSideWithMoreFloor) {
    const struct {
        const char* what;
        float z, barrelX, way;
        bool steps;
    } cases[] = {
        {"in the lane near the floor's back edge", 3.0f, 13.0f, -1.0f, true},
        {"in the lane near its front edge", -3.0f, 13.0f, -1.0f, true},
        {"rolling away from him", 3.0f, 10.5f, 1.0f, false},
        {"far off", 3.0f, 19.5f, -1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view = {};
        view.gameState = "BEATEMUP";
        Add(View::Kind::HERO, 0, 8.0f, c.z, 1.0f);
        Rolling(c.barrelX, c.z, c.way, 5.0f);
        ViewPlay play(3);
        Keys keys[2];
        if (!c.steps) {
            for (long f = 0; f < 5; ++f, RollOn()) Frame(play, f, keys);
            EXPECT_NE(play.Doing(0).rfind("step out", 0), 0u) << play.Doing(0);
            EXPECT_NEAR(view.figures[0].position.z, c.z, 0.05f);
            continue;
        }
        float clearWhenItPassed = -1.0f;
        for (long f = 0; f < 120 && clearWhenItPassed < 0.0f; ++f, RollOn()) {
            Frame(play, f, keys);
            if (view.hazards[0].position.x < view.figures[0].position.x)
                clearWhenItPassed = std::fabs(view.figures[0].position.z - c.z);
        }
        EXPECT_GT(clearWhenItPassed, 1.1f + view.figures[0].radius) << "out of its line as it passed";
        EXPECT_LT(std::fabs(view.figures[0].position.z), std::fabs(c.z)) << "towards the middle, where the floor is";
    }
}

// A ride a blow stops (a bike) near him along the street is no foe to walk up to: he steps into its line,
// turns to face it and strikes as it comes within reach, not before.
TEST_F(ViewPlayBeforeAHazard, ABikeComingIsMetInItsLineWithABlowAsItComes) {
    Add(View::Kind::HERO, 0, 8.0f, 0.0f, -1.0f);
    View::Figure& biker = Add(View::Kind::ENEMY, -1, 15.0f, 1.5f, -1.0f);
    View::Hazard& bike = Rolling(15.0f, 1.5f, -1.0f, 6.0f);
    bike.name = "Biker";
    bike.reach = 1.666f;
    bike.depth = 0.53f;
    bike.blowStops = true;
    bike.figure = biker.id;
    ViewPlay play(3);
    Keys keys[2];
    float struckAt = -1.0f;
    for (long f = 0; f < 120 && struckAt < 0.0f; ++f, RollOn()) {
        Frame(play, f, keys);
        if (keys[0].attack0) struckAt = view.hazards[0].position.x - view.figures[0].position.x;
    }
    ASSERT_GT(struckAt, 0.0f) << play.Doing(0);
    EXPECT_LT(struckAt, 4.5f) << "as it comes within reach";
    EXPECT_NEAR(view.figures[0].position.z, 1.5f, 0.53f) << "in its line";
    EXPECT_EQ(view.figures[0].facing, 1.0f) << "facing it";
}
