#include "game/items/devices/SwitchItem_CrateCrane.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/core/Game.h"
#include "game/items/devices/CrateCrane.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/prompts/HUDSwingHint.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

bool IsHero(Character* c) {
    if (!c || !LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    return lm->quab.Get() == c || lm->orvanel.Get() == c;
}

}  // namespace

bool SwitchItem_CrateCrane::CanInteract(Character* character) {
    // One operator at a time, also when the lever is closed to the computer: a second hero taken on while
    // the first still steers got no buttons of its own and waited at the lever for good.
    if (IsInteracting()) return false;
    const bool player = character && dynamic_cast<CharacterCommander_PLAYER*>(character->commander.Get()) != nullptr;
    if (!AiInteraction || player) return player || AiInteraction;
    // Any other computer-driven character's own interaction state neither works the lever nor lets it go:
    // taken from the fight's operator, it would stand at it for good.
    Character* own = computerOperator.Get();
    return !own || own == character;
}

void SwitchItem_CrateCrane::OnTriggerStay(eng::Collider* other) {
    if (colliderMeaning == COLLIDER_MEANING::AREA) EnterArea(other);
}

void SwitchItem_CrateCrane::BeginCharacterInteraction(Character* character) {
    // One who set out for the lever while it was free and reaches it after another took it is turned
    // away: taken over, the first kept steering it with his own state, and the newcomer, whose buttons it
    // never took, stood at it for good.
    if (Character* holder = user(); holder && holder != character) {
        if (character && character->stateMachine) character->stateMachine->ChangeState<CharacterState_IDLE>();
        return;
    }
    InteractiveItem::BeginCharacterInteraction(character);
    PlayCharacterAnim();
    // Anyone else may hold a lever meant for the heroes, but it steers nothing for them.
    if (OnlyPlayers && !IsHero(character)) return;
    Hook();
}

void SwitchItem_CrateCrane::EndCharacterInteraction() {
    Character* op = user();
    if (op && op->stateMachine) op->stateMachine->LeaveInputControl(this, &SwitchItem_CrateCrane::ProcessMoveInput);
    if (op && !_canInteract) {
        if (CrateCrane* cr = crane.Get()) cr->LeaveHook();
        if (LevelManager::exists()) LevelManager::instance()->canPlayerJoinOrLeave = true;
    }
    ShowMobileButtons(true);
    _canInteract = true;
    InteractiveItem::EndCharacterInteraction();
}

void SwitchItem_CrateCrane::Hook() {
    Character* c = user();
    if (!_canInteract || !c) return;
    const bool good = c->faction == Character::Faction::GOOD;
    if (good) {
        if (LevelManager::exists()) LevelManager::instance()->canPlayerJoinOrLeave = false;
        if (c->stateMachine) c->stateMachine->TakeInputControl(this, &SwitchItem_CrateCrane::ProcessMoveInput);
    }
    if (CrateCrane* cr = crane.Get()) cr->TakeHook();
    _canInteract = false;
    starPos = c->GetPosition();
    if (good) {
        if (_hint) return;
        if (eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(HINT_TEMPLATE))) {
            _hint = go->GetComponent<HUDSwingHint>();
            const bool quab = LevelManager::exists() && LevelManager::instance()->quab.Get() == c;
            Player* p =
                PlayerManager::GetPlayerByCharacter(quab ? Player::CHARACTER::QUAB : Player::CHARACTER::ORVANEL);
            if (HUDSwingHint* hint = _hint.Get()) hint->Initialize(p ? p->ID : 0, transform(), c);
        }
        if (Game* game = Game::existing()) game->StartRoutine(HintCR(eng::Ref<SwitchItem_CrateCrane>(this)));
    }
    ShowMobileButtons(false);
}

void SwitchItem_CrateCrane::ProcessMoveInput(Character* character, InputState* inputState) {
    if (Character* op = user()) {
        if (animCharacter.empty() && op->drawer) op->drawer->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
        op->transform()->SetPosition(starPos);
    }
    if (!inputState) return;
    CrateCrane* cr = crane.Get();
    const eng::Vec3 m = inputState->moveVector;
    if (std::fabs(m.x) > STICK_THRESHOLD) {
        if (cr) cr->Move(m);
        PlaySwitch(m.x > 0.0f ? animE : animW);
    } else if (std::fabs(m.z) > STICK_THRESHOLD) {
        if (cr) cr->Move(m);
        PlaySwitch(m.z > 0.0f ? animN : animS);
    } else {
        PlaySwitch(animIdle);
    }
    if (inputState->grab == BS::DOWN) {
        ShowMobileButtons(true);
        if (cr) cr->LeaveHook();
        if (Game* game = Game::existing())
            game->StartRoutine(ExitCR(eng::Ref<SwitchItem_CrateCrane>(this), eng::Ref<Character>(character)));
    }
    if ((inputState->attack0 == BS::DOWN || inputState->attack1 == BS::DOWN) && cr) cr->AttackHook();
}

void SwitchItem_CrateCrane::End() { PlaySwitch(animIdle); }

void SwitchItem_CrateCrane::PlayCharacterAnim() {
    Character* op = user();
    CharacterDrawer* d = op ? op->drawer.Get() : nullptr;
    if (animCharacter.empty() || !d || d->IsAnimationPlaying(CharacterAnimation::CUSTOM)) return;
    d->SetAnimationClipName(CharacterAnimation::CUSTOM, animCharacter, true);
    d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
}

void SwitchItem_CrateCrane::ActivateObject() {
    eng::SpriteAnimator* a = switchAnimator.Get();
    if (a && !animSwitchOn.empty() && a->GetClipByName(animSwitchOn)) a->Play(animSwitchOn);
    if (eng::GameObject* go = activateObj.Get()) go->SetActive(activate);
}

