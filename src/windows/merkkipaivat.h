#pragma once

#include "platform/window.h"

#include <array>

class App;
class LittleArrows;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The recurring-days window: the user's yearly recurring days (a month, a day and a short text)
// as rows of a list, with a month pop-up, a day field with arrows and a text field to add one.
// Each row keeps the store record it shows. An add or a delete changes that one record in the
// store, whatever else the store holds by then, then sorts and writes the store and refreshes the
// calendars, so the window never holds unsaved changes and never writes back records it did not
// touch; a change the file did not take (the program told why) makes the close try again and ask
// before it goes. An entry typed into the fields and not added is asked about at the close, and
// added where nobody can answer. One at a time; its place is kept while the program runs.
class merkkipaivat : public platform::Window
{
    Q_OBJECT

public:
    explicit merkkipaivat(App &app, QWidget *parent = nullptr);
    ~merkkipaivat() override;

    // Selects the row of a clicked day (D.M.YYYY); with no such row, prepares the month and the
    // day for adding it. A text that is no date changes nothing.
    void haeListaltaEtsittyPaiva(const QString &paivaTeksti);
    // Where nobody can answer: an entry typed and not added is added, as the close's question
    // would add it, and the list written.
    void storeUnanswered() override;

Q_SIGNALS:
    // The open calendar windows show the saved recurring days.
    void kalenteritPaivitettava();

protected:
    void opened() override;
    void activated() override;
    bool cancelClose() override;
    void closed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakennaLista();
    void rakennaKentat();
    void rakennaPainikkeet();
    void lueMerkkiPaivatListalle();
    void tallennaMuutokset();
    // Sorts the list and writes it, without telling the calendars.
    void kirjoitaLista();
    // A row of the record `tietue` of the store.
    void lisaaRivi(const QString &tietue);
    void ListBox1_Change();
    void PopupMenu1_Change();
    void PButton_Action(int indeksi);
    // The fields' entry into the store, as the add button puts it; its record.
    QString lisaaKentista();
    // The user typed into the fields an entry the list lacks: a text, its day or its month
    // changed since a row, an add or a clicked day last filled them.
    [[nodiscard]] bool kirjoitettuUusi() const;
    void paivanAskel(bool ylos);
    [[nodiscard]] bool paivaKenttaanKelpaa(const QKeyEvent *nappain) const;
    void EnableMenuItems();

    App &m_app;
    // The last change reached the list but not its file: it lives in memory until the quit.
    bool m_tallentamatta = false;
    // The user changed a field since the program last filled them.
    bool m_kirjoitettu = false;

    QTreeWidget *ListBox1 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QLineEdit *EditField1 = nullptr;
    QLineEdit *EditField2 = nullptr;
    std::array<QLabel *, 3> otsi {};
    LittleArrows *LittleArrows1 = nullptr;
    std::array<QPushButton *, 3> PButton {};
};
