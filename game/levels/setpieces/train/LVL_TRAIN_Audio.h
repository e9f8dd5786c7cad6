// The train level's own sound: one running train loop (outside, inside either wagon, or the boss
// section), the prairie wind beside it, the "Location" the chase steers the outside loop with, and the
// slow-motion mix the scene turns on and off.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class LVL_TRAIN_Audio : public eng::Component {
public:
    enum class TRAINSFX : std::int32_t { EXTRERN = 0, INTERN0 = 1, INTERN1 = 2, BOSS = 3 };

    // The component made last; none before the first.
    static LVL_TRAIN_Audio* instance() { return instance_.Get(); }

    std::string trainExternLOOP;
    std::string trainInternWagon0;
    std::string trainInternWagon1;
    std::string trainExternBoss;
    std::string westWind;

    eng::AudioInstance _trainEvent;
    eng::AudioInstance _windEvent;
    eng::AudioInstance _bulletTimeSnapShot;  // made on first use
    TRAINSFX _currentTrain = TRAINSFX::EXTRERN;
    float _trainExternLocation = 0.0f;

    void SwitchTrainMode(TRAINSFX mode);
    // Steers the running loop; nothing while no loop runs.
    void SetTrainLocation(float value);
    void EnableSlowMotion();
    void DisableSlowMotion();

    void Awake() override;
    void OnDestroy() override;

private:
    eng::AudioInstance Play(const std::string& path);
    void MakeSnapshotIfMissing();
    static inline eng::Ref<LVL_TRAIN_Audio> instance_;
};

}  // namespace zot
