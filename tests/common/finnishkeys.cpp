#include "finnishkeys.h"

#include <QKeySequence>

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>

namespace
{

struct StateDeleter {
    void operator()(xkb_state *state) const
    {
        xkb_state_unref(state);
    }
};
using State = std::unique_ptr<xkb_state, StateDeleter>;

// Qt's key for a keysym, as its X11 platform reads it: function keys by number, Latin-1
// characters upper-cased, other characters by their upper-case code; 0 for keys that are no
// character (dead keys among them).
int qtKey(xkb_keysym_t sym)
{
    if (sym >= XKB_KEY_F1 && sym <= XKB_KEY_F35) {
        return Qt::Key_F1 + int(sym - XKB_KEY_F1);
    }
    if (sym >= 0x20 && sym <= 0xff) {
        const char16_t upper = QChar(char16_t(sym)).toUpper().unicode();
        return upper <= 0xff ? upper : int(sym);
    }
    const char32_t code = xkb_keysym_to_utf32(sym);
    if (code < 0x20 || (code >= 0x7f && code < 0xa0)) {
        return 0;
    }
    const QString upper = QString::fromUcs4(&code, 1).toUpper();
    return upper.size() == 1 ? upper.front().unicode() : int(code);
}

} // namespace

struct FinnishKeys::Keymap {
    xkb_context *context = nullptr;
    xkb_keymap *keymap = nullptr;
    xkb_keycode_t shift = XKB_KEYCODE_INVALID;
    xkb_keycode_t control = XKB_KEYCODE_INVALID;
    xkb_keycode_t alt = XKB_KEYCODE_INVALID;
    xkb_keycode_t super = XKB_KEYCODE_INVALID;
    xkb_keycode_t altGr = XKB_KEYCODE_INVALID;

    ~Keymap()
    {
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }

    // A keyboard with the modifier keys of the press held down.
    State held(Qt::KeyboardModifiers modifiers, bool withAltGr) const
    {
        State state(xkb_state_new(keymap));
        const std::array<std::pair<bool, xkb_keycode_t>, 5> keys = {{
            {modifiers.testFlag(Qt::ShiftModifier), shift},
            {modifiers.testFlag(Qt::ControlModifier), control},
            {modifiers.testFlag(Qt::AltModifier), alt},
            {modifiers.testFlag(Qt::MetaModifier), super},
            {withAltGr, altGr},
        }};
        for (const auto &[down, key] : keys) {
            if (down) {
                xkb_state_update_key(state.get(), key, XKB_KEY_DOWN);
            }
        }
        return state;
    }

    // The modifiers that Qt reads from the keyboard's state; AltGr is none of them.
    static Qt::KeyboardModifiers qtModifiers(xkb_state *state)
    {
        Qt::KeyboardModifiers modifiers;
        const std::array<std::pair<const char *, Qt::KeyboardModifier>, 4> names = {{
            {XKB_MOD_NAME_CTRL, Qt::ControlModifier},
            {XKB_MOD_NAME_ALT, Qt::AltModifier},
            {XKB_MOD_NAME_SHIFT, Qt::ShiftModifier},
            {XKB_MOD_NAME_LOGO, Qt::MetaModifier},
        }};
        for (const auto &[name, modifier] : names) {
            if (xkb_state_mod_name_is_active(state, name, XKB_STATE_MODS_EFFECTIVE) > 0) {
                modifiers |= modifier;
            }
        }
        return modifiers;
    }
};

QString FinnishKeys::Press::text() const
{
    QString mods = QKeySequence(QKeyCombination(modifiers, Qt::Key_A)).toString();
    mods.chop(1);
    return mods + (altGr ? QStringLiteral("AltGr+") : QString()) + key;
}

FinnishKeys::FinnishKeys()
    : m_keymap(std::make_unique<Keymap>())
{
    m_keymap->context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!m_keymap->context) {
        return;
    }
    const xkb_rule_names names = {"evdev", "pc105", "fi", "", ""};
    m_keymap->keymap = xkb_keymap_new_from_names(m_keymap->context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!m_keymap->keymap) {
        return;
    }
    m_keymap->shift = xkb_keymap_key_by_name(m_keymap->keymap, "LFSH");
    m_keymap->control = xkb_keymap_key_by_name(m_keymap->keymap, "LCTL");
    m_keymap->alt = xkb_keymap_key_by_name(m_keymap->keymap, "LALT");
    m_keymap->super = xkb_keymap_key_by_name(m_keymap->keymap, "LWIN");
    m_keymap->altGr = xkb_keymap_key_by_name(m_keymap->keymap, "RALT");
}

