// The application's menu commands and their enabling, and the opening of windows by class.

#include "app/aboutikkuna.h"
#include "app/myapplicationdelegate.h"
#include "app/ohjelma.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/launch.h"
#include "platform/window.h"
#include "text/catalog.h"
#include "ui/ikkunatila.h"
#include "ui/menubar12.h"
#include "windows/etsipaivittaistapahtumaikkuna.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{

// The handler built in rekisteroiIkkunaKomennot branches on this value and tests for every value
// but KaytaTaiAvaa, which is its final else. A value added here without a branch there would
// therefore behave as KaytaTaiAvaa.
enum class Tapa {
    UusiAina, // a new window at each choice
    KaytaTaiAvaa, // the first open window of the class, else a new one
    Muistio, // Ohjelma::AvaaMuistioIkkuna
    Paivakirja, // Ohjelma::AvaaPaivakirjaIkkuna
};

// The commands that open a window of another part of the program.
struct IkkunaKomento {
    // The views in this struct point at string literals, which live as long as the program, so a
    // row can be constexpr and be copied into a handler without copying text.
    QStringView kohta;
    // Decides whether the command is registered at all: without a factory for this class the row
    // is skipped. For Muistio and Paivakirja that is its sole use, since those methods open the
    // window themselves.
    Ikkunalaji laji;
    Tapa tapa;
    bool tulos; // what the handler returns: false leaves the item to the platform too
    // The object name of a QLineEdit in the new window. It is read just for UusiAina; a name given
    // to a row with another Tapa has no effect, and an empty one means that nothing is filled in.
    QStringView kentta; // a date field that starts from today
};

// One row gives one menu handler. For example, MuokkausAvaaPaivastaPaivaan makes a new
// PaivastaPaivaanIkkuna at each choice, writes today's date into its field paiva0, shows it and
// returns true.
constexpr std::array ikkunaKomennot = {
    IkkunaKomento {u"ArkistoTulostaKalenteriSivuja", Ikkunalaji::WindowRVAkalenterisivuntulostus, Tapa::UusiAina, true, u"TextFieldAlkupaiva"},
    IkkunaKomento {u"ArkistoTulostakuukausikalenteriVA42PA5", Ikkunalaji::WindowEtusivunKuva, Tapa::UusiAina, true, u"TextFieldPaivays"},
    IkkunaKomento {u"ArkistoTulostakuukaudenviikkokalenteriaukeamat", Ikkunalaji::WindowRVAKuukaudenViikkokalenteriAukeamat, Tapa::UusiAina, true, {}},
    IkkunaKomento {u"ArkistoglobaalitTulostaVizudazaVirovavU5viikkosivutPaivatVierekkain",
        Ikkunalaji::WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako,
        Tapa::UusiAina,
        true,
        {}},
    IkkunaKomento {u"IkkunatEtsiPaivittaisTapahtuma", Ikkunalaji::EtsiPaivittaisTapahtumaIkkuna, Tapa::KaytaTaiAvaa, true, {}},
    IkkunaKomento {u"MuokkausHaeliputuspaivalista", Ikkunalaji::juhlapaivalistaikkuna, Tapa::KaytaTaiAvaa, false, {}},
    IkkunaKomento {u"MuokkausAvaaPaivastaPaivaan", Ikkunalaji::PaivastaPaivaanIkkuna, Tapa::UusiAina, true, u"paiva0"},
    IkkunaKomento {u"MuokkausVertaaPaivittaisia", Ikkunalaji::vertaaPaivittaisTapahtumia, Tapa::KaytaTaiAvaa, false, {}},
    IkkunaKomento {u"MuokkausAsetukset", Ikkunalaji::asetukset, Tapa::KaytaTaiAvaa, false, {}},
    IkkunaKomento {u"Ikkunatvuosi", Ikkunalaji::Vuosikalenteri2, Tapa::KaytaTaiAvaa, true, {}},
    IkkunaKomento {u"Ikkunatmerkkipaivat", Ikkunalaji::merkkipaivat, Tapa::KaytaTaiAvaa, true, {}},
    IkkunaKomento {u"IkkunaTehtavalista", Ikkunalaji::ToDoWindow, Tapa::KaytaTaiAvaa, true, {}},
    // A new stopwatch at each choice; the window numbers itself (App::uusiZidoziv).
    IkkunaKomento {u"IkkunaKello", Ikkunalaji::aikalaskuriikkuna, Tapa::UusiAina, true, {}},
    IkkunaKomento {u"SiirrySarjaajastin", Ikkunalaji::SarjaAjastinIkkuna, Tapa::UusiAina, true, {}},
    IkkunaKomento {u"IkkunaSeinakalenteri", Ikkunalaji::seinakalenteriIkkuna, Tapa::KaytaTaiAvaa, true, {}},
    IkkunaKomento {u"IkkunaKuvallinenkuukausikalenteri", Ikkunalaji::seinakuvakalenteriIkkuna, Tapa::KaytaTaiAvaa, true, {}},
    // The memo window on the memo file (App::AvaaMuistioIkkuna).
    IkkunaKomento {u"IkkunatOVmemo", Ikkunalaji::muistioikkuna, Tapa::Muistio, false, {}},
    IkkunaKomento {u"IkkunatMenuClock", Ikkunalaji::KelloWindow, Tapa::KaytaTaiAvaa, true, {}},
    IkkunaKomento {u"IkkunatSalasanageneraattori", Ikkunalaji::SSGikkuna, Tapa::UusiAina, true, {}},
    // The diary window on the diary database (App::AvaaPaivakirjaIkkuna).
    IkkunaKomento {u"SiirryPaivakirja", Ikkunalaji::PaivakirjaIkkuna, Tapa::Paivakirja, true, {}},
    IkkunaKomento {u"SiirryKuluvanAjanSeuranta", Ikkunalaji::WindowAjanSeuranta, Tapa::UusiAina, true, {}},
    IkkunaKomento {u"OhjelmanAjastusKaynnistys", Ikkunalaji::WindowOhjelmienAjastusKaynnistys, Tapa::UusiAina, true, {}},
    IkkunaKomento {u"SiirryTavoiteseuranta", Ikkunalaji::WindowTavoiteSeuranta, Tapa::UusiAina, true, {}},
};

