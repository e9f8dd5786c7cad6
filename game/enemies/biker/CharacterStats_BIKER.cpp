/*
 * Splits a biker's life into riding and dropped, with _dropped as the switch between them.
 * DropCharacter sets it and keeps the spawned rider in droppedCharacter; from then on IsDead
 * passes on that rider's condition and ShowIn stops listing the bike as a hazard. The engine sound
 * runs from Initialize until the drop.
 */
#include "game/enemies/biker/CharacterStats_BIKER.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEmitter.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/enemies/biker/CharacterDrawer_ENEMYBIKER.h"
#include "game/enemies/biker/CharacterState_BIKER.h"

namespace zot {

CharacterStats_BIKER* CharacterStats_BIKER::Get(const Character* character) {
    if (!character) return nullptr;
    return dynamic_cast<CharacterStats_BIKER*>(character->stats.Get());
}

void CharacterStats_BIKER::Initialize() {
    CharacterStats::Initialize();
    if (SoundEmitter* e = engineSoundEmitter.Get()) e->Play();
}

bool CharacterStats_BIKER::IsDead() {
    if (!_dropped) return false;
    // A rider removed from the level (his body cleared away) is down for good.
    Character* rider = droppedCharacter.Get();
    // A rider without stats is treated like a missing one: s is null and the biker counts as dead.
    CharacterStats* s = rider ? rider->stats.Get() : nullptr;
    return !s || s->IsDead();
}

void CharacterStats_BIKER::DropCharacter() {
    Character* me = character();
    // Read once, before anything is spawned, so that the rider and all three sounds share one
    // place.
    const eng::Vec3 at = me ? me->GetPosition() : transform()->position();
    // Set whether or not the spawn below succeeds. If it fails on the first drop, droppedCharacter
    // stays empty and IsDead answers true, so the biker is not left alive with nobody to beat.
    _dropped = true;
    auto t = characterPrefabToDrop.Get();
    eng::GameObject* go = t ? eng::Instantiate(t, at, eng::Quat{}) : nullptr;
    if (go) {
        if (Game* g = Game::existing()) g->AddToBeatEmUp(go->transform());
        droppedCharacter = go->GetComponent<Character>();
    } else {
        eng::Log::Error("Biker " + gameObject()->name() + ": no rider template \"" + characterPrefabToDrop.path() +
                        "\"");
    }
    if (me)
        if (auto* d = dynamic_cast<CharacterDrawer_ENEMYBIKER*>(me->drawer.Get()))
            d->DumpSettingsToEnemyDrawer(droppedCharacter.Get());
    AudioManager::PlayEvent("event:/Veichles/Motorbike/Engine _Off", at, 1.0f);
    AudioManager::PlayEvent("event:/Items/Break/Generic/Mid", at, 1.0f);
    AudioManager::PlayEvent("event:/Characters/Orvanel/Actions/Punch", at, 1.0f);
    if (SoundEmitter* e = engineSoundEmitter.Get()) e->Stop(true);
}

// Its body runs over whoever it reaches as the ride does (CharacterState_BIKER_MOVE::RunOver); turning, it
// is about to come back the other way.
void CharacterStats_BIKER::ShowIn(PlayerView& view) {
    Character* me = character();
    CharacterState* state = me ? me->currentState() : nullptr;
    const bool rides = dynamic_cast<CharacterState_BIKER_MOVE*>(state) != nullptr;
    const bool turns = dynamic_cast<CharacterState_BIKER_TURN*>(state) != nullptr;
    // Past this line me cannot be null, since a riding or turning state can only have been reached
    // through it.
    if (_dropped || (!rides && !turns)) return;
    using Move = CharacterState_BIKER_MOVE;
    PlayerView::Hazard h;
    h.name = me->gameObject()->name();
    h.position = me->GetPosition();
    const float way = me->direction().x < 0.0f ? -1.0f : 1.0f;
    // A bike facing x = -0.5 gets way -1: riding, it is shown heading {-1, 0, 0} at walkSpeed;
    // turning, {1, 0, 0} at speed 0. An x of exactly 0 counts as facing right.
    h.way = {turns ? -way : way, 0.0f, 0.0f};
    h.speed = rides ? walkSpeed : 0.0f;
    h.reach = Move::RUN_OVER_RADIUS;
    h.depth = Move::RUN_OVER_RADIUS / Move::RUN_OVER_DEPTH_MUL;
    h.blowStops = true;
    h.figure = me->InstanceId();
    const CameraManager* camera = CameraManager::existing();
    // With no camera the hazard is still listed, only marked as out of view.
    h.inView = camera && camera->IsInViewPort(h.position);
    view.hazards.push_back(std::move(h));
}

static const auto kReg = eng::Register<CharacterStats_BIKER, CharacterStats>("CharacterStats_BIKER")
                             .Field("damageOnHit", &CharacterStats_BIKER::damageOnHit)
                             .Field("characterPrefabToDrop", &CharacterStats_BIKER::characterPrefabToDrop)
                             .Field("friendlyFire", &CharacterStats_BIKER::friendlyFire)
                             .Field("engineSoundEmitter", &CharacterStats_BIKER::engineSoundEmitter);

}  // namespace zot
