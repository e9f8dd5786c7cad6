/*
 * When the component starts, it finds its camera, keeps that camera's target texture and publishes
 * it to all shaders, or publishes null without a camera.
 */
#include "game/camera/MirrorCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"

namespace zot {

void MirrorCamera::Start() {
    camera_ = GetComponent<eng::Camera>();
    renderTexture_ = camera_ != nullptr ? camera_->targetTexture() : nullptr;
    eng::Shader::SetGlobalTexture("_MirrorRT", renderTexture_);
}

namespace {

const auto kRegMirror = eng::Register<MirrorCamera, eng::Component>("MirrorCamera");

}  // namespace

}  // namespace zot
