// A run window: the sections of a tree of ducts or pipes in one grid, edited
// in place and worked out again at every edit, with the line under the grid
// saying the index run or the first fault. The duct run (TStracka) and the
// heating circuit (TKrets) are two; each declares its columns once
// (app/run/run_columns.h) and says how a section is worked out. The rest is
// here: the window above the main window and beside it, shown without taking
// the keyboard, its keys and context menu from the command table (F6 back to
// the main window), the sections added, edited, renamed, moved, deleted and
// undone, the fault's red cell, the notices to screen readers, the record
// printed, saved, copied and opened, and the CSV file. The window asks the
// main window only through RunHost.
#pragma once

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <any>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "app/commands.h"
#include "app/record/record.h"
#include "app/record/record_file.h"
#include "app/run/run_columns.h"
#include "app/run/run_host.h"
#include "app/run/section_fittings.h"
#include "app/widgets/stringgrid.h"
#include "calc/duct_run.h"
#include "calc/fittings.h"

class QUndoStack;
class TGridCanvas;

class TRunWindow : public QDialog {
  Q_OBJECT
 public:
  // `name` is the window's; its grid is `name`Grid and the line under it
  // `name`Summa.
  TRunWindow(RunHost& host, const QString& name, int cols);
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

  // The fittings of the sections, for the Formstycken window: whether the
  // run's are ducts' or pipes', the chosen section (-1 for none), its name,
  // its fittings as typed, what it knows and what they were worked out to at
  // the last change; its fittings replaced as one step the user can undo.
  virtual calc::FittingSystem FittingSystem() const = 0;
  int ChosenSection() const;
  virtual QList<SectionFitting> FittingsAt(int i) const = 0;
  virtual void SetFittingsAt(int i, const QList<SectionFitting>& fittings) = 0;
  // While a cell of the fittings is typed into, key by key: its changes are
  // one step, made when the edit ends.
  void FittingsEdit(bool typing);
  SectionFacts FactsAt(int i) const {
    return i >= 0 && i < static_cast<int>(facts_.size()) ? facts_[i] : SectionFacts{};
  }
  FittingsSum FittingSumAt(int i) const {
    return i >= 0 && i < static_cast<int>(fittingSums_.size()) ? fittingSums_[i] : FittingsSum{};
  }
  QString SectionName(int i) const { return i >= 0 && i < Count() ? NameAt(i).trimmed() : QString(); }

 signals:
  // The sections were worked out again; another section was chosen.
  void Recomputed();
  void ChosenChanged();

 public:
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
  // The run as just opened: worked out, nothing to undo, nothing unsaved,
  // and said to screen readers.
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
  // The sections at `at` by name, joined by `separator`.
  QString NamesOf(const std::vector<std::size_t>& at, const QString& separator = QStringLiteral(", ")) const;
  // The message of a fault of the run's tree at section `at`, its cell
  // marked: a name twice, an unknown or looping Från, a negative figure.
  QString TreeFault(calc::RunFault fault, int at);
  // The line under the grid: the fault, or the index run after `caption`
  // and the warnings.
  void ShowSummary(const QString& fault, lang::Words caption);

  // Says the chosen section's figures and the index run, or the fault, to
  // screen readers; for a section just added, what the tab gave it, after
  // `added` ("Tillagd: %1").
  void AnnounceRun(std::optional<lang::Words> added = std::nullopt);
  // The columns widened to their headings and figures; the headings set first.
  void FitColumns();

  RunHost& host_;
  TStringGrid* grid_;
  QLabel* summa_;
  // The columns a notice says of the chosen section after an edit, and of a
  // section just added; the name's and the Från column.
  QList<int> shownCols_;
  QList<int> broughtCols_;
  int nameCol_ = 0;
  int fromCol_ = 1;
  // The first typed figure that must be given and the first sum: the cells
  // of a negative length or sum of coefficients the tree refuses.
  int requiredCol_ = -1;
  int sumCol_ = -1;
  // The cell of the fault shown, (-1, -1) for none, and the line under the
  // grid.
  int faultCol_ = -1;
  int faultRow_ = -1;
  QString summary_;
  // The index run and its figures, without its caption; empty without totals.
  QString indexRun_;
  // The warnings under the index run, each a line of `summary_`.
  QStringList warnings_;
  // At the last change: what each section knew for its fittings, and their
  // sums (empty for a section without fittings).
  std::vector<SectionFacts> facts_;
  std::vector<FittingsSum> fittingSums_;
  // The sections before a fittings' cell edit under way.
  std::optional<std::any> fittingsBefore_;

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

// A run window over sections of type `Row` (with `name` and `from`), whose
// grid has the columns `columns` (an array of RunColumn<Row, Shown>) and
// whose saved sections also hold `fields`. `Shown` is what the window works
// out for a section at each change.
template <class Row, class Shown, const auto& columns>
class TRunWindowOf : public TRunWindow {
 public:
  using Column = RunColumn<Row, Shown>;
  using Field = RunField<Row>;

