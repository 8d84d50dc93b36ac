/*
 * Sets and reads the desktop picture, mostly by running the desktops' own command-line tools;
 * Plasma's current picture is read from its configuration file instead. The short public overloads
 * find the running desktop and the main screen's name, then hand over to the overloads that take
 * them, which choose the function for that desktop. Commands pass through run(), which uses the
 * runner kept for the whole process or else QProcess. A negative exit code means that a program
 * gave no usable answer, a positive one that it ran and refused; the setters for Plasma and Xfce
 * treat the two differently.
 */
#include "wallpaper.h"

#include "platform/textfile.h"
#include "text/catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform::wallpaper
{

namespace
{

// Blocks the caller until the program ends: up to 5 seconds for the start and 15 for the run. A
// program that hangs or crashes gives -1, just like one that could not be started, so setKde()
// goes on to its next tool in all three cases.
ProcessResult runProcess(const Command &command)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    if (!process.waitForStarted(5000)) {
        return {};
    }
    if (!process.waitForFinished(15000)) {
        process.kill();
        // The killed process gets a moment to end, since a QProcess destroyed while its program
        // still runs warns and waits by itself.
        process.waitForFinished(1000);
        return {-1, {}};
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        return {-1, {}};
    }
    return {process.exitCode(), process.readAllStandardOutput()};
}

// The one runner of the process, made empty on first use. It has no lock, so setRunner() must not
// be called while another thread runs a command.
Runner &runner()
{
    static Runner r;
    return r;
}

ProcessResult run(const Command &command)
{
    return runner() ? runner()(command) : runProcess(command);
}

QString fileUri(const QString &file)
{
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(file).absolutePath())).toString(QUrl::FullyEncoded);
}

// A GVariant text literal of a string: single quotes, with backslash and quote escaped.
QString gvariantString(const QString &text)
{
    QString quoted = text;
    // Backslashes go first: the other way round, the backslash put before a quote would itself be
    // doubled and the quote would end the literal.
    quoted.replace(u'\\', u"\\\\"_s);
    quoted.replace(u'\'', u"\\'"_s);
    return u'\'' + quoted + u'\'';
}

// A JavaScript string literal, as JSON writes it.
QString scriptString(const QString &text)
{
    // The text is wrapped in an array because a QJsonDocument holds an array or an object, not a
    // bare string; the two brackets are cut off again below.
    const QByteArray json = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    // "[" + literal + "]"
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    // Line separators end a line in older script engines.
    literal.replace(QChar(0x2028), u"\\u2028"_s);
    literal.replace(QChar(0x2029), u"\\u2029"_s);
    return literal;
}

Result failed(const QString &program)
{
    return {false, text::t(u"wallpaper.kAsettaminenEiOnnistunut", {program})};
}

// Only the exit code of picture-uri decides the result. The placing and the colour are written
// before it, so that they are in place when the picture changes, and a failure to write them is
// passed over.
Result setGnome(const QString &file, const QColor &fill)
{
    const QString schema = u"org.gnome.desktop.background"_s;
    const auto set = [&schema](const QString &key, const QString &value) {
        return run({u"gsettings"_s, {u"set"_s, schema, key, value}});
    };
    set(u"picture-options"_s, gvariantString(u"centered"_s));
    set(u"primary-color"_s, gvariantString(fill.name(QColor::HexRgb)));
    const QString uri = gvariantString(fileUri(file));
    const ProcessResult r = set(u"picture-uri"_s, uri);
    if (r.exitCode != 0) {
        return failed(u"gsettings"_s);
    }
    // The dark appearance has its own picture since GNOME 42; older versions lack the key.
    set(u"picture-uri-dark"_s, uri);
    return {true, {}};
}

// The desktops of the main screen, which Plasma numbers 0, in every activity. FillMode 6 centres
// the picture, unscaled, on the colour.
QString kdeScript(const QString &file, const QColor &fill)
{
    // Both values go into one arg() call, which does not search the inserted text for place
    // markers. With one call after another, percent escapes in the file address could be taken for
    // markers.
    return u"var all = desktops();"
           u"for (var i = 0; i < all.length; i++) {"
           u"var d = all[i];"
           u"if (d.screen != 0) continue;"
           u"d.wallpaperPlugin = \"org.kde.image\";"
           u"d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];"
           u"d.writeConfig(\"Image\", %1);"
           u"d.writeConfig(\"FillMode\", 6);"
           u"d.writeConfig(\"Color\", %2);"
           u"}"_s.arg(scriptString(fileUri(file)), scriptString(fill.name(QColor::HexRgb)));
}

