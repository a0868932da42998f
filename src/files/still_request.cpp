/*
 * Keeps a single order behind a lock until a matching render takes it, a newer one replaces it or
 * it is cleared. No timer runs: an expired order is dropped when Wants or Take next looks. The
 * atomic flag changes under the lock together with the order, so that it can be read without the
 * lock.
 */
#include "files/still_request.h"

#include <utility>

#include "base/immortal.h"

namespace kornavale {
namespace {

constexpr std::chrono::seconds ORDER_LIFETIME(120);

}  // namespace

void StillExportRequest::Arm(StillOrder order, Tick now) {
    const std::lock_guard lock(lock_);
    order_ = std::move(order);
    armedAt_ = now;
    pending_ = true;
}

bool StillExportRequest::Wants(StillKey key, Tick now) {
    const std::lock_guard lock(lock_);
    return MatchesUnlessExpired(key, now);
}

std::optional<StillOrder> StillExportRequest::Take(StillKey key, Tick now) {
    const std::lock_guard lock(lock_);
    return MatchesUnlessExpired(key, now) ? Remove() : std::nullopt;
}

void StillExportRequest::Clear() {
    const std::lock_guard lock(lock_);
    Remove();
}

bool StillExportRequest::MatchesUnlessExpired(StillKey key, Tick now) {
    if (order_ && now - armedAt_ > ORDER_LIFETIME) Remove();
    // Without a frame in the order, the key's frame is compared with itself, so any frame matches.
    return order_ && order_->fingerprint == key.fingerprint && order_->frame.value_or(key.frame) == key.frame;
}

std::optional<StillOrder> StillExportRequest::Remove() {
    pending_ = false;
    // A move alone would leave order_ engaged, so it is exchanged for an empty one.
    return std::exchange(order_, std::nullopt);
}

StillExportRequest& GetStillExportRequest() { return Immortal<StillExportRequest>(); }

}  // namespace kornavale
