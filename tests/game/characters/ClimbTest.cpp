// The heroes' vertical movement on small sceneries: hopping down a ledge, the climb chosen by the height
// of the element, the box climb, the hanging climb with its swing, pull-up and drop, the wall climb, and
// ladders with their rung steps, top exit, blocked foot and climbers in each other's way, and what the
// hanging climb shows: the swing prompt and the wall's balloon.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ClimbRig.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/states/movement/CharacterState_CLIMB_H.h"
#include "game/characters/states/movement/CharacterState_JUMPDOWN.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/core/Game.h"
#include "game/devtools/PlayerView.h"
#include "game/ui/hud/HUDTextBalloon.h"
#include "game/ui/prompts/HUDSwingHint.h"
#include "game/ui/prompts/HintManager.h"
#include "support/ScriptedPad.h"

namespace {

using zot::Character;
using Climb = zot::CharacterState_CLIMB;
using Ladder = zot::CharacterState_LADDER;
using test::ClimbRig;
using test::Pad;

class ClimbLevel : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        for (int id : {0, 1}) Slot(id).controller = zot::Player::CONTROLLER::CPU;
        for (Character* c : {quab, orvanel}) {
            c->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
            Step(1);
            pads[c] = test::PlugPad(c);
        }
        ClimbRig::Ground("Floor", -40, 40, 0);
    }
    template <class T>
    static T* Is(Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
    // The director clears the input every frame: a held stick is written again before each one.
    void Stick(Character* c, eng::Vec3 move) { sticks[c] = move; }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            for (auto& [c, move] : sticks) pads[c]->state().moveVector = move;
            Step(1);
        }
    }
    // Steps until `c` stands idle again (false when it does not within `frames`).
    bool UntilIdle(Character* c, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (Is<zot::CharacterState_IDLE>(c)) return true;
            Tick(1);
        }
        return Is<zot::CharacterState_IDLE>(c) != nullptr;
    }
    Climb* StartClimb(Character* c, zot::ClimbableElement* e) {
        auto* s = c->stateMachine->ChangeState<Climb>();
        if (s) s->SetClimbable(e);
        return s;
    }
    static float Dt() { return zot::Game::timeMul / 60.0f; }
    // The agile hero climbs up to the element from just beside it; the hang, once it is `hanging`.
    Climb::ClimbTypeH* HangFrom(zot::ClimbableElement* e, Climb::ClimbType::State hanging) {
        orvanel->transform()->SetPosition({1.0f, 0, 0});
        Climb* s = StartClimb(orvanel, e);
        auto* h = s ? dynamic_cast<Climb::ClimbTypeH*>(s->climb()) : nullptr;
        for (int i = 0; h && i < 600 && h->state() != hanging; ++i) Tick(1);
        return h && h->state() == hanging ? h : nullptr;
    }

    std::map<Character*, Pad*> pads;
    std::map<Character*, eng::Vec3> sticks;
};

// A ledge 2 high ends at x 0; the floor lies beyond it. Only drops strictly between 0.0666 and 5 count.
TEST_F(ClimbLevel, HopDownOnlyOverADropOfTheRightSize) {
    struct Case {
        float ledge;
        bool ok;
    };
    const Case cases[] = {{0.05f, false}, {0.5f, true}, {4.9f, true}, {5.2f, false}};
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ledge);
        const float x = 100.0f * static_cast<float>(++n);
        ClimbRig::Ground("Ledge", x - 10, x, k.ledge);
        ClimbRig::Ground("Below", x, x + 10, 0);
        quab->transform()->SetPosition({x - 1, k.ledge, 0});
        eng::Vec3 land;
        EXPECT_EQ(zot::CharacterState_JUMPDOWN::SampleNavMeshAhead(quab, {2, 0, 0}, land), k.ok);
        if (k.ok) test::ExpectVec3(land, {x + 1, 0, 0}, 1e-3f);
        else test::ExpectVec3(land, quab->GetPosition(), 1e-3f);
    }
}

