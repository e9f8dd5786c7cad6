// Timeline assets: the asset reader and its track lookup.
#include "FuzzSupport.h"

#include "engine/timeline/TimelineAsset.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto asset = eng::TimelineAsset::Parse(fuzz::Text(data, size), "fuzz");
    if (!asset) return 0;
    for (const auto& track : asset->tracks) (void)track;
    // The name is fixed while the tracks come from the input, so the lookup can hit or miss;
    // either outcome is accepted.
    asset->FindTrack("Animation");
    return 0;
}
