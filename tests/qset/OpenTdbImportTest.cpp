#include "authoring/HtmlEntities.h"
#include "QsetFixture.h"

namespace quandrix::qset::test {
namespace {

TEST(HtmlEntities, DecodesNamedAndNumericReferences) {
    const std::pair<std::string, std::string> cases[] = {
        {"&quot;Hi&quot; &amp; &lt;b&gt;", "\"Hi\" & <b>"},
        {"It&#039;s &#39;s &apos;s", "It's 's 's"},
        {"Caf&eacute; &Eacute;cole &pound;5 &euro;", "Café École £5 €"},
        {"1&ndash;2&#8211;3&#x2013;4&#X2013;5", "1–2–3–4–5"},
        {"&ldquo;&hellip;&rdquo; &deg;C &#x1F600;", "“…” °C \U0001F600"},
        {"Tom & Jerry; R&B & &amp", "Tom & Jerry; R&B & &amp"}, // ampersands that start no reference
    };
    for (const auto &[html, text] : cases) {
        const DecodedHtml decoded = decodeHtmlEntities(html);
        EXPECT_TRUE(decoded.ok()) << html << ": " << decoded.error;
        EXPECT_EQ(decoded.text, text) << html;
    }
}

TEST(HtmlEntities, RejectsReferencesToNoCharacter) {
    for (const std::string html : {"&nosuch;", "&#0;", "&#xD800;", "&#x110000;", "&#12a;", "&#;"})
        EXPECT_FALSE(decodeHtmlEntities("a " + html).ok()) << html;
    EXPECT_EQ(decodeHtmlEntities("a &Nosuch; b").error, "holds \"&Nosuch;\", which names no character");
}

// An export in the shape the Open Trivia Database's API returns, written for this test.
const char *const sampleExport = R"({"response_code": 0, "results": [
  {"type": "multiple", "difficulty": "easy", "category": "Entertainment: Film",
   "question": "Which test film is called &quot;Caf&eacute; &amp; Co&quot;?",
   "correct_answer": "Film A", "incorrect_answers": ["Film B", "Film C", "Film D"]},
  {"type": "boolean", "difficulty": "easy", "category": "Geography",
   "question": "This test statement is true.", "correct_answer": "True", "incorrect_answers": ["False"]},
  {"type": "multiple", "difficulty": "hard", "category": "Entertainment: Music",
   "question": "Which test song costs &pound;2&#8211;3?", "correct_answer": "Song A",
   "incorrect_answers": ["Song B", "Song C", "Song D"]},
  {"type": "multiple", "difficulty": "medium", "category": "Science &amp; Nature",
   "question": "What is H&#8322;O in this test?", "correct_answer": "Water",
   "incorrect_answers": ["Air", "Salt", "Sand"]},
  {"type": "multiple", "difficulty": "medium", "category": "General Knowledge",
   "question": "Which test answer is right?", "correct_answer": "This", "incorrect_answers": ["That", "Other"]},
  {"type": "multiple", "difficulty": "medium", "category": "Celebrities",
   "question": "Which test celebrity is &#039;famous&#039;?", "correct_answer": "Star A",
   "incorrect_answers": ["Star B", "Star C", "Star D"]},
  {"type": "multiple", "difficulty": "medium", "category": "Sports",
   "question": "Which test question is far too long? Which test question is far too long? Which test question is so long?",
   "correct_answer": "A", "incorrect_answers": ["B", "C"]},
  {"type": "multiple", "difficulty": "easy", "category": "Entertainment: Books",
   "question": "Who wrote this test book?", "correct_answer": "Writer A", "incorrect_answers": ["Writer B"]}
]})";

using OpenTdbImport = QsetFixture;

TEST_F(OpenTdbImport, DecodesEntitiesSpreadsRightAnswersAndSkipsWhatDoesNotFit) {
    write("export.json", sampleExport);
    ASSERT_EQ(run({"import-opentdb", path("export.json")}), 0) << err;
    EXPECT_EQ(out, "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n"
                   "Entertainment\tWhich test film is called \"Café & Co\"?\tFilm A\tFilm B\tFilm C\t1\n"
                   "Entertainment\tWhich test song costs £2–3?\tSong C\tSong A\tSong B\t2\n"
                   "Entertainment\tWhich test celebrity is 'famous'?\tStar B\tStar C\tStar A\t3\n");
    const std::string skipped = path("export.json") + ": skipped question ";
    for (const std::string reason :
         {"2: it is a true/false question",
          "4: the question holds \"₂\" (U+2082) at character 10, which Windows-1252 cannot hold",
          "5: its category \"General Knowledge\" fits none of ours",
          "7: the question is 105 characters long; at most 100 fit",
          "8: it has fewer than two wrong answers"})
        EXPECT_NE(err.find(skipped + reason), std::string::npos) << reason << "\n" << err;

    // What it writes builds into a set.
    ASSERT_EQ(run({"import-opentdb", path("export.json"), "-o", path("imported.tsv")}), 0) << err;
    EXPECT_EQ(run({"build", path("imported.tsv"), "-o", path("SET.001")}), 0) << err;
}

TEST_F(OpenTdbImport, RejectsWhatIsNoExport) {
    write("broken.json", "{\"results\": [\n{\"type\": }");
    EXPECT_EQ(run({"import-opentdb", path("broken.json"), "-o", path("out.tsv")}), 1);
    EXPECT_NE(err.find("broken.json: it is not valid JSON: "), std::string::npos) << err;
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    write("other.json", "{\"questions\": []}");
    EXPECT_EQ(run({"import-opentdb", path("other.json")}), 1);
    EXPECT_NE(err.find("it holds no list of questions"), std::string::npos) << err;
    EXPECT_EQ(files(), (std::vector<std::string>{"broken.json", "other.json"}));
}

TEST_F(OpenTdbImport, RejectsNumbersTooLargeForADoubleWhereverTheyStand) {
    for (const std::string json : {"1e999", R"({"results":[{"x":-1e400}]})", R"([{"type": 1e309}])"}) {
        write("big.json", json);
        EXPECT_EQ(run({"import-opentdb", path("big.json"), "-o", path("out.tsv")}), 1) << json;
        EXPECT_NE(err.find(path("big.json") + ": it is not valid JSON: "), std::string::npos) << err;
        EXPECT_NE(err.find("number overflow"), std::string::npos) << err;
        EXPECT_EQ(files(), std::vector<std::string>{"big.json"});
    }
}

TEST_F(OpenTdbImport, HelpMapsEveryCategoryAndNamesTheLicence) {
    ASSERT_EQ(run({"import-opentdb", "--help"}), 0);
    EXPECT_NE(out.find("Entertainment: Books -> Art & Literature"), std::string::npos) << out;
    EXPECT_NE(out.find("General Knowledge -> (skipped)"), std::string::npos) << out;
    EXPECT_NE(out.find("CC BY-SA 4.0"), std::string::npos) << out;
    EXPECT_NE(out.find("Example:"), std::string::npos) << out;
}

} // namespace
} // namespace quandrix::qset::test
