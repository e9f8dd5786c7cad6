// The wave file and the enemy default-values file: read, written, read again must write the same text.
#include "FuzzSupport.h"

#include <cstdlib>

#include "game/enemies/waves/EnemyLevelInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    zot::EnemyFileErrors errors;
    if (auto info = zot::EnemyTool::ParseLevelInfo(text, "EnemyLevel/FUZZ", &errors)) {
        const std::string written = zot::EnemyTool::ToText(*info);
        zot::EnemyFileErrors again;
        auto back = zot::EnemyTool::ParseLevelInfo(written, "EnemyLevel/FUZZ", &again);
        if (!back || !again.empty() || !(*back == *info) || zot::EnemyTool::ToText(*back) != written) std::abort();
    }
    if (auto config = zot::EnemyTool::ParseConfig(text, "EnemyLevel/EnemyConfig", &errors)) {
        const std::string written = zot::EnemyTool::ToText(*config);
        auto back = zot::EnemyTool::ParseConfig(written, "EnemyLevel/EnemyConfig");
        if (!back || zot::EnemyTool::ToText(*back) != written) std::abort();
    }
    return 0;
}
