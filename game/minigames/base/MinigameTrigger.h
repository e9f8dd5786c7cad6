// The walk-in zone of a minigame inside a story level: which heroes may enter it. It is known to the
// level manager while it is enabled. The zone's own behaviour comes with the in-level minigames.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace zot {

class MinigameTrigger : public eng::Component {
public:
    enum class MinigameTriggerType : std::int32_t { QuabAndOrvanel = 0, Quab = 1, Orvanel = 2, QuabOrOrvanel = 3 };

    MinigameTriggerType triggerType = MinigameTriggerType::QuabAndOrvanel;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zot
