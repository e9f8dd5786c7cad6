// The leaderboards screen of the main menu: a switcher over the global board and the boards of the
// unlocked levels, and the top rows of the board chosen. While a board is being fetched the switcher is
// locked, so only one request is ever outstanding.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIContainer.h"

namespace eng {
class GameObject;
class TextMesh;
class Transform;
struct LeaderboardEntry;
}  // namespace eng

namespace zot {

class GUILeaderboardEntry : public eng::Component {
public:
    enum class TYPE { POINTS = 0, TIME = 1 };

    TYPE scoreType = TYPE::POINTS;
    eng::Ref<eng::TextMesh> rank;
    eng::Ref<eng::TextMesh> playerName;
    eng::Ref<eng::TextMesh> score;

    void SetEntryScore(const eng::LeaderboardEntry& s);
    // Also writes the shadow copy: the first child's text, when it has one.
    static void SetText(eng::TextMesh* textMesh, const std::string& text);
};

class GUILeaderboardContainer : public GUIVerticalMenu {
public:
    // The board whose times are in hundredths of a second; every other board counts points.
    static constexpr const char* kTimeBoard = "LVL_DUNEBUGGY";
    static constexpr int kMaxRows = 11;

    eng::Ref<GUIEnumButton> leaderboardSwitcher;
    eng::Ref<GUIButton> loading;
    eng::Ref<GUILeaderboardEntry> entryPrefab;  // an inactive row of the scene, copied per score
    eng::Ref<eng::Transform> listRoot;
    eng::Ref<eng::GameObject> flags;
    eng::Ref<eng::GameObject> noScores;  // shown when a board answers with no score at all

    bool fetching() const { return fetching_; }

    void Open() override;
    void Close(bool disable) override;
    void OnDestroy() override;

    void RequestLeaderboard(std::string name);
    void hLeaderboardSwitch(GUISelectableElement* element);

private:
    void ShowScores(const std::string& name, const std::vector<eng::LeaderboardEntry>& scores);

    eng::EventToken switchToken_ = 0;
    std::uint32_t request_ = 0;  // answers to older requests are dropped
    bool fetching_ = false;
};

}  // namespace zot
