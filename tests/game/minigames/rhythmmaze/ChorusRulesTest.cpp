// The rhythm maze's pure rules: reading a layout (line ends, trailing commas, the row order, refusals),
// the song's marker keys, and the path planner's search on a graph laid out like the choir.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "game/minigames/rhythmmaze/Graph.h"
#include "game/minigames/rhythmmaze/MGChorus.h"
#include "game/minigames/rhythmmaze/MGChorusAI.h"
#include "game/minigames/rhythmmaze/MGChorusLayout.h"
#include "support/EngineFixture.h"

namespace {

using zot::MGChorusLayout;

std::string Rows(const std::string& first, const std::string& eol, bool trailingComma) {
    std::string out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 16; ++c) {
            const std::string v = (r == 0 && c == 0) ? first : (r == 3 && c == 0 ? "1" : "0");
            out += v;
            if (c < 15 || trailingComma || r < 3) out += ",";
        }
        out += eol;
    }
    return out;
}

TEST(ChorusLayout, ReadsRowsTopFirstWithEitherLineEndAndRefusesHalfLayouts) {
    struct Case {
        std::string text;
        bool ok;
        int topLeft;  // the code read for row 3, column 0
    };
    const Case cases[] = {
        {Rows("7", "\n", true), true, 7},
        {Rows("7", "\r\n", true), true, 7},
        {Rows(" -2 ", "", false), true, -2},
        {Rows("+5", "\n", false), true, 5},
        {Rows("x", "\n", true), false, 0},    // not an integer
        {Rows("1.5", "\n", true), false, 0},  // nor this
        {"0,0,0", false, 0},                  // too few
        {"", false, 0},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto codes = MGChorusLayout::Parse(c.text, &why);
        ASSERT_EQ(codes.has_value(), c.ok) << c.text << " " << why;
        if (!codes) continue;
        EXPECT_EQ((*codes)[3][0], c.topLeft) << c.text;
        EXPECT_EQ((*codes)[0][0], 1) << c.text;  // the 49th value is the bottom row's first
        EXPECT_EQ((*codes)[2][5], 0) << c.text;
    }
    // A line break with no comma joins the last value of a line and the first of the next: one value
    // short, so the whole layout is refused.
    std::string noComma;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 16; ++c) noComma += std::string("0") + (c < 15 ? "," : "");
        noComma += "\n";
    }
    EXPECT_FALSE(MGChorusLayout::Parse(noComma).has_value());
    // Values past the 64th are ignored.
    EXPECT_TRUE(MGChorusLayout::Parse(Rows("0", "\n", true) + "9,9,zz").has_value());
}

TEST(ChorusLayout, EveryShippedLayoutReadsAndKeepsThePlayersStartSlotsFree) {
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(eng::Resources::Exists(MGChorusLayout::PathOf(n))) << n;
        const auto text = eng::Resources::Load<eng::TextResource>(MGChorusLayout::PathOf(n));
        ASSERT_TRUE(text);
        const auto codes = MGChorusLayout::Parse(text->text);
        ASSERT_TRUE(codes.has_value()) << n;
        for (auto [r, c] : {std::pair{0, 0}, {3, 0}, {1, 15}, {3, 15}}) EXPECT_EQ((*codes)[r][c], 0) << n;
    }
}

TEST(ChorusMarkers, KeysAreTrimmedLowerCaseAndBeatsAre32BitIntegers) {
    EXPECT_EQ(zot::MGChorus::MarkerKey(" 12 "), "12");
    EXPECT_EQ(zot::MGChorus::MarkerKey("End"), "end");
    EXPECT_EQ(zot::MGChorus::MarkerKey(" Quab_Hey B "), "quab_hey b");
    EXPECT_TRUE(zot::MGChorus::IsBeatKey("12"));
    EXPECT_TRUE(zot::MGChorus::IsBeatKey("-3"));
    EXPECT_TRUE(zot::MGChorus::IsBeatKey("+3"));
    EXPECT_FALSE(zot::MGChorus::IsBeatKey("12a"));
    EXPECT_FALSE(zot::MGChorus::IsBeatKey("99999999999"));
    EXPECT_FALSE(zot::MGChorus::IsBeatKey(""));
    EXPECT_FALSE(zot::MGChorus::IsBeatKey("pre move"));
}

