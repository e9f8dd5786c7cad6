// Speech balloons: a short localized sentence in a bubble that floats over its speaker for a while,
// voiced by a plain sound event or by a dialogue line picked by key. A speaker has one balloon at a time:
// a second request while one shows is refused, so callers must accept none.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"

namespace zot {

class IGameElement;

class HUDTextBalloon : public eng::Component {
public:
    static constexpr const char* TEMPLATE = "Hud/HUDTextBalloon";
    static constexpr float WIDTH = 96.0f;
    static constexpr float ROW_HEIGHT = 6.0f;

    bool useAudioTable = false;
    eng::Ref<eng::Transform> container;
    eng::Ref<eng::SlicedSprite> background;
    eng::Ref<eng::TextMesh> text;
    eng::Ref<eng::SpriteRendererBase> arrow;
    eng::Ref<eng::Object> targetGameElement;  // an IGameElement; none: the balloon stays put
    eng::Vec3 offset;
    float duration = 2.0f;
    std::string eventName;
    std::string audioKey;

    // Opens a balloon over `target`; none when that character already shows one.
    static HUDTextBalloon* ShowMessage(const std::string& sentenceID, IGameElement* target, const eng::Vec3& offset,
                                       std::string eventName, bool useAudioTable);
    static HUDTextBalloon* ShowMessage_AUDIOTABLE(const std::string& sentenceID, IGameElement* target,
                                                  const eng::Vec3& offset, const std::string& voiceEventName,
                                                  const std::string& voiceKey);
    // Forgets which characters show a balloon.
    static void ResetCaches();
    static bool IsShowingFor(const std::string& speakerName);
    // The bubble's size for a text of that many lines.
    static eng::Vec2 BubbleSize(int lines) { return {WIDTH, static_cast<float>(lines) * ROW_HEIGHT + ROW_HEIGHT}; }

    void Show(const std::string& sentenceID);
    void PlayAudioTable();

    void LateUpdate() override;

private:
    eng::Routine ShowCR();
    eng::Routine PlayAudioTableCR();
    IGameElement* target() const;
    std::string speakerName_;  // set when the target is a character: its entry in the speaking map

    // Speaker object name -> a balloon of that speaker is showing.
    static std::map<std::string, bool>& _balloonByCharacter();
};

}  // namespace zot
