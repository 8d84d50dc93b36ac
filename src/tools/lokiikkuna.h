#pragma once

#include "tools/sekuntikello.h"

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QTreeWidget;

// A stopwatch's log as a sheet over its window: the entries as they stood when it opened, in four
// columns. Its Save Log writes what it lists under the name the watch had then.
class lokiikkuna : public QDialog
{
    Q_OBJECT
public:
    lokiikkuna(const QList<sekuntikello::Lokimerkinta> &merkinnat, const QString &zivoziroNimi, QWidget *parent);
    ~lokiikkuna() override;

    [[nodiscard]] const QString &zivoziroNimi() const
    {
        return m_nimi;
    }
    // The listed rows, from the list's cells in its order.
    [[nodiscard]] QList<sekuntikello::Lokimerkinta> rivit() const;

Q_SIGNALS:
    // Another stopwatch window (New).
    void uusiIkkunaPyydetty();

protected:
    bool event(QEvent *event) override;

private:
    void liitaValikot();

    static constexpr int sarakkeita = 4;
    QString m_nimi;
    QTreeWidget *ListBox1 = nullptr;
    QPushButton *PushButton1 = nullptr;
};
