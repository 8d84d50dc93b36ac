/*
 * Checks pictures handed out by name or accessor: their sizes, their content at chosen pixels, how
 * they are cached, and what happens when one is unknown or can't be read. CountingSource stands in
 * for the reading of resources, so a test can count reads or make one fail, while WarningCounter
 * takes over Qt's message handler; both undo their change when they go out of scope. Several tests
 * compare cache keys to tell the same kept picture from an equal one drawn again. The last test
 * judges no picture but paints them into two sheets on disk.
 */
#include "ui/pictures.h"

#include "common/appearance.h"
#include "common/printers.h"
#include "common/testhome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// The size in points each family is drawn at.
QSizeF expectedSize(const QString &name)
{
    // In the first table prefix is compared with the whole name, in the second with the start of
    // the name.
    struct Rule {
        QString prefix;
        QSizeF size;
    };
    // Looked up before the prefixes. Without its row here, isotausta would fall through to the 32
    // × 32 at the end.
    const QList<Rule> exact = {
        {u"aurinkokuva"_s, {256, 256}},
        {u"KellotaulunKiilto"_s, {256, 256}},
        {u"StaattinenPikkuLippu"_s, {16, 12}},
        {u"isotausta"_s, {210, 67}},
        {u"isoMustaTausta"_s, {210, 67}},
        {u"pienitausta"_s, {27, 23}},
        {u"pieniMustaTausta"_s, {27, 23}},
        {u"isopohjaH"_s, {251, 273}},
        {u"pienipohjaH"_s, {251, 182}},
        {u"AboutKuva"_s, {310, 374}},
        {u"Vuosikellotaulu"_s, {400, 400}},
    };
    for (const Rule &r : exact) {
        if (name == r.prefix) {
            return r.size;
        }
    }
    // The first match wins and case counts: Painikekuvat_ gives 128 × 128, painike 32 × 32.
    // digiKaksoispiste has to be settled here, because the general digi rule below would make it
    // 11 × 19.
    const QList<Rule> prefixes = {
        {u"orvelia"_s, {128, 128}},
        {u"Kellotaulu"_s, {256, 256}},
        {u"Minuuttiviisari"_s, {20, 256}},
        {u"Tuntiviisari"_s, {20, 256}},
        {u"Sekuntiviisari"_s, {20, 256}},
        {u"Painikekuvat_"_s, {128, 128}},
        {u"li"_s, {17, 15}},
        {u"digiKaksoispiste"_s, {10, 47}},
        {u"painike"_s, {32, 32}},
        {u"lokitallennus"_s, {32, 32}},
        {u"kaiutin"_s, {32, 32}},
    };
    for (const Rule &r : prefixes) {
        if (name.startsWith(r.prefix)) {
            return r.size;
        }
    }
    // Example: digi5iso2x contains "iso" and gives 28 × 47; a digi name without it, in either case
    // of letters, gives 11 × 19.
    if (name.startsWith(u"digi"_s)) {
        return name.contains(u"iso"_s, Qt::CaseInsensitive) ? QSizeF(28, 47) : QSizeF(11, 19);
    }
    // Toolbar, settings and button icons.
    return {32, 32};
}

// Stops at the first pixel that isn't fully transparent. An empty image gives false, and an image
// without an alpha channel counts as inked throughout.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

// The average lightness of the drawn pixels.
double lightness(const QImage &image)
{
    double sum = 0;
    double weight = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QColor c = argb.pixelColor(x, y);
            // Weighted by alpha, so the transparent ground doesn't pull the mean down: an opaque
            // white pixel and a half-transparent black one give 1 / 1.5, about 0.67.
            sum += c.lightnessF() * c.alphaF();
            weight += c.alphaF();
        }
    }
    // A fully transparent image has no weight; 0 is returned instead of dividing by zero.
    return weight > 0 ? sum / weight : 0;
}

