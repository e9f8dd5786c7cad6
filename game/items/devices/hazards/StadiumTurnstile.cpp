/*
 * Turns a contact with the trigger into one of three outcomes, chosen in Touch: a blow while an
 * enemy is being whirled, a swallow for an EVIL character in the thrown state, or a slow turn for
 * other characters. The last two run as routines on the game whose handle is kept in spinningCR,
 * so StopSpinning has to come before a new one starts. _spinning marks the whirl and
 * _passingThrough a walker's slow turn; Touch decides by both, and the routines clear them when
 * their part is over. ShowIn reports the same state to the player's view.
 */
#include "game/items/devices/hazards/StadiumTurnstile.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteAnimator.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/core/Game.h"
#include "game/core/platform/Achievements.h"

namespace zot {

eng::Vec3 StadiumTurnstile::GetPosition() { return transform()->position(); }

void StadiumTurnstile::Start() { SetAnimation(idle); }

void StadiumTurnstile::ShowIn(PlayerView& view) {
    if (!gameObject()->activeInHierarchy()) return;
    PlayerView::Trap t;
    t.name = gameObject()->name();
    t.position = transform()->position();
    // With a collider, x and z come from the centre of its bounds while y stays that of the
    // transform; without one the transform's position stands and the half sizes are left at their
    // defaults.
    if (const eng::Collider* body = GetComponent<eng::Collider>()) {
        t.position = {body->bounds().center.x, t.position.y, body->bounds().center.z};
        t.halfWidth = body->bounds().extents.x;
        t.halfDepth = body->bounds().extents.z;
    }
    // Measured against the x set above, so against the collider's centre when there is one. For a
    // trap at x 6, a spit-out point at x 4 gives 1 and one at x 8 gives -1; equal x gives -1 too.
    if (const eng::Transform* out = spitOutPoint.Get()) t.throwFrom = out->position().x < t.position.x ? 1.0f : -1.0f;
    t.busy = _spinning;  // one walking through turns it slowly, and takes nothing
    const CameraManager* camera = CameraManager::existing();
    t.inView = camera && camera->IsInViewPort(t.position);
    view.traps.push_back(std::move(t));
}

void StadiumTurnstile::SetAnimation(const std::string& name) {
    if (eng::SpriteAnimator* a = turnstile.Get()) a->Play(name);
    // The shadow's clip is found by name alone: "turnstile_idle" needs a "turnstile_idle_sdw" to
    // go with it.
    if (eng::SpriteAnimator* s = turnstileShadow.Get()) s->Play(name + "_sdw");
}

// Leaves _spinning untouched, which is why Touch can set that flag first and call this afterwards.
// _passingThrough has to be cleared here, because a stopped PassThroughCR does not reach the line
// that clears it.
void StadiumTurnstile::StopSpinning() {
    if (Game::existing()) eng::Routines::Stop(spinningCR);
    spinningCR = {};
    _passingThrough = false;
    if (eng::SpriteAnimator* a = turnstile.Get()) a->Stop();
    if (eng::SpriteAnimator* s = turnstileShadow.Get()) s->Stop();
}

void StadiumTurnstile::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    // A collider attached to a rigid body stands for the body's object, so a character is found
    // even when the collider sits on another object. An owner without a Character gives null,
    // which Touch ignores.
    eng::RigidBody* body = other->attachedBody();
    eng::GameObject* owner = body ? body->gameObject() : other->gameObject();
    Touch(owner ? owner->GetComponent<Character>() : nullptr);
}

