// One guarded stretch of the military base's stealth section. Once its logic item runs, the zone answers
// the alarm: its door opens and sends its wave, again and again after each cleared wave while the alarm
// rings; its button points the way to silence it. When the logic item ends the zone is done for good: it
// ignores the alarm and switches its detectors, button and barrier off.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Alarm.h"

namespace zot {

class AnimatedDoor;
class Character;
class LogicItem;
class LVL09_MILITARYBASE_LaserBarrier;
class VisibilitySensor;

class LVL09_MILITARYBASE_AlarmZone : public LVL09_MILITARYBASE_AlarmItem {
public:
    enum class ZONE_STATE : std::int32_t { ON = 0, OFF = 1, COMPLETE = 2, DISABLED = 3 };
    static constexpr float kExitDistance = 10.0f;  // how far from the spawn point the wave may step out

    ZONE_STATE state = ZONE_STATE::DISABLED;
    eng::Ref<LogicItem> logicItem;
    eng::Ref<LVL09_MILITARYBASE_AlarmButton> button;
    eng::Ref<VisibilitySensor> visibilitySensor;         // may be none
    eng::Ref<LVL09_MILITARYBASE_LaserBarrier> barrier;   // may be none
    std::vector<eng::Ref<eng::Component>> alarmSensors;  // switched off when the zone is done
    eng::Ref<AnimatedDoor> enemySpawnDoor;
    eng::Ref<eng::Transform> spawnPoint;
    std::vector<eng::TemplateRef> enemyWaveTemplate;  // one wave, in order
    float waveCooldown = 3.0f;
    float _t = 0.0f;            // since the wave was cleared
    bool _spawnedWave = false;  // a wave has finished coming out and may be replaced
    bool _spawning = false;     // a wave is coming out of the door now
    std::vector<eng::Ref<Character>> ActiveEnemyWave;
    eng::RoutineHandle _RemoveTheDeadsCR{};

    void Initialize() override;
    void OnAlarmON() override;
    void OnAlarmOFF() override;
    void RemoveAlarmListeners() override;
    void ZoneActive();
    void ZoneComplete();

    void Update() override;

private:
    void StartWave();
    void SetHint(bool on);
    static eng::Routine SpawnWaveCR(eng::Ref<LVL09_MILITARYBASE_AlarmZone> self);
    static eng::Routine RemoveTheDeadsCR(eng::Ref<LVL09_MILITARYBASE_AlarmZone> self);
    eng::EventToken _executeToken = 0, _endToken = 0;
};

}  // namespace zot
