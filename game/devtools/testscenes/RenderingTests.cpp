/*
 * Each component prepares its data in Start and pushes it to the renderer or camera in Update, so
 * most work repeats every frame. The point sets are filled once and then either resent unchanged
 * or moved a little before sending. The full-screen effect follows another path: Start decides
 * whether it may run at all, and ProcessImage makes its material when first needed. Renderer,
 * material and camera are looked up through references that may be empty, and an empty renderer or
 * camera reference skips the step.
 */
#include "game/devtools/testscenes/RenderingTests.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"

namespace zot {

namespace {

// Scales the random offset by the radius, then shifts it to the centre. An offset of (0.5, -0.8)
// around (0.5, 0.5) with radius 0.5 gives (0.75, 0.1). The points are Vec4 because SetVectorArray
// is fed Vec4 arrays; z and w stay 0.
eng::Vec4 Around(eng::Vec2 centre, float radius) {
    const eng::Vec2 p = eng::Random::InCircle();
    return {centre.x + radius * p.x, centre.y + radius * p.y, 0.0f, 0.0f};
}

}  // namespace

void CamPrj::Start() {
    if (_camera == nullptr) _camera = GetComponent<eng::Camera>();
    // The projection is kept once, before any scaling, as the fixed base for Update.
    if (eng::Camera* c = _camera.Get()) cameraProjection = c->projectionMatrix();
}

void CamPrj::Update() {
    // Multiplying the kept matrix, not the camera's current one, stops the scale from compounding:
    // a scale of 2 stays 2 instead of growing to 4 and 8 over the next frames. Any projection set
    // elsewhere after Start is overwritten here.
    if (eng::Camera* c = _camera.Get()) c->SetProjectionMatrix(cameraProjection * eng::Mat4::Scale(scale));
}

void RTT::Start() {
    for (int i = 0; i < 100; ++i) _points.push_back(Around({0.5f, 0.5f}, 0.5f));
}

void RTT::Update() {
    if (eng::Renderer* r = material.Get()) r->material()->SetVectorArray("_Points", _points);
}

void RTT2::Start() {
    for (int i = 0; i < 10; ++i) _targets.push_back(Around({0.6f, 0.6f}, 0.3f));
    for (int i = 0; i < 10; ++i) _sources.push_back(Around({0.4f, 0.4f}, 0.2f));
}

void RTT2::Update() {
    // The reset comes before the delta is added, so with a frame of 0.02 s the curves restart at
    // 0.02, not at 0. The time also runs from the start, so the fade plays once without Space.
    if (eng::Keyboard::GetKeyUp(eng::KeyCode::Space)) _fadeTime = 0.0f;
    _fadeTime += eng::Time::Delta();
    eng::Renderer* r = material.Get();
    eng::Material* m = r ? r->material() : nullptr;
    if (m) {
        m->SetFloat("__INTENSITY", fadeCurve.Evaluate(_fadeTime));
        m->SetFloat("__TIME", timeCurve.Evaluate(_fadeTime));
    }
    const float t = static_cast<float>(eng::Time::Now());
    // The index shifts the phase by one radian per point, so the points don't move in step. With
    // moveMul 1, t = 0 and i = 0 the target moves by (0.001, 0), and the first source below by (0,
    // -0.002).
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        const float fi = static_cast<float>(i);
        _targets[i].x += moveMul * 0.001f * std::cos(t + fi);
        _targets[i].y += moveMul * 0.001f * std::sin(0.5f * t + fi);
    }
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        const float fi = static_cast<float>(i);
        _sources[i].x += moveMul * 0.002f * std::sin(t + fi);
        _sources[i].y += moveMul * -0.002f * std::cos(0.5f * t + fi);
    }
    // The points have already moved by now, so a missing material stops only the upload and not
    // the motion.
    if (!m) return;
    m->SetFloat("_TargetsCount", static_cast<float>(_targets.size()));
    m->SetVectorArray("_Targets", _targets);
    m->SetFloat("_SourcesCount", static_cast<float>(_sources.size()));
    m->SetVectorArray("_Sources", _sources);
}

void ShadowsPostProcess::Start() {
    const eng::Shader* s = eng::Shader::ByName(shader);
    // An unknown or unsupported shader turns the effect off here, before ProcessImage would build
    // a material from its name.
    if (!eng::Shader::SupportsImageEffects() || !s || !s->isSupported()) SetEnabled(false);
}

// Dropping the material makes the next ProcessImage build a new one, which also picks up a changed
// shader name.
void ShadowsPostProcess::OnDisable() { _material.reset(); }

void ShadowsPostProcess::ProcessImage(eng::RenderTexture& src, eng::RenderTexture& dst) {
    if (!_material) _material = eng::Material::Create(shader, "ShadowsPostProcess (hidden)");
    eng::Blit(&src, &dst, _material.get());
}

void UserTextureLoader::Start() {
    const std::string file = eng::Application::SafeJoin(eng::Application::DataPath(), "pista_bozza.png").string();
    url = "file:///" + file;
    eng::Log::Info(" Searching for pista_bozza.png in " + url);
    auto* renderer = GetComponent<eng::PlainSprite>();
    std::error_code none;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!renderer || !std::filesystem::is_regular_file(file, none)) return;  // nothing to show: the sprite stays
    eng::TexturePtr picture = eng::Texture::LoadFile(file);
    if (!renderer || !picture) return;
    const eng::Sprite before = renderer->sprite();
    renderer->SetSprite(eng::Sprite::FromTexture(
        picture, eng::Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())),
        {0.5f, 0.5f}, 10.0f));
    if (before.collection && before.collection->texture())
        before.collection->texture()->SetFilter(eng::Texture::Filter::Point);
}

void DemoPlatform::Update() {
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Escape)) eng::Application::Quit();
}

// cameraProjection is left out because Start reads it from the camera.
static const auto kCam =
    eng::Register<CamPrj, eng::Component>("CamPrj").Field("_camera", &CamPrj::_camera).Field("scale", &CamPrj::scale);
static const auto kRtt = eng::Register<RTT, eng::Component>("RTT").Field("material", &RTT::material);
static const auto kRtt2 = eng::Register<RTT2, eng::Component>("RTT2")
                              .Field("material", &RTT2::material)
                              .Field("fadeCurve", &RTT2::fadeCurve)
                              .Field("timeCurve", &RTT2::timeCurve)
                              .Field("moveMul", &RTT2::moveMul);
static const auto kShadows = eng::Register<ShadowsPostProcess, eng::ImageEffect>("ShadowsPostProcess")
                                 .Field("shader", &ShadowsPostProcess::shader);
static const auto kUserTexture =
    eng::Register<UserTextureLoader, eng::Component>("UserTextureLoader").Field("url", &UserTextureLoader::url);
static const auto kDemo = eng::Register<DemoPlatform, eng::Component>("DemoPlatform");

}  // namespace zot
