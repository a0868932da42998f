// Our stills as libpng, libtiff and pngcheck see them.
#include "files/still_writers.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <map>

#include "desktop/scratch_folder.h"

namespace kornavale {
namespace {

using Samples = std::vector<std::uint16_t>;
using Facts = std::map<std::string, std::string>;

// Gives the same samples for the same size, since the state starts at 1 each time. Noise shows
// swapped bytes, channels or rows that a flat picture would hide.
StillImage Noise(FrameSize size) {
    StillImage image = {size, Samples(size.width * size.height * 3)};
    std::uint32_t state = 1;
    // The state wraps at 32 bits, and the sample is its upper half, because the low bits of such a
    // generator repeat after short periods. The first step gives 1015568748, whose upper half is
    // 15496.
    for (std::uint16_t& sample : image.samples) sample = (state = state * 1664525 + 1013904223) >> 16;
    return image;
}

StillTags TagsFor(Output output) {
    StillTags tags = StillTagsFor(output, WorkingSpace::LogC4, "Noir 5231");
    // A fixed time, so that the date in the file can be compared with a constant.
    tags.time = {2031, 2, 3, 4, 5, 6};
    return tags;
}

template <class... Numbers>
std::string Listed(Numbers... numbers) {
    // Puts a space before each number and drops the first one at the end, so at least one number
    // is needed: substr(1) throws on an empty string. The stream's default of six significant
    // digits decides how the expected strings must be spelt.
    std::ostringstream text;
    ((text << ' ' << numbers), ...);
    return text.str().substr(1);
}

// What either reader found in a file. The facts are compared as a whole map, so a tag too many
// fails a test just as a missing one does.
struct ReadBack {
    FrameSize size;
    Samples samples;
    Facts facts;
};

Facts PngFacts(png_structp png, png_infop info) {
    Facts facts;
    png_textp texts = nullptr;
    for (int i = png_get_text(png, info, &texts, nullptr); i-- > 0;) facts[texts[i].key] = texts[i].text;
    png_unknown_chunkp chunks = nullptr;
    for (int i = png_get_unknown_chunks(png, info, &chunks); i-- > 0;) {
        const png_byte* data = chunks[i].data;
        // The unary plus turns each byte into an int. Without it the stream would print characters
        // instead of numbers.
        facts[reinterpret_cast<const char*>(chunks[i].name)] = Listed(+data[0], +data[1], +data[2], +data[3]);
    }
    // These getters return 0 when the chunk is absent, and then no entry is made. The tests rely
    // on that to see that a chunk was left out.
    if (int intent; png_get_sRGB(png, info, &intent)) facts["sRGB"] = Listed(intent);
    if (double gamma; png_get_gAMA(png, info, &gamma)) facts["gAMA"] = Listed(gamma);
    // libpng gives x and y of white, red, green and blue in this order, the order of the expected
    // strings below.
    if (double c[8]; png_get_cHRM(png, info, c, c + 1, c + 2, c + 3, c + 4, c + 5, c + 6, c + 7)) {
        facts["cHRM"] = Listed(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    }
    return facts;
}

// libpng aborts on an error, and its warnings fail the test.
ReadBack ReadPng(ByteSink bytes) {
    const auto warn = [](png_structp, const char* warning) { ADD_FAILURE() << warning; };
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, warn);
    png_infop info = png_create_info_struct(png);
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    png_init_io(png, file);
    // libpng drops chunks it does not know unless asked to keep them. This has to be set before
    // the file is read, and the 1 is the number of names in the list.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, reinterpret_cast<png_const_bytep>("cICP"), 1);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);

    // The facts are copied into strings here, and the rows into samples below, because the
    // originals belong to libpng and go when the read struct is destroyed.
    ReadBack read = {
        {int(png_get_image_width(png, info)), int(png_get_image_height(png, info))}, {}, PngFacts(png, info)};
    const bool wide = png_get_bit_depth(png, info) == 16;
    for (const png_byte* row : std::span(png_get_rows(png, info), read.size.height)) {
        // Assumes three channels. PNG stores 16-bit samples with the high byte first, so two bytes
        // are joined for each, while an 8-bit sample is one byte.
        for (int i = 0; i < read.size.width * 3; ++i)
            read.samples.push_back(wide ? png_get_uint_16(row + 2 * i) : row[i]);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return read;
}

Facts TiffFacts(TIFF* tiff) {
    Facts facts;
    // The texts belong to the open TIFF, so they are copied into the map. A field that is not set
    // makes no entry.
    if (char* text; TIFFGetField(tiff, TIFFTAG_IMAGEDESCRIPTION, &text)) facts["description"] = text;
    if (char* text; TIFFGetField(tiff, TIFFTAG_SOFTWARE, &text)) facts["software"] = text;
    if (char* text; TIFFGetField(tiff, TIFFTAG_DATETIME, &text)) facts["time"] = text;
    if (float dots; TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &dots)) facts["resolution"] = Listed(dots);
    if (std::uint16_t kind; TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &kind)) facts["photometric"] = Listed(kind);
    // Listed only when white point and primaries are both there, white first, to match the strings
    // used for PNG.
    if (float* w, *c;
        TIFFGetField(tiff, TIFFTAG_WHITEPOINT, &w) && TIFFGetField(tiff, TIFFTAG_PRIMARYCHROMATICITIES, &c)) {
        facts["primaries"] = Listed(w[0], w[1], c[0], c[1], c[2], c[3], c[4], c[5]);
    }
    return facts;
}

ReadBack ReadTiff(const ByteSink& bytes) {
    // Declared before the handle, so the file is closed before the folder object is destroyed.
    const ScratchFolder folder;
    // The handler is global to libtiff and stays set after this function returns.
    TIFFSetWarningHandler([](const char*, const char* warning, va_list) { ADD_FAILURE() << warning; });
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(folder.Write("still", bytes).c_str(), "r"), TIFFClose);
    // An empty result fails the caller's comparisons, so a file that does not open cannot pass
    // unnoticed.
    if (!tiff) return {};
    ReadBack read = {.facts = TiffFacts(tiff.get())};
    // TIFFGetField has untyped arguments and stores 32 bits through each of these pointers, so the
    // fields of FrameSize must be that wide.
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &read.size.width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &read.size.height);
    // The pixel data must begin at an even offset, whatever the length of the texts in the file.
    EXPECT_EQ(TIFFGetStrileOffset(tiff.get(), 0) % 2, 0u);
    // libtiff presents one long strip as several.
    const std::size_t rowSamples = read.size.width * 3;
    read.samples.resize(rowSamples * read.size.height);
    for (int y = 0; y < read.size.height; ++y) TIFFReadScanline(tiff.get(), &read.samples[y * rowSamples], y, 0);
    return read;
}

