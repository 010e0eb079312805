/*
 * Looks up the program's texts by number in a built-in table of Dutch and English rows, and builds
 * user messages from them. In a text, '|' stands for a line break, and '~' and '#' are
 * placeholders that VulIn and OpslaanBezwaar fill in.
 */
#include "shared/Tekst.h"

#include <algorithm>

#include <QStringList>

#include "system/TextFile.h"
#include "resources/TekstTabel.h"

// Only 11 selects English; every other value gives the Dutch texts.
int TaalNummer = 10;

// Example: 72 becomes "072", then "10072", which is row 72 in Dutch. A number of four, or of six
// or more digits, ends up longer than five and gives an empty text. So does a negative one, whose
// minus sign makes toInt fail.
QString TaalTekst(int nummer) {
    // The id is the language number followed by the text number padded to
    // three digits; a number that already has five digits is an id itself.
    QString s = QString::number(nummer);
    while (s.size() < 3)
        s.prepend(QLatin1Char('0'));
    const int taal = (TaalNummer == 11) ? 11 : 10;
    if (s.size() != 5)
        s = QString::number(taal) + s;

    bool ok = false;
    const int id = s.toInt(&ok);
    if (!ok || s.size() != 5)
        return QString();
    const TekstRegel* regel = TekstTabelRegel(id % 1000);
    if (!regel)
        return QString();
    switch (id / 1000) {
    case 10:
        return QString::fromUtf8(regel->nederlands);
    case 11:
        return QString::fromUtf8(regel->engels);
    default:
        return QString();
    }
}

// Empty means the text can be stored. Characters outside cp1252 are checked first and are listed,
// separated by blanks, in text 308. Only when all of them fit does text 309 name the length limit.
// A limit of zero or less means no limit.
QString OpslaanBezwaar(const QString& tekst, int maxLengte) {
    const QString verloren = sys::charsOutsideCp1252(tekst);
    if (!verloren.isEmpty()) {
        QStringList tekens;
        for (const uint cp : verloren.toUcs4())
            tekens << QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
        return MetRegels(TaalTekst(308)).replace(QLatin1Char('~'), tekens.join(QLatin1Char(' ')));
    }
    if (maxLengte > 0 && tekst.size() > maxLengte)
        return MetRegels(TaalTekst(309)).replace(QLatin1Char('~'), QString::number(maxLengte));
    return QString();
}

QString MetRegels(QString tekst) { return tekst.replace(QLatin1Char('|'), QLatin1Char('\n')); }

QString VulIn(const QString& sjabloon, std::initializer_list<std::pair<QChar, QString>> waarden) {
    QString tekst;
    // Each template character is replaced at most once, so a '~' inside a filled-in value stays as
    // it is. With duplicate keys, the first pair wins. Example: "~ of #" with "3" and "5" gives "3
    // of 5".
    for (const QChar c : sjabloon) {
        const auto waarde = std::find_if(waarden.begin(), waarden.end(), [c](const auto& w) { return w.first == c; });
        if (waarde != waarden.end())
            tekst += waarde->second;
        else
            tekst += c;
    }
    return tekst;
}

QString VulIn(const QString& sjabloon, const QString& tilde, const QString& hekje) {
    return VulIn(sjabloon, {{QLatin1Char('~'), tilde}, {QLatin1Char('#'), hekje}});
}
