/*
 * A zone goes from DISABLED to OFF when its logic item executes, then switches between OFF and ON
 * with the alarm until it ends in COMPLETE. While it is ON, waves leave the door one after
 * another: SpawnWaveCR fills ActiveEnemyWave, RemoveTheDeadsCR empties it, and Update waits out
 * waveCooldown before the next. _spawnedWave tells a list emptied after a finished wave from one
 * that is empty because nothing is out yet. Both routines run outside the zone and hold a Ref to
 * notice its destruction.
 */
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_AlarmZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/items/devices/sensors/SensorCone.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Detectors.h"

namespace zot {

using Zone = LVL09_MILITARYBASE_AlarmZone;

void Zone::SetHint(bool on) {
    if (VisibilitySensor* v = visibilitySensor.Get()) v->SetEnabled(on);
}

void Zone::Initialize() {
    LVL09_MILITARYBASE_AlarmItem::Initialize();
    // The alarm subscription already exists, but this state makes the zone ignore alarms that ring
    // before its logic item executes.
    state = ZONE_STATE::DISABLED;
    if (LogicItem* item = logicItem.Get()) {
        _endToken = item->LogicEvents.OnEnd.Add(this, &Zone::ZoneComplete);
        _executeToken = item->LogicEvents.OnExecute.Add(this, &Zone::ZoneActive);
    }
    ActiveEnemyWave.clear();
    SetHint(false);
}

void Zone::RemoveAlarmListeners() {
    LVL09_MILITARYBASE_AlarmItem::RemoveAlarmListeners();
    if (LogicItem* item = logicItem.Get()) {
        if (_endToken) item->LogicEvents.OnEnd.Remove(_endToken);
        if (_executeToken) item->LogicEvents.OnExecute.Remove(_executeToken);
    }
    _endToken = _executeToken = 0;
}

void Zone::ZoneActive() {
    state = ZONE_STATE::OFF;
    // The zone takes itself off OnExecute, so running the item again can't put a later state back
    // to OFF.
    if (LogicItem* item = logicItem.Get(); item && _executeToken) item->LogicEvents.OnExecute.Remove(_executeToken);
    _executeToken = 0;
    SetHint(true);
}

void Zone::OnAlarmON() {
    if (state == ZONE_STATE::COMPLETE || state == ZONE_STATE::DISABLED) return;
    state = ZONE_STATE::ON;
    if (LVL09_MILITARYBASE_AlarmButton* b = button.Get()) SetActive(b->HUDArrow, true);
    _t = 0.0f;
    // Survivors of an earlier wave hold the new one back; Update starts it once they are gone and
    // the cooldown has passed. With nobody left, a wave starts at once.
    if (ActiveEnemyWave.empty()) StartWave();
    SetHint(false);
}

void Zone::OnAlarmOFF() {
    if (state == ZONE_STATE::COMPLETE || state == ZONE_STATE::DISABLED) return;
    state = ZONE_STATE::OFF;
    // With survivors this lets Update count after they are gone and the alarm rings again. With
    // none it is false, and Update idles until a new wave is out.
    _spawnedWave = !ActiveEnemyWave.empty();
    SetHint(true);
}

void Zone::Update() {
    // _t grows only while the alarm rings, the wave is fully out and nobody of it is left. With a
    // cooldown of 5, the next wave starts on the first frame where _t passes 5.
    if (state != ZONE_STATE::ON || !_spawnedWave || !ActiveEnemyWave.empty()) return;
    _t += eng::Time::Delta();
    if (_RemoveTheDeadsCR) {
        if (LevelManager* lm = LevelManager::instance()) lm->StopRoutine(_RemoveTheDeadsCR);
        _RemoveTheDeadsCR = {};
    }
    if (_t > waveCooldown) {
        _t = 0.0f;
        StartWave();
    }
}

void Zone::ZoneComplete() {
    // COMPLETE makes OnAlarmON, OnAlarmOFF and Update return early. A wave that is already coming
    // out isn't stopped by it.
    state = ZONE_STATE::COMPLETE;
    RemoveAlarmListeners();
    if (LVL09_MILITARYBASE_AlarmButton* b = button.Get()) b->DisableButton();
    if (LVL09_MILITARYBASE_LaserBarrier* b = barrier.Get()) b->DisableBarrier();
    SetHint(false);
    for (const auto& s : alarmSensors)
        if (eng::Component* c = s.Get()) c->SetEnabled(false);
}

// One wave comes out at a time: an alarm that stops and rings again while the door still lets the last
// one out must not send a second one beside it.
void Zone::StartWave() {
    if (_spawning) return;
    if (Game* g = Game::existing()) g->StartRoutine(SpawnWaveCR(this));
}

eng::Routine Zone::SpawnWaveCR(eng::Ref<Zone> self) {
    if (!self) co_return;
    self->ActiveEnemyWave.clear();
    // Cleared before the first wait, so Update can't mistake the still empty list for a beaten
    // wave.
    self->_spawnedWave = false;
    self->_spawning = true;
    if (AnimatedDoor* d = self->enemySpawnDoor.Get()) d->OpenDoor();
    co_await Game::WaitForSecondsWithPause(1.0f);
    if (!self) co_return;
    const eng::Vec3 from = self->spawnPoint ? self->spawnPoint->position() : self->transform()->position();
    const eng::Vec3 exit = Utils::GetNavMeshPoint(from, kExitDistance);
    // Enemies start 1.6 along z from the spawn point: for a point at z = 10 they appear at 11.6
    // and move from there to exit.
    const eng::Vec3 start = from + eng::Vec3{0, 0, 1.6f};
    // A copy, because the loop waits between enemies and the zone that owns the original may be
    // destroyed meanwhile.
    const std::vector<eng::TemplateRef> wave = self->enemyWaveTemplate;
    for (const eng::TemplateRef& t : wave) {
        const auto tpl = t.Get();
        eng::GameObject* go = tpl ? eng::Instantiate(tpl, start, eng::Quat::identity()) : nullptr;
        Character* made = go ? go->GetComponent<Character>() : nullptr;
        if (!made) {
            if (go) eng::Destroy(go);
            continue;
        }
        go->SetActive(true);
        eng::Ref<Character> c(made);
        self->ActiveEnemyWave.push_back(c);
        made->transform()->SetPosition(start);
        if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(made->drawer.Get())) {
            d->Initialize();
            d->RefreshAnimators();
        }
        if (CharacterDrawer* d = made->drawer.Get()) d->SetFade(1.0f);
        co_await eng::Until([] { return !Game::isPaused(); });
        co_await eng::EndOfFrame;
        if (!self) co_return;
        if (Character* ch = c.Get()) {
            // Agent and input stay off while the tween moves the enemy. The waits of 0.4 s and 0.6
            // s add up to the tween's 1 s, so both come back as it arrives; three enemies and the
            // door's first second take about 4 s.
            ch->ToggleNavMeshAgent(false);
            CharacterCommander_CPU::ToggleInput(ch, false);
            ch->transform()->SetPosition(start);
            eng::Tweens::Move(ch->transform(), exit, 1.0f);
        }
        co_await Game::WaitForSecondsWithPause(0.4f);
        if (!self) co_return;
        if (Character* ch = c.Get(); ch && ch->drawer) ch->drawer->FadeIn();
        co_await Game::WaitForSecondsWithPause(0.6f);
        if (!self) co_return;
        if (Character* ch = c.Get()) {
            ch->ToggleNavMeshAgent(true);
            CharacterCommander_CPU::ToggleInput(ch, true);
        }
    }
    if (AnimatedDoor* d = self->enemySpawnDoor.Get()) d->CloseDoor();
    self->_spawning = false;
    // If no template gave a character, the list is empty here and Update counts the cooldown
    // before trying again. Pruning begins only now, after the last enemy is out.
    self->_spawnedWave = true;
    if (LevelManager* lm = LevelManager::instance()) self->_RemoveTheDeadsCR = lm->StartRoutine(RemoveTheDeadsCR(self));
}

