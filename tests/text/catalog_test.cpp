/*
 * Checks the table of Finnish default texts and the functions that read it: text::t for a whole
 * text, text::contains for the presence of a key, text::list and text::listItem for texts that
 * split into items, and text::completedQuote for a text that ends in an opening quote. Some tests
 * walk the tables from catalogEntries() and listTexts() and hold each entry to a rule; others
 * compare chosen keys with literal expected values. Translation tests install a FakeTranslator for
 * the length of one test body, so the application's list of translators is the state they share.
 * The last two tests read source files below ORVELIA_SOURCE_DIR and look up the keys found there,
 * so that directory must be readable when the tests run.
 */
#include "text/catalog.h"

#include "common/foreignwords.h"
#include "common/printers.h"
#include "text/catalog_p.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// A translation keyed by the catalog key, as a .qm file would give it.
class FakeTranslator : public QTranslator
{
public:
    // Construction puts the translator in use and destruction takes it out, so a local variable in
    // a test is enough to limit a translation to that test. A QCoreApplication must exist by then,
    // because Qt refuses to install a translator without one.
    explicit FakeTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
        // Installing makes Qt call isEmpty(). That reaches the override below, because in this
        // constructor's body the object already counts as a FakeTranslator.
        QCoreApplication::installTranslator(this);
    }
    ~FakeTranslator() override
    {
        // The body of the destructor runs before m_texts is destroyed, so the translator leaves
        // Qt's list while its hash still exists. Left to the base class destructor, the removal
        // would come after the hash is gone.
        QCoreApplication::removeTranslator(this);
    }
    // Gives the text stored under the key that arrives as sourceText. The disambiguation and the
    // plural number are ignored. A null string means "not known here", after which Qt asks the
    // next translator and in the end falls back to the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Answering for one context alone makes the translation tests check the context too: a
        // catalog look-up made under another name would get null here and show the Finnish default
        // instead of the translation.
        if (qstrcmp(context, "Orvelia") != 0) {
            return {};
        }
        // Keys are not all ASCII: "globaalitTermit.Kopioi_”" arrives as UTF-8 bytes and must be
        // decoded as such to match the hash. For a key that is not in the hash, value() gives a
        // null string, the same answer as for a foreign context.
        return m_texts.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override
    {
        // The base class judges by loaded .qm data, of which there is none here, and would answer
        // true. installTranslator() would then return false and send no LanguageChange event.
        return false;
    }

private:
    // Catalog key to translated text. Filled at construction and not changed afterwards.
    QHash<QString, QString> m_texts;
};
} // namespace

// The keys must rise strictly from entry to entry, which rules out a misplaced key and a repeated
// one in the same pass.
TEST(Catalog, EntriesAreSortedAndUnique)
{
    // Kept in one variable so that the iterator found below and the end() it is compared with
    // belong to the same range.
    const auto entries = text::catalogEntries();
    const auto unordered = std::adjacent_find(entries.begin(), entries.end(), [](const text::CatalogEntry &a, const text::CatalogEntry &b) {
        // "Not less" covers both greater and equal. For keys a, c, b the search stops at c,
        // because c < b is false; for a, b, b it stops at the first b.
        return !(a.key < b.key);
    });
    // The streamed message is evaluated on failure alone. That matters here, because on success
    // the iterator equals end() and must not be dereferenced.
    EXPECT_TRUE(unordered == entries.end()) << "out of order or repeated: " << unordered->key.toString().toStdString();
}

// Holds every key to one shape: an owner, which may itself have dots, then a dot and a last part.
TEST(Catalog, KeysNameAnOwnerAndAConstant)
{
    // The owner is made of ASCII identifiers, but the last part takes any character except white
    // space and a dot, so "globaalitTermit.Musta–valkoinen" and "globaalitTermit.Kopioi_”" pass.
    // "globaalitTermit" alone fails for want of a second part, and so does a key that ends in a
    // dot.
    static const QRegularExpression form(u"^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*\\.[^\\s.]+$"_s);
    for (const text::CatalogEntry &e : text::catalogEntries()) {
        EXPECT_TRUE(form.match(e.key.toString()).hasMatch()) << e.key.toString().toStdString();
    }
}

// An unknown key comes back unchanged, with no other sign of failure, so a caller who must know
// whether a key exists has to ask contains(). The last check is the counterpart: a key with the
// same owner that is in the table gives its text.
TEST(Catalog, UnknownKeyGivesTheKey)
{
    EXPECT_EQ(text::t(u"globaalitTermit.EiOleOlemassa"), u"globaalitTermit.EiOleOlemassa"_s);
    EXPECT_FALSE(text::contains(u"globaalitTermit.EiOleOlemassa"));
    EXPECT_EQ(text::t(u"globaalitTermit.kielivalinta"), u"fi"_s);
}

