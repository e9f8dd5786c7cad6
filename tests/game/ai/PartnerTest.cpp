// The computer partner's nodes in a level with both heroes on a floor: walking to objects and to the
// partner, choosing items, power-ups and breakables, reviving the knocked-out hero, guarding the blows of
// an enemy at him, and AI areas plugging charts by whom they target.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "game/CameraTestRig.h"
#include "game/HeroesLevel.h"
#include "game/ai/AI.h"
#include "game/ai/AIArea.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/pickables/PickableItem.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;
using zot::AIContext;
using zot::Character;
using BS = zot::InputState::ButtonState;

// Base fixture: both heroes, a camera rig and a navigation mesh over whatever BuildFloor lays
// down. Tests either run a node by hand through Exec or plug a chart and step frames, so the
// heroes' own computer input starts switched off.
class Partner : public test::HeroesLevel {
protected:
    // The order matters: the floor pieces must stand before BuildForScene makes the mesh from the
    // scene, and any earlier mesh is invalidated first. BuildFloor is virtual and runs here, not
    // in a constructor, so a derived fixture's floor is the one that gets built.
    void SetUp() override {
        HeroesLevel::SetUp();
        BuildFloor();
        rig.Build({0, 4, 0}, {-1, 0, 0}, {1, 0, 0}, false);
        Build();
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
        // Nobody plays: a hero at no health is not a lost game here.
        for (int id : {0, 1}) Slot(id).controller = zot::Player::CONTROLLER::CPU;
        // With this input left on, a hero's own chart could move him between a Place and the check
        // that follows it.
        for (Character* c : {quab, orvanel}) zot::CharacterCommander_CPU::ToggleInput(c, false);
    }
    // The centre lies half the slab's thickness below zero, so the walking surface is at y 0
    // (-0.25 + 0.5 / 2), the height the tests place heroes and objects at. It spans x -20..20 and
    // z -6..6.
    virtual void BuildFloor() { Floor({0, -0.25f, 0}, {40, 0.5f, 12}); }
    static void Floor(const Vec3& centre, const Vec3& size) {
        auto* f = eng::GameObject::Create("Floor");
        f->transform()->SetPosition(centre);
        f->AddComponent<eng::NavMeshSource>()->size = size;
    }
    // Moves the transform and the navigation agent together. With the transform alone moved, the
    // agent could still be at the old spot when a node asks for a path.
    static void Place(Character* c, const Vec3& p) {
        c->transform()->SetPosition(p);
        if (eng::NavAgent* a = c->navMeshAgent()) a->Warp(p);
    }
    // A blank context with just the commander filled in, as a node run outside a chart needs. The
    // caller owns it, and a new one per case keeps one case's pad values out of the next.
    std::unique_ptr<AIContext> ContextOf(Character* c) {
        auto ctx = std::make_unique<AIContext>();
        ctx->commander = c->commander.Get();
        return ctx;
    }
    eng::GameObject* Marker(const Vec3& p, const char* name = "Marker") {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(p);
        return go;
    }
    // Gives null when the template cannot be loaded, so callers assert on the result before using
    // it.
    eng::GameObject* Item(const char* path, const Vec3& p) {
        auto t = eng::Resources::Load<eng::Template>(path);
        return t ? eng::Instantiate(t, p, eng::Quat{}) : nullptr;
    }
    test::CameraRig rig;
};

// ---- walking to objects and to the partner ----

