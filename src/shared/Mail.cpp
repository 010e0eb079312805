#include "shared/Mail.h"

#include "platform/Form.h"
#include "system/Paths.h"
#include "platform/prompts/Prompt.h"
#include "system/TextFile.h"
#include "shared/Ini.h"
#include "shared/Tekst.h"

bool MailOnbruikbaar = false;
int MailFoutNummer = 0;
QString MailFoutTekst;
sys::SmtpFailure MailFoutSoort = sys::SmtpFailure::Other;

QString MailTxtMelding(MailTxtStaat staat) {
    const QString eerste = TaalTekst(staat == MailTxtStaat::Ontbreekt ? 291 : 292);
    return QStringList{eerste, QString(), TaalTekst(290), QString(), TaalTekst(293)}.join('\n');
}

QString MailOnbruikbaarMelding() {
    return QStringList{MetRegels(TaalTekst(294)), QString(), TaalTekst(290)}.join('\n');
}

QString ProviderOntbreektMelding() {
    // The two windows where the provider is chosen: settings (text 63) and
    // the e-mail setup (text 215).
    return MetRegels(TaalTekst(347))
        .replace(QLatin1Char('~'), TaalTekst(63))
        .replace(QLatin1Char('#'), TaalTekst(215));
}

QString MailFoutMelding(int nummer, const QString& aan, const QString& oorzaak) {
    const QString melding = "Foutnummer: " + QString::number(nummer) + "\nBij het versturen naar: " + aan;
    return oorzaak.isEmpty() ? melding : melding + "\n\n" + oorzaak;
}

namespace {

// A server's reply or the transfer library's text as one line of a message:
// no line breaks or line-break marks, and not endless.
QString EenRegel(const QString& tekst) {
    QString regel;
    for (const QChar c : tekst.left(300))
        regel += c.category() == QChar::Other_Control || c == QLatin1Char('|') ? QLatin1Char(' ') : c;
    return regel.simplified();
}

}  // namespace

QString MailStopMelding(const sys::SendResult& fout) {
    int tekst = 392;  // not reached, or no connection for another reason
    switch (fout.failure) {
    case sys::SmtpFailure::Certificate: tekst = 296; break;
    case sys::SmtpFailure::NoStartTls: tekst = 297; break;
    case sys::SmtpFailure::StartTlsRefused: tekst = 298; break;
    case sys::SmtpFailure::TlsHandshake: tekst = 273; break;
    case sys::SmtpFailure::TimedOut: tekst = 274; break;
    case sys::SmtpFailure::AfterData: tekst = fout.timedOut() ? 275 : 299; break;
    case sys::SmtpFailure::RecipientRefused:
    case sys::SmtpFailure::Refused: tekst = 278; break;
    case sys::SmtpFailure::Other: break;
    }
    return VulIn(TaalTekst(tekst), EenRegel(fout.text), QString::number(fout.number));
}

QString MailFoutOorzaak(const sys::SendResult& fout, const QString& aan) {
    if (fout.ok() || fout.failure == sys::SmtpFailure::Other) return QString();
    if (fout.failure == sys::SmtpFailure::RecipientRefused)
        return VulIn(TaalTekst(279), {{QLatin1Char('~'), aan.trimmed()},
                                      {QLatin1Char('#'), QString::number(fout.number)},
                                      {QLatin1Char('$'), EenRegel(fout.text)}});
    return MailStopMelding(fout).section(QLatin1Char('|'), 0, 0);
}

QString MailNietVerstuurdRegel(const sys::SendResult& fout, const QString& wie) {
    if (fout.maybeDelivered())
        return VulIn(TaalTekst(fout.timedOut() ? 276 : 317), wie, QString());
    if (fout.failure == sys::SmtpFailure::RecipientRefused ||
        fout.failure == sys::SmtpFailure::Refused)
        return VulIn(TaalTekst(277), {{QLatin1Char('~'), wie},
                                      {QLatin1Char('#'), QString::number(fout.number)},
                                      {QLatin1Char('$'), EenRegel(fout.text)}});
    return VulIn(TaalTekst(381), wie, QString::number(fout.number));
}

MailTxtInhoud LeesMailTxtBestand() {
    QByteArray inhoud;
    switch (sys::readFileBytes(sys::programPath("MAIL.TXT"), inhoud, kMailTxtMax)) {
    case sys::FileFault::None:
        return DecodeerMailTxt(inhoud);
    case sys::FileFault::TooLarge: {
        // A provider file is a few hundred bytes; anything far larger is not one.
        MailTxtInhoud groot;
        groot.staat = MailTxtStaat::Beschadigd;
        return groot;
    }
    default:
        return {};
    }
}

QStringList MailBijlagen(const QString& bijlagen) {
    if (bijlagen.isEmpty())
        return {};
    QStringList delen = bijlagen.split(';');
    delen.removeLast();
    return delen;
}

