/*
 * Renders through an OpenFX host that lives in the test itself, and holds the pictures bit for bit
 * to other renders or to pictures built by hand. The fixture owns the plug-in's host and one
 * instance of the effect. A test sets parameters on the instance and hangs a function on onFetch,
 * which can alter the properties of an image or note the time at which it is fetched. The hook
 * stays in place until another replaces it, so a reference picture is rendered before the hook or
 * the change that it is compared with. The tests of clip preferences and of threads build
 * instances of their own, as they need other sizes, looks or footage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "ofx_host/instance.h"
#include "support/direct_render.h"
#include "support/module_switches.h"
#include "support/picture_cases.h"

namespace kornavale::ofx_host {
namespace {

// Both sides are odd and they differ. At four floats a pixel a full row takes 37 * 16 = 592 bytes,
// the number that the row byte cases below start from.
constexpr FrameSize SIZE = {37, 21};
// Fills a picture before a render, so that a pixel which the render did not touch can be told from
// one that it wrote.
constexpr Picture::Pixel UNWRITTEN = {-7, -7, -7, -7};
constexpr char DRAFT[] = "OfxImageEffectPropRenderQualityDraft";
constexpr char THUMBNAIL[] = "OfxImageEffectPropThumbnailRender";
constexpr char BOUNDS[] = "OfxImagePropBounds";

// Each takes the place of what the host would say of an image.
const Properties IMAGE_FAULTS[] = {
    {{"OfxImageEffectPropPixelDepth", {"OfxBitDepthShort"}}},
    {{"OfxImageEffectPropComponents", {"OfxImageComponentRGB"}}},
    {{"OfxImagePropData", {static_cast<void*>(nullptr)}}},
    {{"OfxImagePropRowBytes", {SIZE.width * 16 - 16}}},
    {{BOUNDS, {5, 0, 5, SIZE.height}}},
    {{BOUNDS, {0, std::numeric_limits<int>::min(), SIZE.width, std::numeric_limits<int>::max()}}},
    {},  // no image at all
};

// A fault replaces just the properties that it names and leaves the others as the host gave them.
// An empty fault takes away the whole property set instead, and the loop then has nothing to do.
void Spoil(Properties& image, const Properties& fault) {
    if (fault.empty()) image.clear();
    for (const auto& [name, values] : fault) image[name] = values;
}

// Members are built in the order of their declaration, so the host must stay above the instance
// that is made from it.
class OfxRender : public testing::Test {
protected:
    // Runs after each test's body while the instance is still alive, so a render that was refused
    // half-way must have given its images back as well.
    ~OfxRender() override { EXPECT_EQ(instance.imagesHeld, 0); }

    // Expects success and hands back the picture even when the status is wrong, since a function
    // that returns a value cannot use ASSERT. Pixels that the render skipped come back as
    // UNWRITTEN and fail a later comparison.
    Picture Render(Properties arguments = {}) {
        Picture output(SIZE, UNWRITTEN);
        EXPECT_EQ(instance.Render(output, std::move(arguments)), OfxStatus::Ok);
        return output;
    }

    // A refusal has two halves: the status is Failed, and not one pixel of the output has changed.
    void ExpectRefusal(Properties arguments = {}) {
        Picture output(SIZE, UNWRITTEN);
        EXPECT_EQ(instance.Render(output, std::move(arguments)), OfxStatus::Failed);
        EXPECT_TRUE(output == Picture(SIZE, UNWRITTEN));
    }

    const Host host{*OfxGetPlugin(0)};
    // Tests that give no time work with frame 20: they alter Source(20) or set a key at 20.
    Instance instance{host, {.size = SIZE, .frame = 20}};
};

TEST_F(OfxRender, RefusesAnUnusableSourceOrOutput) {
    for (const char* spoilt : {"Source", "Output"}) {
        // The short row bytes are 592 - 16 = 576, one pixel less than a row. The bounds from 5 to
        // 5 hold no columns, and the height from the least int to the greatest does not fit an int
        // when one is subtracted from the other.
        for (const Properties& fault : IMAGE_FAULTS) {
            SCOPED_TRACE(testing::Message() << spoilt << ", fault " << &fault - IMAGE_FAULTS);
            // The hook refers to this round's fault and clip name, so it is set anew before each
            // render.
            instance.onFetch = [&](const std::string& clip, double, Properties& image) {
                if (clip == spoilt) Spoil(image, fault);
            };
            ExpectRefusal();
        }
    }
}

TEST_F(OfxRender, NeverTakesDeviceMemoryForItsOwn) {
    // 592 + 8 = 600 bytes are enough for a row but are no whole number of 16-byte pixels. The clip
    // is not looked at, so the source and the output both get them.
    instance.onFetch = [](const std::string&, double, Properties& image) {
        image["OfxImagePropRowBytes"] = {SIZE.width * 16 + 8};
    };
    ExpectRefusal({{"OfxImageEffectPropCudaEnabled", {1}}});
}

TEST_F(OfxRender, WritesOnlyTheOutputAndClearsWhatLiesBeyondTheSource) {
    instance.Set("p31=1 p38=0.3 p39=0.2");  // an off-centre vignette shows any shift or flip
    // A single odd alpha, set before the reference is rendered, shows whether alpha travels with
    // its own pixel. It lies inside the first three places below and outside the fourth.
    instance.Source(20).At(22, 3)[3] = 0.25f;
    const Picture whole = Render();
    EXPECT_EQ(whole.At(22, 3)[3], 0.25f);
    // Inside the source, around it, across its corner, and away from it; y is down.
    for (const Rect place : {Rect{5, 2, 30, 12}, Rect{-3, -2, 41, 26}, Rect{20, -4, 50, 9}, Rect{40, 30, 45, 33}}) {
        instance.onFetch = [&](const std::string& clip, double, Properties& image) {
            const Rect rect = clip == "Source" ? WholeFrame(SIZE) : place;
            // Bounds run left, bottom, right, top with y up, while a Rect has y down, so top and
            // bottom change places and sign. The source becomes 100, -11, 137, 10 and the first
            // place 105, -2, 130, 8. Both clips are moved by the same 100 and 10, so a render that
            // took the bounds as starting at zero would go wrong.
            image[BOUNDS] = {100 + rect.left, 10 - rect.bottom, 100 + rect.right, 10 - rect.top};
        };
        // The extra columns stand for row padding.
        Picture output({place.Width() + 2, place.Height()}, UNWRITTEN);
        // Copied while all of it is UNWRITTEN, so the two extra columns must come out of the
        // render untouched.
        Picture expected = output;
        for (int y = place.top; y < place.bottom; ++y) {
            for (int x = place.left; x < place.right; ++x) {
                // Pixels of the place that the source does not cover must be cleared to zero, not
                // left as they were.
                expected.At(x - place.left, y - place.top) =
                    WholeFrame(SIZE).Contains(x, y) ? whole.At(x, y) : Picture::Pixel{};
            }
        }
        EXPECT_EQ(instance.Render(output), OfxStatus::Ok);
        EXPECT_TRUE(output == expected) << place.left << ", " << place.top;
    }
}

TEST_F(OfxRender, FollowsAHostThatKeepsItsTopRowFirst) {
    instance.Set("p31=1 p39=0.3");
    // Rendered before the source's rows are turned over, and with the host's usual layout.
    const Picture expected = Render();
    Picture& source = instance.Source(20);
    // Swaps rows from the outside in. With 21 rows the loop makes 10 swaps, and row 10 in the
    // middle stays where it is.
    for (int y = 0; y < SIZE.height / 2; ++y) {
        std::swap_ranges(&source.At(0, y), &source.At(0, y) + SIZE.width, &source.At(0, SIZE.height - 1 - y));
    }
    instance.onFetch = [&](const std::string& clip, double, Properties& image) {
        if (clip != "Source") return;
        // Image data starts at the bottom row of the picture, which the swap has put at At(0, 0).
        // The negative row bytes then lead from there to the rows above it, so the plug-in should
        // see the same picture as before.
        image["OfxImagePropData"] = {static_cast<void*>(&source.At(0, 0))};
        image["OfxImagePropRowBytes"] = {-source.RowBytes()};
    };
    EXPECT_TRUE(Render() == expected);
}

TEST_F(OfxRender, ReadsParametersAtTheFramesTime) {
    const Picture plain = Render();
    // The key sits at the very frame that is rendered, so its value should apply there in full.
    // That is why setting p8 to 1 outright must give the same bits further down.
    instance.effect.parameters.at("p8").keys[20] = {1.0};
    const Picture animated = Render();
    // Without this the last comparison would also hold if p8 did nothing to the picture.
    EXPECT_FALSE(animated == plain);
    instance.Set("p8=1");
    EXPECT_TRUE(Render() == animated);
}

TEST_F(OfxRender, RoundsTheTimeToAFrameAndSurvivesAnyTime) {
    instance.Set("p369=1 p370=2 p371=0.4");
    Picture& still = instance.Source(20);
    instance.onFetch = [&](const std::string& clip, double, Properties& image) {
        // Each time gets the pixels of frame 20 as its source, so a difference between two renders
        // comes from what the effect itself moves with time.
        if (clip == "Source") image["OfxImagePropData"] = {static_cast<void*>(still.pixels.data())};
    };
    const auto at = [&](double time) { return Render({{"OfxPropTime", {time}}}); };
    // 4.49 goes down to 4 and 4.5 up to 5. The third comparison shows that frames 4 and 5 can be
    // told apart, without which the first two would prove little.
    EXPECT_TRUE(at(4.49) == at(4));
    EXPECT_TRUE(at(4.5) == at(5));
    EXPECT_FALSE(at(4) == at(5));
    // None of these times can be converted to an int as it stands. The pictures are not compared,
    // but at() still expects each render to succeed.
    for (const double time : {-1e300, 1e300, std::numeric_limits<double>::quiet_NaN()}) at(time);
}

// Before the first frame as after it, a time shows the nearest frame, and a half the later one: both the source's
// frame and the moving textures are those of a render of that frame.
TEST_F(OfxRender, ShowsTheNearestFrameBeforeTheFirstToo) {
    const std::string look = "p47=1 p57=1 p71=1 p369=1";
    instance.Set(look);
    // Halves go up on both sides of zero: -2.5 gives -2 and -0.5 gives 0. Rounding halves away
    // from zero, as std::round does, would give -3 and -1.
    const std::pair<double, int> frames[] = {{-3, -3}, {-2.5, -2}, {-1, -1}, {-0.5, 0}, {0, 0}, {0.5, 1}};
    for (const auto& [time, frame] : frames) {
        Shot shot = Shot().Read(look);
        shot.size = SIZE;
        shot.frame = frame;
        RenderSettings settings = SettingsOf(shot);
        // The direct render gets both its settings and its chart from the whole frame number, so a
        // right texture over the wrong source frame fails, and so does the reverse.
        EXPECT_TRUE(Render({{"OfxPropTime", {time}}}) == RenderDirectly(settings, ChartFrame(SIZE, frame))) << time;
    }
}

TEST_F(OfxRender, TurnsHighQualityOffInADraft) {
    const Shot shot = Shot(PictureCase("optics/halation-bloom")).Read("size=480x270 p55=3 p4=1");
    Instance glowing(host, shot);
    Picture draft(shot.size);
    EXPECT_EQ(glowing.Render(draft, {{DRAFT, {1}}}), OfxStatus::Ok);
    // The draft must differ from the full render first, or a look on which p4 has no effect would
    // pass the comparison below.
    EXPECT_FALSE(draft == glowing.Render());
    glowing.Set("p4=0");
    EXPECT_TRUE(draft == glowing.Render());
}

TEST_F(OfxRender, AsksForAndFetchesNeighboursOnlyWhenTheyAreUsed) {
    const struct {
        const char* words;
        Properties arguments;
        // In the order of fetching: the frame itself, then outwards in pairs with the earlier
        // neighbour first. A thumbnail flag counts as set when it is the text true or the number
        // 1, and the text false leaves the neighbours in.
        std::vector<double> fetched;
    } cases[] = {
        {"p233=1 p406=1 p407=3", {}, {20, 19, 21, 18, 22, 17, 23}},
        {"p407=1", {{THUMBNAIL, {"false"}}}, {20, 19, 21}},
        {"", {{THUMBNAIL, {"true"}}}, {20}},
        {"", {{THUMBNAIL, {1}}}, {20}},
        {"", {{DRAFT, {1}}}, {20}},
        {"p406=0", {}, {20}},
        {"p406=1 p233=0", {}, {20}},
    };
    // Each case is copied, because the time is added to its arguments. The question and the render
    // then get the same arguments, so that they can be held to each other.
    for (auto [words, arguments, expected] : cases) {
        SCOPED_TRACE(testing::Message() << words << " " << testing::PrintToString(arguments));
        instance.Set(words);
        arguments["OfxPropTime"] = {20.0};
        Properties answer;
        const OfxStatus status = instance.Send("OfxImageEffectActionGetFramesNeeded", arguments, &answer);
        // The answer is one range from the lowest frame to the highest, 17 to 23 in the first
        // case. When the frame itself is all that is needed, the two ends are equal and the
        // plug-in should leave the host to its default.
        const auto [first, last] = std::ranges::minmax(expected);
        EXPECT_EQ(status, first < last ? OfxStatus::Ok : OfxStatus::ReplyDefault);
        // Looking up a name that is not there adds an empty list, which is what a default reply is
        // compared with.
        EXPECT_EQ(answer["OfxImageClipPropFrameRange_Source"], (first < last ? Values{first, last} : Values{}));

        std::vector<double> fetched;
        instance.onFetch = [&](const std::string& clip, double time, Properties&) {
            if (clip == "Source") fetched.push_back(time);
        };
        Render(arguments);
        EXPECT_EQ(fetched, expected);
    }
}

TEST_F(OfxRender, LeavesOutAnUnusableNeighbour) {
    instance.Set("p233=1 p407=1");
    const auto renderWith = [&](const Properties& fault) {
        // The clip need not be checked: the render is of frame 20, so an image fetched for time 19
        // is the earlier neighbour. The one at 21 stays good throughout.
        instance.onFetch = [&](const std::string&, double time, Properties& image) {
            if (time == 19) Spoil(image, fault);
        };
        return Render();
    };
    const Picture withBoth = Render();
    // An empty fault means no image at all, so this is the picture with one neighbour truly
    // absent, to which each spoilt one is compared.
    const Picture withOne = renderWith({});
    EXPECT_FALSE(withOne == withBoth);
    for (const Properties& fault : IMAGE_FAULTS) EXPECT_TRUE(renderWith(fault) == withOne) << &fault - IMAGE_FAULTS;
    // These bounds are sound in themselves but one row shorter than the frame, so the neighbour
    // does not match it.
    EXPECT_TRUE(renderWith({{BOUNDS, {0, 0, SIZE.width, SIZE.height - 1}}}) == withOne);
}

TEST(OfxClipPreferences, SayThatAStillChangesFromFrameToFrameExactlyWhenItDoes) {
    const struct {
        const char* words;
        bool varies;
    } cases[] = {
        {"p336=1 p12=20 p8=1", false},  // the colour chain alone
        {"p233=1 p406=1", false},       // the neighbours of a still are the same picture
        {"p47=1", true},
        {"p47=1 p53=0", false},
        {"p47=1 p49=0", false},
        {"p190=1 p53=1", true},
        {"p190=1 p53=0", false},
        {"p57=1", true},
        {"p57=1 p64=0", false},
        {"p369=1", true},
        {"p369=1 p375=0", false},
        {"p71=1", true},
        {"p71=1 p72=0", false},
    };
    const Host host(*OfxGetPlugin(0));
    // Gives the same chart for any frame number, so whatever differs between two frames is the
    // effect's own doing.
    const Footage still = [](FrameSize size, int) { return ChartFrame(size, 0); };
    for (const auto& [words, varies] : cases) {
        Instance instance(host, Shot().Read(words).Read("size=128x72"), still);
        const Properties answer = instance.ClipPreferences();
        ASSERT_TRUE(answer.contains("OfxImageEffectFrameVarying")) << words;
        EXPECT_EQ(answer.at("OfxImageEffectFrameVarying"), Values{varies ? 1 : 0}) << words;

        const auto frame = [&](double time) {
            Picture output({128, 72});
            EXPECT_EQ(instance.Render(output, {{"OfxPropTime", {time}}}), OfxStatus::Ok);
            return output;
        };
        // The table's word is also held to two real renders, so a wrong entry fails even if the
        // plug-in's answer agrees with it.
        EXPECT_EQ(!(frame(7) == frame(8)), varies) << words;
    }
    // A host asks again when one of these changes.
    const Values& asked = host.Descriptor().properties.at("OfxImageEffectPropClipPreferencesSlaveParam");
    for (const char* control : {"p47", "p53", "p49", "p190", "p57", "p64", "p369", "p375", "p71", "p72"}) {
        // Exactly one, so a control that is missing fails and so does one that is listed twice.
        EXPECT_EQ(std::ranges::count(asked, Value{control}), 1) << control;
    }
}

// Each module alone, so that one that moves from frame to frame cannot be left out of the answer.
TEST(OfxClipPreferences, FollowEveryModuleThatMovesAStill) {
    const Host host(*OfxGetPlugin(0));
    const Footage still = [](FrameSize size, int) { return ChartFrame(size, 0); };
    for (const Module& module : MODULES) {
        // The module's own switch comes last, after the words that turn everything off. The parts
        // are joined without a space, so each has to bring its own.
        const std::string words = "size=128x72" + EveryModuleOff() + Switched(module, true);
        Instance instance(host, Shot().Read(words), still);
        const bool varies = instance.ClipPreferences().at("OfxImageEffectFrameVarying") == Values{1};
        const auto frame = [&](double time) {
            Picture output({128, 72});
            EXPECT_EQ(instance.Render(output, {{"OfxPropTime", {time}}}), OfxStatus::Ok);
            return output;
        };
        // Holds in both directions: a module that moves the picture must be declared as varying,
        // and one that leaves it still must not be.
        EXPECT_EQ(!(frame(7) == frame(8)), varies)
            << RowOf(module.switchParam).label << ": is it among the moving stages of settings/frame_varying.cpp?";
    }
}

TEST(OfxRenderThreads, GiveTheSameBitsAsOneRender) {
    const Host host(*OfxGetPlugin(0));
    Instance instance(host, Shot(PictureCase("whole/every-module")).Read("size=192x108"));
    // Given its full size before the threads start, so that the references they hold stay valid.
    // Each thread writes to a picture of its own, and what they share is the instance.
    std::vector<Picture> pictures(4);
    {
        // The threads are joined when this block ends, so the pictures are complete and the next
        // render has the instance to itself.
        std::vector<std::jthread> threads;
        for (Picture& picture : pictures) threads.emplace_back([&] { picture = instance.Render(); });
    }
    const Picture alone = instance.Render();
    for (const Picture& picture : pictures) EXPECT_TRUE(picture == alone);
}

}  // namespace
}  // namespace kornavale::ofx_host
