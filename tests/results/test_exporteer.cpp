// Export to the sibling program on a disk that stops, stalls or fails:
// every export file is whole, old or new, after the program is killed at
// any moment of an export; on a slow disk the export waits for the disk a
// fixed number of times, not once or twice per file; a disk that cannot
// store the files leaves the old ones and names every file. A board whose
// result file cannot be read is named with the reason, and the sibling
// program finds no earlier export's file of it, or is told that it does.
//
// The parts that need a preloaded shim run this program again as a child
// with "--child" and the name of a slot of the child class.
#include <QtTest>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include "system/AtomicFile.h"
#include "system/Paths.h"
#include "results/UitslagOverzicht.h"
#include "results/WedstrijdBestanden.h"
#include "shared/Tekst.h"
#include "support/ChildMain.h"
#include "support/GewoneGebruiker.h"
#include "support/TestSupport.h"

using namespace uitslag;
using testsupport::ReadTestFile;

namespace {

const QString W = QStringLiteral("Avond");
const QStringList Paren{"01. An - Bo", "02. Cor - Dirk", "03. Eva - Fer", "04. Gijs - Hans"};
constexpr int TraagMs = 300;

// The match the export works on: four pairs, three boards played, each
// board's result file in the match folder.
void SchrijfWedstrijd() {
    TaalNummer = 10;
    QVERIFY(SchrijfParen(W, Paren));
    const QString alfabet = TaalTekst(141);
    for (int b = 1; b <= 3; ++b)
        QVERIFY(BewaarSpel(W, b,
                           {{"1 - 2", "3S=", "", "140", "-140", "2", "0"},
                            {"3 - 4", "", QStringLiteral("%1H+1").arg(b), "-140", "140", "0", "2"}},
                           alfabet, false));
}

ExportInvoer Invoer() {
    ExportInvoer in;
    in.wedstrijd = W;
    in.paren = Paren;
    in.spellen = 3;
    in.grid = {{"", "1", "2", "3"}, {Paren[0], "2", "1", "0"}, {Paren[1], "0", "1", "2"},
               {Paren[2], "0", "1", "2"}, {Paren[3], "2", "1", "0"}, {"", "", "", ""}};
    in.rangen = Rangschik(in.grid, 4);
    return in;
}

// The files of a folder, name and bytes, temporary files included.
QMap<QString, QByteArray> Inhoud(const QString& map) {
    QMap<QString, QByteArray> inhoud;
    for (const QString& naam : QDir(map).entryList(QDir::Files | QDir::Hidden))
        inhoud[naam] = ReadTestFile(QDir(map).filePath(naam));
    return inhoud;
}

QString ExportMapVan(const QString& cvn) { return cvn + "/Pandel/" + W; }

QString Bord2() { return sys::programPath("resultaten/" + W + "/Spel 02 Drovik.txt"); }

// Board 2's result file as the match wrote it, whatever took its place.
void HerstelBord2() {
    if (QFileInfo(Bord2()).isDir()) QDir(Bord2()).removeRecursively();
    else QFile::remove(Bord2());
    SchrijfWedstrijd();
}

// What an export of the match writes, made in a folder of its own.
QMap<QString, QByteArray> NieuweExport(const QString& cvn) {
    QStringList fouten;
    if (!QDir().mkpath(cvn) || !Exporteer(cvn, Invoer(), fouten)) return {{"fouten", fouten.join('\n').toUtf8()}};
    return Inhoud(ExportMapVan(cvn));
}

// An earlier export in the export folder of `cvn`: other bytes in every
// file `nieuw` has.
QMap<QString, QByteArray> OudeExport(const QString& cvn, const QMap<QString, QByteArray>& nieuw) {
    const QString map = ExportMapVan(cvn);
    QDir(map).removeRecursively();
    QMap<QString, QByteArray> oud;
    for (const QString& naam : nieuw.keys()) {
        oud[naam] = "oud " + naam.toUtf8() + "\r\n";
        testsupport::WriteTestFile(QDir(map).filePath(naam), oud[naam]);
    }
    return oud;
}

}  // namespace

class TestExporteer : public QObject {
    Q_OBJECT
    testsupport::TempHome home;

