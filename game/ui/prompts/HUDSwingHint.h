// The prompt over a swinging hero: the pad's, the keyboard's or the touch controls' picture, whichever the
// player last used, held 100 pixels over the hero on the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class Character;

class HUDSwingHint : public eng::Component {
public:
    eng::Ref<eng::GameObject> gamePad, keyboard, mobile;
    int _playerID = 0;
    eng::Ref<Character> _character;
    eng::Ref<eng::Transform> _target;

    void Initialize(int pID, eng::Transform* target, Character* character);
    void LateUpdate() override;
};

}  // namespace zot
