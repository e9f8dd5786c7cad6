// Loading scenes by name. The build's scenes are content/scenes/*.json (then those of the content
// overlays, ContentPath::Overlays, for a name the content folder lacks). A load replaces every loaded
// scene except the objects kept across loads, and happens in the frame's scene-switch phase: the call
// returns at once and the old scene keeps running until the end of the frame; the last request of a
// frame wins.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace eng {

// An asynchronous load, awaitable by routines (`co_await *op`). Progress climbs while the scene is read
// and prepared over frames; with activation held it stops at exactly 0.9 once everything is ready, and
// the scene switches in the scene-switch phase of the frame in which activation is allowed.
class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return scene_; }
    bool allowActivation = true;

private:
    friend class SceneManager;
    friend struct SceneManagerAccess;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    int stage_ = 0;     // 0 read, 1 parse, 2 templates, 3 ready
    std::string text_;  // file text until parsed
    Json document_;
};

class SceneManager {
public:
    // False (with an error line) when the name is not one of the build's scenes.
    static bool LoadScene(std::string_view name);
    // None (with an error line) for an unknown name.
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
    // At once, outside the frame: the first scene of a run, tools and tests.
    static bool LoadSceneNow(std::string_view name);

    static std::string ActiveSceneName();
    static bool HasScene(std::string_view name);
    static std::vector<std::string> SceneNames();
    // True while a requested load waits for the end of the frame (or an async load is under way).
    static bool IsLoadPending();

    // Raised with the scene name after a load is activated (before its first Start pass), and after a
    // scene is unloaded.
    static Event<const std::string&>& OnSceneLoaded();
    static Event<const std::string&>& OnSceneUnloaded();
};

}  // namespace eng
