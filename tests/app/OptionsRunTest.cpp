// The options as a player meets them, in the executable: a scripted run through the options screens on a
// fresh save, a second start that finds them kept, and a level in which the remapped attack key strikes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunGame.h"
#include "engine/core/Fields.h"

namespace fs = std::filesystem;

namespace {

eng::Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return eng::Json::parse(text.str(), nullptr, false);
}

class OptionsRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("zot-options-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // One run over the save folder `data` (kept between runs); the dump of its last frame.
    eng::Json Run(const std::string& args, const std::string& name, const std::string& data, std::string& out) {
        const fs::path dump = dir / (name + ".json");
        const int code = apptest::RunGame(
            args + " --headless --fixed-dt 0.02 --seed 1 --dump-state \"" + dump.string() + "\"", dir / data, out);
        EXPECT_EQ(code, 0) << out;
        const eng::Json j = ReadJson(dump);
        EXPECT_TRUE(j.is_object()) << out;
        EXPECT_EQ(j.value("errors", -1), 0) << out;
        return j;
    }
    // The first thug's health after the first player walks up to it and taps K three times.
    float ThugAfterKTaps(const std::string& data) {
        const fs::path script = dir / "k_taps.txt";
        std::ofstream(script) << "5 key D down\n13 key D up\n16 key K down\n18 key K up\n"
                                 "26 key K down\n28 key K up\n34 key K down\n36 key K up\n";
        std::string out;
        const eng::Json j =
            Run("--scene LVL_PLAYTEST --frames 80 --input \"" + script.string() + "\"", "level_" + data, data, out);
        for (const eng::Json& c : j["characters"])
            if (c.value("name", "") == "Thug") return c.value("health", -1.0f);
        ADD_FAILURE() << "no thug in the level";
        return -1.0f;
    }
    fs::path dir;
};

TEST_F(OptionsRun, OptionsSetOnTheScreensAreKeptAcrossARestartAndTheRemappedKeyAttacks) {
    const std::string script = apptest::InputScript("frontend_options.txt");
    std::string out;
    const eng::Json first = Run("--scene MENU --frames 480 --input \"" + script + "\"", "options", "data", out);
    EXPECT_EQ(first["menu"]["screens"], eng::Json::array({"MainWindow"})) << first["menu"].dump();
    const eng::Json& set = first["settings"]["options"];
    EXPECT_EQ(set.value("language", ""), "ita") << set.dump();
    const int music = set.value("musicVolume", -1);
    EXPECT_GT(music, 0);
    EXPECT_LT(music, 80);  // the shipped level is 80: the held key lowered it
    EXPECT_NEAR(set["mixer"].value("vca:/MUSIC", -1.0f), music * 0.01f, 0.011f);
    EXPECT_EQ(first["settings"]["keyboardRemap"]["player1"].value("attack0", ""), "K");
    EXPECT_EQ(first["settings"]["keyboardRemap"]["player2"].value("attack0", ""), "Keypad1");

    // A second start over the same save finds the menu in Italian, the music where it was left.
    std::string again;
    const eng::Json second = Run("--scene MENU --frames 30", "restart", "data", again);
    const eng::Json& kept = second["settings"]["options"];
    EXPECT_EQ(kept.value("language", ""), "ita") << kept.dump();
    EXPECT_EQ(kept.value("musicVolume", -1), music);
    EXPECT_NEAR(kept["mixer"].value("vca:/MUSIC", -1.0f), music * 0.01f, 0.011f);
    EXPECT_EQ(second["settings"]["keyboardRemap"]["player1"].value("attack0", ""), "K");

    // In a level K now strikes; on a save that never remapped it, the same taps do nothing.
    EXPECT_LT(ThugAfterKTaps("data"), 100.0f);
    EXPECT_FLOAT_EQ(ThugAfterKTaps("fresh"), 100.0f);
}

}  // namespace
