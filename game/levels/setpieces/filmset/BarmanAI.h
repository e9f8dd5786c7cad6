// The barman behind his counter, without the flowchart AI: he idles and polishes with his glasses; in a
// fight he takes his post, watches the nearer hero, flinches at hits and slides away from a hero who
// crowds him.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Collider;
class GameObject;
class SpriteAnimator;
struct SpriteClip;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class CharacterAttack;

class BarmanAI : public eng::Component {
public:
    static constexpr float kWalkSeconds = 2.0f, kSlideSeconds = 1.5f, kSlideRest = 2.0f;

    eng::Vec2 minMaxTimeIdle{5, 10};                  // idle time before he takes his glasses
    eng::Vec2 minMaxTimeGlasses{2, 4};                // time he keeps them on
    float frontViewAngle = 1.0f;                      // depth gap within which a hero is straight in front of him
    std::vector<eng::Ref<eng::Transform>> positions;  // 0..2 slide spots behind the counter, 3 the walk's waypoint
    eng::Ref<eng::GameObject> manine;                 // his hands, shown in fight mode
    bool FightMode = false;
    eng::Ref<eng::SpriteAnimator> animator;
    eng::Ref<Character> quab, orvanel;
    bool _hiding = false, _moving = false, _sliding = false, _glasses = false;
    bool _pickTrop = true;  // the next "takeTrop" puts the glasses on
    float _t = 0.0f;
    float _timeoutNormalPause = 6.0f;
    float _timeoutNormalPauseGlasses = 3.0f;
    int _currentPos = 0;

    void Start() override;
    void Update() override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnDestroy() override;

    void SwitchToFightMode(bool enable);
    void OnAttack(CharacterAttack* attack, Character* target);
    eng::Vec3 NearestChar() const;
    // Dips him behind the counter and back up (no caller in the game; a scene event may start it).
    void Hide();
    // The clip that shows him watching a hero `dz` deep in front (+) or behind (-) him.
    static const char* LookClip(float dz, float frontViewAngle);

private:
    void Play(const char* clip);
    void DrawTimes();
    void hCompleted(eng::SpriteAnimator* a, const eng::SpriteClip* clip);
    static eng::Routine GlassesCR(eng::Ref<BarmanAI> self);
    static eng::Routine WalkToPostCR(eng::Ref<BarmanAI> self);
    static eng::Routine HideCR(eng::Ref<BarmanAI> self);
    static eng::Routine SlideCR(eng::Ref<BarmanAI> self, eng::Vec3 to);
    std::uint64_t completedToken_ = 0, quabToken_ = 0, orvanelToken_ = 0;
};

}  // namespace zot
