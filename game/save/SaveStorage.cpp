// The save cache and its requests over the key-value store.
#include "game/save/SaveStorage.h"

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace zot {

// ---- StorageRequest -----------------------------------------------------------------------------------

std::unique_ptr<StorageRequest> StorageRequest::GetOne(eng::KeyValueStore* store) {
    return std::make_unique<StorageRequest_Android>(store);
}

StorageRequest& StorageRequest::Load(std::string_view key, std::string_view defaultValue) {
    eng::Log::Info("REQUEST LOAD " + std::string(key));
    key_.assign(key);
    value_.assign(defaultValue);
    return *this;
}

StorageRequest& StorageRequest::Save(std::string_view key, std::string_view value) {
    key_.assign(key);
    value_.assign(value);
    return *this;
}

void StorageRequest::FireOnLoaded() {
    eng::Log::Info(key_ + " LOADED");
    OnLoaded.Raise(*this);
}

void StorageRequest::FireOnSaved() { OnSaved.Raise(*this); }

// Traces of the load path are info lines: a key the store lacks is the normal first run, not an error.
StorageRequest& StorageRequest_Android::Load(std::string_view key, std::string_view defaultValue) {
    StorageRequest::Load(key, "");
    eng::Log::Info(" REQUEST LOAD " + std::string(key) + " ");
    if (store_ && store_->HasKey(key)) {
        value_ = store_->GetString(key);
    } else {
        eng::Log::Info("NOT FOUND IN Android");
        value_.assign(defaultValue);
    }
    FireOnLoaded();
    return *this;
}

StorageRequest& StorageRequest_Android::Save(std::string_view key, std::string_view value) {
    StorageRequest::Save(key, value);
    // The store writes itself to disk inside SetString (write-through); a refused write is a failure
    // we report, not something we pretend went well.
    if (!store_) {
        succeeded_ = false;
        eng::Log::Error("No save store: \"" + key_ + "\" was not written");
    } else {
        succeeded_ = store_->SetString(key_, value_);
        if (succeeded_ && !store_->writeThrough()) succeeded_ = store_->Save();
        if (!succeeded_) eng::Log::Error("Saving \"" + key_ + "\" failed");
    }
    FireOnSaved();
    return *this;
}

// ---- SaveStorage --------------------------------------------------------------------------------------

void SaveStorage::Initialize() { FireOnInitialized(); }

void SaveStorage::FireOnInitialized() { OnInitialized.Raise(*this); }

void SaveStorage::Destroy() {}

SaveStorage& SaveStorage::LoadAll(const std::vector<std::string>& keys) {
    nRequestsToLoad = static_cast<int>(keys.size());
    nRequestsLoaded = 0;
    eng::Log::Info("---- LOAD ALL ----");
    for (const std::string& key : keys) {
        std::unique_ptr<StorageRequest> request = StorageRequest::GetOne(store_);
        request->OnLoaded.Add(this, &SaveStorage::OnRequestLoaded);
        request->Load(key, "");
    }
    return *this;
}

void SaveStorage::OnRequestLoaded(StorageRequest& request) {
    if (request.value().empty()) {
        eng::Log::Info("NOTHING TO SAVE TO " + request.key());
    } else {
        eng::Log::Info("SetString" + request.key());
        cache_[request.key()] = request.value();
    }
    ++nRequestsLoaded;
    if (nRequestsLoaded == nRequestsToLoad) OnLoaded.Raise(*this);
}

SaveStorage& SaveStorage::SaveAll() {
    nRequestsToSave = static_cast<int>(cache_.size());
    nRequestsSaved = 0;
    nRequestsFailed = 0;
    // A batch with nothing to write has completed: say so, or a caller waiting on it would wait forever.
    if (cache_.empty()) {
        OnSaved.Raise(*this);
        return *this;
    }
    // The requests may write into the cache's store, never into the cache: iterate a copy all the same
    // so that a handler setting a key mid-batch cannot invalidate the walk.
    const auto entries = cache_;
    for (const auto& [key, value] : entries) {
        std::unique_ptr<StorageRequest> request = StorageRequest::GetOne(store_);
        request->OnSaved.Add(this, &SaveStorage::OnRequestSaved);
        request->Save(key, value);
    }
    return *this;
}

void SaveStorage::OnRequestSaved(StorageRequest& request) {
    if (!request.succeeded()) ++nRequestsFailed;
    ++nRequestsSaved;
    if (nRequestsSaved == nRequestsToSave) OnSaved.Raise(*this);
}

bool SaveStorage::SetString(std::string_view key, std::string_view value) {
    cache_[std::string(key)] = std::string(value);
    std::unique_ptr<StorageRequest> request = StorageRequest::GetOne(store_);
    request->Save(key, value);
    return request->succeeded();
}

std::string SaveStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? std::string(defaultValue) : it->second;
}

}  // namespace zot