// A choir-shaped graph: 64 slot nodes 3.75 apart joined along rows and columns, the right and the left
// destination beyond the goal columns.
class ChorusGraph : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = eng::GameObject::Create("Graph");
        graph = go->AddComponent<zot::Graph>();
        for (int k = 0; k < 66; ++k) {
            auto* n = eng::GameObject::Create("N" + std::to_string(k));
            nodes[k] = n->AddComponent<zot::Node>();
            graph->m_Nodes.emplace_back(nodes[k]);
            const float x = k < 64 ? 3.75f * static_cast<float>(k % 16) : (k == 64 ? 63.75f : -7.5f);
            const float y = k < 64 ? 3.75f * static_cast<float>(k / 16) : 5.0f;
            n->transform()->SetPosition(eng::Vec3(x, y, 0));
        }
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 16; ++c) {
                zot::Node* n = At(r, c);
                if (c < 15) n->m_Connections.emplace_back(At(r, c + 1));
                if (c > 0) n->m_Connections.emplace_back(At(r, c - 1));
                if (r < 3) n->m_Connections.emplace_back(At(r + 1, c));
                if (r > 0) n->m_Connections.emplace_back(At(r - 1, c));
                if (c == 15) n->m_Connections.emplace_back(nodes[64]);
                if (c == 0) n->m_Connections.emplace_back(nodes[65]);
            }
        auto* p = eng::GameObject::Create("Planner");
        planner = p->AddComponent<zot::MGChorusAI>();
        planner->fullGraph = go;
    }
    zot::Node* At(int r, int c) { return nodes[16 * r + c]; }
    zot::Graph* graph = nullptr;
    zot::MGChorusAI* planner = nullptr;
    zot::Node* nodes[66] = {};
};

TEST_F(ChorusGraph, PathsLeanToTheGoalStepAroundObstaclesAndFailWhereNoneLeads) {
    // A free choir: straight along row 0 to the right destination.
    auto free = planner->FindPath(At(0, 0), true);
    ASSERT_TRUE(free.has_value());
    ASSERT_EQ(free->m_Nodes.size(), 17u);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(free->m_Nodes[static_cast<std::size_t>(c)].Get(), At(0, c));
    EXPECT_EQ(free->m_Nodes.back().Get(), nodes[64]);

    // An obstacle at row 0, column 5: one step up (cost 1) before it, then row 1 to the end.
    At(0, 5)->busy = true;
    auto detour = planner->FindPath(At(0, 0), true);
    ASSERT_TRUE(detour.has_value());
    int ups = 0, downs = 0;
    for (std::size_t i = 1; i + 1 < detour->m_Nodes.size(); ++i) {
        const float dy =
            detour->m_Nodes[i]->transform()->position().y - detour->m_Nodes[i - 1]->transform()->position().y;
        ups += dy > 0;
        downs += dy < 0;
        EXPECT_NE(detour->m_Nodes[i].Get(), At(0, 5));
    }
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 0);

    // A wall across every row of column 8: no path.
    for (int r = 0; r < 4; ++r) At(r, 8)->busy = true;
    EXPECT_FALSE(planner->FindPath(At(0, 0), true).has_value());
    // The left destination is still reachable from the same side.
    EXPECT_TRUE(planner->FindPath(At(0, 3), false).has_value());

    // Start at the destination: none. A busy destination: an empty path.
    EXPECT_FALSE(planner->FindPath(nodes[64], true).has_value());
    nodes[65]->busy = true;
    auto empty = planner->FindPath(At(0, 3), false);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->m_Nodes.empty());
}

}  // namespace
