// Timed boosts a hero keeps in reserve and fires with the power-up button: more speed, more strength,
// full health with invulnerability, or an always-full special charge, each for a stretch of game time;
// and each character's holder of one power-up in reserve and one applied.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace zot {

class Character;

class Powerup {
public:
    virtual ~Powerup() = default;
    float duration = 20.0f;
    int fxType = 0;

    virtual void Apply(Character* character);
    virtual void Revert(Character* character);
    virtual void Update();
    virtual std::string Name() const { return "Powerup"; }
    bool IsActive() const { return _active; }
    float Percentage() const { return duration > 0.0f ? _t / duration : 1.0f; }

protected:
    bool _active = false;
    float _t = 0.0f;
    eng::Ref<Character> _character;
};

class Powerup_Speed : public Powerup {
public:
    Powerup_Speed() { fxType = 2; }
    void Apply(Character* character) override;
    void Revert(Character* character) override;
    std::string Name() const override { return "Powerup_Speed"; }
    float _lastWalkSpeed = 0.0f, _lastRunSpeed = 0.0f;
};

class Powerup_Strength : public Powerup {
public:
    Powerup_Strength() { fxType = 2; }
    void Apply(Character* character) override;
    void Revert(Character* character) override;
    std::string Name() const override { return "Powerup_Strength"; }
    float _lastStrength = 0.0f;
};

class Powerup_SuperHealth : public Powerup {
public:
    Powerup_SuperHealth() { fxType = 0; }
    void Apply(Character* character) override;
    void Revert(Character* character) override;
    std::string Name() const override { return "Powerup_SuperHealth"; }
    float _lastHp = 0.0f;
};

class Powerup_SuperMana : public Powerup {
public:
    Powerup_SuperMana() { fxType = 1; }
    void Update() override;
    std::string Name() const override { return "Powerup_SuperMana"; }
};

class CharacterPowerupManager {
public:
    explicit CharacterPowerupManager(Character* character);

    // Holds a new power-up, ending a running one at once.
    void Add(std::shared_ptr<Powerup> powerup);
    // Applies the held power-up to the character and empties the reserve.
    void Use();
    void Remove();
    void Update();
    Powerup* powerup() const { return _powerup.get(); }
    Powerup* powerupApplied() const { return _powerupApplied.get(); }

    int useCount = 0;  // how many times the power-up button reached the holder
    bool hasHeld = false;

private:
    std::string NameOf() const;
    std::shared_ptr<Powerup> _powerup;
    std::shared_ptr<Powerup> _powerupApplied;
    eng::Ref<Character> character_;
};

}  // namespace zot
