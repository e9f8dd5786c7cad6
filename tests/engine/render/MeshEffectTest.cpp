// Mesh renderers (quads with texture offsets, sorted triangles, shadows only)
// and full-screen effects.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/PostEffects.h"
#include "support/RenderFixture.h"

namespace {

using eng::Color;
using eng::Color32;
using test::Describe;
using test::Near;

class MeshEffectTest : public test::RenderFixture {
protected:
    eng::MeshRenderer* MakeMesh(std::shared_ptr<eng::Mesh> mesh, eng::MaterialPtr mat, eng::Vec3 pos = {}) {
        auto* go = eng::GameObject::Create("mesh");
        go->transform()->SetPosition(pos);
        auto* r = go->AddComponent<eng::MeshRenderer>();
        r->mesh = std::move(mesh);
        r->SetSharedMaterial(std::move(mat));
        return r;
    }
};

TEST_F(MeshEffectTest, QuadShowsItsTextureAndScrollsByTheMainTextureOffset) {
    MakeCamera();
    // Left half red, right half green.
    std::vector<Color32> px = {Color32(255, 0, 0), Color32(0, 255, 0)};
    auto mat = eng::Material::Create("Sprite/Default");
    mat->SetMainTexture(eng::Texture::FromPixels(2, 1, px.data()));
    auto* q = MakeMesh(eng::Mesh::Quad(20, 10), mat);
    Step();
    EXPECT_TRUE(Near(At(-5, 0), Color32(255, 0, 0))) << Describe(At(-5, 0));
    EXPECT_TRUE(Near(At(5, 0), Color32(0, 255, 0)));
    // Half a turn: the right half of the texture now fills the quad's left half.
    q->sharedMaterial()->SetTextureOffset("_MainTex", {0.5f, 0});
    Step();
    EXPECT_TRUE(Near(At(-5, 0), Color32(0, 255, 0))) << Describe(At(-5, 0));
    // The screen-quad shader darkens by _FadeOut.
    q->sharedMaterial()->SetShader(eng::Shader::ByName("Test/ScreenFade"));
    q->sharedMaterial()->SetTextureOffset("_MainTex", {0, 0});
    q->sharedMaterial()->SetFloat("_FadeOut", 1);
    Step();
    EXPECT_TRUE(Near(At(-5, 0), Color32(0, 0, 0)));
}

TEST_F(MeshEffectTest, TrianglesSortBackToFrontAndShadowsFlattenOnTheGround) {
    MakeCamera();
    auto mesh = std::make_shared<eng::Mesh>();
    // Two overlapping triangles; the red one is nearer but listed first.
    mesh->vertices = {{-8, -8, -1}, {8, -8, -1}, {0, 8, -1}, {-8, -8, 1}, {8, -8, 1}, {0, 8, 1}};
    mesh->colors = {Color(1, 0, 0), Color(1, 0, 0), Color(1, 0, 0), Color(0, 0, 1), Color(0, 0, 1), Color(0, 0, 1)};
    mesh->triangles = {0, 1, 2, 3, 4, 5};
    auto* r = MakeMesh(mesh, nullptr);
    Step();
    EXPECT_TRUE(Near(At(0, 0), Color32(255, 0, 0))) << Describe(At(0, 0));
    // Shadows only: flattened to y = 0 seen from the front, the model is a thin
    // dark line at most.
    r->SetShadowCastingMode(eng::ShadowCasting::ShadowsOnly);
    Step();
    EXPECT_TRUE(Near(At(0, 4), Color32(0, 0, 0)));
}

TEST_F(MeshEffectTest, FullScreenEffectsChangeThePicture) {
    eng::Camera* cam = MakeCamera(Color(0.5f, 0.5f, 0.5f, 1));
    Step();
    ASSERT_TRUE(Near(At(0, 0), Color32(128, 128, 128)));
    auto* grade = cam->gameObject()->AddComponent<eng::ColorGradeEffect>();
    grade->tint = Color(1, 0, 0, 1);
    Step();
    EXPECT_TRUE(Near(At(0, 0), Color32(128, 0, 0))) << Describe(At(0, 0));
    grade->SetEnabled(false);
    auto* bloom = cam->gameObject()->AddComponent<eng::BloomEffect>();
    bloom->threshold = 0.5f;
    Step();
    EXPECT_GT(At(0, 0).r, 150) << "the glow adds to the picture";
    bloom->SetEnabled(false);
    auto* noise = cam->gameObject()->AddComponent<eng::NoiseEffect>();
    noise->intensity = 1;
    Step();
    int differing = 0;
    for (int x = 0; x < 16; ++x) differing += At(float(x), 0).r != 128;
    EXPECT_GT(differing, 8);
}

}  // namespace
