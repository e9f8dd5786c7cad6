/*
 * Begin picks one of three block types, two arm blocks or the scrum, and Update runs it until it
 * changes the hero's state itself. The types are shared objects that reach the state using them
 * through _parentState, so they must leave it alone once they have changed the state. Blows come
 * in through FilterAttackDamage, which treats the scrum apart and asks an arm block whether it
 * guards. StartAutoFistOrDisarmState leads to the counter window, a pair of states for hero and
 * enemy: a press in time starts "AutoFist", and waiting too long sends both to the hit state.
 */
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/ai/AI.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/rules/QuabRules.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/GameStats.h"
#include "game/core/Utils.h"
#include "game/core/ZotVARS.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using Anim = CharacterAnimation;

void PlayBlockClip(CharacterState* s, const std::string& name) { s->PlayAnimationByName(Anim::BLOCK, name, 0.0f); }

bool BlockClipOver(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return !d || !d->IsAnimationPlaying(Anim::BLOCK);
}

// True while the character's AI follows a script handed to it (a fight sending its men off, a set piece).
bool FollowsScript(Character* c) {
    auto* cpu = c ? dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) : nullptr;
    Input_CPU* in = cpu ? cpu->flowchartInput() : nullptr;
    return in && in->context() && in->context()->GetScriptDelegate();
}

// Without stats the health reads as 0, which the scrum takes for a beaten hero.
float Health(Character* c) { return c && c->stats ? c->stats->health : 0.0f; }

// The member pointer picks the stat, read anew on each call, so a change of difficulty counts at
// once. Without GameStats the limit is 0, and a timer compared with it runs out as soon as any
// time has passed.
float Stat(GameStats_GlobalStat GameStats::*stat) {
    GameStats* gs = GameStats::instance();
    return gs ? (gs->*stat).GetValueByCurrentDifficulty() : 0.0f;
}

}  // namespace

// ---- shared block types ----

CharacterState_BLOCK_QUAB::ArmBlock& CharacterState_BLOCK_QUAB::arm0() {
    // Built on first use and shared by all hero block states, so Begin has to clear what the last
    // block left behind.
    static ArmBlock a("blocks1");
    return a;
}
CharacterState_BLOCK_QUAB::ArmBlock& CharacterState_BLOCK_QUAB::arm1() {
    static ArmBlock a("blocks2");
    return a;
}
CharacterState_BLOCK_QUAB::ScrumBlockV2& CharacterState_BLOCK_QUAB::scrum() {
    static ScrumBlockV2 s("scrum");
    return s;
}

// ---- arm block ----

void CharacterState_BLOCK_QUAB::ArmBlock::Begin(CharacterState_BLOCK_QUAB* parent) {
    BlockType::Begin(parent);
    _blockTime = 0.0f;
    _state = STATE::INTRO;
    PlayBlockClip(parent, _animSuffix + "_intro");
}

void CharacterState_BLOCK_QUAB::ArmBlock::Update() {
    CharacterState_BLOCK_QUAB* p = _parentState;
    if (!p) return;
    Character* c = p->character();
    switch (_state) {
        case STATE::INTRO:
            // The button is not read during the intro, so even a short tap plays the intro to its
            // end before the loop can be left.
            if (BlockClipOver(c)) {
                PlayBlockClip(p, _animSuffix + "_loop");
                _state = STATE::LOOP;
            }
            break;
        case STATE::LOOP: {
            _blockTime += eng::Time::Delta();
            const BS b = p->inputState().block;
            // DOWN and PRESSING both count as holding; anything else, or more than quabBlockTime
            // in the loop, lowers the arm.
            if (_blockTime > Stat(&GameStats::quabBlockTime) || (b != BS::DOWN && b != BS::PRESSING)) {
                PlayBlockClip(p, _animSuffix + "_outro");
                _state = STATE::OUTRO;
            }
            break;
        }
        case STATE::OUTRO:
            if (BlockClipOver(c)) {
                _state = STATE::INTRO;
                // The direction is synced here because the return below skips the call after the
                // switch.
                p->SyncDirection();
                p->ChangeState<CharacterState_IDLE>();
                return;  // the parent is gone
            }
            break;
    }
    p->SyncDirection();
}