// A sample from every group of texts, with the characters that are easiest to get wrong:
// typographic quotes, en dashes, ellipses, trailing points and blanks, CR, LF and tab.
TEST(Catalog, DefaultsAreExact)
{
    // Both members are null-terminated UTF-16 literals, turned into QString in the loop by
    // fromUtf16, which reads up to the terminating null.
    struct Case {
        const char16_t *key;
        const char16_t *finnish;
    };
    // Keys that differ by a numbered ending may or may not share a text: na and na_2 both give
    // "na,", but Tehtavalista gives "Tehtävälista:" and Tehtavalista_5 the same word without the
    // colon. Each key therefore needs its own row. The separators differ as well: "\r" between the
    // items of many lists, a comma or a tab in others, and "\n" inside running text.
    const Case cases[] = {
        // Look-up and the texts other code asks for by name.
        {u"globaalitTermit.kielivalinta", u"fi"},
        {u"globaalitTermit.na", u"na,"},
        {u"globaalitTermit.na_2", u"na,"},
        {u"globaalitTermit.kuuta", u"kuuta"},
        {u"globaalitTermit.kuun", u"kuun"},
        {u"globaalitTermit.paivana", u". päivänä"},
        {u"globaalitTermit.Versaalinumerot", u"Versaalinumerot"},
        {u"globaalitTermit.Yhteys_Sarja_ajastintiet", u"Yhteys Sarja-ajastintietokantaan ei onnistu."},
        // Menus, windows, help, updates and transfer prompts.
        {u"globaalitTermit.menuNimi_Sisalto", u"Sisältö"},
        {u"globaalitTermit.g_paivastaPaivaa_menuTermi", u"Aika päivien välillä"},
        {u"globaalitTermit.Uusi_Viikkokalenteri_ikk", u"Uusi Viikkokalenteri-ikkuna"},
        {u"globaalitTermit.Uusi_Viikkokalenteri_ikk_2", u"Uusi Viikkokalenteri-ikkuna"},
        {u"globaalitTermit.Ohjetiedostoa_ei_ole_kay", u"Ohjetiedostoa ei ole käytettävissä. [3]"},
        {u"globaalitTermit.Ohjetiedostoa_ei_ole_kay_2", u"Ohjetiedostoa ei ole käytettävissä. [2]"},
        {u"globaalitTermit.Ohjetiedostoa_ei_ole_kay_3", u"Ohjetiedostoa ei ole käytettävissä. [1]"},
        {u"globaalitTermit.Tiedostoa_ei_ole_kaytett_3", u"Tiedostoa ei ole käytettävissä. [1]"},
        {u"globaalitTermit.Kopioidaanko_yhdeksan_ku", u"Kopioidaanko yhdeksän kuukauden tapahtumatiedot kalenteriin?"},
        {u"globaalitTermit.Varoitus_Tyopoytakuvan_5", u"(Varoitus) Työpöytäkuvan asettaminen seinäkalenteri-ikkunasta epäonnistui. Virhekoodi"},
        {u"globaalitTermit.Muistiotiedosto_ovld", u"Muistiotiedosto.ovld"},
        {u"globaalitTermit.Muistiotiedosto_ovld_2", u"Muistiotiedosto.ovld"},
        {u"globaalitTermit.Tehtavalista", u"Tehtävälista:"},
        {u"globaalitTermit.Virhe_moduulissa_”Palaut", u"Virhe moduulissa ”PalautaPäiväTapahtumat”: Out of memory."},
        {u"globaalitTermit.Virhe_moduulissa_”Palaut_2", u"Virhe moduulissa ”PalautaPäiväTapahtumat”: Out of bounds"},
        {u"globaalitTermit.Virhe_moduulissa_”Palaut_3", u"Virhe moduulissa ”PalautaPäiväTapahtumat”:"},
        {u"globaalitTermit.Zozarid", u"Sekuntikello"},
        // Settings window, first half.
        {u"globaalitTermit.Aseta_Jarjestelmasaadot", u"Aseta työpöydän asetuksista Alue ja kieli > Muodot -kohdasta suomalainen, suomenkielinen päiväys!"},
        {u"globaalitTermit.Viikkokalenterissa_nakyy", u"Viikkokalenterissa näkyy kerralla tunteja (1–24)"},
        {u"globaalitTermit.Viikkokalenterin_paiva_a", u"Viikkokalenterin päivä alkaa klo (00–23)"},
        {u"globaalitTermit.Nouseva_lajittelu_suunta", u"Nouseva (0,1,2... | A-Ö)"},
        {u"globaalitTermit.Laskeva_lajittelu_suunta", u"Laskeva (... 2,1,0 | Ö-A)"},
        {u"globaalitTermit.vuorokautta_ennen_deadli", u"vuorokautta ennen deadline-aikaa."},
        {u"globaalitTermit.Aanen_maksimikesto_seku", u"Äänen maksimikesto (sekuntia)"},
        {u"globaalitTermit.Tyokalupaletti", u"Työkalupaletti"},
        // Settings window, second half.
        {u"globaalitTermit.Paras_lopputulos_syntyy",
            u"Paras lopputulos syntyy kun varmistaa että \ntyöpöydän taustakuva-asetuksista \non valittu sijoitus Keskitetty."},
        {u"globaalitTermit.Kerran_viikossa_Kerran_k", u"Kerran viikossa\rKerran kuukaudessa\rJoka kolmas kuukausi"},
        {u"globaalitTermit.Ikkunan_opasiteetti_vahi", u"Ikkunan opasiteetti vähintään 75 % kursorin alla"},
        {u"globaalitTermit.Tekijanoikeudellisista_s", u"Tekijänoikeudellisista syistä siirretään kuluvan päivän lisäksi vain 13 seuraavan päivän nimet."},
        {u"globaalitTermit.Viimeksi_tarkistettu_2", u"Viimeksi tarkistettu:"},
        {u"globaalitTermit.Sulje", u"Sulje"},
        // Months, dock menu, searches, transfer and holidays.
        {u"globaalitTermit.Kesakuu", u"Kesäkuu"},
        {u"globaalitTermit.TAM_HEL_MAA_HUH_TOU_KESA", u"TAM,HEL,MAA,HUH,TOU,KESÄ,HEI,ELO,SYYS,LOKA,MAR,JOU"},
        {u"globaalitTermit.Avaa_Zidoziv", u"Avaa Sekuntikello"},
        {u"globaalitTermit.Kopioi_”", u"Kopioi ”"},
        {u"globaalitTermit.Tapahtumat_haulla_”", u"Tapahtumat haulla ”"},
        {u"globaalitTermit.Kaytettavissa_vain_haut", u"Käytettävissä vain haut ”Nimi”, ”Alku*” tai ”*loppu”."},
        {u"globaalitTermit.paivittaistapahtumista_i", u"päivittäistapahtumista ilmausta:\rtapahtumia aikaväliltä:"},
        {u"globaalitTermit.Haetaan_tietoja", u"Haetaan tietoja..."},
        {u"globaalitTermit.PyhaLippuSuluissa", u"(PL)"},
        {u"globaalitTermit.Juhannusaatto_PL", u"Juhannusaatto (PL)"},
        // Week calendar window.
        {u"globaalitTermit.Parhaan_tuloksen_saa_kir", u"Parhaan tuloksen saa kirjoittmalla päiväyksen muotoon"},
        {u"globaalitTermit.Muokkaa_infotekstia", u"Muokkaa infotekstiä..."},
        {u"globaalitTermit.Koko_naytto", u"Siirry koko näytön tilaan"},
        {u"globaalitTermit.Tyopoytakuvan_asettamine", u"Työpöytäkuvan asettaminen epäonnistui. Virhekoodi"},
        {u"globaalitTermit.Tammikuu_Helmikuu_Maali",
            u",Tammikuu,Helmikuu,Maaliskuu,Huhtikuu,Toukokuu,Kesäkuu,Heinäkuu,Elokuu,Syyskuu,Lokakuu,Marraskuu,Joulukuu"},
        // Colour schemes, holiday list and File menu.
        {u"globaalitTermit.Musta–valkoinen", u"Musta–valkoinen"},
        {u"globaalitTermit.Violetti–vihrea", u"Violetti–vihreä"},
        {u"globaalitTermit.Puna_kelta", u"Puna-kelta"},
        {u"globaalitTermit.Kaikki_juhla_ja_merkkip", u"Kaikki juhla- ja merkkipäivät\rVain pyhäpäivät\rVain liputuspäivät"},
        {u"globaalitTermit.Paasiainen_Parannetun_k", u"Pääsiäinen (Parannetun kalenterin pääsiäinen 25.4.)"},
        {u"globaalitTermit.Tallenna_merkityt", u"Tallenna merkityt ..."},
        {u"globaalitTermit.Tallenna_merkityt_nimell", u"Tallenna merkityt nimellä..."},
        // Menu bar.
        {u"globaalitTermit.Tietoja_Orveliasta…", u"Tietoja Orveliasta…"},
        {u"globaalitTermit.Asetukset_2", u"Asetukset..."},
        {u"globaalitTermit.Keskita_viikonpaivien_ni", u"Keskita viikonpäivien nimet"},
        {u"globaalitTermit.Tehtavalista_5", u"Tehtävälista"},
        // Recurring days, memo notes, holidays and day views.
        {u"globaalitTermit.Tammikuu_Helmikuu_Maalis_5",
            u"Tammikuu\rHelmikuu\rMaaliskuu\rHuhtikuu\rToukokuu\rKesäkuu\rHeinäkuu\rElokuu\rSyyskuu\rLokakuu\rMarraskuu\rJoulukuu"},
        {u"globaalitTermit.Su_Ma_Ti_Ke_To_Pe_La", u",Su,Ma,Ti,Ke,To,Pe,La"},
        {u"globaalitTermit.nakyy_merkinta", u"näkyy merkintä:"},
        {u"globaalitTermit.J_L_Runebergin_paiva", u"J.L. Runebergin päivä"},
        {u"globaalitTermit.Puol_voim_lippuj_p", u"Puol. voim. lippuj. p."},
        {u"globaalitTermit.YK_n_paiva", u"YK:n päivä"},
        {u"globaalitTermit.Pyhapaiva", u"P"},
        {u"globaalitTermit.PyhaLippu", u"PL"},
        // Date calculator, hour grid and day-event lists.
        {u"globaalitTermit.Kuukausia_viikkoja_ja_p", u"Kuukausia, viikkoja ja päiviä *"},
        {u"globaalitTermit.Vuosi_on_365_paivaa_ja", u"* Vuosi on 365 päivää ja kuukausi on 30 päivää."},
        {u"globaalitTermit.Kopoi_tapahtuman_teksti", u"Kopoi tapahtuman teksti"},
        {u"globaalitTermit.paivaa_viikkoa_kuukautta", u"päivää\rviikkoa\rkuukautta\rvuotta"},
        {u"globaalitTermit.viikko_5", u"viikko"},
        // Duplication, planner and wall calendars.
        {u"globaalitTermit.Valitse_Viikoittain_Vali", u"Valitse\rViikoittain\rValitse viikkoaikataulu\rKuukausittain\rValitse kuukausiaikataulu"},
        {u"globaalitTermit.Tammikuu_Helmikuu_Maalis_6",
            u"Tammikuu Helmikuu Maaliskuu Huhtikuu Toukokuu Kesäkuu Heinäkuu Elokuu Syyskuu Lokakuu Marraskuu Joulukuu"},
        {u"globaalitTermit.To_", u"To"},
        {u"globaalitTermit.Virhe_pm_hl4b_obe", u"Virhe pm-hl4b obe"},
        {u"globaalitTermit.Virhe_pm_hl_oob", u"Virhe pm-hl oob"},
        {u"globaalitTermit.Pohjakuva_ei_siirry_tulo", u"Pohjakuva ei siirry tulosteisiin, mutta se näkyy, jos ikkunasta tehdään työpöydän taustakuva."},
        // Day entry and calendar canvases.
        {u"globaalitTermit.pystyyn", u", pystyyn"},
        {u"globaalitTermit.luku", u"; luku:"},
        {u"globaalitTermit.syy", u"; syy:"},
        {u"globaalitTermit.Monista_2", u"Monista..."},
        {u"globaalitTermit.Maanantai_Tiistai_Keski", u",Maanantai,Tiistai,Keskiviikko,Torstai,Perjantai,Lauantai,Sunnuntai"},
        {u"globaalitTermit.Virhe_tl_tkvt_oob", u"Virhe tl-tkvt oob"},
        // Stopwatch and to-do list.
        {u"globaalitTermit.Edelllinen_kuukausi", u"Edelllinen kuukausi"},
        {u"globaalitTermit.Tehtava_Kategoria_Dead_l", u"Tehtävä\tKategoria\tDead line"},
        {u"globaalitTermit.tunti_2", u"[tunti]"},
        {u"globaalitTermit.tunti", u"tunti"},
        {u"globaalitTermit.Laskee", u"Laskee..."},
        {u"globaalitTermit.Zidoziv_txt", u"Sekuntikello.txt"},
        {u"globaalitTermit.Zivoziro_varit", u"Sekuntikellon värit"},
        {u"globaalitTermit.Tallenna_Zivoziro_lokiti", u"Tallenna sekuntikellon lokitiedosto"},
        {u"SarjaAjastinIkkuna.kTuontiEpaonnistui", u"Ajastussarjaa ei voitu lukea tiedostosta %1."},
        {u"ToDoWindow.kXmlVirhe", u"%1 Virheen numero: %2"},
        {u"globaalitTermit.Jos_painat_”Palaa_tallen",
            u"Jos painat ”Palaa tallennettuun”-painiketta, kaikki viime tallennuksen jälkeen tehdyt muutokset menetetään."},
        // Election days, photo canvas, warnings, comparison and long dates.
        {u"globaalitTermit.L", u"L"},
        {u"globaalitTermit.Jos_kuvia_on_useita_–_er", u"Jos kuvia on useita – erillisinä tai kansiossa, tehdään joka kuvaa varten"},
        {u"globaalitTermit.tiedostoa_ei_voida_nayt", u"-tiedostoa ei voida näyttää kuvana."},
        {u"globaalitTermit.Olet_poistamassa_vanhoja", u"Olet poistamassa vanhoja tapahtumamerkintöjä.\r\rHaluatko varmasti poistaa ne kaikki?"},
        {u"globaalitTermit.home", u"home"},
        {u"globaalitTermit.Documents", u"Documents"},
        // Toolbar help lists, start-up, year calendar, memo date dialog, desktop-picture log.
        {u"globaalitTermit.Tanne_ei_pitanyt_paatya", u"Tänne ei pitänyt päätyä! [shortdate2date:tyhjä string]"},
        {u"globaalitTermit.Varoitus_90_kertaa_ei", u"(Varoitus) 90 kertaa ei riittänyt työpöytäkuvan määrittelemiseen."},
        {u"globaalitTermit.Vaaka_A5_Vaaka_A4_Vaaka", u"Vaaka A5\rVaaka A4\rVaaka A3\rVaaka A2"},
        {u"globaalitTermit.NOE_vk_lov", u"NOE vk lov"},
        // Series timer, menus, picture items, planner printing and newer almanac names.
        {u"globaalitTermit.Tulosta_kalenterisivuja", u"Tulosta A5-kalenterin päiväsivuja"},
        {u"globaalitTermit.TulostaVizudazaVirovavU5kuukausiaukeama", u"Tulosta A5-kalenterin kuukausiaukeama"},
        {u"globaalitTermit.TulostaVizudazaVirovavU5viikkosivut", u"Tulosta A5-kalenterin viikkosivut"},
        {u"globaalitTermit.TulostaVizudazaVirovavU5viikkosivutPaivatVierekkain", u"Tulosta A5-kalenterin viikkosivut, päivät vierekkäin"},
        {u"globaalitTermit.TulostaMyosKuvaus", u"Tulosta myös kuvaus aikataulussa"},
        {u"WindowRVAkalenterisivuntulostus.kMikro", u"Kuusi pienennettyä sivua"},
        {u"globaalitTermit.Vie_ajastussarja", u"Vie ajastussarja..."},
        {u"globaalitTermit.Vie_ajastussarja_3", u"Vie ajastussarja"},
        {u"globaalitTermit.Sarja_ajastin_3", u"Sarja-ajastin:"},
        {u"globaalitTermit.Viikkokalenterin_tuntinäyttö_muodossa", u"Viikkokalenterin tuntinäyttö muodossa"},
        {u"globaalitTermit.IkkunaMenuClock_kello", u"Kello"},
        {u"globaalitTermit.AvaaKuva", u"Tuo kuva"},
        {u"globaalitTermit.Alvar_ja_Aino_Aallon_paiva", u"Alvar ja Aino Aallon sekä suomalaisen arkkitehtuurin ja muotoilun päivä"},
    };
    // The expected values are the Finnish defaults, so this loop relies on no translator being
    // installed while it runs.
    for (const Case &c : cases) {
        const QString key = QString::fromUtf16(c.key);
        // Adds the key to the message of each failure until the end of this round; without it a
        // failed contains() would not tell which row it came from.
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(text::contains(key));
        // The comparison is exact to the character: "Laskee..." with three points and "Tietoja
        // Orveliasta…" with a single ellipsis character are not interchangeable, nor are a hyphen
        // and an en dash.
        EXPECT_EQ(text::t(key), QString::fromUtf16(c.finnish));
    }
}

