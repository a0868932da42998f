// A small OpenFX host, for the demo, the benchmark and the tests. It drives a plug-in record, which may come from a
// loaded file or from code that is linked in.
#pragma once

#include <set>
#include <string>

#include "ofx_host/objects.h"
#include "platform/shared_library.h"

namespace kornavale::ofx_host {

const ofx::OfxPlugin& PluginIn(const SharedLibrary& file);

struct HostOptions {
    std::string name = "org.kornavale.SmallHost";
    bool supportsOverlays = true;
    std::set<std::string, std::less<>> withheldSuites;
};

// Loads and describes the plug-in, and unloads it at the end. A plug-in has one host at a time.
class Host {
public:
    explicit Host(const ofx::OfxPlugin& plugin, HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Of the first of Load, Describe and DescribeInContext that did not succeed.
    OfxStatus LoadStatus() const { return loadStatus_; }
    const Effect& Descriptor() const { return descriptor_; }

    OfxStatus Send(const char* action, Effect* effect = nullptr, Properties inArgs = {},
                   Properties* outArgs = nullptr) const;

private:
    struct Identity : Properties {
        HostOptions options;
    };
    static const void* FetchSuite(ofx::PropertyHandle identity, const char* name, int version);
    OfxStatus LoadAndDescribe();

    const ofx::OfxPlugin& plugin_;
    Identity identity_;
    ofx::HostRecord record_ = {HandleOf(&identity_), FetchSuite};
    Effect descriptor_;
    OfxStatus loadStatus_ = LoadAndDescribe();
};

}  // namespace kornavale::ofx_host
