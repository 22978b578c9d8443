#pragma once

#include <string>
#include <vector>

namespace quandrix::qset {

// "path: reason" for a failed system call on `path`, with errno's reason in words.
std::string fileProblem(const std::string &path, int error);

// "path: cannot write there: reason": the folder or link of a file to write cannot be used.
std::string cannotWriteThere(const std::string &path, int error);

// The whole content of a regular file; false with a message naming the file otherwise.
bool readWholeFile(const std::string &path, std::string &content, std::string &error);

// The regular file that writing to `output` replaces: `output` itself, or the file a symbolic
// link there names. It may not exist yet. False, with a message naming `output`, when it
// exists and is not a regular file (a folder, device, pipe or socket) or cannot be reached.
bool outputTarget(const std::string &output, std::string &target, std::string &error);

// Why `output` may not be written: it is one of `inputs` (the same file, however named), or
// `outputTarget` refuses it. Empty when it may be written.
std::string outputRefusal(const std::string &output, const std::vector<std::string> &inputs);

} // namespace quandrix::qset
