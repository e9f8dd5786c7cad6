// The end screen a level can lead to: both heroes go to the computer and cannot be beaten here, the
// arcade lights blink along a curve, and three buttons lead back to the main menu, to the credits or to
// the game's store page.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Curve.h"

namespace eng {
class Renderer;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class Game;

class WishlistSplash : public eng::Component {
public:
    enum class STATE { DEFAULT = 0, GAME = 1 };

    // Declared for the scene's layout; the screen's behaviour does not read them.
    STATE state = STATE::DEFAULT;
    eng::Ref<eng::Renderer> background;
    eng::Ref<eng::Transform> bgRoot;

    std::vector<eng::Ref<eng::SpriteRendererBase>> arcadeLight;
    eng::Curve arcadeLightCA;
    eng::Ref<Game> game;
    eng::Ref<eng::Component> switcher;  // the scene's hero-switch component
    std::string storePageURL = "https://zot-game.example/store";

    void Start() override;
    void Update() override;

    static void UpdateLight(const std::vector<eng::Ref<eng::SpriteRendererBase>>& sprites, const eng::Curve& curve);
    void hClickOnBackToMainMenu();
    void hClickOnCredits();
    void hClickOnWishList();

private:
    eng::Ref<Character> _quab;
    eng::Ref<Character> _orvanel;
};

}  // namespace zot
