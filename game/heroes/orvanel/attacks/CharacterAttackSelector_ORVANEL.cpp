/*
 * Chooses the hero's next blow and, in two filters, checks whether a special kick has the room it
 * needs. Select tries in order a kick at something near, a step-on earned by three hits, a forced
 * blow by name, and last a random one of the asked group. GetCurrentSet picks the set by his state
 * and the item in his right hand. PostAttack counts hits and Update lets the count lapse. The
 * filters return the attack they were given, or their fallback when the surroundings do not suit
 * it.
 */
#include "game/heroes/orvanel/attacks/CharacterAttackSelector_ORVANEL.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/nav/Nav.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/ZotCONSTS.h"
#include "game/heroes/orvanel/CharacterState_BLOCKED_ORVANEL.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/BreakablesManager.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"

namespace zot {
namespace {

using GROUP = CharacterAttack::GROUP;

// A direction with no x part counts as facing right.
float FacingSign(Character* c) { return c->direction().x >= 0.0f ? 1.0f : -1.0f; }

// Null for an empty hand and also for a held item that is not a PickableItem; an item in the left
// hand is not looked at.
PickableItem* RightHandPickable(Character* c) {
    CharacterInteractions* hands = c ? c->interactions.Get() : nullptr;
    if (!hands) return nullptr;
    return dynamic_cast<PickableItem*>(hands->GetItemInHand(static_cast<int>(CharacterInteractions::HANDS::RIGHT)));
}

// Items say whether a kick may send them off; an item kind without the switch is never kicked.
bool CanBeKicked(PickableItem* item) {
    eng::FieldView f = eng::FieldOf(*item, "canBeKicked");
    if (!f) return false;
    return f.Get<bool>().value_or(false);
}

}  // namespace

// Runs again on each GetCurrentSet and Select, so initializing a set has to bear being repeated.
void CharacterAttackSelector_ORVANEL::InitializeSets(CharacterAttackManager* manager) {
    for (CharacterAttackSet* s :
         {&standardSet, &standardSetV2, &stickInHandSet, &blockedSet, &panItemInHandSet, &bigItemInHandSet})
        s->Initialize(manager);
}

void CharacterAttackSelector_ORVANEL::Initialize(CharacterAttackManager* manager) {
    // Adjusts attacks by their object's name, in these two sets alone; renaming an attack object
    // silently drops its adjustment.
    for (CharacterAttackSet* set : {&standardSet, &stickInHandSet}) {
        for (const eng::Ref<CharacterAttack>& ref : set->attacks) {
            CharacterAttack* a = ref.Get();
            if (!a) continue;
            const std::string& name = a->gameObject()->name();
            if (name == "Stick_Kick") {
                a->specialChargeNeeded = 0.0f;  // the stick's own kick is free
            } else if (name == "HammerFist") {
                // Hold the second button and press the first.
                InputState first, second;
                first.attack1 = InputState::ButtonState::DOWN;
                second.attack0 = InputState::ButtonState::DOWN;
                second.attack1 = InputState::ButtonState::PRESSING;
                a->combo.inputStates = {first, second};
                // Outside the ATTACK0 group, its hits do not count towards the step-on in
                // PostAttack.
                a->group = GROUP::COMBO0;
            } else if (name == "HammerFist_DOUBLE") {
                a->group = GROUP::COMBO0;
            }
        }
    }
    (void)manager;
}

CharacterAttackSet* CharacterAttackSelector_ORVANEL::GetCurrentSet(CharacterAttackManager* manager) {
    if (!manager) return &standardSetV2;
    InitializeSets(manager);
    Character* c = manager->character();
    // Being blocked goes before the item in hand, so a blocked hero holding a stick still gets the
    // blocked set.
    if (c && dynamic_cast<CharacterState_BLOCKED_ORVANEL*>(c->currentState())) return &blockedSet;
    if (PickableItem* item = RightHandPickable(c)) {
        switch (item->type) {
            case PickableItem::Type::BIG_BOX: return &bigItemInHandSet;
            case PickableItem::Type::STICK: return &stickInHandSet;
            case PickableItem::Type::PAN: return &panItemInHandSet;
            default: break;
        }
    }
    return &standardSetV2;
}

bool CharacterAttackSelector_ORVANEL::ShouldKick(Character* c) const {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (!c || !lm) return false;
    // An item at his feet while he stands on something above his partner.
    Character* quab = lm->quab.Get();
    // With the hero at height 3, his partner at 1 and an item at 2.5, he is 2 above the partner
    // and 0.5 from the item, so the item may be kicked. Only the first item found is tried; if it
    // fails, the test for a breakable follows.
    if (quab && c->GetPosition().y - quab->GetPosition().y > 1.0f) {
        PickablesManager* pm = lm->pickablesManager();
        if (pm && pm->HaveCharacterSomePickableItemsAround(c)) {
            auto* item = dynamic_cast<PickableItem*>(pm->GetFirstPickableItemFromCharacter(c));
            if (item && std::fabs(item->GetPosition().y - c->GetPosition().y) < 1.0f && CanBeKicked(item)) return true;
        }
    }
    BreakablesManager* bm = lm->breakablesManager();
    // This case has no height condition: a breakable ahead in his facing direction is enough.
    return bm && bm->GetBreakableItemFromRayCast(c->GetPosition(), eng::Vec3::right() * FacingSign(c)) != nullptr;
}

CharacterAttack* CharacterAttackSelector_ORVANEL::Select(CharacterAttackManager* manager,
                                                         CharacterAttack::GROUP group) {
    if (!manager) return nullptr;
    Character* c = manager->character();
    // Returns before the step-on and the forced name are touched, so both stay waiting for a later
    // choice.
    if (kick && ShouldKick(c)) return kick->Get();
    if (_doStepOn && stepOn) {
        eng::Log::Info("STEP ON " + std::to_string(_attack0HittedCount));
        // Cleared on use, so one run of three hits gives one step-on.
        _doStepOn = false;
        return stepOn->Get();
    }
    InitializeSets(manager);
    CharacterAttackSet* set = GetCurrentSet(manager);
    // A set the template left empty would leave him without a blow.
    if (!set->HasAttacks()) set = &manager->defaultSet();
    // The forced blow goes with the next choice made from a set that has attacks; one the set lacks is
    // dropped with a warning rather than kept for a later, unrelated choice.
    if (!forceNextAttack.empty() && set->HasAttacks()) {
        // The name is static, shared by all selectors of this type, and is taken by whichever
        // chooses first.
        const std::string name = std::exchange(forceNextAttack, std::string());
        if (CharacterAttack* forced = set->GetByName(name)) return forced;
        eng::Log::Warning("The forced attack " + name + " is in no attack of the current set");
    }
    PickableItem* item = RightHandPickable(c);
    if (item && item->type == PickableItem::Type::STICK) return set->GetRandomByGroup(group);
    return set->GetRandomByGroupWithHeightCheck(group);
}

void CharacterAttackSelector_ORVANEL::PostAttack(CharacterAttack* attack, bool hitted) {
    // Blows of other groups neither add to the run of hits nor break it.
    if (!attack || attack->group != GROUP::ATTACK0) return;
    if (!hitted) {
        _attack0HittedCount = 0;
        return;
    }
    ++_attack0HittedCount;
    // Each hit restarts the time allowed until the next one.
    _attack0HittedTime = _timeBetweenAttacks;
    // The third hit in a row arms the step-on and starts the count over. A later miss resets the
    // count but leaves an armed step-on in place.
    if (_attack0HittedCount > 2) {
        _attack0HittedCount = 0;
        _doStepOn = true;
    }
}

void CharacterAttackSelector_ORVANEL::Update() {
    _attack0HittedTime -= eng::Time::Delta();
    // Also the deadline for using the step-on: not chosen within _timeBetweenAttacks of the third
    // hit, it is lost.
    if (_attack0HittedTime < 0.0f) {
        _attack0HittedCount = 0;
        _doStepOn = false;
    }
}

// ---- filters ----

std::optional<eng::RaycastHit> CharacterAttackFilter_DoubleKickBack::KickBackSurface(Character* character) {
    if (!character) return std::nullopt;
    const std::uint32_t mask = ZotCONSTS::Get().RAYCAST_KICKBACKSURFACEPLUS;
    const eng::Vec3 h = eng::Vec3::right() * FacingSign(character);
    const eng::Vec3 o = character->GetPosition() + eng::Vec3::up() * 2.4f;
    // A surface is something solid to kick off: a device's trigger area on the interactive layer (a bench or
    // a crank worked from anywhere in it), or a sound or logic volume, is neither the surface nor too high.
    std::optional<eng::RaycastHit> hit = eng::Physics::Raycast(o, h, 2.0f, mask, eng::QueryTriggers::Ignore);
    // The second ray starts 1 back from the hit and 2.666 higher, and its length of 1.1 reaches
    // 0.1 past the face. For a wall at x = 1.5 on his right it runs from 0.5 to 1.6, at 5.066
    // above his position.
    if (!hit) return std::nullopt;
    // A second ray just above: when it hits too, the surface rises too high to kick off.
    if (eng::Physics::Raycast(hit->point - h + eng::Vec3::up() * 2.666f, h, 1.1f, mask, eng::QueryTriggers::Ignore))
        return std::nullopt;
    return hit;
}

// Changes the attack object itself, and only once a surface is found; the values stay on it
// afterwards.
CharacterAttack* CharacterAttackFilter_DoubleKickBack::Filter(Character* character, CharacterAttack* attack) {
    if (!character || !attack) return fallback.Get();
    _raycastHit = KickBackSurface(character);
    if (!_raycastHit) return fallback.Get();
    const eng::Vec3 h = eng::Vec3::right() * FacingSign(character);
    attack->animationFPS = 12.0f;
    attack->animSpeedUp = false;
    // An attack without target areas keeps its other changes; in one with several, just the first
    // is altered.
    if (!attack->targetAreas.empty()) {
        attack->targetAreas[0].radius = 0.7f;
        attack->targetAreas[0].damage = 40.0f;
    }
    attack->hitOnBreakableObjectEnabled = false;
    // One step back when it ends, against the facing it had now; an earlier handler is replaced.
    if (CharacterAttack* previous = _onEndAttack.Get()) previous->OnEnd.Remove(_onEndToken);
    // The handler runs later, when the hero may be gone or turned round, so it holds a reference
    // to check and a copy of the facing. Facing right, it moves him 1.7 to the left.
    eng::Ref<Character> who = character;
    _onEndAttack = attack;
    _onEndToken = attack->OnEnd.Add([who, h] {
        if (Character* c = who.Get()) c->Move(h * -1.7f);
    });
    return attack;
}

CharacterAttack* CharacterAttackFilter_FlyingKick::Filter(Character* character, CharacterAttack* attack) {
    if (!character) return fallback.Get();
    const float side = character->drawer ? character->drawer->side() : FacingSign(character);
    const eng::Vec3 p = character->GetPosition() + eng::Vec3::right() * side * 2.0f;
    // Searches up to 10 around a point 2 ahead of him but accepts a result no more than 1 from it.
    // Walkable ground 3 away is found and still refused, so he does not fly off the edge of it.
    auto m = eng::Nav::SamplePosition(p, 10.0f);
    if (!m || (m->position - p).Length() > 1.0f) return fallback.Get();
    return attack;
}

namespace {
using S = CharacterAttackSelector_ORVANEL;
// The forced name outlives any one selector, so its clearing is handed to eng::Statics. kReset has
// no use of its own; initializing it makes the registration run.
const bool kReset = (eng::Statics::Register([] { S::forceNextAttack.clear(); }), true);
}  // namespace

static const auto kReg = eng::Register<S, CharacterAttackSelector>("CharacterAttackSelector_ORVANEL")
                             .Field("standardSet", &S::standardSet)
                             .Field("standardSetV2", &S::standardSetV2)
                             .Field("stickInHandSet", &S::stickInHandSet)
                             .Field("blockedSet", &S::blockedSet)
                             .Field("panItemInHandSet", &S::panItemInHandSet)
                             .Field("bigItemInHandSet", &S::bigItemInHandSet)
                             .Field("kick", &S::kick)
                             .Field("stepOn", &S::stepOn);
static const auto kRegDKB =
    eng::Register<CharacterAttackFilter_DoubleKickBack, CharacterAttackFilter>("CharacterAttackFilter_DoubleKickBack");
static const auto kRegFK =
    eng::Register<CharacterAttackFilter_FlyingKick, CharacterAttackFilter>("CharacterAttackFilter_FlyingKick");

}  // namespace zot
