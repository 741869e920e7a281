#include "app/run/run_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>
#include <QSet>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/platform.h"
#include "app/widgets/spoken.h"
#include "calc/duct_run.h"
#include "calc/errors.h"
#include "calc/numtext.h"

namespace {

// A cell for a spreadsheet: quoted where it holds the separator, a quote or
// a line break.
QString CsvCell(const QString& text) {
  if (!text.contains(';') && !text.contains('"') && !text.contains('\n') && !text.contains('\r')) return text;
  QString quoted = text;
  quoted.replace('"', QStringLiteral("\"\""));
  return '"' + quoted + '"';
}

// The steps undo goes back at the most.
constexpr int kMostSteps = 200;

}  // namespace

QString ExactText(double value) { return QString::number(value, 'g', 17); }

QString ExactText(float value) { return QString::number(static_cast<double>(value), 'g', 9); }

std::optional<double> ExactDouble(const QString& text) {
  bool read = false;
  const double value = text.toDouble(&read);
  if (!read || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<float> ExactSingle(const QString& text) {
  const auto value = ExactDouble(text);
  if (!value || std::fabs(*value) > 3.0e38) return std::nullopt;
  return calc::ToSingle(*value);
}

bool SavedWhole(const QString& text, int least, int most) {
  bool read = false;
  const int value = text.toInt(&read);
  return read && value >= least && value <= most;
}

bool ExactDoubleNotNegative(const RunHost&, const RecordFile&, const QString& text) {
  const auto number = ExactDouble(text);
  return number && *number >= 0.0;
}

bool ExactSingleNotNegative(const RunHost&, const RecordFile&, const QString& text) {
  const auto number = ExactSingle(text);
  return number && *number >= 0.0f;
}

// A change of the sections: their state before and after. Pushed once the
// change is made, so its first redo has nothing to do.
class RunStep : public QUndoCommand {
 public:
  RunStep(TRunWindow& window, std::any before, std::any after)
      : window_(window), before_(std::move(before)), after_(std::move(after)) {}
  void undo() override { window_.Restore(before_); }
  void redo() override {
    if (std::exchange(made_, false)) return;
    window_.Restore(after_);
  }

 private:
  TRunWindow& window_;
  std::any before_;
  std::any after_;
  bool made_ = true;
};

TRunWindow::TRunWindow(RunHost& host, const QString& name, int cols) : QDialog(&host.HostWindow()), host_(host) {
  setObjectName(name);
  // Above the main window, which stays on top, and opened beside it without
  // taking the keyboard from the tab.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setSizeGripEnabled(true);
  grid_ = new TStringGrid(this, name + QStringLiteral("Grid"), cols, 1);
  grid_->SetOptions(TGridOptions{true, false});
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid_->OnSetEditText = [this](int col, int row, const QString& text) { CellTyped(col, row, text); };
  grid_->OnDrawCell = [this](int col, int row, const QRect& rect, TGridCanvas& canvas) {
    DrawCell(col, row, rect, canvas);
  };
  // A finished edit is said to screen readers, not every key of it; said
  // once the focus is back on the grid's cell, so that the screen reader
  // hears it from there.
  connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    EndEdit();
    QTimer::singleShot(0, this, [this] { RunGuarded(this, [this] { AnnounceRun(); }); });
  });
  // Each step keeps the sections twice; the oldest steps beyond the limit
  // are let go.
  steps_ = new QUndoStack(this);
  steps_->setUndoLimit(kMostSteps);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { RunGuarded(this, [this, at] { ShowMenu(at); }); });
  summa_ = new QLabel(this);
  summa_->setObjectName(name + QStringLiteral("Summa"));
  summa_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  summa_->setWordWrap(true);
  // The line under the grid is the window's status, which the notices say;
  // not a label a screen reader reads again with the window's name.
  SpeakAsStatus(summa_);
  // Each cell heard with its column, an empty one as empty, the red one
  // with its fault.
  grid_->SpokenCell = [this](int col, int row, const QString& text) {
    QString spoken = grid_->Cell(col, 0) + ' ' + (text.isEmpty() ? host_.Say(lang::Word("RecordEmpty")) : text);
    // A Σζ from the section's fittings says so.
    if (col == sumCol_ && !text.isEmpty() && !FittingsAt(row - 1).isEmpty())
      spoken = host_.Say(lang::Word("FittingsSpoken")).arg(spoken);
    if (col == faultCol_ && row == faultRow_) spoken += QStringLiteral(", ") + summary_;
    return spoken;
  };
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit ChosenChanged(); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(grid_, 1);
  layout->addWidget(summa_);
  // Keys are taken where the system delivers them, at the window itself,
  // before the grid or its cell editor sees them.
  winId();
  windowHandle()->installEventFilter(this);
}

