// LeesMailTxt and VerstuurMail with the main window's provider lists and
// a sink server on 127.0.0.1.

#include "main/frmVeldom01.h"
#include "platform/App.h"
#include "system/Paths.h"
#include "shared/Ini.h"
#include "shared/Mail.h"
#include "shared/Tekst.h"
#include "support/LocalServer.h"
#include "support/MailTxtFixture.h"
#include "support/PromptScript.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using testsupport::EncodeMailTxt;
using testsupport::MailTxtProvider;

namespace {



// Builds a provider entry that points at a local port. The sender name is "Club " plus the part
// before '@' (the sender "tweede@…" gives "Club tweede", which the From check expects). Without an
// '@', indexOf gives -1 and left(-1) keeps the whole address.
MailTxtProvider At(int port, const QString& sender) {
    MailTxtProvider p;
    p.port = QString::number(port);
    p.sender = sender;
    p.senderName = "Club " + sender.left(sender.indexOf('@'));
    return p;
}

}  // namespace

// The whole class shares one program folder and one sink server. The sink numbers the mails it
// receives from 1 upward, and sent_ follows that count. A test that makes the sink store a mail
// must increment sent_, so that mail(sent_ + 1, …) names the next file.
class TestMail : public QObject {
    Q_OBJECT
    testsupport::TempHome home_;
    // The sink writes each received mail as mail-N.env, .headers, .body and .att-K files here.
    QTemporaryDir spool_;
    // Started with --refuse for one address, so the refusal tests get a 550 reply.
    testsupport::LocalServer sink_;
    int sent_ = 0;

    void writeMailTxt(const QByteArray& content) { testsupport::WriteTestFile(sys::programPath("MAIL.TXT"), content); }
    void chooseProvider(const QString& p) {
        SchrijfIni("Standaard", "provider", p, sys::programPath("taal.ini"));
    }
    QString mail(int n, const QString& ext) const {
        return spool_.filePath(QStringLiteral("mail-%1.%2").arg(n).arg(ext));
    }
    // Both entries use the same sink port. A provider is chosen by index, so with "1" the second
    // sender appears in the envelope and the headers.
    QByteArray twoProviders() const {
        return EncodeMailTxt({At(sink_.port(), "eerste@example.test"),
                              At(sink_.port(), "tweede@example.test")});
    }
    // Restores a good MAIL.TXT and reloads it, expecting no prompt and MailOnbruikbaar cleared.
    // Tests that damage the file or swap providers depend on this to start from a known state.
    void loadGood() {
        writeMailTxt(twoProviders());
        testsupport::PromptScript prompts;
        LeesMailTxt(frmVeldom01());
        QCOMPARE(prompts.count(), 0);
        QVERIFY(!MailOnbruikbaar);
    }

private slots:
    void initTestCase() {
        QVERIFY(sink_.start("smtp_sink_server.py",
                            {spool_.path(), "--refuse", "nobody@example.test"}));
        // The main window loads the providers at start-up.
        writeMailTxt(twoProviders());
        // The provider must be chosen before the main window is built, because the window loads
        // the providers at start-up.
        chooseProvider("1");
        testsupport::PromptScript prompts;
        prompts.discardRemaining();
        frmVeldom01();
        QVERIFY(!MailOnbruikbaar);
        prompts.discardRemaining();
    }

    void providerListsAreFilled() {
        loadGood();
        QVERIFY(frmVeldom01_IsLoaded());
        // There is one MailCodeerRegels entry per provider. In each provider list, item 2 holds
        // the port and item 7 the sender, as At wrote them.
        QCOMPARE(int(MailCodeerRegels().size()), 2);
        QCOMPARE(int(MailProviderLijst(0).size()), kProviderItems);
        QCOMPARE(MailProviderLijst(1).at(7), QString("tweede@example.test"));
        QCOMPARE(MailProviderLijst(1).at(2), QString::number(sink_.port()));
    }

