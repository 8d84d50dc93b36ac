#pragma once

// Whether a window's texts fit their controls, as a user reads them: every label, check box, radio
// button, push button and group box title shown in full (an elided text ends in "…" and fits by
// its making), and every shown control inside the window.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTreeView>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <string>

namespace testing_support
{

// The shown controls whose text is cut, each as "objectName: text". A group box draws its title
// from its left edge. A control parked outside its parent shows nothing.
inline QStringList leikatutTekstit(const QWidget *ikkuna)
{
    using namespace Qt::StringLiterals;
    QStringList tulos;
    // With the room the text needs and the room it has: the width, or for a wrapped label the height.
    const auto kirjaa = [&](const QWidget *w, const QString &teksti, int tarve, int tila) {
        tulos << w->objectName() + u": "_s + teksti + u" (%1 > %2)"_s.arg(tarve).arg(tila);
    };
    const auto ohjaimet = ikkuna->findChildren<QWidget *>();
    for (const QWidget *w : ohjaimet) {
        if (!w->isVisibleTo(ikkuna) || w->width() <= 0 || w->height() <= 0 || (w->parentWidget() && !w->geometry().intersects(w->parentWidget()->rect()))) {
            continue;
        }
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull()) {
                continue;
            }
            const int tarve = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().width();
            const int tila = l->wordWrap() ? l->height() : l->width();
            if (tarve > tila) {
                kirjaa(l, l->text(), tarve, tila);
            }
        } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
            const auto *b = static_cast<const QAbstractButton *>(w);
            if (!b->text().isEmpty() && b->sizeHint().width() > b->width()) {
                kirjaa(b, b->text(), b->sizeHint().width(), b->width());
            }
        } else if (const auto *p = qobject_cast<const QPushButton *>(w)) {
            // The text with the frame's room on each side, whatever the style's least width.
            const int tarve = QFontMetrics(p->font()).horizontalAdvance(QString(p->text()).remove(u'&')) + 8;
            if (!p->text().isEmpty() && tarve > p->width()) {
                kirjaa(p, p->text(), tarve, p->width());
            }
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            const int tarve = QFontMetrics(g->font()).horizontalAdvance(g->title()) + 4;
            if (!g->title().isEmpty() && tarve > g->width()) {
                kirjaa(g, g->title(), tarve, g->width());
            }
        }
    }
    return tulos;
}

// The shown controls that a user reads or works (labels, buttons, fields, pop-up menus, group
// boxes) that reach outside the window's content, each as "objectName".
inline QStringList ikkunanUlkopuolella(const QWidget *sisalto)
{
    QStringList tulos;
    const QRect alue = sisalto->rect();
    const auto ohjaimet = sisalto->findChildren<QWidget *>();
    for (const QWidget *w : ohjaimet) {
        if (!w->isVisibleTo(sisalto) || w->width() <= 0 || w->height() <= 0 || w->isWindow()) {
            continue;
        }
        if (!qobject_cast<const QLabel *>(w) && !qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QLineEdit *>(w)
            && !qobject_cast<const QComboBox *>(w) && !qobject_cast<const QGroupBox *>(w)) {
            continue;
        }
        const QRect paikka(w->mapTo(sisalto, QPoint(0, 0)), w->size());
        if (paikka.intersects(alue) && !alue.contains(paikka)) {
            tulos << w->objectName();
        }
    }
    return tulos;
}

// The shown columns of a list narrower than their heading, or, for the columns named, than the
// widest of their cells; each as "column heading (need > width)".
inline QStringList kapeatSarakkeet(const QTreeWidget *lista, const QList<int> &solujenMukaan = {})
{
    using namespace Qt::StringLiterals;
    QStringList tulos;
    const QTreeWidgetItem *otsikot = lista->headerItem();
    for (int c = 0; c < lista->columnCount(); ++c) {
        if (lista->isColumnHidden(c)) {
            continue;
        }
        int tarve = otsikot->text(c).trimmed().isEmpty() ? 0 : lista->header()->sectionSizeHint(c);
        if (solujenMukaan.contains(c)) {
            // QTreeView keeps the measure protected; QAbstractItemView gives it.
            tarve = std::max(tarve, static_cast<const QAbstractItemView *>(lista)->sizeHintForColumn(c));
        }
        if (lista->columnWidth(c) < tarve) {
            tulos << u"%1 %2 (%3 > %4)"_s.arg(c).arg(otsikot->text(c)).arg(tarve).arg(lista->columnWidth(c));
        }
    }
    return tulos;
}

// The shown columns of every list of the window with a heading row whose heading is cut, each as
// "objectName column heading (need > width)".
inline QStringList leikatutOtsikot(const QWidget *ikkuna)
{
    using namespace Qt::StringLiterals;
    QStringList tulos;
    for (const QTreeView *lista : ikkuna->findChildren<QTreeView *>()) {
        if (!lista->isVisibleTo(ikkuna) || lista->isHeaderHidden() || !lista->model()) {
            continue;
        }
        const QHeaderView *otsikko = lista->header();
        for (int c = 0; c < otsikko->count(); ++c) {
            const QString teksti = lista->model()->headerData(c, Qt::Horizontal).toString();
            if (otsikko->isSectionHidden(c) || otsikko->sectionSize(c) <= 0 || teksti.trimmed().isEmpty()) {
                continue;
            }
            if (otsikko->sectionSizeHint(c) > otsikko->sectionSize(c)) {
                tulos << u"%1 %2 %3 (%4 > %5)"_s.arg(lista->objectName()).arg(c).arg(teksti).arg(otsikko->sectionSizeHint(c)).arg(otsikko->sectionSize(c));
            }
        }
    }
    return tulos;
}

// A list for a failure's message, one entry a line.
inline std::string luettelo(const QStringList &rivit)
{
    return rivit.join(u'\n').toStdString();
}

} // namespace testing_support
