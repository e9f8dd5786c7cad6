/*
 * Drives a two-leaf elevator door as a small state machine. The simple commands start a clip on
 * each leaf and change the state at once, without waiting for the clip to end; ArriveAndOpen and
 * CloseAndLeave chain them with timed calls. The state in turn decides whether enemies may spawn
 * here and whether the button reacts.
 */
#include "game/bosses/office/ElevatorDoor.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace zot {

// A door still in its default OFF state plays its close clips here; one already set to CLOSE, or
// with cantClose, is left as it is.
void ElevatorDoor::Start() { Close(); }

// An empty clip name or an absent leaf is skipped, so a door can animate one leaf and leave the
// other as it was.
void ElevatorDoor::PlayBoth(const std::string& clipA, const std::string& clipB) {
    if (eng::SpriteAnimator* a = doorA.Get(); a && !clipA.empty()) a->Play(clipA);
    if (eng::SpriteAnimator* b = doorB.Get(); b && !clipB.empty()) b->Play(clipB);
}

void ElevatorDoor::Close() {
    // With cantClose the state is left alone too, so an open door goes on counting as OPEN for
    // Spawn and for the button.
    if (cantClose || state == STATE::CLOSE) return;
    PlayBoth(closeAnimNameA, closeAnimNameB);
    state = STATE::CLOSE;
}

void ElevatorDoor::Open() {
    if (state == STATE::OPEN) return;
    PlayBoth(openAnimNameA, openAnimNameB);
    state = STATE::OPEN;
}

void ElevatorDoor::Leave() {
    PlayBoth(upAnimNameA, upAnimNameB);
    state = STATE::LEAVING;
}

void ElevatorDoor::Arrive() {
    PlayBoth(downAnimNameA, downAnimNameB);
    state = STATE::ARRIVING;
}

void ElevatorDoor::ArriveAndOpen() {
    // A door already open or on its way ignores the call, so repeating it does not queue a second
    // ring and a second opening.
    if (state == STATE::OPEN || state == STATE::ARRIVING) return;
    Arrive();
    // Both delays count from this call: the ring comes at 1.0 s and the opening at 1.666 s, so the
    // bell is heard about two thirds of a second before the leaves move.
    Invoke("PlayRing", RING_DELAY);
    Invoke("Open", OPEN_DELAY);
}

void ElevatorDoor::CloseAndLeave() {
    if (state == STATE::CLOSE || state == STATE::LEAVING) return;
    // Close sets CLOSE at once, while LEAVING follows a second later. A repeated call during that
    // second meets CLOSE and returns, so Leave is queued once.
    Close();
    Invoke("Leave", LEAVE_DELAY);
}

void ElevatorDoor::PlayRing() {
    if (!doorRingSfx.empty()) AudioManager::PlayEvent(doorRingSfx, transform()->position());
}

void ElevatorDoor::Spawn(CharacterStats_SUMMONER::EnemiesList& enemyList, Character* summoner) {
    // A request made while the door is not open is dropped, not stored for the next opening.
    if (state != STATE::OPEN) return;
    Character* enemy = enemyList.Spawn(summoner, nullptr);
    if (!enemy || !summoner) return;
    eng::GameObject* go = enemy->gameObject();
    const std::string who =
        summoner->gameObject()->name() + " (" + eng::Registry::TypeName(*summoner->stats.Get()) + ")";
    // The name records where an enemy came from, for example "Thug [summoned by Boss (Type) from
    // DoorLeft] 4211". The number is random, so it helps to tell enemies apart but does not
    // guarantee a unique name.
    go->SetName(go->name() + " [summoned by " + who + " from " + gameObject()->name() + "] " +
                std::to_string(eng::Random::Int(0, 10000)));
}

void ElevatorDoorButton::Activate(Character* character) {
    ElevatorDoor* d = door.Get();
    // The blow is dropped before the base class sees it, so hitting the button of a closed door
    // does not count as an activation.
    if (!d || d->state != ElevatorDoor::STATE::OPEN) return;
    ActivatorByAttack::Activate(character);
}

using DS = ElevatorDoor::STATE;
static const bool kRegState = (eng::RegisterEnum<DS>("ElevatorDoor.STATE", {{"OFF", DS::OFF},
                                                                            {"OPEN", DS::OPEN},
                                                                            {"CLOSE", DS::CLOSE},
                                                                            {"ARRIVING", DS::ARRIVING},
                                                                            {"LEAVING", DS::LEAVING}}),
                               true);

// The names given to Invoke above, PlayRing, Open and Leave, are among the methods registered
// here; keep the two in step when renaming.
static const auto kReg = eng::Register<ElevatorDoor, SummonerSpawnerDelegate>("ElevatorDoor")
                             .Field("doorA", &ElevatorDoor::doorA)
                             .Field("doorB", &ElevatorDoor::doorB)
                             .Field("openAnimNameA", &ElevatorDoor::openAnimNameA)
                             .Field("openAnimNameB", &ElevatorDoor::openAnimNameB)
                             .Field("closeAnimNameA", &ElevatorDoor::closeAnimNameA)
                             .Field("closeAnimNameB", &ElevatorDoor::closeAnimNameB)
                             .Field("upAnimNameA", &ElevatorDoor::upAnimNameA)
                             .Field("upAnimNameB", &ElevatorDoor::upAnimNameB)
                             .Field("downAnimNameA", &ElevatorDoor::downAnimNameA)
                             .Field("downAnimNameB", &ElevatorDoor::downAnimNameB)
                             .Field("state", &ElevatorDoor::state)
                             .Field("navMeshPoint", &ElevatorDoor::navMeshPoint)
                             .Field("button", &ElevatorDoor::button)
                             .Field("doorOpenSfx", &ElevatorDoor::doorOpenSfx)
                             .Field("doorCloseSfx", &ElevatorDoor::doorCloseSfx)
                             .Field("doorRingSfx", &ElevatorDoor::doorRingSfx)
                             .Field("cantClose", &ElevatorDoor::cantClose)
                             .Field("arrow", &ElevatorDoor::arrow)
                             .Method("Close", &ElevatorDoor::Close)
                             .Method("Open", &ElevatorDoor::Open)
                             .Method("Arrive", &ElevatorDoor::Arrive)
                             .Method("Leave", &ElevatorDoor::Leave)
                             .Method("ArriveAndOpen", &ElevatorDoor::ArriveAndOpen)
                             .Method("CloseAndLeave", &ElevatorDoor::CloseAndLeave)
                             .Method("PlayRing", &ElevatorDoor::PlayRing);

static const auto kRegButton = eng::Register<ElevatorDoorButton, ActivatorByAttack>("ElevatorDoorButton")
                                   .Field("door", &ElevatorDoorButton::door)
                                   .Field("arrow", &ElevatorDoorButton::arrow);

}  // namespace zot
