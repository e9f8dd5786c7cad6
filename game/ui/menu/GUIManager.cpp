/*
 * Moves one selection cursor over the elements registered in a scene. Elements add and remove
 * themselves, which only marks the list as changed; the next Update sorts it, reads the merged
 * stick, picks a neighbour by direction, and then hands confirm presses and releases to whatever
 * the cursor is on. The input getters are static and keep no state of their own, so widgets read
 * the same merged stick and buttons, also while toggle is false and navigation stands still.
 */
#include "game/ui/menu/GUIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/devtools/StateDump.h"
#include "game/ui/menu/GUIJukeButton.h"
#include "game/ui/screens/JukeboxV2.h"
#include "game/ui/screens/MainMenu.h"

namespace zot {
namespace {

// A function-local static is built on first use, so the slot is ready whatever order the static
// initialisers of other sources run in.
eng::Ref<GUIManager>& Current() {
    static eng::Ref<GUIManager> m;
    return m;
}
// The comma expression makes the registration run during static initialisation; the constant
// itself is only a carrier for that call.
const bool kReset = (eng::Statics::Register([] { Current() = nullptr; }), true);

// Both names read the same flag and must stay mirrored, or one button would confirm and abort at
// once.
const char* ConfirmAction() { return Main::invertedConfirmAbortButton ? "Menu_Abort" : "Menu_Confirm"; }
const char* AbortAction() { return Main::invertedConfirmAbortButton ? "Menu_Confirm" : "Menu_Abort"; }

// Stops at the first player that answers true, so f must be a plain query: later players may not
// be asked at all. Without players the answer is false.
template <class F>
bool AnyPlayer(F&& f) {
    for (eng::InputPlayer* p : eng::Input::Players())
        if (p && f(*p)) return true;
    return false;
}

}  // namespace

// Asking creates: a call during teardown would put a new object in the scene. Code that only wants
// to reach an existing manager checks exists() first, as the elements do when they leave.
GUIManager* GUIManager::instance() {
    if (GUIManager* m = Current().Get()) return m;
    eng::Log::Info(">>>---CREATE NEW GUIMANAGER");
    eng::GameObject* go = eng::GameObject::Create("__GUIManager");
    GUIManager* m = go->AddComponent<GUIManager>();
    Current() = m;
    if (Game::IS_CAB) Game::DisableJoy();
    return m;
}

bool GUIManager::exists() { return Current().Get() != nullptr; }

// Either source is enough, and with neither a game nor a main menu present the answer is false, so
// menus then behave as for a controller.
bool GUIManager::IsTouchMode() {
    if (Game::exists() && Game::instance() && !Game::instance()->controllerConnected) return true;
    if (MainMenu* menu = MainMenu::instance(); menu && !menu->MobileControllerConnected()) return true;
    return false;
}

void GUIManager::Awake() {
    // A manager placed in the scene's data is the scene's manager.
    if (!Current().Get()) Current() = this;
}

// Only the manager in the slot may empty it; an extra one being destroyed must not cut off the one
// in use.
void GUIManager::OnDestroy() {
    if (Current().Get() == this) Current() = nullptr;
}

// The search keeps an element from being listed twice. Sorting waits for the next Update, so a
// screen that enables many elements in one frame costs one sort.
void GUIManager::AddSelectable(GUISelectableElement* element) {
    if (element &&
        std::find(_selectableElements.begin(), _selectableElements.end(), element) == _selectableElements.end())
        _selectableElements.emplace_back(element);
    _selectableElementsChanges = true;
}

void GUIManager::RemoveSelectable(GUISelectableElement* element) {
    std::erase_if(_selectableElements,
                  [element](const eng::Ref<GUISelectableElement>& e) { return e.Get() == element || e == nullptr; });
    _selectableElementsChanges = true;
}

// Dead references go first, because the comparison answers false for null on either side and so
// could not place them. The stable sort keeps elements of equal height in their former order.
void GUIManager::Sort() {
    std::erase(_selectableElements, nullptr);
    std::stable_sort(_selectableElements.begin(), _selectableElements.end(),
                     [](const eng::Ref<GUISelectableElement>& a, const eng::Ref<GUISelectableElement>& b) {
                         return GUISelectableElement::CompareMeY(a.Get(), b.Get());
                     });
}

// The old element is deselected before the new one is selected, and currentElement is already set
// when Select runs, so its listeners see the new cursor. Passing the current element again
// deselects and reselects it, with the sound.
void GUIManager::SelectElement(GUISelectableElement* element) {
    if (element && !element->isActiveAndEnabled()) return;
    GUISelectableElement* previous = currentElement.Get();
    if (previous) previous->Deselect();
    lastElement = previous;
    currentElement = element;
    if (element) {
        element->Select();
        AudioManager::PlayEvent("event:/UI/ButtonOver", transform()->position(), 1.0f);
    }
}

GUISelectableElement* GUIManager::GetNext(eng::Vec3 dir) {
    GUISelectableElement* p = currentElement.Get();
    if (!p) {
        // With nothing selected, the first live entry serves as the origin of the search and is
        // returned only if nothing lies in the wanted direction.
        for (const auto& e : _selectableElements)
            if (GUISelectableElement* first = e.Get()) {
                p = first;
                break;
            }
    }
    if (!p) return nullptr;
    const eng::Vec3 d = dir.Normalized();
    // Up and down in the jukebox's song list go round the list, never out of it to the buttons beside.
    if (auto* song = dynamic_cast<GUIJukeButton*>(p); song && std::abs(d.y) > std::abs(d.x))
        if (JukeboxV2* jukebox = JukeboxV2::instance())
            if (GUIJukeButton* next = jukebox->StepList(song, d.y > 0.0f ? -1 : 1)) return next;
    const eng::Vec3 from = p->GetVPPos();
    float best = std::numeric_limits<float>::max();
    GUISelectableElement* result = p;
    for (const auto& e : _selectableElements) {
        GUISelectableElement* q = e.Get();
        if (!q || q == p) continue;
        const eng::Vec3 delta = q->GetVPPos() - from;
        const float dist = delta.Length();
        // An element on the same spot has no direction; the zero vector gives it a cosine of 0,
        // which the next test drops, and avoids a division by zero.
        const eng::Vec3 u = dist > 1e-5f ? delta / dist : eng::Vec3{};
        const float c = eng::Vec3::Dot(d, u);
        // c is the cosine of the angle off the push; 0.2 admits elements up to about 78 degrees to
        // the side.
        if (c < 0.2f) continue;
        // Lower wins: nearness counts in full, alignment by at most 0.25. Straight ahead at 0.30
        // scores 0.30 + 1 - 0.25 = 1.05, while an element at 0.15 with cosine 0.6 scores 0.15 + 1
        // - 0.15 = 1.00 and is taken.
        const float score = dist + 1.0f - 0.25f * std::min(c, 1.0f);
        if (score < best) {
            best = score;
            result = q;
        }
    }
    return result;
}

void GUIManager::Update() {
    if (!toggle) return;
    if (_selectableElementsChanges) {
        Sort();
        _selectableElementsChanges = false;
    }
    const eng::Vec3 m = GetMove();
    // After a step the cursor rests until kMoveRepeat has passed or the stick is let go. The frame
    // that ends the wait does not move yet; the next one does.
    if (_moveInputState == MOVE_INPUT_STATE::WAIT) {
        _moveInputStateWait += eng::Time::Delta();
        if (_moveInputStateWait > kMoveRepeat || m.Length() <= 0.01f) {
            _moveInputState = MOVE_INPUT_STATE::LISTEN;
            _moveInputStateWait = 0.0f;
        }
    } else if (m.Length() != 0.0f) {
        SelectElement(GetNext(m));
        _moveInputState = MOVE_INPUT_STATE::WAIT;
    }

    // Read after navigation, so a push and a confirm in the same frame act on the newly selected
    // element.
    GUISelectableElement* e = currentElement.Get();
    if (!e || !e->gameObject()->activeInHierarchy()) return;
    if (GetConfirmDown()) {
        e->ConfirmDown();
        AudioManager::PlayEvent("event:/UI/Confirm", transform()->position(), 1.0f);
        eng::Log::Info("CONFIRM ON " + e->gameObject()->name());
        StateDump::NoteMilestone("confirm " + e->gameObject()->name());
    }
    // The confirm-down action may have moved the selection: the release goes to whoever is current now.
    if (GetConfirmUp())
        if (GUISelectableElement* now = currentElement.Get()) now->ConfirmUp();
}

// Normalizing leaves only a direction: a half push counts as much as a full one, and two players
// pushing opposite ways cancel out.
eng::Vec3 GUIManager::GetMove() {
    eng::Vec3 sum;
    for (eng::InputPlayer* p : eng::Input::Players())
        if (p) sum += eng::Vec3{p->GetAxis("Menu_AxisX"), p->GetAxis("Menu_AxisY"), 0.0f};
    return sum.Normalized();
}

// As the stick is normalized, 0.7 means within about 45 degrees of sideways. Holding right gives 1
// in the first frame, then 0 until more than 0.4 seconds have built up, then 1 again. Letting go
// returns 0 and clears the record, so quick taps each count.
int GUIManager::GetSideStep(SideStep& held) {
    const float x = GetMove().x;
    const int side = x > 0.7f ? 1 : x < -0.7f ? -1 : 0;
    if (side != held.side) {
        held = {side, 0.0f};
        return side;
    }
    if (side == 0) return 0;
    held.held += eng::Time::UnscaledDelta();
    if (held.held <= kMoveRepeat) return 0;
    held.held = 0.0f;
    return side;
}

// Return and Space confirm whatever the inverted-button flag says; only the players' actions are
// swapped.
bool GUIManager::GetConfirmDown() {
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Return) || eng::Keyboard::GetKeyDown(eng::KeyCode::Space)) return true;
    return AnyPlayer([](eng::InputPlayer& p) { return p.GetButtonDown(ConfirmAction()); });
}

