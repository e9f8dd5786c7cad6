// Character slots: booking, the distance states, the reachability check, the manager's slot lists and
// the heroes' layouts and attacker decisions.
#include "game/characters/CharacterSlot.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/Nav.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

// ---- CharacterSlot ----

eng::Vec3 CharacterSlot::GetPosition() const { return transform()->position(); }

// The climb through the parents starts above the slot, so a Character on the slot's own object is
// not found. Without a manager that knows its character and without a Character higher up, the
// result is null, and ClampOnNavMesh then does nothing.
Character* CharacterSlot::owner() const {
    if (CharacterSlotsManager* m = manager_.Get())
        if (Character* c = m->character()) return c;
    for (eng::Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Character>()) return c;
    return nullptr;
}

// _item is held as an eng::Object while ISlotItem is an unrelated base, hence the cross cast. The
// result is null both when nothing is booked and when the booker no longer exists.
ISlotItem* CharacterSlot::GetItem() const { return dynamic_cast<ISlotItem*>(_item.Get()); }

// Keeps slot and booker in step: the booker first gives up the other slot it holds, then this slot
// drops its present booker. Booking the same slot again therefore gives that booker RemoveBooking
// followed by AddBooking.
bool CharacterSlot::Book(ISlotItem* item) {
    if (!item || _state == State::FULL || _state == State::OFF) return false;
    if (CharacterSlot* held = item->GetBookedSlot(); held && held != this) held->UnBook();
    // This has to come before the two assignments below, since UnBook clears _item and sets the
    // state to FREE.
    UnBook();
    _state = State::BOOKED;
    _item = dynamic_cast<eng::Object*>(item);
    // The booker is told last, so that it finds the slot already BOOKED with itself as the item if
    // it looks back.
    item->AddBooking(this);
    return true;
}

// The layout place as authored; the manager's set-up takes it again once the owner is placed.
void CharacterSlot::Awake() { _originalLocalPosition = transform()->localPosition(); }

// The booker is told while _item still points to it. The state becomes FREE whatever it was
// before, so a caller that wants another state must set it afterwards.
void CharacterSlot::UnBook() {
    if (ISlotItem* item = GetItem()) item->RemoveBooking(this);
    _item = nullptr;
    _state = State::FREE;
}

// OFF is written after UnBook because UnBook leaves FREE behind. The early return keeps a slot
// that is already OFF from passing through FREE again.
void CharacterSlot::SwitchOff() {
    if (_state == State::OFF) return;
    UnBook();
    _state = State::OFF;
}

// Two things are kept apart here: the OFF state, and the _disabled flag that tells who may end it.
// After Disable(), Toggle(true, false) returns early and the slot stays OFF; Enable() clears the
// flag and frees it. Switching on touches just an OFF slot, so a BOOKED or FULL one keeps its
// booker.
void CharacterSlot::Toggle(bool toggle, bool disableByToggle) {
    if (disableByToggle) {
        if (toggle) {
            _disabled = false;
            if (_state == State::OFF) _state = State::FREE;
        } else {
            _disabled = true;
            SwitchOff();
        }
        return;
    }
    if (_disabled) return;
    if (toggle) {
        if (_state == State::OFF) _state = State::FREE;
    } else {
        SwitchOff();
    }
}

// Both the stored place and the live one change. With the live one alone, the next ClampOnNavMesh
// would put the slot back at the old layout place.
void CharacterSlot::SetOriginalLocalPosition(const eng::Vec3& p) {
    _originalLocalPosition = p;
    transform()->SetLocalPosition(p);
}

void CharacterSlot::Initialize() {
    _originalLocalPosition = transform()->localPosition();
    // Spread the navigation rays of many slots over the frames.
    CancelInvoke("ClampOnNavMesh");
    // The first check falls at a random moment within a second, the later ones a third of a second
    // apart. The text must equal the name given to .Method in the registration below. The cancel
    // before it keeps a second Initialize from leaving two timers running.
    InvokeRepeating("ClampOnNavMesh", eng::Random::Float(0.0f, 1.0f), kCheckPeriod);
}

