/*
 * Implements two group moves and registers a factory for each with the director. The ping-pong
 * watches for a single reeling enemy between two heroes who face each other, sends it flying to
 * the other hero, and lets the end of that flight trigger the return blow. The fat throw gathers
 * its three actors over several checks, steers them by overwriting their raw input, and starts the
 * throw states once both carriers are in place. Both depend on running before the commanders
 * process input, since that is when the overwritten input is picked up.
 */
#include "game/combat/rules/CoopRules.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/CharacterState.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/rules/RuleHelpers.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/core/platform/Achievements.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/fat/CharacterState_THROWED_FAT.h"
#include "game/enemies/muscled/CharacterState_THROW_MUSCLED.h"
#include "game/heroes/orvanel/attacks/CharacterAttackSelector_ORVANEL.h"
#include "game/heroes/quab/attacks/CharacterAttackSelector_QUAB.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDComboCounter.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {
namespace {

using HE = CharacterState_HITTED_ENEMY;
using TAGS = CharacterStats::TAGS;

// Null for a missing character, a missing state or a state of another type, so callers need one
// test.
template <class T>
T* StateAs(Character* c) {
    return c ? dynamic_cast<T*>(c->currentState()) : nullptr;
}

bool HasTag(Character* c, TAGS tag) { return c && c->stats && c->stats->HasTag(tag); }

bool Active(Character* c) { return c && c->gameObject()->activeInHierarchy(); }

// Height is left out, so actors standing at different levels can still count as close: offsets of
// 3 in x and 4 in z give 5 whatever y is.
float GroundDistance(const eng::Vec3& a, const eng::Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The heavy hero's selector keeps its forced blow by name for the whole class; any other selector
// holds the attack itself.
void SetForcedNextAttack(Character* hero, const std::string& name) {
    CharacterAttackManager* m = hero ? hero->attacks.Get() : nullptr;
    CharacterAttackSelector* s = m ? m->selector() : nullptr;
    if (!s) return;
    if (dynamic_cast<CharacterAttackSelector_QUAB*>(s)) {
        CharacterAttackSelector_QUAB::forceNextAttack = name;
        return;
    }
    if (dynamic_cast<CharacterAttackSelector_ORVANEL*>(s)) {
        CharacterAttackSelector_ORVANEL::forceNextAttack = name;
        return;
    }
    // An empty name withdraws the forced blow; in the two static cases above, assigning it does
    // the same.
    if (name.empty()) {
        s->RemoveForceNextAttack();
        return;
    }
    // A name the manager does not know leaves the present forced attack as it was.
    if (CharacterAttack* a = m->GetByName(name)) s->ForceNextAttack(a);
}

}  // namespace

// ---- ping-pong ----

std::string QUAB_ORVANEL_PINGPONG::ForcedNextAttack(Character* hero) {
    CharacterAttackManager* m = hero ? hero->attacks.Get() : nullptr;
    CharacterAttackSelector* s = m ? m->selector() : nullptr;
    if (!s) return {};
    // Tests the selector types in the same order as SetForcedNextAttack, so a name written there
    // is read back from the same place.
    if (dynamic_cast<CharacterAttackSelector_QUAB*>(s)) return CharacterAttackSelector_QUAB::forceNextAttack;
    if (dynamic_cast<CharacterAttackSelector_ORVANEL*>(s)) return CharacterAttackSelector_ORVANEL::forceNextAttack;
    CharacterAttack* a = s->_forcedNextAttack.Get();
    return a ? a->gameObject()->name() : std::string();
}

// The timer runs down on every check, before any early return, so a chain lapses even while a hero
// is missing. A count of 3 falls back to 0 once the time left is used up without another bounce.
bool QUAB_ORVANEL_PINGPONG::CheckConditions() {
    _multiplierTime -= eng::Time::Delta();
    if (_multiplierTime <= 0.0f) _multiplierVal = 0;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* quab = lm ? lm->quab.Get() : nullptr;
    Character* orvanel = lm ? lm->orvanel.Get() : nullptr;
    if (!quab || !orvanel) return false;
    for (Character* hero : {quab, orvanel}) {
        if (StateAs<CharacterState_BLOCK>(hero) || hero->IsIgnorable()) {
            // Dropping the enemy also disarms a push still in flight, because OnPushEnd does
            // nothing without one.
            _enemy = nullptr;
            return false;
        }
    }
    // The heroes are held here for as long as the chain lasts, even on frames where CheckSetUp
    // fails. When it succeeds the director calls Exec again in the same frame, which is harmless
    // because BlockCharacter only assigns fixed values.
    if (Character* e = _enemy.Get()) {
        if (!e->IsIgnorable() && _multiplierTime > 0.0f) Exec();
        else _enemy = nullptr;
    }
    return CheckSetUp(quab, orvanel);
}

bool QUAB_ORVANEL_PINGPONG::CheckSetUp(Character* quab, Character* orvanel) {
    const eng::Vec3 d = quab->GetPosition() - orvanel->GetPosition();
    const float distance = d.Length();
    // Heroes 6 apart in x and 0.5 in z qualify; 1.2 apart in z, or closer than 4 overall, they do
    // not. On failure only a forced PUSH_ATTACK is withdrawn, so a blow forced for another reason
    // survives.
    if (!(distance < 10.0f && std::fabs(d.z) < 1.0f && distance > 4.0f && _multiplierVal < MAX_BOUNCES)) {
        for (Character* hero : {quab, orvanel})
            if (ForcedNextAttack(hero) == PUSH_ATTACK) SetForcedNextAttack(hero, "");
        return false;
    }
    // The heroes must face each other. With quab at x 6 and orvanel at x 0, side is 1, so quab has
    // to face left and orvanel right.
    const float side = d.x >= 0.0f ? 1.0f : -1.0f;
    auto facing = [](Character* c) { return c->direction().x >= 0.0f ? 1.0f : -1.0f; };
    if (!(facing(quab) != side && facing(orvanel) == side)) return false;

    LevelManager* lm = LevelManager::instance();
    // Centred halfway between the heroes with 0.6 of their distance as radius: 6 apart gives 3.6,
    // which reaches 0.6 past each of them.
    const LevelManager::CharacterList between =
        lm->GetCharactersInArea(lm->GetCommandersByFaction(Character::Faction::EVIL), orvanel->GetPosition() + d * 0.5f,
                                distance * 0.6f, std::numeric_limits<int>::max(), nullptr, false, false, 1.0f);
    // With two enemies in the area it would be unclear which one to bounce, so neither is taken.
    if (between.size() != 1) return false;
    // Recorded before the tests below, so a false result can leave an enemy set. The next check
    // keeps it only if the chain timer is running and the enemy is not ignorable.
    _enemy = between.front().Get();
    Character* enemy = _enemy.Get();
    HE* hit = StateAs<HE>(enemy);
    if (!hit) return false;

    HE::HitType* reaction = hit->currentHit();
    const bool pushed = dynamic_cast<HE::HitPush*>(reaction) || dynamic_cast<HE::HitPushWithTarget*>(reaction);
    // The held and blocked fists own the enemy's timing: it is never theirs to bounce.
    if (dynamic_cast<HE::HitAutoFist*>(reaction) || dynamic_cast<HE::HitBlockedFist*>(reaction)) return false;
    // A push qualifies at any hitTime(); other reactions only up to 0.4.
    if (!pushed && hit->hitTime() > 0.4f) return false;
    CharacterAttack* attack = hit->attack();
    if (HasTag(enemy, TAGS::BOSS) || !attack) return false;

    // The receiver is the hero who did not strike. If the blow came from neither hero, the
    // receiver is orvanel and no push is forced on anyone.
    const bool fromOrvanel = attack->character() == orvanel;
    _nextPG = fromOrvanel ? quab : orvanel;
    if (fromOrvanel) SetForcedNextAttack(quab, PUSH_ATTACK);
    else if (attack->character() == quab) SetForcedNextAttack(orvanel, PUSH_ATTACK);

    // The enemy is already on its way to a target. Returning here keeps a second push and a second
    // end handler from being attached to the same flight.
    if (dynamic_cast<HE::HitPushWithTarget*>(reaction)) {
        _multiplierTime = CHAIN_TIME;
        return true;
    }
    // Not null: it is one of the two heroes, and CheckConditions has tested both.
    Character* receiver = _nextPG.Get();
    CharacterSlotsManager* slots = receiver->slots.Get();
    if (!slots) return false;
    const CharacterSlotsManager::SlotList& front = slots->GetFrontSlots();
    CharacterSlot* slot = front.empty() ? nullptr : front.front().Get();
    if (!slot) return false;
    // The flight aims at the receiver's first front slot, the place where its return blow should
    // meet the enemy.
    HE::HitPushWithTarget* push = hit->SetPushWithTarget(slot->GetPosition());
    // The handler runs from inside this hit state, so the state outlives every call of it.
    std::weak_ptr<int> alive = _alive;
    push->AddOnEnd([this, alive, hit] {
        if (alive.lock()) OnPushEnd(hit);
    });
    _multiplierTime = CHAIN_TIME;
    return true;
}

// Runs when the enemy's flight ends: the receiver strikes back, and the bounce is counted if the
// chain is still alive.
void QUAB_ORVANEL_PINGPONG::OnPushEnd(CharacterState_HITTED_ENEMY* hitState) {
    Character* next = _nextPG.Get();
    Character* enemy = _enemy.Get();
    if (!next || !enemy) return;
    // Selected before the state change below, so the attack is already set when ATTACK0 is
    // entered.
    if (next->attacks) next->attacks->SetAttack(std::string(PUSH_ATTACK));
    eng::Vec3 toNext = (next->GetPosition() - enemy->GetPosition()).Normalized();
    toNext.z = 0.0f;
    enemy->SetDirection(toNext);
    if (next->stateMachine) next->stateMachine->ChangeState<CharacterState_ATTACK0>();
    AudioManager::PlayEvent(PUSH_SOUND, next->GetPosition(), 1.0f);
    // With 0.9 left of the chain, the bounce raises it to 1.4. If the addition does not bring it
    // above zero, the return blow still happens but is not counted.
    _multiplierTime += BOUNCE_TIME;
    if (_multiplierTime <= 0.0f) return;
    ++_multiplierVal;
    // Tested for equality, so later bounces of the same chain do not ask for the unlock again.
    if (_multiplierVal == 4) Achievements::UnlockAchievement(ACHIEVEMENT);
    if (HUDManager* hud = HUDManager::instance())
        if (HUDComboCounter* combo = hud->combo.Get()) combo->SetMultiplier(static_cast<float>(_multiplierVal));
    // The points factor goes to the hero whose hit launched the enemy, not to the one now
    // striking.
    CharacterAttack* attack = hitState ? hitState->attack() : nullptr;
    Character* hitter = attack ? attack->character() : nullptr;
    if (hitter && hitter->stats) hitter->stats->points.AddMulFactor(1.0f);
}

void QUAB_ORVANEL_PINGPONG::Exec() {
    if (!_nextPG) return;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (!lm) return;
    BlockCharacter(lm->quab.Get(), lm->orvanel.Get());
    BlockCharacter(lm->orvanel.Get(), lm->quab.Get());
}

void QUAB_ORVANEL_PINGPONG::BlockCharacter(Character* hero, Character* partner) {
    // A human player's hero keeps its own input; only a computer-led one is made to stand and face
    // its partner.
    if (!hero || !partner || !hero->commander || hero->commander->isHuman()) return;
    const eng::Vec3 look = (partner->GetPosition() - hero->GetPosition()).Normalized();
    auto hold = [&](InputState* in) {
        if (!in) return;
        in->attack0 = InputState::ButtonState::OFF;
        in->moveVector = {0, 0, 0};
        in->lookVector = look;
    };
    // Both copies are overwritten: the raw input, which the commander has yet to process this
    // frame, and the one the current state already holds.
    hold(ruleutil::RawInput(hero));
    if (CharacterState* s = hero->currentState()) hold(&s->inputState());
}

// ---- fat throw ----

TWO_MUSCLED_THROWING_FAT::TWO_MUSCLED_THROWING_FAT()
    : FAT_ALIAS("FAT"), MUSCLED_A_ALIAS("MUSCLEDA"), MUSCLED_B_ALIAS("MUSCLEDB") {}

// The three members are read from the aliases once, at the top, so a character added further down
// takes part from the next check on. With nobody cast yet, one check fills MUSCLED_A, the next can
// fill MUSCLED_B, and the one after that can succeed.
bool TWO_MUSCLED_THROWING_FAT::CheckConditions() {
    fat = GetCharacter(FAT_ALIAS);
    muscledA = GetCharacter(MUSCLED_A_ALIAS);
    muscledB = GetCharacter(MUSCLED_B_ALIAS);
    _candidateFat = nullptr;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (!lm) return false;
    Character* quab = lm->quab.Get();
    Character* orvanel = lm->orvanel.Get();
    if (!quab && !orvanel) return false;
    // With one hero present, that hero's position stands in for the middle.
    const eng::Vec3 mid = quab && orvanel ? (quab->GetPosition() + orvanel->GetPosition()) * 0.5f
                                          : (quab ? quab : orvanel)->GetPosition();
    // Without a camera nothing is on screen, so nobody is thrown.
    CameraManager* camera = CameraManager::existing();
    float nearest = std::numeric_limits<float>::max();
    const LevelManager::CommanderList walk = lm->GetCommandersByFaction(Character::Faction::EVIL);
    for (const eng::Ref<CharacterCommander>& r : walk) {
        CharacterCommander* comm = r.Get();
        Character* c = comm ? comm->character() : nullptr;
        if (!c || !camera || !camera->IsInViewPort(c->GetPosition(), 0.3f)) continue;
        if (HasTag(c, TAGS::ISFAT)) {
            const float d = (c->GetPosition() - mid).Length();
            if (d < nearest) nearest = d, _candidateFat = c;
        } else if (HasTag(c, TAGS::ISMUSCLED)) {
            if (!Active(muscledA.Get())) AddCharacter(MUSCLED_A_ALIAS, c);
            else if (!Active(muscledB.Get()) && c != muscledA.Get()) AddCharacter(MUSCLED_B_ALIAS, c);
        }
    }
    // A fat one already cast and active is kept even when another is nearer, so the choice does
    // not switch while the carriers are walking.
    if (_candidateFat && !Active(fat.Get())) AddCharacter(FAT_ALIAS, _candidateFat.Get());
    // True when both aliases are empty, or when the same character ended up in both after the
    // first carrier was replaced. Giving up the second alias lets a later check look for a
    // different partner.
    if (muscledA.Get() == muscledB.Get()) {
        RemoveCharacter(MUSCLED_B_ALIAS);
        return false;
    }
    if (!fat.Get()) {
        RemoveCharacter(FAT_ALIAS);
        return false;
    }
    return Active(fat.Get()) && Active(muscledA.Get()) && Active(muscledB.Get());
}

// Called on each frame the check holds, so it works as a steering step: it corrects the walk each
// time and reaches the throw only when both carriers have arrived.
void TWO_MUSCLED_THROWING_FAT::Exec() {
    Character* f = fat.Get();
    Character* a = muscledA.Get();
    Character* b = muscledB.Get();
    if (!f || !a || !b || f->IsIgnorable()) return;
    // Once the fat one is being thrown, or is attacking, the steering must leave it alone.
    if (StateAs<CharacterState_THROWED_FAT>(f) || StateAs<CharacterState_ATTACK0>(f)) return;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* quab = lm ? lm->quab.Get() : nullptr;
    Character* orvanel = lm ? lm->orvanel.Get() : nullptr;
    if (!quab && !orvanel) return;
    const eng::Vec3 mid = quab && orvanel ? (quab->GetPosition() + orvanel->GetPosition()) * 0.5f
                                          : (quab ? quab : orvanel)->GetPosition();
    const eng::Vec3 fatPos = f->GetPosition();
    eng::Vec3 towards = mid - fatPos;
    // Depth is dropped before normalising, so the throw does not veer in z: an offset of (6, 0, 2)
    // gives the direction (1, 0, 0).
    towards.z = 0.0f;
    const eng::Vec3 dir = towards.Normalized();

    // The fat one steps to just beyond the pair, on the heroes' side.
    const eng::Vec3 v = fatPos - ((a->GetPosition() + b->GetPosition()) * 0.5f + dir);
    if (InputState* in = ruleutil::RawInput(f)) {
        // With the pair's middle at x 1 and dir pointing right, the goal is x 2. From x 5 the fat
        // one walks left, and it stops once within 1.
        const eng::Vec3 go = v.Length() > 1.0f ? (v * -1.0f).Normalized() : eng::Vec3{0, 0, 0};
        in->lookVector = go;
        in->moveVector = go;
    }
    // Both points lie one step behind the fat one, seen from the heroes, and are spread in z so
    // the carriers do not share a spot. For a fat one at (5, 0, 2) and a throw to the right they
    // are (4, 0, 2.5) and (4, 0, 1.8).
    const eng::Vec3 pointA = fatPos + eng::Vec3{0, 0, 0.5f} - dir;
    const eng::Vec3 pointB = fatPos + eng::Vec3{0, 0, -0.2f} - dir;
    auto walkTo = [](Character* c, const eng::Vec3& point) {
        InputState* in = ruleutil::RawInput(c);
        if (!in) return;
        const eng::Vec3 p = c->GetPosition();
        eng::Vec3 go{0, 0, 0};
        if (GroundDistance(p, point) > 1.0f) go = eng::Vec3{point.x - p.x, 0, point.z - p.z}.Normalized();
        in->lookVector = go;
        in->moveVector = go;
    };
    walkTo(a, pointA);
    walkTo(b, pointB);
    for (Character* c : {f, a, b})
        if (CharacterState* s = c->currentState()) s->SyncDirection();

    const bool aThere = GroundDistance(a->GetPosition(), pointA) < 1.0f;
    const bool bThere = GroundDistance(b->GetPosition(), pointB) < 1.0f;
    // The carrier that arrives first stops walking and idles until the other is there.
    for (auto [c, there] : {std::pair{a, aThere}, std::pair{b, bThere}})
        if (there && StateAs<CharacterState_WALK>(c) && c->stateMachine)
            c->stateMachine->ChangeState<CharacterState_IDLE>();
    if (!aThere || !bThere) return;

    // Arrival tolerates an error of almost 1, so both are set exactly on their points, at a height
    // taken from the fat one, before the throw starts.
    a->transform()->SetPosition({pointA.x, fatPos.y - dir.y, pointA.z});
    b->transform()->SetPosition({pointB.x, fatPos.y - dir.y, pointB.z});
    for (Character* c : {a, b})
        if (InputState* in = ruleutil::RawInput(c)) in->moveVector = {0, 0, 0};

    if (StateAs<CharacterState_THROWED_FAT>(f) || !f->stateMachine) return;
    // The fat one changes state first because the carriers' states are handed a pointer to its
    // state.
    CharacterState_THROWED_FAT* thrown = f->stateMachine->ChangeState<CharacterState_THROWED_FAT>();
    if (!thrown) return;  // a locked machine keeps the fat one where it is
    thrown->BeginThrow(dir);
    // A carrier already in the throw state is not restarted.
    if (!StateAs<CharacterState_THROW_MUSCLED>(a) && a->stateMachine)
        if (auto* t = a->stateMachine->ChangeState<CharacterState_THROW_MUSCLED>()) t->BeginFront(thrown, dir);
    if (!StateAs<CharacterState_THROW_MUSCLED>(b) && b->stateMachine)
        if (auto* t = b->stateMachine->ChangeState<CharacterState_THROW_MUSCLED>()) t->BeginBack(thrown, dir);
}

namespace {

// Initialising this constant does the registration at program start. The level tests sit inside
// the factories, so they run when a director starts rather than here.
const bool kRegistered = [] {
    // The bounce needs both heroes; the throw only a level.
    Director::RegisterRuleFactory(111, []() -> Director::RulePtr {
        if (!LevelManager::exists() || !LevelManager::instance()->quab || !LevelManager::instance()->orvanel)
            return nullptr;
        return std::make_shared<QUAB_ORVANEL_PINGPONG>();
    });
    Director::RegisterRuleFactory(112, []() -> Director::RulePtr {
        if (!LevelManager::exists()) return nullptr;
        return std::make_shared<TWO_MUSCLED_THROWING_FAT>();
    });
    return true;
}();

}  // namespace

}  // namespace zot
