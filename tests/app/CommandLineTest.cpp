// Runs the built executable the way a person or a CI script would and checks what it reports: exit
// codes and messages for bad command lines and unwritable outputs, and the state dump of a short run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "RunTrail.h"
#include "engine/core/Fields.h"

namespace fs = std::filesystem;

namespace {

using Result = apptest::GameRun;

// Runs keep their saves in `data` (a folder of the test), never in the user's own save folder.
Result RunZot(const std::vector<std::string>& args, const fs::path& content = apptest::ContentDir(),
              const fs::path& data = fs::temp_directory_path() / ("zot_app_data_" + std::to_string(getpid()))) {
    return apptest::RunGame(args, data, content);
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A scratch folder per test, and a content folder in it that links to everything of the real content
// and adds two broken scenes.
class App : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        tmp = fs::temp_directory_path() / ("zot_app_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(tmp);
        fs::create_directories(tmp / "content" / "scenes");
        const fs::path real = apptest::ContentDir();
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "scenes") fs::create_symlink(e.path(), tmp / "content" / e.path().filename());
        for (const auto& e : fs::directory_iterator(real / "scenes"))
            fs::create_symlink(e.path(), tmp / "content" / "scenes" / e.path().filename());
        WriteFile(tmp / "content" / "scenes" / "BROKEN.json", "{ \"objects\": [ {\"name\": \"a\" ");
        WriteFile(tmp / "content" / "scenes" / "NOT_A_SCENE.json", "[1, 2, 3]");
        WriteFile(tmp / "afile", "x");
        fs::create_directories(tmp / "afolder");
        // Sparse: over the input script cap without taking the disk space.
        std::ofstream(tmp / "huge.txt").close();
        fs::resize_file(tmp / "huge.txt", std::uintmax_t(9) << 20);
    }
    void TearDown() override {
        fs::remove_all(tmp);
        fs::remove_all(fs::temp_directory_path() / ("zot_app_data_" + std::to_string(getpid())));
    }
    fs::path tmp;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(App, BadCommandLinesAndUnwritableOutputsExitWithACodeAndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    const std::string t = tmp.string();
    const std::string content = (tmp / "content").string();
    const std::vector<Case> cases = {
        {{"--bogus"}, 2, "unknown option \"--bogus\""},
        {{"--frames"}, 2, "--frames needs a value"},
        {{"--scene", ""}, 2, "--scene needs a value"},
        {{"--headless", "--scene", "NO_SUCH_SCENE", "--frames", "1"}, 2, "no scene \"NO_SUCH_SCENE\" in the build"},
        // The tests' own scenes never reach the game.
        {{"--headless", "--scene", "LVL_TESTBED", "--frames", "1"}, 2, "no scene \"LVL_TESTBED\" in the build"},
        {{"--headless", "--scene", "BROKEN", "--frames", "1"}, 2, "not valid JSON"},
        {{"--headless", "--scene", "NOT_A_SCENE", "--frames", "1"}, 2, "no \"objects\" list"},
        {{"--fixed-dt", "inf"}, 2, "--fixed-dt takes a positive number"},
        {{"--fixed-dt", "nan"}, 2, "--fixed-dt takes a positive number"},
        {{"--fixed-dt", "-0.1"}, 2, "--fixed-dt takes a positive number"},
        {{"--fixed-dt", "0"}, 2, "--fixed-dt takes a positive number"},
        {{"--frames", "0"}, 2, "--frames takes a whole number"},
        {{"--seed", "-3"}, 2, "--seed takes a whole number"},
        {{"--partner", "robot"}, 2, "--partner takes \"cpu\" or \"human\""},
        {{"--frames", "-3"}, 2, "--frames takes a whole number"},
        {{"--frames", "99999999999999999999999"}, 2, "--frames takes a whole number"},
        {{"--frames", "2x"}, 2, "--frames takes a whole number"},
        {{"--headless", "--input", t + "/afolder", "--frames", "1"}, 2, "it is a folder"},
        {{"--headless", "--input", t + "/huge.txt", "--frames", "1"}, 2, "longer than 8 MiB"},
        {{"--headless", "--input", "/dev/zero", "--frames", "1"}, 2, "longer than 8 MiB"},
        {{"--headless", "--input", t + "/missing.txt", "--frames", "1"}, 2, "cannot read the input script"},
        {{"--headless", "--frames", "1", "--screenshot", t + "/afile/shot.png"}, 1, "could not write the screenshot"},
        {{"--headless", "--frames", "1", "--screenshot", "/dev/full"}, 1, "could not write the screenshot"},
        {{"--headless", "--frames", "1", "--dump-state", t + "/afile/state.json"}, 1, "could not write the state dump"},
        {{"--headless", "--frames", "1", "--dump-state", "/dev/full"}, 1, "could not write the state dump"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += " [" + a + "]";
        SCOPED_TRACE(line);
        const Result r = RunZot(c.args, content);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    // A wrong content folder is named as such, not taken for a scene the build lacks.
    const Result wrong = RunZot({"--headless", "--scene", "MAIN", "--frames", "1"}, tmp / "nowhere");
    EXPECT_EQ(wrong.code, 2);
    EXPECT_NE(wrong.output.find("the content folder \"" + t + "/nowhere\" (from ZOT_CONTENT_DIR) has no scenes folder"),
              std::string::npos)
        << wrong.output;
}

// A damaged controller map is the maps' fault, not the scene's: it is logged and the level starts.
TEST_F(App, AFaultInTheControllerMapsIsLoggedAsTheirsAndTheSceneStillStarts) {
    const fs::path content = tmp / "content_bad_input";
    fs::create_directories(content / "input");
    const fs::path real = tmp / "content";
    for (const auto& e : fs::directory_iterator(real))
        if (e.path().filename() != "input") fs::create_symlink(fs::canonical(e.path()), content / e.path().filename());
    for (const auto& e : fs::directory_iterator(real / "input"))
        if (e.path().filename() != "keyboard.json")
            fs::create_symlink(fs::canonical(e.path()), content / "input" / e.path().filename());
    WriteFile(content / "input" / "keyboard.json", R"({"type": "keyboard", "maps": [{"category": 7}]})");
    const Result r = RunZot({"--headless", "--scene", "LVL_PLAYTEST", "--frames", "3"}, content);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("keyboard.json"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("could not be loaded"), std::string::npos) << r.output;
}

// A short headless run of the test level: both heroes stand in it, unhurt and idle.
TEST_F(App, StateDumpDescribesTheLastFrame) {
    const fs::path dump = tmp / "state.json";
    const Result r = RunZot({"--headless", "--scene", "LVL_PLAYTEST", "--frames", "12", "--fixed-dt", "0.02",
                             "--dump-state", dump.string()});
    ASSERT_EQ(r.code, 0) << r.output;
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    const eng::Json j = eng::Json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(j.is_object()) << text.str();

    EXPECT_EQ(j.value("frames", -1), 12);
    EXPECT_EQ(j.value("scene", ""), "LVL_PLAYTEST");
    EXPECT_TRUE(j.contains("levelItem"));
    // A level started on its own still gets the application object, so its settings come from the store.
    EXPECT_EQ(j.value("errors", -1), 0) << r.output;
    EXPECT_EQ(r.output.find("Can't find MAIN"), std::string::npos) << r.output;
    // The level logic has run its start trigger.
    EXPECT_EQ(j.value("levelItem", ""), "TR_START");
    ASSERT_TRUE(j["characters"].is_array());
    std::vector<std::string> heroes;
    for (const eng::Json& c : j["characters"]) {
        if (c.value("faction", "") != "GOOD") continue;
        heroes.push_back(c.value("name", ""));
        SCOPED_TRACE(c.dump());
        // The level's enemy may already be on a hero: any state, some health left, never above the maximum.
        EXPECT_EQ(c.value("state", "").rfind("CharacterState_", 0), 0u);
        EXPECT_GT(c.value("health", 0.0), 0.0);
        EXPECT_LE(c.value("health", 0.0), c.value("maxHealth", -1.0));
        ASSERT_TRUE(c["position"].is_array());
        EXPECT_EQ(c["position"].size(), 3u);
    }
    EXPECT_EQ(heroes, (std::vector<std::string>{"Quab", "Orvanel"}));
}

// The scripted attack in the test level: player 1's punches reach the level's enemy, which fights back on its
// chart; the dump shows the enemy hurt and still standing. The seed is fixed so the fight repeats.
TEST_F(App, ScriptedPunchesHurtTheLevelsEnemy) {
    const fs::path dump = tmp / "attack.json";
    const std::string script = apptest::InputScript("playtest_attack.txt");
    const Result r = RunZot({"--headless", "--scene", "LVL_PLAYTEST", "--input", script, "--frames", "150",
                             "--fixed-dt", "0.016667", "--seed", "1", "--dump-state", dump.string()});
    ASSERT_EQ(r.code, 0) << r.output;
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    const eng::Json j = eng::Json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(j.is_object() && j["characters"].is_array()) << text.str();
    bool found = false;
    for (const eng::Json& c : j["characters"]) {
        if (c.value("name", "") != "Thug") continue;
        found = true;
        EXPECT_EQ(c.value("faction", ""), "EVIL");
        EXPECT_LT(c.value("health", 100.0), c.value("maxHealth", 0.0)) << c.dump();
        EXPECT_GT(c.value("health", 0.0), 0.0) << c.dump();
    }
    EXPECT_TRUE(found) << text.str();
    EXPECT_GT(apptest::HitsTaken(j, "Thug"), 0) << j.dump();
    EXPECT_GT(apptest::HitsBy(j, "Quab"), 0) << j.dump();
}

// One player with the computer on the agile hero: the player steps back from the two enemies and waits; the
// partner comes over from the far side of the level (15 units off), stays beside him and fights the enemies
// that attack him. Beside him is the partner's own measure: his chart follows the player until he is within
// `MOVETO_FRIEND`'s range (8) and fights the enemies round him there, so where the blows leave him inside
// that range is the fight's to decide. The second slot is the computer's, as the log's slot line and the
// partner's input say.
TEST_F(App, AComputerPartnerJoinsTheHumanAndFightsBesideHim) {
    const fs::path dump = tmp / "partner.json";
    const std::string script = apptest::InputScript("playtest_partner.txt");
    const Result r = RunZot({"--headless", "--scene", "LVL_PLAYTEST", "--partner", "cpu", "--input", script, "--frames",
                             "600", "--fixed-dt", "0.016667", "--seed", "1", "--dump-state", dump.string()});
    ASSERT_EQ(r.code, 0) << r.output;
    const eng::Json j = eng::Json::parse(ReadText(dump), nullptr, false);
    ASSERT_TRUE(j.is_object() && j["characters"].is_array()) << j.dump();
    std::map<std::string, eng::Json> byName;
    for (const eng::Json& c : j["characters"]) byName[c.value("name", "")] = c;
    ASSERT_TRUE(byName.count("Quab") && byName.count("Orvanel")) << j.dump();
    const eng::Json& quab = byName["Quab"];
    const eng::Json& orvanel = byName["Orvanel"];
    const float qx = quab["position"][0].get<float>(), ox = orvanel["position"][0].get<float>();
    EXPECT_LT(qx, -8.0f) << "the player stepped back";
    constexpr float kFollowRange = 8.0f;  // MOVETO_FRIEND's default range, which the partner's chart keeps
    EXPECT_LT(std::fabs(ox - qx), kFollowRange) << "the partner started 15 units away and came over: " << j.dump();
    int hurt = 0;
    for (const char* name : {"Thug", "Thug2"})
        if (byName.count(name) && byName[name].value("health", 100.0) < byName[name].value("maxHealth", 0.0)) ++hurt;
    EXPECT_GE(hurt, 1) << j.dump();
    EXPECT_TRUE(apptest::Seated(j, 1, "ORVANEL", "CPU")) << j["players"].dump();
    EXPECT_TRUE(apptest::DrivenBy(j, "Orvanel", "CPU:")) << j["inputSources"].dump();
    EXPECT_FALSE(apptest::DrivenBy(j, "Orvanel", "PLAYER:")) << j["inputSources"].dump();
    EXPECT_GT(apptest::HitsBy(j, "Orvanel"), 0) << j.dump();
}

// The whole grab chain in the test level: the heavy hero knocks the first enemy down, lifts it, carries it
// and throws it into the second one. The body hurts its victim and itself by the difficulty's thrown-body
// damage (a fresh save plays the middle difficulty); both end up lying stunned. The picture is taken while
// the body is carried.
// The grab-and-throw script is timed for the fight this seed gives (see the script's head).
constexpr const char* kGrabThrowSeed = "6";

TEST_F(App, ScriptedThrowOfAKnockedDownEnemyHurtsTheOtherOne) {
    const std::string script = apptest::InputScript("playtest_grab_throw.txt");
    const eng::Json tuning =
        eng::Json::parse(ReadText(fs::path(apptest::ContentDir()) / "resources/GameStats.json"), nullptr, false);
    double thrownDamage = -1;
    const std::function<void(const eng::Json&)> find = [&](const eng::Json& n) {
        if (n.is_object() && n.contains("thrownEnemyBaseDamage"))
            thrownDamage = n["thrownEnemyBaseDamage"]["valuesByDifficulty"][1].get<double>();
        if (n.is_object() || n.is_array())
            for (const eng::Json& child : n) find(child);
    };
    find(tuning);
    ASSERT_GT(thrownDamage, 0.0) << "no thrown-body damage in the tuning";

    struct Case {
        int frames;
        std::string quab, thug, thug2;
        bool thrown;
    };
    const Case cases[] = {
        {86, "CharacterState_WALK_QUAB", "CharacterState_PICKED", "CharacterState_ATTACK0", false},
        {180, "CharacterState_IDLE_QUAB", "CharacterState_STUNNED_ENEMY", "CharacterState_STUNNED_ENEMY", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.frames);
        const fs::path dump = tmp / ("throw" + std::to_string(k.frames) + ".json");
        const fs::path shot = tmp / ("throw" + std::to_string(k.frames) + ".png");
        const Result r = RunZot({"--headless", "--scene", "LVL_PLAYTEST", "--input", script, "--frames",
                                 std::to_string(k.frames), "--fixed-dt", "0.016667", "--seed", kGrabThrowSeed,
                                 "--dump-state", dump.string(), "--screenshot", shot.string()});
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_GT(fs::file_size(shot), 0u);
        const eng::Json j = eng::Json::parse(ReadText(dump), nullptr, false);
        ASSERT_TRUE(j.is_object() && j["characters"].is_array()) << ReadText(dump);
        EXPECT_EQ(j.value("errors", -1), 0) << r.output;
        std::map<std::string, eng::Json> byName;
        for (const eng::Json& c : j["characters"]) byName[c.value("name", "")] = c;
        ASSERT_TRUE(byName.count("Quab") && byName.count("Thug") && byName.count("Thug2")) << ReadText(dump);
        const eng::Json& quab = byName["Quab"];
        const eng::Json& thug = byName["Thug"];
        const eng::Json& thug2 = byName["Thug2"];
        EXPECT_EQ(quab.value("state", ""), k.quab);
        EXPECT_EQ(thug.value("state", ""), k.thug);
        EXPECT_EQ(thug2.value("state", ""), k.thug2);
        const double thug2Lost = thug2.value("maxHealth", 0.0) - thug2.value("health", 0.0);
        if (!k.thrown) {
            // Carried at the hand: off the floor, ahead of the hero the way he walks.
            EXPECT_GT(thug["position"][1].get<double>(), 2.0) << thug.dump();
            EXPECT_LT(thug["position"][0].get<double>(), quab["position"][0].get<double>()) << thug.dump();
            EXPECT_EQ(thug2Lost, 0.0) << thug2.dump();
            continue;
        }
        EXPECT_DOUBLE_EQ(thug2Lost, thrownDamage) << thug2.dump();
        // The body paid the same once, on top of the blows that knocked it down.
        const std::string lastBlow = "Thug hit by Quab/";
        const std::size_t at = r.output.rfind(lastBlow);
        ASSERT_NE(at, std::string::npos) << r.output;
        const std::size_t healthAt = r.output.find("health ", at);
        ASSERT_NE(healthAt, std::string::npos) << r.output;
        const double afterBlows = std::stod(r.output.substr(healthAt + 7));
        EXPECT_NEAR(thug.value("health", 0.0), afterBlows - thrownDamage, 1e-6) << thug.dump();
        EXPECT_NEAR(thug["position"][1].get<double>(), 0.0, 0.05) << "landed on the floor";
        EXPECT_GT(thug["position"][0].get<double>(), thug2["position"][0].get<double>()) << "flew past its victim";
    }
}

// A fight in the play-test level keeps both hero panels bound to their heroes, each bar following its
// hero's health, and the heavy hero's loss still trailing behind his bar.
TEST_F(App, TheHudFollowsAScriptedFight) {
    const fs::path dump = tmp / "hud.json";
    const std::string script = apptest::InputScript("playtest_combo_knockdown.txt");
    const Result r = RunZot({"--headless", "--scene", "LVL_PLAYTEST", "--input", script, "--frames", "240",
                             "--fixed-dt", "0.016667", "--seed", "1", "--dump-state", dump.string()});
    ASSERT_EQ(r.code, 0) << r.output;
    const eng::Json j = eng::Json::parse(ReadText(dump), nullptr, false);
    ASSERT_TRUE(j.is_object() && j["hud"].is_object() && j["characters"].is_array()) << ReadText(dump);
    std::map<std::string, double> healthShare;
    for (const eng::Json& c : j["characters"])
        if (c.value("maxHealth", 0.0) > 0.0)
            healthShare[c.value("name", "")] = c.value("health", 0.0) / c.value("maxHealth", 1.0);
    const eng::Json& hud = j["hud"];
    EXPECT_TRUE(hud.value("visible", false));
    ASSERT_EQ(hud["panels"].size(), 2u) << hud.dump();
    for (const eng::Json& p : hud["panels"]) {
        EXPECT_TRUE(p.value("active", false)) << p.dump();
        const std::string who = p.value("character", "");
        EXPECT_EQ(who, p.value("playerID", -1) == 0 ? "Quab" : "Orvanel") << p.dump();
        ASSERT_TRUE(healthShare.count(who)) << who;
        // The bar eases towards the hero's share of health and never shows more than is left to lose.
        EXPECT_GE(p.value("hpFill", -1.0), healthShare[who] - 1e-3) << p.dump();
        EXPECT_LE(p.value("hpFill", 2.0), 1.0) << p.dump();
        EXPECT_GE(p.value("hpTrail", -1.0), p.value("hpFill", 2.0) - 1e-6) << "the trail never runs ahead of the bar";
        if (who == "Quab") {
            EXPECT_LT(p.value("hpFill", 1.0), 1.0) << p.dump();
            EXPECT_GT(p.value("hpTrail", 0.0), p.value("hpFill", 1.0)) << "the loss still trails";
        }
    }
    EXPECT_EQ(j.value("errors", -1), 0);
}

// Both players bounce one enemy between their heroes: the HUD shows the combo label over the fight, with
// both heroes' panels, and leaves a picture of it. The script is timed for the fight its seed gives: by the
// time player two turns back, the second enemy lies knocked down and the first one's blows have not knocked
// the waiting heavy hero back out of his reach. Both are the enemies' draws, so they are checked first.
TEST_F(App, TheHudCountsTheHeroesBouncingAnEnemyBetweenThem) {
    const std::string script = apptest::InputScript("playtest_combo.txt");
    const auto run = [&](int frames, const fs::path& dump, const std::vector<std::string>& more) {
        std::vector<std::string> args = {
            "--headless", "--scene",  "LVL_PLAYTEST", "--input", script,         "--frames",   std::to_string(frames),
            "--fixed-dt", "0.016667", "--seed",       "2",       "--dump-state", dump.string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunZot(args);
    };
    {
        const fs::path dump = tmp / "turn.json";
        ASSERT_EQ(run(128, dump, {}).code, 0);
        const eng::Json j = eng::Json::parse(ReadText(dump), nullptr, false);
        ASSERT_TRUE(j.is_object() && j["characters"].is_array()) << ReadText(dump);
        std::map<std::string, eng::Json> byName;
        for (const eng::Json& c : j["characters"]) byName[c.value("name", "")] = c;
        EXPECT_EQ(byName["Thug2"].value("state", ""), "CharacterState_STUNNED_ENEMY") << "the seed's fight changed";
        EXPECT_NEAR(byName["Quab"]["position"][0].get<double>(), -5.0, 0.05) << "the seed's fight changed";
    }
    const fs::path dump = tmp / "combo.json";
    const fs::path shot = tmp / "combo.png";
    const Result r = run(220, dump, {"--screenshot", shot.string()});
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_GT(fs::exists(shot) ? fs::file_size(shot) : 0u, 0u);
    const eng::Json j = eng::Json::parse(ReadText(dump), nullptr, false);
    ASSERT_TRUE(j.is_object() && j["hud"].is_object()) << ReadText(dump);
    const eng::Json& combo = j["hud"]["combo"];
    ASSERT_TRUE(combo.is_object()) << j["hud"].dump();
    EXPECT_TRUE(combo.value("visible", false)) << combo.dump();
    EXPECT_EQ(combo.value("text", "").rfind("COMBO", 0), 0u) << combo.dump();
    std::set<std::string> heroes;
    for (const eng::Json& p : j["hud"]["panels"])
        if (p.value("active", false)) heroes.insert(p.value("character", ""));
    EXPECT_EQ(heroes, (std::set<std::string>{"Quab", "Orvanel"})) << j["hud"].dump();
    EXPECT_EQ(j.value("errors", -1), 0);
}

// The items test level: the heavy hero punches the crate open, picks up the box that falls out and throws
// it at the enemy standing on the right; the run logs no error and the enemy is hurt by the box. The crate
// spins its contents out at random, so the seed is one where the box comes to rest within the hero's reach,
// which the hero's grab taking it shows.
TEST_F(App, ScriptedHeroBreaksACrateAndThrowsWhatFellOut) {
    const fs::path dump = tmp / "items.json";
    const std::string script = apptest::InputScript("itemstest_crate_throw.txt");
    const Result r = RunZot({"--headless", "--scene", "LVL_ITEMSTEST", "--input", script, "--frames", "170",
                             "--fixed-dt", "0.016667", "--seed", "2", "--dump-state", dump.string()});
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("HIT DAMAGEABLE = Crate"), std::string::npos) << r.output;
    ASSERT_NE(r.output.find("GRABBED True"), std::string::npos) << "the box fell out of reach on this seed\n"
                                                                << r.output;
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    const eng::Json j = eng::Json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(j.is_object() && j["characters"].is_array()) << text.str();
    EXPECT_EQ(j.value("errors", -1), 0) << text.str();
    for (const eng::Json& c : j["characters"]) {
        if (c.value("name", "") == "Thug") {
            EXPECT_LT(c.value("health", 100.0), c.value("maxHealth", 0.0)) << c.dump();
        }
    }
    EXPECT_GT(apptest::HitsTaken(j, "Thug"), 0) << j["hits"].dump();
    EXPECT_GT(apptest::ThrownHitsBy(j, "Quab"), 0) << "by what the hero threw: " << j["hits"].dump();
}

// The items' test level: the heavy hero walks onto his strength power-up, takes it with the grab key and
// fires it with the power-up key; his panel's slot shows it running over its bar, and empty again once its
// twenty seconds are over.
TEST_F(App, ScriptedHeroTakesAPowerupFiresItAndItRunsOut) {
    const std::string script = apptest::InputScript("itemstest_powerup.txt");
    const auto slotAt = [&](int frames, std::string& log) {
        const fs::path dump = tmp / ("powerup" + std::to_string(frames) + ".json");
        const Result r =
            RunZot({"--headless", "--scene", "LVL_ITEMSTEST", "--input", script, "--frames", std::to_string(frames),
                    "--fixed-dt", "0.016667", "--seed", "1", "--dump-state", dump.string()});
        EXPECT_EQ(r.code, 0) << r.output;
        log = r.output;
        const eng::Json j = eng::Json::parse(ReadText(dump), nullptr, false);
        EXPECT_EQ(j.value("errors", -1), 0);
        if (!j.is_object() || !j["hud"].is_object()) return eng::Json();
        for (const eng::Json& p : j["hud"]["panels"])
            if (p.value("character", "") == "Quab") return p.value("powerup", eng::Json());
        return eng::Json();
    };
    std::string log;
    const eng::Json running = slotAt(300, log);
    EXPECT_NE(log.find("Quab APPLY POWERUP Powerup_Strength"), std::string::npos) << log;
    ASSERT_TRUE(running.is_object()) << running.dump();
    EXPECT_EQ(running.value("running", ""), "Item_PowerUp_Strenght") << running.dump();
    EXPECT_TRUE(running["held"].is_null()) << running.dump();
    EXPECT_GT(running.value("bar", 0.0), 0.5) << running.dump();
    EXPECT_LT(running.value("bar", 1.0), 1.0) << running.dump();
    const eng::Json over = slotAt(1500, log);
    EXPECT_NE(log.find("Quab REVERT POWERUP Powerup_Strength"), std::string::npos) << log;
    ASSERT_TRUE(over.is_object()) << over.dump();
    EXPECT_TRUE(over["running"].is_null() && over["held"].is_null()) << over.dump();
}

// The climbing test level: the heavy hero takes the ladder up the tower and the agile one climbs over the
// wall; mid-way one stands on the ladder and the other holds on to the wall's edge, at the end both stand
// on top, and the run leaves a picture of it.
TEST_F(App, ScriptedHeroesClimbTheLadderAndTheWall) {
    const std::string script = apptest::InputScript("climbtest.txt");
    struct Case {
        int frames;
        std::string quab, orvanel;
        double quabY, orvanelY;
    };
    const Case cases[] = {{130, "CharacterState_LADDER", "CharacterState_CLIMB", -1, 0},
                          {240, "CharacterState_IDLE_QUAB", "CharacterState_IDLE_ORVANEL", 8, 6}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.frames);
        const fs::path dump = tmp / ("climb" + std::to_string(k.frames) + ".json");
        const fs::path shot = tmp / ("climb" + std::to_string(k.frames) + ".png");
        const Result r = RunZot({"--headless", "--scene", "LVL_CLIMBTEST", "--input", script, "--frames",
                                 std::to_string(k.frames), "--fixed-dt", "0.016667", "--seed", "1", "--dump-state",
                                 dump.string(), "--screenshot", shot.string()});
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_GT(fs::file_size(shot), 0u);
        std::ifstream in(dump);
        std::stringstream text;
        text << in.rdbuf();
        const eng::Json j = eng::Json::parse(text.str(), nullptr, false);
        ASSERT_TRUE(j.is_object() && j["characters"].is_array()) << text.str();
        std::map<std::string, eng::Json> byName;
        for (const eng::Json& c : j["characters"]) byName[c.value("name", "")] = c;
        ASSERT_TRUE(byName.count("Quab") && byName.count("Orvanel")) << text.str();
        EXPECT_EQ(byName["Quab"].value("state", ""), k.quab);
        EXPECT_EQ(byName["Orvanel"].value("state", ""), k.orvanel);
        const double quabY = byName["Quab"]["position"][1].get<double>();
        if (k.quabY < 0) {
            EXPECT_GT(quabY, 1.0) << "on the ladder, off the floor";
        } else {
            EXPECT_NEAR(quabY, k.quabY, 1e-3);
        }
        EXPECT_NEAR(byName["Orvanel"]["position"][1].get<double>(), k.orvanelY, 1e-3);
        EXPECT_EQ(j.value("errors", -1), 0) << r.output;
    }
}

// The whole front end on a fresh save folder: splash, title, main menu (New Game, since nothing was ever
// played), difficulty, level selection (which offers the last open level, the village) and the loading
// screen into the village. The choices are in the store afterwards, and the next start reads them back:
// the menu offers Continue.
TEST_F(App, FirstRunWalksFromTheSplashIntoALevelAndTheNextStartContinues) {
    const fs::path data = tmp / "save";
    const fs::path dump = tmp / "walk.json";
    const std::string script = apptest::InputScript("frontend_walk.txt");
    const std::vector<std::string> args = {"--headless", "--input", script, "--frames",     "700",        "--fixed-dt",
                                           "0.02",       "--seed",  "1",    "--dump-state", dump.string()};
    const Result first = RunZot(args, apptest::ContentDir(), data);
    ASSERT_EQ(first.code, 0) << first.output;
    const eng::Json j = eng::Json::parse(ReadText(dump), nullptr, false);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j.value("scene", ""), "LVL01_VILLAGE");
    EXPECT_EQ(j.value("errors", -1), 0) << first.output;
    EXPECT_EQ(apptest::ScenesLoaded(j),
              (std::vector<std::string>{"SPLASH", "MAIN", "MENU", "LOADING", "LVL01_VILLAGE"}));
    // Hero selection: the player took the agile hero, so the computer plays the heavy one.
    for (const char* step : {"confirm NewGame", "confirm Easy", "confirm Village", "confirm Start"})
        EXPECT_TRUE(apptest::Reached(j, step)) << step;
    EXPECT_TRUE(apptest::Seated(j, 0, "ORVANEL", "HUMAN")) << j["players"].dump();
    EXPECT_TRUE(apptest::Seated(j, 1, "QUAB", "CPU")) << j["players"].dump();

    const eng::Json store = eng::Json::parse(ReadText(data / "store.json"), nullptr, false);
    ASSERT_TRUE(store.is_object()) << ReadText(data / "store.json");
    EXPECT_NE(store.value("OPTIONS", "").find(">0</DifficultyLevel>"), std::string::npos) << store.dump();
    EXPECT_NE(store.value("GAMECONFIG_MOBILE", "").find("<FirstPlay>false</FirstPlay>"), std::string::npos)
        << store.dump();

    const Result second = RunZot(args, apptest::ContentDir(), data);
    ASSERT_EQ(second.code, 0) << second.output;
    const eng::Json again = eng::Json::parse(ReadText(dump), nullptr, false);
    EXPECT_TRUE(apptest::Reached(again, "confirm Continue")) << second.output;
    EXPECT_FALSE(apptest::Reached(again, "confirm NewGame"));
    EXPECT_EQ(again.value("scene", ""), "LVL01_VILLAGE");
}

}  // namespace