  // The columns every run window has, which the code names.
  static constexpr int kName = ColumnOf(columns, "name");
  static constexpr int kFlow = ColumnOf(columns, "flow");
  static constexpr int kDimension = ColumnOf(columns, "dimension");
  static constexpr int kLength = ColumnOf(columns, "length");
  static constexpr int kZeta = ColumnOf(columns, "zeta");
  static constexpr int kVelocity = ColumnOf(columns, "velocity");
  static constexpr int kPerMetre = ColumnOf(columns, "perMetre");
  static constexpr int kSection = ColumnOf(columns, "section");
  static constexpr int kThrottle = ColumnOf(columns, "throttle");

  int Count() const override { return static_cast<int>(rows_.size()); }

  // What in saved sections no section can have, named "key: value"; empty
  // when they can be opened. Checked before any window is made.
  static QString ImpossibleSections(const RunHost& host, const RecordFile& file, const QList<SavedSection>& sections,
                                    std::span<const Field> fields);

 protected:
  TRunWindowOf(RunHost& host, const QString& name, std::span<const Field> fields, lang::Words indexCaption)
      : TRunWindow(host, name, static_cast<int>(columns_.size())), fields_(fields), indexCaption_(indexCaption) {
    grid_->CanEdit = [this](int col, int row) {
      return row >= 1 && col >= 0 && col < static_cast<int>(columns_.size()) && TypedKind(columns_[col].kind);
    };
    for (int col = static_cast<int>(columns_.size()) - 1; col >= 0; --col) {
      grid_->setColumnHidden(col, columns_[col].hiddenWhenEmpty);
      switch (columns_[col].kind) {
        case ColumnKind::Name: nameCol_ = col; break;
        case ColumnKind::From: fromCol_ = col; break;
        case ColumnKind::Sum: sumCol_ = col; break;
        case ColumnKind::Figure:
          if (columns_[col].missing.swedish) requiredCol_ = col;
          break;
        default: break;
      }
    }
  }

  QString NameAt(int i) const override { return rows_[i].name; }
  QString FromAt(int i) const override { return rows_[i].from; }
  void RemoveAt(int i) override { rows_.removeAt(i); }
  void SwapAt(int i, int j) override { rows_.swapItemsAt(i, j); }
  void SetFromAt(int i, const QString& from) override { rows_[i].from = from; }
  std::any State() const override { return rows_; }
  void SetState(const std::any& state) override { rows_ = std::any_cast<QList<Row>>(state); }

 public:
  calc::FittingSystem FittingSystem() const override { return Row::kFittingSystem; }
  QList<SectionFitting> FittingsAt(int i) const override {
    return i >= 0 && i < rows_.size() ? rows_[i].fittings : QList<SectionFitting>{};
  }
  void SetFittingsAt(int i, const QList<SectionFitting>& fittings) override {
    if (i < 0 || i >= rows_.size() || rows_[i].fittings == fittings) return;
    const auto change = [&] {
      rows_[i].fittings = fittings;
      // The fittings' Σζ stands instead of a typed one.
      if (!fittings.isEmpty()) rows_[i].zeta.clear();
      Recompute();
    };
    if (fittingsBefore_)
      change();
    else
      Change(change);
  }

