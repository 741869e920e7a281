/*
 * Runs a line-based test script against the program's main window. Run reads the lines and skips
 * blank ones and '#' comments, and Execute routes each line to an expectation, a setup command, a
 * query or a user action. Setup commands only fill fields of the RecordingPlatform, and some of
 * them must come before start. The first query or action starts the window if no start line did.
 * Actions send real mouse and key events through QTest, activating another window first through
 * Reach, and Settle drains events after each action. Queries come from a static table of names; an
 * expect line compares their text with the script's and counts passes and failures.
 */
#include "tools/driver.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMetaEnum>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "app/aboutbox.h"
#include "app/mainwindow.h"
#include "app/record/record.h"
#include "app/run/fitting_words.h"
#include "calc/fittings.h"
#include "tests/kit/recording_platform.h"

namespace {

// The page widgets that "tab" accepts, and whose "text" query gives the tab's caption rather than
// a widget text.
const QStringList kPages = {"Kanalber", "Effekt", "Kvs", "Rorber", "CO2TabSheet"};

QString Flag(bool value) { return value ? "true" : "false"; }

// Each colour with its number of curves, in the order it was first drawn.
QString CurvesOf(const QList<TPaintBox::Stroke>& strokes) {
  // Two parallel lists keep the first-seen order, which a hash would lose; counts[i] belongs to
  // colours[i]. For strokes coloured A, B, A the result is "A 2 B 1", with each colour written by
  // ColourName; no strokes give "none".
  QList<TColor> colours;
  QList<int> counts;
  for (const TPaintBox::Stroke& stroke : strokes) {
    const qsizetype at = colours.indexOf(stroke.colour);
    if (at < 0) {
      colours << stroke.colour;
      counts << 1;
    } else {
      ++counts[at];
    }
  }
  QStringList pairs;
  for (qsizetype i = 0; i < colours.size(); ++i) pairs << ColourName(colours[i]) + " " + QString::number(counts[i]);
  return pairs.isEmpty() ? QStringLiteral("none") : pairs.join(' ');
}

// The controls the driver names; inner parts (a combo box's edit line, a
// radio group's buttons, a grid's cell editor) count as their control.
bool IsControl(const QWidget* w) {
  // QAbstractButton covers push buttons, check boxes and radio buttons. FocusedName walks up to
  // the outermost match, so an inner part inside one of these types reports its enclosing control.
  return qobject_cast<const TEdit*>(w) || qobject_cast<const TComboBox*>(w) || qobject_cast<const TSpinEdit*>(w) ||
         qobject_cast<const TStringGrid*>(w) || qobject_cast<const TRadioGroup*>(w) ||
         qobject_cast<const QAbstractButton*>(w) || qobject_cast<const TPaintBox*>(w) ||
         qobject_cast<const TPageControl*>(w);
}

}  // namespace

// The platform exists from construction so setup lines can fill it before start builds the window
// that is given it.
Driver::Driver(QTextStream& out) : out_(out), platform_(std::make_unique<RecordingPlatform>()) {}

Driver::~Driver() = default;

// Returns 0 when every expectation passed, 1 when any failed, and 2 when a line could not be
// carried out; a line error stops the script there, but the summary is still written. lineNo_
// counts every line read, blank and comment lines included, so messages point at the script's own
// lines.
int Driver::Run(QTextStream& in) {
  int status = 0;
  while (!in.atEnd()) {
    QString line = in.readLine();
    ++lineNo_;
    while (line.endsWith('\r')) line.chop(1);
    // Only a '#' in the very first column marks a comment; an indented '#' is read as a command.
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    try {
      Execute(line);
    } catch (const LineError& error) {
      out_ << "ERROR line " << lineNo_ << ": " << error.message << " (" << line << ")\n";
      status = 2;
      break;
    }
    // Flushing after each line puts that line's output on the stream before the next line runs.
    out_.flush();
  }
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  out_.flush();
  if (status == 0 && failed_ > 0) status = 1;
  return status;
}

// Takes exactly count words separated by single blanks; two blanks in a row give an empty word and
// throw. With tail, the text after the last word, with trailing blanks dropped and possibly empty,
// goes to *tail; without it, any text left over is an error. Trace "Grid 2 3" (size 8) with count
// 3: words end at 4, 6 and 8, so at becomes 9, past the end, and no words remain; with count 2, at
// is 7 and "too many words" is thrown.
QStringList Driver::Words(const QString& text, int count, QString* tail) {
  QStringList words;
  qsizetype at = 0;
  for (int i = 0; i < count; ++i) {
    // at past the end means the previous word already used up the text.
    if (at > text.size()) throw LineError{"too few words"};
    const qsizetype blank = text.indexOf(' ', at);
    const qsizetype end = blank < 0 ? text.size() : blank;
    if (end == at) throw LineError{"empty word"};
    words << text.mid(at, end - at);
    at = end + 1;
  }
  if (tail) {
    QString rest = at <= text.size() ? text.mid(at) : QString();
    while (rest.endsWith(' ')) rest.chop(1);
    *tail = rest;
  } else if (at <= text.size()) {
    throw LineError{"too many words"};
  }
  return words;
}

