#include "QuestionSetFormat.h"

#include "Cp1252.h"

#include <cctype>
#include <cmath>

namespace quandrix {

double readCountField(std::string_view field) {
    std::string kept;
    for (char c : field)
        if (c != ' ')
            kept += c;
    double value = 0;
    std::size_t i = 0;
    for (; i < kept.size() && std::isdigit(static_cast<unsigned char>(kept[i])); ++i)
        value = value * 10 + (kept[i] - '0');
    if (i < kept.size() && kept[i] == '.') {
        double scale = 0.1;
        for (++i; i < kept.size() && std::isdigit(static_cast<unsigned char>(kept[i])); ++i, scale /= 10)
            value += (kept[i] - '0') * scale;
    }
    return value;
}

std::int16_t roundToInt16(double value) { return static_cast<std::int16_t>(std::nearbyint(value)); }

std::array<double, qsetformat::groupCount> readHeaderCounts(BinaryFile& file) {
    std::array<double, qsetformat::groupCount> counts{};
    file.read(1, 0);
    for (double& count : counts)
        count = readCountField(file.readNext(qsetformat::countWidth));
    return counts;
}

std::int32_t recordPosition(double countsBefore, int n) {
    return static_cast<std::int32_t>(std::nearbyint(25.0 + 281.0 * (countsBefore + n - 1)));
}

std::string withoutLeadingSpaces(std::string text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

QuestionRecord readRecord(BinaryFile& file, std::int32_t position) {
    // The whole record in one read, then cut into its fields.
    const std::string bytes = file.read(position, qsetformat::recordBytes);
    std::string_view rest = bytes;
    auto field = [&rest](std::size_t width) {
        const std::string_view taken = rest.substr(0, width);
        rest.remove_prefix(width);
        return cp1252ToUtf8(withoutLeadingSpaces(std::string(taken)));
    };
    QuestionRecord record;
    record.question = field(qsetformat::questionWidth);
    for (std::string& answer : record.answers)
        answer = field(qsetformat::answerWidth);
    record.rightAnswer = static_cast<int>(readCountField(rest.substr(0, 1)));
    return record;
}

} // namespace quandrix
