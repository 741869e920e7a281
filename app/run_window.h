// A run window: the sections of a tree of ducts or pipes in one grid, edited
// in place and worked out again at every edit, with the line under the grid
// saying the index run or the first fault. The duct run (TStracka) is one;
// each says what its columns are, how a section is worked out and what its
// record holds. The window itself is this class's: above the main window and
// beside it, shown without taking the keyboard, its keys and context menu
// from the command table (F6 back to the main window), the fault's red cell,
// the notices to screen readers, the record printed, saved, copied and
// opened, and the CSV file.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "app/commands.h"
#include "app/record.h"

class QLabel;
class TForm1;
class TStringGrid;
class TGridCanvas;

class TRunWindow : public QDialog {
  Q_OBJECT
 public:
  // `name` is the window's; its grid is `name`Grid and the line under it
  // `name`Summa. `editable` columns, from the first, take typing.
  TRunWindow(TForm1& form, const QString& name, int cols, int editable);
  ~TRunWindow() override;

  // The sections.
  virtual int Count() const = 0;
  // Names, headings and the lines in the interface language.
  virtual void ApplyLanguage() = 0;
  // The run's record: the sections, the method, the index run.
  virtual CalcRecord Record() const = 0;

  // Says `text` once to screen readers through the window's notice.
  void SayToScreenReaders(const QString& text);
  // The run as CSV text: the headings and a row per section, separated by
  // ";", numbers with the screen's decimal separator.
  QString CsvText() const;
  void SaveCsv();
  // The run's record printed, saved as a PDF, copied; a saved one opened.
  void PrintRecord();
  void SaveRecord();
  void CopyRecord();
  void OpenRecord();
  // A key of the command table for the run window; true when taken.
  bool Key(int key, Qt::KeyboardModifiers modifiers);
  // Runs a command of the run window; false when it does not apply now (the
  // grid's keys while the grid does not have the focus).
  bool RunCommand(Command command);
  // Places the window beside the main window, on the screen.
  void PlaceBeside();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Works every section out again and shows it.
  virtual void Recompute() = 0;
  // A cell typed into.
  virtual void Edited(int col, int row, const QString& text) = 0;
  // The section at `i` (from 0): its name, the one it continues; taken out,
  // and swapped with another.
  virtual QString NameAt(int i) const = 0;
  virtual QString FromAt(int i) const = 0;
  virtual void RemoveAt(int i) = 0;
  virtual void SwapAt(int i, int j) = 0;

  // Says the chosen section's figures and the index run, or the fault, to
  // screen readers; for a section just added, what the tab gave it.
  void AnnounceRun(bool added = false);
  // The columns widened to their headings and figures; the headings set first.
  void FitColumns();
  // After a section is added: the new last row chosen at `col`, in view.
  void ChooseLast(int col);

  TForm1& form_;
  TStringGrid* grid_;
  QLabel* summa_;
  // The columns a notice says of the chosen section after an edit, and of a
  // section just added; the name's column.
  QList<int> shownCols_;
  QList<int> broughtCols_;
  int nameCol_ = 0;
  // The cell of the fault shown, (-1, -1) for none, and the line under the
  // grid.
  int faultCol_ = -1;
  int faultRow_ = -1;
  QString summary_;

 private:
  void DeleteChosen();
  void MoveChosen(int by);
  void ShowMenu(const QPoint& at);
  void DrawCell(int col, int row, const QRect& rect, TGridCanvas& canvas);

  QWidget* notice_ = nullptr;  // made at the first result said
};
