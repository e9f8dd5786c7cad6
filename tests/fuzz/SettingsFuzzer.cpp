// The settings documents (options, keyboard remap, skin sets): each reads the text, and what it read,
// written and read again, must write the same text.
#include "FuzzSupport.h"

#include <cstdlib>
#include <optional>

#include "game/save/CharacterSkinSetsLibrary.h"
#include "game/save/KeyboardRemap.h"
#include "game/save/Options.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    auto first = zot::Serializer::FromString<T>(text);
    if (!first) return;
    const std::string written = zot::Serializer::ToString(*first);
    auto second = zot::Serializer::FromString<T>(written);
    if (!second || zot::Serializer::ToString(*second) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    RoundTrip<zot::Options>(text);
    RoundTrip<zot::KeyboardRemap>(text);
    RoundTrip<zot::CharacterSkinSetsLibrary>(text);
    return 0;
}
