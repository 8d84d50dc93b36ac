#pragma once

#include "platform/window.h"
#include "tools/seurantaikkuna.h"

#include <array>
#include <optional>

class AikaSeurantaLuokka;
class App;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class QTreeWidget;
class SmartSplitter;

// The time-tracking window: the tracked moments of App::Seurannat in a list and, refreshed every
// second, their distances from now in a text area; fields and unit boxes to add a moment, load
// one by selecting its row and update it. Several may be open on the same moments; an add or a
// removal in one refreshes the lists of all. Closing writes the moments to their file, having
// asked whether to store what was typed into the fields and neither updated nor added; where
// nobody can answer, that is stored as "Päivitä" or "Lisää" would store it.
class WindowAjanSeuranta : public platform::Window
{
    Q_OBJECT

public:
    explicit WindowAjanSeuranta(App &app, QWidget *parent = nullptr);
    ~WindowAjanSeuranta() override;

    // Rebuilds the list from App in its order; no row stays selected.
    void PaivitaLista();
    // Adds a moment from the fields and boxes, numbered one above the largest, then clears them.
    void LisaaUusiKohde();
    // Loads the first moment with the identifier into the fields and boxes.
    void TuoKohdeKentille(qint64 id);
    // Writes the fields and boxes into every moment with the identifier.
    void PaivitaSeuranta(qint64 id);
    void NollaaKentat();
    void NollaCBt();
    void ValitseEsitystapa(qint64 tapa);
    // The display mode the unit boxes give.
    [[nodiscard]] qint64 valittuEsitystapa() const;
    // The one-second tick: the text area anew, unless text is selected in it.
    void Timer1_Action();
    // Where nobody can answer: the fields' typing goes into the moment they were loaded from, or
    // into a new one, as the close's question would store it, and the moments are written.
    void storeUnanswered() override;

    // The list's context menu names the selected row: delete, then show large; none without one.
    [[nodiscard]] QStringList listanValikko() const;
    // A context-menu choice by its text; a text that names no row changes nothing.
    void listanValikkoValittu(const QString &teksti);

Q_SIGNALS:
    // The big-number window of a moment, by its identifier.
    void isoIkkunaPyydetty(qint64 id);

protected:
    void opened() override;
    void resized() override;
    bool cancelClose() override;
    void closed() override;

private:
    void rakennaPalkki();
    void rakennaKentat();
    void rakennaRuudut();
    void rakennaListaJaAlue();
    QLineEdit *paivaysKentta(seurantaikkuna::Kentta kentta, const QString &nimi, const QRect &rect, const QString &alku);
    void kenttaMuuttui(QLineEdit *kentta, seurantaikkuna::Kentta laji);
    void kentanValikko(QLineEdit *kentta, seurantaikkuna::Kentta laji, const QPoint &kohta);
    void ruutuValittu(QCheckBox *ruutu);
    void valintaMuuttui();
    void PushButtonPaivita_Action();
    // The base moment of the fields, today's day, month or year standing in for an empty date field.
    [[nodiscard]] QDateTime kenttienHetki() const;
    // A new moment of the fields and boxes, numbered one above the largest.
    [[nodiscard]] AikaSeurantaLuokka kentistaUusi() const;
    [[nodiscard]] seurantaikkuna::Lomake lomake() const;
    // The fields hold what is stored: the moment `id`, or no moment.
    void kentatTallessa(std::optional<qint64> id);
    [[nodiscard]] seurantaikkuna::Tallennettava tallennettava() const;
    void kaikkiListat();
    void kaynnistaAjastin();

    App &m_app;
    QWidget *Canvas1 = nullptr;
    QPushButton *PushButtonPaivita = nullptr;
    QPushButton *PushButtonLisaa = nullptr;
    QPushButton *PushButtonTyhjennaKentat = nullptr;
    QLineEdit *TextFieldPV = nullptr;
    QLineEdit *TextFieldKK = nullptr;
    QLineEdit *TextFieldVVVV = nullptr;
    QLineEdit *TextFieldTunti = nullptr;
    QLineEdit *TextFieldMinuutti = nullptr;
    QLineEdit *TextFieldSekunti = nullptr;
    QLineEdit *TextFieldTapahtumanNimi = nullptr;
    QTextEdit *TextArea1 = nullptr;
    QTimer *Timer1 = nullptr;
    // In code order: real time, seconds, minutes, hours, days, weeks, months, years.
    std::array<QCheckBox *, 8> yksikkoRuudut {};
    QCheckBox *CheckBoxInfoTekstissa = nullptr;
    QTreeWidget *ListboxTapahtumat = nullptr;
    SmartSplitter *SmartSplitterAjanSeuranta = nullptr;
    bool m_avattu = false;
    // The moment the fields were loaded from; none after a clear or an add.
    std::optional<qint64> m_ladattu;
    // The fields as last loaded, cleared or stored.
    seurantaikkuna::Lomake m_pohja;
};
