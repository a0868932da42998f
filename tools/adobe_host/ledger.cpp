/*
 * Notes the calls made to the hosts, refuses those a test has picked, and keeps count of what was
 * lent. The basic suite's functions reach the ledger through Current, so one must exist while the
 * plug-in can call them. Lend and TakeBack join a noted call with a change to the debts.
 */
#include "adobe_host/ledger.h"

#include <utility>

namespace kornavale::adobe_host {
namespace {

Ledger* currentLedger = nullptr;

}  // namespace

Ledger::Ledger(Refusals refusalsFromTheStart) : refusals(std::move(refusalsFromTheStart)) { currentLedger = this; }

Ledger::~Ledger() { currentLedger = nullptr; }

Ledger& Ledger::Current() { return *currentLedger; }

Status Ledger::Call(const std::string& call) {
    const std::lock_guard lock(lock_);
    // Compared before the call is added, so an nth of 0 refuses the first. An unset nth matches no
    // call, and refused calls are noted as well.
    const bool refused = refusals.nth == calls_.size() || refusals.calls.contains(call);
    calls_.push_back(call);
    return refused ? REFUSED : Status::Ok;
}

Status Ledger::Lend(const std::string& call, const std::string& thing) {
    const Status status = Call(call);
    // A refused loan leaves no debt. Call has released the lock by now, which matters because Owe
    // takes the same mutex.
    if (status == Status::Ok) Owe(thing, 1);
    return status;
}

Status Ledger::TakeBack(const std::string& call, const std::string& thing) {
    Owe(thing, -1);
    return Call(call);
}

void Ledger::Owe(const std::string& thing, int count) {
    const std::lock_guard lock(lock_);
    // Settled things are erased, so an empty map means that nothing is owed either way.
    if ((debts_[thing] += count) == 0) debts_.erase(thing);
}

// Emptying the list also restarts the count for nth. No lock is taken here, so the plug-in's
// threads should be idle.
std::vector<std::string> Ledger::TakeCalls() { return std::exchange(calls_, {}); }

std::map<std::string, int> Ledger::TakeDebts() { return std::exchange(debts_, {}); }

const ae::BasicSuite* Ledger::Basic() {
    static constexpr ae::BasicSuite BASIC = {
        .acquireSuite =
            [](const char* name, std::int32_t version, const void** suite) {
                const auto found = Current().suites_.find({name, version});
                // A suite that is not on offer, by name and version, is neither noted nor lent.
                if (found == Current().suites_.end()) return Status::MissingSuite;
                const Status status = Current().Lend(std::string("acquire ") + name, name);
                if (status == Status::Ok) *suite = found->second;
                return status;
            },
        .releaseSuite = [](const char* name,
                           std::int32_t) { return Current().TakeBack(std::string("release ") + name, name); },
    };
    return &BASIC;
}

}  // namespace kornavale::adobe_host
