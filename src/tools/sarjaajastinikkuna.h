#pragma once

#include "platform/dialogs.h"
#include "platform/window.h"
#include "tools/sarjaajastus.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class App;
class AjanEsitysIkkuna;
class QScrollBar;
class QTimer;
class TapahtumaKohde;
namespace platform
{
class Toolbar;
}

// A series timer: timed steps stacked top to bottom, each with its length, a text spoken as it
// starts and a sound at its end, run one after another from the toolbar; series are saved by
// name in the series database, exported to a file and read back from one dropped on the window.
// Any number may be open, each with its own steps, run and large display.
//
// A series not saved since it was opened, read or saved is asked about at the close, which saves
// it through the save sheet; where nobody can answer it is saved under a name of its own, which
// the next start tells. The clear command drops it, as its user asked.
//
// The run itself is a sarjaajastus::Ajo on the steady clock; the window keeps it told of every
// change to the steps, and the toolbar's captions and the step displays follow its state.
class SarjaAjastinIkkuna : public platform::Window
{
    Q_OBJECT
public:
    explicit SarjaAjastinIkkuna(App &app);
    ~SarjaAjastinIkkuna() override;

    [[nodiscard]] App &app() const
    {
        return m_app;
    }
    // The steps, top first: the run order, the numbering and the stored order.
    [[nodiscard]] const QList<TapahtumaKohde *> &IkkunaLista() const
    {
        return m_askeleet;
    }
    [[nodiscard]] QList<sarjaajastus::Askel> sarja() const;
    [[nodiscard]] const sarjaajastus::Ajo &ajo() const
    {
        return m_ajo;
    }
    // The run position: 0 while idle, the counting step's number during a run.
    [[nodiscard]] qint64 SeuraavaAika() const
    {
        return m_ajo.seuraava();
    }
    [[nodiscard]] platform::Toolbar *tv() const
    {
        return m_tv;
    }
    [[nodiscard]] AjanEsitysIkkuna *KohdeAjanEsitysIkkuna() const;
    [[nodiscard]] QScrollBar *ScrollBarPysty() const
    {
        return m_rullaus;
    }
    [[nodiscard]] QString TallennetunAjastusRyhmanNimi() const
    {
        return m_nimi;
    }
    [[nodiscard]] qint64 TallennetunAjastusRyhmanID() const
    {
        return m_id;
    }
    // The open dialog's choice: the saved series' row and name, before its steps are placed.
    void asetaTallennettu(qint64 id, const QString &nimi);

    int ViimeksiValittuAani = 0; // the end sound chosen last in this window
    bool TuodaanTiedostosta = false; // a stored series is being placed: the sound rows play nothing

    // The step list.
    void LisaaTapahtumakohde();
    void JarjestaListaUudelleen();
    // A step's minus button: the only step is emptied, any other removed.
    void poistaAskel(TapahtumaKohde *askel);
    // A step's length changed: the run and the large display take the new length.
    void askelMuuttui(TapahtumaKohde *askel);
    // The Tab hop from a step's last field to the next step's first, or back.
    void SeuraavaTapahtumaKohde(TapahtumaKohde *askel, bool taakse);
    [[nodiscard]] qint64 MaksimiaikaYhteensa() const;

    // Stored series and files.
    void SijoitaAvattuSarjaAjastusRyhma(const QList<sarjaajastus::Askel> &askeleet);
    // The same from the series text, a record that cannot be read leaving its step empty.
    void SijoitaAvattuSarjaAjastusRyhma(const QString &sarjaTeksti);
    void PoistaJaTyhjenna();
    // A save or a delete of a stored series that the database did not take is told once, until
    // one is stored again; the sheet that asked stays open.
    void sarjaTallessa(bool tallessa);
    // A duration still being typed is taken, as its field's leaving takes it: what is stored or
    // exported of a step holds it.
    void otaKirjoitettuKesto();
    // The save sheet stored the steps in the row `id` under the name: the window stands for that
    // series now, as for one opened, and its title shows the name.
    void tallennettiin(qint64 id, const QString &nimi);
    // Where nobody can answer: such steps are saved under sarjaajastus::nimiVastaamatta, told in a
    // notice that the next start shows.
    void storeUnanswered() override;
    void ImportAjastusSarja(const QString &tiedosto);
    void ExportAjastusSarja();

