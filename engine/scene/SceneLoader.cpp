// Building object trees from scene and template data, resolving their references, copying live trees.
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"

namespace eng {

namespace {

// Builds live object trees from JSON and writes live trees back to JSON for copying. A Builder
// walks the document depth first inside an activation batch, expands template instances and loads
// component fields, while references wait in the LoadContext. Resolve turns them into pointers
// once the tree exists, and only then does the batch end and let objects wake. Copies go through
// SaveTree and the same Builder with references written as indexes, so both sides must number
// objects and components alike. Limits on depth, objects and components cut an oversized load
// short and report it.
constexpr int kMaxTemplateDepth = 16;
// Objects below this many levels of parents (counted through template instances) are refused with one
// problem: the builder walks the tree recursively, and no scene of ours is more than a dozen deep.
constexpr int kMaxObjectDepth = 256;

// Returned by reference so that the setter and the reset hook write the variable the builder
// reads.
int& MaxObjects() {
    static int max = SceneLoader::kDefaultMaxObjectsPerLoad;
    return max;
}
const bool kReset = (Statics::Register([] { MaxObjects() = SceneLoader::kDefaultMaxObjectsPerLoad; }), true);

// Components are capped the same way: a few templates under the object cap whose leaf lists hundreds of
// components would still ask for tens of millions. A load may make twice as many components as objects
// (transforms left out; our levels have fewer than two an object), and one object at most this many, its
// transform included (no object of ours has a dozen).
constexpr int kMaxComponentsPerObject = 64;
// With a limit of 1000 objects a load may make 2000 components. The cast comes before the
// multiplication, which keeps the doubling out of int.
std::size_t MaxComponents() { return std::size_t(MaxObjects()) * 2; }

// One tree being built. Objects are created in pre-order, so copies can name them by index.
struct Builder {
    // Borrowed from the caller, which must keep it alive: it carries the pending references, the
    // external objects, the problem count and the current scope.
    LoadContext& ctx;
    // Prefix of the messages; BuildInstance swaps it for the template's path while that file's
    // nodes are built.
    std::string source;
    Scene* scene = nullptr;  // where absolute paths start
    // Parallel to `comps`: entry i of both is the same object. The object limit is measured
    // against its size, template contents included.
    std::vector<GameObject*> nodes;
    std::vector<std::vector<Component*>> comps;  // per node: transform, then each listed component (null if it failed)
    // Templates being expanded right now, outermost first. Both the cycle test and the nesting
    // limit read it.
    std::vector<std::string> templateStack;
    int depth = 0;  // parents above the node being built
    // Set with the first report, so a load with thousands of refused nodes adds one problem for
    // them, not thousands.
    bool tooDeep = false;
    bool tooMany = false;
    std::size_t components = 0;  // made so far in this load, transforms left out
    bool tooManyComponents = false;

    Builder(LoadContext& c, std::string_view src, Scene* s) : ctx(c), source(src), scene(s) {}

    void Problem(const std::string& text) { ctx.Problem(source + ": " + text); }

    // Climbs the parents and prepends their names, giving "/HUD/Score" for Score under HUD.
    // Parents that existed before this load are included.
    static std::string PathOf(GameObject* go) {
        std::string p;
        for (Transform* t = go->transform(); t; t = t->parent()) p = "/" + t->gameObject()->name() + p;
        return p;
    }

    // Each key starts from the current local value and is written back only if the codec succeeds,
    // so a bad or absent key leaves what was there. On an instance, the template's rotation
    // therefore survives when the placing node gives just a position.
    void ApplyTransform(GameObject* go, const Json& t) {
        if (!t.is_object()) {
            Problem("transform of " + PathOf(go) + " is not an object");
            return;
        }
        Transform* tr = go->transform();
        ctx.where = PathOf(go) + " transform";
        for (auto it = t.begin(); it != t.end(); ++it) {
            bool ok = true;
            if (it.key() == "position") {
                Vec3 v = tr->localPosition();
                ok = FieldCodec<Vec3>::Load(*it, v, ctx);
                if (ok) tr->SetLocalPosition(v);
            } else if (it.key() == "rotation") {
                Quat q = tr->localRotation();
                ok = FieldCodec<Quat>::Load(*it, q, ctx);
                if (ok) tr->SetLocalRotation(q);
            } else if (it.key() == "scale") {
                Vec3 v = tr->localScale();
                ok = FieldCodec<Vec3>::Load(*it, v, ctx);
                if (ok) tr->SetLocalScale(v);
            } else {
                Problem("unknown transform key \"" + it.key() + "\" at " + PathOf(go));
                continue;
            }
            if (!ok) Problem("bad transform " + it.key() + " at " + PathOf(go) + ": " + it->dump());
        }
    }

