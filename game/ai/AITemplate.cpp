// Chart loading: strict JSON reading (a chart with a wrong kind of value anywhere is refused as a whole,
// since a half-read chart would steer a character in ways nobody wrote), the node class check, and the
// run-wide cache, which also remembers refused names so that each is reported once.
#include "game/ai/AITemplate.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/platform/Json.h"
#include "engine/scene/Resources.h"
#include "game/ai/AINode.h"

namespace zot {
namespace ZFC {
namespace {

// Turns a chart name into a shared, read-only chart. AITemplate::Get looks in the cache, then at
// the refused names, then checks the name, loads the text and passes it to Parse, where Reader
// fills the node records and FirstTrappedNode looks for endless loops. Initialize then sets the
// entry node and the ID index before the chart becomes const and enters the cache. Store puts
// charts built in code through that same last step, and ClearCache, also registered with
// eng::Statics, empties charts and refusals alike. GetTemplate answers ID lookups on the finished
// chart.
const eng::ClassInfo* NodeBase() { return eng::Registry::Of(typeid(AINode)); }

// Gives null for an empty name, and also while AINode itself is not registered, as there is then
// no base to check against. For "Task" the first pass looks up "Task" and the second "ZFC.Task"; a
// hit that is not a node class or has no factory does not stop the search.
const eng::ClassInfo* FindNodeClass(std::string_view name) {
    const eng::ClassInfo* base = NodeBase();
    if (!base || name.empty()) return nullptr;
    for (std::string_view prefix : {std::string_view{}, AINodeTemplate::NAMESPACE}) {
        const eng::ClassInfo* c = eng::Registry::Find(std::string(prefix) + std::string(name));
        // Only node classes: a chart must not be able to build any other registered class.
        if (c && c->IsSubclassOf(base) && c->factory) return c;
    }
    return nullptr;
}

}  // namespace

AINodeTemplate AINodeTemplate::New() {
    AINodeTemplate t;
    t.ID = eng::Random::NewGuid();
    return t;
}

const eng::ClassInfo* AINodeTemplate::FindInstanceType() const { return FindNodeClass(typeName); }

const eng::ClassInfo* AINodeTemplate::GetInstanceType() const {
    const eng::ClassInfo* c = FindInstanceType();
    if (!c) eng::Log::Error(typeName + "  NOT FOUND");
    return c;
}

}  // namespace ZFC

namespace {

using ZFC::AINodeTemplate;
using ZFC::BASETYPE;

// A name is never in both containers: Get adds to one only after finding it in neither, and Store
// removes a refusal before it sets the chart.
struct Cache {
    std::map<std::string, std::shared_ptr<const AITemplate>> charts;
    std::set<std::string> refused;
};

Cache& TheCache() {
    static Cache c;
    return c;
}

const bool kResetRegistered = (eng::Statics::Register([] { AITemplate::ClearCache(); }), true);

// The link kind a class must carry.
BASETYPE KindOf(const eng::ClassInfo* c) {
    // Subclasses count too, so a class derived from YesNo gives YESNO, while a node class under
    // none of the four gives EMPTY. A type that is not registered matches nothing.
    auto is = [c](const std::type_info& t) {
        const eng::ClassInfo* b = eng::Registry::Of(t);
        return b && c->IsSubclassOf(b);
    };
    if (is(typeid(ZFC::Task))) return BASETYPE::TASK;
    if (is(typeid(ZFC::YesNo))) return BASETYPE::YESNO;
    if (is(typeid(ZFC::RESTART))) return BASETYPE::RESTART;
    if (is(typeid(ZFC::CHANGECHART))) return BASETYPE::CHANGECHART;
    return BASETYPE::EMPTY;
}

bool ParseBaseType(const eng::JsonValue& v, BASETYPE& out) {
    static const std::pair<const char*, BASETYPE> names[] = {{"EMPTY", BASETYPE::EMPTY},
                                                             {"TASK", BASETYPE::TASK},
                                                             {"YESNO", BASETYPE::YESNO},
                                                             {"RESTART", BASETYPE::RESTART},
                                                             {"CHANGECHART", BASETYPE::CHANGECHART}};
    if (v.is_string()) {
        // Names must match exactly, case included: "TASK" is accepted, "Task" is not. In the
        // return, the comma first assigns k to out and then yields true.
        for (const auto& [n, k] : names)
            if (v.get<std::string>() == n) return out = k, true;
        return false;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        // The numbers are the values of BASETYPE, so 2 means YESNO; a new kind must raise this
        // limit and join the names above.
        if (i < 0 || i > 4) return false;
        out = static_cast<BASETYPE>(i);
        return true;
    }
    return false;
}

class Reader {
public:
    std::string problem;

