// The power-up standing in a level: who may take it, what taking it gives, the partner's icon, and its
// growth with a wide view.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/items/ItemsLevel.h"
#include "game/items/base/ItemDrawer.h"
#include "game/items/powerups/CharacterPowerupManager.h"
#include "game/items/powerups/PowerupItem.h"

namespace {

using zot::PowerupItem;
using Type = PowerupItem::POWERUP_TYPE;

class PowerupItems : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
    }
    // Puts together by code what the level's templates hold: a trigger area, a drawer with a
    // sprite, and the two icons. The icons are objects of their own and not children of the item.
    PowerupItem* MakePowerup(Type type, const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Powerup");
        // Switched off until every field is set, so that whatever starts with the activation finds
        // the type, the drawer and the icons in place.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* area = go->AddComponent<eng::SphereCollider>();
        area->SetTrigger(true);
        area->SetRadius(1.5f);
        eng::GameObject* d = eng::GameObject::Create("Drawer", go->transform());
        d->AddComponent<zot::ItemDrawer_DEFAULT>();
        eng::GameObject::Create("Sprite", d->transform())
            ->AddComponent<eng::ToolkitSprite>()
            ->SetSprite(eng::SpriteCollection::Load("items_props"), 0);
        auto* item = go->AddComponent<PowerupItem>();
        item->colliderMeaning = PowerupItem::COLLIDER_MEANING::AREA;
        item->powerupType = type;
        item->quabIcon = eng::GameObject::Create("QuabIcon");
        item->orvanelIcon = eng::GameObject::Create("OrvanelIcon");
        item->quabIcon->SetActive(false);  // as the level places them
        item->orvanelIcon->SetActive(false);
        go->SetActive(true);
        return item;
    }
};

// Speed is for the agile hero and strength for the heavy one, while health and mana are open to
// both.
TEST_F(PowerupItems, EachHeroTakesOnlyWhatIsMeantForHim) {
    struct Case {
        Type type;
        bool heavy, agile;
    } cases[] = {
        {Type::SPEED, false, true}, {Type::STRENGTH, true, false}, {Type::HP, true, true}, {Type::MANA, true, true}};
    for (const Case& c : cases) {
        PowerupItem* item = MakePowerup(c.type, {20, 0, 0});
        EXPECT_EQ(item->CanInteract(quab), c.heavy) << int(c.type);
        EXPECT_EQ(item->CanInteract(orvanel), c.agile) << int(c.type);
        // The next item is made in the same place, so this one is removed first.
        item->Destroy();
    }
}

TEST_F(PowerupItems, TakingOneFillsTheReserveAndTheItemGoes) {
    PowerupItem* item = MakePowerup(Type::STRENGTH, {20, 0, 0});
    eng::Ref<PowerupItem> ref = item;
    Step();
    // Called directly, so the hero does not have to walk up to the item or press a key. Taking it
    // only fills the reserve: the power-up lasts 20 s, but that time does not start before it is
    // used.
    item->BeginCharacterInteraction(quab);
    zot::Powerup* held = quab->stats->powerups().powerup();
    ASSERT_TRUE(dynamic_cast<zot::Powerup_Strength*>(held));
    EXPECT_FLOAT_EQ(held->duration, 20.0f);
    EXPECT_EQ(quab->stats->powerups().powerupApplied(), nullptr) << "kept in reserve until used";
    Step(3);
    EXPECT_FALSE(ref) << "no use animation plays, so the item goes at once";
}

