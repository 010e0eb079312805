#include "platform/TitleBar.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {
// The title font, bold, in points: the largest of the common desktops'
// title fonts (11 points bold), which also covers openbox's default theme
// (8 points bold) and the 9 and 10 point fonts of other desktops.
constexpr double TitleFontPoints = 11.0;
// Room beside the title text for the window's icon, its buttons (minimise,
// maximise, close) and the margins between them.
constexpr int TitleBarControlsWidth = 160;

QWidget* widgetOf(const QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

bool hasFixedWidth(const QWidget& w) { return w.minimumWidth() == w.maximumWidth(); }

// A dialog is widened when its window is shown: its window gets the Show
// event once the dialog has been laid out and has run its own show
// handling (a message box sizes itself there), and before the window
// system maps it, so that the box appears at its final width. A box that
// sizes itself again while up (a message box, whenever its layout is
// redone) is widened again as it shrinks; a dialog the user can resize
// keeps the width the user gives it.
class TitleFitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWindowType()) {
            QWidget* w = widgetOf(static_cast<QWindow*>(watched));
            if (w && qobject_cast<QDialog*>(w)) WidenForTitle(*w);
        } else if (e->type() == QEvent::Resize && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->isVisible() && hasFixedWidth(*w) && qobject_cast<QDialog*>(w)) WidenForTitle(*w);
        }
        return false;
    }
};
}  // namespace

int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setPointSizeF(TitleFontPoints);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarControlsWidth;
}

bool WidenForTitle(QWidget& box) {
    const QScreen* screen = box.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    int width = TitleBarWidth(box.windowTitle());
    if (room.isValid()) width = std::min(width, room.width());
    if (width <= box.width()) return false;
    const int left = box.x() - (width - box.width()) / 2;
    // A box whose size is fixed (a message box) keeps it fixed, at the new
    // width; any other only starts wider. A box that wraps its text needs
    // fewer lines when wider: its height follows, measured at the new width.
    const bool fixed = hasFixedWidth(box);
    if (fixed) box.setFixedWidth(width);
    else box.resize(width, box.height());
    QLayout* layout = box.layout();
    if (layout && layout->hasHeightForWidth()) {
        layout->activate();
        const int height = layout->totalHeightForWidth(width);
        if (fixed) box.setFixedHeight(height);
        else box.resize(width, std::max(height, box.minimumHeight()));
    }
    // It stays centred where it was placed, on the screen.
    int x = left;
    if (room.isValid()) x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - width));
    const bool placed = box.testAttribute(Qt::WA_Moved);
    box.move(x, box.y());
    box.setAttribute(Qt::WA_Moved, placed);
    return true;
}

void KeepTitlesWhole() {
    static QPointer<TitleFitter> fitter;
    QCoreApplication* app = QCoreApplication::instance();
    if (fitter || !app) return;
    fitter = new TitleFitter(app);
    app->installEventFilter(fitter);
}

}  // namespace platform
