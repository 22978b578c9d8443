#pragma once

#include "EditedSet.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quandrix::editing {

// How a set is kept on disk: the file the game reads, or tab-separated source text.
enum class SetFormat { QuestionSet, Source };

// A name ending in .tsv, .csv or .txt is a source; anything else a question set.
SetFormat formatForName(const std::string& path);

// What a file looked like when it was read or written, to tell whether another program has
// changed it since.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    static FileStamp of(const std::string& path);
    bool operator==(const FileStamp&) const = default;
};

struct OpenedSet {
    EditedSet set;
    std::vector<std::string> problems; // rows of a source that could not be taken, "file:line: message"
};

// Reads one question set, one OpenTDB export (.json), or any number of sources into `into`,
// which should be empty. False, with a message naming the file, when nothing could be read.
bool openSetFiles(const std::vector<std::string>& paths, OpenedSet& into, std::string& error);

// Why the set cannot be saved, one message a question, naming it ("History question 12:
// answer 2 is blank"); empty when it can. Warnings of the lint never count.
std::vector<std::string> saveErrors(const EditedSet& set);

// The whole file in the given format; empty, with `errors` filled, when the set cannot be saved.
std::string setBytes(const EditedSet& set, SetFormat format, std::vector<std::string>& errors);

// Writes the set to `path` so that the file appears whole or not at all. False with a message
// when it cannot be saved (the set's errors, or why the file cannot be written).
bool saveSet(const EditedSet& set, const std::string& path, SetFormat format, std::string& error);

} // namespace quandrix::editing
