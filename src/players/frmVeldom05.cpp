/*
 * A form for composing a group of player pairs from a names file and saving it, through a save-as
 * dialog, either as a group file or into a match folder. Three lists on the left are refilled from
 * folders under the program path (names files, group files, matches), each with a sort box whose
 * state is stored. A names file fills the grid, players are moved from the grid two at a time into
 * the pair labels, and Add appends the pair to the group list. Each visible label and list has a
 * hidden twin holding the readable pair data, which Paren() parses back. The rename box acts on
 * whichever file was opened last.
 */
#include "players/frmVeldom05.h"

#include <QFile>
#include <QFileInfo>

#include "system/Paths.h"
#include "platform/prompts/Prompt.h"
#include "platform/Screen.h"
#include "system/TextFile.h"
#include "players/GroepWedstrijd.h"
#include "players/NamenRegels.h"
#include "results/WedstrijdBestanden.h"
#include "results/WedstrijdNaam.h"
#include "saveas/BewaarNaam.h"
#include "saveas/frmVeldom02.h"
#include "shared/BasVeldom.h"
#include "shared/Rooster.h"

using namespace platform;
using namespace sys;

DEFINE_FORM(frmVeldom05, frmVeldom05Form)

namespace {
// Design layout, twips.
constexpr int Marge = 120;
constexpr int KnopBreedte = 1215;
constexpr int KnopHoogte = 375;
constexpr int RegelHoogte = 315;
constexpr int LijstBreedte = 3000;
// Each of the three list frames is this tall; three of them plus two margins give the full height
// that the grid column and the group frame share.
constexpr int LijstFrameHoogte = 2460;
constexpr int GridBreedte = 5400;
constexpr int GroepBreedte = 4200;

// These folders are relative to programPath; ZetWijzigDoel also stores one of them as the rename
// box's tag.
const QString NamenMap = QStringLiteral("namen");
const QString GroepenMap = QStringLiteral("groepen");
const QString ResultatenMap = QStringLiteral("resultaten");

// Builds the caption of sort box Index from text 118 when descending or 117 when ascending. Box 0
// keeps the translation's own access key, box 1 takes the first "l", and box 2 takes a letter
// inside "laag" or "low".
QString SorteerKop(int Index, bool aflopend) {
    const QString kop = TaalTekst(aflopend ? 118 : 117);
    if (Index == 0) return kop;
    // The other boxes on the "l" of "laag" / "low" and the "g" of "laag" /
    // "w" of "low"; a caption without the part has no key.
    const QString kaal = platform::StripAccessKeys(kop);
    if (Index == 1) return platform::WithAccessKey(kaal, QStringLiteral("l"));
    const QString laag = platform::WithAccessKey(kaal, QStringLiteral("laag"), 3);
    // An unchanged result means the caption holds no "laag", so "low" is tried next; if neither is
    // found, the caption keeps no key at all.
    return laag != kaal ? laag : platform::WithAccessKey(kaal, QStringLiteral("low"), 2);
}

}  // namespace

// Wires each control's event to its handler; the three sort boxes share one handler and pass it
// their index.
frmVeldom05Form::frmVeldom05Form() : Form("frmVeldom05") {
    SetKeyPreview(true);
    SetBorderStyle(vbSizable);
    lstNamenBestand.OnClick([this] { lstNamenBestand_Click(); });
    lstGroepBestand.OnClick([this] { lstGroepBestand_Click(); });
    lstWedstrijd.OnClick([this] { lstWedstrijd_Click(); });
    chkSorteer0.OnClick([this] { chkSorteer_Click(0); });
    chkSorteer1.OnClick([this] { chkSorteer_Click(1); });
    chkSorteer2.OnClick([this] { chkSorteer_Click(2); });
    cmdWisNamen.OnClick([this] { cmdWisNamen_Click(); });
    cmdWisGroep.OnClick([this] { cmdWisGroep_Click(); });
    cmdWisWedstrijd.OnClick([this] { cmdWisWedstrijd_Click(); });
    msfgResultaat.OnClick([this] { msfgResultaat_Click(); });
    cmdToevoegen.OnClick([this] { cmdToevoegen_Click(); });
    lstMaakGroep.OnClick([this] { lstMaakGroep_Click(); });
    // Choosing a pair takes it out of the group: the keys only move the
    // highlight through the pairs, and Space chooses.
    lstMaakGroep.SetKeysOnlyHighlight(true);
    cmdOpslaan.OnClick([this] { cmdOpslaan_Click(); });
    cmdOK.OnClick([this] { cmdOK_Click(); });
    // KeyAscii is passed by reference so the handler can swallow a key by setting it to zero.
    txtWijzig.OnKeyPress([this](int& KeyAscii) { txtWijzig_KeyPress(KeyAscii); });
    cmdTerug.OnClick([this] { cmdTerug_Click(); });
}

// ---------------------------------------------------------------------------
// Opening, activation, closing

