// Scene switching: pending requests applied in the scene-switch phase, asynchronous loads prepared over
// frames, the build's scene list.
#include "engine/scene/SceneManager.h"
#include "engine/platform/Json.h"

#include <algorithm>
#include <system_error>

#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace eng {

namespace {

// Requests to change scene are kept in one shared state and carried out later by Apply, which a
// hook runs in the scene-switch phase. A plain request is read, parsed and switched to in a single
// Apply; an asynchronous one moves one stage per Apply until it is ready and allowed to activate.
// Both end in Switch, which unloads the old scenes, builds the new one and raises the events.
// LoadSceneNow goes straight to Switch without the queue. At most one of `pending` and `async` is
// set, because each kind of request clears the other.
struct State {
    std::string pending;               // synchronous request of this frame
    std::shared_ptr<AsyncLoad> async;  // load under way
    Event<const std::string&> loaded;
    Event<const std::string&> unloaded;
    bool hooked = false;
    bool switching = false;
};

// Allocated once and not freed, so it is still there for code that runs during static destruction.
// Being local to the function, it is also ready for whoever asks first during static
// initialisation.
State& S() {
    static State* s = new State;
    return *s;
}

// Uses the name as given. The public load functions call HasScene first, which turns away
// separators and "..".
std::filesystem::path SceneFile(std::string_view name) {
    return ContentPath::Find("scenes/" + std::string(name) + ".json");
}

void EnsureHook();

}  // namespace

// AsyncLoad names this struct as a friend, which is how the steps below reach its private stage,
// text and document. It stays outside the unnamed namespace because that declaration refers to
// eng::SceneManagerAccess.
struct SceneManagerAccess {
    // Unloads everything but the kept objects, then builds the new scene and wakes it.
    static void Switch(const std::string& name, const Json& document) {
        State& s = S();
        s.switching = true;
        for (Scene* old : World::Scenes()) {
            if (old->IsKept()) continue;
            // Copied before the unload, since the handlers are given the name once the scene is
            // gone.
            const std::string oldName = old->name();
            World::UnloadScene(old);
            s.unloaded.Raise(oldName);
        }
        Scene* scene = World::CreateScene(name);
        World::SetActiveScene(scene);
        // The count of problems is not looked at: a scene with unknown classes or broken
        // references is still switched to.
        SceneLoader::LoadInto(scene, document, "scene " + name);
        s.switching = false;
        s.loaded.Raise(name);
    }

    // Runs before Switch, so a file that cannot be read or parsed leaves the running scenes as
    // they are.
    static bool ReadAndParse(const std::string& name, Json& out) {
        std::string text;
        if (!ReadTextInto(SceneFile(name), text)) {
            Log::Error("Scene \"" + name + "\" could not be read");
            return false;
        }
        out = JsonParseOrDiscarded(text);
        if (out.is_discarded()) {
            Log::Error("Scene \"" + name + "\" is not valid JSON");
            return false;
        }
        return true;
    }

    // One slice of an asynchronous load. Reading and parsing happen on their own frames; the templates
    // the scene places are loaded into the cache before it reports ready.
    static void Advance(AsyncLoad& op) {
        // The stage moves on only when its step succeeded. A failed step calls Finish instead, and
        // Apply then drops the load.
        switch (op.stage_) {
            case 0:
                if (!ReadTextInto(SceneFile(op.scene_), op.text_)) {
                    Log::Error("Scene \"" + op.scene_ + "\" could not be read");
                    Finish(op, false);
                    return;
                }
                op.stage_ = 1;
                op.progress_ = 0.3f;
                break;
            case 1:
                op.document_ = JsonParseOrDiscarded(op.text_);
                op.text_.clear();
                if (op.document_.is_discarded()) {
                    Log::Error("Scene \"" + op.scene_ + "\" is not valid JSON");
                    Finish(op, false);
                    return;
                }
                op.stage_ = 2;
                op.progress_ = 0.6f;
                break;
            case 2: {
                std::vector<std::string> paths;
                SceneLoader::CollectTemplatePaths(op.document_, paths);
                // The returned templates are not kept here; the calls are made to fill the cache.
                // One that fails to load does not stop the scene.
                for (const std::string& p : paths) Resources::Load<Template>(p);
                op.stage_ = 3;
                op.progress_ = 0.9f;
                break;
            }
            default: break;
        }
    }

