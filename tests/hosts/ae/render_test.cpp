/*
 * Renders looks through the built plug-in in test After Effects and Premiere hosts and compares
 * the result with stored pictures or with the same look in the OFX host. A look is a string of
 * settings that OpenHost applies before Render. The host's ledger records each call, keeps a
 * balance of what was borrowed and not returned, and can refuse a chosen call. Taking calls from
 * it empties the record, so a test sees only what happened since the last take.
 */
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include "hosts/ae/built_file.h"
#include "support/adobe_pictures.h"
#include "support/picture_cases.h"

namespace kornavale::adobe_host {
namespace {

using Calls = std::vector<std::string>;
using Debts = std::map<std::string, int>;

// The three looks take different routes: the first is computed pixel by pixel through the host's
// iterate call, the second adds settings that rule that out, and the third needs neighbouring
// frames.
const std::string POINT_LOOK = "size=64x36 p336=1 p390=2 p31=1 p369=1";
const std::string SPATIAL_LOOK = POINT_LOOK + " p71=1 p103=1";
const std::string TEMPORAL_LOOK = "size=32x18 p233=1 p407=2";

// Empties the whole record, including the calls that do not match, so a second query with another
// prefix needs another render first.
Calls CallsLike(EffectHost& host, std::string_view start) {
    Calls calls = host.ledger.TakeCalls();
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(start); });
    return calls;
}

class SmartRenderPictures : public PictureCaseTest {};

TEST_P(SmartRenderPictures, MatchInFloat) {
    OpenHost host(AfterEffects, GetParam());
    EXPECT_TRUE(MatchesExpected(GetParam(), host.Render()));
    EXPECT_EQ(host.ledger.TakeDebts(), Debts());
}

INSTANTIATE_TEST_SUITE_P(, SmartRenderPictures, testing::ValuesIn(PictureCases()), PictureCaseName);

TEST(SmartRender, GivesTheOfxPictureAtEveryDepthAndIteratesOnlyPointLooks) {
    // The tolerances are one step of 8 bits, two steps of the 16-bit range whose white is 32768,
    // and a small float error, each with a little slack. The number after "iterate" is the bytes
    // of a pixel: four channels of 1, 2 or 4 bytes.
    const struct {
        ae::PixelFormat format;
        float tolerance;
        const char* iterate;
    } depths[] = {
        {ae::PixelFormat::Argb8, 1.01f / 255, "iterate 4"},
        {ae::PixelFormat::Argb16, 2.01f / 32768, "iterate 8"},
        {ae::PixelFormat::ArgbFloat, 3e-5f, "iterate 16"},
    };
    for (const auto& depth : depths) {
        for (const std::string& look : {POINT_LOOK, SPATIAL_LOOK}) {
            // The OFX host starts from the chart already rounded to this depth, as the effect
            // does, and its result is rounded too. Otherwise the rounding of the source would
            // count as a difference.
            const Picture expected = RoundedTo(depth.format, RenderInOfxHost(Shot().Read(look), ChartIn(depth.format)));
            OpenHost host(AfterEffects, look);
            host.format = depth.format;
            host.footage = ChartIn(depth.format);
            EXPECT_LE(LargestDifference(host.Render(), expected), depth.tolerance) << depth.iterate << ' ' << look;
            // A point look must make exactly one iterate call, and a spatial look none.
            EXPECT_EQ(CallsLike(host, "iterate"), look == POINT_LOOK ? Calls{depth.iterate} : Calls{});
        }
    }
}

TEST(SmartRender, AsksForTheWholeLayerAndRendersAnyPartOfIt) {
    for (const std::string& look : {POINT_LOOK, SPATIAL_LOOK}) {
        const Picture whole = RenderInOfxHost(Shot().Read(look));
        Picture expected({20, 9});
        // Cuts out columns 31 to 50 and rows 10 to 18, the part that the output origin below
        // places in the layer.
        for (int y = 0; y < 9; ++y) std::copy_n(&whole.At(31, 10 + y), 20, &expected.At(0, y));
        OpenHost host(AfterEffects, look);
        host.in.outputOriginX = 31;
        host.in.outputOriginY = 10;
        Frame part(Picture(expected.size), host.format);
        EXPECT_EQ(host.Render(part), Status::Ok);
        EXPECT_LE(LargestDifference(part.ToPicture(), expected), 3e-5f) << look;
        // The promise made before rendering still covers the full 64 by 36 frame, though only 20
        // by 9 pixels were wanted.
        EXPECT_EQ(host.preRendered.resultRect, WholeFrame(whole.size));
    }
}

