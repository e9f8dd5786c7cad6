// The hint manager in a level with both heroes: it refreshes on every third frame only, picks the prompt
// of each human hero by the situation around it, lets the heroes' moves override it, and moves the agile
// hero's prompt off the heavy hero's.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterInteractions.h"
#include "game/combat/rules/OrvanelRules.h"
#include "game/core/ZotCONSTS.h"
#include "game/heroes/orvanel/CharacterState_WALK_ORVANEL.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/pickables/PickableItem.h"
#include "game/items/powerups/PowerupItem.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "game/ui/prompts/HintManager.h"

namespace {

using zot::HintManager;
using zot::HUDButtonHint;

// Builds the level once per test and keeps a plain pointer to its hint manager. Tests then set up
// a situation, call Refresh and read the result through Shown or straight from the manager's
// caches.
class HintLevel : public test::HeroesLevel {
protected:
    // The manager exists only after Build, so it is fetched afterwards. A failed ASSERT here skips
    // the test body, so tests may use hm without checking it.
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        hm = lm->hintManager.get();
        ASSERT_NE(hm, nullptr);
        ASSERT_TRUE(hm->buttonHintTemplate && hm->comboHintTemplate && hm->psychicHintTemplate);
    }
    // These statics outlive the level and would carry a prompt, or a pointer to an old character,
    // into the next test. Clearing them here works even when a test stops halfway.
    // HintManager::toggle is not among them, so a test that turns it off must turn it on again.
    void TearDown() override {
        zot::CharacterState_WALK_ORVANEL::showFallDownHint = false;
        zot::CharacterAttack_BLOCKED_FIST::runningQuab = false;
        zot::CharacterAttack_BLOCKED_FIST::runningOrvanel = false;
        zot::ORVANEL_HORSE_RULE::currentTarget = nullptr;
        HeroesLevel::TearDown();
    }
    // Runs frames until the next refresh has happened (at most three).
    void Refresh() { Step(3); }
    // Null covers three cases: the character has no cache entry, its prompt was destroyed, or the
    // prompt exists but is hidden. Tests that need to tell these apart look in the cache
    // themselves.
    HUDButtonHint* Shown(zot::Character* c) {
        eng::Ref<HUDButtonHint>* h = hm->cachedButtonsHints.Find(c);
        return h && h->Get() && (*h)->visible() ? h->Get() : nullptr;
    }
    HintManager* hm = nullptr;
};

TEST_F(HintLevel, ThreeFramesMakeOneRefreshThatCountsOnlyItsOwnFrameTime) {
    // Starting from 0, the counter goes 1, 2 and back to 0, and the third call does the refresh.
    // The time grows by that one frame's delta, not by the sum of three.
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
        // Each unset must undo all that its set did, because the cases share one hero and one box,
        // and the next case counts on starting without a prompt.
        std::function<void()> set, unset;
        const char* action;  // none: no single prompt
        eng::Vec3 offset;
    };
    Case cases[] = {
        {"an item in reach and a free hand: grab over the item",
         [&] { quab->interactions->AddPickableCandidate(box); },
         [&] { quab->interactions->RemovePickableCandidate(box); },
         "Grab",
         {0, 0.5f, 0}},
        {"the same item while prompts are off on the hero",
         [&] {
             // The candidate is added just as in the first case, so only showHints can account for
             // the missing prompt.
             quab->interactions->AddPickableCandidate(box);
             quab->interactions->showHints = false;
         },
         [&] {
             quab->interactions->RemovePickableCandidate(box);
             quab->interactions->showHints = true;
         },
         nullptr,
         {}},
        {"psychic control shows the psychic row, not the single prompt",
         [&] { quab->interactions->psychicControlled = true; },
         [&] { quab->interactions->psychicControlled = false; },
         nullptr,
         {}},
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
            // The expected element is fixed to the box, which suits the only case that names an
            // action. A new case over something else would need its own field, as the table of
            // hero moves further down has.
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
    // He faces left, so the sideways offset is expected to be negative: -1.366, with the prompt
    // one unit below him.
    orvanel->SetDirection({-1, 0, 0});
    Refresh();
    eng::Ref<HUDButtonHint>* agile = hm->cachedButtonsHints.Find(orvanel);
    ASSERT_TRUE(agile && agile->Get());
    EXPECT_TRUE((*agile)->visible());
    EXPECT_EQ((*agile)->actionName, "Grab");
    EXPECT_FLOAT_EQ((*agile)->_offset.x, -1.366f);
    EXPECT_FLOAT_EQ((*agile)->_offset.y, -1.0f);
}

