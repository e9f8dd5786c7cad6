// Scene and template files: building object trees from their JSON form, templates and their read-only
// prototypes, copies of live objects, and Instantiate. The format is described in content/README.md.
//
// A tree is built inside an activation batch, its references resolved once every object of it exists,
// and only then woken: every Awake of the tree before any OnEnable.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

// A parsed template: one object tree in the scene format, loaded through Resources (cached there).
class Template {
public:
    Template(std::string path, Json root) : path_(std::move(path)), root_(std::move(root)) {}
    const std::string& path() const { return path_; }
    const Json& data() const { return root_; }  // the root object node

    // A read-only component of class T (or a subclass) built from the template's data: no object, no
    // hooks, references left empty. Root first, then the children in order; none when absent.
    template <class T>
    const T* Prototype() const {
        return dynamic_cast<const T*>(
            PrototypeOf(typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
    }
    const Component* PrototypeOf(const std::type_info& type, bool (*fits)(const Component*)) const;

private:
    std::string path_;
    Json root_;
    mutable std::unordered_map<std::type_index, std::unique_ptr<Component>> prototypes_;
};

class SceneLoader {
public:
    // Objects one load (a scene, a template instance, a check) may make, template instances included.
    // Far above any level, and what keeps a few small templates that place each other from asking for
    // billions of objects: past it the rest are left out with one error. Tools and tests may lower it;
    // it is reset between tests.
    static constexpr int kDefaultMaxObjectsPerLoad = 1'000'000;
    static void SetMaxObjectsPerLoad(int max);

    // Builds a scene document ({"objects": [...]}) into `scene`, which becomes the active scene; Awake and
    // OnEnable run inside. Returns the number of problems logged (unknown classes, fields, broken references).
    static int LoadInto(Scene* scene, const Json& document, std::string_view source);
    // The scene checker's pass: builds the document (a scene, or a template root node when `isTemplate`)
    // into a scratch scene without waking anything, then throws it away. Returns the problems found.
    static int Check(const Json& document, std::string_view source, bool isTemplate);
    // Content form of a live subtree with current field values; references to objects outside it are
    // written as indexes into `external`.
    static Json SaveTree(GameObject* root, std::vector<Object*>& external);
    // Every template path used by instances in a document (nested templates not followed).
    static void CollectTemplatePaths(const Json& node, std::vector<std::string>& out);
};

// Template instance: the whole tree, named like the template's root plus "(Clone)", in the active scene
// (or under `parent`, keeping the template's local pose). Awake/OnEnable run inside the call.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const Template>& t, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const Template>& t, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
// Copy of a live subtree with its current state; references into the subtree point into the copy, the
// others stay. Without a parent the copy keeps the original's world pose.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);

// Copy of the component's object; returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> &&
    (!std::is_same_v<T, Transform>)T* Instantiate(T* original, Transform* parent = nullptr) {
    if (!original) return static_cast<T*>(nullptr);
    GameObject* go = original->gameObject();
    std::size_t index = 0;
    for (; index < go->components().size(); ++index)
        if (go->components()[index].get() == original) break;
    GameObject* copy = Instantiate(go, parent);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}

}  // namespace eng
