// The runtime: object storage, activation and destruction rules, and the frame.
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"

namespace eng {
namespace {

constexpr int kLists = 4;
// Indexed by ListIndex, as are the lists and their flags in State; the orders must stay in step.
constexpr std::uint8_t kListBits[kLists] = {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate,
                                            Component::kGUI};
enum ListIndex { kFixed = 0, kUpd = 1, kLate = 2, kGui = 3 };

struct Hook {
    World::HookToken token;
    int priority;
    std::function<void()> fn;
};

struct Delayed {
    Ref<Object> target;
    double due;
};

// All of the runtime's shared state. `objects` owns the living objects, while the lists,
// pendingStart and batchObjects hold plain pointers that must be cleared out before the memory
// behind them goes.
struct State {
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::unique_ptr<Scene> kept;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> lists[kLists];
    // Raised when an append breaks the order; RunList sorts only then, not on each pass.
    bool unsorted[kLists] = {};
    bool needsCompact[kLists] = {};
    std::vector<Component*> pendingStart;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Delayed> delayed;
    // Destroyed objects and components wait here, already dead but still allocated, so that code
    // still running inside one of them can return.
    std::vector<std::unique_ptr<GameObject>> graveObjects;
    std::vector<std::unique_ptr<Component>> graveComponents;
    std::vector<Hook> hooks[static_cast<int>(Phase::Count)];
    World::HookToken nextHook = 1;
    std::uint64_t nextSeq = 1;
    int batchDepth = 0;
    std::vector<GameObject*> batchObjects;
    bool unloading = false;
    bool quitRequested = false;
    bool quitting = false;
    double fixedAccumulator = 0.0;
};

// Allocated once and not deleted, so it is still there for code that runs in static destructors at
// exit.
State& W() {
    static State* s = new State;
    return *s;
}

// The creation number breaks ties between equal execution orders, which keeps the calling order
// the same from run to run.
bool Before(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->creationSeq() < b->creationSeq();
}

void PreOrder(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* c : o->transform()->children()) PreOrder(c->gameObject(), out);
}

void RunHooks(Phase phase) {
    // Runs over a copy, so a hook may add or remove hooks. An added one waits for the next run of
    // the phase, and a removed one still runs in this one.
    auto copy = W().hooks[static_cast<int>(phase)];
    for (auto& h : copy) Guarded(h.fn);
}

}  // namespace

// Friend access helpers live in World so GameObject/Component internals stay private to the engine.
struct WorldAccess {
    static void QueueStart(Component* c) {
        // Enabling, disabling and enabling again before the start pass comes here twice; the flag
        // keeps a single entry in the queue.
        if (c->started_ || c->startQueued_) return;
        c->startQueued_ = true;
        W().pendingStart.push_back(c);
    }

    // Awake every component of the list that has not woken yet and whose object is active, then
    // OnEnable every one that is enabled.
    static void Wake(const std::vector<Component*>& comps) {
        // Two loops, so that every Awake in the batch comes before its first OnEnable and an
        // OnEnable can count on its neighbours being set up. The flags are set before each call,
        // so a hook that leads back here doesn't run the same one twice.
        for (Component* c : comps) {
            if (c->destroyed_ || c->awoken_ || !c->gameObject_->activeInHierarchy_) continue;
            c->awoken_ = true;
            Guarded([c] { c->Awake(); });
        }
        for (Component* c : comps) {
            // Checked afresh, because an Awake above may have destroyed, disabled or deactivated
            // any of these.
            if (c->destroyed_ || !c->awoken_ || c->enableCalled_ || !c->enabled_) continue;
            if (!c->gameObject_->activeInHierarchy_) continue;
            c->enableCalled_ = true;
            Guarded([c] { c->OnEnable(); });
            QueueStart(c);
        }
    }

    // Runs OnDisable only to match an earlier OnEnable, so it can be called on any component. The
    // flag drops first, which makes a nested call from the hook do nothing.
    static void Disable(Component* c) {
        if (!c->enableCalled_) return;
        c->enableCalled_ = false;
        Guarded([c] { c->OnDisable(); });
    }