// The facings decide, not the positions: (1,0,0) against (-1,0,0) gives -1 and is blocked, two
// facing the same way give 1 and are not, and a right angle gives 0 and is blocked. _state plays
// no part, so the intro and outro guard too. A yes also plays a sound, so ask only once per blow.
bool CharacterState_BLOCK_QUAB::ArmBlock::IsBlocking(CharacterAttack* attack) {
    Character* c = _parentState ? _parentState->character() : nullptr;
    Character* attacker = attack ? attack->character() : nullptr;
    if (!c || !attacker) return false;
    const float dot = eng::Vec3::Dot(c->direction().Normalized(), attacker->direction().Normalized());
    if (dot > 0.0f) return false;  // from behind
    AudioManager::PlayOneShot("event:/Characters/Enemies/GenericSfx/Hit");
    return true;
}

// ---- scrum ----

void CharacterState_BLOCK_QUAB::ScrumBlockV2::Begin(CharacterState_BLOCK_QUAB* parent) {
    BlockType::Begin(parent);
    _tapCount = 0;
    _time = 0.0f;
    _state = STATE::INTRO;
    PlayBlockClip(parent, _animSuffix + "_intro");
    Character* c = parent->character();
    // Raised only for a human hero: while it is up, ListenAttackInputs returns before looking at
    // his attack buttons.
    isRunning = IsHuman(c);
    if (!c) return;
    // Stays at 0.1 during the scrum; Burst and both exits in Update set it to 1.0.
    if (c->stats) c->stats->temporaryInvDef = 0.1f;
    if (eng::NavAgent* agent = c->navMeshAgent()) {
        // Has to be read before it is overwritten, since End gives this value back.
        _originalAvoidance = agent->avoidancePriority();
        agent->SetAvoidancePriority(1);
    }
    _originalPosition = c->GetPosition();
}

// Finds the agent through _parentState, so it must run before that pointer is cleared; after that
// it does nothing.
void CharacterState_BLOCK_QUAB::ScrumBlockV2::End() {
    Character* c = _parentState ? _parentState->character() : nullptr;
    if (eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr) agent->SetAvoidancePriority(_originalAvoidance);
}

void CharacterState_BLOCK_QUAB::ScrumBlockV2::Burst() {
    CharacterState_BLOCK_QUAB* p = _parentState;
    Character* c = p->character();
    PlayBlockClip(p, _animSuffix + "_outro");
    // Chosen before the change of state, so that the attack state starts with it.
    if (c->attacks) c->attacks->SetAttack("Scrum");
    // The game runs at three quarters speed until the attack's OnEnd restores the base scale. That
    // listener captures nothing, so it does not depend on this block still being there.
    eng::Time::SetScale(0.75f);
    _state = STATE::OUTRO;
    isRunning = false;
    if (c->stats) c->stats->temporaryInvDef = 1.0f;
    End();
    // Let go before the change of state, which may release p; from there on only the new attack
    // state is used.
    _parentState = nullptr;
    auto* attacking = p->ChangeState<CharacterState_ATTACK0>();
    if (!attacking) {
        // Refused (state changes locked): nothing would ever put the clock back.
        eng::Time::SetScale(ZotVARS::timeScaleBase);
        return;
    }
    attacking->canListenCombos = false;
    attacking->OnEnd.Add([] {
        eng::Time::SetScale(ZotVARS::timeScaleBase);
        eng::Log::Info("------------------- ON END");
    });
    attacking->OnAttack.Add([] { eng::Log::Info("------------------- ON ATTACK"); });
}

