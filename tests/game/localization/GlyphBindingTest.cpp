// A button glyph names the binding with the lowest index among the device's maps, not whichever map the
// player happens to list first.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "game/localization/Localization.h"
#include "support/EngineFixture.h"

namespace {

using zot::Localization;
using zot::LocalizationSlot;

class GlyphBinding : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Localization::Empty();
        ASSERT_TRUE(Localization::LoadDictionary("tst", "<LocalizationDictionary/>"));
        ASSERT_TRUE(Localization::SetLanguage("tst"));
        eng::Input::Initialize();
    }
    void TearDown() override {
        Localization::slotSource = nullptr;
        Localization::Empty();
        EngineFixture::TearDown();
    }
};

TEST_F(GlyphBinding, TheLowestIndexBindingWinsOverTheFirstListedMap) {
    const int id = eng::Input::ConnectVirtualPad("Xbox One Controller");
    Step(1);
    eng::Controller* pad = eng::Input::FindController(id);
    ASSERT_NE(pad, nullptr);
    Localization::slotSource = [pad] {
        std::array<LocalizationSlot, 4> slots;
        for (int i = 0; i < 4; ++i) slots[std::size_t(i)].id = i;
        slots[0] = {0, true, LocalizationSlot::CHARACTER::QUAB, pad};
        return slots;
    };
    eng::InputPlayer* p = eng::Input::Player(0);
    ASSERT_NE(p, nullptr);
    p->ClearMapsOf(pad);
    // Listed first: the menu map, given Attack0 on B after its nine own bindings.
    ASSERT_TRUE(p->AddMap(pad, "Menu", "Default", true));
    ASSERT_TRUE(p->AddMap(pad, "BeatEmUp", "Default", true));  // Attack0 on X, sixth
    eng::ControllerMap* menu = nullptr;
    for (const auto& m : p->maps())
        if (m->controllerId() == pad->id() && !menu) menu = m.get();
    ASSERT_NE(menu, nullptr);
    eng::Binding b;
    b.actionId = eng::Input::ActionId("Attack0");
    b.elementType = eng::ElementType::Button;
    b.elementIndex = 1;
    menu->AddBinding(b);

    std::vector<eng::ActionBinding> listed;
    menu->BindingsOf(b.actionId, listed);
    ASSERT_EQ(listed.size(), 1u);
    ASSERT_NE(listed[0].elementName, "X");
    EXPECT_EQ(Localization::ParseText("[Attack0]", "HUD", 0), "<sprite name=\"Xbox_X\">");

    // Once the beat'em-up map is off, the menu's binding is the only one left.
    p->SetMapsEnabled(false, "BeatEmUp");
    EXPECT_EQ(Localization::ParseText("[Attack0]", "HUD", 0), "<sprite name=\"Xbox_" + listed[0].elementName + "\">");
}

}  // namespace