TEST_F(HintLevel, ACutsceneTakesThePromptsDownUntilItEnds) {
    zot::PickableItem* box = eng::GameObject::Create("Box")->AddComponent<zot::PickableItem>();
    box->transform()->SetPosition(quab->GetPosition() + eng::Vec3{0.5f, 0, 0});
    quab->interactions->AddPickableCandidate(box);
    Refresh();
    ASSERT_NE(Shown(quab), nullptr) << "an item in reach: grab";

    eng::GameObject* go = eng::GameObject::Create("CS");
    // The timeline is 30 seconds long and has no tracks, so the cutscene is still running at the
    // refresh and does nothing else to the heroes.
    go->AddComponent<eng::TimelineDirector>()->SetAsset(
        eng::TimelineAsset::Parse(R"({ "duration": 30, "tracks": [] })", "talk"));
    auto* cs = go->AddComponent<zot::Cutscene>();
    cs->DropItemsOnStart = false;
    cs->Begin();
    ASSERT_EQ(zot::Cutscene::currentCutscene(), cs);
    // The box is offered again after Begin, and once more after End, so that a candidate lost on
    // the way can't be what hides or delays the prompt. Only the cutscene differs between the
    // checks.
    quab->interactions->AddPickableCandidate(box);
    Refresh();
    EXPECT_EQ(Shown(quab), nullptr) << "the item is still in reach, but the cutscene has the hero";
    cs->End();
    quab->interactions->AddPickableCandidate(box);
    Refresh();
    EXPECT_NE(Shown(quab), nullptr);
}

TEST_F(HintLevel, RequestsAndThePsychicRowReachAComputerDrivenHeroToo) {
    ASSERT_FALSE(orvanel->commander->isHuman());
    zot::CharacterInteractions* in = orvanel->interactions.Get();
    Refresh();
    ASSERT_EQ(Shown(orvanel), nullptr) << "no context prompt for the computer's hero";

    // The request is a flag that the test itself has to clear. The block request further down is
    // different: the refresh that answers it also resets it.
    in->showHintAttack0 = true;
    Refresh();
    HUDButtonHint* h = Shown(orvanel);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->actionName, "Attack0");
    EXPECT_EQ(h->_gameElement.Get(), orvanel);
    EXPECT_EQ(h->_offset, (eng::Vec3{0, 3, 0}));
    in->showHintAttack0 = false;

    in->showHintBlock = true;
    // The prompt stays cached under the requesting hero, so Shown is still asked for him, but its
    // element is the target and it sits 5 units up, not 3.
    in->showHintBlockOnTarget = quab;
    Refresh();
    h = Shown(orvanel);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->actionName, "Block");
    EXPECT_EQ(h->_gameElement.Get(), quab) << "over the character the block is against";
    EXPECT_EQ(h->_offset, (eng::Vec3{0, 5, 0}));
    EXPECT_FALSE(in->showHintBlock) << "a block request is answered once";

    in->psychicControlled = true;
    // Two buttons are left in the sequence while the row has three or more prompts. The size is
    // asserted first because the checks index up to the third.
    in->psychicUnlockSequence = {"Attack1", "Grab"};
    Refresh();
    eng::Ref<zot::HUDButtonPsychic>* row = hm->cachedButtonsPsychics.Find(orvanel);
    ASSERT_TRUE(row && row->Get());
    ASSERT_GE((*row)->hints.size(), 3u);
    EXPECT_EQ((*row)->hints[0]->actionName, "Attack1");
    EXPECT_EQ((*row)->hints[1]->actionName, "Grab");
    EXPECT_FALSE((*row)->hints[2]->visible()) << "only the buttons still to press";
    in->psychicControlled = false;
}

TEST_F(HintLevel, APowerUpsPromptSitsAtTheItemsOwnOffset) {
    eng::GameObject* go = eng::GameObject::Create("PowerUp");
    go->transform()->SetPosition(quab->GetPosition() + eng::Vec3{1, 0, 0});
    auto* powerup = go->AddComponent<zot::PowerupItem>();
    powerup->powerupType = zot::PowerupItem::POWERUP_TYPE::HP;
    // A value unlike the 0.5 used for a pickable item and the 3 used for hero moves, so the check
    // shows that the offset comes from the item.
    powerup->hintOffset = {0, 2.5f, 0};
    Step(1);
    quab->interactions->SetNearInteractiveItem(powerup);
    Refresh();
    HUDButtonHint* h = Shown(quab);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->actionName, "Grab");
    EXPECT_EQ(h->_gameElement.Get(), powerup);
    EXPECT_EQ(h->_offset, (eng::Vec3{0, 2.5f, 0}));
}

