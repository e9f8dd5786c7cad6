// The computer partner's help: devices the partner uses, scripted behaviours handed over by the level,
// reviving the knocked-out partner, grabbing stunned enemies, and the horse-ride minigame.
#include <cmath>

#include "engine/core/Registry.h"
#include "game/ai/NodeParams.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Utils.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using namespace nodeutil;
using BS = InputState::ButtonState;

namespace {

// Makes a computer-run hero useful to its partner by writing pad input and a chosen device into
// the shared AIContext. The two device questions store what they find in `ctx->interactiveItem`,
// and INTERACTIVE_ITEM_DELEGATE_AI reads it from there, so a question has to run first. Revival,
// grabbing and the minigame hand the walking to embedded MOVETO nodes, run with Exec on the same
// context, and then add their own button presses or pushes. The small helpers turn an absent level
// or character into null, which the nodes test for.
LevelManager* Level() { return LevelManager::exists() ? LevelManager::instance() : nullptr; }

Character* FriendOf(Character* c) {
    LevelManager* lm = Level();
    return lm && c ? lm->GetFriend(c) : nullptr;
}

// `item` is used only when the call answers yes; a missing character or interactions component
// also ends in null.
InteractiveItem* ItemAround(Character* c) {
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    InteractiveItem* item = nullptr;
    return i && i->HaveISomeInteractiveItemAround(item) ? item : nullptr;
}

// Dereferences both arguments, so callers check for null first. Height counts too, as the whole
// position difference is measured.
float Distance(Character* a, Character* b) { return (a->GetPosition() - b->GetPosition()).Length(); }

}  // namespace

// ---- devices ----

void HAVE_I_INTERACTIVE_ITEM_AROUND::Do() {
    _result = false;
    AIContext* ctx = context();
    if (!ctx) return;
    // Cleared before the checks, so a device found in an earlier frame cannot stay in the context
    // after a NO.
    ctx->interactiveItem = nullptr;
    Character* c = character();
    _interactive = ItemAround(c);
    if (_interactive && _interactive->CanInteract(c)) {
        ctx->interactiveItem = _interactive.Get();
        _result = true;
    }
}

void HAVE_FRIEND_INTERACTIVE_ITEM_AROUND::Do() {
    _result = false;
    AIContext* ctx = context();
    if (!ctx) return;
    ctx->interactiveItem = nullptr;
    Character* partner = FriendOf(character());
    if (!partner) return;
    _interactive = ItemAround(partner);
    InteractiveItem* item = _interactive.Get();
    if (!item || !item->CanProcessFriendAI()) return;
    // A device already in use still passes when CanInteract answers no, so help goes on after the
    // partner has started it.
    if (!item->CanInteract(partner) && !item->IsInteracting()) return;
    // Asked last because the override reads `_interactive`, which has to be filled by then.
    if (!CheckHighPriority()) return;
    ctx->interactiveItem = item;
    _result = true;
}

bool IS_FRIEND_INTERACTING_WITH_HIGH_PRIORITIY_ITEM::CheckHighPriority() {
    return _interactive && _interactive->processFriendAIWithHighPriority;
}

void INTERACTIVE_ITEM_DELEGATE_AI::Do() {
    _result = false;
    AIContext* ctx = context();
    // No context or no stored device gives NO. Otherwise the device itself decides whether it
    // keeps the character.
    if (InteractiveItem* item = ctx ? ctx->interactiveItem.Get() : nullptr) _result = item->ProcessFriendAI(*ctx);
}

void SCRIPT_DELEGATE_AI::Do() {
    _result = false;
    AIContext* ctx = context();
    if (!ctx) return;
    // A handed-over behaviour comes first, and its own answer, YES or NO, ends the run before the
    // fallback below.
    if (IAIScriptDelegate* d = ctx->GetScriptDelegate()) {
        _result = d->ProcessAI(*ctx);
        return;
    }
    Character* c = character();
    // The "Main" chart is plugged in for GOOD characters only, and `_result` is still NO for this
    // run.
    if (c && c->faction == Character::Faction::GOOD) CharacterCommander_CPU::PlugAIFromCurrentFolder(c, "Main");
}

