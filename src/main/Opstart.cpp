#include "main/Opstart.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "system/AtomicFile.h"
#include "system/Paths.h"
#include "system/Profile.h"
#include "system/TextFile.h"
#include "platform/prompts/Prompt.h"
#include "results/WedstrijdBestanden.h"
#include "settings/PrinterInstellingen.h"
#include "shared/Bestanden.h"
#include "shared/Globals.h"
#include "shared/Ini.h"
#include "shared/Instellingen.h"
#include "shared/Tekst.h"
#include "system/SingleInstance.h"

#include <pwd.h>
#include <unistd.h>

bool BibberenAan = false;
int WeekNummer = 39;

QString AccountNaam() {
    if (const passwd* pw = getpwuid(getuid())) {
        const QString volledig =
            QString::fromLocal8Bit(pw->pw_gecos ? pw->pw_gecos : "").section(',', 0, 0).trimmed();
        if (!volledig.isEmpty()) return volledig;
        const QString login = QString::fromLocal8Bit(pw->pw_name ? pw->pw_name : "").trimmed();
        if (!login.isEmpty()) return login;
    }
    return qEnvironmentVariable("USER").trimmed();
}

QString BepaalEigenaarNaam(const QString& ingesteld) {
    const QString naam = ingesteld.trimmed();
    return naam.isEmpty() ? AccountNaam() : naam;
}

void LeesEigenaarNaam() {
    LeesIni(QStringLiteral("Standaard"), QStringLiteral("Naam voor e-mail"), IniBestand);
    EigenaarNaam = BepaalEigenaarNaam(IniWaarde);
}

QString WinePrefix() {
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    return prefix.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : prefix;
}

CvnVondst ZoekCvn(const QString& winePrefix) {
    struct Kandidaat {
        const char* programmaMap;
        const char* map;
        const char* bestand;
        const char* serie;
    };
    static const Kandidaat kandidaten[] = {
        {"Program Files (x86)", "Corvani 6 serie", "CVN6.exe", " 6 "},
        {"Program Files", "Corvani 6 serie", "CVN6.exe", " 6 "},
        {"Program Files (x86)", "Corvani", "Ravosc.exe", " 5 "},
        {"Program Files", "Corvani", "Ravosc.exe", " 5 "},
    };
    // Names under the prefix are matched without regard to case, as the
    // Windows programs living there see them.
    const QString schijf = winePrefix + QStringLiteral("/drive_c");
    for (const Kandidaat& k : kandidaten) {
        const QString map = QLatin1String(k.programmaMap) + QLatin1Char('/') + QLatin1String(k.map);
        const QFileInfo programma(
            sys::resolveBelow(schijf, map + QLatin1Char('/') + QLatin1String(k.bestand)));
        if (programma.isFile() && programma.size() > 0)
            return {programma.absolutePath(), QString::fromLatin1(k.serie)};
    }
    return {};
}

QString ProgrammaVersie() {
    return QStringLiteral("%1.%2.%3")
        .arg(DROVIK_VERSION_MAJOR)
        .arg(DROVIK_VERSION_MINOR)
        .arg(DROVIK_VERSION_PATCH);
}

int RuimOnderbrokenSchrijfwerkOp() {
    // The data folders hold match folders one level down; four levels
    // cover every folder the program writes into.
    int weg = sys::removeStaleTempFiles(sys::programFolder(), 4);
    weg += uitslag::RuimHalveWedstrijdMappenOp();
    // The results export writes into the sibling program's Pandel\<match>
    // folders; only those are looked at there, the rest of the sibling
    // program's folder is not the program's own.
    const CvnVondst cvn = ZoekCvn(WinePrefix());
    if (!cvn.map.isEmpty()) weg += sys::removeStaleTempFiles(QDir(cvn.map).filePath(QStringLiteral("Pandel")), 1);
    return weg;
}

QString InstellingenBestandMelding() {
    QStringList slecht;
    for (const char* naam : {"taal.ini", "scherm.ini", "Sorteer.ini"}) {
        const sys::FileFault fout =
            sys::inspectFile(sys::programPath(QLatin1String(naam)), sys::kProfileFileMax);
        if (fout == sys::FileFault::NotAFile || fout == sys::FileFault::TooLarge)
            slecht << QLatin1String(naam);
    }
    if (slecht.isEmpty())
        return QString();
    return MetRegels(TaalTekst(238)).replace(QLatin1Char('~'), slecht.join(QStringLiteral(", ")));
}

bool StartProgramma(QString& helpBestand) {
    if (!sys::acquireProgramLock()) return false;
    // Temporary files of writes a crash interrupted are of no use.
    RuimOnderbrokenSchrijfwerkOp();
    // The data folders.
    for (const char* map : {"groepen", "html", "namen", "PDF", "resultaten", "spellen", "update", "bewaar"}) {
        QString pad = sys::programFolder() + QLatin1Char('/') + QLatin1String(map);
        MaakMappen(pad);
    }
    // The help file.
    const QString help = sys::programFolder() + QStringLiteral("/help.chm");
    if (BestandBestaat(help) == 1) helpBestand = help;
    // Online or not.
    InternetAanwezig = HeeftInternet();
    // Settings; from here on TaalTekst answers in the chosen language.
    LeesInstellingen();
    platform::SetPromptLanguage(TaalNummer == 11);
    // A settings file that cannot be read (a FIFO, a huge file) is not
    // waited on and not replaced; the user is told once.
    const QString iniMelding = InstellingenBestandMelding();
    if (!iniMelding.isEmpty()) platform::MsgBox(iniMelding, platform::vbExclamation, TaalTekst(0));
    LeesEigenaarNaam();
    return true;
}

void ZetProgrammaWaarden() {
    // The shared colours: black, white, a white header row.
    KleurZwart = 0;
    KleurWit = 16777215;
    KleurKopRij = 16777215;
    // The sibling results program.
    const CvnVondst cvn = ZoekCvn(WinePrefix());
    CvnMap = cvn.map;
    CvnSerie = cvn.map.isEmpty() ? QString() : TaalTekst(49) + cvn.serie + TaalTekst(50);
    // The stored print width; the hidden week number starts at 39.
    PdfBreedte = LeesPrinterInstellingen().breedte;
    WeekNummer = 39;
    // The PDF folder, written to the settings: the program folder's own.
    // A path the settings file cannot hold (a letter outside its code page)
    // is written as an empty key instead, without a word: every reader of
    // the key takes an empty one for that same folder.
    const QString pdfMap = sys::programFolder() + QStringLiteral("/PDF");
    SchrijfIni("Mappen", "PDF Map", OpslaanBezwaar(pdfMap, sys::kProfileValueMax).isEmpty() ? pdfMap : QString(),
               IniBestand);
}
