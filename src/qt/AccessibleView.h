#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <set>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace quandrix {

struct GameContext;

// What a screen reader learns of the window: the names and values the game gives its
// controls, the keys in the window's description, and each event's news.
//
// Qt before 6.8 has no way to say a text aloud, and Orca speaks only of the object that has
// the focus. So the news is written into the description of the control that has the focus,
// or of the client area or the window, which draw no focus frame, by turns, and the focus
// comes to that one. An object keeps its own description again once the focus leaves it.
// From Qt 6.8 on the news is an announcement.
class AccessibleView : public QObject {
    Q_OBJECT
public:
    AccessibleView(QWidget& window, QWidget& client, std::vector<std::pair<std::string, QWidget*>> controls);
    ~AccessibleView() override;

    // Brings every control's name and every gauge's value up to date with the game.
    void follow(const GameContext& game);
    // Says one event's news; nothing for an empty one.
    void announce(const std::string& news);

private:
    void carry(QWidget& target, const QString& news);
    void focusLeft(QWidget* old);

    QWidget& window_;
    QWidget& client_;
    std::vector<std::pair<std::string, QWidget*>> controls_;
    std::set<QWidget*> named_; // the controls whose names the game has set
    QPointer<QWidget> carrier_; // the object whose description holds the news
    QString carried_;
    QString own_; // the carrier's own description
};

} // namespace quandrix
