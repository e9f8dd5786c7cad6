// The difficulty tuning table: what it reads from its template, values per difficulty (short lists
// included), group lookups that add neutral stats, and the stun rule, both as a table of cases and
// through CheckStun on fighters of a running level.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameLevel.h"
#include "game/RandomPin.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/core/GameStats.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/Options.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

using zot::GameStats;
using zot::GameStats_GlobalStat;

// A bare attack; only its stun chance matters here.
class TEST_StunAttack : public zot::CharacterAttack {};
// A namespace-scope constant is initialised before the tests run, so the class is already
// registered under its name and base when a fixture adds it as a component.
const auto kRegAttack = eng::Register<TEST_StunAttack, zot::CharacterAttack>("TEST_StunAttack");

// Sets the option directly, creating it only when there is none. The index counts into the list,
// so 0 is EASY and 2 is HARD. Nothing is clamped here, which lets a test put in an index such as 7
// or -1 and see how the reading side copes.
void SetDifficulty(int d) {
    zot::Options* o = zot::Options::instance();
    if (!o->difficultyLevel)
        o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", d);
    o->difficultyLevel->valueInt = d;
}

GameStats_GlobalStat Stat(std::vector<float> values) { return GameStats_GlobalStat{"TEST", std::move(values)}; }

class GameStatsTable : public test::EngineFixture {};

