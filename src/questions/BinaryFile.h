#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quandrix {

// A question set opened for reading by byte position. Opening a file that does not exist
// creates it empty; the file is never written. Bytes past the end read as spaces.
class BinaryFile {
public:
    // The open file, or nullptr with a message a person can act on in *error.
    static std::unique_ptr<BinaryFile> open(const std::string& path, std::string* error);
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // `width` bytes from the 1-based byte position; the read position moves past them.
    std::string read(std::int64_t position, std::size_t width);
    // `width` bytes from where the last read ended.
    std::string readNext(std::size_t width) { return read(next_, width); }

private:
    explicit BinaryFile(int fd) : fd_(fd) {}
    int fd_;
    std::int64_t next_ = 1;
};

} // namespace quandrix
