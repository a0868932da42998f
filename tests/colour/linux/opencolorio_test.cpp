// Our curves against OpenColorIO's, wherever it has the same published transform.
#include <OpenColorIO/OpenColorIO.h>
#include <gtest/gtest.h>

#include <string>

#include "colour/camera.h"
#include "colour/output.h"

namespace kornavale {
namespace {

namespace ocio = OCIO_NAMESPACE;

// Both tests that use this plan compare greys, for which the choice of working gamut should make
// no difference, so the results depend on the curves alone.
const WorkingSpacePlan& DWG = PlanWorkingSpace(WorkingSpace::DaVinciWideGamut);

class BuiltIn {
public:
    explicit BuiltIn(const std::string& style) {
        const auto transform = ocio::BuiltinTransform::Create();
        transform->setStyle(style.c_str());
        // A built-in transform refers to no colour space of a config, so a raw config is enough.
        // Lossless optimisation keeps approximations out of the reference values.
        processor_ =
            ocio::Config::CreateRaw()->getProcessor(transform)->getOptimizedCPUProcessor(ocio::OPTIMIZATION_LOSSLESS);
    }

    Rgb<float> operator()(Rgb<float> colour) const {
        float values[] = {colour.r, colour.g, colour.b};
        processor_->applyRGB(values);
        return {values[0], values[1], values[2]};
    }

private:
    ocio::ConstCPUProcessorRcPtr processor_;
};

TEST(OpenColorIo, DecodesCameraCurvesAsWeDo) {
    const std::pair<Camera, const char*> cameras[] = {
        {Camera::AcesCct, "ACEScct"},
        {Camera::LogC3, "ARRI_ALEXA-LOGC-EI800-AWG"},
        {Camera::CanonLog2, "CANON_CLOG2-CGAMUT"},
        {Camera::CanonLog3, "CANON_CLOG3-CGAMUT"},
        {Camera::VLog, "PANASONIC_VLOG-VGAMUT"},
        {Camera::Log3G10, "RED_LOG3G10-RWG"},
        {Camera::SLog3, "SONY_SLOG3-SGAMUT3.CINE"},
    };
    for (const auto& [camera, style] : cameras) {
        const BuiltIn toAces(style + std::string("_to_ACES2065-1"));
        // The step of 1/128 is exact in binary, so the sum reaches 1 exactly and 129 codes are
        // compared.
        for (float code = 0; code <= 1; code += 1.0f / 128) {
            // A grey stays grey in any gamut.
            const float expected = toAces(Grey(code)).g;
            // The relative part takes over as the light grows: 4.6e-5 is allowed at 0.18, but
            // about 0.01 at 50. The absolute part keeps values near zero comparable.
            EXPECT_NEAR(CameraTransferDecode(Grey(code), PlanCamera(camera, DWG)).g, expected,
                        1e-5 + 2e-4 * std::abs(expected))
                << style << " at " << code;
        }
    }
}

TEST(OpenColorIo, EncodesForDisplaysAsWeDo) {
    // XYZ of the white point x = 0.3127, y = 0.329 at Y = 1: X is x / y, and Z is (1 - x - y) / y.
    constexpr Rgb<float> D65_WHITE_XYZ = {0.3127f / 0.329f, 1, 0.3583f / 0.329f};
    const struct {
        OutputEncoding encoding;
        const char* style;
        float theirLightForOurWhite;
        float brightest;
    } displays[] = {
        {OutputEncoding::Srgb, "sRGB", 1, 1},
        {OutputEncoding::Pq, "REC.2100-PQ", PQ_WHITE_NITS / 100, 40},
    };
    for (const auto& [encoding, style, scale, brightest] : displays) {
        const BuiltIn encode(std::string("DISPLAY - CIE-XYZ-D65_to_") + style);
        // Equal ratios, about a quarter of a stop each, sample the shadows as densely as the
        // highlights. The start must be above zero, or the product would never grow.
        for (float light = 0.001f; light <= brightest; light *= 1.2f) {
            EXPECT_NEAR(EncodeForOutputId(Grey(light), encoding, DWG).g, encode(D65_WHITE_XYZ * (light * scale)).g,
                        1e-4)
                << style << " at " << light;
        }
    }
}

// Theirs starts from a 1000 cd/m^2 display's light, which is scene light raised to 1.2.
TEST(OpenColorIo, EncodesHlgAsWeDo) {
    constexpr Rgb<float> PEAK_WHITE_XYZ = {10 * 0.3127f / 0.329f, 10, 10 * 0.3583f / 0.329f};
    const BuiltIn encode("DISPLAY - CIE-XYZ-D65_to_REC.2100-HLG-1000nit");
    for (float scene = 0.01f; scene <= 1; scene *= 1.2f) {
        // Scene light 0.5 becomes 0.5^1.2 = 0.435 of the peak, or Y = 4.35 in units of 100 cd/m^2.
        // Their transform undoes that power before its curve, which leaves the curve of 0.5 to
        // compare.
        EXPECT_NEAR(HlgOetf(scene), encode(PEAK_WHITE_XYZ * std::pow(scene, 1.2f)).g, 1e-4) << scene;
    }
}

}  // namespace
}  // namespace kornavale
