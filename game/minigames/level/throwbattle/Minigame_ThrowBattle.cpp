/*
 * Runs a throwing fight between the two heroes and a set of enemy throwers, from setup to the exit
 * after a win. Execute builds it through Initialize, and StartAIs wakes the throwers one by one.
 * Update then steps the AIs, places their markers, lowers the bar and lets CheckSuccess call in an
 * extra or finish. AIs and targets share one index per thrower, and an extra takes over a fallen
 * one's slot. isInitialized marks a battle in progress: Update, ShowIn, StartAIs and End go by it,
 * and EndBattle clears it.
 */
#include "game/minigames/level/throwbattle/Minigame_ThrowBattle.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_GRAB.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/Director.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/Cheats.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/items/pickables/ItemGenerator.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/level/throwbattle/ThrowBattle_EnemyAI.h"
#include "game/minigames/level/throwbattle/ThrowBattle_Item.h"
#include "game/save/GameConfig.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDHpBar.h"

namespace zot {

namespace {

// Used at both ends of a battle, so nothing carried in can be thrown in it and nothing picked up
// in it is carried out.
void DropAll(Character* c) {
    if (c && c->interactions) c->interactions->DropAllItems(1.0f);
}

void ToggleDirectorRules(bool on) {
    if (Director::exists()) Director::instance()->ToggleRules(on);
}

void SetCanJoinOrLeave(bool on) {
    if (LevelManager::exists()) LevelManager::instance()->canPlayerJoinOrLeave = on;
}

}  // namespace

// Defined here and not inline because the AIs are held by unique_ptr, and deleting one needs the
// full ThrowBattle_EnemyAI type, which this file includes.
Minigame_ThrowBattle::Minigame_ThrowBattle() = default;
Minigame_ThrowBattle::~Minigame_ThrowBattle() = default;

// Authored enemies win over the children: the children are searched only when the list is empty.
// The bar's full value is the number of bodies to beat, so 3 throwers and 2 extras make 5.
void Minigame_ThrowBattle::Start() {
    LMinigame::Start();
    if (LevelManager::exists()) {
        quab = LevelManager::instance()->quab;
        orvanel = LevelManager::instance()->orvanel;
    }
    if (enemies.empty())
        for (Character* c : gameObject()->GetComponentsInChildren<Character>()) enemies.emplace_back(c);
    totalHealth = currentHealth = static_cast<float>(numExtraEnemies + static_cast<int>(enemies.size()));
}

// Initialize has to come first, since it finds out which heroes the computer drives. Those heroes
// are put on the idle chart, so that their usual one does not act against the battle AI made
// below.
void Minigame_ThrowBattle::Execute() {
    LMinigame::Execute();
    if (!isEnabled) return;
    Initialize();
    SetCanJoinOrLeave(false);
    DropAll(quab.Get());
    DropAll(orvanel.Get());
    if (!quabIsPlayer) InitAI(quab.Get());
    if (!orvanelIsPlayer) InitAI(orvanel.Get());
    ToggleDirectorRules(false);
    // A computer hero fights only with launch positions and at least two items on his side;
    // otherwise he gets no battle AI and stays on the idle chart.
    if (!launchPositionsAI.empty() && itemAI && itemAI->items.size() >= 2) {
        // The computer hero aims at the throwers of the start only: later arrivals are not in its list.
        const std::vector<eng::Ref<Character>> aims = enemies;
        auto make = [&](Character* hero) {
            auto ai = std::make_unique<ThrowBattle_EnemyAI>();
            ai->Init(hero, itemAI.Get(), launchPositionsAI, aims, true);
            return ai;
        };
        if (!quabIsPlayer && quab) aiQuab = make(quab.Get());
        if (!orvanelIsPlayer && orvanel) aiOrvanel = make(orvanel.Get());
    }
    if (Game::exists()) Game::instance()->StartRoutine(StartAIs());
    ShowHealthBar();
    // The lowest value shown starts over at full. A won battle leaves it at 0, and UpdateHealthBar
    // never raises it, so a replay would otherwise show an empty bar.
    _barShown = 1.0f;
    if (HUDHpBar* bar = _healthBar.Get()) bar->SetValue(1.0f);
}

// Does its work once per battle: a second call returns at once until EndBattle clears the flag.
// After that everything is built anew, which is why the old AIs and markers are dropped first.
void Minigame_ThrowBattle::Initialize() {
    if (isInitialized) return;
    AIs.clear();
    for (auto& t : targets)
        if (eng::GameObject* marker = t.Get()) eng::Destroy(marker);
    targets.clear();
    for (const auto& ref : enemies) {
        std::vector<eng::Ref<Character>> aims;
        if (quabIsPlayer) aims.push_back(quab);
        if (orvanelIsPlayer) aims.push_back(orvanel);
        aims.push_back(quab);
        aims.push_back(orvanel);
        auto ai = std::make_unique<ThrowBattle_EnemyAI>();
        ai->Init(ref.Get(), itemEnemies.Get(), launchPositions, aims, false);
        ai->idItem = static_cast<int>(AIs.size());
        AIs.push_back(std::move(ai));
        // Without a model an empty ref is still added below, so that targets[i] keeps belonging to
        // AIs[i]. Markers start hidden; Update shows them.
        eng::GameObject* marker = targetModel ? eng::Instantiate(targetModel.Get()) : nullptr;
        if (marker) marker->SetActive(false);
        targets.emplace_back(marker);
    }
    quabIsPlayer = !IsComputer(quab.Get());
    orvanelIsPlayer = !IsComputer(orvanel.Get());
    // Grab presses of both heroes come to ProcessGrabInput from here on. EndBattle releases them
    // with the same object and method, so the two calls have to name the same pair.
    for (Character* hero : {quab.Get(), orvanel.Get()})
        if (hero && hero->stateMachine)
            hero->stateMachine->TakeGrabInputControl(this, &Minigame_ThrowBattle::ProcessGrabInput);
    if (eng::GameObject* bar = healthBar.Get()) {
        bar->SetActive(true);
        _healthBar = bar->GetComponentInChildren<HUDHpBar>(true);
    }
    // Must follow the loop above: the values are written into the AIs, and an empty list would
    // take none.
    SetDifficulty();
    isInitialized = true;
    if (ID == SUPERMARKET_ID)
        if (GameConfig* config = GameConfig::instance()) config->SetFlag(SUPERMARKET_FLAG, "false");
}

// The first enabled row for the current level wins and later ones are ignored. With no such row
// the battle keeps the values it already has; with no Options the level is 1.
void Minigame_ThrowBattle::SetDifficulty() {
    const int level = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    for (const ThrowBattle_Difficulty& row : difficulties) {
        if (!row.enabled || row.difficulty != level) continue;
        speedEnemies = row.speedEnemies;
        minPauseBetweenThrow = row.minPauseBetweenThrow;
        maxPauseBetweenThrow = row.maxPauseBetweenThrow;
        delayShowTarget = row.delayShowTarget;
        speedItem = row.speedItem;
        damageItem = row.damageItem;
        numExtraEnemies = row.numExtraEnemies;
        break;
    }
    ApplyDifficulty();
}

// Reaches the enemy throwers and the items their generator holds at this moment. The computer
// heroes' AIs are not in the list and keep their own values. An extra needs no call of its own, as
// it inherits the AI of the slot it fills.
void Minigame_ThrowBattle::ApplyDifficulty() {
    for (auto& ai : AIs) {
        ai->speed = speedEnemies;
        ai->minPauseBetweenThrow = minPauseBetweenThrow;
        ai->maxPauseBetweenThrow = maxPauseBetweenThrow;
        ai->delayShowTarget = delayShowTarget;
    }
    if (ItemGenerator* gen = itemEnemies.Get())
        for (const auto& ref : gen->items)
            if (eng::GameObject* go = ref.Get())
                if (auto* item = go->GetComponent<ThrowBattle_Item>()) {
                    item->speed = speedItem;
                    item->rangedDamageMul_Min = damageItem;
                }
}

// Throwers wake 0.3 s apart so that they do not all throw together: with three of them they start
// at 0, 0.3 and 0.6 s, and the computer heroes at 0.9. The battle can end or the object vanish in
// a wait, so both are checked before the lists are touched again.
eng::Routine Minigame_ThrowBattle::StartAIs() {
    eng::Ref<Minigame_ThrowBattle> self = this;
    for (std::size_t i = 0; i < AIs.size(); ++i) {
        AIs[i]->AIenabled = true;
        co_await Game::WaitForSecondsWithPause(0.3f);
        co_await Game::StopOnPause{};
        if (!self || !isInitialized) co_return;
    }
    if (aiQuab) aiQuab->AIenabled = true;
    if (aiOrvanel) aiOrvanel->AIenabled = true;
}

void Minigame_ThrowBattle::Update() {
    if (!isEnabled || !isInitialized) return;
    for (std::size_t i = 0; i < AIs.size(); ++i) {
        ThrowBattle_EnemyAI& ai = *AIs[i];
        // The AI steps before its marker is read, so the marker shows this frame's target and not
        // the last one's.
        ai.Update();
        eng::GameObject* marker = i < targets.size() ? targets[i].Get() : nullptr;
        if (!marker) continue;
        if (ai.showTarget && !ai.IsDeath()) {
            if (!marker->activeSelf()) marker->SetActive(true);
            marker->transform()->SetPosition(ai.currentTarget);
        } else if (marker->activeSelf()) {
            // Also hides the marker of a thrower who fell while aiming, which would otherwise stay
            // on the ground.
            marker->SetActive(false);
        }
    }
    if (aiQuab) aiQuab->Update();
    if (aiOrvanel) aiOrvanel->Update();
    // The bar is updated before the check for the end, because a win runs EndBattle, which sets
    // the bar to zero and starts sliding it away.
    UpdateHealthBar();
    CheckSuccess();
    // The battle may have ended above.
    if (isInitialized && Cheats::OnKillAllEnemies()) ForceSuccess();
}

// Only adds to the view, and only while a battle runs, so outside one `on` is left untouched.
void Minigame_ThrowBattle::ShowIn(PlayerView& view) {
    if (!isEnabled || !isInitialized) return;
    PlayerView::ThrowBattle& battle = view.throwBattle;
    battle.on = true;
    // The heroes' way is opposite to the first thrower's: if he launches towards -1 in x, it is
    // +1. With no throwers it is +1 too.
    battle.way = AIs.empty() ? 1.0f : -AIs.front()->launchDirection.x;
    if (ItemGenerator* heroes = itemAI.Get())
        for (const auto& ref : heroes->items) {
            eng::GameObject* go = ref.Get();
            auto* fruit = go && go->activeInHierarchy() ? go->GetComponent<PickableItem>() : nullptr;
            // An item still dropping is left out even if it already counts as pickable, so nobody
            // is sent to a spot it has not reached.
            if (fruit && fruit->IsPickable() && fruit->state != PickableItem::STATE::DROPPING)
                battle.toTake.push_back(fruit->GetPosition());
        }
    for (const auto& ai : AIs) {
        Character* thrower = ai->enemy.Get();
        if (!thrower || ai->IsDeath() || !thrower->gameObject()->activeInHierarchy()) continue;
        battle.throwers.push_back(thrower->InstanceId());
        // The marker shows where the lob is aimed from the moment the thrower has chosen his spot.
        if (ai->showTarget) view.dangers.push_back({ThrowBattle_Item::LobEnd(ai->currentTarget), LOB_HURTS_WITHIN});
    }
}

// Take 3 throwers and 2 extras, 5 in all. One falls: 2 + 2 = 4, the bar shows 0.8. The extra is
// called and leaves the reserve: 2 + 1 = 3, so 0.6. He takes his slot: 3 + 1 = 4, a rise, and the
// method returns early. On the next frame 4 is no longer a rise, and the minimum with _barShown
// keeps 0.6.
void Minigame_ThrowBattle::UpdateHealthBar() {
    const float old = currentHealth;
    int alive = 0;
    for (const auto& ai : AIs)
        if (!ai->IsDeath()) ++alive;
    currentHealth = static_cast<float>(numExtraEnemies + alive);
    HUDHpBar* bar = _healthBar.Get();
    if (!bar || old < currentHealth) return;
    // An extra's arrival raises the count again; the bar stays at the lowest it has shown, also on the
    // frames after, so it never moves up during a battle.
    const float v = totalHealth > 0.0f ? std::clamp(currentHealth / totalHealth, 0.0f, 1.0f) : 0.0f;
    _barShown = std::min(_barShown, v);
    bar->SetValue(_barShown);
}

// Won only when no extra is in reserve and every slot is down. Otherwise a fallen slot calls one
// extra at a time.
void Minigame_ThrowBattle::CheckSuccess() {
    bool allDown = numExtraEnemies == 0;
    bool someDead = false;
    for (std::size_t i = 0; i < AIs.size(); ++i) {
        if (AIs[i]->IsDeath()) {
            // The last fallen slot found stays: with 0 and 2 down the value is 2, and slot 0 has
            // its turn once 2 is filled.
            freeSlotInList = static_cast<int>(i);
            someDead = true;
        } else {
            allDown = false;
        }
    }
    if (allDown) {
        for (auto& t : targets)
            if (eng::GameObject* marker = t.Get()) marker->SetActive(false);
        // End comes before the points and the exit: it frees the heroes and clears isInitialized,
        // so Update stops here and does not go on to the cheat. It leaves the hit counts and the
        // player flags alone, and the two lines below need them.
        End();
        if (quabIsPlayer && quab && quab->stats) quab->stats->points.AddPoint(numHitQuab);
        if (orvanelIsPlayer && orvanel && orvanel->stats) orvanel->stats->points.AddPoint(numHitOrvanel);
        // With DisableOnExit set, Execute turns back at its check from now on; without it the
        // battle can be started again.
        isEnabled = !DisableOnExit;
        ActiveteDeactivateItems();
        const std::string exit = GoOnSuccess;
        eng::Log::Info(gameObject()->name() + ": " + exit);
        if (LevelLogic* runner = logic()) runner->GoTo(exit);
        return;
    }
    if (!someDead || spawning || numExtraEnemies <= 0) return;
    // Extras that can never come would keep the battle from ending.
    if (!extraEnemyTemplate || !spawnPoint) {
        eng::Log::Error(gameObject()->name() + ": no extra thrower template or spawn point, the " +
                            std::to_string(numExtraEnemies) + " extras are given up",
                        this);
        numExtraEnemies = 0;
        return;
    }
    // A spawn that fails spends its extra all the same, and the next fallen slot tries again.
    --numExtraEnemies;
    // The copy hangs under this object, but enters the fight only when SpawnExtraEnemy puts its
    // character into a slot.
    eng::GameObject* copy = eng::Instantiate(extraEnemyTemplate.Get(), transform());
    if (copy) copy->SetActive(true);
    Character* c = copy ? copy->GetComponentInChildren<Character>() : nullptr;
    if (!c || !Game::exists()) {
        eng::Log::Error(gameObject()->name() + ": the extra thrower could not be brought in, one extra given up", this);
        if (copy) eng::Destroy(copy);
        return;
    }
    // Stays true until the extra stands in his slot or is lost. The slot still counts as fallen
    // meanwhile, and without the flag every frame would call another extra for it.
    spawning = true;
    Game::instance()->StartRoutine(SpawnExtraEnemy(c));
}

// The character comes as a ref held by the routine, since both he and the battle can go during the
// waits. Every way out with the battle still there has to clear `spawning`, or no further extra
// would ever be called.
eng::Routine Minigame_ThrowBattle::SpawnExtraEnemy(eng::Ref<Character> character) {
    eng::Ref<Minigame_ThrowBattle> self = this;
    // An extra gone before it stood in its slot is spent: the next fallen slot calls another.
    auto lost = [&self] {
        if (!self) return;
        eng::Log::Error(self->gameObject()->name() + ": the extra thrower went before it came in", self.Get());
        self->spawning = false;
    };
    co_await Game::WaitForSecondsWithPause(0.1f);
    co_await Game::StopOnPause{};
    if (!self || !character) {
        lost();
        co_return;
    }
    // His agent is off while he is placed by hand, and comes on again only at the new position.
    character->ToggleNavMeshAgent(false);
    co_await Game::WaitForSecondsWithPause(0.1f);
    co_await Game::StopOnPause{};
    Character* c = character.Get();
    if (!self || !c) {
        lost();
        co_return;
    }
    if (c->commander) c->commander->PlugAI(HOLD_CHART);
    const eng::Vec3 at = spawnPoint ? spawnPoint->position() : c->GetPosition();
    // He starts 15 units to the right of the spawn point and faces left, towards it.
    c->transform()->SetPosition(at + eng::Vec3{15, 0, 0});
    c->SetDirection({-1, 0, 0});
    c->ToggleNavMeshAgent(true);
    // Only the body is exchanged: the slot's AI keeps its speed, pauses, item number and marker.
    // The index is read now and not at the call, because CheckSuccess goes on updating it during
    // the waits.
    if (freeSlotInList >= 0 && freeSlotInList < static_cast<int>(AIs.size()))
        AIs[static_cast<std::size_t>(freeSlotInList)]->enemy = c;
    spawning = false;
}

// Does not end the battle itself. With the reserve at zero and the throwers without health, the
// win is left to CheckSuccess on a later frame, so points and exit take their usual way. Clearing
// the reserve matters: one extra left would be called in.
void Minigame_ThrowBattle::ForceSuccess() {
    numExtraEnemies = 0;
    for (auto& ai : AIs)
        if (Character* c = ai->enemy.Get(); c && c->stats) c->stats->health = 0.0f;
}

// CheckSuccess and outside callers both come through here. Once EndBattle has cleared the flag,
// another call goes to the base and tears nothing down twice.
void Minigame_ThrowBattle::End() {
    if (isInitialized) EndBattle();
    else LogicItem::End();
}

// Gives back what the start took: joining and leaving, the director's rules, the heroes' charts,
// agents and grab input. It pays no points and takes no exit, so a battle ended from outside earns
// nothing here.
void Minigame_ThrowBattle::EndBattle() {
    if (HUDHpBar* bar = _healthBar.Get()) bar->SetValue(0.0f);
    SetCanJoinOrLeave(true);
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        if (!hero) continue;
        // Idle comes first, which takes a hero out of a grab or throw under way before his hands
        // are emptied.
        if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
        DropAll(hero);
    }
    ToggleDirectorRules(true);
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        if (!hero) continue;
        ResetAI(hero);
        hero->ToggleNavMeshAgent(true);
        if (hero->stateMachine) hero->stateMachine->LeaveInputControl(this, &Minigame_ThrowBattle::ProcessGrabInput);
    }
    if (LevelManager::exists()) LevelManager::instance()->canSwitchCharacters = _originalSwitchableCharacterToggle;
    LeftByItsOwnWay();
    // A battle authored without one side's generator has nothing of it to put away.
    for (ItemGenerator* gen : {itemEnemies.Get(), itemAI.Get()}) {
        if (!gen) continue;
        gen->gameObject()->SetActive(false);
        for (const auto& ref : gen->items)
            if (eng::GameObject* item = ref.Get()) item->SetActive(false);
    }
    for (const auto& o : activateOnEnd)
        if (eng::GameObject* go = o.Get()) go->SetActive(true);
    for (const auto& o : deactivateOnEnd)
        if (eng::GameObject* go = o.Get()) go->SetActive(false);
    HideHealthBar();
    // From here Update and ShowIn do nothing, StartAIs stops after its current wait and a new
    // Execute builds everything again. The enemy AIs stay in their list until then, while the
    // heroes' go now.
    isInitialized = false;
    aiQuab.reset();
    aiOrvanel.reset();
}

