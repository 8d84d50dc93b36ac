#include "preload.h"

#include <QBackingStore>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <utility>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

using namespace Qt::StringLiterals;

namespace platform::preload
{

namespace
{

struct Tila {
    std::mutex mutex;
    std::condition_variable muuttui;
    bool sovellusValmis = false;
    bool lopetettu = false;
    QStringList kasvot;
    std::thread saie;

    // Also at exit, where finish() was not called: a thread still joinable would end the
    // program in std::terminate.
    ~Tila()
    {
        lopeta();
    }

    void lopeta()
    {
        {
            std::lock_guard lukko(mutex);
            lopetettu = true;
        }
        muuttui.notify_one();
        if (saie.joinable()) {
            saie.join();
        }
    }
};

Tila &tila()
{
    static Tila t;
    return t;
}

// The desktop's font configuration, read as FcInit would read it, without the Type 1 twins.
void lueFonttiasetukset()
{
    FcConfig *asetukset = FcInitLoadConfigAndFonts();
    if (!asetukset) {
        return;
    }
    dropType1Twins(asetukset);
    FcConfigSetCurrent(asetukset);
    // The configuration now holds a reference of its own.
    FcConfigDestroy(asetukset);
}

QString fonttiMerkkijono(FcPattern *fontti, const char *kentta)
{
    FcChar8 *arvo = nullptr;
    return FcPatternGetString(fontti, kentta, 0, &arvo) == FcResultMatch ? QString::fromUtf8(reinterpret_cast<const char *>(arvo)) : QString();
}

int fonttiLuku(FcPattern *fontti, const char *kentta)
{
    int arvo = -1;
    return FcPatternGetInteger(fontti, kentta, 0, &arvo) == FcResultMatch ? arvo : -1;
}

} // namespace

QStringList dropType1Twins(FcConfig *config)
{
    FcPattern *kaikki = FcPatternCreate();
    FcObjectSet *kentat = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_FONTFORMAT, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
    FcFontSet *fontit = FcFontList(config, kaikki, kentat);
    FcObjectSetDestroy(kentat);
    FcPatternDestroy(kaikki);
    if (!fontit) {
        return {};
    }
    // A face is its family, weight, slant and width.
    QSet<QString> muussaMuodossa;
    QList<std::pair<QString, QString>> type1;
    for (int i = 0; i < fontit->nfont; ++i) {
        FcPattern *fontti = fontit->fonts[i];
        const QString tiedosto = fonttiMerkkijono(fontti, FC_FILE);
        const QString perhe = fonttiMerkkijono(fontti, FC_FAMILY);
        const QString muoto = fonttiMerkkijono(fontti, FC_FONTFORMAT);
        if (tiedosto.isEmpty() || perhe.isEmpty()) {
            continue;
        }
        const QString kasvo = perhe.toCaseFolded() + u'\n' + QString::number(fonttiLuku(fontti, FC_WEIGHT)) + u'\n'
            + QString::number(fonttiLuku(fontti, FC_SLANT)) + u'\n' + QString::number(fonttiLuku(fontti, FC_WIDTH));
        if (muoto == u"Type 1") {
            type1.append({kasvo, tiedosto});
        } else if (muoto == u"CFF" || muoto == u"TrueType") {
            muussaMuodossa.insert(kasvo);
        }
    }
    FcFontSetDestroy(fontit);

    QStringList pois;
    QString hylatyt;
    for (const auto &[kasvo, tiedosto] : std::as_const(type1)) {
        // A file name is a glob whose wild cards are * and ?: a name with one would name others
        // too, and its file stays.
        if (muussaMuodossa.contains(kasvo) && !tiedosto.contains(u'*') && !tiedosto.contains(u'?')) {
            pois.append(tiedosto);
            hylatyt += u"<glob>"_s + tiedosto.toHtmlEscaped() + u"</glob>"_s;
        }
    }
    if (pois.isEmpty()) {
        return {};
    }
    const QByteArray xml = (u"<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>"_s + hylatyt + u"</rejectfont></selectfont></fontconfig>"_s).toUtf8();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(xml.constData()), FcFalse) || !FcConfigBuildFonts(config)) {
        return {};
    }
    return pois;
}

void start()
{
    Tila &t = tila();
    if (t.saie.joinable()) {
        return;
    }
    t.lopetettu = false;
    t.sovellusValmis = false;
    t.saie = std::thread([&t] {
        // The configuration files and the font caches, before anything has to wait for them.
        lueFonttiasetukset();
        std::unique_lock lukko(t.mutex);
        t.muuttui.wait(lukko, [&t] {
            return t.sovellusValmis || t.lopetettu;
        });
        if (t.lopetettu) {
            return;
        }
        const QStringList kasvot = std::exchange(t.kasvot, {});
        lukko.unlock();
        // Qt's font database is thread-safe; its first use fills it from the configuration read above.
        QFontDatabase::families();
        for (const QString &kasvo : kasvot) {
            // Measuring text in the face has Qt look for its stand-ins where it has no file of its
            // own, also under a name that stands for others (Sans Serif); this thread's own copy of
            // the font goes with the thread.
            for (const QFont::Style tyyli : {QFont::StyleNormal, QFont::StyleItalic}) {
                QFont fontti(kasvo);
                fontti.setStyle(tyyli);
                QFontMetricsF(fontti).height();
            }
        }
    });
}

void applicationReady(const QStringList &faces)
{
    Tila &t = tila();
    {
        std::lock_guard lukko(t.mutex);
        t.sovellusValmis = true;
        t.kasvot = faces;
    }
    t.muuttui.notify_one();
}

void finish()
{
    tila().lopeta();
}

void backingStore(QWidget *window)
{
    QBackingStore *store = window ? window->backingStore() : nullptr;
    if (!store) {
        return;
    }
    // The size the first paint asks for, so that the paint finds the store made.
    store->resize(window->size());
    const auto *image = dynamic_cast<const QImage *>(store->paintDevice());
    if (!image || image->isNull()) {
        return;
    }
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image->constBits());
    const std::uintptr_t start = first & ~(page - 1);
    const std::size_t length = (first + std::size_t(image->sizeInBytes()) - start + page - 1) & ~(page - 1);
    // Only faults pages in, never writes them; should the store go meanwhile, the call fails or
    // fills whatever took its place, harmlessly. A kernel without it (before 5.14) refuses it.
    // From the end backwards: a paint that starts at once goes from the top down, and the two
    // meet halfway instead of faulting the same pages.
    std::thread([start, length, page] {
        const std::size_t chunk = 64 * page;
        for (std::size_t end = length; end > 0;) {
            const std::size_t begin = end > chunk ? end - chunk : 0;
            if (madvise(reinterpret_cast<void *>(start + begin), end - begin, MADV_POPULATE_WRITE) != 0 && errno == EINVAL) {
                return;
            }
            end = begin;
        }
    }).detach();
}

} // namespace platform::preload
