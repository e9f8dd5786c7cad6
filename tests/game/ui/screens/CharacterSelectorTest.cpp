// Hero selection on a small screen built in code, driven by two scripted pads: choosing, the swap on a
// conflict, the countdown and how the two slots are bound at its end.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIElement.h"
#include "game/ui/screens/CharacterSelector.h"
#include "support/EngineFixture.h"

namespace {

using zot::CharacterSelector;
using zot::Player;
using zot::PlayerManager;
using State = CharacterSelector::PlayerAssignmentState::STATE;

class HeroSelection : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        PlayerManager::Clear();
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();

        eng::GameObject* root = eng::GameObject::Create("CharacterSelector");
        selector = root->AddComponent<CharacterSelector>();
        selector->quabRenderer = Child(root, "Quab")->AddComponent<eng::PlainSprite>();
        selector->orvanelRenderer = Child(root, "Orvanel")->AddComponent<eng::PlainSprite>();
        for (int i = 0; i < 2; ++i)
            selector->playerArrows.push_back(
                Child(root, "Arrow" + std::to_string(i))->AddComponent<zot::CharacterSelectorArrow>());
        eng::GameObject* menu = Child(root, "Menu");
        Child(menu, "Start")->AddComponent<zot::GUIElement>();
        menu->SetActive(false);
        selector->menu = menu->AddComponent<zot::GUIContainer>();
        CharacterSelector::nextLevelName = "LVL_NOWHERE";

        Script("pad 0 connect\n@ pad 1 connect");
        Step(2);
    }

    static eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Lines of a script for the coming frames: "@" stands for the next frame.
    static void Script(std::string text) {
        const std::string next = std::to_string(eng::Time::Frame() + 1);
        for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, next);
        ASSERT_TRUE(eng::Input::LoadScriptText(next + " " + text));
    }
    // One push of a pad's stick and its return to rest.
    void Push(int pad, float x) {
        Script("pad " + std::to_string(pad) + " axis Left Stick X " + std::to_string(x));
        Step(1);
        Script("pad " + std::to_string(pad) + " axis Left Stick X 0");
        Step(1);
    }
    void PressAttack(int pad) {
        Script("pad " + std::to_string(pad) + " button X down");
        Step(1);
        Script("pad " + std::to_string(pad) + " button X up");
        Step(1);
    }
    int Value(int player) const { return selector->playersAssignment[size_t(player)]->value; }
    eng::Color Flash(const eng::Ref<eng::Renderer>& r) const {
        return r->material()->GetColor("_FXColor", eng::Color::clear());
    }
    void RunCountDown() { Step(200, 0.02f); }
    static std::string Slot(int id) {
        const Player& p = PlayerManager::player(id);
        return std::string(Player::ControllerName(p.controller)) + " " + Player::CharacterName(p.character);
    }

    CharacterSelector* selector = nullptr;
};

TEST_F(HeroSelection, TakingTheOtherPlayersHeroMovesThemAcrossAndFlashesBoth) {
    Push(0, -1);
    ASSERT_EQ(Value(0), -1);
    selector->quabRenderer->material()->SetColor("_FXColor", eng::Color::clear());
    Push(1, -1);
    EXPECT_EQ(Value(1), -1);
    EXPECT_EQ(Value(0), 1);
    EXPECT_EQ(Flash(selector->orvanelRenderer), eng::Color::red()) << "player 1 flashes on the hero pushed to";
    EXPECT_EQ(Flash(selector->quabRenderer), eng::Color::blue());
}

TEST_F(HeroSelection, FromAHeroTheStickReturnsToTheCentreButATouchPicksTheOtherHero) {
    Push(0, -1);
    Push(0, 1);
    EXPECT_EQ(Value(0), 0);
    // A held stick moves once until it comes back to rest.
    Script("pad 0 axis Left Stick X 1");
    Step(5);
    EXPECT_EQ(Value(0), 1);
    Script("pad 0 axis Left Stick X 0");
    Step(1);

    selector->gamepadMode = false;
    selector->MobileSelectQuab();
    Step(2);
    EXPECT_EQ(Value(0), -1);
    selector->MobileSelectOrvanel();
    Step(2);
    EXPECT_EQ(Value(0), 1);
    // In touch play the second pad is not listened to.
    Push(1, -1);
    EXPECT_EQ(Value(1), 0);
}

