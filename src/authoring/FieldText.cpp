#include "FieldText.h"

#include "Cp1252Encoder.h"
#include "PrintableText.h"

#include <algorithm>

namespace quandrix::qset {

FieldText fitField(std::string_view utf8, int width) {
    FieldText out;
    const auto first = utf8.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        out.problem = "is blank";
        return out;
    }
    out.utf8 = std::string(utf8.substr(first, utf8.find_last_not_of(' ') - first + 1));
    Cp1252Text encoded = utf8ToCp1252(out.utf8);
    if (!encoded.ok()) {
        out.problem = encoded.error;
        return out;
    }
    out.bytes = std::move(encoded.bytes);
    const auto control = std::find_if(out.bytes.begin(), out.bytes.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (control != out.bytes.end())
        out.problem = "holds a line break, tab or other control character (" +
                      printableBytes(std::string_view(&*control, 1)) + " at character " +
                      std::to_string(control - out.bytes.begin() + 1) + ")";
    else if (out.bytes.size() > static_cast<std::size_t>(width))
        out.problem = "is " + std::to_string(out.bytes.size()) + " characters long; at most " +
                      std::to_string(width) + " fit";
    return out;
}

} // namespace quandrix::qset