// Counts the platform's reads of each resource; optionally answers with nothing.
struct CountingSource {
    // Keyed by resource name, which can differ from the picture's name, so look counts up through
    // resourceName() where the two may not agree.
    QHash<QString, int> reads;
    QSet<QString> missing;
    CountingSource()
    {
        // The lambda keeps a pointer to this object, so the object must stay in place for as long
        // as the source is installed.
        pictures::setSource([this](const QString &resource) {
            // Counted before the check for missing, so a failed read counts too.
            ++reads[resource];
            return missing.contains(resource) ? QPixmap() : pictures::openFromApp(resource);
        });
    }
    ~CountingSource()
    {
        // Takes the lambda out before the members it uses are destroyed.
        pictures::setSource({});
    }
};

// Counts Qt warnings while it lives. Messages of the other types are swallowed meanwhile, not
// passed on to the previous handler.
struct WarningCounter {
    // Static because Qt's handler is a plain function pointer and its lambda can't capture an
    // object. Two counters alive at once would share this number.
    static inline int warnings = 0;
    QtMessageHandler previous;
    WarningCounter()
    {
        // The number outlives the object, so it would otherwise carry over from an earlier test.
        warnings = 0;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            if (type == QtWarningMsg) {
                ++warnings;
            }
        });
    }
    ~WarningCounter()
    {
        qInstallMessageHandler(previous);
    }
};
} // namespace

TEST(Pictures, EveryNameLoadsAtItsSize)
{
    const QStringList &all = pictures::names();
    ASSERT_EQ(all.size(), 189);
    // The set drops duplicates, so the same number again means that no name is listed twice.
    ASSERT_EQ(QSet<QString>(all.begin(), all.end()).size(), 189);
    CountingSource source;
    for (const QString &name : all) {
        SCOPED_TRACE(name.toStdString());
        const QPixmap p = pictures::named(name);
        ASSERT_FALSE(p.isNull());
        // A resource that was never read gives 0 here, and one read twice gives 2; both fail.
        EXPECT_EQ(source.reads.value(pictures::resourceName(name)), 1) << "read from the program, not a placeholder";
        EXPECT_EQ(p.deviceIndependentSize(), expectedSize(name));
        // Two pixels to the point: a picture of 32 × 32 points holds 64 × 64 pixels.
        EXPECT_EQ(p.devicePixelRatio(), 2.0);
        EXPECT_TRUE(hasInk(p.toImage()));
    }
}

TEST(Pictures, AccessorsHandOutTheCachedPicture)
{
    CountingSource source;
    const QPixmap first = pictures::kaiutin2x();
    const QPixmap again = pictures::kaiutin2x();
    // Copies of a QPixmap share their cache key, while a second drawing of the same picture would
    // get a new one.
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(pictures::named(u"kaiutin2x").cacheKey(), first.cacheKey());
    EXPECT_EQ(source.reads.value(u"kaiutin2x"_s), 1);

    // The dark twin is kept under its own name and must not be mixed up with the plain picture.
    const QPixmap twin = pictures::DMisoViikko2x();
    EXPECT_NE(twin.cacheKey(), pictures::isoViikko2x().cacheKey());
}

TEST(Pictures, MissingPictureGivesAPlaceholderAndIsTriedAgain)
{
    WarningCounter counter;
    CountingSource source;
    source.missing.insert(u"digi5iso2x"_s);
    const QPixmap first = pictures::digi5iso2x();
    const QPixmap second = pictures::digi5iso2x();
    EXPECT_FALSE(first.isNull());
    // The placeholder isn't kept as the answer, so the second request reads again; the warning,
    // though, isn't repeated.
    EXPECT_EQ(source.reads.value(u"digi5iso2x"_s), 2);
    EXPECT_EQ(WarningCounter::warnings, 1) << "one warning per picture";

    // From here the read succeeds. The third read brings the real picture, and the request after
    // it gets the kept one, as the equal cache keys show.
    source.missing.clear();
    const QPixmap found = pictures::digi5iso2x();
    EXPECT_EQ(source.reads.value(u"digi5iso2x"_s), 3);
    EXPECT_EQ(found.deviceIndependentSize(), QSizeF(28, 47));
    EXPECT_EQ(pictures::digi5iso2x().cacheKey(), found.cacheKey());
}