// Acts only on the frame the button goes down, so holding it neither throws nor grabs again. One
// press does one thing with the hands: throw if they hold something, else grab the first item in
// reach if one is free.
void Minigame_ThrowBattle::ProcessGrabInput(Character* character, InputState* input) {
    if (!character || !input || input->grab != InputState::ButtonState::DOWN) return;
    CharacterInteractions* hands = character->interactions.Get();
    CharacterStateMachine* sm = character->stateMachine.Get();
    if (hands && sm) {
        if (hands->HasItemInHands()) {
            sm->ChangeState<CharacterState_THROW>();
            // Counts the throw itself, whether or not it lands; CheckSuccess pays the sum as
            // points to a human hero.
            if (character == quab.Get()) numHitQuab += 1.0f;
            else numHitOrvanel += 1.0f;
        } else if (hands->HaveIAFreeHand()) {
            if (IPickableItem* item = hands->GetFirstPickableItem())
                if (auto* grab = sm->ChangeState<CharacterState_GRAB>()) grab->SetItem(item);
        }
    }
    // The same press also helps up a stunned partner. No distance is checked here, and it works
    // with full or empty hands alike.
    Character* partner = LevelManager::exists() ? LevelManager::instance()->GetFriend(character) : nullptr;
    if (!partner || !partner->stateMachine || !sm) return;
    auto* knocked = dynamic_cast<CharacterState_STUNNED_PLAYER*>(partner->stateMachine->currentState());
    if (!knocked) return;
    // The helper has to be idle to count, so a throw or grab entered a few lines above is left
    // again at once.
    if (!dynamic_cast<CharacterState_IDLE*>(sm->currentState())) sm->ChangeState<CharacterState_IDLE>();
    knocked->AddResCount(character);
}

