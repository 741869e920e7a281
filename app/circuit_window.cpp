/*
 * Keeps the heating circuit's sections as typed text in rows_, together with the pipe each was
 * taken with, and turns them into calc::CircuitSection values whenever something changes.
 * Recompute is the path from rows_ to the screen. It reads the temperature drop, then reads each
 * row until the first figure that fails, and runs calc::SumCircuit only when every row reads. It
 * then maps any fault to one message and a marked cell, and fills the grid and the summary label.
 * Record writes the report and the saved sections under the kSaved names. ImpossibleInput checks a
 * saved file against those same names before Open rebuilds rows_ from it.
 */
#include "app/circuit_window.h"

#include <QAbstractItemDelegate>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/controls.h"
#include "app/mainwindow.h"
#include "app/record_file.h"
#include "app/widgets/stringgrid.h"
#include "calc/errors.h"
#include "calc/friction.h"
#include "calc/heating_circuit.h"
#include "calc/units.h"

namespace {

// What a saved circuit holds of each section, by name.
constexpr char kSavedName[] = "name";
constexpr char kSavedFrom[] = "from";
constexpr char kSavedLoad[] = "load";
constexpr char kSavedFlow[] = "flow";
constexpr char kSavedLength[] = "length";
constexpr char kSavedZeta[] = "zeta";
constexpr char kSavedComponent[] = "component";
constexpr char kSavedDimension[] = "dimension";
constexpr char kSavedInner[] = "inner";
constexpr char kSavedRoughness[] = "roughness";
constexpr char kSavedFluid[] = "fluid";
constexpr char kSavedConcentration[] = "concentration";
constexpr char kSavedTemperature[] = "temperature";
constexpr char kSavedViscosity[] = "viscosity";
constexpr char kSavedDensity[] = "density";
constexpr char kSavedHeatCapacity[] = "heatCapacity";
// Record writes every one of these keys for each section, and ImpossibleInput refuses a section
// that lacks any of them or holds any other key. A field added to Record must therefore be added
// here too, or the files it writes will no longer open.
const QStringList kSavedFields{kSavedName,        kSavedFrom,      kSavedLoad,      kSavedFlow,
                               kSavedLength,      kSavedZeta,      kSavedComponent, kSavedDimension,
                               kSavedInner,       kSavedRoughness, kSavedFluid,     kSavedConcentration,
                               kSavedTemperature, kSavedViscosity, kSavedDensity,   kSavedHeatCapacity};
// The saved fields that are exact numbers, never below 0.
const QStringList kSavedNumbers{kSavedInner, kSavedRoughness, kSavedViscosity, kSavedDensity, kSavedHeatCapacity};
// The most characters ImpossibleInput accepts in the typed temperature drop or in any saved field.
// A longer value makes the whole file refused, and the fault text quotes only this many characters
// of it.
constexpr int kLongestText = 100;
// A worked-out flow is shown to this many l/s (three decimals).
constexpr double kFlowShownTo = 0.001;

// Indexed by Col, one heading word per column. ApplyLanguage writes these into grid row 0, and
// Record copies them from there into the report.
constexpr lang::Words kHeadings[TKrets::kCols] = {
    lang::Word("CircuitHeading0"),  lang::Word("CircuitHeading1"),  lang::Word("CircuitHeading2"),
    lang::Word("CircuitHeading3"),  lang::Word("CircuitHeading4"),  lang::Word("CircuitHeading5"),
    lang::Word("CircuitHeading6"),  lang::Word("CircuitHeading7"),  lang::Word("CircuitHeading8"),
    lang::Word("CircuitHeading9"),  lang::Word("CircuitHeading10"), lang::Word("CircuitHeading11"),
    lang::Word("CircuitHeading12"), lang::Word("CircuitHeading13"), lang::Word("CircuitHeading14"),
    lang::Word("CircuitHeading15")};

// A number as a text that reads back to the same number.
QString Exact(double value) { return QString::number(value, 'g', 17); }

std::optional<double> ExactValue(const QString& text) {
  bool read = false;
  const double value = text.toDouble(&read);
  if (!read || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The pipe a section was taken with, as the calculation core takes it.
calc::Pipe PipeOf(const CircuitPipe& pipe) { return {pipe.inner, pipe.roughness, pipe.density, pipe.viscosity}; }

}  // namespace

// Passes kComponent + 1, the count of columns from kName through kComponent, to TRunWindow, and
// reuses the base class's grid and label under this window's names.
TKrets::TKrets(TForm1& form) : TRunWindow(form, QStringLiteral("Krets"), kCols, kComponent + 1) {
  KretsGrid = grid_;
  KretsSumma = summa_;
  // The dimension is the pipe's, as the pipe tab computed it.
  KretsGrid->CanEdit = [](int col, int row) { return row >= 1 && col <= kComponent && col != kDimension; };
  // The system's temperature drop above the grid.
  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("KretsTop"));
  top->setMinimumHeight(40);
  KretsDeltaT = Edit(top, QStringLiteral("KretsDeltaT"), QString(), {0, 15, 60, 21});
  // Every change to the drop reruns the whole circuit, so an unreadable or non-positive drop shows
  // as the fault at once.
  KretsDeltaT->OnChange = [this] { Recompute(); };
  // Index 0 of the window's layout puts the drop's row above the grid. The layout is taken here to
  // be a QVBoxLayout.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, top);
  // Keyboard focus moves from the drop to the grid, the same order they are shown in.
  setTabOrder(KretsDeltaT, KretsGrid);
  // A flow emptied in its cell editor shows the flow worked out once the
  // editor has written its text back.
  connect(KretsGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this] { QTimer::singleShot(0, this, [this] { RunGuarded(&form_, [this] { Recompute(); }); }); });
  shownCols_ = {kFlow, kSection, kFromPump, kThrottle, kKv};
  broughtCols_ = {kDimension, kFlow, kVelocity, kPerMetre};
  nameCol_ = kName;
  // Called last, because it writes the headings, fits the columns and recomputes with the column
  // lists already set.
  ApplyLanguage();
}

