// The player slots driving the heroes' commanders in a level: set-up, join, leave and rollback, switch
// and its permission, the mode reports, and two keyboard players in a level.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneManager.h"
#include "game/HeroesLevel.h"
#include "game/camera/CameraManager.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/ClassName.h"
#include "game/localization/Localization.h"

namespace {

using zot::CharacterCommander_CPU;
using zot::CharacterCommander_PLAYER;
using zot::Player;
using zot::PlayerManager;
using CONTROLLER = Player::CONTROLLER;
using CHARACTER = Player::CHARACTER;

class Slots : public test::HeroesLevel {
protected:
    // The hero's commander is the human one of that slot.
    void ExpectHuman(zot::Character* hero, int slot) {
        auto* p = CommanderOf<CharacterCommander_PLAYER>(hero);
        ASSERT_NE(p, nullptr) << hero->characterName << " should be human";
        EXPECT_EQ(p->playerID, slot);
    }
    void ExpectPartnerAI(zot::Character* hero) {
        auto* cpu = CommanderOf<CharacterCommander_CPU>(hero);
        ASSERT_NE(cpu, nullptr) << hero->characterName << " should be computer-driven";
        EXPECT_EQ(cpu->AI_FC_TemplateName, "Player/Main");
    }
};

TEST_F(Slots, EmptySlotsGivePlayerOneTheHeavyHeroAndTheComputerTheOther) {
    Build();
    EXPECT_EQ(Slot(0).ToString(), "[ ID:0 ][ U: ][ HUMAN ][ QUAB ]");
    EXPECT_EQ(Slot(1).ToString(), "[ ID:1 ][ U: ][ CPU ][ ORVANEL ]");
    ExpectHuman(quab, 0);
    ExpectPartnerAI(orvanel);
    // Both new commanders started and run their sources.
    EXPECT_TRUE(lm->HasCommander(quab->commander.Get()));
    EXPECT_TRUE(lm->HasCommander(orvanel->commander.Get()));
    auto* fc = dynamic_cast<zot::Input_CPU*>(orvanel->commander->input());
    ASSERT_NE(fc, nullptr);
    EXPECT_EQ(fc->gameObject()->name(), "_INPUT_CPU_AI_FC");
    EXPECT_EQ(fc->transform()->parent(), orvanel->commander->transform());
    EXPECT_NE(dynamic_cast<zot::Input_PLAYER*>(quab->commander->input()), nullptr);
    EXPECT_EQ(PlayerManager::mode(), PlayerManager::MODE::QUAB_PLAYER_ORVANEL_CPU);
    EXPECT_EQ(CountLogged("PLAYER0 QUAB HUMAN  "), 1);
    // The texts' glyph choice sees the same slots.
    EXPECT_EQ(zot::Localization::GetPlayerCount_HUMAN(), 1);
}

TEST_F(Slots, SlotsChosenBeforeTheLevelAreKept) {
    PlayerManager::Join(0, CONTROLLER::CPU, CHARACTER::QUAB);
    PlayerManager::Join(1, CONTROLLER::HUMAN, CHARACTER::ORVANEL);
    Build();
    ExpectPartnerAI(quab);
    ExpectHuman(orvanel, 1);
}

TEST_F(Slots, JoinAutoKeepsTheHeroAndAHumanSlotCannotJoinAgain) {
    Build();
    int changes = 0;
    PlayerManager::OnChange().Add([&] { ++changes; });
    PlayerManager::Join(1, CONTROLLER::HUMAN, CHARACTER::AUTO);
    EXPECT_EQ(Slot(1).character, CHARACTER::ORVANEL);
    ExpectHuman(orvanel, 1);
    EXPECT_EQ(changes, 1);

    PlayerManager::Join(1, CONTROLLER::CPU, CHARACTER::QUAB);
    EXPECT_EQ(CountLogged("ALREADY JOINED"), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Slot(1).isHuman());
    Step(1);
    EXPECT_EQ(PlayerManager::mode(), PlayerManager::MODE::BOTH_PLAYER);
}

TEST_F(Slots, LeavingHandsTheHeroToTheComputerAndRollbackRestoresTheLastSnapshot) {
    Build();
    PlayerManager::Join(1, CONTROLLER::HUMAN, CHARACTER::AUTO);
    Slot(1).keyboardMap = Player::KEYBOARDMAP::ALTERNATIVE;
    Slot(1).SetInputController(eng::Input::KeyboardController());

    PlayerManager::Leave(1);
    ExpectPartnerAI(orvanel);
    EXPECT_EQ(Slot(1).character, CHARACTER::ORVANEL);
    EXPECT_EQ(Slot(1).keyboardMap, Player::KEYBOARDMAP::NONE);
    EXPECT_EQ(Slot(1).inputController(), nullptr);
    EXPECT_FALSE(PlayerManager::CheckAndRollback()) << "player 1 still plays";
    EXPECT_TRUE(Slot(1).isCPU());

    // Both leave: the snapshot of the second leave has slot 0 human and slot 1 already computer.
    PlayerManager::Leave(0);
    EXPECT_TRUE(PlayerManager::AreBothCPU());
    ExpectPartnerAI(quab);
    EXPECT_TRUE(PlayerManager::CheckAndRollback());
    EXPECT_TRUE(Slot(0).isHuman());
    EXPECT_TRUE(Slot(1).isCPU());
    ExpectHuman(quab, 0);
    ExpectPartnerAI(orvanel);

    // Leaving in the other order brings the second player back with its device and layout.
    PlayerManager::Join(1, CONTROLLER::HUMAN, CHARACTER::AUTO);
    Slot(1).keyboardMap = Player::KEYBOARDMAP::ALTERNATIVE;
    Slot(1).SetInputController(eng::Input::KeyboardController());
    PlayerManager::Leave(0);
    PlayerManager::Leave(1);
    EXPECT_TRUE(PlayerManager::CheckAndRollback());
    EXPECT_TRUE(Slot(0).isCPU());
    ExpectHuman(orvanel, 1);
    EXPECT_EQ(Slot(1).keyboardMap, Player::KEYBOARDMAP::ALTERNATIVE);
    EXPECT_EQ(Slot(1).inputController(), eng::Input::KeyboardController());
    Step(2);
    EXPECT_TRUE(lm->HasCommander(orvanel->commander.Get()));
}

TEST_F(Slots, RollbackWithoutSnapshotDoesNothing) {
    Build();
    PlayerManager::Join(0, CONTROLLER::CPU, CHARACTER::QUAB);  // slot 0 is human: refused
    EXPECT_TRUE(Slot(0).isHuman());
    EXPECT_FALSE(PlayerManager::hasSnapshot());
    int changes = 0;
    PlayerManager::OnChange().Add([&] { ++changes; });
    PlayerManager::RollBack();
    EXPECT_EQ(changes, 0);
}

TEST_F(Slots, SwitchMovesTheHumanToTheOtherHero) {
    Build();
    ASSERT_TRUE(PlayerManager::CanSwitch());
    PlayerManager::Switch();
    EXPECT_EQ(Slot(0).character, CHARACTER::ORVANEL);
    EXPECT_EQ(Slot(1).character, CHARACTER::QUAB);
    ExpectHuman(orvanel, 0);
    ExpectPartnerAI(quab);
    EXPECT_TRUE(PlayerManager::IsHeroHuman(1));
    EXPECT_FALSE(PlayerManager::IsHeroHuman(0));
    EXPECT_EQ(PlayerManager::mode(), PlayerManager::MODE::QUAB_CPU_ORVANEL_PLAYER);
    Step(2);
    // The human's new source reads slot 0's devices.
    auto* in = dynamic_cast<zot::Input_PLAYER*>(orvanel->commander->input());
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->playerID, 0);
}