TRunWindow::~TRunWindow() {
  // The grid's cell editor closes as the grid goes; the window no longer
  // hears of it. Nor does anyone hear of the window's sections any more (its
  // grid's current cell is cleared as it hides).
  grid_->itemDelegate()->disconnect(this);
  grid_->selectionModel()->disconnect(this);
  disconnect(this, nullptr, nullptr, nullptr);
}

void TRunWindow::FitColumns() {
  const QFontMetrics metrics(grid_->font());
  int total = 0;
  for (int col = 0; col < grid_->ColCount(); ++col) {
    const int width =
        std::max(metrics.horizontalAdvance(grid_->Cell(col, 0)), metrics.horizontalAdvance("300*200")) + 12;
    grid_->SetColWidth(col, width);
    if (!grid_->isColumnHidden(col)) total += width + grid_->GridLineWidth();
  }
  grid_->setMinimumWidth(std::min(total + 2 * grid_->frameWidth() + 20, 1200));
}

void TRunWindow::PlaceBeside() {
  adjustSize();
  resize(std::max(width(), grid_->minimumWidth() + 12), 300);
  const QSize screen = host_.platform().ScreenSize();
  const QPoint mainAt = host_.OuterPos();
  const QSize main = host_.OuterSize();
  // Before it is first shown the window has no frame yet: the main window's
  // tells how much the window manager adds.
  const QSize outer = isVisible() ? frameGeometry().size() : size() + host_.FrameExtra();
  // Right of the main window, else left of it, below or above it: the first
  // place where the whole window is on the screen; else on the right, moved
  // onto the screen.
  const int underX = std::clamp(mainAt.x(), 0, std::max(0, screen.width() - outer.width()));
  const QPoint places[] = {{mainAt.x() + main.width(), mainAt.y()},
                           {mainAt.x() - outer.width(), mainAt.y()},
                           {underX, mainAt.y() + main.height()},
                           {underX, mainAt.y() - outer.height()}};
  QPoint at = places[0];
  for (const QPoint& place : places) {
    if (QRect(QPoint(0, 0), screen).contains(QRect(place, outer))) {
      at = place;
      break;
    }
  }
  at.setX(std::clamp(at.x(), 0, std::max(0, screen.width() - outer.width())));
  at.setY(std::clamp(at.y(), 0, std::max(0, screen.height() - outer.height())));
  // A window not yet shown has no frame: its position is its inside's, and
  // the window manager puts the frame round it, so the inside goes where
  // the frame's inset (the main window's) puts it.
  if (!isVisible()) at += host_.HostWindow().geometry().topLeft() - host_.HostWindow().frameGeometry().topLeft();
  move(at);
}

bool TRunWindow::RoomForAnother() {
  if (Count() < static_cast<int>(calc::kMostRunSections)) return true;
  host_.ShowMessage(host_.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections), this);
  return false;
}

QString TRunWindow::NextName() const {
  // Named 1, 2, 3 ... by default.
  QSet<QString> names;
  for (int i = 0; i < Count(); ++i) names.insert(NameAt(i).trimmed());
  int number = Count() + 1;
  while (names.contains(QString::number(number))) ++number;
  return QString::number(number);
}

void TRunWindow::Change(const std::function<void()>& change) {
  EndEdit();
  std::any before = State();
  change();
  steps_->push(new RunStep(*this, std::move(before), State()));
}

void TRunWindow::FittingsEdit(bool typing) {
  if (typing) {
    if (fittingsBefore_) return;
    EndEdit();
    fittingsBefore_ = State();
    return;
  }
  if (!fittingsBefore_) return;
  std::any before = std::move(*fittingsBefore_);
  fittingsBefore_.reset();
  steps_->push(new RunStep(*this, std::move(before), State()));
}

void TRunWindow::Added(int col, lang::Words how) {
  grid_->SetCurrentCell(col, Count());
  grid_->scrollTo(grid_->model()->index(Count() - 1, col));
  AnnounceRun(how);
}

