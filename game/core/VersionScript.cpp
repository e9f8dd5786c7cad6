// The label takes the text once at start; the version does not change while the game runs.
#include "game/core/VersionScript.h"

#include "engine/core/Registry.h"
#include "engine/scene/Resources.h"
#include "engine/text/TextMesh.h"

namespace zot {

// ---- version ----

std::string VersionUtils::GetVersion() {
    if (auto res = eng::Resources::Load<eng::TextResource>("version")) {
        // The build writes the file with a line end; the label shows the text alone.
        std::string text = res->text;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        return text;
    }
    return "no_version";
}

void VersionScript::Start() {
    if (auto* text = GetComponent<eng::TextMesh>()) text->SetText(VersionUtils::GetVersion());
}

static const auto kRegVersion = eng::Register<VersionScript, eng::Component>("VersionScript");

}  // namespace zot
