#include <gtest/gtest.h>

#include "hosts/ae/built_file.h"

namespace kornavale::adobe_host {
namespace {

constexpr std::uint32_t STILL_FLAGS = 0x02000002;   // deep colour, wide time input
constexpr std::uint32_t MOVING_FLAGS = 0x02000006;  // and frames that change while no control does

constexpr auto STILL = [](FrameSize size, int) { return ChartFrame(size, 0); };

Picture RenderAt(OpenHost& host, int frame) {
    host.in.currentTime = frame * host.in.timeStep;
    return host.Render();
}

TEST(AeDynamicFlags, SayThatAStillMovesExactlyWhenItDoes) {
    const struct {
        const char* words;
        bool moves;
    } cases[] = {
        {"", false},                    // the defaults
        {"p336=1 p12=20 p8=1", false},  // the film look alone
        {"p47=1", true},                // animated grain
        {"p47=1 p53=0", false},         // grain held still
        {"p47=1 p49=0", false},         // grain at amount 0
        {"p57=1", true},                // dirt
        {"p369=1", true},               // flicker
        {"p71=1", true},                // gate weave
    };
    for (const auto& [words, moves] : cases) {
        OpenHost host(AfterEffects, Shot().Read(words).Read("size=64x36"));
        host.footage = STILL;
        // The opposite answer beforehand, so that the bit must be both set and cleared.
        host.out.flags = moves ? STILL_FLAGS : MOVING_FLAGS;
        EXPECT_EQ(host.Send(ae::Command::QueryDynamicFlags), Status::Ok) << words;
        EXPECT_EQ(host.out.flags, moves ? MOVING_FLAGS : STILL_FLAGS) << words;
        EXPECT_TRUE(host.ledger.TakeDebts().empty()) << words;
        EXPECT_EQ(!(RenderAt(host, 7) == RenderAt(host, 8)), moves) << words;
    }
}

// Premiere is said to freeze keyframed controls on an adjustment layer when an effect says that its frames move.
TEST(AeDynamicFlags, LeaveTheFlagsOfPremieresSetUpAsTheyAre) {
    for (const char* words : {"p47=1", "p57=1", "p369=1", "p71=1"}) {
        OpenHost host(Premiere, words);
        const ae::OutData setUp = host.out;
        EXPECT_EQ(host.Send(ae::Command::QueryDynamicFlags), Status::Ok) << words;
        EXPECT_EQ(host.out.flags, setUp.flags) << words;
        EXPECT_EQ(host.out.flags2, setUp.flags2) << words;
        EXPECT_TRUE(host.ledger.TakeCalls().empty()) << words;
    }
}

TEST(AeDynamicFlags, GiveEveryParameterBackWhicheverCallFails) {
    OpenHost host(AfterEffects, "p47=1");
    ASSERT_EQ(host.Send(ae::Command::QueryDynamicFlags), Status::Ok);
    const std::vector<std::string> calls = host.ledger.TakeCalls();
    ASSERT_FALSE(calls.empty());
    for (std::size_t nth = 0; nth < calls.size(); ++nth) {
        host.ledger.refusals.nth = nth;
        host.out.flags = STILL_FLAGS;
        EXPECT_EQ(host.Send(ae::Command::QueryDynamicFlags), REFUSED) << calls[nth];
        EXPECT_EQ(host.out.flags, STILL_FLAGS) << calls[nth];
        EXPECT_TRUE(host.ledger.TakeDebts().empty()) << calls[nth];
        host.ledger.TakeCalls();
    }
}

}  // namespace
}  // namespace kornavale::adobe_host
