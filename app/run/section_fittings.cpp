/*
 * Works out the fittings typed for one section of a run. Each fitting's key is matched to a
 * catalogue item, and each parameter is read from the typed text, else from what the section
 * knows, else from the item's default. The fittings' ζ values are then summed as count × ζ, turned
 * onto the section's velocity when the section has one. SumFittings stops at the first fitting
 * that fails and records its index and reason. Fittings are also saved as a JSON array, read back
 * for one system, and named as text. The name cache and the key hash are built once, from
 * FittingCatalogue, on first use.
 */
#include "app/run/section_fittings.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <string>
#include <unordered_map>

#include "app/run/fitting_words.h"
#include "app/run/run_host.h"
#include "calc/numtext.h"

namespace {

// The most fittings a section holds, and the most of one kind.
constexpr int kMostFittings = 50;
// Caps the count typed for one fitting in SumFittings. kMostFittings caps the entries
// OpenedFittings accepts.
constexpr int kMostCount = 1000;

// A branch item is known only by its key's suffix. For a branch, Given takes the section's own
// diameter and flow; otherwise it takes the other section's.
bool IsBranch(const calc::FittingItem& item) { return std::string_view(item.key).ends_with("_branch"); }

// What the section knows of a parameter.
std::optional<double> Given(const calc::FittingItem& item, calc::FittingGiven given, const SectionFacts& facts) {
  using G = calc::FittingGiven;
  // Each kind of given parameter maps to one fact of the section or of its neighbours; none means
  // the section does not know it.
  switch (given) {
    case G::None: return std::nullopt;
    case G::Diameter: return facts.diameter;
    case G::SideRatio: return facts.sideRatio;
    case G::Reynolds: return facts.reynolds;
    case G::Velocity: return facts.velocity;
    case G::MainDiameter: return facts.upstreamDiameter;
    case G::BranchDiameter: return IsBranch(item) ? facts.diameter : facts.otherDiameter;
    case G::CombinedFlow: return facts.upstreamFlow;
    case G::BranchFlow:
      if (IsBranch(item)) return facts.flow;
      // An othersFlow of zero or less gives none rather than a flow of zero.
      return facts.othersFlow > 0.0 ? std::optional(facts.othersFlow) : std::nullopt;
    case G::AreaRatio:
      // Both areas must be known and positive. With an upstream area of 0.2 m² and an area of 0.1
      // m², a contraction gets 0.2 / 0.1 = 2. An expansion from 0.1 m² to 0.2 m² also gets 2.
      if (!facts.area || !facts.upstreamArea || *facts.area <= 0.0 || *facts.upstreamArea <= 0.0) return std::nullopt;
      // Large over small: a contraction narrows from the section before,
      // an expansion widens from it.
      return item.key == std::string_view("duct_expansion") ? *facts.area / *facts.upstreamArea
                                                            : *facts.upstreamArea / *facts.area;
    case G::UpstreamDiameter: return facts.upstreamDiameter;
    case G::DownstreamDiameter: return facts.diameter;
  }
  // Reached only for a value outside the enumerators.
  return std::nullopt;
}

QChar Separator(const RunHost& host) { return QChar(host.Fmt().decimalSeparator); }

}  // namespace

QString ParameterHeading(const RunHost& host, const char* name) {
  const lang::Words heading = lang::WordNamed(std::string("FittingParameter.") + name);
  // A word with no Swedish text falls back to the parameter's name as it stands.
  return heading.swedish ? host.Say(heading) : QString::fromLatin1(name);
}

// Keeps the catalogue's order, so FittingNamed's prefix match prefers the earlier item.
std::vector<const calc::FittingItem*> FittingItemsOf(calc::FittingSystem system) {
  std::vector<const calc::FittingItem*> items;
  for (const calc::FittingItem& item : calc::FittingCatalogue())
    if (item.system == system) items.push_back(&item);
  return items;
}

QString FittingName(const RunHost& host, const calc::FittingItem& item) {
  // Each item's words looked up once: a run names its fittings at every change.
  static const std::unordered_map<const calc::FittingItem*, lang::Words> names = [] {
    std::unordered_map<const calc::FittingItem*, lang::Words> words;
    for (const calc::FittingItem& each : calc::FittingCatalogue())
      words[&each] = lang::WordNamed(std::string("Fitting.") + each.key);
    return words;
  }();
  const auto found = names.find(&item);
  return found != names.end() && found->second.swedish ? host.Say(found->second) : QString::fromLatin1(item.key);
}

