// A level started the way zot starts a level directly: the application object (and so the save the
// level's checkpoints and results are written to, in a folder of the test's own) comes first. A test
// that logs an error fails.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "game/core/Main.h"
#include "game/core/platform/Platform.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"

namespace test {

class DirectLevelRun : public EngineFixture {
protected:
    explicit DirectLevelRun(std::string folderName) : folderName_(std::move(folderName)) {}
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        folder = std::filesystem::temp_directory_path() / (folderName_ + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(zot::Platform::Start(folder));
        ASSERT_NE(zot::Main::StartDirect(), nullptr);
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        for (const std::string& e : errors) ADD_FAILURE() << "logged: " << e;
        EngineFixture::TearDown();
        zot::Platform::Stop();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;

private:
    std::string folderName_;
};

}  // namespace test
