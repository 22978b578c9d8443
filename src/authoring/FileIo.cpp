#include "FileIo.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quandrix::qset {

namespace {
std::string failure(const std::string &path, const std::string &reason) { return path + ": " + reason; }

std::string notRegular(const std::string &path, mode_t mode) {
    if (S_ISDIR(mode))
        return failure(path, "is a folder, not a file");
    return failure(path, "is not a regular file (a device, pipe or socket)");
}
} // namespace

std::string fileProblem(const std::string &path, int error) {
    return failure(path, error == ENOENT ? "no such file" : std::strerror(error));
}

std::string cannotWriteThere(const std::string &path, int error) {
    return failure(path, std::string("cannot write there: ") + std::strerror(error));
}

bool readWholeFile(const std::string &path, std::string &content, std::string &error) {
    // Non-blocking, so that a pipe named by mistake cannot hang the tool.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = fileProblem(path, errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = notRegular(path, info.st_mode);
        return false;
    }
    content.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = fileProblem(path, errno);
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

bool outputTarget(const std::string &output, std::string &target, std::string &error) {
    struct stat info {};
    if (::lstat(output.c_str(), &info) != 0) {
        if (errno == ENOENT) { // a new file, or a folder that is missing: writing will tell
            target = output;
            return true;
        }
        error = cannotWriteThere(output, errno);
        return false;
    }
    target = output;
    if (S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(output.c_str(), resolved)) {
            error = errno == ENOENT ? failure(output, "is a symbolic link to a file that does not exist")
                                    : cannotWriteThere(output, errno);
            return false;
        }
        target = resolved;
        if (::stat(resolved, &info) != 0) {
            error = cannotWriteThere(output, errno);
            return false;
        }
    }
    if (!S_ISREG(info.st_mode)) {
        error = notRegular(output, info.st_mode);
        return false;
    }
    return true;
}

std::string outputRefusal(const std::string &output, const std::vector<std::string> &inputs) {
    std::string target, error;
    if (!outputTarget(output, target, error))
        return error;
    struct stat out {};
    if (::stat(target.c_str(), &out) != 0)
        return {}; // nothing there yet, so no input either
    for (const std::string &input : inputs) {
        struct stat in {};
        if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
            return failure(output, input == output ? "is also the input; qset never writes over an input"
                                                   : "is the same file as the input " + input +
                                                         "; qset never writes over an input");
    }
    return {};
}

} // namespace quandrix::qset
