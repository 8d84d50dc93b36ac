#pragma once

#include "platform/window.h"
#include "state/tehtavalista.h"
#include "ui/ristiriidat.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class App;
class Calendar;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class SmartSplitter;

namespace platform
{
class ColumnShares;
class Date;
}

namespace tehtavasaannot
{
struct Kentat;
}

// The to-do list: a table of the user's tasks with filters by customer, category and done state,
// the fields of the selected task below it, and the file in the preferences folder behind it.
//
// The tasks live in mItems, the table only shows them: each row's key is its task's id in cell 0,
// through which every handler finds the task again (tehtavalista::mikaTehtava). The fields below
// stand for the task whose id the hidden id field holds, the selected row's or the one "+" just
// stored, and every edit goes into it; a new name typed over the one "+" stored empties that field,
// so that the fields are the next task's draft, until they hold that task again. After "-" they
// stand for none: what is typed there is a draft too. The rules on rows, filters and colours are
// tehtavasaannot's. A row's urgency colour is set on the row itself, so it moves with the row
// through sorts, additions and removals.
//
// A save writes the user's changes into the file as it is then (tehtavalista::yhdistaMuutokset):
// what another window wrote into it since the list read it stays, and the table shows it.
class ToDoWindow : public platform::Window
{
    Q_OBJECT

public:
    explicit ToDoWindow(App &app, QWidget *parent = nullptr);
    ~ToDoWindow() override;

    // The task array, in file order with new tasks appended.
    [[nodiscard]] const QList<ToDoItem> &tehtavat() const;
    // The file the list is written to; empty for none.
    [[nodiscard]] const QString &tiedosto() const;

    // Appends a file's tasks and refills the table; a file that does not read as a to-do list
    // shows the reader's message and changes nothing. True when it was read.
    bool ReadToDoList(const QString &polku);
    // Writes the list to the current file, the preferences folder's to-do file when there is none,
    // then hands the open dated tasks to the calendars. False when the file could not be written.
    bool tallennaTiedosto();
    // Reads the preferences folder's to-do file again, dropping the changes; a damaged file changes nothing.
    void palaaTallennettuun();
    // Stores the edit fields as a new task; its id.
    qint64 TallennaUusiTietue();
    // Where nobody can answer: a task typed and not added is added, as the close's question would
    // add it, and a changed list is written.
    void storeUnanswered() override;
    // Shows the optional fields and columns that App::naytaTehtavaListanKohteet names, closes the
    // gap a hidden group leaves in the row of fields and sets the minimum width they need.
    void piilotaKentat();
    // The width each column needs to be read: the done box, the weekdays, the dates with their
    // times (with `ajat` false the dates alone) and the headings.
    [[nodiscard]] QList<int> vahimmatSarakeleveydet(bool ajat = true) const;
    // The narrowest table in which every shown column reads (with `ajat` the dates with their
    // times, else the dates alone) at its share of what the fixed columns leave.
    [[nodiscard]] int jaettuTarve(bool ajat) const;
    // The columns' widths in a table `leveys` pixels wide, filling it: the fixed columns at their
    // stored widths, or as wide as they need to be read, the shared ones each at its shares of
    // the rest.
    [[nodiscard]] QList<int> sarakeleveydet(int leveys) const;
    // Recolours the month picker for the present light or dark appearance and repaints it.
    void ModePaivitys();

Q_SIGNALS:
    // The open planner and week windows draw the tasks anew; nothing else is refreshed.
    void kalenteritPaivitettava();

protected:
    void opened() override;
    void activated() override;
    void resized() override;
    bool cancelClose() override;
    void closed() override;
    void moveEvent(QMoveEvent *event) override;
    // Ctrl and a click on an address in the description opens it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Something was typed into the fields of a task not yet added (no id): any of its texts or
    // dates, unless they hold the task "-" deleted as it left them.
    [[nodiscard]] bool kirjoitettuUusi() const;
    [[nodiscard]] tehtavasaannot::Kentat kenttienTekstit() const;
    // A draft that holds the task "+" added, as it stands, stands for it again: the name typed
    // over and back, undone and redone.
    void palaaLisattyyn();
    // The fields' task is gone ("-", or another window's delete taken in by a save): they stand
    // for none, and hold what they held.
    void kenttienTehtavaPoistui(const ToDoItem &tehtava);
    // Saves a changed list as the window closes; false keeps the window open: the list could not
    // be written and the user chose to keep it.
    bool tallennaSuljettaessa();
    // Writes the list as tallennaTiedosto does, leaving a failure to the caller to tell.
    bool kirjoitaTiedostoon();
    // A date or time field's text into the fields' task, as leaving the field takes it: true when
    // there was a task to take it (for a time, whether it went into a deadline; none for no task).
    bool paivaTehtavaan(int kentta);
    std::optional<bool> aikaTehtavaan(int kentta);
    // The same for the date or time field that has the focus: a close comes before the focus
    // leaves it. True when a task took it.
    bool kohdistettuKenttaTehtavaan();
    // The same as leaving the field takes it, the row and the changed mark with it.
    void kohdistettuKenttaRiviin();
    // The task the fields hold, as a new one with the next free id.
    [[nodiscard]] ToDoItem kentistaUusi() const;
    // The to-do file to read (tehtavalista::luettavaPolku), telling a damaged file that taking
    // over an earlier version's list kept beside.
    [[nodiscard]] std::optional<QString> luettavaPolku();
    // Tells where a damaged file written over was kept, unless none was (`kopio` empty).
    void kerroVahingoittunutKopio(const QString &kopio);
    void rakennaOhjaimet();
    void rakennaTaulukko();
    void rakennaPainikkeet();
    void rakennaKentat();
    void rakennaAlakentat();
    void liitaValikot();
    void rakennaPaivavalitsin();
    void rakennaJakaja();
    void rakennaPiilotetut();
    // The stored place and size, or the centre of the screen.
    void asetaPaikka();
    // vahimmatSarakeleveydet, 0 for the columns the settings hide.
    [[nodiscard]] QList<int> naytettavienVahimmat(bool ajat) const;
    // sarakeleveysteksti with each fixed column (the done box, the weekdays) at least as wide as
    // it needs to be read.
    [[nodiscard]] QString luettavaLeveysteksti() const;
    // The table's width texts, one per column, joined by commas; the user's columns in pixels.
    [[nodiscard]] QString sarakeleveysteksti() const;
    // The user resized the column by its heading.
    [[nodiscard]] bool kayttajanSarake(int sarake) const;
    void paivitaValikot();