    // Runs the child slot with a shim preloaded and `extra` set.
    static testsupport::ChildRun Kind(const QString& slot, const QString& shim, const QProcessEnvironment& extra) {
        QProcessEnvironment env = extra;
        env.insert("LD_PRELOAD", shim);
        return testsupport::RunChild(slot, env);
    }

private slots:
    void initTestCase() { SchrijfWedstrijd(); }
    void cleanup() { HerstelBord2(); }

    void everyFileIsWholeAfterAStopAtAnyMoment() {
        // What an export writes now, made in a folder of its own.
        const QString referentie = home.file("Referentie");
        QVERIFY(QDir().mkpath(referentie));
        QStringList fouten;
        QVERIFY2(Exporteer(referentie, Invoer(), fouten), qPrintable(fouten.join('\n')));
        const QMap<QString, QByteArray> nieuw = Inhoud(ExportMapVan(referentie));
        QCOMPARE(nieuw.size(), 8);
        // What an earlier export left: other bytes in every file, and no
        // file yet for the last board.
        QMap<QString, QByteArray> oud;
        for (const QString& naam : nieuw.keys())
            if (naam != "Spel 003.txt") oud[naam] = "oud " + naam.toUtf8() + "\r\n";

        const QString cvn = home.file("Corvani"), map = ExportMapVan(cvn);
        for (const char* fase : {"half", "before-rename", "after-rename"}) {
            for (int k = 1; k <= nieuw.size(); ++k) {
                const QString waar = QStringLiteral("%1 of file %2").arg(fase).arg(k);
                QVERIFY(QDir(map).removeRecursively());
                QVERIFY(QDir().mkpath(map));
                for (auto it = oud.cbegin(); it != oud.cend(); ++it)
                    testsupport::WriteTestFile(QDir(map).filePath(it.key()), it.value());
                QProcessEnvironment env;
                env.insert("EXPORT_CVN", cvn);
                env.insert("KILL_IN", map + "/.drovik-tmp.");
                env.insert("KILL_AT", QString::number(k));
                env.insert("KILL_PHASE", fase);
                const testsupport::ChildRun kind = Kind("childExports", KILL_AT_WRITE_LIB, env);
                QVERIFY2(kind.finished && kind.status == QProcess::CrashExit, qPrintable(waar + "\n" + kind.output));

                int nieuwe = 0;
                for (auto it = nieuw.cbegin(); it != nieuw.cend(); ++it) {
                    const QString pad = QDir(map).filePath(it.key());
                    const QByteArray nu = ReadTestFile(pad);
                    const QByteArray was = oud.value(it.key(), "<missing>");
                    QVERIFY2(nu == was || nu == it.value(), qPrintable(waar + ": " + it.key() + " holds " + nu));
                    if (nu != was) ++nieuwe;
                }
                // Nothing is replaced before every new content is written.
                if (QByteArray(fase) == "half") QCOMPARE(nieuwe, 0);
                else QVERIFY2(nieuwe <= k, qPrintable(waar));
            }
        }
        // After the start-up's clean-up of what the stopped one left, the
        // next export writes every file.
        sys::removeStaleTempFiles(map, 0);
        fouten.clear();
        QVERIFY2(Exporteer(cvn, Invoer(), fouten), qPrintable(fouten.join('\n')));
        QCOMPARE(Inhoud(map), nieuw);
    }

    // A board whose result file cannot be read is not copied: the export
    // names it with the reason and is not done, the other files are all
    // written, and the file an earlier export left for the board is gone,
    // so the sibling program takes no old result of it for the current one.
    void aBoardThatCannotBeReadIsNamed_data() {
        using testsupport::InPlaats;
        QTest::addColumn<InPlaats>("wat");
        QTest::addColumn<QString>("reden");
        QTest::newRow("folder") << InPlaats::Map << "kan niet worden gelezen. " + Bord2() + ": is a folder, not a file";
        QTest::newRow("FIFO") << InPlaats::Fifo << "kan niet worden gelezen. " + Bord2() + ": is not a regular file";
        QTest::newRow("cut short") << InPlaats::Afgekapt << QString("is geen geldig bestand van deze wedstrijd (regel 2).");
        QTest::newRow("foreign") << InPlaats::Vreemd << QString("is geen geldig bestand van deze wedstrijd (regel 1).");
    }
    void aBoardThatCannotBeReadIsNamed() {
        QFETCH(testsupport::InPlaats, wat);
        QFETCH(QString, reden);
        const QMap<QString, QByteArray> nieuw = NieuweExport(home.file("Nieuw"));
        QCOMPARE(nieuw.size(), 8);
        const QString cvn = home.file("Onleesbaar"), map = ExportMapVan(cvn);
        OudeExport(cvn, nieuw);
        testsupport::ZetInPlaats(Bord2(), wat);
        QStringList fouten;
        QVERIFY(!Exporteer(cvn, Invoer(), fouten));
        QCOMPARE(fouten.size(), 1);
        QVERIFY2(fouten[0] == "Spel 2 is niet gekopieerd; CVN heeft voor dit spel geen uitslag.\nHet bestand Spel 02 Drovik.txt " + reden,
                 qPrintable(fouten[0]));
        QMap<QString, QByteArray> verwacht = nieuw;
        verwacht.remove("Spel 002.txt");
        QCOMPARE(Inhoud(map), verwacht);
        // Once the file reads again, the board is exported with the rest.
        HerstelBord2();
        fouten.clear();
        QVERIFY2(Exporteer(cvn, Invoer(), fouten), qPrintable(fouten.join('\n')));
        QCOMPARE(Inhoud(map), nieuw);
    }

