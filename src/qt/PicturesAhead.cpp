#include "PicturesAhead.h"

namespace quandrix {

namespace {
bool same(const PicturesAhead::Request& a, const PicturesAhead::Request& b) {
    return a.picture == b.picture && a.box == b.box && a.devicePixelRatio == b.devicePixelRatio;
}
} // namespace

void PicturesAhead::start(std::vector<Request> requests, Draw draw) {
    if (drawing_.valid())
        drawing_.wait();
    images_.clear();
    requests_ = requests;
    drawing_ = std::async(std::launch::async, [requests = std::move(requests), draw = std::move(draw)] {
        std::vector<QImage> images;
        images.reserve(requests.size());
        for (const Request& request : requests)
            images.push_back(draw(request));
        return images;
    });
}

std::optional<QImage> PicturesAhead::take(const Request& request) {
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        if (!same(requests_[i], request))
            continue;
        if (drawing_.valid())
            images_ = drawing_.get();
        return images_[i];
    }
    return std::nullopt;
}

} // namespace quandrix
