// The laboratory's background life: a computer whose lights blink, a scientist whose hair and head change
// look, a bored background character who changes pose, and a towel dispenser that lets a paper towel fall.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class Character;

class LVL_LAB_ComputerLights : public eng::Component {
public:
    std::vector<std::string> randomSprites{"lvl_lab_computer01_lights_001", "lvl_lab_computer01_lights_002",
                                           "lvl_lab_computer01_lights_003", "lvl_lab_computer01_lights_004"};
    eng::Ref<eng::ToolkitSprite> sprite;  // its own, taken at start

    void Start() override;
    void OnDisable() override { CancelInvoke(); }
    void RandomChangeLights();
};

class LVL_LAB_GnoccaIdle : public eng::Component {
public:
    static constexpr const char* kFists = "fists";

    eng::Ref<Character> gnocca;  // its own, taken at start
    // Drawn with equal chances: "fists" comes three times in seven.
    std::vector<std::string> gnoccaIdles{"fists",         "idle",  "fists",        "idle_flipHead",
                                         "idle_handSide", "fists", "idle_handSide"};
    std::string animationToPlay;
    std::string animationInPlay;

    void Start() override;
    void OnDestroy() override { CancelInvoke(); }
    void IdleRandomizer();
    void PlayQueuedAnimation();

private:
    void Play(const std::string& clip);
};

class LVL_LAB_Scientist : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> hairSprite;
    eng::Ref<eng::ToolkitSprite> headSprite;
    std::string hairSpriteName;  // a look's number 1..4 follows
    std::string bodySpriteName;

    void Start() override;
    void ChangeAnimation();
};

class LVL_LAB_TowelPaper : public eng::Component {
public:
    static constexpr const char* kWhoosh = "event:/QUAB/WHOOSH/MissH";
    static constexpr const char* kPaperOutro = "towel_paper_outro";

    eng::Ref<eng::SpriteAnimator> towel;  // the dispenser
    eng::Ref<eng::GameObject> paper;      // inactive template of a paper towel
    eng::Ref<eng::GameObject> paperino;   // the last paper made; papers stay where they fell

    // Bound to a scene event.
    void SpawnPaper();
};

}  // namespace zot
