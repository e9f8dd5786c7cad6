/*
 * Keeps the hero held until a meter passes Threshold, his health runs out or something outside
 * changes his state. Update draws the blockers in and then steps one of three phases. In BLOCKED
 * presses fill the meter; a blow taken in ProcessAttacked switches to HITTED, where the meter
 * stands still until the clip is over; EXIT starts "Scrum". End knocks the blockers down, so they
 * fall whichever way he leaves.
 */
#include "game/heroes/quab/CharacterState_BLOCKED_QUAB.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/CharacterAttack_BLOCK.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/fx/ZotGFXS.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using Anim = CharacterAnimation;

void Replay(Character* c, std::int32_t slot, const std::string& clip) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    // The clip is replaced even when it is the one already running, so a second blow shows again.
    d->SetAnimationClipName(slot, clip, true);
    d->PlayAnimation(slot, 0.0f, 0.0f);
}

void KnockDown(Character* blocker) {
    if (!blocker || !blocker->stateMachine) return;
    // Pushed against his own facing, which is away from the hero: the blocker in front faces -x
    // and is thrown towards +x.
    const eng::Vec3 back = blocker->direction() * -1.0f;
    if (auto* stunned = blocker->stateMachine->ChangeState<CharacterState_STUNNED>())
        stunned->AddPushForce(back, -1.0f);
}

}  // namespace

void CharacterState_BLOCKED_QUAB::Begin() {
    CharacterState_BLOCKED::Begin();
    _unblock = 0.0f;
    _state = STATE::BLOCKED;
    PlayAnimationByName(Anim::IDLE, "blocked", 0.0f);
    Character* c = character();
    // Looked up once per hold; UpdateAI and Threshold go by this flag and not by the commander.
    _isAI = c && dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) != nullptr;
}

void CharacterState_BLOCKED_QUAB::SetBlockers(const std::vector<Character*>& blockers) {
    CharacterState_BLOCKED::SetBlockers(blockers);
    // A hold with no target lets go on its next frame: aim every blocker's running hold at him.
    Character* c = character();
    for (const eng::Ref<Character>& r : _blockers) {
        Character* b = r.Get();
        if (!b || !b->gameObject()->activeInHierarchy()) continue;
        auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(b->currentState());
        if (auto* hold = attacking ? dynamic_cast<CharacterAttack_BLOCK*>(attacking->currentAttack()) : nullptr)
            hold->SetTarget(c);
    }
}

void CharacterState_BLOCKED_QUAB::UpdateAI() {
    if (!_isAI) return;
    _aiPressCounter += eng::Time::Delta();
    // _aiPressMax starts at 0, so the very first press comes at once; later ones follow after a
    // random 0.2 to 0.5 seconds.
    if (_aiPressCounter <= _aiPressMax) return;
    _aiPressMax = eng::Random::Float(0.2f, 0.5f);
    _aiPressCounter = 0.0f;
    _inputState.attack0 = BS::DOWN;
}

// Three quick presses of 2 pass 5, while passing 8 takes at least five, since four make no more
// than 8 and the meter leaks. For a player a single blocker is thus harder to shake off than two.
float CharacterState_BLOCKED_QUAB::Threshold() const {
    if (_isAI) return 5.0f;
    return _blockers.size() > 1 ? 5.0f : 8.0f;
}

