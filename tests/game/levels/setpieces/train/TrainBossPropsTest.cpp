// The train boss's shoot-out props in frames: the gun's fire loop (paused, aimless, firing), the bullets
// the gun and the cover find, the cover dropping when its bottom crate breaks, and the sight's wander,
// show and shot.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/InputState.h"
#include "game/items/ItemsLevel.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/setpieces/train/Bullet.h"
#include "game/levels/setpieces/train/LVL_TRAINBOSS_Props.h"
#include "game/pools/PoolManager.h"

namespace {

using zot::Bullet;
using zot::LVL_TRAINBOSS::CrossSight;
using zot::LVL_TRAINBOSS::Gatling;
using zot::LVL_TRAINBOSS::Pile;

// Runs the gun, the cover and the sight frame by frame against bullets taken from the pool. The
// gun's fire is watched from outside, by comparing the bullets in the world from one frame to the
// next, while hits, shots and a pile's end are caught through their events. Because a pooled
// bullet comes back as the same object, a pointer alone does not identify a shot, and its age has
// to be looked at too. The fixture builds the floor and the level first, and its helpers then make
// a gun, a motionless bullet or a crate.
class TrainBossProps : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
    }
    // The gun gets a single orientation, and its hit box is centred on its own transform, so a
    // bullet's distance from the gun's position decides a hit.
    Gatling* MakeGun(const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Gatling");
        go->transform()->SetPosition(at);
        auto* gun = go->AddComponent<Gatling>();
        eng::GameObject* mouth = eng::GameObject::Create("Mouth", go->transform());
        Gatling::GatlingOrientation o;
        o.root = eng::GameObject::Create("Root", go->transform());
        o.mouth = mouth->transform();
        gun->orientations.push_back(o);
        gun->hitBoxOrigin = go->transform();
        return gun;
    }
    static std::set<Bullet*> Flying() {
        std::set<Bullet*> out;
        for (Bullet* b : eng::World::FindAll<Bullet>()) out.insert(b);
        return out;
    }
    Bullet* Shot(const char* templ, zot::Character::Faction faction, const eng::Vec3& at) {
        Bullet* b = zot::PoolManager::instance()->Get<Bullet>(templ);
        b->faction = faction;
        b->transform()->SetPosition(at);
        // With no direction the bullet stays where it was put, and ten seconds of life outlast the
        // few frames stepped, so position and faction alone decide what it hits.
        b->direction = {0, 0, 0};
        b->maxTime = 10.0f;
        return b;
    }
    zot::BreakableItem* Crate(eng::Transform* parent, float y) {
        eng::GameObject* go = eng::GameObject::Create("Crate", parent);
        go->transform()->SetLocalPosition({0, y, 0});
        auto* item = go->AddComponent<zot::BreakableItem>();
        item->hp = 1.0f;  // ten of the gun's bullets
        return item;
    }
};

