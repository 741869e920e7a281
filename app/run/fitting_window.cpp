/*
 * Shows the fittings of the section chosen in one run window and edits them. The grid has an item
 * column, a count, one column per catalogue parameter (hidden where the run's items take none),
 * then ζ and source. ShowFor binds the dialog to a run and refreshes it on that run's Recomputed
 * and ChosenChanged signals. Every edit copies the section's fittings, changes the copy and writes
 * it back with SetFittingsAt. Count and parameter cells apply at each key inside one FittingsEdit
 * step that closes with the editor; a typed item name is resolved only when its cell closes.
 */
#include "app/run/fitting_window.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <string_view>

#include "app/guard.h"
#include "app/platform.h"
#include "app/widgets/stringgrid.h"

namespace {

// Every parameter name of the catalogue, each once, in the order the items
// first name them: the grid's parameter columns, the same for both runs.
std::vector<const char*> AllParameters() {
  // Names are compared by content, not by pointer, so two items that name the same parameter share
  // one column.
  std::vector<const char*> names;
  for (const calc::FittingItem& item : calc::FittingCatalogue())
    for (const calc::FittingParameter& parameter : item.parameters)
      if (std::none_of(names.begin(), names.end(),
                       [&](const char* name) { return std::string_view(name) == parameter.name; }))
        names.push_back(parameter.name);
  return names;
}

// Whether the run's items take the parameter.
bool TakenBy(calc::FittingSystem system, std::string_view name) {
  // True if any of the system's items has the parameter; ShowFor hides the column otherwise.
  for (const calc::FittingItem* item : FittingItemsOf(system))
    if (calc::FittingParameterIndex(*item, name) >= 0) return true;
  return false;
}

}  // namespace

