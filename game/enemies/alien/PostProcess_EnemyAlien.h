// The alien's two full-screen looks: a beam that ties the alien to the hero it holds, and glows on the
// items it lifts. Each lives on the game camera's object, is added there the first time it is asked
// for, and feeds its shader the screen points it draws at.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Renderer.h"

namespace eng {
class Camera;
class Material;
}  // namespace eng

namespace zot {

class Character;
class PickableItem;

// What both effects share: the copied material and the support check.
class PostProcess_EnemyAlienBase : public eng::ImageEffect {
public:
    std::shared_ptr<eng::Material> effectMaterial;
    eng::Ref<eng::Camera> _gameCamera;

    // Makes the material when missing; an effect the device cannot draw is reported and switched off.
    virtual bool CheckResources();
    void ProcessImage(eng::RenderTexture& src, eng::RenderTexture& dst) override;

protected:
    virtual const char* ShaderName() const { return ""; }
    virtual const char* MaterialName() const { return ""; }
    eng::Camera* Camera();
};

class PostProcess_EnemyAlienPsychic : public PostProcess_EnemyAlienBase {
public:
    static constexpr const char* MATERIAL = "PostProcess_EnemyAlienPsychic_mat";
    static constexpr float HIDE_TIME = 1.0f;

    // The one instance; made on the game camera when there is none. None without a game camera.
    static PostProcess_EnemyAlienPsychic* instance();
    static PostProcess_EnemyAlienPsychic* existing() { return _instance.Get(); }

    void SetCharacter(Character* character, Character* targetCharacter, float intensity);
    // Fades out over a second of engine time, then switches off.
    void Hide();
    static eng::Routine HideCR(eng::Ref<PostProcess_EnemyAlienPsychic> self);

protected:
    const char* ShaderName() const override { return "Hidden/PostProcess_EnemyAlienPsychic"; }
    const char* MaterialName() const override { return MATERIAL; }

private:
    static inline eng::Ref<PostProcess_EnemyAlienPsychic> _instance;
};

class PostProcess_EnemyAlienTelekinetic : public PostProcess_EnemyAlienBase {
public:
    static constexpr const char* MATERIAL = "PostProcess_EnemyAlienTelekinetic_mat";

    std::vector<eng::Ref<PickableItem>> _pickables;
    bool _hasPickables = false;  // a list was given and the effect could use it
    std::vector<eng::Vec4> _vpPositions;

    static PostProcess_EnemyAlienTelekinetic* instance();
    static PostProcess_EnemyAlienTelekinetic* existing() { return _instance.Get(); }

    // Sizes the shader's point array once for an attack.
    void SetUpPoints(int maxPickablePoints);
    void SetPickables(const std::vector<eng::Ref<PickableItem>>& pickables, float intensity);
    void Hide();
    // The items' screen points of this frame, after everything has moved.
    void LateUpdate() override;

protected:
    const char* ShaderName() const override { return "Hidden/PostProcess_EnemyAlienTelekinetic"; }
    const char* MaterialName() const override { return MATERIAL; }

private:
    static inline eng::Ref<PostProcess_EnemyAlienTelekinetic> _instance;
};

}  // namespace zot