// The Edit menu's transfers into the desktop's calendar: the question asked and the months.
struct SiirtoKomento {
    QStringView kohta;
    // A catalog key, not the text itself. It is looked up when the command is chosen, so the
    // question follows the catalog as it stands at that moment.
    QStringView kysymys;
    qint64 kuukaudet;
};

// All rows open the same window class and differ in question and length alone, so a single factory
// check in rekisteroiIkkunaKomennot covers the whole table.
constexpr std::array siirtoKomennot = {
    SiirtoKomento {u"SiirratapahtumatiCalohjelmaankuukausi", u"globaalitTermit.Kopioidaanko_kuukauden_t", 1},
    SiirtoKomento {u"SiirratapahtumatiCalohjelmaanKolmeKuukautta", u"globaalitTermit.Kopioidaanko_kolmen_kuuk", 3},
    SiirtoKomento {u"SiirratapahtumatiCalohjelmaanPuoliVuotta", u"globaalitTermit.Kopioidaanko_puolen_vuod", 6},
    SiirtoKomento {u"SiirratapahtumatiCalohjelmaanYhdeksan_kuukauden", u"globaalitTermit.Kopioidaanko_yhdeksan_ku", 9},
    SiirtoKomento {u"SiirratapahtumatiCalohjelmaanVuodentapahtumat", u"globaalitTermit.Kopioidaanko_vuoden_tapa", 12},
};

// The items that the enabling pass enables, as far as they are answered.
QStringList kaytettavat()
{
    // Names may be listed here before anything answers them: Event_EnableMenuItems asks the
    // handlers about each one and leaves the unanswered ones as they are.
    return QStringList {u"IkkunatViikko"_s, u"IkkunatYksi"_s, u"AppleOhjelmasta"_s, u"IkkunatEtsiNimiPaiva"_s, u"IkkunaEtsiviikonpaiva"_s}
    + MenuBar12::ikkunaKomennot();
}

constexpr Ikkunalaji paivyri = Ikkunalaji::PaivyriKalenteriIkkuna;
constexpr Ikkunalaji viikkokalenteri = Ikkunalaji::IsoKalenteriIkkuna;

// Closes every open window, the backmost first.
void suljeKaikkiIkkunat()
{
    // The list is taken once, before the first close, so windows that leave the set of open
    // windows during the loop do not disturb the iteration.
    const auto ikkunat = platform::Window::openWindows();
    for (auto it = ikkunat.crbegin(); it != ikkunat.crend(); ++it) {
        (*it)->close();
    }
}

} // namespace

