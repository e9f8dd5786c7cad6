// The office fight's strategy meets the summoners' blows from the player's view alone: a picture of the
// office with the fight's bar up, the boss at his desk, a hero and a summoner swinging at him.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace {

using playthrough::Keys;
using View = zot::PlayerView;

View::Figure Figure(const char* name, View::Kind kind, float x, float z, float facing, const eng::Vec3& heading) {
    View::Figure f;
    f.id = kind == View::Kind::HERO ? 1 : 2 + static_cast<std::uint64_t>(x);
    f.name = name;
    f.kind = kind;
    f.player = kind == View::Kind::HERO ? 0 : -1;
    f.playerHero = kind == View::Kind::HERO;
    f.position = {x, 0.0f, z};
    f.health = f.maxHealth = 300.0f;
    f.facing = facing;
    f.heading = heading.Normalized();
    f.inView = true;
    return f;
}

std::unique_ptr<playthrough::PlaythroughStrategy> OfficeStrategy() {
    for (const playthrough::StrategyMaker& make : playthrough::RegisteredStrategies())
        if (auto made = make(); made && made->name() == "office fight") return made;
    return nullptr;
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
// their ways on the floor, depth and all, meet. The hero turns to meet him before his guard goes up.
TEST(OfficeFightFromTheView, ASummonerComingInDepthIsMetFaceToFaceBeforeTheGuardGoesUp) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    View view = FirstPhase();
    view.figures = {Figure("Quab", View::Kind::HERO, 990.0f, 14.0f, 1.0f, {0.2f, 0.0f, -1.0f}),
                    Figure("Fornaxi", View::Kind::ENEMY, 990.3f, 15.0f, -1.0f, {-0.3f, 0.0f, -1.0f}),
                    Figure("Boss", View::Kind::ENEMY, 994.0f, 14.5f, -1.0f, {-1.0f, 0.0f, 0.0f})};
    View::Figure& fornaxi = view.figures[1];
    fornaxi.blow = View::Blow::LIVE;
    fornaxi.blowReach = 1.6f;
    fornaxi.blowDepth = 1.2f;
    view.figures[2].invulnerable = true;
    playthrough::Rng rng{1};
    long guard = -1;
    for (long f = 0; f < 30 && guard < 0; ++f) {
        playthrough::Situation s;
        s.frame = f;
        s.scene = view.scene;
        s.gameState = view.gameState;
        s.seats = {playthrough::Seat{0, {}}};
        s.view = &view;
        strategy->Observe(s);
        ASSERT_TRUE(strategy->Applies(s) && strategy->MeetsHardBlows(s, s.seats.front())) << "frame " << f;
        Keys keys;
        strategy->Decide(s, s.seats.front(), rng, keys);
        View::Figure& hero = view.figures[0];
        if (keys.block) {
            guard = f;
            break;
        }
        // He walks a frame's step on the stick and faces the way it took him.
        hero.position.x += keys.x * 0.12f;
        hero.position.z += keys.z * 0.12f;
        if (keys.x != 0.0f) hero.facing = keys.x < 0.0f ? -1.0f : 1.0f;
        if (const eng::Vec3 way{keys.x, 0.0f, keys.z}; way.Length() > 0.0f) hero.heading = way.Normalized();
    }
    ASSERT_GE(guard, 0) << "no guard went up";
    EXPECT_LE(eng::Vec3::Dot(view.figures[0].heading, fornaxi.heading), 0.0f)
        << "the guard went up with the hero still turned away, at frame " << guard;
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
        playthrough::Situation s;
        s.frame = 100;
        s.scene = view.scene;
        s.gameState = view.gameState;
        s.seats = {playthrough::Seat{0, {}}};
        s.view = &view;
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

}  // namespace
