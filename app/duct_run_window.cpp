/*
 * Keeps the duct run's sections in rows_. Each row holds its typed texts and, once modelled, the
 * velocity, friction per metre and air density of its duct at its flow. Changing a flow or a
 * dimension clears a row's modelled flag, and the next Recompute then calls Model for that row
 * alone. RowFault reads the length and coefficients, and calc::SumRun sums the run into section
 * losses, an index run and warnings. Record writes the report and the saved sections. SectionsOf
 * reads those sections from either file format for ImpossibleInput to check and Open to rebuild
 * rows_.
 */
#include "app/duct_run_window.h"

#include <QLabel>
#include <QLocale>
#include <cmath>
#include <optional>

#include "app/mainwindow.h"
#include "app/record_file.h"
#include "app/widgets/stringgrid.h"
#include "calc/duct_run.h"
#include "calc/errors.h"

namespace {

// What a saved run holds of each section, by name.
constexpr char kSavedName[] = "name";
constexpr char kSavedFrom[] = "from";
constexpr char kSavedFlow[] = "flow";            // as shown or typed
constexpr char kSavedFlowValue[] = "flowValue";  // l/s as the model takes it, exactly
constexpr char kSavedDimension[] = "dimension";
constexpr char kSavedLength[] = "length";
constexpr char kSavedZeta[] = "zeta";
constexpr char kSavedMaterial[] = "material";
constexpr char kSavedCircular[] = "circular";
constexpr char kSavedInsulation[] = "insulation";
constexpr char kSavedRoughness[] = "roughness";
constexpr char kSavedJoint[] = "joint";
constexpr char kSavedJoints[] = "joints";  // the series' joint coefficients by dimension
constexpr char kSavedTemperature[] = "temperature";
// The fields as format 1 kept them: each section's, in this order, one
// section after another.
const QStringList kFormat1Fields{kSavedName,      kSavedFrom,  kSavedFlow,     kSavedFlowValue,  kSavedDimension,
                                 kSavedLength,    kSavedZeta,  kSavedMaterial, kSavedCircular,   kSavedInsulation,
                                 kSavedRoughness, kSavedJoint, kSavedJoints,   kSavedTemperature};
// The longest text a saved section gives back to a cell, and to the joint
// coefficients of a whole series.
constexpr int kLongestText = 100;
// A flow is shown to this many l/s at the most (two decimals).
constexpr double kFlowShownTo = 0.01;
constexpr int kLongestSeries = 2000;

// Indexed by Col, one heading word per column, written into grid row 0 and copied from there into
// the report.
constexpr lang::Words kHeadings[TStracka::kCols] = {
    lang::Word("RunHeading0"), lang::Word("RunHeading1"), lang::Word("RunHeading2"),  lang::Word("RunHeading3"),
    lang::Word("RunHeading4"), lang::Word("RunHeading5"), lang::Word("RunHeading6"),  lang::Word("RunHeading7"),
    lang::Word("RunHeading8"), lang::Word("RunHeading9"), lang::Word("RunHeading10"), lang::Word("RunHeading11"),
    lang::Word("RunHeading12")};

// A single as a text that reads back to the same single.
QString Exact(float value) { return QString::number(static_cast<double>(value), 'g', 9); }

// Reads a saved single. Besides text that is no number and values that are not finite, it refuses
// magnitudes above 3.0e38, which stay inside float's largest finite value of about 3.4e38, before
// calc::ToSingle narrows the value.
std::optional<float> ExactValue(const QString& text) {
  bool read = false;
  const double value = text.toDouble(&read);
  if (!read || !std::isfinite(value) || std::fabs(value) > 3.0e38) return std::nullopt;
  return calc::ToSingle(value);
}

// Writes a series' joint coefficients as dimension=value pairs joined by ';'. The pairs are sorted
// because QHash iteration order is not fixed, so equal tables give equal text. For example {"160":
// 0.5, "125": 0.25} becomes "125=0.25;160=0.5".
QString Joints(const QHash<QString, float>& joints) {
  QStringList pairs;
  for (auto it = joints.cbegin(); it != joints.cend(); ++it) pairs << it.key() + '=' + Exact(it.value());
  pairs.sort();
  return pairs.join(';');
}

// Reverses Joints. Empty text gives an empty table. A pair without exactly one '=', with an empty
// dimension, or with a value that does not read or is below 0 rejects the whole text, and so does
// a trailing ';'. A repeated dimension keeps its last value.
std::optional<QHash<QString, float>> JointsOf(const QString& text) {
  QHash<QString, float> joints;
  if (text.isEmpty()) return joints;
  for (const QString& pair : text.split(';')) {
    const QStringList parts = pair.split('=');
    if (parts.size() != 2 || parts[0].isEmpty()) return std::nullopt;
    const auto value = ExactValue(parts[1]);
    if (!value || *value < 0.0f) return std::nullopt;
    joints.insert(parts[0], *value);
  }
  return joints;
}

}  // namespace

