// A fresh runtime with a headless W×H display open for the whole test, for tests that look at pixels.
#pragma once

#include "engine/render/Display.h"
#include "support/EngineFixture.h"

namespace test {

template <int Width, int Height>
class DisplayFixture : public EngineFixture {
protected:
    static constexpr int W = Width, H = Height;
    void SetUp() override {
        EngineFixture::SetUp();
        eng::DisplayOptions o;
        o.width = W;
        o.height = H;
        o.headless = true;
        ASSERT_TRUE(eng::Display::Open(o));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Display::Close();
    }
};

}  // namespace test
