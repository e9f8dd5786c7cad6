/*
 * Turns a wanted input into clips, labels and glow for one prompt, and animates that prompt until
 * it is destroyed. SetInput and SetInputDrink choose the look from who plays the lane and from the
 * kind of controller in use, reading key names through the hero's commander. After that the glow
 * has two drivers: Update tints and scales a prompt whose priority is above 0, while a symbol with
 * priority 0 is lit by Highlight and gets its last tint in DestroyRoutine. That routine outlives
 * the call that starts it, so it holds the symbol by Ref and looks again after its waits.
 */
#include "game/minigames/level/beer/MGBeerSausagesSymbol.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {
namespace {

// Null in gives null out, and Tint passes that on, so the optional background and highlight can be
// handed over unchecked.
eng::ToolkitSprite* SpriteOf(eng::SpriteAnimator* a) { return a ? a->GetComponent<eng::ToolkitSprite>() : nullptr; }

void Tint(eng::SpriteAnimator* a, const eng::Color& c) {
    if (eng::ToolkitSprite* s = SpriteOf(a)) s->SetColor(c);
}

// The letters of the keys the keyboard layout puts on a pad's face buttons become the pad's names.
std::string PadName(std::string name) {
    if (name == "O") return "A";
    if (name == "I") return "B";
    if (name == "P") return "X";
    return name;
}

// The name of the first control bound to `action` on the hero's player's active controller, with that
// controller's kind; empty for a hero nobody plays or an action not in the map.
std::string BeerActionButton(Character* hero, const char* action, eng::ControllerType& kind) {
    // A commander with any other kind of input fails the cast, which is how a computer's hero ends
    // up with an empty name and an unchanged kind.
    auto* input = hero && hero->commander ? dynamic_cast<Input_PLAYER*>(hero->commander->input()) : nullptr;
    if (!input) return {};
    return input->GetActionButton(eng::Input::ActionId(action), kind);
}

}  // namespace

// The strings are looked up as input actions by SetInput and handed out by the track's ShowIn, so
// they must stay equal to the action names.
const char* MGBeerSausagesSymbol::InputName(Input i) {
    switch (i) {
        case Input::Left: return "Left";
        case Input::Right: return "Right";
        case Input::Up: return "Up";
        case Input::Down: return "Down";
        case Input::Attack0: return "Attack0";
        case Input::Attack1: return "Attack1";
        case Input::Block: return "Block";
        case Input::RANDOM: break;
    }
    return "RANDOM";
}

// Hiding leaves the old text in place, which is why callers that hide pass an empty string.
void MGBeerSausagesSymbol::SetLabels(const std::string& text, bool shown) {
    for (eng::TextMesh* t : {textLabel.Get(), textLabelShadow.Get()}) {
        if (!t) continue;
        if (shown) t->SetText(text);
        SetActive(t, shown);
    }
}

void MGBeerSausagesSymbol::SetInput(Input wanted, Character* player) {
    // The alpha must be exactly 0 here, because Highlight lights only a glow it finds fully
    // transparent.
    if (highlight) Tint(highlight.Get(), {1, 1, 1, 0});
    if (IsHuman(player)) {
        eng::ControllerType kind = eng::ControllerType::Keyboard;
        const std::string name = PadName(BeerActionButton(player, InputName(wanted), kind));
        input = wanted;
        SetLabels({}, false);
        switch (wanted) {
            case Input::Attack0:
            case Input::Attack1:
            case Input::Block:
                SetActive(background, true);
                if (symbol) symbol->Play("btn_" + name);
                if (highlight) highlight->Play("btnH");
                break;
            default: {
                SetActive(background, false);
                static const char* arrows[] = {"btn_left", "btn_right", "btn_up", "btn_down"};
                // The table follows the order of the enum: Down is 3 and gives "btn_down", with
                // "btn_downH" as its glow. The mask keeps the index within the four entries for
                // other values too.
                const std::string clip = arrows[static_cast<int>(wanted) & 3];
                if (symbol) symbol->Play(clip);
                if (highlight) highlight->Play(clip + "H");
                break;
            }
        }
        return;
    }
    // A computer's lane mirrors the human's keys while the human plays on a keyboard.
    Character* human = nullptr;
    if (IsHuman(Quab())) human = Quab();
    if (IsHuman(Orvanel())) human = Orvanel();
    input = wanted;
    if (!human) {
        SetLabels({}, false);
        return;
    }
    eng::ControllerType kind = eng::ControllerType::Keyboard;
    const std::string name = BeerActionButton(human, InputName(wanted), kind);
    // Any other kind of controller leaves the labels as they were.
    if (kind == eng::ControllerType::Keyboard) SetLabels(name, true);
    else if (kind == eng::ControllerType::Joystick) SetLabels({}, false);
}

