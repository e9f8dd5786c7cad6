// The pieces of the poacher fight on their own, in the poacher test level: the bulldozer's contacts, surge
// and crushing, the lion's states and its steak search, the nodes and scripts the fight gives computer
// characters, and the stampede's dust.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/ai/AI.h"
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"
#include "game/bosses/poacher/BreakableItem_LionCage.h"
#include "game/bosses/poacher/Bulldozer.h"
#include "game/bosses/poacher/CharacterState_EATING_LION.h"
#include "game/bosses/poacher/CharacterState_IDLE_LION.h"
#include "game/bosses/poacher/CharacterState_WALK_LION.h"
#include "game/bosses/poacher/LionClips.h"
#include "game/bosses/poacher/LionNodes.h"
#include "game/bosses/poacher/PickableItem_Steak.h"
#include "game/bosses/poacher/RunningAnimal.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPad.h"

namespace {

using Fight = zot::BossFight_BOSS01_POACHER;
using BS = zot::InputState::ButtonState;

// Each test starts from a loaded level with the fight's live objects in hand, sets one of them up
// by hand, calls a single method or AI node on it, and steps frames where time matters. Most AI
// tests skip the characters' own decision loop: they lend a local context the character's
// commander and read the buttons the node leaves in it.
class PoacherFightPieces : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_POACHERTEST"));
        Step();
        zot::LevelManager* lm = zot::LevelManager::instance();
        quab = lm->quab.Get();
        orvanel = lm->orvanel.Get();
        test::PlugPad(quab);
        test::PlugPad(orvanel);
        fight = Fight::instance.Get();
        // A fatal failure in SetUp keeps gtest from running the test body, which is why the tests
        // use fight, dozer and lion without checking them again.
        ASSERT_NE(fight, nullptr);
        dozer = fight->bulldozer.Get();
        lion = fight->lion.Get();
        ASSERT_TRUE(dozer && lion);
    }
    eng::Collider* BodyOf(zot::Character* c) { return c->gameObject()->GetComponent<eng::Collider>(); }
    // The lion out of its cage, standing.
    void FreeTheLion() {
        fight->cage->SetEnabled(false);
        // The plain idle state is what is asked for, yet the lion ends up in
        // CharacterState_IDLE_LION, as the idle test below checks with its cast. The cage goes
        // first so that the lion's first idle frame already runs uncaged.
        lion->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Step();
    }

    zot::Character* quab = nullptr;
    zot::Character* orvanel = nullptr;
    Fight* fight = nullptr;
    zot::Bulldozer* dozer = nullptr;
    zot::Character* lion = nullptr;
};

TEST_F(PoacherFightPieces, TheBulldozerHitsOnContactOnlyWhileDrivingAndCrushesThoseLeftBehind) {
    const float full = quab->stats->health;
    dozer->OnTriggerEnter(BodyOf(quab));
    Step();
    EXPECT_FLOAT_EQ(quab->stats->health, full) << "standing, it touches nobody";

    dozer->state = zot::Bulldozer::STATE::WALK;
    // With no speed the rail stays where it is, so the heroes' places relative to the machine
    // don't shift while the damage is measured.
    dozer->speed = 0.0f;
    dozer->canKillSlowChars = false;  // both heroes start behind it
    dozer->OnTriggerStay(BodyOf(quab));
    Step();
    EXPECT_LT(quab->stats->health, full) << "a player's hero is hit on contact";

    // Orvanel, still at the start, is far behind the machine: crushed only while it may kill slow heroes.
    ASSERT_LT(orvanel->GetPosition().x, dozer->GetPosition().x);
    const float before = orvanel->stats->health;
    Step(3);
    EXPECT_FLOAT_EQ(orvanel->stats->health, before);
    dozer->canKillSlowChars = true;
    // Three frames pass with the flag on but a single DAMAGE is expected: the crushing must not
    // repeat on every frame the hero is behind.
    Step(3);
    EXPECT_FLOAT_EQ(orvanel->stats->health, before - zot::Bulldozer::DAMAGE) << "the machine's full weight";
}