// Casts a ray over the navigation mesh from the owner to the slot's layout place. A blocked slot
// is pulled in to the near side of the obstacle, and an enemy's slot is switched off as well,
// which also sends its booker away.
void CharacterSlot::ClampOnNavMesh() {
    Character* o = owner();
    if (!o || !eng::Nav::HasMesh()) return;
    const eng::Vec3 from = o->transform()->position();
    // Nothing is tested again while the owner stands still. The remembered position starts at 1e30
    // on each axis, so the first check goes through.
    if ((from - _characterLastPosition).SqrLength() < 1e-10f) return;
    // The ray must aim at the layout place and not at the place an earlier check pulled the slot
    // in to, or a slot once shortened would not move out again when the way is clear.
    if (!moveAwayFromPlayers) transform()->SetLocalPosition(_originalLocalPosition);
    const eng::Vec3 to = GetPosition();
    const eng::NavTrace hit = eng::Nav::Raycast(from, to);
    if (hit.blocked) {
        // The slot stops at nine tenths of the free distance: with the owner at x = 0 and the
        // obstacle at x = 2 it lands at x = 1.8.
        transform()->SetPosition(from + (hit.position - from) * 0.9f);
        if (o->faction == Character::Faction::EVIL && !moveAwayFromPlayers && !_disabled && _state != State::OFF)
            SwitchOff();
    } else if (_state == State::OFF && !_disabled) {
        // Ends the OFF that a blocked ray caused. A slot the manager disabled is left out, so
        // reachability can't overrule the manager's choice.
        _state = State::FREE;
    }
    _characterLastPosition = from;
}

// The reach and leave distances differ so that a booker standing at the edge does not make the
// state flicker: at 0.4 the slot becomes FULL, at 0.8 it stays FULL, at 1.1 it is freed. Distance
// does not free a BOOKED slot, however far away its booker is.
void CharacterSlot::Update() {
    ISlotItem* item = GetItem();
    if (!item) {
        // There is no one left to notify, so the state is set directly. An OFF slot stays OFF.
        if (_state == State::BOOKED || _state == State::FULL) _state = State::FREE;  // the booker is gone
        return;
    }
    const float d = item->GetSlotDistance(this);
    if (_state == State::BOOKED && d < kReachDistance) _state = State::FULL;
    else if (_state == State::FULL && d > kLeaveDistance) UnBook();
}

// ---- CharacterSlotsManager ----

void CharacterSlotsManager::Initialize() {
    CharacterComponent::Initialize();
    // The slots must be collected before the loop, and their manager link set, because their
    // checks find the owner through it.
    Collect();
    for (const auto& s : _slots)
        if (CharacterSlot* slot = s.Get()) slot->Initialize();
}

// Rebuilds the list depth first, each slot ahead of those below it. The manager's own object is
// not examined, just what hangs under it.
void CharacterSlotsManager::Collect() {
    collected_ = true;
    _slots.clear();
    std::vector<CharacterSlot*> found;
    // A lambda has no name for itself inside its body, so it receives itself as the first argument
    // in order to recurse.
    auto walk = [&](auto&& self, eng::Transform* t) -> void {
        for (int i = 0; i < t->childCount(); ++i) {
            eng::Transform* child = t->GetChild(i);
            if (auto* s = child->gameObject()->GetComponent<CharacterSlot>()) found.push_back(s);
            self(self, child);
        }
    };
    walk(walk, transform());
    for (CharacterSlot* s : found) {
        s->SetManager(this);
        _slots.emplace_back(s);
    }
}

const CharacterSlotsManager::SlotList& CharacterSlotsManager::GetSlots() {
    if (!collected_) Collect();
    return _slots;
}

namespace {

// A missing character and a direction with x = 0 both count as facing +x.
int FacingSign(Character* c) { return c && c->direction().x < 0.0f ? -1 : 1; }

}  // namespace

// The returned reference is to a member that the next call clears and refills, so a caller that
// needs the result for longer must copy it. With the owner facing -x the sign is -1: slots marked
// -1 are in front, those marked +1 behind, and those marked 0 in neither list.
const CharacterSlotsManager::SlotList& CharacterSlotsManager::GetFrontSlots() {
    _frontSlots.clear();
    const int sign = FacingSign(character());
    for (const auto& s : GetSlots())
        if (CharacterSlot* slot = s.Get(); slot && slot->isFrontForDirection != 0 && slot->isFrontForDirection == sign)
            _frontSlots.push_back(s);
    return _frontSlots;
}