    static void AddToLists(Component* c) {
        State& s = W();
        for (int k = 0; k < kLists; ++k) {
            if (c->hooks_ & kListBits[k]) {
                s.lists[k].push_back(c);
                // Comparing with the previous last entry is enough: a list that was in order stays
                // so unless the newcomer belongs before its tail. An order of -5 after a tail of 0
                // raises the flag.
                if (s.lists[k].size() > 1 && Before(c, s.lists[k][s.lists[k].size() - 2])) s.unsorted[k] = true;
            }
        }
    }

    static void RunList(int k) {
        State& s = W();
        if (s.unsorted[k]) {
            std::stable_sort(s.lists[k].begin(), s.lists[k].end(), Before);
            s.unsorted[k] = false;
        }
        const std::uint8_t bit = kListBits[k];
        // A copy keeps the iteration valid if a callback changes the list. State is checked per
        // component just before its call, so one disabled by an earlier callback in this pass is
        // skipped.
        const std::vector<Component*> snapshot = s.lists[k];
        for (Component* c : snapshot) {
            if (c->destroyed_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_ || !(c->hooks_ & bit)) continue;
            try {
                switch (k) {
                    case kFixed: c->FixedUpdate(); break;
                    case kUpd: c->Update(); break;
                    case kLate: c->LateUpdate(); break;
                    default: c->OnGUI(); break;
                }
            } catch (const DeadRefError& e) {
                // Caught per component, so one stale reference costs only that component its call
                // and the rest of the list still runs.
                Log::Error(e.what);
            }
            // A component whose bit is gone after its call has nothing more to do in this list and
            // is dropped once the loop is over. Disabled ones keep their place and are just
            // skipped.
            if (!(c->hooks_ & bit)) s.needsCompact[k] = true;
        }
        if (s.needsCompact[k]) {
            std::erase_if(s.lists[k], [bit](Component* c) { return !(c->hooks_ & bit); });
            s.needsCompact[k] = false;
        }
    }

