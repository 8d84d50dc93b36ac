#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class App;
class Kalenterituonti;
class QProgressDialog;
class QTimer;

// The iCalendar files given to the program, imported one after another by the import's helper
// program while the program answers input and the bus. An import that takes a while shows its
// progress; each ends with a notice of how many events went to which days, or of why none did.
// Only a finished import changes the store, in one change that every calendar follows; a
// refused one leaves it as it was.
class Kalenterituonnit : public QObject
{
    Q_OBJECT

public:
    explicit Kalenterituonnit(App &app, QObject *parent = nullptr);
    ~Kalenterituonnit() override;

    // Imports `tiedosto` after the files given before it.
    void tuo(const QString &tiedosto);
    // A file is being imported or waits, or the notice of one is still to be shown.
    [[nodiscard]] bool kesken() const;
    // The files whose events have not reached the store: the one being read and those waiting,
    // in their order. A quit names them, for it ends their imports.
    [[nodiscard]] QStringList tuomatta() const;

    // How long an import runs before its progress shows; tests shorten it.
    void asetaEdistyksenViive(int millisekunnit);

Q_SIGNALS:
    // The import of `tiedosto` ended and its notice was read.
    void paattyi(const QString &tiedosto);

private:
    void aloitaSeuraava();
    void naytaEdistys();
    void edistyy(qint64 luettu, qint64 kaikkiaan);

    App &m_app;
    Kalenterituonti *m_tuonti;
    QTimer *m_viive;
    QPointer<QProgressDialog> m_edistys;
    QStringList m_jono;
    QString m_tuotava;
    // The import's progress so far, for a progress window opened after it came.
    qint64 m_luettu = 0;
    qint64 m_kaikkiaan = 0;
    bool m_ilmoitusOdottaa = false;
};
