/*
 * Checks the words made for an exception: its type and message from a `std::exception_ptr`, and a
 * line naming the event and object it came from. The two tests are independent; the first passes a
 * plain word where such a source line would go.
 */
#include "app/runtimeexceptionextension.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace testi
{
// Has no `what()`, so the type's name is all there is to tell.
struct Oma {
};
class OmaVirhe : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace testi

TEST(RuntimeExceptionExtension, NamesTheTypeAndTheExceptionsOwnWords)
{
    struct Case {
        const char *name;
        std::exception_ptr poikkeus;
        QString tyyppi;
        QString kuvaus;
    };
    // An empty message drops the colon too: `OmaVirhe("")` gives the bare type, a blank line and
    // the source. A null pointer gives an empty type but still a text.
    const Case cases[] = {
        {"a standard exception", std::make_exception_ptr(std::out_of_range("indeksi 5")), u"std::out_of_range"_s, u"std::out_of_range: indeksi 5\n\nLähde"_s},
        {"one of the program's own", std::make_exception_ptr(testi::OmaVirhe("ei luettu")), u"testi::OmaVirhe"_s, u"testi::OmaVirhe: ei luettu\n\nLähde"_s},
        {"no words of its own", std::make_exception_ptr(testi::OmaVirhe("")), u"testi::OmaVirhe"_s, u"testi::OmaVirhe\n\nLähde"_s},
        {"no exception class", std::make_exception_ptr(testi::Oma {}), u"testi::Oma"_s, u"testi::Oma\n\nLähde"_s},
        {"a number", std::make_exception_ptr(42), u"int"_s, u"int\n\nLähde"_s},
        {"none", std::exception_ptr(), QString(), u"Tuntematon virhe\n\nLähde"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RuntimeExceptionExtension::Type(c.poikkeus), c.tyyppi);
        EXPECT_EQ(RuntimeExceptionExtension::kuvaus(c.poikkeus, u"Lähde"_s), c.kuvaus);
    }
}

TEST(RuntimeExceptionExtension, SaysWhereItCameFrom)
{
    QWidget ikkuna;
    ikkuna.setObjectName(u"paaikkuna"_s);
    // The unnamed widget between shows that the window told is the top-level one, not the direct
    // parent. `ikkuna` owns both and deletes them.
    auto *kentta = new QLineEdit(new QWidget(&ikkuna));
    kentta->setObjectName(u"haku"_s);
    QTimer ajastin;
    const QEvent painallus(QEvent::MouseButtonPress);
    const QEvent ajastus(QEvent::Timer);
    EXPECT_EQ(RuntimeExceptionExtension::lahde(kentta, &painallus), u"Lähde: tapahtuma MouseButtonPress, kohde QLineEdit ”haku” ikkunassa QWidget ”paaikkuna”"_s);
    // A target that is itself the window gets no window part.
    EXPECT_EQ(RuntimeExceptionExtension::lahde(&ikkuna, &painallus), u"Lähde: tapahtuma MouseButtonPress, kohde QWidget ”paaikkuna”"_s);
    // Without an object name the quotes go too.
    EXPECT_EQ(RuntimeExceptionExtension::lahde(&ajastin, &ajastus), u"Lähde: tapahtuma Timer, kohde QTimer"_s);
    EXPECT_EQ(RuntimeExceptionExtension::lahde(nullptr, &ajastus), u"Lähde: tapahtuma Timer"_s);
}
