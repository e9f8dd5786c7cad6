// The yellow pipe of the Chinatown streets keeps items coming: whenever fewer of the items it made still
// exist than it may keep, its sections shake one after the other with a rumble and a new item drops out
// of its mouth with a little spread. It checks once a second for the whole level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class PickableItem;

class PickableSpawner_YellowPipe : public eng::Component {
public:
    static constexpr float SHAKE_TIME = 1.2f;  // the whole cascade, shared by the sections
    static constexpr const char* SFX_TUBE = "event:/Levels/05_Chinatown/Backgrounds/Props_BrickTube";
    static constexpr const char* SFX_FALL = "event:/Levels/05_Chinatown/Backgrounds/Props_BrickFall";

    eng::TemplateRef pickableToSpawn;
    int maxPickables = 1;
    eng::Ref<eng::Transform> spawnPoint;
    eng::Vec3 spawnDirection{0, 0, 0};
    float spawnForce = 2.0f;
    std::vector<eng::Ref<eng::GameObject>> pipeParts;
    std::vector<eng::Ref<PickableItem>> pickablesSpawned;  // destroyed ones are pruned at each check
    float _duration = 0.0f;
    int _counter = 0;
    eng::RoutineHandle spawnCR;

    void Start() override;
    void SpawnPickable();
    // The cascade and a drop 1.2 s later, for level events.
    void PipeSpawn();
    void TransitionFx();

    int alive() const;

private:
    eng::Routine Supply();
};

}  // namespace zot
