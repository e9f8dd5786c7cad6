// The in-level HUD. Only its visibility is here so far.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class HUDManager : public eng::Component {
public:
    static HUDManager* instance();  // none when the scene has no HUD
    bool visible() const { return visible_; }
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }

    void Awake() override { instance_ = this; }

private:
    static inline eng::Ref<HUDManager> instance_;
    bool visible_ = true;
};

}  // namespace zot
