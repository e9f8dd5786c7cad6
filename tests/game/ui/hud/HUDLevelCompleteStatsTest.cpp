// The level-complete statistics: the rows come one after the other a quarter second apart, each figure
// counts up in one second whatever its size, and the menu comes with the totals.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/text/TextMesh.h"
#include "game/HeroesLevel.h"
#include "game/ui/hud/HUDLevelCompleteStats.h"

namespace {

using zot::HUDLevelCompleteStats;
using zot::HUDLevelCompleteStatsEntry;

class StatsLevel : public test::HeroesLevel {
protected:
    eng::TextMesh* Text(const char* name, eng::Transform* parent) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetParent(parent);
        return go->AddComponent<eng::TextMesh>();
    }
    void MakeRow(HUDLevelCompleteStatsEntry& e, eng::Transform* parent) {
        eng::GameObject* root = eng::GameObject::Create("Row");
        root->transform()->SetParent(parent);
        e.root = root;
        e.quabText = Text("Q", root->transform());
        e.orvanelText = Text("O", root->transform());
    }
};

TEST_F(StatsLevel, RowsComeInTurnAndCountUpInOneSecond) {
    Build();
    quab->stats->attacksQTY = 40;
    quab->stats->hitsQTY = 12;
    quab->stats->consumedPowerupQTY = 2;
    orvanel->stats->attacksQTY = 3;
    orvanel->stats->hitsQTY = 9;  // a negative total

    eng::GameObject* go = eng::GameObject::Create("Stats");
    go->SetActive(false);  // wakes once its rows are in
    auto* stats = go->AddComponent<HUDLevelCompleteStats>();
    HUDLevelCompleteStatsEntry* rows[] = {&stats->attacks, &stats->damages, &stats->powerups, &stats->points,
                                          &stats->totals};
    for (HUDLevelCompleteStatsEntry* r : rows) MakeRow(*r, go->transform());
    eng::GameObject* timePanel = eng::GameObject::Create("Time");
    timePanel->transform()->SetParent(go->transform());
    stats->time_MM = Text("MM", timePanel->transform());
    stats->time_SS = Text("SS", timePanel->transform());
    eng::GameObject* menu = eng::GameObject::Create("Menu");
    menu->SetActive(false);
    stats->menu = menu;
    level.game->playTime = 754.8f;
    go->SetActive(true);
    Step(1, 0.01f);
    for (HUDLevelCompleteStatsEntry* r : rows) EXPECT_FALSE(r->root->activeSelf()) << "hidden on waking";

    stats->Show();
    EXPECT_EQ(stats->time_MM->text(), "12");
    EXPECT_EQ(stats->time_SS->text(), "34");
    // Row i shows at 0.25 s × (i + 1); sample each between its time and the next.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Step(i == 0 ? 20 : 13, 0.01f);  // 0.05 s before its time
        EXPECT_FALSE(rows[i]->root->activeSelf());
        Step(12, 0.01f);  // 0.07 s after: each wait resumes on the frame after it ends
        EXPECT_TRUE(rows[i]->root->activeSelf());
        EXPECT_EQ(menu->activeSelf(), i == 4) << "the menu comes with the totals";
    }
    Step(22, 0.01f);
    // The attacks row started counting 0.3 s after it showed (0.55 s); half way it reads about half.
    // Now at 1.50 s: 0.95 s into its count.
    const std::string mid = stats->attacks.quabText->text();
    ASSERT_EQ(mid.front(), '+');
    const int shown = std::stoi(mid.substr(1));
    EXPECT_GT(shown, 30);
    EXPECT_LT(shown, 40);
    Step(15, 0.01f);  // a frame or two of latency on top of the second
    EXPECT_EQ(stats->attacks.quabText->text(), "+40");
    EXPECT_EQ(stats->attacks.orvanelText->text(), "+3");
    Step(150, 0.01f);
    EXPECT_EQ(stats->totals.quabText->text(), "+30") << "40 attacks + 2 power-ups - 12 hits";
    EXPECT_EQ(stats->totals.orvanelText->text(), "+-6") << "written at once, the sign after the plus";
    EXPECT_EQ(stats->damages.quabText->text(), "+12");
}

}  // namespace
