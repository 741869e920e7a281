/*
 * A window of heating-circuit sections built on TRunWindowOf, with a row above the grid for the
 * temperature drop, the supply temperature, the radiator rating and a search for the lowest
 * supply. Each change to these controls, and each closed cell editor, runs Recompute. Recompute
 * reads the controls and sections and runs calc::SumCircuit. When any row has fittings, it sums
 * their ζ at the flows found and runs the circuit again, then shows rows, the index run, the
 * supply line and warnings. faultRow_ and faultCol_ mark the cell a fault points at. Record,
 * ImpossibleInput and Open turn the window into a record and back, and kCircuitFields saves each
 * section's pipe and fluid.
 */
#include "app/run/circuit_window.h"

#include <QAbstractItemDelegate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/controls.h"
#include "app/record/record_file.h"
#include "app/widgets/combobox.h"
#include "calc/errors.h"
#include "calc/friction.h"

namespace {

// A worked-out flow is shown to this many l/s (three decimals).
constexpr double kFlowShownTo = 0.001;
// The longest saved text ImpossibleInput accepts for a top control.
constexpr int kLongestText = 100;
// The supply temperatures the circuit takes (°C).
constexpr double kLeastSupply = 0.0;
// Both bounds are inclusive in ReadSupply: 120 is taken, 120.1 is refused.
constexpr double kMostSupply = 120.0;

// A rating as its list item names it: "75/65/20".
QString RatingText(const calc::RadiatorRating& rating) {
  // The rating is saved by this text, and Open and ImpossibleInput match it against RatingTexts.
  // Changing the format would leave older records' ratings unmatched.
  return QStringLiteral("%1/%2/%3").arg(rating.supply).arg(rating.ret).arg(rating.room);
}

// The rating list's items, in its order.
QStringList RatingTexts() {
  QStringList texts;
  // The list's item order is kRadiatorRatings' order, which is what Rating relies on when it
  // indexes by currentIndex.
  for (const calc::RadiatorRating& rating : calc::kRadiatorRatings) texts << RatingText(rating);
  return texts;
}

// A field of the pipe kept as an exact number, never below 0; `absent`
// where the saved text is none.
template <double CircuitPipe::*member, double absent = 0.0>
RunField<CircuitRow> PipeNumber(const char* key) {
  // Saved as exact text so a reopened pipe computes the same figures. Text that does not read as a
  // number opens as `absent`.
  return {.key = key,
          .save = [](const CircuitRow& row) { return ExactText(row.pipe.*member); },
          .open = [](CircuitRow& row, const QString& saved,
                     const QString&) { row.pipe.*member = ExactDouble(saved).value_or(absent); },
          .possible = ExactDoubleNotNegative};
}

// What a saved section holds besides its columns: the pipe it was taken
// with and its fluid.
const RunField<CircuitRow> kCircuitFields[] = {
    PipeNumber<&CircuitPipe::inner>("inner"),
    PipeNumber<&CircuitPipe::roughness>("roughness"),
    {.key = "fluid",
     .save = [](const CircuitRow& row) { return QString::number(row.pipe.fluid); },
     .open = [](CircuitRow& row, const QString& saved, const QString&) { row.pipe.fluid = saved.toInt(); },
     // Water, or one of the three brines.
     .possible = [](const RunHost&, const RecordFile&, const QString& text) { return SavedWhole(text, 0, 3); }},
    {.key = "concentration",
     .save = [](const CircuitRow& row) { return row.pipe.concentration; },
     .open = [](CircuitRow& row, const QString&, const QString& typed) { row.pipe.concentration = typed; }},
    {.key = "temperature",
     .save = [](const CircuitRow& row) { return row.pipe.temperature; },
     .open = [](CircuitRow& row, const QString&, const QString& typed) { row.pipe.temperature = typed; }},
    PipeNumber<&CircuitPipe::viscosity>("viscosity"),
    PipeNumber<&CircuitPipe::density>("density"),
    // A circuit saved before brines were offered carried water.
    PipeNumber<&CircuitPipe::heatCapacity, calc::kWaterHeatCapacity>("heatCapacity"),
};

// The pipe a section was taken with, as the calculation core takes it.
calc::Pipe PipeOf(const CircuitPipe& pipe) { return {pipe.inner, pipe.roughness, pipe.density, pipe.viscosity}; }

}  // namespace

