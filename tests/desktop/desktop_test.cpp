// The program as a user meets it on a real X11 desktop: the xcb platform, the
// real message boxes and the about box's own modal loop, a window manager that
// draws a frame and moves the focus, and real key presses and clicks sent to
// the X server with xdotool. Run under Xvfb with openbox (run_on_x11.sh).
//
// Each modal box is answered from inside its own loop by BoxAnswerer, which
// records what it saw and presses Return on it, as a user would.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/aboutbox.h"
#include "app/mainwindow.h"
#include "app/qt_platform.h"
#include "app/run/circuit_window.h"
#include "app/run/duct_run_window.h"
#include "app/run/fitting_window.h"
#include "app/widgets/combobox.h"

namespace {

// Runs a program of the X tool set and returns what it printed.
QString Tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(10000)) qWarning("%s did not finish", qPrintable(program));
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Real input through the X server; the program then takes it in.
void Xdo(const QStringList& arguments) {
  Tool("xdotool", arguments);
  QTest::qWait(120);
}

// A real click in the middle of a control.
void ClickOn(QWidget* widget, QPoint at = {}) {
  const QPoint global = widget->mapToGlobal(at.isNull() ? widget->rect().center() : at);
  Xdo({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

// The answer to a file dialog: the file name typed over the proposed one,
// and Return.
std::function<void(QWidget*)> FileNameAnswer(const QString& path) {
  return [path](QWidget*) {
    Xdo({"key", "ctrl+a"});
    Xdo({"type", "--delay", "10", path});
    Xdo({"key", "Return"});
  };
}

// A real click on a page's tab.
void ClickTab(TForm1& form, QWidget* page) {
  TPageControl* pages = form.PageControl1;
  ClickOn(pages, pages->TabRect(pages->IndexOf(page)).center());
}

// Replaces the text of the focused field, key by key.
void TypeInto(QWidget* field, const QString& text) {
  ClickOn(field);
  Xdo({"key", "ctrl+a"});
  // xdotool would take a text that starts with "-" for an option.
  QString rest = text;
  if (rest.startsWith('-')) {
    Xdo({"key", "minus"});
    rest.remove(0, 1);
  }
  Xdo({"type", "--delay", "20", rest});
}

// The window's client area as the X server has it.
QSize ClientSize(const QWidget* window) {
  const QString info = Tool("xwininfo", {"-id", QString::number(window->winId())});
  const auto width = QRegularExpression(R"(Width: (\d+))").match(info);
  const auto height = QRegularExpression(R"(Height: (\d+))").match(info);
  return {width.captured(1).toInt(), height.captured(1).toInt()};
}

// The frame the window manager draws: left, right, top, bottom.
QMargins FrameExtents(const QWidget* window) {
  const QString text = Tool("xprop", {"-id", QString::number(window->winId()), "_NET_FRAME_EXTENTS"});
  const auto m = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(text);
  if (!m.hasMatch()) return {};
  return {m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt()};
}

QSize OuterSize(const QWidget* window) {
  const QMargins frame = FrameExtents(window);
  return ClientSize(window) + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

// The managed windows from bottom to top.
QList<qulonglong> Stacking() {
  const QString text = Tool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  QList<qulonglong> ids;
  for (const auto& m : QRegularExpression(R"(0x[0-9a-f]+)").globalMatch(text))
    ids << m.captured().toULongLong(nullptr, 16);
  return ids;
}

// Counts the times a window loses the activation.
struct Deactivations : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowDeactivate) ++count;
    return false;
  }
};

bool Above(const QWidget* upper, const QWidget* lower) {
  const QList<qulonglong> ids = Stacking();
  const qsizetype u = ids.indexOf(upper->winId());
  const qsizetype l = ids.indexOf(lower->winId());
  return u >= 0 && l >= 0 && u > l;
}

// Answers every modal box from inside its loop: records it, then acts on it
// with real input (by default, Return).
class BoxAnswerer : public QObject {
 public:
  struct Box {
    QString kind;  // "message box", "error box" or the dialog's class name
    QString text;  // a message box's text
    bool aboveMain = false;
  };

  explicit BoxAnswerer(const QWidget*& main) : main_(main) {
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start(30);
  }

  std::function<void(QWidget* box)> answer = [](QWidget*) { Xdo({"key", "Return"}); };
  QList<Box> seen;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == answering_ || !modal->isVisible() || !modal->isActiveWindow()) return;
    answering_ = modal;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      connect(
          dialog, &QDialog::finished, this, [this] { answering_ = nullptr; }, Qt::SingleShotConnection);
    Box box;
    box.kind = QString::fromLatin1(modal->metaObject()->className());
    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
      box.kind = message->icon() == QMessageBox::Critical ? "error box" : "message box";
      box.text = message->text();
    }
    // The window manager lists a new window a moment after mapping it.
    box.aboveMain = QTest::qWaitFor([&] { return Above(modal, main_); }, 2000);
    QTest::qWait(50);
    answer(modal);
    seen << box;
  }

  const QWidget*& main_;
  QTimer timer_;
  QWidget* answering_ = nullptr;
};

// The program started as main() starts it, with the real platform services.
struct Desktop {
  Desktop() : answerer(mainWindow) {
    form = std::make_unique<TForm1>(platform);
    mainWindow = form.get();
    about = std::make_unique<TAboutBox>(platform, form.get());
    form->AttachAboutBox(about.get());
    form->show();
    form->activateWindow();
    if (!QTest::qWaitFor([this] { return answerer.seen.size() == 1 && form->isActiveWindow(); }, 10000))
      qWarning("the program did not start");
    Settle();
  }
  ~Desktop() { form->hide(); }

  // Lets the window manager and the program catch up, and any late second
  // box show itself.
  static void Settle() { QTest::qWait(400); }

  // Presses a key in the window and waits until `boxes` more boxes have been
  // answered.
  bool PressAndAnswer(const QString& key, int boxes) {
    const qsizetype before = answerer.seen.size();
    Xdo({"key", key});
    const bool answered = QTest::qWaitFor([&] { return answerer.seen.size() >= before + boxes; }, 5000);
    Settle();
    return answered;
  }

  QStringList FieldTexts(QWidget* page) const {
    QStringList texts;
    for (const TEdit* edit : page->findChildren<TEdit*>()) texts << edit->objectName() + "=" + edit->Text();
    texts << "Sida=" + form->Sida->Text();
    return texts;
  }

  const QWidget* mainWindow = nullptr;
  QtPlatform platform;
  BoxAnswerer answerer;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TAboutBox> about;
};

}  // namespace

