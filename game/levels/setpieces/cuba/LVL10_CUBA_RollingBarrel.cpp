/*
 * Rolls barrels along a line of way points, hurts what they touch, reports them as hazards and
 * steers the partner away from them. Each barrel has its own endless chain: EnemyBarrelCR plays
 * the thrower's clips, starts BarrelCR for the roll, waits until the barrel's busy flag falls and
 * then starts itself again. The routines run on the game controller and share the barrel records,
 * whose busy flag and current leg are also read by ShowIn. The manager holds the section's
 * achievement, which a hit on a human player's hero spoils.
 */
#include "game/levels/setpieces/cuba/LVL10_CUBA_RollingBarrel.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttack_BLOCK.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/platform/Achievements.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/levels/setpieces/cuba/LVL10_CUBA_StreetHit.h"

namespace zot {

namespace {

constexpr const char* kPunchSound = "event:/Characters/Quab/Actions/Punch";

// Whether the character meets the barrel with a block up: an attack state running a block.
bool BlocksBarrel(Character* c) {
    auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(c->currentState());
    return attacking && dynamic_cast<CharacterAttack_BLOCK*>(attacking->currentAttack()) != nullptr;
}

void KillTweens(eng::GameObject* go) {
    if (go) eng::Tweens::KillFor(go->transform());
}

}  // namespace

// ---- RollBarrels ----

void RollBarrels::InitializeBarrel() {
    // The barrel stays hidden and its animation still until a round begins. A delay of exactly 0
    // becomes 0.1, so such a barrel also goes through the first wait in EnemyBarrelCR.
    if (eng::GameObject* b = barrel.Get()) b->SetActive(false);
    if (eng::SpriteAnimator* a = barrelAnimator.Get()) a->playAutomatically = false;
    if (startDelay == 0.0f) startDelay = 0.1f;
}

// ---- the thrower ----

void LVL10_CUBA_RollingBarrel::Start() {
    Game* game = Game::instance();
    for (std::size_t i = 0; i < barrels.size(); ++i) {
        barrels[i].InitializeBarrel();
        // The routine is given the barrel's index and looks the record up after each wait, so it
        // holds no pointer into the list while the thrower might be destroyed.
        if (game) game->StartRoutine(EnemyBarrelCR(eng::Ref<LVL10_CUBA_RollingBarrel>(this), i));
    }
}

eng::Vec3 LVL10_CUBA_RollingBarrel::GetPosition() { return transform()->position(); }

eng::Routine LVL10_CUBA_RollingBarrel::EnemyBarrelCR(eng::Ref<LVL10_CUBA_RollingBarrel> self, std::size_t index) {
    if (!self || index >= self->barrels.size()) co_return;
    if (self->barrels[index].startDelay > 0.0f) {
        co_await Game::WaitForSecondsWithPause(self->barrels[index].startDelay);
        co_await Game::StopOnPause{};
        if (!self) co_return;
        // The delay belongs to the first round only; later rounds run this same routine and find
        // it 0.
        self->barrels[index].startDelay = 0.0f;
    }
    Game* game = Game::instance();
    if (!game) co_return;
    // With an enemy the barrel is first picked up and then thrown, timed by the "HIT" events of
    // two clips; without one it simply rolls.
    if (CharacterDrawer_ENEMYBASE* d = self->enemyDrawer.Get()) {
        eng::GameObject* barrel = self->barrels[index].barrel.Get();
        if (barrel && self->hiddenPoint) barrel->transform()->SetPosition(self->hiddenPoint->position());
        d->SetAnimationClipName(CharacterAnimation::CUSTOM, "backSlap_R", true);
        d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
        while (self && self->enemyDrawer && !self->enemyDrawer->HasEvent("HIT")) co_await eng::EndOfFrame;
        // If the drawer goes away while a clip plays, the routine ends here, and this barrel's
        // chain of rounds ends with it.
        if (!self || !self->enemyDrawer) co_return;
        barrel = self->barrels[index].barrel.Get();
        if (barrel && !self->wayPoints.empty() && self->wayPoints[0]) {
            barrel->SetActive(true);
            KillTweens(barrel);
            // At the first clip's event the barrel shows at the hidden point and slides to the
            // first way point in 0.15 seconds. It is not busy yet, so ShowIn does not list it.
            eng::Tweens::Move(barrel->transform(), self->wayPoints[0]->position(), 0.15f);
        }
        // The drawer is fetched again because the wait above ran over many frames.
        d = self->enemyDrawer.Get();
        d->SetAnimationClipName(CharacterAnimation::CUSTOM, "fist_R_F", true);
        d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
        while (self && self->enemyDrawer && !self->enemyDrawer->HasEvent("HIT")) co_await eng::EndOfFrame;
        if (!self || !self->enemyDrawer) co_return;
        // The roll starts at the second clip's event, while the rest of that clip still plays; the
        // loop below waits for the clip to finish before the enemy goes idle.
        self->_barrelCR = game->StartRoutine(BarrelCR(self, index));
        while (self && self->enemyDrawer && self->enemyDrawer->IsAnimationPlaying(CharacterAnimation::CUSTOM))
            co_await eng::EndOfFrame;
        if (!self) co_return;
        if (CharacterDrawer_ENEMYBASE* idle = self->enemyDrawer.Get())
            idle->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    } else {
        self->_barrelCR = game->StartRoutine(BarrelCR(self, index));
    }
    while (self && self->barrels[index].IsBusy()) co_await eng::EndOfFrame;
    // The stop flag is read only between rounds, so a barrel already rolling finishes its way.
    if (!self || self->_stop) co_return;
    if (Game* again = Game::instance()) again->StartRoutine(EnemyBarrelCR(self, index));
}

eng::Routine LVL10_CUBA_RollingBarrel::BarrelCR(eng::Ref<LVL10_CUBA_RollingBarrel> self, std::size_t index) {
    if (!self || index >= self->barrels.size()) co_return;
    RollBarrels* r = &self->barrels[index];
    // Set before the first wait, because EnemyBarrelCR holds back the next round for as long as
    // this flag is up.
    r->IsBusy(true);
    eng::GameObject* barrel = r->barrel.Get();
    if (barrel) {
        if (!self->wayPoints.empty() && self->wayPoints[0])
            barrel->transform()->SetPosition(self->wayPoints[0]->position());
        barrel->SetActive(true);
    }
    if (eng::SpriteAnimator* a = r->barrelAnimator.Get()) a->Play();
    // Leg i leads from way point i - 1 to way point i, so three points give legs 1 and 2. With
    // fewer than two points there is no leg, and the barrel is hidden again at once.
    for (std::size_t i = 1; i < self->wayPoints.size(); ++i) {
        const float time = LegTime(i);
        barrel = self->barrels[index].barrel.Get();
        if (barrel && self->wayPoints[i]) {
            // An earlier tween left running on the barrel would pull against the new one.
            KillTweens(barrel);
            eng::Tweens::Move(barrel->transform(), self->wayPoints[i]->position(), time).SetEase(eng::Ease::Linear);
        }
        // Recorded even when the barrel or the point is missing; ShowIn works out direction and
        // speed from it.
        self->barrels[index]._leg = i;
        co_await Game::WaitForSecondsWithPause(time);
        if (!self) co_return;
    }
    r = &self->barrels[index];
    if (eng::GameObject* b = r->barrel.Get()) {
        b->SetActive(false);
        KillTweens(b);
    }
    if (eng::SpriteAnimator* a = r->barrelAnimator.Get()) a->Stop();
    // Cleared last, once the barrel is hidden and its animation stopped, since this lets the next
    // round begin on the same record.
    r->IsBusy(false);
}

// Adds one hazard for each barrel that is both visible and rolling, and leaves what the view
// already holds in place.
void LVL10_CUBA_RollingBarrel::ShowIn(PlayerView& view) {
    CameraManager* camera = CameraManager::existing();
    for (const RollBarrels& r : barrels) {
        const eng::GameObject* barrel = r.barrel.Get();
        if (!barrel || !barrel->activeInHierarchy() || !r.IsBusy()) continue;
        PlayerView::Hazard h;
        h.name = barrel->name();
        h.position = barrel->transform()->position();
        // Along its leg, at the leg's length over the leg's time.
        if (r._leg > 0 && r._leg < wayPoints.size() && wayPoints[r._leg] && wayPoints[r._leg - 1]) {
            const eng::Vec3 from = wayPoints[r._leg - 1]->position(), to = wayPoints[r._leg]->position();
            // Height is left out, so direction and speed are those on the ground: a leg of 6 along
            // x and -8 along depth in 2 seconds is 10 long, giving the way (0.6, 0, -0.8) and a
            // speed of 5.
            const eng::Vec3 leg{to.x - from.x, 0.0f, to.z - from.z};
            // A leg with almost no length has no direction to normalise, so the hazard keeps its
            // default way.
            if (leg.Length() > 1e-4f) h.way = leg.Normalized();
            if (const float time = LegTime(r._leg); time > 0.0f) h.speed = leg.Length() / time;
        }
        if (const auto* body = barrel->GetComponent<eng::Collider>()) {
            // The sizes are half extents, measured from the barrel's centre.
            h.reach = body->bounds().extents.x;
            h.depth = body->bounds().extents.z;
        }
        h.inView = camera && camera->IsInViewPort(h.position);
        view.hazards.push_back(std::move(h));
    }
}

void LVL10_CUBA_RollingBarrel::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    const LVL10_CUBA_StreetHit hit(other, transform()->position().x);
    // A character is dealt with here and returns, so it is never also knocked aside as an item. A
    // block takes away the hit but not the sound.
    if (Character* c = hit.touched->GetComponent<Character>()) {
        if (!c->IsIgnorable() && !BlocksBarrel(c) && c->commander)
            c->commander->ProcessHit(this, hit.push, DamagerHitType::ENVIRONMENTAL);
        // A person's hero touched by a barrel loses the section's achievement, blocked or not.
        if (IsHuman(c))
            if (LVL10_CUBA_BarrelsManager* m = LVL10_CUBA_BarrelsManager::instance()) m->HitDelivered();
        AudioManager::PlayEvent(kPunchSound, transform()->position());
        return;
    }
    hit.KnockAsideItem(damage);
}

