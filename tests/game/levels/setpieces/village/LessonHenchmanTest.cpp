// The first button lesson's henchman as the village places him, the street fight's placed thug: he walks
// in from out of the picture to his place during the lesson's third cutscene with his legs, orders and
// states off, stays so through the rest of the lesson, and fights once the street fight wakes him.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Main.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/tutorials/LVL01_VILLAGE_Tutorial01.h"
#include "support/EngineFixture.h"

namespace {

using Lesson = zot::LVL01_VILLAGE_Tutorial01;

class LessonHenchman : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        zot::Main::StartDirect();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL01_VILLAGE"));
        Step(5);
    }
    // Legs (when he has any), orders and states all off, or all on.
    static bool Held(zot::Character* c) {
        const eng::NavAgent* legs = c->navMeshAgent();
        return !(legs && legs->enabled()) && !c->commander->enabled() && !c->stateMachine->enabled();
    }
    static bool Free(zot::Character* c) {
        const eng::NavAgent* legs = c->navMeshAgent();
        return (!legs || legs->enabled()) && c->commander->enabled() && c->stateMachine->enabled();
    }
    // Steps until the cutscene playing is no longer `cs`, at most `frames` frames.
    void StepWhilePlaying(zot::Cutscene* cs, int frames) {
        for (int i = 0; i < frames && zot::Cutscene::currentCutscene() == cs; ++i) Step();
    }
};

TEST_F(LessonHenchman, ComesInInertDuringTheLessonAndFightsInTheStreetFight) {
    eng::GameObject* go = eng::World::FindByName("Thug00");
    ASSERT_NE(go, nullptr) << "the street fight's thug is placed";
    auto* henchman = go->GetComponent<zot::Character>();
    ASSERT_NE(henchman, nullptr);
    auto* street = eng::World::FindByName("EG_STREET")->GetComponent<zot::LEnemyGroup>();
    ASSERT_TRUE(std::any_of(street->enemies.begin(), street->enemies.end(), [&](const auto& e) {
        return e.Get() == henchman;
    })) << "the street fight counts him";
    const float place = go->transform()->position().x;

    zot::LevelLogic::Instance()->GoTo("TR_SWITCHLESSON");
    Step(2);
    auto* lesson = eng::World::FindFirst<Lesson>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_TRUE(Free(henchman)) << "nothing holds him before the cutscene";

    lesson->ChangeState(Lesson::TUTORIAL_STATE::HENCHMAN_CS);
    Step(20);
    zot::Cutscene* third = lesson->CS_tutorial03.Get();
    ASSERT_EQ(zot::Cutscene::currentCutscene(), third);
    EXPECT_TRUE(Held(henchman)) << "the cutscene moves him, not his own parts";
    EXPECT_GT(go->transform()->position().x, place + 2.0f) << "he comes from out of the picture";
    StepWhilePlaying(third, 600);
    ASSERT_NE(zot::Cutscene::currentCutscene(), third);
    EXPECT_TRUE(Held(henchman)) << "still inert while the lesson goes on";
    EXPECT_NEAR(go->transform()->position().x, place, 0.01f) << "and stands at his place";

    // The lesson's last cutscene hands over to the street fight.
    lesson->ChangeState(Lesson::TUTORIAL_STATE::FIGHT);
    StepWhilePlaying(lesson->CS_tutorial05.Get(), 600);
    Step(2);
    zot::LogicItem* current = zot::LevelLogic::Instance()->currentLogicItem();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->gameObject()->name(), "EG_STREET");
    EXPECT_TRUE(Free(henchman)) << "the street fight gives him his parts back";
    auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(henchman->commander.Get());
    ASSERT_NE(cpu, nullptr);
    EXPECT_FALSE(cpu->sleeping);
    EXPECT_NE(cpu->currentAIFlowchartName().find("Main"), std::string::npos) << cpu->currentAIFlowchartName();
    const eng::Vec3 at = go->transform()->position();
    bool acted = false;
    for (int i = 0; i < 300 && !acted; ++i) {
        Step();
        acted = !dynamic_cast<zot::CharacterState_IDLE*>(henchman->currentState()) ||
                (go->transform()->position() - at).Length() > 0.5f;
    }
    EXPECT_TRUE(acted) << "he walks or strikes within five seconds of the fight's start";
}

}  // namespace
