// The lever of the crate crane, one operator at a time. Whoever takes it raises the hook; from then on the
// stick moves the crane, either attack button slams it and grab lowers it and lets the lever go. A hero's
// buttons go to the lever while he steers (and no player may join or leave meanwhile); an enemy operator's
// own interaction state hands his input over every frame. The lever lets go by itself when the game pauses
// or its operator dies, and a hero at it also when a blow reaches him; a tenth of a second after it let go
// the use is over (OnEnd), unless someone else has taken it meanwhile.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class GameObject;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class CrateCrane;
class HUDSwingHint;
class InputState;

class SwitchItem_CrateCrane : public InteractiveItem {
public:
    static constexpr const char* HINT_TEMPLATE = "Prefabs/HUDSwingHint";
    static constexpr float HINT_SECONDS = 3.0f;
    static constexpr float EXIT_DELAY = 0.1f;
    static constexpr float STICK_THRESHOLD = 0.5f;

    eng::Ref<eng::SpriteAnimator> switchAnimator;
    std::string animSwitchOn = "gatelever_on";
    std::string animCharacter = "use";  // empty: the operator idles while steering
    bool OnlyPlayers = true;
    bool AiInteraction = true;
    std::vector<eng::Ref<eng::GameObject>> mobileBottonsToHide;
    eng::Ref<CrateCrane> crane;
    std::string animW, animE, animS, animN, animIdle;
    eng::Ref<HUDSwingHint> _hint;
    bool _canInteract = true;
    eng::Vec3 starPos{0, 0, 0};
    eng::Ref<eng::GameObject> activateObj;
    bool activate = true;
    // Run-time: while set, the only computer-driven character the lever takes (a fight's own operator, whose
    // state works it); players' heroes are taken as before.
    eng::Ref<Character> computerOperator;

    bool CanInteract(Character* character) override;
    // The area's entry handling runs again while a character stays in it: one refused on entering (the
    // lever was in use, or not yet open to him) or knocked off it in place has it near as soon as it
    // takes him, instead of standing beside it for good.
    void OnTriggerStay(eng::Collider* other) override;
    void BeginCharacterInteraction(Character* character) override;
    // Lets the lever go at once, whoever holds it: the hook goes down, his buttons are his again and his
    // use of it ends (for a script that must free him; the lever itself never ends a use so).
    void EndCharacterInteraction() override;
    void Hook();
    void ProcessMoveInput(Character* character, InputState* inputState);
    void End() override;
    void PlayCharacterAnim();
    void ActivateObject();

    void Update() override;

    // A blow on a hero at the lever knocks him off it: the hook goes down, the lever is free and his
    // buttons are his again at once, and the blow lands as it would anywhere else.
    void DelegateProcessAttacked(Character* character, CharacterAttack* attack) override;
    void DelegateProcessHit(Character* character, IDamagerItem* damager, const eng::Vec3& pushVector,
                            DamagerHitType hitType) override;

private:
    void KnockOff(Character* character);
    void PlaySwitch(const std::string& clip);
    void ShowMobileButtons(bool show);
    void Release();
    static eng::Routine HintCR(eng::Ref<SwitchItem_CrateCrane> self);
    static eng::Routine ExitCR(eng::Ref<SwitchItem_CrateCrane> self, eng::Ref<Character> operatorCharacter);
};

}  // namespace zot