TEST_F(PoacherFightPieces, TheBulldozerSurgesAroundItsOffsetWhileItsRailAdvances) {
    dozer->state = zot::Bulldozer::STATE::WALK;
    // The heroes stand behind the machine for the whole drive, so crushing is turned off to keep
    // it out of this measurement.
    dozer->canKillSlowChars = false;
    // Two motions are told apart here: the surge shows in the machine's local position, the
    // advance in the world position of its parent.
    eng::Transform* rail = dozer->transform()->parent();
    const float railStart = rail->position().x;
    float lo = 1e9f, hi = -1e9f;
    const int frames = 600;  // ten seconds: a little more than one swing
    for (int i = 0; i < frames; ++i) {
        Step();
        lo = std::min(lo, dozer->transform()->localPosition().x);
        hi = std::max(hi, dozer->transform()->localPosition().x);
    }
    // The machine swings SURGE to each side of its offset, so the extremes lie twice that apart
    // and their midpoint is the offset itself.
    EXPECT_NEAR(hi - lo, 2.0f * zot::Bulldozer::SURGE, 0.05f);
    EXPECT_NEAR((hi + lo) / 2.0f, dozer->horizontalOffset, 0.05f);
    // 600 frames at 60 a second make ten seconds, so the rail should have covered ten times the
    // speed.
    EXPECT_NEAR(rail->position().x - railStart, dozer->speed * frames / 60.0f, 0.1f);
}

TEST_F(PoacherFightPieces, TheLionPicksItsStandingClipsOneInFiveLeftMostlyCentre) {
    const std::string l = "l", c = "c", r = "r";
    struct Case {
        int r1, r2;
        const std::string* clip;
    };
    // The addresses are compared, so Clip has to return a reference to one of the strings passed
    // in. The cases also fix the order of the rolls: r2 below 20 gives left even when r1 is low
    // too (0,0), otherwise r1 below 20 gives right (19,20), otherwise centre (20,20). With even
    // rolls from 0 to 99 that is 20% left, 16% right and 64% centre.
    for (const Case& k :
         {Case{50, 19, &l}, Case{0, 0, &l}, Case{20, 20, &c}, Case{99, 99, &c}, Case{19, 20, &r}, Case{0, 50, &r}})
        EXPECT_EQ(&zot::LionIdlePick::Clip(k.r1, k.r2, l, c, r), k.clip) << k.r1 << "," << k.r2;
}

TEST_F(PoacherFightPieces, AFreshIdleLionNeitherRoarsAtOnceNorWalksOffBeforeASecond) {
    FreeTheLion();
    auto* idle = dynamic_cast<zot::CharacterState_IDLE_LION*>(lion->currentState());
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->_canRoar) << "from its second update on";
    idle->_idleTime = 0.5f;
    idle->inputState().moveVector = {1, 0, 0};
    // Called directly, without a frame in between, so the idle time just written is exactly what
    // the state judges by.
    idle->ListenChangeState();
    EXPECT_EQ(lion->currentState(), idle) << "still seeing its pick through";
    idle->_idleTime = 1.2f;
    // Written again so that the second check doesn't depend on what the first call left in the
    // input.
    idle->inputState().moveVector = {1, 0, 0};
    idle->ListenChangeState();
    EXPECT_NE(dynamic_cast<zot::CharacterState_WALK_LION*>(lion->currentState()), nullptr);
}

TEST_F(PoacherFightPieces, ALionEatsFiveSecondsAtLeastAndAStolenSteakEndsTheMealAtOnce) {
    FreeTheLion();
    auto* eat = lion->stateMachine->ChangeState<zot::CharacterState_EATING_LION>();
    ASSERT_NE(eat, nullptr);
    Step(120);
    eat->Stop();
    EXPECT_FALSE(eat->_stopping) << "two seconds are not a meal";
    // Together with the first 120 frames this makes 320, about 5.3 seconds, just past the
    // five-second minimum.
    Step(200);
    eat->Stop();
    EXPECT_TRUE(eat->_stopping);
    bool idle = false;
    // Stopping is not instant: the lion gets up to 240 frames, four seconds, to finish, and the
    // state is looked at before each step.
    for (int i = 0; i < 240 && !idle; ++i, Step())
        idle = dynamic_cast<zot::CharacterState_IDLE_LION*>(lion->currentState()) != nullptr;
    EXPECT_TRUE(idle) << "after eating up it stands";

    zot::PickableItem_Steak* steak = fight->steak.Get();
    steak->gameObject()->SetActive(true);
    Step();
    steak->SetPickable(quab);
    ASSERT_TRUE(quab->interactions->PutInHand(steak));
    auto* second = lion->stateMachine->ChangeState<zot::CharacterState_EATING_LION>();
    // No frame has passed in this second meal, so the five-second minimum can't have run out: a
    // held steak overrides it.
    second->SetSteak(steak);
    EXPECT_TRUE(second->_stopping) << "someone holds it: the meal is over before it began";
}

