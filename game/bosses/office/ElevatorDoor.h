// The elevators of the office: a two-leaf door that arrives, rings, opens, closes and departs, and lets a
// summoner's enemies out one at a time while it stands open (it is the spawn delegate of their lists).
// The button beside it answers a blow only while the door is open.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/enemies/summoners/SummonerSpawnerDelegate.h"
#include "game/items/devices/ActivatorByAttack.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class ElevatorDoorButton;
class HUDArrowDirection;

class ElevatorDoor : public SummonerSpawnerDelegate {
public:
    enum class STATE : std::int32_t { OFF = 0, OPEN = 1, CLOSE = 2, ARRIVING = 3, LEAVING = 4 };

    static constexpr float RING_DELAY = 1.0f;
    static constexpr float OPEN_DELAY = 1.666f;
    static constexpr float LEAVE_DELAY = 1.0f;

    eng::Ref<eng::SpriteAnimator> doorA;
    eng::Ref<eng::SpriteAnimator> doorB;
    std::string openAnimNameA, openAnimNameB;
    std::string closeAnimNameA, closeAnimNameB;
    std::string upAnimNameA, upAnimNameB;
    std::string downAnimNameA, downAnimNameB;
    STATE state = STATE::OFF;
    eng::Ref<eng::Transform> navMeshPoint;  // where a character stands to use the elevator
    eng::Ref<ElevatorDoorButton> button;
    std::string doorOpenSfx, doorCloseSfx, doorRingSfx;
    bool cantClose = false;           // the boss went through: the door stays open
    eng::Ref<eng::GameObject> arrow;  // shown while the boss calls this elevator

    void Close();
    void Open();
    void Arrive();
    void Leave();
    // The delayed steps are never cancelled: a later command does not stop a pending Open or Leave.
    void ArriveAndOpen();
    void CloseAndLeave();
    void PlayRing();
    void Spawn(CharacterStats_SUMMONER::EnemiesList& enemyList, Character* summoner) override;

    void Start() override;

private:
    void PlayBoth(const std::string& clipA, const std::string& clipB);
};

class ElevatorDoorButton : public ActivatorByAttack {
public:
    eng::Ref<ElevatorDoor> door;
    eng::Ref<HUDArrowDirection> arrow;

    void Activate(Character* character) override;
};

}  // namespace zot