// Windows by class ------------------------------------------------------------------------------

void Ohjelma::nayta(QWidget *ikkuna)
{
    // Has to stay a static member: the handlers in rekisteroiIkkunaKomennot call it without
    // capturing this.
    tuoEteen(ikkuna);
}

// Unlike kaytaTaiAvaa, this goes on after the first match and brings forward every open window of
// the class. The result tells whether there was one; nothing is opened here.
bool Ohjelma::naytaAvoimet(Ikkunalaji laji)
{
    bool loytyi = false;
    const auto ikkunat = platform::Window::openWindows();
    for (platform::Window *ikkuna : ikkunat) {
        if (onLajia(ikkuna, laji)) {
            nayta(ikkuna);
            loytyi = true;
        }
    }
    return loytyi;
}

void Ohjelma::asetaIkkunatehdas(Ikkunalaji laji, Ikkunatehdas tehdas)
{
    // Replaces an earlier factory of the same class. Before the first registration it is enough to
    // store it, as rekisteroiValikot will find it.
    m_tehtaat.insert(laji, std::move(tehdas));
    // A factory that arrives after registration runs the registration again, because the commands
    // of its window were skipped while it was missing.
    if (m_valikotRekisteroity) {
        rekisteroiValikot();
    }
}

bool Ohjelma::onkoTehdas(Ikkunalaji laji) const
{
    // A class that was never set and one set to an empty factory both give false, since value()
    // returns an empty factory for a missing key.
    return bool(m_tehtaat.value(laji));
}

// Makes the window without showing it, so that the caller can still fill in fields or choose a
// page. Gives null when the class has no factory.
platform::Window *Ohjelma::uusiIkkuna(Ikkunalaji laji)
{
    // Held as a copy, so the factory being run stays valid even if the window's construction
    // changes m_tehtaat.
    const Ikkunatehdas tehdas = m_tehtaat.value(laji);
    return tehdas ? tehdas() : nullptr;
}

platform::Window *Ohjelma::avaaUusi(Ikkunalaji laji)
{
    platform::Window *ikkuna = uusiIkkuna(laji);
    nayta(ikkuna);
    return ikkuna;
}

// The first match in the list's order wins, and further windows of the class are left where they
// are. The list can hold hidden windows too, so a hidden one is reused rather than doubled.
platform::Window *Ohjelma::kaytaTaiAvaa(Ikkunalaji laji)
{
    const auto ikkunat = platform::Window::openWindows();
    for (platform::Window *ikkuna : ikkunat) {
        if (onLajia(ikkuna, laji)) {
            nayta(ikkuna);
            return ikkuna;
        }
    }
    return avaaUusi(laji);
}

Qt::KeyboardModifiers Ohjelma::nykyisetNappaimet() const
{
    // A function set in nappaimet takes precedence over the keyboard. Otherwise the keys are asked
    // from the system at this moment, not taken from the last event Qt delivered, so a key pressed
    // or released since then counts.
    return nappaimet ? nappaimet() : QGuiApplication::queryKeyboardModifiers();
}

// Transfer into the desktop's calendar -----------------------------------------------------------

EtsiPaivittaisTapahtumaIkkuna *Ohjelma::avaaSiirto(const QString &kysymys, qint64 kuukaudet, bool automaattinen)
{
    // The cast gives null both when there is no factory and when the factory makes some other
    // class, and callers must expect a null result.
    auto *ikkuna = qobject_cast<EtsiPaivittaisTapahtumaIkkuna *>(uusiIkkuna(Ikkunalaji::EtsiPaivittaisTapahtumaIkkuna));
    if (!ikkuna) {
        return nullptr;
    }
    // The page is set up before the window is shown, so it comes up with the question and the
    // number of months already in place.
    ikkuna->naytaSiirtosivu(kysymys, kuukaudet, automaattinen);
    nayta(ikkuna);
    return ikkuna;
}

void Ohjelma::SiirratapahtumatiCalohjelmaanAutomaattisesti()
{
    // While a window is held here a second call does nothing. The transfers chosen from the menu
    // go straight to avaaSiirto and neither look at this member nor set it.
    if (m_automaattinenSiirto) {
        return;
    }
    // The number of months comes from the settings and the question is empty. The member is
    // assigned before the transfer starts, so a call that arrives during the transfer already
    // finds it set.
    m_automaattinenSiirto = avaaSiirto(QString(), m_app.iCal_siirto_siirtomaara, true);
    if (m_automaattinenSiirto) {
        m_automaattinenSiirto->AloitaSiirto_iCaliin();
    }
}

