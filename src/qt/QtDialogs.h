#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace quandrix {

// The message boxes and the file and colour dialogs on Qt, modal over the window.
class QtDialogs : public Dialogs {
public:
    QtDialogs();
    void setParent(QWidget* parent) { parent_ = parent; }
    MessageAnswer messageBox(const std::string& text, const std::string& title, MessageButtons buttons,
                             MessageIcon icon) override;
    // Accepts the name of a file that does not exist yet: loading creates it empty.
    std::optional<std::string> openFile(const std::string& title, const std::string& filter) override;
    std::optional<Colour> chooseColour() override;

    // "Question Sets|*.00?|All Files|*.*" as Qt writes it: "Question Sets (*.00?);;All Files (*)".
    static QString qtFilter(const std::string& filter);

private:
    QPointer<QWidget> parent_;
    // The file dialog's history, sidebar and columns, kept for this run only.
    QByteArray fileDialogState_;
};

} // namespace quandrix