    static void StartPass() {
        State& s = W();
        // A Start may wake further components, which queue up and start in the next round of the
        // same pass. The limit of 16 ends a chain that keeps spawning; what is left waits for the
        // next frame.
        for (int round = 0; round < 16 && !s.pendingStart.empty(); ++round) {
            std::vector<Component*> pending = std::move(s.pendingStart);
            s.pendingStart.clear();
            std::stable_sort(pending.begin(), pending.end(), Before);
            for (Component* c : pending) {
                // Cleared before the checks, so a component that is disabled now leaves the queue
                // but can be queued again when it is next enabled.
                c->startQueued_ = false;
                if (c->destroyed_ || c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
                c->started_ = true;
                Guarded([c] { c->Start(); });
                // Joining the lists only after Start is what keeps Update and the other list
                // callbacks from coming before it.
                AddToLists(c);
            }
        }
    }

    static void KillComponent(Component* c) {
        Routines::StopAllOf(c);
        Timers::Cancel(c);
        c->destroyed_ = true;
        c->MarkDead();
    }

    // Runs the destruction hooks of a subtree and makes its handles read missing; the memory moves to the
    // graveyard and is freed in the destruction pass.
    static void DestroyObjectNow(GameObject* go) {
        State& s = W();
        if (go->dead_) return;
        std::vector<GameObject*> subtree;
        PreOrder(go, subtree);
        // The whole subtree is marked before the first hook runs, so a hook sees the same answer
        // whichever object it asks about.
        for (GameObject* o : subtree) o->destroyPending_ = true;
        for (GameObject* o : subtree)
            for (std::size_t i = 0; i < o->components_.size(); ++i) Disable(o->components_[i].get());
        // OnDestroy goes through the tree backwards, children before parents, and starts only when
        // every OnDisable is done. The Transform gets no such call.
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
            GameObject* o = *it;
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->awoken_ && !c->destroyed_ && c != o->transform_) Guarded([c] { c->OnDestroy(); });
            }
        }
        // Hooks may have reparented or destroyed parts of the tree: collect again.
        subtree.clear();
        PreOrder(go, subtree);
        for (GameObject* o : subtree) {
            for (auto& c : o->components_) KillComponent(c.get());
            o->dead_ = true;
            o->MarkDead();
        }
        // Only the top of the subtree is unlinked; the links inside it stay as they are, since all
        // of it dies together.
        Transform* t = go->transform_;
        if (t->parent_) {
            std::erase(t->parent_->children_, t);
            t->parent_ = nullptr;
        } else if (go->scene_) {
            std::erase(go->scene_->roots_, go);
        }
        for (GameObject* o : subtree) {
            const std::size_t i = o->storageIndex_;
            // Removes from the middle without shifting the rest: the last object fills the gap and
            // takes over its index. With five objects and i = 2, the one at 4 moves to 2 and its
            // storageIndex_ becomes 2.
            std::unique_ptr<GameObject> owned = std::move(s.objects[i]);
            if (i + 1 != s.objects.size()) {
                s.objects[i] = std::move(s.objects.back());
                s.objects[i]->storageIndex_ = i;
            }
            s.objects.pop_back();
            s.graveObjects.push_back(std::move(owned));
        }
    }

    static void DestroyComponentNow(Component* c) {
        if (c->destroyed_) return;
        GameObject* go = c->gameObject_;
        if (c == go->transform_) {
            Log::Error("A Transform cannot be destroyed on its own; destroy its object", go);
            return;
        }
        Disable(c);
        if (c->awoken_) Guarded([c] { c->OnDestroy(); });
        KillComponent(c);
        // Searched for only now, because the hooks above may have changed the vector. The
        // component moves to the graveyard instead of being freed, as it may be the one whose
        // method is running.
        for (auto it = go->components_.begin(); it != go->components_.end(); ++it) {
            if (it->get() == c) {
                W().graveComponents.push_back(std::move(*it));
                go->components_.erase(it);
                break;
            }
        }
    }

    static void DestroyNow(Object* obj) {
        // An object queued twice, or destroyed with its parent before its own turn, is dead by now
        // and is passed over.
        if (!obj || !obj->IsAlive()) return;
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            DestroyObjectNow(go);
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
            DestroyComponentNow(c);
        }
    }

    static void FreeGraveyard() {
        State& s = W();
        if (s.graveObjects.empty() && s.graveComponents.empty()) return;
        auto dead = [](Component* c) { return c->destroyed_; };
        // The lists and the start queue hold plain pointers, so dead entries must go before the
        // memory does.
        for (auto& l : s.lists) std::erase_if(l, dead);
        std::erase_if(s.pendingStart, dead);
        // Freeing may run destructors that create more garbage; loop until quiet.
        while (!s.graveObjects.empty() || !s.graveComponents.empty()) {
            // Moved into locals that are freed at the end of each turn, so a destructor that adds
            // garbage writes to the emptied vectors and not to the one being destroyed.
            auto objs = std::move(s.graveObjects);
            auto comps = std::move(s.graveComponents);
            s.graveObjects.clear();
            s.graveComponents.clear();
        }
    }

    static void DestructionPass() {
        State& s = W();
        if (!s.delayed.empty()) {
            const double now = Time::Now();
            // Due entries are collected first and destroyed afterwards: their hooks may call
            // Destroy with a delay, which would grow `delayed` while erase_if is going through it.
            std::vector<Delayed> due;
            std::erase_if(s.delayed, [&](const Delayed& d) {
                if (d.target == nullptr) return true;
                if (now >= d.due) {
                    due.push_back(d);
                    return true;
                }
                return false;
            });
            for (auto& d : due) DestroyNow(d.target.Get());
        }
        // OnDestroy may queue more objects; they go in the next round of the same pass. After 64
        // rounds the rest is left for the next frame.
        for (int guard = 0; guard < 64 && !s.destroyQueue.empty(); ++guard) {
            auto queue = std::move(s.destroyQueue);
            s.destroyQueue.clear();
            for (auto& r : queue) DestroyNow(r.Get());
        }
        FreeGraveyard();
    }

    // Changes only the scene pointers of the subtree. The root lists are the caller's job.
    static void SetScene(GameObject* o, Scene* scene) {
        o->scene_ = scene;
        for (Transform* c : o->transform_->children_) SetScene(c->gameObject(), scene);
    }

    // Recomputes activeInHierarchy under `root` and runs the hooks of every change.
    static void Reactivate(GameObject* root) {
        // All flags are computed before the first hook runs, so hooks see the final state of the
        // tree. An object with activeSelf_ on under an inactive parent comes out inactive, and
        // only objects whose result changed get into woke or slept.
        State& s = W();
        Transform* p = root->transform_->parent_;
        const bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
        std::vector<GameObject*> woke, slept;
        std::vector<std::pair<GameObject*, bool>> stack{{root, parentActive}};
        while (!stack.empty()) {
            auto [o, above] = stack.back();
            stack.pop_back();
            const bool now = above && o->activeSelf_;
            if (now != o->activeInHierarchy_) {
                o->activeInHierarchy_ = now;
                (now ? woke : slept).push_back(o);
            }
            auto& kids = o->transform_->children_;
            // Pushed in reverse, so that they come off the stack in sibling order.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({(*it)->gameObject(), now});
        }
        if (s.batchDepth > 0 && root->batchCreated_) return;  // the batch wakes them when it ends
        for (GameObject* o : slept) {
            for (std::size_t i = 0; i < o->components_.size(); ++i) Disable(o->components_[i].get());
        }
        // A second loop, so routines started by an OnDisable above are stopped too. Timers are
        // left alone and survive deactivation.
        for (GameObject* o : slept) {
            for (auto& c : o->components_) Routines::StopAllOf(c.get());
        }
        if (!woke.empty()) {
            std::vector<Component*> comps;
            for (GameObject* o : woke)
                for (auto& c : o->components_) comps.push_back(c.get());
            Wake(comps);
        }
    }

    static GameObject* Create(std::string name, Transform* parent) {
        State& s = W();
        std::unique_ptr<GameObject> go(new GameObject());
        GameObject* o = go.get();
        o->name_ = std::move(name);
        auto t = std::make_unique<Transform>();
        t->gameObject_ = o;
        // Marked as awake and started with no hooks, so Wake and the start pass never call the
        // Transform and it joins no list.
        t->awoken_ = true;
        t->started_ = true;
        t->hooks_ = 0;
        t->creationSeq_ = s.nextSeq++;
        o->transform_ = t.get();
        o->components_.push_back(std::move(t));
        o->storageIndex_ = s.objects.size();
        s.objects.push_back(std::move(go));
        // A dead parent counts as none, and the object becomes a root of the active scene, which
        // is created first if there isn't one.
        if (parent && parent->gameObject()->dead_) parent = nullptr;
        if (parent) {
            o->transform_->parent_ = parent;
            parent->children_.push_back(o->transform_);
            o->scene_ = parent->gameObject()->scene_;
            o->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        } else {
            if (!s.active) s.active = World::CreateScene("Untitled");
            o->scene_ = s.active;
            s.active->roots_.push_back(o);
            o->activeInHierarchy_ = true;
        }
        if (s.batchDepth > 0) {
            o->batchCreated_ = true;
            s.batchObjects.push_back(o);
        }
        return o;
    }
};

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return WorldAccess::Create(std::move(name), parent);
}

