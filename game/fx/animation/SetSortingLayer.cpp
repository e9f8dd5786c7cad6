// The order is set in Awake as well, so the first frame already draws in the start order.
#include "game/fx/animation/SetSortingLayer.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace zot {

void SetSortingLayer::Awake() {
    if (!sprite) sprite = GetComponent<eng::ToolkitSprite>();
    if (eng::ToolkitSprite* s = sprite.Get()) s->SetSortingOrder(startOrder);
}

void SetSortingLayer::Start() {
    if (!sprite) sprite = GetComponent<eng::ToolkitSprite>();
    if (eng::ToolkitSprite* s = sprite.Get()) s->SetSortingOrder(startOrder);
}

void SetSortingLayer::Update() {
    if (eng::ToolkitSprite* s = sprite.Get()) s->SetSortingOrder(static_cast<int>(sortingOrder));
}

static const auto kRegSorting = eng::Register<SetSortingLayer, eng::Component>("SetSortingLayer")
                                    .Field("sprite", &SetSortingLayer::sprite)
                                    .Field("startOrder", &SetSortingLayer::startOrder)
                                    .Field("sortingOrder", &SetSortingLayer::sortingOrder);

}  // namespace zot
