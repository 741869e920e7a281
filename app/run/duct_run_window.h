// The duct run window ("Kanalsträcka"): the sections of a ventilation run,
// each a duct the user sized on the duct tab and added with Ctrl+L, with its
// length and the sum of its local loss coefficients typed here. Every edit
// works out that section again and every total at once: each section's
// friction and local losses, the totals from the fan, the index run and what
// every other outlet throttles (calc::SumRun). A fault gives one message in
// the line under the grid, a red cell and no totals.
//
// The window belongs to the main window and stays above it; it is made at
// the first Ctrl+L or at the first run opened, keeps its sections while the
// program runs and writes nothing to disk but what the user saves.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "app/run/run_window.h"
#include "calc/duct.h"
#include "calc/duct_run.h"

// The duct tab's state a section was taken with: what its friction depends
// on besides its flow and dimension.
struct RunDuct {
  QString material;              // as the duct tab showed it
  bool circular = false;         // the circular shape was chosen: its joint coefficient counts
  int insulation = 0;            // mm
  float roughness = 0.0f;        // mm, as the sizing read it
  float joint = 0.0f;            // the joint coefficient ð as the sizing read it
  QHash<QString, float> joints;  // ð by dimension, where ð follows the series' dimension
  QString temperature;           // degrees C as typed
};

// One section as the grid shows it, and the duct model's figures for it.
struct RunRow {
  static constexpr calc::FittingSystem kFittingSystem = calc::FittingSystem::Duct;
  QString name;
  QString from;
  QString flow;  // l/s as shown or typed
  QString dimension;
  QString length;
  QString zeta;
  float flowValue = 0.0f;  // l/s, as the model takes it
  bool flowRead = true;    // the flow's text reads as a number
  RunDuct duct;
  // Worked out again when the flow or the dimension changes.
  bool modelled = false;
  QString modelFault;  // why the model gives no figures, or empty
  int modelFaultCol = 0;
  float v = 0.0f;
  float r = 0.0f;
  float rho = 0.0f;
  QList<SectionFitting> fittings;  // its bends, tees, dampers, ...: its Σζ when there are any
};

// What a section shows besides its typed texts: its duct's own v and R,
// where the model gives them, and the run's sums while there is no fault.
struct DuctShown {
  std::optional<float> v;
  std::optional<float> r;
  std::optional<calc::RunFigures> sums;
  std::optional<double> fittingsZeta;  // Σζ of its fittings
  QString fittingNames;
};

// The duct run's columns, in the grid's order.
inline constexpr RunColumn<RunRow, DuctShown> kDuctRunColumns[] = {
    CommonColumns<RunRow, DuctShown>::kName,
    CommonColumns<RunRow, DuctShown>::kFrom,
    {.key = "flow", .heading = lang::Word("RunColFlow"), .kind = ColumnKind::Own, .text = &RunRow::flow},
    {.key = "dimension", .heading = lang::Word("RunColDimension"), .kind = ColumnKind::Own, .text = &RunRow::dimension},
    CommonColumns<RunRow, DuctShown>::kLength,
    CommonColumns<RunRow, DuctShown>::kZeta,
    {.key = "velocity",
     .heading = lang::Word("RunColVelocity"),
     .kind = ColumnKind::Computed,
     .figure = [](const DuctShown& s) -> std::optional<double> { return s.v; }},
    {.key = "perMetre",
     .heading = lang::Word("RunColPerMetre"),
     .kind = ColumnKind::Computed,
     .figure = [](const DuctShown& s) -> std::optional<double> { return s.r; },
     .decimalsOf = [](double r) { return calc::PressureDropDecimals(r); }},
    {.key = "friction",
     .heading = lang::Word("RunColFriction"),
     .kind = ColumnKind::Computed,
     .figure = [](const DuctShown& s) { return s.sums ? std::optional(s.sums->friction) : std::nullopt; }},
    {.key = "local",
     .heading = lang::Word("RunColLocal"),
     .kind = ColumnKind::Computed,
     .figure = [](const DuctShown& s) { return s.sums ? std::optional(s.sums->local) : std::nullopt; }},
    {.key = "section",
     .heading = lang::Word("RunColSection"),
     .kind = ColumnKind::Computed,
     .figure = [](const DuctShown& s) { return s.sums ? std::optional(s.sums->section) : std::nullopt; }},
    {.key = "fromFan",
     .heading = lang::Word("RunColFromFan"),
     .kind = ColumnKind::Computed,
     .figure = [](const DuctShown& s) { return s.sums ? std::optional(s.sums->fromSource) : std::nullopt; }},
    {.key = "throttle",
     .heading = lang::Word("RunColThrottle"),
     .kind = ColumnKind::Computed,
     .figure = [](const DuctShown& s) { return s.sums ? s.sums->throttle : std::nullopt; }},
    CommonColumns<RunRow, DuctShown>::kFittings,
};

class TStracka : public TRunWindowOf<RunRow, DuctShown, kDuctRunColumns> {
  Q_OBJECT
 public:
  explicit TStracka(RunHost& host);

  TStringGrid* StrackaGrid;
  QLabel* StrackaSumma;

  // The duct run's own columns the window names.
  static constexpr int kFromFan = ColumnOf(kDuctRunColumns, "fromFan");

  // Adds a section after the last one, continuing it; false (with one
  // message) when the run holds as many as it can. `firstWithin`: the duct
  // tab took the first row within its limits, which is said.
  bool Add(RunRow row, bool firstWithin = false);
  void ApplyLanguage() override;
  // The run's record: the sections, their ducts, the method, the index run.
  CalcRecord Record() const override;
  // What in a saved run no run can have; empty when it can be opened. A file
  // is checked without making the window.
  static QString ImpossibleInput(const RunHost& host, const RecordFile& file);
  // A saved run's sections, by their fields' names, from either format; none
  // for a format-1 run whose fields do not make whole sections.
  static std::optional<QList<SavedSection>> SectionsOf(const RecordFile& file);
  // Replaces the run with the saved one and works it out.
  void Open(const RecordFile& file);
  // A flow in l/s as a section shows it: whole, or with two decimals.
  QString FlowText(float flow) const;
  // The section's flow from its text.
  void ReadFlow(RunRow& row, const QString& text) const;

 private:
  void Recompute() override;
  void TypedInto(RunRow& row, int col) override;
  bool OwnFault(const RunRow& row, QString& message, int& col) const override;
  void Reopened(RunRow& row) const override { ReadFlow(row, row.flow); }
  lang::Words UnsavedQuestion() const override { return lang::Word("RunUnsaved"); }
  void Model(RunRow& row) const;
  // What each section knows for its fittings: its flow, velocity, size and
  // Reynolds number.
  std::vector<SectionFacts> Facts() const;
};
