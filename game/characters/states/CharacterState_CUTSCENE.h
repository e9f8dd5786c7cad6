// A character held by a cutscene, boss fight or level script: it ignores the player, takes no blows, the
// computer characters leave it alone, and the script walks or runs it through a list of points (or keeps
// it walking along a vector, to leave the screen) with a call at the end. Other scripted states derive
// from it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_CUTSCENE : public CharacterState {
public:
    using CUTSCENE_CALLBACK = std::function<void(Character*)>;

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessInput(InputState&) override {}
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }

    virtual void UpdateMove();
    virtual void MoveTo(const eng::Vec3& target, CUTSCENE_CALLBACK callback, const std::string& animName,
                        bool useNavMesh);
    virtual void RunTo(const eng::Vec3& target, CUTSCENE_CALLBACK callback, const std::string& animName,
                       bool useNavMesh);
    virtual void MoveTo(const std::vector<eng::Vec3>& targets, CUTSCENE_CALLBACK callback, const std::string& animName,
                        bool useNavMesh);

    // Put the character into this state and start the move; state changes are allowed again afterwards.
    static CharacterState_CUTSCENE* MoveCharacterTo(Character* character, const eng::Vec3& target,
                                                    CUTSCENE_CALLBACK callback, const std::string& animName,
                                                    bool useNavMesh);
    static CharacterState_CUTSCENE* RunCharacterTo(Character* character, const eng::Vec3& target,
                                                   CUTSCENE_CALLBACK callback, const std::string& animName,
                                                   bool useNavMesh);
    // The usual end callback: back to standing.
    static void MoveToCallbackToIdle(Character* character);

    void ForceMoveToKeep(const eng::Vec3& v) { _moveVectorToKeep = v; }
    bool IsMoveEnded() const { return _moveEnded; }
    const std::vector<eng::Vec3>& moveTargets() const { return _moveTargets; }
    bool hasMoveTargets() const { return _hasTargets; }

protected:
    void EndMove();

    eng::Vec3 _moveVectorToKeep;  // zero: none
    CUTSCENE_CALLBACK _endMoveCallback;
    bool _run = false;
    std::vector<eng::Vec3> _moveTargets;
    bool _hasTargets = false;  // no move was ever set up: the state only stands
    float _distance = 0.0f;
    bool _useNavMesh = false;
    bool _moveEnded = true;
};

}  // namespace zot