TKrets::TKrets(RunHost& host)
    : TRunWindowOf(host, QStringLiteral("Krets"), kCircuitFields, lang::Word("CircuitIndexCaption")) {
  // The base class's grid and summary under this window's own names.
  KretsGrid = grid_;
  KretsSumma = summa_;
  // The system's temperature drop above the grid.
  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("KretsTop"));
  top->setMinimumHeight(40);
  // Each top control recomputes on change, so the grid always matches what the controls show.
  KretsDeltaT = Edit(top, QStringLiteral("KretsDeltaT"), QString(), {0, 15, 60, 21});
  KretsDeltaT->OnChange = [this] { Recompute(); };
  // The supply, the rating its radiators are given at, and the search for
  // the lowest supply beside them.
  KretsFram = Edit(top, QStringLiteral("KretsFram"), QString(), {70, 15, 90, 21});
  KretsFram->OnChange = [this] { Recompute(); };
  KretsNormLabel = Label(top, QStringLiteral("KretsNormLabel"), QString(), {170, 0});
  KretsNorm = Placed(new TComboBox(top, QStringLiteral("KretsNorm")), {170, 15, 90, 21});
  KretsNorm->SetItems(RatingTexts());
  // A new window starts at the first rating; Open and Rating fall back to it as well.
  KretsNorm->SetText(KretsNorm->itemText(0));
  KretsNorm->SetChoiceOnly();
  KretsNorm->OnChange = [this] { Recompute(); };
  // The label names the combo box to assistive technology.
  KretsNormLabel->Names(KretsNorm);
  KretsSok = new QPushButton(top);
  KretsSok->setObjectName(QStringLiteral("KretsSok"));
  KretsSok->move(270, 14);
  // Guarded, so an exception from the search is reported rather than escaping the slot.
  connect(KretsSok, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { SearchLowestSupply(); }); });
  // Index 0 places the row above the grid in the base class's layout.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, top);
  // Keyboard order runs left to right across the row, then into the grid.
  setTabOrder(KretsDeltaT, KretsFram);
  setTabOrder(KretsFram, KretsNorm);
  setTabOrder(KretsNorm, KretsSok);
  setTabOrder(KretsSok, KretsGrid);
  // A flow emptied in its cell editor shows the flow worked out once the
  // editor has written its text back.
  connect(KretsGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this] { QTimer::singleShot(0, this, [this] { RunGuarded(this, [this] { Recompute(); }); }); });
  shownCols_ = {kFlow, kSection, kFromPump, kThrottle, kKv};
  broughtCols_ = {kDimension, kFlow, kVelocity, kPerMetre};
  // Also gives the first Recompute, since ApplyLanguage ends with one.
  ApplyLanguage();
}

// Every caption and message is in the interface language, so a change of language recomputes to
// rewrite the summary too.
void TKrets::ApplyLanguage() {
  setWindowTitle(host_.Say(lang::Word("CircuitCaption")));
  KretsGrid->setAccessibleName(windowTitle());
  KretsDeltaT->SetLabelCaption(host_.Say(lang::Word("CircuitDeltaT")));
  KretsDeltaT->UpdateSpokenName();
  KretsFram->SetLabelCaption(host_.Say(lang::Word("CircuitSupply")));
  KretsFram->UpdateSpokenName();
  KretsNormLabel->setText(host_.Say(lang::Word("CircuitRating")));
  KretsNormLabel->adjustSize();
  KretsNorm->setAccessibleName(KretsNormLabel->text());
  KretsSok->setText(host_.Say(lang::Word("CircuitSearch")));
  KretsSok->resize(KretsSok->sizeHint().width(), 23);
  ShowHeadings();
  Recompute();
}

