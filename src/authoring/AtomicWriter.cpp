#include "AtomicWriter.h"

#include "FileIo.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace quandrix::qset {

namespace {
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return false;
        if (wrote == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string because(const std::string& path, const char* what, int error) {
    return path + ": " + what + std::strerror(error);
}
} // namespace

bool AtomicWriter::write(const std::string& path, const std::string& bytes, std::string& error) {
    std::string target;
    if (!outputTarget(path, target, error))
        return false;
    const std::string folder = folderOf(target);
    TemporaryFile::removeAbandoned(folder);
    TemporaryFile file;
    if (const int failed = file.create(folder, kind_)) {
        error = cannotWriteThere(path, failed);
        return false;
    }
    // A question set is for everyone to read, whatever the umask or the temporary's mode.
    if (!writeAll(file.fd(), bytes) || ::fchmod(file.fd(), 0644) != 0 || ::fsync(file.fd()) != 0) {
        error = because(path, "cannot write it: ", errno);
        return false;
    }
    if (beforePublish)
        beforePublish();
    if (const int failed = file.publish(target)) {
        error = because(path, "cannot write it: ", failed);
        return false;
    }
    return true;
}

} // namespace quandrix::qset