TEST_F(PoacherFightPieces, TheLionDoesNotFindASteakOffScreenOrOutOfItsReachAbove) {
    zot::PickableItem_Steak* steak = fight->steak.Get();
    steak->gameObject()->SetActive(true);
    Step();
    zot::BossFightPhase::SetCharacterPosition(lion, quab->GetPosition() + eng::Vec3{3, 0, 0});
    zot::AIContext ctx;  // speaks for the character, as its computer commander would
    ctx.commander = (lion)->commander;
    zot::SEARCH_STEAK search;
    struct Case {
        eng::Vec3 offset;  // from the lion
        bool found;
    };
    // The height limit lies between 3.9, still found, and 4.0, already out of reach. The last case
    // is level with the lion and fails on distance alone, 60 units being off the screen.
    for (const Case& c :
         {Case{{2, 0, 0}, true}, Case{{2, 3.9f, 0}, true}, Case{{2, 4.0f, 0}, false}, Case{{60, 0, 0}, false}}) {
        steak->transform()->SetPosition(lion->GetPosition() + c.offset);
        search.Exec(ctx);
        EXPECT_EQ(search.result(), c.found) << c.offset.x << "," << c.offset.y;
        // The context is shared by all the cases, so after two finds the failing searches must
        // also clear the steak stored earlier, not just report false.
        EXPECT_EQ(ctx.pickableItem.Get() == steak, c.found);
    }
}

TEST_F(PoacherFightPieces, NobodyFleesACagedLionAndAStandingOneIsFledAtARun) {
    zot::AIContext ctx;  // speaks for the character, as its computer commander would
    ctx.commander = (quab)->commander;
    Fight::MOVEAWAY_FROM_LION flee;
    zot::BossFightPhase::SetCharacterPosition(quab, lion->GetPosition() + eng::Vec3{-2, 0, -3});
    flee.Exec(ctx);
    EXPECT_FALSE(flee.result()) << "caged, it frightens nobody";
    EXPECT_EQ(ctx.inputState.run, BS::OFF);

    FreeTheLion();
    // Placed again because freeing the lion steps a frame, in which either of them may have moved.
    zot::BossFightPhase::SetCharacterPosition(quab, lion->GetPosition() + eng::Vec3{-2, 0, -3});
    ctx.inputState = {};
    flee.Exec(ctx);
    EXPECT_TRUE(flee.result());
    EXPECT_EQ(ctx.inputState.run, BS::PRESSING);
    EXPECT_LT(ctx.inputState.moveVector.x, 0.0f) << "away from the lion";
    // One Exec both sets the two-second run and takes the first frame off it: 2 - 1/60, about
    // 1.98.
    EXPECT_NEAR(flee._runTime, 2.0f - 1.0f / 60.0f, 0.02f);

    zot::BossFightPhase::SetCharacterPosition(quab, lion->GetPosition() + eng::Vec3{-9, 0, -3});
    // Clears what is left of the earlier run, which would otherwise count as still fleeing. The
    // node then reports true even though it gives no movement, so its result alone doesn't mean
    // the hero is running.
    flee._runTime = 0.0f;
    ctx.inputState = {};
    flee.Exec(ctx);
    EXPECT_TRUE(flee.result());
    EXPECT_EQ(ctx.inputState.moveVector.Length(), 0.0f) << "far and rested: nothing to do";
}

TEST_F(PoacherFightPieces, AComputerHeroHoldingTheSteakInEitherHandThrowsIt) {
    zot::PickableItem_Steak* steak = fight->steak.Get();
    steak->gameObject()->SetActive(true);
    Step();
    zot::AIContext ctx;  // speaks for the character, as its computer commander would
    ctx.commander = (quab)->commander;
    Fight::THROW_STEAK_IF_IN_HAND node;
    node.Exec(ctx);
    EXPECT_EQ(ctx.inputState.grab, BS::OFF) << "empty hands";
    steak->SetPickable(quab);
    ASSERT_TRUE(quab->interactions->PutInHand(steak));
    // The same context runs again and the steak in hand is the one thing changed, so the grab
    // press must come from it.
    node.Exec(ctx);
    EXPECT_EQ(ctx.inputState.grab, BS::DOWN);
    EXPECT_TRUE(Fight::THROW_STEAK_IF_IN_HAND::HaveISteakInHand(steak));
    EXPECT_FALSE(Fight::THROW_STEAK_IF_IN_HAND::HaveISteakInHand(nullptr));
}

