/*
 * Keeps a duct run as one row per section and works it out again after every edit. Editing a flow
 * or dimension clears the row's modelled flag. Recompute then models only those rows through
 * calc::Rvaerde, which gives velocity, loss per metre and air density. It builds calc::RunSection
 * values from those figures and the typed lengths and ζ, lets the fittings' Σζ replace a typed ζ,
 * and hands everything to calc::SumRun for totals, the index run and warnings. Saving and opening
 * go through kDuctFields; SectionsOf first turns a format-1 file's flat field list into sections.
 */
#include "app/run/duct_run_window.h"

#include <QLabel>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "app/record/record_file.h"
#include "calc/errors.h"
#include "calc/numtext.h"
#include "calc/units.h"

namespace {

// A flow is shown to this many l/s at the most (two decimals).
constexpr double kFlowShownTo = 0.01;
// The longest text the joint coefficients of a whole series take.
constexpr int kLongestSeries = 2000;

// The pairs are sorted as text, so the result does not depend on QHash's order; {"200": a, "160":
// b} gives "160=b;200=a", and "1000=…" sorts before "200=…".
QString Joints(const QHash<QString, float>& joints) {
  QStringList pairs;
  for (auto it = joints.cbegin(); it != joints.cend(); ++it) pairs << it.key() + '=' + ExactText(it.value());
  pairs.sort();
  return pairs.join(';');
}

// Empty text gives an empty table, not nullopt. One bad pair rejects the whole text: no '=', more
// than one '=', an empty key, an unreadable value or a negative value. A trailing ';' makes an
// empty pair and is rejected too. A repeated key keeps its last value.
std::optional<QHash<QString, float>> JointsOf(const QString& text) {
  QHash<QString, float> joints;
  if (text.isEmpty()) return joints;
  for (const QString& pair : text.split(';')) {
    const QStringList parts = pair.split('=');
    if (parts.size() != 2 || parts[0].isEmpty()) return std::nullopt;
    const auto value = ExactSingle(parts[1]);
    if (!value || *value < 0.0f) return std::nullopt;
    joints.insert(parts[0], *value);
  }
  return joints;
}

// What a saved section holds besides its columns: the duct it was taken
// with, and its flow exactly as the model takes it.
const RunField<RunRow> kDuctFields[] = {
    {.key = "flowValue",
     .save = [](const RunRow& row) { return ExactText(row.flowValue); },
     .open = [](RunRow& row, const QString& saved,
                const QString&) { row.flowValue = ExactSingle(saved).value_or(0.0f); },
     .possible = ExactSingleNotNegative},
    {.key = "material",
     .save = [](const RunRow& row) { return row.duct.material; },
     .open = [](RunRow& row, const QString& saved, const QString&) { row.duct.material = saved; }},
    {.key = "circular",
     .save = [](const RunRow& row) { return QString(row.duct.circular ? "1" : "0"); },
     .open = [](RunRow& row, const QString& saved, const QString&) { row.duct.circular = saved == "1"; },
     .possible = [](const RunHost&, const RecordFile&, const QString& text) { return text == "0" || text == "1"; }},
    {.key = "insulation",
     .save = [](const RunRow& row) { return QString::number(row.duct.insulation); },
     .open = [](RunRow& row, const QString& saved, const QString&) { row.duct.insulation = saved.toInt(); },
     .possible = [](const RunHost&, const RecordFile&,
                    const QString& text) { return SavedWhole(text, 0, std::numeric_limits<int>::max()); }},
    {.key = "roughness",
     .save = [](const RunRow& row) { return ExactText(row.duct.roughness); },
     .open = [](RunRow& row, const QString& saved,
                const QString&) { row.duct.roughness = ExactSingle(saved).value_or(0.0f); },
     .possible = ExactSingleNotNegative},
    {.key = "joint",
     .save = [](const RunRow& row) { return ExactText(row.duct.joint); },
     .open = [](RunRow& row, const QString& saved,
                const QString&) { row.duct.joint = ExactSingle(saved).value_or(0.0f); },
     .possible = ExactSingleNotNegative},
    // The series' joint coefficients by dimension.
    {.key = "joints",
     .save = [](const RunRow& row) { return Joints(row.duct.joints); },
     .open = [](RunRow& row, const QString& saved,
                const QString&) { row.duct.joints = JointsOf(saved).value_or(QHash<QString, float>{}); },
     .possible = [](const RunHost&, const RecordFile&, const QString& text) { return JointsOf(text).has_value(); },
     .longest = kLongestSeries},
    // A temperature the air model holds.
    {.key = "temperature",
     .save = [](const RunRow& row) { return row.duct.temperature; },
     .open = [](RunRow& row, const QString&, const QString& typed) { row.duct.temperature = typed; },
     .possible =
         [](const RunHost& host, const RecordFile& file, const QString& text) {
           // The saved text is possible only if, once turned into the interface's decimal form, it
           // parses with the host's format and calc::AirPhysical accepts it. The row itself takes
           // the typed form passed to open, not the saved text.
           double number = 0.0;
           return calc::TryStrToFloat(host.DecimalFormat(host.SavedText(file, text)).toStdString(), host.Fmt(),
                                      number) &&
                  calc::AirPhysical(number);
         }},
};

// The fields as format 1 kept them: each section's, in this order, one
// section after another.
const QStringList kFormat1Fields{"name",      "from",  "flow",     "flowValue",  "dimension",
                                 "length",    "zeta",  "material", "circular",   "insulation",
                                 "roughness", "joint", "joints",   "temperature"};

}  // namespace

