// What lies behind the handles that our small host gives a plug-in. Names are spelt out on this side too, and not
// shared with the plug-in, so that a slip in one of them shows.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "hosts/ofx/api.h"

namespace kornavale::ofx_host {

using ofx::OfxStatus;

using Value = std::variant<int, double, std::string, void*>;
using Values = std::vector<Value>;
using Properties = std::map<std::string, Values, std::less<>>;

inline ofx::PropertyHandle HandleOf(Properties* properties) {
    return reinterpret_cast<ofx::PropertyHandle>(properties);
}

class Instance;

struct Parameter {
    std::string name;
    std::string type;
    Properties properties;
    std::vector<double> value;                   // as the plug-in reads it, so choices count from 0
    std::map<double, std::vector<double>> keys;  // other values, each at exactly one time
    Instance* instance = nullptr;

    bool IsChoice() const { return type == "OfxParamTypeChoice"; }
    bool IsInteger() const { return IsChoice() || type == "OfxParamTypeBoolean"; }
};

struct Clip {
    std::string name;
    Properties properties;
    Instance* instance = nullptr;
};

// Also stands for its own parameter set.
struct Effect {
    Properties properties;
    std::map<std::string, Parameter, std::less<>> parameters;
    std::vector<std::string> definitionOrder;  // of the parameters, which a host may lay out in that order
    std::map<std::string, Clip, std::less<>> clips;
    Instance* instance = nullptr;  // null in a descriptor, like those of its parameters and clips
};

struct Interact {
    Properties properties;
    int redraws = 0;
};

// Null for a name that we have no suite for.
const void* FindSuite(std::string_view name);

}  // namespace kornavale::ofx_host
