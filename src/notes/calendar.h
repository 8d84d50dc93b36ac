#pragma once

#include "canvases/luettavakangas.h"
#include "notes/pienikalenteri.h"
#include "platform/date.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class Piirtoalusta;

// The small month picker beside the to-do table: six weeks from Monday under the month's title
// and the weekday letters, the chosen day marked. A click on a day chooses it and tells the host
// (DateChoosen); the host sets ChoosenDate itself to show another month, then repaints. Every
// paint draws the whole picker anew from these members; it keeps no picture between paints.
class Calendar
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit Calendar(QWidget *parent = nullptr);

    // To assistive technology: the shown month and year, and the chosen date.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    int MonthToShow = 0;
    int YearToShow = 0;
    // "E", "F", "N" or "fi"; any other reads as "E".
    QString Language;
    pienikalenteri::Solukoko yksikko;
    pienikalenteri::Varit varit;
    bool BackTransparant = false;
    bool BackWETransparant = false;
    bool BackTitlesTransparant = false;
    bool LinesTransparant = false;
    std::optional<platform::Date> ChoosenDate;
    // The last painted month's day cells; ArrayBack carries 10 more on the marked cell.
    std::array<QString, pienikalenteri::paivasoluja> ArrayDates;
    std::array<int, pienikalenteri::paivasoluja> ArrayNumbers {};
    std::array<int, pienikalenteri::paivasoluja> ArrayBack {};
    std::array<int, pienikalenteri::paivasoluja> ArrayTextColor {};
    // ArrayDates' days as dates, invalid before the first paint.
    std::array<QDate, pienikalenteri::paivasoluja> m_solujenPaivat {};

    // The open handler: fits the control to whole cells of its present size and sets the
    // defaults (the current month, "fi", the appearance's colours). The fitted size.
    QSize avaa();
    // Draws the whole picker: the shown month, or the chosen date's month with the date marked.
    void piirra(Piirtoalusta &g);
    void ShowMonth(Piirtoalusta &g, int vuosi, int kuukausi);
    void ShowDate(Piirtoalusta &g, const std::optional<platform::Date> &paiva);
    void SetLanguage(const QString &kieli);
    [[nodiscard]] int nayttoKuukausi() const;
    [[nodiscard]] int nayttoVuosi() const;
    // The nine colours for the present light or dark appearance; does not repaint.
    void ModePaivitys();
    // A press at the point: chooses the day under it and raises DateChoosen. False for the title
    // rows, the edge lines and a contextual click (whose menu follows), true otherwise.
    bool hiiriAlas(int x, int y, bool kontekstiklikkaus);

Q_SIGNALS:
    void DateChoosen(const platform::Date &paiva);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void sub_ShowBackMonth(Piirtoalusta &g, int vuosi, int kuukausi);
    void sub_ShowBackTitles(Piirtoalusta &g);
    bool sub_SelectDay(Piirtoalusta &g, const std::optional<platform::Date> &paiva);
    void taytaSolu(Piirtoalusta &g, int i, int tausta);
    void numero(Piirtoalusta &g, int i);
    // The cell of the day of a date in the last painted month, or -1.
    [[nodiscard]] int paivanSolu(const platform::Date &paiva) const;
    void tekstiKeskelle(Piirtoalusta &g, const QString &teksti, int sarake, int rivi);
    void tekstiVasemmalle(Piirtoalusta &g, const QString &teksti, int rivi);
    void tekstiOikealle(Piirtoalusta &g, const QString &teksti, int rivi);
    [[nodiscard]] int tekstinLeveys(Piirtoalusta &g, const QString &teksti) const;
    [[nodiscard]] int tekstinKorkeus(Piirtoalusta &g, const QString &teksti) const;
};
