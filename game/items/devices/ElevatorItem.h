// A platform moved up and down between two ends, by a linked lever, level scripts or its own automatic
// cycle. While it moves the lever is disabled, the level's toggles show the move (barriers, walkable
// links at each end), a loop sound plays and the floor shadow follows the height. It refuses to move
// while a draggable block stands on it, and can be paused, resumed and put at an end without a move.
//
// The characters standing on the platform when it sets off ride it to the other end: their navigation
// agents are off for the ride (no mesh follows the platform) and come back once the end's walkable link
// is there under them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/items/base/IElevatorDevice.h"

namespace eng {
class Collider;
class GameObject;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class DraggableItem;
class SwitchItem;

class ElevatorItem : public eng::Component, public IElevatorDevice {
public:
    using STATE = IElevatorDevice::STATE;
    // Frames a rider may wait at the end of a ride for the walkable link under him before his agent is
    // switched back on anyway.
    static constexpr int kSettleFrames = 30;

    STATE state = STATE::IDLE;
    bool isUp_ = false;  // the end it is at, or moving to once a move started ("isUp" in content)
    eng::Ref<eng::Transform> platform;
    eng::Ref<eng::Transform> targetUp, targetDown;
    float moveTime = 4.0f;                             // seconds of a whole move (and of the shadow's fade and scale)
    std::vector<eng::Ref<DraggableItem>> _draggables;  // blocks standing on the platform
    std::vector<eng::Ref<eng::GameObject>> toggleUp, toggleDown, toggleMove;
    std::vector<eng::Ref<eng::GameObject>> toggleLinksUp, toggleLinksDown;  // switched at the end of the frame
    eng::RoutineHandle _linksToggleCR;
    bool autoCycle = false;  // "auto" in content
    float autoWaitTime = 3.0f;
    bool autoFlipUpDown = false;  // the cycle goes down first
    eng::Tween tween;
    eng::Ref<SwitchItem> switchItem;
    eng::Ref<eng::SpriteRendererBase> platformShadow;
    eng::Tween _shadowFadeTW, _shadowScaleTW;
    bool _initialized = false;
    std::string sfxMoving;  // loop while moving; empty: silent
    eng::AudioInstance _sfcMovingEvent;

    void MoveUp(bool forceMove);
    void MoveDown(bool forceMove);
    void SetIdle();
    void PauseElevator();
    void ResumeElevator();
    void Move(const eng::Vec3& target);
    void Idle();
    void Toggles(bool turnOff);
    void SetShadow();
    void ShadowUpdate();

    // IElevatorDevice
    STATE elevatorState() const override { return state; }
    bool isUp() const override { return isUp_; }
    eng::GameObject* platformSurface() const override;

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

    const std::vector<eng::Ref<Character>>& riders() const { return _riders; }

private:
    struct Settling {
        eng::Ref<Character> character;
        int frames = 0;
    };
    void TakeRiders();
    void CarryRiders();
    void ReleaseRiders();
    void SettleRiders();
    bool OnPlatform(Character* c) const;
    std::vector<eng::Ref<Character>> _inShaft;  // characters in the trigger
    std::vector<eng::Ref<Character>> _riders;   // riding the current move
    std::vector<Settling> _settling;            // off a ride, waiting for the mesh under them
};

}  // namespace zot