void frmVeldom05Form::Form_Load() {
    // Sets the translated captions, builds the grid and the fixed layout, then disables everything
    // that needs an opened file. Only after that does it fill the three lists.
    SetCaption(TaalTekst(61));
    // This is true for every language except number 11, and it only chooses access keys.
    const bool nl = TaalNummer != 11;

    cmdTerug.SetCaption("&" + TaalTekst(42));
    fraNamenBestand.SetCaption(TaalTekst(51));
    fraGroepBestand.SetCaption(TaalTekst(62));
    fraMaakGroep.SetCaption(TaalTekst(60));
    fraWedstrijd.SetCaption(TaalTekst(152));
    cmdOpslaan.SetCaption(TaalTekst(25));
    // In Dutch the key goes on the "v" of text 57; in other languages it goes on the first letter.
    cmdToevoegen.SetCaption(nl ? platform::WithAccessKey(TaalTekst(57), QLatin1Char('v')) : "&" + TaalTekst(57));
    cmdWisNamen.SetCaption("&" + TaalTekst(37));
    // All three delete buttons use text 37, so each one needs its own access key: the names button
    // uses the first letter, the group button "i" or "e", and the match button "ss" or "t".
    cmdWisGroep.SetCaption(platform::WithAccessKey(TaalTekst(37), nl ? QStringLiteral("i") : QStringLiteral("e")));
    // In English not on the "l": that is a sort box's key.
    cmdWisWedstrijd.SetCaption(platform::WithAccessKey(TaalTekst(37), nl ? QStringLiteral("ss") : QStringLiteral("t")));
    lblWijzig.SetCaption(TaalTekst(170) + ": ");
    cmdOK.SetCaption(TaalTekst(182));
    chkSorteer0.SetCaption(SorteerKop(0, false));
    chkSorteer1.SetCaption(SorteerKop(1, false));
    chkSorteer2.SetCaption(SorteerKop(2, false));

    // The names grid: number, name, address under one fixed header row.
    msfgResultaat.SetFixedCols(0);
    // The grid has a header row and one data row. The code below relies on row 1 always existing,
    // left empty when there are no players.
    msfgResultaat.SetCols(3);
    msfgResultaat.SetRows(2);
    msfgResultaat.SetFixedRows(1);
    msfgResultaat.SetTextMatrix(0, 0, TaalTekst(53));
    msfgResultaat.SetTextMatrix(0, 1, TaalTekst(54));
    msfgResultaat.SetTextMatrix(0, 2, TaalTekst(55));
    PasKolomBreedteAan(msfgResultaat);
    msfgResultaat.SetVisible(true);

    // Layout: the three lists on the left, the grid and the pair being
    // composed in the middle, the group on the right, rename and Back below.
    for (auto [fra, lst, chk, knop] :
         {std::tuple{&fraNamenBestand, &lstNamenBestand, &chkSorteer0, &cmdWisNamen},
          std::tuple{&fraGroepBestand, &lstGroepBestand, &chkSorteer1, &cmdWisGroep},
          std::tuple{&fraWedstrijd, &lstWedstrijd, &chkSorteer2, &cmdWisWedstrijd}}) {
        // The frame's index stacks the frames: tops at 120, 120+2460+120=2700 and 5280 twips.
        const int i = fra == &fraNamenBestand ? 0 : fra == &fraGroepBestand ? 1 : 2;
        fra->Move(Marge, Marge + i * (LijstFrameHoogte + Marge), LijstBreedte, LijstFrameHoogte);
        // 2460-300-375-240-315 = 1230 twips of list, which leaves room underneath for the sort box
        // and the delete button.
        const int lijstHoogte = LijstFrameHoogte - 300 - KnopHoogte - 2 * Marge - RegelHoogte;
        lst->Move(Marge, 300, LijstBreedte - 2 * Marge, lijstHoogte);
        // Inside the frame this is 300+1230+60 = 1590, where the sort box starts.
        const int onder = lst->Top() + lijstHoogte + Marge / 2;
        chk->Move(Marge, onder, LijstBreedte - 2 * Marge, RegelHoogte);
        // The delete button is right-aligned: left = 3000-120-1215 = 1665.
        knop->Move(LijstBreedte - Marge - KnopBreedte, onder + RegelHoogte + Marge / 2, KnopBreedte, KnopHoogte);
    }
    // midden = 3000+240 = 3240, the left edge of the grid column.
    const int midden = LijstBreedte + 2 * Marge;
    // totaalHoogte = 3*2460+2*120 = 7620.
    const int totaalHoogte = 3 * LijstFrameHoogte + 2 * Marge;
    // The pair block is two label rows of 375 plus the Add button and two margins: 750+375+240 =
    // 1365.
    const int paarHoogte = 2 * (RegelHoogte + 60) + KnopHoogte + 2 * Marge;
    // The grid gets 7620-1365-90 = 6165 twips of height, starting at 210.
    msfgResultaat.Move(midden, Marge + 90, GridBreedte, totaalHoogte - paarHoogte - 90);
    int top = msfgResultaat.Top() + msfgResultaat.Height() + Marge;
    int windBreedte = 0;
    // Each seat label is auto-sized with both of its possible captions (texts 2/1 and 4/3), so the
    // widest caption sets one shared width. The name boxes then line up whatever PasZitplaatsenAan
    // shows.
    for (int i = 0; i < 2; ++i) {
        lblWind[i].SetAutoSize(true);
        lblWind[i].SetCaption(TaalTekst(i == 0 ? 2 : 4) + ":");
        windBreedte = std::max(windBreedte, lblWind[i].Width());
        lblWind[i].SetCaption(TaalTekst(i == 0 ? 1 : 3) + ":");
        windBreedte = std::max(windBreedte, lblWind[i].Width());
    }
    for (int i = 0; i < 2; ++i) {
        lblWind[i].SetAutoSize(false);
        // The labels go back to a fixed size, and the name boxes start past the shared width.
        lblWind[i].Move(midden, top + i * (RegelHoogte + 60) + 45, windBreedte + 60, RegelHoogte - 45);
        lblNaam[i].Move(midden + windBreedte + 120, top + i * (RegelHoogte + 60),
                        GridBreedte - windBreedte - 120, RegelHoogte);
        lblNaam[i].SetBorderStyle(1);
        lblNaam[i].SetCaption("");
        // The hidden twins hold "name|address" for each label; cmdToevoegen joins them.
        lblSchaduwNaam[i].SetVisible(false);
        lblSchaduwNaam[i].SetCaption("");
    }
    // Add sits under the two label rows, aligned with the grid's right edge.
    top += 2 * (RegelHoogte + 60);
    cmdToevoegen.Move(midden + GridBreedte - KnopBreedte, top, KnopBreedte, KnopHoogte);

    // rechts = 3240+5400+120 = 8760, the left edge of the group frame.
    const int rechts = midden + GridBreedte + Marge;
    fraMaakGroep.Move(rechts, Marge, GroepBreedte, totaalHoogte);
    lstMaakGroep.Move(Marge, 300, GroepBreedte - 2 * Marge, totaalHoogte - 300 - KnopHoogte - 3 * Marge);
    // The hidden twin list holds one pair line per visible group entry, in the same order.
    lstSchaduwMaakGroep.SetVisible(false);
    cmdOpslaan.Move(GroepBreedte - Marge - KnopBreedte, totaalHoogte - KnopHoogte - Marge, KnopBreedte,
                    KnopHoogte);

    // onder = 120+7620+120 = 7860, the top of the rename row and of Back.
    const int onder = Marge + totaalHoogte + Marge;
    lblWijzig.SetAutoSize(true);
    lblWijzig.Move(Marge, onder + (KnopHoogte - lblWijzig.Height()) / 2);
    txtWijzig.Move(lblWijzig.Left() + lblWijzig.Width() + 30, onder + (KnopHoogte - RegelHoogte) / 2, 3600,
                   RegelHoogte);
    cmdOK.Move(txtWijzig.Left() + txtWijzig.Width() + Marge, onder, KnopBreedte, KnopHoogte);
    const int binnenBreedte = rechts + GroepBreedte + Marge;
    cmdTerug.Move(binnenBreedte - Marge - KnopBreedte, onder, KnopBreedte, KnopHoogte);
    const int binnenHoogte = onder + KnopHoogte + Marge;
    // The window's outer size is the client size plus the border difference between Width and
    // ScaleWidth.
    Move(0, 0, binnenBreedte + (Width() - ScaleWidth()), binnenHoogte + (Height() - ScaleHeight()));
    Centreer();
    // cmdFocus is placed beyond the screen's width; ZetFocus(cmdFocus) is used throughout to park
    // the focus there.
    cmdFocus.Move(Screen().Width() + 10, 0, 100, 100);

    // These stay off until a file is opened. The group and match frames are enabled by
    // lstNamenBestand_Click, so a names file is needed first.
    for (Control* c : std::initializer_list<Control*>{&cmdToevoegen, &cmdOpslaan, &cmdWisNamen, &cmdWisGroep,
                                                      &cmdWisWedstrijd, &cmdOK, &txtWijzig, &fraGroepBestand,
                                                      &fraWedstrijd})
        c->SetEnabled(false);

    // The keys "0", "1" and "2" are the ones chkSorteer_Click writes. They are read before the
    // lists are filled, so each fill uses the stored direction.
    LeesSorteer(*this, chkSorteer0, "0");
    LeesSorteer(*this, chkSorteer1, "1");
    LeesSorteer(*this, chkSorteer2, "2");
    VulNamenBestanden();
    VulGroepBestanden();
    VulWedstrijden();
    BewaarPosities(*this);
}