TEST_F(HintLevel, AnAttackButtonAheadIsOfferedOnlyWhileItAsksForTheHint) {
    eng::GameObject* go = eng::GameObject::Create("Button");
    // The button is set on the breakable layer with a collider, one unit from the hero on the side
    // he is turned to below, so that it counts as ahead of him.
    go->SetLayer(zot::ZotCONSTS::Get().LAYER_BREAKABLEITEM);
    go->transform()->SetPosition(quab->GetPosition() + eng::Vec3{1, 1, 0});
    go->AddComponent<eng::BoxCollider>()->SetSize({1, 2, 1});
    auto* button = go->AddComponent<zot::ActivatorByAttack>();
    quab->SetDirection({1, 0, 0});
    Refresh();
    HUDButtonHint* h = Shown(quab);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->actionName, "Attack0");
    EXPECT_EQ(h->_gameElement.Get(), button);
    // The button stays where it is and only its flag changes, so the prompt has to go because of
    // the flag and not because of distance.
    button->showHint = false;
    Refresh();
    EXPECT_EQ(Shown(quab), nullptr);
}

TEST_F(HintLevel, TheHeroesMovesReplaceTheirContextPrompts) {
    using Fist = zot::CharacterAttack_BLOCKED_FIST;
    // The context prompts of the agile hero need a human player. The end of the test takes the
    // player away again and expects the same moves to show nothing.
    zot::PlayerManager::Join(1, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::AUTO);
    zot::Character* enemy = Spawn("Characters/TEST_Thug", {8, 0, 0});
    ASSERT_TRUE(orvanel->commander->isHuman() && enemy);

    // A box the partner threw, flying at the agile hero, who holds a stick: he can bat it back.
    auto item = [](const char* name, zot::PickableItem::Type type, const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetTag(std::string(zot::ZotCONSTS::TAG_PICKABLEITEM));
        go->transform()->SetPosition(at);
        go->AddComponent<eng::SphereCollider>()->SetRadius(0.3f);
        go->AddComponent<eng::RigidBody>()->SetUseGravity(false);
        auto* p = go->AddComponent<zot::PickableItem>();
        p->type = type;
        return p;
    };
    zot::PickableItem* stick = item("Stick", zot::PickableItem::Type::STICK, orvanel->GetPosition());
    // Parked 40 units away in z, out of reach of both heroes, until the batting case moves it in.
    // The same case puts it back afterwards.
    zot::PickableItem* box = item("Thrown", zot::PickableItem::Type::SMALL_BOX, {9, 2, 40});
    Step(1);
    orvanel->SetDirection(eng::Vec3::right());
    // Switching on builds the whole situation: the stick in hand, the box dropping with the
    // partner as its dropper, and the box at x = 7 moving at 8 units a second towards the hero,
    // who faces right. Switching off empties his hand and parks the box again.
    auto batting = [&](bool on) {
        if (on) {
            stick->SetPickable();
            ASSERT_TRUE(orvanel->interactions->PutInHand(stick));
            box->state = zot::PickableItem::STATE::DROPPING;
            box->dropper = quab;
            box->transform()->SetPosition({7, 2, 0});
            auto* body = box->gameObject()->GetComponent<eng::RigidBody>();
            // Made dynamic before the velocity is set, because a kinematic body is not driven by
            // its velocity.
            body->SetKinematic(false);
            body->SetVelocity({-8, 0, 0});
        } else {
            orvanel->interactions->DropAllItems(1.0f);
            box->state = zot::PickableItem::STATE::PICKABLE;
            box->transform()->SetPosition({9, 2, 40});
        }
    };

    struct Case {
        const char* what;
        std::function<void(bool)> set;
        zot::Character* hero;
        const char* action;
        // What the prompt sits over, which is not always the hero it belongs to: for the vault it
        // is kept under the agile hero but stands over the enemy.
        eng::Component* over;
    };
    const Case cases[] = {
        {"the heavy hero punches an enemy he holds", [](bool on) { Fist::runningQuab = on; }, quab, "Attack0", quab},
        {"an enemy the agile hero may vault over",
         [&](bool on) { zot::ORVANEL_HORSE_RULE::currentTarget = on ? enemy : nullptr; }, orvanel, "Grab", enemy},
        {"the agile hero punches an enemy he holds", [](bool on) { Fist::runningOrvanel = on; }, orvanel, "Attack0",
         orvanel},
        {"a thrown box the agile hero can bat back", batting, orvanel, "Block", orvanel},
    };
    // The director's rules rewrite their targets every frame, so each case refreshes right after it is set.
    auto refreshNow = [&] {
        // With the counter at 2, the next Update is the third one and refreshes at once. Calling
        // Refresh() would run whole frames first, and the rules would overwrite the target that
        // the case has just set.
        hm->lazyUpdate = 2;
        hm->Update();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The frame runs before the case is set, so the rules have had their turn and nothing
        // comes between setting and refreshing.
        Step(1);
        c.set(true);
        refreshNow();
        HUDButtonHint* h = Shown(c.hero);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->actionName, c.action);
        EXPECT_EQ(h->_gameElement.Get(), c.over);
        EXPECT_EQ(h->_offset, (eng::Vec3{0, 3, 0}));
        c.set(false);
        refreshNow();
        EXPECT_EQ(Shown(c.hero), nullptr) << "gone with the move";
    }

    // A computer-driven hero gets none of them.
    zot::PlayerManager::Leave(1);
    // The frame lets the change of control settle. The target is set after it, for the same reason
    // as in the loop above.
    Step(1);
    Fist::runningOrvanel = true;
    zot::ORVANEL_HORSE_RULE::currentTarget = enemy;
    // Both flags produced a prompt in the loop while he was human, so the empty result here comes
    // from who controls him.
    refreshNow();
    EXPECT_EQ(Shown(orvanel), nullptr);
}

