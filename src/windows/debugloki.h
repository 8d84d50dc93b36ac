#pragma once

#include "platform/window.h"

#include <QStringList>

class QTextEdit;

// A plain window that shows a copy of a planner window's log, one line per entry, as it stood
// when the window opened. Editing the text changes nothing in the log.
class Debugloki : public platform::Window
{
    Q_OBJECT

public:
    explicit Debugloki(QWidget *parent = nullptr);
    ~Debugloki() override;

    // Shows the log's lines, replacing what the window showed.
    void naytaRivit(const QStringList &rivit);

private:
    QTextEdit *TextArea1 = nullptr;
};