void frmVeldom05Form::Form_Activate() {
    HerstelScherm(*this);
    // AanroepScherm is set to 5 by cmdOpslaan_Click before the save dialog opens. On the next
    // activation the group and match lists are refilled so a new file or folder shows up.
    // Resetting it to 1 keeps later activations from refilling.
    if (AanroepScherm == 5) {
        // Back from the Save-as dialog. Nothing written (cancelled, or No
        // to overwriting): the group can still be saved.
        if (!bewaard_) cmdOpslaan.SetEnabled(groep::GroepOpslaanMogelijk(lstMaakGroep.ListCount()));
        VulGroepBestanden();
        VulWedstrijden();
        AanroepScherm = 1;
    }
    ZetFocus(*this, cmdFocus);
}

void frmVeldom05Form::Centreer() {
    Move((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2);
}

void frmVeldom05Form::Form_Resize() {
    // Minimised and maximised states are left alone; only a normal window is centred and rescaled.
    if (WindowState() != vbNormal) return;
    Centreer();
    SchaalScherm(*this);
}

void frmVeldom05Form::Form_KeyUp(int& KeyCode, int Shift) {
    (void)Shift;
    // Escape acts like Back and unloads the form.
    if (KeyCode == vbKeyEscape) cmdTerug_Click();
}

void frmVeldom05Form::cmdTerug_Click() { Unload(*this); }

void frmVeldom05Form::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)Cancel;
    (void)UnloadMode;
    // Cancel is never set, so closing always goes ahead once the window size is stored.
    BewaarSchermGrootte(*this);
}

// Shows an OK-only message with the given icon style, titled with the form's caption.
void frmVeldom05Form::Meld(const QString& tekst, int stijl) { MsgBox(tekst, vbOKOnly | stijl, Caption()); }

// Text number tekst has each '~' replaced by naam. No is the default button, and only Yes returns
// true.
bool frmVeldom05Form::Vraag(int tekst, const QString& naam) {
    QString vraag = TaalTekst(tekst);
    vraag.replace(QLatin1Char('~'), naam);
    return MsgBox(MetRegels(vraag), vbYesNo | vbQuestion | vbDefaultButton2, Caption()) == vbYes;
}

// ---------------------------------------------------------------------------
// The lists of files

void frmVeldom05Form::VulNamenBestanden() {
    // The folder is created when missing. The list is filled with .txt files in the stored sort
    // order, and namenBestanden_ keeps the items in list order so a ListIndex indexes it. Delete
    // stays off until an item is clicked.
    QString map = programPath(NamenMap);
    MaakMappen(map);
    namenBestanden_ = VulMapLijst(lstNamenBestand, map, ".txt", SorteerAflopend(chkSorteer0.Value()));
    fraNamenBestand.SetCaption(LijstKop(TaalTekst(51), lstNamenBestand.ListCount()));
    cmdWisNamen.SetEnabled(false);
}

void frmVeldom05Form::VulGroepBestanden() {
    QString map = programPath(GroepenMap);
    MaakMappen(map);
    // groepBestanden_ is parallel to the list, and the frame caption carries the count.
    groepBestanden_ = VulMapLijst(lstGroepBestand, map, ".txt", SorteerAflopend(chkSorteer1.Value()));
    fraGroepBestand.SetCaption(LijstKop(TaalTekst(62), lstGroepBestand.ListCount()));
    cmdWisGroep.SetEnabled(false);
}

void frmVeldom05Form::VulWedstrijden() {
    QString map = programPath(ResultatenMap);
    MaakMappen(map);
    // Matches are listed with an empty extension filter; wedstrijden_ items give each match's name
    // by index.
    wedstrijden_ = VulMapLijst(lstWedstrijd, map, QString(), SorteerAflopend(chkSorteer2.Value()));
    fraWedstrijd.SetCaption(LijstKop(TaalTekst(152), lstWedstrijd.ListCount()));
    cmdWisWedstrijd.SetEnabled(false);
}

// Parks the focus, then refills the list that belongs to Index. The caption is rebuilt for the
// box's new direction and the state is stored under the index.
void frmVeldom05Form::chkSorteer_Click(int Index) {
    ZetFocus(*this, cmdFocus);
    if (Index == 0) VulNamenBestanden();
    if (Index == 1) VulGroepBestanden();
    if (Index == 2) VulWedstrijden();
    chkSorteer(Index).SetCaption(SorteerKop(Index, SorteerAflopend(chkSorteer(Index).Value())));
    BewaarSorteer(*this, chkSorteer(Index), QString::number(Index));
}

// ---------------------------------------------------------------------------
// Names file and grid

