// The showcase demo's dressing keys: K steps through the backdrops, 1 to 4 step through the heroes' shirt
// and trousers colours (Quab's on 1 and 2, Orvanel's on 3 and 4).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace eng {
class GameObject;
class Renderer;
}  // namespace eng

namespace zot {

class KSChangeScene : public eng::Component {
public:
    eng::Ref<eng::Renderer> QuabRenderer;
    eng::Ref<eng::Renderer> OrvanelTenderer;
    std::vector<eng::Ref<eng::GameObject>> scenes;
    std::vector<eng::Color> shirtsQuab;
    std::vector<eng::Color> TrousersQuab;
    std::vector<eng::Color> shirtsOrvanel;
    std::vector<eng::Color> TrousersOrvanel;
    int _currentScene = 0;
    int _colorShirtQuab = -1;
    int _colorTrousersQuab = -1;
    int _colorShirtOrvanel = -1;
    int _colorTrousersOrvanel = -1;

    void Update() override;
    void NextScene();
};

}  // namespace zot
