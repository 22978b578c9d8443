#include "FontPreload.h"

#include <fontconfig/fontconfig.h>

namespace quandrix {

FontPreload::FontPreload() : thread_([] { FcInit(); }) {}

FontPreload::~FontPreload() { wait(); }

void FontPreload::wait() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace quandrix