// A fighter a little above both heroes hops down beside it; exactly 3 above is too high.
TEST_F(ClimbLevel, AFighterSlightlyAboveTheHeroesHopsDownToTheRight) {
    ClimbRig::Ground("Ledge", 10, 20, 3);
    Character* thug = Thug({15, 3, 0});
    ASSERT_NE(thug, nullptr);
    Tick(2);
    // Ledge top at 3, heroes at 0: refused.
    EXPECT_FALSE(zot::CharacterState_JUMPDOWN::ListenCanJumpDown(thug, "kick"));
    // Heroes raised so the fighter is 2 above them; his right side (x 21) is over the floor.
    for (Character* h : {quab, orvanel}) h->transform()->SetPosition(h->GetPosition() + eng::Vec3{0, 1, 0});
    thug->transform()->SetPosition({19.5f, 3, 0});
    ASSERT_TRUE(zot::CharacterState_JUMPDOWN::ListenCanJumpDown(thug, "kick"));
    EXPECT_NE(Is<zot::CharacterState_JUMPDOWN>(thug), nullptr);
    EXPECT_TRUE(UntilIdle(thug, 120));
    test::ExpectVec3(thug->GetPosition(), {21.5f, 0, 0}, 1e-2f);
}

// An enemy standing idle on such a ledge hops down by itself.
TEST_F(ClimbLevel, AnIdleEnemyOnALedgeAboveTheHeroesHopsDown) {
    ClimbRig::Ground("Ledge", 10, 20, 3);
    for (Character* h : {quab, orvanel}) h->transform()->SetPosition(h->GetPosition() + eng::Vec3{0, 1, 0});
    Character* enemy = Spawn("Characters/ENEMY_BASE", {19.5f, 3, 0});
    ASSERT_NE(enemy, nullptr);
    enemy->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    Tick(1);
    enemy->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    bool jumped = false;
    for (int i = 0; i < 10 && !jumped; ++i) {
        Tick(1);
        jumped = Is<zot::CharacterState_JUMPDOWN>(enemy) != nullptr;
    }
    EXPECT_TRUE(jumped);
    EXPECT_TRUE(UntilIdle(enemy, 120));
    EXPECT_NEAR(enemy->GetPosition().y, 0.0f, 1e-2f) << "down on the floor";
}

// The take-off is floor height; the element's top 4 above it is climbed onto, anything higher is hung from.
TEST_F(ClimbLevel, TheClimbIsChosenAtTheFourUnitBoundary) {
    struct Case {
        float height;
        bool climbUp;
        const char* want;
    };
    const Case cases[] = {{4.0f, true, "box"}, {4.0f, false, "hop"}, {4.01f, true, "hang"}, {2.0f, false, "hop"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.height);
        orvanel->transform()->SetPosition({0, 0, 0});
        auto* e = ClimbRig::Edge(2.0f, k.height, [&](zot::ClimbableElement& el) { el.canClimbup = k.climbUp; });
        Climb* s = StartClimb(orvanel, e);
        ASSERT_NE(s, nullptr);
        const std::string got = dynamic_cast<Climb::ClimbTypeL*>(s->climb())           ? "box"
                                : dynamic_cast<Climb::ClimbTypeOlioCuore*>(s->climb()) ? "hop"
                                : dynamic_cast<Climb::ClimbTypeH*>(s->climb())         ? "hang"
                                                                                       : "none";
        EXPECT_EQ(got, k.want);
        e->gameObject()->SetActive(false);
    }
}

// Walk to the foot, jump up, stand on top: the element hears that the climber got up; blows barely hurt.
TEST_F(ClimbLevel, ABoxClimbEndsStandingOnTheRoofPoint) {
    auto* e = ClimbRig::Edge(2.0f, 3.0f, [](zot::ClimbableElement&) {});
    int grounded = 0;
    e->OnGrounded.Add([&] { ++grounded; });
    orvanel->transform()->SetPosition({0.5f, 0, 0});
    Climb* s = StartClimb(orvanel, e);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->FilterAttackDamage(nullptr, 20.0f), 2.0f);
    EXPECT_FALSE(s->autoChangeToHitted());
    ASSERT_TRUE(UntilIdle(orvanel));
    test::ExpectVec3(orvanel->GetPosition(), {3, 3, 0}, 1e-3f);
    EXPECT_EQ(grounded, 1);
    EXPECT_EQ(orvanel->interactions->currentClimbableElement(), e);
}