// The aliases and column sets are in place before ApplyLanguage, which draws the headings and runs
// the first Recompute.
TStracka::TStracka(RunHost& host)
    : TRunWindowOf(host, QStringLiteral("Stracka"), kDuctFields, lang::Word("RunIndexCaption")) {
  StrackaGrid = grid_;
  StrackaSumma = summa_;
  shownCols_ = {kSection, kFromFan, kThrottle};
  broughtCols_ = {kDimension, kFlow, kVelocity, kPerMetre};
  ApplyLanguage();
}

// The grid's accessible name copies the window title, so the title has to be set first. Recompute
// rewrites every message in the new language.
void TStracka::ApplyLanguage() {
  setWindowTitle(host_.Say(lang::Word("RunCaption")));
  StrackaGrid->setAccessibleName(windowTitle());
  ShowHeadings();
  Recompute();
}

// A whole flow is shown without decimals and any other flow with two, so 25.0 shows as 25 and
// 25.456 with two decimals.
QString TStracka::FlowText(float flow) const { return host_.FloatToStrF(flow, 15, std::trunc(flow) == flow ? 0 : 2); }

// This always clears modelled, so the next Recompute models the row again, whether or not the flow
// read.
void TStracka::ReadFlow(RunRow& row, const QString& text) const {
  row.flow = text;
  row.modelled = false;
  // A flow shown as the window writes it stands for the exact value kept
  // with it (an m3/h flow in l/s); any other text is read as typed.
  if (!text.isEmpty() && text == FlowText(row.flowValue)) {
    // If the text is exactly what FlowText would show for the kept value, that value stays:
    // 27.7777 l/s shows as its two-decimal text, and reading that text back would replace 27.7777
    // with the rounded figure.
    row.flowRead = true;
    return;
  }
  // Read with the interface's separator only: "1.200" where the comma is the
  // separator is no flow of 1,2 l/s.
  double value = 0.0;
  // The magnitude bound keeps calc::ToSingle inside float's range, whose largest value is about
  // 3.4e38. On failure flowValue keeps its old value but flowRead is false, so Model reports the
  // flow cell.
  row.flowRead = calc::TryStrToFloat(text.trimmed().toStdString(), host_.Fmt(), value) && std::isfinite(value) &&
                 std::fabs(value) < 3.0e38;
  if (row.flowRead) row.flowValue = calc::ToSingle(value);
}

// The message word depends on firstWithin; the false return from AddRow is passed on.
bool TStracka::Add(RunRow row, bool firstWithin) {
  return AddRow(std::move(row), kLength, firstWithin ? lang::Word("RunAddedFirstWithin") : lang::Word("RunAdded"));
}