    // name, tag, layer, active, transform: what an object node and an override may both set.
    void ApplyObjectProps(GameObject* go, const Json& node) {
        // The name goes first so that problems reported after it show the object under its new
        // name. An instance's root gets a further call with the placing node's values, which
        // overwrite the template's.
        if (auto it = node.find("name"); it != node.end()) {
            if (it->is_string()) go->SetName(it->get<std::string>());
            else Problem("name of " + PathOf(go) + " is not a string");
        }
        if (auto it = node.find("tag"); it != node.end()) {
            if (it->is_string()) go->SetTag(it->get<std::string>());
            else Problem("tag of " + PathOf(go) + " is not a string");
        }
        if (auto it = node.find("layer"); it != node.end()) {
            // A value such as 2.0 is refused as well, since the parser stores it as a float and
            // not as an integer.
            if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) go->SetLayer(it->get<int>());
            else Problem("layer of " + PathOf(go) + " is not a number 0..31");
        }
        if (auto it = node.find("transform"); it != node.end()) ApplyTransform(go, *it);
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean()) go->SetActive(it->get<bool>());
            else Problem("active of " + PathOf(go) + " is not a boolean");
        }
    }

    void AddComponents(GameObject* go, const Json& list, std::size_t nodeIndex) {
        if (!list.is_array()) {
            Problem("components of " + PathOf(go) + " are not a list");
            return;
        }
        for (const Json& c : list) {
            // components() already holds the transform, so a fresh object takes 63 more before the
            // limit of 64 stops it. Components an instance adds count together with those from its
            // template.
            if (go->components().size() >= std::size_t(kMaxComponentsPerObject)) {
                ++ctx.problems;
                Log::Error(source + ": " + PathOf(go) + " lists " + std::to_string(list.size()) +
                           " components, more than the " + std::to_string(kMaxComponentsPerObject) +
                           " an object may have; the rest are left out");
                break;
            }
            if (components >= MaxComponents()) {
                if (!tooManyComponents) {
                    ++ctx.problems;
                    Log::Error(source + ": the load would make more than " + std::to_string(MaxComponents()) +
                               " components (at " + PathOf(go) + "); the rest are left out");
                }
                tooManyComponents = true;
                break;
            }
            // Counted before the attempt, so entries that fail use up the load's allowance too.
            ++components;
            Component* made = AddComponent(go, c);
            // The null of a failed entry is pushed as well, which keeps later components at the
            // index a copy's references use. BuildInstance passes comps.size(), which fails this
            // test, so components added to an instance are not recorded.
            if (nodeIndex < comps.size()) comps[nodeIndex].push_back(made);
        }
    }

    Component* AddComponent(GameObject* go, const Json& c) {
        const std::string where = PathOf(go);
        if (!c.is_object() || !c.contains("class") || !c["class"].is_string()) {
            Problem("a component of " + where + " has no class name");
            return nullptr;
        }
        const std::string cls = c["class"].get<std::string>();
        const ClassInfo* info = Registry::Find(cls);
        if (!info) {
            Problem("unknown class \"" + cls + "\" at " + where);
            return nullptr;
        }
        if (info->kind != ClassKind::Component || !info->factory) {
            Problem("class \"" + cls + "\" at " + where + " is not a component that content can create");
            return nullptr;
        }
        std::unique_ptr<Reflected> r = info->factory();
        // `r` keeps ownership until the cast has succeeded, so an object that is no Component is
        // destroyed on return. After release() the pointer goes straight into the unique_ptr
        // handed to the object.
        auto* comp = dynamic_cast<Component*>(r.get());
        if (!comp) {
            Problem("class \"" + cls + "\" at " + where + " is not a component");
            return nullptr;
        }
        r.release();
        // Attached first (nothing wakes inside the batch), so field codecs may look at the owner.
        if (!go->AddComponent(std::unique_ptr<Component>(comp))) return nullptr;
        if (auto f = c.find("fields"); f != c.end()) {
            ctx.where = source + ": " + where;
            LoadFields(*comp, *info, *f, ctx);
        }
        if (auto e = c.find("enabled"); e != c.end()) {
            if (e->is_boolean()) comp->SetEnabled(e->get<bool>());
            else Problem("enabled of " + cls + " at " + where + " is not a boolean");
        }
        return comp;
    }

    // Applies {"path", "component", "index", "fields", "enabled", and object props} entries to an instance.
    void ApplyOverrides(GameObject* root, const Json& list) {
        if (!list.is_array()) {
            Problem("overrides of " + PathOf(root) + " are not a list");
            return;
        }
        for (const Json& o : list) {
            if (!o.is_object()) continue;
            GameObject* target = root;
            // An absent, empty or "." path means the instance's root. Other paths are looked up
            // from the root's transform, so they do not begin with the root's own name.
            if (auto p = o.find("path");
                p != o.end() && p->is_string() && !p->get<std::string>().empty() && p->get<std::string>() != ".") {
                Transform* t = root->transform()->Find(p->get<std::string>());
                if (!t) {
                    Problem("override path \"" + p->get<std::string>() + "\" not found under " + PathOf(root));
                    continue;
                }
                target = t->gameObject();
            }
            auto cls = o.find("component");
            if (cls == o.end()) {
                ApplyObjectProps(target, o);
                continue;
            }
            const std::string name = cls->is_string() ? cls->get<std::string>() : std::string();
            // Counts among the components that pass IsA, from 0. With index 1, the first match
            // moves `seen` from 0 to 1 and the second compares 1 == 1 and is taken. A negative
            // index matches none and is reported below.
            const int index = o.contains("index") && o["index"].is_number_integer() ? o["index"].get<int>() : 0;
            int seen = 0;
            Component* found = nullptr;
            for (const auto& c : target->components()) {
                if (!Registry::IsA(*c, name)) continue;
                if (seen++ == index) {
                    found = c.get();
                    break;
                }
            }
            if (!found) {
                Problem("override: no component \"" + name + "\" #" + std::to_string(index) + " on " + PathOf(target));
                continue;
            }
            if (auto f = o.find("fields"); f != o.end()) {
                ctx.where = source + ": " + PathOf(target);
                LoadFields(*found, *Registry::Of(*found), *f, ctx);
            }
            if (auto e = o.find("enabled"); e != o.end() && e->is_boolean()) found->SetEnabled(e->get<bool>());
        }
    }

    // `fileRoot`: the instance is itself the root of a template file (a variant of another template), so
    // the paths in its overrides start at the instance.
    GameObject* BuildInstance(const Json& node, Transform* parent, bool fileRoot) {
        const Json& p = node["template"];
        if (!p.is_string()) {
            Problem("a template instance without a template path");
            return nullptr;
        }
        const std::string path = p.get<std::string>();
        // The stack holds the templates around this node, not those already finished, so one
        // template may be placed many times side by side while nesting inside itself is refused.
        if (std::find(templateStack.begin(), templateStack.end(), path) != templateStack.end()) {
            Problem("template \"" + path + "\" contains itself");
            return nullptr;
        }
        // Sixteen paths may be on the stack. A seventeenth finds the size at 16 and is refused,
        // hence the + 1 in the message.
        if (templateStack.size() >= kMaxTemplateDepth) {
            Problem("template \"" + path + "\" is placed " + std::to_string(kMaxTemplateDepth + 1) +
                    " templates deep, deeper than templates may nest");
            return nullptr;
        }
        // The shared pointer keeps the JSON alive while BuildNode walks it, whatever happens to
        // the resource cache meanwhile.
        std::shared_ptr<const Template> t = Resources::Load<Template>(path);
        if (!t) {
            Problem("missing template \"" + path + "\"");
            return nullptr;
        }
        templateStack.push_back(path);
        const std::string outerSource = source;
        source = "template " + path;
        // The template is built completely before the instance's own values go on, so those
        // overwrite it and overrides can name its descendants. If the template's root is itself an
        // instance, BuildNode comes back here, and variants are applied from the innermost
        // outwards.
        GameObject* root = BuildNode(t->data(), parent, /*fileRoot=*/true);
        source = outerSource;
        templateStack.pop_back();
        if (!root) return nullptr;
        // The instance's own settings belong to the file that places it.
        GameObject* outerScope = ctx.scope;
        // BuildNode has put the placing file's scope back by now. It is replaced when this
        // instance is a template file's root, because that file's relative paths start at the
        // instance.
        if (fileRoot) ctx.scope = root;
        ApplyObjectProps(root, node);
        if (auto c = node.find("components"); c != node.end()) AddComponents(root, *c, comps.size());
        if (auto o = node.find("overrides"); o != node.end()) {
            const bool outer = ctx.reloading;
            // The targets of overrides may already hold loaded values, and the flag tells the
            // field loading so. The old value is put back because instances nest.
            ctx.reloading = true;
            ApplyOverrides(root, *o);
            ctx.reloading = outer;
        }
        // Children come after the overrides, so an override path cannot reach an object that this
        // same node adds; a component added above can be overridden.
        if (auto ch = node.find("children"); ch != node.end() && ch->is_array()) BuildChildren(*ch, root);
        ctx.scope = outerScope;
        return root;
    }

    // `fileRoot`: this node is the root of a template file; its relative paths start here.
    GameObject* BuildNode(const Json& node, Transform* parent, bool fileRoot) {
        if (!node.is_object()) {
            Problem("an object entry is not an object");
            return nullptr;
        }
        // A root of this load has depth 0, so an object with 255 parents is built and one with 256
        // is left out with its whole subtree. What was built above it stays.
        if (depth >= kMaxObjectDepth) {
            if (!tooDeep) {
                ++ctx.problems;
                Log::Error(source + ": objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                           " levels; the deeper ones are left out");
            }
            tooDeep = true;
            return nullptr;
        }
        // Tested before the template branch, so a full load fetches no further template files.
        // With a limit of 3, the fourth object finds size 3 and is refused.
        if (nodes.size() >= static_cast<std::size_t>(MaxObjects())) {
            if (!tooMany) {
                ++ctx.problems;
                Log::Error(source + ": the load would make more than " + std::to_string(MaxObjects()) +
                           " objects (templates placing templates over and over?); the rest are left out");
            }
            tooMany = true;
            return nullptr;
        }
        // An instance adds no entry to `nodes` itself; the entry comes from the plain object at
        // the end of its chain of templates.
        if (node.contains("template")) return BuildInstance(node, parent, fileRoot);
        std::string name = "GameObject";
        // A name of the wrong type falls back to the default silently here; ApplyObjectProps
        // reports it.
        if (auto n = node.find("name"); n != node.end() && n->is_string()) name = n->get<std::string>();
        GameObject* go = GameObject::Create(std::move(name), parent);
        // Taken before the children are built, since they append to the same vectors. Adding the
        // parent ahead of them gives the pre-order that SaveTree's numbering relies on.
        const std::size_t index = nodes.size();
        nodes.push_back(go);
        comps.push_back({go->transform()});
        GameObject* outerScope = ctx.scope;
        // Relative references loaded below a template's root start at that root. The old scope
        // returns at the end, so the instance's siblings use the placing file's scope again.
        if (fileRoot) ctx.scope = go;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& k = it.key();
            if (k != "name" && k != "tag" && k != "layer" && k != "active" && k != "transform" && k != "components" &&
                k != "children")
                Problem("unknown key \"" + k + "\" on " + PathOf(go));
        }
        ApplyObjectProps(go, node);
        if (auto c = node.find("components"); c != node.end()) AddComponents(go, *c, index);
        if (auto ch = node.find("children"); ch != node.end()) {
            if (ch->is_array()) {
                BuildChildren(*ch, go);
            } else {
                Problem("children of " + PathOf(go) + " are not a list");
            }
        }
        ctx.scope = outerScope;
        return go;
    }

    // `depth` changes nowhere else, so a template standing in for an object adds no level of its
    // own.
    void BuildChildren(const Json& list, GameObject* parent) {
        ++depth;
        for (const Json& child : list) BuildNode(child, parent->transform(), false);
        --depth;
    }

    static GameObject* FindRoot(Scene* s, std::string_view name) {
        if (!s) return nullptr;
        // Dead roots still in the list are skipped; of several live ones with the same name the
        // first is taken.
        for (GameObject* r : s->roots())
            if (r->IsAlive() && r->name() == name) return r;
        return nullptr;
    }

    GameObject* FindPath(const std::string& path, GameObject* scope) {
        std::string_view p = path;
        const bool absolute = !p.empty() && p.front() == '/';
        // A relative path with a scope does not fall back to the scenes when nothing is found.
        // Without a scope it is read from the scene roots, like an absolute path.
        if (!absolute && scope) {
            if (p.empty() || p == ".") return scope;
            Transform* t = scope->transform()->Find(p);
            return t ? t->gameObject() : nullptr;
        }
        if (absolute) p.remove_prefix(1);
        if (p.empty()) return nullptr;
        // For "/HUD/Score" the leading slash is gone, `first` is "HUD" and Find gets "Score".
        // Without a second slash substr takes the whole rest and the root itself is the answer.
        const std::size_t slash = p.find('/');
        const std::string_view first = p.substr(0, slash);
        // The scene being built comes first, so a root there wins over one of the same name in the
        // active or the kept scene.
        GameObject* root = FindRoot(scene, first);
        if (!root) root = FindRoot(World::ActiveScene(), first);
        if (!root) root = FindRoot(World::KeptScene(), first);
        if (!root) return nullptr;
        if (slash == std::string_view::npos) return root;
        Transform* t = root->transform()->Find(p.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }

    void Resolve() {
        // Moved out first, so an assign callback that adds to ctx.pending cannot disturb this
        // loop. Run this after the building, as a reference may point to an object further down
        // the document.
        std::vector<PendingRef> pending = std::move(ctx.pending);
        ctx.pending.clear();
        for (PendingRef& r : pending) {
            const RefRequest& q = r.request;
            GameObject* go = nullptr;
            Component* exact = nullptr;
            std::string shown = q.path;
            // A request is an index into ctx.external, a node index in this tree, or a path,
            // tested in that order. SaveTree writes the two index forms, so objects with equal
            // names are not mixed up in a copy.
            if (q.external >= 0) {
                Object* o = q.external < int(ctx.external.size()) ? ctx.external[q.external] : nullptr;
                // An external object that has died is left unassigned and reported as a broken
                // reference.
                if (o && o->IsAlive()) {
                    if (auto* g = dynamic_cast<GameObject*>(o)) go = g;
                    if (auto* c = dynamic_cast<Component*>(o)) exact = c, go = c->gameObject();
                }
                shown = "(outside the copy)";
            } else if (q.node >= 0) {
                if (q.node < int(nodes.size())) {
                    go = nodes[q.node];
                    // A `comp` of -1 means the object itself, 0 its transform, 1 and up the listed
                    // components. The size test covers a list cut short by a component limit.
                    if (q.comp >= 0) exact = q.comp < int(comps[q.node].size()) ? comps[q.node][q.comp] : nullptr;
                }
                shown = "(inside the copy)";
            } else {
                go = FindPath(q.path, r.scope);
            }
            if (!go && !exact) {
                ctx.Problem("Broken reference \"" + shown + "\" at " + r.where);
                continue;
            }
            if (!r.assign(go, exact))
                ctx.Problem("Reference \"" + shown + "\" at " + r.where + " has nothing of the wanted type" +
                            (q.component.empty() ? std::string() : " (component " + q.component + ")"));
        }
    }
};

