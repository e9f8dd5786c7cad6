// Where the game's content lives, decided in one place so the scene loader, audio, fonts, sprites,
// input, timelines and the tools always read from the same folder.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace eng {

class ContentPath {
public:
    // The content folder: the root code chose with SetRoot(), else $ZOT_CONTENT_DIR when it is set and
    // not empty, else the folder the build was made for. Asked afresh each time, so a root set after
    // start-up (a tool's argument, a test's fixture) is seen by every module that reads content later.
    static std::filesystem::path Root();
    // Tools and tests point the whole engine at another content folder; an empty path clears the choice.
    // Cleared between tests.
    static void SetRoot(std::filesystem::path root);
    static void ClearRoot();
    static bool HasExplicitRoot();
    // The build's own content folder, whatever the environment says.
    static std::filesystem::path BuildRoot();

    // Root()/`relative` for a path that stays inside the content folder ("audio/banks/Master.json");
    // an absolute path, a ".." step or a NUL gives an empty path and an error line, since such names
    // come from data and must not reach files elsewhere. An empty `relative` is the root itself.
    static std::filesystem::path Resolve(std::string_view relative);

    // Further content folders searched after the root, in order, for resources and scenes only: a
    // test executable lays its fixture scenes and templates over the game's content this way without
    // them ever shipping. The first folder that has a file wins, so an overlay cannot replace the
    // game's own files. Set by the process that wants them (nothing in the game does) and kept across
    // the reset between tests, since it belongs to the executable rather than to one test.
    static void SetOverlays(std::vector<std::filesystem::path> overlays);
    static const std::vector<std::filesystem::path>& Overlays();
    // Root() followed by the overlays.
    static std::vector<std::filesystem::path> Roots();
    // The first of Roots()/`relative` that exists; empty when none does, or (with an error line) when
    // `relative` is refused as by Resolve.
    static std::filesystem::path Find(std::string_view relative);
};

}  // namespace eng
