// The statistics panel of the level-complete screen: the play time, then five rows of per-hero figures that
// count up one after the other with a punch each, and finally the screen's menu.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/text/TextMesh.h"

namespace zot {

class CharacterStats;
class HUDLevelCompleteStats;

struct HUDLevelCompleteStatsEntry {
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::TextMesh> quabText, orvanelText;
    float _quabValue = 0.0f, _orvanelValue = 0.0f;
    eng::Ref<HUDLevelCompleteStats> _parent;
    std::string suffix = "+";  // written in front of each figure

    void Show(HUDLevelCompleteStats* parent, float quabValue, float orvanelValue);
    void Hide();
};

class HUDLevelCompleteStats : public eng::Component {
public:
    HUDLevelCompleteStatsEntry attacks, damages, powerups, points, totals;
    eng::Ref<eng::TextMesh> time_MM, time_SS;
    eng::Ref<eng::GameObject> menu;

    // "12", "34" for 754.8 s.
    static std::string TwoDigits(int v);
    // Banked score + attacks + power-ups − hits taken.
    static float Total(const CharacterStats& s);
    void Show();

    void Awake() override;

    static eng::Routine Count(eng::Ref<eng::TextMesh> label, std::string suffix, float target);
    static eng::Routine Row(HUDLevelCompleteStatsEntry* entry);

private:
    eng::Routine Counting();
};

}  // namespace zot
