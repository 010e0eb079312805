// Version check, update download and provider file download against HTTPS
// servers on 127.0.0.1 with throwaway certificates.

#include "system/Http.h"
#include "system/Paths.h"
#include "settings/MailInstelRegels.h"
#include "shared/Ini.h"
#include "shared/MailTxt.h"
#include "shared/Update.h"
#include "support/LocalServer.h"
#include "support/MailTxtFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <curl/curl.h>

namespace {

// Every check and download in these tests reads the server address from the Standaard/Server key
// of taal.ini, so each test must set it before calling.
void SetServer(const QString& address) {
    SchrijfIni("Standaard", "Server", address, sys::programPath("taal.ini"));
}

// Fills 300000 bytes from (i*131)%251, so every byte lies in 0..250; for example i=2 gives
// 262%251=11. The content is the same on every call, so a download can be compared with it byte
// for byte.
QByteArray Installer() {
    QByteArray b;
    for (int i = 0; i < 300000; ++i)
        b += static_cast<char>((i * 131) % 251);
    return b;
}

// Each misbehaviour of the test server, served below its own folder: a
// server address ending in "/<folder>" meets it on every fixed path.
const QList<QPair<QString, QString>> kModes = {
    {"cut", "--truncate"},       {"stall", "--stall"},         {"silent", "--silent"},
    {"chunked", "--chunked"},    {"chunkcut", "--chunked-cut"}, {"nolength", "--no-length"},
    {"trickle", "--trickle"},
};
// The three fixed paths that initTestCase registers with every misbehaviour mode and every
// redirect prefix; each begins with "/".
const QStringList kPaths = {kVersiePad, kUpdatePad, kMailTxtPad};

}  // namespace

class TestUpdate : public QObject {
    Q_OBJECT
    QTemporaryDir site_;
    testsupport::LocalServer plain_;    // plain HTTP
    testsupport::LocalServer server_;   // HTTPS, trusted by the tests
    testsupport::LocalServer foreign_;  // HTTPS with a certificate nobody trusts

    // With no folder the address ends in "/", so base("cut") gives ".../cut" and a fixed path can
    // be appended to it.
    QString base(const QString& folder = QString()) const {
        return QStringLiteral("https://127.0.0.1:%1/%2").arg(server_.port()).arg(folder);
    }
    // Puts a file on the site, for the well-behaved server and every mode.
    void publish(const QString& path, const QByteArray& data) {
        // Writes the file once at the site root and once under each mode folder, so a mode address
        // finds the same bytes but served badly.
        testsupport::WriteTestFile(site_.path() + path, data);
        for (const auto& mode : kModes)
            testsupport::WriteTestFile(site_.path() + "/" + mode.first + path, data);
    }
    void publishVersion(const QByteArray& line) { publish(kVersiePad, line); }
    // Points taal.ini at a server that misbehaves as `where` says.
    void setServerFor(const QString& where) {
        // "missing" points at a folder that holds no files (404), "down" at a port nothing listens
        // on, "untrusted" at the server whose certificate is not trusted, and "plain http" at the
        // unencrypted server.
        if (where == "missing")
            SetServer(base("elders"));
        else if (where == "down")
            SetServer(QStringLiteral("https://127.0.0.1:%1").arg(testsupport::LocalServer::unusedPort()));
        else if (where == "untrusted")
            SetServer(QStringLiteral("https://127.0.0.1:%1").arg(foreign_.port()));
        else if (where == "other name")  // the certificate is for 127.0.0.1 only
            SetServer(QStringLiteral("https://localhost:%1").arg(server_.port()));
        else if (where == "plain http")
            SetServer(QStringLiteral("http://127.0.0.1:%1").arg(plain_.port()));
        else
            SetServer(base(where));  // a mode folder, or "tohttp"
    }

private slots:
    // The order matters: files are published before any server serves them, plain_ starts first
    // because the redirect arguments need its port, and the CA file is trusted last.
    void initTestCase() {
        publish(kUpdatePad, Installer());
        publish(kMailTxtPad, testsupport::EncodeMailTxt({testsupport::MailTxtProvider{}}));
        QVERIFY2(plain_.start("http_test_server.py", {site_.path()}), qPrintable(plain_.error()));
        QStringList arguments{site_.path()};
        // Each mode flag is followed by the path it applies to, for example "--truncate" "/cut"
        // followed by the update path.
        for (const auto& mode : kModes)
            for (const QString& path : kPaths)
                arguments << mode.second << "/" + mode.first + path;
        // /tohttp<path> redirects to the same path on the plain HTTP server, which must be
        // refused, and /tohttps<path> redirects to <path> on the same HTTPS server, which must be
        // followed.
        for (const QString& path : kPaths) {
            arguments << "--redirect" << "/tohttp" + path
                      << QStringLiteral("http://127.0.0.1:%1%2").arg(plain_.port()).arg(path);
            arguments << "--redirect" << "/tohttps" + path << path;
        }
        QVERIFY2(server_.startTls("http_test_server.py", arguments), qPrintable(server_.error()));
        QVERIFY2(foreign_.startTls("http_test_server.py", {site_.path()}), qPrintable(foreign_.error()));
        // Only server_'s certificate becomes trusted; foreign_ stays unknown, and that is what the
        // "untrusted" rows depend on.
        sys::SetTrustedCaFileForTests(server_.certificateFile());
    }
    // Clears the test CA so that no trust setting outlasts this test class.
    void cleanupTestCase() { sys::SetTrustedCaFileForTests({}); }

