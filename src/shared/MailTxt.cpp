/*
 * Reads and writes the provider file. On reading, each non-blank line is turned back into text: a
 * three-digit key k comes first, and each later group of three digits g stands for the code page
 * 1252 code g − k. The text is split on "<>" and reordered into the nine provider items, and every
 * provider must yield a valid SMTP account. On writing, the same steps run in reverse, and a
 * placeholder length field is patched once the whole file is known. MaakEigenMailTxt checks the
 * user's settings, encodes them, and decodes the result again to prove that the settings survive.
 */
#include "shared/MailTxt.h"

#include <QFileInfo>

#include "system/AtomicFile.h"
#include "system/TextFile.h"
#include "shared/EmailAdres.h"
#include "shared/Ini.h"

namespace {

// Field of the decoded line that each item of a provider's settings takes.
constexpr int kVeldVanItem[kProviderItems] = {2, 4, 0, 5, 1, 6, 8, 3, 7};

// Requires ASCII as well as isDigit, because isDigit also accepts other Unicode digits, which
// toInt would then misread or reject.
bool DrieCijfers(const QString& s) {
    return s.size() == 3 && s.at(0).isDigit() && s.at(1).isDigit() && s.at(2).isDigit() &&
           s.at(0).unicode() < 128 && s.at(1).unicode() < 128 && s.at(2).unicode() < 128;
}

// The file's length as written with CR LF line ends: a file whose line ends
// were turned into LF (or CR) on the way still passes the length check,
// which counts the bytes of the file as it was made.
qsizetype LengteMetCrLf(const QByteArray& bestand) {
    // Each bare CR, bare LF or CR LF pair counts as two bytes, so "A\nB" and "A\r\nB" both give 4.
    qsizetype lengte = 0;
    for (qsizetype i = 0; i < bestand.size(); ++i) {
        const char c = bestand.at(i);
        // A CR followed by LF is one line end, so the LF is skipped here and the pair is counted
        // once.
        if (c == '\r' && i + 1 < bestand.size() && bestand.at(i + 1) == '\n')
            ++i;
        lengte += (c == '\r' || c == '\n') ? 2 : 1;
    }
    return lengte;
}

bool Poort(const QString& waarde, int* poort) {
    bool ok = false;
    const int p = waarde.trimmed().toInt(&ok);
    // Whitespace is trimmed before conversion, so " 587 " gives 587, while "0", "70000" or "abc"
    // are rejected.
    if (!ok || p < 1 || p > 65535)
        return false;
    if (poort)
        *poort = p;
    return true;
}

}  // namespace

// Compared in lower case, so "WAAR" and "True" are accepted; anything else must be a number, where
// zero means false.
bool MailBoolean(const QString& waarde, bool* ok) {
    const QString w = waarde.trimmed().toLower();
    *ok = true;
    if (w == "true" || w == "waar")
        return true;
    if (w == "false" || w == "onwaar")
        return false;
    if (IsGetal(w)) {
        bool geheel = false;
        // The string must also convert to a double; only then does Val decide between zero and
        // nonzero.
        w.toDouble(&geheel);
        if (geheel)
            return Val(w) != 0;
    }
    *ok = false;
    return false;
}

bool DecodeerMailRegel(const QString& regel, QString& tekst) {
    tekst.clear();
    // The shortest valid line is the three-digit key plus the four-character tail, which holds no
    // groups at all.
    if (regel.size() < 7 || !DrieCijfers(regel.left(3)))
        return false;
    const int k = regel.left(3).toInt();
    // Skips the key and drops the last four characters, which hold the first line's length field
    // and are ignored on the other lines.
    const QString groepen = regel.mid(3, regel.size() - 7);
    if (groepen.size() % 3 != 0)
        return false;
    QByteArray codes;
    codes.reserve(groepen.size() / 3);
    for (int i = 0; i < groepen.size(); i += 3) {
        const QString groep = groepen.mid(i, 3);
        if (!DrieCijfers(groep))
            return false;
        // The key is subtracted from each group; for example, key 17 and group "082" give code 65,
        // and a result outside a byte makes the line damaged.
        const int code = groep.toInt() - k;
        if (code < 0 || code > 255)
            return false;
        codes += static_cast<char>(code);
    }
    tekst = sys::decodeCp1252(codes);
    return true;
}

