/*
 * Key presses cycle through lists: one of backdrop objects, of which one is switched on at a time,
 * and four of colours written to the heroes' materials. Each list has its own index, which wraps
 * to 0 after the last entry. Update only maps keys to lists, while NextScene and StepColour do the
 * stepping and skip empty lists.
 */
#include "game/devtools/demo/KSChangeScene.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace zot {

namespace {

// The next colour of the list on the renderer's material (the first press shows the first colour).
void StepColour(eng::Renderer* r, const std::vector<eng::Color>& colours, int& index, const char* property,
                bool orvanelShirt = false) {
    if (colours.empty()) return;
    // The index starts at -1, so a list of three goes 0, 1, 2, 0. It moves on before the renderer
    // is checked, so a press without a material still uses up a colour.
    index = index + 1 >= static_cast<int>(colours.size()) ? 0 : index + 1;
    eng::Material* m = r ? r->material() : nullptr;
    if (!m) return;
    if (orvanelShirt) m->SetFloat("_ShirtColorMul", 1.0f);
    m->SetColor(property, colours[static_cast<std::size_t>(index)]);
}

}  // namespace

// The index starts at 0, so the first press shows the second entry; the first is taken to be on
// screen already.
void KSChangeScene::NextScene() {
    if (scenes.empty()) return;
    _currentScene = _currentScene + 1 >= static_cast<int>(scenes.size()) ? 0 : _currentScene + 1;
    // Everything goes off before the chosen one goes on, so it does not matter which backdrop was
    // showing. If the chosen entry is empty, no backdrop of the list is left on.
    for (auto& s : scenes)
        if (eng::GameObject* o = s.Get()) o->SetActive(false);
    if (eng::GameObject* o = scenes[static_cast<std::size_t>(_currentScene)].Get()) o->SetActive(true);
}

void KSChangeScene::Update() {
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::K)) NextScene();
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Alpha1))
        StepColour(QuabRenderer.Get(), shirtsQuab, _colorShirtQuab, "_ShirtColor");
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Alpha2))
        StepColour(QuabRenderer.Get(), TrousersQuab, _colorTrousersQuab, "_TrousersColor");
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Alpha3))
        StepColour(OrvanelTenderer.Get(), shirtsOrvanel, _colorShirtOrvanel, "_ShirtColor", true);
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::Alpha4))
        StepColour(OrvanelTenderer.Get(), TrousersOrvanel, _colorTrousersOrvanel, "_TrousersColor");
}

// The indices are not registered as fields; they begin at the defaults given in the class.
static const auto kReg = eng::Register<KSChangeScene, eng::Component>("KSChangeScene")
                             .Field("QuabRenderer", &KSChangeScene::QuabRenderer)
                             .Field("OrvanelTenderer", &KSChangeScene::OrvanelTenderer)
                             .Field("scenes", &KSChangeScene::scenes)
                             .Field("shirtsQuab", &KSChangeScene::shirtsQuab)
                             .Field("TrousersQuab", &KSChangeScene::TrousersQuab)
                             .Field("shirtsOrvanel", &KSChangeScene::shirtsOrvanel)
                             .Field("TrousersOrvanel", &KSChangeScene::TrousersOrvanel);

}  // namespace zot
