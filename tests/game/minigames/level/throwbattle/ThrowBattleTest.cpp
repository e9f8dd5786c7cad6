// The throw battle as a logic item: its difficulty rows, the count of throwers left on the bar, the
// extras that take over fallen slots, the heroes' grab button, what a player's view shows of it, and the
// way out by the success exit.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "support/RecordingAudio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/devtools/PlayerView.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/items/ItemsLevel.h"
#include "game/items/pickables/ItemGenerator.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/minigames/level/throwbattle/Minigame_ThrowBattle.h"
#include "game/minigames/level/throwbattle/ThrowBattle_EnemyAI.h"
#include "game/minigames/level/throwbattle/ThrowBattle_Item.h"
#include "game/save/GameConfig.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDHpBar.h"

namespace {

using eng::Vec3;
using zot::Minigame_ThrowBattle;
using zot::ThrowBattle_Difficulty;

// An ASSERT in a void helper ends only the helper, not the test that called it, so a missing
// options object is recorded as a failure here while the caller carries on.
void SetDifficulty(int level) {
    zot::Options* o = zot::Options::instance();
    ASSERT_NE(o, nullptr);
    // A fresh option is built only when none exists yet. The level is written again afterwards in
    // either case, so an option left from an earlier call takes the new level too.
    if (!o->difficultyLevel)
        o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", level);
    o->difficultyLevel->valueInt = level;
}

// The helpers are meant to be called in order: Battle builds the item, the test then adds what it
// needs (rows, extras, a bar, a marker), and Run starts it. Anything the battle reads at its
// start, such as the difficulty rows, has to be in place before Run.
class ThrowBattle : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        // One player on the heavy hero; the computer plays the partner.
        zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
        Build();
        // Level 1 is the middle entry of "EASY,MEDIUM,HARD", so a difficulty row for 1 matches
        // unless the test chooses another level.
        SetDifficulty(1);
    }

    // The battle "BATTLE" with `throwers` thugs under it, one item each, two launch spots, and the exit
    // "AFTER"; it is not started until Run.
    Minigame_ThrowBattle* Battle(int throwers, int extras) {
        eng::GameObject* go = eng::GameObject::Create("BATTLE");
        // The object stays off while children and fields are filled in and is switched on as the
        // last step, so the component does not wake up half set up. Nothing here fills
        // battle->enemies; the throwers are only parented under the item.
        go->SetActive(false);
        for (int i = 0; i < throwers; ++i)
            Thug({12.0f, 0, static_cast<float>(i)})->transform()->SetParent(go->transform());
        auto* gen = eng::GameObject::Create("ItemsEnemies")->AddComponent<zot::ItemGenerator>();
        // The items stand at x 8 in front of the thugs at x 12, with the same z. Their order
        // matters: thrower i is expected to use item i through idItem.
        for (int i = 0; i < throwers; ++i)
            gen->items.emplace_back(
                Make<zot::ThrowBattle_Item>("Fruit", {8.0f, 0, static_cast<float>(i)})->gameObject());
        battle = go->AddComponent<Minigame_ThrowBattle>();
        battle->itemEnemies = gen;
        battle->itemAI = eng::GameObject::Create("ItemsAI")->AddComponent<zot::ItemGenerator>();
        for (const Vec3 at : {Vec3{10, 0, 0}, Vec3{10, 0, 3}}) {
            eng::GameObject* spot = eng::GameObject::Create("Launch");
            spot->transform()->SetPosition(at);
            battle->launchPositions.emplace_back(spot->transform());
        }
        battle->numExtraEnemies = extras;
        battle->GoOnSuccess = "AFTER";
        battle->FadeOnExecute = false;
        // GoOnSuccess finds its exit by this name. GoOnPassX is off because the tests read the
        // current item's name some frames after the battle ends, and it must still be "AFTER"
        // then.
        auto* after = eng::GameObject::Create("AFTER")->AddComponent<zot::LTrigger>();
        after->GoOnPassX = false;
        go->SetActive(true);
        return battle;
    }
    zot::LevelLogic* Run() {
        // The checkpoint is static and names the item to begin at, so it has to be set before the
        // level logic is created. The two frames afterwards let the logic start the battle.
        zot::LevelLogic::currentCheckpoint = "BATTLE";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step(2);
        return zot::LevelLogic::Instance();
    }
    // Goes straight to the dead state without any hit. The battle does not hear of it at once; it
    // takes the next Step to notice the loss.
    static void Kill(zot::Character* c) {
        c->stats->health = 0;
        c->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    }
    // These are the throwers the battle began with. When an extra takes over slot 0, AIs[0]->enemy
    // is the newcomer while Thrower(0) still gives the fallen one, and the tests compare the two
    // to see a replacement.
    zot::Character* Thrower(int i) const { return battle->enemies[static_cast<std::size_t>(i)].Get(); }
    // The extra thrower's template (a thug kept switched off) and the spot they come in beside.
    void Extras() {
        // Needs Battle to have run, as it writes into the item. The spawn point is left at the
        // origin, so an extra's expected x can be read directly as its distance from that point.
        eng::GameObject* extra = eng::GameObject::Create("Extra");
        Thug({0, 0, 0})->transform()->SetParent(extra->transform());
        extra->SetActive(false);
        battle->extraEnemyTemplate = extra;
        battle->spawnPoint = eng::GameObject::Create("Spawn")->transform();
    }
    // The bar component sits on a child, and the battle is handed the parent, so a caller has to
    // go back up through the transform to get the object for healthBar.
    zot::HUDHpBar* Bar() {
        eng::GameObject* bar = eng::GameObject::Create("HealthBar");
        return eng::GameObject::Create("Bar", bar->transform())->AddComponent<zot::HUDHpBar>();
    }

    Minigame_ThrowBattle* battle = nullptr;
};

