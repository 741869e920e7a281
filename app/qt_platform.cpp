/*
 * Implements the Platform interface with Qt: message and question boxes, file dialogs, the
 * clipboard, screen and style metrics, the system locale, the clock, and printing through a
 * library loaded only when printing starts. Paths from callers are converted from native
 * separators before Qt sees them, and the program path is handed back with native separators.
 * Every dialog here runs modally and returns only once the user closes it. Printing needs the
 * print library beside the executable; if it cannot be loaded, the user gets a message and nothing
 * prints.
 */
#include "app/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>

#include "app/aboutbox.h"
#include "app/record/record.h"

void QtPlatform::ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
  box.exec();
}

// The three entries of answers label the save, discard and cancel buttons in that order; value()
// gives an empty label for a missing entry rather than failing.
Platform::SaveAnswer QtPlatform::AskToSave(QWidget* parent, const QString& text, const QStringList& answers) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton, parent);
  QPushButton* save = box.addButton(answers.value(0), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(answers.value(1), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(answers.value(2), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // Escape presses the cancel button, and any other way of closing the box also falls through to
  // Cancel.
  if (box.clickedButton() == save) return SaveAnswer::Save;
  if (box.clickedButton() == discard) return SaveAnswer::Discard;
  return SaveAnswer::Cancel;
}

void QtPlatform::ShowError(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  box.exec();
}

void QtPlatform::ShowAboutModal(TAboutBox& box) { box.exec(); }

void QtPlatform::OpenDocument(const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(path)));
}

bool QtPlatform::FileExists(const QString& path) {
  const QFileInfo info(QDir::fromNativeSeparators(path));
  // A directory of that name exists but is no file, so it gives false.
  return info.exists() && info.isFile();
}

QString QtPlatform::ProgramPath() { return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()); }

QSize QtPlatform::ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the size falls back to 1024 by 768.
  return screen ? screen->size() : QSize(1024, 768);
}

int QtPlatform::ScrollBarWidth() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

QChar QtPlatform::DecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  // Only the locale's first character is used, and an empty decimal point gives a full stop.
  return point.isEmpty() ? QChar('.') : point.front();
}

void QtPlatform::SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void QtPlatform::SetClipboardTextAndHtml(const QString& text, const QString& html) {
  // setMimeData takes ownership of the object, so it is not deleted here.
  auto* data = new QMimeData;
  data->setText(text);
  data->setHtml(html);
  QGuiApplication::clipboard()->setMimeData(data);
}

QString QtPlatform::OpenFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
  // A documents folder that was never made: the dialog starts at home.
  return QFileDialog::getOpenFileName(parent, title, QDir(folder).exists() ? folder : QDir::homePath(), filter);
}

QDateTime QtPlatform::Now() { return QDateTime::currentDateTime(); }

QString QtPlatform::DocumentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString QtPlatform::SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter) {
  // An empty filter offers PDF files only, the form records are saved in.
  return QFileDialog::getSaveFileName(parent, title, proposed,
                                      filter.isEmpty() ? QStringLiteral("PDF (*.pdf)") : filter);
}

void QtPlatform::Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& setup,
                       const std::function<int(QPagedPaintDevice&)>& paint) {
  // The print dialog is a module beside the program (app/record/print_module.cpp),
  // loaded now rather than with the program.
  QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pluvik_print")));
  using PrintFunction =
      void (*)(QWidget*, const std::function<void(QPagedPaintDevice&)>&, const std::function<int(QPagedPaintDevice&)>&);
  // QLibrary is given the name without a suffix, so Qt adds the platform's own; resolve loads the
  // library at this point and returns null if it or the symbol cannot be found.
  const auto print = reinterpret_cast<PrintFunction>(module.resolve("PluvikPrint"));
  if (!print) {
    // The loader's own reason follows the message, telling the user why printing did not start.
    ShowMessage(parent, QString::fromUtf8("Utskriften kan inte startas: ") + module.errorString());
    return;
  }
  print(parent, setup, paint);
}