    void LoadToDoList();
    void tyhjennaJaTayta();
    // Writes the file, taking into mItems what was written into it since the list read it.
    tehtavalista::Tallennus kirjoitaYhdistaen();
    // The fields that the window and the file as it is now both changed since the list read it:
    // those to ask about (with the file's side of each) and those that keep both values.
    struct Ristiriidat {
        QList<Ristiriita> kysyttavat;
        QList<tehtavalista::Ristiriita> toisenOtettavat;
        QList<Ristiriita> yhdistettavat;
        QList<ToDoItem> tiedostossa;
    };
    [[nodiscard]] Ristiriidat ristiriidatTiedostossa() const;
    void lajitteleTallennettuun();
    void rakennaPopUpit();
    void teekiirelista();
    void asetteleValinnaisetKentat();
    void tallennaSarakeleveydet();
    void viePaivittaistapahtumiinTehtavalistalta();

    void kirjoitaRivi(QTreeWidgetItem *rivi, const ToDoItem &tehtava);
    [[nodiscard]] QTreeWidgetItem *valittuRivi() const;
    [[nodiscard]] qsizetype rivinTehtava(const QTreeWidgetItem *rivi) const;
    // The task the fields stand for: the one whose id the hidden id field holds, that of the
    // selected row or of the task "+" stored while its name stands; -1 for none. Every edit goes
    // into it.
    [[nodiscard]] qsizetype kenttienTehtava() const;
    // Its row, where the table shows one.
    [[nodiscard]] QTreeWidgetItem *kenttienRivi() const;
    // The time fields show the deadline's hour and minute, as the table has them.
    void naytaDeadlinenAika(const QString &sql);
    void naytaValittu();
    void tyhjennaKentat();
    void kenttaMuuttui(int kentta);
    // A date field was left (or given a picked day): its text becomes the fields' task's date,
    // an empty one none; a text that is no date leaves the date as it is. The time fields show the
    // time a deadline took.
    void paivaKenttaJatetty(int kentta);
    // No row selected and the fields empty, also when no row was selected.
    void tyhjennaValinta();
    // The box sets the fields' task's reminder, with a daily-events date or without.
    void CheckBoxIlmoitusviesti_Action();
    // Selects the address around the 1-based position of the text area's text, when there is one.
    void teeURLvalinta(qsizetype paikka, QTextEdit *kentta);
    // Opens the address, completed with its scheme where it lacks one; anything else opens nothing.
    void taydennaURL(const QString &osoite);
    void aikaMuuttui(int kentta);
    void aikaJatetty(int kentta);
    // The row of the task the fields stand for, written anew.
    void paivitaKenttienRivi();
    void valmisMuuttui(QTreeWidgetItem *rivi, int sarake);
    void otsikkoaNapautettu(int sarake);
    void lisaa();
    void poista();
    void valmiitNakyviin(bool nakyvat);
    [[nodiscard]] QString valmiidenVihje() const;
    void asetaLisays(bool kaytossa);
    void Painike_Action(int painike);
    void asetaMuutettu();

