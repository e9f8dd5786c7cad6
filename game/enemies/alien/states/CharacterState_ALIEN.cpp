/*
 * Adapts the standard character states to the alien's mental state, which lives in its stats and
 * is read afresh whenever a state needs it. A blow taken in the default mood starts the rage: the
 * hit state plays a stagger, waits out a delay, then returns to idle and fires the rage effects.
 * Idle and walk choose their clips by mood and accept attack input only in the default one. The
 * stunned state acts as a junction that leads on to death, hit or idle in its first update. Most
 * overrides add to their base version, so the order of the base call matters.
 */
#include "game/enemies/alien/states/CharacterState_ALIEN.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEmitter.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterArmor.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/enemies/alien/CharacterAttack_PSYCHIC.h"
#include "game/enemies/alien/CharacterAttack_TELEKINETIC.h"
#include "game/enemies/alien/CharacterDrawer_ALIEN.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/fx/ZotGFXS.h"

namespace zot {

using Anim = CharacterAnimation;
using MS = CharacterStats_ALIEN::MENTAL_STATE;

namespace {

CharacterStats_ALIEN* StatsOf(const CharacterState* s) { return CharacterStats_ALIEN::Get(s->character()); }

CharacterDrawer_ALIEN* AlienDrawer(Character* c) {
    return c ? dynamic_cast<CharacterDrawer_ALIEN*>(c->drawer.Get()) : nullptr;
}

// Idle, walk and attack share this way to the stats' own filter; without alien stats the damage
// passes unchanged.
float AlienFilter(const CharacterState* s, CharacterAttack* attack, float damage) {
    CharacterStats_ALIEN* stats = StatsOf(s);
    return stats ? stats->FilterAttackDamage(attack, nullptr, damage) : damage;
}

// Missing stats count as the default mood, so such a character may attack and reacts to a blow
// with the stagger.
MS MoodOf(const CharacterState* s) {
    CharacterStats_ALIEN* stats = StatsOf(s);
    return stats ? stats->mentalState : MS::DEFAULT;
}

void SetClip(Character* c, Anim::Animation a, const std::string& clip) {
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->SetAnimationClipName(a, clip, false);
}

// Also false without a drawer, so a state that waits for a clip to end does not get stuck.
bool Playing(Character* c, Anim::Animation a) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(a);
}

}  // namespace

// ---- attack ----

bool CharacterState_ATTACK_ALIEN::PowerRunning() const {
    Character* c = character();
    CharacterAttackManager* m = c ? c->attacks.Get() : nullptr;
    CharacterAttack* a = m ? m->currentAttack.Get() : nullptr;
    return dynamic_cast<CharacterAttack_TELEKINETIC*>(a) || dynamic_cast<CharacterAttack_PSYCHIC*>(a);
}

void CharacterState_ATTACK_ALIEN::Begin() {
    CharacterState_ATTACK0::Begin();
    // Checked after the base Begin, so it sees the attack that is current by then.
    if (PowerRunning())
        if (CharacterDrawer_ALIEN* d = AlienDrawer(character())) d->ShieldEffect(true);
}

void CharacterState_ATTACK_ALIEN::End() {
    CharacterState_ATTACK0::End();
    // Dropped without asking PowerRunning, because the current attack may have changed since Begin
    // and the shield would then stay up.
    if (CharacterDrawer_ALIEN* d = AlienDrawer(character())) d->ShieldEffect(false);
}

// During a power a blow costs nothing and shows a parry effect 2.5 units above the alien's
// position; otherwise the stats' filter decides.
float CharacterState_ATTACK_ALIEN::FilterAttackDamage(CharacterAttack* attack, float damage) {
    if (PowerRunning()) {
        if (Character* c = character())
            ZotGFXS::CreateParryFX(c->GetPosition() + eng::Vec3::up() * 2.5f, "FXs/ParryBigFX_Alien");
        return 0.0f;
    }
    return AlienFilter(this, attack, damage);
}

// ---- dead ----

void CharacterState_DEAD_ALIEN::Begin() {
    CharacterState_DEAD::Begin();
    Character* c = character();
    if (!c) return;
    // The body should no longer steer around others.
    if (eng::NavAgent* agent = c->navMeshAgent()) agent->SetObstacleAvoidance(eng::ObstacleAvoidance::None);
    if (CharacterDrawer_ALIEN* d = AlienDrawer(c)) {
        // Death can come in any mood, so every effect and sound that a power, the rage or the
        // reset may have left running is ended here.
        d->ShieldEffect(false);
        d->ElectricityEffect(false, false, false);
    }
    if (CharacterStats_ALIEN* s = StatsOf(this)) {
        if (SoundEmitter* e = s->resetSfx.Get()) e->Stop(true);
        if (SoundEmitter* e = s->madSfx.Get()) e->Stop(true);
    }
    AudioManager::PlayEvent("event:/Boss/Alien/Death", c->GetPosition(), 1.0f);
}

