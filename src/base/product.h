// How the product names itself to hosts and in files.
#pragma once

#include "base/build_config.h"

namespace kornavale {

inline constexpr char PRODUCT_NAME[] = "Kornavale";
inline constexpr char VERSION_TEXT[] = KORNAVALE_VERSION_TEXT;
inline constexpr int VERSION_MAJOR = KORNAVALE_VERSION_MAJOR;
inline constexpr int VERSION_MINOR = KORNAVALE_VERSION_MINOR;
inline constexpr int VERSION_PATCH = KORNAVALE_VERSION_PATCH;

}  // namespace kornavale
