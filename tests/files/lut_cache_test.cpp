/*
 * Loads small flat LUTs through a LutCache and looks them up again by id. An id comes from the
 * content of the file, and a load also puts a copy named after the id into the library folder,
 * from which a later lookup can restore the LUT. The tests clear the cache, damage or withhold the
 * library, or load more LUTs than fit, to tell an answer from memory from one that was read from
 * disk. The split of an id into two numbers is tested on its own.
 */
#include "files/lut_cache.h"

#include <gtest/gtest.h>

#include <cmath>

#include "desktop/scratch_folder.h"
#include "files/lut_id.h"
#include "support/cube_text.h"

namespace kornavale {
namespace {

// Of FlatCubeText("0"), worked out by another program.
constexpr LutContentId BLACK_ID = 0x953bf746c06a;
constexpr char BLACK_COPY[] = "953bf746c06a.cube";

class LutCacheTest : public testing::Test {
protected:
    // Writes each level to the same path, so LUTs can be told apart by their content alone.
    LutContentId Load(int level) {
        return cache.CubeLutLoad(downloads.Write("look.cube", FlatCubeText(std::to_string(level)))).id;
    }

    ScratchFolder downloads;
    ScratchFolder library;
    bool hasLibrary = true;
    // Declared last because its function reads the two members above. It is asked again after
    // construction, so a test can take the library away by clearing hasLibrary.
    LutCache cache{[this] { return hasLibrary ? std::optional(library.Path()) : std::nullopt; }};
};

TEST(LutId, SurvivesTwoSlidersAndWhateverTheyHold) {
    // Each half has 24 bits: 0xFFFFFE is 16777214 and 0x800001 is 8388609. A float holds whole
    // numbers of that size exactly.
    const LutIdHalves halves = SplitLutId(0xFFFFFE800001);
    EXPECT_EQ(halves.upper, 16777214);
    EXPECT_EQ(halves.lower, 8388609);
    // Halves are rounded to the nearest whole number, NaN and negative ones become 0, and too
    // large ones stop at 24 bits, so one half cannot spill into the other.
    EXPECT_EQ(JoinLutId({halves.upper - 0.4, halves.lower + 0.4}), 0xFFFFFE800001u);
    EXPECT_EQ(JoinLutId({NAN, -5}), 0u);
    EXPECT_EQ(JoinLutId({INFINITY, 1e300}), 0xFFFFFFFFFFFFu);
}

TEST_F(LutCacheTest, ALoadedLutComesBackFromTheLibraryWithANewSerial) {
    EXPECT_EQ(Load(0), BLACK_ID);
    EXPECT_EQ(library.Read(BLACK_COPY), FlatCubeText("0"));
    const auto first = cache.LookupLutById(BLACK_ID);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.LookupLutById(BLACK_ID), first);

    // Empties the memory, so the next lookup has to read the library. The LUT in first stays
    // valid, as its holder shares it.
    cache.Clear();
    const auto second = cache.LookupLutById(BLACK_ID);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, BLACK_ID);
    EXPECT_EQ(second->table, first->table);
    EXPECT_NE(second->loadSerial, first->loadSerial);
}

TEST_F(LutCacheTest, SaysWhetherTheLibraryKeptACopy) {
    const std::string look = downloads.Write("look.cube", FlatCubeText("0"));
    EXPECT_TRUE(cache.CubeLutLoad(look).kept);
    EXPECT_TRUE(cache.CubeLutLoad(look).kept);  // the copy already there

    // A library that cannot be written, and none at all. The LUT serves meanwhile.
    const std::string notAFolder = downloads.Write("Imported", "");
    LutCache blocked([&] { return std::optional(notAFolder); });
    hasLibrary = false;
    for (LutCache* each : {&blocked, &cache}) {
        const LutLoadResult loaded = each->CubeLutLoad(downloads.Write("white.cube", FlatCubeText("1")));
        EXPECT_EQ(loaded.error, LutError::None);
        EXPECT_FALSE(loaded.kept);
        EXPECT_NE(each->LookupLutById(loaded.id), nullptr);
    }
}

TEST_F(LutCacheTest, FailedLoadsLeaveNoCopy) {
    EXPECT_EQ(cache.CubeLutLoad(downloads.Path("missing.cube")).error, LutError::Unreadable);
    EXPECT_EQ(cache.CubeLutLoad(downloads.Write("empty.cube", "")).error, LutError::Unreadable);
    EXPECT_EQ(cache.CubeLutLoad(downloads.Write("1d.cube", "LUT_1D_SIZE 2")).error, LutError::OneDimensional);
    EXPECT_TRUE(library.Names().empty());
}

TEST_F(LutCacheTest, ADamagedCopyIsRefusedUntilLoadingRepairsIt) {
    // Puts white content under the name of the black LUT. The id worked out from the content does
    // not match the name, so the lookup refuses it.
    library.Write(BLACK_COPY, FlatCubeText("1"));
    EXPECT_EQ(cache.LookupLutById(BLACK_ID), nullptr);
    Load(0);
    // Without this the lookup would be answered from memory and would not show that the copy on
    // disk was repaired.
    cache.Clear();
    EXPECT_NE(cache.LookupLutById(BLACK_ID), nullptr);
}

TEST_F(LutCacheTest, AMissingLutIsNotLookedForAgainUntilAnotherLoads) {
    EXPECT_EQ(cache.LookupLutById(BLACK_ID), nullptr);
    library.Write(BLACK_COPY, FlatCubeText("0"));
    // The copy is there by now, but the earlier miss is remembered. Loading any LUT, here a
    // different one, makes the cache look again.
    EXPECT_EQ(cache.LookupLutById(BLACK_ID), nullptr);
    Load(1);
    EXPECT_NE(cache.LookupLutById(BLACK_ID), nullptr);
}

TEST_F(LutCacheTest, TheNinthLutEvictsTheLeastRecentlyUsedWhichItsHolderKeeps) {
    // Without a library an evicted LUT cannot come back from disk, so a lookup shows what is still
    // in memory.
    hasLibrary = false;
    std::vector<LutContentId> ids;
    for (int level = 0; level < 2; ++level) ids.push_back(Load(level));
    const auto held = cache.LookupLutById(ids[1]);
    for (int level = 2; level < 8; ++level) ids.push_back(Load(level));
    Load(7);  // takes no second slot
    // Makes LUT 0 the most recent. LUT 1 was last used before 2 to 7 were loaded, so it is now the
    // oldest and has to go when the ninth arrives, although held still points to it.
    cache.LookupLutById(ids[0]);
    ids.push_back(Load(8));

    for (int level = 0; level < 9; ++level) EXPECT_EQ(cache.LookupLutById(ids[level]) != nullptr, level != 1) << level;
    EXPECT_EQ(held->table, std::vector(24, 1.0f));
}

}  // namespace
}  // namespace kornavale
