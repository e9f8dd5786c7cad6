// The value bar.
#include "game/ui/menu/Zot2UIBar.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/text/UI.h"

namespace zot {
namespace {

const auto kReg = eng::Register<Zot2UIBar, eng::Component>("Zot2UIBar")
                      .Field("barImage", &Zot2UIBar::barImage)
                      .Field("gradient", &Zot2UIBar::gradient)
                      .Field("maxValue", &Zot2UIBar::maxValue)
                      .Field("vertical", &Zot2UIBar::vertical)
                      .Method("SetValue", &Zot2UIBar::SetValue);

}  // namespace

void Zot2UIBar::SetValue(float v) {
    // Stored before the image checks, so Value() answers even without an image. v is used as
    // given: 0.25 with maxValue 400 makes a bar 100 long.
    value_ = v;
    eng::UIImage* image = barImage.Get();
    if (!image) return;
    image->SetColor(gradient.Evaluate(v));
    eng::UIRect* rect = image->GetComponent<eng::UIRect>();
    if (!rect) return;
    // Starts from the current size so that the axis the bar does not use keeps its extent.
    eng::Vec2 size = rect->size();
    if (vertical) size.y = maxValue * v;
    else size.x = maxValue * v;
    rect->SetSize(size);
}

}  // namespace zot
