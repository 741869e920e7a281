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

#include "app/run_window.h"
#include "calc/pipe.h"

class TEdit;
struct RecordFile;
namespace calc {
struct CircuitSection;
}

// The pipe tab's state a section was taken with: what its pipe's friction
// depends on besides its flow.
struct CircuitPipe {
  QString dimension;        // the series row's name, or the inner diameter as the tab showed it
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
  QString name;
  QString from;
  QString load;       // W as typed; empty: no radiator load
  QString flow;       // l/s as typed; empty: worked out
  QString length;     // m
  QString zeta;       // a coefficient, or a sum of them
  QString component;  // kPa
  CircuitPipe pipe;
};

class TKrets : public TRunWindow {
  Q_OBJECT
 public:
  explicit TKrets(TForm1& form);

  TStringGrid* KretsGrid;
  QLabel* KretsSumma;
  TEdit* KretsDeltaT;

  enum Col {
    kName,
    kFrom,
    kLoad,
    kFlow,
    kDimension,
    kLength,
    kZeta,
    kComponent,
    kVelocity,
    kPerMetre,
    kFriction,
    kLocal,
    kSection,
    kFromPump,
    kThrottle,
    kKv,
    kCols
  };

  // Adds a section after the last one, continuing it; false (with one
  // message) when the circuit holds as many as it can.
  bool Add(CircuitRow row);
  int Count() const override { return static_cast<int>(rows_.size()); }
  void ApplyLanguage() override;
  // The balancing report: every section, every radiator's throttling and
  // kv, the index circuit and the pump's duty point, the method.
  CalcRecord Record() const override;
  // What in a saved circuit no circuit can have; empty when it can be opened.
  static QString ImpossibleInput(const TForm1& form, const RecordFile& file);
  // Replaces the circuit with the saved one and works it out.
  void Open(const RecordFile& file);

 private:
  void Recompute() override;
  void Edited(int col, int row, const QString& text) override;
  QString NameAt(int i) const override { return rows_[i].name; }
  QString FromAt(int i) const override { return rows_[i].from; }
  void RemoveAt(int i) override { rows_.removeAt(i); }
  void SwapAt(int i, int j) override { rows_.swapItemsAt(i, j); }
  void SetFromAt(int i, const QString& from) override { rows_[i].from = from; }
  std::any State() const override { return rows_; }
  void SetState(const std::any& state) override { rows_ = std::any_cast<QList<CircuitRow>>(state); }
  lang::Words UnsavedQuestion() const override { return lang::Word("CircuitUnsaved"); }
  bool UnsavedBesides() const override;
  void MarkSaved() override;
  // A section's typed figures read, or the first that does not read, with
  // its column.
  bool ReadRow(int index, calc::CircuitSection& section, QString& message, int& col) const;
  QString Kpa(double pascals) const;
  // A flow in l/s as the circuit shows one it worked out.
  QString FlowText(double flow) const;
  // The v and R of a section's pipe at its own typed flow; none without one.
  std::optional<calc::PipeFriction> OwnPipe(const CircuitRow& row) const;

  QList<CircuitRow> rows_;
  QString indexRun_;     // the index circuit and the pump's duty point, without its caption
  QString savedDeltaT_;  // the temperature drop as last saved or opened
};