// kZeta + 1 is the count of typed columns from kName through kZeta. ApplyLanguage comes last, once
// the column lists are set.
TStracka::TStracka(TForm1& form) : TRunWindow(form, QStringLiteral("Stracka"), kCols, kZeta + 1) {
  StrackaGrid = grid_;
  StrackaSumma = summa_;
  shownCols_ = {kSection, kFromFan, kThrottle};
  broughtCols_ = {kDimension, kFlow, kVelocity, kPerMetre};
  nameCol_ = kName;
  ApplyLanguage();
}

// Rewrites the title, accessible name and headings in the current language, then recomputes so the
// messages and numbers follow it.
void TStracka::ApplyLanguage() {
  setWindowTitle(form_.Say(lang::Word("RunCaption")));
  StrackaGrid->setAccessibleName(windowTitle());
  for (int col = 0; col < kCols; ++col) StrackaGrid->SetCell(col, 0, form_.Say(kHeadings[col]));
  FitColumns();
  Recompute();
}

// Pressure figures, shown with one decimal.
QString TStracka::Num(double value) const { return form_.FloatToStrF(value, 15, 1); }

// A whole flow is shown without decimals and any other flow with two, so 120 shows as "120" and
// 12.5 with two decimals.
QString TStracka::FlowText(float flow) const { return form_.FloatToStrF(flow, 15, std::trunc(flow) == flow ? 0 : 2); }

// Keeps the typed text and clears the model, then decides flowValue. Text equal to what FlowText
// shows for the kept value keeps that exact value, so a converted flow of about 33.3333 shown as
// 33.33 survives an unchanged edit. Different text is read afresh.
void TStracka::ReadFlow(RunRow& row, const QString& text) const {
  row.flow = text;
  row.modelled = false;
  // A flow shown as the window writes it stands for the exact value kept
  // with it (an m3/h flow in l/s); any other text is read as typed.
  if (!text.isEmpty() && text == FlowText(row.flowValue)) {
    row.flowRead = true;
    return;
  }
  // Read with the interface's separator only: "1.200" where the comma is the
  // separator is no flow of 1,2 l/s.
  double value = 0.0;
  // When the text does not read, flowRead is false and flowValue keeps its old value. Model then
  // reports the flow as the fault.
  row.flowRead = calc::TryStrToFloat(text.trimmed().toStdString(), form_.Fmt(), value) && std::isfinite(value) &&
                 std::fabs(value) < 3.0e38;
  if (row.flowRead) row.flowValue = calc::ToSingle(value);
}

bool TStracka::Add(RunRow row, bool firstWithin) {
  // When the run is full, Add returns false and nothing changes. firstWithin only chooses which
  // message Added gets.
  if (!RoomForAnother()) return false;
  // Continuing the last section.
  row.name = NextName();
  row.from = rows_.isEmpty() ? QString() : rows_.back().name;
  Change([&] {
    rows_ << row;
    Recompute();
  });
  Added(kLength, firstWithin ? lang::Word("RunAddedFirstWithin") : lang::Word("RunAdded"));
  return true;
}

