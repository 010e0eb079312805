// Real keys on a real X server in the windows and dialogs the user asked
// for: the print dialog, the PDF file dialogs of the print chain, the
// Save-as dialog and its overwrite question, the names editor and the
// start-up message. Every key typed there after the user has seen the
// window acts there, at once, as on any desktop: names typed fast with
// capitals are stored as typed, a held Backspace repeats, access keys act
// on the dialog's controls, a reflex Esc closes the box it was pressed at,
// and no key acts later in the main window behind them. An Alt chord never
// types a letter, also when its button is greyed.
//
// The test starts Xvfb and openbox and the program in a child of its own on
// that server; xdotool types, at a person's pace and after a reader's pause
// where a person reads. The child says what comes up and answers questions
// about what is on screen (see support/EchtProgramma.h). TEST_TAAL=nl or en
// runs one language, as ctest does.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

#include "platform/prompts/PrintDialog.h"
#include "support/ChildMain.h"
#include "support/EchtProgramma.h"
#include "support/PrintTestSupport.h"

using namespace platform;
using namespace testsupport;

namespace {

// The text without white space, so that holdings compare whatever spacing
// the text extraction chooses.
QString Compact(QString tekst) { return tekst.remove(QRegularExpression("\\s")); }

}  // namespace

class TestEchteToetsenVensters : public EchtProgrammaTest {
    Q_OBJECT

    // The name box of the file dialog holds `naam` (it may take the keys a
    // moment to arrive).
    void WachtOpNaamVak(const QString& naam) {
        QString vak;
        QTRY_VERIFY2_WITH_TIMEOUT((vak = Kind().Vraag("VAK")) == naam,
                                  qPrintable("the name box holds \"" + vak + "\", not \"" + naam + "\""), 3000);
    }
    // "" when each seat's PDF holds that seat's hands of the board on
    // screen; else what it lacks.
    QString PdfsTonenHetScherm(const QStringList& bestanden) {
        const QStringList hand = Kind().Vraag("HAND").split('|');
        if (hand.size() != 17) return "no board on screen: " + hand.join('|');
        for (int zetel = 0; zetel < 4; ++zetel) {
            const QString tekst = Compact(PdfText(Pdf(bestanden.at(zetel))));
            qsizetype vanaf = 0;
            for (int kleur = 0; kleur < 4; ++kleur) {
                const QString h = Compact(hand.at(1 + 4 * zetel + kleur));
                const qsizetype op = tekst.indexOf(h, vanaf);
                if (op < 0)
                    return QStringLiteral("board %1 is on screen; %2.pdf holds no %3 where it should: %4")
                        .arg(hand.at(0), bestanden.at(zetel), h, tekst);
                vanaf = op + h.size();
            }
        }
        return QString();
    }
    // Opens the Save-as dialog with the main window's key and types a name
    // that exists, with Enter: the overwrite question comes up.
    void VraagOfOverschrijven() {
        WriteTestFile(home_->file("spellen/avond.txt"), "oud\r\n");
        STAP(Toets(taal_.opslaan));
        STAP(Wacht("SHOWN frmVeldom02"));
        QTest::qWait(kLeestijd);
        QVERIFY(x_->Typ("avond\n", 40));
        STAP(Wacht("BOX"));
        STAP(Wacht("ACTIVE box"));
        QTest::qWait(kLeestijd);
    }
    // After the question was answered No: the Save-as dialog is still up
    // with the name, the file untouched; Esc closes the dialog and nothing
    // of the main window changed.
    void NeeGeantwoord(const QString& voor) {
        STAP(Wacht("GONE", 3000));
        QTest::qWait(kNaloop);
        const QString staat = Staat();
        QCOMPARE(Veld(staat, "vensters"), QString("frmVeldom01 frmVeldom02"));
        QCOMPARE(Veld(staat, "naam02"), QString("avond"));
        QCOMPARE(ReadTestFile(home_->file("spellen/avond.txt")), QByteArray("oud\r\n"));
        STAP(Toets("Escape"));
        STAP(TerugZonderGevolg(voor));
        STAP(LooptNog());
    }

private slots:
    void initTestCase() { StartX({"pdftotext"}); }
    void initTestCase_data() { TalenAlsData(); }
    void cleanup() { RuimOp(); }
    void cleanupTestCase() { x_.reset(); }

