// The beer and sausages contest in the logic test level: the timer's text, the result and its tie rule,
// a lane's judging of the player's inputs, the computer's drinking, and whole contests against the
// computer, won (success exit, points added) and lost (game over, no exit); played by touch, the drink
// button and the action buttons laid out by the contest.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/InputState.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Utils.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/level/beer/MGBeerAnimDirector.h"
#include "game/minigames/level/beer/MGBeerSausages.h"
#include "game/minigames/level/beer/MGBeerSausagesSymbol.h"
#include "game/minigames/level/beer/MGBeerSausagesTrack.h"
#include "game/ui/touch/MobileButtonsAnim.h"
#include "support/LogicLevelRun.h"
#include "support/TouchFingers.h"

namespace {

using zot::MGBeerSausages;
using Track = zot::MGBeerSausagesTrack;
using Input = zot::MGBeerSausagesSymbol::Input;
using Anim = zot::MGBeerAnimDirector::MGAnimation;
using BS = zot::InputState::ButtonState;

class BeerContest : public test::LogicLevelRun {
protected:
    BeerContest() : LogicLevelRun("zot-beer-contest") {}
    void SetUp() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = 1;  // the heavy hero's player against the computer
        LogicLevelRun::SetUp();
        human = zot::Quab();
        cpu = zot::Orvanel();
        ASSERT_TRUE(zot::IsHuman(human));
        ASSERT_FALSE(zot::IsHuman(cpu));
    }
    eng::Transform* Point(const char* name, float y, eng::GameObject* parent) {
        eng::GameObject* p = eng::GameObject::Create(name, parent->transform());
        p->transform()->SetPosition({0, y, 0});
        return p->transform();
    }
    // A lane running from height 10 down to 0, its ok-area between `okTop` and `okBottom`.
    // `dress` sets the lane's scene fields that it reads when it is created.
    Track* Lane(const char* name, zot::Character* hero, float okTop = 4.0f, float okBottom = 2.0f, bool symbols = true,
                const std::function<void(Track*)>& dress = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        Track* t = go->AddComponent<Track>();
        t->player = hero;
        t->startPosition = Point("Start", 10, go);
        t->endPosition = Point("End", 0, go);
        t->startOkArea = Point("OkTop", okTop, go);
        t->endOkArea = Point("OkBottom", okBottom, go);
        if (symbols) {
            eng::GameObject* model = eng::GameObject::Create("Symbol", go->transform());
            model->SetActive(false);
            t->symbolModel = model->AddComponent<zot::MGBeerSausagesSymbol>();
        }
        eng::GameObject* fig = eng::GameObject::Create("Figure", go->transform());
        t->animDirector = fig->AddComponent<zot::MGBeerAnimDirector>();
        if (dress) dress(t);
        go->SetActive(true);
        return t;
    }
    MGBeerSausages* Contest(Track* q, Track* o) {
        eng::GameObject* go = eng::GameObject::Create("LM_BEER");
        go->SetActive(false);
        auto* c = go->AddComponent<MGBeerSausages>();
        c->QuabTrack = q;
        c->OrvanelTrack = o;
        c->GoOnSuccess = "TR_CHECK";
        go->SetActive(true);
        Step(1);
        return c;
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    template <class Done>
    bool StepUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    static float Score(zot::Character* c) { return c->stats->points.currentPoints() + c->stats->points.addingPoints(); }
    // One frame of the player's input on a lane: a stick push and the action buttons.
    static void Give(Track* t, zot::Character* hero, eng::Vec3 stick, BS attack0 = BS::OFF, BS grab = BS::OFF) {
        zot::InputState in;
        in.moveVector = stick;
        in.attack0 = attack0;
        in.grab = grab;
        t->ProcessInput(hero, in);
    }
    static eng::Vec3 Stick(Input i) {
        switch (i) {
            case Input::Up: return {0, 0, 1};
            case Input::Down: return {0, 0, -1};
            case Input::Right: return {1, 0, 0};
            default: return {-1, 0, 0};
        }
    }
    // A human lane's symbol of `input`, slid to `height` of the lane.
    void Symbol(Track* t, Input input, float height) {
        t->CreateNewSymbol(input);
        zot::MGBeerSausagesSymbol* s = t->symbols.back().Get();
        s->progress = (10.0f - height) / 10.0f;
        s->transform()->SetPosition({0, height, 0});
    }
    zot::Character* human = nullptr;
    zot::Character* cpu = nullptr;
};

TEST_F(BeerContest, TheTimerShowsMinutesAndTwoDigitSeconds) {
    MGBeerSausages* c = Contest(nullptr, nullptr);
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{180.0f, "3:00"}, {125.7f, "2:05"}, {60.0f, "0:60"}, {59.9f, "0:59"},
                 {9.5f, "0:09"},   {0.4f, "0:00"},   {0.0f, ""}};
    for (const auto& k : cases) EXPECT_EQ(c->TimeFormatter(k.seconds), k.shown) << k.seconds;
}

