#pragma once

// The ways a text reaches a text control besides keys typed into it, for the tests that a window
// stores what its controls take. Each acts on a control of a shown, active window, with the focus
// first on another control of it, as the user does, as far as the test's platform lets it; a
// window that stores a control's text when the focus leaves it sees none of them go by that way.

#include "common/filedrop.h"
#include "common/menusinsight.h"
#include "platform/spelling.h"
#include "platform/spellingpanel.h"
#include "platform/window.h"
#include "ui/menubar12.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

namespace testing_support
{

// The misspelt word each control holds for the ways of the spelling check, and the Finnish
// dictionary's first suggestion for it.
inline const QString arrivalMisspelt = QStringLiteral("kisssa");
inline const QString arrivalCorrected = QStringLiteral("kissa");

// Where the mouse meets the control: a text area's viewport.
inline QWidget *mouseSite(QWidget *control)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(control);
    return area ? area->viewport() : control;
}

// Runs `act` on the control as the line field or text area it is.
template<class Act>
void onEditOf(QWidget *control, Act act)
{
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        act(line);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        act(rich);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        act(plain);
    }
}

inline QString controlText(QWidget *control)
{
    QString text;
    onEditOf(control, [&text](auto *edit) {
        if constexpr (std::is_same_v<decltype(edit), QLineEdit *>) {
            text = edit->text();
        } else {
            text = edit->toPlainText();
        }
    });
    return text;
}

// A command of the window's Edit menu on its focused control: the open menu takes the focus for a
// while, as a context menu does.
inline void fromTheMenu(QWidget *control, const QString &command)
{
    QFocusEvent away(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(control, &away);
    MenuBar12::shared().dispatch(command, 0, control->window());
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(control, &back);
}

// The context menu's item for which `pick` holds, chosen; false when the menu has none.
inline bool chooseInContextMenu(QWidget *widget, QPoint point, const std::function<bool(const QAction *)> &pick)
{
    bool chosen = false;
    inContextMenu(widget, point, [&](QMenu *menu) {
        const auto actions = menu->actions();
        for (QAction *a : actions) {
            if (!chosen && !a->isSeparator() && a->isEnabled() && pick(a)) {
                chosen = true;
                a->trigger();
            }
        }
    });
    return chosen;
}

struct TextArrival {
    const char *name;
    // Brings a text into `control`, the focus on `elsewhere` before; false where the control
    // offers no such way.
    std::function<bool(QWidget *control, QWidget *elsewhere)> bring;
    // It brings back the text the control held before.
    bool undoes = false;
};

inline const QList<TextArrival> &textArrivals()
{
    static const QList<TextArrival> ways = {
        {"a plain text dropped from another program, the focus elsewhere",
            [](QWidget *control, QWidget *elsewhere) {
                elsewhere->setFocus(Qt::OtherFocusReason);
                return dropText(mouseSite(control), QStringLiteral("PUDOTETTU ")).dropped;
            }},
        {"pasted with the middle button",
            [](QWidget *control, QWidget *elsewhere) {
                elsewhere->setFocus(Qt::OtherFocusReason);
                QClipboard *leikepoyta = QGuiApplication::clipboard();
                const bool valinta = leikepoyta->supportsSelection();
                leikepoyta->setText(QStringLiteral("VALINNASTA "), valinta ? QClipboard::Selection : QClipboard::Clipboard);
                QTest::mouseClick(mouseSite(control), Qt::MiddleButton, {}, QPoint(6, 6));
                // Where the platform keeps no selection (offscreen), the click takes the focus
                // and the clipboard's paste stands for the selection's.
                if (!valinta) {
                    onEditOf(control, [](auto *edit) {
                        edit->paste();
                    });
                }
                return true;
            }},
        {"a transformation chosen from the Edit menu",
            [](QWidget *control, QWidget *) {
                control->setFocus(Qt::MouseFocusReason);
                onEditOf(control, [](auto *edit) {
                    edit->selectAll();
                });
                fromTheMenu(control, QStringLiteral("TransformationsMakeUpperCase"));
                return true;
            }},
        {"a spelling suggestion chosen from the context menu",
            [](QWidget *control, QWidget *elsewhere) {
                // Over the misspelt word of a text area that the spelling check serves.
                std::optional<QPoint> kohta;
                onEditOf(control, [&kohta](auto *edit) {
                    if constexpr (!std::is_same_v<decltype(edit), QLineEdit *>) {
                        QTextCursor sana = edit->document()->find(arrivalMisspelt);
                        if (!sana.isNull()) {
                            sana.setPosition(sana.selectionStart() + 1);
                            kohta = edit->cursorRect(sana).center();
                        }
                    }
                });
                if (!kohta || !platform::spelling::highlighterOf(control)) {
                    return false;
                }
                elsewhere->setFocus(Qt::OtherFocusReason);
                // The right button's press gives the control the focus before its menu opens.
                control->setFocus(Qt::MouseFocusReason);
                return chooseInContextMenu(mouseSite(control), *kohta, [](const QAction *a) {
                    return shownMenuText(a->text()) == arrivalCorrected;
                });
            }},
        {"corrected in the spelling panel, another window",
            [](QWidget *control, QWidget *) {
                control->setFocus(Qt::OtherFocusReason);
                // The panel looks for the next misspelt word from the caret.
                onEditOf(control, [](auto *edit) {
                    if constexpr (std::is_same_v<decltype(edit), QLineEdit *>) {
                        edit->setCursorPosition(0);
                    } else {
                        edit->moveCursor(QTextCursor::Start);
                    }
                });
                platform::spelling::showPanel(control->window());
                QWidget *paneeli = platform::spelling::Panel::shown();
                paneeli->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(paneeli));
                paneeli->findChild<QPushButton *>(QStringLiteral("muuta"))->click();
                paneeli->close();
                QCoreApplication::processEvents();
                control->window()->activateWindow();
                return QTest::qWaitForWindowActive(control->window());
            }},
        {"changed and stored, then undone from the Edit menu",
            [](QWidget *control, QWidget *elsewhere) {
                control->setFocus(Qt::MouseFocusReason);
                onEditOf(control, [](auto *edit) {
                    edit->selectAll();
                });
                fromTheMenu(control, QStringLiteral("TransformationsMakeUpperCase"));
                elsewhere->setFocus(Qt::TabFocusReason);
                control->setFocus(Qt::MouseFocusReason);
                fromTheMenu(control, QStringLiteral("EditUndo"));
                return true;
            },
            true},
    };
    return ways;
}

