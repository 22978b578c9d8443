#pragma once

#include "TemporaryFile.h"

#include <functional>
#include <string>

namespace quandrix::qset {

// Writes a whole file so that it appears complete or not at all: the bytes go to a temporary
// file beside the target, which replaces the target only when it is complete. On any failure,
// interrupt or kill the target is left as it was and no partial file remains.
class AtomicWriter {
public:
    explicit AtomicWriter(TemporaryFile::Kind kind = TemporaryFile::Kind::Anonymous) : kind_(kind) {}

    // False, with a message naming `path` and the reason, when the file cannot be written.
    bool write(const std::string& path, const std::string& bytes, std::string& error);

    // Run once the bytes are written, before they replace the target; tests interrupt here.
    std::function<void()> beforePublish;

private:
    TemporaryFile::Kind kind_;
};

} // namespace quandrix::qset