void frmVeldom05Form::MaakGridLeeg() {
    // Shrinking to one row drops every data row; growing back to two leaves one fresh empty data
    // row. The grid is left hidden for the caller to show again.
    msfgResultaat.SetVisible(false);
    msfgResultaat.SetRows(1);
    msfgResultaat.SetRows(2);
}

void frmVeldom05Form::lstNamenBestand_Click() {
    const int i = lstNamenBestand.ListIndex();
    // The index is checked against the item vector as well as being non-negative, since the
    // vector, not the list, is read.
    if (i < 0 || i >= namenBestanden_.size()) return;
    const MapItem item = namenBestanden_[i];
    const QString pad = programPath(NamenMap + "/" + item.naam);
    QStringList regels;
    QString fout;
    // Reading stops at NamenBestandMax lines. On failure, text 335 gets the file name for '~' and
    // the error for '#', and the list is refilled.
    if (!readTextLines(pad, regels, &fout, NamenBestandMax)) {
        Meld(MetRegels(TaalTekst(335)).replace('~', item.naam).replace('#', fout), vbExclamation);
        VulNamenBestanden();
        ZetFocus(*this, cmdFocus);
        return;
    }
    // After a good read, the other selections, the composed pairs and the grid are cleared before
    // the new players go in.
    cmdWisNamen.SetEnabled(true);
    lstGroepBestand.SetListIndex(-1);
    lstWedstrijd.SetListIndex(-1);
    cmdWisGroep.SetEnabled(false);
    cmdWisWedstrijd.SetEnabled(false);
    MaakParenLeeg();
    MaakGridLeeg();
    namenBestand_ = item.naam;
    lstNamenBestand.SetTag(item.naam);
    const QVector<NaamRegel> rijen = LeesNamenRegels(regels);
    QVector<NaamRegel> spelers;
    // Rows with a blank name are dropped. The grid gets 1 + max(1, players) rows, so 5 players
    // give 6 rows and an empty file keeps its single empty row.
    for (const NaamRegel& r : rijen)
        if (!r.naam.trimmed().isEmpty()) spelers << r;
    msfgResultaat.SetRows(1 + std::max<int>(1, int(spelers.size())));
    for (int r = 0; r < spelers.size(); ++r) {
        msfgResultaat.SetTextMatrix(r + 1, 0, spelers[r].nummer);
        msfgResultaat.SetTextMatrix(r + 1, 1, spelers[r].naam.trimmed());
        msfgResultaat.SetTextMatrix(r + 1, 2, spelers[r].adres.trimmed());
        msfgResultaat.SetRow(r + 1);
        msfgResultaat.SetCol(0);
        msfgResultaat.SetCellAlignment(flexAlignCenterCenter);
    }
    // The rename target becomes this names file: kind 0, its display name and its file name.
    ZetWijzigDoel(0, item.toon, item.naam);
    PasKolomBreedteAan(msfgResultaat);
    msfgResultaat.SetEnabled(true);
    msfgResultaat.SetVisible(true);
    // With players loaded, a group or a match can now be opened.
    fraGroepBestand.SetEnabled(true);
    fraWedstrijd.SetEnabled(true);
    PasZitplaatsenAan();
    ZetFocus(*this, cmdFocus);
}

void frmVeldom05Form::OpenNamenOpnieuw() {
    // Does nothing when no names file has been opened, or when the opened file is no longer
    // listed.
    if (namenBestand_.isEmpty()) return;
    for (int i = 0; i < namenBestanden_.size(); ++i) {
        if (namenBestanden_[i].naam != namenBestand_) continue;
        // Going through -1 makes selecting i a change even when i was already selected. This
        // re-reads the names file and restores the full grid.
        lstNamenBestand.SetListIndex(-1);
        lstNamenBestand.SetListIndex(i);
        return;
    }
}

void frmVeldom05Form::msfgResultaat_Click() {
    // Only data rows with a name count; the header and the empty row are ignored.
    if (!msfgResultaat.Enabled()) return;
    const int r = msfgResultaat.Row();
    if (r < msfgResultaat.FixedRows() || r >= msfgResultaat.Rows()) return;
    const QString naam = msfgResultaat.TextMatrix(r, 1);
    if (naam.trimmed().isEmpty()) return;  // the empty row of an empty grid
    if (!NaamBruikbaarInPaar(naam)) {
        // Names files written elsewhere may hold the separators of a pair
        // line or of the overview: such a player stays in the grid.
        Meld(MetRegels(TaalTekst(316)).replace('~', naam.trimmed()).replace('#', TaalTekst(310)), vbInformation);
        ZetFocus(*this, cmdFocus);
        return;
    }
    // The name goes to the first empty pair label. With both labels full, the click only moves the
    // focus to Add.
    int k = -1;
    if (lblNaam[0].Caption().isEmpty())
        k = 0;
    else if (lblNaam[1].Caption().isEmpty())
        k = 1;
    if (k < 0) {
        ZetFocus(*this, cmdToevoegen);
        return;
    }
    lblNaam[k].SetCaption(naam);
    // The twin keeps "name|address" for building the pair line when Add is clicked.
    lblSchaduwNaam[k].SetCaption(naam + "|" + msfgResultaat.TextMatrix(r, 2));
    msfgResultaat.SetVisible(false);
    // The last player is blanked instead of removed, so row 1 always exists.
    if (msfgResultaat.Rows() > 2) {
        msfgResultaat.RemoveRow(r);
    } else {
        for (int c = 0; c < msfgResultaat.Cols(); ++c) msfgResultaat.SetTextMatrix(1, c, "");
    }
    NummerRijen(msfgResultaat);
    // An emptied grid shows no number in its single row.
    if (msfgResultaat.TextMatrix(1, 1).isEmpty()) msfgResultaat.SetTextMatrix(1, 0, "");
    msfgResultaat.SetVisible(true);
    PasZitplaatsenAan();
    if (cmdToevoegen.Enabled())
        ZetFocus(*this, cmdToevoegen);
    else
        ZetFocus(*this, cmdFocus);
}

