/*
 * The whole screen follows from two indices, the current outfit and its current part. Start opens
 * outfit 0, and a change runs down one chain: CreateSetWindow stores the outfit,
 * CreateSetElementWindow the part, and CreateSetElementColorsWindow rebuilds the swatches.
 * SwitchElement enters that chain halfway, so the backdrop stays as it is. A confirmed swatch
 * comes back through hOnClickOnColor, which writes to the current part and saves at once. Backdrop
 * changes begin in SwitchBackground and play out over later frames, the dissolve in the
 * FadeBackground routine and the tint in Update.
 */
#include "game/ui/screens/CharacterSkinSelector.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/StoryBoard.h"
#include "game/core/Utils.h"
#include "game/core/ZotVARS.h"
#include "game/localization/Localization.h"
#include "game/save/CharacterSkinSetsLibrary.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIColorButton.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

namespace {
// In the fades below, 0 shows a backdrop in full and 1 ends its dissolve. A null renderer or a
// missing material is skipped.
void SetFadeOut(eng::Renderer* r, float value) {
    if (eng::Material* m = r ? r->material() : nullptr) m->SetFloat("_FadeOut", value);
}
void SetLocalZ(eng::Renderer* r, float z) {
    if (!r) return;
    eng::Vec3 p = r->transform()->localPosition();
    p.z = z;
    r->transform()->SetLocalPosition(p);
}
}  // namespace

CharacterSkinSetsLibrary* CharacterSkinSelector::library() const { return CharacterSkinSetsLibrary::instance(); }

// Null without a library or with an index outside its list. The result points into the library's
// own vector, so fetch it again for each use instead of storing it.
CharacterSkinSet* CharacterSkinSelector::set() const {
    CharacterSkinSetsLibrary* lib = library();
    if (!lib || setIndex_ < 0 || setIndex_ >= int(lib->sets.size())) return nullptr;
    return &lib->sets[std::size_t(setIndex_)];
}

CharacterSkinSetElement* CharacterSkinSelector::element() const {
    CharacterSkinSet* s = set();
    if (!s || elementIndex_ < 0 || elementIndex_ >= int(s->elements.size())) return nullptr;
    return &s->elements[std::size_t(elementIndex_)];
}

void CharacterSkinSelector::Start() {
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    GUIManager::EnableMenuInputs();
    CreateSetWindow(0);
}

void CharacterSkinSelector::OnDestroy() {
    // Undoes the EnableMenuInputs of Start, provided a manager still exists.
    if (GUIManager::exists()) GUIManager::DisableMenuInputs();
}

// An index outside the list changes nothing, so the outfit on show stays. The index is stored
// before the two calls because both read it back through set().
void CharacterSkinSelector::CreateSetWindow(int index) {
    CharacterSkinSetsLibrary* lib = library();
    if (!lib || index < 0 || index >= int(lib->sets.size())) return;
    setIndex_ = index;
    CreateSetElementWindow(0);
    SwitchBackground();
}

void CharacterSkinSelector::CreateSetElementWindow(int index) {
    CharacterSkinSet* s = set();
    if (!s) return;
    if (GUIButton* b = setSwticher.Get()) b->SetText(Localization::GetSentence("MENU_COLORS_" + s->ID));
    for (const eng::Ref<eng::GameObject>& model : characters)
        if (eng::GameObject* m = model.Get()) m->SetActive(m->name() == s->ID);
    // An outfit with no parts gets -1, which makes element() null and leaves the label and the
    // grid empty.
    elementIndex_ = index >= 0 && index < int(s->elements.size()) ? index : -1;
    CreateSetElementColorsWindow();
}

