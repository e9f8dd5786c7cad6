// The office fight's strategy plays from the player's view alone: pictures of the office as the view shows
// it, the fight's phase read off its bar of four pieces (each empties as its phase ends), the boss, the two
// summoners and a man of theirs on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace {

using playthrough::Keys;
using View = zot::PlayerView;

std::unique_ptr<playthrough::PlaythroughStrategy> TheOfficeFightStrategy() {
    for (const playthrough::StrategyMaker& make : playthrough::RegisteredStrategies())
        if (auto strategy = make(); strategy && strategy->name() == "office fight") return strategy;
    return nullptr;
}

View::Figure& Add(View& v, const char* name, View::Kind kind, float x, float z) {
    View::Figure f;
    f.id = v.figures.size() + 1;
    f.name = name;
    f.kind = kind;
    f.position = {x, 0.0f, z};
    f.health = f.maxHealth = 100.0f;
    f.facing = -1.0f;
    f.inView = true;
    v.figures.push_back(f);
    return v.figures.back();
}

// The office with both heroes (players 0 and 1) left of the boss, a man of the summoners' standing by.
View Office(std::vector<float> bar) {
    View v;
    v.gameState = "BEATEMUP";
    v.boss.visible = true;
    v.boss.pieces = std::move(bar);
    Add(v, "Quab", View::Kind::HERO, 986.0f, 15.0f).player = 0;
    Add(v, "Orvanel", View::Kind::HERO, 985.0f, 16.0f).player = 1;
    Add(v, "Boss", View::Kind::ENEMY, 994.0f, 18.8f);
    Add(v, "Fornaxi", View::Kind::ENEMY, 1000.0f, 16.0f);
    Add(v, "Tellumo", View::Kind::ENEMY, 1004.0f, 16.0f);
    Add(v, "ENEMY_OFFICE_THUG(Clone)", View::Kind::ENEMY, 980.0f, 15.0f);
    return v;
}

View::Figure& Figure(View& v, const std::string& name) {
    for (View::Figure& f : v.figures)
        if (f.name == name) return f;
    return v.figures.front();
}

TEST(OfficeFightFromTheView, ThePhaseOnTheBarSaysWhomTheHeroesGoFor) {
    enum class Goes { NOT_TAKEN, TO_THE_BOSS, TO_THE_MAN, TO_WAIT };
    const struct Case {
        const char* name;
        std::vector<float> bar;
        const char* lying;  // who lies knocked down
        bool bossHidden;    // under a table no blow harms him
        Goes first, second;
    } cases[] = {
        {"Fornaxi's waves, he on his feet", {0.6f, 1, 1, 1}, nullptr, false, Goes::NOT_TAKEN, Goes::NOT_TAKEN},
        {"Tellumo down, his man standing", {0, 0.5f, 1, 1}, "Tellumo", false, Goes::TO_THE_MAN, Goes::TO_THE_MAN},
        {"the looting", {0, 0, 0.6f, 1}, nullptr, false, Goes::TO_THE_BOSS, Goes::NOT_TAKEN},
        {"the looting, the boss under a table", {0, 0, 0.6f, 1}, nullptr, true, Goes::NOT_TAKEN, Goes::NOT_TAKEN},
        {"the looting's last seconds", {0, 0, 0.05f, 1}, nullptr, false, Goes::NOT_TAKEN, Goes::NOT_TAKEN},
        {"the escape, the boss out", {0, 0, 0, 0.8f}, nullptr, false, Goes::TO_THE_BOSS, Goes::TO_THE_BOSS},
        {"the escape, the boss hidden", {0, 0, 0, 0.8f}, nullptr, true, Goes::TO_WAIT, Goes::TO_WAIT},
        {"another fight's bar", {0, 0, 0.6f}, nullptr, false, Goes::NOT_TAKEN, Goes::NOT_TAKEN},
    };
    auto strategy = TheOfficeFightStrategy();
    ASSERT_NE(strategy, nullptr);
    for (const Case& c : cases) {
        View v = Office(c.bar);
        if (c.lying) Figure(v, c.lying).down = true;
        Figure(v, "Boss").invulnerable = c.bossHidden;
        playthrough::Situation s;
        s.frame = 100;
        s.gameState = v.gameState;
        s.seats = {playthrough::Seat{0, {}}, playthrough::Seat{1, {}}};
        s.view = &v;
        const bool applies = strategy->Applies(s);
        for (int seat = 0; seat < 2; ++seat) {
            const Goes expected = seat == 0 ? c.first : c.second;
            const bool taken = applies && strategy->TakesSeat(s, s.seats[static_cast<std::size_t>(seat)]);
            EXPECT_EQ(taken, expected != Goes::NOT_TAKEN) << c.name << ", player " << seat;
            if (!taken) continue;
            playthrough::Rng rng(1);
            Keys keys;
            strategy->Decide(s, s.seats[static_cast<std::size_t>(seat)], rng, keys);
            const View::Figure& hero = v.figures[static_cast<std::size_t>(seat)];
            if (expected == Goes::TO_THE_BOSS) EXPECT_GT(keys.x, 0.0f) << c.name << ": right, to the boss";
            if (expected == Goes::TO_THE_MAN) EXPECT_LT(keys.x, 0.0f) << c.name << ": left, to the man";
            if (expected == Goes::TO_WAIT) {
                // A little way left of the boss's table, the two apart, neither in the man's way.
                const float spot = 994.0f - 2.5f + (seat == 0 ? -1.5f : 1.5f);
                EXPECT_EQ(keys.x > 0.0f, spot > hero.position.x) << c.name << ", player " << seat;
                EXPECT_GT(keys.z, 0.0f) << c.name << ": up towards the table";
            }
        }
    }
}

}  // namespace
