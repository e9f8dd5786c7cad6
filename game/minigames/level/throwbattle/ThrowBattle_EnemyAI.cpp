/*
 * Steps one character through the fetch-and-throw round as a state machine: Update runs the step
 * for the current `state`, and the steps themselves move it on or fall back to a search when the
 * item is lost. What one step finds is left in members for the next: the item in targetItem, the
 * aim in currentTarget, the launch spot in betterPosition. The marker countdown and the pause
 * after a throw run as routines on Game beside these steps, so they check a life flag after
 * waiting. Init has to come before Start, because it switches the machine off.
 */
#include "game/minigames/level/throwbattle/ThrowBattle_EnemyAI.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/input/InputState.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/enemies/thrower/EnemyThrower.h"
#include "game/items/pickables/ItemGenerator.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/level/throwbattle/ThrowBattle_Item.h"

namespace zot {

using St = ThrowBattle_EnemyAI::TB_State;

namespace {

// Where the machine steers: a computer input hands on each frame what its chart wrote on the pad and
// overwrites its own state with it, so the machine writes on that pad, beside the (idle) chart; any
// other input is steered directly.
InputState* InputOf(Character* c) {
    CharacterCommander* cmd = c ? c->commander.Get() : nullptr;
    IInput* in = cmd ? cmd->input() : nullptr;
    if (auto* cpu = dynamic_cast<Input_CPU*>(in))
        if (AIContext* pad = cpu->context()) return &pad->inputState;
    return in ? &in->state() : nullptr;
}

// A missing character, or one without stats, counts as health 0, so IsDeath and the choice of
// target treat it like a fallen one.
float HealthOf(Character* c) { return c && c->stats ? c->stats->health : 0.0f; }

PickableItem* PickableOf(eng::GameObject* go) { return go ? go->GetComponent<PickableItem>() : nullptr; }

void PlayIdle(Character* c) {
    if (c && c->drawer) c->drawer->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

}  // namespace

// The machine keeps the lasting strong reference to this flag; its routines get weak ones, which
// expire when the machine is destroyed.
ThrowBattle_EnemyAI::ThrowBattle_EnemyAI() : alive_(std::make_shared<bool>(true)) {}
ThrowBattle_EnemyAI::~ThrowBattle_EnemyAI() = default;

void ThrowBattle_EnemyAI::InitCommon(Character* c, ItemGenerator* generator,
                                     const std::vector<eng::Ref<eng::Transform>>& launch, bool isPlayer) {
    // Initialising switches the machine off even if it was running; Update does nothing until
    // Start is called again.
    AIenabled = false;
    if (LevelManager::exists()) {
        quab = LevelManager::instance()->quab;
        orvanel = LevelManager::instance()->orvanel;
    }
    state = St::FIND_ITEM;
    enemy = c;
    itemGenerator = generator;
    positions = launch;
    IsPlayer = isPlayer;
    launchDirection = isPlayer ? eng::Vec3{1, 0, 0} : eng::Vec3{-1, 0, 0};
    // The area begins empty, at plus and minus infinity, so the first x sets both ends: 5 gives 4
    // to 6. A later 5.5 lies inside and changes nothing, while 8 moves the upper end to 9.
    auto widen = [this](float x) {
        if (x < minMaxPosition.x) minMaxPosition.x = x - 1.0f;
        if (x > minMaxPosition.y) minMaxPosition.y = x + 1.0f;
    };
    for (const auto& p : positions)
        if (p) widen(p->position().x);
    if (generator)
        for (const auto& item : generator->items)
            if (item) widen(item->transform()->position().x);
}

void ThrowBattle_EnemyAI::Init(Character* c, ItemGenerator* generator,
                               const std::vector<eng::Ref<eng::Transform>>& launch,
                               const std::vector<eng::Ref<Character>>& targets, bool isPlayer) {
    targetCharacters = targets;
    InitCommon(c, generator, launch, isPlayer);
    std::ostringstream area;
    area << "MD_THROWBATTLE minmax area: (" << minMaxPosition.x << ", " << minMaxPosition.y << ")";
    eng::Log::Info(area.str());
}

void ThrowBattle_EnemyAI::Init(Character* c, ItemGenerator* generator,
                               const std::vector<eng::Ref<eng::Transform>>& launch,
                               const std::vector<eng::Ref<EnemyThrower>>& targets, bool isPlayer) {
    targetThrowers = targets;
    InitCommon(c, generator, launch, isPlayer);
}

bool ThrowBattle_EnemyAI::IsDeath() const { return HealthOf(enemy.Get()) <= 0.0f; }

void ThrowBattle_EnemyAI::Update() {
    if (!AIenabled || IsDeath()) return;
    switch (state) {
        case St::FIND_ITEM:
            _timeout = 0.0f;
            showTarget = false;
            FindItem();
            break;
        case St::GOTO_ITEM:
            _timeout = 0.0f;
            GotoItem();
            break;
        case St::PICK_ITEM:
            _timeout = 0.0f;
            PickItem();
            break;
        case St::FIND_BETTERPOS:
            _timeout = 0.0f;
            FindBetterPos();
            // Without a spot to go to the machine stays here: one marker countdown at a time.
            if (!_targetPending && Game::exists()) {
                _targetPending = true;
                Game::instance()->StartRoutine(EnableTarget(alive_));
            }
            break;
        case St::GOTO_BETTERPOS:
            _timeout = 0.0f;
            GotoBetterPos();
            break;
        case St::THROW:
            _timeout = 0.0f;
            // AIThrow itself moves the state on to MOVING before its first wait, so the throw is
            // not started again while the pause runs.
            if (Game::exists()) Game::instance()->StartRoutine(AIThrow(alive_));
            break;
        case St::MOVING:
            // A second way out of the rest, beside the end of AIThrow: once the count passes the
            // longest pause, 5 seconds by default, the next search begins anyway.
            _timeout += eng::Time::Delta();
            if (_timeout > maxPauseBetweenThrow) state = St::FIND_ITEM;
            break;
    }
}

void ThrowBattle_EnemyAI::FindItem() {
    targetItem = nullptr;
    ItemGenerator* gen = itemGenerator.Get();
    Character* c = enemy.Get();
    if (!gen || !c) return;
    const int count = static_cast<int>(gen->items.size());
    // With 4 items, idItem 2 waits for items[2] alone, while -1 or 4 takes the nearest one not yet
    // picked. If nothing is free, targetItem stays null, the state stays FIND_ITEM and the search
    // repeats on the next step.
    if (idItem == -1 || idItem >= count) {
        float best = std::numeric_limits<float>::infinity();
        for (const auto& ref : gen->items) {
            PickableItem* p = PickableOf(ref.Get());
            if (!p || p->state == PickableItem::STATE::PICKED) continue;
            const float d = (p->GetPosition() - c->GetPosition()).Length();
            if (d < best) {
                best = d;
                targetItem = ref;
            }
        }
    } else if (idItem >= 0) {
        eng::GameObject* go = gen->items[static_cast<std::size_t>(idItem)].Get();
        PickableItem* p = PickableOf(go);
        if (p && p->state != PickableItem::STATE::PICKED) targetItem = go;
    }
    if (targetItem) state = St::GOTO_ITEM;
}

void ThrowBattle_EnemyAI::WalkToward(const eng::Vec3& waypoint) {
    Character* c = enemy.Get();
    if (!c) return;
    eng::Vec3 dir = waypoint - c->GetPosition();
    const float len = dir.Length();
    // The guard avoids a division by zero when the character already stands on the waypoint; the
    // move is then zero. An offset of (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
    dir = len > 0.00001f ? dir / len : eng::Vec3{0, 0, 0};
    dir.y = 0.0f;
    c->SetDirection(launchDirection);
    if (InputState* in = InputOf(c)) {
        in->moveVector = dir;
        in->lookVector = launchDirection;
    }
}

void ThrowBattle_EnemyAI::GotoItem() {
    Character* c = enemy.Get();
    if (!c) return;
    PickableItem* item = PickableOf(targetItem.Get());
    const float x = item ? item->GetPosition().x : 0.0f;
    // Tested on every step, since the item can vanish or move during the walk. With an area of 4
    // to 9, an item at x 9.5 is given up and the search starts over.
    if (!item || x < minMaxPosition.x || x > minMaxPosition.y) {
        state = St::FIND_ITEM;
        return;
    }
    switch (item->state) {
        case PickableItem::STATE::DEFAULT: {
            const eng::Vec3 goal = Utils::GetNavMeshPoint(item->GetPosition(), 10.0f);
            bool found = false;
            const eng::Vec3 next = Utils::GetFirstPathNode(found, c->GetPosition(), goal);
            // A missing path is only logged; the walk still heads for the returned node.
            if (!found) eng::Log::Error("Tragedia, path non trovato per " + c->gameObject()->name());
            WalkToward(next);
            break;
        }
        case PickableItem::STATE::PICKABLE:
            PlayIdle(c);
            state = St::PICK_ITEM;
            break;
        default: state = St::FIND_ITEM; break;
    }
}

void ThrowBattle_EnemyAI::PickItem() {
    Character* c = enemy.Get();
    if (!c) return;
    eng::GameObject* go = targetItem.Get();
    if (!go) {
        state = St::FIND_ITEM;
        return;
    }
    PickableItem* item = PickableOf(go);
    if (!item) return;
    // The item may have changed since the last step, so its state is tested again before it goes
    // into the hand; anything but PICKABLE starts a new search.
    if (item->state == PickableItem::STATE::PICKABLE) {
        if (c->interactions) (void)c->interactions->PutInHand(item);
        state = St::FIND_BETTERPOS;
    } else {
        state = St::FIND_ITEM;
    }
}

void ThrowBattle_EnemyAI::FindBetterPos() {
    Character* c = enemy.Get();
    if (!c) return;
    betterPosition = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : positions) {
        eng::Transform* p = ref.Get();
        if (!p) continue;
        eng::Vec3 target{0, 0, 0};
        bool has = false;
        if (!targetCharacters.empty()) {
            Character* t = targetCharacters[static_cast<std::size_t>(
                                                eng::Random::Int(0, static_cast<int>(targetCharacters.size())))]
                               .Get();
            // Enemies pass over a fallen hero whatever the draw gave: with quab at 0 health the
            // target becomes orvanel, and the other way round. If both are down, the second test
            // wins and quab is taken.
            if (!IsPlayer) {
                if (HealthOf(quab.Get()) <= 0.0f) t = orvanel.Get();
                if (HealthOf(orvanel.Get()) <= 0.0f) t = quab.Get();
            }
            if (t) target = t->GetPosition(), has = true;
        } else if (!targetThrowers.empty()) {
            EnemyThrower* t =
                targetThrowers[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(targetThrowers.size())))]
                    .Get();
            if (t && t->enemyDrawer) target = t->enemyDrawer->transform()->position(), has = true;
        }
        if (!has) continue;
        currentTarget = target;
        // targetItem is still the item picked up in the step before. A ThrowBattle_Item needs the
        // aim for its lob; for other kinds the cast gives null and nothing is written.
        if (PickableItem* held = PickableOf(targetItem.Get()))
            if (auto* tb = dynamic_cast<ThrowBattle_Item*>(held)) tb->target = target;
        // Only the distance in z counts, because the launch direction runs along x. For a target
        // at z 2, spots at z 0, 1.5 and 5 are 2, 0.5 and 3 away, so the second wins; on a tie the
        // earlier spot stays.
        const float d = std::abs(target.z - p->position().z);
        if (d < best) {
            best = d;
            betterPosition = p;
        }
    }
    if (betterPosition) state = St::GOTO_BETTERPOS;
}