// Numbering shared by SaveTree and its writeRef callback. `external` points at the caller's list,
// which must outlive the callback.
struct SaveState {
    std::unordered_map<const Object*, std::pair<int, int>> inside;  // object or component -> (node, comp)
    std::vector<Object*>* external = nullptr;
    std::unordered_map<const Object*, int> externalIndex;
};

// Pre-order over live children. SaveNode visits the same children in the same order and the two
// must stay in step, because the position in `order` is the node index written into references.
void CollectSave(GameObject* go, std::vector<GameObject*>& order) {
    order.push_back(go);
    for (Transform* c : go->transform()->children())
        if (c->gameObject()->IsAlive()) CollectSave(c->gameObject(), order);
}

// The conditions match those AddComponent sets, so what is saved can be created again from its
// class name.
bool Copyable(const Component* c) {
    const ClassInfo* info = Registry::Of(*c);
    return info && info->factory && info->kind == ClassKind::Component;
}

Json SaveNode(GameObject* go, const std::vector<GameObject*>& order, std::size_t& next, SaveContext& sctx) {
    ++next;
    Transform* t = go->transform();
    Json node{{"name", go->name()}, {"tag", go->tag()}, {"layer", go->layer()}, {"active", go->activeSelf()}};
    node["transform"] = Json{{"position", FieldCodec<Vec3>::Save(t->localPosition(), sctx)},
                             {"rotation", FieldCodec<Quat>::Save(t->localRotation(), sctx)},
                             {"scale", FieldCodec<Vec3>::Save(t->localScale(), sctx)}};
    Json list = Json::array();
    for (const auto& c : go->components()) {
        // Must skip the same components as the numbering in SaveTree, or references inside the
        // copy would land on the wrong component.
        if (c.get() == t || !c->IsAlive() || !Copyable(c.get())) continue;
        const ClassInfo* info = Registry::Of(*c);
        Json e{{"class", info->name}, {"fields", SaveFields(*c, *info, sctx)}};
        // Written only when false; AddComponent leaves the flag alone if the key is absent.
        if (!c->enabled()) e["enabled"] = false;
        list.push_back(std::move(e));
    }
    if (!list.empty()) node["components"] = std::move(list);
    Json kids = Json::array();
    for (Transform* c : t->children())
        if (c->gameObject()->IsAlive()) kids.push_back(SaveNode(c->gameObject(), order, next, sctx));
    if (!kids.empty()) node["children"] = std::move(kids);
    return node;
}

