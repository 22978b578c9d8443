#include "Categories.h"

#include <cctype>

namespace quandrix::qset {

namespace {
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::optional<int> groupOfCategory(std::string_view name) {
    for (std::size_t group = 0; group < categoryNames.size(); ++group)
        if (sameIgnoringCase(name, categoryNames[group]))
            return static_cast<int>(group);
    return std::nullopt;
}

std::string_view categoryList() {
    return "Entertainment, Geography, History, Art & Literature, Science & Nature, Sport";
}

} // namespace quandrix::qset