const CharacterSlotsManager::SlotList& CharacterSlotsManager::GetRearSlots() {
    _rearSlots.clear();
    const int sign = FacingSign(character());
    for (const auto& s : GetSlots())
        if (CharacterSlot* slot = s.Get(); slot && slot->isFrontForDirection != 0 && slot->isFrontForDirection != sign)
            _rearSlots.push_back(s);
    return _rearSlots;
}

const CharacterSlotsManager::SlotList& CharacterSlotsManager::GetTopSlots() {
    // One pass fills both lists, and a slot with both marks goes into both.
    if (!topBottomBuilt_) {
        topBottomBuilt_ = true;
        for (const auto& s : GetSlots())
            if (CharacterSlot* slot = s.Get()) {
                if (slot->isTop) _topSlots.push_back(s);
                if (slot->isBottom) _bottomSlots.push_back(s);
            }
    }
    return _topSlots;
}

const CharacterSlotsManager::SlotList& CharacterSlotsManager::GetBottomSlots() {
    // Called for its side effect of filling _bottomSlots; the returned list is not needed.
    GetTopSlots();
    return _bottomSlots;
}

// ---- hero managers ----

void CharacterSlotsManager_PLAYER::SetMode(Character* character, MODE mode) {
    if (!character) return;
    if (auto* m = dynamic_cast<CharacterSlotsManager_PLAYER*>(character->slots.Get())) m->SetMode(mode);
}

// NEAR and FAR move the waiting slots and switch the extra ones. The other modes just store _mode
// for the next decision in Exec and leave the layout as the last NEAR or FAR call made it.
void CharacterSlotsManager_PLAYER::SetMode(MODE mode) {
    _mode = mode;
    auto place = [this](const std::vector<eng::Ref<eng::Transform>>& positions) {
        // Slots and positions are paired by index up to the shorter list; an empty entry on either
        // side leaves that slot where it is.
        for (std::size_t i = 0; i < waitSlots.size() && i < positions.size(); ++i)
            if (CharacterSlot* s = waitSlots[i].Get())
                if (eng::Transform* p = positions[i].Get()) s->SetOriginalLocalPosition(p->localPosition());
    };
    if (mode == MODE::FAR) {
        place(waitPositions_FAR);
        for (const auto& r : slotsToDisable_FAR)
            if (CharacterSlot* s = r.Get()) {
                // Disable comes before the object goes inactive, so a booker is released at that
                // moment.
                s->Disable();
                s->gameObject()->SetActive(false);
            }
    } else if (mode == MODE::NEAR) {
        place(waitPositions_NEAR);
        for (const auto& r : slotsToDisable_FAR)
            if (CharacterSlot* s = r.Get()) {
                s->Enable();
                s->gameObject()->SetActive(true);
            }
    }
}

// Measures how long the stick has contradicted the current move state. Leaving MOVING needs a
// length below 0.2 and leaving IDLE one above 0.8, so values between them favour neither change.
void CharacterSlotsManager_PLAYER::UpdateIdling() {
    Character* c = character();
    CharacterState* st = c ? c->currentState() : nullptr;
    const float m = st ? st->inputState().moveVector.Length() : 0.0f;
    const float dt = eng::Time::Delta();
    const bool changing = _moveState == MOVE_STATE::MOVING ? m < 0.2f : m > 0.8f;
    if (changing) {
        _moveStateChangeTime += dt;
    } else {
        // The collected time fades instead of dropping to zero, so a short wobble does not lose it
        // all: 0.5 with a frame of 0.02 s becomes 0.49. Clamping the factor to 0..1 keeps the time
        // from going below zero.
        _moveStateChangeTime -= _moveStateChangeTime * std::min(std::max(dt, 0.0f), 1.0f);
    }
    if (_moveStateChangeTime > 1.0f) {
        _moveState = _moveState == MOVE_STATE::MOVING ? MOVE_STATE::IDLE : MOVE_STATE::MOVING;
        _forceUpdateState = true;
        _moveStateChangeTime = 0.0f;
        // Ten is beyond the two seconds Exec waits for, so the Exec that called this decides in
        // the same frame. The force flag is needed too, because the state itself is still
        // TWO_SLOTS_SIDE.
        _updateDelay = 10.0f;
    }
}