// Covers the lookups by ID for both kinds of group. An unknown or empty ID gives null, so a caller
// has to check the result before using it.
TEST_F(GameStatsTable, ReadsTheTemplateOnceAndFindsGroupsByID) {
    GameStats* gs = GameStats::instance();
    ASSERT_NE(gs, nullptr);
    EXPECT_EQ(GameStats::instance(), gs) << "kept for the run";
    EXPECT_EQ(gs->specialAttackChargeRate.valuesByDifficulty.size(), 3u);
    EXPECT_EQ(gs->EDITOR_DIFFICULTY, GameStats::DIFFICULTY::MID);

    ASSERT_NE(gs->GetGroupByID("ENEMY"), nullptr);
    EXPECT_EQ(gs->GetGroupByID("ENEMY")->ID, "ENEMY");
    EXPECT_EQ(gs->GetGroupByID("NOBODY"), nullptr);
    EXPECT_EQ(gs->GetGroupByID(""), nullptr);
    zot::GameStats_ItemStatsOverrideGroup* heavy = gs->GetItemGroupByID("MELEE_HEAVY");
    ASSERT_NE(heavy, nullptr);
    EXPECT_EQ(heavy->wearOut_melee_QUAB, 1) << "authored";
    EXPECT_EQ(heavy->wearOut_melee_ORVANEL, 1);
    EXPECT_EQ(heavy->wearOut_melee_ENEMIES, 0);
    EXPECT_EQ(heavy->wearOut_ranged_PLAYER, 2);
    EXPECT_EQ(gs->GetItemGroupByID("ENEMY"), nullptr) << "character and item groups are apart";

    // The prototype in the template cache stays as authored when our copy grows.
    heavy->GetStat("BRAND_NEW");
    // GetStat appends an entry for an ID it does not find, so the call above made the list of the
    // instance grow. If instance and prototype shared their lists, the addition would turn up in
    // the template and in whatever is built from it later.
    const GameStats* proto = eng::Resources::Load<eng::Template>("GameStats")->Prototype<GameStats>();
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(proto->itemStatsOverrides[1].stats.size(), 2u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Reads a stat at valid and invalid indices. The index is brought into the range of the list, so a
// wrong one costs a warning and never a read outside the list.
TEST_F(GameStatsTable, ValuesFollowTheDifficultyOptionAndShortListsFallBack) {
    struct Case {
        std::vector<float> values;
        int difficulty;
        float expected;
        bool logs;
    };
    // An empty list and a list with a single value both give the neutral 1, without a warning: {7}
    // reads as 1 at index 0 too, not as 7. From two entries on, the index picks the entry and is
    // held to the nearest end, so {3, 5} at 2 gives 5 and {3, 5, 9} at -1 gives 3.
    const Case cases[] =
        {
            {{}, 2, 1.0f, false},        {{7}, 0, 1.0f, false},       {{7}, 2, 1.0f, false},
            {{3, 5, 9}, 0, 3.0f, false}, {{3, 5, 9}, 1, 5.0f, false}, {{3, 5, 9}, 2, 9.0f, false},
            {{3, 5}, 2, 5.0f, true},     // no third entry: the last one, not a read past the list
            {{3, 5, 9}, 7, 9.0f, true},  // a damaged save's index
            {{3, 5, 9}, -1, 3.0f, true},
        };
    for (const Case& c : cases) {
        SetDifficulty(c.difficulty);
        // The stat is new in each pass because its warning comes once per stat. One reused across
        // cases could have spent its warning already.
        const GameStats_GlobalStat s = Stat(c.values);
        const int before = static_cast<int>(warnings.size());
        EXPECT_FLOAT_EQ(s.GetValueByCurrentDifficulty(), c.expected)
            << c.values.size() << " values at " << c.difficulty;
        EXPECT_FLOAT_EQ(s.GetValueByCurrentDifficulty(), c.expected);
        EXPECT_EQ(static_cast<int>(warnings.size()) - before, c.logs ? 1 : 0) << "one line per stat, not per read";
    }
}

// Starts with no option at all, so the setter has to create it. Index 2 must come out as "HARD" in
// the option and as HARD in EDITOR_DIFFICULTY, which follows the same call.
TEST_F(GameStatsTable, SettingTheDifficultyWritesTheOptionWithoutSaving) {
    zot::Options::instance()->difficultyLevel.reset();
    EXPECT_EQ(GameStats::currentDifficulty(), 1) << "medium without an option";
    GameStats::SetCurrentDifficulty(2);
    EXPECT_EQ(GameStats::currentDifficulty(), 2);
    ASSERT_TRUE(zot::Options::instance()->difficultyLevel);
    EXPECT_EQ(zot::Options::instance()->difficultyLevel->valueString(), "HARD");
    EXPECT_EQ(GameStats::instance()->EDITOR_DIFFICULTY, GameStats::DIFFICULTY::HARD);
    GameStats::SetCurrentDifficulty(0);
    EXPECT_FLOAT_EQ(GameStats::instance()->specialAttackChargeRate.GetValueByCurrentDifficulty(),
                    GameStats::instance()->specialAttackChargeRate.valuesByDifficulty[0])
        << "a change takes effect at the next read";
}

// Looks up stats through the named accessors and through GetStat, which share one list. A lookup
// can therefore change the group: a missing ID is appended with 1 for each difficulty.
TEST_F(GameStatsTable, GroupsAddAMissingStatAsNeutralOnceAndCacheTheirLookups) {
    SetDifficulty(2);
    zot::GameStats_CharacterStatsOverrideGroup g;
    g.ID = "G";
    // The ID DmgMultiplier is there twice on purpose. At index 2 the first entry gives 1.5 and the
    // second would give 9, so the value read shows which one was found.
    g.stats = {Stat({2, 3, 4}), {"DmgMultiplier", {0.5f, 0.75f, 1.5f}}, {"DmgMultiplier", {9, 9, 9}}};
    EXPECT_FLOAT_EQ(g.dmgMultiplier().GetValueByCurrentDifficulty(), 1.5f) << "the first match wins";
    EXPECT_FLOAT_EQ(g.speedMultiplier().GetValueByCurrentDifficulty(), 1.0f);
    ASSERT_EQ(g.stats.size(), 4u) << "the missing stat is added";
    EXPECT_EQ(g.stats.back().ID, "SpeedMultiplier");
    EXPECT_EQ(g.stats.back().valuesByDifficulty, (std::vector<float>{1, 1, 1}));
    // Changing the added entry tells a found entry from a new one: at index 2 the next lookup
    // reads 2, while a freshly added neutral stat would read 1.
    g.stats.back().valuesByDifficulty = {1, 1, 2};
    EXPECT_FLOAT_EQ(g.speedMultiplier().GetValueByCurrentDifficulty(), 2.0f) << "later lookups find the added one";
    // Adding more stats moves the list in memory; the cached lookups must still land on the right entry.
    for (int i = 0; i < 20; ++i) g.GetStat("X" + std::to_string(i));
    EXPECT_FLOAT_EQ(g.dmgMultiplier().GetValueByCurrentDifficulty(), 1.5f);
    EXPECT_FLOAT_EQ(g.defMultiplier().GetValueByCurrentDifficulty(), 1.0f);
    // Three authored entries, SpeedMultiplier, twenty X entries and the stat added by
    // defMultiplier make 25. A higher count would mean that a lookup had added something twice.
    EXPECT_EQ(g.stats.size(), 25u);

    zot::GameStats_ItemStatsOverrideGroup* thrown = GameStats::instance()->GetItemGroupByID("THROWABLE");
    ASSERT_NE(thrown, nullptr);
    EXPECT_LT(thrown->rangedDamageMultiplier_MIN().GetValueByCurrentDifficulty(),
              thrown->rangedDamageMultiplier_MAX().GetValueByCurrentDifficulty());
    EXPECT_FLOAT_EQ(thrown->meleeDamageFlat().GetValueByCurrentDifficulty(), 1.0f) << "not authored for throwables";
    // Comparing addresses shows that the accessor returns the stored entry itself and not a copy,
    // so a change made through either one is seen by the other.
    EXPECT_EQ(&thrown->hp(), &thrown->GetStat("HP"));
}

// Feeds hand-made queries to DecideStun, so no level or fighter is needed. Each row checks the
// answer and also whether the rule got as far as drawing a number.
TEST_F(GameStatsTable, StunRuleCases) {
    GameStats* gs = GameStats::instance();
    // The same limit for each difficulty keeps the result independent of the option that happens
    // to be set.
    gs->minEnemiesToEnableStun = Stat({3, 3, 3});
    gs->maxStunnedToEnableStun = Stat({2, 2, 2});
    using Q = GameStats::StunQuery;
    struct Case {
        const char* what;
        Q q;
        int roll;  // -1: the rule must not roll
        bool stun;
    };
    // The base query has an attack, a target and a stun threshold of 50 % health. The other fields
    // keep the defaults of StunQuery, and a row changes just what it is about.
    auto hit = [](float pct, float hp) {
        Q q;
        q.hasAttack = true;
        q.stunPercentage = pct;
        q.hasTarget = true;
        q.targetHPPercentage = hp;
        q.targetStunThresholdPercentage = 50;
        return q;
    };
    // Takes the query by value, so a row's change stays in that row.
    auto with = [](Q q, auto change) {
        change(q);
        return q;
    };
    // A 100 % chance wins over the limits, the health and a missing target, but still needs an
    // attack. The 99 % rows show each limit by itself: 2 enemies of 3 refuse, 3 allow, and 0
    // counts as nothing known and allows too. The stunned limit is inclusive, so 2 of 2 passes and
    // 3 does not. Health and roll must both be strictly below their bounds: 49 passes against 50,
    // and 50 fails.
    const Case cases[] = {
        {"no attack", with(hit(100, 10), [](Q& q) { q.hasAttack = false; }), -1, false},
        {"100 % always", hit(100, 90), -1, true},
        {"100 % without a target", with(hit(100, 10), [](Q& q) { q.hasTarget = false; }), -1, true},
        {"100 % with 2 enemies of min 3", with(hit(100, 10), [](Q& q) { q.enemiesInCurrentElement = 2; }), -1, true},
        {"2 enemies of min 3", with(hit(99, 10), [](Q& q) { q.enemiesInCurrentElement = 2; }), -1, false},
        {"3 enemies of min 3", with(hit(99, 10), [](Q& q) { q.enemiesInCurrentElement = 3; }), 0, true},
        {"nobody counted", with(hit(99, 10), [](Q& q) { q.enemiesInCurrentElement = 0; }), 0, true},
        {"2 stunned of max 2", with(hit(99, 10), [](Q& q) { q.stunnedEnemies = 2; }), 0, true},
        {"3 stunned of max 2", with(hit(99, 10), [](Q& q) { q.stunnedEnemies = 3; }), -1, false},
        {"outside the game the level rules are off",
         with(hit(99, 10), [](Q& q) { q.gameRunning = false, q.stunnedEnemies = 9, q.enemiesInCurrentElement = 1; }), 0,
         true},
        {"no target", with(hit(99, 10), [](Q& q) { q.hasTarget = false; }), -1, false},
        {"above the threshold", hit(99, 60), -1, false},
        {"at the threshold", hit(99, 50), -1, false},
        {"roll below the chance", hit(50, 49), 49, true},
        {"roll at the chance", hit(50, 49), 50, false},
        {"0 % never by the roll", hit(0, 10), 0, false},
    };
    for (const Case& c : cases) {
        bool rolled = false;
        // The draw is handed in as a callback, which fixes its result and records that it was
        // asked for. A sure stun or a refusal by a limit must not use up a random number.
        const bool got = gs->DecideStun(c.q, [&] {
            rolled = true;
            return c.roll;
        });
        EXPECT_EQ(got, c.stun) << c.what;
        EXPECT_EQ(rolled, c.roll >= 0) << c.what;
    }
}

// CheckStun on fighters of a running level: the attack's chance read from the attack, the target's
// health from its stats, the stunned enemies counted from the level.
class StunInLevel : public test::EngineFixture {
protected:
    // The level is loaded before anything is created in it. A fatal failure here makes the test
    // framework skip the test body, so the tests can rely on a running level and a valid attack.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
        eng::GameObject* go = eng::GameObject::Create("Attack");
        attack = go->AddComponent<TEST_StunAttack>();
    }
    // Gives null when the template cannot be instantiated or carries no character, which is why
    // the callers assert on it before going on.
    zot::Character* Thug() {
        eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>("Characters/TEST_Thug"));
        return go ? go->GetComponent<zot::Character>() : nullptr;
    }
    test::GameLevel level;
    // Belongs to its game object, so the fixture only points to it. It hangs on no fighter; the
    // tests hand it to CheckStun directly.
    TEST_StunAttack* attack = nullptr;
};

