#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quandrix::qset {

// Our six categories by file group, in the header's order.
inline constexpr std::array<std::string_view, 6> categoryNames = {
    "Entertainment", "Geography", "History", "Art & Literature", "Science & Nature", "Sport"};

// The file group of a category name as a source writes it; letter case does not matter.
std::optional<int> groupOfCategory(std::string_view name);

// "Entertainment, Geography, ..., Sport", for messages and help.
std::string_view categoryList();

} // namespace quandrix::qset
