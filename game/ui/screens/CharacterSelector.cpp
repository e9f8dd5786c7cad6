/*
 * Runs the screen where two players pick between two heroes, each choice held as -1 (quab), 0
 * (nobody) or 1 (orvanel). Every frame Update lets the players change their values, then moves the
 * arrows and sets the menu, panels and names from those values, so the values are the one source
 * of what is shown. Confirming locks both choices and starts a countdown routine, which hands the
 * heroes to players or the CPU and loads the level; going back during the countdown undoes it.
 * Start has to create the two assignments first, and started_ holds Update and the confirm and
 * back handlers off until then.
 */
#include "game/ui/screens/CharacterSelector.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/core/Main.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/localization/Localization.h"
#include "game/save/KeyboardRemap.h"
#include "game/ui/localization/LocalizeTextMesh.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIFX.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/prompts/GamepadButtonIcon.h"
#include "game/ui/screens/MainMenu.h"

namespace zot {
namespace {

constexpr const char* kKeyboardHint = "MENU_SELECT_HERO_KEYS";

eng::Vec3 CameraPosition() {
    eng::Camera* c = eng::Camera::main();
    return c ? c->transform()->position() : eng::Vec3{};
}

// Fingerprint readers on some phones register as joysticks and would steal the first player's stick.
bool IsFingerprintSensor(std::string name) {
    // Lower-cased on a by-value copy, so the match ignores case. The unsigned char parameter
    // matters: std::tolower is undefined for negative values, which a plain char can hold for
    // non-ASCII names.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("fpc") != std::string::npos;
}

eng::Color PlayerColor(int index) { return index == 0 ? eng::Color{1, 0, 0, 1} : eng::Color{0, 0, 1, 1}; }

// The keyboard hint names the movement keys of the player it is shown for: the two keyboard players move
// with different keys, and either may have remapped them.
void NameTheMovementKeys(eng::Transform* group, int p) {
    // A null group gives a null player here, so the one check below covers both cases.
    eng::InputPlayer* player = group ? eng::Input::Player(p) : nullptr;
    const int axis = eng::Input::ActionId("AxisX");
    if (!player || axis < 0) return;
    std::vector<eng::ActionBinding> bindings;
    // The fighting maps are off while the menus have the keys: their bindings are read all the same.
    player->BindingsOf(axis, eng::ControllerType::Keyboard, false, bindings);
    std::string left, right;
    // The first named key of each direction wins, so further bindings of the same axis do not
    // change the hint. A pole other than Negative counts as right.
    for (const eng::ActionBinding& b : bindings) {
        std::string& name = b.pole == eng::Pole::Negative ? left : right;
        if (name.empty() && b.keyCode != eng::KeyCode::None) name = eng::KeyElementName(b.keyCode);
    }
    // With only one direction named the hint keeps its ordinary sentence rather than showing half
    // a pair. With "A" and "D" found, the new line begins "A / D: ".
    if (left.empty() || right.empty()) return;
    for (LocalizeTextMesh* hint : group->gameObject()->GetComponentsInChildren<LocalizeTextMesh>(true)) {
        if (hint->sentenceID != kKeyboardHint) continue;
        eng::TextMesh* text = hint->gameObject()->GetComponent<eng::TextMesh>();
        if (!text) continue;
        // The line is this player's now: its sentence must not write over it when the hint wakes up.
        hint->SetEnabled(false);
        text->SetText(left + " / " + right + ": " + Localization::GetSentence("MENU_CHOOSE_A_HERO"));
    }
}

}  // namespace

// ---- arrow ----

void CharacterSelectorArrow::SetValue(int value) {
    SetActive(selectedArrow, value != 0);
    for (const auto& c : centerArrows) SetActive(c, value == 0);
}

// ---- information panel ----

void CharacterSelectorCharacterInfo::Awake() {
    // An animated panel starts at its hidden place, so that the first Show has somewhere to slide
    // in from. A panel without animation stays where the scene put it.
    if (!animate) return;
    for (const auto* r : {&keyboardRoot, &gamePadRoot, &bgRoot})
        if (eng::Transform* t = r->Get()) t->SetLocalPosition(hidePosition);
}

// Slides the children to the same x with a growing duration, so that they arrive one after
// another: 0.2 s for the first, 0.3 s for the second, 0.4 s for the third. Each keeps its height,
// while its depth is set to 0.
void CharacterSelectorCharacterInfo::SlideChildren(eng::Transform* root, float x) {
    if (!root) return;
    float duration = 0.2f;
    for (eng::Transform* child : root->children()) {
        const eng::Vec3 p = child->localPosition();
        eng::Tweens::LocalMove(child, {x, p.y, 0.0f}, duration);
        duration += 0.1f;
    }
}

// UpdatePanels calls this on every frame the hero is taken, so an unchanged player must return at
// once; otherwise the slides and effects would start again each frame. A change of player on a
// visible panel does pass, and redraws it for the new one.
void CharacterSelectorCharacterInfo::Show(int p, bool forceRefresh) {
    if (!forceRefresh && visible && p == playerIndex) return;
    if (animate)
        if (eng::Transform* bg = bgRoot.Get()) eng::Tweens::LocalMove(bg, {}, 0.25f);
    // All the groups go off before one is chosen, because the player taking the hero may use
    // another device than the one before.
    for (const auto* r : {&gamePadRoot, &keyboardRoot, &joyconRoot})
        if (eng::Transform* t = r->Get()) t->gameObject()->SetActive(false);

    // Touch mode shows the keyboard group; with pads, the group of the player's last device.
    bool keyboard = false;
    if (CharacterSelector* s = gameObject()->GetComponentInParent<CharacterSelector>(); s && !s->gamepadMode)
        keyboard = true;
    else if (eng::InputPlayer* ip = eng::Input::Player(p))
        keyboard = ip->lastActiveController() && ip->lastActiveController()->type() == eng::ControllerType::Keyboard;
    // A player without an input object or a last active controller falls to the pad group.
    eng::Transform* group = keyboard ? keyboardRoot.Get() : gamePadRoot.Get();
    if (group) {
        group->gameObject()->SetActive(true);
        if (keyboard) NameTheMovementKeys(group, p);
        SetUpPrompts(group, p);
        if (animate) {
            eng::Tweens::LocalMove(group, {}, 0.5f);
            // Hide sends the children of both groups away, so both sets are brought back here,
            // whichever group is the one shown.
            SlideChildren(gamePadRoot.Get(), 0.0f);
            SlideChildren(keyboardRoot.Get(), 0.0f);
        }
    }
    if (eng::Transform* pads = gamePadRoot.Get()) {
        const eng::Color orange{1.0f, 0.5f, 0.0f, 1.0f};
        // Each effect gets a later value than the one before it, so they ripple across the pad:
        // the flashes get 0, 0.2, 0.4 and the pulses 0.1, 0.2, 0.3. With the pad group switched
        // off above, its children are inactive.
        int k = 0;
        for (GUIFX* fx : pads->gameObject()->GetComponentsInChildren<GUIFX>(false)) {
            fx->FX_Enter_FLASH(orange, 0.2f * float(k), 1.0f);
            fx->FX_Enter_PULSE(orange, 0.1f * float(k + 1), 1.0f);
            ++k;
        }
    }
    visible = true;
    playerIndex = p;
    if (changeBGColor)
        if (eng::Renderer* bg = bgSprite.Get())
            if (eng::Material* m = bg->material()) m->SetColor(p == 0 ? P1COLOR : P2COLOR);
}

// The prompts of the group shown draw the controls of whoever holds the panel's hero now. Only that group
// is set up: a key prompt asked for a player who has no keys would remove itself, and be missing when a
// keyboard player takes the hero later. The pad glyphs stay whether or not a pad is in use.
void CharacterSelectorCharacterInfo::SetUpPrompts(eng::Transform* group, int p) {
    if (!group) return;
    eng::GameObject* root = group->gameObject();
    for (GamepadButtonIcon* icon : root->GetComponentsInChildren<GamepadButtonIcon>(true)) {
        // The player and the keep-the-glyph flag are set before Initialize, so that it already
        // works with them.
        icon->playerIndex = p;
        icon->destroyIcons = false;
        icon->Initialize();
    }
    for (KeyboardButtonIcon* icon : root->GetComponentsInChildren<KeyboardButtonIcon>(true)) {
        icon->playerID = p;  // its own first start draws for the same player
        icon->Initialize(p);
    }
    for (KeyboardAxisIcon* icon : root->GetComponentsInChildren<KeyboardAxisIcon>(true)) icon->Initialize(p);
}

void CharacterSelectorCharacterInfo::Hide(int p) {
    // The counterpart of the check in Show: a panel already hidden for this player is left alone,
    // since UpdatePanels asks again every frame. A visible panel is hidden whichever player is
    // passed.
    if (!visible && p == playerIndex) return;
    if (animate) {
        if (eng::Transform* bg = bgRoot.Get()) eng::Tweens::LocalMove(bg, hidePosition, 0.25f);
        for (const auto* r : {&gamePadRoot, &keyboardRoot})
            if (eng::Transform* t = r->Get()) {
                eng::Tweens::LocalMove(t, hidePosition, 0.5f);
                SlideChildren(t, hidePosition.x);
            }
    }
    visible = false;
    playerIndex = p;
    UnPulse();
}

// Plays the confirm effect on the panel: a detached copy of the background grows and fades while
// the background itself gets a blinking border and a light flash. UnPulse takes it all back.
// Without a background sprite nothing happens.
void CharacterSelectorCharacterInfo::Pulse() {
    eng::Renderer* bg = bgSprite.Get();
    if (!bg) return;
    // One copy at a time: pulseGO is the only handle kept, and a copy replaced without being
    // destroyed could no longer be removed by UnPulse.
    if (eng::GameObject* old = pulseGO.Get()) eng::Destroy(old);
    eng::Transform* bgT = bg->transform();
    // The copy starts as a child of the background, so that a zero offset and unit scale line it
    // up with it, and is then detached to grow by itself. It is made before the border and flash
    // are set below.
    eng::GameObject* copy = eng::Instantiate(bg->gameObject(), bgT);
    if (copy) {
        copy->transform()->SetLocalPosition({0.0f, 0.0f, 1.58f});
        copy->transform()->SetLocalScale({1, 1, 1});
        copy->transform()->SetParent(nullptr, true);
        pulseGO = copy;
        eng::Tweens::Scale(copy->transform(), 60.0f, 0.75f);
        if (auto* r = copy->GetComponent<eng::Renderer>()) {
            eng::Material* m = r->material();
            const eng::Color c = bg->material()->color() * 2.0f;
            m->SetColor(c);
            // The tween can outlive the copy, which UnPulse or another Pulse may destroy within
            // its 1.25 s. The lambdas therefore hold a Ref and test it on each call instead of
            // keeping a raw pointer.
            eng::Ref<eng::Renderer> rr = r;
            eng::Tweens::Alpha(
                rr, [rr] { return rr ? rr->material()->GetColor("_Color") : eng::Color::clear(); },
                [rr](const eng::Color& v) {
                    if (rr) rr->material()->SetColor(v);
                },
                0.0f, 1.25f);
        }
    }
    eng::Material* m = bg->material();
    const eng::Color c = m->GetColor("_Color");
    m->SetFloat("_OuterBorder", 1.0f);
    m->SetColor("_BorderColor", c * 4.0f);
    m->SetColor("_FlashColor", {1, 1, 1, 0.05f});
    eng::Ref<eng::Renderer> rb = bg;
    eng::Tweens::To<eng::Color>(
        rb, [rb] { return rb ? rb->material()->GetColor("_FlashColor1", eng::Color::clear()) : eng::Color::clear(); },
        [rb](const eng::Color& v) {
            if (rb) rb->material()->SetColor("_FlashColor1", v);
        },
        eng::Color{1, 1, 1, 0.1f}, 0.5f);
    StartRoutine(BlinkBorder());
}

// Six steps of 0.05 s: the border is off in the second and the fifth, and stays on after 0.3 s
// until UnPulse clears it. The sprite is fetched again at each step, as it may be gone after a
// wait.
eng::Routine CharacterSelectorCharacterInfo::BlinkBorder() {
    for (float v : {1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f}) {
        if (eng::Renderer* bg = bgSprite.Get()) bg->material()->SetFloat("_OuterBorder", v);
        co_await eng::Seconds(0.05f);
    }
}

void CharacterSelectorCharacterInfo::UnPulse() {
    if (eng::GameObject* old = pulseGO.Get()) eng::Destroy(old);
    pulseGO = nullptr;
    // The blink has to stop before the border is cleared, or its next step could switch the border
    // on again.
    StopAllRoutines();
    eng::Renderer* bg = bgSprite.Get();
    if (!bg) return;
    eng::Material* m = bg->material();
    m->SetFloat("_OuterBorder", 0.0f);
    m->SetFloat("_InnerBorder", 0.0f);
    m->SetColor("_BorderColor", eng::Color::clear());
    m->SetColor("_FlashColor", eng::Color::clear());
    m->SetColor("_FlashColor1", eng::Color::clear());
}

// ---- one player's choice ----

CharacterSelector::PlayerAssignmentState& CharacterSelector::PlayerAssignmentState::other() const {
    // Needs both assignments, which exist only once Start has made them.
    return *manager->playersAssignment[size_t(otherPlayerIndex())];
}

// One player's input step for the frame. A push counts once: taking it moves to LISTEN_NO_INPUT,
// and only a centred stick returns to LISTEN_INPUT, so a held stick cannot run from one hero to
// the other. From -1, a first push right gives 0, and after a release a second one gives 1.
void CharacterSelector::PlayerAssignmentState::Listen() {
    const float stick = manager->ReadStick(index);
    switch (state) {
        case STATE::LOCK:
            // In the locked state a player can still step in by moving the stick in either
            // direction; the direction does not choose the hero.
            if (stick != 0.0f) AutoAssign();
            return;
        case STATE::LISTEN_NO_INPUT:
            if (stick == 0.0f) state = STATE::LISTEN_INPUT;
            return;
        case STATE::LISTEN_INPUT: break;
    }
    // Confirm is read only while the stick is centred, so a push and a confirm in the same frame
    // count as the push. In touch mode the confirm comes through the MobileConfirm handlers
    // instead.
    if (stick == 0.0f) {
        if (manager->gamepadMode && manager->ReadConfirm(index)) manager->hClickOnConfirm();
        return;
    }
    // A tap has no release that would bring the value back to 0, so it is cleared as it is used.
    // The next frame then reads 0 and the player listens again.
    if (!manager->gamepadMode) manager->mobileCharSelection = 0.0f;
    oldValue = value;
    // Only the sign of the push counts: 0.3 and 1.0 both move one step.
    const int d = stick >= 0.0f ? 1 : -1;
    // With a stick, a push away from a hero comes back to the centre first; a touch picks at once.
    value = manager->gamepadMode ? std::clamp(value + d, -1, 1) : d;
    state = STATE::LISTEN_NO_INPUT;
    PlayerAssignmentState& o = other();
    // Two players cannot hold the same hero, and the newcomer wins. If player 0 is on 1 and player
    // 1 moves from 0 to 1, player 0 is turned over to -1 and its new hero flashes too. The centre
    // is exempt, as both may stand there.
    if (value != 0 && value == o.value) {
        o.value = -o.value;
        o.FlashCharacter();
    }
    // Pushing further towards a hero already held is clamped to the same value and so gives no
    // flash or sound.
    if (value != oldValue && value != 0) FlashCharacter();
}

void CharacterSelector::PlayerAssignmentState::AutoAssign() {
    // Takes the hero the other player does not have: 1 when the other is on -1, and -1 when the
    // other is on 1 or still at the centre. During the countdown this happens without flash or
    // sound.
    value = other().value == -1 ? 1 : -1;
    if (!manager->countDownFlag()) FlashCharacter();
}

// Expects a value of -1 or 1; anything but -1 would flash orvanel, so callers rule out 0 first.
void CharacterSelector::PlayerAssignmentState::FlashCharacter() {
    eng::Ref<eng::Renderer> target = value == -1 ? manager->quabRenderer : manager->orvanelRenderer;
    eng::Component* host = manager->Arrow(index);
    if (!host) host = manager;
    // The flash runs on the player's own arrow so that a new one can stop the last without
    // touching the other player's. On the manager, stopping every routine would end the countdown
    // as well, so there the old flash is left to run out.
    if (host != manager) host->StopAllRoutines();
    if (target) host->StartRoutine(FlashCharacterDo(target, PlayerColor(index)));
    eng::Audio::PlayOneShot("event:/UI/Confirm", CameraPosition());
}

eng::Routine CharacterSelector::PlayerAssignmentState::FlashCharacterDo(eng::Ref<eng::Renderer> renderer,
                                                                        eng::Color color) {
    if (!renderer) co_return;
    renderer->material()->SetFloat("_HpFlash", 0.0f);
    renderer->material()->SetColor("_FXColor", eng::Color::clear());
    renderer->material()->SetColor("_FXColor", color);
    float t = 0.0f;
    // Rises by 4 per second and passes 1.1 after about 0.28 s. The renderer is tested again after
    // each wait, since it can be destroyed between frames.
    while (t <= 1.1f) {
        if (!renderer) co_return;
        renderer->material()->SetFloat("_HpFlash", t);
        t += 4.0f * eng::Time::Delta();
        co_await eng::NextFrame;
    }
    if (renderer) renderer->material()->SetFloat("_HpFlash", 0.0f);
}

// ---- the screen ----

void CharacterSelector::Start() {
    if (MainMenu* m = MainMenu::instance()) gamepadMode = m->MobileControllerConnected();
    // Touch mode has a single human player, so the second arrow is not needed.
    if (!gamepadMode)
        if (CharacterSelectorArrow* a = Arrow(1)) a->gameObject()->SetActive(false);
    // The remapped keys have to be in place before ShowKeyboardHints reads the bindings, or the
    // hints would name the old keys.
    if (KeyboardRemap* remap = KeyboardRemap::instance()) {
        remap->Apply(0, false);
        remap->Apply(1, false);
    }
    playersAssignment[0] = std::make_unique<PlayerAssignmentState>(0, this);
    playersAssignment[1] = std::make_unique<PlayerAssignmentState>(1, this);
    for (eng::InputPlayer* p : eng::Input::Players()) GUIManager::EnableMenuInputs(p);
    ShowKeyboardHints();
    startTime_ = float(eng::Time::Now());
    // Set last, because Update and the click handlers use the assignments without a null check
    // once this is true.
    started_ = true;
}

// With the keyboard alone, each player's hint names that player's movement keys until they choose; the
// screen shows again with nobody chosen, so the hints come back with it.
void CharacterSelector::ShowKeyboardHints() {
    std::vector<eng::Controller*> joysticks;
    eng::Input::Joysticks(joysticks);
    // One connected joystick is enough to hide both hints, even if a player is on the keyboard.
    const bool keyboardOnly = joysticks.empty();
    for (int p : {0, 1}) {
        eng::GameObject* hint = (p == 0 ? keybMoveP1 : keybMoveP2).Get();
        if (!hint) continue;
        hint->SetActive(keyboardOnly);
        if (keyboardOnly) NameTheMovementKeys(hint->transform(), p);
    }
}

CharacterSelectorArrow* CharacterSelector::Arrow(int index) const {
    // A negative index turns into a very large size_t and fails the same bounds check, so it
    // yields null too.
    return size_t(index) < playerArrows.size() ? playerArrows[size_t(index)].Get() : nullptr;
}

// Gives the player's horizontal push, 0 meaning none. In touch mode only player 0 has one, set by
// the tap handlers. Otherwise the last used controller decides which axis is read, and before any
// has been used the first joystick assigned to the player stands in.
float CharacterSelector::ReadStick(int index) {
    if (!gamepadMode) return index == 0 ? mobileCharSelection : 0.0f;
    eng::InputPlayer* p = eng::Input::Player(index);
    if (!p) return 0.0f;
    eng::Controller* c = p->lastActiveController();
    if (!c) {
        std::vector<eng::Controller*> js;
        p->Joysticks(js);
        if (!js.empty()) c = js.front();
    }
    // When player 0's controller turns out to be a sensor, the controller last used anywhere is
    // given to that player instead. If that is the same device, or there is none, nothing changes.
    if (index == 0 && c && IsFingerprintSensor(c->name()))
        if (eng::Controller* last = eng::Input::LastActiveController(); last && last != c) {
            p->AddController(last, true);
            c = last;
        }
    // Keyboard players are read through the movement axis, the same one NameTheMovementKeys takes
    // its key names from, so that the keys in the hint are the ones that work here.
    if (c && c->type() == eng::ControllerType::Keyboard) return p->GetAxis("AxisX");
    return p->GetAxis("Menu_AxisX");
}

void CharacterSelector::OnEnable() {
    shownFrame_ = eng::Time::Frame();
    // The first showing has its hints from Start, once the players' keys are in place.
    if (started_) ShowKeyboardHints();
}

bool CharacterSelector::ReadConfirm(int index) {
    // The level board opens this screen on its confirm press, which may be an attack button too: that
    // press chose the level, not the heroes.
    if (eng::Time::Frame() == shownFrame_) return false;
    eng::InputPlayer* p = eng::Input::Player(index);
    return p && (p->GetButtonDown("Attack0") || p->GetButtonDown("Attack1"));
}

// Eases the arrow towards the place its player's value stands for. With no place assigned it stays
// put, but still switches between its selected and centre looks.
void CharacterSelector::MoveArrow(int index) {
    CharacterSelectorArrow* arrow = Arrow(index);
    if (!arrow) return;
    const int value = playersAssignment[size_t(index)]->value;
    eng::GameObject* target = value == -1                        ? quabPH.Get()
                              : value == 1                       ? orvanelPH.Get()
                              : size_t(index) < centerPHs.size() ? centerPHs[size_t(index)].Get()
                                                                 : nullptr;
    if (target) {
        eng::Transform* t = arrow->transform();
        // The share of the remaining distance covered this frame: about a third at 60 frames per
        // second. From 0.05 s per frame upwards it is clamped to 1, so a slow frame lands on the
        // target instead of overshooting it.
        const float k = std::clamp(eng::Time::Delta() * 20.0f, 0.0f, 1.0f);
        t->SetPosition(t->position() + (target->transform()->position() - t->position()) * k);
    }
    arrow->SetValue(value);
}

// Keeps the menu open exactly while someone has a hero and no countdown runs. The object's active
// flag tells whether it is open already, so opening and focusing happen on the change alone;
// focusing every frame would pull the selection back from wherever the player moved it.
void CharacterSelector::UpdateMenu() {
    GUIContainer* m = menu.Get();
    if (!m) return;
    const bool nobody = playersAssignment[0]->value == 0 && playersAssignment[1]->value == 0;
    if (nobody || countDownFlag_) {
        if (m->gameObject()->activeSelf()) m->Close(true);
        return;
    }
    if (m->gameObject()->activeSelf()) return;
    m->Open();
    if (!gamepadMode) return;
    // A pad needs an element to start from. One pass over the entries keeps the one that
    // CompareMeY puts first.
    GUISelectableElement* top = nullptr;
    for (GUISelectableElement* e : m->gameObject()->GetComponentsInChildren<GUISelectableElement>(false))
        if (!top || GUISelectableElement::CompareMeY(e, top)) top = e;
    if (top) GUIManager::instance()->SelectElement(top);
}

void CharacterSelector::UpdatePanels() {
    const int v0 = playersAssignment[0]->value;
    const int v1 = playersAssignment[1]->value;
    for (int hero : {-1, 1}) {
        CharacterSelectorCharacterInfo* info = hero == -1 ? quabInfo.Get() : orvanelInfo.Get();
        if (!info) continue;
        // Player 0 is tested first for the panel's owner. The free panel is always hidden for
        // player 1, whoever had it, so that from the second frame on Hide meets the same index and
        // returns early.
        if (v0 == hero || v1 == hero) info->Show(v0 == hero ? 0 : 1, false);
        else info->Hide(1);
    }
}

void CharacterSelector::Update() {
    if (!started_) return;
    for (int i = 0; i < 2; ++i) {
        if (i == 1 && !gamepadMode) break;
        // Player 0 goes first, which settles a tie: if both push right from the centre in one
        // frame, player 0 takes 1, then player 1 takes 1 and turns player 0 over to -1.
        playersAssignment[size_t(i)]->Listen();
        MoveArrow(i);
    }
    if (!gamepadMode) MoveArrow(1);
    UpdateMenu();
    UpdatePanels();
    std::vector<eng::Controller*> joysticks;
    eng::Input::Joysticks(joysticks);
    // Hints are dropped here one player at a time, as each chooses; ShowKeyboardHints brings them
    // back when the screen is enabled again.
    if (joysticks.empty()) {
        if (playersAssignment[0]->value != 0) SetActive(keybMoveP1, false);
        if (playersAssignment[1]->value != 0) SetActive(keybMoveP2, false);
    }
    if (eng::BloomEffect* b = bloom.Get())
        b->threshold = 0.6f + 0.1f * std::cos(3.0f * (float(eng::Time::Now()) - startTime_));
    const int v0 = playersAssignment[0]->value;
    const int v1 = playersAssignment[1]->value;
    SetActive(nameText_quab, v0 == -1 || v1 == -1);
    SetActive(nameText_orvanel, v0 == 1 || v1 == 1);
}

// Starts the countdown from either the pad button or the menu. No choice is demanded at this
// point: heroes nobody took are dealt out when the countdown ends.
void CharacterSelector::hClickOnConfirm() {
    // The attack button and the menu's confirm can both land in one frame: one countdown is enough.
    if (countDownFlag_ || !started_) return;
    if (GUIContainer* m = menu.Get()) m->Close(true);
    // From here on UpdateMenu keeps the menu closed, and hClickOnBack cancels the countdown
    // instead of leaving the screen.
    countDownFlag_ = true;
    playersAssignment[0]->Lock();
    playersAssignment[1]->Lock();
    StartRoutine(CountDown());
    if (CharacterSelectorCharacterInfo* i = quabInfo.Get()) i->Pulse();
    if (CharacterSelectorCharacterInfo* i = orvanelInfo.Get()) i->Pulse();
    eng::Audio::PlayOneShot("event:/UI/NewGame", CameraPosition());
    SetActive(confirmHintButton, false);
}

// Waits 0.5 s, then shows five captions for 0.5 s each, 4 to 1 and the READY sentence, so the
// level load begins about 3 s after confirming. The waits do not depend on the caption, so a
// screen without one takes just as long.
eng::Routine CharacterSelector::CountDown() {
    co_await eng::Seconds(0.5f);
    struct Step {
        const char* text;
        float scale;
    };
    for (const Step& s : {Step{"4", 30}, Step{"3", 27}, Step{"2", 24}, Step{"1", 20}, Step{nullptr, 18}}) {
        if (eng::TextMesh* t = countDown.Get()) {
            // The scale of 30 belongs to the first step alone and so marks it; changing that
            // number in the table means changing it here as well.
            if (s.scale == 30) t->gameObject()->SetActive(true);
            t->SetText(s.text ? std::string(s.text) : Localization::GetSentence("READY"));
            t->transform()->SetLocalScale({0, 0, 0});
            eng::Tweens::Scale(t->transform(), s.scale, 0.25f);
            // Called after the text is set, so that the copy carries the new caption and not the
            // last one.
            CountDownPulse();
        }
        co_await eng::Seconds(0.5f);
    }
    AssignPlayersAndLoadTheGame();
}

void CharacterSelector::CountDownPulse() {
    eng::TextMesh* caption = countDown.Get();
    if (!caption) return;
    if (eng::GameObject* old = pulseGO.Get()) eng::Destroy(old);
    eng::Transform* ct = caption->transform();
    // The copy becomes a sibling of the caption, not a child, so the caption's own growth does not
    // scale it a second time.
    eng::GameObject* copy = eng::Instantiate(caption->gameObject(), ct->parent());
    if (!copy) return;
    copy->transform()->SetLocalPosition(ct->localPosition() + eng::Vec3{0, 0, 1.58f});
    copy->transform()->SetLocalScale(ct->localScale() * 0.2f);
    pulseGO = copy;
    // Grows for 0.75 s and fades for 1.4 s, while the next caption replaces the copy after 0.5 s.
    // The fade therefore often outlasts its text, which is why its lambdas test the Ref.
    eng::Tweens::Scale(copy->transform(), 60.0f, 0.75f);
    if (auto* text = copy->GetComponent<eng::TextMesh>()) {
        eng::Ref<eng::TextMesh> t = text;
        eng::Tweens::To<eng::Color>(
            t, [t] { return t ? t->color() : eng::Color::clear(); },
            [t](const eng::Color& c) {
                if (t) t->SetColor(c);
            },
            eng::Color::clear(), 1.4f);
    }
}

// Turns the two values into player slots and loads the level. Each player with a hero joins as a
// human, and each one left at the centre becomes a CPU.
void CharacterSelector::AssignPlayersAndLoadTheGame() {
    using C = Player::CONTROLLER;
    using H = Player::CHARACTER;
    // Both slots are reset in a loop of their own, so that the first Join does not run while the
    // other slot still has its earlier hero. The user bound to each slot is kept.
    for (int i = 0; i < 2; ++i) {
        Player& p = PlayerManager::player(i);
        p.Bind(p.user, C::CPU, H::AUTO);
    }
    for (int i = 0; i < 2; ++i) {
        const int mine = playersAssignment[size_t(i)]->value;
        const int theirs = playersAssignment[size_t(1 - i)]->value;
        if (mine != 0) {
            PlayerManager::Join(i, C::HUMAN, mine < 0 ? H::QUAB : H::ORVANEL);
            // Two players on one keyboard: the first plays its default keys, the second the alternative ones.
            eng::InputPlayer* in = eng::Input::Player(i);
            Player& p = PlayerManager::player(i);
            // Only an unset map is filled in, so a map chosen before is respected.
            if (in && in->hasKeyboard() && p.keyboardMap == Player::KEYBOARDMAP::NONE)
                p.keyboardMap = i == 0 ? Player::KEYBOARDMAP::DEFAULT : Player::KEYBOARDMAP::ALTERNATIVE;
            continue;
        }
        // The CPU takes whichever hero the other player left: with player 0 on orvanel (1), player
        // 1's CPU gets quab. If nobody chose, player 0's slot gets quab and player 1's gets
        // orvanel, so the two always differ.
        const H hero = theirs < 0 ? H::ORVANEL : theirs > 0 ? H::QUAB : (i == 0 ? H::QUAB : H::ORVANEL);
        PlayerManager::Join(i, C::CPU, hero);
    }
    if (nextLevelName.empty()) {
        eng::Log::Error("Hero selection has no level to load");
        return;
    }
    Main::LoadLevelWithLoading(nextLevelName, true);
}

// Does one of two things. With no countdown it returns to the main menu and clears both choices,
// so that the screen opens next time with nobody chosen. During a countdown it stays on the
// screen, keeps the choices and only calls the countdown off.
void CharacterSelector::hClickOnBack() {
    if (!started_) return;
    if (!countDownFlag_) {
        if (MainMenu* m = MainMenu::instance()) m->hBackFromCharacterSelector();
        playersAssignment[0]->value = 0;
        playersAssignment[1]->value = 0;
        return;
    }
    if (eng::TextMesh* t = countDown.Get()) t->gameObject()->SetActive(false);
    playersAssignment[0]->UnLock();
    playersAssignment[1]->UnLock();
    // Cleared along with opening the menu, because UpdateMenu closes an open menu while this flag
    // is set.
    countDownFlag_ = false;
    if (GUIContainer* m = menu.Get()) {
        m->Open();
        menuOpen_ = true;
    }
    // Ends the countdown routine before it can reach the level load. The panels run their border
    // blinks on themselves, so each has to be stopped through its own UnPulse.
    StopAllRoutines();
    if (CharacterSelectorCharacterInfo* i = quabInfo.Get()) i->UnPulse();
    if (CharacterSelectorCharacterInfo* i = orvanelInfo.Get()) i->UnPulse();
    if (eng::Transform* parent = transform()->parent()) eng::Tweens::Scale(parent, 1.0f, 0.7f);
    SetActive(confirmHintButton, true);
}

// Only leaves the pick for the next Listen to collect, so touch goes through the same path as a
// stick, with the flash included.
void CharacterSelector::MobileSelectQuab() {
    if (!gamepadMode) mobileCharSelection = -1.0f;
}
void CharacterSelector::MobileSelectOrvanel() {
    if (!gamepadMode) mobileCharSelection = 1.0f;
}
// Tapping a hero confirms only if it is the one player 0 already holds. The null test covers a tap
// that comes before Start has made the assignments.
void CharacterSelector::MobileConfirmQuab() {
    if (!gamepadMode && playersAssignment[0] && playersAssignment[0]->value == -1) hClickOnConfirm();
}
void CharacterSelector::MobileConfirmOrvanel() {
    if (!gamepadMode && playersAssignment[0] && playersAssignment[0]->value == 1) hClickOnConfirm();
}

// Registered during static initialisation, under strings that are separate from the C++ names:
// renaming a member does not rename its entry, and lookups by string depend on the text given
// here.
static const auto kRegArrow = eng::Register<CharacterSelectorArrow, eng::Component>("CharacterSelectorArrow")
                                  .Field("selectedArrow", &CharacterSelectorArrow::selectedArrow)
                                  .Field("centerArrows", &CharacterSelectorArrow::centerArrows);

static const auto kRegInfo =
    eng::Register<CharacterSelectorCharacterInfo, eng::Component>("CharacterSelectorCharacterInfo")
        .Field("bgRoot", &CharacterSelectorCharacterInfo::bgRoot)
        .Field("gamePadRoot", &CharacterSelectorCharacterInfo::gamePadRoot)
        .Field("keyboardRoot", &CharacterSelectorCharacterInfo::keyboardRoot)
        .Field("joyconRoot", &CharacterSelectorCharacterInfo::joyconRoot)
        .Field("mobileRoot", &CharacterSelectorCharacterInfo::mobileRoot)
        .Field("cabRoot", &CharacterSelectorCharacterInfo::cabRoot)
        .Field("cabJoystick", &CharacterSelectorCharacterInfo::cabJoystick)
        .Field("hidePosition", &CharacterSelectorCharacterInfo::hidePosition)
        .Field("bgSprite", &CharacterSelectorCharacterInfo::bgSprite)
        .Field("animate", &CharacterSelectorCharacterInfo::animate)
        .Field("changeBGColor", &CharacterSelectorCharacterInfo::changeBGColor)
        .Method("Pulse", &CharacterSelectorCharacterInfo::Pulse)
        .Method("UnPulse", &CharacterSelectorCharacterInfo::UnPulse);

// The handlers are registered as methods next to the fields, so that they can be reached by name
// as well as from code.
static const auto kReg = eng::Register<CharacterSelector, eng::Component>("CharacterSelector")
                             .Field("quabPH", &CharacterSelector::quabPH)
                             .Field("orvanelPH", &CharacterSelector::orvanelPH)
                             .Field("centerPHs", &CharacterSelector::centerPHs)
                             .Field("playerArrows", &CharacterSelector::playerArrows)
                             .Field("nameText_quab", &CharacterSelector::nameText_quab)
                             .Field("nameText_orvanel", &CharacterSelector::nameText_orvanel)
                             .Field("quabRenderer", &CharacterSelector::quabRenderer)
                             .Field("orvanelRenderer", &CharacterSelector::orvanelRenderer)
                             .Field("menu", &CharacterSelector::menu)
                             .Field("countDown", &CharacterSelector::countDown)
                             .Field("quabInfo", &CharacterSelector::quabInfo)
                             .Field("orvanelInfo", &CharacterSelector::orvanelInfo)
                             .Field("keybMoveP1", &CharacterSelector::keybMoveP1)
                             .Field("keybMoveP2", &CharacterSelector::keybMoveP2)
                             .Field("bloom", &CharacterSelector::bloom)
                             .Field("confirmHintButton", &CharacterSelector::confirmHintButton)
                             .Method("hClickOnConfirm", &CharacterSelector::hClickOnConfirm)
                             .Method("hClickOnBack", &CharacterSelector::hClickOnBack)
                             .Method("MobileSelectQuab", &CharacterSelector::MobileSelectQuab)
                             .Method("MobileSelectOrvanel", &CharacterSelector::MobileSelectOrvanel)
                             .Method("MobileConfirmQuab", &CharacterSelector::MobileConfirmQuab)
                             .Method("MobileConfirmOrvanel", &CharacterSelector::MobileConfirmOrvanel)
                             .Method("AssignPlayersAndLoadTheGame", &CharacterSelector::AssignPlayersAndLoadTheGame);

}  // namespace zot