// Registering -----------------------------------------------------------------------------------

void Ohjelma::rekisteroiValikot()
{
    // Set for good at the first registration; from then on asetaIkkunatehdas registers again with
    // each new factory.
    m_valikotRekisteroity = true;
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().applicationHandlers();
    // The bar outlives a program object in tests: a handler of one that is gone does nothing.
    const QPointer<Ohjelma> tama(this);
    // These commands need no window factory, so they are registered unconditionally, unlike those
    // that follow.
    kasittelijat.addCommands(this,
        {
            {u"FileQuit", &Ohjelma::FileQuit_Action},
            {u"AppleOhjelmasta", &Ohjelma::AppleOhjelmasta_Action},
            {u"OmppuTarkUudetVersiot", &Ohjelma::OmppuTarkUudetVersiot_Action},
            {u"OhjeetOrvelianohjeet", &Ohjelma::OhjeetOrvelianohjeet_Action},
            {u"OhjeetUutta", &Ohjelma::OhjeetUutta_Action},
            {u"OhjeetwebSivulle", &Ohjelma::OhjeetwebSivulle_Action},
            {u"OhjeetPalautetta", &Ohjelma::OhjeetPalautetta_Action},
        });
    rekisteroiIkkunaKomennot();
    rekisteroiIlmoitusalueenIkkunat();
}

void Ohjelma::rekisteroiIkkunaKomennot()
{
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().applicationHandlers();
    const QPointer<Ohjelma> tama(this);
    // Adds a single command under one name, so that each can have its own condition below. A name
    // that is not added has no handler, and that is what Event_EnableMenuItems tests with
    // handles().
    const auto lisaa = [this, &kasittelijat](const QString &kohta, bool (Ohjelma::*kasittelija)()) {
        kasittelijat.addCommands(this, {{kohta, kasittelija}});
    };
    // Commands of windows that are part of the program; the others stay disabled.
    if (onkoTehdas(paivyri) || onkoTehdas(viikkokalenteri)) {
        lisaa(u"ArkistoUusi"_s, &Ohjelma::ArkistoUusi_Action);
    }
    if (onkoTehdas(paivyri)) {
        lisaa(u"IkkunatYksi"_s, &Ohjelma::IkkunatYksi_Action);
    }
    if (onkoTehdas(viikkokalenteri)) {
        lisaa(u"IkkunatViikko"_s, &Ohjelma::IkkunatViikko_Action);
    }
    // One factory covers both commands, as the name day finder and the weekday finder are the same
    // class told apart by title.
    if (onkoTehdas(Ikkunalaji::EtsiNimiPaiva)) {
        lisaa(u"IkkunatEtsiNimiPaiva"_s, &Ohjelma::IkkunatEtsiNimiPaiva_Action);
        lisaa(u"IkkunaEtsiviikonpaiva"_s, &Ohjelma::IkkunaEtsiviikonpaiva_Action);
    }
    for (const IkkunaKomento &komento : ikkunaKomennot) {
        if (!onkoTehdas(komento.laji)) {
            continue;
        }
        // The row is captured by value, and the program through a QPointer that turns null when
        // the object is destroyed. The handler therefore depends neither on the loop variable nor
        // on the object's lifetime.
        kasittelijat.add(komento.kohta.toString(), [tama, komento] {
            if (!tama) {
                return false;
            }
            platform::Window *ikkuna = nullptr;
            if (komento.tapa == Tapa::UusiAina) {
                // Made hidden with uusiIkkuna instead of avaaUusi, so that the date is in the
                // field before the window appears.
                ikkuna = tama->uusiIkkuna(komento.laji);
                // The first date field starts from today, as the program's short date.
                if (ikkuna && !komento.kentta.isEmpty()) {
                    // Searched by both type and object name. If the window has no such QLineEdit,
                    // it simply opens with its own contents.
                    if (auto *kentta = ikkuna->findChild<QLineEdit *>(komento.kentta.toString())) {
                        kentta->setText(platform::Date::now().shortDate());
                    }
                }
                nayta(ikkuna);
            } else if (komento.tapa == Tapa::Muistio) {
                // The memo and the diary go through their own methods rather than the bare
                // factory, since these also deal with the file or database behind the window.
                tama->AvaaMuistioIkkuna();
            } else if (komento.tapa == Tapa::Paivakirja) {
                tama->AvaaPaivakirjaIkkuna();
            } else {
                tama->kaytaTaiAvaa(komento.laji);
            }
            // The answer is fixed by the table and does not depend on whether a window was reused,
            // opened or not made.
            return komento.tulos;
        });
    }
    if (onkoTehdas(Ikkunalaji::EtsiPaivittaisTapahtumaIkkuna)) {
        for (const SiirtoKomento &komento : siirtoKomennot) {
            kasittelijat.add(komento.kohta.toString(), [tama, komento] {
                // False when the program object is gone or avaaSiirto made no window, true
                // otherwise. The last argument marks the transfer as one the user asked for.
                return tama && tama->avaaSiirto(text::t(komento.kysymys), komento.kuukaudet, false);
            });
        }
    }
    // Hands the enabling pass to the menu bar, which decides when to run it; nothing in this
    // registration runs it directly.
    kasittelijat.setEnableMenuItems([tama] {
        if (tama) {
            tama->Event_EnableMenuItems();
        }
    });
}

