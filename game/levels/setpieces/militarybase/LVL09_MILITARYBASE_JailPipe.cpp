/*
 * Runs one round of the puzzle as a chain of routines and state changes. Begin starts DropCR,
 * which picks a spot and hands the shard a point above it through Fall; from there Update and the
 * trigger and damage callbacks move the shard on until it ends in Done or Broken. _pipeReady is
 * the lock between rounds: Begin clears it, BrokenCR sets it again after the wait, and the path
 * through Done and OpenCage leaves it cleared. The delayed steps run on Game, and each one checks
 * its reference again after waiting.
 */
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_JailPipe.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/devices/AnimatedDoor.h"

namespace zot {

using Pipe = LVL09_MILITARYBASE_JailPipe;
using Shard = LVL09_MILITARYBASE_Shard;

namespace {
Character* CharacterOfCollider(eng::Collider* other) {
    // A collider may sit on a child object, so the character is looked up on the object of the
    // attached body first and on the collider's own object only without a body.
    if (!other) return nullptr;
    eng::GameObject* o = other->attachedBody() ? other->attachedBody()->gameObject() : other->gameObject();
    return o->GetComponent<Character>();
}
}  // namespace

// ---- the pipe ----

bool Pipe::CanInteract(Character* character) {
    if (!character) return false;
    const float px = transform()->position().x, x = character->transform()->position().x;
    // The hero must face the pipe from at least kReach away. With the pipe at x 10, one facing
    // right needs x of 8.5 or less, and one facing left 11.5 or more. A direction of exactly 0
    // counts as right.
    const bool right = character->direction().x >= 0.0f;
    if (right && x > px - kReach) return false;
    if (!right && x < px + kReach) return false;
    return _pipeReady;
}

// The lock closes before anything else, so CanInteract refuses a second blow while this round
// runs. The drop runs apart from the interaction, which Update may end long before the shard
// lands.
void Pipe::Begin() {
    _pipeReady = false;
    ZotGFXS::CreateHitFX(transform()->position());
    if (Character* c = interactingCharacter())
        if (CharacterState* s = c->currentState()) s->PlayAnimationByName(CharacterAnimation::ATTACK0, "attackA", 0.0f);
    AudioManager::PlayOneShot("event:/Items/Hits/Metal/Big", gameObject());
    if (Game* g = Game::existing()) g->StartRoutine(DropCR(this));
}

// The interaction lasts as long as the ATTACK0 animation that Begin started; a character without a
// drawer is let go at once.
void Pipe::Update() {
    Character* c = user();
    if (!c) return;
    CharacterDrawer* d = c->drawer.Get();
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::ATTACK0)) EndCharacterInteraction();
}

void Pipe::OnTriggerStay(eng::Collider* other) {
    if (colliderMeaning == COLLIDER_MEANING::AREA) EnterArea(other);
}

eng::Routine Pipe::DropCR(eng::Ref<Pipe> self) {
    if (!self || self->shardsTargetPos.empty()) co_return;
    // The draw indexes the list directly, so its result must stay below the list's size; the early
    // return above keeps an empty list from getting here.
    const std::size_t i = std::size_t(eng::Random::Int(0, int(self->shardsTargetPos.size())));
    self->_targetPos = self->shardsTargetPos[i];
    // An empty entry in the list falls back to the pipe's own position. The shard starts _offsetY
    // above the spot: one at (5, 0, 2) gives (5, 20, 2), and the particles play up there during
    // the delay as a warning.
    const eng::Vec3 spot = self->_targetPos ? self->_targetPos->position() : self->transform()->position();
    const eng::Vec3 top = spot + eng::Vec3{0, self->_offsetY, 0};
    if (eng::ParticleSystem* p = self->targetParticles.Get()) {
        p->transform()->SetPosition(top);
        p->Play();
    }
    co_await Game::WaitForSecondsWithPause(self->shardFallDelay);
    // The pipe may have been destroyed during the wait, so the reference is tested again before it
    // is used.
    if (!self) co_return;
    AudioManager::PlayOneShot("event:/Items/Break/VariousMaterial/Ceramic_Mid", self->gameObject());
    if (Shard* s = self->shard.Get()) s->Fall(top);
}

void Pipe::OpenCage() {
    if (Game* g = Game::existing()) g->StartRoutine(OpenCageCR(this));
}