void TRunWindow::CellTyped(int col, int row, const QString& text) {
  if (edit_ && (edit_->col != col || edit_->row != row)) EndEdit();
  const int i = row - 1;
  if (i < 0 || i >= Count()) return;
  if (!edit_) {
    edit_ = CellEdit{col, row, State(), {}, {}};
    // A section renamed takes its followers with it, when its old name was
    // its own.
    const QString old = NameAt(i).trimmed();
    if (col == nameCol_ && !old.isEmpty()) {
      QList<int> named;
      for (int j = 0; j < Count(); ++j) {
        if (NameAt(j).trimmed() == old) named << j;
        if (j != i && FromAt(j).trimmed() == old) edit_->followers << j;
      }
      if (named.size() == 1)
        edit_->oldName = old;
      else
        edit_->followers.clear();
    }
  }
  // While the new name is empty the followers keep the old one.
  const QString name = text.trimmed();
  for (const int j : edit_->followers) SetFromAt(j, name.isEmpty() ? edit_->oldName : name);
  Edited(col, row, text);
}

void TRunWindow::EndEdit() {
  if (!edit_) return;
  std::any before = std::move(edit_->before);
  edit_.reset();
  steps_->push(new RunStep(*this, std::move(before), State()));
}

void TRunWindow::Restore(const std::any& state) {
  edit_.reset();
  const int col = std::max(0, grid_->Col());
  int row = grid_->Row();
  QStringList names;
  for (int i = 0; i < Count(); ++i) names << NameAt(i);
  SetState(state);
  Recompute();
  // The first section that came back, went or moved is chosen; after an
  // edit of a cell the chosen one stays.
  for (int i = 0; i < std::max(Count(), static_cast<int>(names.size())); ++i) {
    if (i >= Count() || i >= names.size() || NameAt(i) != names[i]) {
      row = i + 1;
      break;
    }
  }
  if (Count() > 0) grid_->SetCurrentCell(col, std::clamp(row, 1, Count()));
  AnnounceRun();
}

void TRunWindow::Undo() {
  EndEdit();
  steps_->undo();
}

void TRunWindow::Redo() {
  EndEdit();
  steps_->redo();
}

bool TRunWindow::Unsaved() const { return Count() > 0 && (edit_ || !steps_->isClean() || UnsavedBesides()); }

void TRunWindow::MarkSaved() {
  EndEdit();
  steps_->setClean();
}

QString TRunWindow::SumInRecord(const QString& typed, int col) const {
  if (!typed.contains('+')) return typed;
  QString message;
  const auto value = ReadFigure(typed, true, QString(), col, message);
  return value ? host_.Say(lang::Word("RunZetaSum")).arg(typed.trimmed(), host_.FloatToStr(*value)) : typed;
}

QString TRunWindow::NamesOf(const std::vector<std::size_t>& at, const QString& separator) const {
  QStringList names;
  for (const std::size_t i : at) names << NameAt(static_cast<int>(i)).trimmed();
  return names.join(separator);
}

QString TRunWindow::TreeFault(calc::RunFault fault, int at) {
  const QString name = at < Count() ? NameAt(at).trimmed() : QString();
  faultRow_ = at + 1;
  switch (fault) {
    case calc::RunFault::SameName: faultCol_ = nameCol_; return host_.Say(lang::Word("RunSameName")).arg(name);
    case calc::RunFault::UnknownFrom:
      faultCol_ = fromCol_;
      return host_.Say(lang::Word("RunUnknownFrom")).arg(name, FromAt(at).trimmed());
    case calc::RunFault::Loop: faultCol_ = fromCol_; return host_.Say(lang::Word("RunLoop")).arg(name);
    case calc::RunFault::NegativeLength:
    case calc::RunFault::NegativeZeta:
      faultCol_ = fault == calc::RunFault::NegativeLength ? requiredCol_ : sumCol_;
      return host_.Say(lang::Word("RunNegative")).arg(name, grid_->Cell(faultCol_, 0));
    case calc::RunFault::TooMany:
    case calc::RunFault::None: break;
  }
  return host_.Say(lang::Word("RunTooMany")).arg(calc::kMostRunSections);
}

void TRunWindow::ShowSummary(const QString& fault, lang::Words caption) {
  if (!fault.isEmpty())
    summary_ = fault;
  else if (Count() == 0)
    summary_.clear();
  else
    summary_ = (QStringList{host_.Say(caption) + QStringLiteral(": ") + indexRun_} + warnings_).join('\n');
  summa_->setText(summary_);
  grid_->viewport()->update();
  emit Recomputed();
}

int TRunWindow::ChosenSection() const {
  const int row = grid_->Row();
  return row >= 1 && row <= Count() ? row - 1 : -1;
}

