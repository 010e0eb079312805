// The main window resized by the user, small and large, narrow and wide, in
// Dutch and English: every caption keeps its whole text in its control, no
// caption runs under another control, and no control is cut off by the
// window's edge.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

#include "main/frmVeldom01.h"
#include "platform/App.h"
#include "platform/Control.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "system/Paths.h"
#include "shared/BasVeldom.h"
#include "support/MailTxtFixture.h"
#include "support/TestSupport.h"

using namespace platform;
using namespace sys;

namespace {

// The width a widget's text needs, and the width it has for it.
struct Ruimte {
    // The caption as the widget holds it, with any & marks still in it, so the report shows what
    // the code set.
    QString tekst;
    // Both are in pixels: nodig comes from the widget's font metrics, and heeft is a label's
    // contents width or the whole width of any other widget.
    int nodig = 0, heeft = 0;
};

// Fills r and returns true only for a label without word wrap, a check box, an option button, a
// push button or a group box, each with text; for anything else it returns false and leaves r as
// it was.
bool Tekstruimte(QWidget* w, Ruimte& r) {
    const QFontMetrics fm(w->font());
    // Drops each & that is not followed by another, so the access-key mark takes no width:
    // "Uitslagen in&voeren" becomes "Uitslagen invoeren", and "A && B" becomes "A & B".
    auto tekstVan = [](QString s) { return s.remove(QRegularExpression("&(?!&)")); };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // A wrapping label can break its text over several lines, so one line's width says nothing
        // about whether it fits.
        if (l->text().isEmpty() || l->wordWrap()) return false;
        r = {l->text(), fm.horizontalAdvance(l->text()), l->contentsRect().width()};
        return true;
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().isEmpty()) return false;
        // The text of a check box or option button sits to the right of its box, so the box and
        // the gap after it count towards the width needed.
        const int vak = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                        w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        r = {b->text(), fm.horizontalAdvance(tekstVan(b->text())) + vak, w->width()};
        return true;
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty()) return false;
        r = {b->text(), fm.horizontalAdvance(tekstVan(b->text())) + 4, w->width()};
        return true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return false;
        r = {g->title(), fm.horizontalAdvance(g->title()), w->width()};
        return true;
    }
    return false;
}

// Everything wrong with the window as it is now shown, one line each.
QStringList Gebreken(Form& f) {
    QStringList gebreken;
    QWidget* venster = f.widget();
    // The window's own rectangle starts at 0,0, which is why each control's place is first mapped
    // into window coordinates.
    const QRect binnen = venster->rect();
    std::vector<Control*> zichtbaar;
    for (Control* c : f.Controls()) {
        QWidget* w = c->existingWidget();
        if (!w || !w->isVisibleTo(venster)) continue;
        zichtbaar.push_back(c);
        Ruimte r;
        if (Tekstruimte(w, r) && r.nodig > r.heeft)
            gebreken << QString("%1 \"%2\" needs %3 px, has %4").arg(c->Name(), r.tekst).arg(r.nodig).arg(r.heeft);
        const QRect plek(w->mapTo(venster, QPoint(0, 0)), w->size());
        // Only a control that crosses the edge is reported; one lying wholly outside the window
        // does not intersect it and passes.
        if (plek.intersects(binnen) && !binnen.contains(plek))
            gebreken << QString("%1 cut off by the window's edge: %2,%3 %4x%5 in %6x%7")
                            .arg(c->Name()).arg(plek.x()).arg(plek.y()).arg(plek.width()).arg(plek.height())
                            .arg(binnen.width()).arg(binnen.height());
    }
    // A caption must not run under a control beside it (one pixel of
    // rounding between neighbours is no overlap).
    for (Control* a : zichtbaar) {
        QWidget* wa = a->existingWidget();
        Ruimte r;
        if (!Tekstruimte(wa, r) || qobject_cast<QGroupBox*>(wa)) continue;
        for (Control* b : zichtbaar) {
            QWidget* wb = b->existingWidget();
            Ruimte rb;
            // A label without measurable text (empty or wrapping) may lie under a caption without
            // being counted as an overlap.
            const bool leegLabel = qobject_cast<QLabel*>(wb) && !Tekstruimte(wb, rb);
            // geometry() is relative to the parent, so only controls with the same parent are
            // compared.
            if (a == b || leegLabel || wb->parentWidget() != wa->parentWidget()) continue;
            const QRect samen = wa->geometry().intersected(wb->geometry());
            // Two neighbours that share a strip one pixel wide give a width of 1 and pass; a pair
            // of captioned controls that truly overlap is reported once in each direction.
            if (samen.width() > 1 && samen.height() > 1)
                gebreken << QString("%1 overlaps %2").arg(a->Name(), b->Name());
        }
    }
    return gebreken;
}

}  // namespace

class TestHoofdschermSchaal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetupApplication(*qApp);
        SetEndHandler([] {});
    }
    void cleanup() {
        // Each data row then starts without the main window loaded, so the window is made anew in
        // that row's language.
        if (frmVeldom01_IsLoaded()) Unload(frmVeldom01());
        DoEvents();
    }

    void captionsFitAtEverySize_data() {
        QTest::addColumn<int>("taal");
        for (int taal : {10, 11}) QTest::addRow("%d", taal) << taal;
    }
    void captionsFitAtEverySize() {
        QFETCH(int, taal);
        testsupport::TempHome home;
        testsupport::WriteWorkingMailTxt();
        // The language is written before frmVeldom01() is first called below, so the new window
        // starts in it.
        SchrijfIni("Taal", "nummer", QString::number(taal), programPath("taal.ini"));
        frmVeldom01Form& f = frmVeldom01();
        f.Show();
        DoEvents();
        QStringList gebreken;
        // The size after Show is checked first and again last, so the window is also seen at its
        // design size after all the others.
        const QSize ontwerp = f.widget()->size();
        const QList<QSize> maten{ontwerp,          {560, 380}, {380, 260}, {1260, 1000},
                                 {600, 900},       {1260, 420}, {1800, 1200}, ontwerp};
        for (const QSize& maat : maten) {
            f.widget()->resize(maat);
            DoEvents();
            // The window must really take each size; if it kept another one, the checks would not
            // be about this size.
            QCOMPARE(f.widget()->size(), maat);
            for (const QString& g : Gebreken(f))
                gebreken << QString("%1x%2: %3").arg(maat.width()).arg(maat.height()).arg(g);
        }
        // Every fault at every size is printed before the one verify, so a single run shows all of
        // them rather than only the first.
        for (const QString& g : gebreken) qWarning("%s", qPrintable(g));
        QVERIFY(gebreken.isEmpty());
    }
};

QTEST_MAIN(TestHoofdschermSchaal)
#include "test_hoofdscherm_schaal.moc"
