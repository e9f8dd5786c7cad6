/*
 * Traffic cars circulate between two lists: a spawn takes one from the pool, or copies a template,
 * places it and activates it, and a return deactivates it and puts it back at the pool's end. The
 * lists hold references that can go empty when a car is destroyed, so each is cleared of such
 * entries as it is used.
 */
#include "game/vehicles/chase/Chase_NPC_Spawner.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "game/save/Options.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "game/vehicles/chase/MG_Chase_Manager.h"

namespace zot {

void Chase_NPC_Spawner::Awake() { instance_ = this; }

void Chase_NPC_Spawner::OnDestroy() {
    // A newer spawner may already have taken the place, and it must stay.
    if (instance_.Get() == this) instance_ = nullptr;
}

// With the heroes at 100 the usual point is 130. A truck at 120 moves it to 135 and one at 140 to
// 155; a truck at exactly 115 or 145 leaves it at 130.
float Chase_NPC_Spawner::SpawnZ(float heroesZ, float bossZ) {
    const float z = heroesZ + 30.0f;
    return bossZ > z - 15.0f && bossZ < z + 15.0f ? bossZ + 15.0f : z;
}

// Pool entries whose car is gone are dropped on the way to the first live one.
Chase_Car* Chase_NPC_Spawner::GetACar() {
    while (!carPool.empty()) {
        Chase_Car* car = carPool.front().Get();
        carPool.erase(carPool.begin());
        if (car) return car;
    }
    std::vector<Chase_Car*> templates;
    for (const auto& t : templateCar)
        if (t) templates.push_back(t.Get());
    if (templates.empty()) {
        eng::Log::Warning("Chase_NPC_Spawner: no car template to copy, no traffic");
        return nullptr;
    }
    // The upper bound is exclusive, so the index stays within the list, which is known not to be
    // empty here.
    Chase_Car* from = templates[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(templates.size())))];
    eng::GameObject* copy = eng::Instantiate(from->gameObject(), transform());
    return copy ? copy->GetComponent<Chase_Car>() : nullptr;
}

void Chase_NPC_Spawner::SpawnRandomCar() {
    MG_Chase_Manager* m = MG_Chase_Manager::Instance();
    const int phase = m ? m->chase_phase : -1;
    std::erase_if(spawnedCars, [](const eng::Ref<Chase_Car>& c) { return !c; });
    Options* options = Options::instance();
    const int difficulty = options ? options->difficultyIndex() : 1;
    // At difficulty 1, also used when there are no options, a car is still placed with six on the
    // street and refused with seven. The empty entries were removed above so that they don't
    // count.
    if (phase != 2 && static_cast<int>(spawnedCars.size()) > 2 * difficulty + 4) return;
    Chase_Car* car = GetACar();
    if (!car) return;
    car->transform()->SetParent(transform(), false);
    const int lane = eng::Random::Int(0, 4);
    eng::Transform* root = m ? m->CarRoot.Get() : nullptr;
    Chase_Car* boss = bossCar.Get();
    const float heroesZ = root ? root->position().z : 0.0f;
    const float z = boss ? SpawnZ(heroesZ, boss->transform()->position().z) : heroesZ + 30.0f;
    car->transform()->SetLocalPosition({Chase_Car::LaneX(lane), car->transform()->localScale().y * 0.5f, z});
    spawnedCars.push_back(car);
    // Activated last: enabling a motorbike reads its lane from its position, which must be the new
    // one by then.
    car->gameObject()->SetActive(true);
}

// Cars call this from their own update and must leave it right afterwards, since they are inactive
// on return.
void Chase_NPC_Spawner::ReturnACar(Chase_Car* car) {
    if (!car) return;
    std::erase_if(spawnedCars, [car](const eng::Ref<Chase_Car>& c) { return c.Get() == car || !c; });
    carPool.push_back(car);
    car->gameObject()->SetActive(false);
}

static const auto kReg = eng::Register<Chase_NPC_Spawner, eng::Component>("Chase_NPC_Spawner")
                             .Field("bossCar", &Chase_NPC_Spawner::bossCar)
                             .Field("templateCar", &Chase_NPC_Spawner::templateCar);

}  // namespace zot