void CharacterSkinSelector::CreateSetElementColorsWindow() {
    CharacterSkinSetElement* e = element();
    if (GUIButton* b = elementSwitcher.Get())
        b->SetText(e ? Localization::GetSentence("MENU_COLORS_" + e->ID) : std::string());
    eng::Transform* root = colorsRoot.Get();
    if (!root) return;
    // A copy of the child list, so that destroying the children cannot disturb the loop.
    const std::vector<eng::Transform*> old = root->children();
    for (eng::Transform* child : old) eng::Destroy(child->gameObject());
    colorButtons.clear();
    GUIColorButton* prefab = colorButtonPrefab.Get();
    // Tested only after the old swatches are gone, so without a current part no colours of the
    // previous one linger.
    if (!e || !prefab) return;
    float x = 0.0f, y = 0.0f;
    for (std::size_t k = 0; k < e->colors.size(); ++k) {
        GUIColorButton* button = eng::Instantiate(prefab, root);
        if (!button) continue;
        button->transform()->SetLocalScale({1, 1, 1});
        button->transform()->SetLocalPosition({x, y, 0});
        button->gameObject()->SetActive(true);
        if (eng::SpriteRendererBase* q = button->quad.Get()) q->SetColor(e->colors[k].GetColor());
        button->color = e->colors[k];
        button->OnConfirmDown.Add([this](GUISelectableElement* source) { hOnClickOnColor(source); });
        // The argument grows by 1/40 per swatch, staggering the grid: swatch 0 gets 0, swatch 10
        // gets 0.25.
        button->FadeIn(float(k) / 40.0f);
        colorButtons.emplace_back(button);
        // Rows of four.
        x += 1.0f;
        // Swatches 0 to 3 fill x 0 to 3 at y 0; after the fourth, x reaches 4 and wraps, so swatch
        // 4 lands at (0, -1).
        if (x > 3.0f) {
            x = 0.0f;
            y -= 1.0f;
        }
    }
}

// The swatches are rebuilt whenever the part changes, so the current element is the one they
// belong to. A source that is not a colour button is ignored.
void CharacterSkinSelector::hOnClickOnColor(GUISelectableElement* source) {
    auto* button = dynamic_cast<GUIColorButton*>(source);
    CharacterSkinSetElement* e = element();
    if (!button || !e) return;
    // The colour's own INDEX is recorded, not the swatch's place in the grid.
    e->SetIndex(button->color.INDEX);
    if (CharacterSkinSetsLibrary* lib = library()) lib->Save();
}

void CharacterSkinSelector::SwitchSet() {
    CharacterSkinSetsLibrary* lib = library();
    if (!lib || lib->sets.empty()) return;
    // Wraps round: with three outfits, 2 is followed by 0.
    CreateSetWindow((setIndex_ + 1) % int(lib->sets.size()));
}

void CharacterSkinSelector::SwitchElement() {
    CharacterSkinSet* s = set();
    if (!s || s->elements.empty()) return;
    // From -1 this gives part 0, so stepping also recovers from having no current part.
    CreateSetElementWindow((elementIndex_ + 1) % int(s->elements.size()));
}

void CharacterSkinSelector::hOnClickBack() { StoryBoard::BackToMainMenu(); }

// The index is a place in colorButtons, in the order the swatches were built. Null outside the
// list, which turns the three Mobile methods below into no-ops.
GUIColorButton* CharacterSkinSelector::ButtonAt(int index) const {
    if (index < 0 || index >= int(colorButtons.size())) return nullptr;
    return colorButtons[std::size_t(index)].Get();
}

void CharacterSkinSelector::MobileButtonClicked(int id) {
    if (GUIColorButton* b = ButtonAt(id)) b->ConfirmDown();
}
void CharacterSkinSelector::MobileButtonSelect(int id) {
    if (GUIColorButton* b = ButtonAt(id)) b->Select();
}
void CharacterSkinSelector::MobileButtonDeselect(int id) {
    if (GUIColorButton* b = ButtonAt(id)) b->Deselect();
}

