// The save store: values survive a reopen, a save is all-or-nothing, bad files are kept aside.
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PersistentPath.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using eng::KeyValueStore;
using platformtest::LogRecorder;
using platformtest::ReadFile;
using platformtest::TempFolder;
using platformtest::WriteFile;

// These tests drive a persistent string store against real scratch folders and judge it mostly
// through a second store opened on the same folder or through the raw files there. store.json is
// the live file, and the names around it (.tmp, .prev, .bad, .lock) hold a save in progress, the
// state one save back, a damaged file put aside and the lock between processes. The crash switch
// is static, so a test that turns it on has to turn it off before a save that should succeed.
// Forked children stand for other processes. The last test covers the data path lookup through an
// environment variable, which it puts back.
TEST(KeyValueStore, ValuesSurviveReopenIncludingAwkwardText) {
    TempFolder folder;
    // Quotes, a backslash and newlines all need escaping in the JSON file, so this text comes back
    // intact only if writing and reading undo each other exactly.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Options version=\"3\">\n  <Name>\"quoted\" \\ "
        "back</Name>\n</Options>";
    // The NUL is appended as a char because a literal handed to std::string would end at it. The
    // tail holds UTF-8 sequences of two, three and four bytes.
    const std::string awkward =
        std::string("tab\tnew\nline \x01 nul:") + '\0' + " end \xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";
    {
        KeyValueStore store(folder.path());
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(store.SetString("OPTIONS", xml));
        EXPECT_TRUE(store.SetString("AWKWARD", awkward));
        EXPECT_TRUE(store.SetString("EMPTY", ""));
        EXPECT_TRUE(store.SetString("GONE", "x"));
        EXPECT_TRUE(store.DeleteKey("GONE"));
        // Deleting a key that was never set reports false, so the result tells a real removal from
        // one that found nothing.
        EXPECT_FALSE(store.DeleteKey("NEVER"));
    }
    // The first store has gone out of scope, so the values checked from here on come from the file
    // and not from its memory.
    KeyValueStore store(folder.path());
    ASSERT_TRUE(store.isOpen());
    EXPECT_FALSE(store.recoveredFromCorruption());
    EXPECT_EQ(store.GetString("OPTIONS"), xml);
    EXPECT_EQ(store.GetString("AWKWARD"), awkward);
    EXPECT_TRUE(store.HasKey("EMPTY"));
    // A stored empty string counts as a value: the default is for missing keys only, so the answer
    // is "" and not "default".
    EXPECT_EQ(store.GetString("EMPTY", "default"), "");
    EXPECT_FALSE(store.HasKey("GONE"));
    EXPECT_EQ(store.GetString("MISSING"), "");
    EXPECT_EQ(store.Get("MISSING", "fallback"), "fallback");
    std::vector<std::string> keys;
    store.Keys(keys);
    // Keys come back sorted, not in the order they were set: OPTIONS was written first and is
    // listed last.
    EXPECT_EQ(keys, (std::vector<std::string>{"AWKWARD", "EMPTY", "OPTIONS"}));

    EXPECT_TRUE(store.DeleteAll());
    // The store above is still open, so the removal must have reached the disk during DeleteAll
    // itself, without a Save or the destructor.
    KeyValueStore reopened(folder.path());
    EXPECT_EQ(reopened.size(), 0u);
}

TEST(KeyValueStore, WithoutWriteThroughOnlySaveWrites) {
    TempFolder folder;
    KeyValueStore store(folder.path());
    store.SetWriteThrough(false);
    store.Set("A", "1");
    // A temporary second store reads the folder while the first still holds the value in memory;
    // it finds nothing until Save has run.
    EXPECT_FALSE(KeyValueStore(folder.path()).Has("A"));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(folder.path()).Get("A"), "1");
}

