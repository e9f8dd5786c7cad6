// Shared by the emitter and level-music tests: a recording audio output with a bank that has no sound
// files (loops play on without end), objects named like the colliders scenes use, and the voices heard.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "support/EngineFixture.h"

namespace test {

inline const char* kAudioSceneBank = R"({
  "buses": {"bus:/": {}, "bus:/MUSIC": {}, "bus:/SFX": {}},
  "globalParameters": {"Orde": {"min": 0, "max": 1}, "Boss": {"min": 0, "max": 2},
                       "CutScene": {"min": 0, "max": 1}, "Mute": {"min": 0, "max": 1}},
  "events": {
    "event:/MUSIC/Level": {"loop": true, "bus": "bus:/MUSIC", "fadeOut": 200,
      "parameters": {"Fase": {"min": 0, "max": 3}}},
    "event:/MUSIC/Boss": {"loop": true, "bus": "bus:/MUSIC", "fadeOut": 200},
    "event:/AMB/Wind": {"loop": true, "bus": "bus:/SFX", "fadeOut": 200, "3d": {"min": 1, "max": 30},
      "parameters": {"position": {"min": -10, "max": 10}, "Intensity": {"min": 0, "max": 1}}},
    "event:/AMB/Birds": {"loop": true, "bus": "bus:/SFX", "fadeOut": 200}
  }
})";

class AudioScene : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::AudioSettings settings;
        settings.output = eng::AudioOutputKind::Recording;
        settings.startupBanks = {};
        ASSERT_TRUE(eng::Audio::Init(settings));
        ASSERT_TRUE(eng::Audio::LoadBankFromText("Test", kAudioSceneBank));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Audio::Shutdown();
    }

    // A trigger-sized box on an object of that name ("AudioTrigger" is what the emitters listen for).
    static eng::Collider* ColliderNamed(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        eng::BoxCollider* box = go->AddComponent<eng::BoxCollider>();
        box->SetTrigger(true);
        return box;
    }

    // Every voice of the latest mix for a path (a fading old instance and a new one both count).
    static int VoicesOf(const std::string& path) {
        int n = 0;
        for (const auto& g : eng::Audio::LastVoiceGains()) n += g.path == path ? 1 : 0;
        return n;
    }
};

}  // namespace test
