// Every level's localized dialogue banks exist in each voice language under the names the level asks
// for: a bank asked for by another spelling than its files ("LVL04_Cia" beside "LVL04_CIA_ENG") leaves
// the level without its voices and no error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>
#include "engine/core/ContentPath.h"

namespace {

TEST(LevelVoiceBanks, EveryLocalizedBankALevelAsksForHasItsFiles) {
    const std::filesystem::path root = eng::ContentPath::Root();
    int asked = 0;
    for (const auto& e : std::filesystem::directory_iterator(root / "scenes")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << e.path();
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                if (node.value("class", "") == "AudioLevelInit" && node.contains("fields"))
                    for (const nlohmann::json& bank : node["fields"].value("localizedBanks", nlohmann::json::array())) {
                        ++asked;
                        for (const char* lang : {"ENG", "ITA", "DEU", "ESP"})
                            EXPECT_TRUE(std::filesystem::is_regular_file(
                                root / "audio" / "banks" / (bank.get<std::string>() + "_" + lang + ".json")))
                                << e.path().filename() << " asks for " << bank << " in " << lang;
                    }
                for (const auto& [key, value] : node.items()) walk(value);
            } else if (node.is_array()) {
                for (const nlohmann::json& v : node) walk(v);
            }
        };
        walk(doc);
    }
    EXPECT_GE(asked, 10) << "each story level asks for its bank";
}

}  // namespace