TEST_F(ThrowBattle, TheFirstEnabledRowOfThePlayersDifficultyReplacesTheItemsTuning) {
    // Each float comes from speed with its own offset, so a value copied into the wrong field
    // shows up. Speed 10 gives pauses of 11 to 12, a delay of 13, item speed 14, damage 15 and 10
    // extras.
    auto row = [](bool enabled, int difficulty, float speed) {
        ThrowBattle_Difficulty r;
        r.enabled = enabled;
        r.difficulty = difficulty;
        r.speedEnemies = speed;
        r.minPauseBetweenThrow = speed + 1;
        r.maxPauseBetweenThrow = speed + 2;
        r.delayShowTarget = speed + 3;
        r.speedItem = speed + 4;
        r.damageItem = speed + 5;
        r.numExtraEnemies = static_cast<int>(speed);
        return r;
    };
    struct Case {
        const char* name;
        int level;
        std::vector<ThrowBattle_Difficulty> rows;
        float speed;  // 5: the item's own values
    };
    // A speed of 5 doubles as the sign that no row applied, so no row here may use it. In "the
    // first match wins" at level 2, the disabled row of 30 is passed over, the row of 10 is taken
    // and the later 20 is ignored.
    const Case cases[] = {
        {"no rows", 1, {}, 5},
        {"only another difficulty", 1, {row(true, 0, 10), row(true, 2, 20)}, 5},
        {"matching but disabled", 2, {row(false, 2, 10)}, 5},
        {"the first match wins", 2, {row(false, 2, 30), row(true, 2, 10), row(true, 2, 20)}, 10},
        {"easy", 0, {row(true, 1, 20), row(true, 0, 7)}, 7},
    };
    Battle(2, 3);
    Step(2);
    // Called directly, without the level logic, because the machines must exist before the loop
    // below can check what they were given.
    battle->Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDifficulty(c.level);
        // A row overwrites the item's own fields, so they are put back before each case. Otherwise
        // the 10 from one case would still be there for a following case in which no row matches.
        battle->speedEnemies = 5, battle->minPauseBetweenThrow = 3, battle->maxPauseBetweenThrow = 5;
        battle->delayShowTarget = 0, battle->speedItem = 0.4f, battle->damageItem = 2, battle->numExtraEnemies = 3;
        battle->difficulties = c.rows;
        // This is the item's method, which reads the option and picks a row; the free function of
        // the same name, called above, only sets the option.
        battle->SetDifficulty();
        const bool own = c.speed == 5;
        EXPECT_FLOAT_EQ(battle->speedEnemies, c.speed);
        EXPECT_FLOAT_EQ(battle->maxPauseBetweenThrow, own ? 5 : c.speed + 2);
        EXPECT_EQ(battle->numExtraEnemies, own ? 3 : static_cast<int>(c.speed));
        // The chosen values are held in three places: the item, its machines and the throwers'
        // fruit. Changing the item alone would leave the throwers playing with the old tuning.
        for (const auto& ai : battle->AIs) {
            EXPECT_FLOAT_EQ(ai->speed, c.speed);
            EXPECT_FLOAT_EQ(ai->minPauseBetweenThrow, own ? 3 : c.speed + 1);
            EXPECT_FLOAT_EQ(ai->delayShowTarget, own ? 0 : c.speed + 3);
        }
        for (const auto& item : battle->itemEnemies->items) {
            auto* tb = item->GetComponent<zot::ThrowBattle_Item>();
            EXPECT_FLOAT_EQ(tb->speed, own ? 0.4f : c.speed + 4);
            EXPECT_FLOAT_EQ(tb->rangedDamageMul_Min, own ? 2 : c.speed + 5);
        }
    }
}

