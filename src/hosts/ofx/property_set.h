#pragma once

#include <array>
#include <optional>
#include <string>

#include "hosts/ofx/api.h"
#include "hosts/ofx/names.h"

namespace kornavale::ofx {

// The properties of something that the host owns. Without a handle it holds nothing and ignores what is set.
class PropertySet {
public:
    PropertySet() = default;
    explicit PropertySet(PropertyHandle handle) : handle_(handle) {}

    explicit operator bool() const { return handle_ != nullptr; }

    std::optional<int> Get(Property<int> property) const;
    std::optional<double> Get(Property<double> property) const;
    std::optional<std::string> Get(TextProperty property) const;
    std::optional<std::array<double, 2>> Get(Property<std::array<double, 2>> property) const;
    std::optional<std::array<int, 4>> Get(Property<std::array<int, 4>> property) const;
    // Null when missing.
    void* Get(Property<void*> property) const;
    // False when missing.
    bool IsOn(Property<int> flag) const { return Get(flag).value_or(0) != 0; }

    // Hosts refuse the properties that they do not know, and we can do without any one of them.
    void Set(Property<int> property, int value) const;
    void Set(Property<double> property, double value, int index = 0) const;
    void Set(TextProperty property, const char* value, int index = 0) const;
    void Set(Property<std::array<double, 2>> property, std::array<double, 2> values) const;
    void Set(Property<void*> property, void* value) const;

private:
    PropertyHandle handle_ = nullptr;
};

}  // namespace kornavale::ofx
