// The pipe tab: water properties, pipe friction and the largest water flow.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <array>

#include "app/controls.h"
#include "app/mainwindow.h"
#include "app/run/circuit_window.h"
#include "calc/errors.h"
#include "calc/flow_search.h"
#include "calc/heating_circuit.h"
#include "calc/pipe.h"
#include "calc/pipe_series.h"
#include "calc/units.h"
#include "lang/texts.h"
#include "tabs/search_ends.h"

namespace {

// The roughness in mm of each pipe material, by its item in the material
// box; the last item is the user's own choice.
constexpr std::array<const char*, 5> kPipeRoughness = {"0.045", "0.0015", "0.010", "0.015", "0.0005"};

// One mm of water column per metre, in Pa/m.
using calc::kPaPerMmWater;

// The material box's item of each series' material, in the order of the
// series list: steel, press steel (galvanised), copper, stainless, PEX and
// multilayer (PEX's roughness).
constexpr std::array<int, 6> kSeriesMaterial = {0, 2, 3, 1, 4, 4};

// The series grid's columns.
enum SeriesColumn { kDimension = 0, kInner = 1, kVelocity = 2, kPerMetre = 3 };

}  // namespace

void TForm1::BuildPipeTab() {
  QWidget* p = Rorber;
  GroupBox1 = Group(p, "GroupBox1", lang::Swedish("GroupBox1", lang::kCaption), {0, 0, 130, 84});
  RYtrahet = Edit(GroupBox1, "RYtrahet", lang::Swedish("RYtrahet", lang::kLabel), {4, 30, 60, 21});
  RInvDiam = Edit(GroupBox1, "RInvDiam", lang::Swedish("RInvDiam", lang::kLabel), {66, 30, 60, 21});
  RMtrlComboBox = Placed(new TComboBox(GroupBox1, "RMtrlComboBox"), {4, 56, 122, 21});
  RMtrlComboBox->SetItems(
      {lang::Swedish("RMtrlComboBox", lang::kItem, 0), lang::Swedish("RMtrlComboBox", lang::kItem, 1),
       lang::Swedish("RMtrlComboBox", lang::kItem, 2), lang::Swedish("RMtrlComboBox", lang::kItem, 3),
       lang::Swedish("RMtrlComboBox", lang::kItem, 4), lang::Swedish("RMtrlComboBox", lang::kItem, 5)});
  // The user's own material until one is chosen.
  RMtrlComboBox->SetText(RMtrlComboBox->itemText(5));
  GroupBox4 = Group(p, "GroupBox4", lang::Swedish("GroupBox4", lang::kCaption), {134, 0, 46, 84});
  RorEnhet = Label(GroupBox4, "RorEnhet", lang::Swedish("RorEnhet", lang::kCaption), {5, 22});
  CheckBox2 = Placed(new TCheckBox(GroupBox4, "CheckBox2", QString()), {12, 44, 20, 20});
  RTemp = Edit(p, "RTemp", lang::Swedish("RTemp", lang::kLabel), {184, 15, 55, 21});
  RKinViskos = Edit(p, "RKinViskos", lang::Swedish("RKinViskos", lang::kLabel), {242, 15, 55, 21});
  RDensitet = Edit(p, "RDensitet", lang::Swedish("RDensitet", lang::kLabel), {300, 15, 55, 21});
  RFlow = Edit(p, "RFlow", lang::Swedish("RFlow", lang::kLabel), {184, 56, 55, 21});
  RHast = Edit(p, "RHast", lang::Swedish("RHast", lang::kLabel), {242, 56, 55, 21});
  RvardeRoer = Edit(p, "RvardeRoer", lang::Swedish("RvardeRoer", lang::kLabel), {300, 56, 55, 21});
  ReadOnlyResult(RHast);
  ReadOnlyResult(RvardeRoer);
  EnhetRorRadioGroup = Placed(
      new TRadioGroup(p, "EnhetRorRadioGroup", lang::Swedish("EnhetRorRadioGroup", lang::kCaption), {"l/s", "l/h"}, 0),
      {360, 0, 52, 56});
  SpeedButton3 = Placed(new TSpeedButton(p, "SpeedButton3", calculatorIcon_), {360, 60, 52, 22});
  SetHint(SpeedButton3, lang::Swedish("SpeedButton3", lang::kHint));
  EnhetRorDpRadioGroup =
      Placed(new TRadioGroup(p, "EnhetRorDpRadioGroup", lang::Swedish("EnhetRorDpRadioGroup", lang::kCaption),
                             {"Pa/m", "mmVp/m"}, 0),
             {415, 0, 80, 56});
  // Below the starting strip: sizing over a pipe series and the fluid, with
  // the series' grid at the right. The Tab key reaches them after the
  // strip's controls, the grid last.
  RSerieLabel = Label(p, "RSerieLabel", lang::Swedish("RSerieLabel", lang::kCaption), {4, 96});
  RSerie = Placed(new TComboBox(p, "RSerie"), {4, 110, 180, 21});
  QStringList series = {lang::Swedish("RSerie", lang::kItem, 0)};
  for (const calc::PipeSeries& each : calc::AllPipeSeries()) series << QString::fromUtf8(each.swedish);
  RSerie->SetItems(series);
  RSerie->SetText(RSerie->itemText(0));
  RSerie->SetChoiceOnly();
  RMaxHast = Edit(p, "RMaxHast", lang::Swedish("RMaxHast", lang::kLabel), {4, 150, 57, 21});
  RMaxTryck = Edit(p, "RMaxTryck", Say(lang::Word("LimitCaption")).arg("Pa/m"), {64, 150, 57, 21});
  RVatskaLabel = Label(p, "RVatskaLabel", lang::Swedish("RVatskaLabel", lang::kCaption), {4, 176});
  RVatska = FluidList(p, "RVatska", {4, 190, 120, 21});
  RKoncentration = Edit(p, "RKoncentration", lang::Swedish("RKoncentration", lang::kLabel), {127, 190, 57, 21});
  SetHint(RKoncentration, lang::Swedish("RKoncentration", lang::kHint));
  RSerieGrid = Placed(new TStringGrid(p, "RSerieGrid", 4, 1), {190, 94, 305, 200});
  RSerieGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  for (int col = kDimension; col <= kPerMetre; ++col)
    RSerieGrid->SetCell(col, 0, col == kPerMetre ? QStringLiteral("Pa/m") : QString());
  RSerieGrid->SetCell(kDimension, 0, lang::Swedish("RSerieGrid", lang::kCell, 0));
  RSerieGrid->SetCell(kInner, 0, lang::Swedish("RSerieGrid", lang::kCell, 1));
  RSerieGrid->SetCell(kVelocity, 0, lang::Swedish("RSerieGrid", lang::kCell, 2));
  RSerieLabel->Names(RSerie);
  RVatskaLabel->Names(RVatska);
  FollowFluid(RVatska, RKoncentration);
  WirePipeTab();
}