// The section's pipe figures from its own flow alone, for when the circuit as a whole gives no
// totals. An empty or unreadable flow, or a pipe the core rejects, gives nothing, and the row then
// shows no v or R.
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

// Three decimals, matching kFlowShownTo, so a warning quotes the flow as the grid shows it.
QString TKrets::FlowText(double flow) const { return host_.FloatToStrF(flow, 15, 3); }

// Pascals shown as kilopascals with two decimals.
QString TKrets::Kpa(double pascals) const { return host_.FloatToStrF(pascals / calc::kPascalsPerKiloPascal, 15, 2); }

bool TKrets::Add(CircuitRow row) { return AddRow(std::move(row), kLength, lang::Word("RunAdded")); }

// The top controls compared with their values at the last MarkSaved. Together with the base
// class's own check, this decides whether closing or opening asks to save.
bool TKrets::UnsavedBesides() const {
  return KretsDeltaT->Text() != savedDeltaT_ || KretsFram->Text() != savedSupply_ ||
         KretsNorm->currentIndex() != savedRating_;
}

// The base class marks the rows as saved; the top controls' values are kept here for
// UnsavedBesides.
void TKrets::MarkSaved() {
  TRunWindow::MarkSaved();
  savedDeltaT_ = KretsDeltaT->Text();
  savedSupply_ = KretsFram->Text();
  savedRating_ = KretsNorm->currentIndex();
}

// An empty field is no error and leaves deltaT unset. Returns whether `message` is empty, so
// `message` must be empty on entry; ReadCircuit calls ReadSupply only after this succeeds, which
// keeps it so.
bool TKrets::ReadDeltaT(std::optional<double>& deltaT, QString& message) const {
  const QString drop = KretsDeltaT->Text().trimmed();
  if (drop.isEmpty()) return true;
  double value = 0.0;
  // Read with the interface's separator only, as the sections' figures.
  if (!calc::TryStrToFloat(drop.toStdString(), host_.Fmt(), value) || !std::isfinite(value))
    message = host_.Say(lang::Word("CircuitDeltaTNoNumber")).arg(drop);
  else if (value <= 0.0)
    message = host_.Say(lang::Word("CircuitDeltaTAboveZero"));
  else
    deltaT = value;
  return message.isEmpty();
}

// Works as ReadDeltaT does: empty means no supply, and a value outside 0 to 120 °C is refused with
// the range named.
bool TKrets::ReadSupply(std::optional<double>& supply, QString& message) const {
  const QString typed = KretsFram->Text().trimmed();
  if (typed.isEmpty()) return true;
  double value = 0.0;
  if (!calc::TryStrToFloat(typed.toStdString(), host_.Fmt(), value) || !std::isfinite(value))
    message = host_.Say(lang::Word("CircuitSupplyNoNumber")).arg(typed);
  else if (value < kLeastSupply || value > kMostSupply)
    message =
        host_.Say(lang::Word("CircuitSupplyRange")).arg(host_.FloatToStr(kLeastSupply), host_.FloatToStr(kMostSupply));
  else
    supply = value;
  return message.isEmpty();
}

// With no item chosen (index -1) or an index past the list, the first rating is used.
const calc::RadiatorRating& TKrets::Rating() const {
  const int item = KretsNorm->currentIndex();
  return calc::kRadiatorRatings[item >= 0 && item < static_cast<int>(std::size(calc::kRadiatorRatings)) ? item : 0];
}

// The rating is always set; the reads stop at the first fault, whose text is left in `fault`.
bool TKrets::ReadCircuit(calc::CircuitTemperatures& temperatures, std::vector<calc::CircuitSection>& sections,
                         QString& fault) {
  temperatures.rating = Rating();
  if (!ReadDeltaT(temperatures.deltaT, fault) || !ReadSupply(temperatures.supply, fault)) return false;
  return ReadSections(sections, fault, SectionOf);
}