// Works out v, R and air density for the row's duct and sets modelled, so Recompute reruns this
// only after a flow or dimension change. A fault zeroes v, r and rho and leaves its message and
// column in the row for RowFault to report.
void TStracka::Model(RunRow& row) const {
  row.modelled = true;
  row.modelFault.clear();
  row.v = row.r = row.rho = 0.0f;
  const QString name = row.name.trimmed();
  if (!row.flowRead) {
    // ReadFigure is called here only for its message about the unread text.
    ReadFigure(row.flow, false, name, kFlow, row.modelFault);
    row.modelFaultCol = kFlow;
    return;
  }
  if (row.flowValue < 0.0f) {
    row.modelFault = form_.Say(lang::Word("RunNegative")).arg(name, form_.Say(kHeadings[kFlow]));
    row.modelFaultCol = kFlow;
    return;
  }
  QString dimension = row.dimension.trimmed();
  // An x or X between the sides is read as '*', and the dimension then goes through DecimalFormat
  // before the calculation takes it.
  dimension.replace('x', '*').replace('X', '*');
  const std::string dim = form_.DecimalFormat(dimension).toStdString();
  const std::string temperature = row.duct.temperature.toStdString();
  calc::DuctAir air;
  air.temperature = temperature;
  air.unit = calc::AirFlowUnit::LitresPerSecond;
  air.circularChosen = row.duct.circular;
  // The column is set before the try, so any fault raised below points at the dimension.
  row.modelFaultCol = kDimension;
  try {
    const auto at = [&](float flow) {
      return calc::Rvaerde(dim, flow, row.duct.roughness, row.duct.joint, row.duct.insulation, air, form_.Fmt());
    };
    // No flow: no velocity and no loss, where the dimension leaves a duct.
    const auto figures = at(row.flowValue > 0.0f ? row.flowValue : 1.0f);
    if (!figures) {
      row.modelFault = form_.Say(lang::Word("RunNoDuct")).arg(name, row.dimension);
      return;
    }
    // The density is worked out even for a zero flow.
    row.rho = calc::AirDensity(form_.StrToFloat(row.duct.temperature));
    if (row.flowValue > 0.0f) {
      row.v = figures->v;
      row.r = figures->r;
    }
  } catch (const calc::ConvertError&) {
    row.modelFault = form_.Say(lang::Word("RunNoNumber")).arg(name, form_.Say(kHeadings[kDimension]), row.dimension);
  } catch (const std::exception& error) {
    row.modelFault = form_.Say(lang::Word("RunFault")).arg(name, form_.Worded(error));
  }
}

// Returns true on a fault, with message and col set. Checks run in the order name, model fault,
// length, coefficients, so the first fault in a row wins.
bool TStracka::RowFault(int index, QString& message, int& col, double& length, double& zeta) const {
  const RunRow& row = rows_[index];
  const QString name = row.name.trimmed();
  if (name.isEmpty()) {
    message = form_.Say(lang::Word("RunNoName")).arg(index + 1);
    col = kName;
    return true;
  }
  if (!row.modelFault.isEmpty()) {
    message = row.modelFault;
    col = row.modelFaultCol;
    return true;
  }
  // The length must be given; an empty sum of coefficients counts as 0.
  col = kLength;
  if (row.length.trimmed().isEmpty()) {
    message = form_.Say(lang::Word("RunNoLength")).arg(name);
    return true;
  }
  const auto readLength = ReadFigure(row.length, false, name, kLength, message);
  if (!readLength) return true;
  length = *readLength;
  col = kZeta;
  // zeta is reset before the optional read, so an empty sum of coefficients leaves 0.
  zeta = 0.0;
  if (row.zeta.trimmed().isEmpty()) return false;
  const auto readZeta = ReadFigure(row.zeta, true, name, kZeta, message);
  if (!readZeta) return true;
  zeta = *readZeta;
  return false;
}

