// The loading scene "LOADING": a tip and a progress bar while the application object loads a level
// behind it, and, when the level is held back, the "press a key" prompt once loading is (nearly) done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class TextMesh;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class LoadingScreen : public eng::Component {
public:
    // Set by the loading sequence before this scene loads.
    static inline bool waitInputAtEnd = true;

    // The bar's fill: its local x scale is the progress 0..1.
    eng::Ref<eng::GameObject> bar;
    eng::Ref<eng::GameObject> textStartContainer;
    eng::Ref<eng::GameObject> loadingText;
    eng::Ref<eng::GameObject> activatingDotsContainer;
    std::vector<std::string> tutorialsIDs;
    eng::Ref<eng::TextMesh> tutorialTitleText;
    eng::Ref<eng::TextMesh> tutorialDescText;
    eng::Ref<eng::SpriteAnimator> tutorialImage;

    float elapsed = 0.0f;

    void OnEnable() override;
    void Update() override;

private:
    bool tipShown_ = false;
};

}  // namespace zot
