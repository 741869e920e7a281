/*
 * Writes a tab's calculation as compact JSON that carries its own MD5, and reads it back out of a
 * saved PDF. RecordFileBytes serialises the record with 32 zeros in "check", then puts the hash of
 * those bytes in their place; Whole undoes this on reading. ReadRecordFile checks the file's size
 * and "%PDF-" header, takes the PDF module's entry once through EmbeddedFileReader, and extracts
 * the embedded file. It then checks the entry's own checksum where there is one, and hands the
 * bytes to Parse. Parse checks every field, and each failure becomes a RecordFileFault carrying an
 * empty RecordFile.
 */
#include "app/record/record_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>

#include "app/record/pdf_read.h"
#include "app/version.h"

namespace {

// A record is a few pages; anything much larger is no record of ours.
constexpr qint64 kLargestRecord = 64 * 1024 * 1024;

QJsonArray Strings(const QStringList& texts) {
  QJsonArray array;
  for (const QString& text : texts) array.append(text);
  return array;
}

// The calculation carries the MD5 of its own text, taken with 32 zeros in the
// place of the sum, so that a changed byte is found wherever it falls.
constexpr char kNoCheck[] = "00000000000000000000000000000000";

// Lowercase hex of the MD5, 32 characters, the same length as kNoCheck, so swapping one for the
// other keeps every other byte in place.
QByteArray Checksum(const QByteArray& payload) {
  return QCryptographicHash::hash(payload, QCryptographicHash::Md5).toHex();
}

// Whether a calculation of format 2 or later is whole: its "check" is the sum
// of its text with the sum zeroed.
bool Whole(const QByteArray& payload) {
  // QJsonObject keeps its keys sorted, and "check" sorts before every other key written, so the
  // first match is the sum's own field.
  static const QByteArray key = "\"check\":\"";
  const qsizetype at = payload.indexOf(key);
  // Too short to hold 32 characters after the key: the payload was cut off.
  if (at < 0 || at + key.size() + 32 > payload.size()) return false;
  const QByteArray sum = payload.mid(at + key.size(), 32);
  QByteArray zeroed = payload;
  zeroed.replace(at + key.size(), 32, kNoCheck);
  return sum == Checksum(zeroed);
}

// The PDF module's entry, loaded at its first use and kept for the program's
// life; nullptr when the module cannot be loaded (`reason` says why).
EmbeddedFileFunction EmbeddedFileReader(QString& reason) {
  // A path with no suffix lets QLibrary add the platform's own. Being static, it is looked up only
  // at the first call.
  static QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pluvik_pdfread")));
  // Resolved once: a module that failed to load stays unresolved for the program's life, and every
  // later call reports the same errorString.
  static const auto read = reinterpret_cast<EmbeddedFileFunction>(module.resolve("PluvikEmbeddedFile"));
  if (!read) reason = module.errorString();
  return read;
}

// The fault with an empty RecordFile, so no half-read field reaches the caller.
RecordFileRead Fault(RecordFileFault fault, const QString& detail = QString()) { return {fault, detail, {}}; }

RecordFileRead Parse(const QByteArray& payload) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
  // object() of a document that is no object is empty, so reading root is harmless before the
  // checks below reject it.
  const QJsonObject root = document.object();
  if (error.error != QJsonParseError::NoError || !document.isObject() || root.value("pluvik").toString() != "record")
    return Fault(RecordFileFault::Damaged);
  RecordFileRead read;
  RecordFile& file = read.file;
  file.format = root.value("format").toInt(0);
  // Checked before the checksum, so a later format is reported as Newer rather than Damaged.
  if (file.format > kRecordFormat) return Fault(RecordFileFault::Newer, QString::number(file.format));
  // A missing or non-number "format" reads as 0 and is Damaged. Format 1 has no "check" field; its
  // bytes were checked against the entry's checksum in ReadRecordFile.
  if (file.format < 1 || (file.format >= 2 && !Whole(payload))) return Fault(RecordFileFault::Damaged);
  file.program = root.value("program").toString();
  file.page = root.value("page").toString();
  const QString language = root.value("language").toString();
  const QString separator = root.value("separator").toString();
  if (file.page.isEmpty() || (language != "sv" && language != "da") || (separator != "." && separator != ","))
    return Fault(RecordFileFault::Damaged);
  file.danish = language == "da";
  // Safe to index: the separator was checked to be exactly "." or ",".
  file.separator = separator[0];
  for (const QJsonValue entry : root.value("inputs").toArray()) {
    const QJsonArray pair = entry.toArray();
    if (pair.size() != 2 || !pair[0].isString() || !pair[1].isString()) return Fault(RecordFileFault::Damaged);
    file.typed << std::pair{pair[0].toString(), pair[1].toString()};
  }
  if (!root.value("result").isBool() || !root.value("inputs").isArray()) return Fault(RecordFileFault::Damaged);
  file.result = root.value("result").toBool();
  // A result that is not a string reads as empty and is later compared as such.
  for (const QJsonValue text : root.value("results").toArray()) file.results << text.toString();
  for (const QJsonValue entry : root.value("sections").toArray()) {
    if (!entry.isObject()) return Fault(RecordFileFault::Damaged);
    SavedSection section;
    const QJsonObject fields = entry.toObject();
    for (auto field = fields.begin(); field != fields.end(); ++field) {
      if (!field.value().isString()) return Fault(RecordFileFault::Damaged);
      section.insert(field.key(), field.value().toString());
    }
    file.sections << section;
  }
  for (const QJsonValue row : root.value("rows").toArray()) {
    QStringList cells;
    // Non-string cells read as empty, as results do.
    for (const QJsonValue cell : row.toArray()) cells << cell.toString();
    file.rows << cells;
  }
  for (const QJsonValue key : root.value("columns").toArray()) {
    if (!key.isString()) return Fault(RecordFileFault::Damaged);
    file.columns << key.toString();
  }
  return read;
}

}  // namespace