 protected:
  // Each section's Σζ from its fittings, from what it knows itself (`own`,
  // by section) and what its neighbours know: the section it continues
  // from, and the others that continue that one. Sections without fittings
  // keep none; the first fitting that gives no ζ is the fault, its Σζ cell
  // marked.
  std::vector<std::optional<double>> SumAllFittings(std::vector<SectionFacts> own, QString& fault) {
    const int count = static_cast<int>(rows_.size());
    // Each section by name, and the sections that continue each name.
    QHash<QString, int> byName;
    QHash<QString, QList<int>> continuing;
    QStringList froms;
    for (int i = 0; i < count; ++i) {
      byName.insert(rows_[i].name.trimmed(), i);
      froms << rows_[i].from.trimmed();
      if (!froms.back().isEmpty()) continuing[froms.back()] << i;
    }
    for (int i = 0; i < count; ++i) {
      SectionFacts& facts = own[static_cast<std::size_t>(i)];
      const QString& from = froms[i];
      if (from.isEmpty()) continue;
      const int up = byName.value(from, -1);
      if (up >= 0) {
        const SectionFacts& upstream = own[static_cast<std::size_t>(up)];
        facts.upstreamDiameter = upstream.diameter;
        facts.upstreamFlow = upstream.flow;
        facts.upstreamArea = upstream.area;
      }
      const QList<int>& siblings = continuing[from];
      for (const int j : siblings) {
        if (j == i) continue;
        facts.othersFlow += own[static_cast<std::size_t>(j)].flow;
        facts.otherDiameter = own[static_cast<std::size_t>(j)].diameter;
      }
      if (siblings.size() != 2) facts.otherDiameter.reset();
    }
    facts_ = own;
    fittingSums_.assign(static_cast<std::size_t>(count), FittingsSum{});
    std::vector<std::optional<double>> zetas(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      if (rows_[i].fittings.isEmpty()) continue;
      FittingsSum& sum = fittingSums_[static_cast<std::size_t>(i)];
      sum = SumFittings(host_, rows_[i].fittings, facts_[static_cast<std::size_t>(i)]);
      zetas[static_cast<std::size_t>(i)] = sum.zeta;
      if (!sum.zeta && fault.isEmpty()) {
        fault = host_.Say(lang::Word("RunFault")).arg(rows_[i].name.trimmed(), sum.fault);
        faultCol_ = sumCol_;
        faultRow_ = i + 1;
      }
    }
    return zetas;
  }
  // The fittings' names and Σζ into what each section shows.
  void ShowFittings(std::vector<Shown>& shown) const {
    for (int i = 0; i < rows_.size() && i < static_cast<int>(shown.size()); ++i) {
      shown[static_cast<std::size_t>(i)].fittingNames = FittingsText(host_, rows_[i].fittings);
      if (i < static_cast<int>(fittingSums_.size()) && !rows_[i].fittings.isEmpty())
        shown[static_cast<std::size_t>(i)].fittingsZeta = fittingSums_[static_cast<std::size_t>(i)].zeta;
    }
  }

  // A section after the last one, continuing it, chosen at `col`; false
  // (with one message) when the run holds as many as it can.
  bool AddRow(Row row, int col, lang::Words how) {
    if (!RoomForAnother()) return false;
    row.name = NextName();
    row.from = rows_.isEmpty() ? QString() : rows_.back().name;
    Change([&] {
      rows_ << row;
      Recompute();
    });
    Added(col, how);
    return true;
  }

  // The column's text written into the section, then worked out again.
  void Edited(int col, int row, const QString& text) override {
    const int i = row - 1;
    if (i < 0 || i >= rows_.size() || col < 0 || col >= static_cast<int>(columns_.size()) ||
        !TypedKind(columns_[col].kind))
      return;
    rows_[i].*(columns_[col].text) = text;
    // A Σζ typed stands instead of the section's fittings.
    if (col == sumCol_) rows_[i].fittings.clear();
    TypedInto(rows_[i], col);
    Recompute();
  }
  // What a window does besides keeping the text of a typed cell.
  virtual void TypedInto(Row& /*row*/, int /*col*/) {}
  // A fault of the section's own that comes before its typed figures (a
  // duct its dimension and flow do not give).
  virtual bool OwnFault(const Row& /*row*/, QString& /*message*/, int& /*col*/) const { return false; }

  // The section's typed figures, by column, read in the columns' order;
  // false with the message and the column of the first that does not read.
  bool ReadTyped(int index, std::vector<std::optional<double>>& figures, QString& message, int& col) const {
    const Row& row = rows_[index];
    const QString name = row.name.trimmed();
    figures.assign(columns_.size(), std::nullopt);
    if (name.isEmpty()) {
      message = host_.Say(lang::Word("RunNoName")).arg(index + 1);
      col = nameCol_;
      return false;
    }
    if (OwnFault(row, message, col)) return false;
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
      const Column& column = columns_[c];
      if (column.kind != ColumnKind::Figure && column.kind != ColumnKind::Sum) continue;
      col = c;
      const QString& typed = row.*column.text;
      if (typed.trimmed().isEmpty()) {
        if (!column.missing.swedish) continue;
        message = host_.Say(column.missing).arg(name);
        return false;
      }
      figures[c] = ReadFigure(typed, column.kind == ColumnKind::Sum, name, c, message);
      if (!figures[c]) return false;
    }
    return true;
  }