void SwitchItem_CrateCrane::Update() {
    if (!IsInteracting()) return;
    Character* op = user();
    if (Game::isPaused()) {
        ShowMobileButtons(true);
        if (CrateCrane* cr = crane.Get()) cr->LeaveHook();
        if (Game* game = Game::existing()) game->StartRoutine(ExitCR(eng::Ref<SwitchItem_CrateCrane>(this), op));
        return;
    }
    if (op && dynamic_cast<CharacterState_DEAD*>(op->currentState())) {
        Release();
        if (CrateCrane* cr = crane.Get()) cr->LeaveHook();
        if (Game* game = Game::existing()) game->StartRoutine(ExitCR(eng::Ref<SwitchItem_CrateCrane>(this), op));
        return;
    }
    // An operator who took the lever while the hook was still up or on its way down from the last one (a
    // hero knocked off it frees it at once) got no hook: once it is down and still, it is his.
    CrateCrane* cr = crane.Get();
    if (op && !(OnlyPlayers && !IsHero(op)) && cr && cr->isActiveAndEnabled() && !cr->canMove && !cr->_taking &&
        !cr->_leaving && !cr->_hitting) {
        if (_canInteract) Hook();
        else cr->TakeHook();
    }
}

void SwitchItem_CrateCrane::DelegateProcessAttacked(Character* character, CharacterAttack*) { KnockOff(character); }

void SwitchItem_CrateCrane::DelegateProcessHit(Character* character, IDamagerItem*, const eng::Vec3&, DamagerHitType) {
    KnockOff(character);
}

void SwitchItem_CrateCrane::KnockOff(Character* character) {
    // Only the operator whose buttons the lever holds; an enemy operator's state takes its own blows.
    if (!character || user() != character || character->faction != Character::Faction::GOOD) return;
    Release();
    if (character->stateMachine)
        character->stateMachine->LeaveInputControl(this, &SwitchItem_CrateCrane::ProcessMoveInput);
    ShowMobileButtons(true);
    if (CrateCrane* cr = crane.Get()) cr->LeaveHook();
    if (Game* game = Game::existing())
        game->StartRoutine(ExitCR(eng::Ref<SwitchItem_CrateCrane>(this), eng::Ref<Character>(character)));
}

void SwitchItem_CrateCrane::PlaySwitch(const std::string& clip) {
    if (eng::SpriteAnimator* a = switchAnimator.Get(); a && !clip.empty()) a->Play(clip);
}

void SwitchItem_CrateCrane::ShowMobileButtons(bool show) {
    for (const auto& b : mobileBottonsToHide)
        if (eng::GameObject* go = b.Get()) go->SetActive(show);
}

// Free for the next operator at once; the exit routine that follows ends the use.
void SwitchItem_CrateCrane::Release() { _interacting = false; }

eng::Routine SwitchItem_CrateCrane::HintCR(eng::Ref<SwitchItem_CrateCrane> self) {
    co_await eng::Seconds(HINT_SECONDS);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (HUDSwingHint* hint = self->_hint.Get()) eng::Destroy(hint->gameObject());
    self->_hint = nullptr;
}

eng::Routine SwitchItem_CrateCrane::ExitCR(eng::Ref<SwitchItem_CrateCrane> self,
                                           eng::Ref<Character> operatorCharacter) {
    co_await eng::Seconds(EXIT_DELAY);
    if (!self) co_return;
    Character* op = operatorCharacter.Get();
    if (op && op->stateMachine)
        op->stateMachine->LeaveInputControl(self.Get(), &SwitchItem_CrateCrane::ProcessMoveInput);
    self->_canInteract = true;
    if (LevelManager::exists()) LevelManager::instance()->canPlayerJoinOrLeave = true;
    // Taken by someone else meanwhile (a knocked-off hero frees the lever at once): it stays his, and the
    // hook comes to him once it is down.
    if (Character* next = self->user(); next && next != op) co_return;
    // Free, and the use is over: an operator still waiting in his interaction state (one whose buttons
    // the lever never took, as an enemy's or one let go by a pause) is let go too.
    self->FinishInteraction(false);
    self->PlaySwitch(self->animIdle);
}

static const auto kReg = eng::Register<SwitchItem_CrateCrane, InteractiveItem>("SwitchItem_CrateCrane")
                             .Field("switchAnimator", &SwitchItem_CrateCrane::switchAnimator)
                             .Field("animSwitchOn", &SwitchItem_CrateCrane::animSwitchOn)
                             .Field("animCharacter", &SwitchItem_CrateCrane::animCharacter)
                             .Field("OnlyPlayers", &SwitchItem_CrateCrane::OnlyPlayers)
                             .Field("AiInteraction", &SwitchItem_CrateCrane::AiInteraction)
                             .Field("mobileBottonsToHide", &SwitchItem_CrateCrane::mobileBottonsToHide)
                             .Field("crane", &SwitchItem_CrateCrane::crane)
                             .Field("animW", &SwitchItem_CrateCrane::animW)
                             .Field("animE", &SwitchItem_CrateCrane::animE)
                             .Field("animS", &SwitchItem_CrateCrane::animS)
                             .Field("animN", &SwitchItem_CrateCrane::animN)
                             .Field("animIdle", &SwitchItem_CrateCrane::animIdle)
                             .Field("activateObj", &SwitchItem_CrateCrane::activateObj)
                             .Field("activate", &SwitchItem_CrateCrane::activate)
                             .Method("PlayCharacterAnim", &SwitchItem_CrateCrane::PlayCharacterAnim)
                             .Method("ActivateObject", &SwitchItem_CrateCrane::ActivateObject);

}  // namespace zot