TEST_F(ThrowBattle, EachThrowerGetsItsOwnMachineItemAndMarkerAimedAtTheHeroes) {
    Battle(3, 0);
    battle->ID = "SUPERMARKET_1";
    eng::GameObject* marker = eng::GameObject::Create("Marker");
    battle->targetModel = marker;
    // Set to "true" beforehand so that the "false" read after the start can only come from the
    // battle resetting it. The flag's name is "NO_HITS_" followed by the item's ID.
    zot::GameConfig::instance()->SetFlag("NO_HITS_SUPERMARKET_1", "true");
    Run();
    ASSERT_TRUE(battle->isInitialized);
    ASSERT_EQ(battle->AIs.size(), 3u);
    ASSERT_EQ(battle->targets.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& ai = *battle->AIs[static_cast<std::size_t>(i)];
        EXPECT_EQ(ai.enemy.Get(), Thrower(i));
        EXPECT_EQ(ai.idItem, i);
        EXPECT_FALSE(ai.IsPlayer);
        const std::vector<eng::Ref<zot::Character>> aims{quab, orvanel};
        EXPECT_EQ(ai.targetCharacters, aims) << "both heroes were not yet known as players";
        // The marker given to the battle serves as a model: each thrower has an object of its own,
        // so several targets can be shown at once.
        EXPECT_NE(battle->targets[static_cast<std::size_t>(i)].Get(), marker);
    }
    EXPECT_TRUE(battle->quabIsPlayer);
    EXPECT_FALSE(battle->orvanelIsPlayer);
    EXPECT_EQ(zot::GameConfig::instance()->GetFlagByID("NO_HITS_SUPERMARKET_1")->val, "false");
    EXPECT_FALSE(zot::LevelManager::instance()->canPlayerJoinOrLeave);
    // The throwers start one after another, 0.3 s apart.
    EXPECT_TRUE(battle->AIs[0]->AIenabled);
    EXPECT_FALSE(battle->AIs[2]->AIenabled);
    // The third thrower is due 0.6 s in, about 36 frames at 60 a second. Run has used only 2 of
    // them, and 40 more take it past that point.
    Step(40);
    EXPECT_TRUE(battle->AIs[2]->AIenabled);
    // A machine showing its target puts its marker there while its thrower stands.
    auto& ai = *battle->AIs[1];
    ai.AIenabled = false;  // holds its state for the look
    ai.showTarget = true;
    ai.currentTarget = {3, 0, 2};
    Step();
    eng::GameObject* shown = battle->targets[1].Get();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform()->position(), (Vec3{3, 0, 2}));
    // showTarget stays true here, so the marker can only vanish because its thrower is down.
    Kill(Thrower(1));
    Step();
    EXPECT_FALSE(shown->activeSelf()) << "a fallen thrower's marker goes";
}