// A PNG row at 8 bits is one filter byte and three bytes for each pixel. 28 wide gives 85 bytes,
// and 771 rows give 65535, the most a stored deflate block can hold. 85 wide gives 256 bytes, and
// 256 rows give 65536.
TEST(StillWriters, KeepEveryPixel) {
    // At 8 bits the second size fills one stored block exactly, and the third spills one byte into another.
    for (const FrameSize size : {FrameSize{1, 1}, {28, 771}, {85, 256}, {301, 127}}) {
        const StillImage image = Noise(size);
        const StillTags tags = TagsFor(Output::Rec709Clip);
        for (const ReadBack& read :
             {ReadPng(*PngStillWriter(image, 16, tags)), ReadTiff(*TiffStillWriter(image, tags))}) {
            EXPECT_EQ(read.size, size);
            EXPECT_EQ(read.samples, image.samples);
        }
        Samples narrowed;
        // 257 is 65535 / 255, so full scale maps to full scale and the rest is rounded: 200 / 257
        // is 0.78 and becomes 1, where taking the high byte would give 0.
        for (const std::uint16_t sample : image.samples) narrowed.push_back(std::lround(sample / 257.0));
        EXPECT_EQ(ReadPng(*PngStillWriter(image, 8, tags)).samples, narrowed);
    }
}

// White, red, green and blue as x y pairs, spelt as Listed prints them: 0.33, not 0.330.
constexpr char REC709[] = "0.3127 0.329 0.64 0.33 0.3 0.6 0.15 0.06";
constexpr char REC2020[] = "0.3127 0.329 0.708 0.292 0.17 0.797 0.131 0.046";
constexpr char P3[] = "0.3127 0.329 0.68 0.32 0.265 0.69 0.15 0.06";
// Starts with a space because it is appended directly after the full stop of the description.
constexpr char HDR_REMARK[] = " Transfer is PQ/HLG; baseline TIFF has no tag for it.";

