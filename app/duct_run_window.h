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

#include "app/record.h"
#include "app/run_window.h"

class QLabel;
class TForm1;
class TStringGrid;
struct RecordFile;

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
};

class TStracka : public TRunWindow {
  Q_OBJECT
 public:
  explicit TStracka(TForm1& form);

  TStringGrid* StrackaGrid;
  QLabel* StrackaSumma;

  // The grid's columns.
  enum Col {
    kName,
    kFrom,
    kFlow,
    kDimension,
    kLength,
    kZeta,
    kVelocity,
    kPerMetre,
    kFriction,
    kLocal,
    kSection,
    kFromFan,
    kThrottle,
    kCols
  };

  // Adds a section after the last one, continuing it; false (with one
  // message) when the run holds as many as it can. `firstWithin`: the duct
  // tab took the first row within its limits, which is said.
  bool Add(RunRow row, bool firstWithin = false);
  int Count() const override { return static_cast<int>(rows_.size()); }
  void ApplyLanguage() override;
  // The run's record: the sections, their ducts, the method, the index run.
  CalcRecord Record() const override;
  // What in a saved run no run can have; empty when it can be opened. A file
  // is checked without making the window.
  static QString ImpossibleInput(const TForm1& form, const RecordFile& file);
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
  void Edited(int col, int row, const QString& text) override;
  QString NameAt(int i) const override { return rows_[i].name; }
  QString FromAt(int i) const override { return rows_[i].from; }
  void RemoveAt(int i) override { rows_.removeAt(i); }
  void SwapAt(int i, int j) override { rows_.swapItemsAt(i, j); }
  void SetFromAt(int i, const QString& from) override { rows_[i].from = from; }
  std::any State() const override { return rows_; }
  void SetState(const std::any& state) override { rows_ = std::any_cast<QList<RunRow>>(state); }
  lang::Words UnsavedQuestion() const override { return lang::Word("RunUnsaved"); }
  void Model(RunRow& row) const;
  // The first fault of the sections' own inputs, with its cell; else the
  // length and the sum of coefficients it read.
  bool RowFault(int index, QString& message, int& col, double& length, double& zeta) const;
  QString Num(double value) const;

  QList<RunRow> rows_;
  QString indexRun_;  // the index run and its loss, without its caption
};
