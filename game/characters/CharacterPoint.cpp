// The score counter: pending gains, the banking three seconds after the last one, and its notifications.
#include "game/characters/CharacterPoint.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/core/ZotCONSTS.h"

namespace zot {

void CharacterPoint::AddPoint(float pointsToAdd) {
    const float amount = pointsToAdd * ZotCONSTS::POINTS_MUL;
    _addingPoints += amount;
    OnAddingPointsChanged.Raise(this, amount);
    _addingTimer = DUMP_ADDINGS_TO_CURRENT_POINT_TIME;
}

void CharacterPoint::DumpAddingPointsToCurrentPoint() {
    _currentPoints += _addingPoints * _mulFactor;
    OnCurrentPointsChanged.Raise(this, _addingPoints);
    _addingPoints = 0.0f;
    _mulFactor = 1.0f;
}

void CharacterPoint::Update() { Update(eng::Time::Delta()); }

void CharacterPoint::Update(float dt) {
    _addingTimer -= dt;
    // Nothing pending (or a net loss): nothing is banked and nobody hears of it.
    if (!(_addingPoints > 0.0f)) return;
    if (_addingTimer < 1.0f) OnPreDumpToCurrentPoints.Raise(this, _addingPoints);
    if (_addingTimer < 0.0f) {
        DumpAddingPointsToCurrentPoint();
        OnPostDumpToCurrentPoints.Raise(this, _addingPoints);
    }
}

namespace {

using P = CharacterPoint;
const auto kReg = eng::RegisterRecord<CharacterPoint>("CharacterPoint")
                      .Field("_currentPoints", &P::_currentPoints)
                      .Field("_addingPoints", &P::_addingPoints)
                      .Field("_mulFactor", &P::_mulFactor)
                      .Field("_addingTimer", &P::_addingTimer);

}  // namespace

}  // namespace zot