// Uses the manager's own kind of switch, so slots outside the group stay off even when the
// reachability check finds their place free. Slots that stay on keep their bookers.
void CharacterSlotsManager_PLAYER::ToggleSlots(const SlotList& group) {
    for (const auto& r : GetSlots()) {
        CharacterSlot* s = r.Get();
        if (!s) continue;
        bool on = s->type == CharacterSlot::Type::RANGED;
        for (const auto& g : group) on = on || g.Get() == s;
        s->Toggle(on, true);
    }
}

// Built once, on the first Exec. From MELEE, MELEE, MELEE, FAR_MELEE it takes the first, second
// and fourth. A far-melee slot among the first two is entered twice, which doesn't matter to
// ToggleSlots, as it just tests membership.
void CharacterSlotsManager_PLAYER::BuildMainAttackSlots() {
    if (mainBuilt_) return;
    mainBuilt_ = true;
    for (std::size_t i = 0; i < _attackSlots.size() && i < 2; ++i) _mainAttacksSlots.push_back(_attackSlots[i]);
    for (const auto& r : _attackSlots)
        if (CharacterSlot* s = r.Get(); s && s->type == CharacterSlot::Type::FAR_MELEE) _mainAttacksSlots.push_back(r);
}

// The result can be negative: a computer partner facing three gets -1, which falls into the last
// branch of either Exec.
int CharacterSlotsManager_PLAYER::CountOpponents() {
    Character* c = character();
    if (!c || !LevelManager::exists()) return 0;
    int n =
        static_cast<int>(LevelManager::instance()->GetOppositeCharacters(c, 6.0f, CharacterStats::TAGS::BOSS).size());
    CharacterCommander* cmd = c->commander.Get();
    if (cmd && !cmd->isHuman()) n -= 4;  // a computer partner takes attackers as if the crowd were smaller
    return n;
}

namespace {

template <class S>
bool InState(Character* c) {
    // The dynamic cast also accepts states derived from S; a missing current state gives false.
    return c && dynamic_cast<S*>(c->currentState()) != nullptr;
}

}  // namespace

// Decides about every two seconds which group of slots is open. A crowd of four or more leans
// towards blocking, two may open the autofist group, and 0, 1 and 3 share the last branch. Five
// opponents with r = 50 give PREFER_BLOCK. The base Exec runs just on frames that get past the
// delay.
void CharacterSlotsManager_QUAB::Exec() {
    if (state == STATE::TWO_SLOTS_SIDE) UpdateIdling();
    BuildMainAttackSlots();
    _updateDelay += eng::Time::Delta();
    if (_updateDelay < 2.0f) return;
    _updateDelay = 0.0f;
    const int n = CountOpponents();
    const int r = eng::Random::Int(0, 100);
    if (n >= 4) state = r > 20 ? STATE::PREFER_BLOCK : STATE::PREFER_SINGLE_ATTACKS;
    else if (n == 2) state = r >= 90 ? STATE::PREFER_AUTOFIST : STATE::PREFER_SINGLE_ATTACKS;
    else state = r >= 70 ? STATE::PREFER_ATTACKS : STATE::PREFER_SINGLE_ATTACKS;
    // These modes replace the rolled state; NEAR and FAR let it stand.
    if (_mode == MODE::ONE) state = STATE::ONE_SLOT;
    else if (_mode == MODE::TWO_SIDE) state = STATE::TWO_SLOTS_SIDE;
    else if (_mode == MODE::TWO_FRONTAL) state = STATE::TWO_SLOTS_FRONTAL;
    const bool held = InState<CharacterState_BLOCKED>(character());
    if (held) _forceUpdateState = true;
    if (state != _lastState || _forceUpdateState) {
        _forceUpdateState = false;
        // Starting at -2 makes a new choice last about four seconds instead of two. It is set
        // before the switch so that the autofist case can shorten it to about three.
        _updateDelay = -2.0f;
        switch (state) {
            case STATE::PREFER_SINGLE_ATTACKS: ToggleSlots(_mainAttacksSlots); break;
            case STATE::PREFER_ATTACKS: ToggleSlots(_attackSlots); break;
            case STATE::PREFER_BLOCK: ToggleSlots(_blockSlots); break;
            case STATE::PREFER_AUTOFIST:
                ToggleSlots(_autofistSlots);
                _updateDelay = -1.0f;
                break;
            case STATE::ONE_SLOT: ToggleSlots(_singleMeleeSlots); break;
            case STATE::TWO_SLOTS_SIDE:
                // Held by an enemy, the hero opens the whole attack group. Otherwise the pair
                // depends on the move state that UpdateIdling keeps.
                ToggleSlots(held ? _attackSlots
                                 : (_moveState == MOVE_STATE::MOVING ? _twoSideMeleeSlots : _topBottomMeleeSlots));
                break;
            case STATE::TWO_SLOTS_FRONTAL: ToggleSlots(_twoFrontalMeleeSlots); break;
        }
        _lastState = state;
    }
    CharacterSlotsManager::Exec();
}

