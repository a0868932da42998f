/*
 * Decodes PNG and TIFF files into float pictures and writes pictures out as PNG. ReadPictureFile
 * picks the decoder by the first byte; a decoder that fails returns an empty optional, which
 * becomes an exception there, while a TIFF layout that libtiff refuses throws earlier with its own
 * reason. PNG rows and plain 16-bit TIFF rows share StoreRow, and other TIFF layouts go through
 * libtiff's 8-bit conversion. Alpha ends up as 1 on each path.
 */
#include "picture_files/picture_files.h"

#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace kornavale {
namespace {

constexpr float WHITE_8 = 255;
constexpr float WHITE_16 = 65535;
constexpr int PNG_FIRST_BYTE = 0x89;

// With fewer than three channels a pixel is grey.
void StoreRow(const std::uint16_t* samples, int channels, int y, Picture& picture) {
    for (int x = 0; x < picture.size.width; ++x, samples += channels) {
        // Grey with alpha has two channels, so sample 0 fills all three colours and the alpha is
        // stepped over. With four channels the fourth is stepped over too.
        for (int c = 0; c < 3; ++c) picture.At(x, y)[c] = samples[channels < 3 ? 0 : c] / WHITE_16;
    }
}

struct PngReader {
    PngReader() = default;
    PngReader(const PngReader&) = delete;
    // This also frees the rows that png_read_png allocated, so pointers from png_get_rows must not
    // outlive the reader.
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    // libpng reports a fault by jumping back here, so this frame holds nothing with a destructor.
    bool Decode(std::FILE* file) {
        // Null if either struct could not be made, since libpng gives no info for a null png. The
        // jump buffer below needs a valid png.
        if (!info) return false;
        // Returns 0 when first passed, and 1 when the error callback jumps back. It has to come
        // before the calls that may fail.
        if (setjmp(png_jmpbuf(png))) return false;
        png_init_io(png, file);
        // A longer side is a fault at the header, before memory for the rows is taken.
        png_set_user_limits(png, LONGEST_PICTURE_SIDE, LONGEST_PICTURE_SIDE);
        // Whatever the file holds, the rows come out as 16-bit samples: an 8-bit 128 widens to
        // 32896, and 32896 / 65535 equals 128 / 255. PNG keeps the high byte first, so the bytes
        // are swapped to be read as little-endian integers.
        png_read_png(png, info, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_EXPAND_16 | PNG_TRANSFORM_SWAP_ENDIAN, nullptr);
        return true;
    }

    // Must stay declared before info, which is created from it: members are initialised in order
    // of declaration.
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, const char*) { png_longjmp(failed, 1); },
        [](png_structp, const char*) {});
    png_infop info = png_create_info_struct(png);
};

std::optional<Picture> ReadPng(std::FILE* file) {
    PngReader reader;
    if (!reader.Decode(file)) return std::nullopt;
    Picture picture({static_cast<int>(png_get_image_width(reader.png, reader.info)),
                     static_cast<int>(png_get_image_height(reader.png, reader.info))});
    const png_bytepp rows = png_get_rows(reader.png, reader.info);
    for (int y = 0; y < picture.size.height; ++y) {
        StoreRow(reinterpret_cast<std::uint16_t*>(rows[y]), png_get_channels(reader.png, reader.info), y, picture);
    }
    return picture;
}

template <class Value>
Value TagOf(TIFF* tiff, std::uint32_t tag) {
    // Value must have the width libtiff writes for the tag, 16 bits for most layout tags here and
    // 32 for the sides. It stays 0 when the tag is absent and has no default.
    Value value = 0;
    TIFFGetFieldDefaulted(tiff, tag, &value);
    return value;
}

bool HasPlain16BitRows(TIFF* tiff) {
    const auto is = [&](std::uint32_t tag, int value) { return TagOf<std::uint16_t>(tiff, tag) == value; };
    // StoreRow needs interleaved whole numbers, top row first, with 0 as black. A file that
    // differs in any of these takes the 8-bit route.
    return !TIFFIsTiled(tiff) && is(TIFFTAG_BITSPERSAMPLE, 16) && is(TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT) &&
           is(TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) && is(TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
           (is(TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) || is(TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK));
}

bool Read16BitRows(TIFF* tiff, Picture& picture) {
    const int channels = TagOf<std::uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL);
    std::vector<std::uint16_t> row(static_cast<std::size_t>(picture.size.width) * channels);
    for (int y = 0; y < picture.size.height; ++y) {
        if (TIFFReadScanline(tiff, row.data(), y) < 0) return false;
        StoreRow(row.data(), channels, y, picture);
    }
    return true;
}

