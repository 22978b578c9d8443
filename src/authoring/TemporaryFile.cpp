#include "TemporaryFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quandrix::qset {

namespace {
constexpr std::size_t suffixLength = 6; // as mkstemp's XXXXXX

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool isTemporaryName(const char* name) {
    const std::size_t prefix = std::strlen(TemporaryFile::namePrefix);
    return std::strncmp(name, TemporaryFile::namePrefix, prefix) == 0 &&
           std::strlen(name) == prefix + suffixLength;
}

std::string randomSuffix() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string suffix;
    for (std::size_t i = 0; i < suffixLength; ++i)
        suffix += letters[device() % (sizeof letters - 1)];
    return suffix;
}
} // namespace

TemporaryFile::~TemporaryFile() {
    if (!name_.empty())
        ::unlink(name_.c_str());
    if (fd_ >= 0)
        ::close(fd_);
}

int TemporaryFile::create(const std::string& folder, Kind kind) {
    folder_ = folder;
    if (kind == Kind::Anonymous) {
        const int error = createAnonymous(folder);
        // Refused by the file system (or an old kernel), rather than by the folder.
        if (error != EOPNOTSUPP && error != EISDIR && error != EINVAL)
            return error;
    }
    return createNamed(folder);
}

int TemporaryFile::createAnonymous(const std::string& folder) {
    // Linking it into place later goes through /proc; without it only a named file will do.
    if (::access("/proc/self/fd", X_OK) != 0)
        return EOPNOTSUPP;
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return errno;
    ::flock(fd_, LOCK_EX);
    return 0;
}

int TemporaryFile::createNamed(const std::string& folder) {
    std::string name = folder + "/" + namePrefix + std::string(suffixLength, 'X');
    const SignalCleanup::Blocked quiet;
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0)
        return errno;
    name_ = name;
    cleanup_.arm(name_);
    ::flock(fd_, LOCK_EX);
    return 0;
}

int TemporaryFile::publish(const std::string& target) {
    if (name_.empty()) {
        if (::linkat(AT_FDCWD, procPath(fd_).c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST)
            return errno;
        // A file cannot be linked over another: link it beside the target, then rename.
        if (const int error = linkUnderNewName())
            return error;
    }
    if (::rename(name_.c_str(), target.c_str()) != 0)
        return errno;
    cleanup_.disarm();
    name_.clear();
    return 0;
}

int TemporaryFile::linkUnderNewName() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = folder_ + "/" + namePrefix + randomSuffix();
        const SignalCleanup::Blocked quiet;
        if (::linkat(AT_FDCWD, procPath(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name_ = name;
            cleanup_.arm(name_);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

void TemporaryFile::removeAbandoned(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name))
            continue;
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        // A writer holds its lock until it is done; a free lock means the writer is gone.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace quandrix::qset