// The icon of the other platform's Dock is the tray icon here: no text a user reads names the
// Dock: the group of the icon's options names the desktop's notification area instead.
TEST(Catalog, TextsNameTheTrayNotTheDock)
{
    for (const text::CatalogEntry &e : text::catalogEntries()) {
        // The texts are searched, not the keys, which may still hold the word. Ignoring case also
        // finds it in lower case and inside a compound word.
        EXPECT_FALSE(e.finnish.contains(u"Dock"_s, Qt::CaseInsensitive)) << e.key.toString().toStdString();
    }
    // These two keys have the word in their names while their texts must do without it. Checking
    // the exact wording also makes sure that the texts are there, which the loop above does not.
    EXPECT_EQ(text::t(u"globaalitTermit.Dock_ikoni"), u"Ilmoitusalueen kuvake"_s);
    EXPECT_EQ(text::t(u"globaalitTermit.Nayta_Dockikonissa_kuuka"), u"Näytä kuvakkeessa kuukausi ja päivämäärä"_s);
}

// The names made up for the paper planner and the stopwatch, which no Finnish user can read, are
// said in plain words, and no text is English: the stopwatch is "Sekuntikello", the planner's
// printing items name its pages and its A5 size.
TEST(Catalog, TextsHoldNoMadeUpOrEnglishWords)
{
    for (const text::CatalogEntry &e : text::catalogEntries()) {
        // Comparing with an empty list, instead of asking isEmpty(), puts the words that were
        // found into the failure message.
        EXPECT_EQ(foreignWords(e.finnish.toString()), QStringList()) << e.key.toString().toStdString();
    }
}