TEST(SmartRender, FetchesNeighboursOnlyForAMovingLayerAtFullQuality) {
    OpenHost host(AfterEffects, TEMPORAL_LOOK);
    host.Render();
    // Id 0 is the layer at the current frame 7. Ids 101 to 104 are its neighbours, nearest first
    // and the earlier before the later.
    EXPECT_EQ(CallsLike(host, "checkout_layer "),
              (Calls{"checkout_layer 0 at 7", "checkout_layer 101 at 6", "checkout_layer 102 at 8",
                     "checkout_layer 103 at 5", "checkout_layer 104 at 9"}));
    const ae::InData full = host.in;
    // Each copy spoils one condition alone: the quality, the vertical resolution, or the time
    // step, where 0 means that the layer does not move.
    std::array lesser = {full, full, full};
    lesser[0].quality = ae::Quality::Low;
    lesser[1].downsampleY = {1, 2};
    lesser[2].timeStep = 0;
    for (const ae::InData& in : lesser) {
        host.in = in;
        host.Render();
        EXPECT_EQ(CallsLike(host, "checkout_layer "), Calls{"checkout_layer 0 at 7"});
    }
}

TEST(SmartRender, LeavesOutANeighbourOfAnotherSize) {
    OpenHost host(AfterEffects, TEMPORAL_LOOK);
    // Frame 8 alone comes back as 8 by 8, whatever size is asked for.
    host.footage = [](FrameSize size, int frame) { return ChartFrame(frame == 8 ? FrameSize{8, 8} : size, frame); };
    const Picture withOddNeighbour = host.Render();
    EXPECT_EQ(host.ledger.TakeDebts(), Debts());
    // Refusing the same neighbour has to give the same picture, which shows that one of another
    // size is treated as absent.
    host.ledger.refusals.calls = {"checkout_layer 102 at 8"};
    EXPECT_TRUE(host.Render() == withOddNeighbour);
}

TEST(SmartRender, DraftsWithoutHighQuality) {
    OpenHost host(AfterEffects, "size=320x180 p93=1 p4=1");
    const Picture fine = host.Render();
    host.in.quality = ae::Quality::Low;
    const Picture draft = host.Render();
    host.in.quality = ae::Quality::High;
    host.Set("p4=0");
    // At low quality p4=1 has to look exactly like p4=0 at high quality. The check after it makes
    // sure that p4 changes this look at all, since without that the equality would prove nothing.
    EXPECT_TRUE(draft == host.Render());
    EXPECT_FALSE(draft == fine);
}

// The status a render should end with when that call is refused. A missing suite has its own code;
// a lost neighbour or a failed release does not stop the render; anything else hands back the
// host's error.
Status StatusWhenRefused(const std::string& call) {
    if (call.starts_with("acquire")) return Code(13);
    // The prefix also covers checkout_layer_pixels. " 10" finds ids 101 to 104, as in
    // "checkout_layer 101 at 6"; it would also find a time of 10, so the frames used here have to
    // stay below that.
    const bool fetchesNeighbour = call.starts_with("checkout_layer") && call.find(" 10") != call.npos;
    return fetchesNeighbour || call.starts_with("release") ? Status::Ok : REFUSED;
}

TEST(SmartRender, GivesEverythingBackWhicheverCallFails) {
    for (const std::string& look : {POINT_LOOK + " size=8x8", TEMPORAL_LOOK}) {
        OpenHost host(AfterEffects, look);
        // This render meets no refusal, so its calls are the full list to go through. The loop
        // then repeats the render once for each of them, with that one call refused.
        Frame output(host.Render(), host.format);
        const Calls calls = host.ledger.TakeCalls();
        for (std::size_t nth = 0; nth < calls.size(); ++nth) {
            host.ledger.refusals.nth = nth;
            EXPECT_EQ(host.Render(output), StatusWhenRefused(calls[nth])) << calls[nth];
            // The input is checked in even when it could not be checked out.
            const Debts expected = calls[nth] == "checkout_layer_pixels 0" ? Debts{{"pixels 0", -1}} : Debts();
            EXPECT_EQ(host.ledger.TakeDebts(), expected) << calls[nth];
            // Leaves no calls of this render in the record when the next one begins.
            host.ledger.TakeCalls();
        }
    }
}

