// The chase street's civilian traffic: cars placed 30 units ahead of the heroes' car in a random lane, kept
// in a pool once they have driven out of range and handed out again, oldest first. The chase manager says
// when a car is due; traffic cars and motorbikes give themselves back.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class Chase_Car;

class Chase_NPC_Spawner : public eng::Component {
public:
    static Chase_NPC_Spawner* Instance() { return instance_.Get(); }

    eng::Ref<Chase_Car> bossCar;                   // the truck, kept clear of new cars
    std::vector<eng::Ref<Chase_Car>> templateCar;  // inactive templates new traffic is copied from
    std::vector<eng::Ref<Chase_Car>> spawnedCars;  // on the street, in spawn order
    std::vector<eng::Ref<Chase_Car>> carPool;      // inactive, oldest first

    void Awake() override;
    void OnDestroy() override;

    // Places one traffic car ahead of the heroes; nothing at the cap (outside phase 2: 2 x difficulty + 4
    // cars on the street).
    void SpawnRandomCar();
    // The oldest pooled car, or a new copy of a random template; none when there is neither.
    Chase_Car* GetACar();
    void ReturnACar(Chase_Car* car);

    // Where a new car goes along the street: 30 ahead of the heroes, or 15 past the truck when the truck
    // is within 15 of that point.
    static float SpawnZ(float heroesZ, float bossZ);

private:
    static inline eng::Ref<Chase_NPC_Spawner> instance_;
};

}  // namespace zot
