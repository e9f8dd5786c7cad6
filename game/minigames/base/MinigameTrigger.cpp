/*
 * Turns the physics events of a zone in a level into enter and leave reports for the minigame
 * bound to it. An event's collider is resolved to a character, those not of the GOOD faction are
 * dropped, and triggerType then picks a handler from the enter or the leave table. The handler
 * checks the character against the level manager's two heroes before it reports. Awake fills both
 * tables, so it has to run before an event can reach a handler. Only the either-hero type keeps
 * state between events: two flags saying who holds the zone.
 */
#include "game/minigames/base/MinigameTrigger.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/characters/Character.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/InGameMinigame.h"

namespace zot {

namespace {

// A collider with an attached body counts as that body's object, so a hero's child colliders still
// lead to the hero. Null means no collider, or no Character on that very object.
Character* HeroOf(eng::Collider* c) {
    if (!c) return nullptr;
    eng::GameObject* go = c->attachedBody() ? c->attachedBody()->gameObject() : c->gameObject();
    return go ? go->GetComponent<Character>() : nullptr;
}

// Compares by identity with the level's hero: quab when heavy is true, orvanel otherwise. Null is
// refused first, as it could otherwise match an empty hero reference.
bool Is(const Character* c, bool heavy) {
    if (!c || !LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    return c == (heavy ? lm->quab.Get() : lm->orvanel.Get());
}

}  // namespace

void MinigameTrigger::Awake() {
    // At uses the type's numeric value as index, so the entries here and in the leave table must
    // keep the enum's order.
    OnMinigameEnterSwitch = {&MinigameTrigger::QuabAndOrvanel_OnTriggerEnter, &MinigameTrigger::Quab_OnTriggerEnter,
                             &MinigameTrigger::Orvanel_OnTriggerEnter, &MinigameTrigger::QuabOrOrvanel_OnTriggerEnter};
    OnMinigameLeaveSwitch = {&MinigameTrigger::QuabAndOrvanel_OnTriggerLeave, &MinigameTrigger::Quab_OnTriggerLeave,
                             &MinigameTrigger::Orvanel_OnTriggerLeave, &MinigameTrigger::QuabOrOrvanel_OnTriggerLeave};
    // The zone's own shape is an editing aid; what the players see of it are its child markers.
    if (eng::Renderer* r = GetComponent<eng::Renderer>()) r->SetEnabled(false);
}

// Only the level's own manager keeps zones: a zone outside a level (or after its level manager is
// gone) must not make one.
void MinigameTrigger::OnEnable() {
    if (LevelManager::exists()) LevelManager::instance()->AddMinigameTrigger(this);
    // Registration above happens with or without the arrow.
    if (!EnableArrowDir) return;
    if (HUDArrowDirection* arrow = HUDArrowDirection::Instance()) {
        arrow->direction = ArrowDirection;
        arrow->target = transform();
        arrow->Show(true);
    }
}

// The arrow stays: the game hides it when it starts.
void MinigameTrigger::OnDisable() {
    if (LevelManager::exists()) LevelManager::instance()->RemoveMinigameTrigger(this);
}

MinigameTrigger::MinigameTriggerDelegates MinigameTrigger::At(const std::array<MinigameTriggerDelegates, 4>& table,
                                                              MinigameTriggerType type) {
    const auto i = static_cast<std::size_t>(type);
    // The cast to unsigned lets one comparison cover both ends: 4 is past the table, and -1
    // becomes a huge index, so both give null.
    return i < table.size() ? table[i] : nullptr;  // a type read from bad content has no handler
}

void MinigameTrigger::OnTriggerEnter(eng::Collider* other) {
    Character* c = HeroOf(other);
    // Stored before the faction test, so it may hold a character that is then ignored, or null.
    triggerEnterCharacter = c;
    if (!c || c->faction != Character::Faction::GOOD) return;
    eng::Log::Info(std::to_string(static_cast<int>(triggerType)), this);
    if (MinigameTriggerDelegates h = At(OnMinigameEnterSwitch, triggerType)) (this->*h)(c);
}

void MinigameTrigger::OnTriggerExit(eng::Collider* other) {
    // Logged before the filters, so colliders without a hero show up too.
    eng::Log::Info(" --> Character " + (other ? other->gameObject()->name() : std::string()) +
                   " is leaving minigame trigger" + gameObject()->name());
    Character* c = HeroOf(other);
    triggerLeaveCharacter = c;
    if (!c || c->faction != Character::Faction::GOOD) return;
    eng::Log::Info(std::to_string(static_cast<int>(triggerType)), this);
    if (MinigameTriggerDelegates h = At(OnMinigameLeaveSwitch, triggerType)) (this->*h)(c);
}

void MinigameTrigger::Report(Character* c) {
    if (InGameMinigame* mg = myMinigame.Get()) mg->OnCharacterEnter(c, this);
}

// Unlike the enter report, this does not tell the minigame which zone was left.
void MinigameTrigger::ReportLeave(Character* c) {
    if (InGameMinigame* mg = myMinigame.Get()) mg->OnCharacterLeave(c);
}

// Each hero is reported separately; nothing here waits for the second one.
void MinigameTrigger::QuabAndOrvanel_OnTriggerEnter(Character* c) {
    if (Is(c, true) || Is(c, false)) Report(c);
}
void MinigameTrigger::Quab_OnTriggerEnter(Character* c) {
    if (Is(c, true)) Report(c);
}
void MinigameTrigger::Orvanel_OnTriggerEnter(Character* c) {
    if (Is(c, false)) Report(c);
}
// The zone belongs to whichever hero came first until that hero leaves.
void MinigameTrigger::QuabOrOrvanel_OnTriggerEnter(Character* c) {
    // With Quab inside, his flag is set and an entering Orvanel fails the second test, so he goes
    // unreported.
    if (Is(c, true) && !isOrvanelOnTrigger) {
        isQuabOnTrigger = true;
        Report(c);
    } else if (Is(c, false) && !isQuabOnTrigger) {
        isOrvanelOnTrigger = true;
        Report(c);
    }
}

void MinigameTrigger::QuabAndOrvanel_OnTriggerLeave(Character* c) {
    if (Is(c, true) || Is(c, false)) ReportLeave(c);
}
void MinigameTrigger::Quab_OnTriggerLeave(Character* c) {
    if (Is(c, true)) ReportLeave(c);
}
void MinigameTrigger::Orvanel_OnTriggerLeave(Character* c) {
    if (Is(c, false)) ReportLeave(c);
}
void MinigameTrigger::QuabOrOrvanel_OnTriggerLeave(Character* c) {
    // A hero turned away on entry has no flag set, so his leaving is not reported and the holder
    // keeps the zone.
    if (Is(c, true) && isQuabOnTrigger) {
        isQuabOnTrigger = false;
        ReportLeave(c);
    } else if (Is(c, false) && isOrvanelOnTrigger) {
        isOrvanelOnTrigger = false;
        ReportLeave(c);
    }
}

using MTT = MinigameTrigger::MinigameTriggerType;
// The comma expression yields true, which lets a constant's initialiser run the registration at
// static initialisation. Standing above kReg, it runs before the class with a field of this enum
// is registered.
static const bool kRegEnums =
    (eng::RegisterEnum<MTT>("MinigameTrigger.MinigameTriggerType", {{"QuabAndOrvanel", MTT::QuabAndOrvanel},
                                                                    {"Quab", MTT::Quab},
                                                                    {"Orvanel", MTT::Orvanel},
                                                                    {"QuabOrOrvanel", MTT::QuabOrOrvanel}}),
     true);
static const auto kReg = eng::Register<MinigameTrigger, eng::Component>("MinigameTrigger")
                             .Field("myMinigame", &MinigameTrigger::myMinigame)
                             .Field("triggerType", &MinigameTrigger::triggerType)
                             .Field("EnableArrowDir", &MinigameTrigger::EnableArrowDir)
                             .Field("ArrowDirection", &MinigameTrigger::ArrowDirection);

}  // namespace zot
