// Slot nodes: search and book a slot of an opponent, and the questions about the booked slot and its
// owner.
#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ai/NodeParams.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/Nodes.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/Director.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using namespace nodeutil;
using TT = CharacterStats::TARGET_TYPE;

namespace {

// Runs the life of a booking: the searches keep or take an opponent's slot, _HAVE_I_BOOKED_A_SLOT
// confirms it or lets it go, and the remaining questions only read it. The state they share is the
// character's booked slot and that slot's FULL state, which stands for "arrived". Missing
// characters, slots and owners come through the helpers as null, and most questions turn that into
// NO. A booking is given up when enemies may follow only the agile hero, or when the slot cannot
// be walked to.
TT TargetType(Character* c) {
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    return s ? s->targetTypeForOtherAIs : TT::TO_ATTACK;
}

// The director's "enemies follow only the agile hero" switch, while it lasts.
bool FollowOnlyAgileHero() {
    // Asked, not made: a level without a director has no such mode.
    return Director::exists() && Director::instance()->makeEnemiesFollowOnlyOrvanel;
}

// The check on `c` also keeps a null character from matching when the level has no heavy hero set.
bool IsHeavyHero(Character* c) { return c && LevelManager::exists() && LevelManager::instance()->quab.Get() == c; }

// An evil attacker holding a slot on the heavy hero while enemies may follow only the agile one.
bool FollowOnlyRelease(Character* c, CharacterSlot* slot) {
    // Each condition has to hold, so heroes, and enemies whose slot belongs to another character,
    // keep their booking.
    return c && slot && c->faction == Character::Faction::EVIL && FollowOnlyAgileHero() && IsHeavyHero(OwnerOf(slot));
}

}  // namespace

void SEARCH_SLOT::Do() {
    Character* c = character();
    if (!c) return;
    CharacterSlot* slot = BookedSlot(c);
    // Only a FULL slot of the right type can end the search here. While the character is still on
    // the way, each run searches again and may find a nearer slot.
    if (slot && slot->state() == CharacterSlot::State::FULL && slot->type == _type) {
        Character* o = OwnerOf(slot);
        const bool down = InState<CharacterState_DEAD>(o) || InState<CharacterState_STUNNED>(o);
        const TT t = TargetType(o);
        // An owner who is down, busy or to be avoided is no longer worth holding on to, so control
        // falls through to the search.
        if (o && !down && t != TT::TO_AVOID && t != TT::BUSY && t != TT::TO_AVOID_PASSIVE) {
            // The return below applies after a release too, so no new slot is booked in the same
            // run.
            if (FollowOnlyRelease(c, slot)) slot->UnBook();
            return;
        }
    }
    // Stops new bookings only; a slot the character already holds is left alone.
    if (c->IsIgnorable() || !LevelManager::exists()) return;
    // With no free slot the result is null and the present booking stays as it is.
    if (CharacterSlot* found = LevelManager::instance()->GetNearestOppositeFreeSlot(c, _type, nullptr)) found->Book(c);
}

void SEARCH_RANDOM_SLOT::Do() {
    Character* c = character();
    if (!c || !LevelManager::exists()) return;
    // The current booking goes in as the last argument, where SEARCH_SLOT passes null. There is no
    // early return for a good slot, so each run may book another one.
    if (CharacterSlot* found =
            LevelManager::instance()->GetNearestOppositeFreeSlot(c, CharacterSlot::Type::RANGED, BookedSlot(c)))
        found->Book(c);
}

