#pragma once

#include "platform/Platform.h"

#include <string>

namespace quandrix::bench {

// Chooses the bench's own question set and answers every message with OK.
class BenchDialogs : public Dialogs {
public:
    std::string setPath;
    MessageAnswer messageBox(const std::string&, const std::string&, MessageButtons, MessageIcon) override {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> openFile(const std::string&, const std::string&) override { return setPath; }
    std::optional<Colour> chooseColour() override { return std::nullopt; }
};

} // namespace quandrix::bench
