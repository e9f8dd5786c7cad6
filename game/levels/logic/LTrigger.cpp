/*
 * Waits, as one step in the level's order, for something to happen and then moves the level on by
 * the matching exit. Execute switches the watching on through the base class, points the HUD arrow
 * and records checkpoints. From then on Update looks at the heroes' positions and the timeout, the
 * collider callbacks look at who comes and goes, and a device on the same object reports its use.
 * Exits other than the device's go through Leave, which settles isEnabled before the jump.
 * LEndLevel completes the level or returns to the menu when its turn comes.
 */
#include "game/levels/logic/LTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/core/StoryBoard.h"
#include "game/core/platform/Achievements.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace zot {
namespace {

// True gives quab, false gives orvanel. The result is null without a level manager or when that
// hero is not set, so callers test it.
Character* Hero(bool heavy) {
    if (!LevelManager::exists()) return nullptr;
    LevelManager* lm = LevelManager::instance();
    return heavy ? lm->quab.Get() : lm->orvanel.Get();
}

// The object a contact is about: the body's object when the collider belongs to one.
eng::GameObject* Examined(eng::Collider* c) {
    if (!c) return nullptr;
    if (eng::RigidBody* b = c->attachedBody()) return b->gameObject();
    return c->gameObject();
}

}  // namespace

void LTrigger::Awake() {
    LogicItem::Awake();
    _gameInstance = Game::exists() ? Game::instance() : nullptr;
    // A device on the trigger's own object is its press-action exit. Held weakly: the trigger may go
    // before the device does.
    if (InteractiveItem* device = GetComponent<InteractiveItem>()) {
        device->OnEnd.Add([self = eng::Ref<LTrigger>(this)](InteractiveItem* used) {
            if (LTrigger* t = self.Get()) t->OnInteraction(used);
        });
    }
}

HUDArrowDirection* LTrigger::Arrow() const {
    LevelLogic* runner = logic();
    return runner ? runner->arrow() : nullptr;
}

// Gate for Update and both collider callbacks. While the game is paused no exit is taken from them
// and the timeout stands still.
bool LTrigger::Watching() const { return isEnabled && !Game::isPaused(); }

void LTrigger::LinksToCheck(std::vector<const std::string*>& out) const {
    out.push_back(&GoOnEnable);
    out.push_back(&GoOnEnter);
    out.push_back(&GoOnLeave);
    out.push_back(&GoOnPressAction);
    out.push_back(&GoOnTimeout);
}

// The base step comes first because it hides the arrow; showing it before that call would be
// undone. With both GoOnEnter and GoOnPressAction set, the second block overwrites the direction
// and target of the first.
void LTrigger::Execute() {
    LogicItem::Execute();
    if (HUDArrowDirection* arrow = enableHUDArrow ? Arrow() : nullptr) {
        if (!GoOnEnter.empty()) {
            arrow->target = nullptr;
            arrow->direction = DefaultDirection;
            arrow->Show(enableArrowSound);
        }
        // A device to use wins over the way on: the arrow points down at the trigger itself.
        if (!GoOnPressAction.empty()) {
            arrow->direction = DIRECTION::DOWN;
            arrow->target = transform();
            arrow->Show(enableArrowSound);
        }
    }
    const std::string name = gameObject()->name();
    // Without Options the difficulty counts as 1, which the medium checkpoint accepts.
    const int difficulty = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    // An easy checkpoint counts at difficulty 0, a medium one at 1 and 2. These set the restart
    // point for this run of the program but unlock nothing; only the isLevelCheckpoint branch
    // below also writes the unlock to the config.
    if ((isEasyCheckpoint && difficulty == 0) || (isMediumCheckpoint && (difficulty == 1 || difficulty == 2)))
        LevelLogic::currentCheckpoint = name;
    // The start trigger is a level checkpoint whatever its field says.
    if (name == ZotCONSTS::TR_START) isLevelCheckpoint = true;
    if (isLevelCheckpoint) {
        LevelLogic::currentCheckpoint = name;
        LevelLogic::UnlockLevelCheckPointByName(name);
    }
}

void LTrigger::OnCheckpointIsLoaded() {
    for (auto& o : DisableOnCheckPointStart)
        if (o != nullptr) o->SetActive(false);
    for (auto& o : EnableOnCheckPointStart)
        if (o != nullptr) o->SetActive(true);
}

// The move step that EnterBy hands to Leave. With fadeOnSwitchState the jump comes one second
// later, when the fade out is over; isEnabled and the object lists have been settled by then, so
// only the GoTo is late.
void LTrigger::_GoOnEnter() {
    if (!fadeOnSwitchState) {
        if (LevelLogic* runner = logic()) runner->GoTo(GoOnEnter);
        return;
    }
    if (CameraManager* cm = CameraManager::existing()) cm->FadeOut(1);
    // Called by name, so the string has to match the DelayedGoTo method registered at the end of
    // the file.
    Invoke("DelayedGoTo", 1.0f);
}

