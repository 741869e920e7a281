/*
 * Stands in for the program's platform services in tests. Each dialog-like call appends a tagged
 * line to messages_ and, when boxesTakeFocus is set, clears the keyboard focus as a real modal box
 * would. The answers to the save, open and save-question dialogs come from fields that are emptied
 * when used, so each answer serves exactly one dialog. The about box is shown for real and driven
 * with QTest, using the language text and Manual click queued by the caller, then closed with its
 * OK button. TakeMessages hands over the log and empties it, and DarkDesktopPalette builds a fixed
 * dark colour set.
 */
#include "tests/kit/recording_platform.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>

#include "app/aboutbox.h"
#include "app/record/record.h"
#include "app/widgets/combobox.h"

// Does nothing unless boxesTakeFocus is set, and nothing when no widget has focus; otherwise the
// focused widget loses focus, as it would under a real box.
void RecordingPlatform::TakeFocus() {
  if (!boxesTakeFocus) return;
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
}

void RecordingPlatform::ShowMessage(QWidget*, const QString& text) {
  messages_ << "message: " + text;
  TakeFocus();
}

Platform::SaveAnswer RecordingPlatform::AskToSave(QWidget*, const QString& text, const QStringList& answers) {
  messages_ << "ask: " + text;
  TakeFocus();
  // std::exchange reads and clears answer in one step, so it applies to one question only. Its
  // position in answers picks the result: 0 saves, 2 cancels, and any other index, including -1
  // when answer is empty or not a button text, discards. For example, answers
  // {"Save","Discard","Cancel"} with answer "Cancel" gives index 2 and so Cancel.
  switch (answers.indexOf(std::exchange(answer, QString()))) {
    case 0: return SaveAnswer::Save;
    case 2: return SaveAnswer::Cancel;
    default: return SaveAnswer::Discard;
  }
}

void RecordingPlatform::ShowError(QWidget*, const QString& title, const QString& text) {
  messages_ << "error: " + text;
  TakeFocus();
  // The title is kept apart because the log line holds only the text.
  lastErrorTitle = title;
}

void RecordingPlatform::ShowAboutModal(TAboutBox& box) {
  messages_ << "about";
  // The box is shown for real, so the user's clicks are real events; it is
  // closed with its OK button as the user would.
  box.show();
  // An inactive box still takes the clicks below, so its activation is only
  // waited for, not required.
  if (!QTest::qWaitForWindowActive(&box, 1000)) box.raise();
  // Selecting all first makes the typed text replace what the box shows; an empty aboutLanguage
  // deletes the selection and leaves the box empty. Clearing the flag limits it to this one
  // showing.
  if (aboutLanguageSet) {
    QLineEdit* edit = box.SpraakComboBox->lineEdit();
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    if (aboutLanguage.isEmpty())
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      QTest::keyClicks(edit, aboutLanguage);
    aboutLanguageSet = false;
  }
  // Manual is pressed before OK, while the box is still up, and the flag is cleared so it is not
  // pressed again at the next showing.
  if (aboutManual) {
    QTest::mouseClick(box.Manual, Qt::LeftButton);
    aboutManual = false;
  }
  QTest::mouseClick(box.OKButton, Qt::LeftButton);
  // Hiding the box and handling pending events lets the close take effect before the caller goes
  // on.
  box.hide();
  QCoreApplication::processEvents();
}

void RecordingPlatform::OpenDocument(const QString& path) { messages_ << "open: " + path; }

// With programDir set, the real executable's file name is kept but moved into programDir, in
// native separators; for example programDir "/tmp/p" and a real path "/usr/bin/prog" give
// "/tmp/p/prog" where '/' is the separator.
QString RecordingPlatform::ProgramPath() {
  const QString real = QtPlatform::ProgramPath();
  if (programDir.isEmpty()) return real;
  return QDir::toNativeSeparators(QDir(programDir).filePath(QFileInfo(real).fileName()));
}

QStringList RecordingPlatform::TakeMessages() {
  QStringList taken;
  // The swap hands over the log without copying it and leaves messages_ empty for the next round.
  taken.swap(messages_);
  return taken;
}

QString RecordingPlatform::SaveFileName(QWidget*, const QString&, const QString& proposed, const QString&) {
  messages_ << "save: " + proposed;
  TakeFocus();
  // Cleared on use, so a second save dialog gets an empty name (a cancel) unless saveFile is set
  // again.
  return std::exchange(saveFile, QString());
}

QString RecordingPlatform::OpenFileName(QWidget*, const QString&, const QString& folder, const QString&) {
  messages_ << "opendialog: " + folder;
  TakeFocus();
  return std::exchange(openFile, QString());
}

void RecordingPlatform::Print(QWidget*, const std::function<void(QPagedPaintDevice&)>& setup,
                              const std::function<int(QPagedPaintDevice&)>& paint) {
  // The PDF goes into a buffer that is dropped on return. setup configures the page first, then
  // paint draws, and the number paint returns is what the log line shows.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setResolution(1200);
  setup(writer);
  messages_ << "print " + QString::number(paint(writer));
  TakeFocus();
}

// Roles not listed keep QPalette's default colours; the window colour also serves AlternateBase
// and Button, and the base colour serves ToolTipBase and HighlightedText.
QPalette DarkDesktopPalette() {
  QPalette dark;
  const QColor window(53, 53, 53), base(35, 35, 35), text(Qt::white), accent(42, 130, 218);
  for (const auto& [role, colour] :
       std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{{QPalette::Window, window},
                                                                     {QPalette::WindowText, text},
                                                                     {QPalette::Base, base},
                                                                     {QPalette::AlternateBase, window},
                                                                     {QPalette::ToolTipBase, base},
                                                                     {QPalette::ToolTipText, text},
                                                                     {QPalette::Text, text},
                                                                     {QPalette::Button, window},
                                                                     {QPalette::ButtonText, text},
                                                                     {QPalette::BrightText, Qt::red},
                                                                     {QPalette::Mid, QColor(80, 80, 80)},
                                                                     {QPalette::Highlight, accent},
                                                                     {QPalette::HighlightedText, base}})
    dark.setColor(role, colour);
  return dark;
}
