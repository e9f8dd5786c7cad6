// The mirror navigation space: set-up from templates, the screen centre, the repulsion areas that follow
// the heroes and the slot proxies that copy the crowd's spreading back onto the heroes' slots.
#include "game/levels/runtime/SpacePartitioning.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {

// A character that has no current state counts as not in a cutscene, since the cast of a null
// pointer gives null. States derived from the cutscene state count as one.
bool InCutscene(Character* c) { return c && dynamic_cast<CharacterState_CUTSCENE*>(c->currentState()) != nullptr; }

// Whether the slot leaves its layout place for the mirror space to move it.
bool MovesAwayFromPlayers(CharacterSlot* slot) { return slot && slot->moveAwayFromPlayers; }

// The slot's layout place relative to its owner.
eng::Vec3 OriginalLocalPosition(CharacterSlot* slot) { return slot->originalLocalPosition(); }

// A missing template is logged here once per call and comes back as null, so the callers below
// just stop and pass the null on. The copy is placed at `at` with the default rotation.
eng::GameObject* FromTemplate(const char* path, const eng::Vec3& at) {
    auto t = eng::Resources::Load<eng::Template>(path);
    if (!t) {
        eng::Log::Error(std::string("SpacePartitioning: template not found: ") + path);
        return nullptr;
    }
    return eng::Instantiate(t, at, eng::Quat{});
}

}  // namespace

// ---- manager ----

SpacePartitioning* SpacePartitioning::Create() {
    eng::GameObject* go = FromTemplate("SpacePartitioningManager", {0, 0, 0});
    if (!go) return nullptr;
    // `instance()` is not set here but in the component's Awake; this lookup only serves the
    // return value.
    SpacePartitioning* sp = go->GetComponentInChildren<SpacePartitioning>(true);
    if (!sp) eng::Log::Error("SpacePartitioning: the template \"SpacePartitioningManager\" carries no manager");
    return sp;
}

void SpacePartitioning::SetMode(MODE mode) {
    // The layout is stored before the level manager is looked up, so `currentMode` is right even
    // when there is no level to apply it to.
    currentMode = mode;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (!lm) return;
    // The cast goes by number, so both enums must keep the same values: TWO_SIDE is 3 here and
    // must be 3 for the hero slot managers too.
    const auto m = static_cast<CharacterSlotsManager_PLAYER::MODE>(mode);
    CharacterSlotsManager_PLAYER::SetMode(lm->quab.Get(), m);
    CharacterSlotsManager_PLAYER::SetMode(lm->orvanel.Get(), m);
}

eng::Vec3 SpacePartitioning::origin() const { return transform()->position(); }

eng::Vec3 SpacePartitioning::GetSPPosition(const eng::Vec3& wsPosition) const {
    // A plain shift on all three axes, without rotation or scale. With wsCenter (50, 0, 10) and
    // the mirror's origin at (1000, 0, 0), a hero at (53, 0, 12) lands at (1003, 0, 2).
    return wsPosition - wsCenter + origin();
}

eng::Vec3 SpacePartitioning::GetWPPosition(const eng::Vec3& spPosition, float forceY) const {
    // Undoes the shift of GetSPPosition for x and z: with the same centre and origin, (1003, 0, 2)
    // gives x = 1003 + 50 - 1000 = 53 and z = 2 + 10 - 0 = 12. The mirror is flat and knows
    // nothing of the level's heights, so the caller supplies y.
    const eng::Vec3 o = origin();
    return {spPosition.x + wsCenter.x - o.x, forceY, spPosition.z + wsCenter.z - o.z};
}

SpacePartitioning_RepulsionArea* SpacePartitioning::CreateRepulsionArea(Character* targetCharacter, float radius) {
    if (!targetCharacter) return nullptr;
    eng::GameObject* go = FromTemplate("RepulsionArea", GetSPPosition(targetCharacter->GetPosition()));
    if (!go) return nullptr;
    auto* area = go->GetComponent<SpacePartitioning_RepulsionArea>();
    // The template may come without the component; it is then added, so Setup has one to work on
    // either way.
    if (!area) area = go->AddComponent<SpacePartitioning_RepulsionArea>();
    area->Setup(this, targetCharacter, radius);
    // Slots that keep their layout place get no proxy, and so nothing in the mirror space moves
    // them.
    if (CharacterSlotsManager* slots = targetCharacter->slots.Get())
        for (const auto& ref : slots->GetSlots())
            if (MovesAwayFromPlayers(ref.Get())) CreateSlot(ref.Get());
    return area;
}

