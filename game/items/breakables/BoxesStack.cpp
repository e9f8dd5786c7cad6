// A hit while the boxes are still dropping is lost, so one blow never breaks two boxes.
#include "game/items/breakables/BoxesStack.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/items/breakables/BreakableItem.h"

namespace zot {

eng::Vec3 BoxesStack::GetPosition() { return transform()->position(); }

// A disabled stack answers null. ApplyDamage disables it once no usable box is left.
BreakableItem* BoxesStack::GetFirstBreakablItem() const {
    if (!enabled() || stackFIFO.empty() || !stackFIFO.front()) return nullptr;
    return stackFIFO.front()->GetComponent<BreakableItem>();
}

void BoxesStack::ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) {
    BreakableItem* first =
        stackFIFO.empty() || !stackFIFO.front() ? nullptr : stackFIFO.front()->GetComponent<BreakableItem>();
    if (!_fallComplete || !first) return;
    // The hit may destroy the box, so it is watched through a reference that can be tested
    // afterwards.
    eng::Ref<BreakableItem> box = first;
    first->ApplyDamage(damage, pushVector, character);
    if (box && !box->gameObject()->IsDestroyPending() && box->hp > 0.0f) return;
    // From here hits are refused until the first drop tween ends, or at once below if nothing has
    // to drop.
    _fallComplete = false;
    eng::Ref<BoxesStack> self = this;
    // Each box goes to the height of the one beneath it, and box 1 to the stack's own height. With
    // boxes at 0, 1 and 2 and the stack at 0, box 2 goes to 1 and box 1 to 0.
    for (int i = static_cast<int>(stackFIFO.size()) - 2; i >= 0; --i) {
        eng::GameObject* upper = stackFIFO[static_cast<std::size_t>(i + 1)].Get();
        eng::GameObject* lower = stackFIFO[static_cast<std::size_t>(i)].Get();
        if (!upper) continue;
        const float y = i == 0 ? transform()->position().y
                               : (lower ? lower->transform()->position().y : upper->transform()->position().y);
        eng::Tweens::MoveY(upper->transform(), y, 0.5f).SetEase(eng::Ease::InQuart).OnComplete([self] {
            if (BoxesStack* s = self.Get()) s->_fallComplete = true;
        });
    }
    // A single box starts no tween, so no callback would set the flag.
    if (stackFIFO.size() < 2) _fallComplete = true;
    // Erased only after the loop, whose indices still count the broken box.
    stackFIFO.erase(stackFIFO.begin());
    if (stackFIFO.empty() || !stackFIFO.front() || !stackFIFO.front()->GetComponent<BreakableItem>()) {
        // Disabled before the event is raised, so listeners already get null from
        // GetFirstBreakablItem.
        SetEnabled(false);
        if (eng::Collider* c = GetComponent<eng::Collider>()) c->SetEnabled(false);
        NoMoreBreakables.Raise();
    }
}

static const auto kRegStack = eng::Register<BoxesStack, eng::Component>("BoxesStack")
                                  .Field("stackFIFO", &BoxesStack::stackFIFO)
                                  .Field("NoMoreBreakables", &BoxesStack::NoMoreBreakables);

}  // namespace zot