// A human hero is left alone, so this may be called for either without asking first. The commander
// is used unchecked: IsComputer must hold only for a hero who has one.
void Minigame_ThrowBattle::InitAI(Character* character) {
    if (IsComputer(character)) character->commander->PlugAI("Player/Idle");
}

void Minigame_ThrowBattle::ResetAI(Character* character) {
    if (IsComputer(character)) character->commander->PlugAI("Player/Main");
}

// Puts a hero the computer drives now on the idle chart, as at the start of the battle.
void Minigame_ThrowBattle::SyncAIs() {
    InitAI(quab.Get());
    InitAI(orvanel.Get());
}

// The new mode is not needed, because SyncAIs asks each hero anew who drives him.
void Minigame_ThrowBattle::hOnPlayersChanged(int /*newMode*/) { SyncAIs(); }

void Minigame_ThrowBattle::ShowHealthBar() {
    if (eng::GameObject* bar = healthBar.Get())
        eng::Tweens::MoveY(bar->transform(), 1000.0f, 0.4f).SetEase(eng::Ease::Flash);
}

// Only slides the bar from 1000 back to 740; its object stays active, and Initialize finds it
// again for the next battle.
void Minigame_ThrowBattle::HideHealthBar() {
    if (eng::GameObject* bar = healthBar.Get())
        eng::Tweens::MoveY(bar->transform(), 740.0f, 0.3f).SetEase(eng::Ease::Flash);
}

