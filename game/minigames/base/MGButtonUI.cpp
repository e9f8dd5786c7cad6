/*
 * Shows one button prompt by switching prepared objects on and off: for an action and a player it
 * finds the bound control, picks the matching list of objects and activates the entry for the
 * current state. SetInput must come first, since it resolves the controller and the binding that
 * ChangeState reads later. Press, Success and Failed then move the prompt on, and the last two
 * start a coroutine that destroys it. Each redraw hides everything first, so no glyph of an
 * earlier state stays visible.
 */
#include "game/minigames/base/MGButtonUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/text/TextMesh.h"
#include "game/core/Utils.h"

namespace zot {

namespace {
// An index outside the list shows nothing, so a list with two entries stays dark for success (2)
// and failure (3).
void ShowAt(const MGButtonUI::Objects& list, int i) {
    if (i >= 0 && i < static_cast<int>(list.size())) SetActive(list[static_cast<std::size_t>(i)], true);
}
}  // namespace

bool MGButtonUI::OnKeyboard() const {
    return activeController && activeController->type() == eng::ControllerType::Keyboard;
}

// The match is exact and case-sensitive. For any other element name the result is null, and
// ChangeState then leaves the prompt hidden.
const MGButtonUI::Objects* MGButtonUI::GlyphsFor(const std::string& element) const {
    if (element == "X") return &xb_X;
    if (element == "Y") return &xb_Y;
    if (element == "A") return &xb_A;
    if (element == "B") return &xb_B;
    if (element == "Cross") return &ps_Cross;
    if (element == "Square") return &ps_Square;
    if (element == "Circle") return &ps_Circle;
    if (element == "Triangle") return &ps_Triangle;
    return nullptr;
}

void MGButtonUI::SetInput(const std::string& _actionName, int _IdController) {
    _state = UIBTNSTATE::IDLE;
    IdController = _IdController;
    actionName = _actionName;
    Reset();
    // These two names skip the binding lookup, so they show even when no controller is found.
    if (actionName == "AllDirs") return ShowAt(allDirs, 0);
    if (actionName == "None") return ShowAt(empty, 0);
    UpdateController();
    if (!aem) return;
    btnIdentifier = aem->elementName;
    // Each state has its own label object, so the key name goes into up to four of them here;
    // ChangeState only picks which one is visible.
    if (OnKeyboard())
        for (std::size_t i = 0; i < btn_txt.size() && i < 4; ++i) SetText(btn_txt[i].Get(), btnIdentifier);
    ChangeState(0);
}

// With an id outside the player list, a fresh widget keeps an empty `aem`, and SetInput stops with
// everything hidden.
void MGButtonUI::UpdateController() {
    if (IdController < 0 || IdController >= static_cast<int>(eng::Input::Players().size())) return;
    const eng::InputPlayer* p = eng::Input::Player(IdController);
    if (!p) return;
    activeController = p->lastActiveController();
    aem = Utils::GetFirstIndexElementMapWithAction(*p, activeController, actionName, true);
}

// Only redraws; `_state` is set by the callers. The argument is a list index that follows the
// enum: 0 idle, 1 pressed, 2 success, 3 failure.
void MGButtonUI::ChangeState(int state) {
    Reset();
    if (actionName == "AllDirs") return ShowAt(allDirs, state);
    if (actionName == "None") return ShowAt(empty, state);
    if (!aem) return;
    btnIdentifier = aem->elementName;
    if (OnKeyboard()) {
        ShowAt(kb, state);
        if (state >= 0 && state < static_cast<int>(btn_txt.size()))
            SetActive(btn_txt[static_cast<std::size_t>(state)], true);
    } else if (const Objects* glyphs = GlyphsFor(btnIdentifier)) {
        ShowAt(*glyphs, state);
    }
}

void MGButtonUI::Press() {
    // A repeated press, or one that comes after the result, changes nothing.
    if (_state != UIBTNSTATE::IDLE && _state != UIBTNSTATE::DESTROY) return;
    _state = UIBTNSTATE::PRESSED;
    ChangeState(1);
}

// No press is needed first: an idle prompt can go straight to OK.
void MGButtonUI::Success(eng::GameObject* obj, std::function<void(eng::GameObject*)> callback) {
    if (_state == UIBTNSTATE::OK || _state == UIBTNSTATE::KO) return;
    _state = UIBTNSTATE::OK;
    ChangeState(2);
    StartRoutine(Remove(eng::Ref<eng::GameObject>(obj), std::move(callback)));
}

void MGButtonUI::Failed(eng::GameObject* obj, std::function<void(eng::GameObject*)> callback) {
    if (_state == UIBTNSTATE::OK || _state == UIBTNSTATE::KO) return;
    _state = UIBTNSTATE::KO;
    ChangeState(3);
    StartRoutine(Remove(eng::Ref<eng::GameObject>(obj), std::move(callback)));
}

// The reference is turned into a pointer only after the wait, and the widget is told to go before
// the callback runs. An empty callback is skipped.
eng::Routine MGButtonUI::Remove(eng::Ref<eng::GameObject> obj, std::function<void(eng::GameObject*)> callback) {
    co_await eng::Seconds(timePreDestroy);
    eng::Destroy(gameObject());
    if (callback) callback(obj.Get());
}

void MGButtonUI::Reset() {
    for (const Objects* list : {&xb_X, &xb_Y, &xb_A, &xb_B, &ps_Cross, &ps_Square, &ps_Circle, &ps_Triangle, &kb, &up,
                                &down, &left, &right, &allDirs, &empty})
        for (const auto& o : *list) SetActive(o, false);
    for (const auto& t : btn_txt) SetActive(t, false);
}

static const auto kReg = eng::Register<MGButtonUI, eng::Component>("MGButtonUI")
                             .Field("xb_X", &MGButtonUI::xb_X)
                             .Field("xb_Y", &MGButtonUI::xb_Y)
                             .Field("xb_A", &MGButtonUI::xb_A)
                             .Field("xb_B", &MGButtonUI::xb_B)
                             .Field("ps_Cross", &MGButtonUI::ps_Cross)
                             .Field("ps_Square", &MGButtonUI::ps_Square)
                             .Field("ps_Circle", &MGButtonUI::ps_Circle)
                             .Field("ps_Triangle", &MGButtonUI::ps_Triangle)
                             .Field("kb", &MGButtonUI::kb)
                             .Field("up", &MGButtonUI::up)
                             .Field("down", &MGButtonUI::down)
                             .Field("left", &MGButtonUI::left)
                             .Field("right", &MGButtonUI::right)
                             .Field("allDirs", &MGButtonUI::allDirs)
                             .Field("btn_txt", &MGButtonUI::btn_txt)
                             .Field("empty", &MGButtonUI::empty)
                             .Field("timePreDestroy", &MGButtonUI::timePreDestroy);

}  // namespace zot
