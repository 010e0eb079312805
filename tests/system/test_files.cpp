/*
 * Tests the file layer through its public functions: code-page 1252 encoding and the loss check
 * that makes writers refuse a text, CRLF line handling, atomic replacement of one file or a batch,
 * readers that refuse non-regular or oversized files, removal of leftover temporary files,
 * plain-name checks and the case-insensitive path resolver. Most tests work inside a TempHome,
 * whose folder the path functions take as the program folder, so resolved paths can be compared
 * with home.path(). Failed writes are forced with a FileSizeLimit or with read-only rights. Each
 * such test then checks that both the old bytes and the folder's file list are unchanged.
 */
#include <QtTest>

#include "system/AtomicFile.h"
#include "system/FileTestHelpers.h"
#include "system/Paths.h"
#include "system/TextFile.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sys;
using testsupport::readRaw;
using testsupport::writeRaw;

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    // --- code page 1252 ---
    void cp1252CoversTheHighBlockBothWays() {
        QCOMPARE(encodeCp1252(QString::fromUtf8("é€‘’…Ÿ")), QByteArray("\xE9\x80\x91\x92\x85\x9F"));
        QCOMPARE(decodeCp1252("\xE9\x80\x91\x92\x85\x9F"), QString::fromUtf8("é€‘’…Ÿ"));
        // Every single byte must survive a decode followed by an encode, so no byte of the code
        // page decodes to something that encoding turns into '?' or into another byte.
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            QCOMPARE(encodeCp1252(decodeCp1252(one)), one);
        }
    }
    void charactersOutsideTheCodePageBecomeQuestionMarks() {
        // Each character the code page lacks becomes one '?'. The emoji outside the basic plane
        // also gives one '?' rather than two, so encoding works on whole code points and not on
        // UTF-16 units.
        QCOMPARE(encodeCp1252(QString::fromUtf8("a€łb😀c")), QByteArray("a\x80?b?c"));
    }
    void writersNeverStoreAChangedText() {
        // Each character the code page lacks, once, in order; "?" itself is
        // no loss.
        QCOMPARE(charsOutsideCp1252(QString::fromUtf8("Łukasz Wałęsa?")), QString::fromUtf8("Łłę"));
        // A character that is missing twice is listed only once.
        QCOMPARE(charsOutsideCp1252(QString::fromUtf8("a😀b😀")), QString::fromUtf8("😀"));
        // Every character here is in the code page, so nothing is reported.
        QCOMPARE(charsOutsideCp1252(QString::fromUtf8("Zoë € ‘x’ Œ")), QString());
        testsupport::TempHome home;
        const QString f = home.file("t.txt");
        // This first good write gives the old content that the refused writes below must leave
        // intact.
        QVERIFY(writeTextLines(f, {"oud"}));
        QString error;
        // One line with a lost character refuses the whole write, including the good line before
        // it. The error names both the character and the file.
        QVERIFY(!writeTextLines(f, {"goed", QString::fromUtf8("1|Łukasz|l@x.pl")}, &error));
        QVERIFY2(error.contains(QString::fromUtf8("Ł")) && error.contains("t.txt"), qPrintable(error));
        QVERIFY(!writeTextFile(f, QString::fromUtf8("x\nł"), &error));
        QVERIFY(!appendTextLines(f, {QString::fromUtf8("ę")}, &error));
        // None of the three refused calls touched the file: it still holds the first write, with
        // its CRLF ending.
        QCOMPARE(readRaw(f), QByteArray("oud\r\n"));
        // A refused write to a new name creates no file at all.
        QVERIFY(!writeTextLines(home.file("nieuw.txt"), {QString::fromUtf8("😀")}));
        QVERIFY(!QFile::exists(home.file("nieuw.txt")));
    }

    // --- lines ---
    void linesEndAtCrLfLfOrCr() {
        // CRLF counts as one ending, not as a CR followed by an LF, so no empty line appears
        // between a and b.
        QCOMPARE(splitLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
        // A final line ending adds no empty line at the end, but an empty line in the middle is
        // kept.
        QCOMPARE(splitLines("a\r\n\r\nb\r\n"), (QStringList{"a", "", "b"}));
        // Empty input gives no lines, while a lone CRLF gives one empty line.
        QCOMPARE(splitLines(""), QStringList());
        QCOMPARE(splitLines("\r\n"), QStringList{""});
    }
    void writeUsesCrLfAndReadsBack() {
        testsupport::TempHome home;
        const QString f = home.file("t.txt");
        // Lines are stored in code page 1252 with a CRLF after each one, the last included.
        QVERIFY(writeTextLines(f, {QString::fromUtf8("Gecreëerd"), "", "€"}));
        QCOMPARE(readRaw(f), QByteArray("Gecre\xEB" "erd\r\n\r\n\x80\r\n"));
        QStringList lines;
        QVERIFY(readTextLines(f, lines));
        QCOMPARE(lines, (QStringList{QString::fromUtf8("Gecreëerd"), "", QString::fromUtf8("€")}));
        // writeTextFile turns LF and CRLF into CRLF but adds none after the last line, unlike
        // writeTextLines.
        QVERIFY(writeTextFile(f, "x\ny\r\nz"));
        QCOMPARE(readRaw(f), QByteArray("x\r\ny\r\nz"));
    }
    void utf8WithByteOrderMarkIsRead() {
        testsupport::TempHome home;
        // The UTF-8 byte-order mark selects UTF-8 instead of the code page, and it does not become
        // part of the first line.
        QVERIFY(writeRaw(home.file("u.txt"), "\xEF\xBB\xBF" "caf\xC3\xA9\n"));
        QStringList lines;
        QVERIFY(readTextLines(home.file("u.txt"), lines));
        QCOMPARE(lines, QStringList{QString::fromUtf8("café")});
    }
    void missingFileOrFolderIsReported() {
        testsupport::TempHome home;
        // lines starts out non-empty to show that a failed read clears it rather than leaving
        // stale content.
        QStringList lines{"stale"};
        QString error;
        QVERIFY(!readTextLines(home.file("nope.txt"), lines, &error));
        QVERIFY(lines.isEmpty());
        QVERIFY(error.contains("nope.txt"));
        // A folder path is reported as a folder, not as a missing file.
        QVERIFY(!readTextLines(home.path(), lines, &error));
        QVERIFY(error.contains("folder"));
    }
    void appendKeepsOldLines() {
        testsupport::TempHome home;
        const QString f = home.file("a.txt");
        // The old file uses LF and has no final ending. After the append, the old lines come back
        // with CRLF endings and the new line follows them.
        QVERIFY(writeRaw(f, "een\ntwee"));
        QVERIFY(appendTextLines(f, {"drie"}));
        QCOMPARE(readRaw(f), QByteArray("een\r\ntwee\r\ndrie\r\n"));
        // Appending to a missing file creates it.
        QVERIFY(appendTextLines(home.file("nieuw.txt"), {"x"}));
        QCOMPARE(readRaw(home.file("nieuw.txt")), QByteArray("x\r\n"));
    }

    // --- atomic replace ---
    void failedWriteLeavesTheOldFile() {
        testsupport::TempHome home;
        const QString f = home.file("keep.txt");
        QVERIFY(writeRaw(f, "old content\r\n"));
        QString error;
        {
            // Inside this scope files may grow only to 4096 bytes, so writing 10000 bytes fails
            // part way. The limit ends before the checks, so readRaw is not affected by it.
            testsupport::FileSizeLimit limit(4096);
            QVERIFY(!writeFileAtomic(f, QByteArray(10000, 'x'), &error));
        }
        QVERIFY(error.contains("keep.txt"));
        QCOMPARE(readRaw(f), QByteArray("old content\r\n"));
        // Hidden files are listed too, so a temporary file left behind would show up here.
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.txt"});
    }
    void writeIntoMissingFolderFails() {
        testsupport::TempHome home;
        QString error;
        // Neither folder exists, and the writer does not create them.
        QVERIFY(!writeFileAtomic(home.file("geen/map/x.txt"), "x", &error));
        QVERIFY(!error.isEmpty());
    }
    void replaceKeepsRightsAndFollowsLinks() {
        testsupport::TempHome home;
        const QString f = home.file("r.txt");
        QVERIFY(writeRaw(f, "1"));
        // Owner-only rights and a link to the file set up the two things the replace must keep.
        QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::link(f, home.file("link.txt")));
        // Writing through the link replaces the target's content, and the link itself stays a link
        // rather than becoming a regular file.
        QVERIFY(writeFileAtomic(home.file("link.txt"), "2"));
        QVERIFY(QFileInfo(home.file("link.txt")).isSymLink());
        QCOMPARE(readRaw(f), QByteArray("2"));
        const auto rights = QFile::permissions(f);
        QVERIFY(rights.testFlags(QFile::ReadOwner | QFile::WriteOwner));
        // The replaced file still has owner read and write rights only, not the rights a new file
        // would get.
        QVERIFY(!(rights & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner)));
    }

    // --- what a reader takes ---
    void readersRefuseAFifoWithoutWaiting() {
        testsupport::TempHome home;
        const QString fifo = home.file("taal.ini");
        // Opening a FIFO for reading blocks until a writer appears, so the timer below shows that
        // each reader checks the file type before opening.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QElapsedTimer klok;
        klok.start();
        QStringList lines{"stale"};
        QString error;
        QVERIFY(!readTextLines(fifo, lines, &error));
        QVERIFY(lines.isEmpty());
        QVERIFY2(error.contains("taal.ini") && error.contains("not a regular file"), qPrintable(error));
        QByteArray bytes("x");
        // Even a failed read empties the output buffer, which started out holding one byte.
        QCOMPARE(readFileBytes(fifo, bytes, 100), FileFault::NotAFile);
        QVERIFY(bytes.isEmpty());
        QCOMPARE(inspectFile(fifo, 100), FileFault::NotAFile);
        // A device file is refused the same way rather than read up to the limit.
        QCOMPARE(readFileBytes("/dev/zero", bytes, 100), FileFault::NotAFile);
        QVERIFY(!appendTextLines(fifo, {"x"}));
        // Five seconds is far above what a refusal takes; a reader that opened the FIFO would
        // block here instead.
        QVERIFY(klok.elapsed() < 5000);
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());  // left alone
    }
    void readersRefuseFilesBeyondTheirLimit() {
        testsupport::TempHome home;
        const QString f = home.file("groot.txt");
        QVERIFY(writeRaw(f, QByteArray(2000, 'a')));
        QByteArray bytes;
        QString error;
        // The limit is inclusive: the 2000-byte file fails at a limit of 1999 and passes at 2000.
        QCOMPARE(readFileBytes(f, bytes, 1999, &error), FileFault::TooLarge);
        QVERIFY(bytes.isEmpty());
        QVERIFY(error.contains("too large"));
        QCOMPARE(inspectFile(f, 1999), FileFault::TooLarge);
        QCOMPARE(readFileBytes(f, bytes, 2000), FileFault::None);
        QCOMPARE(bytes.size(), 2000);
        QString text;
        // The fourth argument of readTextFile is its byte limit. Without it, the default allows
        // these 2000 bytes.
        QVERIFY(!readTextFile(f, text, &error, 1000));
        QVERIFY(readTextFile(f, text));
        // Missing, too large and not a file are told apart by their FileFault value.
        QCOMPARE(inspectFile(home.file("weg.txt"), 10), FileFault::Missing);
        QCOMPARE(readFileBytes(home.file("weg.txt"), bytes, 10), FileFault::Missing);
        QCOMPARE(readFileBytes(home.path(), bytes, 10, &error), FileFault::NotAFile);
        QVERIFY(error.contains("folder"));
    }

    // --- what a write replaces ---
    void readOnlyFileIsNotReplaced() {
        testsupport::TempHome home;
        const QString f = home.file("vast.txt");
        QVERIFY(writeRaw(f, "old\r\n"));
        // All write bits are cleared, for owner, group and others.
        QVERIFY(QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QString error;
        // A read-only target is refused even though its folder is writable. No temporary file is
        // left, and the content stays.
        QVERIFY(!writeFileAtomic(f, "new", &error));
        QVERIFY2(error.contains("vast.txt") && error.contains("read-only"), qPrintable(error));
        QVERIFY(!writeTextLines(f, {"new"}));
        QVERIFY(!appendTextLines(f, {"new"}));
        QCOMPARE(readRaw(f), QByteArray("old\r\n"));
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vast.txt"});
        // Once it is writable again, the same file is replaced normally, so the refusal came from
        // its rights alone.
        QVERIFY(QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(writeFileAtomic(f, "new"));
        QCOMPARE(readRaw(f), QByteArray("new"));
    }
    void fifoIsNotReplaced() {
        testsupport::TempHome home;
        const QString fifo = home.file("pijp.txt");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QString error;
        // Replacing a FIFO is refused, and the FIFO stays in place.
        QVERIFY(!writeFileAtomic(fifo, "x", &error));
        QVERIFY(error.contains("not a regular file"));
        QVERIFY(!QFileInfo(fifo).isFile());
    }
    void rightsAreKeptOrMadeUserOnly() {
        testsupport::TempHome home;
        auto rights = [](const QString& f) {
            struct stat st {};
            return ::stat(QFile::encodeName(f).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
        };
        const QString f = home.file("a.txt");
        QVERIFY(writeRaw(f, "old"));
        // 0640 differs from the 0600 of UserOnly, so both keeping rights and changing them can be
        // seen.
        QCOMPARE(::chmod(QFile::encodeName(f).constData(), 0640), 0);
        // The default keeps an existing file's rights.
        QVERIFY(writeFileAtomic(f, "usual"));
        QCOMPARE(rights(f), 0640);
        // UserOnly sets 0600, both on an existing file and on a new one.
        QVERIFY(writeFileAtomic(f, "private", nullptr, FileRights::UserOnly));
        QCOMPARE(rights(f), 0600);
        QCOMPARE(readRaw(f), QByteArray("private"));
        QVERIFY(writeFileAtomic(home.file("nieuw.txt"), "x", nullptr, FileRights::UserOnly));
        QCOMPARE(rights(home.file("nieuw.txt")), 0600);
    }
    void aWriterThatIsNotCommittedLeavesTheFileAsItWas() {
        testsupport::TempHome home;
        const QString f = home.file("doel.txt");
        QVERIFY(writeRaw(f, "old"));
        {
            // The writer opens its temporary file at once. The target changes only on commit, and
            // leaving the scope without a commit removes the temporary file.
            AtomicFileWriter writer(f, FileRights::UserOnly);
            QVERIFY(writer.isOpen());
            QVERIFY(writer.write("half", 4));
            // Its temporary file is one start-up would remove after a crash.
            const QStringList hidden = QDir(home.path()).entryList({".*"}, QDir::Files | QDir::Hidden);
            // Exactly one hidden file exists while the writer is open: its temporary file, named
            // with the prefix that the clean-up test below looks for.
            QCOMPARE(hidden.size(), 1);
            QVERIFY2(hidden.first().startsWith(".drovik-tmp."), qPrintable(hidden.first()));
        }
        QCOMPARE(readRaw(f), QByteArray("old"));
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doel.txt"});
        // A target that may not be replaced gives no temporary file at all.
        QVERIFY(QFile::setPermissions(f, QFile::ReadOwner));
        // A read-only target makes the constructor fail, and write and commit then fail as well
        // instead of acting on nothing.
        AtomicFileWriter refused(f);
        QVERIFY(!refused.isOpen());
        QVERIFY(!refused.write("x", 1));
        QVERIFY(!refused.commit());
        QVERIFY(refused.error().contains("read-only"));
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doel.txt"});
    }
    // A batch writes every file it can, each whole, and names the others in
    // the order given; a file that fails is left as it was and stops none.
    void aBatchWritesWhatItCanAndNamesTheRest() {
        testsupport::TempHome home;
        QVERIFY(QDir(home.path()).mkpath("b"));
        const QString oud = home.file("oud.txt"), vast = home.file("vast.txt"), map = home.file("b/map.txt"),
                      groot = home.file("b/groot.txt");
        QVERIFY(writeRaw(oud, "old"));
        QCOMPARE(::chmod(QFile::encodeName(oud).constData(), 0640), 0);
        QVERIFY(writeRaw(vast, "fixed"));
        QVERIFY(QFile::setPermissions(vast, QFile::ReadOwner));
        QVERIFY(QDir().mkpath(map));
        QVERIFY(writeRaw(groot, "small"));
        QStringList errors;
        {
            testsupport::FileSizeLimit limit(4096);
            // Of these seven entries, four fail: read-only, a folder at the target, too large
            // under the 4096-byte limit, and a missing folder. The other three succeed, one of
            // them an empty file.
            errors = writeFilesAtomic({{oud, "new"},
                                       {vast, "x"},
                                       {home.file("b/nieuw.txt"), "fresh\r\n"},
                                       {map, "x"},
                                       {groot, QByteArray(10000, 'x')},
                                       {home.file("geen/x.txt"), "x"},
                                       {home.file("laatst.txt"), ""}});
        }
        // Errors come in batch order, each prefixed with its path and a colon, and a failure does
        // not stop the files after it.
        QCOMPARE(errors.size(), 4);
        QVERIFY2(errors[0].startsWith(vast + ": ") && errors[0].contains("read-only"), qPrintable(errors[0]));
        QVERIFY2(errors[1].startsWith(map + ": ") && errors[1].contains("folder"), qPrintable(errors[1]));
        QVERIFY2(errors[2].startsWith(groot + ": "), qPrintable(errors[2]));
        QVERIFY2(errors[3].startsWith(home.file("geen/x.txt") + ": "), qPrintable(errors[3]));
        // oud was replaced and kept its 0640 rights, as with a single write.
        QCOMPARE(readRaw(oud), QByteArray("new"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(oud).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0640);
        QCOMPARE(readRaw(home.file("b/nieuw.txt")), QByteArray("fresh\r\n"));
        // Empty content still creates the file.
        QVERIFY(QFileInfo(home.file("laatst.txt")).isFile());
        QCOMPARE(readRaw(vast), QByteArray("fixed"));
        QCOMPARE(readRaw(groot), QByteArray("small"));
        // The folder at map's path was not replaced by a file.
        QVERIFY(QFileInfo(map).isDir());
        // No temporary file is left behind, in either folder.
        QCOMPARE(QDir(home.path()).entryList({".drovik-tmp.*"}, QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(home.file("b")).entryList({".drovik-tmp.*"}, QDir::Files | QDir::Hidden), QStringList());
        // The rights asked for hold for every file of the batch.
        QVERIFY(writeFilesAtomic({{oud, "private"}, {home.file("b/nieuw.txt"), "private"}}, FileRights::UserOnly)
                    .isEmpty());
        QCOMPARE(::stat(QFile::encodeName(home.file("b/nieuw.txt")).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0600);
        QCOMPARE(::stat(QFile::encodeName(oud).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0600);
        // An empty batch has nothing that can fail.
        QVERIFY(writeFilesAtomic({}).isEmpty());
    }
    void leftoverTemporaryFilesAreRemoved() {
        testsupport::TempHome home;
        QDir dir(home.path());
        QVERIFY(dir.mkpath("resultaten/wedstrijd/ronde"));
        QVERIFY(dir.mkpath(".verborgen"));
        // Files the clean-up must remove: the prefix at the start of the name followed by exactly
        // six characters, in the top folder and in folders one and three levels down.
        const QStringList weg{".drovik-tmp.AbC123", "resultaten/.drovik-tmp.x9Y8z7",
                              "resultaten/wedstrijd/ronde/.drovik-tmp.000000"};
        // Kept: a suffix of three or of seven characters, a name where the prefix is not at the
        // start, and a matching name inside a hidden folder.
        const QStringList blijft{"taal.ini", ".drovik-tmp.abc", "x.drovik-tmp.abc123",
                                 ".drovik-tmp.abc1234", ".verborgen/.drovik-tmp.abc123"};
        for (const QString& f : weg + blijft) QVERIFY(writeRaw(home.file(f), "x"));
        // The return value is the number of files removed.
        QCOMPARE(removeStaleTempFiles(home.path(), 4), 3);
        for (const QString& f : weg) QVERIFY2(!QFileInfo::exists(home.file(f)), qPrintable(f));
        for (const QString& f : blijft) QVERIFY2(QFileInfo::exists(home.file(f)), qPrintable(f));
        // Below the depth given nothing is looked at.
        QVERIFY(writeRaw(home.file("resultaten/wedstrijd/ronde/.drovik-tmp.111111"), "x"));
        // The file three folders down is out of reach at depth 2 and is removed at depth 3, so the
        // depth counts folder levels below the start.
        QCOMPARE(removeStaleTempFiles(home.path(), 2), 0);
        QCOMPARE(removeStaleTempFiles(home.path(), 3), 1);
    }

    // --- names a file list may show ---
    void plainFileNames() {
        // Spaces, inner dots, non-ASCII letters and a leading dot are all allowed.
        for (const char* goed : {"a.txt", "week 1.2.txt", "Gecre\xC3\xAB" "erd.txt", ".verborgen", "a b"})
            QVERIFY2(isPlainFileName(QString::fromUtf8(goed)), goed);
        // Refused: the empty name, the dot names, either kind of slash, and control characters
        // such as tab, newline and DEL.
        for (const char* fout : {"", ".", "..", "a\\b.txt", "..\\taal.txt", "a/b", "tab\there", "nl\n",
                                 "del\x7F"})
            QVERIFY2(!isPlainFileName(QString::fromUtf8(fout)), fout);
        // The C1 control U+0085 and the replacement character, which marks input that could not be
        // decoded, are refused too.
        QVERIFY(!isPlainFileName(QString("x") + QChar(0x85)));
        QVERIFY(!isPlainFileName(QString("x") + QChar::ReplacementCharacter));
    }

    // --- program folder and resolver ---
    void programFolderIsDrovikHome() {
        testsupport::TempHome home;
        // TempHome sets the program folder, and the result is compared in its cleaned form.
        QCOMPARE(programFolder(), QDir::cleanPath(home.path()));
        // A trailing slash is dropped, and a folder that does not exist yet is created.
        qputenv("DROVIK_HOME", (home.path() + "/nieuw/").toLocal8Bit());
        QCOMPARE(programFolder(), home.path() + "/nieuw");
        QVERIFY(QFileInfo(home.path() + "/nieuw").isDir());
    }
    void resolverFindsExistingNamesInAnyCase() {
        testsupport::TempHome home;
        QVERIFY(QDir(home.path()).mkpath("spellen/Sub"));
        QVERIFY(writeRaw(home.file("spellen/Sub/Set 1.txt"), "x"));
        // Backslashes become slashes, and each part takes the spelling found on disk, whatever the
        // case.
        QCOMPARE(resolvePath(home.path() + "\\Spellen\\SUB\\set 1.TXT"),
                 home.path() + "/spellen/Sub/Set 1.txt");
        QCOMPARE(programPath("SPELLEN/sub"), home.path() + "/spellen/Sub");
        // Missing parts keep the given spelling; existing parents are found.
        QCOMPARE(programPath("Spellen\\Nieuw\\A.txt"), home.path() + "/spellen/Nieuw/A.txt");
        // A trailing separator is kept.
        QCOMPARE(programPath("Spellen\\"), home.path() + "/spellen/");
    }
    void exactSpellingWinsWhenBothExist() {
        testsupport::TempHome home;
        QVERIFY(QDir(home.path()).mkpath("PDF"));
        QVERIFY(QDir(home.path()).mkpath("pdf"));
        // With both spellings on disk, the exact spelling is chosen over a case-insensitive match.
        QCOMPARE(programPath("pdf"), home.path() + "/pdf");
        QCOMPARE(programPath("PDF"), home.path() + "/PDF");
    }
    void existingPathsResolveToThemselvesWithTheirSeparators() {
        testsupport::TempHome home;
        QVERIFY(QDir(home.path()).mkpath("spellen/Sub"));
        QCOMPARE(programPath("spellen/Sub/"), home.path() + "/spellen/Sub/");
        // A "." part is dropped and a trailing slash is kept.
        QCOMPARE(programPath("./spellen/./Sub"), home.path() + "/spellen/Sub");
        QCOMPARE(programPath("spellen/Sub/../Sub"), home.path() + "/spellen/Sub/../Sub");
        // A ".." part is kept as written, and the part after it is still matched against the disk.
        QCOMPARE(programPath("SPELLEN/Sub/../sub"), home.path() + "/spellen/Sub/../Sub");
    }
    void oneReadingOfAFolderResolvesLikeTheWalk() {
        testsupport::TempHome home;
        const QString map = home.file("resultaten/Club");
        QVERIFY(QDir().mkpath(map));
        for (const char* naam : {"Spel 01 Drovik.txt", "spel 02 drovik.TXT", "SPEL 03 X", "Spel 03 x", "Łódź.txt",
                                 "Beide", "BEIDE"})
            QVERIFY(writeRaw(map + "/" + QString::fromUtf8(naam), "x"));
        QVERIFY(QFile::link(map + "/weg", map + "/Dood"));  // a link to nothing is still an entry
        // The names cover an exact match, a different case, two spellings that both exist, a
        // non-ASCII upper case, the dangling link and a missing name.
        const QStringList namen{"Spel 01 Drovik.txt", "Spel 02 Drovik.txt", "spel 03 x", QString::fromUtf8("ŁÓDŹ.TXT"),
                                "Beide", "beide", "dood", "Nieuw.txt"};
        QStringList langs;
        for (const QString& n : namen) langs << resolveBelow(map, n);
        // resolveNamesIn reads the folder once for all the names, and must give, name by name,
        // exactly what resolveBelow gives.
        QCOMPARE(resolveNamesIn(map, namen), langs);
        // A trailing slash on the folder gives no double slash.
        QCOMPARE(resolveNamesIn(map + "/", {"spel 01 drovik.txt"}), QStringList{map + "/Spel 01 Drovik.txt"});
        // Of two other spellings the first in code-point order, as the walk.
        QCOMPARE(resolveNamesIn(map, {"spel 03 X"}).front(), map + "/SPEL 03 X");
        QCOMPARE(resolveNamesIn(map, {"beide"}).front(), map + "/BEIDE");
        // An exact match wins over code-point order.
        QCOMPARE(resolveNamesIn(map, {"Dood"}).front(), map + "/Dood");
        // In a folder that does not exist, names stay unchanged and are joined with a slash.
        QCOMPARE(resolveNamesIn(home.file("nergens"), {"A.txt"}), QStringList{home.file("nergens") + "/A.txt"});
        QCOMPARE(resolveNamesIn(map, {}), QStringList());
    }
    void aLineThatCannotBeStoredLeavesNothingEncoded() {
        QByteArray data("oud");
        QString error;
        // On success data is replaced, not appended to, and each line ends with CRLF.
        QVERIFY(encodeTextLines("t.txt", {"a", QString::fromUtf8("€ ‘x’")}, data, &error));
        QCOMPARE(data, QByteArray("a\r\n\x80 \x91x\x92\r\n"));
        // A surrogate without its partner is a loss, as a character beyond
        // the code page is; the lines before it are not kept.
        QVERIFY(!encodeTextLines("t.txt", {"a", QString("b") + QChar(0xD800) + "c"}, data, &error));
        QVERIFY(data.isEmpty());
        QVERIFY2(error.contains("t.txt"), qPrintable(error));
        // A lone low surrogate fails just as a lone high one does.
        QVERIFY(!encodeTextLines("t.txt", {QString("b") + QChar(0xDC00)}, data, &error));
        // A literal question mark is stored, since it is no sign of loss.
        QVERIFY(encodeTextLines("t.txt", {"?"}, data, &error));
        QCOMPARE(data, QByteArray("?\r\n"));
        // encodeCp1252 itself does not refuse: the pair gives one '?' and the lone surrogate
        // another.
        QCOMPARE(encodeCp1252(QString::fromUtf8("😀") + QChar(0xD83D)), QByteArray("??"));
    }
    void pathsOutsideTheProgramFolderOnlyGetSeparators() {
        testsupport::TempHome home;
        // Outside the program folder nothing is matched on disk. Backslashes become slashes, and
        // repeated separators collapse to one.
        QCOMPARE(resolvePath("/tmp\\Some\\\\Where"), QString("/tmp/Some/Where"));
        // An empty path stays empty rather than becoming the program folder.
        QCOMPARE(resolvePath(""), QString());
    }
};

// This runs with a core application, so these tests need no display.
QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
