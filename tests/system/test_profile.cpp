/*
 * Tests the profile functions that read and write key=value strings in bracketed sections of an
 * INI-style file: ReadProfileString, WriteProfileString and WriteProfileStrings. Each test gets
 * its own temporary home from TempHome, seeds files with writeRaw and checks the exact bytes with
 * readRaw. Those expected byte strings fix line ends, encoding and where new lines are placed.
 * Reads return an empty string for anything missing or unusable, and writes return false and can
 * fill an error string. The cases cover case-insensitive names, keeping unrelated lines, code page
 * 1252 storage, refused and no-op writes, and files that are not regular or are too large.
 */
#include <QtTest>
#include <sys/stat.h>

#include "system/FileTestHelpers.h"
#include "system/Profile.h"
#include "system/TextFile.h"
#include "support/TestSupport.h"

using namespace sys;
using testsupport::readRaw;
using testsupport::writeRaw;

class TestProfile : public QObject {
    Q_OBJECT
private slots:
    void missingFileSectionOrKeyReadsEmpty() {
        testsupport::TempHome home;
        const QString ini = home.file("taal.ini");
        // The file does not exist yet, so the first read must give an empty string rather than
        // fail.
        QCOMPARE(ReadProfileString(ini, "Taal", "nummer"), QString());
        QVERIFY(writeRaw(ini, "[Taal]\r\nnummer=11\r\n"));
        // An unknown section and an unknown key in a known section both read as empty, just like a
        // missing file.
        QCOMPARE(ReadProfileString(ini, "Tien", "nummer"), QString());
        QCOMPARE(ReadProfileString(ini, "Taal", "anders"), QString());
        QCOMPARE(ReadProfileString(ini, "Taal", "nummer"), QString("11"));
    }

    void namesMatchWithoutRegardToCase() {
        testsupport::TempHome home;
        const QString ini = home.file("taal.ini");
        QVERIFY(WriteProfileString(ini, "Printer", "PDF Printer", "Mijn printer"));
        QVERIFY(WriteProfileString(ini, "standaard", "eigen e-mail adres", "a@b.nl"));
        QCOMPARE(ReadProfileString(ini, "printer", "PDF printer"), QString("Mijn printer"));
        QCOMPARE(ReadProfileString(ini, "Standaard", "Eigen E-mail Adres"), QString("a@b.nl"));
        // A second write with other case changes the one key, adds none.
        QVERIFY(WriteProfileString(ini, "PRINTER", "pdf printer", "Ander"));
        QStringList lines;
        QVERIFY(readTextLines(ini, lines));
        // Lines containing '=' count the keys, so two means the upper-case write overwrote "PDF
        // Printer" instead of adding a third line.
        QCOMPARE(lines.filter("=").size(), 2);
        QCOMPARE(ReadProfileString(ini, "Printer", "PDF Printer"), QString("Ander"));
    }

    void writeKeepsEveryOtherLine() {
        testsupport::TempHome home;
        const QString ini = home.file("x.ini");
        QVERIFY(writeRaw(ini, "; comment at top\r\n[A]\r\nk1 = one\r\nrubbish line\r\n\r\n"
                              "[B]\r\n; inside B\r\nk2=two\r\n"));
        QVERIFY(WriteProfileString(ini, "A", "k1", "uno"));
        QVERIFY(WriteProfileString(ini, "A", "new", "nieuw"));
        QVERIFY(WriteProfileString(ini, "C", "k3", "drie"));
        // The rewritten k1 line loses its spaces around '='. The new key in A goes after the last
        // non-blank line of A, before the blank line, and the new section C is appended after a
        // blank separator line. Comments and the "rubbish line" stay in place.
        QCOMPARE(QString::fromLatin1(readRaw(ini)),
                 QString("; comment at top\r\n[A]\r\nk1=uno\r\nrubbish line\r\nnew=nieuw\r\n\r\n"
                         "[B]\r\n; inside B\r\nk2=two\r\n\r\n[C]\r\nk3=drie\r\n"));
        QCOMPARE(ReadProfileString(ini, "B", "k2"), QString("two"));
    }

    void writeCreatesFileSectionAndKey() {
        testsupport::TempHome home;
        const QString ini = home.file("nieuw.ini");
        QVERIFY(WriteProfileString(ini, "Punten", "MinimaalPunten", "12"));
        QCOMPARE(readRaw(ini), QByteArray("[Punten]\r\nMinimaalPunten=12\r\n"));
    }

    void valuesAreTrimmedUnquotedAndCut() {
        testsupport::TempHome home;
        const QString ini = home.file("x.ini");
        const QString longValue = QString(300, QChar('x'));
        QVERIFY(WriteProfileString(ini, "S", "lang", longValue));
        // A 300-character value reads back as only its first 254 characters.
        QCOMPARE(ReadProfileString(ini, "S", "lang"), QString(254, QChar('x')));
        QVERIFY(writeRaw(ini, "[S]\r\n  k  =   15  \r\nq=\"quoted\"\r\n"));
        // Spaces around both the key and the value are ignored, and one pair of double quotes
        // around a value is removed.
        QCOMPARE(ReadProfileString(ini, "S", "k"), QString("15"));
        QCOMPARE(ReadProfileString(ini, "S", "q"), QString("quoted"));
    }

