#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Key presses on the Finnish keyboard layout as the desktop's keyboard map (xkbcommon with the
// "fi" layout) gives them, and what Qt's X11 platform makes of a press when it matches it against
// shortcuts: the keys a press may stand for, each with the modifiers left over (Ctrl+Shift+0
// types "=", so it stands for Ctrl+Shift+0 and for Ctrl+=).
class FinnishKeys
{
public:
    // A press: the held modifiers, AltGr among them, and one key by its code and what it types
    // alone.
    struct Press {
        quint32 keycode = 0;
        QString key;
        Qt::KeyboardModifiers modifiers;
        bool altGr = false;
        [[nodiscard]] QString text() const;
    };

    FinnishKeys();
    ~FinnishKeys();
    FinnishKeys(const FinnishKeys &) = delete;
    FinnishKeys &operator=(const FinnishKeys &) = delete;

    // False when the system has no keyboard maps.
    [[nodiscard]] bool valid() const;
    // The press that types a shortcut: its modifiers held, with Shift or AltGr where the layout
    // needs them for its key, on the key that gives it; none when no key of the layout gives it.
    [[nodiscard]] std::optional<Press> pressFor(QKeyCombination shortcut) const;
    // The key combinations that Qt matches against shortcuts for the press, the press's own
    // reading first.
    [[nodiscard]] QList<QKeyCombination> possibleKeys(const Press &press) const;

private:
    struct Keymap;
    std::unique_ptr<Keymap> m_keymap;
};
