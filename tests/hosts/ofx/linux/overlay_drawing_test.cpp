// The overlay of the built Kornavale.ofx, drawn by Mesa and read back.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ofx_host/overlay.h"

// Mesa keeps a few blocks for good, and has been unloaded by the time they are reported.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
using LeaksIgnored = __lsan::ScopedDisabler;
#else
// An empty type lets the fixture declare the same member whether or not the leak checker is built
// in.
struct LeaksIgnored {};
#endif

namespace kornavale::ofx_host {
namespace {

using Colour = std::array<std::uint8_t, 4>;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr Colour WHITE = {255, 255, 255, 255};
constexpr Colour BLACK = {0, 0, 0, 255};
// The point's crosshair has this colour at rest and turns white while dragged, as the wheel's
// orange handle does.
constexpr Colour POINT_YELLOW = {255, 217, 26, 255};
constexpr Colour WHEEL_ORANGE = {255, 158, 31, 255};

// The box around the pixels of one colour, y up.
struct Extent {
    // The box starts inside out, so the first matching pixel replaces all four sides. If none
    // matches, right stays below left and IsEmpty() holds. Centre() is then NaN, which fails any
    // EXPECT_NEAR.
    double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;

    bool IsEmpty() const { return right < left; }
    ofx::CanonicalPoint Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// Gives each test a software GL context without a window, the built plugin loaded from its file,
// and a 1280 x 720 instance with an overlay. Tests move the pen or set parameters, then find what
// was drawn by its colour.
class OfxOverlayDrawing : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp() keeps the test body from running, so no test draws without a
        // context.
        ASSERT_TRUE(eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_API));
        const EGLint wishes[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_ALPHA_SIZE, 8, EGL_NONE};
        const EGLint size[] = {EGL_WIDTH, WIDTH, EGL_HEIGHT, HEIGHT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configs = 0;
        ASSERT_TRUE(eglChooseConfig(display_, wishes, &config, 1, &configs) && configs == 1);
        const EGLSurface surface = eglCreatePbufferSurface(display_, config, size);
        // A failed eglCreateContext also ends here, since a surface cannot be made current without
        // a context.
        ASSERT_TRUE(eglMakeCurrent(display_, surface, surface, eglCreateContext(display_, config, nullptr, nullptr)));
        // One canonical unit covers one pixel, with y up, so pen positions and boxes read back can
        // be compared directly.
        glOrtho(0, WIDTH, 0, HEIGHT, -1, 1);
        glEnable(GL_LIGHTING);  // as a host might leave it
    }

    // Runs before the fixture's members are destroyed, so the overlay, instance and host go while
    // no context is current.
    void TearDown() override {
        eglMakeCurrent(display_, nullptr, nullptr, nullptr);
        eglTerminate(display_);
    }

    Extent Drawn(Colour colour) { return Drawn(colour, overlay); }

    Extent Drawn(Colour colour, Overlay& shown) {
        // Blue is none of the colours looked for, so the background cannot match.
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        shown.Draw();
        std::vector<Colour> pixels(WIDTH * HEIGHT);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Turning float colours into bytes may round either way, so each channel may be off by
        // one.
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        Extent box;
        for (int i = 0; i < WIDTH * HEIGHT; ++i) {
            if (!std::ranges::equal(pixels[i], colour, near)) continue;
            // Rows come bottom first. Index 1283 is x = 3, y = 1, and widens the box to cover 3 to
            // 4 across and 1 to 2 up.
            const double x = i % WIDTH, y = i / WIDTH;
            box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x + 1),
                   std::max(box.top, y + 1)};
        }
        return box;
    }

    // Members are built in this order and destroyed in reverse. Leaks are thus ignored from before
    // the library loads until after it is gone, and the library outlasts the host, instance and
    // overlay that call into it.
    [[maybe_unused]] LeaksIgnored leaksIgnored;
    const SharedLibrary file = SharedLibrary::Load(KORNAVALE_OFX_FILE);
    const Host host{PluginIn(file)};
    Instance instance{host, Shot().Read("size=1280x720")};
    Overlay overlay{instance};

private:
    EGLDisplay display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
};

void ExpectSquare(Extent box, ofx::CanonicalPoint centre, double reach) {
    constexpr double PIXELS_OF_A_LINE = 1.5;
    EXPECT_NEAR(box.left, centre.x - reach, PIXELS_OF_A_LINE);
    EXPECT_NEAR(box.right, centre.x + reach, PIXELS_OF_A_LINE);
    EXPECT_NEAR(box.bottom, centre.y - reach, PIXELS_OF_A_LINE);
    EXPECT_NEAR(box.top, centre.y + reach, PIXELS_OF_A_LINE);
}

