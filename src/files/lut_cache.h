// The LUTs that renders share, and the library of copies on disk from which they come back after a restart.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "files/cube_parser.h"
#include "files/user_folders.h"

namespace kornavale {

// The id is 0 after an error.
struct LutLoadResult {
    LutError error = LutError::None;
    LutContentId id = 0;
    // Whether the library holds a copy, without which a project that uses the LUT opens without it.
    bool kept = false;
};

// Safe on any thread.
class LutCache {
public:
    using FolderLookup = std::function<std::optional<std::string>()>;

    explicit LutCache(FolderLookup libraryFolder = ImportedLutFolder) : libraryFolder_(std::move(libraryFolder)) {}

    // Reads a user's .cube file into the cache and keeps a copy in the library.
    LutLoadResult CubeLutLoad(const std::string& path);

    // From the cache, or else from the library. An id that could not be had stays null, without another look at the
    // disk, until some LUT has been loaded.
    std::shared_ptr<const LoadedLut> LookupLutById(LutContentId id);

    // Gives the memory back. Called at unload.
    void Clear();

private:
    struct Slot {
        std::shared_ptr<const LoadedLut> lut;
        std::uint64_t lastUse = 0;
    };

    std::optional<std::string> ImportedLutPath(LutContentId id) const;
    bool StoreImportedLutCopy(LutContentId id, std::string_view bytes) const;
    std::optional<LoadedLut> ReadImportedLutCopy(LutContentId id) const;

    // With the lock held.
    Slot* FindSlot(LutContentId id);
    std::shared_ptr<const LoadedLut> StoreLutInCache(LutContentId id, LoadedLut lut);

    const FolderLookup libraryFolder_;
    std::mutex lock_;
    std::array<Slot, 8> slots_;
    std::uint64_t useClock_ = 0;
    std::uint32_t lastLoadSerial_ = 0;
    std::array<LutContentId, 16> failedIds_ = {};
    std::size_t failureCount_ = 0;
};

LutCache& LutCacheInstance();

}  // namespace kornavale
