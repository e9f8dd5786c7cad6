// The military base's strategy plays its set pieces from the player's view alone: a picture of the tied
// heroes on the small play-test level's floor (its navigation mesh is the one the strategy stands on), with
// the level item, the alarm button's arrow and the device to strike as the view would show them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/core/Main.h"
#include "game/devtools/PlayerView.h"
#include "support/EngineFixture.h"
#include "tests/game/levels/playthrough/FromTheView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace {

using playthrough::Keys;
using View = zot::PlayerView;

class MilitaryBaseFromTheView : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zot::Main::StartDirect();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
        Step();
        strategy = fromtheview::MadeStrategy("military base");
        ASSERT_NE(strategy, nullptr);
        view.scene = "LVL09_MILITARYBASE";
        view.gameState = "BEATEMUP";
    }
    // The heroes on screen: tied (one figure, both players' or the single one's), or apart.
    View::Figure& Heroes(bool tied, bool twoPlayers, float x, float z) {
        View::Figure f;
        f.id = 1;
        f.name = tied ? "TiedPlayers" : "Quab";
        f.kind = View::Kind::HERO;
        f.tied = tied;
        f.player = 0;
        f.otherPlayer = tied && twoPlayers ? 1 : -1;
        f.position = {x, 0.0f, z};
        f.health = f.maxHealth = 150.0f;
        f.inView = true;
        view.figures = {f};
        return view.figures.front();
    }
    playthrough::Situation Now(long frame) {
        playthrough::Situation s;
        s.frame = frame;
        s.scene = view.scene;
        s.gameState = view.gameState;
        s.itemName = view.levelItem;
        s.seats = {playthrough::Seat{0, {}}};
        s.view = &view;
        return s;
    }
    // Plays on for `frames`, the figure walking a frame's step on the stick and turning with it; counts the
    // punches pressed beside `at`, facing it.
    int PunchesBeside(const eng::Vec3& at, int frames) {
        int punches = 0;
        for (long f = 0; f < frames; ++f) {
            const playthrough::Situation s = Now(f);
            if (!strategy->Applies(s)) break;
            Keys keys;
            strategy->Decide(s, s.seats.front(), rng, keys);
            View::Figure& hero = view.figures.front();
            const bool beside = std::fabs(hero.position.x - at.x) < 1.7f && std::fabs(hero.position.z - at.z) < 0.6f;
            if (keys.attack0 && beside && hero.facing * (at.x - hero.position.x) > 0.0f) ++punches;
            hero.position.x += keys.x * 0.12f;
            hero.position.z += keys.z * 0.12f;
            if (keys.x != 0.0f) hero.facing = keys.x < 0.0f ? -1.0f : 1.0f;
        }
        return punches;
    }
    View view;
    std::unique_ptr<playthrough::PlaythroughStrategy> strategy;
    playthrough::Rng rng{1};
};

// One player alone keeps to the front of the stealth section: off the front lane (a step inside the
// floor's front edge) he steers to it before going on. Two players, or heroes no longer tied, leave the section to the general play.
TEST_F(MilitaryBaseFromTheView, OnePlayerSneaksAlongTheFrontOfTheStealthSection) {
    view.levelItem = "TR_STEALTH_END";
    Heroes(true, false, 30.0f, 1.0f);
    ASSERT_TRUE(strategy->Applies(Now(0)));
    Keys keys;
    strategy->Decide(Now(0), Now(0).seats.front(), rng, keys);
    EXPECT_LT(keys.z, 0.0f) << "towards the front";
    EXPECT_EQ(keys.x, 0.0f) << "into the lane before going on";
    // Walked on by the strategy, he comes to the front of the floor and goes on along it.
    View::Figure& hero = view.figures.front();
    for (long f = 0; f < 120; ++f) {
        keys = Keys{};
        strategy->Decide(Now(f), Now(f).seats.front(), rng, keys);
        hero.position.x += keys.x * 0.12f;
        hero.position.z += keys.z * 0.12f;
    }
    EXPECT_GT(keys.x, 0.0f) << "on along the lane";
    EXPECT_LT(hero.position.z, 0.0f) << "at the front of the floor";
    EXPECT_GT(hero.position.x, 32.0f);
    Heroes(true, true, 30.0f, 1.0f);
    EXPECT_FALSE(strategy->Applies(Now(0))) << "two players walk on as they like";
    Heroes(false, false, 30.0f, 1.0f);
    EXPECT_FALSE(strategy->Applies(Now(0))) << "apart, they are no longer in the section";
}

// While the arrow points at the alarm button the tied heroes walk up beside it and hit it; at the lab they
// hit the thing in view a blow works. With neither in view the strategy leaves them be.
TEST_F(MilitaryBaseFromTheView, TheTiedHeroesHitTheButtonTheArrowShowsAndTheDeviceAtTheLab) {
    struct Case {
        const char* item;
        bool marker;  // else a thing a blow works
        float fromX;
    };
    for (const Case c :
         {Case{"TR_STEALTH_END", true, 3.0f}, Case{"TR_STEALTH_END", true, -3.0f}, Case{"TR_UNTIE", false, -3.0f}}) {
        SCOPED_TRACE(std::string(c.item) + " from " + std::to_string(c.fromX));
        view.levelItem = c.item;
        view.markers.clear();
        view.affordances.clear();
        Heroes(true, true, c.fromX, 0.0f);
        EXPECT_FALSE(strategy->Applies(Now(0))) << "nothing to hit in view";
        const eng::Vec3 at{0.0f, c.marker ? 2.6f : 1.0f, 0.5f};
        if (c.marker) {
            view.markers.push_back(at);
        } else {
            View::Affordance device;
            device.name = "Device";
            device.position = {at.x, 2.5f, at.z};
            device.body = at;
            device.strikeFrom = 2.0f;
            device.action = "Attack0";
            device.inView = true;
            view.affordances.push_back(device);
        }
        ASSERT_TRUE(strategy->Applies(Now(0)));
        EXPECT_GT(PunchesBeside(at, 240), 0)
            << "at " << view.figures.front().position.x << "," << view.figures.front().position.z;
    }
}

}  // namespace
