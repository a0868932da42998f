/*
 * Strokes the handles of an overlay scene in immediate-mode OpenGL, the wheel first and the sample
 * point over it. The shapes send their vertices through a Pen, which turns screen pixels into
 * canonical units, so a handle keeps its size on screen at any zoom. Attributes are pushed before
 * the first change and popped after the last stroke.
 */
#include "hosts/ofx/overlay_painter.h"

#include <cmath>
#include <numbers>

#include "base/rgb.h"
#include "platform/open_gl.h"

namespace kornavale::ofx {
namespace {

// In pixels of the screen.
constexpr double WHEEL_RADIUS = 9;
constexpr double POINT_RADIUS = 6;
// The arms start inside the ring of radius 6 and stop short of the centre, so the sampled spot
// stays visible.
constexpr double TICK_START = 5;
constexpr double TICK_END = 13;
constexpr int RING_CORNERS = 16;

struct Stroke {
    float width;
    Rgb<float> colour;
};

// Wider than the strokes laid over it: under the wheel's 1.5 it leaves a rim of 0.75 on either
// side.
constexpr Stroke OUTLINE = {3, {0, 0, 0}};
constexpr Stroke WHEEL_STROKE = {1.5f, {1, 0.62f, 0.12f}};
constexpr Stroke POINT_STROKE = {1, {1, 0.85f, 0.1f}};
constexpr Rgb<float> DRAGGED_COLOUR = {1, 1, 1};

// Takes positions in pixels of the screen, from the centre of a handle.
struct Pen {
    const OpenGl& gl;
    CanonicalPoint centre;
    CanonicalPoint pixel;

    // Where a screen pixel spans 0.5 canonical units, a radius of 9 reaches 4.5 units.
    void Vertex(double x, double y) const { gl.Vertex2d(centre.x + x * pixel.x, centre.y + y * pixel.y); }

    void Ring(double radius) const {
        gl.Begin(OpenGl::LINE_LOOP);
        for (int corner = 0; corner < RING_CORNERS; ++corner) {
            // LINE_LOOP joins the last corner to the first, so corner 0 is not repeated.
            const double angle = 2 * std::numbers::pi * corner / RING_CORNERS;
            Vertex(radius * std::cos(angle), radius * std::sin(angle));
        }
        gl.End();
    }
};

void WheelShape(const Pen& pen) { pen.Ring(WHEEL_RADIUS); }

void CrosshairShape(const Pen& pen) {
    pen.gl.Begin(OpenGl::LINES);
    // LINES takes vertices in pairs, so the order matters: -13 to -5, then 5 to 13.
    for (const double along : {-TICK_END, -TICK_START, TICK_START, TICK_END}) pen.Vertex(along, 0);
    for (const double along : {-TICK_END, -TICK_START, TICK_START, TICK_END}) pen.Vertex(0, along);
    pen.gl.End();
    pen.Ring(POINT_RADIUS);
}

// Over an outline, so that it shows on any picture.
void PaintHandle(const OpenGl& gl, CanonicalPoint pixel, const OverlayHandle& handle, Stroke stroke,
                 void (*shape)(const Pen&)) {
    // The stroke is a copy, and the outline stays dark during a drag.
    if (handle.dragged) stroke.colour = DRAGGED_COLOUR;
    for (const auto& [width, colour] : {OUTLINE, stroke}) {
        gl.LineWidth(width);
        gl.Color3f(colour.r, colour.g, colour.b);
        shape({gl, handle.centre, pixel});
    }
}

}  // namespace

bool PaintOverlay(const OverlayScene& scene) {
    const std::optional<OpenGl> gl = OpenGl::Find();
    if (!gl) return false;
    gl->PushAttrib(OpenGl::ALL_ATTRIB_BITS);
    // Lighting or a texture could change the stroke colours, and a depth test could hide the
    // handles.
    for (const unsigned feature : {OpenGl::LIGHTING, OpenGl::TEXTURE_2D, OpenGl::DEPTH_TEST}) gl->Disable(feature);
    if (scene.wheel) PaintHandle(*gl, scene.pixel, *scene.wheel, WHEEL_STROKE, WheelShape);
    if (scene.samplePoint) PaintHandle(*gl, scene.pixel, *scene.samplePoint, POINT_STROKE, CrosshairShape);
    gl->PopAttrib();
    return true;
}

}  // namespace kornavale::ofx