sys::MailMessage MaakMailBericht(const QStringList& provider, const QString& eigenAdres,
                                      const QString& onderwerp, const QString& aan,
                                      const QString& bijlagen, const QString& tekst) {
    sys::MailMessage m;
    m.subject = onderwerp.trimmed();
    m.body = tekst.trimmed();
    // Attachment paths are program paths like any other: "\" is a separator
    // and folder and file names are found without regard to case.
    for (const QString& pad : MailBijlagen(bijlagen))
        m.attachments << sys::resolvePath(pad);
    if (provider.size() >= kProviderItems)
        m.from = {provider.at(7).trimmed(), provider.at(8).trimmed()};
    m.to = aan.trimmed();
    m.replyTo = eigenAdres.trimmed();
    return m;
}

namespace {
// The provider file as loaded last (only its state when it was unusable).
MailTxtInhoud& Geladen() {
    static MailTxtInhoud inhoud;
    return inhoud;
}
}  // namespace

QStringList MailCodeerRegels() { return Geladen().regels; }

QStringList MailProviderLijst(int i) {
    if (i < 0 || i >= kMailProviders || i >= Geladen().providers.size()) return {};
    return Geladen().providers.at(i);
}

void VergeetMailTxt() { Geladen() = MailTxtInhoud{}; }

MailTxtStaat GeladenMailTxtStaat() { return Geladen().staat; }

void LeesMailTxt(platform::Form& frm) {
    VergeetMailTxt();
    MailOnbruikbaar = false;

    const MailTxtInhoud inhoud = LeesMailTxtBestand();
    if (inhoud.staat != MailTxtStaat::Goed) {
        // Only the lines of a good file are kept, so nothing half-decoded
        // can be sent with.
        MailOnbruikbaar = true;
        Geladen().staat = inhoud.staat;
        platform::MsgBox(MailTxtMelding(inhoud.staat), platform::vbCritical, frm.Caption());
        return;
    }
    Geladen() = inhoud;
}

namespace {

// The chosen provider's settings and account; false when mail cannot go out.
bool KiesProvider(QStringList& provider, sys::SmtpAccount& account) {
    if (MailOnbruikbaar)
        return false;
    LeesIni("Standaard", "provider", sys::programPath("taal.ini"));
    const int p = ValInteger(IniWaarde);
    if (p < 0 || p >= kMailProviders)
        return false;
    provider = MailProviderLijst(p);
    return ProviderAccount(MailProviderLijst(0), provider, account);
}

}  // namespace

bool GekozenProviderOntbreekt() {
    LeesIni("Standaard", "provider", sys::programPath("taal.ini"));
    const int p = ValInteger(IniWaarde);
    return !MailOnbruikbaar && p >= 1 && p < kMailProviders && MailProviderLijst(p).isEmpty() &&
           !MailProviderLijst(0).isEmpty();
}

bool MailBruikbaar() {
    QStringList provider;
    sys::SmtpAccount account;
    return KiesProvider(provider, account);
}

MailReeks::MailReeks() {
    sys::SmtpAccount account;
    if (KiesProvider(provider_, account))
        sessie_ = std::make_unique<sys::SmtpSession>(account);
}

MailReeks::~MailReeks() = default;

bool MailReeks::Verstuur(const QString& eigenAdres, const QString& onderwerp, const QString& aan,
                         const QString& bijlagen, const QString& tekst) {
    if (!sessie_) {
        MailFoutNummer = kMailGeenProvider;
        MailFoutTekst = QStringLiteral("MAIL.TXT");
        MailFoutSoort = sys::SmtpFailure::Other;
        return false;
    }
    // After a failure of the server itself the run tries no further: every
    // next mail would wait as long and fail the same way.
    if (!gestopt_) {
        laatste_ = sessie_->Send(MaakMailBericht(provider_, eigenAdres, onderwerp, aan, bijlagen, tekst));
        laatsteAan_ = aan.trimmed();
        gestopt_ = laatste_.endsRun;
    }
    // A mail not tried carries the failure that stopped the run.
    MailFoutNummer = laatste_.number;
    MailFoutTekst = laatste_.text;
    MailFoutSoort = laatste_.failure;
    return MailFoutNummer == 0;
}

void VerstuurMail(const QString& eigenAdres, const QString& onderwerp, const QString& aan,
                  const QString& bijlagen, const QString& tekst) {
    MailReeks reeks;
    // Without a usable provider the error state is set all the same.
    if (reeks.Verstuur(eigenAdres, onderwerp, aan, bijlagen, tekst)) return;
    if (!reeks.Bruikbaar())
        // A good file that lacks the chosen provider says what to change.
        platform::MsgBox(GekozenProviderOntbreekt() ? ProviderOntbreektMelding() : MailOnbruikbaarMelding(),
                         platform::vbInformation, QStringLiteral("Mail"));
    else
        platform::MsgBox(MailFoutMelding(MailFoutNummer, aan, reeks.FoutOorzaak()), platform::vbOKOnly);
}