// The button vanishes for 0.3 seconds and comes back, which reads as a press, and only then does
// the door open and the closed obstacle give way to the open one.
eng::Routine Pipe::OpenCageCR(eng::Ref<Pipe> self) {
    if (!self) co_return;
    SetActive(self->buttonSprite, false);
    AudioManager::PlayOneShot("event:/Levels/09_MilitaryBase/Backgrounds/Lever",
                              self->buttonSprite ? self->buttonSprite.Get() : self->gameObject());
    co_await Game::WaitForSecondsWithPause(0.3f);
    if (!self) co_return;
    SetActive(self->buttonSprite, true);
    if (AnimatedDoor* d = self->door.Get()) d->OpenDoor();
    SetActive(self->doorObstacle_CLOSE, false);
    SetActive(self->doorObstacle_OPEN, true);
    self->EndCharacterInteraction();
    // With its collider off the pipe gets no more trigger calls, so no hero can enter its area
    // again.
    if (auto* c = self->gameObject()->GetComponent<eng::Collider>()) c->SetEnabled(false);
}

// ---- the shard ----

eng::Vec3 Shard::GetPosition() { return transform()->position(); }

void Shard::Start() {
    if (Game* g = Game::existing(); g && particle) g->AddToBeatEmUp(particle->transform());
    if (eng::SpriteRendererBase* s = shadow.Get()) s->SetColor({0, 0, 0, 0});
}

// The same shard serves every round, so speed and direction left from the last one are cleared
// here, and its object, switched off by BreakFx, is turned on again.
void Shard::Fall(const eng::Vec3& target) {
    _targetPos = target;
    state = ShardState::FALL;
    _gravity = 0.0f;
    _direction = {};
    transform()->SetPosition(target);
    gameObject()->SetActive(true);
    if (eng::SpriteRendererBase* s = shadow.Get()) s->transform()->SetPosition({target.x, 0, target.z});
}

// Takes the velocity as given, while ApplyDamage works out its own from the push before entering
// the same state.
void Shard::Kicked(const eng::Vec3& kickDir) {
    _direction = kickDir;
    state = ShardState::KICKED;
    _gravity = 0.0f;
}

void Shard::Update() {
    if (state != ShardState::FALL && state != ShardState::KICKED) return;
    const float dt = eng::Time::Delta();
    // Speed grows before the move, so with a step of 0.1 seconds the first frame reaches 0.98 and
    // drops the shard by 0.098.
    _gravity += kGravity * dt;
    eng::Transform* t = transform();
    t->SetPosition(t->position() + (_direction + eng::Vec3{0, -_gravity, 0}) * dt);
    // Height 0 counts as the floor even when no ground collider reports a touch.
    if (t->position().y < 0.0f) {
        Broken();
        return;
    }
    if (state == ShardState::FALL)
        if (eng::SpriteRendererBase* s = shadow.Get()) {
            s->transform()->SetPosition({_targetPos.x, 0, _targetPos.z});
            // The shadow darkens and grows as the shard nears the ground. From a height of 20 it
            // starts at 0.4, is 0.9 at height 10, and stays at 1 from height 8 down. The test on
            // the height avoids dividing by zero.
            const float k = _targetPos.y > 0.0f
                                ? std::clamp((_targetPos.y - t->position().y) / _targetPos.y + 0.4f, 0.0f, 1.0f)
                                : 1.0f;
            s->SetColor({0, 0, 0, k});
            s->transform()->SetLocalScale({k, k, k});
        }
}

void Shard::OnTriggerEnter(eng::Collider* other) {
    if ((state != ShardState::FALL && state != ShardState::KICKED) || !other) return;
    if (other->gameObject()->layer() == ZotCONSTS::Get().LAYER_GROUND) {
        Broken();
        return;
    }
    // A kicked shard flies through characters and other colliders and breaks only on the ground; a
    // falling one breaks on whatever it touches, hurting it if it is a character that can be hit.
    if (state == ShardState::KICKED) return;
    if (Character* c = CharacterOfCollider(other); c && !c->IsIgnorable() && c->commander)
        c->commander->ProcessHit(this, {1, 0, 0}, DamagerHitType::STANDARD);
    Broken();
}