void CharacterState_BLOCKED_QUAB::Update() {
    Character* c = character();
    CharacterStateMachine* m = stateMachine();
    if (!c || !m) return;
    // The generic held state's own exit (nobody holding any more) is not wanted here: its time only.
    CharacterState::Update();
    _time += Game::deltaTime();
    // Comes before the phases below, so that a press made up here counts in the same frame.
    UpdateAI();
    c->SetDirection({1, 0, 0});
    const float dt = eng::Time::Delta();
    for (std::size_t i = 0; i < _blockers.size(); ++i) {
        Character* b = _blockers[i].Get();
        if (!b) continue;
        // A blocker beyond the end of the table shares its last place.
        const eng::Vec3 offset =
            _hardCodedEnemyPositions[std::min<std::size_t>(i, _hardCodedEnemyPositions.size() - 1)];
        // The part of the way covered per frame grows with the time held: at 60 frames a second it
        // is 0.2 at the start and all of it from 24 seconds on. The clamp prevents overshooting.
        const float t = std::clamp((_time + 6.0f) * dt * 2.0f, 0.0f, 1.0f);
        const eng::Vec3 from = b->GetPosition();
        b->transform()->SetPosition(from + (c->GetPosition() + offset - from) * t);
        b->SetDirection({i == 0 ? -1.0f : 1.0f, 0, 0});
    }
    switch (_state) {
        case STATE::BLOCKED:
            // Several buttons going down in one frame still add only one gain.
            if (_inputState.attack0 == BS::DOWN || _inputState.attack1 == BS::DOWN || _inputState.block == BS::DOWN)
                _unblock += PRESS_GAIN;
            // The leak is proportional to the meter, so slow tapping levels off: one press a
            // second never gets it much past 3.
            _unblock -= _unblock * std::clamp(dt, 0.0f, 1.0f);
            if (_unblock > Threshold()) _state = STATE::EXIT;
            break;
        case STATE::HITTED: {
            CharacterDrawer* d = c->drawer.Get();
            if (!d || !d->IsAnimationPlaying(Anim::HITTED)) {
                PlayAnimationByName(Anim::CUSTOM, "blocked", 0.0f);
                _state = STATE::BLOCKED;
            }
            break;
        }
        case STATE::EXIT: {
            // Copied before the change of state, which ends this state and may release it together
            // with its list; only locals are used afterwards.
            const std::vector<eng::Ref<Character>> blockers = _blockers;
            if (c->attacks) c->attacks->SetAttack("Scrum");
            if (auto* attacking = m->ChangeState<CharacterState_ATTACK0>()) attacking->canListenCombos = false;
            for (const eng::Ref<Character>& b : blockers) KnockDown(b.Get());
            AudioManager::PlayEvent("event:/Characters/Orvanel/Specials/DoubleHammerfist", c->GetPosition());
            break;
        }
    }
}

void CharacterState_BLOCKED_QUAB::KnockDownBlockers() {
    // The copy keeps the loop valid should a falling blocker's change of state alter _blockers.
    const std::vector<eng::Ref<Character>> blockers = _blockers;
    for (const eng::Ref<Character>& b : blockers) KnockDown(b.Get());
}

void CharacterState_BLOCKED_QUAB::End() {
    // Comes before the base's End, while the list is still the one used during the hold.
    KnockDownBlockers();
    CharacterState_BLOCKED::End();
}

void CharacterState_BLOCKED_QUAB::ProcessAttacked(CharacterAttack* attack) {
    Character* c = character();
    CharacterStateMachine* m = stateMachine();
    if (!c || !attack || !m) return;
    CharacterAttack::AttackArea* area = attack->GetCurrentArea();
    Character* attacker = attack->character();
    const float mul = attacker && attacker->stats ? attacker->stats->currentDamageValue() : 1.0f;
    // Without a current area the raw damage is 0; an attacker without stats multiplies by 1.
    const float raw = area ? area->GetDamage(attack) * mul : 0.0f;
    // Names CharacterState's own filter, so an override in a class between the two is bypassed.
    const float damage = CharacterState::FilterAttackDamage(attack, raw);
    if (damage > 0.0f) {
        if (c->stats) c->stats->ApplyDamage(damage, attacker);
        PlayAnimationByName(Anim::HITTED, "blocked_hit", 0.0f);
        if (_blockers.size() > 1) {
            Replay(_blockers[0].Get(), Anim::ATTACK0, "block_F_hit");
            Replay(_blockers[1].Get(), Anim::ATTACK1, "block_B_hit");
        }
        // Stops the meter until the hit clip is over: a blow delays the escape but does not empty
        // what was gained.
        _state = STATE::HITTED;
        ZotGFXS::CreateAttackHitFX(attack);
        if (!attack->sfxHit.empty()) {
            const bool isQuab = LevelManager::exists() && LevelManager::instance()->quab.Get() == c;
            AudioManager::PlayEvent(attack->sfxHit, c->GetPosition(), 1.0f,
                                    {AudioParam("Target", isQuab ? 0.0f : 1.0f)});
        }
    }
    // Stands outside the damage test, so it also catches health already at zero when a blow does
    // nothing. The change of state runs End, and the blockers go down with him.
    if (c->stats && c->stats->health <= 0.0f)
        if (auto* stunned = m->ChangeState<CharacterState_STUNNED>()) stunned->AddPushForce({0, 0, 0}, -1.0f);
}

static const auto kReg =
    eng::Register<CharacterState_BLOCKED_QUAB, CharacterState_BLOCKED>("CharacterState_BLOCKED_QUAB");

}  // namespace zot
