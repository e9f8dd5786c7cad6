// Pools of reusable scene objects: hit effects, footstep dust, bullets and splashes are taken from here
// instead of being created and destroyed every time. There is one pool per component type, and in it one
// item per object template (named by its resource path) with every copy made from that template.
//
//   HitFX* fx = PoolManager::instance()->Get<HitFX>("HitFX");   // reused or new, already pulled
//
// A copy is free while its object is inactive; objects push themselves back (a TimePoolable after its
// lifetime), which only deactivates them, so the next request finds them again. Copies are made in the
// active scene and go with it; destroyed copies are skipped, never removed. The manager lives on the
// object "_POOL" (found, or made on first use) and its pools go with it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/ClassName.h"
#include "game/pools/IPoolable.h"

namespace zot {

template <class T>
concept PoolableComponent = std::is_base_of_v<eng::Component, T> && std::is_base_of_v<IPoolable, T>;

class PoolManager : public eng::Component {
public:
    // One template and the copies made from it.
    class PoolItemBase {
    public:
        virtual ~PoolItemBase() = default;
        std::string ID;  // the template's resource path
        std::shared_ptr<const eng::Template> objectTemplate;
        // Copies made so far (destroyed ones included), in creation order.
        virtual std::size_t InstanceCount() const = 0;
    };

    template <PoolableComponent T>
    class PoolItem : public PoolItemBase {
    public:
        std::vector<eng::Ref<T>> instances;

        std::size_t InstanceCount() const override { return instances.size(); }

        // The first copy, in creation order, that still exists and rests (its object is inactive),
        // pulled; else a new one.
        T* GetOne();
        // A new copy of the template, kept and pulled.
        T* AddOne();
    };

    class PoolBase {
    public:
        virtual ~PoolBase() = default;
        bool enabled = true;  // off: every request makes a fresh copy and keeps no record of it
        virtual std::vector<const PoolItemBase*> GetElements() const = 0;
    };

    template <PoolableComponent T>
    class Pool : public PoolBase {
    public:
        std::vector<std::unique_ptr<PoolItem<T>>> poolItems;  // creation order
        std::unordered_map<std::string, PoolItem<T>*> poolItemsByID;

        std::vector<const PoolItemBase*> GetElements() const override {
            std::vector<const PoolItemBase*> out;
            for (const auto& item : poolItems) out.push_back(item.get());
            return out;
        }

        // One live copy of the template at `itemID`; none (with an error) when it has no template.
        T* GetItem(std::string_view itemID);
        PoolItem<T>* GetOrAddItemToPoolIfNotExists(std::string_view itemID);
        // Writes `message` as this pool's error when `condition` holds; returns `condition`.
        bool Assert(bool condition, std::string_view message) const {
            if (condition) eng::Log::Error(Prefix() + std::string(message));
            return condition;
        }

    private:
        static std::string Prefix() { return "[POOL of " + FullClassName<T>() + "]"; }
        void Initialize();
        bool initialized_ = false;
    };

    // The live manager: the stored one, else the one on the object "_POOL", else a new "_POOL".
    static PoolManager* instance();

    // The pool of T (made empty on first request) gives a copy of the template at `templatePath`.
    template <PoolableComponent T>
    T* Get(std::string_view templatePath) {
        return GetPool<T>().GetItem(templatePath);
    }

    template <PoolableComponent T>
    Pool<T>& GetPool() {
        auto& slot = pools[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Pool<T>>();
        return static_cast<Pool<T>&>(*slot);
    }

    std::unordered_map<std::type_index, std::unique_ptr<PoolBase>> pools;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<PoolManager> instance_;
    template <PoolableComponent T>
    static T* TakeComponent(eng::GameObject* copy, std::string_view itemID);
};

// ---- templates ----

template <PoolableComponent T>
T* PoolManager::TakeComponent(eng::GameObject* copy, std::string_view itemID) {
    if (!copy) return nullptr;
    T* t = copy->GetComponent<T>();
    if (!t) {
        // A template without the pooled component would be handed out as nothing forever; say so
        // once per copy and throw the copy away.
        eng::Log::Error("[POOL of " + FullClassName<T>() + "]template '" + std::string(itemID) + "' has no " +
                        FullClassName<T>() + " on its root");
        eng::Destroy(copy);
    }
    return t;
}

template <PoolableComponent T>
T* PoolManager::PoolItem<T>::GetOne() {
    for (const eng::Ref<T>& ref : instances) {
        T* t = ref.Get();
        if (!t || t->IsDestroyPending()) continue;
        eng::GameObject* go = t->gameObject();
        if (go->activeSelf() || go->IsDestroyPending()) continue;
        t->PullFromPool();
        return t;
    }
    return AddOne();
}

template <PoolableComponent T>
T* PoolManager::PoolItem<T>::AddOne() {
    if (!objectTemplate) return nullptr;
    T* t = TakeComponent<T>(eng::Instantiate(objectTemplate), ID);
    if (!t) return nullptr;
    instances.emplace_back(t);
    t->PullFromPool();
    return t;
}

template <PoolableComponent T>
void PoolManager::Pool<T>::Initialize() {
    initialized_ = true;
    poolItemsByID.clear();
    for (const auto& item : poolItems) poolItemsByID[item->ID] = item.get();
}

template <PoolableComponent T>
PoolManager::PoolItem<T>* PoolManager::Pool<T>::GetOrAddItemToPoolIfNotExists(std::string_view itemID) {
    if (!initialized_) Initialize();
    std::string id(itemID);
    if (auto it = poolItemsByID.find(id); it != poolItemsByID.end()) return it->second;
    auto loaded = eng::Resources::Load<eng::Template>(itemID);
    if (!loaded) {
        Assert(true, "template '" + id + "' is not among the resources");
        return nullptr;
    }
    auto item = std::make_unique<PoolItem<T>>();
    item->ID = id;
    item->objectTemplate = std::move(loaded);
    PoolItem<T>* raw = item.get();
    poolItems.push_back(std::move(item));
    poolItemsByID[id] = raw;
    return raw;
}

template <PoolableComponent T>
T* PoolManager::Pool<T>::GetItem(std::string_view itemID) {
    if (enabled) {
        PoolItem<T>* item = GetOrAddItemToPoolIfNotExists(itemID);
        if (!item) {
            Assert(true, "item '" + std::string(itemID) + "' not found in pool of " + FullClassName<T>());
            return nullptr;
        }
        return item->GetOne();
    }
    auto loaded = eng::Resources::Load<eng::Template>(itemID);
    if (!loaded) {
        Assert(true, "template '" + std::string(itemID) + "' is not among the resources");
        return nullptr;
    }
    T* t = TakeComponent<T>(eng::Instantiate(loaded), itemID);
    if (t) t->PullFromPool();
    return t;
}

}  // namespace zot
