// The level manager: set-up of a level (player slots onto the heroes, the camera's heroes, gravity), the
// commander registry and the queries over it, the per-frame game-over rule.
#include "game/levels/runtime/LevelManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/Nav.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DebugGui.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/combat/Director.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/devtools/Cheats.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/runtime/SpacePartitioning.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/save/GameConfig.h"
#include "game/save/UserSaveObject.h"
#include "game/ui/prompts/HintManager.h"

namespace zot {
namespace {

using TT = CharacterStats::TARGET_TYPE;

// Also sweeps out entries whose commander is gone, so a removal tidies the whole list and not just
// the one entry asked for.
void Erase(LevelManager::CommanderList& list, const CharacterCommander* comm) {
    std::erase_if(list, [comm](const eng::Ref<CharacterCommander>& r) { return r.Get() == comm || r == nullptr; });
}

// A character without stats, or none at all, counts as an ordinary target, so callers need no null
// test of their own.
TT TargetType(Character* c) {
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    return s ? s->targetTypeForOtherAIs : TT::TO_ATTACK;
}

// Missing stats read as 1, not 0: a character whose stats are not there must not pass for dead and
// set off the game-over rule.
float Health(Character* c) {
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    return s ? s->health : 1.0f;
}

// False for a missing character. With a hero slot left empty, the two-hero rule in
// IsGameOverByRule therefore cannot come true.
bool NoHealth(Character* c) { return c && Health(c) <= 0.0f; }

bool ObjectActive(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// Rear slots for characters to be approached from behind, every slot otherwise.
void CollectSlots(Character* owner, LevelManager::SlotList& out) {
    // Appends to `out` and leaves clearing to the caller, which lets the slot queries gather the
    // slots of several opponents in one list.
    CharacterSlotsManager* m = owner ? owner->slots.Get() : nullptr;
    if (!m) return;
    const TT t = TargetType(owner);
    const auto& list = (t == TT::TO_AVOID || t == TT::TO_ATTACK_FROM_BACK) ? m->GetRearSlots() : m->GetSlots();
    out.insert(out.end(), list.begin(), list.end());
}

// Without a navigation mesh (test levels, menus) every slot counts as reachable. Only a complete path
// counts: a partial one ends short of the slot (a ledge the booker cannot climb), and booking it would
// leave the booker walking into the edge.
bool PathLeads(const eng::Vec3& from, const eng::Vec3& to) {
    if (!eng::Nav::HasMesh()) return true;
    eng::NavPath path;
    return eng::Nav::CalculatePath(from, to, path) && path.status == eng::NavPathStatus::Complete;
}

// Searches the direct children and takes the first one with the name. Without such a child the
// hero's own transform stands in, so a hero that exists gives the camera a point to follow.
eng::Transform* MidPointOf(Character* hero) {
    if (!hero) return nullptr;
    for (int i = 0; i < hero->transform()->childCount(); ++i) {
        eng::Transform* t = hero->transform()->GetChild(i);
        if (t->gameObject()->name() == "MidPoint") return t;
    }
    return hero->transform();
}

// The opponents query returns a reference, so its empty answer needs an object that outlives the
// call.
const LevelManager::CommanderList kNoCommanders;

}  // namespace

// Constructor and destructor are defined here, not in the header, because the header merely
// forward-declares HintManager. Destroying the unique_ptr to it needs the complete type, which
// this file includes.
LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

// Looks at the stored reference alone: no search and no creation. Code that must not bring a
// manager into being, such as a trigger area's exit, asks this before calling instance().
bool LevelManager::exists() { return instance_ != nullptr; }

// Not a plain getter: it can search the scene and create an object. The result is stored before
// the director is asked for, so a call from there back into this method would find the manager
// instead of starting another search.
LevelManager* LevelManager::instance() {
    LevelManager* lm = instance_.Get();
    if (!lm) lm = eng::World::FindFirst<LevelManager>();
    if (!lm) lm = eng::GameObject::Create("_LEVELMANAGER")->AddComponent<LevelManager>();
    instance_ = lm;
    Director::instance();
    return lm;
}

// ---- commanders ----

void LevelManager::AddCommander(CharacterCommander* comm) {
    if (!comm) return;
    // Comes before character() is read below, here as in RemoveCommander, because the character
    // decides which faction list is used.
    comm->CheckCharacter();
    if (HasCommander(comm)) return;
    commanders_.emplace_back(comm);
    // A commander without a character goes into the general list alone, so the faction queries do
    // not see it.
    if (Character* c = comm->character()) byFaction_[c->faction].emplace_back(comm);
}

void LevelManager::RemoveCommander(CharacterCommander* comm) {
    if (!comm) return;
    comm->CheckCharacter();
    Erase(commanders_, comm);
    // The list is chosen by the faction the character has at this moment. Code that changes a
    // character's faction has to keep this in mind, since AddCommander filed it under the faction
    // of that time.
    if (Character* c = comm->character()) Erase(byFaction_[c->faction], comm);
}

bool LevelManager::HasCommander(const CharacterCommander* comm) const {
    return comm && std::any_of(commanders_.begin(), commanders_.end(),
                               [comm](const eng::Ref<CharacterCommander>& r) { return r.Get() == comm; });
}

LevelManager::CommanderList LevelManager::GetAllCharacters(Character* ignoreCharacter) const {
    CommanderList out;
    out.reserve(commanders_.size());
    for (const auto& r : commanders_) {
        CharacterCommander* c = r.Get();
        if (!c) continue;
        // The test on `ignoreCharacter` itself matters: without it, a call that ignores nobody
        // would compare null with null and drop the commanders that have no character.
        if (ignoreCharacter && c->character() == ignoreCharacter) continue;
        out.push_back(r);
    }
    return out;
}

const LevelManager::CommanderList& LevelManager::GetOppositeCharacters(Character* character) {
    if (!character) return kNoCommanders;
    if (TargetType(character) == TT::TO_ATTACK_FOR_ALL_FACTIONS) {
        // The next call for such a character overwrites this list, including calls made inside the
        // radius and slot queries. Copy it if it must last.
        allList_ = GetAllCharacters(character);
        return allList_;
    }
    // EVIL gets the GOOD list, and GOOD and any other faction get the EVIL list. Asking for a
    // missing faction creates an empty list, and as map elements stay where they are, the returned
    // reference remains valid while others are added.
    return byFaction_[character->faction == Character::Faction::EVIL ? Character::Faction::GOOD
                                                                     : Character::Faction::EVIL];
}

const LevelManager::CommanderList& LevelManager::GetOppositeCharacters(Character* character, float radius,
                                                                       CharacterStats::TAGS ignoreTag) {
    tempList_.clear();
    if (!character) return tempList_;
    const eng::Vec3 from = character->transform()->position();
    // The source is one of the faction lists or allList_, not tempList_, so filling tempList_
    // inside the loop does not disturb the walk.
    for (const auto& r : GetOppositeCharacters(character)) {
        CharacterCommander* comm = r.Get();
        Character* other = comm ? comm->character() : nullptr;
        if (!other) continue;
        CharacterStats* s = other->stats.Get();
        if (s && s->HasTag(ignoreTag)) continue;
        if (other->IsIgnorable() || !ObjectActive(other)) continue;
        if (eng::Vec3::Distance(from, other->transform()->position()) < radius) tempList_.push_back(r);
    }
    return tempList_;
}

Character* LevelManager::GetFriend(Character* character) const {
    // A null character also yields quab, because the test for quab fails first.
    return character && character == quab.Get() ? orvanel.Get() : quab.Get();
}

// ---- area and slots ----

LevelManager::CharacterList LevelManager::GetCharactersInArea(const CommanderList& commandersToCheck,
                                                              const eng::Vec3& position, float radius,
                                                              int maxCharacterCount, Character* ignoreCharacter,
                                                              bool ignoreInvulnerables, bool returnAlsoIgnorable,
                                                              float zMulFactor) const {
    CharacterList out;
    // Raising the count to at least 1 before the cast keeps a negative value from turning into a
    // huge unsigned limit. A count of 0 or -3 gives one character.
    const std::size_t limit = static_cast<std::size_t>(std::max(maxCharacterCount, 1));
    // A copy: a character found here may be destroyed by the caller before the walk would end.
    const CommanderList walk = commandersToCheck;
    for (const auto& r : walk) {
        CharacterCommander* comm = r.Get();
        Character* c = comm ? comm->character() : nullptr;
        if (!c) continue;
        if (!returnAlsoIgnorable && c->IsIgnorable()) continue;
        // The walk stops at the limit, so the result holds the first matches in list order, not
        // the nearest ones. With a limit of 2 and three characters in range, the one registered
        // last is left out.
        if (out.size() >= limit) break;
        const eng::Vec3 p = c->GetPosition();
        // Height is a band of its own and plays no part in the distance below: at a point of
        // height 1, a character at 6 still passes and one at 6.1 does not.
        if (std::abs(p.y - position.y) > 5.0f) continue;
        if (c == ignoreCharacter) continue;
        CharacterStats* s = c->stats.Get();
        if (ignoreInvulnerables && s && s->isInvulnerable()) continue;
        const float dx = p.x - position.x;
        // A factor above 1 makes the area shallower in depth. With factor 2, a character 1.5 away
        // in z counts as 3 away, while 1.5 in x stays 1.5.
        const float dz = (p.z - position.z) * zMulFactor;
        const float d = std::sqrt(dx * dx + dz * dz);
        // The character's own radius widens the reach. With a body radius of 0.5 and `radius` 2, a
        // distance of 2.4 is inside and 2.5 is not. Without stats the body counts as a point.
        if (d < (s ? s->radius : 0.0f) + radius) out.emplace_back(c);
    }
    return out;
}

CharacterSlot* LevelManager::GetNearestOppositeFreeSlot(Character* character, CharacterSlot::Type type,
                                                        CharacterSlot* ignoreSlot) {
    // Works in two passes: gather the slots of the eligible opponents into the shared list, then
    // keep the nearest one that passes the filters. The slot is merely returned here; booking it
    // is left to the caller.
    slots_.clear();
    if (!character) return nullptr;
    for (const auto& r : GetOppositeCharacters(character)) {
        CharacterCommander* comm = r.Get();
        Character* other = comm ? comm->character() : nullptr;
        if (!other) continue;
        // While the director has every enemy go for the agile hero, the heavy hero offers no slots.
        if (Director::exists() && Director::instance()->makeEnemiesFollowOnlyOrvanel && other == quab.Get()) continue;
        if (dynamic_cast<CharacterState_DEAD*>(other->currentState())) continue;
        CollectSlots(other, slots_);
    }
    const eng::Vec3 from = character->GetPosition();
    CharacterSlot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& r : slots_) {
        CharacterSlot* slot = r.Get();
        if (!slot || slot->type != type || slot == ignoreSlot || !ObjectActive(slot)) continue;
        // FULL and OFF slots are out for everyone, the present holder included. What remains is
        // free, or booked and possibly open to a takeover below.
        if (slot->state() == CharacterSlot::State::FULL || slot->state() == CharacterSlot::State::OFF) continue;
        Character* owner = slot->owner();
        if (!owner || owner->IsIgnorable()) continue;
        // Applies to evil owners alone: a hero out of view can still be approached, while an enemy
        // out of view offers no slot.
        if (owner->faction == Character::Faction::EVIL && !owner->IsInView()) continue;
        const TT t = TargetType(owner);
        // Needed although CollectSlots has already looked at the target type: for TO_AVOID it
        // still delivers the rear slots, and BUSY gets the full set.
        if (t == TT::TO_AVOID || t == TT::BUSY) continue;
        const eng::Vec3 at = slot->GetPosition();
        if (!PathLeads(from, at)) continue;
        // Straight-line distance, squared to spare a root in the comparison. The path test above
        // decides whether a slot is reachable, but the length of the path does not count.
        const float s = (at - from).SqrLength();
        if (s >= bestDistance) continue;  // ties keep the earlier slot
        ISlotItem* holder = slot->GetItem();
        // True when the asking character holds this slot already. It then competes on distance
        // alone, so a character asking again can keep its place.
        const bool mine = holder == static_cast<ISlotItem*>(character);
        if (slot->state() == CharacterSlot::State::FREE || mine || !holder) {
            best = slot;
            bestDistance = s;
        } else if (holder->GetSlotDistance(slot) >= std::sqrt(s)) {
            // Taken over only from a booker who is no nearer to it.
            best = slot;
            // bestDistance holds squares, whereas the takeover test uses plain distances, hence
            // the root there. For a slot 3 away, s is 9: a holder at 4 loses it, a holder at
            // exactly 3 loses it too, and a holder at 2 keeps it, leaving the earlier best in
            // place.
            bestDistance = s;
        }
    }
    return best;
}

// Much looser than the nearest query: it does not filter by slot type, target type, view, path or
// the holder's distance. A booked slot can come back, so the caller must be ready to find another
// holder in it.
CharacterSlot* LevelManager::GetRandomOppositeFreeSlot(Character* character, CharacterSlot* ignoreSlot) {
    if (!character) return nullptr;
    SlotList all;
    for (const auto& r : GetOppositeCharacters(character)) {
        CharacterCommander* comm = r.Get();
        if (Character* other = comm ? comm->character() : nullptr) CollectSlots(other, all);
    }
    std::vector<CharacterSlot*> kept;
    for (const auto& r : all) {
        CharacterSlot* slot = r.Get();
        if (!slot || slot == ignoreSlot || !ObjectActive(slot)) continue;
        Character* owner = slot->owner();
        if (!owner || owner->IsIgnorable()) continue;
        const auto st = slot->state();
        if (st == CharacterSlot::State::FREE || st == CharacterSlot::State::BOOKED) kept.push_back(slot);
    }
    if (kept.empty()) return nullptr;
    // The list is known not to be empty here. The index relies on an exclusive upper bound: with 3
    // slots kept, it has to be 0, 1 or 2.
    return kept[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(kept.size())))];
}