TEST(SmartRender, RefusesWhatItCannotRender) {
    OpenHost host(AfterEffects, POINT_LOOK);
    // This is the format offered to Premiere; a smart render has to turn it down and still return
    // what it borrowed.
    host.format = ae::PixelFormat::BgraFloat;
    Frame output(Picture({64, 36}), host.format);
    EXPECT_EQ(host.Render(output), Code(516));
    EXPECT_EQ(host.ledger.TakeDebts(), Debts());

    // The command is sent by hand with no pre-render before it, so the input carries none of the
    // data that the pre-render would have left.
    const ae::SmartRenderInput withoutPreRenderData = {};
    ae::SmartRenderExtra extra = {&withoutPreRenderData};
    EXPECT_EQ(host.Send(ae::Command::SmartRender, &extra), Code(512));
}

TEST(AeRenders, LeaveTheFloatModeAsItWas) {
    for (const ae::Application application : {AfterEffects, Premiere}) {
        OpenHost host(application, POINT_LOOK);
        // Ordinary arithmetic raises the sticky exception flags, so they are masked out and only
        // the modes are compared.
        const unsigned usual = _mm_getcsr() & ~_MM_EXCEPT_MASK;
        // Rounding up is not the default, so a render that simply put the defaults back would be
        // noticed.
        _mm_setcsr(usual | _MM_ROUND_UP);
        host.Render();
        const unsigned after = _mm_getcsr() & ~_MM_EXCEPT_MASK;
        // Restored before the check, so that nothing later in the process runs with the odd
        // rounding.
        _mm_setcsr(usual);
        EXPECT_EQ(after, usual | _MM_ROUND_UP);
    }
}