TEST_F(Slots, SwitchPermission) {
    Build();
    struct Case {
        const char* what;
        bool bothHuman, switchFlag;
        float quabHealth, orvanelHealth;
        bool expected;
    };
    const Case cases[] = {
        {"one human, both alive", false, true, 100, 100, true},
        {"two humans", true, true, 100, 100, false},
        {"the level forbids it", false, false, 100, 100, false},
        {"the computer partner is dead", false, true, 100, 0, false},
        {"the human's hero is dead", false, true, 0, 100, true},
    };
    for (const Case& c : cases) {
        if (c.bothHuman) PlayerManager::Join(1, CONTROLLER::HUMAN, CHARACTER::AUTO);
        lm->canSwitchCharacters = c.switchFlag;
        quab->stats->health = c.quabHealth;
        orvanel->stats->health = c.orvanelHealth;
        EXPECT_EQ(PlayerManager::CanSwitch(), c.expected) << c.what;
        if (c.bothHuman) PlayerManager::Leave(1);
    }
}

TEST_F(Slots, ModeChangesAreReportedOnceWhileALevelRuns) {
    Build();
    std::vector<PlayerManager::MODE> seen;
    PlayerManager::gameInstance()->OnChanged.Add([&](PlayerManager::MODE m) { seen.push_back(m); });
    Step(2);
    EXPECT_TRUE(seen.empty());
    PlayerManager::Join(1, CONTROLLER::HUMAN, CHARACTER::AUTO);
    Step(3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], PlayerManager::MODE::BOTH_PLAYER);
    EXPECT_EQ(CountLogged("PLAYERS CHANGED: BOTH_PLAYER"), 1);
}

