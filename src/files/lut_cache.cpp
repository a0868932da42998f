/*
 * Loads cube files, keeps the parsed LUTs in a few slots shared by renders, and copies the
 * original bytes into a library on disk under a name made from their hash. A lookup tries the
 * slots, then the remembered failures, then the library. The slots, the counters and the failure
 * list change only under the lock, while the disk work of a user's load is done before taking it.
 */
#include "files/lut_cache.h"

#include <algorithm>
#include <new>

#include "base/immortal.h"
#include "base/number_text.h"
#include "files/lut_id.h"
#include "platform/file_system.h"

namespace kornavale {
namespace {

constexpr std::size_t MOST_CUBE_BYTES = std::size_t{256} << 20;
constexpr int ID_HEX_DIGITS = 12;

std::optional<std::string> ReadCubeFile(const std::string& path) {
    // A file within the size limit can still be more than memory allows; it then counts as
    // unreadable.
    try {
        return ReadWholeFile(path, MOST_CUBE_BYTES);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace

LutLoadResult LutCache::CubeLutLoad(const std::string& path) {
    const std::optional<std::string> bytes = ReadCubeFile(path);
    if (!bytes || bytes->empty()) return {LutError::Unreadable};
    ParsedCube parsed = ParseCubeLut(*bytes);
    if (parsed.error != LutError::None) return {parsed.error};

    // Hashes the raw bytes, not the parsed LUT, so that the library copy can be checked against
    // its own name later.
    const LutContentId id = LutContentIdOf(*bytes);
    const bool kept = StoreImportedLutCopy(id, *bytes);
    const std::lock_guard lock(lock_);
    StoreLutInCache(id, std::move(parsed.lut));
    return {LutError::None, id, kept};
}

std::shared_ptr<const LoadedLut> LutCache::LookupLutById(LutContentId id) {
    if (id == 0) return nullptr;
    // Held through a reload, so that renders that start together read the file once between them.
    const std::lock_guard lock(lock_);
    if (Slot* slot = FindSlot(id)) {
        slot->lastUse = ++useClock_;
        return slot->lut;
    }
    if (std::ranges::count(failedIds_, id) > 0) return nullptr;
    if (std::optional<LoadedLut> lut = ReadImportedLutCopy(id)) return StoreLutInCache(id, std::move(*lut));
    // The list is a ring: a 17th failure overwrites the first, whose id may then cost another disk
    // read.
    failedIds_[failureCount_++ % failedIds_.size()] = id;
    return nullptr;
}

void LutCache::Clear() {
    const std::lock_guard lock(lock_);
    // Renders that still hold a LUT keep it alive through their own pointer. The use clock and
    // load serial run on, so serials are not handed out again from the start.
    slots_ = {};
    failedIds_ = {};
}

std::optional<std::string> LutCache::ImportedLutPath(LutContentId id) const {
    const std::optional<std::string> folder = libraryFolder_();
    if (!folder) return std::nullopt;
    return JoinPath(*folder, PaddedText(id, ID_HEX_DIGITS, 16) + ".cube");
}

// A damaged copy is replaced, or the project would lose its LUT at the next start. Without a copy the LUT still serves
// until then, so a failure is no reason to refuse it.
bool LutCache::StoreImportedLutCopy(LutContentId id, std::string_view bytes) const {
    const std::optional<std::string> path = ImportedLutPath(id);
    if (!path) return false;
    return ReadCubeFile(*path) == bytes || WriteWholeFile(*path, bytes);
}

std::optional<LoadedLut> LutCache::ReadImportedLutCopy(LutContentId id) const {
    const std::optional<std::string> path = ImportedLutPath(id);
    const std::optional<std::string> bytes = path ? ReadCubeFile(*path) : std::nullopt;
    // The name alone proves nothing: a copy whose bytes no longer hash to the id is refused.
    if (!bytes || LutContentIdOf(*bytes) != id) return std::nullopt;
    ParsedCube parsed = ParseCubeLut(*bytes);
    if (parsed.error != LutError::None) return std::nullopt;
    return std::move(parsed.lut);
}

LutCache::Slot* LutCache::FindSlot(LutContentId id) {
    const auto slot = std::ranges::find_if(slots_, [id](const Slot& each) { return each.lut && each.lut->id == id; });
    return slot != slots_.end() ? &*slot : nullptr;
}

std::shared_ptr<const LoadedLut> LutCache::StoreLutInCache(LutContentId id, LoadedLut lut) {
    lut.id = id;
    lut.loadSerial = ++lastLoadSerial_;
    Slot* slot = FindSlot(id);
    // Without a slot for this id, the least recently used one gives way.
    if (!slot) slot = &*std::ranges::min_element(slots_, {}, &Slot::lastUse);  // an empty slot was last used at 0
    *slot = {std::make_shared<const LoadedLut>(std::move(lut)), ++useClock_};
    // A new load may have supplied what was missing, so failed ids get another try.
    failedIds_ = {};
    return slot->lut;
}

LutCache& LutCacheInstance() { return Immortal<LutCache>(); }

}  // namespace kornavale
