#pragma once

#include "SignalCleanup.h"

#include <string>

namespace quandrix::qset {

// A file being written beside its target, put in place only when complete. Where the file
// system allows it the file has no name until then, so a killed process leaves nothing behind;
// elsewhere it is named ".qset-partial-XXXXXX", removed on interrupt and on failure, and
// locked, so that a later run can tell one left by a killed process and remove it.
class TemporaryFile {
public:
    enum class Kind { Anonymous, Named };

    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Makes the file in `folder`; an anonymous one falls back to a named one where the file
    // system refuses it. Returns 0, or the errno of the failure.
    int create(const std::string& folder, Kind kind);
    int fd() const { return fd_; }
    // Puts the complete file in place of `target`, a file in the folder it was made in,
    // replacing it. Returns 0, or the errno.
    int publish(const std::string& target);

    static constexpr const char* namePrefix = ".qset-partial-";
    // Removes the temporary files in `folder` that no running writer holds any more.
    static void removeAbandoned(const std::string& folder);

private:
    int createAnonymous(const std::string& folder);
    int createNamed(const std::string& folder);
    int linkUnderNewName();

    int fd_ = -1;
    std::string folder_; // where the file is made, beside its target
    std::string name_; // empty while the file has no name
    SignalCleanup cleanup_;
};

} // namespace quandrix::qset
