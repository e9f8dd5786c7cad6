/*
 * Drives two full-screen effects on the game camera by turning world positions into viewport
 * points and writing them, with an intensity, to the effect's material. An instance is found or
 * added on first use, a setter switches it on and fills the material, and ProcessImage draws with
 * it until Hide switches it off. The psychic effect takes its two points at each SetCharacter
 * call, while the telekinetic one stores its items and computes their points again every
 * LateUpdate. Both go through CheckResources, which creates the material on demand and disables an
 * effect that cannot be drawn.
 */
#include "game/enemies/alien/PostProcess_EnemyAlien.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

namespace {

// Looks in three places in turn: the remembered reference, a component already on the camera's
// object, and last a newly added one. The middle step prevents a second copy of the effect on the
// same camera. Without a camera the slot is left alone, so a later call can still succeed.
template <class T>
T* FindOrAdd(eng::Ref<T>& slot) {
    if (T* t = slot.Get()) return t;
    CameraManager* cm = CameraManager::instance();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    if (!cam) return nullptr;
    T* t = cam->gameObject()->template GetComponent<T>();
    if (!t) t = cam->gameObject()->template AddComponent<T>();
    slot = t;
    return t;
}

// The fourth component is only padding, as the shader takes four-part vectors.
eng::Vec4 ViewportPoint(eng::Camera* cam, const eng::Vec3& world) {
    const eng::Vec3 v = cam->WorldToViewportPoint(world);
    return {v.x, v.y, v.z, 0.0f};
}

}  // namespace

// ---- shared ----

bool PostProcess_EnemyAlienBase::CheckResources() {
    // Runs for every image, but the material is created only while it is missing; later calls just
    // repeat the support check.
    if (!effectMaterial) effectMaterial = eng::Material::Create(ShaderName(), MaterialName());
    const eng::Shader* shader = effectMaterial ? effectMaterial->shader() : nullptr;
    if (!shader || !shader->isSupported() || !eng::Shader::SupportsImageEffects()) {
        eng::Log::Warning(std::string("The image effect ") + MaterialName() + " is not supported on this device.");
        SetEnabled(false);
        return false;
    }
    return true;
}

void PostProcess_EnemyAlienBase::ProcessImage(eng::RenderTexture& src, eng::RenderTexture& dst) {
    // An unsupported effect still blits, without a material, so the destination receives the
    // picture in the frame that switches the effect off.
    eng::Blit(&src, &dst, CheckResources() ? effectMaterial.get() : nullptr);
}

eng::Camera* PostProcess_EnemyAlienBase::Camera() {
    // The effect sits on the camera's own object, so the lookup stays on this object, and the
    // result is kept for later calls.
    if (!_gameCamera) _gameCamera = gameObject()->GetComponent<eng::Camera>();
    return _gameCamera.Get();
}

// ---- psychic ----

PostProcess_EnemyAlienPsychic* PostProcess_EnemyAlienPsychic::instance() { return FindOrAdd(_instance); }

void PostProcess_EnemyAlienPsychic::SetCharacter(Character* character, Character* targetCharacter, float intensity) {
    // Enabling comes before CheckResources, which may switch the effect off again; the other way
    // round, an unsupported effect would be turned back on.
    SetEnabled(true);
    if (!character || !targetCharacter) return;
    eng::Camera* cam = Camera();
    if (!cam || !CheckResources()) return;
    // The points are fixed at the moment of the call, so the caller must repeat it each frame for
    // the beam to follow moving characters.
    effectMaterial->SetVector("_CharacterVPPosition", ViewportPoint(cam, character->GetPosition()));
    effectMaterial->SetVector("_TargetVPPosition", ViewportPoint(cam, targetCharacter->GetPosition()));
    effectMaterial->SetFloat("_Intensity", std::clamp(intensity, 0.0f, 1.0f));
}

void PostProcess_EnemyAlienPsychic::Hide() {
    // The fade runs as a routine of Game, not of this component, and holds only a reference to the
    // effect, which may go away before the fade ends.
    if (Game::exists()) Game::instance()->StartRoutine(HideCR(eng::Ref<PostProcess_EnemyAlienPsychic>(this)));
}