// Previous figures are zeroed first, so a fault leaves v, r and rho at 0. The checks run in order:
// unreadable flow, negative flow, then the dimension. Each stops at its fault.
void TStracka::Model(RunRow& row) const {
  row.modelled = true;
  row.modelFault.clear();
  row.v = row.r = row.rho = 0.0f;
  const QString name = row.name.trimmed();
  if (!row.flowRead) {
    ReadFigure(row.flow, false, name, kFlow, row.modelFault);
    row.modelFaultCol = kFlow;
    return;
  }
  if (row.flowValue < 0.0f) {
    row.modelFault = host_.Say(lang::Word("RunNegative")).arg(name, host_.Say(columns_[kFlow].heading));
    row.modelFaultCol = kFlow;
    return;
  }
  QString dimension = row.dimension.trimmed();
  // 'x' and 'X' are taken as the '*' between a rectangular duct's sides, so "400x200" and
  // "400*200" are read alike.
  dimension.replace('x', '*').replace('X', '*');
  const std::string dim = host_.DecimalFormat(dimension).toStdString();
  const std::string temperature = row.duct.temperature.toStdString();
  calc::DuctAir air;
  air.temperature = temperature;
  air.unit = calc::AirFlowUnit::LitresPerSecond;
  air.circularChosen = row.duct.circular;
  // This is set before the model runs, so every fault caught below points at the dimension cell.
  row.modelFaultCol = kDimension;
  try {
    const auto at = [&](float flow) {
      return calc::Rvaerde(dim, flow, row.duct.roughness, row.duct.joint, row.duct.insulation, air, host_.Fmt());
    };
    // No flow: no velocity and no loss, where the dimension leaves a duct.
    const auto figures = at(row.flowValue > 0.0f ? row.flowValue : 1.0f);
    if (!figures) {
      row.modelFault = host_.Say(lang::Word("RunNoDuct")).arg(name, row.dimension);
      return;
    }
    // Density is set even at zero flow, because it comes from the temperature alone.
    row.rho = calc::AirDensity(host_.StrToFloat(row.duct.temperature));
    if (row.flowValue > 0.0f) {
      row.v = figures->v;
      row.r = figures->r;
    }
  } catch (const calc::ConvertError&) {
    row.modelFault =
        host_.Say(lang::Word("RunNoNumber")).arg(name, host_.Say(columns_[kDimension].heading), row.dimension);
  } catch (const std::exception& error) {
    row.modelFault = host_.Say(lang::Word("RunFault")).arg(name, host_.Worded(error));
  }
}

// Reports the fault Model stored, with its column; false when the model gave figures.
bool TStracka::OwnFault(const RunRow& row, QString& message, int& col) const {
  if (row.modelFault.isEmpty()) return false;
  message = row.modelFault;
  col = row.modelFaultCol;
  return true;
}