void _HAVE_I_BOOKED_A_SLOT::Do() {
    _result = false;
    Character* c = character();
    if (!c) return;
    CharacterSlot* slot = BookedSlot(c);
    Character* o = OwnerOf(slot);
    // A height gap beyond the limit of 2 gives NO but keeps the booking. The path timer below does
    // not advance on such runs.
    if (slot && o && Utils::IsVerticallyTooFar(o->GetPosition(), c->GetPosition(), 2.0f)) return;
    // A booking of another type is also NO, and is kept: a RANGED slot asked about as MELEE stays
    // booked.
    _result = slot && slot->type == _type && o && !o->IsIgnorable();
    if (FollowOnlyRelease(c, slot)) {
        slot->UnBook();
        _result = false;
        // Cleared so that the path check below does not work on a slot just released.
        slot = nullptr;
    }
    // Counts without a booking too. After a long spell with no slot, the first run that has one is
    // tested at once.
    _reachableCheckTime += eng::Time::Delta();
    if (slot && _reachableCheckTime > kReachableCheckPeriod) {
        _reachableCheckTime = 0.0f;
        // A booking nobody can walk to is dropped, so the booker searches again.
        bool fromMe = false, fromOwner = false;
        const eng::Vec3 at = slot->transform()->position();
        Utils::GetFirstPathNode(fromMe, c->transform()->position(), at);
        // The slot must be reachable from its owner as well as from the booker. If the first path
        // fails, or there is no owner, `fromOwner` stays false and the booking is dropped.
        if (fromMe && o) Utils::GetFirstPathNode(fromOwner, o->transform()->position(), at);
        if (!fromMe || !fromOwner) {
            slot->UnBook();
            _result = false;
        }
    }
}

void _HAVE_I_REACHED_BOOKED_SLOT::Do() {
    CharacterSlot* s = BookedSlot(character());
    _result = s && s->state() == CharacterSlot::State::FULL;
}

void _IS_BOOKED_SLOT_OUT_OF_RANGE::Do() {
    CharacterSlot* s = BookedSlot(character());
    _result = !(s && s->state() == CharacterSlot::State::FULL);
}

void _AM_I_NEAR_CHARACTER_OF_BOOKED_SLOT::Do() {
    // Charts that leave the parameter out get 0 from the registration below, which would never be
    // satisfied. The comparison is strict, so at exactly 1.0 the answer is NO.
    if (maxDist == 0.0f) maxDist = 1.0f;
    Character* c = character();
    Character* o = OwnerOf(BookedSlot(c));
    _result = c && o && eng::Vec3::Distance(c->GetPosition(), o->GetPosition()) < maxDist;
}

void _IS_BOOKED_SLOT_CHARACTER_DEAD::Do() {
    Character* o = OwnerOf(BookedSlot(character()));
    // InState accepts null, so without a booking or an owner the answer is NO.
    _result = InState<CharacterState_DEAD>(o);
}

void _IS_BOOKED_SLOT_CHARACTER_IGNORABLE::Do() {
    _result = false;
    Character* c = character();
    CharacterSlot* slot = BookedSlot(c);
    if (!slot) return;
    Character* o = OwnerOf(slot);
    if (!o) return;
    // Uses the same limit of 2 as _HAVE_I_BOOKED_A_SLOT, so an owner on another level gives NO
    // there and YES here.
    if (Utils::IsVerticallyTooFar(o->GetPosition(), c->GetPosition(), 2.0f)) _result = true;
    else if (TargetType(o) == TT::BUSY) _result = true;
    else _result = o->IsIgnorable();
}

void _IS_BOOKED_SLOT_CHARACTER_ATTACKING_OTHER_ENEMY::Do() {
    Character* c = character();
    Character* o = OwnerOf(BookedSlot(c));
    CharacterSlot* theirs = BookedSlot(o);
    // An owner who has booked a slot on me gives NO, and so does one still walking to his target,
    // since his slot is not FULL yet.
    _result = theirs && OwnerOf(theirs) != c && theirs->state() == CharacterSlot::State::FULL;
}

