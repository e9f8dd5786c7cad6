// Binds a text component of its object to a sentence ID: shows the sentence in the current language and
// shows it again whenever the language changes. Rich texts may expand the sentence's markup, with the
// button glyphs of one player or of every human player.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace eng {
class TextMesh;
class UIText;
}  // namespace eng

namespace zot {

class LocalizeTextMesh : public eng::Component {
public:
    // Scene settings.
    std::string sentenceID;
    bool textToUpper = false;
    bool parseTags = false;  // rich texts only: expand the markup
    bool useSpecificPlayer = false;
    int playerID = 0;  // the slot whose glyphs are shown when useSpecificPlayer
    bool showPlayerIconsOnButtons = false;

    // Which kind of text the component drives (the first found on its object, in this order).
    enum class TextKind { None, Rich3D, Plain, Toolkit, UI };
    TextKind textKind() const { return kind_; }

    void UpdateText();

    void Start() override;
    void OnDestroy() override;

private:
    // Picks the text component; false when the object has none.
    bool FindText();
    TextKind kind_ = TextKind::None;
    eng::Ref<eng::TextMesh> mesh_;
    eng::Ref<eng::UIText> uiText_;
    bool subscribed_ = false;
};

}  // namespace zot