// Models only the rows whose modelled flag is cleared. An edit to a length or coefficient
// therefore sums the run again without recalculating any duct.
void TStracka::Recompute() {
  faultCol_ = faultRow_ = -1;
  QString fault;
  for (RunRow& row : rows_)
    if (!row.modelled) Model(row);
  std::vector<calc::RunSection> sections;
  sections.reserve(static_cast<std::size_t>(rows_.size()));
  for (int i = 0; i < rows_.size(); ++i) {
    const RunRow& row = rows_[i];
    int col = 0;
    double length = 0.0;
    double zeta = 0.0;
    if (RowFault(i, fault, col, length, zeta)) {
      faultCol_ = col;
      faultRow_ = i + 1;
      break;
    }
    sections.push_back({row.name.trimmed().toStdString(), row.from.trimmed().toStdString(), length, zeta, row.v, row.r,
                        row.rho, 0.0, row.flowValue});
  }
  calc::RunSums sums;
  if (fault.isEmpty()) {
    // Flows are shown to 0,01 l/s: a follower's excess is said from there.
    sums = calc::SumRun(sections, kFlowShownTo);
    // The bound check leaves the name empty whenever faultAt lies outside rows_.
    const int at = static_cast<int>(sums.faultAt);
    const QString name = at < rows_.size() ? rows_[at].name.trimmed() : QString();
    switch (sums.fault) {
      case calc::RunFault::None: break;
      case calc::RunFault::TooMany: fault = form_.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections); break;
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
      // A negative length and negative coefficients share one message, which names the column's
      // heading.
      case calc::RunFault::NegativeLength:
      case calc::RunFault::NegativeZeta:
        fault = form_.Say(lang::Word("RunNegative"))
                    .arg(name, form_.Say(kHeadings[sums.fault == calc::RunFault::NegativeLength ? kLength : kZeta]));
        faultCol_ = sums.fault == calc::RunFault::NegativeLength ? kLength : kZeta;
        break;
    }
    // Every fault here marks a row, including too many sections.
    if (sums.fault != calc::RunFault::None) faultRow_ = at + 1;
  }

  const TStringGrid::UpdateLock lock(StrackaGrid);
  StrackaGrid->SetRowCount(static_cast<int>(rows_.size()) + 1);
  const bool totals = fault.isEmpty();
  for (int i = 0; i < rows_.size(); ++i) {
    const RunRow& row = rows_[i];
    const int r = i + 1;
    const QString texts[] = {row.name, row.from, row.flow, row.dimension, row.length, row.zeta};
    for (int col = kName; col <= kZeta; ++col) StrackaGrid->SetCell(col, r, texts[col]);
    // A row's own v and R still show when the run has a fault, as long as its duct modelled.
    const bool modelled = row.modelFault.isEmpty();
    StrackaGrid->SetCell(kVelocity, r, modelled ? form_.FloatToStrF(row.v, 15, 1) : QString());
    StrackaGrid->SetCell(kPerMetre, r, modelled ? form_.PressureDropText(row.r) : QString());
    const calc::RunFigures* f = totals ? &sums.figures[static_cast<std::size_t>(i)] : nullptr;
    StrackaGrid->SetCell(kFriction, r, f ? Num(f->friction) : QString());
    StrackaGrid->SetCell(kLocal, r, f ? Num(f->local) : QString());
    StrackaGrid->SetCell(kSection, r, f ? Num(f->section) : QString());
    StrackaGrid->SetCell(kFromFan, r, f ? Num(f->fromSource) : QString());
    StrackaGrid->SetCell(kThrottle, r, f && f->throttle ? Num(*f->throttle) : QString());
  }
  // indexRun_ and warnings_ are rebuilt on every pass and stay empty after a fault.
  indexRun_.clear();
  warnings_.clear();
  if (!totals) {
    summary_ = fault;
  } else if (rows_.isEmpty()) {
    summary_.clear();
  } else {
    QStringList path;
    for (const std::size_t at : sums.indexRun) path << rows_[static_cast<int>(at)].name.trimmed();
    indexRun_ = form_.Say(lang::Word("RunIndexValue")).arg(path.join(QStringLiteral(" - ")), Num(sums.indexTotal));
    // Then what the run computes with but may not mean.
    for (const calc::RunWarning& warning : sums.warnings) {
      const RunRow& row = rows_[static_cast<int>(warning.at)];
      // StartsAtSource names the section together with the first section that starts at the fan.
      // Every other warning kind is worded as a flow below its followers, quoting the typed flow
      // and the followers' sum.
      if (warning.kind == calc::RunWarning::Kind::StartsAtSource)
        warnings_ << form_.Say(lang::Word("RunStartsAtFan"))
                         .arg(row.name.trimmed(), rows_[static_cast<int>(warning.firstStart)].name.trimmed());
      else
        warnings_ << form_.Say(lang::Word("RunFlowWarning"))
                         .arg(row.name.trimmed(), row.flow.trimmed(), NamesOf(warning.followers),
                              FlowText(calc::ToSingle(warning.followersFlow)));
    }
    summary_ = (QStringList{form_.Say(lang::Word("RunIndexCaption")) + QStringLiteral(": ") + indexRun_} + warnings_)
                   .join('\n');
  }
  StrackaSumma->setText(summary_);
  StrackaGrid->viewport()->update();
}