    bool Fail(const std::string& why) {
        // Keeps the first reason only, so a caller can add a broader message without hiding the
        // precise one. An empty problem means that nothing has failed so far.
        if (problem.empty()) problem = why;
        return false;
    }

    template <class T>
    bool Value(const eng::JsonValue& obj, const char* key, T& out, const std::string& where) {
        auto it = obj.find(key);
        // An absent key is no error: out keeps the record's default.
        if (it == obj.end()) return true;
        if (eng::detail::JsonConvert(*it, out)) return true;
        return Fail(where + "." + key + " has the wrong kind of value");
    }

    template <class T>
    bool List(const eng::JsonValue& obj, const char* key, std::vector<T>& out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_array()) return Fail(where + "." + key + " is not a list");
        for (const auto& e : *it) {
            // Converted in a local, which also works for T = bool: a vector<bool> has no bool
            // elements that a reference could bind to.
            T v{};
            if (!eng::detail::JsonConvert(e, v)) return Fail(where + "." + key + " holds a wrong kind of entry");
            out.push_back(v);
        }
        return true;
    }

    bool Node(const eng::JsonValue& j, AINodeTemplate& t, const std::string& where, bool entry) {
        if (!j.is_object()) return Fail(where + " is not an object");
        if (!Value(j, "ID", t.ID, where) || !Value(j, "typeName", t.typeName, where) ||
            !Value(j, "labelName", t.labelName, where) || !Value(j, "next", t.next, where) ||
            !Value(j, "yes", t.yes, where) || !Value(j, "no", t.no, where) ||
            !Value(j, "restartFrom", t.restartFrom, where) ||
            !Value(j, "editorSwitchYesNoPosition", t.editorSwitchYesNoPosition, where))
            return false;
        if (auto it = j.find("data"); it != j.end()) {
            if (!it->is_object()) return Fail(where + ".data is not an object");
            std::vector<bool> bools;
            if (!List(*it, "floats", t.data.floats, where + ".data") ||
                !List(*it, "strings", t.data.strings, where + ".data") || !List(*it, "bools", bools, where + ".data"))
                return false;
            t.data.bools = std::move(bools);
        }
        if (auto it = j.find("editorRect"); it != j.end()) {
            std::vector<float> r;
            // If List has already failed, say on a text entry, its message is the one kept. A list
            // such as [0, 0, 200] passes List and fails here on the count.
            if (!List(j, "editorRect", r, where) || r.size() != 4) return Fail(where + ".editorRect is not 4 numbers");
            t.editorRect = {r[0], r[1], r[2], r[3]};
        }
        // The entry node may therefore come without ID or typeName, and its baseType is not read.
        // Its next link was read above and survives Initialize.
        if (entry) return true;  // the entry node is forced to a plain task on load
        if (t.ID.empty()) return Fail(where + " has no ID");
        const eng::ClassInfo* cls = t.FindInstanceType();
        if (!cls) return Fail(where + ": node class '" + t.typeName + "' NOT FOUND");
        const BASETYPE kind = KindOf(cls);
        if (auto it = j.find("baseType"); it != j.end()) {
            if (!ParseBaseType(*it, t.baseType)) return Fail(where + ".baseType is not a link kind");
            // An explicit baseType is a cross-check: YESNO on a class derived from Task is
            // refused. EMPTY is let through with any class and kept as it stands.
            if (t.baseType != BASETYPE::EMPTY && t.baseType != kind)
                return Fail(where + ": baseType does not fit the class '" + t.typeName + "'");
        } else {
            t.baseType = kind;
        }
        return true;
    }