void TForm1::WirePipeTab() {
  RTemp->OnChange = [this] { RTempChange(); };
  // The pipe's fields empty the results while they are inputs (the flow not
  // while it is the search's output); number fields tidy their separator.
  WireDescribedInputs(Rorber, PipeDescription(), [this](TEdit* field) { PipeInputChange(field); });
  RMtrlComboBox->OnChange = [this] { RMtrlComboBoxChange(); };
  EnhetRorRadioGroup->OnClick = [this] { EnhetRorRadioGroupClick(); };
  EnhetRorDpRadioGroup->OnClick = [this] { EnhetRorDpRadioGroupClick(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  CheckBox2->OnClick = [this] { CheckBox2Click(); };
  RHast->OnEnter = [this] { RHastEnter(); };
  RvardeRoer->OnEnter = [this] { RvardeRoerEnter(); };
  RHast->OnChange = [this] { SearchLimitChange(); };
  RvardeRoer->OnChange = [this] { SearchLimitChange(); };
  RSerie->OnChange = [this] { RSerieChange(); };
  for (TEdit* limit : {RMaxHast, RMaxTryck}) limit->OnChange = [this] { SeriesLimitChange(); };
  RVatska->OnChange = [this] { RVatskaChange(); };
  RKoncentration->OnChange = [this] {
    RKoncentration->ColourRequired();
    RTempChange();
  };
  RSerieGrid->OnDrawCell = [this](int col, int row, const QRect& rect, TGridCanvas& canvas) {
    if (!SeriesOverLimit(col, row)) return;
    const QString text = RSerieGrid->Cell(col, row);
    canvas.FillRect(rect);
    canvas.fontColor = TColor::clRed;
    canvas.TextOut(rect.left() + 2, rect.top() + (rect.height() - canvas.TextHeight(text)) / 2, text);
  };
  // A figure over its limit is red; a screen reader says it in words.
  RSerieGrid->SpokenCell = [this](int col, int row, const QString& text) {
    return SeriesOverLimit(col, row) ? text + QStringLiteral(", ") + GOverGransen : text;
  };
  // A click on a row chooses it (Enter on it too, through FormKeyDown).
  connect(RSerieGrid, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { RunGuarded(this, [this, index] { ChooseSeriesRow(index.row() + 1); }); });
}

void TForm1::FitPipeControls() {
  const int w3 = TextWidth(RYtrahet->LabelCaption());
  if (w3 > RYtrahet->width()) {
    SetWidth(RInvDiam, w3 + 5);
    SetWidth(RYtrahet, w3 + 5);
    SetLeft(RInvDiam, RightEdge(RYtrahet) + 3);
    SetWidth(GroupBox1, RightEdge(RInvDiam) + 3);
    SetWidth(RMtrlComboBox, GroupBox1->width() - 6);
    SetLeft(GroupBox4, GroupBox1->width() + 4);
    const int w4 = TextWidth(RHast->LabelCaption());
    for (TEdit* e : {RTemp, RKinViskos, RDensitet, RFlow, RHast, RvardeRoer}) SetWidth(e, w4);
    SetLeft(RTemp, RightEdge(GroupBox4) + 3);
    SetLeft(RFlow, RTemp->x());
    SetLeft(RKinViskos, RFlow->x() + w4 + 3);
    SetLeft(RHast, RKinViskos->x());
    SetLeft(RDensitet, RKinViskos->x() + w4 + 3);
    SetLeft(RvardeRoer, RDensitet->x());
    SetLeft(EnhetRorRadioGroup, RDensitet->x() + w4 + 3);
    SetLeft(EnhetRorDpRadioGroup, RightEdge(EnhetRorRadioGroup) + 3);
    SetLeft(SpeedButton3, EnhetRorRadioGroup->x());
  }
  // The series grid reaches down to the page's lower edge.
  RSerieGrid->resize(RSerieGrid->width(), std::max(0, Rorber->height() - RSerieGrid->y() - 2));
}

void TForm1::FitPipeColumns(int scrollBarRoom) {
  // The dimension and the figures take their headings' width; the
  // pressure drop the rest.
  for (int col = kDimension; col < kPerMetre; ++col)
    RSerieGrid->SetColWidth(col, TextWidthIn(RSerieGrid, RSerieGrid->Cell(col, 0)) + 16);
  const int r = RSerieGrid->ShowsVerticalScrollBar() ? scrollBarRoom : 3;
  RSerieGrid->SetColWidth(kPerMetre, RSerieGrid->width() - RSerieGrid->ColWidth(kDimension) -
                                         RSerieGrid->ColWidth(kInner) - RSerieGrid->ColWidth(kVelocity) -
                                         RSerieGrid->GridLineWidth() * RSerieGrid->ColCount() - r);
}

// ---- Water properties -------------------------------------------------------

void TForm1::RTempChange() {
  ClearSeriesGrid();
  if (BrineOf(RVatska)) {
    // A brine's table is read at the temperature and concentration typed;
    // a temperature on its way to a figure ("-", "-1") reports nothing while
    // typed: ENTER says what the table does not hold.
    const std::optional<calc::BrineProperties> brine = BrineAt(RVatska, RKoncentration, RTemp->Text());
    RKinViskos->SetText(brine ? FloatToStr(brine->kinematic * 1.0e6).left(6) : QString());
    RDensitet->SetText(brine ? QString::fromStdString(calc::FormatInt(calc::RoundHalfEven(brine->density)))
                             : QString());
    RHast->SetText(QString());
    RvardeRoer->SetText(QString());
    return;
  }
  // The text is read as it stands; one that is no number ends the handler
  // with the error report before anything is emptied.
  const QString text = RTemp->Text();
  const bool inRange = !text.isEmpty() && StrToFloat(text) > 0.0 && StrToFloat(text) < 100.0;
  if (inRange) {
    VattenDataBer();
  } else {
    RKinViskos->SetText(QString());
    RDensitet->SetText(QString());
  }
  RHast->SetText(QString());
  RvardeRoer->SetText(QString());
}

void TForm1::VattenDataBer() {
  RTemp->SetText(DecimalFormat(RTemp->Text()));
  // The viscosity is shown in general form and cut, not rounded, to six
  // characters.
  RKinViskos->SetText(FloatToStr(calc::VattenViskositet(StrToFloat(RTemp->Text()))).left(6));
  RDensitet->SetText(QString::fromStdString(calc::FormatInt(calc::VattenDensitet(StrToFloat(RTemp->Text())))));
}

// ---- Inputs -------------------------------------------------------------------

void TForm1::PipeInputChange(TEdit* field) {
  // A result always belongs to the inputs it was computed from. The inner
  // diameter is not the series grid's input: choosing a row writes it.
  field->ColourRequired();
  RHast->SetText(QString());
  RvardeRoer->SetText(QString());
  if (field != RInvDiam) ClearSeriesGrid();
}

void TForm1::RVatskaChange() {
  FollowFluid(RVatska, RKoncentration);
  // Water's properties again, or the brine's.
  RTempChange();
}

void TForm1::RSerieChange() {
  ClearSeriesGrid();
  RHast->SetText(QString());
  RvardeRoer->SetText(QString());
  const int item = RSerie->currentIndex();
  if (item < 1 || item > static_cast<int>(calc::AllPipeSeries().size())) return;
  // The series' material, whose roughness the series has.
  RMtrlComboBox->SetText(RMtrlComboBox->itemText(kSeriesMaterial[static_cast<std::size_t>(item - 1)]));
  RMtrlComboBoxChange();
}

void TForm1::RMtrlComboBoxChange() {
  const int item = RMtrlComboBox->ItemIndex();
  const bool listed = item >= 0 && item < static_cast<int>(kPipeRoughness.size());
  RYtrahet->SetText(listed ? DecimalFormat(kPipeRoughness[static_cast<std::size_t>(item)]) : QString());
}

bool TForm1::TestRorIndata() { return RequiredInputsGiven(PipeDescription()); }

// ---- Units ------------------------------------------------------------------------

void TForm1::EnhetRorRadioGroupClick() {
  const QString flowUnit = EnhetRorRadioGroup->ItemText(EnhetRorRadioGroup->ItemIndex());
  RFlow->SetLabelCaption(flowUnit);
  RorEnhet->SetCaption(flowUnit);
  RvardeRoer->SetLabelCaption(EnhetRorDpRadioGroup->ItemText(EnhetRorDpRadioGroup->ItemIndex()));
  FollowPipePressureUnit();
  SpeedButton3Click();
}

void TForm1::FollowPipePressureUnit() {
  const QString unit = EnhetRorDpRadioGroup->ItemText(EnhetRorDpRadioGroup->ItemIndex());
  RSerieGrid->SetCell(kPerMetre, 0, unit);
  RMaxTryck->SetLabelCaption(Say(lang::Word("LimitCaption")).arg(unit));
}

void TForm1::EnhetRorDpRadioGroupClick() {
  RvardeRoer->SetLabelCaption(EnhetRorDpRadioGroup->ItemText(EnhetRorDpRadioGroup->ItemIndex()));
  FollowPipePressureUnit();
  if (!RMaxTryck->Text().isEmpty()) {
    // The series' limit follows the new unit too, as the search's does.
    double shown = 0.0;
    if (calc::TryStrToFloat(DecimalFormat(RMaxTryck->Text()).toStdString(), fmt_, shown)) {
      const double converted = EnhetRorDpRadioGroup->ItemIndex() == 0 ? shown * kPaPerMmWater : shown / kPaPerMmWater;
      RMaxTryck->SetText(PipePressureDropText(calc::ToSingle(converted)));
    }
  }
  if (CheckBox2->Checked() && !RvardeRoer->Text().isEmpty()) {
    // The limit (or the last search's pressure drop) follows the new unit.
    const double shown = StrToFloat(RvardeRoer->Text());
    const double converted = EnhetRorDpRadioGroup->ItemIndex() == 0 ? shown * kPaPerMmWater : shown / kPaPerMmWater;
    RvardeRoer->SetText(PipePressureDropText(calc::ToSingle(converted)));
  }
  SpeedButton3Click();
}

// ---- The calculation --------------------------------------------------------------

calc::Pipe TForm1::TabPipe(bool withDiameter) const {
  // Read from the fields at every call; the viscosity as it stands, the
  // others through a normalised copy.
  calc::Pipe pipe;
  if (withDiameter) pipe.diameterMm = StrToFloat(DecimalFormat(RInvDiam->Text()));
  pipe.roughnessMm = StrToFloat(DecimalFormat(RYtrahet->Text()));
  pipe.density = StrToFloat(DecimalFormat(RDensitet->Text()));
  pipe.viscosity = StrToFloat(RKinViskos->Text());
  return pipe;
}

calc::PipeFriction TForm1::PipeFigures(float q) const { return calc::RoerRVaerde(q, TabPipe()); }

float TForm1::RoerRVaerde(float q) {
  const calc::PipeFriction result = PipeFigures(q);
  GHastighet = result.v;
  return result.r;
}

QString TForm1::PipePressureDropText(float r) const {
  if (r < 0.01f) return FloatToStrF(r, 2, 4);
  if (r < 0.1f) return FloatToStrF(r, 2, 3);
  if (r < 1.0f) return FloatToStrF(r, 2, 2);
  return FloatToStrF(r, 10, 1);
}

QString TForm1::PipeVelocityText(float v) const {
  if (v < 0.01f) return FloatToStrF(v, 10, 4);
  if (v < 1.0f) return FloatToStrF(v, 10, 3);
  return FloatToStrF(v, 10, 1);
}

bool TForm1::PipeInputsPossible() {
  return DescribedInputsPossible(PipeDescription(), [this] { EmptyPipeResults(); });
}

void TForm1::SpeedButton3Click() {
  const Calculation calculation(*this, Rorber);
  pipeSearchEnd_.clear();
  // A brine its table does not hold is refused before its empty property
  // fields are marked.
  if (!BrinePossible(RVatska, RKoncentration, RTemp, [this] { EmptyPipeResults(); })) return;
  if (!TestRorIndata()) return;
  if (!PipeInputsPossible()) return;
  if (CheckBox2->Checked()) {
    ClearSeriesGrid();
    SearchWaterFlow();
    return;
  }
  if (SizesOverSeries()) {
    SizePipeSeries();
    return;
  }
  SinglePipe();
}

void TForm1::SinglePipe() {
  const double flow = StrToFloat(DecimalFormat(RFlow->Text()));
  const float q = calc::ToSingle(calc::PipeFlowToCubicMetresPerSecond(flow, EnhetRorRadioGroup->ItemIndex() != 0));
  float r = RoerRVaerde(q);
  const float v = GHastighet;
  if (EnhetRorDpRadioGroup->ItemIndex() != 0) r = calc::ToSingle(r / kPaPerMmWater);
  RvardeRoer->SetText(PipePressureDropText(r));
  RHast->SetText(PipeVelocityText(v));
  CalculationDone();
}

void TForm1::EmptyPipeResults() {
  if (CheckBox2->Checked()) {
    RFlow->SetText(QString());
  } else {
    RHast->SetText(QString());
    RvardeRoer->SetText(QString());
  }
  ClearSeriesGrid();
}

// ---- Sizing over a pipe series ---------------------------------------------------

const calc::PipeSeries* TForm1::ChosenPipeSeries() const {
  const int item = RSerie->currentIndex();
  if (item < 1 || item > static_cast<int>(calc::AllPipeSeries().size())) return nullptr;
  return &calc::AllPipeSeries()[static_cast<std::size_t>(item - 1)];
}

bool TForm1::SizesOverSeries() const { return ChosenPipeSeries() && !CheckBox2->Checked(); }

void TForm1::ClearSeriesGrid() {
  RSerieGrid->SetRowCount(1);
  seriesRowChosen_ = 0;
}

void TForm1::SeriesLimitChange() {
  // The red marks follow the limits as typed; the row the user chose is
  // chosen again only for the limits it was chosen under.
  seriesRowChosen_ = 0;
  RSerieGrid->viewport()->update();
}

QString TForm1::SeriesPerMetreText(float r) const {
  if (r < 1.0f) return FloatToStrF(r, 15, 3);
  if (r < 10.0f) return FloatToStrF(r, 15, 2);
  return FloatToStrF(r, 15, 1);
}

void TForm1::SizePipeSeries() {
  const calc::PipeSeries& series = *ChosenPipeSeries();
  const double flow = StrToFloat(DecimalFormat(RFlow->Text()));
  const float q = calc::ToSingle(calc::PipeFlowToCubicMetresPerSecond(flow, EnhetRorRadioGroup->ItemIndex() != 0));
  // The pipe as the single calculation reads it, but for its diameter.
  const std::vector<calc::SizedPipe> rows = calc::SizeOverSeries(q, series, TabPipe(false));
  const bool mmWater = EnhetRorDpRadioGroup->ItemIndex() != 0;
  const int chosen = seriesRowChosen_;
  ClearSeriesGrid();
  // Where no dimension can be computed, the fault is reported as the single
  // calculation reports it, and no grid stands.
  if (std::all_of(rows.begin(), rows.end(), [](const calc::SizedPipe& row) { return !row.fault.empty(); }))
    throw std::runtime_error(rows.front().fault);
  {
    const TStringGrid::UpdateLock lock(RSerieGrid);
    RSerieGrid->SetRowCount(static_cast<int>(rows.size()) + 1);
    const char separator = GDecimalPunkt ? '.' : ',';
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      const calc::SizedPipe& sized = rows[i];
      RSerieGrid->SetCell(kDimension, row, QString::fromStdString(calc::PipeSizeName(*sized.size, separator)));
      RSerieGrid->SetCell(kInner, row, FloatToStrF(sized.size->inner, 15, 1));
      if (!sized.fault.empty()) continue;
      const float r = mmWater ? calc::ToSingle(sized.friction.r / kPaPerMmWater) : sized.friction.r;
      RSerieGrid->SetCell(kVelocity, row, FloatToStrF(sized.friction.v, 15, 2));
      RSerieGrid->SetCell(kPerMetre, row, SeriesPerMetreText(r));
    }
  }
  // The row the user chose stays chosen while the inputs it was chosen for
  // stand (a tab switch sizes again); otherwise the first within the limits.
  const int row = chosen > 0 && chosen < RSerieGrid->RowCount() ? chosen : FirstSeriesRowWithinLimits();
  if (row < 1) {
    RHast->SetText(QString());
    RvardeRoer->SetText(QString());
    CalculationDone();
    return;
  }
  seriesRowChosen_ = chosen;
  RSerieGrid->SetCurrentCell(kDimension, row);
  RSerieGrid->scrollTo(RSerieGrid->model()->index(row - 1, kDimension));
  // Its inner diameter and figures in the tab's fields, as a choice of it.
  RInvDiam->SetText(RSerieGrid->Cell(kInner, row));
  SinglePipe();
}

bool TForm1::SeriesOverLimit(int col, int row) const {
  if (row < 1 || (col != kVelocity && col != kPerMetre)) return false;
  return OverLimitOf(RSerieGrid->Cell(col, row), (col == kVelocity ? RMaxHast : RMaxTryck)->Text());
}

int TForm1::FirstSeriesRowWithinLimits() const {
  for (int row = 1; row < RSerieGrid->RowCount(); ++row)
    if (!RSerieGrid->Cell(kVelocity, row).isEmpty() && !SeriesOverLimit(kVelocity, row) &&
        !SeriesOverLimit(kPerMetre, row))
      return row;
  return 0;
}

void TForm1::ChooseSeriesRow(int row) {
  if (row < 1 || row >= RSerieGrid->RowCount() || RSerieGrid->Cell(kVelocity, row).isEmpty()) return;
  const Calculation calculation(*this, Rorber);
  seriesRowChosen_ = row;
  RInvDiam->SetText(RSerieGrid->Cell(kInner, row));
  if (!TestRorIndata() || !PipeInputsPossible()) return;
  SinglePipe();
}

// ---- The largest-flow search ----------------------------------------------------

void TForm1::CheckBox2Click() {
  if (CheckBox2->Checked()) {
    // The flow becomes the search's output; velocity and pressure drop
    // become the limits the user types.
    RFlow->SetText(QString());
    RFlow->SetReadOnly(true);
    RFlow->SetColor(TColor::clBtnFace);
    RHast->SetReadOnly(false);
    RHast->SetColor(TColor::clWindow);
    RvardeRoer->SetReadOnly(false);
    RvardeRoer->SetColor(TColor::clWindow);
  } else {
    RFlow->SetReadOnly(false);
    RFlow->SetColor(TColor::clWindow);
    RHast->SetText(QString());
    RHast->SetReadOnly(true);
    RHast->SetColor(TColor::clBtnFace);
    RvardeRoer->SetText(QString());
    RvardeRoer->SetReadOnly(true);
    RvardeRoer->SetColor(TColor::clBtnFace);
  }
}

void TForm1::ChooseWaterLimit(TEdit* limit, TEdit* other) {
  // The field entered last is the limit; the other receives the result.
  if (!CheckBox2->Checked()) return;
  other->SetText(QString());
  other->SetColor(TColor::clBtnFace);
  limit->SetColor(TColor::clWindow);
}

void TForm1::RHastEnter() { ChooseWaterLimit(RHast, RvardeRoer); }

void TForm1::RvardeRoerEnter() { ChooseWaterLimit(RvardeRoer, RHast); }

void TForm1::SearchLimitChange() {
  // A flow found for another limit no longer applies.
  if (CheckBox2->Checked()) RFlow->SetText(QString());
}

QString TForm1::WaterFlowText(float f) const {
  if (f < 0.01f) return FloatToStrF(f, 2, 4);
  if (f < 1.0f) return FloatToStrF(f, 2, 3);
  if (f < 10.0f) return FloatToStrF(f, 10, 2);
  return FloatToStrF(f, 10, 0);
}

void TForm1::SearchWaterFlow() {
  const auto evaluate = [this](float q) -> std::optional<calc::PipeFriction> {
    const float r = RoerRVaerde(q);
    return calc::PipeFriction{r, GHastighet};
  };
  const bool mmWater = EnhetRorDpRadioGroup->ItemIndex() != 0;
  const calc::FlowSearch start = calc::SearchFrom(3.0f);
  if (!RvardeRoer->Text().isEmpty()) {
    RvardeRoer->SetText(DecimalFormat(RvardeRoer->Text()));
    const auto limit = [this, mmWater] {
      const double value = StrToFloat(RvardeRoer->Text());
      return calc::ToSingle(mmWater ? value * kPaPerMmWater : value);
    };
    constexpr auto kPressureDrop = calc::SearchCriterion::PressureDrop;
    ShowWaterSearchResult(
        calc::SearchFlowLimit(kPressureDrop, start, evaluate, limit, calc::PipeSearchRules(kPressureDrop)), RvardeRoer,
        evaluate);
  } else if (!RHast->Text().isEmpty()) {
    RHast->SetText(DecimalFormat(RHast->Text()));
    const auto limit = [this] { return calc::ToSingle(StrToFloat(RHast->Text())); };
    constexpr auto kVelocity = calc::SearchCriterion::Velocity;
    ShowWaterSearchResult(calc::SearchFlowLimit(kVelocity, start, evaluate, limit, calc::PipeSearchRules(kVelocity)),
                          RHast, evaluate);
  }
}

void TForm1::ShowWaterSearchResult(const calc::FlowSearch& search, TEdit* limitField,
                                   const std::function<std::optional<calc::PipeFriction>(float)>& evaluate) {
  float q = search.q;
  calc::PipeFriction shown = search.atQ;
  const QString message = SearchEndMessage(SearchTab::Pipe, search, danishTexts_);
  if (!message.isEmpty()) pipeSearchEnd_ = message;
  switch (search.end) {
    case calc::SearchEnd::Met: break;
    case calc::SearchEnd::ZeroLimit:
    case calc::SearchEnd::NegativeLimit:
      limitField->SetColor(TColor::clRed);
      ShowMessage(message);
      return;
    case calc::SearchEnd::Stalled:
      // The limit falls where no flow meets it within 0.0001 (inside the step
      // of the friction factor at Re 3500, or finer than the stored values
      // resolve): the largest flow known to stay under it is the answer.
      ShowMessage(message);
      if (search.s <= 0.0f) return;
      q = search.s;
      shown = *evaluate(q);
      break;
    case calc::SearchEnd::NoResult:
    case calc::SearchEnd::TooManySteps: ShowMessage(message); return;
  }
  const double flow = calc::PipeFlowFromCubicMetresPerSecond(q, EnhetRorRadioGroup->ItemIndex() != 0);
  if (limitField == RvardeRoer) {
    RHast->SetText(PipeVelocityText(shown.v));
  } else {
    const bool mmWater = EnhetRorDpRadioGroup->ItemIndex() != 0;
    RvardeRoer->SetText(PipePressureDropText(calc::ToSingle(mmWater ? shown.r / kPaPerMmWater : shown.r)));
  }
  RFlow->SetText(WaterFlowText(calc::ToSingle(flow)));
  CalculationDone();
}

// ---- The record -------------------------------------------------------------

TEdit* TForm1::WaterSearchLimit() const {
  // With the search on, the field the user typed last is the limit; the other
  // is grey and receives a result.
  return RvardeRoer->Color() == TColor::clWindow ? RvardeRoer : RHast;
}

TabDescription TForm1::PipeDescription() {
  const bool search = CheckBox2->Checked();
  const bool series = SizesOverSeries();
  const bool brine = BrineOf(RVatska).has_value();
  TEdit* limit = WaterSearchLimit();
  TEdit* other = limit == RvardeRoer ? RHast : RvardeRoer;
  TabDescription d;
  // The units are said by the fields' captions, the search by the flow
  // standing among the results. A series sets the material and roughness:
  // before them; the fluid fills the viscosity and density from the
  // temperature: before them. A record made before the series and the
  // brines were offered sized one pipe of water.
  //
  // ENTER requires a text of the pipe's fields and refuses what no real
  // pipe or fluid has: a negative inner diameter, viscosity or flow, a
  // density that is not positive, a negative limit of the series. Zeros
  // are left to the calculation, which reports the division by zero; a
  // roughness is left to it too. Sized over a series, the grid gives the
  // inner diameter; while searching, the flow is the search's output.
  d.inputs = {
      Input(EnhetRorRadioGroup, InputKind::Group).NoLine(),
      Input(EnhetRorDpRadioGroup, InputKind::Group).NoLine(),
      Input(RSerie, InputKind::Choice).When(ChosenPipeSeries() != nullptr).Default("0"),
      Input(RMtrlComboBox, InputKind::Choice),
      Input(RYtrahet).NotNegative().Required().Tidied().EmptiesResults(),
      Input(RMaxHast).NotNegative().When(series).Default(QString()).Refused(lang::Word("NoNegativeLimit")).Tidied(),
      Input(RMaxTryck).NotNegative().When(series).Default(QString()).Refused(lang::Word("NoNegativeLimit")).Tidied(),
      Input(RInvDiam)
          .NotNegative()
          .Required(!series)
          .Refused(lang::Word("NoNegativeDiameter"), !series)
          .Tidied()
          .EmptiesResults(),
      Input(RVatska, InputKind::Choice).When(brine).Default("0"),
      Input(RKoncentration).NotNegative().When(brine).Default(QString()).Required().Tidied(),
      Input(RTemp).Temperature(),
      Input(RKinViskos)
          .NotNegative()
          .Hint(Hint(RKinViskos))
          .Required()
          .Refused(lang::Word("NoNegativeViscosity"))
          .AsTyped()
          .Tidied()
          .EmptiesResults(),
      Input(RDensitet)
          .NotNegative()
          .Hint(Hint(RDensitet))
          .Required()
          .RefusedAtZero(lang::Word("DensityAboveZero"))
          .Tidied()
          .EmptiesResults(),
      Input(CheckBox2, InputKind::Button).NoLine(),
      Input(RFlow)
          .NotNegative()
          .When(!search)
          .Required()
          .Refused(lang::Word("NoNegativeFlow"))
          .Tidied()
          .EmptiesResults(),
      Input(RHast).NotNegative().When(search && limit == RHast),
      Input(RvardeRoer).NotNegative().When(search && limit == RvardeRoer)};
  if (search)
    d.results = {Result(RFlow), Result(other)};
  else
    d.results = {Result(RHast), Result(RvardeRoer)};
  if (series) {
    // The grid's rows are taken when the record is made.
    d.results << Result(RSerieGrid).NoLine().Shows([this] { return QString::number(RSerieGrid->RowCount()); });
    d.rows = [this](CalcRecord& record) {
      FillGridRows(record.table, RSerieGrid, record.typed, {{kVelocity, RMaxHast}, {kPerMetre, RMaxTryck}});
    };
    d.announced = [this](const CalcRecord&) { return AnnouncedSeriesRow(); };
  }
  d.rest = [this, search, series, brine](CalcRecord& record, bool) {
    record.method
        << (brine ? Say(lang::Word("MethodPipeBrine")).arg(RVatska->Text(), DecimalFormat(RKoncentration->Text()))
                  : Say(lang::Word("MethodPipeWater")))
        << Say(lang::Word("MethodPipeFriction"))
               .arg(Figure(calc::kLaminarBelowRe), Figure(calc::kTurbulentFromRe), Figure(calc::kPaPerMmWater));
    if (series) {
      record.method << Say(lang::Word("MethodPipeSeries")).arg(RSerie->Text());
      for (int col = 0; col < RSerieGrid->ColCount(); ++col) record.table.headings << RSerieGrid->Cell(col, 0);
    }
    if (search) {
      const double tolerance = calc::PipeSearchRules(calc::SearchCriterion::PressureDrop).tolerance;
      record.method << Say(lang::Word("MethodSearch")).arg(Figure(tolerance));
    }
    if (!pipeSearchEnd_.isEmpty()) record.notes << pipeSearchEnd_;
  };
  d.calculate = [this] { SpeedButton3Click(); };
  return d;
}

QStringList TForm1::AnnouncedSeriesRow() const {
  // The chosen row, as the grid's current one, and how many rows it has.
  QStringList said;
  const int row = RSerieGrid->Row();
  if (row > 0 && row < RSerieGrid->RowCount()) {
    QStringList cells;
    for (int col = 0; col < RSerieGrid->ColCount(); ++col)
      cells << RSerieGrid->Cell(col, 0) + ' ' + RSerieGrid->Cell(col, row);
    said << cells.join(", ");
  }
  said << Say(lang::Word("AnnouncedRows")).arg(RSerieGrid->RowCount() - 1);
  return said;
}

// ---- The heating circuit ------------------------------------------------------

void TForm1::AddToCircuit() {
  // The pipe must be what the tab's last calculation showed for the inputs
  // as they stand: a section never pairs a pipe with figures of another.
  const auto kept = kept_.constFind(Rorber);
  if (kept == kept_.constEnd() || kept->noResult || ShownResults(Rorber) != kept->shownResults ||
      TypedInputsOf(Rorber) != kept->typed) {
    ShowMessage(Say(lang::Word("CircuitNeedsCalculation")));
    return;
  }
  CircuitRow section;
  // The flow in l/s, as the calculation read it or the search found it.
  const double flow = StrToFloat(DecimalFormat(RFlow->Text()));
  section.flow =
      EnhetRorRadioGroup->ItemIndex() == 0
          ? RFlow->Text()
          : FloatToStrF(calc::PipeFlowToCubicMetresPerSecond(flow, true) * calc::kLitresPerCubicMetre, 15, 4);
  CircuitPipe& pipe = section.pipe;
  const calc::Pipe read = TabPipe();
  pipe.inner = read.diameterMm;
  pipe.roughness = read.roughnessMm;
  pipe.density = read.density;
  pipe.viscosity = read.viscosity;
  pipe.fluid = std::max(0, RVatska->currentIndex());
  pipe.concentration = BrineOf(RVatska) ? DecimalFormat(RKoncentration->Text()) : QString();
  pipe.temperature = RTemp->Text();
  pipe.heatCapacity = calc::kWaterHeatCapacity;
  if (const auto brine = BrineAt(RVatska, RKoncentration, RTemp->Text())) pipe.heatCapacity = brine->heatCapacity;
  // The series row's name when the pipe is a row of the series shown.
  const int row = RSerieGrid->Row();
  const bool seriesRow = SizesOverSeries() && row >= 1 && row < RSerieGrid->RowCount() &&
                         RSerieGrid->Cell(kInner, row) == RInvDiam->Text();
  section.dimension = seriesRow ? RSerieGrid->Cell(kDimension, row) : RInvDiam->Text();
  TKrets* circuit = CircuitWindow();
  if (!circuit->Add(section) || circuit->isVisible()) return;
  RunDialog([this, circuit] {
    circuit->PlaceBeside();
    circuit->show();
    // The keyboard stays on the pipe tab, for the next pipe; a platform that
    // activates every window it shows gives it back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (QGuiApplication::focusWindow() != windowHandle()) activateWindow();
  });
}