// libtiff turns every other layout into 8 bits, bottom row first like our pictures.
bool ReadAs8Bits(TIFF* tiff, Picture& picture) {
    // One packed value for each pixel in the same order, so they can be converted straight across
    // without At. The last argument of the read makes it stop at the first error.
    std::vector<std::uint32_t> packed(picture.pixels.size());
    if (!TIFFReadRGBAImage(tiff, picture.size.width, picture.size.height, packed.data(), 1)) return false;
    std::ranges::transform(packed, picture.pixels.begin(), [](std::uint32_t abgr) {
        return Picture::Pixel{TIFFGetR(abgr) / WHITE_8, TIFFGetG(abgr) / WHITE_8, TIFFGetB(abgr) / WHITE_8, 1};
    });
    return true;
}

// Why libtiff cannot turn this layout into 8 bits; empty when it can.
std::string WhyUnreadable(TIFF* tiff) {
    if (TagOf<std::uint16_t>(tiff, TIFFTAG_SAMPLEFORMAT) == SAMPLEFORMAT_IEEEFP) {
        const int bits = TagOf<std::uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE);
        return "its samples are " + std::to_string(bits) +
               "-bit floating point; save it with 8 or 16-bit whole numbers";
    }
    // libtiff writes its reason into this buffer and expects room for 1024 characters.
    char why[1024] = "";
    return TIFFRGBAImageOK(tiff, why) ? "" : why;
}

std::optional<Picture> ReadTiff(const std::string& path) {
    // These handlers hold for the whole process, so libtiff prints nothing from here on; faults
    // show only in return values.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(path.c_str(), "r"), TIFFClose);
    if (!tiff) return std::nullopt;
    const FrameSize size = {static_cast<int>(TagOf<std::uint32_t>(tiff.get(), TIFFTAG_IMAGEWIDTH)),
                            static_cast<int>(TagOf<std::uint32_t>(tiff.get(), TIFFTAG_IMAGELENGTH))};
    // Checked before Picture allocates its pixels from these sides.
    if (size.IsEmpty() || size.LongSide() > LONGEST_PICTURE_SIDE) return std::nullopt;
    const bool isPlain16Bit = HasPlain16BitRows(tiff.get());
    if (const std::string why = isPlain16Bit ? "" : WhyUnreadable(tiff.get()); !why.empty()) {
        throw std::runtime_error(path + " cannot be read: " + why);
    }
    Picture picture(size);
    const auto read = isPlain16Bit ? Read16BitRows : ReadAs8Bits;
    if (!read(tiff.get(), picture)) return std::nullopt;
    return picture;
}

}  // namespace

Picture ReadPictureFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw std::runtime_error("cannot open " + path);
    // The byte is put back because libpng checks the whole signature. An empty file gives EOF,
    // which is no PNG byte, and so goes to ReadTiff, which opens the path by itself.
    const bool isPng = std::ungetc(std::fgetc(file.get()), file.get()) == PNG_FIRST_BYTE;
    std::optional<Picture> picture = isPng ? ReadPng(file.get()) : ReadTiff(path);
    if (!picture) throw std::runtime_error(path + " is not a readable PNG or TIFF picture");
    return *std::move(picture);
}

void WritePng(const std::string& path, const Picture& picture) {
    std::vector<std::uint8_t> samples;
    for (const Picture::Pixel& pixel : picture.pixels) {
        for (int c = 0; c < 3; ++c) {
            // Adding a half before the cut rounds to the nearest: 0.5 becomes 127.5, then 128.
            // Values beyond 0 to 1 are clipped.
            samples.push_back(static_cast<std::uint8_t>(std::clamp(pixel[c], 0.0f, 1.0f) * WHITE_8 + 0.5f));
        }
    }
    png_image image = {.version = PNG_IMAGE_VERSION,
                       .width = static_cast<png_uint_32>(picture.size.width),
                       .height = static_cast<png_uint_32>(picture.size.height),
                       .format = PNG_FORMAT_RGB};
    // Counted in samples, -5760 for a width of 1920. The minus sign tells libpng that the buffer
    // starts with the bottom row, as the pixels do.
    const int bottomUpStride = -3 * picture.size.width;
    if (!png_image_write_to_file(&image, path.c_str(), 0, samples.data(), bottomUpStride, nullptr)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace kornavale
