// The game's save storage: named string values (the settings documents are XML texts) kept in one JSON
// file inside a folder chosen at open, normally PersistentDataPath(). Every change is written through at
// once by replacing the whole file (temporary file, flush to disk, rename), so a crash at any moment
// leaves either the old file or the new one, never a mix. Each save writes its own temporary file
// ("<file>.tmp.<pid>.<n>"); Open removes those whose writer is gone. A file we cannot read is moved aside, never
// deleted, and the store goes on from the last good copy: each save first keeps the file it replaces
// as "<file>.prev", so a damaged file loses at most the last save.
//
// A store file that is a symbolic link (a save kept on another disk or in a synced folder) is read and
// written through the link: the link stays, the file it points at is replaced.
//
// One copy of the game at a time owns a folder: Open takes a lock ("<file>.lock") that the open stays
// holding; a second copy of the game opening the same folder reads it, says so, and keeps its changes in
// memory only, so that neither copy's saves undo the other's. Stores of one process share the lock.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class KeyValueStore {
public:
    static constexpr const char* kDefaultFileName = "store.json";

    KeyValueStore() = default;
    // Same as Open(folder, fileName); check isOpen() afterwards.
    explicit KeyValueStore(const std::filesystem::path& folder, std::string_view fileName = kDefaultFileName);

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    KeyValueStore(KeyValueStore&&) = default;
    KeyValueStore& operator=(KeyValueStore&&) = default;

    // Loads folder/fileName, creating the folder when missing; whatever was open before is dropped
    // (unsaved changes are lost). A missing file is an empty store. A file that cannot be read or is not a
    // JSON object of strings is renamed to "<file>.bad" (or "<file>.bad.N" when that is taken), one error
    // line is logged and the store goes on from "<file>.prev" when that is sound, else starts empty. Returns false (and stays closed) when the folder cannot
    // be used or `fileName` is not a plain name, or when a bad file could not be moved aside: we would
    // rather refuse than overwrite it.
    bool Open(const std::filesystem::path& folder, std::string_view fileName = kDefaultFileName);
    // Forgets the values in memory; the file stays as last saved.
    void Close();

    bool isOpen() const { return open_; }
    const std::filesystem::path& filePath() const { return file_; }
    // Where values are really written: filePath() with its symbolic links followed.
    const std::filesystem::path& targetPath() const { return target_; }
    // True when another copy of the game holds the folder: values change in memory only, and every
    // write reports success without touching the file.
    bool readOnly() const { return readOnly_; }
    // True when the last Open found the file damaged and went on from the copy kept by the save before.
    bool recoveredFromPrevious() const { return recoveredFromPrevious_; }
    // True when the last Open found a bad file and moved it to quarantinePath().
    bool recoveredFromCorruption() const { return !quarantine_.empty(); }
    const std::filesystem::path& quarantinePath() const { return quarantine_; }

    bool HasKey(std::string_view key) const;
    // The stored value, or `fallback` when the key is absent (a missing key reads "").
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    // Keys and values must be valid UTF-8 (any characters, NUL included) and keys not empty; otherwise
    // nothing changes and false is returned. With write-through on (the default) the file is rewritten
    // and the result of that write is returned; the value stays in memory either way, so a later Save()
    // can retry.
    bool SetString(std::string_view key, std::string_view value);
    // Removes one key (true when it was there and, with write-through, the write succeeded).
    bool DeleteKey(std::string_view key);
    // Removes every key; with write-through the (now empty) file is written. Returns the write result.
    bool DeleteAll();
    // Writes every value to the file now. False (and one error line) when the store is closed or the
    // file cannot be replaced; the previous file is then left as it was.
    bool Save();

    // Short names for the same operations.
    bool Has(std::string_view key) const { return HasKey(key); }
    std::string Get(std::string_view key, std::string_view fallback = "") const { return GetString(key, fallback); }
    bool Set(std::string_view key, std::string_view value) { return SetString(key, value); }
    bool Delete(std::string_view key) { return DeleteKey(key); }

    // Write-through can be turned off for batches of changes that end with an explicit Save().
    bool writeThrough() const { return writeThrough_; }
    void SetWriteThrough(bool on) { writeThrough_ = on; }

    std::size_t size() const { return values_.size(); }
    // Fills `out` (cleared first) with the keys in sorted order.
    void Keys(std::vector<std::string>& out) const;

    // Test seam: while on, every save stops after the temporary file is written and flushed, just before
    // the rename, the way a crash at that moment would (the save returns false, the temporary file stays
    // until the next Open of that folder clears it away).
    static void SimulateCrashBeforeRename(bool on);

    // True when `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
    static bool IsValidUtf8(std::string_view text);

    // The name the copy kept by each save has beside `target`.
    static std::filesystem::path PreviousPath(const std::filesystem::path& target);

private:
    struct FolderLock;

    bool WriteFile();
    bool AfterChange();

    std::map<std::string, std::string, std::less<>> values_;
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path target_;
    std::filesystem::path quarantine_;
    std::optional<std::string> onDisk_;  // the text the target holds, when it is known to be good
    std::shared_ptr<FolderLock> lock_;
    bool open_ = false;
    bool writeThrough_ = true;
    bool readOnly_ = false;
    bool recoveredFromPrevious_ = false;
};

}  // namespace eng
