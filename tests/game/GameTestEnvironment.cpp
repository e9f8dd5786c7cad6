// Compiled into every game test executable: sets up what the game's start-up
// sets up before any scene loads, once for the whole run, and for each test
// the save the game's start-up gives the settings documents.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/platform/KeyValueStore.h"
#include "game/fx/ZotShaders.h"
#include "game/save/SaveManager.h"
#include "game/save/UserSaveObject.h"
#include "support/EngineFixture.h"

namespace {

class GameEnvironment : public ::testing::Environment {
public:
    void SetUp() override { zot::RegisterShaders(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameEnvironment);

// Each test's save: an empty store in a folder of its own, and a started save manager over it that the
// documents read and write through, as the game's start-up hands them one. A test of the save itself
// swaps in its own.
struct TestSave {
    std::filesystem::path folder;
    eng::KeyValueStore store;
    std::unique_ptr<zot::SaveManager> manager;
};

std::unique_ptr<TestSave>& Current() {
    static std::unique_ptr<TestSave> save;
    return save;
}

void DropSave() {
    std::unique_ptr<TestSave>& save = Current();
    if (!save) return;
    if (zot::UserSaveObject::saveManager() == save->manager.get()) zot::UserSaveObject::SetSaveManager(nullptr);
    save->manager.reset();
    save->store.Close();
    std::error_code ec;
    std::filesystem::remove_all(save->folder, ec);
    save.reset();
}

void StartSave() {
    DropSave();
    static int serial = 0;
    auto save = std::make_unique<TestSave>();
    save->folder = std::filesystem::temp_directory_path() /
                   ("zot-test-save-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::error_code ec;
    std::filesystem::remove_all(save->folder, ec);
    if (!save->store.Open(save->folder)) return;
    save->manager = std::make_unique<zot::SaveManager>(&save->store);
    save->manager->Start();
    zot::UserSaveObject::SetSaveManager(save->manager.get());
    Current() = std::move(save);
}

const bool kSaveHooks = (test::AddFreshRunHooks(&StartSave, &DropSave), true);

}  // namespace
