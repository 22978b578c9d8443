#include "OpenTdbImporter.h"

#include "Categories.h"
#include "FieldText.h"
#include "HtmlEntities.h"
#include "PrintableText.h"
#include "SourceLine.h"
#include "questions/QuestionSetFormat.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <set>
#include <utility>

namespace quandrix::qset {

namespace {
using Json = nlohmann::json;
using qsetformat::Group;

// No group suits General Knowledge, Politics or Vehicles; their questions are skipped.
constexpr std::pair<std::string_view, std::optional<Group>> categoryMap[] = {
    {"General Knowledge", std::nullopt},
    {"Entertainment: Books", qsetformat::ArtLiterature},
    {"Entertainment: Film", qsetformat::Entertainment},
    {"Entertainment: Music", qsetformat::Entertainment},
    {"Entertainment: Musicals & Theatres", qsetformat::Entertainment},
    {"Entertainment: Television", qsetformat::Entertainment},
    {"Entertainment: Video Games", qsetformat::Entertainment},
    {"Entertainment: Board Games", qsetformat::Entertainment},
    {"Entertainment: Comics", qsetformat::Entertainment},
    {"Entertainment: Japanese Anime & Manga", qsetformat::Entertainment},
    {"Entertainment: Cartoon & Animations", qsetformat::Entertainment},
    {"Celebrities", qsetformat::Entertainment},
    {"Science & Nature", qsetformat::Science},
    {"Science: Computers", qsetformat::Science},
    {"Science: Mathematics", qsetformat::Science},
    {"Science: Gadgets", qsetformat::Science},
    {"Animals", qsetformat::Science},
    {"Mythology", qsetformat::ArtLiterature},
    {"Art", qsetformat::ArtLiterature},
    {"Sports", qsetformat::Sport},
    {"Geography", qsetformat::Geography},
    {"History", qsetformat::History},
    {"Politics", std::nullopt},
    {"Vehicles", std::nullopt},
};

// Thrown by the checks of one question so that each check reads as a single line; the
// question is then left out with this reason.
struct Skip {
    std::string reason;
};

std::string textField(const Json &item, const char *key) {
    const auto found = item.find(key);
    if (found == item.end() || !found->is_string())
        throw Skip{std::string("it has no \"") + key + "\" text"};
    return found->get<std::string>();
}

std::string decoded(const std::string &html, std::string_view what) {
    DecodedHtml text = decodeHtmlEntities(html);
    if (!text.ok())
        throw Skip{std::string(what) + " " + text.error};
    return std::move(text.text);
}

std::string fitted(const std::string &html, std::string_view what, int width) {
    FieldText field = fitField(decoded(html, what), width);
    if (!field.ok())
        throw Skip{std::string(what) + " " + field.problem};
    return std::move(field.utf8);
}

Group ourCategory(const std::string &theirs) {
    for (const auto &[name, group] : categoryMap)
        if (name == theirs) {
            if (!group)
                throw Skip{"its category \"" + printable(theirs) + "\" fits none of ours"};
            return *group;
        }
    throw Skip{"its category \"" + printable(theirs) + "\" is not one the importer knows"};
}

class Importer {
  public:
    void item(const Json &item) {
        if (!item.is_object())
            throw Skip{"it is not a question object"};
        const std::string type = textField(item, "type");
        if (type == "boolean")
            throw Skip{"it is a true/false question"};
        if (type != "multiple")
            throw Skip{"its type \"" + printable(type) + "\" is not multiple choice"};
        const Group group = ourCategory(decoded(textField(item, "category"), "its category"));
        const std::string question =
            fitted(textField(item, "question"), "the question", qsetformat::questionWidth);
        const std::string right =
            fitted(textField(item, "correct_answer"), "the right answer", qsetformat::answerWidth);
        const std::array<std::string, 2> wrong = wrongAnswers(item);
        if (right == wrong[0] || right == wrong[1] || wrong[0] == wrong[1])
            throw Skip{"two of its answers are the same"};
        if (!asked_[group].insert(question).second)
            throw Skip{"it repeats an earlier question"};
        const int slot = nextSlot_[group]++ % 3;
        std::array<std::string, 3> answers;
        answers[slot] = right;
        answers[(slot + 1) % 3] = wrong[0];
        answers[(slot + 2) % 3] = wrong[1];
        result.source += sourceLine(categoryNames[group], question, answers, std::to_string(slot + 1));
        ++result.imported;
    }

    ImportResult result;

  private:
    static std::array<std::string, 2> wrongAnswers(const Json &item) {
        const auto found = item.find("incorrect_answers");
        if (found == item.end() || !found->is_array() || found->size() < 2 || !(*found)[0].is_string() ||
            !(*found)[1].is_string())
            throw Skip{"it has fewer than two wrong answers"};
        return {fitted((*found)[0].get<std::string>(), "a wrong answer", qsetformat::answerWidth),
                fitted((*found)[1].get<std::string>(), "a wrong answer", qsetformat::answerWidth)};
    }

    std::array<int, qsetformat::groupCount> nextSlot_{};
    std::array<std::set<std::string>, qsetformat::groupCount> asked_;
};

const Json *questionList(const Json &document, std::string &error) {
    if (document.is_array())
        return &document;
    if (document.is_object())
        if (const auto results = document.find("results"); results != document.end() && results->is_array())
            return &*results;
    error = "it holds no list of questions (expected {\"results\": [...]} or a list)";
    return nullptr;
}
} // namespace

ImportResult importOpenTdb(std::string_view json) {
    Importer importer;
    importer.result.source = sourceHeaderLine();
    if (looksLikeUtf16(json)) {
        importer.result.error = "this file is UTF-16; save it as UTF-8";
        return std::move(importer.result);
    }
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception &e) {
        // Syntax errors and numbers too large for a double alike; the library's text may
        // quote bytes of the file.
        importer.result.error = std::string("it is not valid JSON: ") + printable(e.what());
        return std::move(importer.result);
    }
    const Json *list = questionList(document, importer.result.error);
    if (!list)
        return std::move(importer.result);
    for (std::size_t i = 0; i < list->size(); ++i) {
        try {
            importer.item((*list)[i]);
        } catch (const Skip &skip) {
            importer.result.skipped.push_back("question " + std::to_string(i + 1) + ": " + skip.reason);
        }
    }
    return std::move(importer.result);
}

std::string openTdbCategoryMap() {
    std::string lines;
    for (const auto &[theirs, ours] : categoryMap)
        lines += "  " + std::string(theirs) + " -> " +
                 (ours ? std::string(categoryNames[*ours]) : std::string("(skipped)")) + "\n";
    return lines;
}

} // namespace quandrix::qset
