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
#include <QStringList>
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "app/commands.h"
#include "app/record.h"

class QLabel;
class QUndoStack;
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
  // The last change of the sections taken back, and put back again.
  void Undo();
  void Redo();
  // Whether the sections have changes not saved in a record since.
  bool Unsaved() const;
  // Before the sections are replaced or the program closes: asks whether to
  // save unsaved changes first. False when the user cancels, or saving did
  // not save them.
  bool SaveOrDiscard();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Works every section out again and shows it.
  virtual void Recompute() = 0;
  // A cell typed into.
  virtual void Edited(int col, int row, const QString& text) = 0;
  // The sections as they stand (a copy, shared until either changes), and
  // set back to such a copy.
  virtual std::any State() const = 0;
  virtual void SetState(const std::any& state) = 0;
  // What the question before unsaved changes are lost asks.
  virtual lang::Words UnsavedQuestion() const = 0;
  // Changes besides the sections' not saved (the circuit's temperature drop).
  virtual bool UnsavedBesides() const { return false; }
  // The run as just saved: nothing unsaved.
  virtual void MarkSaved();
  // The run as just opened: nothing to undo, nothing unsaved.
  void Opened();
  // The section at `i` (from 0): its name, the one it continues; taken out,
  // and swapped with another.
  virtual QString NameAt(int i) const = 0;
  virtual QString FromAt(int i) const = 0;
  virtual void RemoveAt(int i) = 0;
  virtual void SwapAt(int i, int j) = 0;
  virtual void SetFromAt(int i, const QString& from) = 0;

  // Whether another section fits in the run; if not, says so.
  bool RoomForAnother();
  // The name a section added now takes: the next number no section has.
  QString NextName() const;
  // Runs `change`, which changes the sections and works them out again, as
  // one step the user can undo.
  void Change(const std::function<void()>& change);
  // After a section is added: the new last row chosen at `col`, in view,
  // and what it brought said, after `how` ("Tillagd: %1").
  void Added(int col, lang::Words how);
  // A typed figure, read with the interface's decimal separator only (with
  // the other one it may be a thousands separator: "1.200" where the comma
  // is the separator); `sum`: terms joined by "+" added up. `name` and `col`
  // name the section and the column in the message when it does not read.
  std::optional<double> ReadFigure(const QString& text, bool sum, const QString& name, int col, QString& message) const;
  // A sum of coefficients as the record shows it: as typed, and its value.
  QString SumInRecord(const QString& typed, int col) const;
  // The sections at `at` by name, joined by commas.
  QString NamesOf(const std::vector<std::size_t>& at) const;

  // Says the chosen section's figures and the index run, or the fault, to
  // screen readers; for a section just added, what the tab gave it, after
  // `added` ("Tillagd: %1").
  void AnnounceRun(std::optional<lang::Words> added = std::nullopt);
  // The columns widened to their headings and figures; the headings set first.
  void FitColumns();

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
  // The warnings under the index run, each a line of `summary_`.
  QStringList warnings_;

 private:
  friend class RunStep;
  // A cell typed into: one step for all the keys of one cell's edit, which
  // takes a renamed section's name to the sections that continue it.
  void CellTyped(int col, int row, const QString& text);
  // The cell edit under way, if any, made a step.
  void EndEdit();
  // The sections set back to a step's state and shown.
  void Restore(const std::any& state);
  void DeleteChosen();
  void MoveChosen(int by);
  void ShowMenu(const QPoint& at);
  void DrawCell(int col, int row, const QRect& rect, TGridCanvas& canvas);

  QWidget* notice_ = nullptr;  // made at the first result said
  QUndoStack* steps_;
  // The cell being edited: the sections before its first key, and for a
  // name the sections that continued it under its old name.
  struct CellEdit {
    int col = 0;
    int row = 0;
    std::any before;
    QString oldName;
    QList<int> followers;
  };
  std::optional<CellEdit> edit_;
};
