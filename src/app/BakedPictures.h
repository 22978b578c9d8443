#pragma once

#include "qt/BakedPicture.h"

#include <vector>

namespace quandrix {

// The window's icon and the first screen's pictures, drawn by picture_baker when the game was built.
const std::vector<BakedPicture>& bakedPictures();

} // namespace quandrix