    void sendsThroughTheChosenProvider() {
        loadGood();
        QTemporaryDir files;
        testsupport::WriteTestFile(files.filePath("a.pdf"), "%PDF a");
        testsupport::WriteTestFile(files.filePath("b.txt"), "b\r\n");
        testsupport::PromptScript prompts;
        // The subject, recipient and body are padded with blanks, and the headers and envelope
        // below show them trimmed. Both attachment paths end in ';' because MailBijlagen counts
        // only the parts before a semicolon.
        VerstuurMail("eigen@example.test", "  Spellen  ", " speler@example.test ",
                     files.filePath("a.pdf") + ";" + files.filePath("b.txt") + ";", "  Hallo  ");
        QCOMPARE(MailFoutNummer, 0);
        QCOMPARE(prompts.count(), 0);
        // This mail is the sink's next file, so the counter moves before the files are awaited.
        const int n = ++sent_;
        QTRY_VERIFY(QFile::exists(mail(n, "env")));
        // The envelope sender is the second provider's, as chosen in initTestCase.
        QCOMPARE(testsupport::ReadTestFile(mail(n, "env"), {}), QByteArray("tweede@example.test\nspeler@example.test"));
        const QString headers = QString::fromUtf8(testsupport::ReadTestFile(mail(n, "headers"), {}));
        QVERIFY2(headers.contains("From: Club tweede <tweede@example.test>"), qPrintable(headers));
        QVERIFY(headers.contains("To: speler@example.test"));
        QVERIFY(headers.contains("Reply-To: eigen@example.test"));
        QVERIFY(headers.contains("Subject: Spellen\n"));
        QCOMPARE(testsupport::ReadTestFile(mail(n, "body"), {}), QByteArray("Hallo"));
        QCOMPARE(testsupport::ReadTestFile(mail(n, "att-0"), {}), QByteArray("%PDF a"));
        QCOMPARE(testsupport::ReadTestFile(mail(n, "att-1"), {}), QByteArray("b\r\n"));
    }

    // Nothing reaches the sink here, so sent_ stays as it was.
    void refusedRecipientShowsNumberAndRecipientAsPassed() {
        loadGood();
        testsupport::PromptScript prompts;
        prompts.answer(platform::vbOK);
        VerstuurMail("eigen@example.test", "x", " nobody@example.test ", "", "x");
        QCOMPARE(MailFoutNummer, 550);
        QVERIFY(MailFoutTekst.contains("rejected"));
        // The "Bij het versturen naar" line repeats the recipient exactly as passed, blanks
        // included, while the server's cause names it trimmed.
        QCOMPARE(prompts.last().text,
                 QString("Foutnummer: 550\nBij het versturen naar:  nobody@example.test \n\nDe mailserver "
                         "weigert het adres nobody@example.test (foutnummer 550) en antwoordt: 550 5.1.1 "
                         "<nobody@example.test>: Recipient address rejected"));
        QCOMPARE(prompts.last().icon(), 0);
        QCOMPARE(prompts.last().title, platform::ProgramTitle());
    }

    void noServerGivesANumber() {
        // This provider points at a port with nothing listening. Choosing "0" selects it, and the
        // last line goes back to "1" for the tests after it.
        writeMailTxt(EncodeMailTxt({At(testsupport::LocalServer::unusedPort(), "a@example.test")}));
        chooseProvider("0");
        testsupport::PromptScript prompts;
        LeesMailTxt(frmVeldom01());
        prompts.answer(platform::vbOK);
        VerstuurMail("eigen@example.test", "x", "speler@example.test", "", "x");
        QVERIFY(MailFoutNummer != 0);
        QVERIFY(prompts.last().text.startsWith("Foutnummer: "));
        chooseProvider("1");
    }

