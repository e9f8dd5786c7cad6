// Decides, a few times a second, which context prompt floats over each human-driven hero: grab beside a
// pickable, a knocked-out partner or a jumpable ledge, attack before a crate, block in a scrum, a combo a
// tutorial asks for, a psychic row. It owns one prompt of each kind per character and only shows or hides
// them; how a prompt looks is the prompt's own business. The level manager owns and updates it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/SceneLoader.h"

namespace zot {

class BreakableItem;
class Character;
class HUDButtonCombo;
class HUDButtonHint;
class HUDButtonPsychic;
class InteractiveItem;
class JumpableElement;
class MobileInputManager;

class HintManager {
public:
    static inline bool toggle = true;  // prompts are refreshed; survives level changes

    std::shared_ptr<const eng::Template> buttonHintTemplate, comboHintTemplate, psychicHintTemplate;
    eng::RefMap<Character, eng::Ref<HUDButtonHint>> cachedButtonsHints;
    eng::RefMap<Character, eng::Ref<HUDButtonCombo>> cachedButtonsCombos;
    eng::RefMap<Character, eng::Ref<HUDButtonPsychic>> cachedButtonsPsychics;
    // Combo prompts other code asks to show once (tutorials), by action names.
    eng::RefMap<Character, std::vector<std::string>> forceHintOnCharacter;
    int lazyUpdate = 0;
    float time = 0.0f;  // grows only on the refreshing frames
    eng::Ref<JumpableElement> jumpable;
    eng::Ref<BreakableItem> breakable;
    eng::Ref<InteractiveItem> interactive;
    eng::Ref<MobileInputManager> mobileInputManager;
    eng::Vec3 globalOffset{0, 0, 0};  // added to every single-button prompt's offset
    eng::Vec3 quabIconPos{0, 0, 0};   // where the heavy hero's prompt was last placed

    void Initialize();
    void Update();

    HUDButtonHint* ToggleButtonHint(Character* character, bool on, eng::Component* gameElement,
                                    std::string_view actionName, const eng::Vec3& offset);
    HUDButtonCombo* ToggleButtonCombo(Character* character, bool on, eng::Component* gameElement,
                                      const std::vector<std::string>& actionNames, const eng::Vec3& offset,
                                      bool sequence);
    HUDButtonPsychic* ToggleButtonPsychic(Character* character, bool on, eng::Component* gameElement,
                                          const std::vector<std::string>& actionNames, const eng::Vec3& offset,
                                          bool sequence);
    void AnimStopButtonCombo(Character* character);
    void Clear(HUDButtonHint* hint);
    void Clear(HUDButtonCombo* combo);
    void Clear(HUDButtonPsychic* psychic);
    void HintOnPlayableCharacter(Character* character);
    // Moves the agile hero's prompt one unit right when it would cover the heavy hero's.
    eng::Vec3 AvoidOverlap(Character* character, eng::Component* gameElement, const eng::Vec3& offset);

    // The cached prompts, made on first use (none without a template).
    HUDButtonHint* HintOf(Character* character);
    HUDButtonCombo* ComboOf(Character* character);
    HUDButtonPsychic* PsychicOf(Character* character);

private:
    bool HintsAllowed(Character* character) const;
    static float Facing(Character* character);
};

}  // namespace zot
