// A heavy block only the heavy hero can push or pull. From the start of the drag until he lets go of the
// grab button, the block keeps his hold offset and moves along his stick at a fraction of his walk; edge
// probes undo a step that would take a corner off the walkable ground (and may slide the block along a
// diagonal edge instead), riders on the block move with it, and blows on the dragging hero only scratch
// him. The level can freeze the block, box it in, and lock it while someone stands on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/items/base/IDraggableDevice.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class BoxCollider;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class DraggableItemCorner;
class SoundEmitter;

class DraggableItem : public InteractiveItem, public IDraggableDevice {
public:
    float speed = 0.5f;                       // fraction of the hero's walk speed
    eng::Ref<eng::BoxCollider> clampBoxArea;  // when set, the block's x and z stay inside its bounds
    eng::Vec3 _offsetFromCharacter;           // hero minus block when the drag began
    float _interactionTime = 0.0f;            // game seconds since the drag began
    bool _disableInteractions = false;        // someone stands on the block: nobody takes hold
    eng::Ref<eng::GameObject> disableObjectOnDrag;
    std::vector<eng::Ref<DraggableItemCorner>> corners;
    bool canMove = true;    // false: every step is undone (a slide may still move it)
    bool canSlide = false;  // a blocked step slides along a diagonal walkable edge
    eng::Ref<eng::SpriteAnimator> animSprite;
    std::string animClipName;
    eng::Ref<SoundEmitter> sfxEmitter;                      // the drag sound
    eng::Ref<eng::Transform> obstaclesContainer;            // narrowed during the drag
    eng::Vec3 _lastPosition;                                // block at the end of the last late update
    eng::Vec3 _lastCharacterPosition;                       // hero at the end of the last late update; zero: none yet
    std::vector<eng::Ref<eng::GameObject>> _childElements;  // riding on the block
    std::vector<eng::Ref<Character>> _childCharacters;      // the characters among them

    bool CanInteract(Character* character) override;
    void Begin() override;
    void End() override;
    void DelegateProcessAttacked(Character* attackedCharacter, CharacterAttack* attack) override;
    void LateUpdate() override;

    void AddChildElement(eng::GameObject* element);
    void RemoveChildElement(eng::GameObject* element);
    void StopDrag_SomeoneIsOverMe();
    void CanDrag_SomeoneIsNoMoreOverMe() { _disableInteractions = false; }
    void ForcePositionAndEndInteraction(const eng::Vec3& localPosition, const eng::Vec3& characterPosition) override;
    void ToggleNavMeshAgents(bool toggle);

    // The step of the last drag frame (zero while the hero held the stick still).
    const eng::Vec3& lastStep() const { return _step; }

private:
    void Drag(Character* hero);
    bool StillDragging(Character* hero) const;
    // The slide a blocked corner adds: along a diagonal edge the trace stopped at, or away from the
    // corner when the trace was not stopped.
    eng::Vec3 SlideFor(DraggableItemCorner* corner, const eng::Vec3& step) const;
    void AnimateBlock(bool moving);
    eng::Vec3 _step;
};

}  // namespace zot