TEST_F(ThrowBattle, TheBarCountsThrowersLeftAndNeverRises) {
    Battle(3, 3);
    ThrowBattle_Difficulty row;
    row.enabled = true;
    row.difficulty = 1;
    row.numExtraEnemies = 4;
    battle->difficulties = {row};
    zot::HUDHpBar* bar = Bar();
    battle->healthBar = bar->transform()->parent()->gameObject();
    Extras();
    Run();
    // The total is fixed at 3 throwers plus the scene's 3 extras, while the current count uses the
    // row's 4 and comes to 7. The ratio 7/6 is above one, and the bar shows it as full.
    EXPECT_FLOAT_EQ(battle->totalHealth, 6.0f) << "the scene's extra count, before the row";
    EXPECT_FLOAT_EQ(battle->currentHealth, 7.0f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    Kill(Thrower(0));
    Step();
    // The count is taken before the extra is called: 2 standing and 4 waiting make 6, then the
    // waiting number drops to 3. The following frame therefore counts 2 + 3 = 5, as the extra on
    // its way in belongs to neither group.
    EXPECT_FLOAT_EQ(battle->currentHealth, 6.0f) << "one down: 2 left and 4 to come... then one counted off";
    EXPECT_TRUE(battle->spawning);
    EXPECT_EQ(battle->numExtraEnemies, 3);
    Step();
    EXPECT_FLOAT_EQ(battle->currentHealth, 5.0f);
    EXPECT_FLOAT_EQ(bar->value(), 5.0f / 6.0f);
    Step(20);
    EXPECT_FALSE(battle->spawning) << "the extra has arrived";
    zot::Character* newcomer = battle->AIs[0]->enemy.Get();
    ASSERT_NE(newcomer, Thrower(0));
    EXPECT_NEAR(newcomer->GetPosition().x, 15.0f, 1.5f) << "15 to the right of the spawn point, walking off to work";
    // With the newcomer standing the count is 3 + 3 = 6 again, which would fill the bar. The bar
    // has already shown 5/6 and must not go back up.
    EXPECT_FLOAT_EQ(battle->currentHealth, 6.0f);
    Step(3);
    EXPECT_FLOAT_EQ(bar->value(), 5.0f / 6.0f) << "the bar keeps the lower value";
}

TEST_F(ThrowBattle, TwoThrowersDownTogetherAreReplacedOneAfterTheOtherLaterSlotFirst) {
    Battle(3, 2);
    Extras();
    Run();
    Kill(Thrower(0));
    Kill(Thrower(2));
    Step();
    // Only one extra can be on its way at a time, and freeSlotInList remembers the slot it is
    // meant for. The other fallen thrower waits until that one has arrived.
    EXPECT_EQ(battle->numExtraEnemies, 1) << "only one extra starts";
    EXPECT_EQ(battle->freeSlotInList, 2);
    Step(20);
    EXPECT_NE(battle->AIs[2]->enemy.Get(), Thrower(2)) << "the later dead slot is taken first";
    EXPECT_EQ(battle->AIs[0]->enemy.Get(), Thrower(0));
    Step(20);
    EXPECT_NE(battle->AIs[0]->enemy.Get(), Thrower(0)) << "then the other";
    EXPECT_EQ(battle->numExtraEnemies, 0);
}

// Extras that cannot come are spent, each failure logged, so the last thrower down still ends the battle.
enum class Spoilt { NoTemplate, NoSpawnPoint, TemplateWithoutThrower, ExtraGoneBeforeItCameIn };

class ThrowBattleWithSpoiltExtras : public ThrowBattle, public ::testing::WithParamInterface<Spoilt> {};

TEST_P(ThrowBattleWithSpoiltExtras, AreGivenUpAndTheBattleEnds) {
    // With a single thrower nobody is left standing after the kill, so only the two waiting extras
    // can keep the battle open. If a failed extra were not counted off, the battle would never
    // end.
    Battle(1, 2);
    Extras();
    if (GetParam() == Spoilt::NoTemplate) battle->extraEnemyTemplate = nullptr;
    if (GetParam() == Spoilt::NoSpawnPoint) battle->spawnPoint = nullptr;
    if (GetParam() == Spoilt::TemplateWithoutThrower) {
        eng::GameObject* empty = eng::GameObject::Create("Empty");
        empty->SetActive(false);
        battle->extraEnemyTemplate = empty;
    }
    zot::LevelLogic* logic = Run();
    // Drops whatever was logged during the start, so the check at the end sees only errors from
    // the failed extras.
    errors.clear();
    Kill(Thrower(0));
    Step();
    if (GetParam() == Spoilt::ExtraGoneBeforeItCameIn)
        for (int i = 0; i < 2; ++i) {  // each extra on its way in is taken away again
            for (int f = 0; f < 10 && !battle->spawning; ++f) Step();
            ASSERT_TRUE(battle->spawning) << i;
            // The true also asks for characters that are switched off. Sparing the fallen
            // Thrower(0) leaves just the extra that is coming in, and destroying it makes the
            // battle give up that arrival and try the next one.
            for (zot::Character* c : battle->gameObject()->GetComponentsInChildren<zot::Character>(true))
                if (c != Thrower(0)) eng::Destroy(c->gameObject());
            for (int f = 0; f < 30 && battle->spawning; ++f) Step();
        }
    Step(5);
    EXPECT_EQ(battle->numExtraEnemies, 0);
    EXPECT_FALSE(battle->spawning);
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "AFTER") << "the battle is over";
    EXPECT_FALSE(errors.empty()) << "the extras given up are logged";
    errors.clear();
}