// ---- the manager ----

void LVL10_CUBA_BarrelsManager::Awake() { _instance = this; }

void LVL10_CUBA_BarrelsManager::OnDestroy() {
    // Only the manager on record clears the record, so destroying an older one does not lose a
    // newer one that has taken its place.
    if (_instance.Get() == this) _instance = nullptr;
}

LVL10_CUBA_BarrelsManager* LVL10_CUBA_BarrelsManager::instance() {
    // Covers a call that comes before Awake has run, or after the recorded manager has gone; the
    // result can still be null when the scene has none.
    if (!_instance) _instance = eng::World::FindFirst<LVL10_CUBA_BarrelsManager>();
    return _instance.Get();
}

void LVL10_CUBA_BarrelsManager::CheckAchievement() {
    // The flag is read at the moment of the call, so this belongs after the last barrel that
    // should count.
    if (!_achievement) return;
    eng::Log::Error(" BARRELS ACHIEVEMENT ");
    Achievements::UnlockAchievement("ACHIEVEMENT_14");
}

// ---- the partner ----

void AIScriptDelegate_LVL10_AvoidBarrels::CreateStandardAI(AIContext& context) {
    _standardAI = std::make_unique<AI_FC>();
    _standardAI->Initialize("Player/SearchTarget", false);
    _standardAIcontext = std::make_unique<AIContext>();
    _standardAIcontext->commander = context.commander;
}

