// Where the game's content lives, decided in one place so the scene loader, audio, fonts, sprites,
// input, timelines and the tools always read from the same folder.
#pragma once

#include <filesystem>
#include <string_view>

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
};

}  // namespace eng
