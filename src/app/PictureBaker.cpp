// Draws the window's icon and the pictures of the game's first screen, each at the size of its
// box, with the code the game draws them with, and writes them out as C++ for the game to be
// built with: the window then opens without reading or drawing any artwork.
// Usage: picture_baker OUTPUT.cpp   (run offscreen by the build)
#include "controller/Form1.h"
#include "platform/ClockSeededRandom.h"
#include "platform/NoScreen.h"
#include "qt/PictureBook.h"
#include "qt/PictureBox.h"

#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
using namespace quandrix;

// The start-up procedure asks nothing of the platform on the first screen.
class NoDialogs : public Dialogs {
public:
    MessageAnswer messageBox(const std::string&, const std::string&, MessageButtons, MessageIcon) override {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> openFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<Colour> chooseColour() override { return std::nullopt; }
};

void writePixels(std::ofstream& out, const QImage& image, int index) {
    out << "const unsigned char picture" << index << "[] = {";
    const uchar* bytes = image.constBits();
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i)
        out << (i % 24 ? "" : "\n    ") << static_cast<int>(bytes[i]) << ',';
    out << "\n};\n";
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_baker OUTPUT.cpp\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    ClockSeededRandom random;
    NoDialogs dialogs;
    NoScreen display;
    Form1 form(random, dialogs, display);
    form.load();

    std::ofstream out(argv[1]);
    out << "// Written by picture_baker while the game was built; not to be edited.\n"
           "#include \"BakedPictures.h\"\n\nnamespace quandrix {\nnamespace {\n";
    std::string table;
    int index = 0;
    auto pictures = PictureBox::shownOn(form.window);
    for (QSize size : PictureBook::iconSizes())
        pictures.emplace_back(Picture::LightBulb, size);
    for (const auto& [picture, box] : pictures) {
        const QImage image = PictureBook::drawn(picture, box, 1.0);
        if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied)
            continue;
        writePixels(out, image, index);
        table += "        {Picture(" + std::to_string(static_cast<int>(picture)) + "), " +
                 std::to_string(box.width()) + ", " + std::to_string(box.height()) + ", " +
                 std::to_string(image.width()) + ", " + std::to_string(image.height()) + ", picture" +
                 std::to_string(index) + "},\n";
        ++index;
    }
    out << "} // namespace\n\nconst std::vector<BakedPicture>& bakedPictures() {\n"
           "    static const std::vector<BakedPicture> pictures = {\n"
        << table << "    };\n    return pictures;\n}\n\n} // namespace quandrix\n";
    return out ? 0 : 1;
}
