/*
 * Runs one chimney's part in the fight as timed routines that show, move and hide a single sprite.
 * The attack waits, raises the sprite, calls ProcessAttack four times and hides it; the jump out
 * picks a landing point and tweens the sprite there; the jump in hides the real character and
 * plays his leap. Frame events from the animator shift the sprite during its clips. The routines
 * place the sprite relative to the position recorded in Start, so Start must run first. Each holds
 * references and tests them again after a wait, because the chimney or character may be gone by
 * then.
 */
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Chimney.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Effects.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/chimneysweep/BossFight_BOSS04_CHIMNEYSWEEP.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {
namespace {

using Self = BOSS04_CHIMNEYSWEEP_Chimney;

}  // namespace

// The local position recorded here is the base for every later shift of the sprite; without an
// animator it keeps its zero default and nothing is subscribed.
void Self::Start() {
    if (eng::SpriteAnimator* a = chimneysweepAnimator.Get()) {
        _eventToken = a->onFrameEvent.Add(this, &Self::hAnimationEvent);
        _originalSpritePosition = a->transform()->localPosition();
    }
}

void Self::OnDestroy() {
    if (eng::SpriteAnimator* a = chimneysweepAnimator.Get(); a && _eventToken) a->onFrameEvent.Remove(_eventToken);
    _eventToken = 0;
}

eng::Vec3 Self::GetPosition() { return transform()->position(); }

eng::Transform* Self::Sprite() const {
    eng::SpriteAnimator* a = chimneysweepAnimator.Get();
    return a ? a->transform() : nullptr;
}

void Self::ShowSprite(bool on) const {
    if (eng::Transform* t = Sprite()) t->gameObject()->SetActive(on);
}

// A depth 0.65 beyond the foreground object's local z, or beyond the sprite's own recorded z when
// no foreground is set. The jumps and the PT1 shift use it.
float Self::FrontZ() const {
    eng::GameObject* front = fg.Get();
    return (front ? front->transform()->localPosition().z : _originalSpritePosition.z) + 0.65f;
}

void Self::Play(const char* clip) const {
    if (eng::SpriteAnimator* a = chimneysweepAnimator.Get()) a->Play(clip);
}

void Self::Sound(const char* event) const { AudioManager::PlayEvent(event, transform()->position()); }

// Moves the sprite according to the text on the frame just reached. With side at 1, PT0 puts it
// 2.6 to the right of its recorded place, and PT1 puts it 1.6 to the left at the front depth and
// sinks it by 2 in half a second; side at -1 mirrors both.
void Self::hAnimationEvent(eng::SpriteAnimator*, const eng::SpriteClip* clip, int frame) {
    if (!clip || frame < 0 || frame >= clip->frameCount()) return;
    const std::string& text = clip->frames[static_cast<std::size_t>(frame)].eventText;
    eng::Transform* t = Sprite();
    if (!t) return;
    if (text == "PT0") {
        t->SetLocalPosition(_originalSpritePosition + eng::Vec3::right() * 2.6f * side);
    } else if (text == "PT1") {
        t->SetLocalPosition({_originalSpritePosition.x - 1.6f * side, _originalSpritePosition.y, FrontZ()});
        eng::Tweens::LocalMoveY(t, _originalSpritePosition.y - 2.0f, 0.5f);
    }
}

void Self::SpawnAndAttackAndHide() {
    // The routine runs on the Game, not on this component, which is why it is static and takes a
    // reference to the chimney. With no Game the attack is skipped.
    if (Game* game = Game::existing()) game->StartRoutine(SpawnAndAttackAndHideCR(this));
}

eng::Routine Self::SpawnAndAttackAndHideCR(eng::Ref<Self> self) {
    if (!self) co_return;
    co_await eng::Seconds(self->preSpawnTime);
    if (!self) co_return;
    self->ShowSprite(true);
    self->Play("emersion");
    self->Sound("event:/Boss/Chimney/ChimneyAppear");
    co_await eng::Seconds(0.466f);
    if (!self) co_return;
    self->Sound("event:/Boss/Chimney/ChimneySwing");
    self->Play(self->backOrFront ? "stickChimney_B" : "stickChimney_F");
    co_await eng::Seconds(0.3666f);
    // The hits fall about 0.83, 0.90, 0.97 and 1.03 s after the sprite appears. The fourth stands
    // outside the loop so that the retreat starts with it, without another wait.
    for (int i = 0; i < 3; ++i) {
        if (!self) co_return;
        self->ProcessAttack(i);
        co_await eng::Seconds(0.0666f);
    }
    if (!self) co_return;
    self->ProcessAttack(3);
    self->Sound("event:/Boss/Chimney/ChimneyDisappear");
    self->Play("immersion");
    co_await eng::Seconds(1.0f);
    if (self) self->ShowSprite(false);
}

// One hit per character: a body with several colliders in the sphere would otherwise take one per collider.
int Self::ProcessAttack(int index) {
    if (index < 0 || index >= static_cast<int>(hitAreas.size()) || !hitAreas[static_cast<std::size_t>(index)]) return 0;
    const eng::Vec3 p = hitAreas[static_cast<std::size_t>(index)]->position();
    const eng::Vec3 c = transform()->position();
    std::vector<eng::Collider*> hits;
    // The sphere is centred on the chimney, not on the hit point; the hit point only gives the
    // direction of the cone tested below.
    eng::Physics::OverlapSphere(hits, c, hitRadius, eng::Layers::kAll);
    const eng::Vec3 dir = Flat(p - c).Normalized();
    // The list lasts for one call, so a character standing where two cones overlap can be struck
    // again by the next swing.
    std::vector<Character*> struck;
    for (eng::Collider* col : hits) {
        Character* ch = col ? col->gameObject()->GetComponent<Character>() : nullptr;
        if (!ch || std::find(struck.begin(), struck.end(), ch) != struck.end()) continue;
        if (ch->faction == Character::Faction::EVIL || ch->IsIgnorable() || !ch->commander) continue;
        if (eng::Vec3::Dot(Flat(ch->GetPosition() - c).Normalized(), dir) <= HIT_CONE_DOT) continue;
        struck.push_back(ch);
        // The hit vector is the flat offset from chimney to hit point, so all who are struck in
        // one call get the same vector, wherever they stand.
        ch->commander->ProcessHit(this, {p.x - c.x, 0.0f, p.z - c.z}, DamagerHitType::ENVIRONMENTAL);
    }
    return static_cast<int>(struck.size());
}

eng::Routine Self::SpawnSmokeAndGoInsideArena(Character*) {
    // A member coroutine keeps only a bare this pointer across its waits, so this reference is
    // what tells whether the chimney still exists afterwards.
    eng::Ref<Self> self(this);
    Sound("event:/Boss/Chimney/ChimneySmoke");
    if (eng::ParticleSystem* puff = smokePuff.Get()) {
        puff->gameObject()->SetActive(true);
        puff->Play();
    }
    co_await eng::Seconds(1.0f);
    if (!self) co_return;
    self->Sound("event:/Boss/Chimney/ChimneyJumpOut");
    eng::SpriteAnimator* a = self->chimneysweepAnimator.Get();
    if (a) a->Stop();
    self->Play("jumpOut");
    self->ShowSprite(true);
    eng::Transform* t = self->Sprite();
    if (t) t->SetLocalPosition({self->_originalSpritePosition.x, self->_originalSpritePosition.y, self->FrontZ()});
    self->Play("jumpOut");
    if (BossFight_BOSS04_CHIMNEYSWEEP* fight = BossFight_BOSS04_CHIMNEYSWEEP::instance.Get()) {
        const eng::Vec3 from = self->spawnPoint ? self->spawnPoint->position() : self->transform()->position();
        const eng::Vec3 centre = fight->center ? fight->center->position() : from;
        // Two thirds of the way from the spawn point to the centre, then moved onto the nav mesh:
        // with the centre 9 m away the jump aims about 6 m out. It is stored before the wait, so
        // lastLandingPosition is already valid while the sprite is in the air.
        self->_lastLandingPosition = Utils::GetNavMeshPoint(from + (centre - from) * 0.666f, 3.0f);
        if (t) eng::Tweens::Jump(t, self->_lastLandingPosition, 5.666f, 1, 0.8f);
        // The jump takes 0.8 s, which leaves the sprite about 0.4 s on the landing spot before it
        // is hidden.
        co_await eng::Seconds(1.2f);
        if (!self) co_return;
    }
    self->ShowSprite(false);
    // The sprite is looked up again because the pointer taken earlier is from before the wait.
    if (eng::Transform* s = self->Sprite()) s->SetLocalPosition(self->_originalSpritePosition);
}

void Self::EnterInChimney(Character* character) {
    // One entrant is remembered at a time. A call for another character replaces him, and the
    // first routine then finds the mismatch and ends.
    _entering = character;
    if (Game* game = Game::existing()) game->StartRoutine(EnterInChimneyCR(this, eng::Ref<Character>(character)));
}

void Self::CallOffEntering(Character* character) {
    if (character && _entering.Get() == character) _entering = {};
}

// The character vanishes only if he is still on his way in: put back on the roof in the 0.2 s before, he
// would otherwise be taken off it for good, with the fight waiting on him.
eng::Routine Self::EnterInChimneyCR(eng::Ref<Self> self, eng::Ref<Character> character) {
    co_await eng::Seconds(0.2f);
    if (!self || !character || self->_entering.Get() != character.Get()) co_return;
    // Cleared before he vanishes, so a CallOffEntering that comes later finds nothing to cancel.
    self->_entering = {};
    character->gameObject()->SetActive(false);
    self->Sound("event:/Boss/Chimney/ChimneyJumpOut");
    if (eng::Transform* t = self->Sprite()) {
        t->SetLocalPosition(
            {self->_originalSpritePosition.x + 1.6f * self->side, self->_originalSpritePosition.y, self->FrontZ()});
        t->SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    self->Play("jumpIn");
    self->ShowSprite(true);
    co_await eng::Seconds(1.0f);
    if (!self) co_return;
    self->ShowSprite(false);
    if (eng::Transform* t = self->Sprite()) {
        // The mirroring and shift are undone here because the attack and the jump out set no scale
        // of their own and would otherwise show the sprite flipped.
        t->SetLocalScale({1.0f, 1.0f, 1.0f});
        t->SetLocalPosition(self->_originalSpritePosition);
    }
}

static const auto kReg = eng::Register<Self, eng::Component>("BOSS04_CHIMNEYSWEEP_Chimney")
                             .Field("preSpawnTime", &Self::preSpawnTime)
                             .Field("chimneysweepAnimator", &Self::chimneysweepAnimator)
                             .Field("smokePuff", &Self::smokePuff)
                             .Field("backOrFront", &Self::backOrFront)
                             .Field("side", &Self::side)
                             .Field("fg", &Self::fg)
                             .Field("spawnPoint", &Self::spawnPoint)
                             .Field("hitAreas", &Self::hitAreas)
                             .Field("hitRadius", &Self::hitRadius);

}  // namespace zot