// Clears the fault cell, models dirty rows, reads sections, adds the fittings' Σζ and sums. Any
// fault from reading, fittings or SumRun withholds every total.
void TStracka::Recompute() {
  faultCol_ = faultRow_ = -1;
  QString fault;
  for (RunRow& row : rows_)
    if (!row.modelled) Model(row);
  std::vector<calc::RunSection> sections;
  const bool read =
      ReadSections(sections, fault, [](const RunRow& row, const std::vector<std::optional<double>>& typed) {
        return calc::RunSection{row.name.trimmed().toStdString(),
                                row.from.trimmed().toStdString(),
                                *typed[kLength],
                                typed[kZeta].value_or(0.0),
                                row.v,
                                row.r,
                                row.rho,
                                0.0,
                                row.flowValue};
      });
  // Σζ from the fittings where a section holds any.
  const std::vector<std::optional<double>> zetas = SumAllFittings(Facts(), fault);
  // Fittings replace a typed ζ only for sections that hold any, and only once every section was
  // read.
  if (read)
    for (std::size_t i = 0; i < sections.size(); ++i)
      if (zetas[i]) sections[i].zeta = *zetas[i];
  calc::RunSums sums;
  if (read && fault.isEmpty()) {
    // Flows are shown to 0,01 l/s: a follower's excess is said from there.
    sums = calc::SumRun(sections, kFlowShownTo);
    if (sums.fault != calc::RunFault::None) fault = TreeFault(sums.fault, static_cast<int>(sums.faultAt));
  }
  const bool totals = fault.isEmpty();
  std::vector<DuctShown> shown(static_cast<std::size_t>(rows_.size()));
  for (int i = 0; i < rows_.size(); ++i) {
    const RunRow& row = rows_[i];
    DuctShown& s = shown[static_cast<std::size_t>(i)];
    // A row with a model fault shows empty velocity and R cells; 0 is never shown in their place.
    if (row.modelFault.isEmpty()) {
      s.v = row.v;
      s.r = row.r;
    }
    if (totals) s.sums = sums.figures[static_cast<std::size_t>(i)];
  }
  ShowFittings(shown);
  ShowRows(shown);
  indexRun_.clear();
  warnings_.clear();
  // The index run's names are joined with " - " and its total has one decimal. Warnings are listed
  // only when the totals are shown.
  if (totals && !rows_.isEmpty()) {
    indexRun_ = host_.Say(lang::Word("RunIndexValue"))
                    .arg(NamesOf(sums.indexRun, QStringLiteral(" - ")), host_.FloatToStrF(sums.indexTotal, 15, 1));
    // Then what the run computes with but may not mean.
    for (const calc::RunWarning& warning : sums.warnings) {
      const RunRow& row = rows_[static_cast<int>(warning.at)];
      if (warning.kind == calc::RunWarning::Kind::StartsAtSource)
        warnings_ << host_.Say(lang::Word("RunStartsAtFan"))
                         .arg(row.name.trimmed(), rows_[static_cast<int>(warning.firstStart)].name.trimmed());
      else
        warnings_ << host_.Say(lang::Word("RunFlowWarning"))
                         .arg(row.name.trimmed(), row.flow.trimmed(), NamesOf(warning.followers),
                              FlowText(calc::ToSingle(warning.followersFlow)));
    }
  }
  ShowSummary(fault, indexCaption_);
}

// Flow is always given, converted from l/s by calc::kLitresPerCubicMetre. Velocity, size and
// Reynolds number are given only for rows the model accepted.
std::vector<SectionFacts> TStracka::Facts() const {
  std::vector<SectionFacts> facts(static_cast<std::size_t>(rows_.size()));
  for (int i = 0; i < rows_.size(); ++i) {
    const RunRow& row = rows_[i];
    SectionFacts& s = facts[static_cast<std::size_t>(i)];
    s.flow = row.flowValue / calc::kLitresPerCubicMetre;
    if (!row.modelFault.isEmpty()) continue;
    s.velocity = row.v;
    // The duct's sizes in mm: a diameter, or two sides, width first.
    QString dimension = row.dimension.trimmed();
    dimension.replace('x', '*').replace('X', '*');
    const QStringList sides = dimension.split('*');
    std::vector<double> mm;
    for (const QString& side : sides) {
      double value = 0.0;
      // The first side that is not a positive number stops the reading. Then neither one nor two
      // sides may remain, and the row gets no size.
      if (!calc::TryStrToFloat(side.trimmed().toStdString(), host_.Fmt(), value) || !(value > 0.0)) break;
      mm.push_back(value / 1000.0);
    }
    // Sides are in metres. For 400*200: mm = {0.4, 0.2}, diameter 2·0.4·0.2/0.6 ≈ 0.267, area
    // 0.08, side ratio 0.5. For 250: area π/4·0.25² ≈ 0.0491.
    if (mm.size() == 1) {
      s.diameter = mm[0];
      s.area = std::numbers::pi / 4.0 * mm[0] * mm[0];
    } else if (mm.size() == 2) {
      s.diameter = 2.0 * mm[0] * mm[1] / (mm[0] + mm[1]);
      s.area = mm[0] * mm[1];
      s.sideRatio = mm[1] / mm[0];
    } else {
      continue;
    }
    const double nu = calc::AirViscosity(host_.StrToFloat(row.duct.temperature));
    // Re = v·d/ν, and only when the viscosity is positive.
    if (nu > 0.0) s.reynolds = row.v * *s.diameter / nu;
  }
  return facts;
}

