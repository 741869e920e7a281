// The Swedish and Danish texts of every caption, hint, list item and grid
// heading, as one table applied row by row in its order (ValjSprak). The
// builders of the tabs take their Swedish captions from it too (Swedish()),
// so that each text is written once.
#pragma once

#include <QString>
#include <array>
#include <string_view>

namespace lang {

// Each row's property tells the code that applies the table which part of the named control to
// set. The consteval lookups below also match on it, so the same control name can appear in
// several rows with different properties, as "Steg" does with a hint and an edit label. Rule rows
// hold no text of their own. Word and Private rows name a text, not a control on a form.
enum class Property {
  // `index` is the page's position in its page control. The five "PageControl1" rows give pages 0
  // to 4 in that order.
  PageCaption,  // caption of tab page `index`
  // These rows leave `index` and `row` at 0. The same caption text may appear under several
  // controls, as the four "sök" radio buttons show.
  Caption,      // caption of a label, check box, radio button or group box
  // This sets the label attached to an edit field, not the field's own caption. For example,
  // {"Steg", kLabel, ...} gives "Steg mm" in Swedish and "Trin (mm)" in Danish.
  EditLabel,    // caption of the label attached to an edit field
  // The hint texts keep their "\r\n" pairs as written, so a hint can span two lines. Some hints
  // are a unit only, such as "ppm" or "kg/m³".
  Hint,         // tool-tip hint
  // `index` is the item's position in the combo box. Some item texts carry a "%1" placeholder that
  // a rule row fills later, for example CO2Kriterium items 1 to 4.
  Item,         // item `index` of a combo box
  // This is the same as Item, but for a radio group. Rewriting an item's text must leave the
  // group's current choice unchanged.
  GroupItem,    // item `index` of a radio group (the chosen item stays)
  // `index` is the column and `row` is the row, and row 0 holds the headings. For example,
  // {"CO2Grid", kCell, 2, 1, "10-12"} is the adults' rate for the first activity, while
  // {"CO2Grid", kCell, 0, 1, ...} is that activity's name.
  Cell,         // cell (`index`, `row`) of a string grid
  // For an edit field, the screen reader says this text before the field's caption. Such rows
  // mainly serve fields whose visible caption is only a unit or a picture.
  Spoken,       // what a screen reader calls the control; for an edit field,
                // what it holds, said before its caption
  Private,      // one of the window's private texts
  // In these rows `index` holds one of the Rule constants below, and both texts are nullptr. The
  // applier has to work out the text from the window's state. Swedish() never returns such a row,
  // because it skips rows with no Swedish text.
  Rule,         // rule `index`, below
  // The `control` field of these rows holds the word's name, and Word() and WordNamed() look it up
  // by that name. Names such as "Fitting.pipe_bend" and "FittingParameter.R_D" carry their prefix
  // in the table, so a lookup must pass the full prefixed name to match.
  Word,         // a text the program writes itself: the record's words and
                // method lines, menus and dialogs beyond the calculators,
                // and the messages about impossible inputs and files
};

// The rows whose text depends on the window's state.
enum Rule {
  // The enum is unscoped so that its constants convert to int and can be stored in
  // Assignment::index. The values start at 1, and each constant appears in exactly one row of
  // kTexts. That row sits after the rows it depends on, because the table is applied in order.
  kSidaLabelByShape = 1,     // SidaLabel: the caption for the chosen shape
  // Label1's caption row comes just before this rule row. Copying the caption into the hint
  // therefore picks up the text of the language just applied.
  kLabel1HintIsCaption = 2,  // Label1's hint: its caption
  // This row follows ComboBox1's three item rows, so the box shows its first item again after its
  // items are rewritten.
  kFirstDuctMaterial = 3,    // ComboBox1 shows item 0
  // Item 5 is the last of the six pipe materials, the own-choice entry ("Eget val" / "Eget valg").
  // The rule follows the six item rows.
  kOwnPipeMaterial = 4,      // RMtrlComboBox shows item 5
  // The two candidate hint texts are the words "DirectionFlowToPower" and "DirectionPowerToFlow",
  // which come right after this rule's row in the table.
  kDirectionHint = 5,        // CalkValRadioGroup's hint by the chosen direction
  // Row 7 of CO2Grid is the own-choice activity, whose name cell (0,7) the table fills. The table
  // gives its two rate cells no text, and this rule empties them instead.
  kOwnCO2RatesEmptied = 6,   // CO2Grid cells (1,7) and (2,7) emptied
  // Items 1 to 4 of CO2Kriterium contain "%1". This rule replaces the placeholder with the figures
  // taken from the calculation's constants.
  kCriterionFigures = 7,     // CO2Kriterium's items get their figures (%1)
  // The table gives RSerie only item 0 ("Ingen serie"). Items 1 to 6 get their text from this rule
  // rather than from rows.
  kPipeSeriesNames = 8,      // RSerie's items 1 to 6: the series' names
  // The table gives RSerieGrid heading cells 0 to 2. Heading 3 and RMaxTryck depend on the chosen
  // pressure-drop unit, so this rule sets them.
  kSeriesHeadingUnit = 9,    // RSerieGrid's heading 3 and RMaxTryck: the pressure-drop unit
  // This is the last rule in the table. It comes after the RVatska items and the EffektVatska
  // rows, so the items it copies are already in the current language.
  kChosenItemsShown = 10,    // EffektVatska takes RVatska's items; the fluid and series
                             // lists show their chosen item
};

// One row of kTexts: which text goes where, in both languages. Every field is a pointer to a
// string literal or a number, which lets the whole table be a constexpr array that the consteval
// lookups can search.
struct Assignment {
  // This is the control's object name for most properties. For Private and Word rows it is the
  // text's own name instead, such as "GRektSidaText" or "RecordProject". It is compared by
  // content, through std::string_view, not by pointer.
  const char* control;
  // This says how `index` and `row` are read and whether the texts are present (absent for Rule).
  Property property;
  // Depending on the property, this is the page, the item, the column or the Rule number, and 0
  // where none applies. It takes part in every Swedish() match, so asking for the wrong index
  // fails the build.
  int index;
  // Only Cell rows use a row other than 0. Swedish() defaults it to 0 for every other property.
  int row;
  // Only Rule rows have nullptr here; every other row has a Swedish text. Swedish() skips rows
  // whose text is nullptr.
  const char* swedish;
  // Word() and WordNamed() replace nullptr with the Swedish pointer. A word they return therefore
  // never has a null Danish text.
  const char* danish;  // nullptr: the same as the Swedish text
};

// These short aliases keep each table row on one or two lines. They are plain constants of the
// scoped enum, so rows still compare through Property.
inline constexpr Property kPage = Property::PageCaption;
inline constexpr Property kCaption = Property::Caption;
// kLabel stands for EditLabel, the label attached to an edit field, not for Caption. Label
// controls such as "Label1" take kCaption.
inline constexpr Property kLabel = Property::EditLabel;
inline constexpr Property kHint = Property::Hint;
inline constexpr Property kItem = Property::Item;
inline constexpr Property kGroupItem = Property::GroupItem;
inline constexpr Property kCell = Property::Cell;
inline constexpr Property kSpoken = Property::Spoken;
inline constexpr Property kPrivate = Property::Private;
// kRule is the Property value, unlike the unscoped enum Rule above, whose constants go in a rule
// row's `index`.
inline constexpr Property kRule = Property::Rule;
// Word() and WordNamed() compare against Property::Word directly. Rows of this kind are only found
// by name, never by control.
inline constexpr Property kWord = Property::Word;

// Every assignment, in the order both languages make them.
inline constexpr std::array kTexts = std::to_array<Assignment>({
    {"PageControl1", kPage, 0, 0, "Kanalberäkning", "Kanalberegning"},
    {"PageControl1", kPage, 1, 0, "Effekt / Flöde", "Effekt / Flow"},
    {"PageControl1", kPage, 2, 0, "KV-beräkning", "KV-beregning"},
    {"PageControl1", kPage, 3, 0, "Rörberäkning", "Rørberegning"},
    {"PageControl1", kPage, 4, 0, "Koldioxid", "Kuldioxid"},
    {"Flow", kHint, 0, 0, "DubbelKlicka för att byta enhet", "DobbelKlik for at ændre enhed"},
    {"CheckBox1", kHint, 0, 0, "sök max flöde för given dimension\r\noch max Pa/m eller hastighet m/s",
     "søg max volumenstrøm for en given\r\n dimension og max Pa/m eller hastighet m/s"},
    {"CheckBox1", kCaption, 0, 0, "Sök", "Søg"},
    {"Sida", kHint, 0, 0,
     "En sida måste anges för rektangulära kanaler eller\r\nange dimension för beräkning av hastighet och "
     "\r\ntryckfall för visad dimension",
     "Der skal angives en side for rektangulær kanal\r\neller dimension for beregning af hastighed og "
     "\r\ntryktab for den viste dimension"},
    {"GRektSidaText", kPrivate, 0, 0, "Sida (mm)", "Side (mm)"},
    {"GCirkSidaText", kPrivate, 0, 0, "Ø Diam (mm)", nullptr},
    {"SidaLabel", kRule, kSidaLabelByShape, 0, nullptr, nullptr},
    {"Steg", kHint, 0, 0, "Minsta sidoförändring för rektangulär kanal",
     "Mindste ændring i kanalmål for rektangulær kanal"},
    {"Steg", kLabel, 0, 0, "Steg mm", "Trin (mm)"},
    {"SpeedButton1", kHint, 0, 0, "ENTER", nullptr},
    {"EnhetRadioGroup", kCaption, 0, 0, "Enhet", "Enhed"},
    {"Label1", kCaption, 0, 0, "Max sidoförh. rekt. kanal", "Max sideforh. rekt. kanal"},
    {"Label1", kRule, kLabel1HintIsCaption, 0, nullptr, nullptr},
    {"CirkRadioButton", kCaption, 0, 0, "Cirk.", nullptr},
    {"SpinEdit1", kHint, 0, 0, "0 = 1:0 inget, \r\n3 = 1:3 största sida 3 gånger större än minsta sida",
     "0 = 1:0 inget, \r\n3 = 1:3 største side 3 ganger større end mindste side"},
    {"Ytrahet", kLabel, 0, 0, "Ytråhet (mm)", "Ruhed (mm)"},
    {"ComboBox1", kItem, 0, 0, "0.025 Fz Stål Veloduct", nullptr},
    {"ComboBox1", kItem, 1, 0, "0.025 Fz Stål Lindab SR", nullptr},
    {"ComboBox1", kItem, 2, 0, "1.000 Betong", "1.000 Beton"},
    {"ComboBox1", kRule, kFirstDuctMaterial, 0, nullptr, nullptr},
    {"GMeddKanalTillIsol", kPrivate, 0, 0, "Kanalsida för liten för isolering", "Kanalside for lille til isolering"},
    {"Isolering", kHint, 0, 0, "Isolertjocklek mm", "Isoleringstykkelse mm"},
    {"CO2Grid", kHint, 0, 0, "Markera aktivitet för barn eller vuxna för beräkning",
     "Angiv aktivitet for børn eller voksen for beregning"},
    {"Label5", kCaption, 0, 0, "CO2 alstring l/h och person", "CO2 afgivelse l/h og person"},
    {"CO2Ute", kLabel, 0, 0, "CO2-ute", "CO2-ude"},
    {"CO2Ute", kHint, 0, 0, "ppm", nullptr},
    {"UteLuft", kLabel, 0, 0, "Uteluft l/s", "Udeluft l/s"},
    {"UteLuft", kHint, 0, 0, "Total friskluftmängd till rummet", "Total lufttilførsel til rummet"},
    {"RumVolym", kLabel, 0, 0, "Rum m³", nullptr},
    {"GroupBox3", kCaption, 0, 0, "Alstring", "Afgivelse"},
    {"GroupBox3", kHint, 0, 0, "Koncentration i rummet", nullptr},
    {"Label7", kCaption, 0, 0, "Jämviktskonc., tim:min", "Ligevægtsskonc., tim:min"},
    {"CO2Min", kLabel, 0, 0, "CO2 Min - Max", nullptr},
    {"AntalPers", kLabel, 0, 0, "Pers. st.", nullptr},
    {"AntalPers", kHint, 0, 0, "Antal personer som alstrar CO2", "Antal personer som tilfører CO2"},
    {"GroupBox2", kCaption, 0, 0, "Utvädring (startvärde)", "Fortynding (startværdi)"},
    {"GroupBox2", kHint, 0, 0, "Utvädring av rummet", "Ventilering af rummet"},
    {"CO2utspadning", kLabel, 0, 0, "CO2 Min - Max", nullptr},
    {"CO2utspadning", kHint, 0, 0, "Eget eller beräknat startvärde", "Eget eller beregnet startværdi"},
    {"AntalPersUtspadning", kLabel, 0, 0, "Pers. st", nullptr},
    {"AntalPersUtspadning", kHint, 0, 0, "Antal personer i rummet vid utvädring",
     "Antal personer i rummet ved ventilering"},
    {"CO2CalcButton", kHint, 0, 0, "ENTER", nullptr},
    {"SparaKurva", kCaption, 0, 0, "Behåll kurvor", "Gem kurver"},
    {"SparaKurva", kHint, 0, 0, "Jämförelse av kurvor vid skilda beräkningar",
     "Sammenlign kurver fra forskellige beregninger"},
    // The outdoor air a room needs, for a target level or a stay.
    {"UteLuftSok", kCaption, 0, 0, "Sök uteluft", "Søg udeluft"},
    {"UteLuftSok", kHint, 0, 0, "Minsta uteluftflöde för en högsta CO2-halt",
     "Mindste udeluft for et højeste CO2-indhold"},
    {"CO2Mal", kLabel, 0, 0, "Högst ppm", "Højst ppm"},
    {"CO2Mal", kHint, 0, 0, "Högsta CO2-halt i rummet", "Højeste CO2-indhold i rummet"},
    {"CO2Kriterium", kItem, 0, 0, "Eget värde", "Egen værdi"},
    // The figures are the calculation's (kCO2LimitPpm, kCO2CategoryMarginsPpm).
    {"CO2Kriterium", kItem, 1, 0, "%1 ppm", nullptr},
    {"CO2Kriterium", kItem, 2, 0, "Kategori I (ute + %1)", "Kategori I (ude + %1)"},
    {"CO2Kriterium", kItem, 3, 0, "Kategori II (ute + %1)", "Kategori II (ude + %1)"},
    {"CO2Kriterium", kItem, 4, 0, "Kategori III (ute + %1)", "Kategori III (ude + %1)"},
    {"CO2Kriterium", kRule, kCriterionFigures, 0, nullptr, nullptr},
    {"CO2Kriterium", kHint, 0, 0, "Högsta halt enligt ett kriterium", "Højeste indhold efter et kriterium"},
    {"VistelseTid", kLabel, 0, 0, "Vistelse tim:min", "Ophold tim:min"},
    {"VistelseTid", kHint, 0, 0, "Tomt: till jämvikt", "Tom: til ligevægt"},
    // The activity table: headings, activities, and the rates in litres of
    // CO2 per hour and person (children, adults), the same in both languages.
    {"CO2Grid", kCell, 0, 0, "Aktivitet", nullptr},
    {"CO2Grid", kCell, 1, 0, "Barn", "Børn"},
    {"CO2Grid", kCell, 2, 0, "Vuxna", "Voksne"},
    {"CO2Grid", kCell, 0, 1, "Sovande", "Sovende"},
    {"CO2Grid", kCell, 0, 2, "Sittande", "Siddende"},
    {"CO2Grid", kCell, 0, 3, "Maskinskrivn", nullptr},
    {"CO2Grid", kCell, 0, 4, "Lätt industri", "Let industri"},
    {"CO2Grid", kCell, 0, 5, "Gymnastik", nullptr},
    {"CO2Grid", kCell, 0, 6, "Dans, Tennis", nullptr},
    {"CO2Grid", kCell, 0, 7, "Eget val", "Eget valg"},
    {"CO2Grid", kCell, 1, 1, "7-10", nullptr},
    {"CO2Grid", kCell, 2, 1, "10-12", nullptr},
    {"CO2Grid", kCell, 1, 2, "9-12", nullptr},
    {"CO2Grid", kCell, 2, 2, "12-15", nullptr},
    {"CO2Grid", kCell, 1, 3, "15-20", nullptr},
    {"CO2Grid", kCell, 2, 3, "19-24", nullptr},
    {"CO2Grid", kCell, 1, 4, "25-34", nullptr},
    {"CO2Grid", kCell, 2, 4, "33-42", nullptr},
    {"CO2Grid", kCell, 1, 5, "25-34", nullptr},
    {"CO2Grid", kCell, 2, 5, "33-42", nullptr},
    {"CO2Grid", kCell, 1, 6, "42-56", nullptr},
    {"CO2Grid", kCell, 2, 6, "55-70", nullptr},
    {"CO2Grid", kRule, kOwnCO2RatesEmptied, 0, nullptr, nullptr},
    {"GroupBox1", kCaption, 0, 0, "Material", "Materiale"},
    {"RYtrahet", kLabel, 0, 0, "Ytråhet mm", "Ruhed mm"},
    {"RInvDiam", kLabel, 0, 0, "Inv.ø mm", "Indv.ø mm"},
    // The pipe materials; the pipe tab picks a material by its index.
    {"RMtrlComboBox", kItem, 0, 0, "Stål", nullptr},
    {"RMtrlComboBox", kItem, 1, 0, "Rostfritt", "Rustfri stål"},
    {"RMtrlComboBox", kItem, 2, 0, "Elförzinkat", "El-forzinket"},
    {"RMtrlComboBox", kItem, 3, 0, "Koppar", "Kobber"},
    {"RMtrlComboBox", kItem, 4, 0, "Pex", nullptr},
    {"RMtrlComboBox", kItem, 5, 0, "Eget val", "Eget valg"},
    {"RMtrlComboBox", kRule, kOwnPipeMaterial, 0, nullptr, nullptr},
    {"GroupBox4", kCaption, 0, 0, "Sök", "Søg"},
    {"GroupBox4", kHint, 0, 0, "Sök max flöde vid given dimension och hast eller \r\ntryckfall Pa/m",
     "Søg max volumenstrøm ved given dimension og hast\r\neller tryktab Pa/m"},
    {"RorEnhet", kCaption, 0, 0, "flöde", "flow"},
    {"RorEnhet", kHint, 0, 0, "Volymström", "Volumenstrøm"},
    {"RTemp", kLabel, 0, 0, "Temp.°C", nullptr},
    {"RKinViskos", kLabel, 0, 0, "Kin.visk.", nullptr},
    {"RKinViskos", kHint, 0, 0, "m2/s*E-6", nullptr},
    {"RDensitet", kLabel, 0, 0, "Densitet", nullptr},
    {"RDensitet", kHint, 0, 0, "kg/m³", nullptr},
    {"RFlow", kLabel, 0, 0, "l/s", nullptr},
    {"RHast", kLabel, 0, 0, "Hast m/s", nullptr},
    {"RvardeRoer", kLabel, 0, 0, "Pa/m", nullptr},
    {"EnhetRorRadioGroup", kCaption, 0, 0, "Enhet", "Enhed"},
    {"EnhetRorDpRadioGroup", kCaption, 0, 0, "Enhet", "Enhed"},
    {"SpeedButton3", kHint, 0, 0, "ENTER", nullptr},
    {"FlowRadioGroup", kCaption, 0, 0, "Flöde", "Flow"},
    {"FlowRadioGroup", kHint, 0, 0, "Volymström", "Volumenstrøm"},
    {"TryckRadioGroup", kCaption, 0, 0, "Tryck", "Tryk"},
    {"EnhetFlowRadioGroup", kCaption, 0, 0, "Flöde", "Flow"},
    {"CalkValRadioGroup", kCaption, 0, 0, "Beräkning", "Beregning"},
    {"CalkValRadioGroup", kGroupItem, 0, 0, "flöde > effekt", "flow > effekt"},
    {"CalkValRadioGroup", kGroupItem, 1, 0, "effekt > flöde", "effekt > flow"},
    {"CalkValRadioGroup", kRule, kDirectionHint, 0, nullptr, nullptr},
    // The direction hint the rule above chooses.
    {"DirectionFlowToPower", kWord, 0, 0, "Volymström till effekt", "Volumenstrøm til effekt"},
    {"DirectionPowerToFlow", kWord, 0, 0, "Effekt till volymström", "Effekt til volumenstrøm"},
    {"Label3", kCaption, 0, 0, "J/kg °C", nullptr},
    {"SpeedButton4", kHint, 0, 0, "ENTER", nullptr},
    {"SpeedButton2", kHint, 0, 0, "ENTER", nullptr},
    {"RadioButton1", kCaption, 0, 0, "sök", "søg"},
    {"RadioButton2", kCaption, 0, 0, "sök", "søg"},
    {"RadioButton3", kCaption, 0, 0, "sök", "søg"},
    {"RadioButton4", kCaption, 0, 0, "sök", "søg"},
    {"FeInvDiamLabel", kCaption, 0, 0, "Inv. ø mm", nullptr},
    {"FeCheckBox", kCaption, 0, 0, "Beräkna Fe", "Beregne Fe"},
    // For screen readers: fields whose caption is a unit only or a picture,
    // controls with no caption, and captions shared within a tab.
    {"PageControl1", kSpoken, 0, 0, "Beräkningar", "Beregninger"},
    {"AnnouncedResults", kWord, 0, 0, "Resultat: %1", nullptr},
    {"AnnouncedRows", kWord, 0, 0, "%1 rader", "%1 rækker"},
    {"RedEmpty", kWord, 0, 0, "Fältet är tomt", "Feltet er tomt"},
    {"Saved", kWord, 0, 0, "Sparad i %1", "Gemt i %1"},
    {"CellChosen", kWord, 0, 0, "vald", "valgt"},
    {"JointDescription", kWord, 0, 0, "Engångsmotstånd per meter för kanalens skarvar",
     "Enkeltmodstand pr. meter for kanalens samlinger"},
    {"RedNoNumber", kWord, 0, 0, "Inget tal", "Intet tal"},
    {"Flow", kSpoken, 0, 0, "Flöde", "Flow"},
    {"SpeedButton1", kSpoken, 0, 0, "Beräkna (ENTER)", "Beregn (ENTER)"},
    {"StringGrid1", kSpoken, 0, 0, "Dimensioner, resultat", nullptr},
    {"GOverGransen", kPrivate, 0, 0, "över gränsen", "over grænsen"},
    {"GEngangsmotstand", kPrivate, 0, 0, "Engångsmotstånd", "Enkeltmodstand"},
    {"ComboBox1", kSpoken, 0, 0, "Kanalmaterial", "Kanalmateriale"},
    {"EffektFlowEdit", kSpoken, 0, 0, "Flöde", "Flow"},
    {"EffektEdit", kSpoken, 0, 0, "Effekt", nullptr},
    {"Image2", kSpoken, 0, 0, "Temperaturdifferens Δt", "Temperaturdifference Δt"},
    {"DeltaT", kSpoken, 0, 0, "Temperaturdifferens °C", "Temperaturdifference °C"},
    {"SpecHeatKapacitet", kSpoken, 0, 0, "Specifik värmekapacitet", "Specifik varmekapacitet"},
    {"SpeedButton4", kSpoken, 0, 0, "Beräkna (ENTER)", "Beregn (ENTER)"},
    {"FlowEdit", kSpoken, 0, 0, "Flöde", "Flow"},
    {"TryckEdit", kSpoken, 0, 0, "Tryckfall", "Trykfald"},
    {"RadioButton1", kSpoken, 0, 0, "sök flöde", "søg flow"},
    {"RadioButton2", kSpoken, 0, 0, "sök tryckfall", "søg trykfald"},
    {"RadioButton3", kSpoken, 0, 0, "sök Kv", "søg Kv"},
    {"RadioButton4", kSpoken, 0, 0, "sök Fe", "søg Fe"},
    {"SpeedButton2", kSpoken, 0, 0, "Beräkna (ENTER)", "Beregn (ENTER)"},
    {"RMtrlComboBox", kSpoken, 0, 0, "Rörmaterial", "Rørmateriale"},
    {"CheckBox2", kSpoken, 0, 0, "Sök flöde", "Søg flow"},
    {"RFlow", kSpoken, 0, 0, "Flöde", "Flow"},
    {"RvardeRoer", kSpoken, 0, 0, "Tryckfall", "Trykfald"},
    {"EnhetRorRadioGroup", kSpoken, 0, 0, "Enhet flöde", "Enhed flow"},
    {"EnhetRorDpRadioGroup", kSpoken, 0, 0, "Enhet tryckfall", "Enhed trykfald"},
    {"SpeedButton3", kSpoken, 0, 0, "Beräkna (ENTER)", "Beregn (ENTER)"},
    {"CO2CalcButton", kSpoken, 0, 0, "Beräkna (ENTER)", "Beregn (ENTER)"},
    {"COkurva", kSpoken, 0, 0, "CO2-kurva", "CO2-kurve"},
    {"CO2Kriterium", kSpoken, 0, 0, "Kriterium för högsta halt", "Kriterium for højeste indhold"},
    {"GKurvaUppbyggnad", kPrivate, 0, 0, "CO2-halten i rummet stiger från %1 ppm ute till %2 ppm på %3 (tim:min).",
     "CO2-indholdet i rummet stiger fra %1 ppm ude til %2 ppm på %3 (tim:min)."},
    {"GKurvaUtvadring", kPrivate, 0, 0, "Utvädring från %1 ppm till %2 ppm efter 10 timmar.",
     "Fortynding fra %1 ppm til %2 ppm efter 10 timer."},
    {"GKurvaTom", kPrivate, 0, 0, "Ingen kurva ritad.", "Ingen kurve tegnet."},
    // Sizing over a pipe series, and the brines of the pipe and power tabs.
    {"RSerieLabel", kCaption, 0, 0, "Rörserie", "Rørserie"},
    {"RSerie", kItem, 0, 0, "Ingen serie", nullptr},
    {"RSerie", kRule, kPipeSeriesNames, 0, nullptr, nullptr},
    {"RMaxHast", kLabel, 0, 0, "Max m/s", nullptr},
    {"RVatskaLabel", kCaption, 0, 0, "Vätska", "Væske"},
    {"RVatska", kItem, 0, 0, "Vatten", "Vand"},
    {"RVatska", kItem, 1, 0, "Etylenglykol", "Ethylenglykol"},
    {"RVatska", kItem, 2, 0, "Propylenglykol", nullptr},
    {"RVatska", kItem, 3, 0, "Etanol", "Ethanol"},
    {"RKoncentration", kLabel, 0, 0, "Vikt-%", "Vægt-%"},
    {"RKoncentration", kSpoken, 0, 0, "Koncentration", nullptr},
    {"RKoncentration", kHint, 0, 0, "Frysskyddsmedlets andel av vikten, 0 till 60 %",
     "Frostvæskens andel af vægten, 0 til 60 %"},
    {"RSerieGrid", kCell, 0, 0, "Dimension", nullptr},
    {"RSerieGrid", kCell, 1, 0, "Inv.ø mm", "Indv.ø mm"},
    {"RSerieGrid", kCell, 2, 0, "m/s", nullptr},
    {"RSerieGrid", kRule, kSeriesHeadingUnit, 0, nullptr, nullptr},
    {"RSerieGrid", kSpoken, 0, 0, "Rördimensioner, resultat", "Rørdimensioner, resultat"},
    {"EffektVatskaLabel", kCaption, 0, 0, "Vätska", "Væske"},
    {"EffektKoncentration", kLabel, 0, 0, "Vikt-%", "Vægt-%"},
    {"EffektKoncentration", kSpoken, 0, 0, "Koncentration", nullptr},
    {"EffektKoncentration", kHint, 0, 0, "Frysskyddsmedlets andel av vikten, 0 till 60 %",
     "Frostvæskens andel af vægten, 0 til 60 %"},
    {"EffektMedeltemp", kLabel, 0, 0, "Medeltemp. °C", "Middeltemp. °C"},
    {"EffektMedeltemp", kSpoken, 0, 0, "Vätskans medeltemperatur", "Væskens middeltemperatur"},
    {"EffektVatska", kRule, kChosenItemsShown, 0, nullptr, nullptr},
    // The program's own words. %1, %2, ... are filled in where they are used:
    // the model's constants come from calc/, written with the screen's
    // decimal separator.
    {"RecordProject", kWord, 0, 0, "Projekt:", nullptr},
    {"RecordObject", kWord, 0, 0, "Objekt/rum:", nullptr},
    {"RecordSignature", kWord, 0, 0, "Beräknad av / kontrollerad av:", "Beregnet af / kontrolleret af:"},
    {"RecordInputs", kWord, 0, 0, "Indata", "Inddata"},
    {"RecordMethod", kWord, 0, 0, "Metod", "Metode"},
    {"RecordResults", kWord, 0, 0, "Resultat", nullptr},
    {"RecordOver", kWord, 0, 0, "* = över gränsvärdet", "* = over grænseværdien"},
    {"RecordEmpty", kWord, 0, 0, "(tomt)", "(tom)"},
    {"RecordNoResult", kWord, 0, 0, "Inget resultat visas.", "Intet resultat vises."},
    {"RecordChanged", kWord, 0, 0, "Indata har ändrats efter beräkningen; här visas beräkningens indata och resultat.",
     "Inddata er ændret efter beregningen; her vises beregningens inddata og resultater."},
    {"RecordPage", kWord, 0, 0, "Sida %1 av %2", "Side %1 af %2"},
    {"RecordShape", kWord, 0, 0, "Form", nullptr},
    // The step field's caption for a circular duct, whose field holds the
    // joint coefficient.
    {"JointCaption", kWord, 0, 0, "ð", nullptr},
    {"RecordYes", kWord, 0, 0, "Ja", nullptr},
    {"RecordNo", kWord, 0, 0, "Nej", nullptr},
    {"RecordPrint", kWord, 0, 0, "Skriv ut beräkning...", "Udskriv beregning..."},
    {"RecordSave", kWord, 0, 0, "Spara beräkning som PDF...", "Gem beregning som PDF..."},
    {"RecordCopy", kWord, 0, 0, "Kopiera beräkning som text", "Kopiér beregning som tekst"},
    {"RecordOpen", kWord, 0, 0, "Öppna beräkning...", "Åbn beregning..."},
    {"RecordSaveTitle", kWord, 0, 0, "Spara beräkning som PDF", "Gem beregning som PDF"},
    {"RecordOpenTitle", kWord, 0, 0, "Öppna beräkning", "Åbn beregning"},
    {"RecordFilter", kWord, 0, 0, "PDF-filer (*.pdf)", nullptr},
    {"MethodDuctFriction", kWord, 0, 0,
     "Tryckfall per meter R = λ·v²/dh·ρ/2; λ enligt Colebrook med materialets ytråhet, 64/Re under Re %1 och en "
     "övergång upp till Re %2.",
     "Trykfald pr. meter R = λ·v²/dh·ρ/2; λ efter Colebrook med materialets ruhed, 64/Re under Re %1 og en overgang "
     "op til Re %2."},
    {"MethodDuctAir", kWord, 0, 0, "Luft vid angiven temperatur T: ρ = %1/(%1+T)·%2 kg/m³, ν = (%3·T+%4)·10⁻⁶ m²/s.",
     "Luft ved angivet temperatur T: ρ = %1/(%1+T)·%2 kg/m³, ν = (%3·T+%4)·10⁻⁶ m²/s."},
    {"MethodDuctRectangular", kWord, 0, 0, "Rektangulär kanal: hydraulisk diameter dh = 2ab/(a+b).",
     "Rektangulær kanal: hydraulisk diameter dh = 2ab/(a+b)."},
    {"MethodDuctInsulation", kWord, 0, 0,
     "Isolering minskar varje mått med två tjocklekar, och dess yta har ytråheten %1 mm.",
     "Isolering mindsker hvert mål med to tykkelser, og dens overflade har ruheden %1 mm."},
    {"MethodDuctJoint", kWord, 0, 0,
     "Cirkulär kanal: tryckfallet per meter inkluderar engångsmotståndet ð·v²/2, R = λ·v²/dh·ρ/2 + ð·v²/2, ð = %1.",
     "Cirkulær kanal: trykfaldet pr. meter omfatter enkeltmodstanden ð·v²/2, R = λ·v²/dh·ρ/2 + ð·v²/2, ð = %1."},
    {"MethodDuctJointSeries", kWord, 0, 0, "varje dimensions värde ur serien", "hver dimensions værdi fra serien"},
    {"MethodSearch", kWord, 0, 0, "Sökning: största flöde som håller gränsvärdet inom %1.",
     "Søgning: største flow som holder grænseværdien inden for %1."},
    {"MethodPipeWater", kWord, 0, 0, "Vattnets viskositet och densitet ur temperaturen (eller som angivna).",
     "Vandets viskositet og densitet ud fra temperaturen (eller som angivet)."},
    {"MethodPipeFriction", kWord, 0, 0,
     "Tryckfall per meter R = λ·v²/d·ρ/2; λ enligt Colebrook med rörets ytråhet, 64/Re under Re %1 och en "
     "övergång upp till Re %2; 1 mmVp/m = %3 Pa/m.",
     "Trykfald pr. meter R = λ·v²/d·ρ/2; λ efter Colebrook med rørets ruhed, 64/Re under Re %1 og en overgang op "
     "til Re %2; 1 mmVp/m = %3 Pa/m."},
    {"MethodValveUnits", kWord, 0, 0,
     "Flöde q i m³/h och tryckfall Δp i bar (1 l/s = %1 m³/h; 1 kPa = %2 bar; 1 mm VP = %3 bar).",
     "Flow q i m³/h og trykfald Δp i bar (1 l/s = %1 m³/h; 1 kPa = %2 bar; 1 mm VP = %3 bar)."},
    {"MethodValveKv", kWord, 0, 0, "kv = q / √Δp.", nullptr},
    {"MethodValveFe", kWord, 0, 0,
     "Fe är tiologaritmen av tryckförlustkoefficienten: Fe = log10(Δp / (ρ·v²/2)), ρ = %1 kg/m³, v i anslutningen "
     "med den angivna innerdiametern.",
     "Fe er titalslogaritmen af trykfaldskoefficienten: Fe = log10(Δp / (ρ·v²/2)), ρ = %1 kg/m³, v i "
     "tilslutningen med den angivne indvendige diameter."},
    {"MethodPower", kWord, 0, 0, "P = q·ρ·c·Δt, en liter vatten räknad som ett kilogram (ρ = %1 kg/l).",
     "P = q·ρ·c·Δt, en liter vand regnet som et kilogram (ρ = %1 kg/l)."},
    {"MethodPowerCooling", kWord, 0, 0, "Ett negativt Δt är en kyllast, med negativ effekt.",
     "En negativ Δt er en kølelast, med negativ effekt."},
    {"MethodCO2Law", kWord, 0, 0, "Fullständigt omblandat rum: C(t) = Cute + F/q + (C0 − Cute − F/q)·e^(−q·t/V).",
     "Fuldstændigt opblandet rum: C(t) = Cude + F/q + (C0 − Cude − F/q)·e^(−q·t/V)."},
    {"MethodCO2Equilibrium", kWord, 0, 0,
     "Jämvikt: första sekunden då två på varandra följande värden skiljer mindre än %1.",
     "Ligevægt: første sekund hvor to på hinanden følgende værdier afviger mindre end %1."},
    {"MethodCO2Rate", kWord, 0, 0, "%1 l/h per person räknas som %2 ml/s; alstring F = %3 ml/s.",
     "%1 l/h pr. person regnes som %2 ml/s; afgivelse F = %3 ml/s."},
    {"MethodPipeBrine", kWord, 0, 0,
     "%1 %2 %: viskositet och densitet ur köldbärartabellens anpassning vid temperaturen (eller som angivna).",
     "%1 %2 %: viskositet og densitet fra kølebærertabellens tilpasning ved temperaturen (eller som angivet)."},
    {"MethodPipeSeries", kWord, 0, 0,
     "%1: varje dimension med sin innerdiameter, som en enskild beräkning; första raden inom båda gränserna väljs.",
     "%1: hver dimension med sin indvendige diameter, som en enkelt beregning; første række inden for begge "
     "grænser vælges."},
    {"MethodPowerBrine", kWord, 0, 0,
     "P = q·ρ·c·Δt med q i m³/s; %1 %2 % vid %3 °C: ρ = %4 kg/m³ och c ur köldbärartabellens anpassning.",
     "P = q·ρ·c·Δt med q i m³/s; %1 %2 % ved %3 °C: ρ = %4 kg/m³ og c fra kølebærertabellens tilpasning."},
    {"PowerBrineLine", kWord, 0, 0, "P = q·ρ·cp·Δt, ρ = %1 kg/m³, q i m³/s", nullptr},
    {"LimitCaption", kWord, 0, 0, "Max %1", nullptr},
    // A brine outside what its property table holds; %1 the brine, %2 its
    // concentration, %3 the limit.
    {"BrineFreezes", kWord, 0, 0, "%1 %2 % fryser vid %3 °C", "%1 %2 % fryser ved %3 °C"},
    {"BrineTooWarm", kWord, 0, 0, "%1 %2 %: tabellen gäller upp till %3 °C", "%1 %2 %: tabellen gælder op til %3 °C"},
    {"BrineConcentration", kWord, 0, 0, "Koncentrationen måste vara mellan %1 och %2 %",
     "Koncentrationen skal være mellem %1 og %2 %"},
    // The CO2 tab's messages, in Swedish in both languages.
    {"CO2InputsMissing", kWord, 0, 0, "Erforderliga uppgifter saknas\r\nSe rödmarkerade fält", nullptr},
    {"CO2NoRate", kWord, 0, 0, "Ingen CO2 nivå / person angiven", nullptr},
    // Inputs no real case can have.
    {"NoNegativeFlow", kWord, 0, 0, "Flödet får inte vara negativt", "Flowet må ikke være negativt"},
    {"NoNegativeVelocityLimit", kWord, 0, 0, "Hastighetsgränsen får inte vara negativ",
     "Hastighedsgrænsen må ikke være negativ"},
    {"NoNegativePressureLimit", kWord, 0, 0, "Tryckfallsgränsen får inte vara negativ",
     "Trykfaldsgrænsen må ikke være negativ"},
    {"NoNegativeInsulation", kWord, 0, 0, "Isolertjockleken får inte vara negativ",
     "Isoleringstykkelsen må ikke være negativ"},
    {"NoNegativeJointCoefficient", kWord, 0, 0, "Förlustkoefficienten får inte vara negativ",
     "Tabskoefficienten må ikke være negativ"},
    {"NoNegativeRoughness", kWord, 0, 0, "Ytråheten får inte vara negativ", "Ruheden må ikke være negativ"},
    {"AboveAbsoluteZero", kWord, 0, 0, "Temperaturen måste vara högre än %1 °C", "Temperaturen skal være over %1 °C"},
    {"AirBelowModel", kWord, 0, 0,
     "Luftens egenskaper gäller inte vid så låg temperatur: temperaturen måste vara högre än %1 °C",
     "Luftens egenskaber gælder ikke ved så lav temperatur: temperaturen skal være over %1 °C"},
    {"TooManyDimensions", kWord, 0, 0, "För många dimensioner i serien, välj ett större steg",
     "For mange dimensioner i serien, vælg et større trin"},
    {"StepAboveZero", kWord, 0, 0, "Steget måste vara större än 0", "Trinnet skal være større end 0"},
    {"NoNegativeHeatCapacity", kWord, 0, 0, "Värmekapaciteten får inte vara negativ",
     "Varmekapaciteten må ikke være negativ"},
    {"NoNegativeKv", kWord, 0, 0, "Kv-värdet får inte vara negativt", "Kv-værdien må ikke være negativ"},
    {"NoNegativeDiameter", kWord, 0, 0, "Innerdiametern får inte vara negativ",
     "Den indvendige diameter må ikke være negativ"},
    {"NoNegativeViscosity", kWord, 0, 0, "Viskositeten får inte vara negativ", "Viskositeten må ikke være negativ"},
    {"DensityAboveZero", kWord, 0, 0, "Densiteten måste vara större än 0", "Densiteten skal være større end 0"},
    {"NoNegativeLimit", kWord, 0, 0, "Gränsvärdet får inte vara negativt", "Grænseværdien må ikke være negativ"},
    {"LimitAboveZero", kWord, 0, 0, "Gränsvärdet måste vara större än 0", "Grænseværdien skal være større end 0"},
    {"NoFlowForLimit", kWord, 0, 0, "Inget flöde hittades för gränsvärdet", "Intet flow fundet for grænseværdien"},
    {"LimitNotExact", kWord, 0, 0, "Gränsvärdet kan inte nås exakt, största flöde under gränsen visas",
     "Grænseværdien kan ikke nås præcist, største flow under grænsen vises"},
    {"FrictionNotSettled", kWord, 0, 0, "Friktionsfaktorn kan inte beräknas för dessa data",
     "Friktionsfaktoren kan ikke beregnes for disse data"},
    {"RoomNotNegative", kWord, 0, 0, "Uteluftflöde och rumsvolym får inte vara negativa",
     "Udeluftflow og rumvolumen må ikke være negative"},
    {"EquilibriumNotSettled", kWord, 0, 0, "Jämvikten kan inte beräknas för dessa data",
     "Ligevægten kan ikke beregnes for disse data"},
    {"TooManySteps", kWord, 0, 0, "Beräkningen tog för många steg för dessa data",
     "Beregningen tog for mange trin for disse data"},
    {"NoNegativeOutdoorCO2", kWord, 0, 0, "CO2-halten ute får inte vara negativ",
     "CO2-indholdet ude må ikke være negativt"},
    {"NoNegativePersons", kWord, 0, 0, "Antalet personer får inte vara negativt",
     "Antallet af personer må ikke være negativt"},
    // The outdoor-air search of the CO2 tab.
    {"TargetOverOutdoor", kWord, 0, 0, "Högsta halten måste vara över CO2-halten ute (%1 ppm)",
     "Det højeste indhold skal være over CO2-indholdet ude (%1 ppm)"},
    {"NobodyGenerates", kWord, 0, 0, "Ingen alstrar CO2 (Pers. st. är 0): inget uteluftflöde behövs för halten",
     "Ingen afgiver CO2 (Pers. st. er 0): ingen udeluft er nødvendig for indholdet"},
    {"StayNotTime", kWord, 0, 0, "Vistelsen anges som tim:min och är längre än 0, till exempel 0:45",
     "Opholdet angives som tim:min og er længere end 0, for eksempel 0:45"},
    {"NoOutdoorAirReaches", kWord, 0, 0, "Inget uteluftflöde upp till %2 l/s håller halten vid högst %1 ppm",
     "Ingen udeluft op til %2 l/s holder indholdet på højst %1 ppm"},
    {"ChartTarget", kWord, 0, 0, "Högsta halt %1 ppm som vågrät linje.", "Højeste indhold %1 ppm som vandret linje."},
    {"OutdoorAirLine", kWord, 0, 0, "= %1 m³/h, %2 l/s per person", "= %1 m³/h, %2 l/s pr. person"},
    {"OutdoorAirStay", kWord, 0, 0, ", %1 ppm efter %2", ", %1 ppm efter %2"},
    {"OutdoorAirRate", kWord, 0, 0, "; %1 l/h per person räknas som %2 ml/s", "; %1 l/h pr. person regnes som %2 ml/s"},
    {"MethodOutdoorAir", kWord, 0, 0,
     "Sökning: minsta uteluftflöde i steg om %1 l/s där halten för den högre alstringen är högst %2 ppm %3.",
     "Søgning: mindste udeluft i trin på %1 l/s hvor indholdet for den højere afgivelse er højst %2 ppm %3."},
    {"MethodOutdoorAirEquilibrium", kWord, 0, 0, "vid jämvikt, som fliken visar den",
     "ved ligevægt, som fanen viser den"},
    {"MethodOutdoorAirStay", kWord, 0, 0, "vid vistelsens slut efter %1, från halten ute",
     "ved opholdets slutning efter %1, fra indholdet ude"},
    // Saving and opening a record; %1 is the file, %2 the system's reason.
    {"SaveFailed", kWord, 0, 0, "Beräkningen kunde inte sparas i %1: %2", "Beregningen kunne ikke gemmes i %1: %2"},
    {"OpenUnreadable", kWord, 0, 0, "%1 kunde inte läsas: %2", "%1 kunne ikke læses: %2"},
    {"OpenNotRecord", kWord, 0, 0, "%1 är ingen sparad PLUVIK-beräkning.", "%1 er ikke en gemt PLUVIK-beregning."},
    {"OpenDamaged", kWord, 0, 0, "%1 är skadad eller ofullständig och kan inte öppnas.",
     "%1 er beskadiget eller ufuldstændig og kan ikke åbnes."},
    {"OpenNewer", kWord, 0, 0, "%1 är sparad av en nyare PLUVIK (format %2) och kan inte öppnas i denna version.",
     "%1 er gemt af en nyere PLUVIK (format %2) og kan ikke åbnes i denne version."},
    {"OpenImpossible", kWord, 0, 0, "%1 innehåller värden som ingen beräkning kan ha: %2",
     "%1 indeholder værdier som ingen beregning kan have: %2"},
    {"OpenChanged", kWord, 0, 0, "Beräkningen i %1 ger nu andra värden än de sparade:\n%2",
     "Beregningen i %1 giver nu andre værdier end de gemte:\n%2"},
    {"OpenNoReader", kWord, 0, 0, "%1 kan inte öppnas: PDF-läsaren kan inte laddas (%2)",
     "%1 kan ikke åbnes: PDF-læseren kan ikke indlæses (%2)"},
    {"OpenChangedFigure", kWord, 0, 0, "%1: %2 (sparat %3)", "%1: %2 (gemt %3)"},
    // The duct run window: its caption, the grid's headings, the index run
    // and the run's faults; %1 is a section's name.
    {"RunCaption", kWord, 0, 0, "Kanalsträcka", "Kanalstrækning"},
    {"RunAdd", kWord, 0, 0, "Lägg till i sträcka", "Tilføj til strækning"},
    {"RunCsv", kWord, 0, 0, "Spara som CSV...", "Gem som CSV..."},
    {"RunCsvTitle", kWord, 0, 0, "Spara som CSV", "Gem som CSV"},
    {"RunCsvFilter", kWord, 0, 0, "CSV-filer (*.csv)", nullptr},
    {"RunCsvFailed", kWord, 0, 0, "Sträckan kunde inte sparas i %1: %2", "Strækningen kunne ikke gemmes i %1: %2"},
    {"RunColName", kWord, 0, 0, "Del", nullptr},
    {"RunColFrom", kWord, 0, 0, "Från", "Fra"},
    {"RunColFlow", kWord, 0, 0, "Flöde l/s", "Flow l/s"},
    {"RunColDimension", kWord, 0, 0, "Dimension", nullptr},
    {"RunColLength", kWord, 0, 0, "Längd m", "Længde m"},
    {"RunColZeta", kWord, 0, 0, "Σζ", nullptr},
    {"RunColVelocity", kWord, 0, 0, "v m/s", nullptr},
    {"RunColPerMetre", kWord, 0, 0, "R Pa/m", nullptr},
    {"RunColFriction", kWord, 0, 0, "Friktion Pa", nullptr},
    {"RunColLocal", kWord, 0, 0, "Engång Pa", "Enkelt Pa"},
    {"RunColSection", kWord, 0, 0, "Del Pa", nullptr},
    {"RunColFromFan", kWord, 0, 0, "Från fläkt Pa", "Fra ventilator Pa"},
    {"RunColThrottle", kWord, 0, 0, "Strypning Pa", "Drøvling Pa"},
    {"RunAdded", kWord, 0, 0, "Tillagd: %1", "Tilføjet: %1"},
    {"RunAddedFirstWithin", kWord, 0, 0, "Tillagd, första raden inom gränserna: %1",
     "Tilføjet, første række inden for grænserne: %1"},
    {"RunIndexCaption", kWord, 0, 0, "Indexsträcka", "Indeksstrækning"},
    {"RunIndexValue", kWord, 0, 0, "%1, %2 Pa", nullptr},
    {"RunNeedsRow", kWord, 0, 0, "Välj en rad med resultat i tabellen för att lägga den till sträckan.",
     "Vælg en række med resultat i tabellen for at tilføje den til strækningen."},
    {"RunNeedsCalculation", kWord, 0, 0,
     "Indata har ändrats efter beräkningen. Tryck ENTER och välj sedan raden att lägga till sträckan.",
     "Inddata er ændret efter beregningen. Tryk ENTER og vælg derefter rækken, der skal tilføjes strækningen."},
    {"RunTooMany", kWord, 0, 0, "En sträcka har högst %1 delar.", "En strækning har højst %1 dele."},
    {"RunNoName", kWord, 0, 0, "Rad %1: delen saknar namn.", "Række %1: delen mangler navn."},
    {"RunSameName", kWord, 0, 0, "Två delar heter %1.", "To dele hedder %1."},
    {"RunUnknownFrom", kWord, 0, 0, "Del %1: ingen del heter %2.", "Del %1: ingen del hedder %2."},
    {"RunLoop", kWord, 0, 0, "Del %1 ligger i en slinga: delarna fortsätter varandra runt.",
     "Del %1 ligger i en løkke: delene fortsætter hinanden rundt."},
    {"RunNoLength", kWord, 0, 0, "Del %1: längden saknas.", "Del %1: længden mangler."},
    {"RunNoNumber", kWord, 0, 0, "Del %1: %2 \"%3\" är inget tal.", "Del %1: %2 \"%3\" er ikke et tal."},
    {"RunNegative", kWord, 0, 0, "Del %1: %2 får inte vara negativ.", "Del %1: %2 må ikke være negativ."},
    {"RunNoDuct", kWord, 0, 0, "Del %1: dimensionen %2 ger ingen kanal.", "Del %1: dimensionen %2 giver ingen kanal."},
    {"RunFault", kWord, 0, 0, "Del %1: %2", nullptr},
    {"RunContinued", kWord, 0, 0, "Del %1 kan inte tas bort: del %2 fortsätter den. Ändra först deras Från.",
     "Del %1 kan ikke fjernes: del %2 fortsætter den. Ret først deres Fra."},
    {"RunSectionDuct", kWord, 0, 0, "%1, %2, isolering %3 mm, ytråhet %4 mm, ð %5, %6 °C",
     "%1, %2, isolering %3 mm, ruhed %4 mm, ð %5, %6 °C"},
    {"RunOtherSeparator", kWord, 0, 0, "Del %1: %2 \"%3\" är inget tal med decimaltecknet \"%4\".",
     "Del %1: %2 \"%3\" er ikke et tal med decimaltegnet \"%4\"."},
    {"RunStartsAtFan", kWord, 0, 0, "Del %1: Från är tom, så delen börjar vid fläkten liksom %2.",
     "Del %1: Fra er tom, så delen begynder ved ventilatoren ligesom %2."},
    {"RunFlowWarning", kWord, 0, 0, "Del %1: flödet %2 l/s är mindre än delarna efter den (%3), %4 l/s.",
     "Del %1: flowet %2 l/s er mindre end delene efter den (%3), %4 l/s."},
    {"RunUndo", kWord, 0, 0, "Ångra", "Fortryd"},
    {"RunRedo", kWord, 0, 0, "Gör om", "Gentag"},
    {"RunUnsaved", kWord, 0, 0, "Kanalsträckan har ändringar som inte är sparade. Vill du spara dem?",
     "Kanalstrækningen har ændringer, der ikke er gemt. Vil du gemme dem?"},
    {"UnsavedSave", kWord, 0, 0, "Spara", "Gem"},
    {"UnsavedDiscard", kWord, 0, 0, "Spara inte", "Gem ikke"},
    {"UnsavedCancel", kWord, 0, 0, "Avbryt", "Annuller"},
    {"RunZetaSum", kWord, 0, 0, "%1 = %2", nullptr},
    {"RunCircular", kWord, 0, 0, "cirkulär", "cirkulær"},
    {"RunRectangular", kWord, 0, 0, "rektangulär", "rektangulær"},
    // The heating circuit window: its caption, the grid's headings, the index
    // circuit, its faults and warnings; %1 is a section's name.
    {"CircuitCaption", kWord, 0, 0, "Värmekrets", "Varmekreds"},
    {"CircuitAdd", kWord, 0, 0, "Lägg till i värmekrets", "Tilføj til varmekreds"},
    {"CircuitDeltaT", kWord, 0, 0, "Δt K", nullptr},
    {"CircuitColLoad", kWord, 0, 0, "Effekt W", nullptr},
    {"CircuitColRadiator", kWord, 0, 0, "Radiator W", nullptr},
    {"CircuitColExponent", kWord, 0, 0, "n", nullptr},
    {"CircuitColRoom", kWord, 0, 0, "Rum °C", nullptr},
    {"CircuitColReturn", kWord, 0, 0, "Retur °C", nullptr},
    {"CircuitSupply", kWord, 0, 0, "Framledning °C", "Fremløb °C"},
    {"CircuitRating", kWord, 0, 0, "Radiatornorm", nullptr},
    {"CircuitSearch", kWord, 0, 0, "Lägsta framledning", "Laveste fremløb"},
    {"CircuitColComponent", kWord, 0, 0, "Komponent kPa", nullptr},
    {"CircuitColFriction", kWord, 0, 0, "Friktion kPa", nullptr},
    {"CircuitColLocal", kWord, 0, 0, "Engång kPa", "Enkelt kPa"},
    {"CircuitColSection", kWord, 0, 0, "Del kPa", nullptr},
    {"CircuitColFromPump", kWord, 0, 0, "Från pump kPa", "Fra pumpe kPa"},
    {"CircuitColThrottle", kWord, 0, 0, "Strypning kPa", "Drøvling kPa"},
    {"CircuitColKv", kWord, 0, 0, "Kv", nullptr},
    {"CircuitIndexCaption", kWord, 0, 0, "Indexkrets", "Indekskreds"},
    {"CircuitIndexValue", kWord, 0, 0, "%1, %2 kPa; pumpen %3 l/s vid %4 kPa", "%1, %2 kPa; pumpen %3 l/s ved %4 kPa"},
    {"CircuitNeedsCalculation", kWord, 0, 0,
     "Indata har ändrats efter beräkningen. Tryck ENTER och lägg sedan till röret i värmekretsen.",
     "Inddata er ændret efter beregningen. Tryk ENTER og tilføj derefter røret til varmekredsen."},
    {"CircuitDeltaTNoNumber", kWord, 0, 0, "Δt K \"%1\" är inget tal.", "Δt K \"%1\" er ikke et tal."},
    {"CircuitDeltaTAboveZero", kWord, 0, 0, "Systemets Δt måste vara större än 0.",
     "Systemets Δt skal være større end 0."},
    {"CircuitNoDeltaT", kWord, 0, 0, "Del %1: effekten kräver systemets Δt K.",
     "Del %1: effekten kræver systemets Δt K."},
    {"CircuitNoFlow", kWord, 0, 0, "Del %1: flöde eller effekt saknas.", "Del %1: flow eller effekt mangler."},
    // A radiator's figures and its output at the supply temperature; %2 and
    // on are figures.
    {"CircuitSupplyNoNumber", kWord, 0, 0, "Framledning °C \"%1\" är inget tal.", "Fremløb °C \"%1\" er ikke et tal."},
    {"CircuitSupplyRange", kWord, 0, 0, "Framledningen måste ligga mellan %1 och %2 °C.",
     "Fremløbet skal ligge mellem %1 og %2 °C."},
    {"CircuitRatedAboveZero", kWord, 0, 0, "Del %1: radiatorns effekt måste vara större än 0.",
     "Del %1: radiatorens effekt skal være større end 0."},
    {"CircuitExponentRange", kWord, 0, 0, "Del %1: n måste ligga mellan %2 och %3.",
     "Del %1: n skal ligge mellem %2 og %3."},
    {"CircuitRoomRange", kWord, 0, 0, "Del %1: rumstemperaturen måste ligga mellan %2 och %3 °C.",
     "Del %1: rumtemperaturen skal ligge mellem %2 og %3 °C."},
    {"CircuitSupplyNotAboveRoom", kWord, 0, 0, "Del %1: framledningen %2 °C är inte över rummets %3 °C.",
     "Del %1: fremløbet %2 °C er ikke over rummets %3 °C."},
    {"CircuitRadiatorShort", kWord, 0, 0, "Del %1: radiatorn ger högst %2 W vid framledning %3 °C",
     "Del %1: radiatoren giver højst %2 W ved fremløb %3 °C"},
    {"CircuitSmallDrop", kWord, 0, 0, "Del %1: radiatorn ger %2 W först vid Δt %3 K (systemet %4 K)",
     "Del %1: radiatoren giver %2 W først ved Δt %3 K (systemet %4 K)"},
    {"CircuitSupplyValue", kWord, 0, 0, "; framledning %1 °C, retur %2 °C", "; fremløb %1 °C, retur %2 °C"},
    {"CircuitSupplySetBy", kWord, 0, 0, "%1 bestämmer framledningen", "%1 bestemmer fremløbet"},
    {"CircuitSearchFound", kWord, 0, 0, "Lägsta framledning %1 °C; %2 bestämmer framledningen",
     "Laveste fremløb %1 °C; %2 bestemmer fremløbet"},
    {"CircuitSearchNoDeltaT", kWord, 0, 0, "Lägsta framledning kräver systemets Δt K.",
     "Laveste fremløb kræver systemets Δt K."},
    {"CircuitSearchNoRadiator", kWord, 0, 0, "Lägsta framledning kräver minst en del med både Effekt W och Radiator W.",
     "Laveste fremløb kræver mindst en del med både Effekt W og Radiator W."},
    {"CircuitSearchTooHot", kWord, 0, 0, "Del %1: radiatorn ger inte sin effekt med Δt %2 K under %3 °C framledning.",
     "Del %1: radiatoren giver ikke sin effekt med Δt %2 K under %3 °C fremløb."},
    {"CircuitThrottleWarning", kWord, 0, 0,
     "Del %1 stryper %2 kPa: över 20 kPa ger ljud i ventilen, en differenstrycksregulator brukar behövas.",
     "Del %1 drøvler %2 kPa: over 20 kPa giver støj i ventilen, en differenstryksregulator er normalt nødvendig."},
    {"CircuitFastWarning", kWord, 0, 0, "Del %1: %2 m/s i röret till radiatorn, över 1 m/s.",
     "Del %1: %2 m/s i røret til radiatoren, over 1 m/s."},
    {"CircuitStartsAtPump", kWord, 0, 0, "Del %1: Från är tom, så delen börjar vid pumpen liksom %2.",
     "Del %1: Fra er tom, så delen begynder ved pumpen ligesom %2."},
    {"CircuitUnsaved", kWord, 0, 0, "Värmekretsen har ändringar som inte är sparade. Vill du spara dem?",
     "Varmekredsen har ændringer, der ikke er gemt. Vil du gemme dem?"},
    {"CircuitSectionPipe", kWord, 0, 0,
     "%1innerdiameter %2 mm, ytråhet %3 mm, %4 vid %5 °C, ν %6·10⁻⁶ m²/s, ρ %7 kg/m³, c %8 J/(kg·K)",
     "%1indvendig diameter %2 mm, ruhed %3 mm, %4 ved %5 °C, ν %6·10⁻⁶ m²/s, ρ %7 kg/m³, c %8 J/(kg·K)"},
    {"MethodCircuitFlow", kWord, 0, 0,
     "Flöde ur effekt q = P/(ρ·c·Δt); en del utan angivet flöde bär sin egen effekts flöde och delarna efter den.",
     "Flow ud fra effekt q = P/(ρ·c·Δt); en del uden angivet flow bærer sin egen effekts flow og delene efter den."},
    {"MethodCircuitLocal", kWord, 0, 0,
     "Engångsförluster Σζ·ρ·v²/2; Del = R·längd + Σζ·ρ·v²/2 + komponent; Från pump: summan längs vägen från pumpen. "
     "Indexkretsen slutar vid den radiator som har störst summa; den sätter pumpens uppfordringshöjd och varje annan "
     "radiatorventil stryper skillnaden.",
     "Enkeltmodstande Σζ·ρ·v²/2; Del = R·længde + Σζ·ρ·v²/2 + komponent; Fra pumpe: summen langs vejen fra pumpen. "
     "Indekskredsen ender ved den radiator der har størst sum; den giver pumpens løftehøjde, og hver anden "
     "radiatorventil drøvler forskellen."},
    // Why a fitting gives no ζ: %1 the quantity, %2 a limit or the values
    // allowed.
    {"FittingBelow", kWord, 0, 0, "%1 under %2", nullptr},
    {"FittingNotAbove", kWord, 0, 0, "%1 måste vara större än %2", "%1 skal være større end %2"},
    {"FittingAbove", kWord, 0, 0, "%1 över %2", "%1 over %2"},
    {"FittingOutside", kWord, 0, 0, "%1 ska ligga i %2", "%1 skal ligge i %2"},
    {"FittingNotOneOf", kWord, 0, 0, "%1 ska vara %2", "%1 skal være %2"},
    {"FittingOr", kWord, 0, 0, "eller", nullptr},
    {"FittingNoSuchChoice", kWord, 0, 0, "%1 har inget sådant val", "%1 har ikke et sådant valg"},
    {"FittingMissing", kWord, 0, 0, "%1 saknas", "%1 mangler"},
    {"FittingOnlyBranch", kWord, 0, 0, "bara avgreningens gren kan räknas på grenens hastighet",
     "kun afgreningens gren kan regnes på grenens hastighed"},
    {"FittingPieces", kWord, 0, 0, "antal delar", "antal dele"},
    {"Fitting.duct_bend_round_smooth", kWord, 0, 0, "Böj", "Bøjning"},
    {"Fitting.duct_bend_round_segmented", kWord, 0, 0, "Segmentböj", "Segmentbøjning"},
    {"Fitting.duct_bend_round_mitred", kWord, 0, 0, "Skarp böj", "Skarp bøjning"},
    {"Fitting.duct_bend_rect_smooth", kWord, 0, 0, "Rektangulär böj", "Rektangulær bøjning"},
    {"Fitting.duct_bend_rect_mitred", kWord, 0, 0, "Rektangulär skarp böj", "Rektangulær skarp bøjning"},
    {"Fitting.duct_bend_rect_mitred_vanes", kWord, 0, 0, "Rektangulär böj med ledskenor",
     "Rektangulær bøjning med ledeskovle"},
    {"Fitting.duct_tee_diverging_branch", kWord, 0, 0, "T-avgrening, gren", "T-afgrening, gren"},
    {"Fitting.duct_tee_diverging_passage", kWord, 0, 0, "T-avgrening, rakt", "T-afgrening, gennemløb"},
    {"Fitting.duct_tee_converging_branch", kWord, 0, 0, "T-sammanflöde, gren", "T-sammenløb, gren"},
    {"Fitting.duct_tee_converging_passage", kWord, 0, 0, "T-sammanflöde, rakt", "T-sammenløb, gennemløb"},
    {"Fitting.duct_contraction", kWord, 0, 0, "Reduktion", nullptr},
    {"Fitting.duct_expansion", kWord, 0, 0, "Utvidgning", "Udvidelse"},
    {"Fitting.duct_entry", kWord, 0, 0, "Inlopp", "Indløb"},
    {"Fitting.duct_exit", kWord, 0, 0, "Utlopp", "Udløb"},
    {"Fitting.duct_damper_butterfly", kWord, 0, 0, "Spjäll", "Spjæld"},
    {"Fitting.duct_other", kWord, 0, 0, "Annat", "Andet"},
    {"Fitting.pipe_bend", kWord, 0, 0, "Rörböj", "Rørbøjning"},
    {"Fitting.pipe_elbow", kWord, 0, 0, "Vinkel", nullptr},
    {"Fitting.pipe_tee_diverging_branch", kWord, 0, 0, "T-avgrening, gren", "T-afgrening, gren"},
    {"Fitting.pipe_tee_diverging_passage", kWord, 0, 0, "T-avgrening, rakt", "T-afgrening, gennemløb"},
    {"Fitting.pipe_tee_converging_branch", kWord, 0, 0, "T-sammanflöde, gren", "T-sammenløb, gren"},
    {"Fitting.pipe_tee_converging_passage", kWord, 0, 0, "T-sammanflöde, rakt", "T-sammenløb, gennemløb"},
    {"Fitting.pipe_contraction", kWord, 0, 0, "Reduktion", nullptr},
    {"Fitting.pipe_expansion", kWord, 0, 0, "Utvidgning", "Udvidelse"},
    {"Fitting.pipe_valve_ball", kWord, 0, 0, "Kulventil", "Kuglehane"},
    {"Fitting.pipe_valve_gate", kWord, 0, 0, "Slussventil", "Skydeventil"},
    {"Fitting.pipe_valve_check", kWord, 0, 0, "Backventil", "Kontraventil"},
    {"Fitting.pipe_valve_kv", kWord, 0, 0, "Ventil (Kv)", nullptr},
    {"Fitting.pipe_radiator_connection", kWord, 0, 0, "Radiatoranslutning", "Radiatortilslutning"},
    {"Fitting.pipe_other", kWord, 0, 0, "Annat", "Andet"},
    {"FittingParameter.R_D", kWord, 0, 0, "R/D", nullptr},
    {"FittingParameter.angle_deg", kWord, 0, 0, "Vinkel °", nullptr},
    {"FittingParameter.pieces", kWord, 0, 0, "Delar", "Dele"},
    {"FittingParameter.Re", kWord, 0, 0, "Re", nullptr},
    {"FittingParameter.R_W", kWord, 0, 0, "R/W", nullptr},
    {"FittingParameter.H_W", kWord, 0, 0, "H/W", nullptr},
    {"FittingParameter.vanes", kWord, 0, 0, "Ledskenor", "Ledeskovle"},
    {"FittingParameter.v_ms", kWord, 0, 0, "v m/s", nullptr},
    {"FittingParameter.D_main", kWord, 0, 0, "D huvud m", "D hoved m"},
    {"FittingParameter.D_branch", kWord, 0, 0, "D gren m", nullptr},
    {"FittingParameter.Q_combined", kWord, 0, 0, "Q totalt m³/s", "Q samlet m³/s"},
    {"FittingParameter.Q_branch", kWord, 0, 0, "Q gren m³/s", nullptr},
    {"FittingParameter.booked_in", kWord, 0, 0, "Räknas på", "Regnes på"},
    {"FittingParameter.A1_A", kWord, 0, 0, "A1/A", nullptr},
    {"FittingParameter.type", kWord, 0, 0, "Typ", "Type"},
    {"FittingParameter.r_D", kWord, 0, 0, "r/D", nullptr},
    {"FittingParameter.zeta", kWord, 0, 0, "ζ angivet", nullptr},
    {"FittingParameter.D_m", kWord, 0, 0, "D m", nullptr},
    {"FittingParameter.D1_m", kWord, 0, 0, "D1 m", nullptr},
    {"FittingParameter.D2_m", kWord, 0, 0, "D2 m", nullptr},
    {"FittingParameter.Kv_m3h", kWord, 0, 0, "Kv m³/h", nullptr},
    {"FittingUnknown", kWord, 0, 0, "okänt formstycke", "ukendt formstykke"},
    {"FittingCount", kWord, 0, 0, "antal \"%1\" ska vara ett heltal från 0 till %2",
     "antal \"%1\" skal være et heltal fra 0 til %2"},
    {"FittingNoNumber", kWord, 0, 0, "%1 är inget värde", "%1 er ingen værdi"},
    {"FittingNoSuchName", kWord, 0, 0, "Inget formstycke heter \"%1\".", "Intet formstykke hedder \"%1\"."},
    {"FittingsCaption", kWord, 0, 0, "Formstycken", "Formstykker"},
    {"FittingsMenu", kWord, 0, 0, "Formstycken…", "Formstykker…"},
    {"FittingsOf", kWord, 0, 0, "Formstycken: del %1", "Formstykker: del %1"},
    {"FittingsNoSection", kWord, 0, 0, "Välj en del i sträckan eller kretsen.",
     "Vælg en del i strækningen eller kredsen."},
    {"FittingColItem", kWord, 0, 0, "Formstycke", "Formstykke"},
    {"FittingColCount", kWord, 0, 0, "Antal", nullptr},
    {"FittingColZeta", kWord, 0, 0, "ζ", nullptr},
    {"FittingColSource", kWord, 0, 0, "Källa", "Kilde"},
    {"RunColFittings", kWord, 0, 0, "Formstycken", "Formstykker"},
    {"FittingsSpoken", kWord, 0, 0, "%1, från formstycken", "%1, fra formstykker"},
    {"MethodCircuitRadiator", kWord, 0, 0,
     "Radiatorns effekt Φ = Φn·(ΔTln/ΔTln,n)^n med den logaritmiska medeltemperaturdifferensen "
     "ΔTln = (Tf − Tr)/ln((Tf − Ti)/(Tr − Ti)); ΔTln,n = %1 K vid radiatornormen %2. Vid en framledning Tf "
     "löses varje radiators retur Tr så att Φ är delens effekt, och flödet är q = P/(ρ·c·(Tf − Tr)); en effekt "
     "utan radiator W tar systemets Δt. Blandad retur Σ(q·Tr)/Σq.",
     "Radiatorens effekt Φ = Φn·(ΔTln/ΔTln,n)^n med den logaritmiske middeltemperaturdifference "
     "ΔTln = (Tf − Tr)/ln((Tf − Ti)/(Tr − Ti)); ΔTln,n = %1 K ved radiatornormen %2. Ved et fremløb Tf "
     "løses hver radiators retur Tr, så Φ er delens effekt, og flowet er q = P/(ρ·c·(Tf − Tr)); en effekt "
     "uden radiator W tager systemets Δt. Blandet retur Σ(q·Tr)/Σq."},
    {"MethodCircuitLowestSupply", kWord, 0, 0,
     "Lägsta framledning: för varje radiator med effekt och radiator W den framledning där den ger sin effekt "
     "med returen Tf − Δt; den högsta av dem, avrundad uppåt till %1 °C.",
     "Laveste fremløb: for hver radiator med effekt og radiator W det fremløb, hvor den giver sin effekt med "
     "returen Tf − Δt; det højeste af dem, rundet op til %1 °C."},
    {"MethodCircuitKv", kWord, 0, 0, "Kv = q / √Δp med q i m³/h och strypningen Δp i bar, som på KV-fliken.",
     "Kv = q / √Δp med q i m³/h og drøvlingen Δp i bar, som på KV-fanen."},
    {"MethodRunJoint", kWord, 0, 0,
     "En cirkulär del utan isolering: R inkluderar engångsmotståndet ð·v²/2 per meter, R = λ·v²/dh·ρ/2 + ð·v²/2, "
     "med delens ð (0 för övriga delar).",
     "En cirkulær del uden isolering: R omfatter enkeltmodstanden ð·v²/2 pr. meter, R = λ·v²/dh·ρ/2 + ð·v²/2, med "
     "delens ð (0 for øvrige dele)."},
    {"MethodRunLocal", kWord, 0, 0,
     "Engångsförluster Σζ·ρ·v²/2 med luftens densitet ρ vid delens temperatur; Del = R·längd + Σζ·ρ·v²/2.",
     "Enkeltmodstande Σζ·ρ·v²/2 med luftens densitet ρ ved delens temperatur; Del = R·længde + Σζ·ρ·v²/2."},
    {"MethodRunPaths", kWord, 0, 0,
     "Från fläkt: summan av Del längs vägen från fläkten. Indexsträckan slutar vid det utlopp som har störst "
     "summa; varje annat utlopp stryper skillnaden.",
     "Fra ventilator: summen af Del langs vejen fra ventilatoren. Indeksstrækningen ender ved det udløb, der har "
     "størst sum; hvert andet udløb drøvler forskellen."},
});

// A text of the table, written into a control as a QString.
struct Text {
  // This points at a string literal in kTexts, which has static storage duration. A Text can
  // therefore be kept or copied without the text ever going away.
  const char* utf8;
  // This implicit conversion lets a Text be passed wherever a QString is expected. Each conversion
  // builds a new QString and reads the bytes as UTF-8, which the table's å, ä, ö, æ, ø, Δ, ζ and ð
  // need.
  operator QString() const { return QString::fromUtf8(utf8); }
};

// The Swedish text the table gives `control`'s `property` (`index` and `row`
// as in the table). A text the table does not hold fails the build.
consteval Text Swedish(std::string_view control, Property property, int index = 0, int row = 0) {
  // The table is scanned at compile time from the first row, and the first row matching all four
  // keys wins. Row order matters only if two rows share a key.
  for (const Assignment& a : kTexts) {
    // The a.swedish test skips Rule rows, so Swedish("Label1", kRule, kLabel1HintIsCaption) finds
    // no text. For example, Swedish("Steg", kLabel) matches {"Steg", kLabel, 0, 0, "Steg mm", ...}
    // and yields "Steg mm". Swedish("Steg", kCaption) matches nothing.
    if (a.control == control && a.property == property && a.index == index && a.row == row && a.swedish)
      return {a.swedish};
  }
  // Evaluating a throw during a consteval call means the call is not a constant expression. The
  // build then stops at the call site, and the compiler may show this message.
  throw "the language table holds no such text";
}

// A word of the program's own in both languages.
struct Words {
  // This text is never nullptr when it comes from Word() or a found WordNamed(). Both fields are
  // nullptr only when WordNamed() finds nothing.
  const char* swedish;
  // This is the Danish text. Where the table gives nullptr, this field already points at the
  // Swedish text, so callers can use it directly.
  const char* danish;
};

// The program's own word `name` (a row of kind kWord). A name the table does
// not hold fails the build.
consteval Words Word(std::string_view name) {
  // Only Word rows are searched, so a control of the same name under another property never
  // matches. For example, Word("RecordProject") finds {"RecordProject", kWord, 0, 0, "Projekt:",
  // nullptr} and yields {"Projekt:", "Projekt:"}.
  for (const Assignment& a : kTexts) {
    // `index` and `row` are not compared, because every Word row leaves them at 0. The first row
    // with the name wins.
    if (a.property == Property::Word && a.control == name) return {a.swedish, a.danish ? a.danish : a.swedish};
  }
  // As in Swedish(), reaching the throw during constant evaluation fails the build. A misspelled
  // name such as Word("RecordProjekt") cannot reach the program.
  throw "the language table holds no such word";
}

// The word `name` where the name is known only when the program runs (a
// fitting's, by its key); none where the table holds no such word.
inline Words WordNamed(std::string_view name) {
  // This is the same scan as Word(), done while the program runs over every row, so each call
  // costs time in proportion to the table's length. For example, WordNamed("Fitting.pipe_elbow")
  // yields {"Vinkel", "Vinkel"}.
  for (const Assignment& a : kTexts) {
    // The first Word row with a matching name is taken, and a missing Danish text falls back to
    // the Swedish one, exactly as in Word().
    if (a.property == Property::Word && a.control == name) return {a.swedish, a.danish ? a.danish : a.swedish};
  }
  // An unknown name gives two nullptrs instead of failing. A caller must check `swedish` before
  // using it, for example when choosing a text for an unknown fitting.
  return {nullptr, nullptr};
}

}  // namespace lang
