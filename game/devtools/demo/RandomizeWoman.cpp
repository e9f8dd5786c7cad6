/*
 * Dresses one extra by tinting sprites and switching their objects on or off. Start leads to
 * RandomizeStyle, which draws the four colours first and then, for each list of parts, an index
 * that DressOne turns into one shown object and the rest hidden. Each run sets colour and
 * visibility afresh on the parts it reaches, so it can be repeated to change the look.
 */
#include "game/devtools/demo/RandomizeWoman.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace zot {

namespace {

// An empty palette gives white, so no index is drawn from an empty range. Int leaves out its upper
// bound: three colours give the indices 0 to 2.
eng::Color Draw(const std::vector<eng::Color>& colours) {
    if (colours.empty()) return eng::Color::white();
    return colours[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(colours.size())))];
}

// An unset part is skipped. The switch acts on the part's whole object, not just on its sprite.
void Dress(const RandomizeWoman::Part& part, const eng::Color& colour, bool shown) {
    eng::SpriteRendererBase* s = part.Get();
    if (!s) return;
    s->SetColor(colour);
    s->gameObject()->SetActive(shown);
}

// Shows the one drawn part of the list (none when `chosen` is past its end) and tints them all.
void DressOne(const std::vector<RandomizeWoman::Part>& parts, int chosen, const eng::Color& colour) {
    for (std::size_t i = 0; i < parts.size(); ++i) Dress(parts[i], colour, static_cast<int>(i) == chosen);
}

// An empty list gives -1, which equals no index in DressOne.
int DrawIndex(std::size_t count) { return count == 0 ? -1 : eng::Random::Int(0, static_cast<int>(count)); }

}  // namespace

void RandomizeWoman::Start() {
    if (RandomizeOnStart) RandomizeStyle();
}

// Eyebrows, fringe and hair share one drawn colour, and the belt takes the shoes' colour, so that
// these parts match.
void RandomizeWoman::RandomizeStyle() {
    const eng::Color up = Draw(UpColors), down = Draw(DownColors), feet = Draw(ShoesColors), hair = Draw(HairColors);
    Dress(shirt, up, true);
    DressOne(clothDown, DrawIndex(clothDown.size()), down);
    Dress(belt, feet, eng::Random::Unit() < 0.8f);
    DressOne(shoes, DrawIndex(shoes.size()), feet);
    Dress(eyebrows, hair, true);
    // Two values past the fringes mean none.
    DressOne(fringes, eng::Random::Int(0, static_cast<int>(fringes.size()) + 2), hair);
    DressOne(hairs, DrawIndex(hairs.size()), hair);
}

static const auto kReg = eng::Register<RandomizeWoman, eng::Component>("RandomizeWoman")
                             .Field("RandomizeOnStart", &RandomizeWoman::RandomizeOnStart)
                             .Field("UpColors", &RandomizeWoman::UpColors)
                             .Field("DownColors", &RandomizeWoman::DownColors)
                             .Field("ShoesColors", &RandomizeWoman::ShoesColors)
                             .Field("HairColors", &RandomizeWoman::HairColors)
                             .Field("clothDown", &RandomizeWoman::clothDown)
                             .Field("belt", &RandomizeWoman::belt)
                             .Field("shirt", &RandomizeWoman::shirt)
                             .Field("shoes", &RandomizeWoman::shoes)
                             .Field("eyebrows", &RandomizeWoman::eyebrows)
                             .Field("fringes", &RandomizeWoman::fringes)
                             .Field("hairs", &RandomizeWoman::hairs);

}  // namespace zot
