/*
 * Shows or hides the lion's two tails and keeps the free one facing the same way as the body.
 */
#include "game/bosses/poacher/CharacterDrawer_LION.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/core/Utils.h"

namespace zot {

void CharacterDrawer_LION::ToggleIdleTail(bool toggle) { SetActive(idleTail, toggle); }
void CharacterDrawer_LION::ToggleCageTail(bool toggle) { SetActive(cageTail, toggle); }

void CharacterDrawer_LION::SyncDirection() {
    CharacterDrawer_DEFAULT::SyncDirection();
    eng::SpriteAnimator* tail = idleTail.Get();
    // A hidden tail is left as it was and takes the body's side on the first sync after it is
    // shown again. The flip is written only when it differs.
    if (!tail || !tail->gameObject()->activeSelf()) return;
    const bool flipped = _flipped();
    if (eng::ToolkitSprite* s = tail->GetComponent<eng::ToolkitSprite>(); s && s->flipX() != flipped)
        s->SetFlipX(flipped);
}

static const auto kRegDrawer = eng::Register<CharacterDrawer_LION, CharacterDrawer_DEFAULT>("CharacterDrawer_LION")
                                   .Field("idleTail", &CharacterDrawer_LION::idleTail)
                                   .Field("cageTail", &CharacterDrawer_LION::cageTail);

}  // namespace zot