// The winner by points; equal points are a tie that the contest answers with extra time. A computer
// winner loses the level, a human winner is remembered with the points.
TEST_F(BeerContest, TheResultGoesToTheMorePointsAndATieIsNoResult) {
    const struct {
        int q, o;
        bool decided, gameOver;
        Anim quabFigure, orvanelFigure;
    } cases[] = {{5, 3, true, false, Anim::SUCCESS, Anim::FAIL},
                 {2, 7, true, true, Anim::FAIL, Anim::SUCCESS},
                 {4, 4, false, false, Anim::IDLE, Anim::IDLE},
                 {0, 0, false, false, Anim::IDLE, Anim::IDLE}};
    for (const auto& k : cases) {
        Track* q = Lane("QuabLane", human);
        Track* o = Lane("OrvanelLane", cpu);
        MGBeerSausages* c = Contest(q, o);
        c->Initialize();
        q->points = k.q;
        o->points = k.o;
        EXPECT_EQ(c->CalculateResult(), k.decided) << k.q << ":" << k.o;
        EXPECT_EQ(c->_isGameOver, k.gameOver) << k.q << ":" << k.o;
        EXPECT_EQ(q->animDirector->status, k.quabFigure) << k.q << ":" << k.o;
        EXPECT_EQ(o->animDirector->status, k.orvanelFigure) << k.q << ":" << k.o;
        if (k.decided && !k.gameOver) {
            EXPECT_EQ(MGBeerSausages::winner(), human);
            EXPECT_EQ(c->_quabPoints, k.q);
        }
        for (eng::Component* x :
             {static_cast<eng::Component*>(q), static_cast<eng::Component*>(o), static_cast<eng::Component*>(c)})
            eng::Destroy(x->gameObject());
        Step(1);
    }
}

// Equal points when the time runs out give 30 s more, as often as they stay equal.
TEST_F(BeerContest, EqualPointsGiveThirtySecondsMoreEachTime) {
    Track* q = Lane("QuabLane", human, 4, 2, false);
    Track* o = Lane("OrvanelLane", cpu, 4, 2, false);
    MGBeerSausages* c = Contest(q, o);
    c->timeout = 2.0f;
    c->Execute();
    ASSERT_TRUE(StepUntil([&] { return c->status == MGBeerSausages::StatusMG::CONTEST; }, 60 * 20));
    for (int tie = 0; tie < 2; ++tie) {
        ASSERT_TRUE(StepUntil([&] { return c->_time > 20.0f; }, 60 * 40)) << "tie " << tie;
        EXPECT_NEAR(c->_time, 30.0f, 0.05f);
        EXPECT_EQ(c->status, MGBeerSausages::StatusMG::CONTEST);
        c->_time = 0.5f;  // on to the next end of time
    }
    EXPECT_NE(Current(), "TR_CHECK") << "no exit while the points are equal";
}