// No chart presses the power-up key: a hero the computer drives fires what he holds by the rule he goes
// for power-ups by, once he is the more hurt of the two and his partner is not in danger.
TEST_F(PowerupItems, TheComputerPartnerFiresWhatHeHoldsOnceHeIsTheMoreHurt) {
    ASSERT_FALSE(orvanel->commander->isHuman());
    zot::CharacterPowerupManager& holder = orvanel->stats->powerups();
    struct Case {
        float own, partner;
        // At 40 against 80 he is the more hurt and fires. At 80 against 40 he is the healthier and
        // keeps it. At 10 against 15 he is the more hurt, but his partner is in danger too, so he
        // keeps it.
        bool fires;
    } cases[] = {{40, 80, true}, {80, 40, false}, {10, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        orvanel->stats->health = c.own;
        quab->stats->health = c.partner;
        // The rounds share one holder. Adding here also ends what the first round left running, so
        // an applied power-up found below was fired in this round.
        holder.Add(std::make_shared<zot::Powerup_Speed>());
        Step(5);
        EXPECT_EQ(holder.powerupApplied() != nullptr, c.fires);
        EXPECT_EQ(holder.powerup() == nullptr, c.fires);
    }
    // Kept, he fires it as soon as the rule holds.
    quab->stats->health = 80;
    // The power-up kept from the last round is still in reserve and his own health is still 10.
    // Only the partner's rise from 15 to 80 changes, and that is enough to make him fire.
    Step(5);
    EXPECT_NE(holder.powerupApplied(), nullptr);
}

// The four item templates the levels place: each one kind, found by standing over it and taken with the
// grab key alone, with both heroes' icons hidden until a hero comes near and its prompt over it.
TEST_F(PowerupItems, EachTemplateStandsForItsKind) {
    struct Case {
        const char* path;
        Type type;
        const char* drawn;
    } cases[] = {{"Items/PowerupSpeed", Type::SPEED, "Powerup_Speed"},
                 {"Items/PowerupStrength", Type::STRENGTH, "Powerup_Strength"},
                 {"Items/PowerupHP", Type::HP, "Powerup_SuperHealth"},
                 {"Items/PowerupMana", Type::MANA, "Powerup_SuperMana"}};
    float x = 10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto t = eng::Resources::Load<eng::Template>(c.path);
        ASSERT_TRUE(t);
        // The items stand 6 apart, at x 16, 22, 28 and 34, so that their areas stay clear of one
        // another.
        eng::GameObject* go = eng::Instantiate(t, {x += 6.0f, 0, 3}, eng::Quat::identity());
        ASSERT_TRUE(go);
        auto* item = go->GetComponent<PowerupItem>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->powerupType, c.type);
        EXPECT_EQ(item->colliderMeaning, PowerupItem::COLLIDER_MEANING::AREA);
        EXPECT_TRUE(item->canInteractByGrabButton);
        EXPECT_FALSE(item->canInteractByAttackButton) << "a blow beside it takes nothing";
        auto* area = go->GetComponent<eng::SphereCollider>();
        ASSERT_TRUE(area);
        EXPECT_TRUE(area->isTrigger());
        // Both icons must exist even on an item meant for one hero, and they start hidden.
        ASSERT_TRUE(item->quabIcon && item->orvanelIcon) << "both icons are required";
        EXPECT_FALSE(item->quabIcon->activeSelf());
        EXPECT_FALSE(item->orvanelIcon->activeSelf());
        EXPECT_GT(item->GetHintOffset().y, 2.0f) << "over the item";
        ASSERT_TRUE(item->drawer);
        auto* sprite = item->drawer->GetComponentInChildren<eng::ToolkitSprite>();
        ASSERT_TRUE(sprite);
        // The sprite name ties the look to the kind, so a template with the right type but another
        // kind's picture fails here.
        EXPECT_EQ(sprite->CurrentSpriteName(), c.drawn);
    }
    Step(2);
}

TEST_F(PowerupItems, TheRightfulHerosIconShowsWhileThePartnerIsNear) {
    PowerupItem* item = MakePowerup(Type::SPEED, {30, 0, 0});
    Step(2);
    EXPECT_FALSE(item->orvanelIcon->activeSelf()) << "the heavy hero is far";
    // At 26 the heavy hero is 4 away from the item, outside its area of 1.5, so the icon shows
    // well before he could reach it. It is the other hero's icon, as the item is not for him.
    quab->transform()->SetPosition({26, 0, 0});
    Step(2);
    EXPECT_TRUE(item->orvanelIcon->activeSelf()) << "the heavy hero is near a speed item";
    EXPECT_FALSE(item->quabIcon->activeSelf()) << "a speed item never shows the heavy hero's icon";
}

TEST_F(PowerupItems, AWideViewGrowsTheLyingItem) {
    PowerupItem* item = MakePowerup(Type::HP, {20, 0, 0});
    eng::Transform* d = item->drawer->transform();
    zot::CameraManager::ZoomState wide;
    wide.orthoSize = 12.0f;
    // A duration of 0 applies the new size at once, so the scale of 1.25 can be read without
    // stepping a frame.
    item->ZoomStateChanged(&wide, 0.0f);
    EXPECT_FLOAT_EQ(d->localScale().x, 1.25f);
    zot::CameraManager::ZoomState close;
    item->ZoomStateChanged(&close, 0.5f);
    // The way back takes 0.5 s, or 30 frames, and 40 leave some room for it to finish. The zoom
    // states are passed by address, so they have to live until the steps are done.
    Step(40);
    EXPECT_NEAR(d->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
