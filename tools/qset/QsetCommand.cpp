#include "QsetCommand.h"
#include "Help.h"

#include "authoring/AtomicWriter.h"
#include "authoring/Categories.h"
#include "authoring/CheckTarget.h"
#include "authoring/FileIo.h"
#include "authoring/OpenTdbImporter.h"
#include "authoring/QuestionLinter.h"
#include "authoring/QuestionSetDump.h"
#include "authoring/QuestionSetWriter.h"
#include "authoring/SourceReader.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace quandrix::qset {

namespace {
constexpr int success = 0, badInput = 1, usage = 2;
constexpr std::size_t maxListed = 100; // more lines than this help nobody

struct Arguments {
    std::vector<std::string> files;
    std::optional<std::string> output;
    bool help = false;
    bool strict = false; // check: warnings count as problems
    std::string error;
};

Arguments parse(const std::vector<std::string> &args, bool takesOutput, bool takesStrict) {
    Arguments parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (takesOutput && (arg == "-o" || arg == "--output")) {
            if (++i == args.size() || args[i].empty())
                parsed.error = arg + " needs a file name";
            else
                parsed.output = args[i];
        } else if (takesStrict && arg == "--strict") {
            parsed.strict = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            parsed.error = "unknown option \"" + arg + "\"";
        } else {
            parsed.files.push_back(arg);
        }
    }
    return parsed;
}

int usageError(const std::string &command, const std::string &message, std::ostream &err) {
    err << "qset " << command << ": " << message << "\nRun \"qset " << command
        << " --help\" for its usage.\n";
    return usage;
}

void list(const std::vector<std::string> &lines, const std::string &prefix, std::ostream &to) {
    for (std::size_t i = 0; i < lines.size() && i < maxListed; ++i)
        to << prefix << lines[i] << '\n';
    if (lines.size() > maxListed)
        to << prefix << "... and " << lines.size() - maxListed << " more\n";
}

std::string plural(std::size_t n, const std::string &word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

int runBuild(const Arguments &a, std::ostream &out, std::ostream &err) {
    if (a.files.empty() || !a.output)
        return usageError("build", a.files.empty() ? "no source given" : "no output file given (-o FILE)",
                          err);
    if (const std::string refusal = outputRefusal(*a.output, a.files); !refusal.empty()) {
        err << refusal << "\nqset build: " << *a.output << " was not written\n";
        return badInput;
    }
    SourceReading reading;
    for (const std::string &source : a.files)
        readSourceFile(source, reading);
    BuiltSet set;
    if (reading.errors.empty())
        set = buildQuestionSet(reading.questions);
    std::vector<std::string> errors = reading.errors.empty() ? set.errors : reading.errors;
    std::string writeError;
    if (errors.empty() && !AtomicWriter().write(*a.output, set.bytes, writeError))
        errors.push_back(writeError);
    if (!errors.empty()) {
        list(errors, "", err);
        err << "qset build: " << plural(errors.size(), "error") << "; " << *a.output << " was not written\n";
        return badInput;
    }
    list(set.warnings, "qset build: warning: ", err);
    out << "qset build: wrote " << *a.output << " with " << plural(reading.questions.size(), "question")
        << '\n';
    return success;
}

int runDump(const Arguments &a, std::ostream &out, std::ostream &err) {
    if (a.files.size() != 1)
        return usageError("dump", "give exactly one question set", err);
    std::string error;
    if (!dumpQuestionSet(a.files[0], out, err, error)) {
        err << "qset dump: " << error << '\n';
        return badInput;
    }
    return success;
}

std::string countOf(double count) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", count);
    return text;
}

void summary(const std::string &path, const CheckReport &report, std::ostream &out) {
    out << path << ":";
    double total = 0;
    for (std::size_t g = 0; g < categoryNames.size(); ++g) {
        out << (g ? ", " : " ") << countOf(report.counts[g]) << ' ' << categoryNames[g];
        total += report.counts[g];
    }
    out << " (" << countOf(total) << " questions)\n"
        << "right answer stored as 1 / 2 / 3:";
    for (std::size_t g = 0; g < categoryNames.size(); ++g) {
        const auto &right = report.rightAnswers[g];
        out << (g ? ", " : " ") << categoryNames[g] << ' ' << right[1] << " / " << right[2] << " / "
            << right[3];
    }
    out << '\n';
}

int runCheck(const Arguments &a, std::ostream &out, std::ostream &err) {
    if (a.files.empty() || (a.files.size() > 1 && !std::all_of(a.files.begin(), a.files.end(), isSource)))
        return usageError("check", "give one question set, or one or more sources", err);
    CheckTarget target;
    std::string error;
    if (!readCheckTarget(a.files, target, error)) {
        err << "qset check: " << error << '\n';
        return badInput;
    }
    const LintReport lint = QuestionLinter().lint(target.questions);
    summary(target.name, target.report, out);
    list(lint.notes, "", out);
    list(target.report.problems, target.where, out);
    list(lint.lines(target.where), "", out);
    const std::size_t problems = target.report.problems.size(), warnings = lint.warnings.size();
    out << (problems ? plural(problems, "problem") + " found" : std::string("no problems found"))
        << (warnings ? ", " + plural(warnings, "warning") : std::string()) << '\n';
    return problems || (a.strict && warnings) ? badInput : success;
}

int runImportOpenTdb(const Arguments &a, std::ostream &out, std::ostream &err) {
    if (a.files.size() != 1)
        return usageError("import-opentdb", "give exactly one JSON file", err);
    const std::string &path = a.files[0];
    std::string json, error;
    if (a.output)
        error = outputRefusal(*a.output, a.files);
    if (!error.empty() || !readWholeFile(path, json, error)) {
        err << "qset import-opentdb: " << error << '\n';
        return badInput;
    }
    const ImportResult result = importOpenTdb(json);
    if (!result.error.empty()) {
        err << "qset import-opentdb: " << path << ": " << result.error << '\n';
        return badInput;
    }
    list(result.skipped, path + ": skipped ", err);
    if (a.output) {
        if (!AtomicWriter().write(*a.output, result.source, error)) {
            err << "qset import-opentdb: " << error << '\n';
            return badInput;
        }
    } else {
        out << result.source;
    }
    err << "qset import-opentdb: imported " << plural(result.imported, "question") << ", skipped "
        << result.skipped.size() << "; credit the Open Trivia Database (CC BY-SA 4.0)\n";
    return success;
}
} // namespace

int runQset(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
    if (args.empty()) {
        err << generalHelp();
        return usage;
    }
    const std::string &command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << (args.size() > 1 && !commandHelp(args[1]).empty() ? commandHelp(args[1]) : generalHelp());
        return success;
    }
    if (commandHelp(command).empty()) {
        err << "qset: unknown command \"" << command << "\"\nRun \"qset --help\" for the commands.\n";
        return usage;
    }
    const Arguments parsed = parse(args, command == "build" || command == "import-opentdb", command == "check");
    if (parsed.help) {
        out << commandHelp(command);
        return success;
    }
    if (!parsed.error.empty())
        return usageError(command, parsed.error, err);
    if (command == "build")
        return runBuild(parsed, out, err);
    if (command == "dump")
        return runDump(parsed, out, err);
    if (command == "check")
        return runCheck(parsed, out, err);
    return runImportOpenTdb(parsed, out, err);
}

} // namespace quandrix::qset