// Results keep only their values, not their captions; opening compares them by position against
// the results computed again.
QByteArray RecordFileBytes(const CalcRecord& record) {
  QJsonArray inputs;
  for (const auto& [name, text] : record.typed) inputs.append(QJsonArray{name, text});
  QJsonArray results;
  for (const RecordLine& line : record.results) results.append(line.value);
  QJsonArray rows;
  for (const QStringList& row : record.table.rows) rows.append(Strings(row));
  QJsonArray sections;
  for (const SavedSection& section : record.sections) {
    QJsonObject fields;
    for (auto field = section.cbegin(); field != section.cend(); ++field) fields.insert(field.key(), field.value());
    sections.append(fields);
  }
  QJsonObject root{{"check", QString(kNoCheck)},
                   {"pluvik", "record"},
                   {"format", kRecordFormat},
                   {"program", PLUVIK_VERSION},
                   {"page", record.page},
                   {"language", record.danish ? "da" : "sv"},
                   {"separator", QString(record.separator)},
                   {"inputs", inputs},
                   {"result", !record.noResult},
                   {"results", results},
                   {"rows", rows},
                   {"sections", sections}};
  // Only a run's table has keys; a tab's grid writes no "columns", so it reads back empty.
  if (!record.table.keys.isEmpty()) root.insert("columns", Strings(record.table.keys));
  QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
  // The hash is taken over the bytes that still hold the zeros, which is exactly what Whole
  // rebuilds before it compares.
  return bytes.replace(kNoCheck, Checksum(bytes));
}

RecordFileRead ReadRecordFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fault(RecordFileFault::Unreadable, file.errorString());
  // Checked before readAll, so an oversized file is never read into memory.
  if (file.size() > kLargestRecord) return Fault(RecordFileFault::NotRecord);
  const QByteArray pdf = file.readAll();
  if (file.error() != QFileDevice::NoError) return Fault(RecordFileFault::Unreadable, file.errorString());
  // Anything without the PDF header is "not a record" before the module is even loaded.
  if (!pdf.startsWith("%PDF-")) return Fault(RecordFileFault::NotRecord);

  QString reason;
  const EmbeddedFileFunction read = EmbeddedFileReader(reason);
  if (!read) return Fault(RecordFileFault::NoReader, reason);
  std::string payload;
  std::string checksum;
  // NoFile means a PDF without our embedded file, which is reported like any other PDF.
  switch (read(pdf.toStdString(), kRecordFileName, payload, checksum)) {
    case EmbeddedFileFault::None: break;
    case EmbeddedFileFault::NoFile: return Fault(RecordFileFault::NotRecord);
    case EmbeddedFileFault::Damaged: return Fault(RecordFileFault::Damaged);
  }
  const QByteArray bytes = QByteArray::fromStdString(payload);
  // A checksum in the file's entry (records of format 1 have one) must match.
  if (!checksum.empty() &&
      QCryptographicHash::hash(bytes, QCryptographicHash::Md5) != QByteArray::fromStdString(checksum))
    return Fault(RecordFileFault::Damaged);
  return Parse(bytes);
}