// Dresses a drink prompt with the control bound to "Grab". For a hero who is not human the clips
// and labels stay untouched, so the player must be known before this is called.
void MGBeerSausagesSymbol::SetInputDrink(Character* player, bool animated) {
    if (eng::ToolkitSprite* s = SpriteOf(symbol.Get())) {
        s->Rebuild();
        s->ignoreMaterialChange = false;
    }
    if (!IsHuman(player)) return;
    eng::ControllerType kind = eng::ControllerType::Keyboard;
    const std::string name = BeerActionButton(player, "Grab", kind);
    if (kind == eng::ControllerType::Joystick) {
        SetLabels({}, false);
        if (animated) {
            if (symbol) symbol->Play("btn_" + name + "_up");
        } else {
            SetActive(background, true);
            if (symbol) symbol->Play("btn_" + name);
            if (highlight) highlight->Play("btnH");
        }
    } else if (kind == eng::ControllerType::Keyboard) {
        SetLabels(name, true);
        if (symbol) symbol->Play(animated ? "key_up" : "key");
    }
}

void MGBeerSausagesSymbol::SetColorButton(const eng::Color& c) {
    Tint(background.Get(), c);
    Tint(symbol.Get(), c);
}

// The track calls this again on every frame the symbol spends in the ok-area; the alpha test makes
// the repeats do nothing.
void MGBeerSausagesSymbol::Highlight() {
    eng::ToolkitSprite* s = SpriteOf(highlight.Get());
    if (s && s->color().a == 0.0f) s->SetColor({1, 1, 1, 1});
}

// Lane symbols keep priority 0, so nothing here overwrites their highlight or the growing and
// shrinking of DestroyRoutine.
void MGBeerSausagesSymbol::Update() {
    if (priority == 1 || priority == 2) {
        Tint(highlight.Get(), {1, 1, 1, priority == 1 ? 0.5f : 1.0f});
        transform()->SetLocalScale({1, 1, 1});
    } else if (priority > 2) {
        Tint(highlight.Get(), priorityColor);
        const float t = static_cast<float>(eng::Time::Now());
        // The sine runs from -1 to 1, so the scale stays between 0.8 and 1.0. A priority of 6
        // turns at 6 rad/s, about one pulse a second.
        const float s = (1.0f - std::sin(t * static_cast<float>(priority))) * 0.1f + 0.8f;
        transform()->SetLocalScale({s, s, s});
    }
}

void MGBeerSausagesSymbol::Destroy(bool success) { StartOnGame(this, DestroyRoutine(this, success)); }

eng::Routine MGBeerSausagesSymbol::DestroyRoutine(eng::Ref<MGBeerSausagesSymbol> self, bool success) {
    if (!self) co_return;
    Tint(self->highlight.Get(), success ? eng::Color{0, 1, 0, 1} : eng::Color{1, 0, 0, 1});
    // The growth starts from the present x scale and is applied evenly: a symbol at scale 1 swells
    // to 1.5 in 0.1 s, then shrinks to 0 in another 0.1 s.
    const float grown = self->transform()->localScale().x * 1.5f;
    eng::Tweens::Scale(self->transform(), grown, 0.1f).SetEase(eng::Ease::Flash);
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    eng::Tweens::Scale(self->transform(), 0.0f, 0.1f).SetEase(eng::Ease::Linear);
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    if (self) eng::Destroy(self->gameObject());
}

// The initialiser does the registering; the constant itself is not read here.
static const auto kReg = eng::Register<MGBeerSausagesSymbol, eng::Component>("MGBeerSausagesSymbol")
                             .Field("textLabel", &MGBeerSausagesSymbol::textLabel)
                             .Field("textLabelShadow", &MGBeerSausagesSymbol::textLabelShadow)
                             .Field("symbol", &MGBeerSausagesSymbol::symbol)
                             .Field("background", &MGBeerSausagesSymbol::background)
                             .Field("highlight", &MGBeerSausagesSymbol::highlight)
                             .Field("progress", &MGBeerSausagesSymbol::progress)
                             .Field("input", &MGBeerSausagesSymbol::input)
                             .Field("priority", &MGBeerSausagesSymbol::priority)
                             .Field("priorityColor", &MGBeerSausagesSymbol::priorityColor);

}  // namespace zot
