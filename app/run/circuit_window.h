// The heating circuit window ("Värmekrets"): the pipe sections of a heating
// system from the pump to its radiators, each a pipe the user computed on the
// pipe tab and added with Ctrl+L, with its heat load or flow, length, sum of
// local loss coefficients and component pressure drop typed here. Every edit
// works the circuit out again (calc::SumCircuit): the flows from the loads at
// the system's temperature drop, summed up the tree; each section's pipe as
// the pipe tab computes it; the totals from the pump, the index circuit, the
// pump's duty point, and every radiator's throttling and kv. A fault gives one
// message in the line under the grid, a red cell and no totals; warnings
// follow the index circuit there.
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "app/run/run_window.h"
#include "calc/heating_circuit.h"
#include "calc/pipe.h"
#include "calc/units.h"

class QPushButton;
class TComboBox;
class TEdit;
class TLabel;

// The pipe tab's state a section was taken with: what its pipe's friction
// depends on besides its flow.
struct CircuitPipe {
  double inner = 0;         // mm
  double roughness = 0;     // mm
  int fluid = 0;            // the fluid list's item: 0 water, 1 to 3 the brines
  QString concentration;    // % by mass as typed, for a brine
  QString temperature;      // °C as typed
  double viscosity = 0;     // 10^-6 m2/s as the tab read it
  double density = 0;       // kg/m3 as the tab read it
  double heatCapacity = 0;  // J/(kg K) of the fluid at its temperature
};

// One section as the grid shows it.
struct CircuitRow {
  static constexpr calc::FittingSystem kFittingSystem = calc::FittingSystem::Pipe;
  QString name;
  QString from;
  QString load;       // W as typed; empty: no radiator load
  QString radiator;   // W of its radiator at the rating; empty: not rated
  QString exponent;   // the radiator's n; empty: 1,3
  QString room;       // °C of the radiator's room; empty: 20
  QString flow;       // l/s as typed; empty: worked out
  QString dimension;  // the series row's name, or the inner diameter as the pipe tab showed it
  QString length;     // m
  QString zeta;       // a coefficient, or a sum of them
  QString component;  // kPa
  CircuitPipe pipe;
  QList<SectionFitting> fittings;  // its bends, valves, tee, ...: its Σζ when there are any
};

// What a section shows besides its typed texts: its pipe's v and R (at its
// own typed flow while a fault hides the totals) and the circuit's figures.
struct CircuitShown {
  std::optional<calc::PipeFriction> pipe;
  std::optional<calc::CircuitFigures> figures;
  std::optional<double> fittingsZeta;  // Σζ of its fittings
  QString fittingNames;
};

namespace circuit_columns {
// A pressure in kPa from the circuit's pascals.
inline std::optional<double> Kpa(const std::optional<calc::CircuitFigures>& f, double calc::RunFigures::*figure) {
  if (!f) return std::nullopt;
  return f->sums.*figure / calc::kPascalsPerKiloPascal;
}
}  // namespace circuit_columns

