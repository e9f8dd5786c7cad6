// The film set's climbing sequence. MG_DK readies the heroes when the level logic reaches it (a small
// navigation radius for the ladders, empty hands, fixed costume colours) and gives them back when the
// scene calls its `end`. The course is made of branch points (MG_DKbivio) that release rolling damagers
// (MG_DKdamager) and turn the ones that roll into them, and the damagers that hurt the heroes they touch.
#pragma once

#include "engine/core/Object.h"
#include "game/levels/logic/LMinigame.h"

namespace zot {

class CharacterDrawerUserDefinedSkinDecorator;

class MG_DK : public LMinigame {
public:
    eng::Ref<Character> quab, orvanel;
    bool isInitialized = false;  // the heroes' radii were saved
    float quabRadius = 0.0f, orvanelRadius = 0.0f;
    eng::Ref<CharacterDrawerUserDefinedSkinDecorator> skinQuab, skinOrvanel;

    void Start() override;
    void Execute() override;
    void end();
};

}  // namespace zot