TEST_F(HintLevel, ASwapHidesThePromptOfTheHeroTheComputerTakesOver) {
    zot::PickableItem* box = eng::GameObject::Create("Box")->AddComponent<zot::PickableItem>();
    box->transform()->SetPosition(quab->GetPosition() + eng::Vec3{0.5f, 0, 0});
    quab->interactions->AddPickableCandidate(box);
    Refresh();
    ASSERT_NE(Shown(quab), nullptr);

    zot::PlayerManager::Switch();
    ASSERT_FALSE(quab->commander->isHuman());
    // No frame runs between the switch and this check, so the periodic refresh can't be what hid
    // the prompt. The refresh below then makes sure it isn't brought back while the box is near.
    EXPECT_EQ(Shown(quab), nullptr) << "hidden by the swap itself";
    Refresh();
    EXPECT_EQ(Shown(quab), nullptr) << "and not shown again for the computer";
}

// A level starts clean even when the last one ended in the middle of a scrum.
class HintSetUp : public test::HeroesLevel {};

// The flag has to be set before the level is built, which HintLevel can't do because it builds in
// SetUp. Hence the plain fixture, and the cache lookup written out at the end.
TEST_F(HintSetUp, ALevelStartsWithoutALeftoverScrum) {
    zot::CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning = true;
    Build();
    EXPECT_FALSE(zot::CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning);
    // Six frames are two full refreshes, enough for a leftover scrum to put up its prompt.
    Step(6);
    eng::Ref<HUDButtonHint>* h = lm->hintManager->cachedButtonsHints.Find(quab);
    EXPECT_FALSE(h && h->Get() && (*h)->visible()) << "no block prompt blinking over the heavy hero";
}

TEST_F(HintLevel, TheAgilePromptStepsAsideFromTheHeavyOne) {
    eng::GameObject* spot = eng::GameObject::Create("Spot");
    spot->transform()->SetPosition({5, 0, 0});
    eng::GameObject* near = eng::GameObject::Create("Near");
    near->transform()->SetPosition({5.5f, 0, 0});
    // The heavy hero's call must come first: it moves nothing itself but stores his prompt's
    // position, (5, 0, 0) + (0, 3, 0), which the agile hero's calls are measured against.
    EXPECT_EQ(hm->AvoidOverlap(quab, spot->transform(), {0, 3, 0}), eng::Vec3{});
    EXPECT_EQ(hm->quabIconPos, (eng::Vec3{5, 3, 0}));
    // The agile prompt would be at (5.5, 3, 0), only 0.5 from the stored one, so it is pushed one
    // unit along x.
    EXPECT_EQ(hm->AvoidOverlap(orvanel, near->transform(), {0, 3, 0}), (eng::Vec3{1, 0, 0}));
    // Two units higher the distance is the root of 0.25 + 4, about 2.06, and no push is needed.
    EXPECT_EQ(hm->AvoidOverlap(orvanel, near->transform(), {0, 5, 0}), eng::Vec3{}) << "two units apart";
    // Without an element the offset is dropped too: the stored position becomes the origin and not
    // (0, 3, 0).
    EXPECT_EQ(hm->AvoidOverlap(quab, nullptr, {0, 3, 0}), eng::Vec3{});
    EXPECT_EQ(hm->quabIconPos, eng::Vec3{}) << "no element: the origin";

    HUDButtonHint* h = hm->ToggleButtonHint(orvanel, true, near->transform(), "Grab", {0, 0, 0});
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(hm->ToggleButtonHint(orvanel, true, near->transform(), "Grab", {}), h) << "made once, reused";
    // Destroys the prompt behind the manager's back. After one frame Find must return no entry at
    // all, not an entry whose reference is null.
    eng::World::DestroyImmediate(h->gameObject());
    Step(1);
    EXPECT_EQ(hm->cachedButtonsHints.Find(orvanel), nullptr) << "a destroyed prompt leaves the cache";
}

}  // namespace
