// The mirror navigation space that keeps the heroes' surround slots out of walls and out of each other.
// The area around the screen centre is mirrored onto a flat navigation area of its own, away from the
// level; there one large agent per hero (its repulsion area) and one small agent per movable slot push
// each other apart by the crowd's local avoidance, and the slots' positions are copied back into the
// level. Made at level set-up from the template "SpacePartitioningManager"; the areas and slot proxies
// follow a second later from the templates "RepulsionArea" and "Slot".
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class NavAgent;
}  // namespace eng

namespace zot {

class Character;
class CharacterSlot;
class SpacePartitioning_RepulsionArea;
class SpacePartitioning_Slot;

class SpacePartitioning : public eng::Component {
public:
    // The heroes' slot layouts (the values the hero slot managers use).
    enum class MODE : std::int32_t { NEAR = 0, FAR = 1, ONE = 2, TWO_SIDE = 3, TWO_FRONTAL = 4 };

    static constexpr float REPULSION_RADIUS = 20.0f;
    static constexpr float INITIALIZE_DELAY = 1.0f;

    // The live one: set when it is created, missing once its object is gone.
    static SpacePartitioning* instance() { return instance_.Get(); }
    // Makes the manager from its template at the world origin; none (one error) without the template.
    static SpacePartitioning* Create();

    // The world point under the screen centre at the heroes' mean height, refreshed every frame.
    eng::Vec3 wsCenter{0, 0, 0};
    MODE currentMode = MODE::NEAR;

    // Stores the layout and applies it to both heroes' slot managers (when they are hero managers).
    void SetMode(MODE mode);
    // World to mirror space and back (the mirror's origin is this component's position).
    eng::Vec3 GetSPPosition(const eng::Vec3& wsPosition) const;
    eng::Vec3 GetWPPosition(const eng::Vec3& spPosition, float forceY) const;
    eng::Vec3 origin() const;

    // The repulsion area of a hero, then a proxy for each of its slots that moves away from players.
    SpacePartitioning_RepulsionArea* CreateRepulsionArea(Character* targetCharacter, float radius);
    // A proxy for one slot, placed on the mirror mesh within 3 of the slot's mirror position.
    SpacePartitioning_Slot* CreateSlot(CharacterSlot* characterSlot);
    // Timed call, a second after the first start: both heroes' areas, then the two-side layout.
    void Initialize();
    // Recomputes wsCenter from the game camera and the heroes' heights (once per frame).
    void UpdateScreenCenter();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<SpacePartitioning> instance_;
};

// A hero's large agent in the mirror space: it follows the hero's mirror position and shrinks to a
// quarter while no opponent is near, so idle slots are pushed less.
class SpacePartitioning_RepulsionArea : public eng::Component {
public:
    static constexpr float CHECK_PERIOD = 1.0f;
    static constexpr float ENEMY_RANGE = 10.0f;
    static constexpr float HEIGHT_SCALE = 20.0f;

    eng::Ref<SpacePartitioning> manager;
    eng::Ref<eng::GameObject> target;
    eng::Ref<Character> character;
    eng::Ref<eng::NavAgent> agent;
    float radius = SpacePartitioning::REPULSION_RADIUS;
    bool haveIEnemiesInRange = false;
    float checkTime = 0.0f;

    void Setup(SpacePartitioning* owner, Character* hero, float areaRadius);
    void Update() override;
    void FixedUpdate() override;

private:
    bool Frozen() const;
};

// The mirror proxy of one slot: heads for the slot's wanted place in the mirror space and, at most every
// 0.666 s, copies where the crowd let it go back onto the slot.
class SpacePartitioning_Slot : public eng::Component {
public:
    static constexpr float LAZY_PERIOD = 0.666f;

    eng::Ref<SpacePartitioning> manager;
    eng::Ref<eng::NavAgent> agent;
    eng::Ref<CharacterSlot> slot;
    float lazyUpdate = 0.0f;
    // The slot's position relative to its owner when the proxy was made: the layout it spreads from.
    eng::Vec3 initialLocalPosition{0, 0, 0};

    void Setup(SpacePartitioning* owner, CharacterSlot* characterSlot);
    void LateUpdate() override;
};

}  // namespace zot