GameObject* BuildAndWake(const Json& node, Transform* parent, bool fileRoot, LoadContext& ctx, std::string_view source,
                         const std::function<void(GameObject*)>& place) {
    Scene* scene = parent ? parent->gameObject()->scene() : World::ActiveScene();
    // The order matters: `place` positions the root and Resolve fills the references before the
    // batch ends, so components wake with both in place. The batch is closed even when no root was
    // built.
    World::BeginActivationBatch();
    Builder b(ctx, source, scene);
    GameObject* root = b.BuildNode(node, parent, fileRoot);
    if (root && place) place(root);
    b.Resolve();
    World::EndActivationBatch();
    return root;
}

}  // namespace

// ---- templates ----

const Component* Template::PrototypeOf(const std::type_info& type, bool (*fits)(const Component*)) const {
    // The type alone is the key, and a cached answer is returned without calling `fits`, so
    // callers must pair a type with the same test each time. A null result is cached too, which
    // spares a second search.
    auto it = prototypes_.find(std::type_index(type));
    if (it != prototypes_.end()) return it->second.get();
    std::unique_ptr<Component> found;
    std::vector<const Json*> stack{&root_};
    while (!stack.empty() && !found) {
        // Taking from the front and adding children at the back searches level by level, so a
        // match on the root wins over one on a child. Nested templates are not opened; the walk
        // sees components listed in this template's own nodes.
        const Json* node = stack.front();
        stack.erase(stack.begin());
        if (!node->is_object()) continue;
        if (auto cl = node->find("components"); cl != node->end() && cl->is_array()) {
            for (const Json& c : *cl) {
                if (!c.is_object() || !c.contains("class") || !c["class"].is_string()) continue;
                const ClassInfo* info = Registry::Find(c["class"].get<std::string>());
                if (!info || !info->factory || info->kind != ClassKind::Component) continue;
                std::unique_ptr<Reflected> r = info->factory();
                auto* comp = dynamic_cast<Component*>(r.get());
                // A candidate that does not fit is destroyed together with `r`.
                if (!comp || !fits(comp)) continue;
                r.release();
                found.reset(comp);
                LoadContext ctx;
                // The prototype is attached to no object and has no tree around it in which
                // references could be found.
                ctx.resolveRefs = false;
                ctx.where = "template " + path_;
                if (auto f = c.find("fields"); f != c.end()) LoadFields(*comp, *info, *f, ctx);
                break;
            }
        }
        if (auto ch = node->find("children"); ch != node->end() && ch->is_array())
            for (const Json& k : *ch) stack.push_back(&k);
    }
    // The raw pointer stays valid after the move, since the map's unique_ptr takes over the same
    // object. The template keeps ownership.
    const Component* out = found.get();
    prototypes_.emplace(std::type_index(type), std::move(found));
    return out;
}

