// The market's climbing script for the computer partner, phase by phase: walk to the breakable platform
// and hit it until it gives way, climb onto it, hit the activator until the long ladder is down; the
// other route walks to the long ladder once it is down and climbs it; each route switches its object
// off when it is done.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/ClimbRig.h"
#include "game/DelegateLevel.h"
#include "game/core/Game.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/LadderItem.h"
#include "game/levels/setpieces/market/LVL02_MARKET_AI.h"

namespace {

using eng::Vec3;
using P = zot::LVL02_MARKET_AI::PHASE;
using BS = zot::InputState::ButtonState;

// Gives the tests things that can be struck. The partner is placed and the script called directly,
// so the checks read what it asks of the input, not what the character then does.
class MarketClimbScript : public test::DelegateLevel {
protected:
    // Makes an object that can be struck, with a collider beside the device. The collider matters:
    // the table below switches it off to stand for a platform that gave way or an activator that
    // has done its work.
    template <class T>
    static T* Struck(const char* name, const Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<eng::BoxCollider>();
        return go->AddComponent<T>();
    }
};

TEST_F(MarketClimbScript, EachPhaseWalksHitsOrClimbsAndTheRouteEndsItself) {
    // The x positions set the distances in the table: the partner walks at x 0, six short of the
    // platform, and hits at x 4, two short of it.
    auto* platform = Struck<zot::ActivatorByAttack>("Platform", {6, 0, 0});
    auto* activator = Struck<zot::ActivatorByAttack_TelescopingLadder>("LadderActivator", {10, 3, 0});
    eng::GameObject* ladderObject = eng::GameObject::Create("LongLadder");
    auto* ladder = ladderObject->AddComponent<zot::LadderItem>();
    // The roof at height 6 is the mark for the end of the climb; the last row puts the partner at
    // 7, just above it.
    ladder->roof = test::ClimbRig::Point("Roof", ladderObject, {0, 6, 0});
    // Each row sets up one moment of the script, runs a single call and lists all that should come
    // of it. Rows do not build on each other, so one can be added or moved freely.
    struct Case {
        const char* what;
        P from;
        Vec3 at;
        // The first two say whether the colliders of the platform and the activator are on, the
        // third whether the activator's object is active at all. The row that takes the long
        // ladder has the activator both without its collider and hidden.
        bool platformStands, activatorStands, activatorShown;
        Vec3 stick;
        bool attack, grab;
        // The phase after one call. A change of phase can come with no input in the same call:
        // when the platform gave way, the row expects the next phase, an idle stick and no button.
        P to;
        // Whether the route object above the script is still active afterwards. Finished routes
        // keep their last phase, so this is the only sign of the end.
        bool routeLive;
    } cases[] = {
        {"short of the platform: walks on",
         P::REACH_BREAKABLE_PLATFORM,
         {0, 0, 0},
         true,
         true,
         true,
         {1, 0, 0},
         false,
         false,
         P::REACH_BREAKABLE_PLATFORM,
         true},
        {"before it: hits it",
         P::REACH_BREAKABLE_PLATFORM,
         {4, 0, 0},
         true,
         true,
         true,
         {},
         true,
         false,
         P::REACH_BREAKABLE_PLATFORM,
         true},
        {"it gave way",
         P::REACH_BREAKABLE_PLATFORM,
         {4, 0, 0},
         false,
         true,
         true,
         {},
         false,
         false,
         P::O_CLIMB_PLATFORM,
         true},
        {"onto the platform",
         P::O_CLIMB_PLATFORM,
         {5, 0, 0},
         false,
         true,
         true,
         {1, 0, 0},
         false,
         true,
         P::O_CLIMB_PLATFORM,
         true},
        {"off the short ladder",
         P::O_CLIMB_LADDER,
         {7, 2, 0},
         false,
         true,
         true,
         {1, 0, 0},
         false,
         false,
         P::O_UNLOCK_LONG_LADDER,
         true},
        {"hits the activator",
         P::O_UNLOCK_LONG_LADDER,
         {9, 2, 0},
         false,
         true,
         true,
         {},
         true,
         false,
         P::O_UNLOCK_LONG_LADDER,
         true},
        {"the long ladder is down: done",
         P::O_UNLOCK_LONG_LADDER,
         {9, 2, 0},
         false,
         false,
         true,
         {},
         false,
         false,
         P::O_UNLOCK_LONG_LADDER,
         false},
        {"short of the long ladder",
         P::Q_REACH_LADDER,
         {8, 0, 0},
         false,
         true,
         true,
         {1, 0, 0},
         false,
         false,
         P::Q_REACH_LADDER,
         true},
        {"there, the ladder still up: waits",
         P::Q_REACH_LADDER,
         {11, 0, 0},
         false,
         true,
         true,
         {},
         false,
         false,
         P::Q_REACH_LADDER,
         true},
        {"there, the ladder down: takes it",
         P::Q_REACH_LADDER,
         {11, 0, 0},
         false,
         false,
         false,
         {},
         false,
         true,
         P::Q_CLIMB_LADDER,
         true},
        {"above its roof: done",
         P::Q_CLIMB_LADDER,
         {11, 7, 0},
         false,
         false,
         false,
         {},
         false,
         false,
         P::Q_CLIMB_LADDER,
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        platform->GetComponent<eng::Collider>()->SetEnabled(k.platformStands);
        activator->GetComponent<eng::Collider>()->SetEnabled(k.activatorStands);
        activator->gameObject()->SetActive(k.activatorShown);
        // A new route for each row, because a finished one has switched itself off and would spoil
        // the rows after it.
        eng::GameObject* route = eng::GameObject::Create("Route");
        eng::GameObject* script = eng::GameObject::Create("Script");
        // The script has to sit under the route: at the end it is this parent that goes inactive,
        // and the check at the foot of the loop reads it.
        script->transform()->SetParent(route->transform());
        auto* d = script->AddComponent<zot::LVL02_MARKET_AI>();
        d->breakablePlatform = platform;
        d->ladderActivator = activator;
        // The short ladder is left unset in this table. The row that climbs onto the platform
        // therefore expects a plain walk to the right with grab held, not a path to a ladder's
        // foot.
        d->longLadder = ladder;
        d->phase = k.from;
        d->_t = 1.0f;  // a blow is due
        Place(orvanel, k.at);
        // He starts facing left, so facing right after a blow proves that the script turned him.
        orvanel->SetDirection({-1, 0, 0});
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_EQ(d->ProcessAIPhase(ctx), 0);
        test::ExpectVec3(ctx.inputState.moveVector, k.stick);
        // Compared in both directions: rows without a blow also fail if the script presses attack.
        EXPECT_EQ(ctx.inputState.attack0 == BS::DOWN, k.attack);
        if (k.attack) {
            EXPECT_GT(orvanel->direction().x, 0.5f) << "it hits facing right";
        }
        EXPECT_EQ(ctx.inputState.grab == BS::DOWN, k.grab);
        EXPECT_EQ(d->phase, k.to);
        EXPECT_EQ(route->activeSelf(), k.routeLive);
    }
}

// The square's fight may leave the partner beyond the platform when his route begins.
TEST_F(MarketClimbScript, APartnerBeyondThePlatformWalksBackAndHitsItFacingLeft) {
    auto* platform = Struck<zot::ActivatorByAttack>("Platform", {6, 0, 0});
    // The phase is not set here, so the script runs from the one it starts in. The last check
    // expects that to be the walk to the platform.
    auto* d = Make<zot::LVL02_MARKET_AI>();
    d->breakablePlatform = platform;
    // The mirror of the table's first two rows: at x 12 he is six beyond the platform and walks
    // left, at x 8 he is two beyond it and hits.
    for (const auto& [at, stick, attack] :
         {std::tuple{Vec3{12, 0, 0}, Vec3{-1, 0, 0}, false}, std::tuple{Vec3{8, 0, 0}, Vec3{}, true}}) {
        SCOPED_TRACE(at.x);
        d->_t = 1.0f;  // a blow is due
        Place(orvanel, at);
        // Facing right, away from the platform, so that the blow has to turn him round first.
        orvanel->SetDirection({1, 0, 0});
        zot::AIContext& ctx = Ctx(orvanel);
        d->ProcessAIPhase(ctx);
        test::ExpectVec3(ctx.inputState.moveVector, stick);
        EXPECT_EQ(ctx.inputState.attack0 == BS::DOWN, attack);
        if (attack) {
            EXPECT_LT(orvanel->direction().x, -0.5f) << "it hits facing the platform";
        }
        EXPECT_EQ(d->phase, P::REACH_BREAKABLE_PLATFORM);
    }
}

// The fight may leave the partner beside the warehouse, deeper than the short ladder reaches, or past
// it: he makes for its foot, and walks straight on into it from in front of it.
TEST_F(MarketClimbScript, OntoThePlatformThePartnerMakesForTheShortLaddersFoot) {
    eng::GameObject* ladderObject = eng::GameObject::Create("ShortLadder");
    ladderObject->transform()->SetPosition({8, 0, 0.3f});
    auto* ladder = ladderObject->AddComponent<zot::LadderItem>();
    // The foot is a point of its own, and the walk aims at it. It lies at (8, 0, 0.3) in the
    // world, as the expected directions below show.
    ladder->interactionPoints = {test::ClimbRig::Point("Foot", ladderObject, {8, 0, 0.3f})};
    auto* d = Make<zot::LVL02_MARKET_AI>();
    d->shortLadder = ladder;
    // The length of each part of a diagonal stick: from (6, 2.3) the foot is 2 to the right and 2
    // nearer, and the move is expected at length 1, not 2.8.
    const float r = 1.0f / std::sqrt(2.0f);
    // From (5, 0) the foot is 3 to the right and 0.3 deeper, yet the stick is expected to point
    // purely right: so small a gap in depth is not steered for. The other three start beside the
    // foot, in front of it in depth, and past it.
    for (const auto& [at, stick] :
         {std::tuple{Vec3{5, 0, 0}, Vec3{1, 0, 0}}, std::tuple{Vec3{6, 0, 2.3f}, Vec3{r, 0, -r}},
          std::tuple{Vec3{8, 0, -1.7f}, Vec3{0, 0, 1}}, std::tuple{Vec3{11, 0, 0.3f}, Vec3{-1, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.z);
        d->phase = P::O_CLIMB_PLATFORM;
        Place(orvanel, at);
        zot::AIContext& ctx = Ctx(orvanel);
        d->ProcessAIPhase(ctx);
        test::ExpectVec3(ctx.inputState.moveVector, stick);
        // Grab is held from every side, also while he is still on his way, so the climb can begin
        // as soon as he touches the ladder.
        EXPECT_EQ(ctx.inputState.grab, BS::DOWN);
        EXPECT_EQ(d->phase, P::O_CLIMB_PLATFORM);
    }
}

TEST_F(MarketClimbScript, BlowsComeAboutEveryFourTenthsOfASecond) {
    auto* platform = Struck<zot::ActivatorByAttack>("Platform", {6, 0, 0});
    auto* d = Make<zot::LVL02_MARKET_AI>();
    d->breakablePlatform = platform;
    // Two short of the platform he is already in reach, so no frame goes into walking. The
    // platform's collider stays on, which keeps the script in its hitting phase throughout.
    Place(orvanel, {4, 0, 0});
    int blows = 0;
    for (int frame = 0; frame < 120; ++frame) {
        zot::AIContext& ctx = Ctx(orvanel);
        // The full ProcessAI is called here, and the timer is not set by hand as in the tests
        // above: the pause between blows has to come from the script itself.
        d->ProcessAI(ctx);
        blows += ctx.inputState.attack0 == BS::DOWN;
        Step();
    }
    // At sixty steps a second this is 2 seconds, and with a pause of about 0.4 that makes 5 blows.
    // The tolerance of 1 covers whether the first blow comes at once or after a full pause.
    const float seconds = 120.0f * zot::Game::deltaTime();
    EXPECT_NEAR(blows, seconds / zot::LVL02_MARKET_AI::kAttackCooldown, 1.0f);
}

}  // namespace
