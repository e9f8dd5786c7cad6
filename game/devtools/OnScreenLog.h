// An on-screen list of the engine's log for a running game without a debugger: while enabled, every line
// written to the log becomes a line of the list (date and time, then "[Type] : message"; an exception shows
// its stack trace alone), newest at the bottom. Lines arrive from the log at any moment, so they are queued
// and laid out in the next frame. The list keeps its newest `maxLines` lines.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class OnScreenLog : public eng::Component {
public:
    eng::Ref<eng::GameObject> logLineTemplate;  // one line (a text), kept switched off
    eng::Ref<eng::Transform> logScrollRect;     // the scrolling view's content: the lines go under it
    float lineHeight = 22.0f;                   // of one line, in the view's units
    int visibleLines = 12;                      // lines the view shows; it keeps the newest in view
    int maxLines = 200;
    std::vector<eng::Ref<eng::GameObject>> createdUILogGO;
    int totalLogPrinted = 0;
    std::string logStringToDisplay;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandleLog(const std::string& logString, const std::string& stackTrace, eng::LogType type);
    void PrintToUILog(const std::string& message);
    // The line a log message becomes.
    static std::string LineOf(const std::string& logString, const std::string& stackTrace, eng::LogType type);

private:
    eng::Log::Token token_ = 0;
    std::vector<std::string> pending_;
};

// Two components of the debug canvases that do nothing in this build: a beta build's overlay (a container,
// the user's name) and a toggler of what beta and demo builds show.
class BetaOverlay : public eng::Component {
public:
    eng::Ref<eng::GameObject> container;
    eng::Ref<eng::GameObject> userNameText;
    bool userNameAdded = false;
};

class BuildTypeToggler : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> betaObjects;
    std::vector<eng::Ref<eng::GameObject>> demoObjects;
    eng::Ref<eng::GameObject> verticalMenu;
    eng::Ref<eng::GameObject> menuBackground;
};

}  // namespace zot
