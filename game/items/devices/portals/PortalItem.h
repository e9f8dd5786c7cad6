// Door portals: a character walks into a door, fades out, shows again at the destination and walks out.
// PortalItem has one destination for everybody (and may have its own for the agile hero) and can build
// its own way back; PortalDoorItem goes between animated doors, with an exit per character and a shared
// one for the rest, and lets several characters pass at once, counting them so that a door stays open
// while anybody is still in it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/items/base/IPortalDevice.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class AnimatedDoor;

// The part of a passage both portals share: the hero is frozen, walks into the door along `offsetInOut`
// while fading, and walks out again, with the input held straight all the way.
namespace portal {
// Freezes the character for a passage: no input, nothing in hand, no camera clamp, no throw, no agent.
void Freeze(Character* character);
// The end of a passage: input back, standing, agent and camera clamp on.
void Release(Character* character);
// Puts a character in a throw back to standing; any other state is left alone.
void FallbackCharacterStateToIdle(Character* character);
// Tweens the character to `target` in one second with the input held right; resumes when it arrives.
eng::Routine WalkTo(eng::Ref<Character> character, eng::Vec3 target);
}  // namespace portal

class PortalItem : public InteractiveItem, public IPortalDevice {
public:
    static constexpr const char* EXIT_SUFFIX = "_EXIT";

    eng::Ref<eng::Transform> targetQuab;
    eng::Ref<eng::Transform> targetOrvanel;
    bool Bidirectional = false;
    eng::Ref<eng::SpriteAnimator> animator;
    std::string animOpen = "doorOpen";
    std::string animClose = "doorClose";
    eng::Ref<eng::SpriteAnimator> animatorTargetQuab;
    std::string animOpenTargetQuab;
    std::string animCloseTargetQuab;
    eng::Ref<eng::SpriteAnimator> animatorTargetOrvanel;
    std::string animOpenTargetOrvanel;
    std::string animCloseTargetOrvanel;
    eng::Vec3 offsetInOut{0, 0, 2};
    bool _forceCanInteractByPlayers = false;
    eng::Vec3 _hintOffset{0, 0, 0};

    void Initialize() override;
    void Begin() override;
    bool CanInteract(Character* character) override;
    eng::Vec3 GetHintOffset() const override { return _hintOffset; }
    void SetForceCanInteractByCPUPlayers() override { _forceCanInteractByPlayers = true; }

    static void FallbackCharacterStateToIdle(Character* character) { portal::FallbackCharacterStateToIdle(character); }

private:
    static eng::Routine EnterDoorCoroutine(eng::Ref<PortalItem> self, eng::Ref<Character> character,
                                           eng::Vec3 destination);
    // A copy of this portal at `at`, leading back to `startPoint`; its door becomes the destination door
    // of the way there.
    PortalItem* MakeReturnPortal(eng::Transform* at, eng::Transform* startPoint);
};

// Which exit a character takes: none means any character.
struct CharacterDoorLink {
    eng::Ref<Character> character;
    eng::Ref<AnimatedDoor> door;
};

class PortalDoorItem : public InteractiveItem {
public:
    eng::Ref<AnimatedDoor> enterDoor;
    std::vector<CharacterDoorLink> exitDoors;
    eng::Vec3 offsetInOut{0, 0, 2};
    eng::RoutineHandle _enterDoorCR{};
    int _enterUsers = 0;
    int _exitUsers = 0;

    void Start() override;
    void Begin() override;
    void End() override;
    bool CanInteract(Character* character) override;
    void OnTriggerStay(eng::Collider* other) override;

    // The character's own exit, else the shared one, else none. The flag is not used.
    AnimatedDoor* GetDoor(Character* character, bool enter) const;
    static void FallbackCharacterStateToIdle(Character* character) { portal::FallbackCharacterStateToIdle(character); }

private:
    bool IsSharedExit(const AnimatedDoor* door) const;
    static eng::Routine EnterDoorCoroutine(eng::Ref<PortalDoorItem> self, eng::Ref<Character> character,
                                           eng::Ref<AnimatedDoor> exitDoor);
};

}  // namespace zot
