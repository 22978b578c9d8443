#include "LintReport.h"

namespace quandrix::qset {

std::vector<std::string> LintReport::lines(const std::string& where) const {
    std::vector<std::string> out;
    for (const LintWarning& w : warnings)
        out.push_back(where + (w.where.empty() ? "" : w.where + ": ") + "warning: " + w.message);
    return out;
}

} // namespace quandrix::qset
