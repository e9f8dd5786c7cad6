// Actions read through the scripted device: button phases over frames, same-frame order, two keyboard
// players, axes, and map categories switched on and off.
#include "InputTestSupport.h"

using namespace eng;

namespace test {
namespace {

struct Phase {
    bool down, held, up;
};

void ExpectPhase(const InputPlayer& p, const char* action, Phase want, std::uint64_t frame) {
    EXPECT_EQ(p.GetButtonDown(action), want.down) << action << " down, frame " << frame;
    EXPECT_EQ(p.GetButton(action), want.held) << action << " held, frame " << frame;
    EXPECT_EQ(p.GetButtonUp(action), want.up) << action << " up, frame " << frame;
}

TEST_F(InputTest, ButtonPhasesOverFrames) {
    Script(
        "1 P0 press Attack0\n"
        "3 P0 release Attack0\n"
        "5 P0 tap Block\n");
    const Phase off{false, false, false}, down{true, true, false}, held{false, true, false}, up{false, false, true};
    struct Row {
        Phase attack, block;
    };
    const Row rows[] = {{off, off}, {down, off}, {held, off}, {up, off},
                        {off, off}, {off, down}, {off, up},   {off, off}};
    InputPlayer* p = Input::Player(0);
    for (std::uint64_t f = 0; f < std::size(rows); ++f) {
        Frame(f);
        ExpectPhase(*p, "Attack0", rows[f].attack, f);
        ExpectPhase(*p, "Block", rows[f].block, f);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(InputTest, LinesOfOneFrameRunInFileOrder) {
    // Press then release inside one frame is still one frame of press; release then press holds on.
    Script(
        "2 P0 press Attack0\n2 P0 release Attack0\n"
        "2 P0 release Attack1\n2 P0 press Attack1\n");
    InputPlayer* p = Input::Player(0);
    Frame(1);
    Frame(2);
    ExpectPhase(*p, "Attack0", {true, true, false}, 2);
    ExpectPhase(*p, "Attack1", {true, true, false}, 2);
    Frame(3);
    ExpectPhase(*p, "Attack0", {false, false, true}, 3);
    ExpectPhase(*p, "Attack1", {false, true, false}, 3);
}

TEST_F(InputTest, TwoPlayersShareTheKeyboardWithTheirOwnLayouts) {
    Input::Player(1)->AddController(Input::KeyboardController(), false);
    Script("4 P0 press Attack0\n4 P1 press Attack0\n4 P1 axis AxisX -1\n6 P1 release Attack0\n");
    for (std::uint64_t f = 0; f <= 4; ++f) Frame(f);
    InputPlayer* p0 = Input::Player(0);
    InputPlayer* p1 = Input::Player(1);
    EXPECT_TRUE(p0->GetButtonDown("Attack0"));
    EXPECT_TRUE(p1->GetButtonDown("Attack0"));
    EXPECT_FLOAT_EQ(p1->GetAxis("AxisX"), -1.0f);
    EXPECT_FLOAT_EQ(p0->GetAxis("AxisX"), 0.0f);  // the second player's arrow is not the first player's key
    // Each went through its own key.
    EXPECT_TRUE(Keyboard::GetKey(KeyCode::G));
    EXPECT_TRUE(Keyboard::GetKey(KeyCode::Keypad1));
    EXPECT_TRUE(Keyboard::GetKey(KeyCode::LeftArrow));
    Frame(5);
    Frame(6);
    EXPECT_TRUE(p1->GetButtonUp("Attack0"));
    EXPECT_TRUE(p0->GetButton("Attack0"));
}

TEST_F(InputTest, LayoutRulesDecideWhichKeySetAPlayerGets) {
    // A joining screen gives player 1 the first key set instead of its own.
    InputPlayer* p1 = Input::Player(1);
    p1->SetLayoutRules({{ControllerType::Keyboard, -1, Input::LayoutId("Default")}});
    p1->AddController(Input::KeyboardController(), true);
    p1->ApplyLayoutRules();
    EXPECT_FALSE(Input::Player(0)->hasKeyboard());
    EXPECT_NE(p1->KeyboardMap("BeatEmUp", "Default"), nullptr);
    EXPECT_EQ(p1->KeyboardMap("BeatEmUp", "Alternative"), nullptr);
    Script("1 key G down\n1 key Keypad1 down\n");
    Frame(0);
    Frame(1);
    EXPECT_TRUE(p1->GetButtonDown("Attack0"));
    Frame(2);
    EXPECT_TRUE(p1->GetButton("Attack0"));
    Script("3 key G up\n");
    Frame(3);
    EXPECT_FALSE(p1->GetButton("Attack0"));  // Keypad1 is not in this key set
    EXPECT_FALSE(Input::Player(0)->GetButton("Attack0"));
}

TEST_F(InputTest, DefaultKeySetsOfTheTwoKeyboardPlayersNeverOverlap) {
    // Two players on one keyboard: within a category, no key may serve both layouts.
    InputPlayer* p0 = Input::Player(0);
    InputPlayer* p1 = Input::Player(1);
    std::vector<ActionBinding> a, b;
    for (const auto& cat : Input::Categories()) {
        ControllerMap* m0 = p0->KeyboardMap(cat.id, Input::LayoutId("Default"));
        ControllerMap* m1 = p1->KeyboardMap(cat.id, Input::LayoutId("Alternative"));
        ASSERT_TRUE(m0 && m1) << cat.name;
        m0->Bindings(a);
        m1->Bindings(b);
        EXPECT_FALSE(a.empty()) << cat.name;
        for (const auto& x : a)
            for (const auto& y : b) EXPECT_NE(x.keyCode, y.keyCode) << cat.name << ": " << x.elementName;
    }
}

TEST_F(InputTest, AxesFromKeysAndSticksWithDeadZoneAndInversion) {
    const int pad = Input::ConnectVirtualPad("Test Pad");
    Frame(0);
    Controller* c = Input::FindController(pad);
    ASSERT_NE(c, nullptr);
    InputPlayer* p = Input::Player(0);
    ASSERT_TRUE(p->HasController(c));
    p->SetMapsEnabled(true, "Menu");
    struct Row {
        float stick;
        float want;
    };
    const int leftY = static_cast<int>(PadAxis::LeftY);
    for (Row r : {Row{0.1f, 0.0f}, Row{-0.19f, 0.0f}, Row{0.5f, 0.5f}, Row{-1.0f, -1.0f}}) {
        c->SetAxisLive(leftY, r.stick);
        Frame(1);
        EXPECT_FLOAT_EQ(p->GetAxis("AxisY"), r.want) << r.stick;
        EXPECT_EQ(p->GetButton("AxisY"), r.want != 0) << r.stick;  // an axis is "held" past the dead zone
    }
    // The option screen inverts the first pad axis binding of the menu's vertical axis.
    std::vector<ActionBinding> bindings;
    p->BindingsOf(Input::ActionId("Menu_AxisY"), c, true, bindings);
    ASSERT_FALSE(bindings.empty());
    EXPECT_EQ(bindings[0].elementType, ElementType::Axis);
    EXPECT_EQ(bindings[0].elementName, "Left Stick Y");
    c->SetAxisLive(leftY, 0.6f);
    Frame(2);
    EXPECT_FLOAT_EQ(p->GetAxis("Menu_AxisY"), 0.6f);
    ASSERT_TRUE(bindings[0].SetInvert(true));
    Frame(3);
    EXPECT_FLOAT_EQ(p->GetAxis("Menu_AxisY"), -0.6f);
    EXPECT_FLOAT_EQ(p->GetAxis("AxisY"), 0.6f);  // other actions of the same stick are untouched
    // A trigger (half axis) bound with a negative pole brakes.
    c->SetAxisLive(leftY, 0);
    c->SetAxisLive(static_cast<int>(PadAxis::LeftTrigger), 0.8f);
    p->SetMapsEnabled(true, "DuneBuggy");
    Frame(4);
    EXPECT_FLOAT_EQ(p->GetAxis("AcceleratorY"), -0.8f);
    // Keys give full deflection.
    Script("5 P0 axis AxisX 1\n");
    Frame(5);
    EXPECT_FLOAT_EQ(p->GetAxis("AxisX"), 1.0f);
}

TEST_F(InputTest, SwitchedOffCategoriesStopTheirActions) {
    Script("1 key G down\n1 key Escape down\n1 key D down\n");
    InputPlayer* p = Input::Player(0);
    Frame(0);
    Frame(1);
    ASSERT_TRUE(p->GetButton("Attack0"));
    ASSERT_TRUE(p->GetButton("OpenMenu"));
    EXPECT_FALSE(p->GetButton("Menu_Confirm"));      // "Menu" starts off
    EXPECT_FLOAT_EQ(p->GetAxis("SteeringX"), 0.0f);  // and so does "DuneBuggy"

    p->SetMapsEnabled(false, "BeatEmUp");
    p->SetMapsEnabled(true, "Menu");
    Frame(2);
    EXPECT_TRUE(p->GetButtonUp("Attack0"));
    EXPECT_FLOAT_EQ(p->GetAxis("AxisX"), 0.0f);
    EXPECT_TRUE(p->GetButton("OpenMenu"));          // "Default" stays on
    EXPECT_TRUE(p->GetButtonDown("Menu_Confirm"));  // G confirms once the menu is on

    p->SetMapsEnabled(true, "DuneBuggy");  // the race binds G to Attack0 too
    Frame(3);
    EXPECT_FLOAT_EQ(p->GetAxis("SteeringX"), 1.0f);
    EXPECT_TRUE(p->GetButtonDown("Attack0"));

    // All players at once, the system player included; one layout only.
    Input::SetMapsEnabledAll(false, "Menu", "Alternative");
    Frame(4);
    EXPECT_TRUE(p->GetButton("Menu_Confirm"));
    Input::SetMapsEnabledAll(false, "Menu");
    Frame(5);
    EXPECT_TRUE(p->GetButtonUp("Menu_Confirm"));
    EXPECT_FALSE(Input::SystemPlayer()->GetButton("Menu_Confirm"));
    Input::SetMapsEnabledAll(true, "Menu");
    Frame(6);
    EXPECT_TRUE(Input::SystemPlayer()->GetButtonDown("Menu_Confirm"));
}

TEST_F(InputTest, AnyButtonAndUnknownActionsReadNeutral) {
    InputPlayer* p = Input::Player(0);
    Script("1 key F12 down\n");
    Frame(0);
    EXPECT_FALSE(Input::AnyKey());
    Frame(1);
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_TRUE(p->GetAnyButtonDown());
    EXPECT_FALSE(Input::Player(2)->GetAnyButton());  // no controller yet
    EXPECT_EQ(Input::ActionId("NoSuchAction"), -1);
    EXPECT_FALSE(p->GetButton("NoSuchAction"));
    EXPECT_FLOAT_EQ(p->GetAxis(12345), 0.0f);
    EXPECT_EQ(Input::Player(7), nullptr);
}

TEST_F(InputTest, ShippedNamesAndCategoryIds) {
    for (const char* name :
         {"AxisX",        "AxisY",      "AimX",      "Attack0",    "Attack1",       "Block",      "Grab",
          "Run",          "Powerup",    "OpenMenu",  "Switch",     "Skip",          "Menu_AxisX", "Menu_AxisY",
          "Menu_Confirm", "Menu_Abort", "Menu_user", "SteeringY0", "AcceleratorY0", "SteeringX",  "AcceleratorY",
          "Up",           "Down",       "Left",      "Right"})
        EXPECT_TRUE(Input::HasAction(name)) << name;
    const std::pair<const char*, int> categories[] = {
        {"Default", 0}, {"BeatEmUp", 1}, {"Menu", 2}, {"BananaBoat", 3}, {"DuneBuggy", 4}};
    for (auto [name, id] : categories) EXPECT_EQ(Input::CategoryId(name), id) << name;
    EXPECT_EQ(Input::LayoutId("Alternative"), 1);
    const ActionInfo* ax = Input::Action(Input::ActionId("AxisX"));
    ASSERT_NE(ax, nullptr);
    EXPECT_EQ(ax->type, ActionType::Axis);
    EXPECT_FALSE(ax->positiveName.empty());
    ASSERT_EQ(Input::Players().size(), 4u);
    EXPECT_EQ(Input::AllPlayers().back(), Input::SystemPlayer());
    EXPECT_TRUE(Input::IsReady());
}

}  // namespace
}  // namespace test