// Searches from the bottom and removes only the first row found, so a name held twice needs two
// calls. A name that is not in the grid changes nothing.
void frmVeldom05Form::NeemUitGrid(const QString& naam) {
    const QString gezocht = naam.trimmed();
    // Rows above one are kept as rows; the last player's row is blanked the same way
    // msfgResultaat_Click does.
    for (int r = msfgResultaat.Rows() - 1; r >= 1; --r) {
        if (msfgResultaat.TextMatrix(r, 1).trimmed() != gezocht) continue;
        if (msfgResultaat.Rows() > 2)
            msfgResultaat.RemoveRow(r);
        else
            for (int c = 0; c < msfgResultaat.Cols(); ++c) msfgResultaat.SetTextMatrix(1, c, "");
        return;
    }
}

// ---------------------------------------------------------------------------
// The composed group

QVector<groep::Paar> frmVeldom05Form::Paren() const {
    // Each hidden pair line is parsed; a line that does not parse is skipped, so the result can be
    // shorter than the visible list.
    QVector<groep::Paar> paren;
    for (const QString& regel : lstSchaduwMaakGroep.Items()) {
        groep::Paar p;
        if (groep::LeesPaarRegel(regel, p)) paren << p;
    }
    return paren;
}

void frmVeldom05Form::MaakParenLeeg() {
    // Clears both lists together so they stay aligned, then updates the frame count and the seats.
    lstMaakGroep.Clear();
    lstSchaduwMaakGroep.Clear();
    ZetGroepKop();
    PasZitplaatsenAan();
}

void frmVeldom05Form::ZetParen(const QVector<groep::Paar>& paren) {
    lstMaakGroep.Clear();
    lstSchaduwMaakGroep.Clear();
    // Both lists are rebuilt numbered from 1, so after a removal the remaining pairs are
    // renumbered in step.
    for (int i = 0; i < paren.size(); ++i) {
        lstMaakGroep.AddItem(groep::PaarTekst(i + 1, paren[i]));
        lstSchaduwMaakGroep.AddItem(groep::PaarRegel(i + 1, paren[i]));
    }
    ZetGroepKop();
    PasZitplaatsenAan();
}

void frmVeldom05Form::ZetGroepKop() { fraMaakGroep.SetCaption(LijstKop(TaalTekst(60), lstMaakGroep.ListCount())); }

void frmVeldom05Form::PasZitplaatsenAan() {
    // The seat captions follow the pair count through VolgendePaarNoordZuid: texts 1 and 3 for one
    // seating, 2 and 4 for the other. At kMaxParen the grid is disabled here, but it is not
    // re-enabled below that count.
    const int aantal = lstMaakGroep.ListCount();
    const bool nz = groep::VolgendePaarNoordZuid(aantal);
    lblWind[0].SetCaption(TaalTekst(nz ? 1 : 2) + ":");
    lblWind[1].SetCaption(TaalTekst(nz ? 3 : 4) + ":");
    cmdOpslaan.SetEnabled(groep::GroepOpslaanMogelijk(aantal));
    // A pair waiting in the labels stays addable while there is room.
    const bool beide = !lblNaam[0].Caption().isEmpty() && !lblNaam[1].Caption().isEmpty();
    cmdToevoegen.SetEnabled(beide && aantal < groep::kMaxParen);
    if (aantal >= groep::kMaxParen) msfgResultaat.SetEnabled(false);
}

void frmVeldom05Form::cmdToevoegen_Click() {
    // Without two names or with a full group, nothing is added; only the buttons and seats are
    // refreshed.
    const int aantal = lstMaakGroep.ListCount();
    if (aantal >= groep::kMaxParen || lblNaam[0].Caption().isEmpty() || lblNaam[1].Caption().isEmpty()) {
        PasZitplaatsenAan();
        return;
    }
    groep::Paar p;
    // The two twins are joined as "name|address - name|address" and parsed into a pair; the parse
    // result is not checked.
    groep::LeesPaarRegel(lblSchaduwNaam[0].Caption() + " - " + lblSchaduwNaam[1].Caption(), p);
    // The new pair is numbered one past the current count in both lists.
    lstMaakGroep.AddItem(groep::PaarTekst(aantal + 1, p));
    lstSchaduwMaakGroep.AddItem(groep::PaarRegel(aantal + 1, p));
    for (int i = 0; i < 2; ++i) {
        lblNaam[i].SetCaption("");
        lblSchaduwNaam[i].SetCaption("");
    }
    PasZitplaatsenAan();
    ZetGroepKop();
    // Reaching kMaxParen locks the grid and shows text 132.
    if (lstMaakGroep.ListCount() >= groep::kMaxParen) {
        msfgResultaat.SetEnabled(false);
        Meld(TaalTekst(132), vbInformation);
    }
    ZetFocus(*this, cmdFocus);
}

void frmVeldom05Form::lstMaakGroep_Click() {
    // The index must also exist in the twin list, since that is the list that gets parsed.
    const int i = lstMaakGroep.ListIndex();
    if (i < 0 || i >= lstSchaduwMaakGroep.ListCount()) return;
    // The results of a match belong to its pair numbers: a stored pair
    // dropped would renumber the pairs after it and hand them other players'
    // results. A pair added since the match was opened may go again.
    QVector<groep::Paar> paren = Paren();
    // Also guards against a twin line that did not parse, which makes Paren() shorter than the
    // visible list.
    if (i >= paren.size()) return;
    const groep::Paar weg = paren.takeAt(i);
    // The results check applies only while a match is selected in the match list.
    const int w = lstWedstrijd.ListIndex();
    if (w >= 0 && w < wedstrijden_.size() && !groep::ParenBehoudenUitslagen(wedstrijden_[w].naam, paren)) {
        lstMaakGroep.SetListIndex(-1);
        Meld(MetRegels(TaalTekst(313)).replace('~', wedstrijden_[w].naam), vbInformation);
        ZetFocus(*this, cmdFocus);
        return;
    }
    msfgResultaat.SetVisible(false);
    // An empty grid has one empty data row: it takes the first player.
    int r = msfgResultaat.Rows();
    if (r == 2 && msfgResultaat.TextMatrix(1, 1).trimmed().isEmpty()) r = 1;
    msfgResultaat.SetRows(r + 2);
    msfgResultaat.SetTextMatrix(r, 1, weg.eerste.naam);
    msfgResultaat.SetTextMatrix(r, 2, weg.eerste.adres);
    msfgResultaat.SetTextMatrix(r + 1, 1, weg.tweede.naam);
    msfgResultaat.SetTextMatrix(r + 1, 2, weg.tweede.adres);
    if (r + 2 < msfgResultaat.Rows()) msfgResultaat.SetRows(r + 2);
    // The returned players are sorted by name and the number column is rewritten.
    msfgResultaat.SortRows(1, NaamVoor);
    PasKolomBreedteAan(msfgResultaat);
    NummerRijen(msfgResultaat);
    msfgResultaat.SetVisible(true);
    // Rebuilds the group from the remaining pairs, which renumbers them.
    ZetParen(paren);
    ZetFocus(*this, cmdFocus);
}

