// The knock-down of the heavy enemies. Each one gives health back (all of it the first time, half the
// second); the third kills. The body is not pushed around and stays open to blows while it lies.
#pragma once

#include "game/combat/states/CharacterState_STUNNED.h"

namespace zot {

class CharacterState_STUNNED_FAT : public CharacterState_STUNNED {
public:
    static constexpr float DOWN_TIME = 2.0f;

    void Begin() override;
    void Update() override;
    void End() override { CharacterState_STUNNED::End(); }
    void AddPushForce(const eng::Vec3&, float) override {}
    bool ignorableState() const override { return false; }
    float stunnedTime() const { return _stunnedTime; }

protected:
    virtual const char* fallClip() const { return "stunned"; }
    // On the first frame: the third knock-down kills. True when it did.
    bool DieOnThirdKnockDown();

    bool _changed = false;
    float _stunnedTime = 0.0f;
};
}  // namespace zot