// A human lane: the right push while the symbol is in the ok-area scores and speeds up; a wrong, early
// or held push costs a point, which never goes below zero; bites come on hits 1, 4, 7.
TEST_F(BeerContest, ALaneJudgesEachPushOnce) {
    Track* t = Lane("QuabLane", human);
    t->Initialize();
    t->status = Track::STATUS::EATING;
    const struct {
        Input symbol, pushed;
        float height;
        int points;
    } cases[] = {
        {Input::Up, Input::Up, 3.0f, 1},       // inside the area
        {Input::Left, Input::Right, 3.0f, 0},  // wrong direction
        {Input::Down, Input::Down, 6.0f, 0},   // early: above the area, and 0 stays 0
        {Input::Right, Input::Right, 3.0f, 1}, {Input::Down, Input::Down, 2.5f, 2},
    };
    for (const auto& k : cases) {
        Symbol(t, k.symbol, k.height);
        Give(t, human, Stick(k.pushed));
        Give(t, human, {});  // the stick back at rest
        EXPECT_EQ(t->points, k.points) << zot::MGBeerSausagesSymbol::InputName(k.symbol) << " at " << k.height;
        EXPECT_TRUE(t->symbols.empty());
    }
    EXPECT_NEAR(t->currentSpeed, t->startSpeed + 3 * t->incSpeed, 1e-5f);

    // A push held from the last symbol judges nothing; released and pushed again it judges one.
    Symbol(t, Input::Up, 3.0f);
    Give(t, human, Stick(Input::Up));
    Symbol(t, Input::Up, 3.5f);
    Give(t, human, Stick(Input::Up));
    EXPECT_EQ(t->symbols.size(), 1u) << "the held stick judged only the first";
    Give(t, human, {});
    Give(t, human, Stick(Input::Up));
    EXPECT_TRUE(t->symbols.empty());

    // A release made while the lane was empty counts: the next push judges the next symbol.
    Give(t, human, Stick(Input::Up));
    Give(t, human, {});
    Symbol(t, Input::Up, 3.0f);
    const int hits = t->numSuccess;
    Give(t, human, Stick(Input::Up));
    EXPECT_EQ(t->numSuccess, hits + 1);

    // An action press for an arrow is a miss; presses with nothing on the lane do nothing.
    Symbol(t, Input::Left, 3.0f);
    const int before = t->points;
    Give(t, human, {}, BS::DOWN);
    EXPECT_EQ(t->points, before - 1);
    Give(t, human, {}, BS::DOWN);
    EXPECT_EQ(t->points, before - 1);
}

// The player sees his lane while the contest runs: the symbol's input lit only while the symbol lies inside
// the ok-area, not above it nor below, and the lane shut while the hero drinks. The computer's lane is seen
// as no player's.
TEST_F(BeerContest, TheLaneIsSeenWithTheInputLitInsideItsArea) {
    Track* t = Lane("QuabLane", human);
    Track* c = Lane("OrvanelLane", cpu);
    t->Initialize();
    const auto seen = [&](zot::Character* hero) -> std::optional<zot::PlayerView::Lane> {
        for (const zot::PlayerView::Lane& l : zot::PlayerView::Read().lanes)
            if (l.hero == hero->InstanceId()) return l;
        return std::nullopt;
    };
    EXPECT_FALSE(seen(human)) << "no lane before the contest";
    t->status = c->status = Track::STATUS::EATING;
    ASSERT_TRUE(seen(cpu));
    EXPECT_EQ(seen(cpu)->player, -1);
    Symbol(t, Input::Up, 6.0f);
    zot::MGBeerSausagesSymbol* s = t->currentSymbol.Get();
    const std::uint64_t first = s->InstanceId();
    const struct {
        float height;
        Track::STATUS status;
        bool open;
        const char* lit;
    } cases[] = {{6.0f, Track::STATUS::EATING, true, ""},
                 {3.0f, Track::STATUS::EATING, true, "Up"},
                 {1.0f, Track::STATUS::EATING, true, ""},
                 {3.0f, Track::STATUS::DRINKING, false, ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.height);
        s->transform()->SetPosition({0, k.height, 0});
        t->status = k.status;
        const std::optional<zot::PlayerView::Lane> lane = seen(human);
        ASSERT_TRUE(lane);
        EXPECT_GE(lane->player, 0);
        EXPECT_EQ(lane->open, k.open);
        EXPECT_EQ(lane->lit, k.lit);
        EXPECT_EQ(lane->symbol, *k.lit ? first : 0u);
    }
    // The next symbol asking the same is another symbol.
    t->status = Track::STATUS::EATING;
    s->transform()->SetPosition({0, 3.0f, 0});
    Give(t, human, Stick(Input::Up));
    Give(t, human, {});
    Symbol(t, Input::Up, 3.0f);
    ASSERT_TRUE(seen(human));
    EXPECT_EQ(seen(human)->lit, "Up");
    EXPECT_NE(seen(human)->symbol, first);
}