// ---- loader ----

void SceneLoader::SetMaxObjectsPerLoad(int max) { MaxObjects() = std::max(1, max); }

// Returns the number of problems; objects that could be built stay in the scene even when it is
// not 0. The scene becomes active before the document is examined, so that happens for a refused
// document too.
int SceneLoader::LoadInto(Scene* scene, const Json& document, std::string_view source) {
    if (!scene) return 0;
    World::SetActiveScene(scene);
    LoadContext ctx;
    const Json* objects = nullptr;
    if (document.is_object()) {
        if (auto it = document.find("objects"); it != document.end() && it->is_array()) objects = &*it;
    }
    if (!objects) {
        Log::Error(std::string(source) + ": not a scene document (no \"objects\" list)");
        return 1;
    }
    World::BeginActivationBatch();
    // One builder serves the whole list, so the limits count across roots and a root may refer to
    // a later one.
    Builder b(ctx, source, scene);
    for (const Json& node : *objects) b.BuildNode(node, nullptr, false);
    b.Resolve();
    World::EndActivationBatch();
    return ctx.problems;
}

// Builds the document in a scratch scene, so the same rules apply as in a real load. For a
// template, `document` is the root object node itself, not the file's outer object.
int SceneLoader::Check(const Json& document, std::string_view source, bool isTemplate) {
    Scene* previous = World::ActiveScene();
    Scene* scratch = World::CreateScene("__scenecheck");
    World::SetActiveScene(scratch);
    LoadContext ctx;
    World::BeginActivationBatch();
    Builder b(ctx, source, scratch);
    if (isTemplate) {
        b.BuildNode(document, nullptr, true);
    } else if (document.is_object() && document.contains("objects") && document["objects"].is_array()) {
        for (const Json& node : document["objects"]) b.BuildNode(node, nullptr, false);
    } else {
        ctx.Problem(std::string(source) + ": not a scene document (no \"objects\" list)");
    }
    b.Resolve();
    // Find tells whether a file exists for the path, not whether it parses as a template.
    for (const std::string& path : ctx.templateRefs)
        if (Resources::Find(path).empty()) ctx.Problem(std::string(source) + ": missing template \"" + path + "\"");
    // Thrown away before the batch ends, so nothing of it ever wakes.
    const std::vector<GameObject*> roots = scratch->roots();
    // `roots` is a copy, so the loop does not depend on the scene's own list, which destroying a
    // root may change.
    for (GameObject* r : roots) World::DestroyImmediate(r);
    World::EndActivationBatch();
    World::UnloadScene(scratch);
    if (previous && previous != scratch) World::SetActiveScene(previous);
    return ctx.problems;
}