// Rewrites every text that depends on the language: the title, the grid's accessible name, the
// drop's label and the headings. It then recomputes, because the messages and numbers in the cells
// and the summary are also worded and formatted through form_.
void TKrets::ApplyLanguage() {
  setWindowTitle(form_.Say(lang::Word("CircuitCaption")));
  KretsGrid->setAccessibleName(windowTitle());
  KretsDeltaT->SetLabelCaption(form_.Say(lang::Word("CircuitDeltaT")));
  KretsDeltaT->UpdateSpokenName();
  for (int col = 0; col < kCols; ++col) KretsGrid->SetCell(col, 0, form_.Say(kHeadings[col]));
  FitColumns();
  Recompute();
}

// Gives v and R for one section at its own typed flow, independent of the rest of the circuit.
// Recompute uses it only when a fault leaves no totals. An empty or unreadable flow gives none,
// and so does an exception from SectionFriction. ReadFigure's message goes into a local and is
// dropped.
std::optional<calc::PipeFriction> TKrets::OwnPipe(const CircuitRow& row) const {
  QString unread;
  const auto flow = row.flow.trimmed().isEmpty() ? std::nullopt : ReadFigure(row.flow, false, QString(), kFlow, unread);
  if (!flow) return std::nullopt;
  try {
    return calc::SectionFriction(*flow, PipeOf(row.pipe));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Three decimals, the precision kFlowShownTo names.
QString TKrets::FlowText(double flow) const { return form_.FloatToStrF(flow, 15, 3); }

// Pascals are divided by kPascalsPerKiloPascal and shown with two decimals.
QString TKrets::Kpa(double pascals) const { return form_.FloatToStrF(pascals / calc::kPascalsPerKiloPascal, 15, 2); }

bool TKrets::Add(CircuitRow row) {
  // When the circuit is full, Add returns false and nothing changes.
  if (!RoomForAnother()) return false;
  // Continuing the last section.
  row.name = NextName();
  // Linking the new row from the last row's name makes repeated additions form a chain. On an
  // empty circuit, the first section starts with no from.
  row.from = rows_.isEmpty() ? QString() : rows_.back().name;
  Change([&] {
    rows_ << row;
    Recompute();
  });
  Added(kLength, lang::Word("RunAdded"));
  return true;
}

// The drop is not part of rows_, so unsaved changes to it are found by comparing its text with
// what MarkSaved last kept.
bool TKrets::UnsavedBesides() const { return KretsDeltaT->Text() != savedDeltaT_; }

void TKrets::MarkSaved() {
  TRunWindow::MarkSaved();
  // Keeps the drop's text beside the base class's saved state, for UnsavedBesides to compare
  // against.
  savedDeltaT_ = KretsDeltaT->Text();
}

// Fills section from rows_[index]. Figures are read in the order load, flow, length, coefficients,
// component. On the first failure, message holds the reason and col points at that column, false
// is returned and later figures are not read.
bool TKrets::ReadRow(int index, calc::CircuitSection& section, QString& message, int& col) const {
  const CircuitRow& row = rows_[index];
  const QString name = row.name.trimmed();
  if (name.isEmpty()) {
    message = form_.Say(lang::Word("RunNoName")).arg(index + 1);
    col = kName;
    return false;
  }
  // A figure of the section: empty may stand for none; a sum of figures
  // only for the coefficients.
  const auto read = [&](int c, const QString& typed, bool required, bool sum) -> std::optional<double> {
    col = c;
    if (typed.trimmed().isEmpty()) {
      if (required) message = form_.Say(lang::Word("RunNoLength")).arg(name);
      return std::nullopt;
    }
    return ReadFigure(typed, sum, name, c, message);
  };
  section.name = name.toStdString();
  section.from = row.from.trimmed().toStdString();
  section.load = read(kLoad, row.load, false, false);
  if (!message.isEmpty()) return false;
  section.flow = read(kFlow, row.flow, false, false);
  if (!message.isEmpty()) return false;
  // The length is the one required figure. Empty sets the RunNoLength message and an unreadable
  // length sets ReadFigure's message, so testing the value catches both.
  const auto length = read(kLength, row.length, true, false);
  if (!length) return false;
  section.length = *length;
  // Empty coefficients count as 0.
  section.zeta = read(kZeta, row.zeta, false, true).value_or(0.0);
  if (!message.isEmpty()) return false;
  // The component drop is typed in kPa and handed on in pascals. Empty counts as 0.
  section.component = read(kComponent, row.component, false, false).value_or(0.0) * calc::kPascalsPerKiloPascal;
  if (!message.isEmpty()) return false;
  section.pipe = PipeOf(row.pipe);
  // The heat capacity is carried beside the pipe, because PipeOf passes calc::Pipe only the inner
  // diameter, roughness, density and viscosity.
  section.heatCapacity = row.pipe.heatCapacity;
  return true;
}

void TKrets::Recompute() {
  // Both fault coordinates are reset to -1 on every pass, so a fault that no longer holds loses
  // its mark.
  faultCol_ = faultRow_ = -1;
  QString fault;
  // The system's temperature drop, needed only for heat loads.
  std::optional<double> deltaT;
  const QString drop = KretsDeltaT->Text().trimmed();
  if (!drop.isEmpty()) {
    double value = 0.0;
    // Read with the interface's separator only, as the sections' figures.
    if (!calc::TryStrToFloat(drop.toStdString(), form_.Fmt(), value) || !std::isfinite(value))
      fault = form_.Say(lang::Word("CircuitDeltaTNoNumber")).arg(drop);
    else if (value <= 0.0)
      fault = form_.Say(lang::Word("CircuitDeltaTAboveZero"));
    else
      deltaT = value;
  }
  std::vector<calc::CircuitSection> sections;
  sections.reserve(static_cast<std::size_t>(rows_.size()));
  // A drop fault stops the reading before the first row. A row fault is marked at grid row i + 1,
  // because row 0 holds the headings.
  for (int i = 0; i < rows_.size() && fault.isEmpty(); ++i) {
    calc::CircuitSection section;
    int col = 0;
    if (!ReadRow(i, section, fault, col)) {
      faultCol_ = col;
      faultRow_ = i + 1;
      break;
    }
    sections.push_back(section);
  }
  calc::CircuitSums sums;
  if (fault.isEmpty()) {
    // Flows are shown to 0,001 l/s: a follower's excess is said from there.
    sums = calc::SumCircuit(sections, deltaT, kFlowShownTo);
    // faultAt indexes the sections. The bound check leaves the name empty whenever it lies outside
    // rows_.
    const int at = static_cast<int>(sums.faultAt);
    const QString name = at < rows_.size() ? rows_[at].name.trimmed() : QString();
    switch (sums.fault) {
      case calc::CircuitFault::None: break;
      case calc::CircuitFault::Run:
        switch (sums.run) {
          case calc::RunFault::SameName:
            fault = form_.Say(lang::Word("RunSameName")).arg(name);
            faultCol_ = kName;
            break;
          case calc::RunFault::UnknownFrom:
            fault = form_.Say(lang::Word("RunUnknownFrom")).arg(name, rows_[at].from.trimmed());
            faultCol_ = kFrom;
            break;
          case calc::RunFault::Loop:
            fault = form_.Say(lang::Word("RunLoop")).arg(name);
            faultCol_ = kFrom;
            break;
          // Every other run fault is reported as too many sections, with the most allowed, and
          // marks no column.
          default: fault = form_.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections); break;
        }
        break;
      case calc::CircuitFault::NoDeltaT:
        fault = form_.Say(lang::Word("CircuitNoDeltaT")).arg(name);
        faultCol_ = kLoad;
        break;
      case calc::CircuitFault::NoFlow:
        fault = form_.Say(lang::Word("CircuitNoFlow")).arg(name);
        faultCol_ = kFlow;
        break;
      case calc::CircuitFault::Pipe:
        fault = form_.Say(lang::Word("RunFault")).arg(name, QString::fromStdString(sums.text));
        faultCol_ = kDimension;
        break;
    }
    // A fault from the sums marks row at + 1. In the default case the column stays -1, so only the
    // row is known.
    if (sums.fault != calc::CircuitFault::None) faultRow_ = at + 1;
  }

  const TStringGrid::UpdateLock lock(KretsGrid);
  // One extra row for the headings. Setting the count also drops the grid rows of deleted
  // sections.
  KretsGrid->SetRowCount(static_cast<int>(rows_.size()) + 1);
  const bool totals = fault.isEmpty();
  for (int i = 0; i < rows_.size(); ++i) {
    const CircuitRow& row = rows_[i];
    const int r = i + 1;
    // f is null whenever there is any fault, so every result column below goes blank for every
    // row.
    const calc::CircuitFigures* f = totals ? &sums.figures[static_cast<std::size_t>(i)] : nullptr;
    // A flow worked out is shown; a typed one as typed.
    const QString flow = f && f->flowWorkedOut ? FlowText(f->flow) : row.flow;
    const QString texts[] = {row.name,           row.from,   row.load, flow,
                             row.pipe.dimension, row.length, row.zeta, row.component};
    // texts is laid out in Col order from kName to kComponent, so the column number picks its
    // text. kDimension shows the pipe's dimension, which cannot be edited.
    for (int col = kName; col <= kComponent; ++col) KretsGrid->SetCell(col, r, texts[col]);
    // Without totals a section with a flow of its own still shows its pipe's
    // v and R, as the duct run does.
    std::optional<calc::PipeFriction> pipe;
    if (f)
      pipe = calc::PipeFriction{.r = f->r, .v = f->v};
    else
      pipe = OwnPipe(row);
    KretsGrid->SetCell(kVelocity, r, pipe ? form_.FloatToStrF(pipe->v, 15, 2) : QString());
    KretsGrid->SetCell(kPerMetre, r, pipe ? form_.FloatToStrF(pipe->r, 15, 1) : QString());
    KretsGrid->SetCell(kFriction, r, f ? Kpa(f->sums.friction) : QString());
    KretsGrid->SetCell(kLocal, r, f ? Kpa(f->sums.local) : QString());
    KretsGrid->SetCell(kSection, r, f ? Kpa(f->sums.section) : QString());
    KretsGrid->SetCell(kFromPump, r, f ? Kpa(f->sums.fromSource) : QString());
    KretsGrid->SetCell(kThrottle, r, f && f->sums.throttle ? Kpa(*f->sums.throttle) : QString());
    // kv gets one decimal from 100 upward and two below, so 150 shows with one decimal and 99.5
    // with two.
    KretsGrid->SetCell(kKv, r, f && f->kv ? form_.FloatToStrF(*f->kv, 15, *f->kv >= 100.0f ? 1 : 2) : QString());
  }
  // indexRun_ and warnings_ are rebuilt on every pass and stay empty after a fault. Record relies
  // on this to tell a result from a fault message.
  indexRun_.clear();
  warnings_.clear();
  if (!totals) {
    summary_ = fault;
  } else if (rows_.isEmpty()) {
    summary_.clear();
  } else {
    QStringList path;
    for (const std::size_t at : sums.indexRun) path << rows_[static_cast<int>(at)].name.trimmed();
    // The index total is shown in kPa with one decimal and passed to the message twice, with the
    // pump flow at two decimals between the two uses.
    const QString head = form_.FloatToStrF(sums.indexTotal / calc::kPascalsPerKiloPascal, 15, 1);
    indexRun_ = form_.Say(lang::Word("CircuitIndexValue"))
                    .arg(path.join(QStringLiteral(" - ")), head, form_.FloatToStrF(sums.pumpFlow, 15, 2), head);
    for (const calc::CircuitWarning& warning : sums.warnings) {
      const QString name = rows_[static_cast<int>(warning.at)].name.trimmed();
      switch (warning.kind) {
        case calc::CircuitWarning::Kind::Throttle:
          warnings_ << form_.Say(lang::Word("CircuitThrottleWarning")).arg(name, Kpa(warning.figure));
          break;
        case calc::CircuitWarning::Kind::Fast:
          warnings_ << form_.Say(lang::Word("CircuitFastWarning")).arg(name, form_.FloatToStrF(warning.figure, 15, 2));
          break;
        case calc::CircuitWarning::Kind::FlowBelowFollowers:
          // The section's typed flow is quoted as text, and the followers' flow from
          // warning.figure at three decimals.
          warnings_ << form_.Say(lang::Word("RunFlowWarning"))
                           .arg(name, rows_[static_cast<int>(warning.at)].flow.trimmed(), NamesOf(warning.others),
                                FlowText(warning.figure));
          break;
        case calc::CircuitWarning::Kind::StartsAtPump:
          warnings_ << form_.Say(lang::Word("CircuitStartsAtPump")).arg(name, NamesOf(warning.others));
          break;
      }
    }
    // The summary is the captioned index line followed by one line per warning, joined by
    // newlines.
    summary_ =
        (QStringList{form_.Say(lang::Word("CircuitIndexCaption")) + QStringLiteral(": ") + indexRun_} + warnings_)
            .join('\n');
  }
  KretsSumma->setText(summary_);
  KretsGrid->viewport()->update();
}

// Grid row r maps to rows_[r - 1]. The headings row, rows past the end, the result columns and
// kDimension are ignored. Only the typed text columns change rows_ and trigger a recompute.
void TKrets::Edited(int col, int row, const QString& text) {
  const int i = row - 1;
  if (i < 0 || i >= rows_.size()) return;
  CircuitRow& section = rows_[i];
  switch (col) {
    case kName: section.name = text; break;
    case kFrom: section.from = text; break;
    case kLoad: section.load = text; break;
    case kFlow: section.flow = text; break;
    case kLength: section.length = text; break;
    case kZeta: section.zeta = text; break;
    case kComponent: section.component = text; break;
    default: return;
  }
  Recompute();
}

// Builds the report from the grid as it is shown, so it reflects the last Recompute. The inputs
// list the drop and each section's pipe. The table copies every cell, and sections carries the raw
// typed texts plus the exact pipe numbers that Open reads back.
CalcRecord TKrets::Record() const {
  CalcRecord record = form_.NewRecord();
  record.page = objectName();
  record.tab = windowTitle();
  record.inputs << RecordLine{KretsDeltaT->LabelCaption(), KretsDeltaT->Text(), KretsDeltaT->objectName()};
  for (const CircuitRow& row : rows_) {
    const CircuitPipe& pipe = row.pipe;
    QString fluid = form_.RVatska->itemText(pipe.fluid);
    // A brine, fluid above 0, has its concentration appended in percent.
    if (pipe.fluid > 0) fluid += ' ' + pipe.concentration + QStringLiteral(" %");
    // A series row's name before its inner diameter; a pipe given by its
    // inner diameter is not named twice.
    double typed = 0.0;
    // The dimension is read and compared exactly with the kept inner diameter. A series row's name
    // does not read as a number, so it keeps its name in the line.
    const bool innerOnly =
        calc::TryStrToFloat(pipe.dimension.trimmed().toStdString(), form_.Fmt(), typed) && typed == pipe.inner;
    record.inputs << RecordLine{
        form_.Say(kHeadings[kName]) + ' ' + row.name.trimmed(),
        form_.Say(lang::Word("CircuitSectionPipe"))
            .arg(innerOnly ? QString() : pipe.dimension + QStringLiteral(", "), form_.Figure(pipe.inner, 7),
                 form_.Figure(pipe.roughness, 7), fluid, pipe.temperature, form_.Figure(pipe.viscosity, 7),
                 form_.Figure(pipe.density, 7), form_.Figure(pipe.heatCapacity, 7)),
        QString()};
  }
  record.method << form_.Say(lang::Word("MethodCircuitFlow"))
                << form_.Say(lang::Word("MethodPipeFriction"))
                       .arg(form_.Figure(calc::kLaminarBelowRe), form_.Figure(calc::kTurbulentFromRe),
                            form_.Figure(calc::kPaPerMmWater))
                << form_.Say(lang::Word("MethodCircuitLocal")) << form_.Say(lang::Word("MethodCircuitKv"));
  for (int col = 0; col < kCols; ++col) record.table.headings << KretsGrid->Cell(col, 0);
  for (int r = 1; r < KretsGrid->RowCount(); ++r) {
    QStringList cells;
    for (int col = 0; col < kCols; ++col) cells << KretsGrid->Cell(col, r);
    cells[kZeta] = SumInRecord(cells[kZeta], kZeta);
    record.table.rows << cells;
  }
  // A fault is a marked row, an empty circuit, or a summary with no index line. The last case
  // covers a drop fault, which sets the summary but marks no row.
  const bool fault = faultRow_ > 0 || rows_.isEmpty() || (!summary_.isEmpty() && indexRun_.isEmpty());
  if (fault) {
    record.noResult = true;
    if (!summary_.isEmpty()) record.notes << summary_;
  } else {
    record.results << RecordLine{form_.Say(lang::Word("CircuitIndexCaption")), indexRun_, KretsSumma->objectName()};
    record.notes << warnings_;
  }
  // The drop is saved under the edit's object name. ImpossibleInput checks for the literal name
  // set in the constructor, so the two must stay equal.
  record.typed << std::pair{KretsDeltaT->objectName(), KretsDeltaT->Text()};
  // Numbers are saved through Exact so that Open restores the pipe exactly. The typed fields are
  // kept as typed.
  for (const CircuitRow& row : rows_)
    record.sections << SavedSection{{kSavedName, row.name},
                                    {kSavedFrom, row.from},
                                    {kSavedLoad, row.load},
                                    {kSavedFlow, row.flow},
                                    {kSavedLength, row.length},
                                    {kSavedZeta, row.zeta},
                                    {kSavedComponent, row.component},
                                    {kSavedDimension, row.pipe.dimension},
                                    {kSavedInner, Exact(row.pipe.inner)},
                                    {kSavedRoughness, Exact(row.pipe.roughness)},
                                    {kSavedFluid, QString::number(row.pipe.fluid)},
                                    {kSavedConcentration, row.pipe.concentration},
                                    {kSavedTemperature, row.pipe.temperature},
                                    {kSavedViscosity, Exact(row.pipe.viscosity)},
                                    {kSavedDensity, Exact(row.pipe.density)},
                                    {kSavedHeatCapacity, Exact(row.pipe.heatCapacity)}};
  return record;
}

// Runs before Open and returns the first offending key with its value cut short, or a too-many
// message. An empty result means Open may replace the circuit.
QString TKrets::ImpossibleInput(const TForm1& form, const RecordFile& file) {
  if (file.sections.size() > static_cast<qsizetype>(calc::kMostRunSections))
    return form.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections);
  // The only typed entry allowed is the drop, at most kLongestText characters long. Any other name
  // refuses the file.
  for (const auto& [name, value] : file.typed)
    if (name != QStringLiteral("KretsDeltaT") || value.size() > kLongestText) return name + ": " + value;
  for (const SavedSection& section : file.sections) {
    // Every field of a section, and none besides.
    for (const QString& key : kSavedFields)
      if (!section.contains(key)) return key + ": ";
    for (auto field = section.cbegin(); field != section.cend(); ++field) {
      const QString& key = field.key();
      const QString& value = field.value();
      const QString fault = key + ": " + value.left(kLongestText);
      if (!kSavedFields.contains(key) || value.size() > kLongestText) return fault;
      for (const QChar c : value)
        if (c.category() == QChar::Other_Control) return fault;
      if (kSavedNumbers.contains(key)) {
        const auto number = ExactValue(value);
        // Inner diameter, roughness, viscosity, density and heat capacity must read as finite
        // numbers of 0 or more. A value such as "-1" or "abc" refuses the file.
        if (!number || *number < 0.0) return fault;
      } else if (key == kSavedFluid) {
        bool read = false;
        const int fluid = value.toInt(&read);
        // The fluid must be a whole number from 0 to 3, an item of the fluid list.
        if (!read || fluid < 0 || fluid > 3) return fault;
      }
    }
  }
  return {};
}

