/*
 * Carries a launcher's start token from the environment or a D-Bus call to the window that comes
 * forward. The token is read once from the environment, and can be packed into platform data and
 * unpacked again at the other end. On X11 the startup id is put on the window and a removal
 * message is broadcast through the root window in pieces; on other platforms the activation token
 * goes back into the environment before the window is activated.
 */
#include "activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace platform::activation
{

namespace
{
const QString startupIdKey = u"desktop-startup-id"_s;
const QString activationTokenKey = u"activation-token"_s;

xcb_atom_t atom(xcb_connection_t *yhteys, const char *nimi)
{
    // Each call waits for the server's answer. The 0 creates the atom when it does not exist yet;
    // a failed request gives a null reply and so XCB_ATOM_NONE. The reply is the caller's to free.
    xcb_intern_atom_reply_t *vastaus = xcb_intern_atom_reply(yhteys, xcb_intern_atom(yhteys, 0, uint16_t(std::strlen(nimi)), nimi), nullptr);
    const xcb_atom_t tulos = vastaus ? vastaus->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(vastaus);
    return tulos;
}

// On X11 the window carries the id that lets the window manager give it the focus, and the root
// window hears that the start has ended.
void x11(QWidget *window, const QString &startupId)
{
    const auto *x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *yhteys = x ? x->connection() : nullptr;
    if (!yhteys || startupId.isEmpty()) {
        return;
    }
    const xcb_screen_t *naytto = xcb_setup_roots_iterator(xcb_get_setup(yhteys)).data;
    if (!naytto) {
        return;
    }
    const QByteArray id = startupId.toUtf8();
    xcb_window_t lahettaja = naytto->root;
    // Without a native window the root's id stands in as the sender, so the notification can still
    // end.
    if (window && window->windowHandle()) {
        lahettaja = xcb_window_t(window->winId());
        xcb_change_property(yhteys, XCB_PROP_MODE_REPLACE, lahettaja, atom(yhteys, "_NET_STARTUP_ID"), atom(yhteys, "UTF8_STRING"), 8, uint32_t(id.size()), id.constData());
    }
    const xcb_atom_t alku = atom(yhteys, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t jatko = atom(yhteys, "_NET_STARTUP_INFO");
    bool ensimmainen = true;
    for (const QByteArray &pala : startupMessagePieces(removeMessage(startupId))) {
        xcb_client_message_event_t viesti {};
        viesti.response_type = XCB_CLIENT_MESSAGE;
        viesti.format = 8;
        // All pieces carry the same window id, by which a receiver joins them into one message.
        viesti.window = lahettaja;
        viesti.type = ensimmainen ? alku : jatko;
        std::memcpy(viesti.data.data8, pala.constData(), 20);
        xcb_send_event(yhteys, 0, naytto->root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&viesti));
        ensimmainen = false;
    }
    // xcb buffers requests; without the flush the messages could wait unsent.
    xcb_flush(yhteys);
}
} // namespace

const Token &ofThisStart()
{
    // Later changes to the environment, such as the one bringForward makes, do not reach this
    // copy.
    static const Token token {qEnvironmentVariable("DESKTOP_STARTUP_ID"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
    return token;
}

QVariantMap platformData(const Token &token)
{
    QVariantMap data;
    if (!token.startupId.isEmpty()) {
        data.insert(startupIdKey, token.startupId);
    }
    if (!token.activationToken.isEmpty()) {
        data.insert(activationTokenKey, token.activationToken);
    }
    return data;
}

Token fromPlatformData(const QVariantMap &data)
{
    // A missing key gives an empty string, which matches platformData leaving empty parts out.
    return {data.value(startupIdKey).toString(), data.value(activationTokenKey).toString()};
}

QByteArray removeMessage(const QString &startupId)
{
    // A value with a space, a quote or a backslash is quoted, its quotes and backslashes escaped.
    QByteArray arvo = startupId.toUtf8();
    if (arvo.contains(' ') || arvo.contains('"') || arvo.contains('\\')) {
        // Backslashes go first, or those added before the quotes would be doubled: a"b becomes
        // "a\"b".
        arvo.replace('\\', "\\\\").replace('"', "\\\"");
        arvo = '"' + arvo + '"';
    }
    return "remove: ID=" + arvo;
}

QList<QByteArray> startupMessagePieces(const QByteArray &message)
{
    QByteArray kaikki = message;
    // The zero counts towards the length: 19 bytes of text fill one piece, 20 need a second one
    // holding only zeros.
    kaikki.append('\0');
    QList<QByteArray> palat;
    for (qsizetype i = 0; i < kaikki.size(); i += 20) {
        QByteArray pala = kaikki.mid(i, 20);
        // Padding keeps each piece at exactly the 20 bytes that x11 copies.
        pala.append(20 - pala.size(), '\0');
        palat << pala;
    }
    return palat;
}

void bringForward(QWidget *window, const Token &token)
{
    if (QGuiApplication::platformName() == u"xcb"_s) {
        x11(window, token.startupId);
    } else if (!token.activationToken.isEmpty()) {
        // Qt's Wayland side activates the next window with the token it finds here.
        qputenv("XDG_ACTIVATION_TOKEN", token.activationToken.toUtf8());
    }
    if (window) {
        window->raise();
        window->activateWindow();
    }
}

} // namespace platform::activation
