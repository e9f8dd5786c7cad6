/*
 * Runs the struggle of a held hero: Update pulls the holders into place, turns button presses into
 * the `_unblock` meter and steps through BLOCKED, HITTED and EXIT. A kick or an escape replaces
 * this state with an attack state, so the holders, the meter and the exit attack travel on as
 * copies inside callbacks. After an escape, the attack's own callback and a timer both try to
 * release the holders, and the shared `_blockersFreed` flag lets just one of them do it. When the
 * hold ends in some other way, End releases them.
 */
#include "game/heroes/orvanel/CharacterState_BLOCKED_ORVANEL.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/fx/ZotGFXS.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using Anim = CharacterAnimation::Animation;

bool Exists(Character* c) { return c && c->gameObject() && c->gameObject()->activeInHierarchy(); }

// The escape attack may be cut short before it lets the holders go: two seconds later they go anyway.
eng::Routine FreeBlockersDelay(eng::Ref<Character> hero, std::vector<eng::Ref<Character>> blockers,
                               std::string exitName, eng::Ref<CharacterAttack> exitAttack,
                               std::shared_ptr<bool> freed) {
    // The arguments are taken by value because the routine goes on after the state that started it
    // has ended. If the attack has released the holders by the time both waits are over, the
    // shared flag turns the call below into nothing.
    co_await ZotCONSTS::Get().WAIT_FOR_SECONDS_100;
    co_await ZotCONSTS::Get().WAIT_FOR_SECONDS_100;
    CharacterState_BLOCKED_ORVANEL::FreeBlockers(hero.Get(), blockers, exitName, exitAttack.Get(), *freed);
}

}  // namespace

void CharacterState_BLOCKED_ORVANEL::Begin() {
    CharacterState_BLOCKED::Begin();
    // The meter starts empty on each entry, so the way back from a kick has to write the saved
    // meter after the state change, not before it.
    _unblock = 0.0f;
    PlayAnimationByName(Anim::IDLE, "blocked", 0.0f);
    Character* c = character();
    if (c && c->attacks) c->attacks->extraSpeed = 0.0f;
    _isAI = c && dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) != nullptr;
}

void CharacterState_BLOCKED_ORVANEL::SetBlockers(const std::vector<Character*>& blockers) {
    CharacterState_BLOCKED::SetBlockers(blockers);
    Character* hero = character();
    for (Character* b : blockers) {
        // A holder is told its target only while it is attacking with a CharacterAttack_BLOCK that
        // has a SetTarget method. Others are passed over here but remain in the base's list of
        // holders.
        if (!Exists(b)) continue;
        auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(b->currentState());
        auto* hold = attacking ? dynamic_cast<CharacterAttack_BLOCK*>(attacking->currentAttack()) : nullptr;
        // The hold keeps its own target; it learns it is this hero.
        if (hold && hero && eng::Registry::HasMethod(*hold, "SetTarget"))
            eng::Registry::Call(*hold, "SetTarget", eng::ArgValue{eng::Ref<eng::Object>(hero)});
    }
}

float CharacterState_BLOCKED_ORVANEL::BreakFreeMark() const {
    if (_isAI) return 5.0f;
    // The meter must rise above the mark, and each press adds 2. In quick succession a lone holder
    // takes five presses (8 is not enough, 10 is) and two holders take three (4, then 6). Slow
    // pressing needs more, because the meter drains.
    return _blockers.size() > 1 ? 5.0f : 8.0f;
}

void CharacterState_BLOCKED_ORVANEL::UpdateAI() {
    if (!_isAI) return;
    _aiPressCounter += eng::Time::Delta();
    // `_aiPressMax` starts at 0, so the first press comes as soon as any time has passed; later
    // ones follow after a random 0.2 to 0.5 seconds.
    if (_aiPressCounter > _aiPressMax) {
        _aiPressMax = eng::Random::Float(0.2f, 0.5f);
        _aiPressCounter = 0.0f;
        // Written into the same input the player's buttons use, so Update must call this before it
        // looks for presses.
        _inputState.attack0 = BS::DOWN;
    }
}

