#include "PicturesAhead.h"

namespace quandrix {

namespace {
bool same(const PicturesAhead::Request& a, const PicturesAhead::Request& b) {
    return a.picture == b.picture && a.box == b.box && a.devicePixelRatio == b.devicePixelRatio;
}
} // namespace

PicturesAhead::~PicturesAhead() {
    if (drawing_.joinable())
        drawing_.join();
}

void PicturesAhead::start(std::vector<Request> requests, Draw draw) {
    if (drawing_.joinable())
        drawing_.join();
    // One promise a picture, so that the first one shown waits for itself alone.
    std::vector<std::promise<QImage>> promises(requests.size());
    images_.clear();
    for (auto& promise : promises)
        images_.push_back(promise.get_future().share());
    requests_ = requests;
    drawing_ = std::thread(
        [requests = std::move(requests), draw = std::move(draw), promises = std::move(promises)]() mutable {
            for (std::size_t i = 0; i < requests.size(); ++i)
                promises[i].set_value(draw(requests[i]));
        });
}

std::optional<QImage> PicturesAhead::take(const Request& request) {
    for (std::size_t i = 0; i < requests_.size(); ++i)
        if (same(requests_[i], request))
            return images_[i].get();
    return std::nullopt;
}

} // namespace quandrix