TEST_F(StunInLevel, ChanceThresholdAndStunnedLimit) {
    SetDifficulty(1);
    GameStats::instance()->maxStunnedToEnableStun = Stat({2, 2, 2});
    zot::Character* target = Thug();
    ASSERT_NE(target, nullptr);
    Step(1);
    // The null cases follow the rule table: no attack means no stun, a sure chance needs no
    // target, and a chance of 50 without a target is refused.
    EXPECT_FALSE(GameStats::CheckStun(target, nullptr));
    attack->stunPercentage = 100;
    EXPECT_TRUE(GameStats::CheckStun(nullptr, attack));

    attack->stunPercentage = 50;
    EXPECT_FALSE(GameStats::CheckStun(nullptr, attack));
    target->stats->health = 80;  // above the 50 % threshold
    int stuns = 0;
    // Over 400 tries at 50 % a rule that ignored the health would stun about 200 times, so a count
    // of zero cannot pass by luck.
    for (int i = 0; i < 400; ++i) stuns += GameStats::CheckStun(target, attack);
    EXPECT_EQ(stuns, 0);
    target->stats->health = 30;
    for (int i = 0; i < 400; ++i) stuns += GameStats::CheckStun(target, attack);
    // With 400 draws at one half the mean is 200 and the standard deviation 10. The bounds lie six
    // deviations away on either side, so the check does not hang on a particular random sequence.
    EXPECT_GT(stuns, 140);
    EXPECT_LT(stuns, 260) << "about half";

    // Enemies already down count against further stuns.
    attack->stunPercentage = 99;
    // The enemies' knock-down state keeps the count; it is the count that is read.
    zot::CharacterState_STUNNED_ENEMY::currentStunnedEnemies = 2;
    EXPECT_EQ(GameStats::StunnedEnemiesCount(), 2);
    eng::Random::Seed(7);
    int allowed = 0;
    for (int i = 0; i < 50; ++i) allowed += GameStats::CheckStun(target, attack);
    // At 99 % about 49 or 50 of the 50 tries succeed if the limit lets them through. More than 40
    // leaves room for unlucky draws while still ruling out a refusal at the limit.
    EXPECT_GT(allowed, 40) << "exactly the maximum stunned still allows one more";
    zot::CharacterState_STUNNED_ENEMY::currentStunnedEnemies = 3;
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(GameStats::CheckStun(target, attack));
    attack->stunPercentage = 100;
    EXPECT_TRUE(GameStats::CheckStun(target, attack)) << "a sure stun ignores the limits";
    // The counter is static and outlives this test, so it goes back to zero for whatever runs next
    // in the same process.
    zot::CharacterState_STUNNED_ENEMY::currentStunnedEnemies = 0;
}

