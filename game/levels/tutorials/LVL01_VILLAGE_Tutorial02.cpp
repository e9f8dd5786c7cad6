// The village's block lesson, step by step.
#include "game/levels/tutorials/LVL01_VILLAGE_Tutorial02.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

using TS = LVL01_VILLAGE_Tutorial02::TUTORIAL_STATE;

std::vector<Cutscene*> LVL01_VILLAGE_Tutorial02::Cutscenes() const {
    return {CS_tutorial06.Get(), CS_tutorial07.Get()};
}

// Runs from OnEnable, from Start and again on entry to DODGE_ORVANEL, so both heroes are active
// before a block step uses one. A hero who is missing is skipped.
void LVL01_VILLAGE_Tutorial02::ShowBothHeroes() {
    for (Character* hero : {Quab(), Orvanel()})
        if (hero) hero->gameObject()->SetActive(true);
}

void LVL01_VILLAGE_Tutorial02::OnEnable() { ShowBothHeroes(); }

void LVL01_VILLAGE_Tutorial02::Start() {
    ShowBothHeroes();
    if (LogicItem* from = FromLogicItem.Get()) from->DisableLogicItem();
    PlayerManager::CheckAndRollback();
    // Recorded before ChangeState, because the first block step may itself swap heroes and the
    // recorded one would then be the lesson's choice.
    RecordStartingHero();
    ChangeState(_state);
}

void LVL01_VILLAGE_Tutorial02::BlockStep(Character* hero) {
    // The lesson makes the swap itself here, where the first lesson waits for the player to do it.
    // The lock follows the swap, so the player keeps this hero until Update sees his block.
    if (IsComputer(hero)) PlayerManager::Switch();
    AllowSwitching(false);
    PromptStep(hero, true, "Block", kPromptOffset);
}

// The steps run in pairs: a block step waits in Update, and its cutscene then leads on by
// callback. From DODGE_ORVANEL a block leads to ENEMY_HIT_MISS, the end of CS_tutorial06 to
// AUTOFIST_QUAB, the next block to ENEMY_AUTOFISTED, and the end of CS_tutorial07 closes the
// lesson.
void LVL01_VILLAGE_Tutorial02::ChangeState(TUTORIAL_STATE state) {
    _state = state;
    switch (state) {
        case TS::DODGE_ORVANEL:
            ShowBothHeroes();
            BlockStep(Orvanel());
            break;
        case TS::ENEMY_HIT_MISS: CutsceneStep(CS_tutorial06.Get(), [this] { ChangeState(TS::AUTOFIST_QUAB); }); break;
        case TS::AUTOFIST_QUAB: BlockStep(Quab()); break;
        case TS::ENEMY_AUTOFISTED:
            CutsceneStep(CS_tutorial07.Get(), [this] {
                // Set first, so that Update is already idle when HandOver runs.
                _ended = true;
                HandOver(false);
            });
            break;
    }
}

void LVL01_VILLAGE_Tutorial02::Update() {
    if (_ended) return;
    // The state decides whose block counts. In the two cutscene states the hero stays null and the
    // next line returns, so a press during a cutscene moves nothing on.
    Character* hero = _state == TS::DODGE_ORVANEL ? Orvanel() : _state == TS::AUTOFIST_QUAB ? Quab() : nullptr;
    if (!hero || !Pressed(hero, "Block", "Fire2")) return;
    // Undoes the lock from BlockStep before the next state is entered; the second block step then
    // sets its own again.
    AllowSwitching(true);
    ChangeState(_state == TS::DODGE_ORVANEL ? TS::ENEMY_HIT_MISS : TS::ENEMY_AUTOFISTED);
}

void LVL01_VILLAGE_Tutorial02::AfterGivingBack() {
    // Touch play has no switch action of its own to give back later.
    if (Game::TouchPlay()) AllowSwitching(true);
}

namespace {

// Registered during static initialisation, ahead of kReg below, whose _state field has this enum
// type.
const bool kEnums =
    (eng::RegisterEnum<TS>("LVL01_VILLAGE_Tutorial02.TUTORIAL_STATE", {{"DODGE_ORVANEL", TS::DODGE_ORVANEL},
                                                                       {"ENEMY_HIT_MISS", TS::ENEMY_HIT_MISS},
                                                                       {"AUTOFIST_QUAB", TS::AUTOFIST_QUAB},
                                                                       {"ENEMY_AUTOFISTED", TS::ENEMY_AUTOFISTED}}),
     true);

const auto kReg = eng::Register<LVL01_VILLAGE_Tutorial02, VillageButtonTutorial>("LVL01_VILLAGE_Tutorial02")
                      .Field("_state", &LVL01_VILLAGE_Tutorial02::_state)
                      .Field("CS_tutorial06", &LVL01_VILLAGE_Tutorial02::CS_tutorial06)
                      .Field("CS_tutorial07", &LVL01_VILLAGE_Tutorial02::CS_tutorial07);

}  // namespace

}  // namespace zot
