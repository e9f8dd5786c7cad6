// Flowchart charts as content: the chart record, its node records, and the loader that reads a chart
// file ("AI/" + name, JSON; format in content/README.md) once and keeps it for the whole run. A chart
// that is missing, malformed or names a node class we do not have is refused as a whole, reported once
// with its path, and every runner that asks for it gets none (its character stays idle).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math/Rect.h"

namespace eng {
struct ClassInfo;
}

namespace zot {
namespace ZFC {

enum class BASETYPE : std::int32_t { EMPTY = 0, TASK = 1, YESNO = 2, RESTART = 3, CHANGECHART = 4 };

struct Params {
    std::vector<float> floats;
    std::vector<std::string> strings;
    std::vector<bool> bools;
};

struct AINodeTemplate {
    static constexpr std::string_view NAMESPACE = "ZFC.";

    std::string ID;  // unique across every chart of the game: runners keep nodes of all charts by ID
    BASETYPE baseType = BASETYPE::EMPTY;
    std::string typeName;
    std::string labelName;  // for CHANGECHART: the chart to change to, relative to the current folder
    Params data;
    std::string next;
    std::string yes;
    std::string no;
    std::string restartFrom;  // empty: the chart's first node
    eng::Rect editorRect{0, 0, 200, 30};
    bool editorSwitchYesNoPosition = false;

    // A record for tooling: a fresh GUID as its ID.
    static AINodeTemplate New();
    // The node class named by typeName (bare first, then "ZFC." + name); only node classes count. None
    // with the error "<typeName>  NOT FOUND".
    const eng::ClassInfo* GetInstanceType() const;
    // Same lookup without the log line.
    const eng::ClassInfo* FindInstanceType() const;
};

}  // namespace ZFC

class AITemplate {
public:
    static constexpr std::string_view AI_PATH = "AI/";
    // Refusal limits: no chart of ours comes near them; past them the file is not a chart.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr std::size_t kMaxNodes = 4096;

    std::vector<ZFC::AINodeTemplate> nodeTemplates;
    ZFC::AINodeTemplate startingNode;
    std::vector<ZFC::AINodeTemplate> nodesTemplatesExecAlways;

    // The chart "AI/" + name, loaded on first request and shared by every caller; none (reported once)
    // when it is missing or refused.
    static std::shared_ptr<const AITemplate> Get(const std::string& name);
    // Reads a chart from JSON text; none with `problem` saying why.
    static std::optional<AITemplate> Parse(std::string_view text, std::string& problem);
    // A chart made by code (tools, tests) served under `name` as if it had been loaded.
    static void Store(const std::string& name, AITemplate chart);
    // Forgets every chart (tests; content changed on disk).
    static void ClearCache();

    // Entry node forced to a plain task, and the ID index.
    void Initialize();
    const ZFC::AINodeTemplate* GetTemplate(const std::string& id) const;
    const std::vector<ZFC::AINodeTemplate>& GetTemplates() const { return nodeTemplates; }
    const std::vector<ZFC::AINodeTemplate>& GetExecAlwaysTemplates() const { return nodesTemplatesExecAlways; }
    void RefreshForEditor() { nodeTemplatesByID.clear(); }

private:
    void BuildIndex() const;
    mutable std::unordered_map<std::string, std::size_t> nodeTemplatesByID;
};

}  // namespace zot
