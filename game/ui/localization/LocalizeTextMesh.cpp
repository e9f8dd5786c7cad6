// Localized texts bound to a sentence ID.
#include "game/ui/localization/LocalizeTextMesh.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/RichText.h"
#include "engine/text/TextMesh.h"
#include "engine/text/UI.h"
#include "game/localization/Localization.h"
#include "game/ui/localization/LocalizationFontsManager.h"

#include <typeinfo>

namespace zot {
namespace {

const auto kReg = eng::Register<LocalizeTextMesh, eng::Component>("LocalizeTextMesh")
                      .Field("sentenceID", &LocalizeTextMesh::sentenceID)
                      .Field("textToUpper", &LocalizeTextMesh::textToUpper)
                      .Field("parseTags", &LocalizeTextMesh::parseTags)
                      .Field("useSpecificPlayer", &LocalizeTextMesh::useSpecificPlayer)
                      .Field("playerID", &LocalizeTextMesh::playerID)
                      .Field("showPlayerIconsOnButtons", &LocalizeTextMesh::showPlayerIconsOnButtons)
                      .Method("UpdateText", &LocalizeTextMesh::UpdateText);

}  // namespace

// Sorts all text meshes of the object first and chooses afterwards, so the kind decides and not
// the component order: with a plain mesh listed before a rich one, the rich one is still driven.
// Within a kind the first mesh wins.
bool LocalizeTextMesh::FindText() {
    const eng::GameObject* go = gameObject();
    // A text mesh with markup switched on is a rich text whatever its class; the toolkit's own text
    // mesh is told apart by its class.
    eng::TextMesh* rich = nullptr;
    eng::TextMesh* plain = nullptr;
    eng::TextMesh* toolkit = nullptr;
    for (eng::TextMesh* t : go->GetComponents<eng::TextMesh>()) {
        // The class test comes first, so a RichTextMesh counts as rich even with markup off, while
        // a TextMesh2D stays a toolkit text even with markup on.
        if (dynamic_cast<eng::RichTextMesh*>(t) || (t->richText() && !dynamic_cast<eng::TextMesh2D*>(t))) {
            if (!rich) rich = t;
        } else if (dynamic_cast<eng::TextMesh2D*>(t)) {
            if (!toolkit) toolkit = t;
        } else if (!plain) {
            plain = t;
        }
    }
    if (rich) {
        kind_ = TextKind::Rich3D;
        mesh_ = rich;
    } else if (plain) {
        kind_ = TextKind::Plain;
        mesh_ = plain;
    } else if (toolkit) {
        kind_ = TextKind::Toolkit;
        mesh_ = toolkit;
    } else if (eng::UIText* ui = go->GetComponent<eng::UIText>()) {
        // Looked for only when the object has no text mesh at all.
        kind_ = TextKind::UI;
        uiText_ = ui;
    } else {
        kind_ = TextKind::None;
    }
    return kind_ != TextKind::None;
}

void LocalizeTextMesh::Start() {
    // Must come before UpdateText, which picks its target by the kind found here. On failure the
    // component never subscribes, and OnDestroy has nothing to undo.
    if (!FindText()) {
        // Nothing to show the sentence on: the binding has no purpose here.
        eng::Destroy(this);
        return;
    }
    UpdateText();
    Localization::OnLanguageChanged().Add(this, &LocalizeTextMesh::UpdateText);
    subscribed_ = true;
}

void LocalizeTextMesh::OnDestroy() {
    // The localization service may be gone before this component at shutdown, so it is asked for
    // before being used.
    if (subscribed_ && Localization::exists())
        Localization::OnLanguageChanged().Remove(this, &LocalizeTextMesh::UpdateText);
    subscribed_ = false;
}

// Runs from Start, on each language change and from bound events. Until Start has found a text the
// kind is None and the call changes nothing on screen.
void LocalizeTextMesh::UpdateText() {
    // Interface texts count as rich here, so their markup can be expanded too; plain and toolkit
    // texts get the sentence unparsed.
    const bool rich = kind_ == TextKind::Rich3D || kind_ == TextKind::UI;
    std::string text;
    if (rich && parseTags)
        text = Localization::GetParsedSentence(sentenceID, useSpecificPlayer ? playerID : -1, showPlayerIconsOnButtons);
    else text = Localization::GetSentence(sentenceID);
    // Done after the markup is expanded, so words that the expansion brings in are raised as well.
    if (textToUpper) text = eng::RichText::ToUpperInvariant(text);

    switch (kind_) {
        case TextKind::Rich3D:
        case TextKind::Toolkit:
            // The reference may have emptied since Start if the text component was destroyed; the
            // update is then skipped.
            if (eng::TextMesh* m = mesh_.Get()) m->SetText(text);
            break;
        case TextKind::Plain:
            if (eng::TextMesh* m = mesh_.Get()) m->SetText(text);
            // Plain meshes are the ones whose font may be swapped per language.
            LocalizationFontsManager::instance();
            break;
        case TextKind::UI:
            if (eng::UIText* t = uiText_.Get()) t->SetText(text);
            break;
        case TextKind::None: break;
    }
}

}  // namespace zot
