// The save chain: start-up load on an empty and on a filled store, write-through, save batches and their
// completion, and a refused write reported as a failure.
#include "game/save/SaveTestSupport.h"

using zot::SaveManager;

namespace {

// Follows a text from the store into the manager's cache at start-up and back out again.
// SetString() writes one key to cache and store at once, while SaveAll() writes every cached key
// and reports once through OnSaveAllCompleted, which the fixture counts. The tests change the
// store behind the manager or make it refuse writes, to tell what is in the cache from what is on
// disk.
class SaveStorage : public test::SaveFixture {};

TEST_F(SaveStorage, FirstRunOnAnEmptyStoreLoadsNothingAndIsReadyOnceAfterTheFourthKey) {
    // Built by hand and not with StartManager(), because the listeners must be attached before
    // Initialize() fires.
    SaveManager m(&store);
    int initialized = 0, ready = 0, loadedWhenReady = -1;
    // Starts as true, so the false expected below also proves that the handler ran.
    bool readyFlagSeen = true;
    m.OnInitialized.Add([&] {
        ++initialized;
        m.LoadAll(SaveManager::StartupKeys());
    });
    m.OnReady.Add([&] {
        ++ready;
        // Counts the keys that were dealt with, found or not: it reaches 4 although the store is
        // empty.
        loadedWhenReady = m.storage.nRequestsLoaded;
        readyFlagSeen = m.isReady;
    });
    m.Initialize();

    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(loadedWhenReady, 4) << "ready comes after the fourth key";
    EXPECT_FALSE(readyFlagSeen) << "the flag is set after the notification";
    EXPECT_TRUE(m.isReady);
    EXPECT_TRUE(m.storage.cache().empty());
    EXPECT_EQ(CountLogged("---- LOAD ALL ----"), 1);
    EXPECT_EQ(CountLogged("NOT FOUND IN Android"), 4);
    for (const std::string& key : SaveManager::StartupKeys()) {
        EXPECT_EQ(CountLogged("NOTHING TO SAVE TO " + key), 1) << key;
        EXPECT_EQ(CountLogged(key + " LOADED"), 1) << key;
    }
    EXPECT_EQ(m.GetString("OPTIONS"), "");
    EXPECT_TRUE(errors.empty()) << "a first run is not an error";
}

TEST_F(SaveStorage, LoadFillsTheCacheFromTheStoreAndSetStringWritesThrough) {
    store.SetString("OPTIONS", "<Options/>");
    store.SetString("UNRELATED", "kept out");
    SaveManager& m = StartManager();
    EXPECT_EQ(m.GetString("OPTIONS"), "<Options/>");
    EXPECT_EQ(m.GetString("UNRELATED"), "") << "only the asked keys are loaded";
    // One entry only: start-up keys without a stored text get no place in the cache.
    EXPECT_EQ(m.storage.cache().size(), 1u);

    EXPECT_TRUE(m.SetString("KEYBOARDREMAP", "x"));
    // A second store object on the same folder has to read the file, so it cannot pass on what the
    // first one holds in memory.
    eng::KeyValueStore reopened(folder);
    EXPECT_EQ(reopened.GetString("KEYBOARDREMAP"), "x") << "on disk at once";

    // An empty key list loads nothing and never reports the batch.
    int loaded = 0;
    // Attached after the start-up load, so it can count nothing but the call below.
    m.storage.OnLoaded.Add([&](zot::SaveStorage&) { ++loaded; });
    m.storage.LoadAll({});
    EXPECT_EQ(loaded, 0);
}

TEST_F(SaveStorage, EverySaveAllRewritesEachCachedKeyAndCompletesOnce) {
    store.SetString("OPTIONS", "a");
    store.SetString("GAMECONFIG_MOBILE", "b");
    SaveManager& m = StartManager();
    // Change the store behind the cache: the batch puts the cached texts back.
    store.SetString("OPTIONS", "changed elsewhere");
    EXPECT_TRUE(m.SaveAll());
    EXPECT_EQ(saveBatches, 1);
    EXPECT_TRUE(lastBatchOk);
    EXPECT_EQ(store.GetString("OPTIONS"), "a");
    // Two keys were found at start-up, so the batch has two writes. Keys with no cached text are
    // not part of it.
    EXPECT_EQ(m.storage.nRequestsToSave, 2);
    EXPECT_EQ(m.storage.nRequestsSaved, 2);

    EXPECT_TRUE(m.SaveAll());
    EXPECT_EQ(saveBatches, 2) << "one completion per batch, however many batches";
}

TEST_F(SaveStorage, ARefusedWriteIsReportedAsAFailure) {
    SaveManager& m = StartManager();
    ASSERT_TRUE(m.SetString("OPTIONS", "a"));

    eng::KeyValueStore::SimulateCrashBeforeRename(true);
    EXPECT_FALSE(m.SetString("OPTIONS", "b"));
    EXPECT_FALSE(m.SaveAll());
    // The refused SetString() before it is no batch, so the count comes from SaveAll() alone.
    EXPECT_EQ(saveBatches, 1);
    EXPECT_FALSE(lastBatchOk) << "the completion says the batch failed";
    // OPTIONS is the one key in the cache, hence one failed request.
    EXPECT_EQ(m.storage.nRequestsFailed, 1);
    EXPECT_EQ(m.GetString("OPTIONS"), "b") << "the cache keeps the text for a later retry";

    eng::KeyValueStore::SimulateCrashBeforeRename(false);
    // No new SetString() is needed: the batch takes "b" from the cache, where the refused write
    // had left it.
    EXPECT_TRUE(m.SaveAll());
    EXPECT_TRUE(lastBatchOk);
    EXPECT_EQ(eng::KeyValueStore(folder).GetString("OPTIONS"), "b");

    // Without any store nothing can succeed either.
    SaveManager detached(nullptr);
    EXPECT_FALSE(detached.SetString("OPTIONS", "c"));
}

}  // namespace