// Derives the wait before the flash from the clip's length: 24 frames at 12 per second give 2 s,
// plus 0.666 makes 2.666 s. Without a clip, or with a rate of zero that would divide by zero, the
// extra time is added to the inherited value instead.
void CharacterState_DEAD_ALIEN::PlayAnimation() {
    PlayAnimationByName(Anim::DEAD, "death", 0.0f);
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    const eng::SpriteClip* clip = d ? d->GetClipByCharacterAnimationName("DEAD") : nullptr;
    if (clip && clip->fps > 0.0f)
        _timeBeforeFlash = static_cast<float>(clip->frameCount()) / clip->fps + EXTRA_BEFORE_FLASH;
    else _timeBeforeFlash += EXTRA_BEFORE_FLASH;
    eng::Log::Info("**DEATH LEN =" + (clip ? clip->name : std::string("none")) + " " +
                   std::to_string(_timeBeforeFlash));
}

// ---- hit ----

void CharacterState_HITTED_ALIEN::Initialize(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    _attack = attack;
    // The area is copied, so the caller's object need not outlive the hit. A null area clears the
    // old one, and Begin then takes the blow as low.
    if (area) _attackArea = *area;
    else _attackArea.reset();
}

// A thrown item brings only its push; the attack and its area are left as they are.
void CharacterState_HITTED_ALIEN::Initialize(IDamagerItem*, const eng::Vec3& pushVector, DamagerHitType) {
    _pushVector = pushVector;
}

void CharacterState_HITTED_ALIEN::Begin() {
    CharacterState_HITTED::Begin();
    Character* c = character();
    if (!c) return;
    // Outside the default mood the blow gets an ordinary hit clip and starts no new rage. A
    // downward heading, or no area at all, selects the low clip.
    if (MoodOf(this) != MS::DEFAULT) {
        const bool low = !_attackArea || _attackArea->Heading().y < 0.0f;
        PlayAnimationByName(Anim::HITTED, low ? "hitLow" : "hitHigh", 0.0f);
        return;
    }
    _goMad = true;
    Character* attacker = _attack ? _attack->character() : nullptr;
    // Only the sign of x counts. With the attacker at x = 2 and the alien at x = 5, the push goes
    // to +1; an alien facing +1 was struck from behind and plays crazyBack, one facing -1 plays
    // crazyFront. Without an attacker its own facing is used, so any sideways facing counts as
    // struck from behind.
    const float x = attacker ? (c->GetPosition() - attacker->GetPosition()).Normalized().x : c->direction().x;
    const float s = x < 0.0f ? -1.0f : 1.0f;
    const bool back = s * c->direction().x > 0.0f;  // pushed along its facing: struck from behind
    PlayAnimationByName(Anim::HITTED, back ? "crazyBack" : "crazyFront", 0.0f);
    if (CharacterStats_ALIEN* stats = StatsOf(this)) stats->GoMad();
}

void CharacterState_HITTED_ALIEN::Update() {
    Character* c = character();
    if (!c) return;
    // A stun takes precedence, and nothing below may run once it has changed the state.
    if (ListenStun()) return;
    CharacterStats_ALIEN* stats = StatsOf(this);
    // Covers the blow that starts the rage and also later blows taken while mad; both hold the
    // alien for the full delay.
    if (_goMad || MoodOf(this) == MS::MAD) {
        // The first clip is shorter or longer than the delay as it happens, so the loop fills
        // whatever time is left after it ends.
        if (!Playing(c, Anim::HITTED)) PlayAnimationByName(Anim::HITTED, "crazyLoop", 0.0f);
        _goMadTime += eng::Time::Delta();
        // The comparison is strict: with the fallback of 2.0 s and frames of 0.5 s, the fourth
        // frame reaches 2.0 and stays, and the fifth leaves.
        if (_goMadTime > (stats ? stats->preMadDuration : 2.0f)) {
            ChangeState<CharacterState_IDLE>();
            // Uses the stats pointer fetched before the change, so nothing of this state is read
            // after it has been left.
            if (stats) stats->MadFx();
        }
        return;
    }
    if (!Playing(c, Anim::HITTED)) ChangeState<CharacterState_IDLE>();
}

// ---- idle ----

void CharacterState_IDLE_ALIEN::Begin() {
    // The clip name is set before the base Begin, so that an idle animation started there already
    // shows the right mood.
    SetClip(character(), Anim::IDLE, MoodOf(this) == MS::RESET ? "reset" : "idle");
    CharacterState_IDLE::Begin();
}

float CharacterState_IDLE_ALIEN::FilterAttackDamage(CharacterAttack* attack, float damage) {
    return AlienFilter(this, attack, damage);
}

// Outside the default mood the base is not even called, so no attack input is read during rage or
// reset.
bool CharacterState_IDLE_ALIEN::ListenAttackInputs() {
    return MoodOf(this) == MS::DEFAULT && CharacterState_IDLE::ListenAttackInputs();
}

// ---- stunned ----

