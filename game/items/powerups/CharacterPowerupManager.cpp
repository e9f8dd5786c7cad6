// Power-ups: each kind remembers what it changed and puts it back when its time is up.
#include "game/items/powerups/CharacterPowerupManager.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"

namespace zot {

namespace {
std::string Who(Character* c) { return c ? c->gameObject()->name() : std::string("none"); }
const std::string kArrow = ">>>>>>>>>>>>>>>>>>>>> ";
}  // namespace

// Marks the power-up active and sets its clock to zero before the null check, so one applied to no
// character still runs out by itself. The overrides call this first and then save and change the
// stats.
void Powerup::Apply(Character* character) {
    eng::Log::Info(kArrow + Who(character) + " APPLY POWERUP " + Name());
    _character = character;
    _active = true;
    _t = 0.0f;
    if (!character) return;
    if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(character->drawer.Get())) d->TimedPowerupFX(fxType, duration);
    AudioManager::PlayEvent("event:/Items/PowerUps/PowerUps", character->GetPosition());
}

// The effect is stopped on the character remembered by Apply, while the overrides restore the
// stats of the character passed in; the callers here pass the same one.
void Powerup::Revert(Character* character) {
    eng::Log::Info(kArrow + Who(character) + " REVERT POWERUP " + Name());
    _active = false;
    if (Character* c = _character.Get())
        if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(c->drawer.Get())) d->StopTimedPowerupFX();
}

// Revert is virtual, so running out of time also restores what the derived class changed. With a
// duration of 20 and steps of 0.5 s, the 40th call brings _t to 20 and reverts at once.
void Powerup::Update() {
    if (!_active) return;
    if (_t < duration) _t += Game::deltaTime();
    if (_t >= duration) Revert(_character.Get());
}

void Powerup_Speed::Apply(Character* character) {
    Powerup::Apply(character);
    CharacterStats* s = character ? character->stats.Get() : nullptr;
    if (!s) return;
    // The old speeds must be saved before the raise, as Revert writes them back as they are
    // instead of subtracting: a walk speed of 4 goes to 6 and returns to 4.
    _lastWalkSpeed = s->walkSpeed;
    _lastRunSpeed = s->runSpeed;
    s->walkSpeed += 2.0f;
    s->runSpeed += 2.0f;
    if (CharacterAttackManager* a = character->attacks.Get()) a->extraSpeed = 1.0f;
    s->hasPowerupSpeed = true;
}

void Powerup_Speed::Revert(Character* character) {
    Powerup::Revert(character);
    CharacterStats* s = character ? character->stats.Get() : nullptr;
    if (!s) return;
    s->walkSpeed = _lastWalkSpeed;
    s->runSpeed = _lastRunSpeed;
    if (CharacterAttackManager* a = character->attacks.Get()) a->extraSpeed = 0.0f;
    s->hasPowerupSpeed = false;
}

void Powerup_Strength::Apply(Character* character) {
    Powerup::Apply(character);
    CharacterStats* s = character ? character->stats.Get() : nullptr;
    if (!s) return;
    _lastStrength = s->strength;
    s->strength = 25.0f;
    s->hasPowerupStrength = true;
}

void Powerup_Strength::Revert(Character* character) {
    Powerup::Revert(character);
    CharacterStats* s = character ? character->stats.Get() : nullptr;
    if (!s) return;
    s->strength = _lastStrength;
    s->hasPowerupStrength = false;
}

// The refill lasts only as long as the power-up: a health of 30 out of 100 becomes 100, and Revert
// sets it back to 30.
void Powerup_SuperHealth::Apply(Character* character) {
    Powerup::Apply(character);
    CharacterStats* s = character ? character->stats.Get() : nullptr;
    if (!s) return;
    _lastHp = s->health;
    s->SetInvulnerable(true);
    s->health = s->maxHealth;
}

void Powerup_SuperHealth::Revert(Character* character) {
    Powerup::Revert(character);
    CharacterStats* s = character ? character->stats.Get() : nullptr;
    if (!s) return;
    s->SetInvulnerable(false);
    s->health = _lastHp;
}

// The base runs first because it may end the power-up; the _active check then keeps the charge
// from being filled once more after that.
void Powerup_SuperMana::Update() {
    Powerup::Update();
    if (!_active) return;
    if (Character* c = _character.Get())
        if (CharacterStats* s = c->stats.Get()) s->specialAttackCharge = 100.0f;
}

CharacterPowerupManager::CharacterPowerupManager(Character* character) : character_(character) {}

std::string CharacterPowerupManager::NameOf() const { return _powerup ? _powerup->Name() : std::string("none"); }

void CharacterPowerupManager::Add(std::shared_ptr<Powerup> powerup) {
    // A running power-up is reverted before a new one is stored, so the new one later saves the
    // character's own stats and not boosted ones.
    if (_powerupApplied && _powerupApplied->IsActive()) {
        _powerupApplied->Revert(character_.Get());
        _powerupApplied.reset();
    }
    eng::Log::Info(kArrow + Who(character_.Get()) + " ADD POWERUP TO MANAGER " + (powerup ? powerup->Name() : "none"));
    Remove();
    _powerup = std::move(powerup);
    hasHeld = _powerup != nullptr;
    if (Character* c = character_.Get()) c->events.CallOnPowerupChange();
}

void CharacterPowerupManager::Use() {
    ++useCount;
    if (!_powerup) return;
    eng::Log::Info(kArrow + Who(character_.Get()) + " USE POWERUP IN MANAGER " + NameOf());
    _powerup->Apply(character_.Get());
    // The second shared pointer must be taken before Remove lets go of the held one, or the
    // power-up could be destroyed while running.
    _powerupApplied = _powerup;
    Remove();
}

void CharacterPowerupManager::Remove() {
    if (_powerup) {
        eng::Log::Info(kArrow + Who(character_.Get()) + " REMOVE POWERUP FROM MANAGER " + NameOf());
        _powerup.reset();
    }
    hasHeld = false;
    if (Character* c = character_.Get()) c->events.CallOnPowerupChange();
}

// When time runs out, this call reverts the stats; the next one finds the power-up inactive, lets
// it go and announces the change.
void CharacterPowerupManager::Update() {
    if (!_powerupApplied) return;
    if (_powerupApplied->IsActive()) {
        _powerupApplied->Update();
    } else {
        _powerupApplied.reset();
        if (Character* c = character_.Get()) c->events.CallOnPowerupChange();
    }
}

}  // namespace zot
