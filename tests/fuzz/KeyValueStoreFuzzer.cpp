// The key-value store's file: the store opens a folder holding the input as its file, and reads every
// key. A file it refuses is moved aside; the folder is emptied after each input.
#include "FuzzSupport.h"

#include <vector>

#include "engine/platform/KeyValueStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::TargetFolder("kvstore");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzz::TargetFolder("kvstore");
    if (!fuzz::WriteFile(folder / eng::KeyValueStore::kDefaultFileName, fuzz::Text(data, size))) return 0;
    {
        eng::KeyValueStore store;
        if (store.Open(folder)) {
            std::vector<std::string> keys;
            store.Keys(keys);
            for (const std::string& key : keys) store.GetString(key);
        }
    }
    fuzz::EmptyFolder(folder);
    return 0;
}
