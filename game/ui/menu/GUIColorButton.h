// A colour swatch of the skin selection. Its border turns white while selected; the entry that stands for
// "keep the default colour" (alpha 0) shows a marker instead of a colour.
#pragma once

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "game/save/CharacterSkinSetsLibrary.h"
#include "game/ui/menu/GUISelectableElement.h"

namespace eng {
class SpriteRendererBase;
}

namespace zot {

class GUIColorButton : public GUISelectableElement {
public:
    static inline const eng::Color _colorSelected{1, 1, 1, 1};
    static inline const eng::Color _colorDeselected{0, 0, 0, 1};

    eng::Ref<eng::SpriteRendererBase> border;
    eng::Ref<eng::SpriteRendererBase> quad;  // painted by the skin selection
    eng::Ref<eng::SpriteRendererBase> defaultQuad;
    CharacterSkinSetElementColor color;
    eng::Bounds _bound{{0, 0, 0}, {1, 1, 1}};

    // Shrinks to nothing at once, then grows back over 0.4 s once `delay` seconds have passed.
    void FadeIn(float delay);

    void Start() override;
    eng::Bounds GetBounds() const override { return _bound; }
    void Select() override;
    void Deselect() override;

private:
    eng::Routine GrowAfter(float delay);
};

}  // namespace zot