void CharacterState_BLOCK_QUAB::ScrumBlockV2::DrawEnemiesIn() {
    CharacterState_BLOCK_QUAB* p = _parentState;
    Character* c = p->character();
    // This is the list IsSurrounded took when the block was chosen; the count Update makes of who
    // is around does not refresh it.
    for (const eng::Ref<Character>& r : p->enemies) {
        Character* e = r.Get();
        CharacterState* es = e ? e->currentState() : nullptr;
        if (!es) continue;
        if (e->stats && e->stats->HasTag(CharacterStats::TAGS::BOSS)) continue;
        bool special = false;
        for (eng::Component* part : e->gameObject()->GetComponents<eng::Component>())
            if (part && (eng::Registry::IsA(*part, "CharacterStats_BOXER") ||
                         eng::Registry::IsA(*part, "CharacterStats_ALIEN") ||
                         eng::Registry::IsA(*part, "CharacterStats_CADDORO")))
                special = true;
        if (special) continue;
        // One whose AI follows a script is left to it: drawn in, a man sent off would stay and punch for as
        // long as the scrum lasts, and his being there would make it last.
        if (FollowsScript(e)) continue;
        // The difference is signed: an enemy more than 1 unit above the hero is left alone, one
        // below him is still drawn in.
        if (e->GetPosition().y - c->GetPosition().y > 1.0f) continue;
        const eng::Vec3 toHero = c->GetPosition() - e->GetPosition();
        // The input of the enemy's own state is written, so he walks in and punches as if he had
        // chosen to. As only vectors longer than 1.6 are normalised, a zero one never is.
        if (toHero.Length() > 1.6f) {
            es->inputState().moveVector = toHero.Normalized();
        } else {
            es->inputState().attack0 = BS::DOWN;
        }
    }
}

void CharacterState_BLOCK_QUAB::ScrumBlockV2::Update() {
    CharacterState_BLOCK_QUAB* p = _parentState;
    Character* c = p ? p->character() : nullptr;
    if (!c) return;
    const float dt = eng::Time::Delta();
    _time += dt;
    // Set again each frame, so that the crowd cannot shift him from where the scrum began.
    c->transform()->SetPosition(_originalPosition);
    if (_state == STATE::INTRO && BlockClipOver(c)) {
        PlayBlockClip(p, _animSuffix + "_loop");
        _state = STATE::LOOP;
    }
    // A separate test and not an else, so the frame that ends the intro already counts taps.
    if (_state == STATE::LOOP) {
        _tapTime -= dt;
        const BS b = p->inputState().block;
        // At most one tap counts per TAP_INTERVAL, however fast the button is hammered, and
        // holding it adds none. A computer hero taps whenever the interval is up.
        if (_tapTime <= 0.0f && (b == BS::DOWN || IsComputer(c))) {
            _tapTime = TAP_INTERVAL;
            ++_tapCount;
        }
        // It takes one tap more than TAPS_TO_BURST, and a button that is being held puts the burst
        // off until it is let go.
        if (b != BS::PRESSING && _tapCount > TAPS_TO_BURST) {
            Burst();
            return;
        }
    }
    DrawEnemiesIn();
    // Counted afresh each frame, so the scrum ends once nobody is left around him. The health test
    // leaves a hero beaten in the same frame to the branch below.
    if (p->EnemiesAround().empty() && Health(c) > 0.0f) {
        _state = STATE::OUTRO;
        if (c->stats) c->stats->temporaryInvDef = 1.0f;
        isRunning = false;
        // The order matters, here and in the other exits: End still needs _parentState, and
        // clearing it before the change keeps the shared object from reaching a state that may be
        // gone.
        End();
        _parentState = nullptr;
        p->ChangeState<CharacterState_IDLE>();
        return;
    }
    if (Health(c) <= 0.0f) {
        isRunning = false;
        if (c->stats) c->stats->temporaryInvDef = 1.0f;
        End();
        _parentState = nullptr;
        p->ChangeState<CharacterState_STUNNED>();
    }
}

// ---- block state ----

std::vector<eng::Ref<Character>> CharacterState_BLOCK_QUAB::EnemiesAround() const {
    Character* c = character();
    // Without a level nobody is around, so a running scrum ends and only a forced one can start.
    if (!c || !LevelManager::exists()) return {};
    LevelManager* lm = LevelManager::instance();
    return lm->GetCharactersInArea(lm->GetCommandersByFaction(Character::Faction::EVIL), c->GetPosition(),
                                   SURROUND_RADIUS, SURROUND_COUNT, nullptr, true, false, 1.0f);
}

bool CharacterState_BLOCK_QUAB::IsSurrounded() {
    // The flag works once: this call uses it up and returns before enemies is counted.
    if (force_Scrum) {
        force_Scrum = false;
        return true;
    }
    enemies = EnemiesAround();
    return static_cast<int>(enemies.size()) > SURROUND_COUNT - 1;
}