TEST_F(ClimbLevel, AClimbWhoseTakeOffIsOutOfReachGivesUpAfterASecond) {
    auto* e = ClimbRig::Edge(40.0f, 3.0f, [](zot::ClimbableElement&) {});
    orvanel->transform()->SetPosition({0, 0, 0});
    StartClimb(orvanel, e);
    Tick(static_cast<int>(1.0f / Dt()) - 2);
    EXPECT_NE(Is<Climb>(orvanel), nullptr);
    ASSERT_TRUE(UntilIdle(orvanel, 4));
    EXPECT_LT(orvanel->GetPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(orvanel->GetPosition().y, 0.0f);
}

// Hanging from a swinging bar 7 up: the stick widens the swing by 1 a second, letting it go settles the
// swing towards 1.5, up pulls the climber onto the bar.
TEST_F(ClimbLevel, HangingTheStickSwingsAndUpPullsOntoTheBar) {
    auto* e = ClimbRig::Edge(2.0f, 7.0f, [](zot::ClimbableElement&) {});
    orvanel->transform()->SetPosition({1.0f, 0, 0});
    Climb* s = StartClimb(orvanel, e);
    auto* h = dynamic_cast<Climb::ClimbTypeH*>(s->climb());
    ASSERT_NE(h, nullptr);
    for (int i = 0; i < 600 && h->state() != Climb::ClimbType::State::JUMP_LOOP; ++i) Tick(1);
    ASSERT_EQ(h->state(), Climb::ClimbType::State::JUMP_LOOP);
    const float hangY = orvanel->GetPosition().y;

    Stick(orvanel, {1, 0, 0});
    Tick(1);
    const float a0 = h->swingAmp();
    Tick(30);
    EXPECT_NEAR(h->swingAmp() - a0, 30 * Dt(), 1e-3f);
    Tick(600);
    EXPECT_FLOAT_EQ(h->swingAmp(), 10.0f);
    Stick(orvanel, {0, 0, 0});
    Tick(600);
    EXPECT_NEAR(h->swingAmp(), 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(orvanel->GetPosition().y, hangY) << "the hang keeps its height";

    Stick(orvanel, {0, 0, 1});
    ASSERT_TRUE(UntilIdle(orvanel));
    test::ExpectVec3(orvanel->GetPosition(), {3, 7, 0}, 1e-3f);
    test::ExpectVec3(orvanel->drawer->transform()->localPosition(), {0, 0, 0}, 1e-3f);
}

// Down lets go: the climber drops back onto the floor below.
TEST_F(ClimbLevel, HangingDownLetsGoOntoTheFloor) {
    auto* e = ClimbRig::Edge(2.0f, 7.0f, [](zot::ClimbableElement&) {});
    int fell = 0;
    orvanel->transform()->SetPosition({1.0f, 0, 0});
    Climb* s = StartClimb(orvanel, e);
    auto* h = dynamic_cast<Climb::ClimbTypeH*>(s->climb());
    ASSERT_NE(h, nullptr);
    for (int i = 0; i < 600 && h->state() != Climb::ClimbType::State::JUMP_LOOP; ++i) Tick(1);
    e->OnFallAway.Add([&] { ++fell; });
    Stick(orvanel, {0, 0, -1});
    ASSERT_TRUE(UntilIdle(orvanel));
    EXPECT_NEAR(orvanel->GetPosition().y, 0.0f, 1e-3f);
    Stick(orvanel, {0, 0, 0});
    // The next climb or fall tells the element the climber has left it.
    orvanel->interactions->FallFromCurrentClimbableElement();
    EXPECT_EQ(fell, 1);
}

// A wall 6 up: hang on it, push up to climb over onto its roof point.
TEST_F(ClimbLevel, AWallIsHungOnAndClimbedOver) {
    auto* e = ClimbRig::Edge(2.0f, 6.0f, [](zot::ClimbableElement& el) { el.canSwing = false; });
    orvanel->transform()->SetPosition({1.0f, 0, 0});
    Climb* s = StartClimb(orvanel, e);
    auto* h = dynamic_cast<Climb::ClimbTypeH*>(s->climb());
    ASSERT_NE(h, nullptr);
    for (int i = 0; i < 600 && h->state() != Climb::ClimbType::State::JUMP_WALL_LOOP; ++i) Tick(1);
    ASSERT_EQ(h->state(), Climb::ClimbType::State::JUMP_WALL_LOOP);
    EXPECT_NEAR(orvanel->drawer->transform()->localPosition().y, 1.0f, 1e-3f) << "drawn 2 - 1 up the wall";
    Tick(30);
    EXPECT_EQ(h->state(), Climb::ClimbType::State::JUMP_WALL_LOOP) << "hangs until told";
    Stick(orvanel, {0, 0, 1});
    ASSERT_TRUE(UntilIdle(orvanel));
    test::ExpectVec3(orvanel->GetPosition(), {3, 6, 0}, 1e-3f);
}

// A wall that climbs computer climbers up: the partner's chart gives no stick up while he hangs there (a
// board threw him onto it), and he must not hang on it for good.
TEST_F(ClimbLevel, AComputerClimberGoesOverAWallThatClimbsComputersUp) {
    auto* e = ClimbRig::Edge(2.0f, 6.0f, [](zot::ClimbableElement& el) {
        el.canSwing = false;
        el.aiAutoClimbUp = true;
    });
    orvanel->transform()->SetPosition({1.0f, 0, 0});
    ASSERT_NE(StartClimb(orvanel, e), nullptr);
    ASSERT_TRUE(UntilIdle(orvanel));
    test::ExpectVec3(orvanel->GetPosition(), {3, 6, 0}, 1e-3f);
}

// The player's view shows the bar with the spot below its near side a climb takes it from and who is on it,
// and the agile hero hanging from it with the way he swings; a wall is hung from with no swing.
TEST_F(ClimbLevel, TheViewShowsTheEdgeWhoHangsFromItAndTheWayHeSwings) {
    const auto seen = [this] {
        const zot::PlayerView v = zot::PlayerView::Read();
        std::pair<zot::PlayerView::Climbable, zot::PlayerView::Figure> out;
        if (v.climbables.size() == 1) out.first = v.climbables.front();
        for (const zot::PlayerView::Figure& f : v.figures)
            if (f.id == orvanel->InstanceId()) out.second = f;
        return out;
    };
    auto* bar = ClimbRig::Edge(2.0f, 7.0f, [](zot::ClimbableElement& e) { e.canClimbup = false; });
    EXPECT_NEAR(seen().first.edge.x, 2.0f, 1e-4f);
    EXPECT_NEAR(seen().first.edge.y, 7.0f, 1e-4f);
    EXPECT_NEAR(seen().first.from.x, 2.0f - bar->floorOffset, 1e-4f);
    EXPECT_TRUE(seen().first.swings);
    EXPECT_FALSE(seen().first.climbsOver);
    EXPECT_TRUE(seen().first.climbers.empty());
    EXPECT_FALSE(seen().second.hanging);
    Climb::ClimbTypeH* h = HangFrom(bar, Climb::ClimbType::State::JUMP_LOOP);
    ASSERT_NE(h, nullptr);
    Stick(orvanel, {1, 0, 0});
    for (float way : {1.0f, -1.0f}) {
        for (int i = 0; i < 600 && h->swingDir() != way; ++i) Tick(1);
        ASSERT_EQ(h->swingDir(), way);
        EXPECT_TRUE(seen().second.hanging);
        EXPECT_EQ(seen().second.swing, way);
        EXPECT_EQ(seen().first.climbers, std::vector<std::uint64_t>{orvanel->InstanceId()});
    }
    Stick(orvanel, {0, 0, -1});
    ASSERT_TRUE(UntilIdle(orvanel));
    EXPECT_FALSE(seen().second.hanging);
    EXPECT_EQ(seen().second.swing, 0.0f);
    EXPECT_TRUE(seen().first.climbers.empty());
    Stick(orvanel, {0, 0, 0});
    bar->gameObject()->SetActive(false);

    auto* wall = ClimbRig::Edge(2.0f, 7.0f, [](zot::ClimbableElement& e) { e.canSwing = false; });
    ASSERT_NE(HangFrom(wall, Climb::ClimbType::State::JUMP_WALL_LOOP), nullptr);
    EXPECT_TRUE(seen().second.hanging);
    EXPECT_EQ(seen().second.swing, 0.0f);
    EXPECT_FALSE(seen().first.swings);
}

// While a hero hangs from a swinging bar the swing prompt follows him, for the player of the agile hero,
// unless the prompts are switched off; it goes when the hang ends.
TEST_F(ClimbLevel, TheSwingPromptShowsWhileHangingAndGoesWithTheHang) {
    for (const bool prompts : {true, false}) {
        SCOPED_TRACE(prompts);
        zot::HintManager::toggle = prompts;
        auto* e = ClimbRig::Edge(2.0f, 7.0f, [](zot::ClimbableElement&) {});
        Climb::ClimbTypeH* h = HangFrom(e, Climb::ClimbType::State::JUMP_LOOP);
        ASSERT_NE(h, nullptr);
        Tick(1);
        zot::HUDSwingHint* hint = h->hint();
        ASSERT_EQ(hint != nullptr, prompts);
        eng::Ref<zot::HUDSwingHint> shown(hint);
        if (hint) {
            EXPECT_EQ(hint->_character.Get(), orvanel);
            EXPECT_EQ(hint->_playerID, zot::PlayerManager::GetPlayerByCharacter(zot::Player::CHARACTER::ORVANEL)->ID);
            EXPECT_EQ(hint->_target.Get(), e->transform());
        }
        Stick(orvanel, {0, 0, -1});
        ASSERT_TRUE(UntilIdle(orvanel));
        Stick(orvanel, {0, 0, 0});
        Tick(1);
        EXPECT_EQ(shown.Get(), nullptr) << "the prompt goes with the hang";
        e->gameObject()->SetActive(false);
    }
    zot::HintManager::toggle = true;
}

// Letting go of a wall that asks for it, the agile hero says so in a voiced balloon.
TEST_F(ClimbLevel, LettingGoOfATalkingWallShowsTheAgileHerosBalloon) {
    zot::HUDTextBalloon::ResetCaches();
    auto* e = ClimbRig::Edge(2.0f, 6.0f, [](zot::ClimbableElement& el) {
        el.canSwing = false;
        el.showTextBalloon = true;
    });
    ASSERT_NE(HangFrom(e, Climb::ClimbType::State::JUMP_WALL_LOOP), nullptr);
    EXPECT_TRUE(eng::World::FindAll<zot::HUDTextBalloon>().empty());
    Stick(orvanel, {0, 0, -1});
    Tick(1);
    const auto balloons = eng::World::FindAll<zot::HUDTextBalloon>();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0]->targetGameElement.Get(), orvanel);
    EXPECT_EQ(balloons[0]->offset, eng::Vec3::up() * 4.666f);
    EXPECT_EQ(balloons[0]->eventName, "event:/Voice/Orvanel_VOX");
    EXPECT_EQ(balloons[0]->audioKey, "ORVANEL/CS03_CUBA_21");
    EXPECT_TRUE(balloons[0]->useAudioTable);
}

