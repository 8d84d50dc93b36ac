#pragma once

#include "platform/window.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>

class App;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class SkaalautuvaKalenteriCanvas;

// Dates one memo record: the day picked on a month calendar and the note shown in the calendars
// on it, stored in the record's lisatietoja column as "D.M.YYYY TAB note". The dialog writes to
// the file and record it was opened for, whichever memo window is in front when it is applied.
class MuistionAikaValintaIkkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit MuistionAikaValintaIkkuna(App &app);
    ~MuistionAikaValintaIkkuna() override;

    // The record (its ID and mark, MuistioTietue::kirjattu) and its file, the note offered and the
    // record's stored note (empty for none).
    void asetaTietue(const QString &tiedosto, qint64 id, const QVariant &kirjattu, const QString &merkinta, const QString &tallennettu);

    // The month steps of the three buttons: back, forward (a month; 4 with Shift, a year with
    // Option) and to the current month. A step back before January 1754 is refused and told.
    void SiirryEdelliseenKuukauteen();
    void SiirrySeuraavaanKuukauteen();
    void SiirryNykyHetkeen();
    // A click released at (x, y) on the month calendar: a day cell writes its date.
    void kalenteriaNapautettu(int x, int y);

    // The modifier keys of a step; tests set it.
    std::function<Qt::KeyboardModifiers()> nappaimet;

    // Where nobody can answer, the day picked is stored with the note as Apply stores them; what
    // could not be stored is told at the next start.
    void storeUnanswered() override;

Q_SIGNALS:
    // The dialog closed, stored or not: the calendars read the notes again.
    void suljettu();

protected:
    void closed() override;

private:
    void rakennaKalenteri();
    void rakennaKentat();
    void kayta();
    void poista();
    // False when the note was not stored; the dialog then stays open, unless nobody can answer.
    bool tallenna(const QString &arvo);
    // The record's stored note (lisatietoja as read), under the fields.
    void naytaTallennettu(const QString &tallennettu);

    App &m_app;
    QString m_tiedosto;
    qint64 TietueenIDnumero = 0;
    QVariant m_kirjattu;
    // The record's note as the dialog read it (MuistioTietue::luettuMerkinta).
    QByteArray m_luettuMerkinta;
    SkaalautuvaKalenteriCanvas *Kuukausikalenteri = nullptr;
    std::array<QPushButton *, 3> siirtopainike {};
    std::array<QPushButton *, 3> Painike {};
    QLabel *Label2 = nullptr;
    QLineEdit *TextField1 = nullptr;
    QTextEdit *TextArea1 = nullptr;
    QLabel *Nakyvyystieto = nullptr;
};