// `external` receives the objects outside the tree that it refers to. The JSON holds positions in
// that list, so the caller has to build with the same list in its LoadContext.
Json SceneLoader::SaveTree(GameObject* root, std::vector<Object*>& external) {
    std::vector<GameObject*> order;
    CollectSave(root, order);
    auto state = std::make_shared<SaveState>();
    state->external = &external;
    for (std::size_t i = 0; i < order.size(); ++i) {
        GameObject* go = order[i];
        state->inside[go] = {int(i), -1};
        int ci = 0;
        for (const auto& c : go->components()) {
            if (c.get() == go->transform()) {
                state->inside[c.get()] = {int(i), 0};
                continue;
            }
            if (!c->IsAlive()) continue;
            if (!Copyable(c.get())) {
                Log::Warning("Copy of " + root->name() + ": component " + Registry::TypeName(*c) +
                             " is not registered and is left out");
                continue;
            }
            // Pre-increment gives the first listed component 1, as 0 is the transform in
            // Builder::comps. Skipped components use up no number.
            state->inside[c.get()] = {int(i), ++ci};
        }
    }
    SaveContext sctx;
    sctx.forCopy = true;
    sctx.writeRef = [state](const Object* o) -> Json {
        RefRequest r;
        if (auto it = state->inside.find(o); it != state->inside.end()) {
            r.node = it->second.first;
            r.comp = it->second.second;
        } else {
            // emplace leaves an existing entry alone: the first outside object gets 0, a second
            // reference to it gets 0 again, and the next new object gets 1.
            auto [e, added] = state->externalIndex.emplace(o, int(state->external->size()));
            if (added) state->external->push_back(const_cast<Object*>(o));
            r.external = e->second;
        }
        return detail::WriteRefRequest(r);
    };
    std::size_t next = 0;
    return SaveNode(root, order, next, sctx);
}