// Up the ladder: one rung segment (2.3) per clip cycle, then the exit clip and a hop onto the roof, to
// the exit side.
TEST_F(ClimbLevel, UpALadderInRungStepsAndOffAtTheTop) {
    ClimbRig::Ground("Roof", 5, 20, 10);
    zot::LadderItem* ladder = ClimbRig::Ladder(4.0f, 0.0f, 10.0f);
    orvanel->transform()->SetPosition({3.0f, 0, 0});
    ladder->BeginCharacterInteraction(orvanel);
    auto* s = Is<Ladder>(orvanel);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode(), Ladder::MODE::FLOOR);
    EXPECT_EQ(ladder->characters().size(), 1u);
    EXPECT_FLOAT_EQ(orvanel->GetPosition().x, 4.0f);
    const float y0 = orvanel->GetPosition().y;
    EXPECT_NEAR(y0, 0.23f, 1e-4f);

    Stick(orvanel, {0, 0, 1});
    std::vector<float> heights{y0};
    for (int i = 0; i < 900 && Is<Ladder>(orvanel) && s->state() == Ladder::STATE::CLIMB; ++i) {
        Tick(1);
        if (Is<Ladder>(orvanel) && orvanel->GetPosition().y != heights.back())
            heights.push_back(orvanel->GetPosition().y);
    }
    ASSERT_GE(heights.size(), 3u);
    for (std::size_t i = 1; i + 1 < heights.size(); ++i) EXPECT_NEAR(heights[i] - heights[i - 1], 2.3f, 1e-3f);
    ASSERT_EQ(s->state(), Ladder::STATE::EXIT_UP);
    ASSERT_TRUE(UntilIdle(orvanel));
    Tick(30);
    EXPECT_NEAR(orvanel->GetPosition().y, 10.0f, 1e-3f);
    EXPECT_NEAR(orvanel->GetPosition().x, 6.0f, 1e-3f);
    EXPECT_TRUE(ladder->characters().empty());
}

