#include "game/ai/AI.h"

namespace zot {

void AI_FC::Initialize(const std::string& flowChartTemplateName, bool) {
    templateName_ = flowChartTemplateName;
    const auto slash = flowChartTemplateName.find('/');
    folder_ = slash == std::string::npos ? flowChartTemplateName : flowChartTemplateName.substr(0, slash);
}

}  // namespace zot
