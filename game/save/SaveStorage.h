// The saved state of the game: a small cache of key to text (the four settings documents) mirrored in the
// platform's persistent key-value store. A StorageRequest is one load or one save of one key; SaveStorage
// keeps the cache and runs batches of requests. Everything completes inside the call that starts it, but
// completion is still reported through events, so a store that answers later could be plugged in without
// touching the callers.
#pragma once

#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class KeyValueStore;
}

namespace zot {

class StorageRequest {
public:
    using STORAGEREQUEST_EVENT = eng::Event<StorageRequest&>;

    explicit StorageRequest(eng::KeyValueStore* store = nullptr) : store_(store) {}
    virtual ~StorageRequest() = default;

    // A new request of the platform's kind, reading and writing `store`.
    static std::unique_ptr<StorageRequest> GetOne(eng::KeyValueStore* store);

    virtual StorageRequest& Load(std::string_view key, std::string_view defaultValue);
    virtual StorageRequest& Save(std::string_view key, std::string_view value);

    const std::string& key() const { return key_; }
    const std::string& value() const { return value_; }
    // False when the store refused the write (or there was no store to write to). A load never fails:
    // a key the store lacks reads as the default.
    bool succeeded() const { return succeeded_; }

    void FireOnLoaded();
    void FireOnSaved();

    STORAGEREQUEST_EVENT OnLoaded;
    STORAGEREQUEST_EVENT OnSaved;

protected:
    eng::KeyValueStore* store_;
    std::string key_;
    std::string value_;
    bool succeeded_ = true;
};

// Requests over the persistent key-value store. The two mobile kinds always behaved the same.
class StorageRequest_Android : public StorageRequest {
public:
    using StorageRequest::StorageRequest;
    StorageRequest& Load(std::string_view key, std::string_view defaultValue) override;
    StorageRequest& Save(std::string_view key, std::string_view value) override;
};

class StorageRequest_iOS : public StorageRequest_Android {
public:
    using StorageRequest_Android::StorageRequest_Android;
};

class SaveStorage {
public:
    using STORAGE_EVENT = eng::Event<SaveStorage&>;

    explicit SaveStorage(eng::KeyValueStore* store = nullptr) : store_(store) {}
    virtual ~SaveStorage() = default;

    virtual void Initialize();
    virtual void FireOnInitialized();
    virtual void Destroy();
    // Loads every key of the list into the cache; OnLoaded is raised once after the last one (never for
    // an empty list, which is why the start-up load always passes its four keys).
    virtual SaveStorage& LoadAll(const std::vector<std::string>& keys);
    // Rewrites every cached key; OnSaved is raised once after the last one.
    virtual SaveStorage& SaveAll();

    // Sets the cached text and writes that one key through to the store at once. False when the store
    // refused it (the cache keeps the text, so the next SaveAll retries it).
    bool SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    const std::map<std::string, std::string, std::less<>>& cache() const { return cache_; }
    eng::KeyValueStore* store() const { return store_; }

    int nRequestsToLoad = 0;
    int nRequestsLoaded = 0;
    int nRequestsToSave = 0;
    int nRequestsSaved = 0;
    // Writes of the current (or last) save batch that the store refused.
    int nRequestsFailed = 0;
    // True when every write of the last save batch reached the store.
    bool lastSaveSucceeded() const { return nRequestsFailed == 0; }

    STORAGE_EVENT OnInitialized;
    STORAGE_EVENT OnLoaded;
    STORAGE_EVENT OnSaved;

private:
    void OnRequestLoaded(StorageRequest& request);
    void OnRequestSaved(StorageRequest& request);

    eng::KeyValueStore* store_;
    std::map<std::string, std::string, std::less<>> cache_;
};

// Platform variants: they only forward to the base, and the manager never picks one.
class Storage_Android : public SaveStorage {
public:
    using SaveStorage::SaveStorage;
    void Initialize() override { SaveStorage::Initialize(); }
    void Destroy() override { SaveStorage::Destroy(); }
};

class Storage_iOS : public SaveStorage {
public:
    using SaveStorage::SaveStorage;
    void Initialize() override { SaveStorage::Initialize(); }
    void Destroy() override { SaveStorage::Destroy(); }
};

class Storage_PS4 : public SaveStorage {
public:
    static constexpr const char* PP_TITLE = "Zot2";
    static constexpr const char* PP_SUBTITLE = "Zot2";
    static constexpr const char* PP_DETAILS = "Zot2";
    using SaveStorage::SaveStorage;
    void Initialize() override { SaveStorage::Initialize(); }
    void Destroy() override { SaveStorage::Destroy(); }
};

}  // namespace zot