TEST(KeyValueStore, RefusesTextThatIsNotUtf8AndEmptyKeys) {
    TempFolder folder;
    LogRecorder log;
    KeyValueStore store(folder.path());
    store.Set("GOOD", "kept");
    // In order: a lead byte with nothing after it, an overlong form of the slash, a surrogate half
    // (U+D800), a code point past the end of Unicode (U+110000), and good text followed by a byte
    // that UTF-8 never uses.
    for (std::string bad : {std::string("\xC3"), std::string("\xC0\xAF"), std::string("\xED\xA0\x80"),
                            std::string("\xF4\x90\x80\x80"), std::string("ok\xFF")}) {
        EXPECT_FALSE(store.SetString("K", bad)) << "value bytes " << bad.size();
        // The same bytes are refused as a key, because keys end up as text in the same file.
        EXPECT_FALSE(store.SetString(bad, "v"));
    }
    EXPECT_FALSE(store.SetString("", "v"));
    EXPECT_FALSE(store.HasKey("K"));
    // The refused calls must leave the file as the one good save wrote it.
    EXPECT_EQ(KeyValueStore(folder.path()).Get("GOOD"), "kept");
}

// The temporary files in `folder`, by name.
std::vector<std::string> Temps(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The match is on any name containing .tmp, so store.json.tmpfile would be listed as well.
        if (name.find(".tmp") != std::string::npos) names.push_back(name);
    }
    // directory_iterator gives no fixed order, so sorting is what makes the result comparable
    // between runs.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(KeyValueStore, CrashBeforeRenameLeavesThePreviousValue) {
    TempFolder folder;
    {
        KeyValueStore store(folder.path());
        ASSERT_TRUE(store.SetString("OPTIONS", "old"));
        LogRecorder quiet;
        // The switch acts on the class and not on one store, so every save in the process stops
        // before its rename until it is turned off.
        KeyValueStore::SimulateCrashBeforeRename(true);
        EXPECT_FALSE(store.SetString("OPTIONS", "new"));
        KeyValueStore::SimulateCrashBeforeRename(false);
    }
    const std::vector<std::string> left = Temps(folder.path());
    // An ASSERT and not an EXPECT, because left[0] is read next and would be out of range on an
    // empty list.
    ASSERT_EQ(left.size(), 1u);
    // The new value had been written out to the temporary file; only the rename that makes it the
    // live file did not happen.
    EXPECT_NE(ReadFile(folder.path() / left[0]).find("new"), std::string::npos);
    // A leftover that is not even complete must not matter either.
    WriteFile(folder.path() / left[0], "{\"OPTIONS\": \"new but half writ");
    LogRecorder log;
    KeyValueStore store(folder.path());
    EXPECT_EQ(store.GetString("OPTIONS"), "old");
    // store.json was never touched by the broken save, so a leftover beside it is not corruption
    // and logs no error.
    EXPECT_FALSE(store.recoveredFromCorruption());
    EXPECT_EQ(log.Count(eng::LogType::Error), 0);
    EXPECT_TRUE(Temps(folder.path()).empty());  // cleared away by the open
    // The next save is readable again and leaves nothing behind.
    EXPECT_TRUE(store.SetString("OPTIONS", "newer"));
    EXPECT_EQ(KeyValueStore(folder.path()).Get("OPTIONS"), "newer");
    EXPECT_TRUE(Temps(folder.path()).empty());
}

TEST(KeyValueStore, TwoStoresOnOneFolderUseTheirOwnTempFilesAndOpenClearsOnlyLeftovers) {
    TempFolder folder;
    KeyValueStore a(folder.path()), b(folder.path());
    {
        LogRecorder quiet;
        KeyValueStore::SimulateCrashBeforeRename(true);
        EXPECT_FALSE(a.SetString("K", "from a"));
        EXPECT_FALSE(b.SetString("K", "from b"));
        KeyValueStore::SimulateCrashBeforeRename(false);
    }
    const std::vector<std::string> both = Temps(folder.path());
    ASSERT_EQ(both.size(), 2u);  // two names, neither save wrote into the other's file
    // A child that has ended stands for a killed writer; pid 1 for a writer still at work.
    const pid_t child = fork();
    // _exit leaves at once, without running the exit handlers and stream flushes that the child
    // inherited from the test program.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // Reaping matters: until then the ended child remains as a zombie whose process id still
    // exists.
    waitpid(child, nullptr, 0);
    struct Case {
        std::string name;
        bool removed;
    };
    // The number after .tmp. is taken as the writer's process id. With a child pid of 5000,
    // store.json.tmp.5000.0 is removed, while store.json.tmp.1.0 stays because process 1 is
    // running.
    const std::vector<Case> cases = {
        {"store.json.tmp", true},                                   // the old single name
        {"store.json.tmp." + std::to_string(child) + ".0", true},   // writer gone
        {"store.json.tmp.1.0", false},                              // writer alive
        {"store.json.tmpfile", false},                              // not one of ours
        {"other.json.tmp." + std::to_string(child) + ".0", false},  // another store's
    };
    // The content is the same in every case, so the name alone has to decide what is cleared.
    for (const Case& c : cases) WriteFile(folder.path() / c.name, "{");
    KeyValueStore reopened(folder.path());
    ASSERT_TRUE(reopened.isOpen());
    for (const Case& c : cases) EXPECT_EQ(!std::filesystem::exists(folder.path() / c.name), c.removed) << c.name;
    // The leftovers of a and b have to go as well, although both stores and their process are
    // still alive.
    for (const std::string& name : both) EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
}