    // Names typed into the file dialogs of the print chain after a pause,
    // fast and slow, with capitals: each PDF is stored under the name
    // typed, and no key of them reaches the main window after the chain.
    // A held Backspace in the name box repeats as long as it is held.
    void namesTypedIntoThePdfFileDialogs() {
        STAP(Start());
        const QString voor = Staat();
        const bool nl = taal_.nummer == 10;
        const QString noord = nl ? "NoordVier" : "NorthFour", oost = nl ? "OostVier" : "EastFour",
                      zuid = nl ? "ZuidDrie" : "SouthThree";
        STAP(OpenPrintDialoog());
        QTest::qWait(kLeestijd);
        STAP(Toets("Return"));
        STAP(Wacht("CLOSED print"));

        STAP(WachtOpDialoog("file", 30000));
        QTest::qWait(kLeestijd);
        QVERIFY(x_->Typ(noord, 30));
        STAP(WachtOpNaamVak(noord));
        STAP(Toets("Return"));

        STAP(WachtOpDialoog("file", 30000));
        QTest::qWait(kLeestijd);
        QVERIFY(x_->Typ(oost, 150));
        STAP(WachtOpNaamVak(oost));
        STAP(Toets("Return"));

        // Five letters, then Backspace held down a good second: the key
        // repeats and takes them all.
        STAP(WachtOpDialoog("file", 30000));
        QTest::qWait(kLeestijd);
        QVERIFY(x_->Typ("Tafel", 150));
        STAP(WachtOpNaamVak("Tafel"));
        QTest::qWait(kLeestijd);
        QVERIFY(x_->Houd("BackSpace", 1200));
        STAP(WachtOpNaamVak(""));
        QTest::qWait(kLeestijd);
        QVERIFY(x_->Typ(zuid + "\n", 70));

        STAP(WachtOpDialoog("file", 30000));
        QTest::qWait(kLeestijd);
        STAP(Toets("Return"));  // the name proposed

        STAP(TerugZonderGevolg(voor));
        const QStringList bestanden{noord, oost, zuid, taal_.zetels.at(3)};
        for (const QString& b : bestanden) QVERIFY2(QFileInfo(Pdf(b)).size() > 1000, qPrintable(b));
        for (int zetel = 0; zetel < 3; ++zetel) QVERIFY(!QFileInfo::exists(Pdf(taal_.zetels.at(zetel))));
        const QString fout = PdfsTonenHetScherm(bestanden);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        STAP(LooptNog());
    }

