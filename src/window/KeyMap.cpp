#include "KeyMap.h"

namespace quandrix {

namespace {
constexpr KeyBinding bindings[] = {
    {'1', "Command3D3", "the square in lane 1"},
    {'2', "Command3D4", "the square in lane 2"},
    {'3', "Command3D5", "the square in lane 3"},
    {'A', "Command1", "answer A"},
    {'B', "Command2", "answer B"},
    {'C', "Command3", "answer C"},
    {'P', "Command3D1", "PASS"},
    {'O', "Command3D2", "BONUS"},
    {'L', "Command3D6", "COLLECT"},
    {'G', "Command4", "Continue Game"},
    {'E', "Command5", "End Current Round"},
};
} // namespace

std::span<const KeyBinding> keyMap() { return bindings; }

std::string keysDescription() {
    std::string text = "Keys:";
    for (const KeyBinding& binding : bindings) {
        text += ' ';
        text += binding.key;
        text += ' ';
        text += binding.what;
        text += ';';
    }
    text.back() = '.';
    return text;
}

} // namespace quandrix
