// The train boss's shoot-out, the scene's director of its props: once the gun sequence is entered it
// starts aim mode, hands each hero's fire button to his sight (and aims for a hero the computer plays),
// swings the boss's machine gun from one stack of cover to the next, has the boss lob a lit dynamite at
// a player's hero now and then, and ends the sequence by its success exit once the heroes' shots have hit the gun
// often enough.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class Transform;
}  // namespace eng

namespace zot {

class Bullet;
class Character;
class InputState;
class MG_Guns;

namespace LVL_TRAINBOSS {
class CrossSight;
class Gatling;
class Pile;
}  // namespace LVL_TRAINBOSS

class LVL_TRAINBOSS_ShootOut : public eng::Component, public ShownInTheView {
public:
    eng::Ref<MG_Guns> guns;
    eng::Ref<LVL_TRAINBOSS::Gatling> gatling;
    std::vector<eng::Ref<LVL_TRAINBOSS::CrossSight>> sights;  // one per hero
    std::vector<eng::Ref<LVL_TRAINBOSS::Pile>> piles;
    eng::TemplateRef dynamiteTemplate;  // none: the boss throws nothing
    eng::Ref<eng::Transform> dynamiteThrowPoint;
    int hitsToWin = 6;
    float aimSeconds = 2.0f;  // on one stack of cover before the gun swings to the next
    float dynamiteSeconds = 10.0f;
    float computerAimSeconds = 0.6f;  // a computer-played hero holds the sight this long before he may fire

    int hits() const { return _hits; }
    bool started() const { return _started; }
    bool done() const { return _done; }

    void Update() override;
    void OnDestroy() override;
    // While the shoot-out runs: each hero's sight, raised or not, and whether it is on the gun.
    void ShowIn(PlayerView& view) override;
    void hGatlingHit(Bullet* bullet);
    // A player's fire button, taken from his hero's states while aim mode lasts: it goes to his sight.
    void hAttackInput(Character* character, InputState* inputState);

private:
    void Begin();
    void FeedSights();
    void AimGun();
    void ThrowDynamite();
    void Finish();
    LVL_TRAINBOSS::Pile* NextPile();
    void TakeFireButtons(bool take);

    bool _started = false;
    bool _done = false;
    int _hits = 0;
    float _aimClock = 0.0f;
    int _aimPile = -1;
    float _dynamiteClock = 0.0f;
    int _dynamiteTarget = 0;
    std::vector<float> _computerClock;      // per sight
    std::vector<std::int64_t> _pressFrame;  // per sight: the frame of the last press taken
};

}  // namespace zot
