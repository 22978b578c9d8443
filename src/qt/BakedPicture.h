#pragma once

#include "window/Picture.h"

namespace quandrix {

// A picture drawn when the game was built, fitted to the box of the first screen that shows
// it, so that the window opens without reading or drawing any artwork. Its pixels are
// premultiplied ARGB, 32 bits each, row after row, as a QImage holds them.
struct BakedPicture {
    Picture picture;
    int boxWidth;
    int boxHeight;
    int width;
    int height;
    const unsigned char* pixels;
};

} // namespace quandrix