void frmVeldom05Form::cmdOpslaan_Click() {
    // The save goes ahead only when GroepOpslaanMogelijk accepts the current pair count.
    if (!groep::GroepOpslaanMogelijk(lstMaakGroep.ListCount())) return;
    // Form_Activate reads this when the dialog closes. bewaard_ tells it whether anything was
    // written, and Save stays off while the dialog is open.
    AanroepScherm = 5;
    bewaard_ = false;
    ZetFocus(*this, cmdFocus);
    cmdOpslaan.SetEnabled(false);
    // The composer writes its group file or match folder; a failed write
    // keeps the dialog open.
    OpenBewaarDialoog(*this, [](frmVeldom02Form&, const QString& naam) {
        // If this form was unloaded meanwhile, true is returned so the dialog closes; otherwise
        // the dialog stays open while BewaarOnderNaam returns false.
        return !frmVeldom05_IsLoaded() || frmVeldom05().BewaarOnderNaam(naam);
    });
}

bool frmVeldom05Form::BewaarOnderNaam(const QString& naam) {
    // Returns false to keep the dialog open after a fixable problem. It returns true when saving
    // has ended, written or not; only a write sets bewaard_.
    const QVector<groep::Paar> paren = Paren();
    QString fout;
    // A group or match name travels into other files and the sibling
    // program: it is taken as it is or not at all.
    if (lstWedstrijd.ListIndex() < 0) {
        if (const QString bezwaar = OpslaanBezwaar(naam); !bezwaar.isEmpty()) {
            Meld(bezwaar, vbInformation);
            return false;
        }
        // A group file.
        if (BestandBestaat(groep::GroepPad(naam)) != -1 && !Vraag(46, naam + ".txt")) return true;
        if (!groep::SchrijfGroep(naam, paren, &fout)) {
            Meld(MetRegels(uitslag::SchrijfMelding(naam + ".txt", fout)), vbExclamation);
            return false;
        }
        // On success the name is kept in NieuweNaam and bewaard_ marks the save as done.
        NieuweNaam = naam;
        bewaard_ = true;
        return true;
    }
    // A match folder, named by the rule every window that names a match
    // applies.
    if (const uitslag::WedstrijdNaamFout f = uitslag::ToetsWedstrijdNaam(naam);
        f != uitslag::WedstrijdNaamFout::Geen) {
        Meld(uitslag::WedstrijdNaamMelding(f, naam), vbInformation);
        return false;
    }
    // Every player of every pair must pass NaamBruikbaarInPaar; the first one that fails is named
    // in text 316 and the dialog stays open.
    for (const groep::Paar& p : paren) {
        for (const QString& speler : {p.eerste.naam, p.tweede.naam}) {
            if (NaamBruikbaarInPaar(speler)) continue;
            Meld(MetRegels(TaalTekst(316)).replace('~', speler).replace('#', TaalTekst(310)), vbInformation);
            return false;
        }
    }
    // A match folder without any file of the match yet is new.
    const bool bestaat = !groep::EigenWedstrijdBestanden(naam).isEmpty();
    if (bestaat && !Vraag(46, naam)) return true;
    uitslag::LeesUitkomst onleesbaar;
    // Before overwriting, HerbewarenVeilig checks the existing files. On failure, text 314 names
    // the match, the file and the read message, and the dialog closes with nothing written.
    if (bestaat && !groep::HerbewarenVeilig(naam, onleesbaar)) {
        Meld(MetRegels(TaalTekst(314).replace('~', naam).replace('#', onleesbaar.bestand).replace(
                 '$', uitslag::LeesMelding(onleesbaar))),
             vbExclamation);
        return true;
    }
    // Rewriting must not move any stored pair, or its results would belong to other players.
    if (bestaat && !groep::ParenBehoudenUitslagen(naam, paren)) {
        Meld(MetRegels(TaalTekst(313)).replace('~', naam), vbInformation);
        return true;
    }
    // The default number of games comes from the ini file, section "Standaard", key "Spellen". It
    // must lie between 1 and kMaxSpellen, unless an existing match's own count can be read.
    LeesIni("Standaard", "Spellen", IniBestand);
    const int spellen = IniWaarde.trimmed().toInt();
    int bestaandAantal = 0;
    const bool heeftAantal = bestaat && uitslag::LeesSpellenAantal(naam, bestaandAantal).Gelukt();
    if (!heeftAantal && (spellen < 1 || spellen > uitslag::kMaxSpellen)) {
        Meld(TaalTekst(367), vbExclamation);
        return false;
    }
    if (!groep::BewaarWedstrijd(naam, paren, spellen, &fout)) {
        Meld(MetRegels(uitslag::SchrijfMelding(naam, fout)), vbExclamation);
        return false;
    }
    NieuweNaam = naam;
    bewaard_ = true;
    return true;
}

// ---------------------------------------------------------------------------
// Opening a group or a match

void frmVeldom05Form::MeldParenLeesFout(const QString& bestand, const QString& fout, int slechteRegel) {
    // Reports a pairs file that could not be read, with its file name, the error and the bad line.
    Meld(groep::ParenLeesMelding(bestand, fout, slechteRegel), vbExclamation);
}

void frmVeldom05Form::lstGroepBestand_Click() {
    // ToonGeopendeParen sets BezigMetLaden while it re-selects this item, so that re-selection is
    // ignored here.
    if (BezigMetLaden) return;  // the group's own item selected again below
    const int i = lstGroepBestand.ListIndex();
    if (i < 0 || i >= groepBestanden_.size()) return;
    const MapItem item = groepBestanden_[i];
    // The display name item.toon is the group name that gets read; item.naam is the file name used
    // in messages and for renaming.
    const QString naam = item.toon;
    QVector<groep::Paar> paren;
    QString fout;
    int slechteRegel = 0;
    if (!groep::LeesGroep(naam, paren, &fout, &slechteRegel)) {
        MeldParenLeesFout(item.naam, fout, slechteRegel);
        ZetFocus(*this, cmdFocus);
        return;
    }
    // Clearing the match selection makes a later save write a group file.
    cmdWisWedstrijd.SetEnabled(false);
    lstWedstrijd.SetListIndex(-1);
    NieuweNaam = naam;
    cmdWisGroep.SetEnabled(true);
    ToonGeopendeParen(lstGroepBestand, i, paren);
    // A group already at kMaxParen leaves no room, so the grid is locked.
    if (paren.size() >= groep::kMaxParen) msfgResultaat.SetEnabled(false);
    ZetWijzigDoel(1, naam, item.naam);
    msfgResultaat.SetVisible(true);
    ZetFocus(*this, cmdFocus);
}