void ThrowBattle_EnemyAI::GotoBetterPos() {
    Character* c = enemy.Get();
    eng::Transform* p = betterPosition.Get();
    if (!c) return;
    if (!p) {
        state = St::FIND_BETTERPOS;
        return;
    }
    const eng::Vec3 goal = p->position();
    // Within 0.75 units counts as arrived. The move vector is cleared so that the last step
    // written by WalkToward does not carry on into the throw.
    if ((goal - c->GetPosition()).Length() <= 0.75f) {
        if (InputState* in = InputOf(c)) in->moveVector = {};
        PlayIdle(c);
        state = St::THROW;
        return;
    }
    bool found = false;
    WalkToward(Utils::GetFirstPathNode(found, c->GetPosition(), goal));
}

eng::Routine ThrowBattle_EnemyAI::EnableTarget(std::weak_ptr<bool> alive) {
    co_await eng::Seconds(delayShowTarget);
    // The machine may have been destroyed during the wait, so the flag is tested before any member
    // is touched.
    if (alive.expired()) co_return;
    _targetPending = false;
    // A computer hero shows no marker. For an enemy it stays up until FIND_ITEM clears it at the
    // start of the next round.
    if (!IsPlayer) showTarget = true;
}

eng::Routine ThrowBattle_EnemyAI::AIThrow(std::weak_ptr<bool> alive) {
    Character* c = enemy.Get();
    if (!c) co_return;
    c->SetDirection(launchDirection);
    if (InputState* in = InputOf(c)) in->lookVector = launchDirection;
    state = St::MOVING;
    const float pause = eng::Random::Float(minPauseBetweenThrow, maxPauseBetweenThrow);
    if (c->stateMachine) c->stateMachine->ChangeState<CharacterState_THROW>();
    co_await Game::WaitForSecondsWithPause(pause);
    co_await Game::StopOnPause{};
    if (alive.expired()) co_return;
    state = St::FIND_ITEM;
}

}  // namespace zot
