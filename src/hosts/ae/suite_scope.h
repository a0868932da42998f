// Suites that are held for a scope, and released however it ends.
#pragma once

#include "hosts/ae/api.h"

namespace kornavale::ae {

// False when the host lacks the suite.
template <class Suite>
class OptionalSuiteScope {
public:
    OptionalSuiteScope(const InData& in, SuiteId<Suite> id)
        : basic_(in.basicSuite), id_(id), suite_(AcquireSuite(basic_, id)) {}
    ~OptionalSuiteScope() {
        if (suite_) static_cast<void>(basic_->releaseSuite(id_.name, id_.version));
    }
    OptionalSuiteScope(const OptionalSuiteScope&) = delete;
    OptionalSuiteScope& operator=(const OptionalSuiteScope&) = delete;

    explicit operator bool() const { return suite_ != nullptr; }
    const Suite* operator->() const { return suite_; }

private:
    const BasicSuite* basic_;
    SuiteId<Suite> id_;
    const Suite* suite_;
};

// When the host lacks the suite, leaves a message for the user and throws MissingSuite.
template <class Suite>
class AefxSuiteScope : public OptionalSuiteScope<Suite> {
public:
    AefxSuiteScope(const InData& in, OutData& out, SuiteId<Suite> id) : OptionalSuiteScope<Suite>(in, id) {
        if (*this) return;
        out.flags |= DISPLAY_ERROR_MESSAGE;
        in.utils->print(out.message, "%s", "Not able to acquire AEFX Suite.");
        throw Status::MissingSuite;
    }
};

}  // namespace kornavale::ae
