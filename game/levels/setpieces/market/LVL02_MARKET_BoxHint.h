// The market's push box: a ghost outline shows where the box has to go once a hero has pushed it for a
// while, fades out when the box gets there and, when asked to, snaps the box into its place and ends the
// push. On the hardest difficulty the outline is never shown and nothing snaps.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class DraggableItem;

class LVL02_MARKET_BoxHint : public eng::Component {
public:
    static constexpr float kShownOpacity = 0.5f;

    eng::Ref<DraggableItem> draggableBox;
    eng::Ref<eng::GameObject> ghostBox;                     // the target outline
    std::vector<eng::Ref<eng::SpriteRendererBase>> ghosts;  // faded together
    float hideInDistance = 0.25f;                           // the box counts as placed this close to the outline
    float startDelay = 6.0f;                                // seconds of pushing, all told, before the outline shows
    bool onReachDisable = true;                             // once placed, the outline stays hidden
    bool onReachSnap = false;                               // snap the box into place and stop
    bool _reachDisable = false;
    float a = 0.0f;  // the outline's opacity now

    bool CanShowHint() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace zot
