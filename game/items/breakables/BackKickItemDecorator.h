// The prop beside a breakable that lets the agile hero kick it with a back double kick on the block
// button, stepping him back once the kick is over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/physics/Physics.h"
#include "game/core/GameElements.h"

namespace zot {

class Character;
class CharacterState;

class BackKickItemDecorator : public eng::Component, public IGameElement {
public:
    static constexpr const char* ATTACK_NAME = "DoubleKickBack";
    static constexpr float ATTACK_FPS = 18.0f;
    static constexpr float STEP_BACK = 1.7f;

    eng::Ref<Character> _orvanel;
    float _visibilityCheck = 0.0f;
    bool _visibile = false;
    eng::RaycastHit _raycastHit;

    void Start() override;
    void Update() override;
    eng::Vec3 GetPosition() override;

private:
    // The kick's state, watched so the hero steps back when it ends; only compared, never used.
    const CharacterState* _kickState = nullptr;
    eng::Vec3 _kickDir{0, 0, 0};
};

}  // namespace zot