// The tray menu's window commands, as far as their windows exist.
void Ohjelma::rekisteroiIlmoitusalueenIkkunat()
{
    // The delegate has to exist before the menus are registered, as it is dereferenced without a
    // test.
    MyApplicationDelegate &delegaatti = *m_delegaatti;
    // Quitting from the tray is sent through the menu bar as the FileQuit command, so it ends up
    // in FileQuit_Action just like the menu item.
    delegaatti.lopeta = [] {
        MenuBar12::shared().dispatch(u"FileQuit"_s, 0, nullptr);
    };
    delegaatti.ikkunat = {};
    if (onkoTehdas(paivyri)) {
        // Brings forward the open ones and then opens one more in any case, so with two open the
        // choice leaves three. The menu's IkkunatYksi reuses a window instead.
        delegaatti.ikkunat[0] = [this] {
            naytaAvoimet(paivyri);
            avaaUusi(paivyri);
        };
    }
    if (onkoTehdas(viikkokalenteri)) {
        delegaatti.ikkunat[1] = [this] {
            naytaAvoimet(viikkokalenteri);
            avaaUusi(viikkokalenteri);
        };
    }
    if (onkoTehdas(Ikkunalaji::ToDoWindow)) {
        delegaatti.ikkunat[2] = [this] {
            kaytaTaiAvaa(Ikkunalaji::ToDoWindow);
        };
    }
    if (onkoTehdas(Ikkunalaji::aikalaskuriikkuna)) {
        delegaatti.ikkunat[3] = [this] {
            avaaUusi(Ikkunalaji::aikalaskuriikkuna);
        };
    }
}

// Enabling --------------------------------------------------------------------------------------

