/*
 * Keeps the switch icons in step with the pad and with PlayerManager, and swaps the heroes on a
 * tap. OnEnable refreshes at once and starts a routine that refreshes repeatedly until OnDisable
 * stops it.
 */
#include "game/ui/touch/MobileSwitchCharacter.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

namespace {
bool PadInUse() {
    Game* g = Game::existing();
    return g && g->controllerConnected;
}
}  // namespace

void MobileSwitchCharacter::hSwitch() {
    // Tested again here because the icon can lag behind the real state by about a tenth of a
    // second.
    if (!PadInUse() && PlayerManager::CanSwitch()) PlayerManager::Switch();
}

void MobileSwitchCharacter::Refresh() {
    SetActive(icon, !PadInUse() && PlayerManager::CanSwitch());
    if (eng::SpriteRendererBase* c = commanderIcon.Get()) c->SetEnabled(PadInUse());
}

void MobileSwitchCharacter::OnEnable() {
    Refresh();
    // Stopping the old routine first keeps two loops from running side by side.
    StopRoutine(_iconCR);
    _iconCR = StartRoutine(IconRoutine());
}

void MobileSwitchCharacter::OnDisable() { StopRoutine(_iconCR); }

// Whether the heroes may be swapped changes with the level's flow; a look ten times a second is enough.
eng::Routine MobileSwitchCharacter::IconRoutine() {
    float gathered = 0.0f;
    for (;;) {
        co_await eng::EndOfFrame;
        gathered += eng::Time::Delta();
        // With frames of 0.04 s the sum goes 0.04, 0.08, 0.12, so every third frame refreshes.
        if (gathered > 0.1f) {
            gathered = 0.0f;
            Refresh();
        }
    }
}

static const auto kReg = eng::Register<MobileSwitchCharacter, eng::Component>("MobileSwitchCharacter")
                             .Field("icon", &MobileSwitchCharacter::icon)
                             .Field("commanderIcon", &MobileSwitchCharacter::commanderIcon)
                             .Method("hSwitch", &MobileSwitchCharacter::hSwitch);

}  // namespace zot
