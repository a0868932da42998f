// What the small After Effects and Premiere hosts share: a book of the plug-in's calls, and the suites on offer.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hosts/ae/suite_access.h"

namespace kornavale::adobe_host {

// A number that the plug-in never makes up itself.
inline constexpr Status REFUSED = static_cast<Status>(777);

struct Refusals {
    // Calls as the ledger words them: "acquire PF World Suite", "checkout_layer 101 at 6".
    std::set<std::string> calls;
    std::optional<std::size_t> nth;  // counted from 0, since the calls were last taken
};

// The basic suite is not told who calls it, so there is one ledger at a time.
class Ledger {
public:
    explicit Ledger(Refusals refusalsFromTheStart);
    ~Ledger();
    static Ledger& Current();

    // Each notes a call, and returns REFUSED if it is to fail. What is given back counts as given back even then.
    Status Call(const std::string& call);
    Status Lend(const std::string& call, const std::string& thing);
    Status TakeBack(const std::string& call, const std::string& thing);

    std::vector<std::string> TakeCalls();
    // How often each thing was lent and not given back; negative when it was given back without having been lent.
    std::map<std::string, int> TakeDebts();

    template <class Suite>
    void Offer(ae::SuiteId<Suite> id, const Suite& suite) {
        suites_[{id.name, id.version}] = &suite;
    }
    static const ae::BasicSuite* Basic();

    Refusals refusals;

private:
    void Owe(const std::string& thing, int count);

    std::mutex lock_;
    std::vector<std::string> calls_;
    std::map<std::string, int> debts_;
    std::map<std::pair<std::string, int>, const void*> suites_;
};

}  // namespace kornavale::adobe_host
