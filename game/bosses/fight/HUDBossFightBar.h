// The boss bar of the HUD while a fight runs: one piece per phase, emptying as the fight decides, a
// hint line under it, and the splash that names each new phase while the game slows to a stop. The
// fight creates the bar when it begins and hides it when it ends; the bar destroys itself once hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace eng {
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class BossFight;
class Character;

class HUDBossFightBarPiece : public eng::Component {
public:
    static constexpr float BAR_W = 50.0f;
    static constexpr float BAR_H = 5.0f;

    eng::Ref<eng::SlicedSprite> positiveSprite;  // the fill, showing value at once
    eng::Ref<eng::SlicedSprite> negativeSprite;  // the trailing layer that follows value with a delay
    float value = 0.0f;                          // 0 empty .. 1 full, set by the bar and the fights

    float positiveValue() const { return _positiveValue; }
    float negativeValue() const { return _negativeValue; }

    void Start() override;
    void Update() override;

private:
    eng::Vec2 _positiveSize, _negativeSize;
    float _positiveValue = 0.0f, _negativeValue = 0.0f;
    eng::Ref<eng::SpriteRendererBase> _thisSprite;  // the piece's own frame; may be missing
    float _lastValue = 1.0f;
};

// The splash of a new phase. One use lasts about 3.1 s of real time; the game's time scale goes to 0
// over its first second and back to 1 as it leaves.
class HUDBossPhaseText : public eng::Component {
public:
    static constexpr float SIDE_OFFSET = 15.0f;

    eng::Ref<eng::TextMesh> text;
    int side = -1;  // the text enters from x = side × 15 and leaves to the other side

    void Show(int index, bool finalPhase);
    void Hide();
    bool showing() const { return _holdsTimeScale; }

    void Update() override;
    void OnDestroy() override;

private:
    static eng::Routine ShowCR(eng::Ref<HUDBossPhaseText> self);
    static eng::Routine HideCR(eng::Ref<HUDBossPhaseText> self);
    void SetTextFloat(std::string_view name, float v);
    void ReleaseTimeScale();

    eng::AudioInstance _pauseSnapShot;
    eng::Tween _timeScaleTween;
    bool _holdsTimeScale = false;  // the splash slowed the game and has not given the time back yet
};

class HUDBossFightBar : public eng::Component {
public:
    static constexpr const char* TEMPLATE = "HUD/HUDBossFightBar";
    static constexpr float PIECE_SPACING = 116.66f;
    static constexpr float SLIDE = 200.0f;
    static constexpr float SLIDE_TIME = 2.0f;
    static constexpr float HINT_BG_ONE_LINE = 0.2614589f;
    static constexpr float HINT_BG_TWO_LINES = 0.4331851f;

    eng::Ref<HUDBossFightBarPiece> pieceTemplate;
    eng::Ref<eng::TextMesh> hintText;
    eng::Ref<HUDBossPhaseText> phaseText;
    eng::Ref<eng::Transform> hintTextBG;           // its height follows the hint's line count
    eng::Ref<eng::SlicedSprite> hintTextBGSprite;  // a fight may recolour it

    // The bar of a fight under the HUD, sliding in; none when the game has no bar template.
    static HUDBossFightBar* Create(BossFight* bossFight);
    // The local x of phase i's piece when n phases are on the bar: centred, the first phase rightmost.
    static float PieceX(int n, int i);
    // The current piece's value from a character's health, the whole health per piece or one share each.
    static float ValueFromHP(float hpPercent, bool eachPieceIsAFractionOfTheWholeHP, int phases, int phase,
                             float minCap);

    void BindBossFight(BossFight* bossFight);
    void Show();
    void Hide();
    // The bar leaves with the rest of the HUD when the HUD is hidden, and comes back with it.
    void LateUpdate() override;
    void SetValueOfCurrentPiece(float val);
    void SetValueOfCurrentPieceFromCharacterHP(Character* character, bool eachPieceIsAFractionOfTheWholeHP,
                                               float minCap);
    void TurnOffPhase(int currentPhaseID);
    void ShowHint(const std::string& sentenceID);
    void HideHint();
    void ShowPhaseSplashText(int index, bool finalPhase);

    const std::vector<eng::Ref<HUDBossFightBarPiece>>& pieces() const { return _pieces; }
    HUDBossFightBarPiece* piece(int index) const;
    bool hiding() const { return _hiding; }
    BossFight* fight() const { return _bossFight.Get(); }

private:
    static eng::Routine FitHintBackgroundCR(eng::Ref<HUDBossFightBar> self);

    std::vector<eng::Ref<HUDBossFightBarPiece>> _pieces;  // one per phase, in phase order, hidden ones too
    eng::Ref<BossFight> _bossFight;
    bool _hiding = false;
    bool _withHiddenHud = false;  // slid away because the HUD is hidden
    float _shownY = 0.0f;         // its local height on screen
};

}  // namespace zot
