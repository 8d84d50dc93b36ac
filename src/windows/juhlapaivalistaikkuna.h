#pragma once

#include "platform/window.h"

class App;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace juhlapaivalista
{
struct Tulos;
}

// The holiday list window: the holidays, flag days and observances of one year, of all kinds,
// holy days only or flag days only (juhlapaivalista.h builds the rows). A four-digit year or a
// new kind rebuilds the list; a double click asks for a week window on the row's date. The kind,
// place and size are remembered in App; the year always starts as the current one.
class juhlapaivalistaikkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit juhlapaivalistaikkuna(App &app, QWidget *parent = nullptr);
    ~juhlapaivalistaikkuna() override;

    // Rebuilds the list for the year field and the kind (0 all, 1 holy days, 2 flag days).
    void haeJuhlapaivat(int laji);

Q_SIGNALS:
    // A new week window on this day, shown in front.
    void viikkoikkunaPyydetty(int paiva, int kuukausi, int vuosi);

protected:
    void opened() override;
    void activated() override;
    void resized() override;
    void moveEvent(QMoveEvent *event) override;

private:
    void rakennaKentat();
    void rakennaLista();
    void naytaRivit(const juhlapaivalista::Tulos &tulos);
    void EditField1_TextChange();
    void PopupMenu1_Change(int laji);
    void ListBox1_DoubleClick();
    void tallennaPaikka();
    void EnableMenuItems();

    App &m_app;
    bool avattukokonaan = false; // set at the first activation; before it edits rebuild nothing
    bool m_paikallaan = false; // placed by the opening; moves and resizes are stored from then on

    QLineEdit *EditField1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *Varoitusteksti = nullptr;
    QTreeWidget *ListBox1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
};