// Water at `temperature` °C in a steel pipe of `inner` mm at `flow` l/s,
// worked out on the pipe tab with real keys, added to the heating circuit
// with Ctrl+L and F6 over to it; the circuit, none when it did not open.
TKrets* PipeInCircuit(TForm1& f, const char* temperature, const char* inner, const char* flow) {
  ClickTab(f, f.Rorber);
  Desktop::Settle();
  TypeInto(f.RYtrahet, "0.045");
  TypeInto(f.RTemp, temperature);
  TypeInto(f.RInvDiam, inner);
  TypeInto(f.RFlow, flow);
  Xdo({"key", "Return"});
  Desktop::Settle();
  Xdo({"key", "ctrl+l"});
  if (!QTest::qWaitFor([&] { return f.circuitWindowIfMade() && f.circuitWindowIfMade()->isVisible(); }, 3000))
    return nullptr;
  TKrets* circuit = f.circuitWindowIfMade();
  Desktop::Settle();
  Xdo({"key", "F6"});
  return QTest::qWaitFor([&] { return circuit->isActiveWindow(); }, 3000) ? circuit : nullptr;
}

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  // State: a new program. Expected: the about box once, above the main
  // window; a client area of 543 x 95 before and after it, the outer size
  // counting the window manager's frame.
  void starts_with_the_about_box_above_and_the_start_size() {
    Desktop desktop;
    QCOMPARE(desktop.answerer.seen.size(), 1);
    QCOMPARE(desktop.answerer.seen[0].kind, QStringLiteral("TAboutBox"));
    QVERIFY(desktop.answerer.seen[0].aboveMain);
    QCOMPARE(ClientSize(desktop.form.get()), QSize(543, 95));
    const QMargins frame = FrameExtents(desktop.form.get());
    QVERIFY(frame.top() > 0);
    const QSize outer(543 + frame.left() + frame.right(), 95 + frame.top() + frame.bottom());
    QCOMPARE(OuterSize(desktop.form.get()), outer);
    QCOMPARE(desktop.form->OuterSize(), outer);
    QCOMPARE(desktop.form->GSparadBredd, outer.width());
    QCOMPARE(desktop.form->GSparadHojd, outer.height());
  }

  // State: a bad input on a tab, the window resized by the user. Action:
  // Enter, the tab's ENTER button, and showing the tab again. Expected: one
  // box each time (the pipe tab calculates again when it is shown); after
  // each the size and every field as before.
  void bad_enter_shows_one_box_and_changes_nothing_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("typed");  // field, text, field, text, ...
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("boxesWhenShown");
    QTest::addColumn<bool>("showingKeepsFields");
    QTest::newRow("duct, flow not a whole number: a message box")
        << "Kanalber" << QStringList{"CirkRadioButton"} << QStringList{"Sida", "250", "Flow", "abc"} << "SpeedButton1"
        << "message box" << QString::fromUtf8("Felaktiga data i flödesangivelse") << 0 << true;
    QTest::newRow("duct, temperature not a number: the error box")
        << "Kanalber" << QStringList{"CirkRadioButton"} << QStringList{"Flow", "100", "Sida", "250", "Temperatur", "x"}
        << "SpeedButton1"
        << "error box"
        << "'x' is not a valid floating point value." << 0 << true;
    QTest::newRow("duct, a temperature below absolute zero: a message box")
        << "Kanalber" << QStringList{"CirkRadioButton"} << QStringList{"Flow", "100", "Temperatur", "-300"}
        << "SpeedButton1"
        << "message box" << QString::fromUtf8("Temperaturen måste vara högre än -273.15 °C") << 0 << true;
    QTest::newRow("duct, air below the model's range: a message box")
        << "Kanalber" << QStringList{"CirkRadioButton"} << QStringList{"Flow", "100", "Temperatur", "-200"}
        << "SpeedButton1"
        << "message box"
        << QString::fromUtf8(
               "Luftens egenskaper gäller inte vid så låg temperatur: temperaturen måste vara högre än -147.77 °C")
        << 0 << true;
    QTest::newRow("pipe, a negative inner diameter: a message box")
        << "Rorber" << QStringList{}
        << QStringList{"RTemp", "20", "RYtrahet", "0.045", "RInvDiam", "-28", "RFlow", "0.2"} << "SpeedButton3"
        << "message box" << QString::fromUtf8("Innerdiametern får inte vara negativ") << 1 << true;
    QTest::newRow("pipe, inner diameter 0: the error box")
        << "Rorber" << QStringList{} << QStringList{"RTemp", "20", "RYtrahet", "0.045", "RInvDiam", "0", "RFlow", "0.2"}
        << "SpeedButton3"
        << "error box"
        << "Floating point division by zero." << 1 << true;
    QTest::newRow("valve, pressure drop 0 in the kv mode: the error box")
        << "Kvs" << QStringList{} << QStringList{"FlowEdit", "1", "TryckEdit", "0"} << "SpeedButton2"
        << "error box"
        << "Floating point division by zero." << 0 << true;
    // Showing the power tab sets its direction up again, which empties the
    // flow and power fields.
    QTest::newRow("power, power to flow with no temperature difference: the error box")
        << "Effekt" << QStringList{"CalkValRadioGroup:1"} << QStringList{"EffektEdit", "1000", "DeltaT", "0"}
        << "SpeedButton4"
        << "error box"
        << "Floating point division by zero." << 0 << false;
  }
  void bad_enter_shows_one_box_and_changes_nothing() {
    QFETCH(QString, page);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(int, boxesWhenShown);
    QFETCH(bool, showingKeepsFields);
    Desktop desktop;
    TForm1& f = *desktop.form;
    QWidget* sheet = f.findChild<QWidget*>(page);
    if (f.PageControl1->ActivePage() != sheet)
      ClickOn(f.PageControl1, f.PageControl1->TabRect(f.PageControl1->IndexOf(sheet)).center());
    // The user makes the window taller to reach the settings.
    Xdo({"windowsize", QString::number(f.winId()), "600", "250"});
    QVERIFY(QTest::qWaitFor([&] { return ClientSize(&f) == QSize(600, 250); }, 3000));
    for (const QString& name : clicks) {
      // "GROUP:N" is item N of a radio group.
      const QStringList parts = name.split(':');
      QWidget* target = parts.size() == 2 ? f.findChild<TRadioGroup*>(parts[0])->Button(parts[1].toInt())
                                          : f.findChild<QWidget*>(name);
      ClickOn(target, QPoint(6, 8));
    }
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2) TypeInto(f.findChild<QWidget*>(typed[i]), typed[i + 1]);
    Desktop::Settle();
    const QStringList before = desktop.FieldTexts(sheet);

    QVERIFY(desktop.PressAndAnswer("Return", 1));
    QCOMPARE(desktop.answerer.seen.size(), 2);
    QCOMPARE(desktop.answerer.seen[1].kind, kind);
    QCOMPARE(desktop.answerer.seen[1].text, message);
    QVERIFY(desktop.answerer.seen[1].aboveMain);
    QCOMPARE(ClientSize(&f), QSize(600, 250));
    QCOMPARE(desktop.FieldTexts(sheet), before);

    // The ENTER button gives the same single box.
    ClickOn(f.findChild<QWidget*>(button));
    QVERIFY(QTest::qWaitFor([&] { return desktop.answerer.seen.size() == 3; }, 5000));
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.size(), 3);
    QCOMPARE(desktop.answerer.seen[2].text, message);
    QCOMPARE(desktop.FieldTexts(sheet), before);

    // Away to another tab and back.
    TPageControl* pages = f.PageControl1;
    QWidget* other = sheet == f.Kvs ? f.Kanalber : f.Kvs;
    ClickOn(pages, pages->TabRect(pages->IndexOf(other)).center());
    ClickOn(pages, pages->TabRect(pages->IndexOf(sheet)).center());
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.size(), 3 + boxesWhenShown);
    QCOMPARE(ClientSize(&f), QSize(600, 250));
    if (showingKeepsFields) QCOMPARE(desktop.FieldTexts(sheet), before);
  }

  // State: a side chosen and the window resized. Action: the user works in
  // another program and comes back. Expected: nothing changed.
  void coming_back_from_another_program_changes_nothing() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    ClickOn(f.CirkRadioButton, QPoint(6, 8));
    TypeInto(f.Sida, "250");
    QCOMPARE(f.Steg->Text(), QStringLiteral("0.019"));
    Xdo({"windowsize", QString::number(f.winId()), "600", "200"});
    QVERIFY(QTest::qWaitFor([&] { return ClientSize(&f) == QSize(600, 200); }, 3000));

    QProcess other;
    other.start("xmessage", {"-geometry", "+0+0", "another program"});
    QVERIFY(other.waitForStarted());
    const QString otherWindow = Tool("xdotool", {"search", "--sync", "--name", "^xmessage$"}).split('\n').first();
    Xdo({"windowactivate", "--sync", otherWindow});
    QVERIFY(QTest::qWaitFor([&] { return !f.isActiveWindow(); }, 3000));
    Xdo({"windowactivate", "--sync", QString::number(f.winId())});
    QVERIFY(QTest::qWaitFor([&] { return f.isActiveWindow(); }, 3000));
    Desktop::Settle();
    other.kill();
    other.waitForFinished();

    QCOMPARE(desktop.answerer.seen.size(), 1);
    QCOMPARE(f.Sida->Text(), QStringLiteral("250"));
    QCOMPARE(f.Steg->Text(), QStringLiteral("0.019"));
    QCOMPARE(ClientSize(&f), QSize(600, 200));
  }

  // Action: F1. Expected: the about box once, above the main window, then
  // one activation: Sida emptied and refilled, and nothing after that.
  void f1_shows_the_about_box_once_then_activates_once() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    TypeInto(f.Sida, "250");
    QVERIFY(desktop.PressAndAnswer("F1", 1));
    QCOMPARE(desktop.answerer.seen.size(), 2);
    QCOMPARE(desktop.answerer.seen[1].kind, QStringLiteral("TAboutBox"));
    QVERIFY(desktop.answerer.seen[1].aboveMain);
    QCOMPARE(f.Sida->Text(), QString());
    QCOMPARE(f.Sida->count(), 14);
    // No late second activation empties a side typed afterwards.
    TypeInto(f.Sida, "250");
    Desktop::Settle();
    QCOMPARE(f.Sida->Text(), QStringLiteral("250"));
    QCOMPARE(desktop.answerer.seen.size(), 2);
    QCOMPARE(ClientSize(&f), QSize(543, 95));
  }

  // State: the about box up, no manual beside the program. Action: the user
  // clicks Manual, closes its box with Return, then closes the about box.
  // Expected: "Hittar ej manual" once, above the about box, which stays up;
  // after OK one activation and no further box.
  void manual_not_found_box_above_the_about_box_then_one_activation() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    QStringList manualBoxes;
    bool manualBoxAbove = false;
    bool aboutStayed = false;
    // The message box runs its own loop inside the click on Manual, while the
    // answerer is still busy with the about box: a timer of its own answers it.
    QTimer manualAnswerer;
    QObject::connect(&manualAnswerer, &QTimer::timeout, [&] {
      auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!message || !message->isVisible() || !message->isActiveWindow()) return;
      manualAnswerer.stop();
      manualBoxes << message->text();
      manualBoxAbove = QTest::qWaitFor([&] { return Above(message, desktop.about.get()); }, 2000);
      Xdo({"key", "Return"});
    });
    desktop.answerer.answer = [&](QWidget* box) {
      manualAnswerer.start(30);
      ClickOn(desktop.about->Manual);
      aboutStayed = QTest::qWaitFor([&] { return QApplication::activeModalWidget() == box && box->isVisible(); }, 3000);
      Xdo({"key", "Return"});
    };
    TypeInto(f.Sida, "250");
    QVERIFY(desktop.PressAndAnswer("F1", 1));
    QVERIFY(QTest::qWaitFor([&] { return !desktop.about->isVisible(); }, 3000));
    Desktop::Settle();
    QCOMPARE(manualBoxes, QStringList{QStringLiteral("Hittar ej manual")});
    QVERIFY(manualBoxAbove);
    QVERIFY(aboutStayed);
    QCOMPARE(desktop.answerer.seen.size(), 2);
    QVERIFY(f.isActiveWindow());
    // The activation after F1 emptied the side; nothing empties it again.
    QCOMPARE(f.Sida->Text(), QString());
    TypeInto(f.Sida, "250");
    Desktop::Settle();
    QCOMPARE(f.Sida->Text(), QStringLiteral("250"));
    QCOMPARE(desktop.answerer.seen.size(), 2);
  }

  // State: the about box up. Action: the user types "Dansk" into its
  // language box and presses Enter there. Expected: the box closes as with
  // OK, and the window speaks Danish.
  void enter_in_the_language_box_closes_the_about_box() {
    Desktop desktop;
    QString focusedAtEnter;
    desktop.answerer.answer = [&](QWidget*) {
      ClickOn(desktop.about->SpraakComboBox->lineEdit());
      Xdo({"key", "ctrl+a"});
      Xdo({"type", "--delay", "20", "Dansk"});
      if (QWidget* focus = QApplication::focusWidget()) focusedAtEnter = focus->objectName();
      Xdo({"key", "Return"});
    };
    QVERIFY(desktop.PressAndAnswer("F1", 1));
    QCOMPARE(desktop.answerer.seen.size(), 2);
    QCOMPARE(desktop.answerer.seen[1].kind, QStringLiteral("TAboutBox"));
    QVERIFY(QTest::qWaitFor([&] { return !desktop.about->isVisible(); }, 3000));
    QVERIFY(desktop.form->isActiveWindow());
    QVERIFY2(focusedAtEnter.startsWith("SpraakComboBox"), qPrintable(focusedAtEnter));
    QCOMPARE(desktop.form->PageControl1->Caption(0), QStringLiteral("Kanalberegning"));
  }

  // State: the CO2 tab with a room and an activity. Action: ENTER with the
  // outdoor air missing, then with it; another program's window passes over
  // the chart. Expected: one two-line box; the curves stay on the chart.
  void co2_tab_box_once_and_curves_survive_another_window() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    TPageControl* pages = f.PageControl1;
    ClickOn(pages, pages->TabRect(pages->IndexOf(f.CO2TabSheet)).center());
    QVERIFY(QTest::qWaitFor([&] { return OuterSize(&f) == QSize(800, 400); }, 3000));
    TypeInto(f.AntalPers, "1");
    ClickOn(f.CO2CalcButton);
    QVERIFY(QTest::qWaitFor([&] { return desktop.answerer.seen.size() == 2; }, 5000));
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.size(), 2);
    QCOMPARE(desktop.answerer.seen[1].text, QString::fromUtf8("Erforderliga uppgifter saknas\r\nSe rödmarkerade fält"));

    TypeInto(f.UteLuft, "10");
    ClickOn(f.CO2CalcButton);
    Desktop::Settle();
    QCOMPARE(f.CO2Min->Text(), QStringLiteral("650 - 650"));
    QCOMPARE(f.COkurva->Strokes().size(), 4);

    QProcess other;
    const QPoint chart = f.COkurva->mapToGlobal(QPoint(0, 0));
    other.start("xmessage", {"-geometry", QString("340x210+%1+%2").arg(chart.x()).arg(chart.y()), "over the chart"});
    QVERIFY(other.waitForStarted());
    const QString otherWindow = Tool("xdotool", {"search", "--sync", "--name", "^xmessage$"}).split('\n').first();
    Xdo({"windowactivate", "--sync", otherWindow});
    Desktop::Settle();
    other.kill();
    other.waitForFinished();
    Xdo({"windowactivate", "--sync", QString::number(f.winId())});
    Desktop::Settle();
    QCOMPARE(f.COkurva->Strokes().size(), 4);
    // What the chart shows after the repaint still holds the red curves.
    const QImage shown = f.COkurva->grab().toImage();
    bool red = false;
    for (int y = 0; y < shown.height() && !red; ++y)
      for (int x = 0; x < shown.width() && !red; ++x) red = shown.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(red);
    QCOMPARE(desktop.answerer.seen.size(), 2);
  }

  // State: a side typed on the duct tab. Action: Ctrl+S, the save dialog
  // closed with Escape; Ctrl+P, the print preview closed with Escape.
  // Expected: each dialog once, above the main window; closing it runs no
  // activation (the side stays), and the window keeps its size.
  void record_dialogs_open_above_and_closing_them_changes_nothing() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    desktop.answerer.answer = [](QWidget*) { Xdo({"key", "Escape"}); };
    TypeInto(f.Sida, "250");
    QVERIFY(desktop.PressAndAnswer("ctrl+s", 1));
    QCOMPARE(desktop.answerer.seen.size(), 2);
    QCOMPARE(desktop.answerer.seen[1].kind, QStringLiteral("QFileDialog"));
    QVERIFY(desktop.answerer.seen[1].aboveMain);
    QVERIFY(desktop.PressAndAnswer("ctrl+p", 1));
    QCOMPARE(desktop.answerer.seen.size(), 3);
    QCOMPARE(desktop.answerer.seen[2].kind, QStringLiteral("QPrintPreviewDialog"));
    QVERIFY(desktop.answerer.seen[2].aboveMain);
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.size(), 3);
    QVERIFY(f.isActiveWindow());
    QCOMPARE(f.Sida->Text(), QStringLiteral("250"));
    QCOMPARE(ClientSize(&f), QSize(543, 95));
  }

  // State: the program in Swedish or Danish. Action: Ctrl+S, the save
  // dialog up. Expected: every text the dialog shows or gives a screen
  // reader (captions, buttons, lists, headings, tips, names) is in the
  // interface language: none is one of the English words Qt's own Swedish
  // catalogue leaves untranslated. A picture of the dialog is kept in
  // PLUVIK_SHOTS, when set, to be looked at.
  void save_dialog_speaks_the_interface_language_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Swedish") << "Svensk";
    QTest::newRow("Danish") << "Dansk";
  }
  void save_dialog_speaks_the_interface_language() {
    QFETCH(QString, language);
    Desktop desktop;
    TForm1& f = *desktop.form;
    desktop.about->SpraakComboBox->setCurrentText(language);
    f.ValjSprak();
    QStringList shown;
    desktop.answerer.answer = [&shown, &language](QWidget* dialog) {
      QTest::qWait(500);
      if (const QString folder = qEnvironmentVariable("PLUVIK_SHOTS"); !folder.isEmpty())
        dialog->grab().save(QDir(folder).filePath("save-dialog-" + language + ".png"));
      for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        shown << widget->toolTip() << widget->accessibleName() << widget->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(widget)) shown << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown << button->text();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
          for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
          for (int c = 0; c < view->model()->columnCount(view->rootIndex()); ++c)
            shown << view->model()->headerData(c, Qt::Horizontal).toString();
          for (int r = 0; r < std::min(view->model()->rowCount(view->rootIndex()), 20); ++r) {
            const QModelIndex index = view->model()->index(r, 0, view->rootIndex());
            shown << index.data().toString();
            // The kind of each entry ("Folder") in the details view.
            if (view->model()->columnCount(view->rootIndex()) > 2)
              shown << view->model()->index(r, 2, view->rootIndex()).data().toString();
          }
        }
      }
      shown << dialog->windowTitle();
      Xdo({"key", "Escape"});
    };
    QVERIFY(desktop.PressAndAnswer("ctrl+s", 1));
    QCOMPARE(desktop.answerer.seen.last().kind, QStringLiteral("QFileDialog"));
    const QStringList english{"Save",
                              "Cancel",
                              "Look in:",
                              "Computer",
                              "Folder",
                              "File Folder",
                              "Back",
                              "Forward",
                              "Parent Directory",
                              "Go back",
                              "Go forward",
                              "Go to the parent directory",
                              "Create a New Folder",
                              "Detail View",
                              "List View",
                              "Change to list view mode",
                              "Change to detail view mode",
                              "Sidebar",
                              "List of places and bookmarks",
                              "Files",
                              "Recent Places",
                              "Name",
                              "Size",
                              "Type",
                              "Kind",
                              "Date Modified",
                              "File name:",
                              "Files of type:",
                              "All Files (*)"};
    QStringList found;
    for (QString text : shown) {
      text.remove('&');
      // "Type" and "Computer" are Danish words too.
      const bool danishToo = text == "Type" || text == "Computer";
      if (english.contains(text.trimmed()) && !(language == "Dansk" && danishToo)) found << text;
    }
    found.removeDuplicates();
    QCOMPARE(found.join('|'), QString());
    QVERIFY(shown.contains(language == "Svensk" ? QStringLiteral("Avbryt") : QStringLiteral("Annuller")));
  }

  // State: a power calculated. Action: the right mouse button on the page
  // outside its fields, and the menu's item "Kopiera beräkning som text",
  // the one before the last. Expected: the record on the system's clipboard; no box, and the
  // window's fields as they were.
  void page_menu_copies_the_record() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    TPageControl* pages = f.PageControl1;
    ClickOn(pages, pages->TabRect(pages->IndexOf(f.Effekt)).center());
    TypeInto(f.DeltaT, "20");
    TypeInto(f.EffektFlowEdit, "1");
    ClickOn(f.SpeedButton4);
    QVERIFY(QTest::qWaitFor([&] { return f.EffektEdit->Text() == QStringLiteral("83680"); }, 3000));
    // The menu runs its own loop inside the click: a timer of its own picks
    // the item.
    bool menuShown = false;
    QTimer menuAnswerer;
    QObject::connect(&menuAnswerer, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      menuAnswerer.stop();
      menuShown = true;
      Xdo({"key", "Up"});
      Xdo({"key", "Up"});
      Xdo({"key", "Return"});
    });
    menuAnswerer.start(50);
    const QPoint below = f.Effekt->mapToGlobal(QPoint(120, 70));
    Xdo({"mousemove", QString::number(below.x()), QString::number(below.y()), "click", "3"});
    QVERIFY(QTest::qWaitFor(
        [] {
          return QGuiApplication::clipboard()->text().startsWith(
              QString::fromUtf8("PLUVIK " PLUVIK_VERSION "\nEffekt / Flöde"));
        },
        5000));
    QVERIFY(menuShown);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("83680")));
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.size(), 1);
    QCOMPARE(f.EffektEdit->Text(), QStringLiteral("83680"));
    QVERIFY(f.isActiveWindow());
  }

  // State: a power calculated and saved through the real save dialog, then
  // another power calculated. Action: Ctrl+O and the file typed into the real
  // open dialog; then the file dragged from another window and dropped on the
  // main window with the real mouse. Expected: each time the saved inputs and
  // power again, no box but the dialogs, the main window active with its size.
  void record_opens_through_the_file_dialog_and_a_drop() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    ClickTab(f, f.Effekt);
    const QSize size = OuterSize(&f);
    QTemporaryDir dir;
    const QString path = dir.filePath("power.pdf");
    desktop.answerer.answer = FileNameAnswer(path);
    const auto calculate = [&](const QString& deltaT, const QString& power) {
      TypeInto(f.DeltaT, deltaT);
      TypeInto(f.EffektFlowEdit, "1");
      Xdo({"key", "Return"});
      return QTest::qWaitFor([&] { return f.EffektEdit->Text() == power; }, 3000);
    };
    QVERIFY(calculate("20", "83680"));
    QVERIFY(desktop.PressAndAnswer("ctrl+s", 1));
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(path); }, 3000));
    QVERIFY(calculate("5", "20920"));
    QVERIFY(desktop.PressAndAnswer("ctrl+o", 1));
    QCOMPARE(desktop.answerer.seen.last().kind, QStringLiteral("QFileDialog"));
    QVERIFY(desktop.answerer.seen.last().aboveMain);
    QVERIFY(QTest::qWaitFor([&] { return f.EffektEdit->Text() == QStringLiteral("83680"); }, 3000));
    QCOMPARE(f.DeltaT->Text(), QStringLiteral("20"));
    QCOMPARE(desktop.answerer.seen.size(), 3);

    // The drag starts in a window of its own with the mouse button down and
    // ends where the button is let go, over the main window.
    QVERIFY(calculate("5", "20920"));
    QWidget source;
    source.setWindowTitle("files");
    source.setGeometry(f.geometry().left(), f.frameGeometry().bottom() + 40, 120, 80);
    source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&source));
    ClickOn(&source);
    const QPoint from = source.mapToGlobal(source.rect().center());
    const QPoint to = f.mapToGlobal(f.rect().center());
    Xdo({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
    QTimer::singleShot(300, [&] {
      for (int step = 1; step <= 5; ++step) {
        const QPoint at = from + (to - from) * step / 5;
        Tool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(80);
      }
      Tool("xdotool", {"mouseup", "1"});
    });
    auto* drag = new QDrag(&source);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
    QVERIFY(QTest::qWaitFor([&] { return f.EffektEdit->Text() == QStringLiteral("83680"); }, 3000));
    QCOMPARE(f.DeltaT->Text(), QStringLiteral("20"));
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.size(), 3);
    QCOMPARE(OuterSize(&f), size);
  }

  // State: a duct series sized with a material the user typed, saved. Action:
  // the power tab visited (its language application shows the first material
  // again), then Ctrl+O through the real file dialog. Expected: the typed
  // material and its figures are back, and stay after the window has its
  // activation back from the dialog.
  void record_opens_a_typed_material_as_typed() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    QTemporaryDir dir;
    const QString path = dir.filePath("duct.pdf");
    desktop.answerer.answer = FileNameAnswer(path);
    ClickOn(f.CirkRadioButton, QPoint(6, f.CirkRadioButton->height() / 2));
    TypeInto(f.Flow, "100");
    // The material box lies below the window's first height: the Tab key
    // reaches it, as a user does, and the window grows to show it.
    for (int tab = 0; tab < 20 && f.focusWidget() != f.ComboBox1; ++tab) {
      Xdo({"key", "Tab"});
      QTest::qWait(50);
    }
    QCOMPARE(f.focusWidget(), f.ComboBox1);
    Xdo({"key", "ctrl+a"});
    Xdo({"type", "--delay", "20", "0.5 Egen"});
    QVERIFY(QTest::qWaitFor([&] { return f.ComboBox1->Text() == QStringLiteral("0.5 Egen"); }, 2000));
    Xdo({"key", "Return"});
    QVERIFY(QTest::qWaitFor([&] { return f.StringGrid1->Cell(0, 2) == QStringLiteral("19.9"); }, 3000));
    QVERIFY(desktop.PressAndAnswer("ctrl+s", 1));
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(path); }, 3000));
    ClickTab(f, f.Effekt);
    ClickTab(f, f.Kanalber);
    QVERIFY(QTest::qWaitFor([&] { return f.PageControl1->ActivePage() == f.Kanalber; }, 2000));
    QCOMPARE(f.ComboBox1->Text(), QStringLiteral("0.025 Fz Stål Veloduct"));
    QVERIFY(desktop.PressAndAnswer("ctrl+o", 1));
    QVERIFY(QTest::qWaitFor([&] { return f.ComboBox1->Text() == QStringLiteral("0.5 Egen"); }, 3000));
    // The window takes the keyboard again once the dialog has closed, and a
    // click into it (the user back at work) changes no input.
    Desktop::Settle();
    QCOMPARE(QGuiApplication::focusWindow(), f.windowHandle());
    ClickOn(f.Flow);
    QVERIFY(QTest::qWaitFor([&] { return f.focusWidget() == f.Flow; }, 3000));
    Desktop::Settle();
    QCOMPARE(f.ComboBox1->Text(), QStringLiteral("0.5 Egen"));
    QCOMPARE(f.StringGrid1->Cell(0, 2), QStringLiteral("19.9"));
    QCOMPARE(desktop.answerer.seen.size(), 3);
  }

  // State: the CO2 tab with a classroom typed. Action: a real click on "Sök
  // uteluft", the target typed, a real Enter. Expected: the outdoor air found
  // and shown, the range calculated with it, no box; the window keeps its
  // size and the focus stays in the target.
  void co2_search_finds_the_outdoor_air_with_one_enter() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    ClickTab(f, f.CO2TabSheet);
    const QSize size = OuterSize(&f);
    ClickOn(f.CO2Grid, f.CO2Grid->CellRect(1, 2).center());
    TypeInto(f.CO2Ute, "400");
    TypeInto(f.RumVolym, "180");
    TypeInto(f.AntalPers, "30");
    ClickOn(f.UteLuftSok, QPoint(6, f.UteLuftSok->height() / 2));
    QVERIFY(QTest::qWaitFor([&] { return f.UteLuftSok->Checked(); }, 2000));
    TypeInto(f.CO2Mal, "1000");
    Xdo({"key", "Return"});
    QVERIFY(QTest::qWaitFor([&] { return f.UteLuft->Text() == QStringLiteral("149.9"); }, 3000));
    QCOMPARE(f.CO2Min->Text(), QStringLiteral("800 - 1000"));
    QVERIFY(f.UteLuftResultat->isVisible());
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.size(), 1);
    QCOMPARE(f.focusWidget(), f.CO2Mal);
    QVERIFY(f.isActiveWindow());
    QCOMPARE(OuterSize(&f), size);
  }

  // State: a duct series sized, a row chosen with a real click. Action: real
  // Ctrl+L twice. Expected: the run window opens above the always-on-top main
  // window, beside it and on the screen, with two sections; the main window
  // keeps the keyboard on its grid, its size and its activation, and no box
  // comes. F6 goes over to the run window and back; typing a length there
  // works out the run; the main window comes back without a new activation.
  void ctrl_l_opens_the_run_above_and_keeps_the_main_window() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    ClickOn(f.CirkRadioButton, QPoint(6, f.CirkRadioButton->height() / 2));
    TypeInto(f.Flow, "100");
    Xdo({"key", "Return"});
    QVERIFY(QTest::qWaitFor([&] { return f.StringGrid1->Cell(0, 6) == QStringLiteral("3.2"); }, 3000));
    // The user drags the window taller to see the grid's rows.
    Xdo({"windowsize", QString::number(f.winId()), "600", "330"});
    QVERIFY(QTest::qWaitFor([&] { return ClientSize(&f).height() >= 300; }, 3000));
    Desktop::Settle();
    const QSize size = OuterSize(&f);
    ClickOn(f.StringGrid1->viewport(), f.StringGrid1->CellRect(0, 6).center());
    // The main window keeps the activation throughout: the run window is
    // shown without taking it, not given it and taken back.
    Deactivations deactivations;
    f.installEventFilter(&deactivations);
    Xdo({"key", "ctrl+l"});
    const bool opened = QTest::qWaitFor([&] { return f.runWindowIfMade() && f.runWindowIfMade()->isVisible(); }, 3000);
    QVERIFY2(opened, qPrintable(desktop.answerer.seen.back().text));
    TStracka* run = f.runWindowIfMade();
    Desktop::Settle();
    f.removeEventFilter(&deactivations);
    QCOMPARE(deactivations.count, 0);
    // Like the main window, the run window stays on top of other programs.
    QVERIFY(QTest::qWaitFor(
        [&] {
          return Tool("xprop", {"-id", QString::number(run->winId()), "_NET_WM_STATE"})
              .contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
        },
        3000));
    Xdo({"key", "ctrl+l"});
    QVERIFY(QTest::qWaitFor([&] { return run->Count() == 2; }, 3000));
    Desktop::Settle();
    QVERIFY(QTest::qWaitFor([&] { return Above(run, &f); }, 3000));
    QVERIFY(f.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.StringGrid1));
    QCOMPARE(OuterSize(&f), size);
    QCOMPARE(desktop.answerer.seen.size(), 1);
    const QRect screen = f.screen()->geometry();
    QVERIFY(screen.contains(run->frameGeometry()));
    const auto where = [](const QRect& r) {
      return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(!run->frameGeometry().intersects(f.frameGeometry()),
             qPrintable(where(run->frameGeometry()) + " over " + where(f.frameGeometry())));
    QCOMPARE(run->StrackaGrid->Cell(TStracka::kVelocity, 2), QStringLiteral("3.2"));

    Xdo({"key", "F6"});
    QVERIFY(QTest::qWaitFor([&] { return run->isActiveWindow(); }, 3000));
    // The last section added waits with its length chosen.
    QCOMPARE(run->StrackaGrid->Col(), static_cast<int>(TStracka::kLength));
    QCOMPARE(run->StrackaGrid->Row(), 2);
    Xdo({"type", "10"});
    Xdo({"key", "Return"});
    QVERIFY(
        QTest::qWaitFor([&] { return run->StrackaGrid->Cell(TStracka::kLength, 2) == QStringLiteral("10"); }, 3000));
    Xdo({"key", "F6"});
    QVERIFY(QTest::qWaitFor([&] { return f.isActiveWindow(); }, 3000));
    Desktop::Settle();
    // Coming back from the run window is no activation: the side and the
    // material the user had stay.
    QCOMPARE(f.StringGrid1->Cell(0, 6), QStringLiteral("3.2"));
    QCOMPARE(OuterSize(&f), size);
    QCOMPARE(desktop.answerer.seen.size(), 1);
  }

  // State: a duct sized within a velocity limit, Ctrl+L without choosing a
  // row, a length typed in the run window, Ctrl+Z and Ctrl+Y there. Action:
  // the window manager's close (Alt+F4) on the main window, twice.
  // Expected: the first row within the limit taken; the length undone and
  // redone; each close asks in one box above the windows whether to save
  // the run; Escape keeps the program with its run, "Spara inte" closes it.
  void unsaved_run_asks_before_the_program_closes() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    ClickOn(f.CirkRadioButton, QPoint(6, f.CirkRadioButton->height() / 2));
    TypeInto(f.Flow, "100");
    TypeInto(f.MaxMeterPerSek, "3");
    Xdo({"key", "Return"});
    QVERIFY(QTest::qWaitFor([&] { return f.StringGrid1->Cell(0, 7) == QStringLiteral("2.0"); }, 3000));
    Xdo({"key", "ctrl+l"});
    QVERIFY(QTest::qWaitFor([&] { return f.runWindowIfMade() && f.runWindowIfMade()->isVisible(); }, 3000));
    TStracka* run = f.runWindowIfMade();
    // The first row within 3 m/s, 250 mm at 2.0 m/s, chosen in the grid too.
    QCOMPARE(run->StrackaGrid->Cell(TStracka::kDimension, 1), QStringLiteral("250"));
    QCOMPARE(f.StringGrid1->Row(), 7);
    Xdo({"key", "F6"});
    QVERIFY(QTest::qWaitFor([&] { return run->isActiveWindow(); }, 3000));
    Xdo({"type", "10"});
    Xdo({"key", "Return"});
    QVERIFY(QTest::qWaitFor([&] { return run->StrackaGrid->Cell(TStracka::kLength, 1) == "10"; }, 3000));
    Xdo({"key", "ctrl+z"});
    QVERIFY(QTest::qWaitFor([&] { return run->StrackaGrid->Cell(TStracka::kLength, 1).isEmpty(); }, 3000));
    Xdo({"key", "ctrl+y"});
    QVERIFY(QTest::qWaitFor([&] { return run->StrackaGrid->Cell(TStracka::kLength, 1) == "10"; }, 3000));
    Xdo({"key", "F6"});
    QVERIFY(QTest::qWaitFor([&] { return f.isActiveWindow(); }, 3000));
    Desktop::Settle();

    const QString question = QString::fromUtf8("Kanalsträckan har ändringar som inte är sparade. Vill du spara dem?");
    desktop.answerer.answer = [](QWidget*) {
      if (const QString folder = qEnvironmentVariable("PLUVIK_SHOTS"); !folder.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath("unsaved-run.png"));
      Xdo({"key", "Escape"});
    };
    QVERIFY(desktop.PressAndAnswer("alt+F4", 1));
    QCOMPARE(desktop.answerer.seen.back().text, question);
    QVERIFY(desktop.answerer.seen.back().aboveMain);
    QVERIFY(f.isVisible());
    QVERIFY(run->isVisible());
    QCOMPARE(run->Count(), 1);

    desktop.answerer.answer = [](QWidget* box) {
      for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Spara inte")) ClickOn(button);
    };
    Xdo({"windowactivate", QString::number(f.winId())});
    QVERIFY(desktop.PressAndAnswer("alt+F4", 1));
    QCOMPARE(desktop.answerer.seen.back().text, question);
    QVERIFY(QTest::qWaitFor([&] { return !f.isVisible(); }, 3000));
    QCOMPARE(desktop.answerer.seen.size(), 3);
  }

  // State: the window in its start strip on the duct tab. Action: real Tab
  // presses round the whole tab. Expected: each control the focus reaches
  // lies inside the window as the X server has it; the window grew to show
  // them and no box came.
  void tab_key_grows_the_start_strip_to_show_the_focused_control() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    QCOMPARE(ClientSize(&f), QSize(543, 95));
    QStringList outside;
    for (int press = 0; press < 13; ++press) {
      Xdo({"key", "Tab"});
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused);
      const int bottom = focused->mapTo(&f, QPoint(0, focused->height())).y();
      if (bottom > ClientSize(&f).height()) outside << focused->objectName();
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
    QVERIFY(ClientSize(&f).height() > 95);
    QCOMPARE(desktop.answerer.seen.size(), 1);
  }

  // State: a pipe computed on the pipe tab. Action: Ctrl+L twice as real
  // keys, F6 over, a length typed, F6 back. Expected: the heating circuit
  // window opens above the main window, on top, beside it, without taking
  // the keyboard; its sections carry the tab's figures; F6 goes over and
  // back, and coming back changes nothing.
  void ctrl_l_on_the_pipe_tab_opens_the_circuit_and_keeps_the_main_window() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    ClickTab(f, f.Rorber);
    Desktop::Settle();
    TypeInto(f.RYtrahet, "0.045");
    TypeInto(f.RTemp, "60");
    TypeInto(f.RInvDiam, "27.3");
    TypeInto(f.RFlow, "0.5");
    Xdo({"key", "Return"});
    QVERIFY(QTest::qWaitFor([&] { return f.RvardeRoer->Text() == QStringLiteral("338.4"); }, 3000));
    const QSize size = OuterSize(&f);
    Deactivations deactivations;
    f.installEventFilter(&deactivations);
    Xdo({"key", "ctrl+l"});
    const bool opened =
        QTest::qWaitFor([&] { return f.circuitWindowIfMade() && f.circuitWindowIfMade()->isVisible(); }, 3000);
    QVERIFY2(opened, qPrintable(desktop.answerer.seen.back().text));
    TKrets* circuit = f.circuitWindowIfMade();
    Desktop::Settle();
    f.removeEventFilter(&deactivations);
    QCOMPARE(deactivations.count, 0);
    QVERIFY(QTest::qWaitFor(
        [&] {
          return Tool("xprop", {"-id", QString::number(circuit->winId()), "_NET_WM_STATE"})
              .contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
        },
        3000));
    Xdo({"key", "ctrl+l"});
    QVERIFY(QTest::qWaitFor([&] { return circuit->Count() == 2; }, 3000));
    Desktop::Settle();
    QVERIFY(QTest::qWaitFor([&] { return Above(circuit, &f); }, 3000));
    QVERIFY(f.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.RFlow));
    QCOMPARE(OuterSize(&f), size);
    QCOMPARE(desktop.answerer.seen.size(), 1);
    QVERIFY(f.screen()->geometry().contains(circuit->frameGeometry()));
    const auto where = [](const QRect& r) {
      return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(!circuit->frameGeometry().intersects(f.frameGeometry()),
             qPrintable(where(circuit->frameGeometry()) + " over " + where(f.frameGeometry())));
    QCOMPARE(circuit->KretsGrid->Cell(TKrets::kDimension, 2), QStringLiteral("27.3"));

    Xdo({"key", "F6"});
    QVERIFY(QTest::qWaitFor([&] { return circuit->isActiveWindow(); }, 3000));
    QCOMPARE(circuit->KretsGrid->Col(), static_cast<int>(TKrets::kLength));
    QCOMPARE(circuit->KretsGrid->Row(), 2);
    Xdo({"type", "10"});
    Xdo({"key", "Return"});
    QVERIFY(
        QTest::qWaitFor([&] { return circuit->KretsGrid->Cell(TKrets::kLength, 2) == QStringLiteral("10"); }, 3000));
    // The first section still lacks its length: said under the grid.
    QCOMPARE(circuit->KretsSumma->text(), QString::fromUtf8("Del 1: längden saknas."));
    Xdo({"key", "F6"});
    QVERIFY(QTest::qWaitFor([&] { return f.isActiveWindow(); }, 3000));
    Desktop::Settle();
    QCOMPARE(f.RvardeRoer->Text(), QStringLiteral("338.4"));
    QCOMPARE(OuterSize(&f), size);
    QCOMPARE(desktop.answerer.seen.size(), 1);
  }

  // State: a radiator's pipe in the heating circuit, its load and rating
  // typed, no Δt. Action, with real keys: F6 into the circuit, Shift+Tab
  // back from the grid to the search, Space; then Δt typed and Space again.
  // Expected: the keyboard goes grid, search, rating, supply, Δt; the
  // refusal is one message box above the circuit, and after it the circuit
  // has the keyboard on the search again; the search writes the supply; the
  // fields and the button lie inside the window.
  void the_lowest_supply_searched_from_the_keyboard() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    TKrets* circuit = PipeInCircuit(f, "50", "12.6", "0.02");
    QVERIFY(circuit);
    // Length 2, the flow emptied, 600 W from a 1000 W radiator.
    const auto typeCell = [&](int col, const char* text) {
      circuit->KretsGrid->SetCurrentCell(col, 1);
      Xdo({"type", text});
      Xdo({"key", "Return"});
      Desktop::Settle();
    };
    typeCell(TKrets::kLength, "2");
    typeCell(TKrets::kLoad, "600");
    typeCell(TKrets::kRadiator, "1000");
    circuit->KretsGrid->SetCurrentCell(TKrets::kFlow, 1);
    Xdo({"type", "x"});
    Xdo({"key", "BackSpace"});
    Xdo({"key", "Return"});
    Desktop::Settle();
    QCOMPARE(circuit->KretsGrid->Cell(TKrets::kFlow, 1), QString());
    QCOMPARE(circuit->KretsSumma->text(), QString::fromUtf8("Del 1: effekten kräver systemets Δt K."));
    QCOMPARE(circuit->KretsGrid->Cell(TKrets::kRadiator, 1), QStringLiteral("1000"));
    QStringList order;
    for (int press = 0; press < 4; ++press) {
      Xdo({"key", "shift+Tab"});
      Desktop::Settle();
      order << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(order, (QStringList{"KretsSok", "KretsNorm", "KretsFram", "KretsDeltaT"}));
    for (QWidget* w : {static_cast<QWidget*>(circuit->KretsDeltaT), static_cast<QWidget*>(circuit->KretsFram),
                       static_cast<QWidget*>(circuit->KretsNorm), static_cast<QWidget*>(circuit->KretsSok)})
      QVERIFY2(circuit->rect().contains(QRect(w->mapTo(circuit, QPoint(0, 0)), w->size())),
               qPrintable(w->objectName()));
    Xdo({"key", "Tab"});
    Xdo({"key", "Tab"});
    Xdo({"key", "Tab"});
    Desktop::Settle();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(circuit->KretsSok));
    Xdo({"key", "space"});
    QVERIFY(QTest::qWaitFor([&] { return desktop.answerer.seen.size() == 2; }, 5000));
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.back().kind, QStringLiteral("message box"));
    QCOMPARE(desktop.answerer.seen.back().text, QString::fromUtf8("Lägsta framledning kräver systemets Δt K."));
    QVERIFY(desktop.answerer.seen.back().aboveMain);
    QVERIFY(QTest::qWaitFor([&] { return circuit->isActiveWindow(); }, 3000));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(circuit->KretsSok));
    TypeInto(circuit->KretsDeltaT, "10");
    circuit->KretsSok->setFocus();
    Xdo({"key", "space"});
    QVERIFY(QTest::qWaitFor([&] { return circuit->KretsFram->Text() == QStringLiteral("58.9"); }, 3000));
    QVERIFY2(circuit->KretsSumma->text().contains(QString::fromUtf8("1 bestämmer framledningen")),
             qPrintable(circuit->KretsSumma->text()));
    QCOMPARE(desktop.answerer.seen.size(), 2);
  }

  // State: a pipe in the heating circuit, its window with the keyboard.
  // Action, with real keys: Ctrl+K, a fitting's name typed and Enter,
  // Escape. Expected: the fittings window opens beside the circuit, on the
  // screen, with the keyboard in its grid; the fitting gives the section's
  // Σζ; Escape closes it and the circuit has the keyboard in its grid again.
  void ctrl_k_opens_the_fittings_beside_the_run_window() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    TKrets* circuit = PipeInCircuit(f, "60", "21.7", "0.2");
    QVERIFY(circuit);
    // The section's length, so the circuit is worked out.
    Xdo({"type", "2"});
    Xdo({"key", "Return"});
    QVERIFY(QTest::qWaitFor([&] { return circuit->KretsGrid->Cell(TKrets::kLength, 1) == QStringLiteral("2"); }, 3000));
    Xdo({"key", "ctrl+k"});
    QVERIFY(
        QTest::qWaitFor([&] { return f.fittingsWindowIfMade() && f.fittingsWindowIfMade()->isActiveWindow(); }, 3000));
    TFormstycken* fittings = f.fittingsWindowIfMade();
    Desktop::Settle();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fittings->FormstyckeGrid));
    QVERIFY(f.screen()->geometry().contains(fittings->frameGeometry()));
    QVERIFY(!fittings->frameGeometry().intersects(circuit->frameGeometry()));
    Xdo({"type", "Kulventil"});
    Xdo({"key", "Return"});
    QVERIFY(
        QTest::qWaitFor([&] { return circuit->KretsGrid->Cell(TKrets::kZeta, 1) == QStringLiteral("0.070"); }, 3000));
    Xdo({"key", "Escape"});
    QVERIFY(QTest::qWaitFor([&] { return !fittings->isVisible() && circuit->isActiveWindow(); }, 3000));
    Desktop::Settle();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(circuit->KretsGrid));
    QCOMPARE(desktop.answerer.seen.size(), 1);
  }

  // State: the pipe tab in the start strip. Action, with real keys and
  // clicks: Tab to the series list, Down chooses steel, the limits typed,
  // ENTER; a click on another row; then ethanol 28 % at -20 °C and ENTER.
  // Expected: the window grows to show the list and the grid; no box for
  // the sizing, DN32 chosen, then the clicked row; one message box above the
  // main window for the frozen brine, and the fields as they were.
  void pipe_series_and_a_frozen_brine_on_the_desktop() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    ClickTab(f, f.Rorber);
    Desktop::Settle();
    TypeInto(f.RTemp, "60");
    TypeInto(f.RFlow, "0.5");
    // RFlow, RHast, RvardeRoer, the two unit groups, then the series list.
    for (int press = 0; press < 5; ++press) Xdo({"key", "Tab"});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.RSerie));
    const int listBottom = f.RSerie->mapTo(&f, QPoint(0, f.RSerie->height())).y();
    QVERIFY(listBottom <= ClientSize(&f).height());
    Xdo({"key", "Down"});
    QCOMPARE(f.RSerie->Text(), QString::fromUtf8("Stålrör medelsvår"));
    QCOMPARE(f.RYtrahet->Text(), QStringLiteral("0.045"));
    Xdo({"key", "Tab"});
    Xdo({"type", "--delay", "20", "0.8"});
    Xdo({"key", "Tab"});
    Xdo({"type", "--delay", "20", "100"});
    Xdo({"key", "Return"});
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.size(), 1);
    QCOMPARE(f.RSerieGrid->Row(), 5);
    QCOMPARE(f.RInvDiam->Text(), QStringLiteral("36.0"));
    // The user makes the window taller and clicks DN40.
    Xdo({"windowsize", QString::number(f.winId()), "600", "350"});
    QVERIFY(QTest::qWaitFor([&] { return ClientSize(&f).height() >= 300; }, 3000));
    ClickOn(f.RSerieGrid->viewport(), f.RSerieGrid->CellRect(1, 6).center());
    Desktop::Settle();
    QCOMPARE(f.RInvDiam->Text(), QStringLiteral("41.9"));
    QCOMPARE(f.RvardeRoer->Text(), QStringLiteral("40.0"));
    if (const QString folder = qEnvironmentVariable("PLUVIK_SHOTS"); !folder.isEmpty())
      QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath("pipe-series.png"));

    // Ethanol 28 % below its freezing point: one box, nothing else changes.
    ClickOn(f.RVatska);
    Desktop::Settle();
    for (int press = 0; press < 3; ++press) Xdo({"key", "Down"});
    Xdo({"key", "Return"});
    Desktop::Settle();
    QCOMPARE(f.RVatska->Text(), QStringLiteral("Etanol"));
    TypeInto(f.RKoncentration, "28");
    TypeInto(f.RTemp, "-20");
    Desktop::Settle();
    const QStringList before = desktop.FieldTexts(f.Rorber);
    const QSize size = ClientSize(&f);
    QVERIFY(desktop.PressAndAnswer("Return", 1));
    QCOMPARE(desktop.answerer.seen.size(), 2);
    QCOMPARE(desktop.answerer.seen[1].kind, QStringLiteral("message box"));
    QCOMPARE(desktop.answerer.seen[1].text, QString::fromUtf8("Etanol 28 % fryser vid −18.2 °C"));
    QVERIFY(desktop.answerer.seen[1].aboveMain);
    QCOMPARE(desktop.FieldTexts(f.Rorber), before);
    QCOMPARE(ClientSize(&f), size);
  }

  // Action: Ctrl+PageUp from the duct tab, then Ctrl+Tab, as real keys.
  // Expected: the CO2 tab with the largest size, then the duct tab with its
  // start size again; no box.
  void tab_keys_change_the_tab_as_a_click_does() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    const QSize start = OuterSize(&f);
    Xdo({"key", "ctrl+Prior"});
    QVERIFY(QTest::qWaitFor([&] { return f.PageControl1->ActivePage() == f.CO2TabSheet; }, 3000));
    QVERIFY(QTest::qWaitFor([&] { return OuterSize(&f) == QSize(800, 400); }, 3000));
    Xdo({"key", "ctrl+Tab"});
    QVERIFY(QTest::qWaitFor([&] { return f.PageControl1->ActivePage() == f.Kanalber; }, 3000));
    QVERIFY(QTest::qWaitFor([&] { return OuterSize(&f) == start; }, 3000));
    Desktop::Settle();
    QCOMPARE(desktop.answerer.seen.size(), 1);
  }

  // Action: real Tab keys on the duct tab, from the flow. Expected: the
  // settings in reading order, the result grid last, then the flow again.
  void tab_key_reads_the_duct_tab_in_order() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    QVERIFY(QTest::qWaitFor([&] { return f.Flow->hasFocus(); }, 3000));
    const QList<QWidget*> order = {
        f.MaxMeterPerSek, f.MaxPaPerMeter,   f.CheckBox1,  f.CirkRadioButton, f.Sida,      f.Steg,        f.ComboBox1,
        f.Isolering,      f.EnhetRadioGroup, f.Temperatur, f.Ytrahet,         f.SpinEdit1, f.StringGrid1, f.Flow};
    for (QWidget* next : order) {
      Xdo({"key", "Tab"});
      QVERIFY2(QTest::qWaitFor(
                   [&] {
                     QWidget* focus = QApplication::focusWidget();
                     return focus && (focus == next || next->isAncestorOf(focus));
                   },
                   2000),
               qPrintable(next->objectName()));
    }
    QCOMPARE(desktop.answerer.seen.size(), 1);
  }

  // The outer size limits and the CO2 tab's size, frame included.
  void outer_limits_and_the_co2_tab_count_the_frame() {
    Desktop desktop;
    TForm1& f = *desktop.form;
    const QString id = QString::number(f.winId());
    Xdo({"windowsize", id, "100", "50"});
    QVERIFY(QTest::qWaitFor([&] { return OuterSize(&f) == QSize(495, 113); }, 3000));
    Xdo({"windowsize", id, "2000", "2000"});
    QVERIFY(QTest::qWaitFor([&] { return OuterSize(&f) == QSize(800, 400); }, 3000));
    Xdo({"windowsize", id, "600", "200"});
    QVERIFY(QTest::qWaitFor([&] { return ClientSize(&f) == QSize(600, 200); }, 3000));
    const QSize saved = OuterSize(&f);

    TPageControl* pages = f.PageControl1;
    ClickOn(pages, pages->TabRect(pages->IndexOf(f.CO2TabSheet)).center());
    QVERIFY(QTest::qWaitFor([&] { return OuterSize(&f) == QSize(800, 400); }, 3000));
    QCOMPARE(f.OuterSize(), QSize(800, 400));
    ClickOn(pages, pages->TabRect(pages->IndexOf(f.Kanalber)).center());
    QVERIFY(QTest::qWaitFor([&] { return OuterSize(&f) == saved; }, 3000));
  }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