// Builds one core section from a grid row and its read figures, which are indexed by column.
// typed[kLength] must hold a value here. A missing ζ or component counts as 0, and the component
// is typed in kPa and passed on in Pa.
calc::CircuitSection TKrets::SectionOf(const CircuitRow& row, const std::vector<std::optional<double>>& typed) {
  calc::CircuitSection section;
  section.name = row.name.trimmed().toStdString();
  section.from = row.from.trimmed().toStdString();
  section.load = typed[kLoad];
  section.rated = typed[kRadiator];
  section.exponent = typed[kExponent];
  section.room = typed[kRoom];
  section.flow = typed[kFlow];
  section.length = *typed[kLength];
  section.zeta = typed[kZeta].value_or(0.0);
  section.component = typed[kComponent].value_or(0.0) * calc::kPascalsPerKiloPascal;
  section.pipe = PipeOf(row.pipe);
  section.heatCapacity = row.pipe.heatCapacity;
  return section;
}

// The flow, velocity, diameter, area and Reynolds number of each section, which fitting sums need.
// Rows past the figures computed keep default facts. Inner diameter is in mm and viscosity is
// taken in mm²/s: v 0.5 m/s, 16 mm, 0.5 mm²/s gives Re = 0.5 × 0.016 / 0.0000005 = 16000.
std::vector<SectionFacts> TKrets::Facts(const calc::CircuitSums& sums) const {
  std::vector<SectionFacts> facts(static_cast<std::size_t>(rows_.size()));
  for (int i = 0; i < rows_.size() && i < static_cast<int>(sums.figures.size()); ++i) {
    const calc::CircuitFigures& f = sums.figures[static_cast<std::size_t>(i)];
    const CircuitPipe& pipe = rows_[i].pipe;
    SectionFacts& s = facts[static_cast<std::size_t>(i)];
    const double diameter = pipe.inner / 1000.0;
    s.flow = f.flow / calc::kLitresPerCubicMetre;
    s.velocity = f.v;
    s.diameter = diameter;
    s.area = std::numbers::pi / 4.0 * diameter * diameter;
    if (pipe.viscosity > 0.0) s.reynolds = f.v * diameter / (pipe.viscosity * 1e-6);
  }
  return facts;
}

// Sets only the column; CircuitFault sets the row. Any other fault gives an empty text.
QString TKrets::RadiatorFault(calc::CircuitFault fault, const QString& name) {
  switch (fault) {
    case calc::CircuitFault::RadiatorRated:
      faultCol_ = kRadiator;
      return host_.Say(lang::Word("CircuitRatedAboveZero")).arg(name);
    case calc::CircuitFault::RadiatorExponent:
      faultCol_ = kExponent;
      return host_.Say(lang::Word("CircuitExponentRange"))
          .arg(name, host_.FloatToStrF(calc::kLeastRadiatorExponent, 15, 1),
               host_.FloatToStrF(calc::kMostRadiatorExponent, 15, 1));
    case calc::CircuitFault::RadiatorRoom:
      faultCol_ = kRoom;
      return host_.Say(lang::Word("CircuitRoomRange"))
          .arg(name, host_.FloatToStr(calc::kLeastRoomTemperature), host_.FloatToStr(calc::kMostRoomTemperature));
    default: return {};
  }
}

