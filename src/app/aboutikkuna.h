#pragma once

#include "platform/window.h"

#include <QImage>
#include <QUrl>

class App;
class QLabel;

// The About window: the product name and version over the About picture. A click near its
// bottom edge opens the maker's web site; a click anywhere else, Escape or Ctrl+W closes it.
class aboutikkuna : public platform::Window
{
    Q_OBJECT

public:
    aboutikkuna(const App &app, const QImage &AboutKuva, QWidget *parent = nullptr);
    ~aboutikkuna() override;

    // "Orvelia 7.0 (7.0.0.3.0)": the long version, then major, minor and third version number,
    // stage code and non-release version.
    [[nodiscard]] static QString versioteksti();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls, each named after its member: the version, the note under it, and the link area.
    QLabel *StaticText1;
    QLabel *StaticText2;
    QWidget *Canvas1;

    QImage m_kuva;
    QUrl m_kotisivu;
};
