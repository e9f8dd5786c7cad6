// Three bystanders that give a set life without the flowchart AI, each on timers of its own: the barman
// behind his counter (idles, polishes with his glasses; in a fight he takes his post, watches the nearer
// hero, flinches at hits and slides away from a hero who crowds him), the film director who goes through
// his poses and stands up or sits down on cue, and the passer-by who watches the screen's middle and runs
// off once a fight starts near him.
#pragma once

#include <cstdint>
#include <string>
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
class LevelLogic;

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

class DirectorAI : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> animator;
    eng::Ref<eng::GameObject> megafono;   // the megaphone, shown and hidden by frame events
    std::vector<std::string> animations;  // poses in order; entry 0 is the first
    eng::Vec3 standUpOffset{0, 0, 0};     // from seated to standing
    float _t = 0.0f;
    float _timeLoop = 3.0f;  // seconds a looping pose holds
    int _currentAnimation = 0;
    bool _stop = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StopAI();
    void StartAI();

private:
    void NextPose();
    void hCompleted(eng::SpriteAnimator* a, const eng::SpriteClip* clip);
    void hFrameEvent(eng::SpriteAnimator* a, const eng::SpriteClip* clip, int frame);
    std::uint64_t completedToken_ = 0, frameToken_ = 0;
};

class NPC_AI : public eng::Component {
public:
    enum class Direction : std::int32_t { NONE = 0, LEFT = 1, RIGHT = 2 };
    static constexpr float kMiddle = 300.0f, kNear = 600.0f;  // game-camera pixels
    static constexpr float kRunDistance = 40.0f, kRunSeconds = 4.5f;

    Direction forceEscapeDirection = Direction::NONE;
    eng::Ref<Character> _character;
    eng::Ref<LevelLogic> _logic;
    bool _escaping = false;

    void Start() override;
    void Update() override;
    // +1 (towards +x) or -1: the way he runs from screen x `sx`.
    static float EscapeSign(Direction forced, float sx);
    // A fight under way and he on the screen's near part: time to go.
    static bool ShouldEscape(bool fightOn, float sx) { return fightOn && sx > 0.0f && sx < kNear; }

private:
    // His x in pixels of the game camera's picture; false without a game camera.
    bool ScreenX(float& sx) const;
    static eng::Routine EscapeCR(eng::Ref<NPC_AI> self, float sx);
};

}  // namespace zot