// Melee and far-melee bookers lose their slots at once, since switching off unbooks them.
void CharacterSlotsManager_ORVANEL::ToggleOnlyRangedSlots() {
    for (const auto& r : GetSlots())
        if (CharacterSlot* s = r.Get()) s->Toggle(s->type == CharacterSlot::Type::RANGED, true);
}

// Same rhythm as the other hero's Exec, with other thresholds: eight opponents and r = 10 give
// PREFER_MELEE, r = 50 gives PREFER_RANGED, and six give PREFER_FEW_ATTACKS whatever the roll.
void CharacterSlotsManager_ORVANEL::Exec() {
    if (state == STATE::TWO_SLOTS_SIDE) UpdateIdling();
    BuildMainAttackSlots();
    _updateDelay += eng::Time::Delta();
    if (_updateDelay < 2.0f) return;
    _updateDelay = 0.0f;
    const int n = CountOpponents();
    const int r = eng::Random::Int(0, 100);
    if (n >= 8) state = r >= 20 ? STATE::PREFER_RANGED : STATE::PREFER_MELEE;
    else if (n == 7) state = r < 70 ? STATE::PREFER_MELEE : STATE::PREFER_FEW_ATTACKS;
    else if (n == 6) state = STATE::PREFER_FEW_ATTACKS;
    else if (n >= 4) state = r < 90 ? STATE::PREFER_FEW_ATTACKS : STATE::PREFER_SINGLE_ATTACKS;
    else state = r >= 70 ? STATE::PREFER_FEW_ATTACKS : STATE::PREFER_SINGLE_ATTACKS;
    if (_mode == MODE::ONE) state = STATE::ONE_SLOT;
    else if (_mode == MODE::TWO_SIDE) state = STATE::TWO_SLOTS_SIDE;
    else if (_mode == MODE::TWO_FRONTAL) state = STATE::TWO_SLOTS_FRONTAL;
    // Placed after the modes so that throwing wins over them.
    if (InState<CharacterState_THROW>(character())) state = STATE::ONLY_RANGED;
    const bool held = InState<CharacterState_BLOCKED>(character());
    if (held) _forceUpdateState = true;
    if (state != _lastState || _forceUpdateState) {
        _forceUpdateState = false;
        _updateDelay = -2.0f;
        switch (state) {
            case STATE::PREFER_SINGLE_ATTACKS: ToggleSlots(_mainAttacksSlots); break;
            case STATE::PREFER_FEW_ATTACKS: ToggleSlots(_attackSlots); break;
            case STATE::PREFER_MELEE: ToggleSlots(_meleeSlots); break;
            case STATE::PREFER_RANGED: ToggleSlots(_rangedSlots); break;
            case STATE::ONE_SLOT: ToggleSlots(_singleMeleeSlots); break;
            case STATE::TWO_SLOTS_SIDE:
                ToggleSlots(held ? _meleeSlots
                                 : (_moveState == MOVE_STATE::MOVING ? _twoSideMeleeSlots : _topBottomMeleeSlots));
                break;
            case STATE::TWO_SLOTS_FRONTAL: ToggleSlots(_twoFrontalMeleeSlots); break;
            case STATE::ONLY_RANGED: ToggleOnlyRangedSlots(); break;
        }
        _lastState = state;
    }
    CharacterSlotsManager::Exec();
}

