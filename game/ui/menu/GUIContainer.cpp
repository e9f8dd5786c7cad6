/*
 * Runs a menu screen's opening, closing and back handling, and moves a pointing hand and a
 * background panel along with the menu. The base Update turns the chosen abort edge into a sound
 * and the two back notifications; the vertical menu calls it before its own work, so going back
 * still works when nothing is selected. The hand takes its goal from GUIManager's current element
 * each frame, and both hand and panel ease towards their targets.
 */
#include "game/ui/menu/GUIContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/MainMenu.h"

namespace zot {

void GUIContainer::Open() { gameObject()->SetActive(true); }

void GUIContainer::Close(bool disable) {
    // Every active element of the scene, not only this screen's: the next screen registers its own as it
    // opens.
    for (GUISelectableElement* e : eng::World::FindAll<GUISelectableElement>(false)) e->RemoveFromManager();
    // Has to come last: the search above finds active elements only and would miss this screen's
    // own once it is switched off.
    if (disable) gameObject()->SetActive(false);
}

void GUIContainer::Update() {
    const bool back = (callOnBack == BACK_STATE::ON_UP && GUIManager::GetAbortUp()) ||
                      (callOnBack == BACK_STATE::ON_DOWN && GUIManager::GetAbortDown());
    if (!back) return;
    // The sound belongs to the button press; code that calls GoBack directly leaves the screen
    // silently.
    AudioManager::PlayEvent("event:/UI/Back", transform()->position(), 1.0f);
    GoBack();
}

void GUIContainer::GoBack() {
    OnBack.Raise(this);
    SceneOnBack.Raise();
}

namespace {
bool ControllerConnected() {
    // When a Game exists its flag decides alone; the main menu is asked only without one.
    if (Game::exists() && Game::instance()) return Game::instance()->controllerConnected;
    if (MainMenu* m = MainMenu::instance()) return m->MobileControllerConnected();
    return false;
}
}  // namespace

void GUIVerticalMenu::Start() {
    eng::GameObject* h = hand.Get();
    if (!h) return;
    GUISelectableElement* current = GUIManager::exists() ? GUIManager::instance()->currentElement.Get() : nullptr;
    // A hand hidden here comes back through Update, which needs a current element and a connected
    // controller.
    if (GUIManager::IsTouchMode() || !current || !current->isActiveAndEnabled()) h->SetActive(false);
    _originalHandScale = h->transform()->localScale();
}

void GUIVerticalMenu::OnDisable() {
    if (eng::GameObject* h = hand.Get()) h->SetActive(false);
}

void GUIVerticalMenu::Update() {
    GUIContainer::Update();
    GUISelectableElement* current = GUIManager::exists() ? GUIManager::instance()->currentElement.Get() : nullptr;
    if (!current) return;
    eng::GameObject* h = hand.Get();
    if (h && ControllerConnected()) h->SetActive(true);
    const eng::Vec3 side = current->GetSelectionArrowSide();
    // The hand stands an element's width off to its side. Our menus measure their elements in the same
    // screen pixels as the hand's offsets, so the width is taken as it is.
    const float w = current->GetBounds().size().x;
    // For an element at x = 100 with a width of 200 and side.x = -1, the target is 100 - 200 + 30
    // = -70.
    const eng::Vec3 target = current->transform()->position() + side * w + eng::Vec3{30, -25, 0};
    targetHand = eng::Vec3::Lerp(targetHand, target, std::clamp(eng::Time::UnscaledDelta() * 10.0f, 0.0f, 1.0f));
    if (h) {
        // The bob of 50 to 90 units goes into the drawn position only, not into targetHand, so it
        // does not feed back into the easing. It shifts the hand to the left whichever side it
        // stands on.
        const float bob = 50.0f + std::fabs(40.0f * std::cos(10.0f * static_cast<float>(eng::Time::UnscaledNow())));
        h->transform()->SetPosition(targetHand + eng::Vec3::left() * bob);
        // The hand keeps its own orientation on the left side; for any other side its x scale is
        // negated, which mirrors it.
        const float s = (side - eng::Vec3::left()).SqrLength() < 1e-10f ? 1.0f : -1.0f;
        h->transform()->SetLocalScale({_originalHandScale.x * s, _originalHandScale.y, _originalHandScale.z});
    }
    // The panel follows game time, so it holds still while the game is paused; the hand does not.
    if (eng::SlicedSprite* quad = backgroundQuad.Get()) {
        const float k = std::clamp(eng::Time::Delta() * 10.0f, 0.0f, 1.0f);
        const eng::Vec4& t = backgroundQuadScaleTarget;
        eng::Transform* qt = quad->transform();
        qt->SetLocalPosition(eng::Vec3::Lerp(qt->localPosition(), eng::Vec3{t.z, t.w, 0}, k));
        quad->SetDimensions(eng::Vec2::Lerp(quad->dimensions(), eng::Vec2{t.x, t.y}, k));
    }
}

static const auto kReg = eng::Register<GUIContainer, eng::Component>("GUIContainer")
                             .Field("callOnBack", &GUIContainer::callOnBack)
                             .Field("SceneOnBack", &GUIContainer::SceneOnBack)
                             .Method("Open", &GUIContainer::Open)
                             .Method("Close", &GUIContainer::Close);
static const auto kRegMenu = eng::Register<GUIVerticalMenu, GUIContainer>("GUIVerticalMenu")
                                 .Field("hand", &GUIVerticalMenu::hand)
                                 .Field("backgroundQuad", &GUIVerticalMenu::backgroundQuad)
                                 .Field("backgroundQuadScaleTarget", &GUIVerticalMenu::backgroundQuadScaleTarget)
                                 .Method("ForceHandPosition", &GUIVerticalMenu::ForceHandPosition);

}  // namespace zot