// Leaving any device's area makes a character forget his near device, whichever it was: one who still
// stands at a ladder has it back by the next physics step, and its prompt with it.
TEST_F(ClimbLevel, OneStandingAtALadderKeepsItAfterLeavingAnotherArea) {
    eng::GameObject* go = eng::GameObject::Create("AreaLadder");
    go->SetActive(false);
    go->SetLayer(zot::ZotCONSTS::Get().LAYER_INTERACTIVEITEM);
    go->transform()->SetPosition({4.0f, 0, 0});
    auto* area = go->AddComponent<eng::BoxCollider>();
    area->SetSize({2, 4, 4});
    area->SetCenter({0, 2, 0});
    area->SetTrigger(true);
    auto* ladder = go->AddComponent<zot::LadderItem>();
    ladder->colliderMeaning = zot::InteractiveItem::COLLIDER_MEANING::AREA;
    ladder->interactionPoints.emplace_back(ClimbRig::Point("Foot", go, {4.0f, 0, 0}));
    ladder->roof = ClimbRig::Point("Roof", go, {4.0f, 10.0f, 0});
    go->SetActive(true);
    quab->transform()->SetPosition({4.2f, 0, 0});
    Tick(5);
    zot::InteractiveItem* near = nullptr;
    ASSERT_TRUE(quab->interactions->HaveISomeInteractiveItemAround(near));
    ASSERT_EQ(near, ladder);
    quab->interactions->SetNearInteractiveItem(nullptr);  // as another area's exit does
    Tick(2);
    near = nullptr;
    EXPECT_TRUE(quab->interactions->HaveISomeInteractiveItemAround(near));
    EXPECT_EQ(near, ladder);
}

