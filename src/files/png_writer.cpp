/*
 * Encodes a still as an uncompressed PNG. Scanlines lays out the samples, StoredZlibStream wraps
 * them in the zlib form that PNG demands, and PutChunk adds the length and checksum that frame
 * each chunk. The order in PngStillWriter matters: the header comes first, the colour chunks must
 * precede the pixels, and the end chunk closes the file.
 */
#include <algorithm>
#include <array>

#include "files/still_writers.h"

namespace kornavale {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::size_t MOST_CHUNK_BYTES = 0x7FFFFFFF;
constexpr std::size_t MOST_STORED_BLOCK_BYTES = 65535;
constexpr std::uint32_t COLOUR_TYPE_RGB = 2;
constexpr std::uint32_t SRGB_GAMMA = 45455;  // 1 / 2.2, in hundred-thousandths

// The remainder for each possible byte, worked out at compile time with the low bit first, so that
// Crc32Update takes one step per byte instead of eight.
constexpr std::array<std::uint32_t, 256> CRC_TABLE = [] {
    std::array<std::uint32_t, 256> table = {};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit) remainder = remainder >> 1 ^ (remainder & 1 ? 0xEDB88320 : 0);
        table[byte] = remainder;
    }
    return table;
}();

std::uint32_t Crc32Update(std::uint32_t crc, std::string_view bytes) {
    // Inverting on the way in and again on the way out lets one call continue another: pass 0 to
    // start, then the previous result.
    crc = ~crc;
    for (const unsigned char byte : bytes) crc = CRC_TABLE[(crc ^ byte) & 0xFF] ^ crc >> 8;
    return ~crc;
}

std::uint32_t Adler32(std::string_view bytes) {
    constexpr std::uint32_t MODULUS = 65521;
    // The most bytes, even if all are 255, that can be added before sumOfSums might pass 32 bits.
    // The costly remainders are thus needed only once per run.
    constexpr std::size_t BYTES_BEFORE_OVERFLOW = 5552;
    std::uint32_t sum = 1;
    std::uint32_t sumOfSums = 0;
    for (std::size_t start = 0; start < bytes.size(); start += BYTES_BEFORE_OVERFLOW) {
        for (const unsigned char byte : bytes.substr(start, BYTES_BEFORE_OVERFLOW)) {
            sum += byte;
            sumOfSums += sum;
        }
        sum %= MODULUS;
        sumOfSums %= MODULUS;
    }
    return sumOfSums << 16 | sum;
}

// Each row after a byte that says it is not filtered.
ByteSink Scanlines(const StillImage& image, int bitDepth) {
    ByteSink lines;
    lines.reserve(image.samples.size() * bitDepth / 8 + image.size.height);
    for (int y = 0; y < image.size.height; ++y) {
        PutU8(lines, 0);
        for (const std::uint32_t sample : image.Row(y)) {
            // Rounds 16 bits to the nearest of 8: sample 128 gives 0, 129 gives 1 and 65535 gives
            // 255. The product stays well within 32 bits.
            bitDepth == 16 ? PutU16BE(lines, sample) : PutU8(lines, (sample * 255 + 32767) / 65535);
        }
    }
    return lines;
}

ByteSink StoredZlibStream(std::string_view bytes) {
    ByteSink stream = "\x78\x01";
    // Five bytes of header per block, and six for the zlib header and checksum together. 200000
    // bytes need four blocks, so the stream takes 200026.
    stream.reserve(bytes.size() + 5 * DivideRoundingUp(bytes.size(), MOST_STORED_BLOCK_BYTES) + 6);
    for (std::string_view rest = bytes; !rest.empty();) {
        const auto length = static_cast<std::uint32_t>(std::min(rest.size(), MOST_STORED_BLOCK_BYTES));
        // The lowest bit marks the last block, and the zero bits above it say that the block is
        // stored. The length starts on the next whole byte, so a full byte is written.
        PutU8(stream, length == rest.size());
        PutU16LE(stream, length);
        // The format repeats the length with its bits inverted, as a check.
        PutU16LE(stream, ~length);
        stream += rest.substr(0, length);
        rest.remove_prefix(length);
    }
    PutU32BE(stream, Adler32(bytes));
    return stream;
}

