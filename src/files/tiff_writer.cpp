// Baseline little-endian TIFF: the directory, the values too long for it, then one strip of 16-bit RGB.
#include <limits>
#include <span>

#include "files/still_writers.h"

namespace kornavale {
namespace {

// TIFF wants the directory sorted by these numbers, so PutValues has to list its entries in
// ascending order.
enum class Tag : std::uint16_t {
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    ImageDescription = 270,
    StripOffsets = 273,
    SamplesPerPixel = 277,
    RowsPerStrip = 278,
    StripByteCounts = 279,
    XResolution = 282,
    YResolution = 283,
    ResolutionUnit = 296,
    Software = 305,
    DateTime = 306,
    WhitePoint = 318,
    PrimaryChromaticities = 319,
};

// One value takes 1 byte as Ascii, 2 as Short, 4 as Long and 8 as Rational, which is a pair of
// Longs.
enum class FieldType : std::uint16_t { Ascii = 2, Short = 3, Long = 4, Rational = 5 };

// Values that fit in four bytes stand in the entry itself; longer ones are appended to the file
// and the entry holds their offset. A width is one Long and stays here, while three Short bit
// depths need 6 bytes and go outside.
struct IfdEntry {
    Tag tag;
    FieldType type;
    std::size_t count;
    std::size_t valueOrOffset;
};

constexpr std::uint32_t DIRECTORY_OFFSET = 8;
// Tag and type take 2 bytes each, count and value 4 each.
constexpr std::size_t ENTRY_BYTES = 12;
// Must equal the number of entries in PutValues' common list, because TiffStillWriter reserves the
// directory's room from it before the entries exist.
constexpr std::size_t ENTRIES_WITHOUT_PRIMARIES = 15;
constexpr std::uint32_t UNCOMPRESSED = 1;
constexpr std::uint32_t PHOTOMETRIC_RGB = 2;
constexpr std::uint32_t UNIT_INCH = 2;
constexpr std::uint32_t DOTS_PER_INCH[] = {72};

// These append a long value and return its offset.
std::size_t PutBitDepths(ByteSink& tiff) {
    // The buffer begins at byte 0 of the file, so its present size is the file offset of whatever
    // is appended next.
    const std::size_t offset = tiff.size();
    for (int channel = 0; channel < 3; ++channel) PutU16LE(tiff, 16);
    return offset;
}

std::size_t PutText(ByteSink& tiff, const std::string& text) {
    const std::size_t offset = tiff.size();
    // TIFF text ends in a zero byte that belongs to its count, hence the size() + 1 in the text
    // entries.
    tiff += text + '\0';
    return offset;
}

std::size_t PutRationals(ByteSink& tiff, std::span<const std::uint32_t> numerators, std::uint32_t denominator) {
    const std::size_t offset = tiff.size();
    for (const std::uint32_t numerator : numerators) {
        // Each fraction is written numerator first: 31270 over 100000 reads as 0.3127.
        PutU32LE(tiff, numerator);
        PutU32LE(tiff, denominator);
    }
    return offset;
}

// Says in words what the tags cannot: why a still is untagged, or that its transfer is PQ or HLG.
std::string Description(const StillTags& tags) {
    const StillColorimetry& colorimetry = tags.colorimetry;
    const std::string opening = std::string("Kornavale still. Output: ") + colorimetry.outputName + ". ";
    const std::string stock = "Stock: " + tags.stockLabel + ".";
    if (colorimetry.tagging == StillTagging::None) {
        return opening + "Working space: " + tags.workingSpace + ". " + stock +
               " UNTAGGED: " + colorimetry.untaggedReason + ".";
    }
    const bool hdr = colorimetry.transfer == CicpTransfer::Pq || colorimetry.transfer == CicpTransfer::Hlg;
    return opening + stock + (hdr ? " Transfer is PQ/HLG; baseline TIFF has no tag for it." : "");
}

// Appends the long values, up to where the pixels start, and returns the directory that points at them.
std::vector<IfdEntry> PutValues(ByteSink& tiff, const StillImage& image, const StillTags& tags) {
    using enum FieldType;
    const std::string description = Description(tags);
    // TIFF dates have the form YYYY:MM:DD HH:MM:SS, hence these separators.
    const std::string dateTime = TimeStampText(tags.time, ":", " ");
    const std::size_t bitDepthsAt = PutBitDepths(tiff);
    const std::size_t xResolutionAt = PutRationals(tiff, DOTS_PER_INCH, 1);
    const std::size_t yResolutionAt = PutRationals(tiff, DOTS_PER_INCH, 1);
    const std::size_t dateTimeAt = PutText(tiff, dateTime);
    const std::size_t softwareAt = PutText(tiff, tags.software);
    const std::size_t descriptionAt = PutText(tiff, description);

    std::vector<IfdEntry> entries;
    if (const Primaries* primaries = tags.colorimetry.primaries) {
        const std::span coordinates(primaries->coordinates);
        // The coordinates start with white, so the first two make the white point and the other
        // six are red, green and blue, the order that PrimaryChromaticities expects.
        entries = {{Tag::WhitePoint, Rational, 2, PutRationals(tiff, coordinates.first(2), Primaries::UNIT)},
                   {Tag::PrimaryChromaticities, Rational, 6, PutRationals(tiff, coordinates.last(6), Primaries::UNIT)}};
    }
    // Starts the 16-bit samples at an even offset: 301 becomes 302. This has to come after the
    // last appended value and before StripOffsets reads the size.
    tiff.resize(RoundUpToMultiple<std::size_t>(tiff.size(), 2));

    const std::size_t width = image.size.width;
    const std::size_t height = image.size.height;
    // RowsPerStrip equals the height, which makes the whole picture one strip. A picture of 1920
    // by 1080 has a strip of 1920 * 1080 * 6 = 12441600 bytes.
    const std::array<IfdEntry, ENTRIES_WITHOUT_PRIMARIES> common = {{
        {Tag::ImageWidth, Long, 1, width},
        {Tag::ImageLength, Long, 1, height},
        {Tag::BitsPerSample, Short, 3, bitDepthsAt},
        {Tag::Compression, Short, 1, UNCOMPRESSED},
        {Tag::Photometric, Short, 1, PHOTOMETRIC_RGB},
        {Tag::ImageDescription, Ascii, description.size() + 1, descriptionAt},
        {Tag::StripOffsets, Long, 1, tiff.size()},
        {Tag::SamplesPerPixel, Short, 1, 3},
        {Tag::RowsPerStrip, Long, 1, height},
        {Tag::StripByteCounts, Long, 1, image.samples.size() * 2},
        {Tag::XResolution, Rational, 1, xResolutionAt},
        {Tag::YResolution, Rational, 1, yResolutionAt},
        {Tag::ResolutionUnit, Short, 1, UNIT_INCH},
        {Tag::Software, Ascii, tags.software.size() + 1, softwareAt},
        {Tag::DateTime, Ascii, dateTime.size() + 1, dateTimeAt},
    }};
    // The two chromaticity tags have the highest numbers, so the common entries go in front of
    // them to keep the directory sorted.
    entries.insert(entries.begin(), common.begin(), common.end());
    return entries;
}

void PutTiffIfdEntry(ByteSink& sink, const IfdEntry& entry) {
    PutU16LE(sink, static_cast<std::uint16_t>(entry.tag));
    PutU16LE(sink, static_cast<std::uint16_t>(entry.type));
    PutU32LE(sink, static_cast<std::uint32_t>(entry.count));
    // A value beyond 32 bits would be cut here, but a file with such an offset or strip length is
    // refused by TiffStillWriter before it is returned.
    PutU32LE(sink, static_cast<std::uint32_t>(entry.valueOrOffset));
}

// Without entries this gives the fixed part alone: 8 bytes of header, 2 for the entry count and 4
// for the link to a next directory, 14 in all.
ByteSink HeaderAndDirectory(const std::vector<IfdEntry>& entries) {
    ByteSink sink = "II";
    PutU16LE(sink, 42);
    PutU32LE(sink, DIRECTORY_OFFSET);
    PutU16LE(sink, static_cast<std::uint32_t>(entries.size()));
    for (const IfdEntry& entry : entries) PutTiffIfdEntry(sink, entry);
    PutU32LE(sink, 0);  // no further directory
    return sink;
}

}  // namespace

std::optional<ByteSink> TiffStillWriter(const StillImage& image, const StillTags& tags) {
    // The directory needs the offsets of what follows it, so its room is kept free and filled in afterwards.
    const std::size_t entryCount = ENTRIES_WITHOUT_PRIMARIES + (tags.colorimetry.primaries ? 2 : 0);
    // With primaries the room is 14 + 17 * 12 = 218 bytes, without them 14 + 15 * 12 = 194. The
    // values that PutValues appends start right behind it.
    ByteSink tiff(HeaderAndDirectory({}).size() + entryCount * ENTRY_BYTES, '\0');
    const ByteSink directory = HeaderAndDirectory(PutValues(tiff, image, tags));
    // Fits exactly as long as PutValues returns entryCount entries. One more would overwrite the
    // first of the long values.
    tiff.replace(0, directory.size(), directory);

    const std::size_t fileBytes = tiff.size() + image.samples.size() * 2;
    // Checked before the samples are added, so a picture that is too large costs no second big
    // buffer. At 6 bytes a pixel the limit lies near 715 million pixels.
    if (fileBytes > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    tiff.reserve(fileBytes);
    for (const std::uint16_t sample : image.samples) PutU16LE(tiff, sample);
    return tiff;
}

}  // namespace kornavale
