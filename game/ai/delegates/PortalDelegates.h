// Delegates that take the partner through doors after the other hero: a door portal it walks to and
// opens, and the portal follower, which notes which door each hero took and follows the other hero
// through it once he cannot be reached on foot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"

namespace zot {

class AIScriptDelegate_PortalDoor : public AIScriptDelegate {
public:
    enum class STATE_DOOR : std::int32_t { MOVETO_DOOR = 0, OPEN = 1, IDLE = 2 };

    eng::Ref<InteractiveItem> portalDoorItem;
    std::int32_t ladderInteractionPointIndex = 0;
    std::unique_ptr<MOVETO_OBJECT> _moveToDoor;
    STATE_DOOR _state = STATE_DOOR::MOVETO_DOOR;

    bool ProcessAI(AIContext& context) override;
};

class AIScriptDelegate_PortalItem : public AIScriptDelegate {
public:
    // Portals; those with the IPortalDevice contract are also opened to computer-driven players while a
    // hero uses them.
    std::vector<eng::Ref<InteractiveItem>> doors;
    eng::RefMap<Character, eng::Ref<InteractiveItem>> charDoors;
    eng::Ref<InteractiveItem> _targetDoor;
    std::unique_ptr<MOVETO_OBJECT> _moveToDoor;
    eng::Ref<Character> _lastFriend;

    bool ProcessAI(AIContext& context) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Heroes joined, left or switched: the collider is switched off and on so that whoever stands in it
    // is reported as entering again.
    void OnPlayersChanged();
    eng::EventToken _playersChanged = 0;
    bool _subscribed = false;
};

}  // namespace zot
