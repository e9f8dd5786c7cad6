// The developer's fighting sandbox and the skin and charged-attack test. The sandbox keeps up to
// `enemiesCap` enemies coming at random spawn points (with `auto`, both heroes get 10000 health), keeps the
// button prompts off while it lives, and B throws the heavy hero's first held item. The skin test: H holds
// the character in his charged attack, N in idle, F dresses the heavy hero in another skin.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace zot {

class Character;
class CharacterAttack_CHARGED;

class SandBox : public eng::Component {
public:
    bool autoSpawn = false;  // "auto" in the scene
    float spawnFrq = 1.0f;
    int enemiesCap = 15;
    std::vector<eng::TemplateRef> enemies;
    std::vector<eng::Ref<eng::Transform>> spawnPoints;
    std::string _testString;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // One round of the spawning sequence: an enemy when there are fewer than the cap; the one made or none.
    eng::GameObject* SpawnOne();
    // The chart a spawned enemy gets: the folder of its configured chart plus "/Main".
    static std::string MainChartOf(const std::string& configured);

private:
    static eng::Routine Spawning(eng::Ref<SandBox> self);
};

class TestVariZot2 : public eng::Component {
public:
    eng::Ref<Character> character;
    eng::Ref<eng::GameObject> quabAfricaTemplate;

    void Update() override;
    void EndChargeAttack();

private:
    static CharacterAttack_CHARGED* ChargedAttackOf(Character* c);
};

}  // namespace zot
