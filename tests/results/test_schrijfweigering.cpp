// A board file that fails, to be read or to be written (a folder or a FIFO
// where the file belongs, a read-only file), is told once, however many
// contracts of the board are typed and however often the board is opened
// again, until a read or a write of the file succeeds; after that a new
// failure is told again. The board stays open and nothing that stands on it
// is written, while the other boards are done as usual.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

#include "platform/App.h"
#include "platform/Events.h"
#include "platform/prompts/Prompt.h"
#include "results/frmVeldom11.h"
#include "results/SchrijfWachtrij.h"
#include "results/StartWedstrijd11.h"
#include "results/WedstrijdBestanden.h"
#include "shared/BasVeldom.h"
#include "support/PromptScript.h"
#include "support/TestSupport.h"
#include "support/VensterThuis.h"

using namespace platform;

namespace {

// Eight tables: the four contracts of a board of four tables, twice.
const QStringList kContracten = {"4scz", "3h+1n", "2s+1!n", "3a-1w", "4scz", "3h+1n", "2s+1!n", "3a-1w"};

enum class Fout { Map, Fifo, AlleenLezen };

}  // namespace

Q_DECLARE_METATYPE(Fout)

namespace {

// The first part of the message of a file that cannot be read, and of one
// of board 2 that was not saved.
QString Onleesbaar() { return TaalTekst(335).section('|', 0, 0).replace('~', "Spel 02 Drovik.txt"); }
QString NietBewaard() { return TaalTekst(240).section('~', 0, 0) + "2 "; }

}  // namespace

class TestSchrijfWeigering : public QObject {
    Q_OBJECT

    testsupport::VensterThuis home;

    QString Bestand(const QString& naam) const { return home->file("resultaten/W/" + naam); }
    QString Bord2() const { return Bestand("Spel 02 Drovik.txt"); }

    void MaakFout(Fout fout) {
        QVERIFY(QDir().mkpath(Bestand("")));
        switch (fout) {
        case Fout::Map: QVERIFY(QDir().mkpath(Bord2())); break;
        case Fout::Fifo: QCOMPARE(::mkfifo(QFile::encodeName(Bord2()).constData(), 0644), 0); break;
        case Fout::AlleenLezen:
            testsupport::WriteTestFile(Bord2(), "");
            QVERIFY(QFile::setPermissions(Bord2(), QFile::ReadOwner | QFile::ReadGroup));
            break;
        }
    }

    // A match of 16 pairs and `borden` boards, started.
    frmVeldom11Form& Start(int borden) {
        testsupport::WriteTestFile(Bestand("W.spellen"), QByteArray::number(borden) + "\r\n");
        return StartWedstrijdW(*home, 16);
    }

    // Types every table of boards 1 to `borden`, each board opened by its
    // button; with `volgende` each board done opens the first open one
    // (board 2, as long as it fails). Waits for the writer and lets the
    // failures be told.
    frmVeldom11Form& TikAlles(int borden, bool volgende) {
        frmVeldom11Form& f = Start(borden);
        f.chkNieuwSpel.SetValue(volgende ? 1 : 0);
        TikBorden(f, 1, borden, kContracten);
        WachtEnMeld();
        return f;
    }

    // Lets the writer finish and the failures be told.
    static void WachtEnMeld() {
        uitslag::WachtOp();
        DoEvents();
    }

    // Board 2 typed again, every table.
    static void TikBord2(frmVeldom11Form& f) {
        TikBorden(f, 2, 2, kContracten);
        WachtEnMeld();
    }

    // A folder in board 2's place again: told as a second failure when the
    // board opens.
    void MapOpnieuwGemeld(testsupport::PromptScript& prompts, frmVeldom11Form& f) {
        MaakFout(Fout::Map);
        prompts.answer(vbOK);
        f.cmdSpel_Click(2);
        DoEvents();
        QCOMPARE(prompts.count(), 2);
        QVERIFY(prompts.last().text.startsWith(Onleesbaar()));
    }

    // Board 2 open, on screen and on disk; every other board done.
    void AlleenBord2Open(frmVeldom11Form& f, int borden) {
        QString vlaggen(borden, '1');
        vlaggen[1] = '0';
        QCOMPARE(KlaarVlaggen, vlaggen);
        QCOMPARE(testsupport::ReadTestFile(Bestand("W klaar.txt")), vlaggen.toLatin1() + "\r\n");
        QCOMPARE(f.cmdSpel[2].BackColor(), qint64(0xFFFFFF));
        for (int r = 1; r < f.msfgResultaat.Rows(); ++r) QCOMPARE(f.msfgResultaat.TextMatrix(r, 2), QString());
        QVERIFY(!f.msfgResultaat.TextMatrix(1, 3).isEmpty());
        QVERIFY(!f.cmdUitslag.Enabled());
    }

private slots:
    void initTestCase() {
        SetupApplication(*qApp);
        SetEndHandler([] {});
    }
    void init() { home.Begin(); }
    void cleanup() { home.Einde(); }