// Only a falling shard reacts, so one blow decides its fate. The sign of the push picks the
// outcome: negative x sends it to the button, while zero or positive x knocks it away. The damage
// amount plays no part.
void Shard::ApplyDamage(float, const eng::Vec3& push, Character*) {
    if (state != ShardState::FALL) return;
    if (push.x < 0.0f) {
        Done();
        return;
    }
    state = ShardState::KICKED;
    // The shard leaves against the push with a slight lift: a push of (1, 0, 0) gives a velocity
    // of (-26, 1, 0).
    _direction = eng::Vec3{0, 1, 0} - push * kKick;
    _gravity = 0.0f;
}

// The state changes first, because Update ignores DONE and so gravity does not fight the jump.
// Without a button the shard hops on the spot, and the cage still opens when the hop ends.
void Shard::Done() {
    state = ShardState::DONE;
    if (eng::SpriteRendererBase* s = shadow.Get()) s->SetColor({0, 0, 0, 0});
    Pipe* p = pipe.Get();
    const eng::Vec3 to = p && p->button ? p->button->position() : transform()->position();
    const eng::Ref<Shard> self(this);
    eng::Tweens::Jump(transform(), to, 1.0f, 1, 0.666f).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (!self) return;
        if (Pipe* pp = self->pipe.Get()) pp->OpenCage();
        self->BreakFx();
    });
}

// Leaving FALL and KICKED at once keeps a later touch from breaking the shard twice. The wait runs
// on Game because BreakFx switches the shard's own object off.
void Shard::Broken() {
    state = ShardState::BROKEN;
    if (Game* g = Game::existing()) g->StartRoutine(BrokenCR(this));
}

eng::Routine Shard::BrokenCR(eng::Ref<Shard> self) {
    if (!self) co_return;
    self->BreakFx();
    co_await Game::WaitForSecondsWithPause(kRespawn);
    if (!self) co_return;
    self->state = ShardState::READY;
    if (Pipe* p = self->pipe.Get()) p->_pipeReady = true;
    self->gameObject()->SetActive(false);
}

// The particles are moved to the shard before they play, and the object goes off last, once its
// position has been read for the effect and the sound.
void Shard::BreakFx() {
    if (eng::SpriteRendererBase* s = shadow.Get()) s->SetColor({0, 0, 0, 0});
    if (eng::ParticleSystem* p = particle.Get()) {
        p->transform()->SetPosition(transform()->position());
        p->Play();
    }
    if (!breaksfx.empty()) AudioManager::PlayEvent(breaksfx, transform()->position());
    gameObject()->SetActive(false);
}

static const auto kRegPipe = eng::Register<Pipe, InteractiveItem>("LVL09_MILITARYBASE_JailPipe")
                                 .Field("shard", &Pipe::shard)
                                 .Field("shardsTargetPos", &Pipe::shardsTargetPos)
                                 .Field("shardFallDelay", &Pipe::shardFallDelay)
                                 .Field("targetParticles", &Pipe::targetParticles)
                                 .Field("button", &Pipe::button)
                                 .Field("buttonSprite", &Pipe::buttonSprite)
                                 .Field("door", &Pipe::door)
                                 .Field("doorObstacle_CLOSE", &Pipe::doorObstacle_CLOSE)
                                 .Field("doorObstacle_OPEN", &Pipe::doorObstacle_OPEN)
                                 .Method("ResetPipe", &Pipe::ResetPipe)
                                 .Method("OpenCage", &Pipe::OpenCage);
// The comma expression turns the enum registration into a constant's initial value, so it runs
// during static initialisation.
static const bool kRegState =
    (eng::RegisterEnum<Shard::ShardState>("LVL09_MILITARYBASE_Shard.ShardState", {{"READY", Shard::ShardState::READY},
                                                                                  {"FALL", Shard::ShardState::FALL},
                                                                                  {"BROKEN", Shard::ShardState::BROKEN},
                                                                                  {"KICKED", Shard::ShardState::KICKED},
                                                                                  {"DONE", Shard::ShardState::DONE}}),
     true);
static const auto kRegShard = eng::Register<Shard, eng::Component>("LVL09_MILITARYBASE_Shard")
                                  .Field("pipe", &Shard::pipe)
                                  .Field("particle", &Shard::particle)
                                  .Field("shadow", &Shard::shadow)
                                  .Field("damage", &Shard::damage)
                                  .Field("breaksfx", &Shard::breaksfx);

}  // namespace zot