// The heating circuit's columns, in the grid's order.
inline constexpr RunColumn<CircuitRow, CircuitShown> kCircuitColumns[] = {
    CommonColumns<CircuitRow, CircuitShown>::kName,
    CommonColumns<CircuitRow, CircuitShown>::kFrom,
    {.key = "load", .heading = lang::Word("CircuitColLoad"), .kind = ColumnKind::Figure, .text = &CircuitRow::load},
    // The radiator as rated, added after circuits were first saved.
    {.key = "radiator",
     .heading = lang::Word("CircuitColRadiator"),
     .kind = ColumnKind::Figure,
     .text = &CircuitRow::radiator,
     .absentIsEmpty = true},
    {.key = "exponent",
     .heading = lang::Word("CircuitColExponent"),
     .kind = ColumnKind::Figure,
     .text = &CircuitRow::exponent,
     .absentIsEmpty = true},
    {.key = "room",
     .heading = lang::Word("CircuitColRoom"),
     .kind = ColumnKind::Figure,
     .text = &CircuitRow::room,
     .absentIsEmpty = true},
    // A flow worked out is shown; a typed one as typed.
    {.key = "flow",
     .heading = lang::Word("RunColFlow"),
     .kind = ColumnKind::Figure,
     .text = &CircuitRow::flow,
     .figure = [](const CircuitShown& s) -> std::optional<double> {
       if (!s.figures || !s.figures->flowWorkedOut) return std::nullopt;
       return s.figures->flow;
     },
     .decimals = 3},
    // At a supply temperature: the radiator's return.
    {.key = "return",
     .heading = lang::Word("CircuitColReturn"),
     .kind = ColumnKind::Computed,
     .figure = [](const CircuitShown& s) -> std::optional<double> {
       if (!s.figures) return std::nullopt;
       return s.figures->ret;
     },
     .absentIsEmpty = true},
    {.key = "dimension",
     .heading = lang::Word("RunColDimension"),
     .kind = ColumnKind::Given,
     .text = &CircuitRow::dimension},
    CommonColumns<CircuitRow, CircuitShown>::kLength,
    CommonColumns<CircuitRow, CircuitShown>::kZeta,
    {.key = "component",
     .heading = lang::Word("CircuitColComponent"),
     .kind = ColumnKind::Figure,
     .text = &CircuitRow::component},
    {.key = "velocity",
     .heading = lang::Word("RunColVelocity"),
     .kind = ColumnKind::Computed,
     .figure = [](const CircuitShown& s) { return s.pipe ? std::optional<double>(s.pipe->v) : std::nullopt; },
     .decimals = 2},
    {.key = "perMetre",
     .heading = lang::Word("RunColPerMetre"),
     .kind = ColumnKind::Computed,
     .figure = [](const CircuitShown& s) { return s.pipe ? std::optional<double>(s.pipe->r) : std::nullopt; }},
    {.key = "friction",
     .heading = lang::Word("CircuitColFriction"),
     .kind = ColumnKind::Computed,
     .figure = [](const CircuitShown& s) { return circuit_columns::Kpa(s.figures, &calc::RunFigures::friction); },
     .decimals = 2},
    {.key = "local",
     .heading = lang::Word("CircuitColLocal"),
     .kind = ColumnKind::Computed,
     .figure = [](const CircuitShown& s) { return circuit_columns::Kpa(s.figures, &calc::RunFigures::local); },
     .decimals = 2},
    {.key = "section",
     .heading = lang::Word("CircuitColSection"),
     .kind = ColumnKind::Computed,
     .figure = [](const CircuitShown& s) { return circuit_columns::Kpa(s.figures, &calc::RunFigures::section); },
     .decimals = 2},
    {.key = "fromPump",
     .heading = lang::Word("CircuitColFromPump"),
     .kind = ColumnKind::Computed,
     .figure = [](const CircuitShown& s) { return circuit_columns::Kpa(s.figures, &calc::RunFigures::fromSource); },
     .decimals = 2},
    {.key = "throttle",
     .heading = lang::Word("CircuitColThrottle"),
     .kind = ColumnKind::Computed,
     .figure = [](const CircuitShown& s) -> std::optional<double> {
       if (!s.figures || !s.figures->sums.throttle) return std::nullopt;
       return *s.figures->sums.throttle / calc::kPascalsPerKiloPascal;
     },
     .decimals = 2},
    // A large kv with one decimal, a small one with two.
    {.key = "kv",
     .heading = lang::Word("CircuitColKv"),
     .kind = ColumnKind::Computed,
     .figure = [](const CircuitShown& s) -> std::optional<double> {
       if (!s.figures || !s.figures->kv) return std::nullopt;
       return *s.figures->kv;
     },
     .decimalsOf = [](double kv) { return kv >= 100.0 ? 1 : 2; }},
    CommonColumns<CircuitRow, CircuitShown>::kFittings,
};

class TKrets : public TRunWindowOf<CircuitRow, CircuitShown, kCircuitColumns> {
  Q_OBJECT
 public:
  explicit TKrets(RunHost& host);

