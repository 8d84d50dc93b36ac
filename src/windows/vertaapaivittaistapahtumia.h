#pragma once

#include "platform/window.h"

#include <QString>

#include <array>

class App;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class Vertailumalli;

// The compare window of event files: the daily event store file and any further file of its form
// in one date-ordered list (vertailumalli.h), where an entry that two files share shows as two
// adjacent equal rows, the first dark red and unmarked. The user marks, weeds and edits rows and
// saves the marked ones (all when none is) as the store, through the store so that every calendar
// follows, or into a file of their choice. At most one is open.
//
// A save into the store writes only what the saved rows change of the store file as the window
// read it (vertailurivit::varastonMuutokset): a date the rows leave as they were keeps its record
// byte for byte, and what another part stored meanwhile stays. Cells changed in the fields since
// the last save are asked about before the window closes (stored as the store save stores the
// rows, left, or kept in the window), and stored so where nobody can answer. After a save that
// the file did not take (the store's or the one chosen), the close asks before the rows go.
class vertaaPaivittaisTapahtumia : public platform::Window
{
    Q_OBJECT

public:
    explicit vertaaPaivittaisTapahtumia(App &app, QWidget *parent = nullptr);
    ~vertaaPaivittaisTapahtumia() override;

    // Appends the rows of a store file, then sorts and marks the whole list. A file that cannot be
    // read is said in Finnish when `kerro`, and the list stays as it was.
    void lueTiedostoListalle(const QString &polku, bool kerro = true);
    void tyhjennaLista();
    void merkitseKaikki(bool merkitty);
    void poistaMerkitsemattomat();
    // Asks, then saves the marked rows, or all when none is marked: into the store when
    // `varastoon`, else into a file chosen in a save dialog.
    void tallennaLista(bool varastoon);
    void muutaKentatEditoitaviksi(bool editoitavia);
    // Where nobody can answer: cells changed in the fields, and a store save its file did not
    // take, go into the store as the store save puts them.
    void storeUnanswered() override;

protected:
    void opened() override;
    void activated() override;
    bool cancelClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakennaLista();
    void rakennaKentat();
    void rakennaPainikkeet();
    void rekisteroiValikot();
    void valitseJaLue();
    // The store text of the rows a save takes: the marked ones, or all when none is marked.
    [[nodiscard]] QString tallennettavat() const;
    void tallennaTiedosto(const QString &teksti, bool varastoon);
    void tallennaVarastoon(const QString &teksti);
    void naytaTietoKentilla(int rivi);
    // The fields take typing while editing is on and a row is chosen.
    void asetaKenttienKirjoitettavuus();
    void tiedotkentta_TextChange(int kentta);
    [[nodiscard]] int valittuRivi() const;
    void EnableMenuItems();

    bool ArkistoLueTiedosto_Action();
    bool ArkistoTallennamerkityttapahtumatiedostoksi_Action();
    bool ArkistoTallennaNimella_Action();
    bool FileSulje_Action();
    bool TyokalutPoistaMerkitsemattomat_Action();
    bool TyokalutMerkitseKaikki_Action();
    bool TyokalutPoistaKaikistaMerkinnat_Action();
    bool TyokalutTyhjennaLista_Action();
    bool TyokalutMuokkaaKenttia_Action();

    App &m_app;
    Vertailumalli *m_malli = nullptr;
    // The store text as the window read it or last saved it there, as vertailurivit::muotoile
    // gives it.
    QString m_pohja;
    // The file the last save could not write, or empty: the rows saved live in this window (and,
    // for the store's file, in the store's memory until the quit).
    QString m_tallentamatta;
    bool kentatOvatEditoitavia = false;
    // Set while the fields are filled from a row: showing a row never writes it.
    bool m_taytetaan = false;
    // The cell the last field shows (vertailurivit::Solu): the description of a row with a start,
    // else the message, as the row stood when it was shown.
    int m_kuvauksenSolu = 0;

    QTreeView *ListBox1 = nullptr;
    std::array<QPlainTextEdit *, 5> tiedotkentta {};
    std::array<QLabel *, 5> ohjeTeksti {};
    std::array<QPushButton *, 7> PushButton {};
};