// ---- enemies left ----

namespace {
// An enemy that was destroyed and one that is switched off both count as gone. Health is not
// looked at, so a beaten enemy counts for as long as its object stays active.
bool Standing(const eng::Ref<Character>& c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
}  // namespace

// Adds to the caller's count instead of setting it, so the group's own enemies can be counted
// first. With 2 in the group and waves of 3 and 4 standing, the total is 9.
void LevelManager::CountEnemiesInHorde(LEnemyGroupHorde* horde, int& count) {
    for (LEnemyGroupHorde* w : LEnemyGroupHorde::Chain(horde))
        for (const auto& e : w->enemies)
            if (Standing(e)) ++count;
}

int LevelManager::GetRemainingCharactersCountofCurrentHorde() const {
    LEnemyGroup* group = LEnemyGroup::current();
    if (!group) return 0;
    int count = 0;
    for (const auto& e : group->enemies)
        if (Standing(e)) ++count;
    CountEnemiesInHorde(group->nextHorde.Get(), count);
    return count;
}

int LevelManager::GetRemainingCharactersCountofCurrentHordeConsideringAlsoIgnorables() const {
    LEnemyGroup* group = LEnemyGroup::current();
    if (!group) return 0;
    int count = 0;
    for (const auto& e : group->enemies)
        if (Standing(e) && !e->IsIgnorable()) ++count;
    CountEnemiesInHorde(group->nextHorde.Get(), count);
    return count;
}
// Run first in Update, so readers of the field get a count taken once per frame instead of walking
// the group and its waves again.
void LevelManager::UpdateCaches() { enemiesCountOfCurrentLogicElement = GetRemainingCharactersCountofCurrentHorde(); }

// ---- minigame zones ----

void LevelManager::AddMinigameTrigger(MinigameTrigger* trigger) {
    // Duplicates are not filtered, and removal takes out one entry, so a trigger added twice has
    // to be removed twice.
    if (trigger) minigameTriggers_.emplace_back(trigger);
}

void LevelManager::RemoveMinigameTrigger(MinigameTrigger* trigger) {
    auto it = std::find_if(minigameTriggers_.begin(), minigameTriggers_.end(),
                           [trigger](const eng::Ref<MinigameTrigger>& r) { return r.Get() == trigger; });
    if (it != minigameTriggers_.end()) minigameTriggers_.erase(it);
}

bool LevelManager::CanIEnterInMinigameTrigger(Character* character, MinigameTrigger* trigger) const {
    if (!character || !trigger) return false;
    using MTT = MinigameTrigger::MinigameTriggerType;
    // Excludes just the other hero's zones, so a type that names neither hero is open to both. A
    // character who is not one of the two heroes is refused at the end.
    if (character == quab.Get()) return trigger->triggerType != MTT::Orvanel;
    if (character == orvanel.Get()) return trigger->triggerType != MTT::Quab;
    return false;
}

// Returns the first zone in registration order that this hero may enter. No distance is measured
// here, so the registered list itself decides which zones are candidates.
MinigameTrigger* LevelManager::GetMinigameTriggerAround(Character* character) const {
    for (const auto& r : minigameTriggers_)
        if (MinigameTrigger* t = r.Get(); t && CanIEnterInMinigameTrigger(character, t)) return t;
    return nullptr;
}

// ---- game over ----

bool LevelManager::IsGameOverByRule() const {
    Character* q = quab.Get();
    Character* o = orvanel.Get();
    // Alone, the player loses as soon as the hero under human control is out of health, even if
    // the partner still stands. Otherwise both must be down: 0 and 40 health plays on, 0 and 0
    // ends the game. The existence test comes first because the mode queries need a player
    // manager.
    if (PlayerManager::gameInstanceExists() && PlayerManager::IsSinglePlayer())
        return (PlayerManager::IsQuabHumanPlayer() && NoHealth(q)) ||
               (PlayerManager::IsOrvanelHumanPlayer() && NoHealth(o));
    return NoHealth(q) && NoHealth(o);
}

void LevelManager::GameOver() {
    // Update calls this in each frame in which the rule holds, so this guard is what keeps the
    // screen from being put up again and again.
    if (gameOver_) return;
    ++gameOverShown_;
    eng::Transform* screen = nullptr;
    if (CameraManager* cm = CameraManager::existing())
        if (eng::Camera* cam = cm->screenCamera.Get()) screen = cam->transform();
    if (eng::Resources::Exists("HUD/HUDGameOver")) {
        if (eng::GameObject* hud = eng::Instantiate(eng::Resources::Load<eng::Template>("HUD/HUDGameOver"), screen))
            hud->transform()->SetLocalPosition({});
    } else {
        eng::Log::Error("LevelManager: no game-over screen \"HUD/HUDGameOver\"");
    }
    for (Character* hero : {quab.Get(), orvanel.Get()}) {
        CharacterStateMachine* m = hero ? hero->stateMachine.Get() : nullptr;
        if (!m) continue;
        // The order matters: the hero is put into the stunned state first, and further state
        // changes are switched off after that. With the flag set first, the stun would itself be a
        // change made under the lock.
        m->ChangeState<CharacterState_STUNNED>();
        m->disableChangeState = true;
    }
    gameOver_ = true;
}

// ---- diagnostics ----

void LevelManager::hPlayersChanged(PlayerManager::MODE mode) {
    eng::Log::Info(std::string("<color=#00ffffff>PLAYERS CHANGED: ") + PlayerManager::ModeName(mode) + "</color>");
}

void LevelManager::DebugEditor() {
    auto rows = [](const char* heading, const CommanderList& list) {
        eng::Gui::Heading(heading);
        for (const auto& r : list) {
            CharacterCommander* c = r.Get();
            // Entries whose commander is gone are skipped, while a commander without a character
            // still gets a row, with an empty second cell.
            if (!c) continue;
            Character* ch = c->character();
            eng::Gui::BeginRow();
            eng::Gui::Box(400, " " + c->gameObject()->name());
            eng::Gui::Box(400, " " + (ch ? ch->gameObject()->name() : std::string()));
            eng::Gui::EndRow();
        }
    };
    eng::Gui::BeginScroll();
    rows(" GOOD COMMANDERS", GetCommandersByFaction(Character::Faction::GOOD));
    rows(" EVIL COMMANDERS", GetCommandersByFaction(Character::Faction::EVIL));
    rows(" ALL COMMANDERS", commanders_);
    eng::Gui::EndScroll();
}

void LevelManager::OnGUI() {
    std::string text;
    for (eng::Controller* c : eng::Input::Controllers()) {
        if (!c || c->type() != eng::ControllerType::Joystick) continue;
        std::string lower = c->name();
        // std::tolower is undefined for negative values other than EOF, and char may be signed,
        // hence the cast to unsigned char. The lowered copy serves the name filter; the label
        // shows the name as the controller gives it.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (lower == "uinput-fpc" || lower.find("fpc") != std::string::npos) continue;
        // front() on an empty list is undefined, so a controller without templates gets an empty
        // text.
        const std::string firstTemplate = c->templates().empty() ? std::string() : c->templates().front();
        text += std::string("Joystick  :  ") + c->name() + "  -  Map Type: " + c->mapTypeText() + "  - HW" +
                c->hardwareName() + "  parent contr " + firstTemplate + "\n";
    }
    eng::Gui::Label(eng::Rect(10, 40, 1000, 100), text, eng::Color(1, 0, 1, 1));
}

RayCastManager* LevelManager::rayCastManager() {
    // Built on first request, like the two books below. Callers get a plain pointer that stays
    // owned by the manager and must not be deleted.
    if (!rayCastManager_) rayCastManager_ = std::make_unique<RayCastManager>();
    return rayCastManager_.get();
}

PickablesManager* LevelManager::pickablesManager() {
    if (!pickablesManager_) pickablesManager_ = std::make_unique<PickablesManager>();
    return pickablesManager_.get();
}

BreakablesManager* LevelManager::breakablesManager() {
    if (!breakablesManager_) breakablesManager_ = std::make_unique<BreakablesManager>();
    return breakablesManager_.get();
}

// ---- life cycle ----

void LevelManager::BindCamera() {
    CameraManager* cm = CameraManager::existing();
    Character* q = quab.Get();
    Character* o = orvanel.Get();
    // Does nothing until the camera manager and both heroes are there. Awake and Start both call
    // it, so what was not ready at the first attempt gets a second one.
    if (!cm || !q || !o) return;
    cm->SetHeroes(q->transform(), MidPointOf(q), o->transform(), MidPointOf(o));
}

void LevelManager::Awake() {
    eng::Log::Info("<color=#0000ffff>new LEVEL MANAGER </color>");
    // Replaces whatever was stored, so the manager that woke last is the one instance() returns.
    instance_ = this;
    // The player manager must be set up before its instance is fetched and subscribed to below.
    PlayerManager::Setup();
    PlayerManager* pm = PlayerManager::gameInstance();
    // The manager subscribed to is remembered, so that OnDestroy unsubscribes from that same
    // object and not from whichever one is current by then.
    playersChangedSource_ = pm;
    playersChangedToken_ = pm->OnChanged.Add(this, &LevelManager::hPlayersChanged);
    // Three times 9.81, so bodies fall much faster than under ordinary gravity. Jump or throw
    // values tuned under this setting change their feel if it is altered.
    eng::Physics::SetGravity({0.0f, -29.43f, 0.0f});
    // A scrum cut short by leaving the level would otherwise keep its prompt and rules running here.
    CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning = false;
    // The mirror space that keeps the heroes' surround slots apart; one per level.
    if (!SpacePartitioning::instance()) SpacePartitioning::Create();
    BindCamera();
    hintManager = std::make_unique<HintManager>();
    hintManager->Initialize();
}

void LevelManager::Start() {
    BindCamera();
    const std::string scene = eng::SceneManager::ActiveSceneName();
    // The configuration is asked for only when a save manager exists. A scene that is not a level
    // of the configuration, such as a test scene, leaves the last played level as it was.
    if (GameConfig* config = UserSaveObject::saveManager() ? GameConfig::instance() : nullptr)
        if (GameConfig::Level* level = config->GetLevelBySceneName(scene)) config->lastPlayedLevel = level->ID;
}

void LevelManager::Update() {
    UpdateCaches();
    // Reads the member instead of calling the accessor, so a level that has not asked for
    // pickables does not get a book made just to be updated.
    if (pickablesManager_) pickablesManager_->Update();
    // A level that is won is not lost after all: a hero who falls behind the level-complete screen
    // (a last blow, a hazard still running) must not put the game-over screen under it.
    const Game* game = Game::existing();
    // Tested before the cheat below, so god mode switched on in the frame in which the heroes fall
    // comes too late to prevent the game over.
    if (IsGameOverByRule() && !(game && game->IsState<GameState_LEVELCOMPLETE>())) GameOver();
    if (hintManager) hintManager->Update();
    if (Cheats::OnGodMode()) {
        eng::Log::Info("CHEAT: god mode, both heroes at 100000 health");
        // Tied, the heroes take the pair's health every frame: the pair gets it too.
        Character* pair = nullptr;
        // `pair` stays null when there is no tied-heroes manager, and the loop below skips null
        // entries as it does a missing hero.
        if (DoubleCharactersManager* tied = DoubleCharactersManager::instance()) pair = tied->GetCharacter();
        for (Character* hero : {quab.Get(), orvanel.Get(), pair}) {
            if (CharacterStats* s = hero ? hero->stats.Get() : nullptr) {
                s->health = 100000.0f;
                // The maximum is raised along with the health, which keeps health from standing
                // above its own maximum.
                s->maxHealth = 100000.0f;
            }
        }
    }
}

void LevelManager::OnDestroy() {
    // The stored reference is empty if the player manager went first, and then there is nothing to
    // unsubscribe from. Otherwise the handler must go, as it points at this object.
    if (PlayerManager* pm = playersChangedSource_.Get()) pm->OnChanged.Remove(playersChangedToken_);
    // Cleared only if it still names this manager: when the next level's manager has already
    // stored itself in Awake, the old one must not wipe that out.
    if (instance_.Get() == this) instance_ = nullptr;
}

// Registers the two heroes and the level's settings by name. Run-time state such as the current
// switch area and the enemy count is left out. The strings are separate from the C++ names, so
// renaming a member does not change the registered name.
static const auto kReg = eng::Register<LevelManager, eng::Component>("LevelManager")
                             .Order(110)
                             .Field("quab", &LevelManager::quab)
                             .Field("orvanel", &LevelManager::orvanel)
                             .Field("canPlayerJoinOrLeave", &LevelManager::canPlayerJoinOrLeave)
                             .Field("canSwitchCharacters", &LevelManager::canSwitchCharacters)
                             .Field("canCPUAutoRes", &LevelManager::canCPUAutoRes)
                             .Field("defaultShadowsSortingOrder", &LevelManager::defaultShadowsSortingOrder);

}  // namespace zot
