// Every dialog and message box is shown at least as wide as its title needs
// in a window manager's title bar, measured once it is laid out: the
// layer's message boxes, the file dialog's own overwrite question, the
// print dialog and a dialog the layer did not make. A wider message box
// still shows all of its text at the height that text needs and stays
// centred over its window; a box with a short title keeps the width of
// its contents, none grows past the screen, and the program's windows keep
// their designed sizes.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/prompts/PrintDialog.h"
#include "platform/prompts/Prompt.h"
#include "platform/prompts/TitleBar.h"

using namespace platform;

namespace {

const QString LongTitle = QStringLiteral("Invoeren bridge uitslagen (Clubavond dinsdag ronde12Q)");

// The title bar the boxes are measured against, stated here rather than
// taken from the code under test: the title in DejaVu Sans, 11 points,
// bold, and 160 pixels beside it for the icon and the window buttons.
QFont titleFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(11.0);
    font.setWeight(QFont::Bold);
    return font;
}
constexpr int IconAndButtons = 160;

int titleNeeds(const QString& title) { return QFontMetrics(titleFont()).horizontalAdvance(title) + IconAndButtons; }

// A box as it stood when it came up.
struct Seen {
    QString title;
    int width = 0;
    int height = 0;
    int heightNeeded = 0;  // what its layout needs at its width
    bool textWhole = false;
    bool buttonsInside = false;
};

Seen look(QWidget& box) {
    Seen s;
    s.title = box.windowTitle();
    s.width = box.width();
    s.height = box.height();
    QLayout* layout = box.layout();
    s.heightNeeded = layout->hasHeightForWidth() ? layout->totalHeightForWidth(box.width())
                                                 : layout->totalMinimumSize().height();
    s.textWhole = true;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible()) continue;
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (label->height() < needed || label->width() < label->minimumSizeHint().width()) s.textWhole = false;
    }
    s.buttonsInside = true;
    for (QPushButton* b : box.findChildren<QPushButton*>())
        if (b->isVisible() && !box.rect().contains(QRect(b->mapTo(&box, QPoint(0, 0)), b->size())))
            s.buttonsInside = false;
    return s;
}

// Runs `answer` on each new modal box as it comes up (once it is shown).
class Answerer : public QObject {
public:
    explicit Answerer(std::function<void(QWidget&)> answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || box == last_ || !box->isVisible()) return;
            last_ = box;
            // Answered from the event loop, not from inside this timer: an
            // answer may open the next box.
            QTimer::singleShot(0, box, [this, box] { answer_(*box); });
        });
        timer_.start(20);
    }

private:
    std::function<void(QWidget&)> answer_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

Seen showMessageBox(const QString& text, int style, const QString& title) {
    Seen seen;
    Answerer answerer([&](QWidget& box) {
        seen = look(box);
        static_cast<QDialog&>(box).reject();
    });
    QtPromptHandler real;
    real.MsgBox(text, style, title);
    return seen;
}

class TestForm : public Form {
public:
    TestForm() : Form("frmTitle") { Move(0, 0, 1800, 1200); }
};

}  // namespace