    // Access keys in the print dialog act on its controls: Alt+S on the
    // orientation or paper size, Alt+L on landscape, the copies' key on the
    // number of copies, where a 2 typed then gives two copies. Alt+C, which
    // names nothing in the Dutch dialog, does nothing there and nothing
    // later (in the main window it opens the clipboard). OK is then
    // clicked: the PDFs are landscape with two copies of their page, and
    // after the chain the main window still shows the set they hold (in
    // the main window Alt+S deals a new set).
    void accessKeysInThePrintDialog() {
        STAP(Start());
        const QString voor = Staat();
        STAP(OpenPrintDialoog());
        QTest::qWait(kLeestijd);
        // Each key should act at once; the run goes on either way, to show
        // what the keys did after the chain.
        QStringList fouten;
        const auto reikt = [&](const QString& toets, const QString& deel) {
            STAP(Toets(toets));
            if (!Kind().WachtOp("FOCUSIN " + deel, 3000)) fouten << toets + " did not reach " + deel;
            QTest::qWait(300);
        };
        STAP(reikt("alt+s", taal_.altS));
        STAP(reikt("alt+l", "landscape"));
        STAP(reikt(taal_.nummer == 10 ? "alt+a" : "alt+c", "copies"));
        STAP(Toets("2"));
        if (taal_.nummer == 10) {
            STAP(Toets("alt+c"));
            QTest::qWait(kNaloop);
        }
        const QString focus = Kind().Vraag("FOCUS");
        if (focus != "copies") fouten << "the focus is on " + focus + ", not on the copies";
        const QStringList ok = Kind().Vraag("OKPLEK").split(' ');
        QCOMPARE(ok.size(), 2);
        QVERIFY(x_->Klik(ok.at(0).toInt(), ok.at(1).toInt()));
        STAP(Wacht("CLOSED print"));
        for (int zetel = 0; zetel < 4; ++zetel) {
            STAP(WachtOpDialoog("file", 30000));
            QTest::qWait(kLeestijd);
            STAP(Toets("Return"));
        }
        STAP(WachtOpVensters("frmVeldom01", 30000));
        QTest::qWait(kNaloop);
        const QString na = Staat();
        if (Instellingen(na) != Instellingen(voor))
            fouten << "after the chain the main window went from " + Instellingen(voor) + " to " + Instellingen(na);
        if (const QString fout = PdfsTonenHetScherm(taal_.zetels); !fout.isEmpty()) fouten << fout;
        const QString noord = Pdf(taal_.zetels.at(0));
        const QSizeF blad = PdfPageSize(noord);
        if (blad.width() <= blad.height()) fouten << "the PDFs are not landscape";
        if (PdfPages(noord) != 2)
            fouten << QStringLiteral("%1 pages, not two copies of one").arg(PdfPages(noord));
        QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join('\n')));
        QCOMPARE(Veld(na, "vensters"), QString("frmVeldom01"));
        STAP(LooptNog());
    }

    // Esc pressed as a reflex, 0.15 s after the print dialog appeared,
    // cancels the print and nothing more: the program runs on.
    void aReflexEscAtThePrintDialog() {
        STAP(Start());
        const QString voor = Staat();
        STAP(OpenPrintDialoog());
        QTest::qWait(150);
        STAP(Toets("Escape"));
        STAP(Wacht("CLOSED print", 3000));
        STAP(NietsGeprint(voor));
    }

    // The same at the message that MAIL.TXT is missing, as the program
    // starts: the Esc closes the message and the program starts.
    void aReflexEscAtAStartUpMessage() {
        STAP(StartMetMelding());
        QTest::qWait(150);
        STAP(Toets("Escape"));
        STAP(Wacht("GONE", 3000));
        STAP(Wacht("READY", 20000));
        QTest::qWait(kNaloop);
        STAP(LooptNog());
    }

    // Esc in a PDF file dialog cancels that seat's file and says so; an
    // Esc 0.2 s later closes that message. Nothing is left open, nothing
    // ends: the program runs on with the same set.
    void escEscInAPdfFileDialog() {
        STAP(Start());
        const QString voor = Staat();
        STAP(OpenPrintDialoog());
        QTest::qWait(kLeestijd);
        STAP(Toets("Return"));
        STAP(WachtOpDialoog("file", 30000));
        QTest::qWait(kLeestijd);
        STAP(Toets("Escape"));
        QTest::qWait(200);
        STAP(Toets("Escape"));
        STAP(Wacht("GONE", 3000));
        STAP(NietsGeprint(voor));
    }

    // The names editor with a name not added yet: Esc asks whether to leave
    // it, a second Esc 0.2 s later answers that, and the Yes key typed
    // after a pause ends nothing: the program runs on.
    void escEscAndYesInTheNamesEditor() {
        STAP(Start());
        STAP(Toets("alt+n"));
        STAP(Wacht("SHOWN frmVeldom04"));
        QCOMPARE(Kind().Vraag("NAMEN4 Jan Jansen|"), QString("add=0"));
        QTest::qWait(kLeestijd);
        STAP(Toets("Escape"));
        QTest::qWait(200);
        STAP(Toets("Escape"));
        QTest::qWait(kLeestijd);
        STAP(Toets(taal_.ja));
        QTest::qWait(kNaloop);
        STAP(LooptNog());
    }

    // Alt+N answers the overwrite question No, there: the question goes,
    // the file stays, and no key of it opens the names editor (Alt+N in
    // the main window) later.
    void altNAnswersTheQuestion() {
        STAP(Start());
        const QString voor = Staat();
        STAP(VraagOfOverschrijven());
        STAP(Toets("alt+n"));
        STAP(NeeGeantwoord(voor));
    }

    // Alt+T names nothing on the question: it does nothing there, Enter
    // answers No, and the Alt+T acts nowhere later (in the Save-as dialog
    // it is Back, in the main window the point window's tick).
    void altTAtTheOverwriteQuestionActsNowhere() {
        STAP(Start());
        const QString voor = Staat();
        STAP(VraagOfOverschrijven());
        STAP(Toets("alt+t"));
        QTest::qWait(kLeestijd);
        STAP(Toets("Return"));
        STAP(NeeGeantwoord(voor));
    }

    // A name the names file cannot store greys Add; Add's key and Alt+A
    // then type no letter into either box, and add no one.
    void altKeysOfAGreyedAddTypeNothing() {
        STAP(Start());
        STAP(Toets("alt+n"));
        STAP(Wacht("SHOWN frmVeldom04"));
        QCOMPARE(Kind().Vraag(QString::fromUtf8("NAMEN4 Łukasz Wałęsa|lukasz@club.test")), QString("add=0"));
        const QString voor = Staat();
        QCOMPARE(Veld(voor, "mail04"), QString("lukasz@club.test"));
        QTest::qWait(kLeestijd);
        STAP(Toets(taal_.toevoegen));
        QTest::qWait(kLeestijd);
        STAP(Toets("alt+a"));
        QTest::qWait(kNaloop);
        const QString na = Staat();
        QCOMPARE(Veld(na, "naam04"), QString::fromUtf8("Łukasz Wałęsa"));
        QCOMPARE(Veld(na, "mail04"), QString("lukasz@club.test"));
        QCOMPARE(Veld(na, "rijen04"), Veld(voor, "rijen04"));
        QCOMPARE(Veld(na, "vensters"), QString("frmVeldom01 frmVeldom04"));
        STAP(LooptNog());
    }

    // The Save-as dialog with no name: OK is greyed, and its key pressed
    // twice types nothing and saves nothing.
    void altOOnAGreyedOkTypesNothing() {
        STAP(Start());
        STAP(Toets(taal_.opslaan));
        STAP(Wacht("SHOWN frmVeldom02"));
        QTest::qWait(kLeestijd);
        QCOMPARE(Veld(Staat(), "ok02"), QString("0"));
        STAP(Toets("alt+o"));
        QTest::qWait(kLeestijd);
        STAP(Toets("alt+o"));
        QTest::qWait(kNaloop);
        const QStringList bewaard = Bewaard();
        QVERIFY2(bewaard.isEmpty(), qPrintable("saved: " + bewaard.join(", ")));
        const QString na = Staat();
        QCOMPARE(Veld(na, "vensters"), QString("frmVeldom01 frmVeldom02"));
        QCOMPARE(Veld(na, "naam02"), QString());
        QCOMPARE(Veld(na, "ok02"), QString("0"));
        STAP(LooptNog());
    }
};