TEST(KeyValueStore, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        // A std::string with a given length can hold a NUL: the binary case is three odd bytes
        // plus the five characters of " junk", 8 in all.
        std::string content;
    };
    // The third case is sound JSON with a number as a value; the whole file is refused then, not
    // just that key.
    const Case cases[] = {
        {"truncated JSON", "{\"OPTIONS\": \"<Opt"},
        {"not an object", "[\"OPTIONS\"]"},
        {"value not a string", "{\"OPTIONS\": 3}"},
        {"binary junk", std::string("\x00\xFF\xFE junk", 8)},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder.path() / "store.json";
        WriteFile(file, c.content);
        LogRecorder log;
        KeyValueStore store(folder.path());
        ASSERT_TRUE(store.isOpen());
        // No store.json.prev exists in this folder, so there is nothing to fall back on and the
        // store has to start empty.
        EXPECT_TRUE(store.recoveredFromCorruption());
        EXPECT_EQ(store.size(), 0u);
        EXPECT_EQ(store.quarantinePath(), folder.path() / "store.json.bad");
        EXPECT_EQ(ReadFile(folder.path() / "store.json.bad"), c.content);
        EXPECT_EQ(log.Count(eng::LogType::Error), 1);
        EXPECT_TRUE(store.SetString("OPTIONS", "fresh"));
        EXPECT_EQ(KeyValueStore(folder.path()).Get("OPTIONS"), "fresh");
    }
}

TEST(KeyValueStore, SecondBadFileDoesNotOverwriteTheFirst) {
    TempFolder folder;
    LogRecorder log;
    WriteFile(folder.path() / "store.json", "first bad");
    { KeyValueStore store(folder.path()); }
    // Opening the store moved the first file to store.json.bad, which leaves the live name free
    // for another damaged one.
    WriteFile(folder.path() / "store.json", "second bad");
    KeyValueStore store(folder.path());
    EXPECT_EQ(ReadFile(folder.path() / "store.json.bad"), "first bad");
    EXPECT_EQ(ReadFile(folder.path() / "store.json.bad.1"), "second bad");
    // The path reported is the one this open used, so it carries the .1 suffix and not the name
    // taken earlier.
    EXPECT_EQ(store.quarantinePath(), folder.path() / "store.json.bad.1");
}

TEST(KeyValueStore, WriteFailureIsReturnedAndTheValueStaysInMemory) {
    TempFolder folder;
    const auto storeFolder = folder.path() / "saves";
    // The saves folder does not exist yet; opening the store creates it, or the first SetString
    // could not succeed.
    KeyValueStore store(storeFolder);
    ASSERT_TRUE(store.SetString("A", "1"));
    // The folder vanishes under us and a plain file takes its name: nothing can be written there.
    std::filesystem::remove_all(storeFolder);
    WriteFile(storeFolder, "not a folder");
    LogRecorder log;
    // Memory changes before the write is tried, so the call returns false and the value is still 2
    // afterwards. A later Save can try again with it.
    EXPECT_FALSE(store.SetString("A", "2"));
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetString("A"), "2");
    EXPECT_GE(log.Count(eng::LogType::Error), 1);

    // A store built without a folder is closed until Open succeeds. Saving on it fails, and so
    // does opening with a file name that climbs out of the folder or with no folder at all.
    KeyValueStore closed;
    EXPECT_FALSE(closed.isOpen());
    EXPECT_FALSE(closed.Save());
    EXPECT_FALSE(closed.Open(folder.path(), "../escape.json"));
    EXPECT_FALSE(closed.Open("", "store.json"));
}

