// Building a level's hordes from its wave file: which hordes and enemies are made, how they are
// chained behind the group and with what delays, which stats they take, and the first-frames pass that
// switches every horde enemy on and off again; and the spawner that level events bring a single enemy in
// with.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/waves/EnemiesCantDieScript.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/enemies/waves/ForceSpawner.h"
#include "game/enemies/waves/Minigame_Doors.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"
#include "game/levels/runtime/LevelManager.h"

namespace {

using zot::EnemyHordeInfo;
using zot::EnemyInfo;
using zot::LEnemyGroupHorde;

// Builds hordes from wave records written in the tests, using a manager that is kept from starting
// by itself. Group makes the scene object a record refers to by name, Horde fills in a record,
// Build turns the records into objects, and HordeNamed finds the result in the scene. Names are
// thus what ties records to objects, and the chain from a group through nextHorde gives the order
// of the fight. One test starts a second manager to read the scene's file, and the last one uses
// the spawner without a manager.
class Waves : public test::CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        managerGo = eng::GameObject::Create("_ENEMYMANAGER");
        manager = managerGo->AddComponent<zot::EnemyManager>();
        manager->SetEnabled(false);  // never starts, so it builds only what a test hands it, not the scene's file
        // One entry for each enemy type, of which the first alone gets templates. Records that
        // leave the type at its default use that entry, and the empty ones stand for types without
        // templates.
        manager->prefabs.resize(EnemyInfo::ENEMY_TYPE_COUNT);
        manager->prefabs[0].mainPrefab = eng::TemplateRef("Characters/TEST_Thug");
        manager->prefabs[0].variants = {{"launcher", eng::TemplateRef("Characters/TEST_Launcher")}};
    }
    // The object is off while its enemies are attached, so the group component wakes with them
    // already among its children.
    zot::LEnemyGroup* Group(const std::string& name, int ownEnemies) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        for (int i = 0; i < ownEnemies; ++i)
            Thug({static_cast<float>(i), 0, 0})->transform()->SetParent(go->transform());
        auto* g = go->AddComponent<zot::LEnemyGroup>();
        go->SetActive(true);
        return g;
    }
    // The enemies are records with default values, and tests change just the fields they are
    // about.
    static EnemyHordeInfo Horde(const std::string& name, bool enabled, bool onDefeat, float after, int enemies = 1) {
        EnemyHordeInfo h;
        h.Name = name;
        h.Enabled = enabled;
        h.ActivateOnDefeat = onDefeat;
        h.ActivateAfterSeconds = after;
        h.Enemies.resize(static_cast<std::size_t>(enemies));
        return h;
    }
    // Null both when no object bears the name and when the one that does is not a horde, so a
    // refused name taken by another object also reads as not built.
    static LEnemyGroupHorde* HordeNamed(const std::string& name) {
        eng::GameObject* go = eng::World::FindByName(name);
        return go ? go->GetComponent<LEnemyGroupHorde>() : nullptr;
    }

    eng::GameObject* managerGo = nullptr;
    zot::EnemyManager* manager = nullptr;
};

TEST_F(Waves, DisabledHordesAreDroppedAndEachDelaySitsOnTheLinkBefore) {
    zot::LEnemyGroup* group = Group("FIGHT", 1);
    zot::EnemyGroupInfo g;
    g.Name = "FIGHT";
    // A delay in a record says how long after the horde before it this one comes, but it is stored
    // on that earlier horde. H3's 5 seconds end up on H1, because H2 is dropped from between them.
    g.subHordes = {
        Horde("H1", true, true, 5),    // on defeat, whatever the seconds say
        Horde("H2", false, false, 3),  // never built
        Horde("H3", true, false, 5),   // five seconds after H1 was executed
        Horde("H4", true, false, 0),   // no seconds: on defeat
    };
    manager->Build({{g}});

    struct Link {
        const char* from;  // empty: the group item
        const char* to;    // empty: end of the chain
        float after;
    };
    const Link links[] = {{"", "H1", 0}, {"H1", "H3", 5}, {"H3", "H4", 0}, {"H4", "", 0}};
    for (const Link& l : links) {
        LEnemyGroupHorde* next = nullptr;
        // A starting value no link expects, so a delay that was never read cannot pass for 0.
        float after = -1;
        if (*l.from == 0) {
            next = group->nextHorde.Get();
            after = group->nextHordeAfterSeconds;
        } else {
            LEnemyGroupHorde* from = HordeNamed(l.from);
            ASSERT_NE(from, nullptr) << l.from;
            next = from->nextHorde.Get();
            after = from->nextHordeAfterSeconds;
        }
        EXPECT_EQ(next, *l.to ? HordeNamed(l.to) : nullptr) << l.from << " -> " << l.to;
        EXPECT_FLOAT_EQ(after, l.after) << l.from << " -> " << l.to;
    }
    // A disabled horde leaves no object behind, not even one outside the chain.
    EXPECT_EQ(HordeNamed("H2"), nullptr);
    EXPECT_EQ(HordeNamed("H1")->transform()->parent(), managerGo->transform());
}

