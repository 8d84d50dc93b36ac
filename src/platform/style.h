#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace platform
{

// The desktop's own style, with the menu bar's and tool bars' extension arrows read as the PNG
// pictures they are: Qt's style reads them by their contents, which loads and asks every image
// plug-in before the first window can show.
class Style : public QProxyStyle
{
    Q_OBJECT

public:
    explicit Style(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

    // Puts the style in place over the one the application would use.
    static void install();

private:
    // Every menu bar and tool bar asks for its arrow; the pictures are read once.
    mutable QHash<QString, QIcon> m_extensionIcons;
};

} // namespace platform
