// What a run window asks of the main window it belongs to: the program's
// words and number texts in the interface language, the one place for
// dialogs, where the main window stands, and the record's paper and file.
// The main window (TForm1) is the one host; the run windows know nothing
// else of it.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <exception>
#include <functional>

#include "app/guard.h"
#include "app/record/record.h"
#include "calc/numtext.h"
#include "lang/texts.h"

class Platform;
class TRunWindow;
class QWidget;
struct RecordFile;

class RunHost : public ErrorSink {
 public:
  // The main window: the run windows' parent, placed beside it.
  virtual QWidget& HostWindow() = 0;
  virtual Platform& platform() = 0;

  // Words and figures as the interface writes them.
  virtual QString Say(lang::Words words) const = 0;
  virtual calc::NumberFormat Fmt() const = 0;
  virtual QString DecimalFormat(const QString& text) const = 0;
  virtual double StrToFloat(const QString& text) const = 0;
  virtual QString FloatToStrF(double value, int precision, int decimals) const = 0;
  virtual QString FloatToStr(double value) const = 0;
  // A model's constant as the method lines write it.
  virtual QString Figure(double value, int digits = 10) const = 0;
  // A fault's message as the user reads it.
  virtual QString Worded(const std::exception& error) const = 0;
  // The fluid list's item `item` (water, a brine) in the interface language.
  virtual QString FluidName(int item) const = 0;

  // Every dialog goes through the main window, which knows one is up.
  virtual void RunDialog(const std::function<void()>& show) = 0;
  virtual bool DialogUp() const = 0;
  virtual void ShowMessage(const QString& text, QWidget* owner = nullptr) = 0;
  // Qt's own dialogs in the interface language.
  virtual void LoadQtTranslation() = 0;

  // The main window's outer size and place, and what its frame adds.
  virtual QSize OuterSize() const = 0;
  virtual QPoint OuterPos() const = 0;
  virtual QSize FrameExtra() const = 0;

  // The record: its header, copied, saved (true when written), printed; a
  // saved one opened; where a file was saved said to screen readers.
  virtual CalcRecord NewRecord() const = 0;
  virtual void CopyRecordOf(const CalcRecord& record) = 0;
  virtual bool SaveRecordOf(const CalcRecord& record) = 0;
  virtual void PrintRecordOf(const CalcRecord& record) = 0;
  virtual void OpenRecordDialog() = 0;
  virtual void AnnounceSaved(QWidget* owner, const QString& path) = 0;
  // A text typed into a saved record, with the decimal separator in use now.
  virtual QString SavedText(const RecordFile& file, QString text) const = 0;
  // The fittings of `run`'s chosen section in their window, beside it.
  virtual void ShowFittings(TRunWindow& run) = 0;
};