bool GUIManager::GetConfirmUp() {
    if (eng::Keyboard::GetKeyUp(eng::KeyCode::Return) || eng::Keyboard::GetKeyUp(eng::KeyCode::Space)) return true;
    return AnyPlayer([](eng::InputPlayer& p) { return p.GetButtonUp(ConfirmAction()); });
}

bool GUIManager::GetAbortDown() {
    return AnyPlayer([](eng::InputPlayer& p) { return p.GetButtonDown(AbortAction()); });
}

bool GUIManager::GetAbortUp() {
    return AnyPlayer([](eng::InputPlayer& p) { return p.GetButtonUp(AbortAction()); });
}

bool GUIManager::GetUserDown() {
    return AnyPlayer([](eng::InputPlayer& p) { return p.GetButtonDown("Menu_user"); });
}

void GUIManager::EnableMenuInputs() { eng::Input::SetMapsEnabledAll(true, "Menu"); }

void GUIManager::EnableMenuInputs(eng::InputPlayer* player) {
    if (player) player->SetMapsEnabled(true, "Menu");
}

void GUIManager::DisableMenuInputs() {
    for (eng::InputPlayer* p : eng::Input::Players())
        if (p) p->SetMapsEnabled(false, "Menu");
}

static const auto kReg = eng::Register<GUIManager, eng::Component>("GUIManager")
                             .Field("toggle", &GUIManager::toggle)
                             .Method("SelectElement", &GUIManager::SelectElement);

}  // namespace zot
