/*
 * Plans a party's run of scenes and loads them one at a time. Enabling the manager claims the
 * single instance and starts play: a chain is first shuffled and cut to length, then each
 * LoadNextScene takes one scene off the list until only the results scene is left to load. A
 * forced scene name, held in a static, goes ahead of either mode's plan and is used up by one
 * load.
 */
#include "game/minigames/party/PartyGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/devtools/StateDump.h"
#include "game/pools/ShuffleList.h"

namespace zot {

namespace {
// Every scene of the party goes through here, so the log tells the road a party took.
void Load(const std::string& scene) {
    eng::Log::Info("PARTY LOAD SCENE " + scene);
    StateDump::NoteMilestone("party loads " + scene);
    eng::SceneManager::LoadScene(scene);
}
}  // namespace

void PartyGameManager::DestroyInstance() {
    if (PartyGameManager* m = instance_.Get()) eng::DestroyImmediate(m->gameObject());
    // Also covers the case where no manager was alive.
    instance_ = nullptr;
}

// Called from both Awake and OnEnable; the flag makes the second call do nothing. The newest
// manager wins and the older one's object is destroyed.
void PartyGameManager::Init() {
    if (initialized) return;
    if (PartyGameManager* old = instance_.Get(); old && old != this) eng::Destroy(old->gameObject());
    instance_ = this;
    initialized = true;
}

void PartyGameManager::Awake() { Init(); }

void PartyGameManager::OnEnable() {
    Init();
    PlayMinigame();
}

void PartyGameManager::PlayMinigame() {
    // Must come before the load, or the manager and its remaining list would go with the old
    // scene.
    eng::KeepAcrossLoads(gameObject());
    if (partyGameMode == MODE::SEQUENCE) {
        // With 8 scenes, a length of 0 becomes 8, 3 keeps three scenes, and 12 is brought down to
        // 8. The shuffle has to precede the cut, or the same first scenes would be picked every
        // time.
        const int n = static_cast<int>(partyameSceneList.size());
        if (minigameChainLenght <= 0) {
            minigameChainLenght = n;
        } else {
            // A shuffled chain plays a random few of the list, an ordered one its first few.
            if (randomize) ShuffleList::Shuffle(partyameSceneList);
            if (minigameChainLenght < n) partyameSceneList.resize(static_cast<std::size_t>(minigameChainLenght));
        }
        // Progress reads "played / length": a length past the list would never be reached.
        if (minigameChainLenght > static_cast<int>(partyameSceneList.size()))
            minigameChainLenght = static_cast<int>(partyameSceneList.size());
        LoadNextScene();
    } else {
        LoadSingleScene(singleScene);
    }
}

void PartyGameManager::LoadNextScene() {
    if (!forceMinigameSceneName.empty()) {
        // The name is moved out and then cleared explicitly, since a moved-from string need not be
        // empty. The list is not touched, so the planned scene is still there for the next call.
        const std::string forced = std::move(forceMinigameSceneName);
        forceMinigameSceneName.clear();
        Load(forced);
        return;
    }
    Load(GetNextSceneName());
    // Removes the front entry, which is the one just loaded. Nothing may reorder the list between
    // these two calls.
    RemoveCurrentSceneName();
}

void PartyGameManager::LoadSingleScene(const std::string& levelName) {
    if (!forceMinigameSceneName.empty()) {
        const std::string forced = std::move(forceMinigameSceneName);
        forceMinigameSceneName.clear();
        Load(forced);
        return;
    }
    Load(levelName);
}

std::string PartyGameManager::GetNextSceneName() {
    if (partyameSceneList.empty()) return RESULTS_SCENE;
    // May change the order on every call, leaving the chosen scene at the front: A, B, C may
    // become C, A, B, and C is returned. Calling it just to peek can therefore change what comes
    // next.
    if (randomize) ShuffleList::Shuffle(partyameSceneList);
    return partyameSceneList.front();
}

void PartyGameManager::RemoveCurrentSceneName() {
    // An empty list stays empty, so further calls for the next scene give the results again.
    if (!partyameSceneList.empty()) partyameSceneList.erase(partyameSceneList.begin());
}

void PartyGameManager::OnDestroy() {
    // A replaced manager must not clear the reference its successor has already taken.
    if (instance_.Get() == this) instance_ = nullptr;
}

// Both values are static and outlive any manager, so they need a reset of their own.
static const bool kReset = (eng::Statics::Register([] {
                                PartyGameManager::partyGameMode = PartyGameManager::MODE::SINGLE;
                                PartyGameManager::forceMinigameSceneName.clear();
                            }),
                            true);

static const auto kReg = eng::Register<PartyGameManager, eng::Component>("PartyGameManager")
                             .Field("partyameSceneList", &PartyGameManager::partyameSceneList)
                             .Field("singleScene", &PartyGameManager::singleScene)
                             .Field("randomize", &PartyGameManager::randomize)
                             .Field("minigameChainLenght", &PartyGameManager::minigameChainLenght);

}  // namespace zot