void TRunWindow::Opened() {
  Recompute();
  edit_.reset();
  steps_->clear();
  MarkSaved();
  AnnounceRun();
}

bool TRunWindow::SaveOrDiscard() {
  if (!Unsaved()) return true;
  Platform::SaveAnswer answer = Platform::SaveAnswer::Cancel;
  const QStringList answers{host_.Say(lang::Word("UnsavedSave")), host_.Say(lang::Word("UnsavedDiscard")),
                            host_.Say(lang::Word("UnsavedCancel"))};
  host_.RunDialog([&] { answer = host_.platform().AskToSave(this, host_.Say(UnsavedQuestion()), answers); });
  if (answer == Platform::SaveAnswer::Discard) return true;
  if (answer == Platform::SaveAnswer::Cancel) return false;
  SaveRecord();
  return !Unsaved();
}

std::optional<double> TRunWindow::ReadFigure(const QString& text, bool sum, const QString& name, int col,
                                             QString& message) const {
  const QChar separator(host_.Fmt().decimalSeparator);
  const QChar other = separator == '.' ? ',' : '.';
  const QString heading = grid_->Cell(col, 0);
  const QString typed = text.trimmed();
  double total = 0.0;
  for (const QString& term : sum ? typed.split('+') : QStringList{typed}) {
    double value = 0.0;
    if (!calc::TryStrToFloat(term.trimmed().toStdString(), host_.Fmt(), value) || !std::isfinite(value)) {
      // With the other separator it may be read as another figure: said so.
      message = term.contains(other) ? host_.Say(lang::Word("RunOtherSeparator")).arg(name, heading, typed, separator)
                                     : host_.Say(lang::Word("RunNoNumber")).arg(name, heading, typed);
      return std::nullopt;
    }
    total += value;
  }
  if (total < 0.0) {
    message = host_.Say(lang::Word("RunNegative")).arg(name, heading);
    return std::nullopt;
  }
  return total;
}

void TRunWindow::AnnounceRun(std::optional<lang::Words> added) {
  // The chosen section's own figures (a section just added: what the tab
  // gave it), then the index run or the fault.
  QStringList said;
  const int row = grid_->Row();
  if (row >= 1 && row < grid_->RowCount() && (added || faultRow_ < 0)) {
    QStringList cells;
    for (const int col : added ? broughtCols_ : shownCols_)
      if (!grid_->Cell(col, row).isEmpty()) cells << grid_->Cell(col, 0) + ' ' + grid_->Cell(col, row);
    said << grid_->Cell(nameCol_, 0) + ' ' + grid_->Cell(nameCol_, row) + ": " + cells.join(", ");
  }
  if (!summary_.isEmpty()) said << summary_;
  if (said.isEmpty()) return;
  Announce(this, notice_, objectName() + QStringLiteral("Resultat"),
           host_.Say(added.value_or(lang::Word("AnnouncedResults"))).arg(said.join(QStringLiteral("; "))));
}

void TRunWindow::SayToScreenReaders(const QString& text) {
  Announce(this, notice_, objectName() + QStringLiteral("Resultat"), text);
}

void TRunWindow::DrawCell(int col, int row, const QRect& rect, TGridCanvas& canvas) {
  // The cell of the fault shown is red, as a refused field on the tabs.
  if (col != faultCol_ || row != faultRow_) return;
  const QString text = grid_->Cell(col, row);
  canvas.brushColor = TColor::clRed;
  canvas.FillRect(rect);
  canvas.TextOut(rect.left() + 2, rect.top() + (rect.height() - canvas.TextHeight(text)) / 2, text);
}

void TRunWindow::DeleteChosen() {
  const int i = grid_->Row() - 1;
  if (i < 0 || i >= Count()) return;
  const QString name = NameAt(i).trimmed();
  for (int j = 0; j < Count(); ++j) {
    if (j != i && !name.isEmpty() && FromAt(j).trimmed() == name) {
      host_.ShowMessage(host_.Say(lang::Word("RunContinued")).arg(name, NameAt(j).trimmed()), this);
      return;
    }
  }
  const int col = std::max(0, grid_->Col());
  Change([&] {
    RemoveAt(i);
    Recompute();
  });
  if (Count() > 0) grid_->SetCurrentCell(col, std::min(i + 1, Count()));
  AnnounceRun();
}