void Ohjelma::Event_EnableMenuItems()
{
    MenuBar12 &palkki = MenuBar12::shared();
    // The transfer submenu shows only in the planner and week windows, which make it visible.
    palkki.setVisible({u"MuokkausSiirra_iCaliin"_s}, false);
    // All the commands in siirtoKomennot open this one class, so the submenu is enabled exactly
    // when that class has a factory.
    palkki.setEnabled({u"MuokkausSiirra_iCaliin"_s}, onkoTehdas(Ikkunalaji::EtsiPaivittaisTapahtumaIkkuna));

    const auto ikkunat = platform::Window::openWindows();
    // Hidden windows count here as well, since the test is on the list and not on visibility.
    palkki.setVisible({u"UntitledSeparator4"_s}, !ikkunat.isEmpty());

    // The items this pass enables stay disabled while their windows are not part of the program.
    const platform::MenuHandlers &kasittelijat = palkki.applicationHandlers();
    for (const QString &nimi : kaytettavat()) {
        // The loop only ever enables. An item without a handler is passed over and keeps the state
        // it had.
        if (kasittelijat.handles(nimi)) {
            palkki.setEnabled({nimi}, true);
        }
    }

    // The New item names the calendar window that it brings back or opens.
    if (ikkunat.isEmpty()) {
        palkki.setText(u"ArkistoUusi"_s,
            m_app.avaaKaynnistettaessaViikkokalenteri ? text::t(u"globaalitTermit.Uusi_Viikkokalenteri_ikk_2")
                                                      : text::t(u"globaalitTermit.Uusi_Paivyri_ikkuna"));
    } else {
        // The first hidden calendar in the list decides the text, and visible windows are passed
        // over. With a visible week calendar first and a hidden planner second, the item gets the
        // planner's text. If no calendar is hidden, the earlier text stays.
        for (const platform::Window *ikkuna : ikkunat) {
            if (ikkuna->isVisible()) {
                continue;
            }
            if (onLajia(ikkuna, viikkokalenteri)) {
                palkki.setText(u"ArkistoUusi"_s, text::t(u"globaalitTermit.Uusi_Viikkokalenteri_ikk"));
                break;
            }
            if (onLajia(ikkuna, paivyri)) {
                palkki.setText(u"ArkistoUusi"_s, text::t(u"globaalitTermit.Uusi_Paivyri_ikkuna"));
                break;
            }
        }
    }

    // Upper-case digits for the memo window, with Shift, Control and Option held: Ctrl, Shift and
    // Alt here, as the menus' Control chords, since the desktop takes the Super key for itself.
    const Qt::KeyboardModifiers nappain = nykyisetNappaimet();
    // All three keys are needed, but further ones do no harm, because each flag is tested by
    // itself: Ctrl, Shift, Alt and Super together still count.
    const bool kaikki = nappain.testFlag(Qt::ShiftModifier) && nappain.testFlag(Qt::ControlModifier) && nappain.testFlag(Qt::AltModifier);
    // The emptiness test must come before first(), which may not be called on an empty list. The
    // visibility is set both ways at each pass, so the item disappears again at the first pass
    // after the keys are released.
    palkki.setVisible(
        {u"MenuEditTransformations_muunna_versaalinumeroksi"_s}, kaikki && !ikkunat.isEmpty() && onLajia(ikkunat.first(), Ikkunalaji::muistioikkuna));
}

// Commands --------------------------------------------------------------------------------------

bool Ohjelma::ArkistoUusi_Action()
{
    const auto ikkunat = platform::Window::openWindows();
    // The startup setting picks the calendar. If the week calendar is wanted but has no factory,
    // the planner takes its place.
    Ikkunalaji laji = m_app.avaaKaynnistettaessaViikkokalenteri ? viikkokalenteri : paivyri;
    if (!onkoTehdas(laji)) {
        laji = paivyri;
    }
    if (ikkunat.isEmpty()) {
        avaaUusi(laji);
        return true;
    }
    // Brings back the first hidden window of that class; a hidden window of the other calendar
    // is not considered, and nothing opens when there is none.
    for (platform::Window *ikkuna : ikkunat) {
        if (onLajia(ikkuna, laji) && !ikkuna->isVisible()) {
            // The break leaves any further hidden windows hidden, so repeated choices bring them
            // back one at a time.
            ikkuna->setVisible(true);
            break;
        }
    }
    return true;
}

bool Ohjelma::IkkunatYksi_Action()
{
    kaikkiKiinniJaAvaa(paivyri);
    return false;
}

bool Ohjelma::IkkunatViikko_Action()
{
    kaikkiKiinniJaAvaa(viikkokalenteri);
    return false;
}

void Ohjelma::kaikkiKiinniJaAvaa(Ikkunalaji laji)
{
    // Without the modifier this is an ordinary reuse or opening, and no other window is touched.
    if (!nykyisetNappaimet().testFlag(kaikkiKiinniNappain)) {
        kaytaTaiAvaa(laji);
        return;
    }
    // A window whose close the user turned back stays, and a calendar of the kind among them
    // is the one that comes forward.
    vaihtaen([this, laji] {
        suljeKaikkiIkkunat();
        kaytaTaiAvaa(laji);
    });
}

bool Ohjelma::IkkunatEtsiNimiPaiva_Action()
{
    // The same class serves as the weekday finder under another title.
    const QString otsikko = text::t(u"globaalitTermit.Etsi_nimipaiva");
    const auto ikkunat = platform::Window::openWindows();
    for (platform::Window *ikkuna : ikkunat) {
        // The class alone would also match an open weekday finder, so the title is compared with
        // the same catalog text.
        if (onLajia(ikkuna, Ikkunalaji::EtsiNimiPaiva) && ikkuna->windowTitle() == otsikko) {
            nayta(ikkuna);
            return true;
        }
    }
    avaaUusi(Ikkunalaji::EtsiNimiPaiva);
    return true;
}

