// A still is asked for on the user-interface thread, but pixels exist only inside a render. So the request waits here
// for the next render of the same look and frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace kornavale {

// The items of "Export Format".
enum class StillFormat { Png16, Png8, Tiff16 };

struct StillOrder {
    std::string path;
    StillFormat format = StillFormat::Png16;
    std::string stockLabel;
    std::uint64_t fingerprint = 0;
    std::optional<int> frame;  // without one, any frame will do
};

// What a render has to offer.
struct StillKey {
    std::uint64_t fingerprint = 0;
    int frame = 0;
};

// Safe on any thread. At most one render takes an order.
class StillExportRequest {
public:
    // Replaces any earlier order.
    void Arm(StillOrder order, Tick now = CurrentTick());

    // A hint that costs a render no lock.
    bool IsPending() const { return pending_; }

    // Whether Take would succeed: worth asking before a frame is fetched from the GPU.
    bool Wants(StillKey key, Tick now = CurrentTick());

    // An order for another look or frame stays, until it is two minutes old.
    std::optional<StillOrder> Take(StillKey key, Tick now = CurrentTick());

    // Gives the memory back. Called at unload.
    void Clear();

private:
    // With the lock held.
    bool MatchesUnlessExpired(StillKey key, Tick now);
    std::optional<StillOrder> Remove();

    std::atomic<bool> pending_ = false;
    std::mutex lock_;
    std::optional<StillOrder> order_;
    Tick armedAt_;
};

StillExportRequest& GetStillExportRequest();

}  // namespace kornavale
