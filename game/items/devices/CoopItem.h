// A heavy prop only the two heroes together can lift and carry. Each hero takes hold at an interaction
// point and is bound at his offset; once both hold it, their carrying states lift it and feed their
// sticks into its push. It moves only when the two pushes together are strong enough, stops at the edges
// of the walkable ground (edge probes, and a mesh test of each hero's carried place), and carries both
// heroes along. Either one letting go puts it down for both. While it moves it hits whoever else it runs
// into, and a computer partner comes to the free end by itself once the human hero holds on.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

class DraggableItemCorner;
class MOVETO_OBJECT;

class CoopItem : public InteractiveItem, public IGameElement {
public:
    // One hero's stick (length at most 1) never moves the item: both must push roughly the same way.
    static constexpr float kPushThreshold = 1.5f;
    static constexpr float kDamage = 140.0f;
    static constexpr float kHitPush = 13.0f * 0.2f;
    // Interaction points this close to a bound hero are his, not free for the other.
    static constexpr float kPointTakenDistance = 1.0f;

    CoopItem();
    ~CoopItem() override;

    // Each bound hero and his offset from the item when he took hold, in binding order.
    std::vector<std::pair<eng::Ref<Character>, eng::Vec3>> _characterBinds;
    bool _quabAdded = false;
    bool _orvanelAdded = false;
    eng::Vec3 _pushVector;  // this frame's pushes; cleared after every late update
    float speed = 2.0f;
    bool useQuabOffset = false;  // the heavy hero takes hold half a unit further left
    bool onlyXAxis = false;
    eng::Ref<eng::GameObject> gfx;             // the body that rises when lifted
    eng::Ref<eng::GameObject> onlyStationary;  // shown only while the item stands on the ground
    std::vector<eng::Ref<eng::GameObject>> toggleOnMove;
    eng::Tween _tween;
    float navMeshDist = 0.02f;
    std::vector<eng::Ref<DraggableItemCorner>> corners;
    eng::Ref<eng::Transform> marks;  // the marks on the floor it is to be put down on; none for anywhere
    eng::Vec3 _lastPosition;
    eng::Vec3 _movedVector;                 // unit direction of the last frame's displacement; zero when it stood
    std::unique_ptr<MOVETO_OBJECT> moveTo;  // the partner's walk to the free end; none when idle

    // The carrying state's side.
    bool AreBothCharacterAdded() const { return _quabAdded && _orvanelAdded; }
    void Push(const eng::Vec3& moveVector) { _pushVector = _pushVector + moveVector; }
    void GrabUp();
    void DropCharacter(Character* character);

    void AddCharacter(Character* character);
    void DropDown();
    eng::GameObject* GetFreeInteractionPoint();
    bool IsBound(const Character* character) const;

    // InteractiveItem
    bool CanInteract(Character* character) override;
    void Begin() override;
    void End() override;
    eng::Vec3 GetNearestInteractionPoint(const eng::Vec3& position) override;
    void OnCharacterEnter(Character* character) override;
    bool ProcessFriendAI(AIContext& context) override;
    bool CanProcessFriendAI() override { return true; }
    float GetDamageValue() override { return kDamage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerStay(eng::Collider* other) override;

private:
    bool NearBoundHero(const eng::Vec3& point) const;
    void Carry();
};

}  // namespace zot