TEST_F(Waves, AHordeWhoseNameIsTakenIsNotBuiltAndTheChainStopsBeforeIt) {
    zot::LEnemyGroup* group = Group("FIGHT", 1);
    Group("OTHER", 0);
    zot::EnemyGroupInfo g;
    g.Name = "FIGHT";
    // A second H1 used to link H1 to itself, and the level never ended.
    g.subHordes = {Horde("H1", true, true, 0), Horde("H1", true, true, 0), Horde("OTHER", true, true, 0),
                   Horde("FIGHT", true, true, 0), Horde("H2", true, true, 0)};
    manager->Build({{g}});
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "EnemyManager: horde \"H1\" of FIGHT is not built: another horde bears that name");
    EXPECT_EQ(errors[1], "EnemyManager: horde \"OTHER\" of FIGHT is not built: an object of the scene bears that name");
    EXPECT_NE(errors[2].find("\"FIGHT\" of FIGHT is not built"), std::string::npos) << errors[2];
    LEnemyGroupHorde* h1 = HordeNamed("H1");
    ASSERT_NE(h1, nullptr);
    EXPECT_EQ(group->nextHorde, h1);
    EXPECT_EQ(h1->nextHorde, nullptr) << "the chain is broken where a horde was refused";
    // H2 is still built, as its own name is free, but nothing links to it, since the horde right
    // before it was refused.
    ASSERT_NE(HordeNamed("H2"), nullptr);
    EXPECT_EQ(HordeNamed("H2")->nextHorde, nullptr);
    // The count walks the chain from the first horde. It ends after H1's single enemy, which shows
    // both that the chain has an end and that H2 is not on it.
    int count = 0;
    zot::LevelManager::CountEnemiesInHorde(group->nextHorde.Get(), count);
    EXPECT_EQ(count, 1);
}

TEST_F(Waves, SubHordeEnemiesAreParkedTakeTheirStatsOnlyWhenAskedAndKeepTheirBodies) {
    Group("FIGHT", 0);
    auto* spawner = eng::GameObject::Create("SP_DOOR")->AddComponent<zot::LEnemyGroupHordeSpawner>();
    zot::EnemyGroupInfo g;
    g.Name = "FIGHT";
    EnemyHordeInfo copied = Horde("COPIED", true, true, 0, 3);
    // The two hordes differ in this flag: with it the record's numbers replace the template's,
    // without it they are passed over, even when a Health is given.
    copied.OverrideEnemiesStats = true;
    copied.LeaveBodiesOnDefeat = true;
    copied.Enemies[0].Health = 40;
    copied.Enemies[0].MaxHealth = 60;
    copied.Enemies[0].Strenght = 7;
    copied.Enemies[1].Enabled = false;
    copied.Enemies[2].RandomSpawnPoint = false;
    copied.Enemies[2].SpawnPoint = "SP_DOOR";
    copied.Enemies[2].variantID = "launcher";
    EnemyHordeInfo kept = Horde("KEPT", true, true, 0, 1);
    kept.Enemies[0].Health = 40;
    kept.Enemies[0].variantID = "nosuchvariant";
    g.subHordes = {copied, kept};
    manager->Build({{g}});

    LEnemyGroupHorde* a = HordeNamed("COPIED");
    ASSERT_NE(a, nullptr);
    // The list closes up over the disabled record, so the third record's enemy sits at index 1
    // below.
    ASSERT_EQ(a->enemies.size(), 2u) << "the disabled record is not spawned";
    zot::Character* first = a->enemies[0].Get();
    test::ExpectVec3(first->transform()->position(), zot::EnemyManager::kParking);
    EXPECT_FLOAT_EQ(first->stats->maxHealth, 60);
    EXPECT_FLOAT_EQ(first->stats->strength, 7);
    // Nothing ties this enemy to a spawn point. A ForceSpawner is added where RandomSpawnPoint is
    // off, and it holds the spawner found under the record's SpawnPoint name.
    EXPECT_EQ(first->GetComponent<zot::ForceSpawner>(), nullptr);
    zot::Character* forced = a->enemies[1].Get();
    ASSERT_NE(forced->GetComponent<zot::ForceSpawner>(), nullptr);
    EXPECT_EQ(forced->GetComponent<zot::ForceSpawner>()->Spawner, spawner);
    // A search that may match at position 0 alone tests how the name begins, so anything added
    // behind the template's name does no harm.
    EXPECT_EQ(forced->gameObject()->name().rfind("TEST_Launcher", 0), 0u) << forced->gameObject()->name();
    eng::GameObject* bodies =
        a->transform()->Find("_LeaveBodies") ? a->transform()->Find("_LeaveBodies")->gameObject() : nullptr;
    ASSERT_NE(bodies, nullptr);
    // The script must know both enemies of the horde, as it is what keeps their bodies from being
    // removed.
    EXPECT_EQ(bodies->GetComponent<zot::EnemiesCantDieScript>()->enemies.size(), 2u);

    LEnemyGroupHorde* b = HordeNamed("KEPT");
    ASSERT_EQ(b->enemies.size(), 1u);
    EXPECT_FLOAT_EQ(b->enemies[0]->stats->health, 100) << "the template's own stats";
    EXPECT_EQ(b->enemies[0]->gameObject()->name().rfind("TEST_Thug", 0), 0u) << "unknown variant: main template";
    EXPECT_EQ(b->transform()->Find("_LeaveBodies"), nullptr);

    // destroyOnDeath is read after the first frames, when the script on the bodies object has had
    // its chance to run; the horde without one keeps the flag on.
    Step(2);
    EXPECT_FALSE(first->destroyOnDeath);
    EXPECT_TRUE(b->enemies[0]->destroyOnDeath);
}

