#include "TestSupport.h"

#include "questions/Utf8.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

namespace quandrix::test {

double ScriptedRandom::next() {
    if (draws_.empty())
        throw std::logic_error("the game took more random draws than the test scripted (" +
                               std::to_string(taken) + " so far)");
    double r = draws_.front();
    draws_.pop_front();
    ++taken;
    return r;
}

MessageAnswer FakeDialogs::messageBox(const std::string& text, const std::string& title,
                                      MessageButtons buttons, MessageIcon icon) {
    messages.push_back({text, title, buttons, icon});
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
}

std::optional<std::string> FakeDialogs::openFile(const std::string& title, const std::string& filter) {
    lastTitle = title;
    lastFilter = filter;
    return fileToChoose;
}

std::optional<Colour> FakeDialogs::chooseColour() { return colourToChoose; }

MessageAnswer RandomDialogs::messageBox(const std::string&, const std::string&, MessageButtons buttons,
                                        MessageIcon) {
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return choices_() % 2 ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<std::string> RandomDialogs::openFile(const std::string&, const std::string&) {
    if (files_.empty() || choices_() % 4 == 0)
        return std::nullopt;
    return files_[choices_() % files_.size()];
}

std::optional<Colour> RandomDialogs::chooseColour() {
    if (choices_() % 2)
        return std::nullopt;
    return static_cast<Colour>(choices_() & 0xFFFFFF);
}

namespace {
// A cursor stands on a record of its group, or at 0 before the first question is asked.
bool cursorInGroup(double cursor, double count) {
    return cursor >= 0 && cursor <= std::max(1.0, std::ceil(count));
}
} // namespace

std::string invariantBreach(Form1& form) {
    const GameState& s = form.state;
    if (s.passes < 0 || s.passes > 9)
        return "passes " + std::to_string(s.passes);
    if (s.bonuses < 0 || s.bonuses > 9)
        return "bonuses " + std::to_string(s.bonuses);
    if (s.correctslot < 0 || s.correctslot > 3)
        return "correctslot " + std::to_string(s.correctslot);
    if (s.credit < -1e-6 || std::abs(s.credit / 0.2 - std::round(s.credit / 0.2)) > 1e-3)
        return "credit " + std::to_string(s.credit);
    const std::pair<double, double> cursors[] = {{s.entnext, s.entcount}, {s.geonext, s.geocount},
                                                 {s.hisnext, s.hiscount}, {s.artnext, s.artcount},
                                                 {s.scinext, s.scicount}, {s.sportnext, s.sportcount}};
    for (auto [cursor, count] : cursors)
        if (!cursorInGroup(cursor, count))
            return "a cursor at " + std::to_string(cursor) + " in a group of " + std::to_string(count);
    for (const auto& [name, control] : form.window.all())
        if (!isUtf8(control->text))
            return name + " shows text that is not UTF-8";
    for (const MenuItem* item : form.menu.all())
        if (!isUtf8(item->caption))
            return item->name + " has a caption that is not UTF-8";
    return {};
}

std::string questionSetBytes(const std::vector<std::string>& countFields,
                             const std::vector<TestQuestion>& records) {
    std::string bytes;
    for (const std::string& field : countFields)
        bytes += field;
    auto pad = [](std::string text, std::size_t width) {
        text.resize(width, ' ');
        return text;
    };
    for (const TestQuestion& q : records)
        bytes += pad(q.question, 100) + pad(q.a1, 60) + pad(q.a2, 60) + pad(q.a3, 60) + q.digit;
    return bytes;
}

std::string questionSetWithCounts(const std::vector<int>& counts) {
    static const char* groups[] = {"Ent", "Geo", "His", "Art", "Sci", "Sport"};
    std::vector<std::string> fields;
    std::vector<TestQuestion> records;
    for (std::size_t g = 0; g < counts.size(); ++g) {
        std::string field = std::to_string(counts[g]);
        fields.push_back(std::string(4 - field.size(), ' ') + field);
        for (int n = 1; n <= counts[g]; ++n) {
            const std::string id = std::string(groups[g]) + " " + std::to_string(n);
            records.push_back({id + " question", id + " right", id + " wrong a", id + " wrong b", '1'});
        }
    }
    return questionSetBytes(fields, records);
}

TempDir::TempDir() {
    std::random_device device;
    path = std::filesystem::temp_directory_path() / ("quandrix-test-" + std::to_string(device()));
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    const auto file = path / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

void FormFixture::loadSet(const std::string& path, std::vector<double> cursorDraws) {
    random.script(cursorDraws);
    dialogs.fileToChoose = path;
    form.menuClick(form.menu.changeset);
}

std::pair<int, int> FormFixture::plainSquare(int column, int lane) { return {(column + lane) % 6 + 1, 1}; }

void FormFixture::scriptRound(int passes, int bonuses, SquareFn square, std::vector<int> extras) {
    std::vector<double> draws;
    for (int c = 1; c <= boardColumns; ++c)
        for (int l = 1; l <= boardLanes; ++l) {
            auto [code, value] = square(c, l);
            draws.push_back(ScriptedRandom::pick(code, 7));
            draws.push_back(ScriptedRandom::pick(value, 3));
        }
    for (int column : extras) {
        draws.push_back(ScriptedRandom::pick(column, 90));
        draws.push_back(ScriptedRandom::pick(1, 3));
    }
    draws.push_back(ScriptedRandom::pick(passes, 4));
    draws.push_back(ScriptedRandom::pick(bonuses, 5));
    random.script(draws);
}

void FormFixture::beginRound(int passes, int bonuses, SquareFn square) {
    if (form.state.qsetpath.empty())
        loadSet(dir.write("QSET.001", questionSetWithCounts({5, 5, 5, 5, 5, 5})));
    scriptRound(passes, bonuses, square);
    form.menuClick(form.menu.newgame);
}

} // namespace quandrix::test
