/*
 * Places button prompts in the world, over a HUD panel or at a screen position, and draws each
 * with the control its player has bound. The Show overloads choose the place and the character,
 * FindButtonAndSetLook asks that character's input for the button, and ChooseLook turns the answer
 * into a sprite, clip, tint and label. LateUpdate then keeps the prompt on the panel or element it
 * was given. The two row classes spread several such prompts side by side through ShowRow, and the
 * psychic row also shakes and reddens its first prompt while its attack reports an error cooldown.
 */
#include "game/ui/prompts/HUDButtonHint.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/Game.h"
#include "game/core/GameElements.h"
#include "game/core/Utils.h"
#include "game/fx/ZotGFXS.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDPlayer.h"
#include "game/ui/prompts/HintManager.h"
#include "game/ui/prompts/PromptSprites.h"

namespace zot {
namespace {

// Null when either the animator or its renderer is missing, so callers test only the result.
eng::SpriteRendererBase* SpriteOf(eng::SpriteAnimator* a) {
    return a ? a->gameObject()->GetComponent<eng::SpriteRendererBase>() : nullptr;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: toupper is undefined for negative values other than EOF,
    // which a plain char may hold.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The player input that drives a character, when a human does.
Input_PLAYER* PlayerInputOf(Character* c) {
    if (!c || !c->commander.Get() || !c->commander->isHuman()) return nullptr;
    // The cast gives null for any other kind of input, so one null check covers no character, no
    // commander, no human and no player input.
    return dynamic_cast<Input_PLAYER*>(c->commander->input());
}

}  // namespace

// Decides the look without touching any object. Touch play wins over the cabinet, and the cabinet
// over the device type, which matters only when both flags are off.
PromptLook ChooseLook(bool touch, bool cab, eng::ControllerType type, std::string_view buttonName,
                      std::string_view actionName, int playerID) {
    PromptLook look;
    if (touch) {
        look.sprite = PromptLook::Sprite::KEY;
        look.clip = "cabSmall";
        if (!actionName.empty()) {
            look.tint = true;
            look.color = Game::GetMobileColor(actionName);
        }
        // The label is left empty on purpose here: writing it wipes a key name from an earlier
        // look.
        look.setLabel = true;
        return look;
    }
    if (cab) {
        auto [color, label] = Game::GetActionCabBtn(actionName, playerID);
        look.sprite = PromptLook::Sprite::KEY;
        look.clip = "cabSmall";
        look.tint = true;
        look.color = color;
        look.setLabel = true;
        look.label = label;
        return look;
    }
    switch (type) {
        case eng::ControllerType::Joystick:
            look.sprite = PromptLook::Sprite::GAMEPAD;
            look.clip = ZotGFXS::GetButtonAnimationName(buttonName);
            break;
        case eng::ControllerType::Keyboard:
            look.sprite = PromptLook::Sprite::KEY;
            look.setLabel = true;
            look.label = KeyCapLabel(buttonName);
            // Measured on the label as drawn, not on the raw button name, so that the cap fits its
            // text: two characters take the small cap, three the long one.
            look.clip = look.label.size() < 3 ? "keybSmall" : "keybLong";
            break;
        default: break;
    }
    return look;
}

// ---- HUDButtonHint ----

bool HUDButtonHint::ElementPosition(eng::Component* element, eng::Vec3& out) {
    if (!element) return false;
    // A game element reports its own position, which need not be that of its transform; any other
    // component uses the transform.
    if (auto* ge = dynamic_cast<IGameElement*>(element)) {
        out = ge->GetPosition();
        return true;
    }
    out = element->transform()->position();
    return true;
}

void HUDButtonHint::Awake() {
    // The label's resting place, from which hKeyFrame measures each time.
    if (eng::TextMesh* t = keyboardTextMesh.Get()) _startPosText = t->transform()->localPosition();
    if (eng::SpriteAnimator* k = keyboardButton.Get())
        frameToken_ = k->onFrameEvent.Add(this, &HUDButtonHint::hKeyFrame);
}

void HUDButtonHint::Start() {
    // A zero vector means no position was asked for, so the prompt stays where the scene put it.
    if (!autoSetActionName.empty()) Show(eng::Vec3{}, autoSetActionName);
}

void HUDButtonHint::OnDestroy() {
    if (eng::SpriteAnimator* k = keyboardButton.Get()) k->onFrameEvent.Remove(frameToken_);
    // The hint manager may hold this prompt, so it is told to let go; the checks allow for a level
    // that is already gone.
    if (LevelManager::exists())
        if (LevelManager* lm = LevelManager::instance(); lm && lm->hintManager) lm->hintManager->Clear(this);
}

void HUDButtonHint::hKeyFrame(eng::SpriteAnimator*, const eng::SpriteClip*, int frame) {
    eng::TextMesh* t = keyboardTextMesh.Get();
    if (!t) return;
    eng::Vec3 p = _startPosText;
    // Frame 1 lowers the label with the key and any other frame puts it back. Starting from the
    // resting place keeps repeated presses from adding up.
    if (frame == 1) p.y -= offsetText;
    t->transform()->SetLocalPosition(p);
}

bool HUDButtonHint::visible() const { return gameObject()->activeSelf(); }

void HUDButtonHint::SetAnimationAccordingToActionButton(eng::ControllerType type, std::string_view buttonName,
                                                        std::string_view action, int playerID) {
    const PromptLook look = ChooseLook(Game::TouchPlay(), Game::IS_CAB, type, buttonName, action, playerID);
    // No look was chosen, so both buttons stay as they are.
    if (look.sprite == PromptLook::Sprite::UNCHANGED) return;
    const bool key = look.sprite == PromptLook::Sprite::KEY;
    // One of the two sprites is on at a time, switched before its clip is played.
    SetActive(keyboardButton.Get(), key);
    SetActive(gamepadButton.Get(), !key);
    eng::SpriteAnimator* anim = key ? keyboardButton.Get() : gamepadButton.Get();
    if (anim && !look.clip.empty()) anim->Play(look.clip);
    if (look.tint) {
        // A key without a sprite of its own tints the prompt's sprite instead.
        eng::SpriteRendererBase* s = SpriteOf(anim);
        if (!s) s = gameObject()->GetComponent<eng::SpriteRendererBase>();
        if (s) s->SetColor(look.color);
    }
    // _labelFontSize is passed along with each label so that SetKeyCapText can work from the same
    // stored size.
    if (look.setLabel) SetKeyCapText(keyboardTextMesh.Get(), look.label, _labelFontSize);
    // Must follow Play, which would set the clip moving again.
    if (stopAnimation && anim) anim->Stop();
}

bool HUDButtonHint::FindButtonAndSetLook(Character* who, std::string_view action) {
    const int actionId = eng::Input::ActionId(action);
    eng::ControllerType type = eng::ControllerType::Keyboard;
    std::string button;
    int playerID = 0;
    if (Input_PLAYER* in = PlayerInputOf(who)) {
        button = in->GetActionButton(actionId, type);
        if (eng::InputPlayer* p = in->inputPlayer()) playerID = p->id();
    } else {
        // Also the case for a character that the computer plays.
        return false;  // no input: the prompt keeps its look
    }
    SetAnimationAccordingToActionButton(type, button, action, playerID);
    return true;
}

void HUDButtonHint::Show(Character* who, eng::Component* gameElement, std::string_view action,
                         const eng::Vec3& offset) {
    _gameElement = gameElement;
    _offset = offset;
    // Kept apart from the reference, which is null both when no element was given and when the
    // element has since been destroyed. LateUpdate needs to tell these apart.
    followsElement_ = gameElement != nullptr;
    character = who;
    actionName = std::string(action);
    eng::Vec3 pos;
    // Without an element there is nowhere to put the prompt, so it is hidden.
    if (!ElementPosition(gameElement, pos)) {
        Hide();
        return;
    }
    transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(pos + offset));
    gameObject()->SetActive(true);
    // With no action to look up, the pad sprite shows its generic clip, whatever device the player
    // uses.
    if (action.empty()) {
        SetActive(keyboardButton.Get(), false);
        SetActive(gamepadButton.Get(), true);
        if (eng::SpriteAnimator* g = gamepadButton.Get()) g->Play("Generic");
        return;
    }
    FindButtonAndSetLook(who, action);
}

void HUDButtonHint::Show(Character* who, std::string_view action, const eng::Vec3& offset, bool syncPosition) {
    character = who;
    actionName = std::string(action);
    // Looks for the HUD panel of this character. The prompt is not moved here: LateUpdate places
    // it from _transform and _offset on each frame.
    for (HUDPlayer* p : eng::World::FindAll<HUDPlayer>()) {
        HUDCharacter* panel = p->hudCharacter.Get();
        if (!panel || panel->character.Get() != who) continue;
        if (syncPosition) {
            _offset = offset;
            _transform = panel->transform();
        }
        break;
    }
    Input_PLAYER* in = PlayerInputOf(who);
    // No input at all hides the prompt. An input that is not a human player's passes this test,
    // and the prompt is shown with the look it had.
    if (!who || !who->commander.Get() || !who->commander->input()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (action.empty() || !in) return;
    // The touch controls carry only the four pad buttons; other actions keep the look they had.
    if (Game::TouchPlay()) {
        // Compared in capitals, so "Grab" and "GRAB" both pass.
        const std::string up = Upper(action);
        if (up != "ATTACK0" && up != "ATTACK1" && up != "GRAB" && up != "BLOCK") return;
    }
    FindButtonAndSetLook(who, action);
}

void HUDButtonHint::Show(const eng::Vec3& viewportPosition, std::string_view action) {
    if (Game::TouchPlay() && action == "Switch") return;
    actionName = std::string(action);
    gameObject()->SetActive(true);
    if (!LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    Character* who = nullptr;
    // orvanel comes first; quab is asked only when no human plays orvanel.
    if (PlayerInputOf(lm->orvanel.Get())) who = lm->orvanel.Get();
    else if (PlayerInputOf(lm->quab.Get())) who = lm->quab.Get();
    if (!who) return;
    character = who;
    if (!action.empty()) FindButtonAndSetLook(who, action);
    // All three zero means no position. A prompt meant for the exact corner therefore needs some
    // other value, such as a nonzero z.
    if (viewportPosition.x != 0.0f || viewportPosition.y != 0.0f || viewportPosition.z != 0.0f) {
        CameraManager* cm = CameraManager::existing();
        eng::Camera* screen = cm ? cm->screenCamera.Get() : nullptr;
        // Falls back to the main camera when there is no screen camera; with neither, the prompt
        // keeps its place.
        if (!screen) screen = eng::Camera::main();
        if (screen) transform()->SetPosition(screen->ViewportToWorldPoint(viewportPosition));
    }
}

void HUDButtonHint::Hide() {
    gameObject()->SetActive(false);
    // LateUpdate looks at _transform first, so a panel left over from this showing would override
    // the element of the next one.
    _transform = nullptr;
}

void HUDButtonHint::AnimStop() {
    if (eng::SpriteAnimator* g = gamepadButton.Get()) g->Stop();
    if (eng::SpriteAnimator* k = keyboardButton.Get()) k->Stop();
}

void HUDButtonHint::ToggleError(bool on) {
    eng::SpriteRendererBase* sprites[] = {SpriteOf(gamepadButton.Get()), SpriteOf(keyboardButton.Get())};
    eng::Color* saved[] = {&_originalGamepadButtonColor, &_originalKeyboardColor};
    for (int i = 0; i < 2; ++i) {
        eng::SpriteRendererBase* s = sprites[i];
        if (!s) continue;
        if (on) {
            // Saved only on the change from off to on. A second call with true would otherwise
            // store the error red as the original colour.
            if (!errorOn_) *saved[i] = s->color();
            s->SetColor({0.75666f, 0.0f, 0.0f, 0.75666f});
        } else if (errorOn_) {
            s->SetColor(*saved[i]);
        }
        // The border goes back to plain white, not to a saved colour.
        if (eng::Material* m = s->material())
            m->SetColor("_BorderColor", on ? eng::Color{1, 0, 0, 1} : eng::Color::white());
    }
    // Set after the loop, because both sprites must be judged by the previous state.
    errorOn_ = on;
}

void HUDButtonHint::LateUpdate() {
    // A panel takes priority over an element. Reading its position on each frame keeps the prompt
    // with a panel that moves.
    if (eng::Transform* t = _transform.Get()) {
        transform()->SetPosition(t->position() + _offset);
        return;
    }
    if (!followsElement_) return;
    eng::Component* element = _gameElement.Get();
    eng::Vec3 pos;
    if (!ElementPosition(element, pos)) {
        // The element is gone: so is the prompt.
        Hide();
        eng::World::Destroy(this);
        return;
    }
    transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(pos + _offset, 0.01f, 0.1f));
}

// ---- rows ----

std::vector<float> HUDButtonCombo::RowOffsets(int count, float shiftLeft, float stepRight) {
    std::vector<float> out;
    // The first prompt sits shiftLeft to the left and each next one stepRight further on: three
    // prompts with 1 and 2.25 land at -1, 1.25 and 3.5.
    for (int i = 0; i < count; ++i) out.push_back(-shiftLeft + stepRight * static_cast<float>(i));
    return out;
}

bool HUDButtonCombo::ZoomedIn() {
    CameraManager* cm = CameraManager::existing();
    const CameraManager::ZoomState* z = cm ? cm->currentZoomState() : nullptr;
    // Without a camera manager or a zoom state the view counts as wide. A size of exactly 9 counts
    // as zoomed in.
    return z && z->orthoSize <= 9.0f;
}

namespace {

void ShowRow(std::vector<eng::Ref<HUDButtonHint>>& hints, Character* who, eng::Component* element,
             const std::vector<std::string>& actions, const eng::Vec3& offset, bool sequence, float a, float b) {
    // One offset for each prompt in the row, so xs[i] is valid throughout. Actions beyond the
    // number of prompts are not shown, and prompts beyond the number of actions are hidden.
    const std::vector<float> xs = HUDButtonCombo::RowOffsets(static_cast<int>(hints.size()), a, b);
    for (std::size_t i = 0; i < hints.size(); ++i) {
        HUDButtonHint* h = hints[i].Get();
        if (!h) continue;
        // Set before Show, which reads it while choosing the look.
        h->stopAnimation = i > 0 && sequence;  // in a sequence only the first prompt animates
        if (i < actions.size()) h->Show(who, element, actions[i], offset + eng::Vec3{xs[i], 0.0f, 0.0f});
        else h->Hide();
    }
}

}  // namespace

void HUDButtonCombo::Show(Character* who, eng::Component* gameElement, const std::vector<std::string>& actionNames,
                          const eng::Vec3& offset, bool sequence) {
    gameObject()->SetActive(true);
    const bool in = ZoomedIn();
    // Zoomed in, the row is packed closer: three prompts stand at -0.5, 0.6 and 1.7.
    ShowRow(hints, who, gameElement, actionNames, offset, sequence, in ? 0.5f : 1.0f, in ? 1.1f : 2.25f);
}

// Hides the prompts only; the row's own object stays active.
void HUDButtonCombo::Hide() {
    for (auto& h : hints)
        if (HUDButtonHint* p = h.Get()) p->Hide();
}

void HUDButtonCombo::AnimStop() {
    for (auto& h : hints)
        if (HUDButtonHint* p = h.Get()) p->AnimStop();
}

void HUDButtonCombo::OnDestroy() {
    if (LevelManager::exists())
        if (LevelManager* lm = LevelManager::instance(); lm && lm->hintManager) lm->hintManager->Clear(this);
}

bool HUDButtonPsychic::ZoomedIn() {
    CameraManager* cm = CameraManager::existing();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    // Uses the game camera's actual size, where HUDButtonCombo reads the size of the zoom state.
    return cam && cam->orthographicSize() <= 9.0f;
}

void HUDButtonPsychic::Show(Character* who, eng::Component* gameElement, const std::vector<std::string>& actionNames,
                            const eng::Vec3& offset, bool sequence, eng::Component* psychicAttack) {
    // Kept for Update, which asks on each frame whether this attack is in its error cooldown.
    _psychicAttack = psychicAttack;
    gameObject()->SetActive(true);
    const bool in = ZoomedIn();
    // In the wide view this row starts at the element itself, at 0, 2.25 and 4.5 for three
    // prompts; zoomed in, at -0.5, 0.7 and 1.9.
    ShowRow(hints, who, gameElement, actionNames, offset, sequence, in ? 0.5f : 0.0f, in ? 1.2f : 2.25f);
}

void HUDButtonPsychic::Hide() {
    for (auto& h : hints)
        if (HUDButtonHint* p = h.Get()) p->Hide();
}

void HUDButtonPsychic::AnimStop() {
    for (auto& h : hints)
        if (HUDButtonHint* p = h.Get()) p->AnimStop();
}

void HUDButtonPsychic::Update() {
    eng::Component* attack = _psychicAttack.Get();
    // Once the attack is gone, or with no cooldown test set, the state and colours stay as they
    // last were.
    if (!attack || !inErrorCooldown) return;
    HUDButtonHint* first = hints.empty() ? nullptr : hints.front().Get();
    const bool error = inErrorCooldown(attack);
    // Acts on the change only, so a long cooldown shakes the prompt once and not on every frame.
    if (_state == STATE::STANDARD && error) {
        if (first) {
            eng::Tweens::ShakePosition(first->transform(), 0.666f, 100.0f, 10, 90.0f, false, true);
            first->ToggleError(true);
        }
        _state = STATE::ERROR;
    } else if (_state == STATE::ERROR && !error) {
        // The state changes even without a first prompt, which keeps it in step with the attack.
        if (first) first->ToggleError(false);
        _state = STATE::STANDARD;
    }
}

void HUDButtonPsychic::OnDestroy() {
    if (LevelManager::exists())
        if (LevelManager* lm = LevelManager::instance(); lm && lm->hintManager) lm->hintManager->Clear(this);
}

// Show is not among the registered methods, so it has to be called from code.
static const auto kRegHint = eng::Register<HUDButtonHint, eng::Component>("HUDButtonHint")
                                 .Field("gamepadButton", &HUDButtonHint::gamepadButton)
                                 .Field("keyboardButton", &HUDButtonHint::keyboardButton)
                                 .Field("keyboardTextMesh", &HUDButtonHint::keyboardTextMesh)
                                 .Field("offsetText", &HUDButtonHint::offsetText)
                                 .Field("stopAnimation", &HUDButtonHint::stopAnimation)
                                 .Field("autoSetActionName", &HUDButtonHint::autoSetActionName)
                                 .Method("Hide", &HUDButtonHint::Hide)
                                 .Method("AnimStop", &HUDButtonHint::AnimStop)
                                 .Method("ToggleError", &HUDButtonHint::ToggleError);

static const auto kRegCombo = eng::Register<HUDButtonCombo, eng::Component>("HUDButtonCombo")
                                  .Field("hints", &HUDButtonCombo::hints)
                                  .Method("Hide", &HUDButtonCombo::Hide)
                                  .Method("AnimStop", &HUDButtonCombo::AnimStop);

static const auto kRegPsychic = eng::Register<HUDButtonPsychic, eng::Component>("HUDButtonPsychic")
                                    .Field("hints", &HUDButtonPsychic::hints)
                                    .Method("Hide", &HUDButtonPsychic::Hide)
                                    .Method("AnimStop", &HUDButtonPsychic::AnimStop);

}  // namespace zot