// ---- revival ----

void RES_FRIEND::Do() {
    Character* c = character();
    AIContext* ctx = context();
    if (!c || !ctx) return;
    // Enemies have nobody to revive, so they get YES at once and the chart moves on.
    if (c->faction == Character::Faction::EVIL) {
        _result = true;
        return;
    }
    Character* partner = FriendOf(c);
    // Stun alone is not enough: a stunned partner with 5 health left is not "down" and the answer
    // is YES. At 0 health he is, and the rescue starts.
    const bool down =
        partner && InState<CharacterState_STUNNED>(partner) && partner->stats && partner->stats->health <= 0.0f;
    if (!down) {
        _result = true;
        return;
    }
    _result = false;
    // Replaces the 8.0 from the constructor on each run. The walk has to aim well inside the
    // distance of 2 at which grab is pressed, or the hero could stop too far away to help.
    moveTask.range = 1.0f;
    moveTask.Exec(*ctx);
    // Every press beside him counts toward getting him up.
    if (Distance(partner, c) < 2.0f) ctx->inputState.grab = BS::DOWN;
}

// ---- stunned enemies ----

void SEARCH_AND_GRAB_STUNNED_ENEMIES::Do() {
    Character* c = character();
    AIContext* ctx = context();
    LevelManager* lm = Level();
    if (!c || !ctx) return;
    bool search = true;
    if (Character* e = _stunnedEnemy.Get()) {
        // An enemy that died or was switched off no longer counts as a target, and a new search
        // follows in the same run.
        const bool gone = (e->stats && e->stats->IsDead()) || !e->gameObject()->activeInHierarchy();
        if (!gone) {
            search = false;
            // The enemy has recovered. `search` is already false, so this run ends with YES and
            // the next one looks for another.
            if (!InState<CharacterState_STUNNED_ENEMY>(e)) _stunnedEnemy = nullptr;
        }
    }
    if (search) {
        _stunnedEnemy = nullptr;
        if (lm) {
            // May be null, and then the distance comparison below is skipped. On a tie, say 4 and
            // 4, this hero does not give way.
            Character* partner = lm->GetFriend(c);
            const auto candidates = lm->GetCharactersInArea(lm->GetCommandersByFaction(Character::Faction::EVIL),
                                                            c->GetPosition(), 30.0f, 5, nullptr, false, true, 1.0f);
            for (const auto& ref : candidates) {
                Character* e = ref.Get();
                if (!e || !e->stats) continue;
                if (e->stats->HasTag(CharacterStats::TAGS::BOSS) || e->stats->dontStandUpAfterStun) continue;
                if (!InState<CharacterState_STUNNED_ENEMY>(e)) continue;
                // The nearer hero takes it.
                if (partner && Distance(partner, e) < Distance(c, e)) continue;
                // Without a walkable path the hero would keep heading for an enemy he cannot
                // reach.
                if (!Utils::IsValidPath(c->transform()->position(), e->transform()->position())) continue;
                _stunnedEnemy = e;
                // One walking node is kept until the grab and pointed at each new target, so it is
                // created again only after a reset.
                if (!_moveToStunnedEnemy) _moveToStunnedEnemy = std::make_unique<MOVETO_OBJECT>();
                _moveToStunnedEnemy->maxDist = 0.5f;
                _moveToStunnedEnemy->runDistance = 0.666f;
                _moveToStunnedEnemy->SetObject(e->gameObject());
                break;
            }
        }
    }
    _result = true;
    if (!_stunnedEnemy || !_moveToStunnedEnemy) return;
    _moveToStunnedEnemy->Exec(*ctx);
    _result = false;
    // `reached` is tested, not the answer of Exec, because that can be YES at a mere corner of the
    // path.
    if (!_moveToStunnedEnemy->reached) return;
    // This return keeps target and walking node and leaves the answer NO, so the grab is tried
    // again on the next run.
    if (lm && c == lm->orvanel.Get()) {
        JumpableElement* above = nullptr;
        // Grab would make him jump onto it instead.
        if (c->interactions && c->interactions->HaveISomeJumpableElementAbove(above, 150.0f)) return;
    }
    // The press is not checked for success. Dropping target and walking node makes the next run
    // start with a fresh search.
    ctx->inputState.grab = BS::DOWN;
    _moveToStunnedEnemy.reset();
    _stunnedEnemy = nullptr;
    _result = true;
}

