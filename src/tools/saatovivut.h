#pragma once

#include "tools/paivalaskuri.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QKeyEvent;
class QLineEdit;

// One amount row of the date calculator: an amount and a unit (days, weeks, months, years) that
// the window adds to its first date. The row asks its own window for the addition.
class saatoVivut : public QWidget
{
    Q_OBJECT

public:
    explicit saatoVivut(QWidget *parent = nullptr);
    ~saatoVivut() override;

    // The amount in the unit's terms (seconds for days and weeks); 0 while being removed or
    // without a number; none when it is too large for any date.
    [[nodiscard]] std::optional<qint64> maaraLaskettuna() const;
    // How the amount goes onto the date; none before a unit is chosen.
    [[nodiscard]] std::optional<paivalaskuri::Laatu> laatu() const;
    // Marks the row as leaving: it counts nothing and asks for nothing from now on.
    void poistetaan();

Q_SIGNALS:
    void laskentaPyydetty();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void annaLaskentaLupa();
    void PopupMenu1_Change(int indeksi);
    // Whether the amount field takes the key; Return and Enter ask for the addition instead.
    bool TextField1_KeyDown(const QKeyEvent &nappain);

    QLineEdit *TextField1 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    std::optional<paivalaskuri::Laatu> m_laatu;
    bool m_poistetaan = false;
};
