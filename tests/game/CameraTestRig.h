// A camera rig built in code for the camera tests, laid out as level scenes have it: the level manager,
// the camera manager, the handler with the tilted game camera under it, the screen camera with its quad
// and fade image, and two stand-in heroes with their mid-point markers.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/camera/GameCamera.h"
#include "game/levels/runtime/LevelManager.h"

namespace test {

struct CameraRig {
    eng::Transform* handler = nullptr;
    eng::Camera* gameCam = nullptr;
    zot::GameCamera* gc = nullptr;
    eng::Camera* screen = nullptr;
    eng::MeshRenderer* quad = nullptr;
    eng::PlainSprite* fade = nullptr;
    zot::CameraManager* manager = nullptr;
    eng::Transform* quab = nullptr;
    eng::Transform* orvanel = nullptr;

    // `handlerAt` is where the handler starts; the heroes stand at `quabAt` and `orvanelAt`.
    void Build(eng::Vec3 handlerAt = {0, 4, 0}, eng::Vec3 quabAt = {-1, 0, 0}, eng::Vec3 orvanelAt = {1, 0, 0},
               bool withLevelManager = true) {
        eng::World::BeginActivationBatch();
        if (withLevelManager) eng::GameObject::Create("_LEVEL")->AddComponent<zot::LevelManager>();
        handler = eng::GameObject::Create("CameraHandler")->transform();
        handler->SetPosition(handlerAt);
        eng::GameObject* camGo = eng::GameObject::Create("GameCamera", handler);
        camGo->SetTag("GameCamera");
        camGo->transform()->SetLocalPosition({0, 100, -100});
        gameCam = camGo->AddComponent<eng::Camera>();
        gc = camGo->AddComponent<zot::GameCamera>();
        eng::GameObject* screenGo = eng::GameObject::Create("ScreenCamera");
        screenGo->SetTag("MainCamera");
        screen = screenGo->AddComponent<eng::Camera>();
        eng::GameObject* quadGo = eng::GameObject::Create("ScreenQuad", screenGo->transform());
        quad = quadGo->AddComponent<eng::MeshRenderer>();
        fade = eng::GameObject::Create("FadeImage", screenGo->transform())->AddComponent<eng::PlainSprite>();
        quab = Hero("Quab", quabAt);
        orvanel = Hero("Orvanel", orvanelAt);
        manager = eng::GameObject::Create("_CAMERA")->AddComponent<zot::CameraManager>();
        manager->zoomStates[0].orthoSize = 9.0f;
        manager->zoomStates[1].orthoSize = 12.0f;
        manager->SetHeroes(quab, quab->Find("MidPoint"), orvanel, orvanel->Find("MidPoint"));
        eng::World::EndActivationBatch();
    }

    zot::CameraArea* Area(eng::Vec3 a, eng::Vec3 b, bool lerpTo = false, const char* name = "AREA") {
        auto* area = eng::GameObject::Create(name)->AddComponent<zot::CameraArea>();
        area->topLeftDown = a;
        area->bottomRightUp = b;
        area->lerpTo = lerpTo;
        area->UpdateMinMax();
        return area;
    }

    // Moves both heroes by the same step (their mid-points ride along).
    void Walk(eng::Vec3 step) {
        quab->SetPosition(quab->position() + step);
        orvanel->SetPosition(orvanel->position() + step);
    }

    eng::Vec3 H() const { return handler->position(); }

private:
    static eng::Transform* Hero(const char* name, eng::Vec3 at) {
        eng::Transform* t = eng::GameObject::Create(name)->transform();
        t->SetPosition(at);
        eng::GameObject::Create("MidPoint", t)->transform()->SetLocalPosition({0, 1.5f, 0});
        return t;
    }
};

}  // namespace test