    void lineBreakInValueCannotAddLines() {
        testsupport::TempHome home;
        const QString ini = home.file("x.ini");
        QVERIFY(WriteProfileString(ini, "S", "k", "a\r\n[Evil]\nb"));
        QCOMPARE(ReadProfileString(ini, "Evil", "b"), QString());
        // Each line break in the value becomes one space, and a CR LF pair counts as one break. So
        // "a\r\n[Evil]\nb" reads as "a [Evil] b" and no [Evil] section exists.
        QCOMPARE(ReadProfileString(ini, "S", "k"), QString("a [Evil] b"));
    }

    void cp1252RoundTrip() {
        testsupport::TempHome home;
        const QString ini = home.file("x.ini");
        QVERIFY(WriteProfileString(ini, "S", "naam", QString::fromUtf8("Gecreëerd €5")));
        // Each of the two non-ASCII characters is stored as a single code-page byte, not as its
        // multi-byte UTF-8 form.
        QCOMPARE(readRaw(ini), QByteArray("[S]\r\nnaam=Gecre\xEB" "erd \x80" "5\r\n"));
        QCOMPARE(ReadProfileString(ini, "S", "naam"), QString::fromUtf8("Gecreëerd €5"));
    }

    void acceptsLfOnlyAndFirstMatchWins() {
        testsupport::TempHome home;
        const QString ini = home.file("x.ini");
        // The file mixes LF, a CR-only line end before m=4 and no line end at the end. "[s]"
        // matches "S" without regard to case but comes after the first match, so it is never read.
        QVERIFY(writeRaw(ini, "[S]\nk=1\nk=2\n[s]\nk=3\n[T]\rm=4"));
        QCOMPARE(ReadProfileString(ini, "S", "k"), QString("1"));
        QCOMPARE(ReadProfileString(ini, "T", "m"), QString("4"));
        QVERIFY(WriteProfileString(ini, "S", "k", "9"));
        // Only the written line changes; it keeps its line end.
        QCOMPARE(readRaw(ini), QByteArray("[S]\nk=9\nk=2\n[s]\nk=3\n[T]\rm=4"));
    }

    void backslashPathAndCaseOfFileName() {
        testsupport::TempHome home;
        QVERIFY(writeRaw(home.file("Scherm.ini"), "[frm]\r\nw=5\r\n"));
        // A backslash separator and a lower-case file name still find the file written as
        // "Scherm.ini".
        QCOMPARE(ReadProfileString(home.path() + "\\scherm.ini", "FRM", "W"), QString("5"));
    }