void LTrigger::DelayedGoTo() {
    if (LevelLogic* runner = logic()) runner->GoTo(GoOnEnter);
}

void LTrigger::EnterBy(std::string_view logPiece) {
    // Leave takes a pointer to a LogicItem method. The cast down from LTrigger's method holds
    // because the object it is called on is this trigger.
    Leave(GoOnEnter, logPiece, static_cast<void (LogicItem::*)()>(&LTrigger::_GoOnEnter));
}

void LTrigger::Update() {
    if (!Watching()) return;
    if (enableHUDArrow && forceArrowPosition != nullptr)
        if (HUDArrowDirection* arrow = Arrow()) arrow->target = forceArrowPosition;
    Character* quab = Hero(true);
    Character* orvanel = Hero(false);
    const float x = transform()->position().x;
    // Returns false for a missing hero and leaves out alone, so the 0 that qx and ox start with is
    // not taken for a position.
    auto heroX = [](Character* c, float& out) {
        if (!c) return false;
        out = c->transform()->position().x;
        return true;
    };
    float qx = 0, ox = 0;
    const bool hasQ = heroX(quab, qx), hasO = heroX(orvanel, ox);
    // One hero past the line is enough, and standing exactly on it does not count. With the
    // trigger at x = 10 and the heroes at 9.5 and 10.2, GoOnPassX leaves by GoOnEnter.
    if (GoOnPassX && !GoOnEnter.empty() && ((hasO && ox > x) || (hasQ && qx > x))) EnterBy(": GoOnPassX->");
    if (GoOnPassXLeft && !GoOnEnter.empty() && ((hasO && ox < x) || (hasQ && qx < x))) EnterBy(": GoOnPassXLeft->");
    if (!GoOnTimeout.empty()) {
        // Adds up frame time while the trigger is watching. The exit comes in the first frame
        // where the sum is above timeout, not equal to it, and the count then starts again from 0.
        t += eng::Time::Delta();
        if (t > timeout) {
            t = 0;
            Leave(GoOnTimeout, ": GoOnTimeout->");
        }
    }
}

void LTrigger::OnTriggerEnter(eng::Collider* other) {
    if (!Watching() || GoOnEnter.empty()) return;
    // In the two-hero modes the contact must be a hero's own object; IsPlayer is not asked. With
    // NeedsBothPlayersEnter alone a hero's flag survives walking out, so quab may enter and leave
    // before orvanel comes. With NeedsBothPlayersStayIn, OnTriggerExit takes the flag back and
    // both must be inside together.
    if (NeedsBothPlayersEnter || NeedsBothPlayersStayIn) {
        eng::GameObject* go = Examined(other);
        Character* quab = Hero(true);
        Character* orvanel = Hero(false);
        bool goOn = false;
        if (quab && go == quab->gameObject()) {
            _quabInTrigger = true;
            goOn = _orvanelInTrigger;
        } else if (orvanel && go == orvanel->gameObject()) {
            _orvanelInTrigger = true;
            goOn = _quabInTrigger;
        }
        if (!goOn) return;
        EnterBy(": GoOnEnter->");
        // A trigger that stays enabled after its exit starts over and needs both heroes to enter
        // again.
        if (isEnabled) _quabInTrigger = _orvanelInTrigger = false;
        return;
    }
    if (IsPlayer(other)) EnterBy(": GoOnEnter->");
}

void LTrigger::OnTriggerExit(eng::Collider* other) {
    if (!Watching()) return;
    if (NeedsBothPlayersStayIn) {
        eng::GameObject* go = Examined(other);
        if (Character* o = Hero(false); o && go == o->gameObject()) _orvanelInTrigger = false;
        if (Character* q = Hero(true); q && go == q->gameObject()) _quabInTrigger = false;
    }
    // Whoever walks away from the device is shown it again.
    if (!GoOnPressAction.empty())
        if (HUDArrowDirection* arrow = Arrow()) arrow->Show(enableArrowSound);
    if (!GoOnLeave.empty() && IsPlayer(other)) Leave(GoOnLeave, ": GoOnLeave->");
}

// Looks for a Character on the body's object first, then on the collider's own. The commander
// decides the rest: a player's counts, a CPU's only with triggerableFromPlayerAI and the GOOD
// faction. With no commander both casts give null and the answer is false.
bool LTrigger::IsPlayer(eng::Collider* collider) const {
    eng::GameObject* go = Examined(collider);
    Character* c = go ? go->GetComponent<Character>() : nullptr;
    if (!c && collider) c = collider->gameObject()->GetComponent<Character>();
    if (!c) return false;
    CharacterCommander* comm = c->commander.Get();
    if (dynamic_cast<CharacterCommander_PLAYER*>(comm)) return true;
    if (triggerableFromPlayerAI && dynamic_cast<CharacterCommander_CPU*>(comm))
        return c->faction == Character::Faction::GOOD;
    return false;
}