TEST(KeyValueStore, ADamagedFileFallsBackToTheCopyTheSaveBeforeKept) {
    struct Case {
        const char* name;
        std::string damage;
    };
    const Case cases[] = {
        {"cut short", "{\"OPTIONS\": \"<Opt"},
        {"emptied", ""},
        {"not strings", "{\"OPTIONS\": 3}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            KeyValueStore store(folder.path());
            ASSERT_TRUE(store.SetString("OPTIONS", "first"));
            // Each SetString saves at once, so this second save is what turns the file holding
            // only OPTIONS into store.json.prev.
            ASSERT_TRUE(store.SetString("REMAP", "keys"));
        }
        // The copy beside the store is the one before the last save.
        EXPECT_NE(ReadFile(folder.path() / "store.json.prev").find("first"), std::string::npos);
        EXPECT_EQ(ReadFile(folder.path() / "store.json.prev").find("REMAP"), std::string::npos);
        WriteFile(folder.path() / "store.json", c.damage);
        LogRecorder log;
        KeyValueStore store(folder.path());
        ASSERT_TRUE(store.isOpen());
        // Both flags are set: one says the live file was unreadable, the other that the copy took
        // its place. The price is the last save, so OPTIONS is back as first and REMAP is gone.
        EXPECT_TRUE(store.recoveredFromCorruption());
        EXPECT_TRUE(store.recoveredFromPrevious());
        EXPECT_EQ(store.GetString("OPTIONS"), "first");
        EXPECT_EQ(ReadFile(folder.path() / "store.json.bad"), c.damage);
        EXPECT_TRUE(log.Contains("going on from the last good copy")) << log.lines.at(0);
        // The next save writes the store again and leaves the good copy in place.
        ASSERT_TRUE(store.SetString("REMAP", "again"));
        EXPECT_EQ(KeyValueStore(folder.path()).Get("REMAP"), "again");
        EXPECT_NE(ReadFile(folder.path() / "store.json.prev").find("first"), std::string::npos);
    }
}

TEST(KeyValueStore, AStoreFileThatIsALinkIsReadAndWrittenThroughIt) {
    TempFolder folder, elsewhere;
    const auto real = elsewhere.path() / "synced-save.json";
    WriteFile(real, "{\"OPTIONS\": \"kept\"}");
    const auto data = folder.path() / "data";
    std::filesystem::create_directories(data);
    std::filesystem::create_symlink(real, data / "store.json");
    {
        LogRecorder log;
        KeyValueStore store(data);
        ASSERT_TRUE(store.isOpen());
        EXPECT_FALSE(store.recoveredFromCorruption()) << "a link to a sound store is no damage";
        EXPECT_EQ(store.GetString("OPTIONS"), "kept");
        // targetPath names the file at the end of the link, not the link inside the data folder.
        EXPECT_EQ(store.targetPath(), real);
        EXPECT_TRUE(store.SetString("REMAP", "new"));
        EXPECT_EQ(log.Count(eng::LogType::Error), 0);
    }
    // Renaming a temporary file onto store.json itself would replace the link with a plain file,
    // so the rename has to land on the file the link points at.
    EXPECT_TRUE(std::filesystem::is_symlink(data / "store.json")) << "the link stays a link";
    EXPECT_NE(ReadFile(real).find("\"REMAP\""), std::string::npos) << "the file it points at has the save";
    EXPECT_NE(ReadFile(real).find("kept"), std::string::npos);
    // A link to a file not there yet (a first save into a synced folder) creates it there.
    std::filesystem::remove(real);
    {
        KeyValueStore store(data);
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(store.SetString("OPTIONS", "first"));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(data / "store.json"));
    EXPECT_NE(ReadFile(real).find("first"), std::string::npos);
    // A loop of links is refused in words, and nothing is moved or written.
    const auto loop = folder.path() / "loop";
    std::filesystem::create_directories(loop);
    std::filesystem::create_symlink(loop / "b.json", loop / "store.json");
    std::filesystem::create_symlink(loop / "store.json", loop / "b.json");
    LogRecorder log;
    KeyValueStore store(loop);
    // Unlike a damaged file, which is moved aside so that the store can open empty, a loop leaves
    // the store closed.
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(log.Contains("leads round in a loop"));
    EXPECT_TRUE(std::filesystem::is_symlink(loop / "store.json"));
}