// A picture drawn ahead on another thread is the one drawn when asked for, at its size, and is
// kept like any other; unknown names are passed over, and a test's source is never bypassed.
TEST(Pictures, APictureDrawnAheadIsTheOneDrawnOnDemand)
{
    pictures::setSource({});
    pictures::prefetch({u"isoViikko2x"_s, u"DMisoViikko2x"_s, u"eiOleOlemassa"_s, u"kaiutin2x"_s});
    const QPixmap ahead = pictures::isoViikko2x();
    // Compared by content, because openFromApp() draws a separate pixmap whose cache key differs.
    EXPECT_EQ(ahead.toImage(), pictures::openFromApp(u"isoViikko2x"_s).toImage());
    EXPECT_EQ(ahead.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(pictures::DMisoViikko2x().toImage(), pictures::openFromApp(u"DMisoViikko2x"_s).toImage());
    EXPECT_EQ(pictures::isoViikko2x().cacheKey(), ahead.cacheKey());

    // kaiutin2x was already drawn ahead above. A count of 1 shows that this earlier picture isn't
    // handed out once a source is installed, and that prefetch() adds no read of its own.
    CountingSource source;
    pictures::prefetch({u"kaiutin2x"_s});
    EXPECT_FALSE(pictures::kaiutin2x().isNull());
    EXPECT_EQ(source.reads.value(u"kaiutin2x"_s), 1);
}

TEST(Pictures, UnknownNameGivesThePlaceholder)
{
    WarningCounter counter;
    const QPixmap p = pictures::named(u"eiOleOlemassa");
    EXPECT_FALSE(p.isNull());
    // resourceName() and openFromApp() report an unknown name by an empty result; named() is the
    // one that puts the placeholder in its place.
    EXPECT_TRUE(pictures::resourceName(u"eiOleOlemassa").isEmpty());
    EXPECT_TRUE(pictures::openFromApp(u"eiOleOlemassa"_s).isNull());
    EXPECT_EQ(WarningCounter::warnings, 1);
}

TEST(Pictures, DockLayersAreReadByTheirFileNames)
{
    struct Case {
        QString name;
        QString resource;
    };
    const Case cases[] = {
        {u"orveliaTyhjaAurinkoPohja2"_s, u"orveliaTyhjaAurinkoPohja2.png"_s},
        {u"orveliaTyhjaAurinkoMaski"_s, u"orveliaTyhjaAurinkoMaski@2x.png"_s},
        {u"orveliaDockIkoniSilmatAuki5"_s, u"orveliaDockIkoniSilmatAuki5.png"_s},
        {u"orveliaDockIkoniSilmatMaski4"_s, u"orveliaDockIkoniSilmatMaski4.png"_s},
        {u"kaiutinKelta2x"_s, u"kaiutinKelta2x"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(pictures::resourceName(c.name), c.resource);
    }
    CountingSource source;
    (void)pictures::orveliaTyhjaAurinkoMaski();
    // The whole key list is compared, so a read of some further resource would fail the test as
    // well.
    EXPECT_EQ(source.reads.keys(), QStringList {u"orveliaTyhjaAurinkoMaski@2x.png"_s});
}

TEST(Pictures, DarkTwinsAreLighterThanTheirPlainPictures)
{
    QStringList twins;
    for (const QString &name : pictures::names()) {
        if (name.endsWith(u'V') || name.startsWith(u"DM"_s)) {
            twins.append(name);
        }
    }
    ASSERT_EQ(twins.size(), 6 + 8 + 14);
    for (const QString &twin : std::as_const(twins)) {
        // DMisoViikko2x becomes isoViikko2x by losing its first two letters; a name ending in V
        // loses its last.
        QString plain = twin.startsWith(u"DM"_s) ? twin.mid(2) : twin.chopped(1);
        // The exception: cutting off DM would give sekkari52x, but this twin belongs to
        // zidoziv52x.
        if (twin == u"DMsekkari52x"_s) {
            plain = u"zidoziv52x"_s;
        }
        SCOPED_TRACE(twin.toStdString());
        const QImage light = pictures::named(plain).toImage();
        const QImage dark = pictures::named(twin).toImage();
        EXPECT_NE(light, dark);
        // Lightness runs from 0 to 1, so the twin has to be lighter by more than a fifth of the
        // scale.
        EXPECT_GT(lightness(dark), lightness(light) + 0.2);
    }
}

TEST(Pictures, DarkModeFollowsThePalette)
{
    const QPalette saved = QGuiApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x2A, 0x2E, 0x32));
    QGuiApplication::setPalette(dark);
    EXPECT_TRUE(pictures::isDarkMode());
    QPalette light = saved;
    light.setColor(QPalette::Window, QColor(0xEF, 0xF0, 0xF1));
    QGuiApplication::setPalette(light);
    EXPECT_FALSE(pictures::isDarkMode());
    // The checks above are EXPECTs, which let the test run on, so the palette is put back after a
    // failure too.
    QGuiApplication::setPalette(saved);
}

