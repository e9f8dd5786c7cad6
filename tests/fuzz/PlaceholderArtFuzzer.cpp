// placeholder_art's list of collections: the tool's drawing of the input list into a scratch folder,
// emptied after each input. Every collection must be drawn or refused by name, within the tool's caps.
#include "FuzzSupport.h"

#include "PlaceholderArt.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::TargetFolder("placeholder-art");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzz::TargetFolder("placeholder-art");
    placeholder::DrawList(fuzz::Text(data, size), "fuzz list", folder / "out");
    fuzz::EmptyFolder(folder);
    return 0;
}