void frmVeldom05Form::ToonGeopendeParen(ListBox& lijst, int index, const QVector<groep::Paar>& paren) {
    // Pairs or a waiting name mean players are missing from the grid, so the names file is
    // reopened first to restore every player.
    if (lstMaakGroep.ListCount() > 0 || !lblNaam[0].Caption().isEmpty()) {
        OpenNamenOpnieuw();
        // Opening the names file took the selection away: the opened item
        // is selected again without opening it a second time.
        if (lijst.ListIndex() != index) {
            BezigMetLaden = true;
            lijst.SetListIndex(index);
            BezigMetLaden = false;
        }
    }
    // Names waiting in the labels are dropped, not returned to the grid.
    for (int k = 0; k < 2; ++k) {
        lblNaam[k].SetCaption("");
        lblSchaduwNaam[k].SetCaption("");
    }
    msfgResultaat.SetVisible(false);
    // The opened pairs' players leave the grid by name; names the grid does not hold are skipped.
    for (const groep::Paar& p : paren) {
        NeemUitGrid(p.eerste.naam);
        NeemUitGrid(p.tweede.naam);
    }
    NummerRijen(msfgResultaat);
    if (msfgResultaat.TextMatrix(1, 1).isEmpty()) msfgResultaat.SetTextMatrix(1, 0, "");
    ZetParen(paren);
}

void frmVeldom05Form::lstWedstrijd_Click() {
    if (BezigMetLaden) return;  // the match's own item selected again below
    const int i = lstWedstrijd.ListIndex();
    if (i < 0 || i >= wedstrijden_.size()) return;
    const QString naam = wedstrijden_[i].naam;
    // Clearing the group selection makes a later save go into this match.
    lstGroepBestand.SetListIndex(-1);
    cmdWisGroep.SetEnabled(false);
    NieuweNaam = naam;
    cmdWisWedstrijd.SetEnabled(true);
    ZetWijzigDoel(2, naam, naam);
    // The match's pairs file decides whether anything is stored; any BestandBestaat result other
    // than 1 counts as a new match.
    const QString pad = uitslag::LeesPad(uitslag::WedstrijdBestand::Paren, naam);
    if (BestandBestaat(pad) != 1) {
        // A new match: the pairs composed so far can be saved into it.
        PasZitplaatsenAan();
        ZetFocus(*this, cmdFocus);
        return;
    }
    // Stored pairs that cannot be read whole are not shown in part: saved,
    // the pairs after a missing one would take its number and results.
    QVector<groep::Paar> paren;
    QString fout;
    int slechteRegel = 0;
    if (!groep::LeesWedstrijdParen(naam, paren, &fout, &slechteRegel)) {
        MeldParenLeesFout(QFileInfo(pad).fileName(), fout, slechteRegel);
        // The unreadable match is deselected, so a save cannot write into it.
        lstWedstrijd.SetListIndex(-1);
        cmdWisWedstrijd.SetEnabled(false);
        ZetFocus(*this, cmdFocus);
        return;
    }
    ToonGeopendeParen(lstWedstrijd, i, paren);
    msfgResultaat.SetVisible(true);
    ZetFocus(*this, cmdFocus);
}

// ---------------------------------------------------------------------------
// Rename

void frmVeldom05Form::ZetWijzigDoel(int soort, const QString& naam, const QString& bestand) {
    // Kind 0, 1 or 2 (names, group, match) is stored as text in lblWijzig's tag. The shown name
    // goes in cmdOK's tag, the file name in wijzigBestand_ and the folder in txtWijzig's tag.
    lblWijzig.SetTag(QString::number(soort));
    cmdOK.SetTag(naam);
    wijzigBestand_ = bestand;
    txtWijzig.SetText(naam);
    txtWijzig.SetTag(soort == 0 ? NamenMap : soort == 1 ? GroepenMap : ResultatenMap);
    txtWijzig.SetEnabled(true);
    cmdOK.SetEnabled(true);
}

void frmVeldom05Form::txtWijzig_KeyPress(int& KeyAscii) {
    // Return runs OK and is swallowed. Other keys are checked with TikWeigeren against text 85,
    // and a refused key is cancelled with a message.
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        cmdOK_Click();
        return;
    }
    if (bewaarnaam::TikWeigeren(QChar(KeyAscii), TaalTekst(85))) {
        KeyAscii = 0;
        Meld(bewaarnaam::WeigerMelding(TaalTekst(85)), vbInformation);
    }
}

