// The party's final standings, as the results scene shows them: each seat counts its points up, then
// shows its place and that place's trophy; places are never shared.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/core/Main.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/party/PartyGame_FinalResults.h"
#include "support/DirectLevelRun.h"

namespace {

class FinalResults : public test::DirectLevelRun {
protected:
    FinalResults() : DirectLevelRun("zot-party-final") {}
};

TEST_F(FinalResults, EachSeatShowsItsPlaceAndThatPlacesTrophy) {
    // All different, with the winner away from the first seat and one seat at zero, so places that
    // merely followed the seat order would fail.
    const int scores[4] = {5, 12, 0, 9};
    // The scores are written before the scene loads, because its seats count up to them.
    for (int s = 0; s < 4; ++s) zot::PlayerManager::player(s).score = scores[s];
    ASSERT_TRUE(eng::SceneManager::LoadScene("MG_PARTYGAME_RESULTS"));
    Step(1, 0.02f);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
    // The longest count takes 1 + 12 * 0.111 + 0.333, about 2.67 s, and 150 frames of 0.02 s give
    // 3 s.
    Step(150, 0.02f);  // 1 s + 12 points of 0.111 s + 0.333 s, and some
    const char* expected[4][2] = {{"3rd", "trophy_3"}, {"1st", "trophy_1"}, {"4th", "trophy_4"}, {"2nd", "trophy_2"}};
    for (int s = 0; s < 4; ++s) {
        eng::GameObject* panel = eng::World::FindByName("P" + std::to_string(s + 1));
        ASSERT_NE(panel, nullptr) << s;
        auto* p = panel->GetComponent<zot::PartyGame_FinalResults_Player>();
        ASSERT_NE(p, nullptr) << s;
        EXPECT_EQ(p->scoreText->text(), std::to_string(scores[s])) << s;
        EXPECT_EQ(p->placeText->text(), expected[s][0]) << s;
        // The trophy must be showing by now; its sprite name alone would not prove that.
        ASSERT_TRUE(p->trophy->gameObject()->activeInHierarchy()) << s;
        EXPECT_EQ(p->trophy->CurrentSpriteName(), expected[s][1]) << s;
    }
}

TEST_F(FinalResults, EqualScoresStillGiveFourPlaces) {
    for (int s = 0; s < 4; ++s) zot::PlayerManager::player(s).score = 2;
    ASSERT_TRUE(eng::SceneManager::LoadScene("MG_PARTYGAME_RESULTS"));
    // Two points need only 1 + 2 * 0.111 + 0.333, about 1.56 s, so 2 s are enough here.
    Step(100, 0.02f);
    // A set drops duplicates, so a shared place would leave fewer than four entries. Which seat
    // gets which place is left open.
    std::set<std::string> places;
    for (int s = 0; s < 4; ++s)
        places.insert(eng::World::FindByName("P" + std::to_string(s + 1))
                          ->GetComponent<zot::PartyGame_FinalResults_Player>()
                          ->placeText->text());
    EXPECT_EQ(places, (std::set<std::string>{"1st", "2nd", "3rd", "4th"}));
}

TEST_F(FinalResults, AControllerPulledOutEndsThePartyForTheMainMenu) {
    ASSERT_TRUE(eng::SceneManager::LoadScene("MG_PARTYGAME_RESULTS"));
    Step(5, 0.02f);
    auto* results = eng::World::FindAll<zot::PartyGame_FinalResults>().at(0);
    // The results must be listening before the event is raised, or raising it would reach nobody.
    EXPECT_TRUE(results->gamePadEventAdded());
    zot::Main::OnGamePadDisconnection().Raise();
    // The change of scene is given a few frames to happen, 0.2 s in all.
    Step(10, 0.02f);
    EXPECT_NE(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
}

}  // namespace
