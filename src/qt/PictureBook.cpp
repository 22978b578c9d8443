#include "PictureBook.h"

#include "PicturesAhead.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

// Resources of a static library must be registered by hand.
static void registerPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace quandrix {

namespace {
struct PictureFile {
    Picture picture;
    const char* file;
    const char* description;
};

// One row for every picture, in the order of the Picture enumeration.
constexpr std::array<PictureFile, 14> pictureFiles = {{
    {Picture::LightBulb, "window_icon", "light bulb"},
    {Picture::Bolt, "bolt", "lightning bolt"},
    {Picture::Pound, "pound", "pound sign: right answer"},
    {Picture::Splash, "splash", "splash: wrong answer"},
    {Picture::Chip, "chip", "computer chip"},
    {Picture::ClockFace, "clockface", "clock face"},
    {Picture::IconHistory, "cat_history", "History: space shuttle"},
    {Picture::IconGeography, "cat_geography", "Geography: globe"},
    {Picture::IconArtLiterature, "cat_artlit", "Art and Literature: books"},
    {Picture::IconSport, "cat_sport", "Sport: target"},
    {Picture::IconEntertainment, "cat_entertainment", "Entertainment: film camera"},
    {Picture::IconScience, "cat_science", "Science and Nature: sun"},
    {Picture::IconGeneralKnowledge, "cat_genknow", "General Knowledge: computer"},
    {Picture::IconWords, "cat_words", "Words and Language: crayon"},
}};

const PictureFile* entry(Picture picture) {
    for (const PictureFile& row : pictureFiles)
        if (row.picture == picture)
            return &row;
    return nullptr;
}

QSvgRenderer* renderer(Picture picture) {
    static QHash<int, std::shared_ptr<QSvgRenderer>> renderers;
    const int key = static_cast<int>(picture);
    auto it = renderers.find(key);
    if (it == renderers.end()) {
        registerPictureResources();
        it = renderers.insert(key, std::make_shared<QSvgRenderer>(PictureBook::resource(picture)));
    }
    return it->get();
}

// The one way a picture is drawn, on whichever thread: scaled to fit the box with its
// proportions kept, on a transparent ground.
QImage draw(QSvgRenderer& svg, QSize box, qreal devicePixelRatio) {
    if (!svg.isValid())
        return {};
    const QSize size = svg.defaultSize().scaled(box, Qt::KeepAspectRatio);
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

PicturesAhead& ahead() {
    static PicturesAhead pictures;
    return pictures;
}

std::vector<BakedPicture>& baked() {
    static std::vector<BakedPicture> pictures;
    return pictures;
}

const BakedPicture* findBaked(Picture picture, QSize box, qreal devicePixelRatio) {
    if (devicePixelRatio != 1.0)
        return nullptr;
    for (const BakedPicture& b : baked())
        if (b.picture == picture && b.boxWidth == box.width() && b.boxHeight == box.height())
            return &b;
    return nullptr;
}

// The baked pixels as an image that reads them where they lie.
QImage imageOf(const BakedPicture& b) {
    return QImage(b.pixels, b.width, b.height, b.width * 4, QImage::Format_ARGB32_Premultiplied);
}
} // namespace

QString PictureBook::resource(Picture picture) {
    const PictureFile* row = entry(picture);
    return row ? QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(row->file)) : QString();
}

QString PictureBook::description(Picture picture) {
    const PictureFile* row = entry(picture);
    return row ? QString::fromUtf8(row->description) : QString();
}

QPixmap PictureBook::fitted(Picture picture, QSize box, qreal devicePixelRatio) {
    if (picture == Picture::None || box.isEmpty())
        return {};
    // Buttons draw their picture at every repaint; each size is drawn once.
    static std::map<std::tuple<int, int, int, qreal>, QPixmap> pixmaps;
    const auto key = std::make_tuple(static_cast<int>(picture), box.width(), box.height(), devicePixelRatio);
    auto it = pixmaps.find(key);
    if (it == pixmaps.end()) {
        std::optional<QImage> image;
        if (const BakedPicture* b = findBaked(picture, box, devicePixelRatio))
            image = imageOf(*b);
        if (!image)
            image = ahead().take({picture, box, devicePixelRatio});
        if (!image)
            image = draw(*renderer(picture), box, devicePixelRatio);
        it = pixmaps.emplace(key, QPixmap::fromImage(*image)).first;
    }
    return it->second;
}

QImage PictureBook::drawn(Picture picture, QSize box, qreal devicePixelRatio) {
    if (picture == Picture::None || box.isEmpty())
        return {};
    return draw(*renderer(picture), box, devicePixelRatio);
}

void PictureBook::useBaked(const std::vector<BakedPicture>& pictures) { baked() = pictures; }

void PictureBook::drawAhead(const std::vector<std::pair<Picture, QSize>>& shown, qreal devicePixelRatio) {
    std::vector<PicturesAhead::Request> requests;
    for (const auto& [picture, box] : shown)
        if (picture != Picture::None && !box.isEmpty() && !findBaked(picture, box, devicePixelRatio))
            requests.push_back({picture, box, devicePixelRatio});
    if (requests.empty())
        return;
    registerPictureResources();
    // The drawing thread reads the pictures with renderers of its own.
    ahead().start(std::move(requests), [](const PicturesAhead::Request& request) {
        QSvgRenderer svg(PictureBook::resource(request.picture));
        return draw(svg, request.box, request.devicePixelRatio);
    });
}

std::vector<QSize> PictureBook::iconSizes() {
    std::vector<QSize> sizes;
    for (int side : {16, 24, 32, 48, 64, 128})
        sizes.emplace_back(side, side);
    return sizes;
}

QIcon PictureBook::windowIcon() {
    QIcon icon;
    for (QSize size : iconSizes())
        icon.addPixmap(fitted(Picture::LightBulb, size, 1.0));
    return icon;
}

} // namespace quandrix