TEST_F(Slots, ClearGivesFourFreshSlotsAndKeepsTheSnapshot) {
    Build();
    PlayerManager::Leave(0);
    PlayerManager::Clear();
    for (int i = 0; i < PlayerManager::kSlots; ++i) {
        EXPECT_EQ(Slot(i).ID, i);
        EXPECT_TRUE(Slot(i).isCPU());
        EXPECT_EQ(Slot(i).character, CHARACTER::NONE);
    }
    EXPECT_TRUE(PlayerManager::hasSnapshot());
    EXPECT_TRUE(PlayerManager::AreAllUnassigned());
}

// Two players on one keyboard in a level scene: each one's keys move only its own hero.
class KeyboardLevel : public test::EngineFixture {
protected:
    void Load(const char* scene) {
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        // The playtest level's enemy fights on its chart; these tests are about the heroes' own keys.
        if (eng::GameObject* thug = eng::World::FindByName("Thug")) thug->SetActive(false);
        Step(2);
        lm = zot::LevelManager::instance();
        ASSERT_TRUE(lm);
    }
    static zot::InputState& Source(zot::Character* c) { return c->commander->input()->state(); }
    static long NextFrame() { return static_cast<long>(eng::Time::Frame()) + 1; }
    zot::LevelManager* lm = nullptr;
};

// The playtest level itself, as the game ships it.
class Playtest : public KeyboardLevel {
protected:
    void SetUp() override {
        KeyboardLevel::SetUp();
        Load("LVL_PLAYTEST");
    }
};

// Both heroes and nobody else, so the moves are the keys' alone.
class TwoHeroes : public KeyboardLevel {
protected:
    void SetUp() override {
        KeyboardLevel::SetUp();
        Load("LVL_TWO_HEROES");
    }
};

TEST_F(Playtest, TwoKeyboardPlayersDriveTheirOwnHero) {
    zot::Character* quab = lm->quab.Get();
    zot::Character* orvanel = lm->orvanel.Get();
    ASSERT_TRUE(quab && orvanel);
    EXPECT_EQ(PlayerManager::mode(), PlayerManager::MODE::BOTH_PLAYER);
    auto* cm = zot::CameraManager::existing();
    ASSERT_NE(cm, nullptr);
    ASSERT_EQ(cm->heroes.size(), 2u);
    EXPECT_EQ(cm->heroes[0].Get(), quab->transform());
    EXPECT_EQ(cm->heroes[1].Get(), orvanel->transform());

    const std::string f = std::to_string(NextFrame());
    ASSERT_TRUE(
        eng::Input::LoadScriptText(f + " key D down\n" + f + " key LeftArrow down\n" + f + " key Keypad1 down"));
    // The sources are read between their update and the director's hand-on: the debug line shows them.
    Step(1);
    EXPECT_GE(CountLogged("QUAB[PLAYER:0 x=1 z=0 run=OFF a0=OFF"), 1);
    EXPECT_GE(CountLogged("ORVANEL[PLAYER:1 x=-1 z=0 run=OFF a0=DOWN"), 1);
}

