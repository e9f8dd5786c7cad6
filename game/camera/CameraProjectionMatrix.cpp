/*
 * Captures the camera's projection once in Start and writes it back on every Update, so a
 * projection set by other code lasts only until the next one; forceStaticValues skips the capture
 * and leaves op as it is.
 */
#include "game/camera/CameraProjectionMatrix.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace zot {

void CameraProjectionMatrix::Start() {
    cam_ = GetComponent<eng::Camera>();
    if (!forceStaticValues && cam_ != nullptr) op = cam_->projectionMatrix();
}

void CameraProjectionMatrix::Update() {
    if (eng::Camera* c = cam_.Get()) c->SetProjectionMatrix(op);
}

namespace {

const auto kRegFreeze = eng::Register<CameraProjectionMatrix, eng::Component>("CameraProjectionMatrix")
                            .Field("forceStaticValues", &CameraProjectionMatrix::forceStaticValues);

}  // namespace

}  // namespace zot