    // A failed or replaced load is done too, but its progress stays where it was: a parse error
    // leaves 0.3, and only a real switch gives 1. The document is released because callers may
    // hold on to the AsyncLoad long afterwards.
    static void Finish(AsyncLoad& op, bool switched) {
        op.done_ = true;
        if (switched) op.progress_ = 1.0f;
        op.document_ = Json();
    }

    static void Apply() {
        State& s = S();
        if (!s.pending.empty()) {
            const std::string name = std::move(s.pending);
            // Emptied before Switch: an Awake or an event handler may request another scene, and
            // that request has to survive for the next Apply.
            s.pending.clear();
            Json doc;
            if (ReadAndParse(name, doc)) Switch(name, doc);
            return;
        }
        if (s.async) {
            // This copy keeps the load alive after `s.async` is reset below.
            std::shared_ptr<AsyncLoad> op = s.async;
            // Three calls take the stage from 0 to 3, and the third goes on to the activation
            // test, so a load that is not held switches in its third Apply.
            if (op->stage_ < 3) Advance(*op);
            if (op->done_) {
                if (s.async == op) s.async.reset();
                return;
            }
            if (op->stage_ == 3 && op->allowActivation) {
                // Let go before the switch. If a handler requested another load while this one was
                // still registered, it would be finished as replaced and its document emptied in
                // the middle of the build.
                s.async.reset();
                Switch(op->scene_, op->document_);
                // Finished after the switch, so isDone is still false while the new scene's Awake
                // and the event handlers run.
                Finish(*op, true);
            }
        }
    }
};

namespace {

// The flag keeps later requests from adding a second hook, which would run Apply twice in a phase.
void EnsureHook() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    World::AddHook(Phase::SceneSwitch, [] { SceneManagerAccess::Apply(); });
}

const bool kReset = (Statics::Register([] {
                         State& s = S();
                         s.pending.clear();
                         s.async.reset();
                         s.loaded.Clear();
                         s.unloaded.Clear();
                         s.switching = false;
                     }),
                     true);

}  // namespace

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> out;
    for (const std::filesystem::path& root : ContentPath::Roots()) {
        std::error_code ec;
        // A root without a scenes folder sets `ec` and adds nothing; no exception is thrown.
        for (auto it = std::filesystem::directory_iterator(root / "scenes", ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path().stem().string());
        }
    }
    // unique drops only neighbours, so equal names have to be brought together first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());  // a name in two folders is one scene
    return out;
}

// Scene names are flat: "levels/one" is refused even if such a file exists, and so is any name
// containing "..".
bool SceneManager::HasScene(std::string_view name) {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(SceneFile(name), ec);
}

// True means the request was accepted, not that the scene loaded: a file with broken JSON is found
// out only in Apply, which logs it and keeps the old scene.
bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene \"" + std::string(name) + "\" is not in the build's scene list");
        return false;
    }
    EnsureHook();
    State& s = S();
    s.pending = std::string(name);
    if (s.async) {
        // A later request replaces the load under way.
        SceneManagerAccess::Finish(*s.async, false);
        s.async.reset();
    }
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene \"" + std::string(name) + "\" is not in the build's scene list");
        return nullptr;
    }
    EnsureHook();
    State& s = S();
    s.pending.clear();
    // Marks the replaced load as done, so code waiting on it does not wait forever.
    if (s.async) SceneManagerAccess::Finish(*s.async, false);
    auto op = std::make_shared<AsyncLoad>();
    op->scene_ = std::string(name);
    s.async = op;
    return op;
}

// Leaves queued requests alone, so one made earlier still switches scenes in the next scene-switch
// phase.
bool SceneManager::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene \"" + std::string(name) + "\" is not in the build's scene list");
        return false;
    }
    EnsureHook();
    Json doc;
    if (!SceneManagerAccess::ReadAndParse(std::string(name), doc)) return false;
    SceneManagerAccess::Switch(std::string(name), doc);
    return true;
}

std::string SceneManager::ActiveSceneName() {
    Scene* s = World::ActiveScene();
    return s ? s->name() : std::string();
}

bool SceneManager::IsLoadPending() { return !S().pending.empty() || S().async != nullptr; }

Event<const std::string&>& SceneManager::OnSceneLoaded() { return S().loaded; }
Event<const std::string&>& SceneManager::OnSceneUnloaded() { return S().unloaded; }

}  // namespace eng