void frmVeldom05Form::cmdOK_Click() {
    const QString soort = lblWijzig.Tag();
    const QString oud = cmdOK.Tag();
    QString nieuw = txtWijzig.Text();
    // Does nothing when no rename target is set.
    if (soort.isEmpty() || oud.isEmpty()) return;
    // A name that is unchanged apart from surrounding spaces only restores the box.
    if (nieuw.trimmed() == oud) {
        txtWijzig.SetText(oud);
        ZetFocus(*this, cmdFocus);
        return;
    }
    // A names file or group is stored in the files' code page; a match
    // name is checked whole by the rename.
    if (const QString bezwaar = soort == "2" ? QString() : OpslaanBezwaar(nieuw); !bezwaar.isEmpty()) {
        Meld(bezwaar, vbInformation);
        ZetFocus(*this, txtWijzig);
        return;
    }
    QString fout;
    groep::NaamFout f;
    // A match is renamed through HernoemWedstrijd, a names or group file through HernoemBestand in
    // its folder; both return the kind of failure.
    if (soort == "2")
        f = groep::HernoemWedstrijd(oud, nieuw, TaalTekst(85), &fout);
    else
        f = groep::HernoemBestand(programPath(soort == "0" ? NamenMap : GroepenMap), wijzigBestand_, nieuw,
                                  TaalTekst(85), &fout);
    switch (f) {
    case groep::NaamFout::Geen: break;
    case groep::NaamFout::BordNaam:
    case groep::NaamFout::TeLang:
    case groep::NaamFout::Tekens:
        // Length and character failures are described through the match-name checker run on the
        // new name.
        Meld(uitslag::WedstrijdNaamMelding(uitslag::ToetsWedstrijdNaam(nieuw), nieuw), vbInformation);
        ZetFocus(*this, txtWijzig);
        return;
    case groep::NaamFout::Ongeldig:
        Meld(bewaarnaam::WeigerMelding(TaalTekst(85)), vbInformation);
        ZetFocus(*this, txtWijzig);
        return;
    case groep::NaamFout::Bestaat:
        Meld(TaalTekst(365).replace('~', nieuw), vbInformation);
        ZetFocus(*this, txtWijzig);
        return;
    case groep::NaamFout::Mislukt:
        // A failed rename puts the old name back in the box.
        Meld(MetRegels(TaalTekst(366)).replace('~', oud).replace('#', fout), vbExclamation);
        txtWijzig.SetText(oud);
        ZetFocus(*this, cmdFocus);
        return;
    }
    const QString oudBestand = wijzigBestand_;
    // The new file name keeps whatever followed the old name. For example, "club.txt" renamed from
    // "club" to "bond" gives "bond.txt". Match names have no such suffix.
    if (soort != "2") wijzigBestand_ = nieuw + wijzigBestand_.mid(oud.size());
    cmdOK.SetTag(nieuw);
    txtWijzig.SetText(nieuw);
    if (soort == "0") {
        // Tracking the rename lets OpenNamenOpnieuw still find the open names file.
        if (namenBestand_ == oudBestand) namenBestand_ = wijzigBestand_;
        VulNamenBestanden();
    } else if (soort == "1") {
        VulGroepBestanden();
    } else {
        if (NieuweNaam == oud) NieuweNaam = nieuw;
        VulWedstrijden();
    }
    ZetFocus(*this, cmdFocus);
}

// ---------------------------------------------------------------------------
// Delete

bool frmVeldom05Form::WisBestand(const QString& pad, const QString& naam) {
    // An empty message from WisLijstBestand means the delete worked; any other message is shown
    // and false is returned.
    const QString melding = WisLijstBestand(pad, naam);
    if (melding.isEmpty()) return true;
    Meld(melding, vbExclamation);
    ZetFocus(*this, cmdFocus);
    return false;
}

void frmVeldom05Form::cmdWisNamen_Click() {
    // After a Yes (text 47) the file is deleted and the list refilled. A deleted names file that
    // was open leaves no players, so the grid, labels and pairs are cleared and groups cannot be
    // opened.
    ZetFocus(*this, cmdFocus);
    const int i = lstNamenBestand.ListIndex();
    if (i < 0 || i >= namenBestanden_.size()) return;
    const MapItem item = namenBestanden_[i];
    if (!Vraag(47, item.naam)) return;
    if (!WisBestand(programPath(NamenMap + "/" + item.naam), item.naam)) return;
    VulNamenBestanden();
    if (namenBestand_ == item.naam) {
        namenBestand_.clear();
        lstNamenBestand.SetTag("");
    }
    lstGroepBestand.SetListIndex(-1);
    cmdWisGroep.SetEnabled(false);
    fraGroepBestand.SetEnabled(false);
    for (int k = 0; k < 2; ++k) {
        lblNaam[k].SetCaption("");
        lblSchaduwNaam[k].SetCaption("");
    }
    MaakParenLeeg();
    MaakGridLeeg();
    PasKolomBreedteAan(msfgResultaat);
    msfgResultaat.SetVisible(true);
    // The rename target is cleared when it was this names file; its tag holds the name without
    // ".txt".
    if (lblWijzig.Tag() == "0" && cmdOK.Tag() + ".txt" == item.naam) {
        cmdOK.SetTag("");
        txtWijzig.SetText("");
        txtWijzig.SetEnabled(false);
        cmdOK.SetEnabled(false);
    }
    ZetFocus(*this, cmdFocus);
}

void frmVeldom05Form::cmdWisGroep_Click() {
    ZetFocus(*this, cmdFocus);
    const int i = lstGroepBestand.ListIndex();
    if (i < 0 || i >= groepBestanden_.size()) return;
    const MapItem item = groepBestanden_[i];
    if (!Vraag(47, item.naam)) return;
    // After deleting the group file, the open names file is reopened to restore the full grid, and
    // the pairs are cleared.
    if (!WisBestand(programPath(GroepenMap + "/" + item.naam), item.naam)) return;
    cmdWisGroep.SetEnabled(false);
    VulGroepBestanden();
    for (int k = 0; k < 2; ++k) {
        lblNaam[k].SetCaption("");
        lblSchaduwNaam[k].SetCaption("");
    }
    OpenNamenOpnieuw();
    MaakParenLeeg();
    // Group rename targets hold the display name, so it is compared with item.toon.
    if (lblWijzig.Tag() == "1" && cmdOK.Tag() == item.toon) {
        cmdOK.SetTag("");
        txtWijzig.SetText("");
        txtWijzig.SetEnabled(false);
        cmdOK.SetEnabled(false);
    }
    ZetFocus(*this, cmdFocus);
}

void frmVeldom05Form::cmdWisWedstrijd_Click() {
    ZetFocus(*this, cmdFocus);
    const int i = lstWedstrijd.ListIndex();
    if (i < 0 || i >= wedstrijden_.size()) return;
    const QString naam = wedstrijden_[i].naam;
    // Text 153 asks first. A failed delete shows text 369, but the list is still refilled and the
    // selection cleared.
    if (!Vraag(153, naam)) return;
    cmdWisWedstrijd.SetEnabled(false);
    if (!groep::WisWedstrijd(naam)) Meld(TaalTekst(369).replace('~', naam), vbExclamation);
    VulWedstrijden();
    lstWedstrijd.SetListIndex(-1);
    // The full grid is restored and the pairs are dropped; the rename target is cleared if it was
    // this match.
    OpenNamenOpnieuw();
    MaakParenLeeg();
    if (lblWijzig.Tag() == "2" && cmdOK.Tag() == naam) {
        cmdOK.SetTag("");
        txtWijzig.SetText("");
        txtWijzig.SetEnabled(false);
        cmdOK.SetEnabled(false);
    }
    ZetFocus(*this, cmdFocus);
}
