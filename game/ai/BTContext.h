// The memory every computer-driven character carries for its behaviour trees: a tag mask tree nodes
// switch themselves on and off with, and a blackboard of typed values, one set for the context and one
// per tree node. The flowchart context derives from it, so every AI character has one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

namespace zot::ZBT {

// Blackboard keys are compared by value: enum members and integers fold to one integer kind, so the
// key `3` and an enum member worth 3 meet.
using BTKey = std::variant<std::int64_t, double, std::string>;

template <class K>
BTKey MakeKey(const K& key) {
    if constexpr (std::is_enum_v<K>) return static_cast<std::int64_t>(key);
    else if constexpr (std::is_integral_v<K>) return static_cast<std::int64_t>(key);
    else if constexpr (std::is_floating_point_v<K>) return static_cast<double>(key);
    else return std::string(key);
}

class IBTMemoryMap {
public:
    virtual ~IBTMemoryMap() = default;
};

template <class V>
class BTMemoryMap : public IBTMemoryMap {
public:
    void Set(const BTKey& key, const V& val) { _map[key] = val; }
    V Get(const BTKey& key, const V& defaultVal) const {
        auto it = _map.find(key);
        return it == _map.end() ? defaultVal : it->second;
    }

private:
    std::map<BTKey, V> _map;
};

// One typed map per value type, so one key can hold an integer and a text at once.
class BTMemory {
public:
    template <class V, class K>
    void Set(const K& key, const V& val) {
        MemoryInit<V>().Set(MakeKey(key), val);
    }
    template <class V, class K>
    V Get(const K& key, const V& defaultValue) const {
        auto it = _memory.find(std::type_index(typeid(V)));
        if (it == _memory.end()) return defaultValue;
        return static_cast<const BTMemoryMap<V>&>(*it->second).Get(MakeKey(key), defaultValue);
    }
    template <class V>
    BTMemoryMap<V>& MemoryInit() {
        auto& slot = _memory[std::type_index(typeid(V))];
        if (!slot) slot = std::make_unique<BTMemoryMap<V>>();
        return static_cast<BTMemoryMap<V>&>(*slot);
    }

private:
    std::map<std::type_index, std::unique_ptr<IBTMemoryMap>> _memory;
};

class BTBlackBoard {
public:
    virtual ~BTBlackBoard() = default;
    template <class V, class K>
    void Set(const K& key, const V& val) {
        _global.Set<V>(key, val);
    }
    template <class V, class K>
    V Get(const K& key, const V& defaultValue) const {
        return _global.Get<V>(key, defaultValue);
    }
    // Per tree node; `node` is only an identity.
    template <class V, class K>
    void Set(const void* node, const K& key, const V& val) {
        InitNodeMem(node).Set<V>(key, val);
    }
    template <class V, class K>
    V Get(const void* node, const K& key, const V& defaultValue) const {
        auto it = _nodesMem.find(node);
        return it == _nodesMem.end() ? defaultValue : it->second.Get<V>(key, defaultValue);
    }
    BTMemory& InitNodeMem(const void* node) { return _nodesMem[node]; }

private:
    BTMemory _global;
    std::map<const void*, BTMemory> _nodesMem;
};

class BTContext : public BTBlackBoard {
public:
    void SetTags(std::uint32_t mask) { _tags = mask; }
    void AddTags(std::uint32_t mask) { _tags |= mask; }
    std::uint32_t GetTags() const { return _tags; }
    const void* currentBT() const { return _currentBT; }
    void SetCurrentBT(const void* bt) { _currentBT = bt; }

private:
    const void* _currentBT = nullptr;
    std::uint32_t _tags = 0;
};

}  // namespace zot::ZBT
