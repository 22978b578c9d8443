#include "PictureBook.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <memory>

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
    QSvgRenderer* svg = renderer(picture);
    if (!svg->isValid())
        return {};
    const QSize size = svg->defaultSize().scaled(box, Qt::KeepAspectRatio);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon PictureBook::windowIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(fitted(Picture::LightBulb, QSize(side, side), 1.0));
    return icon;
}

} // namespace quandrix
