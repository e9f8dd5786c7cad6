#include "game/ui/screens/GUIPausePages.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/CharacterSelector.h"

namespace zot {

namespace {
// Whether the level lets players join or leave now (no level: nothing holds them).
bool LeavingAllowed() { return !LevelManager::exists() || LevelManager::instance()->canPlayerJoinOrLeave; }
}  // namespace

void GUIPausePlayerControlsContainer::Awake() {
    // Twice: the panels lay themselves out from the first pass.
    Sync();
    Sync();
}

void GUIPausePlayerControlsContainer::OnEnable() {
    Sync();
    Sync();
}

void GUIPausePlayerControlsContainer::Sync() {
    const bool both = PlayerManager::AreBothPlayers();
    CharacterSelectorCharacterInfo* left = p1.Get();
    CharacterSelectorCharacterInfo* right = p2.Get();
    const float y = left ? left->transform()->localPosition().y : 0.0f;
    if (left) left->transform()->SetLocalPosition({both ? -1.0f : 0.0f, y, 0.0f});
    if (right) right->transform()->SetLocalPosition({both ? 1.0f : 0.0f, y, 0.0f});
    // Each drop button stays under its player's panel.
    for (auto [drop, x] : {std::pair{dropP1.Get(), both ? -1.0f : 0.0f}, std::pair{dropP2.Get(), both ? 1.0f : 0.0f}})
        if (drop) {
            eng::Transform* t = drop->transform();
            t->SetLocalPosition({x, t->localPosition().y, t->localPosition().z});
        }
    const std::size_t inputPlayers = eng::Input::Players().size();
    if (inputPlayers >= 1) SyncPlayer(left, 0);
    if (inputPlayers >= 2) SyncPlayer(right, 1);
    SetActive(dropP1.Get(), PlayerManager::player(0).isHuman());
    SetActive(dropP2.Get(), PlayerManager::player(1).isHuman());
    if (!LeavingAllowed()) {
        SetActive(dropP1.Get(), false);
        SetActive(dropP2.Get(), false);
    }
}

void GUIPausePlayerControlsContainer::SyncPlayer(CharacterSelectorCharacterInfo* panel, int index) {
    if (!panel) return;
    if (PlayerManager::player(index).isCPU()) {
        panel->gameObject()->SetActive(false);
        return;
    }
    panel->gameObject()->SetActive(true);
    panel->Show(index, true);
}

void GUIPausePlayerControlsContainer::DropP1() {
    PlayerManager::Leave(0);
    Sync();
}

void GUIPausePlayerControlsContainer::DropP2() {
    PlayerManager::Leave(1);
    Sync();
}

void GUIPausePlayerDropContainer::Awake() { Sync(); }
void GUIPausePlayerDropContainer::OnEnable() {
    Sync();
    SelectFirstEntry();
}

// The page opens with the cursor on its first entry.
void GUIPausePlayerDropContainer::SelectFirstEntry() {
    for (GUISelectableElement* e : {p1.Get(), p2.Get()})
        if (e && e->isActiveAndEnabled()) {
            GUIManager::instance()->SelectElement(e);
            return;
        }
}

// While the level lets no player leave (a lesson waiting for a hero's key, a cutscene, a hero at a lever),
// the drop page offers no drop, as the controls page already offers none: a hero dropped then would be
// left to the computer in the middle of a step only a player can finish, and the level would wait for good.
void GUIPausePlayerDropContainer::Sync() {
    const bool leaving = LeavingAllowed();
    SetActive(p1.Get(), leaving && PlayerManager::player(0).isHuman());
    SetActive(p2.Get(), leaving && PlayerManager::player(1).isHuman());
}

void GUIPausePlayerDropContainer::DropP1() {
    if (LeavingAllowed()) PlayerManager::Leave(0);
    Sync();
    // The drop is done: back to the pause page, as the abort button would.
    GoBack();
}

void GUIPausePlayerDropContainer::DropP2() {
    if (LeavingAllowed()) PlayerManager::Leave(1);
    Sync();
    // The drop is done: back to the pause page, as the abort button would.
    GoBack();
}

static const auto kRegControls =
    eng::Register<GUIPausePlayerControlsContainer, GUIVerticalMenu>("GUIPausePlayerControlsContainer")
        .Field("p1", &GUIPausePlayerControlsContainer::p1)
        .Field("p2", &GUIPausePlayerControlsContainer::p2)
        .Field("dropP1", &GUIPausePlayerControlsContainer::dropP1)
        .Field("dropP2", &GUIPausePlayerControlsContainer::dropP2)
        .Method("Sync", &GUIPausePlayerControlsContainer::Sync)
        .Method("DropP1", &GUIPausePlayerControlsContainer::DropP1)
        .Method("DropP2", &GUIPausePlayerControlsContainer::DropP2);

static const auto kRegDrop = eng::Register<GUIPausePlayerDropContainer, GUIVerticalMenu>("GUIPausePlayerDropContainer")
                                 .Field("p1", &GUIPausePlayerDropContainer::p1)
                                 .Field("p2", &GUIPausePlayerDropContainer::p2)
                                 .Method("Sync", &GUIPausePlayerDropContainer::Sync)
                                 .Method("DropP1", &GUIPausePlayerDropContainer::DropP1)
                                 .Method("DropP2", &GUIPausePlayerDropContainer::DropP2);

}  // namespace zot
