/*
 * Brings up the platform user first and the save manager second, each step started by the ready
 * event of the one before. Once the startup documents are loaded, the manager is handed to
 * UserSaveObject and the user reports ready.
 */
#include "game/core/platform/User.h"

#include "game/core/platform/Platform.h"
#include "game/save/UserSaveObject.h"

namespace zot {

User::User() : implementation_(std::make_unique<UserImplementation_PC>()) {}

User::~User() { Destroy(); }

void User::Initialize() {
    // Removing first keeps a repeated call from subscribing twice.
    implementation_->OnReady.Remove(this, &User::OnImplementationReady);
    implementation_->OnReady.Add(this, &User::OnImplementationReady);
    implementation_->Initialize();
}

void User::OnImplementationReady() {
    if (saveManager_) return;
    // Without a store (no usable save folder) the manager still answers, with nothing saved.
    saveManager_ = std::make_unique<SaveManager>(Platform::store());
    // Both handlers are attached before Initialize runs, so events raised during that call are not
    // missed.
    saveManager_->OnInitialized.Add([this] { saveManager_->LoadAll(SaveManager::StartupKeys()); });
    saveManager_->OnReady.Add([this] {
        UserSaveObject::SetSaveManager(saveManager_.get());
        OnReady.Raise(*this);
    });
    saveManager_->Initialize();
}

void User::Update() {
    if (implementation_) implementation_->Update();
}

void User::Destroy() {
    if (saveManager_) {
        // Cleared only if it is still ours, before the manager is freed.
        if (UserSaveObject::saveManager() == saveManager_.get()) UserSaveObject::SetSaveManager(nullptr);
        saveManager_->Destroy();
        saveManager_.reset();
    }
    if (implementation_) {
        implementation_->Destroy();
        implementation_.reset();
    }
}

}  // namespace zot
