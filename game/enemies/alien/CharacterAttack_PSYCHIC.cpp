/*
 * Takes a hero away from its player for a limited time and gives it back. Begin opens a take-over
 * with its own number, PerformAttack chooses the hero, and TakeControlCR swaps the control at the
 * end of the frame. Exec then counts the time and reads the unlock buttons until End, which starts
 * the cooldown and the hand-back. The routines run on Game, not on the attack, so they can finish
 * after the attack is over. Since they run late, they check the take-over number or the hero's
 * psychicControlled flag before changing anything.
 */
#include "game/enemies/alien/CharacterAttack_PSYCHIC.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "game/audio/SoundEmitter.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterEvents.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/enemies/alien/PostProcess_EnemyAlien.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"

namespace zot {

using Self = CharacterAttack_PSYCHIC;

namespace {

constexpr const char* kPsychicChart = "Player/Psychic";

// The cast also accepts states derived from S; a null character gives false.
template <class S>
bool InState(Character* c) {
    return c && dynamic_cast<S*>(c->currentState()) != nullptr;
}

// Compares with the level's two heroes by pointer; without a level nobody is a hero.
bool IsHero(Character* c) {
    if (!c || !LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    return c == lm->quab.Get() || c == lm->orvanel.Get();
}

// Without a Game nothing is started, so neither the take-over nor the hand-back or the cooldown
// takes place.
void StartOnGame(eng::Routine r) {
    if (Game::exists()) Game::instance()->StartRoutine(std::move(r));
}

}  // namespace

bool Self::IsTargetIgnorable(Character* target) {
    if (!target || target->IsIgnorable()) return true;
    // A hero who is blocking or blocked can't be taken.
    if (InState<CharacterState_BLOCKED>(target) || InState<CharacterState_BLOCK>(target)) return true;
    return !IsHero(target);
}

std::vector<std::string> Self::GetUnlockSequence() const {
    std::vector<std::string> out;
    if (unlockActions.empty()) return out;
    // Each step is drawn on its own, so the same action may come several times in a row. With no
    // unlockActions the sequence is empty, which Exec takes as already solved.
    for (int i = 0; i < UNLOCK_SEQUENCE_LENGTH; ++i)
        out.push_back(unlockActions[eng::Random::Int(0, static_cast<int>(unlockActions.size()))]);
    return out;
}

void Self::Begin(bool dontAddCharge) {
    isRunning = true;
    _controlledTime = 0.0f;
    // A Begin that reaches nobody must not aim at the hero of an earlier take-over.
    _controlledCharacter = nullptr;
    _targetChosen = false;
    _tookOver = false;
    // The number tells a waiting routine whether its take-over still stands. If this one is 7, End
    // sets it to 0 and a later Begin makes it 8; a routine still carrying 7 matches neither. It
    // must be set before PerformAttack, which hands it to TakeControlCR.
    _takeOverId = nextTakeOverId_++;
    errorCooldown = 0.0f;
    CharacterAttack::Begin(dontAddCharge);
    PerformAttack(true, nullptr);
    if (!_isRunning) return;  // ended at once: nobody to take
    Character* me = character();
    if (CharacterDrawer* d = me ? me->drawer.Get() : nullptr) {
        d->SetAnimationClipName(CharacterAnimation::ATTACK0, "psychic", false);
        d->PlayAnimation(CharacterAnimation::ATTACK0, 0, 0);
    }
    if (SoundEmitter* s = sfx.Get()) s->Play();
}

bool Self::PerformAttack(AttackArea*, Character* target) {
    // One hero per take-over: a second one found by the same pass is left alone.
    if (_targetChosen || !_isRunning) return false;
    // A target that can't be taken is swapped for its friend, so a blocking hero can expose the
    // partner. If the friend can't be taken either, the whole attack ends.
    if (IsTargetIgnorable(target))
        target = LevelManager::exists() ? LevelManager::instance()->GetFriend(target) : nullptr;
    if (IsTargetIgnorable(target)) {
        End();
        return false;
    }
    // Set now although the hero is taken only at the end of the frame: it blocks a second choice
    // and tells Exec to wait.
    _targetChosen = true;
    if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(target->drawer.Get())) d->TogglePsychicFX(true);
    StartOnGame(TakeControlCR(eng::Ref<Self>(this), eng::Ref<Character>(target), _takeOverId));
    return false;
}

eng::Routine Self::TakeControlCR(eng::Ref<Self> self, eng::Ref<Character> target, unsigned takeOverId) {
    // The hero keeps its commander until the frame is over, so the swap doesn't happen in the
    // middle of the attack pass.
    co_await ZotCONSTS::Get().WAIT_FOR_END_OF_FRAME;
    Self* s = self.Get();
    Character* t = target.Get();
    // The take-over ended in the same frame (or the alien went away): the hero stays its own.
    if (!s || !t || s->_takeOverId != takeOverId) {
        // The effect was switched on in PerformAttack. End can't switch it off for this hero,
        // because _controlledCharacter was not set yet.
        if (t)
            if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(t->drawer.Get())) d->TogglePsychicFX(false);
        co_return;
    }
    eng::Log::Warning("PSYCHIC ATTACK BEGIN " + t->gameObject()->name());
    s->_controlledCharacter = target;
    s->_tookOver = true;
    if (CharacterStateMachine* m = t->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
    CharacterInteractions* in = t->interactions.Get();
    CharacterCommander* commander = t->commander.Get();
    if (commander && commander->isHuman()) {
        // The player's number has to be read before SetCommander below replaces the commander that
        // owns the input.
        auto* player = dynamic_cast<Input_PLAYER*>(commander->input());
        if (in) {
            // A number of 0 or more means a player can free the hero by the buttons; -1 makes Exec
            // wait for the time limit.
            in->previousInputPlayer = player ? player->playerID : -1;
            in->psychicUnlockSequence = s->GetUnlockSequence();
        }
        t->SetCommander<CharacterCommander_CPU>()->AI_FC_TemplateName = kPsychicChart;
    } else if (commander) {
        // A computer partner keeps its commander and only changes its chart. Its -1 means no
        // unlock buttons are read.
        if (in) in->previousInputPlayer = -1;
        commander->PlugAI(kPsychicChart);
    }
    // The flag is up before CallOnPsychicChange, so listeners see the new state, and HandBack
    // later relies on it. The faction changes only after the event.
    if (in) {
        in->psychicControlledAttack = s;
        in->psychicControlled = true;
    }
    t->events.CallOnPsychicChange();
    t->SetFaction(Character::Faction::EVIL);
}

void Self::ReadUnlockButtons(std::vector<std::string>& sequence, float dt,
                             const std::function<bool(const std::string&)>& pressed) {
    if (errorCooldown > 0.0f) {
        // Presses are ignored while the penalty runs. The call that takes it below zero still
        // returns, and the next one resets it to 0 and reads again: with 0.01 left and a frame of
        // 0.02, reading resumes one call later.
        errorCooldown -= dt;
        if (errorCooldown != 0.0f) return;
    }
    errorCooldown = 0.0f;
    bool right = false, wrong = false;
    // All actions are looked at before the sequence changes, so each press is compared with the
    // same front step.
    for (const std::string& action : unlockActions) {
        if (!pressed(action)) continue;
        if (!sequence.empty() && action == sequence.front()) right = true;
        else wrong = true;
    }
    // A wrong press beats a right one in the same frame: with "A" in front, pressing "A" and "B"
    // together brings the penalty and removes nothing. The erase is valid because right is set
    // only when the sequence has a front.
    if (wrong) errorCooldown = ERROR_PENALTY;
    else if (right) sequence.erase(sequence.begin());
}

bool Self::UnlockActionDown(int inputPlayer, const std::string& action) {
    Game* game = Game::exists() ? Game::instance() : nullptr;
    // The buttons come from one source only: the pad while a controller is connected, otherwise
    // the touch buttons, which ignore the player number.
    if (game && game->controllerConnected) {
        eng::InputPlayer* p = eng::Input::Player(inputPlayer);
        return p && p->GetButtonDown(action);
    }
    MobileInputManager* mobile = MobileInputManager::instance();
    MobileMultiTouchButtons* touch = mobile ? mobile->mobileMultiTouchButtons.Get() : nullptr;
    return touch && touch->GetButtonDown(MobileInputManager::GetMobileAction(action));
}

void Self::Exec() {
    const float dt = eng::Time::Delta();
    _controlledTime += dt;
    // A missing hero has two meanings. If nobody was chosen, or the one taken is gone, the attack
    // ends; if one was chosen but not yet taken, Exec just waits for TakeControlCR.
    Character* hero = _controlledCharacter.Get();
    // Nobody was found, or the hero taken went away.
    if (_controlledTime > CONTROL_TIME || (!hero && (!_targetChosen || _tookOver))) {
        End();
        return;
    }
    if (!hero) return;  // taken over at the end of this frame
    CharacterInteractions* in = hero->interactions.Get();
    if (!in || in->previousInputPlayer < 0) return;  // a computer partner waits for the limit
    // ReadUnlockButtons removes the last step, and this check sees the empty sequence on the next
    // Exec, so the hero is freed one call after the last right press.
    if (in->psychicUnlockSequence.empty()) {
        eng::Log::Info("FREEEEEEEEEEEEEEEEEEEEEEEEE");
        End();
        return;
    }
    const int player = in->previousInputPlayer;
    ReadUnlockButtons(in->psychicUnlockSequence, dt, [&](const std::string& action) {
        const bool down = UnlockActionDown(player, action);
        if (down)
            eng::Log::Warning("------> PSYCHIC PRESSED:  " + action + "  CURRENT: " +
                              (in->psychicUnlockSequence.empty() ? std::string() : in->psychicUnlockSequence.front()));
        return down;
    });
}

void Self::LateExec() {
    CharacterAttack::LateExec();
    // The base call may have ended the attack, and the effect must not be set again after End has
    // hidden it.
    if (!_isRunning) return;
    if (PostProcess_EnemyAlienPsychic* fx = PostProcess_EnemyAlienPsychic::instance())
        fx->SetCharacter(character(), _controlledCharacter.Get(), _controlledTime * 0.5f);
}

void Self::End() {
    // The attack state ends the attack once more when it leaves: the hand-back is done once.
    const bool first = _takeOverId != 0;
    // Cleared before the routines are started, so a second End skips them and a waiting
    // TakeControlCR gives up.
    _takeOverId = 0;
    isRunning = false;
    if (first) {
        StartOnGame(PsychicCooldown());
        // Empty when the attack ends before the swap; then there is nothing to hand back.
        // Otherwise the reference stays set until the next Begin clears it.
        Character* hero = _controlledCharacter.Get();
        if (hero)
            if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(hero->drawer.Get())) d->TogglePsychicFX(false);
        if (PostProcess_EnemyAlienPsychic* fx = PostProcess_EnemyAlienPsychic::existing()) fx->Hide();
        if (hero) StartOnGame(LeaveControlBackCR(_controlledCharacter));
    }
    CharacterAttack::End();
    if (SoundEmitter* s = sfx.Get()) s->Stop(true);
}

