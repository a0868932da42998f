/*
 * Feeds .cube text to ParseCubeLut and compares the error, the header and the table it returns.
 * The shared strings build up from a size line to a complete two-node-per-side LUT, and the tests
 * append or prepend single lines to them, so a changed result can be traced to one line. One test
 * reads an awkward but valid file in full, one settles which domain keyword wins, and the last
 * pairs inputs with the expected error.
 */
#include "files/cube_parser.h"

#include <gtest/gtest.h>

#include "desktop/scripted_user.h"

namespace kornavale {
namespace {

std::string Repeated(const std::string& line, int count) {
    std::string text;
    while (count-- > 0) text += line;
    return text;
}

std::vector<float> Channels(Rgb<float> colour) { return {colour.r, colour.g, colour.b}; }

const std::string SIZE_2 = "LUT_3D_SIZE 2\n";
const std::string SEVEN_NODES = Repeated("0 0 0\n", 7);
// Built from the two strings above, which are initialised first because they stand earlier in the
// same source file. Keep that order.
const std::string VALID = SIZE_2 + SEVEN_NODES + "1 1 1\n";

TEST(CubeParser, ReadsFilesAsOtherProgramsWriteThemUnderADecimalComma) {
    const DecimalCommaLocale locale;
    const ParsedCube parsed = ParseCubeLut(
        "\xEF\xBB\xBF# made elsewhere\r\nTITLE \"LUT_1D_SIZE\"\r\nLUT_3D_SIZE 17\r\n  lut_3d_size\t2.0\r\n\r\n"
        "DOMAIN_MIN -1 0 0.5\r\n+.5 -2.5E-1 1e+1 # the first\r\n" +
        Repeated("0 0 0\r\n", 6) + "\t7. 8 9\r\nDOMAIN_MAX 1 4 1");
    ASSERT_EQ(parsed.error, LutError::None);
    const CubeLut& header = parsed.lut.header;
    EXPECT_EQ(header.size, 2);
    // The domain runs from -1, 0, 0.5 to 1, 4, 1, and the scale is one over each width: 1/2, 1/4
    // and 1/0.5. DOMAIN_MAX comes after the nodes and still counts.
    EXPECT_EQ(Channels(header.domainMinimum), (std::vector{-1.0f, 0.0f, 0.5f}));
    EXPECT_EQ(Channels(header.scale), (std::vector{0.5f, 0.25f, 2.0f}));
    const std::vector<float> table = {0.5f, -0.25f, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9};
    EXPECT_EQ(parsed.lut.table, table);
}

TEST(CubeParser, AnInputRangeIsTheDomainOfEveryChannel) {
    // Each domain is 4 wide, so the scale is 0.25 throughout and the minimum tells which keyword
    // won. In the last case the DOMAIN lines replace the range before them.
    const std::pair<std::string, float> cases[] = {
        {"LUT_3D_INPUT_RANGE -1.0 3.0\n", -1.0f},
        {"DOMAIN_MIN 0 0 0\nLUT_3D_Input_Range -1 3\n", -1.0f},
        {"LUT_3D_INPUT_RANGE -1.0 3.0\nDOMAIN_MIN 1 1 1\nDOMAIN_MAX 5 5 5\n", 1.0f},
    };
    for (const auto& [keywords, minimum] : cases) {
        const ParsedCube parsed = ParseCubeLut(keywords + VALID);
        ASSERT_EQ(parsed.error, LutError::None) << keywords;
        EXPECT_EQ(Channels(parsed.lut.header.domainMinimum), std::vector(3, minimum)) << keywords;
        EXPECT_EQ(Channels(parsed.lut.header.scale), std::vector(3, 0.25f)) << keywords;
    }
}

TEST(CubeParser, NamesEachFault) {
    using enum LutError;
    // Limits are tested from both sides: 129 passes as a size and fails for its missing nodes,
    // while 130 is refused as a size. Adding '\0' as a char keeps it in the string, and the text
    // after it is ignored.
    const std::pair<std::string, LutError> cases[] = {
        {"", Empty},
        {"# nothing\n \n", Empty},
        {"LUT_3D_SIZE2\n" + SEVEN_NODES, NoSize},
        {"LUT_3D_SIZE 1\n0 0 0", BadSize},
        {"LUT_3D_SIZE 2.5", BadSize},
        {"LUT_3D_SIZE 130", BadSize},
        {"LUT_3D_SIZE", BadSize},
        {"LUT_3D_SIZE 129", WrongNodeCount},
        {VALID + "LUT_1D_SIZE 2", OneDimensional},
        {SIZE_2 + SEVEN_NODES, WrongNodeCount},
        {VALID + "1 1 1", WrongNodeCount},
        {SIZE_2 + SEVEN_NODES + "1 1 1 1", MalformedLine},
        {SIZE_2 + "1 1\n1\n", MalformedLine},
        {SIZE_2 + "1 nan 1", MalformedLine},
        {SIZE_2 + "1 1 4e38", MalformedLine},
        {SIZE_2 + "1 1 0e61", MalformedLine},
        {SIZE_2 + "0,5 0,5 0,5", MalformedLine},
        {VALID + Repeated("_NOTE\n", 31), None},
        {VALID + Repeated("_NOTE\n", 32), MalformedLine},
        {VALID + "DOMAIN_MIN 0 0", BadDomain},
        {VALID + "DOMAIN_MAX 1 0 1", BadDomain},
        {VALID + "LUT_3D_INPUT_RANGE 0", BadDomain},
        {VALID + "LUT_3D_INPUT_RANGE 1 1", BadDomain},
        {VALID + '\0' + "1 padding", None},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(ParseCubeLut(text).error, error) << text;
}

}  // namespace
}  // namespace kornavale
