/*
 * Runs the end screen on top of ShowcaseLevel: Start hands over the heroes and keeps the
 * references it gets, and Update uses them each frame to refill health while it also sets the
 * brightness of the lights. The button handlers hold no state and pass straight on to
 * ShowcaseLevel, Main or the application.
 */
#include "game/ui/screens/WishlistSplash.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Application.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/ShowcaseLevel.h"

namespace zot {

void WishlistSplash::Start() {
    GUIManager::EnableMenuInputs();
    // The result is not needed: without a level manager both references stay empty, and Update
    // then leaves the heroes alone.
    ShowcaseLevel::Begin(switcher.Get(), _quab, _orvanel);
}

void WishlistSplash::Update() {
    UpdateLight(arcadeLight, arcadeLightCA);
    if (LevelManager::instance()) ShowcaseLevel::KeepHeroesWhole(_quab, _orvanel);
}

void WishlistSplash::UpdateLight(const std::vector<eng::Ref<eng::SpriteRendererBase>>& sprites,
                                 const eng::Curve& curve) {
    // The curve is read at the running clock and not at the time since the screen opened. It is
    // evaluated once, so all the sprites of one call share the same opacity.
    const float a = curve.Evaluate(static_cast<float>(eng::Time::Now()));
    for (const eng::Ref<eng::SpriteRendererBase>& s : sprites)
        if (eng::SpriteRendererBase* sprite = s.Get()) {
            // Reads the colour back and replaces just the alpha, which keeps each light's own
            // tint.
            eng::Color c = sprite->color();
            c.a = a;
            sprite->SetColor(c);
        }
}

void WishlistSplash::hClickOnBackToMainMenu() { ShowcaseLevel::BackToMainMenu(); }

void WishlistSplash::hClickOnCredits() { Main::LoadLevel("CREDITS_ZOT2"); }

void WishlistSplash::hClickOnWishList() {
    // OpenURL reports failure through its result; the player stays on this screen and the log
    // names the page.
    if (!eng::Application::OpenURL(storePageURL)) eng::Log::Warning("Could not open the store page " + storePageURL);
}

// The comma expression runs the registration and then yields true, which gives the static a value
// to hold. Statics of one source file initialize from top to bottom, so the enum is registered
// before the component that has a field of that type.
static const bool kRegState =
    (eng::RegisterEnum<WishlistSplash::STATE>(
         "WishlistSplash.STATE", {{"DEFAULT", WishlistSplash::STATE::DEFAULT}, {"GAME", WishlistSplash::STATE::GAME}}),
     true);

static const auto kReg = eng::Register<WishlistSplash, eng::Component>("WishlistSplash")
                             .Field("state", &WishlistSplash::state)
                             .Field("background", &WishlistSplash::background)
                             .Field("bgRoot", &WishlistSplash::bgRoot)
                             .Field("arcadeLight", &WishlistSplash::arcadeLight)
                             .Field("arcadeLightCA", &WishlistSplash::arcadeLightCA)
                             .Field("game", &WishlistSplash::game)
                             .Field("switcher", &WishlistSplash::switcher)
                             .Field("storePageURL", &WishlistSplash::storePageURL)
                             .Method("hClickOnBackToMainMenu", &WishlistSplash::hClickOnBackToMainMenu)
                             .Method("hClickOnCredits", &WishlistSplash::hClickOnCredits)
                             .Method("hClickOnWishList", &WishlistSplash::hClickOnWishList);

}  // namespace zot
