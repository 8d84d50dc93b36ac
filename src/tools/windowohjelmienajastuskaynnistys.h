#pragma once

#include "platform/date.h"
#include "platform/window.h"
#include "tools/ajastusikkuna.h"

#include <array>

class AjastusKaynnistysLuokka;
class App;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

// The launch window: lists the scheduled launches of App, takes the moment, program and document
// or web address of an item from its fields (or from a drop), adds, shows, updates, starts and
// removes items, and writes the launch file after every change to the list and when it closes.
// Several may be open; each refills the others after an add or a removal. Whatever the fields hold
// becomes an item, also nothing to open; a change that cannot be saved and a start that fails are
// told. Only the add and update buttons store the fields: a close asks before it drops what they
// hold, and where nobody can answer they are stored as those buttons would store them.
class WindowOhjelmienAjastusKaynnistys : public platform::Window
{
    Q_OBJECT

public:
    explicit WindowOhjelmienAjastusKaynnistys(App &app, QWidget *parent = nullptr);
    ~WindowOhjelmienAjastusKaynnistys() override;

    // Refills the list from App; no row stays selected.
    void PaivitaLista();
    // Adds an item from the fields, numbered one above the greatest, resets the fields, refills the
    // lists of every launch window and writes the file.
    void LisaaUusiKohde();
    // Shows item `id` in the fields; updates it from the fields and writes the file.
    void TuoKohdeKentille(qint64 id);
    // The date of the next opening (SQL date-time) and the base time of day into the six fields;
    // a text of another form leaves its fields as they are.
    void TaytaPaivaysKentat(const QString &seuraavaksi, const QString &perusAika);
    void PaivitaSeuranta(qint64 id);
    void NollaaKentat();
    void NollaCBt();
    [[nodiscard]] qint64 Avaustyyppi() const;
    void asetaAvaustyyppi(const QString &koodi);
    [[nodiscard]] QString HaeViikonpaiva() const;

    // The list's context menu for the selected row: start, separator, remove; none without a selection.
    [[nodiscard]] QMenu *rakennaListanValikko(QWidget *parent);
    // A dropped file (program or document) or text.
    void pudotettu(const QString &tiedosto, const QString &teksti);

    void storeUnanswered() override;

protected:
    bool cancelClose() override;
    void closed() override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakennaPalkki();
    void rakennaPaivaysKentat();
    void rakennaKohdeKentat();
    void rakennaToistot();
    void rakennaLista();
    QLineEdit *paivaysKentta(ajastusikkuna::Kentta kentta, const QString &nimi, const QRect &rect, const QString &alku);
    void kenttaMuuttui(ajastusikkuna::Kentta kentta);
    void kentanValikko(ajastusikkuna::Kentta kentta, const QPoint &kohta);
    void toistoValittu(QCheckBox *ruutu);
    void lukitse();
    void valintaMuuttui();
    void esiasetusValittu(int rivi);
    void kaynnista();
    void poista();
    // The index in App's list of the selected row's item; none when no row is selected or the item moved.
    [[nodiscard]] std::optional<qsizetype> valittuKohde() const;
    [[nodiscard]] std::optional<qsizetype> kohdeNumerolla(qint64 id) const;
    void naytaKohde(qsizetype i);
    void paivitaKohde(qsizetype i);
    // The update without the file's write: the fields into item i.
    void paivitaKentista(qsizetype i);
    // A new item from the fields, numbered one above the greatest.
    [[nodiscard]] AjastusKaynnistysLuokka kentistaUusi() const;
    [[nodiscard]] ajastusikkuna::Kentat kentat() const;
    // The fields stand for what they show now: item `i` shown or updated, or none after a reset.
    void kentatKohteena(std::optional<qsizetype> i);
    // Whether the fields hold what no command stored since they last stood for an item or were reset.
    [[nodiscard]] bool kirjoitettu() const;
    // The item whose update stores the fields: the selected row's, while the fields came from it;
    // none when they stand for a new item.
    [[nodiscard]] std::optional<qsizetype> kentienKohde() const;
    // Writes the file after a change the user made; what cannot be saved is told.
    void tallenna();
    void naytaLukko();
    void paivitaKaikki();

    App &m_app;
    ajastusikkuna::Kentat m_pohja;
    bool m_nayttaaKohdetta = false;
    QWidget *Canvas1 = nullptr;
    QPushButton *PushButtonPaivita = nullptr;
    QPushButton *PushButtonLisaa = nullptr;
    QPushButton *PushButtonTyhjennaKentat = nullptr;
    QPushButton *PushButtonAvaaLoki = nullptr;
    QLineEdit *TextFieldPV = nullptr;
    QLineEdit *TextFieldKK = nullptr;
    QLineEdit *TextFieldVVVV = nullptr;
    QLineEdit *TextFieldTunti = nullptr;
    QLineEdit *TextFieldMinuutti = nullptr;
    QLineEdit *TextFieldSekunti = nullptr;
    QLineEdit *TextFieldOhjelmanNimi = nullptr;
    QLineEdit *TextFieldTiedostonNimi = nullptr;
    QCheckBox *CheckBoxPaivina = nullptr;
    QCheckBox *CheckBoxViikkoina = nullptr;
    QCheckBox *CheckBoxKuukausina = nullptr;
    QCheckBox *CheckBoxArkisin = nullptr;
    QTreeWidget *ListboxTapahtumat = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QLabel *LabelViikonPaiva = nullptr;
    QPushButton *PushButtonLukitsekentat = nullptr;
};
