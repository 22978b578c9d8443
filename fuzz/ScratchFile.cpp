#include "ScratchFile.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace quandrix::fuzz {

namespace {
// libFuzzer ends a run with exit(), so the folder goes with the static that holds it.
struct Folder {
    Folder() {
        const std::string base =
            ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/quandrix-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no scratch folder in " + base);
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

const std::string& folder() {
    static Folder made;
    return made.path;
}
} // namespace

ScratchFile::ScratchFile(const std::string& name) : path_(folder() + "/" + name) {}

// Plain system calls: a stream's buffers would cost more than the bytes, at every input.
const std::string& ScratchFile::write(std::string_view bytes) {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write " + path_);
    ::close(fd);
    return path_;
}

bool ScratchFile::holds(std::string_view bytes) const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string content(bytes.size() + 1, '\0'); // one more, to see a file that grew
    const ssize_t got = ::read(fd, content.data(), content.size());
    ::close(fd);
    return got == static_cast<ssize_t>(bytes.size()) &&
           std::string_view(content.data(), bytes.size()) == bytes;
}

} // namespace quandrix::fuzz
