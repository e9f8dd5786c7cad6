/*
 * Lets one tied character stand in for both heroes. StartMode hides the heroes, hangs them under
 * the tied character and adds a rule to the Director; Update then copies the shared health onto
 * them, and Split undoes the arrangement. The rule watches for two enemies in the attack areas and
 * turns an attack press into the double kick. _started holds Update back until StartMode is
 * through, and _directorRule is kept so that Split can find the very rule that was added.
 */
#include "game/heroes/tied/DoubleCharactersManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/rules/DirectorConditions.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDPlayer.h"

namespace zot {
namespace {

// Both uses look at attack areas 0 and 1 and store the enemies under the same two aliases; they
// differ only in whether positions are forced.
std::unique_ptr<SelectTwoCharacterOnAttackAreas> TwoEnemiesBeside(bool forcePosition) {
    using R = DoubleCharactersManager::TIED_DOUBLE_KICK;
    auto s = std::make_unique<SelectTwoCharacterOnAttackAreas>(R::ORVANEL_ALIAS, R::ATTACK_NAME, std::vector<int>{0, 1},
                                                               forcePosition, true, false, false);
    s->As({R::ENEMY_ALIAS0, R::ENEMY_ALIAS1});
    return s;
}

// The drawer has a game object of its own to switch, so the hero's alone is not enough.
void SetHeroShown(Character* hero, bool shown) {
    if (!hero) return;
    hero->gameObject()->SetActive(shown);
    if (CharacterDrawer* d = hero->drawer.Get()) d->gameObject()->SetActive(shown);
}

}  // namespace

// ---- the double-kick rule ----

DoubleCharactersManager::TIED_DOUBLE_KICK::TIED_DOUBLE_KICK(Character* tiedCharacter) : _tiedCharacter(tiedCharacter) {
    // Comes first because the conditions after it refer to the character by this alias.
    auto select = std::make_unique<SelectCharacter>(ORVANEL_ALIAS);
    select->As({ORVANEL_ALIAS});
    AddCondition(std::move(select));
    AddCondition(TwoEnemiesBeside(false));
    auto notBlocked = std::make_unique<CharacterIsOnState<CharacterState_BLOCKED>>(ORVANEL_ALIAS);
    notBlocked->Not();
    AddCondition(std::move(notBlocked));
    // Kept out of the condition list, so that merely checking the rule asks for no forced
    // positions; Begin uses it once a button is down.
    _enemiesOnSlot = TwoEnemiesBeside(true);
}

DoubleCharactersManager::TIED_DOUBLE_KICK::~TIED_DOUBLE_KICK() = default;

bool DoubleCharactersManager::TIED_DOUBLE_KICK::CheckConditions() { return DirectorRule::CheckConditions(); }

// The rule does all its work within this call: each path reaches End, whether or not a kick came
// of it.
void DoubleCharactersManager::TIED_DOUBLE_KICK::Begin() {
    using BS = InputState::ButtonState;
    DirectorRule::Begin();
    Character* tied = _tiedCharacter.Get();
    CharacterCommander* commander = tied ? tied->commander.Get() : nullptr;
    IInput* input = commander ? commander->input() : nullptr;
    if (!tied || !input) {
        End();
        return;
    }
    const InputState& in = input->state();
    // A blocked blow or a charge under way is the tied character's own business.
    if (auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(tied->currentState())) {
        CharacterAttack* a = attacking->currentAttack();
        // Blocked blows are recognised by the name of the attack's object, so renaming those
        // objects changes what is let through here.
        if (a && (a->gameObject()->name().find("Blocked") != std::string::npos ||
                  dynamic_cast<CharacterAttack_CHARGED*>(a))) {
            End();
            return;
        }
    }
    // Any state but OFF counts, so a held button works as well as a fresh press. The buttons are
    // tested first, and the position-forcing check runs only when one is down.
    if ((in.attack0 != BS::OFF || in.attack1 != BS::OFF) && _enemiesOnSlot->Check(*this)) {
        eng::Log::Info("DOUBLE KICK 1");
        // The attack is set before the state change, so that it is already in place when ATTACK0
        // is entered.
        if (CharacterAttackManager* attacks = tied->attacks.Get()) attacks->SetAttack(std::string(ATTACK_NAME));
        if (auto* s = tied->stateMachine ? tied->stateMachine->ChangeState<CharacterState_ATTACK0>() : nullptr)
            s->canListenCombos = false;
    }
    End();
}

// ---- the manager ----

void DoubleCharactersManager::Awake() { instance_ = this; }

// A routine, because the setup has to wait for two frame ends in the middle.
void DoubleCharactersManager::Start() { StartRoutine(StartMode()); }

eng::Routine DoubleCharactersManager::StartMode() {
    _character = GetComponent<Character>();
    Character* tied = _character.Get();
    if (!tied) {
        eng::Log::Error("DoubleCharactersManager: no character on " + gameObject()->name());
        co_return;
    }
    // Off while the heroes move in, so the agent does not push them around on the first frames.
    if (eng::NavAgent* agent = tied->navMeshAgent()) agent->SetEnabled(false);
    co_await eng::EndOfFrame;
    co_await eng::EndOfFrame;
    // Fetched again, since the character may have been destroyed during the two waits.
    tied = _character.Get();
    if (!tied) co_return;
    if (eng::NavAgent* agent = tied->navMeshAgent()) agent->SetEnabled(true);

    LevelManager* level = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* quab = level ? level->quab.Get() : nullptr;
    Character* orvanel = level ? level->orvanel.Get() : nullptr;
    SetHeroShown(quab, false);
    SetHeroShown(orvanel, false);
    for (Character* hero : {orvanel, quab}) {
        if (!hero) continue;
        hero->transform()->SetParent(transform(), false);
        // Placed at the tied character's origin, the hidden heroes travel along with him from here
        // on.
        hero->transform()->SetLocalPosition({});
    }
    // Guards against a second subscription, which would overwrite the token and leave the first
    // handler impossible to remove.
    if (!_subscribed) {
        _playersChangedToken = PlayerManager::OnChange().Add([this] { hPlayersChanged(); });
        _subscribed = true;
    }
    _directorRule = std::make_shared<TIED_DOUBLE_KICK>(tied);
    Director::instance()->rules().push_back(_directorRule);
    // Set only after the rule is in place; every early exit above leaves it unset, and Update then
    // does nothing.
    _started = true;
    HUDPlayer::RefreshAll();
}

// Health flows one way, from the tied character to the heroes. If he drops from 100 to 80, both
// read 80 at the next Update, and anything written to a hero's own health meanwhile is lost.
void DoubleCharactersManager::Update() {
    Character* tied = _character.Get();
    if (!_started || !tied || !tied->stats || !LevelManager::exists()) return;
    LevelManager* level = LevelManager::instance();
    for (Character* hero : {level->quab.Get(), level->orvanel.Get()})
        if (hero && hero->stats) hero->stats->health = tied->stats->health;
}

void DoubleCharactersManager::hPlayersChanged() {
    if (LevelManager::exists()) {
        LevelManager* level = LevelManager::instance();
        for (Character* hero : {level->quab.Get(), level->orvanel.Get()}) {
            CharacterCommander* c = hero ? hero->commander.Get() : nullptr;
            // A hero who already has an input keeps it, while the tied character's commander is
            // set up anew on every change of players.
            if (c && !c->input()) c->Initialize();
        }
    }
    Character* tied = _character.Get();
    if (CharacterCommander* c = tied ? tied->commander.Get() : nullptr) c->Initialize();
}

// Copies no health itself: the heroes go on with what the last Update gave them. They are moved
// out from under this object before it is switched off, as they would otherwise go inactive with
// it.
void DoubleCharactersManager::Split() {
    LevelManager* level = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* quab = level ? level->quab.Get() : nullptr;
    Character* orvanel = level ? level->orvanel.Get() : nullptr;
    Game* game = Game::instance();
    for (Character* hero : {quab, orvanel}) {
        if (!hero) continue;
        // Untied where the pair stood, whatever the play state's object does to local positions.
        const eng::Vec3 at = hero->transform()->position();
        // The world position is taken before the change of parent and put back after it.
        if (game) game->AddToBeatEmUp(hero->transform());
        hero->transform()->SetPosition(at);
    }
    SetHeroShown(quab, true);
    SetHeroShown(orvanel, true);
    if (level) {
        level->canSwitchCharacters = true;
        level->canPlayerJoinOrLeave = true;
    }
    Character* tied = _character.Get();
    CharacterCommander* commander = tied ? tied->commander.Get() : nullptr;
    if (IInput* in = commander ? commander->input() : nullptr) in->SetActive(false);
    gameObject()->SetActive(false);
    // Cleared only if it still points here, so a newer manager that has taken the place is left
    // alone.
    if (instance_.Get() == this) instance_ = nullptr;
    HUDPlayer::RefreshAll();
    if (_directorRule && Director::exists()) {
        auto& rules = Director::instance()->rules();
        // Compares shared pointers, so only this manager's own rule goes and the others keep their
        // order.
        rules.erase(std::remove(rules.begin(), rules.end(), _directorRule), rules.end());
    }
    _directorRule.reset();
}

void DoubleCharactersManager::OnDestroy() {
    // The handler captures this object, so it has to be removed before the object is gone.
    if (_subscribed) PlayerManager::OnChange().Remove(_playersChangedToken);
    _subscribed = false;
    if (instance_.Get() == this) instance_ = nullptr;
}

static const auto kReg = eng::Register<DoubleCharactersManager, eng::Component>("DoubleCharactersManager")
                             .Method("Split", &DoubleCharactersManager::Split);

}  // namespace zot