// The first fault as a message, marking its row one-based (faultAt 0 marks row 1) and its column.
// A fault past the rows keeps an empty name.
QString TKrets::CircuitFault(const calc::CircuitSums& sums, const std::vector<calc::CircuitSection>& sections,
                             const calc::CircuitTemperatures& temperatures) {
  if (sums.fault == calc::CircuitFault::None) return {};
  const int at = static_cast<int>(sums.faultAt);
  const QString name = at < rows_.size() ? rows_[at].name.trimmed() : QString();
  faultRow_ = at + 1;
  const auto degrees = [this](double value) { return host_.FloatToStrF(value, 15, 1); };
  switch (sums.fault) {
    // A fault in the tree of sections is worded by the base class's TreeFault.
    case calc::CircuitFault::Run: return TreeFault(sums.run, at);
    case calc::CircuitFault::NoDeltaT: faultCol_ = kLoad; return host_.Say(lang::Word("CircuitNoDeltaT")).arg(name);
    case calc::CircuitFault::NoFlow: faultCol_ = kFlow; return host_.Say(lang::Word("CircuitNoFlow")).arg(name);
    case calc::CircuitFault::Pipe:
      faultCol_ = kDimension;
      return host_.Say(lang::Word("RunFault")).arg(name, QString::fromStdString(sums.text));
    case calc::CircuitFault::RadiatorRated:
    case calc::CircuitFault::RadiatorExponent:
    case calc::CircuitFault::RadiatorRoom: return RadiatorFault(sums.fault, name);
    case calc::CircuitFault::SupplyNotAboveRoom:
      faultCol_ = kRoom;
      // No typed supply is quoted as 0, and a section with no room temperature as the default room
      // temperature.
      return host_.Say(lang::Word("CircuitSupplyNotAboveRoom"))
          .arg(name, degrees(temperatures.supply.value_or(0.0)),
               degrees(sections[sums.faultAt].room.value_or(calc::kDefaultRoomTemperature)));
    case calc::CircuitFault::RadiatorShort:
      faultCol_ = kRadiator;
      return host_.Say(lang::Word("CircuitRadiatorShort"))
          .arg(name, host_.FloatToStrF(sums.figure, 15, 0), degrees(temperatures.supply.value_or(0.0)));
    case calc::CircuitFault::None: break;
  }
  return {};
}

// Runs the search again and names the section that sets the lowest supply, but only when the typed
// supply equals the search's result to within 1e-9. An unset supply or drop, a refused search, or
// any other supply gives no name.
QString TKrets::SetBy(const std::vector<calc::CircuitSection>& sections,
                      const calc::CircuitTemperatures& temperatures) const {
  if (!temperatures.supply || !temperatures.deltaT) return {};
  const calc::SupplySearch search = calc::LowestSupply(sections, *temperatures.deltaT, temperatures.rating);
  if (search.refusal != calc::SupplySearch::Refusal::None || std::abs(search.supply - *temperatures.supply) > 1e-9)
    return {};
  return rows_[static_cast<int>(search.at)].name.trimmed();
}

