// The power-up slot of a hero panel, fed by the hero's power-up holder the way the panel feeds it: on
// every power-up change.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ContentPath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterEvents.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"
#include "game/items/powerups/CharacterPowerupManager.h"
#include "game/ui/hud/HUDPlayer.h"
#include "game/ui/hud/HUDPowerup.h"
#include "game/ui/prompts/HUDButtonHint.h"

namespace {

class HUDPowerupSlot : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        auto* root = eng::GameObject::Create("Powerup");
        hud = root->AddComponent<zot::HUDPowerup>();
        slot = Icon("Slot", root);
        active = Icon("Active", root);
        hud->slotPowerupIcon = slot;
        hud->activePowerupIcon = active;
        auto* barGo = eng::GameObject::Create("Bar", root->transform());
        bar = barGo->AddComponent<zot::HUDPowerupBar>();
        bar->positiveSprite = eng::GameObject::Create("Fill", barGo->transform())->AddComponent<eng::SlicedSprite>();
        bar->negativeSprite = eng::GameObject::Create("Trail", barGo->transform())->AddComponent<eng::SlicedSprite>();
        hud->activePowerupBar = bar;
        orvanel->events.OnPowerupChange.Add([this] { hud->Sync(); });
        hud->Initialize(orvanel);
    }
    static eng::ToolkitSprite* Icon(const char* name, eng::GameObject* parent) {
        auto* s = eng::GameObject::Create(name, parent->transform())->AddComponent<eng::ToolkitSprite>();
        s->SetSprite(eng::SpriteCollection::Load("hud_powerups"), 0);
        return s;
    }
    zot::CharacterPowerupManager& holder() { return orvanel->stats->powerups(); }
    zot::HUDPowerup* hud = nullptr;
    eng::ToolkitSprite* slot = nullptr;
    eng::ToolkitSprite* active = nullptr;
    zot::HUDPowerupBar* bar = nullptr;
};

TEST_F(HUDPowerupSlot, TheHeldPowerupMovesToTheRunningIconAndLeavesWithItsRevert) {
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_FALSE(active->gameObject()->activeSelf());

    auto speed = std::make_shared<zot::Powerup_Speed>();
    speed->duration = 1.0f;
    holder().Add(speed);
    ASSERT_TRUE(slot->gameObject()->activeSelf());
    EXPECT_EQ(slot->CurrentSpriteName(), "Item_PowerUp_Speed");
    EXPECT_FALSE(active->gameObject()->activeSelf());

    holder().Use();
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    ASSERT_TRUE(active->gameObject()->activeSelf());
    EXPECT_EQ(active->CurrentSpriteName(), "Item_PowerUp_Speed");
    Step(2);
    EXPECT_GT(bar->value, 0.9f) << "a full bar when it starts";
    Step(18);
    // Power-ups count game time, which runs at the game's pace.
    const float elapsed = 20.0f / 60.0f * zot::Game::timeMul;
    EXPECT_NEAR(bar->value, 1.0f - elapsed, 0.05f);
    EXPECT_TRUE(active->gameObject()->activeSelf());

    Step(60);
    EXPECT_EQ(holder().powerupApplied(), nullptr);
    EXPECT_FALSE(active->gameObject()->activeSelf()) << "the revert empties the slot";
    EXPECT_FALSE(slot->gameObject()->activeSelf());
}

TEST_F(HUDPowerupSlot, TheFirePromptShowsOnlyWhileAPowerupIsHeld) {
    eng::GameObject* hintGo = eng::Instantiate(eng::Resources::Load<eng::Template>("HUD/HUDButtonHint"));
    ASSERT_NE(hintGo, nullptr);
    auto* hint = hintGo->GetComponent<zot::HUDButtonHint>();
    ASSERT_NE(hint, nullptr);
    hud->buttonHint = hint;
    // The computer drives him: not the more hurt of the two, he keeps what he takes until it is fired here.
    orvanel->stats->health = quab->stats->health;
    auto held = [&](float duration) {
        auto speed = std::make_shared<zot::Powerup_Speed>();
        speed->duration = duration;
        holder().Add(speed);
    };
    held(1.0f);
    Step(3);
    ASSERT_TRUE(hint->visible()) << "shown once the panel has laid itself out";
    holder().Use();
    Step(3);
    EXPECT_FALSE(hint->visible()) << "fired: nothing left to fire";
    Step(70);  // the running one wears off
    // Taken and fired before the prompt's late show: it stays hidden.
    held(5.0f);
    holder().Use();
    Step(3);
    EXPECT_FALSE(hint->visible());
}

