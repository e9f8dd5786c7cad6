// The button of any named input action for one player slot in the party minigames and their menus: it
// follows that player's device and bindings and carries localized captions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class InputPlayer;
class SpriteAnimator;
class SpriteClip;
class TextMesh;
}  // namespace eng

namespace zot {

class MGButtonHint : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> gamepadButton;
    eng::Ref<eng::SpriteAnimator> keyboardButton;
    eng::Ref<eng::TextMesh> keyboardTextMesh;
    bool stopAnimation = false;
    eng::Vec3 _startPosText{0, 0, 0};
    float offsetText = 510.0f;
    int _playerIndex = 0;
    std::string actionID;
    std::string sentencesID;
    eng::Ref<eng::SpriteAnimator> button;  // the animator last chosen for the icon
    std::vector<eng::Ref<eng::TextMesh>> texts;
    bool staticAnim = false;
    bool showAtStart = false;
    bool _forceColor = false;
    eng::Color _color = eng::Color::white();
    bool _syncDone = false;

    int playerIndex() const { return _playerIndex; }
    void SetPlayerIndex(int i) { _playerIndex = i; }

    void Initialize();
    void Show();
    void Sync();
    void SyncTexts();
    void PlayOnce();
    void ForceColor(eng::Color c);
    std::string GetActionButton(std::string_view action) const;
    // The binding a hint shows for an action on the player's active pad: among several, the left stick
    // for "AxisX" and the right stick for "AimX", else the one of the lowest element index.
    static std::string GetActionButton(eng::InputPlayer* player, std::string_view action);
    // Called by the delayed timer: the device may have been settled only after the first look.
    void Resync();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void hKeyFrame(eng::SpriteAnimator*, const eng::SpriteClip*, int frame);
    eng::EventToken frameToken_ = 0;
    eng::EventToken languageToken_ = 0;
};

}  // namespace zot