void AIScriptDelegate_LVL10_AvoidBarrels::UpdateStandardAI(AIContext& context) {
    if (!_standardAI) CreateStandardAI(context);
    // Cleared before each run, so that buttons and directions from the last frame do not carry
    // over into this one.
    _standardAIcontext->inputState.Reset();
    InputState& out = _standardAI->Exec(*_standardAIcontext);
    context.inputState.CopyFrom(out, true);
}

// The usual behaviour fills the input first, and a near barrel then overwrites its movement and
// look; with no barrel in range the input stays as it was.
bool AIScriptDelegate_LVL10_AvoidBarrels::ProcessAI(AIContext& context) {
    UpdateStandardAI(context);
    Character* c = context.character();
    if (!c) return true;
    const eng::Vec3 p = c->transform()->position();
    for (const auto& ref : barrelsContainers) {
        LVL10_CUBA_RollingBarrel* thrower = ref.Get();
        if (!thrower) continue;
        for (const RollBarrels& r : thrower->barrels) {
            eng::GameObject* barrel = r.barrel.Get();
            // Visibility is the only test, so a barrel still in the thrower's hands is avoided as
            // well.
            if (!barrel || !barrel->activeInHierarchy()) continue;
            eng::Vec3 v = barrel->transform()->position() - p;
            v.y = 0.0f;
            const float d = v.Length();
            // Each barrel in range overwrites the direction set by the one before, so the last in
            // list order decides, not the nearest. A block asked for by an earlier barrel stays.
            if (d >= kAvoidRange) continue;
            const eng::Vec3 u = d <= 0.00001f ? eng::Vec3{} : v / d;
            context.inputState.moveVector = u * -1.0f;
            context.inputState.lookVector = u * -1.0f;
            // He is sent one unit directly away: from a barrel 3 units to his right, the direction
            // is (-1, 0, 0) and the end point one unit to his left. A barrel exactly on his spot
            // gives a zero direction and leaves him standing.
            Utils::SetCharacterMovementEndPoint(c, p - u);
            if (d < kBlockRange) context.inputState.block = InputState::ButtonState::DOWN;
        }
    }
    return true;
}

