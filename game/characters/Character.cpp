/*
 * Builds a fighter from its parts and keeps what others ask about it up to date. Awake collects
 * the child parts, then Start adds a collider, a navigation agent and, for heroes, a camera clamp.
 * LateUpdate refreshes two cached flags, which IsInView and IsIgnorable combine with settings from
 * the stats. Being lifted starts with trigger touches that book picker and body with the level's
 * pickables manager, goes on in TryToPick and ends in Drop, and the state machine decides at each
 * step what is allowed. A part may be missing, so its reference is tested before use.
 */
#include "game/characters/Character.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Strings.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/audio/FootStepPlayer.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_PICKED.h"
#include "game/combat/states/CharacterState_PICKEDUP.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/core/ZotCONSTS.h"
#include "game/heroes/orvanel/CharacterState_PICKUP.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/props/Placement.h"

namespace zot {
namespace {

// How far a hero's drawn body reaches to either side of its feet, in world units: the camera clamp keeps
// that much of the picture around a hero.
constexpr float kHeroHalfWidth = 1.5f;

// Each message names the child object the character expects for the part.
template <class T>
void Find(Character& c, eng::Ref<T>& slot, const char* typeName) {
    // A missing part is logged but does not stop the setup: the slot stays null and the character
    // goes on without it, which is why later code tests each part.
    slot = c.gameObject()->GetComponentInChildren<T>(true);
    if (slot == nullptr)
        eng::Log::Error(c.ToString() + ": add a child object named \"" + typeName + "\" carrying a " + typeName +
                        " component to the character");
}

// to_chars writes no terminating zero, so the string is cut at the end pointer it returns. It
// gives the shortest text that reads back as the same float, whatever the locale: 12.5 becomes
// "12.5" and 100 becomes "100".
std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The collider is held by reference and looked up again after the wait, because it may have been
// destroyed in the meantime. It ends up enabled even if it was already off when the routine began.
eng::Routine ColliderOffAndOn(eng::Ref<eng::Collider> collider, float seconds) {
    if (eng::Collider* c = collider.Get()) c->SetEnabled(false);
    co_await eng::Seconds(seconds);
    if (eng::Collider* c = collider.Get()) c->SetEnabled(true);
}

}  // namespace

Character::Character() = default;

eng::NavAgent* Character::navMeshAgent() const { return _navMeshAgent.Get(); }

CharacterState* Character::currentState() const {
    CharacterStateMachine* m = stateMachine.Get();
    return m ? m->currentState() : nullptr;
}

// The parts must be found first: the hardcoded step writes into the stats, which are still null
// before that.
void Character::Initialize() {
    CheckSubComponents();
    HardcodedInitialization();
    SyncFaction();
}

void Character::CheckSubComponents() {
    Find(*this, commander, "CharacterCommander");
    Find(*this, stats, "CharacterStats");
    Find(*this, drawer, "CharacterDrawer");
    Find(*this, stateMachine, "CharacterStateMachine");
    Find(*this, slots, "CharacterSlotsManager");
    Find(*this, attacks, "CharacterAttackManager");
    Find(*this, interactions, "CharacterInteractions");
}

// Matches on the object's name, not on characterName, as a lower-case substring, so "Orvanel" and
// "Hero_ORVANEL_2" both get the doubled multiplier.
void Character::HardcodedInitialization() {
    if (eng::Lower(gameObject()->name()).find("orvanel") != std::string::npos)
        if (CharacterStats* s = stats.Get()) s->attackerPointsMul = 2.0f;
}

// The commander leaves the level's register while the old faction is still set and enters it again
// under the new one. Assigning the field directly would skip both that and the layer change.
void Character::SetFaction(Faction f) {
    if (LevelManager::exists()) LevelManager::instance()->RemoveCommander(commander.Get());
    faction = f;
    if (LevelManager::exists()) LevelManager::instance()->AddCommander(commander.Get());
    SyncFaction();
}

// A neutral character matches neither test and keeps whatever layer its object already has.
void Character::SyncFaction() {
    const auto& k = ZotCONSTS::Get();
    if (faction == Faction::GOOD) gameObject()->SetLayer(k.LAYER_CHARACTER_GOOD);
    if (faction == Faction::EVIL) gameObject()->SetLayer(k.LAYER_CHARACTER_EVIL);
}

// The commander's whole object goes, not just the component, and it goes immediately, so
// SetCommander never has the old and the new commander alive together.
void Character::DestroyCommanderNow() {
    if (CharacterCommander* c = commander.Get()) eng::DestroyImmediate(c->gameObject());
    commander = nullptr;
}

// The zero local position puts the new controller exactly on the character's origin.
eng::GameObject* Character::ControllerObject() {
    eng::GameObject* go = eng::GameObject::Create("Controller", transform());
    go->transform()->SetLocalPosition({});
    return go;
}

void Character::AdoptCommander(CharacterCommander* c) { commander = c; }

eng::Vec3 Character::GetPosition() { return transform()->position(); }

void Character::Move(const eng::Vec3& v) { transform()->Translate(v, eng::Space::World); }

namespace {
// Farther than this across from its nearest mesh point, a place counts as off the floor.
constexpr float kOnTheFloor = 0.001f;
}  // namespace

void Character::PlaceOnNavMesh(const eng::Vec3& target, float searchDistance) {
    // A target on the floor is kept as it is (the mesh's own height would only jitter it); one beyond the
    // edge moves to the nearest point on it.
    eng::Vec3 place = target;
    // The mesh point replaces the target when three things hold: one is found in range, it is less
    // than 1 unit higher or lower, and it lies measurably to the side. For target (5, 0, 3), a hit
    // at (4.6, 0.1, 3) is 0.4 away across and is taken, while a hit at (4.6, 3, 3) is on another
    // floor and the target stays.
    if (const auto hit = eng::Nav::SamplePosition(target, searchDistance);
        hit && std::fabs(hit->position.y - target.y) < 1.0f &&
        std::hypot(hit->position.x - target.x, hit->position.z - target.z) > kOnTheFloor)
        place = hit->position;
    // A character already in place is left alone, so a standing one does not warp its agent on
    // each call.
    if (place == transform()->position()) return;
    eng::NavAgent* agent = _navMeshAgent.Get();
    if (agent && agent->enabled()) agent->Warp(place);
    else transform()->SetPosition(place);
}

// canBeIgnored set to false beats everything below it. Otherwise one reason is enough: a disabled
// component, the flag set by ToggleIgnorable, the flag derived from the state, or stats that mark
// the character as one to avoid.
bool Character::IsIgnorable() const {
    if (!canBeIgnored) return false;
    const CharacterStats* s = stats.Get();
    return !enabled() || _ignorable || _ignorableState ||
           (s && s->targetTypeForOtherAIs == CharacterStats::TARGET_TYPE::TO_AVOID);
}

// The flag comes from the last LateUpdate, so a caller earlier in the frame sees the previous
// result. The stats can force the answer to true wherever the character stands.
bool Character::IsInView() const {
    const CharacterStats* s = stats.Get();
    return _inView || (s && s->alwaysInView);
}

// Works on the agent remembered by Start, so it does nothing before that or for a character with
// ignoreNavmesh set.
void Character::ToggleNavMeshAgent(bool on) {
    if (eng::NavAgent* a = _navMeshAgent.Get()) a->SetEnabled(on);
}

// The routine is started on the game object that outlives a single fighter's actions, not on the
// character; without a Game the collider is not touched at all.
void Character::TurnOffAndOnCollider(float seconds) {
    Game* game = Game::instance();
    if (!game) return;
    game->StartRoutine(ColliderOffAndOn(eng::Ref<eng::Collider>(GetComponent<eng::Collider>()), seconds));
}

// Only the puff: a player added here has no emitter, the placed ones carry the sounds.
void Character::AddFootStepPlayer() {
    if (faction != Faction::GOOD) return;
    gameObject()->AddComponent<FootStepPlayer>()->character = this;
}

void Character::DebugLog() {
    CharacterState* s = currentState();
    const CharacterStats* st = stats.Get();
    const CharacterCommander* c = commander.Get();
    // Missing parts still give a full line: a character named Grunt with 12.5 health, no state and
    // no commander prints "[Grunt]STATE:NONE|HP:12.5|NONE". Missing stats print as HP:0.
    eng::Log::Info("[" + gameObject()->name() + "]" +
                   "STATE:" + (s ? eng::Registry::TypeName(*s) : std::string("NONE")) + "|" +
                   "HP:" + FloatText(st ? st->health : 0.0f) + "|" + (c ? c->ToText() : std::string("NONE")));
}

// Recomputes the flag from scratch, so nothing has to clear it when a state ends. It is kept apart
// from the flag set by ToggleIgnorable, which this method never touches.
void Character::UpdateIgnorableState() {
    if (!enabled()) {
        _ignorableState = true;
        return;
    }
    // A character whose machine has no state yet counts as a normal target.
    CharacterState* s = currentState();
    if (!s) {
        _ignorableState = false;
        return;
    }
    // The under-table state belongs to a boss fight; it is known here by its registered name.
    if (dynamic_cast<CharacterState_MINIGAME*>(s) || dynamic_cast<CharacterState_DEAD*>(s) ||
        dynamic_cast<CharacterState_THROWED*>(s) || dynamic_cast<CharacterState_PICKED*>(s) ||
        eng::Registry::IsA(*s, "CharacterState_UNDERTABLE") || dynamic_cast<CharacterState_CUTSCENE*>(s)) {
        _ignorableState = true;
    } else if (auto* stunned = dynamic_cast<CharacterState_STUNNED*>(s)) {
        // A stunned character is ignorable for part of its stun or not at all, as the state itself
        // reports; the other listed states always make it ignorable.
        _ignorableState = stunned->ignorableState();
    } else {
        _ignorableState = false;
    }
}

// A null slot gives zero, the same answer as standing exactly on a slot, so a caller that must
// tell them apart has to test the slot first.
float Character::GetSlotDistance(CharacterSlot* slot) {
    return slot ? eng::Vec3::Distance(GetPosition(), slot->GetPosition()) : 0.0f;
}

// Until the difficulty tuning is loaded, a thrown body deals the tuning's normal-level base damage.
// A thrown body hits as hard as the difficulty says.
float Character::GetDamageValue() {
    GameStats* g = GameStats::instance();
    return g ? g->thrownEnemyBaseDamage.GetValueByCurrentDifficulty() : 1.0f;
}

// The pixel anchor by which a carrier holds the body: the current frame's "PickPoint"; zero without one.
eng::Vec3 Character::GetPickHandlePosition() {
    // The anchor comes from the returned point and its depth is set to zero. The world position is
    // filled in because the call asks for it, but it is not used here.
    CharacterDrawer* d = drawer.Get();
    eng::Vec3 world;
    const auto p = d ? d->GetPointOfCurrentFrame("PickPoint", world) : std::nullopt;
    return p ? eng::Vec3{p->point.x, p->point.y, 0.0f} : eng::Vec3{};
}

// Books the pair only when a good character touches a liftable one inside a level. Bodies already
// being carried are refused by their state, since the pickable flag alone does not show it.
void Character::OnTriggerEnter(eng::Collider* other) {
    Character* picker = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (!picker || picker == this || !_isPickable || picker->faction != Faction::GOOD || !LevelManager::exists())
        return;
    const CharacterStats* mine = stats.Get();
    const CharacterStats* theirs = picker->stats.Get();
    // Equal strength is enough: a body that needs 3 refuses a picker with 2 and accepts one with
    // 3. If either side has no stats, the strength test is skipped.
    if (mine && theirs && theirs->strength < mine->strengthNeededToBePicked) return;
    CharacterState* s = currentState();
    if (dynamic_cast<CharacterState_PICKEDUP*>(s) || dynamic_cast<CharacterState_PICKED*>(s)) return;
    LevelManager::instance()->pickablesManager()->AddCandidateBind(picker, this);
}

// Entry conditions are not repeated here, because faction, strength or the pickable flag may have
// changed since the touch began and the booking must still go.
void Character::OnTriggerExit(eng::Collider* other) {
    Character* picker = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (picker && LevelManager::exists())
        LevelManager::instance()->pickablesManager()->RemoveCandidateBind(picker, this);
}

// The result tells whether the body now sits in the hand as an item. Candidates are cleared before
// anything is checked, so a refused attempt also ends the current bookings. Only a stunned body
// can be picked.
bool Character::TryToPick(Character* picker, CharacterHand* hand) {
    if (LevelManager::exists()) LevelManager::instance()->pickablesManager()->ClearPickableItem(this);
    CharacterStateMachine* m = stateMachine.Get();
    if (!m || !dynamic_cast<CharacterState_STUNNED*>(m->currentState())) return false;
    LevelManager* level = LevelManager::exists() ? LevelManager::instance() : nullptr;
    // This hero lifts with the whole body, so both characters change state and each is told about
    // the other. The pickable flag is left as it was on this path; the state test in
    // OnTriggerEnter is what keeps a second picker away.
    if (level && picker && picker == level->orvanel.Get()) {
        if (auto* lifted = m->ChangeState<CharacterState_PICKEDUP>()) lifted->SetPicker(picker, hand);
        if (CharacterStateMachine* pm = picker->stateMachine.Get())
            if (auto* lifting = pm->ChangeState<CharacterState_PICKUP>()) lifting->SetPicked(this, hand);
        return false;  // the hand stays empty
    }
    // For other pickers the body is an ordinary hand item. The carried state is entered only when
    // the picker is the level's quab; for anyone else the body's state is not changed here.
    if (hand) hand->SetItem(this);
    if (level && picker && picker == level->quab.Get())
        if (auto* carried = m->ChangeState<CharacterState_PICKED>()) carried->SetPicker(picker, hand);
    _isPickable = false;
    return true;
}

// Half of the given force reaches the body: (4, 2, 0) pushes it with (2, 1, 0). Throw comes
// through here too and is halved in the same way.
void Character::Drop(const eng::Vec3& force) {
    if (LevelManager::exists()) LevelManager::instance()->pickablesManager()->ClearPickableItem(this);
    CharacterStateMachine* m = stateMachine.Get();
    // A body that died in its carrier's hands is only let go: thrown, it would fly and die a second time.
    if (m && dynamic_cast<CharacterState_DEAD*>(m->currentState())) return;
    if (m)
        if (auto* thrown = m->ChangeState<CharacterState_THROWED>()) thrown->AddPushForce(force * 0.5f);
}

void Character::Throw(const eng::Vec3& force) { Drop(force); }

// The name is settled before Initialize fills the parts. Initialize is virtual, so a derived
// character's own setup runs here as well.
void Character::Awake() {
    characterName = ZotCONSTS::FilterCharacterName(characterName, gameObject()->name());
    Initialize();
}

void Character::Start() {
    const CharacterStats* s = stats.Get();
    // The stats' radius is halved for both capsule and agent: 1.4 gives 0.7, and a character
    // without stats gets 0.5.
    const float radius = (s ? s->radius : 1.0f) * 0.5f;
    // A collider placed by hand is kept untouched, and outside a level none is added.
    if (LevelManager::exists() && !GetComponent<eng::CapsuleCollider>()) {
        LevelManager* level = LevelManager::instance();
        auto* capsule = gameObject()->AddComponent<eng::CapsuleCollider>();
        capsule->SetHeight(4.3f);
        capsule->SetCenter(eng::Vec3::up() * 2.0f);
        // Both named heroes have their centre at half their height, 2.15 of 4.3 and 2.375 of 4.75,
        // so the capsule's bottom is level with the feet. Change height and centre together. For
        // the others the centre is at 0.5, so the capsule runs from 1.65 below the origin to 2.65
        // above it.
        if (this == level->orvanel.Get()) {
            capsule->SetCenter(eng::Vec3::up() * 2.15f);
        } else if (this == level->quab.Get()) {
            capsule->SetHeight(4.75f);
            capsule->SetCenter(eng::Vec3::up() * 2.375f);
        } else {
            capsule->SetCenter(eng::Vec3::up() * 0.5f);
        }
        capsule->SetRadius(radius);
    }
    if (!ignoreNavmesh) {
        eng::NavAgent* agent = GetComponent<eng::NavAgent>();
        if (!agent) {
            agent = gameObject()->AddComponent<eng::NavAgent>();
            agent->SetRadius(radius);
            // With speed, turning and acceleration at zero the agent does not walk by itself;
            // movement comes from Move and PlaceOnNavMesh. An agent already on the object keeps
            // its own values.
            agent->SetAngularSpeed(0.0f);
            agent->SetSpeed(0.0f);
            agent->SetAcceleration(0.0f);
        }
        // The priority is set on placed agents too, while a neutral character's agent keeps the
        // one it has.
        if (faction == Faction::GOOD) agent->SetAvoidancePriority(40);
        if (faction == Faction::EVIL) agent->SetAvoidancePriority(1);
        _navMeshAgent = agent;
    }
    // The agent is looked up on the object instead of through _navMeshAgent, which stays empty
    // under ignoreNavmesh, so a placed agent is switched off in that case as well.
    if (disableNavMeshAgentOnStart)
        if (eng::NavAgent* agent = GetComponent<eng::NavAgent>()) agent->SetEnabled(false);
    // Heroes may not walk out of the picture, not even half of them; enemies come and go beyond its edges.
    if (faction == Faction::GOOD && !GetComponent<ClampInCameraArea>())
        gameObject()->AddComponent<ClampInCameraArea>()->halfWidth = kHeroHalfWidth;
}

// Without a camera manager both flags keep their values.
void Character::LateUpdate() {
    CameraManager* camera = CameraManager::existing();
    if (!camera) return;
    _inView = camera->IsInViewPort(GetPosition(), 0.2f);
    UpdateIgnorableState();
}

void Character::OnEnable() {
    if (CharacterInteractions* i = interactions.Get()) i->SyncActivePickableItemsInHand(true);
}

void Character::OnDisable() {
    if (CharacterInteractions* i = interactions.Get()) i->SyncActivePickableItemsInHand(false);
}

// Gone, it is nobody's candidate picker any more.
void Character::OnDestroy() {
    if (!LevelManager::exists()) return;
    if (PickablesManager* pm = LevelManager::instance()->pickablesManager()) pm->ClearCharacter(this);
}

// The comma expression exists to run the registration during static initialisation and still leave
// a value for the constant. Initialisation in one source file goes from top to bottom, so the enum
// is known before the class below that has a field of its type.
static const bool kRegEnum =
    (eng::RegisterEnum<Character::Faction>("Character.Faction", {{"GOOD", Character::Faction::GOOD},
                                                                 {"NEUTRAL", Character::Faction::NEUTRAL},
                                                                 {"EVIL", Character::Faction::EVIL}}),
     true);
static const auto kReg = eng::Register<Character, eng::Component>("Character")
                             .Order(10)
                             .Field("ignoreNavmesh", &Character::ignoreNavmesh)
                             .Field("disableNavMeshAgentOnStart", &Character::disableNavMeshAgentOnStart)
                             .Field("characterName", &Character::characterName)
                             .Field("faction", &Character::faction)
                             .Field("destroyOnDeath", &Character::destroyOnDeath)
                             .Field("canBeIgnored", &Character::canBeIgnored)
                             .Method("DebugLog", &Character::DebugLog);

}  // namespace zot