    void aFailingBoardFileIsToldOnce_data() {
        QTest::addColumn<Fout>("fout");
        QTest::addColumn<int>("borden");
        QTest::addColumn<bool>("volgende");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("reden");
        // A file that cannot be read is told when its board opens; its
        // refused writes and its later openings say nothing new.
        QTest::newRow("folder, 3 boards") << Fout::Map << 3 << false << Onleesbaar() << "is a folder";
        QTest::newRow("folder, 8 boards, next board opened") << Fout::Map << 8 << true << Onleesbaar() << "is a folder";
        QTest::newRow("folder, 16 boards, next board opened")
            << Fout::Map << 16 << true << Onleesbaar() << "is a folder";
        QTest::newRow("FIFO, 8 boards, next board opened")
            << Fout::Fifo << 8 << true << Onleesbaar() << "not a regular file";
        // A read-only file reads fine at every opening; its first refused
        // write is told, and no later one.
        QTest::newRow("read-only, 3 boards") << Fout::AlleenLezen << 3 << false << NietBewaard() << "read-only";
        QTest::newRow("read-only, 8 boards, next board opened")
            << Fout::AlleenLezen << 8 << true << NietBewaard() << "read-only";
    }

    void aFailingBoardFileIsToldOnce() {
        QFETCH(Fout, fout);
        QFETCH(int, borden);
        QFETCH(bool, volgende);
        QFETCH(QString, begin);
        QFETCH(QString, reden);
        testsupport::PromptScript prompts;
        MaakFout(fout);
        if (QTest::currentTestFailed()) return;
        prompts.answer(vbOK);
        frmVeldom11Form& f = TikAlles(borden, volgende);
        QCOMPARE(prompts.count(), 1);
        const QString tekst = prompts.last().text;
        QVERIFY2(tekst.startsWith(begin), qPrintable(tekst));
        QVERIFY2(tekst.contains(reden), qPrintable(tekst));
        AlleenBord2Open(f, borden);
        if (fout == Fout::AlleenLezen) QCOMPARE(testsupport::ReadTestFile(Bord2()), QByteArray());
    }

    void aFailureAfterASuccessfulWriteIsToldAgain() {
        testsupport::PromptScript prompts;
        MaakFout(Fout::Map);
        prompts.answer(vbOK);
        frmVeldom11Form& f = TikAlles(3, false);
        QCOMPARE(prompts.count(), 1);
        // The folder gone, the board reads as empty and is saved at its
        // first contract, with nothing to tell.
        QVERIFY(QDir(Bord2()).removeRecursively());
        TikBord2(f);
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(KlaarVlaggen, QString("111"));
        QVERIFY(QFileInfo(Bord2()).isFile());
        // A folder there again is a new failure, told at the next opening.
        QVERIFY(QFile::remove(Bord2()));
        MapOpnieuwGemeld(prompts, f);
    }

    void aFailureAfterASuccessfulReadIsToldAgain() {
        testsupport::PromptScript prompts;
        MaakFout(Fout::Map);
        frmVeldom11Form& f = Start(3);
        prompts.answer(vbOK);
        f.cmdSpel_Click(2);
        f.cmdSpel_Click(1);
        f.cmdSpel_Click(2);
        DoEvents();
        QCOMPARE(prompts.count(), 1);
        // Read fine once (no file: an empty slip), nothing was written yet:
        // the failure is over, and a folder there again is told again.
        QVERIFY(QDir(Bord2()).removeRecursively());
        f.cmdSpel_Click(2);
        QCOMPARE(prompts.count(), 1);
        MapOpnieuwGemeld(prompts, f);
    }

    void aReadOnlyFileThatReadsFineIsNotToldAgainBeforeAWriteSucceeds() {
        testsupport::PromptScript prompts;
        MaakFout(Fout::AlleenLezen);
        prompts.answer(vbOK);
        frmVeldom11Form& f = TikAlles(3, false);
        QCOMPARE(prompts.count(), 1);
        // Opened again, read fine, refused again: nothing new to tell.
        TikBord2(f);
        QCOMPARE(prompts.count(), 1);
        // Writable again: saved, and a refusal after that is told again.
        QVERIFY(QFile::setPermissions(Bord2(), QFile::ReadOwner | QFile::WriteOwner));
        TikBord2(f);
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(KlaarVlaggen, QString("111"));
        QVERIFY(QFile::setPermissions(Bord2(), QFile::ReadOwner));
        prompts.answer(vbOK);
        f.cmdSpel_Click(2);
        f.lblContractNZ_MouseDown(0, vbLeftButton, 0, 0, 0);
        QTest::keyClicks(f.txtContract.widget(), "n");
        WachtEnMeld();
        QCOMPARE(prompts.count(), 2);
        QVERIFY(prompts.last().text.startsWith(NietBewaard()));
    }
};

QTEST_MAIN(TestSchrijfWeigering)
#include "test_schrijfweigering.moc"