bool ProviderAccount(const QStringList& eerste, const QStringList& gekozen,
                     sys::SmtpAccount& account) {
    if (eerste.size() < kProviderItems || gekozen.size() < kProviderItems)
        return false;
    sys::SmtpAccount a;
    a.heloName = eerste.at(0).trimmed();
    // The host, port and security come from the chosen list, but the EHLO name always comes from
    // the first list.
    a.host = gekozen.at(1).trimmed();
    if (!Poort(gekozen.at(2), &a.port))
        return false;
    bool ok = false;
    const bool veilig = MailBoolean(gekozen.at(3), &ok);
    if (!ok)
        return false;
    // When secure, port 465 gets TLS from the first byte and any other port, such as 587, gets
    // STARTTLS.
    a.security = !veilig ? sys::SmtpSecurity::None
                 : a.port == 465 ? sys::SmtpSecurity::Tls
                                 : sys::SmtpSecurity::StartTls;
    // The user and password are kept untrimmed, exactly as stored.
    a.user = gekozen.at(4);
    a.password = gekozen.at(5);
    // The authenticate item must also be a valid Boolean, or the whole account is rejected.
    a.authenticate = MailBoolean(gekozen.at(6), &ok);
    if (!ok)
        return false;
    account = a;
    return true;
}

MailTxtInhoud DecodeerMailTxt(const QByteArray& bestand) {
    MailTxtInhoud inhoud;
    if (bestand.isEmpty())
        return inhoud;  // Ontbreekt
    for (const QString& regel : sys::splitLines(sys::decodeCp1252(bestand)))
        if (!regel.trimmed().isEmpty())
            inhoud.regels << regel;

    // Set before the checks, so every early return below reports a damaged file.
    inhoud.staat = MailTxtStaat::Beschadigd;
    if (inhoud.regels.isEmpty() || inhoud.regels.size() > kMailProviders)
        return inhoud;
    const QString eerste = inhoud.regels.first();
    if (eerste.size() < 4)
        return inhoud;
    const int lengteVeld = ValInteger(eerste.right(4));
    // Two lengths are accepted, the bytes as read and the length with CR LF line ends, so the file
    // still passes after its line ends were converted.
    if (lengteVeld != bestand.size() - 12 && lengteVeld != LengteMetCrLf(bestand) - 12)
        return inhoud;

    QList<QStringList> providers;
    for (const QString& regel : inhoud.regels) {
        QString tekst;
        if (!DecodeerMailRegel(regel, tekst))
            return inhoud;
        const QStringList velden = tekst.split("<>");
        if (velden.size() < kProviderItems)
            return inhoud;
        QStringList items;
        // Reorders the decoded fields into the nine items that ProviderAccount and the callers
        // index.
        for (int veld : kVeldVanItem)
            items << velden.at(veld);
        providers << items;
    }
    sys::SmtpAccount account;
    // Only validates each provider; the account built here is discarded.
    for (const QStringList& items : providers)
        if (!ProviderAccount(providers.first(), items, account))
            return inhoud;
    inhoud.providers = providers;
    inhoud.staat = MailTxtStaat::Goed;
    return inhoud;
}

// --- Writing -----------------------------------------------------------------

namespace {

// Keys of the lines: the first line 17, every next one 101 higher (kept
// below 745 so that code + key stays three digits).
int SleutelVanRegel(int i) { return 17 + (101 * i) % 728; }

bool InCodepagina(const QString& tekst) {
    return sys::decodeCp1252(sys::encodeCp1252(tekst)) == tekst;
}

}  // namespace

// Joins the fields in stored order, which is the reverse of the mapping the decoder applies.
QString MailProviderVelden::Regel() const {
    return (QStringList{poort, gebruiker, ehlo, afzender, server, beveiligd, wachtwoord,
                        afzenderNaam, inloggen} +
            extra)
        .join("<>");
}

QString CodeerMailRegel(const QString& tekst, int sleutel, const QString& staart) {
    // For example, key 17 and the text "A" give "017082" followed by the tail.
    QString regel = QString::number(sleutel).rightJustified(3, '0');
    for (char c : sys::encodeCp1252(tekst))
        regel += QString::number(static_cast<unsigned char>(c) + sleutel).rightJustified(3, '0');
    return regel + staart;
}

bool CodeerMailTxt(const QStringList& teksten, QByteArray& bestand, QString* fout,
                   const QString& blankeRegels) {
    // Every failure clears `bestand`, so a caller never receives a half-built file.
    auto mislukt = [&](const QString& waarom) {
        if (fout)
            *fout = waarom;
        bestand.clear();
        return false;
    };
    if (!InCodepagina(blankeRegels))
        return mislukt(QStringLiteral("a blank line holds a character outside code page 1252"));
    QByteArray uit;
    for (int i = 0; i < teksten.size(); ++i) {
        if (!InCodepagina(teksten.at(i)))
            return mislukt(QStringLiteral("a setting holds a character outside code page 1252"));
        // The length field is filled in below; it is always four characters.
        uit += sys::encodeCp1252(blankeRegels) +
               CodeerMailRegel(teksten.at(i), SleutelVanRegel(i), QStringLiteral("0000")).toLatin1() +
               "\r\n";
    }
    // With no texts, the result is an empty file, which the decoder reads as missing.
    if (!teksten.isEmpty()) {
        // Computed only after all lines are written, because the field must hold the total size
        // minus 12, the same rule the decoder checks.
        const qsizetype lengte = uit.size() - 12;
        if (lengte < 0 || lengte > 9999)
            return mislukt(QStringLiteral("the file would be too long for its length field"));
        // The first line's "0000" starts right after the blank lines and the first line's encoded
        // part; for example, no blank lines and a two-character text put it at offset 3 + 6 = 9,
        // with a file of 15 bytes and a field of "0003".
        const qsizetype eersteEinde = sys::encodeCp1252(blankeRegels).size() +
                                      CodeerMailRegel(teksten.first(), SleutelVanRegel(0), {}).size();
        uit.replace(eersteEinde, 4, QByteArray::number(lengte).rightJustified(4, '0'));
    }
    bestand = uit;
    return true;
}

