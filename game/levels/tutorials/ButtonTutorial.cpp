// The shared steps of the button lessons: freeze, prompt, press and the cutscenes they wait for.
#include "game/levels/tutorials/ButtonTutorial.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputPlayer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/prompts/HUDButtonHint.h"

namespace zot {
namespace {

constexpr float kLessonPromptScale = 1.75f;

}  // namespace

Character* ButtonTutorial::Quab() { return LevelManager::exists() ? LevelManager::instance()->quab.Get() : nullptr; }

Character* ButtonTutorial::Orvanel() {
    return LevelManager::exists() ? LevelManager::instance()->orvanel.Get() : nullptr;
}

bool ButtonTutorial::IsHuman(const Character* hero) {
    return hero && dynamic_cast<CharacterCommander_PLAYER*>(hero->commander.Get()) != nullptr;
}

bool ButtonTutorial::IsComputer(const Character* hero) {
    return hero && dynamic_cast<CharacterCommander_CPU*>(hero->commander.Get()) != nullptr;
}

bool ButtonTutorial::Pressed(const Character* hero, std::string_view action, std::string_view touchButton) {
    if (!IsHuman(hero)) return false;
    // Under the pause the keys drive its menu; the first player's confirm is his attack key too.
    if (Game* g = Game::existing(); g && g->IsState<GameState_PAUSE>()) return false;
    // A keyboard counts as much as a pad: only touch play reads the touch buttons, so that a lesson
    // never waits for a button the player has no way to press.
    if (Input_PLAYER::TouchPlay())
        return Input_PLAYER::GetMobileButtonState(touchButton) == InputState::ButtonState::DOWN;
    auto* source = dynamic_cast<Input_PLAYER*>(hero->commander->input());
    eng::InputPlayer* player = source ? source->inputPlayer() : nullptr;
    return player && player->GetButtonDown(action);
}

void ButtonTutorial::Freeze(bool lockJoining) {
    if (lockJoining && LevelManager::exists()) LevelManager::instance()->canPlayerJoinOrLeave = false;
    for (Character* hero : {Quab(), Orvanel()}) {
        if (!hero) continue;
        if (CharacterCommander* c = hero->commander.Get())
            if (IInput* in = c->input()) in->SetActive(false);
        if (hero->interactions != nullptr) hero->interactions->lookInAir = false;
        hero->ToggleNavMeshAgent(false);
        if (hero->stateMachine != nullptr) hero->stateMachine->ChangeState<CharacterState_CUTSCENE>();
    }
}

void ButtonTutorial::Unfreeze() {
    // The last cutscene's end lets the heroes go; a lesson that ends without one (or while another plays)
    // must not leave them stopped for good.
    if (Cutscene::currentCutscene() != nullptr) return;
    for (Character* hero : {Quab(), Orvanel()}) {
        if (!hero) continue;
        if (CharacterCommander* c = hero->commander.Get())
            if (IInput* in = c->input()) in->SetActive(true);
        if (dynamic_cast<CharacterState_CUTSCENE*>(hero->currentState()) == nullptr) continue;
        hero->ToggleNavMeshAgent(true);
        if (hero->stateMachine != nullptr) hero->stateMachine->ChangeState<CharacterState_IDLE>();
    }
}

void ButtonTutorial::Reinitialize(Character* hero) {
    if (CharacterCommander* c = hero ? hero->commander.Get() : nullptr) c->Initialize();
}

void ButtonTutorial::AllowSwitching(bool on) {
    if (LevelManager::exists()) LevelManager::instance()->canSwitchCharacters = on;
}

void ButtonTutorial::ShowPrompt(Character* hero, std::string_view action, const eng::Vec3& offset) {
    DestroyPrompt();
    const auto tpl = hudButtonHint.Get();
    if (!hero || !tpl) return;
    eng::GameObject* go = eng::Instantiate(tpl, hero->GetPosition(), eng::Quat::identity());
    _hintGO = go;
    // A lesson's prompt is what the player is to look at: larger than the prompts of play.
    if (go) go->transform()->SetLocalScale(go->transform()->localScale() * kLessonPromptScale);
    if (HUDButtonHint* hint = go ? go->GetComponent<HUDButtonHint>() : nullptr) hint->Show(hero, hero, action, offset);
}

void ButtonTutorial::DestroyPrompt() {
    if (eng::GameObject* go = _hintGO.Get()) eng::Destroy(go);
    _hintGO = nullptr;
}

void ButtonTutorial::PromptStep(Character* hero, bool freeze, std::string_view action, const eng::Vec3& offset) {
    if (freeze) Freeze(true);
    Reinitialize(hero);
    ShowPrompt(hero, action, offset);
}

void ButtonTutorial::CutsceneStep(Cutscene* cutscene, std::function<void()> then) {
    DestroyPrompt();
    Play(cutscene, std::move(then));
}

void ButtonTutorial::Play(Cutscene* cutscene, std::function<void()> then) {
    eng::TimelineDirector* director = cutscene ? cutscene->director.Get() : nullptr;
    if (!director || !director->HasTimeline()) {
        // Such a cutscene ends without telling its listeners: the lesson goes on at once rather than
        // leave both heroes frozen for good.
        if (cutscene) cutscene->Begin();
        then();
        return;
    }
    eng::Ref<ButtonTutorial> self(this);
    auto token = std::make_shared<eng::EventToken>(0);
    eng::Ref<Cutscene> cs(cutscene);
    *token = cutscene->onCutsceneEnd.Add([self, cs, token, then = std::move(then)] {
        // Once: the same cutscene may be played again by someone else.
        if (Cutscene* c = cs.Get()) c->onCutsceneEnd.Remove(*token);
        if (self.Get()) then();
    });
    waiting_.push_back({cs, *token});
    cutscene->Begin();
}

void ButtonTutorial::ForgetCutscenes() {
    for (Cutscene* c : Cutscenes())
        if (c) c->onCutsceneEnd.RemoveAllListeners();
    waiting_.clear();
}

void ButtonTutorial::OnDestroy() {
    // Cutscenes that outlive the lesson must not call into it.
    for (const Waiting& w : waiting_)
        if (Cutscene* c = w.cutscene.Get()) c->onCutsceneEnd.Remove(w.token);
    waiting_.clear();
}

void VillageButtonTutorial::RecordStartingHero() {
    if (PlayerManager::IsHeroHuman(0) && PlayerManager::IsHeroHuman(1)) return;
    _startingCharacter = IsComputer(Quab()) ? Orvanel() : Quab();
}

void VillageButtonTutorial::HandOver(bool keepEnemiesOnDeath) {
    ForgetCutscenes();
    for (const auto& r : enemies) {
        Character* e = r.Get();
        if (!e) continue;
        e->SetEnabled(true);
        if (keepEnemiesOnDeath) e->destroyOnDeath = false;
    }
    if (Character* start = _startingCharacter.Get(); start && IsComputer(start)) PlayerManager::Switch();
    AfterGivingBack();
    Unfreeze();
    LogicItem* next = GoOnEndTutorial.Get();
    if (LevelLogic* logic = LevelLogic::Instance(); logic && next) {
        // Logged the way the logic items log where they go on to.
        eng::Log::Info(gameObject()->name() + ": GoOnEndTutorial->" + next->gameObject()->name());
        logic->GoTo(next->gameObject()->name());
    }
}

namespace {

const auto kReg = eng::Register<ButtonTutorial, eng::Component>("ButtonTutorial")
                      .Field("hudButtonHint", &ButtonTutorial::hudButtonHint)
                      .Field("_hintGO", &ButtonTutorial::_hintGO)
                      .Field("FromLogicItem", &ButtonTutorial::FromLogicItem)
                      .Field("GoOnEndTutorial", &ButtonTutorial::GoOnEndTutorial);

const auto kVillage = eng::Register<VillageButtonTutorial, ButtonTutorial>("VillageButtonTutorial")
                          .Field("enemies", &VillageButtonTutorial::enemies)
                          .Field("_startingCharacter", &VillageButtonTutorial::_startingCharacter);

}  // namespace

}  // namespace zot