void StadiumTurnstile::Touch(Character* character) {
    if (!character) return;
    if (_spinning) {
        if (!character->IsIgnorable() && character->commander)
            character->commander->ProcessHit(this, transform()->right() * -1.0f, DamagerHitType::STANDARD);
        return;
    }
    Game* game = Game::existing();
    // Tested before _passingThrough, so a thrown enemy is taken in even during a walker's slow
    // turn and cuts that turn short.
    if (character->faction == Character::Faction::EVIL &&
        dynamic_cast<CharacterState_THROWED*>(character->currentState())) {
        _spinning = true;
        StopSpinning();
        if (game) spinningCR = game->StartRoutine(SwallowCR(this, character));
        eng::Log::Info("TURNSTILE: swallows " + character->gameObject()->name());
        Achievements::UnlockAchievement(ACHIEVEMENT);
        return;
    }
    if (_passingThrough) return;
    // The slow end of a swallow may still be running, since SwallowCR clears _spinning before it.
    // Left alone, it would set the idle clip in the middle of the new turn.
    StopSpinning();
    _passingThrough = true;
    if (game) spinningCR = game->StartRoutine(PassThroughCR(this));
}

eng::Routine StadiumTurnstile::SwallowCR(eng::Ref<StadiumTurnstile> self, eng::Ref<Character> enemy) {
    if (!self || !enemy) co_return;
    if (CharacterStateMachine* m = enemy->stateMachine.Get()) m->ChangeState<CharacterState_CUTSCENE>();
    if (CharacterDrawer* d = enemy->drawer.Get()) d->gameObject()->SetActive(false);
    self->SetAnimation(self->spinFastEnemy);
    co_await Game::WaitForSecondsWithPause(self->spinEnemyTime);
    if (!self) co_return;
    // An enemy destroyed during the whirl is passed over, and the turnstile still slows down and
    // comes to rest.
    if (Character* e = enemy.Get()) {
        // The agent goes off before the position is set, and the drawer comes on after it, so the
        // enemy does not show at the entrance first.
        e->ToggleNavMeshAgent(false);
        if (eng::Transform* out = self->spitOutPoint.Get()) e->transform()->SetPosition(out->position());
        if (CharacterDrawer* d = e->drawer.Get()) d->gameObject()->SetActive(true);
        e->SetDirection(self->transform()->right() * -1.0f);
        if (CharacterStateMachine* m = e->stateMachine.Get())
            if (auto* thrown = m->ChangeState<CharacterState_THROWED>()) thrown->AddPushForce({-1000.0f, 50.0f, 0.0f});
    }
    self->SetAnimation(self->spinSlow);
    // Cleared before the slow clip has run out: during spinSlowTime a touch no longer strikes, and
    // may start a new sequence that stops this one.
    self->_spinning = false;
    co_await Game::WaitForSecondsWithPause(self->spinSlowTime);
    if (self) self->SetAnimation(self->idle);
}

eng::Routine StadiumTurnstile::PassThroughCR(eng::Ref<StadiumTurnstile> self) {
    if (!self) co_return;
    self->SetAnimation(self->spinSlow);
    co_await Game::WaitForSecondsWithPause(self->spinSlowTime);
    if (!self) co_return;
    self->SetAnimation(self->idle);
    // Cleared last, because until then Touch ignores further walkers.
    self->_passingThrough = false;
}

static const auto kReg = eng::Register<StadiumTurnstile, eng::Component>("StadiumTurnstile")
                             .Field("turnstile", &StadiumTurnstile::turnstile)
                             .Field("turnstileShadow", &StadiumTurnstile::turnstileShadow)
                             .Field("spitOutPoint", &StadiumTurnstile::spitOutPoint)
                             .Field("damage", &StadiumTurnstile::damage)
                             .Field("idle", &StadiumTurnstile::idle)
                             .Field("spinSlow", &StadiumTurnstile::spinSlow)
                             .Field("spinFast", &StadiumTurnstile::spinFast)
                             .Field("spinFastEnemy", &StadiumTurnstile::spinFastEnemy)
                             .Field("spinEnemyTime", &StadiumTurnstile::spinEnemyTime)
                             .Field("spinEmptyTime", &StadiumTurnstile::spinEmptyTime)
                             .Field("spinSlowTime", &StadiumTurnstile::spinSlowTime);

}  // namespace zot