// While a level logic runs, the fewest-enemies rule reads the level manager's count of the current
// element; without one it reads nothing.
TEST_F(StunInLevel, FewEnemiesLeftInTheLogicElementPreventStuns) {
    SetDifficulty(1);
    GameStats::instance()->minEnemiesToEnableStun = Stat({3, 3, 3});
    zot::Character* target = Thug();
    ASSERT_NE(target, nullptr);
    // The checkpoint's name and the trigger object of that name are in place before the logic is
    // added and the first frame runs.
    zot::LevelLogic::currentCheckpoint = "START";
    eng::GameObject::Create("START")->AddComponent<zot::LTrigger>()->GoOnPassX = false;
    eng::GameObject* logicGo = eng::GameObject::Create("_LOGIC");
    logicGo->AddComponent<zot::LevelLogic>();
    Step(1);
    ASSERT_NE(zot::LevelLogic::Instance(), nullptr);
    target->stats->health = 10;  // below the stun threshold
    attack->stunPercentage = 99;
    struct Case {
        bool logic;
        int enemies;
        bool stun;
    };
    // The row without a logic has to stay last, since it destroys the logic object and nothing
    // builds it again. It uses 2 enemies, the count refused in the first row, so only the missing
    // logic can explain the different answer.
    const Case cases[] = {{true, 2, false}, {true, 3, true}, {true, 0, true}, {false, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enemies) + (c.logic ? " enemies in the element" : " enemies, no logic"));
        if (!c.logic) eng::DestroyImmediate(logicGo);
        // No frame runs between this write and the check, so a level update has no chance to
        // replace the count.
        zot::LevelManager::instance()->enemiesCountOfCurrentLogicElement = c.enemies;
        // A draw of 0 is below the 99 % chance, so the roll cannot refuse and the enemy count
        // alone decides.
        test::PinNextInt(0, 100, 0);
        EXPECT_EQ(GameStats::CheckStun(target, attack), c.stun);
    }
}

}  // namespace