// ---- engine-internal notifications ----

void World::OnComponentAdded(Component* c) {
    State& s = W();
    c->creationSeq_ = s.nextSeq++;
    GameObject* go = c->gameObject_;
    // Objects made in an open batch wait for its end. On an inactive object nothing happens
    // either; Reactivate wakes the component later.
    if (s.batchDepth > 0 && go->batchCreated_) return;
    if (go->activeInHierarchy_) WorldAccess::Wake({c});
}

void World::OnEnabledChanged(Component* c) {
    // Before Awake or on an inactive object only the flag counts; Wake reads enabled_ when the
    // object's time comes.
    if (c->destroyed_ || !c->awoken_ || !c->gameObject_->activeInHierarchy_) return;
    if (c->enabled_) {
        WorldAccess::Wake({c});
    } else {
        WorldAccess::Disable(c);
    }
}

void World::OnActiveChanged(GameObject* obj) { WorldAccess::Reactivate(obj); }

// A detached object stays in its old scene, while one put under a parent takes the parent's.
// Activation is recomputed in both cases, because the new parent may be inactive where the old one
// was not.
void World::OnParentChanged(GameObject* obj, Scene* oldScene) {
    Transform* p = obj->transform_->parent_;
    Scene* scene = p ? p->gameObject()->scene_ : oldScene;
    if (scene != obj->scene_) WorldAccess::SetScene(obj, scene);
    WorldAccess::Reactivate(obj);
}