void SceneLoader::CollectTemplatePaths(const Json& node, std::vector<std::string>& out) {
    // A walk with its own stack: the document may come from anywhere and nest as deep as it likes.
    std::vector<const Json*> stack{&node};
    while (!stack.empty()) {
        const Json* n = stack.back();
        stack.pop_back();
        if (n->is_array()) {
            // Pushed in reverse because the stack returns the last entry first; paths then come
            // out in list order. Repeated paths are kept.
            for (auto it = n->rbegin(); it != n->rend(); ++it) stack.push_back(&*it);
            continue;
        }
        if (!n->is_object()) continue;
        if (auto t = n->find("template"); t != n->end() && t->is_string()) out.push_back(t->get<std::string>());
        // Component fields are not walked, so a "template" key inside them is not collected.
        if (auto c = n->find("children"); c != n->end()) stack.push_back(&*c);
        if (auto o = n->find("objects"); o != n->end()) stack.push_back(&*o);
    }
}

// ---- Instantiate ----

static GameObject* InstantiateTemplate(const Template& t, const Vec3* position, const Quat* rotation,
                                       Transform* parent) {
    LoadContext ctx;
    // `position` and `rotation` are both null or both set, so testing one is enough. The root
    // counts as a template file's root, which makes its relative references start there.
    return BuildAndWake(t.data(), parent, true, ctx, "template " + t.path(), [&](GameObject* root) {
        root->SetName(root->name() + "(Clone)");
        if (position) root->transform()->SetPositionAndRotation(*position, *rotation);
    });
}

