/*
 * Chooses one of three pictures when the prompt is set up, then keeps it above the hero.
 * `Initialize` has to be called first to supply the player and the hero. The picture is picked
 * there alone, so a later change of device shows only after another call.
 */
#include "game/ui/prompts/HUDSwingHint.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/fx/ZotGFXS.h"
#include "game/ui/prompts/GamepadButtonIcon.h"

namespace zot {

void HUDSwingHint::Initialize(int pID, eng::Transform* target, Character* character) {
    _playerID = pID;
    _target = target;
    _character = character;
    const eng::InputPlayer* player = eng::Input::IsReady() ? eng::Input::Player(pID) : nullptr;
    const eng::Controller* last = player ? player->lastActiveController() : nullptr;
    const bool pad = !Game::TouchPlay();
    auto set = [](eng::GameObject* g, bool on) {
        if (g) g->SetActive(on);
    };
    // Input that is not ready, or a player with no last controller, also lands here: touch play
    // then shows `mobile`, and other play shows `gamePad`.
    if (!last || last->type() != eng::ControllerType::Keyboard) {
        set(gamePad.Get(), pad);
        set(mobile.Get(), !pad);
        set(keyboard.Get(), false);
        return;
    }
    set(keyboard.Get(), true);
    set(gamePad.Get(), false);
    set(mobile.Get(), false);
    if (eng::GameObject* k = keyboard.Get())
        if (auto* axis = k->GetComponentInChildren<KeyboardAxisIcon>(true)) axis->Initialize(pID);
}

void HUDSwingHint::LateUpdate() {
    // The offset is added after the conversion to screen space, so the gap stays the same at any
    // camera distance. Without a hero the prompt stays where it is.
    if (Character* c = _character.Get())
        transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(c->GetPosition()) + eng::Vec3{0, 100, 0});
}

static const auto kReg = eng::Register<HUDSwingHint, eng::Component>("HUDSwingHint")
                             .Field("gamePad", &HUDSwingHint::gamePad)
                             .Field("keyboard", &HUDSwingHint::keyboard)
                             .Field("mobile", &HUDSwingHint::mobile);

}  // namespace zot