bool World::InActivationBatch() { return W().batchDepth > 0; }

void World::BeginActivationBatch() { ++W().batchDepth; }

void World::EndActivationBatch() {
    State& s = W();
    if (s.batchDepth == 0) return;
    // Batches nest, and only the outermost end wakes anything.
    if (--s.batchDepth > 0) return;
    std::vector<GameObject*> objs = std::move(s.batchObjects);
    s.batchObjects.clear();
    std::vector<Component*> comps;
    for (GameObject* o : objs) {
        if (o->dead_) continue;
        // Cleared before any hook runs; otherwise a later batch would take these objects for its
        // own and hold back their hooks.
        o->batchCreated_ = false;
    }
    // Pre-order over each batch root keeps parents before children whatever the creation order was. The
    // parent test looks in a set of the batch: a scan of the batch per object made loading quadratic.
    const std::unordered_set<const GameObject*> inBatch(objs.begin(), objs.end());
    for (GameObject* o : objs) {
        if (o->dead_) continue;
        Transform* p = o->transform_->parent_;
        // Only objects whose parent is outside the batch start a tree, so none is collected twice.
        // With A, its child B, and C under an older object, the trees start at A and C, and B
        // comes with A.
        const bool isBatchRoot = !p || !inBatch.contains(p->gameObject());
        if (!isBatchRoot) continue;
        std::vector<GameObject*> tree;
        PreOrder(o, tree);
        for (GameObject* t : tree)
            for (auto& c : t->components_) comps.push_back(c.get());
    }
    // One call for the whole batch, so every Awake in a loaded level comes before its first
    // OnEnable.
    WorldAccess::Wake(comps);
}

// ---- hooks ----

World::HookToken World::AddHook(Phase phase, std::function<void()> fn, int priority) {
    State& s = W();
    auto& list = s.hooks[static_cast<int>(phase)];
    const HookToken t = s.nextHook++;
    // Lower priorities run first, and upper_bound puts a newcomer after its equals: a 0 added to
    // 0, 0, 10 becomes the third.
    auto it = std::upper_bound(list.begin(), list.end(), priority, [](int p, const Hook& h) { return p < h.priority; });
    list.insert(it, Hook{t, priority, std::move(fn)});
    return t;
}

void World::RemoveHook(HookToken token) {
    for (auto& list : W().hooks) std::erase_if(list, [token](const Hook& h) { return h.token == token; });
}

// ---- scenes ----

Scene* World::CreateScene(std::string name) {
    State& s = W();
    auto scene = std::make_unique<Scene>();
    scene->name_ = std::move(name);
    Scene* raw = scene.get();
    s.scenes.push_back(std::move(scene));
    if (!s.active) s.active = raw;
    return raw;
}

Scene* World::ActiveScene() { return W().active; }

void World::SetActiveScene(Scene* scene) {
    // The kept scene can't become active, so new root objects don't end up in it by default.
    if (scene && !scene->kept_) W().active = scene;
}

Scene* World::KeptScene() {
    State& s = W();
    if (!s.kept) {
        s.kept = std::make_unique<Scene>();
        s.kept->name_ = "KeptAcrossLoads";
        s.kept->kept_ = true;
    }
    return s.kept.get();
}

