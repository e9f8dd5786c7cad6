// Materials: what each shader declares, per-renderer instances, shader swaps
// and global values.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"

namespace {

// Checks how a material answers for its properties and where each value comes from. A shader's
// table alone decides HasProperty, while values are kept by name in the material and survive a
// shader swap or a copy. A name the material has not set falls back to the shader globals, which
// are shared state that a world reset clears. A renderer starts on its shared material and gets a
// private copy on request.
class MaterialTest : public test::EngineFixture {};

TEST_F(MaterialTest, HasPropertyFollowsTheShaderTable) {
    struct Case {
        const char* shader;
        const char* property;
        bool declared;
    };
    const Case cases[] = {
        {"Test/Character", "_FadeOut", true},   {"Test/Character", "_WhiteFlash", true},
        {"Test/Character", "_SkinColor", true}, {"Test/Character", "_Pickable", false},
        {"Test/Pickable", "_Pickable", true},   {"Test/Pickable", "_Telekinetic", true},
        {"Test/Powerup", "_FXType", true},      {"Test/GUIFX", "_BorderMul", true},
        {"Test/GUIFX", "_FXType", false},       {"Test/Shadow", "_ZOffset", true},
        {"Sprite/Default", "_FadeOut", false},  {"Sprite/Default", "_MainTex", true},
        {"Test/Character", "_fadeout", false},  // names are case-sensitive
    };
    for (const Case& c : cases) {
        const eng::Shader* s = eng::Shader::ByName(c.shader);
        // An assert, since the material below is built from this pointer; a missing shader ends
        // the whole test, later rows included.
        ASSERT_NE(s, nullptr) << c.shader;
        EXPECT_TRUE(s->isSupported());
        eng::Material m(s);
        EXPECT_EQ(m.HasProperty(c.property), c.declared) << c.shader << " " << c.property;
        m.SetFloat(c.property, 1);  // setting never changes what the shader declares
        // For Test/Character and _Pickable the answer is false, 1 is stored, and it is still
        // false, so HasProperty can't tell whether a value was set.
        EXPECT_EQ(m.HasProperty(c.property), c.declared);
    }
    EXPECT_EQ(eng::Shader::ByName("Nope/Unknown"), nullptr);
    EXPECT_TRUE(eng::Shader::SupportsImageEffects());
}

TEST_F(MaterialTest, RendererInstanceIsACopyNamedAsAnInstance) {
    auto shared = eng::Material::Create("Test/Character", "Hero_mat");
    shared->SetFloat("_FadeOut", 0.25f);
    auto* go = eng::GameObject::Create("hero");
    auto* r = go->AddComponent<eng::ToolkitSprite>();
    r->SetSharedMaterial(shared);
    EXPECT_FALSE(r->hasMaterialInstance());
    // The first call to material() makes the copy, so merely asking for it ends the sharing; 0.25
    // comes along, and the later 1 stays in the copy.
    eng::Material* own = r->material();
    EXPECT_EQ(own->name(), "Hero_mat (Instance)");
    EXPECT_FLOAT_EQ(own->GetFloat("_FadeOut"), 0.25f);
    own->SetFloat("_FadeOut", 1);
    EXPECT_FLOAT_EQ(shared->GetFloat("_FadeOut"), 0.25f) << "the shared material is untouched";
    EXPECT_EQ(r->material(), own) << "made once";
    EXPECT_EQ(r->activeMaterial(), own);
}

TEST_F(MaterialTest, ShaderSwapKeepsValuesAndGlobalsFillUnsetNames) {
    eng::Material m(eng::Shader::ByName("Sprite/Default"));
    m.SetFloat("_WhiteFlash", 1);
    m.SetColor("_Color", eng::Color(1, 0, 0, 1));
    m.SetShader(eng::Shader::ByName("Test/Character"));
    EXPECT_FLOAT_EQ(m.GetFloat("_WhiteFlash"), 1);
    EXPECT_EQ(m.GetColor("_Color"), eng::Color(1, 0, 0, 1));
    eng::Material copy(m);
    EXPECT_EQ(copy.shader(), m.shader());
    EXPECT_FLOAT_EQ(copy.GetFloat("_WhiteFlash"), 1);

    eng::Shader::SetGlobalFloat("_CameraOrthoSize", 9);
    eng::Shader::SetGlobalVector("_CameraSSP", {1, 2, 0, 0});
    // The material has set no _CameraOrthoSize yet, so the global 9 shows through until its own 4
    // hides it.
    EXPECT_FLOAT_EQ(m.GetFloat("_CameraOrthoSize"), 9);
    EXPECT_EQ(m.GetVector("_CameraSSP"), eng::Vec4(1, 2, 0, 0));
    m.SetFloat("_CameraOrthoSize", 4);
    EXPECT_FLOAT_EQ(m.GetFloat("_CameraOrthoSize"), 4) << "own value first";
    m.SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), eng::Vec2(0.5f, 0));
}

TEST_F(MaterialTest, GlobalsResetWithTheRuntime) {
    eng::Shader::SetGlobalFloat("_Pelota_Wave", 1);
    eng::World::ResetForTests();
    // The second argument is the fallback for an unset name. With -1, both a surviving 1 and an
    // entry merely zeroed would fail the check.
    EXPECT_FLOAT_EQ(eng::Shader::GetGlobalFloat("_Pelota_Wave", -1), -1);
}

}  // namespace
