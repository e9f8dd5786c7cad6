// The hanging climb: jump up to an element more than 4 units above the take-off point and hang from it.
// On an element that swings, the stick swings the climber on a clip whose frame follows the swing angle;
// at the outer end of a swing grab carries it over to a further element, attack presses (or a strong
// swing) kick the enemies below, up pulls it onto the element and down lets go. Elements that cannot
// swing are walls: hang, climb over or drop.
#pragma once

#include <map>
#include <string>

#include "game/characters/states/movement/CharacterState_CLIMB.h"

namespace zot {

class HUDSwingHint;

class CharacterState_CLIMB::ClimbTypeH : public ClimbType {
public:
    static constexpr float STRONG_SWING = 2.4f;  // amplitude from which the swing takes its wide clips
    static constexpr int MAX_KICK_ROUNDS = 3;    // one more round and the climber lets go

    ClimbTypeH(float direction, float extraH) : _direction(direction), _extraH(extraH) {}

    void Update() override;
    void End() override;

    float swingDir() const { return _swingDir; }
    float swingAmp() const { return _swingAmp; }
    float swingAng() const { return _swingAng; }
    float direction() const { return _direction; }
    int attacks() const { return _attacks; }
    const std::string& swingCurrentAnim() const { return _swingCurrentAnim; }

    void SyncSwingAnim(bool strong);
    void CreateHint();
    HUDSwingHint* hint() const { return _hint.Get(); }

private:
    void UpdateHanging();
    void DestroyHint();
    void SetSwingFrame(float extra);
    void PlayJumpDownSound() const;
    eng::Vec3 NavGroundBelow(const eng::Vec3& p, float dist) const;
    void TweenDrawerY(float y, float duration) const;
    void SetDrawerLocal(const eng::Vec3& p) const;

    float _direction = 1.0f;
    float _swingDir = 1.0f;
    float _swingAmp = 1.0f;
    float _swingAng = 0.0f;
    float _swingAngSmooth = 0.0f;
    float _swingForce = 0.0f;
    std::string _swingCurrentAnim = "climb_loop_RR-";
    int _attacks = 0;
    float _extraH = 0.0f;
    eng::Vec3 _characterWorldPos;  // offset from the element while hanging: it keeps the hang when the element moves
    eng::Vec3 _groundPoint;
    float _frameMul = 0.2f;
    bool _swingingOrAttacking = false;
    eng::Ref<HUDSwingHint> _hint;  // the on-screen swing prompt, made on demand and gone at the end

    // Each swing clip's middle frame time: a zero swing angle shows the climber straight below.
    static const std::map<std::string, float>& MidFrames();
    static float MidFrame(const std::string& clip);
};

}  // namespace zot