int Driver::Number(const QString& word) {
  bool ok = false;
  const int value = word.toInt(&ok);
  // Anything toInt cannot read as a base-10 int throws, naming the word.
  if (!ok) throw LineError{"not a number: " + word};
  return value;
}

// Line breaks and tabs are shown as escapes so each result stays on one output line and can be
// matched by a one-line expectation.
QString Driver::Escape(QString text) {
  text.replace("\r", "\\r");
  text.replace("\n", "\\n");
  text.replace("\t", "\\t");
  return text;
}

// The first word picks the command. expect is handled first, then setup words, then query names,
// whose result is printed; everything else goes to Act, which throws on an unknown command.
void Driver::Execute(const QString& line) {
  const int blank = line.indexOf(' ');
  const QString command = blank < 0 ? line : line.left(blank);
  const QString rest = blank < 0 ? QString() : line.mid(blank + 1);

  if (command == "expect") {
    QString query;
    QString expected;
    // The split is at the first " = ", so a query cannot hold " = " but the expected text can.
    // "expect Q =" with nothing after it expects an empty result.
    const int eq = rest.indexOf(" = ");
    if (eq >= 0) {
      query = rest.left(eq);
      expected = rest.mid(eq + 3);
    } else if (rest.endsWith(" =")) {
      query = rest.left(rest.size() - 2);
    } else {
      throw LineError{"expect needs ' = '"};
    }
    while (expected.endsWith(' ')) expected.chop(1);
    // The program's version is written once, in the build; a scenario names
    // it by ${PLUVIK_VERSION}.
    expected.replace(QStringLiteral("${PLUVIK_VERSION}"), QStringLiteral(PLUVIK_VERSION));
    const QString actual = Query(query);
    // Trailing blanks are ignored on both sides of the comparison, but a FAIL line shows the
    // actual text unchanged.
    QString compared = actual;
    while (compared.endsWith(' ')) compared.chop(1);
    if (compared == expected) {
      ++passed_;
      out_ << "ok\n";
    } else {
      ++failed_;
      out_ << "FAIL line " << lineNo_ << ": " << query << ": expected '" << expected << "', got '" << actual << "'\n";
    }
    return;
  }
  if (SetUp(command, rest)) return;
  if (Queries().contains(command)) {
    out_ << Query(line) << "\n";
    return;
  }
  Act(command, rest);
}

// Returns true when the line was a setup command. palette, separator, screen and programdir are
// refused once form_ exists; the others only store a value in the platform, which uses it at the
// next matching dialog or call, so they may come at any time.
bool Driver::SetUp(const QString& command, const QString& rest) {
  if (command == "palette") {
    if (form_) throw LineError{"palette must come before start"};
    if (rest != "dark") throw LineError{"palette is dark"};
    // A dark Fusion palette, as a dark desktop theme gives the program.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(DarkDesktopPalette());
    return true;
  }
  if (command == "separator" || command == "screen" || command == "programdir") {
    if (form_) throw LineError{command + " must come before start"};
    if (command == "separator") {
      if (rest != "." && rest != ",") throw LineError{"separator is . or ,"};
      // The check above leaves rest as exactly "." or ",", so front() is that character.
      platform_->separator = rest.front();
    } else if (command == "screen") {
      const QStringList w = Words(rest, 2);
      platform_->screen = QSize(Number(w[0]), Number(w[1]));
    } else {
      if (rest.isEmpty()) throw LineError{"programdir needs a folder"};
      platform_->programDir = rest;
    }
    return true;
  }
  if (command == "about") {
    // An about line with nothing after it leaves aboutLanguage empty, which makes the next about
    // box clear its language box.
    platform_->aboutLanguageSet = true;
    platform_->aboutLanguage = rest;
    while (platform_->aboutLanguage.endsWith(' ')) platform_->aboutLanguage.chop(1);
    return true;
  }
  if (command == "aboutmanual") {
    platform_->aboutManual = true;
    return true;
  }
  if (command == "savefile") {
    // An empty savefile value makes the next save dialog count as cancelled.
    platform_->saveFile = rest;
    return true;
  }
  if (command == "openfile") {
    platform_->openFile = rest;
    return true;
  }
  if (command == "answer") {
    platform_->answer = rest;
    return true;
  }
  if (command == "clock") {
    // Only a Qt::ISODate date and time is accepted; anything that does not parse is a line error.
    const QDateTime at = QDateTime::fromString(rest, Qt::ISODate);
    if (!at.isValid()) throw LineError{"clock needs a date and time as 2026-12-10T14:30:00"};
    platform_->now = at;
    return true;
  }
  if (command == "documents") {
    platform_->documents = rest;
    return true;
  }
  if (command == "start") {
    if (form_) throw LineError{"started already"};
    Start();
    return true;
  }
  return false;
}