std::vector<Scene*> World::Scenes() {
    State& s = W();
    std::vector<Scene*> out;
    for (auto& sc : s.scenes) out.push_back(sc.get());
    // Comes last, so lookups try the ordinary scenes first and Shutdown unloads the kept objects
    // after the others.
    if (s.kept) out.push_back(s.kept.get());
    return out;
}

// Destroys root by root until the list is empty, which takes in roots that hooks add meanwhile.
// The graveyard is emptied before returning, so plain pointers to the scene's objects must not be
// used afterwards.
void World::UnloadScene(Scene* scene) {
    State& s = W();
    if (!scene) return;
    s.unloading = true;
    // OnDisable on everything first, then OnDestroy, the way an unload is seen by the game.
    const std::vector<GameObject*> roots = scene->roots_;
    for (GameObject* r : roots) {
        std::vector<GameObject*> tree;
        PreOrder(r, tree);
        for (GameObject* o : tree)
            for (std::size_t i = 0; i < o->components_.size(); ++i) WorldAccess::Disable(o->components_[i].get());
    }
    while (!scene->roots_.empty()) WorldAccess::DestroyObjectNow(scene->roots_.front());
    s.unloading = false;
    if (scene->kept_) {
        s.kept.reset();
    } else {
        scene->loaded_ = false;
        auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [scene](auto& p) { return p.get() == scene; });
        // Holds the scene until the function returns, after it has left the list. If it was the
        // active one, the first remaining scene takes over.
        std::unique_ptr<Scene> owned;
        if (it != s.scenes.end()) {
            owned = std::move(*it);
            s.scenes.erase(it);
        }
        if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    }
    WorldAccess::FreeGraveyard();
}

bool World::IsUnloading() { return W().unloading; }

// ---- destruction ----

void World::Destroy(Object* obj, float delay) {
    State& s = W();
    if (!obj || !obj->IsAlive()) return;
    if (delay > 0.0f) {
        // Held through a Ref, so a target that dies before its time is simply dropped from the
        // list. It isn't marked as pending while it waits.
        s.delayed.push_back({Ref<Object>(obj), Time::Now() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        std::vector<GameObject*> tree;
        PreOrder(go, tree);
        // Marks the whole subtree at once but destroys nothing yet; that happens in the
        // destruction pass, after rendering.
        for (GameObject* o : tree) o->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        c->destroyPending_ = true;
    }
    s.destroyQueue.push_back(Ref<Object>(obj));
}

void World::DestroyImmediate(Object* obj) { WorldAccess::DestroyNow(obj); }

void World::KeepAcrossLoads(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (obj->transform_->parent_) {
        Log::Warning("Only root objects can be kept across loads; \"" + obj->name() + "\" was made a root", obj);
        obj->transform_->SetParent(nullptr, true);
    }
    Scene* kept = KeptScene();
    if (obj->scene_ == kept) return;
    // Changes root lists and scene pointers only. The active state doesn't depend on the scene, so
    // this step runs no hooks.
    if (obj->scene_) std::erase(obj->scene_->roots_, obj);
    kept->roots_.push_back(obj);
    WorldAccess::SetScene(obj, kept);
}

// ---- lookups ----

void World::Walk(const std::function<bool(GameObject*)>& visit) {
    for (Scene* scene : Scenes()) {
        std::vector<GameObject*> stack(scene->roots_.rbegin(), scene->roots_.rend());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->dead_) continue;
            if (!visit(o)) return;
            auto& kids = o->transform_->children_;
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
        }
    }
}

GameObject* World::FindByName(std::string_view name) {
    GameObject* found = nullptr;
    Walk([&](GameObject* o) {
        if (o->activeInHierarchy_ && o->name_ == name) {
            found = o;
            return false;
        }
        return true;
    });
    return found;
}