void Self::OnDisable() {
    // Covers an attack switched off in the middle of a take-over, which would otherwise leave the
    // hero under alien control.
    if (_takeOverId != 0) End();
}

eng::Routine Self::LeaveControlBackCR(eng::Ref<Character> controlled) {
    co_await ZotCONSTS::Get().WAIT_FOR_END_OF_FRAME;
    Character* hero = controlled.Get();
    eng::Log::Warning("PSYCHIC ATTACK END " + (hero ? hero->gameObject()->name() : std::string()));
    HandBack(hero);
}

void Self::HandBack(Character* hero) {
    if (!hero) return;
    CharacterInteractions* in = hero->interactions.Get();
    // Only a hero this power holds goes back to its slot.
    if (in && !in->psychicControlled) return;
    if (LevelManager::exists()) {
        // The alien's commander leaves the level first; then both player slots apply their binding
        // again, which gives the hero its commander back.
        LevelManager::instance()->RemoveCommander(hero->commander.Get());
        for (int slot : {0, 1}) PlayerManager::player(slot).ApplyCurrentBind();
        // A commander given in the middle of play gets its input at once: the player must be able to
        // move its hero in the very next frame, and to be recognised if an alien takes it again.
        for (Character* h : {LevelManager::instance()->quab.Get(), LevelManager::instance()->orvanel.Get()})
            if (CharacterCommander* c = h ? h->commander.Get() : nullptr; c && !c->input()) c->Initialize();
    }
    hero->SetFaction(Character::Faction::GOOD);
    if (in) {
        // The marks are cleared before the event, so listeners see a free hero, and a second
        // HandBack stops at the check above.
        in->psychicControlledAttack = nullptr;
        in->psychicControlled = false;
        in->previousInputPlayer = -1;
    }
    hero->events.CallOnPsychicChange();
    if (!IsHero(hero)) CharacterCommander_CPU::PlugAIFromCurrentFolder(hero, "Main");
}

eng::Routine Self::PsychicCooldown() {
    // The flag is static, so one alien's cooldown keeps the power from the others in PowerSet too.
    // The wait goes through Game's pause-aware timer.
    cooldown = true;
    co_await Game::WaitForSecondsWithPause(POWER_COOLDOWN);
    cooldown = false;
}

// Both flags outlive any single attack, so they need a registered reset. The same initialiser
// gives the button prompt its test for the penalty; the cast makes it false for null or for
// another kind of attack.
static const bool kStatics = (
    eng::Statics::Register([] {
        Self::isRunning = false;
        Self::cooldown = false;
    }),
    HUDButtonPsychic::inErrorCooldown =
        [](eng::Component* attack) {
            auto* a = dynamic_cast<Self*>(attack);
            return a && a->isInErrorCooldown();
        },
    true);
static const auto kReg = eng::Register<Self, CharacterAttack>("CharacterAttack_PSYCHIC")
                             .Field("sfx", &Self::sfx)
                             .Field("unlockActions", &Self::unlockActions);

}  // namespace zot