// The icons that windows take from the desktop's theme by name, on the test platform, which names
// no theme: Breeze's, and in the dark appearance its dark twin's, lighter, also for an icon made
// before the appearance turned.
TEST(Pictures, ThemeIconsComeFromBreezeWhereTheDesktopHasNone)
{
    using testing_support::Appearance;
    Appearance appearance(Appearance::Light);
    pictures::useBreezeForThemeIcons();
    // Made once in the light appearance and kept through the loop, to show that an existing icon
    // follows the change.
    const QIcon madeBefore = QIcon::fromTheme(u"edit-find"_s);
    std::optional<double> light;
    // The order matters: the first light round stores the reference, the dark round is measured
    // against it, and the last round must come back to it.
    for (const Appearance::Kind kind : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(kind == Appearance::Dark ? "dark" : "light");
        appearance.set(kind);
        // The search field's magnifier and the tray's own icon.
        for (const QString &name : {u"edit-find"_s, u"office-calendar"_s}) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(QIcon::fromTheme(name).isNull());
        }
        ASSERT_FALSE(madeBefore.isNull());
        const double shade = lightness(madeBefore.pixmap(22).toImage());
        if (kind == Appearance::Dark) {
            EXPECT_GT(shade, *light + 0.2);
        } else if (light) {
            EXPECT_NEAR(shade, *light, 0.01) << "back to the light theme";
        } else {
            light = shade;
        }
    }
}

TEST(Pictures, FlagRisesFrameByFrame)
{
    const auto flagTop = [](const QImage &image) {
        // The mean height of the cross's blue.
        double sum = 0;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            // The six leftmost columns are left out of the mean.
            for (int x = 6; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 200 && c.blue() > 80 && c.red() < 40) {
                    sum += y;
                    ++count;
                }
            }
        }
        // -1 means that no pixel matched; the ASSERT_GE below stops the test on it.
        return count ? sum / count : -1.0;
    };
    // Larger than the row number of any frame, so the first frame passes.
    double previous = 1000;
    for (int frame = 1; frame <= 11; ++frame) {
        SCOPED_TRACE(frame);
        // The number is padded to two digits: frame 3 gives li03Alfa22x.
        const double top = flagTop(pictures::named(u"li%1Alfa22x"_s.arg(frame, 2, 10, QChar(u'0'))).toImage());
        ASSERT_GE(top, 0);
        // Rows count downwards, so a smaller mean row is a higher flag.
        EXPECT_LT(top, previous);
        previous = top;
    }
}