bool Ohjelma::IkkunaEtsiviikonpaiva_Action()
{
    const QString otsikko = text::t(u"globaalitTermit.Etsi_viikonpaiva");
    const auto ikkunat = platform::Window::openWindows();
    for (platform::Window *ikkuna : ikkunat) {
        if (onLajia(ikkuna, Ikkunalaji::EtsiNimiPaiva) && ikkuna->windowTitle() == otsikko) {
            nayta(ikkuna);
            return true;
        }
    }
    // Opened through avaaNimipaivahaku rather than avaaUusi, since the bare factory is what the
    // name day command uses for this same class.
    avaaNimipaivahaku(true);
    return true;
}

bool Ohjelma::AppleOhjelmasta_Action()
{
    // Looked up by C++ type and made directly below, with no factory involved, so the command
    // works whichever factories are set. An open window is reused, which keeps repeated choices
    // from piling up copies.
    if (auto *auki = platform::Window::frontmostOf<aboutikkuna>()) {
        nayta(auki);
        return true;
    }
    nayta(new aboutikkuna(m_app, kuva(u"AboutKuva")));
    return true;
}

bool Ohjelma::OmppuTarkUudetVersiot_Action()
{
    PaivitaOrvelia(true);
    return true;
}

// Goes through the conditions in order and stops at the first that fails, telling its own message:
// viesti1 for no resource folder, viesti2 for an unusable file name, viesti3 for a missing file.
// True is returned in every case, as the command counts as handled once the user has been told.
bool Ohjelma::ohjetiedosto(const QString &tiedostoAvain, const QString &viesti1, const QString &viesti2, const QString &viesti3)
{
    const QString resurssit = platform::launch::resourceFolder();
    if (resurssit.isEmpty()) {
        platform::dialogs::tell({.title = viesti1});
        return true;
    }
    // The file name is itself a catalog text, so a translation can point to a file of its own.
    const QString nimi = text::t(tiedostoAvain);
    // A slash is refused so that the name means a file directly in the resource folder: "ohje.pdf"
    // goes on, while "x/ohje.pdf" ends in viesti2.
    if (nimi.isEmpty() || nimi.contains(u'/')) {
        platform::dialogs::tell({.title = viesti2});
        return true;
    }
    const QString polku = QDir(resurssit).filePath(nimi);
    if (!QFileInfo::exists(polku)) {
        platform::dialogs::tell({.title = viesti3});
        return true;
    }
    // The file exists at this point, so a failure here lies in the opening itself and gets a
    // message that names the path.
    if (!platform::launch::openFile(polku)) {
        platform::dialogs::tell({.title = u"Ohjelma.kOhjettaEiAvattu", .arguments = {QDir::toNativeSeparators(polku)}, .icon = platform::dialogs::Icon::Caution});
    }
    return true;
}

bool Ohjelma::OhjeetOrvelianohjeet_Action()
{
    // The messages are passed in the order of the checks in ohjetiedosto, which is the reverse of
    // the numbering in their keys.
    return ohjetiedosto(u"globaalitTermit.OrveliaOhjeet_pdf"_s,
        u"globaalitTermit.Ohjetiedostoa_ei_ole_kay_3"_s,
        u"globaalitTermit.Ohjetiedostoa_ei_ole_kay_2"_s,
        u"globaalitTermit.Ohjetiedostoa_ei_ole_kay"_s);
}

bool Ohjelma::OhjeetUutta_Action()
{
    return ohjetiedosto(u"globaalitTermit.Uutta_rtf"_s,
        u"globaalitTermit.Tiedostoa_ei_ole_kaytett_3"_s,
        u"globaalitTermit.Tiedostoa_ei_ole_kaytett_2"_s,
        u"globaalitTermit.Tiedostoa_ei_ole_kaytett"_s);
}

bool Ohjelma::OhjeetwebSivulle_Action()
{
    platform::launch::openUrl(m_app.ohjelmanKotisivu);
    return true;
}

bool Ohjelma::OhjeetPalautetta_Action()
{
    platform::launch::openUrl(m_app.palauteOsoite);
    return true;
}

bool Ohjelma::FileQuit_Action()
{
    // The quit function is handed over to lopettaen instead of being called here, so lopettaen
    // controls when it runs.
    lopettaen(&MenuBar12::quit);
    return true;
}