// Keys held walk, run (double tap) and stop each player's own hero through the heroes' own walks and their
// clips; the second hero walks the other way and is drawn mirrored.
TEST_F(TwoHeroes, KeysWalkRunAndStopBothHeroes) {
    zot::Character* quab = lm->quab.Get();
    zot::Character* orvanel = lm->orvanel.Get();
    ASSERT_TRUE(quab && orvanel);
    auto clip = [](zot::Character* c) {
        auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(c->drawer.Get());
        const eng::SpriteClip* k = d ? d->GetCurrentClip() : nullptr;
        return k ? k->name : std::string("-");
    };
    auto state = [](zot::Character* c) {
        return c->currentState() ? zot::SimpleClassName(typeid(*c->currentState())) : std::string("-");
    };
    // The first state is the template's entry state itself, before any override.
    EXPECT_EQ(state(quab), "CharacterState_IDLE");
    EXPECT_EQ(clip(quab), "quab_idle");

    const long f = NextFrame();
    auto at = [f](long d) { return std::to_string(f + d); };
    ASSERT_TRUE(eng::Input::LoadScriptText(at(0) + " key D down\n" + at(0) + " key LeftArrow down\n" +  //
                                           at(20) + " key D up\n" + at(22) + " key D down\n" +          //
                                           at(24) + " key D up\n" + at(26) + " key D down\n" +          //
                                           at(50) + " key D up\n" + at(50) + " key LeftArrow up"));
    const float q0 = quab->GetPosition().x, o0 = orvanel->GetPosition().x;
    Step(12);
    EXPECT_EQ(state(quab), "CharacterState_WALK_QUAB");
    EXPECT_EQ(state(orvanel), "CharacterState_WALK_ORVANEL");
    EXPECT_EQ(clip(quab), "walk");
    EXPECT_EQ(clip(orvanel), "walk");
    EXPECT_TRUE(orvanel->drawer->_flipped()) << "walking left mirrors the second hero";
    EXPECT_FALSE(quab->drawer->_flipped());
    const float walked = quab->GetPosition().x - q0;
    EXPECT_GT(walked, 0.1f);
    EXPECT_LT(orvanel->GetPosition().x, o0 - 0.1f);

    Step(20);  // the double tap has started a run, through its transition clip
    EXPECT_TRUE(clip(quab) == "walk2run" || clip(quab) == "run") << clip(quab);
    const float x = quab->GetPosition().x;
    Step(12);
    EXPECT_GT(quab->GetPosition().x - x, walked) << "running covers more ground than walking did in as many frames";

    Step(10);  // both keys let go: the runner slows down through the run-to-walk clip first
    EXPECT_EQ(clip(quab), "run2walk");
    EXPECT_EQ(state(orvanel), "CharacterState_IDLE_ORVANEL");
    Step(20);
    EXPECT_EQ(state(quab), "CharacterState_IDLE_QUAB");
    EXPECT_EQ(clip(quab), "idle");
}

// The heroes are drawn with the character look, so the drawer's fades reach their bodies.
TEST_F(TwoHeroes, TheHeroesBodiesTakeTheDrawersFade) {
    for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()}) {
        ASSERT_TRUE(hero);
        auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(hero->drawer.Get());
        ASSERT_TRUE(d && !d->renderers().empty());
        d->SetFade(0.75f);
        const eng::Renderer* body = d->renderers()[0].Get();
        ASSERT_TRUE(body && body->activeMaterial());
        EXPECT_FLOAT_EQ(body->activeMaterial()->GetFloat("_FadeOut"), 0.75f) << hero->gameObject()->name();
    }
}

}  // namespace
