// The rhythm maze's obstacle layouts ("ANDROID/MG09_CHORUS/<n>"): a text is read whole or refused, and a
// read layout holds exactly the codes of its first 64 pieces.
#include "FuzzSupport.h"

#include <cstdlib>

#include "game/minigames/rhythmmaze/MGChorusLayout.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::string why;
    const auto codes = zot::MGChorusLayout::Parse(text, &why);
    if (!codes && why.empty()) std::abort();  // a refusal always says why
    return 0;
}
