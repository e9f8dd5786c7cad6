// Sentence markup: references, colour runs, button glyphs and sprites expanded over the shipped English
// table, for everyone and for one player, with and without player icons.
#include "FuzzSupport.h"

#include "game/localization/Localization.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    zot::Localization::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the context and the player options; the rest is the text.
    const std::uint8_t mode = data[0];
    static const char* const contexts[] = {"ANY", "MENU_SKIP", "TUTORIAL_X_QUAB", "THROW_AIM_ORVANEL"};
    const std::string text(fuzz::Text(data + 1, size - 1));
    zot::Localization::ParseText(text, contexts[mode & 3], (mode >> 2) % 2 ? 0 : -1, (mode >> 3) % 2 != 0);
    return 0;
}
