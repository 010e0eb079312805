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
// about what is on screen (see support/EchtKind.h).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QWindow>
#include <QtTest>

#include "main/frmVeldom01.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/prompts/PrintDialog.h"
#include "system/Printer.h"
#include "players/frmVeldom04.h"
#include "saveas/frmVeldom02.h"
#include "support/ChildMain.h"
#include "support/EchtKind.h"
#include "support/EchteX.h"
#include "support/MailTxtFixture.h"
#include "support/PrintTestSupport.h"
#include "support/TestSupport.h"

using namespace platform;
using namespace sys;
using testsupport::EchtKind;

namespace {

// A person who has seen a window takes a while before the first key.
constexpr int kLeestijd = 700;
// Long enough for a key to have acted, or shown that it does nothing.
constexpr int kNaloop = 700;

// The keys and words of one language.
struct Taal {
    int nummer;
    QString opslaan;     // the main window's Save key
    QString ja;          // the Yes key of a question
    QString toevoegen;   // the names editor's Add key
    QStringList zetels;  // the seats, as the PDFs are proposed
    QString altS;        // the print dialog's control that Alt+S reaches
};
Taal TaalVan(int nummer) {
    if (nummer == 11) return {11, "alt+e", "y", "alt+a", {"North", "East", "South", "West"}, "paper"};
    return {10, "alt+o", "j", "alt+v", {"Noord", "Oost", "Zuid", "West"}, "portrait"};
}

// The text without white space, so that holdings compare whatever spacing
// the text extraction chooses.
QString Compact(QString tekst) { return tekst.remove(QRegularExpression("\\s")); }

// The main window's settings and set as the child tells them, without the
// windows on screen (which the tests compare on their own).
QString Instellingen(const QString& staat) {
    QStringList delen = staat.split(';');
    delen.removeIf([](const QString& d) {
        const QString naam = d.section('=', 0, 0);
        return naam == "vensters" || naam.endsWith("02") || naam.endsWith("04");
    });
    return delen.join(';');
}
// One field of a STAAT answer ("" when absent).
QString Veld(const QString& staat, const QString& naam) {
    for (const QString& d : staat.split(';'))
        if (d.startsWith(naam + '=')) return d.mid(naam.size() + 1);
    return QString();
}

}  // namespace

// A step of a test function that checks on its own: the function stops at
// the first step that failed, so that it waits no longer for what cannot
// come.
#define STAP(...)                                   \
    do {                                            \
        __VA_ARGS__;                                \
        if (QTest::currentTestFailed()) return;     \
    } while (0)

