#pragma once

#include <string>

namespace quandrix::qset {

// The whole content of a regular file; false with a message naming the file otherwise.
bool readWholeFile(const std::string &path, std::string &content, std::string &error);

// Writes a temporary file beside `path` and renames it into place, so that on any failure
// the target is left as it was and no partial file remains.
bool writeFileAtomically(const std::string &path, const std::string &bytes, std::string &error);

} // namespace quandrix::qset
