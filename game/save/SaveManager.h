// The front of the save storage that the platform user owns and the settings documents read and write
// through. Start-up: Initialize, then (on OnInitialized) LoadAll with the four document keys; OnReady is
// raised once they are in the cache.
#pragma once

#include "engine/core/Event.h"
#include "game/save/SaveStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace zot {

class SaveManager {
public:
    using STORAGESYSTEM_EVENT = eng::Event<>;

    // The four document keys in the order the start-up load asks for them.
    static const std::vector<std::string>& StartupKeys();

    explicit SaveManager(eng::KeyValueStore* store = nullptr) : storage(store) {}
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    SaveManager& Initialize();
    SaveManager& LoadAll(const std::vector<std::string>& keys);
    std::string GetString(std::string_view key) const;
    // Writes the key through to the store; false when the store refused it.
    bool SetString(std::string_view key, std::string_view value);
    // Rewrites every cached key. OnSaveAllCompleted is raised once for the batch and carries whether
    // every write reached the store; the same answer is returned.
    bool SaveAll();
    void Destroy();

    // Runs the whole start-up sequence the platform user drives: Initialize, and on its notification
    // LoadAll of StartupKeys(). Returns the manager, ready.
    SaveManager& Start();

    bool isReady = false;
    // Whether the last SaveAll batch (or the last SetString before it) reached the store.
    bool lastSaveSucceeded = true;
    SaveStorage storage;

    STORAGESYSTEM_EVENT OnInitialized;
    STORAGESYSTEM_EVENT OnReady;
    eng::Event<bool> OnSaveAllCompleted;

private:
    void OnStorageInitialized(SaveStorage& s);
    void OnStorageLoaded(SaveStorage& s);
    void OnStorageSaved(SaveStorage& s);
};

}  // namespace zot