// Only the flow and dimension columns affect the model; other typed cells need no remodelling.
void TStracka::TypedInto(RunRow& row, int col) {
  if (col == kFlow) ReadFlow(row, row.flow);
  if (col != kDimension) return;
  // A circular duct from the series takes the series' joint coefficient for
  // its new dimension; a dimension the series lacks has none.
  if (!row.duct.joints.isEmpty()) row.duct.joint = row.duct.joints.value(row.dimension.trimmed(), 0.0f);
  row.modelled = false;
}

// Adds one input line per section describing its duct, then the method lines with the constants
// the model uses.
CalcRecord TStracka::Record() const {
  return RunRecord([this](CalcRecord& record) {
    for (const RunRow& row : rows_) {
      // The shape the section's own dimension gives, and the joint
      // coefficient its R includes (the model's: a duct sized as circular,
      // without insulation).
      const QString dimension = row.dimension;
      const bool rectangular = dimension.contains('*') || dimension.contains('x') || dimension.contains('X');
      const QString shape =
          rectangular ? host_.Say(lang::Word("RunRectangular")) : host_.Say(lang::Word("RunCircular"));
      // For example, a circular duct with 50 mm insulation is recorded with coefficient 0,
      // whatever it was sized with.
      const float joint = row.duct.circular && row.duct.insulation == 0 ? row.duct.joint : 0.0f;
      record.inputs << RecordLine{
          host_.Say(columns_[kName].heading) + ' ' + row.name.trimmed(),
          host_.Say(lang::Word("RunSectionDuct"))
              .arg(row.duct.material.trimmed(), shape, QString::number(row.duct.insulation),
                   host_.Figure(row.duct.roughness, 7), host_.Figure(joint, 7), row.duct.temperature),
          QString()};
    }
    record.method << host_.Say(lang::Word("MethodDuctFriction"))
                         .arg(host_.Figure(calc::kLaminarBelowRe), host_.Figure(calc::kTurbulentFromRe))
                  << host_.Say(lang::Word("MethodDuctAir"))
                         .arg(host_.Figure(calc::kAirZeroCelsius), host_.Figure(calc::kAirDensityAt0C),
                              host_.Figure(calc::kAirViscositySlope), host_.Figure(calc::kAirViscosityAt0C))
                  << host_.Say(lang::Word("MethodRunJoint")) << host_.Say(lang::Word("MethodRunLocal"))
                  << host_.Say(lang::Word("MethodRunPaths"));
  });
}

// Format 2 and later already keep sections by field name. Format 1 keeps all typed fields in one
// flat list in kFormat1Fields order: 28 values make 2 sections, and 30 make none.
std::optional<QList<SavedSection>> TStracka::SectionsOf(const RecordFile& file) {
  if (file.format >= 2) return file.sections;
  // Format 1: the fields of one section after another, in a fixed order.
  const qsizetype fields = kFormat1Fields.size();
  if (file.typed.size() % fields != 0) return std::nullopt;
  QList<SavedSection> sections;
  for (qsizetype at = 0; at < file.typed.size(); at += fields) {
    SavedSection section;
    for (qsizetype k = 0; k < fields; ++k) section.insert(kFormat1Fields[k], file.typed[at + k].second);
    sections << section;
  }
  return sections;
}

// A format-1 file that SectionsOf cannot split is answered with the RunTooMany message. Otherwise
// each section's fields are checked against kDuctFields.
QString TStracka::ImpossibleInput(const RunHost& host, const RecordFile& file) {
  const auto sections = SectionsOf(file);
  if (!sections) return host.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections);
  return ImpossibleSections(host, file, *sections, kDuctFields);
}

// An unsplittable file opens as an empty run. Opened follows once the rows are in place.
void TStracka::Open(const RecordFile& file) {
  OpenRows(SectionsOf(file).value_or(QList<SavedSection>{}), file);
  Opened();
}
