/*
 * Switches a placeholder object on at entry and off at exit, with a delayed call in between that
 * ends the minigame or exits it.
 */
#include "game/minigames/football/MGFootball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace zot {

void MGFootball::Enter() {
    Minigame::Enter();
    if (eng::GameObject* p = placeholder.Get()) {
        p->SetActive(true);
        Invoke("PlaceholderDone", PLACEHOLDER_SECONDS);
    }
}

void MGFootball::PlaceholderDone() {
    if (IsPartyGame) {
        if (!isEnded) EndMinigame();
    } else {
        Exit();
    }
}

void MGFootball::Exit() {
    Minigame::Exit();
    if (eng::GameObject* p = placeholder.Get()) p->SetActive(false);
}

// Enter invokes PlaceholderDone by this string, so the two names must match.
static const auto kReg =
    eng::Register<MGFootball, Minigame>("MGFootball").Method("PlaceholderDone", &MGFootball::PlaceholderDone);

}  // namespace zot