void TKrets::Recompute() {
  // Cleared first, so a fault mark from the last run never outlives it.
  faultCol_ = faultRow_ = -1;
  QString fault;
  calc::CircuitTemperatures temperatures;
  std::vector<calc::CircuitSection> sections;
  // Its result is not needed: a failed read leaves its text in `fault`, which skips the sums.
  ReadCircuit(temperatures, sections, fault);
  calc::CircuitSums sums;
  facts_.clear();
  fittingSums_.clear();
  if (fault.isEmpty()) {
    // Flows are shown to 0,001 l/s: a follower's excess is said from there.
    sums = calc::SumCircuit(sections, temperatures, kFlowShownTo);
    fault = CircuitFault(sums, sections, temperatures);
    // The fittings' Σζ at the flows and velocities worked out, then the
    // circuit again with them; flows do not depend on them.
    const bool fittings =
        std::any_of(rows_.begin(), rows_.end(), [](const CircuitRow& row) { return !row.fittings.isEmpty(); });
    if (fault.isEmpty() && fittings) {
      // ζ sums from the first pass's flows and velocities. Only sections with a sum take it, so
      // the others keep their typed ζ for the second pass.
      const std::vector<std::optional<double>> zetas = SumAllFittings(Facts(sums), fault);
      if (fault.isEmpty()) {
        for (std::size_t i = 0; i < sections.size(); ++i)
          if (zetas[i]) sections[i].zeta = *zetas[i];
        sums = calc::SumCircuit(sections, temperatures, kFlowShownTo);
        fault = CircuitFault(sums, sections, temperatures);
      }
    }
  }
  // Totals exist only when every step gave no fault, and only then are sums.figures read row by
  // row.
  const bool totals = fault.isEmpty();
  std::vector<CircuitShown> shown(static_cast<std::size_t>(rows_.size()));
  for (int i = 0; i < rows_.size(); ++i) {
    CircuitShown& s = shown[static_cast<std::size_t>(i)];
    // Without totals a section with a flow of its own still shows its pipe's
    // v and R, as the duct run does.
    if (totals) {
      s.figures = sums.figures[static_cast<std::size_t>(i)];
      // With totals, each row's v and R come from the circuit's own figures, not from its own
      // flow.
      s.pipe = calc::PipeFriction{.r = s.figures->r, .v = s.figures->v};
    } else {
      s.pipe = OwnPipe(rows_[i]);
    }
  }
  ShowFittings(shown);
  ShowRows(shown);
  // Emptied on every run, so a fault leaves no stale index run or warnings behind.
  indexRun_.clear();
  warnings_.clear();
  if (totals && !rows_.isEmpty()) {
    // The index run's total in kPa with one decimal; the message uses it twice.
    const QString head = host_.FloatToStrF(sums.indexTotal / calc::kPascalsPerKiloPascal, 15, 1);
    indexRun_ =
        host_.Say(lang::Word("CircuitIndexValue"))
            .arg(NamesOf(sums.indexRun, QStringLiteral(" - ")), head, host_.FloatToStrF(sums.pumpFlow, 15, 2), head);
    // At a supply: the radiators' mixed return, and at the lowest supply
    // the radiator that sets it.
    if (temperatures.supply && sums.mixedReturn)
      indexRun_ +=
          host_.Say(lang::Word("CircuitSupplyValue"))
              .arg(host_.FloatToStrF(*temperatures.supply, 15, 1), host_.FloatToStrF(*sums.mixedReturn, 15, 1));
    if (const QString setBy = SetBy(sections, temperatures); !setBy.isEmpty())
      indexRun_ += QStringLiteral("; ") + host_.Say(lang::Word("CircuitSupplySetBy")).arg(setBy);
    // Each core warning is worded with its section's name; a warning's `at` indexes rows_.
    for (const calc::CircuitWarning& warning : sums.warnings) {
      const QString name = rows_[static_cast<int>(warning.at)].name.trimmed();
      switch (warning.kind) {
        case calc::CircuitWarning::Kind::Throttle:
          warnings_ << host_.Say(lang::Word("CircuitThrottleWarning")).arg(name, Kpa(warning.figure));
          break;
        case calc::CircuitWarning::Kind::Fast:
          warnings_ << host_.Say(lang::Word("CircuitFastWarning")).arg(name, host_.FloatToStrF(warning.figure, 15, 2));
          break;
        case calc::CircuitWarning::Kind::FlowBelowFollowers:
          warnings_ << host_.Say(lang::Word("RunFlowWarning"))
                           .arg(name, rows_[static_cast<int>(warning.at)].flow.trimmed(), NamesOf(warning.others),
                                FlowText(warning.figure));
          break;
        case calc::CircuitWarning::Kind::StartsAtPump:
          warnings_ << host_.Say(lang::Word("CircuitStartsAtPump")).arg(name, NamesOf(warning.others));
          break;
        case calc::CircuitWarning::Kind::SmallDrop:
          warnings_ << host_.Say(lang::Word("CircuitSmallDrop"))
                           .arg(name, rows_[static_cast<int>(warning.at)].load.trimmed(),
                                host_.FloatToStrF(warning.figure, 15, 1), KretsDeltaT->Text().trimmed());
          break;
      }
    }
  }
  // Shows the fault if there is one, or else the index run and warnings.
  ShowSummary(fault, indexCaption_);
}