void CharacterState_BLOCK_QUAB::SelectBestBlockType() {
    // IsSurrounded is asked first, so enemies is refreshed, or the force flag used up, even while
    // the cooldown rules a scrum out.
    if (IsSurrounded() && QUAB_SCRUM_RULE::cooldown <= 0.0f) {
        eng::Log::Info("SCRUM");
        _currentBlock = &scrum();
        QUAB_SCRUM_RULE::cooldown = SCRUM_COOLDOWN;
        return;
    }
    // The coin toss stands only if no full front slot holds a character. Otherwise the last such
    // slot decides: with the hero at z 2, a slot at z 2.5 picks arm0, and one at 2 or less picks
    // arm1.
    bool front = eng::Random::Int(0, 100) < 50;
    Character* c = character();
    if (c && c->slots)
        for (const eng::Ref<CharacterSlot>& r : c->slots->GetFrontSlots()) {
            CharacterSlot* slot = r.Get();
            if (!slot || !slot->IsFull() || !dynamic_cast<Character*>(slot->GetItem())) continue;
            front = slot->GetPosition().z > c->GetPosition().z;
        }
    _currentBlock = front ? static_cast<BlockType*>(&arm0()) : &arm1();
}

void CharacterState_BLOCK_QUAB::Begin() {
    // The plain block's clip is not wanted: the block types play their own.
    _stateTime = 0.0f;
    SelectBestBlockType();
    if (_currentBlock) _currentBlock->Begin(this);
}

void CharacterState_BLOCK_QUAB::Update() {
    // Fetched before the block's Update, which may change the state and release this one; the test
    // below then needs only the address of this, and nothing more is touched.
    CharacterStateMachine* m = stateMachine();
    if (_currentBlock) _currentBlock->Update();
    if (!m || m->currentState() != this) return;
    ListenAttackInputs();
}

void CharacterState_BLOCK_QUAB::End() {
    // The flag is static: left up by a scrum broken off from outside, it would go on muting the
    // attack buttons during a later arm block.
    ScrumBlockV2::isRunning = false;
    CharacterState_BLOCK::End();
}

bool CharacterState_BLOCK_QUAB::ListenAttackInputs() {
    if (ScrumBlockV2::isRunning) return false;
    return CharacterState::ListenAttackInputs();
}

float CharacterState_BLOCK_QUAB::FilterAttackDamage(CharacterAttack* attack, float damage) {
    // The scrum blocks nothing: the damage passes on as it came in.
    if (_currentBlock == &scrum()) {
        _autoChangeToHitted = false;
        return damage;
    }
    // IsBlocking copes with a null attack and is asked first, so a frontal blow that is not
    // blockable still makes its sound before going to the plain block's filter.
    if (_currentBlock && _currentBlock->IsBlocking(attack) && attack && attack->isBlockable) {
        AudioManager::PlayOneShot("event:/QUAB/BLOCK/QuabBlock");
        attack->BlockedBy(character());
        return 0.0f;
    }
    return CharacterState_BLOCK::FilterAttackDamage(attack, damage);
}

void CharacterState_BLOCK_QUAB::StartAutoFistOrDisarmState(Character* enemy) {
    // Kept in a local reference because the hero's change of state ends this block; the enemy's
    // turn below uses nothing else.
    eng::Ref<Character> held(enemy);
    if (auto* window = ChangeState<CharacterState_BLOCK_QUAB_PREATTACKBACK>()) window->SetEnemy(held.Get());
    if (Character* e = held.Get(); e && e->stateMachine)
        e->stateMachine->ChangeState<CharacterState_BLOCK_ENEMY_PREATTACKBACK>();
}

// ---- counter window, hero ----

void CharacterState_BLOCK_QUAB_PREATTACKBACK::Begin() {
    CharacterState::Begin();
    PlayAnimationByName(Anim::BLOCK, "autoFist_intro", 0.0f);
    if (Character* c = character()) _position = c->GetPosition();
}

