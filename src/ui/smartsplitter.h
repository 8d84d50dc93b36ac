#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class CanvasSmartSplitterDebugger;
class QPainter;
class QVariant;

// A thin bar that the user drags to share a window's space between the controls on its two sides.
// The controls attached to the bar move, grow, shrink, stay centred, hide and reappear as the
// bar moves; its limits keep each side open by at least its offset or snap it shut.
//
// Positions and sizes are in the window's content coordinates, also for a control inside a
// container. A vertical bar (narrower than tall) moves left and right; its position is its left
// edge. A horizontal bar moves up and down; its position is its top edge.
//
// A host places the bar, attaches its controls from the Open signal (or lets the bar attach the
// controls that touch it), and calls behave() after the window has been resized.
class SmartSplitter : public QWidget
{
    Q_OBJECT
public:
    // What a control counts as for the attaching rules. The kind follows the widget class (see
    // controlKind()); a host may set another kind where its window's control differs, for
    // example a multi-line QTextEdit that is an edit field rather than a text area.
    enum class ControlKind {
        Other,
        Listbox,
        CheckBox,
        RadioButton,
        EditField,
        TextArea,
        TextField,
        PopupMenu,
        GroupBox,
        PagePanel,
        TabPanel,
        Canvas,
        Rectangle,
        Placard,
        Separator,
        ImageWell,
        StaticText,
        Label,
        Line,
        SmartSplitter,
    };
    static void setControlKind(QWidget *control, ControlKind kind);
    [[nodiscard]] static ControlKind controlKind(const QWidget *control);

    explicit SmartSplitter(QWidget *parent = nullptr);
    ~SmartSplitter() override;

    // Settings a window gives each bar; a non-zero limit or offset given before set-up is kept
    // by the limit computation and by attaching.
    bool handleLarge = false;
    int MaxLimit = 0;
    // 9999 marks a minimum not computed yet; it reads as 0.
    int MinLimit = 0;
    // The stop zones next to the limits: a side is open by at least its offset or snapped shut.
    int MaxLimitOffset = 0;
    int MinLimitOffset = 0;
    // A window resize (behave) puts the bar back at its proportion of its range.
    bool StayProportional = false;
    bool handleDimple = false;
    int handleCount = 0;
    bool doNotAttachEmbeddedControls = false;
    // The bar stops at the edge of the stop zone instead of snapping to the limit.
    bool StopAtMinOffset = false;
    bool StopAtMaxOffset = false;
    bool showWarningsDialogs = false;
    // While dragging only the bar follows the mouse; the controls follow at the release.
    bool DisableLiveDrag = false;

    void attachNearbyControls();
    void attach(QWidget *control);
    void setMaxLimit(int limit);
    void setMinLimit(int limit);
    void setMaxLimitOffset(int offset);
    void setMinLimitOffset(int offset);
    void resetPosition();
    void setPosition(int newPosition);
    // Every move of the bar: bounds, snaps, moves and lays the attached controls out. relayout
    // applies the rules again where the bar stands (proportional place, snapped sides) and lays
    // out even a move of 0.
    void moveDistance(int distance, bool relayout);
    void setMaxAttachedControl(QWidget *control, bool onlyIfFarther);
    void setMinAttachedControl(QWidget *control, bool onlyIfFarther);
    void setAttachedControlMinSizeVisible(QWidget *control, int size);
    void setAttachedControlShouldResize(QWidget *control, bool value);
    void setAttachedControlShouldMove(QWidget *control, bool value);
    // Recomputes the limits and lays the bar and its controls out again.
    void behave();
    void unAttach(QWidget *control, bool noWarning);
    void setProportion(const QVariant &value);
    void setAttachedControlShouldCenter(QWidget *control, bool value);
    void unAttachAllControls();
    // The stop zone that ends at a control's far edge.
    void setMinLimitOffset(QWidget *control);
    double proportion();
    int position();
    void setDebug(bool on);
    void setConceal(bool value);
    // The stop zone that ends at a control's near edge.
    void setMaxLimitOffset(QWidget *control);
    // Grip styles: 0 automatic, 1 three small bars, 2 two large bars, 3 three small dimples,
    // 4 one large dimple; any other number draws no grip.
    void setHandleType(int type);
    void drawHandle(QPainter &g);
    void setAttachedControlNormallyVisible(QWidget *control, bool value);
    [[nodiscard]] bool OnkoAttached(const QWidget *control) const;