    void damagedOrMissingFileStopsAllMail_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("firstLine");
        QByteArray bad = EncodeMailTxt({MailTxtProvider()});
        // One inserted byte damages the encoded file; the marker "-" in the third row stands for
        // deleting the file. An empty file gives the same message as a missing one.
        bad.insert(5, "x");
        QTest::newRow("damaged") << bad << "Het bestand MAIL.TXT is beschadigd.";
        QTest::newRow("empty") << QByteArray() << "Kan het bestand MAIL.TXT niet vinden.";
        QTest::newRow("missing") << QByteArray("-") << "Kan het bestand MAIL.TXT niet vinden.";
    }
    void damagedOrMissingFileStopsAllMail() {
        QFETCH(QByteArray, file);
        QFETCH(QString, firstLine);
        // A good send comes first so MailFoutNummer is 0, and its mail is counted in sent_ to keep
        // the numbering in step.
        loadGood();
        testsupport::PromptScript prompts;
        prompts.answer(platform::vbOK);
        VerstuurMail("eigen@example.test", "x", "speler@example.test", "", "x");  // sent: 0
        QCOMPARE(MailFoutNummer, 0);
        ++sent_;
        if (file == "-")
            QFile::remove(sys::programPath("MAIL.TXT"));
        else
            writeMailTxt(file);
        frmVeldom01Form& w = frmVeldom01();
        LeesMailTxt(w);
        QVERIFY(MailOnbruikbaar);
        // A failed load empties both lists instead of leaving the providers from the earlier good
        // load.
        QCOMPARE(int(MailCodeerRegels().size()), 0);
        QCOMPARE(int(MailProviderLijst(1).size()), 0);
        QCOMPARE(prompts.last().icon(), int(platform::vbCritical));
        // The load error is titled with the window caption and shown as critical. A send attempted
        // later gets the title "Mail" and an information icon.
        QCOMPARE(prompts.last().title, w.Caption());
        // This build has no support address to write to: the message says
        // how to make the file.
        QCOMPARE(prompts.last().text,
                 firstLine + "\n\nMaak MAIL.TXT met het commando scripts/make-mailtxt.sh (zie README) "
                             "en start het programma opnieuw.\n\nU kunt geen mail vesturen met het programma.");

        prompts.answer(platform::vbOK);
        VerstuurMail("eigen@example.test", "x", "speler@example.test", "", "x");
        QCOMPARE(MailFoutNummer, kMailGeenProvider);  // not the 0 of the mail before
        QCOMPARE(prompts.last().title, QString("Mail"));
        QCOMPARE(prompts.last().icon(), int(platform::vbInformation));
        QCOMPARE(prompts.last().text, QString("Kan geen mail versturen.\nEr is iets mis met het bestand MAIL.TXT\n\n"
                                              "Maak MAIL.TXT met het commando scripts/make-mailtxt.sh (zie README) "
                                              "en start het programma opnieuw."));
        // The wait gives a late mail time to land before the check that the sink received nothing
        // new.
        QTest::qWait(100);
        QVERIFY(!QFile::exists(mail(sent_ + 1, "env")));

        loadGood();  // a good file makes mail possible again
    }

    void theMailTxtMessagesSpeakEnglishInEnglish() {
        // Language 11 switches the MAIL.TXT messages to English. It goes back to 10 at the end so
        // the later tests compare Dutch texts.
        TaalNummer = 11;
        QCOMPARE(MailTxtMelding(MailTxtStaat::Ontbreekt),
                 QString("Cannot find the file MAIL.TXT.\n\nCreate MAIL.TXT with the command "
                         "scripts/make-mailtxt.sh (see README) and start the program again.\n\n"
                         "You cannot send mail with the program."));
        QVERIFY(MailOnbruikbaarMelding().startsWith("Cannot send mail.\nSomething is wrong with the file MAIL.TXT\n\n"));
        TaalNummer = 10;
        QVERIFY(MailTxtMelding(MailTxtStaat::Beschadigd).startsWith("Het bestand MAIL.TXT is beschadigd.\n"));
    }

    // A run stops at the first failure of the server itself: the mails
    // after it are not tried (the busy server counts every attempt), and
    // each leaves the stopping number. A refused recipient does not stop it.
    void aRunStopsOnceWhenTheServerRefusesTheSession() {
        QTemporaryDir spool;
        // A server of its own, so its connection count is not mixed with sink_'s.
        testsupport::LocalServer busy;
        QVERIFY(busy.start("smtp_sink_server.py", {spool.path(), "--busy"}));
        writeMailTxt(EncodeMailTxt({At(busy.port(), "a@example.test")}));
        chooseProvider("0");
        testsupport::PromptScript prompts;  // a run shows no message of its own
        LeesMailTxt(frmVeldom01());
        {
            MailReeks reeks;
            QVERIFY(reeks.Bruikbaar());
            QVERIFY(!reeks.Verstuur("eigen@example.test", "x", "een@example.test", "", "x"));
            QCOMPARE(MailFoutNummer, 421);
            QVERIFY(reeks.Gestopt());
            // MailFoutNummer is cleared so that the 421 after the second call can only come from
            // the stopped run.
            MailFoutNummer = 0;
            QVERIFY(!reeks.Verstuur("eigen@example.test", "x", "twee@example.test", "", "x"));
            QCOMPARE(MailFoutNummer, 421);  // not tried, and never reads as sent
        }
        // "1" proves the second mail never opened a connection.
        QCOMPARE(testsupport::ReadTestFile(spool.filePath("connections")), QByteArray("1\n"));

        loadGood();
        chooseProvider("1");
        MailReeks reeks;
        // On the normal sink, a refused recipient leaves the run going, and the next mail is sent
        // and counted in sent_.
        QVERIFY(!reeks.Verstuur("eigen@example.test", "x", "nobody@example.test", "", "x"));
        QCOMPARE(MailFoutNummer, 550);
        QVERIFY(!reeks.Gestopt());
        QVERIFY(reeks.Verstuur("eigen@example.test", "x", "speler@example.test", "", "x"));
        ++sent_;
        QTRY_VERIFY(QFile::exists(mail(sent_, "env")));
        QCOMPARE(prompts.count(), 0);
    }

    // A run stopped by the secure connection says what went wrong with it,
    // not that the server cannot be reached.
    void aFailingSecureConnectionIsNamed_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("melding");
        // plain: a server without TLS; certificate: a TLS server whose certificate is not trusted;
        // refuse: a TLS server that turns STARTTLS down.
        QTest::newRow("no STARTTLS offered")
            << "plain" << "De mailserver biedt geen beveiligde verbinding (STARTTLS) aan (foutnummer 64).";
        QTest::newRow("certificate does not verify")
            << "certificate"
            << "Het certificaat van de mailserver is niet te controleren (foutnummer 60: SSL certificate "
               "problem: self-signed certificate): de verbinding zou niet veilig zijn.";
        QTest::newRow("STARTTLS refused")
            << "refuse" << "De mailserver weigert de beveiligde verbinding (STARTTLS) (foutnummer 454).";
    }
    void aFailingSecureConnectionIsNamed() {
        QFETCH(QString, server);
        QFETCH(QString, melding);
        QTemporaryDir spool;
        testsupport::LocalServer s;
        if (server == "plain")
            QVERIFY(s.start("smtp_sink_server.py", {spool.path()}));
        else
            // A throwaway certificate that no one trusts.
            QVERIFY2(s.startTls("smtp_sink_server.py",
                                server == "refuse" ? QStringList{spool.path(), "--refuse-starttls"}
                                                   : QStringList{spool.path()}),
                     qPrintable(s.error()));
        MailTxtProvider p = At(s.port(), "a@example.test");
        // Setting secure in MAIL.TXT asks the provider for a secure connection.
        p.secure = "True";
        writeMailTxt(EncodeMailTxt({p}));
        chooseProvider("0");
        testsupport::PromptScript prompts;
        LeesMailTxt(frmVeldom01());
        MailReeks reeks;
        QVERIFY(!reeks.Verstuur("eigen@example.test", "x", "een@example.test", "", "x"));
        QVERIFY(reeks.Gestopt());
        // The failure comes before any message data, so the run does not report the mail as
        // possibly delivered.
        QVERIFY(!reeks.MogelijkAangekomen());
        // The stop message is the cause, a '|' and then the stop line.
        QCOMPARE(reeks.StopMelding(), melding + "|Het versturen is gestopt.");
        QCOMPARE(prompts.count(), 0);
        // The single mail (the test mail of the e-mail setup) says it too.
        prompts.answer(platform::vbOK);
        VerstuurMail("eigen@example.test", "x", "twee@example.test", "", "x");
        QCOMPARE(prompts.count(), 1);
        // The single send shows the same cause, after the number and the recipient line.
        QCOMPARE(prompts.last().text, "Foutnummer: " + QString::number(MailFoutNummer) +
                                          "\nBij het versturen naar: twee@example.test\n\n" + melding);
        QTest::qWait(100);
        QVERIFY(!QFile::exists(spool.filePath("mail-1.env")));
    }

    void chosenProviderOutsideTheList_data() {
        QTest::addColumn<QString>("choice");
        // With a list of one provider, the indexes 1, 7 and -1 all point outside it, and each
        // gives kMailGeenProvider.
        QTest::newRow("second of one") << "1";
        QTest::newRow("seven") << "7";
        QTest::newRow("negative") << "-1";
    }
    void chosenProviderOutsideTheList() {
        QFETCH(QString, choice);
        writeMailTxt(EncodeMailTxt({At(sink_.port(), "eerste@example.test")}));
        testsupport::PromptScript prompts;
        LeesMailTxt(frmVeldom01());
        QVERIFY(!MailOnbruikbaar);
        chooseProvider(choice);
        prompts.answer(platform::vbOK);
        VerstuurMail("eigen@example.test", "x", "speler@example.test", "", "x");
        QCOMPARE(MailFoutNummer, kMailGeenProvider);
        QCOMPARE(prompts.last().title, QString("Mail"));
        chooseProvider("1");
    }

    void attachmentsAreThePartsBeforeEachSemicolon() {
        QCOMPARE(MailBijlagen(""), QStringList());
        QCOMPARE(MailBijlagen("/a/b.pdf"), QStringList());
        // Only a part followed by ';' counts: a path with no semicolon gives nothing, and "/a;/b"
        // keeps only "/a".
        QCOMPARE(MailBijlagen("/a/b.pdf;"), QStringList{"/a/b.pdf"});
        QCOMPARE(MailBijlagen("/a;/b;"), (QStringList{"/a", "/b"}));
        QCOMPARE(MailBijlagen("/a;/b"), QStringList{"/a"});
    }

    // Attachments go through the program-folder resolver like every path:
    // "\" separates and "pdf" finds the folder "PDF".
    void attachmentPathsAreResolvedInTheProgramFolder() {
        loadGood();
        testsupport::WriteTestFile(home_.file("PDF/Noord.pdf"), "%PDF noord");
        // Backslashes and a case different from the file on disk must still find the file, both
        // when the message is built and when it is sent.
        const QString pad = home_.path() + "\\pdf\\noord.PDF";
        const sys::MailMessage m = MaakMailBericht({}, "", "", "a@example.test", pad + ";", "");
        QCOMPARE(m.attachments, QStringList{home_.file("PDF/Noord.pdf")});
        testsupport::PromptScript prompts;
        VerstuurMail("eigen@example.test", "Spellen", "speler@example.test", pad + ";", "x");
        QCOMPARE(MailFoutNummer, 0);
        const int n = ++sent_;
        QTRY_VERIFY(QFile::exists(mail(n, "env")));
        QCOMPARE(testsupport::ReadTestFile(mail(n, "att-0"), {}), QByteArray("%PDF noord"));
    }

    void lineBreakInSubjectSendsNothing() {
        loadGood();
        testsupport::PromptScript prompts;
        prompts.answer(platform::vbOK);
        // A CR LF in the subject makes the whole mail refused, so nothing is stored and sent_ is
        // not incremented.
        VerstuurMail("eigen@example.test", "x\r\nBcc: victim@example.test", "speler@example.test", "", "x");
        QCOMPARE(MailFoutNummer, sys::kMailBadHeader);
        QTest::qWait(100);
        QVERIFY(!QFile::exists(mail(sent_ + 1, "env")));
    }
};

// A full application, because the main window is created.
QTEST_MAIN(TestMail)
#include "test_mail.moc"