// Adds the top controls, one line per section describing its pipe and fluid, and the method lines.
// The typed inputs are written by control name, with the rating by its text, which is what Open
// and ImpossibleInput match.
CalcRecord TKrets::Record() const {
  return RunRecord([this](CalcRecord& record) {
    record.inputs << RecordLine{KretsDeltaT->LabelCaption(), KretsDeltaT->Text(), KretsDeltaT->objectName()}
                  << RecordLine{KretsFram->LabelCaption(), KretsFram->Text(), KretsFram->objectName()}
                  << RecordLine{KretsNormLabel->text(), KretsNorm->Text(), KretsNorm->objectName()};
    for (const CircuitRow& row : rows_) {
      const CircuitPipe& pipe = row.pipe;
      // Water (fluid 0) shows no concentration; a brine with concentration "30" shows its name
      // followed by "30 %".
      QString fluid = host_.FluidName(pipe.fluid);
      if (pipe.fluid > 0) fluid += ' ' + pipe.concentration + QStringLiteral(" %");
      // A series row's name before its inner diameter; a pipe given by its
      // inner diameter is not named twice.
      double typed = 0.0;
      // A dimension typed as a bare number equal to the inner diameter, say "16" with inner 16, is
      // not repeated in front of it.
      const bool innerOnly =
          calc::TryStrToFloat(row.dimension.trimmed().toStdString(), host_.Fmt(), typed) && typed == pipe.inner;
      record.inputs << RecordLine{
          host_.Say(columns_[kName].heading) + ' ' + row.name.trimmed(),
          host_.Say(lang::Word("CircuitSectionPipe"))
              .arg(innerOnly ? QString() : row.dimension + QStringLiteral(", "), host_.Figure(pipe.inner, 7),
                   host_.Figure(pipe.roughness, 7), fluid, pipe.temperature, host_.Figure(pipe.viscosity, 7),
                   host_.Figure(pipe.density, 7), host_.Figure(pipe.heatCapacity, 7)),
          QString()};
    }
    record.method << host_.Say(lang::Word("MethodCircuitFlow"))
                  << host_.Say(lang::Word("MethodPipeFriction"))
                         .arg(host_.Figure(calc::kLaminarBelowRe), host_.Figure(calc::kTurbulentFromRe),
                              host_.Figure(calc::kPaPerMmWater))
                  << host_.Say(lang::Word("MethodCircuitLocal")) << host_.Say(lang::Word("MethodCircuitKv"));
    // The radiators at the supply, where one is typed.
    if (!KretsFram->Text().trimmed().isEmpty()) {
      // The method lines state the rating's log mean temperature difference and its text; they
      // appear only when a supply is typed.
      const calc::RadiatorRating& rating = Rating();
      record.method << host_.Say(lang::Word("MethodCircuitRadiator"))
                           .arg(host_.FloatToStrF(calc::LogMeanDifference(rating.supply, rating.ret, rating.room), 15,
                                                  2),
                                RatingText(rating))
                    << host_.Say(lang::Word("MethodCircuitLowestSupply")).arg(host_.FloatToStrF(0.1, 15, 1));
    }
    // Written in this order, but Open matches each by name, so the order is not relied on there.
    record.typed << std::pair{KretsDeltaT->objectName(), KretsDeltaT->Text()}
                 << std::pair{KretsFram->objectName(), KretsFram->Text()}
                 << std::pair{KretsNorm->objectName(), KretsNorm->Text()};
  });
}

// Refuses a record with more sections than a run takes, an unknown top control, a rating text not
// in the list, or an overlong value. The sections' fields are then checked against kCircuitFields.
QString TKrets::ImpossibleInput(const RunHost& host, const RecordFile& file) {
  if (file.sections.size() > static_cast<qsizetype>(calc::kMostRunSections))
    return host.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections);
  for (const auto& [name, value] : file.typed) {
    const bool known = name == QStringLiteral("KretsDeltaT") || name == QStringLiteral("KretsFram") ||
                       (name == QStringLiteral("KretsNorm") && RatingTexts().contains(value));
    // The value is cut to kLongestText so the message stays short.
    if (!known || value.size() > kLongestText) return name + ": " + value.left(kLongestText);
  }
  return ImpossibleSections(host, file, file.sections, kCircuitFields);
}