// With three hits per bite the figure is asked to bite on hits 1, 4 and 7; a miss does not reset the count.
TEST_F(BeerContest, EveryThirdHitAsksForABite) {
    Track* t = Lane("QuabLane", human);
    t->Initialize();
    t->status = Track::STATUS::EATING;
    std::string bites;
    for (int hit = 1; hit <= 7; ++hit) {
        if (hit == 3) {
            Symbol(t, Input::Left, 3.0f);
            Give(t, human, Stick(Input::Right));  // a miss between the hits
            Give(t, human, {});
        }
        Symbol(t, Input::Up, 3.0f);
        Give(t, human, Stick(Input::Up));
        Give(t, human, {});
        if (t->animDirector->D_eatOk) bites += std::to_string(hit);
        t->animDirector->D_eatOk = false;
    }
    EXPECT_EQ(bites, "147");
}

TEST_F(BeerContest, ASymbolReachingTheEndCostsAPointOnlyWhileEating) {
    Track* t = Lane("QuabLane", human);
    t->Initialize();
    for (const auto& [phase, lost] : {std::pair{Track::STATUS::EATING, 1}, std::pair{Track::STATUS::DRINKING, 0}}) {
        t->status = Track::STATUS::EATING;
        t->numSuccess = 3;
        t->numFail = t->numExpired = 0;
        t->UpdatePoints();
        Symbol(t, Input::Up, 0.1f);
        t->status = phase;
        t->currentSpeed = 1.0f;
        t->minSpeed = 0.0f;
        Step(10);
        EXPECT_TRUE(t->symbols.empty());
        EXPECT_EQ(t->points, 3 - lost);
    }
}

// The computer drinks once its speed passes its threshold, for its drawn time or until its speed falls
// to the minimum, and earns a point per second of drinking.
TEST_F(BeerContest, TheComputerDrinksUntilItsTimeOrItsMinimumSpeed) {
    const struct {
        float drinkTime, recup;
        float expectedSeconds;
    } cases[] = {{3.0f, 1.0f, 3.0f},    // 0.8 -> 0.65 in 3 s: the time ends it
                 {6.0f, 20.0f, 0.6f}};  // 20 x 0.05 = 1 per second: from 0.8 to 0.2 in 0.6 s
    for (const auto& k : cases) {
        Track* t = Lane("OrvanelLane", cpu, 100.0f, -100.0f, false);
        t->Initialize();
        t->status = Track::STATUS::EATING;
        t->enableAI = true;
        t->AI_MinTimeDrink = t->AI_MaxTimeDrink = k.drinkTime;
        t->drinkRecupMultiplier = k.recup;
        t->currentSpeed = 0.8f;
        Step(1);
        ASSERT_EQ(t->status, Track::STATUS::DRINKING);
        EXPECT_TRUE(t->animDirector->D_drink || t->animDirector->status != Anim::IDLE);
        int frames = 0;
        while (t->status == Track::STATUS::DRINKING && frames < 60 * 10) {
            Step(1);
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0f, k.expectedSeconds, 0.1f) << k.recup;
        EXPECT_EQ(t->points, static_cast<int>(k.expectedSeconds - 0.05f)) << "one point per second past each second";
        if (k.recup > 1.0f) {
            EXPECT_FLOAT_EQ(t->currentSpeed, t->minSpeed);
        }
        eng::Destroy(t->gameObject());
        Step(1);
    }
}

// The computer answers each symbol as it passes its drawn height: an ok-area wider than its error band
// makes every answer a hit.
TEST_F(BeerContest, TheComputerHitsEverySymbolWhenItsBandFitsTheArea) {
    Track* t = Lane("OrvanelLane", cpu, 9.0f, 1.0f);
    t->Initialize();
    t->status = Track::STATUS::EATING;
    t->AI_ErrorMargin = 1.0f;
    t->AI_MaxSpeedBeforeDrink = 100.0f;
    Seconds(20.0f);
    EXPECT_GT(t->numSuccess, 5);
    EXPECT_EQ(t->numFail, 0);
    EXPECT_EQ(t->numExpired, 0);
}