void CharacterSkinSelector::SwitchBackground() {
    // A backdrop still fading goes back behind the others.
    SetLocalZ(lastBackground.Get(), 300.0f);
    // On the first call there is no current backdrop, so the outgoing one is null; the depth and
    // fade steps below accept that.
    lastBackground = currentBackground;
    const CharacterSkinSet* s = set();
    const std::string id = s ? s->ID : std::string();
    eng::Ref<eng::Renderer> next;
    // An outfit of no known backdrop keeps the tint there is.
    eng::Color tint = darkQuad.Get() ? darkQuad->color() : tintTo_;
    // A later match wins over an earlier one.
    if (id.find("JUNGLE") != std::string::npos) next = jungleBackground, tint = cityColor;
    if (id.find("OVERALLS") != std::string::npos) next = overallsBackground, tint = westernColor;
    if (id.find("POLICE") != std::string::npos) next = policeBackground, tint = jungleColor;
    if (id.find("MIAMI") != std::string::npos) next = miamiBackground, tint = jungleColor;
    if (eng::SpriteRendererBase* q = darkQuad.Get()) {
        // The blend starts from the colour now on screen, so a switch in the middle of a blend
        // does not jump. Setting the elapsed time to 0 is what sets Update going again.
        tintFrom_ = q->color();
        tintTo_ = tint;
        tintElapsed_ = 0.0f;
    }
    // A smaller z lies nearer the front: the outgoing backdrop at 100 dissolves over the incoming
    // one at 200.
    SetLocalZ(lastBackground.Get(), 100.0f);
    StartRoutine(FadeBackground(lastBackground));
    currentBackground = next;
    SetLocalZ(next.Get(), 200.0f);
    // An earlier dissolve may have left this backdrop at 1, so it has to be reset to show again.
    SetFadeOut(next.Get(), 0.0f);
}

// The reference is taken by value because the routine outlives the call: a later switch reassigns
// lastBackground, and this fade must stay with its own backdrop.
eng::Routine CharacterSkinSelector::FadeBackground(eng::Ref<eng::Renderer> old) {
    if (old == nullptr) {
        co_await eng::NextFrame;
        co_return;
    }
    // Takes about one second of Delta time. The cap makes the last step land on 1: steps of 0.4
    // give 0.4, 0.8, then 1 instead of 1.2. The renderer is looked up again each frame, and the
    // fade ends if it has gone.
    for (float fade = 0.0f; fade < 1.0f; co_await eng::NextFrame) {
        fade += eng::Time::Delta();
        if (eng::Renderer* r = old.Get()) SetFadeOut(r, std::min(fade, 1.0f));
        else co_return;
    }
}

void CharacterSkinSelector::Update() {
    eng::SpriteRendererBase* q = darkQuad.Get();
    // An elapsed time of 1 means no blend is running; it is also the initial value, so nothing is
    // tinted before the first SwitchBackground.
    if (!q || tintElapsed_ >= 1.0f) return;
    tintElapsed_ = std::min(tintElapsed_ + eng::Time::Delta(), 1.0f);
    q->SetColor(eng::Color::Lerp(tintFrom_, tintTo_, tintElapsed_));
}

// colorButtons, lastBackground and currentBackground are not registered, since the code above
// fills them itself.
static const auto kReg = eng::Register<CharacterSkinSelector, eng::Component>("CharacterSkinSelector")
                             .Field("colorsRoot", &CharacterSkinSelector::colorsRoot)
                             .Field("colorButtonPrefab", &CharacterSkinSelector::colorButtonPrefab)
                             .Field("setSwticher", &CharacterSkinSelector::setSwticher)
                             .Field("elementSwitcher", &CharacterSkinSelector::elementSwitcher)
                             .Field("characters", &CharacterSkinSelector::characters)
                             .Field("jungleBackground", &CharacterSkinSelector::jungleBackground)
                             .Field("overallsBackground", &CharacterSkinSelector::overallsBackground)
                             .Field("policeBackground", &CharacterSkinSelector::policeBackground)
                             .Field("miamiBackground", &CharacterSkinSelector::miamiBackground)
                             .Field("darkQuad", &CharacterSkinSelector::darkQuad)
                             .Field("cityColor", &CharacterSkinSelector::cityColor)
                             .Field("westernColor", &CharacterSkinSelector::westernColor)
                             .Field("jungleColor", &CharacterSkinSelector::jungleColor)
                             .Method("SwitchSet", &CharacterSkinSelector::SwitchSet)
                             .Method("SwitchElement", &CharacterSkinSelector::SwitchElement)
                             .Method("hOnClickBack", &CharacterSkinSelector::hOnClickBack)
                             .Method("MobileButtonClicked", &CharacterSkinSelector::MobileButtonClicked)
                             .Method("MobileButtonSelect", &CharacterSkinSelector::MobileButtonSelect)
                             .Method("MobileButtonDeselect", &CharacterSkinSelector::MobileButtonDeselect);

}  // namespace zot
