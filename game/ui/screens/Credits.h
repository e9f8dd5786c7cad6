// The credits scene "CREDITS_ZOT2": the text scrolls up at a steady speed, the player can push it back
// and forth with the menu stick or a drag, one group of names comes in a new order each time, and the
// scene fades back to the main menu once the text has passed its end or confirm or abort is pressed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class Credits : public eng::Component {
public:
    eng::Ref<eng::GameObject> text;
    float speed = 30.0f;
    eng::Ref<eng::Transform> endPosition;
    std::vector<std::string> codersNames;
    std::vector<eng::Ref<eng::TextMesh>> codersTexts;
    float mobileScrollSensitivity = 1.0f;
    eng::Vec3 lastPointerPos;
    bool scrolling = false;
    bool enableFade = true;
    // A full-screen quad over everything, tinted black.
    eng::Ref<eng::SpriteRendererBase> fadePanel;
    float fadeInLenght = 1.0f;
    float fadeOutLenght = 1.0f;
    float time = 0.0f;
    bool toMainMenu = false;

    void FadeOut();
    void FadeIn();
    void BackToMainMenu();
    // Shuffles the names with a generator seeded by the clock's minute plus second.
    void Swizzle();
    void Swizzle(int seed);
    static bool checkMobileControllerConnected();

    void Awake() override;
    void Update() override;

private:
    eng::Routine Leave();
    void FadeTo(float alpha, float seconds);

    float fadeFrom_ = 0.0f, fadeTo_ = 0.0f, fadeLength_ = 0.0f, fadeElapsed_ = 0.0f;
};

}  // namespace zot