TEST_F(TrainBossProps, TheGunFiresAtMostOnceACycleOnlyWhileUnpausedAndAimed) {
    struct Row {
        const char* name;
        eng::Vec3 direction;
        bool paused;
        bool fires;
    } rows[] = {
        {"aimless", {0, 0, 0}, false, false}, {"paused", {-1, 0, 0}, true, false}, {"firing", {-1, 0, 0}, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The row's index is its distance from the start of the array, which puts the guns 50
        // units apart: x is -20, 30 and 80.
        const eng::Vec3 rest{float(&r - rows) * 50.0f - 20.0f, 3, 30};
        Gatling* gun = MakeGun(rest);
        gun->direction = r.direction;
        gun->Toggle(!r.paused);
        // A bullet is fresh when it was not flying the frame before or its life started again.
        std::map<Bullet*, float> lived;
        // The starting values keep the first shot from counting as a short gap: fired in frame 0
        // it gives 0 + 100, which does not lower the minimum.
        int fired = 0, moved = 0, lastFireFrame = -100, closestFires = 100;
        const int frames = 20 * 60;
        for (int f = 0; f < frames; ++f) {
            Step();
            int fresh = 0;
            std::map<Bullet*, float> now;
            for (Bullet* b : Flying()) {
                // The test counts the gun's side only, so a bullet of another faction cannot pass
                // for a shot.
                if (b->faction != zot::Character::Faction::EVIL) continue;
                now[b] = b->time;
                auto was = lived.find(b);
                // A falling age gives away a reused bullet: if it was 0.8 s old a frame ago and is
                // 0.02 s old now, it has been fired again.
                if (was == lived.end() || b->time < was->second) ++fresh;
            }
            // The map is replaced, not merged, so a bullet that stops flying is forgotten and
            // counts as fresh on its return.
            lived = std::move(now);
            EXPECT_LE(fresh, 1) << "frame " << f;
            if (fresh) {
                ++fired;
                closestFires = std::min(closestFires, f - lastFireFrame);
                lastFireFrame = f;
            }
            // The shake moves the gun's own transform, so a departure from the resting place is
            // the sign that a cycle ran.
            if ((gun->transform()->position() - rest).Length() > 1e-5f) ++moved;
        }
        if (!r.fires) {
            EXPECT_EQ(fired, 0);
            EXPECT_EQ(moved, 0) << "no cycle, no shake";
        } else {
            // Cycles of 0.05 to 0.1 s over 20 s: 200 to 400 of them, about half firing.
            EXPECT_GT(fired, 60);
            // Half of 200 to 400 cycles is 100 to 200 shots. The limits of 60 and 280 lie well
            // outside that, to allow for chance.
            EXPECT_LT(fired, 280);
            // The shortest cycle, 0.05 s, is three frames at 60 a second.
            EXPECT_GE(closestFires, 3) << "never two shots within one cycle's 0.05 s";
            EXPECT_GT(moved, 0);
        }
        gun->Stop();
        // Stopping may catch the gun in the middle of a shake, so it gets ten frames to return
        // before its position is compared.
        Step(10);
        EXPECT_LT((gun->transform()->position() - rest).Length(), 1e-4f) << "back at rest once the shake ends";
        eng::DestroyImmediate(gun->gameObject());
    }
}

TEST_F(TrainBossProps, OnlyTheHeroesBulletsHitTheGunAndOnlyTheGunsHitTheCover) {
    Gatling* gun = MakeGun({0, 3, 30});
    std::vector<Bullet*> hits;
    gun->OnHit.Add([&](Bullet* b) { hits.push_back(b); });
    // Both bullets lie half a unit from the gun, one on each side, so distance cannot explain why
    // only one of them counts.
    Bullet* good = Shot("GunPGBullet", zot::Character::Faction::GOOD, {0.5f, 3, 30});
    Bullet* evil = Shot("GatlingBullet", zot::Character::Faction::EVIL, {-0.5f, 3, 30});
    Step(2);
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], good);
    EXPECT_TRUE(good->exploded);
    EXPECT_FALSE(evil->exploded);
    Step(20);
    // Once the impact is over the bullet is inactive and its exploded flag is cleared, ready for
    // the next user. The hit count has stayed at one, so the impact was not reported again.
    EXPECT_FALSE(good->gameObject()->activeSelf()) << "back in its pool after the impact";
    EXPECT_FALSE(good->exploded);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(TrainBossProps, ABulletNearTwoPilesIsSpentOnTheFirstAndTheStackDropsWhenItsBottomBreaks) {
    std::vector<Pile*> piles;
    for (float x : {10.0f, 11.0f}) {
        eng::GameObject* go = eng::GameObject::Create("Pile");
        go->transform()->SetPosition({x, 0, 0});
        auto* pile = go->AddComponent<Pile>();
        for (int i = 0; i < 3; ++i)
            pile->items.emplace_back(Crate(go->transform(), 0.5f + static_cast<float>(i) * Pile::kPieceHeight));
        piles.push_back(pile);
    }
    Step();
    // The pile takes its base height from its bottom crate, and later drops settle the lowest
    // remaining piece there.
    EXPECT_FLOAT_EQ(piles[0]->_offsetY, 0.5f);
    std::vector<float> hp;
    // Health is recorded after the first frame, as the reference for telling which pile was hit.
    for (Pile* p : piles) hp.push_back(p->items[0]->hp);
    // Placed midway between the piles at 10 and 11, so it is equally near to both.
    Bullet* b = Shot("GatlingBullet", zot::Character::Faction::EVIL, {10.5f, 2, 0});
    Step();
    EXPECT_TRUE(b->exploded);
    int damaged = 0;
    // Either pile may take the bullet, so the test counts the damaged ones and does not name one.
    for (std::size_t i = 0; i < piles.size(); ++i) damaged += piles[i]->items[0]->hp < hp[i];
    EXPECT_EQ(damaged, 1) << "one bullet, one pile";

    // The bottom crate of the first pile goes: the two others come down, the lower one first.
    Pile* pile = piles[0];
    eng::DestroyImmediate(pile->items[0]->gameObject());
    Step();
    // The step removes the destroyed crate from the list, so the former second crate is now
    // items[0] and the third is items[1].
    ASSERT_EQ(pile->items.size(), 2u);
    Step(15);  // 0.25 s: the lower crate is down, the upper one still on its way
    // A piece's resting height follows its new index: 0.5 for the first, one piece height more for
    // the second.
    EXPECT_NEAR(pile->items[0]->transform()->localPosition().y, 0.5f, 1e-3f);
    EXPECT_GT(pile->items[1]->transform()->localPosition().y, 0.5f + Pile::kPieceHeight + 0.01f);
    Step(15);
    EXPECT_NEAR(pile->items[1]->transform()->localPosition().y, 0.5f + Pile::kPieceHeight, 1e-3f);

    // The last crates gone, the pile says so once and is gone.
    int ends = 0;
    pile->OnDestroyEvent.Add([&](Pile*) { ++ends; });
    // The reference turns false once the pile is destroyed, whereas the raw pointer could no
    // longer be used to ask.
    eng::Ref<Pile> ref(pile);
    for (auto& piece : pile->items) eng::DestroyImmediate(piece->gameObject());
    // Three frames give the pile time to notice, and would expose an event raised again in a later
    // frame.
    Step(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ref);
}

