#pragma once

#include "tools/sarjaajastintietokanta.h"

#include <QDialog>
#include <QList>

#include <optional>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class SarjaAjastinIkkuna;

// The sheet that saves its series window's steps under a typed name as a new row of the series
// database. A save that stored nothing leaves the window's title as it was; the database's
// helpers have told why.
class SarjaAjastusTallennusIkkuna : public QDialog
{
    Q_OBJECT
public:
    explicit SarjaAjastusTallennusIkkuna(SarjaAjastinIkkuna *kohdeikkuna);

    void PBtallenna_Action();

private:
    SarjaAjastinIkkuna *Kohdeikkuna;
    QLineEdit *TextField1;
    QPushButton *PBtallenna;
};

// The sheet that lists the saved series of the database, opens one into its series window or
// deletes one.
class SarjaAjastuAvausIkkuna : public QDialog
{
    Q_OBJECT
public:
    explicit SarjaAjastuAvausIkkuna(SarjaAjastinIkkuna *kohdeikkuna);

    void taytaListbox();
    void PBavaa_Action();
    void PBpoista_Action();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The selected row's series as listed; none without a selection.
    [[nodiscard]] std::optional<sarjaajastintietokanta::Tallennettu> valittu() const;

    SarjaAjastinIkkuna *Kohdeikkuna;
    // The listed series, by the row.
    QList<sarjaajastintietokanta::Tallennettu> m_sarjat;
    QTreeWidget *Listbox1;
    QPushButton *PBavaa;
    QPushButton *PBpoista;
};
