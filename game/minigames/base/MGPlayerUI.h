// A minigame's per-player panel (portrait, player icon, score) and a plain portrait of a seat's hero.
// The panel sets itself up a moment after it starts and again when its competitor moves to another seat;
// it rewrites and punches its score text whenever the score changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tweens.h"

namespace eng {
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MGPlayer;
class Player;

class MGPlayerUI : public eng::Component {
public:
    eng::Ref<MGPlayer> player;
    int myPlayerID = 0;
    bool updateScoreText = true;
    eng::Ref<eng::ToolkitSprite> portraitSpriteRenderer;
    std::vector<std::string> portraitList;  // sprite names by hero index
    bool overridePortraitsInStory = false;
    std::vector<std::string> overridePortraitList;  // empty: a computer's panel is hidden in a level
    eng::Ref<eng::ToolkitSprite> iconSpriteRenderer;
    std::vector<std::string> iconList;  // by seat
    std::string cpuIconSpriteRenderer;  // a computer seat's icon in the party
    std::string arrowIconSprite;        // a computer seat's icon in a level
    int _cachedScore = 0;
    eng::Ref<eng::TextMesh> scoreText;
    eng::Vec3 originalScoreScale{1, 1, 1};
    eng::Vec3 _startPos;
    bool _initialized = false;

    void InitPlayerUI();
    void SyncScoreText();
    void ResetStartPos();
    void MobilePos(const eng::Vec3& offset);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::Tween _twScore;
};

class MGPortrait : public eng::Component {
public:
    Player* _player = nullptr;
    int playerID = 0;
    eng::Ref<eng::ToolkitSprite> portraitRenderer;
    std::vector<std::string> sprites;  // by hero index

    void Start() override;
};

}  // namespace zot
