// The save manager: start-up load and the relay of the storage's notifications.
#include "game/save/SaveManager.h"

namespace zot {

const std::vector<std::string>& SaveManager::StartupKeys() {
    static const std::vector<std::string> keys = {"CHARACTERS_SKINS", "OPTIONS", "GAMECONFIG_MOBILE", "KEYBOARDREMAP"};
    return keys;
}

SaveManager& SaveManager::Initialize() {
    storage.OnInitialized.Remove(this, &SaveManager::OnStorageInitialized);
    storage.OnInitialized.Add(this, &SaveManager::OnStorageInitialized);
    storage.Initialize();
    return *this;
}

void SaveManager::OnStorageInitialized(SaveStorage&) { OnInitialized.Raise(); }

SaveManager& SaveManager::LoadAll(const std::vector<std::string>& keys) {
    // One subscription however often the load is asked for, so OnReady comes once per batch.
    storage.OnLoaded.Remove(this, &SaveManager::OnStorageLoaded);
    storage.OnLoaded.Add(this, &SaveManager::OnStorageLoaded);
    storage.LoadAll(keys);
    return *this;
}

void SaveManager::OnStorageLoaded(SaveStorage&) {
    // Listeners of OnReady still read isReady false: the flag follows the notification.
    OnReady.Raise();
    isReady = true;
}

std::string SaveManager::GetString(std::string_view key) const { return storage.GetString(key, ""); }

bool SaveManager::SetString(std::string_view key, std::string_view value) {
    lastSaveSucceeded = storage.SetString(key, value);
    return lastSaveSucceeded;
}

bool SaveManager::SaveAll() {
    storage.OnSaved.Remove(this, &SaveManager::OnStorageSaved);
    storage.OnSaved.Add(this, &SaveManager::OnStorageSaved);
    storage.SaveAll();
    storage.OnSaved.Remove(this, &SaveManager::OnStorageSaved);
    return storage.lastSaveSucceeded();
}

void SaveManager::OnStorageSaved(SaveStorage& s) {
    // Relayed once per batch: the relay is dropped as soon as it has run.
    storage.OnSaved.Remove(this, &SaveManager::OnStorageSaved);
    lastSaveSucceeded = s.lastSaveSucceeded();
    OnSaveAllCompleted.Raise(lastSaveSucceeded);
}

void SaveManager::Destroy() { storage.Destroy(); }

SaveManager& SaveManager::Start() {
    eng::EventToken token = OnInitialized.Add([this] { LoadAll(StartupKeys()); });
    Initialize();
    OnInitialized.Remove(token);
    return *this;
}

}  // namespace zot