// A whole contest: a player who answers every symbol in the ok-area beats a computer lane that shows
// nothing, and the level goes on by the success exit about 6 s after the time ran out with the points
// on the hero's score.
TEST_F(BeerContest, WonAgainstTheComputerTheLevelGoesOnWithThePoints) {
    Track* q = Lane("QuabLane", human, 4, 2);
    Track* o = Lane("OrvanelLane", cpu, 4, 2, false);
    MGBeerSausages* c = Contest(q, o);
    c->timeout = 20.0f;
    const float scoreBefore = Score(human);
    c->Execute();
    int frames = 0;
    bool ended = false;
    while (frames++ < 60 * 60 && Current() != "TR_CHECK") {
        if (c->status == MGBeerSausages::StatusMG::CONTEST && q->SymbolInSuccessArea()) {
            Give(q, human, Stick(q->currentSymbol->input));
        } else {
            Give(q, human, {});
        }
        if (!ended && c->_time < 0.0f) ended = true;
        Step(1);
    }
    EXPECT_EQ(Current(), "TR_CHECK");
    EXPECT_GT(c->_quabPoints, 5);
    EXPECT_EQ(MGBeerSausages::winner(), human);
    EXPECT_GE(Score(human), scoreBefore + 100.0f * static_cast<float>(c->_quabPoints))
        << "the hero's score grew by its track points";
    EXPECT_FALSE(zot::LevelManager::instance()->isGameOver());
}

// A player who does nothing loses to a computer lane whose every answer hits: game over 4 s after the
// time ran out, and the level never goes on.
TEST_F(BeerContest, LostToTheComputerTheLevelIsOver) {
    Track* q = Lane("QuabLane", human, 4, 2);
    Track* o = Lane("OrvanelLane", cpu, 9, 1);
    o->AI_ErrorMargin = 1.0f;
    MGBeerSausages* c = Contest(q, o);
    c->timeout = 15.0f;
    c->Execute();
    ASSERT_TRUE(StepUntil([&] { return c->_isGameOver; }, 60 * 40));
    EXPECT_EQ(q->points, 0);
    EXPECT_GT(o->points, 0);
    Seconds(3.8f);
    EXPECT_FALSE(zot::LevelManager::instance()->isGameOver());
    Seconds(0.4f);
    EXPECT_TRUE(zot::LevelManager::instance()->isGameOver());
    Seconds(4.0f);
    EXPECT_NE(Current(), "TR_CHECK");
    EXPECT_EQ(MGBeerSausages::winner(), nullptr);
}

// The images of a touch button, as they are now.
struct ButtonLooks {
    zot::MultiTouchButton* button;
    eng::PlainSprite *off, *on;
    eng::Vec3 home, size;
    eng::Color color;
    int offImage, onImage;
};
ButtonLooks Looks(const char* name) {
    zot::MultiTouchButton* b = zot::MobileInputManager::instance()->mobileMultiTouchButtons->Find(name);
    auto* off = b->transform()->Find("Off")->gameObject()->GetComponent<eng::PlainSprite>();
    auto* on = b->transform()->Find("On")->gameObject()->GetComponent<eng::PlainSprite>();
    return {b,
            off,
            on,
            b->transform()->position(),
            off->transform()->localScale(),
            off->color(),
            off->sprite().id,
            on->sprite().id};
}

// A lane's drink prompt and drink button beside the hero, and its drink button pictures: those of "Jump",
// whose own pictures, swapped, stand for the green button's.
void DrinkButtons(Track* lane, const ButtonLooks& jump, const eng::Color& green = {0.2f, 1.0f, 0.3f, 1.0f}) {
    auto symbol = [&](const char* name, eng::Vec3 at) {
        eng::GameObject* go = eng::GameObject::Create(name, lane->transform());
        go->transform()->SetPosition(lane->player->transform()->position() + at);
        return go->AddComponent<zot::MGBeerSausagesSymbol>();
    };
    lane->symbolDrinkStatic = symbol("DrinkPrompt", {2, 3, 0});
    lane->symbolDrinkDynamic = symbol("DrinkButton", {-2, 3, 0});
    lane->YBtnSpriteRendererUp = jump.off;
    lane->YBtnSpriteRendererDown = jump.on;
    lane->GreenBntSpriteRendererUp = jump.on;
    lane->GreenBtnSpriteRendererDown = jump.off;
    lane->GreenColor = green;
}

