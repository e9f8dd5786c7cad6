// The progress document: read, written, read again must write the same text; then the lookups the
// game runs on a loaded copy.
#include "FuzzSupport.h"

#include <cstdlib>

#include "game/save/GameConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc = zot::Serializer::FromString<zot::GameConfig>(fuzz::Text(data, size));
    if (!doc) return 0;
    const std::string written = zot::Serializer::ToString(*doc);
    auto again = zot::Serializer::FromString<zot::GameConfig>(written);
    if (!again || zot::Serializer::ToString(*again) != written) std::abort();

    for (zot::GameConfig::Level& level : doc->levels) {
        level.IsUnlocked(0);
        level.GetCheckPointByName("TR_START");
        doc->GetNextLevel(level.ID);
    }
    for (const zot::GameConfig::AttackGroupData& group : doc->attackGroups)
        for (const zot::GameConfig::AttackData& attack : group.attacks)
            doc->GetAttackByName(group.character, attack.names);
    return 0;
}
