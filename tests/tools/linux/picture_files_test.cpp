/*
 * Checks reading and writing of picture files against files made directly with libpng and libtiff,
 * so that a mistake shared by the project's own reader and writer cannot hide. The samples go out
 * as 8 or 16 bits and must come back as fractions of white, top row first. Damaged files and
 * floating point TIFFs must end in an exception.
 */
#include "picture_files/picture_files.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "desktop/scratch_folder.h"

namespace kornavale {
namespace {

// One column of two RGB pixels, the top one first.
constexpr std::uint8_t SAMPLES_8[] = {255, 1, 128, 0, 77, 200};
// A 1 would vanish if the samples were cut to 8 bits, and 258 has the bytes 1 and 2, so swapping
// them would give 513.
constexpr std::uint16_t SAMPLES_16[] = {65535, 1, 258, 0, 12345, 54321};

template <class Sample>
void WriteAsPng(const std::string& path, const Sample (&samples)[6]) {
    // The sample type picks the file's depth: one byte gives 8 bits a channel, otherwise 16.
    const png_uint_32 format = sizeof(Sample) == 1 ? PNG_FORMAT_RGB : PNG_FORMAT_LINEAR_RGB;
    png_image image = {.version = PNG_IMAGE_VERSION, .width = 1, .height = 2, .format = format};
    // The first 0 forbids reduction to 8 bits; the second, as row stride, says that the rows
    // follow each other without gaps.
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, samples, 0, nullptr));
}

template <class Sample>
void WriteAsTiff(const std::string& path, const Sample (&samples)[6]) {
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 1);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 2);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8 * int{sizeof(Sample)});
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    // A raw strip is written byte for byte, so the file holds the samples in the machine's own
    // order. Both rows fit in strip 0.
    TIFFWriteRawStrip(tiff, 0, const_cast<Sample*>(samples), sizeof samples);
    TIFFClose(tiff);
}

template <class Sample>
void ExpectReadBack(const Sample (&samples)[6], float white) {
    const ScratchFolder folder;
    WriteAsPng(folder.Path("png"), samples);
    WriteAsTiff(folder.Path("tiff"), samples);
    for (const char* name : {"png", "tiff"}) {
        const Picture picture = ReadPictureFile(folder.Path(name));
        ASSERT_EQ(picture.size, (FrameSize{1, 2})) << name;
        // Sample i belongs to row i / 3 and channel i % 3: sample 4 of the 8-bit set is the bottom
        // pixel's green, 77 / 255 or about 0.302.
        for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(picture.At(0, i / 3)[i % 3], samples[i] / white) << name << i;
        // Forty bytes keep the file's signature but not the whole file, so the reader must notice
        // the damage after it has recognised the format.
        const std::string cut = folder.Write("cut", folder.Read(name).substr(0, 40));
        EXPECT_THROW(ReadPictureFile(cut), std::runtime_error) << name;
    }
}

TEST(PictureFiles, AreReadTheRightWayUpWithEveryBit) {
    ExpectReadBack(SAMPLES_8, 255);
    ExpectReadBack(SAMPLES_16, 65535);
}

TEST(PictureFiles, SayWhyAFloatingPointTiffIsNotRead) {
    const ScratchFolder folder;
    const std::string path = folder.Path("float.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 1);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 32);
    TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    float grey[3] = {0.18f, 0.18f, 0.18f};
    TIFFWriteRawStrip(tiff, 0, grey, sizeof grey);
    TIFFClose(tiff);
    // Caught by hand because the message matters too, not just the type of the exception.
    try {
        ReadPictureFile(path);
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("32-bit floating point"), std::string::npos) << error.what();
    }
}

TEST(PictureFiles, AreWrittenTheRightWayUp) {
    const ScratchFolder folder;
    Picture picture({1, 2});
    // Channels of 0 and 1 survive the rounding to whole samples, which allows an exact comparison.
    // Only the top pixel is set, so that a flipped picture would differ.
    picture.At(0, 0) = {1, 0, 1, 1};
    WritePng(folder.Path("png"), picture);
    EXPECT_TRUE(ReadPictureFile(folder.Path("png")) == picture);
}

}  // namespace
}  // namespace kornavale