// The comma expression exists to run both registrations during static initialisation; the bool is
// just something to initialise. Within a file this runs from top to bottom, so the enums are
// registered before the classes whose fields use them.
static const bool kRegEnums =
    (eng::RegisterEnum<CharacterSlot::Type>("CharacterSlot.Type", {{"MELEE", CharacterSlot::Type::MELEE},
                                                                   {"RANGED", CharacterSlot::Type::RANGED},
                                                                   {"FAR_MELEE", CharacterSlot::Type::FAR_MELEE}}),
     eng::RegisterEnum<CharacterSlotsManager_PLAYER::MODE>(
         "CharacterSlotsManager_PLAYER.MODE", {{"NEAR", CharacterSlotsManager_PLAYER::MODE::NEAR},
                                               {"FAR", CharacterSlotsManager_PLAYER::MODE::FAR},
                                               {"ONE", CharacterSlotsManager_PLAYER::MODE::ONE},
                                               {"TWO_SIDE", CharacterSlotsManager_PLAYER::MODE::TWO_SIDE},
                                               {"TWO_FRONTAL", CharacterSlotsManager_PLAYER::MODE::TWO_FRONTAL}}),
     true);
static const auto kRegSlot = eng::Register<CharacterSlot, eng::Component>("CharacterSlot")
                                 .Field("type", &CharacterSlot::type)
                                 .Field("isFrontForDirection", &CharacterSlot::isFrontForDirection)
                                 .Field("isTop", &CharacterSlot::isTop)
                                 .Field("isBottom", &CharacterSlot::isBottom)
                                 .Field("moveAwayFromPlayers", &CharacterSlot::moveAwayFromPlayers)
                                 .Method("ClampOnNavMesh", &CharacterSlot::ClampOnNavMesh);
static const auto kRegMgr = eng::Register<CharacterSlotsManager, CharacterComponent>("CharacterSlotsManager");
// _mainAttacksSlots is not listed because BuildMainAttackSlots derives it from _attackSlots at run
// time.
static const auto kRegPlayer =
    eng::Register<CharacterSlotsManager_PLAYER, CharacterSlotsManager>("CharacterSlotsManager_PLAYER")
        .Field("waitSlots", &CharacterSlotsManager_PLAYER::waitSlots)
        .Field("waitPositions_NEAR", &CharacterSlotsManager_PLAYER::waitPositions_NEAR)
        .Field("waitPositions_FAR", &CharacterSlotsManager_PLAYER::waitPositions_FAR)
        .Field("slotsToDisable_FAR", &CharacterSlotsManager_PLAYER::slotsToDisable_FAR)
        .Field("_attackSlots", &CharacterSlotsManager_PLAYER::_attackSlots)
        .Field("_singleMeleeSlots", &CharacterSlotsManager_PLAYER::_singleMeleeSlots)
        .Field("_twoSideMeleeSlots", &CharacterSlotsManager_PLAYER::_twoSideMeleeSlots)
        .Field("_twoFrontalMeleeSlots", &CharacterSlotsManager_PLAYER::_twoFrontalMeleeSlots)
        .Field("_topBottomMeleeSlots", &CharacterSlotsManager_PLAYER::_topBottomMeleeSlots);
static const auto kRegQuab =
    eng::Register<CharacterSlotsManager_QUAB, CharacterSlotsManager_PLAYER>("CharacterSlotsManager_QUAB")
        .Field("_blockSlots", &CharacterSlotsManager_QUAB::_blockSlots)
        .Field("_autofistSlots", &CharacterSlotsManager_QUAB::_autofistSlots);
static const auto kRegOrvanel =
    eng::Register<CharacterSlotsManager_ORVANEL, CharacterSlotsManager_PLAYER>("CharacterSlotsManager_ORVANEL")
        .Field("_rangedSlots", &CharacterSlotsManager_ORVANEL::_rangedSlots)
        .Field("_meleeSlots", &CharacterSlotsManager_ORVANEL::_meleeSlots);

}  // namespace zot
