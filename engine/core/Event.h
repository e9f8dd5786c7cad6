// Typed delegates. Raising walks a copy of the handler list, so a handler may add or remove handlers
// (itself included) while the event is being raised; removal takes effect for the rest of the raise.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        auto e = std::make_shared<Entry>();
        e->token = ++nextToken_;
        e->fn = std::move(handler);
        entries_.push_back(std::move(e));
        return entries_.back()->token;
    }

    // Bound member function: removable later by (object, member) as well as by token.
    template <class T>
    EventToken Add(T* object, void (T::*member)(Args...)) {
        EventToken t = Add([object, member](Args... a) { (object->*member)(a...); });
        entries_.back()->owner = object;
        entries_.back()->member = MemberKey(member);
        return t;
    }

    void Remove(EventToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    template <class T>
    void Remove(T* object, void (T::*member)(Args...)) {
        const auto key = MemberKey(member);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->owner == object && (*it)->member == key) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        auto copy = entries_;
        for (auto& e : copy) {
            if (!e->removed) e->fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        EventToken token = 0;
        Handler fn;
        const void* owner = nullptr;
        std::vector<unsigned char> member;
        bool removed = false;
    };

    template <class M>
    static std::vector<unsigned char> MemberKey(M member) {
        std::vector<unsigned char> bytes(sizeof(M));
        std::memcpy(bytes.data(), &member, sizeof(M));
        return bytes;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    EventToken nextToken_ = 0;
};

}  // namespace eng
