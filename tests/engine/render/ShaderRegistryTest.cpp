// Shader registration: what a registered name draws with and declares, the
// engine's own built-ins, and the fallback for names nobody registered.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "RenderFixture.h"

namespace {

using eng::Color32;
using eng::ImageOverlay;
using eng::Shader;
using eng::ShaderDesc;
using eng::ShaderMode;

class ShaderRegistryTest : public test::RenderFixture {};

TEST_F(ShaderRegistryTest, RegistrationDefinesAndRedefinesInPlace) {
    const Shader* s = Shader::Register(ShaderDesc{"Test/Registry", ShaderMode::Character, {"_MainTex", "_FadeOut"}, true});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Shader::ByName("Test/Registry"), s);
    EXPECT_EQ(s->mode(), ShaderMode::Character);
    EXPECT_TRUE(s->lit());
    auto m = eng::Material::Create("Test/Registry");
    EXPECT_EQ(m->shader(), s);
    EXPECT_TRUE(m->HasProperty("_FadeOut"));
    EXPECT_FALSE(m->HasProperty("_Open"));

    // A second registration of the name changes what existing materials see.
    EXPECT_EQ(Shader::Register(ShaderDesc{"Test/Registry", ShaderMode::Sprite, {"_Open"}}), s);
    EXPECT_EQ(m->shader()->mode(), ShaderMode::Sprite);
    EXPECT_FALSE(m->shader()->lit());
    EXPECT_TRUE(m->HasProperty("_Open"));
    EXPECT_FALSE(m->HasProperty("_FadeOut"));

    EXPECT_EQ(Shader::Register(ShaderDesc{"", ShaderMode::Sprite, {"_MainTex"}}), nullptr);
    EXPECT_EQ(CountLogged("needs a name"), 1);
}

TEST_F(ShaderRegistryTest, EngineBuiltInsNeedNoRegistration) {
    EXPECT_EQ(Shader::Default()->name(), "Sprite/Default");
    EXPECT_EQ(Shader::Default()->mode(), ShaderMode::Sprite);
    for (const char* name : {"Sprite/Default", "Hidden/ShadowsOnly", "Toolkit/BlendVertexColor", "Particles/Additive",
                             "Particles/Alpha Blended", "Hidden/Blit"})
        EXPECT_NE(Shader::ByName(name), nullptr) << name;
    EXPECT_EQ(Shader::ByName("Hidden/ShadowsOnly")->mode(), ShaderMode::Shadow);
    EXPECT_EQ(Shader::ByName("Particles/Additive")->mode(), ShaderMode::Additive);
}

TEST_F(ShaderRegistryTest, UnknownNamesDrawWithTheDefaultAndWarnOnce) {
    EXPECT_EQ(Shader::ByName("Nope/Missing"), nullptr);
    auto a = eng::Material::Create("Nope/Missing");
    auto b = eng::Material::Create("Nope/Missing");
    EXPECT_EQ(a->shader(), Shader::Default());
    EXPECT_EQ(b->shader(), Shader::Default());
    EXPECT_FALSE(a->HasProperty("_FadeOut"));
    EXPECT_EQ(CountLogged("Nope/Missing"), 1);
    EXPECT_EQ(Shader::Resolve("Nope/Other"), Shader::Default());
    EXPECT_EQ(CountLogged("Nope/Other"), 1);
    EXPECT_TRUE(errors.empty());
}

// The overlay an image effect draws over its copy is the registration's, not
// the shader's name.
TEST_F(ShaderRegistryTest, ImageOverlayFollowsTheRegistration) {
    struct Case {
        const char* name;
        ImageOverlay overlay;
        bool lit;  // the black picture brightens at its centre
    };
    const Case cases[] = {
        {"Test/PlainCopy", ImageOverlay::None, false},
        {"Test/Beam", ImageOverlay::LinkBeam, true},
        {"Test/Glows", ImageOverlay::PointGlows, true},
    };
    std::vector<Color32> black(16 * 16, Color32(0, 0, 0, 255));
    auto src = eng::Texture::FromPixels(16, 16, black.data(), "black");
    for (const Case& c : cases) {
        Shader::Register(ShaderDesc{c.name, ShaderMode::ImageEffect,
                                    {"_MainTex", "_Intensity", "_Points", "_Points_Length", "_CharacterVPPosition",
                                     "_TargetVPPosition"},
                                    false,
                                    c.overlay});
        auto m = eng::Material::Create(c.name);
        m->SetFloat("_Intensity", 1);
        m->SetVectorArray("_Points", {eng::Vec4(0.5f, 0.5f, 0, 0)});
        m->SetInt("_Points_Length", 1);
        m->SetVector("_CharacterVPPosition", {0.1f, 0.5f, 0, 0});
        m->SetVector("_TargetVPPosition", {0.9f, 0.5f, 0, 0});
        auto dst = eng::RenderTexture::Create(16, 16);
        eng::Blit(src.get(), dst.get(), m.get());
        std::vector<Color32> px;
        ASSERT_TRUE(dst->ReadPixels(px));
        const Color32 centre = px[8 * 16 + 8];
        EXPECT_EQ(centre.r > 20, c.lit) << c.name << " " << test::Describe(centre);
    }
}

}  // namespace