TEST_F(Partner, MoveToObjectAnswersForItsNextCornerAndReachedForTheTarget) {
    Place(orvanel, {0, 0, 0});
    // The last two cases share a target 0.3 away and differ in maxDist alone: 0.3 is within 0.5
    // but not within 0.1. It is also beyond the 0.2 snapping step, so the hero is not pulled onto
    // the marker.
    struct Case {
        Vec3 target;
        float maxDist;
        bool yes, reached;
    } cases[] = {
        {{4, 0, 0}, 0.5f, false, false},   // walking there
        {{0.3f, 0, 0}, 0.5f, true, true},  // arrived
        {{0.3f, 0, 0}, 0.1f, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.target.x);
        zot::MOVETO_OBJECT node;
        node.maxDist = k.maxDist;
        // Markers of earlier cases stay in the scene under the same name. Handing the object over
        // directly keeps a name lookup from finding the wrong one.
        node.SetObject(Marker(k.target));
        auto ctx = ContextOf(orvanel);
        node.Exec(*ctx);
        EXPECT_EQ(node.result(), k.yes);
        EXPECT_EQ(node.reached, k.reached);
        if (!k.yes) {
            EXPECT_GT(ctx->inputState.moveVector.x, 0.9f) << "steers toward the target";
        }
    }
    // A name that no active object has: NO, nothing written, looked up again next time.
    zot::MOVETO_OBJECT byName;
    byName.objectName = "NoSuchTarget";
    auto ctx = ContextOf(orvanel);
    byName.Exec(*ctx);
    EXPECT_FALSE(byName.result());
    EXPECT_EQ(ctx->inputState.moveVector.Length(), 0.0f);
    // The same node and context go on. The move vector was zero just before, so the steering
    // checked below must come from this second run finding the new marker.
    Marker({3, 0, 0}, "NoSuchTarget");
    byName.Exec(*ctx);
    EXPECT_GT(ctx->inputState.moveVector.x, 0.9f);
}

// An L-shaped floor: the path to a target round the bend has a corner before it.
class BentPath : public Partner {
protected:
    void BuildFloor() override {
        Floor({0, -0.25f, 0}, {12, 0.5f, 2});  // x -6..6, z -1..1
        Floor({5, -0.25f, 5}, {2, 0.5f, 12});  // x 4..6, z -1..11
    }
};

// The two floors meet in a bend whose inner corner is at x 4, z 1. From the start at x -4 that is
// 8 away; from (3.6, 0.3) it is about 0.8, while the marker at z 9 is still almost 9 away. That
// gap separates result() from reached.
TEST_F(BentPath, MoveToObjectAnswersYesAtTheCornerWhileTheTargetIsStillFar) {
    zot::MOVETO_OBJECT node;
    node.SetObject(Marker({5, 0, 9}));
    Place(orvanel, {-4, 0, 0});
    auto ctx = ContextOf(orvanel);
    node.Exec(*ctx);
    // A NO without any path would also satisfy the next checks, so the path is required first.
    ASSERT_TRUE(node.lastValidPath);
    EXPECT_FALSE(node.result()) << "the corner is far too";
    EXPECT_FALSE(node.reached);
    // Standing by the bend: the next corner is within the arrival distance, the target is not.
    Place(orvanel, {3.6f, 0, 0.3f});
    // The node and its target are kept from the first run; the hero's new place is what turns the
    // answer.
    node.Exec(*ctx);
    EXPECT_LT(node.distVector().Length(), node.maxDist);
    EXPECT_TRUE(node.result());
    EXPECT_FALSE(node.reached);
}

TEST_F(Partner, MoveToObjectSnapsOntoATargetOnlyWithinItsStep) {
    Place(orvanel, {0, 0, 0});
    // One distance on either side of the 0.2 step: at 0.19 the hero lands exactly on the marker,
    // at 0.21 he stays at 0.
    for (float d : {0.19f, 0.21f}) {
        zot::MOVETO_OBJECT node;
        node.SetObject(Marker({d, 0, 0}));
        auto ctx = ContextOf(orvanel);
        node.Exec(*ctx);
        EXPECT_EQ(node.IsNextToTarget(), d < 0.2f) << d;
        EXPECT_FLOAT_EQ(orvanel->transform()->position().x, d < 0.2f ? d : 0.0f);
        // The snap has moved him. Left at 0.19, he would be just 0.02 from the second marker and
        // would snap to it as well.
        Place(orvanel, {0, 0, 0});
    }
}

// With range 2 the slow band ends at 1.4 x 2 = 2.8. So 1.5 stops, 2.5 falls in the band and gives
// a quarter of the stride, 4 is past it, and 12 presses run as well.
TEST_F(Partner, MoveToFriendSlowsToAQuarterBesideAPartnerStandingStill) {
    Place(quab, {0, 0, 0});
    struct Case {
        float distance;
        bool yes;
        float speed;
        BS run;
    } cases[] = {
        {1.5f, true, 0.0f, BS::OFF},         // within range: stops
        {2.5f, false, 0.25f, BS::OFF},       // within 1.4 x range of a standing partner
        {4.0f, false, 1.0f, BS::OFF},        // farther: full stride
        {12.0f, false, 1.0f, BS::PRESSING},  // far: runs
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.distance);
        Place(orvanel, {k.distance, 0, 0});
        zot::MOVETO_FRIEND node;
        node.range = 2.0f;
        auto ctx = ContextOf(orvanel);
        node.Exec(*ctx);
        EXPECT_EQ(node.result(), k.yes);
        EXPECT_NEAR(ctx->inputState.moveVector.Length(), k.speed, 1e-4f);
        if (!k.yes) {
            // The walker stands on the positive x side of a partner at 0, so walking to him means
            // a negative x.
            EXPECT_LT(ctx->inputState.moveVector.x, 0.0f) << "toward the partner";
        }
        EXPECT_EQ(ctx->inputState.run, k.run);
    }
}

