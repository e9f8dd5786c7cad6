// A dish of the eating contest with its direction combo. The same piece is a dish on the cart, whose
// combo a seat enters to grab it, and a seat's own plate, whose combo the seat enters to eat. It builds
// one arrow per step from the contest's arrow template, picks its food and plate pictures by name
// (tier prefix by combo length), flies a grabbed dish to the seat's plate and shows the bite stages.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"

namespace eng {
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MGPlayer;

class MGBinge_Food : public eng::Component {
public:
    enum class ButtonType : int { LEFT = 0, UP = 1, DOWN = 2, RIGHT = 3 };

    eng::Ref<eng::TextMesh> foodText;
    int difficulty = 4;
    eng::Ref<eng::ToolkitSprite> buttonSpriteRenderer;  // marks where the arrows go
    std::vector<eng::Ref<MG_Multiplayer_Arrow>> multiArrowsList;
    std::vector<ButtonType> ButtonTypes;
    eng::Ref<eng::ToolkitSprite> foodSprite;   // optional
    eng::Ref<eng::ToolkitSprite> plateSprite;  // optional
    std::string _foodName;
    std::string _plateName;
    eng::Vec3 _foodStartPos;
    eng::Tween _tween;

    static constexpr float ARROW_SPACING = 0.666f;

    void Init(int n, int firstButton);
    void InitForEating(int n, int firstButton, MGPlayer* player);
    void Clear();
    void InitGfx();
    void InitGfxforEating();
    void InitGfxForEatingCR();
    void EmptyPlate(const eng::Vec3& target);
    void Clean();
    void ConsumeFood(int stage);
    static MG_Multiplayer_Arrow::ArrowDirection GetParsedDirection(ButtonType b);
    // The food id of a sprite name: its second underscore-separated part, cut at the first hyphen.
    static std::string FoodId(const std::string& spriteName);

private:
    MG_Multiplayer_Arrow* AddArrow(int step, int n, ButtonType dir);
};

}  // namespace zot