eng::Routine PostProcess_EnemyAlienPsychic::HideCR(eng::Ref<PostProcess_EnemyAlienPsychic> self) {
    // The remaining time is used directly as the intensity, which works because HIDE_TIME is 1.
    // With frames of 0.25 s the values are 1, 0.75, 0.5 and 0.25. A longer HIDE_TIME would also
    // start the fade above 1.
    for (float t = HIDE_TIME; t > 0.0f; t -= eng::Time::Delta()) {
        // Looked up again after each wait, since the effect can be destroyed between two frames.
        PostProcess_EnemyAlienPsychic* s = self.Get();
        if (!s) co_return;
        if (s->effectMaterial) s->effectMaterial->SetFloat("_Intensity", t);
        co_await ZotCONSTS::Get().WAIT_FOR_END_OF_FRAME;
    }
    PostProcess_EnemyAlienPsychic* s = self.Get();
    if (!s) co_return;
    // The loop ends without writing zero, so the last step is done here before switching off.
    if (s->effectMaterial) s->effectMaterial->SetFloat("_Intensity", 0.0f);
    s->SetEnabled(false);
}

// ---- telekinetic ----

PostProcess_EnemyAlienTelekinetic* PostProcess_EnemyAlienTelekinetic::instance() { return FindOrAdd(_instance); }

void PostProcess_EnemyAlienTelekinetic::SetUpPoints(int maxPickablePoints) {
    SetEnabled(true);
    if (!Camera() || !CheckResources()) return;
    // The lower bound matters because a negative count would turn into a huge vector size.
    effectMaterial->SetVectorArray("_Points", std::vector<eng::Vec4>(std::max(0, maxPickablePoints), eng::Vec4{}));
}

void PostProcess_EnemyAlienTelekinetic::SetPickables(const std::vector<eng::Ref<PickableItem>>& pickables,
                                                     float intensity) {
    SetEnabled(true);
    if (!Camera()) return;
    if (!CheckResources()) {
        // Forgetting the list keeps LateUpdate from working for an effect that cannot be drawn.
        _pickables.clear();
        _hasPickables = false;
        return;
    }
    effectMaterial->SetInt("_Points_Length", static_cast<int>(pickables.size()));
    _pickables = pickables;
    _hasPickables = true;
    effectMaterial->SetFloat("_Intensity", intensity);
}

// Items move after SetPickables has stored them, so their points are computed afresh each frame.
// References whose item is gone are skipped.
void PostProcess_EnemyAlienTelekinetic::LateUpdate() {
    _vpPositions.clear();
    eng::Camera* cam = Camera();
    if (!_hasPickables || _pickables.empty() || !cam || !effectMaterial) return;
    for (const eng::Ref<PickableItem>& ref : _pickables)
        if (PickableItem* p = ref.Get()) _vpPositions.push_back(ViewportPoint(cam, p->GetPosition()));
    effectMaterial->SetVectorArray("_Points", _vpPositions);
}

// Switches off at once, with no fade. The material is kept, so its length and intensity are zeroed
// to keep old glows from showing when SetUpPoints enables the effect again.
void PostProcess_EnemyAlienTelekinetic::Hide() {
    _vpPositions.clear();
    if (effectMaterial) {
        effectMaterial->SetInt("_Points_Length", 0);
        effectMaterial->SetVectorArray("_Points", {});
        effectMaterial->SetFloat("_Intensity", 0.0f);
    }
    SetEnabled(false);
}

// Statics in one file initialise from top to bottom, so the base is registered before the two
// types that name it.
static const auto kRegBase = eng::Register<PostProcess_EnemyAlienBase, eng::ImageEffect>("PostProcess_EnemyAlienBase");
static const auto kRegPsychic =
    eng::Register<PostProcess_EnemyAlienPsychic, PostProcess_EnemyAlienBase>("PostProcess_EnemyAlienPsychic");
static const auto kRegTelekinetic =
    eng::Register<PostProcess_EnemyAlienTelekinetic, PostProcess_EnemyAlienBase>("PostProcess_EnemyAlienTelekinetic");

}  // namespace zot
