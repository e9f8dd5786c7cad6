// Shared set-up of the save tests: a key-value store in a fresh temporary folder, a save manager over it
// handed to the documents, and small helpers to read golden texts and count notifications.
#pragma once

#include "support/EngineFixture.h"
#include "support/TestPaths.h"

#include "engine/platform/KeyValueStore.h"
#include "game/save/SaveManager.h"
#include "game/save/UserSaveObject.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace test {

class SaveFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // These tests start their own manager (StartManager), and some look at the documents without one.
        zot::UserSaveObject::SetSaveManager(nullptr);
        static int serial = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("zot-save-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(store.Open(folder));
    }
    void TearDown() override {
        eng::KeyValueStore::SimulateCrashBeforeRename(false);
        zot::UserSaveObject::SetSaveManager(nullptr);
        manager.reset();
        store.Close();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        EngineFixture::TearDown();
    }

    // The start-up sequence the platform user runs, then the manager handed to the documents.
    zot::SaveManager& StartManager() {
        manager = std::make_unique<zot::SaveManager>(&store);
        manager->OnSaveAllCompleted.Add([this](bool ok) {
            ++saveBatches;
            lastBatchOk = ok;
        });
        manager->Start();
        zot::UserSaveObject::SetSaveManager(manager.get());
        return *manager;
    }

    static std::string Golden(const std::string& name) {
        std::ifstream in(testpaths::SourceDir() / "game" / "save" / "golden" / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }

    std::filesystem::path folder;
    eng::KeyValueStore store;
    std::unique_ptr<zot::SaveManager> manager;
    int saveBatches = 0;
    bool lastBatchOk = false;
};

}  // namespace test
