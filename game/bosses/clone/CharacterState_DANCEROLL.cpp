/*
 * Steps two state objects, one on each dancer, from intro through loop to outro and then back to
 * idle. The base class plays the clips and leaves the state once the outro clip stops. Her side
 * leads: it counts turns by sprite name, kicks, and calls PlayOutro on the partner's state as well
 * as its own. The hero's side waits for that call and brings on the outro itself only after
 * dancing alone too long. Initialize supplies the partner both sides depend on.
 */
#include "game/bosses/clone/CharacterState_DANCEROLL.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/clone/CharacterStats_BLACKWIDOW.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// Both moves take the same time, so dancers initialized in the same frame reach their places
// together.
constexpr float TWEEN_TIME = 0.3f;

}  // namespace

// ---- both dancers ----

void CharacterState_DANCEROLL::Initialize(Character* otherCharacter, const eng::Vec3& midPoint) {
    _otherCharacter = otherCharacter;
    _midPoint = midPoint;
}

// A missing character or drawer counts as a stopped clip, so the dance moves on instead of waiting
// in its phase.
bool CharacterState_DANCEROLL::CustomClipStopped() const {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return !d || !d->IsAnimationPlaying(CharacterAnimation::CUSTOM);
}

// Neither this nor Initialize sets _state back to INTRO, so a dance counts on a newly made state
// object.
void CharacterState_DANCEROLL::Begin() {
    CharacterState::Begin();
    PlayCustom("danceRoll_intro", 8.0f);
}

void CharacterState_DANCEROLL::Update() {
    CharacterState::Update();
    if (_state == STATE::OUTRO && CustomClipStopped()) ChangeState<CharacterState_IDLE>();
}

void CharacterState_DANCEROLL::PlayOutro() {
    _state = STATE::OUTRO;
    PlayCustom("danceRoll_outro", 12.0f);
}

// ---- her side ----

void CharacterState_DANCEROLL_BLACKWIDOW::SetDir() {
    Character* c = character();
    if (!c) return;
    c->SetDirection(eng::Vec3::right());
    SyncDirection();
    c->SetCanAIforceDirection(false);
}

void CharacterState_DANCEROLL_BLACKWIDOW::Initialize(Character* otherCharacter, const eng::Vec3& midPoint) {
    CharacterState_DANCEROLL::Initialize(otherCharacter, midPoint);
    // A partner facing left gives 1 and one facing right gives -1; an x of 0 counts as left, and
    // no partner as right. With the midpoint at x 10 she moves to 8.5 or 11.5. The hero's target
    // lacks the 0.02 depth offset, so the two never aim for the same depth.
    const float s = otherCharacter && otherCharacter->direction().x <= 0.0f ? 1.0f : -1.0f;
    SetDir();
    Character* c = character();
    if (!c) return;
    eng::Tweens::Move(c->transform(), midPoint + eng::Vec3::left() * (1.5f * s) + eng::Vec3::forward() * 0.02f,
                      TWEEN_TIME);
    if (CharacterStats_BLACKWIDOW* stats = CharacterStats_BLACKWIDOW::Get(c)) {
        // The count is read before it grows: dances one and two see 0 and 1 and stay harmless, the
        // third sees 2 and kicks.
        _willKick = stats->dancesDoneQty >= HARMLESS_DANCES;
        stats->dancesDoneQty += 1;
    }
    if (c->attacks) _kickAttack = c->attacks->GetByName("DanceRollKick");
    if (c->stats) c->stats->adrenaline = 1.0f;
}

void CharacterState_DANCEROLL_BLACKWIDOW::KickAround() {
    Character* c = character();
    CharacterAttack* kick = _kickAttack.Get();
    if (!c || !kick || !c->drawer || !LevelManager::exists()) return;
    // Starts as her body position, so the search has a defined centre even if the drawer writes no
    // hand position.
    eng::Vec3 hand = c->GetPosition();
    c->drawer->GetHandPosition(2, hand);
    LevelManager* lm = LevelManager::instance();
    for (const eng::Ref<Character>& victim :
         lm->GetCharactersInArea(lm->GetAllCharacters(c), hand, KICK_RADIUS, 2, c, true, false, 1.0f))
        if (CharacterCommander* commander = victim ? victim->commander.Get() : nullptr)
            commander->ProcessAttacked(kick);
}

