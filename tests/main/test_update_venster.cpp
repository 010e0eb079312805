// The main window's side of the update: the version check at start-up shows
// the download button, and the button downloads, announces, opens the file
// with the desktop's handler and ends the program, or says it failed.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "main/frmVeldom01.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "system/Http.h"
#include "system/Online.h"
#include "system/Paths.h"
#include "shared/Globals.h"
#include "shared/Ini.h"
#include "shared/Tekst.h"
#include "shared/Update.h"
#include "support/LocalServer.h"
#include "support/MailTxtFixture.h"
#include "support/PromptScript.h"
#include "support/TestSupport.h"
#include "support/VensterThuis.h"

class TestUpdateVenster : public QObject {
    Q_OBJECT
    QTemporaryDir site_;
    testsupport::LocalServer server_;
    testsupport::VensterThuis home_;
    QStringList opened_;
    int ends_ = 0;

    // The server's address; below "/cut" it closes the installer's
    // connection half-way, below "/silent" it never answers.
    QString base(const QString& folder = QString()) const {
        return QStringLiteral("https://127.0.0.1:%1/%2").arg(server_.port()).arg(folder);
    }
    void SetServer(const QString& address) {
        // The address goes to the Server key under Standaard in the taal.ini of the program path,
        // where the window looks for the version file and the update.
        SchrijfIni("Standaard", "Server", address, sys::programPath("taal.ini"));
    }
    static QByteArray NewerVersion() {
        // The version is one major step above EigenVersie(), with minor and patch set to 0, so it
        // always counts as newer, and it is written with a CRLF line end.
        return VersieTekst({EigenVersie().major + 1, 0, 0}).toLatin1() + "\r\n";
    }

    // Opens the main window offline with a newer version in the old version
    // file, so that the download button shows, and the update on `folder`.
    frmVeldom01Form& OpenWithNewerVersion(const QString& folder) {
        // The server is set before Show, so the later click on the download button fetches from
        // this folder.
        SetServer(base(folder));
        testsupport::WriteTestFile(VersieBestand(), NewerVersion());
        frmVeldom01().Show();
        return frmVeldom01();
    }

private slots:
    void initTestCase() {
        platform::SetupApplication(*qApp);
        // Ending the program only counts here, so a test that triggers the end keeps running and
        // can check ends_.
        platform::SetEndHandler([this] { ++ends_; });
        // The desktop opener records each path and reports success, so no real application is
        // started.
        ZetBureaubladOpener([this](const QString& pad) {
            opened_ << pad;
            return true;
        });
        // Each of the three folders gets the same version file and the same 200000-byte update, so
        // the truncate and silent options below act on copies at the same relative paths.
        for (const QString& folder : {QString(), QStringLiteral("/cut"), QStringLiteral("/silent")}) {
            testsupport::WriteTestFile(site_.path() + folder + kVersiePad, NewerVersion());
            testsupport::WriteTestFile(site_.path() + folder + kUpdatePad, QByteArray(200000, 'u'));
        }
        // The server is told to cut off the update under /cut and never to answer the version file
        // under /silent.
        QVERIFY2(server_.startTls("http_test_server.py",
                                  {site_.path(), "--truncate", QString("/cut") + kUpdatePad,
                                   "--silent", QString("/silent") + kVersiePad}),
                 qPrintable(server_.error()));
        sys::SetTrustedCaFileForTests(server_.certificateFile());
    }
    void cleanupTestCase() {
        ZetBureaubladOpener({});
        sys::SetTrustedCaFileForTests({});
        sys::SetOnlineForTests(std::nullopt);
    }
    void init() {
        home_.Begin({.taal = 0});
        // Each test starts offline, with the site marked unreachable and no opened paths or ends;
        // tests that need the server switch online themselves.
        sys::SetOnlineForTests(false);
        WebsiteBereikbaar = false;
        opened_.clear();
        ends_ = 0;
    }
    void cleanup() {
        home_.Einde();
    }

    void noNewerVersionKeepsTheButtonHidden() {
        testsupport::PromptScript prompts;
        frmVeldom01().Show();
        QVERIFY(!frmVeldom01().cmdDownLoad.Visible());
    }

    void versionFileFromTheServerShowsVideoAndDownload() {
        testsupport::PromptScript prompts;
        sys::SetOnlineForTests(true);
        SetServer(base());
        frmVeldom01().Show();
        QVERIFY(WebsiteBereikbaar);
        QVERIFY(frmVeldom01().cmdVideo.Visible());
        QVERIFY(frmVeldom01().cmdDownLoad.Visible());
    }

    // Without a server nothing came from it: no Video button, and a version
    // file lying in the folder offers no update that could not be fetched.
    void withoutServerNothingIsOffered() {
        testsupport::PromptScript prompts;
        sys::SetOnlineForTests(true);
        testsupport::WriteTestFile(VersieBestand(), NewerVersion());
        frmVeldom01().Show();
        QVERIFY(!WebsiteBereikbaar);
        QVERIFY(!frmVeldom01().cmdVideo.Visible());
        QVERIFY(!frmVeldom01().cmdDownLoad.Visible());
    }

    // A server that never answers must not hold the window's start beyond the version wait time.
    void silentServerDelaysStartOnlySeconds() {
        testsupport::PromptScript prompts;
        sys::SetOnlineForTests(true);
        SetServer(base("silent"));
        QElapsedTimer clock;
        clock.start();
        frmVeldom01().Show();
        // The limit is kVersieWachttijd seconds plus 3 seconds of margin, in milliseconds; the
        // failure message shows the measured time.
        QVERIFY2(clock.elapsed() < (kVersieWachttijd + 3) * 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!WebsiteBereikbaar);
        QVERIFY(!frmVeldom01().cmdVideo.Visible());
        QVERIFY(!frmVeldom01().cmdDownLoad.Visible());
    }

    void downloadAnnouncesOpensTheFileAndEnds() {
        testsupport::PromptScript prompts;
        frmVeldom01Form& f = OpenWithNewerVersion("");
        QVERIFY(f.cmdDownLoad.Visible());
        QVERIFY(f.cmdDownLoad.Enabled());
        // One OK is queued for the single announcement prompt.
        prompts.answer(platform::vbOK);
        f.cmdDownLoad.Click();
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(prompts.last().text, TaalTekst(174));
        // The saved file must hold exactly the 200000 'u' bytes the server sent.
        QCOMPARE(testsupport::ReadTestFile(UpdateBestand()), QByteArray(200000, 'u'));
        QCOMPARE(opened_, QStringList{UpdateBestand()});
        QCOMPARE(ends_, 1);
    }

    void failedDownloadSaysSoAndGivesTheWindowBack() {
        testsupport::PromptScript prompts;
        frmVeldom01Form& f = OpenWithNewerVersion("cut");
        // An "old" file already lies at the update path; after the cut-off download it must still
        // read "old", so a partial download never replaces it.
        testsupport::WriteTestFile(UpdateBestand(), "old");
        prompts.answer(platform::vbOK);
        f.cmdDownLoad.Click();
        QCOMPARE(prompts.count(), 1);
        // Text 173 uses '|' where the prompt shows a line break.
        QCOMPARE(prompts.last().text, TaalTekst(173).replace('|', '\n'));
        QCOMPARE(testsupport::ReadTestFile(UpdateBestand()), QByteArray("old"));
        QVERIFY(opened_.isEmpty());
        QCOMPARE(ends_, 0);
        // The window is enabled again after the failure, and the program is not ended.
        QVERIFY(f.Enabled());
    }
};

QTEST_MAIN(TestUpdateVenster)
#include "test_update_venster.moc"