TEST_F(PoacherFightPieces, OnTheRingAComputerHeroNeverHitsThePoacherAndBlocksTheBrawlerInTurns) {
    zot::AIContext ctx;  // speaks for the character, as its computer commander would
    ctx.commander = (quab)->commander;
    Fight::MOVE_ON_RING_TARGETS node;
    const auto slotOf = [](zot::Character* c) { return c->slots->GetSlots().front().Get(); };

    // Booking a slot around a character is how the node learns whom the hero is up against.
    quab->AddBooking(slotOf(fight->enemyBoss.Get()));
    // The buttons are pressed beforehand because the node works as a filter here: it is expected
    // to take back presses already in the context.
    ctx.inputState.attack0 = ctx.inputState.attack1 = ctx.inputState.block = BS::DOWN;
    node.Exec(ctx);
    EXPECT_EQ(ctx.inputState.attack0, BS::OFF);
    EXPECT_EQ(ctx.inputState.attack1, BS::OFF);
    EXPECT_EQ(ctx.inputState.block, BS::OFF);

    quab->AddBooking(slotOf(fight->enemyCaddoro.Get()));
    int blocked = 0, refused = 0;
    for (int i = 0; i < 240; ++i) {  // four seconds: one span each way
        // Pressed anew each frame, since the node may have released them on the frame before.
        ctx.inputState.attack0 = ctx.inputState.block = BS::DOWN;
        node.Exec(ctx);
        EXPECT_EQ(ctx.inputState.attack0, BS::OFF);
        (ctx.inputState.block == BS::DOWN ? blocked : refused)++;
        Step();
    }
    // The block is let through for about two seconds and refused for about two, so 240 frames
    // split into 120 and 120; three frames are allowed for the edges of the spans.
    EXPECT_NEAR(blocked, 120, 3);
    EXPECT_NEAR(refused, 120, 3);
}

TEST_F(PoacherFightPieces, RunAwayWithoutDelayRunsAtOnceAndTheCageScriptNeverSaysYes) {
    zot::AIContext ctx;  // speaks for the character, as its computer commander would
    ctx.commander = (fight->enemiesAtGuard.front().Get())->commander;
    Fight::RunAway now(fight, 0.0f);
    EXPECT_TRUE(now.ProcessAI(ctx));
    EXPECT_FALSE(ctx.execAlwaysNodes) << "the fight's other nodes stand aside";
    EXPECT_EQ(ctx.inputState.run, BS::PRESSING);
    // With a delay the very first call must still answer no, as none of the half second has
    // passed.
    Fight::RunAway later(fight, 0.5f);
    EXPECT_FALSE(later.ProcessAI(ctx));

    eng::GameObject* holder = eng::GameObject::Create("OpenCage");
    auto* open = holder->AddComponent<zot::AIScriptDelegate_OpenCage>();
    open->target = fight->cage->gameObject();
    zot::AIContext heroCtx;  // speaks for the character, as its computer commander would
    heroCtx.commander = (quab)->commander;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(open->ProcessAI(heroCtx));
    zot::BossFightPhase::SetCharacterPosition(quab, fight->cage->transform()->position());
    EXPECT_FALSE(open->ProcessAI(heroCtx)) << "even at the cage, hitting it";
    // The blow arrives through the context's input while the return value stays false, so a caller
    // can't tell from the result that the script has acted.
    EXPECT_EQ(heroCtx.inputState.attack0, BS::DOWN);
}

TEST_F(PoacherFightPieces, TheStampedesDustIsHoofprintsThreeTimesInTen) {
    struct Case {
        int r1, r2;
        const char* effect;
    };
    // r2 decides first: below 30 it gives hoofprints whatever r1 is in these cases (0 or 99). From
    // 30 up, r1 below 30 picks the TypeA wind and the rest the plain one, so 29,30 and 30,30
    // differ. With even rolls from 0 to 99 that makes 30%, 21% and 49%.
    for (const Case& c :
         {Case{0, 0, "FXs/FootStepFX_Horse"}, Case{99, 29, "FXs/FootStepFX_Horse"}, Case{30, 30, "FXs/FloorWindFX"},
          Case{29, 30, "FXs/FloorWindFX_TypeA"}, Case{0, 99, "FXs/FloorWindFX_TypeA"}})
        EXPECT_STREQ(zot::RunningAnimal::FootstepEffect(c.r1, c.r2), c.effect) << c.r1 << "," << c.r2;
}

}  // namespace
