// The test content's touch controls ("Test/TouchControls": the stick, the action buttons, the minigames'
// pause button and touch input) put into whatever scene is loaded, and fingers on them the way the
// scripted input device brings them in.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"
#include "game/ui/touch/MultiTouchButton.h"
#include "game/ui/touch/TouchRay.h"

namespace test {

inline zot::MobileInputManager* AddTouchControls() {
    eng::Instantiate(eng::Resources::Load<eng::Template>("Test/TouchControls"));
    return zot::MobileInputManager::instance();
}

// One finger event ("down", "move", "up") for the next frame; the caller steps that frame.
inline bool Finger(int id, const char* what, eng::Vec2 at) {
    return eng::Input::LoadScriptText(std::to_string(eng::Time::Frame() + 1) + " touch " + std::to_string(id) + " " +
                                      what + " " + std::to_string(at.x) + " " + std::to_string(at.y));
}

// Where a touch button is on the screen, through the camera the fingers are traced through.
inline eng::Vec2 ScreenOf(std::string_view button) {
    zot::MobileInputManager* touch = zot::MobileInputManager::instance();
    zot::MobileMultiTouchButtons* set = touch ? touch->mobileMultiTouchButtons.Get() : nullptr;
    zot::MultiTouchButton* b = set ? set->Find(button) : nullptr;
    eng::Camera* cam = zot::TouchCamera();
    if (!b || !cam) return {-1, -1};
    const eng::Vec3 s = cam->WorldToScreenPoint(b->transform()->position());
    return {s.x, s.y};
}

}  // namespace test
