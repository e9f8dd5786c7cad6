// The slap bursts' power bar: one bar per hero in the HUD, filled by knocked-out enemies and drained
// while the player slaps too slowly; an idle player is hit by the brawl once a second and loses a
// knock-out. The games read the two bars as one percentage: 100 wins, 0 loses. A computer-driven hero
// has no bar, so a lone player fills his own bar to the top. While it fills, the view shows the heroes the
// brawl holds hammering the two attack buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class SlicedSprite;
class TextMesh;
}  // namespace eng

namespace zot {

class Character;

class MinigameSlapsBurstSlider : public eng::Component, public ShownInTheView {
public:
    static constexpr float MAX_UNITS = 10.0f;
    static constexpr float FULL_PIXELS = 573.0f;
    static constexpr float DRAIN_PER_SECOND = 0.5f;

    eng::Ref<eng::TextMesh> textLabel;  // punched sideways on kills and hits
    eng::Vec3 textStartPosition{0, 0, 0};
    eng::Ref<eng::SlicedSprite> powerBarQuab, powerBarOrvanel;
    int enemyCount = 0;
    float barScaleIncrementForEnemy = 0.0f;                       // units per knock-out
    int enemiesDefeatedByQuab = 0, enemiesDefeatedByOrvanel = 0;  // knock-outs less the brawl's hits
    float QuabHpLost = 0.0f, OrvanelHpLost = 0.0f;                // units drained
    float startingHp = 2.5f;                                      // a fail's Reset lowers it for good
    // Engine time of the hero's last slap, knock-out or hit taken; the brawl hits a second after it.
    double dangerForQuabTimer = 0.0, dangerForOrvanelTimer = 0.0;
    bool isUpdating = false;

    void Init(int _enemyCount);
    void Reset(int _enemyCount);
    void Show(bool show);
    void QuabHit();
    void OrvanelHit();
    void QuabKill();
    void OrvanelKill();
    void EnemyHitQuab();
    void EnemyHitOrvanel();
    float Percentage() const;
    float QuabCurrentSlider() const;
    float OrvanelCurrentSlider() const;
    static float ScaleToPixels(float scaleToConvert);
    void EnableUpdate() { isUpdating = true; }

    void Update() override;
    void ShowIn(PlayerView& view) override;

private:
    void Redraw();
    void Punch(float towardsX, float duration);
    static float Value(const Character* hero, float increment, int defeated, float lost, float start);
};

// A single gauge swinging between empty and full; stopping it above the goal mark is a success.
class MinigamePowerSlider : public eng::Component {
public:
    eng::Ref<eng::TextMesh> textLabel;  // kept for the HUD scene; not read
    eng::Ref<eng::Object> bgBar;        // likewise
    eng::Ref<eng::SlicedSprite> powerBar;
    eng::Vec3 powerBarScale{0, 1, 1};  // x: the power, 0..1
    float speed = 1.0f;                // power per second
    float goalPower = 0.8f;
    bool increasing = true;
    bool isUpdating = false;

    void StartPowerBar(Character* _character);
    void Show(bool show);
    // Stops the gauge; a miss lets it swing on a second later from where it stopped.
    bool CheckPower();
    void EnableUpdate() { isUpdating = true; }
    void IncreasePowerBar();
    void DecreasePowerBar();

    void Update() override;

private:
    void Redraw();
};

}  // namespace zot
