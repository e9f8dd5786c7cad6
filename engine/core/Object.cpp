// The handle table behind Ref: one slot per live object, with a generation that moves on when it dies.
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace eng {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    bool alive = false;
    std::string lastName;
};

struct Table {
    std::vector<Slot> slots{1};  // slot 0 stays empty so a zero handle never resolves
    std::vector<std::uint32_t> free;
};

Table& T() {
    // Never freed: objects owned by statics may die after everything else at exit.
    static Table* t = new Table;
    return *t;
}

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string s = (status == 0 && d) ? d.get() : name;
    if (s.rfind("eng::", 0) == 0) s = s.substr(5);
    return s;
}

const bool describer = (Log::SetContextDescriber([](const Object* o) { return o->ToString(); }), true);

}  // namespace

Object::Object() {
    Table& t = T();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    Slot& s = t.slots[index];
    s.object = this;
    s.alive = true;
    handle_ = {index, s.generation};
}

Object::~Object() {
    Table& t = T();
    Slot& s = t.slots[handle_.index];
    if (s.generation == handle_.generation) {
        // Never marked dead (plain teardown): do it now so no handle survives the memory.
        ++s.generation;
        s.alive = false;
    }
    s.object = nullptr;
    t.free.push_back(handle_.index);
}

bool Object::IsAlive() const { return Resolve(handle_) != nullptr; }

void Object::MarkDead() {
    Slot& s = T().slots[handle_.index];
    if (s.generation != handle_.generation) return;
    s.lastName = name();
    ++s.generation;
    s.alive = false;
}

Object* Object::Resolve(Handle h) {
    const Table& t = T();
    if (h.index == 0 || h.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[h.index];
    return (s.generation == h.generation && s.alive) ? s.object : nullptr;
}

const std::string& Object::LastName(Handle h) {
    static const std::string none;
    const Table& t = T();
    if (h.index == 0 || h.index >= t.slots.size()) return none;
    return t.slots[h.index].lastName;
}

std::string Object::TypeName() const { return Demangle(typeid(*this).name()); }

std::string Object::ToString() const { return name() + " (" + TypeName() + ")"; }

void ThrowDeadRef(const char* type, Handle h) {
    std::string text = "Missing reference: the " + Demangle(type) + " of \"" + Object::LastName(h) +
                       "\" has been destroyed but is still being used";
    throw DeadRefError{std::move(text)};
}

}  // namespace eng
