#pragma once

#include "notes/kenttahaku.h"
#include "platform/window.h"

#include <QList>
#include <QStringList>

#include <array>

class App;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The memo field search: five texts (subject, date, category, priority, text) searched for in
// the files of the open memo windows, results windows aside. The texts outlive the window in
// App::hakutxt, so the next one opens with the texts of the one closed last.
class etsiIkkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit etsiIkkuna(App &app);
    ~etsiIkkuna() override;

    // The five row captions; unset ones keep the group's caption.
    void asetaOtsikot(const QStringList &otsikot);
    // The category and priority terms offered by the two popups.
    void asetaTermit(const QStringList &kategoriat, const QStringList &prioriteetit);

    // Searches the files of the open memo windows (search results windows aside) with the five
    // texts; App::etsiTata takes the text field's text as typed. Hits are handed on by
    // `osumiaLoytyi`; no hit at all is told.
    void Hakumetodi();

Q_SIGNALS:
    // Asks for a search results window listing the hits; entry j of the files is the hits' file j.
    void osumiaLoytyi(const QStringList &tiedostot, const QList<kenttahaku::Osuma> &osumat);

protected:
    void opened() override;
    void closed() override;

private:
    void rakennaRivit();
    void rakennaPainikkeet();
    bool _FileSulje_Action();

    App &m_app;
    QGroupBox *GroupBox1 = nullptr;
    std::array<QLabel *, kenttahaku::kenttia> otsi {};
    std::array<QComboBox *, kenttahaku::kenttia> Popup {};
    std::array<QLineEdit *, kenttahaku::kenttia> hakukentta {};
    std::array<QPushButton *, 2> painike {};
    QProgressBar *ProgressWheel1 = nullptr;
};