void _IS_SOMEONE_ATTACKING_ME::Do() {
    _result = false;
    Character* c = character();
    CharacterSlotsManager* m = c ? c->slots.Get() : nullptr;
    if (!m) return;
    for (const auto& r : m->GetSlots()) {
        CharacterSlot* s = r.Get();
        // Ranged and far melee slots are passed over, as are attackers who have not yet arrived.
        if (!s || s->type != CharacterSlot::Type::MELEE || s->state() != CharacterSlot::State::FULL) continue;
        // The occupant need not be a Character: the cast then gives null, InState answers false,
        // and the loop goes on to the next slot.
        if (InState<CharacterState_ATTACK0>(dynamic_cast<Character*>(s->GetItem()))) {
            _result = true;
            return;
        }
    }
}

namespace {

using ZFC::FloatParam;

const auto r1 = eng::Register<SEARCH_SLOT, ZFC::Task>("SEARCH_SLOT");
// The typed searches name SEARCH_SLOT as parent, following the class hierarchy, not ZFC::Task
// directly.
const auto r2 = eng::Register<SEARCH_SLOT_MELEE, SEARCH_SLOT>("SEARCH_SLOT_MELEE");
const auto r3 = eng::Register<SEARCH_SLOT_FAR_MELEE, SEARCH_SLOT>("SEARCH_SLOT_FAR_MELEE");
const auto r4 = eng::Register<SEARCH_SLOT_RANGED, SEARCH_SLOT>("SEARCH_SLOT_RANGED");
const auto r5 = eng::Register<SEARCH_RANDOM_SLOT, ZFC::Task>("SEARCH_RANDOM_SLOT");
const auto r6 = eng::Register<_HAVE_I_BOOKED_A_SLOT, ZFC::YesNo>("_HAVE_I_BOOKED_A_SLOT");
const auto r7 = eng::Register<_HAVE_I_BOOKED_A_MELEE_SLOT, _HAVE_I_BOOKED_A_SLOT>("_HAVE_I_BOOKED_A_MELEE_SLOT");
const auto r8 =
    eng::Register<_HAVE_I_BOOKED_A_FAR_MELEE_SLOT, _HAVE_I_BOOKED_A_SLOT>("_HAVE_I_BOOKED_A_FAR_MELEE_SLOT");
const auto r9 = eng::Register<_HAVE_I_BOOKED_A_RANGED_SLOT, _HAVE_I_BOOKED_A_SLOT>("_HAVE_I_BOOKED_A_RANGED_SLOT");
const auto r10 = eng::Register<_HAVE_I_REACHED_BOOKED_SLOT, ZFC::YesNo>("_HAVE_I_REACHED_BOOKED_SLOT");
// The 0 given here is what Do later replaces with 1.0; the default in the class applies to nodes
// built in code.
const auto r11 = eng::Register<_AM_I_NEAR_CHARACTER_OF_BOOKED_SLOT, ZFC::YesNo>("_AM_I_NEAR_CHARACTER_OF_BOOKED_SLOT")
                     .Field("maxDist", &_AM_I_NEAR_CHARACTER_OF_BOOKED_SLOT::maxDist, FloatParam(0));
const auto r12 = eng::Register<_IS_BOOKED_SLOT_OUT_OF_RANGE, ZFC::YesNo>("_IS_BOOKED_SLOT_OUT_OF_RANGE");
const auto r13 = eng::Register<_IS_BOOKED_SLOT_CHARACTER_DEAD, ZFC::YesNo>("_IS_BOOKED_SLOT_CHARACTER_DEAD");
const auto r14 = eng::Register<_IS_BOOKED_SLOT_CHARACTER_IGNORABLE, ZFC::YesNo>("_IS_BOOKED_SLOT_CHARACTER_IGNORABLE");
const auto r15 = eng::Register<_IS_BOOKED_SLOT_CHARACTER_ATTACKING_OTHER_ENEMY, ZFC::YesNo>(
    "_IS_BOOKED_SLOT_CHARACTER_ATTACKING_OTHER_ENEMY");
const auto r16 = eng::Register<_IS_SOMEONE_ATTACKING_ME, ZFC::YesNo>("_IS_SOMEONE_ATTACKING_ME");

}  // namespace

}  // namespace zot
