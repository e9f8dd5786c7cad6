// The village's second lesson: blocking, first with the agile hero, then with the heavy one; the lesson
// itself hands the player the hero who has to block.
#pragma once

#include <cstdint>

#include "game/levels/tutorials/ButtonTutorial.h"

namespace zot {

class LVL01_VILLAGE_Tutorial02 : public VillageButtonTutorial {
public:
    enum class TUTORIAL_STATE : std::int32_t {
        DODGE_ORVANEL = 0,
        ENEMY_HIT_MISS = 1,
        AUTOFIST_QUAB = 2,
        ENEMY_AUTOFISTED = 3
    };

    // Where the block prompt stands over the hero.
    static constexpr eng::Vec3 kPromptOffset{1.4f, 4.666f, 0.0f};

    TUTORIAL_STATE _state = TUTORIAL_STATE::DODGE_ORVANEL;
    eng::Ref<Cutscene> CS_tutorial06, CS_tutorial07;

    void ChangeState(TUTORIAL_STATE state);

    void OnEnable() override;
    void Start() override;
    void Update() override;

protected:
    std::vector<Cutscene*> Cutscenes() const override;
    void AfterGivingBack() override;

private:
    // The hero has to block: the player gets him, and everything else stops.
    void BlockStep(Character* hero);
    static void ShowBothHeroes();
};

}  // namespace zot
