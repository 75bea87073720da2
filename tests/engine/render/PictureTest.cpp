/*
 * Renders a real scene into an offscreen window and judges the pixels: colours at chosen points,
 * differences between whole pictures, and counts of triangles and draw calls. The fixture loads
 * the street and runs it for half a second, so each test starts from the same picture and changes
 * one thing at a time. Comparisons are exact where drawing must not change, and have a tolerance
 * where order or quality may shift single pixels.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>
#include <glm/gtx/component_wise.hpp>

namespace engine {
namespace {

// Widened to int, so that differences between pixels can go below zero.
glm::ivec4 PixelAt(const Bitmap& picture, int x, int y) {
    const auto pixel = picture.At(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Counts pixels of which at least one channel differs by more than the tolerance. Both pictures
// must have the same size, as only the first one's is used.
int DifferingPixels(const Bitmap& a, const Bitmap& b, int tolerance = 0) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            count += glm::compMax(glm::abs(PixelAt(a, x, y) - PixelAt(b, x, y))) > tolerance;
    return count;
}

// OpenGL ES cannot read a texture's pixels directly, so the texture is attached to a framebuffer
// and read through that.
Bitmap ReadBack(const gl::Texture& texture) {
    const gl::Framebuffer reader(texture.Size());
    // Must come before the attachment, which goes to whichever framebuffer is bound.
    gl::Target::Of(reader).Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    return gl::Target::Of(reader).Read();
}

class PictureTest : public test::EngineTest {
protected:
    PictureTest() { Launch(); }

    // Replaces the world but keeps the window and its GL context, as the test of a second launch
    // needs. References into the old world are dead afterwards, so `street` is set anew.
    void Launch() {
        world.emplace();
        Assets::Mount(test::TestData("data/showcase"));
        street = LoadScene("street");
        Run(0.5f);
    }

    glm::ivec4 ColorOf(const Vec3& point) {
        const glm::ivec2 pixel = Camera::Main()->WorldToScreenPoint(point);
        const Bitmap picture = window.Capture();
        // Screen points count y from the bottom and the picture's rows from the top: in a picture
        // 960 high, y 0 is row 959.
        return PixelAt(picture, pixel.x, picture.height - 1 - pixel.y);
    }

    // Made before the constructor's body runs, so there is a GL context by the time Launch loads
    // models.
    Window window{{.offscreen = true}};
    Ref<Object> street;
};

TEST_F(PictureTest, AModelIsDrawnWhereTheCameraSaysAndTakesFadeAndFog) {
    WorldBend::Current().curve = {0.02f, -0.01f};
    Object& car = *street->Find("car");
    car.SetPosition({1.5f, 5, 16});
    const Vec3 bonnet = car.TransformPoint({0.3f, 0.5f, 0.3f});
    // A black tint multiplies any texture and light away, so the colour expected is exact.
    car.Get<ModelRenderer>()->tint = {0, 0, 0, 1};
    Atmosphere::Current().fog.enabled = false;
    EXPECT_EQ(ColorOf(bonnet), glm::ivec4(0, 0, 0, 255));

    // Fully faded, the car shows what lies behind it. At half alpha, black over that leaves half
    // its green: 120 would become 60, give or take 2 for rounding.
    car.Get<ModelRenderer>()->SetAlpha(0);
    const int behind = ColorOf(bonnet).g;
    car.Get<ModelRenderer>()->SetAlpha(0.5f);
    EXPECT_NEAR(ColorOf(bonnet).g, behind / 2, 2);

    // The bonnet is farther off than the fog's end at 2, so nothing but the fog's colour remains.
    Atmosphere::Current().fog = {.enabled = true, .color = {1, 0, 1}, .start = 1, .end = 2};
    car.Get<ModelRenderer>()->SetAlpha(1);
    EXPECT_EQ(ColorOf(bonnet), glm::ivec4(255, 0, 255, 255));
}

TEST_F(PictureTest, ATextureMultipliesTheColoursAndScrolls) {
    Bitmap stripes(4, 1);
    // Four texels: red, black, black, red.
    stripes.pixels = {255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0, 255};
    stripes.SavePng(folder.Path() / "stripes.png");
    Assets::Mount(folder.Path());
    Atmosphere::Current().fog.enabled = false;
    ModelRenderer& car = *street->Find("car")->Get<ModelRenderer>();
    const Vec3 bonnet = car.GetObject().TransformPoint({0, 0.6f, 0.3f});
    // Taken before the texture is set. Multiplying by pure red keeps this channel and clears green
    // and blue.
    const int red = ColorOf(bonnet).r;

    car.SetTexture("stripes.png");
    EXPECT_EQ(ColorOf(bonnet), glm::ivec4(red, 0, 0, 255));
    // Half the width is two texels, so each red one gives way to a black one and the reverse.
    car.textureOffset = {0.5f, 0};
    EXPECT_EQ(ColorOf(bonnet), glm::ivec4(0, 0, 0, 255));
}

TEST_F(PictureTest, AClipMovesTheSkin) {
    const Bitmap before = window.Capture();
    ClipPlayer& clips = *street->Find("runner")->Get<ClipPlayer>();
    // Half a clip on from wherever the run is now, so the pose differs clearly whatever the
    // starting point.
    clips.SetClipTime("Run", clips.ClipTime("Run") + clips.Length("Run") / 2);
    EXPECT_GT(DifferingPixels(before, window.Capture()), 1000);
}

// The triangles show that the twenty coins are really drawn. The draw calls can stay equal only if
// the coins join one that the street already makes.
TEST_F(PictureTest, EqualModelsShareADrawCall) {
    const DrawStats few = window.Draw();
    for (int i = 0; i < 20; ++i)
        Load(R"(<Object position="0 2 20"><ModelRenderer model="pickups/coin"/></Object>)");
    const DrawStats many = window.Draw();
    EXPECT_GT(many.triangles, few.triangles);
    EXPECT_EQ(many.drawCalls, few.drawCalls);
}

// Compares the usual drawing, which leaves out patches of triangles, with one of whole models. The
// bend is on for both, since it changes which way the triangles face.
TEST_F(PictureTest, DroppingHiddenTrianglesDoesNotChangeThePicture) {
    WorldBend::Current().curve = {0.004f, -0.003f};
    const Bitmap trimmed = window.Capture();
    const int trimmedTriangles = window.Draw().triangles;

    for (const Ref<ModelRenderer>& renderer : FindComponents<ModelRenderer>()) {
        const std::string& file = renderer->GetModel()->origin;
        // A fresh copy for each renderer, so the model it had keeps its patches. `file` refers
        // into that model, so SetModel comes after its last use.
        auto whole = std::make_shared<Model>(Model::Parse(Assets::Read(file), file));
        for (auto& mesh : whole->meshes)
            for (Primitive& primitive : mesh)
                primitive.patches.clear();
        renderer->SetModel(whole);
    }
    // More than a quarter of the triangles must have been left out, or the comparison would prove
    // little.
    EXPECT_LT(trimmedTriangles, window.Draw().triangles * 3 / 4);
    // Faces that meet exactly may swap places with the order of drawing.
    EXPECT_LT(DifferingPixels(trimmed, window.Capture()), 200);
}

TEST_F(PictureTest, APictureCameraSeesItsModelOnATransparentGroundWithoutFog) {
    // Fog this close would cover the model completely if the picture camera took part in it.
    Atmosphere::Current().fog = {.enabled = true, .start = 0, .end = 1};
    const Ref<Camera> main = Camera::Main();
    Object& booth = Load(R"(
        <Object layer="Booth">
          <Camera picture="true" cullingMask="Booth"/>
          <Object position="0 -0.5 4"><ModelRenderer model="obstacles/car_red" tint="#000000"/></Object>
        </Object>)");
    // A picture camera must not take over as the main one, even when it is loaded later.
    EXPECT_EQ(Camera::Main(), main);

    DrawStats stats;
    const Bitmap picture = ReadBack(booth.Get<Camera>()->DrawPicture({64, 64}, stats));
    // The middle is the opaque black car. The corner has an alpha of 0, so the picture can be laid
    // over something else.
    EXPECT_EQ(PixelAt(picture, 32, 32), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(PixelAt(picture, 1, 1), glm::ivec4(0));
}

TEST_F(PictureTest, ASecondLaunchDrawsTheSameAndLowQualityNearlySo) {
    const Bitmap first = window.Capture();
    Launch();
    // Both launches ran for the same time, so animation cannot account for any difference.
    EXPECT_EQ(DifferingPixels(first, window.Capture()), 0);

    Renderer::SetQuality(Quality::Low);
    // Fewer than one pixel in twenty may be off by more than 40 in a channel.
    EXPECT_LT(DifferingPixels(first, window.Capture(), 40), first.width * first.height / 20);
}

TEST_F(PictureTest, AShaderThatFailsToCompileOrLinkThrowsTheDriversMessage) {
    constexpr std::string_view vertex = "void main() { gl_Position = vec4(0.0); }";
    // The first names a variable that is not declared, which the compiler rejects. The second
    // compiles on its own, but reads an input that the vertex shader does not write, which only
    // linking can tell.
    const std::tuple<std::string_view, const char*> cases[] = {
        {"out vec4 pixel; void main() { pixel = nothing; }", "a shader does not compile: "},
        {"in vec4 unwritten; out vec4 pixel; void main() { pixel = unwritten; }", "a shader does not link: "},
    };
    for (const auto& [fragment, failure] : cases) {
        try {
            gl::Program(vertex, fragment);
            ADD_FAILURE() << fragment;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(failure)) << message;
            // Longer than our own prefix, so the driver's explanation follows it.
            EXPECT_GT(message.size(), std::string_view(failure).size()) << message;
        }
    }
    // The same vertex shader with a sound partner, which shows that the failures above come from
    // the fragment shaders alone.
    EXPECT_NO_THROW(gl::Program(vertex, "out vec4 pixel; void main() { pixel = vec4(1.0); }"));
}

} // namespace
} // namespace engine
