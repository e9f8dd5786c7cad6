// Finding, reaching and using pickable items, power-ups and breakables. A search stores its choice in the
// AI context, where the move, grab and attack nodes after it find it; finding nothing clears it.
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/ai/NodeParams.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_CONSUME.h"
#include "game/characters/states/CharacterState_GRAB.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Utils.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/BreakablesManager.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/props/Placement.h"

namespace zot {

using namespace nodeutil;
using BS = InputState::ButtonState;

namespace {

LevelManager* Level() { return LevelManager::exists() ? LevelManager::instance() : nullptr; }

template <class E>
bool OnScreen(E* element) {
    return element && CameraServices::IsInViewPort(element->GetPosition(), 0.0f);
}

// A hero's clamp holds him inside the picture's edges: a spot beyond it is out of his reach for as long as
// the camera stays.
bool Reachable(Character* c, const eng::Vec3& spot) {
    const ClampInCameraArea* clamp = c ? c->GetComponent<ClampInCameraArea>() : nullptr;
    return !clamp || clamp->Admits(spot);
}

bool HoldsSomething(Character* c) {
    CharacterInteractions* i = c->interactions.Get();
    return i && i->HasItemInHands();
}

// A missing character or missing stats count as zero health, which makes a partner fail the
// minimum in SEARCH_POWERUP.
float Health(Character* c) { return c && c->stats ? c->stats->health : 0.0f; }

bool Consumed(ConsumableItem* item) { return item->consumableState == ConsumableItem::CONSUMABLE_STATE::CONSUMED; }

// Starting value for the nearest-so-far searches: the first item that passes has a smaller
// distance and is taken.
constexpr float kFar = std::numeric_limits<float>::max();

}  // namespace

// ---- SEARCH_PICKABLEITEM ----

void SEARCH_PICKABLEITEM::Do() {
    _result = false;
    Character* c = character();
    AIContext* ctx = context();
    LevelManager* lm = Level();
    if (!c || !ctx) return;
    // Leaves before the context is cleared, so an item chosen earlier stays there.
    if (CharacterCommander* cmd = c->commander.Get(); cmd && !cmd->canPickItems()) return;
    ctx->pickableItem = nullptr;
    if (HoldsSomething(c) || !lm) return;
    PickablesManager* pm = lm->pickablesManager();
    const eng::Vec3 P = c->GetPosition();
    float best = kFar;
    PickableItem* chosen = nullptr;
    const PickablesManager::PickableList entries = pm->pickables;  // the walk may not change the book
    for (const PickableRef& ref : entries) {
        auto* item = dynamic_cast<PickableItem*>(ref.Get());
        if (!item || !item->gameObject()->activeInHierarchy()) continue;
        if (auto* consumable = dynamic_cast<ConsumableItem*>(item)) {
            // Power-ups are the partner's through SEARCH_POWERUP only.
            if (c->faction == Character::Faction::GOOD || avoidPowerupsAlways ||
                (avoidPowerupsOnlyIfConsumed && Consumed(consumable)))
                continue;
            // An enemy thinks of a power-up in about one search out of nine.
            if (c->faction == Character::Faction::EVIL && eng::Random::Int(0, 100) > 10) continue;
        }
        if (!item->IsPickableBy(c)) continue;
        if (pm->GetCountOfCharactersThatCanPickMe(item) > 0 && !pm->CheckUniquePickable(item, c)) continue;
        if (!OnScreen(item) || !Reachable(c, item->GetPosition())) continue;
        const eng::Vec3 I = item->GetPosition();
        // The nearest item by straight line wins; the length of the walk is not compared.
        const float d = (I - P).Length();
        if (d > maxDistance) continue;
        const eng::Vec3 end = item->type == PickableItem::Type::TWO_HANDS ? Utils::GetNavMeshPoint(I, 10.0f) : I;
        // Being nearer is tested first, which spares the path query for items that would lose
        // anyway. The height test is one-sided: with the character at y 1, an item at y 1.8
        // passes, one at y 2 does not, and one far below does.
        if (d < best && I.y - P.y < 1.0f && Utils::IsValidPath(c->transform()->position(), end)) {
            best = d;
            chosen = item;
        }
    }
    if (!chosen) return;
    _result = true;
    ctx->pickableItem = chosen;
}

// ---- SEARCH_POWERUP ----

void SEARCH_POWERUP::Do() {
    _result = false;
    Character* c = character();
    AIContext* ctx = context();
    LevelManager* lm = Level();
    if (!c || !ctx) return;
    ctx->pickableItem = nullptr;
    Character* partner = lm ? lm->GetFriend(c) : nullptr;
    // The search is for the weaker hero: with 30 against a partner's 50 it goes on, with 50
    // against 50 it stops, and with 10 against 15 it stops too, as the partner is under 20. A
    // missing level leaves partner null, so lm is valid past this line.
    if (!partner || !(Health(c) < Health(partner)) || Health(partner) < 20.0f) return;
    PickablesManager* pm = lm->pickablesManager();
    const eng::Vec3 P = c->GetPosition();
    float best = kFar;
    ConsumableItem* chosen = nullptr;
    const PickablesManager::PickableList entries = pm->pickables;
    for (const PickableRef& ref : entries) {
        auto* item = dynamic_cast<ConsumableItem*>(ref.Get());
        if (!item || Consumed(item) || item->mustBeIgnoredByCPU || !OnScreen(item)) continue;
        if (!Reachable(c, item->GetPosition())) continue;
        const eng::Vec3 I = item->GetPosition();
        const float d = (I - P).Length();
        if (!(d < best) || d > maxDistance || !(I.y - P.y < 0.5f)) continue;
        if (!Utils::IsValidPath(c->transform()->position(), I)) continue;
        // Dropping happens at the first item that passes the tests, not the nearest, and the
        // answer is no for this run. The grab and consume states are exempt, so an item being
        // taken at that moment is not thrown away.
        if (HoldsSomething(c) && !InState<CharacterState_GRAB>(c) && !InState<CharacterState_CONSUME>(c)) {
            // Hands must be free to take it: what it holds goes, and the next search finds the power-up.
            c->interactions->DropAllItems(1.0f);
            return;
        }
        chosen = item;
        best = d;
    }
    if (!chosen) return;
    _result = true;
    ctx->pickableItem = chosen;
}

// ---- MOVETO_PICKABLEITEM ----

void MOVETO_PICKABLEITEM::Do() {
    // Zero stands for an unset parameter and becomes 0.015; otherwise the arrival radius below
    // would be zero and no item would count as reached.
    if (pickableDistance == 0.0f) pickableDistance = 0.015f;
    // reached is narrower than the answer: it is true next to an item that can be taken, while the
    // answer is also yes when no full path exists.
    reached = false;
    _result = false;
    Character* c = character();
    AIContext* ctx = context();
    InputState* pad = Pad(*this);
    if (!c || !ctx || !pad) return;
    PickableItem* item = ctx->pickableItem.Get();
    if (!item || !OnScreen(item) || !Reachable(c, item->GetPosition())) return;
    const eng::Vec3 I = item->GetPosition();
    const eng::Vec3 target = useNavMeshPositionAsTarget ? Utils::GetNavMeshPoint(I, 10.0f) : I;
    const eng::Vec3 C = c->transform()->position();
    bool complete = false;
    const eng::Vec3 corner = Utils::GetFirstPathNode(complete, C, target);
    Utils::SetCharacterMovementEndPoint(c, corner);
    if (!complete) {
        // Walking cannot help: the grab that follows decides.
        _result = true;
        return;
    }
    const float e = Flat(corner - C).Length();
    // The arrival radius is twenty times pickableDistance: 0.3 units for the default 0.015. Being
    // inside it is not enough; the item must also be in the PICKABLE state.
    if (e < 20.0f * pickableDistance) {
        if (item->state == PickableItem::STATE::PICKABLE) {
            reached = _result = true;
            return;
        }
        LevelManager* lm = Level();
        PickablesManager* pm = lm ? lm->pickablesManager() : nullptr;
        // The wanted item cannot be taken now, so another one around the character may replace it.
        // The context is changed even when that one is not pickable yet; the character then keeps
        // walking this run, and the next run aims at the new item.
        if (pm && pm->HaveCharacterSomePickableItemsAround(c)) {
            if (auto* first = dynamic_cast<PickableItem*>(pm->GetFirstPickableItemFromCharacter(c))) {
                ctx->pickableItem = first;
                if (first->state == PickableItem::STATE::PICKABLE) {
                    reached = _result = true;
                    return;
                }
            }
        }
    }
    pad->moveVector = Flat(corner - C).Normalized();
    pad->lookVector = pad->moveVector;
}

// ---- GRAB_PICKABLEITEM ----

void GRAB_PICKABLEITEM::Do() {
    InputState* pad = Pad(*this);
    // The grab button is pressed only while the context holds an item, so a search that cleared it
    // also disarms this node.
    if (pad && context()->pickableItem) pad->grab = BS::DOWN;
}

// ---- SEARCH_POWERUP_AND_GRAB_IT ----

void SEARCH_POWERUP_AND_GRAB_IT::Do() {
    // Links search, move and grab once, each on the yes of the one before. With no other branch
    // set here, a search or a walk that answers no ends the run, and the next one searches again
    // from the start.
    if (!_built) {
        _built = true;
        search.maxDistance = 100.0f;
        move.pickableDistance = 0.015f;
        search.yes = &move;
        move.yes = &pick;
    }
    if (context()) search.Exec(*context());
}

// ---- breakables ----

void SEARCH_BREAKABLEITEM::Do() {
    _result = false;
    Character* c = character();
    AIContext* ctx = context();
    LevelManager* lm = Level();
    if (!c || !ctx) return;
    ctx->breakableItem = nullptr;
    if (!lm) return;
    Character* partner = lm->GetFriend(c);
    const eng::Vec3 P = c->GetPosition();
    const eng::Vec3 C = c->transform()->position();
    float best = kFar;
    BreakableItem* chosen = nullptr;
    const BreakablesManager::BreakableList entries = lm->breakablesManager()->GetAllBreakables(true);
    for (IBreakableItem* b : entries) {
        auto* item = dynamic_cast<BreakableItem*>(b);
        if (!item || !OnScreen(item)) continue;
        // Reach, path, partner and height are tested at the spot to strike from, since that is
        // where the character will stand; the nearest is picked by the item's own position.
        const eng::Vec3 A = item->GetNearestAttackPosition(P);
        if (!Reachable(c, A) || !Utils::IsValidPath(C, A)) continue;
        // The partner standing at it is already smashing it.
        if (partner && (partner->GetPosition() - A).Length() < 1.0f) continue;
        const float d = (item->GetPosition() - P).Length();
        // Spots half a unit or more above the character are left out; lower ones pass.
        if (d < best && A.y - P.y < 0.5f) {
            best = d;
            chosen = item;
        }
    }
    if (!chosen) return;
    _result = true;
    ctx->breakableItem = chosen;
}

void MOVETO_BREAKABLEEITEM::Do() {
    _result = false;
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    BreakableItem* item = context()->breakableItem.Get();
    if (!item || !OnScreen(item)) return;
    // The spot is worked out again on each run from the character's present position, so it can
    // change during the walk.
    const eng::Vec3 A = item->GetNearestAttackPosition(c->GetPosition());
    if (!Reachable(c, A)) return;
    const eng::Vec3 C = c->transform()->position();
    bool complete = false;
    const eng::Vec3 corner = Utils::GetFirstPathNode(complete, C, A);
    // Unlike MOVETO_PICKABLEITEM, a missing full path gives a no here, and the pad is left as it
    // was.
    if (!complete) return;
    if (Flat(corner - C).Length() < 0.1f) {
        _result = true;
        return;
    }
    pad->moveVector = Flat(corner - C).Normalized();
    pad->lookVector = pad->moveVector;
}

// Presses attack and pushes toward the breakable without checking the distance, so it belongs
// after MOVETO_BREAKABLEEITEM has answered yes.
void ATTACK_BREAKABLEITEM::Do() {
    Character* c = character();
    InputState* pad = Pad(*this);
    BreakableItem* item = context() ? context()->breakableItem.Get() : nullptr;
    if (!c || !pad || !item) return;
    pad->moveVector = (item->GetPosition() - c->transform()->position()).Normalized();
    pad->lookVector = pad->moveVector;
    pad->attack0 = BS::DOWN;
}

void _ARE_THERE_BREAKABLES_AROUND::Do() {
    _result = false;
    Character* c = character();
    LevelManager* lm = Level();
    if (!c || !lm) return;
    // Asks just whether the list for this position is empty: there are no screen, path or partner
    // tests, and the breakable in the context is left as it is. A yes therefore does not promise
    // that SEARCH_BREAKABLEITEM will find one.
    _result = !lm->breakablesManager()->GetAllBreakables(c->transform()->position(), 20.0f, true).empty();
}

namespace {

using ZFC::BoolParam;
using ZFC::FloatParam;

const auto i1 =
    eng::Register<SEARCH_PICKABLEITEM, ZFC::YesNo>("SEARCH_PICKABLEITEM")
        .Field("maxDistance", &SEARCH_PICKABLEITEM::maxDistance, FloatParam(0))
        .Field("avoidPowerupsAlways", &SEARCH_PICKABLEITEM::avoidPowerupsAlways, BoolParam(0))
        .Field("avoidPowerupsOnlyIfConsumed", &SEARCH_PICKABLEITEM::avoidPowerupsOnlyIfConsumed, BoolParam(1))
        .Field("avoidPowerupsForEnemies", &SEARCH_PICKABLEITEM::avoidPowerupsForEnemies, BoolParam(2));
const auto i2 = eng::Register<SEARCH_POWERUP, ZFC::YesNo>("SEARCH_POWERUP")
                    .Field("maxDistance", &SEARCH_POWERUP::maxDistance, FloatParam(0));
// Left at 0, this parameter takes the default set in Do.
const auto i3 = eng::Register<MOVETO_PICKABLEITEM, ZFC::YesNo>("MOVETO_PICKABLEITEM")
                    .Field("pickableDistance", &MOVETO_PICKABLEITEM::pickableDistance, FloatParam(0));
const auto i4 = eng::Register<GRAB_PICKABLEITEM, ZFC::Task>("GRAB_PICKABLEITEM");
// Takes no parameters: its distances are fixed when Do first runs.
const auto i5 = eng::Register<SEARCH_POWERUP_AND_GRAB_IT, ZFC::YesNo>("SEARCH_POWERUP_AND_GRAB_IT");
const auto i6 = eng::Register<SEARCH_BREAKABLEITEM, ZFC::YesNo>("SEARCH_BREAKABLEITEM");
const auto i7 = eng::Register<MOVETO_BREAKABLEEITEM, ZFC::YesNo>("MOVETO_BREAKABLEEITEM");
const auto i8 = eng::Register<ATTACK_BREAKABLEITEM, ZFC::Task>("ATTACK_BREAKABLEITEM");
const auto i9 = eng::Register<_ARE_THERE_BREAKABLES_AROUND, ZFC::YesNo>("_ARE_THERE_BREAKABLES_AROUND");

}  // namespace

}  // namespace zot