// Statics of one file are set up from top to bottom, so the row type is registered before the
// battle whose `difficulties` field holds such rows. Keep this order.
static const auto kRegRow = eng::RegisterRecord<ThrowBattle_Difficulty>("ThrowBattle_Difficulty")
                                .Field("enabled", &ThrowBattle_Difficulty::enabled)
                                .Field("difficulty", &ThrowBattle_Difficulty::difficulty)
                                .Field("speedEnemies", &ThrowBattle_Difficulty::speedEnemies)
                                .Field("minPauseBetweenThrow", &ThrowBattle_Difficulty::minPauseBetweenThrow)
                                .Field("maxPauseBetweenThrow", &ThrowBattle_Difficulty::maxPauseBetweenThrow)
                                .Field("delayShowTarget", &ThrowBattle_Difficulty::delayShowTarget)
                                .Field("speedItem", &ThrowBattle_Difficulty::speedItem)
                                .Field("damageItem", &ThrowBattle_Difficulty::damageItem)
                                .Field("numExtraEnemies", &ThrowBattle_Difficulty::numExtraEnemies);
static const auto kReg = eng::Register<Minigame_ThrowBattle, LMinigame>("Minigame_ThrowBattle")
                             .Field("ID", &Minigame_ThrowBattle::ID)
                             .Field("enemies", &Minigame_ThrowBattle::enemies)
                             .Field("itemEnemies", &Minigame_ThrowBattle::itemEnemies)
                             .Field("itemAI", &Minigame_ThrowBattle::itemAI)
                             .Field("launchPositions", &Minigame_ThrowBattle::launchPositions)
                             .Field("launchPositionsAI", &Minigame_ThrowBattle::launchPositionsAI)
                             .Field("targetModel", &Minigame_ThrowBattle::targetModel)
                             .Field("spawnPoint", &Minigame_ThrowBattle::spawnPoint)
                             .Field("extraEnemyTemplate", &Minigame_ThrowBattle::extraEnemyTemplate)
                             .Field("activateOnEnd", &Minigame_ThrowBattle::activateOnEnd)
                             .Field("deactivateOnEnd", &Minigame_ThrowBattle::deactivateOnEnd)
                             .Field("healthBar", &Minigame_ThrowBattle::healthBar)
                             .Field("speedEnemies", &Minigame_ThrowBattle::speedEnemies)
                             .Field("minPauseBetweenThrow", &Minigame_ThrowBattle::minPauseBetweenThrow)
                             .Field("maxPauseBetweenThrow", &Minigame_ThrowBattle::maxPauseBetweenThrow)
                             .Field("delayShowTarget", &Minigame_ThrowBattle::delayShowTarget)
                             .Field("speedItem", &Minigame_ThrowBattle::speedItem)
                             .Field("damageItem", &Minigame_ThrowBattle::damageItem)
                             .Field("numExtraEnemies", &Minigame_ThrowBattle::numExtraEnemies)
                             .Field("difficulties", &Minigame_ThrowBattle::difficulties);

}  // namespace zot
