#pragma once

#include <QColor>

class App;
class QMenu;
class QString;
class QWidget;
class tekstiNayttoKangas;
namespace platform
{
class Window;
}

// The colours of a big-number window: the chosen scheme (text and background), shown in its
// normal or inverted form on the window's content and its canvas, and the context menu that offers the
// schemes. A window opens with the program's big-number colours, black on white when those are
// equal; every choice becomes the program's colours, always in the scheme's normal form.
class IsoNumeroVarit
{
public:
    IsoNumeroVarit(App &app, platform::Window *ikkuna, tekstiNayttoKangas *kangas);

    // Shows the scheme in its normal form.
    void varisaato();
    // Switches between the normal and the inverted form.
    void vastavariSaato();
    // A context-menu choice: "Vastavärit" or a scheme by its caption; any other text leaves the
    // colours as they are.
    void valitse(const QString &valinta);
    // "Vastavärit", a separator and the schemes; the caller owns the menu.
    [[nodiscard]] static QMenu *valikko(QWidget *parent);

private:
    void nayta(const QColor &teksti, const QColor &tausta);

    App &m_app;
    platform::Window *m_ikkuna;
    tekstiNayttoKangas *m_kangas;
    QColor tekstivari = Qt::black;
    QColor taustavari = Qt::white;
    // The window's background: the scheme's background in the normal form, its text colour inverted.
    QColor ikkunanTausta = Qt::white;
};
