// Adapts a minigame's instruction text inside a story level: with one or two human players it can
// point the text at another sentence, and in touch play it can swap a pad glyph for the touch one.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace zot {

class LocalizeTextMesh;
class Minigame;

class LocalizeMinigameTextMeshPatcher : public eng::Component {
public:
    eng::Ref<Minigame> myMinigame;  // optional: the running minigame otherwise
    std::string patchWithID;
    eng::Ref<LocalizeTextMesh> textMeshToPatch;
    bool ifStoryMode_1P = false;
    bool ifStoryMode_2P = false;
    // Mobile patch.
    std::string MobileActionToPatch;
    std::string MobileActionPatched;

    // Whether the sentence was switched when the patcher was created.
    bool patched() const { return patched_; }

    void Awake() override;
    void Start() override;

private:
    bool patched_ = false;
};

}  // namespace zot