// The other platform's settings program and its panes are the desktop's settings here: the date
// format note and the desktop picture's placing name the panes a Linux desktop has.
TEST(Catalog, TextsNameTheDesktopsSettingsNotTheOtherPlatforms)
{
    for (const text::CatalogEntry &e : text::catalogEntries()) {
        SCOPED_TRACE(e.key.toString().toStdString());
        // The three names are searched for in each text, so a failure has to tell both the key,
        // from the trace, and the name, from the streamed message.
        for (const QStringView pane : {u"Järjestelmäsäädöt", u"Maakohtaiset", u"näytönsäästö"}) {
            // This is a plain search for the letters: "näytönsäästö" is also found inside a longer
            // word, but a form with another ending, such as "Järjestelmäsäädöissä", does not match
            // "Järjestelmäsäädöt" and would need its own place in the list.
            EXPECT_FALSE(e.finnish.contains(pane, Qt::CaseInsensitive)) << pane.toString().toStdString();
        }
    }
    // The loop would also pass if the note named no settings at all; this line requires the path
    // that the user should follow.
    EXPECT_TRUE(text::t(u"globaalitTermit.Aseta_Jarjestelmasaadot").contains(u"Alue ja kieli > Muodot"_s));
}

// Fixes the first word and the blank after it. What follows may change without failing the test.
TEST(Catalog, WebSiteItemNamesTheSite)
{
    EXPECT_TRUE(text::t(u"globaalitTermit.Sivuille_kotisivulle").startsWith(u"Sivuille "_s));
}

