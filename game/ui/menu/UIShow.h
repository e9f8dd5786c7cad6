// Fades an interface object in and out: every image and text of the object and its children goes to
// full alpha over a second on Show and to nothing on Hide (which counts real time, so that prompts
// shown over the pause screen still go away).
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace eng {
class TextMesh;
class UIGraphic;
}  // namespace eng

namespace zot {

class UIShow : public eng::Component {
public:
    static constexpr float FADE_TIME = 1.0f;

    bool ShowOnEnable = false;
    // How long whoever hides the group waits for the fade before switching its object off.
    float DurationHide = 1.0f;

    void Show();
    void Hide();
    bool initialized() const { return initialized_; }

    void OnEnable() override;
    void Start() override;

private:
    // Once: collects the graphics and hides them.
    void Init();
    void FadeAll(float alpha, bool unscaled);
    bool initialized_ = false;
    std::vector<eng::Ref<eng::UIGraphic>> graphics_;  // interface texts and images, own ones included
    std::vector<eng::Ref<eng::TextMesh>> texts3D_;
};

}  // namespace zot
