#include "Help.h"

#include "authoring/OpenTdbImporter.h"

namespace quandrix::qset {

namespace {
const char *const sourceFormat =
    "A source is UTF-8 text, tab-separated, or comma-separated when its name ends in .csv.\n"
    "A leading byte-order mark is skipped; lines may end in LF, CR LF or CR. Its first line\n"
    "names the columns\n"
    "  category  question  answer1  answer2  answer3  correct\n"
    "in any order (other columns are ignored); each further line is one question. A field may be\n"
    "quoted with double quotes to hold the separator; a quote inside is written twice. The\n"
    "category is one of: Entertainment, Geography, History, Art & Literature, Science & Nature,\n"
    "Sport. \"correct\" is 1, 2 or 3 and names the right answer. In Windows-1252, the code page\n"
    "of question sets, a question may be 100 characters long and an answer 60.\n";
} // namespace

std::string generalHelp() {
    return "qset - builds, prints and checks Quandrix question sets.\n"
           "\n"
           "Usage: qset COMMAND [ARGUMENTS]\n"
           "\n"
           "Commands:\n"
           "  build SOURCES... -o FILE   write a question set from question sources\n"
           "  dump FILE                  print a question set as a source\n"
           "  check FILE...              report the problems and weak questions of a set or sources\n"
           "  import-opentdb FILE.json   turn an Open Trivia Database export into a source\n"
           "\n"
           "Run \"qset COMMAND --help\" for the details of a command.\n"
           "\n"
           "Example:\n"
           "  qset build data/questions/*.tsv -o QSET.001 && qset check QSET.001\n"
           "\n"
           "Exit status: 0 on success, 1 when the input is bad or a set has problems (or, for\n"
           "check --strict, warnings), 2 when the command line is wrong.\n";
}

std::string commandHelp(std::string_view command) {
    if (command == "build")
        return std::string("Usage: qset build SOURCES... -o FILE\n"
                           "\n"
                           "Writes the questions of the sources into the question set FILE, grouped by\n"
                           "category in the order Entertainment, Geography, History, Art & Literature,\n"
                           "Science & Nature, Sport, each group in the order of the sources.\n"
                           "\n") +
               sourceFormat +
               "\n"
               "Every mistake is reported with its file and line. On any mistake FILE is left as it\n"
               "was: the set is written to an unnamed file beside it and put in place only when\n"
               "complete, so that a build that fails or is interrupted leaves nothing behind.\n"
               "\n"
               "FILE may be new or a regular file to replace. When FILE is a symbolic link to a\n"
               "regular file, the link is followed: the file it names is replaced and the link\n"
               "kept. A folder, device, pipe or socket is refused, and so is one of the sources\n"
               "under any name: the build writes nothing then.\n"
               "\n"
               "Example:\n"
               "  qset build history.tsv sport.csv -o MYSET.001\n";
    if (command == "dump")
        return "Usage: qset dump FILE\n"
               "\n"
               "Prints the question set FILE as a tab-separated source, header line first, each\n"
               "question as the game reads it. Building the printed source again gives the same set.\n"
               "\n"
               "Example:\n"
               "  qset dump QSET.001 > questions.tsv\n";
    if (command == "check")
        return "Usage: qset check [--strict] FILE...\n"
               "\n"
               "Checks a question set, or the sources of one, for problems and for weak questions.\n"
               "\n"
               "FILE is read as a source when its name ends in .tsv, .csv or .txt, or when its first\n"
               "line names the columns category and question as a source's header does; any other\n"
               "file is read as a question set, which has no mark of its own. Give one set, or any\n"
               "number of sources: these are checked together, as qset build would put them in one\n"
               "set, so give all of a set's sources to compare its categories.\n"
               "\n"
               "Problems are what a player would meet. In a set: counts that promise more questions\n"
               "than the file holds, categories without questions, blank questions or answers, texts\n"
               "that start with spaces, right-answer digits other than 1, 2 and 3, identical answers\n"
               "within a question, repeated questions and characters the game cannot show. In\n"
               "sources: every mistake qset build reports, texts too long for their field or outside\n"
               "Windows-1252 among them.\n"
               "\n"
               "Warnings leave the set valid but its questions weaker. Each names its question: the\n"
               "category and number in a set, the file and line in a source.\n"
               "- The question holds the right answer, or a word of it that no wrong answer shares\n"
               "  (\"Mount Everest\" in the question, \"Everest\" the answer). Words meet when their\n"
               "  stems do (\"painted\", \"paintings\") or when one of five letters or more begins\n"
               "  the other (\"Peter\", \"Petersburg\"); grammar words such as \"the\" or \"which\"\n"
               "  never count. A question that names a wrong answer too offers a choice: no warning.\n"
               "- Two answers are the same but for case, accents, punctuation or plural, or the\n"
               "  words of one stand in the other (\"Paris\" and \"Paris, Texas\").\n"
               "- The right answer alone is much longer or much shorter: at least 1.5 times as long\n"
               "  as the longer wrong answer and 6 characters more, or the other way round.\n"
               "- A question reads like another reworded, in any category: 60% or more of their key\n"
               "  words are shared. Key words are the question's and the right answer's words but\n"
               "  for grammar words, endings folded (\"largest planet\" meets \"planets ... largest\").\n"
               "- The right answer is stored in the same place more than four times running.\n"
               "- Two categories store their right answers in the same places: row for row far more\n"
               "  often than the one in three of chance (by four standard deviations), or along a\n"
               "  stretch, at any offset, longer than chance would make.\n"
               "- In a category or the whole set, the right answer is the longest of the three in 40%\n"
               "  or more, or in 26.7% or less, of the questions that have one longest answer, and\n"
               "  chance would hardly stray so far from one in three (three standard deviations).\n"
               "\n"
               "It also counts, per category, how often each stored answer is the right one and how\n"
               "often the right answer is the longest.\n"
               "\n"
               "  --strict   count warnings as problems in the exit status\n"
               "\n"
               "Exit status: 0 when there are no problems, and with --strict no warnings either;\n"
               "1 when a file cannot be read, there are problems, or --strict finds warnings; 2 when\n"
               "the command line is wrong.\n"
               "\n"
               "Examples:\n"
               "  qset check QSET.001\n"
               "  qset check --strict data/questions/*.tsv\n";
    if (command == "import-opentdb")
        return "Usage: qset import-opentdb FILE.json [-o FILE]\n"
               "\n"
               "Turns the multiple-choice questions of an Open Trivia Database export (the JSON its\n"
               "API returns, or the list of its \"results\") into a tab-separated source for\n"
               "qset build, on standard output or into FILE. HTML character references are decoded.\n"
               "FILE is written as qset build writes its set (see \"qset build --help\"); it may not\n"
               "be the export itself.\n"
               "Each question keeps its right answer and its first two wrong ones; the right answer\n"
               "is stored as answer 1, 2, 3, 1, ... in turn within each category.\n"
               "\n"
               "Skipped, each with its reason on standard error: true/false questions, questions\n"
               "whose texts are too long or hold characters Windows-1252 cannot hold, and questions\n"
               "whose category fits none of ours. The categories map like this:\n" +
               openTdbCategoryMap() +
               "\n"
               "Licence: questions of the Open Trivia Database carry its CC BY-SA 4.0 licence. A set\n"
               "made from them must credit the Open Trivia Database (opentdb.com) and be shared\n"
               "under the same licence.\n"
               "\n"
               "Example:\n"
               "  qset import-opentdb opentdb.json -o imported.tsv\n";
    return {};
}

} // namespace quandrix::qset