// ---- items, power-ups and breakables ----

TEST_F(Partner, SearchesChoosePickablesAndPowerUpsByTheirRules) {
    Place(orvanel, {0, 0, 0});
    Place(quab, {-6, 0, 0});
    eng::GameObject* box = Item("Items/Box", {3, 0, 0});
    eng::GameObject* banana = Item("Items/Banana", {1.5f, 0, 0});
    ASSERT_TRUE(box && banana);
    Step(3);
    auto* boxItem = box->GetComponent<zot::PickableItem>();
    auto* power = banana->GetComponent<zot::ConsumableItem>();
    ASSERT_TRUE(boxItem && power);
    // Rules out the camera as a reason for the banana being passed over; what remains is health,
    // distance and the flag.
    ASSERT_TRUE(zot::CameraServices::IsInViewPort(power->GetPosition(), 0.0f));

    // The banana at 1.5 is nearer than the box at 3, yet the pickable search must take the box.
    // For the power-up search, 40 against 60 takes the banana, 40 against 15 leaves it to the
    // partner, and at full health nobody needs it. A reach of 1 excludes both objects.
    struct Case {
        const char* what;
        float myHealth, partnerHealth, maxDistance;
        bool avoidAlways;
        zot::PickableItem* pickable;  // SEARCH_PICKABLEITEM's choice
        zot::PickableItem* powerup;   // SEARCH_POWERUP's choice
    } cases[] = {
        // The partner never takes a power-up as a pickable item, whatever the flags.
        {"healthy", 100, 100, 100, false, boxItem, nullptr},
        {"more hurt", 40, 60, 100, true, boxItem, power},
        {"partner in danger", 40, 15, 100, false, boxItem, nullptr},
        {"out of reach", 40, 60, 1, false, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        orvanel->stats->health = k.myHealth;
        quab->stats->health = k.partnerHealth;
        auto ctx = ContextOf(orvanel);
        zot::SEARCH_PICKABLEITEM pick;
        pick.maxDistance = k.maxDistance;
        pick.avoidPowerupsAlways = k.avoidAlways;
        pick.Exec(*ctx);
        EXPECT_EQ(pick.result(), k.pickable != nullptr);
        EXPECT_EQ(ctx->pickableItem.Get(), k.pickable);
        // Shares the context with the search above: in the first case the box is still stored
        // there when this one runs, so the null expected afterwards has to be written by this
        // search. The name hides the banana's pointer, which the table has already copied.
        zot::SEARCH_POWERUP power;
        power.maxDistance = k.maxDistance;
        power.Exec(*ctx);
        EXPECT_EQ(power.result(), k.powerup != nullptr);
        EXPECT_EQ(ctx->pickableItem.Get(), k.powerup) << "a search that finds nothing clears the choice";
    }
}

TEST_F(Partner, ABreakableThePartnerStandsAtIsLeftToHim) {
    Place(orvanel, {0, 0, 0});
    eng::GameObject* nearCrate = Item("Items/Crate", {2, 0, 0});
    eng::GameObject* farCrate = Item("Items/Crate", {-5, 0, 0});
    ASSERT_TRUE(nearCrate && farCrate);
    Step(3);
    auto* nearItem = nearCrate->GetComponent<zot::BreakableItem>();
    auto* farItem = farCrate->GetComponent<zot::BreakableItem>();
    ASSERT_TRUE(nearItem && farItem);
    for (bool partnerAtIt : {false, true}) {
        SCOPED_TRACE(partnerAtIt);
        // The partner stands either on the spot from which the near crate would be struck or about
        // 8 units from the far crate, beside neither. The near crate is 2 away and the far one 5,
        // so distance alone would pick the near one both times.
        Place(quab, partnerAtIt ? nearItem->GetNearestAttackPosition(orvanel->GetPosition()) : Vec3{-12, 0, 4});
        auto ctx = ContextOf(orvanel);
        zot::SEARCH_BREAKABLEITEM search;
        search.Exec(*ctx);
        EXPECT_TRUE(search.result());
        EXPECT_EQ(ctx->breakableItem.Get(), partnerAtIt ? farItem : nearItem);
    }
}

// ---- revival ----

TEST_F(Partner, ResFriendWalksToTheKnockedOutHeroAndGetsHimUp) {
    Place(quab, {-4, 0, 0});
    Place(orvanel, {4, 0, 0});
    quab->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    // A chart of a single YES/NO node. The starting node refers to it by ID, so the two strings
    // must match, and the chart has to be stored under its name before PlugAI can ask for that
    // name.
    zot::ZFC::AINodeTemplate res;
    res.ID = "ResTest/Main:res";
    res.typeName = "RES_FRIEND";
    res.baseType = zot::ZFC::BASETYPE::YESNO;
    zot::AITemplate chart;
    chart.startingNode.next = res.ID;
    chart.nodeTemplates = {res};
    zot::AITemplate::Store("ResTest/Main", chart);
    auto* cpu = CommanderOf<zot::CharacterCommander_CPU>(orvanel);
    ASSERT_NE(cpu, nullptr);
    cpu->PlugAI("ResTest/Main");
    zot::CharacterCommander_CPU::ToggleInput(orvanel, true);
    // The control run: with the partner on his feet the node must leave the hero where he is, so
    // the later walk can be put down to the knock-out.
    Step(30);
    EXPECT_NEAR(orvanel->transform()->position().x, 4.0f, 0.05f) << "nobody to help: stays";

    quab->stats->health = 0.0f;
    quab->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    bool revived = false;
    // Health above zero is the sign of revival, since it was set to 0 just before. The loop ends
    // at the first such frame and gives up after 900.
    for (int i = 0; i < 900 && !revived; ++i) {
        Step(1);
        revived = quab->stats->health > 0.0f;
    }
    EXPECT_TRUE(revived);
    // They started 8 apart, so being within 2 shows that he walked over rather than reviving from
    // afar.
    EXPECT_LT((orvanel->GetPosition() - quab->GetPosition()).Length(), 2.0f);
}

// ---- guarding ----

// An enemy standing in one of the partner's slots swings at him: the guarding chart (the office gives it him)
// raises his guard as the blow comes; his usual chart does not.
TEST_F(Partner, TheGuardingChartMeetsABlowFromAnEnemyInHisSlot) {
    Place(quab, {-12, 0, 0});
    Place(orvanel, {2, 0, 0});
    quab->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    eng::GameObject* go = Item("Characters/ENEMY_FORNAXI", {3.2f, 0, 0});
    Character* enemy = go ? go->GetComponent<Character>() : nullptr;
    ASSERT_NE(enemy, nullptr);
    enemy->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    auto* cpu = orvanel->SetCommander<zot::CharacterCommander_CPU>();
    cpu->AI_FC_TemplateName = "Player/Main";
    Step(2);
    // Both passes stage the same blow and differ in the chart alone. State, facing, place and
    // booking are therefore set afresh in each pass.
    for (const auto& [chart, guards] : {std::pair{"Player/Guard", true}, std::pair{"Player/Main", false}}) {
        SCOPED_TRACE(chart);
        cpu->PlugAI(chart);
        zot::CharacterCommander_CPU::ToggleInput(orvanel, true);
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        orvanel->SetDirection({1, 0, 0});
        Place(enemy, {3.2f, 0, 0});
        enemy->SetDirection({-1, 0, 0});
        zot::CharacterSlot* slot = orvanel->slots->GetSlots().front().Get();
        // Booking comes before FULL, because a slot that is already full refuses a booker.
        ASSERT_TRUE(slot->Book(enemy));
        slot->SetState(zot::CharacterSlot::State::FULL);
        // The attack is chosen before the state is entered, and both are asserted: without a real
        // swing, the second pass would find no guard and succeed for nothing.
        ASSERT_NE(enemy->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0), nullptr);
        ASSERT_NE(enemy->stateMachine->ChangeState<zot::CharacterState_ATTACK0>(), nullptr);
        bool guarded = false;
        for (int i = 0; i < 60 && dynamic_cast<zot::CharacterState_ATTACK0*>(enemy->currentState()); ++i) {
            Step(1);
            // Looked at after every frame, since the guard may be lowered again before the swing
            // ends.
            guarded = guarded || dynamic_cast<zot::CharacterState_BLOCK*>(orvanel->currentState());
        }
        EXPECT_EQ(guarded, guards);
        // Left full, the slot would refuse the enemy's booking in the next pass.
        slot->UnBook();
        zot::CharacterCommander_CPU::ToggleInput(orvanel, false);
        Step(60);
    }
}