void TRunWindow::MoveChosen(int by) {
  const int i = grid_->Row() - 1;
  const int j = i + by;
  if (i < 0 || i >= Count() || j < 0 || j >= Count()) return;
  const int col = std::max(0, grid_->Col());
  Change([&] {
    SwapAt(i, j);
    Recompute();
  });
  grid_->SetCurrentCell(col, j + 1);
  AnnounceRun();
}

bool TRunWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == windowHandle()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    bool taken = false;
    RunGuarded(this, [&] { taken = Key(key->key(), key->modifiers()); });
    if (taken) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TRunWindow::PrintRecord() { host_.PrintRecordOf(Record()); }

void TRunWindow::SaveRecord() {
  if (host_.SaveRecordOf(Record())) MarkSaved();
}

void TRunWindow::CopyRecord() { host_.CopyRecordOf(Record()); }

void TRunWindow::OpenRecord() { host_.OpenRecordDialog(); }

bool TRunWindow::Key(int key, Qt::KeyboardModifiers modifiers) {
  if (host_.DialogUp()) return false;
  const auto command = CommandOfKey(QKeyCombination(modifiers, static_cast<Qt::Key>(key)), kRunWindow);
  return command && RunCommand(*command);
}

bool TRunWindow::RunCommand(Command command) {
  // The grid's own keys, not while a cell is being edited.
  const bool inGrid = QApplication::focusWidget() == grid_;
  switch (command) {
    case Command::Print: PrintRecord(); return true;
    case Command::Save: SaveRecord(); return true;
    case Command::Copy: CopyRecord(); return true;
    case Command::Open: OpenRecord(); return true;
    case Command::SaveCsv: SaveCsv(); return true;
    case Command::Fittings: host_.ShowFittings(*this); return true;
    case Command::OtherWindow:
      host_.HostWindow().activateWindow();
      host_.HostWindow().raise();
      return true;
    case Command::Delete:
      if (!inGrid) return false;
      DeleteChosen();
      return true;
    case Command::MoveUp:
    case Command::MoveDown:
      if (!inGrid) return false;
      MoveChosen(command == Command::MoveUp ? -1 : 1);
      return true;
    // A cell editor and the fields above the grid undo their own typing.
    case Command::Undo:
      if (!inGrid) return false;
      Undo();
      return true;
    case Command::Redo:
      if (!inGrid) return false;
      Redo();
      return true;
    default: return false;
  }
}

void TRunWindow::ShowMenu(const QPoint& at) {
  QMenu menu(this);
  QList<Command> commands;
  QList<QAction*> actions;
  for (const CommandRow& row : kCommandTable) {
    if (!(row.windows & kRunWindow) || !row.name.swedish) continue;
    actions << menu.addAction(host_.Say(row.name));
    actions.back()->setShortcut(QKeySequence(row.key));
    commands << row.command;
  }
  QAction* chosen = nullptr;
  host_.RunDialog([&] { chosen = menu.exec(grid_->viewport()->mapToGlobal(at)); });
  // The chosen entry runs once the menu has closed.
  const qsizetype index = actions.indexOf(chosen);
  if (index >= 0) RunCommand(commands[index]);
}

QString TRunWindow::CsvText() const {
  QStringList lines;
  for (int r = 0; r < grid_->RowCount(); ++r) {
    QStringList cells;
    for (int col = 0; col < grid_->ColCount(); ++col)
      if (!grid_->isColumnHidden(col)) cells << CsvCell(grid_->Cell(col, r));
    lines << cells.join(';');
  }
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TRunWindow::SaveCsv() {
  const QString name =
      QStringLiteral("PLUVIK %1 %2.csv").arg(windowTitle(), host_.platform().Now().date().toString(Qt::ISODate));
  const QString proposed = QDir(host_.platform().DocumentsFolder()).filePath(name);
  host_.LoadQtTranslation();
  QString path;
  host_.RunDialog([&] {
    path = host_.platform().SaveFileName(this, host_.Say(lang::Word("RunCsvTitle")), proposed,
                                         host_.Say(lang::Word("RunCsvFilter")));
  });
  if (path.isEmpty()) return;
  // UTF-8 with its mark, so that a spreadsheet reads "Σζ" and "ä" as such;
  // nothing is left under the name when writing fails.
  QSaveFile file(path);
  const QByteArray bytes = "\xEF\xBB\xBF" + CsvText().toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    host_.ShowMessage(host_.Say(lang::Word("RunCsvFailed")).arg(QDir::toNativeSeparators(path), file.errorString()),
                      this);
  else
    host_.AnnounceSaved(this, path);
}