bool MaakEigenMailTxt(const EigenMailProvider& p, QByteArray& bestand, QString* fout) {
    auto mislukt = [&](const QString& waarom) {
        if (fout)
            *fout = waarom;
        bestand.clear();
        return false;
    };
    const QList<QPair<QString, QString>> velden = {
        {QStringLiteral("host"), p.server},         {QStringLiteral("user"), p.gebruiker},
        {QStringLiteral("password"), p.wachtwoord}, {QStringLiteral("sender address"), p.afzender},
        {QStringLiteral("sender name"), p.afzenderNaam}};
    // Each field is checked for characters that would split the line, break the separator or fail
    // to encode.
    for (const auto& [naam, waarde] : velden) {
        for (QChar c : waarde)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return mislukt(naam + QStringLiteral(": line breaks and control characters are not allowed"));
        if (waarde.contains(QStringLiteral("<>")))
            return mislukt(naam + QStringLiteral(": \"<>\" separates the settings and cannot be used"));
        if (!InCodepagina(waarde))
            return mislukt(naam + QStringLiteral(": only characters of code page 1252 can be stored"));
    }
    const QString server = p.server.trimmed();
    if (server.isEmpty() || server.contains(QLatin1Char(' ')))
        return mislukt(QStringLiteral("host: give the SMTP server's host name"));
    if (p.poort < 1 || p.poort > 65535)
        return mislukt(QStringLiteral("port: give a number from 1 to 65535"));
    if (!EmailAdresGeldig(p.afzender.trimmed()))
        return mislukt(QStringLiteral("sender address: not a valid e-mail address"));
    // An empty user turns login off, so a password on its own would never be used.
    if (p.gebruiker.isEmpty() && !p.wachtwoord.isEmpty())
        return mislukt(QStringLiteral("password: given without a user name"));

    MailProviderVelden v;
    v.poort = QString::number(p.poort);
    v.gebruiker = p.gebruiker;
    // Left empty, so the decoder's rule falls back to the local host name.
    v.ehlo = QString();
    v.afzender = p.afzender.trimmed();
    v.server = server;
    v.beveiligd = p.beveiligd ? QStringLiteral("True") : QStringLiteral("False");
    v.wachtwoord = p.wachtwoord;
    v.afzenderNaam = p.afzenderNaam.trimmed();
    // Login follows from whether a user name was given.
    v.inloggen = p.gebruiker.isEmpty() ? QStringLiteral("False") : QStringLiteral("True");
    QByteArray uit;
    QString waarom;
    if (!CodeerMailTxt({v.Regel()}, uit, &waarom))
        return mislukt(waarom);

    // The program must read back exactly what was asked for.
    const MailTxtInhoud terug = DecodeerMailTxt(uit);
    sys::SmtpAccount account;
    // The one provider serves as both the first and the chosen list, since it alone supplies the
    // EHLO name.
    if (terug.staat != MailTxtStaat::Goed || terug.providers.size() != 1 ||
        !ProviderAccount(terug.providers.first(), terug.providers.first(), account) ||
        account.host != server || account.port != p.poort || account.user != p.gebruiker ||
        account.password != p.wachtwoord || account.authenticate != !p.gebruiker.isEmpty() ||
        (account.security != sys::SmtpSecurity::None) != p.beveiligd ||
        terug.providers.first().at(7) != v.afzender || terug.providers.first().at(8) != v.afzenderNaam)
        return mislukt(QStringLiteral("the settings do not survive encoding"));
    bestand = uit;
    return true;
}

// The file is written with user-only rights because it holds the password.
bool SchrijfMailTxt(const QString& pad, const QByteArray& inhoud, QString* fout) {
    // A relative path is taken from the working folder, as a command line
    // user expects, not from the program folder.
    return sys::writeFileAtomic(QFileInfo(pad).absoluteFilePath(), inhoud, fout,
                                     sys::FileRights::UserOnly);
}