// The empty fields choose the branch in both tests below. No primaries means untagged, primaries
// without cicp mean tagged as sRGB, and both mean a cICP chunk. Fields left out of a row are empty
// strings.
const struct TaggingCase {
    Output output;
    std::string name;
    std::string primaries;  // none when untagged
    std::string cicp;       // none when tagged as sRGB
    std::string remark;
} TAGGING_CASES[] = {
    {Output::Rec709Clip, "Rec.709", REC709},
    {Output::Rec709ToneMapped, "Rec.709 (Global Tone Map)", REC709},
    {Output::Srgb, "sRGB (Web)", REC709},
    {Output::Rec2020, "Rec.2020", REC2020, "9 1 0 1"},
    {Output::P3D65, "P3-D65", P3, "12 1 0 1"},
    {Output::Hlg, "Rec.2100 HLG", REC2020, "9 18 0 1", HDR_REMARK},
    {Output::Pq, "Rec.2100 PQ (1000 nit)", REC2020, "9 16 0 1", HDR_REMARK},
    {Output::WorkingLog, "Log (working space)", "", "", "a log frame has no display colorimetry"},
    {Output::AcesCct, "ACEScct (AP1)", "", "", "scene-referred log; no display colorimetry applies"},
    {Output::DciP3, "DCI-P3 Theatrical (2.6)", "", "",
     "P3 primaries at gamma 2.6; H.273 has no code point for that transfer"},
};

TEST(StillWriters, TagAPngForItsOutput) {
    const ScratchFolder folder;
    for (const TaggingCase& row : TAGGING_CASES) {
        Facts expected = {
            {"Software", "Kornavale 2.185.1"}, {"Kornavale Stock", "Noir 5231"}, {"Kornavale Output", row.name}};
        if (row.primaries.empty()) {
            expected["Kornavale Working Space"] = "Untagged: " + row.remark + ". Working space: Arri Log C4";
        } else if (!row.cicp.empty()) {
            // With cICP no cHRM, gAMA or sRGB is expected, and the map comparison fails if one is
            // written.
            expected["cICP"] = row.cicp;
        } else {
            // gAMA is stored in units of 1/100000, so 1/2.2 reads back as 0.45455.
            expected.insert({{"cHRM", REC709}, {"gAMA", "0.45455"}, {"sRGB", "0"}});
            expected["Kornavale Colorimetry"] = "Tagged sRGB; the render applies the BT.709 OETF";
        }
        // Not const, because the cICP chunk is cut out further down, after the facts are compared.
        // It takes 16 bytes: a length of 4 before the name, the name, 4 bytes of data and a
        // checksum of 4.
        ByteSink png = *PngStillWriter(Noise({3, 2}), 16, TagsFor(row.output));
        EXPECT_EQ(ReadPng(png).facts, expected);

        // pngcheck is older than cICP, and stops at it.
        if (!row.cicp.empty()) png.erase(png.find("cICP") - 4, 16);
        // The exit status must be 0, so the test also fails where pngcheck is not installed.
        EXPECT_EQ(std::system(("pngcheck -q '" + folder.Write("still.png", png) + "'").c_str()), 0) << row.name;
    }
}

TEST(StillWriters, TagATiffForItsOutput) {
    for (const TaggingCase& row : TAGGING_CASES) {
        Facts expected = {{"software", "Kornavale 2.185.1"},
                          {"time", "2031:02:03 04:05:06"},
                          {"resolution", "72"},
                          {"photometric", "2"}};
        expected["description"] = "Kornavale still. Output: " + row.name;
        if (row.primaries.empty()) {
            // An untagged still names its working space and says why it has no tags. No primaries
            // are added to the map, so finding some is a failure.
            expected["description"] += ". Working space: Arri Log C4. Stock: Noir 5231. UNTAGGED: " + row.remark + ".";
        } else {
            // The remark is empty except for the two HDR outputs, which get their primaries but
            // must say in words which transfer they use.
            expected["description"] += ". Stock: Noir 5231." + row.remark;
            expected["primaries"] = row.primaries;
        }
        const StillImage image = Noise({3, 2});
        const ReadBack read = ReadTiff(*TiffStillWriter(image, TagsFor(row.output)));
        EXPECT_EQ(read.facts, expected);
        EXPECT_EQ(read.samples, image.samples);
    }
}

}  // namespace
}  // namespace kornavale