// Expects a file that ImpossibleInput accepted. An exact number that does not read falls back to
// 0, and heat capacity falls back to water's.
void TKrets::Open(const RecordFile& file) {
  // Typed numbers follow the separator in use now.
  const auto typed = [&](const QString& text) { return form_.SavedText(file, text); };
  rows_.clear();
  for (const SavedSection& section : file.sections) {
    CircuitRow row;
    row.name = section.value(kSavedName);
    row.from = section.value(kSavedFrom);
    row.load = typed(section.value(kSavedLoad));
    row.flow = typed(section.value(kSavedFlow));
    row.length = typed(section.value(kSavedLength));
    row.zeta = typed(section.value(kSavedZeta));
    row.component = typed(section.value(kSavedComponent));
    CircuitPipe& pipe = row.pipe;
    pipe.dimension = typed(section.value(kSavedDimension));
    pipe.inner = ExactValue(section.value(kSavedInner)).value_or(0.0);
    pipe.roughness = ExactValue(section.value(kSavedRoughness)).value_or(0.0);
    // toInt gives 0, water, for text that does not read.
    pipe.fluid = section.value(kSavedFluid).toInt();
    pipe.concentration = typed(section.value(kSavedConcentration));
    pipe.temperature = typed(section.value(kSavedTemperature));
    pipe.viscosity = ExactValue(section.value(kSavedViscosity)).value_or(0.0);
    pipe.density = ExactValue(section.value(kSavedDensity)).value_or(0.0);
    pipe.heatCapacity = ExactValue(section.value(kSavedHeatCapacity)).value_or(calc::kWaterHeatCapacity);
    rows_ << row;
  }
  QString deltaT;
  // Only the entry named like the drop edit is used. If there are several, the last one wins. If
  // there are none, the drop is cleared.
  for (const auto& [name, value] : file.typed)
    if (name == KretsDeltaT->objectName()) deltaT = typed(value);
  // Blocks the edit's signals while its text is set, so the only recompute comes from the explicit
  // call below, after rows_ is complete.
  const QSignalBlocker quiet(KretsDeltaT);
  KretsDeltaT->setText(deltaT);
  // Recompute runs first, so the grid and summary already show the opened circuit when Opened and
  // AnnounceRun run.
  Recompute();
  Opened();
  AnnounceRun();
}
