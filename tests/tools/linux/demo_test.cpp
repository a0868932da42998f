/*
 * Runs the built demo program through the shell, as a user would, and checks what it prints, its
 * status and the picture it writes. RunDemo does the running for all the tests; those that need
 * paths take them from a scratch folder and quote them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "desktop/scratch_folder.h"
#include "params/param_table.h"
#include "picture_files/picture_files.h"

namespace kornavale {
namespace {

struct Outcome {
    std::string printed;  // both streams
    int status = -1;
};

// For the shell: the scratch folder's name has spaces.
std::string Quoted(const std::string& word) { return "'" + word + "'"; }

Outcome RunDemo(const std::string& arguments) {
    // The arguments reach the shell as they are, so callers quote any path in them. The
    // redirection puts error messages into the same pipe as normal output.
    const std::string command = Quoted(KORNAVALE_DEMO_FILE) + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome;
    char chunk[4096];
    // Reads until the demo closes its end, so that output longer than one chunk is kept whole.
    for (std::size_t count; (count = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        outcome.printed.append(chunk, count);
    // This is a wait status and not the bare exit code, but 0 still means a normal exit with code
    // 0.
    outcome.status = pclose(pipe);
    return outcome;
}

TEST(Demo, ListsEveryControlWithItsRangeOrChoicesAndDefault) {
    const auto [printed, status] = RunDemo("--list");
    EXPECT_EQ(status, 0);
    // The leading line break ties each text to the start of a line. The last one also checks that
    // a control stands directly under its group's heading.
    for (const char* line : {"\np49 Grain Amount: 0 to 200, default 100\n", "\np47 Grain: 0 or 1, default 0\n",
                             "\np438 Sample Point: X,Y as fractions of the frame, across and up; default 0.5,0.6\n",
                             "\np461 Scope: 1 Off, 2 RGB Parade, 3 Waveform, 4 Vectorscope, 5 Histogram; default 1\n",
                             "\nExposure & Contrast:\n  p338 Contrast: 0 to 2, default 1\n"}) {
        EXPECT_NE(printed.find(line), printed.npos) << line;
    }
    // The samples above check the full wording; this checks that no row with a value is left out.
    for (const ParamRow& row : ParamTable) {
        if (!row.HasValue()) continue;
        EXPECT_NE(printed.find(std::string(row.id) + " " + row.label + ": "), printed.npos) << row.id;
    }
}

TEST(Demo, SaysThatThePictureComesFirst) {
    const ScratchFolder folder;
    const auto [printed, status] = RunDemo(Quoted(folder.Path("result.png")) + " p49=150 portrait.png");
    EXPECT_NE(status, 0);
    EXPECT_NE(printed.find("'portrait.png' is no pID=VALUE: the picture comes first"), printed.npos) << printed;
}

// Typed as --list gives its default: the picker marks the skin at the top left, and nothing at the bottom, where the
// point would land if it were read in pixels or counted from the top.
TEST(Demo, TakesTheSamplePointAsFractionsOfTheFrameAcrossAndUp) {
    const ScratchFolder folder;
    constexpr FrameSize SIZE = {640, 360};
    constexpr Picture::Pixel SKIN = {0.75f, 0.55f, 0.45f, 1}, GREY = {0.4f, 0.4f, 0.4f, 1};
    Picture skinAtTopLeft(SIZE, GREY);
    // Skin fills columns 0 to 319 of rows 0 to 179, and the rest stays grey.
    for (int y = 0; y < SIZE.height / 2; ++y) {
        for (int x = 0; x < SIZE.width / 2; ++x) skinAtTopLeft.At(x, y) = SKIN;
    }
    const std::string picture = folder.Path("skin.png"), result = folder.Path("result.png");
    WritePng(picture, skinAtTopLeft);
    const auto render = [&](const std::string& words) {
        EXPECT_EQ(RunDemo(Quoted(result) + " " + Quoted(picture) + " p461=4 " + words).status, 0);
        return ReadPictureFile(result);
    };
    // The two renders differ only in the picker. The point 0.25,0.75 is column 160 and, counted up
    // from the bottom, row 90 from the top: the middle of the skin. Counted from the top it would
    // be row 270, in the grey.
    const Picture plain = render("p437=0"), picked = render("p437=1 p438=0.25,0.75");

    // The comparison starts below the top 45 rows.
    constexpr int BANNER_ROWS = SIZE.height / 8;
    int marksAtTopLeft = 0, marksAtBottom = 0;
    for (int y = BANNER_ROWS; y < SIZE.height; ++y) {
        for (int x = 0; x < SIZE.width; ++x) {
            // The result is wider than the source: column 0 of this half is column 640 of the
            // file.
            const int after = SIZE.width + x;  // the film look's half
            if (plain.At(after, y) == picked.At(after, y)) continue;
            // A difference at the top right counts towards neither number.
            if (y >= SIZE.height / 2)
                ++marksAtBottom;
            else if (x < SIZE.width / 2)
                ++marksAtTopLeft;
        }
    }
    EXPECT_GT(marksAtTopLeft, 0);
    EXPECT_EQ(marksAtBottom, 0);
}

}  // namespace
}  // namespace kornavale
