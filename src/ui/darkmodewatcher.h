#pragma once

#include <QObject>

namespace pictures
{

// Tells when the appearance turns dark or light, so that toolbars and buttons take the other
// twin of their pictures. Qt 6.4 has no colour-scheme query: the application palette's
// lightness decides (isDarkMode()), read again whenever the palette changes.
class DarkModeWatcher : public QObject
{
    Q_OBJECT
public:
    explicit DarkModeWatcher(QObject *parent = nullptr);

    [[nodiscard]] bool darkMode() const
    {
        return m_dark;
    }

Q_SIGNALS:
    // Only when the appearance has really changed, not at every palette change.
    void darkModeChanged(bool dark);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_dark = false;
};

} // namespace pictures
