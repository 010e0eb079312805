/*
 * Checks a proposed match name and turns the outcome into the text shown to the user.
 * ToetsWedstrijdNaam runs its checks in a fixed order and reports only the first one that fails.
 * WedstrijdNaamMelding maps that result to a message, which is empty when there is no fault.
 */
#include "results/WedstrijdNaam.h"

#include "system/TextFile.h"
#include "results/WedstrijdBestanden.h"
#include "saveas/BewaarNaam.h"
#include "shared/Bestanden.h"
#include "shared/Tekst.h"

namespace uitslag {

WedstrijdNaamFout ToetsWedstrijdNaam(const QString& naam) {
    if (!EigenNaamGeldig(naam)) return WedstrijdNaamFout::Ongeldig;
    if (!sys::charsOutsideCp1252(naam).isEmpty()) return WedstrijdNaamFout::Tekens;
    if (!WedstrijdNaamPast(naam)) return WedstrijdNaamFout::TeLang;
    if (WedstrijdNaamBotst(naam)) return WedstrijdNaamFout::BordNaam;
    return WedstrijdNaamFout::Geen;
}

QString WedstrijdNaamMelding(WedstrijdNaamFout fout, const QString& naam) {
    switch (fout) {
    case WedstrijdNaamFout::Geen: return QString();
    case WedstrijdNaamFout::Ongeldig: return bewaarnaam::WeigerMelding(TaalTekst(85));
    case WedstrijdNaamFout::Tekens: return OpslaanBezwaar(naam);
    case WedstrijdNaamFout::TeLang: return MetRegels(TaalTekst(250));
    // The language text holds a '~' where the name goes, and every '~' in it is replaced by the
    // name.
    case WedstrijdNaamFout::BordNaam: return TaalTekst(315).replace(QLatin1Char('~'), naam);
    }
    return QString();
}

}  // namespace uitslag
