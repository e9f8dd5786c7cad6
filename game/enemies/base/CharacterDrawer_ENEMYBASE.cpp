/*
 * Gives an enemy its look and runs its border effects. Initialize lets the base class set itself
 * up, then draws a photo type and after it a set of clothes, and the hair colour found in the
 * first draw may be used in the second. Layers that win their roll go into the _renderers and
 * _animators lists, and losers are taken out and switched off. The border effects walk _renderers,
 * so what the layer choice leaves in that list decides which sprites flash or blink.
 */
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"

#include <algorithm>

#include "engine/core/FieldCaps.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAnimator.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"

namespace zot {
namespace {
constexpr const char* kBorderBlinkColor = "_BorderBlinkColor";
constexpr const char* kBorderBlink = "_BorderBlink";
}  // namespace

// AddLayer calls this when it switches the layer on, so a layer that was already active keeps its
// authored colour. An empty colour list paints it opaque white, through RandomColor.
void SpriteLayerRandomColors::Initialize() {
    eng::GameObject* go = sprite.Get();
    if (auto* r = go ? go->GetComponent<eng::Renderer>() : nullptr)
        if (eng::Material* m = r->material()) m->SetColor(CharacterDrawer_ENEMYBASE::RandomColor(colors));
}

// Random::Int leaves out its upper bound, so three colours give an index from 0 to 2. The empty
// case has to leave first, as there would be no index to draw.
eng::Color CharacterDrawer_ENEMYBASE::RandomColor(const std::vector<eng::Color>& colors) {
    if (colors.empty()) return eng::Color{1, 1, 1, 1};
    return colors[static_cast<size_t>(eng::Random::Int(0, static_cast<int>(colors.size())))];
}

void CharacterDrawer_ENEMYBASE::Initialize() {
    // Level spawners initialise reused enemies again; their look stays.
    if (_alreadyInitialized) return;
    CharacterDrawer_DEFAULT::Initialize();
    // This has to come before ChooseClothColor, which may copy _hairColor into the body material.
    ChoosePhototype();
    ChooseClothColor();
    _alreadyInitialized = true;
}

// Finds the layer by its renderer. If that renderer is not in _renderers the call ends early and
// the object keeps its active flag.
void CharacterDrawer_ENEMYBASE::RemoveLayer(SpriteLayer& layer) {
    eng::GameObject* go = layer.sprite.Get();
    eng::Renderer* r = go ? go->GetComponent<eng::Renderer>() : nullptr;
    if (!r) return;
    auto it = std::find_if(_renderers.begin(), _renderers.end(), [&](const auto& x) { return x.Get() == r; });
    if (it == _renderers.end()) return;
    _renderers.erase(it);
    eng::SpriteAnimator* a = go->GetComponent<eng::SpriteAnimator>();
    std::erase_if(_animators, [&](const auto& x) { return x.Get() == a; });
    go->SetActive(false);
}

// The inverse of RemoveLayer. A renderer that is already listed ends the call, so no renderer is
// entered twice by it.
void CharacterDrawer_ENEMYBASE::AddLayer(SpriteLayer& layer) {
    eng::GameObject* go = layer.sprite.Get();
    eng::Renderer* r = go ? go->GetComponent<eng::Renderer>() : nullptr;
    if (!r) return;
    if (std::any_of(_renderers.begin(), _renderers.end(), [&](const auto& x) { return x.Get() == r; })) return;
    _renderers.emplace_back(r);
    if (eng::SpriteAnimator* a = go->GetComponent<eng::SpriteAnimator>()) _animators.emplace_back(a);
    // Colours are set while the object is still off, so the layer does not appear in its authored
    // colour first.
    layer.Initialize();
    go->SetActive(true);
}

// Decides layer by layer, in list order, which ones are worn. Exclusion is one-way: a layer is
// dropped if something in its own incompatibilities was chosen earlier. If A names B but B does
// not name A, then B before A drops A, while A before B keeps both. Both callers shuffle the list
// first, so the authored order does not settle this.
template <class T>
void CharacterDrawer_ENEMYBASE::ChooseLayers(std::vector<T>& layers, bool hair) {
    std::vector<eng::GameObject*> chosen;
    for (T& layer : layers) {
        // The probability is a fraction: 0.25 passes for rolls below 25, and 0 passes for none. A
        // NaN fails the comparison and removes the layer.
        if (!(eng::Random::Float(0.0f, 100.0f) < layer.probability * 100.0f)) {
            RemoveLayer(layer);
            continue;
        }
        const bool excluded = std::any_of(
            layer.incompatibilities.begin(), layer.incompatibilities.end(),
            [&](const auto& o) { return o.Get() && std::find(chosen.begin(), chosen.end(), o.Get()) != chosen.end(); });
        if (excluded) {
            RemoveLayer(layer);
            continue;
        }
        eng::GameObject* go = layer.sprite.Get();
        if (!go) continue;
        // Recorded before the active check below, so a layer that was on from the start also
        // excludes later ones.
        chosen.push_back(go);
        // A layer already on stays as authored, with its own colour.
        if (go->activeSelf()) continue;
        AddLayer(layer);
        if (hair)
            if (auto* r = go->GetComponent<eng::Renderer>())
                if (eng::Material* m = r->material()) m->SetColor(_hairColor);
    }
}

// Draws by tickets: enabled types 0 and 1 with probabilities 3 and 1 fill the pool with 0, 0, 0,
// 1, so type 0 comes up three times in four. A type with no tickets, or with its toggle off,
// cannot be drawn.
void CharacterDrawer_ENEMYBASE::ChoosePhototype() {
    std::vector<int> pool;
    for (size_t i = 0; i < phototypes.size(); ++i)
        if (phototypes[i].toggle)
            for (int n = 0; n < phototypes[i].probability; ++n) pool.push_back(static_cast<int>(i));
    // With nothing to draw from, the index stays -1, phototype() returns null and _hairColor keeps
    // its value.
    if (pool.empty()) return;
    _phototypeIndex = pool[static_cast<size_t>(eng::Random::Int(0, static_cast<int>(pool.size())))];
    PhotoType& type = phototypes[static_cast<size_t>(_phototypeIndex)];
    if (eng::Material* m = BodyMaterial()) m->SetColor("_SkinColor", RandomColor(type.skin));
    _hairColor = RandomColor(type.hair);
    // Reorders the layers inside the chosen type. The phototypes list itself is not moved, so
    // _phototypeIndex stays valid.
    Shuffle(type.hairLayers);
    ChooseLayers(type.hairLayers, true);
}

// Unlike the photo types, enabled clothes sets carry no weights: one pool entry apiece, so equal
// chances.
void CharacterDrawer_ENEMYBASE::ChooseClothColor() {
    std::vector<int> pool;
    for (size_t i = 0; i < clothesColors.size(); ++i)
        if (clothesColors[i].toggle) pool.push_back(static_cast<int>(i));
    if (pool.empty()) return;
    _clothColorIndex = pool[static_cast<size_t>(eng::Random::Int(0, static_cast<int>(pool.size())))];
    ClothColor& set = clothesColors[static_cast<size_t>(_clothColorIndex)];
    if (eng::Material* m = BodyMaterial()) {
        m->SetColor("_TrousersColor", RandomColor(set.trousers));
        m->SetColor("_ShoesColor", RandomColor(set.shoes));
        m->SetColor("_WaistColor", RandomColor(set.waist));
        m->SetColor("_MetalColor", RandomColor(set.metal));
    }
    Shuffle(set.layers);
    ChooseLayers(set.layers, false);
    // Writes the colour drawn by ChoosePhototype into one more body material slot, after the
    // clothes colours, so it wins if the name matches one of theirs.
    if (!hairShaderParamNameOverride.empty())
        if (eng::Material* m = BodyMaterial()) m->SetColor(hairShaderParamNameOverride, _hairColor);
}

// Materials without the border colour property are skipped, as are references whose renderer is
// gone.
void CharacterDrawer_ENEMYBASE::SetBorderColorOnAll(const eng::Color& c) {
    for (const auto& ref : _renderers)
        if (eng::Renderer* r = ref.Get())
            if (eng::Material* m = r->material(); m && m->HasProperty(kBorderBlinkColor))
                m->SetColor(kBorderBlinkColor, c);
}

// Runs on Game rather than on the drawer, so it can outlive the enemy. It therefore holds a Ref
// and resolves it again after each wait. With duration 0.5 and count 3 the flashes take 3 * (0.5 +
// 0.1) = 1.8 seconds after the first wait.
eng::Routine CharacterDrawer_ENEMYBASE::WhiteFXRoutine(eng::Ref<CharacterDrawer_ENEMYBASE> self, float duration,
                                                       int count) {
    co_await ZotCONSTS::Get().WAIT_FOR_SECONDS_005;
    for (int i = 0; i < count; ++i) {
        if (CharacterDrawer_ENEMYBASE* d = self.Get()) d->SetBorderColorOnAll({1, 1, 1, 1});
        co_await Game::WaitForSecondsWithPause(duration);
        if (CharacterDrawer_ENEMYBASE* d = self.Get()) d->SetBorderColorOnAll({1, 1, 1, 0});
        co_await Game::WaitForSecondsWithPause(0.1f);
    }
}

void CharacterDrawer_ENEMYBASE::WhiteFX(float duration, int count) {
    Game* g = Game::exists() ? Game::instance() : nullptr;
    if (!g) return;
    // Stops the earlier run, so two flashes never write the border in turns.
    g->StopRoutine(_whiteFXCR);
    _whiteFXCR = g->StartRoutine(WhiteFXRoutine(eng::Ref<CharacterDrawer_ENEMYBASE>(this), duration, count));
}

// A speed of zero or less clears the colour as well as passing the speed on. The colour property
// is the one WhiteFX writes, so the later writer wins.
void CharacterDrawer_ENEMYBASE::BorderBlink(const eng::Color& blinkColor, float speed) {
    SetBorderColorOnAll(speed > 0.0f ? blinkColor : eng::Color{0, 0, 0, 0});
    SetOnAll(kBorderBlink, speed);
}

namespace {
using R = SpriteLayerRandomColors;
// Statics in one file initialise from top to bottom, so these records are registered before the
// drawer whose fields are lists of them. The casts for SpriteLayerRandomColors are there because a
// pointer to an inherited member has the base class in its type.
const bool kRegRecords = [] {
    eng::RegisterRecord<SpriteLayer>("SpriteLayer")
        .Field("sprite", &SpriteLayer::sprite)
        .Field("probability", &SpriteLayer::probability)
        .Field("incompatibilities", &SpriteLayer::incompatibilities);
    eng::RegisterRecord<SpriteLayerRandomColors>("SpriteLayerRandomColors")
        .Field("sprite", static_cast<eng::Ref<eng::GameObject> R::*>(&R::sprite))
        .Field("probability", static_cast<float R::*>(&R::probability))
        .Field("incompatibilities", static_cast<std::vector<eng::Ref<eng::GameObject>> R::*>(&R::incompatibilities))
        .Field("colors", &SpriteLayerRandomColors::colors);
    eng::RegisterRecord<PhotoType>("PhotoType")
        .Field("name", &PhotoType::name)
        .Field("toggle", &PhotoType::toggle)
        .Field("probability", &PhotoType::probability)
        .Field("skin", &PhotoType::skin)
        .Field("hair", &PhotoType::hair)
        .Field("hairLayers", &PhotoType::hairLayers);
    eng::RegisterRecord<ClothColor>("ClothColor")
        .Field("name", &ClothColor::name)
        .Field("toggle", &ClothColor::toggle)
        .Field("trousers", &ClothColor::trousers)
        .Field("shoes", &ClothColor::shoes)
        .Field("waist", &ClothColor::waist)
        .Field("metal", &ClothColor::metal)
        .Field("layers", &ClothColor::layers);
    return true;
}();
using D = CharacterDrawer_ENEMYBASE;
const auto kReg = eng::Register<D, CharacterDrawer_DEFAULT>("CharacterDrawer_ENEMYBASE")
                      .Field("phototypes", &D::phototypes)
                      .Field("clothesColors", &D::clothesColors)
                      .Field("hairShaderParamNameOverride", &D::hairShaderParamNameOverride);
// A photo type's probability is its number of tickets in the draw.
const bool kCaps = eng::CapField("PhotoType", "probability", 1000);
}  // namespace

}  // namespace zot