void CharacterState_DANCEROLL_BLACKWIDOW::Update() {
    CharacterState_DANCEROLL::Update();
    CharacterStateMachine* m = stateMachine();
    // The base Update may just have changed to idle. Without this check SetDir would go on turning
    // her and holding back the AI after the dance.
    if (!m || m->currentState() != this) return;
    SetDir();
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (_state == STATE::INTRO) {
        if (CustomClipStopped()) {
            PlayCustom(_willKick ? "danceRoll_kick" : "danceRoll_loop", 12.0f);
            _state = STATE::LOOP;
        }
        return;
    }
    if (_state != STATE::LOOP || !d) return;
    const std::string n = d->GetCurrentSpriteName();
    // A sprite can stay up for several updates; acting only on a change of name gives one kick per
    // frame and one count per "000" frame. If the loop opens on "000", that is turn 1, and its
    // return after a full pass is turn 2, which ends the dance.
    if (n != _lastFrameName) {
        if (_willKick) KickAround();
        if (n.find("000") != std::string::npos) _turnCount += 1;
    }
    _lastFrameName = n;
    if (_turnCount >= 2) {
        PlayOutro();
        Character* partner = _otherCharacter.Get();
        // A hero who has already left the dance fails the cast and is left alone.
        if (auto* dancer = partner ? dynamic_cast<CharacterState_DANCEROLL_PLAYER*>(partner->currentState()) : nullptr)
            dancer->PlayOutro();
    }
}

// ---- the hero's side ----

void CharacterState_DANCEROLL_PLAYER::Initialize(Character* otherCharacter, const eng::Vec3& midPoint) {
    CharacterState_DANCEROLL::Initialize(otherCharacter, midPoint);
    if (Character* c = character()) eng::Tweens::Move(c->transform(), midPoint + eng::Vec3::right() * 2.0f, TWEEN_TIME);
}

void CharacterState_DANCEROLL_PLAYER::Update() {
    CharacterState_DANCEROLL::Update();
    CharacterStateMachine* m = stateMachine();
    if (!m || m->currentState() != this) return;
    if (_state == STATE::INTRO) {
        if (CustomClipStopped()) {
            PlayCustom("danceRoll_loop", 12.0f);
            _state = STATE::LOOP;
        }
        return;
    }
    Character* partner = _otherCharacter.Get();
    if (_state != STATE::LOOP || !partner) return;
    if (dynamic_cast<CharacterState_DANCEROLL*>(partner->currentState())) return;
    // Adds up only while he loops and the partner is in no dance state; it is never set back, so
    // separate gaps count together.
    _otherCharacterIsNotDancingTime += eng::Time::Delta();
    if (_otherCharacterIsNotDancingTime > ALONE_TIME) PlayOutro();
}

void CharacterState_DANCEROLL_PLAYER::ProcessAttacked(CharacterAttack* attack) {
    Character* c = character();
    if (!c || !attack) return;
    // The phase stays as it is, so during the intro or outro it is the end of this hit clip that
    // moves the dance on. An attack without target areas still shows the hit but costs no health.
    PlayCustom("danceRoll_hit", 12.0f);
    if (c->drawer) c->drawer->WhiteFlash();
    if (c->stats && !attack->targetAreas.empty()) c->stats->ApplyDamage(attack->targetAreas.front().damage, nullptr);
    if (Character* attacker = attack->character(); attacker && attacker->drawer)
        attacker->drawer->StillFrame(eng::Seconds{0.15f});
}

static const auto kRegDance = eng::Register<CharacterState_DANCEROLL, CharacterState>("CharacterState_DANCEROLL");
static const auto kRegWidow =
    eng::Register<CharacterState_DANCEROLL_BLACKWIDOW, CharacterState_DANCEROLL>("CharacterState_DANCEROLL_BLACKWIDOW");
static const auto kRegPlayer =
    eng::Register<CharacterState_DANCEROLL_PLAYER, CharacterState_DANCEROLL>("CharacterState_DANCEROLL_PLAYER");

}  // namespace zot