    // Keeps an attached control that resizes with the bar usable: every move of the bar (a drag,
    // setPosition, behave as the window is resized) stops where the control would get smaller
    // than usableSize(). Where the window leaves too little room for the controls of both sides,
    // the maximum side keeps its size; the limits still hold over both.
    void setAttachedControlKeepUsable(QWidget *control, bool value);
    // The smallest length along the moving axis of a bar of the orientation (Qt::Vertical: a bar
    // that moves left and right) at which a control can be used: two rows of a list or two lines
    // of a text area beside a horizontal bar, ten characters and the scroll bar beside a vertical
    // one, each with its frame and margins; another control's smallest size.
    [[nodiscard]] static int usableSize(const QWidget *control, Qt::Orientation bar);
    // The bar's place nearest to an attached control that resizes with it at which the control
    // keeps usableSize(): the smallest place for a control on the minimum side, the largest for
    // one on the maximum side. None for a control that is not attached or does not resize.
    [[nodiscard]] std::optional<int> usablePosition(const QWidget *control);

    // The framework's events of the bar, handled by the bar before it tells its host. Qt's mouse
    // and paint events call them; x and y are relative to the bar's corner at the event.
    bool handleMouseDown(int x, int y);
    void handleMouseDrag(int x, int y);
    void handleMouseUp(int x, int y);
    void handleMouseEnter();
    void handleOpen();
    void handleClose();

Q_SIGNALS:
    // Raised once, inside the set-up: the host attaches its controls and sets limits here.
    void Open();
    void Moved(int distance);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    // After the grip was drawn, so the host may draw over it.
    void Paint(QPainter *g);
    void Close();
    void MouseEnter();
    void MouseDrag(int x, int y);

protected:
    // The orientation the bar's shape gives, inverted.
    bool SwapOrientation = false;
    int HandleType = 0;
    int mouseDownX = 0;
    int mouseDownY = 0;
    int positionAtOpen = 0;
    int windowSizeAtOpen = 0;
    int windowSizeLast = 0;
    double proportionValue = 0.0;
    double proportionAtOpen = 0.0;
    int positionAtMouseDown = 0;
    bool mouseDownTriggered = false;
    bool minLimitOffsetPropSet = false;
    bool minLimitPropSet = false;

    // The bar lies on a textured window background; no window of this platform has one.
    [[nodiscard]] virtual bool windowHasTexturedFrame() const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SmartSplitterTestAccess;

    using DimpleTable = std::array<std::array<double, 6>, 6>;

    struct Attached {
        QPointer<QWidget> control;
        bool behind = false;
        bool shouldMove = false;
        bool shouldResize = false;
        bool shouldCenter = false;
        int minSizeVisible = 0;
        bool normallyVisible = false;
        int size = 0;
        bool keepUsable = false;
    };

    void initializeSmartSplitter();
    void assignLimits();
    void assignCursor();
    void refreshDebugCanvas(bool clear);
    void warningForControlNotAttached(const QWidget *control, const QString &method);
    // The attachment of a control, or nullptr after the warning that it is not attached.
    Attached *attachedOrWarn(const QWidget *control, const QString &method);
    bool warningIfNonAttached(const QString &method);
    void adjustAttachedControls(int distance, bool skipNestedSplitters);
    [[nodiscard]] int suggestMinSizeControlShouldBeVisible(const QWidget *control) const;
    [[nodiscard]] bool suggestWhetherControlShouldResize(const QWidget *control) const;
    [[nodiscard]] int suggestOffsetSizeForControl(const QWidget *control) const;
    [[nodiscard]] static bool controlCommonlyHasEmbeddedControls(const QWidget *control);
    void drawBar(QPainter &g, int x, int y);
    void drawDimple(QPainter &g, int x, int y);
    void fillDimpleTables();
    void setGripColors();

    [[nodiscard]] int indexOf(const QWidget *control) const;
    // Geometry along the moving axis: Left and Width of a control beside a vertical bar.
    [[nodiscard]] int startOf(const QWidget *control) const;
    [[nodiscard]] int lengthOf(const QWidget *control) const;
    [[nodiscard]] int windowSize() const;
    [[nodiscard]] bool normalLook() const;
    [[nodiscard]] bool parentIsTabPanel() const;

    bool isVertical = false;
    QColor colorLight;
    QColor colorDark;
    QColor colorMedium;
    QColor colorLightDisabled;
    QColor colorMediumDisabled;
    QColor colorDarkDisabled;
    DimpleTable dimplePixelValue {};
    DimpleTable dimplePixelValueDisabled {};
    QList<Attached> attached;
    QPointer<QWidget> maxAttachedControl;
    QPointer<QWidget> minAttachedControl;
    bool atMinLimit = false;
    bool atMaxLimit = false;
    bool conceal = false;
    bool Debug = false;
    bool maxLimitOffsetPropSet = false;
    bool maxLimitPropSet = false;
    bool backgroundDark = false;
    bool initializedSmartSplitter = false;
    bool initializingSmartSplitter = false;
    QPointer<CanvasSmartSplitterDebugger> debugCanvas;
    int proportionMin = 0;
    int proportionMax = 0;
    QPointer<QWidget> watchedWindow;
};