    // The run: starts from the step `alkaen` (the next one with a length), as the toolbar's start
    // does from the first and the context menu from the row clicked.
    void kaynnistaSarja(int alkaen);
    // The toolbar's commands by item identifier.
    void ToolbarAction(const QString &tunnus);
    // Builds the toolbar again (the appearance changed); its start and pause items show the run.
    void ModePaivitys();
    void TarkistaScrollbarTila();
    // One look at the clock, every 100 ms during a run: the counting step shows its seconds, or
    // ends with its sound and hands over to the next.
    void Timer1_Action();

    // The context menu's items at a point of the content area: export, and start from the step
    // there while no series runs.
    [[nodiscard]] QStringList kontekstivalikko(int y);
    void kontekstivalinta(const QString &kohta);

    // Puts a fresh window in this one's place: its position, and a new large display where this
    // one had one. The caller closes this window.
    void siirraPaikka(SarjaAjastinIkkuna *uusi) const;
    // Opens the large display; a display already open only comes to the front.
    void avaaNaytto();
    // The large display closed by the user.
    void naytonSulku();

    // The base canvas's mouse, in its coordinates: a press, the drag that follows it (a copy
    // while the copy key is held) and its release, which moves or copies the pressed step.
    void PohjaKangas_MouseDown(int y);
    void PohjaKangas_MouseDrag(int y, bool kopio);
    void PohjaKangas_MouseUp(bool kopio);
    void PohjaKangas_MouseWheel(int deltaY);
    // The desktop's copy key for a drag, Ctrl: window managers take Alt-drag for moving windows.
    static constexpr Qt::KeyboardModifier kopioNappain = Qt::ControlModifier;
    // The keyboard's modifiers as the drag and its release read them, for tests; unset, the
    // drag reads its events' and the release asks the keyboard.
    std::function<Qt::KeyboardModifiers()> nappaimet;

Q_SIGNALS:
    // File > New: another window.
    void uusiIkkunaPyydetty();
    // The toolbar's clear item: a fresh window in this one's place (siirraPaikka), then this closes.
    void korvaavaIkkunaPyydetty(SarjaAjastinIkkuna *vanha);

protected:
    void opened() override;
    bool cancelClose() override;
    void closed() override;
    void resized() override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Steps that hold something and are not as last opened, read or saved, a duration still
    // being typed taken.
    [[nodiscard]] bool tallentamaton();
    void liitaValikot();
    void EnableMenuItems();
    void TeeToolbar();
    void paivitaPainikkeet();
    void asetaKorkeus();
    [[nodiscard]] int vapaaKorkeus() const;
    void rullaa(int arvo);
    [[nodiscard]] TapahtumaKohde *uusiAskel();
    // Replaces the steps by `maara` new ones, `tayta` filling each by its index.
    void sijoitaSarja(qsizetype maara, const std::function<void(TapahtumaKohde *, qsizetype)> &tayta);
    [[nodiscard]] int indeksi(const TapahtumaKohde *askel) const;
    void synkronoiAjo();
    // The seconds of the steps above the one at `indeksi`.
    [[nodiscard]] qint64 pituudetEnnen(int indeksi) const;
    void alkoi(int i);
    void paattyi(int i);
    void sarjaPaattyi();
    void pysayta();
    void keskeyta();
    void jatka();

    void nollaaMerkit();

    App &m_app;
    sarjaajastus::Ajo m_ajo;
    QList<TapahtumaKohde *> m_askeleet;
    QWidget *PohjaKangas = nullptr;
    QScrollBar *m_rullaus = nullptr;
    QTimer *m_tikitys = nullptr; // the counting step's look at the clock, every 100 ms
    platform::Toolbar *m_tv = nullptr;
    QPointer<AjanEsitysIkkuna> m_naytto;
    platform::dialogs::TellOnce m_eiTallessa;
    // The steps as last opened, read or saved; a new window's one empty step.
    QList<sarjaajastus::Askel> m_tallessa;
    // The clear command closes the window: what it holds goes without a question.
    bool m_hylataan = false;
    QString m_nimi;
    qint64 m_id = 0;
    qint64 m_ensimmainenAloitusMs = 0; // the steady clock when the present run began
    int m_korkeus = 0; // the content's height, which follows the list
    bool m_sovitetaan = false;
    int m_rullausMaksimi = 0; // may be below 0 when the window stayed taller than the list
    int RullausarvoEnnenPoistoa = 0;
    int HiiriAlasY = 0;
    int SiirtoY = 0;
    bool RaahausLiikeMenossa = false;
    bool m_osoitinAsetettu = false; // the drag's cursor is in force
    int KlikattuY = 0;
};