std::string SpoiltName(const ::testing::TestParamInfo<Spoilt>& info) {
    // Indexed by the enum's value, so the names must keep the order of Spoilt. A new case has to
    // be added here and to the list of values below; gtest wants the names unique and without
    // spaces.
    static const char* const kNames[] = {"NoTemplate", "NoSpawnPoint", "TemplateWithoutThrower",
                                         "ExtraGoneBeforeItCameIn"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Extras, ThrowBattleWithSpoiltExtras,
                         ::testing::Values(Spoilt::NoTemplate, Spoilt::NoSpawnPoint, Spoilt::TemplateWithoutThrower,
                                           Spoilt::ExtraGoneBeforeItCameIn),
                         SpoiltName);

TEST_F(ThrowBattle, AllDownEndsTheBattleByTheSuccessExitWithTheThrowsCounted) {
    test::RecordingAudio audio;  // to read the music's sections back
    ASSERT_TRUE(audio.up);
    Battle(2, 0);
    eng::GameObject* shown = eng::GameObject::Create("ShownAfter");
    shown->SetActive(false);
    battle->activateOnEnd = {shown};
    zot::LevelLogic* logic = Run();
    ASSERT_EQ(logic->currentLogicItem(), battle);
    EXPECT_FLOAT_EQ(eng::Audio::GetGlobalParameter("Mute"), 1.0f) << "the music is muted while it runs";
    battle->numHitQuab = 2;
    // Only the difference is checked, so points the hero already had do not matter: 2 throws at
    // 100 each give 200.
    const float before = quab->stats->points.addingPoints();
    battle->ForceSuccess();
    EXPECT_EQ(logic->currentLogicItem(), battle) << "the next frame ends it";
    Step();
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "AFTER");
    EXPECT_FALSE(battle->isInitialized);
    EXPECT_FALSE(battle->entered());
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(battle->itemEnemies->gameObject()->activeSelf());
    EXPECT_TRUE(zot::LevelManager::instance()->canPlayerJoinOrLeave);
    EXPECT_FLOAT_EQ(quab->stats->points.addingPoints() - before, 200.0f) << "100 points a throw";
    EXPECT_EQ(zot::LMinigame::current(), nullptr);
    EXPECT_FLOAT_EQ(eng::Audio::GetGlobalParameter("Mute"), 0.0f) << "and comes back after it";
}