// Only the set-up values are registered; the busy flag and the current leg are running state that
// BarrelCR writes.
static const auto kRegRoll = eng::RegisterRecord<RollBarrels>("RollBarrels")
                                 .Field("barrel", &RollBarrels::barrel)
                                 .Field("barrelAnimator", &RollBarrels::barrelAnimator)
                                 .Field("startDelay", &RollBarrels::startDelay);
static const auto kRegThrower = eng::Register<LVL10_CUBA_RollingBarrel, eng::Component>("LVL10_CUBA_RollingBarrel")
                                    .Field("barrels", &LVL10_CUBA_RollingBarrel::barrels)
                                    .Field("wayPoints", &LVL10_CUBA_RollingBarrel::wayPoints)
                                    .Field("hiddenPoint", &LVL10_CUBA_RollingBarrel::hiddenPoint)
                                    .Field("damage", &LVL10_CUBA_RollingBarrel::damage)
                                    .Field("enemy", &LVL10_CUBA_RollingBarrel::enemy)
                                    .Field("enemyDrawer", &LVL10_CUBA_RollingBarrel::enemyDrawer)
                                    .Method("Stop", &LVL10_CUBA_RollingBarrel::Stop);
static const auto kRegManager = eng::Register<LVL10_CUBA_BarrelsManager, eng::Component>("LVL10_CUBA_BarrelsManager")
                                    .Field("barrels", &LVL10_CUBA_BarrelsManager::barrels)
                                    .Method("EndBarrelsSection", &LVL10_CUBA_BarrelsManager::EndBarrelsSection)
                                    .Method("CheckAchievement", &LVL10_CUBA_BarrelsManager::CheckAchievement)
                                    .Method("HitDelivered", &LVL10_CUBA_BarrelsManager::HitDelivered);
static const auto kRegAvoid =
    eng::Register<AIScriptDelegate_LVL10_AvoidBarrels, AIScriptDelegate>("AIScriptDelegate_LVL10_AvoidBarrels")
        .Field("barrelsContainers", &AIScriptDelegate_LVL10_AvoidBarrels::barrelsContainers);

}  // namespace zot