// Shows that a translation belongs to a key and not to a Finnish text, so two places with the same
// default can be translated differently.
TEST(Catalog, TranslationIsKeyedByTheKey)
{
    // Stays installed until the end of the test body. The first key shares its Finnish default
    // with a key that is deliberately left out of the hash.
    const FakeTranslator translator({
        {u"globaalitTermit.Uusi_Viikkokalenteri_ikk_2"_s, u"New Week Calendar Window"_s},
        {u"globaalitTermit.Kopioi_”"_s, u"Copy ”"_s},
    });
    EXPECT_EQ(text::t(u"globaalitTermit.Uusi_Viikkokalenteri_ikk_2"), u"New Week Calendar Window"_s);
    // The same default under another key stays untranslated.
    EXPECT_EQ(text::t(u"globaalitTermit.Uusi_Viikkokalenteri_ikk"), u"Uusi Viikkokalenteri-ikkuna"_s);
    // The key itself ends in a typographic quote, so this look-up works only if the key reaches
    // the translator as proper UTF-8.
    EXPECT_EQ(text::t(u"globaalitTermit.Kopioi_”"), u"Copy ”"_s);
    // The opening part comes from the translation, while the value and the closing quote are added
    // by completedQuote: "Copy ”", then "5.3.2024", then "”". A translation must therefore end
    // with the opening quote and leave out the closing one.
    EXPECT_EQ(text::completedQuote(u"globaalitTermit.Kopioi_”", u"5.3.2024"), u"Copy ”5.3.2024”"_s);
}

// When no translator knows a source text, Qt hands that source text back, which here is a key. A
// key must not reach the user that way, not even one with an ellipsis, an en dash or an "ä" in it,
// whose bytes are easily garbled on the way through Qt.
TEST(Catalog, NonAsciiKeysWithoutTranslationGiveTheDefault)
{
    // An installed translator without texts differs from no translator at all: it is asked for
    // each key and answers null.
    const FakeTranslator translator({});
    EXPECT_EQ(text::t(u"globaalitTermit.Tietoja_Orveliasta…"), u"Tietoja Orveliasta…"_s);
    EXPECT_EQ(text::t(u"globaalitTermit.Sininen–oranssi"), u"Sininen–oranssi"_s);
    EXPECT_EQ(text::t(u"globaalitTermit.Viikkokalenterin_tuntinäyttö_muodossa"), u"Viikkokalenterin tuntinäyttö muodossa"_s);
}

// The catalog text stops right after its opening quote, and the function appends the value as it
// is and then the closing mark. Finnish uses the same character ” at both ends.
TEST(Catalog, CompletedQuoteAddsValueAndClosingQuote)
{
    EXPECT_EQ(text::completedQuote(u"globaalitTermit.Kopioi_”", u"2024-03-05"), u"Kopioi ”2024-03-05”"_s);
    EXPECT_EQ(text::completedQuote(u"globaalitTermit.Tapahtumat_haulla_”", u"kokous"), u"Tapahtumat haulla ”kokous”"_s);
}

// The places %1, %2 and so on are filled from the list by number, and text that came from an
// argument is not searched for places again.
TEST(Catalog, ArgumentsFillTheirPlacesInOnePass)
{
    // The name describes the row in the trace, since several rows share one key and could not be
    // told apart by it.
    struct Case {
        const char *name;
        const char16_t *key;
        QStringList arguments;
        QString expected;
    };
    // The row with "%2" and "%1" as arguments shows why one pass matters. Chained QString::arg()
    // calls would first make "Tiedosto: %2\nSyy: %2" and then replace both, giving "Tiedosto:
    // %1\nSyy: %1". The next rows fix the uneven cases: a place with no argument stays visible as
    // "%2", and an argument with no place is dropped.
    const Case cases[] = {
        {"one argument", u"dialogs.kTeksti", {u"a"_s}, u"a"_s},
        {"in the order of their numbers", u"tarvolaKyselyt.tarv_text_tiedostoJaSyy", {u"f"_s, u"s"_s}, u"Tiedosto: f\nSyy: s"_s},
        {"an argument holding a place is kept", u"tarvolaKyselyt.tarv_text_tiedostoJaSyy", {u"%2"_s, u"%1"_s}, u"Tiedosto: %2\nSyy: %1"_s},
        {"a place without an argument stays", u"tarvolaKyselyt.tarv_text_tiedostoJaSyy", {u"f"_s}, u"Tiedosto: f\nSyy: %2"_s},
        {"no arguments", u"dialogs.kTeksti", {}, u"%1"_s},
        {"a text without places", u"globaalitTermit.kuuta", {u"x"_s}, u"kuuta"_s},
        {"a percent sign of the argument", u"Ohjelma.kTallentamattaJai", {u"100 %"_s}, u"Tallentamatta jäi: 100 %."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text::t(c.key, c.arguments), c.expected);
    }
}

// Places are found by number and not by position, so a translation may change their order.
TEST(Catalog, ArgumentsFillATranslation)
{
    // With "f" and "s" as arguments, %2 takes "s" although it stands first in the translation,
    // which gives "Syy: s (f)".
    FakeTranslator translator({{u"tarvolaKyselyt.tarv_text_tiedostoJaSyy"_s, u"Syy: %2 (%1)"_s}});
    EXPECT_EQ(text::t(u"tarvolaKyselyt.tarv_text_tiedostoJaSyy", {u"f"_s, u"s"_s}), u"Syy: s (f)"_s);
}

// The list table has the same order rule as the catalog: each key is strictly less than the next.
// It is a table of its own, so its keys also have to be looked up in the catalog, or a list could
// be named that has no text to split.
TEST(CatalogLists, ListTextsAreSortedAndInTheCatalog)
{
    const auto lists = text::listTexts();
    EXPECT_TRUE(std::adjacent_find(lists.begin(), lists.end(), [](const text::ListText &a, const text::ListText &b) {
        // True for an equal pair as well as for a falling one, so a list entered twice is found
        // too.
        return !(a.key < b.key);
    }) == lists.end());
    for (const text::ListText &l : lists) {
        EXPECT_TRUE(text::contains(l.key)) << l.key.toString().toStdString();
    }
}