void Driver::Start() {
  // The about box is parented to the main window and attached to it before show, so the window can
  // open it.
  form_ = std::make_unique<TForm1>(*platform_);
  // The about box belongs to the main window, as in the program.
  about_ = std::make_unique<TAboutBox>(*platform_, form_.get());
  form_->AttachAboutBox(about_.get());
  form_->show();
  form_->activateWindow();
  // Activation is waited for up to 2 s; if it does not come, the window is made active by force so
  // focus and key events still reach it.
  if (!QTest::qWaitForWindowActive(form_.get(), 2000)) QApplication::setActiveWindow(form_.get());
  Settle();
}

// Windows that are not visible are left alone. The control is returned unchanged so a call can be
// wrapped around it.
QWidget* Driver::Reach(QWidget* control) {
  // A click or a focus step into another window of the program activates
  // that window first, as on a desktop.
  QWidget* window = control->window();
  if (window->isVisible() && QApplication::activeWindow() != window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
    Settle();
  }
  return control;
}

void Driver::Settle() {
  // Each pass delivers events posted while the previous pass was being handled, up to three rounds
  // deep.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// "Form1" and "AboutBox" name the windows themselves. Otherwise the main window is searched before
// the about box, so a name found in both resolves to the main window's widget. Both windows must
// exist; Query and Act start them first.
QWidget* Driver::Control(const QString& name) const {
  if (name == "Form1") return form_.get();
  if (name == "AboutBox") return about_.get();
  if (QWidget* w = form_->findChild<QWidget*>(name)) return w;
  if (QWidget* w = about_->findChild<QWidget*>(name)) return w;
  throw LineError{"unknown control " + name};
}

template <typename T>
T* Driver::ControlAs(const QString& name) const {
  // Throws both when the name is unknown (through Control) and when the control is of another
  // type.
  if (auto* control = qobject_cast<T*>(Control(name))) return control;
  throw LineError{name + " is not that kind of control"};
}

QString Driver::Zeta(const QString& rest) const {
  // KEY name=value ...: SI units, '.' as the decimal point, a choice by its
  // name; ζ on the fitting's reference velocity with 6 decimals.
  const QStringList words = rest.split(' ', Qt::SkipEmptyParts);
  // The first word is the fitting's key; each following name=value word overrides one of the
  // item's defaults, and a later word for the same name overwrites an earlier one.
  if (words.isEmpty()) throw LineError{"zeta needs a fitting's key"};
  const calc::FittingItem* item = calc::FindFitting(words[0].toStdString());
  if (!item) throw LineError{"unknown fitting " + words[0]};
  std::vector<std::optional<double>> values = calc::FittingDefaults(*item);
  for (const QString& word : words.mid(1)) {
    const int eq = word.indexOf('=');
    if (eq < 0) throw LineError{"zeta takes name=value, not " + word};
    const QString name = word.left(eq);
    const QString value = word.mid(eq + 1);
    const int index = calc::FittingParameterIndex(*item, name.toStdString());
    if (index < 0) throw LineError{words[0] + " takes no " + name};
    const calc::FittingParameter& parameter = item->parameters[static_cast<std::size_t>(index)];
    if (!parameter.choices.empty()) {
      int choice = -1;
      // choice stays -1 for a value that is not among the choices and is passed on as is, so the
      // calculation gives the refusal.
      for (std::size_t c = 0; c < parameter.choices.size(); ++c)
        if (value == QLatin1String(parameter.choices[c])) choice = static_cast<int>(c);
      // A choice the item does not offer is the item's own refusal.
      values[static_cast<std::size_t>(index)] = choice;
      continue;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) throw LineError{name + " is no number: " + value};
    values[static_cast<std::size_t>(index)] = number;
  }
  const calc::FittingZeta zeta = calc::FittingOnReference(*item, values);
  // The refusal is turned into the window's own refusal text; otherwise ζ is printed with 6
  // decimals, e.g. 0.5 as "0.500000".
  if (!zeta.zeta) return "refused: " + FittingRefusalText(*form_, zeta.refusal);
  return QString::number(*zeta.zeta, 'f', 6);
}

// Walks up from the focused widget to the nearest control, then on to the outermost control in an
// unbroken chain of controls. If no ancestor is a control, the focused widget's own object name is
// given, and "none" is given when nothing has focus.
QString Driver::FocusedName() const {
  QWidget* w = QApplication::focusWidget();
  while (w && !IsControl(w)) w = w->parentWidget();
  if (!w) return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none";
  while (w->parentWidget() && IsControl(w->parentWidget())) w = w->parentWidget();
  return w->objectName();
}

QString Driver::Query(const QString& query) {
  // Any query starts the window if needed; the first word picks the entry and the rest of the line
  // is passed to it.
  if (!form_) Start();
  const int blank = query.indexOf(' ');
  const QString what = blank < 0 ? query : query.left(blank);
  const QString rest = blank < 0 ? QString() : query.mid(blank + 1);
  const auto found = Queries().constFind(what);
  if (found == Queries().constEnd()) throw LineError{"unknown query " + what};
  return (*found)(*this, rest);
}

const QHash<QString, Driver::QueryFunction>& Driver::Queries() {
  // Each query by its name: what it prints for the rest of its line.
  static const QHash<QString, QueryFunction> queries{
      {"focused", [](Driver& d, const QString&) { return d.FocusedName(); }},
      {"zeta", [](Driver& d, const QString& rest) { return d.Zeta(rest); }},
      {"clipboard", [](Driver& d, const QString&) { return Escape(d.platform_->clipboard); }},
      {"clipboardhtml", [](Driver& d, const QString&) { return Escape(d.platform_->clipboardHtml); }},
      {"exists", [](Driver&, const QString& rest) { return Flag(QFileInfo::exists(rest)); }},
      {"fileline",
       [](Driver&, const QString& rest) {
         // Line N of a text file written by the program, as UTF-8; a byte
         // order mark prints as \ufeff.
         QString path;
         // The first word is the 1-based line number and the rest of the line is the path, which
         // may contain blanks.
         const QStringList w = Words(rest, 1, &path);
         QFile file(path);
         if (!file.open(QIODevice::ReadOnly)) throw LineError{"cannot read " + path};
         QByteArray bytes = file.readAll();
         const bool marked = bytes.startsWith("\xEF\xBB\xBF");
         if (marked) bytes.remove(0, 3);
         // The split is on '\n' alone, so the '\r' of a CRLF file stays at the end of each line
         // and is shown as \r. A file that ends in a newline has an empty last line.
         const QStringList lines = QString::fromUtf8(bytes).split('\n');
         const int n = Number(w[0]);
         if (n < 1 || n > lines.size()) throw LineError{"no line " + w[0] + " in " + path};
         return (marked && n == 1 ? QStringLiteral("\\ufeff") : QString()) + Escape(lines[n - 1]);
       }},
      {"clipboardline",
       [](Driver& d, const QString& rest) {
         const QStringList lines = d.platform_->clipboard.split('\n');
         const int n = Number(rest);
         if (n < 1 || n > lines.size()) throw LineError{"no clipboard line " + rest};
         return Escape(lines[n - 1]);
       }},
      {"messages",
       [](Driver& d, const QString&) {
         // Reading the log empties it, so each entry is reported once; entries are joined by " |
         // ".
         const QStringList messages = d.platform_->TakeMessages();
         return messages.isEmpty() ? QStringLiteral("none") : Escape(messages.join(" | "));
       }},
      {"size",
       [](Driver& d, const QString&) {
         const QSize outer = d.form_->OuterSize();
         return QString("%1 %2").arg(outer.width()).arg(outer.height());
       }},
      {"pos",
       [](Driver& d, const QString&) {
         return QString("%1 %2").arg(d.form_->OuterPos().x()).arg(d.form_->OuterPos().y());
       }},
      {"var",
       [](Driver& d, const QString& rest) {
         const auto value = d.form_->VarText(rest);
         if (!value) throw LineError{"unknown value " + rest};
         return Escape(*value);
       }},
      {"curves", [](Driver& d, const QString& rest) { return CurvesOf(d.ControlAs<TPaintBox>(rest)->Strokes()); }},
      {"curve",
       [](Driver& d, const QString& rest) {
         const QStringList w = Words(rest, 2);
         const QList<TPaintBox::Stroke>& strokes = d.ControlAs<TPaintBox>(w[0])->Strokes();
         // k counts the curves from 1 in drawing order; the answer is the colour name followed by
         // each point as x,y.
         const int k = Number(w[1]);
         if (k < 1 || k > strokes.size()) throw LineError{"no curve " + w[1]};
         const TPaintBox::Stroke& stroke = strokes[k - 1];
         QStringList parts{ColourName(stroke.colour)};
         for (const QPoint& p : stroke.points) parts << QString("%1,%2").arg(p.x()).arg(p.y());
         return parts.join(' ');
       }},
      {"sharp", [](Driver& d, const QString& rest) { return d.Sharp(rest); }},
      {"accessiblecell",
       [](Driver& d, const QString& rest) {
         // What a screen reader hears for a data cell (row 1 is the first row
         // under the headings).
         const QStringList w = Words(rest, 3);
         // w[1] is the column and w[2] the row; the table interface counts data rows from 0 under
         // the headings, hence the minus one. Any missing interface or cell is reported as no
         // cell.
         QAccessibleInterface* face = QAccessible::queryAccessibleInterface(d.ControlAs<TStringGrid>(w[0]));
         QAccessibleTableInterface* table = face ? face->tableInterface() : nullptr;
         QAccessibleInterface* cell = table ? table->cellAt(Number(w[2]) - 1, Number(w[1])) : nullptr;
         if (!cell) throw LineError{"no cell " + w[1] + " " + w[2]};
         return Escape(cell->text(QAccessible::Name));
       }},
      {"cell",
       [](Driver& d, const QString& rest) {
         const QStringList w = Words(rest, 3);
         return Escape(d.ControlAs<TStringGrid>(w[0])->Cell(Number(w[1]), Number(w[2])));
       }},
      {"cellcolour",
       [](Driver& d, const QString& rest) {
         const QStringList w = Words(rest, 3);
         return d.ControlAs<TStringGrid>(w[0])->CellColours(Number(w[1]), Number(w[2]));
       }},
      {"colwidth",
       [](Driver& d, const QString& rest) {
         const QStringList w = Words(rest, 2);
         return QString::number(d.ControlAs<TStringGrid>(w[0])->ColWidth(Number(w[1])));
       }},
      {"rows",
       [](Driver& d, const QString& rest) { return QString::number(d.ControlAs<TStringGrid>(rest)->RowCount()); }},
      {"toprow",
       [](Driver& d, const QString& rest) { return QString::number(d.ControlAs<TStringGrid>(rest)->TopRow()); }},
      {"current",
       [](Driver& d, const QString& rest) {
         const auto* grid = d.ControlAs<TStringGrid>(rest);
         return QString("%1 %2").arg(grid->Col()).arg(grid->Row());
       }},
      {"text", [](Driver& d, const QString& rest) { return d.TextOf(rest); }},
      {"label",
       [](Driver& d, const QString& rest) {
         if (auto* e = qobject_cast<TEdit*>(d.Control(rest))) return Escape(e->LabelCaption());
         throw LineError{rest + " has no attached label"};
       }},
      {"hint", [](Driver& d, const QString& rest) { return Escape(Hint(d.Control(rest))); }},
      {"colour", [](Driver& d, const QString& rest) { return ColourName(Background(d.Control(rest))); }},
      {"readonly",
       [](Driver& d, const QString& rest) {
         QWidget* control = d.Control(rest);
         if (auto* e = qobject_cast<QLineEdit*>(control)) return Flag(e->isReadOnly());
         // A combo box without an edit line counts as not read-only, as does any control kind not
         // listed.
         if (auto* c = qobject_cast<QComboBox*>(control)) return Flag(c->lineEdit() && c->lineEdit()->isReadOnly());
         if (auto* s = qobject_cast<QAbstractSpinBox*>(control)) return Flag(s->isReadOnly());
         return Flag(false);
       }},
      {"accessible",
       [](Driver& d, const QString& rest) {
         // The role and name a screen reader is given for the control.
         QAccessibleInterface* face = QAccessible::queryAccessibleInterface(d.Control(rest));
         if (!face) return QStringLiteral("none");
         // The role is printed by its enum name, or "?" when the value has no name, followed by
         // '|' and the accessible name.
         const char* role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(face->role());
         return Escape(QString::fromLatin1(role ? role : "?") + '|' + face->text(QAccessible::Name));
       }},
      {"description",
       [](Driver& d, const QString& rest) {
         QAccessibleInterface* face = QAccessible::queryAccessibleInterface(d.Control(rest));
         return face ? Escape(face->text(QAccessible::Description)) : QStringLiteral("none");
       }},
      {"enabled", [](Driver& d, const QString& rest) { return Flag(d.Control(rest)->isEnabled()); }},
      {"visible",
       [](Driver& d, const QString& rest) {
         QWidget* control = d.Control(rest);
         // The main window reports whether it is actually shown. Any other control reports only
         // that it was not hidden itself, so a control on a page that is not shown still gives
         // true.
         return Flag(control == d.form_.get() ? control->isVisible() : !control->isHidden());
       }},
      {"checked",
       [](Driver& d, const QString& rest) {
         if (auto* b = qobject_cast<QAbstractButton*>(d.Control(rest))) return Flag(b->isChecked());
         throw LineError{rest + " cannot be checked"};
       }},
      {"index",
       [](Driver& d, const QString& rest) {
         QWidget* control = d.Control(rest);
         // A page control gives the index of its active page.
         if (auto* c = qobject_cast<TComboBox*>(control)) return QString::number(c->ItemIndex());
         if (auto* g = qobject_cast<TRadioGroup*>(control)) return QString::number(g->ItemIndex());
         if (auto* t = qobject_cast<TPageControl*>(control)) return QString::number(t->IndexOf(t->ActivePage()));
         throw LineError{rest + " has no items"};
       }},
      {"items",
       [](Driver& d, const QString& rest) {
         QWidget* control = d.Control(rest);
         if (auto* c = qobject_cast<TComboBox*>(control)) return Escape(c->Items().join('|'));
         if (auto* g = qobject_cast<TRadioGroup*>(control)) return Escape(g->Items().join('|'));
         throw LineError{rest + " has no items"};
       }},
      {"dropdown",
       [](Driver& d, const QString& rest) {
         if (auto* c = qobject_cast<TComboBox*>(d.Control(rest))) return Flag(c->DropDown());
         throw LineError{rest + " is not a combo box"};
       }},
  };
  return queries;
}

// Windows give their title and the named pages their tab caption. The casts go from the most
// specific kind to the most general, and anything else falls back to its window title.
QString Driver::TextOf(const QString& name) {
  QWidget* control = Control(name);
  if (control == form_.get() || control == about_.get()) return Escape(control->windowTitle());
  if (kPages.contains(name)) return Escape(form_->PageControl1->Caption(form_->PageControl1->IndexOf(control)));
  if (auto* e = qobject_cast<QLineEdit*>(control)) return Escape(e->text());
  if (auto* c = qobject_cast<QComboBox*>(control)) return Escape(c->currentText());
  if (auto* s = qobject_cast<TSpinEdit*>(control)) return Escape(s->Text());
  if (auto* l = qobject_cast<QLabel*>(control)) return Escape(l->text());
  if (auto* b = qobject_cast<QAbstractButton*>(control)) return Escape(b->text());
  if (auto* g = qobject_cast<QGroupBox*>(control)) return Escape(g->title());
  return Escape(control->windowTitle());
}

// The picture must have a device pixel ratio of at least 2 and at least one 2 x 2 block whose
// pixels are not all equal; a 1x image scaled to 2x has uniform blocks and gives false. An odd
// last row or column is not checked.
QString Driver::Sharp(const QString& name) {
  // A picture drawn at a device pixel ratio of 2 or more, not a 1x image
  // blown up: some aligned 2 x 2 block of its pixels differs within itself.
  // The chart's canvas or a label's picture.
  QWidget* control = Control(name);
  QImage image;
  if (auto* box = qobject_cast<TPaintBox*>(control))
    image = box->Image();
  else if (auto* label = qobject_cast<QLabel*>(control))
    image = label->pixmap().toImage();
  else
    throw LineError{name + " shows no picture"};
  if (image.devicePixelRatio() < 2.0) return "false";
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb corner = image.pixel(x, y);
      if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner || image.pixel(x + 1, y + 1) != corner)
        return "true";
    }
  return "false";
}