// The parameter list is built once, so the column indexes derived from it stay fixed for the
// dialog's life. The grid starts with only its heading row.
TFormstycken::TFormstycken(RunHost& host, QWidget* owner) : QDialog(owner), host_(host), parameters_(AllParameters()) {
  setObjectName(QStringLiteral("Formstycken"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setSizeGripEnabled(true);
  FormstyckenDel = new QLabel(this);
  FormstyckenDel->setObjectName(QStringLiteral("FormstyckenDel"));
  FormstyckeGrid = new TStringGrid(this, QStringLiteral("FormstyckeGrid"), SourceCol() + 1, 1);
  FormstyckeGrid->SetOptions(TGridOptions{true, false});
  FormstyckeGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Only the item's own parameters take typing; the empty last row only an
  // item.
  FormstyckeGrid->CanEdit = [this](int col, int row) {
    if (!run_ || section_ < 0 || row < 1) return false;
    const QList<SectionFitting> fittings = run_->FittingsAt(section_);
    if (col == kItem) return true;
    if (row > fittings.size()) return false;
    if (col == kCount) return true;
    if (col < kFirstParameter || col >= ZetaCol()) return false;
    const calc::FittingItem* item = calc::FindFitting(fittings[row - 1].key.toStdString());
    return item &&
           calc::FittingParameterIndex(*item, parameters_[static_cast<std::size_t>(col - kFirstParameter)]) >= 0;
  };
  // A count or a parameter counts at every key, as the run's cells do, one
  // step for the whole edit; an item is chosen when its cell is left.
  FormstyckeGrid->OnSetEditText = [this](int col, int row, const QString& text) {
    if (col == kItem || !run_) return;
    Apply(col, row, text);
  };
  // The cell is captured as the editor closes and handled on the next turn of the event loop. That
  // ends the edit step and resolves a typed item name.
  connect(FormstyckeGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    const int col = FormstyckeGrid->Col();
    const int row = FormstyckeGrid->Row();
    QTimer::singleShot(0, this, [this, col, row] {
      RunGuarded(this, [&] {
        if (run_) run_->FittingsEdit(false);
        if (col == kItem) CellDone(col, row);
      });
    });
  });
  // The screen reader hears the column heading before the value, or the empty word.
  FormstyckeGrid->SpokenCell = [this](int col, int, const QString& text) {
    return FormstyckeGrid->Cell(col, 0) + ' ' + (text.isEmpty() ? host_.Say(lang::Word("RecordEmpty")) : text);
  };
  FormstyckenSumma = new QLabel(this);
  FormstyckenSumma->setObjectName(QStringLiteral("FormstyckenSumma"));
  FormstyckenSumma->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(FormstyckenDel);
  layout->addWidget(FormstyckeGrid, 1);
  layout->addWidget(FormstyckenSumma);
  FormstyckeGrid->installEventFilter(this);
  // Closed, the keyboard goes back to the run window.
  connect(this, &QDialog::rejected, this, [this] {
    if (!run_) return;
    run_->activateWindow();
    run_->raise();
  });
  ApplyLanguage();
}

// Without these disconnections, a closing editor or a run signal could reach the dialog while it
// is being destroyed.
TFormstycken::~TFormstycken() {
  // The grid's cell editor closes as the window goes, and the run window may
  // still change: the window no longer hears of either.
  FormstyckeGrid->itemDelegate()->disconnect(this);
  disconnect(recomputed_);
  disconnect(chosen_);
}

// After the headings are set, the item and source columns are sized to their longest catalogue
// text plus 12 pixels. Refresh redraws the rows in the new language.
void TFormstycken::ApplyLanguage() {
  setWindowTitle(host_.Say(lang::Word("FittingsCaption")));
  FormstyckeGrid->setAccessibleName(windowTitle());
  FormstyckeGrid->SetCell(kItem, 0, host_.Say(lang::Word("FittingColItem")));
  FormstyckeGrid->SetCell(kCount, 0, host_.Say(lang::Word("FittingColCount")));
  for (std::size_t p = 0; p < parameters_.size(); ++p)
    FormstyckeGrid->SetCell(kFirstParameter + static_cast<int>(p), 0, ParameterHeading(host_, parameters_[p]));
  FormstyckeGrid->SetCell(ZetaCol(), 0, host_.Say(lang::Word("FittingColZeta")));
  FormstyckeGrid->SetCell(SourceCol(), 0, host_.Say(lang::Word("FittingColSource")));
  // The item's column as wide as the longest name, the source's as its
  // longest source.
  const QFontMetrics metrics(FormstyckeGrid->font());
  int names = metrics.horizontalAdvance(FormstyckeGrid->Cell(kItem, 0));
  int sources = metrics.horizontalAdvance(FormstyckeGrid->Cell(SourceCol(), 0));
  for (const calc::FittingItem& item : calc::FittingCatalogue()) {
    names = std::max(names, metrics.horizontalAdvance(FittingName(host_, item)));
    sources = std::max(sources, metrics.horizontalAdvance(QString::fromUtf8(item.source)));
  }
  FormstyckeGrid->SetColWidth(kItem, names + 12);
  FormstyckeGrid->SetColWidth(SourceCol(), sources + 12);
  Refresh();
}

// Signals and column visibility change only when the run is a different one. Any earlier message
// is dropped on every call.
void TFormstycken::ShowFor(TRunWindow& run) {
  if (run_ != &run) {
    disconnect(recomputed_);
    disconnect(chosen_);
    run_ = &run;
    recomputed_ = connect(&run, &TRunWindow::Recomputed, this, [this] { Refresh(); });
    chosen_ = connect(&run, &TRunWindow::ChosenChanged, this, [this] { Refresh(); });
    const calc::FittingSystem system = run.FittingSystem();
    for (std::size_t p = 0; p < parameters_.size(); ++p)
      FormstyckeGrid->setColumnHidden(kFirstParameter + static_cast<int>(p), !TakenBy(system, parameters_[p]));
  }
  message_.clear();
  Refresh();
  // Only a hidden dialog is placed, so one already open stays where the user left it. On a
  // 1080-pixel screen, a run ending at y = 900 with a 260-pixel dialog and a 30-pixel frame gives
  // 901 + 290 > 1080, so the dialog goes above the run instead.
  if (!isVisible()) {
    resize(std::max(width(), 640), 260);
    // Below the run window, else above it, on the screen.
    const QRect runAt = run.frameGeometry();
    const QSize screen = host_.platform().ScreenSize();
    QPoint at(runAt.x(), runAt.bottom() + 1);
    if (at.y() + height() + host_.FrameExtra().height() > screen.height())
      at.setY(std::max(0, runAt.y() - height() - host_.FrameExtra().height()));
    at.setX(std::clamp(at.x(), 0, std::max(0, screen.width() - width() - host_.FrameExtra().width())));
    move(at);
  }
  show();
  raise();
  activateWindow();
  FormstyckeGrid->setFocus();
  // If the cursor is on the heading row, it moves to the first item cell.
  if (FormstyckeGrid->Row() < 1) FormstyckeGrid->SetCurrentCell(kItem, 1);
}

// Holds one row per fitting plus the heading row and an empty last row for a new fitting. A
// fitting whose key is not in the catalogue shows as a blank row.
void TFormstycken::Refresh() {
  const TStringGrid::UpdateLock lock(FormstyckeGrid);
  section_ = run_ ? run_->ChosenSection() : -1;
  if (!run_ || section_ < 0) {
    FormstyckenDel->setText(host_.Say(lang::Word("FittingsNoSection")));
    FormstyckeGrid->SetRowCount(1);
    FormstyckenSumma->clear();
    return;
  }
  FormstyckenDel->setText(host_.Say(lang::Word("FittingsOf")).arg(run_->SectionName(section_)));
  const QList<SectionFitting> fittings = run_->FittingsAt(section_);
  const SectionFacts facts = run_->FactsAt(section_);
  const FittingsSum sum = run_->FittingSumAt(section_);
  FormstyckeGrid->SetRowCount(static_cast<int>(fittings.size()) + 2);
  for (int f = 0; f <= fittings.size(); ++f) {
    const int row = f + 1;
    for (int col = 0; col <= SourceCol(); ++col) FormstyckeGrid->SetCell(col, row, QString());
    if (f == fittings.size()) break;
    const SectionFitting& fitting = fittings[f];
    const calc::FittingItem* item = calc::FindFitting(fitting.key.toStdString());
    if (!item) continue;
    FormstyckeGrid->SetCell(kItem, row, FittingName(host_, *item));
    // An empty count is shown as 1.
    FormstyckeGrid->SetCell(kCount, row, fitting.count.trimmed().isEmpty() ? QStringLiteral("1") : fitting.count);
    for (int p = 0; p < static_cast<int>(item->parameters.size()); ++p) {
      const calc::FittingParameter& parameter = item->parameters[static_cast<std::size_t>(p)];
      const auto at = std::find_if(parameters_.begin(), parameters_.end(),
                                   [&](const char* name) { return std::string_view(name) == parameter.name; });
      // The column is the parameter's position among all names, not its index within the item.
      const int col = kFirstParameter + static_cast<int>(at - parameters_.begin());
      // As typed; else as the section knows it or by default.
      QString text = fitting.values.value(p).trimmed();
      if (text.isEmpty()) {
        QString unread;
        const std::optional<double> value = FittingValue(host_, *item, p, fitting, facts, unread);
        if (value) text = FittingValueText(host_, parameter, *value);
      }
      FormstyckeGrid->SetCell(col, row, text);
    }
    if (f < static_cast<int>(sum.each.size()) && sum.each[static_cast<std::size_t>(f)])
      FormstyckeGrid->SetCell(ZetaCol(), row, host_.FloatToStrF(*sum.each[static_cast<std::size_t>(f)], 15, 3));
    FormstyckeGrid->SetCell(SourceCol(), row, QString::fromUtf8(item->source));
  }
  // A pending message wins over Σζ. With no fittings and no message the line is empty.
  QString line = message_;
  if (line.isEmpty() && !fittings.isEmpty())
    line = sum.zeta ? QStringLiteral("Σζ ") + host_.FloatToStrF(*sum.zeta, 15, 3) : sum.fault;
  FormstyckenSumma->setText(line);
}

// A name matching no item of the run's system leaves a message, shown until the next call clears
// it.
void TFormstycken::CellDone(int col, int row) {
  if (!run_ || section_ < 0 || row < 1 || col != kItem) return;
  const QString text = FormstyckeGrid->Cell(col, row).trimmed();
  message_.clear();
  if (text.isEmpty()) return Refresh();
  const calc::FittingItem* item = FittingNamed(host_, run_->FittingSystem(), text);
  if (!item) {
    message_ = host_.Say(lang::Word("FittingNoSuchName")).arg(text);
    return Refresh();
  }
  SetItem(row, *item);
}

// Writes on rows past the last fitting are ignored; those rows take only an item.
void TFormstycken::Apply(int col, int row, const QString& typed) {
  if (!run_ || section_ < 0 || row < 1) return;
  QList<SectionFitting> fittings = run_->FittingsAt(section_);
  const int f = row - 1;
  const QString text = typed.trimmed();
  message_.clear();
  if (f >= fittings.size()) return;
  if (col == kCount) {
    fittings[f].count = text;
  } else if (col >= kFirstParameter && col < ZetaCol()) {
    const calc::FittingItem* item = calc::FindFitting(fittings[f].key.toStdString());
    const int p =
        item ? calc::FittingParameterIndex(*item, parameters_[static_cast<std::size_t>(col - kFirstParameter)]) : -1;
    if (p < 0) return;
    while (fittings[f].values.size() <= p) fittings[f].values << QString();
    // The value the section knows or the default, left as shown, stays
    // the section's.
    QString unread;
    SectionFitting untyped = fittings[f];
    untyped.values[p].clear();
    const std::optional<double> shown = FittingValue(host_, *item, p, untyped, run_->FactsAt(section_), unread);
    const calc::FittingParameter& parameter = item->parameters[static_cast<std::size_t>(p)];
    const QString shownText = shown ? FittingValueText(host_, parameter, *shown) : QString();
    // Typing the very value that would be shown anyway stores nothing. The cell then keeps
    // following the section, so a derived 90 that is typed as 90 stays derived.
    fittings[f].values[p] = text == shownText ? QString() : text;
  }
  // An unchanged result opens no edit step and writes nothing.
  if (fittings == run_->FittingsAt(section_)) return;
  // The first key that changes the fittings begins the edit's one step.
  run_->FittingsEdit(true);
  run_->SetFittingsAt(section_, fittings);
}

// Choosing the same item keeps its values. A different item clears them, since they are indexed by
// the old item's parameters. A new fitting is appended with an empty count, shown as 1.
void TFormstycken::SetItem(int row, const calc::FittingItem& item) {
  QList<SectionFitting> fittings = run_->FittingsAt(section_);
  const int f = row - 1;
  if (f < fittings.size()) {
    if (fittings[f].key == QLatin1String(item.key)) return Refresh();
    fittings[f].key = QString::fromLatin1(item.key);
    fittings[f].values.clear();
  } else {
    fittings << SectionFitting{QString::fromLatin1(item.key), QString(), {}};
  }
  run_->SetFittingsAt(section_, fittings);
  Refresh();
  // The row is clamped to the grid's last row and the cursor moves to the count cell.
  FormstyckeGrid->SetCurrentCell(kCount, std::min(row, FormstyckeGrid->RowCount() - 1));
}

// The list deletes itself when closed. Each entry checks the binding again, because the run or its
// chosen section may change while the list is open.
void TFormstycken::ChooseItem(int row) {
  if (!run_ || section_ < 0) return;
  // A list under the cell, chosen from with the arrows and Enter; it does
  // not hold the window up while it is open.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("FormstyckeLista"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const calc::FittingItem* item : FittingItemsOf(run_->FittingSystem())) {
    QAction* action = menu->addAction(FittingName(host_, *item));
    connect(action, &QAction::triggered, this, [this, row, item] {
      RunGuarded(this, [&] {
        if (run_ && section_ >= 0) SetItem(row, *item);
      });
    });
  }
  const QRect cell = FormstyckeGrid->CellRect(kItem, row);
  menu->popup(FormstyckeGrid->viewport()->mapToGlobal(cell.bottomLeft()));
}

// The empty last row and the heading row delete nothing.
void TFormstycken::DeleteChosen() {
  if (!run_ || section_ < 0) return;
  QList<SectionFitting> fittings = run_->FittingsAt(section_);
  const int f = FormstyckeGrid->Row() - 1;
  if (f < 0 || f >= fittings.size()) return;
  fittings.removeAt(f);
  run_->SetFittingsAt(section_, fittings);
  Refresh();
}

// F4 or Alt+Down on the item column opens the list; Delete without modifiers removes the current
// fitting; Escape closes the dialog. Any other key goes on to the grid.
bool TFormstycken::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FormstyckeGrid && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool list = key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier));
    bool taken = true;
    RunGuarded(this, [&] {
      if (list && FormstyckeGrid->Col() == kItem)
        ChooseItem(FormstyckeGrid->Row());
      else if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier)
        DeleteChosen();
      else if (key->key() == Qt::Key_Escape)
        reject();
      else
        taken = false;
    });
    if (taken) return true;
  }
  return QDialog::eventFilter(watched, event);
}
