// The party's chain: a list cut to the chain length (shuffled first, or in its order) plays each of its
// scenes once and then the final results; a forced scene goes first without touching the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "game/minigames/party/PartyGameManager.h"
#include "support/EngineFixture.h"
#include "support/PartyLoads.h"

namespace {

using zot::PartyGameManager;

// Each test builds a manager on an inactive object, sets the party mode, then activates it:
// activation fits the list to the chain length and loads the first scene, and each LoadNextScene
// call loads one more until the results scene. The scenes loaded are read back from the fixture's
// record. The mode, the forced scene and the instance are static, so they are reset after each
// test.
class PartyChain : public test::EngineFixture {
protected:
    void TearDown() override {
        // Goes before the base teardown, while the engine the manager lives in is still up.
        PartyGameManager::DestroyInstance();
        PartyGameManager::partyGameMode = PartyGameManager::MODE::SINGLE;
        // Left set, this name would open the chain of the next test too.
        PartyGameManager::forceMinigameSceneName.clear();
        EngineFixture::TearDown();
    }
    // The scenes loaded so far, in order (the scenes themselves do not exist here).
    std::vector<std::string> Loaded() const { return test::PartyLoads(infos); }
    PartyGameManager* Manager(std::vector<std::string> list, int length, bool randomize = true) {
        auto* go = eng::GameObject::Create("PartyGameManager");
        // Inactive before the component is added, so that the manager does not start until its
        // list, length and shuffle flag are in place; the test activates it when ready.
        go->SetActive(false);
        auto* m = go->AddComponent<PartyGameManager>();
        m->partyameSceneList = std::move(list);
        m->minigameChainLenght = length;
        m->randomize = randomize;
        return m;
    }
};

TEST_F(PartyChain, AChainPlaysDistinctScenesOfTheListThenTheFinalResults) {
    PartyGameManager::partyGameMode = PartyGameManager::MODE::SEQUENCE;
    const std::vector<std::string> all{"A", "B", "C", "D", "E", "F"};
    PartyGameManager* m = Manager(all, 3);
    // Loads the first scene and takes it off the list, so two of the three are left when the loop
    // starts.
    m->gameObject()->SetActive(true);  // the party menu's go
    EXPECT_EQ(PartyGameManager::instance(), m);
    std::vector<std::string> progress;
    for (int i = 0; i < 3; ++i) {
        // Read before the next load: 3 - 2 gives "1/3", then 3 - 1 gives "2/3" and 3 - 0 gives
        // "3/3". The third call finds the list empty and loads the results.
        progress.push_back(std::to_string(m->minigameChainLenght - static_cast<int>(m->partyameSceneList.size())) +
                           "/" + std::to_string(m->minigameChainLenght));
        m->LoadNextScene();
    }
    const std::vector<std::string> loaded = Loaded();
    ASSERT_EQ(loaded.size(), 4u);
    EXPECT_EQ(loaded.back(), PartyGameManager::RESULTS_SCENE);
    // The set drops repeats, so a size of 3 proves the scenes distinct; which three they are
    // depends on the shuffle.
    const std::set<std::string> played(loaded.begin(), loaded.end() - 1);
    EXPECT_EQ(played.size(), 3u);
    for (const std::string& s : played) EXPECT_NE(std::find(all.begin(), all.end(), s), all.end()) << s;
    EXPECT_EQ(progress, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
}

TEST_F(PartyChain, InListOrderWithoutShuffleAndAForcedSceneFirst) {
    PartyGameManager::partyGameMode = PartyGameManager::MODE::SEQUENCE;
    PartyGameManager::forceMinigameSceneName = "X";
    // A length of 0 takes the whole list, so the chain length becomes 2.
    PartyGameManager* m = Manager({"A", "B"}, 0, false);
    m->gameObject()->SetActive(true);
    EXPECT_EQ(m->minigameChainLenght, 2);
    EXPECT_EQ(m->partyameSceneList.size(), 2u) << "the forced scene leaves the list whole";
    // X was loaded on activation, so these three calls load A, B and the results.
    m->LoadNextScene();
    m->LoadNextScene();
    m->LoadNextScene();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"X", "A", "B", PartyGameManager::RESULTS_SCENE}));
}

TEST_F(PartyChain, AnOrderedChainShorterThanTheListPlaysItsFirstScenes) {
    PartyGameManager::partyGameMode = PartyGameManager::MODE::SEQUENCE;
    PartyGameManager* m = Manager({"A", "B", "C", "D"}, 2, false);
    // Cuts the list to A and B and loads A; C and D never play.
    m->gameObject()->SetActive(true);
    std::vector<std::string> progress;
    for (int i = 0; i < 2; ++i) {
        progress.push_back(std::to_string(m->minigameChainLenght - static_cast<int>(m->partyameSceneList.size())) +
                           "/" + std::to_string(m->minigameChainLenght));
        m->LoadNextScene();
    }
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"A", "B", PartyGameManager::RESULTS_SCENE}));
    EXPECT_EQ(progress, (std::vector<std::string>{"1/2", "2/2"})) << "what the results board shows";
}

TEST_F(PartyChain, ASecondManagerReplacesTheFirst) {
    PartyGameManager* first = Manager({"A"}, 0);
    first->gameObject()->SetActive(true);
    // A raw pointer could not tell that the object is gone; the Ref compares equal to null once it
    // is destroyed.
    eng::Ref<eng::GameObject> old(first->gameObject());
    PartyGameManager* second = Manager({"B"}, 0);
    second->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(PartyGameManager::instance(), second);
    EXPECT_TRUE(old == nullptr);
}

}  // namespace
