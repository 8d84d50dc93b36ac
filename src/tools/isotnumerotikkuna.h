#pragma once

#include "platform/window.h"
#include "tools/sekuntikello.h"

#include <memory>

class App;
class IsoNumeroVarit;
class tekstiNayttoKangas;

// A stopwatch window's time in large bold text, to be read from a distance. It keeps the 7:2
// ratio of its design when the user resizes it, the text following the height, and offers colour
// schemes in its context menu; the chosen scheme becomes the start of later windows. The owner
// writes the time into it and closes it with itself; closed by the user, it tells the owner.
class isotNumerotIkkuna : public platform::Window
{
    Q_OBJECT
public:
    explicit isotNumerotIkkuna(App &app);
    ~isotNumerotIkkuna() override;

    qint64 zivoziroIDnumero = 0; // the owner's window number
    bool isantaSulkee = false; // the owner is closing it

    // Shows a text at once.
    void naytaTeksti(const QString &teksti);
    [[nodiscard]] tekstiNayttoKangas *naytto() const
    {
        return AikaNaytto;
    }

    void varisaato();
    void vastavariSaato();
    // A context-menu choice: "Vastavärit" or a scheme by its caption.
    void valitseVarit(const QString &valinta);

Q_SIGNALS:
    // Another stopwatch window (New).
    void uusiIkkunaPyydetty();

protected:
    void opened() override;
    void activated() override;
    void resized() override;
    void closed() override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void EnableMenuItems();
    void asetaKoko(int leveys, int korkeus);

    App &m_app;
    tekstiNayttoKangas *AikaNaytto = nullptr;
    std::unique_ptr<IsoNumeroVarit> m_varit;
    bool avattukokonaan = false;
    bool sovitetaan = false;
    sekuntikello::IsoKoko m_alkukoko;
};