  // Every section's typed figures (by column) made the engine's section by
  // `make`, up to the first that does not read, whose cell is marked; false
  // with its message in `fault`.
  template <class Section, class Make>
  bool ReadSections(std::vector<Section>& sections, QString& fault, Make make) {
    sections.reserve(static_cast<std::size_t>(rows_.size()));
    std::vector<std::optional<double>> typed;
    for (int i = 0; i < rows_.size(); ++i) {
      int col = 0;
      if (!ReadTyped(i, typed, fault, col)) {
        faultCol_ = col;
        faultRow_ = i + 1;
        return false;
      }
      sections.push_back(make(rows_[i], typed));
    }
    return true;
  }

  // The headings in the interface language, the columns fitted to them.
  void ShowHeadings() {
    for (int col = 0; col < static_cast<int>(columns_.size()); ++col)
      grid_->SetCell(col, 0, host_.Say(columns_[col].heading));
    FitColumns();
  }

  // Every section's cells: a figure worked out where the column has one,
  // else the section's text.
  void ShowRows(const std::vector<Shown>& shown) {
    const TStringGrid::UpdateLock lock(grid_);
    grid_->SetRowCount(static_cast<int>(rows_.size()) + 1);
    for (int i = 0; i < rows_.size(); ++i) {
      for (int col = 0; col < static_cast<int>(columns_.size()); ++col) {
        const Column& column = columns_[col];
        const std::optional<double> figure = column.figure ? column.figure(shown[i]) : std::nullopt;
        QString text;
        if (figure)
          text = host_.FloatToStrF(*figure, 15, column.decimalsOf ? column.decimalsOf(*figure) : column.decimals);
        else if (column.label)
          text = shown[i].*column.label;
        else if (column.text)
          text = rows_[i].*column.text;
        grid_->SetCell(col, i + 1, text);
      }
    }
    // A column shown only while a section has it.
    for (int col = 0; col < static_cast<int>(columns_.size()); ++col) {
      if (!columns_[col].hiddenWhenEmpty) continue;
      bool used = false;
      for (int r = 1; r < grid_->RowCount() && !used; ++r) used = !grid_->Cell(col, r).isEmpty();
      if (grid_->isColumnHidden(col) != used) continue;
      grid_->setColumnHidden(col, !used);
      FitColumns();
    }
  }

  // The record's page, grid, result or fault, and sections; `describe`
  // adds the window's own lines (the sections' ducts or pipes, the method).
  CalcRecord RunRecord(const std::function<void(CalcRecord&)>& describe) const {
    CalcRecord record = host_.NewRecord();
    record.page = objectName();
    record.tab = windowTitle();
    describe(record);
    for (int col = 0; col < static_cast<int>(columns_.size()); ++col) {
      if (grid_->isColumnHidden(col)) continue;
      record.table.headings << grid_->Cell(col, 0);
      record.table.keys << columns_[col].key;
      if (!columns_[col].absentIsEmpty) record.table.firstKeys << columns_[col].key;
    }
    for (int r = 1; r < grid_->RowCount(); ++r) {
      QStringList cells;
      for (int col = 0; col < static_cast<int>(columns_.size()); ++col) {
        if (grid_->isColumnHidden(col)) continue;
        const QString cell = grid_->Cell(col, r);
        cells << (columns_[col].kind == ColumnKind::Sum ? SumInRecord(cell, col) : cell);
      }
      record.table.rows << cells;
    }
    if (rows_.isEmpty() || indexRun_.isEmpty()) {
      record.noResult = true;
      if (!summary_.isEmpty()) record.notes << summary_;
    } else {
      record.results << RecordLine{host_.Say(indexCaption_), indexRun_, summa_->objectName()};
      record.notes << warnings_;
    }
    for (int i = 0; i < rows_.size(); ++i) {
      const Row& row = rows_[i];
      SavedSection section;
      for (const Column& column : columns_)
        if (column.kind != ColumnKind::Computed) section.insert(column.key, row.*column.text);
      for (const Field& field : fields_) section.insert(field.key, field.save(row));
      if (!row.fittings.isEmpty()) section.insert(QStringLiteral("fittings"), SavedFittings(host_, row.fittings));
      record.sections << section;
      // Each fitting with its parameters, its ζ on the section's velocity
      // and its source.
      if (row.fittings.isEmpty()) continue;
      const FittingsSum sum = FittingSumAt(i);
      QStringList lines;
      for (int f = 0; f < row.fittings.size(); ++f) {
        const SectionFitting& fitting = row.fittings[f];
        const calc::FittingItem* item = calc::FindFitting(fitting.key.toStdString());
        if (!item) continue;
        QString unread;
        const std::vector<std::optional<double>> values = FittingValues(host_, *item, fitting, FactsAt(i), unread);
        QStringList parameters;
        for (std::size_t p = 0; p < values.size(); ++p) {
          if (!values[p]) continue;
          const calc::FittingParameter& parameter = item->parameters[p];
          parameters << ParameterHeading(host_, parameter.name) + ' ' + FittingValueText(host_, parameter, *values[p]);
        }
        std::optional<double> zeta;
        if (f < static_cast<int>(sum.each.size())) zeta = sum.each[static_cast<std::size_t>(f)];
        QString line = fitting.count.trimmed().isEmpty() ? QStringLiteral("1") : fitting.count.trimmed();
        line += QStringLiteral(" × ") + FittingName(host_, *item);
        if (!parameters.isEmpty()) line += QStringLiteral(" (") + parameters.join(QStringLiteral(", ")) + ')';
        if (zeta) line += QStringLiteral(", ζ ") + host_.FloatToStrF(*zeta, 15, 3);
        if (*item->source) line += QStringLiteral(" [") + QString::fromUtf8(item->source) + ']';
        lines << line;
      }
      record.inputs << RecordLine{host_.Say(lang::Word("FittingsOf")).arg(row.name.trimmed()),
                                  lines.join(QStringLiteral("; ")), QString()};
    }
    return record;
  }