GameObject* World::FindByTag(std::string_view tag) {
    GameObject* found = nullptr;
    Walk([&](GameObject* o) {
        if (o->activeInHierarchy_ && o->tag_ == tag) {
            found = o;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<GameObject*> World::FindAllByTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Walk([&](GameObject* o) {
        if (o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
        return true;
    });
    return out;
}

std::size_t World::ObjectCount() { return W().objects.size(); }

// ---- frame ----

void World::Frame(float realSeconds) {
    State& s = W();
    Time::BeginFrame(realSeconds);
    RunHooks(Phase::Input);
    // Components woken by the input hooks start in this frame; those woken later in it wait for
    // the next.
    WorldAccess::StartPass();

    // With time stopped no fixed steps run and the accumulator keeps its remainder, but the passes
    // below still do.
    if (Time::Scale() > 0.0f) {
        const double step = Time::FixedStep();
        s.fixedAccumulator += Time::Delta();
        int steps = 0;
        // With a step of 0.02, an accumulator of 0.05 gives two steps and leaves 0.01 for the next
        // frame.
        while (s.fixedAccumulator >= step && steps < 8) {
            Time::SetInFixedStep(true);
            WorldAccess::RunList(kFixed);
            // Follows every FixedUpdate of the step, so physics works with what the components
            // have just written.
            RunHooks(Phase::FixedPhysics);
            Time::SetInFixedStep(false);
            s.fixedAccumulator -= step;
            ++steps;
        }
        // After a long frame the whole steps still owed are dropped, so the game doesn't fall
        // further behind by catching up. At 0.35, eight steps of 0.02 leave 0.19, and about 0.01
        // of that is kept.
        if (steps == 8) s.fixedAccumulator = std::fmod(s.fixedAccumulator, step);
    }

    WorldAccess::RunList(kUpd);
    Routines::RunPass();
    Timers::RunPass();
    RunHooks(Phase::Tweens);
    RunHooks(Phase::Timeline);
    RunHooks(Phase::Navigation);
    // Follows routines, timers, tweens and navigation, so LateUpdate sees where those have put
    // things this frame.
    WorldAccess::RunList(kLate);
    RunHooks(Phase::Animators);
    RunHooks(Phase::Audio);
    RunHooks(Phase::Render);
    Routines::RunEndOfFrame();
    // After Render and the end-of-frame routines, so something destroyed during Update is still
    // there for both. Scene switches come after the cleanup.
    WorldAccess::DestructionPass();
    RunHooks(Phase::SceneSwitch);
}

void World::RunGUIPass() { WorldAccess::RunList(kGui); }

void World::RequestQuit() { W().quitRequested = true; }
bool World::IsQuitRequested() { return W().quitRequested; }
bool World::IsQuitting() { return W().quitting; }

static void ForEachComponent(const std::function<void(Component*)>& fn) {
    // Gathered first and called afterwards, so a callback can change the hierarchy without
    // upsetting the walk. Each component is checked again before its call, as an earlier one may
    // have destroyed or disabled it.
    std::vector<Component*> all;
    World::Walk([&](GameObject* o) {
        if (o->activeInHierarchy())
            for (auto& c : o->components()) all.push_back(c.get());
        return true;
    });
    for (Component* c : all)
        if (c->IsAlive() && c->enabled() && c->awoken()) Guarded([&] { fn(c); });
}

void World::SendApplicationPause(bool paused) {
    ForEachComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachComponent([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void World::Shutdown() {
    State& s = W();
    // Stays up through the unloading, so OnDisable and OnDestroy can tell a quit from a scene
    // change.
    s.quitting = true;
    ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
    for (Scene* scene : Scenes()) UnloadScene(scene);
    s.quitting = false;
}

void World::ResetForTests() {
    State& s = W();
    // Unloads first, while the state is still whole, because this runs the usual hooks. Registered
    // hooks and the token and creation counters are kept across a reset.
    for (Scene* scene : Scenes()) UnloadScene(scene);
    s.scenes.clear();
    s.active = nullptr;
    s.kept.reset();
    WorldAccess::FreeGraveyard();
    Routines::ResetForTests();
    Timers::ResetForTests();
    for (auto& l : s.lists) l.clear();
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.delayed.clear();
    s.batchDepth = 0;
    s.batchObjects.clear();
    s.quitRequested = false;
    s.quitting = false;
    s.unloading = false;
    s.fixedAccumulator = 0.0;
    Statics::ResetAll();
}

}  // namespace eng