// Tries the D-Bus tools in turn until one gives an answer. With qdbus missing (-1) and qdbus6
// returning 0, the picture is set and the other tools are not run.
Result setKde(const QString &file, const QColor &fill)
{
    const QString script = kdeScript(file, fill);
    const QString service = u"org.kde.plasmashell"_s;
    const QString object = u"/PlasmaShell"_s;
    const QString method = u"org.kde.PlasmaShell.evaluateScript"_s;
    // dbus-send needs the type written before its argument, hence the "string:" prefix; the qdbus
    // tools take the script as it is.
    const QList<Command> calls {
        {u"qdbus"_s, {service, object, method, script}},
        {u"qdbus6"_s, {service, object, method, script}},
        {u"qdbus-qt5"_s, {service, object, method, script}},
        {u"dbus-send"_s, {u"--session"_s, u"--print-reply"_s, u"--dest="_s + service, object, method, u"string:"_s + script}},
    };
    for (const Command &call : calls) {
        const ProcessResult r = run(call);
        if (r.exitCode == 0) {
            return {true, {}};
        }
        // The tool ran but the call was refused, so the search ends here, without the setter that
        // would change every screen.
        if (r.exitCode > 0) {
            return failed(call.program);
        }
    }
    // No D-Bus tool runs: Plasma's own setter still centres the picture, but on every screen.
    if (run({u"plasma-apply-wallpaperimage"_s, {u"--fill-mode"_s, u"pad"_s, QDir(file).absolutePath()}}).exitCode == 0) {
        return {true, {}};
    }
    return failed(u"plasma-apply-wallpaperimage"_s);
}

// The monitor part of an Xfce backdrop property ("monitoreDP-1" of
// /backdrop/screen0/monitoreDP-1/workspace0/last-image); empty for another property.
QString xfceMonitor(const QString &property)
{
    // The example above splits into five parts: backdrop, screen0, monitoreDP-1, workspace0 and
    // last-image. A property without the workspace part has four and is passed over.
    const QStringList parts = property.split(u'/', Qt::SkipEmptyParts);
    if (parts.size() < 5 || parts[0] != u"backdrop"_s || !parts[2].startsWith(u"monitor"_s)) {
        return {};
    }
    return parts[2];
}

// The last-image properties of the main monitor, in the listed order: those of "monitor" and the
// main screen's name, else those of the first monitor listed.
QStringList xfceMainImages(const QByteArray &listing, const QString &mainScreen)
{
    QStringList images;
    const QList<QByteArray> lines = listing.split('\n');
    for (const QByteArray &line : lines) {
        const QString property = QString::fromUtf8(line).trimmed();
        if (property.endsWith(u"/last-image"_s) && !xfceMonitor(property).isEmpty()) {
            images << property;
        }
    }
    const QString main = u"monitor"_s + mainScreen;
    // Whole names are compared, so a main screen DP-1 does not match monitorDP-10.
    const bool known = !mainScreen.isEmpty() && std::ranges::any_of(images, [&main](const QString &p) {
        return xfceMonitor(p) == main;
    });
    // With no images listed this is empty and so is the returned list, which callers must expect.
    const QString chosen = known ? main : (images.isEmpty() ? QString() : xfceMonitor(images.first()));
    QStringList ofMain;
    for (const QString &p : std::as_const(images)) {
        if (xfceMonitor(p) == chosen) {
            ofMain << p;
        }
    }
    return ofMain;
}

