#include "BinaryFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quandrix {

namespace {
std::string describe(const std::string& path, const char* reason) {
    return "The question set \"" + path + "\" cannot be opened: " + reason + ".";
}

// A missing question set is created empty, as the game has always done; nothing else is written.
bool createMissing(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) {
        *error = describe(path, std::strerror(errno));
        return false;
    }
    if (fd >= 0)
        ::close(fd);
    return true;
}

// Non-blocking, so that a pipe or device named by mistake cannot hang the game.
int openForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
} // namespace

std::unique_ptr<BinaryFile> BinaryFile::open(const std::string& path, std::string* error) {
    if (path.empty()) {
        *error = "No question set has been chosen.";
        return nullptr;
    }
    // Opened first and created only when missing: a question is asked in as few calls as may be.
    int fd = openForReading(path);
    if (fd < 0 && errno == ENOENT) {
        if (!createMissing(path, error))
            return nullptr;
        fd = openForReading(path);
    }
    if (fd < 0) {
        *error = describe(path, std::strerror(errno));
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = describe(path, S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
        return nullptr;
    }
    return std::unique_ptr<BinaryFile>(new BinaryFile(fd));
}

BinaryFile::~BinaryFile() { ::close(fd_); }

std::string BinaryFile::read(std::int64_t position, std::size_t width) {
    std::string field(width, ' ');
    next_ = position + static_cast<std::int64_t>(width);
    if (position < 1)
        return field;
    std::size_t done = 0;
    while (done < width) {
        ssize_t got =
            ::pread(fd_, field.data() + done, width - done, position - 1 + static_cast<off_t>(done));
        if (got <= 0)
            break; // the end of the file, or an unreadable part: the rest stays spaces
        done += static_cast<std::size_t>(got);
    }
    return field;
}

} // namespace quandrix
