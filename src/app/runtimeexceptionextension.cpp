/*
 * Builds the text that describes an exception and the event during which it escaped. lahde words
 * the event, its receiver and the receiver's window; kuvaus takes that wording as a plain string
 * and puts the name from Type and the exception's what() before it. Nothing is kept between calls,
 * and what is rethrown here to be examined is caught here again.
 */
#include "runtimeexceptionextension.h"

#include "text/catalog.h"

#include <QEvent>
#include <QMetaEnum>
#include <QObject>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace RuntimeExceptionExtension
{

namespace
{

QString tyypinNimi(const std::type_info *tyyppi)
{
    if (!tyyppi) {
        return {};
    }
    int tila = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter; a non-zero tila falls
    // back to the mangled name.
    const std::unique_ptr<char, decltype(&std::free)> nimi(abi::__cxa_demangle(tyyppi->name(), nullptr, nullptr, &tila), &std::free);
    return QString::fromUtf8(tila == 0 && nimi ? nimi.get() : tyyppi->name());
}

QString olionNimi(const QObject *olio)
{
    const QString luokka = QString::fromLatin1(olio->metaObject()->className());
    return olio->objectName().isEmpty() ? luokka : luokka + u" ”"_s + olio->objectName() + u'”';
}

} // namespace

QString Type(const std::exception_ptr &poikkeus)
{
    if (!poikkeus) {
        return {};
    }
    try {
        // An exception_ptr does not show its type by itself: it is thrown again and the type asked
        // for while the catch handles it.
        std::rethrow_exception(poikkeus);
    } catch (...) {
        return tyypinNimi(abi::__cxa_current_exception_type());
    }
}

QString lahde(const QObject *kohde, const QEvent *tapahtuma)
{
    QString tapahtumanNimi;
    if (tapahtuma) {
        const char *avain = QMetaEnum::fromType<QEvent::Type>().valueToKey(tapahtuma->type());
        // A type without a key in the enum, such as 1001 from an application's own range, is given
        // as its number.
        tapahtumanNimi = avain ? QString::fromLatin1(avain) : QString::number(int(tapahtuma->type()));
    }
    if (!kohde) {
        return text::t(u"RuntimeExceptionExtension.kTapahtuma", {tapahtumanNimi});
    }
    // A widget's window is the widget at the top of its parents.
    const QObject *ikkuna = kohde;
    while (ikkuna->isWidgetType() && ikkuna->parent() && ikkuna->parent()->isWidgetType()) {
        ikkuna = ikkuna->parent();
    }
    if (ikkuna != kohde && ikkuna->isWidgetType()) {
        return text::t(u"RuntimeExceptionExtension.kTapahtumaKohdeIkkunassa", {tapahtumanNimi, olionNimi(kohde), olionNimi(ikkuna)});
    }
    return text::t(u"RuntimeExceptionExtension.kTapahtumaKohde", {tapahtumanNimi, olionNimi(kohde)});
}

QString kuvaus(const std::exception_ptr &poikkeus, const QString &lahde)
{
    QString tyyppi = Type(poikkeus);
    if (tyyppi.isEmpty()) {
        tyyppi = text::t(u"RuntimeExceptionExtension.kTuntematon");
    }
    QString viesti;
    try {
        if (poikkeus) {
            std::rethrow_exception(poikkeus);
        }
    } catch (const std::exception &e) {
        viesti = QString::fromUtf8(e.what()).trimmed();
    } catch (...) {
    }
    // Some exceptions give their type's name as what(): this avoids "std::bad_alloc:
    // std::bad_alloc".
    if (!viesti.isEmpty() && viesti != tyyppi) {
        tyyppi += u": "_s + viesti;
    }
    return tyyppi + u"\n\n"_s + lahde;
}

} // namespace RuntimeExceptionExtension
