#pragma once

#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// The retry timer of the desktop picture: started after a new picture file was written, it
// checks each tick whether the desktop shows the file, sets it again until it does, then applies
// the display options. It sets it again as long as the count is 90 or less, so the 91st setting is
// the last; the tick after it, finding the count above 90, gives up. Series that needed more than
// 10 settings, and the giving up, go to the log.
class TeeViivastettyTaustakuva : public QTimer
{
    Q_OBJECT

public:
    struct Palvelut {
        // The file the desktop shows; nothing where the desktop cannot be asked.
        std::function<std::optional<QString>()> nykyinenKuva;
        // Sets the picture file; whether the desktop accepted it stands in where it cannot be asked.
        std::function<bool()> teeTaustakuva;
        // Applies the display options of the shown picture.
        std::function<void()> ymparistonSaato;
        std::function<void(const QString &rivi)> loki;
    };

    // `tiedosto` is the picture file; the desktop shows it when its picture's path ends the same.
    TeeViivastettyTaustakuva(QString tiedosto, Palvelut palvelut, QObject *parent = nullptr);

    // Settings run in the current series.
    qint64 Kerrat = 0;

    // Starts a series with a period of 500 ms; a running series goes on with its count.
    void kaynnista();
    void tick();

private:
    QString m_testi;
    Palvelut m_palvelut;
    bool m_viimeksiAsetettu = false;
};