    // The file an earlier export left for a board not copied is gone before
    // any new file of the batch takes its place: a stop at any moment of
    // the batch never leaves it beside new files of the other boards.
    void theOldFileGoesBeforeAnyNewOne() {
        const QMap<QString, QByteArray> nieuw = NieuweExport(home.file("Nieuw"));
        const QString cvn = home.file("Gestopt"), map = ExportMapVan(cvn);
        for (const char* fase : {"half", "before-rename", "after-rename"}) {
            OudeExport(cvn, nieuw);
            testsupport::ZetInPlaats(Bord2(), testsupport::InPlaats::Map);
            QProcessEnvironment env;
            env.insert("EXPORT_CVN", cvn);
            env.insert("KILL_IN", map + "/.drovik-tmp.");
            env.insert("KILL_AT", "1");
            env.insert("KILL_PHASE", fase);
            const testsupport::ChildRun kind = Kind("childExports", KILL_AT_WRITE_LIB, env);
            QVERIFY2(kind.finished && kind.status == QProcess::CrashExit, qPrintable(fase + ("\n" + kind.output)));
            QVERIFY2(!QFileInfo::exists(map + "/Spel 002.txt"), fase);
            HerstelBord2();
        }
    }

    // An empty result file is a board without rows yet, as a missing one
    // is: no failure, and no file for it.
    void anEmptyBoardFileIsNoFailure() {
        QMap<QString, QByteArray> verwacht = NieuweExport(home.file("Nieuw"));
        verwacht.remove("Spel 002.txt");
        testsupport::WriteTestFile(Bord2(), QByteArray());
        QVERIFY(QDir().mkpath(home.file("Leeg")));
        QStringList fouten;
        QVERIFY2(Exporteer(home.file("Leeg"), Invoer(), fouten), qPrintable(fouten.join('\n')));
        QCOMPARE(Inhoud(ExportMapVan(home.file("Leeg"))), verwacht);
    }

    // The earlier export's file of a board not copied that cannot be
    // removed (a read-only export folder) is left, and the box says plainly
    // that the sibling program still reads that old result; nothing else
    // of the export is written either, and every file is named.
    void anOldFileThatStaysIsSaidPlainly() {
        const QMap<QString, QByteArray> nieuw = NieuweExport(home.file("Nieuw"));
        const QString cvn = home.file("Alleenlezen"), map = ExportMapVan(cvn);
        const QMap<QString, QByteArray> oud = OudeExport(cvn, nieuw);
        testsupport::ZetInPlaats(Bord2(), testsupport::InPlaats::Map);
        QStringList fouten;
        testsupport::AlsGewoneGebruikerInLeesMap(home.path(), map, [&] { QVERIFY(!Exporteer(cvn, Invoer(), fouten)); });
        QCOMPARE(fouten.size(), 1 + 7);
        const QStringList regels = fouten[0].split('\n');
        QCOMPARE(regels.size(), 3);
        QCOMPARE(regels[0], QString("Spel 2 is niet gekopieerd."));
        QVERIFY2(regels[1].startsWith("Het bestand Spel 02 Drovik.txt kan niet worden gelezen. "), qPrintable(regels[1]));
        QVERIFY2(regels[2].startsWith("Het bestand " + map + "/Spel 002.txt van een eerdere export kon niet worden weggehaald (") &&
                     regels[2].endsWith("): CVN leest voor dit spel nog die oude uitslag."),
                 qPrintable(regels[2]));
        for (const QString& naam : nieuw.keys())
            if (naam != "Spel 002.txt") QCOMPARE(fouten.filter(map + "/" + naam + ": ").size(), 1);
        QCOMPARE(Inhoud(map), oud);
    }