TEST_F(OfxOverlayDrawing, TheCrosshairKeepsItsSizeOnScreenAndLeavesTheContextAsItWas) {
    instance.Set("p437=1 p438=300,500");
    ExpectSquare(Drawn(POINT_YELLOW), {300, 500}, 13);
    ExpectSquare(Drawn(BLACK), {300, 500}, 13);
    // A viewer pixel now spans two canonical units, so the reach doubles from 13 to 26 to look the
    // same on screen. The projection here stays as it was, so the read-back shows the doubling.
    overlay.pixelScale = 2;
    // The press is 10 units off the point on both axes, and the crosshair jumps to the pen.
    overlay.PenDown({310, 490});
    ExpectSquare(Drawn(WHITE), {310, 490}, 26);
    // SetUp() switched lighting on, so the overlay must hand it back on after drawing its flat
    // colours.
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(OfxOverlayDrawing, DraggingTheWheelSetsTheBalanceThatBringsItsHandleUnderThePen) {
    instance.Set("p7=1 p461=4");
    const ofx::CanonicalPoint neutral = Drawn(WHEEL_ORANGE).Centre();
    ExpectSquare(Drawn(WHEEL_ORANGE), neutral, 9);
    EXPECT_GT(neutral.x, WIDTH * 0.75);
    EXPECT_LT(neutral.y, HEIGHT * 0.25);
    // The same spot with y counted downwards. Taking the pen here would mean that the overlay had
    // its height upside down.
    EXPECT_EQ(overlay.PenDown({neutral.x, HEIGHT - neutral.y}), OfxStatus::ReplyDefault);

    // Up and to the left lies orange.
    const ofx::CanonicalPoint warm = {neutral.x - 5, neutral.y + 4};
    EXPECT_EQ(overlay.PenDown(neutral), OfxStatus::Ok);
    overlay.PenMotion(warm);
    ExpectSquare(Drawn(WHITE), warm, 9);
    overlay.PenUp(warm);
    EXPECT_GT(instance.Get(Param::Temperature), 0);
    // The undo step opens before the first change and closes after the last.
    EXPECT_EQ(instance.events.front(), "begin Kornavale Balance Wheel");
    EXPECT_EQ(instance.events.back(), "end");

    // With p461 at 2 the wheel is gone, and a press where it stood must go back to the host.
    instance.Set("p461=2");
    EXPECT_TRUE(Drawn(WHEEL_ORANGE).IsEmpty());
    EXPECT_EQ(overlay.PenDown(neutral), OfxStatus::ReplyDefault);
}

TEST_F(OfxOverlayDrawing, TheWheelStaysOnItsBoxWherePixelsAreTwiceAsWideAsTall) {
    const char* const frame = "size=640x720 p7=1 p461=4";
    // Square pixels give the place to expect: the same frame, so the same position in render
    // pixels.
    Instance square(host, Shot().Read(frame));
    Overlay onSquare(square);
    const ofx::CanonicalPoint squareNeutral = Drawn(WHEEL_ORANGE, onSquare).Centre();
    Instance wide(host, Shot().Read(frame));
    // At this aspect 640 pixels span 1280 canonical units, which just fills the projection.
    wide.SetPixelAspect(2);
    Overlay onWide(wide);

    // The same pixels, each twice as wide in the viewer.
    const ofx::CanonicalPoint neutral = {2 * squareNeutral.x, squareNeutral.y};
    const ofx::CanonicalPoint drawn = Drawn(WHEEL_ORANGE, onWide).Centre();
    EXPECT_NEAR(drawn.x, neutral.x, 1.5);
    EXPECT_NEAR(drawn.y, neutral.y, 1.5);
    // The render's box on 640 x 720 pixels lies from (339, 550) to (638, 718), y down.
    const Extent box = {.left = 678, .bottom = 2, .right = 1276, .top = 170};
    // The box follows from the render's: 2 x 339 = 678 and 2 x 638 = 1276 across, 720 - 718 = 2
    // and 720 - 550 = 170 up.
    EXPECT_TRUE(drawn.x > box.left && drawn.x < box.right && drawn.y > box.bottom && drawn.y < box.top)
        << drawn.x << ", " << drawn.y;

    EXPECT_EQ(onWide.PenDown(neutral), OfxStatus::Ok);
    onWide.PenUp(neutral);
    // A press on the neutral spot must leave the balance near zero. The 2 allows for the centre
    // having been measured from pixels.
    EXPECT_NEAR(wide.Get(Param::Temperature), 0, 2);
    EXPECT_NEAR(wide.Get(Param::Tint), 0, 2);
}

}  // namespace
}  // namespace kornavale::ofx_host