TEST_F(HUDPowerupSlot, TheSuperKindsShowEachOthersNamesake) {
    EXPECT_EQ(zot::HUDPowerup::SpriteNameOf(zot::Powerup_Strength{}), "Item_PowerUp_Strenght");
    EXPECT_EQ(zot::HUDPowerup::SpriteNameOf(zot::Powerup_SuperHealth{}), "Item_PowerUp_SuperMana");
    EXPECT_EQ(zot::HUDPowerup::SpriteNameOf(zot::Powerup_SuperMana{}), "Item_PowerUp_SuperHp");
}

// The instant-kill banner under a hero panel: the hero's finishing blow (an attack named with "IK", or
// "Batman") brings its label in from its side, shakes it and sends it back out; other blows leave it hidden.
class InstaKillBanner : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        auto* panelGo = eng::GameObject::Create("Panel");
        panel = panelGo->AddComponent<zot::HUDCharacter_PLAYER>();
        auto* bannerGo = eng::GameObject::Create("InstaKill", panelGo->transform());
        bannerGo->SetActive(false);
        banner = bannerGo->AddComponent<zot::HUDInstaKill>();
        banner->side = 1;
        label = eng::GameObject::Create("Label", bannerGo->transform())->AddComponent<eng::TextMesh>();
        label->transform()->SetLocalPosition({15, 0, 0});
        label->SetColor({0, 0, 0, 0});
        banner->text = label;
        panel->instaKill = banner;
    }
    zot::HUDCharacter_PLAYER* panel = nullptr;
    zot::HUDInstaKill* banner = nullptr;
    eng::TextMesh* label = nullptr;
};

TEST_F(InstaKillBanner, AFinishingBlowBringsTheLabelInAndSendsItBackOut) {
    zot::CharacterAttack* plain = orvanel->attacks->GetByName("Kick");
    zot::CharacterAttack* finishing = orvanel->attacks->GetByName("Kick_IK");
    ASSERT_TRUE(plain && finishing);
    ASSERT_EQ(finishing->gameObject()->name(), "Kick_IK");
    panel->hOnAttack(plain, nullptr);
    Step(2);
    EXPECT_FALSE(banner->gameObject()->activeSelf()) << "a plain blow shows nothing";
    panel->hOnAttack(finishing, nullptr);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    Step(36);  // 0.6 s: the label has slid in and turned white
    EXPECT_NEAR(label->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(label->color(), eng::Color::white());
    Step(60 * 3);  // past the show (1.5 s + the shake) and the way out
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, 15.0f) << "back on its side for the next blow";
    EXPECT_FLOAT_EQ(label->color().a, 0.0f);
}

