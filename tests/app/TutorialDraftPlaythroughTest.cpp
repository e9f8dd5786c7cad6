// The draft tutorial level, a level of its own reached from the developer menu, played through by the
// playthrough driver: the two button lessons (each hero's punch and heavy blow with the switch between them,
// then each hero's block), the small fight after each, to the level-complete screen. Two keyboard players and
// one player beside the computer partner, three seeds each; read from the state dump (the end reached, no
// error logged, both heroes up, no enemy standing) and from the driver's lines (both lessons done).
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

const apptest::StoryLevel kTutorial{"LVL_TUTORIAL_draft", 12000};

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = apptest::PlayTheLevel(kTutorial, partner, seed);
    ASSERT_TRUE(r.dump.is_object());
    if (partner == "cpu") {
        // The switch lesson has the lone player take over each hero in turn, and gives the first one back.
        EXPECT_TRUE(apptest::DrivenBy(r.dump, "Orvanel", "CPU:Player/Main")) << "the second hero was computer-driven";
        EXPECT_TRUE(apptest::DrivenBy(r.dump, "Orvanel", "PLAYER:")) << "but in the lessons";
    }
    // Both lessons were passed by the players' presses: each hands over to the fight after it.
    for (const auto& [lesson, item] :
         {std::pair{"TR_SWITCHLESSON", "EG_FIRST"}, std::pair{"TR_BLOCKLESSON", "EG_SECOND"}})
        EXPECT_TRUE(apptest::Passed(r.dump, item, lesson)) << item;
}

}  // namespace

TEST(TutorialDraftPlaythrough, OnePlayerBesideThePartnerOnSeed1) { Play("cpu", 1); }
TEST(TutorialDraftPlaythrough, OnePlayerBesideThePartnerOnSeed2) { Play("cpu", 2); }
TEST(TutorialDraftPlaythrough, OnePlayerBesideThePartnerOnSeed3) { Play("cpu", 3); }
TEST(TutorialDraftPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(TutorialDraftPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(TutorialDraftPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