// Fixes the number of items of each list, because callers pick items by number and an added or
// lost separator would shift or remove them.
TEST(CatalogLists, SplitIntoTheirItemCounts)
{
    struct Case {
        const char16_t *key;
        qsizetype count;
    };
    // A text that begins with its separator has an empty item 0, which is counted:
    // ",Su,Ma,Ti,Ke,To,Pe,La" gives 8 and the comma months give 13. The same months without a
    // leading comma give 12.
    const Case cases[] = {
        {u"globaalitTermit.Tammikuu_Helmikuu_Maalis", 12},
        {u"globaalitTermit.TAM_HEL_MAA_HUH_TOU_KESA", 12},
        {u"globaalitTermit.Suomenkieliset_nimet_Ruo", 3},
        {u"globaalitTermit.Sunnuntai_Maanantai_Tiis", 7},
        {u"globaalitTermit.Ei_Su_Ma_Ti_Ke_To_Pe_La", 8},
        {u"globaalitTermit.paivittaistapahtumista_i", 2},
        {u"globaalitTermit.Jarjestelman_varoitusaan", 129},
        {u"globaalitTermit.Kerran_viikossa_Kerran_k", 3},
        {u"globaalitTermit.Tammikuu_Helmikuu_Maali", 13},
        {u"globaalitTermit.Kaikki_juhla_ja_merkkip", 3},
        {u"globaalitTermit.Maanantai_Tiistai_Keskiv", 7},
        {u"globaalitTermit.Ma_Ti_Ke_To_Pe_La_Su", 7},
        {u"globaalitTermit.Tammikuu_Helmikuu_Maalis_5", 12},
        {u"globaalitTermit.Su_Ma_Ti_Ke_To_Pe_La", 8},
        {u"globaalitTermit.paivaa_viikkoa_kuukautta", 4},
        {u"globaalitTermit.Valitse_Viikoittain_Vali", 5},
        {u"globaalitTermit.paivaan_saakka_kertaa", 2},
        {u"globaalitTermit.joka_viikko_joka_toinen", 4},
        {u"globaalitTermit.joka_kuukausi_joka_toine", 4},
        {u"globaalitTermit.valittuina_kuukauden_pai", 8},
        {u"globaalitTermit.Tammikuu_Helmikuu_Maalis_6", 12},
        {u"globaalitTermit.A2_vaakaan_A3_vaakaan_A4", 4},
        {u"globaalitTermit.A3_vaakaan_A4_vaakaan_A5", 3},
        {u"globaalitTermit.Maanantai_Tiistai_Keski", 8},
        {u"globaalitTermit.Ma_Ti_Ke_To_Pe_La_Su_3", 8},
        {u"globaalitTermit.Tehtava_Kategoria_Dead_l", 3},
        {u"globaalitTermit.Ei_reunalinjoja_Kuukausi", 4},
        {u"globaalitTermit.Vaaka_A2_Vaaka_A3_Vaaka", 4},
        {u"globaalitTermit.Vaaka_A5_Vaaka_A4_Vaaka", 4},
        {u"WindowRVAKuukaudenViikkokalenteriAukeamat.Kuukausirimpsu", 12},
        {u"WindowRVAKuukaudenViikkokalenteriAukeamat.SaavutusLaadut", 11},
    };
    // A list added to the table fails here until it gets a row above. The keys of the rows must
    // differ for this to mean that all lists are covered.
    EXPECT_EQ(std::size(cases), text::listTexts().size());
    for (const Case &c : cases) {
        const QString key = QString::fromUtf16(c.key);
        SCOPED_TRACE(key.toStdString());
        const QStringList items = text::list(key);
        EXPECT_EQ(items.size(), c.count);
        // Starts at 1 because item 0 is rightly empty in lists with a leading separator. An empty
        // item further on would mean a doubled or a trailing separator. For an empty list the loop
        // does nothing, and the count check above reports the row.
        for (qsizetype i = 1; i < items.size(); ++i) {
            EXPECT_FALSE(items.at(i).isEmpty()) << "empty item " << i;
        }
    }
}