// The program on the real X server, for the tests above.
class KindEchteToetsenVensters : public TestEchteToetsenVensters {
    Q_OBJECT

    // Names the print dialog's controls as the focus reaches them.
    class FocusMelder : public QObject {
    public:
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::FocusIn && o->isWidgetType())
                if (const QString naam = Naam(static_cast<QWidget*>(o)); !naam.isEmpty())
                    Zeg("FOCUSIN " + naam);
            return false;
        }
        static QString Naam(QWidget* w) {
            auto* d = w ? dynamic_cast<PrintDialogWindow*>(w->window()) : nullptr;
            if (!d) return QString();
            const std::pair<QWidget*, const char*> delen[] = {{d->printers, "printers"}, {d->copies, "copies"},
                                                              {d->portrait, "portrait"}, {d->landscape, "landscape"},
                                                              {d->paper, "paper"}};
            for (const auto& [deel, naam] : delen)
                if (w == deel || deel->isAncestorOf(w)) return QString::fromLatin1(naam);
            return QString::fromLatin1(w->metaObject()->className());
        }
    };

    // Where on the screen the print dialog's OK button is, to click; and
    // which of its controls has the focus.
    static bool Opdracht(const QString& regel) {
        if (regel == "OKPLEK") {
            QWidget* dlg = QApplication::activeModalWidget();
            QPushButton* ok = nullptr;
            if (dynamic_cast<PrintDialogWindow*>(dlg))
                for (QPushButton* b : dlg->findChildren<QPushButton*>())
                    if (b->isDefault()) ok = b;
            const QPoint plek = ok ? ok->mapToGlobal(ok->rect().center()) : QPoint(-1, -1);
            Zeg(QStringLiteral("OKPLEK %1 %2").arg(plek.x()).arg(plek.y()));
        } else if (regel == "FOCUS") {
            Zeg("FOCUS " + FocusMelder::Naam(QApplication::focusWidget()));
        } else {
            return false;
        }
        return true;
    }

private slots:
    void initTestCase() {}
    void initTestCase_data() {}
    void cleanup() {}
    void cleanupTestCase() {}

    void childRunsTheProgram() {
        FocusMelder focus;
        qApp->installEventFilter(&focus);
        DraaiProgramma(Opdracht);
        qApp->removeEventFilter(&focus);
    }
};

DROVIK_TEST_MAIN_WITH_CHILD(QApplication, TestEchteToetsenVensters, KindEchteToetsenVensters)
#include "test_echtetoetsen_vensters.moc"
