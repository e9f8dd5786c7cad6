// The items of the throw games. Their flight is drawn, not simulated: the throw lets go of the item as
// usual (so the base item's hit processing hurts whom it passes) and a sequence then carries it along a
// fixed arc, after which it breaks. A human's throw goes 40 units straight ahead in a low arc; a computer
// thrower's throw lobs it high onto the aim point its throw machine chose, faster on harder play.
#pragma once

#include <array>

#include "engine/core/Routine.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

class ThrowBattle_Item : public PickableItem {
public:
    static constexpr const char* SFX_WOOSH = "event:/LEVELS/SUPERMARKET/ENVIROMENT/Fruit_Woosh";
    static constexpr const char* SFX_PUNCH = "event:/ENEMIES/GENERAL GUYS/PUGNI/FistL";
    static constexpr const char* SFX_IMPACT = "event:/LEVELS/SUPERMARKET/ENVIROMENT/Fruit_Hit";

    float speed = 0.4f;                             // progress per second of the straight flight
    std::array<float, 3> speeds{0.4f, 0.7f, 1.0f};  // of the aimed flight, by difficulty
    eng::Vec3 target{0, 0, 0};                      // aim point, written by the throw machine
    eng::Vec3 direction{0, 0, 0};                   // of the straight flight

    void Initialize() override { PickableItem::Initialize(); }
    void Throw(const eng::Vec3& force) override;
    void OnEnemyHit() override;
    // Only the impact: the base's clip sync and trail removal do not apply to a drawn flight.
    void OnObjectHit() override;

    // The point of a flight at progress t, rising `height` at mid-flight.
    static eng::Vec3 ArcPoint(const eng::Vec3& start, const eng::Vec3& end, float t, float height);
    // Where a lob aimed at `aim` comes down: a little short of it.
    static eng::Vec3 LobEnd(const eng::Vec3& aim);
    // The end of a straight flight: 40 units along x, down on the ground.
    static eng::Vec3 StraightEnd(const eng::Vec3& start, const eng::Vec3& direction);
    // The aimed flight's progress per second on the player's difficulty.
    float AimedSpeed() const;
    // The flights, run on the game controller's object: a human's straight one, a computer's aimed one.
    static eng::Routine SimulateThrowPlayer(eng::Ref<ThrowBattle_Item> self);
    static eng::Routine SimulateThrowEnemy(eng::Ref<ThrowBattle_Item> self);
};

// The item that only ever flies the human's straight arc.
class ThrowBattle_ItemPlayer : public PickableItem {
public:
    float speed = 0.6f;
    eng::Vec3 direction{0, 0, 0};

    void Initialize() override { PickableItem::Initialize(); }
    void Throw(const eng::Vec3& force) override;
    void OnEnemyHit() override;
    void OnObjectHit() override;
    static eng::Routine SimulateThrow(eng::Ref<ThrowBattle_ItemPlayer> self);
};

}  // namespace zot