// A flow goes through ReadFlow, which also clears the model. A dimension clears the model as well.
// A length or coefficient changes only the text.
void TStracka::Edited(int col, int row, const QString& text) {
  const int i = row - 1;
  if (i < 0 || i >= rows_.size()) return;
  RunRow& section = rows_[i];
  switch (col) {
    case kName: section.name = text; break;
    case kFrom: section.from = text; break;
    case kFlow: ReadFlow(section, text); break;
    case kDimension:
      section.dimension = text;
      // A circular duct from the series takes the series' joint coefficient
      // for its new dimension; a dimension the series lacks has none.
      if (!section.duct.joints.isEmpty()) section.duct.joint = section.duct.joints.value(text.trimmed(), 0.0f);
      section.modelled = false;
      break;
    case kLength: section.length = text; break;
    case kZeta: section.zeta = text; break;
    default: return;
  }
  Recompute();
}

// Builds the report from the grid as it is shown, after the last Recompute. The inputs list each
// section's duct. The table copies every cell, and sections carries the texts and exact numbers
// that Open reads back.
CalcRecord TStracka::Record() const {
  CalcRecord record = form_.NewRecord();
  record.page = objectName();
  record.tab = windowTitle();
  for (const RunRow& row : rows_) {
    // The shape the section's own dimension gives, and the joint coefficient
    // its R includes (the model's: a duct sized as circular, without insulation).
    const QString dimension = row.dimension;
    // Any x, X or * in the typed dimension marks the section as rectangular.
    const bool rectangular = dimension.contains('*') || dimension.contains('x') || dimension.contains('X');
    const QString shape = rectangular ? form_.Say(lang::Word("RunRectangular")) : form_.Say(lang::Word("RunCircular"));
    const float joint = row.duct.circular && row.duct.insulation == 0 ? row.duct.joint : 0.0f;
    record.inputs << RecordLine{
        form_.Say(kHeadings[kName]) + ' ' + row.name.trimmed(),
        form_.Say(lang::Word("RunSectionDuct"))
            .arg(row.duct.material.trimmed(), shape, QString::number(row.duct.insulation),
                 form_.Figure(row.duct.roughness, 7), form_.Figure(joint, 7), row.duct.temperature),
        QString()};
  }
  record.method << form_.Say(lang::Word("MethodDuctFriction"))
                       .arg(form_.Figure(calc::kLaminarBelowRe), form_.Figure(calc::kTurbulentFromRe))
                << form_.Say(lang::Word("MethodDuctAir"))
                       .arg(form_.Figure(calc::kAirZeroCelsius), form_.Figure(calc::kAirDensityAt0C),
                            form_.Figure(calc::kAirViscositySlope), form_.Figure(calc::kAirViscosityAt0C))
                << form_.Say(lang::Word("MethodRunJoint")) << form_.Say(lang::Word("MethodRunLocal"))
                << form_.Say(lang::Word("MethodRunPaths"));
  for (int col = 0; col < kCols; ++col) record.table.headings << StrackaGrid->Cell(col, 0);
  for (int r = 1; r < StrackaGrid->RowCount(); ++r) {
    QStringList cells;
    for (int col = 0; col < kCols; ++col) cells << StrackaGrid->Cell(col, r);
    cells[kZeta] = SumInRecord(cells[kZeta], kZeta);
    record.table.rows << cells;
  }
  // Every fault marks a row here, so unlike the heating circuit no check for an empty index line
  // is needed.
  const bool fault = faultRow_ > 0 || rows_.isEmpty();
  if (fault) {
    record.noResult = true;
    if (!summary_.isEmpty()) record.notes << summary_;
  } else {
    record.results << RecordLine{form_.Say(lang::Word("RunIndexCaption")), indexRun_, StrackaSumma->objectName()};
    record.notes << warnings_;
  }
  // flowValue is saved exactly beside the shown flow, so that ReadFlow on opening can tell a shown
  // flow from a typed one.
  for (const RunRow& row : rows_)
    record.sections << SavedSection{{kSavedName, row.name},
                                    {kSavedFrom, row.from},
                                    {kSavedFlow, row.flow},
                                    {kSavedFlowValue, Exact(row.flowValue)},
                                    {kSavedDimension, row.dimension},
                                    {kSavedLength, row.length},
                                    {kSavedZeta, row.zeta},
                                    {kSavedMaterial, row.duct.material},
                                    {kSavedCircular, row.duct.circular ? "1" : "0"},
                                    {kSavedInsulation, QString::number(row.duct.insulation)},
                                    {kSavedRoughness, Exact(row.duct.roughness)},
                                    {kSavedJoint, Exact(row.duct.joint)},
                                    {kSavedJoints, Joints(row.duct.joints)},
                                    {kSavedTemperature, row.duct.temperature}};
  return record;
}