// Runs `check(scene file, level name)` on every story level, under the level's name.
template <class Check>
void ForEachStoryLevel(Check check) {
    for (const char* scene :
         {"LVL01_VILLAGE", "LVL02_MARKET", "LVL03_ESTATE", "LVL04_CIA", "LVL05_CHINATOWN", "LVL06_SPORTCENTER",
          "LVL07_BOWLING", "LVL08_THEATER", "LVL09_MILITARYBASE", "LVL10_CUBA"}) {
        SCOPED_TRACE(scene);
        std::ifstream in(eng::ContentPath::Root() / "scenes" / (std::string(scene) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        const eng::Json j = eng::Json::parse(text.str(), nullptr, false);
        if (j.is_discarded()) {
            ADD_FAILURE() << "unreadable";
            continue;
        }
        check(j, std::string(scene));
    }
}

// Calls `visit(object, path)` on every object of a scene file, its path from the scene roots.
void WalkObjects(const eng::Json& scene, const std::function<void(const eng::Json&, const std::string&)>& visit) {
    std::function<void(const eng::Json&, const std::string&)> walk = [&](const eng::Json& o,
                                                                         const std::string& parent) {
        const std::string path = parent + "/" + o.value("name", "");
        visit(o, path);
        for (const eng::Json& child : o.value("children", eng::Json::array())) walk(child, path);
    };
    for (const eng::Json& o : scene["objects"]) walk(o, "");
}

// Every story level's two hero panels carry the banner, each entering from its own edge of the screen.
TEST(InstaKillPanels, BothHeroPanelsOfEveryStoryLevelHaveTheirBanner) {
    ForEachStoryLevel([](const eng::Json& j, const std::string&) {
        std::vector<std::pair<std::string, int>> banners;  // the panel's reference and the banner's side
        WalkObjects(j, [&](const eng::Json& o, const std::string& path) {
            for (const eng::Json& c : o.value("components", eng::Json::array())) {
                if (c.value("class", "") != "HUDCharacter_PLAYER") continue;
                const std::string ref = c["fields"].value("instaKill", "");
                int side = 0;
                for (const eng::Json& child : o.value("children", eng::Json::array()))
                    if (path + "/" + child.value("name", "") == ref)
                        for (const eng::Json& bc : child.value("components", eng::Json::array()))
                            if (bc.value("class", "") == "HUDInstaKill") side = bc["fields"].value("side", 0);
                banners.emplace_back(ref, side);
            }
        });
        ASSERT_EQ(banners.size(), 2u);
        std::sort(banners.begin(), banners.end());
        EXPECT_EQ(banners[0], (std::pair<std::string, int>{"/HUD/Bars/P1/Panel/InstaKill", -1}));
        EXPECT_EQ(banners[1], (std::pair<std::string, int>{"/HUD/Bars/P2/Panel/InstaKill", 1}));
    });
}

// Every story level's two hero panels have their power-up slot, and each of its parts lies inside it: the
// held icon with its fire key's prompt, the running icon with its bar.
TEST(PowerupSlotPanels, BothHeroPanelsOfEveryStoryLevelHaveTheirSlot) {
    ForEachStoryLevel([](const eng::Json& j, const std::string&) {
        std::vector<std::string> slots;
        WalkObjects(j, [&](const eng::Json& o, const std::string& path) {
            for (const eng::Json& c : o.value("components", eng::Json::array())) {
                if (c.value("class", "") == "HUDCharacter_PLAYER") slots.push_back(c["fields"].value("powerup", ""));
                if (c.value("class", "") != "HUDPowerup") continue;
                for (const char* part : {"slotPowerupIcon", "buttonHint", "activePowerupIcon", "activePowerupBar"}) {
                    const std::string ref = c["fields"].value(part, "");
                    EXPECT_EQ(ref.rfind(path + "/", 0), 0u) << path << " " << part << " " << ref;
                }
            }
        });
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(slots, (std::vector<std::string>{"/HUD/Bars/P1/Panel/Powerup", "/HUD/Bars/P2/Panel/Powerup"}));
    });
}

// Each story level offers each hero a power-up before its hard fight: one that serves both, or the heavy
// hero's strength and the agile hero's speed together. Cuba has none yet (tools/levels/powerups.py).
TEST(PowerupSlotPanels, EveryStoryLevelOffersEachHeroAPowerup) {
    ForEachStoryLevel([](const eng::Json& j, const std::string& level) {
        if (level == "LVL10_CUBA") return;
        std::vector<std::string> kinds;
        for (const eng::Json& o : j["objects"]) {
            const std::string t = o.value("template", "");
            if (t.rfind("Items/Powerup", 0) == 0) kinds.push_back(t.substr(13));
        }
        const auto has = [&](const char* k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
        EXPECT_TRUE(has("HP") || has("Mana") || (has("Strength") && has("Speed"))) << kinds.size();
        EXPECT_LE(kinds.size(), 2u) << "a few, not a shop";
    });
}

}  // namespace
