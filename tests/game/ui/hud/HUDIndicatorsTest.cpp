// The player indicators that the HUD drops on the heroes when the players change, the minigame that
// takes that change over while it runs, and the pause menu that they keep out of.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/HeroesLevel.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDManager.h"

namespace {

using zot::PlayerManager;

// A minigame item stand-in that records the player changes it is told of.
class PlayersSpy : public zot::LMinigame {
public:
    void hPlayersChanged(int newMode) override { modes.push_back(newMode); }
    std::vector<int> modes;
};

class HUDIndicators : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        eng::GameObject::Create("HUD")->AddComponent<zot::HUDManager>();
        Step();
    }
    static std::size_t Indicators() { return eng::World::FindAll<zot::HUDPlayerIndicator>().size(); }
};

TEST_F(HUDIndicators, APlayersChangeMarksBothHeroesUnlessAMinigameRunsThatTakesItOver) {
    ASSERT_EQ(Indicators(), 0u);
    PlayerManager::gameInstance()->OnChanged.Raise(PlayerManager::MODE::BOTH_PLAYER);
    Step();
    EXPECT_EQ(Indicators(), 2u);

    auto* minigame = eng::GameObject::Create("MG")->AddComponent<PlayersSpy>();
    minigame->Enter();
    ASSERT_EQ(zot::LMinigame::current(), minigame);
    for (zot::HUDPlayerIndicator* i : eng::World::FindAll<zot::HUDPlayerIndicator>()) eng::Destroy(i->gameObject());
    Step();
    PlayerManager::gameInstance()->OnChanged.Raise(PlayerManager::MODE::QUAB_PLAYER_ORVANEL_CPU);
    Step();
    EXPECT_EQ(minigame->modes, std::vector<int>{static_cast<int>(PlayerManager::MODE::QUAB_PLAYER_ORVANEL_CPU)});
    EXPECT_EQ(Indicators(), 0u) << "the minigame places its own, or none";
}

// A player dropped from the pause menu changes the players while the menu is open: the new markers wait
// unseen behind it instead of bobbing over the heroes beside the menu, and show once play goes on.
TEST_F(HUDIndicators, MarkersPlacedDuringThePauseShowOnlyWhenPlayGoesOn) {
    auto shown = [] {
        std::vector<bool> labels;
        for (zot::HUDPlayerIndicator* i : eng::World::FindAll<zot::HUDPlayerIndicator>())
            for (eng::Transform* child : i->transform()->children())
                labels.push_back(child->gameObject()->activeInHierarchy());
        return labels;
    };
    level.game->Pause();
    ASSERT_TRUE(level.game->IsState<zot::GameState_PAUSE>());
    PlayerManager::gameInstance()->OnChanged.Raise(PlayerManager::MODE::QUAB_PLAYER_ORVANEL_CPU);
    Step(3);
    ASSERT_EQ(Indicators(), 2u);
    EXPECT_EQ(shown(), std::vector<bool>(2, false));
    level.game->Resume();
    Step(2);
    EXPECT_EQ(shown(), std::vector<bool>(2, true));
}

}  // namespace
