// The hint manager in a level with both heroes: it refreshes on every third frame only, picks the prompt
// of each human hero by the situation around it, and moves the agile hero's prompt off the heavy hero's.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterInteractions.h"
#include "game/heroes/orvanel/CharacterState_WALK_ORVANEL.h"
#include "game/items/pickables/PickableItem.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "game/ui/prompts/HintManager.h"

namespace {

using zot::HintManager;
using zot::HUDButtonHint;

class HintLevel : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        hm = lm->hintManager.get();
        ASSERT_NE(hm, nullptr);
        ASSERT_TRUE(hm->buttonHintTemplate && hm->comboHintTemplate && hm->psychicHintTemplate);
    }
    void TearDown() override {
        zot::CharacterState_WALK_ORVANEL::showFallDownHint = false;
        HeroesLevel::TearDown();
    }
    // Runs frames until the next refresh has happened (at most three).
    void Refresh() { Step(3); }
    HUDButtonHint* Shown(zot::Character* c) {
        eng::Ref<HUDButtonHint>* h = hm->cachedButtonsHints.Find(c);
        return h && h->Get() && (*h)->visible() ? h->Get() : nullptr;
    }
    HintManager* hm = nullptr;
};

TEST_F(HintLevel, ThreeFramesMakeOneRefreshThatCountsOnlyItsOwnFrameTime) {
    hm->lazyUpdate = 0;
    hm->time = 0.0f;
    hm->Update();
    hm->Update();
    EXPECT_EQ(hm->lazyUpdate, 2);
    EXPECT_FLOAT_EQ(hm->time, 0.0f);
    hm->Update();
    EXPECT_EQ(hm->lazyUpdate, 0);
    EXPECT_FLOAT_EQ(hm->time, eng::Time::Delta());

    HintManager::toggle = false;
    for (int i = 0; i < 6; ++i) hm->Update();
    EXPECT_EQ(hm->lazyUpdate, 0) << "switched off, nothing is refreshed";
    HintManager::toggle = true;
}

TEST_F(HintLevel, ThePromptFollowsTheSituation) {
    ASSERT_TRUE(quab->commander->isHuman());
    Refresh();
    EXPECT_EQ(Shown(quab), nullptr) << "nothing around: no prompt";

    zot::PickableItem* box = eng::GameObject::Create("Box")->AddComponent<zot::PickableItem>();
    box->transform()->SetPosition(quab->GetPosition() + eng::Vec3{0.5f, 0, 0});
    struct Case {
        const char* name;
        std::function<void()> set, unset;
        const char* action;  // none: no single prompt
        eng::Vec3 offset;
    };
    Case cases[] = {
        {"an item in reach and a free hand: grab over the item", [&] { quab->interactions->AddPickableCandidate(box); },
         [&] { quab->interactions->RemovePickableCandidate(box); }, "Grab", {0, 0.5f, 0}},
        {"the same item while prompts are off on the hero",
         [&] {
             quab->interactions->AddPickableCandidate(box);
             quab->interactions->showHints = false;
         },
         [&] {
             quab->interactions->RemovePickableCandidate(box);
             quab->interactions->showHints = true;
         },
         nullptr, {}},
        {"psychic control shows the psychic row, not the single prompt",
         [&] { quab->interactions->psychicControlled = true; }, [&] { quab->interactions->psychicControlled = false; },
         nullptr, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        Refresh();
        HUDButtonHint* h = Shown(quab);
        if (!c.action) {
            EXPECT_EQ(h, nullptr);
        } else {
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->actionName, c.action);
            EXPECT_EQ(h->_offset, c.offset);
            EXPECT_EQ(h->_gameElement.Get(), box);
        }
        c.unset();
        Refresh();
    }

    // A tutorial's combo shows once over the hero and is then forgotten.
    hm->forceHintOnCharacter[quab] = {"Attack0", "Attack1"};
    Refresh();
    EXPECT_EQ(hm->forceHintOnCharacter.Find(quab), nullptr);
    eng::Ref<zot::HUDButtonCombo>* combo = hm->cachedButtonsCombos.Find(quab);
    ASSERT_TRUE(combo && combo->Get());
    EXPECT_TRUE((*combo)->hints[1]->visible());
    EXPECT_EQ((*combo)->hints[1]->actionName, "Attack1");
    EXPECT_FALSE((*combo)->hints[2]->visible());

    // The agile hero about to drop from a ledge: grab, below him and ahead by his facing.
    zot::CharacterState_WALK_ORVANEL::showFallDownHint = true;
    orvanel->SetDirection({-1, 0, 0});
    Refresh();
    eng::Ref<HUDButtonHint>* agile = hm->cachedButtonsHints.Find(orvanel);
    ASSERT_TRUE(agile && agile->Get());
    EXPECT_TRUE((*agile)->visible());
    EXPECT_EQ((*agile)->actionName, "Grab");
    EXPECT_FLOAT_EQ((*agile)->_offset.x, -1.366f);
    EXPECT_FLOAT_EQ((*agile)->_offset.y, -1.0f);
}

TEST_F(HintLevel, TheAgilePromptStepsAsideFromTheHeavyOne) {
    eng::GameObject* spot = eng::GameObject::Create("Spot");
    spot->transform()->SetPosition({5, 0, 0});
    eng::GameObject* near = eng::GameObject::Create("Near");
    near->transform()->SetPosition({5.5f, 0, 0});
    EXPECT_EQ(hm->AvoidOverlap(quab, spot->transform(), {0, 3, 0}), eng::Vec3{});
    EXPECT_EQ(hm->quabIconPos, (eng::Vec3{5, 3, 0}));
    EXPECT_EQ(hm->AvoidOverlap(orvanel, near->transform(), {0, 3, 0}), (eng::Vec3{1, 0, 0}));
    EXPECT_EQ(hm->AvoidOverlap(orvanel, near->transform(), {0, 5, 0}), eng::Vec3{}) << "two units apart";
    EXPECT_EQ(hm->AvoidOverlap(quab, nullptr, {0, 3, 0}), eng::Vec3{});
    EXPECT_EQ(hm->quabIconPos, eng::Vec3{}) << "no element: the origin";

    HUDButtonHint* h = hm->ToggleButtonHint(orvanel, true, near->transform(), "Grab", {0, 0, 0});
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(hm->ToggleButtonHint(orvanel, true, near->transform(), "Grab", {}), h) << "made once, reused";
    eng::World::DestroyImmediate(h->gameObject());
    Step(1);
    EXPECT_EQ(hm->cachedButtonsHints.Find(orvanel), nullptr) << "a destroyed prompt leaves the cache";
}

}  // namespace