TEST_F(TrainBossProps, TheSightWandersRedNearTheCentreShowsThePlayersMarkAndShoots) {
    // The wander is red only while it stays within 0.8 of the centre.
    int red = 0, samples = 0;
    // The offset depends on time alone, so no sight is needed. A minute in steps of 0.05 s gives
    // about 1200 samples, some of which must be red and some not.
    for (float t = 0; t < 60; t += 0.05f, ++samples) red += CrossSight::WanderOffset(t).Length() <= 0.8f;
    EXPECT_GT(red, 0);
    EXPECT_LT(red, samples);

    Gatling* gun = MakeGun({0, 3, 30});
    eng::GameObject* go = eng::GameObject::Create("Sight");
    auto* sight = go->AddComponent<CrossSight>();
    sight->character = orvanel;
    sight->target = gun->transform();
    sight->playerSprite = eng::GameObject::Create("Mark", go->transform())->AddComponent<eng::ToolkitSprite>();
    sight->playerSprite->SetSprite(eng::SpriteCollection::Load("hud_icons"), 0);
    const std::string before = sight->playerSprite->CurrentSpriteName();
    // The sight starts switched off, so being on after Show is the work of that call.
    go->SetActive(false);

    // A computer-played shooter's sight keeps its mark.
    sight->Show();
    EXPECT_TRUE(sight->isOn());
    EXPECT_EQ(sight->playerSprite->CurrentSpriteName(), before);
    sight->Hide();
    EXPECT_FALSE(go->activeSelf());

    orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
    Step();
    zot::InputState press;
    press.attack0 = zot::InputState::ButtonState::DOWN;
    // The same press has two meanings: with the sight hidden it brings the sight up, with the
    // sight showing it fires.
    sight->ProcessInput(press);
    EXPECT_TRUE(sight->isOn());
    EXPECT_EQ(sight->playerSprite->CurrentSpriteName(), "commander_P1");
    Step(5);
    // After five frames of wandering the sight must still be within 6.4 units of its target.
    EXPECT_LT((go->transform()->position() - gun->transform()->position()).Length(), 2.0f * 3.2f);
    std::vector<Bullet*> shots;
    // Subscribed only after the first press, so a shot in the list can come only from the second.
    sight->OnShoot.Add([&](Bullet* b) { shots.push_back(b); });
    sight->ProcessInput(press);
    ASSERT_EQ(shots.size(), 1u);
    // Firing also puts the sight away, so another shot takes two more presses.
    EXPECT_FALSE(sight->isOn());
    Bullet* b = shots[0];
    EXPECT_EQ(b->faction, zot::Character::Faction::GOOD);
    EXPECT_GE(b->speed, 20.0f);
    EXPECT_LT(b->speed, 34.0f);
    // No frame passes after the shot, so bullet and sight are still where they were when it was
    // aimed. A dot product above 0.999 allows an error of less than three degrees.
    const eng::Vec3 toSight = (go->transform()->position() - b->transform()->position()).Normalized();
    EXPECT_GT(eng::Vec3::Dot(b->direction, toSight), 0.999f) << "flies from the hand to the sight";
}

}  // namespace