// A control of a window that stores what it holds, for the ways above.
struct ArrivalTarget {
    const char *name;
    // A shown, active window with a stored record whose control holds `held`.
    std::function<platform::Window *(const QString &held)> open;
    QString control; // object names in the window
    QString elsewhere;
    // The store as it stands and as it should stand when the control shows `shown` (the record
    // alone, no other written).
    std::function<std::string()> stored;
    std::function<std::string(const QString &shown)> expected;
    // For a window whose close asks before it lets the control's edits go: closes it and checks
    // that it asks. None for one whose close stores them.
    std::function<void(platform::Window *)> closeAsks = {};
};

// Each way into each control, the window then ended as the user or the session ends it: closed,
// or (a signal, the display gone) told that nobody answers. What the control showed is what is
// stored, or the close asks first.
inline void expectArrivalsStored(const QList<ArrivalTarget> &targets)
{
    const QString held = QStringLiteral("alkuteksti ") + arrivalMisspelt;
    for (const ArrivalTarget &t : targets) {
        SCOPED_TRACE(t.name);
        for (const TextArrival &way : textArrivals()) {
            SCOPED_TRACE(way.name);
            for (const bool suljettu : {true, false}) {
                SCOPED_TRACE(suljettu ? "the window closed" : "nobody to answer");
                const QPointer<platform::Window> w = t.open(held);
                ASSERT_TRUE(w);
                QWidget *control = w->findChild<QWidget *>(t.control);
                QWidget *elsewhere = w->findChild<QWidget *>(t.elsewhere);
                ASSERT_TRUE(control && elsewhere);
                ASSERT_EQ(controlText(control), held);
                if (way.bring(control, elsewhere)) {
                    const QString shown = controlText(control);
                    if (way.undoes) {
                        EXPECT_EQ(shown, held);
                    } else {
                        EXPECT_NE(shown, held);
                    }
                    if (suljettu && t.closeAsks) {
                        t.closeAsks(w);
                        EXPECT_EQ(controlText(control), shown);
                    } else {
                        if (suljettu) {
                            EXPECT_TRUE(w->close());
                        } else {
                            w->storeUnanswered();
                        }
                        EXPECT_EQ(t.stored(), t.expected(shown));
                    }
                }
                delete w.data();
            }
        }
    }
}

// Each way into a read-only control of a shown, active window leaves its text as it was, also an
// undo of what the program put there with a cursor (the undo stack holds it).
inline void expectArrivalsRefused(QWidget *control, QWidget *elsewhere)
{
    const QString held = controlText(control);
    for (const TextArrival &way : textArrivals()) {
        SCOPED_TRACE(way.name);
        way.bring(control, elsewhere);
        EXPECT_EQ(controlText(control), held);
    }
}

} // namespace testing_support