TEST_F(HeroSelection, CountdownBindsTheSlotsAsTheChoicesSay) {
    struct Case {
        const char* name;
        int pad0, pad1;  // pushes before the confirm (0: none)
        bool touch;
        const char* slot0;
        const char* slot1;
    };
    const Case cases[] = {
        {"nobody chose", 0, 0, false, "CPU QUAB", "CPU ORVANEL"},
        {"one human on the agile hero", 1, 0, false, "HUMAN ORVANEL", "CPU QUAB"},
        {"second player alone on the heavy hero", 0, -1, false, "CPU ORVANEL", "HUMAN QUAB"},
        {"two humans", -1, 1, false, "HUMAN QUAB", "HUMAN ORVANEL"},
        {"touch: the partner is always the computer", 1, -1, true, "HUMAN ORVANEL", "CPU QUAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 2; ++i) selector->playersAssignment[size_t(i)]->value = 0;
        selector->gamepadMode = !c.touch;
        if (c.touch) {
            selector->MobileSelectOrvanel();
            Step(2);
        }
        if (c.pad0 && !c.touch) Push(0, float(c.pad0));
        if (c.pad1) Push(1, float(c.pad1));
        if (c.touch) selector->MobileConfirmOrvanel();
        else PressAttack(0);
        ASSERT_TRUE(selector->countDownFlag());
        Step(140, 0.02f);
        EXPECT_EQ(CountLogged("LVL_NOWHERE"), 0) << "the level waits for the whole 3 s";
        Step(20, 0.02f);
        EXPECT_EQ(Slot(0), c.slot0);
        EXPECT_EQ(Slot(1), c.slot1);
        EXPECT_GT(CountLogged("LVL_NOWHERE"), 0);
        infos.clear();
        warnings.clear();
        errors.clear();
        selector->hClickOnBack();  // start over for the next case
    }
}

namespace {
// The level board: its confirm press (an attack button on a pad) opens hero selection in that frame.
class BoardStandIn : public eng::Component {
public:
    eng::GameObject* screen = nullptr;
    void Update() override {
        eng::InputPlayer* p = eng::Input::Player(0);
        if (p && p->GetButtonDown("Attack0") && !screen->activeSelf()) screen->SetActive(true);
    }
};
}  // namespace

// Shown again after Back, the screen must not take the press that opened it for a confirm: nobody has
// picked yet, and the countdown would start at once.
TEST_F(HeroSelection, ThePressThatOpensTheScreenDoesNotStartTheCountdown) {
    // The board updates before the screen, as the menu's do, so the screen sees the press in that frame.
    auto* board = eng::GameObject::Create("Board")->AddComponent<BoardStandIn>();
    auto* screen = eng::GameObject::Create("Screen")->AddComponent<CharacterSelector>();
    board->screen = screen->gameObject();
    Step(2);
    screen->gameObject()->SetActive(false);
    PressAttack(0);
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(screen->countDownFlag());
    PressAttack(0);
    EXPECT_TRUE(screen->countDownFlag()) << "a later press still confirms";
}

TEST_F(HeroSelection, AStickMovedDuringTheCountdownJoinsOnTheFreeHeroWithoutAFlash) {
    Push(0, 1);
    PressAttack(0);
    selector->quabRenderer->material()->SetColor("_FXColor", eng::Color::clear());
    Push(1, 1);  // either way: the free hero is taken
    EXPECT_EQ(Value(1), -1);
    EXPECT_EQ(Flash(selector->quabRenderer), eng::Color::clear());
    RunCountDown();
    EXPECT_EQ(Slot(0), "HUMAN ORVANEL");
    EXPECT_EQ(Slot(1), "HUMAN QUAB");
}

TEST_F(HeroSelection, BackDuringTheCountdownKeepsTheChoicesAndBeforeItClearsThem) {
    Push(0, -1);
    Push(1, 1);
    Step(1);
    EXPECT_TRUE(selector->menu->gameObject()->activeSelf()) << "the menu shows once somebody holds a hero";
    PressAttack(1);
    EXPECT_FALSE(selector->menu->gameObject()->activeSelf());
    Step(50, 0.02f);
    selector->hClickOnBack();
    EXPECT_FALSE(selector->countDownFlag());
    EXPECT_EQ(Value(0), -1);
    EXPECT_EQ(Value(1), 1);
    EXPECT_EQ(selector->playersAssignment[0]->state, State::LISTEN_INPUT);
    Step(1);
    EXPECT_TRUE(selector->menu->gameObject()->activeSelf());
    RunCountDown();
    EXPECT_EQ(CountLogged("LVL_NOWHERE"), 0) << "the stopped countdown loads nothing";

    selector->hClickOnBack();
    EXPECT_EQ(Value(0), 0);
    EXPECT_EQ(Value(1), 0);
    Step(1);
    EXPECT_FALSE(selector->menu->gameObject()->activeSelf());
}

}  // namespace
