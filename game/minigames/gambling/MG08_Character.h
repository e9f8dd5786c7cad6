// The character a seat shows at the card table: body, head and shadow clips played together by pose, the
// card sliding out of its sleeve while the seat may cheat, the cheater's punch with its effect, a thumb in
// some poses and the head's turn after each result. Every clip is addressed by a prefix that names the
// character, a part and a pose; in the party the alternate heroes take their own skins.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteAnimator;
struct SpriteClip;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MG08Player;

class MG08_Character : public eng::Component {
public:
    eng::Ref<MG08Player> myPlayer;
    eng::Ref<eng::SpriteAnimator> body, head, sleeveCard, punchFx, shadow;
    eng::Ref<eng::ToolkitSprite> thumb;
    std::string _animPrefix, _animHeadPrefix, _animShadowPrefix, _animCardPrefix;

    void PlayAnim(const std::string& type);
    void StopAnim();
    void Rest();
    void Idle();
    void FinalWin();
    void FinalLose();
    void StartCheating(bool glowOnCheatCard);
    void StopCheating();
    void CheatPunch();
    void TurnWin();
    void TurnLose();
    void AnimationEvents(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);

    // A clip prefix from a sprite name: up to its first "_" (the whole name without one).
    static std::string PrefixOf(const std::string& spriteName);

    void Start() override;
    void OnDestroy() override;

private:
    void ShowFx(bool on);
    void ShowThumb(bool on);
    std::uint64_t _eventToken = 0;
};

}  // namespace zot
