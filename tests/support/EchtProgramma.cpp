/*
 * Gives the real-key tests their parent-side steps and checks, and the child's answers about the
 * screen. In the parent, StartX brings up one EchteX server, and Start writes a fresh home folder
 * with a settings file and launches the child slot childRunsTheProgram through EchtKind. Most
 * checks then ask the child STAAT and read fields of the answer with Veld or Instellingen. In the
 * child, DraaiProgramma installs a VensterMelder, starts the program with its set and sends each
 * line from the parent first to the test's own handler, then to BeantwoordVraag, until END. RuimOp
 * must follow each test function, so the child ends before its home folder is dropped.
 */
#include "support/EchtProgramma.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QtTest>

#include "main/frmVeldom01.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "players/frmVeldom04.h"
#include "saveas/frmVeldom02.h"
#include "shared/Scherm.h"
#include "support/MailTxtFixture.h"
#include "support/PrintTestSupport.h"
#include "system/Printer.h"
#include "system/TextFile.h"

using namespace platform;
using namespace sys;

namespace testsupport {

// Any number other than 11 gives the Dutch keys and words, so TaalVan(10) and TaalVan(12) both
// give "alt+o" as the Save key.
Taal TaalVan(int nummer) {
    if (nummer == 11) return {11, "alt+e", "y", "alt+a", {"North", "East", "South", "West"}, "paper"};
    return {10, "alt+o", "j", "alt+v", {"Noord", "Oost", "Zuid", "West"}, "portrait"};
}

// Any word other than "print" or "Save-as" gives the names editor's command, "names" included.
Commando CommandoVan(const QString& wat, const Taal& taal) {
    if (wat == "print") return {"alt+p", "DIALOG print", "the print dialog"};
    if (wat == "Save-as") return {taal.opslaan, "SHOWN frmVeldom02", "Save-as"};
    return {"alt+n", "SHOWN frmVeldom04", "the names editor"};
}

// The fields are "name=value" parts split on ';' and the first match wins; the '=' in the prefix
// keeps "run" from matching "runs=", e.g. Veld("vensters=frmVeldom01;runs=0", "runs") gives "0".
QString Veld(const QString& staat, const QString& naam) {
    for (const QString& d : staat.split(';'))
        if (d.startsWith(naam + '=')) return d.mid(naam.size() + 1);
    return QString();
}

// Drops the vensters field and every field whose name ends in 02 or 04, keeping the rest in order,
// so "vensters=a;runs=1;naam02=x" and "vensters=b;runs=1" both give "runs=1".
QString Instellingen(const QString& staat) {
    QStringList delen = staat.split(';');
    delen.removeIf([](const QString& d) {
        const QString naam = d.section('=', 0, 0);
        return naam == "vensters" || naam.endsWith("02") || naam.endsWith("04");
    });
    return delen.join(';');
}

namespace {
// The digest SET answers and SetInBestand gives.
QString Digest(const QStringList& regels) {
    // Joining the lines with '\n' before hashing lets the digest of the list on screen equal that
    // of a saved file whose lines read the same.
    return QString::fromLatin1(QCryptographicHash::hash(regels.join('\n').toUtf8(), QCryptographicHash::Md5).toHex());
}
}  // namespace

// --- in the parent ---

void EchtProgrammaTest::StartX(const QStringList& ookNodig) {
    // The tools this test needs on top of the server's own are added to those missing, and any
    // that are missing skip the test rather than fail it.
    QStringList weg = EchteX::OntbrekendeProgrammas();
    for (const QString& p : ookNodig)
        if (QStandardPaths::findExecutable(p).isEmpty()) weg << p;
    if (!weg.isEmpty()) QSKIP(qPrintable("not installed: " + weg.join(", ")));
    // x_ is set before Start, so processes begun by a failed start are still stopped when x_ goes.
    x_ = std::make_unique<EchteX>();
    QString fout;
    QVERIFY2(x_->Start(&fout), qPrintable(fout));
}

void EchtProgrammaTest::TalenAlsData() {
    QTest::addColumn<int>("taal");
    // One row per language from TestTalen, named "English" for 11 and "Dutch" otherwise; Start
    // reads it with QFETCH_GLOBAL.
    for (int taal : EchteX::TestTalen()) QTest::newRow(taal == 11 ? "English" : "Dutch") << taal;
}

void EchtProgrammaTest::RuimOp() {
    // After a failure a dialog may still be up in the child, which then
    // cannot end its test function: it is killed.
    if (kind_ && kind_->Loopt() && !QTest::currentTestFailed()) {
        // Only a child of a passing test is told END and given 10 s to end well; its whole output
        // goes into the failure message.
        kind_->Schrijf("END");
        QVERIFY2(kind_->Einde(10000) && kind_->GoedGeeindigd(), qPrintable(kind_->Uitvoer()));
    }
    // The child is dropped before the home folder it was given as DROVIK_HOME.
    kind_.reset();
    home_.reset();
}

void EchtProgrammaTest::Start(bool mailTxt) {
    QFETCH_GLOBAL(int, taal);
    // Set first, so every later step uses this row's keys and words.
    taal_ = TaalVan(taal);
    home_ = std::make_unique<TempHome>();
    if (mailTxt) WriteWorkingMailTxt();
    // Dutch is the language of a settings file that names none.
    WriteTestFile(home_->file("taal.ini"), QStringLiteral("%1[Standaard]\r\nSpellen=4\r\n"
                                                          "[Printer]\r\nPrint Richting=0\r\nPDF printer=%2\r\n")
                                               .arg(taal == 11 ? "[Taal]\r\nnummer=11\r\n" : "", PdfPrinterName())
                                               .toUtf8());
    QProcessEnvironment env;
    env.insert("DROVIK_HOME", home_->path());
    kind_ = std::make_unique<EchtKind>(*x_, "childRunsTheProgram", env);
    // Only with MAIL.TXT is READY awaited here; without it StartMetMelding waits for the message
    // box instead.
    if (mailTxt) QVERIFY2(kind_->WachtOp("READY", 20000), qPrintable(kind_->Uitvoer()));
}

void EchtProgrammaTest::StartMetMelding() {
    STAP(Start(false));
    // The box's first line in the row's language; 20 s because it comes during the program's
    // start-up.
    STAP(Wacht("BOX " + QString(taal_.nummer == 10 ? "Kan het bestand MAIL.TXT niet vinden"
                                                  : "Cannot find the file MAIL.TXT"),
               20000));
    // The box must also have the keyboard, or the keys the test types next would go elsewhere.
    STAP(Wacht("ACTIVE box"));
}

void EchtProgrammaTest::Toets(const QString& naam) { QVERIFY2(x_->Toets(naam), qPrintable(naam)); }

void EchtProgrammaTest::Wacht(const QString& regel, int ms) {
    QVERIFY2(kind_->WachtOp(regel, ms), qPrintable("no \"" + regel + "\" in:\n" + kind_->Uitvoer()));
}

void EchtProgrammaTest::WachtOpVensters(const QString& vensters, int ms) {
    QString staat;
    // The condition asks STAAT again on each try and keeps the last answer in staat, so the
    // failure message shows the windows last seen.
    QTRY_VERIFY2_WITH_TIMEOUT(Veld(staat = Staat(), "vensters") == vensters,
                              qPrintable("windows " + Veld(staat, "vensters") + ", not " + vensters), ms);
}

void EchtProgrammaTest::LooptNog() {
    // ENDED is counted over all the child has said, and the windows must still begin with the main
    // window, the back-most of the list.
    QVERIFY2(Kind().Aantal("ENDED") == 0, qPrintable("the program ended:\n" + Kind().Uitvoer()));
    QVERIFY2(Veld(Staat(), "vensters").startsWith("frmVeldom01"), qPrintable(Kind().Uitvoer()));
}

void EchtProgrammaTest::WachtOpDialoog(const QString& soort, int ms) {
    STAP(Wacht("DIALOG " + soort, ms));
    STAP(Wacht("ACTIVE " + soort));
}

void EchtProgrammaTest::OpenPrintDialoog() {
    STAP(Toets("alt+p"));
    STAP(WachtOpDialoog("print"));
}

void EchtProgrammaTest::TerugZonderGevolg(const QString& voor) {
    STAP(WachtOpVensters("frmVeldom01", 30000));
    // After the windows are back, kNaloop more lets a late key act before the state is compared.
    QTest::qWait(kNaloop);
    const QString na = Staat();
    QCOMPARE(Veld(na, "vensters"), QString("frmVeldom01"));
    QCOMPARE(Instellingen(na), Instellingen(voor));
}

void EchtProgrammaTest::NietsGeprint(const QString& voor) {
    STAP(TerugZonderGevolg(voor));
    STAP(LooptNog());
    // Any .pdf file in the PDF folder counts as printed.
    const QStringList pdfs = QDir(home_->file("PDF")).entryList({"*.pdf"});
    QVERIFY2(pdfs.isEmpty(), qPrintable(pdfs.join(", ")));
}

void EchtProgrammaTest::Open(const Commando& c) {
    STAP(Toets(c.toets));
    STAP(Wacht(c.open, kBinnen));
    // The print dialog must also have the keyboard before kLeestijd, the pause a person takes
    // before the first key.
    if (c.isPrint()) STAP(Wacht("ACTIVE print", kBinnen));
    QTest::qWait(kLeestijd);
}

bool EchtProgrammaTest::Dicht(const Commando& c) {
    bool dicht = false;
    // Stops at the first of: closed, or ENDED said; true only when it closed within kBinnen, so a
    // program that ended with the window still up gives false.
    const bool klaar = QTest::qWaitFor(
        [&] {
            // The print dialog counts as closed once CLOSED print was said at any time; any other
            // window once STAAT lists the main window alone.
            dicht = c.isPrint() ? Kind().Aantal("CLOSED print") > 0 : Veld(Staat(), "vensters") == "frmVeldom01";
            return dicht || Kind().Aantal("ENDED") > 0;
        },
        kBinnen);
    return klaar && dicht;
}

bool EchtProgrammaTest::HoofdvensterAlleen() {
    return QTest::qWaitFor([&] { return Veld(Staat(), "vensters") == "frmVeldom01"; }, kBinnen);
}

void EchtProgrammaTest::NietBeeindigd(const QString& door) {
    QVERIFY2(Kind().Aantal("ENDED") == 0, qPrintable(door + " ended the program"));
}

QString EchtProgrammaTest::Gevonden() {
    const QString staat = Staat();
    return "windows \"" + Veld(staat, "vensters") + "\", Save-as's name box \"" + Veld(staat, "naam02") +
           "\", saved [" + Bewaard().join(", ") + "]" + (Kind().Aantal("ENDED") ? ", the program ended" : "");
}

QStringList EchtProgrammaTest::Bewaard() const { return QDir(home_->file("spellen")).entryList(QDir::Files); }

QString EchtProgrammaTest::SetInBestand(const QString& naam) const {
    QStringList regels;
    // An unreadable file gives "<unreadable>", which never equals a hex digest.
    if (!readTextLines(home_->file("spellen/" + naam), regels)) return QStringLiteral("<unreadable>");
    return Digest(regels);
}

// --- in the child ---

namespace {

// Builds the STAAT answer: ';'-separated "name=value" fields, with the windows from FormsInZOrder
// joined by blanks.
QString HoofdStaat() {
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
    // Fields of the Save-as dialog and names editor appear only while those are loaded;
    // Instellingen leaves them out.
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

bool BeantwoordVraag(const QString& regel) {
    // Each answer starts with the question's word, which is what Vraag in the parent waits for.
    if (regel == "STAAT") {
        Zeg("STAAT " + HoofdStaat());
    } else if (regel == "SET") {
        Zeg("SET " + Digest(frmVeldom01().lstSpellenSet.Items()));
    } else if (regel == "HAND") {
        frmVeldom01Form& h = frmVeldom01();
        QStringList hand{h.lblSpelnummer.Caption()};
        // The sixteen entry boxes 0 to 15, so HAND answers "number|h0|...|h15".
        for (int i = 0; i < 16; ++i) hand << h.txtInvoer[i].Text();
        Zeg("HAND " + hand.join('|'));
    } else if (regel == "VAK") {
        // Only a QFileDialog as the active modal widget, with a line edit named fileNameEdit,
        // gives a text; anything else gives the placeholder.
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* vak = dlg ? dlg->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        Zeg("VAK " + (vak ? vak->text() : QStringLiteral("<no file dialog>")));
    } else if (regel.startsWith("VENSTER ")) {
        QString id = QStringLiteral("<not open>");
        // Of the open forms with that name and a widget, the last in z-order gives its X id in
        // decimal.
        for (Form* f : FormsInZOrder())
            if (f->Name() == regel.mid(8) && f->hasWidget()) id = QString::number(f->widget()->winId());
        Zeg("VENSTER " + id);
    } else if (regel.startsWith("NAMEN4 ")) {
        // A player typed into the names editor's boxes and not added: the
        // name, the address after it, the caret at its end.
        frmVeldom04Form& n = frmVeldom04();
        // value() gives "" for a missing part, so "NAMEN4 abc" sets the name and empties the
        // address box.
        const QStringList delen = regel.mid(7).split('|');
        n.txtNaam[0].SetText(delen.value(0));
        n.txtNaam[1].SetText(delen.value(1));
        // Focus on the address box with the caret at its end, as if just typed; the answer tells
        // whether Add is then enabled.
        ZetFocus(n, n.txtNaam[1]);
        n.txtNaam[1].SetSelStart(int(delen.value(1).size()));
        Zeg("NAMEN4 add=" + QString::number(n.cmdToevoegen.Enabled()));
    } else {
        // DraaiProgramma ignores this result, so an unknown line gets no answer and Vraag in the
        // parent gives "<no answer>" after 5 s.
        return false;
    }
    return true;
}

}  // namespace

void DraaiProgramma(const std::function<bool(const QString&)>& eigen) {
    // In the child the end handler only says ENDED, so the parent can count it.
    SetEndHandler([] { Zeg("ENDED"); });
    VensterMelder melder;
    // Installed before the program starts, so its first window is reported too.
    qApp->installEventFilter(&melder);
    StartProgrammaMetSet();
    // If starting failed a check, the child returns at once instead of waiting for END.
    if (!QTest::currentTestFailed())
        LuisterTotEinde([&](const QString& regel) {
            // The test's own handler goes first; when it is empty or returns false, the built-in
            // answers are tried.
            if (!(eigen && eigen(regel))) BeantwoordVraag(regel);
        });
    // Removed before melder goes out of scope at the end of this function.
    qApp->removeEventFilter(&melder);
}

// The slot the parent names in Start.
void ProgrammaKind::childRunsTheProgram() { DraaiProgramma(); }

}  // namespace testsupport