void Driver::ClickButton(QWidget* widget) {
  // Other widgets are clicked at their centre.
  QPoint at = widget->rect().center();
  // A check box or radio button reacts where its box and caption are.
  if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(box);
    at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
  } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    at = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).center();
  }
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QWindow* Driver::KeyWindow() const {
  // Keys reach the program as the system delivers them: to the window that
  // has the keyboard focus, which hands them to its focused control.
  if (QWindow* focused = QGuiApplication::focusWindow()) return focused;
  // Without a focused window the main window gets the keys; winId makes sure its native window
  // exists so windowHandle is not null.
  form_->winId();
  return form_->windowHandle();
}

void Driver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Return and Space carry their text as the system sends them, for widgets that react to the
  // event's text; the other keys carry none.
  const QString text = key == Qt::Key_Return ? "\r" : key == Qt::Key_Space ? " " : QString();
  QTest::sendKeyEvent(QTest::Click, KeyWindow(), key, text, modifiers);
}

void Driver::TypeText(const QString& text) {
  for (const QChar c : text) {
    const char latin = c.toLatin1();
    // Printable ASCII goes through keyClick, which picks the key for the character. Anything else,
    // such as a non-ASCII letter or a tab, is sent as an unknown key with the character as its
    // text, so edits still insert it.
    if (c.unicode() < 128 && latin >= ' ')
      QTest::keyClick(KeyWindow(), latin);
    else
      QTest::sendKeyEvent(QTest::Click, KeyWindow(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void Driver::PressKey(const QString& keyName) {
  static const QMap<QString, Qt::Key> keys = {{"Enter", Qt::Key_Return},
                                              {"F1", Qt::Key_F1},
                                              {"F4", Qt::Key_F4},
                                              {"F6", Qt::Key_F6},
                                              {"Tab", Qt::Key_Tab},
                                              {"Escape", Qt::Key_Escape},
                                              {"Up", Qt::Key_Up},
                                              {"Down", Qt::Key_Down},
                                              {"Left", Qt::Key_Left},
                                              {"Right", Qt::Key_Right},
                                              {"Home", Qt::Key_Home},
                                              {"End", Qt::Key_End},
                                              {"Backspace", Qt::Key_Backspace},
                                              {"Delete", Qt::Key_Delete},
                                              {"Space", Qt::Key_Space},
                                              {"PageUp", Qt::Key_PageUp},
                                              {"PageDown", Qt::Key_PageDown}};
  Qt::KeyboardModifiers modifiers;
  QString name = keyName;
  // Modifier prefixes may come in any order and combine, e.g. "Ctrl+Shift+Tab" gives Control and
  // Shift on Tab, which then becomes Backtab.
  for (;;) {
    if (name.startsWith("Shift+")) {
      modifiers |= Qt::ShiftModifier;
      name = name.mid(6);
    } else if (name.startsWith("Ctrl+")) {
      modifiers |= Qt::ControlModifier;
      name = name.mid(5);
    } else if (name.startsWith("Alt+")) {
      modifiers |= Qt::AltModifier;
      name = name.mid(4);
    } else {
      break;
    }
  }
  // A letter, as in Ctrl+C.
  if (name.size() == 1 && name.front().isLetter() && name.front().unicode() < 128) {
    // Key_A to Key_Z are consecutive, so the offset from 'A' picks the key. With Ctrl the event
    // has no text and is taken as a shortcut; otherwise the text is the lowercase letter, even
    // with Shift.
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (name.front().toUpper().unicode() - 'A'));
    const QString text = modifiers.testFlag(Qt::ControlModifier) ? QString() : name.toLower();
    QTest::sendKeyEvent(QTest::Click, KeyWindow(), key, text, modifiers);
    return;
  }
  if (!keys.contains(name)) throw LineError{"unknown key " + keyName};
  Qt::Key key = keys.value(name);
  if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier)) key = Qt::Key_Backtab;
  Key(key, modifiers);
}

void Driver::DropFile(const QString& path) {
  // A file dragged from a file manager and dropped in the middle of the
  // window: the drag enters, moves and drops, as Qt delivers them.
  QMimeData data;
  // The drop carries the file's absolute path as a local-file URL and lands at the centre of the
  // main window.
  data.setUrls({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
  const QPointF at = QRectF(form_->rect()).center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.get(), &enter);
  // When the window refuses the drag on entry, no move or drop follows, as with a real drag.
  if (!enter.isAccepted()) return;
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.get(), &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.get(), &drop);
  Settle();
}

void Driver::Act(const QString& command, const QString& rest) {
  // Any action starts the window if needed. Every branch either throws or ends with Settle below.
  if (!form_) Start();
  if (command == "tab") {
    if (!kPages.contains(rest)) throw LineError{"unknown page " + rest};
    TPageControl* pages = form_->PageControl1;
    const int index = pages->IndexOf(Control(rest));
    // The page is selected by clicking its tab, so the program sees the same events as with a real
    // click.
    QTest::mouseClick(pages, Qt::LeftButton, Qt::NoModifier, pages->TabRect(index).center());
  } else if (command == "focus") {
    QWidget* w = Reach(Control(rest));
    w->setFocus(Qt::TabFocusReason);
  } else if (command == "drop") {
    DropFile(rest);
  } else if (command == "type") {
    QString text;
    // The first word names the control and the rest of the line is the text, which may be empty or
    // contain blanks.
    const QStringList w = Words(rest, 1, &text);
    QWidget* control = Reach(Control(w[0]));
    QWidget* target = control;
    if (auto* c = qobject_cast<QComboBox*>(control)) target = c->lineEdit();
    if (auto* s = qobject_cast<TSpinEdit*>(control)) target = s->findChild<QLineEdit*>();
    if (!qobject_cast<QLineEdit*>(target)) throw LineError{w[0] + " takes no typing"};
    control->setFocus(Qt::MouseFocusReason);
    Settle();
    // Ctrl+A selects the current text so the typing replaces it; empty text deletes the selection,
    // which clears the field.
    Key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      Key(Qt::Key_Delete);
    else
      TypeText(text);
  } else if (command == "click") {
    ClickButton(Reach(Control(rest)));
  } else if (command == "dblclick") {
    QWidget* w = Reach(Control(rest));
    if (auto* c = qobject_cast<QComboBox*>(w)) w = c->lineEdit();
    // A combo box is double-clicked in its edit line, where the user's clicks land.
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  } else if (command == "choose") {
    const QStringList w = Words(rest, 2);
    QWidget* control = Reach(Control(w[0]));
    const int index = Number(w[1]);
    if (auto* group = qobject_cast<TRadioGroup*>(control)) {
      // For a radio group the index goes to Button, and a missing button is a line error.
      QRadioButton* button = group->Button(index);
      if (!button) throw LineError{"no item " + w[1]};
      ClickButton(button);
    } else if (auto* combo = qobject_cast<TComboBox*>(control)) {
      if (index < 0 || index >= combo->count()) throw LineError{"no item " + w[1]};
      combo->setFocus(Qt::MouseFocusReason);
      // The item is clicked in the open list, as the user would; a combo box that shows no list is
      // a line error.
      combo->showPopup();
      Settle();
      QAbstractItemView* view = combo->view();
      if (!combo->DropDown() || !view->isVisible()) throw LineError{w[0] + " offers no list"};
      const QModelIndex item = view->model()->index(index, combo->modelColumn());
      view->scrollTo(item);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(item).center());
    } else {
      throw LineError{w[0] + " has no items"};
    }
  } else if (command == "spin") {
    const QStringList w = Words(rest, 2);
    auto* spin = ControlAs<TSpinEdit>(w[0]);
    Reach(spin);
    spin->setFocus(Qt::MouseFocusReason);
    Settle();
    // The count is typed into the spin box's text, replacing what was there, like a user typing a
    // value.
    Key(Qt::Key_A, Qt::ControlModifier);
    TypeText(w[1]);
  } else if (command == "select" || command == "typecell") {
    QString text;
    const QStringList w = command == "select" ? Words(rest, 3) : Words(rest, 3, &text);
    auto* grid = ControlAs<TStringGrid>(w[0]);
    Reach(grid);
    const int col = Number(w[1]);
    const int row = Number(w[2]);
    if (col < 0 || col >= grid->ColCount() || row < 0 || row >= grid->RowCount())
      throw LineError{"no cell " + w[1] + " " + w[2]};
    grid->setFocus(Qt::MouseFocusReason);
    // Row 0 is the heading row: its column heading is clicked. Data rows are model rows counted
    // from 0, hence row - 1.
    if (row == 0) {
      QHeaderView* header = grid->horizontalHeader();
      QTest::mouseClick(
          header->viewport(), Qt::LeftButton, Qt::NoModifier,
          QPoint(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2));
    } else {
      const QModelIndex index = grid->model()->index(row - 1, col);
      grid->scrollTo(index);
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
    }
    if (command == "typecell") {
      // typecell types into the cell just selected; the text may be empty.
      Settle();
      TypeText(text);
    }
  } else if (command == "key") {
    PressKey(rest);
  } else if (command == "resize") {
    const QStringList w = Words(rest, 2);
    form_->SetOuterSize(Number(w[0]), Number(w[1]));
  } else if (command == "recordshot") {
    // The first page of the active tab's record, as the PDF holds it.
    if (rest.isEmpty()) throw LineError{"recordshot needs a file"};
    Settle();
    // 100 is passed to RecordPicture as it stands; the PNG is saved to the file named by the rest
    // of the line.
    if (!RecordPicture(form_->ActiveRecord(), 100).save(rest, "PNG")) throw LineError{"cannot write " + rest};
  } else if (command == "windowshot") {
    // Another window of the program, the run window: WINDOW FILE.
    QString file;
    // The first word names any control of the window to capture; the rest of the line is the file.
    const QStringList w = Words(rest, 1, &file);
    if (file.isEmpty()) throw LineError{"windowshot needs a window and a file"};
    Settle();
    if (!Control(w[0])->window()->grab().save(file, "PNG")) throw LineError{"cannot write " + file};
  } else if (command == "close") {
    // The main window closed as the window manager's close button does; a
    // run window's unsaved changes ask first (`answer`).
    form_->close();
  } else if (command == "shot") {
    if (rest.isEmpty()) throw LineError{"shot needs a file"};
    Settle();
    if (!form_->grab().save(rest, "PNG")) throw LineError{"cannot write " + rest};
  } else {
    throw LineError{"unknown command " + command};
  }
  // Every action ends with pending events handled, so the next query sees its effects.
  Settle();
}