    void siirtopainike_Action(int painike);
    void naytaKalenterissa(const platform::Date &paiva);
    void taytaViikkonumerot(int vuosi, int kuukausi);
    void Canvas1_DateChoosen(const platform::Date &paiva);
    void Canvas1_ConstructContextualMenu(const QPoint &kohta);
    // `taulukossa`: the table had the keys when the menu was asked for; it gets them back.
    bool Canvas1_ContextualMenuAction(const QString &valinta, bool taulukossa);
    void fokusMuuttui(QWidget *uusi);

    void LBToDoList_DoubleClick();
    // Tab in an edited cell: the next column, or from the last one the description field.
    void LBToDoList_CellKeyDown(int rivi, int sarake);
    void LBToDoList_CellAction(QTreeWidgetItem *rivi, int sarake);
    void LBToDoList_Change();
    void LBToDoList_DragReorderRows(int mista, int mihin);
    void EFToDoField_TextChange();

    void SmartSplitter1_Open();
    // The bar back at its stored place.
    void palautaJakajanPaikka();
    // The lowest place of the bar at which the description keeps two lines.
    [[nodiscard]] int kuvauksenAlinJakaja() const;
    void SmartSplitter1_Moved();
    void otsikotNakyviin();

    bool ArkistoTallenna();
    bool ArkistoPalaaTallennettuun();
    bool FileSave();
    bool FileSulje();
    bool _FilekMemoMenuPrintSetUp_Action();
    bool _FileMemoMenuPrint_Action();
    bool _EditClear_Action();
    // The description's find bar: Muokkaa › Etsi.
    bool _FindFind_Action();
    bool _FindFindAgain_Action();

    // Prints the rows of the table as they stand, filtered and sorted, one block of lines each.
    void tulosta();
    void tulostaTehtavat(QPainter &p, double W, double H, const std::function<void()> &uusiSivu);
    // The description's lines from the baseline y; where the next line goes.
    int tulostaKuvaus(QPainter &p, const QString &kuvausteksti, int y, double W, double H, const std::function<void()> &uusiSivu);

    App &m_app;
    QList<ToDoItem> mItems;
    QString mToDoFile;
    // The tasks of mToDoFile as the window last read or wrote them.
    QList<ToDoItem> m_pohja;
    std::array<int, 2> popupinpaikat {0, 0};
    std::array<Qt::SortOrder, 15> m_suunnat {};
    bool m_taytetaan = false;
    bool m_naytetaan = false;
    bool viitosenFocus = false;
    bool kasinfocus = false;
    bool avattukokonaan = false;
    bool m_paikallaan = false;
    // The content's height at the last resize: a lower window moves the bar up.
    int m_sisallonKorkeus = 0;
    // True while the simple list writes its task's description into its field.
    bool mIsSetting = false;
    // The page setup of the printed list (platform::printing's text form).
    QString sivuasetukset;
    std::unique_ptr<QTreeWidgetItem> m_poistettuRivi;
    // The task "+" added last, while the fields still hold it or a draft made of it; none once
    // they show another task or none.
    std::optional<qint64> m_lisatty;
    // The task the fields held as it was deleted, while they still show what it left in them.
    std::optional<ToDoItem> m_poistettu;
    QMetaObject::Connection m_fokusYhteys;
    platform::ColumnShares *m_osuudet = nullptr;

    QTreeWidget *TehtavaLista = nullptr;
    QToolButton *BtnAddItem = nullptr;
    QToolButton *BtnRemoveItem = nullptr;
    QToolButton *BtnEiValmiita = nullptr;
    std::array<QComboBox *, 2> valintapop {};
    std::array<QComboBox *, 2> syottoPop {};
    // Members 0 to 6 and 8 single-line; 7 is the description.
    std::array<QLineEdit *, 9> tehtavakentta {};
    // Plain text only; a text area of its own kind so that it has the find bar.
    QTextEdit *kuvaus = nullptr;
    std::array<QLineEdit *, 2> klokentta {};
    std::array<QLabel *, 11> otsikkoteksti {};
    QCheckBox *CheckBoxIlmoitusviesti = nullptr;
    // "<", ">" and "Θ" above the month picker.
    std::array<QToolButton *, 3> siirtopainike {};
    std::array<QLabel *, 6> viikkonumero {};
    Calendar *Canvas1 = nullptr;
    QToolButton *BtnTyhjennaKentat = nullptr;
    // Add, remove, show done and clear, as the buttons above the table; out of view.
    std::array<QPushButton *, 4> Painike {};
    SmartSplitter *SmartSplitter1 = nullptr;
    // Out of view: the printing lays long descriptions out in it.
    QTextEdit *tilapaiskentta = nullptr;
    // A three-column list of the tasks by index and its description field, both out of view;
    // nothing fills the list, but its edits reach the task array.
    QTreeWidget *LBToDoList = nullptr;
    QLineEdit *EFToDoField = nullptr;
};