    bool Nodes(const eng::JsonValue& root, const char* key, std::vector<AINodeTemplate>& out) {
        auto it = root.find(key);
        if (it == root.end()) return true;
        if (!it->is_array()) return Fail(std::string(key) + " is not a list");
        if (it->size() > AITemplate::kMaxNodes) return Fail(std::string(key) + " has too many nodes");
        out.reserve(it->size());
        for (std::size_t i = 0; i < it->size(); ++i) {
            AINodeTemplate t;
            // Records count from zero, so a fault in the third one is reported under
            // nodeTemplates[2].
            if (!Node((*it)[i], t, std::string(key) + "[" + std::to_string(i) + "]", false)) return false;
            out.push_back(std::move(t));
        }
        return true;
    }
};

// Chart names come from content and are joined onto "AI/": they must stay inside it.
bool IsChartName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The <= matters: for "Guard/" start becomes 6, equal to the size, and one more round sees the
    // empty part after the slash and refuses the name. "Guard//Day" fails in the same way on its
    // middle part.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// A chain runs node after node within one frame until a node has nowhere to go. A node whose every way
// on leads back into nodes like it (plain tasks and decisions only, no RESTART, CHANGECHART or open
// link) would run round for good, every frame; such a chart is refused, naming the first of them. A link
// to an ID the chart does not have may find a node of another chart at run time, so it counts as open.
std::string FirstTrappedNode(const AITemplate& chart) {
    std::vector<const ZFC::AINodeTemplate*> nodes{&chart.startingNode};
    for (const auto& t : chart.nodeTemplates) nodes.push_back(&t);
    for (const auto& t : chart.nodesTemplatesExecAlways) nodes.push_back(&t);
    std::unordered_map<std::string, std::size_t> byID;
    for (std::size_t i = 0; i < nodes.size(); ++i) byID[nodes[i]->ID] = i;
    std::vector<bool> ends(nodes.size(), false);
    auto endsThrough = [&](const std::string& link) {
        // Empty links are answered before the lookup, so they never reach an entry node without an
        // ID, which is indexed under the empty string.
        auto it = link.empty() ? byID.end() : byID.find(link);
        return it == byID.end() || ends[it->second];
    };
    // Works backwards from the nodes that end. With A to B and B to an open link, the first pass
    // marks only B if A is listed first, and the second marks A; with A to B and B to A, neither
    // is ever marked. A round that marks nothing stops the loop, so it cannot run longer than
    // there are nodes to mark.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (ends[i]) continue;
            const ZFC::AINodeTemplate& t = *nodes[i];
            bool e = true;
            // A task ends only through next. For a decision one ending branch is enough, as its
            // result is not known until run time.
            if (t.baseType == BASETYPE::TASK) e = endsThrough(t.next);
            else if (t.baseType == BASETYPE::YESNO) e = endsThrough(t.yes) || endsThrough(t.no);
            if (e) ends[i] = changed = true;
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!ends[i]) return nodes[i]->ID.empty() ? std::string("the entry node") : "node '" + nodes[i]->ID + "'";
    return {};
}

}  // namespace

