/*
 * Gives showcase screens their shared setup, upkeep and exit as static functions without state of
 * their own; the caller keeps the hero references that Begin fills and passes them back to
 * KeepHeroesWhole.
 */
#include "game/ui/screens/ShowcaseLevel.h"

#include <string>

#include "engine/core/Component.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/StoryBoard.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

// The steps before the level manager test happen even when this returns false; in that case the
// two references are left as the caller had them.
bool ShowcaseLevel::Begin(eng::Component* switcher, eng::Ref<Character>& quab, eng::Ref<Character>& orvanel) {
    PlayerManager::Leave(0);
    PlayerManager::Leave(1);
    if (switcher) switcher->SetEnabled(false);
    if (Game* g = Game::existing()) g->canPause = false;
    LevelManager* level = LevelManager::instance();
    if (!level) return false;
    quab = level->quab;
    orvanel = level->orvanel;
    return true;
}

// Refills health just at the moment of the call, so it has to be repeated every frame to hold.
// Empty references are skipped.
void ShowcaseLevel::KeepHeroesWhole(const eng::Ref<Character>& quab, const eng::Ref<Character>& orvanel) {
    for (const eng::Ref<Character>& hero : {quab, orvanel})
        if (Character* c = hero.Get())
            if (CharacterStats* stats = c->stats.Get()) stats->health = stats->maxHealth;
}

void ShowcaseLevel::BackToMainMenu() {
    if (Game* g = Game::existing()) g->BackToMainMenu();
    else StoryBoard::BackToMainMenu();
    // Runs after either way out, so the reset does not depend on a Game existing.
    LevelLogic::StartOver();
}

}  // namespace zot
