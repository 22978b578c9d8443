#pragma once

#include <string>
#include <string_view>

namespace quandrix::fuzz {

// A file in a private folder that a fuzz target rewrites for every input, since the game and
// qset read question sets by path. The folder sits in memory where the system offers it and
// is removed when the process ends.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name);
    // Replaces the file's content and returns its path.
    const std::string& write(std::string_view bytes);
    // Whether the file holds exactly these bytes now.
    bool holds(std::string_view bytes) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace quandrix::fuzz