    // The export must wait for the disk (the files are on it when it says
    // so), but not for every file: on a disk where each wait takes 300 ms
    // more, it takes two of them, where one per file would take 2.4 s.
    void aSlowDiskIsWaitedForTogether() {
        QProcessEnvironment env;
        env.insert("EXPORT_CVN", home.file("Traag"));
        env.insert("SLOW_DISK_MS", QString::number(TraagMs));
        const testsupport::ChildRun kind = Kind("childExportsInTime", SLOW_DISK_LIB, env);
        QVERIFY2(kind.finished && kind.status == QProcess::NormalExit && kind.code == 0, kind.output.constData());
        QVERIFY2(kind.output.contains("PASS   : KindExporteer::childExportsInTime"), kind.output.constData());
    }

    // A disk that cannot store what was written: the old files stay, every
    // file is named, and no temporary file is left. When only the one call
    // for the whole disk fails, each file is checked by itself and written.
    void aDiskThatFailsLeavesTheOldFiles() {
        const QString cvn = home.file("Kapot"), map = ExportMapVan(cvn);
        QVERIFY(QDir().mkpath(map));
        testsupport::WriteTestFile(map + "/Naam.txt", "oud\r\n");
        QProcessEnvironment env;
        env.insert("EXPORT_CVN", cvn);
        env.insert("FAIL_SYNCFS", "1");
        env.insert("FAIL_FSYNC", "1");
        testsupport::ChildRun kind = Kind("childExportFails", KILL_AT_WRITE_LIB, env);
        QVERIFY2(kind.finished && kind.status == QProcess::NormalExit && kind.code == 0, kind.output.constData());
        QVERIFY2(kind.output.contains("PASS   : KindExporteer::childExportFails"), kind.output.constData());
        QCOMPARE(Inhoud(map), (QMap<QString, QByteArray>{{"Naam.txt", "oud\r\n"}}));

        env.remove("FAIL_FSYNC");
        kind = Kind("childExports", KILL_AT_WRITE_LIB, env);
        QVERIFY2(kind.finished && kind.status == QProcess::NormalExit && kind.code == 0, kind.output.constData());
        QCOMPARE(Inhoud(map).size(), 8);
        QCOMPARE(ReadTestFile(map + "/Naam.txt"), QByteArray("Avond\r\n"));
    }
};

// The children, exporting the match into the sibling folder $EXPORT_CVN.
class KindExporteer : public QObject {
    Q_OBJECT

    static bool Exporteren(QStringList& fouten) {
        TaalNummer = 10;
        const QString cvn = qEnvironmentVariable("EXPORT_CVN");
        return QDir().mkpath(cvn) && Exporteer(cvn, Invoer(), fouten);
    }

private slots:
    void childExports() {
        QStringList fouten;
        QVERIFY2(Exporteren(fouten), qPrintable(fouten.join('\n')));
    }
    void childExportsInTime() {
        QElapsedTimer klok;
        klok.start();
        QStringList fouten;
        QVERIFY2(Exporteren(fouten), qPrintable(fouten.join('\n')));
        const qint64 ms = klok.elapsed();
        QVERIFY2(ms >= 2 * TraagMs && ms < 5 * TraagMs, qPrintable(QStringLiteral("export took %1 ms").arg(ms)));
    }
    void childExportFails() {
        QStringList fouten;
        QVERIFY(!Exporteren(fouten));
        QCOMPARE(fouten.size(), 8);
        const QString map = ExportMapVan(qEnvironmentVariable("EXPORT_CVN"));
        for (const QString& naam : {W + ".txt", QStringLiteral("Naam.txt"), QStringLiteral("Spel 003.txt")})
            QVERIFY2(fouten.filter(map + "/" + naam + ": ").size() == 1, qPrintable(fouten.join('\n')));
    }
};

DROVIK_TEST_MAIN_WITH_CHILD(QCoreApplication, TestExporteer, KindExporteer)
#include "test_exporteer.moc"
