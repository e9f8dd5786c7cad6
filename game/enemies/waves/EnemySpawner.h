#pragma once

#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace zot {

// Brings an enemy in at its own place, from scene events.
class EnemySpawner : public eng::Component {
public:
    bool setupAI = true;
    void Spawn(eng::GameObject* enemy);
};

// The "Main" chart of the folder a commander's chart name starts with ("EnemyBase/Idle" -> "EnemyBase/Main").
std::string MainChartOf(const std::string& templateName);

}  // namespace zot
