// A run window's columns, described once: each column's heading word, its
// key (also the section's field in a saved run), whether it is typed or
// worked out, summed or required, and how its cell reads from and writes to
// a section. The grid, its headings, the record and CSV, the saved run, the
// checks of a saved run, the faults and red cells and what a screen reader
// hears of a cell all come from the table. A new column is a row of its
// window's table and its field in the section.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

#include "lang/texts.h"

class RunHost;
struct RecordFile;

// How a column's cell is given.
enum class ColumnKind {
  Name,      // the section's name: typed, never empty
  From,      // the name of the section it continues: typed
  Own,       // typed, read by the window itself (the duct's flow and dimension)
  Figure,    // a typed figure; empty is none (or, with `missing`, a fault)
  Sum,       // typed terms joined by "+", added up; empty is 0
  Given,     // as the tab gave it, not typed (a pipe's dimension)
  Computed,  // worked out at every change; neither typed nor saved
};

constexpr bool TypedKind(ColumnKind kind) { return kind != ColumnKind::Given && kind != ColumnKind::Computed; }

// One column of a run window's grid. `Row` is a section as the window keeps
// it; `Shown` what the window worked out for a section at the last change.
template <class Row, class Shown>
struct RunColumn {
  // The column's name in the code and the section's field in a saved run.
  const char* key;
  lang::Words heading;  // the heading, with its unit
  ColumnKind kind;
  QString Row::*text = nullptr;  // the section's text, for all but computed columns
  // A figure worked out, in the heading's unit, shown with `decimals` (or
  // as `decimalsOf` gives for it); none leaves the cell to the section's
  // text, or empty.
  std::optional<double> (*figure)(const Shown&) = nullptr;
  int decimals = 1;
  int (*decimalsOf)(double) = nullptr;
  // For a typed figure that must be given: the message when it is empty
  // (%1 the section's name).
  lang::Words missing{nullptr, nullptr};
  // A column added after runs were first saved: a saved section without it
  // opens with it empty, and a record saved before holds no cell of it.
  bool absentIsEmpty = false;
  // A text worked out (the fittings a section holds), for a computed column
  // without a figure.
  QString Shown::*label = nullptr;
  // Shown, in the grid, the record and CSV, only while a section has it.
  bool hiddenWhenEmpty = false;
};

// A field of a saved section that no column shows: what the tab gave the
// section besides its figures (a duct's material, a pipe's fluid).
template <class Row>
struct RunField {
  const char* key;
  QString (*save)(const Row&);
  // Sets the field from its saved text; `typed` is that text with the
  // decimal separator in use now.
  void (*open)(Row&, const QString& saved, const QString& typed);
  // Whether a saved text is one a section can have; none: any text.
  bool (*possible)(const RunHost&, const RecordFile&, const QString&) = nullptr;
  // The longest text the field may hold.
  int longest = 100;
  // A field added after runs were first saved: a saved section without it
  // opens as its empty text gives.
  bool absentIsEmpty = false;
};

// The columns every run has, over its section `Row`: the section's name,
// the one it continues, its length (which must be given) and the sum of its
// local loss coefficients.
template <class Row, class Shown>
struct CommonColumns {
  static constexpr RunColumn<Row, Shown> kName{
      .key = "name", .heading = lang::Word("RunColName"), .kind = ColumnKind::Name, .text = &Row::name};
  static constexpr RunColumn<Row, Shown> kFrom{
      .key = "from", .heading = lang::Word("RunColFrom"), .kind = ColumnKind::From, .text = &Row::from};
  static constexpr RunColumn<Row, Shown> kLength{.key = "length",
                                                 .heading = lang::Word("RunColLength"),
                                                 .kind = ColumnKind::Figure,
                                                 .text = &Row::length,
                                                 .missing = lang::Word("RunNoLength")};
  // Σζ as typed, or worked out from the section's fittings.
  static constexpr RunColumn<Row, Shown> kZeta{.key = "zeta",
                                               .heading = lang::Word("RunColZeta"),
                                               .kind = ColumnKind::Sum,
                                               .text = &Row::zeta,
                                               .figure = [](const Shown& s) { return s.fittingsZeta; },
                                               .decimals = 3};
  // The fittings the section holds, named.
  static constexpr RunColumn<Row, Shown> kFittings{.key = "fittings",
                                                   .heading = lang::Word("RunColFittings"),
                                                   .kind = ColumnKind::Computed,
                                                   .absentIsEmpty = true,
                                                   .label = &Shown::fittingNames,
                                                   .hiddenWhenEmpty = true};
};

// Numbers a saved section keeps exactly: a double in 17 digits, a single in
// 9, read back to the same number; none for a text that is no finite number
// (or, for a single, one beyond its range).
QString ExactText(double value);
QString ExactText(float value);
std::optional<double> ExactDouble(const QString& text);
std::optional<float> ExactSingle(const QString& text);
// A saved field's check: a whole number from `least` to `most`.
bool SavedWhole(const QString& text, int least, int most);
// A saved field's check: an exact number of at least 0.
bool ExactDoubleNotNegative(const RunHost& host, const RecordFile& file, const QString& text);
bool ExactSingleNotNegative(const RunHost& host, const RecordFile& file, const QString& text);

// The column named `key`; a key no column has does not compile.
template <class Column, std::size_t N>
constexpr int ColumnOf(const Column (&columns)[N], std::string_view key) {
  for (std::size_t i = 0; i < N; ++i)
    if (std::string_view(columns[i].key) == key) return static_cast<int>(i);
  throw "the run window has no such column";
}
