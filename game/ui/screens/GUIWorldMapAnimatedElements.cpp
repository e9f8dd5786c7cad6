/*
 * Chooses which vehicle pictures the world map shows, from the unlocked levels and the level being
 * left. Awake hands the current level to Choose, which only switches pictures on. It therefore
 * relies on them all starting switched off, and a second call with other progress would add
 * pictures to those already showing.
 */
#include "game/ui/screens/GUIWorldMapAnimatedElements.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/StoryBoard.h"
#include "game/save/GameConfig.h"

namespace zot {

namespace {

void Show(const eng::Ref<eng::GameObject>& picture) {
    if (eng::GameObject* go = picture.Get()) go->SetActive(true);
}

}  // namespace

// Without a config, or with an ID the config does not know, the level counts as locked.
bool GUIWorldMapAnimatedElements::IsUnlocked(std::string_view levelID) {
    GameConfig* config = GameConfig::instance();
    const GameConfig::Level* level = config ? config->GetLevelByID(levelID) : nullptr;
    return level && level->unlocked;
}

void GUIWorldMapAnimatedElements::Awake() { Choose(StoryBoard::GetCurrentLevelID()); }

void GUIWorldMapAnimatedElements::Choose(std::string_view c) {
    // The banana boat sails from the village to the market; before the village it has no story yet.
    if (IsUnlocked("LVL01_VILLAGE")) {
        // The destination is tested first: once the market is unlocked the boat is parked at its
        // end, even when the village is the level being left.
        if (IsUnlocked("LVL02_MARKET")) Show(bananaBoat_static_end);
        else if (c == "LVL01_VILLAGE") Show(bananaBoat_move);
        else Show(bananaBoat_static_start);
    }
    // The helicopter takes the heroes from the estate to the agency, the motorcycles away from it.
    if (IsUnlocked("LVL04_CIA")) Show(helicopter_static_end);
    else if (c == "LVL03_ESTATE") Show(helicopter_move);
    // This test stands apart from the helicopter's, so leaving the agency once it is unlocked
    // shows the parked helicopter and the moving motorcycles together.
    if (c == "LVL04_CIA") Show(motorcycles_move);
    // The airboat crosses from the military base to the island.
    if (IsUnlocked("LVL10_CUBA")) Show(airBoat_static_end);
    else if (c == "LVL09_MILITARYBASE") Show(airBoat_move);
    else Show(airBoat_static_start);
}

static const auto kReg = eng::Register<GUIWorldMapAnimatedElements>("GUIWorldMapAnimatedElements")
                             .Field("bananaBoat_static_start", &GUIWorldMapAnimatedElements::bananaBoat_static_start)
                             .Field("bananaBoat_static_end", &GUIWorldMapAnimatedElements::bananaBoat_static_end)
                             .Field("bananaBoat_move", &GUIWorldMapAnimatedElements::bananaBoat_move)
                             .Field("helicopter_static_end", &GUIWorldMapAnimatedElements::helicopter_static_end)
                             .Field("helicopter_move", &GUIWorldMapAnimatedElements::helicopter_move)
                             .Field("motorcycles_move", &GUIWorldMapAnimatedElements::motorcycles_move)
                             .Field("airBoat_static_start", &GUIWorldMapAnimatedElements::airBoat_static_start)
                             .Field("airBoat_static_end", &GUIWorldMapAnimatedElements::airBoat_static_end)
                             .Field("airBoat_move", &GUIWorldMapAnimatedElements::airBoat_move);

}  // namespace zot
