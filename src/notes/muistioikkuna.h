#pragma once

#include "notes/kenttahaku.h"
#include "notes/muistiotietokanta.h"
#include "platform/dialogs.h"
#include "platform/window.h"

#include <QByteArrayView>
#include <QFont>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <limits>
#include <optional>
#include <utility>

class App;
class QLabel;
class QMimeData;
class QMoveEvent;
class QPainter;
class QLineEdit;
class QTextEdit;
class QTextDocument;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class SmartSplitter;
class TekstinLaskut;
class Tekstikomennot;
class Tilarivi;

namespace platform
{
class ColumnShares;
class Toolbar;
}

// The memo window: the records of one memo file listed beside an editor of the selected record
// (subject, date, and the styled text; category and priority are kept on parked fields).
//
// A record is stored when a changed field or the changed text loses the focus to another control
// or window (a context menu does not count), as soon as the change is whole when it came without
// the focus (a drop from another program, a command of another window), and a new memo (no list
// row) also by a two-second timer once its text is longer than six characters while neither the
// text nor the list has the focus. Edits always go to the record the editor was loaded from, and are stored before
// anything loads another record into the editor. A failed store keeps the edits and the change
// marks; it is told once, and nothing is tried again until the user changes something.
class muistioikkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit muistioikkuna(App &app);
    ~muistioikkuna() override;

    // The window's memo file; an existing file only, set once.
    void asetaTiedosto(const QString &tiedosto);
    [[nodiscard]] QString tiedosto() const;
    // Makes the default memo file for this window and titles the window after it. A file that
    // cannot be made is told and the window closes.
    void luoUusiTietokanta();

    // A window that lists the hits of a search over several memo files stores nothing on focus loss.
    [[nodiscard]] bool onHakutulosikkuna() const;
    [[nodiscard]] static QString hakutulosOtsikko();
    // Makes this new, unshown window the list of a field search's hits: entry j of the files is
    // file j of the hits. A hit's edits go to its own file and ID only, and the window reads no
    // file of its own.
    void naytaHakutulokset(const QStringList &tiedostot, const QList<kenttahaku::Osuma> &osumat);
    // The category and priority terms of the window's file.
    [[nodiscard]] std::pair<QStringList, QStringList> termit() const;

    // Stores the record in the editor (see the class comment).
    void tallennaTietue();
    // Fills the list from the stored order and selects the given record (none for an empty ID).
    void taytaListbox(const QString &valittavaId);
    // Selects the first row of the record alone, so that the editor shows it; false when the
    // list has none. A record the editor shows already, its row alone selected, is not read again.
    bool valitseTietue(const QString &id);
    // Deletes the first selected row's record; a record that could not be deleted keeps its row.
    void poistatietueKokonaan();

    // Finding in the shown text, letter case ignored; with `kaikista` over every record that holds
    // the text, one after another. Each stores its texts in App::etsiTata and App::korvaaTahan.
    // Find selects the first hit (and replaces it with `korvaa`); FindNext the first hit from an
    // offset, then the next record's; Find_korvaajaEtsiUusi replaces the selection and selects
    // the next hit; Find_korvaaKaikki replaces every hit and leaves storing to its caller. Each
    // answers whether it found (or replaced) anything.
    bool Find(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa);
    bool FindNext(const QString &haettava, const QString &korvaava, bool kaikista, int alku, bool korvaa);
    bool Find_korvaajaEtsiUusi(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa);
    bool Find_korvaaKaikki(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa);

    // Asks for the date dialog of the selected record, offering "Muistio: " and the selected
    // text, or the subject when nothing is selected. Pending edits are stored first.
    void avaaKalenterimerkinta();

    // The selected record's text as last stored, in the system font at the memo size, neither
    // bold nor italic, wholly selected and stored at once. Pending edits are stored first, so
    // they stay. Nothing for a stored text of one character or none.
    void MuutaTekstikentanSisaltoMuotoilemattomaksiTekstiksi();
    // The settings' title-bar and invisible-character colours changed: both show at once.
    void varitMuuttuivat();
    // The appearance changed between light and dark: the text area's background and the
    // toolbar's pictures follow.
    void ModePaivitys();

    // Dragging between memo windows: a row dragged with Alt (or Ctrl, where the window manager
    // takes Alt-drags) carries "ID TAB absolute path of its file" under this private type.
    [[nodiscard]] static QString raahaustyyppi();
    [[nodiscard]] QMimeData *rivinRaahaus(const QTreeWidgetItem *item) const;
    // A drop on the list: a dragged record is copied into this window's file as the last row, no
    // row selected; dropped text becomes a new memo.
    void pudotaListaan(const QMimeData &data);
    // Text files dropped on the text replace it (RTF styled, other text plain), each as one edit
    // of the record that undo takes back. Any other file, or one that cannot be read, leaves the
    // text as it was; they are told together, once.
    void pudotaTekstiin(const QMimeData &data);

    // The shown text's selection, in characters.
    [[nodiscard]] int valinnanLoppu() const;
    [[nodiscard]] int valinnanPituus() const;
    // The text was replaced from outside: it is stored now unless it has the focus, which stores
    // it when it leaves.
    void tekstiaKorvattu();

    // Prints the selected memos, or all when none is selected, in list order, each from a new
    // page: its subject, date line, two empty lines and its styled text, in a block one inch less
    // 36 dots in from each edge of the printable area. The stored page setup is used; without
    // one the page-setup dialog comes first.
    void tulosta();
    // One row's memo laid out for printing; empty when its record cannot be read.
    void valmistaTulostettavat(int rivi, QTextDocument &tulostusvarasto);

    // Lays the window out in the list view (the list across the window above the text, with its
    // subject, date, category and priority columns) or in the record view (a column of subjects
    // left of the text). The caller sets and stores the view.
    void muodonMuutos(bool listana);

    // The status line's text for a caret position, selection length and text, in characters
    // (merkit::merkkeja: a letter beyond U+FFFF one): its four pieces joined by tilarivinErotin.
    [[nodiscard]] static QString tilarivi(int kohta, int rivi, int riveja, int valittuna, const QString &teksti);
    [[nodiscard]] static QStringList tilarivinOsat(int kohta, int rivi, int riveja, int valittuna, const QString &teksti);
    // The same for a text area and its cursor, shared with the diary.
    [[nodiscard]] static QString tilarivi(const QTextEdit &alue);
    [[nodiscard]] static QStringList tilarivinOsat(const QTextEdit &alue);
    // The same from the counts kept of the area's document, without a pass over its text.
    [[nodiscard]] static QStringList tilarivinOsat(const QTextEdit &alue, TekstinLaskut &laskut);

    // Where nobody can answer: what the close stores (the record's edits, with one more try after
    // a failure, and a dragged order) is stored.
    void storeUnanswered() override;

