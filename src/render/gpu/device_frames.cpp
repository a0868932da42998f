/*
 * Copies host-format frames between host and device memory in either row order. A frame's pointer
 * names row 0, which lies highest in memory when rowBytes is negative, so the helpers turn a frame
 * into its lowest address and a positive pitch for the 2D runtime calls and the overlap test.
 */
#include "render/gpu/device_frames.h"

#include <cstdlib>
#include <functional>
#include <new>

#include "render/gpu/render_gpu.h"

namespace kornavale {
namespace {

std::size_t RowLength(const HostFrame& frame) {
    return static_cast<std::size_t>(frame.size.width) * PixelBytes(frame.format);
}

std::byte* RowAt(const HostFrame& frame, int y) { return static_cast<std::byte*>(frame.pixels) + y * frame.rowBytes; }

// The runtime's pitches are unsigned, so its copies start from the row that comes first in memory.
std::byte* LowestRow(const HostFrame& frame) { return RowAt(frame, frame.rowBytes < 0 ? frame.size.height - 1 : 0); }
std::size_t Pitch(const HostFrame& frame) { return std::abs(frame.rowBytes); }

// One past the last pixel byte, without the last row's padding: 3 rows of 48 bytes at a pitch of
// 64 end at 2 * 64 + 48 = 176.
std::byte* EndOf(const HostFrame& frame) {
    return LowestRow(frame) + Pitch(frame) * (frame.size.height - 1) + RowLength(frame);
}

}  // namespace

std::size_t PackedBytes(const HostFrame& frame) { return RowLength(frame) * frame.size.height; }

HostFrame PackedLike(const HostFrame& model, std::byte* memory) {
    const auto rowBytes = static_cast<std::ptrdiff_t>(RowLength(model));
    if (model.rowBytes > 0) return {memory, rowBytes, model.format, model.size};
    // Row 0 goes last: with 3 rows of 48 bytes it starts at memory + 96, and rowBytes is -48.
    return {memory + rowBytes * (model.size.height - 1), -rowBytes, model.format, model.size};
}

// Compares whole address spans, so frames whose rows interleave count as overlapping too.
// std::less orders pointers into unrelated blocks, which the plain operator does not promise.
bool FramesOverlap(const HostFrame& a, const HostFrame& b) {
    return std::less()(LowestRow(a), EndOf(b)) && std::less()(LowestRow(b), EndOf(a));
}

bool CopyFrame(const HostFrame& to, const HostFrame& from, cudaMemcpyKind direction) {
    // In the same row order both lowest rows are the same picture row, and one 2D copy is enough.
    // In opposite orders that would turn the picture upside down, so the rows go one by one.
    if ((to.rowBytes < 0) == (from.rowBytes < 0)) {
        return Succeeded(cudaMemcpy2D(LowestRow(to), Pitch(to), LowestRow(from), Pitch(from), RowLength(from),
                                      from.size.height, direction));
    }
    for (int y = 0; y < from.size.height; ++y) {
        if (!Succeeded(cudaMemcpy(RowAt(to, y), RowAt(from, y), RowLength(from), direction))) return false;
    }
    return true;
}

bool ClearDeviceFrame(const HostFrame& frame) {
    return Succeeded(cudaMemset2D(LowestRow(frame), Pitch(frame), 0, RowLength(frame), frame.size.height));
}

FrameCopy ReadBackFrame(const HostFrame& deviceFrame) {
    // Does not throw: a lack of memory gives an empty result, just as a failed copy does.
    std::unique_ptr<std::byte[]> memory(new (std::nothrow) std::byte[PackedBytes(deviceFrame)]);
    if (!memory) return {};
    const HostFrame frame = PackedLike(deviceFrame, memory.get());
    if (!CopyFrame(frame, deviceFrame, cudaMemcpyDeviceToHost)) return {};
    return {std::move(memory), frame};
}

}  // namespace kornavale