    // Each line is compared with 1.3.0 number by number: 1.2.10 is older because 2 < 3, and 1.10.0
    // is newer because 10 > 3 as numbers. A two-part "1.4" counts as newer, while four parts,
    // empty parts, negatives and garbage never do.
    void versionsCompareNumberByNumber_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.2.10 older than 1.3.0") << "1.2.10" << false;
        QTest::newRow("equal") << "1.3.0" << false;
        QTest::newRow("revision") << "1.3.1" << true;
        QTest::newRow("minor above nine") << "1.10.0" << true;
        QTest::newRow("major") << "2.0.0" << true;
        QTest::newRow("short form") << "1.4" << true;
        QTest::newRow("blanks") << "  1.3.2 \t" << true;
        QTest::newRow("garbage") << "<html>" << false;
        QTest::newRow("four parts") << "1.3.0.1" << false;
        QTest::newRow("empty part") << "1..4" << false;
        QTest::newRow("negative") << "-2.0.0" << false;
        QTest::newRow("empty") << "" << false;
    }
    void versionsCompareNumberByNumber() {
        QFETCH(QString, line);
        QFETCH(bool, newer);
        QCOMPARE(NieuwereVersie(line, Versie{1, 3, 0}), newer);
    }

    // VersieTekst joins the three numbers with dots, and LeesVersie must turn that text back into
    // exactly EigenVersie().
    void versionText() {
        QCOMPARE(VersieTekst({2, 1, 14}), QString("2.1.14"));
        QVERIFY(LeesVersie(VersieTekst(EigenVersie())) == EigenVersie());
    }

    // ControleerVersieBestand returns an empty string on acceptance and otherwise an error text.
    // It looks at the first line only and demands exactly three numbers. It is stricter than
    // NieuwereVersie, since "1.3" is refused here while "1.4" was read as a version above.
    void downloadedVersionFileMustHoldAVersion_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("version") << QByteArray("1.3.1\r\n") << true;
        QTest::newRow("blanks, no line end") << QByteArray(" 2.0.10 ") << true;
        QTest::newRow("only the first line counts") << QByteArray("1.2.0\n<html>") << true;
        QTest::newRow("cut after the dot") << QByteArray("9.") << false;
        QTest::newRow("two numbers") << QByteArray("1.3\r\n") << false;
        QTest::newRow("four numbers") << QByteArray("1.3.0.1") << false;
        QTest::newRow("letters") << QByteArray("1.3.x") << false;
        QTest::newRow("web page") << QByteArray("<html><body>1.3.1</body></html>") << false;
        QTest::newRow("empty first line") << QByteArray("\r\n1.3.1") << false;
        QTest::newRow("huge number") << QByteArray("1.3.12345678901") << false;
    }
    void downloadedVersionFileMustHoldAVersion() {
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        QCOMPARE(ControleerVersieBestand(content).isEmpty(), accepted);
    }

    // An empty "where" is the site root. The "only first line" row is not offered because 1.2.0 is
    // older, even though the second line holds 9.9.9.
    void checkAgainstServer_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QByteArray>("published");
        QTest::addColumn<bool>("offered");
        QTest::newRow("newer") << "" << QByteArray("1.3.1\r\n") << true;
        QTest::newRow("equal") << "" << QByteArray("1.3.0\r\n") << false;
        QTest::newRow("older") << "" << QByteArray("1.2.10\r\n") << false;
        QTest::newRow("only first line") << "" << QByteArray("1.2.0\r\n9.9.9\r\n") << false;
        QTest::newRow("chunked body") << "chunked" << QByteArray("1.3.1\r\n") << true;
        QTest::newRow("redirect to https") << "tohttps" << QByteArray("1.3.1\r\n") << true;
    }
    void checkAgainstServer() {
        QFETCH(QString, where);
        QFETCH(QByteArray, published);
        QFETCH(bool, offered);
        testsupport::TempHome home;
        SetServer(where == "tohttps" ? base() + where : base(where));
        publishVersion(published);
        // The first argument true makes ControleerVersie ask the server; with false, as in
        // offlineComparesTheOldFile, it only compares the stored file.
        const VersieUitkomst u = ControleerVersie(true, Versie{1, 3, 0});
        QVERIFY(u.websiteBereikbaar);
        QCOMPARE(u.videoZichtbaar, std::optional<bool>(true));
        QCOMPARE(u.updateAanbieden, offered);
        // After a good check the version file holds the published bytes unchanged, line end
        // included.
        QCOMPARE(testsupport::ReadTestFile(VersieBestand()), published);
    }

    // Any version file that did not arrive whole and valid over HTTPS from
    // the server leaves the website unreachable, the Video button hidden,
    // no update offered and no version file in the folder.
    void failedVersionCheckKeepsNothing_data() {
        // The first nine rows break the transport or the certificate; the last three are served
        // whole but are not a version or are over the size limit (2000 extra spaces).
        QTest::addColumn<QString>("where");
        QTest::addColumn<QByteArray>("published");
        const QByteArray newer("1.3.1\r\n");
        QTest::newRow("404") << "missing" << newer;
        QTest::newRow("server down") << "down" << newer;
        QTest::newRow("closed early") << "cut" << newer;
        QTest::newRow("chunks cut off") << "chunkcut" << newer;
        QTest::newRow("end not marked") << "nolength" << newer;
        QTest::newRow("redirect to http") << "tohttp" << newer;
        QTest::newRow("plain http server") << "plain http" << newer;
        QTest::newRow("untrusted certificate") << "untrusted" << newer;
        QTest::newRow("certificate for another name") << "other name" << newer;
        QTest::newRow("no version: 9.") << "" << QByteArray("9.");
        QTest::newRow("no version: web page") << "" << QByteArray("<html>1.3.1</html>");
        QTest::newRow("larger than a version file") << "" << newer + QByteArray(2000, ' ');
    }
    void failedVersionCheckKeepsNothing() {
        QFETCH(QString, where);
        QFETCH(QByteArray, published);
        testsupport::TempHome home;
        publishVersion(published);
        setServerFor(where);
        // A stored 9.0.0 would offer an update if it were kept, so removing it shows that a failed
        // check does not fall back on the old file.
        testsupport::WriteTestFile(VersieBestand(), "9.0.0\r\n");
        const VersieUitkomst u = ControleerVersie(true, Versie{1, 3, 0});
        QVERIFY(!u.websiteBereikbaar);
        QCOMPARE(u.videoZichtbaar, std::optional<bool>(false));
        QVERIFY(!u.updateAanbieden);
        QVERIFY(!QFile::exists(VersieBestand()));
        // Hidden is included so that no leftover dot file with actueleversie in its name goes
        // unnoticed.
        QCOMPARE(QDir(home.path()).entryList({"*actueleversie*"}, QDir::Files | QDir::Hidden).size(), 0);
    }

    // The version check runs while the main window starts: a server that
    // accepts the connection and then sends nothing holds it only seconds.
    void versionCheckGivesUpWithinSeconds_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("no answer") << "silent";
        QTest::newRow("stalls in the body") << "stall";
    }
    void versionCheckGivesUpWithinSeconds() {
        QFETCH(QString, where);
        testsupport::TempHome home;
        publishVersion("1.3.1\r\n");
        setServerFor(where);
        QElapsedTimer clock;
        clock.start();
        const VersieUitkomst u = ControleerVersie(true, Versie{1, 3, 0});
        // The limit is the version wait plus two seconds of margin; for example, a wait of 5
        // seconds allows under 7000 ms.
        QVERIFY2(clock.elapsed() < (kVersieWachttijd + 2) * 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!u.websiteBereikbaar);
        QVERIFY(!u.updateAanbieden);
    }

    // Offline, the stored 1.4.0 is compared with 1.3.0 and the update is offered. Video visibility
    // stays unknown (no value) because nothing was asked, and the file is kept.
    void offlineComparesTheOldFile() {
        testsupport::TempHome home;
        SetServer(base());
        testsupport::WriteTestFile(VersieBestand(), "1.4.0\r\n");
        const VersieUitkomst u = ControleerVersie(false, Versie{1, 3, 0});
        QVERIFY(!u.websiteBereikbaar);
        QVERIFY(!u.videoZichtbaar.has_value());
        QVERIFY(u.updateAanbieden);
        QCOMPARE(testsupport::ReadTestFile(VersieBestand()), QByteArray("1.4.0\r\n"));
    }

    // No server is set in this home, so the online check makes no call and, unlike a failed check,
    // leaves the stored 9.9.9 in place without offering it. Both downloads also refuse.
    void noServerMakesNoCallAndOffersNothing() {
        testsupport::TempHome home;
        testsupport::WriteTestFile(VersieBestand(), "9.9.9\r\n");
        const VersieUitkomst u = ControleerVersie(true, Versie{1, 3, 0});
        QVERIFY(!u.websiteBereikbaar);
        QCOMPARE(u.videoZichtbaar, std::optional<bool>(false));
        QVERIFY(!u.updateAanbieden);
        QCOMPARE(testsupport::ReadTestFile(VersieBestand()), QByteArray("9.9.9\r\n"));  // not deleted
        QString why;
        QVERIFY(!DownloadUpdateBestand(&why));
        QVERIFY(!QFile::exists(UpdateBestand()));
        QVERIFY(!DownloadMailTxt(ServerUrl(kMailTxtPad)).ok());
        QVERIFY(!QFile::exists(MailTxtBestand()));
    }

    void downloadReplacesOnlyWhenComplete_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("with length") << "";
        QTest::newRow("chunked") << "chunked";
        QTest::newRow("redirect to https") << "tohttps";
    }
    void downloadReplacesOnlyWhenComplete() {
        QFETCH(QString, where);
        testsupport::TempHome home;
        SetServer(where == "tohttps" ? base() + where : base(where));
        testsupport::WriteTestFile(UpdateBestand(), "old installer");
        // A successful download must also remove Update/Ruri.exe from the program folder.
        testsupport::WriteTestFile(sys::programPath("Update/Ruri.exe"), "x");
        QString why;
        QVERIFY2(DownloadUpdateBestand(&why), qPrintable(why));
        QCOMPARE(testsupport::ReadTestFile(UpdateBestand()), Installer());
        QVERIFY(!QFile::exists(sys::programPath("Update/Ruri.exe")));
        // Exactly one file remains next to the installer, so no temporary download file stays
        // behind.
        QCOMPARE(QDir(QFileInfo(UpdateBestand()).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void failedDownloadLeavesOldFile_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("closed early") << "cut";
        QTest::newRow("chunks cut off") << "chunkcut";
        QTest::newRow("end not marked") << "nolength";
        QTest::newRow("404") << "missing";
        QTest::newRow("server down") << "down";
        QTest::newRow("redirect to http") << "tohttp";
        QTest::newRow("plain http server") << "plain http";
        QTest::newRow("untrusted certificate") << "untrusted";
        QTest::newRow("certificate for another name") << "other name";
    }
    void failedDownloadLeavesOldFile() {
        QFETCH(QString, where);
        testsupport::TempHome home;
        setServerFor(where);
        testsupport::WriteTestFile(UpdateBestand(), "old installer");
        QString why;
        QVERIFY(!DownloadUpdateBestand(&why));
        // A failed download must always explain itself through `why`.
        QVERIFY(!why.isEmpty());
        QCOMPARE(testsupport::ReadTestFile(UpdateBestand()), QByteArray("old installer"));
        // No temporary file is left behind.
        QCOMPARE(QDir(QFileInfo(UpdateBestand()).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // `good` holds two providers. The blank lines appended to wrongLength still count toward its
    // length field, and the last row goes past the provider file size limit with 70000 newlines.
    void providerFileMustPassItsChecks_data() {
        QTest::addColumn<QByteArray>("published");
        QTest::addColumn<bool>("accepted");
        const QByteArray good = testsupport::EncodeMailTxt(
            {testsupport::MailTxtProvider{}, testsupport::MailTxtProvider{}});
        QByteArray wrongLength = good;
        wrongLength.append("\r\n   \r\n");  // blank lines still count in the length
        QByteArray badDigits = good;
        // Overwrites the byte at index 5, which the row name treats as part of a group field made
        // only of digits.
        badDigits[5] = 'x';
        QTest::newRow("good") << good << true;
        QTest::newRow("length field wrong") << wrongLength << false;
        QTest::newRow("group not digits") << badDigits << false;
        QTest::newRow("web page") << QByteArray("<html>MAIL.TXT</html>") << false;
        QTest::newRow("larger than a provider file") << good + QByteArray(70000, '\n') << false;
    }
    void providerFileMustPassItsChecks() {
        QFETCH(QByteArray, published);
        QFETCH(bool, accepted);
        testsupport::TempHome home;
        SetServer(base());
        publish(kMailTxtPad, published);
        const QByteArray old = testsupport::EncodeMailTxt({testsupport::MailTxtProvider{}});
        testsupport::WriteTestFile(MailTxtBestand(), old);
        // The stored file is replaced only when the download is accepted. Either way the file left
        // in place decodes as Goed, and exactly one MAIL.TXT file exists in the home, so no
        // temporary copy remains.
        QCOMPARE(DownloadMailTxt(ServerUrl(kMailTxtPad)).ok(), accepted);
        QCOMPARE(testsupport::ReadTestFile(MailTxtBestand()), accepted ? published : old);
        QCOMPARE(DecodeerMailTxt(testsupport::ReadTestFile(MailTxtBestand())).staat, MailTxtStaat::Goed);
        QCOMPARE(QDir(home.path()).entryList({"*MAIL.TXT*"}, QDir::Files | QDir::Hidden).size(), 1);
    }

    // DownloadToFile reports HTTP errors by status (404), transport errors by curl code, and its
    // own refusals by the kDownload constants.
    void downloadErrorNumbers() {
        QTemporaryDir dir;
        const QString target = dir.filePath("x");
        using namespace sys;
        QCOMPARE(DownloadToFile(base("nothing"), target).code, 404);
        QCOMPARE(DownloadToFile(base("cut") + kUpdatePad, target).code, int(CURLE_PARTIAL_FILE));
        QCOMPARE(DownloadToFile(base("nolength") + kUpdatePad, target).code, kDownloadIncomplete);
        // A redirect from HTTPS to HTTP fails inside curl as an unsupported protocol, while a
        // plain http or file address given directly is refused as a bad address.
        QCOMPARE(DownloadToFile(base("tohttp") + kUpdatePad, target).code, int(CURLE_UNSUPPORTED_PROTOCOL));
        QCOMPARE(DownloadToFile(QStringLiteral("http://127.0.0.1:%1%2").arg(plain_.port()).arg(kUpdatePad),
                                target).code,
                 kDownloadBadAddress);
        QCOMPARE(DownloadToFile("file:///etc/passwd", target).code, kDownloadBadAddress);
        // An empty body gives kDownloadEmpty and creates no target file, as the next check shows.
        testsupport::WriteTestFile(site_.filePath("leeg.txt"), "");
        QCOMPARE(DownloadToFile(base("leeg.txt"), target).code, kDownloadEmpty);
        QVERIFY(!QFile::exists(target));
        QCOMPARE(DownloadToFile(base() + kUpdatePad, dir.filePath("no/such/folder/x")).code,
                 kDownloadCannotWrite);
    }

    // More than the limit is refused whether the server announces the
    // length or sends chunks, and whatever a caller's check refuses is not
    // kept.
    void limitsAndChecks() {
        // 1000 bytes is far below the 300000-byte installer, so it is refused both when the length
        // is announced and when it is sent in chunks.
        QTemporaryDir dir;
        const QString target = dir.filePath("x");
        testsupport::WriteTestFile(target, "old");
        sys::DownloadOptions small;
        small.maxBytes = 1000;
        QCOMPARE(sys::DownloadToFile(base() + kUpdatePad, target, small).code, sys::kDownloadTooLarge);
        QCOMPARE(sys::DownloadToFile(base("chunked") + kUpdatePad, target, small).code,
                 sys::kDownloadTooLarge);
        // A limit exactly equal to the body size passes, so the limit is inclusive.
        small.maxBytes = Installer().size();
        QCOMPARE(sys::DownloadToFile(base("chunked") + kUpdatePad, target, small).code, 0);
        QCOMPARE(testsupport::ReadTestFile(target), Installer());

        testsupport::WriteTestFile(target, "old");
        sys::DownloadOptions checked;
        QByteArray seen;
        // The check receives the whole body; a non-empty return refuses it, giving
        // kDownloadInvalid with that text, and the old target stays.
        checked.check = [&seen](const QByteArray& body) {
            seen = body;
            return QStringLiteral("not wanted");
        };
        const sys::DownloadResult r = sys::DownloadToFile(base() + kUpdatePad, target, checked);
        QCOMPARE(r.code, sys::kDownloadInvalid);
        QCOMPARE(r.errorText, QString("not wanted"));
        QCOMPARE(seen, Installer());
        QCOMPARE(testsupport::ReadTestFile(target), QByteArray("old"));
    }

    void readOnlyTargetIsNotReplaced() {
        QTemporaryDir dir;
        const QString target = dir.filePath("x");
        testsupport::WriteTestFile(target, "old");
        QFile::setPermissions(target, QFile::ReadOwner);  // refused even by an all-powerful user
        // The download reports that it cannot write and does not replace the read-only target.
        QCOMPARE(sys::DownloadToFile(base() + kUpdatePad, target).code, sys::kDownloadCannotWrite);
        QCOMPARE(testsupport::ReadTestFile(target), QByteArray("old"));
    }

    // A server that stops sending is given up after the stall time, also
    // when it never sends the headers, and one that only trickles soon
    // after; the caller's wait function runs meanwhile.
    void stalledTransferEnds_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("withinMs");
        QTest::newRow("no answer") << "silent" << 6000;
        QTest::newRow("stalls in the body") << "stall" << 6000;
        QTest::newRow("a byte every half second") << "trickle" << 12000;
    }
    void stalledTransferEnds() {
        QFETCH(QString, where);
        QFETCH(int, withinMs);
        QTemporaryDir dir;
        const QString target = dir.filePath("x");
        sys::DownloadOptions options;
        // With a 2-second stall limit, "silent" and "stall" must end within 6 s and "trickle"
        // within 12 s. Each must end with curl's timeout code, leave no file and call whileWaiting
        // at least twice.
        options.stallSeconds = 2;
        int waits = 0;
        options.whileWaiting = [&waits] { ++waits; };
        QElapsedTimer clock;
        clock.start();
        const sys::DownloadResult r = sys::DownloadToFile(base(where) + kUpdatePad, target, options);
        QVERIFY2(clock.elapsed() < withinMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(r.code, int(CURLE_OPERATION_TIMEDOUT));
        QVERIFY(!QFile::exists(target));
        QVERIFY(waits >= 2);
    }

    // The stall and connect timeouts of every download kind stay between 0 and 30 seconds, and
    // each kind has a size limit. The version check's total timeout fits inside kVersieWachttijd,
    // which versionCheckGivesUpWithinSeconds relies on.
    void everyKindGivesUpAStallWithinHalfAMinute() {
        for (const sys::DownloadOptions& o :
             {VersieDownloadOpties(), UpdateDownloadOpties(), MailTxtDownloadOpties()}) {
            QVERIFY(o.stallSeconds > 0 && o.stallSeconds < 30);
            QVERIFY(o.connectTimeoutSeconds > 0 && o.connectTimeoutSeconds < 30);
            QVERIFY(o.maxBytes > 0);
        }
        QVERIFY(VersieDownloadOpties().totalTimeoutSeconds <= kVersieWachttijd);
    }
};

// Runs the tests without a GUI. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_GUILESS_MAIN(TestUpdate)
#include "test_update.moc"