// ---- the horse-ride minigame ----

void MG_ORVANEL_LUNAPARKHORSES_NODE::Initialize() {
    ZFC::YesNo::Initialize();
    // Set here, so Initialize must run before Do; otherwise both walks have an empty name and the
    // default `maxDist` of 1.5.
    moveToCat.objectName = "cabinaRoofTarget";
    moveToCat.maxDist = 0.1f;
    moveToCat.runDistance = 6.0f;
    moveToSwitch.objectName = "cabinaFloorTarget";
    moveToSwitch.maxDist = 0.1f;
    moveToSwitch.runDistance = 6.0f;
}

void MG_ORVANEL_LUNAPARKHORSES_NODE::Do() {
    Character* c = character();
    AIContext* ctx = context();
    if (!c || !ctx) return;
    InputState& pad = ctx->inputState;
    const float h = c->transform()->position().y;
    if (h < 6.0f) {
        moveToCat.Exec(*ctx);
        // Comes after Exec and adds to the vector, so the climbing push is not lost under the
        // walk's own input.
        if (InState<CharacterState_CLIMB>(c)) pad.moveVector = pad.moveVector + eng::Vec3{0, 0, 1};
        // At height 0.5 this second walk runs only if 6 was reached before. At height 3 on the way
        // down the first walk still runs alone.
        if (_touchedTheSky && h < 1.0f) moveToSwitch.Exec(*ctx);
    } else {
        pad.moveVector = pad.moveVector + eng::Vec3{0.5f, 0, 2};
        // Do never clears this, so one visit to height 6 or more is enough for all later runs.
        _touchedTheSky = true;
    }
    pad.grab = BS::DOWN;
}

namespace {

// These constants register the nodes during static initialisation, under the names that charts
// use.
const auto p1 = eng::Register<HAVE_I_INTERACTIVE_ITEM_AROUND, ZFC::YesNo>("HAVE_I_INTERACTIVE_ITEM_AROUND");
const auto p2 = eng::Register<HAVE_FRIEND_INTERACTIVE_ITEM_AROUND, ZFC::YesNo>("HAVE_FRIEND_INTERACTIVE_ITEM_AROUND");
// The second type is the direct parent, here another node and not ZFC::YesNo.
const auto p3 = eng::Register<IS_FRIEND_INTERACTING_WITH_HIGH_PRIORITIY_ITEM, HAVE_FRIEND_INTERACTIVE_ITEM_AROUND>(
    "IS_FRIEND_INTERACTING_WITH_HIGH_PRIORITIY_ITEM");
const auto p4 = eng::Register<INTERACTIVE_ITEM_DELEGATE_AI, ZFC::YesNo>("INTERACTIVE_ITEM_DELEGATE_AI");
const auto p5 = eng::Register<SCRIPT_DELEGATE_AI, ZFC::YesNo>("SCRIPT_DELEGATE_AI");
const auto p6 = eng::Register<RES_FRIEND, ZFC::YesNo>("RES_FRIEND");
const auto p7 = eng::Register<SEARCH_AND_GRAB_STUNNED_ENEMIES, ZFC::YesNo>("SEARCH_AND_GRAB_STUNNED_ENEMIES")
                    .Field("distance", &SEARCH_AND_GRAB_STUNNED_ENEMIES::distance, ZFC::FloatParam(0));
const auto p8 = eng::Register<MG_ORVANEL_LUNAPARKHORSES_NODE, ZFC::YesNo>("MG_ORVANEL_LUNAPARKHORSES_NODE");

}  // namespace

}  // namespace zot