GameObject* Instantiate(const Template& t, Transform* parent) {
    return InstantiateTemplate(t, nullptr, nullptr, parent);
}

GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation, Transform* parent) {
    return InstantiateTemplate(t, &position, &rotation, parent);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& t, Transform* parent) {
    if (!t) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    return Instantiate(*t, parent);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& t, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    if (!t) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    return Instantiate(*t, position, rotation, parent);
}

static GameObject* CopyLive(GameObject* original, const Vec3* position, const Quat* rotation, Transform* parent) {
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the original object is missing");
        return nullptr;
    }
    LoadContext ctx;
    // SaveTree fills ctx.external and Resolve reads it, so saving and building must share this
    // context.
    Json node = SceneLoader::SaveTree(original, ctx.external);
    node["name"] = original->name() + "(Clone)";
    const Vec3 worldPos = original->transform()->position();
    const Quat worldRot = original->transform()->rotation();
    return BuildAndWake(node, parent, false, ctx, "copy of " + original->name(), [&](GameObject* root) {
        if (position) {
            root->transform()->SetPositionAndRotation(*position, *rotation);
        } else if (!parent) {
            // Keeps the original's place in the world. The JSON holds local values: an original at
            // (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0) would otherwise appear
            // at (1, 0, 0) instead of (11, 0, 0). When a parent is given, the saved local values
            // stay and apply relative to it.
            root->transform()->SetPositionAndRotation(worldPos, worldRot);
        }
    });
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    return CopyLive(original, nullptr, nullptr, parent);
}

GameObject* Instantiate(GameObject* original, const Vec3& position, const Quat& rotation, Transform* parent) {
    return CopyLive(original, &position, &rotation, parent);
}

}  // namespace eng