void CharacterState_BLOCK_QUAB_PREATTACKBACK::Update() {
    Character* c = character();
    CharacterStateMachine* m = stateMachine();
    if (!c || !m) return;
    const InputState& in = _inputState;
    // Any of the three buttons takes the chance. Leaving this state runs End, which lets the
    // waiting enemy go to idle as the counter starts.
    if (in.attack0 == BS::DOWN || in.attack1 == BS::DOWN || in.block == BS::DOWN) {
        if (c->attacks) c->attacks->SetAttack("AutoFist");
        m->ChangeState<CharacterState_ATTACK0>();
    }
    _time += eng::Time::Delta();
    if (_time > Stat(&GameStats::quabBlockAutoFistWaitTime)) Abort();
    // This state may be gone by now: only the character is touched below.
    c->transform()->SetPosition(_position);
    if (m->currentState() == this) CharacterState::Update();
}

void CharacterState_BLOCK_QUAB_PREATTACKBACK::Abort() {
    Character* c = character();
    CharacterStateMachine* m = stateMachine();
    if (!c || !m) return;
    // Copied because the hero's change of state runs End, which first sends the enemy to idle, and
    // may release _enemy. Through the copy he is then put into the hit state as well.
    eng::Ref<Character> enemy = _enemy;
    const eng::Vec3 back = c->direction() * -1.0f;
    if (auto* hit = m->ChangeState<CharacterState_HITTED>()) hit->Initialize(c, back, DamagerHitType::STANDARD);
    if (Character* e = enemy.Get(); e && e->stateMachine)
        if (auto* hit = e->stateMachine->ChangeState<CharacterState_HITTED>())
            hit->Initialize(e, e->direction() * -1.0f, DamagerHitType::STANDARD);
}

void CharacterState_BLOCK_QUAB_PREATTACKBACK::End() {
    Character* e = _enemy.Get();
    // Frees the enemy only if he is still waiting; one already moved on to another state keeps it.
    if (e && e->stateMachine && dynamic_cast<CharacterState_BLOCK_ENEMY_PREATTACKBACK*>(e->currentState()))
        e->stateMachine->ChangeState<CharacterState_IDLE>();
    CharacterState::End();
}

// ---- counter window, enemy ----

void CharacterState_BLOCK_ENEMY_PREATTACKBACK::Begin() {
    CharacterState::Begin();
    PlayAnimationByName(Anim::BLOCK, "autoFist_intro", 0.0f);
    Character* c = character();
    if (!c) return;
    _position = c->GetPosition();
    if (c->stats) {
        // Saved before it is overwritten, so that End can give back the type he had before the
        // window.
        _previousAITargetType = c->stats->targetTypeForOtherAIs;
        c->stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::BUSY;
    }
}

void CharacterState_BLOCK_ENEMY_PREATTACKBACK::Update() {
    // He has no time limit of his own here: the hero's window, through its End or Abort, is what
    // lets him go.
    if (Character* c = character()) c->transform()->SetPosition(_position);
    CharacterState::Update();
}

void CharacterState_BLOCK_ENEMY_PREATTACKBACK::End() {
    if (Character* c = character(); c && c->stats) c->stats->targetTypeForOtherAIs = _previousAITargetType;
    CharacterState::End();
}

static const auto kReg = eng::Register<CharacterState_BLOCK_QUAB, CharacterState_BLOCK>("CharacterState_BLOCK_QUAB");
static const auto kRegHero =
    eng::Register<CharacterState_BLOCK_QUAB_PREATTACKBACK, CharacterState>("CharacterState_BLOCK_QUAB_PREATTACKBACK");
static const auto kRegEnemy =
    eng::Register<CharacterState_BLOCK_ENEMY_PREATTACKBACK, CharacterState>("CharacterState_BLOCK_ENEMY_PREATTACKBACK");
namespace {
// The comma expression registers the reset during static initialisation and leaves kReset true.
// The reset covers both static flags and the shared scrum's _tapTime, which its Begin does not
// clear.
const bool kReset = (eng::Statics::Register([] {
                         CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning = false;
                         CharacterState_BLOCK_QUAB::force_Scrum = false;
                         CharacterState_BLOCK_QUAB::scrum()._tapTime = 0.0f;
                     }),
                     true);
}  // namespace

}  // namespace zot