const calc::FittingItem* FittingNamed(const RunHost& host, calc::FittingSystem system, const QString& typed) {
  const QString wanted = typed.trimmed();
  if (wanted.isEmpty()) return nullptr;
  const calc::FittingItem* first = nullptr;
  for (const calc::FittingItem* item : FittingItemsOf(system)) {
    const QString name = FittingName(host, *item);
    // An exact name (case aside) or the exact key returns at once, even when an earlier item
    // already matched as a prefix.
    if (name.compare(wanted, Qt::CaseInsensitive) == 0 || wanted == QLatin1String(item->key)) return item;
    // Only the first prefix match in catalogue order is kept, as the answer when no exact match
    // follows.
    if (!first && name.startsWith(wanted, Qt::CaseInsensitive)) first = item;
  }
  return first;
}

std::optional<double> FittingValue(const RunHost& host, const calc::FittingItem& item, int parameter,
                                   const SectionFitting& fitting, const SectionFacts& facts, QString& unread) {
  const calc::FittingParameter& p = item.parameters[static_cast<std::size_t>(parameter)];
  // QStringList::value gives an empty string past the end, so a short list leaves the later
  // parameters untyped.
  const QString typed = fitting.values.value(parameter).trimmed();
  if (typed.isEmpty()) {
    // The section's fact wins over the default; the default may itself be none.
    if (const std::optional<double> given = Given(item, p.given, facts)) return given;
    return p.fallback;
  }
  if (!p.choices.empty()) {
    for (std::size_t c = 0; c < p.choices.size(); ++c)
      if (typed == QLatin1String(p.choices[c])) return static_cast<double>(c);
    // Only the first unreadable text is kept, so a caller that reads every parameter reports the
    // first.
    if (unread.isEmpty()) unread = ParameterHeading(host, p.name) + " \"" + typed + '"';
    return std::nullopt;
  }
  double value = 0.0;
  // NaN and infinities count as unreadable, like text that is no number.
  if (!calc::TryStrToFloat(typed.toStdString(), host.Fmt(), value) || !std::isfinite(value)) {
    if (unread.isEmpty()) unread = ParameterHeading(host, p.name) + " \"" + typed + '"';
    return std::nullopt;
  }
  return value;
}

QString FittingValueText(const RunHost& host, const calc::FittingParameter& parameter, double value) {
  // For a choice, `value` must be an index as FittingValue returns it.
  return parameter.choices.empty() ? host.FloatToStr(value)
                                   : QString::fromLatin1(parameter.choices[static_cast<std::size_t>(value)]);
}

std::vector<std::optional<double>> FittingValues(const RunHost& host, const calc::FittingItem& item,
                                                 const SectionFitting& fitting, const SectionFacts& facts,
                                                 QString& unread) {
  std::vector<std::optional<double>> values;
  // One entry per parameter, in order. `unread` is shared across the calls, so it names the first
  // failing parameter.
  for (int i = 0; i < static_cast<int>(item.parameters.size()); ++i)
    values.push_back(FittingValue(host, item, i, fitting, facts, unread));
  return values;
}

// An item by its key, looked up without making a std::string each time.
static const calc::FittingItem* ItemOf(const QString& key) {
  // Keyed by QString, so a lookup by the section's key needs no conversion.
  static const QHash<QString, const calc::FittingItem*> items = [] {
    QHash<QString, const calc::FittingItem*> byKey;
    for (const calc::FittingItem& item : calc::FittingCatalogue()) byKey.insert(QString::fromLatin1(item.key), &item);
    return byKey;
  }();
  return items.value(key, nullptr);
}

FittingsSum SumFittings(const RunHost& host, const QList<SectionFitting>& fittings, const SectionFacts& facts) {
  FittingsSum sum;
  double total = 0.0;
  for (int i = 0; i < fittings.size(); ++i) {
    const SectionFitting& fitting = fittings[i];
    const calc::FittingItem* item = ItemOf(fitting.key);
    // Records the index and reason, and pads `each` with none up to the list's size. It returns
    // `sum` with `zeta` still none.
    const auto fault = [&](const QString& why) {
      sum.faultAt = i;
      sum.fault = (item ? FittingName(host, *item) : fitting.key) + ": " + why;
      sum.each.resize(static_cast<std::size_t>(fittings.size()));
      return sum;
    };
    // The raw key names an unknown item in the fault.
    if (!item) return fault(host.Say(lang::Word("FittingUnknown")));
    const QString count = fitting.count.trimmed();
    bool whole = true;
    // An empty count means 1. Zero is accepted and adds nothing. Text such as "2,5" fails toInt
    // and is refused.
    const int times = count.isEmpty() ? 1 : count.toInt(&whole);
    if (!whole || times < 0 || times > kMostCount)
      return fault(host.Say(lang::Word("FittingCount")).arg(count).arg(kMostCount));
    QString unread;
    const std::vector<std::optional<double>> values = FittingValues(host, *item, fitting, facts, unread);
    if (!unread.isEmpty()) return fault(host.Say(lang::Word("FittingNoNumber")).arg(unread));
    const calc::FittingZeta zeta = calc::FittingOnReference(*item, values);
    // No ζ from the catalogue: the refusal it gave becomes the fault.
    if (!zeta.zeta) return fault(FittingRefusalText(host, zeta.refusal));
    // On the section's velocity; a section without flow has no velocity to
    // turn it onto, and no loss either way.
    const double onSection =
        facts.velocity > 0.0
            ? calc::ZetaOnSection(*zeta.zeta, calc::FittingReferenceVelocity(*item, values, facts.flow, facts.velocity),
                                  facts.velocity)
            : *zeta.zeta;
    // `each` holds a single fitting's ζ, not yet multiplied by its count.
    sum.each.push_back(onSection);
    // Two fittings of ζ 0.3 add 0.6.
    total += times * onSection;
  }
  sum.zeta = total;
  return sum;
}