Result setXfce(const QString &file, const QColor &fill, const QString &mainScreen)
{
    const QString xfconf = u"xfconf-query"_s;
    const QString channel = u"xfce4-desktop"_s;
    const ProcessResult list = run({xfconf, {u"-c"_s, channel, u"-l"_s}});
    // Only a program that gave no answer ends the attempt. After a positive exit code the output
    // is still searched, and if it lists nothing usable the property is built below.
    if (list.exitCode < 0) {
        return failed(xfconf);
    }
    // Every workspace of the main monitor; other monitors keep their pictures.
    QStringList properties = xfceMainImages(list.output, mainScreen);
    if (properties.isEmpty()) {
        // Built from the screen's name, or as monitor0 without one. It must end in /last-image
        // like the listed ones, because the loop cuts that ending off.
        properties << u"/backdrop/screen0/monitor%1/workspace0/last-image"_s.arg(mainScreen.isEmpty() ? u"0"_s : mainScreen);
    }
    const QString path = QDir(file).absolutePath();
    bool any = false;
    for (const QString &property : std::as_const(properties)) {
        // Leaves /backdrop/screen0/monitoreDP-1/workspace0, for example, under which the style and
        // colour properties lie beside the picture.
        const QString base = property.chopped(QStringView(u"/last-image").size());
        // The -n and -t options let xfconf-query create the property with that type when it does
        // not exist yet.
        const ProcessResult r = run({xfconf, {u"-c"_s, channel, u"-p"_s, property, u"-n"_s, u"-t"_s, u"string"_s, u"-s"_s, path}});
        // A workspace that refuses the picture keeps its style and colour too, and the others are
        // still tried.
        if (r.exitCode != 0) {
            continue;
        }
        any = true;
        // Style 1 is centred; colour style 0 a solid colour.
        run({xfconf, {u"-c"_s, channel, u"-p"_s, base + u"/image-style"_s, u"-n"_s, u"-t"_s, u"int"_s, u"-s"_s, u"1"_s}});
        run({xfconf, {u"-c"_s, channel, u"-p"_s, base + u"/color-style"_s, u"-n"_s, u"-t"_s, u"int"_s, u"-s"_s, u"0"_s}});
        // Four types followed by four values make rgba1 an array of doubles: red, green, blue and
        // an opaque alpha. Pure red is written as 1.000000, 0.000000, 0.000000, 1.000000.
        // QString::number() uses a decimal point in every locale.
        QStringList rgba {u"-c"_s, channel, u"-p"_s, base + u"/rgba1"_s, u"-n"_s};
        for (int i = 0; i < 4; ++i) {
            rgba << u"-t"_s << u"double"_s;
        }
        for (const double v : {double(fill.redF()), double(fill.greenF()), double(fill.blueF()), 1.0}) {
            rgba << u"-s"_s << QString::number(v, 'f', 6);
        }
        run({xfconf, rgba});
    }
    // One workspace that took the picture is enough for success.
    return any ? Result {true, {}} : failed(xfconf);
}

} // namespace

// The first name that is known wins, and the names of currentDesktop come before the session:
// "KDE" with the session "ubuntu" gives Kde, although ubuntu alone gives Gnome. Case does not
// matter, and two empty values give Unknown.
Desktop desktopFrom(const QString &currentDesktop, const QString &session)
{
    const QStringList names = (currentDesktop + u':' + session).toLower().split(u':', Qt::SkipEmptyParts);
    for (const QString &name : names) {
        if (name == u"kde"_s || name.startsWith(u"plasma"_s)) {
            return Desktop::Kde;
        }
        if (name == u"xfce"_s || name.startsWith(u"xfce"_s) || name == u"xubuntu"_s) {
            return Desktop::Xfce;
        }
        if (name == u"gnome"_s || name.startsWith(u"gnome-"_s) || name == u"ubuntu"_s || name == u"unity"_s || name == u"budgie"_s
            || name.startsWith(u"budgie-"_s)) {
            return Desktop::Gnome;
        }
    }
    return Desktop::Unknown;
}

Desktop currentDesktop()
{
    return desktopFrom(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), qEnvironmentVariable("DESKTOP_SESSION"));
}

void setRunner(Runner r)
{
    runner() = std::move(r);
}

// Needs the QGuiApplication to exist. With an empty name the Xfce functions take the first monitor
// listed.
QString mainScreenName()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->name() : QString();
}

Result setDesktopPicture(const QString &file, const QColor &fill)
{
    // A desktop told to show a missing file shows none, in place of the user's picture.
    if (!QFileInfo(file).isFile()) {
        return {false, text::t(u"wallpaper.kAsettaminenEiOnnistunut", {QDir::toNativeSeparators(file)})};
    }
    return setDesktopPicture(currentDesktop(), file, fill, mainScreenName());
}

// Does not look whether the file exists, unlike the overload above, so a caller that names the
// desktop must see to that itself.
Result setDesktopPicture(Desktop desktop, const QString &file, const QColor &fill, const QString &mainScreen)
{
    switch (desktop) {
    case Desktop::Gnome:
        return setGnome(file, fill);
    case Desktop::Kde:
        return setKde(file, fill);
    case Desktop::Xfce:
        return setXfce(file, fill, mainScreen);
    case Desktop::Unknown:
        break;
    }
    return {false, text::t(u"wallpaper.kTyopoytaaEiTunneta", {QDir::toNativeSeparators(file)})};
}