namespace {

// Every fighter the game spawns is tuned by the difficulty chosen at New Game: each character template
// names a group of the tuning table (the heroes theirs, the bosses and the ninjas theirs, every other enemy
// the enemies'), and a blow costs a hero less on the easy difficulty than on the middle one.
TEST_F(StunInLevel, EveryCharacterTemplateIsTunedByTheDifficulty) {
    namespace fs = std::filesystem;
    // Walks the content folder instead of a fixed list, so a newly added character template is
    // checked without touching this test.
    const fs::path dir = testpaths::SourceDir().parent_path() / "content" / "resources" / "Characters";
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        // Turns a file path into a resource name: HERO_QUAB.json becomes HERO_QUAB. The generic
        // form uses forward slashes on every platform, which the prefix checks below and the
        // template path both need.
        const std::string rel = fs::relative(entry.path(), dir).replace_extension().generic_string();
        // Calling rfind with position 0 is a prefix test. The templates skipped here are not held
        // to the rule, as the checks below need a character with stats.
        if (rel.rfind("Attacks/", 0) == 0 || rel.rfind("DRAWER_", 0) == 0 || rel == "TIED_PLAYERS") continue;
        SCOPED_TRACE(rel);
        eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>("Characters/" + rel));
        ASSERT_NE(go, nullptr);
        auto* c = go->GetComponent<zot::Character>();
        // Must be fatal, because the group name is read through both pointers right after it.
        ASSERT_TRUE(c && c->stats.Get());
        const std::string group = c->stats->gameStatsID;
        EXPECT_NE(GameStats::instance()->GetGroupByID(group), nullptr) << "group \"" << group << "\"";
        if (rel.rfind("HERO_", 0) == 0) {
            EXPECT_EQ(group, "HERO");
        } else {
            EXPECT_NE(group, "HERO") << "an enemy is tuned as one";
        }
        if (rel.find("NINJA") != std::string::npos) {
            EXPECT_EQ(group, "ENEMY_NINJA") << "the pole-kick achievement asks";
        }
        eng::Destroy(go);
        ++checked;
    }
    // Without a lower bound, a folder with hardly any templates in it would pass with next to
    // nothing checked.
    EXPECT_GT(checked, 40);

    eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>("Characters/HERO_QUAB"));
    ASSERT_NE(go, nullptr);
    zot::CharacterStats* hero = go->GetComponent<zot::Character>()->stats.Get();
    float lost[2] = {};
    for (int d : {0, 1}) {
        SetDifficulty(d);
        // Full health before each blow gives both difficulties the same start, so the two losses
        // can be compared.
        hero->health = hero->maxHealth;
        hero->ApplyDamage(12.0f, nullptr);
        lost[d] = hero->maxHealth - hero->health;
    }
    // The middle difficulty takes the blow of 12 unchanged, which makes it the reference. The easy
    // one only has to cost less, so its exact factor can be tuned without breaking the test.
    EXPECT_FLOAT_EQ(lost[1], 12.0f);
    EXPECT_LT(lost[0], lost[1]);
    SetDifficulty(1);
}

}  // namespace
