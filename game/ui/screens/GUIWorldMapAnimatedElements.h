// The vehicles of the journey on the world map: for each leg a picture parked at its start, one parked at
// its end and one of it on its way. When the map first opens, one of each is switched on from the player's
// progress and the level being left, so that the map shows the boat leaving the village right after it.
// Every picture waits switched off in the scene until chosen.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace zot {

class GUIWorldMapAnimatedElements : public eng::Component {
public:
    eng::Ref<eng::GameObject> bananaBoat_static_start;
    eng::Ref<eng::GameObject> bananaBoat_static_end;
    eng::Ref<eng::GameObject> bananaBoat_move;
    eng::Ref<eng::GameObject> helicopter_static_end;
    eng::Ref<eng::GameObject> helicopter_move;
    eng::Ref<eng::GameObject> motorcycles_move;
    eng::Ref<eng::GameObject> airBoat_static_start;
    eng::Ref<eng::GameObject> airBoat_static_end;
    eng::Ref<eng::GameObject> airBoat_move;

    void Awake() override;
    // The pictures for the level `currentLevelID` (empty outside a level) and the progress as it stands.
    void Choose(std::string_view currentLevelID);

    // Whether the progress document has the level and it is unlocked.
    static bool IsUnlocked(std::string_view levelID);
};

}  // namespace zot
