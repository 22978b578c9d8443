// Messages quote what they found in a file without sending raw control bytes to the terminal,
// and name the mistakes a text editor hides: a NUL byte, UTF-16, CR-only line ends.
#include "QsetFixture.h"

namespace quandrix::qset::test {
namespace {

const std::string header = "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n";

std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string out;
    for (char c : ascii)
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

// A clean set with its first count field replaced.
std::string setWithCount(const std::string& field) { return field + "   0   0   0   0   0"; }

struct Case {
    const char* what;
    std::string command; // build, check or import-opentdb
    std::string name, bytes;
    int status;
    std::string message;
};

const Case cases[] = {
    {"DEL and NUL in a count field", "check", "SET.001", setWithCount(std::string("\x7F\0ab", 4)), 1,
     "the Entertainment count \"\\x7F\\x00ab\" is not a whole number"},
    {"escape sequence in a category", "build", "q.tsv", header + "\x1B[2JSport\tWho?\tA\tB\tC\t1\n", 1,
     "q.tsv:2: unknown category \"\\x1B[2JSport\""},
    {"bell in a right answer", "build", "q.tsv", header + "Sport\tWho?\tA\tB\tC\t\a\n", 1,
     "q.tsv:2: the right answer is \"\\x07\""},
    {"C1 control in a question", "build", "q.tsv", header + "Sport\tWho\xC2\x9B?\tA\tB\tC\t1\n", 1,
     "q.tsv:2: the question holds \"\\xC2\\x9B\" (U+009B) at character 4"},
    {"NUL in a question", "build", "q.tsv", header + std::string("Sport\tWh\0o?\tA\tB\tC\t1\n", 20), 1,
     "q.tsv:2: the question holds a line break, tab or other control character (\\x00 at character 3)"},
    {"NUL in the header line", "build", "q.tsv",
     std::string("category\tques\0tion\tanswer1\tanswer2\tanswer3\tcorrect\n", 51) +
         "Sport\tWho?\tA\tB\tC\t1\n",
     1,
     "q.tsv:1: the header line lacks the column(s) question; it names the columns category, question, "
     "answer1, answer2, answer3 and correct; its field 2, \"ques\\x00tion\", holds a control character"},
    {"UTF-16 with a byte-order mark", "build", "q.tsv",
     "\xFF\xFE" + utf16(header + "Sport\tWho?\tA\tB\tC\t1\n", false), 1,
     "q.tsv: this file is UTF-16; save it as UTF-8"},
    {"UTF-16 without a byte-order mark", "build", "q.csv",
     utf16("category,question,answer1,answer2,answer3,correct\n", true), 1,
     "q.csv: this file is UTF-16; save it as UTF-8"},
    {"UTF-16 export", "import-opentdb", "x.json", "\xFF\xFE" + utf16("{\"results\": []}", false), 1,
     "x.json: this file is UTF-16; save it as UTF-8"},
    {"escape sequence in an export's type", "import-opentdb", "x.json",
     R"([{"type": "\u001b[2J", "category": "History", "question": "Q?"}])", 0,
     "skipped question 1: its type \"\\x1B[2J\" is not multiple choice"},
    {"control bytes quoted by the JSON library", "import-opentdb", "x.json", "[\"\x7F", 1,
     "x.json: it is not valid JSON: "},
    {"CR-only line ends", "build", "q.tsv",
     "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\rSport\tWho?\tA\tB\tC\t1\rHistory\tWhen?\t"
     "D\tE\tF\t2\r",
     0, "wrote "},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// Bytes a terminal would act on: C0 controls but the line end, DEL, and C1 controls in UTF-8.
bool hasRawControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F)
            return true;
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

class MessageText : public QsetFixture, public testing::WithParamInterface<Case> {};

TEST_P(MessageText, NamesTheFaultAndQuotesItSafely) {
    const Case& c = GetParam();
    write(c.name, c.bytes);
    std::vector<std::string> args = {c.command, path(c.name)};
    if (c.command != "check")
        args.insert(args.end(), {"-o", path("OUT")});
    EXPECT_EQ(run(args), c.status) << err;
    EXPECT_NE((out + err).find(c.message), std::string::npos) << out << err;
    EXPECT_FALSE(hasRawControl(out + err)) << out << err;
}

INSTANTIATE_TEST_SUITE_P(EachCase, MessageText, testing::ValuesIn(cases),
                         [](const auto& info) { return caseName(info.param.what); });

} // namespace
} // namespace quandrix::qset::test