// Format 2 and later keep sections as they are. Format 1 kept every field flat in typed, so its
// entry count must be a multiple of the field count: 28 entries make two sections, and 29 make
// none.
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

QString TStracka::ImpossibleInput(const TForm1& form, const RecordFile& file) {
  const auto sections = SectionsOf(file);
  // A format-1 file that cannot be split is reported with the same too-many message as an
  // over-long run.
  if (!sections || sections->size() > static_cast<qsizetype>(calc::kMostRunSections))
    return form.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections);
  for (const SavedSection& section : *sections) {
    // Every field of a section, and none besides.
    for (const QString& key : kFormat1Fields)
      if (!section.contains(key)) return key + ": ";
    for (auto field = section.cbegin(); field != section.cend(); ++field) {
      const QString& key = field.key();
      const QString& value = field.value();
      const QString fault = key + ": " + value.left(kLongestText);
      if (!kFormat1Fields.contains(key)) return fault;
      if (value.size() > (key == kSavedJoints ? kLongestSeries : kLongestText)) return fault;
      for (const QChar c : value)
        if (c.category() == QChar::Other_Control) return fault;
      // The flow value, roughness and joint must read as singles of 0 or more.
      if (key == kSavedFlowValue || key == kSavedRoughness || key == kSavedJoint) {
        const auto number = ExactValue(value);
        if (!number || *number < 0.0f) return fault;
      } else if (key == kSavedCircular) {
        if (value != "0" && value != "1") return fault;
      } else if (key == kSavedInsulation) {
        bool read = false;
        // The insulation must be a whole number of 0 or more.
        if (value.toInt(&read) < 0 || !read) return fault;
      } else if (key == kSavedJoints) {
        if (!JointsOf(value)) return fault;
      } else if (key == kSavedTemperature) {
        double number = 0.0;
        // The temperature is read after the same separator handling Open gives it, and it must be
        // a temperature that calc::AirPhysical accepts.
        const QString text = form.SavedText(file, value);
        if (!calc::TryStrToFloat(form.DecimalFormat(text).toStdString(), form.Fmt(), number) ||
            !calc::AirPhysical(number))
          return fault;
      }
    }
  }
  return {};
}

// Rows are rebuilt from SectionsOf. A file it cannot split opens as an empty run.
void TStracka::Open(const RecordFile& file) {
  // Typed numbers follow the separator in use now.
  const auto typed = [&](const QString& text) { return form_.SavedText(file, text); };
  rows_.clear();
  for (const SavedSection& section : SectionsOf(file).value_or(QList<SavedSection>{})) {
    RunRow row;
    row.name = section.value(kSavedName);
    row.from = section.value(kSavedFrom);
    // flowValue is set before ReadFlow, so a saved shown flow matches FlowText of it and keeps the
    // exact value.
    row.flowValue = ExactValue(section.value(kSavedFlowValue)).value_or(0.0f);
    ReadFlow(row, typed(section.value(kSavedFlow)));
    row.dimension = typed(section.value(kSavedDimension));
    row.length = typed(section.value(kSavedLength));
    row.zeta = typed(section.value(kSavedZeta));
    row.duct.material = section.value(kSavedMaterial);
    row.duct.circular = section.value(kSavedCircular) == "1";
    row.duct.insulation = section.value(kSavedInsulation).toInt();
    row.duct.roughness = ExactValue(section.value(kSavedRoughness)).value_or(0.0f);
    row.duct.joint = ExactValue(section.value(kSavedJoint)).value_or(0.0f);
    // A joints text that does not read leaves the section with no series table, so later dimension
    // edits keep the joint as it is.
    row.duct.joints = JointsOf(section.value(kSavedJoints)).value_or(QHash<QString, float>{});
    row.duct.temperature = typed(section.value(kSavedTemperature));
    rows_ << row;
  }
  // Every opened row has modelled cleared by ReadFlow, so this recompute models each duct before
  // summing.
  Recompute();
  Opened();
  AnnounceRun();
}
