/*
 * Runs a level as a chain of named logic items, one of them current at a time. Start gathers the
 * scene's items by type, puts the heroes at the start item and calls GoTo, which ends the current
 * item, finds the next by object name and executes it. An item moves the level on through Leave,
 * which calls GoTo again, so items that pass straight on nest their calls. The links are plain
 * strings, so two checks at start log broken names and endless circles. The checkpoint name is
 * static and outlives the runner of one level. DebugLogic keeps and prints a trail of item names.
 */
#include "game/levels/logic/LevelLogic.h"

#include <algorithm>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/core/StoryBoard.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/ZotVARS.h"
#include "game/devtools/Cheats.h"
#include "game/devtools/StateDump.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LBossFight.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/props/Placement.h"
#include "game/save/GameConfig.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace zot {

// Read by Start to choose where the level begins and written by triggers that are checkpoints.
// Being static, it is still there when the scene is loaded again.
std::string LevelLogic::currentCheckpoint = std::string(ZotCONSTS::TR_START);
std::string LevelLogic::currentLogicItemName;

namespace {
std::vector<std::function<void()>>& StartOverHooks() {
    // Built on first use, so code that registers a hook while other statics are still being
    // initialised finds the list ready.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

// Hooks are kept for good and run in the order they were added; one added twice runs twice.
void LevelLogic::OnStartOver(std::function<void()> forget) { StartOverHooks().push_back(std::move(forget)); }

void LevelLogic::StartOver() {
    // Reset before the hooks run, so they already see the start checkpoint.
    currentCheckpoint = std::string(ZotCONSTS::TR_START);
    for (const auto& forget : StartOverHooks()) forget();
}

// The comma expression turns the registration into a value, so it happens while the program's
// statics are initialised.
static const bool kReset = (eng::Statics::Register([] {
                                LevelLogic::currentCheckpoint = std::string(ZotCONSTS::TR_START);
                                LevelLogic::currentLogicItemName.clear();
                            }),
                            true);

// ---- LogicItem ----

LevelLogic* LogicItem::logic() const {
    // The runner may come later in the scene than the item, so a miss at creation is looked up again.
    if (_logic == nullptr) _logic = LevelLogic::Instance();
    // Null when the scene has no runner, so callers test the result.
    return _logic.Get();
}

void LogicItem::Awake() {
    // Searches the world instead of asking Instance, because the runner sets instance_ only in its
    // Start.
    _logic = eng::World::FindFirst<LevelLogic>();
    // The marker that shows the item in the editor is not part of the level.
    if (eng::Renderer* r = GetComponent<eng::Renderer>()) r->SetEnabled(false);
}

// Activation comes first, so an object named in both lists ends up inactive. Empty and destroyed
// entries are skipped.
void LogicItem::ActiveteDeactivateItems() {
    for (auto& o : ActivateObjects)
        if (o != nullptr) o->SetActive(true);
    for (auto& o : DeactivateObjects)
        if (o != nullptr) o->SetActive(false);
}

// Does nothing without a runner; isEnabled then stays as it was. The base part of every item's
// turn, which derived items call from their own Execute.
void LogicItem::Execute() {
    LevelLogic* runner = logic();
    if (!runner) return;
    if (ActivateDeactivateOnExecute) ActiveteDeactivateItems();
    // A time scale changed during an earlier item does not carry on into this one.
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    LogicEvents.OnExecute.Raise();
    // Whatever the arrow pointed at belonged to the item before; a trigger that wants it shows it again.
    if (HUDArrowDirection* arrow = runner->arrow()) arrow->Hide();
    // Must come before the pass-through: Leave sets isEnabled to !DisableOnExit, and enabling
    // afterwards would leave an item watching that the level has already passed.
    isEnabled = true;
    if (!GoOnEnable.empty()) Leave(GoOnEnable, ": GoOnEnable->");
    // Camera steps come after a pass-through on purpose: the item passed to may set its own first.
    if (CameraManager* cm = CameraManager::existing()) {
        // When A passes straight on to B, B's whole Execute, camera steps included, runs inside
        // A's Leave. A's steps come after it, so A's zoom is the last one asked for, and so is its
        // area if CamArea is set.
        if (CamArea != nullptr && CamArea.Get() != cm->GetArea()) cm->SetArea(CamArea.Get());
        // There is no neutral choice: an item without CameraZoomIn asks for the zoom out.
        if (CameraZoomIn) cm->ZoomIn(2, true);
        else cm->ZoomOut(2, true);
    }
}

void LogicItem::End() { LogicEvents.OnEnd.Raise(); }

// Common way out of an item. A given move step replaces the direct GoTo, which is how a trigger
// fades before it jumps; target is then used for the log line alone.
void LogicItem::Leave(const std::string& target, std::string_view logPiece, void (LogicItem::*move)()) {
    // Set before the jump, because GoTo executes the next item before it returns. If the chain
    // comes back to this item, its Execute enables it again, and a later write here would switch
    // it off.
    isEnabled = !DisableOnExit;
    ActiveteDeactivateItems();
    const std::string name = gameObject()->name();
    if (move) {
        (this->*move)();
    } else if (LevelLogic* runner = logic()) {
        runner->GoTo(target);
    }
    // Logged after the jump, so a chain reads from its end: for A to B to C, the line for B's exit
    // comes out before the line for A's.
    eng::Log::Info(name + std::string(logPiece) + target);
}

// ---- LevelLogic ----

LevelLogic* LevelLogic::Instance() { return instance_.Get(); }

// Rebuilds the lists that GoTo and both checks search. Items without a logic type are left out,
// and an item whose class does not fit its type is skipped by the cast.
void LevelLogic::Gather() {
    cutscenes.clear();
    enemygroups.clear();
    minigames.clear();
    triggers.clear();
    bossFights.clear();
    for (LogicItem* item : eng::World::FindAll<LogicItem>()) {
        const auto type = item->logicItemType();
        if (!type) continue;
        switch (*type) {
            case LogicItemType::CUTSCENE: cutscenes.emplace_back(item); break;
            case LogicItemType::ENEMYGROUP:
                if (auto* g = dynamic_cast<LEnemyGroup*>(item)) enemygroups.emplace_back(g);
                break;
            case LogicItemType::MINIGAME:
                if (auto* m = dynamic_cast<LMinigame*>(item)) minigames.emplace_back(m);
                break;
            case LogicItemType::BOSSFIGHT:
                if (auto* b = dynamic_cast<LBossFight*>(item)) bossFights.emplace_back(b);
                // A boss fight that is also a trigger goes into both lists. CheckLogic and the
                // loop check therefore walk triggers and leave bossFights out; adding it there
                // would report each such fight as a duplicate name.
                [[fallthrough]];
            case LogicItemType::TRIGGER:
                if (auto* t = dynamic_cast<LTrigger*>(item)) triggers.emplace_back(t);
                break;
        }
    }
    arrowDirection = HUDArrowDirection::Instance();
}

// The order matters: the lists must be filled before GoTo can find anything, and the heroes must
// stand at the start before its item executes, or a trigger could judge them by their old places.
void LevelLogic::Start() {
    instance_ = this;
    StartRoutine(FadeIn());
    Gather();

    // Direct play begins at startNode; otherwise the last checkpoint decides.
    const std::string startName = PlayerManager::isDirectPlay ? startNode : currentCheckpoint;
    eng::GameObject* start = startName.empty() ? nullptr : eng::World::FindByName(startName);
    if (!start) {
        // The level still goes on to GoTo, which logs its own error if no item has the name
        // either.
        eng::Log::Error("START GO NOT FOUND startNode:" + startNode + " currentCheckPoint:" + currentCheckpoint);
    } else {
        PlaceHeroes(start);
    }
    // With no current item, the first GoTo ends nothing.
    currentLogicItem_ = nullptr;
    GoTo(startName);
    // Black after the start item, whatever it did to the screen: the fade routine brings the picture in
    // a second later.
    if (CameraManager* cm = CameraManager::existing()) cm->FadeBlack();
    CheckLogic();
    CheckPassThroughLoops();
}

// Moves heroes and camera to the start in one step. Navigation, the clamps and the camera's area
// and targets are switched off first, since each could pull something back during the move, and
// are given back once all stand in place.
void LevelLogic::PlaceHeroes(eng::GameObject* start) {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* quab = lm ? lm->quab.Get() : nullptr;
    Character* orvanel = lm ? lm->orvanel.Get() : nullptr;
    const eng::Vec3 p = start->transform()->position();
    // The heroes' camera clamps would pull them back into the picture the camera leaves.
    auto clamps = [&](bool on) {
        for (Character* hero : {quab, orvanel})
            if (auto* clamp = hero ? hero->GetComponent<ClampInCameraArea>() : nullptr) clamp->SetEnabled(on);
    };
    if (quab) quab->ToggleNavMeshAgent(false);
    if (orvanel) orvanel->ToggleNavMeshAgent(false);
    clamps(false);

    CameraManager* cm = CameraManager::existing();
    if (cm) {
        // Kept so that the same area can be set again after the camera has jumped.
        previousArea = cm->GetArea();
        cm->SetArea(nullptr);
        cm->FollowObjects({}, 1);
        if (eng::Transform* handler = cm->gameCameraHandler()) {
            eng::Vec3 h = handler->position();
            // Only x jumps to the start; the handler keeps its height and depth.
            h.x = p.x;
            handler->SetPosition(h);
        }
    }
    // The tied pair starts where the level does; heroes riding inside it stay at its centre, the others
    // stand beside the start.
    Character* both = nullptr;
    if (DoubleCharactersManager* tied = DoubleCharactersManager::instance()) both = tied->GetCharacter();
    if (both) {
        both->ToggleNavMeshAgent(false);
        both->transform()->SetPosition(p);
        both->ToggleNavMeshAgent(true);
    }
    const auto place = [&](Character* hero, const eng::Vec3& at) {
        if (!hero) return;
        // A hero parented to the pair is set to local zero, since a world position would pull it
        // off the pair's centre.
        if (both && hero->transform()->parent() == both->transform()) hero->transform()->SetLocalPosition({});
        else hero->transform()->SetPosition(at);
    };
    // With the start at x = 10, quab stands at 7 and orvanel at 6, one unit further along z. Both
    // are left of the start, so a GoOnPassX trigger there is not passed at once.
    place(quab, {p.x - 3, p.y, p.z});
    place(orvanel, {p.x - 4, p.y, p.z + 1});
    if (quab) quab->ToggleNavMeshAgent(true);
    if (orvanel) orvanel->ToggleNavMeshAgent(true);
    clamps(true);

    if (cm) {
        std::vector<eng::Ref<eng::Transform>> targets = cm->heroMidPoints;
        // Without prepared mid points the camera follows the heroes themselves.
        if (targets.empty()) {
            if (quab) targets.emplace_back(quab->transform());
            if (orvanel) targets.emplace_back(orvanel->transform());
        }
        cm->FollowObjects(targets, 1);
        cm->SetArea(previousArea.Get());
        clamps(true);
    }
    // Lets the start trigger switch its checkpoint objects. This happens on each start at a
    // trigger, the first one of the level included.
    if (LTrigger* t = start->GetComponent<LTrigger>()) t->OnCheckpointIsLoaded();
}

eng::Routine LevelLogic::FadeIn() {
    // The wait lets Start finish and set the screen black before the picture comes in.
    co_await eng::Seconds(1.0f);
    if (CameraManager* cm = CameraManager::existing()) cm->FadeIn(1);
}

// Moves the level to the named item and executes it before returning. The result is the item asked
// for, which need not be the current one any more if it passed straight on. Null means the name
// was not found or the depth limit was reached.
LogicItem* LevelLogic::GoTo(const std::string& name) {
    // Items that pass straight on to each other in a circle would never return; the check at start
    // names them, and this stops the chain instead of exhausting the stack.
    if (goToDepth_ >= kMaxGoToDepth) {
        eng::Log::Error("LOGIC LOOP: stopped at (" + name + "), items pass straight on in a circle");
        return nullptr;
    }
    // Counts calls inside calls, not jumps in total. The destructor takes the count back on every
    // return, so a jump made later from an Update starts from 0 again.
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } depth(goToDepth_);
    LogicItem* current = currentLogicItem_.Get();
    const std::string from = current ? current->gameObject()->name() : std::string();
    // OnEnd is raised before the search, so it also comes when the next name turns out to be
    // missing.
    if (current) current->End();
    currentLogicItemName = name;

    LogicItem* found = nullptr;
    // The first match by exact name wins, and the lists are searched in the order of the calls
    // below. A name used twice would leave the later item out of reach.
    auto search = [&](const auto& list) {
        if (found) return;
        for (const auto& item : list) {
            if (item != nullptr && item->gameObject()->name() == name) {
                found = item.Get();
                return;
            }
        }
    };
    search(cutscenes);
    search(enemygroups);
    search(bossFights);
    search(minigames);
    search(triggers);
    if (!found) {
        // The ended item stays current, but nothing moves the level on from it any more.
        if (!name.empty()) {
            LogicItem* stands = currentLogicItem_.Get();
            eng::Log::Error("LOGIC: no item (" + name + ") to go to; the level stands at (" +
                            (stands ? stands->gameObject()->name() : std::string()) + ")");
        }
        return nullptr;
    }
    // Set before Execute, so that a GoTo made from inside it ends this item and not the one
    // before.
    currentLogicItem_ = found;
    StateDump::NoteLogicItem(name, from);
    // An item that passes straight on calls GoTo again from in here; the inner item becomes current.
    found->Execute();
    return found;
}

// Checks names first, then links, then groups that lead back to themselves. It stops at the first
// fault, so mending one may bring up another. Start does not use the result: the level runs on and
// the log carries the message.
bool LevelLogic::CheckLogic() {
    names_.clear();
    std::vector<LogicItem*> checked;
    auto add = [&](const auto& list) {
        for (const auto& item : list) {
            if (item == nullptr) continue;
            // All names must be in before the first link is checked, since logicItemExists
            // searches this list and a link may point to an item gathered later.
            names_.push_back(item->gameObject()->name());
            checked.push_back(item.Get());
        }
    };
    add(cutscenes);
    add(enemygroups);
    add(minigames);
    add(triggers);

    for (std::size_t i = 0; i < names_.size(); ++i) {
        for (std::size_t j = i + 1; j < names_.size(); ++j) {
            if (names_[i] == names_[j]) {
                eng::Log::Error("LOGIC CHECK: Logic levels with same name (" + names_[i] + ") found");
                return false;
            }
        }
    }
    std::vector<const std::string*> links;
    for (LogicItem* item : checked) {
        links.clear();
        // The item hands out pointers to its own link strings, so nothing is copied. Empty links
        // mean an unused exit and pass the check.
        item->LinksToCheck(links);
        for (const std::string* link : links) {
            if (link->empty() || logicItemExists(*link)) continue;
            eng::Log::Error(std::string(item->checkPrefix()) + item->gameObject()->name() +
                            " contains an inconsistent link (" + *link + ")");
            return false;
        }
    }
    // A group whose way out leads back to itself is executed again with its enemies all down, and again,
    // and never lets the level go on.
    for (const auto& group : enemygroups) {
        if (group == nullptr) continue;
        const std::string& name = group->gameObject()->name();
        for (const std::string* exit : {&group->GoOnKillAll, &group->GoOnKillAtLeast}) {
            if (*exit != name) continue;
            eng::Log::Error(std::string(group->checkPrefix()) + name + " leads back to itself when beaten (" + name +
                            "): the group could never end");
            return false;
        }
    }
    return true;
}

// Follows GoOnEnable alone, as the other links wait for something to happen. Each item is tried as
// the start of a chain, and a chain ends where a link finds no item.
bool LevelLogic::CheckPassThroughLoops() const {
    // Searches the lists in GoTo's order, so the walk meets the same item the level would even
    // when a name is used twice.
    auto find = [this](const std::string& name) -> LogicItem* {
        for (const auto& i : cutscenes)
            if (i != nullptr && i->gameObject()->name() == name) return i.Get();
        for (const auto& i : enemygroups)
            if (i != nullptr && i->gameObject()->name() == name) return i.Get();
        for (const auto& i : bossFights)
            if (i != nullptr && i->gameObject()->name() == name) return i.Get();
        for (const auto& i : minigames)
            if (i != nullptr && i->gameObject()->name() == name) return i.Get();
        for (const auto& i : triggers)
            if (i != nullptr && i->gameObject()->name() == name) return i.Get();
        return nullptr;
    };
    std::vector<LogicItem*> all;
    for (const auto& i : cutscenes) all.push_back(i.Get());
    for (const auto& i : enemygroups) all.push_back(i.Get());
    for (const auto& i : minigames) all.push_back(i.Get());
    for (const auto& i : triggers) all.push_back(i.Get());
    for (LogicItem* first : all) {
        if (!first) continue;
        std::vector<LogicItem*> chain{first};
        std::string path = first->gameObject()->name();
        for (LogicItem* next = find(first->GoOnEnable); next; next = find(next->GoOnEnable)) {
            path += " -> " + next->gameObject()->name();
            if (next == first) {
                eng::Log::Error("LOGIC CHECK: items pass straight on in a loop (" + path + ")");
                return false;
            }
            // With A to B, B to C and C to B, the walk from A meets B again and stops here, or it
            // would not end. The walk from B then reports B -> C -> B.
            if (std::find(chain.begin(), chain.end(), next) != chain.end()) break;  // a loop not through `first`
            chain.push_back(next);
        }
    }
    return true;
}

// Searches the names of the last CheckLogic run, not the scene, so before that run no name exists.
bool LevelLogic::logicItemExists(std::string_view name) const {
    for (const std::string& n : names_)
        if (n == name) return true;
    return false;
}

// Writes the unlock to the config and saves it at once. Nothing is changed when the scene has no
// level entry, the entry has no checkpoints or none of them has this name, so a start trigger need
// not be listed.
void LevelLogic::UnlockLevelCheckPointByName(const std::string& name) {
    eng::Log::Info(" UNLOCK CHEKPOINT " + name);
    GameConfig* config = GameConfig::instance();
    GameConfig::Level* level = config ? config->GetLevelBySceneName(StoryBoard::GetCurrentSceneName()) : nullptr;
    if (!level || level->checkpoints.empty()) return;
    GameConfig::LevelCheckpoint* cp = level->GetCheckPointByName(name);
    if (!cp) return;
    cp->unlocked = true;
    config->Save();
    eng::Log::Info(" UNLOCK CHEKPOINT DONE");
}

// ---- DebugLogic ----

void DebugLogic::Awake() {
    logicItemSequence.clear();
    executedLogicItems.clear();
}

// Keeps the trail twice: as one line of text to read and as a list whose names PrintLogicDebug
// looks up. An item passed twice stands in both twice.
void DebugLogic::go(const std::string& itemName) {
    logicItemSequence += " -> " + itemName;
    executedLogicItems.push_back(itemName);
}

// Searches the scene afresh and returns the first item of that name, or null if it is gone.
LogicItem* DebugLogic::getItem(std::string_view name) {
    for (LogicItem* item : eng::World::FindAll<LogicItem>())
        if (item->gameObject()->name() == name) return item;
    return nullptr;
}

void DebugLogic::PrintTriggerInfo(LTrigger* trigger) {
    if (trigger) trigger->DebugInfo();
}

void DebugLogic::PrintEnemyGroupInfo(LEnemyGroup* group) {
    if (group) group->DebugInfo();
}

void DebugLogic::PrintCutsceneInfo(LCutscene* item) {
    if (item) item->DebugInfo();
}

void DebugLogic::Update() {
    if (Cheats::OnLog()) PrintLogicDebug();
}

// Adds the length of the wave's chain to nOrde, so calls for several waves sum up: chains of 3 and
// 2 raise it by 5.
void DebugLogic::getnumOrde(LEnemyGroupHorde* wave) { nOrde += static_cast<int>(LEnemyGroupHorde::Chain(wave).size()); }

void DebugLogic::PrintLogicDebug() {
    eng::Log::Info("**********LOGIC DEBUG**********");
    eng::Log::Info(logicItemSequence);
    for (const std::string& name : executedLogicItems) {
        LogicItem* item = getItem(name);
        // Each cast gives null for another kind of item, and for a name that is no longer found,
        // so such entries print nothing. A boss fight that is a trigger prints through the first
        // line.
        if (auto* t = dynamic_cast<LTrigger*>(item)) t->DebugInfo();
        if (auto* g = dynamic_cast<LEnemyGroup*>(item)) g->DebugInfo();
        if (auto* c = dynamic_cast<LCutscene*>(item)) c->DebugInfo();
    }
}

// These strings name the item types in data; changing one breaks data that uses the old name.
static const bool kEnums =
    (eng::RegisterEnum<LogicItemType>("LogicItemType", {{"CUTSCENE", LogicItemType::CUTSCENE},
                                                        {"ENEMYGROUP", LogicItemType::ENEMYGROUP},
                                                        {"MINIGAME", LogicItemType::MINIGAME},
                                                        {"TRIGGER", LogicItemType::TRIGGER},
                                                        {"BOSSFIGHT", LogicItemType::BOSSFIGHT}}),
     true);

static const auto kRegEvents = eng::RegisterRecord<LogicItemEvents>("LogicItemEvents")
                                   .Field("OnExecute", &LogicItemEvents::OnExecute)
                                   .Field("OnEnd", &LogicItemEvents::OnEnd);

static const auto kRegNode = eng::RegisterRecord<LogicItemNode>("LogicItemNode")
                                 .Field("name", &LogicItemNode::name)
                                 .Field("type", &LogicItemNode::type)
                                 .Field("exit1", &LogicItemNode::exit1)
                                 .Field("exit2", &LogicItemNode::exit2)
                                 .Field("exit3", &LogicItemNode::exit3)
                                 .Field("exit4", &LogicItemNode::exit4)
                                 .Field("exit5", &LogicItemNode::exit5);

static const auto kRegItem = eng::Register<LogicItem, eng::Component>("LogicItem")
                                 .Field("DisableOnExit", &LogicItem::DisableOnExit)
                                 .Field("GoOnEnable", &LogicItem::GoOnEnable)
                                 .Field("CamArea", &LogicItem::CamArea)
                                 .Field("CameraZoomIn", &LogicItem::CameraZoomIn)
                                 .Field("ActivateObjects", &LogicItem::ActivateObjects)
                                 .Field("DeactivateObjects", &LogicItem::DeactivateObjects)
                                 .Field("ActivateDeactivateOnExecute", &LogicItem::ActivateDeactivateOnExecute)
                                 .Field("LogicEvents", &LogicItem::LogicEvents)
                                 .Method("ActiveteDeactivateItems", &LogicItem::ActiveteDeactivateItems)
                                 .Method("DisableLogicItem", &LogicItem::DisableLogicItem);

// After the items, so that every item of a loaded level has started before the runner executes one.
static const auto kRegLogic = eng::Register<LevelLogic, eng::Component>("LevelLogic")
                                  .Order(200)
                                  .Field("startNode", &LevelLogic::startNode)
                                  .Field("logicItems", &LevelLogic::logicItems);

static const auto kRegDebug = eng::Register<DebugLogic, eng::Component>("DebugLogic")
                                  .Field("logicItemSequence", &DebugLogic::logicItemSequence)
                                  .Method("go", &DebugLogic::go);

}  // namespace zot