namespace
{

// A file address or a plain path as a local path.
QString localPath(const QString &value)
{
    const QUrl url(value);
    return url.isLocalFile() ? url.toLocalFile() : value;
}

std::optional<QString> gnomePicture()
{
    const ProcessResult r = run({u"gsettings"_s, {u"get"_s, u"org.gnome.desktop.background"_s, u"picture-uri"_s}});
    if (r.exitCode != 0) {
        return std::nullopt;
    }
    // A GVariant string: 'file:///…'
    QString value = QString::fromUtf8(r.output).trimmed();
    // The line end is already trimmed, without which the closing quote would not be found. An
    // empty setting, printed as two quotes, gives an empty path and not nullopt.
    if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\'')) {
        value = value.mid(1, value.size() - 2).replace(u"\\'"_s, u"'"_s).replace(u"\\\\"_s, u"\\"_s);
    }
    return localPath(value);
}

// Unlike setXfce(), this builds no property when none is listed, and any exit code but 0 counts as
// no answer. Of several workspaces, the first listed speaks for the monitor.
std::optional<QString> xfcePicture(const QString &mainScreen)
{
    const QString xfconf = u"xfconf-query"_s;
    const QString channel = u"xfce4-desktop"_s;
    const ProcessResult list = run({xfconf, {u"-c"_s, channel, u"-l"_s}});
    if (list.exitCode != 0) {
        return std::nullopt;
    }
    const QStringList images = xfceMainImages(list.output, mainScreen);
    if (images.isEmpty()) {
        return std::nullopt;
    }
    const ProcessResult r = run({xfconf, {u"-c"_s, channel, u"-p"_s, images.first()}});
    return r.exitCode == 0 ? std::optional<QString>(QString::fromUtf8(r.output).trimmed()) : std::nullopt;
}

// The Image of the desktop containment on screen 0 in Plasma's configuration, whose groups are
// [Containments][N] (with lastScreen) and [Containments][N][Wallpaper][org.kde.image][General]
// (with Image); the first Image when no desktop is on screen 0.
std::optional<QString> kdePicture()
{
    const QString config = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, u"plasma-org.kde.plasma.desktop-appletsrc"_s);
    const std::optional<QString> text = config.isEmpty() ? std::nullopt : platform::textfile::read(config);
    if (!text) {
        return std::nullopt;
    }
    QString group;
    QStringList screen0;
    std::optional<QString> first;
    QHash<QString, QString> images;
    // One pass collects the groups on screen 0 and the images by containment; they are matched
    // afterwards, so the order of the groups in the file does not matter. The lines are views, so
    // whatever is kept is copied into a QString.
    for (const QStringView line : platform::textfile::lines(QStringView(*text))) {
        if (line.startsWith(u'[')) {
            group = line.trimmed().toString();
        } else if (line.startsWith(u"lastScreen=") && line.sliced(11).trimmed() == u"0") {
            screen0 << group;
        } else if (line.startsWith(u"Image=") && group.endsWith(u"[Wallpaper][org.kde.image][General]"_s)) {
            const QString image = localPath(line.sliced(6).toString());
            // Cutting the ending off [Containments][1][Wallpaper][org.kde.image][General] leaves
            // [Containments][1], the same text that a lastScreen line stores as its group.
            images.insert(group.chopped(QStringView(u"[Wallpaper][org.kde.image][General]").size()), image);
            if (!first) {
                first = image;
            }
        }
    }
    // A containment on screen 0 may have no image, as a panel does, so the search goes on to the
    // next one.
    for (const QString &containment : std::as_const(screen0)) {
        if (const auto found = images.constFind(containment); found != images.cend()) {
            return *found;
        }
    }
    // Still nullopt when the configuration names no image at all.
    return first;
}

} // namespace

std::optional<QString> currentDesktopPicture()
{
    return currentDesktopPicture(currentDesktop(), mainScreenName());
}

std::optional<QString> currentDesktopPicture(Desktop desktop, const QString &mainScreen)
{
    switch (desktop) {
    case Desktop::Gnome:
        return gnomePicture();
    case Desktop::Kde:
        return kdePicture();
    case Desktop::Xfce:
        return xfcePicture(mainScreen);
    case Desktop::Unknown:
        break;
    }
    return std::nullopt;
}

} // namespace platform::wallpaper
