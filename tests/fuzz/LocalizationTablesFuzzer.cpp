// Localization tables: the sentence table reader and its index.
#include "FuzzSupport.h"

#include "game/localization/Localization.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto dict = zot::Localization::LoadFromString(fuzz::Text(data, size));
    if (!dict) return 0;
    dict->Initialize();
    // The IDs come from the table just read, so every lookup asks for one it holds, repeated or
    // empty ones included; the results are dropped unchecked.
    for (const zot::LocalizationSentence& s : dict->sentenceArray) dict->GetSentence(s.ID);
    return 0;
}
