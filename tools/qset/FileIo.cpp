#include "FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quandrix::qset {

namespace {
std::string failure(const std::string &path, const std::string &reason) {
    return path + ": " + reason;
}

bool writeAll(int fd, const std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}
} // namespace

bool readWholeFile(const std::string &path, std::string &content, std::string &error) {
    // Non-blocking, so that a pipe named by mistake cannot hang the tool.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = failure(path, errno == ENOENT ? "no such file" : std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = failure(path, S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file");
        return false;
    }
    content.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = failure(path, std::strerror(errno));
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

bool writeFileAtomically(const std::string &path, const std::string &bytes, std::string &error) {
    const std::filesystem::path target(path);
    if (std::filesystem::is_directory(target)) {
        error = failure(path, "is a folder, not a file");
        return false;
    }
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = failure(path, std::string("cannot write there: ") + std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; a question set is for everyone to read.
    bool ok = writeAll(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    int reason = errno;
    if (::close(fd) != 0 && ok)
        ok = false, reason = errno;
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0)
        ok = false, reason = errno;
    if (!ok) {
        error = failure(path, std::string("cannot write it: ") + std::strerror(reason));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace quandrix::qset
