// Shared fixture of the input tests: the shipped controller maps, a log capture, and frame stepping the
// way the frame loop drives the service.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/ContentPath.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace test {

// Every test starts with a freshly initialised input service and empty message lists, so it can
// check exact warning counts.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Subscribing comes before Initialize, so that problems during loading are caught too. The
        // callback holds `this` and must be removed before the fixture dies.
        token_ = eng::Log::Subscribe(
            [this](const std::string& m, const std::string&, eng::LogType t) {
                if (t == eng::LogType::Warning) warnings.push_back(m);
                if (t == eng::LogType::Error) errors.push_back(m);
            },
            true);
        ASSERT_TRUE(eng::Input::Initialize(eng::ContentPath::Root().string()));
        ASSERT_TRUE(errors.empty());
        // The streamed text is evaluated only when the check fails, and then the list has a first
        // entry.
        ASSERT_TRUE(warnings.empty()) << warnings.front();
    }
    void TearDown() override {
        // Shutdown runs while the log is still subscribed, so its messages find a live receiver.
        eng::Input::Shutdown();
        eng::Log::Unsubscribe(token_);
    }

    // One frame: scripted lines of `n`, then the given SDL events, then the latch.
    void Frame(std::uint64_t n, const std::vector<SDL_Event>& events = {}, float dt = 1.0f / 60.0f) {
        eng::Input::BeginFrame(n);
        for (const auto& e : events) eng::Input::HandleEvent(e);
        // Timed effects such as vibration advance by dt, not by the frame number.
        eng::Input::Update(dt);
    }
    void Script(const std::string& text) { eng::Input::LoadScriptText(text, "test"); }

    // Only the scancode is filled in; the key symbol stays zero.
    static SDL_Event Key(SDL_Scancode sc, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        return e;
    }
    // SDL passes a device index when a pad is added, but an instance id in the other pad events.
    static SDL_Event PadAdded(int index) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERDEVICEADDED;
        e.cdevice.which = index;
        return e;
    }
    static SDL_Event PadRemoved(int instance) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERDEVICEREMOVED;
        e.cdevice.which = instance;
        return e;
    }
    static SDL_Event PadButton(int instance, SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = instance;
        e.cbutton.button = static_cast<Uint8>(b);
        return e;
    }
    static SDL_Event PadAxis(int instance, SDL_GameControllerAxis a, Sint16 v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = instance;
        e.caxis.axis = static_cast<Uint8>(a);
        e.caxis.value = v;
        return e;
    }

    // Nothing clears these lists during a test, so the counts are running totals.
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    eng::Log::Token token_ = 0;
};

}  // namespace test
