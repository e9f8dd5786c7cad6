/*
 * Decides who may press in the area and ends the use inside Begin, so no later frame has work to
 * do for it. CanInteract narrows by faction or hero, and the two partner methods pass their
 * question on to the device in processFriendAIOf when one is set.
 */
#include "game/items/devices/activators/AreaItem.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

bool AreaItem::CanInteract(Character* character) {
    if (!character || character->IsIgnorable()) return false;
    if (faction == Character::Faction::NEUTRAL) return InteractiveItem::CanInteract(character);
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    // A hero filter compares the character itself and returns before the faction test: with
    // ONLY_QUAB another GOOD character is refused. With no LevelManager a hero filter takes
    // nobody.
    switch (characterFilter) {
        case CHARACTER_FILTER::ONLY_QUAB: return lm && lm->quab.Get() == character;
        case CHARACTER_FILTER::ONLY_ORVANEL: return lm && lm->orvanel.Get() == character;
        case CHARACTER_FILTER::ALL: break;
    }
    return character->faction == faction;
}

// The area stays at hand for whoever still stands in it: a press the level does not heed yet (its step is
// still to come) leaves it there for the next.
void AreaItem::Begin() {
    InteractiveItem::Begin();
    FinishInteraction(false);
}

bool AreaItem::ProcessFriendAI(AIContext& context) {
    InteractiveItem* other = processFriendAIOf.Get();
    return other ? other->ProcessFriendAI(context) : false;
}

bool AreaItem::CanProcessFriendAI() {
    InteractiveItem* other = processFriendAIOf.Get();
    // A device set here answers alone; this area's own toggleFriendAI counts only without one.
    return other ? other->CanProcessFriendAI() : toggleFriendAI;
}

using CF = AreaItem::CHARACTER_FILTER;
static const bool kRegFilter =
    (eng::RegisterEnum<CF>("AreaItem.CHARACTER_FILTER",
                           {{"ALL", CF::ALL}, {"ONLY_QUAB", CF::ONLY_QUAB}, {"ONLY_ORVANEL", CF::ONLY_ORVANEL}}),
     true);

static const auto kReg = eng::Register<AreaItem, InteractiveItem>("AreaItem")
                             .Field("faction", &AreaItem::faction)
                             .Field("characterFilter", &AreaItem::characterFilter)
                             .Field("processFriendAIOf", &AreaItem::processFriendAIOf);

}  // namespace zot
