// The Formstycken window: the fittings of the chosen section of a run
// window (the duct run's or the heating circuit's), one a row, with their
// count, their parameters (those the item takes; a parameter the section
// knows shown as it knows it), their ζ on the section's velocity and their
// source. It follows the section chosen in that run window and every change
// of the run; each edit is one step of the run's undo. Opened by Ctrl+K in
// a run window, modeless beside it; Escape gives the keyboard back to it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "app/run/run_window.h"

class QLabel;
class TStringGrid;

class TFormstycken : public QDialog {
  Q_OBJECT
 public:
  TFormstycken(RunHost& host, QWidget* owner);
  ~TFormstycken() override;

  TStringGrid* FormstyckeGrid;
  QLabel* FormstyckenDel;    // which section of which run
  QLabel* FormstyckenSumma;  // the section's Σζ, or its fittings' fault

  // Shows the fittings of `run`'s chosen section, beside it, with the
  // keyboard in the grid.
  void ShowFor(TRunWindow& run);
  void ApplyLanguage();
  // The run window shown, if any.
  TRunWindow* Run() const { return run_; }

  // The columns besides the parameters.
  static constexpr int kItem = 0;
  static constexpr int kCount = 1;
  static constexpr int kFirstParameter = 2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The grid anew from the run's chosen section.
  void Refresh();
  // An item's cell left: the item its text names chosen.
  void CellDone(int col, int row);
  // A count's or a parameter's text written into the section's fittings.
  void Apply(int col, int row, const QString& text);
  // The list of items, for the fitting at `row`.
  void ChooseItem(int row);
  void SetItem(int row, const calc::FittingItem& item);
  void DeleteChosen();
  // The parameter names of the run's items, each a column.
  const std::vector<const char*>& Parameters() const { return parameters_; }
  int ZetaCol() const { return kFirstParameter + static_cast<int>(parameters_.size()); }
  int SourceCol() const { return ZetaCol() + 1; }

  RunHost& host_;
  QPointer<TRunWindow> run_;
  QMetaObject::Connection recomputed_;
  QMetaObject::Connection chosen_;
  int section_ = -1;
  std::vector<const char*> parameters_;
  QString message_;  // a name no item has, said once under the grid
};
