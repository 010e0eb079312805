#include "platform/prompts/TitleBar.h"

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

#include "platform/App.h"

namespace platform {

namespace {
// The title font, bold, in points: the largest of the common desktops'
// title fonts (11 points bold), which also covers openbox's default theme
// (8 points bold) and the 9 and 10 point fonts of other desktops.
constexpr double TitleFontPoints = 11.0;
// Room beside the title text for the window's icon, its buttons (minimise,
// maximise, close) and the margins between them.
constexpr int TitleBarControlsWidth = 160;

bool hasFixedWidth(const QWidget& w) { return w.minimumWidth() == w.maximumWidth(); }

// Widens a box to the width its title needs, at most the screen's width;
// its left edge stays. True when it was widened.
bool widenForTitle(QWidget& box) {
    const QScreen* screen = box.screen();
    int width = TitleBarWidth(box.windowTitle());
    if (screen) width = std::min(width, screen->availableGeometry().width());
    if (width <= box.width()) return false;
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
    return true;
}

// A box placed before it was widened keeps its centre, on the screen.
void keepCentre(QWidget& box, const QRect& placed) {
    int x = placed.center().x() - box.width() / 2;
    if (const QScreen* screen = box.screen()) {
        const QRect room = screen->availableGeometry();
        x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - box.width()));
    }
    const bool moved = box.testAttribute(Qt::WA_Moved);
    box.move(x, box.y());
    box.setAttribute(Qt::WA_Moved, moved);
}

// A dialog is widened when its window is shown: its window gets the Show
// event once the dialog has been laid out and has run its own show
// handling (a message box sizes itself there), and before the window
// system maps it, so that the box appears at its final width, centred
// where it was placed. A box that sizes itself again (a message box,
// during its show handling, before it is placed, and whenever its layout
// is redone) is widened again as it shrinks, in place: it shrank towards
// its left edge. A dialog the user can resize keeps the width the user
// gives it.
class TitleFitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWindowType()) {
            QWidget* w = TopLevelWidgetOf(static_cast<QWindow*>(watched));
            if (!w || !qobject_cast<QDialog*>(w)) return false;
            const QRect placed = w->geometry();
            if (widenForTitle(*w)) keepCentre(*w, placed);
        } else if (e->type() == QEvent::Resize && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->isVisible() && hasFixedWidth(*w) && qobject_cast<QDialog*>(w)) widenForTitle(*w);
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

void KeepTitlesWhole() {
    static QPointer<TitleFitter> fitter;
    QCoreApplication* app = QCoreApplication::instance();
    if (fitter || !app) return;
    fitter = new TitleFitter(app);
    app->installEventFilter(fitter);
}

}  // namespace platform