// A ladder whose foot cannot be left: down does nothing there. One that can: down steps off at the foot.
TEST_F(ClimbLevel, DownAtTheFootOnlyWhereTheLadderAllowsIt) {
    for (bool canExit : {false, true}) {
        SCOPED_TRACE(canExit);
        zot::LadderItem* ladder = ClimbRig::Ladder(canExit ? 4.0f : -4.0f, 0.0f, 10.0f, canExit);
        orvanel->transform()->SetPosition({ladder->transform()->position().x, 0, 0});
        ladder->BeginCharacterInteraction(orvanel);
        ASSERT_NE(Is<Ladder>(orvanel), nullptr);
        Stick(orvanel, {0, 0, -1});
        Tick(120);
        EXPECT_EQ(Is<Ladder>(orvanel) == nullptr, canExit);
        Stick(orvanel, {0, 0, 0});
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    }
}

// The upper climber holds the lower one back within 3 units; the first climber fixes the collider base.
TEST_F(ClimbLevel, TheUpperClimberBlocksTheLowerOne) {
    zot::LadderItem* ladder = ClimbRig::Ladder(4.0f, 0.0f, 20.0f);
    orvanel->transform()->SetPosition({4.0f, 2.4f, 0});
    quab->transform()->SetPosition({4.0f, 0.0f, 0});
    const float orvanelCenter = orvanel->GetComponent<eng::CapsuleCollider>()->center().y;
    ladder->BeginCharacterInteraction(orvanel);
    ladder->BeginCharacterInteraction(quab);
    ASSERT_TRUE(Is<Ladder>(orvanel) && Is<Ladder>(quab));
    EXPECT_FLOAT_EQ(Ladder::colliderBaseCenterY(), orvanelCenter);
    const float y = quab->GetPosition().y;
    Stick(quab, {0, 0, 1});
    Tick(240);
    EXPECT_FLOAT_EQ(quab->GetPosition().y, y) << "blocked by the climber above";
    Stick(orvanel, {0, 0, 1});
    Tick(240);
    EXPECT_GT(quab->GetPosition().y, y) << "free once the other climbed away";
    orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    EXPECT_FLOAT_EQ(quab->GetComponent<eng::CapsuleCollider>()->center().y, orvanelCenter);
}

}  // namespace
