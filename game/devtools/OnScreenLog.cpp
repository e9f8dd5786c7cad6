/*
 * Turns log messages into text objects stacked under the scroll content. While the component is
 * enabled, its subscription feeds HandleLog, which only formats and queues. Update drains that
 * queue, and PrintToUILog clones the template for each entry, trims the oldest lines and places
 * all the remaining ones again. The registrations at the end run during static initialisation,
 * with no explicit call.
 */
#include "game/devtools/OnScreenLog.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"

namespace zot {

namespace {

const char* LogTypeName(eng::LogType type) {
    switch (type) {
        case eng::LogType::Error: return "Error";
        case eng::LogType::Assert: return "Assert";
        case eng::LogType::Warning: return "Warning";
        case eng::LogType::Log: return "Log";
        case eng::LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the five cases above.
    return "Log";
}

std::string Now() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    // The format gives 19 characters for a four-digit year, plus the terminator, so 32 is enough.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

std::string OnScreenLog::LineOf(const std::string& logString, const std::string& stackTrace, eng::LogType type) {
    // logString is dropped here, so an exception with an empty trace gives an empty line. A
    // warning "low" becomes "[Warning] : low".
    if (type == eng::LogType::Exception) return stackTrace;
    return std::string("[") + LogTypeName(type) + "] : " + logString;
}

void OnScreenLog::OnEnable() {
    // The callback captures this, so the subscription must end before the object does; OnDisable
    // ends it.
    token_ = eng::Log::Subscribe(
        [this](const std::string& m, const std::string& st, eng::LogType t) { HandleLog(m, st, t); });
}

void OnScreenLog::OnDisable() {
    // Zero means not subscribed, which makes a second disable harmless.
    if (token_ != 0) eng::Log::Unsubscribe(token_);
    token_ = 0;
}

void OnScreenLog::HandleLog(const std::string& logString, const std::string& stackTrace, eng::LogType type) {
    logStringToDisplay = logString;
    pending_.push_back(LineOf(logString, stackTrace, type));
}

void OnScreenLog::Update() {
    // Printing makes objects, which may log: take the queue first.
    std::vector<std::string> lines;
    // A message logged while printing lands in the emptied pending_ and waits for the next Update.
    // Looping over pending_ itself would break when such a push_back reallocates it.
    lines.swap(pending_);
    for (const std::string& l : lines) PrintToUILog(l);
}

void OnScreenLog::PrintToUILog(const std::string& message) {
    eng::GameObject* original = logLineTemplate.Get();
    eng::Transform* content = logScrollRect.Get();
    // Without a template or a content the message is dropped, not queued again.
    if (!original || !content) return;
    eng::GameObject* line = eng::Instantiate(original, content);
    if (!line) return;
    line->SetActive(true);
    if (auto* text = line->GetComponent<eng::TextMesh>()) text->SetText(Now() + "\n  " + message);
    ++totalLogPrinted;
    // The counter is not lowered by trimming, so a new line doesn't reuse a removed line's name.
    line->SetName("Log" + std::to_string(totalLogPrinted));
    createdUILogGO.emplace_back(line);
    // A maxLines of zero or less turns trimming off. The entry is erased even if its object is
    // already gone, so the loop ends.
    while (maxLines > 0 && static_cast<int>(createdUILogGO.size()) > maxLines) {
        if (eng::GameObject* old = createdUILogGO.front().Get()) eng::Destroy(old);
        createdUILogGO.erase(createdUILogGO.begin());
    }
    // Lines stack downwards under the content; the view shows the newest `visibleLines`, the older ones
    // scrolled out of it (kept, but not drawn).
    const eng::Vec3 origin = original->transform()->localPosition();
    // With 15 lines and 12 visible, hidden is 3: index 3 becomes row 0 at the template's position,
    // and index 14 becomes row 11, 242 units lower at a lineHeight of 22.
    const int hidden = std::max(0, static_cast<int>(createdUILogGO.size()) - visibleLines);
    for (std::size_t i = 0; i < createdUILogGO.size(); ++i)
        if (eng::GameObject* l = createdUILogGO[i].Get()) {
            // The cast keeps the subtraction signed; unsigned, the rows above the view would wrap
            // round instead of going negative.
            const int row = static_cast<int>(i) - hidden;
            l->SetActive(row >= 0);
            l->transform()->SetLocalPosition(origin - eng::Vec3(0, lineHeight * static_cast<float>(row), 0));
        }
}

// Only the settings are registered; the created lines, the counter and the queue are left out as
// run-time state.
static const auto kLog = eng::Register<OnScreenLog, eng::Component>("OnScreenLog")
                             .Field("logLineTemplate", &OnScreenLog::logLineTemplate)
                             .Field("logScrollRect", &OnScreenLog::logScrollRect)
                             .Field("lineHeight", &OnScreenLog::lineHeight)
                             .Field("visibleLines", &OnScreenLog::visibleLines)
                             .Field("maxLines", &OnScreenLog::maxLines);
static const auto kBeta = eng::Register<BetaOverlay, eng::Component>("BetaOverlay")
                              .Field("container", &BetaOverlay::container)
                              .Field("userNameText", &BetaOverlay::userNameText)
                              .Field("userNameAdded", &BetaOverlay::userNameAdded);
static const auto kToggler = eng::Register<BuildTypeToggler, eng::Component>("BuildTypeToggler")
                                 .Field("betaObjects", &BuildTypeToggler::betaObjects)
                                 .Field("demoObjects", &BuildTypeToggler::demoObjects)
                                 .Field("verticalMenu", &BuildTypeToggler::verticalMenu)
                                 .Field("menuBackground", &BuildTypeToggler::menuBackground);

}  // namespace zot
