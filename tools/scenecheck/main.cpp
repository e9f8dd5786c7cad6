// scenecheck: loads every scene and template under a content folder without running any game code and
// reports unknown classes, unknown fields, bad values and broken references (exit code 1 when any), then
// lists the resource paths that were only found by ignoring case.
//
//   scenecheck [CONTENT_DIR [OVERLAY_DIR...]]     (default: the build's content folder)
//
// Overlay folders are laid over the content folder as the tests lay theirs (ContentPath::SetOverlays):
// their scenes and templates are checked too, and their references may reach the content folder's.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Json.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#ifdef ZOT_WITH_GAME
#include "game/fx/ZotShaders.h"
#endif

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: scenecheck [CONTENT_DIR [OVERLAY_DIR...]]\n");
            return 0;
        }
    }
    // The arguments become the engine's content root and overlays, so the loader, the resource index and
    // every other module check the same folders.
    if (argc >= 2) eng::ContentPath::SetRoot(argv[1]);
    std::vector<std::filesystem::path> overlays;
    for (int i = 2; i < argc; ++i) overlays.emplace_back(argv[i]);
    eng::ContentPath::SetOverlays(overlays);
    const std::vector<std::filesystem::path> roots = eng::ContentPath::Roots();
    std::error_code ec;
    for (const auto& folder : roots) {
        if (!std::filesystem::is_directory(folder, ec)) {
            std::fprintf(stderr, "scenecheck: no content folder at %s\n", folder.string().c_str());
            return 2;
        }
    }
    const std::filesystem::path& root = roots.front();

#ifdef ZOT_WITH_GAME
    zot::RegisterShaders();  // the game's materials name its own shaders
#endif
    int problems = 0, files = 0;
    auto checkFile = [&](const std::filesystem::path& file, bool isTemplate) {
        // Files of the content folder are shown as the game names them; an overlay's keep its folder.
        std::string shown = std::filesystem::relative(file, root, ec).generic_string();
        if (shown.empty() || shown.rfind("..", 0) == 0) shown = file.generic_string();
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

    // Each folder's files in order; one an earlier folder already has is never loaded, so not checked.
    std::set<std::string> seen;
    auto gather = [&](const std::filesystem::path& folder, const std::filesystem::path& dir, bool recursive) {
        std::vector<std::filesystem::path> found;
        ec.clear();
        if (recursive) {
            for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
                 !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file() && it->path().extension() == ".json") found.push_back(it->path());
        } else {
            for (auto it = std::filesystem::directory_iterator(dir, ec);
                 !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
                if (it->path().extension() == ".json") found.push_back(it->path());
        }
        ec.clear();
        std::sort(found.begin(), found.end());
        std::erase_if(found, [&](const std::filesystem::path& f) {
            return !seen.insert(std::filesystem::relative(f, folder, ec).generic_string()).second;
        });
        return found;
    };
    for (const auto& folder : roots)
        for (const auto& f : gather(folder, folder / "scenes", false)) checkFile(f, false);
    for (const auto& folder : roots)
        for (const auto& f : gather(folder, folder / "resources", true)) checkFile(f, true);

    const auto mismatches = eng::Resources::CaseMismatches();
    for (const auto& [asked, found] : mismatches)
        std::printf("case mismatch: \"%s\" is \"%s\"\n", asked.c_str(), found.c_str());
    eng::World::Shutdown();
    std::printf("scenecheck: %d file(s), %d problem(s), %zu case mismatch(es)\n", files, problems, mismatches.size());
    return problems == 0 ? 0 : 1;
}