eng::Routine Zone::RemoveTheDeadsCR(eng::Ref<Zone> self) {
    while (self && !self->ActiveEnemyWave.empty()) {
        co_await Game::WaitForSecondsWithPause(0.1f);
        if (!self) co_return;
        std::erase_if(self->ActiveEnemyWave, [](const eng::Ref<Character>& c) {
            return !c || !c->gameObject()->activeInHierarchy() || !c->enabled();
        });
    }
    // Clears the handle so that Update doesn't try to stop a routine that has already ended.
    if (self) self->_RemoveTheDeadsCR = {};
}

static const bool kRegState = (eng::RegisterEnum<Zone::ZONE_STATE>("LVL09_MILITARYBASE_AlarmZone.ZONE_STATE",
                                                                   {{"ON", Zone::ZONE_STATE::ON},
                                                                    {"OFF", Zone::ZONE_STATE::OFF},
                                                                    {"COMPLETE", Zone::ZONE_STATE::COMPLETE},
                                                                    {"DISABLED", Zone::ZONE_STATE::DISABLED}}),
                               true);
static const auto kRegZone = eng::Register<Zone, LVL09_MILITARYBASE_AlarmItem>("LVL09_MILITARYBASE_AlarmZone")
                                 .Field("logicItem", &Zone::logicItem)
                                 .Field("button", &Zone::button)
                                 .Field("visibilitySensor", &Zone::visibilitySensor)
                                 .Field("barrier", &Zone::barrier)
                                 .Field("alarmSensors", &Zone::alarmSensors)
                                 .Field("enemySpawnDoor", &Zone::enemySpawnDoor)
                                 .Field("spawnPoint", &Zone::spawnPoint)
                                 .Field("enemyWaveTemplate", &Zone::enemyWaveTemplate)
                                 .Field("waveCooldown", &Zone::waveCooldown)
                                 .Method("ZoneActive", &Zone::ZoneActive)
                                 .Method("ZoneComplete", &Zone::ZoneComplete);

}  // namespace zot