std::optional<AITemplate> AITemplate::Parse(std::string_view text, std::string& problem) {
    if (text.size() > kMaxFileBytes) {
        problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    auto doc = eng::JsonTryParse(text, problem);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    AITemplate chart;
    Reader r;
    // The return values can be ignored because Fail leaves its reason in r.problem, and each later
    // step runs only while that is empty.
    if (auto it = doc->find("startingNode"); it != doc->end()) r.Node(*it, chart.startingNode, "startingNode", true);
    if (r.problem.empty()) r.Nodes(*doc, "nodeTemplates", chart.nodeTemplates);
    if (r.problem.empty()) r.Nodes(*doc, "nodesTemplatesExecAlways", chart.nodesTemplatesExecAlways);
    if (!r.problem.empty()) {
        problem = r.problem;
        return std::nullopt;
    }
    if (const std::string trapped = FirstTrappedNode(chart); !trapped.empty()) {
        problem = trapped +
                  " and the nodes it leads to pass on to each other for good (no RESTART, CHANGECHART "
                  "or open link)";
        return std::nullopt;
    }
    return chart;
}

std::shared_ptr<const AITemplate> AITemplate::Get(const std::string& name) {
    Cache& cache = TheCache();
    if (auto it = cache.charts.find(name); it != cache.charts.end()) return it->second;
    // A refused name is not tried again, even if the file has changed on disk, until Store
    // replaces it or ClearCache runs.
    if (cache.refused.count(name)) return nullptr;
    if (!IsChartName(name)) {
        eng::Log::Error("Flow chart '" + name + "' refused: a chart name is a path inside \"AI/\"");
        cache.refused.insert(name);
        return nullptr;
    }
    const std::string path = std::string(AI_PATH) + name;
    auto res = eng::Resources::Exists(path) ? eng::Resources::Load<eng::TextResource>(path) : nullptr;
    if (!res) {
        eng::Log::Error("Flow chart '" + name + "' not found in resources!");
        cache.refused.insert(name);
        return nullptr;
    }
    std::string problem;
    auto chart = Parse(res->text, problem);
    if (!chart) {
        eng::Log::Error("Flow chart '" + name + "' (" + res->path + ") refused: " + problem);
        cache.refused.insert(name);
        return nullptr;
    }
    // Must come before the move into the const chart: Initialize is not const, and an index built
    // now spares later readers from building it.
    chart->Initialize();
    auto shared = std::make_shared<const AITemplate>(std::move(*chart));
    cache.charts.emplace(name, shared);
    return shared;
}

void AITemplate::Store(const std::string& name, AITemplate chart) {
    chart.Initialize();
    TheCache().refused.erase(name);
    // Holders of an earlier chart keep it through their shared_ptr; only later calls of Get see
    // the new one.
    TheCache().charts[name] = std::make_shared<const AITemplate>(std::move(chart));
}

void AITemplate::ClearCache() {
    TheCache().charts.clear();
    TheCache().refused.clear();
}

void AITemplate::Initialize() {
    startingNode.baseType = BASETYPE::TASK;
    startingNode.typeName = "Task";
    startingNode.labelName = "ENTRY NODE";
    startingNode.editorRect = {350, 0, 100, 20};
    nodeTemplatesByID.clear();
    BuildIndex();
}

void AITemplate::BuildIndex() const {
    // The index holds positions, not pointers, so it stays right when the chart is moved or
    // copied.
    nodeTemplatesByID.clear();
    // A later record with the same ID replaces the earlier one.
    for (std::size_t i = 0; i < nodeTemplates.size(); ++i) nodeTemplatesByID[nodeTemplates[i].ID] = i;
}

const ZFC::AINodeTemplate* AITemplate::GetTemplate(const std::string& id) const {
    if (id.empty()) return nullptr;
    // Rebuilds the index after RefreshForEditor has emptied it. While it is filled, records added
    // to the list are not found.
    if (nodeTemplatesByID.empty() && !nodeTemplates.empty()) BuildIndex();
    auto it = nodeTemplatesByID.find(id);
    return it == nodeTemplatesByID.end() ? nullptr : &nodeTemplates[it->second];
}

}  // namespace zot