SpacePartitioning_Slot* SpacePartitioning::CreateSlot(CharacterSlot* characterSlot) {
    if (!characterSlot) return nullptr;
    eng::GameObject* go = FromTemplate("Slot", GetSPPosition(characterSlot->GetPosition()));
    if (!go) return nullptr;
    auto* proxy = go->GetComponent<SpacePartitioning_Slot>();
    if (!proxy) proxy = go->AddComponent<SpacePartitioning_Slot>();
    proxy->Setup(this, characterSlot);
    return proxy;
}

// Reached by name through the timed call in Start. The layout is applied even without heroes or a
// level, and it replaces whatever mode was set before the delay ran out.
void SpacePartitioning::Initialize() {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (lm) {
        CreateRepulsionArea(lm->quab.Get(), REPULSION_RADIUS);
        CreateRepulsionArea(lm->orvanel.Get(), REPULSION_RADIUS);
    }
    SetMode(MODE::TWO_SIDE);
}

void SpacePartitioning::UpdateScreenCenter() {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    CameraManager* cm = CameraManager::existing();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    // Without a level, a camera or a hero the last centre stays in force, so mirror positions do
    // not jump to zero.
    if (!lm || !cam) return;
    Character* q = lm->quab.Get();
    Character* o = lm->orvanel.Get();
    if (!q && !o) return;
    // With one hero missing, the other one's height is used for both, and the mean is then simply
    // that hero's height.
    const float y1 = (q ? q : o)->GetPosition().y;
    const float y2 = (o ? o : q)->GetPosition().y;
    const float yc = cam->transform()->position().y;
    // The camera looks down at 45 degrees: this depth along its view reaches the heroes' mean height.
    const float depth = (yc - (y1 + y2) * 0.5f) * 1.4142135f;
    // Worked through: camera at height 14 and heroes at 0 and 2 give a drop of 14 - 1 = 13 and a
    // depth of about 18.4 along the view through the middle of the screen.
    wsCenter = cam->ViewportToWorldPoint({0.5f, 0.5f, depth});
}

void SpacePartitioning::Awake() { instance_ = this; }

// The string must match the method name registered at the end of the file.
void SpacePartitioning::Start() { Invoke("Initialize", INITIALIZE_DELAY); }

void SpacePartitioning::Update() { UpdateScreenCenter(); }

void SpacePartitioning::OnDestroy() {
    // A newer manager may have taken over the reference in its own Awake; the old one must not
    // clear it then.
    if (instance_.Get() == this) instance_ = nullptr;
}

// ---- repulsion area ----

void SpacePartitioning_RepulsionArea::Setup(SpacePartitioning* owner, Character* hero, float areaRadius) {
    manager = owner;
    character = hero;
    target = hero ? hero->gameObject() : nullptr;
    agent = GetComponent<eng::NavAgent>();
    radius = areaRadius;
    // The area starts at full size and keeps it until the first opponent check, a little over a
    // second later.
    transform()->SetLocalScale({radius, HEIGHT_SCALE, radius});
}

// While this holds, the area keeps its last place and size and the check timer stands still. It
// also vouches for `character`, which FixedUpdate uses without a test of its own.
bool SpacePartitioning_RepulsionArea::Frozen() const {
    Character* hero = character.Get();
    return !hero || !target.Get() || InCutscene(hero);
}

void SpacePartitioning_RepulsionArea::Update() {
    if (Frozen()) return;
    checkTime += eng::Time::Delta();
    if (checkTime <= CHECK_PERIOD) return;
    checkTime = 0.0f;
    int count = 0;
    if (LevelManager::exists())
        count = static_cast<int>(LevelManager::instance()
                                     ->GetOppositeCharacters(character.Get(), ENEMY_RANGE, CharacterStats::TAGS::BOSS)
                                     .size());
    haveIEnemiesInRange = count > 0;
    // `radius` itself is never changed here, so the full size can return: 20 with an opponent in
    // range, 5 without.
    const float r = haveIEnemiesInRange ? radius : radius * 0.25f;
    transform()->SetLocalScale({r, HEIGHT_SCALE, r});
}

