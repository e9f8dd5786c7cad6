// Attack activators: which hits activate each kind, the ladder that opens once, the falling platform's
// delayed toggle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterFixture.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/LadderItem.h"

namespace {

using zot::ActivatorByAttack;

// Hits different kinds of attack activators directly through ApplyDamage and reads the outcome
// from one shared string. Make gives each activator a collider and hooks both events to that
// string, so the letters record which events were raised and in what order. The ladder and
// platform tests go on to step the level, since their effects arrive over time. A null attacker
// stands for a script throughout.
class Activators : public test::CharacterLevel {
protected:
    template <class T = ActivatorByAttack>
    T* Make(const char* name, eng::Vec3 at = {}) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<eng::BoxCollider>()->SetSize({0.6f, 2, 0.6f});
        T* a = go->AddComponent<T>();
        a->OnActivate.Add([this] { log += "A"; });
        // For a hit by a character the expected text is "Ac", so OnActivate has to be raised
        // before OnAttackByCharacter. A hit without a character leaves a lone "A".
        a->OnAttackByCharacter.Add([this](zot::Character*) { log += "c"; });
        return a;
    }
    std::string log;
};

TEST_F(Activators, EachKindTakesTheHitsItIsMadeFor) {
    zot::Character* hero = Hero({-5, 0, 0});
    zot::Character* thug = Thug({-8, 0, 0});
    Step(2);
    const eng::Vec3 right{1, 0, 0}, none{0, 0, 0}, left{-1, 0, 0};
    struct Hit {
        zot::Character* by;
        eng::Vec3 push;
    };
    struct Case {
        const char* what;
        std::function<ActivatorByAttack*()> make;
        std::vector<Hit> hits;
        std::string log;  // "A" per activation, "c" per activation by a character, "<"/">" by side
    };
    // The needed number of hits is not set here, so the cases rely on the counter's default being
    // 2.
    auto counter = [&](bool goodOnly) {
        auto* a = Make<zot::ActivatorByAttackCounter>("Counter");
        a->onlyByGOOD = goodOnly;
        return a;
    };
    // Example from the first row: the hero's hit adds "Ac" and the script's adds "A", giving
    // "AcA". In the good-only counter row the hero's hit is the first, the thug's is the second
    // and reaches the count without activating, and the hero's third comes too late, so the string
    // stays empty.
    const Case cases[] = {
        {"a plain one, every hit", [&] { return Make("Button"); }, {{hero, right}, {nullptr, right}}, "AcA"},
        {"good only: an enemy does nothing, a script does",
         [&] {
             auto* a = Make("Button");
             a->onlyByGOOD = true;
             return a;
         },
         {{thug, right}, {nullptr, right}, {hero, right}},
         "AAc"},
        {"a counter of 2 on its second hit only",
         [&] { return counter(false); },
         {{hero, right}, {hero, right}, {hero, right}},
         "Ac"},
        {"good only: a counter the enemy used up is spent",
         [&] { return counter(true); },
         {{hero, right}, {thug, right}, {hero, right}},
         ""},
        {"by side: a push of zero counts as right, whoever hits",
         [&] {
             // The side events come on top of the two common ones, after them: the thug's zero
             // push gives "Ac>" and the hero's left push "Ac<". The good-only flag is set to show
             // that this kind activates for the thug all the same.
             auto* a = Make<zot::ActivatorByAttack_Side>("Side");
             a->onlyByGOOD = true;
             a->OnActivateLeft.Add([this] { log += "<"; });
             a->OnActivateRight.Add([this] { log += ">"; });
             return a;
         },
         {{thug, none}, {hero, left}},
         "Ac>Ac<"},
        {"one hit only: its collider goes off",
         [&] {
             auto* a = Make("Once");
             a->disableAfterActivation = true;
             return a;
         },
         {{hero, right}},
         "Ac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        ActivatorByAttack* a = c.make();
        for (const Hit& h : c.hits) a->ApplyDamage(10, h.push, h.by);
        EXPECT_EQ(log, c.log);
        // In the rows without disableAfterActivation this also proves that the collider stays on
        // after the hits.
        EXPECT_EQ(a->GetComponent<eng::Collider>()->enabled(), !a->disableAfterActivation);
    }
}

TEST_F(Activators, ATelescopingLadderComesDownOnceThenOpensAndTakesItsLockAway) {
    auto* ladderGo = eng::GameObject::Create("Ladder");
    auto* ladderBox = ladderGo->AddComponent<eng::BoxCollider>();
    ladderBox->SetTrigger(true);
    // Switched off beforehand, so finding it enabled later proves that the activator opened the
    // ladder.
    ladderBox->SetEnabled(false);
    auto* ladder = ladderGo->AddComponent<zot::LadderItem>();
    auto* piece = eng::GameObject::Create("Piece");
    piece->transform()->SetPosition({0, 6, 0});
    // The target keeps the default position at the origin, so the piece has to come down from
    // height 6 to 0.
    auto* target = eng::GameObject::Create("Target");
    auto* single = Make<zot::ActivatorByAttack_TelescopingLadder>("Lock");
    single->ladder = ladder;
    single->dropdownLadder = piece;
    single->targetPosition = target->transform();

    single->ApplyDamage(1, {1, 0, 0}, nullptr);
    single->ApplyDamage(1, {1, 0, 0}, nullptr);
    single->ForceActivate();
    EXPECT_EQ(log, "A") << "the second hit and the forced one do nothing";
    EXPECT_TRUE(single->activated());
    // Two samples of the same descent: after 20 steps the piece is still above 0.5 and the ladder
    // closed, after 45 in all it has arrived and the ladder is open.
    Step(20);
    EXPECT_GT(piece->transform()->position().y, 0.5f) << "still coming down";
    EXPECT_FALSE(ladderBox->enabled());
    Step(25);
    EXPECT_NEAR(piece->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(ladderBox->enabled());
    EXPECT_FALSE(single->gameObject()->activeSelf());

    // Forced from a script, the sections take their heights at once.
    ladderBox->SetEnabled(false);
    // The section starts at local (2, 1, 3) and must end at (2, 5, 3): the 5 of its entry replaces
    // the height, while x and z are kept. No step runs between the forcing and the check, so a
    // gradual move would fail.
    auto* section = eng::GameObject::Create("Section");
    section->transform()->SetLocalPosition({2, 1, 3});
    auto* multiple = Make<zot::ActivatorByAttack_TelescopingLadder>("Lock2");
    multiple->type = zot::ActivatorByAttack_TelescopingLadder::LADDER_TYPE::MULTIPLE;
    multiple->ladder = ladder;
    multiple->multipleLadders.push_back({section, 5.0f, 2.0f});
    multiple->ForceActivate();
    test::ExpectVec3(section->transform()->localPosition(), {2, 5, 3});
    EXPECT_TRUE(ladderBox->enabled());
}

TEST_F(Activators, AFallingPlatformFlipsItsObjectsAfterItsDelayAndThePauseHoldsIt) {
    auto* standing = eng::GameObject::Create("Standing");
    auto* fallen = eng::GameObject::Create("Fallen");
    // One object starts on and the other off, so the flip is seen in both directions.
    fallen->SetActive(false);
    auto* catchItem = Make<zot::ActivatorByAttack_FallingPlaform>("Catch");
    catchItem->toggleObjects = {standing, fallen};
    Step();
    catchItem->ApplyDamage(1, {1, 0, 0}, nullptr);
    Step(30);
    // The delay must run out between 30 and 62 running steps. The 60 paused ones would carry it
    // past its end if they counted, as 30 + 60 is 90.
    level.game->Pause();
    Step(60);
    EXPECT_TRUE(standing->activeSelf()) << "paused half way through the delay";
    level.game->Resume();
    Step(32);
    EXPECT_FALSE(standing->activeSelf());
    EXPECT_TRUE(fallen->activeSelf());
}

}  // namespace
