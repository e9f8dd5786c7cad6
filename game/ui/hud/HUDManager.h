// The in-level HUD's root: slides the HUD in and out, drops a player indicator on each hero when the set of
// human players changes, opens tutorial cards under itself, and holds the widgets other code reaches
// through it (the combo counter).
// HUDPlayerIndicator is the "P1" / "P2" / "CPU" marker that bobs over a hero for a few seconds, hidden
// while the pause menu is open.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

class HUDComboCounter;
class HUDTutorialSplash;

class HUDManager : public eng::Component {
public:
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float HIDDEN_BARS_Y = 300.0f;

    eng::Ref<eng::Transform> bars;    // the player panels' group; rests at local height 0 when shown
    eng::Ref<HUDComboCounter> combo;  // co-operative moves write their multiplier here
    eng::Ref<eng::Component> subTitlesBG;
    eng::Ref<eng::Transform> extraHud;  // optional second group that slides the other way
    bool IsVisible = true;              // the touch controls and the play state read it

    static HUDManager* instance();  // the manager that woke last; none when the scene has no HUD
    bool visible() const { return IsVisible; }
    void Show();
    void Hide();
    void ShowPlayerIndicatorsOnCharacters();
    void hPlayersChanged(PlayerManager::MODE newMode);
    // Opens the tutorial card of the template at `templatePath` under the HUD; `player` -1 for none. None
    // (logged) when the template or its card is missing. Callers may change the card (its lockHide).
    HUDTutorialSplash* ShowTutorial(std::string_view titleID, std::string_view descriptionID, int player,
                                    float showDelay, std::string_view templatePath, std::string_view animationName);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Slide(float barsY, float extraY);
    static inline eng::Ref<HUDManager> instance_;
};

class HUDPlayerIndicator : public eng::Component {
public:
    eng::Ref<eng::Transform> _target;
    eng::Vec3 offset{0.0f, 200.0f, 0.0f};  // screen units above the hero's mapped point
    bool _initialized = false;

    // A target carries one indicator at most: the newest wins and the older one is destroyed.
    HUDPlayerIndicator* SetTarget(eng::Transform* t);

    void Start() override;
    void LateUpdate() override;

private:
    eng::Routine FadeOut();
    // Target (by its handle key) to the indicator object on it; shared by every indicator, kept across loads.
    static std::map<std::uint64_t, eng::Ref<eng::GameObject>>& existing();
};

}  // namespace zot
