// The race camera: an orthographic rig that frames the human buggies, zooms out as two of them drift
// apart, leads them by half their speed, stays inside the map, and in a two-player race starts the
// respawn pause when a human buggy leaves the view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/vehicles/camera/AbstractTargetFollower.h"

namespace eng {
class Camera;
}

namespace zot {

class CarController;
class DuneBugged_Car;

class AutoCam : public PivotBasedCameraRig {
public:
    struct PixelCameraZoom {
        std::string zoomName;
        float orthoSize = 0.0f, xExtension = 0.0f, yExtension = 0.0f;
        bool isPixelPerfect = false;
    };

    eng::Ref<CarController> carController;
    std::vector<eng::Ref<DuneBugged_Car>> carsToFollow;  // the human buggies' tags, slot 0's first
    float y = 0.0f;
    eng::Vec3 newPos, velocityPos;
    eng::Vec3 cameraOffset{16.9f, 19.6f, 1.3f};
    float carDistance = 0.0f;
    eng::Ref<eng::Camera> camera;
    float camOrtho = 18.0f, maxOrtho = 38.0f;
    PixelCameraZoom tempCameraZoomValue;
    int mapWidth = 4096, mapHeight = 4096;
    float PixelPerfectOrthoSizeY = 0.0f, PixelPerfectOrthoSizeX = 0.0f;
    int PIXELS_FOR_UNIT = 10;
    float UNITS_FOR_PIXEL = 0.025f;
    float aspect = 0.0f;
    float xOffsetBot = 65.0f, xOffsetTop = 60.0f, yOffsetBot = 185.0f, yOffsetTop = 45.0f;
    float fade = 0.0f;

    static AutoCam* Instance();
    void FadeIn(float) {}
    void FadeOut(float) {}
    void FollowTarget(float deltaTime) override;
    eng::Vec3 SnapInsideScreen(eng::Vec3 pos);
    // The orthographic size the rig aims at for two buggies `distance` apart.
    float AimedOrtho(float distance) const;

private:
    static inline eng::Ref<AutoCam> instance_;
};

}  // namespace zot