class TestTitleWidth : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetupApplication(*qApp); }

    // The estimate is the stated title font's width of the title and the
    // room beside it, to the pixel, for titles short and long, with and
    // without accents: a title font that is no longer bold, or smaller,
    // gives less. The stated font is the one the machine uses, and the
    // widths are at least those it gives at 96 dpi (219, 736, 647 and 622
    // pixels), less a few: a 10.5 point one already gives fewer (215, 697,
    // 615, 591).
    void titleWidthIsTheStatedFont_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("short") << QStringLiteral("Uitslag") << 217;
        QTest::newRow("accents") << QStringLiteral("Uitslag: Clubavond - Gecreëerd op 08-12-2026 door Bridgeclub Oost") << 730;
        QTest::newRow("long") << LongTitle << 640;
        QTest::newRow("file dialog") << QStringLiteral("Velmora Drovik - Bewaar de spellen van Noord als PDF") << 615;
    }
    void titleWidthIsTheStatedFont() {
        QFETCH(QString, title);
        QFETCH(int, atLeast);
        const QFontInfo used(titleFont());
        QCOMPARE(used.family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(used.bold());
        QVERIFY2(titleNeeds(title) >= atLeast, qPrintable(QString::number(titleNeeds(title))));
        QCOMPARE(TitleBarWidth(title), titleNeeds(title));
    }

    // Short and long texts, with and without an icon, one or more buttons.
    void messageBoxHoldsItsTitle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::newRow("short text, question") << QStringLiteral("Bedoelt u doublet?") << int(vbYesNo | vbQuestion);
        QTest::newRow("short text, information") << QStringLiteral("Spellen in het klembord") << int(vbInformation);
        QTest::newRow("short text, no icon") << QStringLiteral("Velmora Drovik 1.0.0") << int(vbOKOnly);
        QTest::newRow("wrapping text") << QString("Kan het bestand niet schrijven. ").repeated(12)
                                       << int(vbRetryCancel | vbExclamation);
        QTest::newRow("lines") << QStringLiteral("Kan het bestand MAIL.TXT niet vinden.\n\nStuur een mail.\n")
                               << int(vbCritical);
    }
    void messageBoxHoldsItsTitle() {
        QFETCH(QString, text);
        QFETCH(int, style);
        const Seen seen = showMessageBox(text, style, LongTitle);
        QCOMPARE(seen.title, LongTitle);
        QVERIFY2(seen.width >= titleNeeds(LongTitle),
                 qPrintable(QStringLiteral("%1 < %2").arg(seen.width).arg(titleNeeds(LongTitle))));
        QVERIFY(seen.textWhole);
        QVERIFY(seen.buttonsInside);
        // As high as its text needs at that width: a text that wrapped in a
        // narrower box takes fewer lines, and no empty band is left.
        QCOMPARE(seen.height, seen.heightNeeded);
    }

    // A short title leaves the box as wide as its contents; a title longer
    // than the screen gives a box as wide as the screen.
    void boxesStayReasonable() {
        const QString text = QStringLiteral("Kan geen mail versturen.\nEr is iets mis met het bestand MAIL.TXT");
        const Seen shortTitle = showMessageBox(text, vbInformation, QStringLiteral("Mail"));
        QVERIFY(shortTitle.textWhole);
        QVERIFY(shortTitle.width < titleNeeds(LongTitle));
        QMessageBox plain(QMessageBox::Information, QStringLiteral("Mail"), text);
        plain.show();
        QCOMPARE(shortTitle.width, plain.layout()->totalMinimumSize().width());
        plain.hide();

        const QString endless = LongTitle.repeated(6);
        const Seen wide = showMessageBox(QStringLiteral("Bedoelt u doublet?"), vbYesNo | vbQuestion, endless);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(titleNeeds(endless) > room.width());
        QCOMPARE(wide.width, room.width());
        QVERIFY(wide.textWhole);
    }

    // A box over its window stays centred over it, at its new width.
    void widenedBoxStaysCentred() {
        QWidget window;
        window.setGeometry(100, 100, 700, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QRect seen;
        Answerer answerer([&](QWidget& box) {
            seen = box.geometry();
            static_cast<QDialog&>(box).reject();
        });
        QMessageBox box(QMessageBox::Question, LongTitle, QStringLiteral("Bedoelt u doublet?"),
                        QMessageBox::Yes | QMessageBox::No, &window);
        box.exec();
        QVERIFY(seen.width() >= titleNeeds(LongTitle));
        QVERIFY2(std::abs(seen.center().x() - window.geometry().center().x()) <= 2,
                 qPrintable(QStringLiteral("box %1..%2, window %3..%4")
                                .arg(seen.left())
                                .arg(seen.right())
                                .arg(window.geometry().left())
                                .arg(window.geometry().right())));
    }

    // Qt's file dialog asks itself before it overwrites a file: that box,
    // titled like the dialog, is as wide as its title too; so is the dialog.
    void fileDialogAndItsOverwriteQuestion() {
        QTemporaryDir folder;
        QFile existing(folder.filePath("Noord.pdf"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("%PDF");
        existing.close();
        const QString title = QStringLiteral("Velmora Drovik - Bewaar de spellen van Noord als PDF");
        QList<Seen> seen;
        bool asked = false;
        Answerer answerer([&](QWidget& box) {
            seen << look(box);
            if (auto* dialog = qobject_cast<QFileDialog*>(&box)) {
                if (asked) dialog->reject();
                else static_cast<QDialog*>(dialog)->accept();  // the proposed name, which exists
            } else if (auto* question = qobject_cast<QMessageBox*>(&box)) {
                asked = true;
                question->button(QMessageBox::No)->click();
            }
        });
        QtPromptHandler real;
        QCOMPARE(real.GetSaveFileName(title, folder.path(), "Noord.pdf", "PDF (*.pdf)"), QString());
        QVERIFY(asked);
        QCOMPARE(seen.size(), 3);  // the dialog, its question, the dialog again
        for (const Seen& s : seen) {
            QCOMPARE(s.title, title);
            QVERIFY2(s.width >= titleNeeds(title),
                     qPrintable(QStringLiteral("%1 < %2").arg(s.width).arg(titleNeeds(title))));
        }
        QVERIFY(seen[1].textWhole);
        QCOMPARE(seen[1].height, seen[1].heightNeeded);
    }

    void printDialogHoldsItsTitle() {
        PrintDialogRequest request;
        request.title = QStringLiteral("Velmora Drovik - Afdrukken van de uitslagen van de clubavond");
        request.printers = {QStringLiteral("PDF")};
        request.captionOk = QStringLiteral("OK");
        request.captionCancel = QStringLiteral("Annuleren");
        Seen seen;
        Answerer answerer([&](QWidget& box) {
            seen = look(box);
            static_cast<QDialog&>(box).reject();
        });
        QVERIFY(!RunPrintDialog(request, nullptr));
        QVERIFY(seen.width >= titleNeeds(request.title));
        QVERIFY(seen.buttonsInside);
    }

    // A dialog made outside the layer, shown without a modal loop, is
    // widened too; a program window is not: its layout is its own.
    void dialogsAreWidenedWindowsAreNot() {
        QDialog dialog;
        dialog.setWindowTitle(LongTitle);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Klaar")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.width() >= titleNeeds(LongTitle));
        dialog.hide();

        TestForm form;
        form.SetCaption(LongTitle);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.widget()));
        QCOMPARE(form.Width(), 1800);
        QVERIFY(form.widget()->width() < titleNeeds(LongTitle));
        Unload(form);
    }
};

QTEST_MAIN(TestTitleWidth)
#include "test_title_width.moc"
