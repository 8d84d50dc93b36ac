#pragma once

#include "exchange/kalenterituonti.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class App;
class QProgressDialog;
class QTimer;
class QWidget;

// The iCalendar files given to the program, imported one after another by the import's helper
// program while the program answers input and the bus. An import that takes a while shows its
// progress. Files given while others are still being imported or waiting are told together, in
// one notice that takes no input from the program's windows and is changed in place as each file
// ends (how many files, how many events, which files gave nothing and why); nothing waits for
// the user to read it. Only a finished import changes the store, in one change that every
// calendar follows; a refused one leaves it as it was.
class Kalenterituonnit : public QObject
{
    Q_OBJECT

public:
    explicit Kalenterituonnit(App &app, QObject *parent = nullptr);
    ~Kalenterituonnit() override;

    // Imports `tiedosto` after the files given before it.
    void tuo(const QString &tiedosto);
    // A file is being imported or waits.
    [[nodiscard]] bool kesken() const;
    // The files whose events have not reached the store: the one being read and those waiting,
    // in their order. A quit names them, for it ends their imports.
    [[nodiscard]] QStringList tuomatta() const;
    // The notice of the files given together, while it is open.
    [[nodiscard]] QWidget *ilmoitus() const;

    // How long an import runs before its progress shows; tests shorten it.
    void asetaEdistyksenViive(int millisekunnit);

Q_SIGNALS:
    // The import of `tiedosto` ended and the notice tells it.
    void paattyi(const QString &tiedosto);

private:
    void valmis(const Kalenterituonti::Tulos &tulos);
    void aloitaSeuraava();
    void naytaIlmoitus();
    void naytaEdistys();
    void edistyy(qint64 luettu, qint64 kaikkiaan);

    App &m_app;
    Kalenterituonti *m_tuonti;
    QTimer *m_viive;
    QTimer *m_paivitys;
    QPointer<QProgressDialog> m_edistys;
    QStringList m_jono;
    QString m_tuotava;
    // The import's progress so far, for a progress window opened after it came.
    qint64 m_luettu = 0;
    qint64 m_kaikkiaan = 0;
    // A finished file's notice waits for the helper's signal to have returned.
    bool m_ilmoitusOdottaa = false;
    // The files given together: how many, and the results of those that ended.
    qint64 m_tiedostoja = 0;
    QList<kalenterituonti::Tiedostontulos> m_valmiit;
    QPointer<QWidget> m_ilmoitus;
    // The user closed the notice before the last file ended: it opens again with the whole.
    bool m_ilmoitusSuljettu = false;
};