// ---- AI areas ----

class Delegate : public zot::AIScriptDelegate {
public:
    int calls = 0;
    // Counts its calls and touches nothing in the context, so the count shows how often the chart
    // ran it.
    bool ProcessAI(AIContext&) override {
        ++calls;
        return true;
    }
};

// Adds an area and gives both heroes computer commanders on Player/Main, the chart the tests
// expect back. The trigger callbacks are called directly, so nobody has to walk into the area.
class Areas : public Partner {
protected:
    void SetUp() override {
        Partner::SetUp();
        for (Character* c : {quab, orvanel}) {
            auto* cpu = c->SetCommander<zot::CharacterCommander_CPU>();
            cpu->AI_FC_TemplateName = "Player/Main";
            Step(1);
            cpu->PlugAI("Player/Main");
        }
        area = eng::GameObject::Create("AREA")->AddComponent<zot::AIArea>();
    }
    // Needs a computer commander: the result of the lookup is used unchecked. Do not ask it about
    // a hero who has been handed to a player.
    static std::string Chart(Character* c) {
        return CommanderOf<zot::CharacterCommander_CPU>(c)->currentAIFlowchartName();
    }
    // Prefers a collider on the character's own object and falls back to one among its children;
    // null if there is neither.
    static eng::Collider* Body(Character* c) {
        if (auto* col = c->GetComponent<eng::Collider>()) return col;
        return c->gameObject()->GetComponentInChildren<eng::Collider>();
    }
    zot::AIArea* area = nullptr;
};