// Played by touch, the drink is the "Jump" button: in the highlight colour on the drink prompt while a
// drink may start (the hint shown over it changes nothing), in the green pictures and big on the drink
// button while the hero drinks, and back in its own looks and its own place when no drink may start.
TEST_F(BeerContest, PlayedByTouchTheDrinkButtonFollowsTheDrinkAndGoesBack) {
    ASSERT_NE(test::AddTouchControls(), nullptr);
    Step(2);
    const ButtonLooks jump = Looks("Jump");
    ASSERT_NE(jump.offImage, jump.onImage);
    const eng::Color green{0.2f, 1.0f, 0.3f, 1.0f};
    Track* t = Lane("QuabLane", human, 4, 2, false, [&](Track* lane) { DrinkButtons(lane, jump, green); });
    t->Initialize();
    t->status = Track::STATUS::EATING;
    t->animDirector->SetEnabled(false);    // the figure stays where the test puts it
    t->animDirector->status = Anim::CHEW;  // bitten since the last drink
    t->currentSpeed = 0.6f;
    Step(3);
    ASSERT_TRUE(t->symbolDrinkStatic->gameObject()->activeSelf()) << "a drink may start";
    EXPECT_EQ(jump.button->sceneObjectTransform.Get(), t->symbolDrinkStatic->transform()) << "on the prompt";
    EXPECT_GT((jump.button->transform()->position() - jump.home).Length(), 1.0f);
    EXPECT_TRUE(jump.button->gameObject()->activeInHierarchy());
    EXPECT_EQ(jump.off->color().b, green.b);
    EXPECT_EQ(jump.on->color().b, green.b);
    EXPECT_EQ(jump.off->sprite().id, jump.offImage) << "its own pictures";
    t->errorCounterDrinkText = 3;  // misses enough for the hint, which lights the button again
    Step(2);
    ASSERT_TRUE(t->_showingDrinkText);

    auto play = [&](float seconds) {  // the player's frames, no button pressed
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Give(t, human, {});
            Step(1);
        }
    };
    t->StartDrink();
    ASSERT_EQ(t->status, Track::STATUS::DRINKING);
    play(0.3f);
    EXPECT_EQ(jump.button->sceneObjectTransform.Get(), t->symbolDrinkDynamic->transform()) << "on the drink button";
    EXPECT_EQ(jump.off->sprite().id, jump.onImage) << "in the green pictures";
    EXPECT_EQ(jump.on->sprite().id, jump.offImage);
    EXPECT_NEAR(jump.off->transform()->localScale().x, jump.size.x * 4.0f / 1.1f, 1e-4f) << "big";
    EXPECT_EQ(jump.off->color().b, green.b);

    t->animDirector->status = Anim::IDLE;  // the drink over, the figure must bite before the next
    play(2.2f);                            // no press: the drink ends
    ASSERT_EQ(t->status, Track::STATUS::EATING);
    Step(2);
    EXPECT_EQ(jump.button->sceneObjectTransform.Get(), nullptr);
    EXPECT_LT((jump.button->transform()->position() - jump.home).Length(), 0.01f) << "back in its place";
    EXPECT_EQ(jump.off->sprite().id, jump.offImage);
    EXPECT_EQ(jump.on->sprite().id, jump.onImage);
    EXPECT_NEAR(jump.off->transform()->localScale().x, jump.size.x, 1e-4f);
    EXPECT_NEAR(jump.on->transform()->localScale().x, jump.size.x, 1e-4f);
    EXPECT_EQ(jump.off->color().b, jump.color.b);
    EXPECT_EQ(jump.on->color().b, jump.color.b);
}