  // The sections replaced by saved ones: typed figures with the separator
  // in use now.
  void OpenRows(const QList<SavedSection>& sections, const RecordFile& file) {
    rows_.clear();
    for (const SavedSection& section : sections) {
      Row row;
      for (const Field& field : fields_) {
        const QString saved = section.value(field.key);
        field.open(row, saved, host_.SavedText(file, saved));
      }
      row.fittings = OpenedFittings(host_, Row::kFittingSystem, section.value(QStringLiteral("fittings")))
                         .value_or(QList<SectionFitting>{});
      for (const Column& column : columns_) {
        if (column.kind == ColumnKind::Computed) continue;
        const QString saved = section.value(column.key);
        const bool name = column.kind == ColumnKind::Name || column.kind == ColumnKind::From;
        row.*column.text = name ? saved : host_.SavedText(file, saved);
      }
      Reopened(row);
      rows_ << row;
    }
  }
  // A section as just opened, all its fields set.
  virtual void Reopened(Row& /*row*/) const {}

  QList<Row> rows_;
  static constexpr std::span<const Column> columns_{columns};
  std::span<const Field> fields_;
  lang::Words indexCaption_;
};

template <class Row, class Shown, const auto& columns>
QString TRunWindowOf<Row, Shown, columns>::ImpossibleSections(const RunHost& host, const RecordFile& file,
                                                              const QList<SavedSection>& sections,
                                                              std::span<const Field> fields) {
  constexpr int kLongestText = 100;
  if (sections.size() > static_cast<qsizetype>(calc::kMostRunSections))
    return host.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections);
  // The longest text of each saved field, and its check; the keys every
  // section holds, and those it may hold.
  QHash<QString, const Field*> own;
  QStringList keys;
  QStringList always;
  for (const Column& column : columns) {
    if (column.kind == ColumnKind::Computed) continue;
    keys << column.key;
    if (!column.absentIsEmpty) always << column.key;
  }
  for (const Field& field : fields) {
    keys << field.key;
    if (!field.absentIsEmpty) always << field.key;
    own.insert(field.key, &field);
  }
  // A section's fittings, which sections saved before them lack.
  constexpr int kLongestFittings = 8000;
  keys << QStringLiteral("fittings");
  for (const SavedSection& section : sections) {
    // Every field of a section, and none besides.
    for (const QString& key : always)
      if (!section.contains(key)) return key + ": ";
    for (auto it = section.cbegin(); it != section.cend(); ++it) {
      const QString& key = it.key();
      const QString& value = it.value();
      const QString fault = key + ": " + value.left(kLongestText);
      if (!keys.contains(key)) return fault;
      const Field* field = own.value(key);
      if (key == QStringLiteral("fittings")) {
        if (value.size() > kLongestFittings || !OpenedFittings(host, Row::kFittingSystem, value))
          return key + ": " + value.left(kLongestText);
        continue;
      }
      if (value.size() > (field ? field->longest : kLongestText)) return fault;
      for (const QChar c : value)
        if (c.category() == QChar::Other_Control) return fault;
      if (field && field->possible && !field->possible(host, file, value)) return fault;
    }
  }
  return {};
}
