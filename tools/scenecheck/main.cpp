// scenecheck: loads every scene and template under a content folder without running any game code and
// reports unknown classes, unknown fields, bad values and broken references (exit code 1 when any), then
// lists the resource paths that were only found by ignoring case.
//
//   scenecheck [CONTENT_DIR]     (default: the build's content folder)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/platform/Json.h"
#ifdef ZOT_WITH_GAME
#include "game/fx/ZotShaders.h"
#endif

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
        std::printf("usage: scenecheck [CONTENT_DIR]\n");
        return argc > 2 ? 2 : 0;
    }
    // The argument becomes the engine's content root, so the loader, the resource index and every other
    // module check the same folder.
    if (argc == 2) eng::ContentPath::SetRoot(argv[1]);
    const std::filesystem::path root = eng::ContentPath::Root();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        std::fprintf(stderr, "scenecheck: no content folder at %s\n", root.string().c_str());
        return 2;
    }

#ifdef ZOT_WITH_GAME
    zot::RegisterShaders();  // the game's materials name its own shaders
#endif
    int problems = 0, files = 0;
    auto checkFile = [&](const std::filesystem::path& file, bool isTemplate) {
        const std::string shown = std::filesystem::relative(file, root, ec).generic_string();
        const eng::FileRead<std::string> text = eng::ReadTextFile(file);
        if (!text) {
            std::fprintf(stderr, "%s: cannot be read (%s)\n", shown.c_str(), text.message.c_str());
            ++problems;
            return;
        }
        eng::Json doc = eng::JsonParseOrDiscarded(*text);
        if (doc.is_discarded()) {
            std::fprintf(stderr, "%s: not valid JSON\n", shown.c_str());
            ++problems;
            return;
        }
        if (isTemplate) {
            // Resources in JSON that are not templates (data tables) are not ours to check.
            if (!doc.is_object() || !doc.contains("root")) return;
            doc = doc["root"];
        }
        ++files;
        problems += eng::SceneLoader::Check(doc, shown, isTemplate);
    };

    std::vector<std::filesystem::path> scenes, templates;
    for (auto it = std::filesystem::directory_iterator(root / "scenes", ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") scenes.push_back(it->path());
    ec.clear();
    for (auto it = std::filesystem::recursive_directory_iterator(root / "resources", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") templates.push_back(it->path());
    std::sort(scenes.begin(), scenes.end());
    std::sort(templates.begin(), templates.end());
    for (const auto& f : scenes) checkFile(f, false);
    for (const auto& f : templates) checkFile(f, true);

    const auto mismatches = eng::Resources::CaseMismatches();
    for (const auto& [asked, found] : mismatches)
        std::printf("case mismatch: \"%s\" is \"%s\"\n", asked.c_str(), found.c_str());
    eng::World::Shutdown();
    std::printf("scenecheck: %d file(s), %d problem(s), %zu case mismatch(es)\n", files, problems, mismatches.size());
    return problems == 0 ? 0 : 1;
}