void CharacterState_STUNNED_ALIEN::Begin() {
    Character* c = character();
    if (c)
        if (auto* spawner = c->gameObject()->GetComponentInChildren<PickableItemsSpawner>())
            spawner->Spawn(c->GetPosition() + eng::Vec3::up() * 6.0f,
                           (eng::Vec3::up() * 100.0f + c->direction() * 100.0f).Length());
    _attackable = true;
}

// Leaves the stun at the first update that finds stats: to death when health is gone, to the hit
// state in any mood but the default, otherwise to idle.
void CharacterState_STUNNED_ALIEN::Update() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (!s) return;
    if (s->health <= 0.0f) {
        // Lets the death change happen only once, even if another update arrives.
        if (_changed) return;
        _changed = true;
        // The new state's animation is started by hand; the call is virtual, so the alien's death
        // state computes its own flash time.
        if (auto* dead = ChangeState<CharacterState_DEAD>()) dead->PlayAnimation();
        return;
    }
    if (MoodOf(this) != MS::DEFAULT) ChangeState<CharacterState_HITTED>();
    else ChangeState<CharacterState_IDLE>();
}

// Hands over to the base's dying path only when health is used up. While any is left, or without
// stats, this state stays the one in use.
CharacterState_STUNNED* CharacterState_STUNNED_ALIEN_BOSS::GoingToDie() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (s && s->health <= 0.0f) return CharacterState_STUNNED::GoingToDie();
    return this;
}

// ---- walk ----

void CharacterState_WALK_ALIEN::ChooseAnimation() {
    Character* c = character();
    if (MoodOf(this) == MS::MAD) {
        SetClip(c, Anim::WALK, "crazyWalk_" + std::to_string(eng::Random::Int(0, 2)));
        SetClip(c, Anim::RUN, "crazyWalk_" + std::to_string(eng::Random::Int(0, 2)));
    } else {
        SetClip(c, Anim::WALK, "walk");
        SetClip(c, Anim::RUN, "run");
    }
}

void CharacterState_WALK_ALIEN::Begin() {
    ChooseAnimation();
    CharacterState_WALK::Begin();
}

void CharacterState_WALK_ALIEN::End() {
    CharacterState::End();
    // The drawer keeps clip names beyond the state, so the plain ones are put back for whoever
    // plays them next.
    SetClip(character(), Anim::WALK, "walk");
    SetClip(character(), Anim::RUN, "run");
}

// The mood can change in mid-walk without a new Begin, so clips are chosen again whenever walk or
// run is not playing. In rage the walk is also started, after the choice, so it plays the newly
// drawn clip.
void CharacterState_WALK_ALIEN::SyncAnim() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    if (!d->IsAnimationPlaying(Anim::WALK)) {
        ChooseAnimation();
        if (MoodOf(this) == MS::MAD) d->PlayAnimation(Anim::WALK, 0, 0);
    }
    if (!d->IsAnimationPlaying(Anim::RUN)) ChooseAnimation();
}

void CharacterState_WALK_ALIEN::LateUpdate() {
    // Synchronised before the base version here and in the direction change, so the base works
    // with clips that fit the present mood.
    SyncAnim();
    CharacterState_WALK::LateUpdate();
}

void CharacterState_WALK_ALIEN::ChangeWalkAnimationDirection(float direction, bool force) {
    SyncAnim();
    CharacterState_WALK::ChangeWalkAnimationDirection(direction, force);
}

float CharacterState_WALK_ALIEN::FilterAttackDamage(CharacterAttack* attack, float damage) {
    return AlienFilter(this, attack, damage);
}

bool CharacterState_WALK_ALIEN::ListenAttackInputs() {
    return MoodOf(this) == MS::DEFAULT && CharacterState_WALK::ListenAttackInputs();
}

// Registered from top to bottom, which places the alien stun ahead of the boss variant that names
// it as its base.
static const auto kRegAttack =
    eng::Register<CharacterState_ATTACK_ALIEN, CharacterState_ATTACK0>("CharacterState_ATTACK_ALIEN");
static const auto kRegDead = eng::Register<CharacterState_DEAD_ALIEN, CharacterState_DEAD>("CharacterState_DEAD_ALIEN");
static const auto kRegHit =
    eng::Register<CharacterState_HITTED_ALIEN, CharacterState_HITTED>("CharacterState_HITTED_ALIEN");
static const auto kRegIdle = eng::Register<CharacterState_IDLE_ALIEN, CharacterState_IDLE>("CharacterState_IDLE_ALIEN");
static const auto kRegStun =
    eng::Register<CharacterState_STUNNED_ALIEN, CharacterState_STUNNED>("CharacterState_STUNNED_ALIEN");
static const auto kRegStunBoss =
    eng::Register<CharacterState_STUNNED_ALIEN_BOSS, CharacterState_STUNNED_ALIEN>("CharacterState_STUNNED_ALIEN_BOSS");
static const auto kRegWalk = eng::Register<CharacterState_WALK_ALIEN, CharacterState_WALK>("CharacterState_WALK_ALIEN");

}  // namespace zot
