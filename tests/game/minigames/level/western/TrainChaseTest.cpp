// The ride after the train: the progress sums and the horses' and barrels' motion as tables, then the
// chase in frames: computer riders ride to the roof and the level goes on; a struck horse is knocked back
// and costs progress, and a horse out of hit points ends the game; a player's view shows the horses and
// the barrels rolling at them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/HeroesLevel.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/western/LVL_WESTERN_TrainAnim.h"
#include "game/minigames/level/western/Minigame_TRAINCHASE.h"
#include "game/minigames/level/western/TrainChaseRiders.h"
#include "support/SpriteClips.h"

namespace {

using zot::Minigame_TRAINCHASE;
using zot::LVL_TRAINCHASE::Horse;
using zot::LVL_TRAINCHASE::RollingBarrel;
using MS = Minigame_TRAINCHASE::MINIGAME_STATE;
using CONTROLLER = zot::Player::CONTROLLER;
using CHARACTER = zot::Player::CHARACTER;

// The gain runs from a quarter to three quarters of a point per second: the rows fit 0.5 + 0.25 *
// moveX, multiplied by dt.
TEST(TrainChaseRules, DifficultyProgressAndTrack) {
    EXPECT_FLOAT_EQ(Minigame_TRAINCHASE::DifficultyFactor(0), 0.75f);
    EXPECT_FLOAT_EQ(Minigame_TRAINCHASE::DifficultyFactor(1), 1.0f);
    EXPECT_FLOAT_EQ(Minigame_TRAINCHASE::DifficultyFactor(2), 1.5f);
    struct Step {
        float value, max, moveX, dt, after;
    };
    // The value is limited to 0..max before the gain is added, not after. So 31 of 30 becomes 30 +
    // 0.75 = 30.75, and -14 becomes 0 + 0.5 = 0.5. Code that reads the result has to accept a
    // value slightly above max.
    for (const Step s : {Step{0, 30, 1, 1, 0.75f},       // full right
                         Step{0, 30, -1, 1, 0.25f},      // holding back still gains
                         Step{10, 30, 0, 0.5f, 10.25f},  // cruise
                         Step{31, 30, 1, 1, 30.75f},     // clamped before the gain: may stand above the top
                         Step{-14, 30, 0, 1, 0.5f}})     // a knock-back below zero starts again from zero
        EXPECT_FLOAT_EQ(Minigame_TRAINCHASE::AdvanceChase(s.value, s.max, s.moveX, s.dt), s.after) << s.value;
    struct Track {
        float value, max, f;
    };
    // The track position is 600 times the share of max, with 60 as its floor and 600 as its
    // ceiling. Half way gives 300, where a straight blend from 60 to 600 would give 330, so the
    // floor matters only near the start.
    for (const Track t :
         {Track{0, 30, 60}, Track{15, 30, 300}, Track{30, 30, 600}, Track{40, 30, 600}, Track{-5, 30, 60}})
        EXPECT_FLOAT_EQ(Minigame_TRAINCHASE::TrackPosition(t.value, t.max), t.f) << t.value;
}

TEST(TrainChaseRules, JumpArcShadowAndBarrelRoll) {
    struct Arc {
        float t, h;
    };
    // The arc peaks at 4.5 half way through and is back at 0 by 0.9167 s. The row at 1.0 checks
    // that the height stays at 0 afterwards and does not go below the ground.
    for (const Arc a : {Arc{0, 0}, Arc{0.4583f, 4.5f}, Arc{0.9167f, 0}, Arc{1.0f, 0}})
        EXPECT_NEAR(Horse::JumpHeightAt(a.t), a.h, 0.01f) << a.t;
    EXPECT_EQ(zot::HorseShadow::ScaleAt(0), (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(zot::HorseShadow::ScaleAt(6), (eng::Vec3{0.85f, 0.5f, 1}));

    // From the ground with the default upward speed the barrel lands after about 0.2 s, then bounces with
    // half its landing speed.
    const float dt = 1.0f / 120.0f;
    // The barrel starts on the ground, so the first upward step must not count as a landing, or
    // the loop would end at once with t at one frame.
    float y = 0, v = 3, t = 0;
    RollingBarrel::Step s{};
    do {
        s = RollingBarrel::Roll(y, 4, v, dt);
        y = s.y;
        // On the landing step yForce already holds the upward speed of the bounce, which is why v
        // can be compared with half the landing speed after the loop.
        v = s.yForce;
        t += dt;
    } while (!s.landed);
    EXPECT_NEAR(t, 0.2f, 0.02f);
    EXPECT_NEAR(v, 1.6f, 0.2f) << "half the landing speed";
    // Height adds to the rolling speed: (4 + 4) * 0.5 s = 4 units, negative because barrels roll
    // to the left.
    EXPECT_FLOAT_EQ(RollingBarrel::Roll(4, 4, 0, 0.5f).dx, -4.0f) << "4 units up it rolls at 8 per second";
}

class TrainChase : public test::HeroesLevel {
protected:
    // The horse is built inactive and switched on last, so that its four animated layers and its
    // collider are in place before it starts to run.
    Horse* MakeHorse(const char* name, const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        // Only the run and walk clips loop. The jump clips must end, because a jumping horse goes
        // back to RUNNING when its jump clip is over.
        for (const char* layer : {"Horse", "MainSprite", "HorseShadow", "Sella"})
            test::AnimatorWithClips(eng::GameObject::Create(layer, go->transform()),
                                    {{"run", 8, eng::ClipWrapMode::Loop},
                                     {"walk", 8, eng::ClipWrapMode::Loop},
                                     {"jump", 8},
                                     {"run_sella", 8},
                                     {"walk_sella", 8},
                                     {"jump_sella", 8}},
                                    8.0f);
        go->AddComponent<eng::BoxCollider>()->SetSize({2, 2, 1});
        Horse* h = go->AddComponent<Horse>();
        go->SetActive(true);
        return h;
    }
    // Sets up the level with the chase as its current item and runs one frame. Players who should
    // take part join before this call. The chase gets its horses, train and settings while its
    // object is inactive, so they are all there when it wakes.
    void Make(float chaseMax) {
        Build();
        eng::GameObject* trainGo = eng::GameObject::Create("Train");
        trainGo->transform()->SetLocalPosition({30, 4.47f, -4.47f});
        train = trainGo->AddComponent<zot::LVL_WESTERN_TrainAnim>();
        eng::GameObject* go = eng::GameObject::Create("CHASE");
        go->SetActive(false);
        chase = go->AddComponent<Minigame_TRAINCHASE>();
        chase->GoOnSuccess = "AFTER";
        chase->FadeOnExecute = false;
        chase->chaseMax = chaseMax;
        chase->quabHorse = MakeHorse("QuabHorse", {-2, 0, -3});
        chase->orvanelHorse = MakeHorse("OrvanelHorse", {2, 0, -6});
        chase->train = train;
        go->SetActive(true);
        // GoOnSuccess names this item, so it has to exist for the level to have somewhere to go
        // after the chase.
        eng::GameObject::Create("AFTER")->AddComponent<zot::LTrigger>()->GoOnPassX = false;
        // The checkpoint is set before LevelLogic is created, so that the level begins at the
        // chase.
        zot::LevelLogic::currentCheckpoint = "CHASE";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step();
    }
    Minigame_TRAINCHASE* chase = nullptr;
    zot::LVL_WESTERN_TrainAnim* train = nullptr;
};

TEST_F(TrainChase, ComputerRidersAreNeverStruckAndClimbOntoTheTrain) {
    zot::PlayerManager::Join(0, CONTROLLER::CPU, CHARACTER::QUAB);
    zot::PlayerManager::Join(1, CONTROLLER::CPU, CHARACTER::ORVANEL);
    // With a top of 3 the ride is short: two riders who gain 0.5 to 0.75 each per second fill it
    // in two to three seconds, against 20 to 30 for a top of 30.
    Make(3.0f);
    EXPECT_FLOAT_EQ(chase->chaseMax, 3.0f) << "medium keeps the value";
    eng::GameObject* barrel = eng::GameObject::Create("Barrel");
    // The barrel lies exactly on the horse, the surest place for a strike, so an untouched horse
    // shows that computer riders are exempt and not merely lucky.
    barrel->transform()->SetPosition(chase->quabHorse->transform()->position());
    chase->_barrels.emplace_back(barrel->AddComponent<RollingBarrel>());
    bool sawFast = false;
    for (int i = 0; i < 60 * 60 && zot::LevelLogic::currentLogicItemName != "AFTER"; ++i) {
        Step();
        // The double speed belongs to one phase of the ride, so it is noted while the frames run;
        // after the loop it could no longer be seen.
        if (chase->state == MS::TRAIN_FAR && eng::Time::Scale() == 2.0f) sawFast = true;
        // Checked after every frame, since a horse recovers from HIT by itself and a check at the
        // end could miss it.
        ASSERT_EQ(chase->quabHorse->state == Horse::STATE::HIT, false);
    }
    EXPECT_TRUE(sawFast) << "the far ride runs at double speed";
    EXPECT_EQ(zot::LevelLogic::currentLogicItemName, "AFTER");
    EXPECT_EQ(chase->_quabState, Minigame_TRAINCHASE::QUAB_STATE::ON_ROOF);
    EXPECT_EQ(chase->_orvanelState, Minigame_TRAINCHASE::ORVANEL_STATE::ON_ROOF);
    EXPECT_FLOAT_EQ(chase->quabHorse->hp, chase->quabHorse->_maxhp);
    EXPECT_FALSE(chase->enabled()) << "switched off after its exit";
}

TEST_F(TrainChase, AStruckHorseIsKnockedBackAndAHorseWithoutHitPointsEndsTheGame) {
    Make(30.0f);
    Horse* h = chase->quabHorse.Get();
    EXPECT_FLOAT_EQ(h->hp, 6.25f) << "medium";
    for (int i = 0; i < 120 && chase->state != MS::TRAIN_FAR; ++i) Step();
    // 20 leaves room on both sides: the loss of about 14 stays above 0 and the gains stay below
    // 30, so neither limit distorts the sums below.
    chase->chaseValue = 20.0f;
    eng::GameObject* barrel = eng::GameObject::Create("Barrel");
    barrel->transform()->SetPosition(h->transform()->position() + eng::Vec3{0.5f, 0, 0});
    // A Ref compares equal to nullptr once its object is destroyed, which lets the test ask about
    // the barrel after it has smashed; a raw pointer could not tell.
    eng::Ref<RollingBarrel> rolling(barrel->AddComponent<RollingBarrel>());
    chase->_barrels.emplace_back(rolling);
    // Taken before the strike, so the distance measured later covers the whole knock-back.
    const float x = h->transform()->position().x;
    Step();
    EXPECT_EQ(h->state, Horse::STATE::HIT);
    EXPECT_FLOAT_EQ(h->hp, 5.25f);
    EXPECT_TRUE(rolling == nullptr) << "the barrel smashed";
    h->Jump();
    EXPECT_EQ(h->state, Horse::STATE::HIT) << "no jump while knocked back";
    const double from = eng::Time::Now();
    for (int i = 0; i < 240 && h->state == Horse::STATE::HIT; ++i) Step();
    EXPECT_EQ(h->state, Horse::STATE::RUNNING);
    // Meanwhile both riders gain between 1 and 1.5 per second between them.
    const float t = static_cast<float>(eng::Time::Now() - from);
    // For a knock-back of 2 s the value must lie between 20 - 14 + 2 - 0.3 = 7.7 and 20 - 14 + 3 +
    // 0.3 = 9.3. The 0.3 allows for the frames at either end.
    EXPECT_GT(chase->chaseValue, 20.0f - 14.0f + 1.0f * t - 0.3f) << "the knock-back costs about 14";
    EXPECT_LT(chase->chaseValue, 20.0f - 14.0f + 1.5f * t + 0.3f);
    EXPECT_LT(h->transform()->position().x, x - 10.0f);
    h->Jump();
    EXPECT_EQ(h->state, Horse::STATE::JUMPING);
    Step(6);
    EXPECT_GT(h->transform()->position().y, 1.0f);
    Step(120);
    EXPECT_EQ(h->state, Horse::STATE::RUNNING) << "the jump clip ended";
    EXPECT_NEAR(h->transform()->position().y, 0.0f, 0.1f);

    // The earlier strike took one hit point and must not have ended the game, so the game over
    // below comes from the empty hit points alone.
    EXPECT_FALSE(lm->isGameOver());
    h->hp = 0.0f;
    Step();
    EXPECT_TRUE(lm->isGameOver());
}

TEST_F(TrainChase, TheViewShowsEachHerosHorseAndTheBarrelsRollingAtThem) {
    zot::PlayerManager::Join(0, CONTROLLER::HUMAN, CHARACTER::QUAB);
    Make(30.0f);
    for (int i = 0; i < 120 && chase->state != MS::TRAIN_FAR; ++i) Step();
    Horse* h = chase->quabHorse.Get();
    eng::GameObject* barrel = eng::GameObject::Create("Barrel");
    // 20 units ahead is out of reach, and no frame runs before the view is read, so horse and
    // barrel still stand where the expectations look for them.
    barrel->transform()->SetPosition(h->transform()->position() + eng::Vec3{20, 0, 0});
    RollingBarrel* rolling = barrel->AddComponent<RollingBarrel>();
    chase->_barrels.emplace_back(rolling);
    zot::PlayerView v = zot::PlayerView::Read();
    ASSERT_EQ(v.mounts.size(), 2u);
    EXPECT_EQ(v.mounts[0].rider, quab->gameObject()->name());
    EXPECT_EQ(v.mounts[0].player, 0);
    EXPECT_EQ(v.mounts[1].player, -1) << "the computer rides the other";
    test::ExpectVec3(v.mounts[0].position, h->transform()->position());
    EXPECT_TRUE(v.mounts[0].onTheGround);
    EXPECT_FLOAT_EQ(v.mounts[0].health, h->hp);
    EXPECT_FLOAT_EQ(v.mounts[0].maxHealth, h->_maxhp);
    ASSERT_EQ(v.hazards.size(), 1u);
    test::ExpectVec3(v.hazards[0].position, barrel->transform()->position());
    test::ExpectVec3(v.hazards[0].way, {-1, 0, 0});
    // The same sum as in Roll: the barrel's own speed plus its height.
    EXPECT_FLOAT_EQ(v.hazards[0].speed, rolling->speed + barrel->transform()->position().y);
    EXPECT_FLOAT_EQ(v.hazards[0].reach, RollingBarrel::kStrikeReach);
    h->Jump();
    // No frame has run since Jump(), so the view must go by the horse's state and not wait for it
    // to gain height. Each Read() is a new snapshot; v still holds the old one.
    EXPECT_FALSE(zot::PlayerView::Read().mounts[0].onTheGround) << "in the air";
    rolling->Destroy();
    EXPECT_TRUE(zot::PlayerView::Read().hazards.empty()) << "smashed";
}

}  // namespace
