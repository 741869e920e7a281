// The fittings a run's section holds (bends, tees, valves, ...), as the user
// typed them in the Formstycken window, and their Σζ on the section's
// velocity: each fitting's ζ from the catalogue (calc/fittings.h), with the
// parameters the section knows taken from it (its diameter, flow, velocity,
// Reynolds number; for a tee or a transition the section it continues from
// and the other sections that continue that one), turned onto the section's
// velocity and counted.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "calc/fittings.h"

class RunHost;
struct RecordFile;

// One fitting of a section, as typed.
struct SectionFitting {
  QString key;         // the catalogue's key
  QString count;       // as typed; empty: 1
  QStringList values;  // by the item's parameters, as typed; empty: the section's or the default
  bool operator==(const SectionFitting&) const = default;
};

// What a section knows of itself and its neighbours, in SI units; none
// where it does not know.
struct SectionFacts {
  double flow = 0;                  // m³/s
  double velocity = 0;              // m/s
  std::optional<double> diameter;   // m, hydraulic
  std::optional<double> sideRatio;  // H/W of a rectangular duct
  std::optional<double> reynolds;
  std::optional<double> area;  // m²
  // The section it continues from: its diameter, flow and area.
  std::optional<double> upstreamDiameter;
  std::optional<double> upstreamFlow;
  std::optional<double> upstreamArea;
  // The other sections that continue that one: their flow, and the
  // diameter where there is exactly one.
  double othersFlow = 0;
  std::optional<double> otherDiameter;
};

// A section's fittings worked out: each one's ζ on the section's velocity,
// their Σζ (count × ζ), or the first that gives none and why.
struct FittingsSum {
  std::vector<std::optional<double>> each;
  std::optional<double> zeta;
  int faultAt = -1;
  QString fault;  // "Böj: R/D under 0,5"
};

// The catalogue's items of a run: a duct run's or a heating circuit's.
std::vector<const calc::FittingItem*> FittingItemsOf(calc::FittingSystem system);
// A parameter as the fittings' grid heads it ("R/D", "Vinkel °").
QString ParameterHeading(const RunHost& host, const char* name);
// An item's name in the interface language ("Böj").
QString FittingName(const RunHost& host, const calc::FittingItem& item);
// The item whose name is `typed` or starts with it (case aside), the exact
// name first; none when no item's does.
const calc::FittingItem* FittingNamed(const RunHost& host, calc::FittingSystem system, const QString& typed);

// A parameter's value as the fitting uses it: typed, else the section's,
// else the default; none where none is known. A choice by its index.
std::optional<double> FittingValue(const RunHost& host, const calc::FittingItem& item, int parameter,
                                   const SectionFitting& fitting, const SectionFacts& facts, QString& unread);
// A parameter's value as shown: a figure, or a choice by its name.
QString FittingValueText(const RunHost& host, const calc::FittingParameter& parameter, double value);
// The values of every parameter; `unread` names the first typed text that
// is no value of its parameter.
std::vector<std::optional<double>> FittingValues(const RunHost& host, const calc::FittingItem& item,
                                                 const SectionFitting& fitting, const SectionFacts& facts,
                                                 QString& unread);

FittingsSum SumFittings(const RunHost& host, const QList<SectionFitting>& fittings, const SectionFacts& facts);

// The fittings as a saved section's field: a JSON array, each value's
// decimal separator a point; and read back, values with the separator in
// use now. A text that is no list of known items gives none.
QString SavedFittings(const RunHost& host, const QList<SectionFitting>& fittings);
std::optional<QList<SectionFitting>> OpenedFittings(const RunHost& host, calc::FittingSystem system,
                                                    const QString& saved);

// The section's fittings named for the record and CSV: "2 × Böj (R/D 1,5), Spjäll".
QString FittingsText(const RunHost& host, const QList<SectionFitting>& fittings);