Q_SIGNALS:
    // A record's calendar note may have changed or gone: the calendars read the notes again.
    void muistiomerkinnatMuuttuivat();
    // Asks for a field search window with these five row captions and term lists.
    void kenttahakuPyydetty(const QStringList &otsikot, const QStringList &kategoriat, const QStringList &prioriteetit);
    // Asks for the date dialog of a record of a file, with the note offered and the stored one.
    // The record is named by its ID and mark (MuistioTietue::kirjattu).
    void kalenterimerkintaPyydetty(const QString &tiedosto, qint64 id, const QVariant &kirjattu, const QString &merkinta, const QString &tallennettu);
    // Asks for the find window, on its replace page when `korvaus`.
    void etsintaIkkunaPyydetty(bool korvaus);
    // The banner text changed where the desktop picture of the week calendar shows it.
    void tyopoytakuvaPyydetty();
    // Asks for a memo window of the file that lists it, the record selected.
    void tietueenAvausPyydetty(const QString &tiedosto, const QString &id);

protected:
    void opened() override;
    void activated() override;
    void resized() override;
    // The title bar stays on the screen; once the window has been active its place is the one
    // the next memo window opens at.
    void moveEvent(QMoveEvent *event) override;
    // Edits not stored yet are stored first; edits that cannot be stored are closed only when
    // the user says so.
    bool cancelClose() override;
    void closed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakennaOhjaimet();
    void rakennaKentat();
    void rakennaLista();
    void rakennaTeksti();
    void liitaValikot();
    bool _EditClear_Action();
    bool _EditTyhjennaKentat_Action();
    // The focused text or field has a selection that an edit command acts on.
    [[nodiscard]] bool valintaKohteena() const;
    bool _FileSulje_Action();
    bool _EditSearch_Action();
    // A drag on the list: a record or text to drop, or a row dragged out with Alt.
    bool raahausTapahtuma(QEvent *event);
    bool _PoistaMuotoilu_Action();
    void TeeToolbar();
    void ToolbarAction(const QString &tunnus);
    void poistaFokusJaValinta();
    bool _FindFind_Action();
    bool _FindReplace_Action();
    void avaaHakuosuma(QTreeWidgetItem *item);
    [[nodiscard]] bool onNykyinenRivi(const QTreeWidgetItem *item) const;
    bool _FileMemoMenuPrint_Action();
    bool _SpellingandGrammarCheckSpellingWhileTyping_Action();
    void EnableMenuItems();
    bool _FilekMemoMenuPrintSetUp_Action();
    bool _SisaltoKokonaytto_Action();
    bool _SisaltoToolbar_Action();
    bool _TyokalupalkinnakymaKoko_Action();
    bool _TyokalupalkinnakymaTekstijakuva_Action();
    bool _TyokalupalkinnakymaVainkuva_Action();
    bool _TyokalupalkinnakymaVainteksti_Action();

    void lueTiedostoPreferenssit();
    void rakennaOtsakkeet();
    // The heading strips redrawn and the headings black or white as the settings say; only when
    // the window opens.
    void varitaOtsikot();
    // The settings' heading size for the headings, the fields and the list; 0 gives each its own.
    void muutaOtsikkoTekstienKoot();
    void sijoita();
    void rakennaPalkit();
    void SplitteriTimeri_Action();
    void tallennaPalkinPaikka(const SmartSplitter *palkki);
    // The list view's controls to its horizontal bar, or the record view's to its vertical one,
    // the list and the text kept usable.
    void liitaPalkkiin(bool listana);
    // The bar of the view shown: the vertical one of the record view, the horizontal one of the
    // list view.
    [[nodiscard]] SmartSplitter *nakymanPalkki() const;
    void piirraTekstipalkki(QPainter *g);
    void vaihdaNakymaa();
    void sovitaSarakkeet();
    void tallennaKoko();
    void lueMyohemminAsetettu();
    void Listbox1_Change();
    // The memo whose edits could not be stored stays in the editor with its row chosen again
    // (none for a new memo), told once until a memo is stored again.
    void pidaMuistioAuki();
    void taytaKentat(qint64 id, const QVariant &kirjattu);
    void tyhjennaKentat();
    // The editor takes typing while it stands for a record to store it in.
    void asetaMuokattavuus();
    // The record the editor was loaded from is gone from its file, its edits not stored: the memo
    // as the editor holds it is stored in that file as a new memo, and its rows stand for that
    // one, so that its words are never nowhere, at any ending. Told once until a memo is stored
    // or another loaded.
    void tallennaUutena(const platform::Date &aika);
    // What became of the memo's store, told once until it is over, naming the file.
    void kerro(platform::dialogs::TellOnce &kerran, QStringView otsikko, QStringView selitys);
    // Another window deleted a record of the file: its rows go; the editor, when it shows the
    // record without edits, empties.
    void muistioPoistettu(const QString &tiedosto, qint64 id, const QVariant &kirjattu);
    // Another window stored a record of a file: its rows show what is stored, and so does the
    // editor where it shows the record (naytaTallennettu). `tallennettu`, where given, is the
    // record as that window just wrote and read it back, its text and the text's mark among it,
    // which is then not read again; `rtf`, where given, is its styled text as written before its
    // stored layers (muistiomuodot::tallennettavaTeksti(rtf)), read without taking them off.
    void muistioTallennettu(
        const QString &tiedosto, qint64 id, const QVariant &kirjattu, const MuistioTietue *tallennettu = nullptr, QByteArrayView rtf = {});
    // The record as stored in the fields the user has not changed, their marks taken with them.
    void naytaKentat(const MuistioTietue &tietue);
    // The same, and the text when it holds no edits, its caret kept.
    void naytaTallennettu(const MuistioTietue &tietue, QByteArrayView rtf = {});
    // What a store took in of another's since the record was read: the other's lines after the
    // text's own, and the fields (by number) that hold both values.
    struct Yhdistetty {
        bool teksti = false;
        QList<int> kentat;
    };
    // A field or the text was stored by another window or program since it was read, and the
    // write refused: each changed field stored since takes the other's value beside the user's
    // (store::yhdistaKentta), the text with words of its own takes in the other's lines
    // (store::lisaaToisenRivit), and what the user left shows what is stored, with nothing of it
    // left to write in `muutokset`. False when the record is gone.
    bool otaToisen(MuistioMuutokset &muutokset, Yhdistetty &yhdistetty);
    void kerroMuistioMuutettu(const Yhdistetty &yhdistetty);
    // The date field shows a record's stored date.
    void naytaPaiva(const QString &paiva);
    void nollaaMuutostiedot();
    [[nodiscard]] bool onMuutoksia() const;
    // Stores edits not stored yet, trying again after a failure; true when they stay unstored.
    bool tallennaViela();
    void muutettu();
    // A change counts however it came: typed, dropped from another program, pasted with the middle
    // button, made by a command or a spelling suggestion, undone. One that came while its control
    // had no focus (a drop, a command of another window) has no focus loss to store it: it is
    // stored as soon as the event loop is back.
    void tallennaIlmanFokusta(bool fokuksella);
    void Timer_tekstitutka_Action();
    // The status line counted at once, after a whole record was read into the text.
    void paivitaTilarivi();
    void paivitaLukema();
    // The selected row nearest the top of the list, whatever order the rows were selected in;
    // none when no row is selected. The editor and the counter show this one.
    [[nodiscard]] QTreeWidgetItem *alinValittu() const;
    void tallennaJarjestys();
    [[nodiscard]] QStringList listanIdt() const;
    QTreeWidgetItem *lisaaRivi(const MuistioListarivi &rivi);
    // In the characters [alku, loppu) of the text.
    void korjaaPystysarkaimet(int alku, int loppu);
    // Stores the editor's memo as a new record of the file (a subject made from the text where it
    // has none), which the editor then stands for; none when there is nothing to store or the
    // store failed.
    std::optional<qint64> lisaaEditorista(const platform::Date &aika);
    bool lisaaUusi(const platform::Date &aika);
    bool _FindFindAgain_Action();
    bool _FindReplaceAndFind_Action();
    void FindKaikistaTietueista(const QString &haettava);
    // False when the last hit record is shown already.
    bool tietueAskel(const QString &haettava);
    void naytaOsuma(qsizetype kohta, const QString &haettava, const QString &korvaava, bool korvaa);
    // Scrolls the text so that the line holding the character at `kohta` is its top line.
    void vieritaYlimmaksi(int kohta);
    void muistaTekstit(const QString &haettava, const QString &korvaava);

    // The file a row's record is in: a search results row's own, else the window's.
    [[nodiscard]] QString rivinTiedosto(const QTreeWidgetItem *item) const;

    // The files of a search results window's hits, by the index each row keeps.
    QStringList haku_dbTiedostot;
    bool m_hakutulokset = false;
    // The hits of the last search over all records, and the one shown last.
    QList<HakuTietoLuokka> haetutTekstit;
    int haetutVuorossa = 0;

    App &m_app;
    Muistiotietokanta m_kanta;

    std::array<bool, 4> kentallaFocus {};
    bool tekstikentallaFocus = false;
    std::array<bool, 4> kenttaaMuutettu {};
    bool tekstikenttaaMuutettu = false;
    bool jarjestystaMuutettu = false;
    // The list holds the stored order: until it has been read, no order of the window's is stored
    // over it.
    bool jarjestysLuettu = false;
    bool listbox1Focus = false;
    bool ensimmainenListboxtayttoTehty = false;
    bool avattuKokonaan = false;
    // The list view; else the record view.
    bool tekstikenttaLeveaksi = false;
    // The stored bar positions, 0 for none.
    qint64 splitteri1 = 0;
    qint64 splitteri2 = 0;
    // The record the editor was loaded from, by its ID and mark; none for a new memo.
    std::optional<qint64> m_nykyinen;
    QVariant m_nykyinenKirjattu;
    // Its text as read or last stored, by which its write finds it still stored, and as the
    // editor showed it then: what the user's edits and another's are told apart by.
    LuettuTeksti m_luettuTeksti;
    QString m_pohjaTeksti;
    // The same for the subject, category and priority (fields 0, 2 and 3; 1 is the date, never
    // written).
    LuetutKentat m_luetutKentat;
    std::array<QString, 4> m_pohjaKentat;
    // The record the editor stands for could not be read: nothing of it is shown, and what was
    // typed would be stored over it.
    bool m_lukematta = false;
    // A store failed; nothing is tried again until the user changes something or chooses another
    // memo.
    bool m_tallennusEpaonnistui = false;
    platform::dialogs::TellOnce m_pysyyAuki;
    platform::dialogs::TellOnce m_poissa;
    platform::dialogs::TellOnce m_muutettu;
    // Code fills the controls: their change signals mark nothing.
    bool m_taytetaan = false;
    // What the changes told since the text was last looked through put in, as [first, second).
    static constexpr std::pair<int, int> eiLisattya {std::numeric_limits<int>::max(), 0};
    std::pair<int, int> m_lisattyAlue = eiLisattya;

    QTreeWidget *Listbox1 = nullptr;
    platform::ColumnShares *m_sarakkeet = nullptr;
    std::array<QLineEdit *, 4> kentta {};
    QTextEdit *tekstikentta = nullptr;
    std::array<QLabel *, 2> lukema {};
    Tilarivi *m_tilarivi = nullptr;
    // The headings of the subject, the date, the text and the list.
    std::array<QLabel *, 4> Otsikko {};
    // The heading strips: above the subject and date, and above the list and the text.
    std::array<QWidget *, 2> kangas {};
    // The fonts the headings, fields and list are made with, for heading size 0.
    QList<std::pair<QWidget *, QFont>> m_omatFontit;
    SmartSplitter *SmartSplitter1 = nullptr;
    SmartSplitter *SmartSplitter2 = nullptr;
    QTimer *SplitteriTimeri = nullptr;
    // Stores the window's size in its file once a resize has settled.
    QTimer *m_kokoAjastin = nullptr;
    QTimer *Timer_tekstitutka = nullptr;
    QTimer *m_tallennusPian = nullptr;
    platform::Toolbar *tp = nullptr;
    Tekstikomennot *m_tekstikomennot = nullptr;
    QPoint m_raahausAlku;
    // The viewports that take drags and drops, compared by address only.
    QWidget *m_listanAlusta = nullptr;
    QWidget *m_tekstinAlusta = nullptr;
};
