// A character's score counter. Points earned first pile up as pending points (shown beside the HUD score);
// three seconds after the last gain they are banked into the score, multiplied by the combo factor that
// co-operative moves raise meanwhile. The HUD listens to the four notifications.
#pragma once

#include "engine/core/Event.h"

namespace zot {

class CharacterPoint {
public:
    // (sender, amount)
    using POINTEVENT = eng::Event<CharacterPoint*, float>;

    // Seconds from the last gain to banking.
    static constexpr float DUMP_ADDINGS_TO_CURRENT_POINT_TIME = 3.0f;

    CharacterPoint() = default;
    CharacterPoint(const CharacterPoint&) = delete;
    CharacterPoint& operator=(const CharacterPoint&) = delete;

    POINTEVENT OnAddingPointsChanged;      // pending points grew (by the amount)
    POINTEVENT OnCurrentPointsChanged;     // points were banked (the amount before the factor)
    POINTEVENT OnPreDumpToCurrentPoints;   // every frame of the last second before banking (the pending total)
    POINTEVENT OnPostDumpToCurrentPoints;  // banking has happened (the pending total, by then 0)

    float currentPoints() const { return _currentPoints; }
    float addingPoints() const { return _addingPoints; }
    float mulFactor() const { return _mulFactor; }
    float addingTimer() const { return _addingTimer; }

    // Adds `pointsToAdd` × 100 to the pending points and restarts the three seconds.
    void AddPoint(float pointsToAdd);
    void AddMulFactor(float mulToAdd) { _mulFactor += mulToAdd; }
    // Banks the pending points with the factor, then clears both (the factor back to 1).
    void DumpAddingPointsToCurrentPoint();
    // Once per frame, from the stats, on the engine's frame time.
    void Update();
    void Update(float dt);

    // Kept as fields so that copies of live characters keep their score.
    float _currentPoints = 0.0f;
    float _addingPoints = 0.0f;
    float _mulFactor = 1.0f;
    float _addingTimer = 0.0f;  // seconds left until banking
};

}  // namespace zot
