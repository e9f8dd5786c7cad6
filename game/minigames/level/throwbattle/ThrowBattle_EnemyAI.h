// The throw machine: drives one character through an endless throwing round (find an item, walk to it,
// pick it up, choose a launch spot facing the target, walk there, throw, rest) only through its input's
// move and look vectors and its state machine, so walking, picking and throwing stay the character's own.
// Its owner creates it, initialises it, starts it and steps it once per frame.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class EnemyThrower;
class ItemGenerator;

class ThrowBattle_EnemyAI {
public:
    enum class TB_State : std::int32_t {
        FIND_ITEM = 0,
        GOTO_ITEM = 1,
        PICK_ITEM = 2,
        FIND_BETTERPOS = 3,
        GOTO_BETTERPOS = 4,
        THROW = 5,
        MOVING = 6
    };

    float speed = 5.0f;
    float minPauseBetweenThrow = 3.0f;
    float maxPauseBetweenThrow = 5.0f;
    float delayShowTarget = 0.0f;
    bool showTarget = false;
    int idItem = -1;  // its own item in the generator's list; -1 the nearest free one
    eng::Vec3 currentTarget{0, 0, 0};
    std::vector<eng::Ref<Character>> targetCharacters;
    std::vector<eng::Ref<EnemyThrower>> targetThrowers;
    TB_State state = TB_State::FIND_ITEM;
    eng::Ref<Character> enemy;
    eng::Ref<ItemGenerator> itemGenerator;
    std::vector<eng::Ref<eng::Transform>> positions;
    eng::Ref<Character> quab, orvanel;
    bool AIenabled = false;
    bool IsPlayer = false;
    eng::Vec3 launchDirection{-1, 0, 0};
    // x: the least x of the area items are fetched in, y: the greatest.
    eng::Vec2 minMaxPosition{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    float _timeout = 0.0f;
    eng::Ref<eng::GameObject> targetItem;
    eng::Ref<eng::Transform> betterPosition;

    ThrowBattle_EnemyAI();
    ~ThrowBattle_EnemyAI();
    ThrowBattle_EnemyAI(const ThrowBattle_EnemyAI&) = delete;
    ThrowBattle_EnemyAI& operator=(const ThrowBattle_EnemyAI&) = delete;

    void Init(Character* enemy, ItemGenerator* generator, const std::vector<eng::Ref<eng::Transform>>& positions,
              const std::vector<eng::Ref<Character>>& targetCharacters, bool isPlayer);
    void Init(Character* enemy, ItemGenerator* generator, const std::vector<eng::Ref<eng::Transform>>& positions,
              const std::vector<eng::Ref<EnemyThrower>>& targetThrowers, bool isPlayer);
    void Start() { AIenabled = true; }
    void Update();
    bool IsDeath() const;

private:
    void InitCommon(Character* enemy, ItemGenerator* generator, const std::vector<eng::Ref<eng::Transform>>& positions,
                    bool isPlayer);
    void FindItem();
    void GotoItem();
    void PickItem();
    void FindBetterPos();
    void GotoBetterPos();
    // Walks the character toward `waypoint`, facing the battle line.
    void WalkToward(const eng::Vec3& waypoint);
    eng::Routine EnableTarget(std::weak_ptr<bool> alive);
    eng::Routine AIThrow(std::weak_ptr<bool> alive);
    // Frames of the machine's sequences end with it: they hold this flag, never the machine.
    std::shared_ptr<bool> alive_;
    bool _targetPending = false;  // a marker countdown runs
};

}  // namespace zot
