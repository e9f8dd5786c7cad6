// The stats of a thrower enemy: every few seconds an empty-handed launcher is handed a new item to throw.
#pragma once

#include "engine/core/Object.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

class AddPickableItemOnStart;

class CharacterStats_LAUNCHER : public CharacterStats {
public:
    float itemRespawnTime = 3.0f;

    void Exec() override;

    float itemRespawnTimer() const { return _itemRespawnTimer; }

private:
    // Found at the first due moment, so an item component added after set-up is still seen.
    eng::Ref<AddPickableItemOnStart> _apios;
    float _itemRespawnTimer = 0.0f;
};

}  // namespace zot
