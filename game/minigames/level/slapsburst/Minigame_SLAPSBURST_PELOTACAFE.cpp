/*
 * Adds the café's windows and door to the general slap burst, which it overrides at three points.
 * A thrown enemy's index picks a window or the door, entering heroes work the same door, and a
 * lost brawl resets the game before each hero's fail routine starts.
 */
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_PELOTACAFE.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Effects.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"

namespace zot {

using Cafe = Minigame_SLAPSBURST_PELOTACAFE;

void Cafe::BreakWindow(Minigame_SLAPSBURST_Window& w) {
    // The first hit only swaps the whole pane for the broken one. Later hits find _broken set and
    // replay the splinters, stopped first so that a burst still running starts afresh.
    if (!w._broken) {
        w._broken = true;
        if (eng::GameObject* whole = w.windowWhole.Get()) whole->SetActive(false);
        if (eng::GameObject* broken = w.windowBroken.Get()) broken->SetActive(true);
        return;
    }
    if (eng::ParticleSystem* splinters = w.windowParticle.Get()) {
        splinters->Stop();
        splinters->Play();
    }
}

void Cafe::OnThrowEnemy(int index) {
    // Indices up to 2 belong to windows even if the list is shorter: with two windows, index 2
    // does nothing and doesn't fall through to the door. From 3 on it is the door.
    if (index <= 2) {
        if (index >= 0 && index < static_cast<int>(WindowsList.size()))
            BreakWindow(WindowsList[static_cast<std::size_t>(index)]);
        return;
    }
    if (AnimatedDoor* d = door.Get()) d->OpenCloseDoor(1.0f);
}

void Cafe::OnEnterMove() {
    if (AnimatedDoor* d = door.Get()) d->OpenCloseDoor(1.0f);
}

void Cafe::Fail() {
    eng::Log::Info(gameObject()->name() + ": the brawl is lost");
    // The reset comes first and runs even without a Game; only the routines need one.
    ResetOnFail();
    if (!Game::exists()) return;
    for (Character* hero : {Quab(), Orvanel()})
        if (hero) Game::instance()->StartRoutine(OnFailAnimation(hero));
}

static const auto kRegWindow =
    eng::RegisterRecord<Cafe::Minigame_SLAPSBURST_Window>("Minigame_SLAPSBURST_PELOTACAFE.Minigame_SLAPSBURST_Window")
        .Field("windowWhole", &Cafe::Minigame_SLAPSBURST_Window::windowWhole)
        .Field("windowBroken", &Cafe::Minigame_SLAPSBURST_Window::windowBroken)
        .Field("windowParticle", &Cafe::Minigame_SLAPSBURST_Window::windowParticle);
static const auto kReg = eng::Register<Cafe, Minigame_SLAPSBURST>("Minigame_SLAPSBURST_PELOTACAFE")
                             .Field("WindowsList", &Cafe::WindowsList)
                             .Field("door", &Cafe::door);

}  // namespace zot