void LTrigger::OnInteraction(InteractiveItem*) {
    // A use before the trigger's turn (or after it) must not jump the level's order, nor use the device
    // up: it stays for when the trigger is watching.
    if (!isEnabled) return;
    // Settled before the GoTo, as in Leave: if the exit leads back here, Execute switches the
    // trigger on again and that must stand.
    isEnabled = !DisableOnExit;
    ActiveteDeactivateItems();
    // Hidden before the jump, so that an arrow shown by the next item is not taken away.
    if (HUDArrowDirection* arrow = Arrow()) arrow->Hide();
    if (LevelLogic* runner = logic()) runner->GoTo(GoOnPressAction);
    eng::Log::Info(gameObject()->name() + ": GoOnPressAction->" + GoOnPressAction);
    // The device serves this once only.
    if (InteractiveItem* device = GetComponent<InteractiveItem>()) eng::Destroy(device);
}

void LTrigger::DebugInfo() const {
    eng::Log::Info("--->" + gameObject()->name() + ":  IsEnabled: " + (isEnabled ? "true" : "false"));
    eng::Log::Info("GoOnEnter: " + GoOnEnter + "  ---  GoOnLeave: " + GoOnLeave +
                   " --- GoOnPressAction: " + GoOnPressAction + " --- GoOnTimeout: " + GoOnTimeout);
    eng::Log::Info(std::string("GoOnPassX: ") + (GoOnPassX ? "True" : "False"));
    eng::Log::Info(std::string("GoOnPassXLeft: ") + (GoOnPassXLeft ? "True" : "False"));
}

// The menu branch returns before LTrigger::Execute, so no checkpoint is recorded and no exit is
// watched. Otherwise the complete state is entered first and the item then works as an ordinary
// trigger.
void LEndLevel::Execute() {
    if (loadMainMenuInsteadOfNextLevel) {
        StoryBoard::BackToMainMenu();
        return;
    }
    if (Game* game = Game::exists() ? Game::instance() : nullptr) game->LevelCompleteState();
    LTrigger::Execute();
}

// The direction enum is LTrigger::DIRECTION, HUDArrowDirection's own, registered beside it.

static const auto kRegTrigger = eng::Register<LTrigger, LogicItem>("LTrigger")
                                    .Field("GoOnPassX", &LTrigger::GoOnPassX)
                                    .Field("GoOnPassXLeft", &LTrigger::GoOnPassXLeft)
                                    .Field("NeedsBothPlayersEnter", &LTrigger::NeedsBothPlayersEnter)
                                    .Field("NeedsBothPlayersStayIn", &LTrigger::NeedsBothPlayersStayIn)
                                    .Field("GoOnEnter", &LTrigger::GoOnEnter)
                                    .Field("GoOnLeave", &LTrigger::GoOnLeave)
                                    .Field("GoOnPressAction", &LTrigger::GoOnPressAction)
                                    .Field("GoOnTimeout", &LTrigger::GoOnTimeout)
                                    .Field("timeout", &LTrigger::timeout)
                                    .Field("triggerableFromPlayerAI", &LTrigger::triggerableFromPlayerAI)
                                    .Field("enableHUDArrow", &LTrigger::enableHUDArrow)
                                    .Field("forceArrowPosition", &LTrigger::forceArrowPosition)
                                    .Field("DefaultDirection", &LTrigger::DefaultDirection)
                                    .Field("enableArrowSound", &LTrigger::enableArrowSound)
                                    .Field("fadeOnSwitchState", &LTrigger::fadeOnSwitchState)
                                    .Field("isLevelCheckpoint", &LTrigger::isLevelCheckpoint)
                                    .Field("isEasyCheckpoint", &LTrigger::isEasyCheckpoint)
                                    .Field("isMediumCheckpoint", &LTrigger::isMediumCheckpoint)
                                    .Field("DisableOnCheckPointStart", &LTrigger::DisableOnCheckPointStart)
                                    .Field("EnableOnCheckPointStart", &LTrigger::EnableOnCheckPointStart)
                                    .Method("OnCheckpointIsLoaded", &LTrigger::OnCheckpointIsLoaded)
                                    .Method("DelayedGoTo", &LTrigger::DelayedGoTo);

static const auto kRegEnd = eng::Register<LEndLevel, LTrigger>("LEndLevel")
                                .Field("loadMainMenuInsteadOfNextLevel", &LEndLevel::loadMainMenuInsteadOfNextLevel);

}  // namespace zot
