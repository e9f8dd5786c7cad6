// The bowling hall's bartender, who turns his head after the heavy hero, and the pool player, who plays
// his shots only from the two ends of the table with the cue out of his hand meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/setpieces/bowling/LVL07_BOWLING_Bystanders.h"
#include "tests/game/GameLevel.h"
#include "tests/game/RandomPin.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::LVL07_BOWLING_Bartender;
using zot::LVL07_BOWLING_PoolPlayer;

// Drives the bartender and the pool player frame by frame inside a loaded level and judges them by
// what shows: clip names, active flags, scale and facing. Each test builds its character by hand,
// inactive, fills in the component's fields and only then activates it, so that nothing runs on
// half-set fields. A random draw the character makes is pinned before activation, which decides
// the spot he goes to.
class BowlingBystanders : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
    }
    // All the clips loop, so none runs out by itself in the seconds a test steps through; a change
    // of clip comes from the character.
    static std::vector<test::ClipSpec> Clips(std::initializer_list<const char*> names) {
        std::vector<test::ClipSpec> out;
        for (const char* n : names) out.push_back({n, 4, eng::ClipWrapMode::Loop});
        return out;
    }
    // Gives an empty name when no clip is current, so a check fails with a readable message
    // instead of following a null clip.
    static std::string Clip(const eng::SpriteAnimator* a) { return a->currentClip() ? a->currentClip()->name : ""; }
    // Converts at 60 frames a second; the added half rounds to the nearest frame before the cast
    // cuts, so 1.1 s gives 66 frames even if the product falls just short.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    test::GameLevel level;
};

TEST_F(BowlingBystanders, TheBartenderTurnsHisHeadAfterTheHeavyHeroWithinASecond) {
    eng::GameObject* go = eng::GameObject::Create("Bartender");
    go->SetActive(false);
    go->transform()->SetPosition({10, 0, 0});
    auto* b = go->AddComponent<LVL07_BOWLING_Bartender>();
    auto* counter =
        test::AnimatorWithClips(eng::GameObject::Create("Counter", go->transform()),
                                Clips({"Bartender_idle", "Bartender_idleFlipHead", "Bartender_hide_intro-outro"}));
    b->animator = counter;
    b->hands = eng::GameObject::Create("Hands", go->transform());
    b->legs = eng::GameObject::Create("Legs", go->transform());
    eng::Transform* hero = eng::GameObject::Create("Hero")->transform();
    // Four units to the right of the bartender, who stands at x = 10.
    hero->SetPosition({14, 0, 0});
    b->quab = hero;
    go->SetActive(true);
    Seconds(0.2f);
    EXPECT_EQ(Clip(counter), "Bartender_idle") << "the hero to his right";
    EXPECT_FALSE(b->hands->activeSelf()) << "his hands show only while he hides";
    EXPECT_FALSE(b->legs->activeSelf());
    struct Case {
        float heroX;
        const char* clip;
    };
    // The hero starts at 14, so the first case takes him across to the left and the second back
    // again: both turns of the head are seen.
    for (const Case c : {Case{4, "Bartender_idleFlipHead"}, Case{14, "Bartender_idle"}}) {
        hero->SetPosition({c.heroX, 0, 0});
        // The second allowed for the turn, with a tenth to spare.
        Seconds(1.1f);
        EXPECT_EQ(Clip(counter), c.clip) << c.heroX;
        EXPECT_TRUE(counter->gameObject()->activeSelf());
    }
}

