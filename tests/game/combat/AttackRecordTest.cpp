// The heroes' attack statistics records: each hero attack finds the record filed under the hero's level
// name and its own name when it is set up, and marks it used when a human starts it; enemies keep none.
#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/save/GameConfig.h"

namespace {

using zot::CharacterAttack;

int RecordErrors(const std::vector<std::string>& errors) {
    int n = 0;
    for (const std::string& e : errors)
        n += e.find("ATTACKGROUP DATA") != std::string::npos || e.find("ATTACK DATA") != std::string::npos;
    return n;
}

void ExpectEveryAttackHasItsRecord(zot::Character* hero) {
    ASSERT_NE(hero, nullptr);
    const auto& all = hero->attacks->allAttacks();
    ASSERT_FALSE(all.empty());
    for (CharacterAttack* a : all)
        EXPECT_NE(a->data(), nullptr) << hero->gameObject()->name() << "/" << a->gameObject()->name();
}

class AttackRecords : public test::CombatLevel {};

TEST_F(AttackRecords, HeroAttacksFindTheirRecordsAndOnlyAHumanStartMarksOne) {
    zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
    zot::PlayerManager::Leave(1);
    Build();
    ASSERT_TRUE(quab->commander->isHuman());
    ASSERT_FALSE(orvanel->commander->isHuman());
    EXPECT_EQ(RecordErrors(errors), 0);
    ExpectEveryAttackHasItsRecord(quab);
    ExpectEveryAttackHasItsRecord(orvanel);

    CharacterAttack* human = AttackNamed(quab, "Punch1");
    CharacterAttack* cpu = AttackNamed(orvanel, "Punch1");
    ASSERT_TRUE(human && cpu && human->data() && cpu->data());
    EXPECT_EQ(human->data()->ID, "QUAB_PUNCH1");
    EXPECT_EQ(cpu->data()->ID, "ORVANEL_PUNCH1");
    human->data()->used = cpu->data()->used = false;
    human->Begin(false);
    cpu->Begin(false);
    EXPECT_TRUE(human->data()->used);
    EXPECT_FALSE(cpu->data()->used) << "the computer's moves are not the players' discoveries";

    zot::Character* enemy = Enemy(quab->GetPosition() + eng::Vec3{1.5f, 0, 0});
    ASSERT_NE(enemy, nullptr);
    for (CharacterAttack* a : enemy->attacks->allAttacks()) EXPECT_EQ(a->data(), nullptr) << a->gameObject()->name();
    EXPECT_EQ(RecordErrors(errors), 0);
}

// The shipped level scenes and the stored records must agree on the heroes' names.
TEST_F(AttackRecords, TheHeroesOfALevelSceneFindTheirRecords) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CUTSCENETEST"));
    Step(2);
    zot::LevelManager* lm = zot::LevelManager::instance();
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(RecordErrors(errors), 0);
    ExpectEveryAttackHasItsRecord(lm->quab.Get());
    ExpectEveryAttackHasItsRecord(lm->orvanel.Get());
}

}  // namespace