TEST_F(Waves, EveryHordeEnemyIsSwitchedOnForATenthOfASecondThenParkedAgain) {
    Group("FIGHT", 0);
    zot::EnemyGroupInfo g;
    g.Name = "FIGHT";
    g.subHordes = {Horde("H1", true, true, 0, 2)};
    zot::EnemyGroupInfo missing;
    missing.Name = "NOBODY";  // no such object: skipped, the rest is built
    missing.subHordes = {Horde("LOST", true, true, 0)};
    // The group that cannot be found comes first, so a build that gave up at it would leave H1 out
    // and fail here.
    manager->Build({{missing, g}});
    EXPECT_EQ(HordeNamed("LOST"), nullptr);
    LEnemyGroupHorde* h = HordeNamed("H1");
    ASSERT_NE(h, nullptr);
    auto active = [&] {
        int n = 0;
        for (auto& e : h->enemies) n += e->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    std::vector<int> seen;  // at 0.04 s steps
    for (int i = 0; i < 8; ++i) {
        // The samples fall at 0.04, 0.08, 0.12 and so on. Both enemies show at 0.12, 0.16 and 0.20
        // and are gone by 0.24, and this happens although the manager component is disabled.
        Step(1, 0.04f);
        seen.push_back(active());
    }
    // Hidden by their horde on its first frame, shown from 0.1 s, hidden from 0.2 s on.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 2, 2, 2, 0, 0, 0}));
}

TEST_F(Waves, ADoorMinigameTakesItsMainHordeWithEveryRecordAndItsStats) {
    eng::GameObject* go = eng::GameObject::Create("DOORS");
    Thug({0, 0, 0})->transform()->SetParent(go->transform());  // placed in the scene: comes out first
    auto* doors = go->AddComponent<zot::Minigame_Doors>();
    zot::EnemyGroupInfo g;
    g.Name = "DOORS";
    g.mainHorde.Enemies.resize(2);
    // A sub-horde would skip this record; for doors both records become enemies, which with the
    // one in the scene makes three.
    g.mainHorde.Enemies[0].Enabled = false;  // not consulted for doors
    g.mainHorde.Enemies[0].Health = 30;
    g.mainHorde.Enemies[0].MaxHealth = 30;
    g.mainHorde.Enemies[1].variantID = "launcher";
    manager->Build({{g}});
    ASSERT_EQ(doors->enemies.size(), 3u);
    EXPECT_EQ(doors->enemies[0]->gameObject()->name().rfind("TEST_Thug", 0), 0u);
    // Index 1 is the first record, behind the enemy from the scene. Its maximum of 30 is taken
    // although nothing here asks for the stats to be overridden.
    EXPECT_FLOAT_EQ(doors->enemies[1]->stats->maxHealth, 30);
    EXPECT_EQ(doors->enemies[2]->gameObject()->name().rfind("TEST_Launcher", 0), 0u);
    EXPECT_EQ(go->transform()->Find("_LeaveBodies"), nullptr);
}

TEST_F(Waves, AnEnemyTypeWithoutTemplatesIsLoggedAndLeftOut) {
    Group("FIGHT", 0);
    zot::EnemyGroupInfo g;
    g.Name = "FIGHT";
    g.subHordes = {Horde("H1", true, true, 0, 2)};
    // This type has an entry in the manager's table but no template in it. The record is left out
    // with one error that names the type, and the rest of its horde is still built.
    g.subHordes[0].Enemies[1].EnemyType = EnemyInfo::ENEMY_TYPE::ENEMYBIKER;
    manager->Build({{g}});
    EXPECT_EQ(HordeNamed("H1")->enemies.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ENEMYBIKER"), std::string::npos) << errors[0];
}

TEST_F(Waves, TheManagerReadsTheActiveScenesWaveFileWhenItStarts) {
    zot::LEnemyGroup* group = Group("FILE_FIGHT", 0);
    eng::GameObject* go = eng::GameObject::Create("_ENEMYMANAGER_FROM_FILE");
    go->SetActive(false);
    auto* fromFile = go->AddComponent<zot::EnemyManager>();
    // Given before the object is switched on, because this manager builds as soon as it starts and
    // needs the templates then. The fixture's own manager stays disabled, so the file is read once
    // and its error is logged once.
    fromFile->prefabs = manager->prefabs;
    go->SetActive(true);
    Step();
    LEnemyGroupHorde* h1 = HordeNamed("FILE_FIGHT_H1");
    ASSERT_NE(h1, nullptr);
    EXPECT_EQ(group->nextHorde, h1);
    EXPECT_EQ(h1->enemies.size(), 1u);
    // An unknown type in the file costs the whole horde, unlike a known type without templates,
    // which costs just the one enemy.
    EXPECT_EQ(HordeNamed("FILE_FIGHT_H2"), nullptr) << "a horde with an unknown enemy is left out";
    // The error gives the path down to the bad field, counted from 0: first group, second
    // sub-horde, first enemy.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("EnemyLevel/LVL_TESTBED: EnemyGroups[0].subHordes[1].Enemies[0].EnemyType"),
              std::string::npos)
        << errors[0];
    errors.clear();
}

TEST_F(Waves, AnEnemySpawnerPlugsTheMainChartOfTheEnemysFolderAndBringsItToItsPlace) {
    struct Case {
        bool setupAI;
        const char* configured;
        const char* plugged;  // empty: the chart it started with stays
    };
    // The part of the configured name before the slash is the folder, and Main is looked up in it:
    // EnemyBase/Hold and plain EnemyBase both lead to EnemyBase/Main.
    const Case cases[] = {
        {true, "EnemyBase/Hold", "EnemyBase/Main"},
        {true, "EnemyBase", "EnemyBase/Main"},  // no folder separator: the whole name is the folder
        {false, "EnemyBase/Hold", ""},
    };
    eng::GameObject* go = eng::GameObject::Create("SPAWNER");
    go->transform()->SetPosition({7, 0, 2});
    auto* spawner = go->AddComponent<zot::EnemySpawner>();
    EXPECT_TRUE(spawner->setupAI);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.configured + std::string(k.setupAI ? " with its chart" : " as it is"));
        zot::Character* thug = Thug({-4, 0, 0});
        // Gives the commander its first frames, so that the chart it starts with is running before
        // its name is noted.
        Step(2);
        ASSERT_EQ(thug->GetComponent<zot::CharacterCommander_CPU>(), nullptr) << "the commander sits on a child";
        // The spawner is handed the enemy's root object, so it too has to look below it to reach
        // the commander.
        auto* cpu = thug->gameObject()->GetComponentInChildren<zot::CharacterCommander_CPU>(true);
        ASSERT_NE(cpu, nullptr);
        // Noted before the configured name is changed, so the case without set-up compares with
        // what was really running.
        const std::string started = cpu->currentAIFlowchartName();
        cpu->AI_FC_TemplateName = k.configured;
        spawner->setupAI = k.setupAI;
        spawner->Spawn(thug->gameObject());
        EXPECT_EQ(cpu->currentAIFlowchartName(), *k.plugged ? std::string(k.plugged) : started);
        // The move to the spawner's place happens in all three cases; setupAI governs the chart
        // alone.
        test::ExpectVec3(thug->transform()->position(), {7, 0, 2});
        // Removed at once, so the next case begins with a new enemy and an untouched commander.
        eng::DestroyImmediate(thug->gameObject());
    }
}

}  // namespace
