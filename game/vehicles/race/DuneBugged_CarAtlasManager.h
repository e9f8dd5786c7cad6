// The race's pixel-art buggies: each buggy's model stands in its own 256 by 256 cell in front of one
// render-texture camera, and a flat quad showing that cell of the shared 1280 by 720 picture follows the
// physical buggy. The manager hands out the cells (five to a row, row after row from the top), places
// each model in its cell and makes its display quad.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace zot {

class DuneBugged_CarAtlas;

class DuneBugged_CarAtlasManager : public eng::Component {
public:
    static inline eng::Vec2 singleCarAtlasSize{256, 256};  // one cell, in pixels
    static inline eng::Vec2 rtSize{1280, 720};             // the shared picture, in pixels
    static constexpr float kWorldWidth = 32.0f, kWorldHeight = 18.0f, kUnitsPerPixel = 0.05f;

    eng::Ref<eng::Camera> rtCamera;
    eng::Ref<eng::GameObject> quadTemplate;  // the display quad, switched off in the scene
    int carCount = 0;
    eng::Vec3 origin, offset;  // in rtCamera's local space
    eng::Vec3 uvOffset;        // x and y: the next cell's texture offset

    static DuneBugged_CarAtlasManager* instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;
    // Gives the model a cell and a display quad; answers the cell's index.
    int Add(DuneBugged_CarAtlas* car);
    // One cell's edge in world units.
    static float CellSize() { return singleCarAtlasSize.x * kUnitsPerPixel; }

private:
    static inline eng::Ref<DuneBugged_CarAtlasManager> instance_;
};

}  // namespace zot