FinnishKeys::~FinnishKeys() = default;

bool FinnishKeys::valid() const
{
    return m_keymap->keymap && m_keymap->altGr != XKB_KEYCODE_INVALID && m_keymap->super != XKB_KEYCODE_INVALID;
}

std::optional<FinnishKeys::Press> FinnishKeys::pressFor(QKeyCombination shortcut) const
{
    if (!valid()) {
        return std::nullopt;
    }
    // What the user holds to type the key's character, the fewest first.
    const std::array<std::pair<bool, bool>, 4> levels = {{{false, false}, {true, false}, {false, true}, {true, true}}};
    const xkb_keycode_t first = xkb_keymap_min_keycode(m_keymap->keymap);
    const xkb_keycode_t last = xkb_keymap_max_keycode(m_keymap->keymap);
    for (const auto &[shift, altGr] : levels) {
        const State state = m_keymap->held(shift ? Qt::ShiftModifier : Qt::NoModifier, altGr);
        for (xkb_keycode_t key = first; key <= last; ++key) {
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(state.get(), key);
            // Not every keyboard has a number pad: the keys of the main block type the shortcut.
            if (sym >= XKB_KEY_KP_Space && sym <= XKB_KEY_KP_Equal) {
                continue;
            }
            if (qtKey(sym) == int(shortcut.key())) {
                Press press;
                press.keycode = key;
                press.key = QKeySequence(qtKey(xkb_state_key_get_one_sym(m_keymap->held(Qt::NoModifier, false).get(), key))).toString();
                press.modifiers = shortcut.keyboardModifiers() | (shift ? Qt::ShiftModifier : Qt::NoModifier);
                press.altGr = altGr;
                return press;
            }
        }
    }
    return std::nullopt;
}

QList<QKeyCombination> FinnishKeys::possibleKeys(const Press &press) const
{
    QList<QKeyCombination> result;
    if (!valid()) {
        return result;
    }
    const State pressed = m_keymap->held(press.modifiers, press.altGr);
    const Qt::KeyboardModifiers modifiers = Keymap::qtModifiers(pressed.get());
    // The press's own key: its character on the first two levels is read without the modifiers
    // (Ctrl+Shift+0 reads as Ctrl+Shift+0), on the AltGr levels with them.
    const xkb_layout_index_t layout = xkb_state_key_get_layout(pressed.get(), press.keycode);
    const xkb_level_index_t level = xkb_state_key_get_level(pressed.get(), press.keycode, layout);
    const State plain = m_keymap->held(Qt::NoModifier, false);
    xkb_state *base = level == XKB_LEVEL_INVALID || level <= 1 ? plain.get() : pressed.get();
    const int baseKey = qtKey(xkb_state_key_get_one_sym(base, press.keycode));
    if (baseKey == 0) {
        return result;
    }
    result.append(QKeyCombination::fromCombined(baseKey | int(modifiers)));
    // Then the key as each combination of the held Shift, Ctrl and Alt types it, with the rest of
    // the modifiers: Ctrl+Shift+0 also stands for Ctrl+=.
    const std::array<Qt::KeyboardModifiers, 7> consumed = {
        Qt::ShiftModifier,
        Qt::ControlModifier,
        Qt::ControlModifier | Qt::ShiftModifier,
        Qt::AltModifier,
        Qt::AltModifier | Qt::ShiftModifier,
        Qt::AltModifier | Qt::ControlModifier,
        Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier,
    };
    for (const Qt::KeyboardModifiers needed : consumed) {
        if ((modifiers & needed) != needed) {
            continue;
        }
        const State query = m_keymap->held(needed, false);
        const int key = qtKey(xkb_state_key_get_one_sym(query.get(), press.keycode));
        const Qt::KeyboardModifiers rest = modifiers & ~needed;
        if (key == 0 || key == baseKey) {
            continue;
        }
        // Only the more specific reading: Ctrl+= rather than a bare "=" as well.
        const bool covered = std::any_of(result.cbegin(), result.cend(), [&](QKeyCombination known) {
            return int(known.key()) == key && (known.keyboardModifiers() & rest) == rest;
        });
        if (!covered) {
            result.append(QKeyCombination::fromCombined(key | int(rest)));
        }
    }
    return result;
}
