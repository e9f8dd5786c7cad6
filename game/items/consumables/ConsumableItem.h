// The consumable: a pickable item that is used up when taken (food, special-meter refills). Eating it
// hands its stat modifiers to the eater; while it lies in the level it follows the camera's zoom.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/camera/CameraManager.h"
#include "game/characters/stats/CharacterStatsModifier.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

// A pickable item that is used up when taken (food, special-meter refills).
class ConsumableItem : public PickableItem {
public:
    enum class CONSUMABLE_STATE : std::int32_t { DEFAULT = 0, CONSUMED = 1 };

    CONSUMABLE_STATE consumableState = CONSUMABLE_STATE::DEFAULT;
    std::string consumeItemAnimation_R;
    std::string consumeItemAnimation_L;
    std::string consumeCharacterAnimation_R = "eat_R";
    std::string consumeCharacterAnimation_L = "eat_L";
    std::vector<CharacterStatsModifier> statsModifiersOnPick;
    std::string consumeItemSfx;
    bool autoDropAfterConsume = false;
    bool autoDestroyAfterConsume = false;
    bool mustBeIgnoredByCPU = false;
    int consumedFx = 0;
    float consumedFxDuration = 0.0f;

    void Initialize() override;
    void OnMyDestroy() override;
    void SetPicked() override;
    void DisableFxOnDefaultState() override;
    void SyncAnimations() override {}
    // A lying consumable grows to half as big again while the view is wide.
    void ZoomStateChanged(const CameraManager::ZoomState* zoom, float duration);
    // Eaten by `character` from hand `hand` (0 right, 1 left): the modifiers go to the eater; false when
    // it was already eaten.
    virtual bool Consume(Character* character, int hand);
    void DropAfterConsume();

private:
    void StopFollowingZoom();
    eng::EventToken _zoomToken = 0;
    eng::Ref<CameraManager> _zoomSource;
};

}  // namespace zot