TEST_F(BowlingBystanders, ThePoolPlayerShootsOnlyFromTheTableEndsWithTheCueOutOfHisHand) {
    struct Case {
        int spot;
        bool shoots;
    };
    for (const Case c : {Case{0, true}, Case{5, true}, Case{1, false}, Case{4, false}}) {
        eng::GameObject* go = eng::GameObject::Create("PoolPlayer");
        go->SetActive(false);
        auto* p = go->AddComponent<LVL07_BOWLING_PoolPlayer>();
        p->animator = test::AnimatorWithClips(
            eng::GameObject::Create("Sprite", go->transform()),
            Clips({"PoolPlayer_walk", "PoolPlayer_idle", "PoolPlayer_idleBack", "PoolPlayer_play_intro",
                   "PoolPlayer_play1", "PoolPlayer_play2", "PoolPlayer_play_outro"}));
        p->stick = eng::GameObject::Create("Cue", go->transform());
        // The spots get no position of their own and the player no agent: only the number of the
        // spot matters in this test.
        for (int i = 0; i < LVL07_BOWLING_PoolPlayer::kPositions; ++i)
            p->poolPositions.emplace_back(eng::GameObject::Create("Spot", go->transform())->transform());
        // Must come before the activation, as the player draws his first spot within the frame
        // stepped below.
        test::PinNextInt(0, LVL07_BOWLING_PoolPlayer::kPositions, c.spot);
        go->SetActive(true);
        Step(1);
        ASSERT_EQ(p->currentPos, c.spot);
        // Through the walk and the wait at the spot (up to 4.2 s), then the shot's start.
        bool hidden = false, played = false;
        // Both flags latch, so one frame is enough to set them. At the spots without a shot they
        // have to stay false through all 240 frames.
        for (int i = 0; i < 60 * 4; ++i) {
            Step(1);
            hidden = hidden || !p->stick->activeSelf();
            played = played || Clip(p->animator.Get()) == "PoolPlayer_play1";
        }
        EXPECT_EQ(hidden, c.shoots) << c.spot;
        EXPECT_EQ(played, c.shoots) << c.spot;
        // The sign of the x scale is the way he faces: 1 at spots 0 and 1, -1 at 4 and 5.
        EXPECT_EQ(p->animator->transform()->localScale().x, c.spot == 0 || c.spot == 1 ? 1.0f : -1.0f) << c.spot;
        if (c.shoots) {
            bool back = false;
            // The parts add up to 7.25 s, so 480 frames leave a margin; the loop ends on the first
            // frame that shows the cue again.
            for (int i = 0; i < 60 * 8 && !back; ++i) {  // the longest shot: 0.25 + 3.75 + 3 + 0.25 s
                Step(1);
                back = p->stick->activeSelf();
            }
            EXPECT_TRUE(back) << "the cue back in his hand after the shot";
            // Read on that same frame, so the idle clip has to be on by the time the cue returns.
            EXPECT_EQ(Clip(p->animator.Get()), "PoolPlayer_idle");
        }
        // The old player has to be gone before the next case, or he could take the number pinned
        // for his successor.
        eng::Destroy(go);
        Step(1);
    }
    struct Draw {
        int draw, spot;
    };
    // Draws beyond the ends are clamped, -2 to 0 and 7 to 5, while those in range stay as they
    // are.
    for (const Draw d : {Draw{-2, 0}, Draw{0, 0}, Draw{3, 3}, Draw{5, 5}, Draw{7, 5}})
        EXPECT_EQ(LVL07_BOWLING_PoolPlayer::NextPosition(d.draw), d.spot) << d.draw;
}

// He walks between the spots on the navigation mesh with the agent the scene gives him (which would turn
// its object towards where it goes): his picture stays square to the camera, facing by its scale only.
TEST_F(BowlingBystanders, ThePoolPlayerWalkingBetweenSpotsIsNeverTurnedEdgeOn) {
    eng::GameObject* floor = eng::GameObject::Create("Floor");
    // The box is one unit high, so lowering its centre by half puts the walkable top at y = 0, the
    // height of the player and the spots.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
    floor->AddComponent<eng::BoxCollider>()->SetSize({40, 1, 12});
    floor->AddComponent<eng::NavMeshSource>()->size = {40, 1, 12};
    // The mesh is rebuilt once the floor stands and before the agent is activated, so that he has
    // something to walk on.
    eng::Nav::InvalidateAll();
    ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));

    eng::GameObject* go = eng::GameObject::Create("PoolPlayer");
    go->SetActive(false);
    go->transform()->SetPosition({-6, 0, -3});
    auto* agent = go->AddComponent<eng::NavAgent>();
    agent->SetSpeed(2.5f);
    auto* p = go->AddComponent<LVL07_BOWLING_PoolPlayer>();
    p->agent = agent;
    p->animator = test::AnimatorWithClips(eng::GameObject::Create("Sprite", go->transform()),
                                          Clips({"PoolPlayer_walk", "PoolPlayer_idle", "PoolPlayer_idleBack"}));
    // The far spot lies across the table, ahead and to the side: the walk there is a diagonal.
    const eng::Vec3 spots[] = {{-6, 0, -3}, {-4, 0, -1.6f}, {0, 0, -1.6f}, {-4, 0, -4.4f}, {0, 0, 4}, {6, 0, 3}};
    for (const eng::Vec3& at : spots) {
        // Created without a parent, unlike in the test above: spots hung under the player would
        // move along with him.
        eng::Transform* t = eng::GameObject::Create("Spot")->transform();
        t->SetPosition(at);
        p->poolPositions.emplace_back(t);
    }
    // Spot 4 lies 6 units along x and 7 along z from the start, about 9.2 in all. An agent turning
    // its object that way would bring the forward x to about 0.65, far above the limit checked
    // below.
    test::PinNextInt(0, LVL07_BOWLING_PoolPlayer::kPositions, 4);
    go->SetActive(true);
    float turned = 0.0f, walked = 0.0f;
    eng::Vec3 last = go->transform()->position();
    for (int i = 0; i < 60 * 4; ++i) {
        Step(1);
        const eng::Vec3 f = go->transform()->forward();
        // Keeps the worst frame, so even a brief turn in the middle of the walk counts.
        turned = std::max(turned, std::abs(f.x));
        // Adds up the path frame by frame; without this a player who never set off would pass the
        // check on turning.
        walked += (go->transform()->position() - last).Length();
        last = go->transform()->position();
    }
    EXPECT_GT(walked, 3.0f) << "he walked towards the far spot";
    EXPECT_LT(turned, 1e-4f) << "turned about the vertical";
}

}  // namespace
