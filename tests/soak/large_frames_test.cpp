/*
 * Renders through the OFX plugin at the extremes of size. One test compares an 8192x4320 picture
 * made on one thread with the same made on the most threads; the other compares a small picture in
 * packed rows with one whose rows lie far apart.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/worker_pool.h"
#include "ofx_host/instance.h"
#include "support/picture_cases.h"

namespace kornavale::ofx_host {
namespace {

Picture RenderOnThreads(int threads, const Shot& shot) {
    StartWorkerPool(threads);
    return Instance(Host(*OfxGetPlugin(0)), shot).Render();
}

TEST(LargeFrames, EveryModuleAndAScopeGiveTheSame8kPictureOnOneThreadAndOnTheMost) {
    const Shot shot = Shot(PictureCase("whole/every-module")).Read("size=8192x4320 p461=4");
    EXPECT_TRUE(RenderOnThreads(1, shot) == RenderOnThreads(MOST_THREADS, shot));
}

TEST(LargeFrames, RowsMayLieMoreThanTwoGibibytesFromTheFirst) {
    // With 270 rows 16 MiB apart, the last one starts 269 * 16 = 4304 MiB after the first, more
    // than a signed 32-bit offset can reach.
    constexpr std::size_t ROW_BYTES = 16 << 20;
    const Shot shot = Shot(PictureCase("whole/every-module")).Read("size=480x270 p461=3");
    const Host host(*OfxGetPlugin(0));
    Instance instance(host, shot);
    const Picture expected = instance.Render();

    // Only the pages under the pixels are ever touched.
    std::map<std::pair<std::string, double>, std::unique_ptr<char[]>> spread;
    // Moves each fetched image into spread rows, then points its properties there, so the render
    // reads and writes the spread copy. The map keeps the buffers alive for the comparison.
    instance.onFetch = [&](const std::string& clip, double time, Properties& image) {
        const auto* packed = static_cast<const char*>(std::get<void*>(image["OfxImagePropData"].at(0)));
        char* rows =
            (spread[{clip, time}] = std::make_unique_for_overwrite<char[]>(ROW_BYTES * shot.size.height)).get();
        for (int y = 0; y < shot.size.height; ++y) {
            std::memcpy(rows + y * ROW_BYTES, packed + y * expected.RowBytes(), expected.RowBytes());
        }
        image["OfxImagePropData"] = {static_cast<void*>(rows)};
        image["OfxImagePropRowBytes"] = {static_cast<int>(ROW_BYTES)};
    };
    instance.Render();
    const char* output = spread.at({"Output", instance.Time()}).get();
    for (int y = 0; y < shot.size.height; ++y) {
        ASSERT_EQ(std::memcmp(output + y * ROW_BYTES, &expected.pixels[y * shot.size.width], expected.RowBytes()), 0);
    }
}

}  // namespace
}  // namespace kornavale::ofx_host
