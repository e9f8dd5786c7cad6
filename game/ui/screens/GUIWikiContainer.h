// The hero guide of the main menu: one page per hero with a biography and a list of attacks. Choosing an
// attack shows its description and acts it out on the hero's sprites, clip after clip.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIContainer.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class GUICharacterAttackView : public eng::Component {
public:
    // Longest a clip is shown, so a looping clip still ends.
    static constexpr float kMaxClipSeconds = 1.5f;

    struct Attack {
        std::string name;
        std::vector<std::string> animations;  // played in order
    };

    std::vector<eng::Ref<eng::SpriteAnimator>> animators;  // all play the same clips; the first one decides
    std::vector<Attack> attacks;

    // An attack that matches no entry does nothing; a new one does not stop one still playing.
    void Play(std::string attackName);
    void PlayAnimation(std::string clipName);

private:
    eng::Routine PlayAttack(std::vector<std::string> clips);
};

class GUIWikiContainer : public GUIVerticalMenu {
public:
    eng::Ref<GUICharacterAttackView> quab;
    eng::Ref<GUICharacterAttackView> orvanel;
    std::vector<eng::Ref<GUIButton>> quabAttackButtons;  // each object is named after its attack
    std::vector<eng::Ref<GUIButton>> orvanelAttackButtons;
    eng::Ref<eng::GameObject> quabWiki;
    eng::Ref<eng::GameObject> orvanelWiki;
    eng::Ref<GUIButton> quabBioBT;
    eng::Ref<GUIButton> orvanelBioBT;
    eng::Ref<eng::TextMesh> quabText;
    eng::Ref<eng::TextMesh> orvanelText;
    eng::Ref<eng::Transform> background;

    GUICharacterAttackView* currentCharacter() const { return _currentCharacter.Get(); }
    eng::Vec3 backgroundTarget() const { return _backgroundTarget; }

    void Open() override;
    void Close(bool disable) override;
    void Update() override;

    void hSelectQuab();
    void hSelectOrvanel();
    void hOnAttackBTConfirmUp(GUISelectableElement* element);

private:
    void Subscribe(std::vector<eng::Ref<GUIButton>>& buttons);

    eng::Ref<GUICharacterAttackView> _currentCharacter;
    eng::Ref<eng::TextMesh> _currentText;
    eng::Vec3 _backgroundTarget;
};

}  // namespace zot
