/*
 * Keeps the process's one connection to the host. SetHost stores the host's record, and
 * ConnectToHost then fetches the suites through it and works out how the host counts points. The
 * inline accessors in the header dereference the suites, so they need a successful connection
 * first.
 */
#include "hosts/ofx/host.h"

#include <string>

#include "base/text.h"
#include "hosts/ofx/property_set.h"

namespace kornavale::ofx {
namespace {

constexpr int SUITE_VERSION = 1;

constinit HostConnection connection;

// The suite's name comes from the same type as the pointer, so the two cannot be mismatched.
template <class Suite>
void Fetch(const HostRecord& record, std::atomic<const Suite*>& suite) {
    suite = static_cast<const Suite*>(record.fetchSuite(record.host, Suite::NAME, SUITE_VERSION));
}

// These hosts keep the normalised default of a point as it is, and go on counting in fractions.
PointContract PointContractOf(std::string hostName) {
    // Upper case makes the search ignore case: "DaVinciResolve" becomes "DAVINCIRESOLVE" and gives
    // Fraction.
    for (char& letter : hostName) letter = AsciiUpperCase(letter);
    const auto mentions = [&](const char* word) { return hostName.find(word) != std::string::npos; };
    return mentions("RESOLVE") || mentions("DAVINCI") ? PointContract::Fraction : PointContract::Canonical;
}

}  // namespace

const HostConnection& Host() { return connection; }

void SetHost(const HostRecord* record) { connection.record = record; }

bool ConnectToHost() {
    const HostRecord* record = connection.record;
    if (!record || !record->fetchSuite) return false;
    Fetch(*record, connection.properties);
    Fetch(*record, connection.parameters);
    Fetch(*record, connection.effects);
    if (!IsConnected()) return false;
    Fetch(*record, connection.messages);
    Fetch(*record, connection.interacts);
    // Reading the name goes through the property suite, so this has to follow the fetches.
    connection.pointContract = PointContractOf(PropertySet(record->host).Get(property::NAME).value_or(""));
    return true;
}

bool IsConnected() { return connection.properties && connection.parameters && connection.effects; }

}  // namespace kornavale::ofx
