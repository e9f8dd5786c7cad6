// The eater of one hero kind at the contest table: body clips named by a per-hero prefix, an arms
// overlay that the clips' frame events show and hide, eye blinks, a per-hero height, and the hero's win
// and lose sounds.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/levels/runtime/PlayerManager.h"

namespace eng {
class SpriteAnimator;
class ToolkitSprite;
struct SpriteClip;
}  // namespace eng

namespace zot {

class MGPlayer;

class MGBinge_Character : public eng::Component {
public:
    Player::CHARACTER characterType = Player::CHARACTER::QUAB;
    eng::Ref<eng::SpriteAnimator> mainBody;
    eng::Ref<eng::ToolkitSprite> arms;
    eng::Ref<eng::SpriteAnimator> idleBlink;  // optional
    eng::Ref<eng::SpriteAnimator> chewBlink;  // optional
    std::string _charPrefix;
    std::string lastClip;  // the body clip asked for last (also without an animator)

    void InitCharacter();
    std::string GetArmsSpriteName() const;
    void SetEyesAnims();
    void SetHeightFromName();
    void InitColorForPartyGame(MGPlayer* player);
    void StartEating();
    void Bite();
    void FinishEating();
    void Win();
    void Lose();
    void PlayWinSound();
    void PlayLooseSound();
    void Blink(bool idle, bool on);
    void AnimationEvents(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);
    // The frame event's text and integer, as the body's clips send them.
    void OnFrameEvent(std::string_view text, int value);

private:
    void PlayBody(const std::string& name, bool restart = false);
    std::uint64_t _eventToken = 0;
};

}  // namespace zot
