#pragma once

#include "window/Picture.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace quandrix {

// Pictures drawn on a thread of their own while the window is still being built, so that
// the first screen finds them ready instead of drawing them one by one as it paints.
class PicturesAhead {
public:
    struct Request {
        Picture picture;
        QSize box;
        qreal devicePixelRatio;
    };
    using Draw = std::function<QImage(const Request&)>;

    PicturesAhead() = default;
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Draws every request with `draw`, in order, on another thread. A batch still being
    // drawn is finished first.
    void start(std::vector<Request> requests, Draw draw);
    // The picture drawn for the request, once it is ready; nothing when it was not asked for.
    std::optional<QImage> take(const Request& request);

private:
    std::vector<Request> requests_;
    std::vector<std::shared_future<QImage>> images_;
    std::thread drawing_;
};

} // namespace quandrix
