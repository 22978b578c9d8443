#pragma once

class QApplication;

namespace quandrix {

// The look of a mid-nineties desktop for the whole program: grey faces, chiselled edges,
// navy highlights and a small sans-serif font for menus and dialogs.
class ClassicLook {
public:
    static void apply(QApplication& app);
};

} // namespace quandrix
