// The hero-switch notice in a level with both heroes: its icon shows while a hero stands in a switch area
// and one of the heroes is the computer's, the first visit freezes the game on a card that a key closes
// once it has been up for two real seconds, and an area that shows its card only once stays quiet after.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/HeroesLevel.h"
#include "game/levels/runtime/CharacterSwitcherArea.h"
#include "game/ui/hud/tutorials/HUDSwitchPlayerArea.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"
#include "support/HeldKey.h"

namespace {

using zot::HUDSwitchPlayerArea;

constexpr float kDt = 1.0f / 60.0f;

class SwitchNotice : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        if (bothHuman) zot::PlayerManager::Join(1, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::AUTO);
        Build();
        eng::GameObject* root = eng::GameObject::Create("SwitchNotice");
        notice = root->AddComponent<HUDSwitchPlayerArea>();
        icon = eng::GameObject::Create("Icon", root->transform());
        notice->iconRoot = icon;
        notice->iconSprite = icon->AddComponent<eng::PlainSprite>();
        icon->SetActive(false);
        splash = eng::GameObject::Create("Splash", root->transform());
        notice->splashRoot = splash;
        notice->splashBG = splash->AddComponent<eng::PlainSprite>();
        notice->textTitle = eng::GameObject::Create("Title", splash->transform())->AddComponent<eng::TextMesh>();
        splash->SetActive(false);
        area = eng::GameObject::Create("Area")->AddComponent<zot::CharacterSwitcherArea>();
        area->delay = 0.5f;
        Step();
    }
    void TearDown() override {
        eng::Time::SetScale(1.0f);
        HeroesLevel::TearDown();
    }
    void Enter() { lm->switcherArea = area; }
    void Leave() { area->OnTriggerExit(quab->GetComponent<eng::Collider>()); }
    static void Key(bool down) { test::HoldKey(down); }
    void Seconds(float s) { Step(static_cast<int>(s / kDt + 0.5f), kDt); }
    bool Frozen() const { return eng::Time::Scale() == zot::HUDTutorialSplash::FROZEN_TIME_SCALE; }

    bool bothHuman = false;
    HUDSwitchPlayerArea* notice = nullptr;
    eng::GameObject* icon = nullptr;
    eng::GameObject* splash = nullptr;
    zot::CharacterSwitcherArea* area = nullptr;
};

TEST_F(SwitchNotice, TheFirstVisitFreezesOnACardThatAKeyClosesOnlyAfterTwoSeconds) {
    ASSERT_NE(quab->GetComponent<eng::Collider>(), nullptr);
    Enter();
    Step();
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(notice->iconSprite->enabled()) << "the icon waits for the card";
    Seconds(0.6f);
    EXPECT_TRUE(Frozen()) << "after the area's delay the card freezes the game";
    EXPECT_TRUE(splash->activeSelf());
    EXPECT_TRUE(notice->iconSprite->enabled());
    EXPECT_NE(notice->textTitle->text(), "SWITCHERAREA_TITLE") << "the localized title";

    Key(true);
    Seconds(1.7f);  // the card has been up 1.8 s
    EXPECT_TRUE(Frozen()) << "a key during the first two seconds is ignored";
    EXPECT_FALSE(notice->_splashShowed);
    Seconds(0.4f);
    EXPECT_FALSE(Frozen()) << "the key still held then closes it at once";
    EXPECT_FALSE(notice->_splashShowed);
    Key(false);
    Seconds(1.1f);
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_TRUE(icon->activeSelf()) << "the icon stays while the hero is in the area";

    // A second visit to an area that shows its card once: the icon only.
    Leave();
    lm->switcherArea = nullptr;
    Step();
    EXPECT_FALSE(icon->activeSelf());
    Enter();
    Seconds(1.0f);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(splash->activeSelf());
}

TEST_F(SwitchNotice, AHeroWalkingIntoTheVolumeMakesItTheCurrentArea) {
    eng::GameObject* volume = eng::GameObject::Create("Volume");
    volume->transform()->SetPosition({20, 0, 0});
    auto* box = volume->AddComponent<eng::BoxCollider>();
    box->SetSize({6, 4, 10});
    box->SetCenter({0, 2, 0});
    box->SetTrigger(true);
    // As the level places it: the heroes have no body, so the area brings a kinematic one.
    volume->AddComponent<eng::RigidBody>()->SetKinematic(true);
    auto* walkIn = volume->AddComponent<zot::CharacterSwitcherArea>();
    Step(2);
    ASSERT_EQ(lm->switcherArea.Get(), nullptr);
    quab->transform()->SetPosition({20, 0, 0});
    Step(3);
    EXPECT_EQ(lm->switcherArea.Get(), walkIn);
    quab->transform()->SetPosition({21, -0.01f, 0});  // feet just under the volume's floor
    Step(3);
    EXPECT_EQ(lm->switcherArea.Get(), walkIn);
    quab->transform()->SetPosition({21, 6, 0});  // in the air above it
    Step(3);
    EXPECT_EQ(lm->switcherArea.Get(), walkIn);
    quab->transform()->SetPosition({40, 0, 0});
    Step(3);
    EXPECT_EQ(lm->switcherArea.Get(), nullptr);
    EXPECT_FALSE(walkIn->showSplash) << "shown once: not again on the next visit";
}

class SwitchNoticeTwoPeople : public SwitchNotice {
protected:
    void SetUp() override {
        bothHuman = true;
        SwitchNotice::SetUp();
    }
};

TEST_F(SwitchNoticeTwoPeople, TwoHumanPlayersNeverSeeTheIcon) {
    ASSERT_TRUE(zot::PlayerManager::AreBothPlayers());
    Enter();
    Seconds(1.0f);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FALSE(Frozen());
}

}  // namespace
