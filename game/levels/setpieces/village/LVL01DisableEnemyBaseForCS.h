// Makes a placed enemy inert while a cutscene uses it: no walking, no orders, no states of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/Character.h"

namespace zot {

class LVL01DisableEnemyBaseForCS : public eng::Component {
public:
    eng::Ref<Character> character;

    void OnEnable() override;
};

}  // namespace zot
