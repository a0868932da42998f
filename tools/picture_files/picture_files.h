// PNG and TIFF files, through libpng and libtiff. Code values pass as they are: no profile or gamma is applied.
// Both functions throw std::runtime_error, with a line for the user.
#pragma once

#include <string>

#include "pictures/picture.h"

namespace kornavale {

// Of 8 or 16 bits, and known by its first bytes. Alpha is dropped.
Picture ReadPictureFile(const std::string& path);

// As 8-bit RGB.
void WritePng(const std::string& path, const Picture& picture);

}  // namespace kornavale
