// The drawer of ordinary enemies. Enemies share a few sprite sets, so each one is given its own look
// when it is first set up: a face type drawn by weight (skin, hair, hair and beard layers) and a set of
// clothes colours with optional clothing layers, all through material values and layer objects switched
// on or off. It also flashes a white border (summoned enemies) and blinks one (bosses).
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot {

struct SpriteLayer {
    eng::Ref<eng::GameObject> sprite;  // under the drawer, with its own animator and renderer
    float probability = 1.0f;
    std::vector<eng::Ref<eng::GameObject>> incompatibilities;  // layers that exclude this one if chosen first
    virtual ~SpriteLayer() = default;
    // Called when the layer is switched on.
    virtual void Initialize() {}
};

struct SpriteLayerRandomColors : SpriteLayer {
    std::vector<eng::Color> colors;
    void Initialize() override;
};

struct PhotoType {
    std::string name;
    bool toggle = true;
    int probability = 3;  // tickets in the draw
    std::vector<eng::Color> skin;
    std::vector<eng::Color> hair;
    std::vector<SpriteLayer> hairLayers;
};

struct ClothColor {
    std::string name;
    bool toggle = true;
    std::vector<eng::Color> trousers, shoes, waist, metal;
    std::vector<SpriteLayerRandomColors> layers;
};

class CharacterDrawer_ENEMYBASE : public CharacterDrawer_DEFAULT {
public:
    std::vector<PhotoType> phototypes;
    std::vector<ClothColor> clothesColors;
    std::string hairShaderParamNameOverride;  // when set, that colour also takes the hair colour

    void Initialize() override;
    void ChoosePhototype();
    void ChooseClothColor();
    void RemoveLayer(SpriteLayer& layer);
    void AddLayer(SpriteLayer& layer);
    static eng::Color RandomColor(const std::vector<eng::Color>& colors);
    // Swaps from the back with an earlier entry, so with two or more no entry stays in place.
    template <class T>
    static void Shuffle(std::vector<T>& list);

    void WhiteFX(float duration, int count);
    void BorderBlink(const eng::Color& blinkColor, float speed);

    const PhotoType* phototype() const { return _phototypeIndex < 0 ? nullptr : &phototypes[_phototypeIndex]; }
    const ClothColor* clothColor() const { return _clothColorIndex < 0 ? nullptr : &clothesColors[_clothColorIndex]; }
    const eng::Color& hairColor() const { return _hairColor; }

protected:
    template <class T>
    void ChooseLayers(std::vector<T>& layers, bool hair);
    void SetBorderColorOnAll(const eng::Color& c);
    static eng::Routine WhiteFXRoutine(eng::Ref<CharacterDrawer_ENEMYBASE> self, float duration, int count);

    int _phototypeIndex = -1;  // indices: the authored lists are only reordered, never resized
    int _clothColorIndex = -1;
    bool _alreadyInitialized = false;
    eng::Color _hairColor{0, 0, 0, 0};
    eng::RoutineHandle _whiteFXCR;
};

template <class T>
void CharacterDrawer_ENEMYBASE::Shuffle(std::vector<T>& list) {
    for (int k = static_cast<int>(list.size()) - 1; k >= 1; --k) {
        const int j = eng::Random::Int(0, k);
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(j)]);
    }
}

}  // namespace zot
