// The market devices test level loaded with both heroes on pads of the test's own: the push box and its
// outline, the co-op bench and the lift puzzle, one after another along the floor.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/input/InputState.h"
#include "game/items/devices/DraggableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/props/Placement.h"
#include "support/DirectLevelRun.h"
#include "support/ScriptedPad.h"

namespace test {

class MarketDevicesLevel : public DirectLevelRun {
protected:
    using BS = zot::InputState::ButtonState;

    MarketDevicesLevel() : DirectLevelRun("zot-marketdevices") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        LoadLevel();
    }
    // The level afresh, with new pads on the heroes.
    void LoadLevel() {
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_MARKETDEVICESTEST"));
        Step(2);
        lm = zot::LevelManager::instance();
        ASSERT_NE(lm, nullptr);
        quab = lm->quab.Get();
        orvanel = lm->orvanel.Get();
        ASSERT_TRUE(quab && orvanel);
        // The heroes are put where a test wants them, off screen too.
        for (zot::Character* c : {quab, orvanel})
            if (auto* clamp = c->GetComponent<zot::ClampInCameraArea>()) clamp->SetEnabled(false);
        quabPad = PlugPad(quab);
        orvanelPad = PlugPad(orvanel);
    }
    template <class T>
    static T* Find(const char* name) {
        eng::GameObject* go = eng::World::FindByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Writes a pad for this frame (pads are read once a frame, so whatever is held is written again).
    static void Hold(Pad* pad, const eng::Vec3& stick, BS grab = BS::OFF) {
        pad->state().moveVector = stick;
        pad->state().lookVector = {stick.x, 0, 0};
        pad->state().grab = grab;
    }
    // Frames with both sticks held; the buttons only on the first.
    void Frames(int n, const eng::Vec3& quabStick, const eng::Vec3& orvanelStick = {}, BS quabGrab = BS::OFF,
                BS orvanelGrab = BS::OFF) {
        for (int i = 0; i < n; ++i) {
            Hold(quabPad, quabStick, i == 0 ? quabGrab : BS::OFF);
            Hold(orvanelPad, orvanelStick, i == 0 ? orvanelGrab : BS::OFF);
            Step();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f), {}); }
    // The heavy hero takes hold of the push box from its point, facing it.
    void TakeTheBox(zot::DraggableItem* box) {
        const eng::Vec3 hold = box->interactionPoints.front()->position();
        Place(quab, hold + eng::Vec3{-0.2f, 0, 0});
        Frames(5, {0.3f, 0, 0});
        Frames(20, {}, {}, BS::DOWN);
        ASSERT_TRUE(box->IsInteracting());
        ASSERT_EQ(box->user(), quab);
    }
    // Puts a hero at `at`, standing, with his navigation agent there too, and the camera on the heroes
    // at once (a hero off screen is held at its edge).
    static void Place(zot::Character* c, const eng::Vec3& at);

    zot::LevelManager* lm = nullptr;
    zot::Character* quab = nullptr;
    zot::Character* orvanel = nullptr;
    Pad* quabPad = nullptr;
    Pad* orvanelPad = nullptr;
};

inline void MarketDevicesLevel::Place(zot::Character* c, const eng::Vec3& at) {
    c->transform()->SetPosition(at);
    if (eng::NavAgent* a = c->navMeshAgent()) a->Warp(at);
    if (zot::CameraManager* cm = zot::CameraManager::existing()) cm->ForceCameraOnTargets();
}

}  // namespace test