TEST(KeyValueStore, ASecondCopyOfTheGameOnTheFolderReadsItAndSavesNothing) {
    TempFolder folder;
    {
        // This store is gone before the fork. flock ties a lock to the open file description, and
        // a child would inherit one that was still open.
        KeyValueStore store(folder.path());
        ASSERT_TRUE(store.SetString("OPTIONS", "first copy"));
    }
    // Another process holding the lock stands for the first copy of the game still running; this
    // process's own stores share theirs, so only a lock taken outside them shows the case.
    const std::string lockPath = (folder.path() / "store.json.lock").string();
    const pid_t child = fork();
    if (child == 0) {
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
        // The child opens the file itself, so the lock is its own and lasts until it is killed in
        // pause. The 4242 written next is the process number that the log message below must
        // quote, not the child's real pid.
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) _exit(1);
        (void)!::write(fd, "4242\n", 5);
        ::pause();
        _exit(0);
    }
    ASSERT_GT(child, 0);
    // Wait for the child to hold it.
    for (int i = 0; i < 500; ++i) {
        const int fd = ::open(lockPath.c_str(), O_RDWR);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        // Closing also gives back the lock the probe may just have won; if it were kept, the child
        // could never take it.
        if (fd >= 0) ::close(fd);
        if (!free) break;
        ::usleep(10000);
    }
    {
        LogRecorder log;
        KeyValueStore second(folder.path());
        ASSERT_TRUE(second.isOpen());
        EXPECT_TRUE(second.readOnly());
        EXPECT_EQ(second.GetString("OPTIONS"), "first copy");
        EXPECT_TRUE(log.Contains("another copy of the game (process 4242) is using"));
        // In read-only mode a set counts as a success although nothing is written, in contrast to
        // the failed write further up, which returns false.
        EXPECT_TRUE(second.SetString("OPTIONS", "second copy"));
        EXPECT_EQ(second.GetString("OPTIONS"), "second copy") << "kept in memory for this run";
        EXPECT_EQ(log.Count(eng::LogType::Error), 0);
    }
    EXPECT_NE(ReadFile(folder.path() / "store.json").find("first copy"), std::string::npos);
    ::kill(child, SIGKILL);
    // SIGKILL takes effect at some later moment; waiting for the child makes sure that its lock
    // has been released before the next store opens.
    waitpid(child, nullptr, 0);
    // Once the other copy is gone the folder is this one's again.
    KeyValueStore store(folder.path());
    EXPECT_FALSE(store.readOnly());
    EXPECT_TRUE(store.SetString("OPTIONS", "mine now"));
    EXPECT_EQ(KeyValueStore(folder.path()).Get("OPTIONS"), "mine now");
}

TEST(PersistentDataPath, EnvironmentOverrideIsUsedAndCreated) {
    TempFolder folder;
    const auto wanted = folder.path() / "data" / "deeper";
    const char* previous = std::getenv("ZOT_DATA_DIR");
    // The text is copied before setenv runs, because the pointer from getenv may no longer be good
    // afterwards. From then on previous is only tested for null.
    std::string saved = previous ? previous : "";
    setenv("ZOT_DATA_DIR", wanted.c_str(), 1);
    EXPECT_EQ(eng::PersistentDataPath(), wanted);
    // Neither data nor deeper existed, so the lookup has to create the whole chain of folders.
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    if (previous) {
        setenv("ZOT_DATA_DIR", saved.c_str(), 1);
    } else {
        // A variable that was not set before is removed again, since leaving it empty would not be
        // the same state.
        unsetenv("ZOT_DATA_DIR");
    }
}

}  // namespace