QString SavedFittings(const RunHost& host, const QList<SectionFitting>& fittings) {
  // No fittings save as empty text, which OpenedFittings reads back as an empty list.
  if (fittings.isEmpty()) return {};
  QJsonArray list;
  const QChar separator = Separator(host);
  for (const SectionFitting& fitting : fittings) {
    // An unknown key is kept with its count and an empty values object.
    const calc::FittingItem* item = calc::FindFitting(fitting.key.toStdString());
    QJsonObject values;
    for (int i = 0; item && i < static_cast<int>(item->parameters.size()); ++i) {
      QString value = fitting.values.value(i).trimmed();
      if (value.isEmpty()) continue;
      // The saved text holds a point whatever the separator in use: "1,5" is saved as "1.5".
      value.replace(separator, '.');
      values.insert(QString::fromLatin1(item->parameters[static_cast<std::size_t>(i)].name), value);
    }
    list.append(QJsonObject{{"key", fitting.key}, {"count", fitting.count.trimmed()}, {"values", values}});
  }
  return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

std::optional<QList<SectionFitting>> OpenedFittings(const RunHost& host, calc::FittingSystem system,
                                                    const QString& saved) {
  QList<SectionFitting> fittings;
  // Blank text is an empty list, not a failure.
  if (saved.trimmed().isEmpty()) return fittings;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(saved.toUtf8(), &error);
  // A parse error, anything but an array, or more than kMostFittings entries rejects the whole
  // text.
  if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() > kMostFittings)
    return std::nullopt;
  const QChar separator = Separator(host);
  for (const QJsonValue entry : document.array()) {
    const QJsonObject object = entry.toObject();
    const calc::FittingItem* item = calc::FindFitting(object.value("key").toString().toStdString());
    // One bad entry rejects every entry. The item must belong to `system`.
    if (!entry.isObject() || !item || item->system != system || !object.value("count").isString() ||
        !object.value("values").isObject())
      return std::nullopt;
    SectionFitting fitting;
    // The key is taken from the catalogue.
    fitting.key = QString::fromLatin1(item->key);
    fitting.count = object.value("count").toString();
    const QJsonObject values = object.value("values").toObject();
    for (auto it = values.begin(); it != values.end(); ++it)
      if (calc::FittingParameterIndex(*item, it.key().toStdString()) < 0 || !it.value().isString()) return std::nullopt;
    // Values are rebuilt in the item's parameter order, with a missing one empty. The point
    // becomes the current separator: "1.5" reads back as "1,5" where the comma is in use.
    for (const calc::FittingParameter& parameter : item->parameters) {
      QString value = values.value(QString::fromLatin1(parameter.name)).toString();
      value.replace('.', separator);
      fitting.values << value;
    }
    fittings << fitting;
  }
  return fittings;
}

QString FittingsText(const RunHost& host, const QList<SectionFitting>& fittings) {
  QStringList named;
  for (const SectionFitting& fitting : fittings) {
    const calc::FittingItem* item = ItemOf(fitting.key);
    // Unknown keys are left out of the text without a word.
    if (!item) continue;
    QString text = FittingName(host, *item);
    const QString count = fitting.count.trimmed();
    // A count that is blank or "1" is not shown; "2" gives "2 × " before the name.
    if (!count.isEmpty() && count != QStringLiteral("1")) text = count + QStringLiteral(" × ") + text;
    QStringList typed;
    for (int i = 0; i < static_cast<int>(item->parameters.size()); ++i)
      if (!fitting.values.value(i).trimmed().isEmpty())
        typed << ParameterHeading(host, item->parameters[static_cast<std::size_t>(i)].name) + ' ' +
                     fitting.values.value(i).trimmed();
    // Only typed values are listed, in parameter order.
    if (!typed.isEmpty()) text += QStringLiteral(" (") + typed.join(QStringLiteral(", ")) + ')';
    named << text;
  }
  return named.join(QStringLiteral(", "));
}
