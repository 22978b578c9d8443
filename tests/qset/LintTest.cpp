#include "QsetFixture.h"

#include <algorithm>

namespace quandrix::qset::test {
namespace {

// Questions are written "Category|question|answer 1|answer 2|answer 3|right" and become the
// lines of a source after its header, in order: the first question is on line 2.
std::string source(const std::vector<std::string>& questions) {
    std::string text = "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n";
    for (std::string q : questions) {
        std::replace(q.begin(), q.end(), '|', '\t');
        text += q + '\n';
    }
    return text;
}

// Plain questions of one category with the right answer in the places given ("1231..."),
// numbered from `first` so that no two of them read alike. The answers are of one length,
// unless `longest` names, question by question, the place of a longer one.
std::vector<std::string> plain(const std::string& category, int first, const std::string& places,
                               const std::string& longest = "") {
    std::vector<std::string> questions;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const int n = first + static_cast<int>(i);
        std::string answers[3] = {"Amber", "Coral", "Ivory"};
        if (!longest.empty())
            answers[longest[i] - '1'] = "Copper";
        questions.push_back(category + "|Which prize did entrant " + std::to_string(n) + " win in " +
                            std::to_string(1000 + n) + "?|" + answers[0] + "|" + answers[1] + "|" +
                            answers[2] + "|" + places[i]);
    }
    return questions;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Forty places with no run longer than three, and another forty unrelated to them.
const std::string placesA = "1231321323121321312312321132313212312313";
const std::string placesB = "3312132231311232113223121332211321312231";

struct LintCase {
    const char* what;
    std::vector<std::string> raises; // a source that must draw `warning`
    std::string warning;            // a whole line of the output, "file:line: warning: ..." or "warning: ..."
    std::vector<std::string> quiet; // its near twin, on which qset check --strict finds nothing
};

void PrintTo(const LintCase& c, std::ostream* os) { *os << c.what; }

const LintCase lintCases[] = {
    {"right answer in the question",
     {"Geography|Sagarmatha, or Mount Everest, is which peak?|K2|Everest|Lhotse|2"},
     "q.tsv:2: warning: the question gives away the right answer \"Everest\": it holds \"everest\"",
     {"Geography|In which country is the south face of Mount Everest?|Nepal|China|Bhutan|1"}},
    {"word only the right answer has",
     {"Geography|Which mountains run from the Arctic to Kazakhstan?|Andes|Ural Mountains|Alps|2"},
     "q.tsv:2: warning: the question gives away the right answer \"Ural Mountains\": it holds \"mountains\"",
     {"Geography|Which mountains run from the Arctic to Kazakhstan?|Altai Mountains|Ural Mountains|"
      "Caucasus Mountains|2"}},
    {"root of a longer word",
     {"History|Which tsar founded St Petersburg?|Ivan the Terrible|Peter the Great|Nicholas I|2"},
     "q.tsv:2: warning: the question gives away the right answer \"Peter the Great\": it holds "
     "\"petersburg\"",
     {"Geography|Which capital lies on the Tiber, unlike Romeo's Verona?|Rome|Milan|Turin|1"}},
    {"same stem, other ending",
     {"Art & Literature|Which art painted walls onto wet plaster?|Fresco painting|Tempera|Gouache|1"},
     "q.tsv:2: warning: the question gives away the right answer \"Fresco painting\": it holds \"painted\"",
     {"Art & Literature|Which art painted walls onto wet plaster?|Fresco painting|Tempera painting|"
      "Gouache painting|1"}},
    {"right answer offered beside a wrong one",
     {"Science & Nature|Which is larger, Jupiter or Mars?|Saturn|Jupiter|Venus|2"},
     "q.tsv:2: warning: the question gives away the right answer \"Jupiter\": it holds \"jupiter\"",
     {"Science & Nature|Which is larger, Jupiter or Saturn?|Saturn|Jupiter|Both the same|2"}},
    {"right answer in the question under another spelling",
     {"Geography|Which river flows through Moscow?|Volga|Moskva|Neva|2"},
     "q.tsv:2: warning: the question gives away the right answer \"Moskva\": it holds \"moscow\"",
     {"Geography|Which river flows through St Petersburg?|Volga|Moskva|Neva|3"}},
    {"qualifier of nationality fits the right answer alone",
     {"History|Which Cambodian regime was led by Pol Pot?|Viet Minh|Pathet Lao|Khmer Rouge|3"},
     "q.tsv:2: warning: the question's \"cambodian\" fits the right answer \"Khmer Rouge\" and rules out "
     "\"Viet Minh\" and \"Pathet Lao\"",
     {"History|Which Cambodian regime was led by Pol Pot?|Khmer Republic|Khmer Rouge|Kampuchea|2"}},
    {"qualifier of continent fits the right answer alone",
     {"Geography|Which Asian capital stands on the Chao Phraya?|Bangkok|Cairo|Lima|1"},
     "q.tsv:2: warning: the question's \"asian\" fits the right answer \"Bangkok\" and rules out \"Cairo\" "
     "and \"Lima\"",
     {"Geography|Which Asian capital stands on the Chao Phraya?|Bangkok|Hanoi|Vientiane|1"}},
    {"qualifier of period fits the right answer alone",
     {"History|In which year of the 19th century did Napoleon lose at Waterloo?|1776|1815|1914|2"},
     "q.tsv:2: warning: the question's \"19th century\" fits the right answer \"1815\" and rules out \"1776\" "
     "and \"1914\"",
     {"History|In which year of the 19th century did Napoleon lose at Waterloo?|1805|1815|1821|2"}},
    {"qualifier of kind fits the right answer alone",
     {"Entertainment|Which fictional kingdom does Elsa rule in 'Frozen'?|Arendelle|Norway|Denmark|1"},
     "q.tsv:2: warning: the question's \"fictional\" fits the right answer \"Arendelle\" and rules out "
     "\"Norway\" and \"Denmark\"",
     {"Entertainment|Which fictional kingdom does Elsa rule in 'Frozen'?|Arendelle|Genovia|Agrabah|1"}},
    {"answers alike but for case and punctuation",
     {"Geography|Which city is the capital of France?|Paris|Lyon|PARIS!|1"},
     "q.tsv:2: warning: answers 1 \"Paris\" and 3 \"PARIS!\" are the same but for case, accents, "
     "punctuation or plural",
     {"History|Who was the first Tudor king?|Henry VII|Henry VIII|Edward VI|1"}},
    {"answers alike but for accents, not numbers alike but for the point",
     {"Art & Literature|Who wrote 'Germinal'?|Émile Zola|Emile Zola|Victor Hugo|1"},
     "q.tsv:2: warning: answers 1 \"Émile Zola\" and 2 \"Emile Zola\" are the same but for case, accents, "
     "punctuation or plural",
     {"Science & Nature|What is gravity's pull at the Earth's surface, in m/s²?|1.6|9.8|98|2"}},
    {"one answer holds another",
     {"Geography|Which city is the capital of France?|Paris|Paris, Texas|Lyon|1"},
     "q.tsv:2: warning: answers 1 \"Paris\" and 2 \"Paris, Texas\": one contains the other",
     {"History|Which war ended in 1918?|World War I|World War II|Boer War|1"}},
    {"right answer much longer",
     {"Entertainment|Which 1966 western did Sergio Leone direct?|The Good, the Bad and the Ugly|Rio "
      "Bravo|Shane|1"},
     "q.tsv:2: warning: the right answer is much longer than the wrong ones (30 characters against 5 and 9)",
     {"Sport|How many players field in a football team?|Nine|Ten|Eleven|3"}},
    {"right answer much shorter",
     {"Geography|Which river flows through Cairo?|Nile|Amazon River|Yangtze River|1"},
     "q.tsv:2: warning: the right answer is much shorter than the wrong ones (4 characters against 12 and "
     "13)",
     {"Geography|Which river flows through Cairo?|Nile|Amazon|Yangtze|1"}},
    {"question reworded",
     {"Science & Nature|Which planet is the largest in the Solar System?|Saturn|Jupiter|Neptune|2",
      "Science & Nature|What is the largest planet of our Solar System?|Jupiter|Saturn|Uranus|1"},
     "q.tsv:3: warning: reads like q.tsv:2 reworded (5 of 5 key words shared)",
     {"Science & Nature|Which planet is nearest the Sun?|Mercury|Venus|Mars|1",
      "Science & Nature|Which planet is farthest from the Sun?|Uranus|Saturn|Neptune|3"}},
    {"question reworded under another spelling",
     {"History|In 1812, which city did Napoleon's army occupy?|Moskva|Smolensk|Vilnius|1",
      "History|Which city did Napoleon's army occupy in 1812?|Vilnius|Smolensk|Moscow|3"},
     "q.tsv:3: warning: reads like q.tsv:2 reworded (6 of 6 key words shared)",
     {"History|In 1812, which city did Napoleon's army occupy?|Moskva|Smolensk|Vilnius|1",
      "History|Which city did Napoleon's army occupy in 1805?|Munich|Vienna|Prague|2"}},
    {"question asked backwards in another category",
     {"Geography|What is the capital of Malta?|Valletta|Mdina|Sliema|1",
      "History|Valletta is the capital of which country?|Cyprus|Malta|Gozo|2"},
     "q.tsv:3: warning: reads like q.tsv:2 reworded (3 of 4 key words shared)",
     {"Geography|What is the capital of Malta?|Valletta|Mdina|Sliema|1",
      "History|What is the capital of Cyprus?|Larnaca|Nicosia|Limassol|2"}},
    {"run of five in one place", plain("Sport", 1, "12222213"),
     "q.tsv:3: warning: the right answer is stored as answer 2 in 5 Sport questions running, to q.tsv:7",
     plain("Sport", 1, "1222213")},
    {"two categories row for row",
     plain("History", 100, "123132213321") + plain("Sport", 200, "123132213321"),
     "warning: History and Sport store the right answer in the same place in 12 of their first 12 "
     "questions; chance gives about 4",
     plain("History", 100, "123132213321") + plain("Sport", 200, "231213321132")},
    {"two categories alike after an offset",
     plain("History", 100, placesA) + plain("Sport", 200, "213" + placesA.substr(0, 37)),
     "q.tsv:2: warning: this and the next 36 questions store the right answer in the same places as the 37 "
     "from q.tsv:45 on; chance would hardly ever repeat so long a stretch",
     plain("History", 100, placesA) + plain("Sport", 200, placesB)},
    {"right answer the longest too often",
     plain("Art & Literature", 1, placesA.substr(0, 30), placesA.substr(0, 30)),
     "warning: Art & Literature: the right answer is the longest in 100% (30 of 30) of the questions that "
     "have one longest answer, where chance gives 33%; a player could learn to pick the longest",
     plain("Art & Literature", 1, placesA.substr(0, 30), placesB.substr(0, 30))},
};

class Lint : public QsetFixture, public testing::WithParamInterface<LintCase> {
protected:
    int checkStrict(const std::vector<std::string>& questions) {
        write("q.tsv", source(questions));
        return run({"check", "--strict", path("q.tsv")});
    }
    // Whether `line`, its "q.tsv" standing for the source's path, is a line of the output.
    bool printed(std::string line) const {
        for (std::size_t at = 0; (at = line.find("q.tsv", at)) != std::string::npos;
             at += path("q.tsv").size())
            line.replace(at, 5, path("q.tsv"));
        return out.find("\n" + line + "\n") != std::string::npos;
    }
};

TEST_P(Lint, WarnsOfTheFaultAndNotOfItsTwin) {
    const LintCase& c = GetParam();
    EXPECT_EQ(checkStrict(c.raises), 1);
    EXPECT_TRUE(printed(c.warning)) << out;
    EXPECT_EQ(checkStrict(c.quiet), 0) << out;
    EXPECT_TRUE(out.ends_with("\nno problems found\n")) << out;
}

INSTANTIATE_TEST_SUITE_P(EachCheck, Lint, testing::ValuesIn(lintCases),
                         [](const auto& info) { return caseName(info.param.what); });

using LintExit = QsetFixture;

TEST_F(LintExit, WarningsFailOnlyAStrictCheckAndNameTheQuestionOfASet) {
    write("q.tsv", sixCategorySource() +
                       "Geography\tSagarmatha, or Mount Everest, is which peak?\tK2\tEverest\tLhotse\t2\n");
    ASSERT_EQ(run({"build", path("q.tsv"), "-o", path("SET.001")}), 0) << err;
    for (const std::string& file : {path("q.tsv"), path("SET.001")}) {
        EXPECT_EQ(run({"check", file}), 0) << out;
        EXPECT_TRUE(out.ends_with("no problems found, 1 warning\n")) << out;
        EXPECT_EQ(run({"check", "--strict", file}), 1) << out;
    }
    EXPECT_NE(out.find(path("SET.001") + ": Geography question 2: warning: the question gives away the right "
                                         "answer \"Everest\""),
              std::string::npos)
        << out;
}

TEST_F(LintExit, ProblemsFailEvenWithoutStrict) {
    write("q.tsv",
          source({"Sport|Who?|A|B|C|4", "Sport|Which sport uses a shuttlecock?|Badminton|Squash|Tennis|1"}));
    EXPECT_EQ(run({"check", path("q.tsv")}), 1);
    EXPECT_NE(out.find(path("q.tsv") + ":2: the right answer is \"4\"; it must be 1, 2 or 3"),
              std::string::npos)
        << out;
    EXPECT_TRUE(out.ends_with("1 problem found\n")) << out;
}

TEST_F(LintExit, TellsSourcesFromSetsByNameOrHeader) {
    // No telling extension, but a source's header: read as a source, with its lines named.
    write("questions",
          source({"Geography|Sagarmatha, or Mount Everest, is which peak?|K2|Everest|Lhotse|2"}));
    EXPECT_EQ(run({"check", path("questions")}), 0);
    EXPECT_NE(out.find(path("questions") + ":2: warning:"), std::string::npos) << out;

    write("q.csv", "category,question,answer1,answer2,answer3,correct\n"
                   "Sport,\"Which sport uses a shuttlecock, in short?\",Badminton,Squash,Tennis,1\n");
    write("r.tsv", source({"History|Which war ended in 1918?|World War I|World War II|Boer War|1"}));
    EXPECT_EQ(run({"check", "--strict", path("q.csv"), path("r.tsv")}), 0) << out;
    EXPECT_NE(out.find("2 sources: 0 Entertainment, 0 Geography, 1 History"), std::string::npos) << out;

    ASSERT_EQ(run({"build", path("r.tsv"), "-o", path("SET.001")}), 0) << err;
    EXPECT_EQ(run({"check", path("SET.001"), path("r.tsv")}), 2);
    EXPECT_NE(err.find("give one question set, or one or more sources"), std::string::npos) << err;
}

} // namespace
} // namespace quandrix::qset::test
