// The playthrough driver in process, on the small play-test level (a start, a thug who fights back, an
// exit trigger and the level end): each frame it reads the level and presses the players' keys through
// the scripted input device, and so fights and walks both heroes to the level-complete screen; a set
// piece's strategy that applies takes the keys over from the general play.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/core/Main.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

using playthrough::PlaythroughDriver;

class PlaythroughInProcess : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zot::Main::StartDirect();  // as zot does for a level started by name
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
    }
    // Runs `frames` more frames with the driver at the keys, or until it sees the level end.
    void Play(PlaythroughDriver& driver, long frames) {
        for (long end = frame_ + frames; frame_ < end && driver.outcome() == PlaythroughDriver::Outcome::Playing;
             ++frame_) {
            driver.Step(frame_);
            Step();
        }
    }
    long frame_ = 0;
};

TEST_F(PlaythroughInProcess, BothPlayersFightAndWalkToTheLevelEnd) {
    PlaythroughDriver driver(1);
    Play(driver, 2400);
    EXPECT_EQ(driver.outcome(), PlaythroughDriver::Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(driver.situation().seats.size(), 2u) << "both heroes were the players'";
    for (const playthrough::Fighter& hero : driver.situation().heroes) EXPECT_GT(hero.health, 0.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A strategy that walks the heroes back the way they came, which the general play never does: while it
// applies the keys are its own.
class WalkBack : public playthrough::PlaythroughStrategy {
public:
    std::string name() const override { return "walk back"; }
    bool Applies(const playthrough::Situation& s) const override { return s.frame >= kFrom; }
    void Decide(const playthrough::Situation&, const playthrough::Seat&, playthrough::Rng&,
                playthrough::Keys& keys) override {
        keys.x = -1.0f;
        ++decisions;
    }
    static constexpr long kFrom = 30;
    int decisions = 0;
};

TEST_F(PlaythroughInProcess, AStrategyThatAppliesTakesTheKeys) {
    PlaythroughDriver driver(1);
    auto strategy = std::make_unique<WalkBack>();
    WalkBack* walkBack = strategy.get();
    driver.AddStrategy(std::move(strategy));
    Play(driver, WalkBack::kFrom);
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    ASSERT_NE(quab, nullptr);
    const float before = quab->GetPosition().x;
    Play(driver, 60);
    EXPECT_EQ(walkBack->decisions, 2 * 60) << "both seats, every frame";
    EXPECT_LT(quab->GetPosition().x, before - 1.0f) << driver.WhereItStands();
}

}  // namespace