void PutChunk(ByteSink& png, std::string_view type, std::string_view data) {
    PutU32BE(png, static_cast<std::uint32_t>(data.size()));
    png.append(type).append(data);
    // The checksum covers the type and the data but not the length, hence the two chained calls.
    PutU32BE(png, Crc32Update(Crc32Update(0, type), data));
}

void PutHeaderChunk(ByteSink& png, FrameSize size, int bitDepth) {
    ByteSink header;
    PutU32BE(header, size.width);
    PutU32BE(header, size.height);
    PutU8(header, bitDepth);
    PutU8(header, COLOUR_TYPE_RGB);
    header.append(3, '\0');  // the only compression and filter methods, and no interlace
    PutChunk(png, "IHDR", header);
}

// Writes either the cICP codes or the sRGB set, in which cHRM and gAMA serve readers that do not
// know the sRGB chunk. With any other tagging it writes nothing, and PutTextChunks records the
// reason for an untagged still.
void PutColourChunks(ByteSink& png, const StillColorimetry& colorimetry) {
    if (colorimetry.tagging == StillTagging::Cicp) {
        ByteSink codes;
        PutU8(codes, colorimetry.primaries->cicpCode);
        PutU8(codes, static_cast<std::uint32_t>(colorimetry.transfer));
        PutU8(codes, 0);  // RGB, not YCbCr
        PutU8(codes, 1);  // full range
        PutChunk(png, "cICP", codes);
    } else if (colorimetry.tagging == StillTagging::Srgb) {
        ByteSink chromaticities;
        for (const std::uint32_t coordinate : colorimetry.primaries->coordinates) PutU32BE(chromaticities, coordinate);
        PutChunk(png, "cHRM", chromaticities);
        ByteSink gamma;
        PutU32BE(gamma, SRGB_GAMMA);
        PutChunk(png, "gAMA", gamma);
        PutChunk(png, "sRGB", ByteSink(1, '\0'));  // perceptual intent
    }
}

void PutPngTextChunk(ByteSink& png, const std::string& keyword, const std::string& text) {
    if (!text.empty()) PutChunk(png, "tEXt", keyword + '\0' + text);
}

void PutTextChunks(ByteSink& png, const StillTags& tags) {
    const StillColorimetry& colorimetry = tags.colorimetry;
    PutPngTextChunk(png, "Software", tags.software);
    PutPngTextChunk(png, "Kornavale Stock", tags.stockLabel);
    PutPngTextChunk(png, "Kornavale Output", colorimetry.outputName);
    if (colorimetry.tagging == StillTagging::None) {
        PutPngTextChunk(
            png, "Kornavale Working Space",
            std::string("Untagged: ") + colorimetry.untaggedReason + ". Working space: " + tags.workingSpace);
    } else if (colorimetry.tagging == StillTagging::Srgb) {
        PutPngTextChunk(png, "Kornavale Colorimetry", "Tagged sRGB; the render applies the BT.709 OETF");
    }
}

}  // namespace

std::optional<ByteSink> PngStillWriter(const StillImage& image, int bitDepth, const StillTags& tags) {
    constexpr std::size_t ROOM_FOR_LAST_CHUNKS = 32;
    const ByteSink pixels = StoredZlibStream(Scanlines(image, bitDepth));
    // A chunk's length may not exceed 2^31 - 1, and all pixels go into a single IDAT, so a larger
    // picture is refused before any output is built.
    if (pixels.size() > MOST_CHUNK_BYTES) return std::nullopt;

    ByteSink png(PNG_SIGNATURE);
    PutHeaderChunk(png, image.size, bitDepth);
    PutColourChunks(png, tags.colorimetry);
    PutTextChunks(png, tags);
    // Reserved once the size of the earlier chunks is known. Each chunk adds 12 bytes around its
    // data, so the last two need 24 of the 32.
    png.reserve(png.size() + pixels.size() + ROOM_FOR_LAST_CHUNKS);
    PutChunk(png, "IDAT", pixels);
    PutChunk(png, "IEND", "");
    return png;
}

}  // namespace kornavale
