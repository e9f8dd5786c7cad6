// A board on a pivot: a hero at the raised end lands a hammer fist on it, the board swings, and whoever
// stands at the other end is thrown: the agile hero onto the climbable ledge over him, anyone else up
// into the air with a blow. The computer partner can take either role. Only one end is usable at a time,
// the raised one; its point, its area and the partner's launch spot at the far end follow the board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/core/GameElements.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class MOVETO_OBJECT;

class SeeSawItem : public InteractiveItem {
public:
    // The side the board is worked from: in LEFT the left end is raised and usable.
    enum class SWING_STATE : std::int32_t { LEFT = 0, SWINGING_TO_RIGHT = 1, SWINGING_TO_LEFT = 2, RIGHT = 3 };
    enum class STATE : std::int32_t { DEFAULT = 0, FIST = 1, SWINGING = 2 };

    // What an ally caught at the far end is hit with: a much lighter blow than an enemy takes.
    class FriendlyFireDamager : public IDamagerItem, public IGameElement {
    public:
        explicit FriendlyFireDamager(SeeSawItem* parent) : _parent(parent) {}
        float GetDamageValue() override { return 20.0f; }
        eng::Vec3 GetPosition() override;
        void OnMakeDamage(Character*, float) override {}

    private:
        eng::Ref<SeeSawItem> _parent;
    };

    static constexpr float kDamage = 101.0f;
    static constexpr float kLaunchRadius = 2.666f;
    static constexpr float kClimbSearchPixels = 300.0f;

    SWING_STATE swingState = SWING_STATE::LEFT;
    eng::Ref<eng::Transform> interactionLeft;
    eng::Ref<eng::Transform> interactionRight;
    eng::Ref<eng::Collider> colliderLeft;
    eng::Ref<eng::Collider> colliderRight;
    eng::Ref<eng::Transform> aiTargetLeft;  // where the partner stands to be launched from the left end
    eng::Ref<eng::Transform> aiTargetRight;
    eng::Ref<eng::SpriteAnimator> animator;  // the board; may be none
    std::string swingToRightAnimName;
    std::string swingToLeftAnimName;

    SeeSawItem();
    ~SeeSawItem() override;

    float GetDamageValue() override { return kDamage; }
    void Initialize() override;
    void Begin() override;
    // A use ended from outside before its swing (a level script releasing the hero) does not swing later.
    void End() override;
    bool CanInteract(Character* character) override;
    eng::Vec3 GetHintOffset() const override;
    bool ProcessFriendAI(AIContext& context) override;

    // Shows the usable end: its point and area on, the other end's off, and the partner's spot opposite.
    void SyncSwing();
    // Puts the board on a side from outside (a level script), with the board's clip.
    void SetSwingState(SWING_STATE state);
    // Throws everyone standing around `centre`.
    void JumpCharacters(const eng::Vec3& centre);

    void Update() override;
    // A hero standing at the usable end has the board near again on the next step, whatever took it from
    // him while he stood there: a use ended before its swing, the board switched off and on, another
    // device's area he left, a refusal while the other hero worked it.
    void OnTriggerStay(eng::Collider* other) override;

    STATE state() const { return _state; }
    // The heroes the board has thrown up onto the climb over its far end, one count per throw.
    int thrownUp() const { return _thrownUp; }
    IDamagerItem* friendlyFireDamager() const { return _friendlyFireDamager.get(); }

private:
    bool ProcessFriendAI_ORVANEL(AIContext& context);
    bool ProcessFriendAI_QUAB(AIContext& context);
    void PlayBoard(const std::string& clip);
    // The partner's walk to the spot for the board's side: `inRight` while it is RIGHT, `inLeft` while
    // LEFT; false (no walk) mid-swing or without the spot.
    bool MakeMoveTo(eng::Transform* inRight, eng::Transform* inLeft);
    // The hero that works the board now; none once it is gone.
    Character* Hammerer() const { return _interactingCharacter.Get(); }

    STATE _state = STATE::DEFAULT;
    int _thrownUp = 0;
    std::unique_ptr<FriendlyFireDamager> _friendlyFireDamager;
    std::unique_ptr<MOVETO_OBJECT> moveTo;  // shared by both heroes' partner hooks
};

}  // namespace zot
