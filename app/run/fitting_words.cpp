/*
 * Turns a calc::FittingRefusal into the sentence the user reads. The quantity is named, its limits
 * are written through the host's FloatToStr, and the word for the refusal's kind is filled in with
 * them. All of its text comes from the host's Say and FloatToStr, so it follows the interface
 * language and decimal separator.
 */
#include "app/run/fitting_words.h"

#include <QStringList>

#include "app/run/run_host.h"

QString FittingRefusalText(const RunHost& host, const calc::FittingRefusal& refusal) {
  using Kind = calc::FittingRefusal::Kind;
  // A parameter by its heading in the fittings' grid ("Kv m³/h"); the
  // count of a segmented bend's pieces in words; a symbol as it is ("R/D").
  const lang::Words heading = lang::WordNamed("FittingParameter." + refusal.quantity);
  // A quantity with no heading word (a null swedish text) is shown by its raw name.
  const QString quantity = refusal.quantity == "pieces" ? host.Say(lang::Word("FittingPieces"))
                           : heading.swedish            ? host.Say(heading)
                                                        : QString::fromStdString(refusal.quantity);
  const QString low = host.FloatToStr(refusal.low);
  const QString high = host.FloatToStr(refusal.high);
  switch (refusal.kind) {
    case Kind::Below: return host.Say(lang::Word("FittingBelow")).arg(quantity, low);
    case Kind::NotAbove: return host.Say(lang::Word("FittingNotAbove")).arg(quantity, low);
    case Kind::Above: return host.Say(lang::Word("FittingAbove")).arg(quantity, high);
    case Kind::Outside: {
      // An interval with ";" between its ends, which reads the same with
      // either decimal separator.
      const QString range = QStringLiteral("%1%2; %3%4")
                                .arg(QChar(refusal.lowOpen ? '(' : '['))
                                .arg(low, high)
                                .arg(QChar(refusal.highOpen ? ')' : ']'));
      return host.Say(lang::Word("FittingOutside")).arg(quantity, range);
    }
    case Kind::NotOneOf: {
      // With no allowed values there is no list to offer, so the message names only the quantity.
      if (refusal.allowed.empty()) return host.Say(lang::Word("FittingNoSuchChoice")).arg(quantity);
      QStringList values;
      for (const double value : refusal.allowed) values << host.FloatToStr(value);
      // Here `values` is known to be non-empty. For allowed {1, 2, 3} the list reads "1, 2" then
      // the "or" word then "3"; a single value reads just "1".
      const QString last = values.takeLast();
      const QString list =
          values.isEmpty() ? last
                           : values.join(QStringLiteral(", ")) + ' ' + host.Say(lang::Word("FittingOr")) + ' ' + last;
      return host.Say(lang::Word("FittingNotOneOf")).arg(quantity, list);
    }
    case Kind::Missing: return host.Say(lang::Word("FittingMissing")).arg(quantity);
    case Kind::OnlyBranch: return host.Say(lang::Word("FittingOnlyBranch"));
  }
  // Reached only for a kind outside the enumerators, which gives an empty text.
  return {};
}
