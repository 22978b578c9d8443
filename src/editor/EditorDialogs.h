#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quandrix::editor {

// The questions the editor asks the author, behind one interface so that the tests answer them.
class EditorDialogs {
public:
    enum class Unsaved { Save, Discard, Cancel };
    virtual ~EditorDialogs() = default;
    virtual Unsaved askToSave(const QString& text) = 0;
    virtual bool confirm(const QString& text) = 0;
    virtual void tell(const QString& text) = 0;
    virtual QStringList filesToOpen() = 0;
    virtual QString fileToSave(const QString& suggested) = 0;
};

// The same with Qt's message boxes and file dialogs, over `parent`.
class QtEditorDialogs : public EditorDialogs {
public:
    explicit QtEditorDialogs(QWidget* parent) : parent_(parent) {}
    Unsaved askToSave(const QString& text) override;
    bool confirm(const QString& text) override;
    void tell(const QString& text) override;
    QStringList filesToOpen() override;
    QString fileToSave(const QString& suggested) override;

private:
    QWidget* parent_;
};

} // namespace quandrix::editor
