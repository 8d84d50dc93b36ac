#pragma once

#include "platform/window.h"

#include <memory>

class App;
class IsoNumeroVarit;
class QMenu;
class QTimer;
class tekstiNayttoKangas;

// One tracked moment's name and distance from now in large bold text across nearly the whole
// screen, scrolling from right to left when it is wider than the window. The window knows its
// moment only by identifier and looks it up on every tick, so that a change shows at once and a
// removed moment leaves its last text standing. Its context menu offers the colour schemes; the
// chosen one becomes the start of later big-number windows.
class isotNumerotIkkunaAikaseurannalle : public platform::Window
{
    Q_OBJECT
public:
    explicit isotNumerotIkkunaAikaseurannalle(App &app, QWidget *parent = nullptr);
    ~isotNumerotIkkunaAikaseurannalle() override;

    qint64 AikaSeurantaID = 0; // the moment shown; 0 or less shows nothing

    [[nodiscard]] tekstiNayttoKangas *naytto() const
    {
        return AikaNaytto;
    }
    // The timer's tick: the moment's text anew, and the scroll by the time that really passed.
    void TimerAjanSeuranta_Action();

    void varisaato();
    void vastavariSaato();
    // The context menu: "Vastavärit", a separator and the schemes; the caller owns it.
    [[nodiscard]] QMenu *varivalikko();
    // A context-menu choice: "Vastavärit" or a scheme by its caption.
    void valitseVarit(const QString &valinta);

protected:
    void opened() override;
    void activated() override;
    void resized() override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void asetaKoko(const QSize &koko);

    App &m_app;
    tekstiNayttoKangas *AikaNaytto = nullptr;
    QTimer *TimerAjanSeuranta = nullptr;
    std::unique_ptr<IsoNumeroVarit> m_varit;
    bool avattukokonaan = false;
    bool sovitetaan = false;
    QSize m_alkukoko;
    double m_paikka = 0; // the scroll offset, kept finer than the canvas's whole points
    qint64 m_edellinenTikki = 0; // steady clock, ms
};
