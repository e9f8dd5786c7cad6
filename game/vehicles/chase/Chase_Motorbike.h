// A motorbike of the chase's traffic: a chase car with a rider, tinted part by part when it takes to the
// street, drawn with the rider's clothes turning with the bike, and given back to the pool once more than
// 65 units from the heroes in any phase. It drives and collides as every chase car does.
#pragma once

#include <string>

#include "game/vehicles/chase/Chase_Car.h"

namespace zot {

class Chase_Motorbike : public Chase_Car {
public:
    std::string bikerName;  // the rider's sprite-name stem
    eng::Ref<eng::ToolkitSprite> bikerJacket, bikerHelmet, bikerShoes, bikerPants, bikerPrecolor;
    std::string bikerJacket_suffix01 = "_jacket";
    std::string bikerHelmet_suffix01 = "_helmet";
    std::string bikerShoes_suffix01 = "_shoes";
    std::string bikerPants_suffix01 = "_pants";
    std::string bikerPrecolor_suffix01 = "_precolor";

    void OnEnable() override;
    void Update() override;
};

}  // namespace zot