void CharacterState_BLOCKED_ORVANEL::Update() {
    CharacterState_BLOCKED::Update();
    UpdateAI();
    Character* hero = character();
    if (!hero || hero->currentState() != this) return;  // the base let go (every holder gone)
    hero->SetDirection(eng::Vec3::right());
    const float dt = eng::Time::Delta();
    for (std::size_t i = 0; i < _blockers.size(); ++i) {
        Character* b = _blockers[i].Get();
        if (!Exists(b)) continue;
        // There are two places, in front of him and behind him; a third holder would share the
        // second one.
        const eng::Vec3 offset = _hardCodedEnemyPositions[std::min<std::size_t>(i, 1)];
        const eng::Vec3 target = hero->GetPosition() + offset;
        const eng::Vec3 p = b->GetPosition();
        // Covers a share of the remaining distance each frame. With `_time` at 0 and a frame of
        // 1/60 second the share is 6 * 2 / 60 = 0.2, and it grows as `_time` does. The clamp keeps
        // a long frame from overshooting the place.
        b->transform()->SetPosition(p + (target - p) * eng::Mathf::Clamp01((_time + 6.0f) * dt * 2.0f));
        // He faces right throughout the hold, so the first holder looks left at his front and the
        // others look right at his back.
        b->SetDirection(i == 0 ? eng::Vec3::left() : eng::Vec3::right());
    }
    switch (_state) {
        case STATE::BLOCKED: {
            if (_inputState.attack0 == BS::DOWN || _inputState.attack1 == BS::DOWN || _inputState.block == BS::DOWN) {
                _unblock += 2.0f;
                // EXIT is handled on the next Update, as the switch has already picked its case
                // for this frame.
                if (_unblock > BreakFreeMark()) {
                    _state = STATE::EXIT;
                } else if (_blockers.size() >= 2 && hero->attacks && hero->stateMachine) {
                    hero->attacks->SetAttack("Blocked_Kick");
                    // Set before the change of state, otherwise End would release the holders in
                    // the middle of the kick.
                    _dontKillBlockersOnEnd = true;
                    if (hero->interactions) hero->interactions->attackInputsDownToConcatenate = true;
                    // Holders and meter are copied now, because the callback below runs when this
                    // state is no longer the current one.
                    std::vector<eng::Ref<Character>> blockers = _blockers;
                    const float meter = _unblock;
                    auto* attack = ChangeState<CharacterState_ATTACK0>();
                    if (!attack) return;
                    attack->canListenCombos = false;
                    // Called with the character when the kick is over: it enters the hold again,
                    // hands the same holders back and restores the meter, so kicks add up towards
                    // the escape instead of starting from zero.
                    attack->backState = [blockers, meter](Character* c) {
                        if (!c || !c->stateMachine) return;
                        auto* back = dynamic_cast<CharacterState_BLOCKED_ORVANEL*>(
                            c->stateMachine->ChangeState<CharacterState_BLOCKED>());
                        if (!back) return;
                        std::vector<Character*> raw;
                        for (const auto& b : blockers) raw.push_back(b.Get());
                        back->SetBlockers(raw);
                        back->set_unblock(meter);
                    };
                    // Leaves before the drain below: this state has ended and the meter was
                    // already saved.
                    return;
                }
            }
            // Drains the meter by about its own size times the frame time: at 1/60 second, 4 drops
            // to roughly 3.93.
            _unblock += (0.0f - _unblock) * eng::Mathf::Clamp01(dt);
            break;
        }
        case STATE::HITTED: {
            // Presses do not count while the hit clip plays. Without a drawer he returns to the
            // hold at once.
            if (!hero->drawer || !hero->drawer->IsAnimationPlaying(Anim::HITTED)) {
                PlayAnimationByName(Anim::CUSTOM, "blocked", 0.0f);
                _state = STATE::BLOCKED;
            }
            break;
        }
        case STATE::EXIT: {
            _currentExitAnimName = EXIT_NAMES[eng::Random::Int(0, 2) == 0 ? 0 : 1];
            if (LevelManager::exists()) {
                LevelManager* lm = LevelManager::instance();
                const auto around = lm->GetCharactersInArea(lm->GetCommandersByFaction(Character::Faction::EVIL),
                                                            hero->GetPosition(), 4.0f, 4);
                // Crowded: only the flip clears them all.
                if (around.size() >= 4) _currentExitAnimName = EXIT_NAMES[0];
            }
            // Without an attack manager the state stays in EXIT and tries again on the next frame.
            if (!hero->attacks) return;
            hero->attacks->SetAttack(_currentExitAnimName);
            // Read after SetAttack, so it is the escape attack itself; its first target area later
            // supplies the blow for the step-on.
            _currentExitAnim = hero->attacks->GetCurrentAttack();
            // End must leave the holders alone here, because they are to fall when the attack
            // lands and not when it starts.
            _dontKillBlockersOnEnd = true;
            if (hero->interactions) hero->interactions->attackInputsDownToConcatenate = true;
            // Copies first: the change below ends this state.
            eng::Ref<Character> heroRef = hero;
            std::vector<eng::Ref<Character>> blockers = _blockers;
            std::string exitName = _currentExitAnimName;
            eng::Ref<CharacterAttack> exitAttack = _currentExitAnim;
            std::shared_ptr<bool> freed = _blockersFreed;
            auto* attack = ChangeState<CharacterState_ATTACK0>();
            if (attack) {
                attack->canListenCombos = false;
                attack->OnAttack.Add([heroRef, blockers, exitName, exitAttack, freed] {
                    FreeBlockers(heroRef.Get(), blockers, exitName, exitAttack.Get(), *freed);
                });
            }
            // Started even if the change gave no attack state; then the timer alone lets the
            // holders go.
            eng::Component* host = Game::exists() ? static_cast<eng::Component*>(Game::instance()) : hero;
            host->StartRoutine(FreeBlockersDelay(heroRef, blockers, exitName, exitAttack, freed));
            break;
        }
    }
}

