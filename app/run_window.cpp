#include "app/run_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "app/mainwindow.h"
#include "app/platform.h"
#include "app/widgets/spoken.h"
#include "app/widgets/stringgrid.h"

namespace {

// A cell for a spreadsheet: quoted where it holds the separator, a quote or
// a line break.
QString CsvCell(const QString& text) {
  if (!text.contains(';') && !text.contains('"') && !text.contains('\n') && !text.contains('\r')) return text;
  QString quoted = text;
  quoted.replace('"', QStringLiteral("\"\""));
  return '"' + quoted + '"';
}

}  // namespace

TRunWindow::TRunWindow(TForm1& form, const QString& name, int cols, int editable) : QDialog(&form), form_(form) {
  setObjectName(name);
  // Above the main window, which stays on top, and opened beside it without
  // taking the keyboard from the tab.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setSizeGripEnabled(true);
  grid_ = new TStringGrid(this, name + QStringLiteral("Grid"), cols, 1);
  grid_->SetOptions(TGridOptions{true, false});
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid_->CanEdit = [editable](int col, int row) { return row >= 1 && col < editable; };
  grid_->OnSetEditText = [this](int col, int row, const QString& text) { Edited(col, row, text); };
  grid_->OnDrawCell = [this](int col, int row, const QRect& rect, TGridCanvas& canvas) {
    DrawCell(col, row, rect, canvas);
  };
  // A finished edit is said to screen readers, not every key of it; said
  // once the focus is back on the grid's cell, so that the screen reader
  // hears it from there.
  connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this] { QTimer::singleShot(0, this, [this] { RunGuarded(&form_, [this] { AnnounceRun(); }); }); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { RunGuarded(&form_, [this, at] { ShowMenu(at); }); });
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
    QString spoken = grid_->Cell(col, 0) + ' ' + (text.isEmpty() ? form_.Say(lang::Word("RecordEmpty")) : text);
    if (col == faultCol_ && row == faultRow_) spoken += QStringLiteral(", ") + summary_;
    return spoken;
  };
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
  // hears of it.
  grid_->itemDelegate()->disconnect(this);
}

void TRunWindow::FitColumns() {
  const QFontMetrics metrics(grid_->font());
  int total = 0;
  for (int col = 0; col < grid_->ColCount(); ++col) {
    const int width =
        std::max(metrics.horizontalAdvance(grid_->Cell(col, 0)), metrics.horizontalAdvance("300*200")) + 12;
    grid_->SetColWidth(col, width);
    total += width + grid_->GridLineWidth();
  }
  grid_->setMinimumWidth(std::min(total + 2 * grid_->frameWidth() + 20, 1200));
}

void TRunWindow::PlaceBeside() {
  adjustSize();
  resize(std::max(width(), grid_->minimumWidth() + 12), 300);
  const QSize screen = form_.platform().ScreenSize();
  const QPoint mainAt = form_.OuterPos();
  const QSize main = form_.OuterSize();
  // Before it is first shown the window has no frame yet: the main window's
  // tells how much the window manager adds.
  const QSize outer = isVisible() ? frameGeometry().size() : size() + form_.FrameExtra();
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
  if (!isVisible()) at += form_.geometry().topLeft() - form_.frameGeometry().topLeft();
  move(at);
}

void TRunWindow::ChooseLast(int col) {
  grid_->SetCurrentCell(col, Count());
  grid_->scrollTo(grid_->model()->index(Count() - 1, col));
}

void TRunWindow::AnnounceRun(bool added) {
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
           (added ? form_.Say(lang::Word("RunAdded")) : form_.Say(lang::Word("AnnouncedResults")))
               .arg(said.join(QStringLiteral("; "))));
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
      form_.ShowMessage(form_.Say(lang::Word("RunContinued")).arg(name, NameAt(j).trimmed()), this);
      return;
    }
  }
  const int col = std::max(0, grid_->Col());
  RemoveAt(i);
  Recompute();
  if (Count() > 0) grid_->SetCurrentCell(col, std::min(i + 1, Count()));
  AnnounceRun();
}

void TRunWindow::MoveChosen(int by) {
  const int i = grid_->Row() - 1;
  const int j = i + by;
  if (i < 0 || i >= Count() || j < 0 || j >= Count()) return;
  const int col = std::max(0, grid_->Col());
  SwapAt(i, j);
  Recompute();
  grid_->SetCurrentCell(col, j + 1);
  AnnounceRun();
}

bool TRunWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == windowHandle()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    bool taken = false;
    RunGuarded(&form_, [&] { taken = Key(key->key(), key->modifiers()); });
    if (taken) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TRunWindow::PrintRecord() { form_.PrintRecordOf(Record()); }

void TRunWindow::SaveRecord() { form_.SaveRecordOf(Record()); }

void TRunWindow::CopyRecord() { form_.CopyRecordOf(Record()); }

void TRunWindow::OpenRecord() { form_.OpenRecordDialog(); }

bool TRunWindow::Key(int key, Qt::KeyboardModifiers modifiers) {
  if (form_.DialogUp()) return false;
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
    case Command::OtherWindow:
      form_.activateWindow();
      form_.raise();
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
    default: return false;
  }
}

void TRunWindow::ShowMenu(const QPoint& at) {
  QMenu menu(this);
  QList<Command> commands;
  QList<QAction*> actions;
  for (const CommandRow& row : kCommandTable) {
    if (!(row.windows & kRunWindow) || !row.name.swedish) continue;
    actions << menu.addAction(form_.Say(row.name));
    actions.back()->setShortcut(QKeySequence(row.key));
    commands << row.command;
  }
  QAction* chosen = nullptr;
  form_.RunDialog([&] { chosen = menu.exec(grid_->viewport()->mapToGlobal(at)); });
  // The chosen entry runs once the menu has closed.
  const qsizetype index = actions.indexOf(chosen);
  if (index >= 0) RunCommand(commands[index]);
}

QString TRunWindow::CsvText() const {
  QStringList lines;
  for (int r = 0; r < grid_->RowCount(); ++r) {
    QStringList cells;
    for (int col = 0; col < grid_->ColCount(); ++col) cells << CsvCell(grid_->Cell(col, r));
    lines << cells.join(';');
  }
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TRunWindow::SaveCsv() {
  const QString name =
      QStringLiteral("PLUVIK %1 %2.csv").arg(windowTitle(), form_.platform().Now().date().toString(Qt::ISODate));
  const QString proposed = QDir(form_.platform().DocumentsFolder()).filePath(name);
  form_.LoadQtTranslation();
  QString path;
  form_.RunDialog([&] {
    path = form_.platform().SaveFileName(this, form_.Say(lang::Word("RunCsvTitle")), proposed,
                                         form_.Say(lang::Word("RunCsvFilter")));
  });
  if (path.isEmpty()) return;
  // UTF-8 with its mark, so that a spreadsheet reads "Σζ" and "ä" as such;
  // nothing is left under the name when writing fails.
  QSaveFile file(path);
  const QByteArray bytes = "\xEF\xBB\xBF" + CsvText().toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    form_.ShowMessage(form_.Say(lang::Word("RunCsvFailed")).arg(QDir::toNativeSeparators(path), file.errorString()),
                      this);
  else
    form_.AnnounceSaved(this, path);
}