void SpacePartitioning_RepulsionArea::FixedUpdate() {
    SpacePartitioning* sp = manager.Get();
    if (Frozen() || !sp) return;
    // Frozen must have been asked before this line, because `character` is dereferenced here. The
    // point is looked up on the navigation mesh and given to both the transform and the agent, so
    // the two agree on where the area is.
    const eng::Vec3 p = Utils::GetNavMeshPoint(sp->GetSPPosition(character->GetPosition()), 10.0f);
    transform()->SetPosition(p);
    if (eng::NavAgent* a = agent.Get()) a->Warp(p);
}

// ---- slot proxy ----

void SpacePartitioning_Slot::Setup(SpacePartitioning* owner, CharacterSlot* characterSlot) {
    manager = owner;
    slot = characterSlot;
    agent = GetComponent<eng::NavAgent>();
    // Taken once and kept, because LateUpdate moves the slot itself; measuring the offset again
    // later would build on positions already spread.
    initialLocalPosition = characterSlot ? OriginalLocalPosition(characterSlot) : eng::Vec3{0, 0, 0};
    if (!owner || !characterSlot) return;
    const eng::Vec3 p = Utils::GetNavMeshPoint(owner->GetSPPosition(characterSlot->GetPosition()), 3.0f);
    transform()->SetPosition(p);
    if (eng::NavAgent* a = agent.Get()) a->Warp(p);
}

void SpacePartitioning_Slot::LateUpdate() {
    lazyUpdate += eng::Time::Delta();
    if (lazyUpdate < LAZY_PERIOD) return;
    // The timer is reset before the checks below, so an update skipped for a cutscene or a missing
    // owner is tried again a full period later, not on the next frame.
    lazyUpdate = 0.0f;

    SpacePartitioning* sp = manager.Get();
    CharacterSlot* s = slot.Get();
    CharacterSlotsManager* slots = s ? s->manager() : nullptr;
    Character* owner = slots ? slots->character() : nullptr;
    if (!sp || !owner || InCutscene(owner)) return;

    // The layout offset is doubled and added along the world axes: an owner at (10, 0, 4) and an
    // offset of (1.5, 0, 0) ask for (13, 0, 4).
    const eng::Vec3 wanted = owner->GetPosition() + initialLocalPosition * 2.0f;
    // Two lookups in this order: first a walkable place in the level, so that walls count, then
    // the matching place on the mirror's mesh, which has no walls of the level.
    const eng::Vec3 onLevel = Utils::GetNavMeshPoint(wanted, 10.0f);
    const eng::Vec3 goal = Utils::GetNavMeshPoint(sp->GetSPPosition(onLevel), 3.0f);

    eng::NavAgent* a = agent.Get();
    if (!a) return;
    // Walking to the goal lets the crowd push the agent aside on the way. An agent that is off the
    // mesh cannot walk, so it is put down at the goal.
    if (a->isOnNavMesh()) a->SetDestination(goal);
    else a->Warp(goal);
    // The agent's own place is copied back, not the goal, since the difference between them is the
    // spreading wanted. The owner's height stands in for the mirror's, and the last lookup settles
    // the slot on the level's mesh.
    const eng::Vec3 back = sp->GetWPPosition(a->nextPosition(), owner->GetPosition().y);
    s->transform()->SetPosition(Utils::GetNavMeshPoint(back, 10.0f));
}

namespace {
// Runs during static initialisation. The method entry for "Initialize" is what the timed call in
// Start relies on; removing or renaming it would leave the heroes without areas and proxies.
const bool kRegistered = [] {
    eng::RegisterEnum<SpacePartitioning::MODE>("SpacePartitioningMODE",
                                               {{"NEAR", SpacePartitioning::MODE::NEAR},
                                                {"FAR", SpacePartitioning::MODE::FAR},
                                                {"ONE", SpacePartitioning::MODE::ONE},
                                                {"TWO_SIDE", SpacePartitioning::MODE::TWO_SIDE},
                                                {"TWO_FRONTAL", SpacePartitioning::MODE::TWO_FRONTAL}});
    eng::Register<SpacePartitioning, eng::Component>("SpacePartitioning")
        .Field("currentMode", &SpacePartitioning::currentMode)
        .Method("Initialize", &SpacePartitioning::Initialize);
    eng::Register<SpacePartitioning_RepulsionArea, eng::Component>("SpacePartitioning_RepulsionArea")
        .Field("radius", &SpacePartitioning_RepulsionArea::radius);
    eng::Register<SpacePartitioning_Slot, eng::Component>("SpacePartitioning_Slot");
    return true;
}();
}  // namespace

}  // namespace zot