void CharacterState_BLOCKED_ORVANEL::hOnLastAttack() {
    FreeBlockers();
    *_blockersFreed = true;
}

void CharacterState_BLOCKED_ORVANEL::FreeBlockers() {
    FreeBlockers(character(), _blockers, _currentExitAnimName, _currentExitAnim.Get(), *_blockersFreed);
}

void CharacterState_BLOCKED_ORVANEL::FreeBlockers(Character* hero, const std::vector<eng::Ref<Character>>& blockers,
                                                  const std::string& exitName, CharacterAttack* exitAttack,
                                                  bool& freed) {
    // An empty list leaves the flag unset, so a later call that does have holders can still
    // release them.
    if (freed || blockers.empty()) return;
    // Set before any holder changes state, so a second call that comes in during the loop does
    // nothing.
    freed = true;
    AudioManager::PlayEvent("event:/Characters/Orvanel/Specials/BlockKick", hero ? hero->GetPosition() : eng::Vec3{});
    for (const eng::Ref<Character>& ref : blockers) {
        Character* b = ref.Get();
        if (!Exists(b) || !b->stateMachine || b->stateMachine->disableChangeState) continue;
        // Every exit but the step-on knocks the holders down, and so does a hold that ended before
        // an exit was chosen.
        if (exitName != EXIT_NAMES[1]) {
            // Taken before the change of state: the push goes against the holder's own facing, so
            // he falls backwards.
            const eng::Vec3 push = b->direction() * -1.0f;
            if (auto* stun = b->stateMachine->ChangeState<CharacterState_STUNNED>()) stun->AddPushForce(push, -1.0f);
            continue;
        }
        auto* hit = b->stateMachine->ChangeState<CharacterState_HITTED>();
        if (!hit) continue;
        // The enemies' hit state has a stepped-on reaction of its own; any other takes the escape's blow.
        if (auto* enemyHit = dynamic_cast<CharacterState_HITTED_ENEMY*>(hit)) enemyHit->SetStepOn();
        else if (exitAttack)
            hit->Initialize(exitAttack, exitAttack->targetAreas.empty() ? nullptr : &exitAttack->targetAreas[0]);
    }
}

void CharacterState_BLOCKED_ORVANEL::End() {
    // Reached with the mark unset when something other than a kick or an escape ends the hold,
    // such as a knock-out.
    if (!_dontKillBlockersOnEnd) FreeBlockers();
    CharacterState_BLOCKED::End();
}

void CharacterState_BLOCKED_ORVANEL::ProcessAttacked(CharacterAttack* attack) {
    Character* hero = character();
    if (!hero || !attack) return;
    Character* attacker = attack->character();
    CharacterAttack::AttackArea* area = attack->GetCurrentArea();
    // The area's damage times the attacker's damage value: 10 at 1.5 gives 15. No current area
    // means 0, and an attacker without stats counts as 1.
    const float raw = (area ? area->GetDamage(attack) : 0.0f) *
                      (attacker && attacker->stats ? attacker->stats->currentDamageValue() : 1.0f);
    const float damage = FilterAttackDamage(attack, raw);
    if (damage > 0.0f) {
        if (hero->stats) hero->stats->ApplyDamage(damage, attacker);
        PlayAnimationByName(Anim::HITTED, "blocked_hit", 0.0f);
        // This check is also what makes the indices 0 and 1 below valid.
        if (_blockers.size() > 1) {
            const std::pair<std::size_t, std::pair<Anim, const char*>> clips[] = {{0, {Anim::ATTACK0, "block_F_hit"}},
                                                                                  {1, {Anim::ATTACK1, "block_B_hit"}}};
            for (const auto& [i, clip] : clips) {
                Character* b = _blockers[i].Get();
                if (!Exists(b) || !b->currentState()) continue;
                b->currentState()->PlayAnimationByName(clip.first, clip.second, 0.0f);
            }
        }
        _state = STATE::HITTED;
        ZotGFXS::CreateAttackHitFX(attack);
        const bool isQuab = LevelManager::exists() && LevelManager::instance()->quab.Get() == hero;
        if (!attack->sfxHit.empty())
            AudioManager::PlayEvent(attack->sfxHit, hero->GetPosition(), 1.0f,
                                    {AudioParam("Target", isQuab ? 0.0f : 1.0f)});
    }
    // Tested outside the damage branch, so a hero already at zero health is knocked out even by a
    // hit that was filtered down to nothing.
    if (hero->stats && hero->stats->health <= 0.0f)
        if (auto* stun = ChangeState<CharacterState_STUNNED>()) stun->AddPushForce(eng::Vec3{0, 0, 0}, -1.0f);
}

static const auto kReg =
    eng::Register<CharacterState_BLOCKED_ORVANEL, CharacterState_BLOCKED>("CharacterState_BLOCKED_ORVANEL");

}  // namespace zot