TEST(Pictures, HandsPointToTwelveAboutTheirCentre)
{
    for (const QString &name : {u"TuntiviisariMusta"_s, u"MinuuttiviisariHarmaa"_s, u"SekuntiviisariPunainen"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QImage hand = pictures::named(name).toImage();
        // A hand of 20 × 256 points has 40 × 512 pixels: the pivot is looked for at (20, 256), the
        // hand at row 128 and the clear ground below the tail at row 508.
        const int cx = hand.width() / 2;
        const int cy = hand.height() / 2;
        EXPECT_GT(qAlpha(hand.pixel(cx, cy)), 200) << "the pivot";
        EXPECT_GT(qAlpha(hand.pixel(cx, cy / 2)), 100) << "the hand reaches up";
        EXPECT_EQ(qAlpha(hand.pixel(cx, hand.height() - 4)), 0) << "only a short tail below";
        EXPECT_EQ(qAlpha(hand.pixel(0, cy / 2)), 0);
    }
}

TEST(Pictures, DockMasksShowTheSunAndHideTheCorners)
{
    for (const QPixmap &mask : {pictures::orveliaTyhjaAurinkoMaski(), pictures::orveliaDockIkoniSilmatMaski4()}) {
        const QImage image = mask.toImage();
        // QColor's comparison includes alpha, so the mask has to be opaque at both points.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    }
    // The three eye frames differ in the eyes only.
    const QImage open = pictures::orveliaDockIkoniSilmatAuki5().toImage();
    const QImage half = pictures::orveliaDockIkoniSilmatPuoliauki5().toImage();
    const QImage shut = pictures::orveliaDockIkoniSilmatKiinni5().toImage();
    EXPECT_NE(open, half);
    EXPECT_NE(half, shut);
    EXPECT_EQ(open.pixel(20, 64), shut.pixel(20, 64));
}

TEST(Pictures, ContactSheet)
{
    // Every picture on a light and on a dark ground, for people to look at.
    const QStringList &all = pictures::names();
    const int columns = 10;
    const int cell = 150;
    // Rounds up: 189 pictures in 10 columns need 19 rows, the last one not full.
    const int rows = int((all.size() + columns - 1) / columns);
    for (bool dark : {false, true}) {
        QImage sheet(columns * cell, rows * cell, QImage::Format_RGB32);
        sheet.fill(dark ? QColor(0x31, 0x36, 0x3B) : QColor(0xF2, 0xF2, 0xF2));
        QPainter g(&sheet);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.setRenderHint(QPainter::Antialiasing);
        QFont f(u"DejaVu Sans"_s);
        f.setPixelSize(9);
        g.setFont(f);
        for (qsizetype i = 0; i < all.size(); ++i) {
            // Example: picture 23 goes to column 3 of row 2, with its corner at (450, 300).
            const QRect box(int(i % columns) * cell, int(i / columns) * cell, cell, cell);
            const QPixmap p = pictures::named(all.at(i));
            QSizeF size = p.deviceIndependentSize();
            // Shrinks but never enlarges, and leaves 24 pixels of the height for the name. A
            // picture of 310 × 374 gets min(140 / 310, 126 / 374), about 0.34.
            const qreal scale = std::min({1.0, (cell - 10) / size.width(), (cell - 24) / size.height()});
            size *= scale;
            const QRectF target(box.left() + (cell - size.width()) / 2, box.top() + 4 + (cell - 24 - size.height()) / 2, size.width(), size.height());
            // The source rectangle is in the pixmap's own pixels, hence size() and not the size in
            // points used for the target.
            g.drawPixmap(target, p, QRectF(QPointF(0, 0), QSizeF(p.size())));
            g.setPen(dark ? QColor(0xDD, 0xDD, 0xDD) : QColor(0x33, 0x33, 0x33));
            g.drawText(QRect(box.left() + 2, box.bottom() - 18, cell - 4, 16), Qt::AlignCenter, all.at(i));
            g.setPen(dark ? QColor(0x45, 0x4A, 0x50) : QColor(0xDD, 0xDD, 0xDD));
            // An outlined rectangle is drawn one pixel wider and higher than its size; the
            // adjustment keeps the frame inside its cell.
            g.drawRect(box.adjusted(0, 0, -1, -1));
        }
        g.end();
        const QString path = QDir(testing_support::outputDir()).filePath(dark ? u"pictures-dark.png"_s : u"pictures.png"_s);
        EXPECT_TRUE(sheet.save(path)) << path.toStdString();
    }
}