// A project from another version has a value where we expect a group. The verdict lasts as long as the file is loaded.
[[noreturn]] void RenderWithSlippedLayout() {
    OpenHost host(Premiere, POINT_LOOK);
    // Position 4 holds a group in the right layout, so a slider there is the mismatch to detect.
    host.params[4].type = ae::ParamType::FloatSlider;
    // Runs in a child process, because the verdict would otherwise spoil every later test that
    // uses the loaded file. The exit code carries the comparison, and _Exit skips the clean-up of
    // static objects.
    std::_Exit(host.Render() == ChartFrame({64, 36}, 7) ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(AeRendersDeathTest, PassTheSourceThroughWhenTheLayoutHasSlipped) {
    EXPECT_EXIT(RenderWithSlippedLayout(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(PremiereRender, MatchesThePictureTableOnBothPaths) {
    for (const char* name : {"colour/stock-03", "texture/flicker-2", "texture/weave-projector", "texture/grain-default",
                             "optics/halation-ring"}) {
        EXPECT_TRUE(MatchesExpected(PictureCase(name), OpenHost(Premiere, PictureCase(name)).Render()));
    }
}

TEST(PremiereRender, FollowsTheResolutionAndQualityAsAfterEffectsDoes) {
    // The first two cases halve the resolution, and the last keeps it and lowers the quality.
    const struct {
        const char* look;
        ae::Quality quality;
    } cases[] = {
        {"size=160x90 scale=0.5 p233=1 p406=0 p236=14 p235=1", ae::Quality::High},  // chroma denoise
        {"size=160x90 scale=0.5 p93=1", ae::Quality::High},                         // High Quality halation
        {"size=160x90 p93=1", ae::Quality::Low},
    };
    // One host at a time: the test host answers calls that carry no reference as the last one made.
    const auto renderIn = [](ae::Application application, const char* look, ae::Quality quality) {
        OpenHost host(application, look);
        host.in.quality = quality;
        return host.Render();
    };
    for (const auto& [look, quality] : cases) {
        // The two calls may run in either order, but never overlap: each host is gone before its
        // picture is returned.
        EXPECT_LE(LargestDifference(renderIn(Premiere, look, quality), renderIn(AfterEffects, look, quality)), 3e-5f)
            << look;
    }
}

TEST(PremiereRender, WritesNothingUnlessBothFramesHaveOneSize) {
    OpenHost host(Premiere, POINT_LOOK);
    // One column too many, one row too few, and no pixels at all, against a source of 64 by 36.
    for (const FrameSize size : {FrameSize{65, 36}, FrameSize{64, 35}, FrameSize{0, 0}}) {
        const Picture blank(size);
        Frame output(blank, host.format);
        EXPECT_EQ(host.Render(output), Code(516));
        EXPECT_TRUE(output.ToPicture() == blank);
    }
}

TEST(AeRenders, SeeNtscRatesAndFramesAsOfxHostsDo) {
    // An hour in, flicker at a rate rounded to 23.98 would be far out of step; grain and dirt follow the frame number.
    constexpr int HOUR_IN = 86314;
    // At 24000/1001 frames a second, frame 86314 falls at 3600.01 seconds. Taken as 23.98 it would
    // fall at 3599.42, more than half a second early.
    for (const std::string rate : {"fps=23.976", "fps=29.97"}) {
        const std::string look = "size=64x36 p47=1 p57=1 p369=1 " + rate;
        std::map<int, Picture> ofx;
        for (const int frame : {HOUR_IN, HOUR_IN + 1}) {
            ofx[frame] = RenderInOfxHost(Shot().Read(look).Read("frame=" + std::to_string(frame)));
        }
        // Neighbouring frames must differ visibly, or a render of the wrong frame could still pass
        // below.
        ASSERT_GT(LargestDifference(ofx[HOUR_IN], ofx[HOUR_IN + 1]), 0.01f);
        for (const ae::Application application : {AfterEffects, Premiere}) {
            for (const auto& [frame, expected] : ofx) {
                OpenHost host(application, Shot().Read(look).Read("frame=" + std::to_string(frame)));
                EXPECT_LE(LargestDifference(host.Render(), expected), 3e-5f) << rate << ' ' << frame;
            }
        }
    }
}

TEST(AeRenders, RefuseALayerWhoseRowsAreTooShortForItsFormat) {
    // An 8-bit layer handed over as float, as Premiere sometimes does: a quarter of the bytes that float would need.
    for (const ae::Application application : {AfterEffects, Premiere}) {
        for (const std::string& look : {POINT_LOOK, SPATIAL_LOOK}) {
            OpenHost host(application, look);
            // A row of 64 pixels then has 256 bytes, where four floats a pixel need 1024. Reading
            // it as float would run past its end.
            host.lentAs = ae::PixelFormat::Argb8;
            const Picture blank({64, 36});
            Frame output(blank, host.format);
            EXPECT_EQ(host.Render(output), Code(516)) << look;
            EXPECT_TRUE(output.ToPicture() == blank);
            EXPECT_EQ(host.ledger.TakeDebts(), Debts());
        }
    }
}

// Two bytes more than whole pixels, so that every other row starts half way into a float.
void StepRowsByPartOfAChannel(Frame& frame) {
    // For 64 float pixels a row grows from 1024 to 1026 bytes, so row 1 starts at float 256.5. The
    // buffer grows with it, so that the last row still fits.
    frame.rowBytes += 2;
    frame.bytes.resize(static_cast<std::size_t>(frame.rowBytes) * frame.size.height);
}

TEST(AeRenders, RefuseAWorldWhoseRowsStepByPartOfAChannel) {
    for (const ae::Application application : {AfterEffects, Premiere}) {
        for (const std::string& look : {POINT_LOOK, SPATIAL_LOOK}) {
            for (const char* world : {"source", "output"}) {
                OpenHost host(application, look);
                Frame output(Picture({64, 36}), host.format);
                // Spoils one of the two worlds at a time, since each has to be checked for itself.
                StepRowsByPartOfAChannel(
                    world == std::string("source") ? host.Source(Shot().Read(look).frame, host.format) : output);
                EXPECT_EQ(host.Render(output), Code(516)) << look << ' ' << world;
                EXPECT_EQ(host.ledger.TakeDebts(), Debts());
            }
        }
    }
}

TEST(AeTestHost, AnswersACheckoutItNeverPromisedWithAnError) {
    const OpenHost host(AfterEffects, POINT_LOOK);
    ae::LayerDef* world = nullptr;
    // Checks the test host rather than the effect. No pre-render has asked for id 101, and the
    // null reference makes the host created last answer.
    EXPECT_EQ(EffectHost::SMART_RENDER_CALLBACKS.checkoutLayerPixels(nullptr, 101, &world), REFUSED);
    EXPECT_EQ(world, nullptr);
}

}  // namespace
}  // namespace kornavale::adobe_host