// Rows first, then the top controls from the typed inputs. A name that is absent leaves its
// control empty, or at the first rating.
void TKrets::Open(const RecordFile& file) {
  OpenRows(file.sections, file);
  // A circuit saved before the supply and the rating were offered opens
  // without a supply, at the first rating.
  QString deltaT;
  QString supply;
  int rating = 0;
  for (const auto& [name, value] : file.typed) {
    if (name == KretsDeltaT->objectName()) deltaT = host_.SavedText(file, value);
    if (name == KretsFram->objectName()) supply = host_.SavedText(file, value);
    // An unknown rating text gives index -1, which std::max turns into the first rating.
    if (name == KretsNorm->objectName()) rating = std::max(0, static_cast<int>(RatingTexts().indexOf(value)));
  }
  // Blocked so that setting the three controls runs no Recompute per control; the window is worked
  // out once the rows and controls are all in place.
  const QSignalBlocker quietDrop(KretsDeltaT);
  const QSignalBlocker quietSupply(KretsFram);
  const QSignalBlocker quietRating(KretsNorm);
  KretsDeltaT->setText(deltaT);
  KretsFram->setText(supply);
  KretsNorm->setCurrentIndex(rating);
  Opened();
}

// Needs a valid drop; the typed supply is ignored. On success the supply found is written into the
// supply field and the circuit is recomputed.
void TKrets::SearchLowestSupply() {
  calc::CircuitTemperatures temperatures;
  std::vector<calc::CircuitSection> sections;
  QString fault;
  if (!ReadDeltaT(temperatures.deltaT, fault)) return host_.ShowMessage(fault, this);
  if (!temperatures.deltaT) return host_.ShowMessage(host_.Say(lang::Word("CircuitSearchNoDeltaT")), this);
  // The supply as typed does not matter: the search replaces it.
  temperatures.rating = Rating();
  if (!ReadSections(sections, fault, SectionOf)) return host_.ShowMessage(fault, this);
  const calc::SupplySearch search = calc::LowestSupply(sections, *temperatures.deltaT, temperatures.rating);
  // A radiator refusal names the section the check stopped at; the other refusals name the
  // search's section, and NoRadiator's message does not use it.
  const QString name = search.refusal == calc::SupplySearch::Refusal::Radiator
                           ? rows_[static_cast<int>(search.check.at)].name.trimmed()
                           : rows_[static_cast<int>(search.at)].name.trimmed();
  switch (search.refusal) {
    case calc::SupplySearch::Refusal::Radiator:
      fault = RadiatorFault(search.check.fault, name);
      // The grid is refreshed before the message, so the rows shown match the refusal.
      Recompute();
      return host_.ShowMessage(fault, this);
    case calc::SupplySearch::Refusal::NoRadiator:
      return host_.ShowMessage(host_.Say(lang::Word("CircuitSearchNoRadiator")), this);
    case calc::SupplySearch::Refusal::TooHot:
      return host_.ShowMessage(host_.Say(lang::Word("CircuitSearchTooHot"))
                                   .arg(name, KretsDeltaT->Text().trimmed(), host_.FloatToStr(calc::kHottestSupply)),
                               this);
    case calc::SupplySearch::Refusal::None: break;
  }
  const QString supply = host_.FloatToStrF(search.supply, 15, 1);
  {
    // Quiet, so the write triggers no Recompute of its own; the explicit call below does it once.
    const QSignalBlocker quiet(KretsFram);
    KretsFram->setText(supply);
  }
  Recompute();
  // The found supply and its section are announced, since the field changed without the user
  // typing.
  SayToScreenReaders(
      host_.Say(lang::Word("AnnouncedResults")).arg(host_.Say(lang::Word("CircuitSearchFound")).arg(supply, name)));
}
