#pragma once

#include <thread>

namespace quandrix {

// Reading the font configuration and scanning the installed fonts is the largest single
// piece of start-up work, and none of it needs the window: started first thing, it runs
// beside the toolkit's own start and is done by the time the first text is measured.
class FontPreload {
public:
    FontPreload();
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Returns once the fonts are known; the toolkit then finds them loaded.
    void wait();

private:
    std::thread thread_;
};

} // namespace quandrix