// A contest played by touch: the drink button's pictures alternate while it runs; once it starts the
// action buttons stand on the spots beside the human's lane, that side's panel is up and the button
// pictures are opaque; after the result every button is back in its place with the panels gone.
TEST_F(BeerContest, PlayedByTouchTheContestLaysTheButtonsBesideTheHumansLane) {
    ASSERT_NE(test::AddTouchControls(), nullptr);
    Step(2);
    const ButtonLooks fire[] = {Looks("Fire1"), Looks("Fire2"), Looks("Fire3")};
    const ButtonLooks jump = Looks("Jump");
    Track* q = Lane("QuabLane", human, 4, 2, true, [&](Track* lane) { DrinkButtons(lane, jump); });
    Track* o = Lane("OrvanelLane", cpu, 4, 2, false);
    MGBeerSausages* c = Contest(q, o);
    auto spot = [](const char* name, float x) {
        eng::Transform* t = eng::GameObject::Create(name)->transform();
        t->SetPosition({x, -200, 0});
        return t;
    };
    c->btnAref_Q = spot("A_Q", 300);
    c->btnBref_Q = spot("B_Q", 380);
    c->btnXref_Q = spot("X_Q", 460);
    c->btnAref_O = spot("A_O", -300);
    c->btnBref_O = spot("B_O", -380);
    c->btnXref_O = spot("X_O", -460);
    c->mobileQuabBackground = eng::GameObject::Create("QuabPanel");
    c->mobileOrvanelBackground = eng::GameObject::Create("OrvanelPanel");
    c->mobileQuabBackground->SetActive(false);
    c->mobileOrvanelBackground->SetActive(false);
    auto* picture = eng::GameObject::Create("Picture")->AddComponent<eng::PlainSprite>();
    picture->SetColor({1, 1, 1, 0.25f});
    c->btnSprites.emplace_back(picture);
    c->drinkBtnAnim = jump.button->GetComponent<zot::MobileButtonsAnim>();
    c->timeout = 8.0f;
    c->Execute();
    EXPECT_EQ(c->drinkBtnAnim->frequencyUpDown, 16.0f);
    ASSERT_TRUE(StepUntil([&] { return c->status == MGBeerSausages::StatusMG::CONTEST; }, 60 * 20));
    Step(2);
    const eng::Transform* spots[] = {c->btnAref_Q.Get(), c->btnBref_Q.Get(), c->btnXref_Q.Get()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT((fire[i].button->transform()->position() - spots[i]->position()).Length(), 0.01f)
            << fire[i].button->ButtonName;
        EXPECT_TRUE(fire[i].button->gameObject()->activeInHierarchy()) << fire[i].button->ButtonName;
    }
    EXPECT_TRUE(c->mobileQuabBackground->activeSelf()) << "the human's side";
    EXPECT_FALSE(c->mobileOrvanelBackground->activeSelf());
    EXPECT_EQ(picture->color().a, 1.0f);

    // Once the hero may drink, a finger on the drink button where it stands, on the prompt, drinks.
    q->animDirector->SetEnabled(false);
    q->animDirector->status = Anim::CHEW;  // bitten since the last drink
    q->currentSpeed = 0.6f;
    ASSERT_TRUE(StepUntil([&] { return q->currentSymbol != nullptr; }, 60 * 5));
    Step(2);
    ASSERT_EQ(jump.button->sceneObjectTransform.Get(), q->symbolDrinkStatic->transform());
    const eng::Vec2 drink = test::ScreenOf("Jump");
    ASSERT_TRUE(test::Finger(5, "down", drink));
    Step(1);
    EXPECT_EQ(q->status, Track::STATUS::DRINKING) << "the finger drinks";
    ASSERT_TRUE(test::Finger(5, "up", drink));
    Step(1);

    for (int frames = 0; frames < 60 * 40 && Current() != "TR_CHECK"; ++frames) {
        if (c->status == MGBeerSausages::StatusMG::CONTEST && q->SymbolInSuccessArea())
            Give(q, human, Stick(q->currentSymbol->input));
        else Give(q, human, {});
        Step(1);
    }
    ASSERT_EQ(Current(), "TR_CHECK") << "the human won";
    Step(2);
    for (const ButtonLooks& b : fire)
        EXPECT_LT((b.button->transform()->position() - b.home).Length(), 0.01f) << b.button->ButtonName;
    EXPECT_LT((jump.button->transform()->position() - jump.home).Length(), 0.01f);
    EXPECT_FALSE(c->mobileQuabBackground->activeSelf());
    EXPECT_EQ(c->drinkBtnAnim->frequencyUpDown, 0.0f);
}

}  // namespace