    void failedWriteLeavesFileAndReports() {
        testsupport::TempHome home;
        const QString ini = home.file("x.ini");
        QVERIFY(writeRaw(ini, "[S]\r\nk=old\r\n"));
        QString error;
        {
            // Writes past 4 KB fail, for any user (folder rights do not bind root).
            testsupport::FileSizeLimit limit(4096);
            QVERIFY(!WriteProfileString(ini, "S", "k", QString(8000, QChar('n')), &error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(ReadProfileString(ini, "S", "k"), QString("old"));
        // Only x.ini is in the folder, so the failed write left no temporary or extra file behind.
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{"x.ini"});
    }

    // A file another editor touched: a byte order mark with UTF-8 text the
    // code page lacks, bare LF line ends, no line end after the last line.
    // A write changes its own line and keeps every other byte.
    void handEditedFileStillTakesWrites() {
        testsupport::TempHome home;
        const QString ini = home.file("taal.ini");
        const QByteArray bom = "\xEF\xBB\xBF";
        const QByteArray naam = QString::fromUtf8("naam=\u0141ukasz Wa\u0142\u0119sa").toUtf8();
        // The file has a byte order mark, LF line ends in [Taal], CR LF elsewhere, and no line end
        // after the final key.
        QVERIFY(writeRaw(ini, bom + "[Taal]\nnummer=11\n[Namen]\r\n" + naam + "\r\n[Punten]\r\nMinimaalPunten=12"));
        QVERIFY(WriteProfileString(ini, "Punten", "MinimaalPunten", "15"));
        QVERIFY(WriteProfileString(ini, "Punten", "MaximaalPunten", "caf\u00e9"));
        // Because the file has the mark, the new value is stored as UTF-8 (two bytes for é). The
        // final line gets a CR LF before the new key is added after it.
        QCOMPARE(readRaw(ini), bom + "[Taal]\nnummer=11\n[Namen]\r\n" + naam +
                                   "\r\n[Punten]\r\nMinimaalPunten=15\r\nMaximaalPunten=caf\xC3\xA9\r\n");
        QCOMPARE(ReadProfileString(ini, "Punten", "MaximaalPunten"), QString("caf\u00e9"));
        QCOMPARE(ReadProfileString(ini, "Namen", "naam"), QString("\u0141ukasz Wa\u0142\u0119sa"));

        // Without a byte order mark a foreign line is kept as its bytes too.
        const QString ander = home.file("scherm.ini");
        const QByteArray vreemd = "[A]\nx=\xC5\x81\x81\n";
        QVERIFY(writeRaw(ander, vreemd));
        QVERIFY(WriteProfileString(ander, "B", "y", "\u00e9"));
        // Without the mark the foreign bytes stay as they are, and é is written as the single
        // code-page byte. The new section is separated by a blank CR LF line.
        QCOMPARE(readRaw(ander), vreemd + "\r\n[B]\r\ny=\xE9\r\n");
    }

    // A write that changes no byte leaves the file alone (the same inode,
    // also when the key is spelled in another case, and also when the file
    // is read-only); one that changes a byte replaces it.
    void aWriteThatChangesNothingLeavesTheFile() {
        testsupport::TempHome home;
        const QString ini = home.file("taal.ini");
        QVERIFY(writeRaw(ini, "[Mappen]\r\nPDF Map=/home/club/pdf\r\n"));
        auto inode = [&] {
            struct stat st {};
            // A failed stat gives inode 0, so a missing file shows up as a changed inode.
            return ::stat(QFile::encodeName(ini).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        const ino_t eerst = inode();
        // Section and key differ only in case and the value is identical, so no byte changes and
        // the file keeps its inode.
        QVERIFY(WriteProfileString(ini, "mappen", "pdf map", "/home/club/pdf"));
        QVERIFY(WriteProfileStrings(ini, "Mappen", {{"PDF Map", "/home/club/pdf"}}));
        QCOMPARE(inode(), eerst);
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner));
        // On a read-only file an unchanged value still succeeds, because nothing needs to be
        // written.
        QVERIFY(WriteProfileString(ini, "Mappen", "PDF Map", "/home/club/pdf"));
        QString error;
        // A real change to the read-only file fails, and the error names the reason.
        QVERIFY(!WriteProfileString(ini, "Mappen", "PDF Map", "/home/club/elders", &error));
        QVERIFY2(error.contains("read-only"), qPrintable(error));
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(inode(), eerst);

        QVERIFY(WriteProfileString(ini, "Mappen", "PDF Map", "/home/club/elders"));
        // Writing a new value gives the path a new inode, so the file was replaced, not edited in
        // place.
        QVERIFY(inode() != eerst);
        QCOMPARE(readRaw(ini), QByteArray("[Mappen]\r\nPDF Map=/home/club/elders\r\n"));
        // Only the line end missing after the last line is a change too.
        QVERIFY(writeRaw(ini, "[Mappen]\r\nPDF Map=x"));
        const ino_t zonder = inode();
        QVERIFY(WriteProfileString(ini, "Mappen", "PDF Map", "x"));
        QVERIFY(inode() != zonder);
        QCOMPARE(readRaw(ini), QByteArray("[Mappen]\r\nPDF Map=x\r\n"));
    }

    // A value the code page cannot hold is refused with the reason, and a
    // write of several keys stores all of them or none.
    void unstorableValueIsRefused() {
        testsupport::TempHome home;
        const QString ini = home.file("taal.ini");
        QVERIFY(writeRaw(ini, "[S]\r\na=1\r\n"));
        QString error;
        // b's value holds a character the code page cannot store. The whole call fails, the error
        // quotes that character, and a=2 is not written either.
        QVERIFY(!WriteProfileStrings(ini, "S", {{"a", "2"}, {"b", "\u0141"}}, &error));
        QVERIFY(error.contains(QString("\u0141")));
        QCOMPARE(readRaw(ini), QByteArray("[S]\r\na=1\r\n"));
        QVERIFY(WriteProfileStrings(ini, "S", {{"a", "2"}, {"b", "3"}}));
        // Once every value fits, the call both updates a and appends b.
        QCOMPARE(readRaw(ini), QByteArray("[S]\r\na=2\r\nb=3\r\n"));
    }

    // A profile that is a FIFO, or far too large, reads as empty and is
    // never replaced by a file holding one key.
    void foreignProfileReadsEmptyAndIsKept() {
        testsupport::TempHome home;
        const QString fifo = home.file("taal.ini");
        // A FIFO with this profile name stands where a regular file would be.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QCOMPARE(ReadProfileString(fifo, "Taal", "nummer"), QString());
        QString error;
        QVERIFY(!WriteProfileString(fifo, "Taal", "nummer", "11", &error));
        QVERIFY(error.contains("not a regular file"));
        // The failed write did not replace the FIFO with a regular file.
        QVERIFY(!QFileInfo(fifo).isFile());

        const QString groot = home.file("scherm.ini");
        QByteArray inhoud = "[S]\r\nk=1\r\n";
        // The padding alone is kProfileFileMax bytes, so the whole file is larger than that limit
        // by the size of its header lines.
        inhoud += QByteArray(kProfileFileMax, ';');
        QVERIFY(writeRaw(groot, inhoud));
        QCOMPARE(ReadProfileString(groot, "S", "k"), QString());
        QVERIFY(!WriteProfileString(groot, "S", "k", "2"));
        // Both the read and the write refuse the oversized file, and its bytes stay unchanged.
        QCOMPARE(readRaw(groot), inhoud);
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "test_profile.moc"