  TStringGrid* KretsGrid;
  QLabel* KretsSumma;
  TEdit* KretsDeltaT;
  // The supply temperature, the rating of the radiators, and the search for
  // the lowest supply.
  TEdit* KretsFram;
  TLabel* KretsNormLabel;
  TComboBox* KretsNorm;
  QPushButton* KretsSok;

  // The circuit's own columns the window names.
  static constexpr int kLoad = ColumnOf(kCircuitColumns, "load");
  static constexpr int kRadiator = ColumnOf(kCircuitColumns, "radiator");
  static constexpr int kExponent = ColumnOf(kCircuitColumns, "exponent");
  static constexpr int kRoom = ColumnOf(kCircuitColumns, "room");
  static constexpr int kReturn = ColumnOf(kCircuitColumns, "return");
  static constexpr int kComponent = ColumnOf(kCircuitColumns, "component");
  static constexpr int kFromPump = ColumnOf(kCircuitColumns, "fromPump");
  static constexpr int kKv = ColumnOf(kCircuitColumns, "kv");

  // Adds a section after the last one, continuing it; false (with one
  // message) when the circuit holds as many as it can.
  bool Add(CircuitRow row);
  void ApplyLanguage() override;
  // The balancing report: every section, every radiator's throttling and
  // kv, the index circuit and the pump's duty point, the method.
  CalcRecord Record() const override;
  // What in a saved circuit no circuit can have; empty when it can be opened.
  static QString ImpossibleInput(const RunHost& host, const RecordFile& file);
  // Replaces the circuit with the saved one and works it out.
  void Open(const RecordFile& file);
  // The lowest supply at which every rated radiator gives its load with at
  // least the system's drop, written into KretsFram and worked out; refused
  // with one message.
  void SearchLowestSupply();

 private:
  void Recompute() override;
  lang::Words UnsavedQuestion() const override { return lang::Word("CircuitUnsaved"); }
  bool UnsavedBesides() const override;
  void MarkSaved() override;
  // The system's temperature drop, none when empty; false with the message
  // when it is no figure above 0.
  bool ReadDeltaT(std::optional<double>& deltaT, QString& message) const;
  // The supply temperature, none when empty; false with the message when it
  // is no figure within the limits.
  bool ReadSupply(std::optional<double>& supply, QString& message) const;
  // The rating chosen in KretsNorm.
  const calc::RadiatorRating& Rating() const;
  // The temperatures and every section as the engine takes them; false with
  // the message of the first that does not read, its cell marked.
  bool ReadCircuit(calc::CircuitTemperatures& temperatures, std::vector<calc::CircuitSection>& sections,
                   QString& fault);
  // A section as the engine takes it, from its row and typed figures.
  static calc::CircuitSection SectionOf(const CircuitRow& row, const std::vector<std::optional<double>>& typed);
  // A flow in l/s as the circuit shows one it worked out.
  QString FlowText(double flow) const;
  QString Kpa(double pascals) const;
  // The v and R of a section's pipe at its own typed flow; none without one.
  std::optional<calc::PipeFriction> OwnPipe(const CircuitRow& row) const;
  // The message of the circuit's fault, if any, its cell marked.
  QString CircuitFault(const calc::CircuitSums& sums, const std::vector<calc::CircuitSection>& sections,
                       const calc::CircuitTemperatures& temperatures);
  // What each section knows for its fittings, from the circuit worked out.
  std::vector<SectionFacts> Facts(const calc::CircuitSums& sums) const;
  // The message of a radiator's impossible figure.
  QString RadiatorFault(calc::CircuitFault fault, const QString& name);
  // At the lowest supply (as the search rounds it), the radiator that sets
  // it; empty at any other supply.
  QString SetBy(const std::vector<calc::CircuitSection>& sections, const calc::CircuitTemperatures& temperatures) const;

  QString savedDeltaT_;  // the temperature drop as last saved or opened
  QString savedSupply_;  // the supply and the rating, likewise
  int savedRating_ = 0;
};
