/*
 * Builds a button per supported size once, and keeps a pending choice apart from the stored one.
 * Highlighting an entry sets a scroll target that Update eases the list towards, while each entry
 * shows or hides its own text by where it lands on screen. Confirming an entry changes the pending
 * size and closes the list; Apply copies that size into Options. Opening the screen overwrites the
 * pending size with the stored one, if there is one.
 */
#include "game/ui/screens/options/GUIVideoContainer.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/MainMenu.h"

namespace zot {

// ---- one entry ----------------------------------------------------------------------------------------

void GUIOptionResolution::Setup(GUIVideoContainer* container, const OptionsResolution& resolution) {
    _container = container;
    _resolution = resolution;
    SetText(std::to_string(resolution.width) + "x" + std::to_string(resolution.height));
}

void GUIOptionResolution::Select() {
    GUIButton::Select();
    if (GUIVideoContainer* c = _container.Get()) c->hOverResolutionButton(this);
}

// An entry is confirmed with the list open, so the toggle closes it; the selection then returns to
// the resolution button rather than staying on an entry of the hidden panel.
void GUIOptionResolution::ConfirmDown() {
    GUIButton::ConfirmDown();
    GUIVideoContainer* c = _container.Get();
    if (!c) return;
    c->UpdateResolution(width(), height());
    c->ToggleResolution();
    GUIManager::instance()->SelectElement(c->resolutionButton.Get());
}

void GUIOptionResolution::LateUpdate() {
    GUIButton::Update();
    eng::Camera* camera = eng::Camera::main();
    eng::TextMesh* text = textMesh.Get();
    if (!camera || !text) return;
    // Only the entries inside the list's window are readable; the rest scroll out of sight.
    const float y = camera->WorldToViewportPoint(transform()->position()).y;
    const bool show = y >= 0.15f && y <= 0.5f;
    if (show == _visible) return;
    _visible = show;
    // A text on its own object is switched off whole. When it shares the entry's object, that
    // would disable the entry too, so the alpha is changed instead.
    if (text->gameObject() != gameObject()) text->gameObject()->SetActive(show);
    else text->SetAlpha(show ? 1.0f : 0.0f);
}

// ---- the screen ---------------------------------------------------------------------------------------

eng::GameObject* GUIVideoContainer::listPanel() const {
    eng::Transform* root = resolutionRoot.Get();
    eng::Transform* parent = root ? root->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

bool GUIVideoContainer::listOpen() const {
    eng::GameObject* panel = listPanel();
    return panel && panel->activeSelf();
}

void GUIVideoContainer::Start() {
    GUIVerticalMenu::Start();
    if (built_) return;
    built_ = true;
    GUIOptionResolution* prefab = resolutionButtonPrefab.Get();
    eng::Transform* root = resolutionRoot.Get();
    Options* options = Options::instance();
    if (prefab && root && options) {
        int count = 0;
        for (const OptionsResolution& mode : options->SupportedResolutionsInOrder()) {
            GUIOptionResolution* entry = eng::Instantiate(prefab, root);
            if (!entry) continue;
            entry->gameObject()->SetActive(true);
            entry->Setup(this, OptionsResolution(mode.width, mode.height));
            // count advances for entries actually created, so a failed copy leaves no gap. With
            // the default spacing of 0.25 the third entry has index 2 and sits at y = -0.5.
            entry->index = count;
            entry->transform()->SetLocalScale({1, 1, 1});
            entry->transform()->SetLocalPosition({0, -entrySpacing * float(count), 0});
            _resolutionButtons.emplace_back(entry);
            ++count;
        }
    }
    Invoke("InitDelay", 0.1f);
}

void GUIVideoContainer::Open() {
    GUIVerticalMenu::Open();
    InitDelay();
}

// Puts the pending choice back to the stored size, which drops a pick that was not applied.
// Without a stored size the pending one and the caption stay as they are.
void GUIVideoContainer::InitDelay() {
    const Options* options = Options::instance();
    if (options && options->resolution) UpdateResolution(options->resolution->width, options->resolution->height);
}

void GUIVideoContainer::UpdateResolution(int w, int h) {
    _currentResolution = std::make_unique<OptionsResolution>(w, h);
    if (GUIButton* b = resolutionButton.Get())
        b->SetText(Localization::GetSentence("OPTION_RESOLUTION") + " : " + std::to_string(w) + "X" +
                   std::to_string(h));
}

// On opening, the entry equal to the stored size is selected, so the cursor starts there; when no
// entry matches, the selection is left alone.
void GUIVideoContainer::ToggleResolution() {
    eng::GameObject* panel = listPanel();
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    if (!panel->activeSelf()) return;
    const Options* options = Options::instance();
    if (!options || !options->resolution) return;
    for (const eng::Ref<GUIOptionResolution>& entry : _resolutionButtons) {
        GUIOptionResolution* e = entry.Get();
        if (e && e->width() == options->resolution->width && e->height() == options->resolution->height) {
            GUIManager::instance()->SelectElement(e);
            return;
        }
    }
}

// With spacing 0.25, entry 6 lies at y = -1.5: the target becomes -(-1.5 + 1.0) = 0.5, and the
// entry ends at 0.5 - 1.5 = -1.0.
void GUIVideoContainer::hOverResolutionButton(GUIOptionResolution* button) {
    if (!button) return;
    // Brings the entry four spacings below the panel's origin, where the readable band is.
    _targetPosition = {0, -(button->transform()->localPosition().y + 4.0f * entrySpacing), 0};
}

// Each frame covers a share of the remaining distance, 20 percent for a 0.02 s frame. From 0.1 s
// upwards the clamp makes it the whole way, so a slow frame cannot overshoot.
void GUIVideoContainer::Update() {
    GUIVerticalMenu::Update();
    if (eng::Transform* root = resolutionRoot.Get())
        root->SetLocalPosition(eng::Vec3::Lerp(root->localPosition(), _targetPosition,
                                               std::clamp(eng::Time::Delta() * 10.0f, 0.0f, 1.0f)));
}

// Options gets its own copy, so a later pick changes the pending size without touching the stored
// one. The copy comes before ApplyVideoSettings and Save because neither is handed a size.
void GUIVideoContainer::Apply() {
    Options* options = Options::instance();
    if (!_currentResolution || !options) return;
    options->resolution = std::make_unique<OptionsResolution>(*_currentResolution);
    options->ApplyVideoSettings();
    options->Save();
}

// Goes back one level at a time: an open list is closed and its button selected again, and the
// next call leaves for the main menu.
void GUIVideoContainer::hBack() {
    if (!listOpen()) {
        if (MainMenu* menu = MainMenu::instance()) menu->hBackFromVideoOptions();
        return;
    }
    ToggleResolution();
    GUIManager::instance()->SelectElement(resolutionButton.Get());
}

// Shuts the list along with the screen, so the next ToggleResolution finds it closed and opens it.
void GUIVideoContainer::OnDisable() {
    GUIVerticalMenu::OnDisable();
    SetActive(listPanel(), false);
}

static const auto kRegEntry =
    eng::Register<GUIOptionResolution, GUIButton>("GUIOptionResolution").Field("index", &GUIOptionResolution::index);
static const auto kRegPlain =
    eng::Register<GUIOptionResolutionButton, GUISelectableElement>("GUIOptionResolutionButton");
static const auto kReg = eng::Register<GUIVideoContainer, GUIVerticalMenu>("GUIVideoContainer")
                             .Field("resolutionButtonPrefab", &GUIVideoContainer::resolutionButtonPrefab)
                             .Field("resolutionRoot", &GUIVideoContainer::resolutionRoot)
                             .Field("resolutionButton", &GUIVideoContainer::resolutionButton)
                             .Field("entrySpacing", &GUIVideoContainer::entrySpacing)
                             .Method("ToggleResolution", &GUIVideoContainer::ToggleResolution)
                             .Method("InitDelay", &GUIVideoContainer::InitDelay)
                             .Method("Apply", &GUIVideoContainer::Apply)
                             .Method("hBack", &GUIVideoContainer::hBack);

}  // namespace zot
