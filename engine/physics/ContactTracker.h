// Engine-internal: the Enter/Stay/Exit bookkeeping both physics worlds share. Each step a world's
// collector touches the pairs it finds; Advance turns that into Enter (first step seen), Stay (seen
// again) and Exit (not seen any more), and End closes a collider's pairs at once when it leaves its
// world. DeliverToSides hands an event to the components on both sides of a pair.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng::physics_detail {

enum class ContactEvent { Enter, Stay, Exit };

// Two colliders by creation number, and whether they meet as a trigger pair. A collider switched between
// solid and trigger while it touches something ends the old pair and opens a new one (the trigger's Enter
// comes as it becomes one), never carries on as the other kind.
struct PairKey {
    std::uint64_t a = 0, b = 0;
    bool trigger = false;
    bool operator==(const PairKey&) const = default;
};

// Data is what a world gathers about a touching pair during a step (contact points and the like); its
// Clear() runs at the first touch of each step.
template <class ColliderT, class Data>
struct ContactPair : Data {
    ColliderT* a = nullptr;  // lower creation number first
    ColliderT* b = nullptr;
    bool trigger = false;
    bool fresh = true;  // Enter not yet delivered
    bool ended = false;
    std::uint64_t seenStep = 0;
    PairKey key;  // kept so a dead side never has to be read
};

template <class ColliderT, class Data>
class ContactTracker {
public:
    using Pair = ContactPair<ColliderT, Data>;

    // The pair of x and y of this kind, opened on first sight. The first touch in a step starts its data
    // afresh.
    Pair& Touch(ColliderT* x, ColliderT* y, bool trigger, std::uint64_t step) {
        const bool swap = y->creationSeq() < x->creationSeq();
        ColliderT* a = swap ? y : x;
        ColliderT* b = swap ? x : y;
        const PairKey key{a->creationSeq(), b->creationSeq(), trigger};
        Pair* p;
        auto it = index_.find(key);
        if (it == index_.end()) {
            auto fresh = std::make_unique<Pair>();
            fresh->a = a;
            fresh->b = b;
            fresh->key = key;
            fresh->trigger = trigger;
            p = fresh.get();
            pairs_.push_back(std::move(fresh));
            index_.emplace(key, p);
        } else {
            p = it->second;
        }
        if (p->seenStep != step) {
            p->seenStep = step;
            p->Clear();
        }
        return *p;
    }

    // After a step's collection: Enter, Stay or Exit for every open pair, in first-seen order.
    // stillValid(pair) is asked about pairs touched this step; one it refuses ends as if unseen. A world
    // whose collector can hand over a pair that no longer counts (its engine keeps contact data past the
    // point the pair stopped being allowed, as Bullet's manifolds do after a layer or body-kind change)
    // re-checks there; a world that rebuilds its pairs from a filtered scan every step passes a yes.
    // deliver(pair, event, skipA, skipB) does the calls; callbacks may end pairs or open new ones.
    template <class StillValid, class Deliver>
    void Advance(std::uint64_t step, StillValid&& stillValid, Deliver&& deliver) {
        std::vector<Pair*> snapshot;
        snapshot.reserve(pairs_.size());
        for (auto& p : pairs_) snapshot.push_back(p.get());
        ++delivering_;
        for (Pair* p : snapshot) {
            if (p->ended) continue;
            const bool seen = p->seenStep == step && stillValid(*p);
            if (!seen) {
                p->ended = true;
                if (!p->fresh) deliver(*p, ContactEvent::Exit, false, false);
            } else if (p->fresh) {
                p->fresh = false;
                deliver(*p, ContactEvent::Enter, false, false);
            } else {
                deliver(*p, ContactEvent::Stay, false, false);
            }
        }
        --delivering_;
        EraseEnded();
    }

    // A collider leaving its world ends its pairs at once, while both sides can still be named. A side
    // being destroyed does not hear its own exit; nothing is heard while the world unloads.
    template <class Deliver>
    void End(const ColliderT* c, Deliver&& deliver) {
        std::vector<Pair*> mine;
        for (auto& p : pairs_)
            if (!p->ended && (p->a == c || p->b == c)) mine.push_back(p.get());
        if (mine.empty()) return;
        ++delivering_;
        for (Pair* p : mine) {
            if (p->ended) continue;
            p->ended = true;
            if (p->fresh || World::IsUnloading()) continue;
            const bool dying = c->IsDestroyPending();
            deliver(*p, ContactEvent::Exit, dying && p->a == c, dying && p->b == c);
        }
        --delivering_;
        EraseEnded();
    }

    void Clear() {
        pairs_.clear();
        index_.clear();
    }

    std::size_t size() const { return pairs_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<std::uint64_t>()((k.a * 0x9E3779B97F4A7C15ull ^ k.b) * 2 + (k.trigger ? 1 : 0));
        }
    };

    // Ended pairs stay listed while a delivery is under way, so its snapshot never points at freed pairs.
    void EraseEnded() {
        if (delivering_) return;
        std::erase_if(pairs_, [&](const std::unique_ptr<Pair>& p) {
            if (!p->ended) return false;
            index_.erase(p->key);
            return true;
        });
    }

    std::vector<std::unique_ptr<Pair>> pairs_;  // first-seen order
    std::unordered_map<PairKey, Pair*, KeyHash> index_;
    int delivering_ = 0;
};

// The components that hear a collider's contacts: those on its own object and, when it rides a body on
// another object, those on the body's object; each only while its object is active.
template <class ColliderT>
void ContactReceivers(ColliderT* c, std::vector<Ref<Component>>& out) {
    out.clear();
    GameObject* own = c->gameObject();
    auto* body = c->state().body;
    GameObject* objs[2] = {own, body && body->gameObject() != own ? body->gameObject() : nullptr};
    for (GameObject* o : objs) {
        if (!o || !o->activeInHierarchy()) continue;
        for (const auto& comp : o->components()) out.emplace_back(comp.get());
    }
}

// Side a then side b (skipping the ones asked): info(self, other) builds what that side's callbacks get
// once, call(component, other, info) makes one call. A side that died in an earlier call ends the
// delivery; a receiver disabled or destroyed meanwhile is passed over.
template <class Pair, class Info, class Call>
void DeliverToSides(Pair& p, bool skipA, bool skipB, Info&& info, Call&& call) {
    std::vector<Ref<Component>> receivers;
    for (int side = 0; side < 2; ++side) {
        if ((side == 0 && skipA) || (side == 1 && skipB)) continue;
        auto* self = side == 0 ? p.a : p.b;
        auto* other = side == 0 ? p.b : p.a;
        if (!self->IsAlive() || !other->IsAlive()) return;
        ContactReceivers(self, receivers);
        const auto payload = info(self, other);
        for (auto& r : receivers) {
            Component* comp = r.Get();
            if (!comp || !comp->isActiveAndEnabled() || !other->IsAlive()) continue;
            Guarded([&] { call(comp, other, payload); });
        }
    }
}

}  // namespace eng::physics_detail