// The number of the first item depends on the list, so a number is valid for one key and cannot be
// carried over to a similar one.
TEST(CatalogLists, ItemsAreNumberedAsTheirReadersCount)
{
    // The number is signed so that a row can ask for an item below the first one.
    struct Case {
        const char *name;
        const char16_t *key;
        int number;
        const char16_t *item;
    };
    // January is number 1 in Tammikuu_Helmikuu_Maalis, which has no item 0, but number 0 in
    // Tammikuu_Helmikuu_Maalis_5. In Tammikuu_Helmikuu_Maali it is 1 again, this time because item
    // 0 is empty. The two "Vaaka" lists run in opposite directions, so 0 is A2 in one and A5 in
    // the other. Numbers outside a list, such as 13, 129 and -1, give an empty string.
    const Case cases[] = {
        {"month list from 1: January", u"globaalitTermit.Tammikuu_Helmikuu_Maalis", 1, u"Tammikuu"},
        {"month list from 1: December", u"globaalitTermit.Tammikuu_Helmikuu_Maalis", 12, u"Joulukuu"},
        {"month list from 1: no month 0", u"globaalitTermit.Tammikuu_Helmikuu_Maalis", 0, u""},
        {"month list from 1: no month 13", u"globaalitTermit.Tammikuu_Helmikuu_Maalis", 13, u""},
        {"dock abbreviation of June", u"globaalitTermit.TAM_HEL_MAA_HUH_TOU_KESA", 6, u"KESÄ"},
        {"dock abbreviation of September", u"globaalitTermit.TAM_HEL_MAA_HUH_TOU_KESA", 9, u"SYYS"},
        {"dock abbreviation of October", u"globaalitTermit.TAM_HEL_MAA_HUH_TOU_KESA", 10, u"LOKA"},
        {"dock abbreviation of January", u"globaalitTermit.TAM_HEL_MAA_HUH_TOU_KESA", 1, u"TAM"},
        {"calendar 1", u"globaalitTermit.Suomenkieliset_nimet_Ruo", 1, u"Suomenkieliset nimet"},
        {"calendar 3", u"globaalitTermit.Suomenkieliset_nimet_Ruo", 3, u"Ortodoksiset nimet"},
        {"weekday name, Sunday is weekday 1 less one", u"globaalitTermit.Sunnuntai_Maanantai_Tiis", 0, u"Sunnuntai"},
        {"weekday name, Saturday", u"globaalitTermit.Sunnuntai_Maanantai_Tiis", 6, u"Lauantai"},
        {"abbreviation 0 is no weekday", u"globaalitTermit.Ei_Su_Ma_Ti_Ke_To_Pe_La", 0, u"Ei"},
        {"abbreviation of Sunday, weekday 1", u"globaalitTermit.Ei_Su_Ma_Ti_Ke_To_Pe_La", 1, u"Su"},
        {"abbreviation of Saturday, weekday 7", u"globaalitTermit.Ei_Su_Ma_Ti_Ke_To_Pe_La", 7, u"La"},
        {"search mode row 0", u"globaalitTermit.paivittaistapahtumista_i", 0, u"päivittäistapahtumista ilmausta:"},
        {"search mode row 1", u"globaalitTermit.paivittaistapahtumista_i", 1, u"tapahtumia aikaväliltä:"},
        {"sound row 0, the system alert", u"globaalitTermit.Jarjestelman_varoitusaan", 0, u"Järjestelmän varoitusääni"},
        {"sound row 1", u"globaalitTermit.Jarjestelman_varoitusaan", 1, u"Akustinen flyygeli"},
        {"sound row 12, the default", u"globaalitTermit.Jarjestelman_varoitusaan", 12, u"Vibrafoni"},
        {"sound row 55", u"globaalitTermit.Jarjestelman_varoitusaan", 55, u"Syntikkalaulu"},
        {"sound row 128, the last", u"globaalitTermit.Jarjestelman_varoitusaan", 128, u"Laukaus"},
        {"no sound row 129", u"globaalitTermit.Jarjestelman_varoitusaan", 129, u""},
        {"update interval row 2", u"globaalitTermit.Kerran_viikossa_Kerran_k", 2, u"Joka kolmas kuukausi"},
        {"comma months, item 0 empty", u"globaalitTermit.Tammikuu_Helmikuu_Maali", 0, u""},
        {"comma months, item 1", u"globaalitTermit.Tammikuu_Helmikuu_Maali", 1, u"Tammikuu"},
        {"comma months, item 12", u"globaalitTermit.Tammikuu_Helmikuu_Maali", 12, u"Joulukuu"},
        {"holiday filter row 1", u"globaalitTermit.Kaikki_juhla_ja_merkkip", 1, u"Vain pyhäpäivät"},
        {"full weekdays, Monday first", u"globaalitTermit.Maanantai_Tiistai_Keskiv", 0, u"Maanantai"},
        {"full weekdays, Sunday last", u"globaalitTermit.Maanantai_Tiistai_Keskiv", 6, u"Sunnuntai"},
        {"short weekdays, Monday first", u"globaalitTermit.Ma_Ti_Ke_To_Pe_La_Su", 0, u"Ma"},
        {"CR months, row 0 January", u"globaalitTermit.Tammikuu_Helmikuu_Maalis_5", 0, u"Tammikuu"},
        {"CR months, row 11 December", u"globaalitTermit.Tammikuu_Helmikuu_Maalis_5", 11, u"Joulukuu"},
        {"day canvas, item 0 empty", u"globaalitTermit.Su_Ma_Ti_Ke_To_Pe_La", 0, u""},
        {"day canvas, Sunday is weekday 1", u"globaalitTermit.Su_Ma_Ti_Ke_To_Pe_La", 1, u"Su"},
        {"day canvas, Saturday is weekday 7", u"globaalitTermit.Su_Ma_Ti_Ke_To_Pe_La", 7, u"La"},
        {"unit row 3, years", u"globaalitTermit.paivaa_viikkoa_kuukautta", 3, u"vuotta"},
        {"pattern row 0", u"globaalitTermit.Valitse_Viikoittain_Vali", 0, u"Valitse"},
        {"pattern row 4", u"globaalitTermit.Valitse_Viikoittain_Vali", 4, u"Valitse kuukausiaikataulu"},
        {"end row 1", u"globaalitTermit.paivaan_saakka_kertaa", 1, u"kertaa"},
        {"week interval row 3", u"globaalitTermit.joka_viikko_joka_toinen", 3, u"joka neljäs viikko"},
        {"month interval row 1", u"globaalitTermit.joka_kuukausi_joka_toine", 1, u"joka toinen kuukausi"},
        {"day-of-month row 7", u"globaalitTermit.valittuina_kuukauden_pai", 7, u"kuukauden toiseksi viimeisenä päivänä"},
        {"blank months, row 0 January", u"globaalitTermit.Tammikuu_Helmikuu_Maalis_6", 0, u"Tammikuu"},
        {"blank months, row 11 December", u"globaalitTermit.Tammikuu_Helmikuu_Maalis_6", 11, u"Joulukuu"},
        {"wall paper sizes from A2", u"globaalitTermit.A2_vaakaan_A3_vaakaan_A4", 0, u"A2 vaakaan"},
        {"picture paper sizes from A3", u"globaalitTermit.A3_vaakaan_A4_vaakaan_A5", 0, u"A3 vaakaan"},
        {"canvas long weekdays, item 3", u"globaalitTermit.Maanantai_Tiistai_Keski", 3, u"Keskiviikko"},
        {"canvas long weekdays, item 7 Sunday", u"globaalitTermit.Maanantai_Tiistai_Keski", 7, u"Sunnuntai"},
        {"canvas short weekdays, item 7 Sunday", u"globaalitTermit.Ma_Ti_Ke_To_Pe_La_Su_3", 7, u"Su"},
        {"to-do headings, tab separated", u"globaalitTermit.Tehtava_Kategoria_Dead_l", 2, u"Dead line"},
        {"year border row 3", u"globaalitTermit.Ei_reunalinjoja_Kuukausi", 3, u"Viikonpäivien ja viikkonumeroiden harmaa tausta ja reunalinjat"},
        {"hidden paper sizes, A2 first", u"globaalitTermit.Vaaka_A2_Vaaka_A3_Vaaka", 0, u"Vaaka A2"},
        {"stored paper size 0 is A5", u"globaalitTermit.Vaaka_A5_Vaaka_A4_Vaaka", 0, u"Vaaka A5"},
        {"stored paper size 3 is A2", u"globaalitTermit.Vaaka_A5_Vaaka_A4_Vaaka", 3, u"Vaaka A2"},
        {"negative number", u"globaalitTermit.Vaaka_A5_Vaaka_A4_Vaaka", -1, u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty result can mean an empty item or no item at all, and listItem does not tell the
        // two apart. QString's == also treats a null and an empty string as equal, so the test
        // does not depend on which one is returned.
        EXPECT_EQ(text::listItem(QString::fromUtf16(c.key), c.number), QString::fromUtf16(c.item));
    }
}

// Looks at the whole unsplit text, where a stray separator can be seen directly and not just
// through the item count.
TEST(CatalogLists, SoundListHasNoTrailingSeparator)
{
    const QString sounds = text::t(u"globaalitTermit.Jarjestelman_varoitusaan");
    // The leading "\r" makes sure that "Laukaus" is a whole item and not the tail of a longer
    // name. A separator after it would add an empty row 129 behind the last sound.
    EXPECT_TRUE(sounds.endsWith(u"\rLaukaus"_s));
    // Items are separated by "\r" alone. A line feed beside it would stay attached to the name of
    // a sound.
    EXPECT_FALSE(sounds.contains(u'\n'));
}

// "Sulje" is in the catalog but is not registered as a list, so it does not become a list of one
// item, and its item 0 is empty instead of "Sulje". A key missing from the catalog gives the same
// empty list.
TEST(CatalogLists, KeyThatIsNoListGivesNothing)
{
    EXPECT_TRUE(text::list(u"globaalitTermit.Sulje").isEmpty());
    EXPECT_EQ(text::listItem(u"globaalitTermit.Sulje", 0), QString());
    EXPECT_TRUE(text::list(u"globaalitTermit.EiOleOlemassa").isEmpty());
}

// A translated list replaces the Finnish one if it splits into the same number of items; otherwise
// the whole Finnish list is used.
TEST(CatalogLists, TranslationKeepingTheItemCountIsUsed)
{
    // The weekday text keeps its leading comma and so has 8 items like the original. Without that
    // comma it would have 7, and Sunday would no longer be number 1.
    const FakeTranslator translator({
        {u"globaalitTermit.Su_Ma_Ti_Ke_To_Pe_La"_s, u",Sun,Mon,Tue,Wed,Thu,Fri,Sat"_s},
        // One month short: readers index by month number, so the Finnish list stays.
        {u"globaalitTermit.Tammikuu_Helmikuu_Maalis"_s, u"Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov"_s},
    });
    EXPECT_EQ(text::listItem(u"globaalitTermit.Su_Ma_Ti_Ke_To_Pe_La", 1), u"Sun"_s);
    // With the eleven translated months in use, number 12 would have no item and December would be
    // blank.
    EXPECT_EQ(text::listItem(u"globaalitTermit.Tammikuu_Helmikuu_Maalis", 12), u"Joulukuu"_s);
    EXPECT_EQ(text::list(u"globaalitTermit.Tammikuu_Helmikuu_Maalis").size(), 12);
}

// Every key that the program's code reads must be in the table, so that no window ever shows a
// bare key.
TEST(CatalogUse, EveryKeyUsedInTheSourcesIsInTheCatalog)
{
    // Group 1 is the function and group 2 the key. The key must be a literal that directly follows
    // the parenthesis, with or without QStringLiteral and the u prefix; \s* also allows a line
    // break before it. A key passed in a variable is not found by this pattern. The raw strings
    // need the "re" delimiter because the patterns contain a parenthesis followed by a quote,
    // which would end a plain raw string.
    static const QRegularExpression lookUp(uR"re(text::(t|list|listItem|completedQuote)\(\s*(?:QStringLiteral\(\s*)?u?"([^"\\]*)")re"_s);
    // Finds string literals that begin with "globaalitTermit." wherever they stand, for example in
    // a table whose keys are looked up later through a variable. Keys with another owner depend on
    // the pattern above.
    static const QRegularExpression catalogLiteral(uR"re("(globaalitTermit\.[^"\\]*)")re"_s);
    int files = 0;
    // ORVELIA_SOURCE_DIR must expand to a string literal, because QStringLiteral works at compile
    // time on literals alone.
    QDirIterator it(QStringLiteral(ORVELIA_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Recognised by the end of its path, so it is left out wherever the source tree lies. The
        // skip comes before the counter, so this file does not count as searched.
        if (path.endsWith(u"/text/catalog_data.cpp"_s)) {
            continue;
        }
        QFile file(path);
        // Ends the test at once: going on with a file that did not open would search an empty text
        // and find no key to complain about.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // Decoded as UTF-8 so that keys with quotes, dashes or "ä" compare equal to those in the
        // catalog.
        const QString source = QString::fromUtf8(file.readAll());
        ++files;
        for (const QRegularExpressionMatch &m : lookUp.globalMatch(source)) {
            const QString key = m.captured(2);
            EXPECT_TRUE(text::contains(key)) << path.toStdString() << ": " << key.toStdString();
            // True for both list and listItem. These need more than a known key: for a text that
            // is not a list they return nothing, and the window would show a blank without any
            // other sign.
            if (m.captured(1).startsWith(u"list"_s)) {
                EXPECT_FALSE(text::list(key).isEmpty()) << path.toStdString() << ": no list text " << key.toStdString();
            }
        }
        // A key found by both patterns is simply looked up twice.
        for (const QRegularExpressionMatch &m : catalogLiteral.globalMatch(source)) {
            EXPECT_TRUE(text::contains(m.captured(1))) << path.toStdString() << ": " << m.captured(1).toStdString();
        }
    }
    // Guards against passing without having searched anything: with a wrong directory the iterator
    // finds no files and none of the checks above run.
    EXPECT_GT(files, 10);
}

// The keys of a message (platform::dialogs::tell) are read as keys: a typo would show a bare key.
TEST(CatalogUse, EveryKeyOfAMessageIsInTheCatalog)
{
    // Matches a literal assigned to one of four member names, as in .title = u"...", and here the
    // u prefix is required. The name alone decides, so any member called text that is given such a
    // literal must hold a catalog key, whatever its type. A comparison with == does not match,
    // because the second equals sign stands where the literal is expected.
    static const QRegularExpression noticeKey(uR"re(\.(title|text|action|cancel)\s*=\s*u"([^"\\]*)")re"_s);
    // Counts keys and not files, since what has to be proved at the end is that the pattern still
    // finds something.
    int keys = 0;
    // Walks .cpp files alone, so keys assigned in a header are not covered by this test.
    QDirIterator it(QStringLiteral(ORVELIA_SOURCE_DIR), {u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &m : noticeKey.globalMatch(source)) {
            // Counted once for each place where it is assigned, so a key used in two messages adds
            // two.
            ++keys;
            EXPECT_TRUE(text::contains(m.captured(2))) << path.toStdString() << ": " << m.captured(2).toStdString();
        }
    }
    // If the four members were renamed, the pattern would match nothing and the loop would pass
    // without a single check; this line fails in that case.
    EXPECT_GT(keys, 20);
}