TEST_F(ThrowBattle, GrabThrowsWhatIsHeldAndAKnockedOutPartnerGetsAReviveStep) {
    Battle(1, 0);
    Run();
    zot::PickableItem* fruit = Make<zot::ThrowBattle_Item>("Fruit", quab->GetPosition());
    Step(2);
    ASSERT_TRUE(quab->interactions->PutInHand(fruit));
    auto* knocked = orvanel->stateMachine->ChangeState<zot::CharacterState_STUNNED_PLAYER>();
    ASSERT_NE(knocked, nullptr);
    // Read before either grab, so the check at the end measures what the button did for the
    // partner.
    const float res = knocked->resCounter();
    zot::InputState input;
    // PRESSING is a button still held from before and must throw nothing; DOWN is the frame of the
    // press itself and raises the count from 0 to 1.
    input.grab = zot::InputState::ButtonState::PRESSING;
    battle->ProcessGrabInput(quab, &input);
    EXPECT_FLOAT_EQ(battle->numHitQuab, 0.0f) << "only a fresh press";
    input.grab = zot::InputState::ButtonState::DOWN;
    battle->ProcessGrabInput(quab, &input);
    EXPECT_FLOAT_EQ(battle->numHitQuab, 1.0f);
    EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState()), nullptr) << "back to idle at once";
    EXPECT_GT(knocked->resCounter(), res);
}

TEST_F(ThrowBattle, TheViewShowsTheHeroesFruitTheThrowersStandingAndWhereALobComesDown) {
    Battle(2, 0);
    EXPECT_FALSE(zot::PlayerView::Read().throwBattle.on) << "not before it runs";
    Run();
    Step(40);
    // The machines hold their states for the look, the partner's too.
    for (auto& ai : battle->AIs) ai->AIenabled = false;
    if (battle->aiOrvanel) battle->aiOrvanel->AIenabled = false;
    zot::PickableItem* free = Make<zot::ThrowBattle_ItemPlayer>("Mine", {2, 0, 1});
    zot::PickableItem* held = Make<zot::ThrowBattle_ItemPlayer>("Held", orvanel->GetPosition());
    // The list is the heroes' supply and holds both fruits on purpose: the one put in a hand below
    // has to drop out of toTake although it is still listed.
    battle->itemAI->items = {free->gameObject(), held->gameObject()};
    Step(2);
    ASSERT_TRUE(orvanel->interactions->PutInHand(held));
    battle->AIs[0]->showTarget = true;
    battle->AIs[0]->currentTarget = {3, 0, 2};
    Kill(Thrower(1));
    battle->AIs[1]->showTarget = true;  // a fallen thrower's lob is no more to come
    // The view is a snapshot taken without a Step after the kill, so it must judge the throwers by
    // their state at this moment. The reference b points into v, which has to live as long as b is
    // used.
    const zot::PlayerView v = zot::PlayerView::Read();
    const zot::PlayerView::ThrowBattle& b = v.throwBattle;
    EXPECT_TRUE(b.on);
    EXPECT_FLOAT_EQ(b.way, 1.0f) << "the heroes throw right, at the throwers";
    ASSERT_EQ(b.toTake.size(), 1u) << "the fruit in a hero's hands is not free, and the throwers' is not theirs";
    test::ExpectVec3(b.toTake[0], free->GetPosition(), 1e-4f);
    EXPECT_EQ(b.throwers, std::vector<std::uint64_t>{Thrower(0)->InstanceId()});
    ASSERT_EQ(v.dangers.size(), 1u);
    // The danger lies where the lob ends, worked out by LobEnd from the aimed point, and not at
    // the aimed point itself.
    test::ExpectVec3(v.dangers[0].position, zot::ThrowBattle_Item::LobEnd({3, 0, 2}), 1e-4f);
    EXPECT_FLOAT_EQ(v.dangers[0].radius, Minigame_ThrowBattle::LOB_HURTS_WITHIN);
    battle->ForceSuccess();
    Step();
    EXPECT_FALSE(zot::PlayerView::Read().throwBattle.on) << "nor once it is won";
}

}  // namespace