TEST_F(Areas, EnteringPlugsTheRulesChartIntoWhomItTargetsAndLeavingGivesItBack) {
    using R = zot::AIAreaRule;
    // For FRIEND_AI the friend type describes the partner who gets the chart, not the one who
    // enters: quab entering plugs orvanel, while orvanel entering finds quab as partner and
    // changes nothing. For MY_AI the type is matched against the one who enters.
    struct Case {
        const char* what;
        R::TARGET target;
        R::FRIEND_TYPE friendType;
        R::MYAI_TYPE myAi;
        Character* enters;
        Character* plugged;  // none: nobody changes
    } cases[] = {
        {"partner of the heavy hero", R::TARGET::FRIEND_AI, R::FRIEND_TYPE::ORVANEL, R::MYAI_TYPE::ALL, quab, orvanel},
        {"the agile hero has no agile partner", R::TARGET::FRIEND_AI, R::FRIEND_TYPE::ORVANEL, R::MYAI_TYPE::ALL,
         orvanel, nullptr},
        {"my own computer hero", R::TARGET::MY_AI, R::FRIEND_TYPE::BOTH, R::MYAI_TYPE::QUAB, quab, quab},
        {"not that hero", R::TARGET::MY_AI, R::FRIEND_TYPE::BOTH, R::MYAI_TYPE::QUAB, orvanel, nullptr},
        {"enemies only", R::TARGET::FACTION_EVIL, R::FRIEND_TYPE::BOTH, R::MYAI_TYPE::ALL, quab, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        R rule;
        rule.target = k.target;
        rule.friendType = k.friendType;
        rule.myAiType = k.myAi;
        rule.flowchartPath = "Common/Void";
        area->rules = {rule};
        eng::Collider* body = Body(k.enters);
        ASSERT_NE(body, nullptr);
        area->OnTriggerEnter(body);
        for (Character* c : {quab, orvanel})
            EXPECT_EQ(Chart(c), c == k.plugged ? "Common/Void" : "Player/Main") << c->ToString();
        // Called in the cases that plugged nobody too, where leaving must not disturb either
        // hero's chart.
        area->OnTriggerExit(body);
        EXPECT_EQ(Chart(quab), "Player/Main");
        EXPECT_EQ(Chart(orvanel), "Player/Main");
    }
    // A human-driven hero is nobody's computer AI.
    quab->SetCommander<zot::CharacterCommander_PLAYER>();
    Step(1);
    R mine;
    mine.target = R::TARGET::MY_AI;
    area->rules = {mine};
    area->OnTriggerEnter(Body(quab));
    // Asks about the computer hero alone, as quab no longer has a commander that Chart could read.
    EXPECT_EQ(Chart(orvanel), "Player/Main");
}

TEST_F(Areas, AScriptedBehaviourIsHandedOverWithItsChartAndDisablingRevertsDuringPlay) {
    using R = zot::AIAreaRule;
    auto* delegate = eng::GameObject::Create("Delegate")->AddComponent<Delegate>();
    // Each rule carries both a chart path and a delegate, and the type decides what is used.
    // SCRIPT_DELEGATE ignores the path for its own chart, MIXED uses both, and FLOW_CHART leaves
    // the delegate behind. Coming last, that case also shows that no earlier delegate lingers.
    struct Case {
        R::TYPE type;
        const char* chart;
        bool handedOver;
    } cases[] = {
        {R::TYPE::SCRIPT_DELEGATE, "Common/ScriptDelegate", true},
        {R::TYPE::MIXED, "Common/Void", true},
        {R::TYPE::FLOW_CHART, "Common/Void", false},
    };
    for (const Case& k : cases) {
        R rule;
        rule.target = R::TARGET::MY_AI;
        rule.type = k.type;
        rule.flowchartPath = "Common/Void";
        rule.scriptDelegate = delegate;
        rule.revert = R::REVERT::FORCE_MAIN;
        area->rules = {rule};
        area->OnTriggerEnter(Body(orvanel));
        EXPECT_EQ(Chart(orvanel), k.chart);
        auto* in = CommanderOf<zot::CharacterCommander_CPU>(orvanel)->flowchartInput();
        EXPECT_EQ(in->context()->GetScriptDelegate() != nullptr, k.handedOver);
        area->OnTriggerExit(Body(orvanel));
        EXPECT_EQ(Chart(orvanel), "Player/Main");
    }

    // The script-delegate chart runs the behaviour every frame.
    R rule;
    rule.target = R::TARGET::MY_AI;
    rule.type = R::TYPE::SCRIPT_DELEGATE;
    rule.scriptDelegate = delegate;
    area->rules = {rule};
    area->OnTriggerEnter(Body(orvanel));
    zot::CharacterCommander_CPU::ToggleInput(orvanel, true);
    // Reset after the input is switched on, so that three steps must give exactly three calls.
    delegate->calls = 0;
    Step(3);
    EXPECT_EQ(delegate->calls, 3);
    // Switched off while paused nothing changes; during the fight the chart comes back.
    level.game->ChangeState(level.minigame);
    area->SetEnabled(false);
    EXPECT_EQ(Chart(orvanel), "Common/ScriptDelegate");
    // The area has to be on again, and the fight resumed, before a second switch-off can be tried.
    area->SetEnabled(true);
    level.game->ChangeState(level.beatEmUp);
    // No OnTriggerExit has been called for orvanel, so the area itself must remember whom it
    // plugged.
    area->SetEnabled(false);
    EXPECT_EQ(Chart(orvanel), "Player/Main");
}

}  // namespace

namespace {

TEST_F(Areas, AHeroStandingInsideWhenTheAreaIsSwitchedOnCountsAsEnteringForTwoFrames) {
    // The rule names no chart, so the Common/Void expected below is its default.
    zot::AIAreaRule rule;
    rule.target = zot::AIAreaRule::TARGET::MY_AI;
    area->rules = {rule};
    area->triggerStayEnabled = true;
    // Off and on again, because it is the act of enabling that opens the window.
    area->SetEnabled(false);
    area->SetEnabled(true);
    ASSERT_TRUE(area->_callTriggerEnterOnEnable);
    area->OnTriggerStay(Body(orvanel));
    EXPECT_EQ(Chart(orvanel), "Common/Void");
    Step(3);
    EXPECT_FALSE(area->_callTriggerEnterOnEnable);
    // The other hero is used here: orvanel already runs Common/Void, so a second plug into him
    // would not show.
    area->OnTriggerStay(Body(quab));
    EXPECT_EQ(Chart(quab), "Player/Main") << "after the window a stay is only a stay";
}

}  // namespace