class TestEchteToetsenVensters : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::EchteX> x_;
    std::unique_ptr<testsupport::TempHome> home_;
    std::unique_ptr<EchtKind> kind_;
    Taal taal_ = TaalVan(10);

    // The program in this language, with a dealt set of four boards on
    // screen, printing layout 0 (one PDF per seat) to the built-in PDF
    // printer. Without MAIL.TXT it starts with a message; it is then
    // ready once that is answered.
    void Start(bool mailTxt = true) {
        QFETCH_GLOBAL(int, taal);
        taal_ = TaalVan(taal);
        home_ = std::make_unique<testsupport::TempHome>();
        if (mailTxt) testsupport::WriteWorkingMailTxt();
        // Dutch is the language of a settings file that names none.
        testsupport::WriteTestFile(home_->file("taal.ini"),
                                   QStringLiteral("%1[Standaard]\r\nSpellen=4\r\n"
                                                  "[Printer]\r\nPrint Richting=0\r\nPDF printer=%2\r\n")
                                       .arg(taal == 11 ? "[Taal]\r\nnummer=11\r\n" : "", PdfPrinterName())
                                       .toUtf8());
        QProcessEnvironment env;
        env.insert("DROVIK_HOME", home_->path());
        kind_ = std::make_unique<EchtKind>(*x_, "childRunsTheProgram", env);
        if (mailTxt) QVERIFY2(kind_->WachtOp("READY", 20000), qPrintable(kind_->Uitvoer()));
    }
    EchtKind& Kind() { return *kind_; }
    QString Staat() { return kind_->Vraag("STAAT"); }
    QString Pdf(const QString& naam) const { return home_->file("PDF/" + naam + ".pdf"); }

    void Toets(const QString& naam) { QVERIFY2(x_->Toets(naam), qPrintable(naam)); }
    void Wacht(const QString& regel, int ms = 10000) {
        QVERIFY2(kind_->WachtOp(regel, ms), qPrintable("no \"" + regel + "\" in:\n" + kind_->Uitvoer()));
    }
    // Waits for the windows of the program to be these, front last.
    void WachtOpVensters(const QString& vensters, int ms = 10000) {
        QString staat;
        QTRY_VERIFY2_WITH_TIMEOUT(Veld(staat = Staat(), "vensters") == vensters,
                                  qPrintable("windows " + Veld(staat, "vensters") + ", not " + vensters), ms);
    }
    // The program has not ended and still answers.
    void LooptNog() {
        QVERIFY2(Kind().Aantal("ENDED") == 0, qPrintable("the program ended:\n" + Kind().Uitvoer()));
        QVERIFY2(Veld(Staat(), "vensters").startsWith("frmVeldom01"), qPrintable(Kind().Uitvoer()));
    }
    // The name box of the file dialog holds `naam` (it may take the keys a
    // moment to arrive).
    void WachtOpNaamVak(const QString& naam) {
        QString vak;
        QTRY_VERIFY2_WITH_TIMEOUT((vak = Kind().Vraag("VAK")) == naam,
                                  qPrintable("the name box holds \"" + vak + "\", not \"" + naam + "\""), 3000);
    }
    // Waits for a dialog of this kind to show and take the keyboard.
    void WachtOpDialoog(const QString& soort, int ms = 10000) {
        STAP(Wacht("DIALOG " + soort, ms));
        STAP(Wacht("ACTIVE " + soort));
    }
    // Opens the print chain with its key and waits for the print dialog.
    void OpenPrintDialoog() {
        STAP(Toets("alt+p"));
        STAP(WachtOpDialoog("print"));
    }
    // The main window is the only window again, and nothing done in the
    // windows before acted in it: its settings and set are those of before.
    void TerugZonderGevolg(const QString& voor) {
        STAP(WachtOpVensters("frmVeldom01", 30000));
        QTest::qWait(kNaloop);
        const QString na = Staat();
        QCOMPARE(Veld(na, "vensters"), QString("frmVeldom01"));
        QCOMPARE(Instellingen(na), Instellingen(voor));
    }
    // A print stopped: the main window is back as it was, the program runs,
    // no PDF was written.
    void NietsGeprint(const QString& voor) {
        STAP(TerugZonderGevolg(voor));
        STAP(LooptNog());
        const QStringList pdfs = QDir(home_->file("PDF")).entryList({"*.pdf"});
        QVERIFY2(pdfs.isEmpty(), qPrintable(pdfs.join(", ")));
    }
    // "" when each seat's PDF holds that seat's hands of the board on
    // screen; else what it lacks.
    QString PdfsTonenHetScherm(const QStringList& bestanden) {
        const QStringList hand = Kind().Vraag("HAND").split('|');
        if (hand.size() != 17) return "no board on screen: " + hand.join('|');
        for (int zetel = 0; zetel < 4; ++zetel) {
            const QString tekst = Compact(testsupport::PdfText(Pdf(bestanden.at(zetel))));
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
        testsupport::WriteTestFile(home_->file("spellen/avond.txt"), "oud\r\n");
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
        QCOMPARE(testsupport::ReadTestFile(home_->file("spellen/avond.txt")), QByteArray("oud\r\n"));
        STAP(Toets("Escape"));
        STAP(TerugZonderGevolg(voor));
        STAP(LooptNog());
    }

private slots:
    void initTestCase() {
        const QStringList weg = testsupport::EchteX::OntbrekendeProgrammas() +
                                (QStandardPaths::findExecutable("pdftotext").isEmpty() ? QStringList{"pdftotext"}
                                                                                        : QStringList{});
        if (!weg.isEmpty()) QSKIP(qPrintable("not installed: " + weg.join(", ")));
        x_ = std::make_unique<testsupport::EchteX>();
        QString fout;
        QVERIFY2(x_->Start(&fout), qPrintable(fout));
    }
    void initTestCase_data() {
        QTest::addColumn<int>("taal");
        QTest::newRow("Dutch") << 10;
        QTest::newRow("English") << 11;
    }
    void cleanup() {
        // After a failure a dialog may still be up in the child, which then
        // cannot end its test function: it is killed.
        if (kind_ && kind_->Loopt() && !QTest::currentTestFailed()) {
            kind_->Schrijf("END");
            QVERIFY2(kind_->Einde(10000) && kind_->GoedGeeindigd(), qPrintable(kind_->Uitvoer()));
        }
        kind_.reset();
        home_.reset();
    }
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
        const QSizeF blad = testsupport::PdfPageSize(noord);
        if (blad.width() <= blad.height()) fouten << "the PDFs are not landscape";
        if (testsupport::PdfPages(noord) != 2)
            fouten << QStringLiteral("%1 pages, not two copies of one").arg(testsupport::PdfPages(noord));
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
        STAP(Start(false));
        STAP(Wacht("BOX " + QString(taal_.nummer == 10 ? "Kan het bestand MAIL.TXT niet vinden"
                                                      : "Cannot find the file MAIL.TXT"),
                   20000));
        STAP(Wacht("ACTIVE box"));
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
        const QStringList bewaard = QDir(home_->file("spellen")).entryList(QDir::Files);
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
                    testsupport::Zeg("FOCUSIN " + naam);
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

    static QString Staat() {
        frmVeldom01Form& h = frmVeldom01();
        QStringList vensters;
        for (Form* f : FormsInZOrder()) vensters << f->Name();
        QStringList s{"vensters=" + vensters.join(' '),
                      "runs=" + QString::number(h.AantalRuns()),
                      "toepassen=" + QString::number(h.chkPuntenToepassen.Value()),
                      "tien=" + QString::number(h.chkTien.Value()),
                      "sorteer=" + QString::number(h.chkSorteer.Value()),
                      "min=" + h.lblMin.Caption(),
                      "max=" + h.lblMax.Caption(),
                      "spellen=" + h.lblSpellen.Caption(),
                      "bord=" + h.lblSpelnummer.Caption(),
                      "set=" + QString::number(qHash(h.lstSpellenSet1.Items().join('\n')))};
        if (frmVeldom02_IsLoaded()) {
            s << "naam02=" + frmVeldom02().txtBestandsNaam.Text();
            s << "ok02=" + QString::number(frmVeldom02().cmdOK.Enabled());
        }
        if (frmVeldom04_IsLoaded()) {
            frmVeldom04Form& n = frmVeldom04();
            s << "naam04=" + n.txtNaam[0].Text() << "mail04=" + n.txtNaam[1].Text()
              << "rijen04=" + QString::number(n.msfgResultaat.Rows())
              << "add04=" + QString::number(n.cmdToevoegen.Enabled());
        }
        return s.join(';');
    }

    static void Opdracht(const QString& regel) {
        using testsupport::Zeg;
        if (regel == "STAAT") {
            Zeg("STAAT " + Staat());
        } else if (regel == "HAND") {
            frmVeldom01Form& h = frmVeldom01();
            QStringList hand{h.lblSpelnummer.Caption()};
            for (int i = 0; i < 16; ++i) hand << h.txtInvoer[i].Text();
            Zeg("HAND " + hand.join('|'));
        } else if (regel == "VAK") {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* vak = dlg ? dlg->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            Zeg("VAK " + (vak ? vak->text() : QStringLiteral("<no file dialog>")));
        } else if (regel == "OKPLEK") {
            // Where on the screen the print dialog's OK button is, to click.
            QWidget* dlg = QApplication::activeModalWidget();
            QPushButton* ok = nullptr;
            if (dynamic_cast<PrintDialogWindow*>(dlg))
                for (QPushButton* b : dlg->findChildren<QPushButton*>())
                    if (b->isDefault()) ok = b;
            const QPoint plek = ok ? ok->mapToGlobal(ok->rect().center()) : QPoint(-1, -1);
            Zeg(QStringLiteral("OKPLEK %1 %2").arg(plek.x()).arg(plek.y()));
        } else if (regel == "FOCUS") {
            Zeg("FOCUS " + FocusMelder::Naam(QApplication::focusWidget()));
        } else if (regel.startsWith("NAMEN4 ")) {
            // A player typed into the names editor's boxes and not added:
            // the name, the address after it, the caret at its end.
            frmVeldom04Form& n = frmVeldom04();
            const QStringList delen = regel.mid(7).split('|');
            n.txtNaam[0].SetText(delen.value(0));
            n.txtNaam[1].SetText(delen.value(1));
            ZetFocus(n, n.txtNaam[1]);
            n.txtNaam[1].SetSelStart(int(delen.value(1).size()));
            Zeg("NAMEN4 add=" + QString::number(n.cmdToevoegen.Enabled()));
        }
    }

private slots:
    void initTestCase() {}
    void initTestCase_data() {}
    void cleanup() {}
    void cleanupTestCase() {}

    void childRunsTheProgram() {
        SetEndHandler([] { testsupport::Zeg("ENDED"); });
        testsupport::VensterMelder melder;
        FocusMelder focus;
        qApp->installEventFilter(&melder);
        qApp->installEventFilter(&focus);
        STAP(testsupport::StartProgrammaMetSet());
        testsupport::LuisterTotEinde(Opdracht);
        qApp->removeEventFilter(&focus);
        qApp->removeEventFilter(&melder);
    }
};

DROVIK_TEST_MAIN_WITH_CHILD(QApplication, TestEchteToetsenVensters, KindEchteToetsenVensters)
#include "test_echtetoetsen_vensters.moc"
