#include "app/run/circuit_window.h"

#include <QAbstractItemDelegate>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/controls.h"
#include "app/record/record_file.h"
#include "calc/errors.h"
#include "calc/friction.h"

namespace {

// A worked-out flow is shown to this many l/s (three decimals).
constexpr double kFlowShownTo = 0.001;
constexpr int kLongestText = 100;

// A field of the pipe kept as an exact number, never below 0; `absent`
// where the saved text is none.
template <double CircuitPipe::*member, double absent = 0.0>
RunField<CircuitRow> PipeNumber(const char* key) {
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
  KretsGrid = grid_;
  KretsSumma = summa_;
  // The system's temperature drop above the grid.
  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("KretsTop"));
  top->setMinimumHeight(40);
  KretsDeltaT = Edit(top, QStringLiteral("KretsDeltaT"), QString(), {0, 15, 60, 21});
  KretsDeltaT->OnChange = [this] { Recompute(); };
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, top);
  setTabOrder(KretsDeltaT, KretsGrid);
  // A flow emptied in its cell editor shows the flow worked out once the
  // editor has written its text back.
  connect(KretsGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this] { QTimer::singleShot(0, this, [this] { RunGuarded(this, [this] { Recompute(); }); }); });
  shownCols_ = {kFlow, kSection, kFromPump, kThrottle, kKv};
  broughtCols_ = {kDimension, kFlow, kVelocity, kPerMetre};
  ApplyLanguage();
}

void TKrets::ApplyLanguage() {
  setWindowTitle(host_.Say(lang::Word("CircuitCaption")));
  KretsGrid->setAccessibleName(windowTitle());
  KretsDeltaT->SetLabelCaption(host_.Say(lang::Word("CircuitDeltaT")));
  KretsDeltaT->UpdateSpokenName();
  ShowHeadings();
  Recompute();
}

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

QString TKrets::FlowText(double flow) const { return host_.FloatToStrF(flow, 15, 3); }

QString TKrets::Kpa(double pascals) const { return host_.FloatToStrF(pascals / calc::kPascalsPerKiloPascal, 15, 2); }

bool TKrets::Add(CircuitRow row) { return AddRow(std::move(row), kLength, lang::Word("RunAdded")); }

bool TKrets::UnsavedBesides() const { return KretsDeltaT->Text() != savedDeltaT_; }

void TKrets::MarkSaved() {
  TRunWindow::MarkSaved();
  savedDeltaT_ = KretsDeltaT->Text();
}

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

QString TKrets::CircuitFault(const calc::CircuitSums& sums) {
  if (sums.fault == calc::CircuitFault::None) return {};
  const int at = static_cast<int>(sums.faultAt);
  const QString name = at < rows_.size() ? rows_[at].name.trimmed() : QString();
  faultRow_ = at + 1;
  switch (sums.fault) {
    case calc::CircuitFault::Run: return TreeFault(sums.run, at);
    case calc::CircuitFault::NoDeltaT: faultCol_ = kLoad; return host_.Say(lang::Word("CircuitNoDeltaT")).arg(name);
    case calc::CircuitFault::NoFlow: faultCol_ = kFlow; return host_.Say(lang::Word("CircuitNoFlow")).arg(name);
    case calc::CircuitFault::Pipe:
      faultCol_ = kDimension;
      return host_.Say(lang::Word("RunFault")).arg(name, QString::fromStdString(sums.text));
    case calc::CircuitFault::None: break;
  }
  return {};
}

void TKrets::Recompute() {
  faultCol_ = faultRow_ = -1;
  QString fault;
  // The system's temperature drop, needed only for heat loads.
  std::optional<double> deltaT;
  std::vector<calc::CircuitSection> sections;
  if (ReadDeltaT(deltaT, fault)) {
    ReadSections(sections, fault, [](const CircuitRow& row, const std::vector<std::optional<double>>& typed) {
      calc::CircuitSection section;
      section.name = row.name.trimmed().toStdString();
      section.from = row.from.trimmed().toStdString();
      section.load = typed[kLoad];
      section.flow = typed[kFlow];
      section.length = *typed[kLength];
      section.zeta = typed[kZeta].value_or(0.0);
      section.component = typed[kComponent].value_or(0.0) * calc::kPascalsPerKiloPascal;
      section.pipe = PipeOf(row.pipe);
      section.heatCapacity = row.pipe.heatCapacity;
      return section;
    });
  }
  calc::CircuitSums sums;
  if (fault.isEmpty()) {
    // Flows are shown to 0,001 l/s: a follower's excess is said from there.
    sums = calc::SumCircuit(sections, deltaT, kFlowShownTo);
    fault = CircuitFault(sums);
  }
  const bool totals = fault.isEmpty();
  std::vector<CircuitShown> shown(static_cast<std::size_t>(rows_.size()));
  for (int i = 0; i < rows_.size(); ++i) {
    CircuitShown& s = shown[static_cast<std::size_t>(i)];
    // Without totals a section with a flow of its own still shows its pipe's
    // v and R, as the duct run does.
    if (totals) {
      s.figures = sums.figures[static_cast<std::size_t>(i)];
      s.pipe = calc::PipeFriction{.r = s.figures->r, .v = s.figures->v};
    } else {
      s.pipe = OwnPipe(rows_[i]);
    }
  }
  ShowRows(shown);
  indexRun_.clear();
  warnings_.clear();
  if (totals && !rows_.isEmpty()) {
    const QString head = host_.FloatToStrF(sums.indexTotal / calc::kPascalsPerKiloPascal, 15, 1);
    indexRun_ =
        host_.Say(lang::Word("CircuitIndexValue"))
            .arg(NamesOf(sums.indexRun, QStringLiteral(" - ")), head, host_.FloatToStrF(sums.pumpFlow, 15, 2), head);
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
      }
    }
  }
  ShowSummary(fault, indexCaption_);
}

CalcRecord TKrets::Record() const {
  return RunRecord([this](CalcRecord& record) {
    record.inputs << RecordLine{KretsDeltaT->LabelCaption(), KretsDeltaT->Text(), KretsDeltaT->objectName()};
    for (const CircuitRow& row : rows_) {
      const CircuitPipe& pipe = row.pipe;
      QString fluid = host_.FluidName(pipe.fluid);
      if (pipe.fluid > 0) fluid += ' ' + pipe.concentration + QStringLiteral(" %");
      // A series row's name before its inner diameter; a pipe given by its
      // inner diameter is not named twice.
      double typed = 0.0;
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
    record.typed << std::pair{KretsDeltaT->objectName(), KretsDeltaT->Text()};
  });
}

QString TKrets::ImpossibleInput(const RunHost& host, const RecordFile& file) {
  if (file.sections.size() > static_cast<qsizetype>(calc::kMostRunSections))
    return host.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections);
  for (const auto& [name, value] : file.typed)
    if (name != QStringLiteral("KretsDeltaT") || value.size() > kLongestText) return name + ": " + value;
  return ImpossibleSections(host, file, file.sections, kCircuitFields);
}

void TKrets::Open(const RecordFile& file) {
  OpenRows(file.sections, file);
  QString deltaT;
  for (const auto& [name, value] : file.typed)
    if (name == KretsDeltaT->objectName()) deltaT = host_.SavedText(file, value);
  const QSignalBlocker quiet(KretsDeltaT);
  KretsDeltaT->setText(deltaT);
  Opened();
}
