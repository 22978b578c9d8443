#include "DelimitedText.h"

namespace quandrix::qset {

namespace {
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

class Parser {
  public:
    Parser(std::string_view text, char separator) : text_(text), separator_(separator) {
        if (text_.substr(0, byteOrderMark.size()) == byteOrderMark)
            text_.remove_prefix(byteOrderMark.size());
    }

    DelimitedText run() {
        while (at_ < text_.size())
            row();
        return std::move(out_);
    }

  private:
    // LF, CR LF, or CR alone as older Mac programs write.
    bool atLineEnd() const { return at_ >= text_.size() || text_[at_] == '\n' || text_[at_] == '\r'; }
    void skipLineEnd() {
        if (at_ >= text_.size())
            return;
        if (text_[at_] == '\r')
            ++at_;
        if (at_ < text_.size() && text_[at_] == '\n')
            ++at_;
        ++line_;
    }
    void skipRestOfLine() {
        while (!atLineEnd())
            ++at_;
        skipLineEnd();
    }

    void row() {
        SourceRow row{line_, {}};
        bool quotedAny = false;
        for (;;) {
            std::string field;
            if (at_ < text_.size() && text_[at_] == '"') {
                quotedAny = true;
                if (!quoted(field, row.line))
                    return;
            } else {
                while (!atLineEnd() && text_[at_] != separator_)
                    field += text_[at_++];
            }
            row.fields.push_back(std::move(field));
            if (at_ < text_.size() && text_[at_] == separator_) {
                ++at_;
                continue;
            }
            if (!atLineEnd()) {
                out_.problems.push_back(
                    {line_, "text follows the closing quote of field " + std::to_string(row.fields.size())});
                skipRestOfLine();
                return;
            }
            skipLineEnd();
            break;
        }
        const bool blank = !quotedAny && row.fields.size() == 1 &&
                           row.fields[0].find_first_not_of(" \t\r") == std::string::npos;
        if (!blank)
            out_.rows.push_back(std::move(row));
    }

    // Reads a quoted field from its opening quote; false when it is never closed.
    bool quoted(std::string &field, int rowLine) {
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) {
                out_.problems.push_back({rowLine, "a quoted field is never closed"});
                return false;
            }
            const char c = text_[at_++];
            if (c == '"') {
                if (at_ < text_.size() && text_[at_] == '"') {
                    field += '"';
                    ++at_;
                    continue;
                }
                return true;
            }
            if (c == '\n' || (c == '\r' && (at_ == text_.size() || text_[at_] != '\n')))
                ++line_;
            field += c;
        }
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
    DelimitedText out_;
};
} // namespace

DelimitedText parseDelimited(std::string_view text, char separator) {
    return Parser(text, separator).run();
}

} // namespace quandrix::qset
