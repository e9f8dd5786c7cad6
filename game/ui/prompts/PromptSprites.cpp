/*
 * Small helpers that turn a prompt's state into what is drawn: which of two animators shows, where
 * a key's label sits, and how its name is shortened and sized. They keep no state between calls,
 * so the label's first font size is held by the caller.
 */
#include "game/ui/prompts/PromptSprites.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/Utils.h"

namespace zot {

eng::SpriteAnimator* ShowPromptSprite(eng::SpriteAnimator* shown, eng::SpriteAnimator* hidden, std::string_view clip,
                                      int startFrame, bool tint, eng::Color color) {
    SetActive(hidden, false);
    SetActive(shown, true);
    if (!shown) return nullptr;
    if (!clip.empty()) {
        if (startFrame > 0) shown->PlayAtFrame(clip, startFrame);
        else shown->Play(clip);
    }
    if (tint)
        if (auto* s = shown->gameObject()->GetComponent<eng::SpriteRendererBase>()) s->SetColor(color);
    return shown;
}

void SinkKeyLabel(eng::TextMesh* label, const eng::Vec3& startPos, float offset, int frame) {
    if (!label) return;
    label->transform()->SetLocalPosition(frame == 1 ? startPos - eng::Vec3(0, offset, 0) : startPos);
}

std::string KeyCapLabel(std::string_view keyName) {
    std::string s(keyName);
    // A prefix goes only when something follows it, so a cap never ends up blank.
    for (const std::string_view side : {"Left ", "Right "})
        if (s.size() > side.size() && s.starts_with(side)) s.erase(0, side.size());
    if (constexpr std::string_view pad = "Keypad "; s.size() > pad.size() && s.starts_with(pad))
        s = "Num" + s.substr(pad.size());
    return s;
}

void SetKeyCapText(eng::TextMesh* label, const std::string& text, int& baseSize) {
    if (!label) return;
    label->SetText(text);
    // Taken before the first resize; read later, it would be an already shrunken size.
    if (baseSize == 0) baseSize = label->fontSize();
    const std::size_t n = text.size();
    // At base size 40, two letters stay at 40, four give 25 and ten give 10; 8 is the floor.
    // Length counts bytes, not letters.
    label->SetFontSize(n > 2 ? std::max(8, int(baseSize * 2.5f / float(n))) : baseSize);
}

std::string ActionButtonOf(eng::InputPlayer* player, std::string_view action, eng::ControllerType& type) {
    if (!player) return {};
    return Input_PLAYER::GetActionButton(player, eng::Input::ActionId(action), type);
}

}  // namespace zot
