/*
 * Turns a changing weight into a lift's movement and a row of lights. SetCurrenWeight stores the
 * old and new weight, then starts a routine for the lights and a delayed move for the lift. Update
 * derives the counterweight's height from the lift's actual height, so the two stay together
 * without a timer of their own. Start has to run first, as it records the starting heights and
 * converts the ropes that Update draws. A separate AI delegate steers the heavy hero near the
 * lift.
 */
#include "game/levels/setpieces/bowling/LVL07_BOWLING_Pulley.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Line.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/ai/AI.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/devices/ElevatorItem.h"

namespace zot {

using Self = LVL07_BOWLING_Pulley;

namespace {
constexpr float kSnap = 20.0f;  // the pixel grid: twenty steps per unit
}

// The two starting heights are the zero points for Update, so they are taken before the lift
// moves. The light sound is held back for the first second.
void Self::Start() {
    if (elevatorPlatform) startElevatorY = elevatorPlatform->position().y;
    if (movingPlatform) startPlatform = movingPlatform->position();
    if (ElevatorItem* e = elevator.Get()) e->moveTime = movetime;
    ResetIndicatorLights();
    InitializeRopes();
    Invoke("AllowLightsSfx", 1.0f);
}

// Alpha 0 is what CheckAlpha reads as dark, so a later darkening pass skips these lights without
// waiting.
void Self::ResetIndicatorLights() {
    for (int i = 0; i < static_cast<int>(indicatorLights.size()); ++i)
        if (eng::MeshRenderer* l = Light(i)) l->material()->SetColor("_Color", eng::Color(0, 0, 0, 0));
}

// Both lists get one entry per rope, blank ones included, because SyncRopes and Update pair them
// with the ropes by index.
void Self::InitializeRopes() {
    _startAnimRopes.clear();
    for (const auto& r : animatedRopes) {
        const eng::SpriteClip* clip = r ? r->defaultClip() : nullptr;
        const std::string name = clip ? clip->name : std::string();
        // A clip named "RopeA_idle" gives "RopeA". A name with no underscore is kept whole, as
        // find then returns npos.
        _startAnimRopes.push_back(name.substr(0, name.find('_')));
    }
    _targetLinesPos.clear();
    for (const auto& r : linedRopes) {
        eng::LineRenderer* line = r.Get();
        if (!line || line->positionCount() < 2) {
            _targetLinesPos.push_back({});
            continue;
        }
        const eng::Vec3 at = line->transform()->position();
        // Point 1 is read as an offset from the line's transform, so this comes before the switch
        // to world space. A line at (10, 5, 0) with point 1 at (0, -3, 0) gets its far end at (10,
        // 2, 0).
        const eng::Vec3 far = at + line->GetPosition(1);
        line->useWorldSpace = true;
        line->SetPosition(0, at);
        line->SetPosition(1, far);
        _targetLinesPos.push_back(far);
    }
}

void Self::Update() {
    if (elevatorPlatform && movingPlatform) {
        // A lift that has sunk from 12 to 9 gives d = -3 with a multiplier of 1, so the
        // counterweight stands 3 above its start. Working from the starting height keeps errors
        // from adding up over frames.
        const float d = (elevatorPlatform->position().y - startElevatorY) * platformMovingMultiplier;
        if (d != 0.0f) {
            eng::Vec3 p = movingPlatform->position();
            p.y = startPlatform.y - d;
            movingPlatform->SetPosition(p);
        }
    }
    // The near end follows its transform while the far end stays put. Snapping starts each frame
    // from the unsnapped positions, so rounding does not build up.
    for (std::size_t i = 0; i < linedRopes.size() && i < _targetLinesPos.size(); ++i) {
        eng::LineRenderer* line = linedRopes[i].Get();
        if (!line) continue;
        line->SetPosition(0, ZotGFXS::Snap(line->transform()->position(), kSnap));
        line->SetPosition(1, ZotGFXS::Snap(_targetLinesPos[i], kSnap));
    }
    // SyncRopes starts the rope clips, and this is where they are stopped once the lift has come
    // to rest.
    ElevatorItem* e = elevator.Get();
    if (e && e->state == ElevatorItem::STATE::IDLE)
        for (const auto& r : animatedRopes)
            if (eng::SpriteAnimator* a = r.Get(); a && a->isPlaying()) a->Stop();
}

// The old weight must be saved before it is overwritten, since the lights compare the two to tell
// rising from falling. It loses its fraction: 2.7 is kept as 2.
void Self::SetCurrenWeight(float value) {
    _lastWeight = static_cast<int>(_currentWeight);
    _currentWeight = value;
    CheckWeight();
}

void Self::CheckWeight() {
    CheckLights();
    CheckElevator();
}

void Self::CheckLights() {
    if (_currentWeight == static_cast<float>(_lastWeight)) return;
    Game* game = Game::existing();
    if (!game) return;
    // An earlier run is stopped first, or two routines would light and darken the same row at
    // once.
    if (lightsCR) game->StopRoutine(lightsCR);
    lightsCR = game->StartRoutine(IndicatorLightsCR(this));
}

// Gives null for an index outside the row as well as for an unset light, so callers need a single
// test.
eng::MeshRenderer* Self::Light(int i) const {
    if (i < 0 || i >= static_cast<int>(indicatorLights.size())) return nullptr;
    return indicatorLights[static_cast<std::size_t>(i)].Get();
}

// The comparison is exact, so the wait in IndicatorLightsCR relies on the tween landing on the
// target value itself.
bool Self::CheckAlpha(int i, float alpha) const {
    eng::MeshRenderer* l = Light(i);
    return l && l->material()->GetColor("_Color").a == alpha;
}

eng::Routine Self::IndicatorLightsCR(eng::Ref<Self> self) {
    if (!self) co_return;
    const int n = static_cast<int>(self->indicatorLights.size());
    // The weight is cut to whole lights and held within the row. With five lights, a rise to 3
    // lights 0, 1 and 2; a fall to 1 darkens 4, 3, 2 and 1 and leaves 0 lit.
    const int k = std::clamp(static_cast<int>(self->_currentWeight), 0, n);
    const bool rose = self->_currentWeight > static_cast<float>(self->_lastWeight);
    const float target = rose ? 1.0f : 0.0f;
    // Lit from the first light up, darkened from the last one down: the row counts like a gauge.
    for (int step = 0; rose ? step < k : step < n - k; ++step) {
        if (!self) co_return;
        const int i = rose ? step : n - 1 - step;
        eng::MeshRenderer* light = self->Light(i);
        // Lights already in the wanted state are passed over without a wait, so just the changed
        // ones take time, one after another.
        if (!light || self->CheckAlpha(i, target)) continue;
        // A run stopped by CheckLights can leave its tween going. It is ended here so that it does
        // not write colours against the new one.
        self->_lightsTween.Kill();
        eng::Ref<eng::MeshRenderer> l(light);
        self->_lightsTween = eng::Tweens::To<eng::Color>(
                                 eng::Ref<eng::Object>(light),
                                 [l]() { return l ? l->material()->GetColor("_Color") : eng::Color(0, 0, 0, 0); },
                                 [l](const eng::Color& c) {
                                     if (l) l->material()->SetColor("_Color", c);
                                 },
                                 eng::Color(target, target, target, target), kLightTime)
                                 .SetEase(eng::Ease::InQuart);
        // The wait also ends when the component or the light is gone, as the alpha would then
        // never arrive.
        co_await eng::Until([self, i, target] { return !self || !self->Light(i) || self->CheckAlpha(i, target); });
        if (!self) co_return;
        if (rose && self->_allowLightsSfx) AudioManager::PlayEvent(SFX_LIGHT, self->transform()->position());
    }
}

void Self::CheckElevator() {
    ElevatorItem* e = elevator.Get();
    if (!e) return;
    const bool heavy = _currentWeight >= static_cast<float>(_weightNeeded);
    if (heavy) {
        // Nothing to do if the lift is already down and at rest, or, for a light load, already up.
        // The threshold itself counts as heavy: with 3 needed, 3.0 sends the lift down and 2.9
        // does not.
        if (!e->isUp_ && e->state == ElevatorItem::STATE::IDLE) return;
    } else if (e->isUp_) {
        return;
    }
    // Both pending moves are dropped before one is asked for, so a quick run of weight changes
    // restarts the delay and leaves a single move waiting.
    CancelInvoke("DelayedElevatorMoveDOWN");
    CancelInvoke("DelayedElevatorMoveUP");
    if (heavy) Invoke("DelayedElevatorMoveDOWN", moveDownDelay);
    else Invoke("DelayedElevatorMoveUP", moveUpDelay);
}

// The delayed moves look at the weight again: one whose reason went during the delay is dropped.
void Self::DelayedElevatorMoveUP() {
    ElevatorItem* e = elevator.Get();
    if (!e || _currentWeight >= static_cast<float>(_weightNeeded)) return;
    e->MoveUp(true);
    SyncRopes(true);
}

void Self::DelayedElevatorMoveDOWN() {
    ElevatorItem* e = elevator.Get();
    if (!e || _currentWeight < static_cast<float>(_weightNeeded)) return;
    e->MoveDown(true);
    SyncRopes(false);
}

// A rope with prefix "RopeA" plays "RopeA_FWD" on the way up and "RopeA_BWD" on the way down.
void Self::SyncRopes(bool isUp) {
    for (std::size_t i = 0; i < animatedRopes.size() && i < _startAnimRopes.size(); ++i)
        if (eng::SpriteAnimator* a = animatedRopes[i].Get()) a->Play(_startAnimRopes[i] + (isUp ? "_FWD" : "_BWD"));
}

// ---- the heavy hero's walk beside the pulley ----

bool AIScriptDelegate_LVL07_ElevatorPulleyQuab::ProcessAI(AIContext& context) {
    // Other characters pass through with their input untouched. For the heavy hero the move is
    // overwritten while the other hero climbs and x is below the limit: at 433.9 he is still
    // pushed right, at 434 his input is left as it was.
    if (!IsQuab(context)) return true;
    Character* quab = context.character();
    Character* orvanel = Orvanel();
    if (quab && orvanel && dynamic_cast<CharacterState_CLIMB*>(orvanel->currentState()) &&
        quab->transform()->position().x < walkUntilX)
        context.inputState.moveVector = {1.0f, 0.0f, 0.0f};
    return true;
}

// The names handed to Invoke and CancelInvoke are the Method names listed here, so a rename has to
// change both.
static const auto kReg = eng::Register<Self, eng::Component>("LVL07_BOWLING_Pulley")
                             .Field("_weightNeeded", &Self::_weightNeeded)
                             .Field("elevator", &Self::elevator)
                             .Field("elevatorPlatform", &Self::elevatorPlatform)
                             .Field("movingPlatform", &Self::movingPlatform)
                             .Field("platformMovingMultiplier", &Self::platformMovingMultiplier)
                             .Field("movetime", &Self::movetime)
                             .Field("moveDownDelay", &Self::moveDownDelay)
                             .Field("moveUpDelay", &Self::moveUpDelay)
                             .Field("indicatorLights", &Self::indicatorLights)
                             .Field("animatedRopes", &Self::animatedRopes)
                             .Field("linedRopes", &Self::linedRopes)
                             .Method("SetCurrenWeight", &Self::SetCurrenWeight)
                             .Method("CheckWeight", &Self::CheckWeight)
                             .Method("DelayedElevatorMoveUP", &Self::DelayedElevatorMoveUP)
                             .Method("DelayedElevatorMoveDOWN", &Self::DelayedElevatorMoveDOWN)
                             .Method("AllowLightsSfx", &Self::AllowLightsSfx);

static const auto kRegQuab = eng::Register<AIScriptDelegate_LVL07_ElevatorPulleyQuab, AIScriptDelegate>(
                                 "AIScriptDelegate_LVL07_ElevatorPulleyQuab")
                                 .Field("walkUntilX", &AIScriptDelegate_LVL07_ElevatorPulleyQuab::walkUntilX);

}  // namespace zot
